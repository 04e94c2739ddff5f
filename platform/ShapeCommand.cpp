/*
 * Parses a shaped command by recursive descent over one text and one moving position. A command is
 * a parent source followed by optional children, and a source in parentheses leads back to a whole
 * command, which is how nesting arises. The Take methods step forward only when they match, so
 * callers can try one alternative after another, while Expect and Fail end the parse with an error
 * that tells the position. Text that does not start with the keyword skips the parser and becomes
 * a single node.
 */
#include "platform/ShapeCommand.h"

#include <cctype>

#include "platform/DataAccessErrors.h"

namespace platform {
namespace {

// Compares without regard to case, byte by byte; the casts are needed because toupper is undefined
// for negative char values.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

class ShapeParser {
public:
    explicit ShapeParser(std::string_view text) : text_(text) {}

    // Children are added to those the parent already has: in SHAPE (SHAPE {a} APPEND (...)) APPEND
    // (...) the inner node comes back with one child and leaves with two.
    ShapeNode ParseCommand() {
        ShapeNode node = ParseParent();
        if (TakeWord("APPEND")) {
            do {
                node.children.push_back(ParseChild());
            } while (Take(','));
        }
        return node;
    }

    // Called for the outermost command only, since a nested one is rightly followed by its closing
    // parenthesis.
    void ExpectEnd() {
        SkipBlanks();
        if (position_ != text_.size()) Fail("unexpected text after the command");
    }

private:
    // SHAPE {sql} [AS alias] or SHAPE (command) [AS alias]
    ShapeNode ParseParent() {
        if (!TakeWord("SHAPE")) Fail("SHAPE expected");
        ShapeNode node = ParseSource();
        // An alias given outside the parentheses replaces the one the inner command set.
        if (TakeWord("AS")) node.alias = Name();
        return node;
    }

    ShapeNode ParseSource() {
        SkipBlanks();
        // The brace is only looked at here, because BracedQuery consumes it itself.
        if (Peek() == '{') return ShapeNode{.sql = BracedQuery(), .alias = {}, .children = {}};
        if (Take('(')) {
            ShapeNode inner = ParseCommand();
            Expect(')');
            return inner;
        }
        Fail("a query in braces expected");
    }

    // ( source [AS alias] RELATE a TO b [, c TO d] ) [AS chapter]
    ShapeChild ParseChild() {
        Expect('(');
        ShapeChild child;
        child.node = ParseSource();
        if (TakeWord("AS")) child.node.alias = Name();
        if (!TakeWord("RELATE")) Fail("RELATE expected");
        do {
            ShapeRelation relation;
            relation.parentField = Name();
            if (!TakeWord("TO")) Fail("TO expected");
            relation.childField = Name();
            child.relations.push_back(std::move(relation));
        } while (Take(','));
        Expect(')');
        if (TakeWord("AS")) child.chapterName = Name();
        // Without a name after the closing parenthesis the chapter takes the child's alias: ({sql}
        // AS Lines RELATE id TO orderId) makes a chapter called Lines. With neither name the
        // command is refused.
        if (child.chapterName.empty()) child.chapterName = child.node.alias;
        if (child.chapterName.empty()) Fail("the chapter has no name");
        return child;
    }

    std::string BracedQuery() {
        Expect('{');
        // The query ends at the first closing brace and is kept as written, blanks included;
        // quotes inside it are not interpreted.
        const size_t close = text_.find('}', position_);
        if (close == std::string_view::npos) Fail("} expected");
        std::string sql(text_.substr(position_, close - position_));
        position_ = close + 1;
        return sql;
    }

    // A bare word or a name in quotes, backquotes or brackets.
    std::string Name() {
        SkipBlanks();
        const char open = Peek();
        // Quotes and backquotes close with the same character, and only a bracket has a different
        // partner. A quoted name may hold blanks, or be empty, which for an alias equals giving
        // none.
        const char close = open == '[' ? ']' : open;
        if (open == '\'' || open == '"' || open == '`' || open == '[') {
            const size_t end = text_.find(close, position_ + 1);
            if (end == std::string_view::npos) Fail("unterminated name");
            std::string name(text_.substr(position_ + 1, end - position_ - 1));
            position_ = end + 1;
            return name;
        }
        const size_t start = position_;
        while (position_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[position_])) ||
                text_[position_] == '_')) {
            ++position_;
        }
        if (position_ == start) Fail("a name expected");
        return std::string(text_.substr(start, position_ - start));
    }

    bool TakeWord(std::string_view word) {
        SkipBlanks();
        if (position_ + word.size() > text_.size()) return false;
        if (!SameWord(text_.substr(position_, word.size()), word)) return false;
        // The keyword must end here: AS matches in "AS x" but not at the start of "Assets", where
        // a letter follows. On a mismatch only the blanks have been passed.
        const size_t after = position_ + word.size();
        if (after < text_.size() &&
            (std::isalnum(static_cast<unsigned char>(text_[after])) || text_[after] == '_')) {
            return false;
        }
        position_ = after;
        return true;
    }

    bool Take(char symbol) {
        SkipBlanks();
        if (Peek() != symbol) return false;
        ++position_;
        return true;
    }

    void Expect(char symbol) {
        if (!Take(symbol)) Fail(std::string("'") + symbol + "' expected");
    }

    // The zero character stands for the end of the text, so callers need no length check of their
    // own.
    char Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }

    void SkipBlanks() {
        while (position_ < text_.size() &&
               std::isspace(static_cast<unsigned char>(text_[position_]))) {
            ++position_;
        }
    }

    // Positions are reported from 1, so a failure at the very first character says position 1.
    [[noreturn]] void Fail(const std::string& what) const {
        RaiseDataAccessError(kProviderError, "Syntax error in the shape command at position " +
                                                 std::to_string(position_ + 1) + ": " + what + ".");
    }

    // A view, not a copy: the text must outlive the parser. The nodes hold strings of their own
    // and do not depend on it.
    std::string_view text_;
    size_t position_ = 0;
};

bool StartsWithShape(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    // The length is tested first, so neither the comparison nor the look at the sixth character
    // reads past the end. "  shape {a}" counts as a shape command, "Shapes" does not.
    return text.size() - start >= 5 && SameWord(text.substr(start, 5), "SHAPE") &&
           (text.size() - start == 5 || !std::isalnum(static_cast<unsigned char>(text[start + 5])));
}

}  // namespace

ShapeNode ParseShapeCommand(std::string_view text) {
    if (!StartsWithShape(text))
        return ShapeNode{.sql = std::string(text), .alias = {}, .children = {}};
    ShapeParser parser(text);
    ShapeNode node = parser.ParseCommand();
    parser.ExpectEnd();
    return node;
}

}  // namespace platform

/*
 * Turns the stored help properties into requests to the platform's help viewer. A topic, search,
 * index or link display first passes the file checks, which may replace a bare file name by a full
 * path, and then goes through Display, which records the window handle. Popups build their own
 * request, need the help file for type 1 only, and leave that handle alone. The checks show their
 * own warnings, so a caller that gets false just returns. The registry lookup and the existence
 * test call each other, and the separator in a path is what ends that loop.
 */
#include "shell/HTMLHelp.h"

#include <QCursor>
#include <QWhatsThis>
#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <system_error>

#include "shell/HTMLHelpShared.h"
#include "shell/modResource.h"
#include "platform/ProgramFolder.h"

using platform::HelpCommand;

namespace htmlhelp {

size_t LastSeparator(const std::string& path) { return path.find_last_of("\\/"); }

bool HasSeparator(const std::string& path) { return LastSeparator(path) != std::string::npos; }

// Both separators count: "C:\Help/zav.chm" gives "zav.chm". A path that ends in a separator gives
// an empty name.
std::string BareName(const std::string& path) {
    const size_t separator = LastSeparator(path);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// Backslashes become slashes first, because outside Windows the filesystem library takes a
// backslash as part of a name. The error_code overload does not throw on a file system error; such
// a path counts as missing.
bool FileOrFolderExists(const std::string& path) {
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    std::error_code error;
    return !native.empty() && std::filesystem::exists(std::filesystem::path(native), error);
}

bool EndsWithIgnoringCase(const std::string& text, std::string_view ending) {
    // This test must come first: with a text shorter than the ending, the iterator below would
    // point before the start of the text.
    if (text.size() < ending.size()) return false;
    return std::equal(ending.begin(), ending.end(), text.end() - ending.size(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

void Show(const std::string& text, platform::Icon icon) {
    platform::MsgBox(QString::fromStdString(text), platform::Buttons::OK, icon,
                     QStringLiteral("HTML Help Class"));
}

void ShowError(const std::string& text) { Show(text, platform::Icon::Critical); }
void ShowWarning(const std::string& text) { Show(text, platform::Icon::Warning); }
void ShowInformation(const std::string& text) { Show(text, platform::Icon::Information); }

}  // namespace htmlhelp

using namespace htmlhelp;

std::string HTMLHelp::ProgramHelpFile() {
    return platform::PathText(platform::ProgramPath("\\OnlineHelp\\zav.chm"));
}

platform::HelpWindowHandle HTMLHelp::HHWndHandle() {
    // The warning does not stop the read; the caller still receives 0.
    if (hhWndHandle_ == 0) ShowWarning("No HTML Help window handle to retrieve.");
    return hhWndHandle_;
}

bool HTMLHelp::IsValidHelpFile(const std::string& fileName) const {
    if (EndsWithIgnoringCase(fileName, "chm")) return true;
    ShowWarning(fileName + " is not a valid HTML Help file.");
    return false;
}

bool HTMLHelp::IsValidPopupFile(const std::string& fileName) const {
    if (EndsWithIgnoringCase(fileName, "txt")) return true;
    ShowWarning("The file specified as the text popup source, '" + fileName +
                "', is not a valid popup file.");
    return false;
}

// FileToFind is rewritten even when the file then proves missing, so the warning shows the full
// path that was tried. PassesFileChecks passes chmFile_ itself: after the first check it holds a
// path with a separator, and later checks skip the registry.
bool HTMLHelp::EnsureFileExists(std::string& FileToFind) {
    if (!HasSeparator(FileToFind)) {
        HHCheckRegistry(FileToFind);
        if (!hhRegFileName_.empty()) {
            // Joined without a separator, so the registered folder has to end in one; HHRegister
            // stores it that way.
            FileToFind = hhRegFilePath_ + hhRegFileName_;
        } else {
            FileToFind = platform::PathText(platform::ProgramFolder()) + "/" + FileToFind;
        }
    }
    if (FileOrFolderExists(FileToFind)) return true;
    ShowWarning("The file " + FileToFind + " does not exist." + "\n" +
                "Please make sure the correct path and file name have been specified.");
    return false;
}

// An empty name returns before anything is reset, so the results of the previous lookup stay
// readable.
void HTMLHelp::HHCheckRegistry(const std::string& FileToCheck) {
    if (FileToCheck.empty()) return;
    hhRegFileExists_ = false;
    if (!IsValidHelpFile(FileToCheck)) return;
    const std::string bareName = BareName(FileToCheck);
    const auto folder = ReadRegistryValue("HKLM", kHelpRegistrationKey, bareName);
    if (!folder) {
        // Clearing both texts is the signal for "not registered" that EnsureFileExists, HHRegister
        // and HHUnRegister test.
        hhRegFileName_.clear();
        hhRegFilePath_.clear();
        return;
    }
    hhRegFileName_ = bareName;
    hhRegFilePath_ = *folder;
    // The slash added here guarantees a separator, so EnsureFileExists goes straight to the disk
    // test and does not call back into this method. A doubled separator does no harm to that test.
    std::string registered = hhRegFilePath_ + "/" + hhRegFileName_;
    if (EnsureFileExists(registered)) hhRegFileExists_ = true;
}

bool HTMLHelp::PassesFileChecks() {
    // The name is tested first; a wrong ending gives one warning and the disk is not searched.
    return IsValidHelpFile(chmFile_) && EnsureFileExists(chmFile_);
}

std::optional<std::string> HTMLHelp::WindowName() const {
    // A window name of blanks only counts as none; a real one is passed untrimmed.
    if (hhWindow_.find_first_not_of(' ') == std::string::npos) return std::nullopt;
    return hhWindow_;
}

// The viewer takes the window name behind a ">": file "zav.chm" and window "main" give
// "zav.chm>main".
std::string HTMLHelp::FileWithWindow() const {
    const auto window = WindowName();
    return window ? chmFile_ + ">" + *window : chmFile_;
}

void HTMLHelp::Display(HelpCommand command, QWidget* owner, const std::string& file,
                       platform::HelpData data) {
    try {
        hhWndHandle_ = platform::CurrentHelpViewer().HtmlHelp(
            platform::HelpRequest{command, owner, file, std::move(data)});
    } catch (const std::exception&) {
        // A failing engine ends the operation quietly and keeps the previous handle.
    }
}

// Empty texts become absent values, so the viewer can tell "not set" from a text. The keywords are
// passed as they are, even when empty.
platform::HelpAkLink HTMLHelp::LookupLink(const std::string& keywords) const {
    auto optionalText = [](const std::string& text) -> std::optional<std::string> {
        if (text.empty()) return std::nullopt;
        return text;
    };
    platform::HelpAkLink link;
    link.pszKeywords = keywords;
    link.pszUrl = optionalText(hhDefaultURL_);
    link.pszMsgText = optionalText(hhMsgText_);
    link.pszMsgTitle = optionalText(hhMsgTitle_);
    link.pszWindow = WindowName();
    return link;
}

void HTMLHelp::HHDisplayTopicURL(QWidget* callingForm) {
    if (!PassesFileChecks()) return;
    // Without HHShowOnTop the owner is null, whatever form the caller passed.
    Display(HelpCommand::DisplayTopic, hhShowOnTop_ ? callingForm : nullptr, FileWithWindow(),
            hhTopicURL_);
}

void HTMLHelp::HHDisplayTopicID(QWidget* callingForm) {
    if (!PassesFileChecks()) return;
    Display(HelpCommand::HelpContext, hhShowOnTop_ ? callingForm : nullptr, FileWithWindow(),
            hhTopicID_);
}

void HTMLHelp::HHDisplaySearch(QWidget* callingForm) {
    if (!PassesFileChecks()) return;
    Display(HelpCommand::DisplaySearch, hhShowOnTop_ ? callingForm : nullptr, FileWithWindow(),
            platform::HelpFtsQuery{});
}

void HTMLHelp::HHDisplayKeyword(QWidget* callingForm) {
    if (!PassesFileChecks()) return;
    QWidget* owner = hhShowOnTop_ ? callingForm : nullptr;
    // The file opens first, so a window exists even when the keyword finds nothing.
    Display(HelpCommand::DisplayTopic, owner, chmFile_, std::monostate{});
    // The window name travels inside the link here, so the plain file name is passed. The handle
    // kept at the end is the one from this second call, unless it throws.
    Display(HelpCommand::KeywordLookup, owner, chmFile_, LookupLink(hhKeyword_));
}

void HTMLHelp::HHDisplayIndex(QWidget* callingForm) {
    if (!PassesFileChecks()) return;
    Display(HelpCommand::DisplayIndex, hhShowOnTop_ ? callingForm : nullptr, FileWithWindow(),
            std::monostate{});
}

void HTMLHelp::HHDisplayContents(QWidget* callingForm) {
    if (!PassesFileChecks()) return;
    Display(HelpCommand::DisplayToc, hhShowOnTop_ ? callingForm : nullptr, FileWithWindow(),
            std::monostate{});
}

void HTMLHelp::HHDisplayALink(QWidget* callingForm) {
    if (!PassesFileChecks()) return;
    Display(HelpCommand::ALinkLookup, hhShowOnTop_ ? callingForm : nullptr, chmFile_,
            LookupLink(hhALink_));
}

// Builds "face, size, charset, styles": bold and italic with the defaults give "Arial, 10, ascii,
// Bold Italic ". Empty face or size fields are filled in for good, not just for this text.
std::string HTMLHelp::PopupFontText() {
    if (hhPopupTextFont_.empty()) hhPopupTextFont_ = "Arial";
    if (hhPopupTextSize_.empty()) hhPopupTextSize_ = "10";
    std::string font = hhPopupTextFont_ + ", " + hhPopupTextSize_ + ", ascii, ";
    if (hhPopupTextBold_) font += "Bold ";
    if (hhPopupTextItalic_) font += "Italic ";
    if (hhPopupTextUnderline_) font += "Underline";
    return font;
}

// Returns colors, font and styles to their defaults after a popup was shown, so each popup has to
// set its look anew. Type, file, id, text and the custom color switch stay as they were.
void HTMLHelp::ResetPopupLook() {
    hhPopupTextColor_ = 0;
    hhPopupBackColor_ = 0;
    hhPopupCustomTextColor_ = 0;
    hhPopupCustomBackColor_ = 0;
    hhPopupTextFont_ = "Arial";
    hhPopupTextSize_ = "10";
    hhPopupTextBold_ = false;
    hhPopupTextItalic_ = false;
    hhPopupTextUnderline_ = false;
}

void HTMLHelp::HHDisplayPopup(QWidget* callingForm) {
    if (hhPopupType_ == 0) return;
    // Types 2 and 4 carry their own text, so they work without a valid help file.
    if (hhPopupType_ == 1 && !PassesFileChecks()) return;

    platform::HelpPopup popup;
    popup.pt = QCursor::pos();
    if (hhPopupType_ == 1) popup.idString = hhPopupID_;
    if (hhPopupType_ == 2) {
        // The program keeps its texts in the resource library, so a text id names one there;
        // an id the library does not hold shows nothing.
        try {
            popup.pszText = modResource::ResourceText(hhPopupID_);
        } catch (const std::exception&) {
            return;
        }
    } else if (hhPopupType_ == 4) {
        if (hhPopupText_.empty()) return;
        popup.pszText = hhPopupText_;
    }
    // One switch picks both colors: with custom colors on, the plain pair is ignored, and the
    // other way round.
    popup.clrForeground = hhPopupCustomColors_ ? hhPopupCustomTextColor_ : hhPopupTextColor_;
    popup.clrBackground = hhPopupCustomColors_ ? hhPopupCustomBackColor_ : hhPopupBackColor_;
    popup.pszFont = PopupFontText();

    std::string file;
    if (hhPopupType_ == 1) {
        if (!IsValidPopupFile(hhPopupFile_)) return;
        // Addresses the text file inside the help file: "zav.chm" and "tips.txt" give
        // "zav.chm::/tips.txt". For types 2 and 4 the file stays empty.
        file = chmFile_ + "::/" + hhPopupFile_;
    } else if (hhPopupType_ != 2 && hhPopupType_ != 4) {
        return;
    }
    try {
        platform::CurrentHelpViewer().HtmlHelp(
            platform::HelpRequest{HelpCommand::DisplayTextPopup, callingForm, file, popup});
    } catch (const std::exception&) {
        // Leaving here skips the reset, so the caller's popup look survives a failed display.
        return;
    }
    ResetPopupLook();
}

void HTMLHelp::HHClose() {
    try {
        platform::CurrentHelpViewer().HtmlHelp(
            platform::HelpRequest{HelpCommand::CloseAll, nullptr, {}, std::monostate{}});
    } catch (const std::exception&) {
    }
}

void HTMLHelp::HHInvokeWhatsThisHelp(QWidget* callingForm) {
    // The form only serves as a null check; Qt's mode applies to the whole application, not to one
    // window.
    if (callingForm != nullptr) QWhatsThis::enterWhatsThisMode();
}

void HTMLHelp::HHDeleteJumpURLSysMenu(platform::HelpWindowHandle) {
    // The stand-in's help windows have no system menu with a "Jump to URL" item to remove.
}

std::string HTMLHelp::HHSetHelpFile(int16_t intSelHelpFile) const {
    switch (intSelHelpFile) {
        case 1:
            return platform::PathText(platform::ProgramFolder()) + "/Library.chm";
        case 2:
            return "Library.txt";
        default:
            return {};
    }
}

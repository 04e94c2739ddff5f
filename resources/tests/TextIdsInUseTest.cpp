// Every text and picture id that the program's code asks for by number exists in the library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "platform/ComLoader.h"
#include "resources/clsResources.h"
#include "runtime/RunTimeError.h"

namespace {

struct IdUse {
    std::string file;
    int32_t id;
    bool picture;
};

// Searches the source text itself, so only ids written as plain numbers are found:
// ResourceText(1103), ResourceQText(1103) and ResourcePicture(32001) match, while an id passed in
// a variable or built from a sum is not seen.
std::vector<IdUse> idsAskedForInSources() {
    static const std::regex lookup(R"(Resource(Q?Text|Picture)\(\s*(\d+)\s*\))");
    std::vector<IdUse> uses;
    const std::filesystem::path root(KORVANE_SOURCE_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto relative = entry.path().lexically_relative(root).string();
        // Skips whatever starts with "build" at the root, and the tests, which ask for missing ids
        // on purpose.
        if (relative.rfind("build", 0) == 0 || relative.find("/tests/") != std::string::npos) {
            continue;
        }
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // The matches point into this string, so it has to outlive the loop.
        const std::string source = text.str();
        for (std::sregex_iterator match(source.begin(), source.end(), lookup), end; match != end;
             ++match) {
            uses.push_back({relative, std::stoi((*match)[2]), (*match)[1] == "Picture"});
        }
    }
    return uses;
}

TEST(TextIdsInUse, EveryIdTheCodeAsksForExists) {
    // `object` keeps ownership; `library` only borrows from it.
    auto object = platform::CreateObject("ZAV6Lib409.clsResources");
    auto* library = dynamic_cast<clsResources*>(object.get());
    ASSERT_NE(library, nullptr);
    const auto uses = idsAskedForInSources();
    // A wrong root or pattern would find nothing and let the test pass unnoticed.
    EXPECT_FALSE(uses.empty());
    for (const auto& use : uses) {
        // Caught per use, so one run lists every missing id.
        try {
            if (use.picture) {
                library->GetResourcePicture(use.id);
            } else {
                library->GetResourceString(use.id);
            }
        } catch (const runtime::RunTimeError&) {
            ADD_FAILURE() << use.file << " asks for id " << use.id << ", which the library lacks";
        }
    }
}

}  // namespace

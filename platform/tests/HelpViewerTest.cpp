/*
 * Checks which page beside a help file answers a request, and that a request without a viewer
 * returns 0. Each table row becomes a HelpRequest and goes through HelpPagePath, which joins a
 * page name to the folder of the help file or gives no value. The comparison is of paths alone.
 */
#include <gtest/gtest.h>

#include "platform/HelpViewer.h"

namespace {

using platform::HelpCommand;
using platform::HelpPagePath;
using platform::HelpRequest;

TEST(HelpViewer, WithoutAViewerNothingOpens) {
    HelpRequest request{HelpCommand::DisplayToc, nullptr, "/opt/korvane/OnlineHelp/zav.chm", {}};
    EXPECT_EQ(platform::CurrentHelpViewer().HtmlHelp(request), 0);
}

TEST(HelpViewer, PagesLieBesideTheHelpFile) {
    struct Case {
        HelpCommand command;
        std::string file;
        platform::HelpData data;
        // No value means that there is no page to show, which is not the same as falling back to
        // index.html.
        std::optional<std::filesystem::path> page;
    };
    const std::filesystem::path folder = "/opt/korvane/OnlineHelp";
    const std::string help = "/opt/korvane/OnlineHelp/zav.chm";
    // The help file gives just its folder: its own name goes, and so does a suffix such as >main.
    // A number such as 42 for HelpContext picks no page of its own.
    const Case cases[] = {
        // every display without a topic shows the contents
        {HelpCommand::DisplayToc, help, {}, folder / "index.html"},
        {HelpCommand::DisplayToc, help + ">main", {}, folder / "index.html"},
        {HelpCommand::DisplayIndex, help, {}, folder / "index.html"},
        {HelpCommand::DisplaySearch, help, platform::HelpFtsQuery{}, folder / "index.html"},
        {HelpCommand::HelpContext, help, int32_t{42}, folder / "index.html"},
        {HelpCommand::KeywordLookup, help, platform::HelpAkLink{}, folder / "index.html"},
        {HelpCommand::DisplayTopic, help, {}, folder / "index.html"},
        // a topic is the page of that name
        {HelpCommand::DisplayTopic, help, std::string("borehole.html"), folder / "borehole.html"},
        {HelpCommand::DisplayTopic, help, std::string("pages\\a.html"), folder / "pages/a.html"},
        // a topic may not leave the folder
        {HelpCommand::DisplayTopic, help, std::string("../../etc/passwd"), std::nullopt},
        {HelpCommand::DisplayTopic, help, std::string("/etc/passwd"), std::nullopt},
        // no page
        {HelpCommand::CloseAll, "", {}, std::nullopt},
        {HelpCommand::DisplayTextPopup, help + "::/popups.txt", platform::HelpPopup{},
         std::nullopt},
        {HelpCommand::DisplayToc, "", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        HelpRequest request{c.command, nullptr, c.file, c.data};
        // The command number is printed as well, since many rows share one file.
        EXPECT_EQ(HelpPagePath(request), c.page) << c.file << " " << static_cast<int>(c.command);
    }
}

}  // namespace

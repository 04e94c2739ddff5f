#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "platform/testing/ScriptedDialogs.h"

namespace {

TEST(Dialogs, PipeFiltersBecomeQtFilters) {
    EXPECT_EQ(platform::QtFilters("Korvane Files (*.zav)|*.zav"),
              QStringList{"Korvane Files (*.zav)"});
    EXPECT_EQ(platform::QtFilters("Trane Files (*.gt*)|*.gt*|All Files (*.*)|*.*"),
              (QStringList{"Trane Files (*.gt*)", "All Files (*)"}));
    EXPECT_EQ(platform::QtFilters("Text|*.txt;*.csv"), QStringList{"Text (*.txt *.csv)"});
    EXPECT_TRUE(platform::QtFilters("").isEmpty());
}

TEST(Dialogs, ScriptedHandlerRecordsAndAnswers) {
    platform::testing::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::Answer::No};
    EXPECT_EQ(platform::MsgBox("Save?", platform::Buttons::YesNoCancel, platform::Icon::Question,
                               "Save Dialog"),
              platform::Answer::No);
    // Unscripted: the first positive button.
    EXPECT_EQ(platform::MsgBox("Done"), platform::Answer::OK);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].title, "Save Dialog");
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Question);

    dialogs.fileAnswers = {QStringLiteral("/tmp/a.zav")};
    platform::FileDialogRequest request;
    request.filter = "Korvane Files (*.zav)|*.zav";
    EXPECT_EQ(platform::GetSaveFileName(request), QStringLiteral("/tmp/a.zav"));
    EXPECT_EQ(platform::GetOpenFileName(request), std::nullopt);  // cancelled
    ASSERT_EQ(dialogs.fileDialogs.size(), 2u);
    EXPECT_TRUE(dialogs.fileDialogs[0].save);
    EXPECT_FALSE(dialogs.fileDialogs[1].save);
}

TEST(Dialogs, SavedNamesGetTheirFiltersExtensionWhenNoneIsTyped) {
    const struct {
        const char* filter;
        int filterIndex;
        const char* chosen;
        const char* saved;
    } cases[] = {
        {"Korvane Files (*.zav)|*.zav", 1, "/w/SmallOffice BH", "/w/SmallOffice BH.zav"},
        {"Zone Files (*.zon)|*.zon", 1, "/w/Office", "/w/Office.zon"},
        {"Finance Files (*.fin)|*.fin|All Files (*.*)|*.*", 1, "/w/Plan", "/w/Plan.fin"},
        {"Text|*.txt;*.csv", 1, "/w/data", "/w/data.txt"},
        {"Conductivity (*.vtc)|*.vtc", 1, "/w/site.v2/Test 1", "/w/site.v2/Test 1.vtc"},
        // A typed extension, and the filter of every file, are kept as they are.
        {"Korvane Files (*.zav)|*.zav", 1, "/w/Office.txt", "/w/Office.txt"},
        {"Finance Files (*.fin)|*.fin|All Files (*.*)|*.*", 2, "/w/Plan", "/w/Plan"},
        {"", 1, "/w/Plan", "/w/Plan"},
    };
    platform::testing::ScopedScriptedDialogs dialogs;
    for (const auto& c : cases) {
        dialogs.fileAnswers = {QString::fromUtf8(c.chosen)};
        platform::FileDialogRequest request;
        request.filter = QString::fromUtf8(c.filter);
        request.filterIndex = c.filterIndex;
        EXPECT_EQ(platform::GetSaveFileName(request), QString::fromUtf8(c.saved)) << c.chosen;
    }
    // Open takes the name as chosen.
    dialogs.fileAnswers = {QStringLiteral("/w/Office")};
    platform::FileDialogRequest request;
    request.filter = QStringLiteral("Korvane Files (*.zav)|*.zav");
    EXPECT_EQ(platform::GetOpenFileName(request), QStringLiteral("/w/Office"));
}

TEST(Dialogs, AnswersKeepTheirNumbers) {
    // Save prompts hand these numbers on: 2 Cancel, 6 Yes, 7 No.
    EXPECT_EQ(static_cast<int>(platform::Answer::Cancel), 2);
    EXPECT_EQ(static_cast<int>(platform::Answer::Yes), 6);
    EXPECT_EQ(static_cast<int>(platform::Answer::No), 7);
}

}  // namespace

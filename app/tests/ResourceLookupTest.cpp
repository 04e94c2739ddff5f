// Text, picture and font lookup with and without a resource library.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "shell/BuiltInLogo.h"
#include "app/Korvane.h"
#include "shell/WindowFont.h"
#include "shell/modResource.h"
#include "platform/ComLoader.h"
#include "platform/GuiFont.h"
#include "platform/Locale.h"
#include "runtime/RunTimeError.h"

namespace {

// Each test picks a locale and a library folder, and restores the program's defaults.
class ResourceLookup : public ::testing::Test {
protected:
    // The locale override and library folder are set through free functions, not held by the
    // fixture, so they would carry over into the next test. The library is released as well,
    // because a later lookup could otherwise still answer from the one this test loaded.
    void TearDown() override {
        platform::SetUserLocaleOverride(std::nullopt);
        platform::SetLibraryFolder(KORVANE_LIBRARY_DIR);
        modResource::ReleaseResourceLibrary();
    }

    static void useLocale(int32_t lcid) { platform::SetUserLocaleOverride(lcid); }
    // Call this before CreateResourceLibrary. The folder has no 409 library to fall back on, so
    // locale 1031 finds nothing there while 1041 succeeds.
    static void useOnlyTheJapaneseLibrary() {
        platform::SetLibraryFolder(KORVANE_TEST_LIBRARY_DIR);
    }
};

// The library number is the locale in hexadecimal: 1033 is 0x409.
TEST_F(ResourceLookup, EnglishLocaleUsesThe409Library) {
    useLocale(1033);
    EXPECT_TRUE(modResource::CreateResourceLibrary());
    EXPECT_EQ(modResource::ResourceText(1001), "Vantry");
    EXPECT_EQ(modResource::ResourcePicture(32001).size(), QSize(75, 40));
}

TEST_F(ResourceLookup, LocaleWithoutItsLibraryFallsBackTo409) {
    useLocale(1031);
    EXPECT_TRUE(modResource::CreateResourceLibrary());
    EXPECT_EQ(modResource::ResourceText(1101), ".");
    // This text shows that the 409 library answered, although the locale is 1031 (0x407).
    EXPECT_EQ(modResource::ResourceText(1016), "English");
}

TEST_F(ResourceLookup, NoLibraryAtAllGivesTheNoLocalDataText) {
    useLocale(1031);
    useOnlyTheJapaneseLibrary();
    EXPECT_FALSE(modResource::CreateResourceLibrary());
    EXPECT_EQ(modResource::ResourceText(1001), "Error : No Local Data");
    // With no library loaded, even an id like 99999 gives the fixed text; a missing id raises an
    // error only once a library is loaded.
    EXPECT_EQ(modResource::ResourceText(99999), "Error : No Local Data");
    EXPECT_EQ(modResource::ResourcePicture(32010), BuiltInLogo());

    Korvane window;
    EXPECT_EQ(window.windowTitle(), "Error : No Local Data");
}

TEST_F(ResourceLookup, UnknownIdReachesTheCaller) {
    useLocale(1033);
    ASSERT_TRUE(modResource::CreateResourceLibrary());
    try {
        // 1028 is a resource id here, not the locale of the same number used in the character set
        // test.
        modResource::ResourceText(1028);
        FAIL() << "no error for a missing id";
    } catch (const runtime::RunTimeError& error) {
        EXPECT_EQ(error.number(), runtime::kResourceNotFound);
    }
}

TEST_F(ResourceLookup, LocalCharSetMapsOnlyTheFourAsianLocales) {
    // 3076, 2052 and 1028 all leave 4 in their low ten bits, the primary language, so a match on
    // language alone would wrongly give 3076 an Asian character set.
    const std::pair<int32_t, int16_t> cases[] = {
        {1028, 136}, {1041, 128}, {1042, 129},
        {2052, 134}, {3076, 1},  // Chinese (Hong Kong) is not one of them
        {1033, 1},   {1031, 1},
    };
    for (const auto& [lcid, charSet] : cases) {
        useLocale(lcid);
        EXPECT_EQ(LocalCharSet(), charSet) << "locale " << lcid;
    }
}

TEST_F(ResourceLookup, EnglishLibraryKeepsTheDesignedFonts) {
    // Locale 1031 falls back to the English library, so the fonts stay although the user's locale
    // is not English.
    useLocale(1031);
    ASSERT_TRUE(modResource::CreateResourceLibrary());
    QWidget window;
    auto* label = new QLabel(&window);
    label->setFont(QFont(QStringLiteral("Courier")));
    ApplyWindowFont(&window);
    EXPECT_EQ(label->font().family(), QStringLiteral("Courier"));
    EXPECT_FALSE(label->property("fontCharSet").isValid());
}

TEST_F(ResourceLookup, LocalisedLibrarySwitchesEveryControlToTheGuiFont) {
    useLocale(1041);
    useOnlyTheJapaneseLibrary();
    ASSERT_TRUE(modResource::CreateResourceLibrary());
    EXPECT_EQ(modResource::ResourceText(1101), "_JP.");

    QWidget window;
    auto* label = new QLabel(&window);
    auto* text = new QLineEdit(&window);
    // Only the label gets a font of its own, so the loop covers a control with an explicit font
    // and one without.
    label->setFont(QFont(QStringLiteral("Courier")));
    ApplyWindowFont(&window);
    for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(text)}) {
        EXPECT_EQ(control->font().family(), platform::DefaultGuiFontFace());
        EXPECT_EQ(control->property("fontCharSet").toInt(), 128);
    }
}

}  // namespace

// The library as the program meets it: loaded by ProgID, texts and pictures by id.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ComLoader.h"
#include "resources/clsResources.h"
#include "runtime/RunTimeError.h"
#include "runtime/testing/RaisedError.h"

namespace {

// Ownership moves only after the cast has succeeded: on failure `object` still owns what was
// created and frees it, and on success release() keeps the two pointers from both deleting it.
std::unique_ptr<clsResources> loadLibrary() {
    auto object = platform::CreateObject("ZAV6Lib409.clsResources");
    auto* resources = dynamic_cast<clsResources*>(object.get());
    if (resources == nullptr) return nullptr;
    object.release();
    return std::unique_ptr<clsResources>(resources);
}

using runtime::tests::RaisedNumber;

// Both parts of the ProgID count: a class the library does not make and a library for another
// locale each give a null object, not an exception.
TEST(ResourceLibrary, LoadsByProgIdAndRefusesUnknownClasses) {
    EXPECT_NE(loadLibrary(), nullptr);
    EXPECT_EQ(platform::CreateObject("ZAV6Lib409.SomethingElse"), nullptr);
    EXPECT_EQ(platform::CreateObject("ZAV6Lib407.clsResources"), nullptr);
}

TEST(ResourceLibrary, TextsComeBackExactlyAsStored) {
    auto library = loadLibrary();
    ASSERT_NE(library, nullptr);
    struct Case {
        int32_t id;
        std::string text;
    };
    const Case cases[] = {
        {101, " "},      // a single blank
        {3309, " Dry"},  // leading blank kept
        {1102, "\\"},    // one backslash
        {1100, "\\HelpFiles"},
        {1101, "."},
        {1103, "Times New Roman"},
        {1403, ""},  // the empty text
        {1001, "Vantry"},
        {530, "Light Soil, Dry"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(library->GetResourceString(c.id), c.text) << "id " << c.id;
    }
    // Two blanks after the first full stop, as written.
    EXPECT_NE(library->GetResourceString(1201).find(".  "), std::string::npos);
}

TEST(ResourceLibrary, DegreeSignIsOneCharacter) {
    auto library = loadLibrary();
    ASSERT_NE(library, nullptr);
    int degreeTexts = 0;
    // Runs over a range with gaps; ids that raise are skipped, as RaisedNumber() is 0 only when
    // nothing was raised.
    for (int32_t id = 100; id <= 11557; ++id) {
        std::string text;
        if (RaisedNumber([&] { text = library->GetResourceString(id); }) != 0) continue;
        // C2 B0 is the degree sign in UTF-8. The round trip through QString below would change a
        // text holding a bare B0 byte, since invalid UTF-8 does not survive the conversion.
        if (text.find("\xC2\xB0") != std::string::npos) ++degreeTexts;
        EXPECT_EQ(QString::fromStdString(text).toUtf8().toStdString(), text) << "id " << id;
    }
    // Without this the test could pass without having met a single degree sign.
    EXPECT_GT(degreeTexts, 0);
}

TEST(ResourceLibrary, HoldsAllTextsAndNothingBetweenGroups) {
    auto library = loadLibrary();
    ASSERT_NE(library, nullptr);
    int count = 0;
    for (int32_t id = 0; id <= 12000; ++id) {
        if (RaisedNumber([&] { library->GetResourceString(id); }) == 0) ++count;
    }
    // An exact count catches a lost or an added entry that no single lookup here names.
    EXPECT_EQ(count, 1016);
    // 32001 is a picture's id, so its refusal shows that texts and pictures are looked up
    // separately.
    for (int32_t missing : {99, 1028, 8499, 32001}) {
        EXPECT_EQ(RaisedNumber([&] { library->GetResourceString(missing); }),
                  runtime::kResourceNotFound)
            << "id " << missing;
    }
}

TEST(ResourceLibrary, PicturesHaveTheirSizes) {
    auto library = loadLibrary();
    ASSERT_NE(library, nullptr);
    struct Case {
        int32_t id;
        int width;
        int height;
    };
    const Case cases[] = {{32001, 75, 40},  {32002, 57, 38}, {32003, 75, 40},
                          {32010, 101, 33}, {32011, 92, 54}, {32012, 220, 159},
                          {32013, 57, 48},  {32014, 92, 54}, {32015, 231, 156}};
    for (const auto& c : cases) {
        const QImage picture = library->GetResourcePicture(c.id);
        EXPECT_EQ(picture.size(), QSize(c.width, c.height)) << "id " << c.id;
        EXPECT_EQ(picture.depth(), 24) << "id " << c.id;
    }
    // Compares the pixels, not only the size: the two ids must give the same drawing.
    EXPECT_EQ(library->GetResourcePicture(32003), library->GetResourcePicture(32001));
    // 32004 and 32016 come right after the two runs of picture ids.
    for (int32_t missing : {32004, 32016, 100}) {
        EXPECT_EQ(RaisedNumber([&] { library->GetResourcePicture(missing); }),
                  runtime::kResourceNotFound)
            << "id " << missing;
    }
}

}  // namespace

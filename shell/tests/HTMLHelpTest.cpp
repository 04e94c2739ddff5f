/*
 * Checks the help requests, message boxes and registry entries that HTMLHelp produces. The fixture
 * puts a recording viewer, scripted dialogs, an in-memory registry and a temporary folder in the
 * place of the real ones. A test sets properties on help, calls a display or registration method,
 * and then reads viewer.requests, dialogs.messages or registry. The version tests add a reader
 * that reports chosen file versions. One test runs without the fixture in order to meet the
 * platform's own registry.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <fstream>
#include <vector>

#include "shell/HTMLHelp.h"
#include "platform/FileVersionInfo.h"
#include "platform/HelpViewer.h"
#include "platform/ProgramFolder.h"
#include "platform/RegistryKeys.h"
#include "platform/testing/ScriptedDialogs.h"

namespace {

using platform::HelpCommand;

// Under this key a help file is one value: its name is the bare file name, its data the folder.
const std::string kHelpKey = "Software\\Microsoft\\Windows\\HTML Help";
// The tail of the missing-file message; the tests put "The file " and the path before it.
const std::string kNotThere =
    " does not exist.\nPlease make sure the correct path and file name have been specified.";

class RecordingViewer : public platform::HelpViewer {
public:
    std::vector<platform::HelpRequest> requests;
    // What HtmlHelp returns next. A test sets it to 0 to act as an engine that opened no window.
    platform::HelpWindowHandle nextHandle = 7;

    platform::HelpWindowHandle HtmlHelp(const platform::HelpRequest& request) override {
        // Keeps a copy, so a test can examine the request after HTMLHelp has finished with its
        // own.
        requests.push_back(request);
        return nextHandle;
    }
};

std::string Text(const std::filesystem::path& path) { return platform::PathText(path); }

void Touch(const std::filesystem::path& file) {
    // Creates the folders first, since an ofstream does not create them and would fail without a
    // word.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "help";
}

// Message boxes, help viewer, registry and a folder of help files, all for one test.
class HTMLHelpTest : public ::testing::Test {
protected:
    // Installing the recorder returns the viewer that was there before, which the destructor puts
    // back.
    HTMLHelpTest() : previousViewer_(platform::SetHelpViewer(&viewer)) {
        // The test's name is part of the folder's name, so tests of this fixture running at the
        // same time do not share or delete each other's files.
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("htmlhelp-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
    }
    ~HTMLHelpTest() override {
        // The destructor's body runs before the members are destroyed, so the recorder is taken
        // out while it still exists.
        platform::SetHelpViewer(previousViewer_);
        // The version tests install a reader that captures the fixture; left in place, it would
        // point to a destroyed object.
        platform::SetFileVersionReader({});
        std::filesystem::remove_all(folder);
    }

    // Returns the texts in the order shown. Comparing the whole list also catches a message too
    // many or too few.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& message : dialogs.messages) texts.push_back(message.text.toStdString());
        return texts;
    }

    platform::testing::ScopedScriptedDialogs dialogs;
    RecordingViewer viewer;
    platform::ScopedMemoryRegistry registry;
    std::filesystem::path folder;
    HTMLHelp help;

private:
    // Must stay declared after viewer: members are initialised in declaration order, and this
    // one's initialiser hands viewer's address out.
    platform::HelpViewer* previousViewer_;
};

TEST_F(HTMLHelpTest, EmptyFileNameIsNotAHelpFile) {
    // No file has been set, so the expected message has nothing before its leading blank.
    help.HHDisplayContents(nullptr);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, " is not a valid HTML Help file.");
    EXPECT_EQ(dialogs.messages[0].title, "HTML Help Class");
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_TRUE(viewer.requests.empty());
}

TEST_F(HTMLHelpTest, NameCheckLooksAtTheLastThreeCharacters) {
    Touch(folder / "upper.CHM");
    // The trailing blank is part of the name, so its last three characters are "hm " and the check
    // refuses it. "CHM" passes, so case does not matter.
    Touch(folder / "blank.chm ");
    help.setCHMFile(Text(folder / "upper.CHM"));
    help.HHDisplayContents(nullptr);
    help.setCHMFile(Text(folder / "blank.chm "));
    help.HHDisplayContents(nullptr);
    ASSERT_EQ(viewer.requests.size(), 1u);
    EXPECT_EQ(viewer.requests[0].file, Text(folder / "upper.CHM"));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{Text(folder / "blank.chm ") +
                                                       " is not a valid HTML Help file."});
}

TEST_F(HTMLHelpTest, MissingProgramHelpFileWarnsAndOpensNothing) {
    // Relies on the program folder holding no OnlineHelp/zav.chm while the tests run.
    help.setCHMFile(HTMLHelp::ProgramHelpFile());
    help.HHDisplayContents(nullptr);
    const std::string expected = Text(platform::ProgramFolder()) + "/OnlineHelp/zav.chm";
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The file " + expected + kNotThere});
    EXPECT_TRUE(viewer.requests.empty());
}

TEST_F(HTMLHelpTest, ContentsOpenWithoutOwnerUnlessShownOnTop) {
    Touch(folder / "zav.chm");
    help.setCHMFile(Text(folder / "zav.chm"));
    QWidget caller;
    help.HHDisplayContents(&caller);
    help.setHHShowOnTop(true);
    help.HHDisplayContents(&caller);
    help.HHDisplayContents(nullptr);
    // Three calls, three owners: a caller without on-top gives none, a caller with on-top is the
    // owner, and on-top without a caller gives none again.
    ASSERT_EQ(viewer.requests.size(), 3u);
    EXPECT_EQ(viewer.requests[0].command, HelpCommand::DisplayToc);
    EXPECT_EQ(viewer.requests[0].owner, nullptr);
    EXPECT_EQ(viewer.requests[1].owner, &caller);
    EXPECT_EQ(viewer.requests[2].owner, nullptr);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(HTMLHelpTest, BareNameIsCompletedFromRegistrationOrProgramFolder) {
    // Unregistered: the program folder.
    const auto inProgramFolder = platform::ProgramFolder() / "bare-unregistered.chm";
    // This file lies in the program folder, outside the fixture's own, so the test must remove it
    // itself. The checks before the removal are EXPECTs, which let the test go on after a failure.
    Touch(inProgramFolder);
    help.setCHMFile("bare-unregistered.chm");
    help.HHDisplayIndex(nullptr);
    // Displaying the file replaces the bare name with the full path that was found.
    EXPECT_EQ(help.CHMFile(), Text(inProgramFolder));
    std::filesystem::remove(inProgramFolder);

    // Registered: the registered folder, joined as it stands.
    Touch(folder / "registered.chm");
    // The value's name is in capitals and the help file's in small letters: the lookup has to
    // ignore case. The data ends in a slash because folder and name are joined without adding one.
    registry.AddValue(platform::HKEY_LOCAL_MACHINE, kHelpKey, "REGISTERED.CHM",
                      {platform::REG_SZ, Text(folder) + "/"});
    help.setCHMFile("registered.chm");
    help.HHDisplayIndex(nullptr);
    EXPECT_EQ(help.CHMFile(), Text(folder) + "/registered.chm");
    EXPECT_EQ(help.HHRegFileName(), "registered.chm");
    EXPECT_TRUE(help.HHRegFileExists());
    ASSERT_EQ(viewer.requests.size(), 2u);
    EXPECT_EQ(viewer.requests[1].command, HelpCommand::DisplayIndex);
    EXPECT_EQ(viewer.requests[1].file, Text(folder) + "/registered.chm");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(HTMLHelpTest, RegisteredFileThatIsMissingWarnsTwice) {
    registry.AddValue(platform::HKEY_LOCAL_MACHINE, kHelpKey, "gone.chm",
                      {platform::REG_SZ, Text(folder) + "/"});
    help.setCHMFile("gone.chm");
    help.HHDisplayContents(nullptr);
    const std::string registered = Text(folder);
    // The registered folder already ends in a slash. The first message names the path with one
    // more slash in between, the second the plain join, so the two texts differ in just that
    // character.
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"The file " + registered + "//gone.chm" + kNotThere,
                                        "The file " + registered + "/gone.chm" + kNotThere}));
    EXPECT_FALSE(help.HHRegFileExists());
    EXPECT_TRUE(viewer.requests.empty());
}

TEST_F(HTMLHelpTest, WindowNameAndLookupStructures) {
    Touch(folder / "zav.chm");
    const std::string file = Text(folder / "zav.chm");
    help.setCHMFile(file);
    help.setHHWindow("   ");
    help.setHHKeyword("loops");
    help.setHHMsgTitle("Nothing found");
    help.HHDisplayTopicURL(nullptr);
    help.HHDisplayKeyword(nullptr);
    help.setHHWindow(" main");
    help.setHHALink("soil");
    help.setHHDefaultURL("index.html");
    help.HHDisplaySearch(nullptr);
    help.HHDisplayALink(nullptr);

    // Four display calls give five requests, because the keyword lookup sends two: topic, topic
    // and keyword, search, A-link.
    ASSERT_EQ(viewer.requests.size(), 5u);
    // blanks are no window
    EXPECT_EQ(viewer.requests[0].file, file);
    // the keyword lookup opens the file first, both without the window
    EXPECT_EQ(viewer.requests[1].command, HelpCommand::DisplayTopic);
    EXPECT_EQ(viewer.requests[2].command, HelpCommand::KeywordLookup);
    EXPECT_EQ(viewer.requests[2].file, file);
    // std::get throws if the request carries another kind of data, so this line also checks the
    // structure's type.
    const auto& keyword = std::get<platform::HelpAkLink>(viewer.requests[2].data);
    EXPECT_EQ(keyword.pszKeywords, "loops");
    EXPECT_FALSE(keyword.pszUrl);
    EXPECT_FALSE(keyword.pszMsgText);
    EXPECT_EQ(keyword.pszMsgTitle, "Nothing found");
    EXPECT_FALSE(keyword.pszWindow);
    // a real window name is passed untrimmed
    EXPECT_EQ(viewer.requests[3].file, file + "> main");
    const auto& query = std::get<platform::HelpFtsQuery>(viewer.requests[3].data);
    EXPECT_EQ(query.cbStruct, 32);
    EXPECT_TRUE(query.fExecute);
    EXPECT_EQ(viewer.requests[4].command, HelpCommand::ALinkLookup);
    // An A-link lookup names the window in its structure, so the file is passed without the ">"
    // part.
    EXPECT_EQ(viewer.requests[4].file, file);
    const auto& aLink = std::get<platform::HelpAkLink>(viewer.requests[4].data);
    EXPECT_EQ(aLink.pszKeywords, "soil");
    EXPECT_EQ(aLink.pszUrl, "index.html");
    EXPECT_EQ(aLink.pszWindow, " main");
}

TEST_F(HTMLHelpTest, WindowHandleComesFromTheLastDisplay) {
    // Before any display the handle is 0, and asking for it shows a message.
    EXPECT_EQ(help.HHWndHandle(), 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"No HTML Help window handle to retrieve."});
    Touch(folder / "zav.chm");
    help.setCHMFile(Text(folder / "zav.chm"));
    help.HHDisplayIndex(nullptr);
    EXPECT_EQ(help.HHWndHandle(), 7);
    viewer.nextHandle = 0;  // the engine opened no window
    help.HHDisplayTopicID(nullptr);
    // No topic id was set, so the request carries 0.
    EXPECT_EQ(std::get<int32_t>(viewer.requests.back().data), 0);
    // The second display replaces the stored 7 with the engine's 0; an old handle is not kept.
    EXPECT_EQ(help.HHWndHandle(), 0);
}

TEST_F(HTMLHelpTest, PopupsBuildTheirStructureAndResetTheLook) {
    QWidget caller;
    // type 4 without text: nothing at all
    help.setHHPopupType(4);
    help.HHDisplayPopup(&caller);
    EXPECT_TRUE(viewer.requests.empty());

    help.setHHPopupText("Depth of the header trench");
    // The plain text colour differs from the custom one on purpose, so the check of clrForeground
    // shows which of them was used.
    help.setHHPopupTextColor(0x0000FF);
    help.setHHPopupCustomTextColor(0x00FF00);
    help.setHHPopupCustomBackColor(0xFFFFFF);
    help.setHHPopupCustomColors(true);
    help.setHHPopupTextFont("Verdana");
    help.setHHPopupTextSize("12");
    help.setHHPopupTextBold(true);
    help.setHHPopupTextItalic(true);
    help.setHHPopupTextUnderline(true);
    help.HHDisplayPopup(&caller);
    ASSERT_EQ(viewer.requests.size(), 1u);
    EXPECT_EQ(viewer.requests[0].command, HelpCommand::DisplayTextPopup);
    EXPECT_EQ(viewer.requests[0].owner, &caller);  // owned by the caller even not on top
    EXPECT_EQ(viewer.requests[0].file, "");
    // A reference into the vector: the next request can move the elements, so it must not be read
    // after another popup.
    const auto& shown = std::get<platform::HelpPopup>(viewer.requests[0].data);
    EXPECT_EQ(shown.pszText, "Depth of the header trench");
    // With custom colours switched on, 0x00FF00 is used and the plain 0x0000FF is passed over.
    EXPECT_EQ(shown.clrForeground, 0x00FF00u);
    EXPECT_EQ(shown.clrBackground, 0xFFFFFFu);
    // The font text is face, size, "ascii" and the styles set, in that order. With no style the
    // part after the last comma is empty, as the second popup shows.
    EXPECT_EQ(shown.pszFont, "Verdana, 12, ascii, Bold Italic Underline");
    EXPECT_EQ(shown.rcMargins, (std::array<int32_t, 4>{-1, -1, -1, -1}));

    // A second popup without new settings: Arial 10, no style, colour 0.
    help.HHDisplayPopup(&caller);
    // at() throws if the second popup sent no request, where [1] would read past the end.
    const auto& again = std::get<platform::HelpPopup>(viewer.requests.at(1).data);
    EXPECT_EQ(again.pszFont, "Arial, 10, ascii, ");
    EXPECT_EQ(again.clrForeground, 0u);
    EXPECT_EQ(again.clrBackground, 0u);
    EXPECT_EQ(help.HHWndHandle(), 0);  // popups keep no handle
}

TEST_F(HTMLHelpTest, PopupTypesThatShowNothing) {
    Touch(folder / "zav.chm");
    help.setCHMFile(Text(folder / "zav.chm"));
    // Type 3 sends no request and shows no message; the single message expected below comes from
    // type 1.
    help.setHHPopupType(3);
    help.HHDisplayPopup(nullptr);
    help.setHHPopupType(1);
    // Neither a popup text file nor a help file by its ending, so it is refused with a message and
    // nothing is sent.
    help.setHHPopupFile("popups.doc");
    help.setHHPopupTextSize("14");
    help.HHDisplayPopup(nullptr);
    EXPECT_TRUE(viewer.requests.empty());
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"The file specified as the text popup source, "
                                       "'popups.doc', is not a valid popup file."});
    // A text file inside the help file is passed with the help file.
    help.setHHPopupFile("popups.txt");
    help.setHHPopupID(12);
    help.HHDisplayPopup(nullptr);
    ASSERT_EQ(viewer.requests.size(), 1u);
    // Help file and inner file are joined with "::/".
    EXPECT_EQ(viewer.requests[0].file, Text(folder / "zav.chm") + "::/popups.txt");
    const auto& popup = std::get<platform::HelpPopup>(viewer.requests[0].data);
    EXPECT_EQ(popup.idString, 12);
    EXPECT_FALSE(popup.pszText);
    // The size 14 was set before the refused call and is still there, so only a shown popup resets
    // the look.
    EXPECT_EQ(popup.pszFont, "Arial, 14, ascii, ");  // the face was defaulted by the failed try
}

TEST_F(HTMLHelpTest, CloseAndHelpFileChoice) {
    help.HHClose();
    ASSERT_EQ(viewer.requests.size(), 1u);
    EXPECT_EQ(viewer.requests[0].command, HelpCommand::CloseAll);
    EXPECT_EQ(viewer.requests[0].file, "");
    // Choice 1 gives a full path in the program folder, 2 a bare name, and 3 an empty text.
    EXPECT_EQ(help.HHSetHelpFile(1), Text(platform::ProgramFolder()) + "/Library.chm");
    EXPECT_EQ(help.HHSetHelpFile(2), "Library.txt");
    EXPECT_EQ(help.HHSetHelpFile(3), "");
}

TEST_F(HTMLHelpTest, RegisterWritesTheFolderUnderTheBareName) {
    Touch(folder / "guide.chm");
    const std::string file = Text(folder / "guide.chm");
    help.HHRegister(file);
    const auto value = registry.Read(platform::HKEY_LOCAL_MACHINE, kHelpKey, "guide.chm");
    // ASSERT stops the test here, since the next line reads through the optional.
    ASSERT_TRUE(value);
    EXPECT_EQ(value->data, Text(folder) + "/");
    EXPECT_EQ(help.HHRegFileName(), "guide.chm");
    EXPECT_EQ(help.HHRegFilePath(), Text(folder) + "/");
    EXPECT_TRUE(help.HHRegFileExists());
    EXPECT_TRUE(dialogs.messages.empty());

    // Again, from any folder: already registered, nothing written.
    help.HHRegister("/elsewhere/guide.chm");
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"The file /elsewhere/guide.chm is already registered.  "
                                       "HHRegister will not be run as no action need be taken."});

    // Unregistering by the full path removes it.
    help.HHUnRegister(file);
    EXPECT_FALSE(registry.Read(platform::HKEY_LOCAL_MACHINE, kHelpKey, "guide.chm"));
    EXPECT_EQ(help.HHRegFileName(), "");
    // Nothing is left to remove, so the second call only shows a message.
    help.HHUnRegister(file);
    EXPECT_EQ(MessageTexts().back(),
              "The file " + file + " is not registered.  " +
                  "HHUnRegister will not be run as no action need be taken.");
}

TEST_F(HTMLHelpTest, RegisterNeedsAPathAndAnExistingFile) {
    const auto inProgramFolder = platform::ProgramFolder() / "bare-register.chm";
    Touch(inProgramFolder);
    // The file exists in the program folder and is still refused, because the name came without a
    // path.
    help.HHRegister("bare-register.chm");
    std::filesystem::remove(inProgramFolder);
    // A bare name is looked for in the program folder, and when nothing is there the missing-file
    // message appears instead of the one about the path.
    help.HHRegister("bare-missing.chm");
    EXPECT_EQ(
        MessageTexts(),
        (std::vector<std::string>{
            "Cannot register bare-register.chm without having a supplied path.\"",
            "The file " + Text(platform::ProgramFolder()) + "/bare-missing.chm" + kNotThere}));
    // Not even the key may exist: a refused registration leaves the registry as it was.
    EXPECT_FALSE(registry.OpenKey(platform::HKEY_LOCAL_MACHINE, kHelpKey,
                                  platform::RegistryAccess::QueryValue));
}

// A plain TEST without the fixture, so no in-memory registry is installed and the write meets the
// platform's own. It needs its own scripted dialogs to catch the message.
TEST(HTMLHelpRegistry, LinuxRegistryCannotBeWritten) {
    platform::testing::ScopedScriptedDialogs dialogs;
    const auto file = std::filesystem::path(::testing::TempDir()) / "linux-register.chm";
    Touch(file);
    HTMLHelp help;
    help.HHRegister(platform::PathText(file));
    std::filesystem::remove(file);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "HTML Help Class: HHRegister Error");
    EXPECT_FALSE(help.HHInstalled());
}

// Control files registered under the class keys, with the version numbers they carry.
class HTMLHelpVersionTest : public HTMLHelpTest {
protected:
    // Creates the control's file, enters its path as the unnamed value of the key and notes its
    // version under the same path. All three must agree, since the reader finds a version by path.
    void Register(const char* key, const std::string& name, platform::FileVersion version) {
        const auto file = folder / name;
        Touch(file);
        registry.AddValue(0x80000000u, key, "", {platform::REG_SZ, Text(file)});
        // Registering the same name again replaces the version, which lets one test go through
        // several.
        versions[Text(file)] = version;
        platform::SetFileVersionReader(
            [this](const std::filesystem::path& path) -> std::optional<platform::FileVersion> {
                const auto found = versions.find(Text(path));
                if (found == versions.end()) return std::nullopt;
                return found->second;
            });
    }
    void RegisterHelpControl(platform::FileVersion version) {
        Register("CLSID\\{4662DAB0-D393-11D0-9A56-00C04FB68B66}\\InprocServer32", "hhctrl.ocx",
                 version);
    }
    void RegisterBrowserControl(platform::FileVersion version) {
        Register("CLSID\\{0A89A860-D7B1-11CE-8350-444553540000}\\InProcServer32", "shdocvw.dll",
                 version);
    }

    std::map<std::string, platform::FileVersion> versions;
};

TEST_F(HTMLHelpVersionTest, MinimumConfigurationPasses) {
    RegisterHelpControl({4, 74, 8702, 0});
    RegisterBrowserControl({5, 0, 2919, 6307});
    EXPECT_TRUE(help.HHVerifyMinConfig(16, 256));
    // A minor or last number of 0 prints as "00": {4, 74, 8702, 0} gives "4.74.8702.00".
    EXPECT_EQ(help.HHVersion(), "4.74.8702.00");
    EXPECT_EQ(help.IEVersion(), "5.00.2919.6307");
    EXPECT_EQ(help.HHFriendlyName(), "1.3");
    EXPECT_EQ(help.IEFriendlyName(), "5.01");
    // A second pair of codes is met by the same two controls.
    EXPECT_TRUE(help.HHVerifyMinConfig(26, 273));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(HTMLHelpVersionTest, VersionsCompareAsNumbers) {
    // As text "10.00..." would sort before "4.72..."; as numbers it is newer.
    RegisterHelpControl({10, 0, 1, 0});
    RegisterBrowserControl({4, 70, 1158, 0});
    // 10 against 4 decides at the first number. The browser control's 4.70.1158 is enough for code
    // 257.
    EXPECT_TRUE(help.HHVerifyMinConfig(26, 257));
    EXPECT_FALSE(help.HHVerifyMinConfig(26, 258));  // 4.70.1158 is older than 4.70.1215
}

TEST_F(HTMLHelpVersionTest, UnknownCodesFailAndStoreUnknown) {
    RegisterHelpControl({4, 74, 8702, 0});
    RegisterBrowserControl({5, 0, 2919, 6307});
    EXPECT_FALSE(help.HHVerifyMinConfig(15, 256));
    // Must come before HHVersion is called: that call reads the control again and puts "1.3" in
    // the place of "unknown".
    EXPECT_EQ(help.HHFriendlyName(), "unknown");
    EXPECT_EQ(help.HHVersion(), "4.74.8702.00");  // every read reads anew
    EXPECT_EQ(help.HHFriendlyName(), "1.3");
    EXPECT_FALSE(help.HHVerifyMinConfig(16, 300));
    EXPECT_EQ(help.IEFriendlyName(), "unknown");
}

TEST_F(HTMLHelpVersionTest, VersionTextLeavesOutABuildOfZero) {
    RegisterHelpControl({6, 0, 0, 5});
    // With a build of 0 the third part is dropped and the last number is padded to four digits, so
    // 5 becomes "0005". With a build it is padded to two, so 3 becomes "03".
    EXPECT_EQ(help.HHVersion(), "6.00.0005");
    RegisterHelpControl({4, 72, 8164, 3});
    EXPECT_EQ(help.HHVersion(), "4.72.8164.03");
}

TEST_F(HTMLHelpVersionTest, UnregisteredOrMovedControlsShowErrors) {
    // Nothing is registered yet, which gives the first message; the browser control is then
    // registered with a path where no file exists, which gives the second. Both versions read as
    // empty.
    EXPECT_EQ(help.HHVersion(), "");
    registry.AddValue(0x80000000u, "CLSID\\{0A89A860-D7B1-11CE-8350-444553540000}\\InProcServer32",
                      "", {platform::REG_SZ, Text(folder / "GONE~1/shdocvw.dll")});
    EXPECT_EQ(help.IEVersion(), "");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, "Hhctrl.ocx is not registered.  Please install HTML Help.");
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(dialogs.messages[1].text,
              "Internet Explorer is not in its registered location.  "
              "Please reinstall Internet Explorer.");
}

TEST_F(HTMLHelpVersionTest, InstalledWhenTheTypeLibraryOpensWithFullAccess) {
    const std::string typeLibrary =
        "SOFTWARE\\Classes\\TypeLib\\{ADB880A2-D8FF-11CF-9377-00AA003B7A11}";
    EXPECT_FALSE(help.HHInstalled());
    registry.AddKey(platform::HKEY_LOCAL_MACHINE, typeLibrary);
    EXPECT_TRUE(help.HHInstalled());
    // The key still exists but no longer opens for writing, and that alone turns the answer to
    // false.
    registry.MakeReadOnly(platform::HKEY_LOCAL_MACHINE, typeLibrary);
    EXPECT_FALSE(help.HHInstalled());
}

}  // namespace

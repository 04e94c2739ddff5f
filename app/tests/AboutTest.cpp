// The About box and its System Info button.
#include <QLabel>
#include <QPushButton>

#include "app/frmAbout.h"
#include "app/frmSplash.h"
#include "app/tests/MainWindowFixture.h"
#include "platform/Registry.h"
#include "platform/RegistryKeys.h"

namespace {

// The label must exist in the dialog, because the result of findChild is used without a check.
QString Text(QDialog& dialog, const char* label) {
    return dialog.findChild<QLabel*>(QString::fromUtf8(label))->text();
}

// Opens a design window first, so that there is an active window whose save commands the box can
// switch off and get back on closing. The checks on the box run in the handler, which must be
// registered before the click that opens it and must press OK to end it.
TEST_F(MainWindowTest, AboutShowsTheProductAndVersion) {
    click("NewBorehole");
    whenDialogShows([this](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "About Vantry");
        EXPECT_EQ(Text(dialog, "lblTitle"), "Vantry 2009");
        EXPECT_EQ(Text(dialog, "lblTitle2"), "Geothermal Heat Pump Design Software");
        EXPECT_EQ(Text(dialog, "lblVersion"), "2009 Edition - Version 6.5.0");
        EXPECT_EQ(Text(dialog, "lblDeveloper"), "Developed by Korvane Software");
        // No distributor is set up, so the contact lines keep the hidden flag from the control
        // table.
        EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("lblCompany(0)"))->isHidden());
        EXPECT_FALSE(item("mnuFileSave").isEnabled());
        EXPECT_FALSE(item("mnuFileSaveAs").isEnabled());
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    click("mnuAbout");
    EXPECT_TRUE(item("mnuFileSave").isEnabled());  // the design window is active again
    EXPECT_TRUE(main().splash()->subWindow()->isHidden());
}

// Replaces the registry with a map held by the test and works the System Info button through the
// real menu and box.
class SystemInfo : public MainWindowTest {
protected:
    // Takes the test's reader out again, so that its values do not reach later tests.
    void TearDown() override {
        platform::SetRegistryReader({});
        MainWindowTest::TearDown();
    }
    // Keys have the form "key|name". The reader holds its own copy of the map, answers for
    // HKEY_LOCAL_MACHINE alone, and takes the place of a reader set earlier.
    void registryHolds(std::map<std::string, platform::RegistryValue> values) {
        platform::SetRegistryReader(
            [values](uint32_t root, const std::string& key,
                     const std::string& name) -> std::optional<platform::RegistryValue> {
                if (root != platform::HKEY_LOCAL_MACHINE) return std::nullopt;
                const auto found = values.find(key + "|" + name);
                if (found == values.end()) return std::nullopt;
                return found->second;
            });
    }
    // The button leaves the box open, so accept has to close it.
    void pressSystemInfo() {
        whenDialogShows([](QDialog& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
            dialog.accept();
        });
        click("mnuAbout");
    }
};

TEST_F(SystemInfo, WithoutARegisteredProgramItIsUnavailable) {
    pressSystemInfo();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::None);
}

// Only the second registry place is filled, and its folder exists without MSINFO32.EXE, so the
// existence check fails and nothing is started.
TEST_F(SystemInfo, AFolderWithoutTheProgramIsUnavailable) {
    registryHolds({{"SOFTWARE\\Microsoft\\Shared Tools Location|MSINFO",
                    {platform::REG_SZ, folder.path().toStdString() + '\0'}}});
    pressSystemInfo();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(started.size(), 1u);  // only the updater, at start-up
}

// The PATH value is passed to the starter without an existence check, so the file need not exist.
// The starter set here records the request and reports success, which keeps the message away.
TEST_F(SystemInfo, TheRegisteredProgramIsStartedInANormalWindow) {
    registryHolds({{"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO|PATH",
                    {platform::REG_SZ, std::string("/opt/sysinfo") + '\0'}}});
    platform::SetProgramStarter([this](const platform::StartRequest& request) {
        started.push_back(request);
        return true;
    });
    pressSystemInfo();
    EXPECT_TRUE(dialogs.messages.empty());
    // Entry 0 is the updater started by the splash; entry 1 is the request under test.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].program, "/opt/sysinfo");
    EXPECT_EQ(started[1].state, platform::WindowState::Normal);
}

// Calls the static GetKeyValue directly, with no box open.
TEST_F(SystemInfo, RegistryValuesReadByType) {
    struct Case {
        uint32_t type;
        std::string data;
        bool found;
        std::string value;
    };
    const Case cases[] = {
        {platform::REG_SZ, std::string("C:\\Tools") + '\0', true, "C:\\Tools"},
        {platform::REG_DWORD, std::string("\x0A\x01\x00\x00", 4), true, "266"},
        {3, std::string("\x01\x02", 2), true, "before"},        // binary: left as it was
        {platform::REG_SZ, std::string(1025, 'x'), false, ""},  // longer than the buffer
    };
    for (const Case& c : cases) {
        registryHolds({{"Key|Value", {c.type, c.data}}});
        // Set afresh for each case, which tells an untouched result ("before") from a cleared one.
        std::string value = "before";
        EXPECT_EQ(frmAbout::GetKeyValue(platform::HKEY_LOCAL_MACHINE, "Key", "Value", value),
                  c.found);
        EXPECT_EQ(value, c.value);
    }
    std::string value = "before";
    // The reader of the last case is still in place but holds no "Other", so this is the missing
    // value: false, and the old text cleared.
    EXPECT_FALSE(frmAbout::GetKeyValue(platform::HKEY_LOCAL_MACHINE, "Key", "Other", value));
    EXPECT_EQ(value, "");
}

}  // namespace

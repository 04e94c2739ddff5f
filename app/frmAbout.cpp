/*
 * Fills a modal dialog from a fixed table of controls and looks up and starts the system
 * information program. The constructor only sets window properties; Form_Load must run before the
 * box is used, since it creates the controls, writes their texts and pictures and connects the
 * buttons. While the box is shown or activated, event switches off the main window's two save
 * commands through Form_Activate. The System Info button leads to StartSysInfo, which asks
 * GetKeyValue for two registry values in turn and ends in a message if nothing was started.
 */
#include "app/frmAbout.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <filesystem>

#include "shell/BuiltInLogo.h"
#include "app/BuiltInPictures.h"
#include "shell/FormLayout.h"
#include "app/Korvane.h"
#include "shell/modResource.h"
#include "runtime/ProgramVersion.h"
#include "platform/Dialogs.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/RegistryKeys.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"

namespace {

using platform::ControlKind;
using platform::kHidden;

// Shared by the labels to the right of the pictures; the disclaimer and the buttons name no font.
constexpr platform::ControlFont kTahoma9{.family = "Tahoma", .pointSize = 9};

// Places and sizes are in twips, 1,440 to the inch. The names are the keys Form_Load looks
// controls up by, so renaming one here means renaming it there too. Labels have no caption in the
// table because Form_Load writes their text; the buttons bring theirs along.
const std::array<platform::ControlSpec, 18> kControls{{
    {.name = "AboutImage",
     .kind = ControlKind::Picture,
     .left = 600,
     .top = 300,
     .width = 900,
     .height = 600},
    {.name = "Image1",
     .kind = ControlKind::Picture,
     .left = 240,
     .top = 1200,
     .width = 1650,
     .height = 945},
    {.name = "distributorImage",
     .kind = ControlKind::Picture,
     .left = 415,
     .top = 2340,
     .width = 1365,
     .height = 717},
    {.name = "lblTitle",
     .kind = ControlKind::Label,
     .left = 2100,
     .top = 210,
     .width = 4470,
     .height = 240,
     .font = kTahoma9},
    {.name = "lblTitle2",
     .kind = ControlKind::Label,
     .left = 2100,
     .top = 480,
     .width = 4470,
     .height = 240,
     .font = kTahoma9},
    {.name = "lblVersion",
     .kind = ControlKind::Label,
     .left = 2100,
     .top = 720,
     .width = 4470,
     .height = 240,
     .font = kTahoma9},
    {.name = "lblCopyright",
     .kind = ControlKind::Label,
     .left = 2100,
     .top = 1200,
     .width = 4470,
     .height = 240,
     .font = kTahoma9},
    {.name = "lblDeveloper",
     .kind = ControlKind::Label,
     .left = 2100,
     .top = 1560,
     .width = 4470,
     .height = 435,
     .font = kTahoma9},
    // Contact lines of a distributor; without one they stay hidden.
    {.name = "lblCompany(0)",
     .kind = ControlKind::Label,
     .left = 2100,
     .top = 2160,
     .width = 4470,
     .height = 240,
     .font = kTahoma9,
     .flags = kHidden},
    {.name = "lblCompany(1)",
     .kind = ControlKind::Label,
     .left = 2100,
     .top = 2400,
     .width = 4470,
     .height = 240,
     .font = kTahoma9,
     .flags = kHidden},
    {.name = "lblCompany(2)",
     .kind = ControlKind::Label,
     .left = 2100,
     .top = 2640,
     .width = 4470,
     .height = 240,
     .font = kTahoma9,
     .flags = kHidden},
    {.name = "lblCompany(3)",
     .kind = ControlKind::Label,
     .left = 2100,
     .top = 2880,
     .width = 4470,
     .height = 240,
     .font = kTahoma9,
     .flags = kHidden},
    {.name = "lblCompany(4)",
     .kind = ControlKind::Label,
     .left = 2100,
     .top = 3120,
     .width = 4470,
     .height = 240,
     .font = kTahoma9,
     .flags = kHidden},
    // An etched separator: a grey line drawn over a white one twice as wide.
    {.name = "Line1(0)",
     .kind = ControlKind::Line,
     .left = 180,
     .top = 3480,
     .width = 6210,
     .height = 30,
     .foreColor = 0xFFFFFF},
    {.name = "Line1(1)",
     .kind = ControlKind::Line,
     .left = 180,
     .top = 3480,
     .width = 6225,
     .height = 15,
     .foreColor = 0x808080},
    {.name = "lblDisclaimer",
     .kind = ControlKind::Label,
     .left = 180,
     .top = 3660,
     .width = 4830,
     .height = 945},
    {.name = "cmdOK",
     .kind = ControlKind::Command,
     .left = 5160,
     .top = 3660,
     .width = 1260,
     .height = 345,
     .designCaption = "OK"},
    {.name = "cmdSysInfo",
     .kind = ControlKind::Command,
     .left = 5160,
     .top = 4080,
     .width = 1245,
     .height = 345,
     .designCaption = "&System Info..."},
}};

// Largest stored value GetKeyValue accepts, in bytes and counting a string's closing zero: 1,024
// bytes pass, 1,025 do not.
constexpr size_t kRegistryBuffer = 1024;

void setText(QDialog& box, QStringView name, const QString& text) {
    platform::Control<QLabel>(box, name).setText(text);
}

// Stretches the image to the label's current size without keeping its proportions, so the label
// must already have its final size from LayOutForm.
void showPicture(QDialog& box, QStringView name, const QImage& image) {
    auto& picture = platform::Control<QLabel>(box, name);
    picture.setPixmap(QPixmap::fromImage(
        image.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

bool startNormal(const std::filesystem::path& program) {
    return platform::StartProgram({program, {}, platform::WindowState::Normal});
}

}  // namespace

// The main window is both the Qt parent, which deletes the box if it still exists at that time,
// and the target of Form_Activate. CustomizeWindowHint drops the default title bar buttons, so the
// title and the close button have to be asked for by name.
frmAbout::frmAbout(Korvane& main) : QDialog(&main), main_(main) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
}

// LayOutForm comes first because each later lookup by name needs its control, and showPicture also
// needs its size.
void frmAbout::Form_Load() {
    LayOutForm(*this, kControls);
    setFixedSize(platform::TwipsSize(6630, 4770));
    setWindowTitle(modResource::ResourceQText(1401));
    setText(*this, u"lblTitle", modResource::ResourceQText(1001) + QStringLiteral(" 2009"));
    setText(*this, u"lblTitle2", modResource::ResourceQText(1402));
    const runtime::ProgramVersion version = runtime::CurrentProgramVersion();
    // Joins two resource texts and the three version numbers, for example "2009 Edition - Version
    // 6.5.0".
    setText(*this, u"lblVersion",
            modResource::ResourceQText(1350) + QStringLiteral(" - ") +
                modResource::ResourceQText(1302) + QStringLiteral(" ") +
                QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision));
    setText(*this, u"lblCopyright", modResource::ResourceQText(1303));
    setText(*this, u"lblDisclaimer", modResource::ResourceQText(1403));
    setText(*this, u"lblDeveloper", modResource::ResourceQText(1317));

    showPicture(*this, u"AboutImage", ProductPicture(QSize(90, 60)));
    showPicture(*this, u"Image1", ProductPicture(QSize(165, 95)));
    showPicture(*this, u"distributorImage", BuiltInLogo());

    auto& ok = platform::Control<QPushButton>(*this, u"cmdOK");
    // Makes Enter press OK. The System Info button is connected to StartSysInfo alone and so
    // leaves the box open.
    ok.setDefault(true);
    connect(&ok, &QPushButton::clicked, this, &QDialog::accept);
    platform::ConnectTrapped(&platform::Control<QPushButton>(*this, u"cmdSysInfo"),
                             &QPushButton::clicked, this, [this] { StartSysInfo(); });
}

// One opening can bring both events, so Form_Activate may run twice; the second run changes
// nothing, as it only sets two items to disabled. The event still goes on to QDialog.
bool frmAbout::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return QDialog::event(event);
}

// Nothing in this class enables the two items again; that is left to whichever window becomes
// active next.
void frmAbout::Form_Activate() {
    main_.mnuFileSave()->setEnabled(false);
    main_.mnuFileSaveAs()->setEnabled(false);
}

// The first registry value names the program itself, the second only its folder. The second is
// read only if the first cannot be; a program found through the first that fails to start goes
// straight to the message.
void frmAbout::StartSysInfo() {
    std::string path;
    bool started = false;
    if (GetKeyValue(platform::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                    "PATH", path)) {
        started = startNormal(path);
    } else if (GetKeyValue(platform::HKEY_LOCAL_MACHINE,
                           "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", path)) {
        const std::filesystem::path program = std::filesystem::path(path) / "MSINFO32.EXE";
        std::error_code error;
        // With an error code, exists reports a failed check as false instead of throwing, and
        // startNormal is then not called.
        started = std::filesystem::exists(program, error) && startNormal(program);
    }
    if (!started) {
        platform::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"),
                         platform::Buttons::OK, platform::Icon::None, {}, this);
    }
}

// Static and independent of any open box. True means the value was found and fits the limit, not
// that KeyVal was changed.
bool frmAbout::GetKeyValue(uint32_t KeyRoot, const std::string& KeyName,
                           const std::string& SubKeyRef, std::string& KeyVal) {
    const auto value = platform::RegQueryValue(KeyRoot, KeyName, SubKeyRef);
    // Clearing KeyVal keeps a caller from taking text left by an earlier call for a result.
    if (!value || value->data.size() > kRegistryBuffer) {
        KeyVal.clear();
        return false;
    }
    std::string bytes = value->data;
    // Registry strings are usually stored with a closing zero, which must not end up in a path.
    // One is removed at most: the 9 bytes of "C:\Tools" and its zero become 8 characters.
    if (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
    if (value->type == platform::REG_SZ) {
        KeyVal = bytes;
    } else if (value->type == platform::REG_DWORD) {
        // The stored bytes, not the shortened text: a value ending in a zero byte keeps it.
        uint32_t number = 0;
        // Lowest byte first: 0A 01 00 00 gives 10 + 1 * 256 = 266. Bytes missing from a short
        // value count as zero. The cast to uint8_t stops a byte of 0x80 or more from being
        // sign-extended into the higher bits.
        for (size_t i = 0; i < 4 && i < value->data.size(); ++i) {
            number |= static_cast<uint32_t>(static_cast<uint8_t>(value->data[i])) << (8 * i);
        }
        KeyVal = std::to_string(number);
    }
    return true;
}

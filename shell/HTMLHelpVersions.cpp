// The help wrapper's registration, installation and version operations.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "shell/HTMLHelp.h"
#include "shell/HTMLHelpShared.h"
#include "platform/FileVersionInfo.h"
#include "platform/Registry.h"
#include "platform/RegistryKeys.h"

namespace htmlhelp {
namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char above 127 can give.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Maps the short root names to the predefined handles of the Windows registry. The table is in
// lower case, so the input is lowered first: "HKLM" and "hklm" both find their row, and an
// unlisted name gives nothing.
std::optional<uint32_t> GetRootKey(std::string_view abbreviation) {
    static const std::pair<std::string_view, uint32_t> kRoots[] = {
        {"hkcr", 0x80000000u}, {"hkcu", 0x80000001u}, {"hklm", 0x80000002u},
        {"hku", 0x80000003u},  {"hkcc", 0x80000005u}, {"hkdd", 0x80000006u},
    };
    const std::string lower = Lower(std::string(abbreviation));
    for (const auto& [name, root] : kRoots) {
        if (lower == name) return root;
    }
    return std::nullopt;
}

// Registry strings may carry their closing NUL, and bytes after it, in the data. Without a NUL,
// find gives npos and substr returns the whole text.
std::string TrimAtNull(const std::string& text) { return text.substr(0, text.find('\0')); }

// %NAME% takes the environment's value; an unknown name stays as written.
std::string ExpandEnvironmentStrings(const std::string& text) {
    // `pos` marks the end of what has been copied. Each round looks for a pair of percent signs
    // from there, and a lone one ends the loop, so the rest is appended unchanged by the return.
    std::string expanded;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('%', pos);
        const size_t close = open == std::string::npos ? open : text.find('%', open + 1);
        if (close == std::string::npos) break;
        const std::string name = text.substr(open + 1, close - open - 1);
        // An empty name, from "%%", is not looked up; it is handled like an unknown one and both
        // signs stay.
        const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
        expanded += text.substr(pos, open - pos);
        if (value != nullptr) {
            expanded += value;
            pos = close + 1;
        } else {
            expanded += text.substr(open, close - open);
            // Continues at the closing sign, not behind it, because that sign may open the next
            // name. In "5%x%HOME%" with x unknown, "5%x" is copied and "%HOME%" is then found and
            // replaced.
            pos = close;
        }
    }
    return expanded + text.substr(std::min(pos, text.size()));
}

}  // namespace

std::optional<std::string> ReadRegistryValue(std::string_view rootKey, const std::string& keyPath,
                                             const std::string& valueName) {
    const auto root = GetRootKey(rootKey);
    if (!root) return std::nullopt;
    const auto value = platform::RegQueryValue(*root, keyPath, valueName);
    // Numbers and binary data are refused here, so callers can treat a result as text.
    if (!value || (value->type != platform::REG_SZ && value->type != platform::REG_EXPAND_SZ)) {
        return std::nullopt;
    }
    // The cut comes before the expansion, so percent signs behind the NUL are not expanded.
    const std::string text = TrimAtNull(value->data);
    return value->type == platform::REG_EXPAND_SZ ? ExpandEnvironmentStrings(text) : text;
}

}  // namespace htmlhelp

using namespace htmlhelp;

namespace {

// HHInstalled opens this key under the local machine root. The two server keys below are read
// under HKCR instead, so their paths start at CLSID.
constexpr char kHelpControlTypeLibrary[] =
    "SOFTWARE\\Classes\\TypeLib\\{ADB880A2-D8FF-11CF-9377-00AA003B7A11}";
constexpr char kHelpControlServer[] =
    "CLSID\\{4662DAB0-D393-11D0-9A56-00C04FB68B66}\\InprocServer32";
constexpr char kBrowserControlServer[] =
    "CLSID\\{0A89A860-D7B1-11CE-8350-444553540000}\\InProcServer32";

// One row of a minimum version table: the code a caller passes to HHVerifyMinConfig and the lowest
// version that meets it.
struct MinimumVersion {
    int32_t code;
    const char* version;
};

// The versions are compared number by number, so rows may have three or four parts: "4.72.7290"
// and "4.72.7290.0" mean the same minimum.
constexpr MinimumVersion kMinimumHelpVersions[] = {
    {16, "4.72.7290"}, {17, "4.72.7323"}, {18, "4.72.7325"}, {19, "4.72.8164.0"},
    {20, "4.73.8252"}, {21, "4.73.8412"}, {22, "4.73.8474"}, {23, "4.73.8561"},
    {24, "4.74.8566"}, {25, "4.74.8637"}, {26, "4.74.8702"},
};

// Leading zeros have no effect in the comparison: "5.00.0518.5" is read as 5, 0, 518, 5. The codes
// do not overlap those of the help table, and each table is searched only with its own argument.
constexpr MinimumVersion kMinimumBrowserVersions[] = {
    {256, "4.70.1155"},      {257, "4.70.1158"},      {258, "4.70.1215"},
    {259, "4.70.1300"},      {260, "4.71.1008.3"},    {261, "4.71.1712.5"},
    {262, "4.72.2106.7"},    {263, "4.72.3110.03"},   {264, "4.72.3612.1707"},
    {265, "5.00.0518.5"},    {266, "5.00.0910.1308"}, {267, "5.00.2014.213"},
    {268, "5.00.2314.1000"}, {269, "5.00.2614.3500"}, {270, "5.0.2717.2000"},
    {271, "5.00.2721.1400"}, {272, "5.00.2919.800"},  {273, "5.00.2919.3800"},
};

// One row of a display name table. Unlike the minimum versions, the version here is matched as
// text, so one zero more or less makes it a different key.
struct FriendlyName {
    const char* version;
    const char* name;
};

// The keys are spelled the way FileVersionText writes them: the file version 4, 74, 8702, 0
// becomes "4.74.8702.00" and finds "1.3". A new row needs the same padding.
constexpr FriendlyName kHelpFriendlyNames[] = {
    {"4.72.7290.00", "1.0"},
    {"4.72.7323.00", "1.1"},
    {"4.72.7325.00", "1.1a"},
    {"4.72.8164.00", "1.1b"},
    {"4.73.8252.00", "1.2"},
    {"4.73.8412.00", "1.21"},
    {"4.73.8474.00", "1.21a"},
    {"4.73.8561.00", "1.22"},
    {"4.74.8566.00", "1.3 Windows 2000 Beta"},
    {"4.74.8637.00", "1.3 IE 5.5 Platform Preview Beta"},
    {"4.74.8702.00", "1.3"},
};

constexpr FriendlyName kBrowserFriendlyNames[] = {
    {"4.70.1155.0000", "3.0"},
    {"4.70.1158.0000", "3.0 OSR2"},
    {"4.70.1215.0000", "3.02"},
    {"4.70.1300.0000", "3.02"},
    {"4.71.1008.3000", "4.0 PP2"},
    {"4.71.1712.5000", "4.0"},
    {"4.72.2106.7000", "4.01"},
    {"4.72.3110.0300", "4.0 SP1"},
    {"4.72.3612.1707", "4.0 SP2"},
    {"5.00.0518.5000", "5.0 beta 1"},
    {"5.00.0910.1308", "5.0 beta 2"},
    {"5.00.2014.2130", "5.0"},
    {"5.00.2314.1000", "5.0a (Office 2000)"},
    {"5.00.2614.3500", "5.0b (Windows 98 SE)"},
    {"5.00.2717.2000", "5.0c (Icon Security Issue Update)"},
    {"5.00.2721.1400", "5.0d (ImportExport Favorites Issue Update)"},
    {"5.00.2919.800", "5.x (Windows 2000 RC1, build 5.00.2072)"},
    {"5.00.2919.3800", "5.x (Windows 2000 RC2, build 5.00.2128)"},
    {"5.00.2919.6307", "5.01"},
    {"5.50.3825.1300", "5.5 Platform Preview"},
};

// The array size is deduced, so rows can be added without keeping a count. An unknown code gives
// nullptr, which HHVerifyMinConfig treats as not passed.
template <size_t N>
const char* LookUpMinimum(const MinimumVersion (&table)[N], int32_t code) {
    for (const auto& row : table) {
        if (row.code == code) return row.version;
    }
    return nullptr;
}

// Needs an exact match apart from case; there is no nearest version. An empty version, left when
// no version could be read, also ends as "unknown".
template <size_t N>
std::string LookUpFriendlyName(const FriendlyName (&table)[N], const std::string& version) {
    for (const auto& row : table) {
        if (Lower(row.version) == Lower(version)) return row.name;
    }
    return "unknown";
}

// Pads on the left but does not cut: 7 with two digits gives "07", 7290 stays "7290". The size
// test keeps the unsigned subtraction from wrapping round to a huge count.
std::string Padded(unsigned value, size_t digits) {
    std::string text = std::to_string(value);
    return std::string(digits > text.size() ? digits - text.size() : 0, '0') + text;
}

// major.minor(00).build(00).revision(00) when the build, as a signed 16-bit number, is above
// 0; otherwise major.minor(00).revision(0000).
std::string FileVersionText(const platform::FileVersion& version) {
    // The parts 4, 72, 7290, 0 give "4.72.7290.00"; with a build of 0, the parts 5, 0, 0, 7 give
    // "5.00.0007", three parts instead of four.
    const auto [major, minor, build, revision] = version;
    std::string text = std::to_string(major) + "." + Padded(minor, 2) + ".";
    if (static_cast<int16_t>(build) > 0) return text + Padded(build, 2) + "." + Padded(revision, 2);
    return text + Padded(revision, 4);
}

// The text of a file without version information is empty: it matches no known version.
std::string GetFileVersionText(const std::string& path) {
    const auto version = platform::ReadFileVersion(path);
    return version ? FileVersionText(*version) : std::string();
}

// A registered path that holds "~" is rebuilt part by part from the folders found on disk; a
// part that is missing gives "". The last part is taken as it stands.
std::string GetLongPath(std::string path) {
    // A path without "~" is returned untouched, so none of the steps below apply to it.
    if (path.find('~') == std::string::npos) return path;
    if (!path.empty() && path.front() == '"') path.erase(0, 1);
    if (!path.empty() && path.back() == '"') path.pop_back();
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string result;
    std::string rest;
    if (!path.empty() && path.front() == '/') {
        rest = path.substr(1);
    } else {
        // A drive path is split into "C:" and the text behind its separator; a path from the root
        // starts with an empty result instead. Either way the loop can put "/" before each part.
        result = path.substr(0, 2);
        rest = path.size() > 3 ? path.substr(3) : std::string();
    }
    for (size_t separator = rest.find('/'); separator != std::string::npos;
         separator = rest.find('/')) {
        const std::string folder = result + "/" + rest.substr(0, separator);
        std::error_code error;
        // The empty path fails FileOrFolderExists, so ReadControlVersion reports the file as not
        // found.
        if (!std::filesystem::is_directory(std::filesystem::path(folder), error)) return {};
        result = folder;
        rest.erase(0, separator + 1);
    }
    return result + "/" + rest;
}

// Numbers part by part, a missing part counting 0; text that is not a dotted number is not
// comparable and never passes.
std::optional<std::vector<long>> VersionNumbers(const std::string& text) {
    // "4.72.8164.0" gives 4, 72, 8164, 0. Empty text, "unknown" and a trailing dot all give
    // nothing, because each leaves a part that is empty or not made of digits.
    std::vector<long> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        // On the last part `dot` is npos and the count is far too large; substr cuts it to the end
        // of the text.
        const std::string part = text.substr(start, dot - start);
        // Nine digits at most keep std::stol in range even where long has 32 bits.
        if (part.empty() || part.size() > 9 ||
            !std::all_of(part.begin(), part.end(),
                         [](unsigned char c) { return std::isdigit(c); })) {
            return std::nullopt;
        }
        parts.push_back(std::stol(part));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

// Compares as numbers from the left, so a build of 10000 ranks above 9999, which a text comparison
// would reverse.
bool VersionAtLeast(const std::string& version, const std::string& minimum) {
    auto have = VersionNumbers(version);
    auto need = VersionNumbers(minimum);
    if (!have || !need) return false;
    const size_t length = std::max(have->size(), need->size());
    // Both lists get the same length, since a vector that is a prefix of another counts as
    // smaller: 5.0 would otherwise fail a minimum of 5.0.0.
    have->resize(length, 0);
    need->resize(length, 0);
    return *have >= *need;
}

// The registry key that leads to a control file, with the two messages for its failures: no
// registration, or a registration whose file is gone.
struct ControlFile {
    const char* key;
    const char* notRegistered;
    const char* notFound;
};

// Reads the version of a control file registered under `key`; keeps `version` when it cannot.
void ReadControlVersion(const ControlFile& control, std::string& version) {
    // Goes from key to path to file to version and stops with one error box at the first gap. As
    // `version` is written only at the end, a failed read leaves the caller with the last known
    // value.
    const auto path = ReadRegistryValue("HKCR", control.key, "");
    if (!path) {
        ShowError(control.notRegistered);
        return;
    }
    const std::string longPath = GetLongPath(*path);
    if (!FileOrFolderExists(longPath)) {
        ShowError(control.notFound);
        return;
    }
    version = GetFileVersionText(longPath);
}

}  // namespace

void HTMLHelp::HHRegister(const std::string& FileToRegister) {
    if (FileToRegister.empty()) return;
    if (!IsValidHelpFile(FileToRegister)) return;
    HHCheckRegistry(FileToRegister);
    // A registered name counts even when its file is missing from the registered folder:
    // HHCheckRegistry has then warned, and this message follows.
    if (!hhRegFileName_.empty()) {
        ShowInformation("The file " + FileToRegister + " is already registered.  " +
                        "HHRegister will not be run as no action need be taken.");
        return;
    }
    // The check works on a copy, because it may complete a bare name. The original is still needed
    // below to tell whether the caller supplied a path.
    std::string completed = FileToRegister;
    if (!EnsureFileExists(completed)) return;
    // This comes after the existence test, so a bare name found nowhere gets the missing file
    // warning and only one that was found gets this one.
    if (!HasSeparator(FileToRegister)) {
        ShowWarning("Cannot register " + FileToRegister + " without having a supplied path.\"");
        return;
    }
    const size_t separator = LastSeparator(FileToRegister);
    // The folder keeps its trailing separator, on which EnsureFileExists relies: "C:\Docs\zav.chm"
    // is stored as the value "zav.chm" holding "C:\Docs\".
    const std::string folder = FileToRegister.substr(0, separator + 1);
    const std::string bareName = FileToRegister.substr(separator + 1);
    auto& keys = platform::CurrentRegistryKeys();
    if (!keys.CreateKey(platform::HKEY_LOCAL_MACHINE, kHelpRegistrationKey)) {
        ShowWarning("HTML Help Class: HHRegister Error");
        return;
    }
    // A failed write shows nothing: the lookup below shows the state reached.
    keys.SetStringValue(platform::HKEY_LOCAL_MACHINE, kHelpRegistrationKey, bareName, folder);
    // Refreshes the HHReg properties, so the caller can read from them whether the registration
    // took effect.
    HHCheckRegistry(bareName);
}

void HTMLHelp::HHUnRegister(const std::string& FileToUnRegister) {
    if (FileToUnRegister.empty()) return;
    if (!IsValidHelpFile(FileToUnRegister)) return;
    HHCheckRegistry(FileToUnRegister);
    if (hhRegFileName_.empty()) {
        ShowInformation("The file " + FileToUnRegister + " is not registered.  " +
                        "HHUnRegister will not be run as no action need be taken.");
        return;
    }
    // Values are named by bare file name, so a path to a file of the same name in another folder
    // removes the same registration.
    const std::string bareName = BareName(FileToUnRegister);
    auto& keys = platform::CurrentRegistryKeys();
    // Nothing is shown when the key does not open for writing or the delete fails; the lookup that
    // follows then still finds the name.
    if (keys.OpenKey(platform::HKEY_LOCAL_MACHINE, kHelpRegistrationKey,
                     platform::RegistryAccess::SetValue)) {
        keys.DeleteValue(platform::HKEY_LOCAL_MACHINE, kHelpRegistrationKey, bareName);
    }
    HHCheckRegistry(bareName);
}

bool HTMLHelp::HHInstalled() {
    // Tests only that the key opens; the control's file and version are not looked at.
    return platform::CurrentRegistryKeys().OpenKey(
        platform::HKEY_LOCAL_MACHINE, kHelpControlTypeLibrary, platform::RegistryAccess::AllAccess);
}

void HTMLHelp::ReadHHVersion() {
    ReadControlVersion(
        {kHelpControlServer, "Hhctrl.ocx is not registered.  Please install HTML Help.",
         "Hhctrl.ocx is not in its registered location.  "
         "Please reinstall HTML Help."},
        hhVersion_);
}

void HTMLHelp::ReadIEVersion() {
    ReadControlVersion(
        {kBrowserControlServer, "Shdocvw.dll is not registered.  Please install Internet Explorer.",
         "Internet Explorer is not in its registered location.  "
         "Please reinstall Internet Explorer."},
        ieVersion_);
}

// Reads the registry and the file on each call. After a failed read the error has been shown and
// the previous text, empty at first, is returned.
std::string HTMLHelp::HHVersion() {
    ReadHHVersion();
    return hhVersion_;
}

std::string HTMLHelp::IEVersion() {
    ReadIEVersion();
    return ieVersion_;
}

void HTMLHelp::SetHHFriendlyName() {
    // A version already held is reused, so this name follows the last HHVersion or
    // HHVerifyMinConfig call and reads by itself only while the text is empty.
    if (hhVersion_.empty()) ReadHHVersion();
    hhFriendlyName_ = LookUpFriendlyName(kHelpFriendlyNames, hhVersion_);
}

void HTMLHelp::SetIEFriendlyName() {
    if (ieVersion_.empty()) ReadIEVersion();
    ieFriendlyName_ = LookUpFriendlyName(kBrowserFriendlyNames, ieVersion_);
}

std::string HTMLHelp::HHFriendlyName() {
    SetHHFriendlyName();
    return hhFriendlyName_;
}

std::string HTMLHelp::IEFriendlyName() {
    SetIEFriendlyName();
    return ieFriendlyName_;
}

// Both versions are read before either code is looked at, so errors about either control show even
// for unknown codes. The result is true only when both codes are known and both versions reach
// their minimum.
bool HTMLHelp::HHVerifyMinConfig(int32_t MinHHVersion, int32_t MinIEVersion) {
    ReadHHVersion();
    ReadIEVersion();
    bool helpPassed = false;
    if (const char* minimum = LookUpMinimum(kMinimumHelpVersions, MinHHVersion)) {
        helpPassed = VersionAtLeast(hhVersion_, minimum);
    } else {
        // An unknown help code decides the result, as helpPassed stays false, but the browser part
        // still runs so that its properties are set.
        hhVersion_ = "unknown";
    }
    const char* browserMinimum = LookUpMinimum(kMinimumBrowserVersions, MinIEVersion);
    if (browserMinimum == nullptr) {
        // The text is not empty, so SetIEFriendlyName does not read the version again, and it
        // matches no row: the friendly name becomes "unknown" too.
        ieVersion_ = "unknown";
        SetHHFriendlyName();
        SetIEFriendlyName();
        return false;
    }
    const bool browserPassed = VersionAtLeast(ieVersion_, browserMinimum);
    // The names are set last because they are derived from the version texts, which the steps
    // above may have replaced.
    SetHHFriendlyName();
    SetIEFriendlyName();
    return helpPassed && browserPassed;
}

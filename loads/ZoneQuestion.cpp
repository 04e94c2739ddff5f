#include "loads/ZoneQuestion.h"

#include <filesystem>

#include "loads/PanelControls.h"
#include "loads/WorkingZoneFile.h"
#include "loads/ZoneSet.h"
#include "loads/ZonesAsFiled.h"
#include "platform/ProgramFolder.h"
#include "platform/UnchangedFile.h"
#include "runtime/RunTimeError.h"

namespace modLoads {

namespace {

constexpr int kSaveText = 1202;           // "Save"
constexpr int kBeforeClosingText = 1203;  // "before closing?"
constexpr int kSaveDialogText = 1205;     // "Save Dialog"
constexpr int kSaveFirstText = 1206;  // "Would you like to save the modified zone file first?"
// "Another window has saved this zone file since ...", "Another program has changed ...",
// "This zone file is no longer where ...", "A folder or something else that is not a file ..."
constexpr int kSavedSinceText = 11861;
constexpr int kChangedSinceText = 11862;
constexpr int kRemovedSinceText = 11863;
constexpr int kNotAFileSinceText = 11864;

// The set's zone file; none without one, or where its stored name is no plain file name.
std::filesystem::path ZoneFileOf(const ZoneSet& set) {
    const ModLoadsIO::WorkingZoneFile& working = set.zones.workingFile;
    if (!working.workingFileCheck || working.workingZoneFile.empty()) return {};
    try {
        return ModLoadsIO::StoredZoneFilePath(working);
    } catch (const runtime::RunTimeError&) {
        return {};
    }
}

QString Text(int id) { return QString::fromStdString(ResourceText(id)); }

}  // namespace

bool AsksAboutZoneSet(const ZoneSet& set) {
    if (!set.unsaved || set.zones.zoneNumber() == 0 || !HoldsUserChanges(set)) return false;
    return !FileHoldsZoneSet(set);
}

bool FileHoldsZoneSet(const ZoneSet& set) {
    const std::filesystem::path file = ZoneFileOf(set);
    if (file.empty()) return false;
    return platform::FileBytes(file) == ModLoadsIO::ZoneFileText(set.zones.ZoneList,
                                                                   set.conditions);
}

bool FileAsFiled(const ZoneSet& set) {
    const std::filesystem::path file = ZoneFileOf(set);
    return !file.empty() && file == set.zones.asFiled.file &&
           ModLoadsIO::FileStamp(file) == set.zones.asFiled.stamp;
}

bool FiledIn(const ZoneSet& set, const std::filesystem::path& file) {
    const std::filesystem::path own = ZoneFileOf(set);
    return !own.empty() && platform::CanonicalPath(own) == platform::CanonicalPath(file);
}

bool SavedWith(const ZoneSet& other, const ZoneSet& written) {
    const std::filesystem::path file = ZoneFileOf(written);
    if (file.empty()) return false;
    // A copy of the same change never filed anywhere (zones made new and linked to several
    // designs) has no file of its own to be moved from: the file written holds it.
    const bool unfiledTwin = ZoneFileOf(other).empty() && other.edit == written.edit;
    if (!unfiledTwin && !FiledIn(other, file)) return false;
    return ModLoadsIO::ZoneFileText(other.zones.ZoneList, other.conditions) ==
           ModLoadsIO::ZoneFileText(written.zones.ZoneList, written.conditions);
}

std::shared_ptr<ZoneSet> LinkedCopyOfZoneSet(const ZoneSet& shown) {
    std::shared_ptr<ZoneSet> copy = CopyOfZoneSet(shown);
    // Nothing to save without zones, nor saved anywhere without a file.
    if (copy->zones.zoneNumber() == 0 || ZoneFileOf(*copy).empty()) return copy;
    if (FileHoldsZoneSet(*copy) || (!copy->unsaved && FileAsFiled(*copy))) {
        TakeAsRead(*copy);
    } else {
        copy->unsaved = true;
        if (!HoldsUserChanges(*copy)) copy->edit = ModLoadsIO::NextZonesEdit();
    }
    return copy;
}

QString ZoneFileChangedNote(const ZoneSet& set, const std::string& writtenHere) {
    const std::filesystem::path file = ZoneFileOf(set);
    if (file.empty() || file != set.zones.asFiled.file) return {};
    const std::string now = ModLoadsIO::FileStamp(file);
    if (now == set.zones.asFiled.stamp) return {};
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return Text(kRemovedSinceText);
    if (!std::filesystem::is_regular_file(status)) return Text(kNotAFileSinceText);
    return Text(now == writtenHere ? kSavedSinceText : kChangedSinceText);
}

platform::Answer AskAboutZoneSet(const ZoneSet& set, ZoneQuestionText text,
                                 const std::string& projectFileName, const QString& note,
                                 QWidget* parent) {
    QString question;
    QString title;
    platform::Icon icon = platform::Icon::None;
    if (text == ZoneQuestionText::BeforeClosing) {
        const std::string name = ModLoadsIO::PromptZoneFileName(
            set.zones.workingFile, projectFileName, ResourceText(ModLoadsIO::kUntitledText));
        question = Text(kSaveText) + QLatin1Char(' ') + QString::fromStdString(name) +
                   QLatin1Char(' ') + Text(kBeforeClosingText);
        title = Text(kSaveDialogText);
        icon = platform::Icon::Question;
    } else {
        question = Text(kSaveFirstText);
    }
    if (!note.isEmpty()) question += QStringLiteral("\n\n") + note;
    return platform::MsgBox(question, platform::Buttons::YesNoCancel, icon, title, parent);
}

}  // namespace modLoads

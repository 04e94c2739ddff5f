// The zone question: whether to save a zone set the user changed before it is closed, replaced
// or given up. One rule and one question serve every window that asks it.
#pragma once

#include <QString>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Dialogs.h"

class QWidget;

namespace modLoads {

struct ZoneSet;

// Asked where the set is unsaved, holds changes of the user's and what it would write differs
// from what its file holds now (a set without a file holds nothing there yet); never for a
// set without zones. A set whose file another window wrote over holds nothing of the user's
// to lose where the user changed nothing in it.
bool AsksAboutZoneSet(const ZoneSet& set);

// Whether the set's file holds what the set would write; never for a set without a file.
bool FileHoldsZoneSet(const ZoneSet& set);

// Whether the set's file is as the set last read or wrote it (a window that keeps fewer zones
// than its file holds reads it so).
bool FileAsFiled(const ZoneSet& set);

// Whether `file` is the set's zone file.
bool FiledIn(const ZoneSet& set, const std::filesystem::path& file);

// The copy of `shown` a design takes at a link: saved, as read, where its file holds it (what
// it would write, or, saved, the file as it last read or wrote it); otherwise unsaved, and a
// change of the user's to the design's set where the set shown holds none (the link put in
// its place zones no file holds). A set of no file is copied as it stands.
std::shared_ptr<ZoneSet> LinkedCopyOfZoneSet(const ZoneSet& shown);

// Whether a save of `written` saves `other` too: `other` names the file `written` was written
// to (or, never filed, holds a copy of the same change) and would write the very bytes written
// there.
bool SavedWith(const ZoneSet& other, const ZoneSet& written);

// Said with the question where the set's file is not as the set last read or wrote it: saved
// since by this program (`writtenHere`, the stamp of the program's last write of that file),
// changed by another program, gone, or no plain file any more; empty otherwise.
QString ZoneFileChangedNote(const ZoneSet& set, const std::string& writtenHere);

// How the question is put: as a window closes ("Save <file> before closing?") or before a
// design is saved ("Would you like to save the modified zone file first?").
enum class ZoneQuestionText { BeforeClosing, BeforeSaving };

// Puts the question about `set`, with `note` after it; `projectFileName` names a set without
// a zone file of its own.
platform::Answer AskAboutZoneSet(const ZoneSet& set, ZoneQuestionText text,
                                 const std::string& projectFileName, const QString& note,
                                 QWidget* parent);

}  // namespace modLoads

// The zone question: whether to save a zone set the user changed before it is closed, replaced
// or given up. One rule and one question serve every window that asks it.
#pragma once

#include <QString>
#include <string>

#include "platform/Dialogs.h"

class QWidget;

namespace modLoads {

struct ZoneSet;

// Asked where the user changed the set since it was filed and what it would write differs
// from what its file holds now (a set without a file holds nothing there yet); never for a
// set without zones.
bool AsksAboutZoneSet(const ZoneSet& set);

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

// The reader and writer of the finance defaults file ("\vtyfi.ini" in the program folder): the
// inputs that carry over from the project saved last, laid over the built-in values of a new model.
//
// One value per line in a fixed order, numbers read leniently (their leading number, else 0)
// and each with the rule of the box that shows it (FinanceFieldRules.h): a value the box would
// refuse is replaced as the box replaces it. A file that ends early keeps the values read
// before the end; a file that cannot be what its counts say (FinanceFileLines.h) is refused
// whole; any other failure keeps the values read before it. Each of the three asks for a
// warning.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/TextFile.h"

namespace finance {

class FinanceModel;

struct DefaultsReadStatus {
    enum class Outcome {
        kNotRead,     // no defaults file: the built-in values stand
        kRead,        // the whole file was taken
        kEndedEarly,  // input past end of file (62): the values before the end were taken
        kRefused,     // not what its counts say (380): nothing was taken
        kStopped,     // another run-time error: the values before it were taken
    };
    Outcome outcome = Outcome::kNotRead;
    int32_t errorNumber = 0;
    std::string description;  // the run-time error's description; a refusal names the line

    // A warning box is due for every file that was not read whole.
    bool ShowsWarning() const { return outcome != Outcome::kNotRead && outcome != Outcome::kRead; }
    // The warning's text: the error's description, " - " and its number.
    std::string Message() const;
};

// True when the file can be opened for reading; every failure gives false.
bool FinanceFileExists(const std::filesystem::path& path);

DefaultsReadStatus ReadFinanceDefaults(FinanceModel& model, const std::filesystem::path& path);
// The same from lines already read; `fileName` names the file in a message.
DefaultsReadStatus ReadFinanceDefaults(FinanceModel& model, runtime::TextFileReader& file,
                                       const std::string& fileName);

// The lines the file holds for the model, in the reader's order.
std::vector<std::string> FinanceDefaultsLines(const FinanceModel& model);
// Writes them through a temporary file that replaces the old one only when complete; a
// failure raises the run-time error.
void WriteFinanceDefaults(const FinanceModel& model, const std::filesystem::path& path);

}  // namespace finance

// The reader and writer of the finance defaults file ("\vtyfi.ini" in the program folder): the
// inputs that carry over from the project saved last, laid over the built-in values of a new model.
//
// One value per line in a fixed order, numbers read leniently (their leading number, else 0).
// A file that ends early keeps the values read before the end; a count or an index beyond the
// model's tables refuses the whole file; any other failure keeps the values read before it.
// Each of the three asks for a warning.
// Values the cost engine cannot work with are clamped: a negative discount rate or CO2 delay
// becomes 0, an analysis period is kept within 1 to 999 years.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace finance {

class FinanceModel;

struct DefaultsReadStatus {
    enum class Outcome {
        kNotRead,     // no defaults file: the built-in values stand
        kRead,        // the whole file was taken
        kEndedEarly,  // input past end of file (62): the values before the end were taken
        kRefused,     // a count or index out of range (9): nothing was taken
        kStopped,     // another run-time error: the values before it were taken
    };
    Outcome outcome = Outcome::kNotRead;
    int32_t errorNumber = 0;
    std::string description;  // the run-time error's description
    std::string detail;       // for a refused file: the value, its line and its limit

    // A warning box is due for every file that was not read whole.
    bool ShowsWarning() const { return outcome != Outcome::kNotRead && outcome != Outcome::kRead; }
    // The warning's text: the error's description, " - " and its number.
    std::string Message() const;
};

// True when the file can be opened for reading; every failure gives false.
bool FinanceFileExists(const std::filesystem::path& path);

DefaultsReadStatus ReadFinanceDefaults(FinanceModel& model, const std::filesystem::path& path);

// Writes the values the file holds from the model, in the reader's order, through a temporary
// file that replaces the old one only when complete; a failure raises the run-time error.
void WriteFinanceDefaults(const FinanceModel& model, const std::filesystem::path& path);

}  // namespace finance

// Puts the C library's numbers under a locale that writes "," for the decimal point
// (de_DE.UTF-8), as a German user's LC_NUMERIC does once Qt has started, and restores the old
// setting at the end of the scope. tools/install-deps generates the locale; where it is
// missing, the test fails and says so rather than pass without having tried.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace runtime::tests {

class CommaDecimalLocale {
public:
    static constexpr const char* kName = "de_DE.UTF-8";

    CommaDecimalLocale() : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
        active_ = std::setlocale(LC_NUMERIC, kName) != nullptr;
        if (!active_) {
            ADD_FAILURE() << "The locale " << kName
                          << " is missing: tools/install-deps generates it.";
        }
    }
    ~CommaDecimalLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    // The locale is in force (the C library writes 0.5 as "0,5").
    bool active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

}  // namespace runtime::tests

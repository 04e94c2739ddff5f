// A window for the report fills: each control reads as its own name ("lblFuel(2)") unless a
// test gives it a text; pictures and visibility likewise by name, and named controls can be
// made missing.
#pragma once

#include <map>
#include <set>
#include <string>

#include "reports/ReportSourceWindow.h"
#include "runtime/RunTimeError.h"

namespace reports::testing {

class FakeSourceWindow : public ReportSourceWindow {
public:
    static std::string Key(std::string_view name, int index) {
        return std::string(name) + (index >= 0 ? "(" + std::to_string(index) + ")" : "");
    }

    std::string Text(std::string_view name, int index = -1) const override {
        const std::string key = Check(name, index);
        const auto found = texts.find(key);
        return found != texts.end() ? found->second : key;
    }
    bool Visible(std::string_view name, int index = -1) const override {
        return !hidden.contains(Check(name, index));
    }
    QImage Picture(std::string_view name, int index = -1) const override {
        const auto found = pictures.find(Check(name, index));
        return found != pictures.end() ? found->second : QImage();
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, QImage> pictures;
    std::set<std::string> hidden;
    std::set<std::string> missing;

private:
    std::string Check(std::string_view name, int index) const {
        std::string key = Key(name, index);
        if (missing.contains(key)) runtime::Raise(runtime::kMemberNotFound);
        return key;
    }
};

}  // namespace reports::testing

// Marks the program makes of its own accord (an opened design's pages filled and its results
// checked, a unit switch's redraw) are no change to the design: the results shown as an opened
// design saved them stay as current as they were saved, so that the design closed at once
// writes its file as it read it.
#pragma once

#include <optional>

#include "design/SavedResults.h"

class SavedCurrencyKept {
public:
    explicit SavedCurrencyKept(std::optional<ResultsFoundWith>& asSaved)
        : asSaved_(asSaved), current_(asSaved && asSaved->current) {}
    ~SavedCurrencyKept() {
        if (asSaved_) asSaved_->current = current_;
    }
    SavedCurrencyKept(const SavedCurrencyKept&) = delete;
    SavedCurrencyKept& operator=(const SavedCurrencyKept&) = delete;

private:
    std::optional<ResultsFoundWith>& asSaved_;
    bool current_;
};

// The frame the three calculator windows share: a fixed size and a place near the right edge
// of the main window's client area, the caption, the activation step that hands the unit check
// marks to the calculator's unit box, and the close step that uncounts the window.
#pragma once

#include <cstdint>

#include "app/ChildWindow.h"
#include "app/WindowRegistry.h"

class CalculatorWindow : public ChildWindow {
    Q_OBJECT

public:
    struct Frame {
        const char* formName;
        int32_t captionId;
        double width;        // twips
        double height;       // twips
        double rightMargin;  // share of the client width left free right of the window
        double lift;         // share of the client height the window sits above the middle
        void (WindowRegistry::*setOpen)(bool);
    };

    CalculatorWindow(Korvane& main, const Frame& frame);

    void Form_Load() override;
    void Form_Activate() override;

protected:
    void Form_Unload(bool& cancel) override;
    Qt::WindowFlags subWindowFlags() const override;

private:
    const Frame& frame_;
};

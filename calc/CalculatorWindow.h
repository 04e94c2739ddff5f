// The frame the three calculator windows share: a fixed size and a place near the right edge
// of the main window's client area, the caption, the activation step that hands the unit check
// marks to the calculator's unit box, and the close step that uncounts the window.
#pragma once

#include <QString>
#include <cstdint>

#include "shell/ChildWindow.h"
#include "shell/WindowRegistry.h"
#include "platform/FormBuilder.h"

class QLineEdit;

// A row of a calculator's control table: a control inside the calculator's frame.
constexpr platform::ControlSpec CalculatorControl(const char* frame, const char* name,
                                                  platform::ControlKind kind, double left,
                                                  double top, double width, double height,
                                                  platform::ControlFont font = {},
                                                  unsigned flags = 0,
                                                  const char* designCaption = nullptr) {
    return platform::ControlRow(name, kind, left, top, width, height, frame, flags, designCaption,
                                font);
}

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

    CalculatorWindow(MainWindow& main, const Frame& frame);

    void Form_Load() override;
    void Form_Activate() override;

protected:
    void Form_Unload(bool& cancel) override;
    Qt::WindowFlags subWindowFlags() const override;

    // The control of that name; run-time error 438 when there is none.
    template <typename T>
    T& Control(const QString& name) const {
        return platform::Control<T>(*this, name);
    }
    // The name of an indexed control: "txtDiffCalc" and 2 give "txtDiffCalc(2)".
    static QString IndexedName(const char* name, int index);
    // A result box: bold on a grey background, and read-only: it shows the result and takes
    // no keys.
    static void ShowAsResult(QLineEdit& box);

private:
    const Frame& frame_;
};

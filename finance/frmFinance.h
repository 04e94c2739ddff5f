// The finance window: a single-instance child window of the main window that compares the
// life-cycle cost of the geothermal system with conventional ones.
#pragma once

#include <filesystem>

#include "app/ChildWindow.h"

class frmFinance : public ChildWindow {
    Q_OBJECT

public:
    explicit frmFinance(Korvane& main);

    void Form_Load() override;
    void Form_Activate() override;

    // The folder its project dialogs start in.
    const std::filesystem::path& projectDirectory() const { return projectDirectory_; }

protected:
    void Form_Unload(bool& cancel) override;

private:
    std::filesystem::path projectDirectory_;
};

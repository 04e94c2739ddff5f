// A window's widgets as a report fill reads them: controls found by objectName
// ("lblFuel(2)" for an indexed control).
#pragma once

#include "reports/ReportSourceWindow.h"

class QWidget;

namespace reports {

class WidgetSourceWindow : public ReportSourceWindow {
public:
    explicit WidgetSourceWindow(const QWidget& window) : window_(window) {}

    std::string Text(std::string_view name, int index = -1) const override;
    bool Visible(std::string_view name, int index = -1) const override;
    QImage Picture(std::string_view name, int index = -1) const override;

private:
    QWidget& Control(std::string_view name, int index) const;

    const QWidget& window_;
};

}  // namespace reports

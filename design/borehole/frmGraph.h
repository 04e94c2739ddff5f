// The graph window: a view of one simulation's month-by-month results as a line chart, eight
// series switched by check boxes, with legend and title buttons, print and Save as Bitmap. It
// copies its data when it opens and keeps no link to the window that opened it; every opening
// makes a new one. It is not entered in the window registry.
#pragma once

#include <QPixmap>
#include <array>
#include <memory>

#include "shell/ChildWindow.h"
#include "design/borehole/modGraph.h"

class QCheckBox;

class frmGraph : public ChildWindow {
    Q_OBJECT

public:
    explicit frmGraph(MainWindow& main);
    ~frmGraph() override;

    modGraph::GraphChart& MSChart1() const { return *chart_; }
    // The picture Save as Bitmap captured last; null before the first.
    QPixmap Picture1() const;

    void Form_Load() override {}
    void Form_Activate() override {}

    // Every control but the chart is shown or hidden, as for printing.
    void SetNonPrintControlsVisible(bool visible);

protected:
    void Form_Unload(bool& /*cancel*/) override {}
    Qt::WindowFlags subWindowFlags() const override;

private:
    QCheckBox& GRGraphCheck(int index) const;
    void GRGraphCheck_Click(int index);
    void cmdAddLegend_Click();
    void cmdAddTitle_Click();
    void cmdPrintGraph_Click();
    void Command1_Click();

    std::unique_ptr<modGraph::GraphChart> chart_;
    bool legendOn_ = false;
    bool titleOn_ = false;
};

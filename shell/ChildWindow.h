// Base of the child windows shown in the main window's MDI area.
//
// A child is known by its form name (its objectName, "frmBHDesign"), runs its load step when
// the opening command calls Form_Load, its activation step whenever it becomes the active child
// (the main window calls Form_Activate), and its close step whenever it is asked to close: a
// close step that sets `cancel` keeps the window open, and the main window's shut-down stops
// there. A closed window is deleted; keep references to it in a QPointer.
#pragma once

#include <QMdiSubWindow>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <optional>

class MainWindow;
class QCheckBox;

class ChildWindow : public QWidget {
    Q_OBJECT

public:
    ChildWindow(MainWindow& main, const QString& formName);

    // The form name the main window recognises the window by.
    QString Name() const { return objectName(); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    virtual void Form_Load() = 0;
    virtual void Form_Activate() = 0;

    // Shows the window as a modeless child of the main window, at the place and size its load
    // step chose, and makes it the active child.
    void Show();
    // Hides the window; it stays loaded.
    void Hide();
    // Asks the window to close through its close step; false when the step kept it open.
    bool Unload();

    QMdiSubWindow* subWindow() const { return subWindow_; }
    // True once the close step has let the window go; it is deleted soon after.
    bool Unloaded() const { return unloaded_; }

    // The hidden unit switch of a units-aware window (checked = metric); nullptr elsewhere.
    QCheckBox* MetricCheck() const { return metricCheck_; }

protected:
    MainWindow& korvane() const { return main_; }

    virtual void Form_Unload(bool& cancel) = 0;
    // The unit switch that a change of MetricCheck runs.
    virtual void MetricCheck_Click() {}
    // The frame of the window's MDI sub-window.
    virtual Qt::WindowFlags subWindowFlags() const { return Qt::SubWindow; }

    // Units-aware windows call this once, in their constructor.
    void createMetricCheck();

    void setFormSize(double widthTwips, double heightTwips);
    void setFormPosition(double leftTwips, double topTwips);
    // Only the left edge; the MDI area chooses the top.
    void setFormLeft(double leftTwips);

    // The cascaded start position of the windows that take one from windowCounter:
    // k = n - 4 x (n / 4 rounded half to even), in twips from the given origin, 300 per step.
    static double CascadeOffset(int n);

    void closeEvent(QCloseEvent* event) override;

private:
    // Moves the sub-window to `position`, kept in the area, and gives it `size`, where given; a
    // maximized or minimized window keeps them for its restore.
    void placeOrKeepForRestore(const std::optional<QPoint>& position,
                               const std::optional<QSize>& size);
    // After a change of the sub-window's state to `state`: a restored window takes the frame
    // kept for it.
    void takeKeptPlace(Qt::WindowStates state);

    MainWindow& main_;
    QPointer<QMdiSubWindow> subWindow_;
    QCheckBox* metricCheck_ = nullptr;
    bool unloaded_ = false;
    std::optional<QPoint> startPosition_;
    std::optional<int> startLeft_;
    std::optional<QSize> formSize_;
    // The place and size a maximized or minimized window takes on restore.
    std::optional<QPoint> keptPosition_;
    std::optional<QSize> keptSize_;
};

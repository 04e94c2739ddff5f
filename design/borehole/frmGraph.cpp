/*
 * Builds the graph window from a table of control specifications, places the chart over the left
 * part and wires each check box and button to its handler. A check box click shows or hides one
 * series and then works out again which value axes are needed. Printing and saving both start from
 * a capture of the form: printing hides the controls around the chart first, saving cuts them off
 * the picture afterwards. The legend and title buttons flip a flag kept in the window and pass it
 * on to modGraph.
 */
#include "design/borehole/frmGraph.h"

#include <QCheckBox>
#include <QChartView>
#include <QDateTime>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QValueAxis>
#include <filesystem>

#include "shell/FormLayout.h"
#include "shell/modResource.h"
#include "conductivity/modConductivityCharts.h"
#include "design/borehole/modScreenCapture.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"
#include "platform/VbColor.h"

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr platform::ControlFont kTahoma9{"Tahoma", 9};
constexpr platform::ControlFont kArial9{"Arial", 9};

// The check boxes switch series k + 1; the two energy boxes stand above a line.
constexpr std::array<const char*, modGraph::kSeriesCount> kCheckCaptions = {
    "Q",       "Power",       "Borewall Temperature", "Fluid Temperature, Tf",
    "Exit WT", "EWT",         "Minimum EWT",          "Maximum EWT"};
// Parallel to kCheckCaptions, one top per box. The second box ends at 960 + 315 = 1275 and the
// third starts at 1440, which leaves room for Line1 at 1320.
constexpr std::array<double, modGraph::kSeriesCount> kCheckTops = {600,  960,  1440, 1800,
                                                                   2160, 2520, 2880, 3240};

platform::ControlSpec CheckRow(int index) {
    // Static, because the row is built from a c_str() pointer: the text has to outlive this call
    // for as long as a row may refer to it.
    static const std::array<std::string, modGraph::kSeriesCount> names = [] {
        std::array<std::string, modGraph::kSeriesCount> indexed;
        for (int k = 0; k < modGraph::kSeriesCount; ++k) {
            indexed[k] = "GRGraphCheck(" + std::to_string(k) + ")";
        }
        return indexed;
    }();
    return ControlRow(names[index].c_str(), ControlKind::Check, 120, kCheckTops[index], 2295, 315,
                      "Frame1", 0, kCheckCaptions[index], kArial9);
}

std::vector<platform::ControlSpec> Controls() {
    std::vector<platform::ControlSpec> rows = {
        ControlRow("Picture1", ControlKind::Picture, 0, 0, 8655, 6255),
        ControlRow("Frame2", ControlKind::Frame, 8640, 0, 2895, 6255),
        ControlRow("Frame2Line", ControlKind::Line, 0, 0, 15, 6255, "Frame2"),
        ControlRow("Frame1", ControlKind::Frame, 120, 120, 2535, 3735, "Frame2"),
        ControlRow("GRPlotOptionsLabel", ControlKind::Label, 120, 240, 2295, 255, "Frame1",
                   platform::kCentred, "Graph Data", {"Tahoma", 9.75, true}),
        ControlRow("Line1", ControlKind::Line, 360, 1320, 1920, 15, "Frame1"),
        ControlRow("Command1", ControlKind::Command, 480, 4920, 1815, 375, "Frame2", 0,
                   "Save as Bitmap", kTahoma9),
        ControlRow("cmdAddTitle", ControlKind::Command, 9120, 3960, 1815, 375, nullptr, 0,
                   "Add Title", kTahoma9),
        ControlRow("cmdAddLegend", ControlKind::Command, 9120, 4440, 1815, 375, nullptr, 0,
                   "Add Legend", kTahoma9),
        ControlRow("cmdPrintGraph", ControlKind::Command, 9120, 5400, 1815, 615, nullptr, 0,
                   "Print", kTahoma9),
    };
    // Box k is named GRGraphCheck(k); the member GRGraphCheck builds the same name to find it, so
    // the two spellings must change together.
    for (int k = 0; k < modGraph::kSeriesCount; ++k) rows.push_back(CheckRow(k));
    for (auto& row : rows) {
        if (std::string_view(row.name) == "Frame2Line" || std::string_view(row.name) == "Line1") {
            row.foreColor = platform::RGB(128, 128, 128);
        }
    }
    return rows;
}

// Prints `picture` on one page, as large as the page's printable area allows in its own
// proportions; false when the printer cannot start or finish.
bool PrintPicture(QPrinter& printer, const QPixmap& picture) {
    // Checked before the painter starts, so an empty capture begins no print job.
    if (picture.isNull()) return false;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect area = painter.viewport();
    // The tighter side decides: a picture of 800 by 400 on an area of 4000 by 6000 becomes 4000 by
    // 2000.
    const QSize size = picture.size().scaled(area.size(), Qt::KeepAspectRatio);
    // Window and viewport together do the scaling: drawing stays in picture coordinates, and in
    // that example each unit covers 5 printer pixels. The picture sits at the top left of the
    // area, not centred.
    painter.setViewport(area.x(), area.y(), size.width(), size.height());
    painter.setWindow(picture.rect());
    painter.drawPixmap(0, 0, picture);
    // Ending the painter finishes the job, so a failure that shows up only here still reaches the
    // caller.
    return painter.end();
}

}  // namespace

frmGraph::frmGraph(MainWindow& main) : ChildWindow(main, QStringLiteral("frmGraph")) {
    setCaption(QStringLiteral("Graph of Results"));
    setFormSize(11505, 6690);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    setFont(font);
    // Has the form paint its own background, in the Window colour that is set to white below.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    const std::vector<platform::ControlSpec> controls = Controls();
    LayOutForm(*this, controls);
    // The panel at the right has no border of its own.
    platform::Control<QGroupBox>(*this, u"Frame2").setFlat(true);
    platform::Control<QGroupBox>(*this, u"Frame2").setStyleSheet(
        QStringLiteral("QGroupBox#Frame2 { border: none; }"));
    // Made after the layout, so the chart view stacks above the controls laid out before it.
    chart_ = std::make_unique<modGraph::GraphChart>(*this);
    chart_->view().setGeometry(platform::TwipsRect(0, 0, 8500, 6375));
    // SetNonPrintControlsVisible looks for this mark; without it the chart would vanish from the
    // printed page too.
    chart_->view().setProperty("Tag", QStringLiteral("Print"));
    // The buttons stand in front of the panel.
    for (const char* name : {"cmdAddTitle", "cmdAddLegend", "cmdPrintGraph"}) {
        // These buttons are children of the form, not of Frame2, yet at 9120 they lie within its
        // span of 8640 to 11535 and have to be raised to stay in reach.
        platform::Control<QPushButton>(*this, QString::fromLatin1(name)).raise();
    }
    // Box 5 switches series 6, the one FormatChartSeries leaves visible. setChecked does not emit
    // clicked, so no handler runs here.
    GRGraphCheck(5).setChecked(true);

    for (int k = 0; k < modGraph::kSeriesCount; ++k) {
        platform::ConnectTrapped(&GRGraphCheck(k), &QCheckBox::clicked, this,
                                 [this, k] { GRGraphCheck_Click(k); });
    }
    const auto button = [this](const char* name) {
        return &platform::Control<QPushButton>(*this, QString::fromLatin1(name));
    };
    platform::ConnectTrapped(button("cmdAddLegend"), &QPushButton::clicked, this,
                             [this] { cmdAddLegend_Click(); });
    platform::ConnectTrapped(button("cmdAddTitle"), &QPushButton::clicked, this,
                             [this] { cmdAddTitle_Click(); });
    platform::ConnectTrapped(button("cmdPrintGraph"), &QPushButton::clicked, this,
                             [this] { cmdPrintGraph_Click(); });
    platform::ConnectTrapped(button("Command1"), &QPushButton::clicked, this,
                             [this] { Command1_Click(); });
}

// Frees only the GraphChart wrapper, which holds plain pointers; the chart view is a child widget
// and goes with the form.
frmGraph::~frmGraph() = default;

Qt::WindowFlags frmGraph::subWindowFlags() const {
    // A fixed border without a maximise box.
    return Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

QPixmap frmGraph::Picture1() const {
    return platform::Control<QLabel>(*this, u"Picture1").pixmap();
}

QCheckBox& frmGraph::GRGraphCheck(int index) const {
    return platform::Control<QCheckBox>(*this, QStringLiteral("GRGraphCheck(%1)").arg(index));
}

void frmGraph::GRGraphCheck_Click(int index) {
    const int number = index + 1;
    const bool checked = GRGraphCheck(index).isChecked();
    chart_->series(number).setVisible(checked);
    if (checked) modGraph::SetFixedSeriesColour(*chart_, number);
    // Both axes are derived from the state of all boxes, not just the clicked one. With only box 0
    // checked, the left axis goes and the right one shows with a dashed grid; adding box 5 brings
    // back the left axis with its solid grid.
    bool temperatures = false;
    for (int k = 2; k < modGraph::kSeriesCount; ++k) {
        temperatures = temperatures || GRGraphCheck(k).isChecked();
    }
    const bool energy = GRGraphCheck(0).isChecked() || GRGraphCheck(1).isChecked();
    using Grid = TCChart::Grid;
    TCChart::ShowAxis(chart_->axisY(), temperatures, temperatures ? Grid::Solid : Grid::None);
    TCChart::ShowAxis(chart_->axisY2(), energy, energy ? Grid::Dashed : Grid::None);
}

void frmGraph::cmdAddLegend_Click() {
    // Starts false, matching the legend that the GraphChart constructor hides, so the first click
    // shows it.
    legendOn_ = !legendOn_;
    modGraph::ShowChartLegend(*chart_, legendOn_);
}

void frmGraph::cmdAddTitle_Click() {
    titleOn_ = !titleOn_;
    modGraph::ShowChartTitle(*chart_, QStringLiteral("Monthly Results"), titleOn_);
}

void frmGraph::SetNonPrintControlsVisible(bool visible) {
    // Direct children are enough: what lies inside Frame2 disappears and returns with it. Showing
    // applies to every untagged direct child, whatever its state was before.
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control->property("Tag").toString() == QLatin1String("Print")) continue;
        control->setVisible(visible);
    }
}

void frmGraph::cmdPrintGraph_Click() {
    // The reports' print dialog, starting from the printer that Print Setup chose.
    QPrinter printer(QPrinter::HighResolution);
    platform::CopyPrinterSetup(platform::ProgramPrinter(), printer);
    printer.setDocName(Caption());
    if (!platform::ShowPrintDialog(printer, 1, this)) return;
    // Hidden only after the dialog is accepted, so cancelling changes nothing, and shown again
    // before printing starts, so the controls are back even when the printer fails.
    SetNonPrintControlsVisible(false);
    const QPixmap page = modScreenCapture::CaptureFormClient(*this);
    SetNonPrintControlsVisible(true);
    if (!PrintPicture(printer, page)) {
        platform::MsgBox(QStringLiteral("The form can't be printed."));
    }
}

void frmGraph::Command1_Click() {
    // The picture holds the client area as narrow as the chart.
    const QPixmap whole = modScreenCapture::CaptureFormClient(*this);
    // The panel starts at 8640 twips, beyond the chart's width of 8500, so this cut drops the
    // buttons without hiding them.
    const QPixmap picture = whole.copy(0, 0, chart_->view().width(), whole.height());
    // Stored before the file dialog opens, so Picture1() returns this capture even when the save
    // is cancelled or fails.
    platform::Control<QLabel>(*this, u"Picture1").setPixmap(picture);

    const auto folder = platform::ProgramFolder() / "Graph Images";
    std::error_code ignored;  // a folder that cannot be made fails at the write, with a message
    std::filesystem::create_directories(folder, ignored);
    platform::FileDialogRequest request;
    request.initialDirectory = QString::fromStdString(folder.string());
    // The time runs down to the second, so saves a few moments apart are offered different names;
    // half past two in the afternoon ends in _143000.
    request.fileName = QStringLiteral("ZAVImage_") +
                       QDateTime::currentDateTime().toString(QStringLiteral("ddMMyy_HHmmss"));
    request.filter = QStringLiteral("All Files (*.*)|*.*|Bitmap Files(*.bmp)|*.bmp");
    request.filterIndex = 2;
    const platform::FileDialogResult chosen = platform::GetSaveFileName(request, this);
    if (!chosen) return;  // Cancel writes nothing and says nothing
    // Written whole or not at all; the name is taken as the dialog gives it.
    QSaveFile file(*chosen);
    // Each step runs only if the one before succeeded. Without commit() QSaveFile drops what was
    // written and leaves an existing file of that name as it was. The format is named because the
    // data goes to a device, so a name without .bmp still gets bitmap data.
    const bool saved =
        file.open(QIODevice::WriteOnly) && picture.save(&file, "BMP") && file.commit();
    if (!saved) platform::MsgBox(QStringLiteral("The bitmap could not be saved."));
}

// The editor's controls, laid out in twips from tables: the strip with the two top lists, the
// three panels that take turns below it, and the six pages of the pump tab control.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <deque>
#include <string>
#include <vector>

#include "shell/modResource.h"
#include "heatpumps/editor/frmHPEdit.h"
#include "platform/Twips.h"

namespace {

using platform::ControlKind;

// The widths and heights below nest: the tab control starts 1740 from the left of its panel, so
// 1740 + 5700 = 7440 stays inside the 7500 of the form, and 540 + 5520 = 6060 stays inside the
// panel height of 6135. Change one of these and the sums have to be checked again.
constexpr double kFormWidth = 7500;
constexpr double kStripHeight = 675;
constexpr double kPanelHeight = 6135;
constexpr double kTabsWidth = 5700;
constexpr double kTabsHeight = 5520;
constexpr double kFrameWidth = 5520;  // the frame on each tab page
// A text box is 30 twips taller than a label. The pages therefore place a label 30 below the top
// of the box beside it, for example 330 against 300, so that both end at 585.
constexpr double kBox = 285;          // height of a text box
constexpr double kLine = 255;         // height of a label

// A table of control rows whose names are built in code; the rows point into its own storage.
class LayoutRows {
public:
    // Copies the name and container into the table's own storage, so callers may pass temporaries
    // such as the result of Indexed. The caption pointer is stored as it comes and must stay valid
    // until BuildInto has run; the callers here pass string literals.
    LayoutRows& Add(const std::string& name, ControlKind kind, double left, double top,
                    double width, double height, const std::string& container = {},
                    int32_t captionId = 0, const char* designCaption = nullptr,
                    unsigned flags = 0) {
        platform::ControlSpec row{.name = Keep(name), .kind = kind};
        row.left = left;
        row.top = top;
        row.width = width;
        row.height = height;
        row.captionId = captionId;
        row.designCaption = designCaption;
        // A null container leaves the control directly on the widget given to BuildInto. A name
        // puts it in that frame, and its left and top then count from the frame. The tables list a
        // frame before the rows that name it.
        row.container = container.empty() ? nullptr : Keep(container);
        row.flags = flags;
        rows_.push_back(row);
        return *this;
    }
    LayoutRows& Label(const std::string& name, double left, double top, double width,
                      const std::string& container, int32_t captionId = 0,
                      const char* designCaption = nullptr) {
        return Add(name, ControlKind::Label, left, top, width, kLine, container, captionId,
                   designCaption);
    }
    LayoutRows& Text(const std::string& name, double left, double top, double width,
                     const std::string& container, const char* designCaption = nullptr) {
        return Add(name, ControlKind::Text, left, top, width, kBox, container, 0, designCaption);
    }

    // Call this once the table is complete. Only afterwards can the new controls be found by name,
    // which is why code that needs a built frame or button looks it up after this call.
    void BuildInto(QWidget& form) const {
        platform::BuildForm(form, rows_,
                            {[](int32_t id) { return modResource::ResourceQText(id); }, {}});
    }

private:
    const char* Keep(const std::string& text) { return strings_.emplace_back(text).c_str(); }

    // A deque leaves its existing elements in place when it grows at the end, so the pointers
    // already stored in the rows stay valid. In a vector, a reallocation would move short strings
    // and leave those pointers dangling. For the same reason, a copied table would still point
    // into the strings of the one it was copied from.
    std::deque<std::string> strings_;
    std::vector<platform::ControlSpec> rows_;
};

// Gives the members of a control group their object names, for example EWTLabel and 2 become
// "EWTLabel(2)". The code that fills the boxes builds the same form, so the two must stay alike to
// the character.
std::string Indexed(const char* name, int index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

// The parent owns the new frame, so callers keep the pointer only to fill the panel. The rectangle
// is relative to that parent.
QFrame* Panel(QWidget* parent, const char* name, double left, double top, double width,
              double height) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromUtf8(name));
    panel->setGeometry(platform::TwipsRect(left, top, width, height));
    return panel;
}

// The strip at the top: the manufacturer and series lists.
void BuildStrip(QWidget& strip) {
    LayoutRows rows;
    rows.Add("MfgCombo", ControlKind::Combo, 120, 180, 3480, 315);
    // The first list ends at 120 + 3480 = 3600, which leaves a gap of 180; this one ends at 7380,
    // 120 short of the form's right edge, the same margin as on the left.
    rows.Add("SeriesCombo", ControlKind::Combo, 3780, 180, 3600, 315);
    rows.BuildInto(strip);
}

void BuildNoInfoPanel(QWidget& panel) {
    LayoutRows rows;
    rows.Add("NoPumpInfoLabel", ControlKind::Label, 1500, 2600, 4500, 400, {}, 0, nullptr,
             platform::kCentred);
    rows.BuildInto(panel);
}

// The Pump Information frame: the manufacturer chooser and, on its inner panel, the fields.
void BuildPumpInfoPanel(QWidget& panel) {
    LayoutRows outer;
    outer.Add("PumpInfoFrame", ControlKind::Frame, 240, 120, 7020, 5880);
    outer.Add("SelectMfgCombo", ControlKind::Combo, 240, 360, 4200, 315, "PumpInfoFrame");
    // The outer table is built first because the inner panel needs the finished frame as its
    // parent. The fields come from a second table built into that inner panel, so they can be
    // shown and hidden as one.
    outer.BuildInto(panel);

    auto* frame = panel.findChild<QGroupBox*>(QStringLiteral("PumpInfoFrame"));
    QFrame* inside = Panel(frame, "InsidePumpInfoPicture", 120, 780, 6780, 4980);
    inside->setVisible(false);
    LayoutRows rows;
    rows.Add("ManufacturerAddressFrame", ControlKind::Frame, 120, 0, 6540, 2520);
    for (int i = 0; i <= 4; ++i) {
        rows.Label(Indexed("ManufacturerAddressLabel", i), 120, 330 + i * 420, 2700,
                   "ManufacturerAddressFrame");
        rows.Text(Indexed("ManufacturerAddressText", i), 2880, 300 + i * 420, 3480,
                  "ManufacturerAddressFrame");
    }
    rows.Add("SeriesInfoFrame", ControlKind::Frame, 120, 2640, 6540, 1680);
    for (int i = 0; i <= 2; ++i) {
        rows.Label(Indexed("SeriesInfoLabel", i), 120, 330 + i * 420, 2700, "SeriesInfoFrame");
    }
    // Three labels but only two text boxes: the third row belongs to the date box created below.
    // Its top of 1140 is the next step of the same grid, 300 + 2 * 420.
    for (int i = 0; i <= 1; ++i) {
        rows.Text(Indexed("SeriesInfoText", i), 2880, 300 + i * 420, 3480, "SeriesInfoFrame");
    }
    rows.Add("ProceedCommand", ControlKind::Command, 3600, 4440, 1400, 400);
    rows.Add("CancelCommand", ControlKind::Command, 5160, 4440, 1400, 400);
    rows.BuildInto(*inside);

    // The series frame exists only after the table above has been built. The date box is made by
    // hand with this frame as its parent, so its position counts from the frame like that of the
    // two text boxes.
    auto* seriesFrame = inside->findChild<QGroupBox*>(QStringLiteral("SeriesInfoFrame"));
    auto* date = new QDateEdit(seriesFrame);
    date->setObjectName(QStringLiteral("SeriesInfoDTPicker"));
    date->setCalendarPopup(true);
    date->setGeometry(platform::TwipsRect(2880, 1140, 1800, 315));
}

// A source rating page: the two flow points, three rating rows, the fitted curves and the flow
// factors of one mode.
void BuildSourcePage(QWidget& page, int mode) {
    const bool cooling = mode == 0;
    const std::string frame = Indexed("PumpTabsFrame", cooling ? 1 : 2);
    const std::string prefix = cooling ? "Cooling" : "Heating";
    // These labels share one index range over several pages: cooling takes 0 and 1, heating 2 and
    // 3, and the Test page goes on from 4. The text boxes start at 0 for both modes, because their
    // names already carry the mode.
    const int pair = cooling ? 0 : 2;  // first index of the per-flow-point labels
    LayoutRows rows;
    rows.Add(frame, ControlKind::Frame, 60, 60, kFrameWidth, 5000);
    // Capacity and power columns alternate: entries 0 and 1 belong to the first flow point, 2 and
    // 3 to the second. The headings reach the power column as left + 960, which gives 2040 and
    // 4080, so a changed column must keep that distance.
    const double columns[] = {1080, 2040, 3120, 4080};
    for (int j = 0; j <= 1; ++j) {
        const double left = columns[2 * j];
        rows.Label(Indexed("FlowRateLabel", pair + j), left, 300, 1900, frame);
        rows.Text(Indexed((prefix + "FlowRateText").c_str(), j), left, 600, 900, frame);
        rows.Label(Indexed("FlowRateUnitsLabel", pair + j), left + 960, 630, 800, frame);
        rows.Label(Indexed("CapacityLabel", pair + j), left, 1020, 900, frame);
        rows.Label(Indexed("CapacityUnitsLabel", pair + j), left, 1290, 900, frame);
        rows.Label(Indexed("PowerLabel", pair + j), left + 960, 1020, 900, frame);
        rows.Label(Indexed("PowerUnitsLabel", pair + j), left + 960, 1290, 900, frame, 4234);
    }
    rows.Label(Indexed("EWTLabel", mode), 120, 1020, 800, frame);
    rows.Label(Indexed("EWTUnitsLabel", mode), 120, 1290, 800, frame);
    for (int i = 0; i <= 2; ++i) {
        const double top = 1620 + i * 360;
        rows.Text(Indexed((prefix + "EWTText").c_str(), i), 120, top, 800, frame);
        rows.Text(Indexed((prefix + "FR1CapacityText").c_str(), i), columns[0], top, 900, frame);
        rows.Text(Indexed((prefix + "FR1PowerText").c_str(), i), columns[1], top, 900, frame);
        rows.Text(Indexed((prefix + "FR2CapacityText").c_str(), i), columns[2], top, 900, frame);
        rows.Text(Indexed((prefix + "FR2PowerText").c_str(), i), columns[3], top, 900, frame);
    }
    static const char* const kLetters[] = {"a", "b", "c", "d"};
    rows.Label(Indexed("CoefficientsLabel", cooling ? 0 : 4), 120, 2760, 1500, frame);
    // Three terms per curve, so the letters stop at "c". The boxes start at 1080, 2400 and 3720,
    // and the last one ends at 4920, inside the frame width of 5520.
    for (int k = 0; k <= 2; ++k) {
        rows.Label(Indexed((prefix + "LetterLabel").c_str(), k), 1580 + k * 1320, 2760, 300, frame,
                   0, kLetters[k]);
        rows.Text(Indexed((prefix + "CoefficientsCapacityText").c_str(), k), 1080 + k * 1320, 3060,
                  1200, frame);
        rows.Text(Indexed((prefix + "CoefficientsPowerText").c_str(), k), 1080 + k * 1320, 3420,
                  1200, frame);
    }
    // Indexes 5 and 6 name the rows of fitted terms. 0 to 3 are taken by the flow points of the
    // two source pages and 4 by the Test page, so a new label of this group needs a number above
    // 6.
    rows.Label(Indexed("CapacityLabel", cooling ? 5 : 6), 120, 3090, 900, frame);
    rows.Label(Indexed("PowerLabel", cooling ? 5 : 6), 120, 3450, 900, frame);
    rows.Label(Indexed("FlowCfLabel", mode), 120, 3990, 1500, frame);
    for (int k = 0; k <= 1; ++k) {
        rows.Text(Indexed((prefix + "FlowFactorText").c_str(), k), 1680 + k * 1020, 3960, 900,
                  frame);
    }
    rows.Add(Indexed("CalculateCoefficientsCommand", mode), ControlKind::Command, 2880, 4440, 2400,
             400, frame);
    rows.BuildInto(page);
}

// The columns of a correction block: load temperature or percent, capacity and power factor.
constexpr double kStep = 740;
// Narrower than the step of 740, so neighbouring boxes keep a gap of 20 twips.
constexpr double kColumn = 720;

// One block of a correction page: the five points of one mode, their zero buttons and the
// fitted cubics. `flows` selects the load-flow page.
void AddCorrectionBlock(LayoutRows& rows, const std::string& frame, int mode, bool flows) {
    const bool cooling = mode == 0;
    const std::string prefix = cooling ? "Cooling" : "Heating";
    // A block is 3 * 740 + 270 = 2490 wide, up to the right edge of its zero buttons. Cooling thus
    // ends at 2610 and heating starts at 2820 and ends at 5310, still inside the frame.
    const double x0 = cooling ? 120 : 2820;
    // The load-flow page starts its blocks 360 lower to leave room for the nominal flow row, whose
    // box ends at 240 + 285 = 525.
    const double top = flows ? 600 : 240;
    const int page = flows ? 1 : 0;
    rows.Label(Indexed(cooling ? "CorrectionsCoolingLabel" : "CorrectionsHeatingLabel", page), x0,
               top, 1200, frame);
    const double headings = top + 300;
    if (flows) {
        rows.Label(Indexed("PercentLabel", cooling ? 0 : 2), x0, headings, kColumn, frame);
        rows.Label(Indexed("PercentLabel", cooling ? 1 : 3), x0, headings + 240, kColumn, frame);
    } else {
        rows.Label(Indexed("ELTLabel", mode), x0, headings, kColumn, frame);
        rows.Label(Indexed("ELTUnitsLabel", mode), x0, headings + 240, kColumn, frame);
    }
    rows.Label(Indexed((prefix + "CorrectionsCapacityFactorLabel").c_str(), 2 * page), x0 + kStep,
               headings, kColumn, frame);
    rows.Label(Indexed((prefix + "CorrectionsCapacityFactorLabel").c_str(), 2 * page + 1),
               x0 + kStep, headings + 240, kColumn, frame);
    rows.Label(Indexed((prefix + "CorrectionsPowerFactorLabel").c_str(), 2 * page), x0 + 2 * kStep,
               headings, kColumn, frame);
    rows.Label(Indexed((prefix + "CorrectionsPowerFactorLabel").c_str(), 2 * page + 1),
               x0 + 2 * kStep, headings + 240, kColumn, frame);
    // Both correction pages share one group of factor boxes per mode: 0 to 4 are the
    // load-temperature points and 5 to 9 the load-flow points. The boxes of the first column need
    // no such offset, since they have a different name on each page.
    const int firstFactor = flows ? 5 : 0;
    // The button number packs page, mode and point as 4 * page + 2 * mode + (p - 3). The last
    // heating point on the load-flow page gives 4 + 2 + 1 = 7. cmdZeroZap_Click takes the number
    // apart again, so both sides must change together.
    const int firstZero = 4 * page + (cooling ? 0 : 2);
    for (int p = 0; p <= 4; ++p) {
        const double y = headings + 540 + p * 330;
        rows.Text(Indexed((prefix + (flows ? "PercentNominalText" : "ELTText")).c_str(), p), x0, y,
                  660, frame);
        rows.Text(Indexed((prefix + "CorrectionsCapacityFactorText").c_str(), firstFactor + p),
                  x0 + kStep, y, kColumn, frame);
        rows.Text(Indexed((prefix + "CorrectionsPowerFactorText").c_str(), firstFactor + p),
                  x0 + 2 * kStep, y, kColumn, frame);
        // Only the last two of the five points get a zero button; the first three are the ones
        // that cannot be zeroed this way.
        if (p >= 3) {
            rows.Add(Indexed("cmdZeroZap", firstZero + p - 3), ControlKind::Command, x0 + 3 * kStep,
                     y, 270, kBox, frame, 0, "0");
        }
    }
    static const char* const kLetters[] = {"a", "b", "c", "d"};
    // As with the factors, the coefficient boxes run on from one page to the next: 0 to 3 for load
    // temperature, 4 to 7 for load flow, four terms to each cubic.
    const int firstTerm = flows ? 4 : 0;
    for (int k = 0; k <= 3; ++k) {
        // On the load-flow page the last of these rows starts at 900 + 2280 + 990 = 4170 and ends
        // at 4455, only 45 above the Calculate button at 4500. There is no room for another row or
        // a wider step.
        const double y = headings + 2280 + k * 330;
        rows.Label(
            Indexed((prefix + (flows ? "FlowLetterLabel" : "TemperatureLetterLabel")).c_str(), k),
            x0, y + 30, 200, frame, 0, kLetters[k]);
        rows.Text(Indexed((prefix + "CorrectionsCapacityCoefficientsText").c_str(), firstTerm + k),
                  x0 + 220, y, 1100, frame);
        rows.Text(Indexed((prefix + "CorrectionsPowerCoefficientsText").c_str(), firstTerm + k),
                  x0 + 1360, y, 1100, frame);
    }
}

void BuildCorrectionPage(QWidget& page, bool flows) {
    const std::string frame = Indexed("CorrectionsFrame", flows ? 1 : 0);
    LayoutRows rows;
    rows.Add(frame, ControlKind::Frame, 60, 60, kFrameWidth, 5000);
    if (flows) {
        rows.Label(Indexed("NominalFlowRateLabel", 0), 120, 270, 1800, frame);
        rows.Text("NominalFlowText", 1980, 240, 900, frame);
        rows.Label(Indexed("NominalFlowRateLabel", 1), 2940, 270, 800, frame);
    }
    // Both modes go into the same table and the same frame, and the one Calculate button below
    // them carries the number of the page, not of the mode.
    AddCorrectionBlock(rows, frame, 0, flows);
    AddCorrectionBlock(rows, frame, 1, flows);
    rows.Add(Indexed("CoefficientsCalculateCommand", flows ? 1 : 0), ControlKind::Command, 1560,
             4500, 2400, 400, frame);
    rows.BuildInto(page);
}

void BuildGeneralPage(QWidget& page) {
    const std::string frame = "PumpTabsFrame(0)";
    LayoutRows rows;
    rows.Add(frame, ControlKind::Frame, 60, 60, kFrameWidth, 5000);
    rows.Add("PumpModelFrame", ControlKind::Frame, 240, 360, 4700, 900, frame);
    rows.Text("PumpModelText", 240, 390, 4200, "PumpModelFrame");
    rows.Add("PumpTypeFrame", ControlKind::Frame, 240, 1440, 4700, 1200, frame);
    // Option 0 is water to air and option 1 water to water; ShowPump and PumpTypeOption_Click rely
    // on this order. They share a frame of their own, and Qt makes radio buttons exclusive among
    // those with the same parent.
    for (int i = 0; i <= 1; ++i) {
        rows.Add(Indexed("PumpTypeOption", i), ControlKind::Option, 360, 360 + i * 360, 3000, 315,
                 "PumpTypeFrame");
    }
    rows.BuildInto(page);
}

// The Test page: source and load inputs per mode in two columns, the results below them.
void BuildTestPage(QWidget& page) {
    const std::string frame = "PumpTabsFrame(3)";
    // One column per mode, in the order of the m index used below. The captions and units share
    // the space to the left, up to 2200.
    const double columns[] = {2400, 3720};
    LayoutRows rows;
    rows.Add(frame, ControlKind::Frame, 60, 60, kFrameWidth, 5000);
    rows.Label("TestModeLabel(0)", columns[0], 270, 1100, frame, 2839);
    rows.Label("TestModeLabel(1)", columns[1], 270, 1100, frame, 2840);
    rows.Label("SourceLoadLabel(0)", 120, 570, 1500, frame);
    rows.Label("EWTLabel(2)", 240, 870, 900, frame, 4230);
    rows.Label("EWTUnitsLabel(2)", 1200, 870, 1000, frame);
    rows.Label("FlowRateLabel(4)", 240, 1230, 900, frame);
    rows.Label("FlowRateUnitsLabel(4)", 1200, 1230, 1000, frame);
    rows.Label("SourceLoadLabel(1)", 120, 1650, 1500, frame);
    rows.Label("ELTLabel(2)", 240, 1950, 900, frame, 4243);
    rows.Label("ELTUnitsLabel(2)", 1200, 1950, 1000, frame);
    rows.Label("ELTLabel(3)", 240, 2250, 900, frame, 4244);
    rows.Label("ELTUnitsLabel(3)", 1200, 2250, 1000, frame);
    rows.Label("FlowRateLabel(5)", 240, 2610, 900, frame);
    rows.Label("NominalFlowRateLabel(2)", 1200, 2610, 1000, frame);
    rows.Label("SourceLoadLabel(2)", 120, 3030, 1500, frame);
    rows.Label("CapacityLabel(4)", 240, 3330, 900, frame);
    rows.Label("CapacityUnitsLabel(4)", 1200, 3330, 1000, frame);
    rows.Label("PowerLabel(4)", 240, 3630, 900, frame);
    rows.Label("PowerUnitsLabel(4)", 1200, 3630, 1000, frame, 4234);
    rows.Label("COPLabel(0)", 240, 3930, 480, frame);
    rows.Label("COPLabel(1)", 720, 3930, 480, frame);
    for (int m = 0; m <= 1; ++m) {
        const double x = columns[m];
        // The inputs sit 30 above their captions so that their lower edges meet. The results
        // further down are labels like their captions and share the same top. The "0.0" stands
        // until a pump is shown or a test is run.
        rows.Text(Indexed("TestSourceEWTText", m), x, 840, 1000, frame, "0.0");
        rows.Text(Indexed("TestSourceFlowText", m), x, 1200, 1000, frame, "0.0");
        // Each mode's load temperature on its own row, under the heading of its kind.
        rows.Text(Indexed("TestLoadELTText", m), x, m == 0 ? 1920 : 2220, 1000, frame, "0.0");
        rows.Text(Indexed("TestLoadFlowText", m), x, 2580, 1000, frame, "0.0");
        rows.Label(Indexed("TestCapacityLabel", m), x, 3330, 1000, frame, 0, "0.0");
        rows.Label(Indexed("TestPowerLabel", m), x, 3630, 1000, frame, 0, "0.0");
        rows.Label(Indexed("TestCOPLabel", m), x, 3930, 1000, frame, 0, "0.0");
    }
    rows.Add("TestCommand", ControlKind::Command, 2400, 4440, 1200, 400, frame);
    rows.BuildInto(page);
}

// The pump list panel: the button row, the pump list and the tab control.
void BuildPumpDataPanel(QWidget& panel) {
    static const char* const kButtons[] = {
        "NewCommand",     "CopyCommand", "RemoveCommand",     "ReorderCommand",     "ClearCommand",
        "SummaryCommand", "SaveCommand", "EditSeriesCommand", "DeleteSeriesCommand"};
    // Runs parallel to kButtons: entry i is the picture of button i. A button added to or moved in
    // one table needs the same change in the other, and both loops below count to 9.
    static const QStyle::StandardPixmap kPictures[] = {
        QStyle::SP_FileIcon,           QStyle::SP_FileLinkIcon,
        QStyle::SP_TrashIcon,          QStyle::SP_ArrowDown,
        QStyle::SP_DialogResetButton,  QStyle::SP_FileDialogDetailedView,
        QStyle::SP_DialogSaveButton,   QStyle::SP_FileDialogContentsView,
        QStyle::SP_DialogDiscardButton};
    LayoutRows rows;
    for (int i = 0; i < 9; ++i) {
        rows.Add(kButtons[i], ControlKind::Command, 120 + i * 420, 60, 375, 375);
    }
    rows.Add("ExitCommand", ControlKind::Command, 7080, 90, 300, 300);
    rows.Add("PumpNamesList", ControlKind::List, 60, 540, 1560, 5460);
    rows.BuildInto(panel);
    // Icons are set in a second pass because the buttons exist only after BuildInto. The lookup
    // result is used without a null check, so the names must match the table exactly.
    for (int i = 0; i < 9; ++i) {
        auto* button = panel.findChild<QPushButton*>(QString::fromUtf8(kButtons[i]));
        button->setIcon(panel.style()->standardIcon(kPictures[i]));
    }
    panel.findChild<QPushButton*>(QStringLiteral("ExitCommand"))
        ->setIcon(panel.style()->standardIcon(QStyle::SP_DialogCloseButton));

    QFrame* tabsPicture = Panel(&panel, "TabsPicture", 1740, 540, kTabsWidth, kTabsHeight);
    LayoutRows label;
    // The tab control covers the whole of this picture and is created after the label, so it lies
    // on top. The label can be seen only while the tabs are hidden.
    label.Add("PumpDataNoPumpsLabel", ControlKind::Label, 600, 2400, 4200, 400, {}, 0, nullptr,
              platform::kCentred);
    label.BuildInto(*tabsPicture);
    auto* tabs = new QTabWidget(tabsPicture);
    tabs->setObjectName(QStringLiteral("PumpDataTabs"));
    tabs->setGeometry(platform::TwipsRect(0, 0, kTabsWidth, kTabsHeight));
    for (int t = 0; t < 6; ++t) {
        // The page starts without a parent; addTab hands it over to the tab widget, which owns it
        // from then on.
        auto* page = new QWidget;
        page->setObjectName(QString::fromStdString(Indexed("PumpDataTabsPage", t)));
        switch (t) {
            case 0:
                BuildGeneralPage(*page);
                break;
            case 1:
            case 2:
                // Tabs 1 and 2 become modes 0 and 1, cooling and heating. The two tabs after them
                // differ by page instead: 3 is load temperature and 4 is load flow.
                BuildSourcePage(*page, t - 1);
                break;
            case 3:
            case 4:
                BuildCorrectionPage(*page, t == 4);
                break;
            default:
                BuildTestPage(*page);
                break;
        }
        tabs->addTab(page, QString());
    }
}

}  // namespace

void frmHPEdit::buildControls() {
    // The height comes to 675 + 6135 + 105 = 6915 twips, which leaves a margin of 105 below the
    // panels.
    resize(platform::TwipsSize(kFormWidth, kStripHeight + kPanelHeight + 105));
    BuildStrip(*Panel(this, "PumpStylePicture", 0, 0, kFormWidth, kStripHeight));
    QFrame* noInfo = Panel(this, "NoInfoPicture", 0, kStripHeight, kFormWidth, kPanelHeight);
    BuildNoInfoPanel(*noInfo);
    BuildPumpInfoPanel(*Panel(this, "PumpInfoPicture", 0, kStripHeight, kFormWidth, kPanelHeight));
    BuildPumpDataPanel(*Panel(this, "PumpDataPicture", 0, kStripHeight, kFormWidth, kPanelHeight));
    // The hidden unit box belongs to the first panel.
    MetricCheck()->setParent(noInfo);
    // Hidden explicitly, so that it does not appear together with the panel when that one is
    // shown.
    MetricCheck()->setVisible(false);

    for (const char* name : {"MfgCombo", "SeriesCombo", "SelectMfgCombo"}) {
        auto& combo = control<QComboBox>(QString::fromUtf8(name));
        // The lists show a text of their own when they have no row; typing into it does nothing.
        combo.setEditable(true);
        // Without this, pressing Enter in an editable combo box would append the typed text as a
        // new row, and the row numbers would no longer match the data behind the list.
        combo.setInsertPolicy(QComboBox::NoInsert);
    }
    auto& summary = control<QPushButton>(QStringLiteral("SummaryCommand"));
    // The button keeps its slot in the row, so a gap remains at 120 + 5 * 420 = 2220.
    summary.setVisible(false);
    summary.setEnabled(false);
    // These need a pump or a change to work on, and there is neither at the start. New and the two
    // series buttons are not switched off here.
    for (const char* name :
         {"SaveCommand", "CopyCommand", "RemoveCommand", "ReorderCommand", "ClearCommand"}) {
        control<QPushButton>(QString::fromUtf8(name)).setEnabled(false);
    }
    // Coefficient boxes show the fits; nothing reads them back.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        const QString name = box->objectName();
        // The match is on part of the name. "Coefficients" takes in the boxes of the source and
        // the correction pages alike, while CoolingCorrectionsCapacityFactorText stays editable. A
        // new input box must avoid both fragments, or it will refuse typing.
        if (name.contains(QLatin1String("Coefficients")) ||
            name.contains(QLatin1String("FlowFactorText"))) {
            box->setReadOnly(true);
        }
    }
    // Comes last, when all the panels and controls built above exist and can be looked up.
    showView(View::Start);
}

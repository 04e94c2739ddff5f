// The Monthly Data command of the borehole window: simulate the sized field month by month on
// the linked average block loads, keep the extremes and seasonal COPs, fill the time-step
// arrays and write the Monthly Data report. A failing run (no size, no folder) ends quietly.
#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <filesystem>

#include "app/Korvane.h"
#include "app/modResource.h"
#include "design/borehole/MonthlySimulation.h"
#include "design/borehole/frmBHDesign.h"
#include "loads/frmAvgBlock.h"
#include "loads/link/modFun.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/TrappedConnection.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"

namespace {

constexpr int kNeedsAverageBlocksText = 9048;
constexpr int kNeedsMonthlyLoadsText = 9047;
constexpr int kNoPumpText = 9021;
constexpr int kPrintZone = 14;

std::string Text(int32_t id) { return modResource::ResourceQText(id).toStdString(); }

// Values start at the next multiple of 14 columns, as the print statement's zones put them.
void AppendZoned(std::string& line, const std::string& value) {
    if (!line.empty()) line.append(kPrintZone - line.size() % kPrintZone, ' ');
    line += value;
}

}  // namespace

void frmBHDesign::connectMonthlyData() {
    for (int index = 0; index <= 1; ++index) {
        platform::ConnectTrapped(&Button("CATimeDataCommand", index), &QAbstractButton::clicked,
                                 this, [this] { CATimeDataCommand_Click(); });
    }
}

void frmBHDesign::CATimeDataCommand_Click() {
    try {
        RunMonthlySimulation();
    } catch (const runtime::RunTimeError& error) {
        // An unsized design, zero hours at peak or a missing report folder: say why and stop.
        platform::MsgBox(QString::fromStdString(error.warningText()));
    }
}

void frmBHDesign::RunMonthlySimulation() {
    auto* loads = dynamic_cast<frmAvgBlock*>(LoadsHome());
    if (linkType() != QLatin1String("frmAvgBlock") ||
        !korvane().registry().frmAvgBlockWindowExists() || loads == nullptr) {
        platform::MsgBox(modResource::ResourceQText(kNeedsAverageBlocksText));
        return;
    }
    loads->calculateTotalsAndPeakMax();
    if (loads->yearTotal(0) == 0 && loads->yearTotal(1) == 0) {
        platform::MsgBox(modResource::ResourceQText(kNeedsMonthlyLoadsText));
        return;
    }
    // After the checks, so that an unsized design still hears why the run cannot start.
    Sizing().BuildGFunctionTable();

    const borehole::SizingResults& r = design_.results;
    const int mode = r.requiredLength[0] > r.requiredLength[1] ? 0 : 1;
    borehole::MonthlyInputs in;
    in.groundTemp = design_.groundTemp;
    in.conductivity = design_.thermalConductivity;
    in.diffusivity = design_.thermalDiffusivity;
    in.boreDiameter = design_.boreholeDiameter;
    in.boreResistance = design_.boreholeResistance;
    in.fluidDensity = design_.fluidDensity;
    in.specificHeat = design_.specificHeat;
    const int16_t bores = design_.boreholeNumber;
    if (design_.fixedLengthMode) {
        in.boreDepth = design_.fixedLength;
        in.totalLength = bores * design_.fixedLength;
    } else {
        in.totalLength = r.requiredLength[mode];
        in.boreDepth = bores != 0 ? in.totalLength / bores : 0;
    }
    in.flow = r.systemFlowRate[mode];
    in.years = design_.numberOfYears;
    in.hybridPercent = r.hybridPercent;
    in.peakOnly = r.peakOnly;
    const Zone& own = ZoneList(0);
    const Zone& linked = loads->ZoneList(0);
    for (int m = 0; m < 2; ++m) {
        in.hoursAtPeak[m] = own.hoursAtPeak(m);
        for (int month = 0; month < 12; ++month) {
            in.totalLoads[month][m] = own.totalLoads(month, m);
            in.peakLoads[month][m] = linked.peakLoads(month, m);
        }
    }
    in.gFunction = sizing_.gFunctionTable;

    loads->LOSelectCommand_Click();
    loads->LOCancelCommand_Click();
    auto pump = std::make_shared<heatpumps::pump>();
    loads->LOGetActivePump(*pump);
    const auto* custom = loads->findChild<QCheckBox*>(QStringLiteral("LOCustomPumpCheck"));
    borehole::PumpPower power;
    if (pump->name == "No Pump" || (custom != nullptr && custom->isChecked())) {
        platform::MsgBox(modResource::ResourceQText(kNoPumpText));
    } else {
        power = [loads, pump](double rating, double cooling, double heating) {
            MiniPump rated;
            loads->LOGetWatts(*pump, rated, 0, rating, cooling, heating);
            return std::array<double, 2>{rated.watts(0), rated.watts(1)};
        };
    }
    // Every five simulated years the lights show that the run goes on.
    const borehole::MonthlyResult result = borehole::SimulateMonths(in, power, [this] {
        modFun::AnimateLinkLights(*this, 0);
        modFun::AnimateLinkLights(*this, 1);
        QCoreApplication::processEvents();
    });

    inletAvgMaxMin_ = result.inletAvgMaxMin;
    inletPkMaxMin_ = result.inletPkMaxMin;
    outletAvgMaxMin_ = result.outletAvgMaxMin;
    outletPkMaxMin_ = result.outletPkMaxMin;
    design_.results.seasonalCOP[0] = result.seasonalCOP[0];
    design_.results.seasonalCOP[1] = result.seasonalCOP[1];
    WriteMonthlyReport(result);

    for (const char* row : {"CAUnitInletLabel", "CAUnitOutletLabel"}) {
        for (int index : {3, 4, 8, 9}) Label(row, index).setVisible(true);
    }
    const bool compact = Control<QWidget>(QStringLiteral("CATopFrame(0)")).isVisible();
    Button("CATimeGraphCommand", compact ? 1 : 0).setVisible(true);
    ShowResults();
}

void frmBHDesign::WriteMonthlyReport(const borehole::MonthlyResult& result) {
    const bool metric = isMetric();
    const QDateTime now = QDateTime::currentDateTime();
    const std::string name =
        "MonthlyData_" + now.toString(QStringLiteral("MM-dd-yyyy_hh_mm_ss")).toStdString() + ".txt";
    // The program ships without report folders; the first report makes its own.
    const auto folder = platform::ProgramFolder() / "Monthly Data";
    std::error_code ignored;  // a folder that cannot be made fails at the write, with a message
    std::filesystem::create_directories(folder, ignored);
    runtime::TextFileWriter report(folder / name);
    const std::string fileName = FileName().toStdString();
    const std::string zoneFile =
        LoadsHome() != nullptr ? LoadsHome()->workingZoneFile().toStdString() : std::string();
    report.WriteLine(Text(1001));
    report.WriteLine(Text(2902) + " " + projectName().toStdString());
    report.WriteLine(Text(1503) + ": " + fileName);
    report.WriteLine(Text(2815) + " " + Text(1503) + ": " + zoneFile);
    report.WriteLine(Text(2904) + " " +
                     now.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")).toStdString());
    report.WriteLine(Text(1014) + ": " + Text(metric ? 1015 : 1016));
    report.WriteLine(" ");
    report.WriteLine(Text(9011) + std::string(12, ' ') + Text(9074) + std::string(11, ' ') +
                     Text(9075) + std::string(5, ' ') + Text(9076) + std::string(8, ' ') +
                     Text(9077) + std::string(7, ' ') + Text(9078) + std::string(2, ' ') +
                     Text(9079) + std::string(3, ' ') + Text(9080) + std::string(2, ' ') +
                     Text(9081));
    const auto units = [](const char* head, const char* q, int afterPower, const char* t,
                          std::initializer_list<int> gaps) {
        std::string line = std::string(head) + q + "     ( kW-hr )" + std::string(afterPower, ' ');
        line += t;
        for (int gap : gaps) line += std::string(gap, ' ') + t;
        return line;
    };
    report.WriteLine(metric ? units("  #            ", "( W/m )", 6, "( C )", {9, 8, 10, 9, 9})
                            : units("  #          ", "(Btu/hr*ft)", 5, "( F )", {8, 11, 10, 8, 8}));
    report.WriteLine(" ");

    const int n = static_cast<int>(result.rows.size());
    TimeSteps& steps = timeSteps_;
    steps.timeCountIn.assign(n + 1, 0);
    for (auto* values : {&steps.QIn, &steps.powerIn, &steps.TBoreIn, &steps.TfIn, &steps.ExWTIn,
                         &steps.EWTIn, &steps.minEWTIn, &steps.maxEWTIn}) {
        values->assign(n + 1, 0.0);
    }
    const auto temperature = [metric](double t) { return metric ? (t - 32) * 5 / 9 : t; };
    for (int m = 1; m <= n; ++m) {
        const borehole::MonthRow& row = result.rows[m - 1];
        const double values[] = {metric ? row.Q / 3.412 / 0.3048 : row.Q,
                                 row.power,
                                 temperature(row.TBore),
                                 temperature(row.Tf),
                                 temperature(row.ExWT),
                                 temperature(row.EWT),
                                 temperature(row.minEWT),
                                 temperature(row.maxEWT)};
        std::string line = " " + std::to_string(m) + " ";
        for (double value : values) AppendZoned(line, runtime::Format(value, "###,###.##"));
        report.WriteLine(line);
        steps.timeCountIn[m] = static_cast<int16_t>(m);
        std::vector<double>* columns[] = {&steps.QIn,      &steps.powerIn, &steps.TBoreIn,
                                          &steps.TfIn,     &steps.ExWTIn,  &steps.EWTIn,
                                          &steps.minEWTIn, &steps.maxEWTIn};
        for (int column = 0; column < 8; ++column) (*columns[column])[m] = values[column];
    }
    timeStepMetric_ = metric ? 1 : 0;
    steps.numberOfTimeSteps = static_cast<int16_t>(n);
    report.Commit();
}

// What the Monthly Data and hourly runs of the borehole window share: the average block loads
// they need, the field and pump they simulate, the extremes and time-step arrays they leave on
// the window, and the report file's name, header and rows.
#include <QCheckBox>
#include <QDateTime>
#include <filesystem>

#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "design/borehole/ReportTitles.h"
#include "design/borehole/frmBHDesign.h"
#include "loads/frmAvgBlock.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"

namespace {

constexpr int kNeedsAverageBlocksText = 9048;
constexpr int kNeedsMonthlyLoadsText = 9047;
constexpr int kNoPumpText = 9021;
constexpr int kPrintZone = 14;

// The time-step values between the two systems: temperatures in F and C, heat rates per
// length in Btu/(h ft) and W/m.
double Celsius(double fahrenheit) { return (fahrenheit - 32) * 5 / 9; }
// The exact reverse of Celsius, so that a run kept in one system can be shown in the other: 50 C
// gives 122 F.
double Fahrenheit(double celsius) { return celsius * 9 / 5 + 32; }
// Divides by 3.412 Btu/h per watt and by 0.3048 m per foot, so 10 Btu/(h ft) gives about 9.62 W/m.
// BtuPerHourFoot must keep the same two factors to undo it.
double WattsPerMetre(double perFoot) { return perFoot / 3.412 / 0.3048; }
double BtuPerHourFoot(double perMetre) { return perMetre * 3.412 * 0.3048; }

// What a run that cannot start lacks.
QString RefusalText(borehole::RunRefusal reason) {
    switch (reason) {
        case borehole::RunRefusal::kNotSized:
            return QStringLiteral("The design has not been sized: press Calculate first.");
        case borehole::RunRefusal::kNoTimeSteps:
            return QStringLiteral(
                "The prediction time gives no time steps: enter a longer prediction time.");
        case borehole::RunRefusal::kPeakHours:
            return QStringLiteral(
                "The hours at peak must be above 0 in both modes and together below 744.");
    }
    // Reached only by a reason that has no case above. A new refusal reason needs its own case, or
    // the message box comes up empty.
    return {};
}

std::string Text(int32_t id) { return modResource::ResourceQText(id).toStdString(); }

// Values start at the next multiple of 14 columns, as the print statement's zones put them.
void AppendZoned(std::string& line, const std::string& value) {
    // A line of 4 characters gets 10 blanks and the value starts after column 14. A line of
    // exactly 14 gets a full 14 blanks, so two values never run together, and a value longer than
    // its zone pushes the next one to a later multiple.
    if (!line.empty()) line.append(kPrintZone - line.size() % kPrintZone, ' ');
    line += value;
}

}  // namespace

// Wraps a run so that its two expected failures end in a message: a refusal, with a text chosen by
// reason, and a run-time error, with its own warning text. Other exceptions pass on to the caller.
void frmBHDesign::RunSimulation(const std::function<void()>& run) {
    try {
        run();
    } catch (const borehole::RunRefused& refused) {
        platform::MsgBox(RefusalText(refused.reason()));
    } catch (const runtime::RunTimeError& error) {
        platform::MsgBox(QString::fromStdString(error.warningText()));
    }
}

// Returns the linked loads window, or null after the user has been told why, so a caller only has
// to stop on null. The window is not handed over, and the caller must not delete it.
frmAvgBlock* frmBHDesign::AverageBlockLoads() {
    auto* loads = dynamic_cast<frmAvgBlock*>(LoadsHome());
    // All three tests are needed: the link must be of this type, the window must exist, and the
    // cast gives null when the loads window is absent or of another class.
    if (linkType() != QLatin1String("frmAvgBlock") ||
        !korvane().registry().frmAvgBlockWindowExists() || loads == nullptr) {
        platform::MsgBox(modResource::ResourceQText(kNeedsAverageBlocksText));
        return nullptr;
    }
    // The totals are worked out afresh before they are read, so recent edits to the loads count.
    // The run is turned down only if both totals are zero; loads in one mode alone are enough.
    loads->calculateTotalsAndPeakMax();
    if (loads->yearTotal(0) == 0 && loads->yearTotal(1) == 0) {
        platform::MsgBox(modResource::ResourceQText(kNeedsMonthlyLoadsText));
        return nullptr;
    }
    return loads;
}

// Copies the design into the inputs of a run, in the units design_ stores and whatever system is
// on display. The g-function is not set here; BuildSimulationGFunction adds it.
borehole::FieldInputs frmBHDesign::SimulationField() const {
    const borehole::SizingResults& r = design_.results;
    // The longer mode governs; equal lengths take the heating length and flow.
    const int mode = r.requiredLength[0] > r.requiredLength[1] ? 0 : 1;
    borehole::FieldInputs in;
    in.groundTemp = design_.groundTemp;
    in.conductivity = design_.thermalConductivity;
    in.diffusivity = design_.thermalDiffusivity;
    in.boreDiameter = design_.boreholeDiameter;
    in.boreResistance = design_.boreholeResistance;
    in.fluidDensity = design_.fluidDensity;
    in.specificHeat = design_.specificHeat;
    const int16_t bores = design_.boreholeNumber;
    // With a fixed length, the depth is given and the total follows: 10 bores of 250 make 2500.
    // Otherwise the total is given by the sizing and the depth follows: 2500 over 10 bores is 250,
    // and no bores give a depth of 0 in place of a division by zero.
    if (design_.fixedLengthMode) {
        in.boreDepth = design_.fixedLength;
        in.totalLength = bores * design_.fixedLength;
    } else {
        in.totalLength = r.requiredLength[mode];
        in.boreDepth = bores != 0 ? in.totalLength / bores : 0;
    }
    // The flow comes from the governing mode even when the length is fixed, so the sizing results
    // are used in both cases.
    in.flow = r.systemFlowRate[mode];
    in.years = design_.numberOfYears;
    in.hybridPercent = r.hybridPercent;
    in.peakOnly = r.peakOnly;
    return in;
}

void frmBHDesign::BuildSimulationGFunction(borehole::FieldInputs& in) {
    // The table has to be built before it is taken in the next line, or the run would get the one
    // left by an earlier calculation.
    Sizing().BuildGFunctionTable();
    in.gFunction = sizing_.gFunctionTable;
}

// Gives the run a function that works out pump power on demand. The result is empty if there is no
// pump or a custom one is ticked; the user has then been told, and the caller must test for it
// before calling.
borehole::PumpPower frmBHDesign::SimulationPump(frmAvgBlock& loads) {
    loads.LOSelectCommand_Click();
    loads.LOCancelCommand_Click();
    // Held by shared pointer because the returned function goes on using the pump after this
    // method ends, and copies of that function share it. The loads window is captured as a plain
    // pointer, so it must stay open for as long as the function is in use.
    auto pump = std::make_shared<heatpumps::pump>();
    loads.LOGetActivePump(*pump);
    const auto* custom = loads.findChild<QCheckBox*>(QStringLiteral("LOCustomPumpCheck"));
    if (pump->name == "No Pump" || (custom != nullptr && custom->isChecked())) {
        platform::MsgBox(modResource::ResourceQText(kNoPumpText));
        return {};
    }
    frmAvgBlock* window = &loads;
    return [window, pump](double rating, double cooling, double heating) {
        MiniPump rated;
        window->LOGetWatts(*pump, rated, 0, rating, cooling, heating);
        // A mode rated at a COP of 0 keeps the pump's kW where the run wants W per foot: it
        // has no power to give.
        const auto perFoot = [&rated](int mode) {
            return rated.efficiency(mode) != 0 ? rated.watts(mode) : 0.0;
        };
        return std::array<double, 2>{perFoot(0), perFoot(1)};
    };
}

void frmBHDesign::KeepExtremes(const borehole::TimeStepExtremes& result) {
    inletAvgMaxMin_ = result.inletAvgMaxMin;
    inletPkMaxMin_ = result.inletPkMaxMin;
    outletAvgMaxMin_ = result.outletAvgMaxMin;
    outletPkMaxMin_ = result.outletPkMaxMin;
    // The seasonal COPs go into the design's results, while the extremes stay on the window.
    design_.results.seasonalCOP[0] = result.seasonalCOP[0];
    design_.results.seasonalCOP[1] = result.seasonalCOP[1];
}

// A count of zero is what marks the absence of a run. The arrays keep their old contents, so code
// that reads them has to go by the count and not by their size.
void frmBHDesign::DiscardTimeStepRun() {
    timeSteps_.numberOfTimeSteps = 0;
    inletAvgMaxMin_ = {};
    inletPkMaxMin_ = {};
    outletAvgMaxMin_ = {};
    outletPkMaxMin_ = {};
}

std::filesystem::path frmBHDesign::NewReportPath(const char* folderName, const char* prefix,
                                                 const QDateTime& now) {
    // The program ships without report folders; the first report makes its own.
    const auto folder = platform::ProgramFolder() / folderName;
    std::error_code failed;
    // This form reports failure through the error code and does not throw, and a folder that
    // already exists is no failure. A real one is raised as a run-time error, the kind
    // RunSimulation shows to the user.
    std::filesystem::create_directories(folder, failed);
    if (failed) runtime::Raise(runtime::kPathNotFound);
    // The time is on the 24-hour clock and uses underscores, because Windows does not allow colons
    // in file names.
    return folder / (prefix + now.toString(QStringLiteral("MM-dd-yyyy_hh_mm_ss")).toStdString() +
                     ".txt");
}

void frmBHDesign::SayReportWritten(const std::filesystem::path& report) {
    // No text of the program says "written to": the file's own path says where it is.
    platform::MsgBox(QString::fromStdString(report.string()), platform::Buttons::OK,
                     platform::Icon::Information, {}, this);
}

// The caller passes in the time, so the header and the file name from NewReportPath can agree to
// the second.
void frmBHDesign::WriteReportOpening(runtime::TextFileWriter& report, const QDateTime& now,
                                     int32_t firstTitle, bool splitPower) const {
    // Without a loads window the name is empty but its line is still written, so the opening keeps
    // the same number of lines.
    const std::string zoneFile =
        LoadsHome() != nullptr ? LoadsHome()->workingZoneFile().toStdString() : std::string();
    report.WriteLine(Text(1001));
    report.WriteLine(Text(2902) + " " + projectInformation().projectName);
    report.WriteLine(Text(1503) + ": " + FileName().toStdString());
    report.WriteLine(Text(2815) + " " + Text(1503) + ": " + zoneFile);
    report.WriteLine(Text(2904) + " " +
                     now.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")).toStdString());
    report.WriteLine(Text(1014) + ": " + Text(isMetric() ? 1015 : 1016));
    report.WriteLine(" ");
    // The titles and the units must get the same splitPower, or the units would no longer match
    // the columns above them.
    report.WriteLine(borehole::ReportTitlesLine(firstTitle, splitPower));
    report.WriteLine(ReportUnitsLine(splitPower));
    report.WriteLine(" ");
}

std::string frmBHDesign::ReportRow(int number, std::span<const double> values) {
    // Appended piece by piece: "literal" + temporary makes g++ 12 warn falsely (-Wrestrict).
    std::string line(1, ' ');
    line += std::to_string(number);
    line += ' ';
    // Row 12 opens with " 12 ", 4 characters, so the first value follows 10 blanks. If that is
    // "55.25", the line is 19 long and 9 blanks take the next value to column 28.
    for (double value : values) AppendZoned(line, runtime::Format(value, "###,###.##"));
    return line;
}

// Clears any earlier run and makes room for a new one. It must come before StoreTimeStep, which
// writes by index without a bounds check. One extra element lets a step number up to count serve
// directly as the index, and count must fit in 16 bits.
void frmBHDesign::ResizeTimeSteps(int count, bool hourly) {
    TimeSteps& steps = timeSteps_;
    steps.timeCountIn.assign(count + 1, 0);
    for (auto* values : {&steps.QIn, &steps.powerIn, &steps.TBoreIn, &steps.TfIn, &steps.ExWTIn,
                         &steps.EWTIn, &steps.minEWTIn, &steps.maxEWTIn}) {
        values->assign(count + 1, 0.0);
    }
    // Records the system in force now. The values stored afterwards must be in that system,
    // because ShownTimeSteps relies on this mark to decide whether to convert.
    steps.timeStepMetric = isMetric() ? 1 : 0;
    steps.hourly = hourly;
    steps.numberOfTimeSteps = static_cast<int16_t>(count);
}

void frmBHDesign::StoreTimeStep(int step, const std::array<double, 8>& values) {
    TimeSteps& steps = timeSteps_;
    steps.timeCountIn[step] = static_cast<int16_t>(step);
    // The order here is the meaning of the eight values: heat rate, power, then six temperatures.
    // A caller must fill its array in the same order.
    std::vector<double>* columns[] = {&steps.QIn,   &steps.powerIn, &steps.TBoreIn,
                                      &steps.TfIn,  &steps.ExWTIn,  &steps.EWTIn,
                                      &steps.minEWTIn, &steps.maxEWTIn};
    for (size_t column = 0; column < values.size(); ++column) (*columns[column])[step] = values[column];
}

double frmBHDesign::ShownTemperature(double fahrenheit) const {
    return isMetric() ? Celsius(fahrenheit) : fahrenheit;
}

double frmBHDesign::ShownHeatRate(double perFoot) const {
    return isMetric() ? WattsPerMetre(perFoot) : perFoot;
}

// Works on a copy, so the kept run stays in the system it was made in, and switching units back
// and forth adds no rounding.
frmBHDesign::TimeSteps frmBHDesign::ShownTimeSteps() const {
    TimeSteps shown = timeSteps_;
    const int16_t metric = isMetric() ? 1 : 0;
    if (shown.timeStepMetric == metric) return shown;
    // The run was shown in the other system; power is in kW in both.
    const auto convert = [](std::vector<double>& values, double (*to)(double)) {
        for (double& value : values) value = to(value);
    };
    convert(shown.QIn, metric == 1 ? WattsPerMetre : BtuPerHourFoot);
    for (auto* temperatures : {&shown.TBoreIn, &shown.TfIn, &shown.ExWTIn, &shown.EWTIn,
                               &shown.minEWTIn, &shown.maxEWTIn}) {
        convert(*temperatures, metric == 1 ? Celsius : Fahrenheit);
    }
    shown.timeStepMetric = metric;
    return shown;
}

std::string frmBHDesign::ReportUnitsLine(bool splitPower) const {
    // The power columns in kWh in both systems, then six temperature columns.
    const std::string powers = splitPower ? "( kW-hr )     ( kW-hr )     ( kW-hr )" : "( kW-hr )";
    // Builds the line from left to right: head, heat rate unit, power units, then the temperature
    // unit once and again after each gap. Five gaps therefore give six temperature columns.
    const auto line = [&powers](const char* head, const char* q, int afterPower, const char* t,
                                std::initializer_list<int> gaps) {
        std::string text = std::string(head) + q + "     " + powers + std::string(afterPower, ' ');
        text += t;
        for (int gap : gaps) text += std::string(gap, ' ') + t;
        return text;
    };
    return isMetric() ? line("  #            ", "( W/m )", 6, "( C )", {9, 8, 10, 9, 9})
                      : line("  #          ", "(Btu/hr*ft)", 5, "( F )", {8, 11, 10, 8, 8});
}

// A fixed-length Calculate of the default design with a catalogue unit, beside the sizing
// Calculate of the same design: the office zone on one NW036, rated at the loads window's
// inlets as a design pulls it, in both methods. The fixed length is the one the sizing finds,
// so the solve has an inlet to find in each mode. A designer presses both as often: measured
// on the engine alone, and as the Calculate button runs in a new borehole window linked to the
// average block loads window.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/Korvane.h"
#include "design/borehole/BoreholeSizing.h"
#include "design/borehole/frmBHDesign.h"
#include "design/testing/SizingRun.h"
#include "heatpumps/ModPumpsIO.h"
#include "loads/ZoneUnitRater.h"
#include "loads/frmAvgBlock.h"
#include "platform/ComLoader.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"

namespace {

using namespace borehole;

// The example catalogue's NW036, read once from the program folder.
const heatpumps::pump& Nw036() {
    static const heatpumps::pump model = [] {
        heatpumps::LoadsPumpRows rows;
        if (heatpumps::ModPumpsIO::ReadPumpSeriesFile("NorthfieldNW", 0, rows)) {
            throw std::runtime_error("the example catalogue cannot be read");
        }
        for (int k = 0; k < rows.Size(0); ++k) {
            if (rows.PumpList(0, k).name == "NW036") return rows.PumpList(0, k);
        }
        throw std::runtime_error("no NW036 in the example catalogue");
    }();
    return model;
}

struct CatalogueRun : design_test::SizingRun<BoreholeSizing, BoreholeDesign, SizingState> {
    modLoads::ZoneUnitRater rater{modLoads::ZoneUnitRater::Rule::kAverageBlock, 3.0};

    explicit CatalogueRun(bool gFunction)
        : SizingRun(design_test::OneOfficeZone({1000, 1500}), NewBoreholeDesign(false)) {
        state.useGFunction = gFunction;
        MiniPump& unit = *window.zones[0].pump();
        const heatpumps::pump& model = Nw036();
        unit.setName(model.name);
        unit.setMfgName(model.mfgInfo.mfgName);
        unit.setSeriesName(model.seriesInfo.seriesName);
        unit.setNumber(1);
        unit.setElt(0, 67);
        unit.setElt(1, 70);
        rater.AddModel(unit, model);
        if (rater.Rate(window.zones[0], {85, 50})) throw std::runtime_error("NW036 does not rate");
    }
    RateUnitsAt Rating() {
        return [this](int, const std::array<double, 2>& inletTemp) {
            return rater.Rate(window.zones[0], inletTemp);
        };
    }
    IterationOutcome Size() {
        sizing.CalculateBlockLoads();
        sizing.CalculateUnitPower();
        return sizing.SizeField();
    }
    FixedLengthOutcome Fix(double lengthABore) {
        design.fixedLengthMode = true;
        design.fixedLength = lengthABore;
        sizing.CalculateBlockLoads();
        sizing.CalculateUnitPower();
        return sizing.SolveFixedLength(Rating());
    }
};

double SizedLengthABore(bool gFunction) {
    CatalogueRun run(gFunction);
    run.Size();
    const auto& length = run.design.results.requiredLength;
    return std::max(length[0], length[1]) / run.design.boreholeNumber;
}

void SizingCalculate(benchmark::State& state) {
    const bool gFunction = state.range(0) != 0;
    for (auto _ : state) {
        CatalogueRun run(gFunction);
        benchmark::DoNotOptimize(run.Size());
    }
}
BENCHMARK(SizingCalculate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void FixedLengthCalculate(benchmark::State& state) {
    const bool gFunction = state.range(0) != 0;
    const double lengthABore = SizedLengthABore(gFunction);
    for (auto _ : state) {
        CatalogueRun run(gFunction);
        const FixedLengthOutcome outcome = run.Fix(lengthABore);
        if (outcome.failed) state.SkipWithError("the fixed length refused the design");
        state.counters["passes"] = outcome.passes;
    }
}
BENCHMARK(FixedLengthCalculate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A press past the change limit: the solve at a length a quarter of the one the sizing finds,
// and the search of the least length that holds the change, each trial a whole solve.
void FixedLengthPastTheLimit(benchmark::State& state) {
    const bool gFunction = state.range(0) != 0;
    const double lengthABore = SizedLengthABore(gFunction) / 4;
    for (auto _ : state) {
        CatalogueRun run(gFunction);
        const FixedLengthOutcome outcome = run.Fix(lengthABore);
        const std::optional<ChangeBeyondLimit> beyond =
            run.sizing.FixedLengthChangeBeyondLimit(outcome, {}, run.Rating());
        if (!beyond) state.SkipWithError("the change is within the limit");
        benchmark::DoNotOptimize(beyond);
    }
}
BENCHMARK(FixedLengthPastTheLimit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every message answered as its default, none shown.
class QuietDialogs : public platform::DialogHandler {
public:
    platform::Answer ShowMessage(const platform::MessageRequest&, QWidget*) override {
        return platform::Answer::OK;
    }
    platform::FileDialogResult ShowFileDialog(const platform::FileDialogRequest&,
                                              QWidget*) override {
        return std::nullopt;
    }
    std::optional<QColor> ShowColorDialog(const QColor&, QWidget*) override { return {}; }
    bool ShowPrintSetup(QWidget*) override { return false; }
    bool ShowPrintDialog(QPrinter&, int, QWidget*) override { return false; }
};

template <typename Control>
Control& Named(QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr) throw std::runtime_error(name.toStdString());
    return *control;
}

void Enter(QWidget& window, const QString& name, const QString& text) {
    auto& box = Named<QLineEdit>(window, name);
    box.setFocus();
    box.setText(text);
    emit box.textEdited(text);
    emit box.editingFinished();
}

// The office zone on one NW036 in the average block loads window, linked to a new borehole
// design in the method asked.
struct LinkedWindows {
    Korvane main;
    frmBHDesign* design = nullptr;

    explicit LinkedWindows(bool gFunction) {
        main.show();
        main.menuItem(QStringLiteral("mnuAvgBlock"))->trigger();
        frmAvgBlock* loads = main.NewFrmAvgBlock();
        for (const auto& [box, value] : {std::pair{"LOGainsText(0)", "36"},
                                         {"LOGainsText(4)", "30"},
                                         {"LOHoursText(0)", "1000"},
                                         {"LOHoursText(1)", "1500"}}) {
            Enter(*loads, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        Named<QAbstractButton>(*loads, QStringLiteral("LOSelectCommand")).click();
        auto& models = Named<QComboBox>(*loads, QStringLiteral("LOPumpNameCombo"));
        models.setCurrentIndex(models.findText(QStringLiteral("NW036")));
        Named<QAbstractButton>(*loads, QStringLiteral("LOSelectPumpCommand")).click();
        main.menuItem(QStringLiteral("NewBorehole"))->trigger();
        design = qobject_cast<frmBHDesign*>(main.ActiveForm());
        if (design == nullptr) throw std::runtime_error("no borehole window");
        main.menuItem(QStringLiteral("mnuLink"))->trigger();
        if (gFunction) Named<QCheckBox>(*design, QStringLiteral("CAGFunctionCheck")).click();
    }
    void Calculate() {
        Named<QAbstractButton>(*design, QStringLiteral("CACalculateCommand(1)")).click();
    }
};

void WindowSizingCalculate(benchmark::State& state) {
    LinkedWindows windows(state.range(0) != 0);
    for (auto _ : state) windows.Calculate();
}
BENCHMARK(WindowSizingCalculate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void WindowFixedLengthCalculate(benchmark::State& state) {
    const bool gFunction = state.range(0) != 0;
    LinkedWindows windows(gFunction);
    Named<QCheckBox>(*windows.design, QStringLiteral("PAFixedLengthModeCheck")).click();
    Enter(*windows.design, QStringLiteral("PASeparationText(3)"),
          QString::number(SizedLengthABore(gFunction), 'f', 1));
    for (auto _ : state) windows.Calculate();
}
BENCHMARK(WindowFixedLengthCalculate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir programFolder;
    platform::SetProgramFolder(programFolder.path().toStdString());
    platform::SetLibraryFolder(KORVANE_LIBRARY_DIR);
    std::filesystem::copy(std::filesystem::path(KORVANE_PUMPS_DIR),
                          platform::ProgramFolder() / "pumps",
                          std::filesystem::copy_options::recursive);
    QuietDialogs dialogs;
    platform::SetDialogHandler(&dialogs);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::SetDialogHandler(nullptr);
    return 0;
}

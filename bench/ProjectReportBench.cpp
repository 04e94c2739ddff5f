// Printing a borehole temperature report of a 100-year monthly run (1,200 time steps): the
// field temperature table is rewritten, the report filled and laid out, and its preview shows
// the first page.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "app/Korvane.h"
#include "design/borehole/frmBHDesign.h"
#include "platform/ComLoader.h"
#include "platform/ProgramFolder.h"
#include "platform/ReportPreview.h"
#include "reports/modProjectReports.h"

namespace {

// One set of made-up time steps is put into a borehole window before timing starts, and each timed
// iteration then prints from that same data and disposes of the preview it opened.
constexpr int kSteps = 1200;

// Step 0 is stored too, so each list holds kSteps + 1 entries, indexed by step number. Clearing
// the steps first keeps the appended entries at those indexes.
void GiveTimeSteps(frmBHDesign& window) {
    frmBHDesign::TimeSteps& steps = window.timeSteps();
    steps = {};
    steps.numberOfTimeSteps = kSteps;
    for (int k = 0; k <= kSteps; ++k) {
        steps.timeCountIn.push_back(static_cast<int16_t>(k));
        for (auto* values : {&steps.QIn, &steps.powerIn, &steps.TBoreIn, &steps.TfIn,
                             &steps.ExWTIn, &steps.EWTIn, &steps.minEWTIn, &steps.maxEWTIn}) {
            // Repeats every 120 steps, from 50 up to 79.75: step 121 gives 121 % 120 = 1, so
            // 50.25.
            values->push_back(50 + k % 120 * 0.25);
        }
    }
}

// Previews are found among the application's top-level widgets, a list returned by value, so
// closing one does not disturb the loop.
void CloseAndPaintPreviews(bool paint) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<platform::ReportPreview*>(widget)) {
            if (paint) preview->grab();  // the first page as the user sees it
            preview->close();
        }
    }
    // Handles events left pending by the closing within the same iteration, so they don't pile up
    // over the run.
    QApplication::processEvents();
}

void BM_LoadsAndTemperaturesReport(benchmark::State& state) {
    Korvane main;
    main.show();
    main.menuItem(QStringLiteral("NewBorehole"))->trigger();
    auto* window = qobject_cast<frmBHDesign*>(main.ActiveForm());
    if (window == nullptr) {
        state.SkipWithError("no borehole window");
        return;
    }
    GiveTimeSteps(*window);
    for (auto _ : state) {
        modProjectReports::PrintBoreholeReport(*window, frmBHDesign::Report::TemperaturesDetailed,
                                               true);
        CloseAndPaintPreviews(true);
    }
    // Makes the reported rate time steps per second, not reports.
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_LoadsAndTemperaturesReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir programFolder;
    platform::SetProgramFolder(programFolder.path().toStdString());
    platform::SetLibraryFolder(KORVANE_LIBRARY_DIR);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

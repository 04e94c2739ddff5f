// Whether an opened design's results are current: those a Calculate of the design as it opens
// (its zones as its zone file now holds them, its inputs as read) would show, worked out on
// copies so that the window, the loads window and the user see nothing of it.
#include <QLabel>

#include <exception>

#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "design/DesignWindow.h"
#include "design/LoadsZonesCopy.h"
#include "loads/LoadsPanel.h"
#include "platform/Dialogs.h"

namespace {

// "A Calculate of this design with the zones of %1 as they are now would not give the results
// it was saved with ..."
constexpr int32_t kResultsNotCurrentText = 11830;

}  // namespace

void DesignWindow::SettleOpenedResults() {
    LoadsWindow* loads = LoadsHome();
    if (loads == nullptr) return;
    bool same = false;
    bool refusal = false;
    // A check that cannot be made cannot call the results current.
    try {
        LoadsZonesCopy zones(*loads, MetricCheckValue());
        const modLoads::LoadsPanel& panel = loads->loadsPanel();
        const std::optional<Recalculated> recalculated =
            RecalculateOpened(zones, panel.conditions.flowRate, panel.conditions.inletTemp);
        if (!recalculated) return;  // saved without results: nothing to compare
        if (recalculated->sizes) {
            // Saved without a length, a mode Calculate refuses shows none rather than 0.0.
            for (int mode = 0; mode < 2; ++mode) {
                if (recalculated->refused[mode] && recalculated->savedLength[mode] == 0) {
                    MarkModeNotSized(mode);
                    refusal = true;
                }
            }
            same = ShowsSameResults(*recalculated);
        }
    } catch (const std::exception&) {
        same = false;
    }
    SetResultsCaptions();
    ShowResults();
    if (same && !refusal) return;
    if (same) {
        // What a Calculate would refuse again: not current, yet nothing to calculate anew.
        MarkResultsRefused();
        return;
    }
    MarkResultsStale();
    platform::MsgBox(modResource::ResourceQText(kResultsNotCurrentText).arg(workingZoneFile()),
                     platform::Buttons::OK, platform::Icon::Information, {}, this);
}

bool DesignWindow::ShowsSameResults(const Recalculated& recalculated) {
    SetResultsCaptions();
    ShowResults();
    const QStringList saved = ShownLabelTexts();
    const std::array<bool, 2> savedNotSized = notSized_;
    // The swap is undone whatever the showing raises.
    struct Swapped {
        const Recalculated& recalculated;
        DesignWindow& window;
        std::array<bool, 2> notSized;
        ~Swapped() {
            recalculated.swap();
            window.notSized_ = notSized;
        }
    };
    recalculated.swap();
    const Swapped undo{recalculated, *this, savedNotSized};
    notSized_ = recalculated.refused;
    SetResultsCaptions();
    ShowResults();
    return ShownLabelTexts() == saved;
}

QStringList DesignWindow::ShownLabelTexts() const {
    QStringList texts;
    for (const QLabel* label : findChildren<QLabel*>()) {
        texts << label->objectName() + QLatin1Char('=') + label->text();
    }
    return texts;
}

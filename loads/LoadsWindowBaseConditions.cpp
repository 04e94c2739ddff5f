// The design loop conditions of both loads windows: the design entering water temperature of
// each mode and the design loop flow, at which the zones' pumps are rated. Kept in deg F and gpm
// per ton within 0 to 212 of either; a value outside is reset at once to the box's default, and
// a box left at 0 takes 32 deg F or 3.0 gpm per ton (the rules of ZoneFieldRules.h, which the
// zone file reader applies too).
#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "loads/LoadsWindowBase.h"
#include "loads/ZoneFieldRules.h"
#include "platform/TrappedConnection.h"
#include "platform/WindowSwitches.h"
#include "runtime/Format.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"

namespace {

namespace ZoneFieldRules = modLoads::ZoneFieldRules;

constexpr int kFlowBox = 2;

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

void LoadsWindowBase::connectDesignConditions(std::function<void(int)> leave,
                                              std::function<bool(int)> enter) {
    for (int index = 0; index <= kFlowBox; ++index) {
        QLineEdit& edit = index < kFlowBox ? box("LOInletTempText", index) : box("FLFlowRateText");
        onTyping(edit, [this, index] {
            if (index < kFlowBox) {
                LOInletTempText_Change(index);
            } else {
                FLFlowRateText_Change();
            }
        });
        onLeave(edit, [this, leave, index] { keepingUntypedSave([&] { leave(index); }); });
        onKeyPress(edit, [this, enter, index](int key, Qt::KeyboardModifiers) {
            bool swallowed = false;
            if (IsEnter(key)) keepingUntypedSave([&] { swallowed = enter(index); });
            return swallowed;
        });
    }
}

void LoadsWindowBase::keepingUntypedSave(const std::function<void()>& step) {
    // A box passed through without an entry changes nothing of the user's: the re-rating its
    // leave runs is the program's.
    const ZonesEdit before = zonesEdit();
    const bool typed = designBoxTypedFor_.lock() == loadsPanel().shown;
    designBoxTypedFor_.reset();
    step();
    if (!typed) setZonesEdit(before);
}

void LoadsWindowBase::designBoxTyped() {
    // The key is a change of the user's, left or not, as a key in a load box is.
    setUnsaved();
    designBoxTypedFor_ = loadsPanel().shown;
    korvane().links().ZoneConditionsChanged(*this);
}

bool LoadsWindowBase::activationMovesFocus() const {
    // A switch is no leaving: the control in use, a design box included, keeps the focus and
    // is left by the user alone.
    return platform::ControlInUse(*this) == nullptr;
}

QString LoadsWindowBase::temperatureText(double fahrenheit) const {
    const double shown = metric() ? (fahrenheit - 32) * 5 / 9 : fahrenheit;
    return QString::fromStdString(runtime::Format(shown, "###0.0"));
}

QString LoadsWindowBase::flowText(double gpmPerTon) const {
    const double shown = metric() ? gpmPerTon * runtime::kLitresPerGallon : gpmPerTon;
    return QString::fromStdString(runtime::Format(shown, "###0.0"));
}

void LoadsWindowBase::LOInletTempText_Change(int index) {
    if (settingUnits()) return;
    const auto mode = static_cast<std::size_t>(index);
    storeTypedTemperature(box("LOInletTempText", index), loadsPanel().conditions().inletTemp[mode],
                          ZoneFieldRules::kInletTemp[mode]);
    designBoxTyped();
}

bool LoadsWindowBase::storeTypedTemperature(QLineEdit& edit, double& stored,
                                            const runtime::FieldRule& rule) {
    const auto typed = runtime::ParseNumber(edit.text().toStdString());
    if (!typed) {
        stored = 0;
        return false;
    }
    stored = metric() ? *typed * 9 / 5 + 32 : *typed;
    // The default is kept exactly; the box shows it rounded.
    if (runtime::ApplyFieldRule(ZoneFieldRules::WhileTyping(rule), stored)) {
        writeBox(edit, temperatureText(stored));
    }
    return true;
}

void LoadsWindowBase::keepDesignTemperature(int index) {
    QLineEdit& edit = box("LOInletTempText", index);
    double& stored = loadsPanel().conditions().inletTemp[static_cast<std::size_t>(index)];
    // An empty, unreadable or zero entry ends as freezing.
    const double freezing = *ZoneFieldRules::kInletTemp[static_cast<std::size_t>(index)].zero;
    if (stored == freezing || stored == 0) {
        if (runtime::Val(edit.text().toStdString()) == 0) stored = freezing;
        writeBox(edit, temperatureText(stored));
    }
    setUnsaved();
    // The design whose set it is shows what the set keeps, not the 0 typed on the way.
    korvane().links().ZoneConditionsChanged(*this);
}

void LoadsWindowBase::FLFlowRateText_Change() {
    if (settingUnits()) return;
    QLineEdit& edit = box("FLFlowRateText");
    double& stored = loadsPanel().conditions().flowRate;
    const auto typed = runtime::ParseNumber(edit.text().toStdString());
    if (!typed) {
        stored = 0;
    } else {
        stored = metric() ? *typed / runtime::kLitresPerGallon : *typed;
        if (runtime::ApplyFieldRule(ZoneFieldRules::WhileTyping(ZoneFieldRules::kFlowRate),
                                    stored)) {
            writeBox(edit, flowText(stored));
        }
    }
    designBoxTyped();
}

void LoadsWindowBase::keepDesignFlow() {
    double& stored = loadsPanel().conditions().flowRate;
    if (runtime::ApplyFieldRule(ZoneFieldRules::kFlowRate, stored)) {
        writeBox(box("FLFlowRateText"), flowText(stored));
    }
    setUnsaved();
    korvane().links().ZoneConditionsChanged(*this);
}

void LoadsWindowBase::SetFluidsTabbedPaneSwitchVariables() {
    const bool inMetric = metric();
    const ModLoadsIO::ZoneDesignConditions& conditions = loadsPanel().conditions();
    static_cast<QLabel&>(control("LOSpecLabel", 5))
        .setText(modResource::ResourceQText(inMetric ? 2109 : 2110));
    static_cast<QLabel&>(control(QStringLiteral("LOFlowRateUnitsLabel")))
        .setText(modResource::ResourceQText(inMetric ? 2209 : 2210));
    // Shown only: the stored values keep every digit.
    for (int mode = 0; mode <= 1; ++mode) {
        writeBox(box("LOInletTempText", mode),
                 temperatureText(conditions.inletTemp[static_cast<std::size_t>(mode)]));
    }
    writeBox(box("FLFlowRateText"), flowText(conditions.flowRate));
}

void LoadsWindowBase::resetWindowVariables() {
    setFileName({});
    modLoads::LoadsPanel& panel = loadsPanel();
    ModLoadsIO::ZoneDesignConditions& conditions = panel.conditions();
    updating_ = samePumpUpdated_ = returningFromDetails_ = selectingPump_ = beenHere_ = false;
    conditions = modLoads::NewZoneConditions(std::move(conditions.activeSeries));
    temporaryInletTemp_ = {67, 70};
    panel.zones().zoneCount = 0;
    panel.zones().workingFile.workingZoneFile.clear();
    panel.zones().workingFile.workingZoneDirectory = korvane().registry().MainDirectory() / "zones";
    resetProjectInformation();
}

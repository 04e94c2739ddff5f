#include "loads/LoadsWindowBase.h"

#include <QCheckBox>
#include <QPushButton>

#include "app/Korvane.h"
#include "app/WindowFont.h"
#include "app/modResource.h"
#include "heatpumps/LoadsPumpCatalogue.h"
#include "heatpumps/ModPumpsIO.h"
#include "platform/Dialogs.h"
#include "runtime/RunTimeError.h"

LoadsWindowBase::LoadsWindowBase(Korvane& main, const QString& formName)
    : ChildWindow(main, formName), saveCommand_(new QPushButton(this)) {
    createMetricCheck();
    // Enabled while the zones have unsaved changes; the zone pages show it.
    saveCommand_->setObjectName(QStringLiteral("LOSaveCommand"));
    saveCommand_->setEnabled(false);
    saveCommand_->setVisible(false);
}

int16_t LoadsWindowBase::zoneNumber() const { return static_cast<int16_t>(zones_.size()); }

const Zone& LoadsWindowBase::ZoneList(int zone) const {
    if (zone < 0 || zone >= static_cast<int>(zones_.size())) {
        runtime::Raise(runtime::kSubscriptOutOfRange);
    }
    return zones_[zone];
}

QAbstractButton* LoadsWindowBase::LOSaveCommand() const { return saveCommand_; }

void LoadsWindowBase::LOSaveCommand_Click() {
    // Nothing is unsaved until zones can be edited.
}

void LoadsWindowBase::loadLoadsWindow(double widthTwips, double heightTwips, double leftTwips) {
    ApplyWindowFont(this);
    setFormSize(widthTwips, heightTwips);
    // The count does not include this window yet.
    const double offset = CascadeOffset(korvane().registry().windowCounter() + 1);
    setFormPosition(leftTwips + offset, 500 + offset);
    if (korvane().MetricTicked()) MetricCheck()->setChecked(true);
    workingZoneDirectory_ = korvane().registry().MainDirectory() / "zones";
    readCatalogueIndex();
}

void LoadsWindowBase::readCatalogueIndex() {
    heatpumps::LoadsPumpIndex index;
    if (const auto message = heatpumps::ModPumpsIO::ReadPumpListFile(index)) {
        const QString text = QString::fromStdString(
            message->Text([](int id) { return modResource::ResourceText(id); }));
        const auto icon = message->icon == heatpumps::MessageIcon::Exclamation
                              ? platform::Icon::Warning
                              : platform::Icon::None;
        const QString title =
            message->titleId != 0 ? modResource::ResourceQText(message->titleId) : QString();
        platform::MsgBox(text, platform::Buttons::OK, icon, title, this);
    }
    zavTotalSeriesCount_ = index.zavTotalSeriesCount;
}

void LoadsWindowBase::Form_Activate() {
    korvane().setDocumentCommandsEnabled(false);
    korvane().setUnitChecks(MetricCheck()->isChecked());
}

void LoadsWindowBase::unregister() {
    WindowRegistry& registry = korvane().registry();
    registry.setWindowCounter(static_cast<int16_t>(registry.windowCounter() - 1));
    korvane().mnuUnlink_Click();
}

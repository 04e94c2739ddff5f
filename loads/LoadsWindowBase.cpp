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
    resetProjectInformation();
}

int16_t LoadsWindowBase::zoneNumber() const { return panel_.zones.zoneNumber(); }

const Zone& LoadsWindowBase::ZoneList(int zone) const {
    if (zone < 0 || zone >= panel_.zones.zoneNumber()) {
        runtime::Raise(runtime::kSubscriptOutOfRange);
    }
    return panel_.zones.ZoneList[static_cast<std::size_t>(zone)];
}

const QString& LoadsWindowBase::workingZoneFile() const {
    workingZoneFileText_ = QString::fromStdString(panel_.zones.workingFile.workingZoneFile);
    return workingZoneFileText_;
}

bool LoadsWindowBase::openCall() const { return korvane().registry().openCall(); }

bool LoadsWindowBase::saveCancelled() const { return korvane().registry().saveCancelled(); }

bool LoadsWindowBase::ResidentialView() const { return korvane().ResidentialView(); }

void LoadsWindowBase::Import1_Click(const QString& importFileName, int16_t fileType) {
    korvane().Import1_Click(importFileName, fileType);
}

QAbstractButton* LoadsWindowBase::LOSaveCommand() const { return saveCommand_; }

void LoadsWindowBase::LOSaveCommand_Click() {
    // Nothing is unsaved until zones can be edited.
}

void LoadsWindowBase::loadLoadsWindow(double widthTwips, double heightTwips, double leftTwips) {
    ApplyWindowFont(this);
    placeLoadsWindow(widthTwips, heightTwips, leftTwips);
    if (korvane().MetricTicked()) MetricCheck()->setChecked(true);
    panel_.zones.workingFile.workingZoneDirectory = korvane().registry().MainDirectory() / "zones";
    readCatalogueIndex();
}

void LoadsWindowBase::placeLoadsWindow(double widthTwips, double heightTwips, double leftTwips) {
    setFormSize(widthTwips, heightTwips);
    // The count does not include this window yet.
    const double offset = CascadeOffset(korvane().registry().windowCounter() + 1);
    setFormPosition(leftTwips + offset, 500 + offset);
}

void LoadsWindowBase::resetProjectInformation() {
    projectInformation_ = {};
    projectInformation_.currentDate = QDate::currentDate();
    projectInformation_.projectStartDate = QDate::currentDate();
}

void LoadsWindowBase::readCatalogueIndex() {
    if (const auto message = heatpumps::ModPumpsIO::ReadPumpListFile(panel_.catalogue)) {
        const QString text = QString::fromStdString(
            message->Text([](int id) { return modResource::ResourceText(id); }));
        const auto icon = message->icon == heatpumps::MessageIcon::Exclamation
                              ? platform::Icon::Warning
                              : platform::Icon::None;
        const QString title =
            message->titleId != 0 ? modResource::ResourceQText(message->titleId) : QString();
        platform::MsgBox(text, platform::Buttons::OK, icon, title, this);
    }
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

// A loads window for the link tests: the loads procedures' test window with the link members a
// design window reaches (link id, project information, pump update, reset, a new set of its
// own, the save of a set) and its link lights.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPointer>

#include "TestLoadsWindow.h"
#include "app/Korvane.h"
#include "shell/modResource.h"
#include "design/DesignWindow.h"
#include "loads/ModLoadsIO.h"
#include "loads/ZoneSet.h"
#include "loads/link/modFun.h"
#include "loads/modLoads.h"
#include "zones/MiniPump.h"

namespace borehole_tests {

// Replaces the work of a loads window with records a test can read: calls to update pumps, rate
// units and reset only raise counters, while the link id, linked design and project information
// are plain stored values. Saving a set and showing a new one still go through the real loads
// procedures. A test usually fills it with setZones, lets a design window act on it through the
// overridden members, then checks the counters and the title.
class FakeLoadsWindow : public loads_tests::TestLoadsWindow {
public:
    FakeLoadsWindow(Korvane& main, const char* formName)
        : TestLoadsWindow(QString::fromLatin1(formName)), main_(main) {
        for (int index = 0; index <= 7; ++index) {
            // The lights carry indexed object names so that they can be looked up by name. Of 0 to
            // 7, only light 6 starts visible.
            auto* light = new QLabel(this);
            light->setObjectName(QStringLiteral("imgLinkLight(%1)").arg(index));
            light->setVisible(index == 6);
        }
        setWindowTitle(modResource::ResourceQText(isZoneManager() ? 1031 : 1030));
    }

    // The form name decides which of the two loads windows this one plays, and with it the
    // starting title.
    bool isZoneManager() const { return objectName() == QLatin1String("frmZoneManage"); }

    int16_t designLinkID() const override { return designLinkID_; }
    void setDesignLinkID(int16_t value) override { designLinkID_ = value; }
    DocumentWindow* linkedDesign() const override {
        return dynamic_cast<DocumentWindow*>(linkedDesign_.data());
    }
    void setLinkedDesign(DocumentWindow* design) override {
        // The design is held as a QWidget because QPointer tracks QObjects, and linkedDesign casts
        // it back. Passing null unlinks and restores the unlinked title.
        linkedDesign_ = dynamic_cast<QWidget*>(design);
        setWindowTitle(design != nullptr ? modFun::LoadsCaption(Name(), design->Caption())
                                         : modFun::LoadsTitle(Name()));
    }
    LoadsProjectInformation& projectInformation() override { return information; }
    void LOUpdatePumpsCommand_Click() override { ++pumpUpdates; }
    void RateUnitsAt(const std::array<double, 2>& /*inletTemp*/) override { ++unitRatings; }
    void InitializeVariables() override { ++resets; }
    void ShowNewZoneSet() override {
        modLoads::ShowZoneSet(*this, std::make_shared<modLoads::ZoneSet>());
        // Showing a new set therefore also adds one to resets.
        InitializeVariables();
    }
    bool SaveZoneSet(modLoads::ZoneSet& set, const QString& projectFileName) override {
        return ModLoadsIO::SaveZoneSet(set, projectFileName.toStdString(), this);
    }

    // Zones with their own loads: zone i has block loads 10 (i + 1) in cooling.
    void setZones(int count) {
        // Replaces whatever zones were there. The list rows, ZoneList and zoneCount must stay in
        // step, so all three are rebuilt together.
        auto& zones = loadsPanel().zones();
        zones.ZoneList.clear();
        auto& list = control<QListWidget>("LOZoneList");
        list.clear();
        for (int zone = 0; zone < count; ++zone) {
            Zone z;
            z.setName("Office " + std::to_string(zone));
            z.setPump(std::make_shared<MiniPump>());
            // Values differ by zone so that a mix-up shows: zone 2 gets capacity 32, a gain of 30,
            // 1002 hours and a total load of 902.
            z.pump()->setCapacity(0, 30 + zone);
            z.pump()->setName("HP-" + std::to_string(zone));
            z.setGains(1, 0, 10.0 * (zone + 1));
            z.setHours(0, 1000 + zone);
            z.setDays(5);
            z.setTotalLoads(6, 0, 900.0 + zone);
            zones.ZoneList.push_back(z);
            list.addItem(QString::fromStdString(z.name()));
        }
        zones.zoneCount = static_cast<int16_t>(count);
    }

    LoadsProjectInformation information;
    int pumpUpdates = 0;
    int unitRatings = 0;
    int resets = 0;

private:
    Korvane& main_;
    int16_t designLinkID_ = 0;
    // Becomes null by itself when the design window is destroyed, so linkedDesign then returns
    // null instead of a dangling pointer.
    QPointer<QWidget> linkedDesign_;
};

}  // namespace borehole_tests

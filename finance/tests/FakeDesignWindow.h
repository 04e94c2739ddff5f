// A design window as the finance import reads it, with its values set by the test, and the
// loads window it may be linked to. A member named in `missing` is one the window lacks.
#pragma once

#include <array>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "shell/DocumentWindow.h"
#include "shell/LoadsWindow.h"
#include "zones/Zone.h"
#include "runtime/RunTimeError.h"

// Test doubles for two window interfaces, driven by public fields that a test sets before handing
// the window to the code it exercises. The design window answers its value getters from those
// fields, and its loads pointer can lead to the loads window, whose answers are fixed except for
// its zone count. Getters that go through Has look in `missing` first and raise an error when
// their name is there; the others ignore that set. A setter either stores into the field its
// getter reads or drops its argument.
class FakeLoadsWindow : public LoadsWindow {
public:
    // Only the count can be set: zoneNumber reports it, but ZoneList raises for each index, so a
    // reader can learn how many zones there are and not read one.
    int16_t zones = 0;

    QString Name() const override { return QStringLiteral("frmZoneManage"); }
    int16_t zoneNumber() const override { return zones; }
    const Zone& ZoneList(int) const override { runtime::Raise(runtime::kSubscriptOutOfRange); }
    int16_t designLinkID() const override { return 0; }
    void setDesignLinkID(int16_t) override {}
    QAbstractButton* LOSaveCommand() const override { return nullptr; }
    void LOSaveCommand_Click() override {}
    const std::filesystem::path& workingZoneDirectory() const override { return folder_; }
    const QString& workingZoneFile() const override { return file_; }
    bool workingFileCheck() const override { return false; }
    int16_t zavTotalSeriesCount() const override { return 1; }
    QCheckBox* MetricCheck() const override { return nullptr; }

private:
    // Both getters return references, so the empty values they hand out have to live as long as
    // the window.
    std::filesystem::path folder_;
    QString file_;
};

class FakeDesignWindow : public DocumentWindow {
public:
    // What the window holds, in English units.
    QString fileName;
    QString caption = QStringLiteral("Borehole Design Project #1");
    QString link;  // the loads window's form name, empty when not linked
    // Not owned: the test keeps the loads window alive while this points to it. It is independent
    // of `link`, so a test sets both to describe a linked window.
    LoadsWindow* loads = nullptr;
    std::vector<Zone> zones;
    double years = 15;
    // Indexed by mode, so only 0 and 1 are valid.
    std::array<double, 2> cop = {4.2, 3.6};
    std::array<double, 7> extra = {2.0, 1.7, 0.5, 0.3, 0.25, 0.2, 0.18};
    double motorEfficiency = 85;
    double towerCapacity = 0;
    double boilerCapacity = 0;
    double towerHours = 0;
    // The designated initializers have to keep the order in which ProjectInformation declares its
    // members.
    ProjectInformation information = {.projectName = "Library",
                                      .designerName = "A. Designer",
                                      .clientName = "Town of Elm",
                                      .addressLine1 = "1 Main Street",
                                      .addressLine2 = "",
                                      .city = "Elm",
                                      .state = "OH",
                                      .zip = "43001",
                                      .country = "USA",
                                      .phone = "555-0100",
                                      .fax = "",
                                      .email = "design@elm.example",
                                      .comments = "not imported",
                                      .currentDate = Day(2024, 3, 15),
                                      .projectStartDate = Day(2024, 6, 1)};
    // Names are compared exactly with the strings given to Has, so a name that no getter passes
    // has no effect.
    std::set<std::string> missing;

    // Adds a zone with its four design-day loads of one mode and its hours of that mode.
    void addZone(int mode, std::array<double, 4> gains, double hours) {
        // Each call appends a new zone. addZone(1, {10, 20, 30, 40}, 500) gives that zone gains 10
        // to 40 for periods 0 to 3 in mode 1 and leaves mode 0 as a new Zone has it.
        Zone zone;
        for (int period = 0; period < 4; ++period) zone.setGains(period, mode, gains[period]);
        zone.setHours(mode, hours);
        zones.push_back(zone);
    }

    int16_t counter() const override { return 1; }
    void setCounter(int16_t) override {}
    int16_t myID() const override { return 1; }
    void setMyID(int16_t) override {}
    QCheckBox* MetricCheck() const override { return nullptr; }
    bool settingUnits() const override { return false; }
    void setSettingUnits(bool) override {}
    const std::filesystem::path& directoryName() const override { return folder_; }
    void setDirectoryName(std::filesystem::path) override {}
    const QString& FileName() const override { return fileName; }
    void setFileName(const QString& value) override { fileName = value; }
    // Follows from fileName, which is why its setter stores nothing.
    bool currentFileCheck() const override { return !fileName.isEmpty(); }
    void setCurrentFileCheck(bool) override {}
    QString Caption() const override { return caption; }
    void setCaption(const QString& value) override { caption = value; }
    const QString& linkType() const override { return link; }
    void setLinkType(const QString& value) override { link = value; }
    LoadsWindow* LoadsHome() const override { return loads; }
    void setLoadsHome(LoadsWindow* value) override { loads = value; }
    int16_t zoneNumber() const override { return static_cast<int16_t>(zones.size()); }
    const Zone& ZoneList(int zone) const override {
        // Indexes start at 0: with two zones, 0 and 1 are served while -1 and 2 raise. The test
        // comes first because operator[] on a vector checks nothing.
        if (zone < 0 || zone >= static_cast<int>(zones.size())) {
            runtime::Raise(runtime::kSubscriptOutOfRange);
        }
        return zones[zone];
    }
    int16_t checkZoneFile() override { return 7; }
    void saveZAVFile(const std::filesystem::path&) override {}
    void saveINIFile() override {}
    void Print_Click() override {}
    void Form_Activate() override {}

    double numberOfYears() const override { return Has("numberOfYears", years); }
    // at() runs before Has is entered, so a mode outside 0 and 1 throws std::out_of_range even
    // when seasonalCOP is listed as missing.
    double seasonalCOP(int mode) const override { return Has("seasonalCOP", cop.at(mode)); }
    double extraKW(int index) const override { return Has("extraKW", extra.at(index)); }
    double pumpMotorEfficiency() const override {
        return Has("pumpMotorEfficiency", motorEfficiency);
    }
    double condenserCapacity2() const override { return Has("condenserCapacity2", towerCapacity); }
    double boilerCapacity2() const override { return Has("boilerCapacity2", boilerCapacity); }
    double coolingTowerHours2() const override { return Has("coolingTowerHours2", towerHours); }
    const ProjectInformation& projectInformation() const override {
        // The explicit type keeps T a reference. Deduced, it would be a plain ProjectInformation,
        // and the getter would return a reference to a temporary copy.
        return Has<const ProjectInformation&>("projectInformation", information);
    }

private:
    static runtime::Date Day(int year, unsigned month, unsigned day) {
        return runtime::Date{std::chrono::year{year}, std::chrono::month{month},
                             std::chrono::day{day}};
    }
    template <typename T>
    T Has(const char* member, T value) const {
        // With `missing` holding "extraKW", extraKW(0) raises while numberOfYears() still returns
        // 15.
        if (missing.count(member) != 0) runtime::Raise(runtime::kMemberNotFound);
        return value;
    }

    std::filesystem::path folder_;
};

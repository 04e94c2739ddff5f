// The main window's registry of open child windows: which design windows of each kind are open
// and under which index, which single-instance windows are open, how many child windows exist,
// which file each design window shows, and the values that pass between the main window's
// commands and the child windows (folders of the last File Open, a cancelled save, the chosen
// project report, the finance import's choice, the zone files the program wrote).
//
// Plain data owned by the main window. An index outside a member's range (a kind above 4, a
// registry index above 50, a financeDesignerIndex element other than 0 or 1) raises run-time
// error 9 and changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "shell/DesignKind.h"

class WindowRegistry {
public:
    static constexpr int kMaxDesignWindows = 50;

    // The program folder; the loads windows build their zone folder from it.
    const std::filesystem::path& MainDirectory() const { return MainDirectory_; }
    void setMainDirectory(std::filesystem::path value) { MainDirectory_ = std::move(value); }

    // The folder of the file chosen by the last File Open.
    const std::filesystem::path& TempDirectory() const { return TempDirectory_; }
    void setTempDirectory(std::filesystem::path value) { TempDirectory_ = std::move(value); }

    // True while File Open creates a window for a chosen file.
    bool openCall() const { return openCall_; }
    void setOpenCall(bool value) { openCall_ = value; }

    // True while the program's close closes its windows: a Cancel anywhere stops it.
    bool closingProgram() const { return closingProgram_; }
    void setClosingProgram(bool value) { closingProgram_ = value; }

    // A stamp of what this program last wrote to each zone file (ModLoadsIO::FileStamp), empty
    // for a file it did not write: a file that bears another stamp was changed by another
    // program.
    std::string zoneFileWritten(const std::filesystem::path& file) const;
    void setZoneFileWritten(const std::filesystem::path& file, std::string stamp);

    // True when the last Save or Save As did not happen.
    bool saveCancelled() const { return saveCancelled_; }
    void setSaveCancelled(bool value) { saveCancelled_ = value; }

    // Full path of the design file a window shows; kind 0 borehole, 1 surface water,
    // 2 horizontal (3 and 4 unused), index 0-50 (0 unused). Empty when none.
    const std::filesystem::path& openWindowFiles(int kind, int index) const;
    void setOpenWindowFiles(int kind, int index, std::filesystem::path value);

    // Open child windows; new windows take their cascaded start position from it.
    int16_t windowCounter() const { return windowCounter_; }
    void setWindowCounter(int16_t value) { windowCounter_ = value; }

    // Registry index of the newest design window of each kind.
    int16_t bHMarker() const { return marker(DesignKind::Borehole); }
    void setBHMarker(int16_t value) { setMarker(DesignKind::Borehole, value); }
    int16_t hZMarker() const { return marker(DesignKind::Horizontal); }
    void setHZMarker(int16_t value) { setMarker(DesignKind::Horizontal, value); }
    int16_t sWMarker() const { return marker(DesignKind::SurfaceWater); }
    void setSWMarker(int16_t value) { setMarker(DesignKind::SurfaceWater, value); }
    int16_t marker(DesignKind kind) const;
    void setMarker(DesignKind kind, int16_t value);

    // True while the design window with that registry index (0-50) is open.
    bool bHExists(int index) const { return exists(DesignKind::Borehole, index); }
    void setBHExists(int index, bool value) { setExists(DesignKind::Borehole, index, value); }
    bool hZExists(int index) const { return exists(DesignKind::Horizontal, index); }
    void setHZExists(int index, bool value) { setExists(DesignKind::Horizontal, index, value); }
    bool sWExists(int index) const { return exists(DesignKind::SurfaceWater, index); }
    void setSWExists(int index, bool value) { setExists(DesignKind::SurfaceWater, index, value); }
    bool exists(DesignKind kind, int index) const;
    void setExists(DesignKind kind, int index, bool value);

    // The single-instance windows.
    bool HPEditWindowExists() const { return HPEditWindowExists_; }
    void setHPEditWindowExists(bool value) { HPEditWindowExists_ = value; }
    bool frmZoneManageWindowExists() const { return frmZoneManageWindowExists_; }
    void setFrmZoneManageWindowExists(bool value) { frmZoneManageWindowExists_ = value; }
    bool frmAvgBlockWindowExists() const { return frmAvgBlockWindowExists_; }
    void setFrmAvgBlockWindowExists(bool value) { frmAvgBlockWindowExists_ = value; }
    bool frmFinanceWindowExists() const { return frmFinanceWindowExists_; }
    void setFrmFinanceWindowExists(bool value) { frmFinanceWindowExists_ = value; }
    bool frmThermalConductivityWindowExists() const { return frmThermalConductivityExists_; }
    void setFrmThermalConductivityWindowExists(bool value) {
        frmThermalConductivityExists_ = value;
    }
    bool frmDiffusivityCalcExists() const { return frmDiffusivityCalcExists_; }
    void setFrmDiffusivityCalcExists(bool value) { frmDiffusivityCalcExists_ = value; }
    bool frmPumpPowerCalcExists() const { return frmPumpPowerCalcExists_; }
    void setFrmPumpPowerCalcExists(bool value) { frmPumpPowerCalcExists_ = value; }
    bool frmEqvHoursCalcExists() const { return frmEqvHoursCalcExists_; }
    void setFrmEqvHoursCalcExists(bool value) { frmEqvHoursCalcExists_ = value; }
    bool frmImport1Exists() const { return frmImport1Exists_; }
    void setFrmImport1Exists(bool value) { frmImport1Exists_ = value; }

    // The project report chosen in the report options dialog: 0-5, or 100 for Cancel.
    int16_t PrintOption() const { return PrintOption_; }
    void setPrintOption(int16_t value) { PrintOption_ = value; }

    // The finance import's choice: element 0 the design kind (0 borehole, 1 horizontal,
    // 2 surface water), element 1 the registry index; -1 and -1 for nothing chosen.
    int16_t financeDesignerIndex(int element) const;
    void setFinanceDesignerIndex(int element, int16_t value);

    // True when any design window or single-instance window is registered as open.
    bool AnyChildWindowOpen() const;

    // The highest registry index open in any kind, 0 when none.
    int HighestOpenIndex() const;

private:
    static constexpr int kFileKinds = 5;
    static constexpr int kIndexes = kMaxDesignWindows + 1;

    std::filesystem::path MainDirectory_;
    std::filesystem::path TempDirectory_;
    bool openCall_ = false;
    bool saveCancelled_ = false;
    bool closingProgram_ = false;
    std::map<std::filesystem::path, std::string> zoneFilesWritten_;
    std::array<std::array<std::filesystem::path, kIndexes>, kFileKinds> openWindowFiles_;
    int16_t windowCounter_ = 0;
    std::array<int16_t, 3> markers_{};
    std::array<std::array<bool, kIndexes>, 3> exists_{};
    bool HPEditWindowExists_ = false;
    bool frmZoneManageWindowExists_ = false;
    bool frmAvgBlockWindowExists_ = false;
    bool frmFinanceWindowExists_ = false;
    bool frmThermalConductivityExists_ = false;
    bool frmDiffusivityCalcExists_ = false;
    bool frmPumpPowerCalcExists_ = false;
    bool frmEqvHoursCalcExists_ = false;
    bool frmImport1Exists_ = false;
    int16_t PrintOption_ = 0;
    std::array<int16_t, 2> financeDesignerIndex_{};
};

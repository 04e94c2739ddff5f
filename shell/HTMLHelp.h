// The program's wrapper of the help engine: a caller sets the help file and the display options
// as properties and calls one operation.
//
// Before each display the wrapper checks the help file's name and existence and completes a
// bare file name from the help registration or the program folder; it then hands the call to
// the platform's help viewer (platform/HelpViewer.h) and keeps the handle of the window that
// opened. Every problem is reported by the wrapper itself, in "HTML Help Class" message boxes
// with fixed English texts, and ends the operation. The registration and version operations
// work on the platform's registry stand-in, which on Linux holds nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/HelpViewer.h"

class QWidget;

class HTMLHelp {
public:
    // The file the Help command opens, under the program folder.
    static std::string ProgramHelpFile();

    // --- properties -------------------------------------------------------------------------
    const std::string& CHMFile() const { return chmFile_; }
    void setCHMFile(std::string file) { chmFile_ = std::move(file); }
    const std::string& HHWindow() const { return hhWindow_; }
    void setHHWindow(std::string window) { hhWindow_ = std::move(window); }
    bool HHShowOnTop() const { return hhShowOnTop_; }
    void setHHShowOnTop(bool onTop) { hhShowOnTop_ = onTop; }
    const std::string& HHTopicURL() const { return hhTopicURL_; }
    void setHHTopicURL(std::string url) { hhTopicURL_ = std::move(url); }
    int32_t HHTopicID() const { return hhTopicID_; }
    void setHHTopicID(int32_t id) { hhTopicID_ = id; }
    const std::string& HHKeyword() const { return hhKeyword_; }
    void setHHKeyword(std::string keyword) { hhKeyword_ = std::move(keyword); }
    const std::string& HHALink() const { return hhALink_; }
    void setHHALink(std::string aLink) { hhALink_ = std::move(aLink); }
    const std::string& HHDefaultURL() const { return hhDefaultURL_; }
    void setHHDefaultURL(std::string url) { hhDefaultURL_ = std::move(url); }
    const std::string& HHMsgText() const { return hhMsgText_; }
    void setHHMsgText(std::string text) { hhMsgText_ = std::move(text); }
    const std::string& HHMsgTitle() const { return hhMsgTitle_; }
    void setHHMsgTitle(std::string title) { hhMsgTitle_ = std::move(title); }

    // Popup settings can only be written: 0 none, 1 a text file inside the help file, 2 a text
    // of the resource library, 4 `HHPopupText`; any other type shows nothing.
    void setHHPopupType(int32_t type) { hhPopupType_ = type; }
    void setHHPopupFile(std::string file) { hhPopupFile_ = std::move(file); }
    void setHHPopupID(int32_t id) { hhPopupID_ = id; }
    void setHHPopupText(std::string text) { hhPopupText_ = std::move(text); }
    void setHHPopupTextColor(uint32_t color) { hhPopupTextColor_ = color; }  // 0x00BBGGRR
    void setHHPopupBackColor(uint32_t color) { hhPopupBackColor_ = color; }
    void setHHPopupCustomTextColor(uint32_t color) { hhPopupCustomTextColor_ = color; }
    void setHHPopupCustomBackColor(uint32_t color) { hhPopupCustomBackColor_ = color; }
    bool HHPopupCustomColors() const { return hhPopupCustomColors_; }
    void setHHPopupCustomColors(bool custom) { hhPopupCustomColors_ = custom; }
    void setHHPopupTextFont(std::string face) { hhPopupTextFont_ = std::move(face); }
    void setHHPopupTextSize(std::string size) { hhPopupTextSize_ = std::move(size); }
    void setHHPopupTextBold(bool bold) { hhPopupTextBold_ = bold; }
    void setHHPopupTextItalic(bool italic) { hhPopupTextItalic_ = italic; }
    void setHHPopupTextUnderline(bool underline) { hhPopupTextUnderline_ = underline; }

    // What the last HHCheckRegistry found: both texts empty when the file is not registered.
    const std::string& HHRegFileName() const { return hhRegFileName_; }
    const std::string& HHRegFilePath() const { return hhRegFilePath_; }
    bool HHRegFileExists() const { return hhRegFileExists_; }

    // The window the last display operation opened; 0 warns "No HTML Help window handle to
    // retrieve.".
    platform::HelpWindowHandle HHWndHandle();

    // Computed on every read; the version reads show their errors.
    bool HHInstalled();
    std::string HHVersion();
    std::string IEVersion();
    std::string HHFriendlyName();
    std::string IEFriendlyName();

    // --- display operations: `callingForm` owns the help window when HHShowOnTop is set ------
    void HHDisplayTopicURL(QWidget* callingForm);
    void HHDisplayTopicID(QWidget* callingForm);
    void HHDisplaySearch(QWidget* callingForm);
    void HHDisplayKeyword(QWidget* callingForm);
    void HHDisplayIndex(QWidget* callingForm);
    void HHDisplayContents(QWidget* callingForm);
    void HHDisplayALink(QWidget* callingForm);
    void HHDisplayPopup(QWidget* callingForm);
    void HHClose();
    void HHInvokeWhatsThisHelp(QWidget* callingForm);
    void HHDeleteJumpURLSysMenu(platform::HelpWindowHandle window);

    // --- registration and checks --------------------------------------------------------------
    void HHRegister(const std::string& FileToRegister);
    void HHUnRegister(const std::string& FileToUnRegister);
    void HHCheckRegistry(const std::string& FileToCheck);
    // Codes 16-26 stand for the help engine's and 256-273 for the browser's minimum versions.
    bool HHVerifyMinConfig(int32_t MinHHVersion, int32_t MinIEVersion);
    // Completes a bare name (registered folder, else the program folder) in place and tests
    // that the file exists; warns and returns false when it does not.
    bool EnsureFileExists(std::string& FileToFind);
    // 1: the program folder's "Library.chm"; 2: "Library.txt"; otherwise "".
    std::string HHSetHelpFile(int16_t intSelHelpFile) const;

private:
    bool IsValidHelpFile(const std::string& fileName) const;
    bool IsValidPopupFile(const std::string& fileName) const;
    bool PassesFileChecks();
    std::string FileWithWindow() const;
    std::optional<std::string> WindowName() const;
    platform::HelpAkLink LookupLink(const std::string& keywords) const;
    void Display(platform::HelpCommand command, QWidget* owner, const std::string& file,
                 platform::HelpData data);
    void ReadHHVersion();
    void ReadIEVersion();
    void SetHHFriendlyName();
    void SetIEFriendlyName();
    std::string PopupFontText();
    void ResetPopupLook();

    std::string chmFile_;
    std::string hhWindow_;
    bool hhShowOnTop_ = false;
    std::string hhTopicURL_;
    int32_t hhTopicID_ = 0;
    std::string hhKeyword_;
    std::string hhALink_;
    std::string hhDefaultURL_;
    std::string hhMsgText_;
    std::string hhMsgTitle_;
    int32_t hhPopupType_ = 0;
    std::string hhPopupFile_;
    int32_t hhPopupID_ = 0;
    std::string hhPopupText_;
    uint32_t hhPopupTextColor_ = 0;
    uint32_t hhPopupBackColor_ = 0;
    uint32_t hhPopupCustomTextColor_ = 0;
    uint32_t hhPopupCustomBackColor_ = 0;
    bool hhPopupCustomColors_ = false;
    std::string hhPopupTextFont_;
    std::string hhPopupTextSize_;
    bool hhPopupTextBold_ = false;
    bool hhPopupTextItalic_ = false;
    bool hhPopupTextUnderline_ = false;
    std::string hhRegFileName_;
    std::string hhRegFilePath_;
    bool hhRegFileExists_ = false;
    platform::HelpWindowHandle hhWndHandle_ = 0;
    std::string hhVersion_;
    std::string ieVersion_;
    std::string hhFriendlyName_;
    std::string ieFriendlyName_;
};

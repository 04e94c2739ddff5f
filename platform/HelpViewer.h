// The help engine that the help wrapper talks to, and the contract of its stand-in.
//
// There is no compiled-help engine on Linux. The wrapper hands each engine call to the
// installed HelpViewer, which the main window implements by showing the program's own HTML
// help pages in a browser window. Until one is installed no call shows anything and every call
// returns 0, as an engine that opens no window does.
#pragma once

#include <QPoint>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

class QWidget;

namespace platform {

// The engine's commands, with its own numbers.
enum class HelpCommand : int32_t {
    DisplayTopic = 0,
    DisplayToc = 1,
    DisplayIndex = 2,
    DisplaySearch = 3,
    KeywordLookup = 13,
    DisplayTextPopup = 14,
    HelpContext = 15,
    CloseAll = 18,
    ALinkLookup = 19,
};

// The structures the engine takes, field by field; cbStruct holds the size the engine expects.
struct HelpFtsQuery {
    int32_t cbStruct = 32;
    bool fUniCodeStrings = false;
    std::string pszSearchQuery;
    int32_t iProximity = 0;
    bool fStemmedSearch = false;
    bool fTitleOnly = false;
    bool fExecute = true;
    std::string pszWindow;
};

// A text left unset is passed as none.
struct HelpAkLink {
    int32_t cbStruct = 32;
    bool fReserved = false;
    std::string pszKeywords;
    std::optional<std::string> pszUrl;
    std::optional<std::string> pszMsgText;
    std::optional<std::string> pszMsgTitle;
    std::optional<std::string> pszWindow;
    bool fIndexOnFail = false;
};

struct HelpPopup {
    int32_t cbStruct = 52;
    int32_t idString = 0;
    std::optional<std::string> pszText;
    QPoint pt;                   // screen coordinates
    uint32_t clrForeground = 0;  // 0x00BBGGRR
    uint32_t clrBackground = 0;
    std::array<int32_t, 4> rcMargins{-1, -1, -1, -1};  // left, top, right, bottom
    std::string pszFont;                               // "face, size, charset, styles"
};

// What travels as the call's data: 0 (nothing), a topic's path, a context number or a
// structure.
using HelpData =
    std::variant<std::monostate, std::string, int32_t, HelpFtsQuery, HelpAkLink, HelpPopup>;

struct HelpRequest {
    HelpCommand command = HelpCommand::DisplayToc;
    QWidget* owner = nullptr;  // none: the help window has no owner
    std::string file;          // "file.chm", "file.chm>window" or "file.chm::/popups.txt"
    HelpData data;
};

// A help window's handle; 0 is none.
using HelpWindowHandle = int32_t;

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Carries out one engine call; returns the handle of the help window it opened, or 0.
    virtual HelpWindowHandle HtmlHelp(const HelpRequest& request) = 0;
};

// Installs `viewer` (not owned; nullptr restores the viewer that shows nothing) and returns
// the previous one.
HelpViewer* SetHelpViewer(HelpViewer* viewer);
HelpViewer& CurrentHelpViewer();

// The local page that stands in for what a request shows. The pages of a help file lie in its
// folder: a topic is the page of that name there, and every other display command (contents,
// index, search, context number, keyword and ALink lookups) shows the contents page
// "index.html". Nothing for a close or popup command, an empty file name, or a topic that
// would leave the folder.
std::optional<std::filesystem::path> HelpPagePath(const HelpRequest& request);

}  // namespace platform

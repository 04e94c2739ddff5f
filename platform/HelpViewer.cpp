/*
 * Keeps one process-wide pointer to the help engine in use and works out which local page a help
 * request stands for. CurrentHelpViewer falls back to an engine that shows nothing, so callers get
 * a usable reference before one is installed. HelpPagePath only works on the text of paths: it
 * cuts the request's file name down to a folder and joins a checked topic to it.
 */
#include "platform/HelpViewer.h"

#include <algorithm>

namespace platform {
namespace {

class NoHelpEngine : public HelpViewer {
public:
    HelpWindowHandle HtmlHelp(const HelpRequest&) override { return 0; }
};

HelpViewer*& installedViewer() {
    static HelpViewer* viewer = nullptr;
    return viewer;
}

// The help file's own path: without a window definition (">main") or an inner file ("::/x").
std::filesystem::path HelpFilePath(std::string file) {
    // find gives npos, the largest value, for a mark that is absent, so min cuts at the first mark
    // present: "Help\prog.chm>main" is cut at 13.
    file = file.substr(0, std::min(file.find('>'), file.find("::")));
    std::replace(file.begin(), file.end(), '\\', '/');
    return std::filesystem::path(file);
}

// Expects a normalised path, where a ".." that climbs out stands at the front. An absolute path is
// refused because joining it would replace the folder.
bool StaysInsideFolder(const std::filesystem::path& relative) {
    if (relative.empty() || relative == "." || relative.is_absolute()) return false;
    return std::none_of(relative.begin(), relative.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

HelpViewer* SetHelpViewer(HelpViewer* viewer) {
    HelpViewer* previous = installedViewer();
    installedViewer() = viewer;
    return previous;
}

HelpViewer& CurrentHelpViewer() {
    static NoHelpEngine none;
    return installedViewer() != nullptr ? *installedViewer() : none;
}

std::optional<std::filesystem::path> HelpPagePath(const HelpRequest& request) {
    if (request.command == HelpCommand::CloseAll ||
        request.command == HelpCommand::DisplayTextPopup) {
        return std::nullopt;
    }
    const std::filesystem::path helpFile = HelpFilePath(request.file);
    if (helpFile.empty()) return std::nullopt;
    const std::filesystem::path folder = helpFile.parent_path();
    const auto* topic = std::get_if<std::string>(&request.data);
    if (request.command != HelpCommand::DisplayTopic || topic == nullptr || topic->empty()) {
        return folder / "index.html";
    }
    std::string relative = *topic;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // "a\..\..\x.htm" becomes "../x.htm" here and is refused below, while "a\..\x.htm" becomes
    // "x.htm" and passes.
    const std::filesystem::path page = std::filesystem::path(relative).lexically_normal();
    if (!StaysInsideFolder(page)) return std::nullopt;
    return folder / page;
}

}  // namespace platform

// What the design windows' file steps share over each kind's file types: the place of the
// defaults file, the design and defaults a save writes, the defaults a new window reads, and what
// a window takes from a design file it opened.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "design/DesignLinkFields.h"
#include "design/DesignWindow.h"
#include "platform/ErrorTrap.h"
#include "platform/ProgramFolder.h"

// The window kind's defaults file in the program folder.
inline std::filesystem::path DefaultsFilePath(const DesignWindow& window) {
    return platform::ProgramPath(Info(window.designKind()).defaultsFile);
}

// The window's design with its project information and link, and where its kind's file keeps
// it how its results stand, as its design file keeps them.
template <typename File>
File DesignFileOf(const DesignWindow& window, const decltype(File::design)& design) {
    File file;
    file.information = window.projectInformation();
    file.design = design;
    file.link = StoredLinkOf(window);
    if constexpr (requires { file.saved; }) file.saved = window.SavedResultsState();
    return file;
}

// The window's design with its heat-pump series, as its defaults file keeps them.
template <typename Defaults>
Defaults DefaultsOf(const DesignWindow& window, const decltype(Defaults::design)& design) {
    return {design, window.activeSeries().toStdString()};
}

template <typename File>
using FileWriter = void (*)(const std::filesystem::path&, const File&);

// The steps that save the window's design through the kind's writer, for WriteOrReport.
template <typename File>
std::function<void()> DesignFileWriteStep(const DesignWindow& window,
                                          const std::filesystem::path& path,
                                          const decltype(File::design)& design,
                                          FileWriter<File> write) {
    return [path, file = DesignFileOf<File>(window, design), write] { write(path, file); };
}

template <typename Defaults>
std::function<void()> DefaultsFileWriteStep(const DesignWindow& window,
                                            const decltype(Defaults::design)& design,
                                            FileWriter<Defaults> write) {
    return [&window, defaults = DefaultsOf<Defaults>(window, design), write] {
        write(DefaultsFilePath(window), defaults);
    };
}

// The window's defaults file read over its design and heat-pump series through the kind's
// reader, under the window's error trap; the series read becomes the window's. Nothing when the
// file could not be read.
template <typename Defaults>
std::optional<Defaults> ReadDefaultsOver(DesignWindow& window,
                                         const decltype(Defaults::design)& design,
                                         Defaults (*read)(const std::filesystem::path&, Defaults)) {
    std::optional<Defaults> defaults;
    const auto readFile = [&] {
        defaults = read(DefaultsFilePath(window), DefaultsOf<Defaults>(window, design));
    };
    if (!platform::RunTrapped(readFile, {}, &window)) return std::nullopt;
    window.setActiveSeries(QString::fromStdString(defaults->activeSeries));
    return defaults;
}

// After a design file was read: the window named after it, in `folder` (the one File Open
// left), with the file's project information and link.
void TakeOpenedFile(DesignWindow& window, const std::filesystem::path& path,
                    const std::filesystem::path& folder, const ProjectInformation& information,
                    const DesignLink& link);

// The three kinds of design window and the numbers each registry member uses for them.
//
// The numberings differ by member and are never merged: `openWindowFiles` counts 0 borehole,
// 1 surface water, 2 horizontal; the design-module lookups and `financeDesignerIndex` count
// 0 borehole, 1 horizontal, 2 surface water; a link id is the registry index, + 50 for a
// surface-water window, + 100 for a horizontal one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class DesignKind { Borehole, Horizontal, SurfaceWater };

struct DesignKindInfo {
    DesignKind kind;
    std::string_view formName;      // the window class's name: "frmBHDesign"
    std::string_view fileKindLine;  // line 2 of its design and defaults files
    std::string_view defaultsFile;  // in the program folder, backslash form
    int32_t captionTextId;          // "Borehole Design Project", ...
    int openWindowFilesKind;
    int moduleKind;    // Get_Design_Module_Caption/Form, financeDesignerIndex
    int linkIdOffset;  // myID = registry index + this
};

inline constexpr std::array<DesignKindInfo, 3> kDesignKinds{{
    {DesignKind::Borehole, "frmBHDesign", "Borehole Design", "\\vtybh.ini", 2001, 0, 0, 0},
    {DesignKind::Horizontal, "frmHZDesign", "Horizontal Design", "\\vtyhz.ini", 5001, 2, 1, 100},
    {DesignKind::SurfaceWater, "frmSWDesign", "Surface Water Design", "\\vtysw.ini", 3001, 1, 2,
     50},
}};

constexpr const DesignKindInfo& Info(DesignKind kind) {
    return kDesignKinds[static_cast<size_t>(kind)];
}

// The kind whose window has this form name, compared exactly.
constexpr std::optional<DesignKind> DesignKindOfForm(std::string_view formName) {
    for (const auto& info : kDesignKinds) {
        if (info.formName == formName) return info.kind;
    }
    return std::nullopt;
}

// The kind that line 2 of a design file names, compared exactly (case and blanks matter).
constexpr std::optional<DesignKind> DesignKindOfFileLine(std::string_view line) {
    for (const auto& info : kDesignKinds) {
        if (info.fileKindLine == line) return info.kind;
    }
    return std::nullopt;
}

// The kind of a design-module lookup's `formType`; nothing for any other number.
constexpr std::optional<DesignKind> DesignKindOfModule(int formType) {
    for (const auto& info : kDesignKinds) {
        if (info.moduleKind == formType) return info.kind;
    }
    return std::nullopt;
}

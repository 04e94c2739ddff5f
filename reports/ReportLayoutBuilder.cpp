/*
 * Collects sections and controls into a report layout whose specs refer to text held by the
 * builder. Section opens a section, the control methods add to it through Add, and Layout links
 * the pieces and closes the builder. Texts and control lists sit in deques because appending to a
 * deque leaves its existing elements in place, which keeps the stored pointers valid.
 * AddProjectHeader uses these calls to lay out the project block whose labels are filled later by
 * name.
 */
#include "reports/ReportLayoutBuilder.h"

#include "runtime/RunTimeError.h"

namespace reports {

using platform::ReportControlKind;

ReportLayoutBuilder::ReportLayoutBuilder(std::string name, std::string caption,
                                         std::string dataMember, double reportWidth) {
    layout_.name = Keep(name);
    layout_.caption = Keep(caption);
    layout_.dataMember = dataMember.empty() ? nullptr : Keep(dataMember);
    layout_.reportWidth = reportWidth;
}

// Stores a copy and returns a pointer to it, so callers may pass temporary strings.
const char* ReportLayoutBuilder::Keep(const std::string& text) {
    return texts_.emplace_back(text).c_str();
}

void ReportLayoutBuilder::Section(const std::string& name, platform::ReportSectionKind kind,
                                  double height) {
    if (finished_) runtime::Raise(runtime::kInvalidProcedureCall);
    // Each section gets a control list at the same index, which is how Layout pairs them again.
    controls_.emplace_back();
    sections_.push_back({.name = Keep(name), .kind = kind, .height = height});
}

void ReportLayoutBuilder::Add(platform::ReportControlSpec spec) {
    // An empty list means that no section has been opened yet, so the control would have nowhere
    // to go.
    if (finished_ || controls_.empty()) runtime::Raise(runtime::kInvalidProcedureCall);
    controls_.back().push_back(spec);
}

void ReportLayoutBuilder::Label(const std::string& name, double left, double top, double width,
                                double height, const std::string& caption,
                                platform::ReportAlignment alignment, unsigned flags, bool bold) {
    Add({.name = Keep(name),
         .kind = ReportControlKind::Label,
         .left = left,
         .top = top,
         .width = width,
         .height = height,
         .caption = Keep(caption),
         .alignment = alignment,
         .font = {.size = bold ? 9.0 : 0.0, .bold = bold},
         .flags = flags});
}

// An empty data member is stored as null. The format pointer is kept as given, without a copy, so
// it must outlive the layout; a string literal does.
void ReportLayoutBuilder::TextBox(const std::string& name, double left, double top, double width,
                                  double height, const std::string& dataMember,
                                  const std::string& dataField, const char* dataFormat,
                                  platform::ReportAlignment alignment) {
    Add({.name = Keep(name),
         .kind = ReportControlKind::TextBox,
         .left = left,
         .top = top,
         .width = width,
         .height = height,
         .dataMember = dataMember.empty() ? nullptr : Keep(dataMember),
         .dataField = Keep(dataField),
         .alignment = alignment,
         .dataFormat = dataFormat});
}

void ReportLayoutBuilder::Image(const std::string& name, double left, double top, double width,
                                double height, unsigned flags) {
    Add({.name = Keep(name),
         .kind = ReportControlKind::Image,
         .left = left,
         .top = top,
         .width = width,
         .height = height,
         .flags = flags,
         .sizeMode = platform::ReportSizeMode::Zoom});
}

void ReportLayoutBuilder::Line(const std::string& name, double left, double top, double width) {
    Add({.name = Keep(name),
         .kind = ReportControlKind::Line,
         .left = left,
         .top = top,
         .width = width,
         .height = 0});
}

void ReportLayoutBuilder::Box(const std::string& name, double left, double top, double width,
                              double height, std::optional<uint32_t> backColor) {
    Add({.name = Keep(name),
         .kind = ReportControlKind::Shape,
         .left = left,
         .top = top,
         .width = width,
         .height = height,
         .backColor = backColor});
}

// The first call links everything and sets the flag that makes Section and Add raise; later calls
// return the same layout.
const platform::ReportLayoutSpec& ReportLayoutBuilder::Layout() {
    if (!finished_) {
        // The control tables no longer grow, so the sections may point into them now.
        for (size_t index = 0; index < sections_.size(); ++index) {
            sections_[index].controls = controls_[index];
        }
        layout_.sections = sections_;
        finished_ = true;
    }
    return layout_;
}

// A section must already be open, or the first label raises. The "*" captions are placeholders
// that FillProjectHeader replaces, so the label names must stay equal to those in its table.
void AddProjectHeader(ReportLayoutBuilder& layout, double top) {
    using platform::ReportAlignment;
    layout.Label("ZAVTitleLabel", 225, top, 8505, 285, "*", ReportAlignment::Center, 0, true);
    layout.Label("TitleLabel", 240, top + 375, 8505, 300, "*", ReportAlignment::Center, 0, true);
    layout.Box("Shape1", 0, top + 810, 8955, 2385, 0xF0F0F0);
    struct Pair {
        const char* caption;
        const char* value;
        int row;  // 255 twips apart from the first
        double captionLeft, captionWidth, valueLeft, valueWidth;
    };
    // Pairs that share a row stand side by side without overlapping: on row 2 the date value ends
    // at 2010 + 1680 = 3690, before the start date caption at 3735.
    static const Pair kPairs[] = {
        {"ProjectNameLabel", "ProjectNameTextLabel", 0, 165, 1770, 2010, 6660},
        {"DesignerNameLabel", "DesignerNameTextLabel", 1, 165, 1770, 2010, 6660},
        {"DateLabel", "DateTextLabel", 2, 165, 1770, 2010, 1680},
        {"ProjectStartDateLabel", "ProjectStartDateTextLabel", 2, 3735, 2265, 6075, 2610},
        {"ClientNameLabel", "ClientNameTextLabel", 3, 165, 1770, 2010, 6660},
        {"AddressLine1Label", "AddressLine1TextLabel", 4, 165, 1770, 2010, 6660},
        {"AddressLine2Label", "AddressLine2TextLabel", 5, 165, 1770, 2010, 6660},
        {"CityLabel", "CityTextLabel", 6, 150, 1770, 2010, 2775},
        {"StateLabel", "StateTextLabel", 7, 150, 1770, 2010, 2805},
        {"ZipLabel", "ZipTextLabel", 8, 150, 1770, 2010, 2820},
        {"PhoneLabel", "PhoneTextLabel", 6, 4800, 1200, 6090, 2625},
        {"FaxLabel", "FaxTextLabel", 7, 4860, 1155, 6090, 2610},
        {"EmailLabel", "EmailTextLabel", 8, 4860, 1155, 6090, 2610},
    };
    for (const Pair& pair : kPairs) {
        // Row 8 starts at top + 2925 and its 225 high labels end at top + 3150, inside the box,
        // which ends at top + 3195. A further row would need a taller box.
        const double rowTop = top + 885 + 255.0 * pair.row;
        layout.Label(pair.caption, pair.captionLeft, rowTop, pair.captionWidth, 225, "*",
                     ReportAlignment::Right);
        layout.Label(pair.value, pair.valueLeft, rowTop, pair.valueWidth, 225, "*");
    }
}

}  // namespace reports

// Builds a report layout from code, for layouts with many rows of the same shape: sections are
// opened in print order and controls added to the section last opened. The builder owns every
// name and caption; the layout it returns stays valid as long as the builder lives.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ReportLayout.h"

namespace reports {

class ReportLayoutBuilder {
public:
    ReportLayoutBuilder(std::string name, std::string caption, std::string dataMember,
                        double reportWidth);
    ReportLayoutBuilder(const ReportLayoutBuilder&) = delete;
    ReportLayoutBuilder& operator=(const ReportLayoutBuilder&) = delete;

    void Section(const std::string& name, platform::ReportSectionKind kind, double height);

    // A label with its design caption; value cells are right-aligned, headings centred.
    void Label(const std::string& name, double left, double top, double width, double height,
               const std::string& caption = "*",
               platform::ReportAlignment alignment = platform::ReportAlignment::Left,
               unsigned flags = 0, bool bold = false);
    void TextBox(const std::string& name, double left, double top, double width, double height,
                 const std::string& dataMember, const std::string& dataField,
                 const char* dataFormat = nullptr,
                 platform::ReportAlignment alignment = platform::ReportAlignment::Right);
    void Image(const std::string& name, double left, double top, double width, double height,
               unsigned flags = platform::kReportHidden);
    void Line(const std::string& name, double left, double top, double width);
    void Box(const std::string& name, double left, double top, double width, double height,
             std::optional<uint32_t> backColor = {});

    // The finished layout; adding to the builder afterwards is not allowed.
    const platform::ReportLayoutSpec& Layout();

private:
    const char* Keep(const std::string& text);
    void Add(platform::ReportControlSpec spec);

    std::deque<std::string> texts_;
    std::deque<std::vector<platform::ReportControlSpec>> controls_;
    std::vector<platform::ReportSectionSpec> sections_;
    platform::ReportLayoutSpec layout_;
    bool finished_ = false;
};

// The project header block shared by the finance and conductivity reports: the product and
// report titles from `top`, the shaded box and the thirteen caption and value label pairs
// below them. The logos differ per layout and are added by the caller.
void AddProjectHeader(ReportLayoutBuilder& layout, double top);

}  // namespace reports

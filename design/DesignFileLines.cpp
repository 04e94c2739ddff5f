#include "design/DesignFileLines.h"

#include <string>
#include <vector>

#include "runtime/ProgramVersion.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

DesignFileWriter::DesignFileWriter(std::filesystem::path target) : file_(std::move(target)) {}

void DesignFileWriter::Text(std::string_view text) { file_.WriteLine(text); }

void DesignFileWriter::Number(double value) { file_.WriteLine(runtime::ListItemText(value)); }

void DesignFileWriter::Integer(int16_t value) { file_.WriteLine(std::to_string(value)); }

void DesignFileWriter::Flag(bool value) { file_.WriteLine(value ? "1" : "0"); }

void DesignFileWriter::Date(const runtime::Date& value) {
    file_.WriteLine(runtime::ListItemText(value));
}

void DesignFileWriter::Comments(std::string_view comments) {
    const auto lines = runtime::SplitAtLineBreaks(comments);
    file_.WriteLine(std::to_string(lines.size()));
    for (const std::string_view line : lines) file_.WriteLine(line);
}

void DesignFileWriter::List(const std::vector<runtime::ListItem>& items) { file_.WriteList(items); }

void DesignFileWriter::Commit() { file_.Commit(); }

DesignFileReader::DesignFileReader(const std::filesystem::path& path) : file_(path) {}

std::string DesignFileReader::Text() { return file_.LineInput(); }

double DesignFileReader::Number() { return runtime::Val(file_.LineInput()); }

int16_t DesignFileReader::Integer() { return runtime::CInt(Number()); }

bool DesignFileReader::Flag() { return Number() != 0; }

runtime::Date DesignFileReader::Date() {
    std::string line = file_.LineInput();
    // A time of day after the date is dropped: the members hold dates only.
    const size_t blank = line.find(' ', 1);
    if (line.size() > 2 && line.front() == '#' && line.back() == '#' &&
        blank != std::string::npos) {
        line = line.substr(0, blank) + '#';
    }
    return runtime::TextFileReader::FromText(line).InputDate();
}

std::string DesignFileReader::Comments() {
    const int16_t count = Integer();
    std::string comments;
    for (int16_t line = 0; line < count; ++line) {
        if (line > 0) comments += "\r\n";
        comments += file_.LineInput();
    }
    return comments;
}

double DesignFileReader::Item() { return file_.InputDouble(); }

std::optional<double> DesignFileReader::ItemIfSet() {
    const std::string text = file_.InputString();
    if (text.empty()) return std::nullopt;
    return runtime::Val(text);
}

int16_t DesignFileReader::IntegerItem() { return file_.InputInt16(); }

namespace {

template <typename Io, typename Information>
void InformationItems(Io& io, Information& info) {
    io.text(info.projectName, info.designerName);
    io.date(info.currentDate, info.projectStartDate);
    io.text(info.clientName, info.addressLine1, info.addressLine2, info.city, info.state, info.zip,
            info.country, info.phone, info.fax, info.email);
}

}  // namespace

void WriteProjectInformation(DesignFileWriter& file, const ProjectInformation& info) {
    DesignItemsOut out{file};
    InformationItems(out, info);
    file.Comments(info.comments);
}

void ReadProjectInformation(DesignFileReader& file, ProjectInformation& info) {
    DesignItemsIn in{file};
    InformationItems(in, info);
    info.comments = file.Comments();
}

ProjectInformation ReadProjectInformation(DesignFileReader& file) {
    ProjectInformation info = NewProjectInformation();
    ReadProjectInformation(file, info);
    return info;
}

void WriteFileHeader(DesignFileWriter& file, DesignFileType type, DesignKind kind) {
    const std::string_view header = type == DesignFileType::Design
                                        ? "Vantry Data File Version "
                                        : "Vantry Initialization File Version ";
    file.Text(std::string(header) + runtime::ProgramVersionText());
    file.Text(Info(kind).fileKindLine);
}

double ReadFileHeader(DesignFileReader& file) {
    const double version = runtime::FileVersion(file.Text());
    file.Text();
    return version;
}

bool ReadEndedEarly(const std::function<void()>& read) {
    try {
        read();
    } catch (const runtime::RunTimeError& error) {
        if (error.number() != runtime::kInputPastEndOfFile) throw;
        return true;
    }
    return false;
}

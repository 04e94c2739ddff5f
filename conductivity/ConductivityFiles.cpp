#include "conductivity/ConductivityFiles.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "conductivity/ConductivityFieldRules.h"
#include "runtime/CommentCount.h"
#include "runtime/FlagText.h"
#include "runtime/ProgramVersion.h"
#include "runtime/RuledFileLines.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"
#include "runtime/Val.h"

namespace conductivity {
namespace {

using runtime::RuledFileLines;
using runtime::TextFileReader;
using runtime::TextFileWriter;

void WriteValue(TextFileWriter& file, double value) { file.WriteList({value}); }
void WriteInteger(TextFileWriter& file, int64_t value) { file.WriteList({value}); }

// A pass flag: "True" or "False" (any letter case), or a number, true unless 0.
bool ReadFlag(RuledFileLines& file) {
    const std::optional<bool> flag = runtime::ParseFlag(file.Text());
    if (!flag) file.Refuse();
    return *flag;
}

runtime::Date ReadDate(RuledFileLines& file) {
    const std::string text = file.Text();
    try {
        return TextFileReader::FromText(text).InputDate();
    } catch (const runtime::RunTimeError&) {
        file.Refuse();
    }
}

std::string HeaderLine(const char* prefix) {
    const runtime::ProgramVersion version = runtime::CurrentProgramVersion();
    return std::string(prefix) + std::to_string(version.major) + "." +
           std::to_string(version.minor);
}

std::vector<std::string> CommentLines(const std::string& comments) {
    const std::vector<std::string_view> lines = runtime::SplitAtLineBreaks(comments);
    return {lines.begin(), lines.end()};
}

// Lines 3 to 16 of the defaults file, and the same block of the project file.
void WriteInputBlock(TextFileWriter& file, const TCInputs& inputs) {
    WriteValue(file, inputs.groundTemperature);
    WriteValue(file, inputs.calculationInterval[0]);
    WriteValue(file, inputs.calculationInterval[1]);
    WriteValue(file, inputs.boreholeLength);
    WriteValue(file, inputs.boreholeDiameter);
    WriteInteger(file, inputs.pipeConfiguration);
    WriteInteger(file, inputs.pipeSizeIndex);
    WriteValue(file, inputs.groutConductivity);
    file.WriteLine(inputs.drillingMethod);
    WriteValue(file, inputs.drillingTime);
    WriteValue(file, inputs.diffusivity);
    WriteValue(file, inputs.specificHeat);
    WriteValue(file, inputs.dryDensity);
    WriteValue(file, inputs.moisture);
}

void ReadInputBlock(RuledFileLines& file, TCInputs& inputs) {
    inputs.groundTemperature = file.Number(FieldRules::kGroundTemperature);
    for (double& hours : inputs.calculationInterval) {
        hours = file.Number(FieldRules::kCalculationInterval);
    }
    inputs.boreholeLength = file.Number(FieldRules::kBoreholeLength);
    inputs.boreholeDiameter = file.Number(FieldRules::kBoreholeDiameter);
    inputs.pipeConfiguration = file.WholeNumber(FieldRules::kPipeConfiguration);
    inputs.pipeSizeIndex = file.WholeNumber(FieldRules::kPipeSizeIndex);
    inputs.groutConductivity = file.Number(FieldRules::kGroutConductivity);
    inputs.drillingMethod = file.Text();
    inputs.drillingTime = file.Number(FieldRules::kDrillingTime);
    inputs.diffusivity = file.Number(FieldRules::kDiffusivity);
    inputs.specificHeat = file.Number(FieldRules::kSpecificHeat);
    inputs.dryDensity = file.Number(FieldRules::kDryDensity);
    inputs.moisture = file.Number(FieldRules::kMoisture);
}

void ReadThresholds(RuledFileLines& file, std::array<double, 2>& thresholds) {
    for (double& threshold : thresholds) threshold = file.Number(FieldRules::kQualityThreshold);
}

// The chosen model's name and coefficients, then the three fit points.
void WriteModelBlock(TextFileWriter& file, const ConductivityProject& project) {
    const TCUnit& unit = project.tcUnits.at(project.selectedTCUnit);
    file.WriteLine(unit.name);
    for (double coefficient : unit.flowCoefficients) WriteValue(file, coefficient);
    for (double flow : project.inputs.fitFlowRates) WriteValue(file, flow);
    for (double drop : project.inputs.fitPressureDrops) WriteValue(file, drop);
}

// Returns false when the stored name is not in the list.
bool ReadModelBlock(RuledFileLines& file, ConductivityProject& project) {
    const std::string name = file.Text();
    project.selectedTCUnit = FindModel(project.tcUnits, name);
    const bool listed = project.selectedTCUnit != 0 || name == project.tcUnits.at(0).name;
    std::array<double, 3> coefficients{};
    for (double& coefficient : coefficients) coefficient = file.Held(FieldRules::kStoredValue);
    // A listed model keeps the coefficients of the model list.
    if (project.selectedTCUnit == 0) project.tcUnits[0].flowCoefficients = coefficients;
    for (double& flow : project.inputs.fitFlowRates) flow = file.Number(FieldRules::kFitFlowRate);
    for (double& drop : project.inputs.fitPressureDrops) {
        drop = file.Number(FieldRules::kFitPressureDrop);
    }
    return listed;
}

}  // namespace

void WriteProjectFile(const std::filesystem::path& path, const ConductivityProject& project) {
    TextFileWriter file(path);
    const ProjectInformation& info = project.information;
    file.WriteLine(HeaderLine("Vantry Data File Version "));
    file.WriteLine(kProjectKind);
    file.WriteLine(info.projectName);
    file.WriteLine(info.designerName);
    file.WriteList({info.currentDate});
    file.WriteList({info.projectStartDate});
    for (const std::string* text :
         {&info.clientName, &info.addressLine1, &info.addressLine2, &info.city, &info.state,
          &info.zip, &info.country, &info.phone, &info.fax, &info.email}) {
        file.WriteLine(*text);
    }
    const std::vector<std::string> comments = CommentLines(info.comments);
    WriteInteger(file, static_cast<int64_t>(comments.size()));
    for (const std::string& line : comments) file.WriteLine(line);
    file.WriteLine(project.importFileName);

    WriteInputBlock(file, project.inputs);
    const TCResults& results = project.results;
    WriteValue(file, results.conductivity);
    WriteValue(file, results.slope);
    WriteValue(file, results.slopeCelsius);
    WriteValue(file, results.heatFlux);
    WriteValue(file, results.averagePower);
    WriteValue(file, project.inputs.diffusivity);
    WriteValue(file, results.averageFlow);
    for (int row = 0; row < kQualityRows; ++row) {
        WriteValue(file, project.inputs.qualityThresholds[row][0]);
        WriteValue(file, project.inputs.qualityThresholds[row][1]);
        file.WriteLine(project.qualityFlags[row] ? "True" : "False");
    }
    WriteModelBlock(file, project);
    file.Commit();
}

namespace {

// The lines of a project file after its comments, as WriteProjectFile writes them: the import
// file's name, the input block (the drilling method its one text), the results, the quality
// rows (two thresholds and a pass flag, "True" or "False") and the model block (the model's
// name, then numbers).
std::vector<runtime::ItemLine> LinesAfterComments() {
    constexpr runtime::ItemLine kText{0};
    constexpr runtime::ItemLine kNumber{1};
    std::vector<runtime::ItemLine> lines{kText};
    lines.insert(lines.end(), 8, kNumber);
    lines.push_back(kText);
    lines.insert(lines.end(), 5 + 7, kNumber);
    for (int row = 0; row < kQualityRows; ++row)
        lines.insert(lines.end(), {kNumber, kNumber, kText});
    lines.push_back(kText);
    lines.insert(lines.end(), 9, kNumber);
    return lines;
}

// The project file after its comment count: the comments and every later item. Returns false
// when the stored model name is not in the list.
bool ReadProjectItems(RuledFileLines& file, ConductivityProject& read, int commentLines) {
    ProjectInformation& info = read.information;
    info.comments.clear();
    for (int line = 0; line < commentLines; ++line) {
        if (line > 0) info.comments += '\n';
        info.comments += file.Text();
    }
    read.importFileName = file.Text();

    ReadInputBlock(file, read.inputs);
    TCResults& results = read.results;
    results.conductivity = file.Number(FieldRules::kConductivity);
    results.slope = file.Held(FieldRules::kStoredValue);
    results.slopeCelsius = file.Held(FieldRules::kStoredValue);
    results.heatFlux = file.Held(FieldRules::kStoredValue);
    results.averagePower = file.Held(FieldRules::kStoredValue);
    read.inputs.diffusivity = file.Number(FieldRules::kDiffusivity);
    results.averageFlow = file.Held(FieldRules::kStoredValue);
    for (int row = 0; row < kQualityRows; ++row) {
        ReadThresholds(file, read.inputs.qualityThresholds[row]);
        read.qualityFlags[row] = ReadFlag(file);
    }
    const bool listed = ReadModelBlock(file, read);
    file.ExpectEnd();
    return listed;
}

}  // namespace

bool ReadProjectFile(const std::filesystem::path& path, ConductivityProject& project) {
    RuledFileLines file(path);
    ConductivityProject read = project;
    ProjectInformation& info = read.information;
    file.Text();
    file.Text();
    info.projectName = file.Text();
    info.designerName = file.Text();
    info.currentDate = ReadDate(file);
    info.projectStartDate = ReadDate(file);
    for (std::string* text :
         {&info.clientName, &info.addressLine1, &info.addressLine2, &info.city, &info.state,
          &info.zip, &info.country, &info.phone, &info.fax, &info.email}) {
        *text = file.Text();
    }
    const int16_t commentLines = file.Count(FieldRules::kCommentLines);
    static const std::vector<runtime::ItemLine> kLinesAfterComments = LinesAfterComments();
    const bool countFits =
        file.LinesLeft() == commentLines + static_cast<int>(kLinesAfterComments.size());
    const bool countAbove =
        runtime::CommentCountMiss(file.Rest(), commentLines, kLinesAfterComments) ==
        runtime::CountMiss::kAbove;
    bool listed = false;
    try {
        listed = ReadProjectItems(file, read, commentLines);
    } catch (const runtime::RunTimeError& error) {
        // A count that is not the count of the comment lines reads every later item a line
        // off, or takes the last lines for items past the end: the count is what is wrong, not
        // the line where that showed. A file cut short ends early after a count that fits.
        if ((!countFits && error.number() == runtime::kInvalidFileValue) ||
            (countAbove && error.number() == runtime::kInputPastEndOfFile)) {
            file.RefuseCount("does not match the lines that follow");
        }
        throw;
    }
    project = std::move(read);
    return listed;
}

void WriteDefaultsFile(const std::filesystem::path& path, const ConductivityProject& project) {
    TextFileWriter file(path);
    file.WriteLine(HeaderLine("Vantry Initialization File Version "));
    file.WriteLine(kDefaultsKind);
    WriteInputBlock(file, project.inputs);
    for (int row = 0; row < kQualityRows; ++row) {
        WriteValue(file, project.inputs.qualityThresholds[row][0]);
        WriteValue(file, project.inputs.qualityThresholds[row][1]);
    }
    WriteModelBlock(file, project);
    file.Commit();
}

void ReadDefaultsFile(const std::filesystem::path& path, ConductivityProject& project) {
    RuledFileLines file(path);
    ConductivityProject read = project;
    try {
        file.Text();
        file.Text();
        ReadInputBlock(file, read.inputs);
        for (int row = 0; row < kQualityRows; ++row) {
            ReadThresholds(file, read.inputs.qualityThresholds[row]);
        }
        ReadModelBlock(file, read);
    } catch (const runtime::RunTimeError& error) {
        // A defaults file cut short still gives the values before its end; the file itself
        // is untouched, and the caller warns.
        if (error.number() == runtime::kInputPastEndOfFile) project = std::move(read);
        throw;
    }
    project = std::move(read);
}

}  // namespace conductivity

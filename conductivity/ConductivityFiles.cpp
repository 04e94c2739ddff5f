#include "conductivity/ConductivityFiles.h"

#include <algorithm>
#include <string_view>

#include "runtime/ProgramVersion.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"
#include "runtime/Val.h"

namespace conductivity {
namespace {

using runtime::TextFileReader;
using runtime::TextFileWriter;

void WriteValue(TextFileWriter& file, double value) { file.WriteList({value}); }
void WriteInteger(TextFileWriter& file, int64_t value) { file.WriteList({value}); }

double ReadValue(TextFileReader& file) { return runtime::Val(file.LineInput()); }
int16_t ReadInteger(TextFileReader& file) { return runtime::CInt(ReadValue(file)); }

bool ReadFlag(TextFileReader& file) {
    std::string text = file.LineInput();
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    const auto number = runtime::ParseNumber(text);
    if (!number) runtime::Raise(runtime::kTypeMismatch);
    return *number != 0;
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

void ReadInputBlock(TextFileReader& file, TCInputs& inputs) {
    inputs.groundTemperature = ReadValue(file);
    inputs.calculationInterval[0] = ReadValue(file);
    inputs.calculationInterval[1] = ReadValue(file);
    inputs.boreholeLength = ReadValue(file);
    inputs.boreholeDiameter = ReadValue(file);
    inputs.pipeConfiguration = ReadInteger(file);
    inputs.pipeSizeIndex = ReadInteger(file);
    inputs.groutConductivity = ReadValue(file);
    inputs.drillingMethod = file.LineInput();
    inputs.drillingTime = ReadValue(file);
    inputs.diffusivity = ReadValue(file);
    inputs.specificHeat = ReadValue(file);
    inputs.dryDensity = ReadValue(file);
    inputs.moisture = ReadValue(file);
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
bool ReadModelBlock(TextFileReader& file, ConductivityProject& project) {
    const std::string name = file.LineInput();
    project.selectedTCUnit = FindModel(project.tcUnits, name);
    const bool listed = project.selectedTCUnit != 0 || name == project.tcUnits.at(0).name;
    std::array<double, 3> coefficients{};
    for (double& coefficient : coefficients) coefficient = ReadValue(file);
    // A listed model keeps the coefficients of the model list.
    if (project.selectedTCUnit == 0) project.tcUnits[0].flowCoefficients = coefficients;
    for (double& flow : project.inputs.fitFlowRates) flow = ReadValue(file);
    for (double& drop : project.inputs.fitPressureDrops) drop = ReadValue(file);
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

bool ReadProjectFile(const std::filesystem::path& path, ConductivityProject& project) {
    TextFileReader file(path);
    ConductivityProject read = project;
    ProjectInformation& info = read.information;
    file.LineInput();
    file.LineInput();
    info.projectName = file.LineInput();
    info.designerName = file.LineInput();
    info.currentDate = file.InputDate();
    info.projectStartDate = file.InputDate();
    for (std::string* text :
         {&info.clientName, &info.addressLine1, &info.addressLine2, &info.city, &info.state,
          &info.zip, &info.country, &info.phone, &info.fax, &info.email}) {
        *text = file.LineInput();
    }
    const int16_t commentLines = ReadInteger(file);
    info.comments.clear();
    for (int line = 0; line < commentLines; ++line) {
        if (line > 0) info.comments += '\n';
        info.comments += file.LineInput();
    }
    read.importFileName = file.LineInput();

    ReadInputBlock(file, read.inputs);
    TCResults& results = read.results;
    results.conductivity = ReadValue(file);
    results.slope = ReadValue(file);
    results.slopeCelsius = ReadValue(file);
    results.heatFlux = ReadValue(file);
    results.averagePower = ReadValue(file);
    read.inputs.diffusivity = ReadValue(file);
    results.averageFlow = ReadValue(file);
    for (int row = 0; row < kQualityRows; ++row) {
        read.inputs.qualityThresholds[row][0] = ReadValue(file);
        read.inputs.qualityThresholds[row][1] = ReadValue(file);
        read.qualityFlags[row] = ReadFlag(file);
    }
    const bool listed = ReadModelBlock(file, read);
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
    TextFileReader file(path);
    ConductivityProject read = project;
    try {
        file.LineInput();
        file.LineInput();
        ReadInputBlock(file, read.inputs);
        for (int row = 0; row < kQualityRows; ++row) {
            read.inputs.qualityThresholds[row][0] = ReadValue(file);
            read.inputs.qualityThresholds[row][1] = ReadValue(file);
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

/*
 * Converts one pump series between its line-based data file and records in memory. The format has
 * no field names or markers that the parser tests, so a value is known solely by its line
 * position, and each Read function must consume lines in exactly the order its Write partner emits
 * them. Parsing goes header, then the rating sections of all pumps, then a second pass over the
 * same pumps for the additions, which get neutral values instead when the file's version is too
 * low. Writing makes the same two passes and ends with a commit.
 */
#include "heatpumps/PumpSeriesFile.h"

#include <string>

#include "platform/ProgramFolder.h"
#include "runtime/ProgramVersion.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

namespace heatpumps {

namespace {

constexpr double kFirstVersionWithAdditions = 1.1;
// Written for human readers: ParsePumpSeries skips this line without comparing it.
const char kAdditionsOpener[] = "Version 1.2 Additions";

// The two line kinds of the format besides plain text.
double NumberLine(runtime::TextFileReader& in) { return runtime::Val(in.LineInput()); }
// Integers go through the same number parsing as the other values and are then converted to 16
// bits, which bounds both the pump count and the pump type.
int16_t IntegerLine(runtime::TextFileReader& in) { return runtime::CInt(NumberLine(in)); }

void WriteNumber(runtime::TextFileWriter& out, double value) { out.WriteList({value}); }

// Consumes 154 lines: 2 for name and type, 96 for the rating rows, 24 for the curve terms, 30 for
// the correction points and 2 for the flow factors. One line too many or too few here shifts every
// later value of this pump and of the pumps after it.
void ReadRatingSection(runtime::TextFileReader& in, pump& p) {
    p.name = in.LineInput();
    p.pumpType = IntegerLine(in);
    // Each row takes 16 lines: its temperature, then three flow blocks of 5 lines, each a flow
    // followed by capacity and watts for mode 0 and then mode 1. Six rows make 96.
    for (int i = 0; i <= 5; ++i) {
        p.ewt(i).temperature = NumberLine(in);
        for (int j = 0; j <= 2; ++j) {
            flowRate& point = p.ewt(i).flowRate(j);
            point.flowRate = NumberLine(in);
            for (int m = 0; m <= 1; ++m) {
                point.HeatMode(m).capacity = NumberLine(in);
                point.HeatMode(m).watts = NumberLine(in);
            }
        }
    }
    // Just terms 0 to 2 are stored here. Term 3 of the two correction curves is left for
    // ReadAdditionsSection or SetAdditionsDefaults to fill.
    for (int i = 0; i <= 2; ++i) {
        for (int m = 0; m <= 1; ++m) {
            p.coefficients.capacity(i, m) = NumberLine(in);
            p.coefficients.watts(i, m) = NumberLine(in);
            p.coefficients.capacityCorrection(i, m) = NumberLine(in);
            p.coefficients.wattsCorrection(i, m) = NumberLine(in);
        }
    }
    for (int i = 0; i <= 4; ++i) {
        for (int m = 0; m <= 1; ++m) {
            p.eat(i).temperature(m) = NumberLine(in);
            p.eat(i).capacityCorrection(m) = NumberLine(in);
            p.eat(i).wattsCorrection(m) = NumberLine(in);
        }
    }
    // Row 0 of the flow factors belongs to this section; row 1 arrives with the additions.
    p.flowCf(0, 0) = NumberLine(in);
    p.flowCf(0, 1) = NumberLine(in);
}

// Mirror of ReadRatingSection: the loop nesting and the order of the statements are the file
// format, so a change here needs the same change there.
void WriteRatingSection(runtime::TextFileWriter& out, const pump& p) {
    out.WriteLine(p.name);
    out.WriteList({int64_t{p.pumpType}});
    for (int i = 0; i <= 5; ++i) {
        WriteNumber(out, p.ewt(i).temperature);
        for (int j = 0; j <= 2; ++j) {
            const flowRate& point = p.ewt(i).flowRate(j);
            WriteNumber(out, point.flowRate);
            for (int m = 0; m <= 1; ++m) {
                WriteNumber(out, point.HeatMode(m).capacity);
                WriteNumber(out, point.HeatMode(m).watts);
            }
        }
    }
    for (int i = 0; i <= 2; ++i) {
        for (int m = 0; m <= 1; ++m) {
            WriteNumber(out, p.coefficients.capacity(i, m));
            WriteNumber(out, p.coefficients.watts(i, m));
            WriteNumber(out, p.coefficients.capacityCorrection(i, m));
            WriteNumber(out, p.coefficients.wattsCorrection(i, m));
        }
    }
    for (int i = 0; i <= 4; ++i) {
        for (int m = 0; m <= 1; ++m) {
            WriteNumber(out, p.eat(i).temperature(m));
            WriteNumber(out, p.eat(i).capacityCorrection(m));
            WriteNumber(out, p.eat(i).wattsCorrection(m));
        }
    }
    WriteNumber(out, p.flowCf(0, 0));
    WriteNumber(out, p.flowCf(0, 1));
}

// Fills the part of an existing pump that ReadRatingSection left open, in 55 lines: 2 skipped, 3
// single values, 30 for the load-flow points, 12 for the first three flow-curve terms and 8 for
// the fourth terms. Pumps are matched to sections by order alone, as the repeated name is not
// checked.
void ReadAdditionsSection(runtime::TextFileReader& in, pump& p) {
    in.LineInput();  // empty
    in.LineInput();  // the name again; the rating section's name stands
    p.flowCf(1, 0) = NumberLine(in);
    p.flowCf(1, 1) = NumberLine(in);
    p.nominalFlow = NumberLine(in);
    for (int i = 0; i <= 4; ++i) {
        for (int m = 0; m <= 1; ++m) {
            p.elf(i).percent(m) = NumberLine(in);
            p.elf(i).capacityCorrection(m) = NumberLine(in);
            p.elf(i).wattsCorrection(m) = NumberLine(in);
        }
    }
    for (int i = 0; i <= 2; ++i) {
        for (int m = 0; m <= 1; ++m) {
            p.coefficients.capacityFlowCorrection(i, m) = NumberLine(in);
            p.coefficients.wattsFlowCorrection(i, m) = NumberLine(in);
        }
    }
    // The fourth terms came later than the first three and follow them.
    for (int m = 0; m <= 1; ++m) {
        p.coefficients.capacityFlowCorrection(3, m) = NumberLine(in);
        p.coefficients.wattsFlowCorrection(3, m) = NumberLine(in);
        p.coefficients.capacityCorrection(3, m) = NumberLine(in);
        p.coefficients.wattsCorrection(3, m) = NumberLine(in);
    }
}

// Mirror of ReadAdditionsSection, including the empty line and the repeated name that the reader
// discards; leaving either out would shift the numbers behind them.
void WriteAdditionsSection(runtime::TextFileWriter& out, const pump& p) {
    out.WriteLine("");
    out.WriteLine(p.name);
    WriteNumber(out, p.flowCf(1, 0));
    WriteNumber(out, p.flowCf(1, 1));
    WriteNumber(out, p.nominalFlow);
    for (int i = 0; i <= 4; ++i) {
        for (int m = 0; m <= 1; ++m) {
            WriteNumber(out, p.elf(i).percent(m));
            WriteNumber(out, p.elf(i).capacityCorrection(m));
            WriteNumber(out, p.elf(i).wattsCorrection(m));
        }
    }
    for (int i = 0; i <= 2; ++i) {
        for (int m = 0; m <= 1; ++m) {
            WriteNumber(out, p.coefficients.capacityFlowCorrection(i, m));
            WriteNumber(out, p.coefficients.wattsFlowCorrection(i, m));
        }
    }
    // The fourth terms stay in a loop of their own. Extending the loop above to i = 3 would move
    // them in the file and lose the terms of the correction curves, which that loop does not
    // write.
    for (int m = 0; m <= 1; ++m) {
        WriteNumber(out, p.coefficients.capacityFlowCorrection(3, m));
        WriteNumber(out, p.coefficients.wattsFlowCorrection(3, m));
        WriteNumber(out, p.coefficients.capacityCorrection(3, m));
        WriteNumber(out, p.coefficients.wattsCorrection(3, m));
    }
}

}  // namespace

// The name is checked before any path is built, so a refused name never reaches ProgramPath. For
// example, "abc" becomes "\pumps\abc.hpd" under the program folder.
std::filesystem::path PumpSeriesPath(std::string_view FileName) {
    if (!platform::IsPlainFileName(FileName)) runtime::Raise(runtime::kBadFileNameOrNumber);
    return platform::ProgramPath("\\pumps\\" + std::string(FileName) + ".hpd");
}

PumpSeriesContents ParsePumpSeries(runtime::TextFileReader& in) {
    PumpSeriesContents series;
    series.fileVersion = runtime::FileVersion(in.LineInput());
    const int16_t count = IntegerLine(in);
    // An empty series consists of the first two lines alone, which is also all WritePumpSeries
    // emits for a count of 0. Reading on would run past the end of such a file.
    if (count == 0) return series;
    if (count < 0) runtime::Raise(runtime::kSubscriptOutOfRange);

    // The unassigned reads in this block step over the empty separator lines; with the version and
    // count lines they make up the 13 header lines.
    in.LineInput();
    series.seriesInfo.seriesName = in.LineInput();
    series.seriesInfo.FileName = in.LineInput();
    series.seriesInfo.currentDate = in.InputDate();
    in.LineInput();
    series.mfgInfo.mfgName = in.LineInput();
    series.mfgInfo.addressLine1 = in.LineInput();
    series.mfgInfo.addressLine2 = in.LineInput();
    series.mfgInfo.country = in.LineInput();
    series.mfgInfo.phone = in.LineInput();
    in.LineInput();

    // Pumps are added as they are read, so a count the file cannot back allocates nothing.
    for (int p = 0; p < count; ++p) {
        // The reference is used only until the next emplace_back, which may move the vector's
        // elements.
        pump& next = series.pumps.emplace_back();
        next.seriesInfo = series.seriesInfo;
        next.mfgInfo = series.mfgInfo;
        ReadRatingSection(in, next);
    }
    // The additions follow the last rating section rather than each pump's own, hence the second
    // loop. The two skipped lines are the empty line and the opener.
    if (series.fileVersion >= kFirstVersionWithAdditions) {
        in.LineInput();
        in.LineInput();
        for (pump& p : series.pumps) ReadAdditionsSection(in, p);
    } else {
        for (pump& p : series.pumps) SetAdditionsDefaults(p);
    }
    return series;
}

// The count line comes from the parameter, not from the vector's size, so surplus elements of the
// vector are ignored.
void WritePumpSeries(const std::filesystem::path& target, const PumpManufacturerInfo& mfgInfo,
                     const PumpSeriesInfo& seriesInfo, const std::vector<pump>& pumps,
                     int16_t count) {
    runtime::TextFileWriter out(target);
    out.WriteLine(mfgInfo.mfgName + " " + seriesInfo.seriesName + " List Version " +
                  runtime::ProgramVersionText());
    out.WriteList({int64_t{count}});
    if (count != 0) {
        out.WriteLine("");
        out.WriteLine(seriesInfo.seriesName);
        out.WriteLine(seriesInfo.FileName);
        out.WriteList({seriesInfo.currentDate});
        out.WriteLine("");
        out.WriteLine(mfgInfo.mfgName);
        out.WriteLine(mfgInfo.addressLine1);
        out.WriteLine(mfgInfo.addressLine2);
        out.WriteLine(mfgInfo.country);
        out.WriteLine(mfgInfo.phone);
        out.WriteLine("");
        // SlotOf raises when the vector is shorter than the count; the function is then left
        // before Commit and the target is not replaced.
        for (int p = 0; p < count; ++p) WriteRatingSection(out, SlotOf(pumps, p));
        out.WriteLine("");
        out.WriteLine(kAdditionsOpener);
        for (int p = 0; p < count; ++p) WriteAdditionsSection(out, SlotOf(pumps, p));
    }
    // Must stay last: until this call the target file keeps its former contents.
    out.Commit();
}

// Touches just what an additions section would have supplied. Row 0 of the flow factors and terms
// 0 to 2 of the temperature correction curves keep the values read from the rating section.
void SetAdditionsDefaults(pump& p) {
    static constexpr double kPercents[5] = {80, 90, 100, 110, 120};
    p.nominalFlow = 0;
    for (int i = 0; i <= 4; ++i) p.elf(i) = elf{};
    for (int m = 0; m <= 1; ++m) {
        p.flowCf(1, m) = 1.0;
        for (int i = 0; i <= 4; ++i) {
            p.elf(i).percent(m) = kPercents[i];
            p.elf(i).capacityCorrection(m) = 1;
            p.elf(i).wattsCorrection(m) = 1;
        }
        // First term 1 and the others 0 make the curve yield the factor 1 at any load flow.
        for (int i = 0; i <= 3; ++i) {
            p.coefficients.capacityFlowCorrection(i, m) = i == 0 ? 1 : 0;
            p.coefficients.wattsFlowCorrection(i, m) = i == 0 ? 1 : 0;
        }
        // A zero fourth term leaves the curve defined by the three terms already read.
        p.coefficients.capacityCorrection(3, m) = 0;
        p.coefficients.wattsCorrection(3, m) = 0;
    }
}

}  // namespace heatpumps

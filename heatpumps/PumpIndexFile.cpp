/*
 * Turns the catalogue index text into records and back, line by line in one fixed order that the
 * parser and the writer must share. ParsePumpIndex takes the version line and the count, then
 * calls ParseManufacturer once per entry while adding up the series. WritePumpIndex emits the same
 * sequence and commits at the end, so an error raised on the way never reaches the commit.
 */
#include "heatpumps/PumpIndexFile.h"

#include "platform/ProgramFolder.h"
#include "runtime/ProgramVersion.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

namespace heatpumps {

namespace {

const char kIndexHeader[] = "Pump List File Version ";

// A negative count addresses no slot at all.
int32_t CheckedCount(int32_t count) {
    if (count < 0) runtime::Raise(runtime::kSubscriptOutOfRange);
    return count;
}

PumpList ParseManufacturer(runtime::TextFileReader& reader) {
    PumpList entry;
    reader.LineInput();  // the blank line before each manufacturer
    entry.mfgInfo.mfgName = reader.LineInput();
    entry.mfgInfo.addressLine1 = reader.LineInput();
    entry.mfgInfo.addressLine2 = reader.LineInput();
    entry.mfgInfo.country = reader.LineInput();
    entry.mfgInfo.phone = reader.LineInput();
    entry.seriesCount = runtime::CInt(runtime::Val(reader.LineInput()));
    // Without this check a negative count would skip the loop below and lower the catalogue's
    // series total.
    CheckedCount(entry.seriesCount);
    for (int s = 0; s < entry.seriesCount; ++s) {
        PumpSeriesInfo& series = entry.seriesInfo(s);  // the 37th series raises 9
        series.seriesName = reader.LineInput();
        series.FileName = reader.LineInput();
        series.currentDate = reader.InputDate();
    }
    return entry;
}

}  // namespace

std::filesystem::path PumpListPath() { return platform::ProgramPath("\\pumps\\PumpList.zav"); }

PumpIndexContents ParsePumpIndex(runtime::TextFileReader& reader, ManufacturerCountWidth width) {
    PumpIndexContents index;
    reader.LineInput();  // the version line says nothing the layout depends on
    // The unrounded value is kept beside the rounded one used for the loop: a count line of 2.5 is
    // stored as 2.5 and reads two manufacturers, while 3.5 reads four.
    index.mfgCountValue = runtime::Val(reader.LineInput());
    const int32_t count =
        CheckedCount(width == ManufacturerCountWidth::k16Bit ? runtime::CInt(index.mfgCountValue)
                                                             : runtime::CLng(index.mfgCountValue));
    // Entries grow as they are read, so a count the file cannot back allocates nothing.
    for (int32_t m = 0; m < count; ++m) {
        index.entries.push_back(ParseManufacturer(reader));
        index.totalSeriesCount =
            runtime::Int16Add(index.totalSeriesCount, index.entries.back().seriesCount);
    }
    return index;
}

void WritePumpIndex(const std::filesystem::path& target, double mfgCount,
                    const std::vector<PumpList>& mfgList) {
    runtime::TextFileWriter out(target);
    out.WriteLine(kIndexHeader + runtime::ProgramVersionText());
    // The count goes out as held, not rounded; the loop below rounds it just as the parser's
    // 32-bit reading does, so both agree on the number of entries.
    out.WriteList({mfgCount});
    const int32_t count = runtime::CLng(mfgCount);
    for (int32_t m = 0; m < count; ++m) {
        const PumpList& entry = SlotOf(mfgList, m);
        // The parser discards one line before each manufacturer, so leaving this out would shift
        // every later field by one.
        out.WriteLine("");
        out.WriteLine(entry.mfgInfo.mfgName);
        out.WriteLine(entry.mfgInfo.addressLine1);
        out.WriteLine(entry.mfgInfo.addressLine2);
        out.WriteLine(entry.mfgInfo.country);
        out.WriteLine(entry.mfgInfo.phone);
        out.WriteList({int64_t{entry.seriesCount}});
        for (int s = 0; s < entry.seriesCount; ++s) {
            const PumpSeriesInfo& series = entry.seriesInfo(s);
            out.WriteLine(series.seriesName);
            out.WriteLine(series.FileName);
            out.WriteList({series.currentDate});
        }
    }
    out.Commit();
}

}  // namespace heatpumps

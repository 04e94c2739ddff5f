// The importer's reading of an outside load program's monthly export.
#include <filesystem>

#include "shell/modResource.h"
#include "loads/LoadProgramImport.h"
#include "loads/link/frmImport1.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/ProgramFolder.h"

void frmImport1::ReadImportFile() {
    platform::FileDialogRequest request;
    request.filter = QString::fromLatin1(ModLoadsIO::kLoadProgramFilter);
    request.filterIndex = 1;
    request.initialDirectory = QString::fromStdString(platform::ProgramPath("\\zones").string());
    const platform::FileDialogResult chosen = platform::GetOpenFileName(request, this);
    if (!chosen) return;
    const std::filesystem::path path = chosen->toStdString();
    fileType_ = ModLoadsIO::LoadProgramFileType(path);
    if (fileType_ == ModLoadsIO::kUnrecognisedExport) {
        platform::MsgBox(modResource::ResourceQText(ModLoadsIO::kUnrecognisedLoadsFileText),
                         platform::Buttons::OK, platform::Icon::None, {}, this);
        return;
    }
    // The whole file is read before anything is taken, so a file cut short or an item that is
    // not a number leaves the loads and the file name as they were.
    platform::RunTrapped(
        [&] {
            const ModLoadsIO::LoadProgramExport file = ModLoadsIO::ReadLoadProgramFile(path);
            importFileName_ = QString::fromStdString(path.filename().string());
            for (int mode = 0; mode <= 1; ++mode) {
                double sum = 0;
                for (int month = 0; month < import1::kMonths; ++month) {
                    table_.totalLoads[month][mode] = file.totals[month][mode];
                    table_.peakLoads[month][mode] = file.peaks[month][mode];
                    sum += file.totals[month][mode];
                }
                table_.yearTotal[mode] = file.yearTotal[mode];
                table_.peakMax[mode] = file.peakMax[mode];
                // The hours follow the stated peak maximum, not the largest monthly peak.
                table_.eqvHours[mode] =
                    file.peakMax[mode] > 0 ? sum / (file.peakMax[mode] / 1000) : 0;
            }
        },
        {}, this);
}

// Reading a catalogue file as one step: the existence test, the parse into a fresh value, and
// the warning for whatever stopped it.
//
// The contents are handed back only when the whole file was read, so the caller commits all
// or nothing. A missing file gives text 2455 and the path; any run-time error from the open
// on gives its description and number with the file and the line where the read stopped.
#pragma once

#include <filesystem>
#include <optional>
#include <type_traits>

#include "heatpumps/CatalogueMessage.h"
#include "heatpumps/ModPumpsIO.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"

namespace heatpumps {

template <typename Contents>
struct CatalogueFileRead {
    std::optional<Contents> contents;  // only after a complete read
    bool fileMissing = false;
    std::optional<CatalogueMessage> message;
};

template <typename Parse>
auto ReadCatalogueFile(const std::filesystem::path& path, Parse parse)
    -> CatalogueFileRead<std::invoke_result_t<Parse, runtime::TextFileReader&>> {
    CatalogueFileRead<std::invoke_result_t<Parse, runtime::TextFileReader&>> read;
    if (!ModPumpsIO::PumpFileExists(path)) {
        read.fileMissing = true;
        read.message = PumpFileMissingMessage(path);
        return read;
    }
    int line = 0;
    try {
        runtime::TextFileReader reader(path);
        try {
            read.contents = parse(reader);
        } catch (const runtime::RunTimeError& error) {
            // Past the end, the line wanted is the one after the last.
            line = reader.lineNumber() + (error.number() == runtime::kInputPastEndOfFile ? 1 : 0);
            throw;
        }
    } catch (const runtime::RunTimeError& error) {
        read.message = FileErrorMessage(error, path, line);
    }
    return read;
}

}  // namespace heatpumps

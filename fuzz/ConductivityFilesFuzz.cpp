// The conductivity module's files: test logs, the test-unit model list, projects (".vtc") and
// the defaults file.
#include "conductivity/ConductivityFiles.h"
#include "conductivity/ConductivityProject.h"
#include "conductivity/TestDataImport.h"
#include "conductivity/TestUnitModels.h"
#include "fuzz/FuzzTarget.h"
#include "runtime/RunTimeError.h"

namespace {

// A fixed starting state. The two units are assigned after SetNewProjectInputs, so they replace
// whatever it put in tcUnits.
conductivity::ConductivityProject NewProject() {
    conductivity::ConductivityProject project;
    conductivity::SetNewProjectInputs(project);
    project.tcUnits = {{"Other", {}}, {"Unit A", {1, 2, 3}}};
    return project;
}

}  // namespace

KORVANE_FUZZ_TARGET(ConductivityTestLog) {
    conductivity::ReadTestDataFile(fuzz::ScratchFile("log.csv", input), 50);
}

KORVANE_FUZZ_TARGET(ConductivityRecordTime) {
    // Both parsers get the same text; a RunTimeError from the first ends the input before the
    // second runs.
    conductivity::SplitTestDataLine(input);
    conductivity::ParseRecordTime(input);
}

KORVANE_FUZZ_TARGET(ConductivityModelList) {
    const conductivity::ModelList list =
        conductivity::LoadTCUnitModels(fuzz::ScratchFile("ModelCoefficients.txt", input), "Other");
    // The empty test must come first, as units[0] needs an entry to exist.
    if (list.units.empty() || list.units[0].name != "Other") {
        fuzz::Fail("a model list without its first entry");
    }
}

KORVANE_FUZZ_TARGET(ConductivityProjectFile) {
    // A file that is not read whole leaves the project as it was.
    conductivity::ConductivityProject project = NewProject();
    const auto before = fuzz::ScratchFolder() / "before.vtc";
    // Written before the read, since the read may alter project. The comparison goes through the
    // writer, so it sees just what the writer puts in the file.
    conductivity::WriteProjectFile(before, project);
    try {
        conductivity::ReadProjectFile(fuzz::ScratchFile("project.vtc", input), project);
    } catch (const runtime::RunTimeError&) {
        const auto after = fuzz::ScratchFolder() / "after.vtc";
        conductivity::WriteProjectFile(after, project);
        if (fuzz::FileBytes(before) != fuzz::FileBytes(after)) {
            fuzz::Fail("a refused project file changed the project");
        }
        return;
    }
    // Reached only for an accepted file. Each pass reads into a new project, so nothing left from
    // an earlier read can hide a value that the written file lost.
    fuzz::CheckRoundTrip(input, "project.vtc", [](const auto& from, const auto& to) {
        conductivity::ConductivityProject read = NewProject();
        conductivity::ReadProjectFile(from, read);
        conductivity::WriteProjectFile(to, read);
    });
}

KORVANE_FUZZ_TARGET(ConductivityDefaultsFile) {
    fuzz::CheckRoundTrip(input, "vtytc.ini", [](const auto& from, const auto& to) {
        conductivity::ConductivityProject read = NewProject();
        // Any other run-time error is thrown on to CheckRoundTrip, which takes it as a refusal on
        // the first pass and as a failure on the second.
        try {
            conductivity::ReadDefaultsFile(from, read);
        } catch (const runtime::RunTimeError& error) {
            // Like the window, keep what a file cut short held.
            if (error.number() != runtime::kInputPastEndOfFile) throw;
        }
        conductivity::WriteDefaultsFile(to, read);
    });
}

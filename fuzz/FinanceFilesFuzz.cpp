// The finance module's project files (".fin") and its defaults file.
#include <memory>
#include <string>

#include "finance/FinanceDefaultsFile.h"
#include "finance/FinanceModel.h"
#include "finance/FinanceProjectFile.h"
#include "finance/FinanceSetup.h"
#include "fuzz/FuzzTarget.h"
#include "runtime/RunTimeError.h"

namespace {

// A model as the finance window starts it: the built-in values (the program folder holds no
// defaults file of that name).
std::unique_ptr<finance::FinanceModel> NewModel() {
    auto model = std::make_unique<finance::FinanceModel>(
        [](int32_t id) { return "text " + std::to_string(id); });
    finance::InitializeFinanceModel(*model);
    return model;
}

}  // namespace

KORVANE_FUZZ_TARGET(FinanceProjectFile) {
    // A file that is not read whole leaves the model as it was.
    const auto model = NewModel();
    const auto before = fuzz::ScratchFolder() / "before.fin";
    finance::WriteFinanceProject(*model, {}, before);
    const auto path = fuzz::ScratchFile("project.fin", input);
    try {
        finance::ReadFinanceProject(*model, path);
    } catch (const runtime::RunTimeError&) {
        const auto after = fuzz::ScratchFolder() / "after.fin";
        finance::WriteFinanceProject(*model, {}, after);
        if (fuzz::FileBytes(before) != fuzz::FileBytes(after)) {
            fuzz::Fail("a refused project file changed the model");
        }
        return;
    }
    fuzz::CheckRoundTrip(input, "project.fin", [](const auto& from, const auto& to) {
        const auto read = NewModel();
        const finance::ImportOptions options = finance::ReadFinanceProject(*read, from);
        finance::WriteFinanceProject(*read, options, to);
    });
}

KORVANE_FUZZ_TARGET(FinanceDefaultsFile) {
    fuzz::CheckRoundTrip(input, "defaults.ini", [](const auto& from, const auto& to) {
        const auto read = NewModel();
        finance::ReadFinanceDefaults(*read, from);
        finance::WriteFinanceDefaults(*read, to);
    });
}

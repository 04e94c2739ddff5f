// The zone file's question against a plain model of what the user did: random sequences of a
// user's steps over one to three designs of the three kinds, linked to either loads window, on
// one or two zone files. After every step: no zone question without a change of the user's to
// the design asked about, no change of the user's lost without a question, and no file written
// but by a Save or a Yes; every file compared byte for byte.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>

#include <array>
#include <optional>
#include <random>
#include <sstream>

#include "app/tests/ZoneQuestionFixture.h"
#include "loads/LoadsPanel.h"
#include "loads/link/frmLinkOptions.h"
#include "platform/EventWait.h"
#include "runtime/Val.h"

namespace {

namespace fs = std::filesystem;
using app_tests::ZoneQuestionTest;
using platform::Answer;

constexpr std::array<const char*, 2> kLoadsForms{"frmAvgBlock", "frmZoneManage"};

// What the model follows of a one-zone file: the first cooling gain, the unit's model name and
// the design cooling inlet, on their lines.
struct ZoneValues {
    double gain = 0;
    std::string unit;
    double inlet = 0;

    bool operator==(const ZoneValues&) const = default;
};

constexpr std::size_t kGainLine = 2;
constexpr std::size_t kUnitLine = 28;
constexpr std::size_t kInletLine = 36;

ZoneValues ValuesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.size() <= kInletLine || lines[1] != "1") return {};
    return {runtime::Val(lines[kGainLine]), lines[kUnitLine], runtime::Val(lines[kInletLine])};
}

std::ostream& operator<<(std::ostream& out, const ZoneValues& values) {
    return out << values.gain << " / " << values.unit << " / " << values.inlet;
}

struct ModelDesign {
    QPointer<DesignWindow> window;
    DesignKind kind{};
    int loads = 0;                // its loads window, in kLoadsForms
    bool fixedLength = false;     // a borehole whose inlets are results
    bool edited = false;          // the user changed its zones since it read or wrote them
    int edit = 0;                 // which change of the user's its zones carry
    ZoneValues values;            // what its zones hold
    fs::path designFile;
};

struct ModelLoads {
    int file = 0;
    std::optional<std::size_t> shown;  // the design whose zones it shows
    bool open = true;
};

enum class Step { Type, Choose, TypeInlet, Switch, SaveLoads, Calculate, SaveDesign, Close, Link };

class ZoneQuestionModelTest : public ZoneQuestionTest {
protected:
    void SetUp() override {
        ZoneQuestionTest::SetUp();
        QWidget& manager = loadsWindow(kLoadsForms[1]);
        newZone(manager, "36", "30", "NW036");
        saveZones(manager, zoneFile("h.zon"));
        QWidget& block = loadsWindow(kLoadsForms[0]);
        newZone(block, "40", "30", "NW036");
        saveZones(block, zoneFile("g.zon"));
        original_ = {bytes(zoneFile("h.zon")), bytes(zoneFile("g.zon"))};
        closeAll();
    }

    // One sequence of `steps` steps from `seed`.
    void RunSequence(unsigned seed, int steps) {
        random_.seed(seed);
        StartSequence();
        for (int i = 0; i < steps && !HasFailure(); ++i) {
            RandomStep();
            SyncShown();
            if (HasFailure()) ADD_FAILURE() << "seed " << seed << ", step " << i << ": " << log_;
        }
        if (!HasFailure()) Finish();
        if (HasFailure()) {
            std::string state;
            for (const ModelDesign& design : model_) {
                std::ostringstream one;
                one << " [" << static_cast<int>(design.kind) << (design.fixedLength ? " fixed" : "")
                    << " loads " << design.loads << (design.edited ? " edited " : " ")
                    << design.values << "]";
                state += one.str();
            }
            ADD_FAILURE() << "seed " << seed << ": " << log_ << "\n" << state;
        }
        EndSequence();
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool Chance(int percent) { return Pick(100) < percent; }

    fs::path FileOf(int file) const { return zoneFile(file == 0 ? "h.zon" : "g.zon"); }
    fs::path ZoneFileOf(const ModelDesign& design) const {
        return FileOf(loads_[static_cast<std::size_t>(design.loads)].file);
    }

    void StartSequence() {
        // Nobody looks at the windows: they need not paint.
        main().setUpdatesEnabled(false);
        log_.clear();
        designs_.clear();
        paths_.clear();
        model_.clear();
        const bool twoFiles = Chance(50);
        files_ = {original_[0], original_[1]};
        for (int file = 0; file < 2; ++file) {
            std::ofstream(FileOf(file), std::ios::binary) << files_[static_cast<std::size_t>(file)];
        }
        loads_ = {ModelLoads{twoFiles ? 1 : 0, {}, true}, ModelLoads{0, {}, true}};
        for (int loads = 0; loads < 2; ++loads) {
            openZones(loadsWindow(kLoadsForms[static_cast<std::size_t>(loads)]),
                      FileOf(loads_[static_cast<std::size_t>(loads)].file));
        }
        dialogs.messages.clear();
        dialogs.answerBy = [this](const platform::MessageRequest& request) {
            return Answering(request);
        };
        dialogs.fileAnswerBy = [this](const platform::FileDialogRequest& request) {
            return request.filter.contains(QStringLiteral("zon"))
                       ? platform::FileDialogResult(QString::fromStdString(zoneTarget_.string()))
                       : platform::FileDialogResult(QString::fromStdString(designTarget_.string()));
        };
        const int count = 1 + Pick(3);
        for (int i = 0; i < count && !HasFailure(); ++i) LinkNew();
    }

    void EndSequence() {
        dialogs.answerBy = nullptr;
        dialogs.fileAnswerBy = nullptr;
        closeAll();
        std::error_code ignored;
        for (const ModelDesign& design : model_) fs::remove(design.designFile, ignored);
        // A design's File Save keeps its inputs as the next new design's defaults.
        for (const char* defaults : {"vtybh.ini", "vtyhz.ini", "vtysw.ini"}) {
            fs::remove(platform::ProgramFolder() / defaults, ignored);
        }
    }

    // The zone questions answer `zoneAnswer_`, a design's own No.
    Answer Answering(const platform::MessageRequest& request) {
        const std::string text = request.text.toStdString();
        if (text.find(".zav") != std::string::npos) return Answer::No;
        if (text.find(".zon") != std::string::npos || text.find("zone file") != std::string::npos) {
            ++zoneQuestions_;
            return zoneAnswer_;
        }
        return platform::DefaultAnswer(request.buttons);
    }

    QWidget& LoadsOf(const ModelDesign& design) {
        return loadsWindow(kLoadsForms[static_cast<std::size_t>(design.loads)]);
    }

    std::vector<std::size_t> OpenDesigns() const {
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < model_.size(); ++i) {
            if (model_[i].window) open.push_back(i);
        }
        return open;
    }

    // A new design of a random kind linked to a random loads window: it takes the zones that
    // window shows, with the user's changes there.
    void LinkNew() {
        ModelDesign design;
        design.kind = std::array{DesignKind::Borehole, DesignKind::Horizontal,
                                 DesignKind::SurfaceWater}[static_cast<std::size_t>(Pick(3))];
        design.loads = Pick(2);
        ModelLoads& loads = loads_[static_cast<std::size_t>(design.loads)];
        // A loads window a design emptied as it closed has no zones to link to.
        if (!loads.open || OpenLoadsWindow(design.loads)->zoneNumber() == 0) return;
        log_ += " link" + std::to_string(model_.size()) + "->" + std::to_string(design.loads);
        click(app_tests::NewCommand(design.kind));
        design.window = dynamic_cast<DesignWindow*>(main().ActiveForm());
        ASSERT_NE(design.window, nullptr);
        whenDialogShows([choice = design.loads](QDialog& dialog) {
            auto& options = static_cast<frmLinkOptions&>(dialog);
            options.optLink(choice).setChecked(true);
            options.findChild<QAbstractButton*>("cmdSelect")->click();
        });
        click("mnuLink");
        settle();
        ASSERT_EQ(design.window->linkType().toStdString(),
                  kLoadsForms[static_cast<std::size_t>(design.loads)]);
        if (loads.shown && model_[*loads.shown].window) {
            const ModelDesign& shown = model_[*loads.shown];
            design.values = shown.values;
            design.edited = shown.edited;
            design.edit = shown.edit;
        } else {
            // The zones the loads window read, which another window may have saved over since.
            const LoadsWindow& window = *OpenLoadsWindow(design.loads);
            design.values.gain = window.ZoneList(0).gains(0, 0);
            design.values.unit = window.ZoneList(0).pump()->name();
        }
        // With the inlets the loads window shows, a fixed-length borehole's found ones too.
        design.values.inlet = OpenLoadsWindow(design.loads)->loadsPanel().conditions.inletTemp[0];
        design.designFile = here(("D" + std::to_string(model_.size()) + ".zav").c_str());
        model_.push_back(design);
        loads.shown = model_.size() - 1;
        if (design.kind != DesignKind::Borehole) return;
        // A new borehole starts from the defaults the last File Save kept, fixed length or not.
        model_.back().fixedLength =
            control<QAbstractButton>(*design.window, QStringLiteral("PAFixedLengthModeCheck"))
                .isChecked();
        if (!model_.back().fixedLength && Chance(50)) {
            fixLength(*design.window);
            model_.back().fixedLength = true;
        }
    }

    LoadsWindow* OpenLoadsWindow(int form) {
        QWidget* window = form == 0 ? static_cast<QWidget*>(main().NewFrmAvgBlock())
                                    : static_cast<QWidget*>(main().NewFrmZoneManage());
        return dynamic_cast<LoadsWindow*>(window);
    }

    // Which design each loads window shows: the one last activated, or pushed there when the
    // window system activated it after a close.
    void SyncShown() {
        for (int form = 0; form < 2; ++form) {
            ModelLoads& loads = loads_[static_cast<std::size_t>(form)];
            loads.shown.reset();
            const LoadsWindow* window = loads.open ? OpenLoadsWindow(form) : nullptr;
            if (window == nullptr) continue;
            for (std::size_t i = 0; i < model_.size(); ++i) {
                const DesignWindow* design = model_[i].window;
                if (design != nullptr && window->linkedDesign() == design &&
                    window->designLinkID() == design->myID()) {
                    loads.shown = i;
                }
            }
        }
    }

    void Activate(std::size_t index) {
        activate(*model_[index].window);
        loads_[static_cast<std::size_t>(model_[index].loads)].shown = index;
    }

    void RandomStep() {
        const std::vector<std::size_t> open = OpenDesigns();
        if (open.empty()) return;
        const std::size_t index = open[static_cast<std::size_t>(Pick(static_cast<int>(open.size())))];
        const auto step = static_cast<Step>(Pick(9));
        switch (step) {
            case Step::Type:
                return TypeGain(index);
            case Step::Choose:
                return ChooseUnit(index);
            case Step::TypeInlet:
                return TypeInlet(index);
            case Step::Switch:
                log_ += " switch" + std::to_string(index);
                return Activate(index);
            case Step::SaveLoads:
                return SaveInLoadsWindow(index);
            case Step::Calculate:
                log_ += " calc" + std::to_string(index);
                return Checked(index, [&] { calculate(*model_[index].window); }, false);
            case Step::SaveDesign:
                return SaveDesign(index);
            case Step::Close:
                return CloseDesign(index);
            case Step::Link:
                return LinkNew();
        }
    }

    // Runs `act` on design `index`: no zone file changes without `mayWrite`, no design file
    // but the design's own where it saves, and no zone question.
    void Checked(std::size_t index, const std::function<void()>& act, bool mayWrite) {
        const std::array<std::string, 2> before{bytes(FileOf(0)), bytes(FileOf(1))};
        std::vector<std::string> designFiles;
        for (const ModelDesign& design : model_) designFiles.push_back(bytes(design.designFile));
        zoneQuestions_ = 0;
        act();
        EXPECT_EQ(zoneQuestions_, 0) << "asked with nothing to save";
        for (int file = 0; file < 2; ++file) {
            if (mayWrite && FileOf(file) == ZoneFileOf(model_[index])) continue;
            EXPECT_EQ(bytes(FileOf(file)), before[static_cast<std::size_t>(file)])
                << FileOf(file).filename() << " written";
        }
        for (std::size_t i = 0; i < model_.size(); ++i) {
            EXPECT_EQ(bytes(model_[i].designFile), designFiles[i]) << "design file " << i;
        }
    }

    void TypeGain(std::size_t index) {
        ModelDesign& design = model_[index];
        double value = 36.5 + Pick(8) * 0.5;
        if (value == design.values.gain) value += 10;
        log_ += " gain" + std::to_string(index) + "=" + std::to_string(value);
        Checked(index, [&] {
            Activate(index);
            QWidget& loads = LoadsOf(design);
            activate(loads);
            enter(loads, QStringLiteral("LOGainsText(0)"), QString::number(value));
            Activate(index);
        }, false);
        design.values.gain = value;
        TookUserChange(design);
    }

    void ChooseUnit(std::size_t index) {
        ModelDesign& design = model_[index];
        const std::string unit = design.values.unit == "NW024" ? "NW036" : "NW024";
        log_ += " unit" + std::to_string(index) + "=" + unit;
        Checked(index, [&] {
            Activate(index);
            QWidget& loads = LoadsOf(design);
            activate(loads);
            clickOn(loads, QStringLiteral("LOSelectCommand"));
            auto& models = control<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
            models.setCurrentIndex(models.findText(QString::fromStdString(unit)));
            clickOn(loads, QStringLiteral("LOSelectPumpCommand"));
            Activate(index);
        }, false);
        design.values.unit = unit;
        TookUserChange(design);
    }

    // The design's own cooling inlet box, which the zone file keeps; a fixed-length borehole's
    // inlets are its results.
    void TypeInlet(std::size_t index) {
        ModelDesign& design = model_[index];
        if (design.fixedLength) return;
        const double value = design.values.inlet == 80 ? 82 : 80;
        log_ += " inlet" + std::to_string(index) + "=" + std::to_string(value);
        Checked(index, [&] {
            Activate(index);
            enter(*design.window, QStringLiteral("FLInletTempText(0)"), QString::number(value));
        }, false);
        design.values.inlet = value;
        TookUserChange(design);
    }

    // A change of the user's to the zones the loads window shows for the design; the zone
    // manager may choose the unit again for new loads or inlets, as part of it.
    void TookUserChange(ModelDesign& design) {
        const auto& loads = dynamic_cast<const LoadsWindow&>(LoadsOf(design));
        design.values.unit = loads.ZoneList(0).pump()->name();
        design.edited = true;
        design.edit = ++lastEdit_;
    }

    void SaveInLoadsWindow(std::size_t index) {
        ModelDesign& design = model_[index];
        log_ += " loadsSave" + std::to_string(index);
        zoneTarget_ = ZoneFileOf(design);
        bool saved = false;
        Checked(index, [&] {
            Activate(index);
            QWidget& loads = LoadsOf(design);
            activate(loads);
            // A button that is off takes no click.
            saved = control<QAbstractButton>(loads, QStringLiteral("LOSaveCommand")).isEnabled();
            if (saved) clickOn(loads, QStringLiteral("LOSaveCommand"));
            Activate(index);
        }, true);
        if (saved) TookSave(design);
    }

    // The zone file now holds the design's zones, as the user last saw them.
    void TookSave(ModelDesign& design) {
        const fs::path file = ZoneFileOf(design);
        const std::string now = bytes(file);
        ZoneValues held = ValuesOf(now);
        if (design.fixedLength) held.inlet = design.values.inlet;
        EXPECT_EQ(held, design.values) << "saved " << file.filename();
        files_[static_cast<std::size_t>(loads_[static_cast<std::size_t>(design.loads)].file)] =
            now;
        // Designs that took these changes of the user's and changed nothing since hold them
        // as saved too.
        for (ModelDesign& other : model_) {
            if (other.window && other.loads == design.loads && other.edit == design.edit) {
                other.edited = false;
            }
        }
        design.edited = false;
        if (design.fixedLength) design.values.inlet = ValuesOf(now).inlet;
    }

    // Whether the design's zones as the model has them differ from what its zone file holds.
    bool DiffersFromFile(const ModelDesign& design) const {
        ZoneValues held = ValuesOf(
            files_[static_cast<std::size_t>(loads_[static_cast<std::size_t>(design.loads)].file)]);
        ZoneValues own = design.values;
        if (design.fixedLength) own.inlet = held.inlet;  // the program's, not the user's
        return own != held;
    }

    // Runs `act`, a step that may ask about the design's zones, answered `answer`.
    void Asking(std::size_t index, Answer answer, const std::function<void()>& act) {
        ModelDesign& design = model_[index];
        zoneAnswer_ = answer;
        zoneTarget_ = ZoneFileOf(design);
        designTarget_ = design.designFile;
        const bool mustAsk = design.edited && DiffersFromFile(design);
        const bool mayAsk = design.edited;
        const std::string before = bytes(zoneTarget_);
        zoneQuestions_ = 0;
        act();
        EXPECT_LE(zoneQuestions_, mayAsk ? 1 : 0) << "asked without a change";
        if (mustAsk) {
            EXPECT_EQ(zoneQuestions_, 1) << "a change lost without a question";
        }
        if (zoneQuestions_ == 1 && answer == Answer::Yes) {
            TookSave(design);
        } else {
            EXPECT_EQ(bytes(zoneTarget_), before) << "written without a Yes";
        }
    }

    void SaveDesign(std::size_t index) {
        const Answer answer = std::array{Answer::Yes, Answer::No, Answer::Cancel}[Pick(3)];
        log_ += " save" + std::to_string(index) + "/" + std::to_string(static_cast<int>(answer));
        Activate(index);
        Asking(index, answer, [&] {
            if (model_[index].window->FileName().isEmpty()) {
                click("mnuFileSaveAs");
            } else {
                click("mnuFileSave");
            }
        });
    }

    void CloseDesign(std::size_t index) {
        const Answer answer = Chance(50) ? Answer::Yes : Answer::No;
        log_ += " close" + std::to_string(index) + "/" + std::to_string(static_cast<int>(answer));
        Activate(index);
        ModelDesign& design = model_[index];
        Asking(index, answer, [&] {
            design.window->parentWidget()->close();
            settle();
        });
        ASSERT_TRUE(design.window.isNull()) << "still open";
        // Its loads window is emptied with it.
        ModelLoads& loads = loads_[static_cast<std::size_t>(design.loads)];
        if (loads.shown == index) loads.shown.reset();
    }

    // The sequence ends: each design closed in turn, or the loads windows closed, or the
    // program, Yes to every zone question.
    void Finish() {
        switch (Pick(3)) {
            case 0:
                for (std::size_t index : OpenDesigns()) {
                    if (HasFailure()) return;
                    CloseDesign(index);
                }
                return;
            case 1:
                return CloseLoadsWindows();
            default:
                return Exit();
        }
    }

    // The loads windows' closes ask about each linked design in turn, in the order they were
    // made.
    void CloseLoadsWindows() {
        for (int form = 0; form < 2 && !HasFailure(); ++form) {
            log_ += " closeLoads" + std::to_string(form);
            zoneAnswer_ = Answer::Yes;
            const fs::path file = FileOf(loads_[static_cast<std::size_t>(form)].file);
            const std::string before = bytes(file);
            // Each design asked in turn: the expectations above of one design at a time do not
            // hold the questions of several, so they are counted over the close.
            std::size_t mayAsk = 0;
            std::size_t mustAskAtLeast = 0;
            for (std::size_t index : OpenDesigns()) {
                if (model_[index].loads != form) continue;
                mayAsk += model_[index].edited ? 1 : 0;
                if (model_[index].edited && DiffersFromFile(model_[index])) mustAskAtLeast = 1;
            }
            zoneTarget_ = file;
            zoneQuestions_ = 0;
            QWidget& loads = loadsWindow(kLoadsForms[static_cast<std::size_t>(form)]);
            activate(loads);
            loads.parentWidget()->close();
            settle();
            EXPECT_LE(static_cast<std::size_t>(zoneQuestions_), mayAsk);
            EXPECT_GE(static_cast<std::size_t>(zoneQuestions_), mustAskAtLeast);
            if (zoneQuestions_ == 0) {
                EXPECT_EQ(bytes(file), before);
            }
            ExpectFileHoldsAnEditOrItsStart(file, form);
            files_[static_cast<std::size_t>(loads_[static_cast<std::size_t>(form)].file)] =
                bytes(file);
            loads_[static_cast<std::size_t>(form)].open = false;
        }
    }

    void Exit() {
        log_ += " exit";
        zoneAnswer_ = Answer::Yes;
        std::size_t mayAsk = 0;
        bool mustAsk = false;
        for (std::size_t index : OpenDesigns()) {
            mayAsk += model_[index].edited ? 1 : 0;
            mustAsk = mustAsk || (model_[index].edited && DiffersFromFile(model_[index]));
        }
        const std::array<std::string, 2> before{bytes(FileOf(0)), bytes(FileOf(1))};
        zoneQuestions_ = 0;
        // Each zone question's Yes saves to the file of the design asked, which the save dialog
        // proposes.
        dialogs.fileAnswerBy = [](const platform::FileDialogRequest& request) {
            return platform::FileDialogResult(request.initialDirectory + QStringLiteral("/") +
                                              request.fileName);
        };
        main().close();
        settle();
        EXPECT_LE(static_cast<std::size_t>(zoneQuestions_), mayAsk);
        if (mustAsk) {
            EXPECT_GE(zoneQuestions_, 1);
        }
        for (int file = 0; file < 2; ++file) {
            if (zoneQuestions_ == 0) {
                EXPECT_EQ(bytes(FileOf(file)), before[static_cast<std::size_t>(file)]);
            }
        }
        // The next sequence starts the program again.
        window.reset();
        window = std::make_unique<Korvane>();
        window->resize(1200, 900);
        window->show();
    }

    // A file a loads window's close wrote holds the zones of a design the user changed.
    void ExpectFileHoldsAnEditOrItsStart(const fs::path& file, int form) {
        const ZoneValues held = ValuesOf(bytes(file));
        const ZoneValues start =
            ValuesOf(files_[static_cast<std::size_t>(loads_[static_cast<std::size_t>(form)].file)]);
        bool known = held == start;
        for (const ModelDesign& design : model_) {
            ZoneValues own = design.values;
            if (design.fixedLength) own.inlet = held.inlet;
            known = known || own == held;
        }
        EXPECT_TRUE(known) << file.filename() << " holds " << held;
    }

    std::mt19937 random_;
    std::array<std::string, 2> original_;
    std::array<std::string, 2> files_;
    std::array<ModelLoads, 2> loads_;
    std::vector<ModelDesign> model_;
    std::string log_;
    int zoneQuestions_ = 0;
    int lastEdit_ = 0;
    Answer zoneAnswer_ = Answer::No;
    fs::path zoneTarget_;
    fs::path designTarget_;
};

// 2,000 sequences of eight steps from fixed seeds, in shards that run side by side.
constexpr unsigned kShards = 4;
constexpr unsigned kSequencesPerShard = 500;

class ZoneQuestionModelShard : public ZoneQuestionModelTest,
                               public ::testing::WithParamInterface<unsigned> {};

TEST_P(ZoneQuestionModelShard, RandomSequencesKeepEveryChangeOfTheUsersAndAskAboutNothingElse) {
    const platform::SkippedWaits quick;
    const unsigned first = GetParam() * kSequencesPerShard + 1;
    for (unsigned seed = first; seed < first + kSequencesPerShard && !HasFailure(); ++seed) {
        RunSequence(seed, 8);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ZoneQuestionModelShard, ::testing::Range(0u, kShards));

}  // namespace

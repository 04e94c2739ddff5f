// The zone file's question against a model of the rules, written without the windows: random
// walks of a user's actions over one to three designs of the three kinds, linked to either
// loads window, on one or two zone files. The model follows what the user typed for each design
// and what each file holds; it never reads a window to learn either. After every action: what
// the user typed is gone only after a question, no question where the user changed nothing or
// the file holds already what the design would write, a Yes writes the design's zones as typed,
// and no file changes without a Yes or a Save; the loads window shows what the design it shows
// holds, and names it. Every file is compared by its bytes. Besides:
// - an emptied set (Clear, a window its last design left) keeps the design's loop conditions:
//   New starts from them, a design saved and opened again shows them, no file holds a 0 inlet,
//   flow or entering load temperature;
// - a window its last design left shows no set: it keeps the conditions of that set's file, or
//   a new window's where the set has none, never a value typed for the set and declined, and
//   shows them; every box is disabled, the zone's empty, and no key typed there reaches a set;
// - the zone's boxes and unit rows take keys only while the set shown holds a selected zone
//   (not after Clear, in a fresh window or beside a design whose set holds none), the set's
//   own conditions wherever a set is shown;
// - a design linked again keeps its set where the window shows no zones or no set, and takes a
//   copy of those shown otherwise, asked first in the words of a link where its set holds
//   changes, with the loads window showing the design's own set under its name;
// - a box typed in and not left wrote its set at the keys: leaving it later (after a Save, a
//   switch, an Open or a question declined) marks no change and sends nothing again; a box
//   typed to 0 or emptied and not left is filed, handed over or compared only as its rule keeps
//   it (a gain of 0, an inlet of 32 F), whichever step comes first;
// - while a question is asked the loads window shows the set it is about; after a Cancel
//   anywhere the same window is active, each loads window shows the same design and the focus
//   is where it was; where the active window closed before the Cancel, the loads window shows
//   the design active now; "Project file not saved." comes only from a design's File Save;
// - a save marks another design's set saved only where it would write the very bytes written
//   and names the same file, or names none and is a copy of the same change (zones made new
//   and linked to several designs), and moves no set of a file to another file;
// - a set counts as saved only while its file holds it: another design's save of other values
//   to its file lights its Save, and a link's copy is saved only where its file holds it. Its
//   close asks about it only where it holds changes of the user's, with the note that another
//   window has saved the file.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

#include "app/tests/ZoneQuestionFixture.h"
#include "app/tests/ZonesHeldByTheirDesignFixture.h"
#include "loads/link/frmLinkOptions.h"
#include "loads/link/modFun.h"
#include "platform/EventWait.h"
#include "platform/testing/TypeKeys.h"
#include "runtime/Val.h"

namespace {

namespace fs = std::filesystem;
using app_tests::ZoneQuestionTest;
using platform::Answer;

constexpr std::array<const char*, 2> kLoadsForms{"frmAvgBlock", "frmZoneManage"};
constexpr int kZoneManager = 1;
constexpr int kLinkQuestionText = 1206;   // "Would you like to save the modified zone file first?"
constexpr int kProjectNotSavedText = 1207;
using app_tests::kSavedSinceText;  // "Another window has saved this zone file since ..."

// What the model follows of a one-zone file: the first cooling gain, the unit's model name, the
// design inlets and flow, the unit's entering load temperature in cooling and the catalogue's
// entering load air temperature in cooling, on their lines. A unit the program chose itself (the zone manager
// chooses again for new loads or inlets) is not known.
struct ZoneValues {
    double gain = 0;
    std::optional<std::string> unit;
    double inlet = 0;
    // The walk types no key for these two that a set takes: they stay as the files had them.
    double heatingInlet = 0;
    double flow = 0;
    // Not known once a unit was chosen or a zone made: the window's rule sets it.
    std::optional<double> elt;
    double loadAir = 0;
    // Which rating of the unit its ratings in the file are: each rating gives a new one, as
    // ratings depend on the window's rule, the inlet and, in the average block loads window,
    // the rating before. A box typed in and not left has not rated it yet.
    int rating = 0;
};

// Every box of a loads window that shows no set, with the keys the walk types there: the
// zone's, the unit row's, the entering load temperatures of the unit and of the catalogue page
// (the zone manager's), the inlets and the flow; the last four are the set's own conditions.
struct EmptyWindowBox {
    const char* name;
    const char* keys;
};
constexpr std::size_t kFirstConditionBox = 9;
// The cooling entering load air temperature a new set holds.
constexpr double kNewSetLoadAir = 67;
constexpr double kEmptyWindowInlet = 61;
constexpr double kEmptyWindowFlow = 4;
// What an inlet box typed to 0 or emptied keeps.
constexpr double kFreezing = 32;
constexpr std::array<EmptyWindowBox, 13> kEmptyWindowBoxes{{
    {"LOGainsText(0)", "39"},
    {"LOGainsText(4)", "27"},
    {"LOHoursText(0)", "900"},
    {"LODaysperWeekText", "5"},
    {"LOCapacityText(0)", "55"},
    {"LOPowerText(0)", "2.5"},
    {"LOPumpNameText", "X"},
    {"LOInletLoadsTempText(0)", "68"},
    {"LONumberOfUnitsText(0)", "3"},
    {"LOInletTempText(0)", "61"},
    {"LOInletTempText(1)", "61"},
    {"FLFlowRateText", "4"},
    {"HPLoadInletText(0)", "75"},
}};

constexpr std::size_t kGainLine = 2;
constexpr std::size_t kUnitLine = 28;
constexpr std::size_t kInletLine = 36;
using app_tests::kFlowLine;
using app_tests::kHeatingInletLine;
constexpr std::size_t kEltLine = 17;
constexpr std::size_t kLoadAirLine = 39;
constexpr std::size_t kCustomLine = 31;

ZoneValues ValuesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.size() <= kLoadAirLine || lines[1] != "1") {
        return {.gain = -1, .unit = "(not one zone)", .inlet = -1, .heatingInlet = -1,
                .flow = -1, .elt = -1, .loadAir = -1};
    }
    return {.gain = runtime::Val(lines[kGainLine]),
            .unit = lines[kUnitLine],
            .inlet = runtime::Val(lines[kInletLine]),
            .heatingInlet = runtime::Val(lines[kHeatingInletLine]),
            .flow = runtime::Val(lines[kFlowLine]),
            .elt = runtime::Val(lines[kEltLine]),
            .loadAir = runtime::Val(lines[kLoadAirLine])};
}

bool OneZone(const ZoneValues& values) { return values.inlet != -1; }

std::ostream& operator<<(std::ostream& out, const ZoneValues& values) {
    return out << values.gain << " / " << values.unit.value_or("?") << " / " << values.inlet
               << " / " << values.heatingInlet << " / flow " << values.flow
               << " / elt " << (values.elt ? std::to_string(*values.elt) : "?") << " / air "
               << values.loadAir << " rating " << values.rating;
}

// Whether two sets of values differ: surely, surely not, or not known.
enum class Differ { No, Yes, Unknown };

Differ Compare(const ZoneValues& a, const ZoneValues& b) {
    if (a.gain != b.gain || a.inlet != b.inlet || a.heatingInlet != b.heatingInlet ||
        a.flow != b.flow || a.loadAir != b.loadAir) {
        return Differ::Yes;
    }
    if (a.elt && b.elt && *a.elt != *b.elt) return Differ::Yes;
    if (!a.unit || !b.unit || !a.elt || !b.elt) return Differ::Unknown;
    if (*a.unit != *b.unit) return Differ::Yes;
    return a.rating == b.rating ? Differ::No : Differ::Unknown;
}

// What `file` holds, the values `expected`: equal wherever the model knows them.
bool Holds(const ZoneValues& file, const ZoneValues& expected) {
    return file.gain == expected.gain && file.inlet == expected.inlet &&
           file.heatingInlet == expected.heatingInlet && file.flow == expected.flow &&
           file.loadAir == expected.loadAir &&
           (!file.elt || !expected.elt || *file.elt == *expected.elt) &&
           (!file.unit || !expected.unit || *file.unit == *expected.unit);
}

struct ModelDesign {
    QPointer<DesignWindow> window;
    DesignKind kind{};
    int loads = 0;             // its loads window, in kLoadsForms
    int file = 0;              // the zone file its zones were read from or written to
    bool fixedLength = false;  // a borehole whose inlets are results
    // Its file does not hold its zones: the user changed them since they were filed, another
    // design wrote other values there, or a link gave it zones its file does not hold.
    bool edited = false;
    // Whether another design's save or a link left its set saved is not known: see Filed.
    bool savedWithOtherUnknown = false;
    // Its zones hold changes of the user's, saved or not, made since they were read from their
    // file or taken at a link as their file held them.
    bool typed = false;
    // What its file held as its set last read or wrote it, where the set has a file.
    std::optional<ZoneValues> asFiled;
    int edit = 0;              // which change of the user's its zones carry
    bool linked = true;        // to its loads window; unlinked, it keeps its zones
    bool hasZones = true;      // none after the loads window's Clear
    // Its own inlet box typed in and not left: its keys are the value its zones hold, or keys in
    // the loads window wrote another since, which the box shows.
    enum class Box { Left, Typed, Overtaken } box = Box::Left;
    ZoneValues values;  // what its zones hold
    fs::path designFile;
    // The zone file its design file names, where a File Save wrote it linked with zones filed.
    std::optional<int> savedFile;
    // Its zone's unit is one of the catalogue's, which Update rates again; a new zone's is not
    // until the user chooses one.
    bool catalogueUnit = true;
    // Its conditions, where a File Save wrote it linked with a set emptied by Clear.
    std::optional<ZoneValues> savedEmpty;
    // The loads window its design file names, where a File Save wrote it linked: a design
    // opened from it links there, wherever the design was linked again since.
    int savedLoads = 0;
    // A new design linked to a loads window that showed no set: its conditions are its own
    // defaults, which the model reads from its boxes as the user does; their load
    // temperatures are not known, so the walk starts no zone for it.
    bool ownDefaults = false;
    // Its set names a zone file it was read from or written to (`file`); a new set, or one
    // emptied by Clear, names none.
    bool filed = true;
    // Whether it names one is not known: a copy of the same change as a set saved in `file`,
    // where the model cannot tell the bytes, may have been saved there with it.
    bool filedUnknown = false;
};

struct ModelLoads {
    int file = 0;                      // the zone file it works on
    std::optional<std::size_t> shown;  // the design whose zones it shows
    // Which linked design it shows is not known after a close: see CloseDesign.
    bool shownKnown = true;
    bool hasZones = true;              // its own zones, where it shows none
    std::optional<std::string> typedBox;  // the box typed in and not left, which has the focus
    std::optional<std::size_t> typedFor;  // the design whose zones those keys went to
    // Those keys are a 0 or nothing, which the box shows until a step commits it by its rule.
    bool typedRaw = false;
    ZoneValues own;                    // those zones, as it read them
    // The conditions it keeps where its last design left it and it shows no set, where known.
    ZoneValues kept;
    bool keptKnown = true;
};

enum class Step {
    TypeGain,
    ChooseUnit,
    TypeInletInLoads,
    TypeInletInDesign,
    Switch,
    SaveLoads,
    OpenInLoads,
    Calculate,
    SaveDesign,
    Close,
    Link,
    Unlink,
    EnterWithoutKey,
    SaveLoadsAs,
    ClearInLoads,
    LeaveDesignBox,
    OpenDesign,
    UpdateInManager,
    TypeLoadTemperature,
    NewInLoads,
    TypeInEmptyLoads,
    Relink,
    OpenInEmptyLoads,
    LeaveTypedBoxAgain,
    kCount
};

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

    // One walk of `steps` actions from `seed`, then an ending: each design closed, or the
    // loads windows, or the program.
    void RunWalk(unsigned seed, int steps) {
        random_.seed(seed);
        StartWalk();
        for (int i = 0; i < steps && !HasFailure(); ++i) {
            RandomStep();
            ExpectLoadsWindowsShowTheirDesigns();
        }
        if (!HasFailure()) Finish();
        if (HasFailure()) {
            std::ostringstream state;
            for (const ModelDesign& design : model_) {
                state << " [" << static_cast<int>(design.kind) << (design.fixedLength ? " fixed" : "")
                      << " loads " << design.loads << " file " << design.file
                      << (design.edited ? " edited " : " ")
                      << (design.savedWithOtherUnknown ? "(perhaps saved) " : "") << design.values
                      << (design.window ? "" : " closed") << "]";
            }
            ADD_FAILURE() << "seed " << seed << ": " << log_ << "\n" << state.str();
        }
        EndWalk();
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool Chance(int percent) { return Pick(100) < percent; }
    Answer AnyAnswer() { return std::array{Answer::Yes, Answer::No, Answer::Cancel}[Pick(3)]; }

    // The two files of the walk, and the one a first new zone in an emptied set is filed as.
    static constexpr int kUntitled = 2;
    static fs::path FileOf(int file) {
        return zoneFile(std::array{"h.zon", "g.zon", "Untitled.zon"}[static_cast<std::size_t>(file)]);
    }
    ModelLoads& LoadsModel(const ModelDesign& design) {
        return loads_[static_cast<std::size_t>(design.loads)];
    }
    ZoneValues& FileValues(int file) { return files_[static_cast<std::size_t>(file)]; }

    void StartWalk() {
        // Nobody looks at the windows: they need not paint.
        main().setUpdatesEnabled(false);
        log_.clear();
        model_.clear();
        for (int file = 0; file < 2; ++file) {
            std::ofstream(FileOf(file), std::ios::binary) << original_[static_cast<std::size_t>(file)];
        }
        std::error_code ignored;
        fs::remove(FileOf(kUntitled), ignored);
        files_ = {ValuesOf(original_[0]), ValuesOf(original_[1]), ValuesOf({})};
        files_[0].rating = 1;
        fileNotKnown_ = {};
        files_[1].rating = 2;
        loads_ = {};
        loads_[0].file = Chance(50) ? 1 : 0;
        for (ModelLoads& loads : loads_) loads.own = FileValues(loads.file);
        const bool freshKeys = Chance(10);
        for (int form = 0; form < 2; ++form) {
            QWidget& fresh = loadsWindow(kLoadsForms[static_cast<std::size_t>(form)]);
            // A fresh window has no zone until New or Open.
            if (freshKeys) ExpectOnlyConditionsTakeKeys(fresh, "in a fresh window");
            openZones(fresh, FileOf(loads_[static_cast<std::size_t>(form)].file));
        }
        dialogs.messages.clear();
        dialogs.answerBy = [this](const platform::MessageRequest& request) {
            return Answering(request);
        };
        // A save proposes the file its zones were filed with; an open takes the file chosen.
        dialogs.fileAnswerBy = [this](const platform::FileDialogRequest& request) {
            if (!request.filter.contains(QStringLiteral("zon"))) {
                return platform::FileDialogResult(QString::fromStdString(designTarget_.string()));
            }
            if (!request.save) {
                return platform::FileDialogResult(QString::fromStdString(openTarget_.string()));
            }
            // A set never filed is offered under a name of its own (untitled, or its design's).
            if (!saveAsTarget_ && request.fileName != QStringLiteral("h.zon") &&
                request.fileName != QStringLiteral("g.zon")) {
                return platform::FileDialogResult(
                    QString::fromStdString(FileOf(kUntitled).string()));
            }
            if (saveAsTarget_) {
                return platform::FileDialogResult(QString::fromStdString(saveAsTarget_->string()));
            }
            return platform::FileDialogResult(request.initialDirectory + QStringLiteral("/") +
                                              request.fileName);
        };
        const int count = 1 + Pick(3);
        for (int i = 0; i < count && !HasFailure(); ++i) LinkNew();
    }

    void EndWalk() {
        // Every question of the closes answered No, however many a loads window asks about
        // the sets of the designs still linked to it: the next walk starts from fresh windows.
        dialogs.answerBy = [](const platform::MessageRequest& request) {
            const bool asks = request.buttons == platform::Buttons::YesNoCancel ||
                              request.buttons == platform::Buttons::YesNo;
            return asks ? Answer::No : platform::DefaultAnswer(request.buttons);
        };
        dialogs.fileAnswerBy = nullptr;
        closeAll();
        dialogs.answerBy = nullptr;
        for (const QMdiSubWindow* child : main().mdiArea()->subWindowList()) {
            EXPECT_TRUE(child->isHidden()) << child->widget()->objectName().toStdString()
                                           << " stayed open after the walk";
        }
        std::error_code ignored;
        for (const ModelDesign& design : model_) fs::remove(design.designFile, ignored);
        // A design's File Save keeps its inputs as the next new design's defaults.
        for (const char* defaults : {"vtybh.ini", "vtyhz.ini", "vtysw.ini"}) {
            fs::remove(platform::ProgramFolder() / defaults, ignored);
        }
        boreholeDefaultsFixed_ = false;
    }

    // Zone questions are answered `zoneAnswer_`, every design question No. While a zone
    // question is asked, `atZoneQuestion_` looks at the windows.
    Answer Answering(const platform::MessageRequest& request) {
        const QString& text = request.text;
        if (text == modResource::ResourceQText(kProjectNotSavedText) && !projectSave_) {
            ADD_FAILURE() << "\"" << text.toStdString() << "\" where no project save was asked";
        }
        const bool question = request.buttons == platform::Buttons::YesNoCancel;
        if (question &&
            (text.contains(QStringLiteral(".zon")) || text.contains(QStringLiteral("zone file")))) {
            ++zoneQuestions_;
            zoneQuestionTexts_.push_back(text);
            if (atZoneQuestion_) atZoneQuestion_();
            return zoneAnswer_;
        }
        if (text.contains(QStringLiteral("before closing"))) return Answer::No;
        return platform::DefaultAnswer(request.buttons);
    }

    // The loads window of the form, where it is open; none opened for the asking.
    QWidget* ExistingLoads(int form) {
        return form == kZoneManager ? static_cast<QWidget*>(main().NewFrmZoneManage())
                                    : static_cast<QWidget*>(main().NewFrmAvgBlock());
    }

    // The loads window names the design whose set it shows.
    static bool Names(const QWidget& loads, const ModelDesign& design) {
        return design.window &&
               loads.windowTitle() == modFun::LoadsCaption(loads.objectName(), design.window->Caption());
    }

    // While the question about `design`'s set is asked, its loads window (the one it is
    // `linkingTo`, at a link) shows that set and names the design, so that a Yes writes what is
    // on screen. An unlinked design's set, which no window shows, is not looked for.
    bool ShownAtQuestion(const ModelDesign& design, std::optional<int> linkingTo = std::nullopt) {
        if (!design.window || !design.hasZones || (!design.linked && !linkingTo)) return true;
        const QWidget* loads = ExistingLoads(linkingTo.value_or(design.loads));
        if (loads == nullptr || !loads->isVisible()) return true;
        return Names(*loads, design) &&
               runtime::Val(text(*loads, QStringLiteral("LOGainsText(0)")).toStdString()) ==
                   design.values.gain &&
               runtime::Val(text(*loads, QStringLiteral("LOInletTempText(0)")).toStdString()) ==
                   design.values.inlet;
    }

    // What a Cancel keeps: the active window, which design each loads window shows, and the
    // control the next key goes to.
    struct Scene {
        QPointer<QWidget> active;
        std::array<QString, 2> titles;
        QPointer<QWidget> focus;
    };
    Scene SceneNow() {
        Scene scene{main().ActiveForm(), {}, QApplication::focusWidget()};
        for (int form = 0; form < 2; ++form) {
            if (const QWidget* loads = ExistingLoads(form)) {
                scene.titles[static_cast<std::size_t>(form)] = loads->windowTitle();
            }
        }
        return scene;
    }
    void ExpectSceneAsBefore(const Scene& before, const char* action) {
        ExpectSameScene(before, SceneNow(), action);
    }
    static void ExpectSameScene(const Scene& before, const Scene& after, const char* action) {
        EXPECT_EQ(after.active, before.active) << "another window active after a Cancel at " << action;
        EXPECT_EQ(after.titles, before.titles) << "a loads window shows another set after a Cancel at " << action;
        if (before.focus) {
            EXPECT_EQ(after.focus, before.focus) << "the next key goes elsewhere after a Cancel at " << action;
            return;
        }
        // No control had it: the next key reaches none after either, the frame of the active
        // window at most.
        EXPECT_TRUE(!after.focus || qobject_cast<QMdiSubWindow*>(after.focus.data()))
            << after.focus->objectName().toStdString() << " takes the next key after a Cancel at "
            << action << ", where no control took it before";
    }

    // After a Cancel that came once windows had closed: the window active before is active
    // again, the next key going to the control it went to, or, where that control is a box of
    // a loads window whose designs all closed meanwhile (which takes no key, with no set to
    // hold its value), to none; where that window closed, a design active now is the one its
    // loads window shows, so that keys typed there reach it.
    void ExpectKeysReachTheActiveWindow(const Scene& before) {
        QWidget* active = main().ActiveForm();
        if (before.active) {
            EXPECT_EQ(active, before.active) << "another window active after a Cancel";
            if (!before.focus) return;
            if (InLoadsLeftByItsDesigns(*before.focus) && !before.focus->isEnabled()) {
                QWidget* focus = QApplication::focusWidget();
                EXPECT_TRUE(!focus || qobject_cast<QMdiSubWindow*>(focus))
                    << focus->objectName().toStdString()
                    << " takes the next key after a Cancel, in a loads window its designs left";
                return;
            }
            EXPECT_EQ(QApplication::focusWidget(), before.focus)
                << "the next key goes elsewhere after a Cancel";
            return;
        }
        const auto* design = dynamic_cast<const DesignWindow*>(active);
        if (design == nullptr || design->linkType().isEmpty()) return;
        const int form = design->linkType() == QLatin1String(kLoadsForms[kZoneManager]) ? 1 : 0;
        const QWidget* loads = ExistingLoads(form);
        ASSERT_NE(loads, nullptr);
        EXPECT_EQ(loads->windowTitle(),
                  modFun::LoadsCaption(loads->objectName(), design->Caption()))
            << "the loads window shows another design than the one active after a Cancel";
    }

    // A design's own boxes show the loop conditions of its set: those the model follows, never
    // a 0 from an emptied set (a fixed-length borehole's inlets are results).
    void ExpectDesignShowsItsConditions(const ModelDesign& design) {
        if (!design.window) return;
        const auto shown = [&](const char* name) {
            return runtime::Val(text(*design.window, QString::fromLatin1(name)).toStdString());
        };
        if (!design.fixedLength) {
            if (design.box == ModelDesign::Box::Left) {
                EXPECT_EQ(shown("FLInletTempText(0)"), design.values.inlet) << "the design's cooling inlet";
            }
            EXPECT_EQ(shown("FLInletTempText(1)"), design.values.heatingInlet) << "the design's heating inlet";
        }
        EXPECT_EQ(shown("FLFlowRateText"), design.values.flow) << "the design's flow";
    }

    // The conditions of a new loads window: inlets 85 / 50 F, 3 gpm per ton, 67 F entering load
    // air.
    static ZoneValues NewWindowConditions() {
        ZoneValues conditions;
        conditions.inlet = 85;
        conditions.heatingInlet = 50;
        conditions.flow = 3;
        conditions.loadAir = kNewSetLoadAir;
        return conditions;
    }

    // A window its last design left keeps the conditions of that set's file, or a new window's
    // where the set names none: nothing typed for the set and declined.
    ZoneValues KeptConditions(const ModelDesign& leaving) {
        return leaving.filed ? FileValues(leaving.file) : NewWindowConditions();
    }

    // The conditions the loads window shows: its inlets and flow, and the catalogue page's
    // entering load air temperature where it has one.
    static std::array<double, 4> ShownConditions(const QWidget& window) {
        const auto shown = [&](const char* name) {
            return runtime::Val(text(window, QString::fromLatin1(name)).toStdString());
        };
        const bool catalogue = window.findChild<QLineEdit*>(QStringLiteral("HPLoadInletText(0)"));
        return {shown("LOInletTempText(0)"), shown("LOInletTempText(1)"), shown("FLFlowRateText"),
                catalogue ? shown("HPLoadInletText(0)") : kNewSetLoadAir};
    }
    static std::array<double, 4> Conditions(const ZoneValues& values, const QWidget& window) {
        const bool catalogue = window.findChild<QLineEdit*>(QStringLiteral("HPLoadInletText(0)"));
        return {values.inlet, values.heatingInlet, values.flow,
                catalogue ? values.loadAir : kNewSetLoadAir};
    }

    // While the set shown holds no zone, keys in the zone's boxes and its unit's rows go
    // nowhere: each is empty and disabled. The set's own conditions take keys.
    void ExpectOnlyConditionsTakeKeys(QWidget& window, const char* where) {
        activate(window);
        for (std::size_t i = 0; i < kEmptyWindowBoxes.size(); ++i) {
            const QString box = QString::fromLatin1(kEmptyWindowBoxes[i].name);
            if (window.findChild<QLineEdit*>(box) == nullptr) continue;
            const bool enabled = control<QLineEdit>(window, box).isEnabled();
            if (i >= kFirstConditionBox) {
                EXPECT_TRUE(enabled) << kEmptyWindowBoxes[i].name << " takes no key " << where;
                continue;
            }
            EXPECT_TRUE(text(window, box).isEmpty() && !enabled)
                << kEmptyWindowBoxes[i].name << " shows \"" << text(window, box).toStdString()
                << "\" or is enabled " << where;
            typeKeys(window, box, QString::fromLatin1(kEmptyWindowBoxes[i].keys));
            EXPECT_TRUE(text(window, box).isEmpty())
                << kEmptyWindowBoxes[i].name << " took a key " << where;
        }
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

    std::array<std::string, 3> FileBytes() const {
        return {bytes(FileOf(0)), bytes(FileOf(1)), bytes(FileOf(kUntitled))};
    }

    // The loads window shows the values of the design it shows, as the user reads them.
    void ExpectLoadsWindowsShowTheirDesigns() {
        for (int form = 0; form < 2; ++form) {
            const ModelLoads& loads = loads_[static_cast<std::size_t>(form)];
            if (!loads.shown && !loads.hasZones) {
                if (!loads.keptKnown) continue;
                const QWidget& window = loadsWindow(kLoadsForms[static_cast<std::size_t>(form)]);
                EXPECT_EQ(ShownConditions(window), Conditions(loads.kept, window))
                    << kLoadsForms[static_cast<std::size_t>(form)]
                    << " left by its designs shows other conditions than it keeps";
                continue;
            }
            if (!loads.shown && loads.hasZones) {
                // Its own set, read from a file, which no design took yet.
                const QWidget& window = loadsWindow(kLoadsForms[static_cast<std::size_t>(form)]);
                EXPECT_EQ(runtime::Val(text(window, QStringLiteral("LOGainsText(0)")).toStdString()),
                          loads.own.gain)
                    << kLoadsForms[static_cast<std::size_t>(form)] << " gain of its own set";
                continue;
            }
            if (!loads.shown || !loads.shownKnown) continue;
            const ModelDesign& design = model_[*loads.shown];
            const QWidget& window = loadsWindow(kLoadsForms[static_cast<std::size_t>(form)]);
            // A key typed there goes to the set of the design it names.
            EXPECT_TRUE(Names(window, design))
                << window.windowTitle().toStdString() << " shows design " << *loads.shown;
            // Lit where the zones shown hold changes of the user's; a box emptied and not left
            // lights it once committed.
            const bool rawTyped = loads.typedRaw && loads.typedBox.has_value();
            if (!design.savedWithOtherUnknown && !rawTyped) {
                EXPECT_EQ(
                    control<QAbstractButton>(window, QStringLiteral("LOSaveCommand")).isEnabled(),
                    design.edited && design.hasZones)
                    << kLoadsForms[static_cast<std::size_t>(form)] << " Save button";
            }
            if (!design.hasZones) continue;
            EXPECT_EQ(runtime::Val(text(window, QStringLiteral("LOGainsText(0)")).toStdString()),
                      design.values.gain)
                << kLoadsForms[static_cast<std::size_t>(form)] << " gain";
            const double inlet =
                runtime::Val(text(window, QStringLiteral("LOInletTempText(0)")).toStdString());
            const bool rawInlet = rawTyped && loads.typedBox == "LOInletTempText(0)";
            EXPECT_TRUE(inlet == design.values.inlet || (rawInlet && inlet == 0))
                << kLoadsForms[static_cast<std::size_t>(form)] << " inlet " << inlet;
            EXPECT_EQ(
                runtime::Val(text(window, QStringLiteral("LOInletTempText(1)")).toStdString()),
                design.values.heatingInlet)
                << kLoadsForms[static_cast<std::size_t>(form)] << " heating inlet";
            EXPECT_EQ(runtime::Val(text(window, QStringLiteral("FLFlowRateText")).toStdString()),
                      design.values.flow)
                << kLoadsForms[static_cast<std::size_t>(form)] << " flow";
            if (form != kZoneManager) continue;
            EXPECT_EQ(runtime::Val(text(window, QStringLiteral("HPLoadInletText(0)")).toStdString()),
                      design.values.loadAir)
                << "the catalogue's load air temperature";
            if (design.values.elt) {
                EXPECT_EQ(runtime::Val(
                              text(window, QStringLiteral("LOInletLoadsTempText(0)")).toStdString()),
                          *design.values.elt)
                    << "the unit's entering load temperature";
            }
        }
    }

    // A new design of a random kind linked to a random loads window: it takes the zones that
    // window shows, with the user's changes there and their file. A window that shows no
    // zones gives none: the design keeps its own conditions, and no key typed into the
    // emptied window reaches it.
    void LinkNew() {
        ModelDesign design;
        design.kind = std::array{DesignKind::Borehole, DesignKind::Horizontal,
                                 DesignKind::SurfaceWater}[static_cast<std::size_t>(Pick(3))];
        design.loads = Pick(2);
        ModelLoads& loads = LoadsModel(design);
        if (OpenDesigns().size() >= 3) return;
        log_ += " link" + std::to_string(model_.size()) + "->" + std::to_string(design.loads);
        MayLeaveTypedBoxes();
        MakeShownKnown(design.loads);
        const std::array<std::string, 3> before = FileBytes();
        zoneQuestions_ = 0;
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
        EXPECT_EQ(zoneQuestions_, 0) << "asked at a link";
        EXPECT_EQ(FileBytes(), before) << "a link wrote a zone file";
        ASSERT_EQ(design.window->linkType().toStdString(),
                  kLoadsForms[static_cast<std::size_t>(design.loads)]);
        design.fixedLength = design.kind == DesignKind::Borehole && boreholeDefaultsFixed_;
        if (ZonesShown(loads)) {
            TakeCopyOfShown(design, loads);
        } else {
            KeepOwnConditions(design);
            if (Chance(30)) {
                ExpectOnlyConditionsTakeKeys(LoadsOf(design), "beside a set of no zone");
            }
        }
        design.designFile = here(("D" + std::to_string(model_.size()) + ".zav").c_str());
        model_.push_back(design);
        loads.shown = model_.size() - 1;
        loads.shownKnown = true;
        loads.typedFor.reset();
        if (design.kind == DesignKind::Borehole && !design.fixedLength && Chance(50)) {
            log_ += " fix";
            fixLength(*design.window);
            model_.back().fixedLength = true;
            // The switch rates the units at the zones' inlets.
            Rerated(model_.back());
        }
    }

    // Whether the loads window shows zones: those of the design it shows, or its own.
    bool ZonesShown(const ModelLoads& loads) const {
        return loads.shown ? model_[*loads.shown].hasZones : loads.hasZones;
    }

    // Whether `control` is in a loads window that showed a design's set, every design linked
    // to it closed since.
    bool InLoadsLeftByItsDesigns(const QWidget& control) {
        for (int form = 0; form < 2; ++form) {
            const QWidget* loads = ExistingLoads(form);
            if (loads == nullptr || !loads->isAncestorOf(&control)) continue;
            if (!loads_[static_cast<std::size_t>(form)].shown) return false;
            for (std::size_t i : OpenDesigns()) {
                if (model_[i].linked && model_[i].loads == form) return false;
            }
            return true;
        }
        return false;
    }

    // A design linked to a window showing zones takes a copy of them, with the user's changes
    // there and their file. The copy is saved, as read, where its file holds it (what it would
    // write, or, saved, the file as the set last read or wrote it); otherwise it is unsaved and
    // a change of the user's (the link put in its place zones no file holds). Whether a set
    // never filed names a file of that name yet is not known.
    void TakeCopyOfShown(ModelDesign& design, const ModelLoads& loads) {
        if (loads.shown) {
            const ModelDesign& shown = model_[*loads.shown];
            design.values = shown.values;
            design.file = shown.file;
            design.edited = shown.edited;
            design.savedWithOtherUnknown = shown.savedWithOtherUnknown;
            design.typed = shown.typed;
            design.asFiled = shown.asFiled;
            design.edit = shown.edit;
            design.hasZones = shown.hasZones;
            design.catalogueUnit = shown.catalogueUnit;
            design.ownDefaults = shown.ownDefaults;
            design.filed = shown.filed;
            design.filedUnknown = shown.filedUnknown;
        } else {
            design.values = loads.own;
            design.file = loads.file;
            design.typed = false;
            design.asFiled = loads.own;
            design.hasZones = true;
            design.catalogueUnit = NamesAUnit(loads.file);
            design.ownDefaults = false;
            design.filed = true;
            design.filedUnknown = false;
        }
        if (!design.hasZones) return;
        Differ differs = Compare(design.values, FileValues(design.file));
        if (differs != Differ::No && !design.edited && !design.savedWithOtherUnknown) {
            const Differ since = FileChangedSince(design);
            if (since != Differ::Yes) differs = since;
        }
        if (design.file == kUntitled && design.edited && differs == Differ::No) {
            differs = Differ::Unknown;
        }
        design.edited = differs != Differ::No;
        design.savedWithOtherUnknown = differs == Differ::Unknown;
        design.typed = design.edited;
    }

    // Whether the design's file holds other values than its set last read or wrote there.
    Differ FileChangedSince(const ModelDesign& design) {
        if (!design.asFiled) return Differ::Unknown;
        return Compare(FileValues(design.file), *design.asFiled);
    }

    // A new design linked to a window showing no zones holds none: its loop conditions are
    // its own defaults, which the user reads in its boxes. None is a 0 or a value typed into
    // the emptied window.
    void KeepOwnConditions(ModelDesign& design) {
        activate(*design.window);
        const auto shown = [&](const char* name) {
            return runtime::Val(text(*design.window, QString::fromLatin1(name)).toStdString());
        };
        design.values = {};
        design.values.inlet = shown("FLInletTempText(0)");
        design.values.heatingInlet = shown("FLInletTempText(1)");
        design.values.flow = shown("FLFlowRateText");
        // A fixed-length borehole's inlets are results.
        for (const double value : {design.values.inlet, design.values.heatingInlet}) {
            if (design.fixedLength) break;
            EXPECT_TRUE(value != 0 && value != kEmptyWindowInlet)
                << "a new design's inlet is " << value;
        }
        EXPECT_TRUE(design.values.flow != 0 && design.values.flow != kEmptyWindowFlow)
            << "a new design's flow is " << design.values.flow;
        design.file = kUntitled;
        design.edited = false;
        design.savedWithOtherUnknown = false;
        design.typed = false;
        design.asFiled.reset();
        design.hasZones = false;
        design.ownDefaults = true;
        design.filed = false;
        design.filedUnknown = false;
    }

    void Activate(std::size_t index) {
        activate(*model_[index].window);
        if (!model_[index].linked) return;
        ModelLoads& loads = LoadsModel(model_[index]);
        // Another design's zones shown there: what was typed for the one before went with it,
        // its units perhaps rated as the switch left the box.
        if (loads.shown != index && loads.typedFor) {
            if (model_[*loads.typedFor].window) Rerated(model_[*loads.typedFor]);
            loads.typedFor.reset();
        } else if (loads.typedFor == index) {
            // The design takes its set: a box typed there for it is committed, the units perhaps
            // rated.
            Rerated(model_[index]);
        }
        loads.shown = index;
        loads.shownKnown = true;
    }

    // A design linked to the loads window clicked, where which one it shows is not known.
    void MakeShownKnown(int form) {
        ModelLoads& loads = loads_[static_cast<std::size_t>(form)];
        if (loads.shownKnown) return;
        for (std::size_t i : OpenDesigns()) {
            if (model_[i].linked && model_[i].loads == form) return Activate(i);
        }
    }

    // The boxes of the loads windows typed in last, each clicked into again and left with Tab.
    void LeaveTypedLoadsBoxes() {
        for (int form = 0; form < 2; ++form) LeaveTypedBox(form);
    }

    // A step that clicks or closes may leave a box typed in and not left: the program may rate
    // the units of the set shown, which is no change of the user's. The walk keeps the box as
    // the one the focus comes back to, to leave it again later.
    void MayLeaveTypedBoxes() {
        for (ModelLoads& loads : loads_) {
            if (!loads.typedBox || !loads.shownKnown || !loads.shown) continue;
            if (model_[*loads.shown].window) Rerated(model_[*loads.shown]);
        }
    }

    // The box of the loads window typed in last, which a switch, a Save, an Open or a question
    // may have left already, clicked into and left with Tab. Its keys wrote the set they were
    // typed for as they came: the leave changes no set, whichever the window shows now, and
    // sends no text again (a value written, or declined at a question, stays as it is).
    void LeaveTypedBox(int form) {
        ModelLoads& loads = loads_[static_cast<std::size_t>(form)];
        if (!loads.typedBox) return;
        const QString name = QString::fromStdString(*loads.typedBox);
        const std::optional<std::size_t> typedFor = loads.typedFor;
        loads.typedBox.reset();
        loads.typedFor.reset();
        QWidget& window = loadsWindow(kLoadsForms[static_cast<std::size_t>(form)]);
        activate(window);
        // The box the walk typed in last in this window, which a switch did not leave: the
        // focus comes back to it as the user clicks it.
        QLineEdit& edit = box(window, name);
        edit.setFocus(Qt::OtherFocusReason);
        platform::testing::PressTab(edit);
        // The program may rate the units shown again; that is no change of the user's.
        if (loads.shownKnown && loads.shown && model_[*loads.shown].window) {
            Rerated(model_[*loads.shown]);
        }
        if (typedFor && model_[*typedFor].window) Activate(*typedFor);
    }

    void RandomStep() {
        const std::vector<std::size_t> open = OpenDesigns();
        if (open.empty()) return LinkNew();
        const std::size_t index = open[static_cast<std::size_t>(Pick(static_cast<int>(open.size())))];
        const Step step = static_cast<Step>(Pick(static_cast<int>(Step::kCount)));
        // The loads window's commands reach a design linked to it; those of its zones, one
        // that has zones.
        const ModelDesign& design = model_[index];
        const bool throughLoads = step == Step::TypeGain || step == Step::ChooseUnit ||
                                  step == Step::TypeInletInLoads || step == Step::SaveLoads ||
                                  step == Step::SaveLoadsAs || step == Step::OpenInLoads ||
                                  step == Step::EnterWithoutKey || step == Step::ClearInLoads;
        if ((step == Step::UpdateInManager || step == Step::TypeLoadTemperature) &&
            (design.loads != kZoneManager || !design.linked || !design.hasZones)) {
            return;
        }
        if (step == Step::NewInLoads && (!design.linked || design.hasZones || design.ownDefaults)) {
            return;
        }
        if (throughLoads && !design.linked) return;
        if (throughLoads && step != Step::OpenInLoads && !design.hasZones) return;
        switch (step) {
            case Step::TypeGain:
                return TypeGain(index);
            case Step::ChooseUnit:
                return ChooseUnit(index);
            case Step::TypeInletInLoads:
                return TypeInletInLoads(index);
            case Step::TypeInletInDesign:
                return TypeInletInDesign(index);
            case Step::Switch:
                log_ += " switch" + std::to_string(index);
                Unasked(index, [&] { Activate(index); });
                return ExpectDesignShowsItsConditions(model_[index]);
            case Step::SaveLoads:
                return SaveInLoadsWindow(index, false);
            case Step::SaveLoadsAs:
                return SaveInLoadsWindow(index, true);
            case Step::Unlink:
                return Unlink(index);
            case Step::EnterWithoutKey:
                return EnterWithoutKey(index);
            case Step::ClearInLoads:
                return ClearInLoadsWindow(index);
            case Step::LeaveDesignBox:
                return LeaveDesignBox(index);
            case Step::OpenInLoads:
                return OpenInLoadsWindow(index);
            case Step::Calculate:
                return Calculate(index);
            case Step::SaveDesign:
                return SaveDesign(index);
            case Step::Close:
                return CloseDesign(index);
            case Step::UpdateInManager:
                return UpdateInManager(index);
            case Step::TypeLoadTemperature:
                return TypeLoadTemperature(index);
            case Step::NewInLoads:
                return NewInLoads(index);
            case Step::TypeInEmptyLoads:
                return TypeInEmptyLoads();
            case Step::Relink:
                return Relink(index);
            case Step::OpenInEmptyLoads:
                return OpenInEmptyLoads();
            case Step::LeaveTypedBoxAgain:
                log_ += " leaveAgain";
                return Unasked(index, [&] { LeaveTypedLoadsBoxes(); });
            case Step::OpenDesign:
                return OpenDesign();
            case Step::Link:
            case Step::kCount:
                return LinkNew();
        }
    }

    // Runs `act`, which asks nothing and writes no file, zone file or design file.
    void Unasked(std::size_t, const std::function<void()>& act) {
        const std::array<std::string, 3> before = FileBytes();
        std::vector<std::string> designFiles;
        for (const ModelDesign& design : model_) designFiles.push_back(bytes(design.designFile));
        zoneQuestions_ = 0;
        act();
        EXPECT_EQ(zoneQuestions_, 0) << "asked with nothing to save";
        EXPECT_EQ(FileBytes(), before) << "a zone file written";
        for (std::size_t i = 0; i < model_.size(); ++i) {
            EXPECT_EQ(bytes(model_[i].designFile), designFiles[i]) << "design file " << i;
        }
    }

    // A click on a button of `window` as the user's mouse gives it: the button takes the focus
    // first, so that a box typed in is left before the button's step runs.
    static void ClickButton(QWidget& window, const char* name) {
        auto& button = control<QAbstractButton>(window, QString::fromLatin1(name));
        // Only a button on the page in front can be clicked.
        platform::testing::BringUp(button);
        button.setFocus(Qt::MouseFocusReason);
        button.click();
    }

    // A click on a button of the loads window showing the design, which is active again after;
    // the windows as the click found them and left them.
    void ClickInLoads(std::size_t index, const char* name) {
        QWidget& loads = LoadsOf(model_[index]);
        activate(loads);
        auto& button = control<QAbstractButton>(loads, QString::fromLatin1(name));
        platform::testing::BringUp(button);
        button.setFocus(Qt::MouseFocusReason);
        atClick_ = SceneNow();
        button.click();
        afterClick_ = SceneNow();
        Activate(index);
    }

    // Whether the file's one zone has a catalogue unit, not one of its own (a custom one, as a
    // new zone's is until the user chooses).
    static bool NamesAUnit(int file) {
        std::vector<std::string> lines;
        std::istringstream in(bytes(FileOf(file)));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines.size() > kCustomLine && lines[1] == "1" && !lines[kUnitLine].empty() &&
               runtime::Val(lines[kCustomLine]) == 0;
    }

    // A new rating of the units.
    int RatedAgain() { return ++lastRating_; }

    // The design's units rated again; the zone manager may choose others as it rates.
    void Rerated(ModelDesign& design) {
        design.values.rating = RatedAgain();
        if (design.loads == kZoneManager) design.values.unit.reset();
    }

    // A change of the user's to the design's zones; the zone manager may choose other units
    // for new loads or inlets, once the box is left.
    void TookUserChange(ModelDesign& design) {
        design.edited = true;
        design.savedWithOtherUnknown = false;
        design.typed = true;
        design.edit = ++lastEdit_;
        if (design.loads == kZoneManager) {
            design.values.unit.reset();
            design.values.rating = RatedAgain();
        }
    }

    // The user types `value` into `box` of `window`, key by key; left with Tab or not.
    // An empty `value` deletes the text selected.
    void TypeInto(QWidget& window, const char* name, const QString& value, bool leaves) {
        activate(window);
        typeKeys(window, QString::fromLatin1(name), value);
        QLineEdit& edit = box(window, QString::fromLatin1(name));
        if (value.isEmpty()) {
            QKeyEvent remove(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(&edit, &remove);
        }
        if (leaves) platform::testing::PressTab(edit);
    }

    // Keys in the box of the loads window showing the design's zones; another box typed in
    // there and not left is left first, as the click into this one leaves it.
    void TypeInLoads(std::size_t index, const char* name, const QString& value, bool leaves,
                     bool raw = false) {
        const int form = model_[index].loads;
        ModelLoads& loads = loads_[static_cast<std::size_t>(form)];
        if (loads.typedBox && *loads.typedBox != name) LeaveTypedBox(form);
        Activate(index);
        TypeInto(LoadsOf(model_[index]), name, value, leaves);
        loads.typedBox.reset();
        loads.typedFor.reset();
        if (leaves) return;
        loads.typedBox = name;
        loads.typedFor = index;
        loads.typedRaw = raw;
    }

    // The keys of a value its box's rule replaces: none (the box emptied), or a 0.
    QString RawKeys() { return Chance(50) ? QString() : QStringLiteral("0"); }

    void TypeGain(std::size_t index) {
        ModelDesign& design = model_[index];
        // Now and then a gain typed to 0 or emptied and not left, which the box keeps as 0.
        const bool raw = Chance(15);
        const double value =
            raw ? 0 : std::array{36.0, 36.5, 37.0, 40.0}[static_cast<std::size_t>(Pick(4))];
        const bool leaves = !raw && Chance(50);
        const QString keys = raw ? RawKeys() : QString::number(value);
        log_ += " gain" + std::to_string(index) + "=\"" + keys.toStdString() + "\"" +
                (leaves ? "" : "~");
        Unasked(index, [&] {
            Activate(index);
            TypeInLoads(index, "LOGainsText(0)", keys, leaves, raw);
            if (Chance(50)) Activate(index);
        });
        design.values.gain = value;
        TookUserChange(design);
        // Rated for a zone without a cooling load, the unit may be given up.
        if (raw) design.values.unit.reset();
    }

    void ChooseUnit(std::size_t index) {
        ModelDesign& design = model_[index];
        const std::string unit = design.values.unit == "NW024" ? "NW036" : "NW024";
        log_ += " unit" + std::to_string(index) + "=" + unit;
        // The click on the window's button leaves a box typed in there.
        LeaveTypedBox(design.loads);
        Unasked(index, [&] {
            Activate(index);
            QWidget& loads = LoadsOf(design);
            activate(loads);
            ClickButton(loads, "LOSelectCommand");
            auto& models = control<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
            models.setCurrentIndex(models.findText(QString::fromStdString(unit)));
            ClickButton(loads, "LOSelectPumpCommand");
            Activate(index);
        });
        TookUserChange(design);
        design.values.unit = unit;
        design.catalogueUnit = true;
        // Whether a unit chosen keeps the zone's load side or takes the catalogue's is the
        // window's rule, not the question's.
        design.values.elt.reset();
        design.values.rating = RatedAgain();
    }

    // The loads window's cooling inlet, which the zone file keeps; a fixed-length borehole's
    // too, whose own inlets are its results.
    void TypeInletInLoads(std::size_t index) {
        ModelDesign& design = model_[index];
        // Now and then an inlet typed to 0 or emptied and not left, which the box keeps as
        // freezing, 32 F: every step that files, compares or hands over the set takes that.
        const bool raw = Chance(20) && design.values.inlet != kFreezing;
        const double value = raw ? kFreezing : design.values.inlet == 80 ? 85 : 80;
        const bool leaves = !raw && Chance(50);
        const QString keys = raw ? RawKeys() : QString::number(value);
        log_ += " loadsInlet" + std::to_string(index) + "=\"" + keys.toStdString() + "\"" +
                (leaves ? "" : "~");
        Unasked(index, [&] {
            Activate(index);
            TypeInLoads(index, "LOInletTempText(0)", keys, leaves, raw);
            if (Chance(50)) Activate(index);
        });
        design.values.inlet = value;
        // Left, the entry rates the units at it.
        if (leaves) Rerated(design);
        TookUserChange(design);
        // The design's own box, typed in and not left, shows the value typed here now.
        if (design.box == ModelDesign::Box::Typed) design.box = ModelDesign::Box::Overtaken;
    }

    // The design's own cooling inlet box; none at a fixed length, where the inlets are results.
    void TypeInletInDesign(std::size_t index) {
        ModelDesign& design = model_[index];
        if (design.fixedLength) return;
        const double value = design.values.inlet == 80 ? 82 : 80;
        const bool leaves = Chance(50);
        log_ += " inlet" + std::to_string(index) + "=" + std::to_string(value) +
                (leaves ? "" : "~");
        Unasked(index, [&] {
            Activate(index);
            TypeInto(*design.window, "FLInletTempText(0)", QString::number(value), leaves);
        });
        design.values.inlet = value;
        if (leaves) Rerated(design);
        TookUserChange(design);
        design.box = leaves ? ModelDesign::Box::Left : ModelDesign::Box::Typed;
    }

    // The design's own inlet box, typed in and not left, left with Tab: it shows what the zones
    // hold, and its keys, which wrote them as they came, change nothing more.
    void LeaveDesignBox(std::size_t index) {
        ModelDesign& design = model_[index];
        if (design.box == ModelDesign::Box::Left) return;
        log_ += " leave" + std::to_string(index);
        design.box = ModelDesign::Box::Left;
        Unasked(index, [&] {
            Activate(index);
            QLineEdit& edit = box(*design.window, QStringLiteral("FLInletTempText(0)"));
            EXPECT_EQ(runtime::Val(edit.text().toStdString()), design.values.inlet)
                << "the design's box shows an older key";
            edit.setFocus(Qt::OtherFocusReason);
            platform::testing::PressTab(edit);
        });
        // The leave may rate the units at the inlet again.
        Rerated(design);
    }

    void Calculate(std::size_t index) {
        ModelDesign& design = model_[index];
        log_ += " calc" + std::to_string(index);
        Unasked(index, [&] {
            Activate(index);
            calculate(*design.window);
        });
        if (design.fixedLength) Rerated(design);
    }

    // The file `design`'s zones were written to holds them now. Another changed set that names
    // that same file and would write exactly the bytes written is saved with them, whichever
    // change of the user's made it so; one that differs stays changed, and a save to another
    // file moves no other design there (it stays changed, named with its own file), but for a
    // copy of the same change that names no file, which is saved there where it holds the very
    // values written. A set
    // saved there that would write other values is saved no longer. Where the model cannot
    // tell the bytes (units rated again since, a unit the program chose), either is the
    // rule's: the set may or may not be saved.
    void Filed(ModelDesign& design) {
        FileValues(design.file) = design.values;
        design.asFiled = design.values;
        for (ModelDesign& other : model_) {
            if (!other.window || &other == &design || !other.hasZones) continue;
            if (!other.filed) {
                FiledWithTwin(other, design);
                continue;
            }
            if (other.file != design.file) continue;
            const Differ differ = Compare(other.values, design.values);
            if (!other.edited) {
                // Saved no longer where the file holds neither what it would write nor what it
                // last read or wrote there.
                const Differ since =
                    other.asFiled ? Compare(design.values, *other.asFiled) : Differ::Unknown;
                if (differ == Differ::No || since == Differ::No) continue;
                other.edited = true;
                other.savedWithOtherUnknown = differ == Differ::Unknown || since == Differ::Unknown;
                continue;
            }
            if (differ == Differ::Yes) continue;
            if (differ == Differ::No) {
                other.edited = false;
                other.savedWithOtherUnknown = false;
                other.asFiled = design.values;
            } else {
                // Whether it was filed with them, and so whether its file changed since, is
                // not known.
                other.savedWithOtherUnknown = true;
                other.asFiled.reset();
            }
        }
        design.edited = false;
        design.savedWithOtherUnknown = false;
        design.filed = true;
        design.filedUnknown = false;
        if (design.linked) LoadsModel(design).file = design.file;
    }

    // A set of no file is saved with `design`'s save only as its twin holding the very values
    // written, and then in the file written: it had no file to stay in.
    void FiledWithTwin(ModelDesign& other, const ModelDesign& design) {
        if (!IsUnfiledTwin(other, design)) return;
        const Differ differ = Compare(other.values, design.values);
        if (differ == Differ::Yes) return;
        if (differ == Differ::Unknown) {
            // The walk saves no such set to another file than the twin's (see
            // HasTwinPerhapsSavedWith): only whether it is saved, and filed, is not known.
            other.savedWithOtherUnknown = true;
            other.asFiled.reset();
            other.filedUnknown = true;
            return;
        }
        other.file = design.file;
        other.edited = false;
        other.savedWithOtherUnknown = false;
        other.asFiled = design.values;
        other.filed = true;
        other.filedUnknown = false;
    }

    // A changed copy of the same change of the user's as `design`, made where no file held the
    // set (zones made new and linked to several designs): a save of `design` that writes the
    // very bytes it would write saves it too, in the file written.
    static bool IsUnfiledTwin(const ModelDesign& other, const ModelDesign& design) {
        return !other.filed && other.edited && other.edit == design.edit;
    }
    bool HasTwinPerhapsSavedWith(const ModelDesign& design) const {
        for (const ModelDesign& other : model_) {
            if (other.window && &other != &design && other.hasZones &&
                IsUnfiledTwin(other, design) &&
                Compare(other.values, design.values) == Differ::Unknown) {
                return true;
            }
        }
        return false;
    }

    // The file holds what the model expects of it, and never the 0 F or the 0 flow of an
    // emptied set among its loop conditions.
    void ExpectFilesAsModelled() {
        for (int file = 0; file < 3; ++file) {
            const ZoneValues held = ValuesOf(bytes(FileOf(file)));
            EXPECT_TRUE(fileNotKnown_[static_cast<std::size_t>(file)] ||
                        Holds(held, FileValues(file)))
                << FileOf(file).filename() << " holds " << held << ", not " << FileValues(file);
            if (!OneZone(held)) continue;
            EXPECT_TRUE(held.inlet != 0 && held.heatingInlet != 0 && held.flow != 0 &&
                        held.elt != 0 && held.loadAir != 0)
                << FileOf(file).filename() << " holds the conditions of no set: " << held;
        }
    }

    // The loads window's Save, its dialog answered with the file the zones were filed in, or
    // with the other file (`elsewhere`, which the window offers as no command of its own).
    void SaveInLoadsWindow(std::size_t index, bool elsewhere) {
        MayLeaveTypedBoxes();
        ModelDesign& design = model_[index];
        log_ += " loadsSave" + std::string(elsewhere ? "As" : "") + std::to_string(index);
        // A button that is off takes no click; one that may be off is not clicked.
        if (!design.edited || !design.hasZones || design.savedWithOtherUnknown) return;
        const int target = elsewhere ? (design.file == 0 ? 1 : 0) : design.file;
        // Which file a twin perhaps saved with it would name after is not known: not walked.
        if (target != design.file && HasTwinPerhapsSavedWith(design)) return;
        const std::array<std::string, 3> before = FileBytes();
        if (elsewhere) saveAsTarget_ = FileOf(target);
        zoneQuestions_ = 0;
        Activate(index);
        QWidget& loads = LoadsOf(design);
        activate(loads);
        ClickButton(loads, "LOSaveCommand");
        Activate(index);
        saveAsTarget_.reset();
        EXPECT_EQ(zoneQuestions_, 0);
        for (int file = 0; file < 3; ++file) {
            if (file == target) continue;
            EXPECT_EQ(bytes(FileOf(file)), before[static_cast<std::size_t>(file)])
                << FileOf(file).filename() << " written beside " << FileOf(target).filename();
        }
        design.file = target;
        Filed(design);
        ExpectFilesAsModelled();
    }

    // Whether the design must be asked about its zones, and may be.
    struct Expected {
        bool must = false;
        bool may = false;
    };
    Expected ExpectedQuestion(const ModelDesign& design) {
        if (!design.edited || !design.hasZones || !design.typed) return {};
        const Differ differ = Compare(design.values, FileValues(design.file));
        // A set perhaps saved with another's save is asked about only while still changed.
        return {differ == Differ::Yes && !design.savedWithOtherUnknown, differ != Differ::No};
    }

    // The question about `design` as `act` asks it, answered `answer`: Yes writes the zones to
    // their file, which nothing else writes. True when it was asked. A link asks in the words
    // of a link, never of a close. The question says that another window saved the file
    // where the file holds other values than the set last read or wrote there.
    bool Asking(std::size_t index, Answer answer, const std::function<void()>& act,
                std::optional<int> linkingTo = std::nullopt) {
        ModelDesign& design = model_[index];
        const Expected expected = ExpectedQuestion(design);
        zoneAnswer_ = answer;
        const std::array<std::string, 3> before = FileBytes();
        zoneQuestions_ = 0;
        zoneQuestionTexts_.clear();
        atZoneQuestion_ = [&] {
            const QString& asked = zoneQuestionTexts_.back();
            if (linkingTo) {
                // The words of a link, followed by the note of a file another window wrote
                // since, where one did.
                EXPECT_TRUE(asked.startsWith(modResource::ResourceQText(kLinkQuestionText)))
                    << "a link asks in other words: " << asked.toStdString();
            }
            EXPECT_TRUE(ShownAtQuestion(design, linkingTo))
                << "asked about design " << index << " with another set on screen";
            const Differ since = FileChangedSince(design);
            if (since == Differ::Unknown) return;
            EXPECT_EQ(asked.endsWith(modResource::ResourceQText(kSavedSinceText)),
                      since == Differ::Yes)
                << "the note of another window's save: " << asked.toStdString();
        };
        act();
        atZoneQuestion_ = nullptr;
        EXPECT_LE(zoneQuestions_, expected.may ? 1 : 0) << "asked without a change to save";
        if (expected.must) {
            EXPECT_EQ(zoneQuestions_, 1) << "a change lost without a question";
        }
        const bool asked = zoneQuestions_ == 1;
        for (int file = 0; file < 3; ++file) {
            if (asked && answer == Answer::Yes && file == design.file) continue;
            EXPECT_EQ(bytes(FileOf(file)), before[static_cast<std::size_t>(file)])
                << FileOf(file).filename() << " written without a Yes";
        }
        if (asked && answer == Answer::Yes) {
            Filed(design);
            ExpectFilesAsModelled();
        }
        return asked;
    }

    // The loads window's Open, of either file, while it shows the design.
    void OpenInLoadsWindow(std::size_t index) {
        MayLeaveTypedBoxes();
        ModelDesign& design = model_[index];
        const int file = Pick(2);
        const Answer answer = AnyAnswer();
        log_ += " loadsOpen" + std::to_string(index) + ":" + std::to_string(file) + "/" +
                std::to_string(static_cast<int>(answer));
        openTarget_ = FileOf(file);
        Activate(index);
        const bool asked = Asking(index, answer, [&] {
            ClickInLoads(index, "LOOpenCommand");
        });
        if (asked && answer == Answer::Cancel) {
            return ExpectSameScene(atClick_, afterClick_, "the loads window's Open");
        }
        // The design takes the zones of the file opened.
        design.values = FileValues(file);
        design.file = file;
        design.edited = false;
        design.savedWithOtherUnknown = false;
        design.typed = false;
        design.asFiled = design.values;
        design.hasZones = true;
        design.filed = true;
        design.filedUnknown = false;
        design.catalogueUnit = NamesAUnit(file);
        if (design.box == ModelDesign::Box::Typed) design.box = ModelDesign::Box::Overtaken;
        LoadsModel(design).file = file;
    }

    void SaveDesign(std::size_t index) {
        MayLeaveTypedBoxes();
        ModelDesign& design = model_[index];
        const Answer answer = AnyAnswer();
        log_ += " save" + std::to_string(index) + "/" + std::to_string(static_cast<int>(answer));
        designTarget_ = design.designFile;
        const std::string designBefore = bytes(design.designFile);
        Activate(index);
        const Scene before = SceneNow();
        projectSave_ = true;
        const bool asked = Asking(index, answer, [&] {
            click(design.window->FileName().isEmpty() ? "mnuFileSaveAs" : "mnuFileSave");
        });
        projectSave_ = false;
        const bool saved = !(asked && answer == Answer::Cancel);
        if (!saved) {
            EXPECT_EQ(bytes(design.designFile), designBefore) << "design saved after a Cancel";
            ExpectSceneAsBefore(before, "a design's Save");
        } else {
            if (design.kind == DesignKind::Borehole) boreholeDefaultsFixed_ = design.fixedLength;
            design.savedFile.reset();
            design.savedEmpty.reset();
            // A new set never written names no file that holds it.
            if (design.linked && design.hasZones && (design.file != kUntitled || !design.edited)) {
                design.savedFile = design.file;
            }
            // An emptied set keeps the design's loop conditions, which its file keeps.
            if (design.linked && !design.hasZones) design.savedEmpty = design.values;
            if (design.linked) design.savedLoads = design.loads;
            // Every design opened from that file reads what it names now.
            for (ModelDesign& other : model_) {
                if (other.designFile != design.designFile) continue;
                other.savedFile = design.savedFile;
                other.savedEmpty = design.savedEmpty;
                other.savedLoads = design.savedLoads;
            }
        }
    }

    // A design's close or unlink: its loads window shows the design linked to it first among
    // those left, in the order they were made, or, where none is left, an empty set of its own.
    void ShowNextIn(ModelLoads& loads, int form, std::size_t leaving) {
        if (loads.shown != leaving) return;
        loads.shown.reset();
        loads.typedFor.reset();
        for (std::size_t i : OpenDesigns()) {
            if (i != leaving && model_[i].linked && model_[i].loads == form) {
                loads.shown = i;
                return;
            }
        }
        loads.hasZones = false;
        loads.kept = KeptConditions(model_[leaving]);
        // Where whether the set names its file is not known, so are the conditions kept,
        // unless the file holds a new window's.
        const ZoneValues& file = FileValues(model_[leaving].file);
        const ZoneValues fresh = NewWindowConditions();
        loads.keptKnown = !model_[leaving].filedUnknown ||
                          (file.inlet == fresh.inlet && file.heatingInlet == fresh.heatingInlet &&
                           file.flow == fresh.flow && file.loadAir == fresh.loadAir);
    }

    void CloseDesign(std::size_t index) {
        MayLeaveTypedBoxes();
        const Answer answer = AnyAnswer();
        log_ += " close" + std::to_string(index) + "/" + std::to_string(static_cast<int>(answer));
        Activate(index);
        ModelDesign& design = model_[index];
        const Scene before = SceneNow();
        const bool asked = Asking(index, answer, [&] {
            design.window->parentWidget()->close();
            settle();
        });
        if (asked && answer == Answer::Cancel) {
            EXPECT_FALSE(design.window.isNull()) << "closed after a Cancel";
            return ExpectSceneAsBefore(before, "a design's close");
        }
        ASSERT_TRUE(design.window.isNull()) << "still open";
        if (design.linked) ShowNextIn(LoadsModel(design), design.loads, index);
        // The window system makes another window active after a close: the window made after
        // it, the first, or the one the focus passes to, by rules of its own that no step of
        // the user's decides. A design it makes active is shown in its loads window, so which
        // linked design a loads window shows is not known until the walk clicks one itself;
        // a loads window with none linked shows its own empty set whatever is active.
        for (int form = 0; form < 2; ++form) {
            ModelLoads& loads = loads_[static_cast<std::size_t>(form)];
            loads.shownKnown = !loads.shown;
        }
    }

    // Loads > Unlink with the design active: it keeps its zones, asked about as its own.
    void Unlink(std::size_t index) {
        ModelDesign& design = model_[index];
        if (!design.linked) return;
        MayLeaveTypedBoxes();
        log_ += " unlink" + std::to_string(index);
        Unasked(index, [&] {
            Activate(index);
            click("mnuUnlink");
            settle();
        });
        EXPECT_TRUE(design.window->linkType().isEmpty()) << "still linked";
        design.linked = false;
        ShowNextIn(LoadsModel(design), design.loads, index);
        // Often linked again at once.
        if (Chance(40)) Relink(index);
    }

    // Enter in a design condition box of the loads window with no key typed: the box typed in
    // and not left, where the walk left one, whose keys may have gone to another design's
    // zones, or were written by a Save since; else any. The keys wrote their set as they came:
    // the Enter marks no change, even where the keys were the zones' own.
    void EnterWithoutKey(std::size_t index) {
        ModelDesign& design = model_[index];
        ModelLoads& loads = LoadsModel(design);
        static constexpr std::array<const char*, 3> kBoxes{"LOInletTempText(0)",
                                                           "LOInletTempText(1)", "FLFlowRateText"};
        std::string name;
        if (loads.typedBox && Chance(70)) {
            name = *loads.typedBox;
        } else {
            LeaveTypedBox(design.loads);
            name = kBoxes[static_cast<std::size_t>(Pick(3))];
        }
        Activate(index);
        const bool ownKeys = loads.typedBox == name && loads.typedFor == index;
        log_ += " enter" + std::to_string(index) + ":" + name + (ownKeys ? "+" : "");
        Unasked(index, [&] {
            QWidget& window = LoadsOf(design);
            activate(window);
            QLineEdit& edit = box(window, QString::fromStdString(name));
            if (loads.typedBox != name) edit.setFocus(Qt::MouseFocusReason);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&edit, &enter);
            Activate(index);
        });
        loads.typedBox.reset();
        loads.typedFor.reset();
        // The program may rate the units again; that is no change of the user's.
        Rerated(design);
    }

    // The loads window's Clear, asked about the zones shown first.
    void ClearInLoadsWindow(std::size_t index) {
        MayLeaveTypedBoxes();
        ModelDesign& design = model_[index];
        const Answer answer = AnyAnswer();
        log_ += " clear" + std::to_string(index) + "/" + std::to_string(static_cast<int>(answer));
        Activate(index);
        const bool asked = Asking(index, answer, [&] {
            ClickInLoads(index, "LOClearCommand");
        });
        if (asked && answer == Answer::Cancel) {
            return ExpectSameScene(atClick_, afterClick_, "the loads window's Clear");
        }
        design.hasZones = false;
        // The set names no file any more.
        design.filed = false;
        design.filedUnknown = false;
        if (Chance(30)) ExpectOnlyConditionsTakeKeys(LoadsOf(design), "after Clear");
        if (Chance(35)) SaveCloseAndOpenAgain(index);
    }

    // The design saved by File Save, closed, and opened again from its file.
    void SaveCloseAndOpenAgain(std::size_t index) {
        SaveDesign(index);
        const ModelDesign& design = model_[index];
        if (HasFailure() || !design.window || !(design.savedFile || design.savedEmpty)) return;
        CloseDesign(index);
        if (!HasFailure() && !model_[index].window) OpenDesign(index);
    }

    // The zone manager's Update: the units of the zones shown rated again, a change of the
    // user's to them.
    void UpdateInManager(std::size_t index) {
        ModelDesign& design = model_[index];
        if (!design.catalogueUnit) return;
        log_ += " update" + std::to_string(index);
        LeaveTypedBox(design.loads);
        Unasked(index, [&] {
            Activate(index);
            ClickInLoads(index, "LOUpdatePumpsCommand");
        });
        TookUserChange(design);
    }

    // The zone manager's entering load temperature in cooling: the unit's, on the loads page, or
    // the catalogue's for the next rating, on its own page; typed and left.
    void TypeLoadTemperature(std::size_t index) {
        ModelDesign& design = model_[index];
        const bool catalogue = Chance(50);
        const double typed =
            (catalogue ? design.values.loadAir : design.values.elt.value_or(0)) == 70 ? 72 : 70;
        const char* name = catalogue ? "HPLoadInletText(0)" : "LOInletLoadsTempText(0)";
        log_ += " " + std::string(name) + std::to_string(index) + "=" + std::to_string(typed);
        Unasked(index, [&] {
            Activate(index);
            TypeInLoads(index, name, QString::number(typed), true);
        });
        if (catalogue) {
            design.values.loadAir = typed;
        } else {
            design.values.elt = typed;
        }
        TookUserChange(design);
    }

    // The loads window's New in a set emptied by Clear: a first zone, with no loads yet, filed
    // as untitled; a change of the user's.
    void NewInLoads(std::size_t index) {
        ModelDesign& design = model_[index];
        log_ += " new" + std::to_string(index);
        LeaveTypedBox(design.loads);
        Unasked(index, [&] {
            Activate(index);
            ClickInLoads(index, "LONewCommand");
        });
        design.hasZones = true;
        design.catalogueUnit = false;
        design.file = kUntitled;
        design.filed = false;
        design.filedUnknown = false;
        design.asFiled.reset();
        design.values.gain = 0;
        design.values.unit.reset();
        design.values.elt.reset();
        Rerated(design);
        TookUserChange(design);
        if (Chance(35)) SaveCloseAndOpenAgain(index);
    }

    // Keys in every box of a loads window that shows no set (its last design left it): each
    // box is disabled, takes no key, and lights no Save; the zone's are empty, the conditions
    // show what the window keeps.
    void TypeInEmptyLoads() {
        for (int form = 0; form < 2; ++form) {
            const ModelLoads& loads = loads_[static_cast<std::size_t>(form)];
            if (loads.shown || loads.hasZones) continue;
            log_ += " emptyKeys" + std::to_string(form);
            QWidget& window = loadsWindow(kLoadsForms[static_cast<std::size_t>(form)]);
            const bool leaves = Chance(50);
            Unasked(0, [&] {
                for (std::size_t i = 0; i < kEmptyWindowBoxes.size(); ++i) {
                    const auto& [name, keys] = kEmptyWindowBoxes[i];
                    const QString box = QString::fromLatin1(name);
                    // The average block loads window has no catalogue page.
                    if (window.findChild<QLineEdit*>(box) == nullptr) continue;
                    const QString shown = text(window, box);
                    EXPECT_TRUE(shown.isEmpty() == (i < kFirstConditionBox) &&
                                !control<QLineEdit>(window, box).isEnabled())
                        << name << " of a window with no set shows \"" << shown.toStdString()
                        << "\" or is enabled";
                    TypeInto(window, name, QString::fromLatin1(keys), leaves);
                    EXPECT_EQ(text(window, box), shown) << name << " took a key";
                }
            });
            EXPECT_FALSE(
                control<QAbstractButton>(window, QStringLiteral("LOSaveCommand")).isEnabled())
                << "an empty set's Save lit";
            return;
        }
    }

    // The loads window's Open in a window that shows no set: the set it starts is its own,
    // as read, which the next design linked there takes.
    void OpenInEmptyLoads() {
        for (int form = 0; form < 2; ++form) {
            ModelLoads& loads = loads_[static_cast<std::size_t>(form)];
            if (loads.shown || loads.hasZones) continue;
            const int file = Pick(2);
            log_ += " emptyOpen" + std::to_string(form) + ":" + std::to_string(file);
            openTarget_ = FileOf(file);
            Unasked(0, [&] {
                QWidget& window = loadsWindow(kLoadsForms[static_cast<std::size_t>(form)]);
                activate(window);
                ClickButton(window, "LOOpenCommand");
            });
            loads.hasZones = true;
            loads.file = file;
            loads.own = FileValues(file);
            loads.typedBox.reset();
            return;
        }
    }

    // Loads > Link with a design active that holds a set of its own (unlinked), to either
    // loads window as the link dialog chooses, or the dialog closed by its close box, which
    // links nothing. A window showing no zones takes the design's set and shows it; one
    // showing zones gives the design a copy of them, asked first in the words of a link where
    // the design's own set holds changes. A Cancel keeps everything as it was.
    void Relink(std::size_t index) {
        ModelDesign& design = model_[index];
        if (design.linked) return;
        const int form = Pick(2);
        ModelLoads& loads = loads_[static_cast<std::size_t>(form)];
        MakeShownKnown(form);
        const bool zonesShown = ZonesShown(loads);
        // A window its designs left shows no set: the design keeps its own, whatever it holds.
        const bool noSetShown = !loads.shown && !loads.hasZones;
        // Which conditions a design of no zones takes beside another set of none, no rule says.
        if (!zonesShown && !design.hasZones && !noSetShown) return;
        const bool closeBox = Chance(20);
        const Answer answer = AnyAnswer();
        log_ += " relink" + std::to_string(index) + "->" + std::to_string(form) +
                (closeBox ? std::string("x") : "/" + std::to_string(static_cast<int>(answer)));
        MayLeaveTypedBoxes();
        Activate(index);
        const Scene before = SceneNow();
        const auto act = [&] {
            whenDialogShows([form, closeBox](QDialog& dialog) {
                if (closeBox) {
                    dialog.close();
                    return;
                }
                auto& options = static_cast<frmLinkOptions&>(dialog);
                options.optLink(form).setChecked(true);
                options.findChild<QAbstractButton*>("cmdSelect")->click();
            });
            click("mnuLink");
            settle();
        };
        bool cancelled = closeBox;
        if (closeBox || !zonesShown) {
            Unasked(index, act);
        } else {
            cancelled = Asking(index, answer, act, form) && answer == Answer::Cancel;
        }
        if (cancelled) {
            EXPECT_TRUE(design.window->linkType().isEmpty()) << "linked after a Cancel";
            return ExpectSceneAsBefore(before, closeBox ? "the link dialog" : "a link");
        }
        ASSERT_EQ(design.window->linkType().toStdString(),
                  kLoadsForms[static_cast<std::size_t>(form)]);
        if (zonesShown) TakeCopyOfShown(design, loads);
        design.linked = true;
        design.loads = form;
        loads.shown = index;
        loads.shownKnown = true;
        loads.typedFor.reset();
        if (!noSetShown) return;
        // Its inlets and flow too, which the window shows now (a fixed-length borehole's
        // inlets are its results).
        ExpectDesignShowsItsConditions(design);
        if (design.fixedLength) return;
        const std::array<double, 4> shown = ShownConditions(LoadsOf(design));
        EXPECT_EQ((std::array{shown[0], shown[1], shown[2]}),
                  (std::array{design.values.inlet, design.values.heatingInlet, design.values.flow}))
            << "the window shows other conditions than the design's own set";
    }

    // File > Open of a design the walk saved and closed: it reads the zone file its design file
    // names into a set of its own, which its loads window shows; no other set changes.
    void OpenDesign(std::optional<std::size_t> which = std::nullopt) {
        // Where none is there to open, the user saves a design and closes it first.
        const auto reopens = [](const ModelDesign& d) { return d.savedFile || d.savedEmpty; };
        if (!OpenDesigns().empty() &&
            std::none_of(model_.begin(), model_.end(),
                         [&](const ModelDesign& d) { return !d.window && reopens(d); })) {
            const std::size_t first = OpenDesigns().front();
            SaveDesign(first);
            if (!HasFailure() && reopens(model_[first])) CloseDesign(first);
        }
        if (HasFailure() || OpenDesigns().size() >= 3) return;
        std::vector<std::size_t> closed;
        for (std::size_t i = 0; i < model_.size(); ++i) {
            if (model_[i].window || !reopens(model_[i])) continue;
            bool open = false;
            for (std::size_t j : OpenDesigns()) open |= model_[j].designFile == model_[i].designFile;
            if (!open) closed.push_back(i);
        }
        if (closed.empty()) return;
        if (!which || std::find(closed.begin(), closed.end(), *which) == closed.end()) {
            which = closed[static_cast<std::size_t>(Pick(static_cast<int>(closed.size())))];
        }
        ModelDesign design = model_[*which];
        design.loads = design.savedLoads;
        log_ += " open" + design.designFile.filename().string();
        MayLeaveTypedBoxes();
        MakeShownKnown(design.loads);
        designTarget_ = design.designFile;
        openTarget_ = design.designFile;
        Unasked(0, [&] {
            click("mnuFileOpen");
            settle();
            design.window = dynamic_cast<DesignWindow*>(main().ActiveForm());
        });
        ASSERT_NE(design.window, nullptr) << "no design opened";
        ASSERT_EQ(design.window->linkType().toStdString(),
                  kLoadsForms[static_cast<std::size_t>(design.loads)]);
        if (design.savedFile) {
            design.file = *design.savedFile;
            design.values = FileValues(design.file);
            design.catalogueUnit = NamesAUnit(design.file);
        } else {
            // Saved with its set emptied: no zones; its design file keeps its inlets and flow,
            // which its set holds, and the rest are a new set's (67 F entering load air).
            design.file = kUntitled;
            design.values = *design.savedEmpty;
            design.values.loadAir = kNewSetLoadAir;
            design.values.elt.reset();
        }
        design.asFiled.reset();
        if (design.savedFile) design.asFiled = design.values;
        design.values.rating = RatedAgain();
        design.edited = false;
        design.savedWithOtherUnknown = false;
        design.typed = false;
        design.hasZones = design.savedFile.has_value();
        design.filed = design.hasZones;
        design.filedUnknown = false;
        design.linked = true;
        design.box = ModelDesign::Box::Left;
        ExpectDesignShowsItsConditions(design);
        model_.push_back(design);
        ModelLoads& loads = LoadsModel(design);
        loads.shown = model_.size() - 1;
        loads.shownKnown = true;
        loads.typedFor.reset();
    }

    // The walk ends: each design closed in turn, or the loads windows closed, or the program;
    // every zone question answered alike.
    void Finish() {
        MayLeaveTypedBoxes();
        switch (Pick(3)) {
            case 0:
                for (std::size_t index : OpenDesigns()) {
                    if (HasFailure()) return;
                    CloseDesign(index);
                }
                return;
            case 1:
                return CloseLoadsWindows(AnyAnswer());
            default:
                return Exit(AnyAnswer());
        }
    }

    // The designs `order` asked in turn, each where the rules ask, with `answer`; a Cancel ends
    // the asking. Gives how many may be asked, and which (`mayBeAsked`): a Yes that writes a
    // file may leave a design asked later that was not before.
    std::size_t AskedInTurn(const std::vector<std::size_t>& order, Answer answer,
                            std::size_t& mustAtLeast, std::vector<std::size_t>& mayBeAsked) {
        for (std::size_t index : order) {
            const Expected expected = ExpectedQuestion(model_[index]);
            if (expected.must && mustAtLeast == 0) mustAtLeast = 1;
            if (!expected.may) continue;
            mayBeAsked.push_back(index);
            // A Cancel ends the asking where it surely comes; one that may not come leaves the
            // next design to be asked.
            if (answer == Answer::Cancel && expected.must) break;
            if (answer != Answer::Yes) continue;
            // A set perhaps saved with another's save may be asked nothing, its file not
            // written: what that file holds after is not known, nor whether the other sets
            // filed there are saved still.
            ModelDesign& design = model_[index];
            fileNotKnown_[static_cast<std::size_t>(design.file)] = design.savedWithOtherUnknown;
            if (!design.savedWithOtherUnknown) {
                Filed(design);
                continue;
            }
            for (ModelDesign& other : model_) {
                if (!other.window || &other == &design || other.file != design.file ||
                    !other.hasZones || other.edited) {
                    continue;
                }
                other.edited = true;
                other.savedWithOtherUnknown = true;
            }
        }
        return mayBeAsked.size();
    }

    // The loads windows' closes ask about each linked design in turn, in the order they were
    // made; a Cancel keeps the window and every design.
    void CloseLoadsWindows(Answer answer) {
        for (int form = 0; form < 2 && !HasFailure(); ++form) {
            log_ += " closeLoads" + std::to_string(form) + "/" +
                    std::to_string(static_cast<int>(answer));
            std::vector<std::size_t> order;
            for (std::size_t index : OpenDesigns()) {
                if (model_[index].linked && model_[index].loads == form) order.push_back(index);
            }
            QWidget& loads = loadsWindow(kLoadsForms[static_cast<std::size_t>(form)]);
            activate(loads);
            ExpectAskedInTurn(order, answer, [&] {
                loads.parentWidget()->close();
                settle();
            });
            if (answer == Answer::Cancel) return;
        }
    }

    // The program's close asks about each design in the order they were made.
    void Exit(Answer answer) {
        log_ += " exit/" + std::to_string(static_cast<int>(answer));
        ExpectAskedInTurn(OpenDesigns(), answer, [&] {
            main().close();
            settle();
        });
        // A Cancel at a question keeps the program; otherwise the next walk starts it again.
        const bool stopped = answer == Answer::Cancel && zoneQuestions_ > 0;
        EXPECT_EQ(main().isVisible(), stopped) << "the exit's end";
        if (stopped) return;
        window.reset();
        window = std::make_unique<Korvane>();
        window->resize(1200, 900);
        window->show();
    }

    void ExpectAskedInTurn(const std::vector<std::size_t>& order, Answer answer,
                           const std::function<void()>& act) {
        const std::array<std::string, 3> before = FileBytes();
        const std::array<ZoneValues, 3> filesBefore = files_;
        std::size_t mustAtLeast = 0;
        std::vector<std::size_t> asked;
        const std::size_t may = AskedInTurn(order, answer, mustAtLeast, asked);
        zoneAnswer_ = answer;
        zoneQuestions_ = 0;
        zoneQuestionTexts_.clear();
        // Each question shows the set it is about: one of those that may be asked.
        atZoneQuestion_ = [&] {
            EXPECT_TRUE(std::any_of(asked.begin(), asked.end(),
                                    [&](std::size_t index) { return ShownAtQuestion(model_[index]); }))
                << "asked with no set on screen that it may be about";
        };
        const Scene scene = SceneNow();
        const qsizetype windows = main().mdiArea()->subWindowList().size();
        act();
        atZoneQuestion_ = nullptr;
        // Where the Cancel came before any window closed, every window is as it was.
        if (answer == Answer::Cancel && zoneQuestions_ > 0) {
            if (main().mdiArea()->subWindowList().size() == windows) {
                ExpectSceneAsBefore(scene, "a question of a close");
            } else {
                ExpectKeysReachTheActiveWindow(scene);
            }
        }
        EXPECT_LE(static_cast<std::size_t>(zoneQuestions_), may) << "asked without a change";
        EXPECT_GE(static_cast<std::size_t>(zoneQuestions_), mustAtLeast) << "a change lost";
        if (answer != Answer::Yes || zoneQuestions_ == 0) {
            files_ = filesBefore;
            EXPECT_EQ(FileBytes(), before) << "written without a Yes";
        } else {
            ExpectFilesAsModelled();
        }
    }

    std::mt19937 random_;
    std::array<std::string, 2> original_;
    std::array<ZoneValues, 3> files_;
    // A file the walk's ending may or may not have written: see AskedInTurn.
    std::array<bool, 3> fileNotKnown_{};
    std::array<ModelLoads, 2> loads_;
    std::vector<ModelDesign> model_;
    std::string log_;
    int zoneQuestions_ = 0;
    std::vector<QString> zoneQuestionTexts_;
    Scene atClick_;
    Scene afterClick_;
    std::function<void()> atZoneQuestion_;
    // A File Save of a design runs: the one place where "Project file not saved." may come.
    bool projectSave_ = false;
    int lastEdit_ = 0;
    int lastRating_ = 2;
    bool boreholeDefaultsFixed_ = false;
    Answer zoneAnswer_ = Answer::No;
    fs::path openTarget_;
    std::optional<fs::path> saveAsTarget_;
    fs::path designTarget_;
};

// 1,000 walks of 10 to 30 actions from fixed seeds, in shards that run side by side.
constexpr unsigned kShards = 5;
constexpr unsigned kWalksPerShard = 200;

class ZoneQuestionModelShard : public ZoneQuestionModelTest,
                               public ::testing::WithParamInterface<unsigned> {};

TEST_P(ZoneQuestionModelShard, RandomWalksKeepEveryChangeOfTheUsersAndAskAboutNothingElse) {
    const platform::SkippedWaits quick;
    const unsigned first = GetParam() * kWalksPerShard + 1;
    for (unsigned seed = first; seed < first + kWalksPerShard && !HasFailure(); ++seed) {
        std::mt19937 lengths(seed);
        RunWalk(seed, 10 + static_cast<int>(lengths() % 21));
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ZoneQuestionModelShard, ::testing::Range(0u, kShards));

}  // namespace

// The design windows' extra power page (circulation pumps, additional power, cooling tower pump
// and fan with their motor efficiencies and required input powers) and project information
// page, and the caption tables every page writes its captions from.
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <cmath>
#include <optional>

#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "design/DesignBoxes.h"
#include "design/DesignFieldRules.h"
#include "design/DesignUnits.h"
#include "design/DesignWindow.h"
#include "platform/ErrorTrap.h"
#include "platform/TrappedConnection.h"
#include "runtime/LeastValues.h"
#include "runtime/Val.h"

using design_boxes::ResetOutOfRange;
using design_boxes::Shown;
using design_boxes::Strict;
namespace units = design_units;

namespace {

// The entered powers that switch between kW and hp.
bool InHorsepower(int k) { return k == 1 || k == 4 || k == 6; }
// The derived input powers, shown locked.
bool Derived(int k) { return k == 0 || k == 3 || k == 5; }

// The information page's text boxes in the order the Enter key walks them, with the dates
// and the comments box in their places.
constexpr const char* kInformationOrder[] = {
    "INProjectNameText",   "INDesignerNameText",   "INDateDTPicker",
    "INStartDateDTPicker", "INClientNameText",     "INAddressLine1Text",
    "INAddressLine2Text",  "INCityText",           "INStateText",
    "INZipText",           "INPhoneText",          "INFaxText",
    "INEmailText",         "INCommentsRichTextBox"};

// The pointer leads into the caller's `info` and is good only as long as that object lives. Both
// callers use it without testing for null, so every line edit named in kInformationOrder needs a
// row here under the same object name.
std::string* TextMember(ProjectInformation& info, const QString& name) {
    const std::pair<const char*, std::string ProjectInformation::*> members[] = {
        {"INProjectNameText", &ProjectInformation::projectName},
        {"INDesignerNameText", &ProjectInformation::designerName},
        {"INClientNameText", &ProjectInformation::clientName},
        {"INAddressLine1Text", &ProjectInformation::addressLine1},
        {"INAddressLine2Text", &ProjectInformation::addressLine2},
        {"INCityText", &ProjectInformation::city},
        {"INStateText", &ProjectInformation::state},
        {"INZipText", &ProjectInformation::zip},
        {"INPhoneText", &ProjectInformation::phone},
        {"INFaxText", &ProjectInformation::fax},
        {"INEmailText", &ProjectInformation::email},
    };
    for (const auto& [control, member] : members) {
        if (name == QLatin1String(control)) return &(info.*member);
    }
    return nullptr;
}

// The calendar types convert to plain numbers only by explicit casts, month and day through
// unsigned.
QDate QDateOf(const runtime::Date& date) {
    return QDate(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                 static_cast<int>(unsigned(date.day())));
}

// The way back from QDateOf. An invalid QDate reports 0 for year, month and day, which gives a
// date that is no calendar day.
runtime::Date DateOf(const QDate& date) {
    return std::chrono::year{date.year()} /
           std::chrono::month{static_cast<unsigned>(date.month())} /
           std::chrono::day{static_cast<unsigned>(date.day())};
}

// Comments keep CR LF breaks; the comments box works with LF.
QString BoxText(const std::string& comments) {
    return QString::fromStdString(comments).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The reverse of BoxText. It expects LF breaks alone: "a\nb" is stored with CR LF between the
// letters, while a text that already had CR LF would gain a second CR. The copy is needed because
// replace() changes the string in place.
std::string StoredComments(const QString& text) {
    QString stored = text;
    return stored.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

// Runs `next` when Enter is pressed in the watched control, and lets the key pass on.
class EnterMovesOn : public QObject {
public:
    // The watched control is the parent and deletes this filter with itself, so whoever creates
    // one keeps no pointer to it. `next` is held by reference and has to exist whenever a key can
    // still reach the control.
    EnterMovesOn(QWidget& control, QWidget& next) : QObject(&control), next_(next) {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Qt reports the main Enter key as Key_Return and the one on the number pad as
            // Key_Enter.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) next_.setFocus();
        }
        return false;
    }

private:
    QWidget& next_;
};

}  // namespace

QLineEdit& DesignWindow::EfficiencyBox(int i) const {
    // A page without tower rows has one efficiency box, not an array of them.
    return extraPowerShape().towerRows ? Box("EKWPumpEfficiencyText", i)
                                       : Box("EKWPumpEfficiencyText");
}

// Power boxes 0 to 2 are on every such page, 3 to 6 only with tower rows. Boxes 1, 4 and 6 take
// entered powers, and the box just before each (0, 3 and 5) shows the input power derived from it.
// Box 2 stands alone. Efficiency 0 belongs to the pair 0 and 1, efficiency 1 to 3 and 4,
// efficiency 2 to 5 and 6.
void DesignWindow::connectExtraPowerPage() {
    const bool towers = extraPowerShape().towerRows;
    for (int k = 0; k <= (towers ? 6 : 2); ++k) {
        QLineEdit& power = Box("EKWPumpPowerText", k);
        ConnectBox(
            power, [this, k] { EKWPumpPowerText_Change(k); },
            [this, k] { EKWPumpPowerText_LostFocus(k); });
        if (Derived(k)) {
            // Read-only stops the user's typing but not the program's writes, which TakeInputPower
            // depends on. The button colour as background sets the box apart from those that take
            // entries.
            power.setReadOnly(true);
            QPalette palette = power.palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Button));
            power.setPalette(palette);
        }
    }
    for (int i = 0; i <= (towers ? 2 : 0); ++i) {
        QLineEdit& efficiency = EfficiencyBox(i);
        ConnectBox(
            efficiency, [this, i] { EKWPumpEfficiencyText_Change(i); },
            [this, i] { EKWPumpEfficiencyText_LostFocus(i); });
    }
    platform::ConnectTrapped(&Control<QPushButton>(QStringLiteral("EKWPumpPowerCommand")),
                             &QPushButton::clicked, this,
                             [this] { korvane().mnupumpPowerCalc_Click(); });
}

// A negative index marks a control that is not part of an array, so its name is used as it stands.
// `after` follows the resource text directly, as the ":" does behind text 4236.
void DesignWindow::SetCaptions(std::initializer_list<PageCaption> captions) {
    for (const PageCaption& caption : captions) {
        SetCaption(caption.index < 0 ? QString::fromUtf8(caption.name)
                                     : Indexed(caption.name, caption.index),
                   modResource::ResourceQText(caption.textId) + QString::fromUtf8(caption.after));
    }
}

// The rows alternate, beginning with cooling: for a count of 4, rows 0 and 2 get the cooling text
// and rows 1 and 3 the heating text.
void DesignWindow::SetModeCaptions(const char* name, int count, int32_t cooling, int32_t heating) {
    for (int index = 0; index < count; ++index) {
        SetCaptions({{name, index, index % 2 == 0 ? cooling : heating}});
    }
}

void DesignWindow::SetUnitCaptions(bool metric, std::initializer_list<UnitCaption> captions) {
    for (const UnitCaption& caption : captions) {
        SetCaptions({{caption.name, caption.index, metric ? caption.metricId : caption.englishId}});
    }
}

// `blanks` goes in front of every title in the list, and the label array to write to comes from
// the window's own pageTitles().
void DesignWindow::SetPageTitles(std::initializer_list<PageTitle> titles, const char* blanks) {
    const char* label = pageTitles().label;
    for (const PageTitle& title : titles) {
        SetCaption(label, title.index,
                   QString::fromUtf8(blanks) + modResource::ResourceQText(title.textId));
    }
}

// Only a stored value of exactly 0 or 32 is looked at, and true comes back for both, whether or
// not the value is changed. The box's text then decides: a 0 whose box reads "0.0" becomes 32,
// while a 0 whose box reads -17.8, the same temperature in Celsius, stays 0.
bool DesignWindow::ApplyFreezingRule(QLineEdit& box, double& fahrenheit) {
    if (fahrenheit != 0 && fahrenheit != 32) return false;
    // The temperature boxes show one decimal place: what they show as 0.0 is the 0 of the rule.
    // A text that is not a number as a whole ("1e", ".") is the 0 the strict boxes store for it.
    constexpr double kShownAsZero = runtime::least::Shown(1);
    const std::optional<double> typed = runtime::ParseNumber(box.text().toStdString());
    if (std::abs(typed.value_or(0)) < kShownAsZero) fahrenheit = 32;
    return true;
}

void DesignWindow::SetExtraPowerCaptions() {
    const ExtraPowerValues values = extraPowerValues();
    const bool towers = extraPowerShape().towerRows;
    const PageTitles titles = pageTitles();
    SetPageTitles({{titles.circulation, 2602}, {titles.additional, 2601}});
    SetCaptions({{"EKWFrame", 0, 2601},
                 {"EKWFrame", 1, 2602},
                 {"EKWFrame", 2, 2601},
                 {"EKWPumpPowerLabel", 0, 2607},
                 {"EKWPumpPowerLabel", 1, 2608},
                 {"EKWPumpPowerLabel", 2, 2604},
                 {"EKWPumpEfficiencyLabel", 0, 2609},
                 {"EKWPumpPowerUnitsLabel", 0, 2605},
                 {"EKWPumpPowerUnitsLabel", 2, 2605},
                 {"EKWPumpPowerCommand", -1, 5155}});
    if (towers) {
        SetPageTitles({{titles.tower, 2140}});
        SetCaptions({{"EKWFrame", 3, 2140},
                     {"EKWPumpPowerLabel", 3, 4236, ":"},
                     {"EKWPumpPowerLabel", 4, 2607},
                     {"EKWPumpEfficiencyLabel", 3, 2621, ":"},
                     {"EKWPumpPowerUnitsLabel", 3, 2605},
                     {"EKWPumpPowerUnitsLabel", 5, 2605},
                     {"EKWCoolingTowerLabel", 0, 4246},
                     {"EKWCoolingTowerLabel", 1, 2620}});
    }
    // Boxes 0 and 2 are in kilowatts in either units, so they are written here. Boxes 1, 4 and 6
    // depend on the units and are left to SetExtraPowerUnits, which also has the derived boxes
    // worked out again.
    Write(Box("EKWPumpPowerText", 0), Shown(values.extraKW[0], "###0.0"));
    Write(Box("EKWPumpPowerText", 2), Shown(values.extraKW[2], "###0.0"));
    Write(EfficiencyBox(0), Shown(values.pumpMotorEfficiency, "#0"));
    if (towers) {
        Write(EfficiencyBox(1), Shown(values.towerMotorEfficiency[0], "#0"));
        Write(EfficiencyBox(2), Shown(values.towerMotorEfficiency[1], "#0"));
    }
}

void DesignWindow::SetExtraPowerUnits() {
    const ExtraPowerValues values = extraPowerValues();
    const ExtraPowerShape shape = extraPowerShape();
    const bool metric = shape.menuUnits ? menuMetric() : isMetric();
    for (const int k : {1, 4, 6}) {
        // Without tower rows the boxes 4 and 6 do not exist, so the loop ends after box 1.
        if (k > 1 && !shape.towerRows) break;
        Label("EKWPumpPowerUnitsLabel", k)
            .setText(modResource::ResourceQText(metric ? 2605 : 2606));
        // The stored figure stays in kilowatts whatever is shown. At about 0.746 kW to the
        // horsepower, a stored 7.46 reads 10.0 in horsepower.
        const double kw = values.extraKW[k];
        Write(Box("EKWPumpPowerText", k),
              Shown(metric ? kw : kw / units::kKilowattsPerHorsepower, "###0.0"));
    }
    // The input powers beside them follow the powers shown.
    CalculatePumpInputPower();
    if (!shape.towerRows) return;
    CalculateTowerInputPower(0);
    CalculateTowerInputPower(1);
}

void DesignWindow::EKWPumpPowerText_Change(int k) {
    // The struct is const, yet its members refer to figures kept outside it, so what is assigned
    // through `values` outlasts this call. The other handlers rely on the same thing.
    const ExtraPowerValues values = extraPowerValues();
    // While units are being set, the text is a rounded display and must not be read back: 1 kW
    // shows as 1.3 hp, which would return as about 0.97 kW. The derived powers below are still
    // worked out from the stored figure.
    if (!settingUnits()) {
        const bool read = platform::RunTrapped(
            [&] {
                // Converted in a local first, so the stored power never holds a horsepower figure,
                // and the range check that follows sees kilowatts. Box 2 is not among the
                // horsepower boxes and is taken as typed.
                double value = Strict(Box("EKWPumpPowerText", k).text());
                if (InHorsepower(k) && !isMetric()) value *= units::kKilowattsPerHorsepower;
                values.extraKW[k] = value;
                if (ResetOutOfRange(values.extraKW[k], design_rules::kExtraPower)) {
                    Write(Box("EKWPumpPowerText", k), Shown(values.extraKW[k], "###0.0"));
                }
                MarkResultsStale();
            },
            [&] { values.extraKW[k] = 0; }, this);
        // After a failed read the stored power is 0, but the input power beside it keeps its last
        // figure for now. EKWPumpPowerText_LostFocus brings it into line, since it acts on a
        // stored 0.
        if (!read) return;
    }
    if (values.extraKW[k] < 0) return;
    // Boxes 0, 2, 3 and 5 match none of these, so a change in a derived box starts no further
    // calculation. Box 4 feeds tower row 0 and box 6 tower row 1.
    if (k == 1) CalculatePumpInputPower();
    if (k == 4) CalculateTowerInputPower(0);
    if (k == 6) CalculateTowerInputPower(1);
}

// Acts only on a stored 0, as left by an emptied or unreadable box: the box then shows "0.0" and
// the input power is worked out from 0. Any other figure keeps the text the user typed.
void DesignWindow::EKWPumpPowerText_LostFocus(int k) {
    const ExtraPowerValues values = extraPowerValues();
    if (values.extraKW[k] != 0) return;
    Write(Box("EKWPumpPowerText", k), QStringLiteral("0.0"));
    if (k == 1) CalculatePumpInputPower();
    if (k == 4) CalculateTowerInputPower(0);
    if (k == 6) CalculateTowerInputPower(1);
}

void DesignWindow::EKWPumpEfficiencyText_Change(int i) {
    const ExtraPowerValues values = extraPowerValues();
    // Box 0 is the pump motor; boxes 1 and 2 are tower rows 0 and 1, hence i - 1. Bound before the
    // trapped part, so that the failure branch can set the same figure to 0.
    double& efficiency = i == 0 ? values.pumpMotorEfficiency : values.towerMotorEfficiency[i - 1];
    platform::RunTrapped(
        [&] {
            efficiency = Strict(EfficiencyBox(i).text());
            if (ResetOutOfRange(efficiency, design_rules::kMotorEfficiency)) {
                Write(EfficiencyBox(i), Shown(efficiency, "#0"));
            }
            // With an efficiency of 0 the input power is left as it stands rather than dropping to
            // 0 in the middle of an entry. The results go stale all the same.
            if (efficiency != 0) {
                if (i == 0) {
                    CalculatePumpInputPower();
                } else {
                    CalculateTowerInputPower(i - 1);
                }
            }
            MarkResultsStale();
        },
        [&] { efficiency = 0; }, this);
}

void DesignWindow::EKWPumpEfficiencyText_LostFocus(int i) {
    const ExtraPowerValues values = extraPowerValues();
    double& efficiency = i == 0 ? values.pumpMotorEfficiency : values.towerMotorEfficiency[i - 1];
    // Runs before the calculation below, so that the input power is derived from the replaced
    // figure and not from 0. The calculation is not tied to a replacement, because the Change
    // handler leaves it out for a 0.
    if (design_boxes::ReplaceZero(efficiency, design_rules::kMotorEfficiency)) {
        Write(EfficiencyBox(i), Shown(efficiency, "#0"));
    }
    if (i == 0) {
        CalculatePumpInputPower();
    } else {
        CalculateTowerInputPower(i - 1);
    }
}

void DesignWindow::TakeInputPower(double& stored, double derived, int box) {
    // Compared before the old figure is overwritten, and at full precision rather than as shown.
    // Working out the same input power again, as a switch of units does, therefore does not make
    // the results stale from here.
    const bool changed = stored != derived;
    stored = derived;
    Write(Box("EKWPumpPowerText", box), Shown(derived, "###0.0"));
    if (changed) MarkResultsStale();
}

void DesignWindow::CalculatePumpInputPower() {
    const ExtraPowerValues values = extraPowerValues();
    const double efficiency = values.pumpMotorEfficiency;
    // The efficiency is a percentage: 4 kW at 80 gives 4 / 0.8 = 5 kW of input power. An
    // efficiency of 0 gives 0 instead of a division by zero.
    TakeInputPower(values.extraKW[0], efficiency != 0 ? values.extraKW[1] / (efficiency / 100) : 0,
                   0);
}

void DesignWindow::CalculateTowerInputPower(int row) {
    const ExtraPowerValues values = extraPowerValues();
    const double efficiency = values.towerMotorEfficiency[row];
    // Row 0 writes box 3 from the power in box 4, row 1 writes box 5 from box 6. With 3 kW in box
    // 6 at 75 percent, box 5 shows 4.0.
    const int box = 2 * row + 3;
    TakeInputPower(values.extraKW[box],
                   efficiency != 0 ? values.extraKW[box + 1] / (efficiency / 100) : 0, box);
}

// Each handler fetches the whole record, changes its one field and sets the record again, so the
// other fields keep what they hold at that moment. The control's type picks the signal; a control
// of another type would get no handler, only its place in the Enter order.
void DesignWindow::connectInformationPage() {
    for (const char* name : kInformationOrder) {
        QWidget& control = Control<QWidget>(QString::fromUtf8(name));
        if (auto* text = qobject_cast<QLineEdit*>(&control)) {
            platform::ConnectTrapped(
                text, &QLineEdit::textChanged, this, [this, text](const QString& value) {
                    ProjectInformation info = projectInformation();
                    *TextMember(info, text->objectName()) = value.toStdString();
                    setProjectInformation(info);
                });
        } else if (auto* picker = qobject_cast<QDateEdit*>(&control)) {
            // Settled once while connecting, by object name; whichever picker is not the start
            // date writes currentDate.
            const bool start = picker->objectName() == QLatin1String("INStartDateDTPicker");
            platform::ConnectTrapped(
                picker, &QDateEdit::dateChanged, this, [this, start](const QDate& date) {
                    ProjectInformation info = projectInformation();
                    (start ? info.projectStartDate : info.currentDate) = DateOf(date);
                    setProjectInformation(info);
                });
        } else if (auto* comments = qobject_cast<QTextEdit*>(&control)) {
            platform::ConnectTrapped(comments, &QTextEdit::textChanged, this, [this, comments] {
                ProjectInformation info = projectInformation();
                info.comments = StoredComments(comments->toPlainText());
                setProjectInformation(info);
            });
        }
    }
    // Enter moves on through the fields; the comments box keeps it for its own lines.
    for (size_t field = 0; field + 1 < std::size(kInformationOrder); ++field) {
        new EnterMovesOn(Control<QWidget>(QString::fromUtf8(kInformationOrder[field])),
                         Control<QWidget>(QString::fromUtf8(kInformationOrder[field + 1])));
    }
}

void DesignWindow::SetInformationCaptions() {
    SetCaptions({{"INTitleFrame", -1, 2901}});
    SetPageTitles({{pageTitles().information, 2901}});
    // The order matters: each label takes the text numbered 2902 plus its place, so INCityLabel at
    // place 7 gets 2909. A label put in between would shift the texts of all that follow.
    const char* labels[] = {"INProjectNameLabel",  "INDesignerNameLabel",
                            "INDateLabel",         "INProjectStartDateLabel",
                            "INClientNameLabel",   "INAddressLine1Label",
                            "INAddressLine2Label", "INCityLabel",
                            "INStateLabel",        "INZipLabel",
                            "INPhoneLabel",        "INFaxLabel",
                            "INEmailLabel",        "INCommentsLabel"};
    for (int label = 0; label < 14; ++label) {
        SetCaption(QString::fromUtf8(labels[label]), modResource::ResourceQText(2902 + label));
    }
    // The controls take the properties once; their Change handlers copy the same values back.
    const ProjectInformation info = projectInformation();
    for (const char* name : kInformationOrder) {
        QWidget& control = Control<QWidget>(QString::fromUtf8(name));
        // Holds back the control's signals until the end of this pass, so the handlers from
        // connectInformationPage do not run and filling the page stores nothing.
        const QSignalBlocker hold(control);
        if (auto* text = qobject_cast<QLineEdit*>(&control)) {
            // TextMember takes a record it may change and `info` is const, so it is given a copy,
            // which is only read.
            ProjectInformation copy = info;
            text->setText(QString::fromStdString(*TextMember(copy, text->objectName())));
        } else if (auto* picker = qobject_cast<QDateEdit*>(&control)) {
            const bool start = picker->objectName() == QLatin1String("INStartDateDTPicker");
            picker->setDate(QDateOf(start ? info.projectStartDate : info.currentDate));
        } else if (auto* comments = qobject_cast<QTextEdit*>(&control)) {
            comments->setPlainText(BoxText(info.comments));
        }
    }
}

// The drilling details page (bore data, with the pipe-fit rule) and the project information
// page of the conductivity window.
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "conductivity/ConductivityFieldRules.h"
#include "conductivity/frmConductivity.h"
#include "platform/Dialogs.h"
#include "platform/TextWhenLeft.h"
#include "platform/TrappedConnection.h"
#include "runtime/FieldRule.h"
#include "runtime/Format.h"
#include "runtime/Val.h"

using conductivity::TCInputs;

namespace {

QString Formatted(double value, const char* pattern) {
    return QString::fromStdString(runtime::Format(value, pattern));
}

// A unit-dependent box of the bore page: stored English value, shown value, rule.
struct DrillingBox {
    const char* name;
    // A pointer to member names the field without tying the table to one project; it is applied as
    // inputs.*box.member.
    double conductivity::TCInputs::*member;
    // shown and stored must stay inverses of each other, or a corrected value would be displayed
    // as something other than what is kept.
    double (*shown)(double stored, bool metric);
    double (*stored)(double entry, bool metric);
    const char* englishPattern;
    const char* metricPattern;
    const runtime::FieldRule& rule;
};

// 68 shows as (68 - 32) * 5 / 9 = 20, and FahrenheitStored takes 20 back to 68. The arithmetic
// starts from a double, so 5 / 9 is not cut to an integer 0.
double FahrenheitShown(double t, bool metric) { return metric ? (t - 32) * 5 / 9 : t; }
double FahrenheitStored(double t, bool metric) { return metric ? t * 9 / 5 + 32 : t; }
// A stored 300 feet shows as 300 * 0.3048 = 91.44 metres, rounded by the pattern to 91.4.
double FeetShown(double l, bool metric) { return metric ? l * 0.3048 : l; }
double FeetStored(double l, bool metric) { return metric ? l / 0.3048 : l; }
// 6 inches show as 6 * 0.3048 * 1000 / 12 = 152.4 millimetres; InchesStored returns 152.4 * 12 /
// 304.8 = 6.
double InchesShown(double d, bool metric) { return metric ? d * 0.3048 * 1000 / 12 : d; }
double InchesStored(double d, bool metric) { return metric ? d * 12 / 304.8 : d; }
// A stored 1.00 shows as 1 / 0.5777892 = 1.73 in metric.
double GroutShown(double k, bool metric) { return metric ? k / 0.5777892 : k; }
double GroutStored(double k, bool metric) { return metric ? k * 0.5777892 : k; }

namespace FieldRules = conductivity::FieldRules;

// Every box but the diameter's keeps its range while the user types; the diameter is checked
// against the pipes instead, and takes its rule when the box is left.
const DrillingBox kDrillingBoxes[] = {
    {"txtGroundTemp", &conductivity::TCInputs::groundTemperature, FahrenheitShown, FahrenheitStored,
     "###0.0", "###0.0", FieldRules::kGroundTemperature},
    {"txtBoreholeLength", &conductivity::TCInputs::boreholeLength, FeetShown, FeetStored, "###0.0",
     "###0.0", FieldRules::kBoreholeLength},
    {"txtBoreholeDiameter", &conductivity::TCInputs::boreholeDiameter, InchesShown, InchesStored,
     "###0.00", "###0.0", FieldRules::kBoreholeDiameter},
    {"txtGroutConductivity", &conductivity::TCInputs::groutConductivity, GroutShown, GroutStored,
     "###0.00", "###0.00", FieldRules::kGroutConductivity},
};

// Compares the characters of the names, not their addresses. An unknown name falls back to the
// ground temperature box, so callers must pass one of the four names in the table or they would
// work on that field.
const DrillingBox& BoxNamed(std::string_view name) {
    for (const DrillingBox& box : kDrillingBoxes) {
        if (name == box.name) return box;
    }
    return kDrillingBoxes[0];
}

// The position in this array is the stored pipeSizeIndex, which the pipe-fit rule also takes. A
// change of order would change the meaning of the sizes already stored.
constexpr int32_t kPipeSizeTexts[] = {2418, 2419, 2420, 2421};

}  // namespace

void frmConductivity::SetDrillingCaptions() {
    const std::pair<const char*, QString> captions[] = {
        {"TCTitleLabel(1)", QStringLiteral(" ") + Text(11504)},
        {"lblBoreholeLength", Text(9033) + QStringLiteral(":")},
        {"lblGroundTemp", Text(2302) + QStringLiteral(":")},
        {"lblBoreholeDiameter", Text(2423) + QStringLiteral(":")},
        {"lblPipeSize", Text(2438)},
        {"lblGroutConductivity", Text(2426) + QStringLiteral(":")},
        {"lblDrillingMethod", Text(11505) + QStringLiteral(":")},
        {"lblDrillingTimeUnits", Text(5111)},
        {"lblDrillingTime", Text(11506) + QStringLiteral(":")},
    };
    for (const auto& [name, caption] : captions) control<QLabel>(name).setText(caption);
    control<QGroupBox>("frmBoreReference").setTitle(Text(3506));
    // Method and time have no metric form, so they are filled here and not on a change of units.
    Write(control<QLineEdit>("txtDrillingMethod"),
          QString::fromStdString(project_.inputs.drillingMethod));
    Write(control<QLineEdit>("txtDrillingTime"), Formatted(project_.inputs.drillingTime, "###0.0"));
    QComboBox& pipes = control<QComboBox>("cbxPipeDiameter");
    // Stays in force to the end of the method. Without it, clearing and refilling the list could
    // run the pick handler, which changes the stored size and may show the pipe-fit message.
    const QSignalBlocker quiet(pipes);
    pipes.clear();
    for (int32_t id : kPipeSizeTexts) pipes.addItem(Text(id));
    pipes.setCurrentIndex(project_.inputs.pipeSizeIndex);
}

// Rewrites the four boxes and their unit labels from the stored values. Callers keep settingUnits
// up meanwhile: 5.3 inches show as 134.6 millimetres, and reading that back would store 134.6 * 12
// / 304.8 = 5.299.
void frmConductivity::ShowDrillingValues() {
    const bool inMetric = metric();
    const std::pair<const char*, std::pair<int32_t, int32_t>> units[] = {
        {"lblGroundTempUnits", {2205, 2206}},
        {"lblBoreholeLengthUnits", {3306, 3307}},
        {"lblBoreholeDiameterUnits", {2416, 2417}},
        {"lblGroutConductivityUnits", {2427, 2428}},
    };
    for (const auto& [name, ids] : units) {
        control<QLabel>(name).setText(Text(inMetric ? ids.first : ids.second));
    }
    for (const DrillingBox& box : kDrillingBoxes) {
        Write(control<QLineEdit>(box.name),
              Formatted(box.shown(project_.inputs.*box.member, inMetric),
                        inMetric ? box.metricPattern : box.englishPattern));
    }
}

// Stores an entry as it is typed. Text that is no number stores 0 and skips both the range rule
// and the pipe check; DrillingBoxLeave deals with that 0 later.
void frmConductivity::DrillingBoxChange(const char* name) {
    if (settingUnits) return;
    const DrillingBox& box = BoxNamed(name);
    QLineEdit& edit = control<QLineEdit>(box.name);
    const bool inMetric = metric();
    const std::optional<double> entry = runtime::ParseNumber(edit.text().toStdString());
    double& member = project_.inputs.*box.member;
    if (!entry) {
        member = 0;  // the typed text stays for the user to mend
        return;
    }
    member = box.stored(*entry, inMetric);
    const bool diameter = std::string_view(name) == "txtBoreholeDiameter";
    // The rule sees the English value, so one range serves both unit systems. The corrected text
    // waits until the box is left, so it does not replace what the user is still typing.
    if (!diameter && runtime::ApplyFieldRule(FieldRules::WhileTyping(box.rule), member)) {
        platform::ShowWhenLeft(edit, Formatted(box.shown(member, inMetric),
                                               inMetric ? box.metricPattern : box.englishPattern));
    }
    // The answer is not used: a diameter too small for the pipes stays stored and the user is
    // told. A pipe size that does not fit is put back instead.
    if (diameter) CheckPipeFit();
}

// Finishes an entry when the user leaves its box. Ground temperature and length are touched when
// they hold a zero; diameter and grout conductivity take their full rule each time unless code is
// filling the boxes.
void frmConductivity::DrillingBoxLeave(const char* name) {
    const std::string_view which = name;
    TCInputs& inputs = project_.inputs;
    QLineEdit& edit = control<QLineEdit>(name);
    // Val reads the number at the start of the text, so "12abc" gives 12 although the change
    // handler stored 0. Comparing the two tells a typed zero from unreadable text.
    const double leading = runtime::Val(edit.text().toStdString());
    bool rewrite = false;
    // A 0 that the box's text does not read as 0 ("12abc") stays for the user to mend.
    if (which == "txtGroundTemp" &&
        (inputs.groundTemperature == 0 || inputs.groundTemperature == 32)) {
        // In metric an entry of 0 is stored as 0 * 9 / 5 + 32 = 32, which is why the condition
        // accepts 32 as well as 0. The rule's own value for zero then replaces it.
        if (FieldRules::kGroundTemperature.Meaningful(leading) == 0) {
            inputs.groundTemperature = *FieldRules::kGroundTemperature.zero;
        }
        rewrite = true;
    } else if (which == "txtBoreholeLength" && inputs.boreholeLength == 0) {
        if (FieldRules::kBoreholeLength.Meaningful(leading) == 0) {
            inputs.boreholeLength = *FieldRules::kBoreholeLength.zero;
        }
        rewrite = true;
    } else if (which == "txtBoreholeDiameter" && !settingUnits) {
        // The first time the diameter meets its range, since typing checks it against the pipes
        // alone. The box is rewritten even when nothing was corrected, so 6 becomes 6.00.
        runtime::ApplyFieldRule(FieldRules::kBoreholeDiameter, inputs.boreholeDiameter);
        rewrite = true;
    } else if (which == "txtGroutConductivity" && !settingUnits) {
        runtime::ApplyFieldRule(FieldRules::kGroutConductivity, inputs.groutConductivity);
        rewrite = true;
    }
    // A temperature or length that is not zero leaves here, and its text stays as typed: 55 is not
    // turned into 55.0.
    if (!rewrite) return;
    const DrillingBox& box = BoxNamed(name);
    const bool inMetric = metric();
    Write(edit, Formatted(box.shown(inputs.*box.member, inMetric),
                          inMetric ? box.metricPattern : box.englishPattern));
}

// True when the pipes fit the bore or the question cannot be judged. False comes after a message
// giving the present and the required diameter. Nothing is changed here; the caller decides what
// to do with the answer.
bool frmConductivity::CheckPipeFit() {
    const TCInputs& inputs = project_.inputs;
    // A pipe size or configuration read from a file that names none cannot be judged.
    if (inputs.pipeSizeIndex < 0 || inputs.pipeSizeIndex > 3 || inputs.pipeConfiguration < 0) {
        return true;
    }
    if (conductivity::PipesFit(inputs.boreholeDiameter, inputs.pipeSizeIndex,
                               inputs.pipeConfiguration)) {
        return true;
    }
    const double required =
        conductivity::RequiredBoreDiameter(inputs.pipeSizeIndex, inputs.pipeConfiguration);
    const bool inMetric = metric();
    // Both diameters are held in inches and converted for the message alone: 6 reads 152.4 in
    // metric and 6.00 in English, followed by the unit's text.
    auto shown = [&](double inches) {
        return inMetric
                   ? Formatted(inches * 0.3048 * 1000 / 12, "##0.0") + QLatin1Char(' ') + Text(2416)
                   : Formatted(inches, "##0.00") + QLatin1Char(' ') + Text(2417);
    };
    platform::MsgBox(Text(2453) + QStringLiteral("\n\n") + Text(2423) + QStringLiteral(":  ") +
                         shown(inputs.boreholeDiameter) + QStringLiteral("\n") + Text(2454) +
                         QStringLiteral(":  ") + shown(required),
                     platform::Buttons::OK, platform::Icon::None, QString(), this);
    return false;
}

void frmConductivity::cbxPipeDiameter_Click() {
    QComboBox& pipes = control<QComboBox>("cbxPipeDiameter");
    // Kept because the new size has to be stored before the check: CheckPipeFit reads the project,
    // not the list.
    const int16_t previous = project_.inputs.pipeSizeIndex;
    for (int16_t index = 0; index < 4; ++index) {
        // The pick is found by its text. When no text matches, the stored size stays as it was.
        if (pipes.currentText() == Text(kPipeSizeTexts[index])) {
            project_.inputs.pipeSizeIndex = index;
            break;
        }
    }
    if (CheckPipeFit()) return;
    project_.inputs.pipeSizeIndex = previous;
    // Putting the old size back is no pick of its own.
    const QSignalBlocker quiet(pipes);
    pipes.setCurrentIndex(previous);
}

void frmConductivity::ShowProjectInformation() {
    const conductivity::ProjectInformation& info = project_.information;
    control<QLabel>("TCTitleLabel(0)").setText(QStringLiteral("  ") + Text(2901));
    const char* labels[] = {"INProjectNameLabel",  "INDesignerNameLabel",
                            "INDateLabel",         "INProjectStartDateLabel",
                            "INClientNameLabel",   "INAddressLine1Label",
                            "INAddressLine2Label", "INCityLabel",
                            "INStateLabel",        "INZipLabel",
                            "INPhoneLabel",        "INFaxLabel",
                            "INEmailLabel",        "INCommentsLabel"};
    // Caption ids run on from 2902 in the order of the array, so INProjectNameLabel takes 2902 and
    // INCommentsLabel 2915. A label added in the middle would shift the captions after it.
    for (int index = 0; index < 14; ++index)
        control<QLabel>(labels[index]).setText(Text(2902 + index));
    // Year, month and day of a chrono date convert to numbers only by explicit cast, month and day
    // through unsigned.
    auto date = [](const runtime::Date& value) {
        return QDate(static_cast<int>(value.year()), static_cast<int>(unsigned(value.month())),
                     static_cast<int>(unsigned(value.day())));
    };
    Write(control<QLineEdit>("INProjectNameText"), QString::fromStdString(info.projectName));
    Write(control<QLineEdit>("INDesignerNameText"), QString::fromStdString(info.designerName));
    control<QDateEdit>("INDateDTPicker").setDate(date(info.currentDate));
    control<QDateEdit>("INStartDateDTPicker").setDate(date(info.projectStartDate));
    const std::pair<const char*, const std::string*> texts[] = {
        {"INClientNameText", &info.clientName},
        {"INAddressLine1Text", &info.addressLine1},
        {"INAddressLine2Text", &info.addressLine2},
        {"INCityText", &info.city},
        {"INStateText", &info.state},
        {"INZipText", &info.zip},
        {"INPhoneText", &info.phone},
        {"INFaxText", &info.fax},
        {"INEmailText", &info.email}};
    for (const auto& [name, text] : texts) {
        Write(control<QLineEdit>(name), QString::fromStdString(*text));
    }
    QTextEdit& comments = control<QTextEdit>("INCommentsRichTextBox");
    const QString text = QString::fromStdString(info.comments);
    // Setting the text would move the cursor to the start and clear the undo history, so equal
    // comments are left alone. A real change also runs the textChanged handler, which stores the
    // same text again.
    if (comments.toPlainText() != text) comments.setPlainText(text);
}

// Connects the page's boxes straight to the project's fields. The handlers keep pointers and
// references into project_.information, so project_ must stay the same object; assigning new
// contents to it keeps them valid.
void frmConductivity::ConnectInformationPage() {
    conductivity::ProjectInformation& info = project_.information;
    const std::pair<const char*, std::string*> texts[] = {
        {"INProjectNameText", &info.projectName},
        {"INDesignerNameText", &info.designerName},
        {"INClientNameText", &info.clientName},
        {"INAddressLine1Text", &info.addressLine1},
        {"INAddressLine2Text", &info.addressLine2},
        {"INCityText", &info.city},
        {"INStateText", &info.state},
        {"INZipText", &info.zip},
        {"INPhoneText", &info.phone},
        {"INFaxText", &info.fax},
        {"INEmailText", &info.email}};
    for (const auto& text : texts) {
        // The handler outlives this loop and the local array, so it captures the pointer itself
        // and not the array entry.
        std::string* const member = text.second;
        // textEdited is sent for the user's typing and not for setText, so ShowProjectInformation
        // can fill these boxes without storing anything.
        platform::ConnectTrapped(&control<QLineEdit>(text.first), &QLineEdit::textEdited, this,
                                 [member](const QString& typed) { *member = typed.toStdString(); });
    }
    // Makes a handler for one date field. The reference it captures leads to the project's field,
    // not to the parameter, so it is still good after this call returns.
    auto storeDate = [](runtime::Date& member) {
        return [&member](QDate date) {
            member = std::chrono::year(date.year()) / date.month() / date.day();
        };
    };
    // dateChanged is also sent when code sets the date; the handler then stores the date that was
    // just shown.
    platform::ConnectTrapped(&control<QDateEdit>("INDateDTPicker"), &QDateEdit::dateChanged, this,
                             storeDate(info.currentDate));
    platform::ConnectTrapped(&control<QDateEdit>("INStartDateDTPicker"), &QDateEdit::dateChanged,
                             this, storeDate(info.projectStartDate));
    QTextEdit& comments = control<QTextEdit>("INCommentsRichTextBox");
    // QTextEdit has no signal for user edits alone, so this one also runs when code fills the box,
    // and it stores the whole text each time.
    platform::ConnectTrapped(&comments, &QTextEdit::textChanged, this, [&info, &comments] {
        info.comments = comments.toPlainText().toStdString();
    });

    const char* order[] = {"INProjectNameText",   "INDesignerNameText",   "INDateDTPicker",
                           "INStartDateDTPicker", "INClientNameText",     "INAddressLine1Text",
                           "INAddressLine2Text",  "INCityText",           "INStateText",
                           "INZipText",           "INPhoneText",          "INFaxText",
                           "INEmailText",         "INCommentsRichTextBox"};
    // Links 13 pairs, from the project name to the comments. The comments box gets no onward move
    // here, so Enter is not taken from it for that.
    for (int index = 0; index + 1 < 14; ++index) {
        onEnterMoveTo(control<QWidget>(order[index]), control<QWidget>(order[index + 1]));
    }
}

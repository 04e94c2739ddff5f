// Every window, opened from the main window in both unit systems and both views, with each of
// its pages shown in turn: no caption is wider or taller than the box that draws it, no
// caption is drawn over another caption or an input box beside it, and no frame is cut off by
// the page or frame that holds it.
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <filesystem>

#include "app/tests/MainWindowFixture.h"
#include "platform/ProgramFolder.h"

namespace {

// Pixels at the top and bottom of a line of text that its letters leave blank.
constexpr int kBlankEdge = 2;

// A caption as drawn: without its mnemonic marks.
QString Shown(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

// Where a control draws its caption, in the control's own coordinates, and the room it has;
// nothing for a control without a caption.
struct CaptionPlace {
    QRect room;
    QRect drawn;
};

std::optional<CaptionPlace> LabelCaption(const QLabel& label) {
    if (!label.pixmap().isNull() || label.text().isEmpty()) return std::nullopt;
    if (Qt::mightBeRichText(label.text()) && label.textFormat() != Qt::PlainText) {
        return std::nullopt;
    }
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(),
                                                      -label.margin(), -label.margin());
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return CaptionPlace{room, label.fontMetrics().boundingRect(room, flags, label.text())};
}

std::optional<CaptionPlace> ButtonCaption(const QAbstractButton& button) {
    const QString text = Shown(button.text());
    if (text.isEmpty()) return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    }
    QRect room = button.style()->subElementRect(contents, &option, &button);
    if (contents == QStyle::SE_PushButtonContents && !button.icon().isNull()) {
        room.setLeft(room.left() + button.iconSize().width() + 4);
    }
    const QFontMetrics metrics = button.fontMetrics();
    QRect drawn(room.topLeft(), QSize(metrics.horizontalAdvance(text), metrics.height()));
    if (contents == QStyle::SE_PushButtonContents) {
        drawn.moveCenter(room.center());
    } else {
        drawn.moveTop(room.center().y() - metrics.height() / 2);
    }
    return CaptionPlace{room, drawn};
}

// An up-down box's number, which must show whole.
std::optional<CaptionPlace> SpinBoxNumber(const QAbstractSpinBox& box) {
    const QLineEdit* edit = box.findChild<QLineEdit*>();
    if (edit == nullptr || box.text().isEmpty()) return std::nullopt;
    // An up-down that shows only its arrows draws its number in no colour.
    if (edit->palette().color(QPalette::Text).alpha() == 0) return std::nullopt;
    const QRect room = edit->contentsRect().translated(edit->pos());
    const QFontMetrics metrics = edit->fontMetrics();
    // QLineEdit keeps a margin of two pixels each side of its text.
    const QRect drawn(room.topLeft(), QSize(metrics.horizontalAdvance(box.text()) + 4,
                                            metrics.height()));
    return CaptionPlace{room, drawn};
}

std::optional<CaptionPlace> CaptionOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return LabelCaption(*label);
    if (const auto* box = qobject_cast<const QAbstractSpinBox*>(&control)) return SpinBoxNumber(*box);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return ButtonCaption(*button);
    }
    return std::nullopt;
}

// What of an input box a caption must leave free, in its container's coordinates: the whole
// box, or only the arrows of an up-down that shows only its arrows (its value label may stand
// over the rest, as designed).
std::optional<QRect> InputPlace(const QWidget& control) {
    if (const auto* box = qobject_cast<const QAbstractSpinBox*>(&control)) {
        if (SpinBoxNumber(*box)) return std::nullopt;  // a shown number is a caption
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.buttonSymbols = box->buttonSymbols();
        const QRect up = box->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                      QStyle::SC_SpinBoxUp, box);
        const QRect down = box->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                        QStyle::SC_SpinBoxDown, box);
        return up.united(down).translated(box->pos());
    }
    if (qobject_cast<const QLineEdit*>(&control) != nullptr ||
        qobject_cast<const QComboBox*>(&control) != nullptr ||
        qobject_cast<const QListWidget*>(&control) != nullptr) {
        return control.geometry();
    }
    return std::nullopt;
}

QString Describe(const QWidget& control) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) text = button->text();
    if (const auto* box = qobject_cast<const QAbstractSpinBox*>(&control)) text = box->text();
    return QStringLiteral("%1 \"%2\"").arg(control.objectName(), text);
}

class CaptionFitTest : public MainWindowTest,
                       public ::testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        const auto pumps = platform::ProgramFolder() / "pumps";
        std::filesystem::remove_all(pumps);
        std::filesystem::copy(std::filesystem::path(KORVANE_SOURCE_DIR) / "data" / "pumps", pumps,
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        std::filesystem::remove_all(platform::ProgramFolder() / "pumps");
    }

    std::vector<QString> findings;

    void checkCaptions(const QWidget& window) {
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            if (!control->isVisible()) continue;
            checkFit(window, *control);
            checkNeighbours(window, *control);
        }
    }

    void checkFit(const QWidget& window, const QWidget& control) {
        // A frame that runs past the edge of its page or frame is cut off there.
        const QWidget* container = control.parentWidget();
        if (container != nullptr && container != &window &&
            qobject_cast<const QGroupBox*>(&control) != nullptr &&
            !container->rect().contains(control.geometry())) {
            report(window, Describe(control) + QStringLiteral(" is cut off by ") +
                               container->objectName());
        }
        const auto* button = qobject_cast<const QPushButton*>(&control);
        if (button != nullptr && button->text().isEmpty() && button->icon().isNull()) {
            report(window, Describe(control) + QStringLiteral(" has no caption"));
        }
        const auto caption = CaptionOf(control);
        if (!caption) return;
        if (caption->drawn.width() > caption->room.width() ||
            caption->drawn.height() > caption->room.height()) {
            report(window, QStringLiteral("%1 needs %2x%3 in %4x%5")
                               .arg(Describe(control))
                               .arg(caption->drawn.width())
                               .arg(caption->drawn.height())
                               .arg(caption->room.width())
                               .arg(caption->room.height()));
        }
    }

    // A caption drawn over another caption or an input box of the same container.
    void checkNeighbours(const QWidget& window, const QWidget& control) {
        const auto caption = CaptionOf(control);
        if (!caption || control.parentWidget() == nullptr) return;
        const QRect drawn = caption->drawn.intersected(caption->room).translated(control.pos());
        for (const QObject* child : control.parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(child);
            if (other == nullptr || other == &control || !other->isVisible()) continue;
            QRect occupied;
            if (const auto otherCaption = CaptionOf(*other)) {
                occupied = otherCaption->drawn.intersected(otherCaption->room).translated(other->pos());
            } else if (const auto input = InputPlace(*other)) {
                occupied = *input;
            } else {
                continue;
            }
            // Lines of text that share only their blank edges (leading, descent) do not touch.
            const QRect shared = drawn.intersected(occupied);
            if (shared.height() > kBlankEdge && shared.width() > 0) {
                report(window, Describe(control) + QStringLiteral(" is drawn over ") + Describe(*other));
            }
        }
    }

    void report(const QWidget& window, const QString& finding) {
        const QString line = window.objectName() + QStringLiteral(": ") + finding;
        if (std::find(findings.begin(), findings.end(), line) == findings.end()) {
            findings.push_back(line);
        }
    }

    // Shows each page of each tab strip in turn, as a user leafs through them.
    void checkEveryPage(QWidget& window) {
        checkCaptions(window);
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
            if (!tabs->isVisible()) continue;
            const int shown = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                if (!tabs->isTabEnabled(page) || !tabs->isTabVisible(page)) continue;
                tabs->setCurrentIndex(page);
                settle();
                checkCaptions(window);
            }
            tabs->setCurrentIndex(shown);
        }
    }
};

TEST_P(CaptionFitTest, EveryCaptionFitsItsBoxAndOverlapsNoNeighbour) {
    const bool metric = std::get<0>(GetParam());
    const bool residential = std::get<1>(GetParam());
    click(metric ? "Metric" : "English");
    if (residential != item("mnuResidential").isChecked()) {
        click(residential ? "mnuResidential" : "mnuCommercial");
    }
    const char* commands[] = {"NewBorehole", "NewHorizontal", "NewSurfaceWater", "mnuAvgBlock",
                              "mnuZoneManage", "EditAdd",      "mnuFinance",      "mnuThermalConductivity",
                              "mnuDiffCalc", "mnuEqvHours",  "mnuPumpPowerCalc"};
    for (const char* command : commands) {
        click(command);
        settle();
        QWidget* opened = main().ActiveForm();
        ASSERT_NE(opened, nullptr) << command;
        checkEveryPage(*opened);
    }
    for (const QString& finding : findings) ADD_FAILURE() << finding.toStdString();
}

INSTANTIATE_TEST_SUITE_P(UnitsAndViews, CaptionFitTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& info) {
                             return std::string(std::get<0>(info.param) ? "Metric" : "English") +
                                    (std::get<1>(info.param) ? "Residential" : "Commercial");
                         });

}  // namespace

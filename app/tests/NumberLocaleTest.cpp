// Numbers in the windows are written and read with "." whatever the user's locale: a design
// window opened under a German locale shows the same number texts as under an English one, and
// its up-downs read a typed "1.5" as one and a half.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <map>

#include "app/tests/MainWindowFixture.h"

namespace {

class NumberLocaleTest : public MainWindowTest {
protected:
    void TearDown() override {
        QLocale::setDefault(before_);
        MainWindowTest::TearDown();
    }

    // The texts of a new design window's named controls, by name; the date pickers are left
    // out, as their dates follow the locale.
    std::map<QString, QString> textsOfNewWindow(const char* command) {
        click(command);
        std::map<QString, QString> texts;
        for (const QWidget* control : main().ActiveForm()->findChildren<QWidget*>()) {
            const QString name = control->objectName();
            if (name.isEmpty() || qobject_cast<const QDateTimeEdit*>(control) != nullptr) continue;
            if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
                if (qobject_cast<const QAbstractSpinBox*>(control->parentWidget()) == nullptr &&
                    qobject_cast<const QComboBox*>(control->parentWidget()) == nullptr) {
                    texts[name] = box->text();
                }
            } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
                texts[name] = label->text();
            } else if (const auto* upDown = qobject_cast<const QAbstractSpinBox*>(control)) {
                texts[name] = upDown->text();
            } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
                texts[name] = list->currentText();
            }
        }
        return texts;
    }

    // A new main window, whose windows take the default locale of this moment.
    void restartUnder(const QLocale& locale) {
        window.reset();
        QLocale::setDefault(locale);
        window = std::make_unique<Korvane>();
        window->resize(1200, 900);
        window->show();
    }

private:
    QLocale before_;
};

TEST_F(NumberLocaleTest, AGermanLocaleChangesNoNumberOfADesignWindow) {
    for (const char* command : {"NewBorehole", "NewHorizontal", "NewSurfaceWater"}) {
        restartUnder(QLocale::c());
        const std::map<QString, QString> english = textsOfNewWindow(command);
        restartUnder(QLocale(QLocale::German, QLocale::Germany));
        const std::map<QString, QString> german = textsOfNewWindow(command);
        ASSERT_EQ(english.size(), german.size()) << command;
        for (const auto& [name, text] : english) {
            EXPECT_EQ(german.at(name), text) << command << ' ' << name.toStdString();
        }

        for (auto* upDown : main().ActiveForm()->findChildren<QDoubleSpinBox*>()) {
            upDown->setDecimals(1);
            const double typed = upDown->minimum() + 1.5;
            EXPECT_DOUBLE_EQ(upDown->valueFromText(QString::number(typed, 'f', 1)), typed)
                << command << ' ' << upDown->objectName().toStdString();
        }
    }
}

}  // namespace

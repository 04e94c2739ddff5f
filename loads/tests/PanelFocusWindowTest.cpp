// The frames of the loads windows that stand in for dialogs (the pump selection and details,
// the average block window's monthly loads grid, the zone manager's summary): opening one
// changes nothing, whichever button closes one the focus goes back to the button that opened
// it, and a key pressed next changes nothing in the window.
#include <QPushButton>

#include "AvgBlockWindowFixture.h"
#include "ZoneManagerWindowFixture.h"

namespace {

struct PanelCase {
    const char* opener;
    const char* closer;
};

// A press of a button as the mouse gives it: the button takes the focus, then acts.
void Press(QAbstractButton& button) {
    button.setFocus(Qt::MouseFocusReason);
    button.click();
}

std::string FocusName() {
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName().toStdString() : "nothing";
}

template <typename T = QWidget>
T& Named(const QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

// The user opens the frame of `c` and closes it, then presses a key by mistake.
void ExpectTheFocusBackOnTheOpener(LoadsWindowBase& window, const PanelCase& c) {
    window.setZonesEdit({false, 0});
    Press(Named<QAbstractButton>(window, c.opener));
    // The focus went into the frame without passing a design box, whose leave step re-rates
    // the pumps and marks the zones unsaved.
    EXPECT_FALSE(window.LOSaveCommand()->isEnabled()) << c.opener;
    Press(Named<QAbstractButton>(window, c.closer));
    EXPECT_TRUE(Named(window, c.opener).hasFocus()) << c.closer << ": on " << FocusName();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QApplication::sendEvent(focused, &key);
    EXPECT_EQ(Named<QLineEdit>(window, "LOInletTempText(0)").text(), "85.0") << c.closer;
    EXPECT_EQ(window.loadsPanel().conditions().inletTemp[0], 85) << c.closer;
}

using loads_tests::AvgBlockWindowTest;

TEST_F(AvgBlockWindowTest, ClosingAFrameGivesTheFocusBackToTheButtonThatOpenedIt) {
    const PanelCase cases[] = {
        {"LOSelectCommand", "LOSelectPumpCommand"},
        {"LOSelectCommand", "LOCancelCommand"},
        {"LODetailsCommand", "LOReturnCommand"},
        {"LOEqvHoursCommand(2)", "cmdImport(1)"},  // Update
        {"LOEqvHoursCommand(2)", "cmdImport(2)"},  // Cancel
    };
    openWithZone();
    type("LOGainsText(1)", "24");
    type("LOGainsText(5)", "20");
    QApplication::setActiveWindow(&main());
    for (const PanelCase& c : cases) ExpectTheFocusBackOnTheOpener(window(), c);
}

using loads_tests::ZoneManagerWindowTest;

TEST_F(ZoneManagerWindowTest, ClosingAFrameGivesTheFocusBackToTheButtonThatOpenedIt) {
    const PanelCase cases[] = {
        {"LOSelectCommand", "LOSelectPumpCommand"},
        {"LODetailsCommand", "LOReturnCommand"},
        {"LOSummaryCommand", "LOReturnFromSummaryCommand"},
    };
    openWithZones();
    type("LOGainsText(1)", "24");
    type("LOGainsText(5)", "20");
    QApplication::setActiveWindow(&main());
    for (const PanelCase& c : cases) ExpectTheFocusBackOnTheOpener(window(), c);
}

}  // namespace

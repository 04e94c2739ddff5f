// A started main window with the conductivity window opened through its menu command, a model
// list and test logs of our own in the program folder, and the user's actions on the window's
// controls by name: typing into a box, leaving it, picking from a list, clicking.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <fstream>

#include "app/tests/MainWindowFixture.h"
#include "conductivity/frmConductivity.h"
#include "platform/ProgramFolder.h"

class ConductivityWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        // The program folder lives for the whole run: no defaults file from an earlier test.
        std::filesystem::remove(platform::ProgramPath("\\vtytc.ini"));
        std::filesystem::create_directories(dataFolder());
        writeModelList("English\n2\nRig A\n0.4\n4.2\n-0.085\nRig B\n0.65\n5.1\n-0.11\n");
        std::filesystem::copy_file(
            std::filesystem::path(KORVANE_TEST_DATA_DIR) / "tc-pressure-48h.csv",
            dataFolder() / "site log.csv", std::filesystem::copy_options::overwrite_existing);
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        std::filesystem::remove(platform::ProgramPath("\\vtytc.ini"));
    }

    static std::filesystem::path projectFolder() {
        return platform::ProgramPath("\\Thermal Conductivity");
    }
    static std::filesystem::path dataFolder() {
        return projectFolder() / "Thermal Conductivity Data Files";
    }
    static void writeModelList(const std::string& body) {
        std::ofstream(projectFolder() / "ModelCoefficients.txt")
            << "Models of our own\nsecond line\n"
            << body;
    }

    frmConductivity& open() {
        click("mnuThermalConductivity");
        frmConductivity* window = main().NewFrmThermalConductivity();
        if (window == nullptr) throw std::runtime_error("no conductivity window");
        return *window;
    }
    frmConductivity& window() { return *main().NewFrmThermalConductivity(); }

    template <typename T>
    T& control(const QString& name) {
        T* found = window().findChild<T*>(name);
        if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
    QLineEdit& box(const QString& name) { return control<QLineEdit>(name); }
    QString shown(const QString& name) { return box(name).text(); }
    QString text(const QString& name) { return control<QLabel>(name).text(); }
    QCheckBox& check(int index) {
        return control<QCheckBox>(QStringLiteral("GRGraphCheck(%1)").arg(index));
    }

    // The user replaces a box's text.
    void type(const QString& name, const QString& keys) {
        box(name).setText(keys);
        emit box(name).textEdited(keys);
    }
    void leave(const QString& name) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&box(name), &out);
    }
    void enter(const QString& name, const QString& keys) {
        type(name, keys);
        leave(name);
    }
    void pick(const QString& name, const QString& entry) {
        QComboBox& list = control<QComboBox>(name);
        const int index = list.findText(entry);
        if (index < 0) throw std::runtime_error("no entry " + entry.toStdString());
        list.setCurrentIndex(index);
        emit list.activated(index);
    }
    void clickControl(const QString& name) { control<QAbstractButton>(name).click(); }
    QColor buttonColour(const QString& name) {
        return control<QPushButton>(name).palette().color(QPalette::Button);
    }

    // Imports a log of the data folder through the import dialog.
    void importLog(const std::string& name = "site log.csv") {
        dialogs.fileAnswers.push_back(QString::fromStdString((dataFolder() / name).string()));
        clickControl(QStringLiteral("TCImportCommand"));
    }
    // The log was made for a 300 ft bore of conductivity 1.2 Btu/(h ft F).
    void importAndCalculate() {
        open();
        enter(QStringLiteral("txtBoreholeLength"), QStringLiteral("300"));
        importLog();
        clickControl(QStringLiteral("cmdCalculate"));
    }
};

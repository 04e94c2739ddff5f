// A started main window with the English library, dialogs answered from a script and outside
// programs recorded instead of started.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "shell/ChildWindow.h"
#include "app/Korvane.h"
#include "shell/modResource.h"
#include "shell/ProjectInformation.h"
#include "design/borehole/BoreholeFiles.h"
#include "design/horizontal/HorizontalFiles.h"
#include "platform/Locale.h"
#include "platform/Process.h"
#include "platform/ProgramFolder.h"
#include "platform/testing/ScriptedDialogs.h"
#include "reports/tests/OpenPreviews.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetUserLocaleOverride(1033);
        platform::SetProgramStarter([this](const platform::StartRequest& request) {
            started.push_back(request);
            return false;
        });
        // The tests share one program folder: no design defaults file that an earlier test
        // saved (File > Save writes one) changes a new design here.
        for (const char* defaults : {"vtybh.ini", "vtyhz.ini", "vtysw.ini"}) {
            std::filesystem::remove(platform::ProgramFolder() / defaults);
        }
        window = std::make_unique<Korvane>();
        window->resize(1200, 900);
        window->show();
    }

    void TearDown() override {
        // A report preview outlives the window that printed it; close what a test left open.
        reports::testing::CloseOpenPreviews();
        window.reset();
        platform::SetProgramStarter({});
        platform::SetUserLocaleOverride(std::nullopt);
        modResource::ReleaseResourceLibrary();
    }

    Korvane& main() { return *window; }

    // Lets pending events run and closed windows go.
    static void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    WindowRegistry& registry() { return window->registry(); }

    QAction& item(const char* name) {
        QAction* action = window->menuItem(QString::fromUtf8(name));
        if (action == nullptr) throw std::runtime_error(std::string("no menu item ") + name);
        return *action;
    }
    void click(const char* name) { item(name).trigger(); }
    void clickButton(int position) { window->tbrMainButton(position)->trigger(); }

    // The active child's form name and caption.
    QString activeName() {
        QWidget* active = window->ActiveForm();
        return active != nullptr ? active->objectName() : QString();
    }
    QString activeCaption() {
        QWidget* active = window->ActiveForm();
        return active != nullptr ? active->windowTitle() : QString();
    }

    // Child windows shown in the MDI area with a form name.
    int openWindows(const QString& formName) {
        int count = 0;
        for (QMdiSubWindow* child : window->mdiArea()->subWindowList()) {
            if (child->widget() != nullptr && child->widget()->objectName() == formName &&
                !child->isHidden()) {
                ++count;
            }
        }
        return count;
    }

    // Runs `act` on the next modal dialog once it shows; the dialog must be closed by it.
    static void whenDialogShows(std::function<void(QDialog&)> act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no modal dialog";
            act(*dialog);
        });
    }

    // A design file of the given kind line in a folder of the test's own.
    QString designFile(const QString& name, const char* kindLine) {
        const QString path = folder.filePath(name);
        if (std::string_view(kindLine) == "Borehole Design") {
            // A borehole window reads the whole file: give it one written by its own writer.
            borehole::BoreholeDesignFile design;
            design.information = NewProjectInformation();
            design.design = borehole::NewBoreholeDesign(false);
            borehole::WriteBoreholeDesignFile(path.toStdString(), design);
            return path;
        }
        if (std::string_view(kindLine) == "Horizontal Design") {
            // So does a horizontal window.
            horizontal::HorizontalDesignFile design;
            design.information = NewProjectInformation();
            horizontal::WriteHorizontalDesignFile(path.toStdString(), design);
            return path;
        }
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("Vantry Data File Version 6.5\n");
        file.write(kindLine);
        file.write("\n");
        return path;
    }

    // The next Open dialog chooses `path`.
    void openFile(const QString& path) {
        dialogs.fileAnswers.push_back(path);
        click("mnuFileOpen");
    }

    platform::testing::ScopedScriptedDialogs dialogs;
    std::vector<platform::StartRequest> started;
    QTemporaryDir folder;
    std::unique_ptr<Korvane> window;
};

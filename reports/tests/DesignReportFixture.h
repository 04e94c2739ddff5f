// A main window with its design windows, whose project reports a test prints as a user does:
// choose the report, print, save the preview as a PDF and read its pages back. The report
// databases start afresh in each test, and every preview is closed at its end.
#pragma once

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <string>

#include "design/DesignWindow.h"
#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "reports/ModDEGlobal.h"
#include "reports/deZAV.h"
#include "reports/tests/OpenPreviews.h"
#include "reports/tests/ReportDatabaseFixture.h"

namespace reports::testing {

class DesignReportTest : public borehole_tests::BoreholeWindowTest {
protected:
    void SetUp() override {
        BoreholeWindowTest::SetUp();
        ForgetDatabases();
    }

    void TearDown() override {
        for (platform::ReportPreview* preview : OpenPreviews()) preview->close();
        settle();
        ForgetDatabases();
        BoreholeWindowTest::TearDown();
    }

    static void ForgetDatabases() {
        ReleaseDataEnvironment();
        ModDEGlobal::ForgetSources();
        std::filesystem::remove_all(ReportDatabaseTest::DataFolder());
    }

    // Prints option `option` of `w`; the text of the preview's pages, saved as a PDF through
    // its export tool, or nothing when no preview opened. The preview is closed again.
    std::optional<std::string> print(DesignWindow& w, int option) {
        registry().setPrintOption(static_cast<int16_t>(option));
        w.Print_Click();
        const auto open = OpenPreviews();
        if (open.empty()) return std::nullopt;
        EXPECT_EQ(open.size(), 1u);
        std::string text = savedText(*open[0]);
        open[0]->close();
        settle();
        return text;
    }

    // File > Print, answering the options dialog with option `option`; the previews open then.
    std::vector<platform::ReportPreview*> printFromFileMenu(int option) {
        whenDialogShows([option](QDialog& dialog) {
            dialog.findChild<QRadioButton*>(QStringLiteral("PrintOption(%1)").arg(option))
                ->setChecked(true);
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        click("mnuFilePrint");
        return OpenPreviews();
    }

    std::string savedText(platform::ReportPreview& preview) {
        const auto pdf = std::filesystem::path(folder.path().toStdString()) / "report.pdf";
        dialogs.fileAnswers.push_back(QString::fromStdString(pdf.string()));
        preview.findChild<QAction*>(QStringLiteral("actExport"))->trigger();
        std::string text;
        for (const std::string& page : platform::testing::PdfPages(pdf)) text += page + "\f";
        return text;
    }

    static std::string shownText(const QWidget& window, const QString& name) {
        return text(window, name).toStdString();
    }
};

}  // namespace reports::testing

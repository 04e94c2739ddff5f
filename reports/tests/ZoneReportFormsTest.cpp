// The five zone report forms as printed: each rendered to PDF over the rows of a small zone
// set and read back, with the labels in the window's units and the document title from the
// report's Tag.
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include "shell/modResource.h"
#include "platform/Locale.h"
#include "platform/Report.h"
#include "platform/testing/PdfText.h"
#include "reports/tests/ReportDatabaseFixture.h"
#include "reports/tests/ZoneReportSamples.h"

namespace reports {
namespace {

using Texts = std::vector<std::string>;

// Renders the zone report forms to PDF and checks the text a reader would find there. A test
// usually fills the report tables from a zone set, builds a form from window inputs, exports it
// and searches the extracted text. The tables have to be filled before the form is printed, and
// with the same metric flag as the inputs, so that figures and unit labels agree. The locale
// override and the resource library are shared beyond the fixture, so the constructor sets them up
// and the destructor undoes them for the next test.
class ZoneReportForms : public testing::ReportDatabaseTest {
protected:
    // The expected texts contain decimal points and English month names, so the locale is fixed
    // before any form is built.
    ZoneReportForms() {
        platform::SetUserLocaleOverride(1033);
        modResource::CreateResourceLibrary();
        ModDEGlobal::OpenReportDatabases();
    }
    // The logo test has already released the library when it gets here, so the release must
    // tolerate being repeated.
    ~ZoneReportForms() override {
        modResource::ReleaseResourceLibrary();
        platform::SetUserLocaleOverride(std::nullopt);
    }

    // The text of every page, one string, as a reader of the PDF sees it; and its title.
    struct Printed {
        std::string text;
        std::string title;
    };
    // Each call overwrites the same zones.pdf, so the result holds copies of the text and title
    // rather than referring to the file. Pages are joined without a separator; a test that cares
    // about page breaks has to read the pages itself.
    Printed Print(const platform::Report& report) {
        const auto file = std::filesystem::path(folder.path().toStdString()) / "zones.pdf";
        report.ExportPdf(file);
        Printed printed;
        for (const std::string& page : platform::testing::PdfPages(file)) printed.text += page;
        // The title is document metadata and not page text, so it is read with the external
        // pdfinfo tool, which must be on the path. If the tool cannot start, the title stays empty
        // and only the title check fails.
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(file.string())});
        info.waitForFinished();
        for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
            if (line.startsWith(QStringLiteral("Title:"))) {
                // "Title:" is six characters long; trimming then removes the padding that pdfinfo
                // puts before the value.
                printed.title = line.mid(6).trimmed().toStdString();
            }
        }
        return printed;
    }

    // Report entries point into this vector, so it must not change while a set of entries made
    // from it is in use.
    std::vector<Zone> zones{testing::FrontOffice(), testing::Shop()};
    QTemporaryDir folder;
};

// Each case pairs a form with a window and a unit system. Beyond the conversions listed with the
// samples, 36.0 kBtu/hr becomes 10.6 kW and 9.0 gpm becomes 34.1 L/min. The monthly cells are
// numbered from 10000 and 500, so 10012 is total cell 12 and 525 is the last peak cell, 25.
TEST_F(ZoneReportForms, PrintTheZonesLoadsAndPumpsInTheWindowsUnits) {
    const struct {
        const char* what;
        ZoneReportForm form;
        const char* window;
        bool metric;
        const char* title;
        Texts shown;
        // Matching is by substring, so an entry here must not occur inside any longer text that
        // the form rightly prints.
        Texts absent;
    } cases[] = {
        {"concise, English",
         ZoneReportForm::Short,
         "frmAvgBlock",
         false,
         "Zone Report - Concise Form",
         {"Harbour Clinic", "Unit Inlet (°F):", "90.0", "40.0", "(kBtu/hr)", "(CFM)", "(gpm)",
          "EER/", "WA-036", "12.0", "14.5", "10.3", "36.0", "13.6", "2.50", "80.0", "1200", "1000",
          "1500"},
         {"Monthly Loads Data", "Front office"}},
        {"detailed, metric zone manager",
         ZoneReportForm::Long,
         "frmZoneManage",
         true,
         "Zone Report - Detailed Form",
         {"Zone 1",
          "Front office",
          "Zone 2",
          "Unit Inlet (°C):",
          "32.2",
          "Capacity (kW)",
          "Flow Rate (L/min)",
          "Load Temp. (°C)",
          "(L/s)",
          "(L/min)",
          "Pump Name:",
          "WA-036",
          "Custom Pump",
          "Water to Air",
          "3.5",
          "10.6",
          "34.1",
          "26.7",
          "566",
          "45.4",
          "4.0",
          "Days Occupied per Week:"},
         {"Monthly Loads Data", "13.6", "January"}},
        {"detailed, English average block",
         ZoneReportForm::Long,
         "frmAvgBlock",
         false,
         "Zone Report - Detailed Form",
         {"EER/COP", "Capacity (kBtu/Hr)", "Monthly Loads Data", "January", "December", "(kBtu)",
          "(kBtu/hr)", "Hours at Peak", "10000", "10011", "10012", "525", "13.6"},
         {}},
        {"equipment, English",
         ZoneReportForm::Equipment,
         "frmZoneManage",
         false,
         "Zone Report - Equipment",
         {"Pump Information", "Pump Data", "Water to Air", "Aster", "AX Series", "Custom Pump",
          "WA-036", "36.0", "13.6", "3.5", "9.0", "0.80", "80.0", "1200", "12.0", "(CFM)", "(gpm)",
          "( °F )", "( kW )", "EER/"},
         {"Front office", "Zone 1"}},
        {"equipment, metric",
         ZoneReportForm::Equipment,
         "frmZoneManage",
         true,
         "Zone Report - Equipment",
         {"COP", "4.0", "(L/s)", "(L/min)", "( °C )"},
         {"EER", "13.6", "(CFM)", "(gpm)"}},
        {"loads, metric average block",
         ZoneReportForm::Loads,
         "frmAvgBlock",
         true,
         "Zone Report - Loads",
         {"8 a.m. - Noon", "8 p.m. - 8 a.m.", "Days per Week", "3.5", "8.8", "1.5", "2.2", "5.0",
          "6.0", "1000", "800", "( kW )", "(kWh)", "Monthly Loads Data", "10024"},
         {"WA-036"}},
        {"loads, zone manager",
         ZoneReportForm::Loads,
         "frmZoneManage",
         false,
         "Zone Report - Loads",
         {"12.0", "30.0", "(kBtu/hr)"},
         {"Monthly Loads Data", "January"}},
        {"names",
         ZoneReportForm::Names,
         "frmZoneManage",
         true,
         "Zone Report - Names",
         {"Reference Label", "Front office", "WA-036", "Zone Report - Names -"},
         {"Zone Name", "Custom Pump"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        // Refilled for each case because the unit system changes between cases.
        FillZoneReportTables(testing::Entries(zones), expected.metric);
        const auto report =
            MakeZoneReport(expected.form, testing::SampleInputs(expected.window, expected.metric));
        EXPECT_EQ(report->Tag(), expected.title);
        const Printed printed = Print(*report);
        EXPECT_EQ(printed.title, expected.title);
        for (const std::string& text : expected.shown) {
            EXPECT_NE(printed.text.find(text), std::string::npos) << text << "\n" << printed.text;
        }
        for (const std::string& text : expected.absent) {
            EXPECT_EQ(printed.text.find(text), std::string::npos) << text << "\n" << printed.text;
        }
    }
}

TEST_F(ZoneReportForms, ASecondSmallerZoneSetLeavesNoRowOfTheFirst) {
    FillZoneReportTables(testing::Entries(zones), false);
    const auto inputs = testing::SampleInputs("frmZoneManage", false);
    // Proves that the first set really prints this name; otherwise its absence below would show
    // nothing.
    ASSERT_NE(Print(*MakeZoneReport(ZoneReportForm::Names, inputs)).text.find("WA-036"),
              std::string::npos);
    // The entries point into a temporary vector that lives only to the end of this statement, so
    // the tables must be filled within it.
    FillZoneReportTables(testing::Entries({testing::Shop()}), false);
    const std::string text = Print(*MakeZoneReport(ZoneReportForm::Names, inputs)).text;
    EXPECT_EQ(text.find("WA-036"), std::string::npos) << text;
    EXPECT_EQ(text.find("Front office"), std::string::npos) << text;
    // The blanks keep the digit from matching inside a longer number.
    EXPECT_EQ(text.find(" 2 "), std::string::npos) << text;
}

// Nine zones run over several pages: no page ends on a zone's name or its loads headings.
TEST_F(ZoneReportForms, EachZoneOfTheDetailedFormStartsOnThePageOfItsLoadsAndFirstPump) {
    std::vector<Zone> many;
    for (int zone = 0; zone < 9; ++zone) {
        many.push_back(zone % 2 == 0 ? testing::FrontOffice() : testing::Shop());
    }
    // Entries are made only once the vector is complete, since a later push_back could move the
    // zones they point to.
    FillZoneReportTables(testing::Entries(many), false);
    const auto report =
        MakeZoneReport(ZoneReportForm::Long, testing::SampleInputs("frmAvgBlock", false));
    const auto file = std::filesystem::path(folder.path().toStdString()) / "zones.pdf";
    report->ExportPdf(file);
    const auto pages = platform::testing::PdfPages(file);
    // Needs several pages, or there would be too few page breaks to test.
    ASSERT_GE(pages.size(), 3u);
    const auto count = [](const std::string& page, const std::string& text) {
        int found = 0;
        for (size_t at = page.find(text); at != std::string::npos; at = page.find(text, at + 1)) {
            ++found;
        }
        return found;
    };
    int zonesPrinted = 0;
    for (size_t page = 0; page < pages.size(); ++page) {
        const int zonesHere = count(pages[page], "Design Day Loads");
        // The heading opens a zone's loads and this label is their last period. A break between
        // them would leave one page with a heading too many and the next with a label too many.
        EXPECT_EQ(count(pages[page], "8 p.m. - 8 a.m."), zonesHere) << "page " << page + 1;
        EXPECT_GE(count(pages[page], "Pump Name:"), zonesHere) << "page " << page + 1;
        zonesPrinted += zonesHere;
    }
    // Guards the loop above: if the heading were never found, every page would compare zero with
    // zero and pass.
    EXPECT_EQ(zonesPrinted, 9);
}

TEST_F(ZoneReportForms, HiddenDaysPerWeekHidesTheHoursColumns) {
    FillZoneReportTables(testing::Entries(zones), false);
    // The zone manager window leaves out the monthly loads. With the average block window, a
    // monthly total such as 10000 would match the hidden "1000", and "Hours at Peak" would match
    // "Hours".
    auto inputs = testing::SampleInputs("frmZoneManage", false);
    inputs.daysPerWeekShown = false;
    for (const ZoneReportForm form :
         {ZoneReportForm::Short, ZoneReportForm::Long, ZoneReportForm::Loads}) {
        const auto report = MakeZoneReport(form, inputs);
        const std::string text = Print(*report).text;
        SCOPED_TRACE(report->Name());
        for (const char* hidden : {"1000", "1500", "Hours", "Days"}) {
            EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << "\n" << text;
        }
    }
    // Without those columns the Loads form's rules end at the last period column.
    const auto loads = MakeZoneReport(ZoneReportForm::Loads, inputs);
    EXPECT_EQ(loads->FindControl("Line2")->Width(), 6660);
    EXPECT_EQ(loads->FindControl("Line4")->Width(), 6660);
}

TEST_F(ZoneReportForms, TheLogoFollowsTheEditionExceptOnTheDetailedForm) {
    const auto inputs = testing::SampleInputs("frmAvgBlock", false);
    // Order matters: the library is released at the first case without it and never created again,
    // so the cases that need it come first. The detailed form is expected to keep its logo even
    // then.
    const struct {
        bool library;
        ZoneReportForm form;
        bool logo;
    } cases[] = {
        {true, ZoneReportForm::Short, true},   {true, ZoneReportForm::Names, true},
        {false, ZoneReportForm::Short, false}, {false, ZoneReportForm::Equipment, false},
        {false, ZoneReportForm::Long, true},
    };
    for (const auto& expected : cases) {
        if (!expected.library) modResource::ReleaseResourceLibrary();
        // Built after the release, so that the form sees the library's current state. No tables
        // are filled, because only the control is inspected and nothing is printed.
        const auto report = MakeZoneReport(expected.form, inputs);
        SCOPED_TRACE(report->Name() + (expected.library ? " with" : " without") + " library");
        const platform::ReportControl& logo = *report->FindControl("imgLogo2");
        EXPECT_EQ(logo.Visible(), expected.logo);
        // A hidden logo must also hold no picture, and a visible one must have one.
        EXPECT_EQ(logo.Picture().isNull(), !expected.logo);
    }
}

}  // namespace
}  // namespace reports

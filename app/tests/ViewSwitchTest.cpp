// Switching the view between Commercial and Residential shows and hides what each view uses; it
// never changes a design value that the window stores. A design whose soil and fluid are typed
// (values of no preset) is saved before and after a round trip through the Residential view,
// and the two files must be the same.
#include <QCheckBox>
#include <QFile>

#include "app/tests/MainWindowFixture.h"
#include "design/tests/DesignWindowDriving.h"

namespace {

using design_tests::DesignWindowDriving;

class ViewSwitchTest : public MainWindowTest, public DesignWindowDriving {
protected:
    // File > Save As into `path`; the file's bytes.
    QByteArray saved(const QString& path) {
        dialogs.fileAnswers.push_back(path);
        click("mnuFileSaveAs");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }

    // Types a value into each named box that the window has.
    static void enterWhereShown(QWidget& window,
                                std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            if (window.findChild<QLineEdit*>(QString::fromUtf8(name)) != nullptr) {
                enter(window, QString::fromUtf8(name), QString::fromUtf8(value));
            }
        }
    }
};

TEST_F(ViewSwitchTest, ARoundTripThroughTheResidentialViewKeepsTheStoredDesign) {
    struct Case {
        const char* kind;
        const char* fluid;  // a name of the list is picked, another typed
    };
    const Case cases[] = {
        {"NewBorehole", "Brine, our own"},    {"NewBorehole", "Propylene Glycol"},
        {"NewHorizontal", "Brine, our own"},  {"NewHorizontal", "Propylene Glycol"},
        {"NewSurfaceWater", "Brine, our own"}, {"NewSurfaceWater", "Propylene Glycol"},
    };
    int saves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.fluid);
        ASSERT_FALSE(item("mnuResidential").isChecked());
        click(c.kind);
        QWidget& w = *main().ActiveForm();
        ASSERT_FALSE(control<QCheckBox>(w, "FLAutoEntryCheck").isChecked());
        enterWhereShown(w, {{"SOThermalConductivityText", "1.37"},
                            {"SOThermalDiffusivityText", "0.83"},
                            {"SOGroundTempText", "53.5"}});
        if (control<QComboBox>(w, "FLFluidTypeCombo").findText(c.fluid) >= 0) {
            pick(w, "FLFluidTypeCombo", c.fluid);
        } else {
            enterName(w, "FLFluidTypeCombo", c.fluid);
        }
        enterWhereShown(w, {{"FLPercentAntifreezeText", "23"},
                            {"FLSpecificHeatText", "0.93"},
                            {"FLFluidDensityText", "64.1"}});
        const QString path = folder.filePath(QStringLiteral("Design%1.zav").arg(++saves));
        const QByteArray before = saved(path);
        ASSERT_FALSE(before.isEmpty());

        click("mnuResidential");
        ASSERT_TRUE(item("mnuResidential").isChecked());
        click("mnuResidential");
        ASSERT_FALSE(item("mnuResidential").isChecked());
        // The commercial view shows the design's fluid again.
        EXPECT_EQ(text(w, "FLFluidTypeCombo"), c.fluid);
        EXPECT_EQ(text(w, "FLSpecificHeatText"), "0.93");
        EXPECT_EQ(QString::fromUtf8(saved(path)), QString::fromUtf8(before));
    }
}

}  // namespace

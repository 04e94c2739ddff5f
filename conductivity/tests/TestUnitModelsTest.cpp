#include "conductivity/TestUnitModels.h"

#include <gtest/gtest.h>

#include "conductivity/tests/SyntheticTest.h"

namespace conductivity {
namespace {

using testing::WriteFixture;

std::string ModelFile(const std::string& designation, const std::string& models) {
    return "Test unit models\nof our own\n" + designation + "\n" + models;
}

TEST(TestUnitModels, ReadsEnglishAndMetricModelFiles) {
    ModelList english = LoadTCUnitModels(
        WriteFixture("english.txt",
                     ModelFile("ENGLISH", "2\nRig A\n0.5\n4.0\n-0.1\nRig B\n1\n2\n3\n")),
        "Other");
    EXPECT_EQ(english.problem, ModelListProblem::None);
    ASSERT_EQ(english.units.size(), 3u);
    EXPECT_EQ(english.units[0].name, "Other");
    EXPECT_EQ(english.units[1].name, "Rig A");
    EXPECT_DOUBLE_EQ(english.units[1].flowCoefficients[2], -0.1);

    const ModelList metric = LoadTCUnitModels(
        WriteFixture("metric.txt", ModelFile("metric", "1\nRig M\n0.0630902\n0.0091505\n0\n")),
        "Other");
    ASSERT_EQ(metric.units.size(), 2u);
    EXPECT_DOUBLE_EQ(metric.units[1].flowCoefficients[0], 1.0);
    EXPECT_DOUBLE_EQ(metric.units[1].flowCoefficients[1], 1.0);
}

TEST(TestUnitModels, AListThatCannotBeReadIsOtherAlone) {
    struct Case {
        const char* what;
        std::string text;
        ModelListProblem problem;
    };
    const Case cases[] = {
        {"designation with a blank", ModelFile("English ", "1\nA\n1\n2\n3\n"),
         ModelListProblem::BadDesignation},
        {"shorter than its count", ModelFile("English", "2\nA\n1\n2\n3\n"),
         ModelListProblem::Unreadable},
        {"count beyond 16 bits", ModelFile("English", "40000\n"), ModelListProblem::Unreadable},
        {"no models", ModelFile("English", "0\n"), ModelListProblem::None},
    };
    for (const Case& c : cases) {
        const ModelList list = LoadTCUnitModels(WriteFixture("models.txt", c.text), "Other");
        EXPECT_EQ(list.problem, c.problem) << c.what;
        EXPECT_EQ(list.units.size(), 1u) << c.what;
    }
    EXPECT_EQ(LoadTCUnitModels("/no/such/ModelCoefficients.txt", "Other").problem,
              ModelListProblem::Missing);
}

TEST(FlowFit, PassesThroughThreeDistinctPoints) {
    // flow = 2 + 3 dp - 0.5 dp^2
    const FlowFit fit = FitFlowCoefficients({1, 2, 4}, {4.5, 6, 6});
    EXPECT_TRUE(fit.solved);
    EXPECT_NEAR(fit.coefficients[0], 2, 1e-9);
    EXPECT_NEAR(fit.coefficients[1], 3, 1e-9);
    EXPECT_NEAR(fit.coefficients[2], -0.5, 1e-9);
    const FlowFit newProject = FitFlowCoefficients({1, 2, 3}, {5, 10, 15});
    EXPECT_NEAR(newProject.coefficients[0], 0, 1e-9);
    EXPECT_NEAR(newProject.coefficients[1], 5, 1e-9);
    EXPECT_NEAR(newProject.coefficients[2], 0, 1e-9);
}

TEST(FlowFit, ZeroPressureDropsLeaveTheMeanFlow) {
    const FlowFit fit = FitFlowCoefficients({0, 0, 0}, {5, 10, 15});
    EXPECT_FALSE(fit.solved);
    EXPECT_DOUBLE_EQ(fit.coefficients[0], 10);
    EXPECT_DOUBLE_EQ(fit.coefficients[1], 0);
    EXPECT_DOUBLE_EQ(fit.coefficients[2], 0);
}

TEST(FlowFromPressureDrop, EvaluatesTheCurveOnlyForThePressureFormat) {
    TestLog log;
    log.recordCount = 1;
    log.records[0].pressures = {20, 22};
    log.records[1].pressures = {22, 20};  // a negative drop is evaluated as it is
    log.pressureFormat = true;
    FlowFromPressureDrop(log, {1, 2, 0.5});
    EXPECT_DOUBLE_EQ(log.records[0].flowRate, 1 + 4 + 2);
    EXPECT_DOUBLE_EQ(log.records[1].flowRate, 1 - 4 + 2);
    log.pressureFormat = false;
    FlowFromPressureDrop(log, {1, 2, 0.5});
    EXPECT_DOUBLE_EQ(log.records[0].flowRate, 0);
}

}  // namespace
}  // namespace conductivity

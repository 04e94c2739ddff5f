// A test fixture holding a finance model with its built-in values.
#pragma once

#include <gtest/gtest.h>

#include "finance/FinanceSetup.h"
#include "finance/tests/EnglishTexts.h"

namespace finance::testing {

class BuiltInModel : public ::testing::Test {
protected:
    BuiltInModel() { InitializeFinanceModel(model); }

    FinanceModel model{EnglishTexts()};
};

}  // namespace finance::testing

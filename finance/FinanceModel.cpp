/*
 * Moves the caller's text lookup into the model, which resolves ids through it.
 */
#include "finance/FinanceModel.h"

#include <utility>

namespace finance {

FinanceModel::FinanceModel(TextLookup resourceText) : resourceText_(std::move(resourceText)) {}

}  // namespace finance

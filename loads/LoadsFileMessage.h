// The message the loads file procedures give for a run-time error that stopped a read or a
// write: the error's description, " - " and its number, with the exclamation icon.
#pragma once

#include <string>

#include "heatpumps/CatalogueMessage.h"
#include "runtime/RunTimeError.h"

namespace ModLoadsIO {

inline heatpumps::CatalogueMessage LoadsFileErrorMessage(const runtime::RunTimeError& error) {
    return {0, error.warningText(), heatpumps::MessageIcon::Exclamation, 0};
}

}  // namespace ModLoadsIO

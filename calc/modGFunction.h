// The g-function module: the field's g-function table, its bore field and pair terms, and the
// grid-file reader.
#pragma once

#include "calc/BoreField.h"
#include "calc/GFunction.h"
#include "calc/GFunctionTable.h"
#include "calc/GridFile.h"
#include "calc/PairTerms.h"

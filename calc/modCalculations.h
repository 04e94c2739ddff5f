// The calculation module of the design windows: block loads and COPs, hybrid shares, pipe and
// ground resistances, fluid temperatures and required length, the temperature penalty and the
// ground temperature at depth.
#pragma once

#include "calc/CalculationTypes.h"
#include "calc/CalculationWindow.h"
#include "calc/GroundLoopPrimitives.h"
#include "calc/GroundResistances.h"
#include "calc/GroundTemperature.h"
#include "calc/HybridSystem.h"
#include "calc/LoadSteps.h"
#include "calc/RequiredLength.h"
#include "calc/TemperaturePenalty.h"

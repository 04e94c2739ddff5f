// Helpers of the borehole window's control tables (frmBHDesignLayout*.cpp).
#pragma once

#include "design/DesignLayout.h"

namespace borehole_layout {

using namespace design_layout;

// The tab pages' contents.
void BuildFluidPage(QWidget& page);
void BuildSoilPage(QWidget& page);
void BuildPipePage(QWidget& page);
void BuildPatternPage(QWidget& page);
void BuildExtraPowerPage(QWidget& page);
void BuildInformationPage(QWidget& page);

}  // namespace borehole_layout

/*
 * Turns a form name into its loads window kind.
 */
#include "loads/ZonePanel.h"

namespace modLoads {

LoadsForm LoadsFormNamed(std::string_view formName) {
    // The match is case-sensitive: "frmzonemanage" gives frmAvgBlock.
    return formName == "frmZoneManage" ? LoadsForm::frmZoneManage : LoadsForm::frmAvgBlock;
}

}  // namespace modLoads

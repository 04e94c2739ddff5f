#include "design/DesignPageWiring.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "app/LoadsWindow.h"
#include "app/modResource.h"
#include "design/DesignWindow.h"
#include "platform/TrappedConnection.h"

void DesignWindow::ConnectBox(QLineEdit& box, std::function<void()> change,
                              std::function<void()> leave, std::function<void()> reset) {
    platform::ConnectTrapped(&box, &QLineEdit::textChanged, this, std::move(change),
                             std::move(reset));
    OnLeave(box, std::move(leave));
}

namespace design_pages {

void TakeTypedNames(QComboBox& list) {
    list.setEditable(true);
    list.setInsertPolicy(QComboBox::NoInsert);
}

int RowOfText(const QString& text, int32_t firstTextId, int count) {
    for (int row = 0; row < count; ++row) {
        if (text == modResource::ResourceQText(firstTextId + row)) return row;
    }
    return -1;
}

void ShowConditionsInLoads(LoadsWindow& loads, bool rerate) {
    if (rerate) loads.LOUpdatePumpsCommand_Click();
    loads.LOSaveCommand()->setEnabled(true);
    loads.SetFluidsTabbedPaneSwitchVariables();
}

}  // namespace design_pages

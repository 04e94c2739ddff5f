/*
 * Ties the design windows' boxes and buttons to their rules through trapped connections, and
 * brings a linked loads window up to date. A typed text reaches its change rule with typingIn_
 * pointing at the box, and TakeNumber turns such a text into a stored figure, or 0 when that
 * fails. On the loads side ShowConditionsInLoads rates first and then switches the fluid page,
 * unless heldDepth is above 0; RerateInLoads on its own does not look at that count.
 */
#include "design/DesignPageWiring.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "design/DesignBoxes.h"
#include "design/DesignWindow.h"
#include "platform/ErrorTrap.h"
#include "platform/TextWhenLeft.h"
#include "platform/TrappedConnection.h"

void DesignWindow::OnTyping(QLineEdit& box, std::function<void()> change,
                            std::function<void()> reset) {
    platform::ConnectTrapped(
        &box, &QLineEdit::textChanged, this,
        [this, &box, change = std::move(change)] {
            // Restored however the rule ends: the trap around it catches what it raises.
            struct Typing {
                QLineEdit*& in;
                QLineEdit* outer;
                // If a rule writes to another box and that box's signal runs inside this one,
                // typingIn_ names the inner box meanwhile and the outer one again afterwards.
                ~Typing() { in = outer; }
            } const typing{typingIn_, std::exchange(typingIn_, &box)};
            change();
        },
        std::move(reset));
}

void DesignWindow::ConnectBox(QLineEdit& box, std::function<void()> change,
                              std::function<void()> leave, std::function<void()> reset) {
    OnTyping(box, std::move(change), std::move(reset));
    OnLeave(box, std::move(leave));
}

void DesignWindow::OnEnter(QLineEdit& box, std::function<void()> enter) {
    platform::ConnectTrapped(&box, &QLineEdit::returnPressed, this, std::move(enter));
}

// While units are being set only the rule is left out: the focus still moves and the results still
// go stale.
void DesignWindow::OnFluidEnter(QLineEdit& box, std::function<void()> rule) {
    OnEnter(box, [this, rule = std::move(rule)] {
        if (!settingUnits()) rule();
        Control<QPushButton>(QStringLiteral("FLTablesButton")).setFocus();
        MarkResultsStale();
    });
}

void DesignWindow::OnClick(QAbstractButton& button, std::function<void()> click) {
    platform::ConnectTrapped(&button, &QAbstractButton::clicked, this, std::move(click));
}

void DesignWindow::TakeNumber(const QLineEdit& box, double& value,
                              const std::function<double(double)>& fromMetric,
                              const std::function<void()>& rule,
                              const std::function<void()>& mismatch) {
    if (settingUnits()) return;
    platform::RunTrapped(
        [&] {
            const double typed = design_boxes::Strict(box.text());
            // Stored before the rule runs, so that the rule can read it.
            value = isMetric() ? fromMetric(typed) : typed;
            rule();
        },
        [&] {
            value = 0;
            if (mismatch) mismatch();
        },
        this);
}

namespace design_pages {

void TakeTypedNames(QComboBox& list) {
    list.setEditable(true);
    list.setInsertPolicy(QComboBox::NoInsert);
    platform::FollowVisits(list);
}

int RowOfText(const QString& text, int32_t firstTextId, int count) {
    for (int row = 0; row < count; ++row) {
        if (text == modResource::ResourceQText(firstTextId + row)) return row;
    }
    return -1;
}

namespace {

// The user-interface thread alone runs the design windows' commands.
int heldDepth = 0;

}  // namespace

// A count, not a flag: with two alive it is 2, and the end of one leaves 1, which still holds.
HeldConditionsInLoads::HeldConditionsInLoads() { ++heldDepth; }

HeldConditionsInLoads::~HeldConditionsInLoads() { --heldDepth; }

void RerateInLoads(LoadsWindow& loads, bool rerate, bool userChange) {
    // Read before the rating, which may change the mark itself, so that it can be put back
    // afterwards.
    const LoadsWindow::ZonesEdit before = loads.zonesEdit();
    if (rerate) loads.LOUpdatePumpsCommand_Click();
    if (userChange) {
        loads.MarkZonesEdited();
    } else {
        loads.setZonesEdit(before);
    }
}

void ShowConditionsInLoads(LoadsWindow& loads, bool rerate, bool userChange) {
    if (heldDepth > 0) return;
    RerateInLoads(loads, rerate, userChange);
    loads.SetFluidsTabbedPaneSwitchVariables();
}

}  // namespace design_pages

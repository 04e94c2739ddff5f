/*
 * Lets the user pick one open design window as the source of an import. Form_Load builds the
 * controls, fills the list and connects the buttons, and must return true before the dialog is
 * shown. The list and designChoiceTable_ grow together, so a row number leads straight to the kind
 * and index of its window. OK, or a double click, writes that pair to the main window's registry;
 * Cancel writes -1 twice. The caller finds the outcome there, not in the dialog.
 */
#include "finance/frmFinanceImport.h"

#include <QListWidget>
#include <QPushButton>

#include "shell/FormLayout.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "platform/Dialogs.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"

namespace {

using platform::ControlKind;

// Positions and sizes are in twips. The names are what the code below looks the controls up by, so
// the two must stay in step.
const platform::ControlSpec kControls[] = {
    {.name = "FinanceImportFrame",
     .kind = ControlKind::Frame,
     .left = 60,
     .top = 60,
     .width = 5775,
     .height = 4095,
     .captionId = 11282},
    {.name = "lblFinanceImportData",
     .kind = ControlKind::Label,
     .left = 360,
     .top = 360,
     .width = 5175,
     .height = 735,
     .captionId = 11281},
    {.name = "lstFinanceDesignModule",
     .kind = ControlKind::List,
     .left = 240,
     .top = 960,
     .width = 5295,
     .height = 2460},
    {.name = "cmdOK",
     .kind = ControlKind::Command,
     .left = 3000,
     .top = 3550,
     .width = 1215,
     .height = 375,
     .captionId = 9310},
    {.name = "cmdCancel",
     .kind = ControlKind::Command,
     .left = 4320,
     .top = 3550,
     .width = 1215,
     .height = 375,
     .captionId = 2861},
};

constexpr int kModuleKinds = 3;  // 0 borehole, 1 horizontal, 2 surface water

}  // namespace

frmFinanceImport::frmFinanceImport(MainWindow& main) : QDialog(&main), main_(main) {
    setObjectName(QStringLiteral("frmFinanceImport"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
}

bool frmFinanceImport::Form_Load() {
    LayOutForm(*this, kControls);
    setWindowTitle(modResource::ResourceQText(11280));
    setFixedSize(platform::TwipsSize(5895, 4215));
    const QSizeF client = main_.ScaleSize();
    const QPoint corner = main_.frameGeometry().topLeft();
    // Measured from the outer corner of the main window, but with its inner size: an inner height
    // of 9000 twips puts the top at 4500 - 1335 - 900 = 2265 twips below that corner.
    move(corner.x() + platform::TwipsToPixels(client.width() / 2 - 2422.5),
         corner.y() + platform::TwipsToPixels(client.height() / 2 - 1335 - 0.1 * client.height()));

    QListWidget& list = lstFinanceDesignModule();
    list.clear();
    designChoiceTable_.clear();
    const WindowRegistry& registry = main_.registry();
    for (int16_t kind = 0; kind < kModuleKinds; ++kind) {
        for (int16_t index = 1; index <= WindowRegistry::kMaxDesignWindows; ++index) {
            const bool open = kind == 0   ? registry.bHExists(index)
                              : kind == 1 ? registry.hZExists(index)
                                          : registry.sWExists(index);
            if (!open) continue;
            list.addItem(main_.Get_Design_Module_Caption(kind, index));
            // Added in the same step as the list entry; a list item without its pair would shift
            // the choices after it.
            designChoiceTable_.emplace_back(kind, index);
        }
    }
    if (designChoiceTable_.empty()) {
        platform::MsgBox(modResource::ResourceQText(11283), platform::Buttons::OK,
                         platform::Icon::Warning, {}, this);
        return false;
    }
    // The last window listed starts selected, so OK has a valid row at once.
    list.setCurrentRow(list.count() - 1);

    auto& ok = platform::Control<QPushButton>(*this, u"cmdOK");
    ok.setDefault(true);
    platform::ConnectTrapped(&ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    platform::ConnectTrapped(&platform::Control<QPushButton>(*this, u"cmdCancel"),
                             &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    platform::ConnectTrapped(&list, &QListWidget::itemDoubleClicked, this,
                             [this] { cmdOK_Click(); });
    return true;
}

QListWidget& frmFinanceImport::lstFinanceDesignModule() const {
    return platform::Control<QListWidget>(*this, u"lstFinanceDesignModule");
}

void frmFinanceImport::cmdOK_Click() {
    const int row = lstFinanceDesignModule().currentRow();
    WindowRegistry& registry = main_.registry();
    // Covers a current row of -1 and keeps the table access below within bounds.
    if (row < 0 || row >= static_cast<int>(designChoiceTable_.size())) {
        // Nothing selected: as Cancel.
        registry.setFinanceDesignerIndex(0, -1);
        registry.setFinanceDesignerIndex(1, -1);
    } else {
        // The pair is written before accept(), so it is in place when the dialog closes.
        registry.setFinanceDesignerIndex(0, designChoiceTable_[row].first);
        registry.setFinanceDesignerIndex(1, designChoiceTable_[row].second);
    }
    accept();
}

void frmFinanceImport::cmdCancel_Click() {
    main_.registry().setFinanceDesignerIndex(0, -1);
    main_.registry().setFinanceDesignerIndex(1, -1);
    reject();
}

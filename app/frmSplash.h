// The splash window: the product, version, copyright and disclaimer, shown as a modeless child
// of the main window while the program starts. Loading it starts the outside updater in tray
// mode; a missing updater changes nothing.
//
// It closes on a click or double-click on its surface, frame or text labels, on a double-click
// on its main picture, or on any character key. Once closed it is never created again.
#pragma once

#include <QPointF>
#include <QSizeF>

#include "shell/ChildWindow.h"

class Korvane;

class frmSplash : public ChildWindow {
    Q_OBJECT

public:
    explicit frmSplash(Korvane& main);

    void Form_Load() override;
    void Form_Activate() override {}

    // Left and top, in twips, of the splash in a client area of `client` twips: 7635 / 2 left
    // and 6030 / 2 above the centre, lifted by a tenth of the client height.
    static QPointF CentredPlace(QSizeF client);
    // Moves the splash to its centred place in the main window's client area.
    void Centre();

protected:
    void Form_Unload(bool&) override {}
    Qt::WindowFlags subWindowFlags() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

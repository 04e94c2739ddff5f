#include "app/Korvane.h"

#include <QMdiArea>

#include "app/modResource.h"

Korvane::Korvane(QWidget* parent) : QMainWindow(parent), mdiArea_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("Korvane"));
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(mdiArea_);
    resize(1024, 720);
    Form_Load();
}

void Korvane::Form_Load() {
    // The library is created before any caption is set; without it captions read the
    // no-local-data text and the program still runs.
    modResource::CreateResourceLibrary();
    setWindowTitle(modResource::ResourceQText(1001));
}

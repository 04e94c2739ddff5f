// The monthly loads importer: a single-instance child window of the main window that shows the
// monthly loads read from an outside load program's export.
#pragma once

#include <QString>
#include <cstdint>

#include "app/ChildWindow.h"

class frmImport1 : public ChildWindow {
    Q_OBJECT

public:
    explicit frmImport1(Korvane& main);

    void Form_Load() override;
    void Form_Activate() override;

    // The imported file's name without its folder.
    const QString& importFileName() const { return importFileName_; }
    void setImportFileName(const QString& value) { importFileName_ = value; }
    // The kind of export: 1 System Analyzer, 2 Trace 700, anything else unknown.
    int16_t fileType() const { return fileType_; }
    void setFileType(int16_t value) { fileType_ = value; }

protected:
    void Form_Unload(bool& cancel) override;
    Qt::WindowFlags subWindowFlags() const override;

private:
    QString importFileName_;
    int16_t fileType_ = 0;
};

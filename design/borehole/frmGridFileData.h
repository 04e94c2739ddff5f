// The grid data list: a small modal window listing the boreholes of the grid file in use, one
// line per point under a header line. The caller adds the lines to its list and shows it; OK
// closes it. It keeps nothing and is not entered in the window registry.
#pragma once

#include <QDialog>

class QListWidget;

class frmGridFileData : public QDialog {
    Q_OBJECT

public:
    explicit frmGridFileData(QWidget* parent = nullptr);

    QListWidget& List1() const { return *list_; }

private:
    void Form_Load();

    QListWidget* list_;
};

// The About box: product, version and legal texts, and a System Info button that starts the
// system's information program. A modal dialog of its own, created anew for each Help > About.
//
// A system information program that is not registered, not present or not startable ends in
// the message "System Information Is Unavailable At This Time"; the box stays open.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class Korvane;

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(Korvane& main);

    void Form_Load();
    void StartSysInfo();

    // Reads value `SubKeyRef` of key `KeyName` under `KeyRoot` into `KeyVal`: a string as its
    // text, a 32-bit number in decimal, any other type leaves KeyVal as it was. False, with
    // KeyVal "", when the key or value is missing or the value is longer than 1,024 bytes.
    static bool GetKeyValue(uint32_t KeyRoot, const std::string& KeyName,
                            const std::string& SubKeyRef, std::string& KeyVal);

protected:
    bool event(QEvent* event) override;

private:
    void Form_Activate();

    Korvane& main_;
};

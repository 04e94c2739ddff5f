// How the loads windows' catalogue lists show names: each entry led by one blank, and a list's
// box set by code without running its Click step.
#pragma once

#include <QComboBox>
#include <QSignalBlocker>
#include <QString>
#include <string>

namespace modLoads {

inline QString Entry(const std::string& name) {
    return QStringLiteral(" ") + QString::fromStdString(name);
}

// Shows `text` in the list's box, selecting the entry of that text when there is one.
inline void SetComboText(QComboBox& list, const QString& text) {
    const QSignalBlocker blocker(list);
    list.setCurrentIndex(list.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    list.setEditText(text);
}

}  // namespace modLoads

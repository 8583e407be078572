// What a message box shows of a text: the text broken into lines, or, where
// the screen has no room for all of it, a start and an end of it around
// ellipses. A display adds nothing of its own but line breaks.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace tandora::testing {

inline bool ShowsPartsOf(const QString& shown, const QString& text) {
    QString flat = shown;
    flat.remove(u'\n');
    QString whole = text;
    whole.remove(u'\n');
    if (flat == whole) return true;
    const QStringList parts = flat.split(QChar(0x2026));
    if (parts.size() < 2) return false;
    return whole.startsWith(parts.front()) && whole.endsWith(parts.back());
}

}  // namespace tandora::testing

#include "ui/look/elided_text.h"

#include <algorithm>

namespace tandora {

QString ElidedText(const QString& text, const QFontMetrics& metrics, int width) {
    // No widget is wide enough for more than this many characters: a longer
    // text (a name may have 32767) is cut before it is laid out, which would
    // take a long time for nothing, and keeps its ellipsis.
    constexpr qsizetype kMostShown = 1000;
    if (text.size() <= kMostShown) return metrics.elidedText(text, Qt::ElideRight, std::max(0, width));
    qsizetype keep = kMostShown;
    if (text.at(keep - 1).isHighSurrogate()) --keep;  // never half a character
    return metrics.elidedText(text.left(keep) + QChar(0x2026), Qt::ElideRight, std::max(0, width));
}

}  // namespace tandora

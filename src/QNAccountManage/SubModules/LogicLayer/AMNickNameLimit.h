#pragma once
// The nickname's limit of 12, counted in UTF-16 units as the server counts them. A text over
// the limit is cut before the character that covers unit 12, so an emoji or another character
// of several units never gets split (the kept text may then be shorter than 12). Any thread.

#include <QString>
#include <QTextBoundaryFinder>

namespace AMNickNameLimit {
inline constexpr int kMaxUnits = 12;

inline QString cut(const QString &text, int limit = kMaxUnits)
{
    if (text.size() <= limit)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(limit);
    // At a boundary the character starting at `limit` is dropped whole; inside one, the
    // character that straddles it.
    if (!graphemes.isAtBoundary())
        graphemes.toPreviousBoundary();
    return text.left(qMax(0, int(graphemes.position())));
}

// "7/12" for a seven-unit text.
inline QString counter(const QString &text)
{
    return QStringLiteral("%1/%2").arg(text.size()).arg(kMaxUnits);
}
} // namespace AMNickNameLimit

#include "QNTextWidths.h"

#include <QCache>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QScreen>

namespace QNTextWidths {
namespace {
struct WidthKey
{
    QString text;
    QFont font;
    // QFontMetrics of a font alone measures on the primary screen's resolution.
    qreal dpi = 0;

    bool operator==(const WidthKey &other) const
    {
        return dpi == other.dpi && text == other.text && font == other.font;
    }
};

size_t qHash(const WidthKey &key, size_t seed = 0) { return qHashMulti(seed, key.text, key.font, key.dpi); }

QCache<WidthKey, int> &kept()
{
    // A few screens of row texts in a few sizes each.
    static QCache<WidthKey, int> widths(4096);
    return widths;
}
} // namespace

int advance(const QFont &font, const QString &text)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    WidthKey key{text, font, screen ? screen->logicalDotsPerInchY() : 0};
    if (const int *hit = kept().object(key))
        return *hit;
    const int width = QFontMetrics(font).horizontalAdvance(text);
    kept().insert(std::move(key), new int(width));
    return width;
}

void forget() { kept().clear(); }
} // namespace QNTextWidths

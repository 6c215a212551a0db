#include "QNStyleKit.h"

#include "PZThemeManager.h"
#include "QNHexColor.h"
#include "UIFont_PZ.h"

QColor QNStyleKit::hex(const QString &text, const QColor &fallback)
{
    return QNHexColor::colorWithHexString(text).value_or(fallback);
}

QColor QNStyleKit::hex(const char *text, const QColor &fallback)
{
    return hex(QString::fromLatin1(text), fallback);
}

QColor QNStyleKit::leadingHex(const char *text)
{
    return QNHexColor::colorWithHexString(QString::fromLatin1(text), 1.0);
}

QColor QNStyleKit::theme(const char *id)
{
    return PZThemeManager::tm_colorWithID(QString::fromLatin1(id));
}

QFont QNStyleKit::font(Family family, double size, Pixels pixels, std::optional<QFont::Weight> weight)
{
    // A font made without a family keeps the family unresolved, so it follows the widget's; a
    // named one pins it.
    QFont f;
    switch (family) {
    case Family::AppDefault:
        break;
    case Family::Cjk:
        f = QFont(QStringLiteral("Noto Sans CJK SC"));
        break;
    case Family::System:
        f = QFont(UIFont_PZ::systemFontFamily());
        break;
    }
    // Points of the phone design are our logical pixels.
    f.setPixelSize(pixels == Pixels::Rounded ? qMax(1, int(size + 0.5)) : int(size));
    if (weight)
        f.setWeight(*weight);
    return f;
}

QFont QNStyleKit::named(const QString &face, double size, QFont::Weight weight)
{
    // One family: where it is missing the font matching falls back as for any face the desktop
    // lacks (digits to its default face, Chinese text to the CJK face).
    QFont f(face);
    f.setPixelSize(qMax(1, int(size + 0.5)));
    f.setWeight(weight);
    return f;
}

#pragma once
// Colours, fonts and measures of the inventory lookup pages, their rows and empty states.

#include "QNMarkup.h"
#include "QNStyleHelpers.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace ECInventoryLookupStyle {
using QNStyleHelpers::hex;
using QNStyleHelpers::systemFont;
using QNStyleHelpers::theme;
// The Window and WindowText roles alone: fields and lists on these pages keep their own.
inline void setBackground(QWidget *view, const QColor &color)
{
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
    view->setAutoFillBackground(true);
}
inline void setTextColor(QWidget *view, const QColor &color)
{
    QPalette pal = view->palette();
    pal.setColor(QPalette::WindowText, color);
    // On a table's rows a label draws with the Text role it takes from the rows' ground.
    pal.setColor(QPalette::Text, color);
    view->setPalette(pal);
}

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kCurrentStoreHex = "191919";
inline constexpr const char *kSecondaryTextHex = "666666";
inline constexpr const char *kPageBackgroundHex = "F5F5F5";
inline constexpr const char *kCardHex = "FFFFFF";
inline constexpr int kNameFontSize = 15;
inline constexpr int kBarHeight = 36;
inline constexpr int kBarMargin = 10;

// `text` as markup in which the first occurrence of `key` takes `keyColor`; the rest keeps the
// label's own font and colour. Both parts are the user's or the server's text, so they are escaped.
inline QString highlighted(const QString &text, const QString &key, const QColor &keyColor)
{
    const qsizetype at = key.isEmpty() ? -1 : text.indexOf(key);
    if (at < 0)
        return QNMarkup::escaped(text);
    return QNMarkup::escaped(text.left(at)) + QStringLiteral("<span style=\"color:%1;\">").arg(keyColor.name())
        + QNMarkup::escaped(text.mid(at, key.size())) + QStringLiteral("</span>")
        + QNMarkup::escaped(text.mid(at + key.size()));
}
} // namespace ECInventoryLookupStyle

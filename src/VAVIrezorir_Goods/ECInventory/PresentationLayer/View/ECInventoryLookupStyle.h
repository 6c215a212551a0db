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
    view->setPalette(pal);
}

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kEmptyPrefixHex = "111111";
inline constexpr const char *kCurrentStoreHex = "191919";
inline constexpr const char *kSecondaryTextHex = "666666";
inline constexpr const char *kPageBackgroundHex = "F5F5F5";
inline constexpr const char *kCardHex = "FFFFFF";
inline constexpr int kEmptyFontSize = 13;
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

// "未搜索到" and the key in straight double quotes, both 13 points: the prefix in 111111, the
// quoted key in the theme's main colour.
inline QString notFoundMarkup(const QString &key)
{
    return QStringLiteral("<span style=\"white-space:pre-wrap\"><span style=\"color:%1;font-size:%2px;\">%3</span>"
                          "<span style=\"color:%4;font-size:%2px;\">%5</span></span>")
        .arg(hex(kEmptyPrefixHex).name(), QString::number(kEmptyFontSize), QStringLiteral("未搜索到"),
             theme(kMainOneId).name(), QNMarkup::escaped(QStringLiteral(" \"%1\"").arg(key)));
}
} // namespace ECInventoryLookupStyle

#pragma once
// Colours, fonts and sizes of the customer maintenance pages (task lists, revisit customers, the
// batch page). Theme colours by their colour-map id; hex colours without the mark.

#include "ECBasicStyle.h"
#include <QLabel>
#include <QString>
#include <QColor>

namespace ECCusmainStyle {
using ECBasicStyle::theme;
using ECBasicStyle::hex;
using ECBasicStyle::systemFont;
using ECBasicStyle::setTextColor;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kWhiteId = "kMain_white";
inline constexpr const char *kKeyHex = "2589FF";
inline constexpr const char *kDisabledHex = "CACCD1";
inline constexpr const char *kEmptyTextHex = "111111";
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kContentHex = "8A8A8F";
inline constexpr const char *kSurplusHex = "FF5050";
inline constexpr const char *kLineHex = "E1E0E6";

// Plain text as markup, the first occurrence of `key` (when not null) in the key colour; every
// part escaped, so a server text is never read as markup.
inline QString highlightedMarkup(const QString &text, const QString &key)
{
    const qsizetype at = key.isEmpty() ? -1 : text.indexOf(key);
    if (at < 0)
        return text.toHtmlEscaped();
    return text.left(at).toHtmlEscaped() + QStringLiteral("<span style=\"color:%1;\">").arg(hex(kKeyHex).name())
           + text.mid(at, key.size()).toHtmlEscaped() + QStringLiteral("</span>")
           + text.mid(at + key.size()).toHtmlEscaped();
}
inline constexpr const char *kTipCellNameHex = "61616A";
inline constexpr const char *kTipCellContentHex = "8A8A8F";
inline constexpr QColor tipPopMaskColor(int alpha) { return QColor(0, 0, 0, alpha); }
} // namespace ECCusmainStyle

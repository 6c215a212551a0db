#pragma once
// Colours and metrics of the order search and order filter views: theme colours by their
// colour-map id, sizes in design points.

#include "PZThemeManager.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace ECOrderSearchStyle {
inline QColor theme(const char *id) { return PZThemeManager::tm_colorWithID(QString::fromLatin1(id)); }
inline QFont systemFont(double size, bool bold = false)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(qMax(1, int(size + 0.5)));
    font.setBold(bold);
    return font;
}

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainWhiteId = "kMain_white";
inline constexpr const char *kMainBlackId = "kMain_black";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kAssistSexId = "kAssist_sex";

// Store lookup.
inline constexpr double kRetrievalRowHeight = 50;
inline constexpr double kRetrievalRowInset = 15;
inline constexpr double kRetrievalFontSize = 15;

// Search bar.
inline constexpr double kSearchBarHeight = 50;
inline constexpr double kSearchFieldHeight = 30;
inline constexpr double kSearchInset = 10;
inline constexpr double kSearchFontSize = 14;
inline constexpr double kTypeButtonWidth = 72;
inline constexpr double kTypeArrowWidth = 16;
inline constexpr double kSearchButtonWidth = 44;
inline constexpr double kClearButtonWidth = 25;
} // namespace ECOrderSearchStyle

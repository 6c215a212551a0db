#pragma once
// Colours, fonts and metrics of the add-data form's views: the group section header and footer,
// the unit header row, the field row and the card code header. Hex colours without the mark.

#include "QNImageAsset.h"
#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace ECOpenMembersAddDataStyle {
inline QColor hex(const char *text, const QColor &fallback = QColor(Qt::black))
{
    return QNStyleKit::hex(text, fallback);
}
inline QColor theme(const char *id) { return QNStyleKit::theme(id); }
inline QFont systemFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::System, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}
using QNStylePalette::setBackground;
using QNStylePalette::setTextColor;

inline constexpr const char *kLineHex = "E1E0E6";
inline constexpr const char *kHintHex = "8a8a8f";
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kDeleteHex = "8A8A8F";
inline constexpr const char *kPlaceholderHex = "CACCD1";
inline constexpr const char *kRedDotHex = "FF5050";
inline constexpr const char *kWhiteHex = "FFFFFF";

inline constexpr int kMargin = 15;
inline constexpr int kIconSize = 22;
inline constexpr int kTitleHeight = 21;
inline constexpr int kBandHeight = 50;
inline constexpr double kHairline = 0.5;

inline const QString kPictureSectionIcon = QN_PICTURE("EC_openMemberSection_Icon");
inline const QString kPictureAddGroup = QN_PICTURE("EC_openMemberAddGroupInfo_Icon");
inline const QString kPictureArrow = QN_PICTURE("qn_cell_arrow_right");
} // namespace ECOpenMembersAddDataStyle

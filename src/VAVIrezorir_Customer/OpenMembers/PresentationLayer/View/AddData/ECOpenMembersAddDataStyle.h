#pragma once
// Colours, fonts and metrics of the add-data form's views: the group section header and footer,
// the unit header row, the field row and the card code header. Hex colours without the mark.

#include "ECCustomerStyle.h"
#include "QNImageAsset.h"

#include <QString>

namespace ECOpenMembersAddDataStyle {
using ECCustomerStyle::hex;
using ECCustomerStyle::setBackground;
using ECCustomerStyle::setTextColor;
using ECCustomerStyle::systemFont;
using ECCustomerStyle::theme;

inline constexpr const char *kLineHex = "E1E0E6";
inline constexpr const char *kHintHex = "8a8a8f";
using ECCustomerStyle::kTitleHex;
inline constexpr const char *kDeleteHex = "8A8A8F";
using ECCustomerStyle::kPlaceholderHex;
inline constexpr const char *kRedDotHex = "FF5050";
using ECCustomerStyle::kWhiteHex;

inline constexpr int kMargin = 15;
inline constexpr int kIconSize = 22;
inline constexpr int kTitleHeight = 21;
inline constexpr int kBandHeight = 50;
inline constexpr double kHairline = 0.5;

inline const QString kPictureSectionIcon = QN_PICTURE("EC_openMemberSection_Icon");
inline const QString kPictureAddGroup = QN_PICTURE("EC_openMemberAddGroupInfo_Icon");
inline const QString kPictureArrow = QN_PICTURE("qn_cell_arrow_right");
} // namespace ECOpenMembersAddDataStyle

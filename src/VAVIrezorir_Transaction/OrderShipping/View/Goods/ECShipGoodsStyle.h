#pragma once
// Colours, fonts, pictures and metrics of the ship page's goods list: its rows, the select-all
// bar, the distribution explanation, the ship-quantity editor and the package goods strip. Hex
// colours without the mark; theme colours by their colour-map id.

#include "QNImageAsset.h"
#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace ECShipGoodsStyle {
using QNStyleKit::theme;
using QNStylePalette::setBackground;
using QNStylePalette::setTextColor;
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
// The design's system face and its "PingFangSC" faces all stand for the CJK face here.
inline QFont shipFont(double size, bool semibold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded,
                            semibold ? QFont::DemiBold : QFont::Normal);
}

inline constexpr const char *kAssistSexId = "kAssist_sex"; // the page background of gaps and bars
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kWhiteHex = "FFFFFF";
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kCountHex = "61616A";
inline constexpr const char *kSpecHex = "8A8A8F";
inline constexpr const char *kLineHex = "E1E0E6";
inline constexpr const char *kStatusHex = "268BFF";
inline constexpr const char *kMaskHex = "FFFFFF66"; // white at 40 %
inline constexpr const char *kSelectCountHex = "595961";
inline constexpr const char *kDimHex = "00000080"; // black at 50 %
inline constexpr const char *kInputBoxHex = "F7F7FA";
inline constexpr const char *kPlaceholderHex = "CACCD1";
inline constexpr const char *kErrorHex = "FF5050";
inline constexpr const char *kSaveHex = "2589FF";
inline constexpr const char *kBlackHex = "000000";

inline const QString kPictureUnSelect = QN_PICTURE("EX_Publick_UnSelect");
inline const QString kPictureSelect = QN_PICTURE("EX_Publick_Select");
inline const QString kPictureDisable = QN_PICTURE("EX_Publick_Disable");
inline const QString kPictureArrow = QN_PICTURE("ECPublic_ arrows_Right");

// The row.
inline constexpr int kMargin = 15;
inline constexpr int kCheckSize = 22;
inline constexpr int kPictureSize = 60;
inline constexpr int kPictureTop = 10;
inline constexpr int kPictureLeftWithCheck = 50;
inline constexpr int kCountWidth = 65;
inline constexpr int kQuantityBoxWidth = 150;
inline constexpr int kQuantityBoxHeight = 20;
inline constexpr int kGap = 10;

// The select-all bar and the distribution explanation.
inline constexpr int kSelectAllHeight = 40;
inline constexpr int kDistributionHeaderHeight = 30;
inline const QString kDistributionShipText = QStringLiteral("说明：分销市场的商品由供货商进行发货");

// The package goods strip.
inline constexpr int kStripPicture = 60;
inline constexpr int kStripSpacing = 15;
inline constexpr QColor kBatchCountBadgeColor(33, 33, 33, 204);
} // namespace ECShipGoodsStyle

#pragma once
// Colours and metrics of the e-commerce workbench's own views. Hex colours without the mark.

#include "QNStyleKit.h"

#include <QColor>

namespace VAVIrezorirStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::white)); }
// Workbench background and card borders.
inline constexpr const char *kWorkBenchBackHex = "F7F9FD";
inline constexpr const char *kCardBorderHex = "E5E9ED";
inline constexpr const char *kNoDataTextHex = "BBBBC0";
// The quick-entry pop-over.
inline constexpr const char *kMenuBodyHex = "2D2D2D";
inline constexpr const char *kMenuLineHex = "585859";
inline constexpr int kMenuWidth = 130;
inline constexpr int kMenuRowHeight = 50;
inline constexpr int kMenuArrowHeight = 5;
// The page control's default dots: the platform's grey and orange.
inline constexpr const char *kPageOtherHex = "7F7F7F";
inline constexpr const char *kPageCurrentHex = "FF7F00";
// The merchant header's counters.
inline constexpr const char *kHeaderBackHex = "337DEC";
inline constexpr const char *kHeaderTitleHex = "D6E5FC";
inline constexpr int kHeaderHeight = 150;
// The two-line title of a guide's workbench.
inline constexpr const char *kDoubleTitleHex = "FFFFFF";
inline constexpr const char *kDoubleSubTitleHex = "ADD2FF";
} // namespace VAVIrezorirStyle

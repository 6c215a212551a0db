#pragma once
// The shell pages' colours (the version pop-up, the scan page). Constants only; any thread.

#include <QColor>

namespace QNShellStyle {
inline constexpr QColor kScanOutsideDimColor(0, 0, 0, 120);
inline constexpr QColor kScanFrameColor(0x1D, 0x72, 0xFF);
inline constexpr const char *kVersionDimColor = "212121";
inline constexpr const char *kVersionBrandColor = "1D72FF";
inline constexpr QColor kVersionBrandFallback(0x1D, 0x72, 0xFF);
inline constexpr QColor kVersionCancelFillColor(29, 114, 255, 26);
} // namespace QNShellStyle

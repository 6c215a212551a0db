#pragma once
// The task progress pop-up's colours. Constants only; any thread.

#include <QColor>

namespace ECTaskProgressStyle {
inline constexpr QColor kPopMaskColor(0, 0, 0, 153);
} // namespace ECTaskProgressStyle

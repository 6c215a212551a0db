#pragma once
// The memory pages' colours. Constants only; any thread.

#include <QColor>

namespace PZMemoryRuntimeStyle {
inline constexpr QColor kListSeparatorColor(225, 224, 230);
} // namespace PZMemoryRuntimeStyle

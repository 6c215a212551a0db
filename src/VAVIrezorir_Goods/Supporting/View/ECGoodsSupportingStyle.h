#pragma once
// Colours of the goods pages' shared texts, as six-digit hexadecimal texts. Constants only; any thread.

namespace ECGoodsSupportingStyle {
inline constexpr const char *kSearchEmptyPrefixHex = "111111";
} // namespace ECGoodsSupportingStyle

/*
 * Holds colours in two forms: ready QColor values, and hex strings without a leading # that the
 * code using them must parse.
 */
#pragma once
// The workbench pages' colours. Constants only; any thread.

#include <QColor>

namespace QNWorkbenchStyle {
inline constexpr QColor kNoticeBackgroundColor(0xFF, 0xF7, 0xE8);
inline constexpr const char *kNoAuthorityTextColor = "BBBBBB";
// The same grey as kNoAuthorityTextColor, as a QColor that needs no parsing.
inline constexpr QColor kNoAuthorityTextFallback(0xBB, 0xBB, 0xBB);
inline constexpr QColor kNoJurisdictionTextColor(0x99, 0x99, 0x99);
inline constexpr QColor kNoJurisdictionSpinnerColor(0xBB, 0xBB, 0xBB);
inline constexpr const char *kPermittedTitleColor = "61616A";
inline constexpr const char *kDimmedTitleColor = "8A8A8F";
} // namespace QNWorkbenchStyle

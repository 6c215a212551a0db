#pragma once
// The network log pages' colours (six-digit hexadecimal texts) and the colour of such a text.

#include <QColor>
#include <QString>

namespace PZNetworkLogStyle {
inline constexpr auto kRed = "ff5050";
inline constexpr auto kGreen = "50ff7d";
inline constexpr auto kName = "333333";
inline constexpr auto kSecondary = "bbbbbb";
inline constexpr auto kRule = "dddddd";
inline constexpr auto kPage = "#F7F7FA";
inline constexpr auto kSectionRule = "#E1E0E6";
inline constexpr auto kToggleNormal = "#919191";
inline constexpr auto kToggleSelected = "#2589FF";
} // namespace PZNetworkLogStyle

// "#" dropped; three digits doubled; six digits made opaque; then red, green, blue and alpha
// from the hexadecimal number (0, transparent black, when nothing scans).
QColor pz_colorWithHexString(const QString &text);

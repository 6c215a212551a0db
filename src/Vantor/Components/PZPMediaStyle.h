#pragma once
// The colours of the container's scanner, media preview and album list, as six-digit
// hexadecimal texts.

namespace PZPMediaStyle {
inline constexpr auto kScanPhotoButton = "3E3F3D";
inline constexpr auto kScanBackButton = "FFFFFF";
inline constexpr auto kAlbumList = "303030";
inline constexpr auto kAlbumSelected = "242424";
inline constexpr auto kAlbumName = "FFFFFF";
inline constexpr auto kAlbumCount = "6E6E6E";
inline constexpr auto kPreviewBackground = "000000";
inline constexpr auto kPreviewText = "FFFFFF";
} // namespace PZPMediaStyle

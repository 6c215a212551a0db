/*
 * Holds one compile-time margin; inline lets many units include it without a duplicate definition.
 */
#pragma once
inline constexpr int kShopMargin = 12;

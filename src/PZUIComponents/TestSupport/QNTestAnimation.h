#pragma once
// The tests' one reading of an animation's length, on the manual clock: a value read from the
// screen (a position, an alpha, a visibility) part-way and at the end, so that a change of the
// length either way shows. Read both ways (the showing and the hiding) with one call each.
// Switches the manual clock on for the reading when it is off, and off again after. GUI thread.

#include <QString>

#include <functional>

namespace QNTestAnimation {
// `start` begins an animation that moves `probe` from `from` to `to` in `seconds`. Read at once,
// then at half and four fifths of `seconds` (on its way: off both ends by more than a hundredth
// of the way) and one frame past `seconds` (arrived). Empty when it ran so; else what it read.
[[nodiscard]] QString moves(const std::function<void()> &start, const std::function<double()> &probe,
                            double seconds, double from, double to);
// `start` begins a wait of `seconds` after which `probe` turns from `from` to `to` within
// `settle` seconds more (a toast that hides itself after a while, with its own fade). Read at
// nine tenths of `seconds` (still `from`: its own coming in may run before) and at `seconds` +
// `settle` (then `to`).
[[nodiscard]] QString turnsAfter(const std::function<void()> &start, const std::function<double()> &probe,
                                 double seconds, double from, double to, double settle = 0.35);
} // namespace QNTestAnimation

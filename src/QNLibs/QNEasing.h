#pragma once
// The platform's animation curves, the one place they are spelled: a view animation that names
// no curve eases in and out (the cubic Bezier through (0.42, 0) and (0.58, 1)); ease-in is
// (0.42, 0 / 1, 1), ease-out (0, 0 / 0.58, 1). Every hand-made animation sets one of these, or says why it runs linear
// (a turning spinner, a layer animation of default timing).

#include <QEasingCurve>

namespace QNEasing {
QEasingCurve inOut();
QEasingCurve in();
QEasingCurve out();
} // namespace QNEasing

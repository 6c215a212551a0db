#pragma once
// What a window or page presents: the last visible dialog window or alert overlay among its
// children. One rule for the utility kit's and the components' top-page walks. GUI thread.

class QWidget;

namespace QNLibsInternal {
QWidget *lastPresentedChild(const QWidget *owner);
} // namespace QNLibsInternal

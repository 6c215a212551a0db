#pragma once
// A layer-style corner radius for any widget: set at once (unlike the queued view rounding),
// clips the widget and its children to its rounded bounds and follows later size changes.
// A radius of 0 or less removes the clipping. GUI thread.

class QWidget;

class CALayer_PZ
{
public:
    static void setCornerRadius(QWidget *view, double cornerRadius);
    // 0 when none was set.
    static double cornerRadius(const QWidget *view);
};

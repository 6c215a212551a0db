#include "CALayer_PZ.h"

#include "QNRoundedBox.h"

#include <QWidget>

#include <algorithm>

namespace {
constexpr const char *kRadius = "pz_layerCornerRadius";
} // namespace

void CALayer_PZ::setCornerRadius(QWidget *view, double cornerRadius)
{
    if (!view)
        return;
    view->setProperty(kRadius, cornerRadius);
    // The house's rounded clip: it follows the view's size and cuts smoothly. A look the view
    // has keeps its fill and border.
    const QNRoundedBox *box = QNRoundedBox::of(view);
    QNBoxLook look = box ? box->look() : QNBoxLook();
    look.radius = std::max(0.0, cornerRadius);
    look.clip = cornerRadius > 0;
    QNRoundedBox::apply(view, look);
}

double CALayer_PZ::cornerRadius(const QWidget *view)
{
    return view ? view->property(kRadius).toDouble() : 0;
}

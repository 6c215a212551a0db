#include "CALayer_PZ.h"

#include <QBitmap>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace {
constexpr const char *kRadius = "pz_layerCornerRadius";

void applyLayerMask(QWidget *view)
{
    // A top-level window cannot be masked on every platform; the mask is applied once the
    // view has a parent.
    if (view->isWindow())
        return;
    const double radius = view->property(kRadius).toDouble();
    if (radius <= 0 || view->width() <= 0 || view->height() <= 0) {
        view->clearMask();
        return;
    }
    QBitmap bitmap(view->size());
    bitmap.fill(Qt::color0);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath path;
    path.addRoundedRect(QRectF(view->rect()), radius, radius);
    painter.fillPath(path, Qt::color1);
    painter.end();
    view->setMask(bitmap);
}

// Re-masks its widget whenever it is resized, as a layer's radius follows its bounds.
// Found again by name: without a meta-object of its own, a typed lookup would take any child
// (a timer, say) for the follower and the mask would stop following the view's size.
constexpr const char *kCornerFollowerName = "qn_cornerFollower";

class CornerFollower : public QObject
{
public:
    explicit CornerFollower(QObject *parent)
        : QObject(parent)
    {
        setObjectName(QLatin1String(kCornerFollowerName));
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::ParentChange)
            applyLayerMask(static_cast<QWidget *>(watched));
        return false;
    }
};
} // namespace

void CALayer_PZ::setCornerRadius(QWidget *view, double cornerRadius)
{
    if (!view)
        return;
    view->setProperty(kRadius, cornerRadius);
    if (!view->findChild<QObject *>(QLatin1String(kCornerFollowerName), Qt::FindDirectChildrenOnly))
        view->installEventFilter(new CornerFollower(view));
    applyLayerMask(view);
}

double CALayer_PZ::cornerRadius(const QWidget *view)
{
    return view ? view->property(kRadius).toDouble() : 0;
}

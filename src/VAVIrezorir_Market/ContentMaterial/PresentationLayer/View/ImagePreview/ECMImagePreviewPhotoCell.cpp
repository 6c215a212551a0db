/*
 * Shows one picture fitted into the page's screen area and turns pinch, Ctrl with the wheel,
 * double click and drag into a scale and a pan. These go through placeImage(), which limits the
 * pan and sets the picture view's geometry. A resize or a picture of another size is placed again
 * with the current scale and pan.
 */
#include "ECMImagePreviewPhotoCell.h"

#include "ECMImagePreviewStyle.h"
#include "PZImageView.h"
#include "PZLoadingView.h"
#include "UIView_PZ.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QWheelEvent>

#include <cmath>

namespace IPS = ECMImagePreviewStyle;

ECMImagePreviewPhotoCell::ECMImagePreviewPhotoCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ECMImagePreviewPhotoCell"));
    // The area the picture is shown in is the screen; the page is a gap wider on each side.
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("ECMImagePreviewPhotoArea"));
    m_content->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_imageView = new PZImageView(m_content);
    m_imageView->setObjectName(QStringLiteral("ECMImagePreviewPhotoView"));
    UIView_PZ::setBackgroundColor(m_imageView, QBrush(IPS::hex(IPS::kPictureBackground)));
    // The loader sets pictures without telling: a new picture asks its parent for a layout.
    m_content->installEventFilter(this);
    grabGesture(Qt::PinchGesture);
}

QRectF ECMImagePreviewPhotoCell::area() const { return QRectF(m_content->rect()); }

// In an area of 400 by 800, a 1000 by 500 picture becomes 400 by 200 and a 500 by 2000 one becomes
// 200 by 800. While there is no picture the view fills the area, which gives the loading indicator
// its full size.
QRectF ECMImagePreviewPhotoCell::fittedRect() const
{
    const QRectF bounds = area();
    if (bounds.isEmpty())
        return bounds;
    const QSizeF image = m_imageView->image().isNull() ? QSizeF(bounds.size())
                                                       : QSizeF(m_imageView->image().deviceIndependentSize());
    if (image.isEmpty())
        return bounds;
    // As wide as the screen; a tall picture is as tall as the screen instead.
    QSizeF fitted = image.scaled(bounds.size(), Qt::KeepAspectRatio);
    QRectF rect(QPointF(), fitted);
    rect.moveCenter(bounds.center());
    return rect;
}

void ECMImagePreviewPhotoCell::placeImage()
{
    const QRectF fitted = fittedRect();
    QSizeF size = fitted.size() * m_scale;
    const QRectF bounds = area();
    // A zoomed picture pans only as far as its edges reach the screen's.
    const double maxX = qMax(0.0, (size.width() - bounds.width()) / 2);
    const double maxY = qMax(0.0, (size.height() - bounds.height()) / 2);
    // A 400 by 200 fit in a 400 by 800 area grows to 1000 by 500 at scale 2.5: it can pan 300
    // pixels to either side, but not vertically, as it is still shorter than the area.
    m_pan.setX(qBound(-maxX, m_pan.x(), maxX));
    m_pan.setY(qBound(-maxY, m_pan.y(), maxY));
    QRectF rect(QPointF(), size);
    rect.moveCenter(bounds.center() + m_pan);
    m_imageView->setGeometry(rect.toAlignedRect());
    // eventFilter() compares against this, so layout requests that bring no picture of another
    // size move nothing.
    m_imageSize = m_imageView->image().size();
}

void ECMImagePreviewPhotoCell::setZoomScale(double scale, QPointF anchor)
{
    const double target = qBound(1.0, scale, IPS::kMaximumZoom);
    if (qFuzzyCompare(target, m_scale))
        return;
    // The point under the anchor stays under it.
    const QPointF centre = area().center() + m_pan;
    const QPointF fromCentre = anchor - centre;
    // With the centre at 200 and the anchor at 300, doubling from scale 1 changes the pan by 100 -
    // 200 = -100. The picture's centre goes to 100, and the point under the anchor, now 200 away
    // from it, is still at 300. placeImage() may then pull the pan back to its limit.
    m_pan += fromCentre - fromCentre * (target / m_scale);
    m_scale = target;
    if (qFuzzyCompare(m_scale, 1.0))
        m_pan = QPointF();
    placeImage();
}

void ECMImagePreviewPhotoCell::recoverSubviews()
{
    m_scale = 1;
    m_pan = QPointF();
    placeImage();
}

void ECMImagePreviewPhotoCell::showLoading() { PZLoadingView::showLoading(m_imageView); }

void ECMImagePreviewPhotoCell::hideLoading() { PZLoadingView::hideLoading(m_imageView); }

bool ECMImagePreviewPhotoCell::isLoadingShown() const
{
    PZLoadingView *loading = PZLoadingView::loadingViewOf(m_imageView);
    return loading && loading->isVisible();
}

QPointF ECMImagePreviewPhotoCell::panBy(QPointF delta)
{
    if (m_scale <= 1.0)
        return delta;
    const QPointF before = m_pan;
    m_pan += delta;
    placeImage();
    // What the picture could not take (its edge reached the screen's) moves the pages.
    const QPointF taken = m_pan - before;
    // With a pan of 290 and a limit of 300, a drag of 30 takes 10 and hands 20 to the pager. The
    // vertical rest is dropped because the pages move sideways only.
    return QPointF(delta.x() - taken.x(), 0);
}

bool ECMImagePreviewPhotoCell::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture) {
        gesture(static_cast<QGestureEvent *>(event));
        return true;
    }
    return QWidget::event(event);
}

bool ECMImagePreviewPhotoCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::LayoutRequest && m_imageView->image().size() != m_imageSize)
        placeImage();
    return QWidget::eventFilter(watched, event);
}

void ECMImagePreviewPhotoCell::gesture(QGestureEvent *event)
{
    auto *pinch = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture));
    if (!pinch)
        return;
    // scaleFactor() is the change since the previous step of the pinch, so it multiplies the
    // current scale.
    if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
        setZoomScale(m_scale * pinch->scaleFactor(), m_content->mapFromGlobal(pinch->centerPoint()));
    event->accept(pinch);
}

void ECMImagePreviewPhotoCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_content->setGeometry(IPS::kPageGap, 0, qMax(0, width() - 2 * IPS::kPageGap), height());
    placeImage();
}

void ECMImagePreviewPhotoCell::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPointF at = m_content->mapFrom(this, event->position());
    if (m_scale > 1.0)
        recoverSubviews();
    else
        setZoomScale(IPS::kMaximumZoom, at);
    // Accepting keeps the second click from the pager, where an unhandled double click would count
    // as a new press.
    event->accept();
}

void ECMImagePreviewPhotoCell::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // A wheel notch is 120 units, so one notch zooms by 1.25 and two by 1.5625; finer devices give
    // fractions of a step.
    const double steps = event->angleDelta().y() / 120.0;
    setZoomScale(m_scale * std::pow(1.25, steps), m_content->mapFrom(this, event->position()));
    event->accept();
}

#include "moc_ECMImagePreviewPhotoCell.cpp"

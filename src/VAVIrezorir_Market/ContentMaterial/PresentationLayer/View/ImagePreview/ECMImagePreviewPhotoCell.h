#pragma once
// An image page of the media preview: the picture fitted into the screen width, zoomed by
// pinching, by the wheel with Ctrl held or by a double click (in to the maximum about the
// point, or back out), panned by dragging while zoomed. The picture view carries the page's
// loading indicator while a poster is on its way. A tap does nothing. GUI thread; owned by the
// pager.

#include "ECMImagePreviewPager.h"

#include <QWidget>

class PZImageView;
class QGestureEvent;

class ECMImagePreviewPhotoCell : public QWidget, public ECMImagePreviewPage
{
    Q_OBJECT
public:
    explicit ECMImagePreviewPhotoCell(QWidget *parent = nullptr);

    // The picture view: the image loader fills it.
    PZImageView *imageView() const { return m_imageView; }
    // The item this page shows (the page's owner keeps it current).
    int index = -1;

    double zoomScale() const { return m_scale; }
    void setZoomScale(double scale, QPointF anchor);
    // Back to the whole picture, centred.
    void recoverSubviews();

    void showLoading();
    void hideLoading();
    bool isLoadingShown() const;

    QPointF panBy(QPointF delta) override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QRectF area() const;
    QRectF fittedRect() const;
    void placeImage();
    void gesture(QGestureEvent *event);

    QWidget *m_content = nullptr;
    PZImageView *m_imageView = nullptr;
    double m_scale = 1;
    // Centre of the picture relative to the centre of the area, in pixels of the zoomed picture.
    QPointF m_pan;
    QSize m_imageSize;
};

#pragma once
// The full-screen preview of the ID-card photo page: the camera's pictures filling the view
// (aspect-fill: scaled until both sides are covered, centred, the overflow cut), the card
// frame's corner marks and, while the camera starts, a start-up text and a hint. The frame is
// the page's to place; the mapping from view points to picture pixels is readable, so a crop
// takes exactly what the user saw inside the frame. GUI thread; owned by its page.

#include <QImage>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QWidget>

class ECIDCardScanView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kCornerLength = 18;

    explicit ECIDCardScanView(QWidget *parent = nullptr);

    QRectF cardFrame() const { return m_cardFrame; }
    void setCardFrame(const QRectF &frame);
    QColor cornerColor() const { return m_cornerColor; }
    void setCornerColor(const QColor &color);

    void startDeviceReadyingWithText(const QString &text, const QString &hint);
    void stopDeviceReadying();
    bool isDeviceReadying() const { return m_readying; }
    QString readyingText() const { return m_readyingText; }
    QString hintText() const { return m_hintText; }

    void showFrame(const QImage &frame);
    QImage currentFrame() const { return m_frame; }

    // Where a picture of `imageSize` shows in a view of `viewSize` (aspect-fill, centred).
    static QRectF aspectFillRect(const QSizeF &imageSize, const QSizeF &viewSize);
    // The picture pixels behind `viewRect` for a picture of `imageSize` shown in a view of
    // `viewSize`, clipped to the picture.
    static QRectF imageRectForViewRect(const QRectF &viewRect, const QSizeF &imageSize, const QSizeF &viewSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF m_cardFrame;
    QColor m_cornerColor;
    QImage m_frame;
    QString m_readyingText;
    QString m_hintText;
    bool m_readying = false;
};

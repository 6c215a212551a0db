#pragma once
// The components' image view: shows one image in its bounds as its content mode says (stretched
// to them by default, or filling them at the picture's own ratio with the overflow cut off, or
// fitted whole), or plays a list of frames (one pass per animation duration, repeating) while
// animating; with a corner radius the picture is cut to the rounded bounds. Clear background
// unless set; no touch handling. GUI thread; owned by its parent.

#include <QImage>
#include <QList>
#include <QWidget>

class QPainter;

class QTimer;

class PZImageView : public QWidget
{
    Q_OBJECT
public:
    explicit PZImageView(QWidget *parent = nullptr);
    explicit PZImageView(const QImage &image, QWidget *parent = nullptr);

    enum class ContentMode {
        ScaleToFill,     // stretched to the bounds
        ScaleAspectFill, // the picture's ratio, filling the bounds, centred, the overflow cut off
        ScaleAspectFit,  // the picture's ratio, whole and centred in the bounds
    };
    ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    // A stretchable picture: its left `left` and top `top` points and what lies right of and below
    // the next point column and row are drawn at their size, that column and row stretched to fill
    // the bounds (ignores the content mode). Negative: not stretchable.
    void setStretchCaps(int left, int top);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);

    QList<QImage> animationImages() const { return m_animationImages; }
    void setAnimationImages(const QList<QImage> &images);
    double animationDuration() const { return m_animationDuration; }
    void setAnimationDuration(double seconds);
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const;
    // Index of the frame on show while animating (tests).
    int currentFrame() const { return m_frame; }

    // The image's own size in points (0 × 0 without an image).
    QSize sizeHint() const override;

    // Drops the scaled pictures kept for all views (they are scaled again as needed).
    static void forgetKeptScaled();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture in its content mode onto `painter` (the view or its rounded layer).
    void paintShown(QPainter &painter, const QImage &shown);
    void advance();
    void drawShown(QPainter &painter, const QImage &shown) const;

    QImage m_image;
    // m_image scaled to the view as last drawn (not while animating), and the picture it came from;
    // also kept for all views by picture, size and pixel ratio.
    QImage m_scaled;
    qint64 m_scaledFrom = 0;
    QList<QImage> m_animationImages;
    double m_animationDuration = 0;
    QTimer *m_timer = nullptr;
    int m_frame = 0;
    ContentMode m_contentMode = ContentMode::ScaleToFill;
    double m_cornerRadius = 0;
    int m_capLeft = -1;
    int m_capTop = -1;
};

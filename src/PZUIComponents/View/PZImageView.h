#pragma once
// The components' image view: shows one image scaled into its bounds, or plays a list of
// frames (one pass per animation duration, repeating) while animating. Clear background unless
// set; no touch handling. GUI thread; owned by its parent.

#include <QImage>
#include <QList>
#include <QWidget>

class QTimer;

class PZImageView : public QWidget
{
    Q_OBJECT
public:
    explicit PZImageView(QWidget *parent = nullptr);
    explicit PZImageView(const QImage &image, QWidget *parent = nullptr);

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
    void advance();

    QImage m_image;
    // m_image scaled to the view as last drawn (not while animating), and the picture it came from;
    // also kept for all views by picture, size and pixel ratio.
    QImage m_scaled;
    qint64 m_scaledFrom = 0;
    QList<QImage> m_animationImages;
    double m_animationDuration = 0;
    QTimer *m_timer = nullptr;
    int m_frame = 0;
};

#pragma once
// The loading indicator: a clear overlay over a view's bounds (tag 19980, swallowing touches)
// holding a 72 × 64 dark box (212121 at 0.8, 4-pt corners) centred on the screen, with the
// loading animation and an optional one-line message. One flag for the whole app: while an
// indicator shows, requests to show another are ignored. The flag is tested when the call is
// made (any thread) and the view work is queued to the main thread in call order; hiding on
// any view clears it.

#include <QRectF>
#include <QString>
#include <QWidget>

class QLabel;
class PZImageView;

class PZLoadingView : public QWidget
{
    Q_OBJECT
public:
    // A null message shows the box without a label; an empty one still makes the label.
    static void showLoadingWithMessage(QWidget *view, const QString &message);
    static void showLoading(QWidget *view);
    // Clears the flag and removes the first overlay found in the view or below it.
    static void hideLoading(QWidget *view);
    static bool isShowing();
    // The view's indicator is asked for (queued, not yet shown) or shows, in the view or below it.
    static bool isShownOn(QWidget *view);
    // The first live overlay in the view or below it, if any.
    static PZLoadingView *loadingViewOf(QWidget *view);

    QString message() const;
    bool hasMessageLabel() const { return m_label != nullptr; }
    // Frames as laid out, in the overlay's coordinates (unrounded).
    QRectF boxFrame() const { return m_boxFrame; }
    QRectF imageFrame() const;
    QRectF labelFrame() const;
    QWidget *box() const { return m_box; }
    PZImageView *imageView() const { return m_imageView; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PZLoadingView(QWidget *host, const QString &message);

    QWidget *m_box = nullptr;
    PZImageView *m_imageView = nullptr;
    QLabel *m_label = nullptr;
    QRectF m_boxFrame;
    bool m_hasMessage = false;
};

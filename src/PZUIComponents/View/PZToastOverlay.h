#pragma once
// The toast: a clear overlay with the main screen's bounds on the key window (transparent for
// touches: a tap while it shows reaches the page beneath) holding a dark box (212121 at 0.8, 4-pt corners) with white centred
// 14-pt text wrapped within 172 points. Each call adds its own overlay; overlapping toasts
// stack until each one's time is up. Building is queued to the main thread; without a key
// window nothing is shown. GUI thread.

#include <QRectF>
#include <QString>
#include <QWidget>

class QLabel;

class PZToastOverlay : public QWidget
{
    Q_OBJECT
public:
    static void makeToast(const QString &message, int seconds = 2);
    // Routes the service layers' toast seam to this toast.
    static void install();
    // The overlays on the window, oldest first (tests).
    static QList<PZToastOverlay *> overlaysOn(QWidget *window);
    // Whether a toast with that text is on the window (a null text: any toast) (tests).
    static bool isShowing(QWidget *window, const QString &message = QString());
    // Removes the window's toasts at once (tests).
    static void removeAll(QWidget *window);

    QString message() const;
    QLabel *label() const { return m_label; }
    QWidget *box() const { return m_box; }
    // Frames as computed (unrounded): the label in the box, the box in the overlay.
    QRectF labelFrame() const { return m_labelFrame; }
    QRectF boxFrame() const { return m_boxFrame; }

private:
    PZToastOverlay(QWidget *window, const QString &message);

    QWidget *m_box = nullptr;
    QLabel *m_label = nullptr;
    QRectF m_labelFrame;
    QRectF m_boxFrame;
};

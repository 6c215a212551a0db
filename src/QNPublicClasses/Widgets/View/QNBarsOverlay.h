#pragma once
// Puts a full-window overlay (a pop-up list or card with its backdrop) into the key window and
// keeps it covering the window as the window resizes. Without a window the overlay shows as a
// phone-sized frameless window of its own. GUI thread.

#include <QObject>
#include <QPointer>

class QWidget;

class QNBarsOverlay : public QObject
{
    Q_OBJECT
public:
    // Parents `overlay` to the key window (or `host` when given), covers it, shows and raises it.
    static void present(QWidget *overlay, QWidget *host = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit QNBarsOverlay(QWidget *overlay);
    QPointer<QWidget> m_overlay;
};

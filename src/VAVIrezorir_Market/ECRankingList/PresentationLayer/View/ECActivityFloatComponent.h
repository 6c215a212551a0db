#pragma once
// The float button's window: a 60 × 60 overlay of the main window above every page and pop-up,
// dragged with the finger and snapped to 15 points from the nearer side (and off the status and
// tab bars) when let go; a touch that moved the window no more than 2 points is a tap on its
// button. One per main window, made on the first show() and kept (hidden between entries, where
// the last drag left it). GUI thread.

#include <QPoint>
#include <QPointer>
#include <QWidget>

class ECActivityFloatBtn;

class ECActivityFloatComponent : public QWidget
{
    Q_OBJECT
public:
    static constexpr int floatBtnW = 60;
    static constexpr int floatBtnH = 60;

    // Makes the window on the first call (at the bottom right), then shows it on top.
    static void show();
    static void hidden();
    // The window's button (made with the window); null before the first show().
    static ECActivityFloatBtn *suspendButton();
    // The window itself, or null before the first show().
    static ECActivityFloatComponent *instance();

    ECActivityFloatBtn *floatBtn();
    QPoint touchPoint;
    double touchBtnX = 0;
    double touchBtnY = 0;

    // Snaps the window from origin (btnX, btnY) to its side, in half a second.
    void setMovingDirectionWithBtnX(double btnX, double btnY);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ECActivityFloatComponent(QWidget *window);
    void touchBegan(const QPoint &windowPos);
    void touchMoved(const QPoint &windowPos);
    void touchEnded();
    void keepOnTop();
    QSize screen() const;

    ECActivityFloatBtn *m_floatBtn = nullptr;
    QPointer<QWidget> m_window;
    bool m_touching = false;
};

#pragma once
// The floating leave button "退出越权" on the main window while an override login holds: tag 998,
// at most one, brought to the front whenever it is looked for; a tap runs its action, a drag
// moves it without limits. GUI thread; owned by the main window.

#include <QWidget>

#include <functional>

class QLabel;

class QNOverPowerLogOutView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTag = 998;

    QNOverPowerLogOutView(const QRect &frame, std::function<void()> actionBlock, QWidget *parent);

    static void showLogOutViewWithActionBlock(std::function<void()> actionBlock);
    // The button on the main window (brought to the front), or nullptr.
    static QNOverPowerLogOutView *logOutViewShowIng();
    static void hideLogOutView();

    std::function<void()> actionBlock;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointF m_lastInParent;
    QPointF m_pressInParent;
    bool m_moved = false;
};

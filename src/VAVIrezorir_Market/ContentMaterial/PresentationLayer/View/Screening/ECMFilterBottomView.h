#pragma once
// The button bar at the foot of the screening page: a left button ("取消" while nothing is
// chosen, "重置" once something is) and the accent button "筛选". A tap hands its button's tag
// − 820 to bottomViewBlock: 0 reset, 1 confirm, 2 cancel. GUI thread; owned by its page.

#include <QWidget>

#include <functional>

class QPushButton;

class ECMFilterBottomView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kResetTag = 820;
    static constexpr int kConfirmTag = 821;
    static constexpr int kCancelTag = 822;

    explicit ECMFilterBottomView(QWidget *parent = nullptr);

    QPushButton *leftBtn() const { return m_leftBtn; }
    QPushButton *rightBtn() const { return m_rightBtn; }
    QWidget *lineView() const { return m_lineView; }

    bool isReset() const { return m_isReset; }
    void setIsReset(bool isReset);
    // The tag the left button carries now.
    int leftTag() const { return m_leftTag; }

    std::function<void(int value)> bottomViewBlock;

    void buttonAction(QPushButton *button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_leftBtn = nullptr;
    QPushButton *m_rightBtn = nullptr;
    QWidget *m_lineView = nullptr;
    bool m_isReset = false;
    int m_leftTag = kCancelTag;
};

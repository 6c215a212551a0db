#pragma once
// The bottom bar of the material filter panel: the left button cancels ("取消", offset 2) while
// nothing is chosen or applied and resets ("重置", offset 0) otherwise; the right button
// confirms ("筛选", offset 1) in either look — pale while nothing is chosen unless the page
// allows filtering with no item. A tap hands bottomViewBlock the button's tag less BTNTAG.
// GUI thread; owned by its page.

#include <QWidget>

#include <functional>

class QNButton;
class QAbstractButton;

class ECMateFilterBottomView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BTNTAG = 820;

    explicit ECMateFilterBottomView(QWidget *parent = nullptr);

    QNButton *leftBtn() const { return m_leftBtn; }
    QNButton *rightBtn() const { return m_rightBtn; }
    QWidget *lineView() const { return m_lineView; }
    std::function<void(int offset)> bottomViewBlock;

    bool isReset() const { return m_isReset; }
    void setIsReset(bool isReset);
    bool isCanFilterWithNoItems() const { return m_isCanFilterWithNoItems; }
    void setIsCanFilterWithNoItems(bool can);

    void buttonAction(QAbstractButton *button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLook();
    void layoutButtons();

    QNButton *m_leftBtn = nullptr;
    QNButton *m_rightBtn = nullptr;
    QWidget *m_lineView = nullptr;
    bool m_isReset = false;
    bool m_isCanFilterWithNoItems = false;
    int m_groundWidth = 0;
};

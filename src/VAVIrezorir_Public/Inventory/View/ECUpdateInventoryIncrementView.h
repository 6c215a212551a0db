#pragma once
// The mode pop-up's content: "增加" and "减少", the chosen one marked; a tap reports the mode.

#include <QWidget>
#include <functional>

class QNButton;

class ECUpdateInventoryIncrementView : public QWidget
{
    Q_OBJECT
public:
    explicit ECUpdateInventoryIncrementView(QWidget *parent = nullptr);
    static ECUpdateInventoryIncrementView *xibView() { return new ECUpdateInventoryIncrementView; }

    std::function<void(bool increase)> onClickBtnBlock;
    bool isIncrease() const { return m_increase; }
    void setIncrease(bool increase);
    QNButton *increaseBtn() const { return m_increaseBtn; }
    QNButton *reduceBtn() const { return m_reduceBtn; }
    // Which button carries the chosen mark.
    bool increaseMarked() const { return m_increase; }

private:
    void choose(bool increase);

    bool m_increase = false;
    QNButton *m_increaseBtn = nullptr;
    QNButton *m_reduceBtn = nullptr;
};

#pragma once
// The small bottom pop-up in which the stock-change mode is switched between increase and
// decrease; a choice is reported through onClickBtnBlock and closes it. Owned by the main
// stock-change pop-up, which shows it over itself.

#include "ECBasePopViewController.h"

#include <functional>

class ECUpdateInventoryIncrementView;

class ECUpdateInventoryIncrementVC : public ECBasePopViewController
{
    Q_OBJECT
public:
    explicit ECUpdateInventoryIncrementVC(QWidget *parent = nullptr);

    std::function<void(bool increase)> onClickBtnBlock;
    bool isIncrease() const { return m_increase; }
    void setIncrease(bool increase);
    ECUpdateInventoryIncrementView *styleView();

protected:
    void viewDidLoad() override;

private:
    bool m_increase = false;
    ECUpdateInventoryIncrementView *m_styleView = nullptr;
};

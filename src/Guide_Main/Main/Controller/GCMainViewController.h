#pragma once
// The factory of the guide's workbench cards; never shown. Each operation makes a new card (by
// class name, so a card missing from the build gives no card), loads the card's list and
// answers (card, height) once the list has arrived or failed. The card belongs to the
// receiver of the answer. GUI thread.

#include "QNBaseViewController.h"

#include <functional>
#include <memory>

class GCMainViewModel;

class GCMainViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    using CardBlock = std::function<void(QWidget *view, double height)>;

    Q_INVOKABLE explicit GCMainViewController(QWidget *parent = nullptr);
    ~GCMainViewController() override;

    GCMainViewModel *viewModel();

    // Each returns false, and never calls the block, when the card's class is not available.
    bool creatMineCustomerViewWithFinishedBlock(CardBlock block);
    bool creatHotGoodSViewWithFinishedBlock(CardBlock block);
    bool creatMineTaskViewWithFinishedBlock(CardBlock block);

private:
    std::unique_ptr<GCMainViewModel> m_viewModel;
};

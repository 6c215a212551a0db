/*
 * Connects the mode-choosing view to the pop-up that shows it. The mode is kept here as well as in
 * the view, and a tap updates it, reports it and closes the pop-up, in that order.
 */
#include "ECUpdateInventoryIncrementVC.h"

#include "ECUpdateInventoryIncrementView.h"

#include <QPointer>

ECUpdateInventoryIncrementVC::ECUpdateInventoryIncrementVC(QWidget *parent)
    : ECBasePopViewController(parent)
{
}

ECUpdateInventoryIncrementView *ECUpdateInventoryIncrementVC::styleView()
{
    // Created on first use with the current mode, so setIncrease works before the pop-up has ever
    // been shown.
    if (!m_styleView) {
        m_styleView = ECUpdateInventoryIncrementView::xibView();
        m_styleView->setIncrease(m_increase);
    }
    return m_styleView;
}

void ECUpdateInventoryIncrementVC::setIncrease(bool increase)
{
    m_increase = increase;
    styleView()->setIncrease(increase);
}

void ECUpdateInventoryIncrementVC::viewDidLoad()
{
    ECBasePopViewController::viewDidLoad();
    styleView()->setIncrease(m_increase);
    addContentSubview(styleView());
    QPointer<ECUpdateInventoryIncrementVC> self(this);
    styleView()->onClickBtnBlock = [self](bool increase) {
        if (!self)
            return;
        // Stored before the callback, so isIncrease() already answers with the new mode inside it.
        self->m_increase = increase;
        if (self->onClickBtnBlock)
            self->onClickBtnBlock(increase);
        self->dismiss();
    };
}

#include "moc_ECUpdateInventoryIncrementVC.cpp"

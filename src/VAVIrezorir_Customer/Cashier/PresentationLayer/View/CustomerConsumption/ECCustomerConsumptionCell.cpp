#include "ECCustomerConsumptionCell.h"

ECCustomerConsumptionCell::ECCustomerConsumptionCell(qint64 viewStyle, QWidget *parent)
    : QNBaseTableViewCell(CellStyle::Default, QStringLiteral("ECCustomerConsumptionCell_%1").arg(viewStyle), parent)
{
    setViewStyle(viewStyle);
}

void ECCustomerConsumptionCell::setViewStyle(qint64 viewStyle)
{
    m_viewStyle = viewStyle;
    delete m_view.data();
    auto *view = ECCustomerConsumptionItemView::loadContentWithStyle(viewStyle);
    view->setParent(contentView());
    view->setGeometry(contentView()->rect());
    view->show();
    QPointer<ECCustomerConsumptionCell> self(this);
    view->onClickAllBtnActionBlock = [self] {
        if (self && self->onClickAllBtnActionBlock)
            self->onClickAllBtnActionBlock();
    };
    m_view = view;
}

void ECCustomerConsumptionCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    if (m_view)
        m_view->setGeometry(contentView()->rect());
}

#include "moc_ECCustomerConsumptionCell.cpp"

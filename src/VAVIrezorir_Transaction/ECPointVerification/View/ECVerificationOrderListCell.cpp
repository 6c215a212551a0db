/*
 * Stacks an order's head, goods lines and pickup details in one table cell. One pure layout
 * function serves both the height asked for before a cell exists and the geometry of the live
 * cell, so the two agree. Filling the cell writes the order into the child views, records the
 * number of goods lines and lays out; a resize lays out again from that recorded number.
 */
#include "ECVerificationOrderListCell.h"

#include "ECVerificationOrderListBottomView.h"
#include "ECVerificationOrderStyle.h"
#include "ECVerificationOrderTopView.h"
#include "ECVerificationOrderView.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QPointer>

ECVerificationOrderListCell::ECVerificationOrderListCell(CellStyle style, const QString &reuseIdentifier,
                                                         QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECVerificationOrderStyle;
    setShowsSeparator(false);
    S::setBackground(this, S::theme(S::kMainWhiteId));
    S::setBackground(contentView(), S::theme(S::kMainWhiteId));
    m_topView = new ECVerificationOrderTopView(contentView());
    m_orderListView = new ECVerificationOrderView(contentView());
    m_bottomView = new ECVerificationOrderListBottomView(contentView());
    // The index path is read when the tap arrives, not when the block is made, so a reused cell
    // reports the row it was given last. The flag is ignored because the head has already flipped
    // its own mark.
    m_topView->setSelectedBlock([this](bool) {
        UIResponder_Callback::performOperationWithCallbackControllers(
            this, {},
            {{QStringLiteral("method"), QStringLiteral("selctedIndexPath")},
             {QStringLiteral("params"), QVariant::fromValue(m_indexPath)}});
    });
}

// Heights depend on the number of lines alone. Two goods lines give a head at 0 to 44, goods from
// 44 with a height of 192, details from 236 with a height of 110, and a card height of 346. With
// no lines the goods part has height 0 and the card is 154 high.
ECVerificationOrderListCell::Layout ECVerificationOrderListCell::layoutForLines(qsizetype goodsLines, int width)
{
    namespace S = ECVerificationOrderStyle;
    Layout layout;
    const int headerHeight = int(S::kCardHeaderHeight);
    const int goodsHeight = int(S::kGoodsLineHeight * double(goodsLines));
    layout.header = QRect(0, 0, width, headerHeight);
    layout.goods = QRect(0, headerHeight, width, goodsHeight);
    layout.details = QRect(0, headerHeight + goodsHeight, width, int(S::kCardDetailsHeight));
    layout.height = layout.details.y() + layout.details.height();
    return layout;
}

ECVerificationOrderListCell::Layout ECVerificationOrderListCell::layoutForModel(const ECVerificationOrderListModel &model,
                                                                              int width)
{
    return layoutForLines(model.selfPickupGoodsList().size(), width);
}

double ECVerificationOrderListCell::cellHeightForModel(const ECVerificationOrderListModel &model)
{
    // Width 0 will do here, since the width never enters the height.
    return layoutForModel(model, 0).height;
}

void ECVerificationOrderListCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast checks no type, so this cell must be given order rows only.
    const auto order = std::static_pointer_cast<ECVerificationOrderListModel>(model);
    if (!order)
        return;
    m_topView->setSelected(order->isSelected);
    m_topView->orderNumLabel()->setText(QStringLiteral("订单编号：%1").arg(order->orderNo));
    m_topView->orderStateLabel()->setText(order->selfPickupOrderStatusName);
    m_orderListView->setItems(order->selfPickupGoodsList());
    // Kept for resizeEvent, which has no model to count from.
    m_goodsLines = int(order->selfPickupGoodsList().size());
    m_bottomView->setModel(*order);
    // A reused cell of unchanged size gets no resize event, so a new number of lines has to be
    // laid out here.
    layoutCard();
}

void ECVerificationOrderListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutCard();
}

void ECVerificationOrderListCell::layoutCard()
{
    const int w = contentView()->width();
    Layout layout = layoutForLines(m_goodsLines, w);
    // The details stand on the card's bottom.
    layout.details.moveBottom(qMax(layout.details.bottom(), contentView()->height() - 1));
    m_topView->setGeometry(layout.header);
    m_orderListView->setGeometry(layout.goods);
    m_orderListView->setVisible(layout.goods.height() > 0);
    m_bottomView->setGeometry(layout.details);
}

void ECVerificationOrderListCell::setCurrencySign(const QString &sign)
{
    // The goods view copies the sign into a row's cell when the table asks for that cell, so it
    // has to be here before the fill reloads the table.
    m_orderListView->currencySign = sign;
    m_bottomView->currencySign = sign;
}

QString ECVerificationOrderListCell::currencySign() const
{
    return m_bottomView->currencySign;
}

#include "moc_ECVerificationOrderListCell.cpp"

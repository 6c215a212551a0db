/*
 * Fills the base class's labels from an order in one of two ways and places them on one row. Both
 * fillings store the order, set the texts and only then call layoutLabels, which measures those
 * texts. A tap passes the stored order and section to the delegate, looked up at that moment.
 */
#include "ECOrderListHeaderView.h"

#include "ECTSPublicStyle.h"
#include "UIView_Copy.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
ECSectionHeaderBase::Look orderListHeaderLook()
{
    ECSectionHeaderBase::Look look;
    look.background = Qt::white;
    look.title = ECTSPublicStyle::hex(ECTSPublicStyle::kTitleHex);
    look.subTitle = ECTSPublicStyle::hex(ECTSPublicStyle::kSubTextHex);
    look.status = ECTSPublicStyle::theme(ECTSPublicStyle::kMainOneId);
    return look;
}
} // namespace

ECOrderListHeaderView::ECOrderListHeaderView(QWidget *parent) : ECSectionHeaderBase(orderListHeaderLook(), parent) {}

ECOrderListHeaderView *ECOrderListHeaderView::xibView() { return new ECOrderListHeaderView; }

void ECOrderListHeaderView::setDelegate(ECOrderListHeaderViewDelegate *delegate, QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    // A QPointer reads null both when no object was given and when its object has died; this flag
    // tells the two apart.
    m_delegateTracked = delegateObject != nullptr;
}

ECOrderListHeaderViewDelegate *ECOrderListHeaderView::delegate() const
{
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

void ECOrderListHeaderView::setOrderModel(const ECOrderModelPtr &order)
{
    // Stored even when null: the labels then keep their earlier texts, while a tap would report a
    // null order.
    m_orderModel = order;
    if (!order)
        return;
    cellTitleLabel()->setText(QStringLiteral("下单时间:%1").arg(order->createTime()));
    cellSubTitleLabel()->setText(order->channelTypeName);
    cellDetaillabel()->setText(order->orderStatusName);
    layoutLabels();
}

// Leaves the subtitle label's text as it is.
void ECOrderListHeaderView::setUpDetailOrderModel(const ECOrderModelPtr &order)
{
    m_orderModel = order;
    if (!order)
        return;
    cellTitleLabel()->setText(QStringLiteral("订单编号:%1").arg(order->orderNo));
    cellDetaillabel()->setText(order->orderStatusName);
    UIView_Copy::setIsShowCopy(this, true);
    UIView_Copy::setCopyString(this, order->orderNo);
    layoutLabels();
}

void ECOrderListHeaderView::tapped()
{
    if (ECOrderListHeaderViewDelegate *target = delegate())
        target->clickHeaderView(this, m_orderModel, section);
}

// The status gets its full width first, the title what it needs of the rest, the subtitle the
// remainder. At width 375 with a status text of 40, the status starts at 316 and the title may
// take 291; a title text of 150 gets 154, leaving the subtitle 130 from x 176.
void ECOrderListHeaderView::layoutLabels()
{
    QLabel *title = cellTitleLabel();
    QLabel *subTitle = cellSubTitleLabel();
    QLabel *status = cellDetaillabel();
    const int top = int(topSpaceHeiCon());
    const int h = qMax(0, height() - top);
    const int statusWidth = QFontMetrics(status->font()).horizontalAdvance(status->text()) + 4;
    status->setGeometry(width() - 15 - statusWidth, top, statusWidth, h);
    const int titleWidth = QFontMetrics(title->font()).horizontalAdvance(title->text()) + 4;
    const int titleRoom = qMax(0, width() - 15 - statusWidth - 10 - 15);
    title->setGeometry(15, top, qMin(titleWidth, titleRoom), h);
    const int subLeft = title->geometry().right() + 8;
    // A title filling all its room leaves a negative remainder, which becomes width 0.
    subTitle->setGeometry(subLeft, top, qMax(0, width() - 15 - statusWidth - 10 - subLeft), h);
}

#include "moc_ECOrderListHeaderView.cpp"

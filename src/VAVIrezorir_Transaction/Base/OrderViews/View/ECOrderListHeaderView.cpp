#include "ECOrderListHeaderView.h"

#include "ECTSPublicStyle.h"
#include "UIView_Copy.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

ECOrderListHeaderView::ECOrderListHeaderView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto makeLabel = [this](double size, const QColor &color, Qt::Alignment align) {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText); // server texts, never markup
        label->setFont(ECTSPublicStyle::systemFont(size));
        label->setAlignment(align | Qt::AlignVCenter);
        ECTSPublicStyle::setTextColor(label, color);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    };
    m_cellTitleLabel = makeLabel(13, ECTSPublicStyle::hex(ECTSPublicStyle::kTitleHex), Qt::AlignLeft);
    m_cellSubTitleLabel = makeLabel(12, ECTSPublicStyle::hex(ECTSPublicStyle::kSubTextHex), Qt::AlignLeft);
    m_cellDetaillabel = makeLabel(13, ECTSPublicStyle::theme(ECTSPublicStyle::kMainOneId), Qt::AlignRight);
    setIsShowSpces(true);
}

ECOrderListHeaderView *ECOrderListHeaderView::xibView() { return new ECOrderListHeaderView; }

void ECOrderListHeaderView::setDelegate(ECOrderListHeaderViewDelegate *delegate, QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    m_delegateTracked = delegateObject != nullptr;
}

ECOrderListHeaderViewDelegate *ECOrderListHeaderView::delegate() const
{
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

void ECOrderListHeaderView::setIsShowSpces(bool show)
{
    m_isShowSpces = show;
    m_topSpaceHeiCon = show ? kTopSpace : 0;
    layoutLabels();
}

void ECOrderListHeaderView::setOrderModel(const ECOrderModelPtr &order)
{
    m_orderModel = order;
    if (!order)
        return;
    m_cellTitleLabel->setText(QStringLiteral("下单时间:%1").arg(order->createTime()));
    m_cellSubTitleLabel->setText(order->channelTypeName);
    m_cellDetaillabel->setText(order->orderStatusName);
    layoutLabels();
}

void ECOrderListHeaderView::setUpDetailOrderModel(const ECOrderModelPtr &order)
{
    m_orderModel = order;
    if (!order)
        return;
    m_cellTitleLabel->setText(QStringLiteral("订单编号:%1").arg(order->orderNo));
    m_cellDetaillabel->setText(order->orderStatusName);
    UIView_Copy::setIsShowCopy(this, true);
    UIView_Copy::setCopyString(this, order->orderNo);
    layoutLabels();
}

void ECOrderListHeaderView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_pressTimer.start();
    QWidget::mousePressEvent(event);
}

void ECOrderListHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    bool tapped = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // A long press of a copyable header offers the copy menu; it opens nothing. The menu's own
    // timer may fire a little before the press has lasted kLongPressMs by this clock, so a menu
    // that is up counts as a long press too.
    if (UIView_Copy::isShowCopy(this)
        && (m_pressTimer.elapsed() >= UIView_Copy::kLongPressMs || copyMenuShown()))
        tapped = false;
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
    if (!tapped)
        return;
    if (ECOrderListHeaderViewDelegate *target = delegate())
        target->clickHeaderView(this, m_orderModel, section);
}

bool ECOrderListHeaderView::copyMenuShown() const
{
    const QMenu *menu = findChild<QMenu *>(QStringLiteral("copyMenu"), Qt::FindDirectChildrenOnly);
    return menu && menu->isVisible();
}

void ECOrderListHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutLabels();
}

void ECOrderListHeaderView::layoutLabels()
{
    const int top = int(m_topSpaceHeiCon);
    const int h = qMax(0, height() - top);
    const int statusWidth = QFontMetrics(m_cellDetaillabel->font()).horizontalAdvance(m_cellDetaillabel->text()) + 4;
    m_cellDetaillabel->setGeometry(width() - 15 - statusWidth, top, statusWidth, h);
    const int titleWidth = QFontMetrics(m_cellTitleLabel->font()).horizontalAdvance(m_cellTitleLabel->text()) + 4;
    const int titleRoom = qMax(0, width() - 15 - statusWidth - 10 - 15);
    m_cellTitleLabel->setGeometry(15, top, qMin(titleWidth, titleRoom), h);
    const int subLeft = m_cellTitleLabel->geometry().right() + 8;
    m_cellSubTitleLabel->setGeometry(subLeft, top, qMax(0, width() - 15 - statusWidth - 10 - subLeft), h);
}

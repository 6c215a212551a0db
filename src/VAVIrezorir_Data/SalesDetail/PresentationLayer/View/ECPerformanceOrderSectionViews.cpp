/*
 * Frames the rows of a record with a head and a foot, and turns a mouse release inside either into
 * a callback carrying its section. The owner sets section and callback. The foot has one setter
 * for trades and one for goods records; each writes all five labels and then lays them out again,
 * because the place of the amount depends on its text. The foot's currency sign is read in those
 * setters, so it has to be set before them.
 */
#include "ECPerformanceOrderSectionViews.h"

#include "ECPerformanceGoodModel.h"
#include "ECPerformanceOrderListModel.h"
#include "ECSalesDetailStyle.h"
#include "QNString.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
QLabel *posLabel(QWidget *parent, double size, const QColor &colour, Qt::Alignment align, bool bold = false)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // server texts, never markup
    label->setFont(ECSalesDetailStyle::systemFont(size, bold));
    label->setAlignment(align | Qt::AlignVCenter);
    // Mouse events pass by the labels to the view itself, so the whole area answers a tap.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    ECSalesDetailStyle::setTextColor(label, colour);
    return label;
}

void posCard(QWidget *view)
{
    view->setAutoFillBackground(true);
    ECSalesDetailStyle::setBackground(view, ECSalesDetailStyle::cardGround());
}
} // namespace

ECPerformanceOrderHeaderView::ECPerformanceOrderHeaderView(QWidget *parent) : QWidget(parent)
{
    posCard(this);
    m_title = posLabel(this, 13, ECSalesDetailStyle::titleText(), Qt::AlignLeft);
    m_detail = posLabel(this, 13, ECSalesDetailStyle::detailText(), Qt::AlignRight);
}

void ECPerformanceOrderHeaderView::setTitlsStr(const QString &title)
{
    m_title->setText(title);
}

void ECPerformanceOrderHeaderView::setDetailStr(const QString &detail)
{
    m_detailStr = detail;
    m_detail->setText(detail);
}

void ECPerformanceOrderHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Qt delivers the release to the widget that was pressed, even if the pointer has since left
    // it. The position test drops such a release, so dragging off the head cancels the tap.
    if (rect().contains(event->position().toPoint()) && callback)
        callback(section);
}

void ECPerformanceOrderHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int inset = ECSalesDetailStyle::kSideInset;
    const int w = width() - 2 * inset;
    // Multiplying before dividing matters in integers, as 7 / 10 alone would be 0. A view 375 wide
    // has 345 inside the insets, of which the title gets 241 and the detail the remaining 104.
    m_title->setGeometry(inset, 10, w * 7 / 10, height() - 10);
    m_detail->setGeometry(inset + w * 7 / 10, 10, w - w * 7 / 10, height() - 10);
}

ECPerformanceOrderFooterView::ECPerformanceOrderFooterView(QWidget *parent) : QWidget(parent)
{
    posCard(this);
    m_name = posLabel(this, 12, ECSalesDetailStyle::detailText(), Qt::AlignLeft);
    m_order = posLabel(this, 12, ECSalesDetailStyle::detailText(), Qt::AlignLeft);
    m_rewardWay = posLabel(this, 12, ECSalesDetailStyle::detailText(), Qt::AlignRight);
    m_payType = posLabel(this, 12, ECSalesDetailStyle::titleText(), Qt::AlignRight);
    m_pay = posLabel(this, 16, ECSalesDetailStyle::titleText(), Qt::AlignRight, true);
}

void ECPerformanceOrderFooterView::setListModel(const ECPerformanceOrderListModel &trade)
{
    // The nickname goes in with a single arg call, so a "%1" inside it stays as written.
    m_name->setText(QStringLiteral("客户昵称:%1").arg(trade.userNickname));
    m_order->setText(QStringLiteral("交易号:%1").arg(trade.tradeId));
    // Emptied, not skipped, so no reward way from an earlier setGoodsModel stays beside a trade.
    m_rewardWay->clear();
    m_pay->setText(QNString::formatTwoDecimals(trade.commissionAmount));
    m_payType->setText(QStringLiteral("业绩:%1").arg(currencySign));
    layoutParts();
}

void ECPerformanceOrderFooterView::setGoodsModel(const ECPerformanceGoodModel &good)
{
    m_name->setText(QStringLiteral("客户昵称:%1").arg(good.userNickname));
    m_order->setText(QStringLiteral("交易号:%1").arg(good.tradeId));
    m_rewardWay->setText(QStringLiteral("奖励方式:") + good.commissionTypeDesc);
    m_pay->setText(QNString::formatTwoDecimals(good.commissionRewardAmount));
    m_payType->setText(QStringLiteral("提成金额:%1").arg(currencySign));
    layoutParts();
}

void ECPerformanceOrderFooterView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Same rule as in the head: a release outside the foot reports nothing.
    if (rect().contains(event->position().toPoint()) && callback)
        callback(section);
}

void ECPerformanceOrderFooterView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

// Works from the current text as well as the width, so it runs after each setter and each resize.
// For a width of 375 and an amount 60 wide, the amount gets 64 and starts at 296. Its caption runs
// from 227 to 296 and, being right-aligned, ends right where the amount's box begins.
void ECPerformanceOrderFooterView::layoutParts()
{
    const int inset = ECSalesDetailStyle::kSideInset;
    const int w = width() - 2 * inset;
    const int half = w / 2;
    m_name->setGeometry(inset, 6, half, 22);
    m_order->setGeometry(inset, 30, half + 40, 22);
    m_rewardWay->setGeometry(inset + half, 6, w - half, 22);
    // The amount right-aligned at the edge, its caption just before it.
    const int payWidth = qMin(m_pay->fontMetrics().horizontalAdvance(m_pay->text()) + 4, w - half);
    m_pay->setGeometry(inset + w - payWidth, 30, payWidth, 22);
    // The caption gets only what the amount leaves, and width 0 when nothing is left.
    m_payType->setGeometry(inset + half + 40, 30, qMax(0, w - half - 40 - payWidth), 22);
}

#include "moc_ECPerformanceOrderSectionViews.cpp"

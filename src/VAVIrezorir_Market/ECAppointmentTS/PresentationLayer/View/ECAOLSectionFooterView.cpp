/*
 * Draws the amount received for one order and turns a press and release on the strip into
 * selectCallBack. The caption with its currency sign is set apart from the amount, so reloading
 * for another order leaves the sign alone. Both labels are right-aligned and laid out side by
 * side, so they read as one text.
 */
#include "ECAOLSectionFooterView.h"

#include "ECApptHandleStyle.h"
#include "QNString.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
namespace Style = ECApptHandleStyle;
}

ECAOLSectionFooterView::ECAOLSectionFooterView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ECAOLSectionFooterView"));
    Style::setBackground(this, Style::hex(Style::kWhite));
    m_signLabel = new QLabel(QStringLiteral("实收款："), this);
    m_signLabel->setObjectName(QStringLiteral("signLabel"));
    m_signLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_signLabel->setFont(Style::systemFont(13));
    Style::setTextColor(m_signLabel, Style::theme(Style::kMainThreeId));
    m_moneyLabel = new QLabel(this);
    m_moneyLabel->setObjectName(QStringLiteral("moneyLabel"));
    m_moneyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_moneyLabel->setFont(Style::systemFont(15, true));
    Style::setTextColor(m_moneyLabel, Style::theme(Style::kMainTwoId));
}

// Rewrites the whole caption, so calling it again replaces the old sign instead of adding a second
// one.
void ECAOLSectionFooterView::setCurrencySign(const QString &currencySign)
{
    m_signLabel->setText(QStringLiteral("实收款：%1").arg(currencySign));
}

// The view is created without a parent; whoever receives it must give it one or delete it.
ECAOLSectionFooterView *ECAOLSectionFooterView::loadSectionFooterViewData(const ECAsstOrderListDataInfoPtr &order)
{
    auto *view = new ECAOLSectionFooterView;
    view->loadData(order);
    return view;
}

void ECAOLSectionFooterView::loadData(const ECAsstOrderListDataInfoPtr &order)
{
    // Without an order the amount shown before stays in place.
    if (!order)
        return;
    m_moneyLabel->setText(QNString::decimalNumberWithDouble(order->orderAmount));
}

void ECAOLSectionFooterView::selectAction()
{
    if (selectCallBack)
        selectCallBack();
}

// Accepting the press makes Qt send the matching release to this widget and keeps the press from
// going on to the parent.
void ECAOLSectionFooterView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ECAOLSectionFooterView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A finger or pointer that slides off before release cancels the tap.
    if (rect().contains(event->position().toPoint()))
        selectAction();
}

void ECAOLSectionFooterView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int h = height();
    // Room for the text plus 4 pixels, but at least 40: a text 60 wide gets 64, one 20 wide gets
    // 40. The caption takes the rest and ends exactly where the amount begins.
    const int moneyWidth = std::max(40, m_moneyLabel->fontMetrics().horizontalAdvance(m_moneyLabel->text()) + 4);
    m_moneyLabel->setGeometry(width() - Style::kSide - moneyWidth, 0, moneyWidth, h);
    m_signLabel->setGeometry(Style::kSide, 0, std::max(0, width() - 2 * Style::kSide - moneyWidth), h);
}

#include "moc_ECAOLSectionFooterView.cpp"

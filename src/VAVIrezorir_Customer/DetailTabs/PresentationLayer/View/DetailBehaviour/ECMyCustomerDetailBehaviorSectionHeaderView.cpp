/*
 * Shows one line of day text in a single label. The constructor sets the font, the colour and a
 * height of 30, dataFill sets the text, and resizeEvent fits the label to the view.
 */
#include "ECMyCustomerDetailBehaviorSectionHeaderView.h"

#include "ECCustomerDetailTabsStyle.h"
#include "ECMyCustomerDetailBehaviorModel.h"
#include "QNString.h"

#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace ECTabsStyle = ECCustomerDetailTabsStyle;

ECMyCustomerDetailBehaviorSectionHeaderView::ECMyCustomerDetailBehaviorSectionHeaderView(QWidget *parent)
    : QWidget(parent)
    , m_timeLabel(new QLabel(this))
{
    // Plain text, so markup characters in the server's text show as they are.
    m_timeLabel->setTextFormat(Qt::PlainText);
    m_timeLabel->setFont(ECTabsStyle::systemFont(13, true));
    QPalette palette = m_timeLabel->palette();
    palette.setColor(QPalette::WindowText, ECTabsStyle::theme("kMain_three"));
    m_timeLabel->setPalette(palette);
    resize(int(QWidget::width()), 30);
}

void ECMyCustomerDetailBehaviorSectionHeaderView::dataFill(const ECMyCustomerDetailBehaviorDataListModel &day)
{
    m_timeLabel->setText(QNString::stringChange(day.dateTime));
}

void ECMyCustomerDetailBehaviorSectionHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout manages the label, so it must be placed on each resize; std::max keeps its width
    // at 0 when the view is narrower than both insets.
    m_timeLabel->setGeometry(ECTabsStyle::kInset, 0, std::max(0, width() - 2 * ECTabsStyle::kInset), height());
}

#include "moc_ECMyCustomerDetailBehaviorSectionHeaderView.cpp"

/*
 * Keeps a single centred white label stretched over the whole view.
 */
#include "ECInviteCustomerPromptView.h"

#include "ECGuideTaskStyle.h"

#include <QLabel>

ECInviteCustomerPromptView::ECInviteCustomerPromptView(QWidget *parent)
    : QWidget(parent)
    , m_promptLabel(new QLabel(this))
{
    // Text is shown literally, markup included.
    m_promptLabel->setTextFormat(Qt::PlainText);
    m_promptLabel->setAlignment(Qt::AlignCenter);
    m_promptLabel->setFont(ECGuideTaskStyle::font(13));
    ECGuideTaskStyle::textColour(m_promptLabel, Qt::white);
}

void ECInviteCustomerPromptView::setText(const QString &text)
{
    m_promptLabel->setText(text);
    // Shows the label again even if it was hidden through promptLabel().
    m_promptLabel->show();
}

void ECInviteCustomerPromptView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_promptLabel->setGeometry(rect());
}

#include "moc_ECInviteCustomerPromptView.cpp"

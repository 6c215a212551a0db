#include "ECRightsStatusHeaderView.h"

#include "ECRightsOperationStyle.h"

#include <QLabel>

ECRightsStatusHeaderView::ECRightsStatusHeaderView(QWidget *parent)
    : QWidget(parent)
{
    ECRightsOperationStyle::paint(this, ECRightsOperationStyle::theme(ECRightsOperationStyle::kWhite));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setFont(ECRightsOperationStyle::font(15, true));
    ECRightsOperationStyle::textColour(m_titleLabel, ECRightsOperationStyle::theme(ECRightsOperationStyle::kBlack));
}

void ECRightsStatusHeaderView::fillHeaderView(const QString &text)
{
    m_titleLabel->setText(text.isNull() ? QStringLiteral("") : text);
}

void ECRightsStatusHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int m = ECRightsOperationStyle::kMargin;
    m_titleLabel->setGeometry(m, 0, qMax(0, width() - 2 * m), height());
}

#include "moc_ECRightsStatusHeaderView.cpp"

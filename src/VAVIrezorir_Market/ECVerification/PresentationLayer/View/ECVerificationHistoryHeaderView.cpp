/*
 * Sets up one plain-text label on a white strip and stretches it over the full height between the
 * side margins on each resize. The label starts empty; its text is set from outside through
 * labTitle().
 */
#include "ECVerificationHistoryHeaderView.h"

#include "ECVerificationStyle.h"
#include "QNTableView.h"

#include <QLabel>

ECVerificationHistoryHeaderView::ECVerificationHistoryHeaderView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECVerificationStyle;
    setObjectName(QStringLiteral("ECVerificationHistoryHeaderView"));
    S::setBackground(this, S::hex(S::kWhite));
    m_labTitle = new QLabel(this);
    m_labTitle->setObjectName(QStringLiteral("labTitle"));
    m_labTitle->setTextFormat(Qt::PlainText);
    m_labTitle->setFont(S::systemFont(14));
    S::setTextColor(m_labTitle, S::theme(S::kMainFourId));
    // A plain QWidget has no reuse identifier of its own, so the table is told it here.
    QNTableView::setHeaderFooterReuseIdentifier(this, QString::fromLatin1(kReuseIdentifier));
}

void ECVerificationHistoryHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    namespace S = ECVerificationStyle;
    m_labTitle->setGeometry(S::kSide, 0, qMax(0, width() - 2 * S::kSide), height());
}

#include "moc_ECVerificationHistoryHeaderView.cpp"

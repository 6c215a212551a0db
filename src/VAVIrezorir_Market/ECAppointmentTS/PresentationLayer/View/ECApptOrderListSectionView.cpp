/*
 * Shows a section header with a bold date on the left and a count on the right, over the page's
 * grey. loadSectionViewWithDate makes a new header and fills it through loadDate, the same method
 * that refills a reused one, so both paths give the same texts.
 */
#include "ECApptOrderListSectionView.h"

#include "ECAppointmentStyle.h"

#include "QNTableView.h"

#include <QLabel>

ECApptOrderListSectionView::ECApptOrderListSectionView(QWidget *parent)
    : QWidget(parent)
{
    namespace S = ECAppointmentStyle;
    setAutoFillBackground(true);
    S::setBackground(this, S::hex(S::kPageGrey));
    m_timeLabel = new QLabel(this);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setTextFormat(Qt::PlainText);
    m_timeLabel->setFont(S::systemFont(15, true));
    S::setTextColor(m_timeLabel, S::theme(S::kMainTwoId));
    m_countLabel = new QLabel(this);
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_countLabel->setTextFormat(Qt::PlainText);
    m_countLabel->setFont(S::systemFont(13));
    m_countLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    S::setTextColor(m_countLabel, S::theme(S::kMainFourId));
    // Tagging in the constructor gives every header its reuse identifier, whether it is made
    // directly or by loadSectionViewWithDate.
    QNTableView::setHeaderFooterReuseIdentifier(this, QString::fromLatin1(kReuseIdentifier));
}

ECApptOrderListSectionView *ECApptOrderListSectionView::loadSectionViewWithDate(const QString &date, qint64 count)
{
    // Created without a parent, so the header belongs to the caller until something adopts it.
    auto *view = new ECApptOrderListSectionView;
    view->loadDate(date, count);
    return view;
}

void ECApptOrderListSectionView::loadDate(const QString &date, qint64 count)
{
    m_timeLabel->setText(date);
    // A count of 3 reads "共3个"; zero is not hidden and reads "共0个".
    m_countLabel->setText(QStringLiteral("共%1个").arg(count));
}

void ECApptOrderListSectionView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    namespace S = ECAppointmentStyle;
    const int countWidth = 100;
    m_timeLabel->setGeometry(S::kSide, 0, qMax(0, width() - 2 * S::kSide - countWidth), height());
    m_countLabel->setGeometry(width() - S::kSide - countWidth, 0, countWidth, height());
}

#include "moc_ECApptOrderListSectionView.cpp"

/*
 * Builds three labels once in the constructor, refills them in dataFill and places them by hand in
 * resizeEvent. No layout is involved, so a change to one rectangle must be checked against the
 * other two.
 */
#include "ECHistoryListCell.h"

#include "ECVerificationStyle.h"

#include <QLabel>

namespace {
// Plain text format makes a coupon name containing markup show literally instead of being
// rendered.
QLabel *historyCellLabel(QWidget *parent, const char *name, double size, const char *colourId, bool bold = false)
{
    namespace S = ECVerificationStyle;
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(S::systemFont(size, bold));
    S::setTextColor(label, S::theme(colourId));
    return label;
}
} // namespace

ECHistoryListCell::ECHistoryListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECVerificationStyle;
    S::setBackground(this, S::hex(S::kWhite));
    m_nameLabel = historyCellLabel(contentView(), "nameLabel", 15, S::kMainTwoId, true);
    m_typeLabel = historyCellLabel(contentView(), "typeLabel", 13, S::kMainFourId);
    m_timeLabel = historyCellLabel(contentView(), "timeLabel", 13, S::kMainFourId);
    m_timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setShowsSeparator(false);
}

// Sets all three texts unconditionally, so a recycled cell keeps nothing of its former record.
void ECHistoryListCell::dataFill(const ECVerificationListSubModel &record)
{
    m_nameLabel->setText(record.couponName);
    m_typeLabel->setText(record.couponTypeDesc);
    m_timeLabel->setText(record.consumeDateString);
}

void ECHistoryListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    namespace S = ECVerificationStyle;
    const int w = width();
    const int timeWidth = 80;
    // The name ends 10 short of the time column: at width 375 it gets 375 - 30 - 80 - 10 = 255,
    // spanning 15 to 270, and the time spans 280 to 360. qMax keeps the width from going negative
    // in a very narrow cell.
    m_nameLabel->setGeometry(S::kSide, 12, qMax(0, w - 2 * S::kSide - timeWidth - 10), 24);
    m_typeLabel->setGeometry(S::kSide, 38, qMax(0, w - 2 * S::kSide), 20);
    m_timeLabel->setGeometry(w - S::kSide - timeWidth, 12, timeWidth, 24);
}

#include "moc_ECHistoryListCell.cpp"

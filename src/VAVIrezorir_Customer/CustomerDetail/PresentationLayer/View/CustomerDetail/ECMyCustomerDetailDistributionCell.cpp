/*
 * Shows one label and value pair, given as two strings through fill instead of a model through
 * dataFill. Colours, fonts and alignment are set once in the constructor; resizeEvent splits the
 * row into two halves at its middle.
 */
#include "ECMyCustomerDetailDistributionCell.h"

#include "ECCustomerDetailStyle.h"
#include "QNString.h"

#include <QLabel>

namespace {
constexpr int kECDistCellMargin = 15;
}

ECMyCustomerDetailDistributionCell::ECMyCustomerDetailDistributionCell(CellStyle style, const QString &reuseIdentifier,
                                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_titleLabel(new QLabel(contentView()))
    , m_detailLabel(new QLabel(contentView()))
    , m_lineView(new QWidget(contentView()))
{
    using namespace ECCustomerDetailStyle;
    setShowsSeparator(false);
    ECCustomerDetailStyle::paint(this, Qt::white);
    for (QLabel *label : {m_titleLabel, m_detailLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(ECCustomerDetailStyle::font(13));
    }
    QPalette title = m_titleLabel->palette();
    title.setColor(QPalette::WindowText, ECCustomerDetailStyle::hex(kGreyColor));
    m_titleLabel->setPalette(title);
    QPalette detail = m_detailLabel->palette();
    detail.setColor(QPalette::WindowText, ECCustomerDetailStyle::hex(kTitleColor));
    m_detailLabel->setPalette(detail);
    // Only the value needs an alignment; the title keeps QLabel's default, left and vertically
    // centred.
    m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lineView->hide();
}

void ECMyCustomerDetailDistributionCell::fill(const QString &lable, const QString &value)
{
    m_titleLabel->setText(QNString::stringChange(lable));
    m_detailLabel->setText(QNString::stringChange(value));
    // lineView() is public, so a caller may have shown the line; each fill hides it again.
    m_lineView->hide();
}

void ECMyCustomerDetailDistributionCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // At width 320 each half is 160 - 15 = 145 wide: the title spans 15 to 160, the value 160 to
    // 305, leaving equal margins on both sides.
    const int half = qMax(0, width() / 2 - kECDistCellMargin);
    m_titleLabel->setGeometry(kECDistCellMargin, 0, half, height());
    m_detailLabel->setGeometry(width() / 2, 0, half, height());
}

#include "moc_ECMyCustomerDetailDistributionCell.cpp"

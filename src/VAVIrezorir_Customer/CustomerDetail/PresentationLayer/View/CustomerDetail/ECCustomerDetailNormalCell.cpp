/*
 * Shows one label and value pair in two equal halves of the row. The constructor fixes fonts,
 * colours and alignment once, dataFill changes only the two texts, and resizeEvent only the
 * geometry.
 */
#include "ECCustomerDetailNormalCell.h"

#include "ECCustomerDetailStyle.h"
#include "ECMyCustomerDetailCellModel.h"
#include "QNString.h"

#include <QLabel>

namespace {
constexpr int kECNormalMargin = 15;
}

ECCustomerDetailNormalCell::ECCustomerDetailNormalCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_titleLabel(new QLabel(contentView()))
    , m_detailLabel(new QLabel(contentView()))
{
    using namespace ECCustomerDetailStyle;
    ECCustomerDetailStyle::paint(this, Qt::white);
    // Plain text keeps QLabel from reading markup in a label or value as rich text.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_detailLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(ECCustomerDetailStyle::font(14));
    m_detailLabel->setFont(ECCustomerDetailStyle::font(14));
    QPalette title = m_titleLabel->palette();
    title.setColor(QPalette::WindowText, ECCustomerDetailStyle::hex(kGreyColor));
    m_titleLabel->setPalette(title);
    QPalette detail = m_detailLabel->palette();
    detail.setColor(QPalette::WindowText, ECCustomerDetailStyle::hex(kTitleColor));
    m_detailLabel->setPalette(detail);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void ECCustomerDetailNormalCell::dataFill(const QNBaseModelPtr &model)
{
    // Unchecked cast: the model must be an ECMyCustomerDetailRowModel or null, and null blanks
    // both labels.
    auto row = std::static_pointer_cast<ECMyCustomerDetailRowModel>(model);
    m_titleLabel->setText(row ? QNString::stringChange(row->lable) : QString());
    m_detailLabel->setText(row ? QNString::stringChange(row->value) : QString());
}

void ECCustomerDetailNormalCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // At width 375 each half is 187 - 15 = 172 wide: the title spans 15 to 187, the value 187 to
    // 359. qMax keeps a very narrow row from giving a negative width.
    const int half = qMax(0, width() / 2 - kECNormalMargin);
    m_titleLabel->setGeometry(kECNormalMargin, 0, half, height());
    m_detailLabel->setGeometry(width() / 2, 0, half, height());
}

#include "moc_ECCustomerDetailNormalCell.cpp"

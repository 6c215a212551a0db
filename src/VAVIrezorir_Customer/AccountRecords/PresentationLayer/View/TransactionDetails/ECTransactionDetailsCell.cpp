/*
 * Shows one transaction as four labels on a white card. dataFill writes the texts and then runs
 * the layout itself through resizeEvent, which also serves real size changes. cellStyle and
 * currencySign are read only while filling, so they must be set before the fill, and a later
 * change to them shows at the next one.
 */
#include "ECTransactionDetailsCell.h"

#include "ECCustomerDetailStyle.h"
#include "QNString.h"

#include <QLabel>

ECTransactionDetailsCell::ECTransactionDetailsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_card(new QWidget(contentView()))
    , m_timeLabel(new QLabel(m_card))
    , m_orderNOLabel(new QLabel(m_card))
    , m_moneyLabel(new QLabel(m_card))
    , m_typeOrFromLabel(new QLabel(m_card))
{
    setShowsSeparator(false);
    const QColor background = ECCustomerDetailStyle::theme(ECCustomerDetailStyle::kSpacerTheme);
    ECCustomerDetailStyle::paint(this, background);
    ECCustomerDetailStyle::paint(m_card, Qt::white);
    for (QLabel *label : {m_timeLabel, m_orderNOLabel, m_moneyLabel, m_typeOrFromLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(ECCustomerDetailStyle::font(13));
    }
    // Must follow the loop, which gives all four labels the 13 font and would undo these larger
    // ones.
    m_orderNOLabel->setFont(ECCustomerDetailStyle::font(15, true));
    m_moneyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_moneyLabel->setFont(ECCustomerDetailStyle::font(15, true));
}

void ECTransactionDetailsCell::dataFill(const QNBaseModelPtr &base)
{
    // The cast does not check the type, so the table must hand this cell transaction rows only. A
    // null record stays null and leaves the earlier texts in place.
    auto model = std::static_pointer_cast<ECTransactionDetailsPageListModel>(base);
    if (!model)
        return;
    m_timeLabel->setText(QStringLiteral("交易时间:") + QNString::dateWithTimeInterval(model->createTime, QString()));
    m_orderNOLabel->setText(QStringLiteral("交易单号：") + QString::number(model->orderNo));
    m_moneyLabel->setText(QStringLiteral("实付:") + currencySign
                          + QString::number(model->paymentAmount));
    // This is the class's own numeric field, not the CellStyle passed to the constructor. It picks
    // both the caption and the field shown behind it.
    if (cellStyle == 0)
        m_typeOrFromLabel->setText(QStringLiteral("来源：") + QNString::stringChange(model->channelTypeName));
    else if (cellStyle == 1)
        m_typeOrFromLabel->setText(QStringLiteral("交易类型：") + QNString::stringChange(model->tradeTypeName));
    resizeEvent(nullptr);
}

void ECTransactionDetailsCell::resizeEvent(QResizeEvent *event)
{
    // dataFill passes null to ask for the layout alone; the base class gets real events only.
    if (event)
        QNBaseTableViewCell::resizeEvent(event);
    // A cell filled before it has a width is laid out for the screen width. With w = 375 the money
    // label starts at 187 and is 172 wide, so its right-aligned text ends at 359.
    const int w = width() > 0 ? width() : int(ECCustomerDetailStyle::screenWidth());
    m_card->setGeometry(0, 0, w, 88);
    m_orderNOLabel->setGeometry(15, 12, w - 30, 20);
    m_timeLabel->setGeometry(15, 38, w - 30, 18);
    m_typeOrFromLabel->setGeometry(15, 60, w / 2, 18);
    m_moneyLabel->setGeometry(w / 2, 58, w / 2 - 15, 20);
}

#include "moc_ECTransactionDetailsCell.cpp"

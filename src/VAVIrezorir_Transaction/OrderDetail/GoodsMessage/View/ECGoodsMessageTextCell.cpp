/*
 * Shows one message's text in a wrapping label set in evenly from the content view's edges. The
 * label and its look are made once in the constructor; filling a cell replaces only the text, so a
 * reused cell keeps its style, and each resize fits the label to the new size.
 */
#include "ECGoodsMessageTextCell.h"

#include "ECTSPublicStyle.h"

#include <QLabel>
#include <QResizeEvent>

ECGoodsMessageTextCell::ECGoodsMessageTextCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, ECTSPublicStyle::theme(ECTSPublicStyle::kMainWhiteId));
    content->setPalette(pal);
    m_messageLabel = new QLabel(content);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    // The buyer's words: always plain text.
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The size has to match the one ECGoodsMessageViewModel::textHeight measures with, or rows
    // come out too high or too low.
    m_messageLabel->setFont(ECTSPublicStyle::systemFont(15));
    ECTSPublicStyle::setTextColor(m_messageLabel, ECTSPublicStyle::theme(ECTSPublicStyle::kMainBlackId));
}

void ECGoodsMessageTextCell::fill(const ECGoodsMessageModel &message)
{
    m_messageLabel->setText(message.value);
}

void ECGoodsMessageTextCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const QWidget *content = contentView();
    // Content of 375 by 66 gives a label of 345 by 36; content smaller than the two insets gives
    // 0, not a negative size.
    m_messageLabel->setGeometry(kInset, kInset, qMax(0, content->width() - 2 * kInset),
                                qMax(0, content->height() - 2 * kInset));
}

#include "moc_ECGoodsMessageTextCell.cpp"

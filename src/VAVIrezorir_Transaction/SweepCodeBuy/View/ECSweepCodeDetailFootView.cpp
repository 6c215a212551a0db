/*
 * Turns a list of goods lines into one summary text and keeps its label between fixed side margins
 * as the widget resizes. setItemList() formats the text at once with the sign held at that moment,
 * so a sign changed later reaches the label only with the next setItemList().
 */
#include "ECSweepCodeDetailFootView.h"

#include "ECPVerificationStyle.h"
#include "QNString.h"
#include "QNMoney.h"

#include <QLabel>

#include <cmath>

ECSweepCodeDetailFootView::ECSweepCodeDetailFootView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECPVerificationStyle;
    setObjectName(QStringLiteral("ECSweepCodeDetailFootView"));
    S::setBackground(this, S::hex(S::kWhite));
    m_contentLabel = new QLabel(this);
    m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_contentLabel->setFont(S::systemFont(S::kSweepFootFontSize));
    S::setTextColor(m_contentLabel, S::theme(S::kMainThreeId));
    placeLabel();
}

QString ECSweepCodeDetailFootView::summaryText(const QList<ECOrderGoodsModel> &itemList, const QString &currencySign)
{
    qint64 count = 0;
    qint64 cents = 0;
    for (const ECOrderGoodsModel &line : itemList) {
        bool ok = false;
        const qint64 quantity = line.skuNum.trimmed().toLongLong(&ok);
        // Text such as "1.5" or an empty string is refused by toLongLong(), and the line then adds
        // neither pieces nor amount.
        if (!ok)
            continue;
        count += quantity;
        // Summed in cents: adding doubles drifts (three lines of 0.10 are no 0.30).
        cents += QNMoney::fromAmountOrZero(line.skuAmount).cents() * quantity;
    }
    const QString &sign = currencySign;
    // Two pieces at 0.10 and one at 5.00 give 3 pieces and 20 + 500 = 520 cents, handed to the
    // formatter as 5.2.
    return QStringLiteral("共%1件,%2%3").arg(count).arg(sign, QNString::decimalNumberWithDouble(double(cents) / 100));
}

void ECSweepCodeDetailFootView::setItemList(const QList<ECOrderGoodsModel> &itemList)
{
    m_itemList = itemList;
    m_contentLabel->setText(summaryText(itemList, currencySign));
}

void ECSweepCodeDetailFootView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeLabel();
}

void ECSweepCodeDetailFootView::placeLabel()
{
    namespace S = ECPVerificationStyle;
    // A widget narrower than both margins together gets a label of width 0, not a negative one.
    const int w = qMax(0, width() - 2 * S::kSweepSide);
    m_contentLabel->setGeometry(S::kSweepSide, (height() - S::kSweepFootLabelHeight) / 2, w, S::kSweepFootLabelHeight);
}

#include "moc_ECSweepCodeDetailFootView.cpp"

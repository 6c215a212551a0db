/*
 * Shows three figures over three captions in equal columns. The constructor creates the labels
 * with "0" in each figure, and either showNoFigures or dataFill replaces the figures later; the
 * captions stay fixed. Positions come from resizeEvent alone, which pairs figure and caption by
 * index, so the order of creation matters.
 */
#include "ECMyCustomerDetailBookingInfoHeader.h"

#include "ECCustomerDetailTabsStyle.h"
#include "ECMyCustomerDetailBookingInfoHeaderModel.h"
#include "QNString.h"

#include <QLabel>
#include <QPalette>

namespace ECTabsStyle = ECCustomerDetailTabsStyle;

namespace {
// Text is centred within the label's box, so resizeEvent can give figure and caption the same
// column and they line up without measuring text.
QLabel *bookingHeaderLabel(QWidget *parent, const QString &text, const char *colourId, double size, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ECTabsStyle::systemFont(size, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ECTabsStyle::theme(colourId));
    label->setPalette(palette);
    return label;
}
} // namespace

ECMyCustomerDetailBookingInfoHeader::ECMyCustomerDetailBookingInfoHeader(QWidget *parent)
    : QWidget(parent)
{
    // A white card over the list's grey background.
    setAttribute(Qt::WA_StyledBackground, true);
    // The selector names this class, so the white background does not cascade to the child labels.
    // A QWidget subclass paints a style sheet background when WA_StyledBackground is set, as
    // above.
    setStyleSheet(QStringLiteral("ECMyCustomerDetailBookingInfoHeader { background: white; }"));
    m_appointCountLabel = bookingHeaderLabel(this, QStringLiteral("0"), "kMain_three", 18, true);
    m_storeCountLabel = bookingHeaderLabel(this, QStringLiteral("0"), "kMain_three", 18, true);
    m_storeMoneyLabel = bookingHeaderLabel(this, QStringLiteral("0"), "kMain_three", 18, true);
    // The caption order has to match the figure list in resizeEvent: bookings, visits, amount.
    // Swapping two here would put a caption under the wrong figure.
    for (const char *caption : {"预约次数", "到店次数", "消费金额"})
        m_captions.append(bookingHeaderLabel(this, QString::fromUtf8(caption), "kMain_four", 12, false));
    // Fixes the starting height and keeps the current width. It comes last, when the three
    // captions that resizeEvent indexes are already in the list.
    resize(int(QWidget::width()), int(ECTabsStyle::kBookingHeaderHeight));
}

// Resets the amount with the currency sign passed in, so it can also be used when the sign changes
// before a summary is there.
void ECMyCustomerDetailBookingInfoHeader::showNoFigures(const QString &currencySign)
{
    m_appointCountLabel->setText(QStringLiteral("0"));
    m_storeCountLabel->setText(QStringLiteral("0"));
    m_storeMoneyLabel->setText(currencySign + QStringLiteral("0"));
}

void ECMyCustomerDetailBookingInfoHeader::dataFill(const ECMyCustomerDetailBookingInfoHeaderDataModel &summary,
                                                   const QString &currencySign)
{
    // QString::number ignores the user's locale, so 12345 reads "12345" without group separators.
    m_appointCountLabel->setText(QString::number(summary.totalOrderNum));
    m_storeCountLabel->setText(QString::number(summary.inStoreOrderNum));
    m_storeMoneyLabel->setText(currencySign + QNString::formatTwoDecimals(summary.consumeAmount));
}

void ECMyCustomerDetailBookingInfoHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Integer division drops the remainder: a width of 320 gives columns of 106 at 0, 106 and 212,
    // with 2 pixels left over at the right.
    const int column = width() / 3;
    const QList<QLabel *> figures{m_appointCountLabel, m_storeCountLabel, m_storeMoneyLabel};
    for (int i = 0; i < 3; ++i) {
        // Figures take 14 to 40 and captions 44 to 62, which fits the height of 75 set in the
        // constructor. A larger figure font needs both rows moved.
        figures.at(i)->setGeometry(i * column, 14, column, 26);
        m_captions.at(i)->setGeometry(i * column, 44, column, 18);
    }
}

#include "moc_ECMyCustomerDetailBookingInfoHeader.cpp"

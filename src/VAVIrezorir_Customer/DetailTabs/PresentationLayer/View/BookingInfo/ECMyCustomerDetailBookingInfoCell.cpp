/*
 * Shows one booking as four plain-text labels placed by a grid layout. The constructor builds the
 * labels through one helper and fixes their places; dataFill then swaps the texts and leaves
 * geometry alone. There is no resize handler here: the grid spreads the labels and lets wrapped
 * text push the rows below it down.
 */
#include "ECMyCustomerDetailBookingInfoCell.h"

#include "ECCustomerDetailTabsStyle.h"
#include "ECMyCustomerDetailBookingInfoModel.h"
#include "QNString.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>

namespace ECTabsStyle = ECCustomerDetailTabsStyle;

namespace {
// Wrapping is on by default, so a label's height depends on the width it gets. Plain text keeps
// markup in a server string visible as typed instead of being rendered.
QLabel *bookingCellLabel(QWidget *parent, const char *colourId, double size, bool bold)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ECTabsStyle::systemFont(size, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ECTabsStyle::theme(colourId));
    label->setPalette(palette);
    return label;
}
} // namespace

ECMyCustomerDetailBookingInfoCell::ECMyCustomerDetailBookingInfoCell(CellStyle style, const QString &reuseIdentifier,
                                                                     QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_titleLabel = bookingCellLabel(contentView(), "kMain_three", 15, true);
    m_typeLabel = bookingCellLabel(contentView(), "kMain_one", 13, false);
    // The state stays on one line, so its column takes the text's natural width and the title
    // wraps in what is left.
    m_typeLabel->setWordWrap(false);
    // Top alignment keeps the state beside the title's first line when the title wraps to several.
    m_typeLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_shopLabel = bookingCellLabel(contentView(), "kMain_four", 13, false);
    m_timeLabel = bookingCellLabel(contentView(), "kMain_four", 13, false);
    auto *layout = new QGridLayout(contentView());
    layout->setContentsMargins(ECTabsStyle::kInset, ECTabsStyle::kInset, ECTabsStyle::kInset, ECTabsStyle::kInset);
    layout->setHorizontalSpacing(ECTabsStyle::kFieldGap);
    layout->setVerticalSpacing(8);
    layout->addWidget(m_titleLabel, 0, 0);
    layout->addWidget(m_typeLabel, 0, 1);
    // Store and time span both columns, so a long state text does not narrow them.
    layout->addWidget(m_shopLabel, 1, 0, 1, 2);
    layout->addWidget(m_timeLabel, 2, 0, 1, 2);
    // Column 0 has the sole stretch factor and takes the spare width, which pushes the state to
    // the right edge.
    layout->setColumnStretch(0, 1);
}

void ECMyCustomerDetailBookingInfoCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked: the table must pass this model type. A null model stays null and
    // returns below, leaving the previous texts in place.
    const auto booking = std::static_pointer_cast<ECMyCustomerDetailBookingInfoPageListModel>(model);
    if (!booking)
        return;
    m_titleLabel->setText(QNString::stringChange(booking->reserveTitle));
    m_shopLabel->setText(QStringLiteral("门店：%1").arg(QNString::stringChange(booking->storeText)));
    m_typeLabel->setText(QNString::stringChange(booking->statusText));
    m_timeLabel->setText(QStringLiteral("预约时间：%1").arg(QNString::stringChange(booking->periodTimeText)));
}

#include "moc_ECMyCustomerDetailBookingInfoCell.cpp"

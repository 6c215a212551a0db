/*
 * Shows one gift in two labels placed by hand. The constructor, dataFill and resizeEvent all end
 * in placeViews, because the split between name and count depends on both the count's text and the
 * width of the content view.
 */
#include "ECOpenBillMinShoppingCartGiftsCell.h"

#include "ECOpenBillStyle.h"
#include "ECOpenBillCartStyle.h"

#include <QLabel>

namespace {
constexpr const char *kGiftsCellTitleId = "kMain_two";
using ECOpenBillCartStyle::kGiftsCellCountHex;
} // namespace

ECOpenBillMinShoppingCartGiftsCell::ECOpenBillMinShoppingCartGiftsCell(CellStyle style, const QString &reuseIdentifier,
                                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setFont(ECOpenBillStyle::systemFont(13));
    ECOpenBillStyle::setTextColor(m_titleLabel, ECOpenBillStyle::theme(kGiftsCellTitleId));
    m_countLabel = new QLabel(contentView());
    m_countLabel->setFont(ECOpenBillStyle::systemFont(14));
    m_countLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ECOpenBillStyle::setTextColor(m_countLabel, ECOpenBillStyle::hex(kGiftsCellCountHex));
    placeViews();
}

void ECOpenBillMinShoppingCartGiftsCell::dataFill(const ECOpenBillShoppingCartSingleGoodsModel &gift)
{
    m_titleLabel->setText(gift.title);
    m_countLabel->setText(QStringLiteral("x%1").arg(gift.buyNum));
    // The new count may need another width than the last one, as "x100" does after "x1", even
    // though the cell's size has not changed.
    placeViews();
}

void ECOpenBillMinShoppingCartGiftsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECOpenBillMinShoppingCartGiftsCell::placeViews()
{
    const QWidget *content = contentView();
    const int w = content->width();
    const int h = content->height();
    // The count takes what it needs on the right; the one-line name gets the rest.
    const int countWidth = qMin(m_countLabel->sizeHint().width(), qMax(0, w / 3));
    // The three 15s are the left margin, the gap and the right margin. With w = 375 and a count 20
    // wide, the name gets 310 and the count runs from 340 to 360. The count is capped at a third
    // of the width, here 125.
    const int titleWidth = qMax(0, w - 15 - 15 - 15 - countWidth);
    m_titleLabel->setGeometry(15, (h - 20) / 2, titleWidth, 20);
    m_countLabel->setGeometry(15 + titleWidth + 15, (h - 20) / 2, countWidth, 20);
}

#include "moc_ECOpenBillMinShoppingCartGiftsCell.cpp"

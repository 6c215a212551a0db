/*
 * Shows one price option as rich text with a check mark when it is selected. The table's model
 * fill forwards to the typed fill, which sets font, colour, text and check mark from the option
 * and then places the views; a resize only places them again.
 */
#include "ECOpenBillShoppingCartMemberPopCell.h"

#include "ECOpenBillStyle.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"
#include "QNString.h"

#include <QLabel>
#include <QPixmap>

ECOpenBillShoppingCartMemberPopCell::ECOpenBillShoppingCartMemberPopCell(CellStyle style,
                                                                         const QString &reuseIdentifier,
                                                                         QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_leftTitleLabel = new QNMarkupLabel(QNMarkup::composedRules(), this);
    // A rich-text label would keep the press for its links: the row takes the tap.
    m_leftTitleLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    m_leftTitleLabel->setFont(ECOpenBillStyle::systemFont(15));
    ECOpenBillStyle::setTextColor(m_leftTitleLabel, ECOpenBillStyle::theme("kMain_one"));
    m_rightImageView = new QLabel(this);
    m_rightImageView->setScaledContents(true);
    placeViews();
}

QString ECOpenBillShoppingCartMemberPopCell::optionText(const QString &text, const QString &sign, double price)
{
    // The three-value arg() replaces all places in one pass, so a "%2" inside the option's own
    // text stays as it is. Chained calls would substitute into it.
    return QStringLiteral("%1:  %2 %3").arg(text, sign, QNString::decimalNumberWithDouble(price));
}

QString ECOpenBillShoppingCartMemberPopCell::optionRichText(const QString &text, const QString &sign, double price)
{
    // Sign and price in DIN Alternate (asked for by name; a bold face where it is missing).
    return QStringLiteral("%1:&nbsp;&nbsp;<span style=\"font-family:'DINAlternate-Bold';font-size:14px;font-weight:bold\">%2</span> "
                          "<span style=\"font-family:'DINAlternate-Bold';font-size:18px;font-weight:bold\">%3</span>")
        .arg(text.toHtmlEscaped(), sign.toHtmlEscaped(), QNString::decimalNumberWithDouble(price));
}

void ECOpenBillShoppingCartMemberPopCell::dataFill(const ECOpenBillShoppingCartGoodsActivityChooseInfoModel &option)
{
    // Both the selected and the plain look are set in full, since a reused row may still carry the
    // other one; an empty pixmap clears an old check mark.
    m_leftTitleLabel->setFont(ECOpenBillStyle::systemFont(15, option.status));
    ECOpenBillStyle::setTextColor(m_leftTitleLabel, ECOpenBillStyle::theme(option.status ? "kMain_one" : "kMain_three"));
    m_leftTitleLabel->setText(
        optionRichText(option.text, option.currencySign, option.price));
    m_rightImageView->setPixmap(option.status ? QPixmap::fromImage(QNImageAsset::imageNamed(
                                                    QStringLiteral("EC_Goods_Filiter_subSelected")))
                                              : QPixmap());
    m_rightImageView->setVisible(option.status);
    placeViews();
}

void ECOpenBillShoppingCartMemberPopCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the model must be an option model. A null model leaves the row as
    // it was.
    if (model)
        dataFill(*std::static_pointer_cast<ECOpenBillShoppingCartGoodsActivityChooseInfoModel>(model));
}

void ECOpenBillShoppingCartMemberPopCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECOpenBillShoppingCartMemberPopCell::placeViews()
{
    const int w = width();
    const int h = height();
    m_rightImageView->setGeometry(w - 15 - 22, (h - 22) / 2, 22, 22);
    // Margins of 15 on both sides, the 22 image and a gap of 10 take 62. At width 375 the label
    // spans 15 to 328 and the image starts at 338; below 62 the label's width stays at zero.
    m_leftTitleLabel->setGeometry(15, 0, qMax(0, w - 15 - 15 - 22 - 10), h);
}

#include "moc_ECOpenBillShoppingCartMemberPopCell.cpp"

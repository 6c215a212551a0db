/*
 * Draws a coupon or a stored-value card in one shared set of labels on a white card. Both fill
 * methods settle the colours first, then the value, the texts and the tag, and end by placing the
 * views again, because the reason bar changes the layout. Rows are reused, so each fill has to set
 * or clear whatever the previous model could have left behind. The selected state is shown twice
 * in the same spot, as a numbered tag and as a tick picture; the tick covers the tag when it is
 * switched on.
 */
#include "ECSettlementCouponCell.h"

#include "QNRoundedBox.h"

#include "ECCartSession.h"
#include "ECOBSettlementTotalModel.h"
#include "ECSettlementDeductionStyle.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"
#include "QNString.h"

#include <QLabel>
#include <QPixmap>

namespace {
constexpr double kCouponValueLarge = 30;
constexpr double kCouponValueSmall = 20;
constexpr double kCouponValueText = 14;
// Counted in characters and applied only to values without a decimal point.
constexpr int kCouponValueMaxPlain = 5;
constexpr int kCouponTagSide = 18;
constexpr int kCouponCardInset = 10;
constexpr int kCouponValueWidth = 110;
constexpr int kCouponReasonHeight = 30;
constexpr double kCouponDisabledTagAlpha = 0.4;

// Joins the runs into one line of rich text, each in its own span. The currency name and value are
// escaped, so a character such as < shows as text. The last three arguments go in with a single
// arg call, so a percent sign followed by a digit in the text is not taken for a placeholder. The
// size is cut to whole pixels.
QString couponRunsHtml(const QList<ECSettlementCouponCell::ValueRun> &runs, const QColor &color)
{
    QString html;
    for (const auto &run : runs) {
        html += QStringLiteral("<span style=\"font-size:%1px;%2color:%3;\">%4</span>")
                    .arg(int(run.size))
                    .arg(run.numberFace ? QStringLiteral("font-family:'DINAlternate-Bold';font-weight:bold;")
                                        : QString(),
                         color.name(), run.text.toHtmlEscaped());
    }
    return html;
}
} // namespace

// Three shapes. "12.5" gives "12" at 30, ".5" at 20 and the currency at 14. "123456" is longer
// than five characters and gives "12345" at 30, then " ..." with the currency. "12345" stays
// whole, followed by a space and the currency. The point is tested first, so a value with decimals
// is never shortened, however long it is.
QList<ECSettlementCouponCell::ValueRun> ECSettlementCouponCell::valueRuns(const QString &value,
                                                                          const QString &currencyName)
{
    QList<ValueRun> runs;
    const qsizetype point = value.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        runs.append({value.left(point), kCouponValueLarge, true});
        runs.append({value.mid(point), kCouponValueSmall, true});
        runs.append({QLatin1Char(' ') + currencyName, kCouponValueText, false});
    } else if (value.size() > kCouponValueMaxPlain) {
        runs.append({value.left(kCouponValueMaxPlain), kCouponValueLarge, true});
        runs.append({QStringLiteral(" ...") + currencyName, kCouponValueText, false});
    } else {
        runs.append({value, kCouponValueLarge, true});
        runs.append({QLatin1Char(' ') + currencyName, kCouponValueText, false});
    }
    return runs;
}

ECSettlementCouponCell::ECSettlementCouponCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    buildViews();
}

// Builds the fixed view tree once; the fill methods only change texts, colours and visibility. The
// reason label sits inside the bottom bar, so hiding the bar hides it as well.
void ECSettlementCouponCell::buildViews()
{
    namespace S = ECSettlementDeductionStyle;
    setShowsSeparator(false);
    S::setBackground(this, S::theme(S::kAssistSexId));
    S::setBackground(contentView(), S::theme(S::kAssistSexId));
    m_card = new QWidget(contentView());
    m_card->setObjectName(QStringLiteral("couponCellCard"));
    m_card->setAttribute(Qt::WA_StyledBackground);
    m_card->setStyleSheet(QStringLiteral("#couponCellCard{background:%1;border-radius:5px;}").arg(S::hex(S::kWhite).name()));
    m_amountLabel = new QNMarkupLabel(QNMarkup::composedRules(), m_card);
    m_amountLabel->setObjectName(QStringLiteral("couponAmount"));
    m_amountLabel->setAlignment(Qt::AlignCenter);
    m_iconImageView = new QLabel(m_card);
    m_iconImageView->setObjectName(QStringLiteral("couponIcon"));
    m_iconImageView->setAlignment(Qt::AlignCenter);
    m_iconImageView->hide();
    m_conditionLabel = new QLabel(m_card);
    m_conditionLabel->setObjectName(QStringLiteral("couponCondition"));
    m_conditionLabel->setAlignment(Qt::AlignCenter);
    m_conditionLabel->setFont(S::systemFont(12));
    m_nameLabel = new QLabel(m_card);
    m_nameLabel->setObjectName(QStringLiteral("couponName"));
    m_nameLabel->setFont(S::systemFont(15, true));
    m_dateLabel = new QLabel(m_card);
    m_dateLabel->setObjectName(QStringLiteral("couponDate"));
    m_dateLabel->setFont(S::systemFont(12));
    m_rightTagLabel = new QLabel(m_card);
    m_rightTagLabel->setObjectName(QStringLiteral("couponTag"));
    m_rightTagLabel->setAlignment(Qt::AlignCenter);
    m_rightTagLabel->setFont(S::numberFont(12));
    m_tickTag = new QLabel(m_card);
    m_tickTag->setObjectName(QStringLiteral("couponTick"));
    m_tickTag->setScaledContents(true);
    m_tickTag->hide();
    m_bottomView = new QWidget(m_card);
    m_bottomView->setObjectName(QStringLiteral("couponReasonBar"));
    m_unableReasonLabel = new QLabel(m_bottomView);
    m_unableReasonLabel->setObjectName(QStringLiteral("couponReason"));
    m_unableReasonLabel->setFont(S::systemFont(12));
    S::setTextColor(m_unableReasonLabel, S::hex(S::kMutedText));
    m_bottomView->hide();
    // Comes last because the tag, tick and colour methods reach into labels that must exist by
    // now. The row starts unselected and usable.
    applyTag(false, QString(), 1.0);
    applyColours(true);
}

void ECSettlementCouponCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

// Lays everything out by hand from the content view's size. With a content view of 375 by 100, the
// card is 355 by 90 at (10, 10). It touches the lower edge, so the gap between two rows comes from
// the next row's top inset alone. The texts start at 115 and are 197 wide, which leaves room for
// the tag at the right. The qMax calls keep sizes from going negative while the row is still tiny.
void ECSettlementCouponCell::placeViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_card->setGeometry(kCouponCardInset, kCouponCardInset, qMax(0, w - 2 * kCouponCardInset),
                        qMax(0, h - kCouponCardInset));
    const int cw = m_card->width();
    // Asks whether the bar would show within the card, not whether it is on screen, so the result
    // is right before the row itself is shown.
    const int reason = m_bottomView->isVisibleTo(m_card) ? kCouponReasonHeight : 0;
    const int top = m_card->height() - reason;
    m_amountLabel->setGeometry(0, 12, kCouponValueWidth, 44);
    m_iconImageView->setGeometry((kCouponValueWidth - 40) / 2, 14, 40, 40);
    m_conditionLabel->setGeometry(0, 58, kCouponValueWidth, 18);
    const int textX = kCouponValueWidth + 5;
    const int textW = qMax(0, cw - textX - 15 - kCouponTagSide - 10);
    m_nameLabel->setGeometry(textX, 20, textW, 22);
    m_dateLabel->setGeometry(textX, 52, textW, 18);
    // Centred in the part above the reason bar: with a card height of 90 and the bar at 30, top is
    // 60 and the tag starts at 21.
    const int tagY = qMax(0, (top - kCouponTagSide) / 2);
    m_rightTagLabel->setGeometry(cw - 15 - kCouponTagSide, tagY, kCouponTagSide, kCouponTagSide);
    m_tickTag->setGeometry(m_rightTagLabel->geometry());
    m_bottomView->setGeometry(0, top, cw, reason);
    m_unableReasonLabel->setGeometry(15, 0, qMax(0, cw - 30), reason);
}

void ECSettlementCouponCell::setModel(const QVariant &model)
{
    // The exact type is compared, so a value that could merely be converted to a coupon is not
    // taken for one.
    if (model.metaType() == QMetaType::fromType<ECOBCouponListModel>())
        configCouponCellWithData(model.value<ECOBCouponListModel>());
    else if (model.metaType() == QMetaType::fromType<ECOBStoreValueCardModel>())
        configStoreCardCellWithData(model.value<ECOBStoreValueCardModel>());
}

// The colour is written into the rich text at this moment, so applyColours has to run before it; a
// later colour change leaves the shown value as it was.
void ECSettlementCouponCell::showValue(const QList<ValueRun> &runs)
{
    m_amountRuns = runs;
    m_amountLabel->setText(couponRunsHtml(runs, m_valueColor));
}

// Shows the selected state as a filled circle with a number, or as an empty ring. A radius of 9 on
// a side of 18 makes the circle. The text is used only when selected.
void ECSettlementCouponCell::applyTag(bool selected, const QString &text, double opacity)
{
    namespace S = ECSettlementDeductionStyle;
    m_selected = selected;
    const QColor main = S::theme(S::kMainOneId);
    if (selected) {
        m_rightTagLabel->setText(text);
        m_rightTagLabel->setStyleSheet(QStringLiteral("QLabel{border:1px solid %1;background:%1;color:%2;border-radius:9px;}")
                                           .arg(main.name(), S::hex(S::kWhite).name()));
        // A border width of zero here, since a reused row may still have the ring of the
        // unselected state.
        QNRoundedBox::apply(m_rightTagLabel, {9, QColor(), 0, QColor(), false});
    } else {
        m_rightTagLabel->clear();
        m_rightTagLabel->setStyleSheet(QStringLiteral("QLabel{border:none;background:%1;border-radius:9px;}")
                                           .arg(S::hex(S::kWhite).name()));
        // A ring 1.5 points wide, as drawn (a style sheet draws it 2).
        QNRoundedBox::apply(m_rightTagLabel, {9, QColor(), 1.5, S::hex(S::kTagBorder), false});
    }
    // Set on each call, so that a row dimmed for a disabled card returns to full opacity with its
    // next model.
    S::setAlpha(m_rightTagLabel, opacity);
    applyTick();
}

void ECSettlementCouponCell::setIsShowTickTag(bool show)
{
    m_isShowTickTag = show;
    applyTick();
}

// Depends on both the selected state and the tick setting, and is called after a change of either,
// so the two may be set in any order. The picture's name is kept up to date even while the tick is
// hidden.
void ECSettlementCouponCell::applyTick()
{
    m_tickImageName = m_selected ? QStringLiteral("ECSendCoupons_select_HL") : QStringLiteral("ECSendCoupons_select_NL");
    if (!m_isShowTickTag) {
        m_tickTag->hide();
        return;
    }
    m_tickTag->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(m_tickImageName)));
    m_tickTag->show();
    // The tick has the same geometry as the number tag and must lie above it to cover it.
    m_tickTag->raise();
}

void ECSettlementCouponCell::applyColours(bool usable)
{
    namespace S = ECSettlementDeductionStyle;
    m_usable = usable;
    const QColor muted = S::hex(S::kMutedText);
    // Only remembered here; showValue puts it into the amount text.
    m_valueColor = usable ? S::theme(S::kMainOneId) : muted;
    S::setTextColor(m_nameLabel, usable ? S::hex(S::kNameText) : muted);
    S::setTextColor(m_conditionLabel, usable ? S::hex(S::kDetailText) : muted);
    S::setTextColor(m_dateLabel, usable ? S::hex(S::kDetailText) : muted);
}

void ECSettlementCouponCell::configCouponCellWithData(const ECOBCouponListModel &coupon)
{
    const QString currency = ECCartSession::currencyNameOf(m_cartSession.get());
    // Orders count from 0 and the tag from 1: order 2 shows "3". A coupon without an order shows
    // "1".
    applyTag(coupon.isSelected, QString::number(coupon.order.value_or(0) + 1), 1.0);
    // The look depends on the reasons alone; isValid is not consulted here.
    const bool usable = coupon.reasonList.isEmpty();
    applyColours(usable);
    m_bottomView->setVisible(!usable);
    m_unableReasonLabel->setText(usable ? QString() : coupon.reasonList.constFirst());

    // Type 0 shows a cash amount and type 1 a discount rate; every other type shows a voucher
    // picture in place of the value. Each branch hides the other's view and clears its recorded
    // state, since the row may have shown the other kind before.
    if (coupon.type == 0 || coupon.type == 1) {
        m_iconImageView->hide();
        m_amountLabel->show();
        m_iconImageName.clear();
        if (coupon.type == 0) {
            showValue(valueRuns(QNString::formatAmountWithoutZero(coupon.cashTicketAmt.toDouble()),
                                currency));
        } else {
            // Does not go through valueRuns: the rate is one large run, with no smaller decimals,
            // no shortening and no currency.
            showValue({{QNString::formatAmountWithoutZero(coupon.discount.toDouble()),
                        kCouponValueLarge, true},
                       {QStringLiteral(" 折"), kCouponValueText, false}});
        }
    } else {
        m_amountRuns.clear();
        m_amountLabel->clear();
        m_amountLabel->hide();
        m_iconImageName = usable ? QStringLiteral("EC_Exchange_Voucher_icon.png")
                                 : QStringLiteral("EC_Exchange_Voucher_invalid_icon");
        m_iconImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(m_iconImageName)));
        m_iconImageView->show();
    }
    // Only a cash coupon of sub type 3 says "每满" (for every such amount); the others say "满" (from
    // such an amount).
    const QString prefix = (coupon.type == 0 && coupon.subCouponType == 3) ? QStringLiteral("每满") : QStringLiteral("满");
    m_conditionLabel->setText(
        QStringLiteral("%1%2%3可用")
            .arg(prefix, QNString::formatAmountWithoutZero(coupon.cashTicketCondition.toDouble()),
                 currency));
    m_nameLabel->setText(coupon.name);
    m_dateLabel->setText(QStringLiteral("%1-%2").arg(QNString::dateWithTimeInterval(coupon.startDate, QStringLiteral("yyyy.MM.dd")),
                                                     QNString::dateWithTimeInterval(coupon.expDate, QStringLiteral("yyyy.MM.dd"))));
    // The bar may have appeared or gone without the row being resized, so no resize event can be
    // relied on to move the views.
    placeViews();
}

void ECSettlementCouponCell::configStoreCardCellWithData(const ECOBStoreValueCardModel &card)
{
    const QString currency = ECCartSession::currencyNameOf(m_cartSession.get());
    // Both flags are needed, unlike a coupon, whose reasons decide.
    const bool usable = card.isValid && card.enableSelect;
    applyColours(usable);
    // The card's index is shown as it stands, without the 1 added for coupons; without an index
    // the tag reads "0".
    applyTag(card.isSelected, QString::number(card.selectedIndex.value_or(0)),
             usable ? 1.0 : kCouponDisabledTagAlpha);
    m_bottomView->setVisible(!usable);
    // An unusable card may come without a reason; the bar is then shown empty.
    m_unableReasonLabel->setText(usable || card.reasonList.isEmpty() ? QString() : card.reasonList.constFirst());
    m_iconImageView->hide();
    m_iconImageName.clear();
    m_amountLabel->show();
    showValue(valueRuns(QNString::deleteUnnecessaryZero(
                            QNString::decimalNumberWithDouble(card.balance.toDouble())),
                        currency));
    m_conditionLabel->setText(
        QStringLiteral("面值%1%2").arg(QNString::formatAmountWithoutZero(card.faceValue.toDouble()),
                                     currency));
    m_nameLabel->setText(card.name);
    m_dateLabel->setText(card.adaptShowDateInterval());
    placeViews();
}

#include "moc_ECSettlementCouponCell.cpp"

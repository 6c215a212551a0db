/*
 * Fills a white card with four wrapping texts about a suit and stacks them from top to bottom. The
 * height is worked out twice, in heightForWidth for the table and in placeViews for the actual
 * geometry, and both must use the same margins and gaps. New data and each resize place the labels
 * again, because a new text or width can change the number of lines.
 */
#include "ECActivitySuitDesciptionCell.h"

#include "ECActivitySuitStyle.h"
#include "ECPromotionSuitDetailModel.h"
#include "QNDate.h"

#include <QDateTime>
#include <QLabel>

ECActivitySuitDesciptionCell::ECActivitySuitDesciptionCell(CellStyle style, const QString &reuseIdentifier,
                                                           QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    ECOpenBillStyle::setBackground(this, ECOpenBillStyle::theme(ECActivitySuitStyle::kPageGreyId));
    ECOpenBillStyle::setBackground(contentView(), ECOpenBillStyle::theme(ECActivitySuitStyle::kPageGreyId));
    m_bgView = new QWidget(contentView());
    m_bgView->setObjectName(QStringLiteral("suitCard"));
    m_bgView->setAttribute(Qt::WA_StyledBackground);
    // The selector names the card alone; a bare rule would also pass the fill and the rounded
    // corners down to the labels inside it.
    m_bgView->setStyleSheet(QStringLiteral("#suitCard{background:%1;border-radius:5px;}")
                                .arg(ECOpenBillStyle::hex(ECActivitySuitStyle::kWhiteHex).name()));
    auto makeLabel = [this](double size, bool bold, const char *colour) {
        auto *label = new QLabel(m_bgView);
        label->setTextFormat(Qt::PlainText); // server texts
        label->setWordWrap(true);
        label->setFont(ECOpenBillStyle::systemFont(size, bold));
        ECOpenBillStyle::setTextColor(label, ECOpenBillStyle::theme(colour));
        return label;
    };
    m_titleLabel = makeLabel(13, true, ECActivitySuitStyle::kMainTwoId);
    m_ruleLabel = makeLabel(12, false, ECActivitySuitStyle::kMainThreeId);
    m_discountLabel = makeLabel(12, false, ECActivitySuitStyle::kMainThreeId);
    m_endTimeLabel = makeLabel(12, false, ECActivitySuitStyle::kMainThreeId);
}

void ECActivitySuitDesciptionCell::dataFill(const QNBaseModelPtr &model)
{
    const auto detail = std::static_pointer_cast<ECPromotionSuitDetailModel>(model);
    // A null model leaves the earlier texts standing. The cast above is not checked at run time,
    // so the type of the model is up to the caller.
    if (!detail)
        return;
    m_titleLabel->setText(detail->name);
    m_ruleLabel->setText(QStringLiteral("活动规则：")
                         + (detail->ruleName.isEmpty() ? QStringLiteral("无") : detail->ruleName));
    m_discountLabel->setText(QStringLiteral("可用优惠：")
                             + (detail->discountDesc.isEmpty() ? QStringLiteral("无") : detail->discountDesc));
    // Cuts the milliseconds off, as the text shows whole seconds: 1700000000999 becomes
    // 1700000000000.
    const QDateTime end = QDateTime::fromMSecsSinceEpoch(qint64(detail->endDate / 1000) * 1000);
    m_endTimeLabel->setText(QStringLiteral("结束时间：")
                            + QNDate::stringWithFormat(end.toLocalTime(), QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    // A cell without a width yet is laid out as if 375 wide; resizeEvent places the labels again
    // once the real width is known.
    placeViews(width() > 0 ? width() : 375);
}

// Adds up the same distances as placeViews. At width 375 the texts get 325; if each is 16 high,
// the sum is 25 + 16 + 26 + 21 + 21 + 25 = 134, which is the card's 114 plus 10 above and 10
// below. A gap changed in only one of the two methods makes the row too short or too tall for its
// card.
int ECActivitySuitDesciptionCell::heightForWidth(int width) const
{
    const int textWidth = qMax(1, width - 20 - 30);
    int h = 10 + 15;
    h += m_titleLabel->heightForWidth(textWidth);
    h += 10 + m_ruleLabel->heightForWidth(textWidth);
    h += 5 + m_discountLabel->heightForWidth(textWidth);
    h += 5 + m_endTimeLabel->heightForWidth(textWidth);
    return h + 15 + 10;
}

void ECActivitySuitDesciptionCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews(width());
}

void ECActivitySuitDesciptionCell::placeViews(int width)
{
    const int cardWidth = qMax(0, width - 20);
    // Keeps the width positive for heightForWidth, even in a cell narrower than the margins.
    const int textWidth = qMax(1, cardWidth - 30);
    int y = 15;
    for (QLabel *label : {m_titleLabel, m_ruleLabel, m_discountLabel, m_endTimeLabel}) {
        if (label != m_titleLabel)
            y += label == m_ruleLabel ? 10 : 5;
        const int h = label->heightForWidth(textWidth);
        label->setGeometry(15, y, textWidth, h);
        y += h;
    }
    m_bgView->setGeometry(10, 10, cardWidth, y + 15);
}

#include "moc_ECActivitySuitDesciptionCell.cpp"

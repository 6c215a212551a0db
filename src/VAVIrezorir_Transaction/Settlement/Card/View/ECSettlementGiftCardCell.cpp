/*
 * Draws one card row: a white rounded panel with two lines of text on the left and a tick picture
 * on the right. The views are built in addAllSubViewsToContentView(), setCard() fills them, and
 * placeViews() computes positions from the content view's size. setCard() uses the labels without
 * a check, so the views must have been built before it is called.
 */
#include "ECSettlementGiftCardCell.h"

#include "ECOBSettlementTotalModel.h"
#include "ECSettlementDeductionStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPixmap>

namespace {
// Margin at the left, right and bottom of the white panel. There is none at the top, so
// neighbouring rows are 10 pixels apart, not 20.
constexpr int kGiftCellInset = 10;
constexpr int kGiftCellTextInset = 15;
constexpr int kGiftCellTextHeight = 19;
constexpr int kGiftCellTick = 22;
constexpr int kGiftCellTickGap = 5;
} // namespace

ECSettlementGiftCardCell::ECSettlementGiftCardCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : ECBaseTableViewCell(style, reuseIdentifier, parent)
{
}

void ECSettlementGiftCardCell::addAllSubViewsToContentView(QWidget *contentView)
{
    namespace S = ECSettlementDeductionStyle;
    setShowsSeparator(false);
    S::setBackground(this, S::theme(S::kAssistSexId));
    S::setBackground(contentView, S::theme(S::kAssistSexId));
    m_card = new QWidget(contentView);
    m_card->setObjectName(QStringLiteral("giftCardCellCard"));
    // Lets the style sheet below paint the panel's background.
    m_card->setAttribute(Qt::WA_StyledBackground);
    // The selector repeats the object name set above, and the two must stay equal. It also keeps
    // the background and rounded corners from spreading to the labels inside the panel.
    m_card->setStyleSheet(QStringLiteral("#giftCardCellCard{background:%1;border-radius:5px;}").arg(S::hex(S::kWhite).name()));
    m_cardNameLabel = new QLabel(m_card);
    m_cardNameLabel->setObjectName(QStringLiteral("giftCardName"));
    m_cardNameLabel->setFont(S::systemFont(14));
    S::setTextColor(m_cardNameLabel, S::theme(S::kMainTwoId));
    m_timeLabel = new QLabel(m_card);
    m_timeLabel->setObjectName(QStringLiteral("giftCardTime"));
    m_timeLabel->setFont(S::systemFont(12));
    S::setTextColor(m_timeLabel, S::theme(S::kMainFourId));
    m_selectButton = new QLabel(m_card);
    m_selectButton->setObjectName(QStringLiteral("giftCardTick"));
    // Pictures of any size are stretched to the 22 by 22 tick area.
    m_selectButton->setScaledContents(true);
    // The tick only shows; the row takes the touch.
    m_selectButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeViews();
}

void ECSettlementGiftCardCell::resizeEvent(QResizeEvent *event)
{
    // The base class goes first because placeViews() reads the size of the content view.
    ECBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECSettlementGiftCardCell::placeViews()
{
    if (!m_card)
        return;
    QWidget *content = contentView();
    // For a content view of 375 by 100 the panel is 355 by 90 at x 10. The tick then sits at x 355
    // - 15 - 22 = 318 and y (90 - 22) / 2 = 34, and the text is 318 - 5 - 15 = 298 wide. The name
    // starts at y 15, the validity at y 90 - 15 - 19 = 56.
    m_card->setGeometry(kGiftCellInset, 0, qMax(0, content->width() - 2 * kGiftCellInset),
                        qMax(0, content->height() - kGiftCellInset));
    const int cw = m_card->width();
    const int ch = m_card->height();
    m_selectButton->setGeometry(cw - kGiftCellTextInset - kGiftCellTick, (ch - kGiftCellTick) / 2, kGiftCellTick,
                                kGiftCellTick);
    const int textW = qMax(0, m_selectButton->x() - kGiftCellTickGap - kGiftCellTextInset);
    m_cardNameLabel->setGeometry(kGiftCellTextInset, kGiftCellTextInset, textW, kGiftCellTextHeight);
    m_timeLabel->setGeometry(kGiftCellTextInset, ch - kGiftCellTextInset - kGiftCellTextHeight, textW,
                             kGiftCellTextHeight);
}

// Sets both texts and the tick on every call, so a reused cell shows nothing of its former card.
void ECSettlementGiftCardCell::setCard(const ECOBStoreValueCardModel &card)
{
    m_cardNameLabel->setText(card.name);
    m_timeLabel->setText(QStringLiteral("有效期：%1").arg(card.adaptShowDateInterval()));
    m_selectImageName = card.isSelected ? QStringLiteral("ECSendCoupons_select_HL") : QStringLiteral("ECSendCoupons_select_NL");
    m_selectButton->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(m_selectImageName)));
}

#include "moc_ECSettlementGiftCardCell.cpp"

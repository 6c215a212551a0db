/*
 * Creates its labels and see-through buttons once, then refills and repositions them as data or
 * size changes. The constructor builds the widgets, fills the captions and runs layoutCard;
 * setUpWithModel later writes the figures, sets the two visibility flags and runs layoutCard
 * again, as does resizeEvent. Those flags, m_equalLeftCon and m_equalRightCon, carry the model's
 * choices into the layout. The commission is kept in m_deductStr apart from its label, so
 * deductAmountAction can switch between figure and mask without the model. Taps on the four
 * figures go through tapped to one callback, while the eye changes nothing outside the card.
 */
#include "ECWorkbenchShopGuideHeaderView.h"

#include "ECCurrencySetting.h"
#include "ECGuideWorkBenchStyle.h"
#include "ECLoopProgressView.h"
#include "QNImageAsset.h"
#include "QNScreen.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The ring must not be wider than its box: layoutCard centres it by halving the difference, (80 -
// 70) / 2 = 5 on each side.
constexpr int kShopGuideSide = 15;
constexpr int kShopGuideRateBox = 80;
constexpr int kShopGuideRing = 70;

// Plain text format keeps a figure or currency name with markup characters from being rendered as
// rich text. The label is transparent to the mouse, so a press on it goes to the button it lies
// on.
QLabel *shopGuideLabel(QWidget *parent, const QFont &font, const QColor &colour, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(ECGuideWorkBenchStyle::css(colour)));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QPushButton *shopGuideTapArea(QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    return button;
}
} // namespace

ECWorkbenchShopGuideHeaderView::ECWorkbenchShopGuideHeaderView(QWidget *parent) : QWidget(parent)
{
    using namespace ECGuideWorkBenchStyle;
    setObjectName(QStringLiteral("shopGuideHeader"));
    // A QWidget subclass paints its style sheet background only with this attribute set. The id
    // selector below relies on the object name and keeps the blue off the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#shopGuideHeader { background: %1; }").arg(css(kBlueHeader)));
    const QColor caption = hex(kShopGuideCaption);
    const QColor white(Qt::white);

    // Value and caption are children of their button, so their positions are relative to it and
    // hiding the button hides both.
    m_salesButton = shopGuideTapArea(this, QStringLiteral("salesPerformance"));
    m_salesPerformanceLabel = shopGuideLabel(m_salesButton, digits(24), white, Qt::AlignLeft | Qt::AlignVCenter);
    m_headerLabel1 = shopGuideLabel(m_salesButton, regular(12), caption, Qt::AlignLeft | Qt::AlignVCenter);
    m_deductButton = shopGuideTapArea(this, QStringLiteral("deductAmount"));
    m_deductAmountLabel = shopGuideLabel(m_deductButton, digits(24), white, Qt::AlignLeft | Qt::AlignVCenter);
    m_headerLabel2 = shopGuideLabel(m_deductButton, regular(12), caption, Qt::AlignLeft | Qt::AlignVCenter);
    m_rankButton = shopGuideTapArea(this, QStringLiteral("rank"));
    m_rankCaption = shopGuideLabel(m_rankButton, regular(12), caption, Qt::AlignLeft | Qt::AlignVCenter);
    m_rankCaption->setText(QStringLiteral("排名"));
    m_rankLabel = shopGuideLabel(m_rankButton, digits(16), white, Qt::AlignLeft | Qt::AlignVCenter);
    m_rateButton = shopGuideTapArea(this, QStringLiteral("completeRate"));
    // Holds the ring, the percentage and the badge on top of each other; mouse transparency covers
    // its children too, so the whole column clicks as m_rateButton.
    m_rateView = new QWidget(m_rateButton);
    m_rateView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_completeRateLabel = shopGuideLabel(m_rateView, digits(15), white, Qt::AlignCenter);
    m_completeImageView = shopGuideLabel(m_rateView, regular(12), white, Qt::AlignCenter);
    m_completeImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EC_Workbench_Complete"))));
    m_completeImageView->setScaledContents(true);
    m_completeImageView->hide();
    m_rateCaption = shopGuideLabel(m_rateButton, regular(12), caption, Qt::AlignCenter);
    m_rateCaption->setText(QStringLiteral("目标完成率"));
    // A child of the card rather than of m_deductButton, which it overlaps: a tap here toggles the
    // mask without also reporting a tap on the commission.
    m_showImageView = shopGuideTapArea(this, QStringLiteral("showDeduct"));
    m_showImageView->setIconSize(QSize(16, 16));
    // Masked at first, as the commission is.
    setShowImage(QN_PICTURE("EC_Workbench_Hidden"));

    connect(m_salesButton, &QPushButton::clicked, this, &ECWorkbenchShopGuideHeaderView::salesPerformanceAction);
    connect(m_deductButton, &QPushButton::clicked, this, &ECWorkbenchShopGuideHeaderView::deductAction);
    connect(m_rankButton, &QPushButton::clicked, this, &ECWorkbenchShopGuideHeaderView::rankAction);
    connect(m_rateButton, &QPushButton::clicked, this, &ECWorkbenchShopGuideHeaderView::completeRateAction);
    connect(m_showImageView, &QPushButton::clicked, this, &ECWorkbenchShopGuideHeaderView::deductAmountAction);
    // Must come before layoutCard, which measures the text of m_headerLabel2 to place the eye.
    awakeFromNib();
    // A widget that is not shown yet gets its resize event only when it is about to be shown, so
    // layoutCard is called directly below. That also gives m_rateView its final size before
    // progressView can read it.
    resize(int(QNScreen::mainScreenWidth()), int(designHeight()));
    layoutCard();
}

double ECWorkbenchShopGuideHeaderView::designHeight()
{
    return ECGuideWorkBenchStyle::kShopGuideHeaderHeight;
}

// The container must not have a layout yet, since a widget accepts just one. It becomes the parent
// of both the card and the layout and deletes them with itself.
ECWorkbenchShopGuideHeaderView *ECWorkbenchShopGuideHeaderView::loadECWorkbenchShopGuideHeaderViewWithView(QWidget *container)
{
    auto *card = new ECWorkbenchShopGuideHeaderView(container);
    card->resize(int(QNScreen::mainScreenWidth()), card->height());
    // Pinned on all four edges: the card follows the header area the page gives its container.
    auto *pin = new QVBoxLayout(container);
    pin->setContentsMargins(0, 0, 0, 0);
    pin->setSpacing(0);
    pin->addWidget(card);
    return card;
}

// Runs once, from the constructor, so a currency changed later appears only in a new card.
void ECWorkbenchShopGuideHeaderView::awakeFromNib()
{
    const QString currency = ECCurrencySetting::sharedmanager().currencyName();
    m_headerLabel1->setText(QStringLiteral("业绩(%1)").arg(currency));
    m_headerLabel2->setText(QStringLiteral("提成奖励(%1)").arg(currency));
}

// The ring takes the size m_rateView has at this moment and layoutCard never resizes it, so the
// holder must already be laid out.
ECLoopProgressView *ECWorkbenchShopGuideHeaderView::progressView()
{
    using namespace ECGuideWorkBenchStyle;
    if (!m_progressView) {
        m_progressView = new ECLoopProgressView(QRect(QPoint(0, 0), m_rateView->size()), 5, hex(kRingProgress),
                                                hex(kRingTrack), true, m_rateView);
        m_progressView->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Created after the percentage and the badge, the ring would otherwise be stacked above
        // them. The explicit show is needed because a child added to a visible parent stays
        // hidden.
        m_progressView->lower();
        m_progressView->show();
    }
    return m_progressView;
}

// Without a model both optional columns stay in the row, the figures read "-" and the ring is at
// 0. The mask state is left alone, so a reload does not reveal or hide the commission.
void ECWorkbenchShopGuideHeaderView::setUpWithModel(const std::optional<ECWorkbenchShopGuideModel> &model)
{
    const auto orDash = [](const QString &text) { return text.isEmpty() ? QStringLiteral("-") : text; };
    m_equalLeftCon = !(model && model->isHiddenDeduct());
    m_equalRightCon = !(model && model->isHiddenRate());
    m_salesPerformanceLabel->setText(orDash(model ? model->salesPerformanceAmount : QString()));
    // Stored even while masked, so the next tap on the eye shows the latest amount.
    m_deductStr = orDash(model ? model->deductAmount : QString());
    m_deductAmountLabel->setText(m_isShowDeductAmount ? m_deductStr : QStringLiteral("***"));
    m_rankLabel->setText(orDash(model ? model->achievementRanking : QString()));
    m_completeRateLabel->setText(model ? model->rateStr() : QStringLiteral("-"));
    const double rate = model ? model->rate() : 0;
    progressView()->setPersentage(rate);
    // The rate is a fraction: 1 or more shows the badge, 0.99 does not.
    m_completeImageView->setVisible(rate >= 1);
    // Has to follow the flag changes above, as it turns them into visibility and column widths.
    layoutCard();
}

void ECWorkbenchShopGuideHeaderView::deductAmountAction()
{
    m_isShowDeductAmount = !m_isShowDeductAmount;
    m_deductAmountLabel->setText(m_isShowDeductAmount ? m_deductStr : QStringLiteral("***"));
    setShowImage(m_isShowDeductAmount ? QN_PICTURE("EC_Workbench_Show") : QN_PICTURE("EC_Workbench_Hidden"));
}

void ECWorkbenchShopGuideHeaderView::setShowImage(const QString &name)
{
    m_showImageName = name;
    m_showImageView->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(name))));
}

void ECWorkbenchShopGuideHeaderView::tapped(quint64 index)
{
    if (m_shopGuideHeaderViewBlock)
        m_shopGuideHeaderViewBlock(index);
}

void ECWorkbenchShopGuideHeaderView::salesPerformanceAction() { tapped(0); }
void ECWorkbenchShopGuideHeaderView::deductAction() { tapped(1); }
void ECWorkbenchShopGuideHeaderView::rankAction() { tapped(2); }
void ECWorkbenchShopGuideHeaderView::completeRateAction() { tapped(3); }

void ECWorkbenchShopGuideHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCard();
}

void ECWorkbenchShopGuideHeaderView::layoutCard()
{
    // The figures share the room left of the ring; a figure the merchant hides leaves the row
    // and the others take its room.
    const int left = kShopGuideSide;
    // For a card 375 wide with both columns shown, right is 375 - 15 - 90 = 270 and each figure
    // gets (270 - 15) / 2 = 127. With the rate hidden, right is 360 and each gets 172; with only
    // the commission hidden, performance takes the full 255. The qMax calls keep widths from going
    // negative on a very narrow card.
    const int right = width() - kShopGuideSide - (m_equalRightCon ? kShopGuideRateBox + 10 : 0);
    const int columns = m_equalLeftCon ? 2 : 1;
    const int columnWidth = qMax(0, (right - left) / columns);
    m_salesButton->setGeometry(left, 20, columnWidth, 64);
    m_deductButton->setGeometry(left + columnWidth, 20, columnWidth, 64);
    m_deductButton->setVisible(m_equalLeftCon);
    m_showImageView->setVisible(m_equalLeftCon);
    for (QPushButton *column : {m_salesButton, m_deductButton}) {
        auto *value = column == m_salesButton ? m_salesPerformanceLabel : m_deductAmountLabel;
        auto *caption = column == m_salesButton ? m_headerLabel1 : m_headerLabel2;
        value->setGeometry(0, 0, columnWidth, 34);
        caption->setGeometry(0, 40, columnWidth, 18);
    }
    // The eye sits 2 pixels after the caption's text, but no further right than the column's last
    // 24 pixels. In a 127 wide column a caption of 90 puts it at offset 92, and one of 120 at 103
    // instead of 122.
    const int captionWidth = QFontMetrics(m_headerLabel2->font()).horizontalAdvance(m_headerLabel2->text());
    m_showImageView->setGeometry(m_deductButton->x() + qMin(captionWidth + 2, qMax(0, columnWidth - 24)),
                                 m_deductButton->y() + 36, 24, 24);
    // It overlaps its sibling m_deductButton, so it must be on top to receive the tap.
    m_showImageView->raise();
    m_rankButton->setGeometry(left, 96, qMax(0, right - left), 28);
    m_rankCaption->setGeometry(0, 0, 30, 28);
    m_rankLabel->setGeometry(34, 0, qMax(0, right - left - 34), 28);
    m_rateButton->setVisible(m_equalRightCon);
    m_rateButton->setGeometry(width() - kShopGuideSide - kShopGuideRateBox, 15, kShopGuideRateBox, 110);
    m_rateView->setGeometry((kShopGuideRateBox - kShopGuideRing) / 2, 0, kShopGuideRing, kShopGuideRing);
    m_completeRateLabel->setGeometry(0, 0, kShopGuideRing, kShopGuideRing);
    m_completeImageView->setGeometry(kShopGuideRing - 20, 0, 20, 20);
    m_completeImageView->raise();
    m_rateCaption->setGeometry(0, kShopGuideRing + 8, kShopGuideRateBox, 18);
}

#include "moc_ECWorkbenchShopGuideHeaderView.cpp"

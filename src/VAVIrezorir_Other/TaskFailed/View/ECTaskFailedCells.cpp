/*
 * Builds and lays out the two card cells and the bottom bar of the failed-send pages. The cells
 * share small helpers for the card, its labels and its line, then place everything by fixed
 * offsets in their resize handlers. A failed-send cell keeps a copy of its row, and that copy
 * decides the retry button's text and visibility, whether a tap is passed on, and which tick
 * shows; so fill the cell before setting its chosen state. Taps leave through std::function
 * members, and the owner of the cell or bar does the actual work.
 */
#include "ECTaskFailedCells.h"
#include "QNLine.h"

#include "ECTaskPagesStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr int kFailedCardSide = 10;  // the card is the row width less 10 on each side
constexpr int kFailedCardGap = 10;   // below the card
constexpr int kFailedInsetNormal = 10;
constexpr int kFailedInsetBatch = 50;
constexpr int kFailedTick = 20;

// The colour goes in through the palette, not a style sheet, so each label keeps its own colour
// inside the styled card.
QLabel *failedLabel(QWidget *parent, const QFont &font, const QColor &color)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // names and reasons come from the server
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// Paints the content view behind the card too, because the side margins and the gap below the card
// show it.
QWidget *failedCard(QWidget *contentView)
{
    contentView->setAutoFillBackground(true);
    QPalette pal = contentView->palette();
    pal.setColor(QPalette::Window, ECTaskRecordStyle::theme("kAssist_sex"));
    contentView->setPalette(pal);
    auto *card = new QWidget(contentView);
    card->setObjectName(QStringLiteral("failedCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    // The #failedCard selector limits the rule to the card; an unqualified rule would cascade and
    // give the child labels the white rounded background as well.
    card->setStyleSheet(QStringLiteral("#failedCard { background: white; border-radius: 5px; }"));
    return card;
}

QWidget *failedLine(QWidget *card)
{
    // Half a point high.
    return new QNLineView(ECTaskPagesStyle::hex(ECTaskPagesStyle::kLineHex), card);
}

// An empty reason still yields the prefix "失败原因：" with nothing after it.
QString failedReasonText(const QString &reason)
{
    return QStringLiteral("失败原因：%1").arg(reason);
}
} // namespace

// ---- failed send

ECTaskFailedCell::ECTaskFailedCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    m_contentBG = failedCard(contentView());
    m_titleLabel = failedLabel(m_contentBG, ECTaskRecordStyle::semibold(13), ECTaskRecordStyle::theme("kMain_two"));
    m_contentLabel = failedLabel(m_contentBG, ECTaskRecordStyle::regular(13), ECTaskRecordStyle::theme("kMain_four"));
    m_failedDecTitle = failedLabel(m_contentBG, ECTaskRecordStyle::regular(13), ECTaskRecordStyle::theme("kMain_four"));
    m_lineView = failedLine(m_contentBG);
    m_retryBtn = new QPushButton(m_contentBG);
    m_retryBtn->setFont(ECTaskRecordStyle::regular(13));
    m_retryBtn->setFlat(true);
    m_chooseImg = new QLabel(m_contentBG);
    // Mouse events pass through the tick to what lies beneath, so tapping it counts as tapping the
    // card.
    m_chooseImg->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setChooseImage(QStringLiteral("EC_ob_guide_normal"));
    m_chooseImg->hide();
    // The lambda reads m_infoModel at the time of the tap, so a reused cell acts on the row it was
    // last filled with. The block takes no argument; its owner has to know which row it was set
    // for.
    connect(m_retryBtn, &QPushButton::clicked, this, [this] {
        // A send made again already cannot be made again from here.
        if (m_infoModel.isRepeat == 1)
            return;
        if (retryBtnClickBtnClickBlock)
            retryBtnClickBtnClickBlock();
    });
}

// Keeps the name beside the pixmap because a pixmap cannot be asked which asset it came from;
// chooseImageName() reports it.
void ECTaskFailedCell::setChooseImage(const QString &name)
{
    m_chooseImageName = name;
    m_chooseImg->setPixmap(QPixmap::fromImage(QNImageAsset::imageFitting(name, QSize(kFailedTick, kFailedTick))));
}

void ECTaskFailedCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked: the model must be a non-null ECTaskFailedItemInfoModel. The row is
    // copied, so a later change to the list's row shows only after another fill.
    m_infoModel = *std::static_pointer_cast<ECTaskFailedItemInfoModel>(model);
    m_titleLabel->setText(m_infoModel.wName);
    m_contentLabel->setText(m_infoModel.templateName);
    m_failedDecTitle->setText(failedReasonText(m_infoModel.reason));
    const bool repeated = m_infoModel.isRepeat != 0;
    m_retryBtn->setText(repeated ? QStringLiteral("已重发") : QStringLiteral("重新发放"));
    const QColor color = repeated ? ECTaskPagesStyle::hex(ECTaskPagesStyle::kRepeatedHex)
                                  : ECTaskRecordStyle::theme("kMain_one");
    m_retryBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; background: transparent; "
                                             "text-align: right; }")
                                  .arg(ECTaskPagesStyle::css(color)));
    // Needed on every fill, since supportResend may differ between the rows a reused cell shows.
    // The tick is not touched here; setIsChoosed() has to follow the fill to match it to the new
    // row.
    updateRetryVisibility();
}

void ECTaskFailedCell::setIsBatch(bool isBatch)
{
    m_isBatch = isBatch;
    m_chooseImg->setVisible(isBatch);
    updateRetryVisibility();
    // Changing the mode moves the text inset between 10 and 50 without changing the cell's size,
    // so no resize event would do this layout.
    layoutCard();
}

void ECTaskFailedCell::updateRetryVisibility()
{
    // Both conditions matter: a row with supportResend 0 has no button in either mode, and leaving
    // batch mode brings the button back only where supportResend is 1.
    m_retryBtn->setVisible(m_infoModel.supportResend == 1 && !m_isBatch);
}

void ECTaskFailedCell::setIsChoosed(bool isChoosed)
{
    // Reads the row stored by the last fill, so calling this before the fill would judge the
    // previous row. For a row already sent again, m_isChoosed stays as it was, whatever is passed.
    if (m_infoModel.isRepeat == 1) {
        setChooseImage(QStringLiteral("EC_SystemTaskRecord_cantChoosed"));
        return;
    }
    m_isChoosed = isChoosed;
    setChooseImage(isChoosed ? QStringLiteral("EC_ob_guide_selected") : QStringLiteral("EC_ob_guide_normal"));
}

void ECTaskFailedCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutCard();
}

// Called on resize and on a mode change. For a 375 wide cell with w = 375, the card is 355 wide;
// outside batch mode the coupon text gets min(335, 355 - 10 - 10) = 335, and in batch mode
// min(335, 355 - 50 - 10) = 295.
void ECTaskFailedCell::layoutCard()
{
    const double w = ECTaskPagesStyle::screenWidth();
    const int cardWidth = width() - 2 * kFailedCardSide;
    // Clamped so that a cell lower than the gap does not give the card a negative height.
    const int cardHeight = qMax(0, height() - kFailedCardGap);
    m_contentBG->setGeometry(kFailedCardSide, 0, cardWidth, cardHeight);
    const int left = m_isBatch ? kFailedInsetBatch : kFailedInsetNormal;
    m_chooseImg->setGeometry(10, (cardHeight - kFailedTick) / 2, kFailedTick, kFailedTick);
    m_titleLabel->setGeometry(left, 10, int(w / 2), 18);
    // Right-aligned 10 from the card's edge, and centred on the title: the button spans 9 to 29
    // and the title 10 to 28, both with their middle at 19.
    m_retryBtn->setGeometry(cardWidth - 10 - int(w / 2), 10 + 9 - 10, int(w / 2), 20);
    m_contentLabel->setGeometry(left, 10 + 18 + 5, qMin(int(w - 40), cardWidth - left - 10), 18);
    m_lineView->setGeometry(left, 60, qMax(0, cardWidth - 10 - left), 1);
    m_failedDecTitle->setGeometry(left, 70, qMax(0, cardWidth - 10 - left), 18);
    // The title and button rectangles overlap: on a 355 wide card with w = 375, the title covers
    // 10 to 197 and the button starts at 158. Raising the button keeps the shared part tappable.
    m_retryBtn->raise();
}

// ---- failed again

ECTaskRetrySendFailedCell::ECTaskRetrySendFailedCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    m_contentBG = failedCard(contentView());
    m_titleLabel = failedLabel(m_contentBG, ECTaskRecordStyle::semibold(13), ECTaskRecordStyle::theme("kMain_two"));
    m_contentLabel = failedLabel(m_contentBG, ECTaskRecordStyle::regular(13), ECTaskRecordStyle::theme("kMain_four"));
    m_lineView = failedLine(m_contentBG);
    m_failedDecTitle = failedLabel(m_contentBG, ECTaskRecordStyle::regular(13), ECTaskRecordStyle::theme("kMain_four"));
}

void ECTaskRetrySendFailedCell::dataFill(const QNBaseModelPtr &model)
{
    // Unchecked cast again: this cell takes only a non-null ECTaskFailureCouponModel, whose
    // customer and coupon names sit in other fields than those of the failed-send row. Nothing is
    // kept after the labels are set.
    const auto failure = std::static_pointer_cast<ECTaskFailureCouponModel>(model);
    m_titleLabel->setText(failure->widName);
    m_contentLabel->setText(failure->cardTemplateName);
    m_failedDecTitle->setText(failedReasonText(failure->reason));
}

// Uses the same vertical offsets as the failed-send card outside batch mode (10, 33, 60, 70), so
// both cards look alike; change them together.
void ECTaskRetrySendFailedCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const double w = ECTaskPagesStyle::screenWidth();
    const int cardWidth = width() - 2 * kFailedCardSide;
    m_contentBG->setGeometry(kFailedCardSide, 0, cardWidth, qMax(0, height() - kFailedCardGap));
    m_titleLabel->setGeometry(10, 10, int(w / 2), 18);
    m_contentLabel->setGeometry(10, 33, qMin(int(w - 40), cardWidth - 20), 18);
    m_lineView->setGeometry(10, 60, qMax(0, cardWidth - 20), 1);
    m_failedDecTitle->setGeometry(10, 70, qMax(0, cardWidth - 20), 18);
}

// ---- bottom bar

ECTaskFailedBatchBottomView::ECTaskFailedBatchBottomView(QWidget *parent)
    : QWidget(parent)
    , m_batchOperationBtn(new QPushButton(QStringLiteral("批量处理"), this))
    , m_batchRetrySendBtn(new QPushButton(QStringLiteral("批量重发"), this))
    , m_showNumberLabel(failedLabel(this, ECTaskRecordStyle::regular(14), ECTaskRecordStyle::theme("kMain_three")))
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    m_batchOperationBtn->setFont(ECTaskRecordStyle::semibold(15));
    m_batchOperationBtn->setStyleSheet(QStringLiteral("QPushButton { background: white; color: %1; border: none; }")
                                           .arg(ECTaskPagesStyle::css(ECTaskRecordStyle::theme("kMain_two"))));
    m_batchRetrySendBtn->setFont(ECTaskRecordStyle::semibold(15));
    m_batchRetrySendBtn->setCheckable(false);
    m_batchRetrySendBtn->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 20px; }"
                       "QPushButton[selected=\"true\"] { background: %2; }")
            .arg(ECTaskPagesStyle::css(ECTaskRecordStyle::theme("kMain_one")),
                 ECTaskPagesStyle::css(ECTaskPagesStyle::hex(ECTaskPagesStyle::kPaleButtonHex))));
    // Starts pale, matching an empty choice, until setChooseNumber() says otherwise. "selected" is
    // a dynamic property read only by the style sheet; the button stays enabled and still reports
    // action 1 when tapped.
    m_batchRetrySendBtn->setProperty("selected", true);
    m_batchRetrySendBtn->hide();
    connect(m_batchOperationBtn, &QPushButton::clicked, this, [this] {
        if (bottomViewBlock)
            bottomViewBlock(0);
    });
    connect(m_batchRetrySendBtn, &QPushButton::clicked, this, [this] {
        if (bottomViewBlock)
            bottomViewBlock(1);
    });
}

// Swaps the buttons only. The count label keeps its old text, so the caller follows with
// setTotalNumber() or setChooseNumber(), which write to the same label.
void ECTaskFailedBatchBottomView::setIsBatch(bool isBatch)
{
    m_isBatch = isBatch;
    m_batchOperationBtn->setVisible(!isBatch);
    m_batchRetrySendBtn->setVisible(isBatch);
}

void ECTaskFailedBatchBottomView::setTotalNumber(qint64 total)
{
    m_showNumberLabel->setText(QStringLiteral("共 %1 条").arg(total));
}

void ECTaskFailedBatchBottomView::setChooseNumber(qint64 chosen)
{
    m_showNumberLabel->setText(QStringLiteral("已选 %1 条").arg(chosen));
    // Pale while nothing is chosen.
    m_batchRetrySendBtn->setProperty("selected", chosen == 0);
    // Qt does not re-evaluate property selectors when a dynamic property changes; without unpolish
    // and polish the button would keep its former colour.
    m_batchRetrySendBtn->style()->unpolish(m_batchRetrySendBtn);
    m_batchRetrySendBtn->style()->polish(m_batchRetrySendBtn);
}

void ECTaskFailedBatchBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const double w = ECTaskPagesStyle::screenWidth();
    m_showNumberLabel->setGeometry(17, 15, int(w / 2), 20);
    // Both buttons are centred on the label's middle, 25: the plain one spans 15 to 35 and the 40
    // high one 5 to 45. That height is twice the 20px radius in the style sheet, which gives the
    // round ends.
    const int labelCentre = 15 + 10;
    m_batchOperationBtn->setGeometry(width() - 15 - 60, labelCentre - 10, 60, 20);
    m_batchRetrySendBtn->setGeometry(width() - 15 - 100, labelCentre - 20, 100, 40);
}

#include "moc_ECTaskFailedCells.cpp"

/*
 * Turns taps into codes for its owner and shows the state the owner hands back; it changes no
 * goods itself. refreshUI() picks the buttons for a status tab, refreshType() sets the text and
 * the select-all mark. The count passed to refreshType() is kept and sent along with the two batch
 * codes, so it has to run before those taps. Pinning and sliding come from the base class, which
 * asks this one for its height.
 */
#include "ECGoodsListBottomOperationView.h"

#include "ECGoodsListStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNImageAsset.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using namespace ECGoodsListStyle;

namespace {
constexpr int kOperationButtonWidth = 64;
constexpr int kOperationSideMargin = 15;
// Measured from the bar's top: the title spans 8 to 28 and the buttons 36 to 70, so both fit in
// the 80 above the safe area.
constexpr int kOperationTitleTop = 8;
constexpr int kOperationTitleHeight = 20;
constexpr int kOperationButtonsTop = 36;
constexpr int kOperationOffSaleGap = 10;

QPushButton *operationButton(const QString &title, const QColor &color, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setFont(systemFont(14));
    button->setFlat(true);
    setTextColor(button, color);
    button->setFixedSize(kOperationButtonWidth, kBarButtonHeight);
    return button;
}
} // namespace

ECGoodsListBottomOperationView::ECGoodsListBottomOperationView(QWidget *parent)
    : ECGoodsListBottomBar(parent)
{
    setBackground(this, theme(kWhiteId));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(systemFont(14));
    setTextColor(m_titleLabel, theme(kMainTwoId));
    m_selectAll = new QPushButton(QStringLiteral("全选"), this);
    m_selectAll->setObjectName(QStringLiteral("selectAllButton"));
    m_selectAll->setFlat(true);
    m_selectAll->setFont(systemFont(14));
    m_selectAll->setFixedSize(70, kBarButtonHeight);
    setTextColor(m_selectAll, theme(kMainTwoId));
    // Set-up as loaded: the put-on label in the main colour, take-off in the assisting one.
    m_onSale = operationButton(QStringLiteral("上架"), theme(kMainOneId), this);
    m_onSale->setObjectName(QStringLiteral("batchOnSaleButton"));
    m_offSale = operationButton(QStringLiteral("下架"), theme(kAssistOneId), this);
    m_offSale->setObjectName(QStringLiteral("batchOffSaleButton"));
    m_cancel = operationButton(QStringLiteral("完成"), theme(kMainTwoId), this);
    m_cancel->setObjectName(QStringLiteral("batchCancelButton"));
    // Called directly because setSelectedAllButtonStatus(false) would return early on the
    // unchanged state and leave the button without an icon.
    setMark(false);
    connect(m_selectAll, &QPushButton::clicked, this, &ECGoodsListBottomOperationView::selectedAllAction);
    // The slots' names read the other way round from the buttons they serve; swapping these two
    // connections would make each button report the other's code.
    connect(m_offSale, &QPushButton::clicked, this, &ECGoodsListBottomOperationView::batchOnSaleAction);
    connect(m_onSale, &QPushButton::clicked, this, &ECGoodsListBottomOperationView::batchOffSaleAction);
    connect(m_cancel, &QPushButton::clicked, this, &ECGoodsListBottomOperationView::cancelAction);
}

// The argument is ignored, so each type gives the same bar; it has no parent yet and belongs to
// the caller.
ECGoodsListBottomOperationView *ECGoodsListBottomOperationView::xibView(int)
{
    return new ECGoodsListBottomOperationView;
}

int ECGoodsListBottomOperationView::barHeight() const
{
    return kOperationBarHeight + (PZIphoneAdaptation::isIPhoneX() ? kSafeAreaBottom : 0);
}

void ECGoodsListBottomOperationView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
}

void ECGoodsListBottomOperationView::layoutButtons()
{
    m_titleLabel->setGeometry(kOperationSideMargin, kOperationTitleTop, width() - 2 * kOperationSideMargin,
                              kOperationTitleHeight);
    m_selectAll->move(kOperationSideMargin - 8, kOperationButtonsTop);
    const int cancelX = width() - kOperationSideMargin - kOperationButtonWidth;
    m_cancel->move(cancelX, kOperationButtonsTop);
    m_offSale->move(cancelX - kOperationOffSaleGap - kOperationButtonWidth, kOperationButtonsTop);
    // Measured from cancel, not from take-off. At a width of 375 cancel is at 296 and take-off at
    // 222; put-on is at 110 with the wide spacing and at 202 with the narrow one, where it would
    // overlap a visible take-off button.
    m_onSale->move(cancelX - m_betweenCancel - kOperationButtonWidth, kOperationButtonsTop);
}

// Types 0 and 3 offer both buttons, 1 only take-off and 2 only put-on. Any other type leaves the
// buttons and the spacing as they were.
void ECGoodsListBottomOperationView::refreshUI(quint64 type)
{
    switch (type) {
    case 0:
    case 3:
        m_onSale->show();
        m_offSale->show();
        m_betweenCancel = kCancelSpacingWide;
        break;
    case 1:
        m_onSale->hide();
        m_offSale->show();
        m_betweenCancel = kCancelSpacingWide;
        break;
    case 2:
        m_onSale->show();
        m_offSale->hide();
        m_betweenCancel = kCancelSpacingNarrow;
        break;
    default:
        return;
    }
    layoutButtons();
}

void ECGoodsListBottomOperationView::refreshType(quint64 type, const QString &selectedGoodsCount, qint64 allCount)
{
    bool isNumber = false;
    // Text that is not a whole number gives 0 with isNumber false and never counts as all
    // selected; "20" of 20 sets the mark, "19" clears it.
    const qint64 count = selectedGoodsCount.toLongLong(&isNumber);
    // An empty list is never "all selected", even at a count of 0.
    setSelectedAllButtonStatus(allCount != 0 && isNumber && count == allCount);
    QString word;
    switch (type) {
    case 1:
        word = QStringLiteral("上架中");
        break;
    case 2:
        word = QStringLiteral("下架中");
        break;
    case 3:
        word = QStringLiteral("已售罄");
        break;
    // Other types, 0 among them, add no status word: a count of 3 reads "已选3件商品".
    default:
        break;
    }
    m_selectedGoodsCount = selectedGoodsCount;
    m_titleLabel->setText(QStringLiteral("已选%1件%2商品").arg(selectedGoodsCount, word));
}

void ECGoodsListBottomOperationView::setMark(bool selected)
{
    m_markImage = selected ? QN_PICTURE("EC_Goods_Selected") : QN_PICTURE("EC_Goods_unSelected");
    m_selectAll->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(m_markImage))));
    m_selectAll->setIconSize(QSize(kMarkSize, kMarkSize));
}

void ECGoodsListBottomOperationView::setSelectedAllButtonStatus(bool selected)
{
    if (selected == m_isSelectedAll)
        return;
    m_isSelectedAll = selected;
    setMark(selected);
}

void ECGoodsListBottomOperationView::resetSelectedAllButtonStatus()
{
    setSelectedAllButtonStatus(false);
}

void ECGoodsListBottomOperationView::selectedAllAction()
{
    // The state flips before the callback runs, so the owner can already read the new one. The
    // text stays as it is until refreshType(), which also works out the mark again from the counts
    // and may overrule this tap.
    m_isSelectedAll = !m_isSelectedAll;
    setMark(m_isSelectedAll);
    if (operationButtonBlock)
        operationButtonBlock(m_isSelectedAll ? 0 : 1, QString());
}

// The take-off button reports code 2, the put-on button code 3.
void ECGoodsListBottomOperationView::batchOnSaleAction()
{
    // The count is the text from the last refreshType(), or an empty string if there was none.
    if (operationButtonBlock)
        operationButtonBlock(2, m_selectedGoodsCount);
}

void ECGoodsListBottomOperationView::batchOffSaleAction()
{
    if (operationButtonBlock)
        operationButtonBlock(3, m_selectedGoodsCount);
}

void ECGoodsListBottomOperationView::cancelAction()
{
    if (operationButtonBlock)
        operationButtonBlock(4, QString());
}

#include "moc_ECGoodsListBottomOperationView.cpp"

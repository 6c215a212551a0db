/*
 * Turns taps on the batch bar into coded calls of operationButtonBlock and mirrors the selection
 * state it is told. refreshUI picks the visible controls and their spacing for a tab, while
 * refreshType stores the count text and sets the mark. The tap handlers send that stored text
 * back, so refreshType has to run before a tap for the count to be current. Setting the mark from
 * code never calls the block; only the three action methods do.
 */
#include "ECNRGoodsListBottomOperationView.h"

#include "ECNRGoodsManagerStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNImageAsset.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace nrBarStyle = ECNRGoodsManagerStyle;

namespace {
// Both sale controls get the same fixed size here, so layoutControls only has to move them.
QPushButton *nrBarControl(const QString &title, const char *colourId, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setFlat(true);
    button->setFont(nrBarStyle::systemFont(15));
    nrBarStyle::setTextColor(button, nrBarStyle::theme(colourId));
    button->setFixedSize(nrBarStyle::kControlWidth, nrBarStyle::kBarHeight);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
} // namespace

ECNRGoodsListBottomOperationView::ECNRGoodsListBottomOperationView(QWidget *parent) : ECGoodsListBottomBar(parent)
{
    // The panel draws itself (white, top corners rounded); the bar around it stays clear.
    setAttribute(Qt::WA_TranslucentBackground);
    m_shadowView = new QWidget(this);
    m_shadowView->setObjectName(QStringLiteral("shadowView"));
    // This view covers the whole bar, so it must let the mouse through.
    m_shadowView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectedImageView = new QPushButton(QStringLiteral("全选"), this);
    m_selectedImageView->setObjectName(QStringLiteral("selectedImageView"));
    m_selectedImageView->setFlat(true);
    m_selectedImageView->setFont(nrBarStyle::systemFont(14));
    nrBarStyle::setTextColor(m_selectedImageView, nrBarStyle::theme(nrBarStyle::kMainTwoId));
    m_selectedImageView->setFixedSize(nrBarStyle::kMarkWidth, nrBarStyle::kBarHeight);
    m_onSaleLabel = nrBarControl(QStringLiteral("批量上架"), nrBarStyle::kMainOneId, this);
    m_onSaleLabel->setObjectName(QStringLiteral("onSaleLabel"));
    m_offSaleLabel = nrBarControl(QStringLiteral("批量下架"), nrBarStyle::kAssistOneId, this);
    m_offSaleLabel->setObjectName(QStringLiteral("offSaleLabel"));
    setSelectAllImage(false);
    connect(m_selectedImageView, &QPushButton::clicked, this, &ECNRGoodsListBottomOperationView::selectedAllAction);
    connect(m_onSaleLabel, &QPushButton::clicked, this, &ECNRGoodsListBottomOperationView::onSaleAction);
    connect(m_offSaleLabel, &QPushButton::clicked, this, &ECNRGoodsListBottomOperationView::offSaleAction);
}

ECNRGoodsListBottomOperationView *ECNRGoodsListBottomOperationView::xibView()
{
    // Created without a parent: the caller has to give it one or delete it.
    return new ECNRGoodsListBottomOperationView;
}

int ECNRGoodsListBottomOperationView::barHeight()
{
    return nrBarStyle::kBarHeight + (PZIphoneAdaptation::isIPhoneX() ? nrBarStyle::kHomeIndicator : 0);
}

void ECNRGoodsListBottomOperationView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_shadowView->setGeometry(rect());
    layoutControls();
}

void ECNRGoodsListBottomOperationView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal r = nrBarStyle::kBarCornerRadius;
    const QRectF area = rect();
    QPainterPath panel;
    // The outline runs up the left side, rounds both top corners and comes down the right side;
    // the bottom corners stay square.
    panel.moveTo(area.left(), area.bottom() + 1);
    panel.lineTo(area.left(), area.top() + r);
    panel.quadTo(area.left(), area.top(), area.left() + r, area.top());
    panel.lineTo(area.right() + 1 - r, area.top());
    panel.quadTo(area.right() + 1, area.top(), area.right() + 1, area.top() + r);
    panel.lineTo(area.right() + 1, area.bottom() + 1);
    panel.closeSubpath();
    painter.fillPath(panel, nrBarStyle::theme(nrBarStyle::kWhiteId));
}

void ECNRGoodsListBottomOperationView::layoutControls()
{
    m_selectedImageView->move(nrBarStyle::kBarSideMargin - 8, 0);
    m_offSaleLabel->move(width() - nrBarStyle::kBarSideMargin - nrBarStyle::kControlWidth, 0);
    // The put-on control alone has a variable right distance, since its place depends on whether
    // the take-off control is beside it.
    m_onSaleLabel->move(width() - m_onSaleRightCon - nrBarStyle::kControlWidth, 0);
}

void ECNRGoodsListBottomOperationView::refreshUI(quint64 index)
{
    switch (index) {
    case 0:
        m_onSaleLabel->show();
        m_offSaleLabel->show();
        m_onSaleRightCon = nrBarStyle::kOnSaleBesideOffSale;
        break;
    case 1:
        // The right distance is left as it was because the control it places is hidden; cases 0
        // and 2 set it again before showing that control.
        m_onSaleLabel->hide();
        m_offSaleLabel->show();
        break;
    case 2:
        m_onSaleLabel->show();
        m_offSaleLabel->hide();
        m_onSaleRightCon = nrBarStyle::kOnSaleAlone;
        break;
    default:
        // An unknown tab leaves the visible controls and the layout unchanged.
        return;
    }
    layoutControls();
}

void ECNRGoodsListBottomOperationView::refreshType(quint64, const QString &selectedGoodsCount, qint64 allCount)
{
    bool isNumber = false;
    const qint64 count = selectedGoodsCount.toLongLong(&isNumber);
    // "3" of 3 turns the mark on; "0" of 0, an empty text or one that is not a number turns it
    // off.
    setSelectAllImage(allCount > 0 && isNumber && count == allCount);
    m_selectedGoodsCount = selectedGoodsCount;
}

void ECNRGoodsListBottomOperationView::setSelectAllImage(bool selected)
{
    // The flag, the picture name and the icon change together here, so isSelectedAll() and
    // selectImageName() agree with what is drawn.
    m_isSelectedAll = selected;
    m_markImage = selected ? QN_PICTURE("EC_NRGoods_Select") : QN_PICTURE("EC_NRGoods_UnSelect");
    m_selectedImageView->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(m_markImage))));
    m_selectedImageView->setIconSize(QSize(nrBarStyle::kMarkSize, nrBarStyle::kMarkSize));
}

void ECNRGoodsListBottomOperationView::resetSelectedAllButtonStatus()
{
    // Clears only the mark: the stored count stays, and the block is not called.
    setSelectAllImage(false);
}

void ECNRGoodsListBottomOperationView::selectedAllAction()
{
    // The mark flips first, and the code is taken from the new state: turning it on sends 0 with
    // the stored count, turning it off sends 1 with an empty text.
    setSelectAllImage(!m_isSelectedAll);
    if (operationButtonBlock)
        operationButtonBlock(m_isSelectedAll ? 0 : 1, m_isSelectedAll ? m_selectedGoodsCount : QString());
}

void ECNRGoodsListBottomOperationView::onSaleAction()
{
    // Calling an empty std::function throws, so each action tests the block first.
    if (operationButtonBlock)
        operationButtonBlock(3, m_selectedGoodsCount);
}

void ECNRGoodsListBottomOperationView::offSaleAction()
{
    if (operationButtonBlock)
        operationButtonBlock(2, m_selectedGoodsCount);
}

#include "moc_ECNRGoodsListBottomOperationView.cpp"

/*
 * Shows one after-sale case in three stacked bands: number and status, goods panel, then either
 * the order strip or a separator. The constructor builds every part once; setDetailModel stores
 * the case and dataFillDetail writes all of it into the parts, so a reused cell keeps nothing from
 * its previous case. Taps arrive by two routes, button signals for the combination pair and
 * eventFilter for the labels and the order strip, and the delegate receives the stored case.
 * setShowOrderOp picks the lower band and is independent of the case.
 */
#include "ECRightsDetailCommonTableViewCell.h"

#include "ECRightsDetailStyle.h"
#include "PZImageView.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"
#include "UIResponder_Callback.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

namespace {
// These band heights feed both cellHeightShowingOrder and layoutParts, so the height reported to
// the page and the real layout change together.
constexpr int kRdcNumberRow = 40;
constexpr int kRdcPanel = 90;
constexpr int kRdcOrderStrip = 45;
constexpr int kRdcSepStrip = 20;

QLabel *rdcLabel(QWidget *parent, double size, const char *colour, bool bold = false)
{
    auto *label = new QLabel(parent);
    label->setFont(ECRightsDetailStyle::font(size, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ECRightsDetailStyle::theme(colour));
    label->setPalette(palette);
    return label;
}

// Without auto-fill a plain QWidget would not paint the palette's window colour.
void rdcFill(QWidget *view, const QColor &colour)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}
} // namespace

ECRightsDetailCommonTableViewCell::ECRightsDetailCommonTableViewCell(CellStyle style, const QString &reuseIdentifier,
                                                                     QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    m_rightsNumLabel = rdcLabel(content, 14, ECRightsDetailStyle::kBlack);
    m_rightsStatusLabel = rdcLabel(content, 14, ECRightsDetailStyle::kAccent, true);
    m_rightsStatusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rightsGoodsView = new QWidget(content);
    rdcFill(m_rightsGoodsView, ECRightsDetailStyle::goodsPanel());
    m_rightsImageView = new PZImageView(m_rightsGoodsView);
    m_rightsGoodsNameLabel = rdcLabel(m_rightsGoodsView, 14, ECRightsDetailStyle::kBlack);
    m_rightsGoodsStyleLabel = rdcLabel(m_rightsGoodsView, 12, ECRightsDetailStyle::kGrey);
    // A QLabel has no clicked signal, so taps on it are picked up in eventFilter.
    m_rightsGoodsStyleLabel->installEventFilter(this);
    m_customMadeMore = rdcLabel(m_rightsGoodsView, 12, ECRightsDetailStyle::kGrey);
    m_customMadeMore->setText(QStringLiteral("›"));
    m_customMadeMore->installEventFilter(this);
    m_customMadeMore->hide();
    m_rightsGoodsNumLabel = rdcLabel(m_rightsGoodsView, 12, ECRightsDetailStyle::kGrey);
    m_rightsGoodsNumLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_giviLabel = rdcLabel(m_rightsGoodsView, 12, ECRightsDetailStyle::kGrey);
    m_skuCombinationBtn = new QPushButton(QStringLiteral("组合商品"), m_rightsGoodsView);
    m_skuCombinationActionBtn = new QPushButton(QStringLiteral("查看明细"), m_rightsGoodsView);
    for (QPushButton *button : {m_skuCombinationBtn, m_skuCombinationActionBtn}) {
        button->setFlat(true);
        button->setFont(ECRightsDetailStyle::font(12));
        // Both buttons lead to the same action; the handler does not tell them apart.
        connect(button, &QPushButton::clicked, this, [this] { combinationBtnAction(); });
    }
    m_rightsOrderDetailView = new QWidget(content);
    rdcFill(m_rightsOrderDetailView, ECRightsDetailStyle::theme(ECRightsDetailStyle::kWhite));
    QLabel *orderTitle = rdcLabel(m_rightsOrderDetailView, 14, ECRightsDetailStyle::kBlack);
    orderTitle->setObjectName(QStringLiteral("orderStripTitle"));
    orderTitle->setText(QStringLiteral("查看订单详情 ›"));
    // The title covers the strip, so it must let the mouse through for the release to reach the
    // strip, which is the widget being watched.
    orderTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rightsOrderDetailView->installEventFilter(this);
    m_sepBGView = new QWidget(content);
    rdcFill(m_sepBGView, ECRightsDetailStyle::theme(ECRightsDetailStyle::kWhite));
    m_sepBGView->hide();
    setShowsSeparator(false);
}

ECRightsDetailCommonTableViewCell *ECRightsDetailCommonTableViewCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECRightsDetailCommonTableViewCell>(tableView);
}

double ECRightsDetailCommonTableViewCell::cellHeightShowingOrder(bool showOrderOp)
{
    // 40 + 90 + 45 = 175 with the order strip, 40 + 90 + 20 = 150 with the separator.
    return kRdcNumberRow + kRdcPanel + (showOrderOp ? kRdcOrderStrip : kRdcSepStrip);
}

void ECRightsDetailCommonTableViewCell::setShowOrderOp(bool show)
{
    m_showOrderOp = show;
    // The strip and the separator start at the same top, so exactly one of them may be visible.
    m_rightsOrderDetailView->setVisible(show);
    m_sepBGView->setVisible(!show);
    layoutParts();
}

void ECRightsDetailCommonTableViewCell::setDetailModel(const ECRightsDetailModel &detail, qint64 bisSignType)
{
    // The case is kept because a later tap hands it to the delegate and customMadeAction reads its
    // custom text again.
    m_detail = detail;
    m_bisSignType = bisSignType;
    dataFillDetail();
}

void ECRightsDetailCommonTableViewCell::dataFillDetail()
{
    const ECRightsDetailModel &detail = m_detail;
    // An id of 0 counts as no number and clears the label instead of printing a zero.
    m_rightsNumLabel->setText(detail.rightsId != 0 ? QStringLiteral("售后单号：%1").arg(detail.rightsId) : QString());
    // The combination buttons only for a new-retail or e-commerce account's combination order.
    m_combinationShown = m_bisSignType != 0 && detail.referOrderType == 1;
    m_skuCombinationBtn->setVisible(m_combinationShown);
    m_skuCombinationActionBtn->setVisible(m_combinationShown);
    m_rightsStatusLabel->setText(detail.rightsStatusName);
    m_giviLabel->setText(detail.tagInfo.insteadPrice ? detail.tagInfo.insteadPriceDes : QString());
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_rightsImageView, detail.goods.imageUrl);
    m_rightsGoodsNameLabel->setText(detail.goods.goodsTitle);
    // Custom-made text takes the place of the SKU name in the same label, and the arrow beside it
    // marks the line as tappable. Each branch sets both the text and the arrow, otherwise a reused
    // cell could show the arrow next to a plain SKU name.
    const QString custom = detail.rightsOuterCustomFieldVo.cloudCustom();
    if (custom.isEmpty()) {
        m_customMadeMore->hide();
        m_rightsGoodsStyleLabel->setText(detail.goods.skuName);
    } else {
        m_customMadeMore->show();
        m_rightsGoodsStyleLabel->setText(custom);
    }
    m_rightsGoodsNumLabel->setText(detail.goods.skuNum != 0 ? QStringLiteral("x%1").arg(detail.goods.skuNum) : QString());
    layoutParts();
}

void ECRightsDetailCommonTableViewCell::tapViewAction()
{
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECRightsDetailViewController")},
        {{QStringLiteral("operationType"), QStringLiteral("turnIntoOrders")}});
}

void ECRightsDetailCommonTableViewCell::combinationBtnAction()
{
    if (auto *delegate = dynamic_cast<ECRightsDetailCommonTableViewCellDelegate *>(m_delegate.data()))
        delegate->rightsCombinationCell(this, m_detail);
}

void ECRightsDetailCommonTableViewCell::customMadeAction()
{
    // The style label is watched even while it shows a plain SKU name, so the custom text is
    // checked here before the delegate is told.
    if (QNString::isEmpty(m_detail.rightsOuterCustomFieldVo.cloudCustom()))
        return;
    if (auto *delegate = dynamic_cast<ECRightsDetailCommonTableViewCellDelegate *>(m_delegate.data()))
        delegate->customMadeCell(this, m_detail);
}

bool ECRightsDetailCommonTableViewCell::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *release = static_cast<QMouseEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        // A release counts only with the left button and inside the widget, so dragging off before
        // letting go cancels the tap. The position is in the watched widget's own coordinates, as
        // is rect().
        if (release->button() == Qt::LeftButton && widget && widget->rect().contains(release->position().toPoint())) {
            if (watched == m_rightsOrderDetailView) {
                tapViewAction();
                // Returning true ends the event here, so neither the strip nor its parents handle
                // the same release again.
                return true;
            }
            if (watched == m_rightsGoodsStyleLabel || watched == m_customMadeMore) {
                customMadeAction();
                return true;
            }
        }
    }
    return QNBaseTableViewCell::eventFilter(watched, event);
}

void ECRightsDetailCommonTableViewCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

// Places every part by absolute geometry, hidden ones too, so showing one later needs no extra
// measuring. It runs on resize, after new data and when the lower band is switched.
void ECRightsDetailCommonTableViewCell::layoutParts()
{
    const int w = contentView()->width();
    const int m = ECRightsDetailStyle::kMargin;
    m_rightsNumLabel->setGeometry(m, 0, w / 2, kRdcNumberRow);
    m_rightsStatusLabel->setGeometry(w / 2, 0, w / 2 - m, kRdcNumberRow);
    // The panel is inset by the margin on both sides; qMax keeps the width from going negative
    // before the cell has a real size.
    m_rightsGoodsView->setGeometry(m, kRdcNumberRow, qMax(0, w - 2 * m), kRdcPanel);
    const int pw = m_rightsGoodsView->width();
    const int picture = ECRightsDetailStyle::kGoodsPicture;
    m_rightsImageView->setGeometry(10, (kRdcPanel - picture) / 2, picture, picture);
    const int textLeft = 10 + picture + 10;
    // The last 60 points are left for the quantity label. At cell width 375 the panel is 345 wide,
    // the text starts at 10 + 70 + 10 = 90 and gets 345 - 90 - 60 = 195.
    const int textWidth = qMax(0, pw - textLeft - 60);
    m_rightsGoodsNameLabel->setGeometry(textLeft, 10, textWidth, 20);
    // The line gives up its last 14 points to the arrow: with 195 available the label takes 181
    // and the arrow starts at 90 + 181 = 271.
    m_rightsGoodsStyleLabel->setGeometry(textLeft, 34, qMax(0, textWidth - 14), 18);
    m_customMadeMore->setGeometry(textLeft + qMax(0, textWidth - 14), 34, 14, 18);
    m_rightsGoodsNumLabel->setGeometry(pw - 60, 10, 50, 20);
    m_giviLabel->setGeometry(textLeft, 56, textWidth, 18);
    // Measured from the panel's right edge: the first button ends 80 points before it and the
    // second starts 76 before it, leaving 4 between them and 6 at the edge.
    m_skuCombinationBtn->setGeometry(pw - 150, kRdcPanel - 28, 70, 24);
    m_skuCombinationActionBtn->setGeometry(pw - 76, kRdcPanel - 28, 70, 24);
    const int stripTop = kRdcNumberRow + kRdcPanel;
    m_rightsOrderDetailView->setGeometry(0, stripTop, w, kRdcOrderStrip);
    // The title has no member of its own and is found by the object name given in the constructor;
    // the two strings must match.
    if (auto *title = m_rightsOrderDetailView->findChild<QLabel *>(QStringLiteral("orderStripTitle")))
        title->setGeometry(m, 0, qMax(0, w - 2 * m), kRdcOrderStrip);
    m_sepBGView->setGeometry(0, stripTop, w, kRdcSepStrip);
}

#include "moc_ECRightsDetailCommonTableViewCell.cpp"

/*
 * Shows a virtual goods' details in a bottom sheet and takes the buyer straight to settlement,
 * without the cart. The constructor first reduces the goods' texts to the non-empty detail items,
 * then builds the views, since the table's row counts and heights come from those items. The page
 * is the table's data source and delegate: section 0 is the quantity row, section 1 the details.
 * placeViews() measures the same rows to size the sheet and reloads the table when the width
 * changes. Buying asks the shared billing object to check the goods; its success callback swaps or
 * pushes the settlement page and closes the sheet.
 */
#include "ECVirtualGoodsPopController.h"

#include "ECGoodsStepper.h"
#include "ECVirtualGoodsDiscountItemCell.h"
#include "ECVirtualGoodsHeaderInfoView.h"
#include "ECVirtualGoodsNumberCell.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillSettlementEntry.h"
#include "ECOpenBillStyle.h"
#include "NSObject_ECExtension.h"
#include "PZIphoneAdaptation.h"
#include "QNBaseViewModel.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"
#include "UIView_PZ.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
using ECOpenBillStyle::kVirtualPopWhiteHex;
using ECOpenBillStyle::kVirtualPopTextHex;
using ECOpenBillStyle::kVirtualPopNoticeBgHex;
using ECOpenBillStyle::kVirtualPopNoticeHex;
constexpr const char *kVirtualPopMainId = "kMain_one";
// Holds a half point, which placeViews() cuts off: the header is laid out 105 high.
constexpr double kVirtualPopHeader = 105.5;
constexpr int kVirtualPopDetailHeader = 43;
constexpr int kVirtualPopNotice = 30;
constexpr int kVirtualPopGap = 10;
constexpr int kVirtualPopButton = 40;
constexpr int kVirtualPopBottom = 10;
constexpr int kVirtualPopBottomSafe = 44;
constexpr int kVirtualPopFooter = 15;
} // namespace

ECVirtualGoodsPopController::ECVirtualGoodsPopController(const ECSkuSelectSumModel &goodsInfo, QWidget *parent)
    : ECTSBaseModalPresentationViewController(parent)
    , m_skuModelInfo(goodsInfo)
{
    // Must be filled before addContentViews(), which turns it into the table's row models.
    m_detailItemList = detailItems(m_skuModelInfo);
    addContentViews();
}

QList<QPair<QString, QString>> ECVirtualGoodsPopController::detailItems(const ECSkuSelectSumModel &goodsInfo)
{
    // The order here is the order on screen. An item with an empty text is left out with its
    // title: goods with only a store type and a valid time show just those two rows.
    const QList<QPair<QString, QString>> all{{QStringLiteral("适用门店"), goodsInfo.selectStoreTypeName},
                                             {QStringLiteral("适用商品"), goodsInfo.selectGoodsTypeName},
                                             {QStringLiteral("单张件数"), goodsInfo.singleCouponNumber},
                                             {QStringLiteral("购买说明"), goodsInfo.receiveDesc()},
                                             {QStringLiteral("优惠说明"), goodsInfo.discountDetail()},
                                             {QStringLiteral("有效时间"), goodsInfo.validTime},
                                             {QStringLiteral("售后说明"), goodsInfo.goodsRightConfigName}};
    QList<QPair<QString, QString>> shown;
    for (const auto &item : all) {
        if (!item.second.isEmpty())
            shown.append(item);
    }
    return shown;
}

void ECVirtualGoodsPopController::addContentViews()
{
    m_containerView = new QWidget(this);
    m_containerView->setObjectName(QStringLiteral("virtualPopContainer"));
    ECOpenBillStyle::setBackground(m_containerView, ECOpenBillStyle::hex(kVirtualPopWhiteHex));
    m_headerView = new ECVirtualGoodsHeaderInfoView(ECVirtualGoodsHeaderInfoView::CellStyle::Default, QString(),
                                                    m_containerView);
    ECOpenBillStyle::setBackground(m_headerView, ECOpenBillStyle::hex(kVirtualPopWhiteHex));
    m_headerView->setGoodsInfo(m_skuModelInfo);
    m_headerView->didClickCloseBlock = [this] { handleClickCloseAction(); };

    // The row models are complete before the table gets its data source, so whatever it asks first
    // already has the right count.
    for (const auto &item : std::as_const(m_detailItemList)) {
        auto row = std::make_shared<QNCommonCellModel>();
        row->setKey(item.first);
        row->value = item.second;
        m_detailRows.append(row);
    }
    m_tableView = new QNTableView(QNTableView::Style::Plain, m_containerView);
    m_tableView->setObjectName(QStringLiteral("virtualPopTable"));
    ECOpenBillStyle::setBackground(m_tableView, ECOpenBillStyle::hex(kVirtualPopWhiteHex));
    ECOpenBillStyle::setBackground(m_tableView->viewport(), ECOpenBillStyle::hex(kVirtualPopWhiteHex));
    m_tableView->setSeparatorColor(ECOpenBillStyle::hex(kVirtualPopWhiteHex));
    // Scrolled by touch as on the phone: a bar would narrow the rows their heights were measured for.
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *footer = new QWidget;
    // The footer's height is counted in the content height of placeViews(), so the two must use
    // the same constant.
    footer->resize(width(), kVirtualPopFooter);
    m_tableView->setTableFooterView(footer);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);

    m_notice = new QLabel(QStringLiteral("虚拟商品（付费券）不能加入购物车，仅限购买1件"), m_containerView);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setFont(ECOpenBillStyle::systemFont(12));
    m_notice->setAutoFillBackground(true);
    ECOpenBillStyle::setBackground(m_notice, ECOpenBillStyle::hex(kVirtualPopNoticeBgHex));
    ECOpenBillStyle::setTextColor(m_notice, ECOpenBillStyle::hex(kVirtualPopNoticeHex));
    m_buyButton = new QPushButton(QStringLiteral("立即购买"), m_containerView);
    m_buyButton->setObjectName(QStringLiteral("virtualPopBuy"));
    m_buyButton->setFont(ECOpenBillStyle::systemFont(18));
    m_buyButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:20px;}")
                                   .arg(ECOpenBillStyle::theme(kVirtualPopMainId).name(),
                                        ECOpenBillStyle::hex(kVirtualPopWhiteHex).name()));
    connect(m_buyButton, &QPushButton::clicked, this, [this] { handleClickBuyAction(); });
    // The base class is given the container before the first layout, because placeViews() asks it
    // through animationViewTop() where the container belongs.
    setAnimationView(m_containerView);
    placeViews();
}

QLabel *ECVirtualGoodsPopController::goodsTitleLabel() const { return m_headerView->goodsTitleLabel(); }
QLabel *ECVirtualGoodsPopController::goodsPriceLabel() const { return m_headerView->goodsPriceLabel(); }
QLabel *ECVirtualGoodsPopController::stockLabel() const { return m_headerView->stockLabel(); }
QPushButton *ECVirtualGoodsPopController::closeButton() const { return m_headerView->closeButton(); }

// Null while the table has no cell for the quantity row, so a caller has to check the result.
ECGoodsStepper *ECVirtualGoodsPopController::stepperView() const
{
    auto *row = qobject_cast<ECVirtualGoodsNumberCell *>(m_tableView->cellForRowAtIndexPath({0, 0}));
    return row ? row->stepperView() : nullptr;
}

int ECVirtualGoodsPopController::numberOfSectionsInTableView(QNTableView *)
{
    return 2;
}

int ECVirtualGoodsPopController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return section == 0 ? 1 : int(m_detailRows.size());
}

QNTableViewCell *ECVirtualGoodsPopController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                            const QNIndexPath &indexPath)
{
    if (indexPath.section == 0)
        return QNBaseTableViewCell::cellFromTableView<ECVirtualGoodsNumberCell>(tableView);
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECVirtualGoodsDiscountItemCell>(tableView);
    // An index past the end gives a null model instead of reading out of range.
    cell->dataFillWithItem(m_detailRows.value(indexPath.row));
    return cell;
}

double ECVirtualGoodsPopController::tableViewHeightForRowAtIndexPath(QNTableView *tableView,
                                                                    const QNIndexPath &indexPath)
{
    if (indexPath.section == 0)
        return ECVirtualGoodsNumberCell::kHeight;
    // Tolerates a missing row in the same way and measures it as empty text.
    const QNCommonCellModelPtr row = m_detailRows.value(indexPath.row);
    // Measures with the table's width, which placeViews() sets to the page width before it
    // reloads. Both therefore wrap the text at the same width, and the row heights add up to the
    // content height computed there.
    return ECVirtualGoodsDiscountItemCell::heightForText(row ? row->value : QString(), tableView->width());
}

double ECVirtualGoodsPopController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    // The 43 points are reserved even when there are no detail rows, and placeViews() counts them
    // without a condition too.
    return section == 1 ? kVirtualPopDetailHeader : 0;
}

QWidget *ECVirtualGoodsPopController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    if (section != 1)
        return nullptr;
    auto *header = new QWidget;
    ECOpenBillStyle::setBackground(header, ECOpenBillStyle::hex(kVirtualPopWhiteHex));
    auto *title = new QLabel(QStringLiteral("优惠券详情"), header);
    title->setObjectName(QStringLiteral("virtualPopDetailHeader"));
    title->setFont(ECOpenBillStyle::systemFont(13));
    ECOpenBillStyle::setTextColor(title, ECOpenBillStyle::hex(kVirtualPopTextHex));
    title->setGeometry(15, 15, 100, 18);
    return header;
}

QList<ECVirtualGoodsDiscountItemCell *> ECVirtualGoodsPopController::detailCells() const
{
    QList<ECVirtualGoodsDiscountItemCell *> cells;
    // Rows for which the table has no cell are skipped, so the list can be shorter than
    // m_detailRows and a position in it need not be the row number.
    for (int row = 0; row < int(m_detailRows.size()); ++row) {
        if (auto *cell = qobject_cast<ECVirtualGoodsDiscountItemCell *>(m_tableView->cellForRowAtIndexPath({1, row})))
            cells.append(cell);
    }
    return cells;
}

void ECVirtualGoodsPopController::resizeEvent(QResizeEvent *event)
{
    placeViews();
    ECTSBaseModalPresentationViewController::resizeEvent(event);
}

void ECVirtualGoodsPopController::placeViews()
{
    // Nothing can be placed until addContentViews() has created the container.
    if (!m_containerView)
        return;
    const int w = width();
    // The table's content: the quantity row, the details' header and rows, the footer.
    double content = ECVirtualGoodsNumberCell::kHeight + kVirtualPopDetailHeader + kVirtualPopFooter;
    // Uses the same measuring function as the table's height callback; a different measure here
    // would leave a gap below the rows or make a short list scroll.
    for (const QNCommonCellModelPtr &row : std::as_const(m_detailRows))
        content += ECVirtualGoodsDiscountItemCell::heightForText(row->value, w);
    const double bottom = PZIphoneAdaptation::isIPhoneX() ? kVirtualPopBottomSafe : kVirtualPopBottom;
    // Comes to 105.5 + 30 + 10 + 40 + 10 = 195.5, or 229.5 with the larger bottom space.
    const double fixed = kVirtualPopHeader + kVirtualPopNotice + kVirtualPopGap + kVirtualPopButton + bottom;
    // The table grows with its rows up to 70 % of the window less the fixed part, then scrolls.
    const int tableHeight = int(qMax(0.0, qMin(content + 1, height() * 0.7 - fixed)));
    // Both parts are cut to whole points separately, which matches the positions below: 195 + 364
    // = 559, with the header ending at 105, the table at 469, the notice at 499 and the button at
    // 549, above the bottom space of 10.
    const int containerHeight = int(fixed) + tableHeight;
    m_containerView->setGeometry(0, animationViewTop(containerHeight), w, containerHeight);
    m_headerView->setGeometry(0, 0, w, int(kVirtualPopHeader));
    int top = int(kVirtualPopHeader);
    m_tableView->setGeometry(0, top, w, tableHeight);
    // Row heights follow the text width: measured again whenever the width changes.
    if (m_rowsWidth != w) {
        // Stored before the reload, so a layout pass started from within it would find the width
        // unchanged and not reload again. A change of height alone skips the reload.
        m_rowsWidth = w;
        m_tableView->reloadData();
    }
    top += tableHeight;
    m_notice->setGeometry(0, top, w, kVirtualPopNotice);
    top += kVirtualPopNotice + kVirtualPopGap;
    m_buyButton->setGeometry(15, top, qMax(0, w - 30), kVirtualPopButton);
}

void ECVirtualGoodsPopController::handleClickBuyAction()
{
    if (m_buying)
        return; // one confirmation at a time
    m_buying = true;
    UIView_PZ::showLoading(this);
    QPointer<ECVirtualGoodsPopController> self(this);
    // The answer comes through one of two callbacks. Both check that the pop-up still exists, and
    // both clear the flag and the loading sign, without which the button would stay blocked.
    ECOpenBillGoodsSingleton::shareInstance()->checkVirtualGoodsStatusWithRequestVCName(
        QNBaseViewModel::requestVCNameForPage(this), m_skuModelInfo,
        [self](const ECOBSettlementTotalModel &order) {
            // If the pop-up was deleted in the meantime the order is dropped and no settlement
            // page opens.
            if (!self)
                return;
            self->m_buying = false;
            UIView_PZ::hideLoading(self);
            // The visible stack: the top page's own when it is a stack, else the one holding it.
            QWidget *top = NSObject_ECExtension::ec_topNavigationController();
            auto *nav = qobject_cast<QNNavigationViewController *>(top);
            if (!nav)
                nav = qobject_cast<QNNavigationViewController *>(navigationControllerOf(top));
            QWidget *settlement = ECOpenBillSettlementEntry::createSettlementPage(
                order, ECOpenBillGoodsSingleton::runningSession());
            // Without a settlement page there is nothing to show, so the pop-up just closes and
            // the page stack stays as it was.
            if (!settlement) {
                self->dismiss();
                return;
            }
            if (!nav) {
                // No stack has taken the new page yet, so it has to be deleted here or it would
                // leak.
                delete settlement;
                self->dismiss();
                return;
            }
            // The list is read before the change. With pages 1, 2, 3 and 4 on the stack the result
            // is 1, 2, settlement; with two pages or fewer nothing is skipped and settlement is
            // pushed on top.
            const QList<QWidget *> before = nav->viewControllers();
            // Back from settlement skips the billing pages above the second one. The stack is
            // set in one step: a change made while the push still runs would be lost.
            if (before.size() > 2)
                nav->setViewControllers({before.at(0), before.at(1), settlement}, true);
            else
                nav->pushViewController(settlement, true);
            // The pop-up closes only after the stack has been changed, so settlement is already in
            // place beneath it.
            self->dismiss();
        },
        [self] {
            if (!self)
                return;
            // After a failed check the pop-up stays open, and clearing the flag lets the user
            // press the button again.
            self->m_buying = false;
            UIView_PZ::hideLoading(self);
        });
}

#include "moc_ECVirtualGoodsPopController.cpp"

/*
 * Shows a paid coupon in a bottom pop-up, laid out by hand, and takes the purchase to the
 * settlement page. The constructor first filters the coupon's detail rows and then builds the
 * views from them; placeViews computes the geometry from the current size, at the end of building
 * and again on each resize. Buying sends the goods to the billing singleton for a check, and the
 * order in its answer is given to a new settlement page, which goes onto the visible navigation
 * stack before the pop-up closes.
 */
#include "ECVirtualGoodsPopController.h"

#include "ECGoodsStepper.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECOpenBillSettlementViewModel.h"
#include "ECOpenBillStyle.h"
#include "NSObject_ECExtension.h"
#include "PZImageView.h"
#include "QNBaseViewModel.h"
#include "QNNavigationViewController.h"
#include "UIImageView_ECExtension.h"
#include "UIView_PZ.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

namespace {
constexpr const char *kVirtualPopWhiteHex = "FFFFFF";
constexpr const char *kVirtualPopTextHex = "191919";
constexpr const char *kVirtualPopDetailHex = "61616A";
constexpr const char *kVirtualPopLineHex = "E1E0E6";
constexpr const char *kVirtualPopNoticeBgHex = "FFEDED";
constexpr const char *kVirtualPopNoticeHex = "FF5050";
constexpr const char *kVirtualPopMainId = "kMain_one";
// The header, notice, gap, button and bottom heights add up to 195.5, the part of the pop-up that
// does not scroll. A change to one of them also changes the room left for the table.
constexpr double kVirtualPopHeader = 105.5;
constexpr int kVirtualPopQuantityRow = 60;
constexpr int kVirtualPopDetailHeader = 43;
constexpr int kVirtualPopNotice = 30;
constexpr int kVirtualPopGap = 10;
constexpr int kVirtualPopButton = 40;
constexpr int kVirtualPopBottom = 10;
constexpr int kVirtualPopFooter = 15;
} // namespace

ECVirtualGoodsPopController::ECVirtualGoodsPopController(const ECSkuSelectSumModel &goodsInfo, QWidget *parent)
    : ECTSBaseModalPresentationViewController(parent)
    , m_skuModelInfo(goodsInfo)
{
    // Filled before addContentViews, which creates one pair of labels per entry and does not look
    // at the list again.
    m_detailItemList = detailItems(m_skuModelInfo);
    addContentViews();
}

QList<QPair<QString, QString>> ECVirtualGoodsPopController::detailItems(const ECSkuSelectSumModel &goodsInfo)
{
    const QList<QPair<QString, QString>> all{{QStringLiteral("适用门店"), goodsInfo.selectStoreTypeName},
                                             {QStringLiteral("适用商品"), goodsInfo.selectGoodsTypeName},
                                             {QStringLiteral("单张件数"), goodsInfo.singleCouponNumber},
                                             {QStringLiteral("购买说明"), goodsInfo.receiveDesc()},
                                             {QStringLiteral("优惠说明"), goodsInfo.discountDetail()},
                                             {QStringLiteral("有效时间"), goodsInfo.validTime},
                                             {QStringLiteral("售后说明"), goodsInfo.goodsRightConfigName}};
    QList<QPair<QString, QString>> shown;
    for (const auto &item : all) {
        // Dropping a row here removes both its title and its space, because the labels and the
        // layout are made from the filtered list. A coupon with only a store type and a valid time
        // shows two rows, in that order.
        if (!item.second.isEmpty())
            shown.append(item);
    }
    return shown;
}

void ECVirtualGoodsPopController::addContentViews()
{
    m_containerView = new QWidget(this);
    ECOpenBillStyle::setBackground(m_containerView, ECOpenBillStyle::hex(kVirtualPopWhiteHex));
    m_goodsImageView = new PZImageView(m_containerView);
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsImageView, m_skuModelInfo.defaultImageUrl);
    m_goodsTitleLabel = new QLabel(m_skuModelInfo.title, m_containerView);
    m_goodsTitleLabel->setFont(ECOpenBillStyle::systemFont(15, true));
    m_goodsTitleLabel->setWordWrap(true);
    ECOpenBillStyle::setTextColor(m_goodsTitleLabel, ECOpenBillStyle::hex(kVirtualPopTextHex));
    m_goodsPriceLabel = new QLabel(m_skuModelInfo.appShowPrice(), m_containerView);
    m_goodsPriceLabel->setFont(ECOpenBillStyle::systemFont(16, true));
    ECOpenBillStyle::setTextColor(m_goodsPriceLabel, ECOpenBillStyle::theme(kVirtualPopMainId));
    m_stockLabel = new QLabel(m_skuModelInfo.allSkuStockDesc(), m_containerView);
    // The label is created all the same, since placeViews positions it without a null check and
    // stockLabel() hands it out.
    m_stockLabel->hide(); // the pop-up leaves the stock line off
    m_closeButton = new QPushButton(QStringLiteral("×"), m_containerView);
    m_closeButton->setObjectName(QStringLiteral("virtualPopClose"));
    m_closeButton->setFlat(true);
    m_closeButton->setFont(ECOpenBillStyle::systemFont(20));
    connect(m_closeButton, &QPushButton::clicked, this, [this] { handleClickCloseAction(); });

    m_tableView = new QScrollArea(m_containerView);
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableContent = new QWidget;
    ECOpenBillStyle::setBackground(m_tableContent, ECOpenBillStyle::hex(kVirtualPopWhiteHex));
    auto *quantity = new QLabel(QStringLiteral("数量"), m_tableContent);
    quantity->setObjectName(QStringLiteral("virtualPopQuantity"));
    quantity->setFont(ECOpenBillStyle::systemFont(14));
    ECOpenBillStyle::setTextColor(quantity, ECOpenBillStyle::hex(kVirtualPopTextHex));
    m_stepperView = new ECGoodsStepper(m_tableContent);
    m_stepperView->setStepperStyle(1);
    // Minimum, maximum and value are all 1 and typing is turned off, so the stepper shows a
    // quantity that cannot be changed.
    m_stepperView->setMinimumValue(1);
    m_stepperView->setMaximumValue(1);
    m_stepperView->setValue(1);
    m_stepperView->forbidInputView();
    auto *line = new QWidget(m_tableContent);
    line->setObjectName(QStringLiteral("virtualPopLine"));
    ECOpenBillStyle::setBackground(line, ECOpenBillStyle::hex(kVirtualPopLineHex));
    auto *header = new QLabel(QStringLiteral("优惠券详情"), m_tableContent);
    header->setObjectName(QStringLiteral("virtualPopDetailHeader"));
    header->setFont(ECOpenBillStyle::systemFont(13));
    ECOpenBillStyle::setTextColor(header, ECOpenBillStyle::hex(kVirtualPopTextHex));
    for (const auto &item : std::as_const(m_detailItemList)) {
        auto *title = new QLabel(item.first, m_tableContent);
        title->setFont(ECOpenBillStyle::systemFont(12));
        ECOpenBillStyle::setTextColor(title, ECOpenBillStyle::hex(kVirtualPopDetailHex));
        auto *text = new QLabel(item.second, m_tableContent);
        text->setFont(ECOpenBillStyle::systemFont(12));
        text->setWordWrap(true);
        ECOpenBillStyle::setTextColor(text, ECOpenBillStyle::hex(kVirtualPopDetailHex));
        // The text label carries its title label in a property. placeViews walks the text labels
        // only and reads the title back from there to put both on the same row.
        text->setProperty("detailTitle", QVariant::fromValue(static_cast<QObject *>(title)));
        m_detailTextLabels.append(text);
    }
    // The scroll area takes ownership of the content, which was created without a parent. It is
    // not told to resize its widget, so placeViews has to set the content's size itself.
    m_tableView->setWidget(m_tableContent);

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
    setAnimationView(m_containerView);
    placeViews();
}

void ECVirtualGoodsPopController::resizeEvent(QResizeEvent *event)
{
    placeViews();
    ECTSBaseModalPresentationViewController::resizeEvent(event);
}

void ECVirtualGoodsPopController::placeViews()
{
    // The members are null until addContentViews has run; a resize before that has nothing to
    // place.
    if (!m_containerView)
        return;
    const int w = width();
    // The table's content: quantity row, detail header, detail rows, footer.
    int y = 0;
    // The quantity label, the line and the detail header are not kept as members, so they are
    // found by object name. The detail labels have no name, pass through this loop untouched and
    // are placed further down.
    const auto children = m_tableContent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->objectName() == QLatin1String("virtualPopQuantity"))
            child->setGeometry(15, 0, 100, kVirtualPopQuantityRow);
        else if (child->objectName() == QLatin1String("virtualPopLine"))
            child->setGeometry(15, kVirtualPopQuantityRow - 1, qMax(0, w - 30), 1);
        else if (child->objectName() == QLatin1String("virtualPopDetailHeader"))
            child->setGeometry(15, kVirtualPopQuantityRow + 15, 100, 18);
    }
    m_stepperView->setGeometry(w - 15 - 120, (kVirtualPopQuantityRow - 24) / 2, 120, 24);
    // Detail rows start at 60 + 43 = 103.
    y = kVirtualPopQuantityRow + kVirtualPopDetailHeader;
    const int textX = 15 + 50 + 20;
    // For a width of 375 the texts start at 85 and are 275 wide. The floor of 1 keeps the width
    // given to heightForWidth positive in a very narrow window.
    const int textW = qMax(1, w - textX - 15);
    for (QLabel *text : std::as_const(m_detailTextLabels)) {
        auto *title = qobject_cast<QLabel *>(text->property("detailTitle").value<QObject *>());
        // A wrapped text decides the height of its row, but never below the 17 of the title beside
        // it. A single line of 17 takes 27 with the spacing, a text 34 high takes 44.
        const int h = qMax(text->heightForWidth(textW), 17);
        if (title)
            title->setGeometry(15, y + 5, 50, 17);
        text->setGeometry(textX, y + 5, textW, h);
        y += h + 10;
    }
    y += kVirtualPopFooter;
    m_tableContent->resize(w, y);

    const double fixed = kVirtualPopHeader + kVirtualPopNotice + kVirtualPopGap + kVirtualPopButton + kVirtualPopBottom;
    // The table grows with its rows up to 70 % of the window less the fixed part, then scrolls.
    const int tableHeight = int(qMax(0.0, qMin(double(y + 1), height() * 0.7 - fixed)));
    // In a window 800 high the table may take 560 - 195.5 = 364.5. Four single-line rows give y =
    // 103 + 4 * 27 + 15 = 226, so the table is 227 and the container 422 high. With y at 600 the
    // table stops at 364 and the container at 559. In a very low window the limit turns negative
    // and the table gets height 0.
    const int containerHeight = int(fixed) + tableHeight;
    m_containerView->setGeometry(0, animationViewTop(containerHeight), w, containerHeight);
    m_goodsImageView->setGeometry(15, 15, 75, 75);
    m_goodsTitleLabel->setGeometry(100, 15, qMax(0, w - 150), 40);
    m_goodsPriceLabel->setGeometry(100, 60, qMax(0, w - 150), 22);
    m_stockLabel->setGeometry(100, 84, qMax(0, w - 150), 16);
    m_closeButton->setGeometry(w - 44, 8, 36, 36);
    // Both 105.5 here and 195.5 above lose their half when cut to int, so the parts still add up:
    // 105 + table + 30 + 10 + 40 leaves exactly 10 below the button.
    int top = int(kVirtualPopHeader);
    m_tableView->setGeometry(0, top, w, tableHeight);
    top += tableHeight;
    m_notice->setGeometry(0, top, w, kVirtualPopNotice);
    top += kVirtualPopNotice + kVirtualPopGap;
    m_buyButton->setGeometry(15, top, qMax(0, w - 30), kVirtualPopButton);
}

void ECVirtualGoodsPopController::handleClickBuyAction()
{
    if (m_buying)
        return; // one confirmation at a time
    // Set before the request starts and cleared in both answers; an answer path that left it set
    // would block the button for the rest of the pop-up's life.
    m_buying = true;
    UIView_PZ::showLoading(this);
    // The answer may arrive after the pop-up was closed and deleted; the guarded pointer is then
    // null and the answer is dropped, so no settlement page opens.
    QPointer<ECVirtualGoodsPopController> self(this);
    ECOpenBillGoodsSingleton::shareInstance()->checkVirtualGoodsStatusWithRequestVCName(
        QNBaseViewModel::requestVCNameForPage(this), m_skuModelInfo,
        [self](const ECOBSettlementTotalModel &order) {
            if (!self)
                return;
            self->m_buying = false;
            UIView_PZ::hideLoading(self);
            // The visible stack: the top page's own when it is a stack, else the one holding it.
            QWidget *top = NSObject_ECExtension::ec_topNavigationController();
            auto *nav = qobject_cast<QNNavigationViewController *>(top);
            if (!nav)
                nav = qobject_cast<QNNavigationViewController *>(navigationControllerOf(top));
            auto *settlement = new ECOpenBillSettlementViewController;
            // The order is handed over before the page is put on the stack, so the page already
            // has its data when it is shown.
            settlement->viewModel()->setResponseModel(order);
            // Without a navigation stack nothing would take over the new page, so it is deleted
            // here and the pop-up just closes.
            if (!nav) {
                delete settlement;
                self->dismiss();
                return;
            }
            // With pages A, B, C and D the stack becomes A, B, settlement. With A and B alone a
            // plain push gives the same result.
            const QList<QWidget *> before = nav->viewControllers();
            // Back from settlement skips the billing pages above the second one. The stack is
            // set in one step: a change made while the push still runs would be lost.
            if (before.size() > 2)
                nav->setViewControllers({before.at(0), before.at(1), settlement}, true);
            else
                nav->pushViewController(settlement, true);
            self->dismiss();
        },
        [self] {
            if (!self)
                return;
            // The pop-up stays open after a failure, and with the flag cleared the purchase can be
            // tried again.
            self->m_buying = false;
            UIView_PZ::hideLoading(self);
        });
}

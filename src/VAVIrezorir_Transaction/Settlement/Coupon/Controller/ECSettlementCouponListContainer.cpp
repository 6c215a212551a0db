/*
 * Keeps a coupon selection in its view model and has it priced anew after each accepted tap.
 * Opening the page starts the first request; each successful answer refreshes the info line, the
 * tabs and the layout. A tap reaches operationCallback, which changes the selection and calls
 * updateData, with m_requesting holding back further taps until the answer is in. Confirming sends
 * the selection to the receiver once and pops the page, and the unuse button does the same with an
 * emptied selection.
 */
#include "ECSettlementCouponListContainer.h"

#include "ECOpenBillSettlementViewController.h"

#include "ECSettlementCouponListContainerViewModel.h"
#include "ECSettlementCouponListViewController.h"
#include "ECSettlementDeductionStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSVP.h"
#include "UIBarButtonItem_Extension.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

namespace {
constexpr double kCouponPageMenuHeight = 50;
constexpr int kCouponPageInfoLine = 30;
constexpr int kCouponPageBar = 60;
constexpr int kCouponPageBarHomeIndicator = 94;
} // namespace

ECSettlementCouponListContainer *ECSettlementCouponListContainer::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECSettlementCouponListContainer>(from, args, animated);
}

// Must run before viewDidLoad, because the first request is sent from there with these values.
void ECSettlementCouponListContainer::setArgs(const Args &args)
{
    ECSettlementCouponListContainerViewModel *model = viewModel();
    model->commonRequestModel = args.commonRequestModel;
    model->sourceFrom = args.sourceFrom;
    model->usedCouponList = args.usedCouponList;
}

ECSettlementCouponListContainer::ECSettlementCouponListContainer(QWidget *parent)
    : QNBasePageController(parent)
{
}

ECSettlementCouponListContainer::~ECSettlementCouponListContainer() = default;

ECSettlementCouponListContainerViewModel *ECSettlementCouponListContainer::viewModel()
{
    // Created on first use, which is usually setArgs. The session is looked up at that moment and
    // not again, and the tabs are later given the same one.
    if (!m_viewModel)
    {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSettlementCouponListContainerViewModel>(this);
        m_viewModel->cartSession = ECOpenBillSettlementViewController::cartSessionFor(this);
    }
    return m_viewModel.get();
}

QObject *ECSettlementCouponListContainer::viewModelObject() { return viewModel(); }

void ECSettlementCouponListContainer::viewDidLoad()
{
    namespace S = ECSettlementDeductionStyle;
    // Set ahead of the base call, so that the height is already in place while the base sets
    // itself up.
    menuViewHeight = kCouponPageMenuHeight;
    QNBasePageController::viewDidLoad();
    setWindowTitle(QStringLiteral("选择优惠券"));

    QPointer<ECSettlementCouponListContainer> self(this);
    auto *item = UIBarButtonItem_Extension::itemWithTitle(QStringLiteral("不使用"), [self](QAbstractButton *) {
        if (self)
            self->handleClickUnuseAction();
    });
    QNNavigationViewController::setRightBarButtonItem(this, item);
    m_unuseButton = qobject_cast<QAbstractButton *>(item->customView());

    m_totalDiscountInfoLabel = new QLabel(this);
    m_totalDiscountInfoLabel->setObjectName(QStringLiteral("couponInfoLine"));
    m_totalDiscountInfoLabel->setAlignment(Qt::AlignCenter);
    m_totalDiscountInfoLabel->setFont(S::systemFont(12));
    S::setBackground(m_totalDiscountInfoLabel, S::hex(S::kInfoLineBackground));
    S::setTextColor(m_totalDiscountInfoLabel, S::hex(S::kInfoLineText));
    m_bottomView = new QWidget(this);
    m_bottomView->setObjectName(QStringLiteral("couponBottomBar"));
    S::setBackground(m_bottomView, S::hex(S::kWhite));
    m_confirmButton = new QPushButton(QStringLiteral("确认使用"), m_bottomView);
    m_confirmButton->setObjectName(QStringLiteral("couponConfirm"));
    m_confirmButton->setFont(S::systemFont(18));
    m_confirmButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:%3px;}")
                                       .arg(S::theme(S::kMainOneId).name(), S::hex(S::kWhite).name())
                                       .arg(S::kConfirmButtonRadius));
    connect(m_confirmButton, &QPushButton::clicked, this, [this] { handleClickConfirmButtonAction(); });
    // Places the bottom parts before the request starts, so the page has its layout while loading
    // and keeps it if the request fails.
    refreshInfoLine();
    updateData();
}

QStringList ECSettlementCouponListContainer::pageTitles() { return viewModel()->titlesList; }

QList<QWidget *> ECSettlementCouponListContainer::pageSubControllers()
{
    ECSettlementCouponListContainerViewModel *model = viewModel();
    // No titles means no tabs, which keeps the number of pages in step with pageTitles. Otherwise
    // the usable tab must come first, and only that one accepts taps.
    if (model->titlesList.isEmpty())
        return {};
    const bool tick = model->sourceFrom == 1;
    auto *usable = new ECSettlementCouponListViewController;
    usable->setObjectName(QStringLiteral("couponUsableTab"));
    usable->couponList = model->validCouponList;
    usable->enableClickItem = true;
    usable->isUseTickTag = tick;
    usable->cartSession = model->cartSession;
    auto *unusable = new ECSettlementCouponListViewController;
    unusable->setObjectName(QStringLiteral("couponUnusableTab"));
    unusable->couponList = model->invalidCouponList;
    unusable->enableClickItem = false;
    unusable->isUseTickTag = tick;
    unusable->cartSession = model->cartSession;
    return {usable, unusable};
}

void ECSettlementCouponListContainer::resizeEvent(QResizeEvent *event)
{
    QNBasePageController::resizeEvent(event);
    placeBottomParts();
}

void ECSettlementCouponListContainer::placeBottomParts()
{
    namespace S = ECSettlementDeductionStyle;
    // The base may resize the page before viewDidLoad has made the bottom parts.
    if (!m_bottomView)
        return;
    const int w = width();
    const int bar = PZIphoneAdaptation::isIPhoneX() ? kCouponPageBarHomeIndicator : kCouponPageBar;
    // An empty text gives the info line no height, and the tabs get its space. In a page 667 high
    // with a bar of 60, the line starts at 577 and tabs starting at 50 are 527 high; without text
    // they are 557 high.
    const int info = m_totalDiscountInfoLabel->text().isEmpty() ? 0 : kCouponPageInfoLine;
    m_bottomView->setGeometry(0, height() - bar, w, bar);
    m_confirmButton->setGeometry(S::kConfirmButtonSide, S::kConfirmButtonTop, qMax(0, w - 2 * S::kConfirmButtonSide),
                                 S::kConfirmButtonHeight);
    m_totalDiscountInfoLabel->setGeometry(0, height() - bar - info, w, info);
    m_totalDiscountInfoLabel->setVisible(info > 0);
    // The tab pages end above the info line.
    if (auto *content = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect area = contentFrame().toRect();
        content->setGeometry(area.x(), area.y(), area.width(), qMax(0, height() - bar - info - area.y()));
    }
    m_totalDiscountInfoLabel->raise();
    m_bottomView->raise();
}

void ECSettlementCouponListContainer::refreshInfoLine()
{
    m_totalDiscountInfoLabel->setText(viewModel()->discountInfoText);
    placeBottomParts();
}

void ECSettlementCouponListContainer::updateData()
{
    // Raised before the request, so that even an answer given at once finds it set and can lower
    // it.
    m_requesting = true;
    showLoading();
    QPointer<ECSettlementCouponListContainer> self(this);
    viewModel()->requestCouponListInfoWithCompletionBlock([self](bool success) {
        if (!self)
            return;
        // Lowered on failure too, or taps would stay blocked; the info line and tabs then keep
        // what they showed before.
        self->m_requesting = false;
        self->hideLoading();
        if (!success)
            return;
        self->refreshInfoLine();
        self->loadDataAndUI();
        // refreshInfoLine has already placed the parts, but loadDataAndUI runs after it and may
        // change the content, so the tabs are cut to height and the bottom parts raised once more.
        self->placeBottomParts();
    });
}

void ECSettlementCouponListContainer::operationCallback(const QVariantMap &params)
{
    const QVariant value = params.value(QStringLiteral("model"));
    if (!value.canConvert<ECOBCouponListModel>())
        return;
    // A tap while a preview runs would be priced against a list that is about to change.
    if (m_requesting)
        return;
    ECSettlementCouponListContainerViewModel *model = viewModel();
    // The view model applies the tap to the selection itself. When the selection is full, only the
    // limit is shown and no request is sent; with a superposableCouponNum of 3 the message names 3
    // coupons. Any other result is priced again.
    if (model->tapCoupon(value.value<ECOBCouponListModel>()) == ECSettlementCouponListContainerViewModel::TapResult::Full) {
        QNSVP::showSVPWithType(2, QStringLiteral("最多使用 %1 张优惠券").arg(model->superposableCouponNum), 2.0, true,
                               nullptr);
        return;
    }
    updateData();
}

void ECSettlementCouponListContainer::handleClickConfirmButtonAction()
{
    if (m_confirmed)
        return;
    // Set before the hand-back, so a second tap while the page is closing sends nothing more.
    m_confirmed = true;
    UIResponder_Callback::performOperationWithCallbackControllers(this, {QString::fromLatin1(kReceiverClassName)},
                                                                  viewModel()->confirmResult());
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

void ECSettlementCouponListContainer::handleClickUnuseAction()
{
    // The selection must be emptied first, because confirmResult is read inside the confirm step.
    viewModel()->usedCouponList.clear();
    handleClickConfirmButtonAction();
}

#include "moc_ECSettlementCouponListContainer.cpp"

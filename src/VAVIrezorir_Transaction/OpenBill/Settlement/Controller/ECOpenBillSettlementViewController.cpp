/*
 * Runs the settlement page around one view model: the opener's answer fills it, the first layout
 * pass creates the modules, and each appearance or repricing edit requests a new answer to draw
 * them from. One update runs at a time under m_isRequesting; m_followUpPending and m_heldEdits
 * collect what arrives meanwhile, and finishUpdateCycle deals with both. An answer that depends on
 * an external discount puts up the waiting pop-up, until a notification with the page's ticket or
 * the cashier ends the wait. Callbacks hold the page weakly, because an answer can come after it
 * has closed.
 */
#include "ECOpenBillSettlementViewController.h"
#include "QNPageOpen.h"

#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillSettlementEntry.h"
#include "ECOpenBillSettlementPresenter.h"
#include "NSObject_ECExtension.h"

#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNSVP.h"

#include <QShowEvent>
#include <QTimer>

#include <utility>

#include "ECSettlementRecivablesModule.h"

namespace {
// Reads a flag that may arrive as a boolean, a number or text. Text is compared exactly, because
// QVariant's own conversion takes nearly all non-empty text as true: here "1" and "true" pass,
// "no" does not.
bool ecPassFlag(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (value.metaType().id() == QMetaType::QString)
        return value.toString() == QLatin1String("true") || value.toString() == QLatin1String("1");
    return value.toBool();
}

// A key whose value is JSON null counts as absent.
QString ecPassText(const QVariantMap &info, const char *key)
{
    const QVariant value = info.value(QString::fromLatin1(key));
    // Absent values give a null string, which lets the caller test for them with isNull.
    if (!value.isValid() || value.isNull() || value.metaType().id() == QMetaType::Nullptr)
        return QString();
    return value.toString();
}
} // namespace

void ECOpenBillSettlementViewController::registerSettlementEntry()
{
    ECOpenBillSettlementEntry::setPageFactory(
        [](const ECOBSettlementTotalModel &order, std::shared_ptr<ECCartSession> session) -> QWidget * {
        auto *page = new ECOpenBillSettlementViewController;
        // The first viewModel() call has already put in the running billing's session; this
        // replaces it with the one handed over.
        page->viewModel()->setCartSession(std::move(session));
        page->viewModel()->setResponseModel(order);
        return page;
    });
}

std::shared_ptr<ECCartSession> ECOpenBillSettlementViewController::cartSessionFor(QWidget *widget)
{
    // Without a widget, or with one outside a navigation stack, the visible stack is searched
    // instead.
    QWidget *stack = widget ? QNNavigationViewController::navigationControllerOf(widget) : nullptr;
    if (!stack)
        stack = NSObject_ECExtension::ec_topNavigationController();
    if (auto *nav = qobject_cast<QNNavigationViewController *>(stack)) {
        const QList<QWidget *> pages = nav->viewControllers();
        // Searched from the top of the stack down, so with several settlement pages the uppermost
        // one decides.
        for (auto it = pages.crbegin(); it != pages.crend(); ++it) {
            if (auto *page = qobject_cast<ECOpenBillSettlementViewController *>(*it))
                return page->viewModel()->cartSession();
        }
    }
    return ECOpenBillGoodsSingleton::runningSession();
}

ECOpenBillSettlementViewController *ECOpenBillSettlementViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECOpenBillSettlementViewController>(from, args, animated);
}

void ECOpenBillSettlementViewController::setArgs(const Args &args)
{
    // With no session given, the running billing's, set when the view model was made, stays in
    // place.
    if (args.cartSession)
        viewModel()->setCartSession(args.cartSession);
    viewModel()->setResponseModel(args.responseModel);
}

ECOpenBillSettlementViewController::ECOpenBillSettlementViewController(QWidget *parent)
    : ECSettlementBaseViewController(parent)
{
}

ECOpenBillSettlementViewController::~ECOpenBillSettlementViewController()
{
    // The observer was registered under this page's address, so the registration must end with the
    // page.
    QNNotificationCenter::defaultCenter().removeObserver(this);
}

ECOpenBillSettlementViewModel *ECOpenBillSettlementViewController::viewModel()
{
    // Made on first use, since the opener sets the order before the page has loaded. Whoever asks
    // first gets a model that already has its callbacks and a session.
    if (!m_viewModel)
    {
        m_viewModel = ECOpenBillSettlementViewModel::viewModelWithVC(this);
        ECOpenBillSettlementPresenter::attach(m_viewModel.get(), this);
        // Opened without a billing session handed over: the running billing's.
        m_viewModel->setCartSession(ECOpenBillGoodsSingleton::runningSession());
    }
    return m_viewModel.get();
}

ECSettlementSubData ECOpenBillSettlementViewController::dataSource()
{
    // Points at the model's own answer and is no copy, so it must not outlive the view model.
    return &viewModel()->responseModel();
}

void ECOpenBillSettlementViewController::viewDidLoad()
{
    ECSettlementBaseViewController::viewDidLoad();
    m_isRequesting = false;
    m_isFirstLoad = true;
    setSubVcArray({QStringLiteral("ECSettlementPersonnelInfoVC"), QStringLiteral("ECSettlementDeliveryExtensionVC"),
                   QStringLiteral("ECSettlementTotalGoodsInfoVC"), QStringLiteral("ECSettlementDeductionInfoVC"),
                   QStringLiteral("ECSettlementTotalDiscountVC"), QStringLiteral("ECSettlementNotesVC"),
                   QStringLiteral("ECSettlementReceivablesVC")});
    // The opener's answer is taken like any other answer.
    viewModel()->handleSuccessRequestWithResult(viewModel()->responseModel(), nullptr, nullptr);
    addRemoteNotification();
}

void ECOpenBillSettlementViewController::showEvent(QShowEvent *event)
{
    ECSettlementBaseViewController::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They are no new appearance and send no update.
    if (event->spontaneous())
        return;
    viewWillAppear();
    // The page has its size once shown; the modules are made on that first layout pass.
    QPointer<ECOpenBillSettlementViewController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->viewDidLayoutSubviews();
    });
}

void ECOpenBillSettlementViewController::viewWillAppear()
{
    updateOpenBillSettlement();
}

void ECOpenBillSettlementViewController::viewDidLayoutSubviews()
{
    // Every later appearance schedules this pass too; the flag lets the modules be added only
    // once.
    if (!m_isFirstLoad)
        return;
    m_isFirstLoad = false;
    addAllSubViews();
    reloadChildViewControllerWithNeedSetData(true, true);
}

void ECOpenBillSettlementViewController::updateOpenBillSettlement()
{
    // This is a flag and not a count, so three calls during one update still lead to a single
    // follow-up.
    if (m_isRequesting) {
        // One more update runs once this one is through.
        m_followUpPending = true;
        return;
    }
    m_isRequesting = true;
    m_followUpPending = false;
    showLoading();
    QPointer<ECOpenBillSettlementViewController> self(this);
    viewModel()->requestUpdateOpenBillSettlementWithSuccessBlock(
        [self] {
            if (!self)
                return;
            // The cycle stays open until the zones call has also answered. Its result is ignored,
            // so the page goes on either way.
            self->viewModel()->getAllZonesWithCompleteBlock([self](bool) {
                if (!self)
                    return;
                self->hideLoading();
                // Lowered before finishUpdateCycle, which may start the next update; with the flag
                // still up, that call would only mark itself as pending.
                self->m_isRequesting = false;
                if (self->viewModel()->isUsedExternalPass) {
                    self->popWaittingVc();
                } else if (!self->m_isFirstLoad) {
                    // Skipped before the first layout pass, when no modules have been added yet;
                    // viewDidLayoutSubviews then draws them from the stored answer.
                    self->reloadChildViewControllerWithNeedSetData(true, true);
                }
                self->finishUpdateCycle(true);
            });
        },
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->m_isRequesting = false;
            ECOpenBillSettlementViewModel *model = self->viewModel();
            // The flag is lowered as it is used, so one failure redraws the modules once. Only
            // their data is set again, the layout stays.
            if (model->resetLastestDataWhenError) {
                model->resetLastestDataWhenError = false;
                self->reloadChildViewControllerWithNeedSetData(true, false);
            }
            self->finishUpdateCycle(false);
        });
}

void ECOpenBillSettlementViewController::finishUpdateCycle(bool succeeded)
{
    // Edits that came in while the update ran were held back, so a failed update restores the
    // last good request without losing them: they are applied now, to whichever request is in
    // force, and sent with one follow-up.
    const QList<QVariantMap> edits = std::exchange(m_heldEdits, {});
    // A waiting follow-up is dropped when the update failed, but a held edit that needs repricing
    // still sends one. Both members are emptied first, so an update started below collects its
    // own.
    const bool followUp = std::exchange(m_followUpPending, false) && succeeded;
    if (viewModel()->isUsedExternalPass)
        return; // the wait owns the page until its instruction arrives
    bool reprice = followUp;
    bool redraw = false;
    bool relayout = false;
    // All edits are applied before anything is sent or drawn. Reprice, Redraw and Reprice again
    // end in one update and no separate redraw, as a successful update redraws the modules itself.
    for (const QVariantMap &edit : edits) {
        switch (viewModel()->handleSubVcBackOperationParams(edit)) {
        case ECOpenBillSettlementViewModel::Reprice:
            reprice = true;
            break;
        case ECOpenBillSettlementViewModel::Redraw:
            redraw = true;
            break;
        case ECOpenBillSettlementViewModel::Relayout:
            relayout = true;
            break;
        default:
            break;
        }
    }
    if (reprice) {
        updateOpenBillSettlement();
        return;
    }
    if (!m_isFirstLoad && (redraw || relayout))
        reloadChildViewControllerWithNeedSetData(redraw, relayout);
}

void ECOpenBillSettlementViewController::operationCallback(const QVariantMap &params)
{
    // Tested ahead of the running-update check, so the member page's answer goes into the model at
    // once and is not queued.
    if (params.value(QStringLiteral("type")).toString() == QLatin1String("updateInfoFromOpenMember")) {
        handleReceiveBackFromOpenMember(params);
        return;
    }
    if (params.value(QStringLiteral("className")).toString() == QLatin1String("ECSettlementReceivablesVC")) {
        if (viewModel()->checkForSettlementBeforeRecivables())
            handOverToCollection();
        return;
    }
    // Held in order of arrival, so that finishUpdateCycle applies the edits in the order they were
    // made.
    if (m_isRequesting) {
        m_heldEdits << params;
        return;
    }
    // Only Reprice goes to the server. Redraw and Relayout stay local and match the first and
    // second argument of the reload.
    switch (viewModel()->handleSubVcBackOperationParams(params)) {
    case ECOpenBillSettlementViewModel::Reprice:
        updateOpenBillSettlement();
        break;
    case ECOpenBillSettlementViewModel::Redraw:
        reloadChildViewControllerWithNeedSetData(true, false);
        break;
    case ECOpenBillSettlementViewModel::Relayout:
        reloadChildViewControllerWithNeedSetData(false, true);
        break;
    default:
        break;
    }
}

void ECOpenBillSettlementViewController::handOverToCollection()
{
    ECSettlementRecivablesModule *module = recivablesModule();
    if (!module)
        return;
    // The order parameters are built at the moment of the tap, so they carry the latest edits.
    // They and the session must be set before handleRecivablesAction starts the collection.
    module->orderParamsModel = viewModel()->wrapperOrderParamsModel();
    // The collection shows this billing's currency and hands the billing on to the pages after.
    module->cartSession = viewModel()->cartSession();
    module->handleRecivablesAction();
}

void ECOpenBillSettlementViewController::handleReceiveBackFromOpenMember(const QVariantMap &params)
{
    viewModel()->handleLogicDidSelectCustomer(params.value(QStringLiteral("customer")));
    const QVariant guide = params.value(QStringLiteral("guide"));
    qint64 guideWid = 0;
    // The guide comes either as a model object or as a plain map with "guideWid". A missing guide
    // or key gives 0, which leaves the chosen guide as it is.
    if (guide.metaType() == QMetaType::fromType<ECSettlementGuideInfoModel>())
        guideWid = guide.value<ECSettlementGuideInfoModel>().guideWid();
    else
        guideWid = guide.toMap().value(QStringLiteral("guideWid")).toLongLong();
    if (guideWid != 0)
        viewModel()->handleLogicDidSelectGuide(guideWid);
    // Sent after both customer and guide are set, so one request carries the two changes.
    updateOpenBillSettlement();
}

void ECOpenBillSettlementViewController::addRemoteNotification()
{
    QPointer<ECOpenBillSettlementViewController> self(this);
    QNNotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(ExternalPassNotification),
                                                      [self](const QNNotification &notification) {
                                                          if (self)
                                                              self->receiveNotification(notification);
                                                      });
}

void ECOpenBillSettlementViewController::receiveNotification(const QNNotification &notification)
{
    const QVariantMap &info = notification.userInfo;
    const bool result = ecPassFlag(info.value(QStringLiteral("result")));
    const QString ticket = ecPassText(info, "ticket");
    QString errorMsg = ecPassText(info, "errorMsg");
    if (errorMsg.isNull())
        errorMsg = QStringLiteral("查询外部优惠异常");
    ECOpenBillSettlementViewModel *model = viewModel();
    // Only the instruction for this page's own ticket ends its wait.
    if (ticket.isEmpty() || model->ticket.isEmpty() || ticket != model->ticket)
        return;
    if (result) {
        // With the wait already over, a repeated success for the same ticket sends no second
        // query.
        if (!model->isUsedExternalPass)
            return;
        model->isUsedExternalPass = false;
        // dismiss() does not run the cancel block, so the card goes while the page stays. The
        // pointer is null if the card has already been deleted.
        if (m_waittingVc)
            m_waittingVc->dismiss();
        showLoading();
        QPointer<ECOpenBillSettlementViewController> self(this);
        model->requestQuerySettlementResultWithSuccessBlock(
            [self] {
                if (!self)
                    return;
                self->hideLoading();
                self->reloadChildViewControllerWithNeedSetData(true, true);
            },
            [self] {
                if (!self)
                    return;
                self->hideLoading();
                if (self->viewModel()->resetLastestDataWhenError) {
                    self->viewModel()->resetLastestDataWhenError = false;
                    self->reloadChildViewControllerWithNeedSetData(true, false);
                }
            });
        return;
    }
    // A negative result ends the settlement and not just the wait: the card closes, the message is
    // shown and the page leaves the stack.
    if (m_waittingVc)
        m_waittingVc->dismiss();
    QNSVP::showSVPWithType(1, errorMsg, 2, true, nullptr);
    popSelf();
}

void ECOpenBillSettlementViewController::popWaittingVc()
{
    auto *pop = new ECSettlementWaittingPopController;
    QPointer<ECOpenBillSettlementViewController> self(this);
    pop->setDidClickCancelBlock([self] {
        if (!self)
            return;
        // Lowering the flag makes receiveNotification ignore a success that arrives after the
        // cashier gave up.
        self->viewModel()->isUsedExternalPass = false;
        self->popSelf();
    });
    pop->show();
    m_waittingVc = pop;
}

void ECOpenBillSettlementViewController::popSelf()
{
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this)) {
        // Popping removes whatever page is on top, so this is done only when that is this page;
        // with another page above it, nothing happens.
        if (nav->topViewController() == this)
            nav->popViewControllerAnimated(true);
    }
}

#include "moc_ECOpenBillSettlementViewController.cpp"

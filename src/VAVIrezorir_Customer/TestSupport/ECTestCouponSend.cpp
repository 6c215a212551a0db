/*
 * Prepares and drives coupon sends against the sandbox gateway. startStage comes first, as it
 * registers the businesses and the module that the rest rely on; resetCase then gives each case
 * the same account, rights and data. A test builds rows with coupons, opens the search page with
 * pushForCoupons, and reads the outcome of its send through resultAlert.
 */
#include "ECTestCouponSend.h"

#include "ECAlertController.h"
#include "ECSearchCustomerListViewController.h"
#include "ECSearchCustomerViewController.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNNetworkGlobal.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestSession.h"
#include "SandboxCustomerBook.h"
#include "SandboxCustomerSends.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kCouponSendStoreRights = QStringLiteral(
    "zoDud#work.customermanage,zoDud#work.customermanage#all,zoDud#work.customermanage#sendCoupons");
} // namespace

namespace ECTestCouponSend {
bool startStage(QNPageHarness &harness, QTemporaryDir &dir)
{
    PZAnimationClock::setInstant(true);
    if (!harness.start(dir)) {
        qWarning("ECTestCouponSend: the harness did not start");
        return false;
    }
    if (!PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))) {
        qWarning("ECTestCouponSend: the colour theme did not load");
        return false;
    }
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("zodud"));
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("lumexor"));
    VAVIrezorir_CustomerModule::registerModule();
    return true;
}

// The received requests are cleared last, so that any sent during the steps before are dropped too
// and a test sees only its own.
void resetCase(SandboxGateway &gateway)
{
    QNTestSession::signInAs(gateway, QStringLiteral("10006"));
    ECTestStore::actAsStore(kCouponSendStoreRights);
    gateway.service<SandboxCustomerBook>().reset();
    gateway.service<SandboxCustomerSends>().reset();
    gateway.clearReceived();
}

// Keeps the order and any duplicates: {{11, 2}, {12, 1}} gives two rows, the first with template
// id 11 and checkNumber 2.
ECSendCouponsRows coupons(const QList<QPair<qint64, qint64>> &templatesAndNumbers)
{
    ECSendCouponsRows rows;
    for (const auto &[id, number] : templatesAndNumbers) {
        auto row = std::make_shared<ECSendCouponsPageListModel>();
        row->couponTemplateId = id;
        row->checkNumber = number;
        rows << row;
    }
    return rows;
}

// The current store is read at the call, so resetCase must have run. The coupons are set before
// the push, and the page is there with them when it appears.
ECSearchCustomerViewController *pushForCoupons(QNPageHarness &harness, const ECSendCouponsRows &coupons)
{
    auto *page = new ECSearchCustomerViewController;
    page->setArgs({.customerListType = 2, .from = 1, .store = ECStoreContext::current()});
    page->setSelectCouponsMArr(coupons);
    harness.push(page);
    ECSearchCustomerListViewController *list = page->listViewController();
    // A missing refresh header counts as not ready yet. Exactly ten rows are expected, so other
    // fixtures in the book would make this wait run out and give nullptr.
    const bool shown = QTest::qWaitFor([list] {
        QNRefreshHeader *header = list->tableView()->refreshHeader();
        return header && !header->isRefreshing() && list->tableView()->numberOfRowsInSection(0) == 10;
    });
    return shown ? page : nullptr;
}

ECAlertController *resultAlert()
{
    ECAlertController *alert = nullptr;
    // The wait keeps the event loop running, so the answer to the send can arrive and present the
    // alert meanwhile.
    [[maybe_unused]] const bool came = QTest::qWaitFor([&] {
        alert = ECAlertController::lastPresented();
        return alert && alert->isPresented();
    }, 10000);
    return alert;
}
} // namespace ECTestCouponSend

// The transaction module's router target as other modules reach it through the mediator: each
// action pushes its page from "superController" with the caller's dictionary, the theme rule
// presents the order-management page in a stack of its own, keys reach only what the opened
// page declares (plain properties, and dotted paths only from the page's own list), and the
// pickup-code actions check the code against the sandbox gateway and open the verification page
// or the pickup customer's orders, or show why not and hand the scanner NO. The pages are the
// module's own; what a page was handed is read from the page, or from the keys its hand-off
// logged as not taken.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediatorCategories.h"
#include "CTMediatorParams.h"
#include "PZAnimationClock.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "ECPVerificationCheckModel.h"
#include "ECTestStore.h"
#include "QNTestSession.h"
#include "QNLog.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "VAVIrezorir_TransactionModule.h"
#include "ECOrderListHomeController.h"
#include "ECPVerificationController.h"
#include "ECSettlementSelectGuideViewController.h"
#include "ECSettlementSelectGuideViewModel.h"
#include "ECVerificationOrderPageController.h"
#include "QNJumpVCViewModel.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A key no page declares: where the caller's dictionary is handed on, the page's hand-off logs
// it as not taken.
const QString kTxTargetProbe = QStringLiteral("txTargetProbe");
} // namespace

class tst_Target_VAVIrezorir_Transaction : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    QStringList m_log;

    static QString className(const QWidget *page) { return page ? QString::fromLatin1(page->metaObject()->className()) : QString(); }

    // The keys of the pushed `page` its hand-off logged as not taken (none: nothing logged).
    QStringList droppedBy(const QWidget *page) const
    {
        const QString head = QStringLiteral("QNJumpVCViewModel: %1 takes no ").arg(className(page));
        for (const QString &line : m_log) {
            const qsizetype at = line.indexOf(head);
            if (at < 0)
                continue;
            QString list = line.mid(at + head.size());
            list.truncate(list.lastIndexOf(QStringLiteral(", dropped")));
            QStringList keys = list.split(QStringLiteral(", "));
            keys.sort();
            return keys;
        }
        return {};
    }

    // The keys of `given` a page of `page`'s class takes, asked of a page of its own.
    static QStringList takenBy(const QWidget *page, const QVariantMap &given)
    {
        std::unique_ptr<QObject> fresh(QNClassRegistry::instance().create(className(page)));
        return fresh ? QNJumpVCViewModel::applyParameters(fresh.get(), given) : QStringList{QStringLiteral("<no page>")};
    }

    template<class Page>
    Page *pushedTop() const
    {
        Page *page = nullptr;
        (void)QNTestRunner::waitFor([&] {
            page = nav()->isTransitionRunning() ? nullptr : qobject_cast<Page *>(nav()->topViewController());
            return page != nullptr;
        });
        return page;
    }

    QVariant perform(const QString &action, QVariantMap params, bool withSuper = true)
    {
        if (withSuper)
            CTMediatorParams::setSuperController(params, nav()->topViewController());
        return CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Transaction"), action,
                                                           params, false);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
    }

    void cleanupTestCase()
    {
        QNLogging::setSink({});
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_log.clear();
        QNLogging::setSink([this](const QString &line) {
            if (line.contains(QLatin1String("QNJumpVCViewModel")))
                m_log.append(line);
        });
    }

    void pushesItsPage_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("page");
        QTest::newRow("orderManage") << "orderManage" << "ECOrderListHomeController";
        QTest::newRow("rightManage") << "rightManage" << "ECRightsManageViewController";
        QTest::newRow("orderDetail") << "orderDetail" << "ECOrderDetailController";
        QTest::newRow("orderList") << "orderList" << "ECOrderListController";
        QTest::newRow("rightDetail") << "rightDetail" << "ECRightsDetailViewController";
        QTest::newRow("exchangeRightDetail") << "exchangeRightDetail" << "ECExchangeRightsDetailViewController";
        QTest::newRow("Logistics") << "Logistics" << "ECLogisticsflowController";
        QTest::newRow("verificationManage") << "verificationManage" << "ECPVerificationListPageController";
        QTest::newRow("verificationDetail") << "verificationDetail" << "ECPVericationOrderDetailController";
        QTest::newRow("VerificationScan") << "VerificationScan" << "ECPVerificationScanController";
        QTest::newRow("SelectGoods") << "SelectGoods" << "ECOpenBillMainContainer";
        QTest::newRow("ConsumeHome") << "ConsumeHome" << "ECConsumeHomeViewController";
        QTest::newRow("SelectGuide") << "SelectGuide" << "ECSettlementSelectGuideViewController";
        QTest::newRow("PVerificationManual") << "PVerificationManual" << "ECPVerificationManualController";
        QTest::newRow("SweepCodeBuyScan") << "SweepCodeBuyScan" << "ECSweepCodeBuyScanController";
    }

    void pushesItsPage()
    {
        QFETCH(QString, action);
        QFETCH(QString, page);
        QWidget *from = nav()->topViewController();
        const QVariantMap given{{"orderNo", "E20240001"}, {"wid", "88001"}, {kTxTargetProbe, 1}};
        perform(action, given);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        QCOMPARE(nav()->viewControllers().size(), 2);
        QWidget *opened = nav()->topViewController();
        QVERIFY(opened && opened != from);
        QCOMPARE(className(opened), page);
        QVERIFY(opened->isVisible());
        // The caller's whole dictionary arrived, with the page it was opened from: what the page
        // did not take is exactly what a page of its kind leaves of it.
        QStringList left = given.keys() << QStringLiteral("superController");
        for (const QString &key : takenBy(opened, given))
            left.removeAll(key);
        left.sort();
        QCOMPARE(droppedBy(opened), left);
    }

    // Dictionaries may carry values from push payloads and route tables.
    void outsideKeysReachOnlyWhatThePageDeclares()
    {
        perform(QStringLiteral("SelectGuide"),
                {{"viewModel.selectedGuideWid", "4200"},
                 {"viewModel.secret", "forged"},
                 {"viewModel.objectName", "forged"},
                 {"styleSheet", "background: red"},
                 {"windowTitle", "forged"},
                 {"undeclared", 1}});
        auto *opened = pushedTop<ECSettlementSelectGuideViewController>();
        QVERIFY(opened);
        QCOMPARE(opened->guideViewModel()->selectedGuideWid, qint64(4200));
        QVERIFY(!opened->guideViewModel()->property("secret").isValid());
        QVERIFY(opened->guideViewModel()->objectName() != QLatin1String("forged"));
        QVERIFY(opened->styleSheet().isEmpty());
        QVERIFY(opened->windowTitle() != QLatin1String("forged"));
        QVERIFY(!opened->dynamicPropertyNames().contains("undeclared"));
        QVERIFY(droppedBy(opened).contains(QStringLiteral("viewModel.secret")));
    }

    void themeRulePresentsItsOwnStack()
    {
        QWidget *from = nav()->topViewController();
        perform(QStringLiteral("orderManage"), {{"changeTheme", true}, {"orderNo", "E1"}});
        // The caller's stack is untouched; the page roots a presented stack over the window.
        QCOMPARE(nav()->viewControllers().size(), 1);
        QNNavigationViewController *presented = nullptr;
        for (auto *candidate : m_stage.window()->findChildren<QNNavigationViewController *>())
            if (candidate != nav() && candidate->presentingViewController() == from)
                presented = candidate;
        QVERIFY(presented);
        QVERIFY(presented->presenPushPopManage());
        auto *root = qobject_cast<ECOrderListHomeController *>(presented->topViewController());
        QVERIFY(root);
        // It was handed the caller's dictionary.
        const QVariantMap given{{"changeTheme", true}, {"orderNo", "E1"}};
        QStringList left = given.keys() << QStringLiteral("superController");
        for (const QString &key : takenBy(root, given))
            left.removeAll(key);
        left.sort();
        QCOMPARE(droppedBy(root), left);
        QTRY_COMPARE(presented->pos(), QPoint(0, 0)); // slid in like a push
        QN_SETTLE(root);
        // Back from its root dismisses the whole stack.
        QPointer<QNNavigationViewController> guard(presented);
        presented->pushDismiss();
        QTRY_VERIFY(!guard || !guard->isVisible());
    }

    void nothingOpensWithoutAPageToOpenFrom_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariant>("superController");
        QTest::newRow("no superController") << "orderDetail" << QVariant();
        QTest::newRow("not a page") << "orderList" << QVariant::fromValue<QObject *>(new QObject(this));
        QTest::newRow("themed, none") << "orderManage" << QVariant();
        QTest::newRow("misspelt action") << "OrderManage" << QVariant();
    }

    void nothingOpensWithoutAPageToOpenFrom()
    {
        QFETCH(QString, action);
        QFETCH(QVariant, superController);
        QVariantMap params{{"changeTheme", true}};
        if (superController.isValid())
            params.insert(QStringLiteral("superController"), superController);
        perform(action, params, false);
        QTest::qWait(50);
        QCOMPARE(nav()->viewControllers().size(), 1);
        QCOMPARE(m_stage.window()->findChildren<QNNavigationViewController *>().size(), 1);
    }

    // Every action the other modules' categories name on this target is answered.
    void everyNamedActionIsAnswered()
    {
        QStringList missing;
        for (const CTMediatorCategories::Call &call : CTMediatorCategories::unansweredCalls())
            if (call.target == QLatin1String("VAVIrezorir_Transaction"))
                missing << call.action;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        int named = 0;
        for (const CTMediatorCategories::Call &call : CTMediatorCategories::callTable())
            named += call.target == QLatin1String("VAVIrezorir_Transaction");
        QVERIFY(named > 0);
    }

    void unknownActionAnswersNothing()
    {
        const QVariant answer = perform(QStringLiteral("orderdetail"), {});
        QVERIFY(!answer.isValid());
        QCOMPARE(nav()->viewControllers().size(), 1);
        // Without a page to collect from, no collection starts; names from outside the app never
        // reach the collection at all.
        const QVariant module = perform(QStringLiteral("WrapperOrderParamsModel"), {{"orderNo", "E1"}}, false);
        QVERIFY(!module.isValid() || !module.value<QObject *>());
        QVariantMap outside{{"orderAmount", "1.00"}, {"sourceType", 2}};
        CTMediatorParams::setSuperController(outside, nav()->topViewController());
        QVERIFY(!CTMediator::sharedInstance()->performOutsideTarget(QStringLiteral("VAVIrezorir_Transaction"),
                                                                    QStringLiteral("WrapperOrderParamsModel"), outside)
                     .isValid());
        QVERIFY(!perform(QStringLiteral("clearInstance"), {}, false).isValid());
    }

    // The pickup point 7010 of the sandbox, whose orders and codes the gateway keeps.
    void actAsPickupPoint()
    {
        ECTestStore::actAsStoreOf(QStringLiteral("7010"),
                                  QStringLiteral("zoDud#work.order#all;zoDud#work.ztorder;zoDud#work.ztdestroy"));
    }

    void pickupCodeOpensItsPage_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("orderNo"); // of the record handed to the verification page
        QTest::addColumn<bool>("isBatch");
        QTest::addColumn<QString>("phone"); // handed to the customer order page
        QTest::newRow("batch code") << "PVerificationDetail" << "HB2026122000401" << "ECPVerificationController"
                                    << "2026122000000401" << true << QString();
        QTest::newRow("pickup code") << "PVerificationDetail" << "ZT0301" << "ECPVerificationController"
                                     << "2026122000000301" << false << QString();
        QTest::newRow("lower-case hb is a pickup code")
            << "PVerificationDetail" << "hb2026122000401" << QString() << QString() << false << QString();
        QTest::newRow("search by code") << "VerificationOrderPage" << "ZT0201" << "ECVerificationOrderPageController"
                                        << QString() << false << "13900000201";
    }
    void pickupCodeOpensItsPage()
    {
        QFETCH(QString, action);
        QFETCH(QString, code);
        QFETCH(QString, page);
        QFETCH(QString, orderNo);
        QFETCH(bool, isBatch);
        QFETCH(QString, phone);
        actAsPickupPoint();
        QVariantList heard;
        auto *from = qobject_cast<QNBaseViewController *>(nav()->topViewController());
        QVERIFY(from);
        perform(action, {{"code", code},
                         {"showReslutCallBack",
                          QVariant::fromValue(CTMediatorBlock([&heard](const QVariant &v) { heard.append(v); }))}});
        if (page.isEmpty()) {
            // Not a batch code: the pickup-code request finds no order of that code.
            QTRY_VERIFY(QNAlertView::lastPresented());
            // The indicator goes on the GUI thread's next turn, beside the alert.
            QTRY_VERIFY(!from->isLoadingShown());
            QCOMPARE(m_stage.gateway()->count(QStringLiteral("/zodud/ec/selfPickup/querySelfPickupOrderDetail")), 1);
            QN_TAP(QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("我知道了")));
            QTRY_COMPARE(heard, QVariantList{QVariant(false)});
            return;
        }
        QWidget *opened = nullptr;
        QTRY_VERIFY(!nav()->isTransitionRunning() && nav()->viewControllers().size() == 2 && (opened = nav()->topViewController()));
        QCOMPARE(className(opened), page);
        QVERIFY(!from->isLoadingShown());
        QVERIFY(heard.isEmpty());
        if (!orderNo.isEmpty()) {
            auto *verification = qobject_cast<ECPVerificationController *>(opened);
            QVERIFY(verification);
            const ECPVerificationCheckModelPtr record = verification->checkModel();
            QVERIFY(record);
            QCOMPARE(record->orderNo, orderNo);
            QCOMPARE(record->isBatch, isBatch);
        } else {
            auto *orders = qobject_cast<ECVerificationOrderPageController *>(opened);
            QVERIFY(orders);
            QCOMPARE(orders->code, code);
            QCOMPARE(orders->phone, phone);
            QCOMPARE(orders->searchPhone, false);
            // Handed, not left at its default.
            QVERIFY(!droppedBy(orders).contains(QStringLiteral("searchPhone")));
        }
    }

    // The search answers with the pickup person's phone; the request log never shows it whole.
    void pickupPhonesAreMaskedInTheLog()
    {
        actAsPickupPoint();
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        perform(QStringLiteral("VerificationOrderPage"), {{"code", "ZT0201"}});
        auto *opened = pushedTop<ECVerificationOrderPageController>();
        QVERIFY(opened);
        QNLogging::setSink({});
        QCOMPARE(opened->phone, QStringLiteral("13900000201"));
        const QString logged = lines.join(QLatin1Char('\n'));
        QVERIFY(logged.contains(QStringLiteral("139****0201")));
        QVERIFY(!logged.contains(QStringLiteral("13900000201")));
    }

    void pickupCodeFailureHandsTheScannerNo_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("withCallback");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown pickup code") << "PVerificationDetail" << "ZT9999" << true << "提货码无效，未查询到订单";
        QTest::newRow("unknown batch code") << "PVerificationDetail" << "HB0000" << true << "批次码无效，未查询到订单";
        QTest::newRow("search finds nothing") << "VerificationOrderPage" << "ZT9999" << true
                                              << "未查询到订单信息，请确认二维码是否正确";
        QTest::newRow("no callback") << "VerificationOrderPage" << "ZT9999" << false
                                     << "未查询到订单信息，请确认二维码是否正确";
    }
    void pickupCodeFailureHandsTheScannerNo()
    {
        QFETCH(QString, action);
        QFETCH(QString, code);
        QFETCH(bool, withCallback);
        QFETCH(QString, message);
        actAsPickupPoint();
        QVariantList heard;
        QVariantMap params{{"code", code}};
        if (withCallback)
            params.insert(QStringLiteral("showReslutCallBack"),
                          QVariant::fromValue(CTMediatorBlock([&heard](const QVariant &v) { heard.append(v); })));
        perform(action, params);
        QTRY_VERIFY(QNAlertView::lastPresented());
        QNAlertController *alert = QNAlertView::lastPresented();
        QCOMPARE(alert->messageLabel()->text(), message);
        QCOMPARE(alert->buttons().size(), 1);
        QPushButton *ok = alert->buttonWithTitle(QStringLiteral("我知道了"));
        QVERIFY(ok);
        QN_SETTLE(ok);
        QVERIFY(heard.isEmpty()); // only once the merchant has read it
        QN_TAP(ok);
        QTRY_VERIFY(!QNAlertView::lastPresented());
        if (withCallback)
            QCOMPARE(heard, QVariantList{QVariant(false)});
        QCOMPARE(nav()->viewControllers().size(), 1);
        QVERIFY(!qobject_cast<QNBaseViewController *>(nav()->topViewController())->isLoadingShown());
    }
};

QN_TEST_MAIN(tst_Target_VAVIrezorir_Transaction)
#include "tst_Target_VAVIrezorir_Transaction.moc"

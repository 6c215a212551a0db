// The transaction module's router target as other modules reach it through the mediator: each
// action pushes its page from "superController" with the caller's dictionary, the theme rule
// presents the order-management page in a stack of its own, keys reach only what the opened
// page declares (plain properties, and dotted paths only from the page's own list), and the
// pickup-code actions check the code against the sandbox gateway and open the verification page
// or the pickup customer's orders, or show why not and hand the scanner NO.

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
#include "QNHandOffMap.h"
#include "QNTestHandOff.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
class TxTargetGuideModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 selectedGuideWid MEMBER selectedGuideWid)
    Q_PROPERTY(QString secret MEMBER secret)
public:
    qint64 selectedGuideWid = 0;
    QString secret;
};

// Stands in for pages of modules outside this build, under their class names.
class TxTargetPage : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QString wid MEMBER wid)
    Q_PROPERTY(QObject *viewModel READ viewModel CONSTANT)
public:
    // The keys the real pages declare; the guide model's "secret" is no key of theirs.
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params)
    {
        QNHandOffMap map(params);
        map.take("orderNo", orderNo);
        map.take("wid", wid);
        map.take("viewModel.selectedGuideWid", m_viewModel->selectedGuideWid);
        return map.taken();
    }
    Q_INVOKABLE explicit TxTargetPage(QWidget *parent = nullptr) : QNBaseViewController(parent)
    {
        m_viewModel->setParent(this);
    }
    QObject *viewModel() const { return m_viewModel; }
    QString orderNo;
    QString wid;
    TxTargetGuideModel *m_viewModel = new TxTargetGuideModel;
};

// Stands in for the verification page and the pickup customer's order page.
class TxTargetPickupPage : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QVariant checkModel MEMBER checkModel)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QVariant searchPhone MEMBER searchPhone)
public:
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return QNTestHandOff::byProperties(this, params); }
    Q_INVOKABLE explicit TxTargetPickupPage(QWidget *parent = nullptr) : QNBaseViewController(parent) {}
    QVariant checkModel;
    QString code;
    QString phone;
    QVariant searchPhone;
};

const char *const kTxTargetPages[] = {
    "ECOrderListHomeController", "ECRightsManageViewController", "ECOrderDetailController",
    "ECOrderListController", "ECRightsDetailViewController", "ECExchangeRightsDetailViewController",
    "ECLogisticsflowController", "ECPVerificationListPageController", "ECPVericationOrderDetailController",
    "ECPVerificationScanController", "ECOpenBillMainContainer", "ECConsumeHomeViewController",
    "ECSettlementSelectGuideViewController", "ECPVerificationManualController", "ECSweepCodeBuyScanController"};
} // namespace

class tst_Target_VAVIrezorir_Transaction : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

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
        // Stand-ins replace the module's own pages too: this test is about the target alone.
        for (const char *page : kTxTargetPages)
            QNClassRegistry::instance().registerClass<TxTargetPage>(QString::fromLatin1(page));
        for (const char *page : {"ECPVerificationController", "ECVerificationOrderPageController"})
            QNClassRegistry::instance().registerClass<TxTargetPickupPage>(QString::fromLatin1(page));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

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
        perform(action, {{"orderNo", "E20240001"}, {"wid", "88001"}});
        QTRY_VERIFY(!nav()->isTransitionRunning());
        QCOMPARE(nav()->viewControllers().size(), 2);
        auto *opened = qobject_cast<TxTargetPage *>(nav()->topViewController());
        QVERIFY(opened && opened != from);
        QCOMPARE(QNClassRegistry::instance().metaObject(page), opened->metaObject());
        QCOMPARE(opened->orderNo, QStringLiteral("E20240001"));
        QCOMPARE(opened->wid, QStringLiteral("88001"));
        QVERIFY(opened->isVisible());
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
        QTRY_VERIFY(!nav()->isTransitionRunning());
        auto *opened = qobject_cast<TxTargetPage *>(nav()->topViewController());
        QVERIFY(opened);
        QCOMPARE(opened->m_viewModel->selectedGuideWid, qint64(4200));
        QVERIFY(opened->m_viewModel->secret.isEmpty());
        QVERIFY(opened->m_viewModel->objectName().isEmpty());
        QVERIFY(opened->styleSheet().isEmpty());
        QVERIFY(opened->windowTitle().isEmpty());
        QVERIFY(!opened->dynamicPropertyNames().contains("undeclared"));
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
        auto *root = qobject_cast<TxTargetPage *>(presented->topViewController());
        QVERIFY(root);
        QCOMPARE(root->orderNo, QStringLiteral("E1"));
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
            QVERIFY(!from->isLoadingShown());
            QCOMPARE(m_stage.gateway()->count(QStringLiteral("/zodud/ec/selfPickup/querySelfPickupOrderDetail")), 1);
            QN_TAP(QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("我知道了")));
            QTRY_COMPARE(heard, QVariantList{QVariant(false)});
            return;
        }
        TxTargetPickupPage *opened = nullptr;
        QTRY_VERIFY(!nav()->isTransitionRunning() && (opened = qobject_cast<TxTargetPickupPage *>(nav()->topViewController())));
        QCOMPARE(QNClassRegistry::instance().metaObject(page), opened->metaObject());
        QVERIFY(!from->isLoadingShown());
        QVERIFY(heard.isEmpty());
        if (!orderNo.isEmpty()) {
            const ECPVerificationCheckModelPtr record = opened->checkModel.value<ECPVerificationCheckModelPtr>();
            QVERIFY(record);
            QCOMPARE(record->orderNo, orderNo);
            QCOMPARE(record->isBatch, isBatch);
        } else {
            QCOMPARE(opened->code, code);
            QCOMPARE(opened->phone, phone);
            QCOMPARE(opened->searchPhone.toBool(), false);
            QVERIFY(opened->searchPhone.isValid());
        }
    }

    // The search answers with the pickup person's phone; the request log never shows it whole.
    void pickupPhonesAreMaskedInTheLog()
    {
        actAsPickupPoint();
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        perform(QStringLiteral("VerificationOrderPage"), {{"code", "ZT0201"}});
        TxTargetPickupPage *opened = nullptr;
        QTRY_VERIFY(!nav()->isTransitionRunning() && (opened = qobject_cast<TxTargetPickupPage *>(nav()->topViewController())));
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

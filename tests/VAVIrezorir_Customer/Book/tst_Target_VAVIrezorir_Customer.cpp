// The customer router target as the other modules and the workbench reach it: every opener of
// the mediator's categories arrives at its action and pushes the page that action names, with
// the whole dictionary, none of it or the fixed dictionary the action gives; the two actions
// the workbench's configuration names are the only ones a configured entry can start; the
// search takes its list type from the user's rights whatever was given; the groups action opens
// the tab page on its groups tab whatever was given; the tip pop-up and the detail answer with
// the missing-page toast while their pages are not part of the app.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediator_VAVIrezorir.h"
#include "CTMediator_VAVIrezorir_Goods.h"
#include "CTMediatorFallbackPage.h"
#include "ECCustomerListTestStage.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNClassRegistry.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "Target_VAVIrezorir_Customer.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECMyCustomerPageController.h"
#include "ECSearchCustomerViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {
// A key no page declares: where the caller's dictionary is handed on, the page's hand-off logs
// it as not taken.
const QString kCustomerTargetProbe = QStringLiteral("customerTargetProbe");
} // namespace

class tst_Target_VAVIrezorir_Customer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    QStringList m_log;

    // The page on top once the push is over, unless it is the root.
    QWidget *pushedPage() const
    {
        QWidget *page = nullptr;
        (void)QNTestRunner::waitFor([&] {
            page = nav()->isTransitionRunning() || nav()->viewControllers().size() < 2 ? nullptr : nav()->topViewController();
            return page != nullptr;
        });
        return page;
    }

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

private slots:
    void initTestCase()
    {
        QVERIFY(ECCustomerListTestStage::start(m_stage, m_dir));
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
        ECCustomerListTestStage::actAsStore(*m_stage.gateway());
        QNTestToast::clearAll();
    }

    // ---- the openers of the other modules

    void openerReachesItsPage_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("page");
        // "all": the caller's keys arrive; "none": nothing does.
        QTest::addColumn<bool>("handsAll");

        QTest::newRow("list") << "goToECCustomer_CustomerList:parameter:" << "ECMyCustomerViewController" << false;
        QTest::newRow("clues") << "goToECCustomer_CustomerClues:parameter:" << "ECCustomerCluesViewController" << true;
        QTest::newRow("invite") << "goToECCustomer_InviteCustomer:parameter:" << "ECInviteCustomerViewController" << true;
        QTest::newRow("revisit") << "goToECCustomer_MaintenanceRevisit:parameter:" << "ECGuideTaskPageController" << false;
        QTest::newRow("task") << "goToECCustomer_MaintenanceTask:parameter:" << "ECGuideTaskPageController" << false;
        QTest::newRow("task customers") << "goToGuideTaskCustomerRevisit:params:" << "ECGuideTaskCustomerPageController" << true;
        QTest::newRow("task coupons") << "goToGuideTaskSendCoupons:params:" << "ECSendCouponsPageController" << true;
        QTest::newRow("task list") << "goToGuideTaskList:params:" << "ECGuideTaskPageController" << true;
        QTest::newRow("send goods") << "gotoECCustomer_SelectCustomer:parameter:" << "ECSendGoodsToCustomerController" << true;
        QTest::newRow("picker") << "selectCustomer:parameter:" << "ECSettlementSelectCustomerViewController" << true;
        QTest::newRow("members result") << "gotoOpenMembersResult:parameter:" << "ECOpenMembersResultController" << true;
        QTest::newRow("members data") << "gotoOpenMembersAddData:parameter:" << "ECOpenMembersAddDataController" << true;
    }

    void openerReachesItsPage()
    {
        QFETCH(QString, opener);
        QFETCH(QString, page);
        QFETCH(bool, handsAll);

        QVERIFY(CTMediator::sharedInstance()->respondsToAction(opener, 2));
        const QVariantMap given{{QStringLiteral("queryWid"), 1001}, {QStringLiteral("cyclicQuestId"), 77},
                                {kCustomerTargetProbe, 1}};
        CTMediator::sharedInstance()->performAction(opener, {QVariant::fromValue<QObject *>(nav()->topViewController()), given});
        QWidget *pushed = pushedPage();
        QVERIFY(pushed);
        QCOMPARE(className(pushed), page);
        QVERIFY(!qobject_cast<CTMediatorFallbackPage *>(pushed));
        if (handsAll) {
            // The whole dictionary arrived (with the page it was opened from): what the page did
            // not take is exactly what a page of its kind leaves of it.
            QStringList left = given.keys() << QStringLiteral("superController");
            for (const QString &key : takenBy(pushed, given))
                left.removeAll(key);
            left.sort();
            QCOMPARE(droppedBy(pushed), left);
            QVERIFY(left.contains(kCustomerTargetProbe));
        } else {
            QVERIFY2(droppedBy(pushed).isEmpty(), qPrintable(droppedBy(pushed).join(',')));
        }
    }

    void groupsActionOpensTheGroupsTabOnly()
    {
        CTMediator::sharedInstance()->performAction(
            QStringLiteral("goToECCustomer_Maintenance_Group:parameter:"),
            {QVariant::fromValue<QObject *>(nav()->topViewController()),
             QVariantMap{{QStringLiteral("selectIndex"), 0}, {QStringLiteral("customerListType"), 2}}});
        auto *pushed = qobject_cast<ECMyCustomerPageController *>(pushedPage());
        QVERIFY(pushed);
        // Only the groups tab is handed: neither the caller's tab nor its list type.
        QCOMPARE(pushed->startIndex(), qint64(1));
        QVERIFY(pushed->customerListType() != 2);
        QVERIFY(droppedBy(pushed).isEmpty());
    }

    void searchTakesTheListTypeOfTheRights_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<int>("listType");
        QTest::newRow("store-wide") << "zoDud#work.customermanage;zoDud#work.customermanage#all" << 2;
        QTest::newRow("guide") << "zoDud#work.mycustomer;zoDud#work.guider#all" << 1;
        QTest::newRow("no rights") << "" << 1;
    }

    void searchTakesTheListTypeOfTheRights()
    {
        QFETCH(QString, rights);
        QFETCH(int, listType);
        ECTestStore::actAsStore(rights);
        ECCustomerListTestStage::actAsAccount(*m_stage.gateway());
        CTMediator::sharedInstance()->performAction(
            QStringLiteral("goToSearchCustomerManual:parameter:"),
            {QVariant::fromValue<QObject *>(nav()->topViewController()),
             QVariantMap{{QStringLiteral("customerListType"), 7}, {QStringLiteral("from"), 3},
                         {QStringLiteral("searchKey"), QStringLiteral("张")}}});
        auto *pushed = qobject_cast<ECSearchCustomerViewController *>(pushedPage());
        QVERIFY(pushed);
        QCOMPARE(pushed->customerListType(), qint64(listType));
        QCOMPARE(pushed->from(), quint64(0));
        // The caller's other keys travel on with it.
        QVERIFY(droppedBy(pushed).contains(QStringLiteral("searchKey")));
    }

    // ---- names from configuration

    void configurationReachesOnlyItsTwoActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("page");
        QTest::newRow("my customers") << "MyCustomer" << "ECMyCustomerPageController";
        QTest::newRow("customer management") << "CustomerManage" << "ECMyCustomerViewController";
        // Reachable from inside the app, never from a configured entry.
        QTest::newRow("search") << "SearchCustomerManual" << "";
        QTest::newRow("recharge") << "recharge" << "";
        QTest::newRow("list") << "CustomerList" << "";
    }

    void configurationReachesOnlyItsTwoActions()
    {
        QFETCH(QString, action);
        QFETCH(QString, page);
        // As the workbench hands a "dispenseModules" entry on.
        const QVariantMap entry{{QStringLiteral("frameWorkAction"), QStringLiteral("dispenseModules:parameter:")},
                                {QStringLiteral("target"), QStringLiteral("VAVIrezorir_Customer")},
                                {QStringLiteral("action"), action},
                                {QStringLiteral("customerListType"), 2}};
        QWidget *root = nav()->topViewController();
        CTMediator::sharedInstance()->performAction(QStringLiteral("dispenseModules:parameter:"),
                                                    {QVariant::fromValue<QObject *>(root), entry});
        if (page.isEmpty()) {
            // Refused at once: nothing is pushed, nothing starts to be.
            QVERIFY(!nav()->isTransitionRunning());
            QCOMPARE(nav()->topViewController(), root);
            return;
        }
        QWidget *pushed = pushedPage();
        QVERIFY(pushed);
        QCOMPARE(className(pushed), page);
        QCOMPARE(pushed->property("customerListType").toLongLong(), qint64(2));
    }

    // ---- a scanned code

    void scannedCodeOpensTheDetail()
    {
        int results = 0;
        const CTMediatorBlock result = [&results](const QVariant &) { ++results; };
        CTMediator::sharedInstance()->performAction(
            QStringLiteral("goToScanMyCustomerDetail:parameter:"),
            {QVariant::fromValue<QObject *>(nav()->topViewController()),
             QVariantMap{{QStringLiteral("code"), QStringLiteral("QNCUST1003")},
                         {QStringLiteral("showReslutCallBack"), QVariant::fromValue(result)}}});
        auto *pushed = qobject_cast<ECMyCustomerDetailViewController *>(pushedPage());
        QVERIFY(pushed);
        QCOMPARE(pushed->queryWid(), qint64(1003));
        // The store-wide right: the store's customer management.
        QCOMPARE(pushed->customerListType(), qint64(2));
        QCOMPARE(results, 0);
    }

    void unknownCodeIsReportedBeforeTheCaller()
    {
        QVariantList results;
        const CTMediatorBlock result = [&results](const QVariant &value) { results << value; };
        QWidget *root = nav()->topViewController();
        CTMediator::sharedInstance()->performAction(
            QStringLiteral("goToScanMyCustomerDetail:parameter:"),
            {QVariant::fromValue<QObject *>(root),
             QVariantMap{{QStringLiteral("code"), QStringLiteral("QNCUST9999")},
                         {QStringLiteral("showReslutCallBack"), QVariant::fromValue(result)}}});
        QNAlertController *alert = nullptr;
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->isVisible());
        QVERIFY(!alert->message().isEmpty());
        QVERIFY(results.isEmpty());
        QN_TAP(alert->buttonWithTitle(QStringLiteral("我知道了")));
        QTRY_COMPARE(results.size(), 1);
        QCOMPARE(results.first().toBool(), false);
        QCOMPARE(nav()->topViewController(), root);
    }

    // ---- pages not part of the app

    // The task card is part of the app now: a task the server does not know shows its refusal.
    void tipPopUpAsksForTheTask()
    {
        CTMediator_VAVIrezorir_Goods::showCustomer_TipInfoPop(QVariantMap{{QStringLiteral("cyclicQuestId"), 9}});
        QVERIFY(QNTestToast::appears(QStringLiteral("任务不存在或已删除")));
    }

    void detailGoesThroughTheRelationCheck_data()
    {
        QTest::addColumn<QVariant>("customerWid");
        QTest::addColumn<qint64>("opened"); // 0: refused with a toast, nothing pushed
        QTest::newRow("a customer of the store, as a number") << QVariant(1001) << qint64(1001);
        QTest::newRow("as text") << QVariant(QStringLiteral("1003")) << qint64(1003);
        QTest::newRow("another guide's customer") << QVariant(1010) << qint64(0);
    }

    void detailGoesThroughTheRelationCheck()
    {
        QFETCH(QVariant, customerWid);
        QFETCH(qint64, opened);
        QWidget *root = nav()->topViewController();
        CTMediator::sharedInstance()->performAction(QStringLiteral("goToECCustomer_CoustomerDetail:parameter:"),
                                                    {QVariant::fromValue<QObject *>(root),
                                                     QVariantMap{{QStringLiteral("customerWid"), customerWid}}});
        if (opened == 0) {
            QVERIFY(QNTestToast::appears());
            QVERIFY(QNTestTransfers::running() == 0 || QTest::qWaitFor([] { return QNTestTransfers::running() == 0; }));
            QCOMPARE(nav()->topViewController(), root);
            return;
        }
        // The check passed: the detail page itself, handed the customer in its Args.
        ECMyCustomerDetailViewController *pushed = nullptr;
        QVERIFY(QNTestRunner::waitFor([&] {
            pushed = nav()->isTransitionRunning()
                         ? nullptr
                         : qobject_cast<ECMyCustomerDetailViewController *>(nav()->topViewController());
            return pushed != nullptr;
        }));
        QCOMPARE(pushed->queryWid(), opened);
    }
};

QN_TEST_MAIN(tst_Target_VAVIrezorir_Customer)
#include "tst_Target_VAVIrezorir_Customer.moc"

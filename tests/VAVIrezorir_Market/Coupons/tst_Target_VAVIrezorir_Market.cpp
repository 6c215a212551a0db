// The marketing router's page actions as the mediator runs them: the coupon list pushed from the
// caller's page, the coupon editor always in create mode whatever "displayType" the caller sent,
// the activity centre handed no parameter of the caller's, the appointment detail given its
// "reserveOrderId", pages not built into the app answered by the house's missing page, and
// nothing at all without a page to push from. Also the module's answers about the user.

#include "QNTestMain.h"
#include "CTMediatorFallbackPage.h"
#include "ECApptOrderDetailVC.h"
#include "ECMarketGlobalVariable.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "ECCouponsManageViewController.h"
#include "ECTestStore.h"
#include "ECUpdateCouponsViewController.h"
#include "PZAnimationClock.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "Target_VAVIrezorir_Market.h"
#include "VAVIrezorir_MarketModule.h"

#include <QMetaObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kTmActivityCentre = QStringLiteral("ECActivityCenterController");
} // namespace

class tst_Target_VAVIrezorir_Market : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    void perform(const char *action, const QVariantMap &params)
    {
        Target_VAVIrezorir_Market target;
        QMetaObject::invokeMethod(&target, action, Q_ARG(QVariantMap, params));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        PZAnimationClock::setInstant(true);
        VAVIrezorir_MarketModule::registerModule();
        // As the launch does: a page missing from the app answers with the fallback page.
        CTMediatorFallbackPage::install();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsStore(QStringLiteral("App#work;zoDud#work.coupon;zoDud#work.coupon#new"));
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(m_stage.reset());
    }

    void creatCouponsAlwaysCreates_data()
    {
        QTest::addColumn<QVariant>("sent");
        QTest::newRow("no display type") << QVariant();
        QTest::newRow("edit asked for") << QVariant(1);
        QTest::newRow("as text") << QVariant(QStringLiteral("1"));
    }
    void creatCouponsAlwaysCreates()
    {
        QFETCH(QVariant, sent);
        QVariantMap params{{"superController", QVariant::fromValue<QObject *>(m_start.data())}, {"cardTemplateId", 61001}};
        if (sent.isValid())
            params.insert("displayType", sent);
        perform("Action_CreatCoupons", params);
        ECUpdateCouponsViewController *form = nullptr;
        QTRY_VERIFY((form = qobject_cast<ECUpdateCouponsViewController *>(nav()->topViewController())) && settled());
        QCOMPARE(form->displayType(), 0);
        QCOMPARE(form->windowTitle(), QStringLiteral("创建优惠券"));
    }

    void couponsManageOpensTheList()
    {
        perform("Action_CouponsManage", {{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        QTRY_VERIFY(qobject_cast<ECCouponsManageViewController *>(nav()->topViewController()) && settled());
    }

    void activityCentreTakesNothing()
    {
        perform("Action_ActivityCenter", {{"superController", QVariant::fromValue<QObject *>(m_start.data())},
                                          {"displayType", 3},
                                          {"activityId", "98001"}});
        QTRY_VERIFY(nav()->topViewController() != m_start && settled());
        // The module's own activity centre.
        QCOMPARE(QString::fromLatin1(nav()->topViewController()->metaObject()->className()), kTmActivityCentre);
    }

    void nothingWithoutAPage_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::newRow("create") << QByteArray("Action_CreatCoupons");
        QTest::newRow("list") << QByteArray("Action_CouponsManage");
        QTest::newRow("activity centre") << QByteArray("Action_ActivityCenter");
        QTest::newRow("content material") << QByteArray("Action_contentMaterial");
        QTest::newRow("promotion centre") << QByteArray("Action_MaterialCenter");
        QTest::newRow("task material list") << QByteArray("Action_MaterialList");
        QTest::newRow("appointment home") << QByteArray("Action_ApptOrderManage");
        QTest::newRow("appointment detail") << QByteArray("Action_ApptOrderDetail");
    }
    void nothingWithoutAPage()
    {
        QFETCH(QByteArray, action);
        const int pages = int(nav()->viewControllers().size());
        perform(action.constData(), {{"displayType", 0}});
        perform(action.constData(), {{"superController", QVariant::fromValue<QObject *>(new QObject(this))}});
        QCoreApplication::processEvents();
        QVERIFY(settled());
        QCOMPARE(int(nav()->viewControllers().size()), pages);
        QCOMPARE(nav()->topViewController(), m_start.data());
    }

    // The detail takes the caller's "reserveOrderId" (and "type") as its own; keys it does not
    // declare are dropped.
    void apptOrderDetailTakesTheId()
    {
        perform("Action_ApptOrderDetail", {{"superController", QVariant::fromValue<QObject *>(m_start.data())},
                                           {"reserveOrderId", "880001"},
                                           {"type", 3},
                                           {"orderType", "appointment_to_arrive_store"}});
        ECApptOrderDetailVC *detail = nullptr;
        QTRY_VERIFY((detail = qobject_cast<ECApptOrderDetailVC *>(nav()->topViewController())) && settled());
        QCOMPARE(detail->reserveOrderId, 880001);
        QCOMPARE(detail->type, 3);
        QCOMPARE(detail->viewModel()->reserveOrderId, 880001);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // Pages of other parts of the module open by their class name; while one is not built into
    // the app, the house's missing page answers the tap instead of nothing.
    void pagesByName_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("page");
        QTest::newRow("promotion centre") << QByteArray("Action_MaterialCenter") << "ECMaterialCenterController";
        QTest::newRow("task material list") << QByteArray("Action_MaterialList") << "ECMaterialListController";
        QTest::newRow("appointment home") << QByteArray("Action_ApptOrderManage") << "ECApptOrderManageHomeVC";
    }
    void pagesByName()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, page);
        perform(action.constData(), {{"superController", QVariant::fromValue<QObject *>(m_start.data())}, {"title", "任务素材"}});
        QTRY_VERIFY(nav()->topViewController() != m_start && settled());
        QWidget *top = nav()->topViewController();
        if (QNClassRegistry::instance().contains(page))
            QCOMPARE(QString::fromLatin1(top->metaObject()->className()), page);
        else
            QVERIFY(qobject_cast<CTMediatorFallbackPage *>(top));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // Worked out on every read: the guide's id only for a guide in the store scene, and the two
    // statistics rights as substrings of the stored permission text.
    void userAnswers_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<QString>("guideWid");
        QTest::addColumn<bool>("guiderStatistics");
        QTest::addColumn<bool>("storeStatistics");
        QTest::newRow("a guide") << "2" << "zoDud#work.guider#all;zoDud#work.guiderstatistics#all" << "70001" << true << false;
        QTest::newRow("not a guide") << "2" << "zoDud#work.statistics#all" << "" << false << true;
        QTest::newRow("guide right, merchant scene") << "1" << "zoDud#work.guider#all" << "" << false << false;
        QTest::newRow("statistics without #all") << "2" << "zoDud#work.statistics;zoDud#work.guiderstatistics" << "" << false << false;
    }
    void userAnswers()
    {
        QFETCH(QString, scene);
        QFETCH(QString, permissions);
        QNUserDefaults::setStr(scene, QString::fromLatin1(ECStoreSceneTypeKey));
        QNUserDefaults::setEncryptStr(permissions, QString::fromLatin1(AMJurisdictionKeys));
        QNUserDefaults::setDict({{"wid", "70001"}}, QString::fromLatin1(AMUserInfoModelKey));
        const ECMarketGlobalVariable &globals = ECMarketGlobalVariable::sharedECMarketGlobalVariable();
        QCOMPARE(&ECMarketGlobalVariable::sharedECMarketGlobalVariable(), &globals);
        QTEST(globals.guideWid(), "guideWid");
        QTEST(globals.isGuiderStatistics(), "guiderStatistics");
        QTEST(globals.isStoreStatistics(), "storeStatistics");
    }
};

QN_TEST_MAIN(tst_Target_VAVIrezorir_Market)
#include "tst_Target_VAVIrezorir_Market.moc"

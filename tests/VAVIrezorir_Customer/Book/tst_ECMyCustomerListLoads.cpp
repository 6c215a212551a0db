// The customer list of "我的客户" and a customer's detail against load answers they cannot read:
// each is told, what the page already shows stays, and nothing is made of the answer (no blank
// customer, no empty list standing for "no customers").

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECCustomerListTestStage.h"
#include "ECCustomerDetailInfoCell.h"
#include "ECMyCustomerContainerController.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECMyCustomerPageController.h"
#include "ECMyCustomerViewController.h"
#include "ECMyCustomerViewModel.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "ECTestCustomerDetail.h"
#include "ECTestStore.h"
#include "SandboxGateway.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QTest>

class tst_ECMyCustomerListLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    ECMyCustomerPageController *openMyCustomers()
    {
        CTMediator::sharedInstance()->performAction(
            QStringLiteral("dispenseModules:parameter:"),
            {QVariant::fromValue<QObject *>(nav()->topViewController()),
             QVariantMap{{QStringLiteral("frameWorkAction"), QStringLiteral("dispenseModules:parameter:")},
                         {QStringLiteral("target"), QStringLiteral("VAVIrezorir_Customer")},
                         {QStringLiteral("action"), QStringLiteral("MyCustomer")},
                         {QStringLiteral("customerListType"), 1}}});
        ECMyCustomerPageController *page = nullptr;
        QNTestRunner::waitFor([&] {
            page = nav()->isTransitionRunning() ? nullptr : qobject_cast<ECMyCustomerPageController *>(nav()->topViewController());
            return page != nullptr;
        });
        return page;
    }

    static QList<qint64> widsOf(ECMyCustomerViewController *list)
    {
        QList<qint64> wids;
        for (const ECMyCustomerRow &row : list->viewModel()->customers())
            wids << row->wid;
        return wids;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECCustomerListTestStage::start(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECCustomerListTestStage::actAsGuide(*m_gateway);
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    void refreshIsTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        // Empty message: shown as it is (a customer's name is shown as written, markup and all;
        // an answer keeping only its first key has no page: no customers, a total of 0).
        QNTestBadAnswers::Telling telling;
        telling.markupShown = true;
        const QList<QNTestBadAnswers::Kind> all = QNTestBadAnswers::kinds();
        for (int k = 0; k < all.size(); ++k) {
            const bool firstKey = all.at(k).fault == SandboxGateway::DataFault::FirstKeyOnly;
            QTest::newRow(all.at(k).name)
                << k << (firstKey ? QString() : QNTestBadAnswers::toldFor(all.at(k).fault, QStringLiteral("客户列表数据格式错误"), telling))
                << (firstKey ? 0 : 10);
        }
    }
    // The list shown, then pulled down for a fresh first page the page cannot read.
    void refreshIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(int, rows);
        ECMyCustomerPageController *page = openMyCustomers();
        QVERIFY(page);
        ECMyCustomerViewController *list = page->customerContainer()->listVC();
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible() && !list->tableView()->refreshHeader()->isRefreshing()
                                     && list->viewModel()->dataList().size() == 10,
                                 QNTestRunner::kPatienceMs);
        const QList<qint64> shown = widsOf(list);
        const int asked = m_gateway->count(ECCustomerListTestStage::kListRoute);
        m_gateway->setBehaviour(ECCustomerListTestStage::kListRoute,
                                QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_SWIPE(list->tableView()->viewport(), QPoint(0, 400));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(ECCustomerListTestStage::kListRoute) > asked
                                     && !list->tableView()->refreshHeader()->isRefreshing(),
                                 QNTestRunner::kPatienceMs);
        if (message.isEmpty()) {
            QTRY_COMPARE(list->tableView()->numberOfRowsInSection(0), rows);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(widsOf(list), shown);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 10);
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }
    // The same answers for the list's first page, when nothing is shown yet.
    void firstLoadIsTold_data() { refreshIsTold_data(); }
    void firstLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(int, rows);
        m_gateway->setBehaviour(ECCustomerListTestStage::kListRoute,
                                QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        ECMyCustomerPageController *page = openMyCustomers();
        QVERIFY(page);
        ECMyCustomerViewController *list = page->customerContainer()->listVC();
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(ECCustomerListTestStage::kListRoute) >= 1 && list->isVisible()
                                     && !list->tableView()->refreshHeader()->isRefreshing()
                                     && QNTestTransfers::running() == 0,
                                 QNTestRunner::kPatienceMs);
        if (message.isEmpty()) {
            if (rows > 0)
                QTRY_VERIFY(list->tableView()->numberOfRowsInSection(0) > 0);
            else
                QTRY_VERIFY(list->tableView()->isEmptyDataSetVisible());
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 0);
        // The message only: no "暂无数据" standing for "no customers".
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }
    void detailReloadIsTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("sections");
        // The customer's few lists made long still make a readable customer: shown. A customer
        // keeping only its first key is read as the overview reads missing fields: empty texts,
        // figures 0, no membership rows (four sections).
        QNTestBadAnswers::Telling telling;
        telling.huge.clear();
        const QList<QNTestBadAnswers::Kind> all = QNTestBadAnswers::kinds();
        for (int k = 0; k < all.size(); ++k) {
            const bool firstKey = all.at(k).fault == SandboxGateway::DataFault::FirstKeyOnly;
            QTest::newRow(all.at(k).name)
                << k << (firstKey ? QString() : QNTestBadAnswers::toldFor(all.at(k).fault, QStringLiteral("客户信息数据异常，请稍后重试"), telling))
                << (firstKey ? 4 : 5);
        }
    }
    // A customer's detail shown, then loaded again (as after a change on it) with an answer the
    // page cannot read.
    void detailReloadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(int, sections);
        ECTestStore::actAsStoreOf(QStringLiteral("7001"));
        const QString route = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerGeneralInfo");
        const int before = m_gateway->count(route);
        ECMyCustomerDetailViewController *page = ECTestCustomerDetail::openDetail(
            nav(), 1001, 2, [&](ECMyCustomerDetailViewController *) { return m_gateway->count(route) > before; });
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfSections(), 5, QNTestRunner::kPatienceMs);
        m_gateway->setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        const int loads = m_gateway->count(route);
        page->operationCallback({{QStringLiteral("operationType"), QStringLiteral("reloadData")}});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(route), loads + 1, QNTestRunner::kPatienceMs);
        if (!message.isEmpty())
            QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);
        QVERIFY(!QNTestToast::shown());
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfSections(), sections, QNTestRunner::kPatienceMs);
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
    }

    // A customer's detail opened over an answer it cannot read: the message alone, no "暂无数据"
    // saying there is no such customer.
    void detailFirstLoadIsTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const QList<QNTestBadAnswers::Kind> all = QNTestBadAnswers::kinds();
        for (int k = 0; k < all.size(); ++k) {
            const SandboxGateway::DataFault fault = all.at(k).fault;
            // The huge customer and the one keeping its first key are read (detailReloadIsTold).
            if (fault != SandboxGateway::DataFault::HugeRows && fault != SandboxGateway::DataFault::FirstKeyOnly)
                QTest::newRow(all.at(k).name) << k << QNTestBadAnswers::toldFor(fault, QStringLiteral("客户信息数据异常，请稍后重试"));
        }
    }
    void detailFirstLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECTestStore::actAsStoreOf(QStringLiteral("7001"));
        const QString route = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerGeneralInfo");
        m_gateway->setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        const int before = m_gateway->count(route);
        ECMyCustomerDetailViewController *page = ECTestCustomerDetail::openDetail(
            nav(), 1001, 2, [&](ECMyCustomerDetailViewController *) { return m_gateway->count(route) > before; });
        QVERIFY(page);
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown() && page->tableView()->emptyDataSetSource(), QNTestRunner::kPatienceMs);
        QCoreApplication::processEvents();
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
    }

    // A customer without its nickname is a customer: its header shows an empty name, its figures
    // what the answer holds.
    void detailWithoutNicknameIsShown()
    {
        ECTestStore::actAsStoreOf(QStringLiteral("7001"));
        const QString route = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerGeneralInfo");
        m_gateway->setFixture(route, QJsonObject{{"errcode", "0"},
                                                 {"errmsg", "success"},
                                                 {"data", QJsonObject{{"phone", "13800001001"},
                                                                      {"currentBalance", 12.5},
                                                                      {"currentPoint", 30},
                                                                      {"couponCount", 2}}}});
        const int before = m_gateway->count(route);
        ECMyCustomerDetailViewController *page = ECTestCustomerDetail::openDetail(
            nav(), 1001, 2, [&](ECMyCustomerDetailViewController *) { return m_gateway->count(route) > before; });
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfSections(), 4, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);
        QVERIFY(!QNTestToast::shown());
        auto *header = qobject_cast<ECCustomerDetailInfoCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(header);
        QCOMPARE(header->titleLabel()->text(), QString());
        m_gateway->clearFixtures();
    }

    // A list answer without its page is no customers and a total of 0: the list's empty state,
    // nothing told.
    void listWithoutItsPageIsEmpty()
    {
        m_gateway->setFixture(ECCustomerListTestStage::kListRoute,
                              QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"memberShipCount", 0}}}});
        ECMyCustomerPageController *page = openMyCustomers();
        QVERIFY(page);
        ECMyCustomerViewController *list = page->customerContainer()->listVC();
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(ECCustomerListTestStage::kListRoute) >= 1 && list->isVisible()
                                     && !list->tableView()->refreshHeader()->isRefreshing() && QNTestTransfers::running() == 0,
                                 QNTestRunner::kPatienceMs);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 0);
        QVERIFY(!QNTestToast::shown());
        QTRY_VERIFY_WITH_TIMEOUT(list->tableView()->isEmptyDataSetVisible(), QNTestRunner::kPatienceMs);
        QCOMPARE(list->viewModel()->bottomCount(), QStringLiteral("共0客户，其中会员0人"));
        m_gateway->clearFixtures();
    }
};

QN_TEST_MAIN(tst_ECMyCustomerListLoads)
#include "tst_ECMyCustomerListLoads.moc"

// The store list against load answers it cannot read: each is told, the stores the page already
// lists stay, and none is made of the answer (no nameless store to choose and keep).

#include "QNTestMain.h"
#include "AMNetworkService.h"
#include "AMSelectAccountVC.h"
#include "AMSelectAccountViewModel.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkDomainModel.h"
#include "PZToastOverlay.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QTemporaryDir>
#include <QTest>

class tst_AMSelectAccountLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    static QString listRoute() { return QStringLiteral("/manage/userV2/queryMerchantList"); }

    static QStringList namesOf(AMSelectAccountVC *page)
    {
        QStringList names;
        for (int row = 0; row < page->tableView()->numberOfRowsInSection(0); ++row)
            names << page->viewModel()->accountAt(row)->merchantName;
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        AMNetworkService::amNetworkServiceConfig();
        auto &domains = PZNetworkDomainManager::sharedManager();
        domains.setNetworkBusiness(QStringLiteral("manageapp"),
                                   {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_gateway->baseUrl() + "/manageapp")});
        domains.setNetworkBusiness(QStringLiteral("lumexor"),
                                   {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_gateway->baseUrl())});
        domains.setCurrentNetworkEnvironment(0);
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        m_gateway->clearBehaviours();
        PZToastOverlay::removeAll(m_stage.window());
        QNTestToast::clearAll();
    }

    void refreshIsTold_data()
    {
        QNTestBadAnswers::addRows(QStringLiteral("店铺列表加载失败，请稍后重试"));
    }
    // The stores listed, then the list pulled down for an answer the page cannot read.
    void refreshIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        auto *root = new QWidget();
        auto *nav = new QNNavigationViewController(root);
        m_stage.setRoot(nav);
        auto *page = new AMSelectAccountVC(true);
        nav->pushViewController(page, false);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible() && page->tableView()->numberOfRowsInSection(0) > 0
                                     && !page->tableView()->refreshHeader()->isRefreshing(),
                                 QNTestRunner::kPatienceMs);
        const QStringList listed = namesOf(page);
        const int asked = m_gateway->count(listRoute());
        m_gateway->setBehaviour(listRoute(), QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_SWIPE(page->tableView()->viewport(), QPoint(0, 400));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(listRoute()) > asked && !page->tableView()->refreshHeader()->isRefreshing(),
                                 QNTestRunner::kPatienceMs);
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(namesOf(page), listed);
        QVERIFY(!page->isEmptyStateShown());
    }
};

QN_TEST_MAIN(tst_AMSelectAccountLoads)
#include "tst_AMSelectAccountLoads.moc"

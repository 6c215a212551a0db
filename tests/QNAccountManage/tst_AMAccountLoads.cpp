// The account centre's and the creation wizard's loads against answers they cannot read: each is
// told with the page's own message, nothing of it is offered as a choice, no empty state claims
// there is nothing, and nothing is applied for or created without a record read.

#include "QNTestMain.h"
#include "AMCancelAccountConditionVC.h"
#include "AMCancelAccountResultVC.h"
#include "AMCancelAccountVC.h"
#include "AMChooseCountryAreaView.h"
#include "AMChooseIndustryVC.h"
#include "AMChooseProductSoulutionVC.h"
#include "AMChooseIndustryViewModel.h"
#include "AMChooseMainIndustryCVCell.h"
#include "AMChooseSoulutionVC.h"
#include "AMChooseSoulutionViewModel.h"
#include "AMNetworkService.h"
#include "AMPrivacyPolicyVC.h"
#include "AMUserInfoVC.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZNetworkDomainManager.h"
#include "PZToastOverlay.h"
#include "QNMainWindow.h"
#include "QNAccountManageAccountCentreRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxAccountServer.h"
#include "SandboxGateway.h"
#include "UIView_PZ.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kAmlReasonRoute = QStringLiteral("/manage/user/queryDropAccountReason");
const QString kAmlCheckRoute = QStringLiteral("/manage/user/checkDropAccount");
const QString kAmlIndustryRoute = QStringLiteral("/manage/registerV2/queryIndustryList");
const QString kAmlSolutionRoute = QStringLiteral("/manage/registerV2/querySolutionsByIndustry");
const QString kAmlAppsRoute = QStringLiteral("/manage/registerV2/queryAppsBySolution");
const QString kAmlCloudTrialRoute = QStringLiteral("/manage/registerV2/newCloudProbationSolution");
const QString kAmlVersionsRoute = QStringLiteral("/manage/version/querySecretVerList");
const QString kAmlCountriesRoute = QStringLiteral("/manage/register/queryAllCountry");
const QString kAmlAreasRoute = QStringLiteral("/manage/register/queryAreaByParentCode");
const QString kAmlProductsRoute = QStringLiteral("/manage/registerV2/querySolutionsByIndustryV2");
const QString kAmlOpsTrialRoute = QStringLiteral("/manage/registerV2/newOpsProbationSolution");

// The seven answers with what each is told; `whole` lists the kinds the page reads whole
// (nothing of what it needs is lost), which are shown, not told, and `emptied` those whose
// missing list the page's rules show as its empty state, telling nothing. "failed": the engine
// refused the bytes, and the page takes the failed request's road (its empty state, and the
// engine's message unless `failureSilent`). Column "data": empty, or a good answer's data served
// instead of a kind ("kind" -1), shown (no message) or as the empty state ("empty").
void amlAddRows(const QString &message, const QList<SandboxGateway::DataFault> &whole, bool failureSilent = false,
                const QList<SandboxGateway::DataFault> &emptied = {})
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QJsonObject>("data");
    const auto all = QNTestBadAnswers::kinds();
    for (int k = 0; k < all.size(); ++k) {
        const SandboxGateway::DataFault fault = all.at(k).fault;
        const bool shown = whole.contains(fault) || emptied.contains(fault);
        const bool failed = !shown && QNTestBadAnswers::unreadableBytes(fault);
        QString told = shown ? QString() : QNTestBadAnswers::toldFor(fault, message);
        if (failed && failureSilent)
            told.clear();
        QTest::newRow(all.at(k).name) << k << told << failed << emptied.contains(fault) << QJsonObject();
    }
}

// A row of a good answer's `data` (the page shows it, or its empty state when `empty`).
void amlAddGoodRow(const char *name, const QJsonObject &data, bool empty = false)
{
    QTest::newRow(name) << -1 << QString() << false << empty << data;
}

bool amlEmptyStateOn(QWidget *view)
{
    QWidget *empty = UIView_PZ::viewWithTag(view, UIView_PZ::EmptyViewTag);
    return empty && empty->isVisible();
}
} // namespace

class tst_AMAccountLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    // The kind's answer on `route`, or a good answer of `data` when kind is -1.
    void useKind(const QString &route, int kind, const QJsonObject &data = {})
    {
        if (kind < 0) {
            // As the bytes of the answer: the account server's own routes answer before fixtures.
            SandboxGateway::Behaviour good;
            good.rawBody = QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}}).toJson();
            m_gateway->setBehaviour(route, good);
            return;
        }
        m_gateway->setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
    }

    template<class Page>
    Page *push(Page *page)
    {
        m_stage.navigation()->pushViewController(page, false);
        page->loadViewIfNeeded();
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        PZAnimationClock::setInstant(true);
        QNAccountManage::registerAccountCentre();
        AMNetworkService::amNetworkServiceConfig();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        PZNetworkDomainManager::sharedManager().setCurrentNetworkEnvironment(0);
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QVERIFY(m_stage.reset());
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        m_gateway->service<SandboxAccountServer>().resetAccounts();
        QNTestSession::signInAs(*m_gateway, QStringLiteral("10012"));
        QVERIFY(QNUserDefaults::setDict({{"phone", "13800000012"}, {"countryCode", "0086"}, {"wid", "10012"},
                                         {"isSetPassword", true}},
                                        QString::fromLatin1(AMUserInfoModelKey)));
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        m_gateway->clearBehaviours();
        m_gateway->clearFixtures();
        QVERIFY(m_stage.popToRoot());
        PZToastOverlay::removeAll(m_stage.window());
        QNTestToast::clearAll();
    }

    // The reasons are plain texts sent back with the application; a list the page cannot read
    // offers no reason and claims no "暂无数据". The huge list is 100,000 readable reasons, and
    // the list is the answer's only key. No list, a null one or no data at all is "暂无数据" and
    // nothing else; an empty list shows no rows and no empty state.
    void cancelReasonsAreTold_data()
    {
        amlAddRows(QStringLiteral("注销原因数据有误，请稍后重试"),
                   {SandboxGateway::DataFault::HugeRows, SandboxGateway::DataFault::FirstKeyOnly}, true,
                   {SandboxGateway::DataFault::NoData});
        amlAddGoodRow("good, no reasonList", QJsonObject{}, true);
        amlAddGoodRow("good, a null reasonList", QJsonObject{{"reasonList", QJsonValue::Null}}, true);
        amlAddGoodRow("good, an empty reasonList", QJsonObject{{"reasonList", QJsonArray{}}});
    }
    void cancelReasonsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(bool, failed);
        QFETCH(bool, empty);
        QFETCH(QJsonObject, data);
        useKind(kAmlReasonRoute, kind, data);
        auto *page = push(new AMCancelAccountConditionVC(QStringLiteral("123456"), QStringLiteral("m1")));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kAmlReasonRoute) > 0 && QNTestTransfers::running() == 0,
                                 QNTestRunner::kPatienceMs);
        if (failed || empty) {
            // A failed request or no list: "暂无数据", and no message of its own.
            QTRY_VERIFY_WITH_TIMEOUT(amlEmptyStateOn(page->tableView()), QNTestRunner::kPatienceMs);
            QVERIFY(page->dataArray().isEmpty());
            QVERIFY(!QNTestToast::shown());
            return;
        }
        if (kind < 0) {
            QTRY_VERIFY_WITH_TIMEOUT(!amlEmptyStateOn(page->tableView()) && QNTestTransfers::running() == 0,
                                     QNTestRunner::kPatienceMs);
            QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        if (message.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(page->cellAt(0), QNTestRunner::kPatienceMs);
            QCOMPARE(page->dataArray().first(), QStringLiteral("不再经营店铺"));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(page->dataArray().isEmpty());
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
        QVERIFY(!amlEmptyStateOn(page->tableView()));
    }

    // The privacy rules' versions: a row's time, where there, is a number; a list that is no
    // such list, or no data, is told and lists nothing. Titles are shown as plain text and a
    // row without title or time is still a row (its date the first day of 1970).
    void privacyVersionsAreTold_data()
    {
        amlAddRows(QStringLiteral("隐私政策数据有误，请稍后重试"),
                   {SandboxGateway::DataFault::HtmlTexts, SandboxGateway::DataFault::FirstKeyOnly});
    }
    void privacyVersionsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        useKind(kAmlVersionsRoute, kind);
        auto *page = push(new AMPrivacyPolicyVC);
        if (message.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(page->tableView()->numberOfRowsInSection(0) > 0, QNTestRunner::kPatienceMs);
            QVERIFY(!QNTestToast::shown(QString()));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
    }

    // Whether an application is made decides the next page: a state that cannot be read opens
    // neither the result nor the code page (a switch turned into the text "否" is no "applied").
    void dropStateIsTold_data()
    {
        amlAddRows(QStringLiteral("注销状态数据有误，请稍后重试"),
                   {SandboxGateway::DataFault::HugeRows, SandboxGateway::DataFault::HtmlTexts,
                    SandboxGateway::DataFault::InvalidUtf8, SandboxGateway::DataFault::FirstKeyOnly});
    }
    // (No text in the answer: the invalid byte has nowhere to go, and the switch reads whole.)
    void dropStateIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(bool, failed);
        Q_UNUSED(failed);
        auto *info = push(new AMUserInfoVC());
        QTRY_VERIFY_WITH_TIMEOUT(info->cancelAccountButton() && info->cancelAccountButton()->isVisible(),
                                 QNTestRunner::kPatienceMs);
        useKind(kAmlCheckRoute, kind);
        QN_TAP(info->cancelAccountButton());
        if (message.isEmpty()) {
            // Read whole: not applied yet, so the cancellation starts.
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<AMCancelAccountVC *>(m_stage.navigation()->topViewController()),
                                     QNTestRunner::kPatienceMs);
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY_WITH_TIMEOUT(!info->isLoadingShown(), QNTestRunner::kPatienceMs);
        QCOMPARE(m_stage.navigation()->topViewController(), info);
    }

    // The chips show the industries' names as written: a list of other kinds, or names that are
    // no plain text, is told and shows no empty state. The huge list is readable. No list (no data
    // at all) is the empty state "暂无数据" and nothing told. Kept to their first key, the main
    // industries are headers without names and their sub-industries chips without names, as the
    // page shows a server entry without a name.
    void industriesAreTold_data()
    {
        amlAddRows(QStringLiteral("行业数据有误，请稍后重试"),
                   {SandboxGateway::DataFault::HugeRows, SandboxGateway::DataFault::FirstKeyOnly}, false,
                   {SandboxGateway::DataFault::NoData});
        amlAddGoodRow("good, a main industry without sub-industries",
                      QJsonObject{{"industryList", QJsonArray{QJsonObject{{"id", "3"}, {"industryName", "其他行业"}},
                                                             QJsonObject{{"id", "1"}, {"industryName", "零售"},
                                                                         {"childList", QJsonArray{QJsonObject{{"id", "101"}, {"industryName", "服装鞋包"}}}}}}}});
    }
    void industriesAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(bool, failed);
        QFETCH(bool, empty);
        QFETCH(QJsonObject, data);
        if (kind >= 0 && QNTestBadAnswers::kinds().at(kind).fault == SandboxGateway::DataFault::HugeRows)
            QSKIP("100,000 readable industries are shown as they are");
        useKind(kAmlIndustryRoute, kind, data);
        auto *page = push(new AMChooseIndustryVC);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kAmlIndustryRoute) > 0 && QNTestTransfers::running() == 0
                                     && !page->isLoadingShown(),
                                 QNTestRunner::kPatienceMs);
        if (empty) {
            QTRY_VERIFY_WITH_TIMEOUT(amlEmptyStateOn(page), QNTestRunner::kPatienceMs);
            QVERIFY(page->viewModel()->industriesList.isEmpty());
            QVERIFY(!QNTestToast::shown());
            return;
        }
        if (kind < 0) {
            // The main industry without sub-industries is its header alone; the other's one
            // sub-industry fills its row with two blanks.
            QCOMPARE(page->viewModel()->industriesList.size(), 2);
            QTRY_COMPARE_WITH_TIMEOUT(page->cellsOfSection(1).size(), 3, QNTestRunner::kPatienceMs);
            QCOMPARE(page->cellsOfSection(0).size(), 0);
            QVERIFY(!amlEmptyStateOn(page));
            QVERIFY(!QNTestToast::shown());
            return;
        }
        if (message.isEmpty()) {
            QVERIFY(!page->viewModel()->industriesList.isEmpty());
            QVERIFY(!amlEmptyStateOn(page));
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(page->viewModel()->industriesList.isEmpty());
        QCOMPARE(page->cellsOfSection(0).size(), 0);
        QCOMPARE(amlEmptyStateOn(page), failed);
    }

    // The solutions shown by name and chosen by id: a catalogue that cannot be read is told,
    // shows no "暂无数据", and "立即创建" starts no trial for a solution nobody saw. The first
    // key alone leaves named categories without solutions, as the server may send them; no list
    // (no data at all) is the page's empty state, nothing told.
    void solutionsAreTold_data()
    {
        amlAddRows(QStringLiteral("解决方案数据有误，请稍后重试"),
                   {SandboxGateway::DataFault::HugeRows, SandboxGateway::DataFault::FirstKeyOnly}, false,
                   {SandboxGateway::DataFault::NoData});
    }
    void solutionsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(bool, failed);
        QFETCH(bool, empty);
        if (QNTestBadAnswers::kinds().at(kind).fault == SandboxGateway::DataFault::HugeRows)
            QSKIP("100,000 readable categories are shown as they are");
        useKind(kAmlSolutionRoute, kind);
        auto *page = push(new AMChooseSoulutionVC(QStringLiteral("101")));
        if (empty) {
            QTRY_VERIFY_WITH_TIMEOUT(amlEmptyStateOn(page), QNTestRunner::kPatienceMs);
            QCOMPARE(page->leftTableView()->numberOfSections(), 0);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        if (message.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(page->leftTableView()->numberOfSections(), 3, QNTestRunner::kPatienceMs);
            QVERIFY(!page->viewModel()->selectedSoulutionModel);
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);
        QCOMPARE(page->leftTableView()->numberOfSections(), 0);
        QCOMPARE(amlEmptyStateOn(page), failed);
        if (failed)
            return; // the empty state covers the page, "立即创建" included
        QN_TAP(page->bottomBar()->findChild<PZButton *>());
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(m_gateway->count(kAmlCloudTrialRoute) + m_gateway->count(kAmlOpsTrialRoute), 0);
    }

    // Another solution chosen, its apps unreadable: told, the other solution's apps gone, no
    // empty state, and no trial starts without the default apps. No list (no data at all) is the
    // right table's empty state, nothing told; kept to their first key the categories are named
    // headers without apps, and a category without apps is its header alone.
    void appsAreTold_data()
    {
        amlAddRows(QStringLiteral("应用数据有误，请稍后重试"),
                   {SandboxGateway::DataFault::HugeRows, SandboxGateway::DataFault::FirstKeyOnly}, false,
                   {SandboxGateway::DataFault::NoData});
        amlAddGoodRow("good, a category without apps",
                      QJsonObject{{"solutionAppList", QJsonArray{QJsonObject{{"categoryName", "营销"}},
                                                                 QJsonObject{{"categoryName", "基础"},
                                                                             {"solutionAppList", QJsonArray{QJsonObject{{"id", "a1"}, {"appName", "订单"}, {"appType", "2"}}}}}}}});
    }
    void appsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(bool, failed);
        QFETCH(bool, empty);
        QFETCH(QJsonObject, data);
        if (kind >= 0 && QNTestBadAnswers::kinds().at(kind).fault == SandboxGateway::DataFault::HugeRows)
            QSKIP("100,000 readable app categories are shown as they are");
        auto *page = push(new AMChooseSoulutionVC(QStringLiteral("101")));
        QTRY_VERIFY_WITH_TIMEOUT(page->rightTableView()->numberOfSections() == 2 && !page->isLoadingShown(),
                                 QNTestRunner::kPatienceMs);
        useKind(kAmlAppsRoute, kind, data);
        QN_TAP_ROW(page->leftTableView(), {1, 1}); // "云店"
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kAmlAppsRoute) > 1 && QNTestTransfers::running() == 0
                                     && !page->isLoadingShown(),
                                 QNTestRunner::kPatienceMs);
        if (empty) {
            QTRY_VERIFY_WITH_TIMEOUT(amlEmptyStateOn(page->rightTableView()), QNTestRunner::kPatienceMs);
            QCOMPARE(page->rightTableView()->numberOfSections(), 0);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        if (message.isEmpty()) {
            QVERIFY(page->rightTableView()->numberOfSections() > 0);
            QVERIFY(!amlEmptyStateOn(page->rightTableView()));
            QVERIFY(!QNTestToast::shown());
            if (kind < 0) {
                QCOMPARE(page->rightTableView()->numberOfSections(), 2);
                QCOMPARE(page->rightTableView()->numberOfRowsInSection(0), 0);
                QCOMPARE(page->viewModel()->solutionAppIds, QStringList{"a1"});
            }
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(page->rightTableView()->numberOfSections(), 0);
        QCOMPARE(amlEmptyStateOn(page->rightTableView()), failed);
        if (failed)
            return;
        QN_TAP(page->bottomBar()->findChild<PZButton *>());
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(m_gateway->count(kAmlCloudTrialRoute) + m_gateway->count(kAmlOpsTrialRoute), 0);
    }

    // The products and solutions offered for an industry are created by id and shown by name:
    // an offer that cannot be read is told, lists nothing and shows no "暂无数据". The huge
    // offer is past what the engine takes: a failed request, whose road is the empty state.
    void productsAreTold_data() { amlAddRows(QStringLiteral("产品数据有误，请稍后重试"), {}, true); }
    void productsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(bool, failed);
        if (QNTestBadAnswers::kinds().at(kind).fault == SandboxGateway::DataFault::HugeRows)
            failed = true;
        useKind(kAmlProductsRoute, kind);
        auto *page = push(new AMChooseProductSoulutionVC(QStringLiteral("103")));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kAmlProductsRoute) > 0 && QNTestTransfers::running() == 0,
                                 QNTestRunner::kPatienceMs);
        if (failed) {
            QTRY_VERIFY_WITH_TIMEOUT(page->tableView()->isEmptyDataSetVisible(), QNTestRunner::kPatienceMs);
            return;
        }
        if (message.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfSections(), 2, QNTestRunner::kPatienceMs);
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        // The list has taken the load's end once it answers for its empty state.
        QTRY_VERIFY_WITH_TIMEOUT(page->tableView()->emptyDataSetSource(), QNTestRunner::kPatienceMs);
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
    }

    // The region picker: countries or regions it cannot read are told, list nothing and claim
    // no "暂无数据" (a failed request still shows it, and says nothing itself). The huge list is
    // 100,000 readable regions; a province left with its code alone has no name to be chosen by.
    void regionsAreTold_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<uint>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("failed");
        const auto all = QNTestBadAnswers::kinds();
        const QString message = QStringLiteral("地区数据有误，请稍后重试");
        for (const auto &[level, route, type] : {std::tuple{"countries", kAmlCountriesRoute, 0u}, std::tuple{"provinces", kAmlAreasRoute, 2u}}) {
            for (int k = 0; k < all.size(); ++k) {
                const SandboxGateway::DataFault fault = all.at(k).fault;
                const bool failed = QNTestBadAnswers::unreadableBytes(fault);
                const QString told = fault == SandboxGateway::DataFault::HugeRows || failed ? QString() : message;
                QTest::addRow("%s: %s", level, all.at(k).name) << route << type << k << told << failed;
            }
        }
    }
    void regionsAreTold()
    {
        QFETCH(QString, route);
        QFETCH(uint, type);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(bool, failed);
        if (route == kAmlAreasRoute) {
            // The provinces, asked for without a parent code.
            const auto province = [](const char *code, const char *name) {
                return QJsonObject{{"areaCode", code}, {"areaName", QString::fromUtf8(name)}};
            };
            m_gateway->setFixture(route, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                     {"data", QJsonObject{{"areaInfoList", QJsonArray{
                                                                  province("310000", "上海市"),
                                                                  province("330000", "浙江省")}}}}});
        }
        useKind(route, kind);
        auto view = std::make_unique<AMChooseCountryAreaView>(QRectF(0, 0, 375, 328), type);
        view->show();
        QNTableView *table = view->tableViewArray().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(route) > 0 && QNTestTransfers::running() == 0,
                                 QNTestRunner::kPatienceMs);
        if (failed) {
            QTRY_VERIFY_WITH_TIMEOUT(amlEmptyStateOn(table), QNTestRunner::kPatienceMs);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        if (message.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(table->numberOfRowsInSection(0) > 0, QNTestRunner::kPatienceMs);
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(view->dataForLevel(0).isEmpty());
        QCOMPARE(table->numberOfRowsInSection(0), 0);
        QVERIFY(!amlEmptyStateOn(table));
    }
};

QN_TEST_MAIN(tst_AMAccountLoads)
#include "tst_AMAccountLoads.moc"

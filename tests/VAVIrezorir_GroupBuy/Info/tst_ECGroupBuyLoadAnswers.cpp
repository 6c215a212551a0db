// The group-buy pages against load answers they cannot read, opened as a leader opens them:
// each answer is told, what the page showed before stays, and nothing made of the answer is
// shown or offered for saving (the community editor keeps its "保存" hidden; the activity detail
// offers no switch and no solitaire for an activity it could not read). The editor's read after
// a lost save is checked as its first read is.

#include "QNTestMain.h"
#include "ECGroupBuyActivityListCell.h"
#include "CTMediatorFallbackPage.h"
#include "ECGroupBuyActivityDetailController.h"
#include "ECGroupBuyActivityHomeList.h"
#include "ECGroupBuyActivityList.h"
#include "ECGroupBuyActivityListViewModel.h"
#include "ECGroupBuyActivityDetailViewModel.h"
#include "ECGroupBuyEditInfoListVC.h"
#include "ECGroupBuyEditInfoListViewModel.h"
#include "ECTestLostAnswer.h"
#include "ECGroupBuyShowInfoListVC.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNTestTable.h"
#include "QNUserDefaults.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxGroupBuyActivities.h"
#include "SandboxLeaderInfo.h"
#include "Target_VAVIrezorir_GroupBuy.h"
#include "VAVIrezorir_GroupBuyModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGblRights = QStringLiteral("App#work;zoDud#work.communityshop#all;zoDud#work.communitystatistics");
const QString kGblInfoApi = QStringLiteral("VAVIrezorir.communityGroupon.getCommunityInfo");
const QString kGblLeaderApi = QStringLiteral("VAVIrezorir.communityGroupon.getLeaderInfo");
const QString kGblSaveApi = QStringLiteral("VAVIrezorir.communityGroupon.updateLeaderInfo");
const QString kGblActivityRights = QStringLiteral("App#work;zoDud#work.communityshop#all;zoDud#work.groupactivity#all");
const QString kGblActivityList = QStringLiteral("VAVIrezorir.communityGroupon.queryActivityList");
const QString kGblActivityDetail = QStringLiteral("VAVIrezorir.communityGroupon.queryGrouponInfo");
const QString kGblActivityGoods = QStringLiteral("VAVIrezorir.communityGroupon.queryGrouponGoodsList");
} // namespace

class tst_ECGroupBuyLoadAnswers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    template<class Page>
    Page *topPage()
    {
        Page *page = nullptr;
        if (!QNTestRunner::waitFor([&] {
                return (page = qobject_cast<Page *>(nav()->topViewController())) && settled() && !page->isLoadingShown()
                       && QNTestTransfers::running() == 0;
            }))
            return nullptr;
        return page;
    }

    static SandboxGateway::Behaviour bad(int kind) { return QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault); }

    // The community store acting for its activities, as the workbench's activity tile opens them.
    void actForActivities()
    {
        m_stage.gateway()->service<SandboxGroupBuyActivities>().reset();
        ECTestStore::actAsCounter(*m_stage.gateway());
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kGblActivityRights);
        QNUserDefaults::setStr(QStringLiteral("4"), QString::fromLatin1(ECStoreSceneTypeKey));
    }

    // The activities' first tab, its rows shown.
    ECGroupBuyActivityList *openActivities()
    {
        Target_VAVIrezorir_GroupBuy target;
        target.Action_BuyActivityVC({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        ECGroupBuyActivityHomeList *home = topPage<ECGroupBuyActivityHomeList>();
        auto *list = home ? qobject_cast<ECGroupBuyActivityList *>(home->subControllers().value(0)) : nullptr;
        if (!list || !QNTestRunner::waitFor([&] {
                return list->isVisible() && !list->viewModel()->dataList().isEmpty() && !list->isLoadingShown()
                       && QNTestTransfers::running() == 0
                       && list->tableView()->numberOfSections() == list->viewModel()->dataList().size();
            }))
            return nullptr;
        return list;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        PZAnimationClock::setInstant(true);
        VAVIrezorir_GroupBuyModule::registerModule();
        CTMediatorFallbackPage::install();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        m_stage.gateway()->service<SandboxLeaderInfo>().reset();
        QNTestToast::clearAll();
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kGblRights);
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        m_stage.gateway()->clearBehaviours();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QNTestToast::clearAll();
        QVERIFY(m_stage.reset());
    }

    void loadsAreTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // The leader's record is small: made huge it still fits the answer limit, and is a record
        // offering many pay methods, which the editor reads (empty: the form is shown).
        QTest::addColumn<QString>("editorMessage");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int k = 0; k < kinds.size(); ++k) {
            const SandboxGateway::DataFault fault = kinds.at(k).fault;
            const QString page = QStringLiteral("社区信息数据有误，请稍后重试");
            QNTestBadAnswers::Telling editor;
            editor.huge.clear();
            // The information page shows a list the answer leaves out as an empty section: an
            // answer whose objects keep only their first key is three sections without rows.
            const QString infoMessage =
                fault == SandboxGateway::DataFault::FirstKeyOnly ? QString() : QNTestBadAnswers::toldFor(fault, page);
            QTest::newRow(kinds.at(k).name) << k << infoMessage << QNTestBadAnswers::toldFor(fault, page, editor);
        }
    }
    void loadsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, editorMessage);
        const SandboxGateway::Behaviour bad = QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault);

        // The information page, read once, then loaded again over the bad answer: told, its
        // rows as they were.
        Target_VAVIrezorir_GroupBuy target;
        target.Action_ShowInfoVC({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        ECGroupBuyShowInfoListVC *info = topPage<ECGroupBuyShowInfoListVC>();
        QVERIFY(info);
        QTRY_COMPARE(info->tableView()->numberOfSections(), 3);
        const int rows = info->tableView()->numberOfRowsInSection(0);
        QVERIFY(rows > 0);
        QNTestToast::clearAll();
        m_stage.gateway()->setBehaviour(kGblInfoApi, bad);
        info->loadData();
        if (message.isEmpty()) {
            QTRY_VERIFY(QNTestTransfers::running() == 0 && !info->isLoadingShown());
            QTRY_COMPARE(info->tableView()->numberOfRowsInSection(0), 0);
            QVERIFY(!QNTestToast::shown());
        } else {
            QVERIFY(QNTestToast::consume(message));
            QTRY_VERIFY(QNTestTransfers::running() == 0 && !info->isLoadingShown());
            QCOMPARE(info->tableView()->numberOfRowsInSection(0), rows);
        }
        QCOMPARE(info->tableView()->numberOfSections(), 3);
        m_stage.gateway()->clearBehaviours();

        // The editor over a record it cannot read: told, no form, nothing to save.
        m_stage.gateway()->setBehaviour(kGblLeaderApi, bad);
        QN_TAP(info->editButton());
        ECGroupBuyEditInfoListVC *editor = topPage<ECGroupBuyEditInfoListVC>();
        QVERIFY(editor);
        if (editorMessage.isEmpty()) {
            QTRY_VERIFY(editor->saveButton()->isVisible());
            QVERIFY(editor->tableView()->numberOfSections() > 0);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(editorMessage));
        QCOMPARE(editor->tableView()->numberOfSections(), 0);
        QVERIFY(!editor->saveButton()->isVisible());
        QVERIFY(!QNTestToast::shown());
    }

    // Records the editor reads as the leader's Part does: one pay method offered is that method,
    // "payMethod" left out or not; more than two offered is a record still.
    void editorReadsSparseRecords_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("payType");
        QTest::newRow("payMethods [1] without payMethod")
            << QJsonObject{{"communityName", "阳光社区"}, {"payMethods", QJsonArray{1}},
                           {"aliPayInfo", QJsonObject{{"aplipayAccount", "pay@example.com"}, {"authName", "李四"}}}}
            << QStringLiteral("支付宝");
        QTest::newRow("three payMethods") << QJsonObject{{"communityName", "阳光社区"}, {"payMethod", 0}, {"payMethods", QJsonArray{0, 1, 2}}}
                                          << QStringLiteral("银行卡");
    }
    void editorReadsSparseRecords()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QString, payType);
        m_stage.gateway()->setFixture(kGblLeaderApi, QJsonObject{{"errcode", "0"}, {"data", record}});
        Target_VAVIrezorir_GroupBuy target;
        target.Action_ShowInfoVC({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        ECGroupBuyShowInfoListVC *info = topPage<ECGroupBuyShowInfoListVC>();
        QVERIFY(info);
        QN_TAP(info->editButton());
        ECGroupBuyEditInfoListVC *editor = topPage<ECGroupBuyEditInfoListVC>();
        QVERIFY(editor);
        QTRY_VERIFY(editor->saveButton()->isVisible());
        QVERIFY(!QNTestToast::shown(QStringLiteral("社区信息数据有误，请稍后重试")));
        QVERIFY(editor->viewModel()->rowAt({1, 0}));
        QCOMPARE(editor->viewModel()->rowAt({1, 0})->value, payType);
        m_stage.gateway()->clearFixtures();
    }
    // The editor's save whose answer is lost is judged by the record read again: a record it
    // cannot read is told as the first read's is, and the save is not called made.
    void rereadAfterLostSaveIsTold_data() { loadsAreTold_data(); }
    void rereadAfterLostSaveIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, editorMessage);
        ECTestLostAnswer::Scope lostAnswers(*m_stage.gateway(), 0);
        Target_VAVIrezorir_GroupBuy target;
        target.Action_ShowInfoVC({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        ECGroupBuyShowInfoListVC *info = topPage<ECGroupBuyShowInfoListVC>();
        QVERIFY(info);
        QN_TAP(info->editButton());
        ECGroupBuyEditInfoListVC *editor = topPage<ECGroupBuyEditInfoListVC>();
        QVERIFY(editor);
        QTRY_VERIFY(editor->saveButton()->isVisible());
        QNTestToast::clearAll();
        const QString lost = QStringLiteral("held past the time-out");
        m_stage.gateway()->setBehaviour(kGblSaveApi, ECTestLostAnswer::behaviour(lost));
        QN_TAP(editor->saveButton());
        QTRY_COMPARE(m_stage.gateway()->count(kGblSaveApi), 1);
        const int reads = m_stage.gateway()->count(kGblLeaderApi);
        m_stage.gateway()->setBehaviour(kGblLeaderApi, bad(kind));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_stage.gateway(), kGblSaveApi, lost));
        QTRY_VERIFY(m_stage.gateway()->count(kGblLeaderApi) > reads && QNTestTransfers::running() == 0);
        // Bytes the engine cannot read are a failed read, told as a lost answer is; the rest are
        // the record it cannot read. A record it reads (many pay methods) is compared as any.
        if (editorMessage.isEmpty())
            return;
        if (!QNTestBadAnswers::unreadableBytes(QNTestBadAnswers::kinds().at(kind).fault))
            QVERIFY(QNTestToast::consume(editorMessage));
        // Not taken for saved: the editor stays with its form.
        QTRY_VERIFY(!editor->isLoadingShown());
        QCOMPARE(nav()->topViewController(), editor);
        QVERIFY(editor->saveButton()->isVisible());
        QNTestToast::clearAll();
    }

    // The activities opened over a first page it cannot read: the message alone, no "暂无数据"
    // saying there are no activities.
    void activityListFirstLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("活动列表数据有误，请稍后重试")); }
    void activityListFirstLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        actForActivities();
        QNTestToast::clearAll();
        m_stage.gateway()->setBehaviour(kGblActivityList, bad(kind));
        Target_VAVIrezorir_GroupBuy target;
        target.Action_BuyActivityVC({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        ECGroupBuyActivityHomeList *home = topPage<ECGroupBuyActivityHomeList>();
        auto *list = home ? qobject_cast<ECGroupBuyActivityList *>(home->subControllers().value(0)) : nullptr;
        QVERIFY(list);
        QTRY_VERIFY(m_stage.gateway()->count(kGblActivityList) >= 1 && QNTestTransfers::running() == 0);
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(list->tableView()->emptyDataSetSource() && !list->tableView()->refreshHeader()->isRefreshing());
        QCOMPARE(list->tableView()->numberOfSections(), 0);
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }

    // The activities shown, then pulled down for a page it cannot read: told, the rows stay.
    void activityListRefreshIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("活动列表数据有误，请稍后重试")); }
    void activityListRefreshIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        actForActivities();
        ECGroupBuyActivityList *list = openActivities();
        QVERIFY(list);
        QStringList shown;
        for (qsizetype i = 0; i < list->viewModel()->dataList().size(); ++i)
            shown << list->viewModel()->activityAt(i)->activityId;
        const int sections = list->tableView()->numberOfSections();
        QNTestToast::clearAll();
        const int asked = m_stage.gateway()->count(kGblActivityList);
        m_stage.gateway()->setBehaviour(kGblActivityList, bad(kind));
        QN_SWIPE(list->tableView()->viewport(), QPoint(0, 400));
        QTRY_VERIFY(m_stage.gateway()->count(kGblActivityList) > asked && !list->tableView()->refreshHeader()->isRefreshing()
                    && QNTestTransfers::running() == 0);
        QVERIFY(QNTestToast::consume(message));
        QStringList after;
        for (qsizetype i = 0; i < list->viewModel()->dataList().size(); ++i)
            after << list->viewModel()->activityAt(i)->activityId;
        QCOMPARE(after, shown);
        QCOMPARE(list->tableView()->numberOfSections(), sections);
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }

    // A row the server sends without its name is a row with an empty title, beside the rest;
    // its empty times leave nothing between the colon and the separator.
    void activityRowWithoutNameIsShown()
    {
        actForActivities();
        const QJsonArray rows{QJsonObject{{"activityId", "42009"}},
                              QJsonObject{{"activityId", "42010"}, {"activityName", "周末鲜果团"}}};
        m_stage.gateway()->setFixture(kGblActivityList,
                                      QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                  {"data", QJsonObject{{"pageList", rows}, {"totalCount", 2}}}});
        ECGroupBuyActivityList *list = openActivities();
        m_stage.gateway()->clearFixtures();
        QVERIFY(list);
        QCOMPARE(list->viewModel()->dataList().size(), 2);
        QVERIFY(!QNTestToast::shown(QStringLiteral("活动列表数据有误，请稍后重试")));
        ECGroupBuyActivityListCell *cell = nullptr;
        QTRY_VERIFY((cell = list->cellOfSection(0)));
        QCOMPARE(cell->cellTitleLabel()->text(), QString());
        QCOMPARE(cell->cellActivityTimelabel()->text(), QStringLiteral("活动时间: - "));
    }

    // An activity's detail opened from its row over a detail it cannot read: no activity shown,
    // no switch and no solitaire offered for it.
    void activityDetailLoadIsTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // An activity keeping only its id is an activity: without a name, ended (no times), with
        // no operation offered.
        const QList<QNTestBadAnswers::Kind> all = QNTestBadAnswers::kinds();
        for (int k = 0; k < all.size(); ++k)
            QTest::newRow(all.at(k).name) << k
                                          << (all.at(k).fault == SandboxGateway::DataFault::FirstKeyOnly
                                                  ? QString()
                                                  : QNTestBadAnswers::toldFor(all.at(k).fault, QStringLiteral("活动数据格式错误")));
    }
    void activityDetailLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        actForActivities();
        ECGroupBuyActivityList *list = openActivities();
        QVERIFY(list);
        m_stage.gateway()->setBehaviour(kGblActivityDetail, bad(kind));
        QN_TAP_ROW(list->tableView(), {int(list->viewModel()->rowOfActivity(QStringLiteral("42001"))), 0});
        ECGroupBuyActivityDetailController *detail = topPage<ECGroupBuyActivityDetailController>();
        QVERIFY(detail);
        QTRY_VERIFY(m_stage.gateway()->count(kGblActivityDetail) == 1 && QNTestTransfers::running() == 0);
        if (message.isEmpty()) {
            QTRY_VERIFY(detail->viewModel()->detailModel);
            QCOMPARE(detail->viewModel()->detailModel->activityId, QStringLiteral("42001"));
            QVERIFY(detail->viewModel()->detailModel->activityName.isEmpty());
            QVERIFY(detail->operationButtons().isEmpty());
            QVERIFY(!QNTestToast::shown(QStringLiteral("活动数据格式错误")));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(!detail->viewModel()->detailModel);
        QVERIFY(!detail->initiateButton() || !detail->initiateButton()->isVisible());
        QVERIFY(detail->operationButtons().isEmpty());
        QCOMPARE(detail->tableView()->numberOfRowsInSection(1), 0);
    }

    // Good answers the detail reads as its Part does: an activity whose id is a text and which has
    // no name; a goods page without "pageList" is no goods.
    void activityDetailSparseAnswersAreShown()
    {
        actForActivities();
        ECGroupBuyActivityList *list = openActivities();
        QVERIFY(list);
        m_stage.gateway()->setFixture(kGblActivityDetail,
                                      QJsonObject{{"errcode", "0"},
                                                  {"data", QJsonObject{{"activityId", "A-77"}, {"grouponId", "G-77"},
                                                                       {"beginTime", "1797314700000"}, {"endTime", "1897314700000"}}}});
        m_stage.gateway()->setFixture(kGblActivityGoods, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"totalCount", 0}}}});
        QN_TAP_ROW(list->tableView(), {int(list->viewModel()->rowOfActivity(QStringLiteral("42001"))), 0});
        ECGroupBuyActivityDetailController *detail = topPage<ECGroupBuyActivityDetailController>();
        QVERIFY(detail);
        QTRY_VERIFY(m_stage.gateway()->count(kGblActivityGoods) == 1 && QNTestTransfers::running() == 0
                    && detail->viewModel()->detailModel);
        QCOMPARE(detail->viewModel()->detailModel->activityId, QStringLiteral("A-77"));
        QVERIFY(detail->viewModel()->detailModel->activityName.isEmpty());
        QVERIFY(detail->viewModel()->dataList().isEmpty());
        QVERIFY(!QNTestToast::shown(QStringLiteral("活动数据格式错误")));
        m_stage.gateway()->clearFixtures();
    }

    // The detail's goods over a page it cannot read: told, no goods made of it.
    void activityGoodsLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("活动数据格式错误")); }
    void activityGoodsLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        actForActivities();
        ECGroupBuyActivityList *list = openActivities();
        QVERIFY(list);
        m_stage.gateway()->setBehaviour(kGblActivityGoods, bad(kind));
        QN_TAP_ROW(list->tableView(), {int(list->viewModel()->rowOfActivity(QStringLiteral("42001"))), 0});
        ECGroupBuyActivityDetailController *detail = topPage<ECGroupBuyActivityDetailController>();
        QVERIFY(detail);
        QTRY_VERIFY(m_stage.gateway()->count(kGblActivityGoods) == 1 && QNTestTransfers::running() == 0
                    && detail->viewModel()->detailModel);
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(detail->viewModel()->dataList().isEmpty());
        QVERIFY(!detail->tableView()->isEmptyDataSetVisible());
    }
};

QN_TEST_MAIN(tst_ECGroupBuyLoadAnswers)
#include "tst_ECGroupBuyLoadAnswers.moc"

// The appointment list's data against the sandbox: what the list request sends for a tab, a
// phone search, a filter and a sort; the scope from the stored rights (and the sandbox keeping a
// guide to their own appointments whatever the app sends); pages merged into booking days with
// the server's day counts; the page numbers; the refetch after handling keeping, replacing or
// dropping the row and its day, found by the order's number even after the list reloaded; and
// the home page's status tabs (ids, not positions) and sort options.

#include "QNTestMain.h"
#include "ECApptListFiltrateViewModel.h"
#include "ECApptOrderHomeViewModel.h"
#include "ECApptOrderListViewModel.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestListLoad.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxAppointments.h"
#include "SandboxGateway.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QString kAoldList = QStringLiteral("/zodud/ec/book/queryBookList");
const QString kAoldStoreRights = QStringLiteral("App#work;zoDud#work.order#all;zoDud#work.reservations");
const QString kAoldGuideRights = QStringLiteral("App#work;zoDud#work.guider#all;zoDud#work.appointmentguider");

// "<count>:<rows>" per day group held.
QStringList aoldGroups(const ECApptOrderListViewModel &vm)
{
    QStringList groups;
    for (int s = 0; s < vm.groupCount(); ++s)
        groups << QStringLiteral("%1:%2").arg(vm.groupAt(s)->count).arg(vm.groupAt(s)->reserveOrderList.size());
    return groups;
}

QList<qint64> aoldIds(const ECApptOrderListViewModel &vm)
{
    QList<qint64> ids;
    for (int s = 0; s < vm.groupCount(); ++s)
        for (const ECApptOrderListSubDataInfoPtr &row : vm.groupAt(s)->reserveOrderList)
            ids << row->reserveOrderId;
    return ids;
}

struct AoldRefetch
{
    bool done = false;
    int outcome = -1;
    QString message;
};
} // namespace

class tst_ECApptOrderListData : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

    SandboxAppointments &appointments() { return m_gateway->service<SandboxAppointments>(); }

    std::unique_ptr<ECApptOrderListViewModel> tab(int status)
    {
        auto vm = QNBaseViewModel::viewModelWithVC<ECApptOrderListViewModel>(this);
        vm->status = status;
        return vm;
    }

    AoldRefetch refetch(ECApptOrderListViewModel &vm, qint64 id, QNIndexPath hint)
    {
        AoldRefetch result;
        vm.operateFinishDisposeListModelWithReserveOrderId(
            id, hint, [&result](int outcome) { result.outcome = outcome; result.done = true; },
            [&result](const QString &message) { result.message = message; result.done = true; });
        [&] { QTRY_COMPARE(QNTestTransfers::running(), 0); }();
        return result;
    }

    void deal(qint64 id, int status, int consumeType = 0)
    {
        QJsonObject param{{"storeId", "7001"}, {"reserveOrderId", id}, {"status", status}};
        if (consumeType)
            param.insert("consumeType", consumeType);
        QCOMPARE(appointments().answerFor("ec/book/dealWithBook", QJsonObject{{"param", param}}, "10006")
                     .value("data").toObject().value("isSucceed").toBool(), true);
    }

private slots:
    void initTestCase()
    {
        m_gateway = ECTestStage::startGateway(m_dir);
        QVERIFY(m_gateway);
    }
    void init()
    {
        ECTestStore::actAsStoreOf(QStringLiteral("7001"), kAoldStoreRights);
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        appointments().reset();
        QNTestToast::clearAll();
    }
    void cleanup() { QNSVP::dismissAll(); }

    // The body of the list request for each kind of list.
    void listRequestCarriesItsConditions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("searchStr");
        QTest::addColumn<qint64>("reserveId");
        QTest::addColumn<qint64>("rangeReserveTimeId");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QJsonObject>("sent");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("a tab, nothing chosen")
            << 0 << QString() << qint64(0) << qint64(0) << QString()
            << QJsonObject{{"status", 2}, {"reserveId", 0}, {"rangeReserveTimeId", 0}, {"pageIndex", 1}, {"pageSize", 10},
                           {"permiss", "store"}}
            << QStringList{"appReserveSort", "userPhone"};
        QTest::newRow("a tab with filter and sort")
            << 0 << QString() << qint64(502) << qint64(2) << QStringLiteral("2")
            << QJsonObject{{"status", 2}, {"reserveId", 502}, {"rangeReserveTimeId", 2}, {"appReserveSort", "2"}}
            << QStringList{"userPhone"};
        QTest::newRow("a phone search sends no status")
            << 1 << QStringLiteral("139001") << qint64(0) << qint64(0) << QString()
            << QJsonObject{{"userPhone", "139001"}, {"reserveId", 0}, {"rangeReserveTimeId", 0}}
            << QStringList{"status", "appReserveSort"};
    }
    void listRequestCarriesItsConditions()
    {
        QFETCH(int, type);
        QFETCH(QString, searchStr);
        QFETCH(QString, sort);
        QFETCH(QJsonObject, sent);
        QFETCH(QStringList, absent);
        auto vm = tab(2);
        vm->type = type;
        vm->searchStr = searchStr;
        QFETCH(qint64, reserveId);
        QFETCH(qint64, rangeReserveTimeId);
        vm->reserveId = reserveId;
        vm->rangeReserveTimeId = rangeReserveTimeId;
        if (!sort.isNull())
            vm->appReserveSort = sort;
        const QNTestListLoad::ListLoad load = QNTestListLoad::loadList(*vm, true);
        QCOMPARE(load.errors, 0);
        const QJsonObject param = m_gateway->lastParam(kAoldList);
        for (auto it = sent.begin(); it != sent.end(); ++it)
            QCOMPARE(param.value(it.key()).toVariant().toString(), it.value().toVariant().toString());
        for (const QString &key : absent)
            QVERIFY2(!param.contains(key), qPrintable(key));
    }

    void emptyPhoneSearchSendsNothing()
    {
        auto vm = tab(0);
        vm->type = ECApptOrderListViewModel::kSearchType;
        const QNTestListLoad::ListLoad load = QNTestListLoad::loadList(*vm, true);
        QCOMPARE(load.errors, 1);
        QCOMPARE(m_gateway->count(kAoldList), 0);
    }

    // The scope the stored rights give, sent as "permiss".
    void scopeFromStoredRights_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("permiss");
        QTest::newRow("store right") << kAoldStoreRights << "store";
        QTest::newRow("guide right") << kAoldGuideRights << "guide";
        QTest::newRow("both") << QStringLiteral("zoDud#work.appointmentguider;zoDud#work.reservations") << "store";
        QTest::newRow("neither") << QStringLiteral("zoDud#work.order#all") << "";
        QTest::newRow("nothing stored") << QString() << "";
    }
    void scopeFromStoredRights()
    {
        QFETCH(QString, rights);
        ECTestStore::actAsStoreOf(QStringLiteral("7001"), rights);
        if (rights.isEmpty())
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        QTEST(ECApptOrderListViewModel::permiss(), "permiss");
    }

    // A guide whose stored rights were changed to the store's still lists only their own
    // appointments: the sandbox takes the scope from the store's rights.
    void forgedScopeStaysTheGuides()
    {
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), kAoldStoreRights);
        auto vm = tab(0);
        QCOMPARE(QNTestListLoad::loadList(*vm, true).errors, 0);
        QCOMPARE(m_gateway->lastParam(kAoldList).value("permiss").toString(), QStringLiteral("store"));
        QCOMPARE(aoldIds(*vm), (QList<qint64>{880041, 880042, 880043, 880044}));
        QCOMPARE(vm->allTotalCount, 4);
    }

    // Three pages: the second and third continue the day the page before ended with (no new
    // section, the header count stays the server's); then no more; a refresh starts again.
    void pagesMergeIntoDays()
    {
        auto vm = tab(0);
        QNTestListLoad::ListLoad load = QNTestListLoad::loadList(*vm, true);
        QVERIFY(load.more);
        QCOMPARE(aoldGroups(*vm), (QStringList{"3:3", "8:7"}));
        QCOMPARE(vm->groupAt(0)->dateStr(), QStringLiteral("2026-12-21"));
        QCOMPARE(vm->groupAt(0)->headerText(), QStringLiteral("预约日期：2026-12-21"));
        QCOMPARE(vm->getPageIndexWithIsHeader(false), 2);

        load = QNTestListLoad::loadList(*vm, false);
        QCOMPARE(m_gateway->lastParam(kAoldList).value("pageIndex").toInt(), 2);
        QVERIFY(load.more);
        QCOMPARE(aoldGroups(*vm), (QStringList{"3:3", "8:8", "4:4", "6:5"}));

        load = QNTestListLoad::loadList(*vm, false);
        QCOMPARE(m_gateway->lastParam(kAoldList).value("pageIndex").toInt(), 3);
        QVERIFY(!load.more);
        QCOMPARE(aoldGroups(*vm), (QStringList{"3:3", "8:8", "4:4", "6:6", "4:4"}));
        QCOMPARE(vm->loadTotalCount, 25);

        load = QNTestListLoad::loadList(*vm, true);
        QCOMPARE(m_gateway->lastParam(kAoldList).value("pageIndex").toInt(), 1);
        QCOMPARE(aoldGroups(*vm), (QStringList{"3:3", "8:7"}));
        QCOMPARE(vm->loadTotalCount, 10);
    }

    void pageIndexCountsOrders_data()
    {
        QTest::addColumn<qint64>("held");
        QTest::addColumn<qint64>("page");
        QTest::newRow("10 held") << qint64(10) << qint64(2);
        QTest::newRow("15 held") << qint64(15) << qint64(3);
        QTest::newRow("20 held") << qint64(20) << qint64(3);
        QTest::newRow("none held") << qint64(0) << qint64(1);
    }
    void pageIndexCountsOrders()
    {
        QFETCH(qint64, held);
        auto vm = tab(0);
        vm->loadTotalCount = held;
        QTEST(vm->getPageIndexWithIsHeader(false), "page");
        QCOMPARE(vm->getPageIndexWithIsHeader(true), 1);
    }

    // The order read again after handling: same status replaces the row, another status drops
    // it (and its day when it was the day's last), the days around keep their counts.
    void refetchAfterHandling_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("dealStatus");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("unchanged: replaced") << qint64(880004) << -1 << 0 << QStringList{"3:3", "8:7"};
        QTest::newRow("handled: the row leaves") << qint64(880004) << 1 << 1 << QStringList{"3:3", "7:6"};
        QTest::newRow("handled on a day of three") << qint64(880001) << 1 << 1 << QStringList{"2:2", "8:7"};
    }
    void refetchAfterHandling()
    {
        QFETCH(qint64, id);
        QFETCH(int, dealStatus);
        auto vm = tab(0);
        QCOMPARE(QNTestListLoad::loadList(*vm, true).errors, 0);
        const ECApptOrderListSubDataInfoPtr before = vm->rowAt(*vm->indexPathOfReserveOrderId(id));
        if (dealStatus >= 0)
            deal(id, dealStatus);
        m_gateway->clearReceived();
        const AoldRefetch result = refetch(*vm, id, *vm->indexPathOfReserveOrderId(id));
        QVERIFY(result.done);
        QTEST(result.outcome, "outcome");
        QTEST(aoldGroups(*vm), "groups");
        const QJsonObject sent = m_gateway->lastParam(kAoldList);
        QCOMPARE(sent.value("reserveOrderId").toInteger(), id);
        QVERIFY(!sent.contains("status") && !sent.contains("userPhone") && !sent.contains("reserveId"));
        if (result.outcome == 0)
            QVERIFY(vm->rowAt(*vm->indexPathOfReserveOrderId(id)) != before); // the fresh record
        QCOMPARE(vm->loadTotalCount, 10);
    }

    // Each of the 21st's three orders handled: the day goes with the last one.
    void lastOrderOfADayTakesItsHeader()
    {
        auto vm = tab(0);
        QCOMPARE(QNTestListLoad::loadList(*vm, true).errors, 0);
        for (qint64 id : {880001, 880002}) {
            deal(id, 2, 1);
            QCOMPARE(refetch(*vm, id, {0, 0}).outcome, 1);
        }
        QCOMPARE(aoldGroups(*vm), (QStringList{"1:1", "8:7"}));
        deal(880003, 1);
        QCOMPARE(refetch(*vm, 880003, {0, 0}).outcome, 2);
        QCOMPARE(aoldGroups(*vm), (QStringList{"8:7"}));
    }

    // The row is the one holding the order when the answer comes: a list reloaded and paged
    // in between, or a stale position, never touches another order.
    void refetchFindsTheOrderByItsNumber()
    {
        auto vm = tab(0);
        QCOMPARE(QNTestListLoad::loadList(*vm, true).errors, 0);
        // Opened from the 22nd's first row, then the list was re-sorted newest first.
        const QNIndexPath opened = *vm->indexPathOfReserveOrderId(880004);
        vm->appReserveSort = QStringLiteral("2");
        QCOMPARE(QNTestListLoad::loadList(*vm, true).errors, 0);
        const QList<qint64> shown = aoldIds(*vm);
        QVERIFY(!shown.contains(880004));
        deal(880004, 1);
        const AoldRefetch result = refetch(*vm, 880004, opened);
        QVERIFY(!result.done); // not held: nothing changes
        QCOMPARE(aoldIds(*vm), shown);

        // Held again, but elsewhere than the saved position says.
        appointments().reset();
        vm->appReserveSort = QString();
        QCOMPARE(QNTestListLoad::loadList(*vm, true).errors, 0);
        deal(880005, 1);
        const QNIndexPath stale{0, 0}; // 880001's row
        QCOMPARE(refetch(*vm, 880005, stale).outcome, 1);
        QVERIFY(vm->indexPathOfReserveOrderId(880001).has_value());
        QVERIFY(!vm->indexPathOfReserveOrderId(880005).has_value());
    }

    void refetchFailureKeepsTheRow()
    {
        auto vm = tab(0);
        QCOMPARE(QNTestListLoad::loadList(*vm, true).errors, 0);
        m_gateway->setBehaviour(kAoldList, SandboxGateway::Behaviour{.errcode = "50001", .errmsg = "系统繁忙"});
        const AoldRefetch result = refetch(*vm, 880004, {1, 0});
        QCOMPARE(result.message, QStringLiteral("系统繁忙"));
        QCOMPARE(aoldGroups(*vm), (QStringList{"3:3", "8:7"}));
    }

    // The tabs keep the server's ids next to the titles; a tab lists by its id.
    void homeListsFromTheServer()
    {
        auto home = QNBaseViewModel::viewModelWithVC<ECApptOrderHomeViewModel>(this);
        bool tabs = false, sorts = false, done = false;
        home->loadApptTypeListCompleteBlock([&](bool any) { tabs = any; done = true; }, [&](const QString &) { done = true; });
        QTRY_VERIFY(done);
        QVERIFY(tabs);
        QCOMPARE(home->tabTypeTitleList, (QStringList{"待处理", "已到店", "未到店", "已取消"}));
        QCOMPARE((QList<int>{home->statusOfTab(0), home->statusOfTab(1), home->statusOfTab(2), home->statusOfTab(3)}),
                 (QList<int>{0, 2, 1, 3}));
        done = false;
        home->loadApptSortListCompleteBlock([&](bool any) { sorts = any; done = true; }, [&](const QString &) { done = true; });
        QTRY_VERIFY(done);
        QVERIFY(sorts);
        QCOMPARE(home->titleList(), (QStringList{"预约时间正序", "预约时间倒序", "下单时间倒序"}));
        QCOMPARE(home->sortTypeAt(1), QStringLiteral("2"));
        QVERIFY(home->sortTypeAt(3).isNull());
    }

    // Entries without a title or an id are left out; the others keep their order.
    void incompleteEntriesAreSkipped()
    {
        m_gateway->setFixture(QStringLiteral("/zodud/ec/book/queryStatusList"),
                              QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                          {"data", QJsonObject{{"orderStatusList",
                                                                QJsonArray{QJsonObject{{"id", 5}}, QJsonObject{{"text", "无编号"}},
                                                                           QJsonObject{{"id", "7"}, {"text", "已完成"}}}}}}});
        auto home = QNBaseViewModel::viewModelWithVC<ECApptOrderHomeViewModel>(this);
        bool done = false, any = false;
        home->loadApptTypeListCompleteBlock([&](bool a) { any = a; done = true; }, [&](const QString &) { done = true; });
        QTRY_VERIFY(done);
        QVERIFY(any);
        QCOMPARE(home->tabTypeTitleList, QStringList{"已完成"});
        QCOMPARE(home->statusOfTab(0), 7);
    }

    void namesInPages()
    {
        auto names = QNBaseViewModel::viewModelWithVC<ECApptListFiltrateViewModel>(this);
        QVERIFY(QNTestListLoad::loadList(*names, true).more);
        QCOMPARE(names->dataList().size(), 10);
        QCOMPARE(names->nameAt(0)->title, QStringLiteral("到店试衣"));
        QVERIFY(!QNTestListLoad::loadList(*names, false).more);
        QCOMPARE(m_gateway->lastParam(QStringLiteral("/zodud/ec/book/queryBookNameList")).value("pageIndex").toInt(), 2);
        QCOMPARE(names->dataList().size(), 12);
    }
};

QN_TEST_MAIN(tst_ECApptOrderListData)
#include "tst_ECApptOrderListData.moc"

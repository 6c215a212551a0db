// The ranking activity records and their three view models, against the sandbox gateway: the
// list request per centre tab and its paging, the configuration with its period tree, the rank
// list with the guide's own record (its guide keys only in lower case, a row's only in camel
// case), answers without data, failures and unreadable answers that keep what was loaded, the
// answer of an earlier ranking or period dropped once a later one was asked for, and the two
// entry configurations.

#include "QNTestMain.h"
#include "ECActivityDetailViewModel.h"
#include "ECActivityEntryViewModel.h"
#include "ECActivityViewModel.h"
#include "ECTestRanking.h"
#include "QNGlobalVariable.h"
#include "QNModelMapper.h"
#include "QNNetworkGlobal.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxRankingActivities.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The gateway is addressed by these method names: for the parameters last sent, for a prepared
// answer and for holding an answer back.
const QString kArList = QStringLiteral("VAVIrezorir.guide.getActivityList");
const QString kArConfig = QStringLiteral("VAVIrezorir.guide.getActivityConfigInfo");
const QString kArRanks = QStringLiteral("VAVIrezorir.guide.queryActivityRankList");
const QString kArNotice = QStringLiteral("VAVIrezorir.guide.getActivityNoticeInfo");
const QString kArGroup = QStringLiteral("VAVIrezorir.activity.getOrderRank");

// The ids in row order, so that one comparison shows missing, doubled and misplaced rows.
QList<qint64> arActivityIds(const ECActivityViewModel &vm)
{
    QList<qint64> ids;
    for (qsizetype i = 0; i < vm.dataList().size(); ++i)
        ids << vm.activityAt(i)->activityId;
    return ids;
}

// A successful answer around `data`. QJsonValue::Undefined leaves the "data" key out altogether,
// which is not the same as sending null or an empty object.
QJsonObject arSuccess(const QJsonValue &data)
{
    QJsonObject answer{{"errcode", "0"}, {"errmsg", "success"}};
    if (!data.isUndefined())
        answer.insert(QStringLiteral("data"), data);
    return answer;
}

// Rows with the ids 98901, 98902 and so on, all with status 1. These ids are apart from the
// gateway's own 98001 to 98012, and a count of 0 gives an empty list.
QJsonArray arRows(int count)
{
    QJsonArray rows;
    for (int i = 1; i <= count; ++i)
        rows.append(QJsonObject{{"activityId", 98900 + i}, {"title", QStringLiteral("活动%1").arg(i)}, {"status", 1}});
    return rows;
}
} // namespace

// One gateway serves the whole run and is brought back to its starting state before each test. The
// tests load through the view models and then compare two sides: what was sent, read from the
// gateway, and what the view model holds.
class tst_ECActivityRecords : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started in initTestCase and used by all tests, so prepared answers and held requests of one
    // test would reach the next without the reset in init.
    std::unique_ptr<SandboxGateway> m_gateway;

    // A view model set to one ranking and one period. The three values together make the query of
    // the rank list; the configuration request sends only the activity.
    std::unique_ptr<ECActivityDetailViewModel> detailOf(qint64 activity, qint64 rankType, qint64 cycle)
    {
        auto vm = std::make_unique<ECActivityDetailViewModel>();
        vm->activityId = activity;
        vm->rankType = rankType;
        vm->cycleActivityId = cycle;
        return vm;
    }

private slots:
    void initTestCase()
    {
        m_gateway = ECTestRanking::startGateway(m_dir);
        QVERIFY(m_gateway);
    }

    void cleanupTestCase() { m_gateway->stop(); }

    void init()
    {
        ECTestRanking::beginCase(*m_gateway);
        // Waits until no transfer is running, so a late answer to the previous test cannot arrive
        // during this one.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // ---- mapping

    void guideKeysByRecord_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("personalWid");
        QTest::addColumn<qint64>("rowWid");
        // The same id, 501, must reach exactly one of the two records: the guide's own for the
        // lower-case key, the list row for the camel-case key. The other record stays at 0.
        QTest::newRow("lower case") << "guiderwid" << qint64(501) << qint64(0);
        QTest::newRow("camel case") << "guiderWid" << qint64(0) << qint64(501);
    }
    void guideKeysByRecord()
    {
        QFETCH(QString, key);
        QFETCH(qint64, personalWid);
        QFETCH(qint64, rowWid);
        // The comparison is case-sensitive, so "guiderwid" matches the prefix "guiderw" and
        // "guiderWid" does not. The name and phone keys thus follow the spelling of the id key.
        const QString nameKey = key.startsWith(QLatin1String("guiderw")) ? QStringLiteral("guidername") : QStringLiteral("guiderName");
        const QString phoneKey = key.startsWith(QLatin1String("guiderw")) ? QStringLiteral("guiderphone") : QStringLiteral("guiderPhone");
        const QJsonObject json{{key, 501}, {nameKey, "王导购"}, {phoneKey, "13900000001"}};
        const auto personal = QNModelMapper::map<ECactivityRankPersonalModel>(json);
        const auto row = QNModelMapper::map<ECactivityRankInfoModel>(json);
        QCOMPARE(personal.guiderwid, personalWid);
        QCOMPARE(row.guiderWid, rowWid);
        // Name and phone must follow the id: filled in the record that read the id, empty in the
        // other.
        QCOMPARE(personal.guidername.isEmpty(), personalWid == 0);
        QCOMPARE(row.guiderName.isEmpty(), rowWid == 0);
        QCOMPARE(personal.guiderphone.isEmpty(), personalWid == 0);
        QCOMPARE(row.guiderPhone.isEmpty(), rowWid == 0);
    }

    // Numbers as text, the decimal reward kept exact, missing keys at zero.
    void activityRowMapping()
    {
        const auto row = QNModelMapper::map<ECactivityInfoModel>(QJsonObject{
            {"activityId", "98001"}, {"status", "2"}, {"startDate", qint64(1797739200000)}, {"maxRewardAmount", "0.10"},
            {"rankTypeList", QJsonArray{QJsonObject{{"rankType", 2}, {"rankTypeDesc", "开卡榜"}}}}});
        QCOMPARE(row.activityId, 98001);
        QCOMPARE(row.status, 2);
        // A time in milliseconds needs 64 bits; this one is far beyond the range of an int.
        QCOMPARE(row.startDate, 1797739200000);
        // The reward stays text. Read as a number, "0.10" would lose its last zero when printed.
        QCOMPARE(row.maxRewardAmount, QStringLiteral("0.10"));
        QCOMPARE(row.rankTypeList.size(), 1);
        QCOMPARE(row.rankTypeList.at(0).rankTypeDesc, QStringLiteral("开卡榜"));
        QCOMPARE(row.endDate, 0);
        QVERIFY(row.title.isEmpty());
    }

    // ---- the activity list

    void listPerTab_data()
    {
        QTest::addColumn<QVariant>("status"); // invalid: the tab of all activities
        QTest::addColumn<QJsonObject>("query");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("more");
        QTest::addColumn<qint64>("first");
        // The gateway has 12 activities: 10 running, 1 in preheat and 1 ended. This tab sends no
        // "status" key at all, and its first page of 10 leaves 2 to come.
        QTest::newRow("all") << QVariant() << QJsonObject{{"activityType", 1}} << 10 << true << qint64(98001);
        // A full page that is also the whole list: 10 rows must not be read as a sign of more.
        QTest::newRow("running") << QVariant(1) << QJsonObject{{"activityType", 1}, {"status", 1}} << 10 << false << qint64(98001);
        QTest::newRow("preheat") << QVariant(2) << QJsonObject{{"activityType", 1}, {"status", 2}} << 1 << false << qint64(98002);
        QTest::newRow("ended") << QVariant(3) << QJsonObject{{"activityType", 1}, {"status", 3}} << 1 << false << qint64(98003);
    }
    void listPerTab()
    {
        QFETCH(QVariant, status);
        QFETCH(QJsonObject, query);
        QFETCH(int, rows);
        QFETCH(bool, more);
        QFETCH(qint64, first);
        ECActivityViewModel vm;
        // For the tab of all activities the status stays unset; any number would add the key to
        // the query.
        if (status.isValid())
            vm.status = status.toInt();
        // The second argument true loads from page 1, false loads the page after the rows already
        // held.
        const auto load = ECTestRanking::loadList(vm, true);
        QCOMPARE(load.errors, 0);
        QCOMPARE(load.more, more);
        const QJsonObject sent = m_gateway->lastParam(kArList);
        // The whole object is compared, so an extra key fails as well as a missing one.
        QCOMPARE(sent.value("queryParameter").toObject(), query);
        QCOMPARE(sent.value("pageSize").toInt(), 10);
        QCOMPARE(sent.value("pageIndex").toInt(), 1);
        QCOMPARE(vm.dataList().size(), rows);
        QCOMPARE(vm.activityAt(0)->activityId, first);
        // On the tab of all activities the first row is a running one, hence the 1.
        QCOMPARE(vm.activityAt(0)->status, status.isValid() ? status.toInt() : 1);
    }

    void listPaging()
    {
        ECActivityViewModel vm;
        QVERIFY(ECTestRanking::loadList(vm, true).more);
        // Ten rows loaded: the next page is 2, and the last two rows end the list.
        auto load = ECTestRanking::loadList(vm, false);
        QCOMPARE(m_gateway->lastParam(kArList).value("pageIndex").toInt(), 2);
        QVERIFY(!load.more);
        // From the tenth row on: the last row of page 1 followed by the two of page 2, so the new
        // page was added behind the old rows with none lost or doubled.
        QCOMPARE(arActivityIds(vm).mid(9), (QList<qint64>{98010, 98011, 98012}));
        QCOMPARE(vm.activityAt(11)->maxRewardAmount, QStringLiteral("1200"));
        // Fifteen rows loaded: page 3.
        vm.dataList() = vm.dataList().mid(0, 15);
        // Only 12 rows are loaded, so mid() returns those 12 and this loop adds 3 empty records to
        // reach 15. The page is worked out from the number of rows, and a part page counts as a
        // full one: 15 rows are two pages of 10, so the next is 3.
        while (vm.dataList().size() < 15)
            vm.dataList().append(std::make_shared<ECactivityInfoModel>());
        ECTestRanking::loadList(vm, false);
        QCOMPARE(m_gateway->lastParam(kArList).value("pageIndex").toInt(), 3);
        // A pull-down asks for page 1 and replaces the rows.
        load = ECTestRanking::loadList(vm, true);
        QCOMPARE(m_gateway->lastParam(kArList).value("pageIndex").toInt(), 1);
        // The 10 rows of page 1 alone; had they been added, the list would be longer than 15.
        QCOMPARE(vm.dataList().size(), 10);
    }

    void moreRowsFlag_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("rows");
        // There is more only while fewer rows are held than the total: 10 of 10 ends the list, 10
        // of 11 does not.
        QTest::newRow("10 of 10") << QJsonObject{{"totalCount", 10}, {"pageList", arRows(10)}} << false << 10;
        QTest::newRow("10 of 11") << QJsonObject{{"totalCount", 11}, {"pageList", arRows(10)}} << true << 10;
        // A missing total must not promise more rows, or the list would go on asking for pages.
        QTest::newRow("no total") << QJsonObject{{"pageList", arRows(3)}} << false << 3;
        QTest::newRow("no rows") << QJsonObject{{"totalCount", 0}, {"pageList", QJsonArray()}} << false << 0;
    }
    void moreRowsFlag()
    {
        QFETCH(QJsonObject, data);
        QFETCH(bool, more);
        QFETCH(int, rows);
        // Replaces the gateway's own answer to this method, so the view model sees exactly the
        // rows and total of the data row.
        m_gateway->setFixture(kArList, arSuccess(data));
        ECActivityViewModel vm;
        const auto load = ECTestRanking::loadList(vm, true);
        QCOMPARE(load.errors, 0);
        QCOMPARE(load.more, more);
        QCOMPARE(vm.dataList().size(), rows);
    }

    // No data at all is no list: the rows shown stay and it is told, never shown as no activities.
    void answerWithoutData()
    {
        ECActivityViewModel vm;
        ECTestRanking::loadList(vm, true);
        QCOMPARE(vm.dataList().size(), 10);
        m_gateway->setFixture(kArList, arSuccess(QJsonValue::Undefined));
        const auto load = ECTestRanking::loadList(vm, true);
        // One call of the error block, although the answer itself carries errcode 0.
        QCOMPARE(load.errors, 1);
        QCOMPARE(vm.dataList().size(), 10);
        QVERIFY(QNTestToast::appears(QStringLiteral("活动数据格式错误，请稍后重试")));
    }

    void failuresKeepTheRows_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        // A refusal shows the message of the answer. An answer that says success but has the wrong
        // shape shows the fixed format message, as in the two rows below.
        QTest::newRow("refused") << QJsonObject{{"errcode", "50001"}, {"errmsg", "活动服务繁忙"}} << "活动服务繁忙";
        QTest::newRow("list that is no list") << arSuccess(QJsonObject{{"pageList", "98001"}, {"totalCount", 1}})
                                              << "活动数据格式错误，请稍后重试";
        QTest::newRow("data that is no object") << arSuccess(QJsonArray{1, 2}) << "活动数据格式错误，请稍后重试";
    }
    void failuresKeepTheRows()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        ECActivityViewModel vm;
        QVERIFY(ECTestRanking::loadList(vm, true).more);
        m_gateway->setFixture(kArList, answer);
        // This is a reload from page 1, which replaces the rows when it succeeds. They must
        // therefore not be cleared before the answer has been read.
        QCOMPARE(ECTestRanking::loadList(vm, true).errors, 1);
        QCOMPARE(vm.dataList().size(), 10);
        QCOMPARE(vm.activityAt(0)->activityId, 98001);
        QVERIFY(QNTestToast::appears(message));
    }

    // ---- the configuration

    void configurationAndPeriodTree()
    {
        auto vm = detailOf(98001, 1, 98101);
        ECActivityDetailModelPtr received;
        bool done = false;
        // Both blocks set `done`, so a failure ends the wait at once and then shows up as
        // `received` being null.
        vm->requestActivityDetailConfigSuccessBlock(
            [&](const ECActivityDetailModelPtr &detail) { received = detail; done = true; },
            [&](const QString &) { done = true; });
        QTRY_VERIFY(done);
        const QJsonObject sent = m_gateway->lastParam(kArConfig);
        QCOMPARE(sent.value("activityId").toInteger(), 98001);
        // The activity id stands at the top level here. The list requests put their filters under
        // "queryParameter" and add paging, which this request must not carry.
        QVERIFY(!sent.contains("queryParameter"));
        QVERIFY(!sent.contains("pageIndex"));
        QVERIFY(received);
        // The same object, not an equal one: the block and the view model share the record.
        QCOMPARE(vm->detailModel(), received);
        QCOMPARE(received->topicTitle, QStringLiteral("双旦业绩冲刺赛"));
        QCOMPARE(received->status, 1);
        // The start is given relative to the test clock: 3 * 86400000 = 259200000 ms, three days
        // before it.
        QCOMPARE(received->startDate, ECTestRanking::kNowMs - 3 * 86400000LL);
        QCOMPARE(received->rankConfigList.size(), 2);
        const ECActivityRankConfigModel &amount = received->rankConfigList.at(0);
        QCOMPARE(amount.rankType, 1);
        QCOMPARE(amount.rewardCycleType, 1);
        // This ranking carries its period id directly. The card ranking below has its periods in a
        // tree of year, month, day and time instead.
        QCOMPARE(amount.cycleActivityId, 98101);
        QVERIFY(amount.rankTypeExt.showRefundRate);
        QCOMPARE(amount.rankTypeExt.activityRefundRate, 5.5);
        QCOMPARE(amount.rankTypeExt.amountTypeDesc, QStringLiteral("订单金额"));
        const ECActivityRankConfigModel &cards = received->rankConfigList.at(1);
        QCOMPARE(cards.rewardCycleType, 2);
        QCOMPARE(cards.rankDateTimeList.size(), 2);
        QCOMPARE(cards.rankDateTimeList.at(0).rankYear, 2025);
        QCOMPARE(cards.rankDateTimeList.at(0).rankMonthList.at(1).rankMonth, 12);
        // Second year, first month, second day: a day split into three periods, each with its own
        // id and status.
        const ECActivityRankDayTimeModel &split = cards.rankDateTimeList.at(1).rankMonthList.at(0).rankDayList.at(1);
        QCOMPARE(split.rankDay, 2);
        QCOMPARE(split.rankTimeList.size(), 3);
        // This id is the running period that the rank list tests below ask for.
        QCOMPARE(split.rankTimeList.at(1).cycleActivityId, 98117);
        QCOMPARE(split.rankTimeList.at(1).rankTime, QStringLiteral("14:00-16:00"));
        QCOMPARE(split.rankTimeList.at(1).status, 1);
        QCOMPARE(split.rankTimeList.at(2).status, 0);
        // Nothing is selected by loading alone.
        QVERIFY(!split.rankTimeList.at(1).isSelected);
    }

    void configurationWithoutDataOrRefused_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("message");
        // Every row here must end in the error block with the same text that the toast shows.
        QTest::newRow("no data") << arSuccess(QJsonValue::Undefined) << false << "活动数据格式错误，请稍后重试";
        QTest::newRow("refused") << QJsonObject{{"errcode", "40404"}, {"errmsg", "活动不存在或已下线"}} << false
                                 << "活动不存在或已下线";
        QTest::newRow("data that is no object") << arSuccess(QJsonValue("98001")) << false << "活动数据格式错误，请稍后重试";
    }
    void configurationWithoutDataOrRefused()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, succeeds);
        QFETCH(QString, message);
        m_gateway->setFixture(kArConfig, answer);
        auto vm = detailOf(98001, 1, 98101);
        int successes = 0;
        ECActivityDetailModelPtr received = std::make_shared<ECActivityDetailModel>();
        QString error;
        bool done = false;
        vm->requestActivityDetailConfigSuccessBlock(
            [&](const ECActivityDetailModelPtr &detail) { ++successes; received = detail; done = true; },
            [&](const QString &text) { error = text; done = true; });
        QTRY_VERIFY(done);
        // The success block must not run in addition to the error block.
        QCOMPARE(successes, succeeds ? 1 : 0);
        QCOMPARE(error, message);
        if (succeeds)
            QVERIFY(!received);
        // Nothing loaded reads as an empty record, the same one on every read.
        QCOMPARE(vm->detailModel()->activityId, 0);
        QCOMPARE(vm->detailModel(), vm->detailModel());
        if (!succeeds)
            QVERIFY(QNTestToast::appears(message));
    }

    // ---- the rank list

    void rankListAndOwnRecord()
    {
        auto vm = detailOf(98001, 1, 98101);
        auto load = ECTestRanking::loadList(*vm, true);
        QCOMPARE(load.errors, 0);
        QVERIFY(load.more);
        const QJsonObject sent = m_gateway->lastParam(kArRanks);
        // Ranking and period go into the query together with the activity, so the answer belongs
        // to exactly this choice.
        QCOMPARE(sent.value("queryParameter").toObject(),
                 (QJsonObject{{"activityId", 98001}, {"rankType", 1}, {"cycleActivityId", 98101}}));
        QCOMPARE(sent.value("pageIndex").toInt(), 1);
        QCOMPARE(vm->dataList().size(), 10);
        QCOMPARE(vm->rankAt(0)->rankNum, 1);
        // Row 4 is the guide's own: its homeWid is the guiderwid of the own record below, and
        // place and amount agree as well.
        QCOMPARE(vm->rankAt(3)->homeWid, 10006);
        QCOMPARE(vm->rankAt(0)->rewardAmount, 888.8);
        const ECactivityRankPersonalModelPtr own = vm->personalModel();
        QVERIFY(own->isRank);
        QCOMPARE(own->rankNum, 4);
        QCOMPARE(own->guiderwid, 10006);
        QCOMPARE(own->guidername, QStringLiteral("电商商家"));
        QCOMPARE(own->activityOrderRank, 5);
        QCOMPARE(own->rankAmount, vm->rankAt(3)->rankAmount);
        // Pages until the 23 rows.
        ECTestRanking::loadList(*vm, false);
        // The third page brings the last rows: 10 + 10 + 3 = 23, which is the total, so no more
        // follow.
        load = ECTestRanking::loadList(*vm, false);
        QCOMPARE(m_gateway->lastParam(kArRanks).value("pageIndex").toInt(), 3);
        QVERIFY(!load.more);
        QCOMPARE(vm->dataList().size(), 23);
        QCOMPARE(vm->rankAt(22)->rankNum, 23);
    }

    // Without "personalData" the own record reads as empty; a failure keeps rows and record.
    void ownRecordAbsentOrKept()
    {
        auto vm = detailOf(98001, 2, 98117);
        ECTestRanking::loadList(*vm, true);
        QCOMPARE(vm->personalModel()->rankNum, 2);
        // Holding the pointer keeps the old record alive. A new record can then not be given the
        // same address, which makes the pointer comparisons below reliable.
        const ECactivityRankPersonalModelPtr before = vm->personalModel();

        m_gateway->setFixture(kArRanks, QJsonObject{{"errcode", "50001"}, {"errmsg", "排行榜繁忙"}});
        QCOMPARE(ECTestRanking::loadList(*vm, true).errors, 1);
        QCOMPARE(vm->personalModel(), before);
        QCOMPARE(vm->dataList().size(), 10);
        QVERIFY(QNTestToast::appears(QStringLiteral("排行榜繁忙")));

        // The rank list wraps its rows and total in "paginationData", while the activity list has
        // them directly in "data". The own record would stand beside it and is left out here.
        m_gateway->setFixture(kArRanks, arSuccess(QJsonObject{
            {"paginationData", QJsonObject{{"totalCount", 1}, {"pageList", QJsonArray{QJsonObject{{"rankNum", 1}, {"guiderWid", 7}}}}}}}));
        const auto load = ECTestRanking::loadList(*vm, true);
        QCOMPARE(load.errors, 0);
        QVERIFY(!load.more);
        QCOMPARE(vm->dataList().size(), 1);
        QCOMPARE(vm->rankAt(0)->guiderWid, 7);
        // A successful answer without the own record must not leave the earlier place 2 standing;
        // a new, empty record takes its place.
        QVERIFY(!vm->personalModel()->isRank);
        QCOMPARE(vm->personalModel()->rankNum, 0);
        QVERIFY(vm->personalModel() != before);
    }

    // Switching ranking or period while the earlier list is on its way: only the latest applies.
    void onlyTheLatestRankingAndPeriod_data()
    {
        QTest::addColumn<qint64>("rankType");
        QTest::addColumn<qint64>("cycle");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("ownPlace");
        QTest::newRow("to the card ranking's running period") << qint64(2) << qint64(98117) << 10 << 2;
        // With no rows of its own, this period would at once show any row that the earlier answer
        // brought in.
        QTest::newRow("to a period without ranks") << qint64(2) << qint64(98118) << 0 << 0;
    }
    void onlyTheLatestRankingAndPeriod()
    {
        QFETCH(qint64, rankType);
        QFETCH(qint64, cycle);
        QFETCH(int, rows);
        QFETCH(int, ownPlace);
        auto vm = detailOf(98001, 1, 98101);
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        // Only one answer is held. The first request waits at the gateway while the second, to the
        // same method, is answered normally.
        hold.times = 1;
        m_gateway->setBehaviour(kArRanks, hold);
        int earlierCalls = 0;
        // Both blocks count into one number, since an outdated request must report neither success
        // nor failure.
        vm->loadDatas(true, [&](bool) { ++earlierCalls; }, [&] { ++earlierCalls; });
        // The first request has to have reached the gateway before the switch. Otherwise the hold
        // could catch the second one.
        QTRY_COMPARE(m_gateway->heldCount(kArRanks), 1);
        // The change is made on the same view model while its first request is still open.
        vm->rankType = rankType;
        vm->cycleActivityId = cycle;
        const auto load = ECTestRanking::loadList(*vm, true);
        QCOMPARE(load.errors, 0);
        // The answers now arrive in reverse order: the earlier one comes after the later one has
        // been applied. Waiting for the transfers to end makes sure it has really come in before
        // the checks.
        m_gateway->release(kArRanks);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(earlierCalls, 0);
        QCOMPARE(vm->dataList().size(), rows);
        QCOMPARE(vm->personalModel()->rankNum, ownPlace);
        // Each row must belong to the period asked for last. The period without ranks has no rows,
        // so there the row count above is the check.
        for (qsizetype i = 0; i < vm->dataList().size(); ++i)
            QCOMPARE(vm->rankAt(i)->cycleActivityId, cycle);
    }

    // ---- the entry configurations

    void noticeConfiguration_data()
    {
        QTest::addColumn<bool>("switchedOn");
        QTest::addColumn<int>("isOpenNotice");
        QTest::addColumn<bool>("hasPictures");
        // Switched off still gives a record with its activity id and frequency; only the switch
        // and the pictures differ.
        QTest::newRow("default: off") << false << 0 << false;
        QTest::newRow("switched on") << true << 1 << true;
    }
    void noticeConfiguration()
    {
        QFETCH(bool, switchedOn);
        QFETCH(int, isOpenNotice);
        QFETCH(bool, hasPictures);
        // The notice is kept by store number. It is set for 7001, the store that the group request
        // below sends too.
        auto &service = m_gateway->service<SandboxRankingActivities>();
        if (switchedOn)
            service.setNotice(QStringLiteral("7001"), service.noticeSample());
        ECActivityEntryViewModel vm;
        ECActivityEntryModelPtr entry;
        bool done = false;
        vm.requestActivityConfigSuccessBlock([&](const ECActivityEntryModelPtr &model) { entry = model; done = true; },
                                             [&](const QString &) { done = true; });
        QTRY_VERIFY(done);
        QVERIFY(entry);
        QCOMPARE(entry->activityId, 98001);
        QCOMPARE(entry->isOpenNotice, isOpenNotice);
        QCOMPARE(entry->noticeFrequenceType, 1);
        QCOMPARE(entry->noticeImgUrl.isEmpty(), !hasPictures);
        QCOMPARE(entry->floatImgUrl.isEmpty(), !hasPictures);
    }

    void groupConfiguration()
    {
        // The merchant number is read from the global settings when the request is built, so it
        // has to be set before.
        QNNetworkGlobal::sharedInstance().setPid(QStringLiteral("3006"), QString(), QString(), QString(), QString());
        ECActivityEntryViewModel vm;
        ECGroupActivityEntryModelPtr entry;
        bool done = false;
        vm.requestGroupActivityConfigSuccessBlock([&](const ECGroupActivityEntryModelPtr &model) { entry = model; done = true; },
                                                  [&](const QString &) { done = true; });
        QTRY_VERIFY(done);
        const QJsonObject sent = m_gateway->lastParam(kArGroup);
        // Going through QVariant accepts the number whether it was sent as text or as a JSON
        // number.
        QCOMPARE(sent.value("merchantNo").toVariant().toString(), QStringLiteral("3006"));
        QCOMPARE(sent.value("storeNo").toVariant().toString(), QStringLiteral("7001"));
        QVERIFY(entry);
        QCOMPARE(entry->activityId, 99001);
        QCOMPARE(entry->isShowActivityEnterImg, 1);
        QVERIFY(!entry->activityEnterImgUrl.isEmpty());
        // The page address has to carry the id of the event, or it would open without knowing
        // which one is meant.
        QVERIFY(entry->activityH5Url.contains(QStringLiteral("99001")));
        // The store's event is switched on: its animated notice and its float button.
        QCOMPARE(entry->isOpenNotice, 1);
        QVERIFY(entry->noticeImgUrl.endsWith(QStringLiteral(".gif")));
        QCOMPARE(entry->isOpenFloat, 1);
        QVERIFY(!entry->floatImgUrl.isEmpty());

        // No data: nothing to read, told and given to the error block (the entry then goes on as
        // without the event).
        m_gateway->setFixture(kArGroup, arSuccess(QJsonValue::Undefined));
        // The flag and the entry are cleared before the second request. Left as they were, the
        // wait would end at once and the first entry would look like the new answer.
        done = false;
        entry.reset();
        QString unread;
        vm.requestGroupActivityConfigSuccessBlock([&](const ECGroupActivityEntryModelPtr &model) { entry = model; done = true; },
                                                  [&](const QString &text) { unread = text; done = true; });
        QTRY_VERIFY(done);
        QVERIFY(!entry);
        QCOMPARE(unread, QStringLiteral("活动配置数据格式错误"));
        QVERIFY(QNTestToast::consume(unread));
        // Refused: the answer's message.
        m_gateway->setFixture(kArGroup, QJsonObject{{"errcode", "50001"}, {"errmsg", "活动配置繁忙"}});
        // A text of its own, so the message of the request before cannot pass for this one.
        QString error;
        done = false;
        vm.requestGroupActivityConfigSuccessBlock([&](const ECGroupActivityEntryModelPtr &) { done = true; },
                                                  [&](const QString &text) { error = text; done = true; });
        QTRY_VERIFY(done);
        QCOMPARE(error, QStringLiteral("活动配置繁忙"));
    }
};

QN_TEST_MAIN(tst_ECActivityRecords)
#include "tst_ECActivityRecords.moc"

// The task record centre's view models against the sandbox gateway: the status tabs, the
// default six-month range and the filter state, the query parameter every list request carries,
// paging until the server has no more, failures that keep the rows, and answers overtaken by a
// newer request.

#include "QNTestMain.h"
#include "ECTaskRecordCenterViewModel.h"
#include "ECTaskRecordSubModel.h"
#include "ECTaskRecordSubViewModel.h"
#include "QNClock.h"
#include "QNLog.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kViewModelStatusApi = QStringLiteral("VAVIrezorir.commonTask.queryTaskStatusList");
const QString kViewModelListApi = QStringLiteral("VAVIrezorir.commonTask.queryTaskList");

// Times are built in the machine's local zone, and parts left out count as zero: localMs(2026, 3,
// 1) is midnight at the start of 1 March. The expected ranges are therefore whole local days in
// whichever zone the tests run.
qint64 localMs(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms)).toMSecsSinceEpoch();
}

// What one loadDatas call reported. Either callback sets done, so a wait ends on failure as well
// as success, and the two counters let a case check that exactly one of them ran. more keeps its
// false when the load fails.
struct ViewModelLoad
{
    bool done = false;
    int completes = 0;
    int errors = 0;
    bool more = false;
};

// The total is independent of the rows, so a page can promise more than it holds. Ids count up
// from firstId: taskPage(10, 30, 100) gives tasks 100 to 109 out of a claimed 30.
QJsonObject taskPage(int rows, qint64 total, int firstId = 1)
{
    QJsonArray list;
    for (int i = 0; i < rows; ++i)
        list.append(QJsonObject{{"taskId", firstId + i}, {"taskTypeDesc", "批量发券"}});
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"totalCount", total}, {"pageList", list}}}};
}
} // namespace

// One gateway serves all cases. Each case sets its own answers on it, drives a view model through
// its callbacks, and then reads both the model's state and the request the gateway received.
class tst_ECTaskRecordViewModels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the gateway is gone by the time the
    // temporary directory is removed.
    std::unique_ptr<SandboxGateway> m_gateway;
    QStringList m_log;

    // Turns the callback interface into a blocking call: it starts the load, runs the event loop
    // until one callback has fired, and returns what was recorded. isHeader true refreshes from
    // page 1, false asks for the next page.
    ViewModelLoad load(ECTaskRecordSubViewModel &vm, bool isHeader)
    {
        ViewModelLoad outcome;
        vm.loadDatas(
            isHeader,
            [&outcome](bool more) {
                ++outcome.completes;
                outcome.more = more;
                outcome.done = true;
            },
            [&outcome] {
                ++outcome.errors;
                outcome.done = true;
            });
        // The QTRY macros leave the enclosing function with a bare return when they fail, which
        // does not compile in a function that returns a value. The void lambda gives them a place
        // to return from.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done, QNTestRunner::kPatienceMs); }();
        return outcome;
    }

    QJsonObject lastListParam() const { return m_gateway->lastParam(kViewModelListApi); }

    // Zero start and end select the default range, which is worked out from QNClock during this
    // call. A case that checks the range must fix the clock before calling listOf. The status goes
    // in twice because the request carries it twice, at the top level and inside queryParameter.
    static std::unique_ptr<ECTaskRecordSubViewModel> listOf(qint64 status, qint64 taskType = 0)
    {
        auto vm = std::make_unique<ECTaskRecordSubViewModel>();
        vm->setStatus(status);
        vm->setQueryParameter(ECTaskRecordCenterViewModel::getQueryParameterTaskType(taskType, 0, 0, status));
        return vm;
    }

private slots:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
    }

    void cleanupTestCase() { m_gateway->stop(); }

    void init()
    {
        // Fixtures, behaviours and received requests would otherwise carry over. Cases that count
        // requests or read the last one rely on starting from nothing, and cases without a fixture
        // of their own rely on the sandbox's standing data.
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
    }

    // Runs after a failed case too, where the test function has returned early, so a fixed clock
    // cannot leak into the next case.
    void cleanup() { QNClock::reset(); }

    // ---- default range and filter state

    void defaultRange_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        // The expected start is six calendar months back plus one day, at midnight: 15 March gives
        // 15 September, then 16 September. The end is the last whole second of the current day.
        QTest::newRow("15 March") << localMs(2026, 3, 15, 10, 30) << localMs(2025, 9, 16) << localMs(2026, 3, 15, 23, 59, 59);
        QTest::newRow("31 August, non-leap February")
            << localMs(2026, 8, 31, 8) << localMs(2026, 3, 1) << localMs(2026, 8, 31, 23, 59, 59);
        // Six months before 31 August falls in February, which has no day 31. The date is cut to
        // the month's last day, 29 February here and 28 in 2026, and one day more gives 1 March in
        // both years. The end has no milliseconds even though the clock stands at .500.
        QTest::newRow("31 August, leap February")
            << localMs(2024, 8, 31, 23, 59, 59, 500) << localMs(2024, 3, 1) << localMs(2024, 8, 31, 23, 59, 59);
        QTest::newRow("just after midnight") << localMs(2026, 12, 17, 0, 0, 1) << localMs(2026, 6, 18)
                                             << localMs(2026, 12, 17, 23, 59, 59);
    }

    void defaultRange()
    {
        QFETCH(qint64, now);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        // Both bounds derive from the clock, so it is fixed before either is asked for. With a
        // running clock the expected values would hold on one day only.
        QNClock::setFixed(now);
        QCOMPARE(ECTaskRecordCenterViewModel::initialTaskCreateEndTime(), end);
        QCOMPARE(ECTaskRecordCenterViewModel::initialTaskCreateStartTime(), start);
        // Nothing chosen: every query carries that range.
        const auto parameter = ECTaskRecordCenterViewModel::getQueryParameterTaskType(0, 0, 0, 2);
        QCOMPARE(parameter->taskCreateStartTime, start);
        QCOMPARE(parameter->taskCreateEndTime, end);
    }

    void isHaveFilter_data()
    {
        const qint64 start = localMs(2025, 9, 16);
        const qint64 end = localMs(2026, 3, 15, 23, 59, 59);
        QTest::addColumn<qint64>("type");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<bool>("filtered");
        // A type other than 0 counts as a filter whatever the range is. A range counts when it
        // differs from the default one, so choosing the default dates by hand is the same as
        // choosing nothing. In the last row the end is 0, meaning not set, and the default start
        // beside it makes no filter.
        QTest::newRow("nothing chosen") << qint64(0) << qint64(0) << qint64(0) << false;
        QTest::newRow("reset: type 0, default range") << qint64(0) << start << end << false;
        QTest::newRow("type with default range") << qint64(5) << start << end << true;
        QTest::newRow("type without range") << qint64(5) << qint64(0) << qint64(0) << true;
        QTest::newRow("other range") << qint64(0) << localMs(2026, 3, 1) << end << true;
        QTest::newRow("only a start") << qint64(0) << start << qint64(0) << false;
    }

    void isHaveFilter()
    {
        QFETCH(qint64, type);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(bool, filtered);
        // This day makes the default range equal the start and end used in the rows. On another
        // day the "reset" row would count as a chosen range and report a filter.
        QNClock::setFixed(localMs(2026, 3, 15, 9));
        ECTaskRecordCenterViewModel vm;
        QVERIFY(!vm.isHaveFilter());
        vm.setTaskType(type);
        vm.setTaskCreateStartTime(start);
        vm.setTaskCreateEndTime(end);
        QCOMPARE(vm.isHaveFilter(), filtered);
    }

    void queryParameterJson_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QJsonObject>("expected");
        const qint64 start = localMs(2025, 9, 16);
        const qint64 end = localMs(2026, 3, 15, 23, 59, 59);
        // Type 0 means no type and its key is left out, while status 0 is a real tab and is sent
        // as 0.
        QTest::newRow("no type, status 0") << qint64(0) << qint64(0) << qint64(0) << qint64(0)
                                           << QJsonObject{{"bizType", 3}, {"taskStatus", 0},
                                                          {"taskCreateStartTime", start}, {"taskCreateEndTime", end}};
        QTest::newRow("type 5 with the default range")
            << qint64(5) << qint64(0) << qint64(0) << qint64(2)
            << QJsonObject{{"bizType", 3}, {"taskType", 5}, {"taskStatus", 2}, {"taskCreateStartTime", start},
                           {"taskCreateEndTime", end}};
        // Chosen bounds pass through unchanged; the default range steps in where they are 0.
        QTest::newRow("chosen range") << qint64(0) << localMs(2026, 1, 1) << localMs(2026, 1, 31, 23, 59, 59)
                                      << qint64(1)
                                      << QJsonObject{{"bizType", 3}, {"taskStatus", 1},
                                                     {"taskCreateStartTime", localMs(2026, 1, 1)},
                                                     {"taskCreateEndTime", localMs(2026, 1, 31, 23, 59, 59)}};
    }

    void queryParameterJson()
    {
        QFETCH(qint64, type);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(qint64, status);
        QFETCH(QJsonObject, expected);
        QNClock::setFixed(localMs(2026, 3, 15, 9));
        const auto parameter = ECTaskRecordCenterViewModel::getQueryParameterTaskType(type, start, end, status);
        // Whole objects are compared, so an unexpected extra key fails the case just as a missing
        // one does.
        QCOMPARE(parameter->modelToJSONObject(), expected);
    }

    // ---- statuses

    void statusTabsFromTheServer()
    {
        ECTaskRecordCenterViewModel vm;
        QList<ECTaskRecordStatusItemModel> got;
        bool done = false;
        // The failure callback also sets done. A failed request then ends the wait at once and
        // shows up as a wrong list size, not as a timeout.
        vm.requestAllTaskStatusSuccessBlock(
            [&](const QList<ECTaskRecordStatusItemModel> &list) {
                got = list;
                done = true;
            },
            [&](const QString &, bool) { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, QNTestRunner::kPatienceMs);
        // Checked before the loop, because titles.at(i) is valid for four entries only.
        QCOMPARE(got.size(), 4);
        const QStringList titles{"全部", "进行中", "已完成", "已取消"};
        for (int i = 0; i < got.size(); ++i) {
            QCOMPARE(got.at(i).status, i);
            QCOMPARE(got.at(i).statusString, titles.at(i));
        }
        QCOMPARE(vm.statusList(), got);
        QVERIFY(m_gateway->lastParam(kViewModelStatusApi).contains(QStringLiteral("ua"))); // the service's context
    }

    void statusFailures_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<QString>("message");
        // Tells the caller whether the network layer has already shown the message. It is true for
        // an error code and an unreadable body, and false when the answer arrives with errcode 0
        // but its data has the wrong shape, which leaves the showing to the caller.
        QTest::addColumn<bool>("shownByNetwork");
        QTest::newRow("server error") << QJsonObject{{"errcode", "500100"}, {"errmsg", "系统繁忙"}} << false
                                      << "系统繁忙" << true;
        QTest::newRow("list of the wrong kind")
            << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"statusList", "全部"}}}} << false
            << "任务状态数据异常，请稍后重试" << false;
        QTest::newRow("data of the wrong kind") << QJsonObject{{"errcode", "0"}, {"data", QJsonArray{1, 2}}} << false
                                                << "任务状态数据异常，请稍后重试" << false;
        // The empty message means the exact text is not compared, only that there is some. The
        // answer column is not used in this row, since the broken body is set as a behaviour.
        QTest::newRow("body not JSON") << QJsonObject() << true << "" << true;
    }

    void statusFailures()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, malformed);
        QFETCH(QString, message);
        QFETCH(bool, shownByNetwork);
        if (malformed) {
            SandboxGateway::Behaviour broken;
            broken.malformedBody = true;
            m_gateway->setBehaviour(kViewModelStatusApi, broken);
        } else {
            m_gateway->setFixture(kViewModelStatusApi, answer);
        }
        ECTaskRecordCenterViewModel vm;
        // One old status is put in first, so that a failure which cleared or replaced the list
        // would be noticed at the end.
        vm.setStatusList({ECTaskRecordStatusItemModel{{}, 7, QStringLiteral("旧")}});
        int successes = 0;
        // An optional keeps "not called yet" apart from "called with an empty text", which is
        // checked separately below.
        std::optional<std::pair<QString, bool>> error;
        vm.requestAllTaskStatusSuccessBlock([&](const auto &) { ++successes; },
                                            [&](const QString &text, bool shown) { error = {text, shown}; });
        QTRY_VERIFY_WITH_TIMEOUT(error.has_value(), QNTestRunner::kPatienceMs);
        QCOMPARE(successes, 0);
        if (!message.isEmpty())
            QCOMPARE(error->first, message);
        QVERIFY(!error->first.isEmpty());
        QCOMPARE(error->second, shownByNetwork);
        QCOMPARE(vm.statusList().size(), 1); // nothing lost
    }

    void emptyStatusList()
    {
        m_gateway->setFixture(kViewModelStatusApi, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"statusList", QJsonArray()}}}});
        ECTaskRecordCenterViewModel vm;
        // Zero is the expected count, so a plain int could not tell an empty answer from no answer
        // yet. An empty list is a success, not a data error.
        std::optional<int> count;
        vm.requestAllTaskStatusSuccessBlock([&](const auto &list) { count = int(list.size()); }, {});
        QTRY_VERIFY_WITH_TIMEOUT(count.has_value(), QNTestRunner::kPatienceMs);
        QCOMPARE(*count, 0);
    }

    // ---- task lists

    void requestCarriesTheConditions()
    {
        // Fixed before listOf, which works out the default range the request is compared with.
        QNClock::setFixed(localMs(2026, 3, 15, 9));
        auto vm = listOf(2, 5);
        QVERIFY(load(*vm, true).completes == 1);
        const QJsonObject param = lastListParam();
        QCOMPARE(param.value("pageSize").toInt(), 10);
        QCOMPARE(param.value("pageIndex").toInt(), 1);
        QCOMPARE(param.value("status").toInteger(), 2);
        QVERIFY(!param.contains("orderBy"));
        const QJsonObject query = param.value("queryParameter").toObject();
        // The extra parentheses are needed: braces do not protect commas from the preprocessor,
        // and QCOMPARE would see too many arguments.
        QCOMPARE(query, (QJsonObject{{"bizType", 3}, {"taskType", 5}, {"taskStatus", 2},
                                     {"taskCreateStartTime", localMs(2025, 9, 16)},
                                     {"taskCreateEndTime", localMs(2026, 3, 15, 23, 59, 59)}}));
    }

    void pagingUntilNoMore()
    {
        // With ten rows a page the list grows 10, 20, 25. After the second page five tasks remain,
        // so more is still true; the third page brings them and ends the paging.
        auto vm = listOf(0); // the fixture's "全部" tab: 25 tasks
        ViewModelLoad first = load(*vm, true);
        QCOMPARE(first.completes, 1);
        QVERIFY(first.more);
        QCOMPARE(vm->dataList().size(), 10);
        ViewModelLoad second = load(*vm, false);
        QCOMPARE(lastListParam().value("pageIndex").toInt(), 2);
        QVERIFY(second.more);
        QCOMPARE(vm->dataList().size(), 20);
        ViewModelLoad third = load(*vm, false);
        QCOMPARE(lastListParam().value("pageIndex").toInt(), 3);
        QVERIFY(!third.more);
        QCOMPARE(vm->dataList().size(), 25);
        // Still the first task of page 1 after three loads, so further pages are added at the end.
        // The list holds pointers to a base type, hence the cast.
        const auto firstTask = std::static_pointer_cast<ECTaskRecordSubModel>(vm->dataList().first());
        QCOMPARE(firstTask->taskId, 880101);
        QCOMPARE(firstTask->taskTypeDesc, QStringLiteral("批量发券"));
        QCOMPARE(firstTask->loginName, QStringLiteral("13800000001"));
        // A refresh starts again from page 1 with only its rows.
        QVERIFY(load(*vm, true).more);
        QCOMPARE(lastListParam().value("pageIndex").toInt(), 1);
        QCOMPARE(vm->dataList().size(), 10);
    }

    void failureKeepsTheRows_data()
    {
        QTest::addColumn<bool>("serverError");
        // The message the view model keeps for its page to show. It is empty when the network
        // layer has shown the error, so the user does not see it twice.
        QTest::addColumn<QString>("unshown");
        QTest::newRow("server error (shown by the network layer)") << true << "";
        QTest::newRow("page list of the wrong kind") << false << "任务列表数据异常，请稍后重试";
    }

    void failureKeepsTheRows()
    {
        QFETCH(bool, serverError);
        QFETCH(QString, unshown);
        auto vm = listOf(2);
        load(*vm, true);
        QCOMPARE(vm->dataList().size(), 10);
        // Set after a good load, so there are ten rows to lose. The failing call is a refresh, the
        // kind of load that replaces the rows when it succeeds.
        m_gateway->setFixture(kViewModelListApi,
                              serverError ? QJsonObject{{"errcode", "500100"}, {"errmsg", "系统繁忙"}}
                                          : QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"pageList", 3}}}});
        const ViewModelLoad failed = load(*vm, true);
        QCOMPARE(failed.errors, 1);
        QCOMPARE(failed.completes, 0);
        QCOMPARE(vm->dataList().size(), 10);
        QCOMPARE(vm->takeUnshownError(), unshown);
        // Taking the error also clears it, so a second call finds nothing and the page cannot show
        // it again.
        QCOMPARE(vm->takeUnshownError(), QString());
    }

    void emptyFurtherPageEndsThePaging()
    {
        auto vm = listOf(1);
        // Ten rows of a claimed 40, so more is true. Going by the count alone, it would stay true
        // after the empty page too, since 10 is still below 40.
        m_gateway->setFixture(kViewModelListApi, taskPage(10, 40));
        QVERIFY(load(*vm, true).more);
        // The count promises more, but the next page is empty: no endless "load more".
        m_gateway->setFixture(kViewModelListApi, taskPage(0, 40));
        const ViewModelLoad next = load(*vm, false);
        QCOMPARE(next.completes, 1);
        QVERIFY(!next.more);
        QCOMPARE(vm->dataList().size(), 10);
    }

    void olderAnswerIsDropped()
    {
        auto vm = listOf(1);
        SandboxGateway::Behaviour slow;
        // The answer is held until release is called, and times = 1 limits this to the first
        // request, so the newer one gets the fixture. The body is fixed here with ids from 100,
        // which tells its rows apart from the newer ones from 500.
        slow.hold = true;
        slow.rawBody = QJsonDocument(taskPage(10, 30, 100)).toJson();
        slow.times = 1;
        m_gateway->setBehaviour(kViewModelListApi, slow);
        m_log.clear();
        QNLogging::setSink([this](const QString &line) { m_log << line; });
        int staleCalls = 0;
        // Called directly and not through load, which would wait for an answer that is being held
        // back.
        vm->loadDatas(true, [&](bool) { ++staleCalls; }, [&] { ++staleCalls; });
        // The slow answer belongs to this first request: it must reach the gateway first.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kViewModelListApi), 1, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->count(kViewModelListApi), 1);
        // A newer refresh (a filter, say) answers first with its own rows.
        m_gateway->setFixture(kViewModelListApi, taskPage(2, 2, 500));
        // The newer load completes while the first is still held, which sets the order of the
        // answers without relying on timing.
        const ViewModelLoad latest = load(*vm, true);
        QVERIFY(!latest.more);
        m_gateway->release(kViewModelListApi);
        // Wait until the slow answer has arrived too (the engine logs each answer); it must
        // change nothing.
        QTRY_COMPARE_WITH_TIMEOUT(int(m_log.filter(QStringLiteral("网络请求 -> 成功")).size()), 2, QNTestRunner::kPatienceMs);
        // An overtaken request calls neither callback. Had its answer been applied, the list would
        // hold ten rows starting at task 100.
        QCOMPARE(staleCalls, 0);
        QCOMPARE(vm->dataList().size(), 2);
        QCOMPARE(std::static_pointer_cast<ECTaskRecordSubModel>(vm->dataList().first())->taskId, 500);
        // The sink captures this object, so it is taken out once the log is no longer needed.
        QNLogging::setSink({});
    }
};

QN_TEST_MAIN(tst_ECTaskRecordViewModels)
#include "tst_ECTaskRecordViewModels.moc"

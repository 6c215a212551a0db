// The guide task record and its list request, against the sandbox gateway: the time text a
// task's end gives (countdown in its last 24 hours, end date otherwise) and its minute refresh,
// the appointed-customer flag that only the customer range decides, ids as numbers or text, the
// request body per status and search mode, paging up to the total, and answers that fail, are
// malformed or arrive after a newer request, which leave the rows as they were.

#include "QNTestMain.h"
#include "ECGuideTaskListModel.h"
#include "ECGuideTaskListRead.h"
#include "ECGuideTaskListViewModel.h"
#include "ECTestCustomerBook.h"
#include "ECTestStore.h"
#include "QNClock.h"
#include "QNModelMapper.h"
#include "QNTestBadAnswers.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxGuideTasks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The endpoint name every gateway call here is keyed by: reading the last parameters sent,
// replacing the answer, and holding or releasing a request.
const QString kGtrList = QStringLiteral("VAVIrezorir.guiderTask.getGuiderCyclicQuestList");
// 2026-12-20 10:00:00 in a UTC+8 device zone.
constexpr qint64 kGtrNow = 1797732000000;
// All spans are in milliseconds, the unit of endTime and of the fixed clock. They are qint64 so
// that products of them match the qint64 data columns without a cast.
constexpr qint64 kGtrSecond = 1000;
constexpr qint64 kGtrMinute = 60 * kGtrSecond;
constexpr qint64 kGtrHour = 60 * kGtrMinute;

// Builds a record through the mapper, because the time text and the countdown flag are set while
// mapping, from the clock as it stands then. The clock and zone must therefore be set before the
// call. A 13-digit millisecond value is far below 2^53, so the double holds it exactly.
ECGuideTaskListModel gtrTaskEnding(qint64 fromNowMs)
{
    return QNModelMapper::map<ECGuideTaskListModel>(QJsonObject{{"endTime", double(kGtrNow + fromNowMs)}});
}

// The ids in row order, so one comparison checks which rows are there, how many, and their order.
QStringList gtrIds(const ECGuideTaskListViewModel &vm)
{
    QStringList ids;
    for (qsizetype i = 0; i < vm.dataList().size(); ++i)
        ids << vm.taskAt(i)->cyclicQuestId;
    return ids;
}
} // namespace

// The record cases map JSON directly and need only the fixed clock and zone. The list cases drive
// a view model through one gateway that all cases share, so whatever a case changes there has to
// be undone before the next; init() does the common part.
class tst_ECGuideTaskRecords : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory it was started with still
    // exists at that moment.
    std::unique_ptr<SandboxGateway> m_gateway;

    // A fresh view model with its two filters set and nothing loaded. The caller owns it, so no
    // rows, total or page index carry over from one case to the next.
    std::unique_ptr<ECGuideTaskListViewModel> listOf(quint64 status, quint64 finished)
    {
        auto vm = std::make_unique<ECGuideTaskListViewModel>();
        vm->status = status;
        vm->finishedStatus = finished;
        return vm;
    }

private slots:
    // A failed check here keeps QTest from running any of the test functions, so they can use
    // m_gateway without testing it.
    void initTestCase()
    {
        m_gateway = ECTestCustomerBook::startGateway(m_dir);
        QVERIFY(m_gateway);
    }

    // The clock is overridden through static functions and would otherwise stay fixed after this
    // object is done.
    void cleanupTestCase()
    {
        m_gateway->stop();
        QNClock::reset();
    }

    // QTest calls this before each test function and again before each data row, so a row may move
    // the clock or change the zone without restoring it.
    void init()
    {
        ECTestCustomerBook::beginCase(*m_gateway);
        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        QNClock::setFixed(kGtrNow);
        // End dates are calendar days, so their expected texts hold only for a known offset.
        // endDateInTheDeviceZone() replaces this one row by row.
        QNClock::setUtcOffsetSecondsForTesting(8 * 3600);
        m_gateway->service<SandboxGuideTasks>().reset();
        // The sandbox gets the same instant as the client. If the two differed, a served task
        // meant to end in 90 minutes would show another countdown.
        m_gateway->service<SandboxGuideTasks>().setNow(kGtrNow);
        // Waits until no transfer is left over, so that a late request or answer cannot mix with
        // those of the case about to start.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // ---- the time text

    void timeTextOfTheEnd_data()
    {
        // The rows probe both edges of the countdown: it applies when more than 0 and less than
        // 86,400,000 ms remain, and on or outside those edges the end date is shown.
        QTest::addColumn<qint64>("fromNow");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("countdown");
        // Minutes are cut, not rounded: 59 s is no full minute, yet the task has not ended, so it
        // still counts down, at zero.
        QTest::newRow("under a minute") << 59 * kGtrSecond << "0时0分 后结束" << true;
        QTest::newRow("exactly a minute") << kGtrMinute << "0时1分 后结束" << true;
        QTest::newRow("an hour and a half") << 90 * kGtrMinute << "1时30分 后结束" << true;
        // 3,599,000 ms is 59 full minutes and 59 s. Rounding would give 1时0分.
        QTest::newRow("a second short of an hour") << kGtrHour - kGtrSecond << "0时59分 后结束" << true;
        QTest::newRow("23 h 59 min 30 s") << 24 * kGtrHour - 30 * kGtrSecond << "23时59分 后结束" << true;
        // The upper edge is exclusive: with exactly 24 hours left the text is the date. The row
        // above, 30 s shorter, still counts down.
        QTest::newRow("exactly a day") << 24 * kGtrHour << "2026/12/21 结束" << false;
        QTest::newRow("two days") << 48 * kGtrHour << "2026/12/22 结束" << false;
        QTest::newRow("ended an hour ago") << -kGtrHour << "2026/12/20 结束" << false;
        // Zero remaining already counts as ended. The cast is needed because QTest checks each
        // value against its column's type, and a bare 0 is an int.
        QTest::newRow("ending now") << qint64(0) << "2026/12/20 结束" << false;
        // Ten hours and one second before 10:00:00 is 23:59:59 of the previous day, so the date
        // must step back to the 19th.
        QTest::newRow("ended days ago, before midnight") << -(10 * kGtrHour + kGtrSecond) << "2026/12/19 结束" << false;
    }
    void timeTextOfTheEnd()
    {
        QFETCH(qint64, fromNow);
        QFETCH(QString, text);
        QFETCH(bool, countdown);
        const ECGuideTaskListModel task = gtrTaskEnding(fromNow);
        QCOMPARE(task.timeStr, text);
        QCOMPARE(task.isNeedRefreshTime, countdown);
        // The JSON gives no height, so this is the record's own default, the same for a countdown
        // and for an end date.
        QCOMPARE(task.cellHeight, 119.0);
    }

    // The end date is the device zone's calendar day of the end, whatever the zone.
    void endDateInTheDeviceZone_data()
    {
        QTest::addColumn<int>("offset");
        // A double, as in JSON, so that a row can also carry a fraction of a millisecond.
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("text");
        // The end is 01:00 UTC on the 20th, which is 20:00 on the 19th at this offset.
        QTest::newRow("UTC-5, the evening before") << -5 * 3600 << double(kGtrNow - kGtrHour) << "2026/12/19 结束";
        QTest::newRow("UTC, two days on") << 0 << double(kGtrNow + 48 * kGtrHour) << "2026/12/22 结束";
        // The end is 18:15 UTC on 28 February. Adding 5:45 gives exactly 00:00 on the 29th, so an
        // offset cut to whole hours would show the 28th.
        QTest::newRow("UTC+5:45, a leap day's first minute") << (5 * 3600 + 45 * 60) << 1835374500000.0 << "2028/02/29 结束";
        // 10:00 UTC on 31 December plus 14 hours is midnight, the first instant of 2030.
        QTest::newRow("UTC+14, a new year already") << 14 * 3600 << 1893405600000.0 << "2030/01/01 结束";
        // 11:59:59 UTC on 1 January 2030 minus 12 hours is 23:59:59 on 31 December, so the year
        // changes along with the day.
        QTest::newRow("UTC-12, the old year's last second") << -12 * 3600 << 1893499199000.0 << "2029/12/31 结束";
        QTest::newRow("UTC+8, a fraction of a millisecond") << 8 * 3600 << double(kGtrNow - kGtrHour) - 0.7 << "2026/12/20 结束";
        QTest::newRow("the last second of year 9999") << 0 << 253402300799000.0 << "9999/12/31 结束";
    }
    void endDateInTheDeviceZone()
    {
        QFETCH(int, offset);
        QFETCH(double, end);
        QFETCH(QString, text);
        // Must come before the mapping, which turns the end into text straight away. A later
        // change of zone would not reach the finished timeStr.
        QNClock::setUtcOffsetSecondsForTesting(offset);
        const auto task = QNModelMapper::map<ECGuideTaskListModel>(QJsonObject{{"endTime", end}});
        QCOMPARE(task.timeStr, text);
        // Every end in the table is either past or at least 48 hours off, so none of the rows may
        // count down.
        QVERIFY(!task.isNeedRefreshTime);
        // The static formatter, called with the record's pattern, has to give the same text as the
        // mapped field, so the two cannot drift apart.
        QCOMPARE(ECGuideTaskListModel::getTimeStrWithFormatter(ECGuideTaskListModel::kEndDatePattern, end), text);
    }

    void countdownText_data()
    {
        // Here the remaining time is passed in directly: no clock is read and the 24-hour limit
        // plays no part.
        QTest::addColumn<double>("remaining");
        QTest::addColumn<QString>("text");
        QTest::newRow("5,400,000 ms") << 5400000.0 << "1时30分 后结束";
        QTest::newRow("59 s") << 59000.0 << "0时0分 后结束";
        // 119,999 ms is one millisecond short of two minutes and still reads as one.
        QTest::newRow("fraction of a minute kept out") << 119999.0 << "0时1分 后结束";
        QTest::newRow("23:59:59") << 86399000.0 << "23时59分 后结束";
        // 36,300,000 ms is 10 hours plus 300,000 ms. The 5 minutes are written without a leading
        // zero.
        QTest::newRow("10 h 5 min") << 36300000.0 << "10时5分 后结束";
        // Hours do not wrap into days: 432,000,000 / 3,600,000 = 120. Limiting the countdown to
        // the last day is left to the caller.
        QTest::newRow("five days") << 432000000.0 << "120时0分 后结束";
    }
    void countdownText()
    {
        QFETCH(double, remaining);
        QFETCH(QString, text);
        QCOMPARE(ECGuideTaskListModel::calcTimeWithTimeInterval(remaining), text);
    }

    // A countdown recomputes each minute; when the end passes it turns into the end date once.
    void refreshUntilTheEnd()
    {
        // The extra 30 s keep the first step away from a minute edge: after one minute 1:29:30
        // remains, which reads 1时29分.
        ECGuideTaskListModel task = gtrTaskEnding(90 * kGtrMinute + 30 * kGtrSecond);
        QCOMPARE(task.timeStr, QStringLiteral("1时30分 后结束"));
        QNClock::advance(kGtrMinute);
        QVERIFY(task.refreshTimeStr());
        QCOMPARE(task.timeStr, QStringLiteral("1时29分 后结束"));
        // 91 minutes have now gone by against an end at 90 min 30 s, so the task ended 30 s ago.
        // This refresh still returns true, because the text changes from countdown to date.
        QNClock::advance(90 * kGtrMinute);
        QVERIFY(task.refreshTimeStr());
        QCOMPARE(task.timeStr, QStringLiteral("2026/12/20 结束"));
        QVERIFY(!task.isNeedRefreshTime);
        // With the flag cleared a refresh reports no change, so a caller that redraws on true
        // stops doing so for this task.
        QVERIFY(!task.refreshTimeStr());
        QCOMPARE(task.timeStr, QStringLiteral("2026/12/20 结束"));
        // An end-date task never counts down.
        ECGuideTaskListModel later = gtrTaskEnding(72 * kGtrHour);
        // The clock stands at 11:31 by now and the end is more than 70 hours off, so the date was
        // chosen when the record was mapped and a refresh leaves it alone.
        QVERIFY(!later.refreshTimeStr());
        QCOMPARE(later.timeStr, QStringLiteral("2026/12/23 结束"));
    }

    void appointedOnlyByTheRange_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<bool>("appointed");
        QTest::newRow("2") << 2 << true;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("3") << 3 << false;
    }
    void appointedOnlyByTheRange()
    {
        QFETCH(int, range);
        QFETCH(bool, appointed);
        // What the answer says under the flag's own name is never taken.
        const auto task = QNModelMapper::map<ECGuideTaskListModel>(
            QJsonObject{{"customerDataRange", QString::number(range)}, {"isAppointCustomer", !appointed}});
        // Each row sends the flag as the opposite of the expected value, so a mapper that took it
        // would fail on all four. The range goes in as text and must still be read as a number.
        QCOMPARE(task.isAppointCustomer(), appointed);
    }

    void idsAsNumbersOrText()
    {
        const auto page = QNModelMapper::map<ECGuideTaskListPageModel>(QJsonObject{
            {"pageList", QJsonArray{QJsonObject{{"cyclicQuestId", 95001}}, QJsonObject{{"cyclicQuestId", "9000000000000095015"}},
                                    QJsonObject{{"cyclicQuestId", "x"}}}},
            {"totalCount", "3"}});
        QCOMPARE(page.totalCount, 3);
        // A numeric id becomes plain digits, with no decimal point or exponent.
        QCOMPARE(page.pageList.at(0).cyclicQuestId, QStringLiteral("95001"));
        QCOMPARE(page.pageList.at(0).cyclicQuestIdNumber(), 95001);
        // This id is above 2^53, so a JSON number held as a double would lose its last digits. As
        // text it keeps them all, and it still fits a qint64.
        QCOMPARE(page.pageList.at(1).cyclicQuestIdNumber(), Q_INT64_C(9000000000000095015));
        // Text that is no number gives 0 instead of failing the page, so 0 cannot be taken for a
        // real id.
        QCOMPARE(page.pageList.at(2).cyclicQuestIdNumber(), 0);
        // No end given: no made-up date.
        QVERIFY(page.pageList.at(0).timeStr.isEmpty());
    }

    // The list's own reader gives the mapper's records, field by field, whatever the answer
    // sends: numbers as text and text as numbers, wrong kinds, nulls and missing fields.
    void handReaderMatchesTheMapper_data()
    {
        // Only input is listed, no expected values: the mapper's own result for the same data is
        // what the reader is measured against.
        QTest::addColumn<QJsonObject>("data");
        // Ends in 90 minutes, inside the countdown range, so the fields derived from the end are
        // compared in their countdown form; the other sample record below has already ended.
        const QJsonObject full{{"cyclicQuestId", "95001"},
                               {"title", "回访沉睡客户"},
                               {"questType", 1},
                               {"customerDataRange", 2},
                               {"customerDataRangeDesc", "指定客户"},
                               {"completionQuantityDesc", "3/20人"},
                               {"completionRate", 0.15},
                               {"beginTime", double(kGtrNow - 7 * 24 * kGtrHour)},
                               {"endTime", double(kGtrNow + 90 * kGtrMinute)},
                               {"progressStatus", 0},
                               {"questStatus", 0},
                               {"dataRange", 1},
                               {"assessType", 1},
                               {"taskProgress", "15%"},
                               {"taskProgressNum", 15}};
        const auto one = [](const QJsonObject &task) {
            return QJsonObject{{"pageList", QJsonArray{task}}, {"totalCount", 1}};
        };
        QTest::newRow("every field") << one(full);
        QTest::newRow("numbers as text")
            << one(QJsonObject{{"cyclicQuestId", 95002}, {"questType", "2"}, {"customerDataRange", "2"},
                               {"completionRate", "0.5"}, {"endTime", QString::number(kGtrNow - kGtrHour)},
                               {"progressStatus", "1"}, {"questStatus", "1"}, {"dataRange", " 3 "},
                               {"taskProgressNum", "12.5"}, {"beginTime", "1797000000000"}});
        // Written as a double, this id cannot keep its exact digits. The row asks only that both
        // readers turn the same rounded number into the same text.
        QTest::newRow("text as numbers and yes/no")
            << one(QJsonObject{{"title", 12345}, {"customerDataRangeDesc", true}, {"completionQuantityDesc", 2.5},
                               {"taskProgress", false}, {"cyclicQuestId", 9000000000000095015.0}});
        // Covers objects and arrays where a plain value belongs, words where a number belongs, and
        // numbers that are negative, fractional or, like 1e30, beyond 64 bits.
        QTest::newRow("wrong kinds")
            << one(QJsonObject{{"title", QJsonObject{{"a", 1}}}, {"questType", QJsonArray{1}}, {"completionRate", "half"},
                               {"endTime", QJsonObject{}}, {"customerDataRange", "two"}, {"progressStatus", true},
                               {"questStatus", -1}, {"assessType", 1.5}, {"dataRange", 1e30}});
        QTest::newRow("nulls") << one(QJsonObject{{"title", QJsonValue::Null}, {"endTime", QJsonValue::Null},
                                                  {"questType", QJsonValue::Null}, {"cyclicQuestId", QJsonValue::Null}});
        // These keys carry the names of results the record works out for itself, so a reader that
        // copies them where the mapper does not would show up here.
        QTest::newRow("nothing but unknown keys")
            << one(QJsonObject{{"isAppointCustomer", true}, {"timeStr", "明天"}, {"isNeedRefreshTime", true}});
        QTest::newRow("a row height of its own") << one(QJsonObject{{"cellHeight", "80"}, {"endTime", double(kGtrNow + 30 * kGtrHour)}});
        QTest::newRow("countdown ends within a second")
            << one(QJsonObject{{"endTime", double(kGtrNow + kGtrSecond)}, {"questType", 4}});
        // One usable record among numbers, text, null and an array, while the total counts all
        // five. Which elements become rows has to match the mapper, and so does their order.
        QTest::newRow("elements that are no record")
            << QJsonObject{{"pageList", QJsonArray{1, "x", QJsonValue::Null, full, QJsonArray{}}}, {"totalCount", "5"}};
        QTest::newRow("no list, total as text") << QJsonObject{{"totalCount", "12"}};
        QTest::newRow("list of the wrong kind, total unreadable")
            << QJsonObject{{"pageList", QJsonObject{{"0", full}}}, {"totalCount", "many"}};
        QTest::newRow("empty") << QJsonObject{};

        // Pages of several records: each record whose keys differ from the one before it, in
        // number, name, case or script, reads as the mapper reads it.
        const QJsonObject other{{"cyclicQuestId", 95009},
                                {"title", "推广导购商品"},
                                {"questType", "2"},
                                {"customerDataRange", 1},
                                {"customerDataRangeDesc", ""},
                                {"completionQuantityDesc", "20/20人"},
                                {"completionRate", "1"},
                                {"beginTime", double(kGtrNow - 2 * 24 * kGtrHour)},
                                {"endTime", double(kGtrNow - kGtrHour)},
                                {"progressStatus", 1},
                                {"questStatus", 1},
                                {"dataRange", 2},
                                {"assessType", 2},
                                {"taskProgress", "100%"},
                                {"taskProgressNum", 100}};
        // Both helpers take the task by value, so the shared sample records stay unchanged for the
        // rows that follow.
        const auto without = [](QJsonObject task, const char *key) {
            task.remove(QLatin1String(key));
            return task;
        };
        const auto with = [](QJsonObject task, const char *key, const QJsonValue &value) {
            task.insert(QLatin1String(key), value);
            return task;
        };
        // The total is the number of elements, records or not: the mixed list at the end gives 6
        // for four records.
        const auto many = [](const QJsonArray &list) {
            return QJsonObject{{"pageList", list}, {"totalCount", list.size()}};
        };
        QTest::newRow("records with the same keys") << many({full, other, full, other});
        QTest::newRow("a key renamed") << many({full, with(without(other, "title"), "titles", "x"), full});
        QTest::newRow("a key in other case") << many({full, with(without(other, "title"), "Title", "大写"), other});
        // QJsonObject keeps its keys sorted, so zzz lands after title. The number of keys is the
        // same as in the record before, but several now sit at other positions.
        QTest::newRow("the last key renamed")
            << many({full, with(without(other, "taskProgressNum"), "zzz", 100), other});
        // endTimes sorts into the very place endTime has in the next record, so a reader that
        // remembers places must look at the name again and not go on skipping it.
        QTest::newRow("a key unknown before, known after")
            << many({with(without(full, "endTime"), "endTimes", 1), full, other});
        QTest::newRow("a key in another script") << many({full, with(without(other, "questType"), "任务类型", 3), full});
        // The records have 15, 14, 16 and 15 keys in turn, so each differs in number from the one
        // before it.
        QTest::newRow("a key fewer, then one more")
            << many({full, without(other, "endTime"), with(other, "isAppointCustomer", true), full});
        QTest::newRow("empty records between") << many({full, QJsonObject{}, other, QJsonObject{}, full});
        QTest::newRow("other elements between records")
            << many({full, 1, QJsonValue::Null, with(without(other, "title"), "titles", "x"), "x", other});
    }
    void handReaderMatchesTheMapper()
    {
        QFETCH(QJsonObject, data);
        // As built here and as read from the answer's text: the parser stores keys and whole
        // numbers its own way.
        const QJsonObject parsed = QJsonDocument::fromJson(QJsonDocument(data).toJson()).object();
        // The text round trip turns every value into what the parser makes of it, so a reader that
        // relies on how a value is stored would pass on one form and fail on the other.
        for (const QJsonObject &answer : {data, parsed}) {
            // Both results derive a countdown from the clock, which is fixed. On a running clock a
            // minute could pass between the two calls and make equal readers differ.
            const ECGuideTaskListPageModel expected = QNModelMapper::map<ECGuideTaskListPageModel>(answer);
            const ECGuideTaskListPageModel read = ECGuideTaskListRead::page(answer);
            QCOMPARE(read.totalCount, expected.totalCount);
            QCOMPARE(read.cellHeight, expected.cellHeight);
            // A failed QCOMPARE returns from the function, so the loop below can index both lists
            // by the same row.
            QCOMPARE(read.pageList.size(), expected.pageList.size());
            const QMetaObject &meta = ECGuideTaskListModel::staticMetaObject;
            for (qsizetype row = 0; row < read.pageList.size(); ++row) {
                // Walking the meta-object compares every declared property, including one added
                // later, and lets the failure message name the row and field.
                for (int p = 0; p < meta.propertyCount(); ++p) {
                    const QMetaProperty property = meta.property(p);
                    QVERIFY2(property.readOnGadget(&read.pageList[row]) == property.readOnGadget(&expected.pageList[row]),
                             qPrintable(QStringLiteral("row %1, %2").arg(row).arg(QLatin1String(property.name()))));
                }
                QVERIFY(read.pageList[row] == expected.pageList[row]);
            }
        }
    }

    // ---- the request

    void requestBody_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("finished");
        QTest::addColumn<bool>("search");
        QTest::addColumn<QVariant>("keyword"); // invalid: never set
        QTest::addColumn<QJsonObject>("query");
        QTest::newRow("in progress") << 0 << 999 << false << QVariant() << QJsonObject{{"progressStatus", 0}, {"questStatus", 999}};
        QTest::newRow("ended, completed") << 1 << 1 << false << QVariant() << QJsonObject{{"progressStatus", 1}, {"questStatus", 1}};
        // The keyword is set on the view model but the search flag is off, so it must stay out of
        // the request.
        QTest::newRow("keyword outside search mode") << 1 << 0 << false << QVariant(QStringLiteral("回访"))
                                                     << QJsonObject{{"progressStatus", 1}, {"questStatus", 0}};
        QTest::newRow("search before a keyword") << 999 << 999 << true << QVariant()
                                                 << QJsonObject{{"progressStatus", 999}, {"questStatus", 999}};
        QTest::newRow("search with an empty field") << 999 << 999 << true << QVariant(QString(""))
                                                    << QJsonObject{{"progressStatus", 999}, {"questStatus", 999}, {"keyword", ""}};
        QTest::newRow("search with a word") << 999 << 999 << true << QVariant(QStringLiteral("回访"))
                                            << QJsonObject{{"progressStatus", 999}, {"questStatus", 999}, {"keyword", "回访"}};
    }
    void requestBody()
    {
        QFETCH(int, status);
        QFETCH(int, finished);
        QFETCH(bool, search);
        QFETCH(QVariant, keyword);
        QFETCH(QJsonObject, query);
        auto vm = listOf(quint64(status), quint64(finished));
        vm->isSearch = search;
        // An invalid variant leaves the view model's keyword untouched, which is the state the row
        // for a search before any keyword needs.
        if (keyword.isValid())
            vm->keyword = keyword.toString();
        const auto load = ECTestCustomerBook::loadList(*vm, true);
        QCOMPARE(load.errors, 0);
        const QJsonObject sent = m_gateway->lastParam(kGtrList);
        // The whole object is compared, so a surplus key fails as well. That is how the rows
        // without an expected keyword prove that none was sent.
        QCOMPARE(sent.value("queryParameter").toObject(), query);
        QCOMPARE(sent.value("pageSize").toInt(), 10);
        QCOMPARE(sent.value("pageIndex").toInt(), 1);
        // Going through a variant accepts the store id as a number or as text. The value is the
        // store chosen in init().
        QCOMPARE(sent.value("storeId").toVariant().toString(), QStringLiteral("7002"));
    }

    // Twelve tasks in progress: ten, then two, and no more after the total.
    void pagesUpToTheTotal()
    {
        auto vm = listOf(0, 999);
        QCOMPARE(vm->totalCount, 0);
        auto load = ECTestCustomerBook::loadList(*vm, true);
        // 10 of 12 tasks are in, so the view model has to report that a further page exists.
        QVERIFY(load.more);
        QCOMPARE(vm->totalCount, 12);
        QCOMPARE(vm->dataList().size(), 10);
        // Passing false asks for the next page and appends it, where true starts over.
        load = ECTestCustomerBook::loadList(*vm, false);
        QCOMPARE(m_gateway->lastParam(kGtrList).value("pageIndex").toInt(), 2);
        QVERIFY(!load.more);
        // From the last row of page 1 to the end: exactly three ids show that page 2 joins on
        // without a gap or a repeat, and that there are 12 rows.
        QCOMPARE(gtrIds(*vm).mid(9), (QStringList{"95012", "95013", "95014"}));
        // A refresh starts again from page 1 and replaces the rows.
        load = ECTestCustomerBook::loadList(*vm, true);
        QCOMPARE(vm->dataList().size(), 10);
        QCOMPARE(vm->taskAt(0)->cyclicQuestId, QStringLiteral("95001"));
        // Holds because the sandbox and the client share the same fixed now; 90 minutes remain.
        QCOMPARE(vm->taskAt(0)->timeStr, QStringLiteral("1时30分 后结束"));
        QCOMPARE(vm->taskAt(3)->cyclicQuestId, QStringLiteral("95004"));
        QVERIFY(vm->taskAt(3)->customerDataRangeDesc.isEmpty());
    }

    // Data without its list gives no rows, and without its total no further page; a task
    // without a title is a row with an empty title. A task without its id, or a first page that
    // counts tasks it does not list, is told.
    void missingListGivesNoRows_data()
    {
        // Where an error is expected, 10 rows means that those of the earlier good load are still
        // there.
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("errors");
        QTest::newRow("no list, no total") << QJsonObject{} << 0 << 0;
        QTest::newRow("a task without a title")
            << QJsonObject{{"pageList", QJsonArray{QJsonObject{{"cyclicQuestId", "96001"}, {"questType", 1}}}}} << 1 << 0;
        // A first page that claims 12 tasks and lists none contradicts itself, so it is rejected.
        // Without the total, as in the first row, it would pass as an empty page.
        QTest::newRow("a count of tasks but no list")
            << QJsonObject{{"totalCount", 12}} << 10 << 1;
        QTest::newRow("a task without its id")
            << QJsonObject{{"pageList", QJsonArray{QJsonObject{{"title", "回访老客"}, {"questType", 1}}}}} << 10 << 1;
    }
    void missingListGivesNoRows()
    {
        QFETCH(QJsonObject, data);
        QFETCH(int, rows);
        QFETCH(int, errors);
        auto vm = listOf(0, 999);
        // A good page goes in first. Starting from an empty list, rows that were kept could not be
        // told from rows that never came.
        QVERIFY(ECTestCustomerBook::loadList(*vm, true).more);
        m_gateway->setFixture(kGtrList, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        const auto load = ECTestCustomerBook::loadList(*vm, true);
        QCOMPARE(load.errors, errors);
        QCOMPARE(vm->dataList().size(), rows);
        if (errors) {
            QCOMPARE(vm->totalCount, 12);
            QVERIFY(QNTestToast::appears(QStringLiteral("导购任务数据格式错误")));
            return;
        }
        QVERIFY(!load.more);
        // The total comes from the answer and is not counted from the rows: it is 0 even where one
        // task is listed, and so no further page is offered.
        QCOMPARE(vm->totalCount, 0);
        QVERIFY(!QNTestToast::shown());
        if (rows)
            QCOMPARE(vm->taskAt(0)->title, QString());
    }

    // The answers the list cannot read keep the rows and the total; each is told. Objects cut
    // to their first key leave a page that lists nothing, shown as no tasks.
    void badAnswersKeepTheRows_data() { QNTestBadAnswers::addRows(QStringLiteral("导购任务数据格式错误")); }
    void badAnswersKeepTheRows()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        auto vm = listOf(0, 999);
        QVERIFY(ECTestCustomerBook::loadList(*vm, true).more);
        const QString first = vm->taskAt(0)->cyclicQuestId;
        const SandboxGateway::DataFault fault = QNTestBadAnswers::kinds().at(kind).fault;
        m_gateway->setBehaviour(kGtrList, QNTestBadAnswers::behaviour(fault));
        const auto load = ECTestCustomerBook::loadList(*vm, true);
        // Cleared before the first check, since a failing QCOMPARE leaves the function at once and
        // would skip it.
        m_gateway->clearBehaviours();
        if (fault == SandboxGateway::DataFault::FirstKeyOnly) {
            // Only the page's index is left: no list and no total, which is a page of no tasks.
            QCOMPARE(load.errors, 0);
            QVERIFY(!QNTestToast::shown());
            QCOMPARE(vm->dataList().size(), 0);
            QCOMPARE(vm->totalCount, 0);
            return;
        }
        QCOMPARE(load.errors, 1);
        QVERIFY(QNTestToast::appears(message));
        QCOMPARE(vm->dataList().size(), 10);
        QCOMPARE(vm->totalCount, 12);
        // Ten rows alone could also be a different ten, so the first id is compared too.
        QCOMPARE(vm->taskAt(0)->cyclicQuestId, first);
    }

    // A refusal and an unreadable answer keep the rows and the total; each says why.
    void failuresKeepTheRows_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        // For a refusal the user is shown the gateway's own errmsg. The two rows below report
        // success in errcode but carry unusable data, so there the message is the list's own.
        QTest::newRow("refused") << QJsonObject{{"errcode", "50001"}, {"errmsg", "任务服务繁忙"}} << "任务服务繁忙";
        QTest::newRow("list that is no list")
            << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"pageList", "95001"}, {"totalCount", 1}}}}
            << "导购任务数据格式错误";
        QTest::newRow("data that is no object") << QJsonObject{{"errcode", "0"}, {"data", QJsonArray{1, 2}}}
                                                << "导购任务数据格式错误";
    }
    void failuresKeepTheRows()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        auto vm = listOf(0, 999);
        QVERIFY(ECTestCustomerBook::loadList(*vm, true).more);
        m_gateway->setFixture(kGtrList, answer);
        const auto load = ECTestCustomerBook::loadList(*vm, true);
        QCOMPARE(load.errors, 1);
        QCOMPARE(vm->dataList().size(), 10);
        // Still the total of the good load. One of the bad answers carries a total of 1, which
        // must not be taken over when its list is rejected.
        QCOMPARE(vm->totalCount, 12);
        QVERIFY(QNTestToast::appears(message));
    }

    // The answer to an older request, arriving after a newer one, changes nothing.
    void olderAnswerDropped()
    {
        auto vm = listOf(0, 999);
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        // Only the first request is held. The second goes to the same endpoint and has to be
        // answered straight away to overtake it.
        hold.times = 1;
        m_gateway->setBehaviour(kGtrList, hold);
        int firstCalls = 0;
        // Both callbacks raise the same counter, so a dropped answer shows as 0 whether it would
        // have ended in success or in an error.
        vm->loadDatas(true, [&](bool) { ++firstCalls; }, [&] { ++firstCalls; });
        // The second request may go out only once the first is held. Otherwise the second could be
        // the one that uses up the single hold.
        QTRY_COMPARE(m_gateway->heldCount(kGtrList), 1);
        // Another filter gives a different answer, 3 tasks against 12, so rows or a total from the
        // older one would be noticed.
        vm->status = 1;
        const auto load = ECTestCustomerBook::loadList(*vm, true);
        QCOMPARE(vm->totalCount, 3);
        m_gateway->release(kGtrList);
        // Waits for the released answer to come in completely. Checking sooner would pass simply
        // because it had not arrived yet.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(firstCalls, 0);
        QCOMPARE(load.errors, 0);
        QCOMPARE(gtrIds(*vm), (QStringList{"95005", "95006", "9000000000000095015"}));
        QCOMPARE(vm->totalCount, 3);
    }
};

// The test class is declared in a .cpp file, so its meta-object code has to be included here,
// after the class, for the slots to be found and linked.
QN_TEST_MAIN(tst_ECGuideTaskRecords)
#include "tst_ECGuideTaskRecords.moc"

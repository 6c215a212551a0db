// The guide task's material row read from the server's JSON: the time line by material type and
// activity times against the clock (swapped times, one time only, no time, times that do not
// read, no added time: never "(null)" nor "活动已结束" for a time nobody sent), the second line,
// the progress texts and the row heights, and the appointed-customer range.

#include "QNTestMain.h"
#include "ECMaterialListModel.h"
#include "QNClock.h"

#include <QJsonObject>
#include <QTest>

namespace {
// 2023-05-05 10:00 in UTC+8.
constexpr qint64 kLmNowMs = 1683252000000;
} // namespace

// What a row shows depends on the current time, so the tests run against a pinned clock: init()
// sets it and cleanup() releases it around every test function and every data row.
class tst_ECMaterialListModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs again before each data row. That matters because timeLine() moves the clock a year
    // ahead, and the next row must start from 10:00 on 5 May 2023 once more.
    void init()
    {
        QNClock::setFixed(kLmNowMs);
        // The activity times carry no zone. The pinned instant is 02:00 in UTC and reads as 10:00
        // only with this offset of 28800 seconds, which the boundary rows of timeLine_data()
        // depend on.
        QNClock::setUtcOffsetSecondsForTesting(8 * 3600);
    }
    // Qt Test calls this after a failed test too, so neither the pinned time nor the offset leaks
    // into whatever runs next. The empty optional takes the offset override away.
    void cleanup()
    {
        QNClock::reset();
        QNClock::setUtcOffsetSecondsForTesting(std::nullopt);
    }

    void timeLine_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("timeStr");
        // Builds a type 1 row and lays the given keys over it. A key that is absent from times
        // stays absent in the JSON, which is what separates the "no times" row from the "null
        // times" row.
        const auto activity = [](const QJsonObject &times) {
            QJsonObject row{{"type", 1}, {"title", "春季活动"}};
            for (auto it = times.begin(); it != times.end(); ++it)
                row.insert(it.key(), it.value());
            return row;
        };
        QTest::newRow("before the start") << activity({{"startTime", "2023-05-06 10:00"}, {"endTime", "2023-05-10 10:00"}})
                                          << QStringLiteral("开始时间：2023-05-06 10:00");
        QTest::newRow("running") << activity({{"startTime", "2023-05-01 10:00"}, {"endTime", "2023-05-10 10:00"}})
                                 << QStringLiteral("结束时间：2023-05-10 10:00");
        // The start equals the clock to the minute. That already counts as started, so the line
        // shows the end time.
        QTest::newRow("at the start") << activity({{"startTime", "2023-05-05 10:00"}, {"endTime", "2023-05-10 10:00"}})
                                      << QStringLiteral("结束时间：2023-05-10 10:00");
        // The end itself is still inside the activity; only the next row, whose end at 09:59 is
        // one minute behind the clock, counts as over.
        QTest::newRow("at the end") << activity({{"startTime", "2023-05-01 10:00"}, {"endTime", "2023-05-05 10:00"}})
                                    << QStringLiteral("结束时间：2023-05-05 10:00");
        QTest::newRow("over") << activity({{"startTime", "2023-04-01 10:00"}, {"endTime", "2023-05-05 09:59"}})
                              << QStringLiteral("活动已结束");
        // Once swapped, the activity runs from 1 May to 10 May and the clock lies between, so the
        // end line appears. Without the swap, a start on 10 May would still be ahead and the start
        // line would appear.
        QTest::newRow("start after the end") << activity({{"startTime", "2023-05-10 10:00"}, {"endTime", "2023-05-01 10:00"}})
                                             << QStringLiteral("结束时间：2023-05-10 10:00");
        // With one time alone the clock is not consulted: an end more than a month past is still
        // shown as the end time, not as an ended activity.
        QTest::newRow("only an end long past") << activity({{"endTime", "2023-04-01 10:00"}})
                                               << QStringLiteral("结束时间：2023-04-01 10:00");
        QTest::newRow("only a start") << activity({{"startTime", "2023-06-01 10:00"}}) << QStringLiteral("开始时间：2023-06-01 10:00");
        QTest::newRow("no times") << activity({}) << QString();
        QTest::newRow("null times") << activity({{"startTime", QJsonValue()}, {"endTime", QJsonValue()}}) << QString();
        // One unreadable time empties the whole line. It does not fall back to the readable start,
        // as a row with only a start would.
        QTest::newRow("an end that does not read") << activity({{"startTime", "2023-05-01 10:00"}, {"endTime", "下周"}})
                                                   << QString();
        // Here "(null)" is ordinary text in the JSON, not a null value, and must not reach the
        // screen.
        QTest::newRow("a start that does not read") << activity({{"startTime", "(null)"}, {"endTime", "2023-05-10 10:00"}})
                                                    << QString();
        // Type 3 reads createTime instead of the activity times, and its label ends in an ASCII
        // colon where the activity labels use the full-width one.
        QTest::newRow("image-text") << QJsonObject{{"type", 3}, {"createTime", "2023-05-01 08:30"}}
                                    << QStringLiteral("添加时间:2023-05-01 08:30");
        // The label stays, with nothing after it, when there is no added time.
        QTest::newRow("image-text without an added time") << QJsonObject{{"type", 3}} << QStringLiteral("添加时间:");
        QTest::newRow("image-text with a null added time") << QJsonObject{{"type", 3}, {"createTime", QJsonValue()}}
                                                           << QStringLiteral("添加时间:");
        QTest::newRow("shop page") << QJsonObject{{"type", 2}, {"createTime", "2023-05-01 08:30"}} << QString();
        QTest::newRow("interactive marketing") << QJsonObject{{"type", 5}, {"startTime", "2023-05-01 10:00"}} << QString();
        // The type may arrive as the text "3", and the added time is passed through as sent, here
        // without an hour.
        QTest::newRow("type as text") << QJsonObject{{"type", "3"}, {"createTime", "2023-05-02"}}
                                      << QStringLiteral("添加时间:2023-05-02");
    }
    void timeLine()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, timeStr);
        const ECMaterialListModelPtr row = ECMaterialListModel::modelWithJson(json);
        QCOMPARE(row->timeStr(), timeStr);
        QVERIFY(!row->timeStr().contains(QStringLiteral("null")));
        // Kept: the clock moving on changes nothing once read.
        QNClock::setFixed(kLmNowMs + 365LL * 24 * 3600 * 1000);
        // The factor 365LL makes the product 64-bit; 31536000000 ms would overflow a 32-bit int. A
        // year later the "running" activity would be over if it were worked out again, so an equal
        // text shows that the first result was kept.
        QCOMPARE(row->timeStr(), timeStr);
    }

    void swappedTimesAreSwappedOnTheRow()
    {
        const ECMaterialListModelPtr row = ECMaterialListModel::modelWithJson(
            QJsonObject{{"type", 1}, {"startTime", "2023-05-10 10:00"}, {"endTime", "2023-05-01 10:00"}});
        // The returned text is not needed here. The line is read first because the checks below
        // are about the row's own fields after that read.
        row->timeStr();
        QCOMPARE(row->startTime, QStringLiteral("2023-05-01 10:00"));
        QCOMPARE(row->endTime, QStringLiteral("2023-05-10 10:00"));
    }

    // The counterpart of the kept text in timeLine(): an empty result is not held on to, so a time
    // set on the row afterwards is picked up by the next read.
    void anActivityWithoutTimesIsWorkedOutAgain()
    {
        const ECMaterialListModelPtr row = ECMaterialListModel::modelWithJson(QJsonObject{{"type", 1}});
        QCOMPARE(row->timeStr(), QString());
        row->endTime = QStringLiteral("2023-05-20 18:00");
        QCOMPARE(row->timeStr(), QStringLiteral("结束时间：2023-05-20 18:00"));
    }

    void secondLineAndHeight_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("skuStr");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<bool>("showEachProgress");
        QTest::addColumn<double>("height");
        const QJsonObject texts{{"description", "图文描述"}, {"group", "夏季分组"}};
        // A null progress leaves the key out, while an empty one sends it as "". QString() and ""
        // are therefore different inputs in the rows below, though both must end without a
        // progress text.
        const auto row = [&](int type, const QString &progress) {
            QJsonObject json = texts;
            json.insert("type", type);
            if (!progress.isNull())
                json.insert("simpleProgressRateDesc", progress);
            return json;
        };
        // Every row carries both texts, so the type alone decides the second line: type 1 takes
        // the group, type 3 the description, and types 2 and 5 neither.
        QTest::newRow("activity") << row(1, QString()) << QStringLiteral("夏季分组") << QString() << false << 100.0;
        QTest::newRow("activity with progress") << row(1, "2/5") << QStringLiteral("夏季分组") << QStringLiteral("任务进度2/5")
                                                << true << 126.0;
        QTest::newRow("image-text with progress") << row(3, "1/5") << QStringLiteral("图文描述") << QStringLiteral("任务进度1/5")
                                                  << true << 126.0;
        // Progress adds 22.5 to the base height of 100 for type 2, against 26 for types 1 and 3.
        QTest::newRow("shop page with progress") << row(2, "3/5") << QString() << QStringLiteral("任务进度3/5") << true << 122.5;
        QTest::newRow("empty progress") << row(2, "") << QString() << QString() << false << 100.0;
        // The progress text and its flag do not depend on the type, but the height does: type 5
        // gets 0 even with progress to show.
        QTest::newRow("other type with progress") << row(5, "1/2") << QString() << QStringLiteral("任务进度1/2") << true << 0.0;
    }
    void secondLineAndHeight()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, skuStr);
        QFETCH(QString, progress);
        QFETCH(bool, showEachProgress);
        QFETCH(double, height);
        const ECMaterialListModelPtr model = ECMaterialListModel::modelWithJson(json);
        // The getters are called before the plain fields showEachProgress and cellHeight are read.
        // Keep that order, since these rows say nothing about the fields of a model whose getters
        // have not yet run.
        QCOMPARE(model->skuStr(), skuStr);
        QCOMPARE(model->simpleProgressRateDesc(), progress);
        QCOMPARE(model->showEachProgress, showEachProgress);
        QCOMPARE(model->cellHeight, height);
    }

    void overallProgressAndCustomerRange()
    {
        const ECMaterialListModelPtr appointed = ECMaterialListModel::modelWithJson(
            QJsonObject{{"type", 1}, {"totalProgressRateDesc", "3/10"}, {"customerDataRange", 2}});
        // The overall progress is wrapped in parentheses, unlike the single one, which gets a
        // label in front.
        QCOMPARE(appointed->totalProgressRateDesc(), QStringLiteral("(3/10)"));
        QVERIFY(appointed->showAllProgress);
        // A customerDataRange of 2 means appointed customers; the value 1 in the second row does
        // not.
        QVERIFY(appointed->isAppointCustomer());
        const ECMaterialListModelPtr open = ECMaterialListModel::modelWithJson(
            QJsonObject{{"type", 1}, {"totalProgressRateDesc", ""}, {"customerDataRange", 1}});
        // An empty overall progress stays empty and does not turn into a bare "()".
        QCOMPARE(open->totalProgressRateDesc(), QString());
        QVERIFY(!open->showAllProgress);
        QVERIFY(!open->isAppointCustomer());
        // Not an object: a row with every default.
        const ECMaterialListModelPtr broken = ECMaterialListModel::modelWithJson(QJsonValue(QStringLiteral("oops")));
        // The type falls back to 0, which has no time line, so the next check expects an empty
        // text. The cast gives both sides of QCOMPARE the same type.
        QCOMPARE(broken->type, quint64(0));
        QCOMPARE(broken->timeStr(), QString());
        QCOMPARE(broken->title(), QStringLiteral(" "));
    }
};

// The .moc name below follows this source file's base name, so renaming the file means changing
// that include as well.
QN_TEST_MAIN(tst_ECMaterialListModel)
#include "tst_ECMaterialListModel.moc"

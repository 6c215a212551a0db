// The filter records: a filter group's option list, chosen option and row height from JSON; the
// options' values kept as the server wrote them; a period's day texts and display text from
// JSON; the period copy that leaves the list entry untouched; the period list's presets and
// period in force; the calendar's range text turned into the period in force.

#include "QNTestMain.h"
#include "ECStatisticsDataOverFiltrateModel.h"
#include "ECStatisticsDataOverFiltrateViewModel.h"
#include "ECStatisticsFiltrateTypeModel.h"
#include "QNClock.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

namespace {
// Builds `count` options whose values run from 0 to count - 1, all in use; with 0 it gives an
// empty array, which is still a valid option list, unlike the broken and missing ones in
// groupFromJson.
QJsonArray sfrOptions(int count)
{
    QJsonArray options;
    for (int i = 0; i < count; ++i)
        options.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("选项%1").arg(i)},
                                   {QStringLiteral("value"), i},
                                   {QStringLiteral("isUse"), true}});
    return options;
}

// QDateTime built without a time zone takes the date and time as local, so a day such as
// 2026.03.01 can be expected as text whatever zone the machine runs in.
qint64 sfrLocalMs(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s)).toMSecsSinceEpoch();
}

// Carries no display text of its own, so whatever disDateStr a test reads from such a period was
// worked out by the model.
QJsonObject sfrPeriod(const QString &name, qint64 dateType, qint64 begin, qint64 end)
{
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("dateType"), dateType},
                       {QStringLiteral("beginDate"), begin},
                       {QStringLiteral("endDate"), end}};
}
} // namespace

// The models and the view model are driven directly here, with no page and no server. The group
// tests cover an option list and its choice, the period tests cover one period, and the last ones
// cover how the view model picks or rewrites the period in force. Periods in force are compared by
// pointer as well as by value, because list entries must stay untouched when the chosen period
// changes.
class tst_ECStatisticsFiltrateRecords : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, also after a failed one, so the clock fixed
    // in customDateText never reaches another test.
    void cleanup() { QNClock::reset(); }

    // Three options share a row and each started row adds 45: four options need two rows, so 90,
    // and seven need three, so 135. The pairs three/four and six/seven stand on either side of a
    // row break.
    void groupRowHeight_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("height");
        QTest::newRow("none") << 0 << 0.0;
        QTest::newRow("one") << 1 << 45.0;
        QTest::newRow("three") << 3 << 45.0;
        QTest::newRow("four") << 4 << 90.0;
        QTest::newRow("six") << 6 << 90.0;
        QTest::newRow("seven") << 7 << 135.0;
    }
    void groupRowHeight()
    {
        QFETCH(int, count);
        QFETCH(double, height);
        const auto group = ECStatisticsFiltrateTypeModel::modelWithJson(
            QJsonObject{{QStringLiteral("filterName"), QStringLiteral("访客类型")},
                        {QStringLiteral("fieldName"), QStringLiteral("visitorType")},
                        {QStringLiteral("filterValueList"), sfrOptions(count)}});
        QCOMPARE(group->cellHeight, height);
        QCOMPARE(group->filterValueList.size(), count);
        // The chosen option has to be the very object in the list, not an equal copy, hence the
        // pointer comparison; with no options there is nothing to choose and the pointer stays
        // null.
        if (count == 0)
            QVERIFY(!group->selectItem);
        else
            QCOMPARE(group->selectItem.get(), group->filterValueList.first().get());
    }

    // Feeds one array that mixes sound, odd and unusable entries, to show that a bad entry costs
    // only itself and not the rest of the list.
    void groupFromJson()
    {
        const auto groups = ECStatisticsFiltrateTypeModel::modelsWithJson(QJsonDocument::fromJson(R"([
            {"filterName":"访客类型","filterSort":"2","filterType":1,"fieldName":"visitorType",
             "filterValueList":[{"name":"不限","value":-1,"isUnlimited":true,"isUse":true,"type":0},
                                {"name":"新客","value":"new","isUse":true},
                                {"name":"老客","value":2.5,"isUse":false},
                                "not an option"]},
            "not a group",
            {"filterName":"无选项","fieldName":"none","filterValueList":"broken"},
            {"filterName":"缺选项","fieldName":"missing"}
        ])").array());
        // Four entries give three groups: the plain string is skipped, while the two groups
        // without a usable option list are kept, at positions 1 and 2.
        QCOMPARE(groups.size(), 3);
        const auto &visitor = groups.at(0);
        QCOMPARE(visitor->filterName, QStringLiteral("访客类型"));
        // The JSON holds this number as the text "2", so the model has to convert it rather than
        // accept numbers alone.
        QCOMPARE(visitor->filterSort, 2);
        QCOMPARE(visitor->filterType, 1);
        QCOMPARE(visitor->fieldName, QStringLiteral("visitorType"));
        QCOMPARE(visitor->filterValueList.size(), 3);
        // Comparing as QJsonValue checks the kind as well as the content: -1 stays a number, "new"
        // stays text and 2.5 keeps its fraction. Storing values as int would turn 2.5 into 2 and
        // lose "new".
        QCOMPARE(visitor->filterValueList.at(0)->value, QJsonValue(-1));
        QVERIFY(visitor->filterValueList.at(0)->isUnlimited);
        QCOMPARE(visitor->filterValueList.at(1)->value, QJsonValue(QStringLiteral("new")));
        QCOMPARE(visitor->filterValueList.at(2)->value, QJsonValue(2.5));
        // An option that is not in use stays in the list with its flag off; only the entry that is
        // no object was left out, which is why the size above is 3 and not 4.
        QVERIFY(!visitor->filterValueList.at(2)->isUse);
        QCOMPARE(visitor->selectItem->name, QStringLiteral("不限"));
        QCOMPARE(visitor->cellHeight, 45.0);
        // A broken or missing option list is an empty group: nothing chosen, no row.
        for (int i : {1, 2}) {
            QVERIFY(groups.at(i)->filterValueList.isEmpty());
            QVERIFY(!groups.at(i)->selectItem);
            QCOMPARE(groups.at(i)->cellHeight, 0.0);
        }
        // A value that is not an array gives an empty list of groups, so callers can pass on a
        // field of the wrong kind.
        QVERIFY(ECStatisticsFiltrateTypeModel::modelsWithJson(QJsonValue(QStringLiteral("x"))).isEmpty());
    }

    // The row height is worked out for the first list and then kept. One option alone would give
    // 45, yet the second call leaves the 90 of the first four options in place.
    void groupHeightMeasuredOnce()
    {
        ECStatisticsFiltrateTypeModel group;
        QList<ECStatisticsFiltrateTypeItemModelPtr> options;
        for (int i = 0; i < 4; ++i)
            options.append(std::make_shared<ECStatisticsFiltrateTypeItemModel>());
        group.setFilterValueList(options);
        QCOMPARE(group.cellHeight, 90.0);
        // mid() copies the shared pointers, not the options, so the first option is the same
        // object in both lists and the choice can be checked by pointer.
        group.setFilterValueList(options.mid(0, 1));
        QCOMPARE(group.cellHeight, 90.0);
        QCOMPARE(group.selectItem.get(), options.first().get());
    }

    // Rows carry raw JSON bytes rather than objects, so that a row can also write numbers as text
    // or leave fields out.
    void periodFromJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("dateType");
        QTest::addColumn<QString>("beginDateStr");
        QTest::addColumn<QString>("endDateStr");
        QTest::addColumn<QString>("disDateStr");
        // The first and the last second of March in local time, so that the end still falls on the
        // 31st.
        const qint64 b = sfrLocalMs(2026, 3, 1);
        const qint64 e = sfrLocalMs(2026, 3, 31, 23, 59, 59);
        const auto json = [](const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); };
        // The display text is the name even though begin and end lie a month apart; for types 0
        // and 1 the days fill only the two day texts.
        QTest::newRow("today shows its name")
            << json(sfrPeriod(QStringLiteral("今日"), 0, b, e)) << qint64(0) << QStringLiteral("2026.03.01")
            << QStringLiteral("2026.03.31") << QStringLiteral("今日");
        QTest::newRow("yesterday shows its name")
            << json(sfrPeriod(QStringLiteral("昨日"), 1, b, b)) << qint64(1) << QStringLiteral("2026.03.01")
            << QStringLiteral("2026.03.01") << QStringLiteral("昨日");
        QTest::newRow("other preset shows its days")
            << json(sfrPeriod(QStringLiteral("近7日"), 2, b, e)) << qint64(2) << QStringLiteral("2026.03.01")
            << QStringLiteral("2026.03.31") << QStringLiteral("2026.03.01 - 2026.03.31");
        // Dividing by 1000 gives about 1.77 billion. Read as milliseconds that would be a day in
        // January 1970, so the model has to recognise seconds by itself.
        QTest::newRow("seconds read as seconds")
            << json(sfrPeriod(QStringLiteral("近30日"), 3, b / 1000, e / 1000)) << qint64(3)
            << QStringLiteral("2026.03.01") << QStringLiteral("2026.03.31") << QStringLiteral("2026.03.01 - 2026.03.31");
        // Type and dates arrive as JSON strings here and must give the same result as numbers.
        QTest::newRow("dates as text")
            << QByteArray(QStringLiteral(R"({"name":"本月","dateType":"4","beginDate":"%1","endDate":"%2"})")
                              .arg(b).arg(e).toUtf8())
            << qint64(4) << QStringLiteral("2026.03.01") << QStringLiteral("2026.03.31")
            << QStringLiteral("2026.03.01 - 2026.03.31");
        // Without dates there is no range to build, so the server's own display text must survive.
        // QString() matches an empty text as well, since the two compare equal.
        QTest::newRow("no days keeps the given text")
            << QByteArray(R"({"name":"自定义","dateType":5,"disDateStr":"请选择"})") << qint64(5) << QString()
            << QString() << QStringLiteral("请选择");
    }
    void periodFromJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, dateType);
        QFETCH(QString, beginDateStr);
        QFETCH(QString, endDateStr);
        QFETCH(QString, disDateStr);
        const auto period = ECStatisticsDataOverFiltrateModel::modelWithJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(period->dateType, dateType);
        QCOMPARE(period->beginDateStr, beginDateStr);
        QCOMPARE(period->endDateStr, endDateStr);
        QCOMPARE(period->disDateStr, disDateStr);
    }

    // Equal content in a separate object: first the copy is compared by value, then it is changed
    // and the entry is read again.
    void periodCopyIsIndependent()
    {
        const auto entry = ECStatisticsDataOverFiltrateModel::modelWithJson(
            sfrPeriod(QStringLiteral("近7日"), 2, sfrLocalMs(2026, 3, 1), sfrLocalMs(2026, 3, 7, 23, 59, 59)));
        const auto copy = entry->copyModel();
        QVERIFY(copy.get() != entry.get());
        QCOMPARE(*copy, *entry);
        // Setting the begin date also refreshes the day text, which is why the copy reads
        // 2025.01.01 further down without any other call.
        copy->setBeginDate(sfrLocalMs(2025, 1, 1));
        copy->name = QStringLiteral("自定义");
        QCOMPARE(entry->beginDateStr, QStringLiteral("2026.03.01"));
        QCOMPARE(entry->name, QStringLiteral("近7日"));
        QCOMPARE(copy->beginDateStr, QStringLiteral("2025.01.01"));
    }

    void filltersPresetsAndPeriodInForce()
    {
        ECStatisticsDataOverFiltrateViewModel vm;
        // Before a list is set the optional holds no value, which is a different state from a list
        // that is empty.
        QVERIFY(!vm.fillters().has_value());
        QVERIFY(!vm.selectFillterModel());
        const qint64 d = sfrLocalMs(2026, 3, 1);
        // Two entries have type 0 and one has type 5, so the order of the list and both special
        // types can be told apart in the results.
        const auto list = ECStatisticsDataOverFiltrateModel::modelsWithJson(QJsonArray{
            sfrPeriod(QStringLiteral("今日"), 0, d, d), sfrPeriod(QStringLiteral("自定义"), 5, d, d),
            sfrPeriod(QStringLiteral("昨日"), 1, d, d), sfrPeriod(QStringLiteral("今天"), 0, d, d),
            sfrPeriod(QStringLiteral("近7日"), 2, d, d)});
        vm.setFillters(list);
        QCOMPARE(vm.fillters()->size(), 5);
        QStringList presets;
        for (const auto &p : vm.disFillter())
            presets << p->name;
        // The type 5 entry is left out of the presets and the other four keep their order; two
        // entries of the same type are not merged.
        QCOMPARE(presets, (QStringList{QStringLiteral("今日"), QStringLiteral("昨日"), QStringLiteral("今天"),
                                       QStringLiteral("近7日")}));
        // The last today entry wins, as a copy.
        QCOMPARE(vm.selectFillterModel()->name, QStringLiteral("今天"));
        QVERIFY(vm.selectFillterModel().get() != list.at(3).get());

        // A list without a today entry leaves the period in force as it was.
        const auto before = vm.selectFillterModel();
        vm.setFillters(ECStatisticsDataOverFiltrateModel::modelsWithJson(
            QJsonArray{sfrPeriod(QStringLiteral("自定义"), 5, d, d)}));
        QVERIFY(vm.disFillter().isEmpty());
        QCOMPARE(vm.selectFillterModel().get(), before.get());
    }

    // All rows are relative to the clock fixed in customDateText, 15 March 2026. A single day
    // equal to today or yesterday takes that preset's name and type; other input becomes type 5
    // with its days as display text.
    void customDateText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("dateType");
        QTest::addColumn<QString>("disDateStr");
        QTest::newRow("today") << QStringLiteral("2026/03/15") << QStringLiteral("今日") << qint64(0)
                               << QStringLiteral("今日");
        QTest::newRow("yesterday") << QStringLiteral("2026/03/14") << QStringLiteral("昨日") << qint64(1)
                                   << QStringLiteral("昨日");
        QTest::newRow("other day") << QStringLiteral("2026/03/10") << QStringLiteral("自定义") << qint64(5)
                                   << QStringLiteral("2026.03.10");
        // A day after today must not count as today or as yesterday, so it falls to the custom
        // type.
        QTest::newRow("tomorrow") << QStringLiteral("2026/03/16") << QStringLiteral("自定义") << qint64(5)
                                  << QStringLiteral("2026.03.16");
        QTest::newRow("range") << QStringLiteral("2026/03/01-2026/03/31") << QStringLiteral("自定义") << qint64(5)
                               << QStringLiteral("2026.03.01 - 2026.03.31");
        // A range stays custom even when it consists of exactly yesterday and today.
        QTest::newRow("range ending today") << QStringLiteral("2026/03/14-2026/03/15") << QStringLiteral("自定义")
                                            << qint64(5) << QStringLiteral("2026.03.14 - 2026.03.15");
    }
    void customDateText()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(qint64, dateType);
        QFETCH(QString, disDateStr);
        // The time is 10:30 while the text names only a day, so today has to be found by comparing
        // days, not moments.
        QNClock::setFixed(sfrLocalMs(2026, 3, 15, 10, 30));
        ECStatisticsDataOverFiltrateViewModel vm;
        const auto entry = ECStatisticsDataOverFiltrateModel::modelWithJson(sfrPeriod(QStringLiteral("今日"), 0, 1, 1));
        // With a type 0 entry in the list a copy of it is already in force when the text arrives,
        // so the checks at the end can tell whether the copy or the entry was written.
        vm.setFillters({entry});
        vm.selectCustomDateStr(text);
        QCOMPARE(vm.selectFillterModel()->name, name);
        QCOMPARE(vm.selectFillterModel()->dateType, dateType);
        QCOMPARE(vm.selectFillterModel()->disDateStr, disDateStr);
        // The list entry is never the one written.
        QCOMPARE(entry->name, QStringLiteral("今日"));
        QCOMPARE(entry->dateType, 0);
        QCOMPARE(entry->disDateStr, QStringLiteral("今日"));
    }

    // Checks both starting states: with no period in force an empty text must not create one, and
    // with one in force it must not alter it.
    void emptyCustomTextChangesNothing()
    {
        ECStatisticsDataOverFiltrateViewModel vm;
        vm.selectCustomDateStr(QString());
        QVERIFY(!vm.selectFillterModel());
        // Puts a period in force without any list having been set, so the second half does not
        // depend on setFillters.
        vm.fillFillterModel(QStringLiteral("近7日"), 2, QStringLiteral("x"));
        vm.selectCustomDateStr(QString());
        QCOMPARE(vm.selectFillterModel()->name, QStringLiteral("近7日"));
    }
};

QN_TEST_MAIN(tst_ECStatisticsFiltrateRecords)
#include "tst_ECStatisticsFiltrateRecords.moc"

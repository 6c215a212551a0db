// Field grouping of paged lists: runs of equal keys, the next page continuing the last group,
// server-made sections merged, and the new-part-only answer. Records are gadgets as the list
// models are, and plain maps.

#include "QNTestMain.h"
#include "QNArrayFieldGrouping.h"

#include <QTest>

// A verification-history row and an appointment day with its rows, as the list pages map them.
struct GroupingRecord
{
    // The grouping calls receive field names as plain strings, so a record has to offer its
    // members by name. The gadget macro gives the struct the static meta-object through which such
    // a property is read.
    Q_GADGET
    Q_PROPERTY(QString consumeDateGroup MEMBER consumeDateGroup)
    Q_PROPERTY(QString code MEMBER code)
public:
    QString consumeDateGroup;
    QString code;
    // GroupingDay's defaulted comparison needs this operator for its row list, and in Qt 6 a
    // QVariant holding a record compares by it too.
    friend bool operator==(const GroupingRecord &, const GroupingRecord &) = default;
};

struct GroupingDay
{
    Q_GADGET
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QList<GroupingRecord> reserveOrderList MEMBER reserveOrderList)
public:
    QString date;
    // The rows sit in a list of a concrete type, so joining two days has to work on a typed list
    // property. sectionsOfMaps() covers the plain QVariantList form.
    QList<GroupingRecord> reserveOrderList;
    friend bool operator==(const GroupingDay &, const GroupingDay &) = default;
};

namespace {
// "A1 A2 B3" → records with key A code 1, key A code 2, key B code 3.
QVariantList groupingRecords(const QString &spec)
{
    QVariantList records;
    // The key is exactly one character and the rest is the code, so "A12" gives key A and code 12.
    // Skipping empty parts makes an empty spec yield no records instead of one with an empty key.
    for (const QString &item : spec.split(u' ', Qt::SkipEmptyParts))
        records.append(QVariant::fromValue(GroupingRecord{item.left(1), item.mid(1)}));
    return records;
}

// Groups written back as "A:1,2 B:3".
QString groupingText(const QList<QNFieldGroup> &groups)
{
    QStringList parts;
    for (const QNFieldGroup &group : groups) {
        QStringList codes;
        // value() gives a default record when the variant holds another type, so a wrongly typed
        // record shows up as an empty code in the text.
        for (const QVariant &record : group.dataKey)
            codes.append(record.value<GroupingRecord>().code);
        parts.append(group.titleKey + u':' + codes.join(u','));
    }
    return parts.join(u' ');
}

// Each row repeats the day's date as its own key. An empty code list gives a day without rows.
QVariant groupingDay(const QString &date, const QString &codes)
{
    GroupingDay day{date, {}};
    for (const QString &code : codes.split(u',', Qt::SkipEmptyParts))
        day.reserveOrderList.append(GroupingRecord{date, code});
    return QVariant::fromValue(day);
}

QString groupingDaysText(const QVariantList &days)
{
    QStringList parts;
    for (const QVariant &value : days) {
        const GroupingDay day = value.value<GroupingDay>();
        QStringList codes;
        for (const GroupingRecord &row : day.reserveOrderList)
            codes.append(row.code);
        parts.append(day.date + u':' + codes.join(u','));
    }
    return parts.join(u' ');
}
} // namespace

class tst_QNArrayFieldGrouping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pages_data()
    {
        QTest::addColumn<QString>("firstPage");
        QTest::addColumn<QString>("nextPage");
        QTest::addColumn<QString>("afterFirst");
        QTest::addColumn<QString>("afterNext");
        // The key A comes back after B, and A4 must open a second A group rather than join A:1,2.
        // Only neighbours are grouped, so the order of the records is kept.
        QTest::newRow("runs, not global groups") << "A1 A2 B3 A4" << "" << "A:1,2 B:3 A:4" << "A:1,2 B:3 A:4";
        // The list ends with A:1 when the next page arrives. A2 has the same key and goes into
        // that group, then C3 opens a new one.
        QTest::newRow("next page continues the last group") << "B0 A1" << "A2 C3" << "B:0 A:1" << "B:0 A:1,2 C:3";
        QTest::newRow("next page starts a new group") << "A1" << "B2 B3" << "A:1" << "A:1 B:2,3";
        // The second call gets a pointer to an empty list here, so there is no last group to
        // compare with and A1 must start one.
        QTest::newRow("empty first page") << "" << "A1" << "" << "A:1";
    }

    void pages()
    {
        QFETCH(QString, firstPage);
        QFETCH(QString, nextPage);
        const QString key = QStringLiteral("consumeDateGroup");
        QList<QNFieldGroup> list = QNArrayFieldGrouping::modelList(groupingRecords(firstPage), QStringLiteral("GroupingRecord"), key);
        QTEST(groupingText(list), "afterFirst");
        // Passing the list makes the call continue it. The result comes back both through the
        // pointer and as the return value, and the two are compared below.
        const QList<QNFieldGroup> returned =
            QNArrayFieldGrouping::modelList(groupingRecords(nextPage), QStringLiteral("GroupingRecord"), key, &list);
        QTEST(groupingText(list), "afterNext"); // changed in place
        QCOMPARE(returned, list);
    }

    void mapRecordsAndMissingKeys()
    {
        // The third record lacks the key and the fourth is an invalid variant. Both read as the
        // empty key, and being neighbours they share one group, which makes two groups of two.
        const QVariantList records{QVariantMap{{"payTimeYMD", "2024-01-02"}, {"id", 1}},
                                   QVariantMap{{"payTimeYMD", "2024-01-02"}, {"id", 2}}, QVariantMap{{"id", 3}},
                                   QVariant()};
        const QList<QNFieldGroup> groups =
            QNArrayFieldGrouping::modelList(records, QString(), QStringLiteral("payTimeYMD"));
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0).titleKey, QStringLiteral("2024-01-02"));
        QCOMPARE(groups.at(0).dataKey.size(), 2);
        QCOMPARE(groups.at(1).titleKey, QString()); // no key: the empty key
        QCOMPARE(groups.at(1).dataKey.size(), 2);
    }

    void sections_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("merged");
        QTest::addColumn<QString>("incomingAfter");
        // X is the last existing day, so row 3 joins its rows and the incoming X is taken out.
        // Only Y:4 is left in the incoming list, and it is appended as a day of its own.
        QTest::newRow("same day continues") << "X:1,2" << "X:3 Y:4" << "X:1,2,3 Y:4" << "Y:4";
        QTest::newRow("other day appended") << "X:1" << "Y:2 Z:3" << "X:1 Y:2 Z:3" << "Y:2 Z:3";
        QTest::newRow("nothing new") << "X:1" << "" << "X:1" << "";
        QTest::newRow("no existing sections") << "" << "X:1" << "X:1" << "X:1";
    }

    void sections()
    {
        // Days are separated by spaces, the date ends at the first colon and the codes are
        // separated by commas: "X:1,2" is day X with rows 1 and 2.
        const auto parse = [](const QString &text) {
            QVariantList days;
            for (const QString &item : text.split(u' ', Qt::SkipEmptyParts))
                days.append(groupingDay(item.section(u':', 0, 0), item.section(u':', 1)));
            return days;
        };
        QFETCH(QString, existing);
        QFETCH(QString, incoming);
        QVariantList existingDays = parse(existing);
        QVariantList incomingDays = parse(incoming);
        const QVariantList result = QNArrayFieldGrouping::sortListModelList(
            incomingDays, QStringLiteral("date"), QStringLiteral("reserveOrderList"), &existingDays);
        QTEST(groupingDaysText(existingDays), "merged");
        QCOMPARE(groupingDaysText(result), groupingDaysText(existingDays));
        QTEST(groupingDaysText(incomingDays), "incomingAfter"); // the caller's list changes
    }

    void sectionsOfMaps()
    {
        QVariantList existing{QVariantMap{{"date", "D1"}, {"rows", QVariantList{1, 2}}}};
        QVariantList incoming{QVariantMap{{"date", "D1"}, {"rows", QVariantList{3}}},
                              QVariantMap{{"date", "D2"}, {"rows", QVariantList{4}}}};
        QNArrayFieldGrouping::sortListModelList(incoming, QStringLiteral("date"), QStringLiteral("rows"), &existing);
        QCOMPARE(existing.size(), 2);
        // Variants and maps hold values, so the joined rows must be written back into the map and
        // the map into the list. Changing a copy would leave 1, 2 here.
        QCOMPARE(existing.at(0).toMap().value("rows").toList(), (QVariantList{1, 2, 3}));
        QCOMPARE(existing.at(1).toMap().value("date").toString(), QStringLiteral("D2"));
    }

    void newPartOnly_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<bool>("isNewAdd");
        QTest::addColumn<QString>("newAdd");
        QTest::newRow("no existing groups") << "" << "A1" << true << "A:1";
        // A2 belongs to the existing group A, so the flag is false and the first returned group
        // has to be joined to the last one held. It carries just the new record, A:2 and not
        // A:1,2.
        QTest::newRow("continues the last group") << "B0 A1" << "A2 C3" << false << "A:2 C:3";
        QTest::newRow("starts a new group") << "A1" << "B2" << true << "B:2";
        // The flag is true even though no group is returned, so a caller has to check the list for
        // emptiness before taking its first group.
        QTest::newRow("no new records") << "A1" << "" << true << "";
    }

    void newPartOnly()
    {
        QFETCH(QString, existing);
        QFETCH(QString, incoming);
        const QString key = QStringLiteral("consumeDateGroup");
        const QList<QNFieldGroup> groups = QNArrayFieldGrouping::modelList(groupingRecords(existing), QString(), key);
        // The text is taken before the call, so the last check can show that the held groups, and
        // the records inside them, stay as they were.
        const QString before = groupingText(groups);
        const QNArrayFieldGrouping::NewAdd answer =
            QNArrayFieldGrouping::modelListNewAdd(groupingRecords(incoming), QString(), key, groups);
        QTEST(answer.isNewAdd, "isNewAdd");
        QTEST(groupingText(answer.newAddArray), "newAdd");
        QCOMPARE(groupingText(groups), before);
    }

    void newPartWithEmptyKey()
    {
        // Both the last group and the new record have the empty key, yet the answer must report a
        // new group. This differs from modelList, which puts neighbouring records without a key
        // together.
        const QVariantList existing{QVariantMap{{"k", ""}}};
        const QList<QNFieldGroup> groups = QNArrayFieldGrouping::modelList(existing, QString(), QStringLiteral("k"));
        const auto answer = QNArrayFieldGrouping::modelListNewAdd(QVariantList{QVariantMap{{"k", ""}}}, QString(),
                                                                  QStringLiteral("k"), groups);
        QVERIFY(answer.isNewAdd);
    }
};

// The test class is declared in a source file, so its moc output has to be included below, after
// the class is complete.
QN_TEST_MAIN(tst_QNArrayFieldGrouping)
#include "tst_QNArrayFieldGrouping.moc"

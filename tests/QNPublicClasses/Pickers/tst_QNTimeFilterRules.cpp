// The time-range filter's day rules apart from the sheet: options mapped leniently from
// dictionaries, types without dates, how far back a range reaches, and completing a range.

#include "QNTestMain.h"
#include "QNTimeFilterModel.h"

#include <QSignalSpy>
#include <QTest>

// These rules take the current day as an argument or do not need it, so no clock is fixed and no
// window is opened. Ranges are pairs of yyyy-MM-dd texts.
class tst_QNTimeFilterRules : public QObject
{
    Q_OBJECT

private slots:
    void optionsMapLeniently()
    {
        const QList<QNTimeFilterModel> models = QNTimeFilterModel::modelsFrom({
            QVariantMap{{"title", "近3天"}, {"spanType", "0"}, {"spanVaule", "-3"}},
            QVariantMap{{"title", QVariantList{}}, {"spanType", 7}},
            QString("not a dictionary"),
        });
        QCOMPARE(models.size(), 3);
        QCOMPARE(models.at(0).title, QStringLiteral("近3天"));
        QCOMPARE(models.at(0).spanVaule, -3);
        QCOMPARE(models.at(1).title, QString());
        QCOMPARE(models.at(1).spanType, 7);
        QCOMPARE(models.at(2).spanType, 0);
    }

    void quickRanges_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // Today is 1 March 2024.
        QTest::newRow("3 days ago") << qint64(0) << qint64(3) << "2024-02-27" << "2024-02-27";
        // A negative value means a range that ends today and counts today in, so -3 reaches back
        // only two days, to 28 February.
        QTest::newRow("last 3 days") << qint64(0) << qint64(-3) << "2024-02-28" << "2024-03-01";
        // Type 1 takes the whole calendar month, including days after today.
        QTest::newRow("this month, value ignored") << qint64(1) << qint64(-5) << "2024-03-01" << "2024-03-31";
        // A type without a rule gives an empty range and does not fall back to a day.
        QTest::newRow("unknown type") << qint64(2) << qint64(0) << "" << "";
    }

    void quickRanges()
    {
        QFETCH(qint64, type);
        QFETCH(qint64, value);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QNTimeFilterModel model;
        model.spanType = type;
        model.spanVaule = value;
        QCOMPARE(QNTimeFilterRules::quickRange(model, QDate(2024, 3, 1), true), (QNTimeFilterRange{start, end}));
    }

    void spanAndCompletion_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<qint64>("span");
        QTest::addColumn<QString>("completedStart");
        QTest::addColumn<QString>("completedEnd");
        // Today is 31 March 2024.
        QTest::newRow("30 days back") << "2024-03-01" << "2024-03-05" << qint64(30) << "2024-03-01" << "2024-03-05";
        // The end is the earlier side and decides the span: 29 February is 31 days before 31
        // March. Completion then puts the two in order.
        QTest::newRow("end further back") << "2024-03-20" << "2024-02-29" << qint64(31) << "2024-02-29" << "2024-03-20";
        // Completion copies the one side that is set to the other, making a range of a single day.
        QTest::newRow("only an end") << "" << "2024-03-30" << qint64(1) << "2024-03-30" << "2024-03-30";
        QTest::newRow("only a start") << "2024-03-29" << "" << qint64(2) << "2024-03-29" << "2024-03-29";
        // Days ahead of today count as 0 and not as a negative span.
        QTest::newRow("future") << "2024-04-02" << "2024-04-03" << qint64(0) << "2024-04-02" << "2024-04-03";
        // The unreadable side is left out of the span, which comes from 30 March alone, while
        // completion leaves both texts as they are.
        QTest::newRow("unreadable") << "soon" << "2024-03-30" << qint64(1) << "soon" << "2024-03-30";
    }

    void spanAndCompletion()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(qint64, span);
        QFETCH(QString, completedStart);
        QFETCH(QString, completedEnd);
        QCOMPARE(QNTimeFilterRules::spanDays({start, end}, QDate(2024, 3, 31)), span);
        QCOMPARE(QNTimeFilterRules::completed({start, end}), (QNTimeFilterRange{completedStart, completedEnd}));
    }
};

QN_TEST_GUILESS_MAIN(tst_QNTimeFilterRules)
#include "tst_QNTimeFilterRules.moc"

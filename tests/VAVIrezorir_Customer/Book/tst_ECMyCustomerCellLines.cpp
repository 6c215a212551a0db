// The six labelled lines of a customer row as the row draws them: each label with its value and
// the value's place, the last trade's stamp in seconds or milliseconds as a date, "-" without a
// trade, and values the server left out drawn as empty values without a highlight.

#include "QNTestMain.h"
#include "ECMyCustomerCellLines.h"

#include <QDateTime>
#include <QTest>

class tst_ECMyCustomerCellLines : public QObject
{
    Q_OBJECT

    static qint64 localStamp(int year, int month, int day)
    {
        // Noon local time keeps the stamp well inside its day, so turning it back into a local
        // date gives the same day in whatever time zone the test runs.
        return QDateTime(QDate(year, month, day), QTime(12, 0)).toSecsSinceEpoch();
    }

private slots:
    void lastTradeLine_data()
    {
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("text");
        const qint64 seconds = localStamp(2026, 3, 8);
        QTest::newRow("seconds") << QString::number(seconds) << "上次交易：    2026.03.08";
        // The same moment with 13 digits instead of 10; both forms must give the same date.
        QTest::newRow("milliseconds") << QString::number(seconds * 1000) << "上次交易：    2026.03.08";
        QTest::newRow("no trade") << "" << "上次交易：    -";
    }
    void lastTradeLine()
    {
        QFETCH(QString, stamp);
        QFETCH(QString, text);
        ECMyCustomerPageListModel row;
        row.lastConsumeTime = stamp;
        const ECMyCustomerCellLine line = ECMyCustomerCellLines::linesOfRow(row).first();
        QCOMPARE(line.text, text);
        // The value is what follows the label.
        QCOMPARE(line.valueLocation, qsizetype(QStringLiteral("上次交易：    ").size()));
        // For the dated rows the label takes 9 characters of 19, which leaves 10 for the value;
        // without a trade the "-" is a value of length 1.
        QCOMPARE(line.valueLength, text.size() - line.valueLocation);
    }

    void everyLine_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::newRow("next purchase") << 1 << "距下次购买：12" << "12";
        QTest::newRow("repeat purchases") << 2 << "复购次数：    3" << "3";
        QTest::newRow("spending power") << 3 << "消费力：    高" << "高";
        QTest::newRow("joint rate") << 4 << "连带率：    1.5" << "1.5";
        QTest::newRow("average discount") << 5 << "平均折扣：8.8折" << "8.8折";
    }
    void everyLine()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, value);
        ECMyCustomerPageListModel row;
        row.nextTimePurchase = 12;
        row.rePurchasNum = 3;
        row.consumptivePower = QStringLiteral("高");
        row.jointRate = QStringLiteral("1.5");
        row.discountRate = QStringLiteral("8.8折");
        const QList<ECMyCustomerCellLine> lines = ECMyCustomerCellLines::linesOfRow(row);
        // Checked before at(index), which must not be called with an index outside the list.
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.at(index).text, text);
        QCOMPARE(lines.at(index).text.mid(lines.at(index).valueLocation, lines.at(index).valueLength), value);
    }

    void absentValuesAreEmpty_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("spending power") << 3 << "消费力：    ";
        QTest::newRow("joint rate") << 4 << "连带率：    ";
        QTest::newRow("average discount") << 5 << "平均折扣：";
    }
    void absentValuesAreEmpty()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        ECMyCustomerPageListModel row;
        // The text "(null)" has to count as no value, like the two rates that this row leaves
        // unset.
        row.consumptivePower = QStringLiteral("(null)");
        const ECMyCustomerCellLine line = ECMyCustomerCellLines::linesOfRow(row).at(index);
        QCOMPARE(line.text, text);
        QCOMPARE(line.valueLength, 0);
    }

    void valueMarkedAtItsFirstOccurrence()
    {
        // The first place the value stands is the one marked; markup in a value is text.
        const ECMyCustomerCellLine line = ECMyCustomerCellLines::line(QStringLiteral("距下次购买：0"), QStringLiteral("0"));
        // The label "距下次购买：" has six characters, so the value "0" starts at index 6.
        QCOMPARE(line.valueLocation, qsizetype(6));
        QCOMPARE(line.valueLength, qsizetype(1));
        const ECMyCustomerCellLine markup = ECMyCustomerCellLines::line(QStringLiteral("消费力：    <b>高</b>"),
                                                                       QStringLiteral("<b>高</b>"));
        QCOMPARE(markup.text.mid(markup.valueLocation, markup.valueLength), QStringLiteral("<b>高</b>"));
    }
};

QN_TEST_MAIN(tst_ECMyCustomerCellLines)
#include "tst_ECMyCustomerCellLines.moc"

// The search result list's choice rebuilt from its rows after a tap (list order, at most 20,
// the rows past the 20th unchecked again), and the task-mode coupon send's message.

#include "QNTestMain.h"
#include "ECSearchCustomerChoice.h"

#include <QTest>

namespace {
// Rows with the given states ("2" chosen, "1" offered, "0" no check box), wids 1001 on.
ECMyCustomerRows searchChoiceRows(const QList<int> &states)
{
    // Each call makes fresh rows, so states that rebuild changes in one data row cannot leak into
    // the next.
    ECMyCustomerRows rows;
    for (int i = 0; i < states.size(); ++i) {
        // The wid follows the index: index 0 is 1001, index 19 is 1020. The expected wid lists in
        // the data table rely on this.
        auto row = ECMyCustomerPageListModel::handOff(1001 + i, QStringLiteral("客户%1").arg(i));
        row->selectBtnStatus = quint64(states.at(i));
        rows << row;
    }
    return rows;
}

// Keeps the list's order, so comparing the result checks the order as well as the membership.
QList<qint64> searchChoiceWids(const ECMyCustomerRows &rows)
{
    QList<qint64> wids;
    for (const ECMyCustomerRow &row : rows)
        wids << row->wid;
    return wids;
}

// Narrows the states back to int, so they compare directly with the int lists of the data table.
QList<int> searchChoiceStates(const ECMyCustomerRows &rows)
{
    QList<int> states;
    for (const ECMyCustomerRow &row : rows)
        states << int(row->selectBtnStatus);
    return states;
}

QList<int> searchChoiceRepeat(int state, int count)
{
    // The fill constructor takes the size first, hence the swapped arguments: state 2 and count 20
    // give twenty 2s. Braces instead of parentheses would make the two-element list {20, 2}.
    return QList<int>(count, state);
}
} // namespace

class tst_ECSearchCustomerChoice : public QObject
{
    Q_OBJECT

private slots:
    void rebuildKeepsListOrderAndTheFirstTwenty_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QList<int>>("chosenBefore"); // indexes into the rows
        QTest::addColumn<QList<qint64>>("chosenAfter");
        QTest::addColumn<QList<int>>("statesAfter");
        QTest::addColumn<bool>("overLimit");

        QTest::newRow("nothing marked") << QList<int>{1, 1, 0} << QList<int>{} << QList<qint64>{}
                                        << QList<int>{1, 1, 0} << false;
        // With nothing chosen before, the states alone decide: indexes 0 and 2 are marked, giving
        // 1001 and 1003.
        QTest::newRow("marked rows in list order") << QList<int>{2, 1, 2, 0} << QList<int>{}
                                                   << QList<qint64>{1001, 1003} << QList<int>{2, 1, 2, 0} << false;
        // The old choice {2, 0} is 1003 then 1001; the result must come out as 1001, 1003.
        QTest::newRow("list order, not tap order") << QList<int>{2, 1, 2} << QList<int>{2, 0}
                                                   << QList<qint64>{1001, 1003} << QList<int>{2, 1, 2} << false;
        QTest::newRow("an unticked row leaves") << QList<int>{1, 2} << QList<int>{0, 1} << QList<qint64>{1002}
                                                << QList<int>{1, 2} << false;
        // Row 0 has no check box but was chosen before, so 1001 stays in the choice and its state
        // stays 0. In the first case a state 0 row that was not chosen before stays out.
        QTest::newRow("a row without check box is left alone")
            << QList<int>{0, 2} << QList<int>{0} << QList<qint64>{1001, 1002} << QList<int>{0, 2} << false;

        QList<qint64> first20;
        for (int i = 0; i < 20; ++i)
            first20 << 1001 + i;
        // The limit is inclusive: twenty marked rows all stay and no overflow is reported.
        QTest::newRow("exactly twenty") << searchChoiceRepeat(2, 20) << QList<int>{} << first20
                                        << searchChoiceRepeat(2, 20) << false;
        // Indexes 20 and 21 drop from 2 to 1. The parentheses around the expected states matter:
        // without them each trailing 1 would be streamed as a test column of its own.
        QTest::newRow("twenty-two marked: the last two go back")
            << searchChoiceRepeat(2, 22) << QList<int>{} << first20
            << (searchChoiceRepeat(2, 20) << 1 << 1) << true;
        // Rows of a later page count towards the same twenty.
        QList<int> pages = searchChoiceRepeat(2, 10) << searchChoiceRepeat(1, 5) << searchChoiceRepeat(2, 11);
        // Ten and eleven marked rows make 21. Kept are 1001 to 1010 and 1016 to 1025; index 25
        // (wid 1026) goes back to 1, and the five offered rows between use up no places.
        QList<qint64> pagesChosen;
        for (int i = 0; i < 10; ++i)
            pagesChosen << 1001 + i;
        for (int i = 15; i < 25; ++i)
            pagesChosen << 1001 + i;
        QTest::newRow("a later page counts towards the same twenty")
            << pages << QList<int>{} << pagesChosen
            << (searchChoiceRepeat(2, 10) << searchChoiceRepeat(1, 5) << searchChoiceRepeat(2, 10) << 1) << true;
    }
    void rebuildKeepsListOrderAndTheFirstTwenty()
    {
        QFETCH(QList<int>, states);
        QFETCH(QList<int>, chosenBefore);
        QFETCH(QList<qint64>, chosenAfter);
        QFETCH(QList<int>, statesAfter);
        QFETCH(bool, overLimit);
        const ECMyCustomerRows rows = searchChoiceRows(states);
        ECMyCustomerRows chosen;
        for (int index : chosenBefore)
            chosen << rows.at(index);
        // rebuild returns the overflow flag and updates both the chosen list and the row states in
        // place, so it has to run before the two comparisons below.
        QCOMPARE(ECSearchCustomerChoice::rebuild(rows, chosen), overLimit);
        QCOMPARE(searchChoiceWids(chosen), chosenAfter);
        QCOMPARE(searchChoiceStates(rows), statesAfter);
        // The chosen list holds the rows themselves, not copies.
        for (const ECMyCustomerRow &row : chosen)
            QVERIFY(rows.contains(row));
    }

    void appointCouponMessageShowsTheServersTexts()
    {
        QCOMPARE(ECSearchCustomerChoice::appointCouponMessage(QStringLiteral("8"), QStringLiteral("2")),
                 QStringLiteral("成功8张，失败2张"));
        // Texts are placed as they are, even when they look like placeholders.
        QCOMPARE(ECSearchCustomerChoice::appointCouponMessage(QStringLiteral("%2"), QStringLiteral("1")),
                 QStringLiteral("成功%2张，失败1张"));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included after it,
// or the meta-object symbols are missing at link time.
QN_TEST_MAIN(tst_ECSearchCustomerChoice)
#include "tst_ECSearchCustomerChoice.moc"

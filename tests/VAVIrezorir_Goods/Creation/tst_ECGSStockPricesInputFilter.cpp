// The formats of the price and stock inputs, judged on the text an edit would leave at the
// caret or over the selection; the batch pop-up's confirmation rules; and the stock change
// dialog's arithmetic (64-bit, capped at 999999, never below 0).

#include "QNTestMain.h"
#include "ECBatchPopViewController.h"
#include "ECGSStockPricesController.h"
#include "ECGSStockPricesInputFilter.h"

#include <QTest>

using Field = ECGSStockPricesInputFilter::Field;
// The field column of judgesTheResultingText stores its values by their Qt metatype, so
// addColumn<Field>() and QFETCH need the enum to be known to Qt's type system. The declaration has
// to stand outside the class and before the first use.
Q_DECLARE_METATYPE(ECGSStockPricesInputFilter::Field)

class tst_ECGSStockPricesInputFilter : public QObject
{
    Q_OBJECT

private slots:
    // A row describes the field before the edit: length characters of text, from location on, give
    // way to replacement, and the verdict is on what results. "12.34" with location 3, length 2
    // and "5" becomes "12.5" and passes; a length of 0 inserts at the caret. The values of a row
    // must follow the order and types of the addColumn() calls.
    void judgesTheResultingText_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        const Field P = Field::Price;
        const Field S = Field::Stock;
        // A refusal over the format carries no toast; going over the maximum is what brings one.
        // This null string equals an empty one in QCOMPARE.
        const QString none;
        const QString priceMax = QStringLiteral("最大9999999999");
        const QString stockMax = QStringLiteral("最大999999");
        // Prices.
        QTest::newRow("price: 0 on empty") << P << "" << 0 << 0 << "0" << true << none;
        QTest::newRow("price: 5 after a lone 0") << P << "0" << 1 << 0 << "5" << false << none;
        QTest::newRow("price: 1 after a lone 0") << P << "0" << 1 << 0 << "1" << false << none;
        QTest::newRow("price: 0 then point") << P << "0" << 1 << 0 << "." << true << none;
        QTest::newRow("price: 0.5") << P << "0." << 2 << 0 << "5" << true << none;
        QTest::newRow("price: 0.51") << P << "0.5" << 3 << 0 << "1" << true << none;
        QTest::newRow("price: third decimal") << P << "0.51" << 4 << 0 << "2" << false << none;
        QTest::newRow("price: trailing point") << P << "12" << 2 << 0 << "." << true << none;
        QTest::newRow("price: after 12.34") << P << "12.34" << 5 << 0 << "5" << false << none;
        QTest::newRow("price: 10.00") << P << "10.0" << 4 << 0 << "0" << true << none;
        QTest::newRow("price: second point") << P << "12.5" << 1 << 0 << "." << false << none;
        // The limit is inclusive: nine nines and one more make 9999999999, which passes, while
        // 1000000000 with another 0 has eleven digits and is refused with the toast.
        QTest::newRow("price: the maximum") << P << "999999999" << 9 << 0 << "9" << true << none;
        QTest::newRow("price: 11 digits") << P << "1000000000" << 10 << 0 << "0" << false << priceMax;
        QTest::newRow("price: maximum and point") << P << "9999999999" << 10 << 0 << "." << true << none;
        QTest::newRow("price: maximum.00") << P << "9999999999.0" << 12 << 0 << "0" << true << none;
        // Decimals count against the maximum. "9999999999." and "9999999999.00" equal it and pass;
        // 9999999999.9 and 9999999999.05 are above it.
        QTest::newRow("price: maximum.9") << P << "9999999999." << 11 << 0 << "9" << false << priceMax;
        QTest::newRow("price: maximum.05") << P << "9999999999.0" << 12 << 0 << "5" << false << priceMax;
        QTest::newRow("price: leading zero at the caret") << P << "12" << 0 << 0 << "0" << false << none;
        QTest::newRow("price: point inside") << P << "12" << 1 << 0 << "." << true << none;
        QTest::newRow("price: digit inside") << P << "1.5" << 1 << 0 << "2" << true << none;
        QTest::newRow("price: selection typed over") << P << "12.34" << 3 << 2 << "5" << true << none;
        QTest::newRow("price: whole selection") << P << "999" << 0 << 3 << "5" << true << none;
        // The result, "0999999999", is below the maximum, so it is the leading zero that refuses
        // it, and no toast appears.
        QTest::newRow("price: selection makes a leading zero") << P << "9999999999" << 0 << 1 << "0" << false << none;
        QTest::newRow("price: pasted over the selection too big") << P << "1" << 0 << 1 << "99999999999" << false << priceMax;
        QTest::newRow("price: pasted with a group comma") << P << "" << 0 << 0 << "1,000" << false << none;
        QTest::newRow("price: pasted with a blank") << P << "" << 0 << 0 << " 12" << false << none;
        QTest::newRow("price: minus sign") << P << "" << 0 << 0 << "-1" << false << none;
        // QChar::isDigit() is true for these characters, so the format has to be checked against 0
        // to 9 and not against Unicode digits.
        QTest::newRow("price: full-width digits") << P << "" << 0 << 0 << QStringLiteral("１２") << false << none;
        QTest::newRow("price: a letter") << P << "1" << 1 << 0 << "e" << false << none;
        QTest::newRow("price: deleting") << P << "12.5" << 3 << 1 << "" << true << none;
        QTest::newRow("price: deleting to empty") << P << "5" << 0 << 1 << "" << true << none;
        // An empty replacement passes even when the rest, ".5", has lost its whole part, so the
        // field's text may start with a point.
        QTest::newRow("price: deleting leaves .5") << P << "0.5" << 0 << 1 << "" << true << none;
        // The caret positions of "12" are 0 to 2. A location of 3 is refused and not moved back to
        // the end.
        QTest::newRow("price: range past the end") << P << "12" << 3 << 0 << "1" << false << none;
        // Stock.
        QTest::newRow("stock: 0") << S << "" << 0 << 0 << "0" << true << none;
        QTest::newRow("stock: 05") << S << "0" << 1 << 0 << "5" << false << none;
        QTest::newRow("stock: 999999") << S << "99999" << 5 << 0 << "9" << true << none;
        QTest::newRow("stock: 1000000") << S << "100000" << 6 << 0 << "0" << false << stockMax;
        // The result is "1999999": the value of the whole text decides, wherever the digit went
        // in.
        QTest::newRow("stock: 7 digits at the caret") << S << "999999" << 0 << 0 << "1" << false << stockMax;
        QTest::newRow("stock: point") << S << "1" << 1 << 0 << "." << false << none;
        QTest::newRow("stock: minus") << S << "" << 0 << 0 << "-" << false << none;
        QTest::newRow("stock: group comma pasted") << S << "" << 0 << 0 << "1,000" << false << none;
        QTest::newRow("stock: selection typed over") << S << "120" << 1 << 1 << "5" << true << none;
        QTest::newRow("stock: deleting") << S << "120" << 0 << 1 << "" << true << none;
    }
    void judgesTheResultingText()
    {
        QFETCH(Field, field);
        QFETCH(QString, text);
        QFETCH(int, location);
        QFETCH(int, length);
        QFETCH(QString, replacement);
        QFETCH(bool, accepted);
        QFETCH(QString, toast);
        // judge() is given plain values and no widget, which lets the rows try edits that a line
        // edit would not send, such as a range past the end.
        const auto verdict = ECGSStockPricesInputFilter::judge(field, text, location, length, replacement);
        QCOMPARE(verdict.accepted, accepted);
        QCOMPARE(verdict.limitToast, toast);
    }

    // isValid() wants the pattern to cover the entire text, even when the pattern has no anchors
    // of its own.
    void wholeTextMatches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("regex");
        QTest::addColumn<bool>("valid");
        QTest::newRow("a search would find 12") << "a12" << "[0-9]+" << false;
        QTest::newRow("whole") << "12" << "[0-9]+" << true;
        QTest::newRow("stock pattern, 0") << "0" << "(^[1-9]\\d*|0)" << true;
        // A search would be content with a single 0 through the second alternative. Neither
        // alternative covers both characters, so the answer is false, while "10" is covered by the
        // first.
        QTest::newRow("stock pattern, 00") << "00" << "(^[1-9]\\d*|0)" << false;
        QTest::newRow("stock pattern, 10") << "10" << "(^[1-9]\\d*|0)" << true;
        // The unclosed group makes the expression invalid, and an invalid expression matches
        // nothing.
        QTest::newRow("a broken pattern") << "1" << "(" << false;
    }
    void wholeTextMatches()
    {
        QFETCH(QString, text);
        QFETCH(QString, regex);
        QFETCH(bool, valid);
        QCOMPARE(ECBatchPopViewController::isValid(text, regex), valid);
    }

    // Type 1 is the sale price, 2 the market price and 3 the stock, the numbers the batch buttons
    // report in tst_ECGSStockPricesRows. An empty message means there is no objection to
    // confirming.
    void batchConfirmation_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("stock empty") << 3 << "" << "请输入库存数量";
        QTest::newRow("stock not whole") << 3 << "1.5" << "请输入正整数";
        QTest::newRow("stock 0") << 3 << "0" << "";
        QTest::newRow("stock 50") << 3 << "50" << "";
        QTest::newRow("sale price empty") << 1 << "" << "请输入价格";
        QTest::newRow("market price empty") << 2 << "" << "请输入价格";
        QTest::newRow("sale price 12.5") << 1 << "12.5" << "";
        // The price input lets a trailing point stand while typing, and the confirmation takes it
        // as well.
        QTest::newRow("sale price with its point") << 1 << "12." << "";
    }
    void batchConfirmation()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(ECBatchPopViewController::confirmationMessage(type, text), message);
    }

    // The stock a user sees is available + edit, and edit is a signed difference that may be
    // negative. The function moves that sum by count, limits it and returns the edit that leads
    // there: 10 + 2 down by 30 would be -18, stops at 0, and so gives an edit of -10. Stopping at
    // 0 does not set capped; stopping at 999999 does.
    void stockChange_data()
    {
        QTest::addColumn<qint64>("available");
        QTest::addColumn<qint64>("edit");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("newEdit");
        QTest::addColumn<bool>("capped");
        QTest::newRow("20 up by 5") << qint64(20) << qint64(0) << true << qint64(5) << qint64(5) << false;
        QTest::newRow("up to exactly 999999") << qint64(999990) << qint64(0) << true << qint64(9) << qint64(9) << false;
        // 999990 + 20 is 1000010, cut to 999999, which leaves an edit of 9. The row above reaches
        // 999999 exactly and is not capped.
        QTest::newRow("999990 up by 20 stops at 999999") << qint64(999990) << qint64(0) << true << qint64(20) << qint64(9) << true;
        QTest::newRow("12 down by 30 ends at 0") << qint64(10) << qint64(2) << false << qint64(30) << qint64(-10) << false;
        QTest::newRow("12 down by 12") << qint64(10) << qint64(2) << false << qint64(12) << qint64(-10) << false;
        QTest::newRow("12 down by 5") << qint64(10) << qint64(2) << false << qint64(5) << qint64(-3) << false;
        // The upper limit is not applied on the way down: the sum becomes 2999999999, still above
        // 999999, and the edit is just -1.
        QTest::newRow("past 32 bits, down by 1")
            << qint64(3000000000) << qint64(0) << false << qint64(1) << qint64(-1) << false;
        // Going up pulls a sum that was already too large down to 999999, so an increase ends in a
        // negative edit, -2999000001.
        QTest::newRow("past 32 bits, up is capped")
            << qint64(3000000000) << qint64(0) << true << qint64(1) << qint64(999999 - 3000000000LL) << true;
    }
    void stockChange()
    {
        QFETCH(qint64, available);
        QFETCH(qint64, edit);
        QFETCH(bool, increase);
        QFETCH(qint64, count);
        QFETCH(qint64, newEdit);
        QFETCH(bool, capped);
        // Starts as the opposite of the expected value, so the check fails if the function leaves
        // the flag unwritten, for true and false alike.
        bool wasCapped = !capped;
        QCOMPARE(ECGSStockPricesController::changedEditStock(available, edit, increase, count, &wasCapped), newEdit);
        QCOMPARE(wasCapped, capped);
    }
};

// Q_OBJECT stands in a .cpp here, so the moc output has to be included below; without it the class
// has no meta-object and the link fails.
QN_TEST_MAIN(tst_ECGSStockPricesInputFilter)
#include "tst_ECGSStockPricesInputFilter.moc"

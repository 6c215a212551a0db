// The add-data form's rules without a screen: date bounds as local calendar days, number
// bounds, the checks before submitting, the wheel's preset, the rows handed to the result
// page, and which opener parameters the page takes by class name.

#include "QNTestMain.h"
#include "ECOpenMembersAddDataController.h"
#include "ECOpenMembersAddDataViewModel.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include <limits>

namespace {
// Builds a field without a rule. Its name, "字段", is what the expected messages of fieldChecks
// begin with.
ECOpenMemeberCardFieldsModel omVmField(const QString &optionType, const QString &key = QString())
{
    ECOpenMemeberCardFieldsModel field;
    field.name = QStringLiteral("字段");
    field.setKey(key);
    field.setOptionType(optionType);
    return field;
}

// Marks a table row whose field gets no rule at all. Zero cannot serve for this, because a rule
// with a zero bound is a case of its own.
constexpr qint64 kOmVmNoRule = std::numeric_limits<qint64>::min();

// Midnight in the process's local zone, so the zone must be set first. QtTest runs initTestCase
// before the _data functions, which makes calls from there correct. In Shanghai, 2000-06-30 gives
// the instant 2000-06-29 16:00 UTC.
qint64 omVmLocalMidnight(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0)).toMSecsSinceEpoch();
}
} // namespace

class tst_ECOpenMembersAddDataViewModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The merchant's zone; its days start 8 hours before UTC's.
        qputenv("TZ", "Asia/Shanghai");
        // Makes the C library read the changed TZ; without it, conversions to local time could go
        // on using the zone loaded earlier.
        tzset();
    }

    // The chosen day against the rule's days, all local: the last allowed day is allowed
    // whatever hour the bound's time stamp names.
    void dateBoundsAreLocalDays_data()
    {
        QTest::addColumn<qint64>("startTime");
        QTest::addColumn<qint64>("endTime");
        QTest::addColumn<QDate>("chosen");
        QTest::addColumn<QString>("message");
        // A fixed day, equal to the one passed to dateOutOfRangeMessage below, so the expected
        // texts do not change with the day the test runs. The two must be edited together.
        const QDate today(2026, 12, 20);
        QTest::newRow("no rule, today") << kOmVmNoRule << kOmVmNoRule << today << "";
        QTest::newRow("no rule, 1900-01-01") << kOmVmNoRule << kOmVmNoRule << QDate(1900, 1, 1) << "";
        // Without a rule the range runs from 1900-01-01 to today, both days included. One day
        // outside at either end brings the message, which names both bounds.
        QTest::newRow("no rule, 1899-12-31") << kOmVmNoRule << kOmVmNoRule << QDate(1899, 12, 31)
                                             << "请输入1900-01-01~2026-12-20范围的日期";
        QTest::newRow("no rule, tomorrow") << kOmVmNoRule << kOmVmNoRule << QDate(2026, 12, 21)
                                           << "请输入1900-01-01~2026-12-20范围的日期";
        const qint64 start = omVmLocalMidnight(1950, 1, 1);
        const qint64 end = omVmLocalMidnight(2000, 6, 30);
        // Catches a bound read as a UTC day: this end is still 2000-06-29 in UTC, so such a
        // reading would refuse 2000-06-30.
        QTest::newRow("rule, the last day") << start << end << QDate(2000, 6, 30) << "";
        QTest::newRow("rule, the first day") << start << end << QDate(1950, 1, 1) << "";
        QTest::newRow("rule, after the last day") << start << end << QDate(2000, 7, 1)
                                                  << "请输入1950-01-01~2000-06-30范围的日期";
        QTest::newRow("rule, before the first day") << start << end << QDate(1949, 12, 31)
                                                    << "请输入1950-01-01~2000-06-30范围的日期";
        // A bound of 0 means that side is not set. Read as a time stamp it would be 1970-01-01,
        // and as an end it would refuse today; as a start, in the next row, it would refuse
        // 1900-01-01.
        QTest::newRow("rule without an end: today") << start << qint64(0) << today << "";
        QTest::newRow("rule without a start") << qint64(0) << end << QDate(1900, 1, 1) << "";
        // Adds 82,800,000 ms, which moves the end to 23:00 on the same local day. The allowed days
        // must stay the same.
        QTest::newRow("rule, end late in its day") << start << end + 23 * 3600 * 1000 << QDate(2000, 6, 30) << "";
    }
    void dateBoundsAreLocalDays()
    {
        QFETCH(qint64, startTime);
        QFETCH(qint64, endTime);
        QFETCH(QDate, chosen);
        QFETCH(QString, message);
        ECOpenMemeberCardFieldsModel field = omVmField(QStringLiteral("date"));
        // The field is left without a rule for the marker value, so the default range is tested
        // and not a rule with odd bounds.
        if (startTime != kOmVmNoRule) {
            ECOpenMemeberCardFieldsRule rule;
            rule.startTime = startTime;
            rule.endTime = endTime;
            field.setFieldRule(rule);
        }
        QCOMPARE(ECOpenMembersAddDataViewModel::dateOutOfRangeMessage(field, chosen, QDate(2026, 12, 20)), message);
    }

    void numberBounds_data()
    {
        QTest::addColumn<bool>("withRule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The bounds appear with six decimals, so 99999999.99 reads 99999999.990000. Both are
        // inclusive: the value 99999999.99 itself passes, 100000000 does not.
        const QString wide = QStringLiteral("请输入-99999999.990000~99999999.990000范围的数字");
        QTest::newRow("no rule, 100000000") << false << "100000000" << wide;
        QTest::newRow("no rule, the upper bound") << false << "99999999.99" << "";
        QTest::newRow("no rule, below") << false << "-100000000" << wide;
        QTest::newRow("rule 0 to 100, 100.5") << true << "100.5" << "请输入0.000000~100.000000范围的数字";
        QTest::newRow("rule 0 to 100, 100") << true << "100" << "";
        // Text that is no number counts as 0, which lies within 0 to 100, so no message comes.
        // This check is about range and does not catch malformed input.
        QTest::newRow("rule 0 to 100, no number reads 0") << true << "abc" << "";
    }
    void numberBounds()
    {
        QFETCH(bool, withRule);
        QFETCH(QString, text);
        QFETCH(QString, message);
        ECOpenMemeberCardFieldsModel field = omVmField(QStringLiteral("number"));
        if (withRule) {
            ECOpenMemeberCardFieldsRule rule;
            rule.minNumber = 0;
            rule.maxNumber = 100;
            field.setFieldRule(rule);
        }
        QCOMPARE(ECOpenMembersAddDataViewModel::numberOutOfRangeMessage(field, text), message);
        // A text field is never bounded.
        QCOMPARE(ECOpenMembersAddDataViewModel::numberOutOfRangeMessage(omVmField(QStringLiteral("text")), text),
                 QString());
    }

    // The key picks the format check: mail, phone or idCard. A required field that is empty or
    // holds nothing but spaces gets the "required" message; an optional empty one passes without a
    // format check. Filled values are checked whether required or not, as the short optional card
    // number shows.
    void fieldChecks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("required, spaces") << "name" << true << "   " << "字段为必填项";
        QTest::newRow("required, empty") << "name" << true << "" << "字段为必填项";
        QTest::newRow("optional, empty mail") << "mail" << false << "" << "";
        QTest::newRow("mail without domain ending") << "mail" << false << "a@b" << "字段格式不正确";
        QTest::newRow("mail") << "mail" << true << "a@b.cn" << "";
        // Ten digits are refused where the eleven of the next row pass. The identity card rows do
        // the same with 14 and 18 digits.
        QTest::newRow("mobile, ten digits") << "phone" << true << "1390000100" << "字段格式不正确";
        QTest::newRow("mobile") << "phone" << true << "13900001006" << "";
        QTest::newRow("identity card") << "idCard" << false << "110101199005200022" << "";
        QTest::newRow("identity card, short") << "idCard" << false << "11010119900520" << "字段格式不正确";
    }
    void fieldChecks()
    {
        QFETCH(QString, key);
        QFETCH(bool, required);
        QFETCH(QString, value);
        QFETCH(QString, message);
        ECOpenMemeberCardFieldsModel field = omVmField(QStringLiteral("text"), key);
        field.required = required;
        field.value = value;
        QString shown;
        // The return value and the text must agree: true goes with an empty message, false with
        // the text to show. The next line also proves that a passing field leaves the text empty.
        QCOMPARE(ECOpenMembersAddDataViewModel::detailCheckFieldInfo(field, &shown), message.isEmpty());
        QCOMPARE(shown, message);
    }

    // A dashed date is rewritten in the form with 年, 月 and 日, keeping the leading zeros:
    // "2001-02-03" becomes "2001年02月03日". A value without dashes comes back unchanged, and an
    // empty one stays empty.
    void datePreset_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("preset");
        QTest::newRow("a date") << "2001-02-03" << "2001年02月03日";
        QTest::newRow("no dash") << "20010203" << "20010203";
        QTest::newRow("empty") << "" << "";
    }
    void datePreset()
    {
        QFETCH(QString, value);
        QFETCH(QString, preset);
        QCOMPARE(ECOpenMembersAddDataViewModel::datePreset(value), preset);
    }

    // Rows for the result page: none unless paid; the card number and guide when known.
    void resultRows()
    {
        ECOpenMembersAddDataViewModel model;
        model.phone = QStringLiteral("13900001006");
        ECOpenMemberSingleCardModel card;
        card.payAmount = 99;
        card.payOrRecharge = 1;
        ECSettlementGuideInfoModel guide;
        guide.setGuideName(QStringLiteral("王导购"));
        card.guiderInfo = guide;
        model.cardInfoModel = card;
        model.cardCode = QStringLiteral("M0001");
        QVERIFY(model.wrapperResultControllerKeyValueList().isEmpty()); // no payment result
        ECSettlementPayResultModel pay;
        // A payment result alone is not enough: while it is waiting the list stays empty, just as
        // with no result.
        pay.payResultStatus = ECSettlementPayResultModel::Waiting;
        model.payInfo = pay;
        QVERIFY(model.wrapperResultControllerKeyValueList().isEmpty());
        // Changes the status on the model's own payInfo, since that is what the list is built
        // from. All else stays as it was, so the rows that now appear are due to the status alone.
        model.payInfo->payResultStatus = ECSettlementPayResultModel::Succeeded;
        QStringList keys;
        QStringList values;
        for (const QNCommonCellModel &row : model.wrapperResultControllerKeyValueList()) {
            keys << row.key();
            values << row.value;
        }
        // Checks the order as well as the set of rows. It also guards the at() calls below,
        // because a failed QCOMPARE leaves the function before an index could run past the end.
        QCOMPARE(keys, (QStringList{"手机号", "会员卡号", "消费金额", "开卡导购"}));
        QCOMPARE(values.at(0), QStringLiteral("13900001006"));
        // Compares what follows the first space, so the text before the amount is left open; the
        // amount 99 must read "99.00".
        QCOMPARE(values.at(2).section(QLatin1Char(' '), 1), QStringLiteral("99.00"));
        QCOMPARE(values.at(3), QStringLiteral("王导购"));
        const auto buttons = ECOpenMembersAddDataViewModel::fetchBottomButtonDataSource();
        // The size comes first so that at(0) and at(1) are valid. The order matters too: the
        // button that skips comes before the one that submits.
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons.at(0).title, QStringLiteral("暂不补充"));
        QCOMPARE(buttons.at(0).operationType, QStringLiteral("uncommit_data"));
        QCOMPARE(buttons.at(1).title, QStringLiteral("提交资料"));
        QCOMPARE(buttons.at(1).operationType, QStringLiteral("commit_data"));
    }

    // By class name the activation keys always; the bind parameters only with a payment result
    // handed as the record itself, which parameters from outside (JSON) can never be.
    void openerParameters_data()
    {
        QTest::addColumn<bool>("typedPayment");
        QTest::addColumn<bool>("takesBind");
        QTest::newRow("outside: JSON payment") << false << false;
        QTest::newRow("in-app: payment record") << true << true;
    }
    void openerParameters()
    {
        QFETCH(bool, typedPayment);
        QFETCH(bool, takesBind);
        ECSettlementPayResultModel pay;
        // The same bind parameters go in with both rows, so whether they are taken can depend on
        // nothing but the form of the payment.
        const QVariantMap bind{{"phone", "13900001006"}, {"checkCode", "123456"}, {"membershipCardTemplateId", 93003}};
        QVariantMap params{{"viewModel.membershipCardTemplateId", 93003},
                           {"viewModel.customerWid", 1006},
                           {"viewModel.phone", "13900001006"},
                           {"viewModel.sourceType", 2},
                           {"viewModel.quickBindCardParams", bind},
                           {"superController", QVariant()}};
        // One row passes the record itself inside the QVariant, the other a map with a status
        // field, as parsed JSON would give. The map must not be turned into a record.
        params.insert("viewModel.payInfo", typedPayment ? QVariant::fromValue(pay) : QVariant(QVariantMap{{"payResultStatus", 0}}));
        QStringList taken;
        // Besides the arguments, the call reports in taken which keys it accepted, so a dropped
        // key can be told from one that was accepted.
        const ECOpenMembersAddDataController::Args args = ECOpenMembersAddDataController::fromVariantMap(params, &taken);
        QCOMPARE(args.membershipCardTemplateId, qint64(93003));
        QCOMPARE(args.customerWid, qint64(1006));
        QCOMPARE(args.sourceType, qint64(2));
        QCOMPARE(args.payInfo.has_value(), takesBind);
        // Payment and bind parameters stand or fall together: with the map form both are left out,
        // while the three ids and source type checked above arrive in either case.
        QCOMPARE(args.quickBindCardParams.isEmpty(), !takesBind);
        QCOMPARE(taken.contains(QStringLiteral("viewModel.quickBindCardParams")), takesBind);
        // The key superController is passed in, but must not be reported as taken in either row.
        QVERIFY(!taken.contains(QStringLiteral("superController")));
    }
};

QN_TEST_MAIN(tst_ECOpenMembersAddDataViewModel)
#include "tst_ECOpenMembersAddDataViewModel.moc"

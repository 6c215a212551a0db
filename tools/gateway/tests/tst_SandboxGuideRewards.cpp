// The guide's commission services on their own: the account and its withdrawal states, a
// withdrawal that lowers the balance and the forged or impossible ones refused, the records'
// paging, the settlement account kept whole, and the wallet lookup of the guide's own phone.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxGuideRewardAccount.h"
#include "SandboxGuideRewardRecords.h"
#include "SandboxGuideSettleAccount.h"
#include "SandboxTestClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// The account, records and settlement tests all act as this one wid. It is passed beside the body
// as the session's guide, so no request built here has to name the guide.
const QString kSgrWid = QStringLiteral("10006");
const QString kSgrStore = QStringLiteral("7002");
const QString kSgrMerchant = QStringLiteral("MF880001");

// Takes param by value because it adds storeId to it. A storeId already in param is replaced, so
// the store argument wins.
QJsonObject sgrBody(QJsonObject param = {}, const QString &store = kSgrStore)
{
    param.insert("storeId", store);
    return QJsonObject{{"param", param}};
}

// The amount travels as a string, which lets the refusal rows send text such as "12a" that a JSON
// number could not hold. The same store goes in twice, as withdrawStoreId and, through sgrBody, as
// storeId.
QJsonObject sgrWithdraw(const QString &amount, qint64 type = 1, const QString &merchant = kSgrMerchant,
                        const QString &store = kSgrStore)
{
    return sgrBody({{"merchantFid", merchant}, {"withdrawStoreId", store}, {"withDrawalType", type}, {"amount", amount}});
}

// An answer with no errcode, or with a numeric one, reads as an empty string here and so counts as
// a failure.
bool sgrOk(const QJsonObject &answer) { return answer.value("errcode").toString() == QLatin1String("0"); }
} // namespace

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data, calling it once per row. The direct tests share the three member services below, while
// the last test starts a gateway and uses that gateway's own account service.
class tst_SandboxGuideRewards : public QObject
{
    Q_OBJECT

    const QString m_dir = SandboxGateway::defaultFixturesDir();
    SandboxGuideSettleAccount m_settle{m_dir};
    SandboxGuideRewardRecords m_records{m_dir};
    // Must stay declared after m_dir, m_settle and m_records, since members are built in
    // declaration order and this one is built from all three. It works on the same instances the
    // tests hold: an application made here shows up in m_records, and a kind saved in m_settle
    // shows up in the receiving account.
    SandboxGuideRewardAccount m_account{m_dir, m_settle, m_records};

    // Missing levels turn into empty objects on the way down, so a refused request gives an empty
    // detail and a failed comparison, not a crash.
    QJsonObject account(const QString &store = kSgrStore)
    {
        return m_account.answerFor(SandboxGuideRewardAccount::AccountApi, sgrBody({}, store), kSgrWid)
            .value("data").toObject().value("commissionAccountDetail").toObject();
    }
    // Reads the balance through the withdrawal page's own api, as a second view beside account().
    // A refusal yields an empty string, which matches none of the expected amounts.
    QString available()
    {
        return m_account.answerFor(SandboxGuideRewardAccount::WithdrawAccountApi,
                                   sgrBody({{"merchantFid", kSgrMerchant}, {"withdrawStoreId", kSgrStore}}), kSgrWid)
            .value("data").toObject().value("withDrawAccountDetail").toObject().value("withDrawalTotalAmount").toString();
    }

private slots:
    // Qt Test calls this before every test function and every data row. The services live as long
    // as the test object, so without the resets a withdrawal of 100.50 in one test would leave the
    // next one starting at 256.30 and not 356.80.
    void init()
    {
        m_settle.reset();
        m_records.reset();
        m_account.reset();
    }

    // Each fixture store gives the guide another withdrawal state.
    void withdrawalStateByStore_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<qint64>("state");
        QTest::newRow("the walk's guide store") << "7002" << qint64(1);
        QTest::newRow("greyed") << "7020" << qint64(0);
        QTest::newRow("pending list") << "7021" << qint64(2);
        QTest::newRow("hidden") << "7022" << qint64(3);
        // State 5 has to come through unchanged, neither refused nor mapped to one of the other
        // states.
        QTest::newRow("unknown state") << "7001" << qint64(5);
    }
    void withdrawalStateByStore()
    {
        QFETCH(QString, store);
        QFETCH(qint64, state);
        // The right is given to the row's store before the account is read, so that the rows
        // differ in the store's state and not in the rights the guide happens to have there.
        m_account.scope().setStoreRights(store, QStringLiteral("zoDud#work.guiderstatistics#all"));
        const QJsonObject detail = account(store);
        QCOMPARE(detail.value("showWithdrawal").toInteger(), state);
        // A missing showWithdrawal would read as 0, the same as the greyed row. The store and
        // merchant checks make sure a real detail was answered.
        QCOMPARE(detail.value("withdrawalStoreId").toString(), store);
        QCOMPARE(detail.value("merchantFid").toString(), kSgrMerchant);
    }

    void withdrawalLowersTheBalance()
    {
        QCOMPARE(account().value("unsettledCommissionAmount").toString(), QStringLiteral("356.80"));
        QCOMPARE(available(), QStringLiteral("356.80"));
        // The amount is sent with one decimal and comes back with two: 356.80 less 100.50 leaves
        // 256.30, and both views of the balance must agree on it.
        QVERIFY(sgrOk(m_account.answerFor(SandboxGuideRewardAccount::ApplyApi, sgrWithdraw("100.5"), kSgrWid)));
        QCOMPARE(available(), QStringLiteral("256.30"));
        QCOMPARE(account().value("unsettledCommissionAmount").toString(), QStringLiteral("256.30"));
        QCOMPARE(account().value("settlingCommissionAmount").toString(), QStringLiteral("180.50"));
        // The withdrawal heads the settlements, settling.
        const QJsonObject first = m_records.answerFor(SandboxGuideRewardRecords::SettleApi,
                                                      sgrBody({{"pageSize", 10}, {"pageIndex", 1}}), kSgrWid)
                                      .value("data").toObject().value("pageList").toArray().first().toObject();
        QCOMPARE(first.value("settleAmount").toString(), QStringLiteral("100.50"));
        QCOMPARE(first.value("settleStatus").toInt(), 1);
    }

    // Nothing that is not the guide's own money, within what is available, is paid out.
    void impossibleWithdrawalsRefused_data()
    {
        QTest::addColumn<QJsonObject>("body");
        // One cent above the 356.80 available, the smallest amount that has to fail for lack of
        // money.
        QTest::newRow("over the balance") << sgrWithdraw("356.81");
        QTest::newRow("zero") << sgrWithdraw("0");
        QTest::newRow("negative") << sgrWithdraw("-5");
        // Half a cent over 1.00 cannot be held in whole cents, so it is refused and not rounded.
        QTest::newRow("three decimals") << sgrWithdraw("1.005");
        QTest::newRow("not a number") << sgrWithdraw("12a");
        QTest::newRow("another merchant") << sgrWithdraw("10", 1, "MF990009");
        QTest::newRow("no merchant") << sgrWithdraw("10", 1, "");
        // Type 1 is the kind the accepted withdrawals use. Type 2 becomes the receiving kind once
        // a settlement account with settleType 2 is saved, as settlementAccountRoundTrip shows,
        // and init() has put the account back before this row.
        QTest::newRow("a kind not on file") << sgrWithdraw("10", 2);
    }
    // Any errcode other than "0" passes, so the rows do not fix which refusal is given. The second
    // check shows that the refused application took nothing from the balance.
    void impossibleWithdrawalsRefused()
    {
        QFETCH(QJsonObject, body);
        QVERIFY(!sgrOk(m_account.answerFor(SandboxGuideRewardAccount::ApplyApi, body, kSgrWid)));
        QCOMPARE(available(), QStringLiteral("356.80"));
    }

    void noSessionNoAnswer()
    {
        // A default-constructed QString as the wid stands for a request without a session.
        const QJsonObject answer = m_account.answerFor(SandboxGuideRewardAccount::AccountApi, sgrBody(), QString());
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("40101"));
    }

    void recordsPagedByTotal_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("total");
        QTest::newRow("income page 1") << SandboxGuideRewardRecords::IncomeApi << 1 << 10 << 25;
        // With 25 records and 10 to a page, two full pages leave 5 for the third. Page 4 is then
        // empty but still a good answer with the total of 25. The 12 settlements leave 2 for their
        // second page in the same way.
        QTest::newRow("income page 3") << SandboxGuideRewardRecords::IncomeApi << 3 << 5 << 25;
        QTest::newRow("income past the end") << SandboxGuideRewardRecords::IncomeApi << 4 << 0 << 25;
        QTest::newRow("settlements page 2") << SandboxGuideRewardRecords::SettleApi << 2 << 2 << 12;
    }
    void recordsPagedByTotal()
    {
        QFETCH(QString, api);
        QFETCH(int, page);
        const QJsonObject data =
            m_records.answerFor(api, sgrBody({{"pageSize", 10}, {"pageIndex", page}}), kSgrWid).value("data").toObject();
        // QTEST compares with the named column of the current row, which is why rows and total are
        // not fetched above.
        QTEST(int(data.value("pageList").toArray().size()), "rows");
        QTEST(data.value("totalCount").toInt(), "total");
    }

    // Saved whole and read back whole; the split stays the server's.
    void settlementAccountRoundTrip()
    {
        // QJsonObject and QJsonArray are values, so each level taken out below is a copy. Every
        // changed row, array and object has to be put back into its parent, or the edit is lost.
        QJsonObject record = m_settle.record(kSgrWid);
        record.insert("settleType", 2);
        record.insert("onlineStatus", 0);
        QJsonObject ali = record.value("aliPayInfo").toObject();
        QJsonArray rows = ali.value("keyValues").toArray();
        // The rows are found by position: index 1 holds the account and index 2 the name. A new
        // order in the fixture would make this edit the wrong row.
        QJsonObject accountRow = rows.at(1).toObject();
        accountRow.insert("value", "lin@example.com");
        rows.replace(1, accountRow);
        QJsonObject nameRow = rows.at(2).toObject();
        nameRow.insert("value", "林导购");
        rows.replace(2, nameRow);
        ali.insert("keyValues", rows);
        record.insert("aliPayInfo", ali);
        // The request fields go into a separate copy. The later comparison with the stored record
        // then also shows that storeId and ua were not saved with it.
        QJsonObject param = record;
        param.insert("storeId", kSgrStore);
        param.insert("ua", "app");
        QVERIFY(sgrOk(m_settle.answerFor(SandboxGuideSettleAccount::SaveApi, {{"param", param}}, kSgrWid)));
        QJsonObject expected = record;
        // The request sent onlineStatus 0, yet 1 is expected back: this one field is not taken
        // from the client.
        expected.insert("onlineStatus", 1);
        QCOMPARE(m_settle.record(kSgrWid), expected);
        const QJsonObject read = m_settle.answerFor(SandboxGuideSettleAccount::GetApi, sgrBody(), kSgrWid).value("data").toObject();
        QCOMPARE(read, expected);
        // The withdrawal page's receiving account follows the saved kind.
        const QJsonObject receiving = m_account.answerFor(SandboxGuideRewardAccount::WithdrawAccountApi,
                                                          sgrBody({{"merchantFid", kSgrMerchant}, {"withdrawStoreId", kSgrStore}}), kSgrWid)
                                          .value("data").toObject().value("withDrawAccountDetail").toObject();
        QCOMPARE(receiving.value("withDrawalType").toInt(), 2);
        QCOMPARE(receiving.value("aliAccount").toString(), QStringLiteral("lin@example.com"));
    }

    void settlementAccountChecks_data()
    {
        QTest::addColumn<qint64>("settleType");
        QTest::addColumn<QString>("bankNum");
        QTest::addColumn<bool>("saved");
        QTest::newRow("bank card") << qint64(1) << "6222020200112233445" << true;
        QTest::newRow("spaces in the number") << qint64(1) << "6222 0202 0011 2233" << false;
        QTest::newRow("letters in the number") << qint64(1) << "6222abcd00112233" << false;
        QTest::newRow("21 digits") << qint64(1) << "622202020011223344556" << false;
        // The number is the one accepted in the first row, so only the kind 4 can cause this
        // refusal.
        QTest::newRow("unknown kind") << qint64(4) << "6222020200112233445" << false;
    }
    void settlementAccountChecks()
    {
        QFETCH(qint64, settleType);
        QFETCH(QString, bankNum);
        QJsonObject record = m_settle.record(kSgrWid);
        record.insert("settleType", settleType);
        QJsonObject bank = record.value("bankInfo").toObject();
        QJsonArray rows = bank.value("keyValues").toArray();
        // In bankInfo the card number is the third row, index 2. As with the other account, the
        // position matters.
        QJsonObject number = rows.at(2).toObject();
        number.insert("value", bankNum);
        rows.replace(2, number);
        bank.insert("keyValues", rows);
        record.insert("bankInfo", bank);
        record.insert("storeId", kSgrStore);
        const QJsonObject answer = m_settle.answerFor(SandboxGuideSettleAccount::SaveApi, {{"param", record}}, kSgrWid);
        QFETCH(bool, saved);
        // The server's errmsg is printed on a mismatch, to tell which check gave the unexpected
        // result.
        QVERIFY2(sgrOk(answer) == saved, qPrintable(answer.value("errmsg").toString()));
    }

    void walletLookupOnlyOwnPhoneAndLimited()
    {
        // The test sets the service's clock itself, so the minute can pass without waiting.
        m_settle.setNow(1000);
        const auto lookup = [this](const QString &phone) {
            return m_settle.answerFor(SandboxGuideSettleAccount::ChannelApi, sgrBody({{"phone", phone}, {"online", "1"}}), kSgrWid);
        };
        QCOMPARE(lookup("13800138006").value("data").toObject().value("channelInfoList").toArray().size(), 2);
        QCOMPARE(lookup("13900000001").value("data").toObject().value("channelInfoList").toArray().size(), 0);
        // Starts at 2 because the two lookups above have used up two of the minute's allowance.
        // The one for the other phone counts as well: if it did not, the lookup after the loop
        // would still be within the limit.
        for (int i = 2; i < SandboxGuideSettleAccount::LookupsPerMinute; ++i)
            QVERIFY(sgrOk(lookup("13800138006")));
        QCOMPARE(lookup("13800138006").value("errcode").toString(), QString::fromLatin1(SandboxGuideSettleAccount::RateLimitCode));
        // 60000 milliseconds after the first lookup, at 61000, the allowance is free again.
        m_settle.setNow(1000 + 60000);
        QVERIFY(sgrOk(lookup("13800138006")));
    }

    // Through the gateway: the guide is the session's, an application is made once per request
    // id (a resend after a lost answer pays nothing more), and a store not the guide's is refused.
    void applicationsThroughTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(gateway.start());
        SandboxGateway::Session session;
        session.wid = kSgrWid;
        session.token = QStringLiteral("reward-token-0123456789");
        session.signSalt = QStringLiteral("reward-salt");
        gateway.setSession(session);
        // This is the gateway's own instance, not m_account, so init() has not reset it. It must
        // be a reference for the balance checks below to see what the posted applications did.
        auto &account = gateway.service<SandboxGuideRewardAccount>();
        account.reset();
        // Sends the application as a signed post. The requestId and appApiName sit at the top
        // level beside param, and no guide is named, so the wid can come only from the session set
        // above.
        const auto apply = [&gateway](const QString &requestId, const QString &store, const QString &amount) {
            QJsonObject body = sgrWithdraw(amount, 1, kSgrMerchant, store);
            body.insert("appApiName", QString::fromLatin1(SandboxGuideRewardAccount::ApplyApi));
            QJsonObject param = body.value("param").toObject();
            param.insert("storeId", store);
            body.insert("param", param);
            body.insert("requestId", requestId);
            return SandboxTestClient::signedPost(gateway, QStringLiteral("/api"), body);
        };
        QVERIFY(sgrOk(apply("apply-1", kSgrStore, "100")));
        // The same request id again is answered as a success, but the balance falls once: 35680
        // cents less 10000 is 25680, not 15680.
        QVERIFY(sgrOk(apply("apply-1", kSgrStore, "100")));
        QCOMPARE(account.availableCents(kSgrWid, kSgrStore), 25680);
        // The same amount under a new id is a new application and takes a further 10000 cents,
        // which leaves 15680.
        QVERIFY(sgrOk(apply("apply-2", kSgrStore, "100")));
        QCOMPARE(account.availableCents(kSgrWid, kSgrStore), 15680);
        // Store 8001 is another merchant's.
        QVERIFY(!sgrOk(apply("apply-3", QStringLiteral("8001"), "10")));
        gateway.stop();
    }
};

// The Q_OBJECT class is declared in a .cpp, so its generated moc code has to be included here,
// after the class.
QN_TEST_MAIN(tst_SandboxGuideRewards)
#include "tst_SandboxGuideRewards.moc"

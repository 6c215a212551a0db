// The leader record and the editor's view model without a page: card grouping, the rows of
// each pay method and their headers, edits written back by (section, row, pay method), the
// only pay method forced, the save body, the checks before a save and the WeChat account
// taken from the binding (and cleared for a new binding).

#include "QNTestMain.h"
#include "ECGroupBuyEditInfoListViewModel.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Maps JSON leader records into the view model in memory, then compares the rows, headers, record
// fields and save body that come out. Each test builds its own view model, so no state passes from
// one to the next. The usual path is setInfoData first, then edits addressed by {section, row},
// then a look at both the row and infoData, since the two can hold different forms of one value.
// Section 1 holds the payee account throughout, while the sections after it shift with the WeChat
// ledger.
ECGroupBuyEditInfoListModel gbeiRecord(const QJsonObject &json)
{
    return QNModelMapper::map<ECGroupBuyEditInfoListModel>(json);
}

// Flattens the rows to "key=value" texts, so one list comparison covers their number, order,
// titles and contents.
QStringList gbeiKeys(const QList<ECGroupBuyEditInfoListCellDataPtr> &rows)
{
    QStringList keys;
    for (const auto &row : rows)
        keys << row->key + "=" + row->value;
    return keys;
}
} // namespace

// QTest runs the private slots as tests. A slot ending in "_data" is not a test itself: it fills
// the table for the slot of the same name, which then runs once for each row.
class tst_ECGroupBuyEditInfoRecord : public QObject
{
    Q_OBJECT

private slots:
    void cardGrouping_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("shown");
        // The first group takes five digits and the later ones four. Exactly five digits must not
        // leave a trailing space, and a sixth starts the next group: "622202" gives "62220 2".
        QTest::newRow("five") << "62220" << "62220";
        QTest::newRow("six") << "622202" << "62220 2";
        QTest::newRow("nineteen") << "6222021234567890123" << "62220 2123 4567 8901 23";
        QTest::newRow("twenty") << "62220212345678901234" << "62220 2123 4567 8901 234";
        // Spaces already in the text are dropped before grouping: "6222 0212 34" becomes
        // 6222021234, then 5 + 4 + 1 digits.
        QTest::newRow("typed with spaces") << "6222 0212 34" << "62220 2123 4";
        QTest::newRow("empty") << "" << "";
    }
    void cardGrouping()
    {
        QFETCH(QString, digits);
        QTEST(ECGroupBuyEditInfoListViewModel::groupedCardNumber(digits), "shown");
    }

    void rowsAndHeaders_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("payRows");
        // Fields the answer leaves out (branch and holder name here) still get their rows, with
        // empty values. Without wechatOnlineLedger there is no WeChat section.
        QTest::newRow("bank card, no ledger")
            << QJsonObject{{"payMethod", 0}, {"payMethods", QJsonArray{0, 1}},
                           {"bankCardInfo", QJsonObject{{"cardNumber", "6222021234567890"}, {"openingBank", "招商银行"},
                                                        {"openProvinceName", "浙江省"}, {"openCityName", "杭州市"}}}}
            << QStringList{"基本信息", "收款账户", "团长接龙设置"}
            << QStringList{"收款方式=银行卡", "卡号=62220 2123 4567 890", "开户银行=招商银行", "开户省市=浙江省 杭州市",
                           "支行名称=", "开户名="};
        // The single offered method wins over payMethod 0, and it is recognised even when sent as
        // the text "1". The ledger adds its section at index 2, which moves the leader's settings
        // to index 3.
        QTest::newRow("only Alipay forces the pay method")
            << QJsonObject{{"payMethod", 0}, {"payMethods", QJsonArray{"1"}}, {"wechatOnlineLedger", 1},
                           {"aliPayInfo", QJsonObject{{"aplipayAccount", "pay@example.com"}, {"authName", "李四"}}}}
            << QStringList{"基本信息", "收款账户", "微信快速结算", "团长接龙设置"}
            << QStringList{"收款方式=支付宝", "账号=pay@example.com", "姓名=李四"};
        // With no payMethods list nothing is forced, so payMethod 1 stands.
        QTest::newRow("no accounts in the answer")
            << QJsonObject{{"payMethod", 1}} << QStringList{"基本信息", "收款账户", "团长接龙设置"}
            << QStringList{"收款方式=支付宝", "账号=", "姓名="};
    }
    void rowsAndHeaders()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QStringList, titles);
        ECGroupBuyEditInfoListViewModel model;
        model.setInfoData(gbeiRecord(answer));
        QStringList shown;
        for (const QVariantMap &header : model.getSectionDataSource())
            shown << header.value("title").toString();
        QCOMPARE(shown, titles);
        // Headers and sections are matched by index, so their counts have to agree.
        QCOMPARE(model.sections().size(), titles.size());
        QTEST(gbeiKeys(model.sections().at(1)), "payRows");
    }

    void switchingPayMethodKeepsBothAccounts()
    {
        ECGroupBuyEditInfoListViewModel model;
        model.setInfoData(gbeiRecord({{"payMethods", QJsonArray{0, 1}}}));
        // The record takes the digits without spaces, while the row holds the typed text until the
        // rows are rebuilt.
        model.disposeInputData({1, 1}, "6222 0212 3456");
        model.disposeInputData({1, 5}, "王五");
        QCOMPARE(model.infoData->bankCardInfo.cardNumber, "622202123456");
        QCOMPARE(model.rowAt({1, 1})->value, "6222 0212 3456"); // the row keeps what was typed
        // The same {1, 1} now addresses the Alipay account instead of the card number, so a write
        // lands in whichever pay method is current.
        model.changePayType(1);
        model.disposeInputData({1, 1}, "ali@example.com");
        model.changePayType(0);
        // Switching back rebuilds the rows from the record, so the card returns regrouped as 5 + 4
        // + 3 digits, not as it was typed.
        QCOMPARE(model.rowAt({1, 1})->value, "62220 2123 456");
        QCOMPARE(model.rowAt({1, 5})->value, "王五");
        QCOMPARE(model.infoData->aliPayInfo.aplipayAccount, "ali@example.com");
        // The bank choice is the bank rows' own; under Alipay it changes nothing.
        model.disposeSelectOpenBankData("工商银行", "ICBC");
        QCOMPARE(model.rowAt({1, 2})->value, "工商银行");
        model.changePayType(1);
        model.disposeSelectOpenBankData("建设银行", "CCB");
        QCOMPARE(model.infoData->bankCardInfo.openingCode, "ICBC");
    }

    void saveBody_data()
    {
        QTest::addColumn<int>("payMethod");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("absent");
        QTest::newRow("bank card") << 0 << "BankCardInfo" << "AliPayInfo";
        QTest::newRow("Alipay") << 1 << "AliPayInfo" << "BankCardInfo";
        // Any code other than 1 takes the bank account, and the code itself is sent unchanged.
        QTest::newRow("another code") << 7 << "BankCardInfo" << "AliPayInfo";
    }
    void saveBody()
    {
        QFETCH(int, payMethod);
        QFETCH(QString, account);
        QFETCH(QString, absent);
        ECGroupBuyEditInfoListViewModel model;
        model.setInfoData(gbeiRecord({{"payMethod", payMethod}, {"communityName", "翠苑"}, {"wechat", "w"},
                                      {"autoStatus", 1}, {"source", 3}}));
        const QVariantMap body = model.infoData->toSave();
        // The record above has no channelType; the body adds it.
        QCOMPARE(body.value("channelType").toInt(), 9);
        QCOMPARE(body.value("payMethod").toInt(), payMethod);
        QCOMPARE(body.value("communityName").toString(), "翠苑");
        QCOMPARE(body.value("wechat").toString(), "w");
        QCOMPARE(body.value("autoStatus").toInt(), 1);
        QCOMPARE(body.value("source").toInt(), 3);
        // Uses contains() because value() reads a missing key and an empty one alike.
        QVERIFY(body.contains(account));
        QVERIFY(!body.contains(absent));
        QVERIFY(!body.contains("payMethods"));
        QVERIFY(!body.contains("wechatOnlineLedger"));
        QVERIFY(!body.contains("reminderPage"));
        QVERIFY(!body.contains("headUrl"));
        const QVariantMap sub = body.value(account).toMap();
        if (payMethod == 1) {
            // QVariantMap returns its keys sorted, so the expected list is alphabetical. The extra
            // parentheses keep the macro from splitting at the comma.
            QCOMPARE(sub.keys(), (QStringList{"aplipayAccount", "authName"}));
        } else {
            // The record had no bankCardInfo, yet all nine keys go out: empty fields are sent, not
            // skipped.
            QCOMPARE(sub.size(), 9);
            QVERIFY(sub.contains("openingCode") && sub.contains("openCityCode") && sub.contains("branchBank"));
        }
    }

    // Null-like texts the record kept go out empty, in the accounts too.
    void saveBodyCleansNullTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << "null";
        QTest::newRow("<null>") << "<null>";
        QTest::newRow("(null)") << "(null)";
    }
    void saveBodyCleansNullTexts()
    {
        QFETCH(QString, text);
        // The body carries only the chosen method's account, so each account needs its own pass.
        for (int payMethod : {0, 1}) {
            ECGroupBuyEditInfoListViewModel model;
            // The card number and source are real values beside the null texts, to show that
            // cleaning leaves them alone.
            model.setInfoData(gbeiRecord({{"payMethod", payMethod}, {"communityName", text}, {"detailAddress", text},
                                          {"bankCardInfo", QJsonObject{{"branchBank", text}, {"cardNumber", "6222"}}},
                                          {"aliPayInfo", QJsonObject{{"authName", text}}}, {"source", 3}}));
            const QVariantMap body = model.infoData->toSave();
            QCOMPARE(body.value("communityName").toString(), QString());
            QCOMPARE(body.value("detailAddress").toString(), QString());
            QCOMPARE(body.value("source").toInt(), 3);
            if (payMethod == 1) {
                QCOMPARE(body.value("AliPayInfo").toMap().value("authName").toString(), QString());
            } else {
                QCOMPARE(body.value("BankCardInfo").toMap().value("branchBank").toString(), QString());
                QCOMPARE(body.value("BankCardInfo").toMap().value("cardNumber").toString(), QStringLiteral("6222"));
            }
        }
    }

    void checksBeforeSaving_data()
    {
        QTest::addColumn<int>("ledger");
        QTest::addColumn<QString>("realName");
        QTest::addColumn<QString>("openid");
        QTest::addColumn<QString>("message");
        QTest::newRow("no ledger passes") << 0 << "" << "" << "";
        QTest::newRow("no verified name") << 1 << "" << "o1" << "实名认证信息不能为空";
        // With both missing, the verified name is reported first; the account message appears only
        // once a name is there.
        QTest::newRow("no name, no account") << 1 << "" << "" << "实名认证信息不能为空";
        QTest::newRow("no account") << 1 << "张三" << "" << "请将信息填写完整后重试";
        QTest::newRow("complete") << 1 << "张三" << "o1" << "";
    }
    void checksBeforeSaving()
    {
        QFETCH(int, ledger);
        QFETCH(QString, realName);
        QFETCH(QString, openid);
        ECGroupBuyEditInfoListViewModel model;
        // checkMessage must cope with an infoData that holds no value yet.
        QVERIFY(model.checkMessage().isEmpty()); // nothing loaded: no message
        model.setInfoData(gbeiRecord({{"wechatOnlineLedger", ledger}, {"realName", realName}, {"openid", openid}}));
        QTEST(model.checkMessage(), "message");
    }

    void switchesAndAddress()
    {
        ECGroupBuyEditInfoListViewModel model;
        model.setInfoData(gbeiRecord({{"provinceName", "浙江省"}, {"cityName", "杭州市"}, {"areaName", "西湖区"}}));
        // The region ends in a space because the fourth part, the street, is missing from this
        // record.
        QCOMPARE(model.rowAt({0, 4})->value, "浙江省 杭州市 西湖区 ");
        // The settings section is addressed as the last one, since its index is 2 without the
        // ledger and 3 with it.
        const int last = int(model.sections().size()) - 1;
        model.disposesolitaireStatus({last, 0}, true);
        model.disposesolitaireStatus({last, 1}, false);
        QCOMPARE(model.infoData->autoStatus, 1);
        QCOMPARE(model.infoData->autoGoodStatus, 0);
        QCOMPARE(model.rowAt({last, 0})->value, "1");
        model.disposeDetailAddress("文三路 100 号");
        QCOMPARE(model.infoData->detailAddress, "文三路 100 号");
        QCOMPARE(model.rowAt({0, 5})->value, "文三路 100 号");
        // No laid-out height can be negative, so the row holds no height measured for an earlier
        // text.
        QCOMPARE(model.rowAt({0, 5})->cellHeight, -1.0);
    }

    void weChatAccountFromBindingAndClearedForANewOne()
    {
        ECGroupBuyEditInfoListViewModel model;
        // Has to be set before setInfoData, which acts on the flag while loading and then resets
        // it, so a later load is not cleared too.
        model.clearWeChatPayInfo = true;
        model.setInfoData(gbeiRecord({{"wechatOnlineLedger", 1}, {"openid", "old"}, {"nickname", "旧"}, {"realName", "张三"}}));
        // A binding to renew: rows and record empty, so the check asks for a new binding.
        QCOMPARE(model.rowAt({2, 0})->openid, QString());
        QCOMPARE(model.infoData->openid, QString());
        // The record arrived with a name, so getting the name's message shows that realName was
        // cleared along with openid.
        QCOMPARE(model.checkMessage(), "实名认证信息不能为空");
        QVERIFY(!model.clearWeChatPayInfo);
        // The binding below carries no realName, so the name entered here must survive it for the
        // final check to pass.
        model.disposeInputData({2, 1}, "张三");
        // The binding's source is the text "2" and reaches the record as the number 2.
        model.diswechatPayInfo({{"wechatPhone", "13800000001"}, {"appid", "wxa"}, {"openid", "new"}, {"nickname", "新"},
                                {"headUrl", "h"}, {"wechatAccountName", "账户"}, {"source", "2"}});
        QCOMPARE(model.infoData->openid, "new");
        QCOMPARE(model.infoData->source, 2);
        QCOMPARE(model.infoData->realName, "张三");
        QCOMPARE(model.rowAt({2, 0})->wechatNickname, "新");
        QCOMPARE(model.checkMessage(), QString());
        QCOMPARE(model.getSectionDataSource().size(), model.sections().size());
    }
};

// The class is declared in a .cpp, so the .moc include that follows is needed to bring in its
// Q_OBJECT code; without it the test does not link.
QN_TEST_MAIN(tst_ECGroupBuyEditInfoRecord)
#include "tst_ECGroupBuyEditInfoRecord.moc"

#include "QNTestMain.h"
#include <QTest>

#include <thread>

#include "QNLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

class tst_QNLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void maskSecrets_data();
    void maskSecrets();
    void isSecretKey_data();
    void isSecretKey();
    void keyEndingsInAnyCase_data();
    void keyEndingsInAnyCase();
    void secretMembersMaskedWhole_data();
    void secretMembersMaskedWhole();
    void maskedCompactJsonIsTheMaskedWriting_data();
    void maskedCompactJsonIsTheMaskedWriting();
    void aBodyJustMaskedIsFoundByItsValue_data();
    void aBodyJustMaskedIsFoundByItsValue();
    void masksPersonalDataByValue_data();
    void masksPersonalDataByValue();
    void frameKeepsContentVerbatim();
    void writeFramesMasksAndReachesSink();
    void scopedKeys_data();
    void scopedKeys();
    void excerptsCutAtWholeCharacters_data();
    void excerptsCutAtWholeCharacters();
};

void tst_QNLog::maskSecrets_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Secret values by key.
    QTest::newRow("compact json") << R"({"token":"abc123","name":"x"})"
                                  << R"({"token":"***","name":"x"})";
    // A key whose value is the mask already leaves the others to be masked.
    QTest::newRow("masked already, then another key") << R"({"token":"***","sign":"s-2"})"
                                                      << R"({"token":"***","sign":"***"})";
    QTest::newRow("masked already, secrets inside texts")
        << R"({"token" : "***","inner":"{\"sign\":\"s-1\"}","q":"a=1&password=pw","m":"13812345678"})"
        << R"({"token" : "***","inner":"{\"sign\":\"***\"}","q":"a=1&password=***","m":"138****5678"})";
    QTest::newRow("pretty json") << "{\n    \"token\" : \"abc\",\n    \"sign\" : \"f0\"\n}"
                                 << "{\n    \"token\" : \"***\",\n    \"sign\" : \"***\"\n}";
    QTest::newRow("every listed key")
        << R"({"salt":"s","signSalt":"ss","refreshToken":"r","encryptKey":"e","password":"p"})"
        << R"({"salt":"***","signSalt":"***","refreshToken":"***","encryptKey":"***","password":"***"})";
    QTest::newRow("sign-in values") << R"({"verifyCode":"246810","checkCode":"ab12","mobileToken":"t","shortKey":"k1"})"
                                    << R"({"verifyCode":"***","checkCode":"***","mobileToken":"***","shortKey":"k1"})";
    QTest::newRow("pay code") << R"({"authCode":"134567890123456789","productNo":1005})"
                              << R"({"authCode":"***","productNo":1005})";
    QTest::newRow("keys in any case") << R"({"Token":"a","SIGN":"b","SignSALT":"c"})"
                                      << R"({"Token":"***","SIGN":"***","SignSALT":"***"})";
    QTest::newRow("escaped quote inside value") << R"({"password":"a\"b","n":1})"
                                                << R"({"password":"***","n":1})";
    QTest::newRow("json inside a json string") << R"({"body":"{\"token\":\"abc\",\"a\":1}"})"
                                               << R"({"body":"{\"token\":\"***\",\"a\":1}"})";
    QTest::newRow("bare json value") << R"({"salt": 998877, "sign":true})"
                                     << R"({"salt": ***, "sign":***})";
    QTest::newRow("query string") << "a=1&token=abc%2B&sign=def&x=2"
                                  << "a=1&token=***&sign=***&x=2";
    QTest::newRow("url") << "https://h/p?Password=pw&page=1" << "https://h/p?Password=***&page=1";
    QTest::newRow("header lines") << "token: abc\nsalt:xyz, other: 1"
                                  << "token: ***\nsalt:***, other: 1";
    QTest::newRow("quoted colon value") << R"(password: "p w")" << R"(password: "***")";
    QTest::newRow("keys ending in token or password")
        << R"({"accessToken":"z","payPassword":"q","tokenType":"bearer"})"
        << R"({"accessToken":"***","payPassword":"***","tokenType":"bearer"})";
    QTest::newRow("not inside longer words") << "design=abc&assignee=bob&signType=MD5&saltiness=1"
                                             << "design=abc&assignee=bob&signType=MD5&saltiness=1";
    QTest::newRow("empty and null stay") << R"({"token":"","sign":null})"
                                         << R"({"token":"","sign":null})";
    QTest::newRow("passwords under short names")
        << R"({"pwd":"hunter2","passwd":"hunter2","loginPwd":"x1","pwdHint":"生日"} passwd: hunter2 pwd=hunter2)"
        << R"({"pwd":"***","passwd":"***","loginPwd":"***","pwdHint":"生日"} passwd: *** pwd=***)";
    QTest::newRow("tickets") << R"({"ticket":"t-1","jsapiTicket":"j-2","ticketType":1,"globalTicket":"T-1"})"
                             << R"({"ticket":"***","jsapiTicket":"***","ticketType":1,"globalTicket":"T-1"})";
    QTest::newRow("a cookie header whole, session ids anywhere")
        << "Cookie: SESSIONID=abc123; uid=42\nHost: h\n{\"Cookie\":\"SESSIONID=abc; uid=4\"} ?JSESSIONID=ABCDEF123&x=1"
        << "Cookie: ***\nHost: h\n{\"Cookie\":\"***\"} ?JSESSIONID=***&x=1";
    QTest::newRow("a private key's block, not a public key")
        << "-----BEGIN RSA PRIVATE KEY-----\nMIIEowIBAAKCAQEAq\nabcDEF+/=\n-----END RSA PRIVATE KEY-----\n-----BEGIN PUBLIC KEY-----\nMIIBIjAN\n-----END PUBLIC KEY-----"
        << "-----BEGIN RSA PRIVATE KEY-----***-----END RSA PRIVATE KEY-----\n-----BEGIN PUBLIC KEY-----\nMIIBIjAN\n-----END PUBLIC KEY-----";
    QTest::newRow("a private key inside a JSON text, and one cut short")
        << R"({"pem":"-----BEGIN PRIVATE KEY-----\nMIIEvQIBADAN\n-----END PRIVATE KEY-----","rsaPrivateKey":"MIIEvQ"} -----BEGIN EC PRIVATE KEY-----\nMHcCAQEE)"
        << R"({"pem":"-----BEGIN PRIVATE KEY-----***-----END PRIVATE KEY-----","rsaPrivateKey":"***"} -----BEGIN EC PRIVATE KEY-----***)";

    // Personal numbers.
    QTest::newRow("mobile") << "tel 13812345678 ok" << "tel 138****5678 ok";
    QTest::newRow("mobile with country code") << "+8613912345678 / 86 15012345678"
                                              << "+86139****5678 / 86 150****5678";
    QTest::newRow("mobile as json number") << R"({"phone":19912345678})"
                                           << R"({"phone":199****5678})";
    QTest::newRow("mobile glued to letters") << "uid13812345678x" << "uid138****5678x";
    QTest::newRow("ms timestamp") << "t=1700000000000" << "t=1700000000000";
    QTest::newRow("13-digit error code") << "code 1010920200005" << "code 1010920200005";
    QTest::newRow("12 digits") << "138123456789" << "138123456789";
    QTest::newRow("10 digits") << "1381234567" << "1381234567";
    QTest::newRow("11 digits not mobile") << "12345678901 10012345678"
                                          << "12345678901 10012345678";
    QTest::newRow("decimal fraction") << "0.13812345678" << "0.13812345678";
    QTest::newRow("id card") << "id:110101199003071234." << "id:110101********1234.";
    QTest::newRow("id card with X") << "11010119900307123X" << "110101********123X";
    QTest::newRow("bank card 19") << "card 6222021234567890123" << "card ***************0123";
    QTest::newRow("bank card 16") << "4111111111111111" << "************1111";
    QTest::newRow("20 digits") << "12345678901234567890" << "12345678901234567890";
    QTest::newRow("secret and number together")
        << R"({"mobile":"13812345678","token":"13812345678"})"
        << R"({"mobile":"138****5678","token":"***"})";
    QTest::newRow("chinese text") << "手机号13812345678已绑定" << "手机号138****5678已绑定";
    QTest::newRow("identity card fields, whatever they hold")
        << "{\"idCardNumber\":\"A123456(7)\",\"idCardFrontUrl\":\"https://img/f.png\",\"idCardBackUrl\":\"b.png\",\"idCardName\":\"张三\"}"
        << "{\"idCardNumber\":\"***\",\"idCardFrontUrl\":\"***\",\"idCardBackUrl\":\"***\",\"idCardName\":\"***\"}";
    QTest::newRow("addresses under any key ending in address")
        << R"({"receiverAddress":"杭州市西湖区1号","senderAddress":"仓库2号","address":"3号","addressId":"77"})"
        << R"({"receiverAddress":"***","senderAddress":"***","address":"***","addressId":"77"})";
    QTest::newRow("a buyer's identity for a freight claim")
        << "{\"buyerCertName\":\"张三\",\"buyerCertNo\":\"110105491231002\",\"buyerAlipayAccountNo\":\"zhang@example.com\",\"deliveryNo\":\"SF1\"}"
        << "{\"buyerCertName\":\"***\",\"buyerCertNo\":\"***\",\"buyerAlipayAccountNo\":\"***\",\"deliveryNo\":\"SF1\"}";
    QTest::newRow("order receiver's ID photos")
        << "{\"idCardExtraInfo\":{\"frontImg\":\"https://img/f.png\",\"behindImg\":\"b.png\"},\"receiverName\":\"张三\"}"
        << "{\"idCardExtraInfo\":{\"frontImg\":\"***\",\"behindImg\":\"***\"},\"receiverName\":\"***\"}";
    QTest::newRow("a prescription's pictures, every one of a list")
        << "{\"prescriptionInfo\":{\"prescriptionImgUrl\":\"https://img/rx.png\"},\"diseaseDesc\":{\"diseaseImgs\":[\"https://img/d1.png\", \"https://img/d2.png\"]},\"imageUrl\":\"g.png\"}"
        << "{\"prescriptionInfo\":{\"prescriptionImgUrl\":\"***\"},\"diseaseDesc\":{\"diseaseImgs\":[\"***\"]},\"imageUrl\":\"g.png\"}";
    QTest::newRow("an empty picture list stays empty")
        << "{\"diseaseImgs\":[],\"diseaseImgsCount\":2}" << "{\"diseaseImgs\":[],\"diseaseImgsCount\":2}";
    QTest::newRow("pretty-printed picture list")
        << "{\n    \"diseaseImgs\": [\n        \"https://img/d1.png\",\n        \"https://img/d2.png\"\n    ]\n}"
        << "{\n    \"diseaseImgs\": [***]\n}";

    // Shapes a quick look at the text must not pass over.
    QTest::newRow("key, blanks, colon") << "token \t: abc" << "token \t: ***";
    QTest::newRow("key right after Chinese text") << "登录token=abc&n=1" << "登录token=***&n=1";
    QTest::newRow("key right before Chinese text") << "sign:签名值 n" << "sign:*** n";
    QTest::newRow("keys in Unicode case variants (Kelvin sign, long s)")
        << QString::fromUtf8("{\"to\u212Aen\":\"a\",\"\u017Fign\":\"b\"}")
        << QString::fromUtf8("{\"to\u212Aen\":\"***\",\"\u017Fign\":\"***\"}");
    QTest::newRow("only a key of the escaped kind") << R"({"m":"a \"salt\":\"s1\" b"})" << R"({"m":"a \"salt\":\"***\" b"})";
    QTest::newRow("nothing to mask, Chinese and numbers") << R"({"keyword":"连衣裙","pageNum":1,"t":1700000000000})"
                                                        << R"({"keyword":"连衣裙","pageNum":1,"t":1700000000000})";
    QTest::newRow("a title right after ASCII") << "ok收货人：张三" << "ok收货人：***";
    QTest::newRow("a grouped number glued to letters") << "tel138 1234 5678" << "tel138 **** 5678";
}

void tst_QNLog::isSecretKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("secret");
    QTest::newRow("listed") << "signSalt" << true;
    QTest::newRow("any case") << "REFRESHTOKEN" << true;
    QTest::newRow("ending in token") << "x-token" << true;
    QTest::newRow("ending in password") << "ldapPassword" << true;
    QTest::newRow("personal") << "receiverName" << true;
    QTest::newRow("Kelvin sign") << QString::fromUtf8("to\u212Aen") << true;
    QTest::newRow("inside a longer word") << "tokenType" << false;
    QTest::newRow("with a blank") << "token value" << false;
    QTest::newRow("a list of pictures is no secret key") << "diseaseImgs" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("ending in token, mixed case") << "AccessToKen" << true;
    QTest::newRow("ending in shortUrl, capitals") << "goodsSHORTURL" << true;
    QTest::newRow("ending in nickName") << "userNickName" << true;
    QTest::newRow("ending in nick alone") << "Nick" << true;
    QTest::newRow("ending in openId") << "wx_OpenID" << true;
    QTest::newRow("the ending itself") << "token" << true;
    QTest::newRow("shorter than any ending") << "id" << false;
    QTest::newRow("part of an ending") << "oken" << false;
    QTest::newRow("an ending followed by more") << "tokens" << false;
    QTest::newRow("an ending and a digit") << "token2" << false;
    QTest::newRow("a long key ending in password") << QString(80, u'a') + QStringLiteral("PassWord") << true;
    QTest::newRow("a long key ending otherwise") << QString(80, u'a') + QStringLiteral("Passwor") << false;
    QTest::newRow("short password names") << "payPwd" << true;
    QTest::newRow("passwd") << "passwd" << true;
    QTest::newRow("a ticket") << "jsapi_ticket" << true;
    QTest::newRow("the gateway's trace ticket is none") << "GlobalTicket" << false;
    QTest::newRow("a cookie") << "Cookie" << true;
    QTest::newRow("a session id") << "JSESSIONID" << true;
    QTest::newRow("a messaging identity") << "unionId" << true;
    QTest::newRow("a messaging account") << "wechatAccountName" << true;
    QTest::newRow("a leader's name") << "leaderName" << true;
    QTest::newRow("a card number") << "cardNo" << true;
    QTest::newRow("a flag about the platform is none") << "isWechat" << false;
}

void tst_QNLog::isSecretKey()
{
    QFETCH(QString, key);
    QFETCH(bool, secret);
    QCOMPARE(QNLogging::isSecretKey(key), secret);
}

// A key's ending counts in any case and only at its very end, wherever a key is looked at: as a
// key, in the quick look at a JSON text, and by the text masking; a letter outside ASCII that
// folds onto an ASCII one counts as that letter.
void tst_QNLog::keyEndingsInAnyCase_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("secret");
    QTest::newRow("lower case") << "mobiletoken" << true;
    QTest::newRow("capitals") << "MOBILETOKEN" << true;
    QTest::newRow("mixed") << "mobileToKeN" << true;
    QTest::newRow("password with a dash") << "pay-PASSWORD" << true;
    QTest::newRow("address") << "senderAddress" << true;
    QTest::newRow("appId") << "miniAppId" << true;
    QTest::newRow("ending inside") << "tokenValue" << false;
    QTest::newRow("one letter short") << "xoken" << false;
    QTest::newRow("digits only") << "12345" << false;
    QTest::newRow("Kelvin sign in the ending") << QString::fromUtf8("mobileto\u212Aen") << true;
    QTest::newRow("long s in the ending") << QString::fromUtf8("home-addres\u017F") << true;
}

void tst_QNLog::keyEndingsInAnyCase()
{
    QFETCH(QString, key);
    QFETCH(bool, secret);
    const bool ascii = std::all_of(key.cbegin(), key.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        QCOMPARE(QNLogging::isSecretKey(key), secret);
    const QString json = QStringLiteral("{\"%1\":\"v-1\",\"n\":1}").arg(key);
    if (secret)
        QVERIFY(QNLogging::mayHoldSecretKeys(json));
    QCOMPARE(QNLogging::maskSecrets(json), secret ? QStringLiteral("{\"%1\":\"***\",\"n\":1}").arg(key) : json);
    const QString assignment = QStringLiteral("a=1&%1=v-1").arg(key);
    QCOMPARE(QNLogging::maskSecrets(assignment), secret ? QStringLiteral("a=1&%1=***").arg(key) : assignment);
}

// A member under a secret key goes whole, whatever it holds, at any depth; the quick look at
// the JSON text never misses a body that has one.
void tst_QNLog::secretMembersMaskedWhole_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("an object under token") << QByteArray(R"({"data":{"token":{"v":"t-1"}},"n":1})")
                                           << QByteArray(R"({"data":{"token":"***"},"n":1})");
    QTest::newRow("a list of rows") << QByteArray(R"({"rows":[{"ldapPassword":"pw"},{"x":2}]})")
                                    << QByteArray(R"({"rows":[{"ldapPassword":"***"},{"x":2}]})");
    QTest::newRow("a number under a key in capitals") << QByteArray(R"({"ACCESSTOKEN":42})") << QByteArray(R"({"ACCESSTOKEN":"***"})");
    QTest::newRow("a list under encryptKey") << QByteArray(R"({"encryptKey":[1,2]})") << QByteArray(R"({"encryptKey":"***"})");
    QTest::newRow("Kelvin sign in a key") << QByteArray("{\"to\u212Aen\":{\"a\":1}}") << QByteArray("{\"to\u212Aen\":\"***\"}");
    QTest::newRow("an escaped key") << QByteArray(R"({"\u0073ign":{"a":1}})") << QByteArray(R"({"sign":"***"})");
    QTest::newRow("one masked already, another not") << QByteArray(R"({"token":"***","inner":{"sign":{"a":1}}})")
                                                     << QByteArray(R"({"inner":{"sign":"***"},"token":"***"})");
    QTest::newRow("nothing secret") << QByteArray(R"({"tokenType":"x","n":{"a":[1,{"b":true}]}})")
                                    << QByteArray(R"({"n":{"a":[1,{"b":true}]},"tokenType":"x"})");
}

void tst_QNLog::secretMembersMaskedWhole()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, expected);
    const QJsonObject body = QJsonDocument::fromJson(json).object();
    QVERIFY(!body.isEmpty());
    const QJsonObject masked = QNLogging::maskSecretValues(body).toObject();
    QCOMPARE(QJsonDocument(masked).toJson(QJsonDocument::Compact), expected);
    const QString text = QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
    if (masked != body)
        QVERIFY(QNLogging::mayHoldSecretKeys(text));
}

// The remembered masking of a body gives what masking it anew gives, the first time and every
// time after, for bodies short and long, with secrets and without; and a body that only writes
// like a remembered one (a number given as a double) reads the same text back.
// The other log's copy of a body just masked is found by its value, with the same masked text;
// another body is not, even one that differs only in a number's kind or a member's type.
void tst_QNLog::aBodyJustMaskedIsFoundByItsValue_data()
{
    QTest::addColumn<QByteArray>("worked");
    QTest::addColumn<QJsonObject>("asked");
    QTest::addColumn<bool>("found");
    const QByteArray padding = QByteArray(120, 'x');
    const QByteArray body = R"({"data":{"token":"t-1","n":12,"r":0.5},"pad":")" + padding + R"("})";
    const QJsonObject same = QJsonDocument::fromJson(body).object();
    const auto withData = [&same](const char *key, const QJsonValue &value) {
        QJsonObject changed = same;
        QJsonObject data = changed.value("data").toObject();
        data.insert(QLatin1String(key), value);
        changed.insert("data", data);
        return changed;
    };
    QJsonObject other = same;
    other.insert("pad", QString::fromLatin1(padding) + "y");
    QTest::newRow("the same body read again") << body << same << true;
    QTest::newRow("the same number made as a double") << body << withData("n", 12.0) << true;
    QTest::newRow("a number written as a text") << body << withData("n", "12") << false;
    QTest::newRow("another fraction") << body << withData("r", 0.25) << false;
    QTest::newRow("another body") << body << other << false;
}

void tst_QNLog::aBodyJustMaskedIsFoundByItsValue()
{
    QFETCH(QByteArray, worked);
    QFETCH(QJsonObject, asked);
    QFETCH(bool, found);
    const QJsonObject value = QJsonDocument::fromJson(worked).object();
    QNLogging::maskedCompactJson(value, QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact)));
    QJsonValue masked;
    const std::optional<QString> text = QNLogging::recentMaskedCompactJson(asked, &masked);
    QCOMPARE(text.has_value(), found);
    if (!found)
        return;
    const QJsonValue expected = QNLogging::maskSecretValues(asked);
    QCOMPARE(*text, QString::fromUtf8(QJsonDocument(expected.toObject()).toJson(QJsonDocument::Compact)));
    QCOMPARE(masked, expected);
    QVERIFY(!text->contains(QStringLiteral("t-1")));
}

void tst_QNLog::maskedCompactJsonIsTheMaskedWriting_data()
{
    QTest::addColumn<QByteArray>("json");
    const QByteArray padding = QByteArray(120, 'x');
    QTest::newRow("short, a secret") << QByteArray(R"({"token":"t-1","n":1})");
    QTest::newRow("short, nothing secret") << QByteArray(R"({"n":1})");
    QTest::newRow("long, a secret deep down") << QByteArray(R"({"data":{"headers":{"sign":"s-1","x":")" + padding + R"("}},"n":2})");
    QTest::newRow("long, nothing secret") << QByteArray(R"({"keyword":"连衣裙","pad":")" + padding + R"(","pageNum":1})");
    QTest::newRow("long, a secret word only in a text") << QByteArray(R"({"m":"{\"token\":1}","pad":")" + padding + R"("})");
    QTest::newRow("long list with a secret") << QByteArray(R"([{"password":"p"},")" + padding + R"(",3])");
    QTest::newRow("long, masked already") << QByteArray(R"({"token":"***","pad":")" + padding + R"("})");
    QTest::newRow("empty object") << QByteArray("{}");
}

void tst_QNLog::maskedCompactJsonIsTheMaskedWriting()
{
    QFETCH(QByteArray, json);
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    QVERIFY(doc.isObject() || doc.isArray());
    const QJsonValue value = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    const QJsonValue expectedValue = QNLogging::maskSecretValues(value);
    const QString expected = QString::fromUtf8(expectedValue.isObject()
                                                   ? QJsonDocument(expectedValue.toObject()).toJson(QJsonDocument::Compact)
                                                   : QJsonDocument(expectedValue.toArray()).toJson(QJsonDocument::Compact));
    const QString compact = QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
    for (int round = 0; round < 2; ++round) {
        QJsonValue masked;
        QCOMPARE(QNLogging::maskedCompactJson(value, compact, &masked), expected);
        QCOMPARE(masked, expectedValue);
        QCOMPARE(QNLogging::maskedCompactJson(value, compact), expected);
    }
    if (doc.isObject() && doc.object().contains(QStringLiteral("pageNum"))) {
        QJsonObject asDouble = doc.object();
        asDouble.insert(QStringLiteral("pageNum"), 1.0);
        QCOMPARE(QString::fromUtf8(QJsonDocument(asDouble).toJson(QJsonDocument::Compact)), compact);
        QJsonValue masked;
        QCOMPARE(QNLogging::maskedCompactJson(asDouble, compact, &masked), expected);
        QCOMPARE(QString::fromUtf8(QJsonDocument(masked.toObject()).toJson(QJsonDocument::Compact)), expected);
    }
}

void tst_QNLog::maskSecrets()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(QNLogging::maskSecrets(input), expected);
}

// Names, addresses and phone numbers wherever an answer, a row model or a message puts them;
// what a developer reads a log for (order and case numbers, amounts, staff and store names)
// stays.
void tst_QNLog::masksPersonalDataByValue_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Names under their keys, at any depth.
    QTest::newRow("receiver and nicknames in a nested answer")
        << R"({"data":{"list":[{"receiverName":"张三","buyer":{"nickName":"小张","userNickname":"阿张"},"customerNick":"张"}]}})"
        << R"({"data":{"list":[{"receiverName":"***","buyer":{"nickName":"***","userNickname":"***"},"customerNick":"***"}]}})";
    QTest::newRow("pickup person, customer and card holder")
        << R"({"selfPickupUser":"李明","pickUpName":"李明","customerName":"李先生","idcardName":"王五","wName":"刘洋","userName":"买家小张"})"
        << R"({"selfPickupUser":"***","pickUpName":"***","customerName":"***","idcardName":"***","wName":"***","userName":"***"})";
    QTest::newRow("settlement account and its wallet")
        << R"({"bankNum":"6222020200112233445","aliAccount":"lin@example.com","aliName":"林","weChatOnlineRealName":"林导购","weChatOfflineOpenid":"oXy01","appid":"wx11aa","wechatPhone":"13800138006","keyValues":[{"key":"开户名","value":"林导购"}],"settleType":1})"
        << R"({"bankNum":"***","aliAccount":"***","aliName":"***","weChatOnlineRealName":"***","weChatOfflineOpenid":"***","appid":"***","wechatPhone":"138****8006","keyValues":[{"key":"开户名","value":"***"}],"settleType":1})";
    QTest::newRow("a community leader's settlement account")
        << R"({"bankCardInfo":{"cardNumber":"6222 0212 3456 7890 123","openingBank":"招商银行"},"aliPayInfo":{"aplipayAccount":"chen@example.com","authName":"陈团长"},"payMethod":1})"
        << R"({"bankCardInfo":{"cardNumber":"***","openingBank":"招商银行"},"aliPayInfo":{"aplipayAccount":"***","authName":"***"},"payMethod":1})";
    QTest::newRow("pretty-printed answer")
        << "{\n    \"receiverName\": \"张三\",\n    \"receiverMobile\": \"13800138000\"\n}"
        << "{\n    \"receiverName\": \"***\",\n    \"receiverMobile\": \"138****8000\"\n}";
    QTest::newRow("answer carried inside a string")
        << R"({"body":"{\"receiverName\":\"张三\",\"orderNo\":\"2026121800000001\"}"})"
        << R"({"body":"{\"receiverName\":\"***\",\"orderNo\":\"2026121800000001\"}"})";
    QTest::newRow("an object under a personal key keeps its shape")
        << R"({"idCard":{"idcardName":"王五","idcardNumber":"110101199003071234"},"n":1})"
        << R"({"idCard":{"idcardName":"***","idcardNumber":"***"},"n":1})";
    QTest::newRow("staff, store and goods names stay")
        << R"({"guiderName":"李导购","accountName":"张店长","storeName":"文三路店","skuName":"白色;XL","miniUserName":"gh_mp_shop"})"
        << R"({"guiderName":"李导购","accountName":"张店长","storeName":"文三路店","skuName":"白色;XL","miniUserName":"gh_mp_shop"})";

    // Key-value rows as the pages show them.
    QTest::newRow("receiver rows of an order")
        << R"({"_sendGoodKeyValues":[{"key":"收货人","showUnderLine":true,"type":"show","value":"张三"},{"key":"手机号码","value":"13800000000"},{"key":"收货地址","value":"浙江省杭州市西湖区文三路 88 号"},{"key":"订单编号","value":"2026121800000001"}]})"
        << R"({"_sendGoodKeyValues":[{"key":"收货人","showUnderLine":true,"type":"show","value":"***"},{"key":"手机号码","value":"***"},{"key":"收货地址","value":"***"},{"key":"订单编号","value":"2026121800000001"}]})";
    QTest::newRow("pickup rows, title with its colon, value before title")
        << R"([{"title":"提货人：","content":"李明"},{"content":"13900000201","title":"提货手机号"},{"title":"提货时间","content":"2026.12.20 09:00"}])"
        << R"([{"title":"提货人：","content":"***"},{"content":"***","title":"提货手机号"},{"title":"提货时间","content":"2026.12.20 09:00"}])";
    QTest::newRow("customer detail rows")
        << R"([{"key":"客户昵称","value":"运动达人小王"},{"key":"常住地址","value":"杭州"},{"key":"身份证号","value":"A1234567"},{"key":"会员等级","value":"金卡会员"}])"
        << R"([{"key":"客户昵称","value":"***"},{"key":"常住地址","value":"***"},{"key":"身份证号","value":"***"},{"key":"会员等级","value":"金卡会员"}])";
    QTest::newRow("generic titles as a whole row title")
        << R"([{"name":"姓名","value":"张三"},{"name":"地址","value":"文三路"},{"name":"电话","value":"0571-88886666"}])"
        << R"([{"name":"姓名","value":"***"},{"name":"地址","value":"***"},{"name":"电话","value":"***"}])";
    QTest::newRow("a title used as a key")
        << R"({"收货人":"张三","收货地址：":"文三路 88 号","备注":"放门口"})"
        << R"({"收货人":"***","收货地址：":"***","备注":"放门口"})";
    QTest::newRow("a form that only names its fields keeps them")
        << R"({"componentType":"text","key":"idNo","name":"身份证号","sort":2})"
        << R"({"componentType":"text","key":"idNo","name":"身份证号","sort":2})";

    // Free text.
    QTest::newRow("free text after a title")
        << "收货人：张三，联系电话：13800138000\n收货地址: 浙江省杭州市 文三路 88 号\n备注：放门口"
        << "收货人：***，联系电话：***\n收货地址: ***\n备注：放门口";
    QTest::newRow("a trace step names the courier's phone")
        << R"({"content":"【杭州市】快件交给张师傅，正在派送途中（联系电话：13800138000）"})"
        << R"({"content":"【杭州市】快件交给张师傅，正在派送途中（联系电话：***）"})";
    QTest::newRow("generic words in free text stay") << "网页地址: https://h/p 姓名未填" << "网页地址: https://h/p 姓名未填";
    QTest::newRow("grouped mobile numbers") << "call 138 1234 5678 or +86 139-0000-0201"
                                            << "call 138 **** 5678 or +86 139-****-0201";
    QTest::newRow("grouped mobile after a title") << "联系电话：138 0013 8000。" << "联系电话：*** **** 8000。";
    QTest::newRow("id number inside text") << "核验11010119900307123X通过" << "核验110101********123X通过";

    // Digits that only look personal.
    QTest::newRow("order, payment and case numbers")
        << R"({"orderNo":"2026121800000001","payOrderNo":"2026121912345678901","rightsNo":"R0001","orderNos":"202612170001,202612170002"})"
        << R"({"orderNo":"2026121800000001","payOrderNo":"2026121912345678901","rightsNo":"R0001","orderNos":"202612170001,202612170002"})";
    QTest::newRow("amounts and counts")
        << "实付金额：13800138000.00 元，数量 18 件，¥1,380.00，优惠 -5.00"
        << "实付金额：13800138000.00 元，数量 18 件，¥1,380.00，优惠 -5.00";
    QTest::newRow("codes and dates") << R"({"code":"880000001001","time":"2026-12-19 09:02:45","barcode":"6901234567892"})"
                                     << R"({"code":"880000001001","time":"2026-12-19 09:02:45","barcode":"6901234567892"})";

    // Secrets and personal data by their values, wherever a log takes them from.
    QTest::newRow("a card holder beside the card, not a staff member")
        << R"({"bankInfo":{"accountName":"林导购","bankNum":"6222020200112233445","bankName":"招商银行"},"task":{"loginName":"zd01","accountName":"张店长"}})"
        << R"({"bankInfo":{"accountName":"***","bankNum":"***","bankName":"招商银行"},"task":{"loginName":"zd01","accountName":"张店长"}})";
    QTest::newRow("the card holder's row and free text")
        << R"([{"key":"持卡人","value":"林导购"},{"key":"开户银行","value":"招商银行"}] 持卡人：林导购)"
        << R"([{"key":"持卡人","value":"***"},{"key":"开户银行","value":"招商银行"}] 持卡人：***)";
    QTest::newRow("one-time codes under their keys")
        << R"({"smsCode":"246810","captcha":"x7Kq","verificationCode":"135790","imageCaptcha":"ab12"})"
        << R"({"smsCode":"***","captcha":"***","verificationCode":"***","imageCaptcha":"***"})";
    QTest::newRow("a code sent with its phone, not an envelope's or a coupon's code")
        << R"({"mobile":"13800000001","code":"246810"} {"code":"21003","message":"已失效"} {"code":0,"data":{"code":"880000001001"}})"
        << R"({"mobile":"138****0001","code":"***"} {"code":"21003","message":"已失效"} {"code":0,"data":{"code":"880000001001"}})";
    QTest::newRow("a code sent with its phone in a query") << "mobile=13800000001&code=246810&type=1 code=404001"
                                                             << "mobile=138****0001&code=***&type=1 code=404001";
    QTest::newRow("a one-time code in free text")
        << "验证码246810，您的验证码为：135790，校验码 8642，验证码已发送"
        << "验证码***，您的验证码为：***，校验码 ***，验证码已发送";
    QTest::newRow("signing secrets") << R"({"sdkKey":"k1","sdkSecret":"s3cr3t","appSecret":"a-5","secretKeyId":"k"} appSecret=a-5)"
                                     << R"({"sdkKey":"k1","sdkSecret":"***","appSecret":"***","secretKeyId":"k"} appSecret=***)";
    QTest::newRow("bearer credentials")
        << "Authorization: Bearer eyJhbGciOiJIUzI1NiJ9.e30.x-Yz\n{\"Authorization\":\"Bearer abc.def\"} sent Bearer eyJhbGciOi.abc {\"tokenType\":\"bearer\"}"
        << "Authorization: ***\n{\"Authorization\":\"***\"} sent Bearer *** {\"tokenType\":\"bearer\"}";
    QTest::newRow("credentials and a sent code in any case")
        << "sent BASIC dXNlcjpwYXNz then bEaReR abc.def-12 mobile=13800000001&CODE=246810"
        << "sent BASIC *** then bEaReR *** mobile=138****0001&CODE=***";
    QTest::newRow("an address after a bare title, not a web address")
        << "地址：浙江省杭州市 文三路 88 号\n姓名: 张三 网页地址: https://h/p IP地址：10.0.0.1"
        << "地址：***\n姓名: *** 网页地址: https://h/p IP地址：10.0.0.1";
    QTest::newRow("e-mail addresses, not pictures")
        << R"({"email":"zhang.san@example.com","remark":"发送至 li_si+shop@mail.163.com","icon":"ok@2x.png"})"
        << R"({"email":"***@example.com","remark":"发送至 ***@mail.163.com","icon":"ok@2x.png"})";
    QTest::newRow("the address book's receivers, not goods or stores")
        << R"({"addressList":[{"id":"9003","name":"王五","phone":"00852-51234567","detailAddress":"南京西路1号"}],"goods":[{"name":"白T恤","skuId":1}],"store":{"name":"文三路店","phone":""}})"
        << R"({"addressList":[{"id":"9003","name":"***","phone":"00852-****4567","detailAddress":"***"}],"goods":[{"name":"白T恤","skuId":1}],"store":{"name":"文三路店","phone":""}})";
    QTest::newRow("pretty-printed receiver")
        << "{\n    \"name\": \"张三\",\n    \"phone\": \"13900000001\"\n}"
        << "{\n    \"name\": \"***\",\n    \"phone\": \"139****0001\"\n}";
    QTest::newRow("phones after an international prefix")
        << "tel 00852-51234567, +852-51234567, 00852 61234567; 2026-12-19, +86 15012345678"
        << "tel 00852-****4567, +852-****4567, 00852 ****4567; 2026-12-19, +86 150****5678";

    // By the value's shape, under names no list holds.
    QTest::newRow("messaging identities and a leader's name")
        << R"({"unionId":"oU_1aBcD","wechat":"zhang_wx","wechatAccount":"zs88","wechatAccountName":"张三","leaderName":"陈团长","isWechat":1})"
        << R"({"unionId":"***","wechat":"***","wechatAccount":"***","wechatAccountName":"***","leaderName":"***","isWechat":1})";
    QTest::newRow("an identity named in free text")
        << "bound openid oAbcDEF123456789 to unionId: uX12345678, openid 未绑定"
        << "bound openid *** to unionId: ***, openid 未绑定";
    QTest::newRow("an address after its title and a blank, not a status")
        << "送货地址 浙江省杭州市 文三路 88 号\n收货地址已更新" << "送货地址 ***\n收货地址已更新";
    QTest::newRow("card and ID numbers of 15 digits, not ids or order numbers")
        << R"({"cardNo":"378282246310005","memberCardNo":"C001"} card 378282246310005, ID 110105491231002, goods 100000000000001, 123456789012345, order 202612180000001)"
        << R"({"cardNo":"***","memberCardNo":"***"} card ***********0005, ID 110105******002, goods 100000000000001, 123456789012345, order 202612180000001)";
    QTest::newRow("phones in their common forms")
        << "+852 5123 4567, +1 415-555-2671, 0571-88886666, 2026-12-19 09:02, +8613912345678"
        << "+852 **** 4567, +1 ***-***-2671, 0571-****6666, 2026-12-19 09:02, +86139****5678";
    QTest::newRow("a card number in groups, not dates and amounts")
        << "卡号 6222 0212 3456 7890 123，4111-1111-1111-1111，2026 1219 0000 0001 01，金额 1,380.00"
        << "卡号 **** **** **** ***0 123，****-****-****-1111，2026 1219 0000 0001 01，金额 1,380.00";
    QTest::newRow("a signed web token wherever it is")
        << R"(jwt eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NSJ9.abcdefghijklmnop {"x":"eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NSJ9.abcdefghijklmnop"})"
        << R"(jwt *** {"x":"***"})";
}

void tst_QNLog::masksPersonalDataByValue()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(QNLogging::maskSecrets(input), expected);
    // Masking what is already masked changes nothing (the network log masks a body twice).
    QCOMPARE(QNLogging::maskSecrets(expected), expected);
}

void tst_QNLog::frameKeepsContentVerbatim()
{
    QCOMPARE(QNLogging::frame("load", 42, QStringLiteral("50%1 off, %2 token=x")),
             QStringLiteral("---[方法名:load]\n---[行号:42]\n---打印内容:\n50%1 off, %2 token=***\n"));
}

void tst_QNLog::writeFramesMasksAndReachesSink()
{
    QStringList lines;
    QMutex mutex;
    QNLogging::setSink([&](const QString &line) {
        QMutexLocker lock(&mutex);
        lines << line;
    });
    QNLog(QStringLiteral("sign=abcdef"));
    std::thread worker([] { QNLog(QStringLiteral("from worker 13812345678")); });
    worker.join();
    QNLogging::setSink({});
    QNLog(QStringLiteral("after the sink is gone"));

    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("---[方法名:writeFramesMasksAndReachesSink]\n---[行号:")));
    QVERIFY(lines.at(0).endsWith(QStringLiteral("---打印内容:\nsign=***\n")));
    QVERIFY(lines.at(1).contains(QStringLiteral("from worker 138****5678")));
}

// Keys masked in the named requests' bodies only: an API name as it is, a path by its end; the
// same body of another request keeps them.
// A body is kept whole while its UTF-8 form is at most the limit, else its first bytes up to the
// limit, never half a character, and "…(N bytes)" with its whole length.
void tst_QNLog::excerptsCutAtWholeCharacters_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("kept");
    QTest::newRow("ASCII at the limit") << "abcdef" << 6 << "abcdef";
    QTest::newRow("ASCII over it") << "abcdefg" << 6 << QString::fromUtf8("abcdef…(7 bytes)");
    QTest::newRow("two-byte characters at the limit") << QString::fromUtf8("éé") << 4 << QString::fromUtf8("éé");
    QTest::newRow("three-byte characters at the limit") << QString::fromUtf8("货货") << 6 << QString::fromUtf8("货货");
    QTest::newRow("three-byte characters over it") << QString::fromUtf8("货货货") << 7 << QString::fromUtf8("货货…(9 bytes)");
    QTest::newRow("four-byte character at the limit") << QString::fromUtf8("a\xf0\x9f\x98\x80") << 5
                                                      << QString::fromUtf8("a\xf0\x9f\x98\x80");
    QTest::newRow("four-byte character at the cut") << QString::fromUtf8("ab\xf0\x9f\x98\x80") << 5
                                                    << QString::fromUtf8("ab…(6 bytes)");
}

void tst_QNLog::excerptsCutAtWholeCharacters()
{
    QFETCH(QString, body);
    QFETCH(int, maxBytes);
    QFETCH(QString, kept);
    QCOMPARE(QNLogging::excerpt(body, maxBytes), kept);
}

void tst_QNLog::scopedKeys_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("logged");
    // (an account name beside no card: a card's holder is masked in every body)
    const QString body = QStringLiteral(R"({"bankCardInfo":{"accountName":"陈团长","note":"招商银行"},"position":"120.1,30.2","positions":3,"x":{"position":12}})");
    const QString masked = QStringLiteral(R"({"bankCardInfo":{"accountName":"***","note":"招商银行"},"position":"***","positions":3,"x":{"position":***}})");
    QTest::newRow("the named API") << "Test.leader.getInfo" << body << masked;
    QTest::newRow("the named path, by its end") << "http://127.0.0.1:1/manageapp/manage/area/byLocation?v=1" << body << masked;
    QTest::newRow("another API") << "Test.staff.getInfo" << body << body;
    QTest::newRow("a path only ending like the name") << "http://127.0.0.1:1/manage/area/notbyLocation" << body << body;
    QTest::newRow("an API only starting like the name") << "Test.leader.getInfoList" << body << body;
}

void tst_QNLog::scopedKeys()
{
    QFETCH(QString, request);
    QFETCH(QString, body);
    QFETCH(QString, logged);
    QNLogging::maskKeysInBodiesOf({QStringLiteral("Test.leader.getInfo"), QStringLiteral("manage/area/byLocation")},
                                  {QStringLiteral("accountName"), QStringLiteral("position")});
    QCOMPARE(QNLogging::excerptOf(request, body), logged);
    // The global rules still apply everywhere.
    QCOMPARE(QNLogging::excerptOf(request, QStringLiteral(R"({"token":"abc"})")), QStringLiteral(R"({"token":"***"})"));
}

QN_TEST_GUILESS_MAIN(tst_QNLog)
#include "tst_QNLog.moc"

#include "QNTestMain.h"
#include <QTest>

#include <thread>

#include "QNLog.h"

class tst_QNLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void maskSecrets_data();
    void maskSecrets();
    void frameKeepsContentVerbatim();
    void writeFramesMasksAndReachesSink();
};

void tst_QNLog::maskSecrets_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Secret values by key.
    QTest::newRow("compact json") << R"({"token":"abc123","name":"x"})"
                                  << R"({"token":"***","name":"x"})";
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
        << "{\"idCardNumber\":\"***\",\"idCardFrontUrl\":\"***\",\"idCardBackUrl\":\"***\",\"idCardName\":\"张三\"}";
    QTest::newRow("addresses under any key ending in address")
        << R"({"receiverAddress":"杭州市西湖区1号","senderAddress":"仓库2号","address":"3号","addressId":"77"})"
        << R"({"receiverAddress":"***","senderAddress":"***","address":"***","addressId":"77"})";
    QTest::newRow("a buyer's identity for a freight claim")
        << "{\"buyerCertName\":\"张三\",\"buyerCertNo\":\"110105491231002\",\"buyerAlipayAccountNo\":\"zhang@example.com\",\"deliveryNo\":\"SF1\"}"
        << "{\"buyerCertName\":\"***\",\"buyerCertNo\":\"***\",\"buyerAlipayAccountNo\":\"***\",\"deliveryNo\":\"SF1\"}";
    QTest::newRow("order receiver's ID photos")
        << "{\"idCardExtraInfo\":{\"frontImg\":\"https://img/f.png\",\"behindImg\":\"b.png\"},\"receiverName\":\"张三\"}"
        << "{\"idCardExtraInfo\":{\"frontImg\":\"***\",\"behindImg\":\"***\"},\"receiverName\":\"张三\"}";
    QTest::newRow("a prescription's pictures, every one of a list")
        << "{\"prescriptionInfo\":{\"prescriptionImgUrl\":\"https://img/rx.png\"},\"diseaseDesc\":{\"diseaseImgs\":[\"https://img/d1.png\", \"https://img/d2.png\"]},\"imageUrl\":\"g.png\"}"
        << "{\"prescriptionInfo\":{\"prescriptionImgUrl\":\"***\"},\"diseaseDesc\":{\"diseaseImgs\":[\"***\"]},\"imageUrl\":\"g.png\"}";
    QTest::newRow("an empty picture list stays empty")
        << "{\"diseaseImgs\":[],\"diseaseImgsCount\":2}" << "{\"diseaseImgs\":[],\"diseaseImgsCount\":2}";
    QTest::newRow("pretty-printed picture list")
        << "{\n    \"diseaseImgs\": [\n        \"https://img/d1.png\",\n        \"https://img/d2.png\"\n    ]\n}"
        << "{\n    \"diseaseImgs\": [***]\n}";
}

void tst_QNLog::maskSecrets()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(QNLogging::maskSecrets(input), expected);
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

QN_TEST_GUILESS_MAIN(tst_QNLog)
#include "tst_QNLog.moc"

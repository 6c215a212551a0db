// Every log of the app masks by key and by value, through the app log's one masking: a set of
// answers as the walk meets them (tokens, signs, phones, names, addresses, card numbers, codes,
// and what only its shape gives away: a cookie, a private key, an identity, a phone in groups)
// goes through the debug console, the performance monitor's console, the remote log, the
// mini-app SDK's logs, the statistics pipeline's and the configuration client's, and none of its
// secrets comes out in clear.

#include "PZAPMConfig.h"
#include "PZAPMLog.h"
#include "PZAPMManager.h"
#include "PZAppConfigLog.h"
#include "PZMiniAppConfig.h"
#include "PZRemoteLog.h"
#include "PZRemoteLogConfig.h"
#include "PZRemoteLogManager.h"
#include "QNLog.h"
#include "STLLog.h"
#include "QNTestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTest>

namespace {
QStringList &maskedLines()
{
    static QStringList lines;
    return lines;
}
QtMessageHandler &previousHandler()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}
} // namespace

class tst_PZLogsMasked : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qn.debug=true\nqn.apm.console.debug=true\nqn.miniapp.debug=true"));
        previousHandler() = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            maskedLines() << text;
        });
        QNLogging::setSink([](const QString &line) { maskedLines() << line; });
        PZAPMConfig::sharedConfig().setEnvType(0);
        PZAPMManager::setPrintEnabled(true);
        PZRemoteLogConfig::sharedInstance()->isDebug = true;
        PZRemoteLogConfig::sharedInstance()->isPrintInsideLog = true;
        PZMiniAppConfig::sharedConfig().enableLog = true;
    }
    void cleanupTestCase()
    {
        QNLogging::setSink({});
        qInstallMessageHandler(previousHandler());
        QLoggingCategory::setFilterRules(QString());
    }
    void init() { maskedLines().clear(); }

    void walkAnswers_data()
    {
        QTest::addColumn<QString>("log");
        for (const char *log : {"console", "performance monitor", "remote log", "mini-app test log", "mini-app log",
                                "statistics log", "configuration log"})
            QTest::newRow(log) << QString::fromLatin1(log);
    }
    void walkAnswers()
    {
        QFETCH(QString, log);
        const QJsonObject answer{
            {"errcode", "0"},
            {"data",
             QJsonObject{{"accessToken", "at-9f8e7d6c"},
                         {"token", "tok-walk-1"},
                         {"sign", "sg-walk-2"},
                         {"receiverName", "王小明"},
                         {"receiverMobile", "13912345678"},
                         {"receiverAddress", "浙江省杭州市西湖区文三路90号"},
                         {"bankCardNo", "6222021234567890123"},
                         {"cardHolderName", "李思远"},
                         {"verifyCode", "482913"},
                         {"customerName", "赵六一"},
                         {"rows", QJsonArray{QJsonObject{{"key", "收货人"}, {"value", "钱七七"}}}},
                         {"pwd", "pw-walk-3"},
                         {"passwd", "pw-walk-4"},
                         {"unionId", "uWalk5unionid"},
                         {"cardNo", "378282246310005"},
                         {"ticket", "tk-walk-6"},
                         {"wechat", "wx-walk-7"},
                         {"wechatAccount", "wx-walk-8"},
                         {"wechatAccountName", "孙八八"},
                         {"leaderName", "周九九"},
                         {"contact", "+852 5123 4567"}}}};
        const QString text = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
        // Secrets in free text, under no key a list could hold.
        const QString line = QStringLiteral("接口返回：%1 验证码已发送到 139 1234 5678\n"
                                            "passwd: hunter2\nCookie: SESSIONID=sess-walk-9; uid=walk10\n"
                                            "-----BEGIN RSA PRIVATE KEY-----\nMIIEpkWalk11\n-----END RSA PRIVATE KEY-----\n"
                                            "openid oWalk12abcdefgh 送货地址 文二路 12 号 卡 378282246310005 电话 0571-88886666")
                                 .arg(text);
        if (log == QLatin1String("console"))
            QNLog(line);
        else if (log == QLatin1String("performance monitor"))
            PZAPMLog::print(line);
        else if (log == QLatin1String("remote log")) {
            // What the remote log keeps and uploads.
            // Kept in the buffer: no upload starts for one line.
            PZRemoteLogManager::sharedInstance()->setUploadCount(1000);
            auto &kept = PZRemoteLogManager::sharedInstance()->receiver().receiveDataList;
            kept.clear();
            PZRemoteLog::saveLogWithType(3, line, line);
            QTRY_VERIFY(!kept.isEmpty());
            maskedLines() << kept.last().content.value_or(QString()) << kept.last().tag.value_or(QString());
        }
        else if (log == QLatin1String("mini-app test log"))
            HBLog(line);
        else if (log == QLatin1String("statistics log")) {
            STLLog::sharedLog()->setEnableLog(true);
            STLLOG(line);
            STLLog::sharedLog()->setEnableLog(false);
        } else if (log == QLatin1String("configuration log"))
            maskedLines() << PZAppConfigMaskSecrets(line);
        else
            PZLog(line);
        const QString all = maskedLines().join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("errcode")), qPrintable(all));
        for (const char *secret : {"at-9f8e7d6c", "tok-walk-1", "sg-walk-2", "王小明", "13912345678", "文三路90号",
                                   "6222021234567890123", "李思远", "482913", "赵六一", "钱七七", "1234 5678", "pw-walk-3",
                                   "pw-walk-4", "uWalk5unionid", "378282246310005", "tk-walk-6", "wx-walk-7", "wx-walk-8",
                                   "孙八八", "周九九", "5123 4567", "hunter2", "sess-walk-9", "walk10", "MIIEpkWalk11",
                                   "oWalk12abcdefgh", "文二路", "88886666"})
            QVERIFY2(!all.contains(QString::fromUtf8(secret)), qPrintable(QString::fromUtf8(secret) + QLatin1Char('\n') + all));
    }
};

QN_TEST_MAIN(tst_PZLogsMasked)
#include "tst_PZLogsMasked.moc"

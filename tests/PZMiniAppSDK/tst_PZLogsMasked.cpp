// Every log of the app masks by key and by value, through the app log's one masking: a set of
// answers as the walk meets them (tokens, signs, phones, names, addresses, card numbers, codes)
// goes through the debug console, the performance monitor's console, the remote log and the
// mini-app SDK's test log, and none of its secrets comes out in clear.

#include "PZAPMConfig.h"
#include "PZAPMLog.h"
#include "PZAPMManager.h"
#include "PZMiniAppConfig.h"
#include "PZRemoteLog.h"
#include "PZRemoteLogConfig.h"
#include "PZRemoteLogManager.h"
#include "QNLog.h"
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
        for (const char *log : {"console", "performance monitor", "remote log", "mini-app test log", "mini-app log"})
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
                         {"rows", QJsonArray{QJsonObject{{"key", "收货人"}, {"value", "钱七七"}}}}}}};
        const QString text = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
        const QString line = QStringLiteral("接口返回：%1 验证码已发送到 139 1234 5678").arg(text);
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
        else
            PZLog(line);
        const QString all = maskedLines().join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("errcode")), qPrintable(all));
        for (const char *secret : {"at-9f8e7d6c", "tok-walk-1", "sg-walk-2", "王小明", "13912345678", "文三路90号",
                                   "6222021234567890123", "李思远", "482913", "赵六一", "钱七七", "1234 5678"})
            QVERIFY2(!all.contains(QString::fromUtf8(secret)), qPrintable(QString::fromUtf8(secret) + QLatin1Char('\n') + all));
    }
};

QN_TEST_MAIN(tst_PZLogsMasked)
#include "tst_PZLogsMasked.moc"

// The host's extension APIs called from a mini program's page through the bridge and the
// dispatch: they answer a page of an in-house app, and refuse, with an answer the page can
// read, a page of another app, also one whose call claims an in-house app's key.

#include "QNTestMain.h"
#include "PZPAppGlobal.h"
#include "PZPAppletSDK.h"
#include "PZPBridge.h"
#include "QNContainerExtensionApis.h"
#include "QNMiniAppCallerPolicy.h"

#include <QTest>
#include <QUrl>

class tst_PZPExtensionCallers : public QObject
{
    Q_OBJECT

    QStringList m_keptInHouse;

private Q_SLOTS:
    void initTestCase()
    {
        QNContainerExtensionApis::registerClasses();
        m_keptInHouse = QNMiniAppCallerPolicy::inHouseAppKeys();
    }
    void init()
    {
        PZPAppGlobal::sharedPZPAppGlobal().extensionApiDic.clear();
        QNMiniAppCallerPolicy::setInHouseAppKeys({QStringLiteral("reportApp")});
        PZPAppletSDK::registerExtensionAPIs(
            {QVariantMap{{QStringLiteral("apiKey"), QStringLiteral("encryptData")},
                         {QStringLiteral("className"), QStringLiteral("PZEncryptDataApi")}}});
    }
    void cleanupTestCase()
    {
        QNMiniAppCallerPolicy::setInHouseAppKeys(m_keptInHouse);
        PZPAppGlobal::sharedPZPAppGlobal().extensionApiDic.clear();
    }

    void onlyInHouseCallersAreAnswered_data()
    {
        QTest::addColumn<QString>("packageApp");
        QTest::addColumn<QString>("claimedKey");
        QTest::addColumn<bool>("answered");
        QTest::newRow("in-house app") << "reportApp" << "" << true;
        QTest::newRow("other app") << "shopApp" << "" << false;
        QTest::newRow("other app claiming an in-house key") << "shopApp" << "reportApp" << false;
        QTest::newRow("other app claiming the workbench") << "shopApp" << "QNMergeWorkBench" << false;
    }
    void onlyInHouseCallersAreAnswered()
    {
        QFETCH(QString, packageApp);
        QFETCH(QString, claimedKey);
        QFETCH(bool, answered);
        QObject page;
        PZPBridge bridge;
        bridge.setWebController(&page);
        bridge.setAppId(packageApp);
        QStringList scripts;
        bridge.setScriptRunner([&scripts](const QString &script, std::function<void(const QVariant &)> done) {
            scripts.append(script);
            if (done)
                done(QVariant());
        });
        QVariantMap call{{QStringLiteral("event"), QStringLiteral("encryptData")},
                         {QStringLiteral("callbackId"), 7},
                         {QStringLiteral("paramsString"), QStringLiteral("{\"phone\":\"13800000001\"}")}};
        if (!claimedKey.isEmpty())
            call.insert(QStringLiteral("appKey"), claimedKey);
        bridge.userContentControllerDidReceiveScriptMessage(QStringLiteral("invokeHandler"), call,
                                                            QUrl(QStringLiteral("qnpkg://%1/index.html").arg(packageApp)));
        QTRY_COMPARE(scripts.size(), 1);
        const QString script = scripts.first();
        QVERIFY2(script.startsWith(QLatin1String("ServiceJSBridge.invokeCallbackHandler(7,")), qPrintable(script));
        QCOMPARE(script.contains(QLatin1String("encryptedParam")), answered);
        QCOMPARE(script.contains(QStringLiteral("无权调用该接口")), !answered);
    }
};

QN_TEST_MAIN(tst_PZPExtensionCallers)
#include "tst_PZPExtensionCallers.moc"

// wxShare as a page calls it through the dispatch, against the sandbox gateway's pictures and
// the recording messaging platform: the kind of share by dataType, the picture fetched before
// the share (an address that is not http or https fetched never), and no answer to the page.

#include "QNTestMain.h"
#include "MessagingPlatform.h"
#include "PZAnimationClock.h"
#include "PZPApiHandlers.h"
#include "PZPUIApiHandlers.h"
#include "PZFileSystemManager.h"
#include "PZFileSystemUtil.h"
#include "PZPAppGlobal.h"
#include "PZPAppManager.h"
#include "SandboxGateway.h"
#include "PZPTestApiStage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class tst_PZPShareApis : public QObject
{
    Q_OBJECT

    PZPTestApiStage m_stage;
    platform::MemoryMessagingPlatform *m_platform = nullptr;

    QString picture(const QString &name) const { return QStringLiteral("%1/download/%2").arg(m_stage.gateway().baseUrl(), name); }

    void call(const QString &paramsJson) { m_stage.call(QStringLiteral("wxShare"), paramsJson); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_stage.startGateway());
        PZAnimationClock::setInstant(true);
        PZPApiHandlers::registerClasses();
        PZPUIApiHandlers::registerClasses();
    }

    void init()
    {
        m_stage.clearAnswers();
        auto messaging = std::make_unique<platform::MemoryMessagingPlatform>();
        m_platform = messaging.get();
        platform::MessagingPlatform::setInstance(std::move(messaging));
        QVERIFY(m_stage.showPage());
        // The running mini program may fetch pictures from the gateway only, as its domain list says.
        m_stage.startApp(QStringLiteral("shareApp"), QStringLiteral("u"), PZPTestApiStage::Folders::Kept);
        PZPAppGlobal::sharedPZPAppGlobal().domainList.insert(
            QStringLiteral("shareApp"), QJsonObject{{QStringLiteral("downloadDomain"), QJsonArray{m_stage.gateway().baseUrl()}}});
    }

    void cleanup()
    {
        m_stage.closePage();
        platform::MessagingPlatform::setInstance(nullptr);
        PZPAppManager::sharedManager().resetForTesting();
    }

    void shares_data()
    {
        QTest::addColumn<QString>("params"); // %1: a picture of the gateway
        QTest::addColumn<QString>("kind");   // link, image, card, sheet
        QTest::addColumn<bool>("withPicture");
        QTest::newRow("no dataType: a link") << "{\"url\":\"https://shop.example/a\",\"title\":\"今日报表\",\"imgPath\":\"%1\"}" << "link" << true;
        QTest::newRow("link, picture not over http")
            << "{\"dataType\":0,\"url\":\"https://shop.example/a\",\"title\":\"今日报表\",\"imgPath\":\"file:///etc/hostname\"}" << "link" << false;
        // The gateway's own picture under another host name than the domain list gives.
        QTest::newRow("link, picture outside the domain list")
            << QStringLiteral("{\"dataType\":0,\"url\":\"https://shop.example/a\",\"imgPath\":\"http://localhost:%1/download/album_red.png\"}")
                   .arg(QUrl(m_stage.gateway().baseUrl()).port())
            << "link" << false;
        QTest::newRow("link, missing picture") << "{\"dataType\":0,\"url\":\"https://shop.example/a\",\"imgPath\":\"%1-missing\"}" << "link" << false;
        QTest::newRow("picture") << "{\"dataType\":1,\"shareType\":1,\"imgPath\":\"%1\"}" << "image" << true;
        QTest::newRow("mini-program card") << "{\"dataType\":3,\"webpageUrl\":\"https://shop.example/\",\"userName\":\"gh_1\",\"pagePath\":\"pages/index\",\"imgPath\":\"%1\"}"
                                           << "card" << true;
        QTest::newRow("pictures to the share sheet") << "{\"dataType\":2,\"uriList\":[\"%1\",\"file:///etc/hostname\",\"%1\"]}" << "sheet" << true;
    }
    void shares()
    {
        QFETCH(QString, params);
        QFETCH(QString, kind);
        QFETCH(bool, withPicture);
        call(params.arg(picture(QStringLiteral("album_red.png"))));
        if (kind == QLatin1String("link")) {
            QTRY_COMPARE(m_platform->sentLinks.size(), 1);
            QCOMPARE(m_platform->sentLinks.first().url, QStringLiteral("https://shop.example/a"));
            QCOMPARE(!m_platform->sentLinks.first().thumbData.isEmpty(), withPicture);
        } else if (kind == QLatin1String("image")) {
            QTRY_COMPARE(m_platform->sentImages.size(), 1);
            QCOMPARE(m_platform->sentImages.first().scene, 1);
            QVERIFY(!m_platform->sentImages.first().imageData.isEmpty());
        } else if (kind == QLatin1String("card")) {
            QTRY_COMPARE(m_platform->sentMiniPrograms.size(), 1);
        } else {
            QTRY_COMPARE(m_platform->presented.size(), 1);
            QCOMPARE(m_platform->presented.first().size(), 2);
        }
        QVERIFY(m_stage.answers().isEmpty());
    }

    // The share sheet also takes the mini program's own pictures by their virtual paths, in list
    // order with the web ones; a link out of the area, or a path outside any, adds nothing.
    void sheetWithOwnPictures()
    {
        m_stage.startApp(QStringLiteral("shareApp"));
        QVERIFY(QDir().mkpath(PZFileSystemUtil::usrPath()));
        QImage own(30, 20, QImage::Format_RGB32);
        own.fill(Qt::blue);
        QVERIFY(own.save(QDir(PZFileSystemUtil::usrPath()).filePath(QStringLiteral("chart.png")), "PNG"));
        QTemporaryDir outside;
        QImage secret(8, 8, QImage::Format_RGB32);
        secret.fill(Qt::red);
        QVERIFY(secret.save(outside.filePath(QStringLiteral("secret.png")), "PNG"));
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("secret.png")), QDir(PZFileSystemUtil::usrPath()).filePath(QStringLiteral("out.png"))));
        call(QStringLiteral("{\"dataType\":2,\"uriList\":[\"pzfile://usr/chart.png\",\"pzfile://usr/out.png\",\"%1\",\"pzfile://usr/../../x.png\"]}")
                 .arg(picture(QStringLiteral("album_red.png"))));
        QTRY_COMPARE(m_platform->presented.size(), 1);
        const QList<QImage> shown = m_platform->presented.first();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).size(), QSize(30, 20));
        QCOMPARE(QColor(shown.at(0).pixel(1, 1)), QColor(Qt::blue));
        QVERIFY(shown.at(1).size() != QSize(8, 8));
        QVERIFY(m_stage.answers().isEmpty());
        PZPAppManager::sharedManager().resetForTesting();
    }

    // A page of a mini program covered by another one fetches by its own program's domain list,
    // not by the list of the one on screen ("shareApp" allows the gateway, the page's own not).
    void pictureFetchedByTheCallingPagesOwnDomains()
    {
        m_stage.page()->setProperty("pzpAppId", QStringLiteral("coveredApp"));
        PZPAppGlobal::sharedPZPAppGlobal().domainList.insert(QStringLiteral("coveredApp"),
                                                             QJsonObject{{QStringLiteral("downloadDomain"), QJsonArray{}}});
        call(QStringLiteral("{\"dataType\":0,\"url\":\"https://shop.example/a\",\"imgPath\":\"%1\"}")
                 .arg(picture(QStringLiteral("album_red.png"))));
        QTRY_COMPARE(m_platform->sentLinks.size(), 1);
        QVERIFY(m_platform->sentLinks.first().thumbData.isEmpty());

        m_stage.page()->setProperty("pzpAppId", QStringLiteral("shareApp"));
        call(QStringLiteral("{\"dataType\":0,\"url\":\"https://shop.example/b\",\"imgPath\":\"%1\"}")
                 .arg(picture(QStringLiteral("album_red.png"))));
        QTRY_COMPARE(m_platform->sentLinks.size(), 2);
        QVERIFY(!m_platform->sentLinks.last().thumbData.isEmpty());
    }

    void unknownKindSharesNothing()
    {
        call("{\"dataType\":5,\"url\":\"https://shop.example/a\"}");
        call("{\"url\":\"https://shop.example/b\"}");
        // The second share has gone out: the first, before it, did nothing.
        QTRY_COMPARE(m_platform->sentLinks.size(), 1);
        QCOMPARE(m_platform->sentLinks.first().url, QStringLiteral("https://shop.example/b"));
        QVERIFY(m_platform->sentImages.isEmpty() && m_platform->sentMiniPrograms.isEmpty() && m_platform->presented.isEmpty());
        QVERIFY(m_stage.answers().isEmpty());
    }
};

QN_TEST_MAIN(tst_PZPShareApis)
#include "tst_PZPShareApis.moc"

// The remote log against the sandbox gateway on 127.0.0.1: the switch, the level gate, batched
// uploads with their signatures, the buffer limit, retries, and recording from other threads.

#include "QNTestMain.h"
#include "PZRemoteLog.h"
#include "PZRemoteLogConfig.h"
#include "PZRemoteLogManager.h"
#include "PZRemoteLogSettings.h"
#include "SandboxGateway.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <QTest>
#include <thread>

namespace {
// A page as the app's pages are: the hooks recognise them by this base class's name.
class QNBaseViewController : public QWidget
{
    Q_OBJECT
};

// The class name is part of the expected log text, "OrderListVC:into". Without Q_OBJECT the meta
// object would report the base class's name instead.
class OrderListVC : public QNBaseViewController
{
    Q_OBJECT
};

const QString kConfig = QStringLiteral("/applog/getServiceLogConfig");
const QString kUpload = QStringLiteral("/applog/uploadLog");

// Wraps data in the envelope shared by both endpoints. Upload answers use it too, because they
// carry a switch of their own.
QJsonObject switchAnswer(const QJsonObject &data)
{
    return {{"errcode", 0}, {"message", "ok"}, {"data", data}};
}

// Builds the data of an open switch. By default it has no server key and page tracking off, so
// only a test that asks for page lines gets them.
QJsonObject openSwitch(const QJsonArray &levels, int logCount, const QString &signKey = QString(), bool pages = false)
{
    return {{"openLog", true}, {"autoLogPageTrack", pages}, {"logLevels", levels}, {"logCount", logCount}, {"signKey", signKey}};
}

// Lower-case hex, the form in which the sign header is compared.
QString md5(const QByteArray &bytes) { return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()); }
} // namespace

class tst_PZRemoteLog : public QObject
{
    Q_OBJECT
    SandboxGateway m_gateway;

    // The log lives in singletons, so its buffers and switch outlast a test function; init()
    // resets them.
    PZRemoteLogManager *manager() { return PZRemoteLogManager::sharedInstance(); }

    // Serves the given switch, asks for it and waits for the outcome. It returns false both when
    // no answer comes in time and when the log reports a failed fetch.
    bool fetchSwitch(const QJsonObject &data)
    {
        m_gateway.setFixture(kConfig, switchAnswer(data));
        // Optional, so that "not answered yet" is distinct from "answered with false"; a plain
        // bool would end the wait too early or never.
        std::optional<bool> result;
        PZRemoteLog::manualCheckRemoteLogParams([&result](bool ok) { result = ok; });
        if (!QNTestRunner::waitFor([&] { return result.has_value(); }))
            return false;
        return *result;
    }

    // Flattens the uploads the gateway received into single records, in order of arrival. Retries
    // are separate requests, so a batch that was sent again would appear again.
    QList<QJsonObject> uploadedRecords()
    {
        QList<QJsonObject> records;
        const auto received = m_gateway.received();
        for (const auto &request : received) {
            // The gateway also keeps the switch requests, which hold no records.
            if (request.path != kUpload)
                continue;
            // The batch is JSON text inside JSON: the body is an object whose param.contents is a
            // string such as "[{...},{...}]". It therefore takes two parses, the second over that
            // string.
            const QString contents = QJsonDocument::fromJson(request.body).object().value("param").toObject().value("contents").toString();
            const QJsonArray batch = QJsonDocument::fromJson(contents.toUtf8()).array();
            for (const auto &record : batch)
                records << record.toObject();
        }
        return records;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_gateway.start(0)); }

    // Each test starts with an empty gateway, a reset log and no switch, so nothing is recorded
    // until the test fetches one.
    void init()
    {
        m_gateway.clearBehaviours();
        m_gateway.clearFixtures();
        m_gateway.clearReceived();
        PZRemoteLog::resetForTesting();
        PZRemoteLog::initRemoteLogWithAppKey(QStringLiteral("qnSaasApp"), false, -1);
        // Comes after the initialisation with environment -1, because choosing an environment
        // replaces the address, as environments() shows. From here on the log talks to the
        // gateway.
        PZRemoteLogConfig::sharedInstance()->setServerAddressForTesting(m_gateway.baseUrl() + QStringLiteral("/applog/"));
        PZRemoteLog::addCommonParamWithKey(QStringLiteral("wid"), QStringLiteral("9"));
        // Each upload's answer replaces the switch, and one without data closes logging. This
        // default keeps level 2 open for tests that upload without setting an answer themselves.
        m_gateway.setFixture(kUpload, switchAnswer(openSwitch({2}, 100)));
    }

    void switchRequestIsSignedWithoutTheServerKey()
    {
        QVERIFY(fetchSwitch(openSwitch({0, 2}, 3, QStringLiteral("serverKey"))));
        QVERIFY(PZRemoteLog::sharedInstance()->deployModel().has_value());
        // The switch's logCount of 3 becomes the number of buffered lines that sets off an upload.
        QCOMPARE(manager()->receiver().uploadCount, qint64(3));
        const auto request = m_gateway.received().last();
        QCOMPARE(request.path, kConfig);
        // The signature is the MD5 of the raw body followed by the salt, so it must be computed
        // over the exact bytes received, not over re-encoded JSON. Uploads append the server's key
        // after the salt.
        QCOMPARE(request.headers.value("sign"), md5(request.body + PZRemoteLogSettings::SignSalt));
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        QCOMPARE(body.value("sdkVersion").toString(), QStringLiteral("0.0.7"));
        QCOMPARE(body.value("param").toObject().value("appKey").toString(), QStringLiteral("qnSaasApp"));
        QCOMPARE(body.value("param").toObject().value("wid").toString(), QStringLiteral("9"));

        // A failed fetch keeps the switch.
        SandboxGateway::Behaviour refused;
        // The refusal is in the answer's errcode, so the client has to look into the envelope to
        // see that the fetch failed.
        refused.errcode = QStringLiteral("500");
        m_gateway.setBehaviour(kConfig, refused);
        std::optional<bool> result;
        PZRemoteLog::manualCheckRemoteLogParams([&result](bool ok) { result = ok; });
        QTRY_VERIFY(result.has_value());
        QVERIFY(!*result);
        QCOMPARE(PZRemoteLog::sharedInstance()->deployModel()->signKey, QStringLiteral("serverKey"));

        // A common "appKey" replaces the configured one.
        PZRemoteLog::addCommonParamWithKey(QStringLiteral("appKey"), QStringLiteral("other"));
        // The refusal set above would otherwise still apply, and the next fetch would fail.
        m_gateway.clearBehaviours();
        QVERIFY(fetchSwitch(openSwitch({2}, 3)));
        QCOMPARE(QJsonDocument::fromJson(m_gateway.received().last().body).object().value("param").toObject().value("appKey").toString(),
                 QStringLiteral("other"));
    }

    // Each row pairs a switch with one line and says whether it reaches the buffer. The counts of
    // 100 keep recorded lines there, since no upload sets in to empty it.
    void gate_data()
    {
        QTest::addColumn<QJsonObject>("deploy"); // empty: no switch fetched
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("no switch") << QJsonObject() << 2 << false;
        // Level 2 is listed here, yet nothing is recorded: openLog false outweighs the list.
        QTest::newRow("closed") << QJsonObject{{"openLog", false}, {"logLevels", QJsonArray{2}}, {"logCount", 100}} << 2 << false;
        QTest::newRow("listed") << openSwitch({2}, 100) << 2 << true;
        QTest::newRow("not listed") << openSwitch({2}, 100) << 0 << false;
        QTest::newRow("numeric text counts") << openSwitch({"4"}, 100) << 4 << true;
    }
    void gate()
    {
        QFETCH(QJsonObject, deploy);
        QFETCH(int, level);
        QFETCH(bool, recorded);
        // The empty object stands for "never fetched"; init() has already left the log without a
        // switch.
        if (!deploy.isEmpty())
            QVERIFY(fetchSwitch(deploy));
        PZRemoteLog::printLogWithType(quint64(level), QStringLiteral("t"), QStringLiteral("line"));
        // Checked without waiting, because a line printed on the main thread is in the buffer when
        // the call returns.
        QCOMPARE(manager()->receiver().receiveDataList.size(), recorded ? 1 : 0);
    }

    void uploadsBatchesAndTakesTheAnswersSwitch()
    {
        QVERIFY(fetchSwitch(openSwitch({2}, 2, QStringLiteral("serverKey"))));
        m_gateway.setFixture(kUpload, switchAnswer(openSwitch({2, 3}, 2, QStringLiteral("next"))));
        PZRemoteLog::printInfoLogWithTag(QStringLiteral("order"), QStringLiteral("first"));
        // With a count of 2 the first line is only buffered; the second one below sets off the
        // upload.
        QCOMPARE(m_gateway.count(kUpload), 0);
        PZRemoteLog::printInfoLogWithContent(QStringLiteral("second"));
        // The flag is already up when the print call returns, so waiting for it to drop cannot
        // pass before the upload has begun.
        QTRY_VERIFY(!manager()->sender().isUploadingData);
        QCOMPARE(m_gateway.count(kUpload), 1);
        const auto records = uploadedRecords();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).value("className").toString(), QStringLiteral("PZRemoteLog"));
        // The recorded function name is a fixed text with colons, not the C++ method's name, so
        // renaming the method must not change it.
        QCOMPARE(records.at(0).value("funcName").toString(), QStringLiteral("printInfoLogWithTag:content:"));
        QCOMPARE(records.at(0).value("tag").toString(), QStringLiteral("order"));
        QCOMPARE(records.at(0).value("logType").toInt(), 2);
        QVERIFY(!records.at(1).contains("tag")); // absent fields are left out
        // Milliseconds follow the seconds after a space, always as three digits.
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\d{3}$").match(records.at(0).value("time").toString()).hasMatch());
        // Uploads are signed with the server's key.
        const auto upload = m_gateway.received().last();
        // The batch is signed with the key held when it was sent. The answer to this same upload
        // brings "next", which can only count for later ones.
        QCOMPARE(upload.headers.value("sign"), md5(upload.body + PZRemoteLogSettings::SignSalt + "serverKey"));
        QCOMPARE(PZRemoteLog::sharedInstance()->deployModel()->signKey, QStringLiteral("next"));
        QCOMPARE(manager()->uploadCount(), qint64(2)); // only a switch fetch sets it

        // An answer without data clears the switch: logging closes.
        m_gateway.setFixture(kUpload, QJsonObject{{"errcode", "0"}});
        // Two lines are needed, because the upload count is still 2; it is the answer to that
        // batch that clears the switch.
        PZRemoteLog::printInfoLogWithContent(QStringLiteral("a"));
        PZRemoteLog::printInfoLogWithContent(QStringLiteral("b"));
        QTRY_VERIFY(!PZRemoteLog::sharedInstance()->deployModel().has_value());
        PZRemoteLog::printInfoLogWithContent(QStringLiteral("dropped"));
        // With the switch gone the line is refused at the gate, not kept for a later upload.
        QVERIFY(manager()->receiver().receiveDataList.isEmpty());
    }

    void uploadCounts_data()
    {
        QTest::addColumn<int>("logCount");
        QTest::addColumn<int>("uploads");
        // A count of 0 is reached by any line, so three lines make three uploads.
        QTest::newRow("zero uploads every line") << 0 << 3;
        // The buffer holds at most 50 lines, so a count of 51 can never be reached.
        QTest::newRow("above the buffer never") << 51 << 0;
        QTest::newRow("negative never") << -1 << 0;
    }
    void uploadCounts()
    {
        QFETCH(int, logCount);
        QFETCH(int, uploads);
        QVERIFY(fetchSwitch(openSwitch({2}, logCount)));
        // Repeats the row's count in the upload answer, so that the switch stays the same between
        // lines.
        m_gateway.setFixture(kUpload, switchAnswer(openSwitch({2}, logCount)));
        for (int i = 0; i < 3; ++i) {
            PZRemoteLog::printInfoLogWithContent(QString::number(i));
            // Each upload must end before the next line, since a line printed during an upload is
            // held back and the number of uploads would change.
            QTRY_VERIFY(!manager()->sender().isUploadingData);
        }
        QCOMPARE(m_gateway.count(kUpload), uploads);
    }

    void bufferKeepsTheNewestFifty()
    {
        QVERIFY(fetchSwitch(openSwitch({2}, 100)));
        for (int i = 1; i <= 51; ++i)
            PZRemoteLog::printInfoLogWithContent(QString::number(i));
        const auto &list = manager()->receiver().receiveDataList;
        QCOMPARE(list.size(), 50);
        QCOMPARE(*list.first().content, QStringLiteral("2"));
        QCOMPARE(*list.last().content, QStringLiteral("51"));
    }

    void failedUploadIsSentThreeTimesThenDropped()
    {
        QVERIFY(fetchSwitch(openSwitch({2}, 1)));
        SandboxGateway::Behaviour down;
        down.httpStatus = 500;
        m_gateway.setBehaviour(kUpload, down);
        PZRemoteLog::printInfoLogWithContent(QStringLiteral("x"));
        QTRY_VERIFY(!manager()->sender().isUploadingData);
        // One first attempt and two repeats. The uploading flag stays up across all of them, so
        // the wait above covers the whole series.
        QCOMPARE(m_gateway.count(kUpload), 3);
        // The batch is given up after the third failure, so it cannot block later lines.
        QVERIFY(manager()->sender().sendDataList.isEmpty());
        QVERIFY(PZRemoteLog::sharedInstance()->deployModel().has_value()); // the switch stays
    }

    void linesDuringAnUploadWaitForTheNextLine()
    {
        QVERIFY(fetchSwitch(openSwitch({2}, 1)));
        SandboxGateway::Behaviour slow;
        slow.delayMs = 500;
        // Only the first upload is slow; the one set off by the fourth line is answered at once.
        slow.times = 1;
        m_gateway.setBehaviour(kUpload, slow);
        PZRemoteLog::printInfoLogWithContent(QStringLiteral("1"));
        QVERIFY(manager()->sender().isUploadingData);
        PZRemoteLog::printInfoLogWithContent(QStringLiteral("2"));
        PZRemoteLog::printInfoLogWithContent(QStringLiteral("3"));
        QCOMPARE(manager()->receiver().receiveDataList.size(), 2);
        QTRY_VERIFY(!manager()->sender().isUploadingData);
        QCOMPARE(m_gateway.count(kUpload), 1); // no timer: nothing moves until the next line
        PZRemoteLog::printInfoLogWithContent(QStringLiteral("4"));
        QTRY_VERIFY(!manager()->sender().isUploadingData);
        QCOMPARE(uploadedRecords().size(), 4);
    }

    void recordingOffTheMainThreadNeverWaits()
    {
        QVERIFY(fetchSwitch(openSwitch({2}, 100)));
        // The main thread blocks on the worker; a save that waited for the main thread would
        // never return.
        std::thread worker([] { PZRemoteLog::printInfoLogWithContent(QStringLiteral("from a worker")); });
        worker.join();
        // The worker has finished, yet the buffer is still empty: the save is waiting in the main
        // thread's event loop, which has not run since. The waiting check below lets it run.
        QVERIFY(manager()->receiver().receiveDataList.isEmpty());
        QTRY_COMPARE(manager()->receiver().receiveDataList.size(), 1);
        QCOMPARE(*manager()->receiver().receiveDataList.first().content, QStringLiteral("from a worker"));
    }

    void environments_data()
    {
        QTest::addColumn<qint64>("env");
        QTest::addColumn<bool>("keepsPrevious");
        QTest::newRow("development") << qint64(-1) << false;
        QTest::newRow("ad hoc") << qint64(3) << false;
        QTest::newRow("unknown 7") << qint64(7) << true;
    }
    // The previous address is a marker: a known environment replaces it, while an unknown one such
    // as 7 must leave it as it was rather than clear it.
    void environments()
    {
        QFETCH(qint64, env);
        QFETCH(bool, keepsPrevious);
        PZRemoteLogConfig *config = PZRemoteLogConfig::sharedInstance();
        config->setServerAddressForTesting(QStringLiteral("https://previous.invalid/applog/"));
        config->setEnvType(env);
        QCOMPARE(config->serverAddress() == QStringLiteral("https://previous.invalid/applog/"), keepsPrevious);
        QVERIFY(config->serverAddress().endsWith(QStringLiteral("/applog/")));
    }

    void widAndActivation()
    {
        // Replaces the "9" from init() with an empty value, which counts as not set.
        PZRemoteLog::addCommonParamWithKey(QStringLiteral("wid"), QString());
        QVERIFY(!PZRemoteLog::sharedInstance()->isSetWid());
        PZRemoteLog::addCommonParamWithKey(QStringLiteral("wid"), QStringLiteral("9"));
        QVERIFY(PZRemoteLog::sharedInstance()->isSetWid());
        PZRemoteLog::removeCommonParamWithKey(QStringLiteral("wid"));
        QVERIFY(!PZRemoteLog::sharedInstance()->isSetWid());
        QVERIFY(!PZRemoteLog::commonParams().contains("wid"));
    }

    void pageHooksLogAppearances()
    {
        OrderListVC page;
        page.show(); // no switch yet: nothing
        // Hidden again so that the later show() is a real appearance; showing a visible widget
        // does nothing.
        page.hide();
        QVERIFY(manager()->receiver().receiveDataList.isEmpty());
        // Page lines need autoLogPageTrack as well as an open switch. The count of 100 keeps both
        // lines in the buffer for the checks.
        QVERIFY(fetchSwitch(openSwitch({2}, 100, QString(), true)));
        page.show();
        page.hide();
        QWidget plain; // not a page
        plain.show();
        const auto &list = manager()->receiver().receiveDataList;
        // One line for the second show and one for the hide; the plain widget adds none, because
        // it does not derive from the page base class.
        QCOMPARE(list.size(), 2);
        QCOMPARE(*list.at(0).content, QStringLiteral("OrderListVC:into"));
        QCOMPARE(*list.at(1).content, QStringLiteral("OrderListVC:out"));
        QCOMPARE(*list.at(0).tag, QStringLiteral("pageView"));
    }
};

// The page test shows real widgets, which need a QApplication, so this suite cannot use the
// guiless main.
QN_TEST_MAIN(tst_PZRemoteLog)
#include "tst_PZRemoteLog.moc"

// Request and response records, the domain registry, the network tools and the default hooks:
// everything of the request road that needs no server.

#include "QNTestMain.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkRequestModel.h"
#include "PZNetworkRequestResponseRefactor.h"
#include "PZNetworkServiceAlertController.h"
#include "PZNetworkTool.h"
#include "QNClock.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Stands in for the user interface: it records what would be shown and calls the block before
// returning. A test can therefore check the outcome on the line after the call, and blocks may
// capture locals by reference. Both methods return true, as if the dialog had been presented.
struct RecordingPresenter : PZNetworkServiceAlertController::Presenter
{
    QStringList alerts;
    QStringList sheetTitles;
    QStringList sheetActions;
    // Index handed to a sheet's block; set it before the call that opens the sheet, because the
    // answer is given inside that call. The initial -1 means cancel.
    qint64 answer = -1;
    bool presentAlert(const QString &, const QString &message, const QString &, const QString &, bool,
                      PZNetworkServiceAlertController::Block block) override
    {
        // Only the message is kept; title and button texts are ignored. The block gets 0, the
        // index of the first button.
        alerts << message;
        if (block)
            block(0);
        return true;
    }
    bool presentSheet(const QString &title, const QString &, const QStringList &actions, const QString &,
                      PZNetworkServiceAlertController::Block block) override
    {
        sheetTitles << title;
        // Replaced on each sheet while titles accumulate, so after two sheets this holds just the
        // second one's actions.
        sheetActions = actions;
        if (block)
            block(answer);
        return true;
    }
};

QList<PZNetworkDomainModel> fiveDomains(const QString &prefix)
{
    QList<PZNetworkDomainModel> list;
    const QStringList titles = {"dev", "qa", "pl", "release", "hoc"};
    for (const auto &t : titles)
        list << PZNetworkDomainModel::modelTitle(t, QStringLiteral("https://%1-%2.example.com").arg(prefix, t));
    return list;
}
} // namespace

// The tests work on process-wide state: the shared domain manager, the alert controller's
// presenter, the user defaults, secure storage and the clock. initTestCase moves storage away from
// the real user's, init empties the registry and installs a fresh recorder, and cleanup releases
// the presenter and the clock. Because of that each test, and each data row, registers the domains
// it needs and may run alone or in any order.
class tst_PZNetworkModels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared with the alert controller between init and cleanup; tests read the recorded dialogs
    // through this handle.
    std::shared_ptr<RecordingPresenter> m_presenter;

private Q_SLOTS:
    // Must run before anything reads or writes settings or keys: defaults go to a file in the
    // temporary directory and secure storage to memory.
    void initTestCase()
    {
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
    }

    void init()
    {
        m_presenter = std::make_shared<RecordingPresenter>();
        PZNetworkServiceAlertController::setPresenter(m_presenter);
        // The stored index is removed before the reset, because after a reset the manager reads it
        // again; a value left by the previous test would otherwise come back.
        QNUserDefaults::removeObjectForKey(QStringLiteral("currentNetworkDomainIndex"));
        PZNetworkDomainManager::sharedManager().resetForTesting();
    }

    // Runs after a failed test as well, so a clock fixed by one test can't leak into the next.
    void cleanup()
    {
        PZNetworkServiceAlertController::setPresenter(nullptr);
        QNClock::reset();
    }

    void urlComposition_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("relative") << "ec/order/queryOrderList" << "https://z-qa.example.com/ec/order/queryOrderList";
        QTest::newRow("leading slash") << "/manage/user/getWorkbenchAuthKey"
                                       << "https://z-qa.example.com/manage/user/getWorkbenchAuthKey";
        // An empty path still yields the separating slash. Together with the two rows above:
        // exactly one slash joins domain and path, whether or not the path brings its own.
        QTest::newRow("empty") << "" << "https://z-qa.example.com/";
    }
    void urlComposition()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        auto &domains = PZNetworkDomainManager::sharedManager();
        domains.setNetworkBusiness(QStringLiteral("zodud"), fiveDomains(QStringLiteral("z")));
        // Index 1 selects "qa", hence the z-qa host in the expected addresses.
        domains.setCurrentNetworkEnvironment(1);
        auto model = PZNetworkRequestModel::create();
        model->business = QStringLiteral("zodud");
        model->path = path;
        QCOMPARE(model->url(), expected);
        // Once composed, the address survives an environment switch.
        domains.setCurrentNetworkEnvironment(2);
        // Composing again at index 2 would give a z-pl host, so equality shows that the first
        // result was kept.
        QCOMPARE(model->url(), expected);
    }

    void unregisteredBusinessHasNoAddress()
    {
        // A request must never go, token and sign included, to another business's server.
        auto &domains = PZNetworkDomainManager::sharedManager();
        domains.setNetworkBusiness(QStringLiteral("zodud"), fiveDomains(QStringLiteral("z")));
        // The registry is not empty, yet an unknown business gets no value rather than the domain
        // of "zodud".
        QVERIFY(!domains.currentDomainForBusiness(QStringLiteral("gcapp")).has_value());
        auto model = PZNetworkRequestModel::create();
        model->business = QStringLiteral("gcapp");
        model->path = QStringLiteral("x");
        QVERIFY(model->url().isEmpty());
        // The alert belongs to an entirely empty registry, as in emptyRegistryAlerts; one missing
        // business stays silent and just leaves the address empty.
        QVERIFY(m_presenter->alerts.isEmpty());
    }

    // Relies on init having emptied the registry. The lookup returns no value and also raises
    // exactly one alert.
    void emptyRegistryAlerts()
    {
        QVERIFY(!PZNetworkDomainManager::sharedManager().currentDomainForBusiness(QStringLiteral("zodud")));
        QCOMPARE(m_presenter->alerts.size(), 1);
        QVERIFY(m_presenter->alerts.first().contains(QStringLiteral("函数设置网络域名")));
    }

    // An index outside 0 to 4 becomes 3 instead of being clamped to the nearest end: 7 does not
    // turn into 4, nor -1 into 0.
    void environmentIndex_data()
    {
        QTest::addColumn<qint64>("given");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("7 -> 3") << qint64(7) << qint64(3);
        QTest::newRow("-1 -> 3") << qint64(-1) << qint64(3);
        QTest::newRow("4 stays") << qint64(4) << qint64(4);
        QTest::newRow("0 stays") << qint64(0) << qint64(0);
    }
    void environmentIndex()
    {
        QFETCH(qint64, given);
        QFETCH(qint64, stored);
        auto &domains = PZNetworkDomainManager::sharedManager();
        domains.setCurrentNetworkEnvironment(given);
        QCOMPARE(domains.currentNetworkEnvironment(), stored);
        // A new process reads the persisted index.
        domains.resetForTesting();
        // The reset dropped the value held in memory, so this one comes from the defaults. It must
        // be the corrected index: for 7, 3 is read back.
        QCOMPARE(domains.currentNetworkEnvironment(), stored);
    }

    void registryLists()
    {
        auto &domains = PZNetworkDomainManager::sharedManager();
        domains.setNetworkBusiness(QStringLiteral("zodud"), fiveDomains(QStringLiteral("z")));
        // Registering an empty list is ignored and does not erase the earlier registration, so
        // five domains remain.
        domains.setNetworkBusiness(QStringLiteral("zodud"), {});
        QCOMPARE(domains.getDomainsForBusiness(QStringLiteral("zodud"))->size(), 5);

        const QList<PZNetworkDomainModel> three = {PZNetworkDomainModel::modelTitle("a", "https://a"),
                                                   PZNetworkDomainModel::modelTitle("b", "https://b"),
                                                   PZNetworkDomainModel::modelTitle("c", "https://c")};
        domains.setNetworkBusiness(QStringLiteral("short"), three);
        // Index 4 is valid for the manager but past the end of a three-entry list; the lookup then
        // uses the last entry, "c". The fallback is per business and happens at lookup.
        domains.setCurrentNetworkEnvironment(4);
        QCOMPARE(domains.currentDomainForBusiness(QStringLiteral("short"))->networkTitle, QStringLiteral("c"));
    }

    // A URL counts as registered when scheme, host and endpoint path fit a domain of some
    // business, in any environment, not just the current one.
    void registeredDomainUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("registered");
        QTest::newRow("same domain") << "https://z-qa.example.com/ec/order" << true;
        QTest::newRow("other env of same business") << "https://z-release.example.com/x" << true;
        QTest::newRow("foreign host") << "https://evil.example.com/ec/order" << false;
        // The registered address is a textual prefix of this one, so a bare startsWith check would
        // accept it; the host has to match as a whole.
        QTest::newRow("host suffix trick") << "https://z-qa.example.com.evil.net/x" << false;
        QTest::newRow("http instead of https") << "http://z-qa.example.com/x" << false;
        QTest::newRow("path outside endpoint") << "https://gw.example.com/other" << false;
        QTest::newRow("endpoint itself") << "https://gw.example.com/lumexor/getResult" << true;
    }
    void registeredDomainUrl()
    {
        QFETCH(QString, url);
        QFETCH(bool, registered);
        auto &domains = PZNetworkDomainManager::sharedManager();
        domains.setNetworkBusiness(QStringLiteral("zodud"), fiveDomains(QStringLiteral("z")));
        // A domain may carry a path. Then the host alone is not enough: /other on the same host is
        // refused, while /lumexor/getResult itself is accepted.
        domains.setNetworkBusiness(QStringLiteral("lumexor"),
                                   {PZNetworkDomainModel::modelTitle("dev", "https://gw.example.com/lumexor/getResult")});
        QCOMPARE(domains.isRegisteredDomainUrl(url), registered);
    }

    void environmentSheet()
    {
        auto &domains = PZNetworkDomainManager::sharedManager();
        domains.setNetworkBusiness(QStringLiteral("zodud"), fiveDomains(QStringLiteral("z")));
        domains.setCurrentNetworkEnvironment(1);
        m_presenter->answer = 2;
        // A value no button can deliver, so "block not called" can be told apart from index 0 and
        // from cancel (-1).
        qint64 chosen = -100;
        domains.switchNetworkEnvironmentFinish([&](qint64 index) { chosen = index; });
        // The title names the environment in force when the sheet opens, index 1. value(0) gives
        // an empty string if no sheet was recorded, so the comparison fails instead of the test
        // aborting.
        QCOMPARE(m_presenter->sheetTitles.value(0), QStringLiteral("当前 qa 环境"));
        QCOMPARE(m_presenter->sheetActions, QStringList({"dev", "qa", "pl", "release", "hoc"}));
        QCOMPARE(chosen, qint64(2));
        // The choice is persisted at once, not merely handed to the block.
        QCOMPARE(QNUserDefaults::integerForKey(QStringLiteral("currentNetworkDomainIndex")), qint64(2));

        m_presenter->answer = -1; // cancel changes nothing
        chosen = -100;
        domains.switchNetworkEnvironmentFinish([&](qint64 index) { chosen = index; });
        // On cancel the finish block is not called at all; it does not receive -1.
        QCOMPARE(chosen, qint64(-100));
        QCOMPARE(domains.currentNetworkEnvironment(), qint64(2));
    }

    // Success means an absent or empty code, or one that reads as zero, with leading spaces and a
    // sign tolerated. Everything else fails.
    void succeedRule_data()
    {
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<bool>("succeed");
        QTest::newRow("absent") << QString() << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("spaced zero") << "  +0" << true;
        QTest::newRow("minus one") << "-1" << false;
        QTest::newRow("cancelled") << "-999" << false;
        // Larger than 2147483647, the 32-bit maximum, so the code must not depend on fitting an
        // int to be seen as non-zero.
        QTest::newRow("beyond 32 bits") << "1010920200005" << false;
        // A lenient conversion would turn text without digits into 0 and report success; this row
        // guards against that.
        QTest::newRow("no digits is a failure") << "abc" << false;
        QTest::newRow("leading number") << "12abc" << false;
    }
    void succeedRule()
    {
        QFETCH(QString, errcode);
        QFETCH(bool, succeed);
        PZNetworkResponseModel response;
        response.errcode = errcode;
        QCOMPARE(response.succeed(), succeed);
    }

    // Pins the limit for server texts: a description of 100 characters is passed on, one of 101 is
    // replaced by a general message. Without a description the domain text is used.
    void responseFromError_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("message");
        QTest::newRow("100 chars kept") << QString(100, QChar('x')) << "D" << QString(100, QChar('x'));
        QTest::newRow("101 chars reworded") << QString(101, QChar('x')) << "D" << QStringLiteral("服务出错，请稍后重试");
        QTest::newRow("domain when no description") << QString() << QStringLiteral("网络连接失败，请检查网络")
                                                    << QStringLiteral("网络连接失败，请检查网络");
    }
    void responseFromError()
    {
        QFETCH(QString, description);
        QFETCH(QString, domain);
        QFETCH(QString, message);
        const auto response = PZNetworkResponseModel::modelWithError(PZNetworkErrors::make(-1, description, domain));
        QCOMPARE(response.errcode, QStringLiteral("-1"));
        QCOMPARE(response.message, message);
        // The error is mirrored into the dictionary under errcode and errmsg, so a caller reading
        // the raw dictionary sees the same code and text as one using the fields.
        QCOMPARE(response.responseDictionary.value("errcode").toString(), QStringLiteral("-1"));
        QCOMPARE(response.responseDictionary.value("errmsg").toString(), message);
        QVERIFY(!response.succeed());
    }

    // Neither an empty dictionary nor a finished download carries an errcode, and an absent code
    // counts as success. hasData tells an empty answer from a filled one.
    void emptyAnswerAndDownloadSucceed()
    {
        QVERIFY(PZNetworkResponseModel::modelWithResponseDictionary({}).succeed());
        QVERIFY(!PZNetworkResponseModel::modelWithResponseDictionary({}).hasData());
        QVERIFY(PZNetworkResponseModel::modelWithResponse({}, QUrl()).succeed());
    }

    // Only a JSON object is usable. "[1,2]" and "3" parse as JSON values but have no keys to look
    // up, so they give no dictionary, just like text that isn't JSON.
    void defaultParser_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("usable");
        QTest::newRow("object") << QByteArray(R"({"errcode":"0","data":{"a":1}})") << true;
        QTest::newRow("not json") << QByteArray("<html>") << false;
        QTest::newRow("array") << QByteArray("[1,2]") << false;
        QTest::newRow("number") << QByteArray("3") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void defaultParser()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, usable);
        PZNetworkRequestResponseRefactor hooks;
        const auto dictionary = hooks.responseDictionaryWithResponseObject(bytes, 0);
        QCOMPARE(dictionary.has_value(), usable);
        // Dereferencing an empty optional is undefined, so the content is checked just for the
        // usable row.
        if (usable)
            QCOMPARE(dictionary->value("data").toObject().value("a").toInt(), 1);
    }

    // The dictionary says "0", a success, while the transport error says -1001. The error wins,
    // otherwise a timeout would be reported as succeeded.
    void defaultBuilderKeepsError()
    {
        PZNetworkRequestResponseRefactor hooks;
        const auto response = hooks.requestFinishRequestModelResponseDictionary(
            PZNetworkRequestModel::create(), QJsonObject{{"errcode", "0"}}, PZNetworkErrors::make(-1001, "超时"), nullptr);
        QCOMPARE(response.errcode, QStringLiteral("-1001"));
        QCOMPARE(response.message, QStringLiteral("超时"));
    }

    void requestDefaults()
    {
        const auto model = PZNetworkRequestModel::create();
        QCOMPARE(model->methodType, quint64(1));
        QCOMPARE(model->encryptType, quint64(0));
        QVERIFY(model->needAutoRecycle);
        QVERIFY(!model->autoShowErrorMessage);
        // The URL shortcut does not share create()'s method default: it yields 2 where create()
        // yields 1.
        QCOMPARE(PZNetworkRequestModel::getModelWithUrl("https://x", nullptr)->methodType, quint64(2));
        const int object = 0;
        QVERIFY(requestVCNameForObject(&object).startsWith(QStringLiteral("0x")));
        // The name must be stable for one object, so that later calls find what was filed under
        // it.
        QCOMPARE(requestVCNameForObject(&object), requestVCNameForObject(&object));
    }

    void toolDigestsAndJson()
    {
        QCOMPARE(PZNetworkTool::stringMd5String(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
        QCOMPARE(PZNetworkTool::dataMd5String("abc"), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
        QCOMPARE(PZNetworkTool::modelNameForIdentifier("x86_64"), QStringLiteral("Simulator x64"));
        QCOMPARE(PZNetworkTool::modelNameForIdentifier("Watch1,7"), QStringLiteral("Apple Watch Series 1 42mm"));
        // An identifier without a known name comes back unchanged.
        QCOMPARE(PZNetworkTool::modelNameForIdentifier("Pixel9"), QStringLiteral("Pixel9"));

        // "b" is inserted first but "a" is written first: QVariantMap orders by key. The output is
        // compact, so equal maps give equal text.
        QCOMPARE(*PZNetworkTool::jsonStringEncodedWithDic(QVariant(QVariantMap{{"b", 1}, {"a", "x"}})),
                 QStringLiteral(R"({"a":"x","b":1})"));
        // A value JSON can't carry makes the whole encoding fail instead of being dropped; a bare
        // string at the top level is refused too.
        QVERIFY(!PZNetworkTool::jsonStringEncodedWithDic(QVariant(QVariantMap{{"d", QDateTime::currentDateTime()}})));
        QVERIFY(!PZNetworkTool::jsonStringEncodedWithDic(QVariant(QStringLiteral("text"))));
    }

    void timestampFollowsClock()
    {
        // Milliseconds since the epoch, which for present-day times is 13 digits; cleanup lets the
        // clock run again.
        QNClock::setFixed(1700000000123);
        QCOMPARE(PZNetworkTool::nowDateToTimestamp(), QStringLiteral("1700000000123"));
        QCOMPARE(PZNetworkTool::nowDateToTimestamp().size(), 13);
    }

    // The default key is set first because the session key is stored encrypted under it.
    // makeAESKey both returns the new key and saves it, as the read straight afterwards shows.
    void sessionKeyLivesInSecureStorage()
    {
        PZNetworkTool::setDefoutAesKey(QStringLiteral("DefaultKey123456"));
        const QString key = PZNetworkTool::makeAESKey();
        QCOMPARE(key.size(), 16);
        QCOMPARE(PZNetworkTool::getAESKey().value_or(QString()), key);
        // Never in the user defaults.
        QVERIFY(!QNUserDefaults::idForKey(QStringLiteral("PZNETWORK_APP_ENCRYPTKEY_AES_KEY")).isValid());
        const auto stored = platform::SecureStorage::instance().read(QStringLiteral("PZNETWORK_APP_ENCRYPTKEY_AES_KEY"));
        QVERIFY(stored && !stored->contains(key)); // kept encrypted under the default key

        const auto cipher = PZNetworkTool::AESKeyEncrypt(QStringLiteral("令牌"));
        QVERIFY(cipher);
        QCOMPARE(PZNetworkTool::AESKeyDecrypt(*cipher).value_or(QString()), QStringLiteral("令牌"));
        // Decrypting with another key yields no value rather than garbled text.
        QVERIFY(!PZNetworkTool::decrypt(*cipher, QStringLiteral("WrongKey12345678")));

        // Saving an empty key removes the session key. Encryption then gives no value and does not
        // fall back to the default key.
        PZNetworkTool::saveAESKey(QString());
        QVERIFY(!PZNetworkTool::getAESKey());
        QVERIFY(!PZNetworkTool::AESKeyEncrypt(QStringLiteral("x")));
    }
};

// No widgets are needed, since the recorder replaces the dialogs. The moc include below is
// required because the Q_OBJECT class is defined in this source file.
QN_TEST_GUILESS_MAIN(tst_PZNetworkModels)
#include "tst_PZNetworkModels.moc"

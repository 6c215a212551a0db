// The editor's view model against the sandbox gateway: the leader record loaded, the region
// filled from a position (longitude first) and left as it was without one, the save of an
// edited record shown by the next read, a save refused for an empty community, and the network
// log of the leader's bodies without the account's card, names or the position.

#include "QNTestMain.h"
#include "ECGroupBuyEditInfoListViewModel.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNLog.h"
#include "QNPageHarness.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"
#include "SandboxLeaderInfo.h"
#include "VAVIrezorir_GroupBuyModule.h"

#include <QJsonDocument>

#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGbeqRights = QStringLiteral("App#work;zoDud#work.communityshop#all;zoDud#work.communitystatistics");
const QString kGbeqArea = QStringLiteral("manage/area/areaListByLocation");
} // namespace

class tst_ECGroupBuyEditInfoRequests : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway &gateway() { return *m_stage.gateway(); }

    bool loaded(ECGroupBuyEditInfoListViewModel &model)
    {
        bool done = false;
        model.loadEditInfoData([&done] { done = true; });
        return QTest::qWaitFor([&done] { return done; }, 15000) && model.infoData.has_value();
    }

    int areaRequests()
    {
        const QList<SandboxGateway::Received> all = gateway().received();
        return int(std::count_if(all.begin(), all.end(),
                                 [](const SandboxGateway::Received &r) { return r.routeKey.endsWith(kGbeqArea); }));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        // The management host, as the launch registers it.
        QNTestSession::registerBusiness(gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        gateway().clearReceived();
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kGbeqRights);
    }
    void cleanup() { QVERIFY(m_stage.reset()); }

    void regionFromThePosition()
    {
        ECGroupBuyEditInfoListViewModel model;
        QVERIFY(loaded(model));
        QCOMPARE(model.rowAt({0, 4})->value, QStringLiteral("浙江省 杭州市 西湖区 翠苑街道"));
        QCOMPARE(model.rowAt({1, 1})->value, QStringLiteral("62220 2123 4567 8901 23"));

        // Without a position nothing is asked and the region stays.
        QString failure;
        model.requesetareaListsuccessBlock([](auto answer) { answer(QString(), QString()); }, {},
                                           [&failure](const QString &message) { failure = message; });
        QVERIFY(!failure.isEmpty());
        QCOMPARE(areaRequests(), 0);
        QCOMPARE(model.infoData->areaName, QStringLiteral("西湖区"));

        bool filled = false;
        model.requesetareaListsuccessBlock([](auto answer) { answer(QStringLiteral("30.123456"), QStringLiteral("120.654321")); },
                                           [&filled](const ECGroupBuyEditInfoListModel &) { filled = true; }, {});
        QTRY_VERIFY(filled);
        QCOMPARE(model.rowAt({0, 4})->value, QStringLiteral("浙江省 杭州市 余杭区 五常街道"));
        QCOMPARE(model.infoData->areaCode, QStringLiteral("330110"));
        QCOMPARE(model.infoData->detailAddress, QStringLiteral("文一西路 969 号"));
        QCOMPARE(areaRequests(), 1);
        QByteArray asked;
        for (const SandboxGateway::Received &r : gateway().received()) {
            if (r.routeKey.endsWith(kGbeqArea))
                asked = r.body;
        }
        // Longitude first.
        QCOMPARE(QJsonDocument::fromJson(asked).object().value("param").toObject().value("location").toString(),
                 QStringLiteral("120.654321,30.123456"));
    }

    void savedRecordShowsInTheNextRead()
    {
        ECGroupBuyEditInfoListViewModel model;
        QVERIFY(loaded(model));
        model.disposeInputData({0, 0}, QStringLiteral("翠苑社区团购点二期"));
        model.changePayType(1);
        model.disposeInputData({1, 1}, QStringLiteral("leader@example.com"));
        QVERIFY(model.checkrequestparamInfo());
        bool saved = false;
        model.saveDatasuccessBlock([&saved] { saved = true; }, {});
        QTRY_VERIFY(saved);

        ECGroupBuyEditInfoListViewModel again;
        QVERIFY(loaded(again));
        QCOMPARE(again.infoData->communityName, QStringLiteral("翠苑社区团购点二期"));
        QCOMPARE(again.rowAt({1, 0})->value, QStringLiteral("支付宝"));
        QCOMPARE(again.rowAt({1, 1})->value, QStringLiteral("leader@example.com"));
        // The bank card kept while Alipay was chosen.
        QCOMPARE(again.infoData->bankCardInfo.openingCode, QStringLiteral("CMB"));

        // An empty community: the server's "非法入参" becomes the editor's own message.
        again.disposeInputData({0, 0}, QString());
        QString message;
        bool failed = false;
        again.saveDatasuccessBlock({}, [&](const QString &text) { message = text; failed = true; });
        QTRY_VERIFY(failed);
        QCOMPARE(message, QStringLiteral("请将信息填写完整后重试"));
        gateway().service<SandboxLeaderInfo>().reset();
    }

    // The leader's bodies in the log: the card number, the Alipay account, the names it is held
    // under and the position are masked; the community's own texts stay readable.
    void networkLogMasksTheLeader()
    {
        VAVIrezorir_GroupBuyModule::registerModule();
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        ECGroupBuyEditInfoListViewModel model;
        QVERIFY(loaded(model));
        bool filled = false;
        model.requesetareaListsuccessBlock([](auto answer) { answer(QStringLiteral("30.123456"), QStringLiteral("120.654321")); },
                                           [&filled](const ECGroupBuyEditInfoListModel &) { filled = true; }, {});
        QTRY_VERIFY(filled);
        model.changePayType(1);
        model.disposeInputData({1, 1}, QStringLiteral("leader@example.com"));
        bool saved = false;
        model.saveDatasuccessBlock([&saved] { saved = true; }, {});
        QTRY_VERIFY(saved);
        QNLogging::setSink({});
        gateway().service<SandboxLeaderInfo>().reset();

        const QString log = lines.join(QLatin1Char('\n'));
        QVERIFY(log.contains(QStringLiteral("updateLeaderInfo")));
        QVERIFY(log.contains(QStringLiteral("翠苑社区团购点")));
        for (const QString &kept : {QStringLiteral("6222021234567890123"), QStringLiteral("chen@example.com"),
                                    QStringLiteral("leader@example.com"), QStringLiteral("120.654321"),
                                    QStringLiteral("\"accountName\": \"陈"), QStringLiteral("\"authName\": \"陈")})
            QVERIFY2(!log.contains(kept), qPrintable(kept));
        QVERIFY(log.contains(QStringLiteral("\"accountName\": \"***\"")));
    }
};

QN_TEST_MAIN(tst_ECGroupBuyEditInfoRequests)
#include "tst_ECGroupBuyEditInfoRequests.moc"

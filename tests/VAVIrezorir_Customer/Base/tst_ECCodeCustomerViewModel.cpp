// The scanned-code look-up against the sandbox gateway: the parameters by search type, the wid
// of a found customer (and the guide it is bound to), a guide's scan of another guide's
// customer refused, unknown codes and an answer without a customer reported as failures.

#include "QNTestMain.h"
#include "ECCodeCustomerViewModel.h"
#include "ECTestStore.h"
#include "QNSVP.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Named once because the same route is both read back with lastParam and overridden with
// setFixture; the two have to agree for a fixture to reach the look-up being tested.
const QString kCcRoute = QStringLiteral("ZODud.guideCustomer.sampleUserInfo");
} // namespace

class tst_ECCodeCustomerViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Filled by initTestCase and used by every later slot; cleanupTestCase stops it once all the
    // tests have run.
    std::unique_ptr<SandboxGateway> m_gateway;
    int m_page = 0; // stands for the requesting page

private slots:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        // The session is read, changed and written back, so everything but the wid stays as the
        // start left it.
        SandboxGateway::Session session = m_gateway->session();
        session.wid = QString::fromLatin1(ECTestStore::kWid);
        m_gateway->setSession(session);
    }

    void cleanupTestCase() { m_gateway->stop(); }

    void init()
    {
        // Each test and each data row starts as the store; a test that needs another role switches
        // after this. Clearing the received requests keeps lastParam from answering with an
        // earlier row's request, and clearing the fixtures keeps a canned answer from leaking into
        // the next look-up.
        ECTestStore::actAsStore();
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    void lookUp_data()
    {
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QString>("code");
        // QFETCH needs the exact column type, which is why the rows spell out quint64(1) and
        // qint64(1012) instead of plain literals.
        QTest::addColumn<quint64>("searchType");
        QTest::addColumn<QJsonObject>("sent"); // beside the e-commerce context
        QTest::addColumn<qint64>("wid");       // 0: a failure
        QTest::addColumn<QString>("message");
        QTest::newRow("store's customer") << "7001" << "QNCUST1012" << quint64(1) << QJsonObject{{"searchWid", "QNCUST1012"}}
                                          << qint64(1012) << QString();
        QTest::newRow("store search type 3") << "7001" << "QNCUST1020" << quint64(3) << QJsonObject{{"searchWid", "QNCUST1020"}}
                                             << qint64(1020) << QString();
        // The only row that expects a searchType in the request: 2 goes in and 1 is sent. The
        // store's type 3 above is expected to send none at all.
        QTest::newRow("picker's search type 2 sends 1")
            << "7002" << "QNCUST2015" << quint64(2) << QJsonObject{{"searchWid", "QNCUST2015"}, {"searchType", 1}} << qint64(2015)
            << QString();
        QTest::newRow("guide's own customer") << "7002" << "QNCUST2004" << quint64(1) << QJsonObject{{"searchWid", "QNCUST2004"}}
                                              << qint64(2004) << QString();
        QTest::newRow("another guide's customer") << "7002" << "QNCUST2015" << quint64(1)
                                                  << QJsonObject{{"searchWid", "QNCUST2015"}} << qint64(0)
                                                  << QStringLiteral("该客户不是您的客户，无法查看");
        // The leading space has to reach the gateway untrimmed, and the customer 1001 is still
        // found.
        QTest::newRow("code sent as read") << "7001" << " QNCUST1001" << quint64(1) << QJsonObject{{"searchWid", " QNCUST1001"}}
                                           << qint64(1001) << QString();
        QTest::newRow("unknown code") << "7001" << "https://example.com/x" << quint64(1)
                                      << QJsonObject{{"searchWid", "https://example.com/x"}} << qint64(0)
                                      << QStringLiteral("未查询到该客户");
    }
    void lookUp()
    {
        QFETCH(QString, storeId);
        QFETCH(QString, code);
        QFETCH(quint64, searchType);
        QFETCH(QJsonObject, sent);
        QFETCH(qint64, wid);
        QFETCH(QString, message);
        ECTestStore::actAsStoreOf(storeId);
        // Optionals tell "not called yet" from any value handed over: a wid of 0 passed to the
        // success block would still set found and be noticed.
        std::optional<qint64> found;
        std::optional<QString> failed;
        ECCodeCustomerViewModel::queryCustomerInfoSuccessBlock([&found](qint64 w) { found = w; },
                                                               [&failed](const QString &m) { failed = m; }, &m_page, code,
                                                               searchType);
        QTRY_VERIFY(found || failed);
        const QJsonObject param = m_gateway->lastParam(kCcRoute);
        // Only the listed keys are compared, so the context keys that travel with them don't
        // matter here. An unexpected searchType would slip through this loop, hence the separate
        // presence check after it.
        for (auto it = sent.begin(); it != sent.end(); ++it)
            QCOMPARE(param.value(it.key()), it.value());
        QCOMPARE(param.contains("searchType"), sent.contains("searchType"));
        if (wid == 0) {
            // The wait above ended with at least one of the two set, so an empty found means
            // failed holds a value and can be dereferenced.
            QVERIFY(!found);
            QCOMPARE(*failed, message);
        } else {
            QVERIFY(!failed);
            QCOMPARE(*found, wid);
        }
    }

    void foundCustomerAndGuide()
    {
        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        auto vm = ECCodeCustomerViewModel::viewModelWithVC<ECCodeCustomerViewModel>(&m_page);
        vm->QrCode = QStringLiteral("QNCUST2003");
        std::optional<QString> wid;
        // The instance method hands the wid on as text, while codeCustomerWid keeps it as a
        // number; both are checked against customer 2003. The guide's fields are read only after
        // the callback has run, since the answer fills them.
        vm->queryCustomerInfo(nullptr, [&wid](const QString &w) { wid = w; });
        QTRY_VERIFY(wid);
        QCOMPARE(*wid, QStringLiteral("2003"));
        QCOMPARE(vm->codeCustomerWid, 2003);
        QVERIFY(vm->bindGuide);
        QCOMPARE(vm->guideWid, QStringLiteral("10006"));
        QCOMPARE(vm->guideName, QStringLiteral("导购小王"));
    }

    // A success that names no customer is no customer (never wid 0 handed on).
    void answerWithoutCustomerIsAFailure()
    {
        // The envelope reports success and the data object is not empty, but it has no wid. That
        // separates this case from a refused request: the failure must come from looking at the
        // data, not from errcode.
        m_gateway->setFixture(kCcRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"nickname", "x"}}}});
        std::optional<qint64> found;
        std::optional<QString> failed;
        ECCodeCustomerViewModel::queryCustomerInfoSuccessBlock([&found](qint64 w) { found = w; },
                                                               [&failed](const QString &m) { failed = m; }, &m_page,
                                                               QStringLiteral("QNCUST1001"), 1);
        QTRY_VERIFY(failed);
        QVERIFY(!found);
        QCOMPARE(*failed, QStringLiteral("未查询到该客户"));
    }
};

QN_TEST_MAIN(tst_ECCodeCustomerViewModel)
#include "tst_ECCodeCustomerViewModel.moc"

// The self-pickup charge-off against the sandbox gateway: the body for one order and for a
// batch, a success, and the failures (server error, a success flag present but false, a broken
// answer), none of which shows the network layer's toast.

#include "QNTestMain.h"
#include "ECPVerificationChargeOff.h"
#include "PZToastPresenter.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kChargeOffRoute = QStringLiteral("/zodud/ec/selfPickup/batchChargeOff");

struct ChargeOffOutcome
{
    int successes = 0;
    int failures = 0;
    QString message;
};

// A view model of a page, as the verification page and the batch operations send with.
class ChargeOffSender : public QNBaseViewModel
{
};
} // namespace

using ChargeOffEntries = QList<ECPVerificationChargeOff::Entry>;

class tst_ECPVerificationChargeOff : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    ChargeOffOutcome send(const ChargeOffEntries &entries)
    {
        auto sender = QNBaseViewModel::viewModelWithVC<ChargeOffSender>(this);
        ChargeOffOutcome outcome;
        ECPVerificationChargeOff::batchChargeOff(
            *sender, entries, [&] { ++outcome.successes; },
            [&](const QString &message) { ++outcome.failures; outcome.message = message; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.successes + outcome.failures > 0, QNTestRunner::kPatienceMs); }();
        return outcome;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        gateway()->clearFixtures();
        gateway()->clearBehaviours();
        gateway()->clearReceived();
        PZToastPresenter::clearRecentMessages();
    }

    void sentBody_data()
    {
        QTest::addColumn<ChargeOffEntries>("entries");
        QTest::addColumn<QJsonArray>("orderList");
        QTest::newRow("one order, one pickup id")
            << ChargeOffEntries{{QStringLiteral("E1"), QStringList{"SP1"}}}
            << QJsonArray{QJsonObject{{"orderNo", "E1"}, {"selfPickupOrderIdList", QJsonArray{"SP1"}}}};
        QTest::newRow("batch, an order without id")
            << ChargeOffEntries{{QStringLiteral("E1"), QStringList{"SP1", "SP2"}}, {QStringLiteral("E2"), std::nullopt}}
            << QJsonArray{QJsonObject{{"orderNo", "E1"}, {"selfPickupOrderIdList", QJsonArray{"SP1", "SP2"}}},
                          QJsonObject{{"orderNo", "E2"}}};
        QTest::newRow("empty id list stays a list")
            << ChargeOffEntries{{QStringLiteral("E3"), QStringList{}}}
            << QJsonArray{QJsonObject{{"orderNo", "E3"}, {"selfPickupOrderIdList", QJsonArray{}}}};
    }
    void sentBody()
    {
        QFETCH(ChargeOffEntries, entries);
        QFETCH(QJsonArray, orderList);
        gateway()->setFixture(kChargeOffRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"success", true}});
        const ChargeOffOutcome outcome = send(entries);
        QCOMPARE(outcome.successes, 1);
        QCOMPARE(outcome.failures, 0);
        QCOMPARE(gateway()->count(kChargeOffRoute), 1);
        QCOMPARE(gateway()->lastParam(kChargeOffRoute).value("orderList").toArray(), orderList);
    }

    void failures_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("server error") << QJsonObject{{"errcode", "3001"}, {"errmsg", "订单已核销"}}
                                      << QStringLiteral("订单已核销");
        QTest::newRow("success false") << QJsonObject{{"errcode", "0"}, {"errmsg", "核销失败"}, {"success", false}}
                                       << QStringLiteral("核销失败");
    }
    void failures()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        gateway()->setFixture(kChargeOffRoute, answer);
        const ChargeOffOutcome outcome = send({{QStringLiteral("E1"), QStringList{"SP1"}}});
        QCOMPARE(outcome.successes, 0);
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.message, message);
        QCOMPARE(PZToastPresenter::recentMessages(), QStringList()); // the sender shows it, not the network layer
    }

    // A page that goes away takes its charge-off with it: no block runs for it.
    void cancelledWithItsPage()
    {
        gateway()->setFixture(kChargeOffRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}});
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        gateway()->setBehaviour(kChargeOffRoute, hold);
        auto *page = m_harness.push(new QNBaseViewController);
        auto sender = QNBaseViewModel::viewModelWithVC<ChargeOffSender>(page);
        int heard = 0;
        ECPVerificationChargeOff::batchChargeOff(
            *sender, {{QStringLiteral("E1"), QStringList{"SP1"}}}, [&] { ++heard; }, [&](const QString &) { ++heard; });
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->heldCount(kChargeOffRoute), 1, QNTestRunner::kPatienceMs);
        delete page;
        gateway()->release(kChargeOffRoute);
        // A later charge-off of a page still open answers after the released one would have.
        QCOMPARE(send({{QStringLiteral("E2"), QStringList{"SP2"}}}).successes, 1);
        QCOMPARE(heard, 0);
    }

    void brokenAnswerFails()
    {
        SandboxGateway::Behaviour broken;
        broken.malformedBody = true;
        gateway()->setBehaviour(kChargeOffRoute, broken);
        const ChargeOffOutcome outcome = send({{QStringLiteral("E1"), QStringList{"SP1"}}});
        QCOMPARE(outcome.successes, 0);
        QCOMPARE(outcome.failures, 1);
    }
};

QN_TEST_MAIN(tst_ECPVerificationChargeOff)
#include "tst_ECPVerificationChargeOff.moc"

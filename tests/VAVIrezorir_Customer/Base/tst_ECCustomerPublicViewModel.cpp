// The cached tag-system status against the sandbox gateway: answered at once from the cache,
// asked of the server otherwise (the gateway's switchable status), failures and answers without
// a status that cache nothing, callers asking at once each answered once, and the removal.

#include "QNTestMain.h"
#include "ECCustomerPublicViewModel.h"
#include "ECTestStore.h"
#include "QNSVP.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "SandboxCustomerBook.h"
#include "SandboxGateway.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The gateway's request counter, behaviours, fixtures and held requests are all addressed by this
// route, so a count of 0 means the cache answered without the server.
const QString kCpvRoute = QStringLiteral("ZODud.guideCustomer.checkUpgradeStatus");
const QString kCpvKey = QStringLiteral("ECCustomer_CheckUpgradeStatus");

// Reads the stored text past the view model, so a case can tell a missing key (empty optional)
// from a stored value. That difference is what the "caches nothing" cases check.
std::optional<QString> cpvCached()
{
    return QNUserDefaults::strForKey(kCpvKey);
}
} // namespace

// The gateway and the view model are shared by all cases, and the cached status lies in the user
// defaults, so init() has to clear all three. Cases either store a status under the key themselves
// or set what the gateway will answer, then compare the answer, the number of requests and the
// stored text.
class tst_ECCustomerPublicViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

    // One instance serves the whole run, so what a case caches stays until
    // removeCustomerUpgradeType() is called.
    ECCustomerPublicViewModel &cache() { return ECCustomerPublicViewModel::sharedECCustomerPublicViewModel(); }

    // The status one call answers, waiting for the server when it asks.
    qint64 ask()
    {
        // Stays empty until the block runs, which keeps "not answered yet" apart from a status of
        // 0 or -1, both of which are real answers here.
        std::optional<qint64> answer;
        cache().requestCustomerUpgradeType([&answer](qint64 status) { answer = status; });
        // A failing QTRY macro leaves its function with a plain return, which a function returning
        // qint64 cannot do. The lambda takes that return, and ask() goes on to the line below.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), QNTestRunner::kPatienceMs); }();
        // After a timeout -99 comes back, a number no case expects, so the caller's comparison
        // fails as well.
        return answer.value_or(-99);
    }

private slots:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
    }

    void cleanupTestCase() { m_gateway->stop(); }

    // Runs before every case. Cases compare absolute request counts and rely on the book's own
    // status, so leftovers of an earlier case would change their results.
    void init()
    {
        ECTestStore::actAsStore();
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        m_gateway->service<SandboxCustomerBook>().reset();
        // Without this a status cached by the case before would answer, and the request counts
        // would stay at 0.
        cache().removeCustomerUpgradeType();
        // A toast left from an earlier failure could otherwise satisfy the toast check of a later
        // case.
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    void cachedStatusAnswersAtOnce_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("status");
        QTest::newRow("tag system 2.0") << "2" << qint64(2);
        QTest::newRow("old tag system") << "1" << qint64(1);
        // Text that is no number still counts as a cached status: it answers 0 and sends no
        // request.
        QTest::newRow("no number reads 0") << "abc" << qint64(0);
    }
    void cachedStatusAnswersAtOnce()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, status);
        QNUserDefaults::setStr(stored, kCpvKey);
        std::optional<qint64> answer;
        cache().requestCustomerUpgradeType([&answer](qint64 s) { answer = s; });
        QCOMPARE(answer, std::optional<qint64>(status)); // before the call returned
        QCOMPARE(m_gateway->count(kCpvRoute), 0);
        cache().requestCustomerUpgradeType(nullptr); // no block: nothing to answer, no crash
    }

    void serverStatusIsCached_data()
    {
        QTest::addColumn<QString>("stored"); // null: nothing
        QTest::addColumn<int>("serverStatus");
        QTest::newRow("nothing cached, 2.0") << QString() << 2;
        QTest::newRow("nothing cached, old system") << QString() << 1;
        // -1 is also what a failed question answers, so a stored -1 is taken as no status and the
        // server is asked.
        QTest::newRow("cached -1 asks again") << "-1" << 2;
        QTest::newRow("cached (null) asks again") << "(null)" << 1;
    }
    void serverStatusIsCached()
    {
        QFETCH(QString, stored);
        QFETCH(int, serverStatus);
        // A null QString stands for an empty cache, so the key is left unset instead of being
        // stored as empty text.
        if (!stored.isNull())
            QNUserDefaults::setStr(stored, kCpvKey);
        m_gateway->service<SandboxCustomerBook>().setUpgradeStatus(serverStatus);
        QCOMPARE(ask(), qint64(serverStatus));
        QCOMPARE(m_gateway->count(kCpvRoute), 1);
        // The status is stored as decimal text, the same form the cached cases write by hand.
        QCOMPARE(cpvCached(), std::optional<QString>(QString::number(serverStatus)));
        // The next caller takes the cache, even after the server changed.
        m_gateway->service<SandboxCustomerBook>().setUpgradeStatus(serverStatus == 2 ? 1 : 2);
        // For the first row the server now says 1, yet the answer is still 2 and the count stays
        // at 1.
        QCOMPARE(ask(), qint64(serverStatus));
        QCOMPARE(m_gateway->count(kCpvRoute), 1);
    }

    void removalAsksAgain()
    {
        // The book's status after reset() is 2, and this first question also fills the cache that
        // is removed below.
        QCOMPARE(ask(), qint64(2));
        m_gateway->service<SandboxCustomerBook>().setUpgradeStatus(1);
        cache().removeCustomerUpgradeType();
        QVERIFY(!cpvCached().has_value());
        QCOMPARE(ask(), qint64(1));
        // One request from before the removal and one after it. Had the cached 2 survived, the
        // last answer would be 2 and the count 1.
        QCOMPARE(m_gateway->count(kCpvRoute), 2);
    }

    // One row fails by HTTP status, the other by an errcode in the answer; the caller must see the
    // same result for both.
    void failedQuestionCachesNothing_data()
    {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("server error") << 500 << QString();
        QTest::newRow("refused") << 0 << QStringLiteral("40001");
    }
    void failedQuestionCachesNothing()
    {
        QFETCH(int, httpStatus);
        QFETCH(QString, errcode);
        m_gateway->setBehaviour(kCpvRoute, SandboxGateway::Behaviour{.httpStatus = httpStatus, .errcode = errcode,
                                                                     .errmsg = QStringLiteral("系统繁忙")});
        QCOMPARE(ask(), qint64(-1));
        // The toast carries a fixed text about the status question, not the errmsg the gateway was
        // given.
        QVERIFY(QNTestToast::appears(QStringLiteral("查询标签升级状态异常")));
        QVERIFY(!cpvCached().has_value());
        m_gateway->clearBehaviours();
        QCOMPARE(ask(), qint64(2));
        // The failed request counts too. Had the failure been cached, the second ask() would have
        // sent nothing.
        QCOMPARE(m_gateway->count(kCpvRoute), 2);
    }

    void answerWithoutStatus()
    {
        m_gateway->setFixture(kCpvRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{}}});
        // A successful answer with empty data gives the caller 0, but that 0 is not stored. If it
        // were, the next ask() would return 0 and not the server's 2.
        QCOMPARE(ask(), qint64(0));
        QVERIFY(!cpvCached().has_value());
        m_gateway->clearFixtures();
        QCOMPARE(ask(), qint64(2));
    }

    // A page and its child pages ask at once: each caller is answered exactly once.
    void callersAskingAtOnceAreEachAnswered()
    {
        // Holding the answers keeps the cache empty while both callers ask. Otherwise the first
        // answer could fill it and the second caller would not need the server.
        m_gateway->setBehaviour(kCpvRoute, SandboxGateway::Behaviour{.hold = true});
        QList<qint64> first;
        QList<qint64> second;
        cache().requestCustomerUpgradeType([&first](qint64 s) { first << s; });
        cache().requestCustomerUpgradeType([&second](qint64 s) { second << s; });
        // Two held requests show that callers asking at once are not merged: each sends its own.
        QTRY_COMPARE(m_gateway->heldCount(kCpvRoute), 2);
        m_gateway->release(kCpvRoute);
        // Waiting on the sum ends as soon as two answers are in, whoever got them. The lists then
        // tell them apart: one caller answered twice would give {2, 2} and an empty list.
        QTRY_COMPARE(first.size() + second.size(), 2);
        QCOMPARE(first, QList<qint64>{2});
        QCOMPARE(second, QList<qint64>{2});
        QCOMPARE(cpvCached(), std::optional<QString>(QStringLiteral("2")));
    }
};

QN_TEST_MAIN(tst_ECCustomerPublicViewModel)
#include "tst_ECCustomerPublicViewModel.moc"

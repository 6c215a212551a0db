#include "QNTestMain.h"
#include <QTest>

#include "QNLatestRequest.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace {
// An owner whose requests are answered when the test says so, in any order.
class LatestRequestOwner : public QObject
{
public:
    enum Kind { List, Summary };
    std::shared_ptr<QStringList> taken = std::make_shared<QStringList>();
    std::vector<std::function<void()>> pending;

    void ask(Kind kind, const QString &answer)
    {
        const QNLatestRequest::Ticket ticket = m_requests.next(kind);
        // What is taken is written to a list outside the owner, so it can be read after the
        // owner is gone.
        std::shared_ptr<QStringList> out = taken;
        pending.push_back([ticket, out, answer] {
            if (ticket.isLatest())
                out->append(answer);
        });
    }
    void dropLists() { m_requests.drop(List); }
    QNLatestRequest::Ticket current(Kind kind) const { return m_requests.current(kind); }

private:
    QNLatestRequest m_requests;
};
} // namespace

class tst_QNLatestRequest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newestWins_data()
    {
        QTest::addColumn<QList<int>>("answerOrder");
        QTest::addColumn<QStringList>("applied");
        // Three refreshes of one list; only the third is taken, whenever it arrives.
        QTest::newRow("answers in order") << QList<int>{0, 1, 2} << QStringList{"third"};
        QTest::newRow("newest first, older late") << QList<int>{2, 0, 1} << QStringList{"third"};
        QTest::newRow("newest in the middle") << QList<int>{1, 2, 0} << QStringList{"third"};
    }
    void newestWins()
    {
        QFETCH(QList<int>, answerOrder);
        QFETCH(QStringList, applied);
        LatestRequestOwner owner;
        owner.ask(LatestRequestOwner::List, QStringLiteral("first"));
        owner.ask(LatestRequestOwner::List, QStringLiteral("second"));
        owner.ask(LatestRequestOwner::List, QStringLiteral("third"));
        for (const int i : answerOrder)
            owner.pending.at(i)();
        QCOMPARE(*owner.taken, applied);
    }

    void kindsAreIndependent()
    {
        LatestRequestOwner owner;
        owner.ask(LatestRequestOwner::List, QStringLiteral("list 1"));
        owner.ask(LatestRequestOwner::Summary, QStringLiteral("summary"));
        owner.ask(LatestRequestOwner::List, QStringLiteral("list 2"));
        for (auto &answer : owner.pending)
            answer();
        // A newer list request drops the older list answer, not the summary's.
        QCOMPARE(*owner.taken, (QStringList{"summary", "list 2"}));
    }

    void dropMakesAnswersInFlightStale()
    {
        LatestRequestOwner owner;
        owner.ask(LatestRequestOwner::List, QStringLiteral("list"));
        owner.ask(LatestRequestOwner::Summary, QStringLiteral("summary"));
        const QNLatestRequest::Ticket followUp = owner.current(LatestRequestOwner::List);
        owner.dropLists();
        QVERIFY(!followUp.isLatest());
        for (auto &answer : owner.pending)
            answer();
        QCOMPARE(*owner.taken, QStringList{"summary"});
        // A request after the drop is answered again.
        owner.pending.clear();
        owner.ask(LatestRequestOwner::List, QStringLiteral("after"));
        owner.pending.front()();
        QCOMPARE(*owner.taken, (QStringList{"summary", "after"}));
    }

    void currentTicketFollowsTheNewest()
    {
        LatestRequestOwner owner;
        // Taken before anything was asked, it holds until the first request of its kind.
        const QNLatestRequest::Ticket before = owner.current(LatestRequestOwner::List);
        QVERIFY(before.isLatest());
        owner.ask(LatestRequestOwner::Summary, QStringLiteral("s"));
        QVERIFY(before.isLatest());
        owner.ask(LatestRequestOwner::List, QStringLiteral("a"));
        QVERIFY(!before.isLatest());
        const QNLatestRequest::Ticket followUp = owner.current(LatestRequestOwner::List);
        QVERIFY(followUp.isLatest());
        owner.ask(LatestRequestOwner::List, QStringLiteral("b"));
        QVERIFY(!followUp.isLatest());
        QVERIFY(!QNLatestRequest::Ticket().isLatest());
    }

    void noAnswerAfterTheOwnerIsGone()
    {
        auto owner = std::make_unique<LatestRequestOwner>();
        owner->ask(LatestRequestOwner::List, QStringLiteral("late"));
        const std::shared_ptr<QStringList> taken = owner->taken;
        std::function<void()> late = owner->pending.front();
        // The answer arrives on a later loop turn, after the page closed.
        bool answered = false;
        QTimer::singleShot(0, this, [&] {
            late();
            answered = true;
        });
        owner.reset();
        QTRY_VERIFY(answered);
        QVERIFY(taken->isEmpty());
    }
};

QN_TEST_GUILESS_MAIN(tst_QNLatestRequest)
#include "tst_QNLatestRequest.moc"

// The sandbox's group leaderboard events on their own: the page configuration with its preheat
// start on the service's clock, the four-level board tree, the ranks of each board with the
// session's own standing (never the body's guide), and the refusals.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxLeaderBoards.h"
#include "SandboxTestService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kLbPage = QStringLiteral("VAVIrezorir.activity.getLeaderBoardPage");
const QString kLbList = QStringLiteral("VAVIrezorir.activity.getLeaderBoardList");
const QString kLbRanks = QStringLiteral("VAVIrezorir.activity.getLeaderBoardListRanks");
// A fixed clock in milliseconds, so start times can be compared exactly. The service reports them
// in seconds, hence the division by 1000 in the expected values.
constexpr qint64 kLbNow = 1798000000000;
} // namespace

// All tests share one service whose clock they move themselves, and init() puts it back between
// them. Most calls go through SandboxTestService::askApi, which takes the acting store and the
// session separately from the body, so a test can let the body and the session disagree.
class tst_SandboxLeaderBoards : public QObject
{
    Q_OBJECT

    SandboxLeaderBoards m_boards{SandboxGateway::defaultFixturesDir()};

    // Asks for one board as store 7002 and returns the whole answer, errcode included. The guide
    // id in the body and the session are separate arguments so that ownStandingIsTheSessions can
    // name one guide while signed in as another.
    QJsonObject ranksOf(qint64 board, const QString &session = QStringLiteral("10006"),
                        const QJsonValue &guideId = QStringLiteral("10006"))
    {
        return SandboxTestService::askApi(m_boards, kLbRanks, {{"leaderboardId", board}, {"guideId", guideId}},
                                          QStringLiteral("7002"), session);
    }

private slots:
    // Qt Test runs this before each test function and before each data row. Without it, the clock
    // moved by preheatStartFollowsTheClockAnchor would carry over into later tests.
    void init()
    {
        m_boards.reset();
        m_boards.setNow(kLbNow);
    }

    void registeredInTheGateway()
    {
        SandboxGateway gateway;
        // service() returns a reference, so its address is taken to have something to verify; the
        // point is that the gateway can supply this service.
        QVERIFY(&gateway.service<SandboxLeaderBoards>());
        QVERIFY(m_boards.handles(kLbPage));
        QVERIFY(m_boards.handles(kLbList));
        QVERIFY(m_boards.handles(kLbRanks));
        // Shares its prefix with the three routes above, so the service has to match whole route
        // names and not claim everything under activity.
        QVERIFY(!m_boards.handles(QStringLiteral("VAVIrezorir.activity.getOrderRank")));
    }

    void pageConfiguration_data()
    {
        QTest::addColumn<qint64>("activityId");
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("start");
        // A running activity began two days before the clock: (1798000000000 - 172800000) / 1000 =
        // 1797827200. The same activity is asked for from two stores and must give the same status
        // and start.
        QTest::newRow("running, e-commerce store") << qint64(99001) << "7001" << 2 << (kLbNow - 2 * 86400000) / 1000;
        QTest::newRow("running, guide's store") << qint64(99001) << "7002" << 2 << (kLbNow - 2 * 86400000) / 1000;
        // Status 1 goes with a start still ahead of the clock: (1798000000000 + 172800000) / 1000
        // = 1798172800.
        QTest::newRow("preheat, in two days") << qint64(99002) << "7002" << 1 << (kLbNow + 2 * 86400000) / 1000;
    }
    void pageConfiguration()
    {
        QFETCH(qint64, activityId);
        QFETCH(QString, store);
        QFETCH(int, status);
        QFETCH(qint64, start);
        const QJsonObject answer = SandboxTestService::askApi(m_boards, kLbPage, {{"activityId", activityId}}, store);
        QCOMPARE(SandboxTestService::errcode(answer), QStringLiteral("0"));
        const QJsonObject page = answer["data"].toObject();
        QCOMPARE(page["activityStatus"].toInt(), status);
        QCOMPARE(page["activityStartTime"].toInteger(), start);
        QVERIFY(!page["title"].toString().isEmpty());
        QVERIFY(!page["ruleContent"].toString().isEmpty());
        QCOMPARE(page["ruleImgUrl"].toString(), QStringLiteral("http://127.0.0.1:1/download/album_blue.png"));
        // The start is given as the absolute activityStartTime alone; startInMinutes must stay out
        // of the answer.
        QVERIFY(!page.contains(QStringLiteral("startInMinutes")));
    }

    // setNow() sets the anchor from which the start is worked out, while advance() only lets time
    // pass. With the anchor at 1798000060000 the start is 1798172860, and it is still that after
    // an hour has passed. If the start were worked out from the running time, a countdown to it
    // would never end.
    void preheatStartFollowsTheClockAnchor()
    {
        m_boards.setNow(kLbNow + 60000);
        QCOMPARE(m_boards.startTime(99002), (kLbNow + 60000 + 2 * 86400000) / 1000);
        m_boards.advance(3600000); // time passing does not move the announced start
        QCOMPARE(m_boards.startTime(99002), (kLbNow + 60000 + 2 * 86400000) / 1000);
    }

    // Walks one path down the tree: root 99101, its three kinds, the four days of the first kind,
    // then the two boards of the third day. The positions matter, since the checks pick entries by
    // index.
    void boardTreeHasFourLevels()
    {
        const QJsonObject answer = SandboxTestService::askApi(m_boards, kLbList, {{"activityId", 99001}});
        QCOMPARE(SandboxTestService::errcode(answer), QStringLiteral("0"));
        const QJsonObject root = answer["data"].toObject();
        QCOMPARE(root["id"].toInteger(), 99101);
        const QJsonArray kinds = root["subList"].toArray();
        QCOMPARE(kinds.size(), 3);
        QCOMPARE(kinds[0]["status"].toInt(), 2);
        QCOMPARE(kinds[2]["status"].toInt(), 1);
        QCOMPARE(kinds[2]["subPrefix"].toString(), QStringLiteral("冲刺时段"));
        const QJsonArray days = kinds[0]["subList"].toArray();
        QCOMPARE(days.size(), 4);
        QList<int> statuses;
        for (const QJsonValue &day : days)
            statuses << day["status"].toInt();
        // The extra parentheses keep the commas inside the braces from being read as separate
        // arguments of the QCOMPARE macro.
        QCOMPARE(statuses, (QList<int>{3, 2, 2, 1}));
        const QJsonArray boards = days[2]["subList"].toArray();
        QCOMPARE(boards.size(), 2);
        QCOMPARE(boards[0]["id"].toInteger(), 99118);
        QCOMPARE(boards[0]["type"].toInt(), 1);
        QCOMPARE(boards[1]["type"].toInt(), 2);
        // The last level has no subList key at all, rather than an empty one, so a reader of the
        // tree can take the missing key as its end.
        QVERIFY(!boards[0].toObject().contains(QStringLiteral("subList")));
    }

    // selfRow is the rank minus one when the guide is on the board and -1 otherwise, in which case
    // the rank is 0. Two rows ask for board 99118 with different sessions and expect ranks 1 and
    // 2, so the standing cannot be a fixed part of the board.
    void ownStandingIsTheSessions_data()
    {
        QTest::addColumn<qint64>("board");
        QTest::addColumn<QString>("session");
        QTest::addColumn<bool>("isUp");
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("selfRow"); // -1: none
        QTest::newRow("leads the default board") << qint64(99118) << "10006" << true << 1 << 4 << 0;
        QTest::newRow("third on an ended day") << qint64(99112) << "10006" << true << 3 << 3 << 2;
        QTest::newRow("off an order board") << qint64(99119) << "10006" << false << 0 << 3 << -1;
        QTest::newRow("another guide, same board") << qint64(99118) << "10001" << true << 2 << 4 << 1;
        // A board with nobody on it is still a valid answer with errcode 0, no rows and a standing
        // of 0.
        QTest::newRow("board without rows") << qint64(99116) << "10006" << false << 0 << 0 << -1;
        QTest::newRow("sprint not started") << qint64(99142) << "10006" << false << 0 << 0 << -1;
    }
    void ownStandingIsTheSessions()
    {
        QFETCH(qint64, board);
        QFETCH(QString, session);
        QFETCH(bool, isUp);
        QFETCH(int, rank);
        QFETCH(int, rows);
        QFETCH(int, selfRow);
        // The body names another guide: the standing still follows the session.
        const QJsonObject answer = ranksOf(board, session, QStringLiteral("10002"));
        QCOMPARE(SandboxTestService::errcode(answer), QStringLiteral("0"));
        const QJsonObject data = answer["data"].toObject();
        QCOMPARE(data["personal"]["isUp"].toBool(), isUp);
        QCOMPARE(data["personal"]["rank"].toInt(), rank);
        const QJsonArray ranked = data["data"].toArray();
        QCOMPARE(ranked.size(), rows);
        // Ranks must run 1, 2, 3 without gaps in the order of the rows. With selfRow at -1 the
        // comparison is false for every index, so no row may be marked as the session's own. The
        // wid of a ranked guide must not reach the client.
        for (int i = 0; i < ranked.size(); ++i) {
            QCOMPARE(ranked[i]["rank"].toInt(), i + 1);
            QCOMPARE(ranked[i]["isSelf"].toBool(), i == selfRow);
            QVERIFY(!ranked[i].toObject().contains(QStringLiteral("wid")));
        }
        // The five column titles are expected for empty boards too.
        QCOMPARE(data["header"].toArray().size(), 5);
    }

    void figuresFollowTheBoardType()
    {
        // Guide 10006 leads this board, so the personal amount equals that of the first row. The
        // reward is laid out differently in the two places: one text with its sign in the row,
        // amount and unit apart in the personal part.
        const QJsonObject amount = ranksOf(99118)["data"].toObject();
        QCOMPARE(amount["header"][3].toString(), QStringLiteral("实收金额"));
        QCOMPARE(amount["data"][0]["paidAmount"].toString(), QStringLiteral("17500.00"));
        QCOMPARE(amount["data"][0]["rewardAmount"].toString(), QStringLiteral("¥500.00"));
        QCOMPARE(amount["personal"]["amount"].toString(), QStringLiteral("17500.00"));
        QCOMPARE(amount["personal"]["rewardAmount"].toString(), QStringLiteral("500.00"));
        QCOMPARE(amount["personal"]["rewardAmountUnit"].toString(), QStringLiteral("¥"));

        const QJsonObject orders = ranksOf(99119)["data"].toObject();
        QCOMPARE(orders["header"][3].toString(), QStringLiteral("订单数"));
        // On a board of orders the amount is empty or absent, as toString() gives an empty string
        // for both, and the figure is in orderCount as a number. The personal gap is text, even
        // though it is a count.
        QCOMPARE(orders["data"][0]["paidAmount"].toString(), QString());
        QCOMPARE(orders["data"][0]["orderCount"].toInt(), 53);
        QCOMPARE(orders["personal"]["orderCountGap"].toString(), QStringLiteral("8"));

        // Only a standing with isOtherUp set needs the explaining text, and board 99118, which the
        // guide leads, must not set it.
        const QJsonObject other = ranksOf(99133)["data"].toObject();
        QVERIFY(other["personal"]["isOtherUp"].toBool());
        QVERIFY(!other["personal"]["upOtherDesc"].toString().isEmpty());
        QVERIFY(!ranksOf(99118)["data"].toObject()["personal"].toObject()["isOtherUp"].toBool());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("code");
        // The activity id is valid here, so the missing session is the only ground for refusal.
        QTest::newRow("no session") << kLbPage << QJsonObject{{"activityId", 99001}} << "" << SandboxLeaderBoards::NoSessionCode;
        QTest::newRow("no activity id") << kLbList << QJsonObject{} << "10006" << SandboxLeaderBoards::BadRequestCode;
        QTest::newRow("activity id as words") << kLbPage << QJsonObject{{"activityId", "abc"}} << "10006"
                                              << SandboxLeaderBoards::BadRequestCode;
        // A well-formed id that matches nothing gets its own code, separate from the one for an id
        // that is missing or not a number.
        QTest::newRow("unknown activity") << kLbList << QJsonObject{{"activityId", 99003}} << "10006"
                                          << SandboxLeaderBoards::NoActivityCode;
        QTest::newRow("unknown board") << kLbRanks << QJsonObject{{"leaderboardId", 99110}} << "10006"
                                       << SandboxLeaderBoards::NoBoardCode;
        // The negative of an existing board's id: it has to be refused as malformed, not looked up
        // with the sign dropped.
        QTest::newRow("negative board") << kLbRanks << QJsonObject{{"leaderboardId", -99118}} << "10006"
                                        << SandboxLeaderBoards::BadRequestCode;
    }
    void refusals()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, session);
        QFETCH(QString, code);
        const QJsonObject answer = SandboxTestService::askApi(m_boards, route, param, QStringLiteral("7002"), session);
        QCOMPARE(SandboxTestService::errcode(answer), code);
        QVERIFY(!answer["errmsg"].toString().isEmpty());
    }
};

QN_TEST_MAIN(tst_SandboxLeaderBoards)
#include "tst_SandboxLeaderBoards.moc"

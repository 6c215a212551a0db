// The free-trial creation task on its own: each status answer takes the next scripted status over
// whatever the fixtures answer (a run-time one included), a missing fixture still carries it, the
// fixture answers as it is once the script is used up, and a reset forgets the script.

#include "QNTestMain.h"
#include "SandboxOpsTask.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kSotPath = QStringLiteral("/manage/registerV2/getNewOpsStatus");

RequestContext sotRequest(const SandboxAnswer &fixture)
{
    RequestContext request;
    request.method = QStringLiteral("POST");
    request.path = request.routeKey = kSotPath;
    request.fixtureAnswer = [fixture] { return fixture; };
    return request;
}

SandboxAnswer sotFixture()
{
    return SandboxAnswer::json({{"errcode", "0"},
                                {"errmsg", "success"},
                                {"data", QJsonObject{{"status", "1"}, {"pid", "30002"}, {"errMsg", "店铺创建失败，请稍后重试"}}}});
}

QJsonObject sotData(const SandboxAnswer &answer)
{
    return QJsonDocument::fromJson(answer.body).object().value("data").toObject();
}
} // namespace

class tst_SandboxOpsTask : public QObject
{
    Q_OBJECT

private slots:
    void statusesInScriptedOrder_data()
    {
        QTest::addColumn<QList<QString>>("script");
        QTest::addColumn<QList<QString>>("answers");
        QTest::newRow("running, then done") << QList<QString>{"2", "1"} << QList<QString>{"2", "1", "1"};
        QTest::newRow("fails") << QList<QString>{"2", "3"} << QList<QString>{"2", "3", "1"};
        QTest::newRow("no script: the fixture") << QList<QString>{} << QList<QString>{"1", "1", "1"};
    }
    void statusesInScriptedOrder()
    {
        QFETCH(QList<QString>, script);
        QFETCH(QList<QString>, answers);
        SandboxOpsTask task;
        task.script(script);
        for (qsizetype i = 0; i < answers.size(); ++i) {
            const QJsonObject data = sotData(task.answer(sotRequest(sotFixture())));
            QCOMPARE(data.value("status").toString(), answers.at(i));
            // The rest of the fixture's record stays.
            QCOMPARE(data.value("pid").toString(), QStringLiteral("30002"));
        }
        QCOMPARE(task.statusesLeft(), 0);
    }

    void aMissingFixtureStillCarriesTheStatus()
    {
        SandboxOpsTask task;
        task.script({"2"});
        const SandboxAnswer missing{404, QByteArrayLiteral("{\"errcode\":\"404\",\"errmsg\":\"no fixture\"}")};
        const SandboxAnswer answer = task.answer(sotRequest(missing));
        QCOMPARE(answer.status, 200);
        QCOMPARE(QJsonDocument::fromJson(answer.body).object().value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(sotData(answer).value("status").toString(), QStringLiteral("2"));
        QCOMPARE(task.answer(sotRequest(missing)).status, 404);
    }

    void resetForgetsTheScript()
    {
        SandboxOpsTask task;
        task.script({"2", "2"});
        task.reset();
        QCOMPARE(task.statusesLeft(), 0);
        QCOMPARE(sotData(task.answer(sotRequest(sotFixture()))).value("status").toString(), QStringLiteral("1"));
    }

    void onlyThePlainPath()
    {
        SandboxOpsTask task;
        RequestContext request = sotRequest(sotFixture());
        QVERIFY(task.claims(request));
        request.isApi = true;
        QVERIFY(!task.claims(request));
        // It decorates a run-time fixture rather than giving way to it.
        QVERIFY(!task.yieldsToRuntimeFixtures());
    }
};

QN_TEST_MAIN(tst_SandboxOpsTask)
#include "tst_SandboxOpsTask.moc"

// The sandbox's task information cards on their own: the rows of each kind of task, ids as
// numbers and as text, and the unknown and malformed ids refused in Chinese.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxQuestInfo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// Checks the task information cards by asking SandboxQuestInfo directly, with no gateway running.
// Each row builds its own service from the default fixtures, so the rows share no state and can
// run in any order. One pair of methods covers ids that give a card, the other covers ids that
// must be refused with a code and a message.
class tst_SandboxQuestInfo : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfEachTask_data()
    {
        // The id stays a QJsonValue so that a row can send a JSON number, a text or a fraction
        // exactly as a client would.
        QTest::addColumn<QJsonValue>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("revisit in progress") << QJsonValue(95001) << "回访任务·老客关怀" << "回访任务";
        QTest::newRow("coupons, as text") << QJsonValue("95002") << "发券任务·周末满减" << "发券任务";
        QTest::newRow("goods") << QJsonValue(95003) << "商品推广·冬季新品" << "商品任务";
        QTest::newRow("material") << QJsonValue(95004) << "素材分享·品牌故事" << "素材任务";
        QTest::newRow("ended") << QJsonValue(95005) << "回访任务·双十一回访" << "回访任务";
        QTest::newRow("marketing without an index") << QJsonValue(96003) << "营销任务·素材预热" << "营销任务";
        QTest::newRow("maintenance revisit") << QJsonValue(97002) << "客情回访·已回访客户" << "客情维护回访";
    }
    void rowsOfEachTask()
    {
        QFETCH(QJsonValue, id);
        const SandboxQuestInfo quests(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = quests.answer(QJsonObject{{"param", QJsonObject{{"cyclicQuestId", id}}}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonArray info = answer.value("data").toObject().value("info").toArray();
        // The count covers the whole card, but only the first two rows, name and kind, are
        // compared in detail.
        QCOMPARE(info.size(), 4);
        QCOMPARE(info.at(0).toObject().value("key").toString(), QStringLiteral("任务名称"));
        QTEST(info.at(0).toObject().value("value").toString(), "name");
        QTEST(info.at(1).toObject().value("value").toString(), "kind");
    }

    void idsRefused_data()
    {
        QTest::addColumn<QJsonValue>("id");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("no task of that id") << QJsonValue(123) << "40401" << "任务不存在或已删除";
        QTest::newRow("missing") << QJsonValue() << "40002" << "任务编号错误";
        QTest::newRow("not a number") << QJsonValue("abc") << "40002" << "任务编号错误";
        // The whole part, 95001, is an existing task, so cutting off the decimals would wrongly
        // find a card.
        QTest::newRow("a fraction") << QJsonValue(95001.5) << "40002" << "任务编号错误";
    }
    void idsRefused()
    {
        QFETCH(QJsonValue, id);
        const SandboxQuestInfo quests(SandboxGateway::defaultFixturesDir());
        QJsonObject param;
        // A default QJsonValue is null, so the "missing" row sends a param without the key rather
        // than with a null in it.
        if (!id.isNull())
            param.insert("cyclicQuestId", id);
        const QJsonObject answer = quests.answer(QJsonObject{{"param", param}});
        QVERIFY(answer.value("errcode").toString() != QLatin1String("0"));
        // Going through QVariant compares a numeric code and a text code alike; toString on the
        // JSON value would give an empty text for a number.
        QTEST(answer.value("errcode").toVariant().toString(), "code");
        QTEST(answer.value("errmsg").toString(), "message");
    }
};

QN_TEST_MAIN(tst_SandboxQuestInfo)
#include "tst_SandboxQuestInfo.moc"

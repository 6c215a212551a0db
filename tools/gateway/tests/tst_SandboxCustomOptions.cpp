// The option trees of multi-level custom fields on their own: each level's options under their
// parent, paged, and refusals for an unknown tree or malformed paging.

#include "QNTestMain.h"
#include "SandboxCustomOptions.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Builds the nested request: the paging values stand beside queryParameter, which holds parent,
// tree and level. Most arguments are QJsonValue so that a test can send a number, a text or
// nothing: an Undefined value put into a QJsonObject leaves its key out.
QJsonObject cotAsk(const SandboxCustomOptions &options, const QJsonValue &parent, const QJsonValue &base, int level,
                   const QJsonValue &pageIndex = 1, const QJsonValue &pageSize = 20)
{
    return options.answer(QJsonObject{
        {"param", QJsonObject{{"pageIndex", pageIndex},
                              {"pageSize", pageSize},
                              {"queryParameter", QJsonObject{{"id", parent}, {"optionBaseId", base}, {"level", level}}}}}});
}

// Gives the option names in the order of the answer. An answer without data or pageList yields an
// empty list.
QStringList cotNames(const QJsonObject &answer)
{
    QStringList names;
    for (const QJsonValue &option : answer.value("data").toObject().value("pageList").toArray())
        names.append(option.toObject().value("optionName").toString());
    return names;
}
} // namespace

// Each test asks a new service built from the default fixtures. The ids used, such as tree 801 and
// parent 81102, must exist there.
class tst_SandboxCustomOptions : public QObject
{
    Q_OBJECT

private slots:
    void levelsUnderTheirParent_data()
    {
        QTest::addColumn<QJsonValue>("parent");
        QTest::addColumn<QJsonValue>("base");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("names");
        // Parent 0 stands for the top of the tree, so level 1 is here the level of the options
        // themselves.
        QTest::newRow("first level") << QJsonValue(0) << QJsonValue(801) << 1
                                     << QStringList{"浙江省", "上海市", "海外"};
        // Below a real parent, the level sent is the parent's: 1 is asked and the options come
        // back with level 2.
        QTest::newRow("second level, ids as text") << QJsonValue("81001") << QJsonValue("801") << 1
                                                   << QStringList{"杭州市", "宁波市"};
        QTest::newRow("third level") << QJsonValue(81101) << QJsonValue(801) << 2
                                     << QStringList{"西湖区", "滨江区", "上城区"};
        // An existing option without children is a success with an empty list, not a refusal.
        QTest::newRow("nothing below") << QJsonValue(81003) << QJsonValue(801) << 1 << QStringList{};
        // Parent 0 is the same in both trees, so only optionBaseId separates these options from
        // those of 801.
        QTest::newRow("one-level tree") << QJsonValue(0) << QJsonValue(802) << 1 << QStringList{"礼盒包装", "简易包装"};
    }
    void levelsUnderTheirParent()
    {
        QFETCH(QJsonValue, parent);
        QFETCH(QJsonValue, base);
        QFETCH(int, level);
        SandboxCustomOptions options(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = cotAsk(options, parent, base, level);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QTEST(cotNames(answer), "names");
        for (const QJsonValue &option : answer.value("data").toObject().value("pageList").toArray()) {
            // The expected level is worked out from the request: 1 + 0 = 1 for parent 0, 1 + 1 = 2
            // for 81001, 2 + 1 = 3 for 81101. Going through QVariant also reads the parent sent as
            // the text "81001".
            QCOMPARE(option.toObject().value("level").toInt(), level + (parent.toVariant().toLongLong() ? 1 : 0));
            // parentId must stay out of the answer's options.
            QVERIFY(!option.toObject().contains("parentId"));
        }
    }

    void pagesOfTwenty()
    {
        SandboxCustomOptions options(SandboxGateway::defaultFixturesDir());
        // 25 options lie under 81102, so pages of 20 hold 20, then 5, then none, while totalCount
        // stays 25.
        const QJsonObject first = cotAsk(options, 81102, 801, 2, 1, 20);
        QCOMPARE(cotNames(first).size(), 20);
        QCOMPARE(first.value("data").toObject().value("totalCount").toInt(), 25);
        const QJsonObject second = cotAsk(options, 81102, 801, 2, 2, 20);
        QCOMPARE(cotNames(second), (QStringList{"宁波网点21", "宁波网点22", "宁波网点23", "宁波网点24", "宁波网点25"}));
        QCOMPARE(cotNames(cotAsk(options, 81102, 801, 2, 3, 20)), QStringList{});
    }

    void refusals_data()
    {
        QTest::addColumn<QJsonValue>("base");
        QTest::addColumn<QJsonValue>("pageIndex");
        QTest::addColumn<QJsonValue>("pageSize");
        // Each row spoils one value and keeps the others valid, so the refusal can be put down to
        // that value.
        QTest::newRow("unknown tree") << QJsonValue(999) << QJsonValue(1) << QJsonValue(20);
        QTest::newRow("page 0") << QJsonValue(801) << QJsonValue(0) << QJsonValue(20);
        QTest::newRow("page size 0") << QJsonValue(801) << QJsonValue(1) << QJsonValue(0);
        // Undefined drops optionBaseId from the request, which tests a missing tree as opposed to
        // the unknown 999.
        QTest::newRow("no tree") << QJsonValue(QJsonValue::Undefined) << QJsonValue(1) << QJsonValue(20);
    }
    void refusals()
    {
        QFETCH(QJsonValue, base);
        QFETCH(QJsonValue, pageIndex);
        QFETCH(QJsonValue, pageSize);
        SandboxCustomOptions options(SandboxGateway::defaultFixturesDir());
        // Parent 0 at level 1 is the request that succeeds for tree 801 in levelsUnderTheirParent,
        // so neither of them causes the refusal.
        const QJsonObject answer = cotAsk(options, 0, base, 1, pageIndex, pageSize);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("40002"));
        QCOMPARE(answer.value("errmsg").toString(), QStringLiteral("参数错误"));
    }
};

QN_TEST_MAIN(tst_SandboxCustomOptions)
#include "tst_SandboxCustomOptions.moc"

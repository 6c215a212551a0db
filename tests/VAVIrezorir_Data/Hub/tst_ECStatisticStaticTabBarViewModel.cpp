// The hub's view model: the business view, titles and switch chosen from rights, scene and the
// caller's view; one switch step; when the switch shows; the selection page's groups with the
// choice the hub makes and the title they give, against the sandbox.

#include "QNTestMain.h"
#include "ECStatisticStaticTabBarViewModel.h"
#include "ECStoreContext.h"
#include "ECTestData.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// These four strings must match the gateway's path and the right codes letter for letter. The path
// is also the key for both setFixture and lastParam, so a change here moves the planted answer and
// the check of the sent parameters together.
const QString kVmSelection = QStringLiteral("/zodud/ec/data/querySelectionPage");
const QString kVmStore = QStringLiteral("zoDud#work.statistics#all");
const QString kVmGuide = QStringLiteral("zoDud#work.guiderstatistics#all");
const QString kVmGuider = QStringLiteral("zoDud#work.guider#all");

// Writes the rights, scene and account line into the user defaults, replacing what was there. The
// codes are joined with ';' into one encrypted string, so two rights become
// "zoDud#work.statistics#all;zoDud#work.guiderstatistics#all" and an empty list becomes an empty
// string. The scene is stored as text, 2 as "2".
void vmSetRights(const QStringList &codes, int scene, const QString &bizSign = QStringLiteral("ZIZurUruzez"))
{
    QNUserDefaults::setEncryptStr(codes.join(';'), QString::fromLatin1(AMJurisdictionKeys));
    QNUserDefaults::setStr(QString::number(scene), QString::fromLatin1(ECStoreSceneTypeKey));
    QNUserDefaults::setDict({{"bizSign", bizSign}}, QString::fromLatin1(AMSelAccountModelKey));
}

// Builds one filter group whose options take their index as value: {"全部", "线上"} gives 0 and 1. An
// empty options list still yields a "filterValueList" holding an empty array, which is a different
// case from a group without that key.
QJsonObject vmGroup(const QString &name, const QString &field, const QStringList &options)
{
    QJsonArray values;
    for (int i = 0; i < options.size(); ++i)
        values.append(QJsonObject{{"name", options.at(i)}, {"value", i}, {"isUse", true}});
    return {{"filterName", name}, {"fieldName", field}, {"filterValueList", values}};
}

// The errcode is the text "0", not a number, in the same form as the refused answer "40301" in
// failures_data.
QJsonObject vmAnswer(const QJsonArray &groups)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"filterList", groups}}}};
}

// Flattens the choices to "requestKey=name" in their order, so one list comparison checks both the
// options and their sequence. The key is the fieldName of the group an option came from: a group
// built with field "d" and choice 今日 reads "d=今日".
QStringList vmChosen(const ECStatisticStaticTabBarViewModel &vm)
{
    QStringList chosen;
    for (const ECStatisticsFiltrateTypeItemModelPtr &option : vm.selectFiltrateTypes())
        chosen.append(option->requestKey + "=" + option->name);
    return chosen;
}
} // namespace

// One gateway serves the whole class, while each test function builds its own view model, so no
// choice or loaded group carries over from one row to the next. Tests that need another user,
// other rights or another answer set them before they load.
class tst_ECStatisticStaticTabBarViewModel : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory it was started with
    // outlives it.
    std::unique_ptr<SandboxGateway> m_gateway;

    // One selection page load awaited; false when neither block ran.
    bool load(ECStatisticStaticTabBarViewModel &vm, qint64 bizType, QString *error = nullptr)
    {
        bool done = false;
        // Both blocks set done, so a refused load also returns true. A caller that must tell
        // success from failure looks at the error text or at filtrateTypes().
        vm.querySelectionPageBizType(
            bizType, [&done](const QVariant &) { done = true; },
            [&done, error](const QString &message) {
                done = true;
                if (error)
                    *error = message;
            });
        // Runs the event loop while waiting, which lets the answer arrive, and returns as soon as
        // done is set or with false once kPatienceMs has passed.
        return QTest::qWaitFor([&done] { return done; }, ECTestData::kPatienceMs);
    }

private slots:
    void initTestCase()
    {
        m_gateway = ECTestData::startGateway(m_dir);
        // A failed check here makes QtTest skip the test functions, so init() does not dereference
        // an empty gateway.
        QVERIFY(m_gateway);
    }
    // Runs before every data row, not just once per function, so a row starts as the manager
    // whatever the row before it did.
    void init() { ECTestData::beginCase(*m_gateway, ECTestData::User::Manager); }

    // The rows follow the decision in order: a given 1 is kept; any other given value is replaced
    // by -1 with the store right in scene 1, by 0 with the store right in another scene, and by 1
    // without the store right.
    void initTypeData_data()
    {
        QTest::addColumn<qint64>("given");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<int>("scene");
        QTest::addColumn<qint64>("bizType");
        QTest::addColumn<QString>("navTitle");
        QTest::addColumn<QString>("switchTitle");
        QTest::newRow("guide's data asked, store right") << qint64(1) << QStringList{kVmStore} << 2 << qint64(1) << "导购业绩" << "查看门店数据";
        // Same rights and scene as "no store right" below, but the outcome differs by the value
        // given: an asked-for 1 leaves the switch title empty, while a 0 that falls back to 1 gets
        // "查看门店数据".
        QTest::newRow("guide's data asked, no store right") << qint64(1) << QStringList{kVmGuide} << 2 << qint64(1) << "导购业绩" << "";
        QTest::newRow("store right, scene 1") << qint64(0) << QStringList{kVmStore, kVmGuide} << 1 << qint64(-1) << "门店业绩" << "";
        // 7 is no known view; it shows that the given value is not passed through unless it is 1.
        QTest::newRow("another value is replaced") << qint64(7) << QStringList{kVmStore} << 1 << qint64(-1) << "门店业绩" << "";
        QTest::newRow("store and guide rights") << qint64(0) << QStringList{kVmStore, kVmGuide} << 2 << qint64(0) << "门店业绩" << "查看导购数据";
        QTest::newRow("store right only") << qint64(-1) << QStringList{kVmStore} << 0 << qint64(0) << "门店业绩" << "查看门店数据";
        QTest::newRow("no store right") << qint64(0) << QStringList{kVmGuide} << 2 << qint64(1) << "导购业绩" << "查看门店数据";
        // Scene 1 alone does not lead to -1: without the store right the result is 1 here too.
        QTest::newRow("no right at all") << qint64(-1) << QStringList() << 1 << qint64(1) << "导购业绩" << "查看门店数据";
    }
    void initTypeData()
    {
        QFETCH(qint64, given);
        QFETCH(QStringList, rights);
        QFETCH(int, scene);
        // Written before the context is taken below, so both the context and the view model meet
        // this row's rights and scene.
        vmSetRights(rights, scene);
        ECStatisticStaticTabBarViewModel vm;
        vm.store = ECStoreContext::current(); // as the hub's entry hands it
        vm.bizType = given;
        vm.initTypeData();
        QTEST(vm.bizType, "bizType");
        QTEST(vm.navTitle, "navTitle");
        QTEST(vm.switchTitle, "switchTitle");
    }

    // The new switch title names the view being left, as the way back: from 0 the view becomes 1
    // and the switch offers store data. The toast and the navigation title name the view just
    // entered.
    void changeBizType_data()
    {
        QTest::addColumn<qint64>("from");
        QTest::addColumn<QString>("switchTitle");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<QString>("navTitle");
        QTest::addColumn<QString>("toast");
        QTest::newRow("store") << qint64(0) << "查看门店数据" << qint64(1) << "导购业绩" << "已切换至导购数据";
        QTest::newRow("guide") << qint64(1) << "查看导购数据" << qint64(0) << "门店业绩" << "已切换至门店数据";
        // From -1 the step goes to 0, and from 0 it goes to 1, so repeated steps alternate between
        // 0 and 1 and do not come back to -1.
        QTest::newRow("date range") << qint64(-1) << "查看数据概览" << qint64(0) << "门店业绩" << "已切换至门店数据";
    }
    void changeBizType()
    {
        QFETCH(qint64, from);
        // No store and no rights are set: the step depends on bizType alone, and whether it may be
        // offered is left to switchHidden().
        ECStatisticStaticTabBarViewModel vm;
        vm.bizType = from;
        vm.changeBizType();
        QTEST(vm.switchTitle, "switchTitle");
        QTEST(vm.bizType, "to");
        QTEST(vm.navTitle, "navTitle");
        QTEST(vm.changeTostMsg, "toast");
    }

    void switchHidden_data()
    {
        QTest::addColumn<QString>("bizSign");
        QTest::addColumn<qint64>("bizType");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<int>("scene");
        QTest::addColumn<bool>("hidden");
        const QStringList all{kVmStore, kVmGuide, kVmGuider};
        // The account line "VAVIrezorir" hides the switch even with all three rights in scene 2,
        // where the same store-data row on another line shows it.
        QTest::newRow("e-commerce, guide's data") << "VAVIrezorir" << qint64(1) << all << 2 << true;
        QTest::newRow("e-commerce, store data") << "VAVIrezorir" << qint64(0) << all << 2 << true;
        // On the guide's data the store right decides, and scene 1 does not matter. The next row
        // has both guide rights in scene 2 and stays hidden for want of the store right.
        QTest::newRow("guide's data, store right") << "ZIZurUruzez" << qint64(1) << QStringList{kVmStore} << 1 << false;
        QTest::newRow("guide's data, no store right") << "ZIZurUruzez" << qint64(1) << QStringList{kVmGuide, kVmGuider} << 2 << true;
        QTest::newRow("store data, a guide") << "ZIZurUruzez" << qint64(0) << all << 2 << false;
        // Differs from the row above in the scene alone: on store data the guide rights count in
        // scene 2 and not in scene 1.
        QTest::newRow("store data, guide right off the guide scene") << "ZIZurUruzez" << qint64(0) << all << 1 << true;
        QTest::newRow("store data, not a guide") << "ZIZurUruzez" << qint64(0) << QStringList{kVmStore} << 2 << true;
        QTest::newRow("date range, not a guide") << "ZIZurUruzez" << qint64(-1) << QStringList{kVmStore} << 1 << true;
        // An empty bizSign is treated like any line other than "VAVIrezorir", so the ordinary
        // rules apply and the switch shows.
        QTest::newRow("other account line, a guide") << "" << qint64(0) << all << 2 << false;
    }
    void switchHidden()
    {
        QFETCH(QString, bizSign);
        QFETCH(qint64, bizType);
        QFETCH(QStringList, rights);
        QFETCH(int, scene);
        vmSetRights(rights, scene, bizSign);
        ECStatisticStaticTabBarViewModel vm;
        vm.store = ECStoreContext::current(); // as the hub's entry hands it
        // Set directly, without initTypeData(), which would replace the value and leave rows such
        // as store data with scene 1 untested.
        vm.bizType = bizType;
        QTEST(vm.switchHidden(), "hidden");
    }

    void selectionPageFromTheSandbox_data()
    {
        QTest::addColumn<qint64>("bizType");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("title");
        // The first group starts on its second option, 昨日, and the others on their first. The
        // title joins the names with '/' in group order.
        QTest::newRow("store") << qint64(0) << QStringList{"dateType=昨日", "visitorType=不限", "channel=全部渠道"}
                               << "昨日/不限/全部渠道";
        QTest::newRow("guide") << qint64(1) << QStringList{"dateType=昨日", "visitorType=不限"} << "昨日/不限";
    }
    // Checks a whole load: no groups before it, groups and choices after it, and the parameters
    // the gateway received. The closing loop compares pointers, not names, and pairs choices with
    // groups by index. That pairing holds because every group in these two answers has a choice; a
    // group left without one would shift the indexes.
    void selectionPageFromTheSandbox()
    {
        QFETCH(qint64, bizType);
        ECStatisticStaticTabBarViewModel vm;
        vm.setRequestVCName(QStringLiteral("vm-selection"));
        QVERIFY(!vm.filtrateTypes());
        QVERIFY(load(vm, bizType));
        QVERIFY(vm.filtrateTypes());
        QTEST(vmChosen(vm), "chosen");
        QTEST(vm.selectFillterTitle(), "title");
        const QJsonObject sent = m_gateway->lastParam(kVmSelection);
        QCOMPARE(sent.value("bizType").toInteger(), bizType);
        // A missing key also reads as an empty string, so this accepts both an absent and an empty
        // guideWid.
        QCOMPARE(sent.value("guideWid").toString(), QString()); // the manager is no guide
        // The chosen options are the groups' own objects.
        for (int i = 0; i < vm.selectFiltrateTypes().size(); ++i)
            QCOMPARE(vm.selectFiltrateTypes().at(i), vm.filtrateTypes()->at(i)->selectItem);
    }

    // The selection page names the guide of the store the hub was handed, whatever user the
    // app acts as by the time it loads.
    void selectionPageKeepsTheHandedGuide_data()
    {
        QTest::addColumn<int>("handedUser");
        QTest::addColumn<int>("laterUser");
        QTest::addColumn<QString>("guideWid");
        // The users travel as int because the columns are declared int; the test turns them back
        // into ECTestData::User.
        QTest::newRow("handed as guide, manager since")
            << int(ECTestData::User::Guide) << int(ECTestData::User::Manager) << "10006";
        QTest::newRow("handed as manager, guide since")
            << int(ECTestData::User::Manager) << int(ECTestData::User::Guide) << "";
    }
    void selectionPageKeepsTheHandedGuide()
    {
        QFETCH(int, handedUser);
        QFETCH(int, laterUser);
        ECTestData::actAs(ECTestData::User(handedUser));
        ECStatisticStaticTabBarViewModel vm;
        // Must come between the two actAs calls. Taken after the second one, the context would
        // belong to the later user and the rows would expect the wrong guide.
        vm.store = ECStoreContext::current(); // as the hub's entry hands it
        vm.setRequestVCName(QStringLiteral("vm-handed-guide"));
        ECTestData::actAs(ECTestData::User(laterUser));
        QVERIFY(load(vm, 1));
        QTEST(m_gateway->lastParam(kVmSelection).value("guideWid").toString(), "guideWid");
    }

    // The first group takes its second option when it has one and its only option otherwise; later
    // groups take their first. "First" means first in the answer, not first among the groups that
    // have options.
    void choiceOfTheFirstGroup_data()
    {
        QTest::addColumn<QJsonArray>("groups");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("title");
        QTest::newRow("one option kept") << QJsonArray{vmGroup("周期", "d", {"今日"}), vmGroup("渠道", "c", {"全部", "线上"})}
                                         << QStringList{"d=今日", "c=全部"} << "今日/全部";
        QTest::newRow("second of two") << QJsonArray{vmGroup("周期", "d", {"今日", "昨日"}), vmGroup("渠道", "c", {"全部", "线上"})}
                                       << QStringList{"d=昨日", "c=全部"} << "昨日/全部";
        // The empty group still occupies first place, so 渠道 is treated as a later group and keeps
        // 全部 instead of moving to 线上.
        QTest::newRow("empty group left out") << QJsonArray{vmGroup("周期", "d", {}), vmGroup("渠道", "c", {"全部", "线上"})}
                                              << QStringList{"c=全部"} << "全部";
        QTest::newRow("no groups") << QJsonArray() << QStringList() << "";
        // A type without its values has no choice; the others keep theirs.
        QTest::newRow("a group without its list")
            << QJsonArray{QJsonObject{{"filterName", "周期"}, {"fieldName", "d"}}, vmGroup("渠道", "c", {"全部", "线上"})}
            << QStringList{"c=全部"} << "全部";
        // Here 渠道 leads the answer and therefore takes its second option, 线上, and the group with
        // the null list behind it adds nothing to the title.
        QTest::newRow("a group with a null list")
            << QJsonArray{vmGroup("渠道", "c", {"全部", "线上"}), QJsonObject{{"fieldName", "d"}, {"filterValueList", QJsonValue()}}}
            << QStringList{"c=线上"} << "线上";
        // Holds one null entry, size 1, as a marker; the "no groups" row has size 0 and so still
        // goes through vmAnswer.
        QTest::newRow("no filterList") << QJsonArray{QJsonValue()} << QStringList() << "";
    }
    void choiceOfTheFirstGroup()
    {
        QFETCH(QJsonArray, groups);
        // The one null entry stands for an answer without "filterList".
        m_gateway->setFixture(kVmSelection, groups.size() == 1 && groups.first().isNull()
                                                ? QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{}}}
                                                : vmAnswer(groups));
        ECStatisticStaticTabBarViewModel vm;
        QVERIFY(load(vm, 0));
        QTEST(vmChosen(vm), "chosen");
        QTEST(vm.selectFillterTitle(), "title");
    }

    // The title follows the groups' choices as the sheet changes them in place.
    void titleFromTheGroupsChoices()
    {
        ECStatisticStaticTabBarViewModel vm;
        QVERIFY(load(vm, 0));
        const auto &types = *vm.filtrateTypes();
        // Changes the visitorType group in place through its pointer, as index 2 is 老访客; the view
        // model itself is not told.
        types.at(1)->selectItem = types.at(1)->filterValueList.at(2);
        // Hands over the first choice alone, yet the title below has three parts. That proves the
        // title is read from each group's selectItem and not from this list.
        vm.setSelectFiltrateTypes({types.at(0)->selectItem});
        QCOMPARE(vm.selectFillterTitle(), QStringLiteral("昨日/老访客/全部渠道"));
    }

    // A refusal passes on the server's own errmsg. An answer with errcode "0" but data of the
    // wrong shape gets a fixed message from the client, as there is no errmsg to show.
    void failures_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << QJsonObject{{"errcode", "40301"}, {"errmsg", "没有权限"}} << "没有权限";
        QTest::newRow("data no object") << QJsonObject{{"errcode", "0"}, {"data", "x"}} << "筛选数据有误，请稍后重试";
        QTest::newRow("list no array") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"filterList", QJsonObject()}}}}
                                       << "筛选数据有误，请稍后重试";
    }
    void failures()
    {
        QFETCH(QJsonObject, answer);
        m_gateway->setFixture(kVmSelection, answer);
        ECStatisticStaticTabBarViewModel vm;
        QString error;
        QVERIFY(load(vm, 0, &error));
        QTEST(error, "message");
        // A failed load leaves the groups null, the same state as before loading, and no choice
        // behind.
        QVERIFY(!vm.filtrateTypes());
        QVERIFY(vm.selectFiltrateTypes().isEmpty());
    }

    // Without the store right the gateway refuses store data, whatever the client believes.
    void storeDataRefusedWithoutTheRight()
    {
        // Replaces the manager that init() set. The rights are written afterwards so that the
        // client's copy claims the store right while the sandbox user lacks it.
        ECTestData::beginCase(*m_gateway, ECTestData::User::GuideOnly);
        QNUserDefaults::setEncryptStr(kVmStore + ";" + kVmGuide, QString::fromLatin1(AMJurisdictionKeys));
        ECStatisticStaticTabBarViewModel vm;
        QString error;
        QVERIFY(load(vm, 0, &error));
        QCOMPARE(error, QStringLiteral("您没有查看门店数据的权限，请联系管理员"));
        // The same view model loads again after the refusal, so a failed load does not block a
        // later one for a view the user may see.
        QVERIFY(load(vm, 1));
        QCOMPARE(vmChosen(vm), (QStringList{"dateType=昨日", "visitorType=不限"}));
    }
};

QN_TEST_MAIN(tst_ECStatisticStaticTabBarViewModel)
#include "tst_ECStatisticStaticTabBarViewModel.moc"

/*
 * Checks how a workbench module turns its type and contents into a layout record and a row height,
 * and how server JSON, entry URLs, route parameters and message times are mapped. Models are
 * filled by hand through moduleModel or mapped from JSON, some of it read straight from a fixture
 * file, so no gateway has to run. Setting the type fills the layout record; the height then
 * follows from type, hidden flag and contents. The record also takes the screen width at that
 * moment, so initTestCase sets the shared screen size first and the case that changes it puts it
 * back.
 */
#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "QNMWBModel.h"
#include "QNModelMapper.h"
#include "QNNetworkGlobal.h"
#include "QNScreen.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {
// The type goes in through setModuleType, not as a plain field, because that call also builds the
// layout record. Entries and messages are independent counts: a type 4 module gets its height from
// messages alone, so its rows pass 0 entries.
QNMWBModel moduleModel(uint type, int entries, bool hidden = false, int messages = 0)
{
    QNMWBModel m;
    m.setModuleType(type);
    m.isHide = hidden;
    for (int i = 0; i < entries; ++i) {
        QNMWBItemBaseModel item;
        item.name = QStringLiteral("e%1").arg(i);
        m.menuList.append(item);
    }
    for (int i = 0; i < messages; ++i) {
        QNMWBMessageModel message;
        message.document = QStringLiteral("m%1").arg(i);
        m.messageNoticeList.append(message);
    }
    return m;
}

// An unreadable file gives an empty array, and so does a missing key on the way down, since Qt's
// JSON accessors return empty values. The caller therefore checks the size before it indexes.
QJsonArray fixtureModules()
{
    QFile file(SandboxGateway::defaultFixturesDir() + QStringLiteral("/api/QNMerchantCenter.workbench.getWorkbenchApps.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value("data").toObject().value("workbenchList").toArray();
}
} // namespace

class tst_QNMWBModel : public QObject
{
    Q_OBJECT

private slots:
    // The layout record's containerViewWidth is taken from this size when a type is set, and
    // layoutRecord expects 375, so it has to be in place before the first model is made.
    void initTestCase() { QNScreen::setMainScreenSize(QSizeF(375, 812)); }

    // The rows sit on both sides of each step in height. Type 2 lays out three figures to a line:
    // 3 figures give 102 and the fourth starts a second line, 173. Type 3 has five to a line: 5
    // entries give 98 and 6 give 178. A single figure of type 2 has a lower height of its own, 70.
    void cellHeight_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("messages");
        QTest::addColumn<double>("height");
        QTest::newRow("quick 1") << 1u << 1 << false << 0 << 93.0;
        QTest::newRow("quick 5") << 1u << 5 << false << 0 << 93.0;
        QTest::newRow("quick empty") << 1u << 0 << false << 0 << 20.0;
        // Type 1 is the exception among the hidden and empty modules: it keeps a height of 20
        // where types 2, 3 and 4 drop to 0.
        QTest::newRow("quick hidden keeps 20") << 1u << 3 << true << 0 << 20.0;
        QTest::newRow("data 1 figure") << 2u << 1 << false << 0 << 70.0;
        QTest::newRow("data 2 figures") << 2u << 2 << false << 0 << 102.0;
        QTest::newRow("data 3 figures") << 2u << 3 << false << 0 << 102.0;
        QTest::newRow("data 4 figures") << 2u << 4 << false << 0 << 173.0;
        QTest::newRow("data 6 figures") << 2u << 6 << false << 0 << 173.0;
        QTest::newRow("data empty") << 2u << 0 << false << 0 << 0.0;
        QTest::newRow("data hidden") << 2u << 4 << true << 0 << 0.0;
        QTest::newRow("usual 1") << 3u << 1 << false << 0 << 98.0;
        QTest::newRow("usual 5") << 3u << 5 << false << 0 << 98.0;
        QTest::newRow("usual 6") << 3u << 6 << false << 0 << 178.0;
        QTest::newRow("usual 10") << 3u << 10 << false << 0 << 178.0;
        QTest::newRow("usual empty") << 3u << 0 << false << 0 << 0.0;
        QTest::newRow("messages 0") << 4u << 0 << false << 0 << 0.0;
        QTest::newRow("messages 1") << 4u << 0 << false << 1 << 60.0;
        // The second message adds 26 to the 60 of a module with one.
        QTest::newRow("messages 2") << 4u << 0 << false << 2 << 86.0;
        QTest::newRow("messages hidden") << 4u << 0 << true << 2 << 0.0;
        // A type 5 module has no height of its own: entries do not count, and until viewHeight is
        // set the row stays at 0.
        QTest::newRow("custom without view") << 5u << 1 << false << 0 << 0.0;
        QTest::newRow("unknown type") << 9u << 4 << false << 2 << 0.0;
        QTest::newRow("type 0") << 0u << 4 << false << 0 << 0.0;
    }

    void cellHeight()
    {
        QFETCH(uint, type);
        QFETCH(int, entries);
        QFETCH(bool, hidden);
        QFETCH(int, messages);
        QFETCH(double, height);
        QCOMPARE(moduleModel(type, entries, hidden, messages).cellHeight(), height);
    }

    // The counterpart of the "custom without view" row: viewHeight is passed through unrounded,
    // even though customView itself is not set here.
    void customModuleHeightFollowsItsView()
    {
        QNMWBModel m = moduleModel(5, 1);
        m.viewHeight = 132.5;
        QCOMPARE(m.cellHeight(), 132.5);
    }

    // One row for each known type plus an unknown one, which must leave an empty class name, zero
    // counts and no flags. The maximum and the columns are separate values: type 3 allows 9
    // entries in 5 columns, so a full module has a second line of 4.
    void layoutRecord_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("cellClassName");
        QTest::addColumn<qint64>("maxCount");
        QTest::addColumn<bool>("container");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<qint64>("columns");
        QTest::addColumn<bool>("messages");
        QTest::addColumn<bool>("custom");
        QTest::newRow("1") << 1u << "QNMWBQuickOperatingCell" << qint64(5) << true << true << qint64(5) << false << false;
        QTest::newRow("2") << 2u << "QNMWBDataGeneralViewCell" << qint64(6) << true << true << qint64(3) << false << false;
        QTest::newRow("3") << 3u << "QNMWBUsualModulesCell" << qint64(9) << true << true << qint64(5) << false << false;
        QTest::newRow("4") << 4u << "QNMWBMessageNoticeCell" << qint64(0) << true << false << qint64(0) << true << false;
        QTest::newRow("5") << 5u << "QNMWBCustomerModulesCell" << qint64(0) << false << false << qint64(0) << false << true;
        QTest::newRow("unknown") << 42u << "" << qint64(0) << false << false << qint64(0) << false << false;
    }

    void layoutRecord()
    {
        QFETCH(uint, type);
        QFETCH(QString, cellClassName);
        QFETCH(qint64, maxCount);
        QFETCH(bool, container);
        QFETCH(bool, grid);
        QFETCH(qint64, columns);
        QFETCH(bool, messages);
        QFETCH(bool, custom);
        QNMWBModel m;
        m.setModuleType(type);
        QCOMPARE(m.customModel.cellClassName, cellClassName);
        QCOMPARE(m.canShowMaxCount, maxCount);
        QCOMPARE(m.customModel.hasContainerView, container);
        QCOMPARE(m.customModel.hasCollectionView, grid);
        QCOMPARE(m.customModel.maxColumn, columns);
        QCOMPARE(m.customModel.hasMessageNoticeView, messages);
        QCOMPARE(m.customModel.hasCustomModulesView, custom);
        // The width is checked just for types with a container; for type 5 and unknown types this
        // case says nothing about it.
        if (container)
            QCOMPARE(m.customModel.containerViewWidth, 375.0);
    }

    // Type 4 switches on the container and message flags. The unknown type 9 must clear them
    // again, so the whole record is compared with a default one rather than field by field.
    void settingTheTypeAgainReplacesTheRecord()
    {
        QNMWBModel m;
        m.setModuleType(4);
        m.setModuleType(9);
        QCOMPARE(m.customModel, QNMWBCustomModel());
    }

    // The width is a snapshot. The model is set up at 414, then the screen goes back to 375, and
    // the record must still say 414. Putting the size back before the check also leaves 375 for
    // the later cases if the check fails.
    void widthIsTheScreenAtSetUp()
    {
        QNScreen::setMainScreenSize(QSizeF(414, 896));
        QNMWBModel m;
        m.setModuleType(2);
        QNScreen::setMainScreenSize(QSizeF(375, 812));
        QCOMPARE(m.customModel.containerViewWidth, 414.0);
    }

    void mapsTheServerModules()
    {
        const QJsonArray array = fixtureModules();
        // Both sizes are checked before any element is read, because indexing past the end of a
        // list is not allowed. Equal sizes also show that no module is dropped in mapping, not
        // even the one without a known layout.
        QCOMPARE(array.size(), 6);
        const QList<QNMWBModelPtr> modules = QNMWBModel::listFromJson(array);
        QCOMPARE(modules.size(), 6);
        QCOMPARE(modules[0]->moduleType(), 1u);
        QCOMPARE(modules[0]->menuList.size(), 5);
        // Mapping goes through the same rewriting as setUrl: the node id and key are cut out into
        // changeBosId and changeKey and leave placeholders behind.
        QCOMPARE(modules[0]->menuList[0].url(), QString("page://{bosId}/{key}/order/create"));
        QCOMPARE(modules[0]->menuList[0].changeBosId, QString("100200"));
        QCOMPARE(modules[0]->menuList[0].changeKey, QString("orderkey"));
        // Type given as text still builds the layout record.
        QCOMPARE(modules[1]->moduleType(), 2u);
        QCOMPARE(modules[1]->customModel.cellClassName, QString("QNMWBDataGeneralViewCell"));
        QCOMPARE(modules[1]->menuList[2].value, QString("100"));
        // 173 is the two-line height of type 2, so the mapped entries count towards the height
        // just as those added by hand do.
        QCOMPARE(modules[1]->cellHeight(), 173.0);
        QVERIFY(modules[2]->isHide);
        QCOMPARE(modules[3]->messageNoticeList.size(), 0);
        QCOMPARE(modules[4]->menuList.size(), 3);
        // A module whose type has no layout stays in the list, with an empty class name and a
        // height of 0.
        QCOMPARE(modules[5]->customModel.cellClassName, QString());
        QCOMPARE(modules[5]->cellHeight(), 0.0);
    }

    // Type 1 has a maximum of its own, so the server's 20 gives way to 5. The layout of type 5
    // sets none, so the server's 3 stays.
    void serverMaximumDoesNotOverrideTheLayout()
    {
        QNMWBModel m = QNMWBModel::fromJson(QJsonObject{{"moduleType", 1}, {"canShowMaxCount", 20}});
        QCOMPARE(m.canShowMaxCount, qint64(5));
        QNMWBModel custom = QNMWBModel::fromJson(QJsonObject{{"moduleType", 5}, {"canShowMaxCount", 3}});
        QCOMPARE(custom.canShowMaxCount, qint64(3));
    }

    // Each field arrives with the wrong JSON type: text that is no number, a string and a number
    // for lists, an array for a flag. Each falls back to its default alone, and type 0 then gives
    // height 0.
    void malformedModuleFieldsKeepDefaults()
    {
        QNMWBModel m = QNMWBModel::fromJson(
            QJsonObject{{"moduleType", "abc"}, {"menuList", "oops"}, {"isHide", QJsonArray{}}, {"messageNoticeList", 3}});
        QCOMPARE(m.moduleType(), 0u);
        QVERIFY(m.menuList.isEmpty());
        QVERIFY(!m.isHide);
        QCOMPARE(m.cellHeight(), 0.0);
    }

    // Adding the "全部" entry also clears the hidden flag, so an empty hidden type 3 module goes
    // from height 0 to 98, one line. Type 1 is left alone: still hidden, still with its 2 entries.
    void allEntryMakesAHiddenCommonModuleShow()
    {
        QNMWBModel m = moduleModel(3, 0, true);
        QCOMPARE(m.cellHeight(), 0.0);
        m.handleDataForAllModel();
        QVERIFY(!m.isHide);
        QCOMPARE(m.menuList.size(), 1);
        QCOMPARE(m.menuList[0].name, QString("全部"));
        QCOMPARE(m.menuList[0].icon, QString("QNMWB_Usual_All"));
        QCOMPARE(m.menuList[0].itemType, 1u);
        QCOMPARE(m.cellHeight(), 98.0);

        QNMWBModel quick = moduleModel(1, 2, true);
        quick.handleDataForAllModel();
        QVERIFY(quick.isHide);
        QCOMPARE(quick.menuList.size(), 2);
    }

    // The copy keeps type, name, view and height but starts with an empty entry list, while the
    // source keeps its 3 entries. The view is shared by pointer, not cloned, and since it lives on
    // the stack here neither model may delete it.
    void mutableCopyOfAModule()
    {
        QNMWBModel m = moduleModel(5, 3);
        QObject view;
        m.customView = &view;
        m.viewHeight = 40;
        m.moduleName = QStringLiteral("卡片");
        QNMWBModel copy = m.mutableCopy();
        QVERIFY(copy.menuList.isEmpty());
        QCOMPARE(copy.customView.data(), &view);
        QCOMPARE(copy.moduleType(), 5u);
        QCOMPARE(copy.moduleName, m.moduleName);
        QCOMPARE(copy.viewHeight, 40.0);
        QVERIFY(copy.customModel.hasCustomModulesView);
        QCOMPARE(m.menuList.size(), 3);
    }

    // The node id is the piece after the last "://" and the key is the piece after that; every
    // later occurrence of either is replaced too. In "z=100abc" both are found without a
    // separator, giving "{bosId}{key}".
    void setUrl_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("bosId");
        QTest::addColumn<QString>("key");
        QTest::newRow("plain") << "page://100/abc/goods/list" << "page://{bosId}/{key}/goods/list" << "100" << "abc";
        QTest::newRow("every occurrence") << "page://100/abc/x?bosId=100&k=abc&z=100abc"
                                          << "page://{bosId}/{key}/x?bosId={bosId}&k={key}&z={bosId}{key}" << "100" << "abc";
        QTest::newRow("last scheme wins") << "web://h/p?to=page://7/k1/a" << "web://h/p?to=page://{bosId}/{key}/a" << "7" << "k1";
        // One pass: the key's own text may be the node id placeholder's name.
        QTest::newRow("key named like placeholder") << "page://100/bosId/x" << "page://{bosId}/{key}/x" << "100" << "bosId";
        // The mirror of the row above: replacing the key first and the node id second would hit
        // the word "key" inside the new "{key}".
        QTest::newRow("node id named like placeholder") << "page://key/55/x" << "page://{bosId}/{key}/x" << "key" << "55";
        // The key "1" also occurs inside the node id "1001", which must be replaced whole; only
        // the free-standing "1" at the end becomes "{key}".
        QTest::newRow("key inside node id") << "page://1001/1/x/1" << "page://{bosId}/{key}/x/{key}" << "1001" << "1";
        // An empty key, or an empty node id in the next row, must replace nothing, since an empty
        // text matches at every position.
        QTest::newRow("only one piece before slash") << "page://100/" << "page://{bosId}/" << "100" << "";
        QTest::newRow("empty node id") << "page:///abc/x" << "page:///{key}/x" << "" << "abc";
    }

    void setUrl()
    {
        QFETCH(QString, input);
        QFETCH(QString, url);
        QFETCH(QString, bosId);
        QFETCH(QString, key);
        QNMWBItemBaseModel item;
        item.setUrl(input);
        QCOMPARE(item.url(), url);
        QCOMPARE(item.changeBosId, bosId);
        QCOMPARE(item.changeKey, key);
    }

    void urlWithoutRouteFormIsKept_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("no scheme") << "goods/list/100";
        QTest::newRow("no slash after scheme") << "page://100";
        QTest::newRow("empty") << "";
    }

    // The first URL fills changeBosId and changeKey with 9 and k. A text without the route form is
    // then stored as it is and does not clear them.
    void urlWithoutRouteFormIsKept()
    {
        QFETCH(QString, input);
        QNMWBItemBaseModel item;
        item.setUrl(QStringLiteral("page://9/k/a"));
        item.setUrl(input);
        QCOMPARE(item.url(), input);
        QCOMPARE(item.changeBosId, QString("9"));
        QCOMPARE(item.changeKey, QString("k"));
    }

    // By the time of the copy the URL holds placeholders only, so the taken values cannot be read
    // back from it and have to be copied themselves. The index path is set after mapping and must
    // come along too.
    void mutableCopyOfAnEntryKeepsTakenValues()
    {
        QNMWBItemBaseModel item = QNModelMapper::map<QNMWBItemBaseModel>(
            QJsonObject{{"name", "开单"}, {"url", "page://100/abc/x"}, {"menuId", 7}});
        item.selectedIndexPath = {1, 3};
        const QNMWBItemBaseModel copy = item.mutableCopy();
        QCOMPARE(copy.url(), QString("page://{bosId}/{key}/x"));
        QCOMPARE(copy.changeBosId, QString("100"));
        QCOMPARE(copy.changeKey, QString("abc"));
        QCOMPARE(copy.menuId, QString("7"));
        QCOMPARE(copy.selectedIndexPath, (QNMWBIndexPath{1, 3}));
    }

    // Parameters join the entry's own fields with the session's shop and merchant. A field that
    // was never set is left out, while icon, set to an empty but non-null string, is present with
    // an empty value. The dictionary is built anew on each call, so the authCode set later shows
    // up in the next one.
    void routeParameters()
    {
        QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
        session.setVid("v1", "一号店", "2", "1/2", "门店", "mer-1");
        QNMWBItemBaseModel item = QNModelMapper::map<QNMWBItemBaseModel>(
            QJsonObject{{"menuId", "m1"}, {"name", "开单"}, {"key", "k"}});
        item.icon = QStringLiteral("");
        const QVariantMap params = item.retParamsDic();
        QCOMPARE(params.value("menuId").toString(), QString("m1"));
        QCOMPARE(params.value("name").toString(), QString("开单"));
        QVERIFY(!params.contains("authCode"));
        QVERIFY(!params.contains("productId"));
        QVERIFY(params.contains("icon"));
        QCOMPARE(params.value("icon").toString(), QString(""));
        QCOMPARE(params.value("vid").toString(), QString("v1"));
        QCOMPARE(params.value("vidName").toString(), QString("一号店"));
        QCOMPARE(params.value("merchantId").toString(), QString("mer-1"));
        item.authCode = QStringLiteral("a.b");
        QCOMPARE(item.retParamsDic().value("authCode").toString(), QString("a.b"));
    }

    // The instant is built from local time, so the expected text holds in any time zone. Its 59
    // seconds are cut, not rounded up. "0" is a real time, the epoch, while empty or unreadable
    // text gives no time at all.
    void messageTime_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("text");
        const qint64 ms = QDateTime(QDate(2026, 3, 9), QTime(8, 5, 59)).toMSecsSinceEpoch();
        QTest::newRow("text ms") << QJsonValue(QString::number(ms)) << "03/09 08:05";
        QTest::newRow("number ms") << QJsonValue(double(ms)) << "03/09 08:05";
        QTest::newRow("zero") << QJsonValue("0") << QDateTime::fromMSecsSinceEpoch(0).toString("MM/dd HH:mm");
        QTest::newRow("empty") << QJsonValue("") << "";
        QTest::newRow("not a number") << QJsonValue("yesterday") << "";
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "";
    }

    // An undefined value stands for a message without the key, so nothing is inserted for it. The
    // document text is checked each time to show that a bad time does not spoil the other fields.
    void messageTime()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, text);
        QJsonObject json{{"document", "新订单"}};
        if (!value.isUndefined())
            json.insert("lastTime", value);
        const auto message = QNModelMapper::map<QNMWBMessageModel>(json);
        QCOMPARE(message.lastTime(), text);
        QCOMPARE(message.document, QString("新订单"));
    }
};

QN_TEST_GUILESS_MAIN(tst_QNMWBModel)
#include "tst_QNMWBModel.moc"

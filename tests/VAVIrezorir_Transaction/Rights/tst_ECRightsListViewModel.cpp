// The after-sale list's and management page's view models on their own: the list request's body
// per tab, search, filter and scene; the page numbers; the filter values; which events a list
// takes; a re-read row kept or dropped; a page answer without its data; the management
// definition (kinds by the user's codes, the current kind, filter groups per kind, the tab to
// select) and the per-user key of the closed tip; the search types per kind.

#include "ECRightsHandleTableViewCell.h"
#include "ECStoreContext.h"
#include "ECRightsListViewModel.h"
#include "ECRightsManageViewModel.h"
#include "ECRightsPageTest.h"
#include "ECRightsSearchViewModel.h"
#include "ECTestOrders.h"
#include "PZThemeManager.h"
#include "QNGeneralButtonsView.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNTestGolden.h"
#include "QNTestMain.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {
const QString kRlvListPath = QStringLiteral("/zodud/ec/rights/rightsList");
const QString kRlvRights = QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all");

// A filter group of `field` with the choices `values` (an array value becomes a value list),
// of which those at `picked` are chosen.
ECOrderFiltrateTypeModelPtr rlvGroup(const QString &field, const QJsonArray &values, const QList<int> &picked)
{
    QJsonArray choices;
    for (const QJsonValue &value : values)
        choices.append(QJsonObject{{"name", "选项"}, {"value", value}});
    auto group = std::make_shared<ECOrderFiltrateTypeModel>();
    group->fieldName = field;
    group->setFilterValueListJson(choices);
    for (int index : picked)
        group->selectItems.append(group->filterValueList().at(index));
    return group;
}

ECRightsModel rlvCase(qint64 id, qint64 status)
{
    return QNModelMapper::map<ECRightsModel>(QJsonObject{{"id", id}, {"rightsStatus", status}});
}
} // namespace

class tst_ECRightsListViewModel : public ECRightsPageTest
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startStage()); }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, kRlvRights));
        QNTestToast::clearAll();
    }

    // The body: page 1 of 10, the tab's status unless it is every status, the search once a key
    // is set (kind 99 in place of 0, kept), the store by scene.
    void requestBody_data()
    {
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("searchType");
        QTest::addColumn<qint64>("scene");
        QTest::addColumn<bool>("sendsStatus");
        QTest::addColumn<qint64>("sentType");
        QTest::addColumn<QString>("store");
        QTest::newRow("a tab") << QVariant(qint64(1)) << "" << qint64(0) << qint64(2) << true << qint64(0) << "7001";
        QTest::newRow("every status") << QVariant(qint64(-100)) << "" << qint64(0) << qint64(2) << false << qint64(0) << "7001";
        QTest::newRow("every status as text") << QVariant(QStringLiteral("-100")) << "" << qint64(0) << qint64(2) << false
                                              << qint64(0) << "7001";
        QTest::newRow("search without a kind") << QVariant(qint64(-100)) << "9201" << qint64(0) << qint64(2) << false
                                               << qint64(99) << "7001";
        QTest::newRow("search by order number") << QVariant(qint64(3)) << "2026121800000004" << qint64(2) << qint64(2)
                                                << true << qint64(2) << "7001";
        QTest::newRow("scene 1: every store") << QVariant(qint64(1)) << "" << qint64(0) << qint64(1) << true << qint64(0) << "0";
        QTest::newRow("scene 6: every store") << QVariant(qint64(1)) << "" << qint64(0) << qint64(6) << true << qint64(0) << "0";
    }
    void requestBody()
    {
        QFETCH(QVariant, status);
        QFETCH(QString, key);
        QFETCH(qint64, searchType);
        QFETCH(qint64, scene);
        QFETCH(bool, sendsStatus);
        QFETCH(qint64, sentType);
        QFETCH(QString, store);
        QNUserDefaults::setStr(QString::number(scene), QString::fromLatin1(ECStoreSceneTypeKey));
        auto model = ECRightsListViewModel::initWithVC(this, status, QVariant(qint64(-100)));
        model->store = ECStoreContext::current(); // as the list page hands it
        model->searchKey = key;
        model->searchType = searchType;
        const QVariantMap body = model->listParams(true);
        QCOMPARE(body.value("pageSize").toInt(), 10);
        QCOMPARE(body.value("pageIndex").toInt(), 1);
        QCOMPARE(body.contains("rightsStatus"), sendsStatus);
        if (sendsStatus)
            QCOMPARE(body.value("rightsStatus"), status);
        QCOMPARE(body.contains("keyWord"), !key.isEmpty());
        QCOMPARE(body.contains("searchType"), !key.isEmpty());
        if (!key.isEmpty()) {
            QCOMPARE(body.value("keyWord").toString(), key);
            QCOMPARE(body.value("searchType").toLongLong(), sentType);
            QCOMPARE(model->listParams(false).value("searchType").toLongLong(), sentType); // kept
        }
        QCOMPARE(body.value("ecBizStoreId").toString(), store);
    }

    // Filter values: picked values of each named group; a value list gives each element; groups
    // without a field name or without picks are not sent; a later group of a field wins.
    void filterValues_data()
    {
        QTest::addColumn<QList<ECOrderFiltrateTypeModelPtr>>("groups");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("no groups") << QList<ECOrderFiltrateTypeModelPtr>() << QVariantMap();
        QTest::newRow("one pick") << QList<ECOrderFiltrateTypeModelPtr>{rlvGroup("rightsTypes", {1, 2}, {1})}
                                  << QVariantMap{{"rightsTypes", QVariantList{2}}};
        QTest::newRow("a value list") << QList<ECOrderFiltrateTypeModelPtr>{rlvGroup("refundMethods", {QJsonArray{0, 1}, 3}, {0, 1})}
                                      << QVariantMap{{"refundMethods", QVariantList{0, 1, 3}}};
        QTest::newRow("no field name") << QList<ECOrderFiltrateTypeModelPtr>{rlvGroup("", {1}, {0})} << QVariantMap();
        QTest::newRow("nothing picked") << QList<ECOrderFiltrateTypeModelPtr>{rlvGroup("rightsTypes", {1}, {})} << QVariantMap();
        QTest::newRow("the later group wins")
            << QList<ECOrderFiltrateTypeModelPtr>{rlvGroup("rightsTypes", {1}, {0}), rlvGroup("rightsTypes", {5}, {0})}
            << QVariantMap{{"rightsTypes", QVariantList{5}}};
    }
    void filterValues()
    {
        QFETCH(QList<ECOrderFiltrateTypeModelPtr>, groups);
        QFETCH(QVariantMap, expected);
        auto model = ECRightsListViewModel::initWithVC(this, qint64(1), QVariant());
        model->store = ECStoreContext::current(); // as the list page hands it
        QCOMPARE(model->getFiltrateRightsType(), QVariantMap());
        model->orderManageTypesModel = std::make_shared<ECOrderManageTypesModel>();
        model->orderManageTypesModel->filterList = groups;
        const QVariantMap values = model->getFiltrateRightsType();
        QCOMPARE(values.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QStringList got, want;
            for (const QVariant &v : values.value(it.key()).toList())
                got << QNModelMapper::textOf(v);
            for (const QVariant &v : it.value().toList())
                want << QNModelMapper::textOf(v);
            QCOMPARE(got, want);
        }
        // The values travel in the body under their field names.
        const QVariantMap body = model->listParams(true);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY(body.contains(it.key()));
    }

    // Page numbers follow the records received, rows that left included.
    void pageIndex_data()
    {
        QTest::addColumn<qint64>("loaded");
        QTest::addColumn<bool>("isHeader");
        QTest::addColumn<qint64>("page");
        QTest::newRow("refresh") << qint64(15) << true << qint64(1);
        QTest::newRow("10 loaded") << qint64(10) << false << qint64(2);
        QTest::newRow("15 loaded") << qint64(15) << false << qint64(3);
        QTest::newRow("20 loaded") << qint64(20) << false << qint64(3);
    }
    void pageIndex()
    {
        QFETCH(qint64, loaded);
        QFETCH(bool, isHeader);
        QFETCH(qint64, page);
        auto model = ECRightsListViewModel::initWithVC(this, qint64(1), QVariant());
        model->store = ECStoreContext::current(); // as the list page hands it
        model->loadTotalCount = loaded;
        QCOMPARE(model->getPageIndexWithIsHeader(isHeader), page);
    }

    // Two pages as the sandbox answers them: the rows the list holds after each, with the page
    // each request asked for and the "more" answer, against the golden file.
    void pagedRowsGolden()
    {
        auto model = ECRightsListViewModel::initWithVC(this, qint64(-100), QVariant());
        model->store = ECStoreContext::current(); // as the list page hands it
        QJsonArray rows;
        for (qint64 id : {101, 102, 103})
            rows.append(QJsonObject{{"id", id}, {"rightsStatus", 1}, {"rightsStatusName", "待处理"},
                                    {"orderNo", QStringLiteral("9%1").arg(id)}, {"rightsPrice", 12.5}});
        m_gateway->setFixture(kRlvListPath, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"},
                                                        {"data", QJsonObject{{"pageList", rows}, {"totalCount", 12}}}});
        QJsonArray pages;
        for (const bool isHeader : {true, false}) {
            std::optional<bool> more;
            model->loadDatas(isHeader, [&more](bool haveMore) { more = haveMore; }, [] {});
            QTRY_VERIFY_WITH_TIMEOUT(more.has_value(), ECTestOrders::kPatienceMs);
            QJsonArray held;
            for (qsizetype i = 0; i < model->dataList().size(); ++i)
                held.append(QNModelMapper::toJson(*model->rowAt(i)));
            const QList<QJsonObject> sent = QNTestRequests::params(*m_gateway, kRlvListPath);
            QVERIFY(!sent.isEmpty());
            pages.append(QJsonObject{{"pageIndex", sent.constLast().value("pageIndex")},
                                     {"more", *more},
                                     {"rows", held}});
        }
        QN_COMPARE_GOLDEN(QJsonObject{{"pages", pages}},
                          QDir(QNTestRunner::fixturesDir()).filePath(QStringLiteral("VAVIrezorir_Transaction/rights_list_pages.model")));
    }

    // A list takes an event only with its own status and types (0; absent reads as 0).
    void events_data()
    {
        QTest::addColumn<QVariant>("listStatus");
        QTest::addColumn<QVariantMap>("event");
        QTest::addColumn<bool>("taken");
        QTest::newRow("own status, types 0") << QVariant(qint64(1)) << QVariantMap{{"status", 1}, {"types", 0}} << true;
        QTest::newRow("own status as text") << QVariant(qint64(1)) << QVariantMap{{"status", "1"}, {"types", "0"}} << true;
        QTest::newRow("types absent") << QVariant(qint64(1)) << QVariantMap{{"status", 1}} << true;
        QTest::newRow("another status") << QVariant(qint64(1)) << QVariantMap{{"status", 2}, {"types", 0}} << false;
        QTest::newRow("other types") << QVariant(qint64(1)) << QVariantMap{{"status", 1}, {"types", 3}} << false;
        QTest::newRow("status absent") << QVariant(qint64(1)) << QVariantMap{{"types", 0}} << false;
        QTest::newRow("every status") << QVariant(qint64(-100)) << QVariantMap{{"status", -100}, {"types", 0}} << true;
    }
    void events()
    {
        QFETCH(QVariant, listStatus);
        QFETCH(QVariantMap, event);
        QFETCH(bool, taken);
        auto model = ECRightsListViewModel::initWithVC(this, listStatus, QVariant());
        model->store = ECStoreContext::current(); // as the list page hands it
        QCOMPARE(model->acceptsEvent(event), taken);
    }

    // A re-read case keeps its row (replaced) while its status is the list's, else the row goes;
    // the list of every status keeps it whatever its status; a row outside the list changes nothing.
    void reReadRow_data()
    {
        QTest::addColumn<qint64>("listStatus");
        QTest::addColumn<qint64>("newStatus");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("status kept") << qint64(1) << qint64(1) << 1 << 1 << QList<qint64>{11, 12, 13};
        QTest::newRow("status moved on") << qint64(1) << qint64(2) << 1 << 0 << QList<qint64>{11, 13};
        QTest::newRow("every status keeps it") << qint64(-100) << qint64(7) << 1 << 1 << QList<qint64>{11, 12, 13};
        QTest::newRow("no such row") << qint64(1) << qint64(1) << 5 << -1 << QList<qint64>{11, 12, 13};
    }
    void reReadRow()
    {
        QFETCH(qint64, listStatus);
        QFETCH(qint64, newStatus);
        QFETCH(int, row);
        QFETCH(int, answer);
        QFETCH(QList<qint64>, ids);
        auto model = ECRightsListViewModel::initWithVC(this, listStatus, QVariant());
        model->store = ECStoreContext::current(); // as the list page hands it
        for (qint64 id : {11, 12, 13})
            model->dataList().append(std::make_shared<ECRightsModel>(rlvCase(id, listStatus)));
        model->loadTotalCount = 3;
        ECRightsModel fresh = rlvCase(12, newStatus);
        fresh.rightsStatusName = QStringLiteral("新状态");
        int got = -1;
        model->handleRefreshListWithRightsModel(fresh, QNIndexPath{0, row}, [&got](int kept) { got = kept; });
        QCOMPARE(got, answer);
        QList<qint64> shown;
        for (qsizetype i = 0; i < model->dataList().size(); ++i)
            shown << model->rowAt(i)->rightsId;
        QCOMPARE(shown, ids);
        if (answer == 1)
            QCOMPARE(model->rowAt(1)->rightsStatusName, QStringLiteral("新状态"));
        QCOMPARE(model->loadTotalCount, qint64(3)); // a row leaving does not move the paging
    }

    // Heights are the records' own; none without rows.
    void rowHeight()
    {
        auto model = ECRightsListViewModel::initWithVC(this, qint64(1), QVariant());
        model->store = ECStoreContext::current(); // as the list page hands it
        QCOMPARE(model->calculatorRowHeightWithIndexPath({0, 0}), 0.0);
        const QJsonObject withOperation{{"id", 1},
                                        {"operationList", QJsonArray{QJsonObject{{"name", "同意"}, {"operationType", 1}}}},
                                        {"distributionRightsStatusName", "分销处理中"}};
        model->dataList().append(std::make_shared<ECRightsModel>(QNModelMapper::map<ECRightsModel>(withOperation)));
        QCOMPARE(model->calculatorRowHeightWithIndexPath({0, 0}), 250.0);
    }

    // The row's bar: one model per kept operation from the last to the first, the first of two
    // or more in "kMain_black" and the others in "kMain_one"; none without operations; the
    // visible buttons stop at four, the fourth "更多".
    void rowButtons_data()
    {
        QTest::addColumn<int>("operations");
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("none") << 0 << QStringList() << QStringList();
        QTest::newRow("one") << 1 << QStringList{"kMain_one"} << QStringList{"操作1"};
        QTest::newRow("two") << 2 << QStringList{"kMain_one", "kMain_black"} << QStringList{"操作2", "操作1"};
        QTest::newRow("five") << 5 << QStringList{"kMain_one", "kMain_one", "kMain_one", "kMain_one", "kMain_black"}
                              << QStringList{"操作5", "操作4", "操作3", "更多"};
    }
    void rowButtons()
    {
        QFETCH(int, operations);
        QFETCH(QStringList, colours);
        QFETCH(QStringList, visible);
        QJsonArray list;
        for (int i = 1; i <= operations; ++i)
            list.append(QJsonObject{{"name", QStringLiteral("操作%1").arg(i)}, {"operationType", i}, {"permissionCode", ""}});
        auto row = std::make_shared<ECRightsModel>(
            QNModelMapper::map<ECRightsModel>(QJsonObject{{"id", 1}, {"operationList", list}, {"skuNum", 0}, {"refundAmount", 0.125}}));
        ECRightsHandleTableViewCell cell;
        cell.resize(375, int(row->cellHeight));
        cell.setBaseModel(row);
        QCOMPARE(cell.rightsGoodsNumLabel()->text(), QString());
        QCOMPARE(cell.rightsPriceLabel()->text(), QStringLiteral("0.12"));
        QCOMPARE(cell.rightsTypeLabel()->text(), QString());
        if (operations == 0) {
            QVERIFY(!cell.buttonsView());
            QVERIFY(cell.bottomView()->isHidden());
            return;
        }
        QVERIFY(cell.buttonsView());
        QVERIFY(!cell.bottomView()->isHidden());
        const QList<QNGeneralButtonsModel> models = cell.buttonsView()->buttonsModels();
        QCOMPARE(models.size(), operations);
        for (int i = 0; i < models.size(); ++i) {
            QCOMPARE(models.at(i).operationType, QString::number(operations - i));
            QCOMPARE(models.at(i).titleColor, PZThemeManager::tm_colorWithID(colours.at(i)));
        }
        QStringList shown;
        for (QAbstractButton *button : cell.buttonsView()->findChildren<QAbstractButton *>())
            if (!button->isHidden() && !button->text().isEmpty())
                shown << button->text();
        std::sort(shown.begin(), shown.end());
        std::sort(visible.begin(), visible.end());
        QCOMPARE(shown, visible);
    }

    // A page answer without its data (or with a list that is no list) fails with a message and
    // keeps the rows; a good page is taken in.
    void answerWithoutData_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::newRow("no data") << QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}};
        QTest::newRow("data not an object") << QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", "x"}};
        QTest::newRow("pageList not a list")
            << QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", QJsonObject{{"pageList", "x"}, {"totalCount", 3}}}};
    }
    void answerWithoutData()
    {
        QFETCH(QJsonObject, answer);
        auto model = ECRightsListViewModel::initWithVC(this, qint64(-100), QVariant());
        model->store = ECStoreContext::current(); // as the list page hands it
        model->dataList().append(std::make_shared<ECRightsModel>(rlvCase(77, 1)));
        model->loadTotalCount = 1;
        m_gateway->setFixture(kRlvListPath, answer);
        bool failed = false, completed = false;
        model->loadDatas(true, [&completed](bool) { completed = true; }, [&failed] { failed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(failed, ECTestOrders::kPatienceMs);
        QVERIFY(!completed);
        QVERIFY(QNTestToast::appears(QStringLiteral("售后单数据格式错误")));
        QCOMPARE(model->dataList().size(), 1);
        QCOMPARE(model->rowAt(0)->rightsId, qint64(77));
    }

    // The management definition: the tabs as sent, the kinds the user's codes allow (an empty
    // code always), the first kept kind's value as the current kind (1 without any), filter
    // groups per kind, and the tab a value selects.
    void manageDefinition()
    {
        const QJsonObject data{
            {"mainFilter", QJsonObject{{"filterValueList", QJsonArray{QJsonObject{{"name", "全部"}, {"value", -100}},
                                                                      QJsonObject{{"name", "待处理"}, {"value", 1}},
                                                                      QJsonObject{{"name", "已完成"}, {"value", "3"}}}}}},
            {"menuFilter", QJsonObject{{"filterValueList",
                                        QJsonArray{QJsonObject{{"name", "无权限"}, {"value", 9}, {"permissionCode", "zoDud#work.rights#none"}},
                                                   QJsonObject{{"name", "退款售后"}, {"value", 1}, {"permissionCode", ""}},
                                                   QJsonObject{{"name", "换货"}, {"value", 2}, {"permissionCode", "zoDud#work.rights#all"}}}}}},
            {"associatedFilters", QJsonArray{QJsonObject{{"menu", 1},
                                                         {"filters", QJsonArray{QJsonObject{{"filterName", "售后类型"},
                                                                                            {"fieldName", "rightsTypes"},
                                                                                            {"filterValueList", QJsonArray{QJsonObject{{"name", "仅退款"}, {"value", 2}}}}}}}}}}};
        ECRightsManageViewModel model;
        QVERIFY(!model.getStatusTitleArray());
        QVERIFY(!model.getTypesTitleArray());
        QVERIFY(!model.applyDefinition(QJsonValue(QStringLiteral("broken"))));
        QVERIFY(model.applyDefinition(data));
        QCOMPARE(*model.getStatusTitleArray(), (QStringList{"全部", "待处理", "已完成"}));
        QCOMPARE(*model.getTypesTitleArray(), (QStringList{"退款售后", "换货"}));
        QCOMPARE(model.type, qint64(1));
        QVERIFY(model.isHasAssociatedTypesArray());
        QCOMPARE(model.getAssociatedTypesArray()->constFirst()->fieldName, QStringLiteral("rightsTypes"));
        model.setTypeWithSelectedIndex(1);
        QCOMPARE(model.type, qint64(2));
        QVERIFY(!model.getAssociatedTypesArray());
        QVERIFY(!model.isHasAssociatedTypesArray());
        QCOMPARE(model.getSelectedIndexWithValue(QVariant(qint64(3))), 2);
        QCOMPARE(model.getSelectedIndexWithValue(QVariant(QStringLiteral("1"))), 1);
        QCOMPARE(model.getSelectedIndexWithValue(QVariant(qint64(42))), 0);
        QCOMPARE(model.getSelectedIndexWithValue(QVariant()), 0);

        // No kind allowed: kind 1 and an empty menu.
        QNUserDefaults::setEncryptStr(QStringLiteral("zoDud#work.order#all"), QString::fromLatin1(AMJurisdictionKeys));
        QJsonObject locked = data;
        QJsonObject menu{{"filterValueList", QJsonArray{QJsonObject{{"name", "换货"}, {"value", 2}, {"permissionCode", "zoDud#work.rights#all"}}}}};
        locked.insert("menuFilter", menu);
        ECRightsManageViewModel none;
        QVERIFY(none.applyDefinition(locked));
        QCOMPARE(none.type, qint64(1));
        QCOMPARE(*none.getTypesTitleArray(), QStringList());
    }

    // The closed tip is kept per user under "<wid>&&EC_RIGHTMANAGE_UNSHOW_NEARONEYEAR_TIPS_KEY".
    void tipKey()
    {
        QNUserDefaults::setDict(QVariantMap{{"wid", "5550001"}}, QString::fromLatin1(AMUserInfoModelKey));
        QCOMPARE(ECRightsManageViewModel::getSaveKey(), QStringLiteral("5550001&&EC_RIGHTMANAGE_UNSHOW_NEARONEYEAR_TIPS_KEY"));
        QVERIFY(!ECRightsManageViewModel::unShowNearOneTips());
        ECRightsManageViewModel::closeShowNearOneTips();
        QVERIFY(ECRightsManageViewModel::unShowNearOneTips());
        QNUserDefaults::setDict(QVariantMap{{"wid", "5550002"}}, QString::fromLatin1(AMUserInfoModelKey));
        QVERIFY(!ECRightsManageViewModel::unShowNearOneTips());
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMUserInfoModelKey));
        QCOMPARE(ECRightsManageViewModel::getSaveKey(), QStringLiteral("(null)&&EC_RIGHTMANAGE_UNSHOW_NEARONEYEAR_TIPS_KEY"));
    }

    // Search types per kind, in order, with their values.
    void searchTypes_data()
    {
        QTest::addColumn<qint64>("listType");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<qint64>>("values");
        QTest::newRow("exchanges") << qint64(2) << QStringList{"售后单号", "换货单号"} << QList<qint64>{1, 3};
        QTest::newRow("after-sale") << qint64(1) << QStringList{"售后单号", "订单编号", "外部售后单号", "外部订单编号"}
                                    << QList<qint64>{1, 2, 6, 5};
        QTest::newRow("no kind") << qint64(0) << QStringList{"售后单号", "订单编号", "外部售后单号", "外部订单编号"}
                                 << QList<qint64>{1, 2, 6, 5};
    }
    void searchTypes()
    {
        QFETCH(qint64, listType);
        QFETCH(QStringList, names);
        QFETCH(QList<qint64>, values);
        ECRightsSearchViewModel model;
        model.listType = listType;
        QCOMPARE(model.searchTypeNameArray(), names);
        QCOMPARE(model.selectSearchTypeName(), names.constFirst());
        for (qsizetype i = 0; i < values.size(); ++i) {
            model.selectedIndex = i;
            QCOMPARE(model.searchType(), values.at(i));
        }
    }
};

QN_TEST_MAIN(tst_ECRightsListViewModel)
#include "tst_ECRightsListViewModel.moc"

// The merged workbench's services through the real gateway: the organisation nodes paged per
// type and searched, every app and the app search, and the layout a save leaves for the next
// workbench answer, judged by the signed-in account's organisation node.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxTestClient.h"
#include "SandboxWorkbenchLayout.h"

#include <QJsonArray>
#include <QTest>

namespace {
// Only the wid varies. The other fields stay the same for each account, so a test can switch
// accounts by setting a new session.
SandboxGateway::Session swtSession(const QString &wid)
{
    return {wid, QStringLiteral("tok-wb-1"), QStringLiteral("salt-wb-1"), QStringLiteral("refresh-wb-1"),
            QStringLiteral("0123456789abcdef"), 7200};
}

// Posts one API call to the common "/api" route, where appApiName picks the service. The param is
// taken by value because the identity is filled into it.
QJsonObject swtCall(SandboxGateway &gateway, const QString &api, QJsonObject param)
{
    // The identity the app's request service adds to every call.
    const QJsonObject identity{{"bosId", "8002"}, {"wid", "10001"}, {"vid", "7002"}, {"vidType", "1"}, {"merchantId", "9002"}};
    // A key the test has set itself is kept, which is how a test poses as someone else: {"vid":
    // "7100"} stays 7100 and the other four keys are filled in. Without the check the defaults
    // would overwrite it.
    for (auto it = identity.begin(); it != identity.end(); ++it) {
        if (!param.contains(it.key()))
            param.insert(it.key(), it.value());
    }
    return SandboxTestClient::signedPost(gateway, QStringLiteral("/api"),
                                         {{"appApiName", api}, {"param", param}, {"headers", QJsonObject{{"channelType", 1}}}});
}

// An object without the key adds an empty name instead of being skipped, so the list has as many
// entries as the array and a missing name shows up in the comparison.
QStringList swtNames(const QJsonArray &nodes, const char *key = "vidName")
{
    QStringList names;
    for (const QJsonValue &node : nodes)
        names << node.toObject().value(QLatin1String(key)).toString();
    return names;
}
} // namespace

// All tests share one running gateway and its session. What a test saves would therefore be seen
// by the next one, were the layout not reset in between.
class tst_SandboxWorkbench : public QObject
{
    Q_OBJECT

    SandboxGateway m_gateway;

private slots:
    void initTestCase()
    {
        QVERIFY(m_gateway.start(0));
        m_gateway.setSession(swtSession(QStringLiteral("10001")));
    }
    // Qt Test calls this before each test and each data row, so every one of them starts from the
    // fixture's layout.
    void init() { m_gateway.service<SandboxWorkbenchLayout>().reset(); }
    void cleanupTestCase() { m_gateway.stop(); }

    // Every type with its first page of ten, then the pages after the type's own cursor.
    void nodesPageByTypeWithTheirOwnCursor()
    {
        // Without selectVidType the answer is a tree with one section per type; with it, the
        // answer is a page list for that type alone.
        const QJsonObject tree = swtCall(m_gateway, "QNMerchantCenter.workbench.getNodeList", {{"pageSize", 10}});
        QCOMPARE(tree.value("errcode").toString(), QString("0"));
        const QJsonArray sections = tree.value("data").toObject().value("vidInfoTreeList").toArray();
        // The order matters below, where the sections are picked by position: 1 for the areas, 2
        // for the stores.
        QCOMPARE(swtNames(sections, "vidTypeName"), (QStringList{"集团", "区域", "门店"}));
        const QJsonObject areas = sections.at(1).toObject();
        // The count is sent as text and covers all pages: 12 areas, ten of them here and two left
        // for the next page.
        QCOMPARE(areas.value("count").toString(), QString("12"));
        QCOMPARE(areas.value("vidInfoList").toArray().size(), 10);
        QVERIFY(areas.value("more").toBool());
        QVERIFY(!sections.at(0).toObject().value("more").toBool());

        // The cursor goes back exactly as the section gave it, together with the areas' type "2"
        // and the same page size.
        const QJsonObject next = swtCall(m_gateway, "QNMerchantCenter.workbench.getNodeList",
                                         {{"pageSize", 10}, {"selectVidType", "2"}, {"scrollId", areas.value("scrollId")}});
        const QJsonObject page = next.value("data").toObject().value("vidInfoPageList").toArray().at(0).toObject();
        QCOMPARE(swtNames(page.value("vidInfoList").toArray()), (QStringList{"北京区域", "天津区域"}));
        // The two areas complete the twelve, so nothing may be announced after them.
        QVERIFY(!page.value("more").toBool());

        // Another type's cursor, or one that does not read, is refused rather than misread.
        const QString storesCursor = sections.at(2).toObject().value("scrollId").toString();
        for (const QString &cursor : {storesCursor, QStringLiteral("%%%")}) {
            const QJsonObject refused = swtCall(m_gateway, "QNMerchantCenter.workbench.getNodeList",
                                                {{"pageSize", 10}, {"selectVidType", "2"}, {"scrollId", cursor}});
            QCOMPARE(refused.value("errcode").toString(), QString("1010920400001"));
        }
    }

    void nodeSearchByName_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("a hit whose parent holds the key too") << "南山" << QStringList{"南山门店"};
        // The word is the title of the first section in the node tree, yet the search must look at
        // node names only and find nothing.
        QTest::newRow("type names are no names") << "集团" << QStringList{};
        QTest::newRow("exact characters") << "深圳门店" << QStringList{"深圳门店"};
    }
    void nodeSearchByName()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, names);
        const QJsonObject answer = swtCall(m_gateway, "QNMerchantCenter.workbench.getNodeList", {{"vidName", key}, {"pageSize", 10}});
        // Hits come in a list of their own, searchVidInfoList, whose first entry has the nodes
        // and, if needed, the cursor.
        const QJsonObject found = answer.value("data").toObject().value("searchVidInfoList").toArray().at(0).toObject();
        QCOMPARE(swtNames(found.value("vidInfoList").toArray()), names);
    }

    // A search pages like a single type does: ten hits, a cursor, then the rest.
    void searchPagesOverMoreThanTen()
    {
        const QJsonObject first = swtCall(m_gateway, "QNMerchantCenter.workbench.getNodeList", {{"vidName", "店"}, {"pageSize", 10}});
        const QJsonObject page1 = first.value("data").toObject().value("searchVidInfoList").toArray().at(0).toObject();
        QCOMPARE(page1.value("vidInfoList").toArray().size(), 10);
        QVERIFY(page1.value("more").toBool());
        const QJsonObject second = swtCall(m_gateway, "QNMerchantCenter.workbench.getNodeList",
                                           {{"vidName", "店"}, {"pageSize", 10}, {"scrollId", page1.value("scrollId")}});
        const QJsonObject page2 = second.value("data").toObject().value("searchVidInfoList").toArray().at(0).toObject();
        QVERIFY(!page2.value("vidInfoList").toArray().isEmpty());
        QVERIFY(!page2.value("more").toBool());
        // A cursor of another keyword's search is no cursor of this one.
        const QJsonObject refused = swtCall(m_gateway, "QNMerchantCenter.workbench.getNodeList",
                                            {{"vidName", "门店"}, {"pageSize", 10}, {"scrollId", page1.value("scrollId")}});
        QCOMPARE(refused.value("errcode").toString(), QString("1010920400001"));
    }

    // Without a name the apps come grouped by product; with one they come as a flat list of
    // matches, without their groups.
    void appsByProductAndSearch()
    {
        const QJsonObject all = swtCall(m_gateway, "QNMerchantCenter.workbench.getAllApps", {});
        const QJsonArray groups = all.value("data").toObject().value("applicationList").toArray();
        QCOMPARE(swtNames(groups, "productName"), (QStringList{"智慧零售", "营销工具", "未开通"}));
        const QJsonObject search = swtCall(m_gateway, "QNMerchantCenter.workbench.getAllApps", {{"applicationName", "中心"}});
        QCOMPARE(swtNames(search.value("data").toObject().value("searchMenuList").toArray(), "name"),
                 (QStringList{"活动中心", "帮助中心"}));
    }

    // The next workbench answer of the node lists what was saved, in the saved order; another
    // node keeps the fixture's layout.
    void aSaveIsTheNodesNextLayout()
    {
        // The modules are sent in the order 3, 1, 4 and the entries as u3 before u1, so an answer
        // sorted by type or id would fail the test.
        const QJsonArray modules{
            QJsonObject{{"moduleType", 3}, {"isHide", 0}, {"menuList", QJsonArray{QJsonObject{{"menuId", "u3"}}, QJsonObject{{"menuId", "u1"}}}}},
            QJsonObject{{"moduleType", 1}, {"isHide", 1}},
            QJsonObject{{"moduleType", 4}, {"isHide", 1}},
        };
        // Save and query both leave out the vid, so both speak of the default node 7002.
        const QJsonObject saved = swtCall(m_gateway, SandboxWorkbenchLayout::SaveEditApi, {{"moduleList", modules}});
        QCOMPARE(saved.value("errcode").toString(), QString("0"));
        const QJsonArray list = swtCall(m_gateway, SandboxWorkbenchLayout::WorkbenchAppsApi, {})
                                    .value("data").toObject().value("workbenchList").toArray();
        QCOMPARE(swtNames(list, "moduleName"), (QStringList{"常用功能", "快捷操作", "最新消息"}));
        // The save sends bare menu ids; the answer must give them back with their names, in the
        // saved order.
        QCOMPARE(swtNames(list.at(0).toObject().value("menuList").toArray(), "name"), (QStringList{"订单", "任务记录"}));
        // A hidden module stays in the list and is only marked. It was saved as the number 1, but
        // toBool accepts nothing but a JSON boolean, so the answer must send true.
        QVERIFY(list.at(1).toObject().value("isHide").toBool());

        // Node 7100 was never saved, so its first module is still the quick operations, which the
        // save has moved to second place on 7002.
        const QJsonArray other = swtCall(m_gateway, SandboxWorkbenchLayout::WorkbenchAppsApi, {{"vid", "7100"}})
                                     .value("data").toObject().value("workbenchList").toArray();
        QCOMPARE(other.first().toObject().value("moduleName").toString(), QString("快捷操作"));
    }

    // Two codes tell the refusals apart: one ending in 400001 for a module list that cannot be
    // kept, one ending in 400003 for a node or organisation that is not the account's.
    void aSaveThatCannotBeKeptIsRefused_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        // Six entries but only five different ids, as m1 comes twice: the repeat must not be
        // folded away to make the list fit.
        const QJsonArray six{QJsonObject{{"menuId", "m1"}}, QJsonObject{{"menuId", "m2"}}, QJsonObject{{"menuId", "m3"}},
                             QJsonObject{{"menuId", "m4"}}, QJsonObject{{"menuId", "m5"}}, QJsonObject{{"menuId", "m1"}}};
        QTest::newRow("over the quick operations' five")
            << QJsonObject{{"moduleList", QJsonArray{QJsonObject{{"moduleType", 1}, {"isHide", 0}, {"menuList", six}}}}} << "1010920400001";
        QTest::newRow("an entry no catalogue holds")
            << QJsonObject{{"moduleList", QJsonArray{QJsonObject{{"moduleType", 3}, {"menuList", QJsonArray{QJsonObject{{"menuId", "zz"}}}}}}}}
            << "1010920400001";
        QTest::newRow("no module list") << QJsonObject{} << "1010920400001";
        // The module list is present though empty, so it is the foreign vid that this row has
        // refused, not a missing list.
        QTest::newRow("another organisation's node")
            << QJsonObject{{"vid", "9999"}, {"moduleList", QJsonArray{}}} << "1010920400003";
        QTest::newRow("another account's organisation")
            << QJsonObject{{"bosId", "8001"}, {"moduleList", QJsonArray{}}} << "1010920400003";
    }
    void aSaveThatCannotBeKeptIsRefused()
    {
        QFETCH(QJsonObject, param);
        QFETCH(QString, errcode);
        // Taken before the call and compared after it: a refused save must leave nothing behind,
        // not even the part that could have been kept.
        const QJsonObject before = m_gateway.service<SandboxWorkbenchLayout>().state();
        const QJsonObject answer = swtCall(m_gateway, SandboxWorkbenchLayout::SaveEditApi, param);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        QCOMPARE(m_gateway.service<SandboxWorkbenchLayout>().state(), before);
    }

    // The account of another merchant reads no node of this organisation.
    void anotherAccountIsRefusedEveryRoute()
    {
        // Only the session and the wid change. The calls still name the default organisation 8002
        // and node 7002, which this account must not read.
        m_gateway.setSession(swtSession(QStringLiteral("10008")));
        for (const char *api : {"QNMerchantCenter.workbench.getNodeList", "QNMerchantCenter.workbench.getAllApps",
                                "QNMerchantCenter.workbench.getShortcutApps"}) {
            const QJsonObject answer = swtCall(m_gateway, QString::fromLatin1(api), {{"wid", "10008"}});
            QCOMPARE(answer.value("errcode").toString(), QString("1010920400003"));
        }
        // init() resets the layout but not the session, so the usual account is put back here for
        // whatever runs next on the shared gateway.
        m_gateway.setSession(swtSession(QStringLiteral("10001")));
    }
};

QN_TEST_MAIN(tst_SandboxWorkbench)
#include "tst_SandboxWorkbench.moc"

// The merchant's e-commerce workbench page: the header card and title for each scene, the
// entries as each permission set leaves them (order management through the transaction
// module's "orderManage", the community shop, the tap reports), the store check at start, the
// store change that judges permissions afresh and rebuilds the tab bar, the no-permission
// alert, and the view model's store-id check and tracking basics.

#include "QNTestMain.h"
#include "QNTestToast.h"
#include "CTMediator.h"
#include "CTMediatorCategories.h"
#include "ECAlertController.h"
#include "ECGlobalVariable.h"
#include "ECMBSelectStoreController.h"
#include "ECMPSelectStoreHeaderView.h"
#include "ECMainTabBarController.h"
#include "ECPVSelectStoreController.h"
#include "ECWorkBenchBaseHeaderController.h"
#include "ECWorkBenchBusinessHeaderController.h"
#include "ECWorkBenchPrinter.h"
#include "ECWorkBenchShoppingGuideHeaderController.h"
#include "ECWorkBenchViewController.h"
#include "ECWorkBenchViewModel.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNGlobalVariable.h"
#include "QNLog.h"
#include "QNMainWindow.h"
#include "QNNavcDoubleDeckTitleView.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNUserDefaults.h"
#include "QNWorkbenchFooterItem.h"
#include "QNWorkbenchFooterView.h"
#include "VAVIrezorirModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kECPageAuthRoute = QStringLiteral("/manage/user/getWorkbenchAuthKey");
const QString kECPageStoreInfoRoute = QStringLiteral("/zodud/ec/basicMsg/storeInfo");
const QString kECPageStoreListRoute = QStringLiteral("/zodud/ec/selfPickup/querySceneListWithPage");
const QString kECPageGuideInfoRoute = QStringLiteral("/zodud/ec/guideCommon/getHomePageGuideInfo");
const QString kECPageAllCodes = QStringLiteral(
    "App#work;zoDud#work.order#all;zoDud#work.rights#all;zoDud#work.goods;zoDud#work.communityshop#all");
constexpr int kECPageWaitMs = QNTestRunner::kPatienceMs;
} // namespace

class tst_ECWorkBenchPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QStringList m_toasts;
    QList<std::pair<QString, QVariantMap>> m_calls;

    static void setScene(int scene) { ECGlobalVariable::sharedECGlobalVariable().setSceneType(scene); }
    static void setPermissions(const QString &keys)
    {
        if (keys.isEmpty())
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        else
            QNUserDefaults::setEncryptStr(keys, QString::fromLatin1(AMJurisdictionKeys));
    }
    static void chooseStore(const QString &id, const QString &name)
    {
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(id);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreName(name);
    }
    void answerAuth(const QString &keys)
    {
        m_stage.gateway()->setFixture(kECPageAuthRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                                    {"data", QJsonObject{{"keys", keys}}}});
    }
    QStringList callsTo(const QString &prefix) const
    {
        QStringList names;
        for (const auto &call : m_calls)
            if (call.first.startsWith(prefix))
                names << call.first;
        return names;
    }
    static QNWorkbenchFooterItem *tile(ECWorkBenchViewController *page, const QString &title)
    {
        const auto items = page->footerView()->allSubItems();
        for (QNWorkbenchFooterItem *item : items)
            if (item->labName()->text() == title)
                return item;
        return nullptr;
    }
    // The store list answers one store.
    void answerStores(qint64 id, const QString &name, int scene)
    {
        const QJsonObject store{{"itemId", id}, {"itemName", name}, {"status", 1}};
        m_stage.gateway()->setFixture(
            kECPageStoreListRoute,
            QJsonObject{{"errcode", "0"},
                        {"data", QJsonObject{{"totalCount", 1},
                                             {"pageList", QJsonArray{QJsonObject{{"sceneType", scene},
                                                                                 {"sceneItems", QJsonArray{store}}}}}}}});
    }
    // The store picker sheet on screen, its list loaded.
    ECMBSelectStoreController *shownSheet() const
    {
        ECMBSelectStoreController *sheet = nullptr;
        (void)QNTestRunner::waitFor([&sheet, this] {
            sheet = m_stage.window()->findChild<ECMBSelectStoreController *>();
            return sheet && sheet->isPresented() && sheet->isVisible()
                && sheet->storeController()->tableView()->totalRows() > 0;
        }, kECPageWaitMs);
        return sheet && sheet->isPresented() ? sheet : nullptr;
    }
    static ECAlertController *waitAlert()
    {
        (void)QNTestRunner::waitFor([] { return ECAlertController::lastPresented() != nullptr; }, kECPageWaitMs);
        return ECAlertController::lastPresented();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        QNNetworkGlobal::sharedInstance().setPid(QStringLiteral("3005"), QString(), QStringLiteral("测试电商商家"),
                                                 QString(), QStringLiteral("5005"));
        VAVIrezorirModule::registerModule();
        CTMediatorCategories::registerOperations();
        QNBaseWorkbenchViewModel::setToastHandler([this](const QString &message) { m_toasts << message; });
        ECWorkBenchPrinter::setAutoConnectLastPrinter([] {});
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &params, bool) {
                m_calls.append({target + QLatin1Char('/') + action, params});
            });
    }

    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        ECWorkBenchPrinter::setAutoConnectLastPrinter({});
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_toasts.clear();
        m_calls.clear();
        ECGlobalVariable::sharedECGlobalVariable().isPlug_in = false;
        setScene(1);
        setPermissions(kECPageAllCodes);
        chooseStore(QStringLiteral("7001"), QStringLiteral("测试电商门店"));
        QNUserDefaults::setDict({{QStringLiteral("bizSign"), QStringLiteral("VAVIrezorir")}},
                                QString::fromLatin1(AMSelAccountModelKey));
    }

    // The header card and title of each scene; a scene the page does not know keeps the card
    // it showed.
    void headerByScene_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("header"); // business, guide, groupbuy, none
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("twoLines");
        const QString guide = kECPageAllCodes + QStringLiteral(";zoDud#work.guider#all");
        QTest::newRow("merchant") << 1 << kECPageAllCodes << "business" << 150 << false;
        QTest::newRow("store, not a guide") << 2 << kECPageAllCodes << "business" << 150 << false;
        QTest::newRow("pickup point") << 3 << kECPageAllCodes << "business" << 150 << false;
        // The guide's card is as high as its design (-1: the card's own height).
        QTest::newRow("store, guide") << 2 << guide << "guide" << -1 << true;
        // The community store asks the group-buy module for its header, handing it the block
        // that reports the header's height; this build has no group-buy module, so no card.
        QTest::newRow("group buy") << 4 << kECPageAllCodes << "groupbuy" << 0 << false;
        QTest::newRow("scene 6") << 6 << kECPageAllCodes << "none" << 0 << false;
    }
    void headerByScene()
    {
        QFETCH(int, scene);
        QFETCH(QString, codes);
        QFETCH(QString, header);
        QFETCH(int, height);
        QFETCH(bool, twoLines);
        setScene(scene);
        setPermissions(codes);
        m_stage.gateway()->setFixture(
            kECPageGuideInfoRoute,
            QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                        {"data", QJsonObject{{"fiscalYear", 2026}, {"cycleName", "第四季度"}}}});
        m_calls.clear();
        auto *page = m_stage.push(new ECWorkBenchViewController);
        QVERIFY(page->isHaveWorkbenchJurisdiction());
        ECWorkBenchBaseHeaderController *shown = page->currentHeaderController();
        const QStringList groupBuyCalls = callsTo(QStringLiteral("VAVIrezorir_GroupBuy/"));
        if (header == QLatin1String("none")) {
            QVERIFY(!shown);
        } else if (header == QLatin1String("business")) {
            QVERIFY(page->headerController() && shown == page->headerController());
        } else if (header == QLatin1String("guide")) {
            auto *card = qobject_cast<ECWorkBenchShoppingGuideHeaderController *>(shown);
            QVERIFY(card);
            height = qRound(card->headerHeight());
            QVERIFY(height > 0);
        } else {
            QVERIFY(!shown);
            QCOMPARE(groupBuyCalls, QStringList{"VAVIrezorir_GroupBuy/GetWorkBenchHeaderView"});
            const auto call = std::find_if(m_calls.cbegin(), m_calls.cend(), [](const auto &made) {
                return made.first == QLatin1String("VAVIrezorir_GroupBuy/GetWorkBenchHeaderView");
            });
            QVERIFY(call->second.value(QStringLiteral("reloadHeaderHeightCallBack")).value<CTMediatorBlock>());
        }
        if (header != QLatin1String("groupbuy"))
            QVERIFY(groupBuyCalls.isEmpty());
        QTRY_COMPARE(page->headerView()->height(), height);
        if (shown) {
            QVERIFY(shown->isVisible());
            QCOMPARE(shown->geometry(), page->headerView()->rect());
        }
        QCOMPARE(page->labTitle()->isVisible(), !twoLines);
        QCOMPARE(page->doubleTitleView() && page->doubleTitleView()->isVisible(), twoLines);
        if (twoLines) {
            // The card's subtitle under the page's own title.
            QTRY_COMPARE_WITH_TIMEOUT(page->doubleTitleView()->subTitle(), QStringLiteral("2026 第四季度"), kECPageWaitMs);
            QCOMPARE(page->doubleTitleView()->title(), QStringLiteral("测试电商门店"));
            QCOMPARE(page->doubleTitleView()->subTitleLabel()->palette().color(QPalette::WindowText),
                     QColor(0xAD, 0xD2, 0xFF));
        } else {
            QCOMPARE(page->labTitle()->text(), QStringLiteral("测试电商门店"));
        }

        // Scene 5 is no scene of the page: the next normal start keeps the card and shows the
        // plain title.
        setScene(5);
        page->doingNormalSomething();
        QCOMPARE(page->currentHeaderController(), shown);
        QCOMPARE(page->headerView()->height(), height);
        QVERIFY(page->labTitle()->isVisible());
        QVERIFY(m_stage.popToRoot());
    }

    // With the guide's real card the two-line title takes the page's title once the card has
    // loaded, and the header area is the card's height.
    void realGuideCard()
    {
        setScene(2);
        setPermissions(kECPageAllCodes + QStringLiteral(";zoDud#work.guider#all"));
        auto *page = m_stage.push(new ECWorkBenchViewController);
        auto *card = qobject_cast<ECWorkBenchShoppingGuideHeaderController *>(page->currentHeaderController());
        QVERIFY(card);
        QVERIFY(card->headerHeight() > 0);
        QTRY_COMPARE(page->headerView()->height(), qRound(card->headerHeight()));
        QVERIFY(page->doubleTitleView() && page->doubleTitleView()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(page->doubleTitleView()->title(), QStringLiteral("测试电商门店"), kECPageWaitMs);
        QVERIFY(!page->doubleTitleView()->subTitle().isEmpty());
        QVERIFY(m_stage.popToRoot());
    }

    // The entries as the permissions leave them: allowed ones open their module, the others say
    // why; order management reaches the transaction module's order management.
    void entries_data()
    {
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("toast");
        QTest::newRow("order management") << kECPageAllCodes << "7001" << "订单管理"
                                          << "VAVIrezorir_Transaction/orderManage" << "";
        QTest::newRow("after-sale management") << kECPageAllCodes << "7001" << "售后管理"
                                               << "VAVIrezorir_Transaction/rightManage" << "";
        QTest::newRow("no order right") << "App#work;zoDud#work.rights#all" << "7001" << "订单管理" << ""
                                        << "订单管理权限暂未开通";
        QTest::newRow("order right of another module only") << "App#work;zoDud#work.ord" << "7001" << "订单管理" << ""
                                                            << "订单管理权限暂未开通";
        // 储值管理 opens the customer picker in its recharge-entry mode.
        QTest::newRow("recharge") << "App#work;zoDud#work.recharge" << "7001" << "储值管理"
                                  << "VAVIrezorir_Customer/recharge" << "";
        QTest::newRow("no recharge right") << "App#work;zoDud#work.order#all" << "7001" << "储值管理" << ""
                                           << "储值管理权限暂未开通";
    }
    void entries()
    {
        QFETCH(QString, codes);
        QFETCH(QString, store);
        QFETCH(QString, entry);
        QFETCH(QString, call);
        QFETCH(QString, toast);
        setPermissions(codes);
        chooseStore(store, QStringLiteral("测试电商门店"));
        auto *page = m_stage.push(new ECWorkBenchViewController);
        QNWorkbenchFooterItem *item = tile(page, entry);
        QVERIFY(item);
        m_calls.clear();
        QN_TAP(item);
        const QStringList opened = callsTo(QStringLiteral("VAVIrezorir_"));
        if (call.isEmpty()) {
            QVERIFY(opened.isEmpty());
            QCOMPARE(m_toasts, QStringList{toast});
        } else {
            QCOMPARE(opened, QStringList{call});
            QCOMPARE(qvariant_cast<QObject *>(m_calls.last().second.value(QStringLiteral("superController"))), page);
            if (call == QLatin1String("VAVIrezorir_Customer/recharge"))
                QCOMPARE(m_calls.last().second.value(QStringLiteral("viewModel.sourceType")).toInt(), 1);
            QVERIFY(m_toasts.isEmpty());
        }
        QVERIFY(m_stage.popToRoot());
    }

    // The counters header of the page opens order management through the transaction module.
    void orderCounterOpensOrderManagement()
    {
        auto *page = m_stage.push(new ECWorkBenchViewController);
        ECWorkBenchBusinessHeaderController *header = page->headerController();
        QVERIFY(header);
        m_calls.clear();
        QN_TAP(header->ordersButton());
        QCOMPARE(callsTo(QStringLiteral("VAVIrezorir_Transaction/")), QStringList{"VAVIrezorir_Transaction/orderManage"});
        QCOMPARE(m_calls.last().second.value(QStringLiteral("detaultFilterType")).toInt(), 1);
        QVERIFY(m_stage.popToRoot());
    }

    // The community shop opens its share sheet; every entry with an element id is reported,
    // the community shop with its leader and community.
    void communityShopAndTapReport()
    {
        auto *page = m_stage.push(new ECWorkBenchViewController);
        QNWorkbenchFooterItem *item = tile(page, QStringLiteral("社区店铺"));
        QVERIFY(item);
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        m_calls.clear();
        QN_TAP(item);
        QNLogging::setSink({});
        QCOMPARE(callsTo(QStringLiteral("VAVIrezorir_GroupBuy/")), QStringList{"VAVIrezorir_GroupBuy/CommunityShopVC"});
        const QString log = lines.join(QLatin1Char('\n'));
        QVERIFY2(log.contains(QStringLiteral("communityshop")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("tuanleaderwid")));
        QVERIFY(log.contains(QStringLiteral("communityid")));

        // An entry whose codes merely include the community shop's opens no share sheet.
        auto entry = std::make_shared<QNBaseWorkbenchModel>();
        entry->titleName = QStringLiteral("团购");
        entry->jurisdictionCode = QStringLiteral("zoDud#work.communityshop#all;zoDud#work.goods");
        entry->jumpVCName = QStringLiteral("ECNoSuchPage");
        m_calls.clear();
        lines.clear();
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        page->itemAction(entry);
        QNLogging::setSink({});
        QVERIFY(callsTo(QStringLiteral("VAVIrezorir_GroupBuy/")).isEmpty());
        // Nor is an entry without an element id reported.
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("elementid")));
        QVERIFY(m_stage.popToRoot());
    }

    // No store chosen at start: the title asks for one and the store list opens at once; leaving
    // it without a store takes the tab bar to the user's page.
    void noStoreOpensStoreList()
    {
        chooseStore(QString(), QString());
        auto *page = m_stage.push(new ECWorkBenchViewController);
        QCOMPARE(page->labTitle()->text(), QStringLiteral("请选择"));
        QTRY_VERIFY(qobject_cast<ECPVSelectStoreController *>(m_stage.navigation()->topViewController()));
        // Without a store nothing was judged.
        QCOMPARE(m_stage.gateway()->count(kECPageAuthRoute), 0);
        QVERIFY(!page->isHaveWorkbenchJurisdiction());
        QVERIFY(m_stage.popToRoot());
    }

    // A tap on the title opens a new store picker; a store picked there is the page's title and
    // its permissions are asked afresh with the new store.
    void titleOpensStorePicker()
    {
        answerAuth(kECPageAllCodes);
        answerStores(7002, QStringLiteral("导购门店"), 2);
        auto *page = m_stage.push(new ECWorkBenchViewController);
        QVERIFY(page->isHaveWorkbenchJurisdiction());
        QN_TAP(page->labTitle());
        QPointer<ECMBSelectStoreController> first = shownSheet();
        QVERIFY(first);
        QN_TAP(first->tableViewHeader()->closeBtn());
        QTRY_VERIFY(!first);
        QN_TAP(page->labTitle());
        ECMBSelectStoreController *sheet = shownSheet();
        QVERIFY(sheet);
        const int asked = m_stage.gateway()->count(kECPageAuthRoute);
        QN_TAP_ROW(sheet->storeController()->tableView(), {0, 0});
        QCOMPARE(page->labTitle()->text(), QStringLiteral("导购门店"));
        QCOMPARE(QNGlobalVariable::sharedQNGlobalVariable().storeId(), QStringLiteral("7002"));
        QCOMPARE(ECGlobalVariable::sharedECGlobalVariable().sceneType(), 2);
        QVERIFY(page->isChangeStore());
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.gateway()->count(kECPageAuthRoute), asked + 1, kECPageWaitMs);
        QCOMPARE(m_stage.gateway()->lastParam(kECPageAuthRoute).value(QStringLiteral("storeId")).toString(),
                 QStringLiteral("7002"));
        // Outside a tab bar there is nothing to rebuild; the change ends with the normal start.
        QTRY_VERIFY_WITH_TIMEOUT(!page->isChangeStore(), kECPageWaitMs);
        QVERIFY(page->isHaveWorkbenchJurisdiction());
        QTRY_VERIFY(!m_stage.window()->findChild<ECMBSelectStoreController *>());
        QVERIFY(m_stage.popToRoot());
    }

    // Without the workbench permission for the chosen store, or when the store cannot be found,
    // the alert offers the picker again.
    void noPermissionAlert_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QJsonObject>("auth");
        QTest::addColumn<QJsonObject>("storeInfo");
        const QJsonObject allowed{{"errcode", "0"}, {"data", QJsonObject{{"keys", kECPageAllCodes}}}};
        QTest::newRow("no workbench code") << "7001"
                                           << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"keys", "zoDud#work.order#all"}}}}
                                           << QJsonObject();
        QTest::newRow("permission request fails") << "7001" << QJsonObject{{"errcode", "500"}, {"errmsg", "繁忙"}}
                                                  << QJsonObject();
        QTest::newRow("store info fails") << "" << allowed << QJsonObject{{"errcode", "20001"}, {"errmsg", "门店不存在"}};
        QTest::newRow("store info names no store") << "" << allowed
                                                   << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"storeId", "(null)"}}}};
        // Store answers that cannot be read: the alert, after a toast that says so.
        QTest::newRow("store info is a text") << "" << allowed << QJsonObject{{"errcode", "0"}, {"data", "8801"}};
        QTest::newRow("store info is a list")
            << "" << allowed << QJsonObject{{"errcode", "0"}, {"data", QJsonArray{QJsonObject{{"storeId", "8801"}}}}};
        QTest::newRow("store id is a record")
            << "" << allowed << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"storeId", QJsonObject{{"id", 8801}}}}}};
    }
    void noPermissionAlert()
    {
        QFETCH(QString, store);
        QFETCH(QJsonObject, auth);
        QFETCH(QJsonObject, storeInfo);
        m_stage.gateway()->setFixture(kECPageAuthRoute, auth);
        if (!storeInfo.isEmpty())
            m_stage.gateway()->setFixture(kECPageStoreInfoRoute, storeInfo);
        auto *page = m_stage.push(new ECWorkBenchViewController);
        // A store picked; its permissions are asked afresh.
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(store);
        page->didSelectStore(QStringLiteral("某门店"));
        ECAlertController *alert = waitAlert();
        QVERIFY(alert);
        QCOMPARE(alert->titleText(), QStringLiteral("温馨提示"));
        QCOMPARE(alert->message(), QStringLiteral("您暂无工作台管理权限\n请联系店铺管理员或重新选择门店"));
        QCOMPARE(alert->backImageName(), QStringLiteral("ECGuide_WB_Bgimage"));
        // "(null)" never becomes the chosen store.
        QCOMPARE(QNGlobalVariable::sharedQNGlobalVariable().storeId(), store);
        // An answer that is no store record says it could not be read.
        const QJsonValue storeData = storeInfo.value("data");
        const bool unreadable = storeInfo.value("errcode") == QJsonValue("0")
            && (!storeData.isObject() || storeData.toObject().value("storeId").isObject());
        QCOMPARE(m_toasts.contains(QStringLiteral("数据加载失败，请稍后重试")), unreadable);
        if (!store.isEmpty())
            QVERIFY(!page->isHaveWorkbenchJurisdiction());
        QPushButton *choose = alert->buttonWithTag(1);
        QVERIFY(choose);
        QCOMPARE(choose->text(), QStringLiteral("选择门店"));
        answerStores(7003, QStringLiteral("杭州滨江店"), 1);
        QN_TAP(choose);
        QVERIFY(shownSheet());
        QVERIFY(m_stage.popToRoot());
    }

    // Each appearance reconnects the printer, empties the counter-billing cart and runs the
    // ranking-activity check, which does nothing while another page is on top; leaving dismisses
    // the activity entry.
    void appearing()
    {
        int printer = 0;
        ECWorkBenchPrinter::setAutoConnectLastPrinter([&printer] { ++printer; });
        auto *page = m_stage.push(new ECWorkBenchViewController);
        QCOMPARE(printer, 1);
        QCOMPARE(callsTo(QStringLiteral("VAVIrezorir_Transaction/clearInstance")).size(), 1);
        QTRY_VERIFY(callsTo(QStringLiteral("VAVIrezorir_Market/GetRankingListActiveStatus")).size() >= 1);
        const auto ranking = std::find_if(m_calls.cbegin(), m_calls.cend(), [](const auto &call) {
            return call.first == QLatin1String("VAVIrezorir_Market/GetRankingListActiveStatus");
        });
        QCOMPARE(ranking->second.value(QStringLiteral("showActivity")).toBool(), false);
        QCOMPARE(ranking->second.value(QStringLiteral("fromCommon")).toBool(), true);
        m_calls.clear();
        m_stage.push(new QNBaseViewController);
        QCOMPARE(callsTo(QStringLiteral("VAVIrezorir_Market/DismissActivityEntry")).size(), 1);
        m_calls.clear();
        page->getRankingListActiveStatus();
        QVERIFY(callsTo(QStringLiteral("VAVIrezorir_Market/GetRankingListActiveStatus")).isEmpty());
        ECWorkBenchPrinter::setAutoConnectLastPrinter([] {});
        QVERIFY(m_stage.popToRoot());
    }

    // The view model's store-id check: a chosen store answers at once; otherwise the server's
    // store is kept, and an answer without a usable id fails without storing anything.
    void storeIdCheck_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("has");
        QTest::addColumn<QString>("storeAfter");
        QTest::addColumn<int>("requests");
        const auto data = [](const QJsonValue &id) {
            return QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"storeId", id}, {"storeName", "x"}}}};
        };
        QTest::newRow("chosen already") << "7001" << QJsonObject() << true << "7001" << 0;
        QTest::newRow("server store, text") << "" << data("8801") << true << "8801" << 1;
        QTest::newRow("server store, 64-bit number") << "" << data(QJsonValue(qint64(900000000001))) << true
                                                     << "900000000001" << 1;
        QTest::newRow("no storeId") << "" << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"storeName", "x"}}}}
                                    << false << "" << 1;
        QTest::newRow("storeId (null)") << "" << data("(null)") << false << "" << 1;
        QTest::newRow("storeId <null>") << "" << data("<null>") << false << "" << 1;
        QTest::newRow("storeId null") << "" << data(QJsonValue::Null) << false << "" << 1;
        QTest::newRow("storeId wrong type") << "" << data(QJsonObject{{"id", 1}}) << false << "" << 1;
        QTest::newRow("failure flag") << "" << QJsonObject{{"errcode", "1"}, {"errmsg", "无门店"}} << false << "" << 1;
    }
    void storeIdCheck()
    {
        QFETCH(QString, chosen);
        QFETCH(QJsonObject, answer);
        QFETCH(bool, has);
        QFETCH(QString, storeAfter);
        QFETCH(int, requests);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(chosen);
        if (!answer.isEmpty())
            m_stage.gateway()->setFixture(kECPageStoreInfoRoute, answer);
        ECWorkBenchViewModel model;
        int hasCalls = 0;
        int failedCalls = 0;
        model.checkHasStoreIdBlock([&hasCalls] { ++hasCalls; }, [&failedCalls] { ++failedCalls; });
        if (requests == 0)
            QCOMPARE(hasCalls, 1);
        QTRY_COMPARE_WITH_TIMEOUT(hasCalls + failedCalls, 1, kECPageWaitMs);
        QCOMPARE(hasCalls, has ? 1 : 0);
        QCOMPARE(m_stage.gateway()->count(kECPageStoreInfoRoute), requests);
        QCOMPARE(QNGlobalVariable::sharedQNGlobalVariable().storeId(), storeAfter);
    }

    // The merchant's switch against sharing web-page posters is kept from the settings answer; a
    // failed request keeps the switch as it was.
    void merchantSettings_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<bool>("after");
        const auto map = [](const QJsonValue &flag) {
            return QJsonObject{{"errcode", "0"},
                               {"data", QJsonObject{{"bizKeyResultMap", QJsonObject{{"appDonotShareH5Posters", flag}}}}}};
        };
        QTest::addColumn<QString>("message"); // handed to the error block
        QTest::newRow("forbidden") << map(true) << false << true << true << "";
        QTest::newRow("allowed") << map(false) << true << true << false << "";
        QTest::newRow("as a number") << map(1) << false << true << true << "";
        QTest::newRow("as text") << map("true") << false << true << true << "";
        // Settings of another kind are not read as "allowed": a failure that keeps the switch.
        QTest::newRow("wrong type") << map(QJsonArray{true}) << true << false << true << "数据加载失败，请稍后重试";
        QTest::newRow("map is a text") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"bizKeyResultMap", "x"}}}}
                                       << true << false << true << "数据加载失败，请稍后重试";
        QTest::newRow("data is a list") << QJsonObject{{"errcode", "0"}, {"data", QJsonArray{1}}} << true << false << true
                                        << "数据加载失败，请稍后重试";
        QTest::newRow("no map") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject()}} << true << true << false << "";
        QTest::newRow("failure keeps it") << QJsonObject{{"errcode", "500"}, {"errmsg", "繁忙"}} << true << false << true
                                          << "繁忙";
    }
    void merchantSettings()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, before);
        QFETCH(bool, succeeded);
        QFETCH(bool, after);
        QFETCH(QString, message);
        // The switch counts for the new-retail line (the e-commerce line always shares).
        QNUserDefaults::setDict({{QStringLiteral("bizSign"), QStringLiteral("ZIZurUruzez")}},
                                QString::fromLatin1(AMSelAccountModelKey));
        auto &global = ECGlobalVariable::sharedECGlobalVariable();
        global.setAppDonotShareH5Posters(before);
        m_stage.gateway()->setFixture(QStringLiteral("VAVIrezorir.common.getMerchantGlobalInfo"), answer);
        ECWorkBenchViewModel model;
        int successes = 0;
        int errors = 0;
        QString errorMessage;
        model.requestMerchantGlobalInfoSuccessBlock([&successes] { ++successes; },
                                                    [&errors, &errorMessage](const QString &text) {
                                                        ++errors;
                                                        errorMessage = text;
                                                    });
        QTRY_COMPARE_WITH_TIMEOUT(successes + errors, 1, kECPageWaitMs);
        QCOMPARE(successes, succeeded ? 1 : 0);
        QCOMPARE(errorMessage, message);
        QCOMPARE(global.appDonotShareH5Posters(), after);
        // The request layer shows a refusal's message itself.
        if (answer.value(QStringLiteral("errcode")).toString() != QLatin1String("0"))
            QVERIFY(QNTestToast::appears(message));
        QNTestToast::clearAll();
    }

    // Tracking basics and permission parameters by scene and business line.
    void commonParams_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("bizSign");
        QTest::addColumn<bool>("guide");
        QTest::addColumn<QString>("business"); // "" = absent
        QTest::addColumn<QString>("subusiness");
        QTest::newRow("merchant, e-commerce") << 1 << "VAVIrezorir" << false << "wds" << "sj";
        QTest::newRow("guide, new retail") << 2 << "ZIZurUruzez" << true << "xls" << "dg";
        QTest::newRow("store") << 2 << "VAVIrezorir" << false << "wds" << "md";
        QTest::newRow("pickup") << 3 << "VAVIrezorir" << false << "wds" << "ztd";
        QTest::newRow("group buy") << 4 << "VAVIrezorir" << false << "wds" << "sqtg";
        QTest::newRow("scene 6, other line") << 6 << "QNHotel" << false << "" << "qy";
        QTest::newRow("scene 5") << 5 << "VAVIrezorir" << false << "wds" << "iOSOtherSubusiness";
    }
    void commonParams()
    {
        QFETCH(int, scene);
        QFETCH(QString, bizSign);
        QFETCH(bool, guide);
        QFETCH(QString, business);
        QFETCH(QString, subusiness);
        setScene(scene);
        QNUserDefaults::setDict({{QStringLiteral("bizSign"), bizSign}}, QString::fromLatin1(AMSelAccountModelKey));
        setPermissions(guide ? kECPageAllCodes + QStringLiteral(";zoDud#work.guider#all") : kECPageAllCodes);
        ECWorkBenchViewModel model;
        const QVariantMap params = model.autoDotCommonParams();
        QCOMPARE(params.value(QStringLiteral("storeid")).toString(), QStringLiteral("7001"));
        QCOMPARE(params.contains(QStringLiteral("business")), !business.isEmpty());
        if (!business.isEmpty())
            QCOMPARE(params.value(QStringLiteral("business")).toString(), business);
        QCOMPARE(params.value(QStringLiteral("subusiness")).toString(), subusiness);
        QCOMPARE(params.value(QStringLiteral("sceneType")).toInt(), scene);
        const QVariantMap auth = model.requestUserAuthParams().value_or(QVariantMap());
        QCOMPARE(auth.value(QStringLiteral("storeId")).toString(), QStringLiteral("7001"));
        QCOMPARE(auth.value(QStringLiteral("extStr")).toString(), QStringLiteral("{sceneType:%1}").arg(scene));
    }

    // No store at start: the store list opens in the workbench's stack; leaving it without a
    // store selects the user's own tab. Choosing a store there asks the permissions afresh for it
    // and, once they are known, a new tab bar (with a new workbench page) replaces the old one.
    // Last: the tab bar replaces the stage's navigation stack.
    void storeListThenRebuiltTabBar()
    {
        answerAuth(kECPageAllCodes);
        answerStores(7002, QStringLiteral("导购门店"), 2);
        chooseStore(QString(), QString());
        auto *profile = new QNBaseViewController;
        auto *tabBar = new ECMainTabBarController(
            {{QStringLiteral("profileController"), QVariant::fromValue<QObject *>(profile)}});
        m_stage.setRoot(tabBar);
        QPointer<ECWorkBenchViewController> page = tabBar->findChild<ECWorkBenchViewController *>();
        QVERIFY(page);
        QNNavigationViewController *stack = QNNavigationViewController::navigationControllerOf(page);
        QVERIFY(stack);
        QTRY_VERIFY(qobject_cast<ECPVSelectStoreController *>(stack->topViewController()));
        auto *list = qobject_cast<ECPVSelectStoreController *>(stack->topViewController());
        QCOMPARE(tabBar->selectedIndex(), 0);
        QTRY_COMPARE(list->tableView()->totalRows(), 1);
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(list);
        QVERIFY(back && back->customView());
        QN_TAP(back->customView());
        QCOMPARE(tabBar->selectedIndex(), tabBar->viewControllers().size() - 1);
        QVERIFY(!page->isHaveWorkbenchJurisdiction());
        QCOMPARE(m_stage.gateway()->count(kECPageAuthRoute), 0);

        // Back on the workbench, its title opens the picker again; the store tapped there is
        // kept, its name shown and its permissions asked.
        QN_TAP(tabBar->tabBarButtons().first());
        QTRY_VERIFY(page->isVisible());
        QN_TAP(page->labTitle());
        ECMBSelectStoreController *sheet = shownSheet();
        QVERIFY(sheet);
        setPermissions(QString());
        QN_TAP_ROW(sheet->storeController()->tableView(), {0, 0});
        QCOMPARE(page->labTitle()->text(), QStringLiteral("导购门店"));
        QVERIFY(page->isChangeStore());
        QTRY_VERIFY_WITH_TIMEOUT(m_stage.window()->rootPage() != tabBar, kECPageWaitMs);
        QCOMPARE(m_stage.gateway()->count(kECPageAuthRoute), 1);
        QCOMPARE(m_stage.gateway()->lastParam(kECPageAuthRoute).value(QStringLiteral("storeId")).toString(),
                 QStringLiteral("7002"));
        auto *rebuilt = qobject_cast<ECMainTabBarController *>(m_stage.window()->rootPage());
        QVERIFY(rebuilt);
        QCOMPARE(rebuilt->profileController(), profile);
        QTRY_VERIFY(!page);
        auto *fresh = rebuilt->findChild<ECWorkBenchViewController *>();
        QVERIFY(fresh);
        QVERIFY(fresh->isHaveWorkbenchJurisdiction());
        QVERIFY(!fresh->isChangeStore());
        QTRY_COMPARE(fresh->labTitle()->text(), QStringLiteral("导购门店"));
    }
};

QN_TEST_MAIN(tst_ECWorkBenchPage)
#include "tst_ECWorkBenchPage.moc"

// The self-pickup orders page as a clerk uses it against the sandbox gateway: the "核销" button
// only with the verification permission, tab titles with the counts of the first two tabs, the
// cards (header times by tab, the amount line, the operation buttons and what a tap on them,
// on the header and on a goods row opens), a stock-up reported back reloading the order found
// by its number, and the read-only order detail (sections, the last section's look, phone rows
// that dial only plain numbers).

#include "QNRefreshControl.h"
#include "QNTestMain.h"
#include "ECPVericationGoodsCell.h"
#include "ECPVericationOrderDetailController.h"
#include "ECPVerificationListController.h"
#include "ECPVerificationListFooter.h"
#include "ECPVerificationListHeader.h"
#include "ECPVerificationListPageController.h"
#include "ECPVerificationScanController.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNCallManagerVC.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNMarkupLabel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNPersistedKeys.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "UIResponder_Callback.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
const QString kPVPListRoute = QStringLiteral("/zodud/ec/selfPickup/queryOrderList");
const QString kPVPSingleRoute = QStringLiteral("/zodud/ec/selfPickup/getOrderInfo");
const QString kPVPDetailRoute = QStringLiteral("/zodud/ec/selfPickup/queryOrderDetail");

QJsonObject pvpOk(const QJsonValue &data)
{
    return QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", data}};
}

QJsonObject pvpOrder(const QString &orderNo, int status, const QJsonArray &operations = {})
{
    return QJsonObject{{"orderNo", orderNo},
                       {"orderStatus", status},
                       {"orderStatusName", status == 1 ? "待备货" : "待核销"},
                       {"paymentAmount", 58.5},
                       {"deliveryAmount", 6},
                       {"createTime", "1600000000"},
                       {"deliveryTime", "1600000000000"},
                       {"itemList", QJsonArray{QJsonObject{{"goodsTitle", "纯棉 T 恤"}, {"skuNum", "1"}},
                                               QJsonObject{{"goodsTitle", "帆布袋"}, {"skuNum", "2"}}}},
                       {"operationList", operations}};
}

const QJsonObject kPVPStockUp{{"operationType", 14}, {"name", "备货"}};
const QJsonObject kPVPOther{{"operationType", 15}, {"name", "核销"}};

void pvpSetPermissions(const std::optional<QString> &codes)
{
    if (codes)
        QNUserDefaults::setEncryptStr(*codes, QString::fromLatin1(AMJurisdictionKeys));
    else
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
}

QAbstractButton *pvpButtonTitled(QWidget *root, const QString &title)
{
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
        if (button->text() == title && button->isVisible())
            return button;
    return nullptr;
}
} // namespace

class tst_ECPVerificationListPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QList<QUrl> m_dialled;

    SandboxGateway *gateway() const { return m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    template<class Page>
    Page *settledTop() const
    {
        return nav()->isTransitionRunning() ? nullptr : qobject_cast<Page *>(nav()->topViewController());
    }

    // Opens "自提订单" by class name, as the router does, and waits for the first tab's cards.
    ECPVerificationListPageController *openPage()
    {
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECPVerificationListPageController"), {});
        ECPVerificationListPageController *page = nullptr;
        [&] { QTRY_VERIFY((page = settledTop<ECPVerificationListPageController>())); }();
        return page;
    }

    static ECPVerificationListController *tab(ECPVerificationListPageController *page, int index)
    {
        return qobject_cast<ECPVerificationListController *>(page->subControllers().value(index));
    }

    static bool loaded(ECPVerificationListController *list)
    {
        return list && list->isVisible() && !list->tableView()->refreshHeader()->isRefreshing()
               && list->tableView()->numberOfSections() > 0;
    }

    void setOrders(const QJsonArray &orders, int total)
    {
        gateway()->setFixture(kPVPListRoute, pvpOk(QJsonObject{{"pageList", orders}, {"totalCount", total}}));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        VAVIrezorir_TransactionModule::registerModule();
        QNCallManagerVC::setUrlOpener([this](const QUrl &url) {
            m_dialled << url;
            return true;
        });
    }
    void cleanupTestCase()
    {
        QNCallManagerVC::setUrlOpener({});
        pvpSetPermissions(std::nullopt);
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        gateway()->clearFixtures();
        gateway()->clearReceived();
        QNTestToast::clearAll();
        m_dialled.clear();
        pvpSetPermissions(std::nullopt);
    }

    void verifyButtonNeedsThePermission_data()
    {
        QTest::addColumn<std::optional<QString>>("codes");
        QTest::addColumn<bool>("shown");
        QTest::newRow("held") << std::optional<QString>(QStringLiteral("zoDud#work.order#all,zoDud#work.ztdestroy")) << true;
        QTest::newRow("others only") << std::optional<QString>(QStringLiteral("zoDud#work.order#all")) << false;
        QTest::newRow("nothing stored") << std::optional<QString>() << false;
    }
    void verifyButtonNeedsThePermission()
    {
        QFETCH(std::optional<QString>, codes);
        QFETCH(bool, shown);
        pvpSetPermissions(codes);
        setOrders({}, 0);
        ECPVerificationListPageController *page = openPage();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("自提订单"));
        QCOMPARE(page->titles(), (QStringList{"待备货", "待核销", "已核销"}));
        QWidget *button = page->verifyButton();
        QCOMPARE(button != nullptr, shown);
        if (!shown)
            return;
        QCOMPARE(qobject_cast<QAbstractButton *>(button)->text(), QStringLiteral("核销"));
        QN_TAP(button);
        QTRY_VERIFY(settledTop<ECPVerificationScanController>());
        QCOMPARE(nav()->viewControllers().size(), 3);
    }

    void tabTitlesCarryCounts_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("twelve") << 12 << QStringList{"待备货(12)", "待核销(12)", "已核销"};
        QTest::newRow("none") << 0 << QStringList{"待备货", "待核销", "已核销"};
    }
    void tabTitlesCarryCounts()
    {
        QFETCH(int, total);
        QFETCH(QStringList, titles);
        setOrders(total ? QJsonArray{pvpOrder("SP1", 1)} : QJsonArray{}, total);
        ECPVerificationListPageController *page = openPage();
        QVERIFY(page);
        QTRY_VERIFY(gateway()->count(kPVPListRoute) >= 1 && !tab(page, 0)->tableView()->refreshHeader()->isRefreshing());
        QCOMPARE(gateway()->lastParam(kPVPListRoute).value("queryParameter").toObject().value("orderStatuses").toArray(),
                 QJsonArray{1});
        for (int index : {1, 2}) {
            QN_TAP(page->menuView(), page->menuView()->itemRect(index).center().toPoint());
            QTRY_VERIFY(tab(page, index)->isVisible() && !tab(page, index)->tableView()->refreshHeader()->isRefreshing()
                        && gateway()->count(kPVPListRoute) == index + 1);
            QCOMPARE(gateway()->lastParam(kPVPListRoute).value("queryParameter").toObject().value("orderStatuses").toArray(),
                     QJsonArray{index + 1});
        }
        QTRY_COMPARE(page->menuView()->titles(), titles);
        if (total == 0)
            QTRY_COMPARE(QNTestTable::emptyText(tab(page, 2)->tableView()), QStringLiteral("暂无数据"));
    }

    // One card as it is drawn, and where its parts lead.
    void cardShowsAndOpens()
    {
        setOrders({pvpOrder("SP1", 1, {kPVPStockUp, kPVPOther}), pvpOrder("SP2", 1)}, 2);
        ECPVerificationListPageController *page = openPage();
        ECPVerificationListController *list = tab(page, 0);
        QTRY_VERIFY(loaded(list));
        QNTableView *table = list->tableView();
        QCOMPARE(table->numberOfSections(), 2);
        QCOMPARE(table->numberOfRowsInSection(0), 2);
        auto *header = qobject_cast<ECPVerificationListHeader *>(table->headerViewForSection(0));
        QVERIFY(header);
        QCOMPARE(header->height(), 60);
        QVERIFY(header->time().startsWith(QStringLiteral("下单时间:")));
        QCOMPARE(header->stateDes(), QStringLiteral("待备货"));
        auto *footer = qobject_cast<ECPVerificationListFooter *>(table->footerViewForSection(0));
        QVERIFY(footer);
        QCOMPARE(footer->height(), 90);
        QCOMPARE(qobject_cast<QNMarkupLabel *>(footer->priceLabel())->shownText(),
                 QStringLiteral("实收款：￥58.50 (运费：￥6.00)"));
        QVERIFY(pvpButtonTitled(footer, QStringLiteral("备货")));
        QVERIFY(pvpButtonTitled(footer, QStringLiteral("核销")));
        auto *goods = qobject_cast<ECPVericationGoodsCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(goods && goods->isPVericationList);
        QCOMPARE(goods->cellTitlelabel()->text(), QStringLiteral("纯棉 T 恤"));

        // An operation this list does not carry out only says so.
        QN_TAP(pvpButtonTitled(footer, QStringLiteral("核销")));
        QVERIFY(QNTestToast::appears(QStringLiteral("暂不支持此功能")));
        QCOMPARE(nav()->viewControllers().size(), 2);

        // Stock-up opens the self-pickup stock-up page for this order and tab.
        QN_TAP(pvpButtonTitled(footer, QStringLiteral("备货")));
        QTRY_VERIFY(settledTop<QWidget>() && nav()->topViewController() != page);
        QCOMPARE(QString::fromLatin1(nav()->topViewController()->metaObject()->className()),
                 QStringLiteral("ECOrderSelfPickPointBeachController"));
        QCOMPARE(nav()->topViewController()->property("orderNo").toString(), QStringLiteral("SP1"));
        nav()->popViewControllerAnimated(false);
        QTRY_VERIFY(settledTop<ECPVerificationListPageController>());

        // The header and a goods row both open the order detail without its operations.
        QN_TAP(header);
        QTRY_VERIFY(settledTop<QWidget>() && nav()->topViewController() != page);
        QWidget *detail = nav()->topViewController();
        QCOMPARE(QString::fromLatin1(detail->metaObject()->className()), QStringLiteral("ECOrderDetailController"));
        QCOMPARE(detail->property("orderNo").toString(), QStringLiteral("SP1"));
        QCOMPARE(detail->property("showOpBtns").toBool(), false);
        nav()->popViewControllerAnimated(false);
        QTRY_VERIFY(settledTop<ECPVerificationListPageController>());
        QN_TAP_ROW(table, QNIndexPath::indexPathForRow(1, 1));
        QTRY_VERIFY(settledTop<QWidget>() && nav()->topViewController() != page);
        QCOMPARE(nav()->topViewController()->property("orderNo").toString(), QStringLiteral("SP2"));

        // An order without operations: the amount line only.
        nav()->popViewControllerAnimated(false);
        QTRY_VERIFY(settledTop<ECPVerificationListPageController>());
        auto *plain = qobject_cast<ECPVerificationListFooter *>(table->footerViewForSection(1));
        QVERIFY(plain);
        QCOMPARE(plain->height(), 40);
        QVERIFY(!plain->cellOpBGView()->isVisible());
    }

    // A stock-up page reports back: the tab of that type reloads the order named in the report,
    // wherever it now stands; an order that changed status leaves the tab.
    void reportedOrderReloads_data()
    {
        QTest::addColumn<QVariant>("filterType");
        QTest::addColumn<int>("newStatus");
        QTest::addColumn<QStringList>("orders");
        QTest::newRow("left the tab") << QVariant(1) << 2 << QStringList{"SP1", "SP2"};
        QTest::newRow("same status, replaced") << QVariant(1) << 1 << QStringList{"SP1", "SP2", "SP3"};
        QTest::newRow("another tab's report") << QVariant(2) << 2 << QStringList{"SP1", "SP2", "SP3"};
        QTest::newRow("no tab type") << QVariant() << 2 << QStringList{"SP1", "SP2", "SP3"};
    }
    void reportedOrderReloads()
    {
        QFETCH(QVariant, filterType);
        QFETCH(int, newStatus);
        QFETCH(QStringList, orders);
        setOrders({pvpOrder("SP1", 1), pvpOrder("SP2", 1), pvpOrder("SP3", 1)}, 3);
        ECPVerificationListPageController *page = openPage();
        ECPVerificationListController *list = tab(page, 0);
        QTRY_VERIFY(loaded(list));
        QJsonObject reloaded = pvpOrder("SP3", newStatus);
        reloaded.insert("orderStatusName", "已改");
        gateway()->setFixture(kPVPSingleRoute, pvpOk(reloaded));
        QVariantMap report{{"orderNo", "SP3"}, {"indexPath", QVariant::fromValue(QNIndexPath::indexPathForRow(0, 0))}};
        if (filterType.isValid())
            report.insert("filterType", filterType);
        // Sent as the stock-up pages send it, from a page above the list.
        auto *above = new QNBaseViewController;
        m_stage.push(above);
        QTRY_VERIFY(settledTop<QNBaseViewController>() == above);
        UIResponder_Callback::performOperationWithCallbackControllers(
            above, {"ECOrderListController", "ECOrderDetailController", "ECPVerificationListController"}, report);
        nav()->popViewControllerAnimated(false);
        QTRY_VERIFY(settledTop<ECPVerificationListPageController>());
        const bool reloads = filterType.isValid() && filterType.toInt() == 1;
        if (reloads) {
            QTRY_COMPARE(gateway()->count(kPVPSingleRoute), 1);
            QCOMPARE(gateway()->lastParam(kPVPSingleRoute).value("orderNo").toString(), QStringLiteral("SP3"));
        }
        QTRY_VERIFY(!list->isLoadingShown());
        QStringList shown;
        for (int s = 0; s < list->tableView()->numberOfSections(); ++s)
            shown << list->viewModel()->orderAt(s)->orderNo;
        QCOMPARE(shown, orders);
        if (reloads && newStatus == 1)
            QCOMPARE(qobject_cast<ECPVerificationListHeader *>(list->tableView()->headerViewForSection(2))->stateDes(),
                     QStringLiteral("已改"));
        if (!reloads)
            QCOMPARE(gateway()->count(kPVPSingleRoute), 0);
        // The title keeps the count until the next load.
        QCOMPARE(page->menuView()->titles().value(0), QStringLiteral("待备货(3)"));
    }

    void detailShowsSectionsAndDialsPlainNumbers()
    {
        const QJsonArray rows{QJsonObject{{"key", "订单号"}, {"value", "SP5"}},
                              QJsonObject{{"key", "提货人电话"}, {"value", "138-0013-8000"}, {"type", "tel"}},
                              QJsonObject{{"key", "自提点电话"}, {"value", "0755;rm -rf"}, {"type", "tel"}, {"upSpacing", 10}},
                              QJsonObject{{"key", "客服"}, {"value", "13800138000"}, {"type", "tel;copy"}},
                              QJsonObject{{"key", "物流"}, {"style", -3}}};
        gateway()->setFixture(kPVPDetailRoute, pvpOk(QJsonObject{{"orderNo", "SP5"}, {"keyValues", rows}}));
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECPVericationOrderDetailController"),
                                          {{"orderNo", "SP5"}});
        ECPVericationOrderDetailController *page = nullptr;
        QTRY_VERIFY((page = settledTop<ECPVericationOrderDetailController>()));
        QTRY_VERIFY(!page->isLoadingShown() && page->tableView()->numberOfSections() == 2);
        QCOMPARE(page->windowTitle(), QStringLiteral("订单详情"));
        QCOMPARE(gateway()->lastParam(kPVPDetailRoute).value("orderNo").toString(), QStringLiteral("SP5"));
        QNTableView *table = page->tableView();
        QCOMPARE(table->numberOfRowsInSection(0), 2);
        QCOMPARE(table->numberOfRowsInSection(1), 3);
        QCOMPARE(table->rectForRowAtIndexPath({1, 2}).height(), 0.01);
        QCOMPARE(page->tableViewHeightForFooterInSection(table, 1), 30.0);
        QCOMPARE(page->tableViewHeightForFooterInSection(table, 0), 0.01);
        QWidget *lastHeader = table->headerViewForSection(1);
        QVERIFY(lastHeader);
        QCOMPARE(lastHeader->palette().color(QPalette::Window), PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_sex")));

        QN_TAP_ROW(table, QNIndexPath::indexPathForRow(1, 0));
        QTRY_COMPARE(m_dialled.size(), 1);
        QCOMPARE(m_dialled.first().path(), QStringLiteral("138-0013-8000"));
        // Not a plain number, and not exactly "tel": nothing is dialled.
        QN_TAP_ROW(table, QNIndexPath::indexPathForRow(0, 1));
        QN_TAP_ROW(table, QNIndexPath::indexPathForRow(1, 1));
        QN_TAP_ROW(table, QNIndexPath::indexPathForRow(0, 0));
        QCOMPARE(m_dialled.size(), 1);
    }

    void isDialable_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("dialable");
        QTest::newRow("digits") << "13800138000" << true;
        QTest::newRow("plus and dashes") << "+86-755-8888" << true;
        QTest::newRow("spaces") << "138 0013 8000" << false;
        QTest::newRow("letters") << "1380013800a" << false;
        QTest::newRow("separator") << "0755;rm" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isDialable()
    {
        QFETCH(QString, number);
        QFETCH(bool, dialable);
        QCOMPARE(ECPVericationOrderDetailController::isDialable(number), dialable);
    }
};

QN_TEST_MAIN(tst_ECPVerificationListPages)
#include "tst_ECPVerificationListPages.moc"

// The exchange lists as child pages of a tabbed host (the after-sale management page's role),
// against the sandbox gateway: the request's keys, paging over three pages, a search that stays,
// the tab's reload on entry and on "listRefreshAllItem" of its own status only, the rows with
// their goods and button bars, a row opening the detail (not from its top gap), a confirmed and
// a dismissed delivery cancel, refusals that keep the row, and a re-ship through the ship page
// after which the list reads its tab again.

#include "ECEditGateTextField.h"
#include "ECStoreContext.h"
#include "ECExchangeRightsDetailViewController.h"
#include "ECExchangeRightsHandleTableViewCell.h"
#include "ECExchangeRightsListViewController.h"
#include "ECExpressTypeController.h"
#include "ECOrderLogisticsController.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECOrderSendGoodsScanSnNo.h"
#include "ECOrderSendGoodsSingleController.h"
#include "ECRightsPageTest.h"
#include "ECTestOrders.h"
#include "PZImageView.h"
#include "QNAlertView.h"
#include "QNBasePageController.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNGeneralButtonsView.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNBaseViewController.h"
#include "UIResponder_Callback.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "PZThemeManager.h"
#include "SandboxExchangeRights.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kExlListApi = QStringLiteral("VAVIrezorir.rights.getExchangeRightsList");
const QString kExlCancelApi = QStringLiteral("VAVIrezorir.rights.cancelExchangeDelivery");
const QString kExlReshipApi = QStringLiteral("VAVIrezorir.rights.deliveryExchange");
const QString kExlRights = QStringLiteral("zoDud#work.order#all,zoDud#work.rights#all");
const QString kExlCancelQuestion = QStringLiteral("取消发货后换货将关闭，是否确认取消？");
constexpr int kExlWaitMs = QNTestRunner::kPatienceMs;
} // namespace

// The management page's part the lists need: one exchange list per status tab, each told to
// reload when its tab is entered.
class ECExlHostPage : public QNBasePageController
{
    Q_OBJECT
public:
    explicit ECExlHostPage(QList<qint64> statuses) : m_statuses(std::move(statuses))
    {
        connect(this, &QNBasePageController::selectedIndexChanged, this, [this](int index) {
            if (index > 0 && index < lists.size() && lists.at(index))
                lists.at(index)->refreshListData();
        });
    }
    QList<QPointer<ECExchangeRightsListViewController>> lists;

protected:
    QStringList pageTitles() override
    {
        QStringList titles;
        for (qint64 status : m_statuses)
            titles << QStringLiteral("状态%1").arg(status);
        return titles;
    }
    QList<QWidget *> pageSubControllers() override
    {
        QList<QWidget *> pages;
        for (qint64 status : m_statuses) {
            auto *list = ECExchangeRightsListViewController::initWithStatus(status, ECStoreContext::current());
            lists.append(list);
            pages.append(list);
        }
        return pages;
    }

private:
    QList<qint64> m_statuses;
};

class tst_ECExchangeRightsList : public ECRightsPageTest
{
    Q_OBJECT


    static QStringList shownIds(ECExchangeRightsListViewController *list)
    {
        QStringList ids;
        for (qsizetype i = 0; i < list->listViewModel()->dataList().size(); ++i)
            ids << QString::number(list->listViewModel()->rowAt(i)->exchangeRightsId);
        return ids;
    }

    // A settled stage: nothing in flight, no loading view, the stack at rest.
    bool settled(ECExchangeRightsListViewController *list)
    {
        return QNTestRunner::waitFor([&] {
            return QNTestTransfers::running() == 0 && stackSettled() && !list->isLoadingShown()
                   && !list->tableView()->refreshHeader()->isRefreshing();
        });
    }

    // The host with lists of `statuses` pushed, its first list loaded.
    ECExlHostPage *openHost(const QList<qint64> &statuses)
    {
        auto *host = new ECExlHostPage(statuses);
        m_stage.push(host);
        if (!QNTestRunner::waitFor([&] { return !host->lists.isEmpty() && host->lists.first()
                                                && !host->lists.first()->listViewModel()->dataList().isEmpty(); }))
            return nullptr;
        if (!settled(host->lists.first()))
            return nullptr;
        return host;
    }

    static ECExchangeRightsHandleTableViewCell *rowCell(ECExchangeRightsListViewController *list, int row)
    {
        list->tableView()->scrollToRowAtIndexPath({0, row});
        QCoreApplication::processEvents();
        return qobject_cast<ECExchangeRightsHandleTableViewCell *>(list->tableView()->cellForRowAtIndexPath({0, row}));
    }

    static QAbstractButton *rowButton(ECExchangeRightsListViewController *list, int row, const QString &title)
    {
        ECExchangeRightsHandleTableViewCell *cell = rowCell(list, row);
        return cell ? barButtonTitled(cell->buttonsView(), title) : nullptr;
    }

    static bool wheelToEnd(QNTableView *table)
    {
        for (int turn = 0; turn < 16; ++turn)
            if (!QNTestInput::scroll(table->viewport(), QPoint(0, -720)))
                return false;
        return true;
    }

    // Back to the top as a user wheels up, then the pull that reloads.
    static bool pullToRefresh(QNTableView *table)
    {
        for (int turn = 0; turn < 16; ++turn)
            if (!QNTestInput::scroll(table->viewport(), QPoint(0, 720)))
                return false;
        return QNTestInput::swipe(table->viewport(), QPoint(0, 160));
    }

private slots:
    void initTestCase() { QVERIFY(startStage()); }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, kExlRights));
        m_gateway->service<SandboxExchangeRights>().reset();
        QNTestToast::clearAll();
    }

    // The request's keys: page 1 of 10, the status as held, the store by scene, the search only
    // once one is made (its kind 99 in place of 0, kept).
    void requestKeys_data()
    {
        QTest::addColumn<qint64>("scene");
        QTest::addColumn<QString>("store");
        QTest::newRow("scene 1: every store") << qint64(1) << "0";
        QTest::newRow("scene 6: every store") << qint64(6) << "0";
        QTest::newRow("scene 2: the workbench's store") << qint64(2) << "7001";
    }
    void requestKeys()
    {
        QFETCH(qint64, scene);
        QFETCH(QString, store);
        QNUserDefaults::setStr(QString::number(scene), QString::fromLatin1(ECStoreSceneTypeKey));
        auto model = ECExchangeRightsListViewModel::initWithVC(this, qint64(1));
        model->store = ECStoreContext::current(); // as the list page hands it
        QVariantMap params = model->listParams(true);
        QCOMPARE(params.value("pageSize").toInt(), 10);
        QCOMPARE(params.value("pageIndex").toInt(), 1);
        QCOMPARE(params.value("statuses").toLongLong(), qint64(1));
        QCOMPARE(params.value("ecBizStoreId").toString(), store);
        QVERIFY(!params.contains("keyWord"));
        QVERIFY(!params.contains("searchType"));

        model->searchKey = QStringLiteral("9007");
        params = model->listParams(true);
        QCOMPARE(params.value("keyWord").toString(), QStringLiteral("9007"));
        QCOMPARE(params.value("searchType").toLongLong(), qint64(99));
        QCOMPARE(model->searchType, qint64(99));
        model->searchType = 2;
        QCOMPARE(model->listParams(false).value("searchType").toLongLong(), qint64(2));
    }

    // The next page follows the rows loaded so far.
    void pageIndex_data()
    {
        QTest::addColumn<qint64>("loaded");
        QTest::addColumn<bool>("isHeader");
        QTest::addColumn<qint64>("page");
        QTest::newRow("refresh") << qint64(15) << true << qint64(1);
        QTest::newRow("nothing loaded") << qint64(0) << false << qint64(1);
        QTest::newRow("10 loaded") << qint64(10) << false << qint64(2);
        QTest::newRow("15 loaded") << qint64(15) << false << qint64(3);
        QTest::newRow("20 loaded") << qint64(20) << false << qint64(3);
    }
    void pageIndex()
    {
        QFETCH(qint64, loaded);
        QFETCH(bool, isHeader);
        QFETCH(qint64, page);
        auto model = ECExchangeRightsListViewModel::initWithVC(this, qint64(0));
        model->store = ECStoreContext::current(); // as the list page hands it
        model->loadTotalCount = loaded;
        QCOMPARE(model->getPageIndexWithIsHeader(isHeader), page);
    }

    // 25 exchanges: pages of 10, 10 and 5, then no more; each page asked with its index.
    void pagesThroughTheList()
    {
        ECExlHostPage *host = openHost({0});
        QVERIFY(host);
        ECExchangeRightsListViewController *list = host->lists.first();
        QCOMPARE(m_gateway->lastParam(kExlListApi).value("pageIndex").toInt(), 1);
        QCOMPARE(m_gateway->lastParam(kExlListApi).value("statuses").toInt(), 0);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 10);
        QCOMPARE(list->listViewModel()->allTotalCount, qint64(25));
        QVERIFY(!list->tableView()->refreshFooter()->isRefreshHidden());

        QVERIFY(wheelToEnd(list->tableView()));
        QTRY_COMPARE_WITH_TIMEOUT(list->tableView()->numberOfRowsInSection(0), 20, kExlWaitMs);
        QCOMPARE(m_gateway->lastParam(kExlListApi).value("pageIndex").toInt(), 2);
        QVERIFY(settled(list));
        QVERIFY(wheelToEnd(list->tableView()));
        QTRY_COMPARE_WITH_TIMEOUT(list->tableView()->numberOfRowsInSection(0), 25, kExlWaitMs);
        QCOMPARE(m_gateway->lastParam(kExlListApi).value("pageIndex").toInt(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(list->tableView()->refreshFooter()->state(), QNRefreshFooter::State::NoMoreData, kExlWaitMs);
        QCOMPARE(shownIds(list).constFirst(), QStringLiteral("9001"));
        QCOMPARE(shownIds(list).constLast(), QStringLiteral("9025"));
        QCOMPARE(list->listViewModel()->loadTotalCount, qint64(25));

        // A pull reloads from page 1 and replaces the rows.
        const int before = m_gateway->count(kExlListApi);
        QVERIFY(pullToRefresh(list->tableView()));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExlListApi), before + 1, kExlWaitMs);
        QCOMPARE(m_gateway->lastParam(kExlListApi).value("pageIndex").toInt(), 1);
        QVERIFY(settled(list));
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 10);
    }

    // A row: its status, goods and quantity; waiting exchanges carry a two-button bar, the others
    // none; the bar's buttons in the reverse of the server's order.
    void rowsShowTheExchange()
    {
        ECExlHostPage *host = openHost({0});
        QVERIFY(host);
        ECExchangeRightsListViewController *list = host->lists.first();
        ECExchangeRightsHandleTableViewCell *cell = rowCell(list, 0);
        QVERIFY(cell);
        QCOMPARE(cell->rightsStyleLabel()->text(), QStringLiteral("待商家发货"));
        QCOMPARE(cell->rightsGoodsTitleLabel()->text(), QStringLiteral("纯棉圆领 T 恤"));
        QCOMPARE(cell->rightGoodsSkuLabel()->text(), QStringLiteral("白色;L"));
        QCOMPARE(cell->rightGoodsAdressLabel()->text(), QStringLiteral("杭州一号仓"));
        QCOMPARE(cell->rightsGoodsNumLabel()->text(), QStringLiteral("x1"));
        QCOMPARE(cell->rightsGoodsTitileHeightCons(), 17);
        QCOMPARE(cell->rightsStyleLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(list->tableView()->rectForRowAtIndexPath({0, 0}).height(), 215.0);
        QVERIFY(cell->bottomView()->isVisible());
        QCOMPARE(cell->GoodsViewBottomCons(), 50);
        const QList<QNGeneralButtonsModel> models = cell->buttonsView()->buttonsModels();
        QCOMPARE(models.size(), 2);
        QCOMPARE(models.at(0).title, QStringLiteral("取消发货"));
        QCOMPARE(models.at(0).operationType, QStringLiteral("9"));
        QCOMPARE(models.at(1).title, QStringLiteral("发货"));
        QCOMPARE(models.at(1).operationType, QStringLiteral("8"));
        QVERIFY(rowButton(list, 0, QStringLiteral("发货")));

        // Row 1 (法式衬衫) has no SKU text: a two-line title.
        ECExchangeRightsHandleTableViewCell *second = rowCell(list, 1);
        QVERIFY(second);
        QCOMPARE(second->rightsGoodsTitileHeightCons(), 34);

        // An exchange already re-shipped (the status-2 tab): no bar, the plain height.
        ECExlHostPage *shippedHost = openHost({2});
        QVERIFY(shippedHost);
        ECExchangeRightsListViewController *shipped = shippedHost->lists.first();
        ECExchangeRightsHandleTableViewCell *done = rowCell(shipped, 0);
        QVERIFY(done);
        QCOMPARE(done->rightsStyleLabel()->text(), QStringLiteral("待买家收货"));
        QVERIFY(!done->bottomView()->isVisible());
        QVERIFY(!done->buttonsView());
        QCOMPARE(done->GoodsViewBottomCons(), 0);
        QCOMPARE(shipped->tableView()->rectForRowAtIndexPath({0, 0}).height(), 165.0);
    }

    // The bar's colours: with several operations the server's first is black, every other (and
    // a single one) the theme colour; a row whose operations are all dropped has no bar.
    void barColours_data()
    {
        QTest::addColumn<QJsonArray>("operations");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("colours");
        const QJsonObject a{{"name", "甲"}, {"operationType", 8}, {"permissionCode", "zoDud#work.rights#all"}};
        const QJsonObject b{{"name", "乙"}, {"operationType", 9}, {"permissionCode", ""}};
        const QJsonObject dropped{{"name", "丙"}, {"operationType", 8}, {"permissionCode", "zoDud#work.rights#none"}};
        QTest::newRow("two: reversed, the first black") << QJsonArray{a, b} << QStringList{"乙", "甲"}
                                                        << QStringList{"kMain_one", "kMain_black"};
        QTest::newRow("one: the theme colour") << QJsonArray{a} << QStringList{"甲"} << QStringList{"kMain_one"};
        QTest::newRow("all dropped: no bar") << QJsonArray{dropped} << QStringList{} << QStringList{};
    }
    void barColours()
    {
        QFETCH(QJsonArray, operations);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, colours);
        const QJsonObject row{{"id", "9100"}, {"rightsNo", "8100"}, {"orderNo", "2026121800000031"},
                              {"exchangeStatusName", "待商家发货"}, {"operations", operations}};
        m_gateway->setFixture(kExlListApi, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"},
                                                       {"data", QJsonObject{{"pageList", QJsonArray{row}}, {"totalCount", 1}}}});
        ECExlHostPage *host = openHost({1});
        QVERIFY(host);
        ECExchangeRightsListViewController *list = host->lists.first();
        ECExchangeRightsHandleTableViewCell *cell = rowCell(list, 0);
        QVERIFY(cell);
        QCOMPARE(list->tableView()->rectForRowAtIndexPath({0, 0}).height(), titles.isEmpty() ? 165.0 : 215.0);
        if (titles.isEmpty()) {
            QVERIFY(!cell->buttonsView());
            QVERIFY(!cell->bottomView()->isVisible());
            return;
        }
        const QList<QNGeneralButtonsModel> models = cell->buttonsView()->buttonsModels();
        QCOMPARE(models.size(), titles.size());
        for (qsizetype i = 0; i < models.size(); ++i) {
            QCOMPARE(models.at(i).title, titles.at(i));
            QCOMPARE(models.at(i).titleColor, PZThemeManager::tm_colorWithID(colours.at(i)));
            QCOMPARE(models.at(i).boderColor, PZThemeManager::tm_colorWithID(colours.at(i)));
            QCOMPARE(models.at(i).generalButtonType, qint64(4));
        }
    }

    // A search narrows the list and stays for later loads; an empty one changes nothing.
    void searchStays()
    {
        ECExlHostPage *host = openHost({1});
        QVERIFY(host);
        ECExchangeRightsListViewController *list = host->lists.first();
        QCOMPARE(list->listViewModel()->allTotalCount, qint64(12));
        const int before = m_gateway->count(kExlListApi);
        list->searchListWithSearchKey(QStringLiteral("法式衬衫"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExlListApi), before + 1, kExlWaitMs);
        QVERIFY(settled(list));
        QCOMPARE(shownIds(list), (QStringList{"9002", "9007", "9012"}));
        QJsonObject sent = m_gateway->lastParam(kExlListApi);
        QCOMPARE(sent.value("keyWord").toString(), QStringLiteral("法式衬衫"));
        QCOMPARE(sent.value("searchType").toInt(), 1);

        list->searchListWithSearchKey(QString(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kExlWaitMs);
        QCOMPARE(m_gateway->count(kExlListApi), before + 1);
        QCOMPARE(list->searchKey(), QStringLiteral("法式衬衫"));

        // A pull keeps the search.
        QVERIFY(pullToRefresh(list->tableView()));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExlListApi), before + 2, kExlWaitMs);
        sent = m_gateway->lastParam(kExlListApi);
        QCOMPARE(sent.value("keyWord").toString(), QStringLiteral("法式衬衫"));
        QCOMPARE(sent.value("searchType").toInt(), 1);
        QVERIFY(settled(list));
        QCOMPARE(shownIds(list).size(), 3);
    }

    // Entering a tab reloads its list; "listRefreshAllItem" reloads only the list of its status.
    void tabsAndRefreshCallbacks()
    {
        ECExlHostPage *host = openHost({1, 2});
        QVERIFY(host);
        ECExchangeRightsListViewController *waiting = host->lists.at(0);
        ECExchangeRightsListViewController *shipped = host->lists.at(1);
        QCOMPARE(m_gateway->lastParam(kExlListApi).value("statuses").toInt(), 1);

        // Entering the second tab loads its list, of its own status.
        int before = m_gateway->count(kExlListApi);
        QN_TAP(host->menuView(), host->menuView()->itemRect(1).center().toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kExlListApi) > before, kExlWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!shipped->listViewModel()->dataList().isEmpty(), kExlWaitMs);
        QVERIFY(settled(shipped));
        QCOMPARE(m_gateway->lastParam(kExlListApi).value("statuses").toInt(), 2);
        QCOMPARE(shipped->listViewModel()->allTotalCount, qint64(6));
        // And entering it again reloads it.
        QN_TAP(host->menuView(), host->menuView()->itemRect(0).center().toPoint());
        QVERIFY(settled(waiting));
        before = m_gateway->count(kExlListApi);
        QN_TAP(host->menuView(), host->menuView()->itemRect(1).center().toPoint());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExlListApi), before + 1, kExlWaitMs);
        QCOMPARE(m_gateway->lastParam(kExlListApi).value("statuses").toInt(), 2);
        QVERIFY(settled(shipped));
        before = m_gateway->count(kExlListApi) - 1;

        // A page's notice for status 2 reaches both lists; only the status-2 list reloads.
        auto *sender = new QNBaseViewController;
        m_stage.push(sender);
        UIResponder_Callback::performOperationWithCallbackControllers(
            sender, {QStringLiteral("ECExchangeRightsListViewController")},
            {{"operationType", "listRefreshAllItem"}, {"status", 2}});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExlListApi), before + 2, kExlWaitMs);
        QCOMPARE(m_gateway->lastParam(kExlListApi).value("statuses").toInt(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kExlWaitMs);
        // Another status, or another event, reloads nothing.
        UIResponder_Callback::performOperationWithCallbackControllers(
            sender, {QStringLiteral("ECExchangeRightsListViewController")},
            {{"operationType", "listRefreshAllItem"}, {"status", 3}});
        UIResponder_Callback::performOperationWithCallbackControllers(
            sender, {QStringLiteral("ECExchangeRightsListViewController")}, {{"operationType", "commomRefresh"}, {"status", 1}});
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kExlWaitMs);
        QCOMPARE(m_gateway->count(kExlListApi), before + 2);
        QCOMPARE(waiting->listViewModel()->allTotalCount, qint64(12));
    }

    // A row opens its detail with its id, the list's status and its place; the row's top gap
    // takes the touch and opens nothing.
    void rowOpensTheDetail()
    {
        ECExlHostPage *host = openHost({1});
        QVERIFY(host);
        ECExchangeRightsListViewController *list = host->lists.first();
        ECExchangeRightsHandleTableViewCell *cell = rowCell(list, 1);
        QVERIFY(cell);
        QN_TAP(cell, QPoint(cell->width() / 2, 10));
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kExlWaitMs);
        QCOMPARE(top(), static_cast<QWidget *>(host));

        QN_TAP(cell, QPoint(cell->width() / 2, 30));
        ECExchangeRightsDetailViewController *detail = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((detail = qobject_cast<ECExchangeRightsDetailViewController *>(top())) != nullptr, kExlWaitMs);
        QCOMPARE(detail->exchangeRightsId, QStringLiteral("9002"));
        QCOMPARE(detail->status.toLongLong(), qint64(1));
        QCOMPARE(detail->indexPath, (QNIndexPath{0, 1}));
    }

    // The cancel asks first: "取消" sends nothing; "确认" cancels the exchange's delivery with
    // its after-sale and exchange numbers, and the list reloads without it.
    void cancelDelivery()
    {
        ECExlHostPage *host = openHost({1});
        QVERIFY(host);
        ECExchangeRightsListViewController *list = host->lists.first();
        QAbstractButton *cancel = rowButton(list, 0, QStringLiteral("取消发货"));
        QVERIFY(cancel);
        QN_TAP(cancel);
        QVERIFY(answerAlert(kExlCancelQuestion, QStringLiteral("取消")));
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kExlWaitMs);
        QCOMPARE(m_gateway->count(kExlCancelApi), 0);

        const int lists = m_gateway->count(kExlListApi);
        cancel = rowButton(list, 0, QStringLiteral("取消发货"));
        QVERIFY(cancel);
        QN_TAP(cancel);
        QVERIFY(answerAlert(kExlCancelQuestion, QStringLiteral("确认")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExlCancelApi), 1, kExlWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kExlCancelApi);
        QCOMPARE(sent.value("rightsNo").toVariant().toLongLong(), qint64(8001));
        QCOMPARE(sent.value("exchangeNo").toVariant().toLongLong(), qint64(9001));
        QCOMPARE(sent.value("cancelType").toInt(), 4);
        QCOMPARE(sent.value("operationSource").toInt(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExlListApi), lists + 1, kExlWaitMs);
        QVERIFY(settled(list));
        QCOMPARE(shownIds(list).constFirst(), QStringLiteral("9002"));
        QCOMPARE(list->listViewModel()->allTotalCount, qint64(11));
    }

    // A refused cancel keeps the row and reloads nothing: a refusal without a reason (success
    // false), an answer without data or of the wrong kind show no toast at all; a failed request
    // is told by the request's own toast.
    void refusedCancelKeepsTheRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("success false, no reason") << 2 << QJsonObject() << QString();
        QTest::newRow("no data") << 0 << QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}} << QString();
        QTest::newRow("success of the wrong kind")
            << 0 << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"success", "no"}}}} << QString();
        QTest::newRow("refused with a reason")
            << 0 << QJsonObject{{"errcode", "30021"}, {"errmsg", "该换货单当前状态不可取消发货"}}
            << QStringLiteral("该换货单当前状态不可取消发货");
    }
    void refusedCancelKeepsTheRow()
    {
        QFETCH(int, row);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        if (!answer.isEmpty())
            m_gateway->setFixture(kExlCancelApi, answer);
        ECExlHostPage *host = openHost({1});
        QVERIFY(host);
        ECExchangeRightsListViewController *list = host->lists.first();
        const QStringList before = shownIds(list);
        const int lists = m_gateway->count(kExlListApi);
        QAbstractButton *cancel = rowButton(list, row, QStringLiteral("取消发货"));
        QVERIFY(cancel);
        QN_TAP(cancel);
        QVERIFY(answerAlert(kExlCancelQuestion, QStringLiteral("确认")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExlCancelApi), 1, kExlWaitMs);
        QVERIFY(settled(list));
        QCOMPARE(m_gateway->count(kExlListApi), lists);
        QCOMPARE(shownIds(list), before);
        QVERIFY(!list->isLoadingShown());
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::appears(toast));
        else
            QVERIFY(!QNTestToast::shown());
    }

    // "发货" opens the ship page in exchange mode for the row's exchange; after the re-ship the
    // page goes back and the list reads its tab again, the exchange gone from it.
    void reshipThroughTheShipPage()
    {
        ECExlHostPage *host = openHost({1});
        QVERIFY(host);
        ECExchangeRightsListViewController *list = host->lists.first();
        QAbstractButton *ship = rowButton(list, 0, QStringLiteral("发货"));
        QVERIFY(ship);
        QN_TAP(ship);
        ECOrderSendGoodsSingleController *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<ECOrderSendGoodsSingleController *>(top())) != nullptr, kExlWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && QNTestTransfers::running() == 0 && !page->isLoadingShown(), kExlWaitMs);
        QVERIFY(page->isExchangeMode());
        QCOMPARE(page->rightsModel.exchangeRightsId, qint64(9001));
        QCOMPARE(page->rightsModel.rightsNo, qint64(8001));
        QCOMPARE(page->rightsModel.orderNo, qint64(2026121800000031));
        QCOMPARE(page->status.toLongLong(), qint64(1));

        // The courier company typed by hand, its waybill number entered.
        ECOrderLogisticsController *form = page->logisticsController();
        const int companyRow = form->rowOfCellType(QStringLiteral("courierCompany"));
        QVERIFY(companyRow >= 0);
        QVERIFY(QNTestTable::tapRow(form->tableView(), {0, companyRow}));
        ECExpressTypeController *picker = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && (picker = qobject_cast<ECExpressTypeController *>(top())) != nullptr, kExlWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(picker->viewModel()->dataList().size() >= 10 && !picker->isLoadingShown(), kExlWaitMs);
        int row = -1;
        for (int i = 0; i < picker->viewModel()->dataList().size(); ++i)
            if (picker->viewModel()->expressAt(i)->dispalyName() == QStringLiteral("顺丰速运-手填单号"))
                row = i;
        QVERIFY(row >= 0);
        QVERIFY(QNTestTable::tapRow(picker->tableView(), {0, row}));
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && top() == page && !page->isLoadingShown(), kExlWaitMs);
        const int numberRow = form->rowOfCellType(QStringLiteral("courierNumber"));
        auto *number = qobject_cast<ECOrderSendGoodsScanSnNo *>(form->tableView()->cellForRowAtIndexPath({0, numberRow}));
        QVERIFY(number);
        QN_TAP(number->textField());
        QTest::keyClicks(number->textField(), QStringLiteral("SF9001"));

        const int lists = m_gateway->count(kExlListApi);
        QN_TAP(page->sendGoodBtn());
        QVERIFY(answerAlert(QStringLiteral("确定发货?"), QStringLiteral("发货")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExlReshipApi), 1, kExlWaitMs);
        QCOMPARE(m_gateway->lastParam(kExlReshipApi).value("exchangeNo").toString(), QStringLiteral("9001"));
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(host), kExlWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExlListApi), lists + 1, kExlWaitMs);
        QCOMPARE(m_gateway->lastParam(kExlListApi).value("statuses").toInt(), 1);
        QVERIFY(settled(list));
        QVERIFY(!shownIds(list).contains(QStringLiteral("9001")));
        QCOMPARE(m_gateway->service<SandboxExchangeRights>().exchange("9001")->value("exchangeStatus").toInt(), 2);
    }

    // A search made while a reload is on its way is sent at once; the older answer, arriving
    // after it, is dropped and the search's rows stay.
    void searchDuringAReload()
    {
        ECExlHostPage *host = openHost({1});
        QVERIFY(host);
        ECExchangeRightsListViewController *list = host->lists.first();
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        m_gateway->setBehaviour(kExlListApi, hold);
        const int before = m_gateway->count(kExlListApi);
        QVERIFY(pullToRefresh(list->tableView()));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kExlListApi), 1, kExlWaitMs);
        list->searchListWithSearchKey(QStringLiteral("法式衬衫"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExlListApi), before + 2, kExlWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(shownIds(list), (QStringList{"9002", "9007", "9012"}), kExlWaitMs);
        m_gateway->release(kExlListApi);
        QVERIFY(settled(list));
        QCOMPARE(shownIds(list), (QStringList{"9002", "9007", "9012"}));
        QCOMPARE(list->listViewModel()->allTotalCount, qint64(3));
    }

    // A list answer of the wrong shape: a clear message, the rows kept.
    void malformedAnswerKeepsTheRows()
    {
        ECExlHostPage *host = openHost({1});
        QVERIFY(host);
        ECExchangeRightsListViewController *list = host->lists.first();
        const QStringList before = shownIds(list);
        m_gateway->setFixture(kExlListApi, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"pageList", "oops"}, {"totalCount", 25}}}});
        QVERIFY(pullToRefresh(list->tableView()));
        QVERIFY(QNTestToast::appears(QStringLiteral("换货单数据格式错误")));
        QVERIFY(settled(list));
        QCOMPARE(shownIds(list), before);
    }
};

QN_TEST_MAIN(tst_ECExchangeRightsList)
#include "tst_ECExchangeRightsList.moc"

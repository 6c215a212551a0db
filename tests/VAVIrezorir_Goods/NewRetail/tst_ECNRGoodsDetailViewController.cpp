// The new-retail goods detail as a store manager uses it against the sandbox gateway: the head
// shows the goods' picture, title, stock and shelf button; the shelf button appears only with the
// shelf right and changes the shelf state after its confirmation, telling the goods list that
// opened the page; the preview opens the goods' own page only at an https (or loopback) address
// and toasts "商品已删除" when the goods have none; goods not sold online offer no share item;
// the four tabs come in order with sales properties first, and the head folds as a tab page is
// scrolled up and comes back when it is pulled down.

#include "QNTestMain.h"
#include "NRGoodsTestStage.h"
#include "VAVIrezorir_GoodsModule.h"
#include "QNClassRegistry.h"
#include "CTMediator.h"
#include "ECNRGoodsDetailPageController.h"
#include "ECNRGoodsDetailViewController.h"
#include "ECNRGoodsDetailListController.h"
#include "ECNRGoodsDetailGoodsfilesController.h"
#include "ECNRGoodsDetaiMalldetailsController.h"
#include "ECNRGoodsDetailViewModel.h"
#include "ECNRGoodsListController.h"
#include "ECNRGoodsMarketActivitiesListController.h"
#include "ECNRGoodsShareController.h"
#include "ECGoodsDetailWebController.h"
#include "ECTestStore.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBarButtonItem.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageMenuView.h"
#include "QNSVP.h"
#include "QNShareController.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNWidgetLookCheck.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxNewRetailDetail.h"
#include "SandboxNewRetailGoods.h"
#include "SandboxNewRetailPrices.h"
#include "QNTestHandOff.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace {
// The detail request goes by an API name, the shelf change by a path. Holding, refusing and
// counting requests works only with exactly these texts.
const QString kNrDetailApi = QStringLiteral("VAVIrezorir.goods.queryGoodsDetail");
const QString kNrDetailShelfRoute = QStringLiteral("/zodud/ec/goods/updateGoodsShelfStatus");

} // namespace

// Runs the real page in a navigation stack. Most tests reach it through openDetail() and compare
// what it shows with the gateway's own record of the goods. Tests whose detail is refused or held
// send the router action themselves.
class tst_ECNRGoodsDetailViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Carries the navigation and the gateway for all tests; init() resets it, so no test may count
    // on a page left open by another.
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // The top page is looked at or judged only when no transition is under way, so a page still
    // moving in is neither tapped nor taken for the result.
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // The detail of `goodsId` opened through the goods router, as the push dispatcher and the
    // other modules open it; `extra` adds the opener's keys. Waits until the head is filled.
    ECNRGoodsDetailViewController *openDetail(qint64 goodsId, const QVariantMap &extra = {})
    {
        // Requests of earlier steps end first, so what is on its way afterwards belongs to the
        // page opened here.
        if (!QNTestRunner::waitFor([] { return QNTestTransfers::running() == 0; }))
            return nullptr;
        // The opener's keys go in first, and the two inserts after them replace any of the same
        // name. `extra` can therefore add keys but not change the goods or the opener.
        QVariantMap params = extra;
        params.insert(QStringLiteral("goodsId"), goodsId);
        params.insert(QStringLiteral("superController"), QVariant::fromValue<QObject *>(nav()->topViewController()));
        CTMediator::sharedInstance()->performAction(QStringLiteral("goToECGoods_NRGoodsDetail:parameter:"),
                                                    {QVariant::fromValue<QObject *>(nav()->topViewController()), params});
        ECNRGoodsDetailViewController *page = nullptr;
        // A filled title and existing tabs both need the detail's answer, so this wait cannot
        // succeed while the detail is refused or held.
        const bool opened = QNTestRunner::waitFor([&] {
            page = settled() ? qobject_cast<ECNRGoodsDetailViewController *>(nav()->topViewController()) : nullptr;
            return page && page->pageManage() && !page->goodsTitle()->text().isEmpty();
        });
        // After a timeout `page` may still point to a page that is only half filled, so the wait's
        // result decides, not the pointer. Callers check for null.
        return opened ? page : nullptr;
    }

    // The detail as the gateway answers it now, its own address filled in where the fixtures
    // name it (picture addresses), so it compares with what the page received.
    QJsonObject gatewayDetail(qint64 goodsId) const
    {
        // Unknown goods give an empty object, whose fields then read as empty texts, zeros or
        // false.
        const QJsonObject raw =
            m_gateway->service<SandboxNewRetailDetail>().detail(goodsId, m_gateway->baseUrl()).value_or(QJsonObject());
        // The markers are replaced in the JSON's text, which is why the object is written out and
        // parsed again. The port is known only at run time.
        const QByteArray filled = SandboxGateway::substituteMarkers(QJsonDocument(raw).toJson(QJsonDocument::Compact),
                                                                    m_gateway->port(), QDateTime::currentDateTime());
        return QJsonDocument::fromJson(filled).object();
    }

    // The last presented alert may be an earlier one that is closed by now, so only a visible one
    // counts. Null after the timeout.
    static QNAlertController *shownAlert()
    {
        QNAlertController *alert = nullptr;
        (void)QNTestRunner::waitFor([&alert] {
            alert = QNAlertView::lastPresented();
            return alert && alert->isVisible();
        });
        return alert && alert->isVisible() ? alert : nullptr;
    }

    // The share item is a bar button with a custom view. Null means that there is no item or that
    // its view is no button, and tests use it to show that sharing is not offered.
    static QAbstractButton *shareButton(QWidget *page)
    {
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(page);
        return item ? qobject_cast<QAbstractButton *>(item->customView()) : nullptr;
    }

private slots:
    // The gateway pointer is taken only after the start has succeeded, since the stage provides
    // it.
    void initTestCase()
    {
        QVERIFY(NRGoodsTestStage::start(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        // Tests change shelf states, refusal texts and page addresses in these two services. Both
        // go back to their own data here, so the goods ids keep the meaning the data rows give
        // them.
        m_gateway->service<SandboxNewRetailGoods>().reset();
        m_gateway->service<SandboxNewRetailDetail>().reset();
        // Also undoes the change of store made in aForgedShelfChangeIsRefused() and the reduced
        // rights of theShelfRightGatesTheButton().
        ECTestStore::actAsNewRetailStore(NRGoodsTestStage::managerRights());
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    // Qt Test calls this after a failed test too, so the goods module that openDetail() is routed
    // through is registered again before the next one either way.
    void cleanup()
    {
        VAVIrezorir_GoodsModule::registerModule();
    }

    // ---- the head

    void headShowsTheGoods_data()
    {
        // Text and tag name the action a tap would take, not the present state: 100 with "下架" for
        // goods on the shelf, 101 with "上架" for goods taken off.
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("shareItem");
        QTest::newRow("on sale") << qint64(560001) << QStringLiteral("下架") << 100 << true;
        QTest::newRow("off the shelf") << qint64(560002) << QStringLiteral("上架") << 101 << true;
        // Not being sold online removes the share item alone; the shelf button stays.
        QTest::newRow("not sold online") << qint64(560003) << QStringLiteral("下架") << 100 << false;
        QTest::newRow("sold out") << qint64(560006) << QStringLiteral("下架") << 100 << true;
    }
    void headShowsTheGoods()
    {
        QFETCH(qint64, goodsId);
        QFETCH(QString, button);
        QFETCH(int, tag);
        QFETCH(bool, shareItem);
        ECNRGoodsDetailViewController *page = openDetail(goodsId);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("商品详情"));
        QCOMPARE(m_gateway->lastParam(kNrDetailApi).value("goodsId").toInteger(), goodsId);
        // The expected texts come from the same service that answered the page, so a change to the
        // fixtures does not break the comparison.
        const QJsonObject detail = gatewayDetail(goodsId);
        QCOMPARE(page->goodsTitle()->text(), detail.value("title").toString());
        // toString() gives an empty text for a JSON number, so this helper expects the stock as
        // text, as the detail delivers it.
        const auto stock = [](const QJsonValue &value) {
            return value.toString().isEmpty() ? QStringLiteral("~") : value.toString();
        };
        QCOMPARE(page->goodsSellOnLabel()->text(), QStringLiteral("线上可售:") + stock(detail.value("onlineStockNum")));
        QCOMPARE(page->goodsSellDownLabel()->text(), QStringLiteral("线下可售:") + stock(detail.value("offlineStockNum")));
        QVERIFY(page->opBtn());
        QN_REACHABLE(page->opBtn());
        QCOMPARE(page->opBtn()->text(), button);
        QCOMPARE(page->opBtn()->property("tag").toInt(), tag);
        // The flag and the item in the bar are checked separately, because the one could be right
        // while the other was not updated.
        QCOMPARE(page->canShare(), shareItem);
        QCOMPARE(shareButton(page) != nullptr, shareItem);
        QVERIFY(page->isOnTop());
    }

    // The texts are written out here, not built with the helper in headShowsTheGoods(), so the
    // tilde is checked without repeating the rule being tested.
    void emptyStockTextsShowATilde()
    {
        ECNRGoodsDetailViewController *page = openDetail(560003);
        QVERIFY(page);
        QCOMPARE(page->goodsSellOnLabel()->text(), QStringLiteral("线上可售:~"));
        QCOMPARE(page->goodsSellDownLabel()->text(), QStringLiteral("线下可售:~"));
    }

    // Needs no page: the record makes the text itself from the two prices and the currency sign it
    // is given.
    void displayPrice_data()
    {
        QTest::addColumn<QString>("minPrice");
        QTest::addColumn<QString>("maxPrice");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a range") << "9.9" << "19.9" << QStringLiteral("￥9.90~19.90");
        // The prices are compared as amounts, not as texts: "12" and "12.00" give one price
        // without a range.
        QTest::newRow("equal prices") << "12" << "12.00" << QStringLiteral("￥12.00");
        // 5.004 becomes 5.00 at two decimals, the same as the lowest price, so a range would only
        // show one number twice.
        QTest::newRow("equal to two decimals") << "5" << "5.004" << QStringLiteral("￥5.00");
        // A missing price counts as 0.00 and still makes a range. The currency sign stands once,
        // in front of the lower price.
        QTest::newRow("no lowest price") << "" << "3" << QStringLiteral("￥0.00~3.00");
    }
    void displayPrice()
    {
        QFETCH(QString, minPrice);
        QFETCH(QString, maxPrice);
        QFETCH(QString, shown);
        const ECNRGoodsDetailModel record = ECNRGoodsDetailModel::fromJson(
            {{"goodsId", 560001}, {"minSalePrice", minPrice}, {"maxSalePrice", maxPrice}}, QStringLiteral("￥"));
        QCOMPARE(record.disPlaySalePrice, shown);
    }

    void aFailedDetailLeavesThePageOpened()
    {
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("31001");
        refused.errmsg = QStringLiteral("商品不存在");
        m_gateway->setBehaviour(kNrDetailApi, refused);
        // Built by hand because openDetail() waits for a filled title, which a refused detail
        // never brings.
        QVariantMap params{{QStringLiteral("goodsId"), 560001},
                           {QStringLiteral("superController"), QVariant::fromValue<QObject *>(nav()->topViewController())}};
        CTMediator::sharedInstance()->performAction(QStringLiteral("goToECGoods_NRGoodsDetail:parameter:"),
                                                    {QVariant::fromValue<QObject *>(nav()->topViewController()), params});
        QVERIFY(QNTestToast::appears(QStringLiteral("商品不存在")));
        auto *page = qobject_cast<ECNRGoodsDetailViewController *>(nav()->topViewController());
        QVERIFY(page);
        // The checks that follow look for things that are absent. They mean something only once
        // the answer has been dealt with; before that, the title would be empty anyway.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // The tabs are made from the detail, so a page without one has none, though it stays open
        // on top.
        QVERIFY(!page->pageManage());
        QVERIFY(page->goodsTitle()->text().isEmpty());
        QVERIFY(!shareButton(page));
    }

    // ---- the shelf button

    void theShelfRightGatesTheButton_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("button");
        QTest::newRow("all rights") << NRGoodsTestStage::managerRights() << true;
        // The list holds this one code, so none of the manager's other rights is needed for the
        // button.
        QTest::newRow("the shelf right alone") << QStringLiteral("zoDud#work.newretailgoods") << true;
        // Codes are compared whole. "zoDud#work.newretailgoods#all" begins with the shelf code but
        // does not grant it.
        QTest::newRow("only a longer code") << QStringLiteral("zoDud#work.newretailgoods#all") << false;
        QTest::newRow("only the price right") << QStringLiteral("zoDud#work.nrgoodsupprice") << false;
        QTest::newRow("the micro-mall goods right") << QStringLiteral("zoDud#work.goods#all") << false;
    }
    void theShelfRightGatesTheButton()
    {
        QFETCH(QString, rights);
        QFETCH(bool, button);
        // Replaces the manager's rights from init(), and has to come before the page opens and
        // builds its buttons.
        ECTestStore::actAsNewRetailStore(rights);
        ECNRGoodsDetailViewController *page = openDetail(560001);
        QVERIFY(page);
        // Without the right there is no button at all, not a hidden or disabled one, so other code
        // has to check opBtn() for null.
        QCOMPARE(page->opBtn() != nullptr, button);
        // Preview and share stay either way.
        QN_REACHABLE(page->previewBtn());
        QVERIFY(shareButton(page));
        QN_REACHABLE(shareButton(page));
        // "预览" and "下架" in the app's outlined buttons, never the platform's grey ones.
        const QStringList faults = QNWidgetLookCheck::phoneWidgetFaults(page);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void cancellingTheConfirmationSendsNothing()
    {
        ECNRGoodsDetailViewController *page = openDetail(560001);
        QVERIFY(page);
        QN_TAP(page->opBtn());
        QNAlertController *alert = shownAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("确认下架该商品"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("取消")));
        // The alert must be gone before the count is read, so that closing it has had its chance
        // to send something.
        QTRY_VERIFY(!alert->isVisible());
        // Zero requests is the point here; the unchanged text alone could also come from a request
        // that was refused.
        QCOMPARE(m_gateway->count(kNrDetailShelfRoute), 0);
        QCOMPARE(page->opBtn()->text(), QStringLiteral("下架"));
    }

    void aShelfChangeFlipsTheButtonAndTellsTheList_data()
    {
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("tagAfter");
        QTest::addColumn<bool>("isPutAway");
        // `isPutAway` reads the other way round from its name: 1 means off the shelf. Taking
        // 560001 off sends 1, turns the button from "下架" with 100 into "上架" with 101, and leaves
        // true at the gateway.
        QTest::newRow("take off") << qint64(560001) << QStringLiteral("确认下架该商品") << 1 << QStringLiteral("已下架该商品")
                                  << QStringLiteral("上架") << 101 << true;
        // The reverse: 0 puts the goods back, and the button offers taking them off again.
        QTest::newRow("put on") << qint64(560002) << QStringLiteral("确认上架该商品") << 0 << QStringLiteral("已上架该商品")
                                << QStringLiteral("下架") << 100 << false;
    }
    void aShelfChangeFlipsTheButtonAndTellsTheList()
    {
        QFETCH(qint64, goodsId);
        QFETCH(QString, question);
        QFETCH(int, sent);
        QFETCH(QString, toast);
        QFETCH(QString, after);
        QFETCH(int, tagAfter);
        QFETCH(bool, isPutAway);
        // The opener's row goes along as an extra key, as a list would send it. How the list
        // itself takes the change is checked in theListThatOpenedTheDetailShowsTheChange().
        ECNRGoodsDetailViewController *page =
            openDetail(goodsId, {{QStringLiteral("indexPath"), QVariant::fromValue(QNIndexPath{0, 3})}});
        QVERIFY(page);
        QN_TAP(page->opBtn());
        QNAlertController *alert = shownAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), question);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QVERIFY(QNTestToast::appears(toast));
        // The text is waited for and the tag then compared once, so both have to change together;
        // the text tells the user what a tap does, the tag is its counterpart in code.
        QTRY_COMPARE(page->opBtn()->text(), after);
        QCOMPARE(page->opBtn()->property("tag").toInt(), tagAfter);
        const QJsonObject body = m_gateway->lastParam(kNrDetailShelfRoute);
        QCOMPARE(body.value("isPutAway").toInt(), sent);
        // The request takes a list of ids even for a single goods, and the id goes in it as a
        // number.
        QCOMPARE(body.value("goodsIdList").toArray(), QJsonArray{goodsId});
        QVERIFY(!page->isLoadingShown());
        // The gateway keeps the change: the detail read again shows it.
        QCOMPARE(gatewayDetail(goodsId).value("isPutAway").toBool(), isPutAway);
    }

    // A refusal inside a successful answer (`result` false) shows nothing beyond the hidden
    // loading indicator, and changes nothing.
    void aRefusedShelfChangeShowsNothingAndChangesNothing_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("the server's text") << QStringLiteral("该商品正在参加活动，暂不能上下架");
        // An empty refusal text has to behave just like a filled one: no toast, and no message
        // made up in its place.
        QTest::newRow("no text") << QString();
    }
    void aRefusedShelfChangeShowsNothingAndChangesNothing()
    {
        QFETCH(QString, refusal);
        // Set before the page opens, so the detail loads normally and only the later shelf change
        // is refused.
        m_gateway->service<SandboxNewRetailGoods>().setShelfRefusalMessage(refusal);
        ECNRGoodsDetailViewController *page =
            openDetail(560008, {{QStringLiteral("indexPath"), QVariant::fromValue(QNIndexPath{0, 7})}});
        QVERIFY(page);
        const QString before = page->opBtn()->text();
        QN_TAP(page->opBtn());
        QNAlertController *alert = shownAlert();
        QVERIFY(alert);
        // Cleared between the question and the confirmation, so a toast found below can only come
        // from the change.
        QNTestToast::clearAll();
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        // Both waits come before the check for no toast; looked at earlier, it could pass while
        // the answer was still on its way.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_VERIFY(!page->isLoadingShown());
        QVERIFY(!QNTestToast::shown());
        QCOMPARE(page->opBtn()->text(), before);
        // The page's model must agree with the gateway as well, since a button left alone could
        // hide a record that was already switched.
        QCOMPARE(page->goodsDetailViewModel()->goodsDetailModel->isPutAway, gatewayDetail(560008).value("isPutAway").toBool());
    }

    // The button is only an interface gate: a store without the shelf right that sends the
    // change anyway is refused by the gateway, and the page keeps its state.
    void aForgedShelfChangeIsRefused()
    {
        ECNRGoodsDetailViewController *page = openDetail(560001);
        QVERIFY(page);
        // The store changes after the page was built with the right, so the button is still there
        // to be tapped. The rights stored locally are the manager's, which leaves the refusal to
        // the gateway and the store it sees.
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), NRGoodsTestStage::managerRights());
        QN_TAP(page->opBtn());
        QNAlertController *alert = shownAlert();
        QVERIFY(alert);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        // Shows that the change was really sent, so the refusal did not come from a check in the
        // page.
        QTRY_VERIFY(m_gateway->count(kNrDetailShelfRoute) == 1);
        // Any toast will do; the gateway's wording is not part of this test.
        QVERIFY(QNTestToast::appears());
        QTRY_VERIFY(!page->isLoadingShown());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(page->opBtn()->text(), QStringLiteral("下架"));
        // False means that the goods are still on the shelf.
        QCOMPARE(gatewayDetail(560001).value("isPutAway").toBool(), false);
    }

    // The list page a row tap opened the detail from hears of the change and shows it on the row of
    // that goods.
    void theListThatOpenedTheDetailShowsTheChange()
    {
        // Here the detail is opened by tapping a row, not by openDetail(), so the list passes its
        // own keys and is the page to be told.
        ECNRGoodsListController *list = m_stage.push(ECNRGoodsListController::initWithGoodsType(0));
        QVERIFY(QNTestRunner::waitFor([list] {
            // The tap needs loaded data, a cell that is actually laid out, and no request still
            // running that could rebuild the table under it.
            return !list->viewModel()->goodsList().isEmpty() && list->tableView()->cellForRowAtIndexPath({0, 0})
                   && QNTestTransfers::running() == 0;
        }));
        // The record is held from here on and read again at the end, so the change has to reach
        // this very object and not only a fresh copy from the server.
        const ECNRGoodsListModelPtr row = list->viewModel()->goodsAt(0);
        QVERIFY(row);
        QCOMPARE(row->goodsId, qint64(560001));
        QCOMPARE(row->isPutAway, qint64(0));
        QN_TAP_ROW(list->tableView(), {0, 0});
        ECNRGoodsDetailViewController *page = nullptr;
        QVERIFY(QNTestRunner::waitFor([&] {
            // Without the check for a settled stack the tap below could land while the page is
            // still sliding in.
            page = settled() ? qobject_cast<ECNRGoodsDetailViewController *>(nav()->topViewController()) : nullptr;
            return page && page->pageManage() && page->opBtn() && page->opBtn()->text() == QStringLiteral("下架");
        }));
        QCOMPARE(page->goodsId, qint64(560001));
        QN_TAP(page->opBtn());
        QNAlertController *alert = shownAlert();
        QVERIFY(alert);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QTRY_COMPARE(page->opBtn()->text(), QStringLiteral("上架"));
        // The row goes from 0 to 1 without the list being reloaded by the test or coming back on
        // top.
        QTRY_COMPARE(row->isPutAway, qint64(1));
    }

    // ---- the preview

    void previewOpensOnlyAWebAddress_data()
    {
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<QString>("address"); // replaces the gateway's; empty keeps it
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("opens");
        // Plain http is accepted here because the gateway runs on the loopback address; the same
        // scheme to another host is refused two rows below.
        QTest::newRow("the gateway's page") << qint64(560001) << QString() << QString() << true;
        // These goods have no address, which is told apart from a bad one: "商品已删除" here, "商品链接无效"
        // for the rows with an address that may not be opened.
        QTest::newRow("no page of its own") << qint64(560004) << QString() << QStringLiteral("商品已删除") << false;
        QTest::newRow("plain http outside") << qint64(560001) << QStringLiteral("http://shop.example.com/goods/1")
                                            << QStringLiteral("商品链接无效") << false;
        QTest::newRow("a file") << qint64(560001) << QStringLiteral("file:///etc/passwd") << QStringLiteral("商品链接无效")
                                << false;
        QTest::newRow("a script") << qint64(560001) << QStringLiteral("javascript:alert(1)")
                                  << QStringLiteral("商品链接无效") << false;
        // Over https to this machine: the opened page's own load leaves no traffic elsewhere.
        QTest::newRow("https") << qint64(560001) << QStringLiteral("https://127.0.0.1:1/goods/1") << QString() << true;
    }
    void previewOpensOnlyAWebAddress()
    {
        QFETCH(qint64, goodsId);
        QFETCH(QString, address);
        QFETCH(QString, toast);
        QFETCH(bool, opens);
        // The page receives the address with its detail, so it has to be replaced before the page
        // opens.
        if (!address.isEmpty())
            m_gateway->service<SandboxNewRetailDetail>().setOriginalUrl(goodsId, address);
        ECNRGoodsDetailViewController *page = openDetail(goodsId);
        QVERIFY(page);
        QN_TAP(page->previewBtn());
        if (opens) {
            ECGoodsDetailWebController *web = nullptr;
            QVERIFY(QNTestRunner::waitFor([&] {
                web = settled() ? qobject_cast<ECGoodsDetailWebController *>(nav()->topViewController()) : nullptr;
                return web != nullptr;
            }));
            QCOMPARE(web->title(), QStringLiteral("预览"));
            // The page adds its own "APP=true" to the address it was given.
            QUrl shown(web->webPath());
            QUrlQuery query(shown);
            QCOMPARE(query.queryItemValue(QStringLiteral("APP")), QStringLiteral("true"));
            query.removeQueryItem(QStringLiteral("APP"));
            // A null text removes the query together with its question mark. An empty but non-null
            // one would leave a trailing "?" and the comparison would fail.
            shown.setQuery(query.isEmpty() ? QString() : query.query(QUrl::FullyEncoded));
            const QString given = shown.toString(QUrl::FullyEncoded);
            if (address.isEmpty()) {
                // The gateway's port differs from run to run, so only the start and the end are
                // compared. The end also shows that the address's own goodsId survived the added
                // item.
                QVERIFY(given.startsWith(QStringLiteral("http://127.0.0.1:")));
                QVERIFY(given.endsWith(QStringLiteral("/web/nr_goods_page.html?goodsId=%1").arg(goodsId)));
            } else {
                QCOMPARE(given, address);
            }
        } else {
            // The toast is awaited first; by then the tap has been handled, and a page that was
            // wrongly opened would show in the two checks after it.
            QVERIFY(QNTestToast::appears(toast));
            QVERIFY(settled());
            QCOMPARE(nav()->topViewController(), page);
        }
    }

    // ---- sharing

    void theShareItemHandsTheGoodsToTheSheet()
    {
        ECNRGoodsDetailViewController *page = openDetail(560001);
        QVERIFY(page);
        QAbstractButton *share = shareButton(page);
        QVERIFY(share);
        // Searches all widgets of the application, hidden ones included, so a cancelled sheet that
        // still exists is counted too.
        const auto sheets = [] {
            QList<ECNRGoodsShareController *> found;
            for (QWidget *each : QApplication::allWidgets())
                if (auto *sheet = qobject_cast<ECNRGoodsShareController *>(each))
                    found.append(sheet);
            return found;
        };
        // Counted as a difference, so sheets left by earlier tests do not matter.
        const qsizetype before = sheets().size();
        QN_TAP(share);
        QTRY_COMPARE(sheets().size(), before + 1);
        // A closed sheet may be deleted, and the guarded pointer then turns null. That is why the
        // checks after cancelling accept both a null and a hidden sheet.
        QPointer<ECNRGoodsShareController> sheet = sheets().last();
        const ECNRGoodsShareViewModel *model = sheet->viewModel();
        const QJsonObject detail = gatewayDetail(560001);
        QCOMPARE(model->goodsId, qint64(560001));
        QCOMPARE(model->title, detail.value("title").toString());
        QCOMPARE(model->goodsImage, detail.value("defaultImageUrl").toString());
        // 0 means on the shelf, as everywhere in this service.
        QCOMPARE(model->isPutAway, 0);
        QCOMPARE(model->isCanSell, true);
        QCOMPARE(qint64(model->goodsBizType), detail.value("goodsBizType").toInteger());
        QCOMPARE(qint64(model->goodsShowType), detail.value("goodsShowType").toInteger());
        // The SKUs' current lowest and highest store prices, as the price service keeps them.
        const auto range = m_gateway->service<SandboxNewRetailPrices>().priceRange(560001);
        // Two different prices are needed: with equal ones the text would be a single price, and
        // the "%1~%2" form below could not match.
        QVERIFY(range && range->first != range->second);
        QCOMPARE(model->disPlaySalePrice, QStringLiteral("￥%1~%2").arg(range->first, range->second));
        // Cancelled, a second tap shows the same sheet again.
        QTRY_VERIFY(sheet && sheet->isVisible() && !sheet->isLoadingShown());
        // The button must have come to rest before it is tapped, and the sheet must have finished
        // loading.
        QTRY_VERIFY(QNTestInput::settle(sheet->cancelButton()));
        QN_TAP(sheet->cancelButton());
        QTRY_VERIFY(!sheet || !sheet->isVisible());
        QTRY_VERIFY(settled());
        QN_TAP(share);
        // The total is still one more than at the start, so the second tap did not add a sheet to
        // the first.
        QTRY_VERIFY(sheets().size() == before + 1 && sheets().last()->isVisible());
        QPointer<ECNRGoodsShareController> again = sheets().last();
        QCOMPARE(again->viewModel()->goodsId, qint64(560001));
        QTRY_VERIFY(again && !again->isLoadingShown() && QNTestInput::settle(again->cancelButton()));
        QN_TAP(again->cancelButton());
        QTRY_VERIFY(!again || !again->isVisible());
        // The sheet's requests end within this test instead of running on into the next.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // Before the detail has arrived the preview has no address: a tap opens nothing and says nothing.
    void previewBeforeTheDetailArrivesDoesNothing()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        m_gateway->setBehaviour(kNrDetailApi, held);
        QWidget *from = nav()->topViewController();
        // Sent directly, since openDetail() would wait for a title that cannot arrive while the
        // detail is held.
        CTMediator::sharedInstance()->performAction(
            QStringLiteral("goToECGoods_NRGoodsDetail:parameter:"),
            {QVariant::fromValue<QObject *>(from),
             QVariantMap{{QStringLiteral("goodsId"), 560001}, {QStringLiteral("superController"), QVariant::fromValue<QObject *>(from)}}});
        ECNRGoodsDetailViewController *page = nullptr;
        QVERIFY(QNTestRunner::waitFor([&] {
            page = settled() ? qobject_cast<ECNRGoodsDetailViewController *>(nav()->topViewController()) : nullptr;
            // One held request proves that the page has asked and has no answer yet, which is the
            // state to be tested.
            return page && m_gateway->heldCount(kNrDetailApi) == 1;
        }));
        QN_TAP(page->previewBtn());
        QVERIFY(settled());
        QCOMPARE(nav()->topViewController(), page);
        QVERIFY(!QNTestToast::shown());
        // The answer is let through at the end, so the page fills normally after the early tap and
        // no request stays open.
        m_gateway->release(kNrDetailApi);
        QTRY_VERIFY(!page->goodsTitle()->text().isEmpty());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // ---- the tabs and the folding head

    void tabsComeInOrderWithSalesPropertiesFirst()
    {
        ECNRGoodsDetailViewController *page = openDetail(560001);
        QVERIFY(page);
        ECNRGoodsDetailPageController *tabs = page->pageManage();
        QCOMPARE(tabs->titles(), (QStringList{"销售属性", "营销活动", "商品档案", "商城详情"}));
        // The link between page and tabs goes both ways: the page knows its tabs, and they know
        // the page.
        QCOMPARE(tabs->goodDetail(), page);
        QCOMPARE(tabs->selectedIndex(), 0);
        QVERIFY(tabs->shadowView());
        QCOMPARE(tabs->shadowView()->geometry().height(), 25);
        QCOMPARE(tabs->shadowView()->geometry().y(), 44);
        auto *first = qobject_cast<ECNRGoodsDetailListController *>(tabs->childControllerAtIndex(0));
        QVERIFY(first);
        QCOMPARE(first->pageManage(), tabs);
        // Each tab is its own page, in the titles' order, and knows the container.
        const QList<int> order{1, 2, 3, 0};
        // The first tab comes last, so it too is chosen by a tap after being left; at the start it
        // is already selected and a tap would prove nothing.
        for (int tab : order) {
            // The item's rectangle is in the menu view's own coordinates, the same ones the tap is
            // given in.
            QN_TAP(tabs->menuView(), tabs->menuView()->itemRect(tab).center().toPoint());
            QTRY_COMPARE(tabs->selectedIndex(), tab);
            QWidget *shown = tabs->childControllerAtIndex(tab);
            // The selected index may change before the new page is shown, so its visibility is
            // waited for separately.
            QTRY_VERIFY(shown->isVisible());
            switch (tab) {
            case 0:
                QVERIFY(qobject_cast<ECNRGoodsDetailListController *>(shown));
                break;
            case 1:
                QCOMPARE(qobject_cast<ECNRGoodsMarketActivitiesListController *>(shown)->pageManage(), tabs);
                break;
            case 2:
                QCOMPARE(qobject_cast<ECNRGoodsDetailGoodsfilesController *>(shown)->pageManage(), tabs);
                break;
            default:
                QCOMPARE(qobject_cast<ECNRGoodsDetaiMalldetailsController *>(shown)->pageManage(), tabs);
                break;
            }
        }
    }

    // The goods' SKUs are the first thing the detail shows: the sales-property tab, loaded for the goods.
    void theSalesPropertyTabLoadsFirst()
    {
        ECNRGoodsDetailViewController *page = openDetail(560001);
        QVERIFY(page);
        ECNRGoodsDetailPageController *tabs = page->pageManage();
        QCOMPARE(tabs->selectedIndex(), 0);
        auto *sales = qobject_cast<ECNRGoodsDetailListController *>(tabs->childControllerAtIndex(0));
        QVERIFY(sales);
        QTRY_VERIFY(sales->isVisible());
        // The rows arrive with a request of their own, after the head is already filled, so they
        // are waited for.
        QTRY_VERIFY(sales->tableView()->numberOfSections() > 0);
        QCOMPARE(sales->pageManage(), tabs);
        // The goods id has to travel from the detail through the tabs into the list's query; it is
        // nested in "queryParameter", not at the top level.
        QCOMPARE(m_gateway->lastParam(QStringLiteral("VAVIrezorir.goods.querySkuListWithPage")).value("queryParameter").toObject().value("goodsId").toInteger(),
                 qint64(560001));
    }

    void scrollingATabFoldsAndUnfoldsTheHead()
    {
        ECNRGoodsDetailViewController *page = openDetail(560005);
        QVERIFY(page);
        ECNRGoodsDetailPageController *tabs = page->pageManage();
        // The folding is tried on the activities tab, which shows that it is not tied to the tab
        // selected first.
        QN_TAP(tabs->menuView(), tabs->menuView()->itemRect(1).center().toPoint());
        QTRY_COMPARE(tabs->selectedIndex(), 1);
        auto *activities = qobject_cast<ECNRGoodsMarketActivitiesListController *>(tabs->childControllerAtIndex(1));
        QVERIFY(activities);
        // The table needs rows before it is swiped, and the wait after it keeps a late answer from
        // changing the content in the middle of a swipe.
        QTRY_VERIFY(activities->tableView()->numberOfRowsInSection(0) > 0);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // Read while the head is open; both the folded and the open position are measured against
        // it.
        const int headHeight = page->topViewHeightCon();
        QCOMPARE(page->headView()->geometry().top(), 0);

        QN_SWIPE(activities->tableView(), QPoint(0, -120));
        QTRY_VERIFY(!page->isOnTop());
        // The head moves up by exactly its own height, from 0 to -headHeight, and the tabs'
        // background takes its place at the top. The position is waited for, since it may lag
        // behind isOnTop().
        QTRY_COMPARE(page->topViewTopCon(), -headHeight);
        QCOMPARE(page->pagesBGView()->geometry().top(), 0);

        // Further scrolling up leaves it folded.
        QN_SWIPE(activities->tableView(), QPoint(0, -60));
        QVERIFY(!page->isOnTop());
        QCOMPARE(page->topViewTopCon(), -headHeight);

        // Pulled below the top, the head comes back.
        activities->tableView()->setContentOffsetY(0);
        // With the content put at its top first, the downward swipe pulls beyond it. From further
        // down, the same swipe might only scroll the rows back.
        QN_SWIPE(activities->tableView(), QPoint(0, 120));
        QTRY_VERIFY(page->isOnTop());
        QTRY_COMPARE(page->topViewTopCon(), 0);
        // The tabs lie directly below the head again, as before the first swipe.
        QCOMPARE(page->pagesBGView()->geometry().top(), headHeight);
    }
};

// As in the other test, the .moc file has to be included in this .cpp because the Q_OBJECT class
// is declared here.
QN_TEST_MAIN(tst_ECNRGoodsDetailViewController)
#include "tst_ECNRGoodsDetailViewController.moc"

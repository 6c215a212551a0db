// Cancelling and changing the logistics of a shipped package: the cancel and update bodies built
// from what the page holds, which answers count as done (a refusal without a reason still says
// "取消失败"), a cancel forged by another store refused by the sandbox, and the page "修改物流"
// against the sandbox gateway: from the order list's "修改物流" through the form and the
// confirmation to the changed package, "无需物流", an unknown package and a package with
// distribution goods.

#include "ECCancleLogisticsViewModel.h"
#include "ECEditGateTextField.h"
#include "ECEditLogisticsController.h"
#include "ECEditLogisticsViewModel.h"
#include "ECGoodsBeatchedGoodsHCell.h"
#include "ECOrderListController.h"
#include "ECOrderLogisticsController.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECOrderSendGoodsScanSnNo.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECTestLostAnswer.h"
#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "PZToastPresenter.h"
#include "QNAlertView.h"
#include "QNFilterViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestBadAnswers.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxPackages.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The cancel is keyed by an API name and the update by a route path. Both strings serve as the
// gateway's key for fixtures, request counts and last parameters, so a test that used another
// spelling would count or answer a different request.
const QString kEditCancelApi = QStringLiteral("VAVIrezorir.order.cancelLogisticsOrder");
const QString kEditUpdateRoute = QStringLiteral("/zodud/ec/order/updateDeliveryOrder");
// One shipped order of the sandbox serves nearly all the tests. Its first package is what the edit
// page falls back to when no package id reaches it; the gift package is the one that holds a
// distribution line.
const QString kEditOrder = QStringLiteral("2026121800000041");
const QString kEditFirstPackage = QStringLiteral("D204100001");
const QString kEditGiftPackage = QStringLiteral("D204100003");
constexpr int kEditWaitMs = QNTestRunner::kPatienceMs;

// Text that does not parse, or whose top level is not an object, gives an empty object and no
// error. A typing slip in a fixture therefore shows up as an answer without entries, not as a
// failure here.
QJsonObject editJson(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// What a view model's two blocks reported. Counters instead of a flag let a test see a block that
// ran twice, or both blocks running for one call; text holds the words of whichever block ran
// last.
struct ECEditOutcome
{
    int successes = 0;
    int failures = 0;
    QString text;
};
} // namespace

// All tests share one stage and one gateway, started once in initTestCase(). init() puts the
// stage, the sandbox packages and the toasts back before each test and each data row, so a test
// may change a package without upsetting the next one.
class tst_ECEditLogistics : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed before it, while the directory it was started with
    // still exists.
    QNPageHarness m_stage;
    // Borrowed from the stage and null until initTestCase() has set it.
    SandboxGateway *m_gateway = nullptr;

    QWidget *top() const { return ECTestOrders::topPage(m_stage); }
    bool stackSettled() const { return ECTestOrders::stackSettled(m_stage); }

    // Callers check the result with QVERIFY before using it, since the page asked for may not be
    // the one that opened.
    template<class Page>
    Page *pageOnTop() { return ECTestOrders::pageOnTop<Page>(m_stage); }

    // The edit page opened from a plain page, the way a package tab opens it by name.
    ECEditLogisticsController *openBeatch(const QString &packageID)
    {
        // A bare page as the opener gives the edit page something to go back to, which is how the
        // tests see that it has left.
        auto *from = new QNBaseViewController;
        m_stage.push(from);
        // This class name accepts "packageID"; byNameKeys() shows that "ECEditLogisticsController"
        // drops the same key. The name therefore decides whether the package asked for or the
        // order's first one is edited.
        QNJumpVCViewModel::viewController(from, QStringLiteral("ECEditBeatchLogisticsController"),
                                          {{"orderNo", kEditOrder}, {"packageID", packageID}, {"filterType", 30},
                                           {"indexPath", QVariant()}});
        return pageOnTop<ECEditBeatchLogisticsController>();
    }

    // The form is a table inside the host page's table, so a row may lie outside the visible part.
    // The row is found by its key, the host is scrolled to bring it into view, and then the row is
    // tapped in the inner table. False means that the form has no such row now or that the tap
    // failed.
    static bool tapFormRow(ECEditLogisticsController *host, const QString &key)
    {
        ECOrderLogisticsController *form = host->logisticsController();
        const int row = form->rowOfCellType(key);
        if (row < 0)
            return false;
        const QPoint inForm = form->tableView()->rectForRowAtIndexPath({0, row}).center().toPoint();
        const QPoint inHost = form->tableView()->mapTo(host->tableView(), inForm);
        // Brings the row's centre to about 200 pixels below the top of the host table. With an
        // offset of 300 and the centre at 500, the new offset is 600 and the centre moves up to
        // 200. With an offset of 0 and the centre at 120 the sum is -80, which qMax turns into 0,
        // so the table is not scrolled above its start.
        host->tableView()->setContentOffsetY(qMax(0, host->tableView()->contentOffsetY() + inHost.y() - 200));
        // Lets the scroll and its layout take effect before the tap works out where the row is.
        QCoreApplication::processEvents();
        return QNTestTable::tapRow(form->tableView(), {0, row});
    }

    // Picks a company by its title in the chooser that the form's row opens.
    bool chooseCompany(ECEditLogisticsController *host, const QString &title)
    {
        if (!tapFormRow(host, QStringLiteral("courierCompany")) || !ECTestOrders::pickCompany(m_stage, title))
            return false;
        // The chooser has to be gone, the host on top again and its loading over before the next
        // step; typing or tapping earlier would meet a page still in transition.
        return QNTestRunner::waitFor([&] { return stackSettled() && top() == host && !host->isLoadingShown(); });
    }

    // Types into the form's real field, so the number takes the same path as a merchant's typing.
    // The field is not cleared first, and true says that the keys were sent, not that the form
    // accepted them; the tests check the number in the sent body or on the changed package.
    bool typeWaybill(ECEditLogisticsController *host, const QString &number)
    {
        ECOrderLogisticsController *form = host->logisticsController();
        const int row = form->rowOfCellType(QStringLiteral("courierNumber"));
        if (row < 0)
            return false;
        auto *cell = qobject_cast<ECOrderSendGoodsScanSnNo *>(form->tableView()->cellForRowAtIndexPath({0, row}));
        // The tap gives the field the focus before keys are sent to it.
        if (!cell || !QNTestInput::tap(cell->textField()))
            return false;
        QTest::keyClicks(cell->textField(), number);
        return true;
    }

    // Taps "保存" and confirms the question with "修改".
    bool saveAndConfirm(ECEditLogisticsController *page)
    {
        QNButton *save = ECTestOrders::barButton(page->buttonsView(), QStringLiteral("保存"));
        if (!save || !QNTestInput::tap(save))
            return false;
        // True means that the question was answered. The update goes on after that, so callers
        // wait for the request count, a toast or a change of the top page.
        return ECTestOrders::answerAlert(QStringLiteral("确定修改?"), QStringLiteral("修改"));
    }

    // The package as the sandbox's ship detail now lists it.
    std::optional<ECOrderBeatchLogisticsOrderModel> packageNow(const QString &id)
    {
        // Reads the sandbox's own state again instead of trusting what the page shows. The result
        // may be empty, so callers verify it before reaching into it.
        return ECTestOrders::shippedPackage(this, kEditOrder, id);
    }

    // Hands the call a success and a failure block and waits for the outcome. Both blocks write to
    // a local variable by reference, which is why the function must not return while a transfer
    // could still run one of them.
    template<class Call>
    ECEditOutcome run(Call call)
    {
        ECEditOutcome outcome;
        call([&](const QString &text) { ++outcome.successes; outcome.text = text; },
             [&](const QString &text) { ++outcome.failures; outcome.text = text; });
        // The QTRY macros leave the enclosing function with a bare return, which a function
        // returning a value cannot contain; the void lambda gives them one they can leave. After a
        // timeout the failure is recorded, yet run() goes on and returns the counters as they are.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.successes + outcome.failures > 0, kEditWaitMs); }();
        // Exactly one block, once: nothing more arrives once every transfer has ended.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kEditWaitMs); }();
        // Delivers what is still queued in the event loop, so that a late second block would be
        // counted as well.
        QCoreApplication::processEvents();
        return outcome;
    }

private slots:
    // If a check fails here, Qt Test skips the test functions, so none of them runs with a null
    // m_gateway.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Qt Test calls this before each test function and again before each row of a data-driven one.
    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder")));
        // Earlier tests give the first package new waybills, while forgedCancelRefused() expects
        // the original SF1000000041 to be there.
        m_gateway->service<SandboxPackages>().reset();
        // Many checks read the last message shown. One left over from the previous row, such as
        // "修改成功", could satisfy them before the new answer has arrived.
        PZToastPresenter::clearRecentMessages();
        QNSVP::dismissAll();
        // An answer still on its way from the previous test could otherwise land in this one and
        // change its counts or toasts.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // --- cancel

    void cancelBody_data()
    {
        QTest::addColumn<QStringList>("fields"); // orderNo, deliveryId, referId, deliveryNo
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("all four") << QStringList{"2026121800000041", "D204100001", "R41", "SF1000000041"}
                                  << QByteArray(R"({"orderNo":"2026121800000041","deliveryId":"D204100001","deliveryNo":"SF1000000041","referId":"R41"})");
        QTest::newRow("order and package only") << QStringList{"2026121800000041", "D204100001", "", ""}
                                                << QByteArray(R"({"orderNo":"2026121800000041","deliveryId":"D204100001"})");
        // Unset fields leave their key out; they are not sent as empty strings. With nothing set
        // the body is an empty object.
        QTest::newRow("nothing set") << QStringList{"", "", "", ""} << QByteArray("{}");
    }

    void cancelBody()
    {
        QFETCH(QStringList, fields);
        QFETCH(QByteArray, expected);
        auto model = QNBaseViewModel::viewModelWithVC<ECCancleLogisticsViewModel>(this);
        model->orderNo = fields.at(0);
        model->deliveryId = fields.at(1);
        model->referId = fields.at(2);
        model->deliveryNo = fields.at(3);
        // JSON objects compare by content, whatever the order of the keys, and an extra key fails
        // as surely as a missing one.
        QCOMPARE(QJsonObject::fromVariantMap(model->params()), editJson(expected));
    }

    // The rows cover two levels of an answer: errcode tells whether the request went through, and
    // data.success whether the package was cancelled. With errcode "0" and success false the
    // cancel still fails, told by failReason or by "取消失败"; with errcode "30002" the text is
    // errmsg.
    void cancelReply_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("text");
        QTest::newRow("success, whatever else data holds")
            << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{"success":true,"failReason":"忽略"}})") << true
            << QStringLiteral("取消成功");
        QTest::newRow("refused with a reason")
            << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{"success":false,"failReason":"包裹已签收"}})") << false
            << QStringLiteral("包裹已签收");
        QTest::newRow("refused without a reason")
            << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{"success":false}})") << false << QStringLiteral("取消失败");
        // For a cancel a missing success entry counts as refused. The update reads the same gap
        // the other way: see "changed" in updateReply_data().
        QTest::newRow("no success entry") << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{}})") << false
                                          << QStringLiteral("取消失败");
        QTest::newRow("no data") << QByteArray(R"({"errcode":"0","errmsg":"ok"})") << false << QStringLiteral("取消失败");
        QTest::newRow("request failed") << QByteArray(R"({"errcode":"30002","errmsg":"物流单状态已变更"})") << false
                                        << QStringLiteral("物流单状态已变更");
    }

    void cancelReply()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, done);
        QFETCH(QString, text);
        // The fixture answers in the sandbox's place, so the row's exact reply reaches the view
        // model whatever state the package is in.
        m_gateway->setFixture(kEditCancelApi, editJson(answer));
        auto model = QNBaseViewModel::viewModelWithVC<ECCancleLogisticsViewModel>(this);
        model->orderNo = kEditOrder;
        model->deliveryId = kEditFirstPackage;
        const ECEditOutcome outcome = run([&](auto ok, auto fail) { model->cancelLogisticsOrderSuccessBlock(ok, fail); });
        // Both counters are compared, so the block that should stay silent is checked too, and the
        // other must have run exactly once.
        QCOMPARE(outcome.successes, done ? 1 : 0);
        QCOMPARE(outcome.failures, done ? 0 : 1);
        QCOMPARE(outcome.text, text);
    }

    // A store-7002 session cannot cancel store 7001's package: refused, the package kept.
    void forgedCancelRefused()
    {
        // The order, package and waybill below are the genuine ones, so the session's store is
        // what the sandbox has to refuse on. The switch comes before the call because the request
        // goes out under the session of that moment.
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), QStringLiteral("zoDud#work.order#all"));
        auto model = QNBaseViewModel::viewModelWithVC<ECCancleLogisticsViewModel>(this);
        model->orderNo = kEditOrder;
        model->deliveryId = kEditFirstPackage;
        model->deliveryNo = QStringLiteral("SF1000000041");
        const ECEditOutcome outcome = run([&](auto ok, auto fail) { model->cancelLogisticsOrderSuccessBlock(ok, fail); });
        QCOMPARE(outcome.successes, 0);
        QCOMPARE(outcome.failures, 1);
        // The wording is left open; what matters is that the refusal gives the merchant some text.
        QVERIFY(!outcome.text.isEmpty());

        // Back to the owning store before the package is read, so that the check looks at it
        // through the owner's session.
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.order#all"));
        const auto kept = packageNow(kEditFirstPackage);
        QVERIFY(kept);
        QCOMPARE(kept->deliveryNo, QStringLiteral("SF1000000041"));
    }

    // Operation 21 from the 已发货 tab cancels the order's first package; a refusal without a
    // reason still tells the merchant.
    void cancelFromTheOrderList_data()
    {
        QTest::addColumn<QByteArray>("answer"); // empty: the sandbox's own state
        QTest::addColumn<QString>("toast");
        QTest::newRow("cancelled") << QByteArray() << QStringLiteral("取消成功");
        QTest::newRow("refused without a reason") << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{"success":false}})")
                                                  << QStringLiteral("取消失败");
    }

    void cancelFromTheOrderList()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        if (!answer.isEmpty())
            m_gateway->setFixture(kEditCancelApi, editJson(answer));
        // An order other than kEditOrder, found through its tab in the list, so the whole path
        // from the operation button onward is exercised.
        const QString orderNo = QStringLiteral("2026121800000006");
        ECOrderListController *list = ECTestOrders::openTab(m_stage, 30, orderNo);
        QN_TAP(ECTestOrders::operationButton(list, orderNo, QStringLiteral("取消物流")));
        // The question's confirm button has the same title as the operation button just tapped, so
        // it is looked up in the alert and not on the page.
        QPushButton *confirm = ECTestOrders::alertButton(QStringLiteral("取消物流"));
        QVERIFY(confirm);
        QN_SETTLE(confirm);
        QN_TAP(confirm);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kEditCancelApi), 1, kEditWaitMs);
        QCOMPARE(m_gateway->lastParam(kEditCancelApi).value("orderNo").toString(), orderNo);
        // The test hands over just an order number. A filled deliveryId shows that the list found
        // the package by itself before sending the cancel.
        QVERIFY(!m_gateway->lastParam(kEditCancelApi).value("deliveryId").toString().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), toast, kEditWaitMs);
        // The loading cover must go away after a refusal as well, or the list would stay blocked.
        QTRY_VERIFY(!list->isLoadingShown());
    }

    // --- update

    void updateBody_data()
    {
        QTest::addColumn<bool>("needLogistics");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("with logistics")
            << true
            << QByteArray(R"({"id":"D204100001","orderNo":"2026121800000041","isNeedLogistics":true,"deliveryNo":"YT0001",
                              "deliveryCompanyCode":"YTO","deliveryCompanyName":"圆通速递"})")
            << QStringList();
        // updateBody() fills in waybill, company and items for this row too, so their absence from
        // the body comes from the flag and not from empty fields.
        QTest::newRow("no logistics: id, order and the flag only")
            << false << QByteArray(R"({"id":"D204100001","orderNo":"2026121800000041","isNeedLogistics":false})")
            << QStringList{"deliveryNo", "deliveryCompanyCode", "deliveryCompanyName", "deliveryOrderItemList"};
    }

    void updateBody()
    {
        QFETCH(bool, needLogistics);
        QFETCH(QByteArray, expected);
        QFETCH(QStringList, absent);
        auto model = QNBaseViewModel::viewModelWithVC<ECEditLogisticsViewModel>(this);
        model->orderNo = kEditOrder;
        model->ID = kEditFirstPackage;
        model->isNeedLogistics = needLogistics;
        model->deliveryNo = QStringLiteral("YT0001");
        // The chosen company's companyCode and companyName go out as deliveryCompanyCode and
        // deliveryCompanyName, here "YTO" and "圆通速递".
        model->expressesModel = QNModelMapper::map<ECExpressesModel>(editJson(R"({"companyCode":"YTO","companyName":"圆通速递"})"));
        // Set in both rows, yet neither expected body has deliveryOrderItemList: this edit changes
        // the logistics and sends no goods lines.
        model->deliveryOrderItemList = {QVariantMap{{"itemId", "1"}}};
        const QJsonObject body = QJsonObject::fromVariantMap(model->params());
        QCOMPARE(body, editJson(expected));
        for (const QString &key : absent)
            QVERIFY2(!body.contains(key), qPrintable(key));
    }

    // Unlike a cancel, an update with errcode "0" and no success entry counts as done. An explicit
    // success false turns it into "修改失败", and any other errcode here brings its errmsg to the
    // failure block.
    void updateReply_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("text");
        QTest::newRow("changed") << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{}})") << true << QStringLiteral("修改成功");
        QTest::newRow("success flag says no") << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{"success":false}})")
                                              << false << QStringLiteral("修改失败");
        QTest::newRow("refused") << QByteArray(R"({"errcode":"30012","errmsg":"快递单号格式不正确"})") << false
                                 << QStringLiteral("快递单号格式不正确");
    }

    void updateReply()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, done);
        QFETCH(QString, text);
        m_gateway->setFixture(kEditUpdateRoute, editJson(answer));
        auto model = QNBaseViewModel::viewModelWithVC<ECEditLogisticsViewModel>(this);
        model->orderNo = kEditOrder;
        model->ID = kEditFirstPackage;
        // No waybill or company is set, since the fixture decides the answer; the test is about
        // how the reply is read.
        const ECEditOutcome outcome = run([&](auto ok, auto fail) { model->updateDeliveryOrderSuccessBlock(ok, fail); });
        QCOMPARE(outcome.successes, done ? 1 : 0);
        QCOMPARE(outcome.failures, done ? 0 : 1);
        QCOMPARE(outcome.text, text);
    }

    // The titles matter beyond their look, because saveAndConfirm() finds its button by "保存". The
    // numbers are wrapped in qint64 as QCOMPARE wants both sides to have the same type.
    void buttons()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECEditLogisticsViewModel>(this);
        const QList<QNGeneralButtonsModel> buttons = model->loadOpBtnsModel();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons.at(0).title, QStringLiteral("取消"));
        QCOMPARE(buttons.at(0).generalButtonType, qint64(0));
        QCOMPARE(buttons.at(1).title, QStringLiteral("保存"));
        QCOMPARE(buttons.at(1).generalButtonType, qint64(1));
    }

    // Operation 5 as the order-operation table opens it (by name, with its keys): the first
    // package, no goods, an empty form; a company chosen and a number typed, confirmed; the
    // package changed, the page back at its opener.
    void editTheOrdersFirstPackage()
    {
        auto *list = new QNBaseViewController;
        m_stage.push(list);
        // The keys without a value are passed as null variants, and no "packageID" is among them,
        // which is what makes the page take the order's first package.
        QNJumpVCViewModel::viewController(list, QStringLiteral("ECEditLogisticsController"),
                                          {{"orderNo", kEditOrder}, {"filterType", 30}, {"indexPath", QVariant()},
                                           {"orderModel", QVariant()}, {"deliveryDetail", QVariant()}});
        auto *page = pageOnTop<ECEditLogisticsController>();
        QVERIFY(page);
        // The page for a named package derives from this class, so a cast to the base would accept
        // it as well; this line rules it out.
        QVERIFY(!qobject_cast<ECEditBeatchLogisticsController *>(page));
        QCOMPARE(page->windowTitle(), QStringLiteral("修改物流"));
        QCOMPARE(page->tableView()->numberOfSections(), 3);
        QVERIFY(page->currentLogisticsOrderModel());
        QCOMPARE(page->currentLogisticsOrderModel()->ID, kEditFirstPackage);
        // The goods row is still there but squeezed to almost nothing. For a named package the
        // same row is 90 high, and the form's top space is then left out.
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 0}).height(), 0.01);
        ECOrderLogisticsViewModel *form = page->logisticsController()->viewModel();
        // The form does not take over the package's present company and number; the merchant
        // enters both anew.
        QVERIFY(!form->expressesModel());
        QVERIFY(form->sacnNo.isEmpty());
        QVERIFY(page->logisticsController()->shoTopSpace());

        // The form's own check first: nothing asked, nothing sent.
        QNButton *save = ECTestOrders::barButton(page->buttonsView(), QStringLiteral("保存"));
        QVERIFY(save);
        // A plain tap and not saveAndConfirm(), because an incomplete form stops before the
        // question is asked.
        QN_TAP(save);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请选择快递公司"));
        QCOMPARE(m_gateway->count(kEditUpdateRoute), 0);
        QNSVP::dismissAll();

        // The chooser's title carries the suffix "-手填单号", while the body below must hold the bare
        // name "顺丰速运" and the code "SF".
        QVERIFY(chooseCompany(page, QStringLiteral("顺丰速运-手填单号")));
        QVERIFY(typeWaybill(page, QStringLiteral("SF2000000041")));
        QVERIFY(saveAndConfirm(page));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kEditUpdateRoute), 1, kEditWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kEditUpdateRoute);
        QCOMPARE(sent.value("id").toString(), kEditFirstPackage);
        QCOMPARE(sent.value("orderNo").toString(), kEditOrder);
        QCOMPARE(sent.value("isNeedLogistics").toBool(), true);
        QCOMPARE(sent.value("deliveryNo").toString(), QStringLiteral("SF2000000041"));
        QCOMPARE(sent.value("deliveryCompanyCode").toString(), QStringLiteral("SF"));
        QCOMPARE(sent.value("deliveryCompanyName").toString(), QStringLiteral("顺丰速运"));
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), QStringLiteral("修改成功"), kEditWaitMs);
        // The cast gives both sides of the comparison the type QWidget *, which QCOMPARE needs.
        QTRY_COMPARE_WITH_TIMEOUT(top(), static_cast<QWidget *>(list), kEditWaitMs);
        // The body showed what was asked for; this shows that the sandbox applied it.
        const auto changed = packageNow(kEditFirstPackage);
        QVERIFY(changed);
        QCOMPARE(changed->deliveryNo, QStringLiteral("SF2000000041"));
    }

    // "无需物流": no company or number asked; the body holds only the package, the order and the flag.
    void editToNoLogistics()
    {
        ECEditLogisticsController *page = openBeatch(kEditFirstPackage);
        QVERIFY(page);
        QCOMPARE(page->currentLogisticsOrderModel()->ID, kEditFirstPackage);
        // A named package shows its goods above the form, which then has no top space.
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 0}).height(), 90.0);
        QVERIFY(qobject_cast<ECGoodsBeatchedGoodsHCell *>(page->tableView()->cellForRowAtIndexPath({0, 0})));
        QVERIFY(!page->logisticsController()->shoTopSpace());
        QVERIFY(tapFormRow(page, QStringLiteral("deliveryWay")));
        ECOrderLogisticsController *form = page->logisticsController();
        QTRY_VERIFY(form->filterViewController() && form->filterViewController()->isVisible());
        QNFilterViewController *menu = form->filterViewController();
        QN_SETTLE(menu->tableView());
        // The menu's second row, index 1, is "无需物流", and it sets logisticsSignType to 1. The wait
        // on that value keeps the save from starting with the old choice.
        QN_TAP_ROW(menu->tableView(), {0, 1});
        QTRY_COMPARE(form->viewModel()->logisticsSignType(), qint64(1));
        QVERIFY(saveAndConfirm(page));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kEditUpdateRoute), 1, kEditWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kEditUpdateRoute);
        QCOMPARE(sent.value("id").toString(), kEditFirstPackage);
        QCOMPARE(sent.value("orderNo").toString(), kEditOrder);
        // Compared as a JSON value because toBool() gives false for a missing key too; this way
        // the flag has to be present in the body.
        QCOMPARE(sent.value("isNeedLogistics"), QJsonValue(false));
        for (const char *key : {"deliveryNo", "deliveryCompanyCode", "deliveryCompanyName", "deliveryOrderItemList"})
            QVERIFY2(!sent.contains(QLatin1String(key)), key);
        // The opener's type is not checked here: it is enough that no edit page is on top any
        // more.
        QTRY_VERIFY_WITH_TIMEOUT(!qobject_cast<ECEditLogisticsController *>(top()), kEditWaitMs);
    }

    // A refused update: the page stays with what was entered, and can save again.
    void refusedUpdateKeepsTheForm()
    {
        m_gateway->setFixture(kEditUpdateRoute, editJson(R"({"errcode":"30012","errmsg":"快递单号格式不正确"})"));
        ECEditLogisticsController *page = openBeatch(kEditFirstPackage);
        QVERIFY(page);
        QVERIFY(chooseCompany(page, QStringLiteral("顺丰速运-手填单号")));
        // The form lets this number through, so the update is really sent and the refusal comes
        // from the gateway's answer.
        QVERIFY(typeWaybill(page, QStringLiteral("BAD#1")));
        QVERIFY(saveAndConfirm(page));
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), QStringLiteral("快递单号格式不正确"), kEditWaitMs);
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(top(), static_cast<QWidget *>(page));
        // The chosen company is still in the form's model, so the merchant can correct the number
        // alone and save again.
        QVERIFY(page->logisticsController()->viewModel()->expressesModel());
        QVERIFY(ECTestOrders::barButton(page->buttonsView(), QStringLiteral("保存")));
    }

    // A package id that names no package of the order: a toast and no buttons.
    void unknownPackage()
    {
        ECEditLogisticsController *page = openBeatch(QStringLiteral("NO-SUCH"));
        QVERIFY(page);
        QVERIFY(!page->currentLogisticsOrderModel());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("未找到该包裹"));
        // Looks for the save button in two places: there is no buttons view at all, and the page's
        // bottom bar holds no "保存" either.
        QVERIFY(!page->buttonsView());
        QVERIFY(!ECTestOrders::barButton(page->bottomBar(), QStringLiteral("保存")));
    }

    // A package holding a distribution line: the notice as the table's header, no buttons.
    void distributionGoodsOnlyShown()
    {
        ECEditLogisticsController *page = openBeatch(kEditGiftPackage);
        QVERIFY(page);
        QVERIFY(page->hasDistributionGoods);
        // The header must exist before its height and visibility can be read; isVisible() is true
        // only when its parents are shown too, so the notice is really on screen.
        QVERIFY(page->tableHeaderView());
        QCOMPARE(page->tableHeaderView()->height(), 65);
        QVERIFY(page->tableHeaderView()->isVisible());
        QVERIFY(!page->buttonsView());
        QCOMPARE(m_gateway->count(kEditUpdateRoute), 0);
    }

    // The by-name path takes only the declared keys: the order form ignores "packageID".
    // The edit's answer is lost after the server made it: the ship detail read again shows the
    // new waybill, the page leaves as after a save with "网络异常，已刷新最新状态", no failure is
    // told and the package changed once.
    void lostAnswerOfAnEdit_data()
    {
        // One row for each kind of loss the helper lists, so a kind added there is covered here
        // without a change.
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostAnswerOfAnEdit()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QNTestToast::clearAll();
        ECEditLogisticsController *page = openBeatch(kEditFirstPackage);
        QVERIFY(page);
        QVERIFY(chooseCompany(page, QStringLiteral("顺丰速运-手填单号")));
        QVERIFY(typeWaybill(page, QStringLiteral("SF2000000042")));
        // Set after the form is filled, right before the save, so that the update is the request
        // that loses its answer.
        m_gateway->setBehaviour(kEditUpdateRoute, ECTestLostAnswer::behaviour(kind));
        QVERIFY(saveAndConfirm(page));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kEditUpdateRoute, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY_WITH_TIMEOUT(!qobject_cast<ECEditLogisticsController *>(top()), kEditWaitMs);
        // One request in all: the page settles the matter by reading the detail and does not send
        // the update again by itself.
        QCOMPARE(m_gateway->count(kEditUpdateRoute), 1);
        const auto changed = packageNow(kEditFirstPackage);
        QVERIFY(changed);
        QCOMPARE(changed->deliveryNo, QStringLiteral("SF2000000042"));
        // None of the failure texts may have appeared on the way, since the change was in fact
        // made.
        for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试", "修改失败"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);
    }

    // A lost answer whose re-read is down too: the failure is told and the form stays; the second
    // "保存" is the same action (one request id), so the server changes the package once and the
    // page ends as after a save.
    void secondTapAfterALostAnswerIsDoneOnce()
    {
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QNTestToast::clearAll();
        ECEditLogisticsController *page = openBeatch(kEditFirstPackage);
        QVERIFY(page);
        QVERIFY(chooseCompany(page, QStringLiteral("顺丰速运-手填单号")));
        QVERIFY(typeWaybill(page, QStringLiteral("SF2000000043")));
        // Forgets what the gateway received while the page was opened and filled, leaving the list
        // of request ids to the two saves below.
        m_gateway->clearReceived();
        m_gateway->setBehaviour(kEditUpdateRoute, ECTestLostAnswer::behaviour(QStringLiteral("truncated body")));
        SandboxGateway::Behaviour readDown;
        readDown.httpStatus = 502;
        readDown.malformedBody = true;
        // Just the first re-read fails. The detail can be read again by the time packageNow() asks
        // for it, and setting this after the page is open leaves its opening undisturbed.
        readDown.times = 1;
        m_gateway->setBehaviour(QStringLiteral("/zodud/ec/order/queryDeliveryDetail"), readDown);
        QVERIFY(saveAndConfirm(page));
        QVERIFY(QNTestToast::appears());
        QTRY_VERIFY(!page->isLoadingShown());
        // Without a readable detail the page has no proof of the change, so it must not claim to
        // have refreshed to the latest state.
        QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
        QCOMPARE(top(), static_cast<QWidget *>(page));
        // Drops the failure told by the first attempt, so that what follows belongs to the second
        // save.
        QNTestToast::clearAll();

        QVERIFY(saveAndConfirm(page));
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), QStringLiteral("修改成功"), kEditWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!qobject_cast<ECEditLogisticsController *>(top()), kEditWaitMs);
        QStringList ids = QNTestRequests::requestIds(*m_gateway, kEditUpdateRoute);
        QCOMPARE(ids.size(), 2);
        // Two empty ids would also be equal, so the comparison below means something only once the
        // first id is known to be filled.
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        const auto changed = packageNow(kEditFirstPackage);
        QVERIFY(changed);
        QCOMPARE(changed->deliveryNo, QStringLiteral("SF2000000043"));
    }

    // A lost answer whose re-read cannot be read (each bad kind): it tells neither that the
    // change was made nor that it was not. The form stays, nothing says "修改成功" or
    // "网络异常，已刷新最新状态", and the package is as the server holds it.
    void lostAnswerWithAnUnreadableReread_data()
    {
        // The column holds an index into kinds(), which the test looks up again, so both calls
        // must list the kinds in the same order.
        QTest::addColumn<int>("kind");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int k = 0; k < kinds.size(); ++k)
            QTest::newRow(kinds.at(k).name) << k;
    }
    void lostAnswerWithAnUnreadableReread()
    {
        QFETCH(int, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QNTestToast::clearAll();
        ECEditLogisticsController *page = openBeatch(kEditFirstPackage);
        QVERIFY(page);
        QVERIFY(chooseCompany(page, QStringLiteral("顺丰速运-手填单号")));
        QVERIFY(typeWaybill(page, QStringLiteral("SF2000000044")));
        m_gateway->clearReceived();
        m_gateway->setBehaviour(kEditUpdateRoute, ECTestLostAnswer::behaviour(QStringLiteral("truncated body")));
        // The update's answer is lost in one fixed way; what varies from row to row is the fault
        // in the re-read.
        m_gateway->setBehaviour(QStringLiteral("/zodud/ec/order/queryDeliveryDetail"),
                                QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QVERIFY(saveAndConfirm(page));
        // The count alone would be met while the re-read's answer is still on its way. Waiting for
        // the loading and all transfers to end as well makes the checks for absent toasts below
        // meaningful.
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(QStringLiteral("/zodud/ec/order/queryDeliveryDetail")) >= 1
                                     && !page->isLoadingShown() && QNTestTransfers::running() == 0,
                                 kEditWaitMs);
        QCOMPARE(top(), static_cast<QWidget *>(page));
        QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("修改成功")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("修改失败")));
        // Still the pending change: "保存" again sends it under the same request id.
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
        QVERIFY(saveAndConfirm(page));
        QTRY_VERIFY_WITH_TIMEOUT(!qobject_cast<ECEditLogisticsController *>(top()), kEditWaitMs);
        const QStringList ids = QNTestRequests::requestIds(*m_gateway, kEditUpdateRoute);
        QCOMPARE(ids.size(), 2);
        QCOMPARE(ids.last(), ids.first());
    }

    // Passes the gift package's id under the name that does not declare "packageID". The key is
    // dropped, the field stays empty and the page shows D204100001, the order's first package, not
    // D204100003.
    void byNameKeys()
    {
        auto *from = new QNBaseViewController;
        m_stage.push(from);
        QNJumpVCViewModel::viewController(from, QStringLiteral("ECEditLogisticsController"),
                                          {{"orderNo", kEditOrder}, {"packageID", kEditGiftPackage}, {"filterType", 30}});
        auto *page = pageOnTop<ECEditLogisticsController>();
        QVERIFY(page);
        QCOMPARE(page->orderNo, kEditOrder);
        QVERIFY(page->packageID.isEmpty());
        QCOMPARE(page->currentLogisticsOrderModel()->ID, kEditFirstPackage);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included below, after the full class definition.
QN_TEST_MAIN(tst_ECEditLogistics)
#include "tst_ECEditLogistics.moc"

// The after-sale case as the merchant works it, against the sandbox gateway and through real
// input: opened from the after-sale line of order 2026121800000031's detail it shows case 9101
// (goods, status, groups, pictures, the empty return-logistics row, the kept operations); its
// return logistics are entered by company and waybill with the freight-insurance buyer section,
// or as returned at the store, and the detail reads the case again; a refused entry keeps the
// page with what was typed; a flag with a remark is saved, shown at once and read back; an
// operation the page does not handle says so; a store without the after-sale right is refused.

#include "ECECRighsDesImagesCell.h"
#include "ECEditGateTextField.h"
#include "ECExpressTypeController.h"
#include "ECGoodsCell.h"
#include "ECLogisticsModel.h"
#include "ECLogisticsflowCell.h"
#include "ECOrderLogisticsflowController.h"
#include "ECOrderDetailController.h"
#include "ECOrderDetailViewModel.h"
#include "ECOrderGoodsDetailGoodsCell.h"
#include "ECOrderLogisticsController.h"
#include "ECOrderSendGoodsScanSnNo.h"
#include "ECRightsDetailCommonTableViewCell.h"
#include "ECRightsDetailInputLogisticsViewController.h"
#include "ECRightsDetailNoneLogisticsTableViewCell.h"
#include "ECRightsDetailSignViewController.h"
#include "ECRightsDetailViewController.h"
#include "ECRightsLogisticsInputCell.h"
#include "ECRightsPageTest.h"
#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNFilterViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPlaceholderTextView.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxRights.h"
#include "XXLinkLabel.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {
// The sandbox order whose after-sale line leads to case 9101.
const QString kRdfOrder = QStringLiteral("2026121800000031");
// The number of requests to this route shows whether the detail was read again: 2 after an
// accepted entry, still 1 after a saved flag.
const QString kRdfDetailRoute = QStringLiteral("/zodud/ec/rights/rightsDetail");
const QString kRdfFlagRoute = QStringLiteral("/zodud/ec/rights/rightsAddFlag");
const QString kRdfEntryApi = QStringLiteral("VAVIrezorir.rights.updateRightsDeliveryInfo");
const QString kRdfOperationsApi = QStringLiteral("VAVIrezorir.rights.queryPageOperations");
const QString kRdfExpressApi = QStringLiteral("VAVIrezorir.order.queryExpressInfo");
// Two permission codes joined by a semicolon, for orders and for after-sale cases.
// operationsByPermission replaces this text to take the second one away.
const QString kRdfRights = QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all");
constexpr int kRdfWaitMs = ECTestOrders::kPatienceMs;
} // namespace

// The tests share one stage, and init resets the session and the cases before each data row, so a
// test may change case 9101 freely. Most helpers report trouble as null or false and leave the
// assertion to the caller, so the failure names the test step that needed them.
class tst_ECRightsDetailFlow : public ECRightsPageTest
{
    Q_OBJECT


    template<class Page>
    Page *settledTop()
    {
        // Waits until a page of type Page is on top and at rest, then returns it. Tests call it
        // after opening a page and after going back. A wait that fails is recorded as a test
        // failure, and the pointer returned may then be null.
        Page *page = nullptr;
        // The QTRY macros return without a value on failure, so they need a void function of their
        // own inside this one.
        [&] {
            // A page can be on top while it is still sliding in, and taps would then miss. Both
            // transition flags must clear before transfers are awaited, and the loading sign is
            // checked last, when no transfer is left that keeps it up.
            QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<Page *>(nav()->topViewController())) != nullptr
                                         && !nav()->isTransitionRunning() && !nav()->viewTransitionInProgress(),
                                     kRdfWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kRdfWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), kRdfWaitMs);
        }();
        QCoreApplication::processEvents();
        return page;
    }

    ECRightsDetailViewController *openCase(const QString &id)
    {
        // The opened page is checked for its type first. Only then is it worth waiting for it to
        // settle, since otherwise the wait would run to its limit.
        auto *page = qobject_cast<ECRightsDetailViewController *>(
            QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECRightsDetailViewController"),
                                              true, {{QStringLiteral("rightsId"), id}}));
        if (!page)
            return nullptr;
        return settledTop<ECRightsDetailViewController>();
    }

    // The visible row of `page`'s table whose key/value row has `style`.
    static QNTableViewCell *rowOfStyle(ECRightsDetailViewController *page, qint64 style)
    {
        // Rows are looked for by style because their position depends on what the case contains.
        // Table section 0 holds the goods cell, so view model section s is table section s + 1: a
        // row in model section 1 is found in table section 2. The first match wins, and a style
        // that is not there gives null.
        const QList<QNCommonCellSection> &sections = page->viewModel()->keyValueSections();
        for (int s = 0; s < sections.size(); ++s)
            for (int r = 0; r < sections.at(s).size(); ++r)
                if (sections.at(s).at(r)->style == style) {
                    // The row is scrolled into view and pending events are handled before its cell
                    // is asked for. As a side effect the table stays scrolled, so a test that goes
                    // back to the top row has to scroll there itself.
                    page->tableView()->scrollToRowAtIndexPath({s + 1, r});
                    QCoreApplication::processEvents();
                    return page->tableView()->cellForRowAtIndexPath({s + 1, r});
                }
        return nullptr;
    }

    // Null when no button has this title, which the tests use to show that an operation is not
    // offered.
    static QNButton *barButton(ECRightsDetailViewController *page, const QString &title)
    {
        return ECTestOrders::barButton(page->buttonsView(), title);
    }

    bool tapAlertButton(const QString &title)
    {
        // The alert may come some time after the tap that causes it, so the latest one is awaited
        // until it is visible.
        if (!QTest::qWaitFor([] { return QNAlertView::lastPresented() && QNAlertView::lastPresented()->isVisible(); },
                             kRdfWaitMs))
            return false;
        // The order matters: the button must exist, then come to rest, then be tapped. A missing
        // title gives false without touching anything.
        QPushButton *button = QNAlertView::lastPresented()->buttonWithTitle(title);
        return button && QNTestInput::settle(button) && QNTestInput::tap(button);
    }

    // The entry page from the detail's "填写退货物流", its operations loaded.
    ECRightsDetailInputLogisticsViewController *openEntry(ECRightsDetailViewController *detail)
    {
        // Null when the detail does not offer the operation, for example after the return has been
        // entered. Otherwise the entry page is returned once it has finished loading.
        QNButton *button = barButton(detail, QStringLiteral("填写退货物流"));
        if (!button || !QNTestInput::tap(button))
            return nullptr;
        return settledTop<ECRightsDetailInputLogisticsViewController>();
    }

    bool chooseTypedCompany(ECRightsDetailInputLogisticsViewController *entry)
    {
        // The row is found by its cell type and not by a fixed number, because the form's rows
        // depend on the choices made in it.
        ECOrderLogisticsController *form = entry->logisticsController();
        if (!QNTestTable::tapRow(form->tableView(), {0, form->rowOfCellType(QStringLiteral("courierCompany"))}))
            return false;
        // The picker is a page of its own. At least ten rows are awaited so that the tap falls on
        // the loaded list and not on one still filling.
        ECExpressTypeController *picker = settledTop<ECExpressTypeController>();
        if (!picker || !QTest::qWaitFor([&] { return picker->tableView()->numberOfRowsInSection(0) >= 10; }, kRdfWaitMs))
            return false;
        // Row 0: "顺丰速运-手填单号", a company whose waybill number is typed.
        if (!QNTestTable::tapRow(picker->tableView(), {0, 0}))
            return false;
        // Comparing the pointer shows that the choice led back to the same entry page, with what
        // it already held, and not to a new one.
        return settledTop<ECRightsDetailInputLogisticsViewController>() == entry;
    }

    bool typeWaybill(ECRightsDetailInputLogisticsViewController *entry, const QString &number)
    {
        ECOrderLogisticsController *form = entry->logisticsController();
        // The row number is negative as long as the form has no waybill row, so the row is
        // awaited. Callers therefore choose the company first.
        if (!QTest::qWaitFor([&] { return form->rowOfCellType(QStringLiteral("courierNumber")) >= 0; }, kRdfWaitMs))
            return false;
        auto *row = qobject_cast<ECOrderSendGoodsScanSnNo *>(
            form->tableView()->cellForRowAtIndexPath({0, form->rowOfCellType(QStringLiteral("courierNumber"))}));
        return row && QNTestInput::type(row->textField(), number);
    }

    bool chooseWay(ECRightsDetailInputLogisticsViewController *entry, int index)
    {
        // Row 0 of the form opens the menu of return ways. The index is the menu's own, not the
        // value sent: index 1, returned at the store, goes out as refundDeliveryType 3, while the
        // way by logistics goes out as 1.
        ECOrderLogisticsController *form = entry->logisticsController();
        if (!QNTestTable::tapRow(form->tableView(), {0, 0}))
            return false;
        if (!QTest::qWaitFor([&] { return form->filterViewController() && form->filterViewController()->isVisible(); },
                             kRdfWaitMs))
            return false;
        // The menu has to come to rest before its row is tapped. The final wait is for the view
        // model to hold the new choice, since the closing menu alone does not show that it was
        // taken.
        QNFilterViewController *menu = form->filterViewController();
        return QNTestInput::settle(menu->tableView()) && QNTestTable::tapRow(menu->tableView(), {0, index})
            && QTest::qWaitFor([&] { return form->viewModel()->logisticsSignType() == index; }, kRdfWaitMs);
    }

    ECRightsLogisticsInputCell *buyerRow(ECRightsDetailInputLogisticsViewController *entry, int row)
    {
        // Row 0 is the name, row 1 the identity number and row 2 the account, as the fields of the
        // sent request show. Null when the section has no such row.
        entry->tableView()->scrollToRowAtIndexPath({0, row});
        QCoreApplication::processEvents();
        return qobject_cast<ECRightsLogisticsInputCell *>(entry->tableView()->cellForRowAtIndexPath({0, row}));
    }

private slots:
    void initTestCase() { QVERIFY(startStage()); }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        // The session gets both rights here. Tests that need another store or fewer rights replace
        // it afterwards, before they open a page.
        QVERIFY(ECTestOrders::resetStage(m_stage, kRdfRights));
        m_gateway->service<SandboxRights>().reset();
        QNTestToast::clearAll();
    }

    void cleanup() { QNTestToast::clearAll(); }

    // From the order detail's after-sale line to the case's record.
    void openedFromTheOrderDetail()
    {
        ECOrderDetailController *detail = ECTestOrders::openDetail(m_stage, kRdfOrder);
        QVERIFY(detail);
        QNTableView *table = detail->tableView();
        // Optional, because section 0, row 0 is a valid place and could not stand for "not found".
        std::optional<QNIndexPath> block;
        // Finds the goods block by its style -1. The table and sepArray use the same section and
        // row numbers here, unlike the after-sale detail with its extra first section.
        for (int section = 0; section < table->numberOfSections(); ++section)
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row)
                if (detail->viewModelDetail()->sepArray.at(section).at(row)->style == -1)
                    block = QNIndexPath{section, row};
        QVERIFY(block);
        table->scrollToRowAtIndexPath(*block);
        QCoreApplication::processEvents();
        auto *goods = qobject_cast<ECOrderGoodsDetailGoodsCell *>(table->cellForRowAtIndexPath(*block));
        QVERIFY(goods);
        QPushButton *afterSale = nullptr;
        // The goods block contains a table of its own. Its rows are scrolled to one after another
        // until one shows the footer that serves as the after-sale line; the loop stops at the
        // first.
        for (int row = 0; row < goods->tableView()->numberOfRowsInSection(0) && !afterSale; ++row) {
            goods->tableView()->scrollToRowAtIndexPath({0, row});
            QCoreApplication::processEvents();
            // The cast and the visibility are tested in one condition, so cells of other kinds are
            // passed over before the footer is asked for.
            for (QNTableViewCell *cell : goods->tableView()->visibleCells())
                if (auto *line = qobject_cast<ECGoodsCell *>(cell); line && line->cellFooterView()->isVisible())
                    afterSale = line->cellFooterView();
        }
        QVERIFY(afterSale);
        QN_TAP(afterSale);
        ECRightsDetailViewController *page = settledTop<ECRightsDetailViewController>();
        QVERIFY(page);
        QCOMPARE(page->rightsId, QStringLiteral("9101"));
        // The page remembers that it came from an order detail; its order strip later goes back
        // there.
        QVERIFY(page->isEnterOrderDetail);
        // The id is asked for as a JSON string. A number 9101 would not be equal to this value.
        QCOMPARE(m_gateway->lastParam(kRdfDetailRoute).value("id"), QJsonValue(QStringLiteral("9101")));
        QCOMPARE(page->windowTitle(), QStringLiteral("售后详情"));

        auto *cell = qobject_cast<ECRightsDetailCommonTableViewCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        QCOMPARE(cell->rightsNumLabel()->text(), QStringLiteral("售后单号：9101"));
        QCOMPARE(cell->rightsStatusLabel()->text(), QStringLiteral("待买家退货"));
        QCOMPARE(cell->rightsGoodsNameLabel()->text(), QStringLiteral("羊毛围巾"));
        QCOMPARE(cell->rightsGoodsStyleLabel()->text(), QStringLiteral("灰色"));
        QCOMPARE(cell->rightsGoodsNumLabel()->text(), QStringLiteral("x1"));
        QVERIFY(cell->rightsOrderDetailView()->isVisible());
        // Groups: the four plain rows, the pictures with the logistics row, the prompt.
        QCOMPARE(page->tableView()->numberOfSections(), 1 + 4);
        // Two addresses mean that buttons 0 and 1 are visible and button 2 is hidden, which the
        // next checks confirm.
        auto *pictures = qobject_cast<ECECRighsDesImagesCell *>(rowOfStyle(page, -11));
        QVERIFY(pictures);
        QCOMPARE(pictures->imageUrls().size(), 2);
        QVERIFY(pictures->imageBtns().at(1)->isVisible());
        QVERIFY(!pictures->imageBtns().at(2)->isVisible());
        // Before anything is sent back, style -16 is shown by the empty-row cell. Once a return is
        // entered, the same style is shown by a trace-step cell.
        auto *logistics = qobject_cast<ECRightsDetailNoneLogisticsTableViewCell *>(rowOfStyle(page, -16));
        QVERIFY(logistics);
        QCOMPARE(logistics->logisticsTitleLabel()->text(), QStringLiteral("暂无物流信息"));
        QCOMPARE(page->footerLabel()->text(), QStringLiteral("买家超时未退货，系统将自动关闭售后"));
        QVERIFY(barButton(page, QStringLiteral("填写退货物流")));
        QVERIFY(barButton(page, QStringLiteral("拒绝退货")));

        // The order strip leads back to the order detail it came from.
        page->tableView()->scrollToRowAtIndexPath({0, 0});
        // The look-ups by style have scrolled the table down, so it is back at the top before the
        // strip in the first row is tapped.
        QCoreApplication::processEvents();
        QN_TAP(cell->rightsOrderDetailView());
        // The same object must be on top again: the strip goes back and does not open a second
        // order detail.
        QTRY_COMPARE_WITH_TIMEOUT(nav()->topViewController(), static_cast<QWidget *>(detail), kRdfWaitMs);
    }

    // By logistics with the freight-insurance buyer section: the buyer's identity is sent (and
    // kept out of the log), the detail is told and reads the case again.
    void returnLogisticsByCompany()
    {
        ECRightsDetailViewController *detail = openCase(QStringLiteral("9101"));
        QVERIFY(detail);
        ECRightsDetailInputLogisticsViewController *entry = openEntry(detail);
        QVERIFY(entry);
        QCOMPARE(entry->windowTitle(), QStringLiteral("填写退货物流"));
        // The entry page asks the server which operations it may offer, naming itself by this page
        // type.
        QCOMPARE(m_gateway->lastParam(kRdfOperationsApi).value("pageType").toString(),
                 QStringLiteral("updateRightsDeliveryInfo"));
        QVERIFY(entry->showsBuyerSection());
        QCOMPARE(entry->tableView()->numberOfRowsInSection(0), 3);
        QVERIFY(entry->noticeLabel() && entry->noticeLabel()->isVisible());
        // The company comes first, since the waybill field belongs to a company whose number is
        // typed.
        QVERIFY(chooseTypedCompany(entry));
        QVERIFY(typeWaybill(entry, QStringLiteral("SF1234567890")));
        ECRightsLogisticsInputCell *name = buyerRow(entry, 0);
        QVERIFY(name);
        QCOMPARE(name->titleStr(), QStringLiteral("身份证姓名"));
        // The buyer rows keep the input cell's own placeholder.
        for (int row = 0; row < 3; ++row)
            QCOMPARE(buyerRow(entry, row)->textField()->placeholderText(), QStringLiteral("请输入"));
        QN_TYPE(name->textField(), QStringLiteral("张三"));
        // Eighteen characters ending in the letter X are accepted as an identity number and sent
        // unchanged.
        QN_TYPE(buyerRow(entry, 1)->textField(), QStringLiteral("11010519491231002X"));
        QN_TYPE(buyerRow(entry, 2)->textField(), QStringLiteral("zhang@example.com"));

        // Collecting starts after the typing and before the submit, so it covers the request, its
        // answer and the way back to the detail.
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines.append(line); });
        QN_TAP(ECTestOrders::barButton(entry->buttonsView(), QStringLiteral("提交")));
        QTRY_VERIFY_WITH_TIMEOUT(ECTestOrders::alertShows(QStringLiteral("确认发起退货？")), kRdfWaitMs);
        QVERIFY(tapAlertButton(QStringLiteral("确定")));
        // The request goes out only after the question is confirmed, and exactly once.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRdfEntryApi), 1, kRdfWaitMs);
        const QJsonObject info = m_gateway->lastParam(kRdfEntryApi).value("deliveryInfo").toObject();
        // Going through a variant accepts the id as a number or as a string; only its value
        // matters here.
        QCOMPARE(m_gateway->lastParam(kRdfEntryApi).value("id").toVariant().toLongLong(), qint64(9101));
        QCOMPARE(info.value("refundDeliveryType").toInt(), 1);
        // The code belongs to the company picked in row 0 of the list, and the test never types
        // it.
        QCOMPARE(info.value("deliveryCompanyCode").toString(), QStringLiteral("SF"));
        QCOMPARE(info.value("deliveryNo").toString(), QStringLiteral("SF1234567890"));
        QCOMPARE(info.value("isShowFreightInsuranceInfo").toBool(), true);
        QCOMPARE(info.value("confirmPermission").toBool(), true);
        QCOMPARE(info.value("buyerCertName").toString(), QStringLiteral("张三"));
        QCOMPARE(info.value("buyerCertNo").toString(), QStringLiteral("11010519491231002X"));
        QCOMPARE(info.value("buyerAlipayAccountNo").toString(), QStringLiteral("zhang@example.com"));
        // The entry page closes itself after success, and the detail that opened it is on top
        // again.
        QTRY_COMPARE_WITH_TIMEOUT(settledTop<ECRightsDetailViewController>(), detail, kRdfWaitMs);
        QNLogging::setSink({});
        const QString log = lines.join(QLatin1Char('\n'));
        // Proves that the sink saw the request. Without this check the three below would also pass
        // on an empty log.
        QVERIFY(log.contains(kRdfEntryApi));
        QVERIFY(!log.contains(QStringLiteral("11010519491231002X")));
        QVERIFY(!log.contains(QStringLiteral("张三")));
        QVERIFY(!log.contains(QStringLiteral("zhang@example.com")));
        QVERIFY(QNTestToast::appears(QStringLiteral("操作成功")));
        // Read again: the case now waits for the merchant's receipt, with the buyer's step.
        QCOMPARE(m_gateway->count(kRdfDetailRoute), 2);
        // The cell is asked for after the second read, so it shows the new status and not the one
        // the page was opened with.
        auto *cell = qobject_cast<ECRightsDetailCommonTableViewCell *>(detail->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        QCOMPARE(cell->rightsStatusLabel()->text(), QStringLiteral("待商家收货"));
        // With the return entered, the case no longer offers to enter it.
        QVERIFY(!barButton(detail, QStringLiteral("填写退货物流")));
        // The latest step of the return shipment, as a trace step with its arrow; its text opens
        // the order's trace on the new interface, with the order and the merchant's return phone.
        auto *step = qobject_cast<ECLogisticsflowCell *>(rowOfStyle(detail, -16));
        // Style -16 is now a trace step and no longer the empty row. A null here means that the
        // case was not read again or has no step.
        QVERIFY(step);
        QVERIFY(step->isShowArrow());
        // The static cast checks nothing itself; it relies on the cell being the trace-step kind,
        // which was verified above.
        const auto shown = std::static_pointer_cast<ECLogisticsModel>(step->baseModel());
        QVERIFY(shown);
        QCOMPARE(shown->content, QStringLiteral("买家已寄出退货，等待商家收货"));
        QVERIFY(!shown->time.isEmpty());
        QN_TAP(step->cellTitlelabel());
        auto *trace = settledTop<ECOrderLogisticsflowController>();
        QVERIFY(trace);
        QCOMPARE(trace->orderNo, kRdfOrder);
        QVERIFY(trace->isNewInterface);
        QCOMPARE(trace->phoneNo, QStringLiteral("13700000000"));
        // The waybill and company just entered travel with the step to the trace page, and the
        // request below carries the same number.
        QCOMPARE(trace->deliveryNo, QStringLiteral("SF1234567890"));
        QCOMPARE(trace->deliveryCompanyCode, QStringLiteral("SF"));
        QVERIFY(!trace->isCityDelivery);
        // The trace page sends its own request once it is open, so the count is awaited.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRdfExpressApi), 1, kRdfWaitMs);
        const QJsonObject asked = m_gateway->lastParam(kRdfExpressApi);
        QCOMPARE(asked.value("orderNo").toVariant().toString(), kRdfOrder);
        QCOMPARE(asked.value("phoneNo").toString(), QStringLiteral("13700000000"));
        QCOMPARE(asked.value("deliveryNo").toString(), QStringLiteral("SF1234567890"));
    }

    // Returned at the store: no buyer section, the in-store question, nothing of the buyer sent.
    void returnedAtTheStore()
    {
        ECRightsDetailViewController *detail = openCase(QStringLiteral("9101"));
        QVERIFY(detail);
        ECRightsDetailInputLogisticsViewController *entry = openEntry(detail);
        QVERIFY(entry);
        // A name is typed before the way is changed, so the missing keys further down show that
        // typed buyer data is dropped and not merely that none existed.
        QN_TYPE(buyerRow(entry, 0)->textField(), QStringLiteral("张三"));
        QVERIFY(chooseWay(entry, 1));
        QTRY_VERIFY(!entry->showsBuyerSection());
        // The section itself goes, not just its rows, and the footer goes with it.
        QCOMPARE(entry->tableView()->numberOfSections(), 0);
        QVERIFY(!entry->tableView()->tableFooterView());
        QN_TAP(ECTestOrders::barButton(entry->buttonsView(), QStringLiteral("提交")));
        QTRY_VERIFY_WITH_TIMEOUT(ECTestOrders::alertShows(QStringLiteral("点击确定则视为已将货物退回至门店")), kRdfWaitMs);
        QVERIFY(tapAlertButton(QStringLiteral("确定")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRdfEntryApi), 1, kRdfWaitMs);
        const QJsonObject info = m_gateway->lastParam(kRdfEntryApi).value("deliveryInfo").toObject();
        // Menu index 1 is sent as 3.
        QCOMPARE(info.value("refundDeliveryType").toInt(), 3);
        // The default is true on purpose: if the key were missing or not a boolean, the check
        // would fail. It must be present and false.
        QCOMPARE(info.value("isShowFreightInsuranceInfo").toBool(true), false);
        // These keys must be absent, not just empty. The key is the failure message, so a failing
        // run names which one was sent.
        for (const char *key : {"deliveryCompanyCode", "deliveryCompany", "deliveryNo", "buyerCertName", "buyerCertNo",
                                "buyerAlipayAccountNo"})
            QVERIFY2(!info.contains(QLatin1String(key)), key);
        QTRY_COMPARE_WITH_TIMEOUT(settledTop<ECRightsDetailViewController>(), detail, kRdfWaitMs);
        // Looks into the sandbox's own record, so the value was stored and not only sent.
        QCOMPARE(m_gateway->service<SandboxRights>().rightsCase(9101)->value("deliveryInfo").toObject()
                     .value("refundDeliveryType").toInt(),
                 3);
        // The step is shown with its arrow also without a waybill: its text and its row open the
        // order's trace, found by the order and the merchant's return phone, without a number.
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<ECLogisticsflowCell *>(rowOfStyle(detail, -16)), kRdfWaitMs);
        // Looked up once more after the wait has succeeded, since the wait only tested the cell
        // and did not keep it.
        auto *step = qobject_cast<ECLogisticsflowCell *>(rowOfStyle(detail, -16));
        QCOMPARE(std::static_pointer_cast<ECLogisticsModel>(step->baseModel())->content, QStringLiteral("买家已到店退货"));
        QVERIFY(step->isShowArrow());
        QN_TAP(step->cellTitlelabel());
        auto *trace = settledTop<ECOrderLogisticsflowController>();
        QVERIFY(trace);
        QCOMPARE(trace->orderNo, kRdfOrder);
        QVERIFY(trace->isNewInterface);
        QCOMPARE(trace->phoneNo, QStringLiteral("13700000000"));
        // There is no waybill in this way of returning, so number and company stay empty, and the
        // order number and phone have to identify the trace.
        QCOMPARE(trace->deliveryNo, QString());
        QCOMPARE(trace->deliveryCompanyCode, QString());
        // Going back without animation is followed by the usual wait, as the detail still has to
        // settle.
        nav()->popViewControllerAnimated(false);
        QTRY_COMPARE_WITH_TIMEOUT(settledTop<ECRightsDetailViewController>(), detail, kRdfWaitMs);
        // The step is fetched again after coming back, because the table may have made new cells,
        // and this also scrolls it into view.
        step = qobject_cast<ECLogisticsflowCell *>(rowOfStyle(detail, -16));
        QVERIFY(step);
        const QList<QNIndexPath> shownRows = detail->tableView()->indexPathsForVisibleRows();
        // The row tap needs an index path while rowOfStyle returns a cell, so the path is found by
        // comparing the visible cells with the step.
        const auto stepRow = std::find_if(shownRows.begin(), shownRows.end(), [&](const QNIndexPath &at) {
            return detail->tableView()->cellForRowAtIndexPath(at) == step;
        });
        QVERIFY(stepRow != shownRows.end());
        // Taps the row itself this time, where the first tap was on its text; both have to open
        // the trace.
        QN_TAP_ROW(detail->tableView(), *stepRow);
        QVERIFY(settledTop<ECOrderLogisticsflowController>());
    }

    // A form without a company asks for one; a wrong identity number stops before the request;
    // a refused entry keeps the page with everything typed.
    void refusedEntryKeepsThePage()
    {
        ECRightsDetailViewController *detail = openCase(QStringLiteral("9101"));
        QVERIFY(detail);
        ECRightsDetailInputLogisticsViewController *entry = openEntry(detail);
        QVERIFY(entry);
        // With no company chosen, the form complains at once, before any question is asked.
        QN_TAP(ECTestOrders::barButton(entry->buttonsView(), QStringLiteral("提交")));
        QVERIFY(QNTestToast::appears(QStringLiteral("请选择快递公司")));
        QVERIFY(chooseTypedCompany(entry));
        QVERIFY(typeWaybill(entry, QStringLiteral("SF1234567890")));
        QN_TYPE(buyerRow(entry, 1)->textField(), QStringLiteral("12345"));
        QN_TAP(ECTestOrders::barButton(entry->buttonsView(), QStringLiteral("提交")));
        // The identity number is checked only after the question is confirmed, so this tap is
        // needed to reach the complaint. The count of 0 below shows that nothing was sent.
        QVERIFY(tapAlertButton(QStringLiteral("确定")));
        QVERIFY(QNTestToast::appears(QStringLiteral("请输入正确的身份证号码")));
        QCOMPARE(m_gateway->count(kRdfEntryApi), 0);

        // Replaces the wrong number. The field later holds exactly these eighteen digits, so 12345
        // is not left in front of them.
        QN_TYPE(buyerRow(entry, 1)->textField(), QStringLiteral("110105194912310021"));
        // The refusal is set only now, after the two local complaints, and applies to this one
        // request: the form is complete and the server says no.
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("30021");
        refuse.errmsg = QStringLiteral("当前售后状态不能填写退货物流");
        m_gateway->setBehaviour(kRdfEntryApi, refuse);
        QN_TAP(ECTestOrders::barButton(entry->buttonsView(), QStringLiteral("提交")));
        QVERIFY(tapAlertButton(QStringLiteral("确定")));
        // This time the entry leaves the page, so what follows tests the server's answer and not
        // the form's own checks.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRdfEntryApi), 1, kRdfWaitMs);
        QVERIFY(QNTestToast::appears(QStringLiteral("当前售后状态不能填写退货物流")));
        // The loading sign must go even after a refusal; otherwise the merchant could not correct
        // the entry.
        QTRY_VERIFY(!entry->isLoadingShown());
        QCOMPARE(nav()->topViewController(), static_cast<QWidget *>(entry));
        QCOMPARE(buyerRow(entry, 1)->inputStr(), QStringLiteral("110105194912310021"));
        QCOMPARE(entry->logisticsController()->viewModel()->sacnNo, QStringLiteral("SF1234567890"));
        // The stored case has no delivery data, so the refusal left nothing half saved.
        QVERIFY(m_gateway->service<SandboxRights>().rightsCase(9101)->value("deliveryInfo").toObject().isEmpty());
    }

    // A buyer field refuses what does not fit and says so.
    void buyerFieldLimit()
    {
        ECRightsDetailViewController *detail = openCase(QStringLiteral("9101"));
        QVERIFY(detail);
        ECRightsDetailInputLogisticsViewController *entry = openEntry(detail);
        QVERIFY(entry);
        ECRightsLogisticsInputCell *name = buyerRow(entry, 0);
        QVERIFY(name);
        // Twelve characters are typed into a field that takes ten. The first ten stay, and the
        // last two, 十一, are refused.
        QN_TYPE(name->textField(), QStringLiteral("一二三四五六七八九十十一"));
        QCOMPARE(name->inputStr(), QStringLiteral("一二三四五六七八九十"));
        QVERIFY(QNTestToast::appears(QStringLiteral("最多 10 个字")));
    }

    // A flag chosen with a remark (or none): saved, shown at once, and carried by the next read.
    void flagSavedAndReadBack_data()
    {
        QTest::addColumn<QString>("remark");
        QTest::newRow("third flag with a remark") << QStringLiteral("已电话联系");
        QTest::newRow("third flag, empty remark") << QString();
    }

    void flagSavedAndReadBack()
    {
        QFETCH(QString, remark);
        ECRightsDetailViewController *detail = openCase(QStringLiteral("9101"));
        QVERIFY(detail);
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(detail);
        QVERIFY(item);
        auto *flagButton = qobject_cast<QNButton *>(item->customView());
        QVERIFY(flagButton);
        // With no flag set, the button carries this word; once a flag is set, its title is empty.
        QCOMPARE(flagButton->currentTitle(), QStringLiteral("标记"));
        QN_TAP(flagButton);
        auto *sign = settledTop<ECRightsDetailSignViewController>();
        QVERIFY(sign);
        // Buttons count from 0 and flag ranks from 1, so the third button is index 2 and is sent
        // as rank 3.
        QVERIFY(!ECPublicDetailSignViewController::isButtonChosen(sign->signButtonCollection().at(2)));
        // The page has to be at rest before the first tap on it.
        QN_SETTLE(sign->textView());
        QN_TAP(sign->signButtonCollection().at(2));
        if (!remark.isEmpty())
            QN_TYPE(sign->textView(), remark);
        QN_TAP(sign->confirmButton());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRdfFlagRoute), 1, kRdfWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kRdfFlagRoute);
        QCOMPARE(sent.value("id").toVariant().toLongLong(), qint64(9101));
        QCOMPARE(sent.value("flagRank").toInt(), 3);
        // An absent field would also read as an empty text, so the type is checked as well: an
        // empty remark must still be sent as a string.
        QVERIFY(sent.value("flagContent").isString());
        QCOMPARE(sent.value("flagContent").toString(), remark);
        QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
        // Shown without reading the case again.
        QCOMPARE(m_gateway->count(kRdfDetailRoute), 1);
        // The opened detail takes the new rank over from the flag page, since it has not asked the
        // server again.
        QCOMPARE(detail->viewModel()->rightsDetailModel().flagRank, qint64(3));
        // The flag's picture instead of "标记".
        auto *shown = qobject_cast<QNButton *>(QNNavigationViewController::rightBarButtonItem(detail)->customView());
        // The bar item is asked for anew, because saving the flag may have replaced it along with
        // its button.
        QVERIFY(shown);
        QVERIFY(shown->currentTitle().isEmpty());
        // A second detail is opened for the same case. It reads its data from the sandbox, so rank
        // and remark must have been stored there.
        ECRightsDetailViewController *again = openCase(QStringLiteral("9101"));
        QVERIFY(again);
        QCOMPARE(again->viewModel()->rightsDetailModel().flagRank, qint64(3));
        QCOMPARE(again->viewModel()->rightsDetailModel().flagContent, remark);
    }

    // A refused flag keeps the flag page with the choice, whether the envelope refuses or an
    // answer the network layer calls a success says no inside.
    void refusedFlagKeepsThePage_data()
    {
        // A row sets either an error code or a raw body, and the test uses the body when the code
        // is empty.
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("error answer") << QStringLiteral("30023") << QByteArray() << QStringLiteral("标记失败");
        // The envelope says "0" while success inside is false; the given failReason is then what
        // the merchant reads.
        QTest::newRow("no inside a success")
            << QString() << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{"success":false,"failReason":"售后单已关闭"}})")
            << QStringLiteral("售后单已关闭");
        // Without a failReason the page falls back to a text of its own.
        QTest::newRow("no without a reason")
            << QString() << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{"success":false}})")
            << QStringLiteral("标记失败，请稍后重试");
    }

    void refusedFlagKeepsThePage()
    {
        QFETCH(QString, errcode);
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        // Case 9102 already has a flag, so the page opens with a choice that the refusal must not
        // change.
        ECRightsDetailViewController *detail = openCase(QStringLiteral("9102"));
        QVERIFY(detail);
        QN_TAP(QNNavigationViewController::rightBarButtonItem(detail)->customView());
        auto *sign = settledTop<ECRightsDetailSignViewController>();
        QVERIFY(sign);
        // The case's flag 3 is chosen from the start.
        QVERIFY(ECPublicDetailSignViewController::isButtonChosen(sign->signButtonCollection().at(2)));
        SandboxGateway::Behaviour refuse;
        // An error code goes into a normal error envelope; otherwise the body is returned as
        // written.
        if (!errcode.isEmpty()) {
            refuse.errcode = errcode;
            refuse.errmsg = QStringLiteral("标记失败");
        } else {
            refuse.rawBody = body;
        }
        m_gateway->setBehaviour(kRdfFlagRoute, refuse);
        // Flag 1 is chosen in place of the stored flag 3, so the two can be told apart after the
        // refusal.
        QN_TAP(sign->signButtonCollection().at(0));
        QN_TAP(sign->confirmButton());
        QVERIFY(QNTestToast::appears(toast));
        QTRY_VERIFY(!sign->isLoadingShown());
        QCOMPARE(nav()->topViewController(), static_cast<QWidget *>(sign));
        // The choice stays for another try, while the detail below still holds rank 3.
        QVERIFY(ECPublicDetailSignViewController::isButtonChosen(sign->signButtonCollection().at(0)));
        QCOMPARE(detail->viewModel()->rightsDetailModel().flagRank, qint64(3));
    }

    // The entry's bar: one button per page operation, the compact bar from three on; none
    // without operations, and then nothing can be sent.
    void entryBar_data()
    {
        // The style is the expected bar style; -1 is this test's own mark for "no bar at all".
        QTest::addColumn<int>("operations");
        QTest::addColumn<int>("style");
        QTest::newRow("one") << 1 << 0;
        QTest::newRow("two") << 2 << 0;
        QTest::newRow("three") << 3 << 1;
        QTest::newRow("none") << 0 << -1;
    }

    void entryBar()
    {
        QFETCH(int, operations);
        QFETCH(int, style);
        QJsonArray list;
        // Three operations, for example, get the names 操作1 to 操作3 and the types 13 to 15. The
        // permission code is empty, and the operations are still offered.
        for (int i = 0; i < operations; ++i)
            list.append(QJsonObject{{"name", QStringLiteral("操作%1").arg(i + 1)}, {"operationType", 13 + i},
                                    {"permissionCode", ""}});
        // Set before the entry page is opened, because that page asks for its operations while
        // loading.
        m_gateway->setFixture(kRdfOperationsApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                             {"data", QJsonObject{{"operations", list}}}});
        ECRightsDetailViewController *detail = openCase(QStringLiteral("9101"));
        QVERIFY(detail);
        ECRightsDetailInputLogisticsViewController *entry = openEntry(detail);
        QVERIFY(entry);
        if (style < 0) {
            // Without a bar, the table takes the whole height of the page, so no empty strip
            // remains at the bottom.
            QVERIFY(!entry->buttonsView());
            QCOMPARE(entry->tableView()->height(), entry->height());
            return;
        }
        QVERIFY(entry->buttonsView());
        QCOMPARE(entry->buttonsView()->buttonsViewStyle(), qint64(style));
        // The second operation (14) refuses the permission.
        if (operations >= 2) {
            // Returned at the store is chosen because it needs neither company nor waybill, so the
            // submit gets through with nothing typed.
            QVERIFY(chooseWay(entry, 1));
            QN_TAP(ECTestOrders::barButton(entry->buttonsView(), QStringLiteral("操作2")));
            QVERIFY(tapAlertButton(QStringLiteral("确定")));
            QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRdfEntryApi), 1, kRdfWaitMs);
            const QJsonObject info = m_gateway->lastParam(kRdfEntryApi).value("deliveryInfo").toObject();
            // The key must be there and false. The default of true in the next check keeps a value
            // of another type from passing.
            QVERIFY(info.contains("confirmPermission"));
            QCOMPARE(info.value("confirmPermission").toBool(true), false);
        }
    }

    // An operation the after-sale flow sends nothing for asks its question and, whatever the
    // answer, leaves the case as it was.
    void unhandledOperationSendsNothing()
    {
        // This is a copy of the stored case, so changing its operations affects only the answer
        // set below and not the sandbox's record.
        QJsonObject data = *m_gateway->service<SandboxRights>().rightsCase(9101);
        data.insert("operationList", QJsonArray{QJsonObject{{"name", QStringLiteral("联系买家")}, {"operationType", 11},
                                                            {"permissionCode", ""}}});
        m_gateway->setFixture(kRdfDetailRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        ECRightsDetailViewController *detail = openCase(QStringLiteral("9101"));
        QVERIFY(detail);
        // Opening the page has itself read the case. The list is cleared afterwards, so what it
        // holds later was sent after this point.
        m_gateway->clearReceived();
        QN_TAP(barButton(detail, QStringLiteral("联系买家")));
        // The question is answered with cancel; the page must then stay and the case keep its
        // status 2.
        QVERIFY(tapAlertButton(QStringLiteral("取消")));
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kRdfWaitMs);
        QCOMPARE(nav()->topViewController(), static_cast<QWidget *>(detail));
        for (const SandboxGateway::Received &request : m_gateway->received())
            QVERIFY2(!request.routeKey.contains(QLatin1String("ec/rights/")), qPrintable(request.routeKey));
        QCOMPARE(m_gateway->service<SandboxRights>().rightsCase(9101)->value("rightsStatus").toInt(), 2);
    }

    // Kept operations follow the user's permission codes as whole codes.
    void operationsByPermission_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("the after-sale right") << kRdfRights << QStringList{"填写退货物流", "拒绝退货"};
        // The code allx begins with the granted code. A plain text search would find it and show
        // the buttons, so codes have to be compared whole.
        QTest::newRow("a longer code is no grant") << QStringLiteral("zoDud#work.rights#allx") << QStringList{};
        QTest::newRow("none") << QStringLiteral("zoDud#work.order#all") << QStringList{};
    }

    void operationsByPermission()
    {
        QFETCH(QString, rights);
        QFETCH(QStringList, buttons);
        // Replaces the rights that init gave, and does so before the page is opened and decides
        // which operations to keep.
        ECTestStore::actAsStore(rights);
        ECRightsDetailViewController *detail = openCase(QStringLiteral("9101"));
        QVERIFY(detail);
        QStringList shown;
        // The titles are tried in the order of the expected list, so the comparison below tests
        // which buttons exist and not how they are arranged.
        for (const QString &title : {QStringLiteral("填写退货物流"), QStringLiteral("拒绝退货")})
            if (barButton(detail, title))
                shown << title;
        QCOMPARE(shown, buttons);
        // The area behind the bar follows the buttons: with none left it is hidden, so no empty
        // strip stays on the page.
        QCOMPARE(detail->bottomBGView()->isVisible(), !buttons.isEmpty());
    }

    // Guide pages open the case without operations: no bar, no order strip.
    void withoutOperations()
    {
        // Opened directly and not through openCase, which passes only the case number.
        auto *page = qobject_cast<ECRightsDetailViewController *>(QNJumpVCViewModel::viewController(
            nav()->topViewController(), QStringLiteral("ECRightsDetailViewController"), true,
            {{QStringLiteral("rightsId"), QStringLiteral("9101")}, {QStringLiteral("showOpBtns"), false},
             {QStringLiteral("notDeclared"), 1}}));
        QVERIFY(page);
        page = settledTop<ECRightsDetailViewController>();
        QVERIFY(!page->buttonsView());
        // Opened without a list tab or row: 0, 0 and row 0 of section 0.
        QCOMPARE(page->viewModel()->status.toInt(), 0);
        QCOMPARE(page->viewModel()->types.toInt(), 0);
        // An optional that holds {0, 0} is expected; an empty one would not be equal to it.
        QCOMPARE(page->viewModel()->indexPath, (std::optional<QNIndexPath>(QNIndexPath{0, 0})));
        // An invalid variant also converts to 0, so this check tells a status that was set to 0
        // from one never set.
        QVERIFY(page->viewModel()->status.isValid());
        auto *cell = qobject_cast<ECRightsDetailCommonTableViewCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        // The strip and the plain separator take each other's place: one is hidden and the other
        // shown.
        QVERIFY(!cell->rightsOrderDetailView()->isVisible());
        QVERIFY(cell->sepBGView()->isVisible());
    }

    // Another store's session reading the case is refused; the page stays empty.
    void otherStoreRefused()
    {
        // Acts as another store that holds the same rights, so the refusal comes from the store
        // and not from a missing permission.
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), kRdfRights);
        ECRightsDetailViewController *detail = openCase(QStringLiteral("9101"));
        // The page is opened all the same and stays on top. The single request shows that the
        // refusal is the server's answer and not a check made beforehand.
        QVERIFY(detail);
        QCOMPARE(m_gateway->count(kRdfDetailRoute), 1);
        // Not even the goods section exists, since the table has no sections until a case has been
        // read.
        QCOMPARE(detail->tableView()->numberOfSections(), 0);
        QVERIFY(!detail->buttonsView());
        QVERIFY(QNTestToast::appears(QStringLiteral("当前账号在该门店没有此操作的权限")));
    }
};

QN_TEST_MAIN(tst_ECRightsDetailFlow)
#include "tst_ECRightsDetailFlow.moc"

// The price edit as a merchant uses it. The amount input under a line, the tax and the freight
// takes keystrokes and pastes and keeps only what may stand (two decimals, nine characters, a
// reduction within what was paid, freight above the distribution goods' part); the page sums
// the stored changes into the new total and sends them in one request. Against the sandbox
// gateway: a change made from the order list is what the list row and the order detail read
// next, a cut the server refuses shows its message and leaves the page, and changes left
// unconfirmed show again when the edit is opened from the same row; a change whose answer is
// lost is judged by the order read again and applied once.

#include "ECTestLostAnswer.h"
#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxOrders.h"
#include "ECCurrencySetting.h"
#include "ECOrderDetailController.h"
#include "ECOrderEditPriceController.h"
#include "ECOrderEditPriceFooterView.h"
#include "ECOrderEditPriceTotalPriceView.h"
#include "ECOrderListController.h"
#include "ECOrderListFooterView.h"
#include "ECService.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "QNCommonFoldCell.h"
#include "QNGeneralButtonsView.h"
#include "QNGlobalVariable.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace {
const QString kEpAmountRoute = QStringLiteral("/zodud/ec/order/updateOrderAmount");
const QString kEpInfoRoute = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
const QString kEpDetailRoute = QStringLiteral("/zodud/ec/order/queryOrderDetail");
const QString kEpUnpaidOrder = QStringLiteral("2026121800000011"); // line paid 158, a gift, tax 6 paid
constexpr int kEpWaitMs = QNTestRunner::kPatienceMs;
const QString kEpSign = QStringLiteral("￥");

// A local order: line A paid 100, a distribution line, freight 10 paid of which 4 belongs to
// the distribution goods, invoice tax 6 paid; total 116.
ECOrderModelPtr epLocalOrder()
{
    auto order = std::make_shared<ECOrderModel>();
    order->orderNo = QStringLiteral("T-EDIT-1");
    order->paymentAmount = 116;
    order->setDeliveryPaymentAmount(10);
    order->setUnchangeDeliveryAmount(4);
    order->setInvoiceTexPaymentAmount(6);
    order->setExistingInvoice(true);
    ECOrderGoodsModel own;
    own.ID = QStringLiteral("L1");
    own.goodsTitle = QStringLiteral("自营商品");
    own.paymentAmount = 100;
    own.goodsSourceType = 1;
    ECOrderGoodsModel distribution;
    distribution.ID = QStringLiteral("L2");
    distribution.goodsTitle = QStringLiteral("分销商品");
    distribution.paymentAmount = 0;
    distribution.goodsSourceType = 2;
    order->itemList = {own, distribution};
    return order;
}
} // namespace

class tst_ECOrderEditPrice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    ECOrderEditPriceController *openLocal(const ECOrderModelPtr &order)
    {
        auto *page = new ECOrderEditPriceController;
        page->setOrderModelVariant(QVariant::fromValue(order));
        m_stage.push(page);
        return page;
    }

    static ECOrderEditPriceFooterView *input(ECOrderEditPriceController *page, int section)
    {
        QTest::qWait(10);
        return qobject_cast<ECOrderEditPriceFooterView *>(page->tableView()->footerViewForSection(section));
    }

    static void waitForToastToClear()
    {
        // A toast still on screen (or still on its way there) would hold the next one back in the queue.
        QTest::qWait(50);
        QNSVP::dismissAll();
        PZToastPresenter::clearRecentMessages();
    }

    ECOrderListController *openUnpaidTab()
    {
        auto *page = new ECOrderListController;
        page->filterType = 10;
        m_stage.push(page);
        page->filtrateReloadData();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(ECTestOrders::shownOrders(page).contains(kEpUnpaidOrder), kEpWaitMs); }();
        return page;
    }

    // The edit page once its slide has ended.
    ECOrderEditPriceController *topEditPage() const
    {
        if (nav()->isTransitionRunning())
            return nullptr;
        return qobject_cast<ECOrderEditPriceController *>(nav()->topViewController());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        ECCurrencySetting::sharedmanager().setCurrencySign(kEpSign);
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all")));
        waitForToastToClear();
    }

    void cleanup() { waitForToastToClear(); }

    // Keystrokes and pastes into a line's input (paid 100) or the freight input (paid 10, 4 of
    // it the distribution goods'): what the field keeps, and the toast that explains a refusal.
    void amountInputKeepsWhatMayStand_data()
    {
        QTest::addColumn<int>("section");   // 0 the line, 3 the freight
        QTest::addColumn<QString>("direction"); // "raise", "reduce" or none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted"); // pasted over the whole field after typing
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("toast");
        QTest::newRow("two decimals") << 0 << "raise" << "12.5" << "" << "￥12.5" << "";
        QTest::newRow("third decimal refused") << 0 << "raise" << "12.345" << "" << "￥12.34" << "";
        QTest::newRow("letters refused") << 0 << "raise" << "1a2" << "" << "￥12" << "";
        QTest::newRow("nine digits") << 0 << "raise" << "123456789" << "" << "￥123456789" << "";
        QTest::newRow("ten characters") << 0 << "raise" << "1234567890" << "" << "￥123456789"
                                        << "最多输入999999999";
        QTest::newRow("lone point") << 0 << "raise" << "." << "" << "￥." << "";
        QTest::newRow("a raise has no cap") << 0 << "raise" << "5000" << "" << "￥5000" << "";
        QTest::newRow("cut of all that was paid") << 0 << "reduce" << "100" << "" << "￥100" << "";
        QTest::newRow("one cent more than paid") << 0 << "reduce" << "100.01" << "" << "￥100.00"
                                                 << "减价不能超过原价";
        QTest::newRow("cut beyond what was paid") << 0 << "reduce" << "150" << "" << "￥100.00" << "减价不能超过原价";
        QTest::newRow("pasted three decimals") << 0 << "raise" << "3" << "12.345" << "￥3" << "";
        QTest::newRow("pasted amount") << 0 << "raise" << "" << "45.6" << "￥45.6" << "";
        QTest::newRow("pasted sign and minus") << 0 << "raise" << "3" << "-500" << "￥3" << "";
        QTest::newRow("pasted cut beyond paid") << 0 << "reduce" << "" << "250" << "￥100.00" << "减价不能超过原价";
        QTest::newRow("freight into the distribution part") << 3 << "reduce" << "7" << "" << "￥6.00"
                                                            << "运费不得低于分销商品的运费";
        QTest::newRow("freight down to the distribution part") << 3 << "reduce" << "6" << "" << "￥6" << "";
    }

    void amountInputKeepsWhatMayStand()
    {
        QFETCH(int, section);
        QFETCH(QString, direction);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, toast);
        ECOrderEditPriceController *page = openLocal(epLocalOrder());
        ECOrderEditPriceFooterView *view = input(page, section);
        QVERIFY(view);
        if (direction == "raise")
            QN_TAP(view->addButton());
        else if (direction == "reduce")
            QN_TAP(view->minusButtom());
        if (!typed.isEmpty())
            QN_TYPE(view->textFiled(), typed, false);
        if (!pasted.isEmpty()) {
            QGuiApplication::clipboard()->setText(pasted);
            QN_KEY(view->textFiled(), Qt::Key_A, Qt::ControlModifier);
            QN_KEY(view->textFiled(), Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(view->textFiled()->text(), shown);
        if (toast.isEmpty()) {
            QTest::qWait(50);
            QVERIFY(!QNSVP::isShowing());
        } else {
            QTRY_COMPARE(QNSVP::lastMessage(), toast);
        }
    }

    // A text whose sign was typed over gets the sign back and is checked like any entry: a
    // reduction of 8 on a tax of 6 paid is corrected, not let through.
    void signTypedOverIsCheckedAgain()
    {
        ECOrderEditPriceController *page = openLocal(epLocalOrder());
        ECOrderEditPriceFooterView *tax = input(page, 2);
        QVERIFY(tax);
        QN_TAP(tax->minusButtom());
        QN_TYPE(tax->textFiled(), "8", true);
        QCOMPARE(tax->textFiled()->text(), QStringLiteral("￥6.00"));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("减价不能超过原价"));
    }

    void newInputShowsNoChangeInHintColour()
    {
        ECOrderEditPriceController *page = openLocal(epLocalOrder());
        ECOrderEditPriceFooterView *view = input(page, 0);
        QVERIFY(view);
        QCOMPARE(view->textFiled()->text(), QStringLiteral("￥0.00"));
        QCOMPARE(view->textFiled()->palette().color(QPalette::Text), PZThemeManager::tm_colorWithID("kMain_four"));
        QVERIFY(!view->isAddSelected());
        QVERIFY(!view->isMinusSelected());
        // No goods section for the distribution line: an empty footer, no input.
        QVERIFY(!input(page, 1));
        QCOMPARE(page->totalPriceView()->price(), QStringLiteral("116.00"));
    }

    // The stored change and the new total once editing ends.
    void endOfEditingStoresTheSignedChange_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<bool>("unselectAfterTyping");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("total");
        QTest::newRow("reduction") << "reduce" << false << "5" << "-5" << "￥5" << "111.00";
        QTest::newRow("raise") << "raise" << false << "2.5" << "2.5" << "￥2.5" << "118.50";
        QTest::newRow("direction taken back") << "reduce" << true << "5" << "0" << "￥5" << "116.00";
        QTest::newRow("lone point reads as zero") << "raise" << false << "." << "." << "￥0.00" << "116.00";
    }

    void endOfEditingStoresTheSignedChange()
    {
        QFETCH(QString, direction);
        QFETCH(bool, unselectAfterTyping);
        QFETCH(QString, typed);
        const ECOrderModelPtr order = epLocalOrder();
        ECOrderEditPriceController *page = openLocal(order);
        ECOrderEditPriceFooterView *view = input(page, 0);
        QVERIFY(view);
        QPushButton *button = direction == "raise" ? view->addButton() : view->minusButtom();
        QN_TAP(button);
        QN_TYPE(view->textFiled(), typed, false);
        if (unselectAfterTyping)
            QN_TAP(button);
        QN_KEY(view->textFiled(), Qt::Key_Return);
        QTEST(order->itemList.at(0).scEditPrice(), "stored");
        QTEST(view->textFiled()->text(), "shown");
        QTEST(page->totalPriceView()->price(), "total");
    }

    void freeButtonsTakeTheWholeAmountOff()
    {
        const ECOrderModelPtr order = epLocalOrder();
        ECOrderEditPriceController *page = openLocal(order);
        ECOrderEditPriceFooterView *freight = input(page, 3);
        ECOrderEditPriceFooterView *tax = input(page, 2);
        QVERIFY(freight && tax);
        QCOMPARE(freight->freeFreightBtn()->text(), QStringLiteral("免运费"));
        QCOMPARE(tax->freeFreightBtn()->text(), QStringLiteral("免税费"));
        QN_TAP(freight->freeFreightBtn());
        // All of the freight but the distribution goods' part, and then nothing more to free.
        QCOMPARE(freight->textFiled()->text(), QStringLiteral("￥6.00"));
        QCOMPARE(order->scEditFreightPrice(), QStringLiteral("-6.00"));
        QVERIFY(freight->isMinusSelected());
        // The chosen direction is drawn filled in the accent colour, the other one greyed.
        QVERIFY(freight->minusButtom()->styleSheet().contains(PZThemeManager::tm_colorWithID("kMain_one").name()));
        QVERIFY(!freight->addButton()->styleSheet().contains(PZThemeManager::tm_colorWithID("kMain_one").name()));
        QVERIFY(!freight->freeFreightBtn()->isEnabled());
        QN_TAP(tax->freeFreightBtn());
        QCOMPARE(order->scEditInvoiceTexAmount(), QStringLiteral("-6.00"));
        QCOMPARE(page->totalPriceView()->price(), QStringLiteral("104.00"));
    }

    // What the direction buttons draw: round-ended chips, the chosen one filled and outlined in
    // the accent colour with a white title, the other a flat light face with a grey outline and
    // grey title; no bevelled desktop face or square corner on either.
    void directionButtonsDrawThePhoneLook()
    {
        ECOrderEditPriceController *page = openLocal(epLocalOrder());
        ECOrderEditPriceFooterView *view = input(page, 0);
        QVERIFY(view);
        QN_TAP(view->minusButtom());
        QVERIFY(view->isMinusSelected());
        const QColor accent = PZThemeManager::tm_colorWithID("kMain_one");
        const QColor hint = PZThemeManager::tm_colorWithID("kMain_four");
        const QColor fill = PZThemeManager::tm_colorWithID("kAssist_eight");
        const QColor white = PZThemeManager::tm_colorWithID("kMain_white");
        struct Look {
            QPushButton *button;
            QColor face, border, title;
        };
        for (const Look &look : {Look{view->minusButtom(), accent, accent, white}, Look{view->addButton(), fill, hint, hint}}) {
            const QString name = look.button->text();
            QVERIFY2(QNUserInput::whyUnreachable(look.button).isEmpty(), qPrintable(name));
            const QImage shot = look.button->grab().toImage();
            const int middle = shot.height() / 2;
            auto near = [](const QColor &a, const QColor &b) {
                return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 24;
            };
            // The round end's outline crosses the middle line within its first pixels (smoothed).
            bool endOutlined = false;
            for (int x = 0; x < 3 && !endOutlined; ++x)
                endOutlined = near(shot.pixelColor(x, middle), look.border);
            QVERIFY2(endOutlined, qPrintable(name + " border " + shot.pixelColor(0, middle).name()));
            QVERIFY2(shot.pixelColor(6, middle) == look.face, qPrintable(name + " face " + shot.pixelColor(6, middle).name()));
            QVERIFY2(shot.pixelColor(shot.width() / 2, 3) == look.face, qPrintable(name + " face at the top"));
            // Round ends: the corners show the row behind the chip, neither outline nor face.
            const QImage onRow = view->grab(look.button->geometry()).toImage();
            QCOMPARE(onRow.size(), shot.size());
            for (const QPoint corner : {QPoint(1, 1), QPoint(shot.width() - 2, shot.height() - 2)}) {
                const QColor c = onRow.pixelColor(corner);
                QVERIFY2(c != look.border && c != look.face, qPrintable(name + " square corner " + c.name()));
            }
            QVERIFY2(shot.pixelColor(shot.width() / 2, 0) == look.border, qPrintable(name + " outline at the top"));
            // Inside the outline, the title's strokes reach its colour.
            bool titleDrawn = false;
            for (int y = 4; y < shot.height() - 4 && !titleDrawn; ++y) {
                for (int x = 4; x < shot.width() - 4 && !titleDrawn; ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    titleDrawn = std::abs(c.red() - look.title.red()) + std::abs(c.green() - look.title.green())
                                     + std::abs(c.blue() - look.title.blue())
                                 <= 24;
                }
            }
            QVERIFY2(titleDrawn, qPrintable(name + " title colour"));
        }
    }

    // A reduction of 5 on the line and a raise of 2 on the freight: old total less 3.
    void totalFollowsEveryInput()
    {
        const ECOrderModelPtr order = epLocalOrder();
        ECOrderEditPriceController *page = openLocal(order);
        ECOrderEditPriceFooterView *line = input(page, 0);
        QVERIFY(line);
        QN_TAP(line->minusButtom());
        QN_TYPE(line->textFiled(), "5", false);
        QN_KEY(line->textFiled(), Qt::Key_Return);
        ECOrderEditPriceFooterView *freight = input(page, 3);
        QVERIFY(freight);
        QN_TAP(freight->addButton());
        QN_TYPE(freight->textFiled(), "2", false);
        QN_KEY(freight->textFiled(), Qt::Key_Return);
        QCOMPARE(page->totalPriceView()->price(), QStringLiteral("113.00"));
        const QVariantMap params = page->viewModel()->requestParams();
        const QVariantList lines = params.value("updatedItemList").toList();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).toMap().value("updatedAmount").toString(), QStringLiteral("-5"));
        QCOMPARE(lines.at(1).toMap().value("updatedAmount").toString(), QStringLiteral("0"));
        QCOMPARE(params.value("updatedDeliveryAmount").toString(), QStringLiteral("2"));
        QCOMPARE(params.value("updatedInvoiceTexAmount").toString(), QStringLiteral("0"));
    }

    // Which tax and freight rows and inputs an order gets: the invoice decides the tax, delivery
    // type 6 takes both rows and the freight input away but keeps the freight footer's space.
    void taxAndFreightSectionsFollowTheOrder_data()
    {
        QTest::addColumn<bool>("invoice");
        QTest::addColumn<qint64>("deliveryType");
        QTest::addColumn<int>("rows");            // rows of the tax and of the freight section
        QTest::addColumn<bool>("taxInput");
        QTest::addColumn<bool>("freightInput");
        QTest::addColumn<double>("taxHeaderHeight");
        QTest::newRow("invoice, express") << true << qint64(1) << 1 << true << true << 15.0;
        QTest::newRow("no invoice") << false << qint64(1) << 1 << false << true << 0.01;
        QTest::newRow("invoice, delivery type 6") << true << qint64(6) << 0 << true << false << 15.0;
    }

    void taxAndFreightSectionsFollowTheOrder()
    {
        QFETCH(bool, invoice);
        QFETCH(qint64, deliveryType);
        QFETCH(int, rows);
        ECOrderModelPtr order = epLocalOrder();
        order->setExistingInvoice(invoice);
        auto *page = new ECOrderEditPriceController;
        page->setOrderModelVariant(QVariant::fromValue(order));
        page->deliveryDetail.deliveryType = deliveryType;
        m_stage.push(page);
        QNTableView *table = page->tableView();
        QCOMPARE(table->numberOfSections(), 4);
        QCOMPARE(table->numberOfRowsInSection(2), rows);
        QCOMPARE(table->numberOfRowsInSection(3), rows);
        QTEST(input(page, 2) != nullptr, "taxInput");
        QTEST(input(page, 3) != nullptr, "freightInput");
        QTEST(page->tableViewHeightForHeaderInSection(table, 2), "taxHeaderHeight");
        QCOMPARE(page->tableViewHeightForFooterInSection(table, 3), 50.0);
        if (invoice && rows > 0)
            QVERIFY(page->tableViewHeightForRowAtIndexPath(table, {2, 0}) > 0);
        if (!invoice)
            QCOMPARE(page->tableViewHeightForRowAtIndexPath(table, {2, 0}), 0.0);
    }

    void giftOnlyOrderSendsNoLines()
    {
        ECOrderModelPtr order = epLocalOrder();
        for (ECOrderGoodsModel &line : order->itemList)
            line.giving = true;
        ECOrderEditPriceController *page = openLocal(order);
        QCOMPARE(page->tableView()->numberOfSections(), 2);
        QVERIFY(input(page, 0)); // the tax input
        QVERIFY(page->viewModel()->requestParams().value("updatedItemList").toList().isEmpty());
    }

    // The new total sums the changes in cents and never goes below zero.
    void totalSumsChangesExactly_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("freight");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("total");
        QTest::newRow("unset reads as zero") << 116.0 << "" << "" << "" << "116.00";
        QTest::newRow("tenths to nothing") << 0.3 << "-0.1" << "-0.2" << "" << "0.00";
        QTest::newRow("below zero") << 5.0 << "-100" << "" << "" << "0.00";
        QTest::newRow("raise and cut") << 116.0 << "-5" << "2" << "-." << "113.00";
    }

    void totalSumsChangesExactly()
    {
        QFETCH(double, paid);
        ECOrderModelPtr order = epLocalOrder();
        order->paymentAmount = paid;
        QFETCH(QString, line);
        order->itemList[0].setScEditPrice(line);
        QFETCH(QString, freight);
        order->setScEditFreightPrice(freight);
        QFETCH(QString, tax);
        order->setScEditInvoiceTexAmount(tax);
        ECOrderEditPriceViewModel model;
        model.setOrderModel(order);
        QTEST(model.upDataTotalPrice(), "total");
    }

    // The list hands its own order object on; a page declaring a plain order gets a copy.
    void plainOrderPagesTakeACopy()
    {
        const ECOrderModelPtr order = epLocalOrder();
        QVariant value = QVariant::fromValue(order);
        // Looked up by name: the property type the pages declare.
        const QMetaType plain = QMetaType::fromName("ECOrderModel");
        QVERIFY(plain.isValid());
        QVERIFY(value.convert(plain));
        auto *copy = static_cast<ECOrderModel *>(value.data());
        QCOMPARE(copy->orderNo, order->orderNo);
        copy->setScEditFreightPrice(QStringLiteral("1"));
        QVERIFY(order->scEditFreightPrice().isEmpty());
    }

    void confirmWithoutChangeSendsNothing()
    {
        ECOrderEditPriceController *page = openLocal(epLocalOrder());
        QN_TAP(page->totalPriceView()->confirmButton());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请选择要修改的价格或运费"));
        QTest::qWait(100);
        QCOMPARE(m_gateway->count(kEpAmountRoute), 0);
        QCOMPARE(nav()->topViewController(), page);
    }

    // From the order list's "修改价格": the change goes to the server, the list re-reads its row,
    // and the gift line is neither shown nor sent.
    void repriceFromTheListReachesTheRow()
    {
        ECOrderListController *list = openUnpaidTab();
        QN_TAP(ECTestOrders::operationButton(list, kEpUnpaidOrder, QStringLiteral("修改价格")));
        QTRY_VERIFY(topEditPage());
        ECOrderEditPriceController *page = topEditPage();
        QCOMPARE(page->tableView()->numberOfSections(), 3); // one line, tax, freight
        // The server's price rows of the line, under its goods row.
        auto *priceRow = qobject_cast<QNCommonFoldCell *>(page->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(priceRow);
        QCOMPARE(priceRow->labTitle()->text(), QStringLiteral("实付金额"));
        ECOrderEditPriceFooterView *line = input(page, 0);
        QVERIFY(line);
        QN_TAP(line->minusButtom());
        QN_TYPE(line->textFiled(), "5", false);
        QN_KEY(line->textFiled(), Qt::Key_Return);
        ECOrderEditPriceFooterView *freight = input(page, 2);
        QVERIFY(freight);
        QN_TAP(freight->addButton());
        QN_TYPE(freight->textFiled(), "2", false);
        QN_KEY(freight->textFiled(), Qt::Key_Return);
        QCOMPARE(page->totalPriceView()->price(), QStringLiteral("155.00"));
        QN_TAP(page->totalPriceView()->confirmButton());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kEpAmountRoute), 1, kEpWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kEpAmountRoute);
        QCOMPARE(sent.value("orderNo").toString(), kEpUnpaidOrder);
        QCOMPARE(sent.value("updatedItemList").toArray().size(), 1);
        QCOMPARE(sent.value("updatedItemList").toArray().at(0).toObject().value("updatedAmount").toString(),
                 QStringLiteral("-5"));
        QCOMPARE(sent.value("updatedDeliveryAmount").toString(), QStringLiteral("2"));
        // Back on the list, which read the order anew and shows the server's new amount.
        QTRY_COMPARE_WITH_TIMEOUT(nav()->topViewController(), list, kEpWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kEpInfoRoute), 1, kEpWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(list->viewModel()->orderAt(int(ECTestOrders::shownOrders(list).indexOf(kEpUnpaidOrder)))->paymentAmount,
                                  155.0, kEpWaitMs);
        QCOMPARE(m_gateway->service<SandboxOrders>().order(kEpUnpaidOrder)->value("paymentAmount").toString(), QStringLiteral("155.00"));
        QVERIFY(PZToastPresenter::recentMessages().isEmpty());
    }

    // The answer of a reprice is lost after the server applied it: the order is read again,
    // the page ends as after a success with "网络异常，已刷新最新状态"; the signed changes were
    // applied once (155.00, not 152.00).
    void lostAnswerOfARepriceAppliesItOnce_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8().constData()) << kind;
    }
    void lostAnswerOfARepriceAppliesItOnce()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QNTestToast::clearAll();
        ECOrderListController *list = openUnpaidTab();
        QN_TAP(ECTestOrders::operationButton(list, kEpUnpaidOrder, QStringLiteral("修改价格")));
        QTRY_VERIFY(topEditPage());
        ECOrderEditPriceController *page = topEditPage();
        ECOrderEditPriceFooterView *line = input(page, 0);
        QVERIFY(line);
        QN_TAP(line->minusButtom());
        QN_TYPE(line->textFiled(), "5", false);
        QN_KEY(line->textFiled(), Qt::Key_Return);
        ECOrderEditPriceFooterView *freight = input(page, 2);
        QVERIFY(freight);
        QN_TAP(freight->addButton());
        QN_TYPE(freight->textFiled(), "2", false);
        QN_KEY(freight->textFiled(), Qt::Key_Return);
        QCOMPARE(page->totalPriceView()->price(), QStringLiteral("155.00"));
        m_gateway->setBehaviour(kEpAmountRoute, ECTestLostAnswer::behaviour(kind));
        QN_TAP(page->totalPriceView()->confirmButton());
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kEpAmountRoute, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_COMPARE_WITH_TIMEOUT(nav()->topViewController(), list, kEpWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(list->viewModel()->orderAt(int(ECTestOrders::shownOrders(list).indexOf(kEpUnpaidOrder)))->paymentAmount,
                                  155.0, kEpWaitMs);
        QCOMPARE(m_gateway->service<SandboxOrders>().order(kEpUnpaidOrder)->value("paymentAmount").toString(), QStringLiteral("155.00"));
        QCOMPARE(m_gateway->count(kEpAmountRoute), 1);
        QVERIFY(!QNTestToast::shown(QStringLiteral("请求超时，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("无法连接服务器，请稍后重试")));
    }

    // A reprice to nothing whose answer never comes (the server did not apply it), and the order
    // read again unreadable (each bad answer): an amount it lacks is no amount of zero, so the
    // reprice is not taken as made; the timeout is told and the page stays.
    void unreadableRereadIsNoRepriceMade_data()
    {
        QTest::addColumn<int>("kind");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int kind = 0; kind < kinds.size(); ++kind)
            QTest::newRow(kinds.at(kind).name) << kind;
    }
    void unreadableRereadIsNoRepriceMade()
    {
        QFETCH(int, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QNTestToast::clearAll();
        ECOrderListController *list = openUnpaidTab();
        QN_TAP(ECTestOrders::operationButton(list, kEpUnpaidOrder, QStringLiteral("修改价格")));
        QTRY_VERIFY(topEditPage());
        ECOrderEditPriceController *page = topEditPage();
        ECOrderEditPriceFooterView *line = input(page, 0);
        QVERIFY(line);
        QN_TAP(line->minusButtom());
        QN_TYPE(line->textFiled(), "158", false);
        QN_KEY(line->textFiled(), Qt::Key_Return);
        QCOMPARE(page->totalPriceView()->price(), QStringLiteral("0.00"));
        const QJsonValue amountBefore = m_gateway->service<SandboxOrders>().order(kEpUnpaidOrder)->value("paymentAmount");
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 1;
        m_gateway->setBehaviour(kEpAmountRoute, held);
        m_gateway->setBehaviour(kEpInfoRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_TAP(page->totalPriceView()->confirmButton());
        QVERIFY(ECTestLostAnswer::timeOutHeldRequest(*m_gateway, kEpAmountRoute));
        QVERIFY(QNTestToast::appears(QStringLiteral("请求超时，请稍后重试")));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kEpInfoRoute) >= 1, kEpWaitMs);
        QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
        QCOMPARE(nav()->topViewController(), page);
        QCOMPARE(m_gateway->service<SandboxOrders>().order(kEpUnpaidOrder)->value("paymentAmount"), amountBefore);
        m_gateway->clearBehaviours();
    }

    // From the order detail: the detail reads the order again after the change.
    void repriceFromTheDetailReloadsIt()
    {
        auto *detail = new ECOrderDetailController;
        detail->orderNo = kEpUnpaidOrder;
        m_stage.push(detail);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kEpDetailRoute), 1, kEpWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!detail->isLoadingShown(), kEpWaitMs);
        auto order = std::make_shared<ECOrderModel>();
        order->orderNo = kEpUnpaidOrder;
        order->paymentAmount = 158;
        order->setInvoiceTexPaymentAmount(6);
        order->setExistingInvoice(true);
        ECOrderGoodsModel line;
        line.ID = QStringLiteral("800000000005");
        line.paymentAmount = 158;
        order->itemList = {line};
        QNJumpVCViewModel::viewController(detail, QStringLiteral("ECOrderEditPriceController"),
                                          {{"orderModel", QVariant::fromValue(order)}, {"orderNo", kEpUnpaidOrder}});
        QTRY_VERIFY(topEditPage());
        ECOrderEditPriceController *page = topEditPage();
        ECOrderEditPriceFooterView *tax = input(page, 1);
        QVERIFY(tax);
        QN_TAP(tax->freeFreightBtn());
        QCOMPARE(page->totalPriceView()->price(), QStringLiteral("152.00"));
        QN_TAP(page->totalPriceView()->confirmButton());
        QTRY_COMPARE_WITH_TIMEOUT(nav()->topViewController(), detail, kEpWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kEpDetailRoute), 2, kEpWaitMs);
        QCOMPARE(m_gateway->service<SandboxOrders>().order(kEpUnpaidOrder)->value("invoiceTexPaymentAmount").toString(), QStringLiteral("0.00"));
        QCOMPARE(m_gateway->service<SandboxOrders>().order(kEpUnpaidOrder)->value("paymentAmount").toString(), QStringLiteral("152.00"));
    }

    // Another device cut the line meanwhile: the server refuses a cut beyond what is left, the
    // page shows the server's words, stays with its input and tells nobody to refresh.
    void refusedCutShowsTheServerMessage()
    {
        ECOrderListController *list = openUnpaidTab();
        QN_TAP(ECTestOrders::operationButton(list, kEpUnpaidOrder, QStringLiteral("修改价格")));
        QTRY_VERIFY(topEditPage());
        ECOrderEditPriceController *page = topEditPage();
        bool done = false;
        ECService::postWithUrl(QStringLiteral("ec/order/updateOrderAmount"), QString(),
                               {{"orderNo", kEpUnpaidOrder},
                                {"updatedItemList", QVariantList{QVariantMap{{"itemId", "800000000005"},
                                                                             {"updatedAmount", "-150"}}}}},
                               [&done](const PZNetworkResponseModel &) { done = true; }, {});
        QTRY_VERIFY_WITH_TIMEOUT(done, kEpWaitMs);
        ECOrderEditPriceFooterView *line = input(page, 0);
        QVERIFY(line);
        QN_TAP(line->minusButtom());
        QN_TYPE(line->textFiled(), "100", false);
        QN_KEY(line->textFiled(), Qt::Key_Return);
        QN_TAP(page->totalPriceView()->confirmButton());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kEpAmountRoute), 2, kEpWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(PZToastPresenter::recentMessages().contains(QStringLiteral("减价金额不能超过实付金额")),
                                 kEpWaitMs);
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(nav()->topViewController(), page);
        QCOMPARE(line->textFiled()->text(), QStringLiteral("￥100"));
        QCOMPARE(m_gateway->service<SandboxOrders>().order(kEpUnpaidOrder)->value("paymentAmount").toString(), QStringLiteral("8.00"));
        QTest::qWait(100);
        QCOMPARE(m_gateway->count(kEpInfoRoute), 0);
    }

    // Changes left unconfirmed stay on the list's order and show when the edit opens again.
    void unconfirmedChangesShowAgain()
    {
        ECOrderListController *list = openUnpaidTab();
        QN_TAP(ECTestOrders::operationButton(list, kEpUnpaidOrder, QStringLiteral("修改价格")));
        QTRY_VERIFY(topEditPage());
        ECOrderEditPriceFooterView *line = input(topEditPage(), 0);
        QVERIFY(line);
        QN_TAP(line->minusButtom());
        QN_TYPE(line->textFiled(), "7.5", false);
        QN_KEY(line->textFiled(), Qt::Key_Return);
        nav()->popViewControllerAnimated(false);
        QTRY_COMPARE(nav()->topViewController(), list);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        QN_TAP(ECTestOrders::operationButton(list, kEpUnpaidOrder, QStringLiteral("修改价格")));
        QTRY_VERIFY(topEditPage());
        ECOrderEditPriceFooterView *again = input(topEditPage(), 0);
        QVERIFY(again);
        QCOMPARE(again->textFiled()->text(), QStringLiteral("￥7.50"));
        QVERIFY(again->isMinusSelected());
        QCOMPARE(topEditPage()->totalPriceView()->price(), QStringLiteral("158.00"));
    }
};

QN_TEST_MAIN(tst_ECOrderEditPrice)
#include "tst_ECOrderEditPrice.moc"

// The settlement's deduction block: which rows each confirm-order answer gives and what they
// show; the edits a cashier's choices report (points and balance clamped to the most usable,
// blank values, the coupon sheet's items, typed and scanned coupon codes, exchange cards).

#include "QNTestMain.h"
#include "ECConsumeSettlementResponseModel.h"
#include "ECOBSettlementTotalModel.h"
#include "ECSettlementPersonnelInfoCell.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECSettlementCouponCodeViewController.h"
#include "ECSettlementDeductionInfoModel.h"
#include "ECSettlementDeductionInfoPointCell.h"
#include "ECSettlementDeductionInfoVC.h"
#include "ECSettlementDeductionInfoViewModel.h"
#include "ECSettlementGiftCardHeaderView.h"
#include "ECSettlementGiftCardPopController.h"
#include "ECSettlementScanCouponViewController.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECPresentationOverlay.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNCodeReader.h"
#include "QNFilterViewController.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNScanFrameSource.h"
#include "QNScreen.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "SoftKeyboard.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// One reported edit. An obj that is not valid means the cashier chose none, which differs from a
// valid but empty text; the cases test isValid() to tell the two apart.
struct DeductionEdit
{
    QString type;
    QVariant obj;
};

// Text that does not parse yields an empty object and no error, so a slip in a literal behaves
// like an answer with nothing on offer.
QJsonObject deductionJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

QJsonObject coupon(const QString &code, bool selected = false)
{
    return {{"code", code}, {"name", QStringLiteral("券") + code}, {"isSelected", selected}, {"isValid", true}};
}
} // namespace

// Most cases fill the block from one scripted confirm-order answer, act as the cashier would and
// look at the edits it reports. No request is scripted here: the block's output is its rows and
// its editReported signal, which showModule records in m_edits.
class tst_ECSettlementDeductionInfo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<QNBaseViewController> m_host;
    // A QPointer like the host, since the block is created anew by each showModule call and must
    // not be reached after its deletion.
    QPointer<ECSettlementDeductionInfoVC> m_module;
    // A member and not a local, because the block's view model is given its address; the answer
    // has to outlive showModule.
    ECOBSettlementTotalModel m_answer;
    QList<DeductionEdit> m_edits;

    // The block on a plain page, filled from `data` as its page fills it.
    bool showModule(const QJsonObject &data)
    {
        // An answer that cannot be read falls back to an empty model, so the block is still shown,
        // with the rows that need no data.
        m_answer = ECOBSettlementTotalModel::fromData(data).value_or(ECOBSettlementTotalModel());
        m_host = new QNBaseViewController;
        m_harness.push(m_host.data());
        m_module = new ECSettlementDeductionInfoVC(m_host);
        // Cleared before the new block is connected, so that m_edits.size() counts this block's
        // edits from zero.
        m_edits.clear();
        connect(m_module, &ECSettlementDeductionInfoVC::editReported, this,
                [this](const QString &type, const QVariant &obj) { m_edits.append({type, obj}); });
        m_module->loadViewIfNeeded();
        // The order matters from here on: the data gives the rows, the rows give viewHeight(), and
        // the geometry on the next line uses that height.
        m_module->viewModel()->setSettlementSubData(ECSettlementSubData(&m_answer));
        m_module->setGeometry(0, 10, m_host->width(), int(m_module->viewModel()->viewHeight()));
        m_module->show();
        m_module->tableView()->reloadData();
        return QNTestRunner::waitFor([this] { return m_module->isVisible(); });
    }

    // Row numbers follow the display order in section 0, so which row a number means depends on
    // what the answer puts on offer.
    QNTableViewCell *cellAt(int row) const
    {
        return m_module->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0));
    }

    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    // Waits for the page transition alone; use it when the right page is already on top but may
    // still be moving.
    bool waitIdle() const
    {
        return QNTestRunner::waitFor([this] { return !nav()->isTransitionRunning(); });
    }

    // Waits for a page of the given type to be on top, visible and at rest, and returns it. While
    // a page of another type is on top the cast gives null, so the caller's QVERIFY catches a page
    // that did not open.
    template<class Page>
    Page *waitTop()
    {
        Page *page = nullptr;
        (void)QNTestRunner::waitFor([&] {
            page = qobject_cast<Page *>(nav()->topViewController());
            return page && !nav()->isTransitionRunning() && page->isVisible();
        });
        return page;
    }

    // The open coupon sheet (an overlay over the window).
    QNFilterViewController *couponSheet() const
    {
        // The sheet is not on the navigation stack, so it is looked for among the window's
        // children. Hidden ones are passed over, as a sheet that has closed may still exist.
        const auto sheets = m_harness.window()->findChildren<QNFilterViewController *>();
        for (QNFilterViewController *sheet : sheets) {
            if (sheet->isVisible())
                return sheet;
        }
        return nullptr;
    }

    // An answer whose first row is the coupon row, with promotion code CODE9 in use. The buyer's
    // wid decides what the sheet offers first: 501 is a known customer and 0 stands for none.
    static QJsonObject couponAnswer(bool customer)
    {
        QJsonObject payment{{"enableUseCoupon", true},
                            {"enableUseCouponCode", true},
                            {"discountCombinationInfo",
                             QJsonObject{{"inputCouponCodeList", QJsonArray{coupon("CODE9")}}}},
                            {"discountInfo", QJsonObject{{"couponCodeDiscountAmount", 5}}}};
        return {{"paymentInfo", payment}, {"buyerInfo", QJsonObject{{"wid", customer ? 501 : 0}}}};
    }

    // Taps the coupon row and then the sheet item `title`.
    bool chooseCouponItem(const QString &title)
    {
        // Relies on the coupon row being row 0, which holds for couponAnswer because it offers
        // nothing that is listed before the coupons.
        if (!QNTestInput::tap(cellAt(0)))
            return false;
        QNFilterViewController *sheet = nullptr;
        if (!QNTestRunner::waitFor([&] { return (sheet = couponSheet()) != nullptr; }))
            return false;
        // The position comes from the row's own item list, so cases can name the item by its text
        // although the first one changes with the customer.
        const int index = int(m_module->deductionViewModel()->rows().constFirst()->couponCodeSelctionItem.indexOf(title));
        QNTableViewCell *item = nullptr;
        // The sheet can be visible before its table has made the cells, so the cell is awaited
        // separately.
        if (!QNTestRunner::waitFor([&] { return (item = sheet->tableView()->cellForRowAtIndexPath({0, index})) != nullptr; }))
            return false;
        return item && QNTestInput::settle(item) && QNTestInput::tap(item);
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        // The block is tested without a session: its cases supply the answers directly and do not
        // depend on a signed-in user.
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        // Sheets are overlays of the window, not pages of the stack: none outlives its case.
        qDeleteAll(m_harness.window()->findChildren<ECPresentationOverlay *>());
        // Searched anew after the overlays are deleted, so a sheet that went away with its overlay
        // is not deleted a second time.
        qDeleteAll(m_harness.window()->findChildren<QNFilterViewController *>());
        QVERIFY(m_harness.reset());
        QNScreen::setBottomSafeAreaInset(0);
        // The singleton lives for the whole run and several cases set the flag. Without this line
        // the whole-order row would be missing from later cases.
        ECOpenBillGoodsSingleton::shareInstance()->isVirtualGoods = false;
        QTest::qWait(10);
        QNSVP::dismissAll();
        QTRY_VERIFY(!QNSVP::isShowing());
        // Dismissing a toast does not remove its text from the record, so the record is emptied as
        // well.
        QNSVP::clearRecentMessages();
    }

    // Rows as "cellType:title|content|placeholder", in display order.
    void rowsPerAnswer_data()
    {
        // Each answer is paired with the exact rows it must give. Most rows treat the goods as
        // virtual, which removes the whole-order row and leaves the row under test alone.
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<bool>("virtualGoods");
        QTest::addColumn<QStringList>("rows");
        // This row does not depend on the answer: it appears even for an empty one, as long as the
        // goods are not virtual.
        const QString whole = QStringLiteral("5:整单优惠||");
        QTest::newRow("nothing on offer, virtual goods") << QJsonObject() << true << QStringList();
        QTest::newRow("nothing on offer") << QJsonObject() << false << QStringList{whole};
        // The amount arrives as the string "8" and is shown with two decimals; the free-freight
        // text goes in the placeholder.
        QTest::newRow("freight") << deductionJson(R"({"confirmOrderBizInfo":{"enableFreight":true,"freightDiscountTextList":["满99包邮"]},
            "paymentInfo":{"orderFreightAmount":"8"}})")
                                 << false << QStringList{QStringLiteral("4:运费|￥8.00|满99包邮"), whole};
        QTest::newRow("exchange card in use") << deductionJson(R"({"paymentInfo":{"enableGiftCard":true,
            "discountInfo":{"giftCardDiscountAmount":30}}})")
                                              << true << QStringList{QStringLiteral("6:兑换卡|已抵扣￥30.00|选择兑换卡")};
        QTest::newRow("exchange cards offered") << deductionJson(R"({"paymentInfo":{"enableGiftCard":true}})") << true
                                                << QStringList{QStringLiteral("6:兑换卡||选择兑换卡")};
        // With coupons in use the count comes from inputCouponList, here two, and the amount from
        // couponDiscountAmount.
        QTest::newRow("two coupons in use") << deductionJson(R"({"paymentInfo":{"enableUseCoupon":true,
            "discountCombinationInfo":{"inputCouponList":[{"code":"A"},{"code":"B"}]},
            "discountInfo":{"couponDiscountAmount":15}}})")
                                            << true << QStringList{QStringLiteral("1:优惠券/码|已选2张，优惠￥15.00|请选择")};
        // As soon as a code is in use its discount of 5 replaces the coupons' 15, and the count of
        // two is dropped as well.
        QTest::newRow("coupons and a code: the code's discount") << deductionJson(R"({"paymentInfo":{"enableUseCouponCode":true,
            "discountCombinationInfo":{"inputCouponList":[{"code":"A"},{"code":"B"}],"inputCouponCodeList":[{"code":"C"}]},
            "discountInfo":{"couponDiscountAmount":15,"couponCodeDiscountAmount":5}}})")
                                                                 << true << QStringList{QStringLiteral("1:优惠券/码|已优惠￥5.00|请选择")};
        // A is valid but neither in use nor marked, so there is no count to show and the text
        // falls back to the amount alone.
        QTest::newRow("discount without coupons in use or marked") << deductionJson(R"({"paymentInfo":{"enableUseCoupon":true,
            "discountCombinationInfo":{"validCouponList":[{"code":"A"}]},"discountInfo":{"couponDiscountAmount":10}}})")
                                                                   << true << QStringList{QStringLiteral("1:优惠券/码|已优惠￥10.00|请选择")};
        // Without inputCouponList the count is taken from the marks: one of the two valid coupons
        // is selected, so the row says one.
        QTest::newRow("discount with a marked coupon") << deductionJson(R"({"paymentInfo":{"enableUseCoupon":true,
            "discountCombinationInfo":{"validCouponList":[{"code":"A","isSelected":true},{"code":"B"}]},
            "discountInfo":{"couponDiscountAmount":10}}})")
                                                       << true << QStringList{QStringLiteral("1:优惠券/码|已选1张，优惠￥10.00|请选择")};
        QTest::newRow("no coupon discount") << deductionJson(R"({"paymentInfo":{"enableUseCoupon":true}})") << true
                                            << QStringList{QStringLiteral("1:优惠券/码||请选择")};
        // Reduce type 0 shows the rate; type 1, in the next row, shows the amount taken off with a
        // minus sign.
        QTest::newRow("whole-order rate") << deductionJson(R"({"paymentInfo":{"discountInfo":{"entireOrderDiscountInfo":
            {"entireOrderReduceType":0,"entireOrderDiscount":"8.5"}}}})")
                                          << false << QStringList{QStringLiteral("5:整单优惠|8.5折|")};
        QTest::newRow("whole-order reduction") << deductionJson(R"({"paymentInfo":{"discountInfo":{"entireOrderDiscountInfo":
            {"entireOrderReduceType":1,"entireOrderReduceAmount":20}}}})")
                                               << false << QStringList{QStringLiteral("5:整单优惠|-￥20.00|")};
        // The server sends a text here too, but a discount of 0 means that no card is in use, so
        // the placeholder stays.
        QTest::newRow("stored-value discount 0 keeps the placeholder") << deductionJson(R"({"paymentInfo":{"enableStoredValueCard":true,
            "storedValueCardMsg":"已用2张","discountInfo":{"storedValueCardDiscountAmount":0}}})")
                                                                      << true << QStringList{QStringLiteral("7:储值卡||选择储值卡")};
        QTest::newRow("stored-value discount shows the server's text") << deductionJson(R"({"paymentInfo":{"enableStoredValueCard":true,
            "storedValueCardMsg":"已用2张","discountInfo":{"storedValueCardDiscountAmount":12}}})")
                                                                      << true << QStringList{QStringLiteral("7:储值卡|已用2张|选择储值卡")};
        // Zero gives no row at all, unlike the stored-value card, whose row stays and shows its
        // placeholder.
        QTest::newRow("external discount 0") << deductionJson(R"({"paymentInfo":{"discountInfo":{"externalDiscountAmount":0}}})")
                                             << true << QStringList();
        // Without a label from the server the row uses a general title; the next row shows the
        // server's label taking its place.
        QTest::newRow("external discount without a name") << deductionJson(R"({"paymentInfo":{"discountInfo":{"externalDiscountAmount":"6.5"}}})")
                                                          << true << QStringList{QStringLiteral("0:外部优惠名称|-￥6.50|")};
        QTest::newRow("external discount with a name") << deductionJson(R"({"paymentInfo":{"discountInfo":{"externalDiscountAmount":"6.5",
            "externalDiscountInfo":{"label":"美团立减"}}}})")
                                                       << true << QStringList{QStringLiteral("0:美团立减|-￥6.50|")};
        // Points in use of 0 leave the content blank, so that the field shows its placeholder and
        // not a zero.
        QTest::newRow("points") << deductionJson(R"({"paymentInfo":{"enableUsePoints":true,"maxUsePoints":3000,"userPoints":5200,
            "discountInfo":{"pointDiscountInfo":{"usedPoints":0}}}})")
                                << true << QStringList{QStringLiteral("2:积分||请输入使用积分")};
        QTest::newRow("balance in use") << deductionJson(R"({"paymentInfo":{"enableUseBalance":true,"maxUseBalance":"88.5","userBalance":100,
            "discountInfo":{"balanceDiscountInfo":{"usedBalance":20}}}})")
                                        << true << QStringList{QStringLiteral("3:余额|20.00|请输入使用余额")};
        // The numbers in front are cell types, not positions: the display order is 4, 6, 1, 5, 7,
        // 0, 2, 3.
        QTest::newRow("order of all rows") << deductionJson(R"({"confirmOrderBizInfo":{"enableFreight":true},
            "paymentInfo":{"enableGiftCard":true,"enableUseCoupon":true,"enableStoredValueCard":true,"enableUsePoints":true,
            "enableUseBalance":true,"discountInfo":{"externalDiscountAmount":1}}})")
                                           << false
                                           << QStringList{QStringLiteral("4:运费|￥0.00|"), QStringLiteral("6:兑换卡||选择兑换卡"),
                                                          QStringLiteral("1:优惠券/码||请选择"), whole,
                                                          QStringLiteral("7:储值卡||选择储值卡"),
                                                          QStringLiteral("0:外部优惠名称|-￥1.00|"),
                                                          QStringLiteral("2:积分||请输入使用积分"),
                                                          QStringLiteral("3:余额||请输入使用余额")};
    }
    void rowsPerAnswer()
    {
        QFETCH(QJsonObject, data);
        QFETCH(bool, virtualGoods);
        QFETCH(QStringList, rows);
        // Set before the block is filled, because the flag has its effect while the rows are
        // built.
        ECOpenBillGoodsSingleton::shareInstance()->isVirtualGoods = virtualGoods;
        QVERIFY(showModule(data));
        QStringList shown;
        // The three texts go into one arg() call, which replaces their markers in a single pass,
        // so a title or placeholder that happens to contain a percent marker is not expanded
        // again.
        for (const auto &row : m_module->deductionViewModel()->rows())
            shown.append(QStringLiteral("%1:%2|%3|%4").arg(row->cellType).arg(row->title, row->content, row->placeholder));
        QCOMPARE(shown, rows);
        // The height is 50 per row: eight rows give 400, and a block without rows is 0 high and
        // takes no room on its page.
        QCOMPARE(m_module->viewModel()->viewHeight(), 50.0 * rows.size());
    }

    // The consume page's rows: member discount (rate only while on; 0 still shown), coupons with
    // the consume source, points and balance; no freight, card, whole-order or external rows.
    void consumeRows_data()
    {
        // The open column is compared with isOpen of the first row, which is true in the one case
        // where the member discount is switched on.
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("open");
        // The rate "9.5" is shown with two decimals, and a discount of 0 still shows as 0.00 while
        // the switch is on.
        QTest::newRow("member on") << deductionJson(R"({"paymentInfo":{"enableDisplayMembership":true,"useMembership":true,
            "discountInfo":{"membershipDiscountInfo":{"discountRate":"9.5"},"membershipDiscountAmount":0}}})")
                                   << QStringList{QStringLiteral("0:会员折扣(9.50折)|已优惠 0.00 元|")} << true;
        // The same rate is sent, but with the switch off neither the rate nor an amount appears.
        QTest::newRow("member off") << deductionJson(R"({"paymentInfo":{"enableDisplayMembership":true,"useMembership":false,
            "discountInfo":{"membershipDiscountInfo":{"discountRate":"9.5"}}}})")
                                    << QStringList{QStringLiteral("0:会员折扣||")} << false;
        // The consume answer uses its own enableDisplay flags. enableGiftCard is set as well, to
        // show that it gives no row here.
        QTest::newRow("coupons, points and balance") << deductionJson(R"({"paymentInfo":{"enableDisplayCoupon":true,
            "enableDisplayPoint":true,"maxUsePoints":500,"userPoints":800,"enableDisplayBalance":true,"maxUseBalance":50,
            "userBalance":60,"enableGiftCard":true,"discountInfo":{"pointDiscountInfo":{"usedPoints":200}}}})")
                                                     << QStringList{QStringLiteral("1:优惠券/码||请选择"),
                                                                    QStringLiteral("2:积分|200|请输入使用积分"),
                                                                    QStringLiteral("3:余额||请输入使用余额")}
                                                     << false;
    }
    void consumeRows()
    {
        QFETCH(QJsonObject, data);
        QFETCH(QStringList, rows);
        QFETCH(bool, open);
        // Declared before the block, so it is destroyed after it; the block's view model is given
        // a pointer to this local.
        auto answer = ECConsumeSettlementResponseModel::fromData(data).value_or(ECConsumeSettlementResponseModel());
        ECSettlementDeductionInfoVC module;
        // This is enough to build the rows: the case reads the view model, so it needs neither a
        // page nor a shown view.
        module.viewModel()->setSettlementSubData(ECSettlementSubData(&answer));
        QStringList shown;
        for (const auto &row : module.deductionViewModel()->rows())
            shown.append(QStringLiteral("%1:%2|%3|%4").arg(row->cellType).arg(row->title, row->content, row->placeholder));
        QCOMPARE(shown, rows);
        QCOMPARE(module.deductionViewModel()->rows().constFirst()->isOpen, open);
        // The 1 is the source that tells the coupon page to preview through the consume confirm
        // order; the settlement's own rows carry 0, as couponSheetItems checks.
        if (rows.constFirst().startsWith(QLatin1Char('1')))
            QCOMPARE(module.deductionViewModel()->rows().constFirst()->pushSelectCouponsArgs.sourceFrom, 1);
    }

    // Checks the fields behind the two editable rows: what is left, the most usable and the number
    // of decimals. The virtual flag removes the whole-order row, so that exactly two rows remain.
    void pointAndBalanceRowTexts()
    {
        ECOpenBillGoodsSingleton::shareInstance()->isVirtualGoods = true;
        QVERIFY(showModule(deductionJson(R"({"paymentInfo":{"enableUsePoints":true,"maxUsePoints":3000,"userPoints":5200,
            "enableUseBalance":true,"maxUseBalance":"88.5","userBalance":"100.256",
            "discountInfo":{"pointDiscountInfo":{"usedPoints":120},"balanceDiscountInfo":{"usedBalance":"0"}}}})")));
        const auto rows = m_module->deductionViewModel()->rows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0)->content, QStringLiteral("120"));
        QCOMPARE(rows.at(0)->remainValue, QStringLiteral("剩余：5200"));
        QCOMPARE(rows.at(0)->maxCanUse, QStringLiteral("3000"));
        QCOMPARE(rows.at(0)->accuracyValue, 0);
        // A balance in use of "0" leaves the content blank, like 0 points.
        QCOMPARE(rows.at(1)->content, QString());
        // The balance of 100.256 is rounded to cents, which gives 100.26.
        QCOMPARE(rows.at(1)->remainValue, QStringLiteral("剩余：￥100.26"));
        QCOMPARE(rows.at(1)->maxCanUse, QStringLiteral("88.50"));
        // Points are whole numbers, with an accuracy of 0, while the balance takes two decimals.
        QCOMPARE(rows.at(1)->accuracyValue, 2);
        // What the cells show.
        auto *points = qobject_cast<ECSettlementDeductionInfoPointCell *>(cellAt(0));
        QVERIFY(points);
        QCOMPARE(points->titleLabel()->text(), QStringLiteral("积分"));
        QCOMPARE(points->remainLabel()->text(), QStringLiteral("剩余：5200"));
        // The field starts with the 120 points already in use, so the cashier edits the current
        // value and not a blank.
        QCOMPARE(points->inputView()->value(), QStringLiteral("120"));
    }

    void couponSheetItems_data()
    {
        // The customer decides the first item alone: without one, a coupon can only be scanned or
        // typed; with one, the customer's own coupons can be listed. The other two items stay the
        // same.
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QString>("first");
        QTest::newRow("no customer") << false << QStringLiteral("扫描/输入优惠券");
        QTest::newRow("customer") << true << QStringLiteral("优惠券");
    }
    void couponSheetItems()
    {
        QFETCH(bool, customer);
        QFETCH(QString, first);
        QVERIFY(showModule(couponAnswer(customer)));
        const auto row = m_module->deductionViewModel()->rows().constFirst();
        QCOMPARE(row->couponCodeSelctionItem, (QStringList{first, QStringLiteral("优惠码"), QStringLiteral("不使用券/码")}));
        // The code in use travels with the row, so that the promotion-code page can open with it
        // filled in.
        QCOMPARE(row->usedcodeValue, QStringLiteral("CODE9"));
        QCOMPARE(row->isSelectedCustomer, customer);
        QCOMPARE(row->pushSelectCouponsArgs.sourceFrom, 0);
    }

    // The edit a points or balance value reports: clamped exactly to the most usable, blank on a
    // row without a value sends nothing, clearing a row with a value sends an empty text.
    void pointBalanceEdits_data()
    {
        // content is what the row shows before the edit, and it decides whether a blank means
        // "nothing happened" or "take it off". The type and value columns are not compared in rows
        // that send nothing.
        QTest::addColumn<int>("cellType");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("maxCanUse");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        const QString end = QStringLiteral("textFieldDidEndEditing");
        const QString more = QStringLiteral("moreButton");
        // 5000 typed against a limit of 3000 is reported as 3000.
        QTest::newRow("above the most") << 2 << "" << "3000" << end << QVariant("5000") << true << "point" << "3000";
        // The button carries no text, so the limit itself becomes the value.
        QTest::newRow("maximum button") << 2 << "" << "3000" << more << QVariant() << true << "point" << "3000";
        QTest::newRow("within the most") << 2 << "" << "3000" << end << QVariant("2999") << true << "point" << "2999";
        // 16777217 is 2^24 + 1, which a 32-bit float rounds to 16777216. Compared as floats the
        // two would be equal, and the value above the limit would pass unclamped.
        QTest::newRow("one above a limit a float cannot tell")
            << 2 << "" << "16777216" << end << QVariant("16777217") << true << "point" << "16777216";
        QTest::newRow("a cent above the balance limit")
            << 3 << "" << "3000.01" << end << QVariant("3000.02") << true << "balance" << "3000.01";
        // 0.1 and 0.10 are the same number, so nothing is clamped and the text goes out as it was
        // typed.
        QTest::newRow("equal to the limit") << 3 << "" << "0.10" << end << QVariant("0.1") << true << "balance" << "0.1";
        // The field was blank before and is blank now, so there is nothing to tell the server;
        // spaces and a missing text count as blank too.
        QTest::newRow("blank on an empty row") << 3 << "" << "88.50" << end << QVariant("") << false << "" << "";
        QTest::newRow("spaces on an empty row") << 3 << "" << "88.50" << end << QVariant("  ") << false << "" << "";
        QTest::newRow("missing text on an empty row") << 3 << "" << "88.50" << end << QVariant() << false << "" << "";
        // The row held 20.00, so here the blank is a real change and is sent as an empty text.
        QTest::newRow("cleared row") << 3 << "20.00" << "88.50" << end << QVariant("") << true << "balance" << "";
    }
    void pointBalanceEdits()
    {
        QFETCH(int, cellType);
        QFETCH(QString, content);
        QFETCH(QString, maxCanUse);
        QFETCH(QString, event);
        QFETCH(QVariant, text);
        QFETCH(bool, sent);
        QFETCH(QString, type);
        QFETCH(QString, value);
        // Three fields are enough, as the edit is worked out by a static function from the row and
        // the event, without a view.
        ECSettlementDeductionInfoModel row;
        row.cellType = cellType;
        row.content = content;
        row.maxCanUse = maxCanUse;
        const auto edit = ECSettlementDeductionInfoViewModel::pointBalanceEdit(row, event, text);
        QCOMPARE(edit.has_value(), sent);
        if (edit) {
            QCOMPARE(edit->type, type);
            QCOMPARE(edit->value, value);
        }
    }

    // Typed into the points field and the maximum button, as the cashier does.
    void pointsTypedAndMaximum()
    {
        // Leaves the points row as row 0 and as the only row.
        ECOpenBillGoodsSingleton::shareInstance()->isVirtualGoods = true;
        QVERIFY(showModule(deductionJson(R"({"paymentInfo":{"enableUsePoints":true,"maxUsePoints":3000,"userPoints":5200}})")));
        auto *cell = qobject_cast<ECSettlementDeductionInfoPointCell *>(cellAt(0));
        QVERIFY(cell);
        QN_TYPE(cell->inputView()->textField(), QStringLiteral("2500"));
        // The return key ends the editing, and that is what reports the value; typing alone does
        // not.
        QN_KEY(cell->inputView()->textField(), Qt::Key_Return);
        QTRY_COMPARE(m_edits.size(), 1);
        QCOMPARE(m_edits.at(0).type, QStringLiteral("point"));
        QCOMPARE(m_edits.at(0).obj.toString(), QStringLiteral("2500"));
        // The 2500 typed before has no effect on this edit: the button reports the limit of 3000.
        QN_TAP(cell->moreButton());
        QTRY_COMPARE(m_edits.size(), 2);
        QCOMPARE(m_edits.at(1).type, QStringLiteral("point"));
        QCOMPARE(m_edits.at(1).obj.toString(), QStringLiteral("3000"));
    }

    // Declining has an edit type of its own, which covers coupons and codes at once; its obj is
    // not valid, since there is no value to hand over.
    void declineCouponsAndCodes()
    {
        QVERIFY(showModule(couponAnswer(true)));
        QVERIFY(chooseCouponItem(QStringLiteral("不使用券/码")));
        QTRY_COMPARE(m_edits.size(), 1);
        QCOMPARE(m_edits.at(0).type, QStringLiteral("couponAndCode"));
        QVERIFY(!m_edits.at(0).obj.isValid());
    }

    // "优惠码": the promotion-code page opens with the code in use, its use button disabled until
    // an edit; the typed code comes back as a "code" edit and the page leaves.
    void promotionCodeTyped()
    {
        QVERIFY(showModule(couponAnswer(true)));
        QVERIFY(chooseCouponItem(QStringLiteral("优惠码")));
        auto *page = waitTop<ECSettlementCouponCodeViewController>();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("优惠码"));
        QCOMPARE(page->inputView()->text(), QStringLiteral("CODE9"));
        QCOMPARE(page->inputView()->placeholderText(), QStringLiteral("请输入优惠码的码值"));
        // Scanning is offered for coupons and not for promotion codes, though the same page class
        // serves both; manualEntryReplacesScan checks the other side.
        QVERIFY(!page->scanButton()->isVisible());
        // The field already holds the code in use, so using it again would change nothing.
        QVERIFY(!page->useButton()->isEnabled());
        // The edit checked below is SPRING20 and not CODE9SPRING20, so the typed text has to
        // replace the code that was filled in.
        QN_TYPE(page->inputView(), QStringLiteral("SPRING20"));
        QVERIFY(page->useButton()->isEnabled());
        QN_TAP(page->useButton());
        QTRY_COMPARE(m_edits.size(), 1);
        QCOMPARE(m_edits.at(0).type, QStringLiteral("code"));
        QCOMPARE(m_edits.at(0).obj.toString(), QStringLiteral("SPRING20"));
        QTRY_COMPARE(nav()->topViewController(), m_host.data());
    }

    // The on-screen keyboard lifts the use bar so it rests on the keyboard (the keyboard already
    // covers the home-indicator strip), and hiding it puts the bar back at the bottom.
    void codeBarFollowsTheKeyboard_data()
    {
        // The lift is the keyboard's height less the safe area: 300 - 0 = 300 and 300 - 34 = 266.
        // Lifting by the full 300 on the second screen would leave a gap of 34 above the keyboard.
        QTest::addColumn<int>("safeArea");
        QTest::addColumn<double>("keyboard");
        QTest::addColumn<int>("lift");
        QTest::newRow("plain screen") << 0 << 300.0 << 300;
        QTest::newRow("home indicator") << 34 << 300.0 << 266;
    }
    void codeBarFollowsTheKeyboard()
    {
        QFETCH(int, safeArea);
        QFETCH(double, keyboard);
        QFETCH(int, lift);
        auto scripted = std::make_unique<platform::ScriptedSoftKeyboard>();
        // The plain pointer is taken before the keyboard is moved into the shared slot; it stays
        // usable until setShared puts something else there.
        platform::ScriptedSoftKeyboard *keys = scripted.get();
        platform::SoftKeyboard::setShared(std::move(scripted));
        // A failed check returns from the function at once. The destructor still runs then, so the
        // scripted keyboard and the inset do not leak into later cases.
        struct DesktopKeyboardAgain
        {
            ~DesktopKeyboardAgain()
            {
                platform::SoftKeyboard::setShared(nullptr);
                QNScreen::setBottomSafeAreaInset(0);
            }
        } restore;
        // Set before the page opens, so that the page lays out its bar with this inset from the
        // start.
        QNScreen::setBottomSafeAreaInset(safeArea);
        QVERIFY(showModule(couponAnswer(true)));
        QVERIFY(chooseCouponItem(QStringLiteral("优惠码")));
        auto *page = waitTop<ECSettlementCouponCodeViewController>();
        QVERIFY(page);
        QWidget *bar = page->bottomView();
        // QRect::bottom() is the last row inside the rectangle, one less than top plus height,
        // hence the + 1.
        QTRY_COMPARE(bar->geometry().bottom() + 1, page->height());
        keys->show(keyboard, 0.25);
        QTRY_COMPARE(bar->geometry().bottom() + 1, page->height() - lift);
        QVERIFY(bar->isVisible());
        keys->hide(0.25);
        QTRY_COMPARE(bar->geometry().bottom() + 1, page->height());
    }

    // The return key hands back what the field shows (an empty text too); "不使用" hands back none.
    void promotionCodeReturnAndUnuse_data()
    {
        // Three ways to leave the page, told apart by the obj of the edit: the shown code, a valid
        // but empty text, or no value.
        QTest::addColumn<bool>("clear");
        QTest::addColumn<bool>("unuse");
        QTest::addColumn<QVariant>("obj");
        QTest::newRow("return with the code in use") << false << false << QVariant(QStringLiteral("CODE9"));
        // QString("") makes a valid QVariant. It says "the field was empty", while the invalid one
        // in the next row says "no code chosen".
        QTest::newRow("return on an empty field") << true << false << QVariant(QString(""));
        QTest::newRow("不使用") << false << true << QVariant();
    }
    void promotionCodeReturnAndUnuse()
    {
        QFETCH(bool, clear);
        QFETCH(bool, unuse);
        QFETCH(QVariant, obj);
        QVERIFY(showModule(couponAnswer(true)));
        QVERIFY(chooseCouponItem(QStringLiteral("优惠码")));
        auto *page = waitTop<ECSettlementCouponCodeViewController>();
        QVERIFY(page);
        if (clear) {
            // The page opens with CODE9 in the field, so the text is selected and deleted by key,
            // as a cashier would do it.
            QN_TAP(page->inputView());
            page->inputView()->selectAll();
            QN_KEY(page->inputView(), Qt::Key_Backspace);
        }
        if (unuse)
            QN_TAP(page->unuseButton());
        else
            QN_KEY(page->inputView(), Qt::Key_Return);
        QTRY_COMPARE(m_edits.size(), 1);
        QCOMPARE(m_edits.at(0).type, QStringLiteral("code"));
        // Validity is compared first, because toString() gives an empty text for the invalid value
        // and for the empty one alike.
        QCOMPARE(m_edits.at(0).obj.isValid(), obj.isValid());
        if (obj.isValid())
            QCOMPARE(m_edits.at(0).obj.toString(), obj.toString());
        QTRY_COMPARE(nav()->topViewController(), m_host.data());
    }

    // Without a customer the first item scans a coupon: the read code becomes a "coupon" edit.
    void couponScanned()
    {
        QVERIFY(showModule(couponAnswer(false)));
        QVERIFY(chooseCouponItem(QStringLiteral("扫描/输入优惠券")));
        auto *scan = waitTop<ECSettlementScanCouponViewController>();
        QVERIFY(scan);
        QCOMPARE(scan->scanHint(), QStringLiteral("扫描客户出示的优惠券二维码"));
        auto *source = new QNImageFrameSource;
        // The image source is put in before the scan starts, so that the scan reads the picture
        // fed below and needs no camera.
        scan->setFrameSource(source);
        scan->startScan();
        QTRY_VERIFY(scan->isScanning());
        // The code is 200 pixels wide and sits in the middle of the picture: (480 - 200) / 2 = 140
        // and (360 - 200) / 2 = 80, with white all around it.
        QImage photo(480, 360, QImage::Format_RGB32);
        photo.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so drawing on the picture has
        // finished before it is fed to the scan.
        QPainter(&photo).drawImage(140, 80, QNCodeReader::encodeQRCode(QStringLiteral("CP-2024-88"), 200));
        source->feed(photo);
        QTRY_COMPARE(m_edits.size(), 1);
        QCOMPARE(m_edits.at(0).type, QStringLiteral("coupon"));
        QCOMPARE(m_edits.at(0).obj.toString(), QStringLiteral("CP-2024-88"));
        QTRY_COMPARE(nav()->topViewController(), m_host.data());
        // Two pages are left on the stack, so the scan page was removed and not merely covered.
        QCOMPARE(nav()->viewControllers().size(), 2);
    }

    // "手动查找" from a scan the block opened: the coupon-code page takes the scan page's place,
    // its hand-back is one "coupon" edit and the cashier is back on the block's page.
    void manualEntryReplacesScan()
    {
        QVERIFY(showModule(couponAnswer(false)));
        QVERIFY(chooseCouponItem(QStringLiteral("扫描/输入优惠券")));
        auto *scan = waitTop<ECSettlementScanCouponViewController>();
        QVERIFY(scan);
        QN_TAP(scan->manualButton());
        auto *page = waitTop<ECSettlementCouponCodeViewController>();
        QVERIFY(page);
        // The scan page must leave the stack, or going back from the code page would lead to it.
        // The pointer is compared and not followed, so it does not matter whether the page still
        // exists.
        QTRY_VERIFY(!nav()->viewControllers().contains(scan));
        // The same page class as for promotion codes, but opened for a coupon: title, placeholder
        // and scan button differ, and the edit it reports is "coupon" and not "code".
        QCOMPARE(page->windowTitle(), QStringLiteral("优惠券"));
        QCOMPARE(page->inputView()->placeholderText(), QStringLiteral("请输入优惠券券码"));
        QVERIFY(page->scanButton()->isVisible());
        QN_TYPE(page->inputView(), QStringLiteral("CP77"));
        QN_TAP(page->useButton());
        QTRY_COMPARE(m_edits.size(), 1);
        QCOMPARE(m_edits.at(0).type, QStringLiteral("coupon"));
        QCOMPARE(m_edits.at(0).obj.toString(), QStringLiteral("CP77"));
        QTRY_COMPARE(nav()->topViewController(), m_host.data());
    }

    // A scan started from the coupon-code page: after the read the cashier is on the block's
    // page, which received exactly one edit.
    void scanFromCodePage()
    {
        // The path is scan, code page, second scan. The read code has to pass back through the
        // code page to the block, where reporting it at both steps would give two edits.
        QVERIFY(showModule(couponAnswer(false)));
        QVERIFY(chooseCouponItem(QStringLiteral("扫描/输入优惠券")));
        auto *scan = waitTop<ECSettlementScanCouponViewController>();
        QVERIFY(scan);
        // The manual button leads to the code page, whose own scan button then opens the second
        // scan.
        QN_TAP(scan->manualButton());
        auto *page = waitTop<ECSettlementCouponCodeViewController>();
        QVERIFY(page);
        QN_TAP(page->scanButton());
        auto *second = waitTop<ECSettlementScanCouponViewController>();
        QVERIFY(second);
        auto *source = new QNImageFrameSource;
        second->setFrameSource(source);
        second->startScan();
        QTRY_VERIFY(second->isScanning());
        QImage photo(480, 360, QImage::Format_RGB32);
        photo.fill(Qt::white);
        QPainter(&photo).drawImage(140, 80, QNCodeReader::encodeQRCode(QStringLiteral("CP-SCAN-1"), 200));
        source->feed(photo);
        // Both the second scan and the code page below it must close, not just the scan.
        QTRY_COMPARE(nav()->topViewController(), m_host.data());
        QVERIFY(waitIdle());
        // A second edit could arrive after the pages have closed, so some time passes before the
        // exact count is checked.
        QTest::qWait(50);
        QCOMPARE(m_edits.size(), 1);
        QCOMPARE(m_edits.at(0).type, QStringLiteral("coupon"));
        QCOMPARE(m_edits.at(0).obj.toString(), QStringLiteral("CP-SCAN-1"));
    }

    // On a scan started from the coupon-code page, "手动查找" goes back to that page; "不使用" on a
    // scan the block opened hands back no coupon code.
    void scanManualBackAndUnuse()
    {
        QVERIFY(showModule(couponAnswer(false)));
        QVERIFY(chooseCouponItem(QStringLiteral("扫描/输入优惠券")));
        auto *scan = waitTop<ECSettlementScanCouponViewController>();
        QVERIFY(scan);
        QN_TAP(scan->manualButton());
        auto *page = waitTop<ECSettlementCouponCodeViewController>();
        QVERIFY(page);
        // Waits until the first scan is gone, so that the scan page found after the next tap can
        // only be the new one.
        QTRY_VERIFY(!nav()->viewControllers().contains(scan));
        QN_TAP(page->scanButton());
        auto *second = waitTop<ECSettlementScanCouponViewController>();
        QVERIFY(second);
        QN_TAP(second->manualButton());
        // Comparing the pointers shows that the cashier is back on the same code page and that no
        // second one was opened.
        QCOMPARE(waitTop<ECSettlementCouponCodeViewController>(), page);
        // Moving between the scan and the code page is no choice, so nothing has been reported so
        // far.
        QCOMPARE(m_edits.size(), 0);
        QN_TAP(page->unuseButton());
        QTRY_COMPARE(m_edits.size(), 1);
        QCOMPARE(m_edits.at(0).type, QStringLiteral("coupon"));
        QVERIFY(!m_edits.at(0).obj.isValid());
        QTRY_COMPARE(nav()->topViewController(), m_host.data());
        // "不使用" on the block's own scan.
        QVERIFY(waitIdle());
        // The block is still the one from the start of the case, so its edits add up: the next one
        // is number two, at index 1.
        QVERIFY(chooseCouponItem(QStringLiteral("扫描/输入优惠券")));
        auto *third = waitTop<ECSettlementScanCouponViewController>();
        QVERIFY(third);
        QN_TAP(third->rightNavcBarBtn);
        QTRY_COMPARE(m_edits.size(), 2);
        QCOMPARE(m_edits.at(1).type, QStringLiteral("coupon"));
        QVERIFY(!m_edits.at(1).obj.isValid());
        QTRY_COMPARE(nav()->topViewController(), m_host.data());
    }

    // The exchange-card sheet: the card in use comes off, another card is chosen, "不使用"
    // chooses none, and a touch outside reports nothing.
    void exchangeCardChoices_data()
    {
        // reported and card together give three outcomes: no edit at all, an edit without a card,
        // and an edit carrying a card number.
        QTest::addColumn<QString>("action"); // "row0", "row1", "unuse", "outside"
        QTest::addColumn<bool>("reported");
        QTest::addColumn<QString>("card"); // the card number handed up; empty: none
        // G1 is already selected, so tapping it takes it off; the edit is the same as for "不使用".
        QTest::newRow("card in use") << "row0" << true << "";
        QTest::newRow("another card") << "row1" << true << "G2";
        QTest::newRow("不使用") << "unuse" << true << "";
        QTest::newRow("outside") << "outside" << false << "";
    }
    void exchangeCardChoices()
    {
        QFETCH(QString, action);
        QFETCH(bool, reported);
        QFETCH(QString, card);
        // Two valid cards, G1 marked as in use and G2 free. The order in the list is the order of
        // the rows, so "row1" is G2.
        QVERIFY(showModule(deductionJson(R"({"paymentInfo":{"enableGiftCard":true,"discountCombinationInfo":{"validGiftCardList":[
            {"giftCardNo":"G1","name":"兑换卡一","isSelected":true,"expireDateType":3},
            {"giftCardNo":"G2","name":"兑换卡二","startDate":1700000000,"expDate":1700000000000}]}}})")));
        auto *rowCell = qobject_cast<ECSettlementPersonnelInfoCell *>(cellAt(0));
        QVERIFY(rowCell);
        QCOMPARE(rowCell->titleLabel()->text(), QStringLiteral("兑换卡"));
        QCOMPARE(rowCell->detailField()->placeholderText(), QStringLiteral("选择兑换卡"));
        QN_TAP(cellAt(0));
        ECSettlementGiftCardPopController *sheet = nullptr;
        // The sheet is an overlay in the window and not a page, so it is looked for among the
        // window's children; waitTop would not find it.
        QTRY_VERIFY((sheet = m_harness.window()->findChild<ECSettlementGiftCardPopController *>()) != nullptr);
        QTRY_VERIFY(sheet->isPresented());
        // The sheet may be deleted as it closes. The guard turns null then, so the wait below does
        // not touch a dead object.
        QPointer<ECSettlementGiftCardPopController> guard(sheet);
        QCOMPARE(sheet->headerView()->titleLabel()->text(), QStringLiteral("可用兑换卡(2)"));
        // The header takes 50 and each card 88, so two cards make the sheet 226 high.
        QCOMPARE(sheet->containerView()->height(), 50 + 2 * 88);
        if (action.startsWith(QLatin1String("row"))) {
            // The digit after "row" is the row number, so "row1" gives 1.
            QNTableViewCell *row =
                sheet->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(action.mid(3).toInt(), 0));
            QN_SETTLE(row);
            QN_TAP(row);
        } else if (action == QLatin1String("unuse")) {
            QN_SETTLE(sheet->headerView()->unuseButton());
            QN_TAP(sheet->headerView()->unuseButton());
        } else {
            // The sheet's own area covers more than its container: a point 20 below the top, in
            // the middle, lies above the 226 high container at the bottom and counts as outside.
            QN_TAP(sheet, QPoint(sheet->width() / 2, 20));
        }
        QTRY_VERIFY(!guard || !guard->isVisible());
        // Gives a late edit time to arrive; in the "outside" case that is what makes the count of
        // zero meaningful.
        QTest::qWait(20);
        QCOMPARE(m_edits.size(), reported ? 1 : 0);
        if (!reported)
            return;
        QCOMPARE(m_edits.at(0).type, QStringLiteral("kUpdateGiftCardKey"));
        // Taking a card off and choosing none both report the type with no value, so the receiver
        // has to test for validity before it reads a card.
        QCOMPARE(m_edits.at(0).obj.isValid(), !card.isEmpty());
        if (!card.isEmpty())
            QCOMPARE(m_edits.at(0).obj.value<ECOBStoreValueCardModel>().giftCardNo, card);
    }

    // An empty list is only the header; many cards stop growing at 0.8 × the window − 50.
    void exchangeCardSheetHeight_data()
    {
        // The limit is on the list and not on the whole sheet: three cards need 3 × 88 = 264 and
        // fit, while twenty would need 1760 and are cut to 0.8 × 812 - 50 = 599.6, which becomes
        // 599.
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("listHeight");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("three") << 3 << 264;
        QTest::newRow("twenty") << 20 << int(812 * 0.8 - 50);
    }
    void exchangeCardSheetHeight()
    {
        QFETCH(int, cards);
        QFETCH(int, listHeight);
        QList<ECOBStoreValueCardModel> list;
        for (int i = 0; i < cards; ++i) {
            ECOBStoreValueCardModel card;
            card.giftCardNo = QString::number(i);
            card.name = QStringLiteral("卡%1").arg(i);
            list.append(card);
        }
        m_host = new QNBaseViewController;
        m_harness.push(m_host.data());
        // Built directly from a list, so that the number of cards can be chosen freely and without
        // an answer to read them from.
        auto *sheet = new ECSettlementGiftCardPopController(list);
        sheet->showFromParentVc(m_host);
        QTRY_VERIFY(sheet->isPresented());
        QCOMPARE(sheet->headerView()->titleLabel()->text(), QStringLiteral("可用兑换卡(%1)").arg(cards));
        QCOMPARE(sheet->tableView()->height(), listHeight);
        // The header is added to the list: 50 with no cards, 314 with three and 649 with twenty.
        QCOMPARE(sheet->containerView()->height(), listHeight + 50);
        sheet->dismiss();
    }

    // The sheet rises over 0.25 s, easing in and out: a quarter of the time covers about 13 %
    // of the way, where a linear slide would cover a quarter.
    void exchangeCardSheetSlideEases()
    {
        QList<ECOBStoreValueCardModel> list;
        for (int i = 0; i < 2; ++i) {
            ECOBStoreValueCardModel card;
            card.name = QStringLiteral("兑换卡%1").arg(i + 1);
            list << card;
        }
        m_host = new QNBaseViewController;
        m_harness.push(m_host.data());
        auto *sheet = new ECSettlementGiftCardPopController(list);
        QPointer<ECSettlementGiftCardPopController> guard(sheet);
        // The suite runs animations instantly, so the clock is put under the case's control before
        // the sheet is shown; otherwise there would be no stage in between to measure.
        PZAnimationClock::setManual(true);
        sheet->showFromParentVc(m_host);
        QVERIFY(sheet->isVisible());
        const int bottom = sheet->height();
        // The full distance is the sheet's height, header plus two cards: 50 + 2 × 88 = 226.
        const int way = 50 + 2 * 88;
        // 0.0625 s is a quarter of the 0.25 s slide.
        PZAnimationClock::advance(0.0625);
        const int risen = bottom - sheet->containerView()->y();
        // More than the time left, so the slide is certain to have ended when the final position
        // is read.
        PZAnimationClock::advance(0.5);
        const int top = sheet->containerView()->y();
        // Given back before the comparisons, as a failed one returns at once and would leave the
        // clock on manual for what runs next.
        PZAnimationClock::setManual(false);
        // Within a few points of 13 %: the animation timer may take its first frame a little late.
        QVERIFY2(risen > 0 && risen < way * 0.2, qPrintable(QString::number(risen)));
        // At the end the container stands with its full height above the bottom edge.
        QCOMPARE(top, bottom - way);
        sheet->dismiss();
        // The sheet may be deleted on closing or just hidden, so either one ends the wait.
        QTRY_VERIFY(!guard || !guard->isVisible());
    }
};

// As in the coupon list's test, the moc code for a Q_OBJECT class declared in a source file has to
// be included after the class.
QN_TEST_MAIN(tst_ECSettlementDeductionInfo)
#include "tst_ECSettlementDeductionInfo.moc"

// The stored-value card sheet against the sandbox gateway: each tap prices the order with the
// new set (no points or balance) and the rows then show the server's view; nine cards at most;
// a failed pricing undoes the tap; "确定" hands the set, "不使用" none, a touch outside nothing;
// and the card row's look (value layout, tag, muted cards).

#include "QNMainWindow.h"
#include "QNTestMain.h"
#include "ECOBSettlementTotalModel.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillSettlementRequestModel.h"
#include "ECSettlementCouponCell.h"
#include "ECSettlementDeductionStyle.h"
#include "ECSettlementGiftCardHeaderView.h"
#include "ECSettlementStoreCardPopController.h"
#include "ECSettlementStoreCardViewModel.h"
#include "ECPresentationOverlay.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

#include <optional>

namespace {
// Fixtures, call counts and body lookups all go through this one name. The checks for a count of 0
// mean something only while it is the call the sheet really makes.
const QString kStoreCardApi = QStringLiteral("ZODud.billing.updateGuideConfirmOrder");

// The defaults describe a card that can be chosen, and cardRowLook() depends on them: balance
// "12.5" becomes the runs "12" and ".5", faceValue 100 becomes "面值100元", and expireDateType 3
// becomes "永久有效". Changing one here means changing the expected texts there.
QJsonObject storeCard(const QString &no, bool selected, bool enable = true, bool valid = true,
                      const QStringList &reasons = {})
{
    QJsonObject card{{"giftCardNo", no},   {"name", QStringLiteral("储值卡") + no}, {"isSelected", selected},
                     {"enableSelect", enable}, {"isValid", valid},                    {"balance", "12.5"},
                     {"faceValue", 100},   {"expireDateType", 3}};
    // Without reasons the key is left out altogether, not sent as an empty array.
    if (!reasons.isEmpty())
        card.insert("reasonList", QJsonArray::fromStringList(reasons));
    // Each selected card gets index 1, even when a case selects several; cardRowLook() overwrites
    // it with 2 to tell two tags apart.
    if (selected)
        card.insert("selectedIndex", 1);
    return card;
}

// Wraps the cards in a successful reply. In the answer the list sits under
// data.paymentInfo.discountCombinationInfo, while in the request sentCards() reads it from
// discountInfo. The key "CK-CARDS" is what the cart is later checked for.
QJsonObject storeCardAnswer(const QJsonArray &cards)
{
    return {{"errcode", "0"},
            {"errmsg", "success"},
            {"data", QJsonObject{{"confirmOrderKey", "CK-CARDS"},
                                 {"tradeTrackId", "TT-CARDS"},
                                 {"paymentInfo", QJsonObject{{"enableStoredValueCard", true},
                                                             {"discountCombinationInfo",
                                                              QJsonObject{{"storedValueCardList", cards}}}}}}}};
}

QList<ECOBStoreValueCardModel> storeCards(const QJsonArray &cards)
{
    return QNModelMapper::mapList<ECOBStoreValueCardModel>(cards);
}

// The amount label holds rich text with differently sized parts, so the markup is stripped before
// comparing what is read on screen.
QString plainText(const QLabel *label) { return QTextDocumentFragment::fromHtml(label->text()).toPlainText(); }
} // namespace

// Qt Test runs all the cases on one object, so the members carry over from case to case; init()
// clears the window and openSheet() clears the stored result.
class tst_ECSettlementStoreCards : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so the temporary folder outlives the
    // harness that was started with it.
    QNPageHarness m_harness;
    QPointer<QNBaseViewController> m_host;
    // Two layers tell three outcomes apart: outer empty means the callback never ran (a touch
    // outside), outer set with inner empty means "不使用", and both set means a confirmed list, which
    // may itself have no cards.
    std::optional<std::optional<QList<ECOBStoreValueCardModel>>> m_result;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // The request the settlement page last priced with: points and balance in use.
    static QVariantMap lastRequest()
    {
        // Points 100 and balance 5 are filled in so that tapPricesWithTheNewSet() can prove they
        // are dropped from the pricing request; ecBizWid 501 proves that the rest of the request
        // is carried over.
        ECOpenBillSettlementRequestModel request;
        request.discountInfo.usedPoint = ECDecimal::fromString(QStringLiteral("100"));
        request.discountInfo.usedBalance = ECDecimal::fromString(QStringLiteral("5"));
        request.ecBizWid = 501;
        return request.toJson().toVariantMap();
    }

    // Returns a guarded pointer because the sheet may be deleted once it closes; unuseAndOutside()
    // accepts a null pointer as closed.
    QPointer<ECSettlementStoreCardPopController> openSheet(const QJsonArray &cards)
    {
        m_host = new QNBaseViewController;
        m_harness.push(m_host.data());
        auto *sheet = new ECSettlementStoreCardPopController(storeCards(cards), lastRequest());
        // Clears what an earlier case left, and must come before the sheet is shown, or a stale
        // result would pass for a new one.
        m_result.reset();
        // An empty `chosen` still fills the outer optional, since the inner optional as a whole is
        // the value assigned. That is how "不使用" differs from no callback at all.
        sheet->didSelectStoreCardBlock = [this](const std::optional<QList<ECOBStoreValueCardModel>> &chosen) {
            m_result = chosen;
        };
        sheet->showFromParentVc(m_host);
        (void)QNTestRunner::waitFor([sheet] { return sheet->isPresented(); });
        // QVERIFY cannot be used in a function that returns a value, so the outcome of the wait is
        // dropped here and a sheet that did not appear shows up in the checks of the calling case.
        return sheet;
    }

    // Looks the cell up afresh on each call. Pricing replaces the rows, so the cases ask again
    // after an answer instead of keeping an old pointer.
    static QNTableViewCell *row(ECSettlementStoreCardPopController *sheet, int index)
    {
        return sheet->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(index, 0));
    }

    // Keeps the order of the request, so comparisons check the order as well as the members. A
    // missing object or list reads as empty and gives an empty result, not an error.
    static QStringList sentCards(const QJsonObject &body)
    {
        QStringList numbers;
        const QJsonArray cards = body.value("discountInfo").toObject().value("storedValueCardList").toArray();
        for (const QJsonValue &card : cards)
            numbers.append(card.toObject().value("giftCardNo").toString());
        return numbers;
    }

    static QStringList numbers(const QList<ECOBStoreValueCardModel> &cards)
    {
        QStringList list;
        for (const auto &card : cards)
            list.append(card.giftCardNo);
        return list;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        // The gateway belongs to the harness, so the start has to succeed before the next line
        // dereferences it; a failed QVERIFY leaves the function here.
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        // Sheets are overlays of the window, not pages of the stack: none outlives its case.
        qDeleteAll(m_harness.window()->findChildren<ECPresentationOverlay *>());
        QVERIFY(m_harness.reset());
        // A fixed inset keeps the exact sheet heights in listHoldsItsRows() independent of what
        // was set before.
        QNScreen::setBottomSafeAreaInset(0);
        QTest::qWait(10);
        QNSVP::dismissAll();
        // Messages are cleared only after the last one has gone; otherwise nineCardsAtMost() could
        // find a text that belongs to an earlier case.
        QTRY_VERIFY(!QNSVP::isShowing());
        QNSVP::clearRecentMessages();
    }

    // Two cards in use: both sets hold them and "确定" without a tap hands them back.
    void openWithCardsInUse()
    {
        QPointer<ECSettlementStoreCardPopController> sheet =
            openSheet({storeCard("S1", true), storeCard("S2", true), storeCard("S3", false)});
        QVERIFY(sheet);
        QCOMPARE(sheet->headerView()->titleLabel()->text(), QStringLiteral("储值卡(3)"));
        // Both lists are seeded from isSelected, so S3 is in neither.
        QCOMPARE(numbers(sheet->viewModel()->usedStoreCardList), (QStringList{"S1", "S2"}));
        QCOMPARE(numbers(sheet->viewModel()->preInputStoreCardList), (QStringList{"S1", "S2"}));
        QN_SETTLE(sheet->confirmButton());
        QN_TAP(sheet->confirmButton());
        QTRY_VERIFY(m_result.has_value());
        QVERIFY(m_result->has_value());
        QCOMPARE(numbers(**m_result), (QStringList{"S1", "S2"}));
        // Neither opening the sheet nor confirming an unchanged set asks for a price.
        QCOMPARE(gateway()->count(kStoreCardApi), 0);
    }

    // A tap prices the order with the new set and without points or balance; the answer's
    // cards replace the rows, and the cart keeps the new confirm-order key.
    void tapPricesWithTheNewSet()
    {
        QPointer<ECSettlementStoreCardPopController> sheet = openSheet({storeCard("S1", true), storeCard("S2", false)});
        // Set before the tap so the answer is ready when the request leaves. It adds S4, which the
        // sheet was not opened with, so a title of 3 can only come from the answer's rows.
        gateway()->setFixture(kStoreCardApi, storeCardAnswer({storeCard("S1", true), storeCard("S2", true),
                                                               storeCard("S4", false, false, true, {"不可与已选卡叠加"})}));
        QN_SETTLE(row(sheet, 1));
        QN_TAP(row(sheet, 1));
        QTRY_COMPARE(gateway()->count(kStoreCardApi), 1);
        const QJsonObject body = gateway()->lastParam(kStoreCardApi);
        QCOMPARE(sentCards(body), (QStringList{"S1", "S2"}));
        const QJsonObject discount = body.value("discountInfo").toObject();
        QVERIFY(!discount.contains("usedPoint"));
        QVERIFY(!discount.contains("usedBalance"));
        QCOMPARE(body.value("ecBizWid").toInteger(), 501);
        // The count rises when the request arrives, which is before the answer is applied. Rows,
        // set and cart are read only once pricing has ended.
        QTRY_VERIFY(!sheet->isPricing());
        QCOMPARE(sheet->headerView()->titleLabel()->text(), QStringLiteral("储值卡(3)"));
        QCOMPARE(numbers(sheet->viewModel()->usedStoreCardList), (QStringList{"S1", "S2"}));
        QCOMPARE(ECOpenBillGoodsSingleton::shareInstance()->confirmOrderKey, QStringLiteral("CK-CARDS"));
        // The server's view: the new card is inert, shows its reason and the muted look.
        auto *third = qobject_cast<ECSettlementCouponCell *>(row(sheet, 2));
        QVERIFY(third);
        QCOMPARE(third->unableReasonLabel()->text(), QStringLiteral("不可与已选卡叠加"));
        QVERIFY(third->bottomView()->isVisible());
        QCOMPARE(ECSettlementDeductionStyle::alpha(third->rightTagLabel()), 0.4);
        // 132 is the plain row height of 102 plus 30 for the part that shows the reason.
        QCOMPARE(third->height(), 132);
        QN_SETTLE(third);
        QN_TAP(third);
        // Gives a wrongly sent request time to arrive; without the pause the unchanged count would
        // prove nothing.
        QTest::qWait(50);
        QCOMPARE(gateway()->count(kStoreCardApi), 1);
        // Taking a chosen card off prices again.
        gateway()->setFixture(kStoreCardApi, storeCardAnswer({storeCard("S1", false), storeCard("S2", true)}));
        QN_SETTLE(row(sheet, 0));
        QN_TAP(row(sheet, 0));
        QTRY_COMPARE(gateway()->count(kStoreCardApi), 2);
        QCOMPARE(sentCards(gateway()->lastParam(kStoreCardApi)), (QStringList{"S2"}));
        QTRY_VERIFY(!sheet->isPricing());
        // S4 is absent from the second answer, so the list shrinks from three rows to two.
        QCOMPARE(sheet->headerView()->titleLabel()->text(), QStringLiteral("储值卡(2)"));
        QN_SETTLE(sheet->confirmButton());
        QN_TAP(sheet->confirmButton());
        QTRY_VERIFY(m_result.has_value());
        QCOMPARE(numbers(m_result->value()), (QStringList{"S2"}));
    }

    // With nine cards chosen a tenth is refused on the device; a chosen one still comes off.
    void nineCardsAtMost()
    {
        QJsonArray cards;
        for (int i = 1; i <= 10; ++i)
            cards.append(storeCard(QStringLiteral("N%1").arg(i), i <= 9));
        QPointer<ECSettlementStoreCardPopController> sheet = openSheet(cards);
        QCOMPARE(sheet->viewModel()->usedStoreCardList.size(), 9);
        // The tenth row may lie below the visible part of the list and have no cell yet, so it is
        // scrolled in and then polled for.
        sheet->tableView()->scrollToRowAtIndexPath(QNIndexPath::indexPathForRow(9, 0));
        QNTableViewCell *tenth = nullptr;
        QTRY_VERIFY((tenth = row(sheet, 9)) != nullptr);
        QN_SETTLE(tenth);
        QN_TAP(tenth);
        QTRY_VERIFY(QNSVP::recentMessages().contains(QStringLiteral("最多可选择9张")));
        QTest::qWait(50);
        QCOMPARE(gateway()->count(kStoreCardApi), 0);
        QCOMPARE(sheet->viewModel()->usedStoreCardList.size(), 9);
        // The answer drops N1 although the tap is on N9, leaving N2 to N9 selected and N10 free.
        // The request is therefore checked for 8 cards by itself, and the 8 in the set afterwards
        // are those of the answer.
        cards.removeAt(0);
        gateway()->setFixture(kStoreCardApi, storeCardAnswer(cards));
        QNTableViewCell *ninth = row(sheet, 8);
        QVERIFY(ninth);
        QN_SETTLE(ninth);
        QN_TAP(ninth);
        QTRY_COMPARE(gateway()->count(kStoreCardApi), 1);
        QCOMPARE(sentCards(gateway()->lastParam(kStoreCardApi)).size(), 8);
        QTRY_VERIFY(!sheet->isPricing());
        QCOMPARE(sheet->viewModel()->usedStoreCardList.size(), 8);
    }

    // A failed pricing leaves the set and the rows as they were before the tap.
    void failedPricingUndoesTheTap()
    {
        QPointer<ECSettlementStoreCardPopController> sheet = openSheet({storeCard("S1", true), storeCard("S2", false)});
        gateway()->setFixture(kStoreCardApi, QJsonObject{{"errcode", "500"}, {"errmsg", "系统繁忙"}});
        QN_SETTLE(row(sheet, 1));
        QN_TAP(row(sheet, 1));
        // Waiting for the request first matters: isPricing() is also false before the tap has
        // taken effect.
        QTRY_COMPARE(gateway()->count(kStoreCardApi), 1);
        QTRY_VERIFY(!sheet->isPricing());
        QCOMPARE(numbers(sheet->viewModel()->usedStoreCardList), QStringList{"S1"});
        QN_SETTLE(sheet->confirmButton());
        QN_TAP(sheet->confirmButton());
        QTRY_VERIFY(m_result.has_value());
        QCOMPARE(numbers(m_result->value()), QStringList{"S1"});
    }

    void unuseAndOutside_data()
    {
        QTest::addColumn<bool>("outside");
        QTest::newRow("不使用") << false;
        QTest::newRow("outside") << true;
    }
    void unuseAndOutside()
    {
        QFETCH(bool, outside);
        QPointer<ECSettlementStoreCardPopController> sheet = openSheet({storeCard("S1", true)});
        if (outside) {
            // A single row makes the container 102 + 50 + 60 = 212 tall, so a point 20 below the
            // top edge of the sheet misses it.
            QN_TAP(sheet, QPoint(sheet->width() / 2, 20));
        } else {
            QN_SETTLE(sheet->headerView()->unuseButton());
            QN_TAP(sheet->headerView()->unuseButton());
        }
        QTRY_VERIFY(!sheet || !sheet->isVisible());
        // Leaves time for a late callback, so that an empty result after a touch outside is a real
        // one.
        QTest::qWait(20);
        QCOMPARE(m_result.has_value(), !outside);
        if (!outside)
            QVERIFY(!m_result->has_value());
    }

    // The row of a card: balance split at the point, face value, validity, tag position.
    void cardRowLook()
    {
        QJsonObject big = storeCard("B1", true);
        // A number here, where storeCard() sends a string; the row has to cope with both forms.
        big.insert("balance", 123456);
        big.insert("selectedIndex", 2);
        QPointer<ECSettlementStoreCardPopController> sheet = openSheet({storeCard("S1", true), big});
        auto *first = qobject_cast<ECSettlementCouponCell *>(row(sheet, 0));
        auto *second = qobject_cast<ECSettlementCouponCell *>(row(sheet, 1));
        QVERIFY(first && second);
        using Run = ECSettlementCouponCell::ValueRun;
        QCOMPARE(first->amountRuns(), (QList<Run>{{"12", 30, true}, {".5", 20, true}, {" 元", 14, false}}));
        QCOMPARE(plainText(first->amountLabel()), QStringLiteral("12.5 元"));
        QCOMPARE(first->conditionLabel()->text(), QStringLiteral("面值100元"));
        QCOMPARE(first->dateLabel()->text(), QStringLiteral("永久有效"));
        QCOMPARE(first->rightTagLabel()->text(), QStringLiteral("1"));
        QVERIFY(!first->bottomView()->isVisible());
        QCOMPARE(first->height(), 102);
        // 123456 is cut to its first five digits and the rest becomes " ...元", so there are two
        // runs here instead of three.
        QCOMPARE(second->amountRuns(), (QList<Run>{{"12345", 30, true}, {" ...元", 14, false}}));
        QCOMPARE(second->rightTagLabel()->text(), QStringLiteral("2"));
    }

    // The list is as tall as its rows: 102 for a card that may be chosen, 132 for one that
    // shows a reason, also when the card is valid but cannot be chosen now.
    void listHoldsItsRows_data()
    {
        QTest::addColumn<QJsonArray>("cards");
        QTest::addColumn<int>("listHeight");
        // Two plain rows make 102 + 102 = 204; in the other two cases the second row shows a
        // reason, giving 102 + 132 = 234.
        QTest::newRow("choosable") << QJsonArray{storeCard("S1", true), storeCard("S2", false)} << 204;
        QTest::newRow("invalid") << QJsonArray{storeCard("S1", true), storeCard("S2", false, false, false, {"已过期"})}
                                 << 234;
        QTest::newRow("valid, not choosable now")
            << QJsonArray{storeCard("S1", true), storeCard("S2", false, false, true, {"不可与已选卡叠加"})} << 234;
    }
    void listHoldsItsRows()
    {
        QFETCH(QJsonArray, cards);
        QFETCH(int, listHeight);
        QPointer<ECSettlementStoreCardPopController> sheet = openSheet(cards);
        QVERIFY(sheet);
        QTRY_COMPARE(sheet->tableView()->height(), listHeight);
        // The container adds a fixed 110 to the list: 204 becomes 314 and 234 becomes 344. This
        // holds with the bottom inset of 0 set in init().
        QCOMPARE(sheet->containerView()->height(), listHeight + 50 + 60);
    }
};

QN_TEST_MAIN(tst_ECSettlementStoreCards)
#include "tst_ECSettlementStoreCards.moc"

// The counter-billing settlement page against the sandbox gateway: the order checks before
// collection (every message), how each edit re-prices, redraws or only re-lays out, the update
// cycle with edits made while an update runs, a failed update, a coupon refusal that must not
// loop, and the external-discount wait that only its own ticket ends.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxCarts.h"
#include "ECCurrencySetting.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECSettlementDeliveryExtensionVC.h"
#include "ECSettlementPersonnelInfoVC.h"
#include "ECSettlementReceivablesCell.h"
#include "ECSettlementReceivablesVC.h"
#include "ECSettlementWaittingPopController.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNGlobalVariable.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {
// This is the update that prices the order. The cases count its requests to tell an edit that
// re-prices from one that does not.
const QString kSettleApi = QStringLiteral("ZODud.billing.updateGuideConfirmOrder");
// This one asks for the result of an external discount by its ticket. Its count stays 0 until the
// instruction for the page's own ticket has arrived.
const QString kTicketApi = QStringLiteral("ZODud.bill.getCashierConfirmOrderResponse");

// Wraps data in an answer that reports success. The ticket goes beside the data, not into it, and
// is left out when there is none, so an ordinary answer does not look like one that waits.
QJsonObject settleEnvelope(const QJsonObject &data, const QString &ticket = QString())
{
    QJsonObject answer{{QStringLiteral("errcode"), QStringLiteral("0")},
                       {QStringLiteral("errmsg"), QStringLiteral("success")},
                       {QStringLiteral("data"), data}};
    if (!ticket.isEmpty())
        answer.insert(QStringLiteral("globalTicket"), ticket);
    return answer;
}

// A self-pickup or delivery answer that passes every check unless a case changes it.
QJsonObject settleData(int deliveryType, const QString &amount = QStringLiteral("88"))
{
    // Each part answers one of the order checks with yes: a customer, a valid order, committing
    // allowed, accepted discounts, a receiver address and one selected delivery type. A row of
    // orderChecks() can then spoil a single part and know which message must follow.
    return QJsonObject{
        {QStringLiteral("confirmOrderKey"), QStringLiteral("CK-1")},
        {QStringLiteral("tradeTrackId"), QStringLiteral("TT-1")},
        {QStringLiteral("orderAmount"), amount},
        {QStringLiteral("buyerInfo"), QJsonObject{{QStringLiteral("wid"), 501}}},
        {QStringLiteral("validBizResult"), QJsonObject{{QStringLiteral("validSuccess"), true}}},
        {QStringLiteral("commitOrderSwitches"), QJsonObject{{QStringLiteral("enableCommit"), true}}},
        {QStringLiteral("paymentInfo"),
         QJsonObject{{QStringLiteral("discountCombinationInfo"),
                      QJsonObject{{QStringLiteral("discountActivityValidResult"),
                                   QJsonObject{{QStringLiteral("validSuccess"), true}}}}}}},
        {QStringLiteral("confirmOrderBizInfo"),
         QJsonObject{{QStringLiteral("receiverAddressList"), QJsonArray{QJsonObject{{QStringLiteral("id"), 1}}}},
                     {QStringLiteral("deliveryTypeList"),
                      QJsonArray{QJsonObject{{QStringLiteral("deliveryType"), deliveryType},
                                             {QStringLiteral("isSelected"), true}}}}}},
    };
}

// Sets a value at a dotted path of a JSON object.
void setPath(QJsonObject &object, const QString &path, const QJsonValue &value)
{
    // The path is worked off from the left, one object per call. For "buyerInfo.wid" the head is
    // buyerInfo, and the inner call, left with "wid", inserts the value.
    const int dot = path.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        object.insert(path, value);
        return;
    }
    const QString head = path.left(dot);
    // value() returns a copy, so the changed inner object has to be inserted again below. A head
    // that is absent or not an object reads as an empty object and is replaced, which means that
    // this helper cannot step into arrays.
    QJsonObject inner = object.value(head).toObject();
    setPath(inner, path.mid(dot + 1), value);
    object.insert(head, inner);
}

// Changes the first delivery type in the list, the selected one in settleData(). It exists beside
// setPath() because the entry sits in an array, which a dotted path cannot reach.
void setDeliveryEntry(QJsonObject &data, const QString &key, const QJsonValue &value)
{
    QJsonObject biz = data.value(QStringLiteral("confirmOrderBizInfo")).toObject();
    QJsonArray list = biz.value(QStringLiteral("deliveryTypeList")).toArray();
    QJsonObject entry = list.at(0).toObject();
    const int dot = key.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        entry.insert(key, value);
    } else {
        setPath(entry, key, value);
    }
    // The entry, the array and the enclosing object are all copies. They are written back from the
    // inside out, and without any one of these steps the change would be lost.
    list.replace(0, entry);
    biz.insert(QStringLiteral("deliveryTypeList"), list);
    data.insert(QStringLiteral("confirmOrderBizInfo"), biz);
}

// The zones are built once and shared by all rows. The first two have usable rules; the rule of
// +853 does not compile, and that of +886 describes just the beginning of a number.
const QVariantList &sandboxZones()
{
    static const QVariantList zones{
        QVariantMap{{"displayName", "+86"}, {"zone", "0086"}, {"regexp", "1[3-9]\\d{9}"}},
        QVariantMap{{"displayName", "+852"}, {"zone", "00852"}, {"regexp", "00852-[5-9]\\d{7}"}},
        QVariantMap{{"displayName", "+853"}, {"zone", "00853"}, {"regexp", "(["}},
        QVariantMap{{"displayName", "+886"}, {"zone", "00886"}, {"regexp", "00886-9"}},
    };
    return zones;
}
} // namespace

class tst_ECOpenBillSettlementPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    // The root page belongs to the navigation. The guarded pointer turns null if the page is
    // deleted, where a plain pointer would be left dangling.
    QPointer<QNBaseViewController> m_root;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Opens the page as the cart's settle road does and waits for its first update to end.
    ECOpenBillSettlementViewController *openPage(const QJsonObject &opener)
    {
        // The opener goes through the same parser as a server answer. Data it cannot read as an
        // order gives no model, and the helper then returns null without opening a page.
        std::optional<ECOBSettlementTotalModel> answer = ECOBSettlementTotalModel::fromData(opener);
        if (!answer)
            return nullptr;
        ECOpenBillSettlementViewController::open(m_root, {*answer, nullptr});
        QNNavigationViewController *nav = m_harness.navigation();
        // The top page is read after the transition has ended, so that it is the new page and not
        // the one it slides over.
        if (!QNTestRunner::waitFor([&] { return !nav->isTransitionRunning(); }))
            return nullptr;
        auto *page = qobject_cast<ECOpenBillSettlementViewController *>(nav->topViewController());
        // Two conditions are needed: before the first update starts nothing is being requested
        // either, so isRequesting() alone could be satisfied too early. Callers get a page whose
        // first update is through and must count further requests from there.
        if (!page || !QNTestRunner::waitFor([&] { return !page->isRequesting() && !page->isFirstLoad(); }))
            return nullptr;
        return page;
    }

    // The search returns the first visible amount cell, passing over hidden ones. It gives null
    // when none is visible, so callers that use the result directly rely on openPage() having
    // waited for the page.
    static ECSettlementReceivablesCell *amountCell(QWidget *page)
    {
        for (auto *cell : page->findChildren<ECSettlementReceivablesCell *>()) {
            if (cell->isVisible())
                return cell;
        }
        return nullptr;
    }

    // The newest update's parameters are returned. After a follow-up this is the follow-up's body,
    // so wait for the expected count before reading it.
    QJsonObject lastBody() const { return gateway()->lastParam(kSettleApi); }

private slots:
    void initTestCase()
    {
        // Animations finish at once for the whole run, so the cases wait for requests and not for
        // movements. It is set before the stage starts so that this holds from the first page on.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    // State outside the page is reset as well: the carts, the sandbox's behaviours, the bill
    // singleton, the currency sign and the toasts. Each of them would otherwise carry over, since
    // it does not end with the page that used it.
    void init()
    {
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxCarts>().reset();
        gateway()->clearBehaviours();
        ECTestStore::actAsCounter(*gateway());
        // The singleton keeps the order key from one request to the next. Clearing it keeps a key
        // from an earlier case out of this one.
        ECOpenBillGoodsSingleton::clearInstance();
        // The amounts are compared with their sign, such as ¥88.00, so the sign is fixed here
        // rather than left to what ran before.
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("¥"));
        // The tap guard belongs to the class and not to one cell. A tap in the case before could
        // still hold back this case's tap if it were not reset.
        ECSettlementReceivablesCell::resetTapGuard();
        // A toast of the case before would hold this case's messages back in the queue.
        QNSVP::dismissAll();
        QNSVP::clearRecentMessages();
        // The new root is pushed last, over the cleaned state, and the settlement page is then
        // opened from it.
        m_root = m_harness.push(new QNBaseViewController);
    }

    // ---- Order checks: the first failing check's message, as the cashier reads it.
    void orderChecks_data()
    {
        // A row starts from an answer that passes, changes it in two places at most and then plays
        // edits on it. An empty message means that the order may be collected, and a phone is
        // given where the full number matters too.
        QTest::addColumn<int>("deliveryType");
        QTest::addColumn<QVariantMap>("answerChanges"); // dotted path -> JSON value
        QTest::addColumn<QVariantMap>("deliveryEntry"); // the selected delivery type's fields
        QTest::addColumn<QVariantList>("edits");       // edit records the delivery module sends
        QTest::addColumn<QString>("message");          // empty: the order may be collected
        QTest::addColumn<QString>("fullPhone");

        // The three edits are what the delivery module sends for a pickup: zone, number and
        // person. The name has a default, so rows about the phone need not state one, and the rows
        // on its length pass their own.
        auto pickup = [](const QString &zone, const QString &phone, const QString &name = QStringLiteral("张三")) {
            return QVariantList{QVariantMap{{"type", "pickUpMobileZone"}, {"obj", zone}},
                                QVariantMap{{"type", "pickUpMobile"}, {"obj", phone}},
                                QVariantMap{{"type", "pickUpName"}, {"obj", name}}};
        };
        const QVariantMap none;
        QTest::newRow("delivery, all set") << 1 << none << none << QVariantList() << QString() << QString();
        // Wid 0 counts as no customer. The next row has the same buyer with self-pickup, type 3,
        // and passes, so the demand depends on the delivery type.
        QTest::newRow("delivery without customer") << 1 << QVariantMap{{"buyerInfo.wid", 0}} << none << QVariantList()
                                                   << QStringLiteral("请先选择客户") << QString();
        QTest::newRow("self-pickup without customer passes")
            << 3 << QVariantMap{{"buyerInfo.wid", 0}} << none << pickup("+86", "13800000000") << QString()
            << QStringLiteral("13800000000");
        // The buyer is absent here too, yet the expected text is the one for members only. This
        // fixes the order of the checks: the server's verdict on the order comes before the demand
        // for a customer.
        QTest::newRow("members only, no buyer")
            << 1 << QVariantMap{{"validBizResult.validSuccess", false}, {"validBizResult.validBizType", 10}, {"buyerInfo.wid", 0}}
            << none << QVariantList() << QStringLiteral("请先选择会员才能下单") << QString();
        // For a refusal other than type 10 the text comes from the server's validBizInfo, so the
        // message is whatever the answer carries.
        QTest::newRow("other refusal shows its text")
            << 1 << QVariantMap{{"validBizResult.validSuccess", false}, {"validBizResult.validBizType", 7},
                                {"validBizResult.validBizInfo", "该客户已被冻结"}}
            << none << QVariantList() << QStringLiteral("该客户已被冻结") << QString();
        QTest::newRow("overseas goods without ID card") << 1 << QVariantMap{{"confirmOrderBizInfo.hasOverseaGoods", true}}
                                                        << none << QVariantList() << QStringLiteral("请添加身份证信息")
                                                        << QString();
        // The card number alone is enough to satisfy the check that the row above fails. The path
        // creates idCardInfo on the way, since settleData() has no such object.
        QTest::newRow("overseas goods with card number")
            << 1 << QVariantMap{{"confirmOrderBizInfo.hasOverseaGoods", true}, {"confirmOrderBizInfo.idCardInfo.idCardNo", "110101199003077777"}}
            << none << QVariantList() << QString() << QString();
        QTest::newRow("+86 phone sent without zone") << 3 << none << none << pickup("+86", "13800000000") << QString()
                                                    << QStringLiteral("13800000000");
        // The display zone +852 is looked up in the zone list and becomes 00852, then the number
        // follows after a hyphen. For +86 in the row above, the number stays bare.
        QTest::newRow("+852 phone as zone-number") << 3 << none << none << pickup("+852", "51234567") << QString()
                                                  << QStringLiteral("00852-51234567");
        // Five digits against a rule that asks for 11. The phone was not required in this row, so
        // a number that has been entered is checked even where it could be left out.
        QTest::newRow("wrong phone") << 3 << none << none << pickup("+86", "12345")
                                     << QStringLiteral("提货手机格式不正确") << QString();
        // The full number is 00886-912345678 and the rule is 00886-9. The rule fits the first
        // seven characters, so a plain search would accept it; the whole number does not match and
        // is refused.
        QTest::newRow("pattern judges the whole number")
            << 3 << none << none << pickup("+886", "912345678") << QStringLiteral("提货手机格式不正确") << QString();
        // The rule "([" does not compile. It is treated as matching nothing, so a broken rule from
        // the server refuses the number and does not wave it through.
        QTest::newRow("invalid server pattern matches nothing")
            << 3 << none << none << pickup("+853", "61234567") << QStringLiteral("提货手机格式不正确") << QString();
        // The zone +1 is not among the four known zones, so there is no rule by which the number
        // could pass.
        QTest::newRow("zone unknown") << 3 << none << none << pickup("+1", "2025550123")
                                      << QStringLiteral("提货手机格式不正确") << QString();
        // No phone has been entered and the entry demands one. The message asks for a phone,
        // unlike the one for a phone with the wrong form.
        QTest::newRow("phone required")
            << 3 << none << QVariantMap{{"selfPickUpVo.isMustShowMobile", true}} << QVariantList()
            << QStringLiteral("请输入提货手机号") << QString();
        QTest::newRow("pickup person of 10 passes")
            << 3 << none << none << pickup("+86", "13800000000", QStringLiteral("一二三四五六七八九十")) << QString()
            << QStringLiteral("13800000000");
        // One character more than the row above, which has exactly 10. The two rows together fix
        // the limit as inclusive.
        QTest::newRow("pickup person of 11 fails")
            << 3 << none << none << pickup("+86", "13800000000", QStringLiteral("一二三四五六七八九十一"))
            << QStringLiteral("提货人最多输入10个字") << QString();
        // UTF-16 units: a character outside the basic plane counts twice.
        QTest::newRow("pickup person of 5 wide characters passes")
            << 3 << none << none << pickup("+86", "13800000000", QString(QStringLiteral("\U00020BB7")).repeated(5))
            << QString() << QStringLiteral("13800000000");
        // Each of these characters takes two UTF-16 units, so six of them count as 12 and exceed
        // the limit of 10. Five count as 10 and pass.
        QTest::newRow("pickup person of 6 wide characters fails")
            << 3 << none << none << pickup("+86", "13800000000", QString(QStringLiteral("\U00020BB7")).repeated(6))
            << QStringLiteral("提货人最多输入10个字") << QString();
        QTest::newRow("pickup person required")
            << 3 << none << QVariantMap{{"selfPickUpVo.isMustSelfUserName", true}} << QVariantList()
            << QStringLiteral("请输入提货人") << QString();
        // Delivery type 2 needs a receiver address just as type 1 does. The list is replaced by an
        // empty one, which must be treated as having no address.
        QTest::newRow("no receiver address")
            << 2 << QVariantMap{{"confirmOrderBizInfo.receiverAddressList", QVariantList()}} << none << QVariantList()
            << QStringLiteral("请添加收货地址") << QString();
        // The flag must be false explicitly to refuse. settleData() leaves it out, and the rows
        // built on that answer pass.
        QTest::newRow("address out of range")
            << 1 << QVariantMap{{"confirmOrderBizInfo.deliverToAddress", false}} << none << QVariantList()
            << QStringLiteral("不能配送到该地址，请重新选择") << QString();
        // The shortfall is told in the group's own text from the server, so the client does not
        // work out the difference.
        QTest::newRow("below start price")
            << 1 << QVariantMap{{"commodityGroups", QVariantList{QVariantMap{{"desc", "还差10元起送"}}}}} << none
            << QVariantList() << QStringLiteral("还差10元起送") << QString();
        QTest::newRow("delivery time required")
            << 1 << none << QVariantMap{{"requiredCustomDatetime", true}} << QVariantList()
            << QStringLiteral("请先选择配送时间才能下单") << QString();
        // The requirement is the same as in the row above, but one chosen time is in the list, and
        // that satisfies it.
        QTest::newRow("delivery time chosen")
            << 1 << none << QVariantMap{{"requiredCustomDatetime", true}, {"selectedDatetimeList", QVariantList{"D1"}}}
            << QVariantList() << QString() << QString();
        // The field is required and has no value. The message is made from the field's name,
        // followed by the words saying that it must be filled in.
        const QVariantMap requiredField{{"name", "备注编号"}, {"required", true}, {"sort", 0}};
        QTest::newRow("required custom field")
            << 1 << QVariantMap{{"confirmOrderBizInfo.customFieldMap.custom_field_merchantdelivery", QVariantList{requiredField}}}
            << none << QVariantList() << QStringLiteral("备注编号为必填项") << QString();
        // The field is optional but filled in, and a value that is there must fit its validation.
        // Being optional excuses a blank field, not a wrong one.
        QVariantMap email{{"name", "邮箱"}, {"required", false}, {"sort", 0}, {"value", "not-an-email"},
                          {"validationList", QVariantList{QVariantMap{{"validType", "email"}}}}};
        QTest::newRow("optional field with a bad value")
            << 1 << QVariantMap{{"confirmOrderBizInfo.customFieldMap.custom_field_merchantdelivery", QVariantList{email}}}
            << none << QVariantList() << QStringLiteral("邮箱格式不正确") << QString();
        // The row above holds its own copy of the map, so removing the value here does not change
        // it. What is left is an optional field with nothing to validate.
        email.remove(QStringLiteral("value"));
        QTest::newRow("empty optional field is not checked")
            << 1 << QVariantMap{{"confirmOrderBizInfo.customFieldMap.custom_field_merchantdelivery", QVariantList{email}}}
            << none << QVariantList() << QString() << QString();
        // The flag is an explicit no, and the reason shown is taken from the list of factors the
        // server sends with it.
        QTest::newRow("commit switched off")
            << 1 << QVariantMap{{"commitOrderSwitches", QVariantMap{{"enableCommit", false},
                                                                    {"unableFactorList", QVariantList{QVariantMap{{"unableCommitReason", "门店已打烊"}}}}}}}
            << none << QVariantList() << QStringLiteral("门店已打烊") << QString();
        // Committing needs the server's explicit yes; a refusal without a reason still says so.
        QTest::newRow("no commit switches")
            << 1 << QVariantMap{{"commitOrderSwitches", QVariant()}} << none << QVariantList()
            << QStringLiteral("下单出现异常") << QString();
        // The switches are present but do not say yes. An absent flag counts as a refusal, and
        // with an empty list of reasons the general message is used.
        QTest::newRow("switches without the flag")
            << 1 << QVariantMap{{"commitOrderSwitches", QVariantMap{{"unableFactorList", QVariantList()}}}} << none
            << QVariantList() << QStringLiteral("下单出现异常") << QString();
        QTest::newRow("switched off without a reason")
            << 1 << QVariantMap{{"commitOrderSwitches", QVariantMap{{"enableCommit", false}}}} << none << QVariantList()
            << QStringLiteral("下单出现异常") << QString();
    }
    void orderChecks()
    {
        QFETCH(int, deliveryType);
        QFETCH(QVariantMap, answerChanges);
        QFETCH(QVariantMap, deliveryEntry);
        QFETCH(QVariantList, edits);
        QFETCH(QString, message);
        QFETCH(QString, fullPhone);

        // The row's changes are applied to the passing answer before it is parsed, first to the
        // answer as a whole and then to its selected delivery entry. The model therefore sees them
        // as it would see a server's answer.
        QJsonObject data = settleData(deliveryType);
        for (auto it = answerChanges.cbegin(); it != answerChanges.cend(); ++it)
            setPath(data, it.key(), QJsonValue::fromVariant(it.value()));
        for (auto it = deliveryEntry.cbegin(); it != deliveryEntry.cend(); ++it)
            setDeliveryEntry(data, it.key(), QJsonValue::fromVariant(it.value()));
        std::optional<ECOBSettlementTotalModel> answer = ECOBSettlementTotalModel::fromData(data);
        QVERIFY(answer);

        // The view model is used without a page and without the gateway. The checks depend on the
        // answer, the zones and the edits alone, so a row needs no requests.
        ECOpenBillSettlementViewModel model;
        model.handleSuccessRequestWithResult(*answer, nullptr, nullptr);
        // The zones are set by hand where a page would load them. They must be there before the
        // check runs, because a zone that is not in the list refuses its number.
        model.areaModels = sandboxZones();
        // Each pickup edit must report that nothing is to be done. It changes the model but calls
        // for neither a new price nor a redraw.
        for (const QVariant &edit : std::as_const(edits))
            QCOMPARE(model.handleSubVcBackOperationParams(edit.toMap()), int(ECOpenBillSettlementViewModel::Nothing));

        // No value means that the order passed. A refusal carries the text of the first check that
        // failed.
        const std::optional<QString> failure = model.settlementCheckFailure();
        QCOMPARE(failure.value_or(QString()), message);
        // value_or() turns "no failure" into an empty text, so a failure with an empty message
        // would look the same in the line above. This comparison tells the two apart.
        QCOMPARE(failure.has_value(), !message.isEmpty());
        if (!fullPhone.isEmpty())
            QCOMPARE(model.responseModel().selfPickUpInfo->adaptFullPhone, fullPhone);
    }

    // ---- The page: modules, the update on appearance, edits and the collect button.
    void pageDrawsTheAnswerAndTheCollectButtonRunsTheChecks()
    {
        // The opener says 88 with a customer, the update says 66.5 without one. Both the amount
        // and the refused collection below must therefore come from the update, not from the
        // answer the page was opened with.
        QJsonObject priced = settleData(1, QStringLiteral("66.5"));
        setPath(priced, QStringLiteral("buyerInfo.wid"), 0);
        gateway()->setFixture(kSettleApi, settleEnvelope(priced));
        ECOpenBillSettlementViewController *page = openPage(settleData(1, QStringLiteral("88")));
        QVERIFY(page);
        // Opening the page sends exactly one update. Later cases take their count after openPage()
        // for that reason.
        QCOMPARE(gateway()->count(kSettleApi), 1);

        // Personnel: guide, customer and delivery type, 50 each, without cross-border goods.
        auto *personnel = page->findChild<ECSettlementPersonnelInfoVC *>();
        QVERIFY(personnel);
        // Three rows of 50 make 150. A further row would show up as a greater height.
        QCOMPARE(personnel->height(), 150);
        auto *bar = page->findChild<ECSettlementReceivablesVC *>();
        QVERIFY(bar && bar->isVisible());
        // QRect::bottom() is the last pixel row inside the rectangle, so one is added to compare
        // it with the page's height. The bar thus ends exactly at the lower edge.
        QCOMPARE(bar->geometry().bottom() + 1, page->height());
        QCOMPARE(bar->height(), 50);
        // The content is at least one pixel taller than the view, so there is something to scroll
        // even when the modules are short.
        QVERIFY(page->scrollView()->widget()->height() >= page->scrollView()->height() + 1);

        ECSettlementReceivablesCell *cell = amountCell(page);
        QVERIFY(cell);
        QCOMPARE(cell->keyLabel()->text(), QStringLiteral("实收: "));
        QTRY_COMPARE(cell->contentLabel()->text(), QStringLiteral("¥66.50"));
        // The amount bar's top corners are rounded by 10, its bottom ones square.
        const QColor backdrop(0x12, 0x34, 0x56);
        const QImage drawnCell = QNTestLines::drawn(cell, 2, backdrop);
        QN_COMPARE_CORNER(drawnCell, cell->rect(), Qt::TopLeftCorner, 10, backdrop, QColor(Qt::white), 12);
        QN_COMPARE_CORNER(drawnCell, cell->rect(), Qt::TopRightCorner, 10, backdrop, QColor(Qt::white), 12);
        QN_COMPARE_CORNER(drawnCell, cell->rect(), Qt::BottomLeftCorner, 0, backdrop, QColor(Qt::white), 12);

        // The server says no customer: collecting a delivery order stops at the first check.
        QN_TAP(cell->receivablesButton());
        QTRY_VERIFY(QNSVP::recentMessages().contains(QStringLiteral("请先选择客户")));
    }

    void editsRepriceRedrawOrRelayout_data()
    {
        // An edit is given by its type and value, as a module reports it. "requests" counts the
        // updates it may send, and "bodyPath" names the place in the request where its effect must
        // show.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("obj");
        QTest::addColumn<int>("requests"); // updates sent by the edit
        QTest::addColumn<QString>("bodyPath");
        QTest::addColumn<QVariant>("bodyValue");
        QTest::newRow("guide re-prices") << "guide" << QVariant(9) << 1 << "confirmBizInfoReq.guideWidId" << QVariant(9);
        // Guide 0 means that no guide is chosen. The update is still sent, now with isSelectGuide
        // false rather than with 0 as a guide's id.
        QTest::newRow("guide 0 clears the guide") << "guide" << QVariant(0) << 1 << "confirmBizInfoReq.isSelectGuide"
                                                  << QVariant(false);
        // The points arrive as text, the way they are typed, and must leave as the number 100.
        QTest::newRow("points re-price") << "point" << QVariant("100") << 1 << "discountInfo.usedPoint" << QVariant(100);
        // An edit type the page does not know leads to an update. The server then decides the
        // price, where ignoring the edit could leave an old amount on the page.
        QTest::newRow("unknown edit re-prices unchanged") << "somethingNew" << QVariant() << 1 << "" << QVariant();
        // A note has no influence on the price, so no request goes out. It must not be lost
        // either, which the end of the case checks.
        QTest::newRow("note only re-lays out") << "notes" << QVariant("少放冰") << 0 << "" << QVariant();
        QTest::newRow("pickup phone changes nothing") << "pickUpMobile" << QVariant("13800000000") << 0 << ""
                                                      << QVariant();
        QTest::newRow("discount summary re-lays out") << "totalDiscount" << QVariant() << 0 << "" << QVariant();
    }
    void editsRepriceRedrawOrRelayout()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, obj);
        QFETCH(int, requests);
        QFETCH(QString, bodyPath);
        QFETCH(QVariant, bodyValue);
        gateway()->setFixture(kSettleApi, settleEnvelope(settleData(1)));
        ECOpenBillSettlementViewController *page = openPage(settleData(1));
        QVERIFY(page);
        // The update sent on opening is already counted, so the baseline is taken here and only
        // the edit's own requests are measured.
        const int before = gateway()->count(kSettleApi);
        auto *module = page->findChild<ECSettlementPersonnelInfoVC *>();
        QVERIFY(module);
        // The edit enters through a module's report, as it does when a user acts. This covers the
        // way from the module to the page and on to the request.
        module->handleBackActionWithType(type, obj);
        QTRY_VERIFY(!page->isRequesting());
        // An edit that sends nothing satisfies the wait above at once. The extra 50 ms give an
        // unwanted update the time to show up in the count.
        QTest::qWait(50);
        QCOMPARE(gateway()->count(kSettleApi) - before, requests);
        if (!bodyPath.isEmpty()) {
            // The body is followed one key at a time. A key that is not there gives an undefined
            // value, which does not equal the expected one, so an absent entry fails and does not
            // crash.
            QJsonValue value = lastBody();
            for (const QString &key : bodyPath.split(QLatin1Char('.')))
                value = value.toObject().value(key);
            QCOMPARE(value.toVariant(), bodyValue);
        }
        // The note sent no request of its own, so another edit is used to trigger one, and its
        // body has to carry the comment as well.
        if (type == QLatin1String("notes")) {
            // The note travels with the next update.
            module->handleBackActionWithType(QStringLiteral("guide"), 5);
            QTRY_COMPARE(gateway()->count(kSettleApi) - before, 1);
            QTRY_COMPARE(lastBody().value("confirmBizInfoReq").toObject().value("comment").toString(),
                         QStringLiteral("少放冰"));
        }
    }

    // An edit made while an update runs is sent by one follow-up once it is through.
    void editDuringUpdateSendsOneFollowUp()
    {
        gateway()->setFixture(kSettleApi, settleEnvelope(settleData(1)));
        ECOpenBillSettlementViewController *page = openPage(settleData(1));
        QVERIFY(page);
        auto *module = page->findChild<ECSettlementPersonnelInfoVC *>();
        // The first answer is held back, which keeps the update running as long as the case needs.
        // With times = 1 the follow-up is answered without being held.
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 1;
        gateway()->setBehaviour(kSettleApi, held);
        const int before = gateway()->count(kSettleApi);
        module->handleBackActionWithType(QStringLiteral("guide"), 7);
        // The request counts as running as soon as the edit has been made, with no event loop in
        // between. The next two edits therefore certainly fall into a running update.
        QVERIFY(page->isRequesting());
        module->handleBackActionWithType(QStringLiteral("point"), QStringLiteral("30"));
        module->handleBackActionWithType(QStringLiteral("balance"), QStringLiteral("5"));
        // The request must have reached the gateway and be held there before it is released, or
        // there would be nothing to release.
        QTRY_COMPARE(gateway()->heldCount(kSettleApi), 1);
        gateway()->release(kSettleApi);
        // Two requests are expected: the held one with guide 7, and one more for the points and
        // the balance together. Two separate follow-ups would bring the count to 3.
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kSettleApi) - before, 2, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!page->isRequesting());
        // The follow-up has ended, and this pause would let a third request appear before the
        // count is checked again.
        QTest::qWait(100);
        QCOMPARE(gateway()->count(kSettleApi) - before, 2);
        // The last body holds all three edits. The follow-up is built on the accepted request with
        // its guide, not on the two late edits alone.
        const QJsonObject discount = lastBody().value("discountInfo").toObject();
        QCOMPARE(discount.value("usedPoint").toInt(), 30);
        QCOMPARE(discount.value("usedBalance").toInt(), 5);
        QCOMPARE(lastBody().value("confirmBizInfoReq").toObject().value("guideWidId").toInt(), 7);
    }

    // A failed update drops its own edit (the last good request is restored) but keeps the edits
    // made while it ran, which go out with the follow-up; points typed before are redrawn away.
    void failedUpdateRestoresTheLastGoodRequest()
    {
        gateway()->setFixture(kSettleApi, settleEnvelope(settleData(1)));
        ECOpenBillSettlementViewController *page = openPage(settleData(1));
        QVERIFY(page);
        auto *module = page->findChild<ECSettlementPersonnelInfoVC *>();
        // The answer is both held and refused. Holding it makes room for a second edit before the
        // failure arrives, and times = 1 lets the follow-up succeed.
        SandboxGateway::Behaviour refuse;
        refuse.hold = true;
        refuse.errcode = QStringLiteral("500");
        refuse.errmsg = QStringLiteral("积分不足");
        refuse.times = 1;
        gateway()->setBehaviour(kSettleApi, refuse);
        const int before = gateway()->count(kSettleApi);
        module->handleBackActionWithType(QStringLiteral("point"), QStringLiteral("99999"));
        // The flag is raised while the points update is under way and must be down again at the
        // end. It marks that what was typed has to be redrawn from the last good data if the
        // update fails.
        QVERIFY(page->viewModel()->resetLastestDataWhenError);
        // This edit comes after the request was sent, so it is not part of what the server refuses
        // and must survive the failure.
        module->handleBackActionWithType(QStringLiteral("guide"), 12);
        QTRY_COMPARE(gateway()->heldCount(kSettleApi), 1);
        gateway()->release(kSettleApi);
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kSettleApi) - before, 2, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!page->isRequesting());
        QVERIFY(!page->viewModel()->resetLastestDataWhenError);
        const QJsonObject body = lastBody();
        // The refused points are gone from the follow-up while guide 12 is in it. Restoring the
        // last good request and then adding the later edit gives exactly this body.
        QVERIFY(!body.value("discountInfo").toObject().contains("usedPoint"));
        QCOMPARE(body.value("confirmBizInfoReq").toObject().value("guideWidId").toInt(), 12);
    }

    // An update answered without an order (data not an object) fails with a message: the order
    // shown, the order key kept for the next request and the last good request all stay.
    void updateWithoutAnOrderFails_data()
    {
        // The three values have one thing in common: none is a JSON object, so no order can be
        // read from them.
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("list") << QJsonValue(QJsonArray{1, 2});
        QTest::newRow("text") << QJsonValue(QStringLiteral("busy"));
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
    }
    void updateWithoutAnOrderFails()
    {
        QFETCH(QJsonValue, data);
        gateway()->setFixture(kSettleApi, settleEnvelope(settleData(1)));
        ECOpenBillSettlementViewController *page = openPage(settleData(1));
        QVERIFY(page);
        QTRY_VERIFY(!page->isRequesting());
        QTRY_COMPARE(amountCell(page)->contentLabel()->text(), QStringLiteral("¥88.00"));
        QNSVP::clearRecentMessages();
        // The envelope is written out here because settleEnvelope() takes an object and these data
        // are none. It still reports success, so the failure has to come from the data.
        gateway()->setFixture(kSettleApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        const int before = gateway()->count(kSettleApi);
        page->findChild<ECSettlementPersonnelInfoVC *>()->handleBackActionWithType(QStringLiteral("guide"), 12);
        QTRY_COMPARE(gateway()->count(kSettleApi) - before, 1);
        QTRY_VERIFY(!page->isRequesting());
        QTRY_VERIFY(QNSVP::recentMessages().contains(QStringLiteral("结算数据错误")));
        // The key of the accepted order must not be wiped by the unusable answer, since the next
        // request needs it to refer to the same order.
        QCOMPARE(ECOpenBillGoodsSingleton::shareInstance()->confirmOrderKey, QStringLiteral("CK-1"));
        QCOMPARE(amountCell(page)->contentLabel()->text(), QStringLiteral("¥88.00"));

        // Good answers are restored and another kind of edit is made. Its body then shows which
        // request the page went back to.
        gateway()->setFixture(kSettleApi, settleEnvelope(settleData(1)));
        page->findChild<ECSettlementPersonnelInfoVC *>()->handleBackActionWithType(QStringLiteral("address"), 5);
        QTRY_COMPARE(gateway()->count(kSettleApi) - before, 2);
        const QJsonObject body = lastBody();
        // Guide 12 belonged to the update that failed, so it has to be gone. The order key is
        // still sent.
        QVERIFY(!body.value("confirmBizInfoReq").toObject().contains("guideWidId"));
        QCOMPARE(body.value("confirmOrderKey").toString(), QStringLiteral("CK-1"));
    }

    // A coupon refusal drops the coupons and asks once more; refused again, the update fails.
    void couponRefusalAsksOnceMore()
    {
        gateway()->setFixture(kSettleApi, settleEnvelope(settleData(1)));
        ECOpenBillSettlementViewController *page = openPage(settleData(1));
        QVERIFY(page);
        QJsonObject refused = settleData(1);
        // The order itself stays valid and the discount check alone refuses, with type 3, the
        // coupons. The expected message and the second request depend on that type.
        setPath(refused, QStringLiteral("paymentInfo.discountCombinationInfo.discountActivityValidResult"),
                QJsonObject{{"validSuccess", false}, {"validBizType", 3}});
        // The fixture stays in place, so the request without coupons is refused in the same way.
        // If each refusal led to a new request, this would go on without end.
        gateway()->setFixture(kSettleApi, settleEnvelope(refused));
        const int before = gateway()->count(kSettleApi);
        page->findChild<ECSettlementPersonnelInfoVC *>()->handleBackActionWithType(QStringLiteral("code"),
                                                                                   QStringLiteral("CODE-1"));
        QTRY_VERIFY(!page->isRequesting());
        // The pause gives a third request the time to start, so the count of 2 below shows that
        // the asking has stopped.
        QTest::qWait(200);
        QCOMPARE(gateway()->count(kSettleApi) - before, 2);
        QVERIFY(QNSVP::recentMessages().contains(QStringLiteral("优惠券/码 使用不成功")));
        // The second request went without the coupons and the declined list.
        QVERIFY(!lastBody().value("discountInfo").toObject().contains("usedCouponList"));
        // The list of declined activities is dropped together with the coupons, so the second
        // request does not depend on choices made for the refused combination.
        QVERIFY(!lastBody().contains("unusedActivityList"));
    }

    // A refused discount check is no accepted answer: the order shown stays the last accepted one,
    // with the request that produced it, whether the check refused the whole-order discount or
    // refused the coupons twice.
    void refusedDiscountCheckKeepsTheOrder_data()
    {
        QTest::addColumn<int>("validBizType");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("requests");
        // Type 6 fails at once with one request. Type 3 first tries again without the coupons and
        // so sends two, and after that both end the same way.
        QTest::newRow("whole-order discount") << 6 << "整单优惠 使用不成功" << 1;
        QTest::newRow("coupons twice") << 3 << "优惠券/码 使用不成功" << 2;
    }
    void refusedDiscountCheckKeepsTheOrder()
    {
        QFETCH(int, validBizType);
        QFETCH(QString, toast);
        QFETCH(int, requests);
        gateway()->setFixture(kSettleApi, settleEnvelope(settleData(1)));
        ECOpenBillSettlementViewController *page = openPage(settleData(1));
        QVERIFY(page);
        QTRY_COMPARE(amountCell(page)->contentLabel()->text(), QStringLiteral("¥88.00"));
        // The accepted order carries the request that produced it. This is checked before the
        // refusal so that the same check afterwards shows that it was kept.
        QVERIFY(page->viewModel()->responseModel().requestParams);
        // The refused answer has the amount 10. If the page took it over, the change from 88 would
        // be visible in the model and in the bar.
        QJsonObject refused = settleData(1, QStringLiteral("10"));
        setPath(refused, QStringLiteral("paymentInfo.discountCombinationInfo.discountActivityValidResult"),
                QJsonObject{{"validSuccess", false}, {"validBizType", validBizType}});
        gateway()->setFixture(kSettleApi, settleEnvelope(refused));
        QNSVP::clearRecentMessages();
        const int before = gateway()->count(kSettleApi);
        page->findChild<ECSettlementPersonnelInfoVC *>()->handleBackActionWithType(QStringLiteral("guide"), 12);
        QTRY_COMPARE(gateway()->count(kSettleApi) - before, requests);
        QTRY_VERIFY(!page->isRequesting());
        QTRY_VERIFY(QNSVP::recentMessages().contains(toast));
        // Both the model and the cell are compared. The model alone could be right while the page
        // had already drawn the refused amount, or the other way round.
        const ECOBSettlementTotalModel &shown = page->viewModel()->responseModel();
        QCOMPARE(shown.orderAmount.toMoneyString(), QStringLiteral("88.00"));
        QVERIFY(shown.requestParams);
        QCOMPARE(amountCell(page)->contentLabel()->text(), QStringLiteral("¥88.00"));
        // The refused edit is forgotten.
        QVERIFY(!page->viewModel()->requestModel().confirmBizInfoReq.guideWidId);
    }

    // ---- External discount: the wait ends only with the instruction for its own ticket.
    void externalDiscountWaitsForItsOwnTicket_data()
    {
        QTest::addColumn<bool>("result");
        // The two rows share everything up to the page's own instruction. The result in that
        // instruction then decides between fetching the order and leaving the page.
        QTest::newRow("settled") << true;
        QTest::newRow("failed") << false;
    }
    void externalDiscountWaitsForItsOwnTicket()
    {
        QFETCH(bool, result);
        gateway()->setFixture(kSettleApi, settleEnvelope(settleData(1)));
        ECOpenBillSettlementViewController *page = openPage(settleData(1, QStringLiteral("88")));
        QVERIFY(page);
        // The amounts tell the answers apart: 88 is the order before, 10 the one still waiting for
        // its discount and 70 the one fetched by ticket. Type 18 is what makes the page wait.
        QJsonObject waiting = settleData(1, QStringLiteral("10"));
        setPath(waiting, QStringLiteral("validBizResult"), QJsonObject{{"validSuccess", false}, {"validBizType", 18}});
        // The ticket stands beside the data in the envelope, and the page has to remember it in
        // order to recognise its instruction.
        gateway()->setFixture(kSettleApi, settleEnvelope(waiting, QStringLiteral("TICKET-A")));
        // The ticket's answer is prepared before the edit, so it is there whenever the page asks
        // for it.
        gateway()->setFixture(kTicketApi, settleEnvelope(settleData(1, QStringLiteral("70"))));
        page->findChild<ECSettlementPersonnelInfoVC *>()->handleBackActionWithType(QStringLiteral("guide"), 3);
        QTRY_VERIFY(page->waittingVc());
        ECSettlementWaittingPopController *pop = page->waittingVc();
        QTRY_VERIFY(pop->isVisible());
        QCOMPARE(pop->timeLabel()->text(), QStringLiteral("30 s"));
        QCOMPARE(page->viewModel()->ticket, QStringLiteral("TICKET-A"));
        // The order shown is still the one before.
        QCOMPARE(amountCell(page)->contentLabel()->text(), QStringLiteral("¥88.00"));

        // Instructions for another ticket, or none, change nothing.
        QNNotificationCenter::defaultCenter().postNotificationName(
            QStringLiteral("TransactionExternalPass"), QVariant(),
            {{"result", true}, {"ticket", "TICKET-B"}});
        // This instruction has no ticket and says that the discount failed. Had the page taken it
        // as its own, it would have left, which the check on the top page would show.
        QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("TransactionExternalPass"), QVariant(),
                                                                   {{"result", false}});
        // The absence of a reaction cannot be waited for, so a fixed pause stands in for it before
        // the pop-up, the request count and the page are checked.
        QTest::qWait(100);
        QVERIFY(page->waittingVc() && pop->isVisible());
        QCOMPARE(gateway()->count(kTicketApi), 0);
        QCOMPARE(m_harness.navigation()->topViewController(), page);

        // Nothing is shown up to here, so a message found after the next instruction was caused by
        // it. The last message is printed if the check fails.
        QVERIFY2(!QNSVP::isShowing(), qPrintable(QNSVP::lastMessage()));
        // The error text is null, as a server may send it. For the failed row the page must then
        // use its own wording.
        QNNotificationCenter::defaultCenter().postNotificationName(
            QStringLiteral("TransactionExternalPass"), QVariant(),
            {{"result", result}, {"ticket", "TICKET-A"}, {"errorMsg", QVariant::fromValue(nullptr)}});
        // The pop-up may be deleted or merely hidden when the wait ends; both count as closed.
        QTRY_VERIFY(!page->waittingVc() || !page->waittingVc()->isVisible());
        if (result) {
            // A good result does not bring the new order with it. The page fetches it with its own
            // ticket, shows 70 and then forgets the ticket, so a repeated instruction has nothing
            // to match.
            QTRY_COMPARE(gateway()->count(kTicketApi), 1);
            QCOMPARE(gateway()->lastParam(kTicketApi).value("ticket").toString(), QStringLiteral("TICKET-A"));
            QTRY_COMPARE(amountCell(page)->contentLabel()->text(), QStringLiteral("¥70.00"));
            QVERIFY(page->viewModel()->ticket.isEmpty());
        } else {
            QTRY_VERIFY(QNSVP::recentMessages().contains(QStringLiteral("查询外部优惠异常")));
            // After a failure the page is left rather than shown with a price that may no longer
            // hold, and no query is sent for the ticket.
            QTRY_VERIFY(m_harness.navigation()->topViewController() != page);
            QCOMPARE(gateway()->count(kTicketApi), 0);
        }
    }

    // A ticket query answered "still being priced" keeps the old order and goes on waiting under
    // the ticket its data names, else the one asked about; the instruction for that ticket ends it.
    void ticketQueryStillPricedWaitsOn_data()
    {
        // "dataTicket" is what the query's data carries and "nextTicket" is the one the page must
        // wait for afterwards. In the second row the data has none, so TICKET-A stays in force.
        QTest::addColumn<QString>("dataTicket");
        QTest::addColumn<QString>("nextTicket");
        QTest::newRow("data names a new ticket") << QStringLiteral("TICKET-C") << QStringLiteral("TICKET-C");
        QTest::newRow("data names none") << QString() << QStringLiteral("TICKET-A");
    }
    void ticketQueryStillPricedWaitsOn()
    {
        QFETCH(QString, dataTicket);
        QFETCH(QString, nextTicket);
        gateway()->setFixture(kSettleApi, settleEnvelope(settleData(1)));
        ECOpenBillSettlementViewController *page = openPage(settleData(1, QStringLiteral("88")));
        QVERIFY(page);
        QJsonObject waiting = settleData(1, QStringLiteral("10"));
        setPath(waiting, QStringLiteral("validBizResult"), QJsonObject{{"validSuccess", false}, {"validBizType", 18}});
        gateway()->setFixture(kSettleApi, settleEnvelope(waiting, QStringLiteral("TICKET-A")));
        // Here the ticket lies inside the data, while the update's answer has it in the envelope.
        // A query that is still waiting must look for it in this other place.
        QJsonObject stillWaiting = waiting;
        if (!dataTicket.isEmpty())
            stillWaiting.insert(QStringLiteral("globalTicket"), dataTicket);
        gateway()->setFixture(kTicketApi, settleEnvelope(stillWaiting));
        page->findChild<ECSettlementPersonnelInfoVC *>()->handleBackActionWithType(QStringLiteral("guide"), 3);
        QTRY_VERIFY(page->waittingVc());
        QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("TransactionExternalPass"), QVariant(),
                                                                   {{"result", true}, {"ticket", "TICKET-A"}});
        QTRY_COMPARE(gateway()->count(kTicketApi), 1);
        // The flag is still up after the query, because its answer has type 18 as well. The page
        // has gone back to waiting and must not treat the query as the end.
        QTRY_VERIFY(page->viewModel()->isUsedExternalPass);
        QCOMPARE(page->viewModel()->ticket, nextTicket);
        // The amount 10 came with both waiting answers and is not shown after either of them.
        QTRY_COMPARE(amountCell(page)->contentLabel()->text(), QStringLiteral("¥88.00"));

        // The ticket's fixture is replaced by a finished order before the next instruction is
        // posted, so the second query ends the wait.
        gateway()->setFixture(kTicketApi, settleEnvelope(settleData(1, QStringLiteral("70"))));
        QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("TransactionExternalPass"), QVariant(),
                                                                   {{"result", true}, {"ticket", nextTicket}});
        QTRY_COMPARE(gateway()->count(kTicketApi), 2);
        // The second query has to ask with the ticket the page waits for now. In the first row
        // this is TICKET-C, no longer the one from the update.
        QCOMPARE(gateway()->lastParam(kTicketApi).value("ticket").toString(), nextTicket);
        QTRY_COMPARE(amountCell(page)->contentLabel()->text(), QStringLiteral("¥70.00"));
        QVERIFY(!page->viewModel()->isUsedExternalPass);
    }

    // The counter runs 30 s down to 1 s, then hides and the text says the wait goes on; touches
    // outside the card do nothing, the close button leaves the page.
    void waitingPopUpCountsThenWaitsOn()
    {
        gateway()->setFixture(kSettleApi, settleEnvelope(settleData(1)));
        QPointer<ECOpenBillSettlementViewController> page = openPage(settleData(1));
        QVERIFY(page);
        // The wait is started by hand, without an external discount from the server. The flag goes
        // with it, so that closing the pop-up can be seen to lower it again.
        page->viewModel()->isUsedExternalPass = true;
        page->popWaittingVc();
        ECSettlementWaittingPopController *pop = page->waittingVc();
        QTRY_VERIFY(pop && pop->isVisible());
        // Each call does the work of one timer tick, so 30 seconds pass without waiting for them.
        // The text is read before the call: the first round sees 30, the last sees 1, and the call
        // after that ends the countdown.
        for (int second = 30; second >= 1; --second) {
            QCOMPARE(pop->timeLabel()->text(), QStringLiteral("%1 s").arg(second));
            pop->timerMethod();
        }
        QVERIFY(!pop->timeLabel()->isVisible());
        QCOMPARE(pop->tipLabel()->text(), QStringLiteral("正在查询外部优惠信息\n已为您查询30s，请继续等待…"));
        // The timer is gone once the countdown has ended, so it cannot count below zero. The
        // pop-up itself stays, since the page is still waiting.
        QVERIFY(!pop->timer());

        QN_TAP(pop, QPoint(5, 5)); // the dimmed area outside the card
        // The pause lets a closing that the tap might have started take effect before the pop-up
        // is checked.
        QTest::qWait(50);
        QVERIFY(pop->isVisible());
        QN_TAP(pop->closeButton());
        QTRY_VERIFY(m_harness.navigation()->topViewController() != page);
        // The page may have been deleted on leaving, so the guarded pointer is tested first. If
        // the page still exists, its wait must have been called off.
        QVERIFY(!page || !page->viewModel()->isUsedExternalPass);
    }
};

QN_TEST_MAIN(tst_ECOpenBillSettlementPage)
#include "tst_ECOpenBillSettlementPage.moc"

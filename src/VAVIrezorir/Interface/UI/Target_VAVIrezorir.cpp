/*
 * Router actions that take a variant map and either return a value or open a page. The page to
 * start from travels in the map as an object pointer. Push messages are led through a static table
 * from message type to handler, instructions through a second one from number to notification
 * name; an unknown key in either ends the action quietly. Objects made for the caller are returned
 * as bare pointers inside a variant. The permission and printing tests are shared by the actions
 * that need them.
 */
#include "Target_VAVIrezorir.h"
#include "QNPermissionCodes.h"

#include "AMSelAccountModel.h"
#include "CTMediator_VAVIrezorir.h"
#include "ECBluetoothManager.h"
#include "ECBluetoothSettingCell.h"
#include "ECGlobalVariable.h"
#include "ECMainTabBarController.h"
#include "ECPluginInitialize.h"
#include "PZDataBISDK.h"
#include "PZDataBIWebController.h"
#include "PZSOJSONUtil.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPersistedKeys.h"
#include "QNString.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"
#include "ZODudDelegate.h"

#include <QHash>
#include <QWidget>

#include <functional>

namespace {

// A business id as the push payload may carry it: text, or a whole number.
QString ecTargetIdText(const QVariant &value)
{
    // A whole number held as a double is written by way of qint64, so a long id keeps all its
    // digits and gets no exponent: 1234567890123.0 becomes "1234567890123". A value such as 12.5
    // fails the comparison and goes through stringChange like the other kinds.
    if (value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
        if (number == double(qint64(number)))
            return QString::number(qint64(number));
    }
    return QNString::stringChange(value);
}

// The leading decimal integer of `text` (an optional sign, then digits), 0 when there is none
// or it does not fit in 64 bits.
qint64 ecTargetLeadingInteger(const QString &text)
{
    // Traced: " 12a3" is trimmed, the scan stops at "a", and 12 comes back; "-5" gives -5; "abc"
    // and a lone "+" leave nothing to convert and give 0.
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    if (end < trimmed.size() && (trimmed.at(end) == QLatin1Char('-') || trimmed.at(end) == QLatin1Char('+')))
        ++end;
    // isDigit also accepts digits of other scripts, so the test below 128 limits the scan to 0 to
    // 9.
    while (end < trimmed.size() && trimmed.at(end).isDigit() && trimmed.at(end).unicode() < 128)
        ++end;
    bool ok = false;
    const qint64 number = trimmed.left(end).toLongLong(&ok);
    return ok ? number : 0;
}

// Gives null when the key is absent or holds no object pointer.
QObject *ecTargetController(const QVariantMap &params)
{
    return params.value(QStringLiteral("superController")).value<QObject *>();
}

// One message type of the push dispatch: whether it is about a business id, and how it opens.
struct ECPushRoute
{
    // Tested by Action_PushIntoDetails before `open` runs, so a handler whose route sets it may
    // use orderNum without checking for an empty one.
    bool needsOrderNum = false;
    std::function<void(QObject *controller, const QString &orderNum, const QString &authCode)> open;
};

// The table is built once, on the first call, and is constant from then on. Its handlers capture
// nothing and work from their arguments alone. To add a message type, insert one more row;
// inserting a type that is already there replaces its earlier route.
const QHash<QString, ECPushRoute> &ecPushRoutes()
{
    static const QHash<QString, ECPushRoute> routes = [] {
        QHash<QString, ECPushRoute> table;
        const auto orderDetail = ECPushRoute{true, [](QObject *controller, const QString &orderNum, const QString &) {
                                                 // The mediator gets the address of this local map,
                                                 // which is valid only until the handler returns.
                                                 QVariantMap parameter{{QStringLiteral("orderNo"), orderNum}};
                                                 CTMediator_VAVIrezorir::goToTransaction_orderDetail(controller, &parameter);
                                             }};
        for (const char *type : {"ec_delivery_order", "ec_complete_order", "ec_freight_insurance_abnormal",
                                 "ec_logistics_order", "self_order_wait_stock_up"})
            table.insert(QString::fromLatin1(type), orderDetail);
        table.insert(QStringLiteral("ec_rights_order"),
                     {true, [](QObject *controller, const QString &orderNum, const QString &) {
                          CTMediator_VAVIrezorir::goToTransaction_rightDetail(controller,
                                                                             {{QStringLiteral("rightsId"), orderNum}});
                      }});
        table.insert(QStringLiteral("ec_exchange_order"),
                     {true, [](QObject *controller, const QString &orderNum, const QString &) {
                          CTMediator_VAVIrezorir::goToTransaction_exchangeRightDetail(
                              controller, {{QStringLiteral("exchangeRightsId"), orderNum}});
                      }});
        table.insert(QStringLiteral("guider_arrival_account_notice"),
                     {false, [](QObject *controller, const QString &, const QString &) {
                          CTMediator_VAVIrezorir::goToECData_GuideRewardSettlementRecordAction(controller, nullptr);
                      }});
        table.insert(QStringLiteral("guider_entry_notice"),
                     {false, [](QObject *controller, const QString &, const QString &) {
                          CTMediator_VAVIrezorir::goToECData_GuideRewardAccountDetailAction(controller, nullptr);
                      }});
        const auto performance = ECPushRoute{false, [](QObject *controller, const QString &, const QString &) {
                                                 CTMediator_VAVIrezorir::goToECData_Performance(controller, nullptr);
                                             }};
        table.insert(QStringLiteral("guider_get_performance_notice"), performance);
        table.insert(QStringLiteral("guider_loss_performance"), performance);
        // Leads to the same page as the performance types, but with a map that sets
        // performanceType to 1, where those pass none.
        const auto commission = ECPushRoute{false, [](QObject *controller, const QString &, const QString &) {
                                                QVariantMap parameter{{QStringLiteral("performanceType"), 1}};
                                                CTMediator_VAVIrezorir::goToECData_Performance(controller, &parameter);
                                            }};
        table.insert(QStringLiteral("guider_get_commission_notice"), commission);
        table.insert(QStringLiteral("guider_loss_commission"), commission);
        table.insert(QStringLiteral("guider_target_notice"),
                     {false, [](QObject *controller, const QString &, const QString &) {
                          CTMediator_VAVIrezorir::goToECData_MyPerformance(controller, nullptr);
                      }});
        table.insert(QStringLiteral("store_target_notice"),
                     {false, [](QObject *controller, const QString &, const QString &) {
                          CTMediator_VAVIrezorir::goToECData_Main(controller, nullptr);
                      }});
        table.insert(QStringLiteral("appointment_to_arrive_store"),
                     {true, [](QObject *controller, const QString &orderNum, const QString &) {
                          CTMediator_VAVIrezorir::goToECMarket_ApptOrderDetail(
                              controller, {{QStringLiteral("reserveOrderId"), orderNum}});
                      }});
        table.insert(QStringLiteral("product_price_change_notice"),
                     {true, [](QObject *controller, const QString &orderNum, const QString &) {
                          // This page gets its id as a number rather than a text: "8801" is passed
                          // on as 8801.
                          CTMediator_VAVIrezorir::goToECGoods_NRGoodsDetail(
                              controller, {{QStringLiteral("goodsId"), ecTargetLeadingInteger(orderNum)}});
                      }});
        table.insert(QStringLiteral("community_new_groupon_order_notice"),
                     {true, [](QObject *controller, const QString &orderNum, const QString &) {
                          CTMediator_VAVIrezorir::goToTransaction_verificationDetail(
                              controller, {{QStringLiteral("orderNo"), orderNum}});
                      }});
        const auto klondike = ECPushRoute{false, [](QObject *controller, const QString &, const QString &) {
                                              CTMediator_VAVIrezorir::goToECGroupBuy_Klondike(controller, nullptr);
                                          }};
        for (const char *type : {"community_groupon_effect", "community_groupon_fail", "community_groupon_deliver"})
            table.insert(QString::fromLatin1(type), klondike);
        table.insert(QStringLiteral("community_income_settlement"),
                     {false, [](QObject *controller, const QString &, const QString &) {
                          CTMediator_VAVIrezorir::goToECGroupBuy_Performance(controller, nullptr);
                      }});
        // Opens no page. The handler shows a message and uses neither the controller nor the id.
        table.insert(QStringLiteral("unbind_guider"), {false, [](QObject *, const QString &, const QString &) {
                                                           QNSVP::showSVPWithType(2, QStringLiteral("该客户已解绑"), 2,
                                                                                  true, {});
                                                       }});
        table.insert(QStringLiteral("bind_guider"),
                     {true, [](QObject *controller, const QString &orderNum, const QString &) {
                          // The id field may name several customers, parted by commas. "12,15"
                          // splits into two and opens the list, while "12" opens that customer's
                          // page. Empty parts count as well, so "12," also leads to the list.
                          if (orderNum.split(QLatin1Char(',')).size() > 1)
                              CTMediator_VAVIrezorir::goToECCustomer_CustomerList(controller);
                          else
                              CTMediator_VAVIrezorir::goToECCustomer_CoustomerDetail(
                                  controller, {{QStringLiteral("customerWid"), orderNum}});
                      }});
        table.insert(QStringLiteral("guider_customer_behavior"),
                     {false, [](QObject *controller, const QString &, const QString &authCode) {
                          // The one route that reads authCode. The clue page opens only if the
                          // message carries exactly this code; with another one nothing happens.
                          if (authCode == QLatin1String("zoDud#work.customerclue#all"))
                              CTMediator_VAVIrezorir::goToECCustomer_CustomerClues(controller);
                      }});
        table.insert(QStringLiteral("add_members_notice"),
                     {true, [](QObject *controller, const QString &orderNum, const QString &) {
                          CTMediator_VAVIrezorir::goToECCustomer_CoustomerDetail(
                              controller, {{QStringLiteral("customerWid"), orderNum}});
                      }});
        table.insert(QStringLiteral("ec_cm_customers_visit"),
                     {false, [](QObject *controller, const QString &, const QString &) {
                          CTMediator_VAVIrezorir::goToECCustomer_MaintenanceRevisit(controller);
                      }});
        table.insert(QStringLiteral("ec_cm_marketing_task"),
                     {false, [](QObject *controller, const QString &, const QString &) {
                          CTMediator_VAVIrezorir::goToECCustomer_MaintenanceTask(controller);
                      }});
        const auto taskList = ECPushRoute{false, [](QObject *controller, const QString &, const QString &) {
                                              CTMediator_VAVIrezorir::goToGuideTaskList(controller);
                                          }};
        table.insert(QStringLiteral("guider_new_task_open_notice"), taskList);
        table.insert(QStringLiteral("guider_task_conduct_notice"), taskList);
        return table;
    }();
    return routes;
}

// Maps an instruction's number to the notification that a waiting page observes. The keys are all
// positive, which lets the caller use -1 for a type it could not read.
const QHash<qint64, QString> &ecInstructionNotifications()
{
    static const QHash<qint64, QString> names{{3, ECOBBalanceCheckStatusNotificationKey},
                                              {4, CheckOpenMemberRechargePayStatusKey},
                                              {4003, ECSettlementSelectCustomerScanCodeKey},
                                              {4004, TransactionExternalPass}};
    return names;
}

} // namespace

Target_VAVIrezorir::~Target_VAVIrezorir() = default;

QVariant Target_VAVIrezorir::Action_MainTabBarController(const QVariantMap &params)
{
    auto &global = ECGlobalVariable::sharedECGlobalVariable();
    // The flag is global and is cleared before the controller is built, so whatever reads it
    // during construction already sees false.
    global.isPlug_in = false;
    return QVariant::fromValue<QObject *>(new ECMainTabBarController(params));
}

QVariant Target_VAVIrezorir::Action_ZODudDelegate(const QVariantMap &)
{
    // A variant does not delete the object it points to, so the receiver of the answer takes over
    // the new delegate.
    return QVariant::fromValue<QObject *>(new ZODudDelegate());
}

void Target_VAVIrezorir::Action_PushUserOrderController(const QVariantMap &params)
{
    CTMediator_VAVIrezorir::goToTransaction_orderList(ecTargetController(params),
                                                      {{QStringLiteral("wid"), ecTargetIdText(params.value(QStringLiteral("wid")))}});
}

bool Target_VAVIrezorir::hasAuthCode(const QString &code)
{
    // An empty code means that no right is asked for, and it passes even when no codes are stored.
    // A code that is not empty fails when nothing is stored.
    if (QNString::isEmpty(code))
        return true;
    const std::optional<QString> stored = QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys));
    return stored && QNPermissionCodes::holds(*stored, code);
}

// The two named types bring a fixed code and ignore "authCode". Other types are judged by the code
// in the map, and if that is empty hasAuthCode answers true.
QVariant Target_VAVIrezorir::Action_HasAuthCode(const QVariantMap &params)
{
    const QString type = QNString::stringChange(params.value(QStringLiteral("type")));
    QString code;
    if (type == QLatin1String("type_order"))
        code = QStringLiteral("zoDud#work.order#all");
    else if (type == QLatin1String("type_rights"))
        code = QStringLiteral("zoDud#work.rights#all");
    else
        code = QNString::stringChange(params.value(QStringLiteral("authCode")));
    return QVariant(hasAuthCode(code));
}

void Target_VAVIrezorir::Action_PushIntoDetails(const QVariantMap &params)
{
    const QString type = QNString::stringChange(params.value(QStringLiteral("orderType")));
    // Both calls of ecPushRoutes return the same static table, so the iterator can be compared
    // with the end taken from the second call.
    const auto route = ecPushRoutes().constFind(type);
    if (type.isEmpty() || route == ecPushRoutes().constEnd())
        return;
    const QString orderNum = ecTargetIdText(params.value(QStringLiteral("orderNum")));
    // A message about an order, a customer or a goods item that does not say which would open
    // an empty detail page.
    if (route->needsOrderNum && (QNString::isEmpty(orderNum) || orderNum.trimmed().isEmpty()))
        return;
    // The id is trimmed for the test above only; the handler gets the text as it came.
    route->open(ecTargetController(params), orderNum, QNString::stringChange(params.value(QStringLiteral("authCode"))));
}

void Target_VAVIrezorir::Action_intoPlug(const QVariantMap &)
{
    ECPluginInitialize::intoPlug();
}

// With no account selected the sign is empty and matches neither value, so the answer is false
// before the Bluetooth manager is asked. The settings cell and the business settings entry both
// depend on this test and so appear or stay away together.
bool Target_VAVIrezorir::printingApplies()
{
    const std::optional<AMSelAccountModel> account = AMSelAccountModel::selectedAccountModel();
    const QString bizSign = account ? account->bizSign : QString();
    return (bizSign == QLatin1String("ZIZurUruzez") || bizSign == QLatin1String("VAVIrezorir"))
           && ECBluetoothManager::showPrintSettingItem();
}

// An invalid variant tells the caller that there is no cell to add. Otherwise a new cell is made
// on each call and belongs to the caller.
QVariant Target_VAVIrezorir::Action_addECGuideBluetoothSettingCell(const QVariantMap &)
{
    if (!printingApplies())
        return QVariant();
    return QVariant::fromValue<QObject *>(new ECBluetoothSettingCell());
}

void Target_VAVIrezorir::Action_UpdatePhoneNumber(const QVariantMap &params)
{
    // The mediator takes the map by pointer while `params` is constant, so it gets a copy.
    // Whatever is written into that copy does not reach the sender.
    QVariantMap parameter = params;
    CTMediator_VAVIrezorir::goToUpdatePhoneNumberViewController(ecTargetController(params), &parameter);
}

void Target_VAVIrezorir::Action_SendCustomerForIM(const QVariantMap &params)
{
    QVariantMap parameter = params;
    CTMediator_VAVIrezorir::gotoIM_SendCustomer(ecTargetController(params), &parameter);
}

void Target_VAVIrezorir::Action_excuteInstruction(const QVariantMap &params)
{
    const QVariant typeValue = params.value(QStringLiteral("type"));
    bool ok = false;
    // The type may come as text or as a number: " 4 " and 4 both give 4, while "4x" leaves `ok`
    // false.
    const qint64 type = typeValue.typeId() == QMetaType::QString ? typeValue.toString().trimmed().toLongLong(&ok)
                                                                  : typeValue.toLongLong(&ok);
    // An unreadable type becomes -1, which the table does not hold, so it ends the same way as an
    // unknown number.
    const auto name = ecInstructionNotifications().constFind(ok ? type : -1);
    if (name == ecInstructionNotifications().constEnd())
        return;
    const QVariant message = params.value(QStringLiteral("message"));
    // Only a JSON object can be user info; anything else (no text, broken text, a bare array)
    // still wakes the waiting page, which then finds nothing to read.
    const QVariant decoded = message.typeId() == QMetaType::QString ? PZSOJSONUtil::jsonObject(message.toString())
                                                                     : QVariant();
    // A decoded value of another kind is replaced by an empty map, so observers can rely on
    // getting a map.
    const QVariantMap userInfo = decoded.typeId() == QMetaType::QVariantMap ? decoded.toMap() : QVariantMap();
    QNNotificationCenter::defaultCenter().postNotificationName(*name, QVariant(), userInfo);
}

// When printing does not apply the answer is an empty list, not the invalid variant that the cell
// action gives, so it can be walked through without a test. The page is named by text and not
// created here.
QVariant Target_VAVIrezorir::Action_BusinessSetEnters(const QVariantMap &)
{
    QVariantList entries;
    if (printingApplies())
        entries.append(QVariantMap{{QStringLiteral("title"), QStringLiteral("打印设置")},
                                   {QStringLiteral("vcName"), QStringLiteral("ECPrintSettingController")}});
    return entries;
}

void Target_VAVIrezorir::Action_DataAnalysisController(const QVariantMap &params)
{
    auto *controller = qobject_cast<QWidget *>(ecTargetController(params));
    // The navigation controller is looked up before the page is made, because without one there is
    // nothing to push the page onto. A missing controller, or one that is no widget, ends the
    // action here.
    QNNavigationViewController *nav = controller ? QNNavigationViewController::navigationControllerOf(controller) : nullptr;
    if (!nav)
        return;
    const std::optional<QVariantMap> account = AMSelAccountModel::selectedAccount();
    // With no account selected the page is still asked for, with an empty pid.
    const QString pid = account ? QNString::stringChange(account->value(QStringLiteral("pid"))) : QString();
    QWidget *page = PZDataBISDK::openPageWithToken(QNNetworkGlobal::sharedInstance().token(), pid,
                                                   ECGlobalVariable::sharedECGlobalVariable().getWorkbenchId(), {});
    // The SDK may return no page, and then the navigation stack stays as it is.
    if (page)
        nav->pushViewController(page, true);
}

#include "moc_Target_VAVIrezorir.cpp"

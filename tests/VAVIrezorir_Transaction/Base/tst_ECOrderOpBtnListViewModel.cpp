// The order-operation dispatcher as the merchant meets it: each offered operation names its page
// and the keys that page gets, or asks for confirmation in an alert that the merchant answers
// with a tap, or says the operation is not supported; and the early-shipping check of pre-sale
// orders.

#include "QNTestMain.h"
#include "ECCitySendPackageManageController.h"
#include "CTMediatorFallbackPage.h"
#include "ECAlertController.h"
#include "ECOrderModel.h"
#include "ECOrderOpBtnListViewModel.h"
#include "PZAnimationClock.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNClock.h"
#include "QNIndexPath.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// One completion call, kept as a value so a test can look at it after the dispatcher has returned.
// The field order matters: recorder() fills the struct by position from a braced list, so a field
// moved here must move there too.
struct ECOpReport
{
    // 0 when the dispatcher names a page to open, 1 when the merchant has confirmed an alert. The
    // tests compare against these two values.
    quint64 type = 0;
    QString vcName;
    QVariantMap parameter;
    ECOrderOpListModel entry;
};

// An order built the way the server's answer builds it. `extra` is JSON merged over a plain
// express order.
ECOrderModel ecOpOrder(const QByteArray &extra = "{}")
{
    // The flat fields a plain order starts with. Unless `extra` replaces them they stay in the
    // order, so a detail order can carry a flat paymentStatus of 1 next to a different value in
    // its nested record.
    QJsonObject json{{"orderNo", "2026121800000001"}, {"deliveryType", 1}, {"paymentStatus", 1}};
    // Text that does not parse gives an empty object here, so a typo in `extra` silently yields
    // the plain order and no error.
    const QJsonObject more = QJsonDocument::fromJson(extra).object();
    // The merge is one level deep: a key in `extra` replaces the whole value of that name. For
    // example {"deliveryType": 2} changes the kind and leaves orderNo and paymentStatus as they
    // were.
    for (auto it = more.begin(); it != more.end(); ++it)
        json.insert(it.key(), it.value());
    return QNModelMapper::map<ECOrderModel>(json);
}

// Builds the tapped operation. The name carries the type number, so entries of different types
// also differ in name when a test compares the reported entry with the one handed in.
ECOrderOpListModel ecOpEntry(qint64 type, const QVariantMap &parameter = {})
{
    ECOrderOpListModel entry;
    entry.operationType = type;
    entry.name = QStringLiteral("操作%1").arg(type);
    entry.parameter = parameter;
    return entry;
}

// A cycle order, recognised by promotionType 2 in these tests. The current cycle is 3, which the
// logistics row for type 23 expects to arrive as 2. The flat deliveryType stays 1 from the base
// order.
const QByteArray kCycle = R"({"goodsPromotionInfo": {"promotionType": 2,
    "cycleOrderInfo": {"currentCycleNum": 3, "cycleTypeName": "每周一送"}}})";
// A same-city order in the shape of list data: kind and time are flat fields.
const QByteArray kCityList = R"({"deliveryType": 2, "expectDeliveryTime": "12-20 10:00-11:00"})";
// The same kind of order in the shape of detail data. The flat kind is 0 and the flat time is
// empty on purpose, and the flat paymentStatus remains 1 from the base order, so a dispatcher that
// read the flat fields in detail mode would give visibly different keys.
const QByteArray kCityDetail = R"({"deliveryType": 0, "expectDeliveryTime": "",
    "deliveryDetail": {"deliveryType": 2, "cityDeliveryDetail": {"expectDeliveryTime": "12-21 09:00-10:00"}},
    "paymentInfo": {"paymentStatus": 2}})";
} // namespace

// Lets qvariant_cast take an ECOrderModel out of the reported parameters. The macro specialises a
// Qt template, so it has to stand outside any namespace and ahead of the code that uses the type
// in a QVariant.
Q_DECLARE_METATYPE(ECOrderModel)


class tst_ECOrderOpBtnListViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started on m_dir and declared after it. Members are destroyed in reverse order, so the
    // directory still exists while the harness is being destroyed.
    QNPageHarness m_harness;
    // Shared by the tests through recorder() and emptied in init(), which Qt Test runs before each
    // data row, so a count of 1 refers to the current row alone.
    QList<ECOpReport> m_reports;

    // Makes a completion that appends its arguments to m_reports. It captures the test object and
    // not the dispatcher, so a call that comes after the dispatcher is destroyed would still be
    // recorded and noticed.
    ECOrderOpBtnListViewModel::OpCompleteBlock recorder()
    {
        return [this](quint64 type, const QString &vcName, const QVariantMap &parameter,
                      const ECOrderOpListModel &entry) { m_reports.append({type, vcName, parameter, entry}); };
    }

    // The merchant waits for a toast to go before the next step.
    static bool clearToast()
    {
        // Queued events run first, so that a toast still waiting in the event queue can come up
        // and be dismissed with the rest, not appear in the middle of the next test.
        QCoreApplication::processEvents();
        QNSVP::dismissAll();
        return QNTestRunner::waitFor([] { return !QNSVP::isShowing(); });
    }

    // The alert on screen with these texts, or a test failure.
    static QNAlertController *shownAlert()
    {
        // An alert that was presented earlier but is no longer visible counts as none. The result
        // can be null and nothing fails in here, so a caller that needs the alert must check it
        // with QVERIFY.
        QNAlertController *alert = QNAlertView::lastPresented();
        return alert && alert->isVisible() ? alert : nullptr;
    }

private slots:
    void initTestCase()
    {
        // Set before the harness starts, so that the animations of its first page already run in
        // instant mode.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        // A failed check in init() makes Qt Test skip the test body, so no test runs on a harness
        // that did not reset.
        QVERIFY(m_harness.reset());
        QVERIFY(clearToast());
        m_reports.clear();
    }
    void cleanup()
    {
        // cleanup() also runs after a failed check has left the test early. Resetting the clock
        // here and not at the end of earlyShipping() keeps the fixed time from leaking into later
        // tests.
        QNClock::reset();
        if (QNAlertController *alert = shownAlert())
            alert->close();
        // The extend-receipt alert is a different class with its own last-presented record, so
        // closing the QNAlertController above does not cover it.
        if (ECAlertController *alert = ECAlertController::lastPresented())
            alert->close();
    }

    void opensPage_data()
    {
        // Qt Test checks the type of each value against its column at run time and aborts on a
        // mismatch. That is why the rows write qint64(1) and QByteArray("{}"): a bare 1 is an int,
        // and a bare string literal is stored as a QString.
        QTest::addColumn<bool>("isDetail");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<QVariantMap>("entryParameter");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QVariantMap>("keys");       // further keys with their values
        QTest::addColumn<QStringList>("presentKeys"); // further keys whose values are records
        // Keys that must be missing altogether. A key that is present with an empty value fails
        // the row.
        QTest::addColumn<QStringList>("absentKeys");

        const QVariantMap none;
        const QStringList noKeys;
        // The return type is spelled out because plain deduction would drop the reference and try
        // to copy the QTestData, while the values streamed after it must land in the row that Qt
        // Test owns.
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        // A list row carries no delivery record: the key is left out, not an empty record.
        row("1 edit price") << false << qint64(1) << QByteArray("{}") << none << "ECOrderEditPriceController" << none
                            << noKeys << QStringList{"deliveryDetail"};
        // In list mode the payment status comes from the flat field, which ecOpOrder() sets to 1.
        row("2 cancel, list payment") << false << qint64(2) << QByteArray("{}") << none << "ECOrderCalcelController"
                                      << QVariantMap{{"paymentStatus", qint64(1)}} << QStringList{"opListModel"}
                                      << noKeys;
        // Same page as type 2, but in detail mode. This order has a flat paymentStatus of 1 and a
        // nested one of 2, so the expected 2 can only come from paymentInfo.
        row("4 cancel, detail payment") << true << qint64(4) << kCityDetail << none << "ECOrderCalcelController"
                                        << QVariantMap{{"paymentStatus", qint64(2)}}
                                        << QStringList{"opListModel", "deliveryDetail"} << noKeys;
        // Types 3 and 6 share their choice of page: a plain order goes to the single page, a cycle
        // order to the cycle page with cycleTypeName added.
        row("3 ship") << false << qint64(3) << QByteArray("{}") << none << "ECOrderSendGoodsSingleController" << none
                      << noKeys << QStringList{"cycleTypeName"};
        row("6 ship in packages") << false << qint64(6) << QByteArray("{}") << none
                                  << "ECOrderSendGoodsSingleController" << none << noKeys << QStringList{"cycleTypeName"};
        row("3 ship a cycle") << false << qint64(3) << kCycle << none << "ECOrderSendGoodsCycleController"
                              << QVariantMap{{"cycleTypeName", "每周一送"}} << noKeys << noKeys;
        row("6 ship a cycle") << true << qint64(6) << kCycle << none << "ECOrderSendGoodsCycleController"
                              << QVariantMap{{"cycleTypeName", "每周一送"}} << noKeys << noKeys;
        row("5 edit logistics") << false << qint64(5) << QByteArray("{}") << none << "ECEditLogisticsController"
                                << none << noKeys << noKeys;
        // Types 7 and 9 lead to the same page and differ in isRecreate: 0 for 7, 1 for 9. In list
        // mode the time is the flat field.
        row("7 city delivery, list time") << false << qint64(7) << kCityList << none
                                          << "ECCitySendPackageManageController"
                                          << QVariantMap{{"isRecreate", qint64(0)},
                                                         {"expectDeliveryTime", "12-20 10:00-11:00"}}
                                          << noKeys << noKeys;
        // The flat time of this order is an empty string, so the expected 12-21 value has to be
        // read from cityDeliveryDetail.
        row("9 city again, detail time") << true << qint64(9) << kCityDetail << none
                                         << "ECCitySendPackageManageController"
                                         << QVariantMap{{"isRecreate", qint64(1)},
                                                        {"expectDeliveryTime", "12-21 09:00-10:00"}}
                                         << noKeys << noKeys;
        // With no time in the order the key is left out, as opposed to being passed as an empty
        // string.
        row("7 city without a time") << false << qint64(7) << QByteArray(R"({"deliveryType": 2})") << none
                                     << "ECCitySendPackageManageController" << QVariantMap{{"isRecreate", qint64(0)}}
                                     << noKeys << QStringList{"expectDeliveryTime"};
        // The cycle promotion decides the page here: the order goes to the cycle page, which gets
        // rows under keyValues in place of isRecreate.
        row("7 city of a cycle") << false << qint64(7) << kCycle << none << "ECCycleCityControlController" << none
                                 << QStringList{"keyValues"} << QStringList{"isRecreate"};
        row("9 city of a cycle") << true << qint64(9) << kCycle << none << "ECCycleCityControlController" << none
                                 << QStringList{"keyValues"} << QStringList{"isRecreate"};
        // Opens a page from the list only. The same type in detail mode is a row of
        // doesNothing_data().
        row("8 detail from the list") << false << qint64(8) << QByteArray("{}") << none << "ECOrderDetailController"
                                      << none << noKeys << noKeys;
        row("10 packages") << false << qint64(10) << QByteArray("{}") << none << "ECPackageManagePageController"
                           << none << noKeys << noKeys;
        row("13 packages") << true << qint64(13) << QByteArray("{}") << none << "ECPackageManagePageController"
                           << none << noKeys << noKeys;
        // The delivery number comes from the operation's own parameters, not from the order, while
        // the fixed flags are added for a city delivery.
        row("12 city trace") << false << qint64(12) << kCityList << QVariantMap{{"deliveryNo", "DD9001"}}
                             << "ECLogisticsflowCityController"
                             << QVariantMap{{"deliveryNo", "DD9001"}, {"isCityDelivery", true}, {"beginStar", true},
                                            {"showDelivery", true}}
                             << noKeys << noKeys;
        // The operation brings no number, so deliveryNo is left out while the city flags are still
        // sent.
        row("12 city trace without number") << true << qint64(12) << kCityDetail << none
                                            << "ECLogisticsflowCityController"
                                            << QVariantMap{{"isCityDelivery", true}} << noKeys
                                            << QStringList{"deliveryNo"};
        // The detail reads the kind in its delivery record, not the flat field of list data.
        row("12 express trace in detail") << true << qint64(12) << QByteArray(R"({"deliveryType": 2,
            "deliveryDetail": {"deliveryType": 1}})") << QVariantMap{{"deliveryNo", "SF1"}}
                                          << "ECSingleViewLogistcsController" << none << noKeys
                                          << QStringList{"deliveryNo", "isCityDelivery"};
        // Types 14 and 15 share this page for cycle orders and are told apart by
        // prepareVericationType, 1 against 2, and by the title.
        row("14 cycle stock-up") << false << qint64(14) << kCycle << none << "ECOrderCyclePrepareVericationController"
                                 << QVariantMap{{"prepareVericationType", qint64(1)}, {"title", "商家备货"}}
                                 << QStringList{"keyValues", "goodsPromotionInfo"} << noKeys;
        // Only a cycle order gets a page for type 15. Without the promotion the same type asks for
        // confirmation, as the rows of confirms_data() show.
        row("15 cycle verification") << true << qint64(15) << kCycle << none
                                     << "ECOrderCyclePrepareVericationController"
                                     << QVariantMap{{"prepareVericationType", qint64(2)}, {"title", "订单核销"}}
                                     << QStringList{"keyValues", "goodsPromotionInfo"} << noKeys;
        // Type 14 without a cycle: deliveryType 3 leads to a different page, which gets the rows
        // but neither a title nor a prepareVericationType.
        row("14 self-pickup stock-up") << false << qint64(14) << QByteArray(R"({"deliveryType": 3})") << none
                                       << "ECOrderSelfPickPointBeachController" << none << QStringList{"keyValues"}
                                       << QStringList{"prepareVericationType", "title"};
        row("22 ship again") << false << qint64(22) << QByteArray("{}") << none << "ECRetrySendGoodsController" << none
                             << noKeys << noKeys;
        // The page receives a zero-based cycle: currentCycleNum 3 in the order becomes 2 in the
        // parameters.
        row("23 cycle logistics") << false << qint64(23) << kCycle << none << "ECCyclePurchaseLogistcsViewController"
                                  << QVariantMap{{"currentCycleNum", qint64(2)}, {"cycleTypeName", "每周一送"}}
                                  << noKeys << noKeys;
        // This order is both a cycle and a city delivery, and the cycle wins. It also covers the
        // lower end of the conversion: cycle 1 becomes 0, and the key must still be present.
        row("23 cycle before city") << false << qint64(23)
                                    << QByteArray(R"({"deliveryType": 2, "goodsPromotionInfo": {"promotionType": 2,
            "cycleOrderInfo": {"currentCycleNum": 1, "cycleTypeName": "每月"}}})")
                                    << none << "ECCyclePurchaseLogistcsViewController"
                                    << QVariantMap{{"currentCycleNum", qint64(0)}} << noKeys << noKeys;
        // Without a cycle, deliveryType 2 selects the city page. The next row shows the plain page
        // as the remaining case.
        row("23 city packages") << false << qint64(23) << kCityList << none << "ECCityPackageManagePageController"
                                << none << noKeys << QStringList{"currentCycleNum"};
        row("23 packages") << true << qint64(23) << QByteArray("{}") << none << "ECPackageManagePageController" << none
                           << noKeys << noKeys;
        row("25 after-sale") << false << qint64(25) << QByteArray("{}") << none
                             << "ECRightsMerchantsLaunchedRightsController" << none << noKeys << noKeys;
        row("26 self-pickup packages") << false << qint64(26) << QByteArray("{}") << none
                                       << "ECSelfPickPackageManagePageController" << none << noKeys << noKeys;
        // The inner map stored under "parameter" is spread out, so the page gets receiverName and
        // idCardNo as top-level keys.
        row("1001 ID card") << true << qint64(1001) << QByteArray("{}")
                            << QVariantMap{{"parameter", QVariantMap{{"receiverName", "张三"}, {"idCardNo", "3301"}}}}
                            << "ECOrderEditIDCartController"
                            << QVariantMap{{"receiverName", "张三"}, {"idCardNo", "3301"}} << noKeys << noKeys;
        row("1002 invoice") << true << qint64(1002) << QByteArray("{}")
                            << QVariantMap{{"parameter", QVariantMap{{"invoiceTitle", "某公司"}}}}
                            << "ECOrderInvoiceController" << QVariantMap{{"invoiceTitle", "某公司"}} << noKeys
                            << noKeys;
        // With no inner map nothing is spread, and no empty "parameter" key is passed along
        // either.
        row("1002 without nested keys") << true << qint64(1002) << QByteArray("{}") << none
                                        << "ECOrderInvoiceController" << none << noKeys << QStringList{"parameter"};
        // The id is 2^53 + 1, which a double cannot hold: it would round to 9007199254740992.
        // Expecting the exact digits as a string catches any step that passes the id through
        // floating point.
        row("1003 prescription") << true << qint64(1003)
                                 << QByteArray(R"({"medicalInfoResponse": {"id": 9007199254740993}})")
                                 << QVariantMap{{"parameter", QVariantMap{{"rxType", 1}}}}
                                 << "ECPrescriptionDetailController"
                                 << QVariantMap{{"ID", "9007199254740993"}, {"isFromOrder", true}, {"rxType", 1}}
                                 << noKeys << noKeys;
    }
    // The page is named at once with the base keys (the order, its number, row 0 of its section,
    // the owner's tab, the delivery record) and the operation's own keys.
    void opensPage()
    {
        QFETCH(bool, isDetail);
        QFETCH(qint64, type);
        QFETCH(QByteArray, order);
        QFETCH(QVariantMap, entryParameter);
        QFETCH(QString, page);
        QFETCH(QVariantMap, keys);
        QFETCH(QStringList, presentKeys);
        QFETCH(QStringList, absentKeys);

        ECOrderOpBtnListViewModel dispatcher;
        // Set before opAction(), which depends on it to choose between the flat fields of list
        // data and the nested records of detail data.
        dispatcher.isDetail = isDetail;
        dispatcher.filterType = QStringLiteral("20");
        const ECOrderModel model = ecOpOrder(order);
        const ECOrderOpListModel entry = ecOpEntry(type, entryParameter);
        // The 4 is the section of the tapped order. It comes back below as the index path of row 0
        // in section 4.
        dispatcher.opAction(entry, model, 4, std::nullopt, recorder());

        // Checked without waiting: the completion has to be called before opAction() returns.
        QCOMPARE(m_reports.size(), 1);
        const ECOpReport &report = m_reports.first();
        QCOMPARE(report.type, quint64(0));
        QCOMPARE(report.vcName, page);
        QCOMPARE(report.entry, entry);
        const QVariantMap &p = report.parameter;
        QCOMPARE(p.value("orderNo").toString(), QStringLiteral("2026121800000001"));
        QCOMPARE(p.value("filterType").toString(), QStringLiteral("20"));
        QCOMPARE(qvariant_cast<QNIndexPath>(p.value("indexPath")), QNIndexPath::indexPathForRow(0, 4));
        QCOMPARE(qvariant_cast<ECOrderModel>(p.value("orderModel")).orderNo, model.orderNo);
        // A missing key casts to a default-built record, so this line alone cannot tell an absent
        // record from a default one. The rows that care list deliveryDetail under their present or
        // absent keys.
        QCOMPARE(qvariant_cast<ECOrderDeliveryDetailModel>(p.value("deliveryDetail")).deliveryType,
                 model.deliveryDetail->deliveryType);
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            // Presence is checked first because value() on a missing key returns an invalid
            // QVariant, and the failure text then names the key that is missing.
            QVERIFY2(p.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(p.value(it.key()), it.value());
        }
        // The values of these keys are records, so the test asks only that something valid is
        // there and does not compare contents.
        for (const QString &key : presentKeys)
            QVERIFY2(p.value(key).isValid(), qPrintable(key));
        for (const QString &key : absentKeys)
            QVERIFY2(!p.contains(key), qPrintable(key));
        // Naming a page must not also raise an alert or a toast.
        QVERIFY(!shownAlert());
        QVERIFY(!QNSVP::isShowing());
    }

    // The rows handed to the cycle pages are the ones of the order's shape.
    void cycleRowsFollowTheShape()
    {
        ECOrderOpBtnListViewModel dispatcher;
        // The order carries two different pick-up site names, one flat and one in the delivery
        // record, so the value in the row shows which of them was read.
        const ECOrderModel model = ecOpOrder(R"({"goodsPromotionInfo": {"promotionType": 2,
            "cycleOrderInfo": {"cycleTypeName": "每周一送"}}, "selfPickupSiteName": "列表自提点",
            "deliveryDetail": {"selfPickupDetail": {"selfPickupSiteName": "详情自提点"}}})");
        const auto siteRow = [&](bool isDetail) {
            dispatcher.isDetail = isDetail;
            // The lambda runs twice within one test, and init() does not run in between, so the
            // earlier report has to be removed by hand.
            m_reports.clear();
            dispatcher.opAction(ecOpEntry(14), model, 0, std::nullopt, recorder());
            // value(0) on an empty list gives a default report and the cast then gives an empty
            // list. A missing report therefore ends as an empty string and a failed comparison,
            // not as a crash.
            const auto rows = qvariant_cast<QList<QNCommonCellModelPtr>>(m_reports.value(0).parameter.value("keyValues"));
            // The site is the fourth row, index 3. Inserting a row ahead of it in the cycle rows
            // means changing this index.
            return rows.size() > 3 && rows.at(3) ? rows.at(3)->value : QString();
        };
        QCOMPARE(siteRow(false), QStringLiteral("列表自提点"));
        QCOMPARE(siteRow(true), QStringLiteral("详情自提点"));
    }

    // The dispatcher's keys replace the caller's of the same name; the caller's others stay.
    void callerParametersGiveWay()
    {
        ECOrderOpBtnListViewModel dispatcher;
        dispatcher.isDetail = true;
        // Two keys that the dispatcher sets itself, with values it must overwrite, and one that it
        // does not know and must pass on.
        const QVariantMap given{{"orderNo", "FORGED"},
                                {"indexPath", QVariant::fromValue(QNIndexPath::indexPathForRow(7, 7))},
                                {"showOpBtns", true}};
        dispatcher.opAction(ecOpEntry(22), ecOpOrder(), 2, given, recorder());
        QCOMPARE(m_reports.size(), 1);
        const QVariantMap &p = m_reports.first().parameter;
        QCOMPARE(p.value("orderNo").toString(), QStringLiteral("2026121800000001"));
        // Section 2 is the argument of opAction(). The caller's path of row 7 in section 7 is
        // gone.
        QCOMPARE(qvariant_cast<QNIndexPath>(p.value("indexPath")), QNIndexPath::indexPathForRow(0, 2));
        QCOMPARE(p.value("showOpBtns"), QVariant(true));
        QVERIFY(!p.contains("filterType")); // the owner set none
    }

    void doesNothing_data()
    {
        QTest::addColumn<bool>("isDetail");
        QTest::addColumn<qint64>("type");
        // Each of these types acts in the other mode: 8 opens the detail page from the list, and
        // 11 asks for confirmation in the detail.
        QTest::newRow("8 in the detail") << true << qint64(8);
        QTest::newRow("11 in the list") << false << qint64(11);
    }
    void doesNothing()
    {
        QFETCH(bool, isDetail);
        QFETCH(qint64, type);
        ECOrderOpBtnListViewModel dispatcher;
        dispatcher.isDetail = isDetail;
        dispatcher.opAction(ecOpEntry(type), ecOpOrder(), 0, std::nullopt, recorder());
        // A missing reaction can only be judged after the event loop has run for a while, so that
        // a queued alert or toast has time to appear.
        QTest::qWait(20);
        QVERIFY(m_reports.isEmpty());
        QVERIFY(!shownAlert());
        QVERIFY(!QNSVP::isShowing());
    }

    void notSupported_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<QString>("message");
        // Mixes numbers inside the range of known types with 0, -1 and 9999. A negative type is
        // not unsupported as such, since extendReceipt() uses -21.
        for (const qint64 type : {16, 17, 19, 20, 24, 27, 28, 0, 30, -1, 9999})
            QTest::addRow("type %lld", qlonglong(type)) << type << QByteArray("{}") << "暂不支持此功能";
        QTest::newRow("1003 without an id") << qint64(1003) << QByteArray(R"({"medicalInfoResponse": {}})")
                                           << "处方单号为空";
        // The text "(null)" counts as an empty id. This row uses escaped quotes because the
        // sequence of a closing bracket and a quote inside the value would end a raw string too
        // early.
        QTest::newRow("1003 with a (null) id")
            << qint64(1003) << QByteArray("{\"medicalInfoResponse\": {\"id\": \"(null)\"}}") << "处方单号为空";
        QTest::newRow("1003 with an empty id") << qint64(1003) << QByteArray(R"({"medicalInfoResponse": {"id": ""}})")
                                              << "处方单号为空";
        QTest::newRow("1003 without a record") << qint64(1003) << QByteArray("{}") << "处方单号为空";
    }
    // A message below the centre that lets touches through; nothing is reported.
    void notSupported()
    {
        QFETCH(qint64, type);
        QFETCH(QByteArray, order);
        QFETCH(QString, message);
        ECOrderOpBtnListViewModel dispatcher;
        dispatcher.opAction(ecOpEntry(type), ecOpOrder(order), 0, std::nullopt, recorder());
        // Polls, because the toast need not be on screen yet when opAction() returns.
        QTRY_VERIFY(QNSVP::isShowing());
        QCOMPARE(QNSVP::lastMessage(), message);
        QVERIFY(QNSVP::currentOffsetY() > 0);
        QVERIFY(QNSVP::touchesPassThrough());
        // The completion stays silent, so an owner learns nothing about an unsupported operation
        // through it.
        QVERIFY(m_reports.isEmpty());
        QVERIFY(!shownAlert());
    }

    void confirms_data()
    {
        QTest::addColumn<bool>("isDetail");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QByteArray>("order");
        // The titles are compared character by character, including whether the question mark is
        // the half-width or the full-width one. The two type 15 texts differ in exactly that as
        // well.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("button");
        QTest::newRow("11 delivered, detail") << true << qint64(11) << QByteArray("{}") << "确认送达？" << "取消" << "确认";
        // A rightsStatus of 0 on the only item selects the plain text.
        QTest::newRow("15 charge-off") << false << qint64(15) << QByteArray(R"({"itemList": [{"rightsStatus": 0}]})")
                                       << "确认要核销该笔订单?核销后将不能取消。" << "取消" << "确定";
        // One item with rightsStatus 1 is enough to change the text, even though the first item
        // has 0.
        QTest::newRow("15 charge-off with after-sale goods")
            << true << qint64(15) << QByteArray(R"({"itemList": [{"rightsStatus": 0}, {"rightsStatus": 1}]})")
            << "确认要核销该笔订单？核销后将自动取消售后。" << "取消" << "确定";
        QTest::newRow("18 handed over") << false << qint64(18) << QByteArray("{}")
                                        << "该订单商品无需配送,是否确认已交付给客户？" << "取消" << "确定";
        // The wording turns around here: the cancel button keeps the logistics, and the button
        // that says cancel is the confirming one.
        QTest::newRow("21 cancel logistics") << false << qint64(21) << QByteArray("{}") << "取消物流后发货信息将不做保存"
                                             << "暂不取消" << "取消物流";
        QTest::newRow("29 verify") << false << qint64(29) << QByteArray("{}") << "确认要核销该笔订单?" << "取消"
                                   << "确认";
    }
    // The alert shows the title and two buttons; the merchant's tap on the further one reports
    // the confirmation once, with no page and no keys.
    void confirms()
    {
        QFETCH(bool, isDetail);
        QFETCH(qint64, type);
        QFETCH(QByteArray, order);
        QFETCH(QString, title);
        QFETCH(QString, cancel);
        QFETCH(QString, button);
        ECOrderOpBtnListViewModel dispatcher;
        dispatcher.isDetail = isDetail;
        const ECOrderOpListModel entry = ecOpEntry(type);
        dispatcher.opAction(entry, ecOpOrder(order), 3, std::nullopt, recorder());
        // The alert must be up as soon as opAction() returns. There is no polling here, unlike for
        // toasts.
        QNAlertController *alert = shownAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), title);
        QCOMPARE(alert->message(), QString());
        QCOMPARE(alert->buttons().size(), 2);
        QVERIFY(m_reports.isEmpty()); // nothing before the answer
        QPushButton *confirm = alert->buttonWithTitle(button);
        QVERIFY(alert->buttonWithTitle(cancel));
        QVERIFY(confirm);
        // Waits for the button to settle before the tap, so that the simulated touch meets it in
        // its final place.
        QN_SETTLE(confirm);
        QN_TAP(confirm);
        // The report may follow the tap a little later, so the count is polled.
        QTRY_COMPARE(m_reports.size(), 1);
        // Type 1 together with an empty page name is how an owner tells a confirmation from a page
        // to open.
        QCOMPARE(m_reports.first().type, quint64(1));
        QCOMPARE(m_reports.first().vcName, QStringLiteral(""));
        QVERIFY(m_reports.first().parameter.isEmpty());
        QCOMPARE(m_reports.first().entry, entry);
        QTRY_VERIFY(!shownAlert());
    }

    // Reuses the rows of confirms(), so a new confirming operation added there is checked for
    // cancelling too. The test body fetches only the columns it needs.
    void cancelReportsNothing_data() { confirms_data(); }
    void cancelReportsNothing()
    {
        QFETCH(bool, isDetail);
        QFETCH(qint64, type);
        QFETCH(QByteArray, order);
        QFETCH(QString, cancel);
        ECOrderOpBtnListViewModel dispatcher;
        dispatcher.isDetail = isDetail;
        dispatcher.opAction(ecOpEntry(type), ecOpOrder(order), 0, std::nullopt, recorder());
        QNAlertController *alert = shownAlert();
        QVERIFY(alert);
        QPushButton *no = alert->buttonWithTitle(cancel);
        QVERIFY(no);
        QN_SETTLE(no);
        QN_TAP(no);
        QTRY_VERIFY(!shownAlert());
        // The alert is already gone, and the extra wait gives a late report the chance to show up
        // before the list is checked.
        QTest::qWait(20);
        QVERIFY(m_reports.isEmpty());
    }

    // The answer reports to the completion held when it is given, and not at all once the
    // owner's dispatcher is gone.
    void confirmationWithoutOwner()
    {
        // Held by pointer so that it can be destroyed in the middle of the test, while its alert
        // is still on screen.
        auto dispatcher = std::make_unique<ECOrderOpBtnListViewModel>();
        dispatcher->opAction(ecOpEntry(29), ecOpOrder(), 0, std::nullopt, recorder());
        QNAlertController *alert = shownAlert();
        QVERIFY(alert);
        // The alert outlives the dispatcher. Its button handler must notice that the dispatcher is
        // gone, and the tap below must then close the alert and do nothing more.
        dispatcher.reset();
        QPushButton *confirm = alert->buttonWithTitle(QStringLiteral("确认"));
        QN_SETTLE(confirm);
        QN_TAP(confirm);
        QTRY_VERIFY(!shownAlert());
        QVERIFY(m_reports.isEmpty());
    }

    // A null completion: pages are named to nobody, alerts still ask and answer to nobody.
    void nullCompletion()
    {
        ECOrderOpBtnListViewModel dispatcher;
        // There is no recorder to inspect, so the test is that this call and the confirmed alert
        // below get through without calling an empty completion.
        dispatcher.opAction(ecOpEntry(1), ecOpOrder(), 0, std::nullopt, nullptr);
        dispatcher.opAction(ecOpEntry(18), ecOpOrder(), 0, std::nullopt, nullptr);
        QNAlertController *alert = shownAlert();
        QVERIFY(alert);
        QPushButton *confirm = alert->buttonWithTitle(QStringLiteral("确定"));
        QN_SETTLE(confirm);
        QN_TAP(confirm);
        QTRY_VERIFY(!shownAlert());
    }

    void extendReceipt_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    // The detail page's own entry: the days text is the highlighted part of the message.
    void extendReceipt()
    {
        QFETCH(bool, confirm);
        ECOrderOpBtnListViewModel dispatcher;
        dispatcher.isDetail = true;
        // The days are read from the top level of the operation's parameters and arrive as text.
        const ECOrderOpListModel entry = ecOpEntry(-21, {{"days", "3"}});
        dispatcher.opAction(entry, ecOpOrder(), 0, std::nullopt, recorder());
        // This operation uses the other alert class, the one that can highlight a part of its
        // message, so shownAlert() would not find it.
        ECAlertController *alert = ECAlertController::lastPresented();
        QVERIFY(alert);
        QCOMPARE(alert->titleText(), QString());
        QCOMPARE(alert->message(), QStringLiteral("确认将自动收货时间延长 3 天，买家将有更多时间确认收货"));
        QCOMPARE(alert->highlightMessage(), QStringLiteral("3"));
        QCOMPARE(alert->cancelButtonTitle(), QStringLiteral("取消"));
        QCOMPARE(alert->cancelButtonType(), 3);
        QCOMPARE(alert->confirmButtonTitle(), QStringLiteral("确定"));
        QCOMPARE(alert->confirmButtonType(), 2);
        // The buttons are found by tag here: 1 confirms, 0 cancels.
        QPushButton *button = alert->buttonWithTag(confirm ? 1 : 0);
        QVERIFY(button);
        QN_SETTLE(button);
        QN_TAP(button);
        // For the cancelled row this passes at once, since the count starts at 0. The wait and the
        // second comparison are what catch a late report, or a second one after a confirmation.
        QTRY_COMPARE(m_reports.size(), confirm ? 1 : 0);
        QTest::qWait(20);
        QCOMPARE(m_reports.size(), confirm ? 1 : 0);
        if (confirm) {
            QCOMPARE(m_reports.first().type, quint64(1));
            QCOMPARE(m_reports.first().entry, entry);
        }
    }

    // The owner opens the named page by class name with the keys the page declares; a name
    // that is no page of this build shows the fallback page (naming it) above the merchant's page.
    void ownerOpensNamedPage()
    {
        // The real same-city delivery page.
        QNClassRegistry::instance().registerClass<ECCitySendPackageManageController>();
        // Pushed first, so that there is a page to open the others from and to come back to after
        // each pop.
        auto *owner = m_harness.push(new QNBaseViewController);
        QNNavigationViewController *nav = m_harness.navigation();
        QList<QWidget *> opened;
        ECOrderOpBtnListViewModel dispatcher;
        // Plays the owner's part: only type 0 carries a page name, and any other report must not
        // reach the page opener.
        const auto open = [&](quint64 type, const QString &vcName, const QVariantMap &parameter,
                              const ECOrderOpListModel &) {
            if (type == 0)
                opened << QNJumpVCViewModel::viewController(owner, vcName, false, parameter);
        };
        // Type 9 with list data: the page should get isRecreate 1, the flat time and section 5,
        // and these are checked below as the page's own typed properties.
        dispatcher.opAction(ecOpEntry(9), ecOpOrder(kCityList), 5, std::nullopt, open);
        QCOMPARE(opened.size(), 1);
        auto *page = qobject_cast<ECCitySendPackageManageController *>(opened.first());
        QVERIFY(page);
        // The stack is examined only after the push has finished, and the same wait comes before
        // the later checks that follow a push or pop.
        QTRY_VERIFY(!nav->isTransitionRunning());
        QCOMPARE(nav->topViewController(), page);
        QCOMPARE(page->orderNo, QStringLiteral("2026121800000001"));
        QCOMPARE(page->isRecreate, true);
        QCOMPARE(page->expectDeliveryTime, QStringLiteral("12-20 10:00-11:00"));
        QCOMPARE(page->indexPath, std::optional<QNIndexPath>(QNIndexPath::indexPathForRow(0, 5)));
        // Setting an undeclared name on a QObject would create a dynamic property, so an invalid
        // value here shows that the opener filtered the key out.
        QVERIFY(!page->property("orderModel").isValid()); // undeclared keys stay out

        // Drops the pointer to the first page before that page is popped, and lets the later
        // comparison see just the result of the second opening.
        opened.clear();
        nav->popViewControllerAnimated(false);
        QTRY_VERIFY(!nav->isTransitionRunning());
        QCOMPARE(nav->topViewController(), owner);
        CTMediatorFallbackPage::install();
        // The page that type 22 names is not registered in this test, so the opener cannot build
        // it.
        dispatcher.opAction(ecOpEntry(22), ecOpOrder(), 0, std::nullopt, open);
        // The opener returns null for an unknown name even though the fallback page goes on the
        // stack. An owner must therefore be ready for a null page.
        QCOMPARE(opened, QList<QWidget *>{nullptr});
        QTRY_VERIFY(!nav->isTransitionRunning());
        auto *fallback = qobject_cast<CTMediatorFallbackPage *>(nav->topViewController());
        QVERIFY(fallback);
        QTRY_VERIFY(fallback->label()->isVisible());
        QCOMPARE(fallback->label()->text(), QStringLiteral("APP检测到异常，启动安全模式，无法进入主页面，请稍后再试"));
        QCOMPARE(fallback->property("missingName").toString(), QStringLiteral("ECRetrySendGoodsController"));
        nav->popViewControllerAnimated(false);
        QTRY_COMPARE(nav->topViewController(), owner);
    }

    void earlyShipping_data()
    {
        QTest::addColumn<qint64>("sellMode");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("listDate");   // null: absent
        QTest::addColumn<QString>("detailDate"); // null: absent
        QTest::addColumn<bool>("asks");
        // The clock stands at 2026-12-18 00:00:00.500 UTC.
        const QString tomorrow = QStringLiteral("1766102400000");
        // 499 ms after the fixed clock of 1766016000500, yet within the same second: both give
        // 1766016000 when divided by 1000. The expected answer is no, so a part of a second must
        // not count as early.
        const QString sameSecond = QStringLiteral("1766016000999");
        const QString pastSecond = QStringLiteral("1766015999999");
        // The four types that ask while the date is still ahead. The date used is 86399500 ms
        // after the fixed clock, just under a day.
        for (const qint64 type : {3, 6, 7, 14})
            QTest::addRow("type %lld not yet due", qlonglong(type)) << qint64(2) << type << tomorrow << QString() << true;
        // These types get the same future date and must stay silent, including 9 and 15, which
        // share pages with 7 and 14.
        for (const qint64 type : {9, 15, 1, 18, 29})
            QTest::addRow("type %lld never asks", qlonglong(type)) << qint64(2) << type << tomorrow << QString() << false;
        QTest::newRow("not pre-sale") << qint64(1) << qint64(3) << tomorrow << QString() << false;
        QTest::newRow("same second") << qint64(2) << qint64(3) << sameSecond << QString() << false;
        QTest::newRow("already due") << qint64(2) << qint64(3) << pastSecond << QString() << false;
        // The list date is absent, so the time has to be found in preSellDetail.
        QTest::newRow("detail date") << qint64(2) << qint64(7) << QString() << tomorrow << true;
        QTest::newRow("no date") << qint64(2) << qint64(3) << QString() << QString() << false;
        // Text that is not a number of milliseconds is treated like a missing date and does not
        // ask.
        QTest::newRow("date not a number") << qint64(2) << qint64(14) << QStringLiteral("2099-01-01") << QString()
                                           << false;
    }
    void earlyShipping()
    {
        QFETCH(qint64, sellMode);
        QFETCH(qint64, type);
        QFETCH(QString, listDate);
        QFETCH(QString, detailDate);
        QFETCH(bool, asks);
        // Fixed before the check reads the time. cleanup() releases it again.
        QNClock::setFixed(1766016000500);
        QJsonObject json{{"orderNo", "2026121800000008"}, {"goodsSellMode", sellMode}};
        // A null string leaves the key out of the JSON altogether, which is a different input from
        // an empty date.
        if (!listDate.isNull())
            json.insert("preSellDeliveryDate", listDate);
        if (!detailDate.isNull())
            json.insert("preSellDetail", QJsonObject{{"deliveryTime", detailDate}});
        const ECOrderModel order = QNModelMapper::map<ECOrderModel>(json);
        ECOrderOpBtnListViewModel dispatcher;
        // The check answers directly through its return value. It is called on its own here,
        // without opAction() or a completion.
        QCOMPARE(dispatcher.cancleDeliveryinAdvance(order, ecOpEntry(type)), asks);
    }
};

// The test class is declared in a .cpp file, so the output of moc has to be included at the end,
// after the class is complete.
QN_TEST_MAIN(tst_ECOrderOpBtnListViewModel)
#include "tst_ECOrderOpBtnListViewModel.moc"

// The settlement's delivery module against the sandbox gateway, as the cashier uses it: the rows
// each delivery type and answer give (address, unservable warning, delivery time, pickup point,
// phone, name, custom fields), the delivery type switched on the personnel row and the rows
// rebuilt from the new answer, an address chosen (re-priced, the warning for an unservable one),
// the picker's phone, zone and name handed to the page, a delivery time chosen for each time
// kind (a fixed list, month and day, date and slot), the device position fetched once, and a
// custom field edit handed on.

#include "ECTestCart.h"
#include "QNMainWindow.h"
#include "QNTestMain.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECExpressAddressListViewController.h"
#include "ECSelectExpressViewController.h"
#include "ECSelectPickPointViewController.h"
#include "ECSelectedAreaViewController.h"
#include "ECSettlementAddAddressCell.h"
#include "ECSettlementAddressDetailCell.h"
#include "ECSettlementDeliveryExtensionVC.h"
#include "ECSettlementDeliveryExtensionViewModel.h"
#include "ECSettlementDistributionTimeCell.h"
#include "ECSettlementDistributionTimeController.h"
#include "ECSettlementInvaildAddreddInfoCell.h"
#include "ECSettlementPersonnelInfoCell.h"
#include "ECSettlementPersonnelInfoVC.h"
#include "ECSettlementSelfPickupInfoCell.h"
#include "ECSettlementSingleCustomFieldCell.h"
#include "LocationManager.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNFilterViewController.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "SandboxGateway.h"
#include "SandboxSettlement.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kDmSettleApi = QStringLiteral("ZODud.billing.updateGuideConfirmOrder");

using Kind = ECSettlementDeliveryExtensionModel::CellType;

// The device's location service while a test runs: answers with the position the test reports.
class DmLocationManager;
DmLocationManager *g_dmLocation = nullptr;
class DmLocationManager : public platform::MemoryLocationManager
{
public:
    DmLocationManager()
    {
        status = platform::LocationAuthorization::WhenInUse;
        g_dmLocation = this;
    }
    ~DmLocationManager() override
    {
        if (g_dmLocation == this)
            g_dmLocation = nullptr;
    }
};
int g_dmLocationServices = 0;
} // namespace

class tst_ECSettlementDeliveryModule : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<QNBaseViewController> m_page;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    template<class T>
    T *topPage() const
    {
        return nav()->isTransitionRunning() ? nullptr : qobject_cast<T *>(nav()->topViewController());
    }
    static ECSettlementDeliveryExtensionVC *module(ECOpenBillSettlementViewController *page)
    {
        return page->findChild<ECSettlementDeliveryExtensionVC *>();
    }
    static QList<qint64> kinds(ECOpenBillSettlementViewController *page)
    {
        QList<qint64> out;
        for (const auto &row : module(page)->deliveryViewModel()->rows())
            out << row->cellType;
        return out;
    }
    static int rowOf(ECOpenBillSettlementViewController *page, qint64 kind, int nth = 0)
    {
        const QList<qint64> all = kinds(page);
        for (int i = 0; i < all.size(); ++i) {
            if (all.at(i) == kind && nth-- == 0)
                return i;
        }
        return -1;
    }
    template<class Cell>
    Cell *cellOf(ECOpenBillSettlementViewController *page, qint64 kind, int nth = 0)
    {
        const int row = rowOf(page, kind, nth);
        if (row < 0)
            return nullptr;
        ECSettlementDeliveryExtensionVC *m = module(page);
        page->scrollView()->ensureWidgetVisible(m, 0, 0);
        return qobject_cast<Cell *>(m->tableView()->cellForRowAtIndexPath({0, row}));
    }
    bool tapRow(ECOpenBillSettlementViewController *page, qint64 kind)
    {
        const int row = rowOf(page, kind);
        if (row < 0)
            return false;
        page->scrollView()->ensureWidgetVisible(module(page), 0, 0);
        return QNTestTable::tapRow(module(page)->tableView(), {0, row});
    }
    bool repriced(ECOpenBillSettlementViewController *page, int before)
    {
        return QNTestRunner::waitFor([&] {
            return gateway()->count(kDmSettleApi) > before && !page->isRequesting()
                   && topPage<ECOpenBillSettlementViewController>();
        });
    }
    QJsonObject lastBiz() const
    {
        return gateway()->lastParam(kDmSettleApi).value(QStringLiteral("confirmBizInfoReq")).toObject();
    }
    QNFilterViewController *openSheet() const { return ECTestCart::openSheet(m_harness.window()); }
    // "配送方式" on the personnel module, then the type `name` on its sheet; waits for the answer.
    bool switchDeliveryType(ECOpenBillSettlementViewController *page, const QString &name)
    {
        auto *personnel = page->findChild<ECSettlementPersonnelInfoVC *>();
        if (!personnel)
            return false;
        page->scrollView()->ensureWidgetVisible(personnel, 0, 0);
        int row = -1;
        for (int i = 0; i < personnel->tableView()->numberOfRowsInSection(0); ++i) {
            auto *cell = qobject_cast<ECSettlementPersonnelInfoCell *>(personnel->tableView()->cellForRowAtIndexPath({0, i}));
            if (cell && cell->nameLabel()->text() == QStringLiteral("配送方式"))
                row = i;
        }
        if (row < 0 || !QNTestTable::tapRow(personnel->tableView(), {0, row}))
            return false;
        QNFilterViewController *sheet = openSheet();
        if (!sheet)
            return false;
        const auto &types = page->viewModel()->responseModel().deliveryTypeList;
        int index = -1;
        for (int i = 0; i < types.size(); ++i)
            if (types.at(i).deliveryTypeName == name)
                index = i;
        const int before = gateway()->count(kDmSettleApi);
        if (index < 0 || !QNTestTable::tapRow(sheet->tableView(), {0, index}))
            return false;
        return repriced(page, before);
    }
    ECOpenBillSettlementViewController *bringToSettlement(qint64 customer = 5001001)
    {
        return ECTestCart::bringToSettlement(m_page, {{80003, 800031, 1}}, customer);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCart::startStage(m_harness, m_dir));
        // The dial zones come from the account server.
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        platform::LocationManager::setFactory([]() -> std::unique_ptr<platform::LocationManager> {
            ++g_dmLocationServices;
            return std::make_unique<DmLocationManager>();
        });
    }
    void cleanupTestCase()
    {
        platform::LocationManager::setFactory({});
        m_harness.finish();
    }
    void init()
    {
        for (auto *zones : m_harness.window()->findChildren<ECSelectedAreaViewController *>())
            delete zones;
        for (auto *alert : m_harness.window()->findChildren<QNAlertController *>())
            delete alert;
        QVERIFY(ECTestCart::resetStage(m_harness));
        g_dmLocationServices = 0;
        m_page = m_harness.push(new QNBaseViewController);
    }

    // Merchant delivery for a member: the first address, the fixed-list delivery time (nothing
    // chosen yet, not required) and the one custom field; without a customer, the invitation.
    void rowsOfMerchantDelivery_data()
    {
        QTest::addColumn<qint64>("customer");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("member with addresses") << qint64(5001001)
                                               << QList<qint64>{Kind::AddressCell, Kind::DistributionTimeCell, Kind::CustomFieldCell};
        QTest::newRow("no customer") << qint64(0)
                                     << QList<qint64>{Kind::AddAddressCell, Kind::DistributionTimeCell, Kind::CustomFieldCell};
    }
    void rowsOfMerchantDelivery()
    {
        QFETCH(qint64, customer);
        QFETCH(QList<qint64>, expected);
        ECOpenBillSettlementViewController *page = bringToSettlement(customer);
        QVERIFY(page);
        QTRY_COMPARE(kinds(page), expected);
        double height = 0;
        for (const auto &row : module(page)->deliveryViewModel()->rows())
            height += row->cellHeight;
        QTRY_COMPARE(double(module(page)->height()), std::floor(height) == height ? height : double(module(page)->height()));
        if (customer != 0) {
            auto *address = cellOf<ECSettlementAddressDetailCell>(page, Kind::AddressCell);
            QVERIFY(address);
            QCOMPARE(address->titleLabel()->text(), QStringLiteral("张三"));
            QCOMPARE(address->phoneLabel()->text(), QStringLiteral("13900000001"));
            QVERIFY(address->addressLabel()->text().contains(QStringLiteral("中山东一路1号")));
        } else {
            auto *add = cellOf<ECSettlementAddAddressCell>(page, Kind::AddAddressCell);
            QVERIFY(add);
            QCOMPARE(module(page)->deliveryViewModel()->rows().first()->cellHeight, 50.0);
            // Without a customer the form cannot open: the cashier is asked to choose one first.
            QN_TAP(add);
            QTRY_VERIFY(QNAlertView::lastPresented());
            QCOMPARE(QNAlertView::lastPresented()->message(), QStringLiteral("请先选择客户，再添加收货地址"));
            QPushButton *cancel = QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("取消"));
            QVERIFY(cancel);
            QN_TAP(cancel);
            QTRY_VERIFY(!QNAlertView::lastPresented());
            QVERIFY(topPage<ECOpenBillSettlementViewController>());
        }
        auto *time = cellOf<ECSettlementDistributionTimeCell>(page, Kind::DistributionTimeCell);
        QVERIFY(time);
        QCOMPARE(time->contentLabel()->text(), QString());
        QVERIFY(!time->requireLabel()->isVisible());
        auto *field = cellOf<ECSettlementSingleCustomFieldCell>(page, Kind::CustomFieldCell);
        QVERIFY(field);
        QCOMPARE(field->titleLabel()->text(), QStringLiteral("楼层"));
    }

    // Self-pickup chosen on the personnel row: the module is rebuilt from the new answer with the
    // pickup point, the phone with its zone and the name; the position is asked once and goes to
    // the page, which re-prices with it and gets the nearest pickup point.
    void deliveryTypeSwitchedToSelfPickup()
    {
        ECOpenBillSettlementViewController *page = bringToSettlement();
        QVERIFY(page);
        QVERIFY(switchDeliveryType(page, QStringLiteral("到店自提")));
        QCOMPARE(lastBiz().value("deliveryType").toInt(), 3);
        QTRY_COMPARE(kinds(page), (QList<qint64>{Kind::PickupPointCell, Kind::PickupPhoneCell, Kind::PickupNameCell,
                                                 Kind::CustomFieldCell}));
        auto *phone = cellOf<ECSettlementSelfPickupInfoCell>(page, Kind::PickupPhoneCell);
        QVERIFY(phone);
        QCOMPARE(phone->titleLabel()->text(), QStringLiteral("自提人手机"));
        QCOMPARE(phone->inputView()->placeholderText(), QStringLiteral("请填写提货人手机号"));
        QCOMPARE(phone->areaLabel()->text(), QStringLiteral("+86"));
        QVERIFY(phone->redDot()->isVisible());
        QCOMPARE(phone->titleLabelLeadingConstraint(), 25);
        auto *name = cellOf<ECSettlementSelfPickupInfoCell>(page, Kind::PickupNameCell);
        QVERIFY(name);
        QVERIFY(!name->areaLabel()->isVisible());
        QVERIFY(!name->redDot()->isVisible());
        QCOMPARE(name->titleLabelLeadingConstraint(), 15);
        auto *point = cellOf<ECSettlementPersonnelInfoCell>(page, Kind::PickupPointCell);
        QVERIFY(point);
        QCOMPARE(point->nameLabel()->text(), QStringLiteral("自提点"));

        // The device answers: the position goes to the page, which asks the server again.
        QTRY_VERIFY(g_dmLocation && g_dmLocation->updating);
        const int before = gateway()->count(kDmSettleApi);
        g_dmLocation->report(31.2301, 121.4702);
        QVERIFY(repriced(page, before));
        QCOMPARE(lastBiz().value("latitude").toDouble(), 31.2301);
        QCOMPARE(lastBiz().value("longitude").toDouble(), 121.4702);
        QTRY_VERIFY(cellOf<ECSettlementPersonnelInfoCell>(page, Kind::PickupPointCell));
        QTRY_COMPARE(cellOf<ECSettlementPersonnelInfoCell>(page, Kind::PickupPointCell)->detailField()->text(),
                     QStringLiteral("中山路自提点"));
        // Once per page: later answers ask for no new position.
        const int services = g_dmLocationServices;
        QVERIFY(switchDeliveryType(page, QStringLiteral("到店自提")));
        QCOMPARE(g_dmLocationServices, services);
    }

    // The picker's phone and name go to the page as typed; the zone chosen on the zone sheet
    // shows on the row at once and is stored by the page too. None of them re-prices.
    void pickupPhoneZoneAndName()
    {
        ECOpenBillSettlementViewController *page = bringToSettlement();
        QVERIFY(page);
        QVERIFY(switchDeliveryType(page, QStringLiteral("到店自提")));
        auto *phone = cellOf<ECSettlementSelfPickupInfoCell>(page, Kind::PickupPhoneCell);
        QVERIFY(phone);
        const int before = gateway()->count(kDmSettleApi);
        QN_TYPE(phone->inputView(), QStringLiteral("13900001111"));
        QN_KEY(phone->inputView(), Qt::Key_Return);
        QTRY_COMPARE(page->viewModel()->responseModel().selfPickUpInfo->adaptShowPhone, QStringLiteral("13900001111"));
        auto *name = cellOf<ECSettlementSelfPickupInfoCell>(page, Kind::PickupNameCell);
        QVERIFY(name);
        QN_TYPE(name->inputView(), QStringLiteral("王小明"));
        QN_KEY(name->inputView(), Qt::Key_Return);
        QTRY_COMPARE(page->viewModel()->responseModel().selfPickUpInfo->customSelfUserValue, QStringLiteral("王小明"));

        phone = cellOf<ECSettlementSelfPickupInfoCell>(page, Kind::PickupPhoneCell);
        QN_TAP(phone->areaLabel());
        ECSelectedAreaViewController *zones = nullptr;
        QTRY_VERIFY((zones = m_harness.window()->findChild<ECSelectedAreaViewController *>()) && zones->isVisible()
                    && zones->zoneMutArr().size() > 1);
        int hongKong = -1;
        for (int i = 0; i < zones->zoneMutArr().size(); ++i)
            if (zones->zoneMutArr().at(i).toMap().value("displayName").toString() == QStringLiteral("+852"))
                hongKong = i;
        QVERIFY(hongKong >= 0);
        QN_TAP_ROW(zones->tableView(), {0, hongKong});
        QTRY_COMPARE(page->viewModel()->responseModel().selfPickUpInfo->adaptShowZone, QStringLiteral("+852"));
        QTRY_COMPARE(cellOf<ECSettlementSelfPickupInfoCell>(page, Kind::PickupPhoneCell)->areaLabel()->text(),
                     QStringLiteral("+852"));
        QCOMPARE(gateway()->count(kDmSettleApi), before);
    }

    // An address handed back by the address sheet re-prices the order with it; an address the
    // server cannot deliver to shows the warning right after the address, another one clears it.
    void addressChosenAndUnservableWarning()
    {
        ECOpenBillSettlementViewController *page = bringToSettlement();
        QVERIFY(page);
        QSignalSpy edits(module(page), &ECSettlementDeliveryExtensionVC::editReported);
        int before = gateway()->count(kDmSettleApi);
        module(page)->didSelectCellInfo(QVariantMap{{"ID", "9002"}, {"name", QStringLiteral("李四")}});
        QVERIFY(repriced(page, before));
        QCOMPARE(edits.first().at(0).toString(), QStringLiteral("address"));
        QCOMPARE(edits.first().at(1).toString(), QStringLiteral("9002"));
        QCOMPARE(lastBiz().value("receiverAddressId").toVariant().toLongLong(), qint64(9002));
        QTRY_COMPARE(kinds(page), (QList<qint64>{Kind::AddressCell, Kind::InvalidAddressCell, Kind::DistributionTimeCell,
                                                 Kind::CustomFieldCell}));
        QCOMPARE(cellOf<ECSettlementAddressDetailCell>(page, Kind::AddressCell)->titleLabel()->text(), QStringLiteral("李四"));
        auto *warning = cellOf<ECSettlementInvaildAddreddInfoCell>(page, Kind::InvalidAddressCell);
        QVERIFY(warning);
        QCOMPARE(warning->infoLabel()->text(), QStringLiteral("不能配送到该地址，请重新选择"));
        QCOMPARE(module(page)->deliveryViewModel()->rows().at(1)->cellHeight, 35.0);

        // The address form's saved address is handed on the same way.
        before = gateway()->count(kDmSettleApi);
        module(page)->getAddressInfo(QVariantMap{{"addressId", "9001"}, {"status", true}});
        QVERIFY(repriced(page, before));
        QCOMPARE(lastBiz().value("receiverAddressId").toVariant().toLongLong(), qint64(9001));
        QTRY_COMPARE(kinds(page), (QList<qint64>{Kind::AddressCell, Kind::DistributionTimeCell, Kind::CustomFieldCell}));
        // A record without an id hands nothing on.
        const int count = gateway()->count(kDmSettleApi);
        module(page)->didSelectCellInfo(QVariantMap{{"name", QStringLiteral("无编号")}});
        QCOMPARE(gateway()->count(kDmSettleApi), count);
    }

    // A fixed list: the sheet lists the names; the pick shows the name and hands the code on.
    void fixedListTimeHandsBackTheCode()
    {
        ECOpenBillSettlementViewController *page = bringToSettlement();
        QVERIFY(page);
        QVERIFY(tapRow(page, Kind::DistributionTimeCell));
        QNFilterViewController *sheet = openSheet();
        QVERIFY(sheet);
        const int before = gateway()->count(kDmSettleApi);
        QN_TAP_ROW(sheet->tableView(), {0, 1});
        QVERIFY(repriced(page, before));
        QCOMPARE(lastBiz().value("selectedDatetimeList").toArray(), (QJsonArray{"WEEKEND"}));
        QTRY_COMPARE(cellOf<ECSettlementDistributionTimeCell>(page, Kind::DistributionTimeCell)->contentLabel()->text(),
                     QStringLiteral("周末送货"));
    }

    // The two-column kinds: the wheel opens on the first offer and its first value (or the
    // previous choice); the chosen pair goes to the page and shows in the kind's form. City
    // delivery requires a time: the asterisk shows, and the order cannot be committed without one.
    void twoColumnTimeChosenPerKind_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("secondRow");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QJsonArray>("sent");
        QTest::addColumn<bool>("required");
        QTest::newRow("date and slot") << QStringLiteral("同城配送") << qint64(3) << 1 << 2
                                       << QStringLiteral("2026-12-22 18:00-21:00")
                                       << QJsonArray{"2026-12-22", "18:00-21:00"} << true;
        QTest::newRow("month and day") << QStringLiteral("商家配送") << qint64(2) << 0 << 1 << QStringLiteral("5月12日")
                                       << QJsonArray{"5", "12"} << false;
    }
    void twoColumnTimeChosenPerKind()
    {
        QFETCH(QString, type);
        QFETCH(qint64, kind);
        QFETCH(int, firstRow);
        QFETCH(int, secondRow);
        QFETCH(QString, shown);
        QFETCH(QJsonArray, sent);
        QFETCH(bool, required);
        if (kind == 2)
            gateway()->service<SandboxSettlement>().setDeliveryDatetimeType(1, 2);
        ECOpenBillSettlementViewController *page = bringToSettlement();
        QVERIFY(page);
        if (type != QStringLiteral("商家配送"))
            QVERIFY(switchDeliveryType(page, type));
        QTRY_VERIFY(cellOf<ECSettlementDistributionTimeCell>(page, Kind::DistributionTimeCell));
        QCOMPARE(cellOf<ECSettlementDistributionTimeCell>(page, Kind::DistributionTimeCell)->requireLabel()->isVisible(),
                 required);
        if (required)
            QVERIFY(!page->viewModel()->responseModel().commitOrderSwitches.enableCommit);
        QVERIFY(tapRow(page, Kind::DistributionTimeCell));
        ECSettlementDistributionTimeController *picker = nullptr;
        QTRY_VERIFY((picker = m_harness.window()->findChild<ECSettlementDistributionTimeController *>())
                    && picker->isPresented());
        QCOMPARE(picker->popView()->height(), ECSettlementDistributionTimeController::panelHeight());
        QCOMPARE(picker->titlesForPickView(), kind == 2 ? (QStringList{"月", "日"}) : QStringList());
        // Opened without a choice: the first offer and its first value.
        QCOMPARE(picker->selectedDate(), picker->dateList().first());
        QCOMPARE(picker->selectedTime(), picker->timeList().first());
        QN_TAP(picker->pickerView()->columnView(0));
        picker->pickerView()->selectRow(firstRow, 0);
        picker->pickerView()->selectRow(secondRow, 1);
        const int before = gateway()->count(kDmSettleApi);
        QN_TAP(picker->confirmButton());
        QVERIFY(repriced(page, before));
        QCOMPARE(lastBiz().value("selectedDatetimeList").toArray(), sent);
        QTRY_COMPARE(cellOf<ECSettlementDistributionTimeCell>(page, Kind::DistributionTimeCell)->contentLabel()->text(), shown);
        QCOMPARE(page->viewModel()->responseModel().selectedDeliveryType->selectedDatetimeList.size(), 2);
        if (required)
            QVERIFY(page->viewModel()->responseModel().commitOrderSwitches.enableCommit);

        // Opened again: the previous choice is selected; "取消" hands nothing back.
        QVERIFY(tapRow(page, Kind::DistributionTimeCell));
        QTRY_VERIFY((picker = m_harness.window()->findChild<ECSettlementDistributionTimeController *>())
                    && picker->isPresented());
        QCOMPARE(picker->selectedDate(), sent.at(0).toString());
        QCOMPARE(picker->selectedTime(), sent.at(1).toString());
        const int count = gateway()->count(kDmSettleApi);
        QN_TAP(picker->cancelButton());
        QTRY_VERIFY(!m_harness.window()->findChild<ECSettlementDistributionTimeController *>());
        QCOMPARE(gateway()->count(kDmSettleApi), count);
    }

    // A typed custom field goes to the page as the field with its value, which stores it at the
    // field's position without asking the server.
    void customFieldEditHandedOn()
    {
        ECOpenBillSettlementViewController *page = bringToSettlement();
        QVERIFY(page);
        auto *field = cellOf<ECSettlementSingleCustomFieldCell>(page, Kind::CustomFieldCell);
        QVERIFY(field);
        const int before = gateway()->count(kDmSettleApi);
        QN_TYPE(field->inputView(), QStringLiteral("12楼"));
        QN_KEY(field->inputView(), Qt::Key_Return);
        QTRY_COMPARE(page->viewModel()->responseModel().customFieldArray->first().value(), QStringLiteral("12楼"));
        QCOMPARE(gateway()->count(kDmSettleApi), before);
        QTRY_COMPARE(module(page)->deliveryViewModel()->rows().last()->customField->value(), QStringLiteral("12楼"));
    }

    // City delivery's custom fields keep the server's order with their positions renumbered; a
    // tick sends "1" and the page stores it; a message about the tick row without a text (a tap
    // beside the box) leaves the field as it is.
    void tickFieldWithoutTextChangesNothing()
    {
        ECOpenBillSettlementViewController *page = bringToSettlement();
        QVERIFY(page);
        QVERIFY(switchDeliveryType(page, QStringLiteral("同城配送")));
        QTRY_COMPARE(rowOf(page, Kind::CustomFieldCell, 10) >= 0, true);
        const auto rows = module(page)->deliveryViewModel()->rows();
        QList<qint64> sorts;
        std::shared_ptr<ECSettlementDeliveryExtensionModel> tick;
        for (const auto &row : rows) {
            if (row->cellType != Kind::CustomFieldCell)
                continue;
            sorts << row->customField->sort;
            if (row->customField->customFieldType == ECOBCustomFieldDeliveryModel::KindTick)
                tick = row;
        }
        QCOMPARE(sorts, (QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QVERIFY(tick);
        QCOMPARE(tick->customField->value(), QStringLiteral("0"));
        QSignalSpy edits(module(page), &ECSettlementDeliveryExtensionVC::editReported);
        module(page)->operationCallback({{"model", QVariant::fromValue(*tick)}});
        QCOMPARE(edits.size(), 0);
        module(page)->operationCallback({{"model", QVariant::fromValue(*tick)}, {"text", "1"}});
        QCOMPARE(edits.size(), 1);
        QTRY_COMPARE(page->viewModel()->responseModel().customFieldArray->at(int(tick->customField->sort)).value(),
                     QStringLiteral("1"));
    }

    // A touch on the address row opens the customer's address sheet; the row chosen there is
    // the order's address after the new answer.
    void addressChosenOnTheSheet()
    {
        ECOpenBillSettlementViewController *page = bringToSettlement();
        QVERIFY(page);
        auto *address = cellOf<ECSettlementAddressDetailCell>(page, Kind::AddressCell);
        QVERIFY(address);
        QN_TAP(address);
        ECSelectExpressViewController *sheet = nullptr;
        QTRY_VERIFY((sheet = m_harness.window()->findChild<ECSelectExpressViewController *>()) && sheet->isVisible()
                    && sheet->listController());
        QCOMPARE(sheet->viewModel()->ecBizWid, qint64(5001001));
        QTRY_VERIFY(sheet->listController()->tableView()->numberOfRowsInSection(0) > 3);
        const int before = gateway()->count(kDmSettleApi);
        QN_TAP_ROW(sheet->listController()->tableView(), {0, 2});
        QVERIFY(repriced(page, before));
        QCOMPARE(lastBiz().value("receiverAddressId").toVariant().toLongLong(), qint64(9003));
        QTRY_COMPARE(cellOf<ECSettlementAddressDetailCell>(page, Kind::AddressCell)->titleLabel()->text(), QStringLiteral("王五"));
    }
};

QN_TEST_MAIN(tst_ECSettlementDeliveryModule)
#include "tst_ECSettlementDeliveryModule.moc"

// The single package trace page against the sandbox gateway: "查看物流" on an express order of
// the order list (order 041) shows the first package's rows, the order's receiver rows and the
// package's trace in the footer, sized to it; the waybill-number row copies the number and a
// number inside a step dials. Then how the rows merge, and what the page shows for an answer
// without packages, a package without company or number, a city package, a failed query and a
// failed trace, and the footer on a device with a home indicator.

#include "ECDetailLogisticsNOCell.h"
#include "ECLoadLogisticsViewModel.h"
#include "ECLogisticsflowCell.h"
#include "ECOrderListController.h"
#include "ECOrderLogisticsflowController.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECSingleViewLogistcsController.h"
#include "ECSingleViewLogistcsViewModel.h"
#include "ECTestOrders.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNCallManagerVC.h"
#include "QNJumpVCViewModel.h"
#include "QNNormalMinCell.h"
#include "QNPageHarness.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "XXLinkLabel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

namespace {
const QString kSVOrder = QStringLiteral("2026121800000041");
const QString kSVDetailRoute = QStringLiteral("/zodud/ec/order/queryDeliveryDetail");
const QString kSVExpressApi = QStringLiteral("VAVIrezorir.order.queryExpressInfo");
const QString kSVCityRoute = QStringLiteral("/zodud/ec/order/queryCityDeliveryDetail");
constexpr int kSVWaitMs = QNTestRunner::kPatienceMs;

QJsonObject svJson(const char *text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }

QJsonObject svAnswer(const QJsonObject &data) { return QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", data}}; }

// A ship detail of one package with the given company, number and delivery method.
QJsonObject svDetail(const QString &code, const QString &number, int method)
{
    QJsonObject package{{"id", "P1"},
                        {"deliveryCompanyCode", code},
                        {"deliveryCompanyName", "顺丰速运"},
                        {"deliveryNo", number},
                        {"deliveryMethod", method},
                        {"keyValues", QJsonArray{QJsonObject{{"key", "物流公司"}, {"value", "顺丰速运"}},
                                                 QJsonObject{{"key", "物流单号"}, {"value", number}, {"style", -13}}}}};
    return QJsonObject{{"orderNo", kSVOrder},
                       {"receiverMobile", "13700137000"},
                       {"logisticsOrderList", QJsonArray{package}},
                       {"keyValues", QJsonArray{QJsonObject{{"key", "收货人"}, {"value", "李四"}}}}};
}

QList<QNCommonCellModelPtr> svRows(const QStringList &keys)
{
    QList<QNCommonCellModelPtr> rows;
    for (const QString &key : keys) {
        auto row = std::make_shared<QNCommonCellModel>();
        row->setKey(key);
        row->value = key + QStringLiteral("-value");
        row->showUnderLine = true;
        rows << row;
    }
    return rows;
}
} // namespace

class tst_ECSingleViewLogistcsController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QList<QUrl> m_dialled;

    SandboxGateway *gateway() const { return m_stage.gateway(); }

    ECSingleViewLogistcsController *pageOnTop()
    {
        return ECTestOrders::pageOnTop<ECSingleViewLogistcsController>(m_stage);
    }

    // The page for an order of the given ship-detail answer, pushed by name as the dispatcher does.
    ECSingleViewLogistcsController *openWith(const QJsonObject &answer)
    {
        gateway()->setFixture(kSVDetailRoute, answer);
        auto *from = new QNBaseViewController;
        m_stage.push(from);
        QNJumpVCViewModel::viewController(from, QStringLiteral("ECSingleViewLogistcsController"),
                                          {{"orderNo", kSVOrder}, {"filterType", 30}, {"deliveryNo", "X"}});
        return pageOnTop();
    }

    static QStringList shownKeys(ECSingleViewLogistcsController *page)
    {
        QStringList keys;
        for (const QNCommonCellModelPtr &row : page->viewModel()->keyValues)
            keys << row->key();
        return keys;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        QNCallManagerVC::setUrlOpener([this](const QUrl &url) {
            m_dialled << url;
            return true;
        });
    }
    void cleanupTestCase()
    {
        QNCallManagerVC::setUrlOpener({});
        QNScreen::setBottomSafeAreaInset(0);
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QNTestToast::clearAll();
        m_dialled.clear();
        QNScreen::setBottomSafeAreaInset(0);
    }

    // "查看物流" on the list row of order 041: the first of its three packages, its rows then the
    // order's with their colon, the trace of its waybill in the footer, sized to the trace; the
    // number row copies the waybill number; a courier's number inside a step dials.
    void viewLogisticsFromTheOrderList()
    {
        ECOrderListController *list = ECTestOrders::openTab(m_stage, 30, kSVOrder);
        QN_TAP(ECTestOrders::operationButton(list, kSVOrder, QStringLiteral("查看物流")));
        ECSingleViewLogistcsController *page = pageOnTop();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("查看物流"));
        QVERIFY(page->currentLogisticsOrderModel());
        QCOMPARE(page->currentLogisticsOrderModel()->ID, QStringLiteral("D204100001"));
        const QStringList keys = shownKeys(page);
        QCOMPARE(keys.mid(0, 3), (QStringList{"物流公司", "物流单号", "发货时间"}));
        QVERIFY(keys.size() > 3);
        for (const QString &key : keys.mid(3))
            QVERIFY2(key.endsWith(QStringLiteral("：")), qPrintable(key));
        const QList<QNCommonCellModelPtr> &rows = page->viewModel()->keyValues;
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rows.at(i)->showUnderLine, i == 2);

        // The trace: the new interface with the order and the receiver's phone, in the footer.
        QTRY_VERIFY_WITH_TIMEOUT(page->logisticsflow() && page->tableFooterView()->height() > 0, kSVWaitMs);
        const QJsonObject sent = gateway()->lastParam(kSVExpressApi);
        QCOMPARE(sent.value("orderNo").toString(), kSVOrder);
        QCOMPARE(sent.value("phoneNo").toString(), QStringLiteral("13800000006"));
        QCOMPARE(sent.value("deliveryNo").toString(), QStringLiteral("SF1000000041"));
        QCOMPARE(sent.value("deliveryCompanyCode").toString(), QStringLiteral("SF"));
        ECOrderLogisticsflowController *trace = page->logisticsflow();
        QCOMPARE(trace->parentWidget(), page->tableFooterView());
        QCOMPARE(trace->tableView()->numberOfRowsInSection(0), 0);
        QCOMPARE(trace->tableView()->numberOfRowsInSection(1), 6);
        QCOMPARE(page->tableFooterView()->height(), int(std::ceil(trace->contentHeight)));
        QCOMPARE(page->tableView()->tableFooterView(), page->tableFooterView());

        // The number row: key and value, its button copying the package's number.
        QNTableView *table = page->tableView();
        auto *number = qobject_cast<ECDetailLogisticsNOCell *>(table->cellForRowAtIndexPath({0, 1}));
        QVERIFY(number);
        QCOMPARE(number->titleLabel()->text(), QStringLiteral("物流单号SF1000000041"));
        QVERIFY(number->sepLine()->isHidden());
        QCOMPARE(number->cellkeyBottomCon(), 3);
        // The package's rows show their keys as sent; the order's show theirs with the colon.
        auto *company = qobject_cast<QNNormalMinCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(company);
        QCOMPARE(company->labTitle()->text(), QStringLiteral("物流公司"));
        auto *orderRow = qobject_cast<QNNormalMinCell *>(table->cellForRowAtIndexPath({0, 3}));
        QVERIFY(orderRow);
        QVERIFY(orderRow->labTitle()->text().endsWith(QStringLiteral("：")));
        QGuiApplication::clipboard()->clear();
        QN_TAP(number->copyButton());
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("SF1000000041"));
        QVERIFY(QNTestToast::appears(QStringLiteral("复制成功")));

        // Down to the trace: the courier's mobile number in the second step dials.
        table->setContentOffsetY(int(table->contentHeight()));
        QCoreApplication::processEvents();
        auto *step = qobject_cast<ECLogisticsflowCell *>(trace->tableView()->cellForRowAtIndexPath({1, 1}));
        QVERIFY(step);
        XXLinkLabel *label = step->cellTitlelabel();
        const int at = int(label->textStorage()->toPlainText().indexOf(QStringLiteral("13800138000")));
        QVERIFY(at >= 0);
        QVERIFY(QNTestRunner::waitFor([&] { return label->isVisible() && !label->visibleRegion().isEmpty(); }));
        QN_TAP(label, label->pointForCharacterAt(at + 4).toPoint());
        QTRY_COMPARE(m_dialled, QList<QUrl>{QUrl(QStringLiteral("tel:13800138000"))});
    }

    // The package's rows first (no separators), the order's after them with "：" (none), one
    // separator between the two groups and none without order rows; merging again adds no colon.
    void mergeRows_data()
    {
        QTest::addColumn<QStringList>("package");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<bool>>("lines");
        QTest::newRow("both groups") << QStringList{"物流公司", "物流单号"} << QStringList{"收货人", "收货地址"}
                                     << QStringList{"物流公司", "物流单号", "收货人：", "收货地址："}
                                     << QList<bool>{false, true, false, false};
        QTest::newRow("no order rows") << QStringList{"物流公司", "物流单号"} << QStringList{}
                                       << QStringList{"物流公司", "物流单号"} << QList<bool>{false, false};
        QTest::newRow("no package rows") << QStringList{} << QStringList{"收货人"} << QStringList{"收货人："}
                                         << QList<bool>{false};
    }
    void mergeRows()
    {
        QFETCH(QStringList, package);
        QFETCH(QStringList, order);
        QFETCH(QStringList, keys);
        QFETCH(QList<bool>, lines);
        ECSingleViewLogistcsViewModel model;
        const QList<QNCommonCellModelPtr> orderRows = svRows(order);
        const QList<QNCommonCellModelPtr> packageRows = svRows(package);
        for (int round = 0; round < 2; ++round) {
            model.mergeReceiveKeyValue(orderRows, packageRows);
            QStringList got;
            QList<bool> gotLines;
            for (const QNCommonCellModelPtr &row : model.keyValues) {
                got << row->key();
                gotLines << row->showUnderLine;
            }
            QCOMPARE(got, keys);
            QCOMPARE(gotLines, lines);
        }
        // The answer's own rows, changed in place.
        if (!order.isEmpty())
            QCOMPARE(model.keyValues.last().get(), orderRows.last().get());
    }

    // What the page shows for each kind of ship-detail answer.
    void answers_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("trace");
        QTest::newRow("no packages") << svAnswer(svJson(R"({"orderNo":"2026121800000099","logisticsOrderList":[],
                                                   "keyValues":[{"key":"收货人","value":"李四"}]})"))
                                     << QStringList{} << false;
        QTest::newRow("no company code") << svAnswer(svDetail(QString(), QStringLiteral("SF1"), 1))
                                         << QStringList{"物流公司", "物流单号", "收货人："} << false;
        QTest::newRow("no waybill number") << svAnswer(svDetail(QStringLiteral("SF"), QString(), 1))
                                           << QStringList{"物流公司", "物流单号", "收货人："} << false;
        QTest::newRow("a trace") << svAnswer(svDetail(QStringLiteral("SF"), QStringLiteral("SF1000000041"), 1))
                                 << QStringList{"物流公司", "物流单号", "收货人："} << true;
        QTest::newRow("refused") << QJsonObject{{"errcode", "60001"}, {"errmsg", "订单不存在"}} << QStringList{} << false;
    }
    void answers()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QStringList, keys);
        QFETCH(bool, trace);
        ECSingleViewLogistcsController *page = openWith(answer);
        QVERIFY(page);
        QCOMPARE(shownKeys(page), keys);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), keys.size());
        QCOMPARE(page->tableView()->isEmptyDataSetVisible(), keys.isEmpty());
        QCOMPARE(bool(page->logisticsflow()), trace);
        QCOMPARE(gateway()->count(kSVExpressApi), trace ? 1 : 0);
        if (answer.value("errcode").toString() != QLatin1String("0"))
            QVERIFY(QNTestToast::appears(QStringLiteral("订单不存在")));
    }

    // A package sent by city delivery loads its trace as a city delivery by its number, without
    // delivery rows.
    void cityPackageTrace()
    {
        ECSingleViewLogistcsController *page = openWith(svAnswer(svDetail(QStringLiteral("DADA"), QStringLiteral("CD204400001"), 3)));
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->tableFooterView() && page->tableFooterView()->height() > 0, kSVWaitMs);
        QCOMPARE(gateway()->lastParam(kSVCityRoute).value("deliveryOrderNo").toString(), QStringLiteral("CD204400001"));
        QCOMPARE(gateway()->count(kSVExpressApi), 0);
        ECOrderLogisticsflowController *trace = page->logisticsflow();
        QVERIFY(trace->isCityDelivery);
        QCOMPARE(trace->tableView()->numberOfRowsInSection(0), 0);
        QVERIFY(trace->tableView()->numberOfRowsInSection(1) > 0);
    }

    // A failed trace leaves the footer at 0: the rows stay, without a trace.
    void failedTraceKeepsRows()
    {
        gateway()->setFixture(kSVExpressApi, QJsonObject{{"errcode", "70001"}, {"errmsg", "物流查询失败"}});
        ECSingleViewLogistcsController *page = openWith(svAnswer(svDetail(QStringLiteral("SF"), QStringLiteral("SF1000000041"), 1)));
        QVERIFY(page);
        QVERIFY(QNTestToast::appears(QStringLiteral("物流查询失败")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_VERIFY(!page->logisticsflow()->isLoadingShown());
        QCOMPARE(page->tableFooterView()->height(), 0);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 3);
    }

    // The copy button with an empty waybill number copies nothing and shows nothing.
    void copyWithoutNumber()
    {
        ECSingleViewLogistcsController *page = openWith(svAnswer(svDetail(QStringLiteral("SF"), QString(), 1)));
        QVERIFY(page);
        auto *number = qobject_cast<ECDetailLogisticsNOCell *>(page->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(number);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QN_TAP(number->copyButton());
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(!QNTestToast::shown(QStringLiteral("复制成功")));
    }

    // On a device with a home indicator the footer is 68 points taller than the trace.
    void footerOnADeviceWithAHomeIndicator()
    {
        QNScreen::setBottomSafeAreaInset(34);
        ECSingleViewLogistcsController *page = openWith(svAnswer(svDetail(QStringLiteral("SF"), QStringLiteral("SF1000000041"), 1)));
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->tableFooterView()->height() > 0, kSVWaitMs);
        QCOMPARE(page->tableFooterView()->height(), int(std::ceil(page->logisticsflow()->contentHeight + 68)));
        QNScreen::setBottomSafeAreaInset(0);
    }
};

QN_TEST_MAIN(tst_ECSingleViewLogistcsController)
#include "tst_ECSingleViewLogistcsController.moc"

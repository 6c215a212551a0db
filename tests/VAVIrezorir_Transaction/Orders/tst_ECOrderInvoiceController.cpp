// The invoice page: opened from the detail's invoice operation through the operation dispatcher
// and the push by class name, it draws the invoice sections it is handed (each section's first row
// marked top and its last bottom, a single row both), takes only its own parameter, and opens on
// an order without invoice rows as an empty titled page. It never asks the server.

#include "QNTestMain.h"
#include "ECOrderDetailViewModel.h"
#include "ECOrderInvoiceController.h"
#include "ECOrderOpBtnListViewModel.h"
#include "PZAnimationClock.h"
#include "QNCommonCell.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
QNCommonCellModelPtr invoicePageRow(const QString &key, const QString &value, double upSpacing = 0)
{
    auto row = std::make_shared<QNCommonCellModel>();
    row->setKey(key);
    row->value = value;
    row->upSpacing = upSpacing;
    return row;
}

// Invoice rows as the detail answer carries them: sections open at upSpacing > 0.
QList<QNCommonCellModelPtr> invoicePageRows(const QList<int> &sizes)
{
    QList<QNCommonCellModelPtr> rows;
    for (int section = 0; section < sizes.size(); ++section)
        for (int i = 0; i < sizes.at(section); ++i)
            rows.append(invoicePageRow(QStringLiteral("键%1-%2").arg(section + 1).arg(i + 1),
                                   QStringLiteral("值%1-%2").arg(section + 1).arg(i + 1), i == 0 ? 10 : 0));
    return rows;
}
} // namespace

class tst_ECOrderInvoiceController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    // Opens the invoice page of `order` the way the detail does: its invoice operation goes to
    // the dispatcher, whose page is pushed by class name with the dispatcher's parameters.
    ECOrderInvoiceController *openFromDetail(const ECOrderModelPtr &order, QVariantMap *pushed = nullptr)
    {
        ECOrderDetailViewModel detail;
        detail.orderNo = order->orderNo;
        detail.orderDetail = order;
        ECOrderOpListModel operation;
        operation.operationType = 1002;
        operation.parameter.insert(QStringLiteral("parameter"), detail.orderOpenInvoicekeyValue());
        ECOrderOpBtnListViewModel dispatcher;
        dispatcher.isDetail = true;
        QString vcName;
        QVariantMap params;
        dispatcher.opAction(operation, *order, 0, std::nullopt,
                            [&](quint64, const QString &name, const QVariantMap &parameter, const ECOrderOpListModel &) {
                                vcName = name;
                                params = parameter;
                            });
        if (vcName != QLatin1String("ECOrderInvoiceController"))
            return nullptr;
        if (pushed)
            *pushed = params;
        QWidget *page = QNJumpVCViewModel::viewController(m_harness.navigation()->topViewController(), vcName, false,
                                                          params);
        QTest::qWait(20);
        return qobject_cast<ECOrderInvoiceController *>(page);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void cleanup() { QVERIFY(m_harness.reset()); }

    // Each section shows its rows; the first row of a section is its top row and the last its
    // bottom row, so a section of one row is both.
    void sections_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("2, 1 and 3 rows") << QList<int>{2, 1, 3};
        QTest::newRow("one section of one row") << QList<int>{1};
        QTest::newRow("no invoice rows") << QList<int>();
    }
    void sections()
    {
        QFETCH(QList<int>, sizes);
        auto order = std::make_shared<ECOrderModel>();
        order->orderNo = QStringLiteral("2026121800000001");
        order->setInvoiceInfoKeyValues(invoicePageRows(sizes));
        QVariantMap pushed;
        ECOrderInvoiceController *page = openFromDetail(order, &pushed);
        QVERIFY(page);
        QCOMPARE(m_harness.navigation()->topViewController(), page);
        QVERIFY(page->isVisible());
        QCOMPARE(page->windowTitle(), QStringLiteral("开票信息"));
        QVERIFY(pushed.contains(QStringLiteral("orderNo")));
        QNTableView *table = page->tableView();
        QCOMPARE(table->style(), QNTableView::Style::Grouped);
        QVERIFY(!table->refreshHeader() || table->refreshHeader()->isRefreshHidden());
        QCOMPARE(table->numberOfSections(), int(sizes.size()));
        for (int section = 0; section < sizes.size(); ++section) {
            QCOMPARE(table->numberOfRowsInSection(section), sizes.at(section));
            QCOMPARE(table->headerViewForSection(section)->height(), 15);
            for (int row = 0; row < sizes.at(section); ++row) {
                auto *cell = qobject_cast<QNCommonCell *>(table->cellForRowAtIndexPath({section, row}));
                QVERIFY2(cell, qPrintable(QStringLiteral("%1-%2").arg(section).arg(row)));
                QVERIFY(cell->isVisible());
                QCOMPARE(cell->titleLabel()->text(), QStringLiteral("键%1-%2").arg(section + 1).arg(row + 1));
                const QNCommonCellModelPtr model = page->keyValues().at(section).at(row);
                QCOMPARE(model->isTop, row == 0);
                QCOMPARE(model->isBottom, row == sizes.at(section) - 1);
                QCOMPARE(table->rectForRowAtIndexPath({section, row}).height(), model->cellHeight());
            }
        }
    }

    // Only keyValues is the page's: the order, its number and the list's values are dropped.
    void onlyItsOwnParameter()
    {
        auto *page = new ECOrderInvoiceController;
        const QList<QNCommonCellSection> sections{{invoicePageRow(QStringLiteral("发票抬头"), QStringLiteral("某公司"))}};
        const QStringList applied = QNJumpVCViewModel::applyParameters(
            page, {{QStringLiteral("keyValues"), QVariant::fromValue(sections)},
                   {QStringLiteral("orderNo"), QStringLiteral("2026121800000001")},
                   {QStringLiteral("filterType"), 3},
                   {QStringLiteral("orderModel"), QVariant::fromValue(ECOrderModel())}});
        QCOMPARE(applied, QStringList{QStringLiteral("keyValues")});
        QCOMPARE(page->keyValues().size(), 1);
        QCOMPARE(page->keyValues().first().first()->key(), QStringLiteral("发票抬头"));
        delete page;
    }

    // Sections given in other shapes: shared rows in plain lists, or the server's row objects;
    // anything that is no row is left out.
    void otherShapes()
    {
        auto *page = new ECOrderInvoiceController;
        QVariantList shared;
        shared.append(QVariant(QVariantList{QVariant::fromValue(invoicePageRow(QStringLiteral("税号"), QStringLiteral("91")))}));
        page->setKeyValuesVariant(shared);
        QCOMPARE(page->keyValues().size(), 1);
        QCOMPARE(page->keyValues().first().size(), 1);
        QCOMPARE(page->keyValues().first().first()->key(), QStringLiteral("税号"));
        const QVariantList server{
            QVariantList{QVariantMap{{"key", "发票类型"}, {"value", "电子普通发票"}}, QVariant(42), QVariant("x")},
            QVariantList{QVariantMap{{"key", "开票金额"}, {"value", "￥20.00"}}}};
        page->setKeyValuesVariant(server);
        QCOMPARE(page->keyValues().size(), 2);
        QCOMPARE(page->keyValues().at(0).size(), 1);
        QCOMPARE(page->keyValues().at(0).first()->value, QStringLiteral("电子普通发票"));
        QCOMPARE(page->keyValues().at(1).first()->key(), QStringLiteral("开票金额"));
        page->setKeyValuesVariant(QVariant(QStringLiteral("not sections")));
        QVERIFY(page->keyValues().isEmpty());
        delete page;
    }
};

QN_TEST_MAIN(tst_ECOrderInvoiceController)
#include "tst_ECOrderInvoiceController.moc"

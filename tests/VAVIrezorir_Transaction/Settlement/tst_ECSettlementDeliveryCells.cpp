// The rows the settlement's personnel and delivery modules share: the title-and-detail row,
// the delivery-time row (asterisk only when a time is required, the chosen time), and the
// fixed delivery row of a virtual-goods bill.

#include "QNTestMain.h"
#include "ECSettlementDeliveryExtensionModel.h"
#include "ECSettlementDistributionTimeCell.h"
#include "ECSettlementPersonnelInfoCell.h"
#include "ECVirtualGoodsDeliveryTypeCell.h"
#include "QNClassRegistry.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

class tst_ECSettlementDeliveryCells : public QObject
{
    Q_OBJECT

    template<class Cell>
    std::unique_ptr<Cell> shownCell(const QNBaseModelPtr &row, int height)
    {
        auto cell = std::make_unique<Cell>();
        cell->resize(375, height);
        cell->setBaseModel(row);
        cell->show();
        return cell;
    }

private slots:
    void initTestCase() { VAVIrezorir_TransactionModule::registerModule(); }

    void cellsAreMadeByClassName_data()
    {
        QTest::addColumn<QString>("className");
        QTest::newRow("personnel") << QStringLiteral("ECSettlementPersonnelInfoCell");
        QTest::newRow("delivery time") << QStringLiteral("ECSettlementDistributionTimeCell");
        QTest::newRow("virtual goods") << QStringLiteral("ECVirtualGoodsDeliveryTypeCell");
    }
    void cellsAreMadeByClassName()
    {
        QFETCH(QString, className);
        std::unique_ptr<QObject> made(QNClassRegistry::instance().create(className));
        QVERIFY(made);
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), className);
    }

    void personnelRowShowsTitleContentOrPlaceholder()
    {
        auto row = std::make_shared<ECSettlementDeliveryExtensionModel>();
        row->title = QStringLiteral("自提点");
        row->placeholder = QStringLiteral("请选择自提点");
        auto cell = shownCell<ECSettlementPersonnelInfoCell>(row, 50);
        QCOMPARE(cell->nameLabel()->text(), QStringLiteral("自提点"));
        QCOMPARE(cell->detailField()->text(), QString());
        QCOMPARE(cell->detailField()->placeholderText(), QStringLiteral("请选择自提点"));
        row->content = QStringLiteral("西湖店");
        cell->setBaseModel(row);
        QCOMPARE(cell->detailField()->text(), QStringLiteral("西湖店"));
        QVERIFY(cell->detailField()->isReadOnly());
    }

    void deliveryTimeRow_data()
    {
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("content");
        QTest::newRow("required, nothing chosen") << true << QString();
        QTest::newRow("optional, month and day") << false << QStringLiteral("5月12日");
        QTest::newRow("required, date and slot") << true << QStringLiteral("2026-12-20 09:00-12:00");
    }
    void deliveryTimeRow()
    {
        QFETCH(bool, required);
        QFETCH(QString, content);
        auto row = std::make_shared<ECSettlementDeliveryExtensionModel>();
        row->cellType = ECSettlementDeliveryExtensionModel::DistributionTimeCell;
        row->isRequire = required;
        row->content = content;
        auto cell = shownCell<ECSettlementDistributionTimeCell>(row, 50);
        QCOMPARE(cell->leftTitleLabel()->text(), QStringLiteral("配送时间"));
        QCOMPARE(cell->requireLabel()->isVisible(), required);
        QCOMPARE(cell->requireLabel()->text(), QStringLiteral("*"));
        QCOMPARE(cell->contentLabel()->text(), content);
        QVERIFY(cell->rightArrow()->isVisible());
        QVERIFY(!cell->rightArrow()->pixmap().isNull());
        // The content runs up to the arrow, never over it.
        QVERIFY(cell->contentLabel()->geometry().right() < cell->rightArrow()->geometry().left());
        QCOMPARE(cell->rightArrow()->geometry().right() + 1, 375 - 15);
    }

    void virtualGoodsRowShowsItsFixedTexts()
    {
        auto row = std::make_shared<ECSettlementDeliveryExtensionModel>();
        row->title = QStringLiteral("配送方式");
        row->content = QStringLiteral("快递发货");
        auto cell = shownCell<ECVirtualGoodsDeliveryTypeCell>(row, 70);
        QCOMPARE(cell->titleLabel()->text(), QStringLiteral("配送方式"));
        QCOMPARE(cell->deliveryLabel()->text(), QStringLiteral("自动发货"));
        QCOMPARE(cell->detailLabel()->text(), QStringLiteral("支付成功后自动发放优惠券"));
        QCOMPARE(cell->deliveryLabel()->geometry().top(), 15);
        QCOMPARE(cell->deliveryLabel()->geometry().height(), 19);
        QCOMPARE(cell->detailLabel()->geometry().top(), 15 + 19 + 5);
        QCOMPARE(cell->detailLabel()->geometry().height(), 17);
        QCOMPARE(cell->deliveryLabel()->geometry().right(), cell->detailLabel()->geometry().right());
    }
};

QN_TEST_MAIN(tst_ECSettlementDeliveryCells)
#include "tst_ECSettlementDeliveryCells.moc"

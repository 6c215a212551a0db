// The rows the settlement's personnel and delivery modules share: the title-and-detail row,
// the delivery-time row (asterisk only when a time is required, the chosen time), and the
// fixed delivery row of a virtual-goods bill; the delivery-time picker's columns, preselection
// and confirm, which never hands back half a choice.

#include "QNTestMain.h"
#include "ECSettlementDeliveryExtensionModel.h"
#include "ECSettlementDistributionTimeCell.h"
#include "ECSettlementDistributionTimeController.h"
#include "PZAnimationClock.h"
#include "QNTestInput.h"
#include "ECSettlementPersonnelInfoCell.h"
#include "ECVirtualGoodsDeliveryTypeCell.h"
#include "QNClassRegistry.h"
#include "QNLine.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        VAVIrezorir_TransactionModule::registerModule();
    }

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
        QTest::newRow("an option named like markup") << false << QStringLiteral("<b>上午</b>");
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
        // The server's option names are shown character for character, never as markup.
        QCOMPARE(cell->contentLabel()->textFormat(), Qt::PlainText);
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

    // Month-and-day offers: the first value's days fill the second column; choosing another
    // first value replaces them; a previous choice no longer offered selects nothing, and a
    // confirm then hands nothing back, as with no offers at all.
    // The panel: the wheel 250 high, under it the two 45-high buttons, a half-point line in
    // E4E4EE along their top edge; 295 high in all on a phone without a home indicator.
    void timePickerPanelLook()
    {
        QWidget host;
        host.resize(375, 812);
        host.show();
        auto *picker = new ECSettlementDistributionTimeController;
        picker->showFromParentVc(&host);
        QTRY_VERIFY(picker->isPresented());
        QWidget *panel = picker->popView();
        QTRY_COMPARE(panel->geometry(), QRect(0, 812 - 295, 375, 295));
        QCOMPARE(picker->pickerView()->geometry(), QRect(0, 0, 375, 250));
        QCOMPARE(picker->cancelButton()->geometry(), QRect(0, 250, 187, 45));
        QCOMPARE(picker->confirmButton()->geometry(), QRect(187, 250, 188, 45));
        const QList<QNLineView *> lines = panel->findChildren<QNLineView *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(lines.size(), 1);
        QNLineView *line = lines.constFirst();
        QCOMPARE(line->points(), 0.5);
        QCOMPARE(line->color(), QColor(0xE4, 0xE4, 0xEE));
        QCOMPARE(line->geometry().top(), 250);
        QCOMPARE(line->geometry().width(), 375);
        QVERIFY(line->isVisible());
        QN_TAP(picker->cancelButton());
        QTRY_VERIFY(!picker->isPresented());
    }

    void timePickerColumnsAndConfirm()
    {
        QWidget host;
        host.resize(375, 812);
        host.show();
        const QList<ECOBDeliveryDatetimeListModel> offers = [] {
            ECOBDeliveryDatetimeListModel may;
            may.date = QStringLiteral("5");
            may.time = {QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("20")};
            ECOBDeliveryDatetimeListModel june;
            june.date = QStringLiteral("6");
            june.time = {QStringLiteral("1")};
            return QList<ECOBDeliveryDatetimeListModel>{may, june};
        }();
        QList<QStringList> handed;
        auto open = [&](const QList<ECOBDeliveryDatetimeListModel> &list, const QString &date, const QString &time) {
            auto *picker = new ECSettlementDistributionTimeController;
            picker->setTitlesForPickView({QStringLiteral("月"), QStringLiteral("日")});
            picker->setDataSource(list);
            picker->configSelectedDate(date, time);
            picker->didClickConfirmBlock = [&handed](const QString &d, const QString &t) { handed.append({d, t}); };
            picker->showFromParentVc(&host);
            return picker;
        };

        ECSettlementDistributionTimeController *picker = open(offers, QString(), QString());
        QTRY_VERIFY(picker->isPresented());
        QCOMPARE(picker->dateList(), (QStringList{"5", "6"}));
        QCOMPARE(picker->selectedDate(), QStringLiteral("5"));
        QCOMPARE(picker->selectedTime(), QStringLiteral("10"));
        QCOMPARE(picker->numberOfRowsInSection(1), 3);
        picker->pickerView()->selectRow(2, 1);
        picker->pickerView()->selectRow(1, 0);
        // June has one day: its column shows it and it is what goes back.
        QCOMPARE(picker->timeList(), (QStringList{"1"}));
        QCOMPARE(picker->selectedTime(), QStringLiteral("1"));
        QN_TAP(picker->confirmButton());
        QTRY_COMPARE(handed, (QList<QStringList>{{"6", "1"}}));

        // Reopened with a choice the server still offers: that choice.
        picker = open(offers, QStringLiteral("5"), QStringLiteral("12"));
        QTRY_VERIFY(picker->isPresented());
        QCOMPARE(picker->selectedDate(), QStringLiteral("5"));
        QCOMPARE(picker->selectedTime(), QStringLiteral("12"));
        QN_TAP(picker->cancelButton());
        QTRY_VERIFY(!picker->isPresented());
        QCOMPARE(handed.size(), 1);

        // A first value no longer offered, and no offers at all: confirm changes nothing.
        for (const auto &list : {offers, QList<ECOBDeliveryDatetimeListModel>()}) {
            picker = open(list, QStringLiteral("7"), QStringLiteral("3"));
            QTRY_VERIFY(picker->isPresented());
            QCOMPARE(picker->selectedDate(), QString());
            QCOMPARE(picker->timeList(), QStringList());
            QN_TAP(picker->confirmButton());
            QTRY_VERIFY(!picker->isPresented());
            QCOMPARE(handed.size(), 1);
        }
    }
};

QN_TEST_MAIN(tst_ECSettlementDeliveryCells)
#include "tst_ECSettlementDeliveryCells.moc"

// The settlement's goods module as the cashier sees it: the count header, one row per goods and
// gift with their prices and refund marks, the total footer, the row heights that make the
// module's height, and a reused row that forgets the marks of the goods it showed before.

#include "QNTestMain.h"
#include "ECCurrencySetting.h"
#include "ECOBSettlementTotalModel.h"
#include "ECSettlementSingleGoodsCell.h"
#include "ECSettlementTotalGoodsFooterCell.h"
#include "ECSettlementTotalGoodsHeaderCell.h"
#include "ECSettlementTotalGoodsInfoModel.h"
#include "ECSettlementTotalGoodsInfoVC.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {
// This is the full-width yen sign, a different character from the half-width "¥". The expected
// prices below must be typed with the same one or the comparisons fail.
const QString kSgiSign = QStringLiteral("￥");

// Builds one goods record as the server would send it. A default QJsonValue is Null, not
// Undefined, so leaving out rightConfig or passing QJsonValue() writes the key with a null value.
// A key is dropped only for an explicitly undefined value.
QJsonObject sgiGoods(const QString &title, const QJsonValue &sale, const QJsonValue &origin, int buyNum,
                     const QJsonValue &rightConfig = QJsonValue())
{
    // The SKU text is derived from the title, so "T恤" gives "T恤-规格". The picture address points at
    // the local machine, so no outside server is involved.
    QJsonObject goods{{"goodsTitle", title}, {"buyNum", buyNum}, {"skuAttrInfoStr", title + "-规格"},
                      {"skuImage", "http://127.0.0.1:1/none.png"}};
    if (!sale.isUndefined())
        goods.insert("salePrice", sale);
    if (!origin.isUndefined())
        goods.insert("originSalePrice", origin);
    if (!rightConfig.isUndefined())
        goods.insert("goodsRightConfig", rightConfig);
    return goods;
}

// The count is passed in and not worked out from the lists, so callers must keep the two in step:
// 2 shirts, 1 T-shirt and 1 gift make 4.
ECOBSettlementTotalModel sgiAnswer(const QJsonArray &commodity, const QJsonArray &gifts, const QJsonValue &goodsAmount,
                                   int count)
{
    QJsonObject data{{"goodsTotalNum", count}, {"commodity", commodity}, {"giftList", gifts}};
    if (!goodsAmount.isUndefined())
        data.insert("goodsAmount", goodsAmount);
    // Going through the mapper from JSON means the tests also cover how text, numbers and nulls in
    // an answer turn into model values.
    return QNModelMapper::map<ECOBSettlementTotalModel>(data);
}
} // namespace

// The tests share one stage, which is started once and reset before each of them. Each builds an
// answer, shows it with show() and then inspects both the row models and the cells made from them.
class tst_ECSettlementGoodsInfo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // Puts a new module on the stage and fills it. The answer is passed on as a pointer, so the
    // caller keeps it alive while the module is in use; the tests hold it in a local variable.
    ECSettlementTotalGoodsInfoVC *show(ECOBSettlementTotalModel *answer)
    {
        auto *module = new ECSettlementTotalGoodsInfoVC;
        m_stage.push(module);
        // The rows have to exist before the table is reloaded, since the reload makes its cells
        // from them.
        module->viewModel()->setSettlementSubData(answer);
        module->tableView()->reloadData();
        // Lets the event loop run for a moment, so that posted layout and paint work is done
        // before the cells are inspected.
        QTest::qWait(10);
        return module;
    }

    // Gives typed access to a row model. The cast is unchecked and is used for the header and
    // footer rows too, so it relies on all rows of this module sharing one model type.
    static const ECSettlementTotalGoodsInfoModel *row(ECSettlementTotalGoodsInfoVC *module, int index)
    {
        return static_cast<const ECSettlementTotalGoodsInfoModel *>(module->viewModel()->dataList().at(index).get());
    }

private slots:
    void initTestCase()
    {
        // QVERIFY leaves the function on failure, and a failed initTestCase() makes Qt Test skip
        // the tests, so none runs without its folder, stage or theme.
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_TransactionModule::registerModule();
        ECCurrencySetting::sharedmanager().setCurrencySign(kSgiSign);
    }

    void cleanupTestCase() { m_stage.finish(); }
    // Runs before each test function and each data row, so no test sees a module pushed by an
    // earlier one.
    void init() { QVERIFY(m_stage.reset()); }

    void rowsOfGoodsAndGifts()
    {
        // Prices come both as text and as numbers, and both must be formatted alike. The total
        // fits the bought goods: 2 * 59.90 + 20 = 139.80.
        ECOBSettlementTotalModel answer = sgiAnswer(
            {sgiGoods("衬衫", "59.9", "79.9", 2, 3), sgiGoods("T恤", 20, 20, 1)},
            {sgiGoods("赠品袜子", 0, QJsonValue(), 1, 1)}, "139.80", 4);
        ECSettlementTotalGoodsInfoVC *module = show(&answer);
        // One header, two bought goods, one gift and one footer.
        QCOMPARE(module->viewModel()->dataList().size(), 5);
        QCOMPARE(row(module, 0)->title, QStringLiteral("商品总数：4 件"));
        QCOMPARE(row(module, 1)->goodsNum, QStringLiteral("x2"));
        QCOMPARE(row(module, 1)->goodsPrice, QStringLiteral("￥59.90"));
        QCOMPARE(row(module, 1)->originSalePrice, QStringLiteral("￥79.90"));
        // An original price is shown only if it differs from the sale price, so 20 against 20
        // leaves the text empty.
        QCOMPARE(row(module, 2)->originSalePrice, QString()); // equal to the sale price
        // A gift's price of zero is still printed as a price and not left blank.
        QCOMPARE(row(module, 3)->goodsPrice, QStringLiteral("￥0.00"));
        QCOMPARE(row(module, 3)->originSalePrice, QString()); // none
        QCOMPARE(row(module, 4)->title, QStringLiteral("合计"));
        QCOMPARE(row(module, 4)->content, QStringLiteral("￥139.80"));
        // Heights: header 50, goods 82.5, the last bought goods 80, the gift 82.5, footer 50.
        QCOMPARE(row(module, 1)->cellHeight, 82.5);
        QCOMPARE(row(module, 2)->cellHeight, 80.0);
        QCOMPARE(row(module, 3)->cellHeight, 82.5);
        // The sum is 345. Both the last bought goods and the gift after it have their own heights,
        // so moving a row between the two lists can change the total.
        QCOMPARE(module->viewModel()->viewHeight(), 50 + 82.5 + 80 + 82.5 + 50);

        // What the cells show.
        QNTableView *table = module->tableView();
        // The index path is section, then row. qobject_cast gives null both for a missing cell and
        // for one of another class, so the QVERIFY after it covers the two cases.
        auto *header = qobject_cast<ECSettlementTotalGoodsHeaderCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(header);
        QCOMPARE(header->titleLabel()->text(), QStringLiteral("商品总数：4 件"));
        auto *shirt = qobject_cast<ECSettlementSingleGoodsCell *>(table->cellForRowAtIndexPath({0, 1}));
        QVERIFY(shirt);
        QCOMPARE(shirt->priceLabel()->text(), QStringLiteral("￥59.90"));
        QVERIFY(shirt->originPriceLabel()->font().strikeOut());
        QCOMPARE(shirt->originPriceLabel()->text(), QStringLiteral("￥79.90"));
        QCOMPARE(shirt->goodsNumLabel()->text(), QStringLiteral("x2"));
        // Kind 3: two available marks in place of the SKU text.
        QVERIFY(shirt->skuLabel()->isHidden());
        QCOMPARE(shirt->markLabels().size(), 2);
        QCOMPARE(shirt->markLabels().at(0)->text(), QStringLiteral("支持随时退"));
        QCOMPARE(shirt->markLabels().at(1)->text(), QStringLiteral("过期自动退"));
        QCOMPARE(shirt->markIconNames(), QStringList({"ec_virtualGoods_available", "ec_virtualGoods_available"}));
        // The second icon must start at least 10 points to the right of the first label's edge,
        // which fails if the marks overlap or are not laid out.
        QVERIFY(shirt->markIcons().at(1)->x() >= shirt->markLabels().at(0)->geometry().right() + 10);
        auto *tee = qobject_cast<ECSettlementSingleGoodsCell *>(table->cellForRowAtIndexPath({0, 2}));
        QVERIFY(tee);
        QVERIFY(tee->markLabels().isEmpty());
        // isVisibleTo() asks whether the label would show if the cell did, so the result does not
        // depend on the window being on screen.
        QVERIFY(tee->skuLabel()->isVisibleTo(tee));
        QCOMPARE(tee->skuLabel()->text(), QStringLiteral("T恤-规格"));
        auto *gift = qobject_cast<ECSettlementSingleGoodsCell *>(table->cellForRowAtIndexPath({0, 3}));
        QVERIFY(gift);
        // Kind 1 gives a single mark with the unavailable icon, where kind 3 gave two available
        // ones.
        QCOMPARE(gift->markIconNames(), QStringList({"ec_virtualGoods_inavailable"}));
        QCOMPARE(gift->markLabels().at(0)->text(), QStringLiteral("不支持退款"));
        auto *footer = qobject_cast<ECSettlementTotalGoodsFooterCell *>(table->cellForRowAtIndexPath({0, 4}));
        QVERIFY(footer);
        QCOMPARE(footer->contentLabel()->text(), QStringLiteral("￥139.80"));
    }

    void emptyAnswerShowsHeaderAndFooter()
    {
        // The lists are empty and the amount is null. Header and footer are still built, and the
        // null amount is formatted as zero.
        ECOBSettlementTotalModel answer = sgiAnswer({}, {}, QJsonValue(), 0);
        ECSettlementTotalGoodsInfoVC *module = show(&answer);
        QCOMPARE(module->viewModel()->dataList().size(), 2);
        QCOMPARE(row(module, 0)->title, QStringLiteral("商品总数：0 件"));
        QCOMPARE(row(module, 1)->content, QStringLiteral("￥0.00"));
        // A consume answer (or none) gives the module no rows and no height.
        module->viewModel()->setSettlementSubData(ECSettlementSubData());
        QCOMPARE(module->viewModel()->dataList().size(), 0);
        QCOMPARE(module->viewModel()->viewHeight(), 0.0);
    }

    void reusedRowForgetsEarlierMarks()
    {
        // The first answer has goods of kind 3, so the row carries two marks. The second puts
        // goods without a kind into the same position, where the table may use the same cell
        // again.
        ECOBSettlementTotalModel marked = sgiAnswer({sgiGoods("卡券", 10, QJsonValue(), 1, 3)}, {}, 10, 1);
        ECSettlementTotalGoodsInfoVC *module = show(&marked);
        auto *cell = qobject_cast<ECSettlementSingleGoodsCell *>(module->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(cell);
        QCOMPARE(cell->markLabels().size(), 2);
        ECOBSettlementTotalModel plain = sgiAnswer({sgiGoods("衬衫", 10, QJsonValue(), 1)}, {}, 10, 1);
        module->viewModel()->setSettlementSubData(&plain);
        module->tableView()->reloadData();
        QTest::qWait(10);
        // The cell is fetched again because the reload is free to put a different one at this
        // position.
        cell = qobject_cast<ECSettlementSingleGoodsCell *>(module->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(cell);
        QVERIFY(cell->markLabels().isEmpty());
        // markLabels() could be empty while an old label still sits in the cell. Searching all
        // child labels finds such leftovers as well.
        const QList<QLabel *> labels = cell->findChildren<QLabel *>();
        QVERIFY(std::none_of(labels.begin(), labels.end(), [](QLabel *l) { return l->text() == QStringLiteral("支持随时退"); }));
        QVERIFY(cell->skuLabel()->isVisibleTo(cell));
    }

    // The goods picture has no placeholder: a reused row shows nothing of the goods it showed
    // before while the new goods' picture loads, and nothing for a goods without a picture.
    void reusedRowDropsEarlierPicture_data()
    {
        QTest::addColumn<QString>("nextImage");
        QTest::newRow("another address") << QStringLiteral("http://127.0.0.1:1/other.png");
        QTest::newRow("no address") << QString();
    }
    void reusedRowDropsEarlierPicture()
    {
        QFETCH(QString, nextImage);
        ECOBSettlementTotalModel first = sgiAnswer({sgiGoods("衬衫", 10, QJsonValue(), 1)}, {}, 10, 1);
        ECSettlementTotalGoodsInfoVC *module = show(&first);
        auto *cell = qobject_cast<ECSettlementSingleGoodsCell *>(module->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(cell);
        // A small plain image is set directly in place of a finished download, so the test needs
        // no network and no waiting.
        QImage shirt(8, 8, QImage::Format_ARGB32);
        shirt.fill(Qt::red);
        cell->goodsImageView()->setImage(shirt); // the first goods' picture has arrived
        QJsonObject next = sgiGoods("帽子", 12, QJsonValue(), 1);
        // insert() replaces the picture address that sgiGoods() has already written.
        next.insert("skuImage", nextImage);
        ECOBSettlementTotalModel second = sgiAnswer({next}, {}, 12, 1);
        module->viewModel()->setSettlementSubData(&second);
        // There is no wait after this reload, unlike in the other tests. The old picture must be
        // gone as soon as the row is filled, not at some later turn of the event loop.
        module->tableView()->reloadData();
        cell = qobject_cast<ECSettlementSingleGoodsCell *>(module->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(cell);
        // The new price proves that the row was filled with the second goods, so the empty picture
        // checked next is not that of an unfilled cell.
        QCOMPARE(cell->priceLabel()->text(), QStringLiteral("￥12.00"));
        QVERIFY(cell->goodsImageView()->image().isNull());
    }

    // Every settlement edit brings a whole new answer; goods rows that show the same line keep
    // their cells, a line whose price changed is filled again, and every row holds the new record.
    void newAnswerRefillsOnlyChangedGoods()
    {
        // The amounts add up to 2 * 59.90 + 20 + 15 = 154.80, and the pieces to 4.
        const QJsonArray before{sgiGoods("衬衫", "59.9", "79.9", 2, 3), sgiGoods("T恤", 20, QJsonValue(), 1),
                                sgiGoods("帽子", 15, QJsonValue(), 1)};
        ECOBSettlementTotalModel first = sgiAnswer(before, {}, "154.80", 4);
        ECSettlementTotalGoodsInfoVC *module = show(&first);
        QNTableView *table = module->tableView();
        QList<ECSettlementSingleGoodsCell *> cells;
        // Showing the module may fill a cell more than once, so the counts are noted here and
        // later compared as differences, not as fixed numbers.
        QList<int> fills;
        // Rows 1 to 3 are the goods; row 0 is the header and row 4 the footer. The lists start at
        // 0, hence the r - 1 further down.
        for (int r = 1; r <= 3; ++r) {
            cells.append(qobject_cast<ECSettlementSingleGoodsCell *>(table->cellForRowAtIndexPath({0, r})));
            QVERIFY(cells.last());
            fills.append(cells.last()->dataFillCount());
        }

        // QJsonArray copies on write, so replacing an element of after leaves before as it was.
        QJsonArray after = before;
        after[1] = sgiGoods("T恤", 18, QJsonValue(), 1); // the T-shirt's price changed
        // Only the T-shirt differs, and the total falls by 2 to 152.80. The model objects are all
        // new, so unchanged rows have to be recognised by their content and not by their address.
        ECOBSettlementTotalModel second = sgiAnswer(after, {}, "152.80", 4);
        module->viewModel()->setSettlementSubData(&second);
        table->reloadData();
        QTest::qWait(10);

        for (int r = 1; r <= 3; ++r) {
            auto *cell = qobject_cast<ECSettlementSingleGoodsCell *>(table->cellForRowAtIndexPath({0, r}));
            QCOMPARE(cell, cells.at(r - 1));
            // A kept cell must still point at the record of the new answer, even if it was not
            // filled again. Otherwise it would go on holding a record of the replaced answer.
            QCOMPARE(cell->baseModel().get(), module->viewModel()->dataList().at(r).get());
        }
        QCOMPARE(cells.at(0)->dataFillCount(), fills.at(0));
        QCOMPARE(cells.at(2)->dataFillCount(), fills.at(2));
        // Exactly one more fill: none would leave the old price on screen, and two would mean the
        // row was bound twice for one reload.
        QCOMPARE(cells.at(1)->dataFillCount(), fills.at(1) + 1);
        QCOMPARE(cells.at(1)->priceLabel()->text(), QStringLiteral("￥18.00"));
        QCOMPARE(cells.at(0)->markLabels().size(), 2); // the kept row still shows its marks
        // The footer's content changed with the total, so it must show the new amount although
        // most goods rows stayed as they were.
        auto *footer = qobject_cast<ECSettlementTotalGoodsFooterCell *>(table->cellForRowAtIndexPath({0, 4}));
        QVERIFY(footer);
        QCOMPARE(footer->contentLabel()->text(), QStringLiteral("￥152.80"));
    }
};

QN_TEST_MAIN(tst_ECSettlementGoodsInfo)
#include "tst_ECSettlementGoodsInfo.moc"

// The new-retail goods row on screen, tapped as a user taps it: which strip buttons a record,
// the scene and the price right leave and where they stand; the price and stock texts; the
// "禁售" badge; the shelf button by shelf state (an unknown state reports nothing); the code each
// control reports; the batch look; the panel's fade.

#include "QNTestMain.h"
#include "ECNRGoodsListTableViewCell.h"
#include "ECTagTitleLabel.h"
#include "ECStoreContext.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Lets the shared row pointer travel in a QVariant, which the "row" columns and QFETCH of this
// test need. It has to stand at global scope and ahead of the first addColumn that names the type.
Q_DECLARE_METATYPE(ECNRGoodsListModelPtr)

namespace {
// What the cell's operationType callback last handed over, filled by the lambda in shownCell. The
// starting values are chosen so that a callback that did not run cannot pass for one that did.
struct NRCellReport
{
    // 99 is outside the codes the tables expect (0 to 4 and 6). Starting at 0 would look like a
    // tap on "more".
    quint64 code = 99;
    qint64 goodsId = 0;
    // Counts calls, so a control wired twice fails the comparison with 1 just as a dead one does.
    int count = 0;
};

// Builds a row from a default record with the given fields laid over it, so a test names just what
// differs. The defaults are an on-shelf goods that keeps all four strip buttons when the store has
// the price right.
ECNRGoodsListModelPtr nrCellRow(std::initializer_list<std::pair<const char *, QJsonValue>> fields)
{
    // Numbers are sent partly as texts and partly as numbers ("9.9" beside 19.9), so the default
    // row already puts both kinds through fromJson.
    QJsonObject json{{"goodsId", 560001}, {"title", "鲜榨橙汁 330ml"}, {"minPrice", "9.9"}, {"maxPrice", 19.9},
                     {"avaliableStockNum", "120"}, {"storeStockNum", "35"}, {"isPutAway", 0}, {"isCanSell", true},
                     {"saleChannelType", 1}, {"isModifyOnlineStock", true}, {"isModifyOfflineStock", true}};
    // insert replaces a value under an existing key. Passing QJsonValue::Null therefore leaves the
    // key in place with a null; it does not take the key out.
    for (const auto &[key, value] : fields)
        json.insert(QLatin1String(key), value);
    return std::make_shared<ECNRGoodsListModel>(ECNRGoodsListModel::fromJson(json, QStringLiteral("￥")));
}

// Two rights joined by a semicolon. The second one opens 改价: the "no price right" case passes the
// first alone and loses that button.
const QString kNRCellPriceRight = QStringLiteral("zoDud#work.newretailgoods;zoDud#work.nrgoodsupprice");
} // namespace

// Drives a real cell on a staged page. init puts the new-retail store in place, a test adjusts the
// row or the store, shownCell fills a cell from them, and the checks read the cell's widgets or
// tap them. Store, scene and row flags must be set before the fill, since the fill is where the
// cell picks its buttons.
class tst_ECNRGoodsListTableViewCell : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // A QPointer, so it turns null when the page is deleted and shownCell then pushes a new one
    // instead of parenting a cell to a dead page.
    QPointer<QNBaseViewController> m_page;

    // Makes a cell, sets what the fill depends on, fills it and lets pending events run. The page
    // owns the cell. The callback keeps the raw report pointer, so the report must outlive the
    // last tap of the test.
    ECNRGoodsListTableViewCell *shownCell(const ECNRGoodsListModelPtr &row, NRCellReport *report = nullptr,
                                          const QString &searchKey = QString())
    {
        if (!m_page)
            m_page = m_stage.push(new QNBaseViewController);
        auto *cell = new ECNRGoodsListTableViewCell(QNTableViewCell::CellStyle::Default, QString(), m_page);
        // The height of 100 matters to stripButtons: a button 80 high whose bottom is 1 above the
        // row's bottom spans 19 to 99.
        cell->setGeometry(0, 100, m_page->width(), 100);
        cell->show();
        cell->searchKey = searchKey;
        // As the list does: the row takes the scene of the store the list was handed.
        cell->sceneType = ECStoreContext::current().sceneType;
        // Without a report the callback stays unset, which is the state
        // nothingReportedWithoutACallback needs.
        if (report) {
            cell->operationType = [report](quint64 code, const ECNRGoodsListModelPtr &model) {
                report->code = code;
                // A null model is recorded as 0, so it shows up as a failed goodsId comparison and
                // not as a crash inside the callback.
                report->goodsId = model ? model->goodsId : 0;
                ++report->count;
            };
        }
        // Comes after the search key, the scene and the callback, so that they are in place when
        // the row is drawn.
        cell->setBaseModel(row);
        // Runs the posted show and layout events before a caller reads positions or visibility.
        QCoreApplication::processEvents();
        return cell;
    }

    // Button texts in strip order. Comparing the whole list checks the presence and the order of
    // the buttons together.
    static QStringList titles(const ECNRGoodsListTableViewCell *cell)
    {
        QStringList out;
        for (QToolButton *button : cell->stripButtons())
            out << button->text();
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Holds for the whole run. The fade test still polls with QTRY_COMPARE, so it does not
        // depend on the end value being there when the call returns.
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Runs before each data row too, so a store or right switched by one row does not carry over
    // into the next.
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsNewRetailStore(kNRCellPriceRight);
    }

    // ---- the strip

    void stripButtons_data()
    {
        // The spacing follows from how many buttons are left: four stand 10 from the ends, three
        // 30, two 50, and a single one is centred. Why a button is missing makes no difference to
        // it.
        QTest::addColumn<ECNRGoodsListModelPtr>("row");
        QTest::addColumn<QString>("store"); // "nr": store 7006 on scene 2; "scene1": store 7001 on scene 1
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("spacing"); // lead and tail; 0: one button, centred
        const QString right = kNRCellPriceRight;
        QTest::newRow("all four") << nrCellRow({}) << "nr" << right
                                  << QStringList{"修改库存", "分享", "改价", "下架"} << 10;
        // Either stock flag is enough for 修改库存. This row turns one off and the next case turns
        // both off, which is when the button goes.
        QTest::newRow("only online stock editable") << nrCellRow({{"isModifyOfflineStock", false}}) << "nr" << right
                                                    << QStringList{"修改库存", "分享", "改价", "下架"} << 10;
        QTest::newRow("no stock flag") << nrCellRow({{"isModifyOnlineStock", false}, {"isModifyOfflineStock", false}})
                                       << "nr" << right << QStringList{"分享", "改价", "下架"} << 30;
        QTest::newRow("no price right") << nrCellRow({}) << "nr" << "zoDud#work.newretailgoods"
                                        << QStringList{"修改库存", "分享", "下架"} << 30;
        // An empty rights text takes away 改价 alone; the other three buttons do not hang on a
        // stored right here.
        QTest::newRow("no rights stored") << nrCellRow({}) << "nr" << "" << QStringList{"修改库存", "分享", "下架"} << 30;
        QTest::newRow("scene 1 hides the price whatever the rights")
            << nrCellRow({}) << "scene1" << right << QStringList{"修改库存", "分享", "下架"} << 30;
        QTest::newRow("sale channel 2 cannot be shared") << nrCellRow({{"saleChannelType", 2}}) << "nr" << right
                                                         << QStringList{"修改库存", "改价", "下架"} << 30;
        QTest::newRow("two left") << nrCellRow({{"saleChannelType", 2}, {"isModifyOnlineStock", false},
                                                {"isModifyOfflineStock", false}})
                                  << "nr" << right << QStringList{"改价", "下架"} << 50;
        QTest::newRow("shelf button alone")
            << nrCellRow({{"saleChannelType", 2}, {"isModifyOnlineStock", false}, {"isModifyOfflineStock", false}})
            << "scene1" << right << QStringList{"下架"} << 0;
        // isCanSell drives the 禁售 badge (see badgeAndTitle) and must not thin out the strip.
        QTest::newRow("barred from sale keeps its buttons") << nrCellRow({{"isCanSell", false}}) << "nr" << right
                                                            << QStringList{"修改库存", "分享", "改价", "下架"} << 10;
    }
    // Checks one strip in two steps: the titles against the table, then the geometry, from the
    // size and baseline of each button to the spacing at both ends and the gaps between.
    void stripButtons()
    {
        QFETCH(ECNRGoodsListModelPtr, row);
        QFETCH(QString, store);
        QFETCH(QString, rights);
        QFETCH(QStringList, buttons);
        QFETCH(int, spacing);
        // The store is switched before the cell is made, because shownCell copies the scene from
        // the current store context.
        if (store == "scene1")
            ECTestStore::actAsStore(rights);
        else
            ECTestStore::actAsNewRetailStore(rights);
        // Opens the panel through the model before the fill; the buttons sit on it and could not
        // be reached by a tap otherwise.
        row->isShowOperationView = true;
        ECNRGoodsListTableViewCell *cell = shownCell(row);
        QCOMPARE(titles(cell), buttons);
        const QWidget *strip = cell->opBGView();
        const QList<QToolButton *> strip_ = cell->stripButtons();
        for (QToolButton *button : strip_) {
            QCOMPARE(button->size(), QSize(60, 80));
            // The bottom 1 point above the row's bottom.
            QCOMPARE(button->mapTo(cell, QPoint(0, button->height())).y(), cell->height() - 1);
            QN_REACHABLE(button);
        }
        // Doubling keeps the check in whole numbers. In a strip 375 wide a 60 wide button is
        // centred at 157.5; placed at 157 it gives 314 + 60 - 375 = -1, which passes.
        if (spacing == 0) {
            // Centred, to half a point.
            QVERIFY(qAbs(2 * strip_.constFirst()->x() + 60 - strip->width()) <= 1);
            return;
        }
        QCOMPARE(strip_.constFirst()->x(), spacing);
        // QRect::right() is x + width - 1, hence the extra 1. A 60 wide button at x 305 has
        // right() 364, and 375 - 364 - 1 gives the expected 10.
        QCOMPARE(strip->width() - strip_.constLast()->geometry().right() - 1, spacing);
        // Spread evenly between the spacings (to a point of rounding).
        for (int i = 2; i < strip_.size(); ++i) {
            // Compares neighbouring gaps, so it needs three buttons and is skipped for two. Four
            // buttons in a width of 375 stand at 10, 108, 207 and 305, with gaps of 98, 99 and 98.
            const int a = strip_.at(i - 1)->x() - strip_.at(i - 2)->x();
            const int b = strip_.at(i)->x() - strip_.at(i - 1)->x();
            QVERIFY2(qAbs(a - b) <= 1, qPrintable(QStringLiteral("%1 vs %2").arg(a).arg(b)));
        }
    }

    // Rights are looked at on each fill, not kept from the cell's creation. The same cell is given
    // the same row pointer again, so a fill that skipped an unchanged row would leave the old
    // button standing.
    void rightChangesShowAtTheNextFill()
    {
        ECNRGoodsListModelPtr row = nrCellRow({});
        ECNRGoodsListTableViewCell *cell = shownCell(row);
        QVERIFY(cell->priceBtn());
        ECTestStore::actAsNewRetailStore(QStringLiteral("zoDud#work.newretailgoods"));
        cell->setBaseModel(row);
        QVERIFY(!cell->priceBtn());
    }

    // ---- what a row shows

    void rowTexts_data()
    {
        // Rows of the table pair raw server values with the three texts on screen; the default
        // stock of "120" and "35" is repeated where just the price varies.
        QTest::addColumn<ECNRGoodsListModelPtr>("row");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("online");
        QTest::addColumn<QString>("offline");
        // Both ends are brought to two decimals, and the cell puts blanks around the "~". The
        // model's own disPlaySalePrice has none.
        QTest::newRow("a price range") << nrCellRow({}) << "￥9.90 ~ 19.90" << "线上可售:120" << "线下可售:35";
        // "9.90" as text and 9.9 as number come out the same after formatting, so one price is
        // shown and no range.
        QTest::newRow("one price") << nrCellRow({{"minPrice", "9.90"}, {"maxPrice", 9.9}}) << "￥9.90" << "线上可售:120"
                                   << "线下可售:35";
        // Empty and null are treated differently by field: a missing price reads 0.00, while a
        // missing stock shows "~".
        QTest::newRow("no prices, no stock texts")
            << nrCellRow({{"minPrice", QJsonValue::Null}, {"maxPrice", QJsonValue::Null}, {"avaliableStockNum", ""},
                          {"storeStockNum", QJsonValue::Null}})
            << "￥0.00" << "线上可售:~" << "线下可售:~";
        // A stock of 0 is a real amount and must show as 0, not as the "~" of an unknown stock.
        QTest::newRow("stock sent as numbers") << nrCellRow({{"avaliableStockNum", 0}, {"storeStockNum", 7}})
                                               << "￥9.90 ~ 19.90" << "线上可售:0" << "线下可售:7";
    }
    void rowTexts()
    {
        QFETCH(ECNRGoodsListModelPtr, row);
        QFETCH(QString, price);
        QFETCH(QString, online);
        QFETCH(QString, offline);
        ECNRGoodsListTableViewCell *cell = shownCell(row);
        // The index in the font checks below is a character position: 0 is the currency sign, 1
        // the first digit.
        QCOMPARE(cell->goodsPriceText(), price);
        // Only the sign is in the small font.
        QCOMPARE(cell->goodsPriceFontSize(0), 13.0);
        QVERIFY(!cell->goodsPriceBold(0));
        QCOMPARE(cell->goodsPriceFontSize(1), 15.0);
        QVERIFY(cell->goodsPriceBold(1));
        QCOMPARE(cell->goodsStockLabel()->text(), online);
        QCOMPARE(cell->goodsSalesLabel()->text(), offline);
        QVERIFY(cell->goodsStockLabel()->isVisible());
        QVERIFY(cell->goodsSalesLabel()->isVisible());
    }

    // The badge is tied to isCanSell alone; the title checks run in both cases with the same
    // search key.
    void badgeAndTitle_data()
    {
        QTest::addColumn<bool>("canSell");
        QTest::newRow("for sale: no badge") << true;
        QTest::newRow("barred from sale: 禁售") << false;
    }
    void badgeAndTitle()
    {
        QFETCH(bool, canSell);
        ECNRGoodsListTableViewCell *cell = shownCell(nrCellRow({{"isCanSell", canSell}}), nullptr, QStringLiteral("橙汁"));
        QCOMPARE(cell->statusView()->isVisible(), !canSell);
        // The label's text is compared just when the badge is shown; for a goods on sale its
        // hidden text is left open.
        if (!canSell)
            QCOMPARE(cell->statusLabel()->text(), QStringLiteral("禁售"));
        QCOMPARE(cell->goodsTitleLabel()->keyWord(), QStringLiteral("橙汁"));
        QCOMPARE(cell->goodsTitleLabel()->numberOfLines(), 2);
    }

    // isPutAway is 0 for on the shelf and 1 for off it, so the button offers the opposite: 0 shows
    // 下架 and reports 4, 1 shows 上架 and reports 3. Any other value is drawn like 1 but reports
    // nothing.
    void shelfButton_data()
    {
        QTest::addColumn<qint64>("isPutAway");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("code"); // -1: nothing reported
        QTest::newRow("on the shelf") << qint64(0) << "下架" << "EC_Goods_OffSale" << 4;
        QTest::newRow("off the shelf") << qint64(1) << "上架" << "EC_Goods_OnSale" << 3;
        QTest::newRow("an unknown state") << qint64(5) << "上架" << "EC_Goods_OnSale" << -1;
    }
    void shelfButton()
    {
        QFETCH(qint64, isPutAway);
        QFETCH(QString, title);
        QFETCH(QString, image);
        QFETCH(int, code);
        ECNRGoodsListModelPtr row = nrCellRow({{"isPutAway", isPutAway}});
        row->isShowOperationView = true;
        NRCellReport report;
        ECNRGoodsListTableViewCell *cell = shownCell(row, &report);
        QCOMPARE(cell->saleBtn()->text(), title);
        QCOMPARE(cell->saleImageName(), image);
        QN_TAP(cell->saleBtn());
        // For an unknown state the count is the whole check, as the report still holds its
        // starting values.
        if (code < 0) {
            QCOMPARE(report.count, 0);
            return;
        }
        QCOMPARE(report.count, 1);
        QCOMPARE(report.code, quint64(code));
        QCOMPARE(report.goodsId, qint64(560001));
    }

    void controlsReportTheirCodes_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("code");
        QTest::newRow("more") << "more" << 0;
        QTest::newRow("修改库存") << "inventory" << 6;
        QTest::newRow("分享") << "share" << 1;
        QTest::newRow("改价") << "price" << 2;
    }
    void controlsReportTheirCodes()
    {
        QFETCH(QString, control);
        QFETCH(int, code);
        ECNRGoodsListModelPtr row = nrCellRow({});
        // "more" is tapped with the panel closed, as a user finds it; the strip buttons exist for
        // a tap only while the panel is open.
        row->isShowOperationView = control != "more";
        NRCellReport report;
        ECNRGoodsListTableViewCell *cell = shownCell(row, &report);
        // The cast gives the conditional one common type, because the image view and the buttons
        // are different widget classes.
        QWidget *target = control == "more"        ? static_cast<QWidget *>(cell->moreImageView())
                          : control == "inventory" ? cell->inventoryBtn()
                          : control == "share"     ? cell->shareBtn()
                                                   : cell->priceBtn();
        QN_TAP(target);
        QCOMPARE(report.count, 1);
        QCOMPARE(report.code, quint64(code));
    }

    // operationType is left unset here. The test is that the tap comes through without a callback;
    // the last line merely confirms that the cell is still on screen.
    void nothingReportedWithoutACallback()
    {
        ECNRGoodsListModelPtr row = nrCellRow({});
        row->isShowOperationView = true;
        ECNRGoodsListTableViewCell *cell = shownCell(row);
        QN_TAP(cell->saleBtn());
        QVERIFY(cell->isVisible());
    }

    // ---- batch look and panel

    void batchLook_data()
    {
        // The left edge of the picture moves from 15 to 42 in batch mode, which leaves 27 points
        // for the selection mark.
        QTest::addColumn<bool>("batch");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("constraint");
        QTest::addColumn<QString>("mark"); // empty: hidden
        QTest::newRow("plain") << false << false << 15 << "";
        QTest::newRow("batch, unselected") << true << false << 42 << "EC_NRGoods_UnSelect";
        QTest::newRow("batch, selected") << true << true << 42 << "EC_NRGoods_Select";
    }
    void batchLook()
    {
        QFETCH(bool, batch);
        QFETCH(bool, selected);
        QFETCH(int, constraint);
        QFETCH(QString, mark);
        ECNRGoodsListModelPtr row = nrCellRow({});
        // The flags are put on the row and not on the cell: the cell takes its batch look from the
        // model during the fill.
        row->isBatch = batch;
        row->isSelected = selected;
        ECNRGoodsListTableViewCell *cell = shownCell(row);
        // Checks the stored value and then the real position of the picture, so a constraint that
        // was set but not laid out is caught.
        QCOMPARE(cell->imageViewConstraint(), constraint);
        QCOMPARE(cell->goodsImageView()->x(), constraint);
        QCOMPARE(cell->moreImageView()->isVisible(), !batch);
        QCOMPARE(cell->selectedImageView()->isVisible(), batch);
        if (batch)
            QCOMPARE(cell->selectedImageName(), mark);
    }

    // Follows the panel from closed to open and back, on a row whose isShowOperationView was not
    // set. Opacity and visibility are both looked at.
    void panelFadesInAndOut()
    {
        ECNRGoodsListTableViewCell *cell = shownCell(nrCellRow({}));
        QCOMPARE(cell->operationOpacity(), 0.0);
        QVERIFY(!cell->operationView()->isVisible()); // a transparent panel takes no taps
        cell->showOperationView(true);
        QTRY_COMPARE(cell->operationOpacity(), 1.0);
        QN_REACHABLE(cell->saleBtn());
        // "more" stays reachable over the open panel.
        QN_REACHABLE(cell->moreImageView());
        cell->showOperationView(false);
        // Waits for the panel to be hidden, not just transparent; left visible at opacity 0 it
        // would still take the taps meant for the row.
        QTRY_VERIFY(!cell->operationView()->isVisible());
    }
};

QN_TEST_MAIN(tst_ECNRGoodsListTableViewCell)
#include "tst_ECNRGoodsListTableViewCell.moc"

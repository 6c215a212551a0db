// The pieces of the pickup customer's order tabs on a visible page: the order card (its head and
// the tap it reports, the goods area that follows the lines, each goods line, the pickup details
// with the paid amount), a card refilled with another order, the separator row, the bottom bar's
// texts and taps, and the stock-up hint's close button.

#include "QNTestMain.h"
#include "ECCurrencySetting.h"
#include "ECStoreContext.h"
#include "ECOrderListCustomView.h"
#include "ECVerificationOrderBottomView.h"
#include "ECVerificationOrderCell.h"
#include "ECVerificationOrderListBottomView.h"
#include "ECVerificationOrderListCell.h"
#include "ECVerificationOrderListModel.h"
#include "ECVerificationOrderListSectionView.h"
#include "ECVerificationOrderStockupTipView.h"
#include "ECVerificationOrderTopView.h"
#include "ECVerificationOrderView.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNWidgetLookCheck.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace {
// Reads the palette's WindowText role, the one a QLabel paints plain text with, so a colour check
// sees the palette in force on the widget, inherited values included.
QColor voTextColour(const QWidget *label) { return label->palette().color(QPalette::WindowText); }
// Takes "#RRGGBB" in either letter case. QColor equality also compares alpha, so an expected
// "#212121" matches only a fully opaque label colour.
QColor voHex(const char *text) { return QColor(QString::fromLatin1(text)); }

// One entry of itemList. The number goes into both id and title, so voGoodsLine(2) gives "L2" and
// "商品 2", and a row can be matched to its line by its title. The quantity is sent as a string and
// the price as a number; goodsLine swaps in a numeric quantity to cover the other form.
QJsonObject voGoodsLine(int n, qint64 rightsStatus = 0, const QString &rightsName = QString())
{
    return QJsonObject{{"id", QStringLiteral("L%1").arg(n)}, {"goodsTitle", QStringLiteral("商品 %1").arg(n)},
                       {"skuName", "蓝色 500ml"}, {"skuNum", "3"}, {"price", 12.5},
                       {"rightsStatus", rightsStatus}, {"rightsStatusName", rightsName}};
}

// An order as the search answers it, with `lines` goods lines and its pickup detail.
QJsonObject voOrder(int lines, const QJsonObject &pickup = QJsonObject{{"selfPickupUser", "李明"},
                                                                       {"selfPickupTime", "2026.12.20 10:00-18:00"},
                                                                       {"selfPickupSiteName", "文三路自提点"},
                                                                       {"selfPickupMobile", "13900000201"}})
{
    // With `lines` at 0 the order still carries itemList, as an empty array.
    // refilledCardKeepsNothing covers the other case, an order with no itemList key at all.
    QJsonArray goods;
    // Lines are numbered from 1 while table rows count from 0, so row 0 shows "商品 1".
    for (int i = 0; i < lines; ++i)
        goods.append(voGoodsLine(i + 1));
    // paymentAmount is a string without a currency sign. Tests that need another amount or other
    // lines insert over these keys, which replaces the value. An empty `pickup` object empties the
    // four detail rows but leaves deliveryTypeName in place.
    return QJsonObject{{"orderNo", "2026122000000201"}, {"orderStatusName", "待核销"}, {"paymentAmount", "12.50"},
                       {"itemList", goods},
                       {"deliveryDetail", QJsonObject{{"deliveryTypeName", "到店自提"}, {"selfPickupDetail", pickup}}}};
}

// Runs the JSON through the model mapper, so each card test covers the mapping from server keys to
// model fields as well as the views. The result is shared, which lets a test keep the order,
// change it after the first fill and fill the card with it again.
ECVerificationOrderListModelPtr voMap(const QJsonObject &json)
{
    return std::make_shared<ECVerificationOrderListModel>(QNModelMapper::map<ECVerificationOrderListModel>(json));
}

// A page holding one card, the separator row, a bottom bar and a hint, as the list page holds
// them; it hears the views' events the way the list page does.
class VOCardPage : public QNBaseViewController
{
    Q_OBJECT
public:
    // The page's own children, made once in the constructor and never replaced. These pointers
    // stay valid as long as the page does, and a test must not use them after the harness has
    // dropped the page.
    ECVerificationOrderListCell *card = nullptr;
    ECVerificationOrderListSectionView *separator = nullptr;
    ECVerificationOrderBottomView *bar = nullptr;
    ECVerificationOrderStockupTipView *tip = nullptr;
    // Every event in order of arrival, never cleared, so a test can check both the number of
    // reports and their sequence. Each entry names its event under "method"; the head's report
    // adds the row under "params".
    QList<QVariantMap> heard;
    // Stays 0 until the first fill, so a resize that arrives earlier gives the card no height.
    int cardHeight = 0;

    VOCardPage()
    {
        tip = new ECVerificationOrderStockupTipView(this);
        // The cells are made with a null table because no table stands behind them here. setParent
        // then puts each one on the page; a widget without a parent would be a window of its own
        // and would not show with the page.
        card = ECVerificationOrderListCell::cellFromTableView<ECVerificationOrderListCell>(nullptr);
        card->setParent(this);
        separator = ECVerificationOrderListSectionView::cellFromTableView<ECVerificationOrderListSectionView>(nullptr);
        separator->setParent(this);
        bar = new ECVerificationOrderBottomView(this);
    }

    // Shows an order the way a list row would get it: index path and currency sign first, the
    // model after them, so both are in place when the card takes the order. The index path matters
    // only to tests that look at the tap report; headShowsAndReportsTheChoice passes {0, 4} so
    // that the reported row differs from the default {0, 0}.
    void fill(const ECVerificationOrderListModelPtr &order, QNIndexPath indexPath = {0, 0})
    {
        card->setIndexPath(indexPath);
        // As the pick-up list does: the card shows the currency of the store handed on.
        card->setCurrencySign(ECStoreContext::current().currencySign);
        card->setBaseModel(order);
        // The height is worked out for the page's width at this moment and kept. A later resize
        // lays the card out with the stored value, so a test that changes the width has to fill
        // again to get a new height.
        cardHeight = ECVerificationOrderListCell::layoutForModel(*order, width()).height;
        relayout();
    }

    // Q_INVOKABLE makes this callable by name through the meta-object system, and the page
    // connects no signal to it. The name and the QVariantMap parameter are therefore part of the
    // contract with the views: rename it and the tests that count `heard` fail, although the file
    // still compiles.
    Q_INVOKABLE void operationCallback(const QVariantMap &params) { heard.append(params); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The base class handles the event first; the page's own children are then placed by the
        // new width and height.
        QNBaseViewController::resizeEvent(event);
        relayout();
    }

private:
    // Positions are absolute, and the four pointers are used without a null check, so this may run
    // only once the constructor has set them all. Both fill and resizeEvent end here, which makes
    // it the one place that decides the geometry.
    void relayout()
    {
        // Stacked from the top: hint 0 to 32, separator 32 to 76, card from 76. The bar hangs from
        // the bottom edge instead. A card with three goods lines is 442 high and ends at 76 + 442
        // = 518, so it stays clear of the 54-high bar on a page at least 572 high.
        tip->setGeometry(0, 0, width(), 32);
        separator->setGeometry(0, 32, width(), 44);
        card->setGeometry(0, 76, width(), cardHeight);
        bar->setGeometry(0, height() - int(ECVerificationOrderBottomView::barHeight()), width(),
                         int(ECVerificationOrderBottomView::barHeight()));
    }
};
} // namespace

// Each test pushes a fresh VOCardPage through one shared harness and then reads the views
// directly. The QTRY_ checks after a push wait for the page to be shown; geometry, visibility and
// taps mean little before that.
class tst_ECVerificationOrderCard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started once for the whole run and reset before each test, so pages pushed by one test do
    // not reach the next.
    QNPageHarness m_harness;

    // The push comes before the fill, because the card's height is worked out from the page's
    // width. The page then belongs to the harness, and tests do not delete it.
    VOCardPage *page(const ECVerificationOrderListModelPtr &order)
    {
        auto *shown = m_harness.push(new VOCardPage);
        shown->fill(order);
        return shown;
    }

private slots:
    void initTestCase()
    {
        // Test mode moves QStandardPaths to separate locations, so a run does not touch the user's
        // real settings or data. It has to be on before the harness starts and anything asks for a
        // path.
        QStandardPaths::setTestModeEnabled(true);
        // Animations finish at once, so checks right after a tap read the final state and not a
        // step on the way.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
        // The colour checks compare with fixed hex values, so the theme is chosen here by name
        // instead of relying on whichever one happens to be active.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        // The sign is held by a shared object and paidAmountColour changes it to "金". Setting it
        // again before each test keeps the price checks independent of the order in which tests
        // run.
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
    }

    // ---- The card

    // 44 for the head, 96 per goods line, 110 for the details.
    void goodsAreaFollowsTheLines_data()
    {
        // Worked through for three lines: 3 × 96 = 288 for the goods, and 44 + 288 + 110 = 442 for
        // the card. With none, the goods area takes nothing and 44 + 110 = 154 remains.
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("goodsHeight");
        QTest::addColumn<int>("cardHeight");
        QTest::newRow("none") << 0 << 0 << 154;
        QTest::newRow("one") << 1 << 96 << 250;
        QTest::newRow("three") << 3 << 288 << 442;
    }
    void goodsAreaFollowsTheLines()
    {
        QFETCH(int, lines);
        QFETCH(int, goodsHeight);
        QFETCH(int, cardHeight);
        const ECVerificationOrderListModelPtr order = voMap(voOrder(lines));
        // The height is asked of the static method before any page exists, since a list needs it
        // before it has a cell. The checks below then show that the laid-out parts add up to the
        // same figure.
        QCOMPARE(ECVerificationOrderListCell::cellHeightForModel(*order), double(cardHeight));
        VOCardPage *shown = page(order);
        ECVerificationOrderListCell *card = shown->card;
        QTRY_VERIFY(card->topView()->isVisible());
        QCOMPARE(card->topView()->geometry(), QRect(0, 0, card->width(), 44));
        // Without lines the goods area has to be hidden as well as 0 high. The details then follow
        // the head directly, at y = 44.
        QCOMPARE(card->orderListView()->isVisible(), lines > 0);
        QCOMPARE(card->orderListView()->height(), goodsHeight);
        QCOMPARE(card->orderListView()->items().size(), lines);
        QCOMPARE(card->bottomView()->geometry(), QRect(0, 44 + goodsHeight, card->width(), 110));
        QCOMPARE(card->orderListView()->tableView()->numberOfRowsInSection(0), lines);
        for (int row = 0; row < lines; ++row) {
            // The cast gives null both for a missing cell and for a cell of another type, so the
            // next check covers the two at once.
            auto *line = qobject_cast<ECVerificationOrderCell *>(
                card->orderListView()->tableView()->cellForRowAtIndexPath({0, row}));
            QVERIFY(line);
            QVERIFY(line->isVisible());
            QCOMPARE(line->titleLabel()->text(), QStringLiteral("商品 %1").arg(row + 1));
            QCOMPARE(line->height(), 96);
        }
    }

    // The head shows the order and its state; a tap flips the mark at once and reports the row.
    void headShowsAndReportsTheChoice()
    {
        // The expected marks are loaded by name at the size the head uses, 16 by 16. QImage
        // equality compares the pixels, so a mark of another size would not match even if the
        // picture were the same.
        const QImage chosen = QNImageAsset::imageNamed(QStringLiteral("EX_Publick_Select"), QSize(16, 16));
        const QImage unchosen = QNImageAsset::imageNamed(QStringLiteral("EX_Publick_UnSelect"), QSize(16, 16));
        const ECVerificationOrderListModelPtr order = voMap(voOrder(1));
        // Pushed and filled by hand instead of through page(), which would fill with the default
        // index path {0, 0}.
        VOCardPage *shown = m_harness.push(new VOCardPage);
        shown->fill(order, {0, 4});
        ECVerificationOrderTopView *head = shown->card->topView();
        QTRY_VERIFY(head->isVisible());
        QCOMPARE(head->orderNumLabel()->text(), QStringLiteral("订单编号：2026122000000201"));
        QCOMPARE(head->orderStateLabel()->text(), QStringLiteral("待核销"));
        QCOMPARE(voTextColour(head->orderNumLabel()), voHex("#212121"));
        QCOMPARE(voTextColour(head->orderStateLabel()), voHex("#1D72FF"));
        QCOMPARE(head->selectedImageView()->image(), unchosen);

        // The mark changes although the model does not: the view flips its own state and only
        // reports the row. That is why isSelected is set by the test before the second fill.
        QN_TAP(head);
        QCOMPARE(head->selectedImageView()->image(), chosen);
        QCOMPARE(shown->heard.size(), 1);
        QCOMPARE(shown->heard.first().value("method").toString(), QStringLiteral("selctedIndexPath"));
        // The index path travels inside a QVariant, and value<QNIndexPath>() gives a default-made
        // one if the variant holds another type. Row 4 shows that the real row arrived.
        QCOMPARE(shown->heard.first().value("params").value<QNIndexPath>(), (QNIndexPath{0, 4}));
        // The order itself is the list page's to change; the next fill shows it again.
        order->isSelected = true;
        shown->fill(order, {0, 4});
        // The fill takes the mark from the model. If it toggled what was already shown, the chosen
        // mark from the first tap would turn back here.
        QCOMPARE(head->selectedImageView()->image(), chosen);
        QN_TAP(head);
        QCOMPARE(head->selectedImageView()->image(), unchosen);
        // Two taps, two reports: the refill in between sends none.
        QCOMPARE(shown->heard.size(), 2);
    }

    // A goods line: price with two decimals after the currency sign, the quantity, the SKU, and
    // the after-sale state only for a line under after-sale.
    void goodsLine_data()
    {
        // The state column matters only where stateShown is true; a hidden label's text is not
        // checked.
        QTest::addColumn<QJsonObject>("line");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("stateShown");
        QTest::addColumn<QString>("state");
        QTest::newRow("no after-sale") << voGoodsLine(1) << "￥12.50" << "x3" << false << "";
        QTest::newRow("refunding") << voGoodsLine(1, 1, QStringLiteral("退款中")) << "￥12.50" << "x3" << true << "退款中";
        // A status of 7 with its own name shows that the label repeats the name from the server
        // and is not tied to the status 1 of the row above.
        QTest::newRow("the server's own state") << voGoodsLine(1, 7, QStringLiteral("已退款")) << "￥12.50" << "x3"
                                                << true << "已退款";
        // A whole price still gets two decimals, 8 becoming "￥8.00", and a numeric quantity reads
        // like the string form, 12 becoming "x12".
        QJsonObject whole = voGoodsLine(1);
        whole.insert("price", 8);
        whole.insert("skuNum", 12);
        QTest::newRow("whole price, number count") << whole << "￥8.00" << "x12" << false << "";
    }
    void goodsLine()
    {
        QFETCH(QJsonObject, line);
        QFETCH(QString, price);
        QFETCH(QString, count);
        QFETCH(bool, stateShown);
        QFETCH(QString, state);
        // Starts from an order without lines and puts the row's line in its place, so the cell at
        // {0, 0} is the one under test.
        QJsonObject json = voOrder(0);
        json.insert("itemList", QJsonArray{line});
        VOCardPage *shown = page(voMap(json));
        ECVerificationOrderCell *cell = nullptr;
        // The cell may not exist yet when the page first appears, so the lookup is repeated inside
        // the wait. The null test comes first because && stops there and isVisible is never called
        // on a null cell.
        QTRY_VERIFY((cell = qobject_cast<ECVerificationOrderCell *>(
                         shown->card->orderListView()->tableView()->cellForRowAtIndexPath({0, 0})))
                    && cell->isVisible());
        QCOMPARE(cell->titleLabel()->text(), QStringLiteral("商品 1"));
        QCOMPARE(cell->priceLabel()->text(), price);
        QCOMPARE(cell->countLabel()->text(), count);
        QCOMPARE(cell->specificationsLabel()->text(), QStringLiteral("蓝色 500ml"));
        QCOMPARE(cell->stateLabel()->isVisible(), stateShown);
        if (stateShown)
            QCOMPARE(cell->stateLabel()->text(), state);
        QCOMPARE(voTextColour(cell->stateLabel()), voHex("#FA2C19"));
        QCOMPARE(voTextColour(cell->priceLabel()), voHex("#212121"));
        QCOMPARE(voTextColour(cell->countLabel()), voHex("#9E9E9E"));
        QCOMPARE(cell->iconImageView()->size(), QSize(72, 72));
        // The price keeps its whole text; the title gives way.
        QVERIFY(cell->priceLabel()->width() >= cell->priceLabel()->sizeHint().width());
        // QRect::right() is the last column inside the rectangle, x + width - 1, so "less than"
        // here means the two labels share no column; they may still touch.
        QVERIFY(cell->titleLabel()->geometry().right() < cell->priceLabel()->geometry().left());
    }

    // The pickup details: every row keeps its title; a missing value shows an empty content.
    void details_data()
    {
        // The contents are listed in the order the rows are shown: site, time, person, phone. That
        // differs from the order of the keys in the JSON.
        QTest::addColumn<QJsonObject>("pickup");
        QTest::addColumn<QStringList>("contents");
        QTest::newRow("all given") << QJsonObject{{"selfPickupUser", "李明"},
                                                  {"selfPickupTime", "12-20"},
                                                  {"selfPickupSiteName", "文三路自提点"},
                                                  {"selfPickupMobile", "13900000201"}}
                                   << QStringList{"文三路自提点", "12-20", "李明", "13900000201"};
        // A key sent as null and a key left out, as in the next row, must both end as an empty
        // string and not as a word such as "null".
        QTest::newRow("all null") << QJsonObject{{"selfPickupUser", QJsonValue()},
                                                 {"selfPickupTime", QJsonValue()},
                                                 {"selfPickupSiteName", QJsonValue()},
                                                 {"selfPickupMobile", QJsonValue()}}
                                  << QStringList{"", "", "", ""};
        // The rows keep their places: with person and phone missing, site and time stay in rows 0
        // and 1, and rows 2 and 3 are empty instead of the list closing up.
        QTest::newRow("person and phone missing") << QJsonObject{{"selfPickupTime", "12-20"},
                                                                 {"selfPickupSiteName", "文三路自提点"}}
                                                  << QStringList{"文三路自提点", "12-20", "", ""};
    }
    void details()
    {
        QFETCH(QJsonObject, pickup);
        QFETCH(QStringList, contents);
        VOCardPage *shown = page(voMap(voOrder(1, pickup)));
        ECVerificationOrderListBottomView *details = shown->card->bottomView();
        QTRY_VERIFY(details->isVisible());
        const QStringList titles{"自提点", "提货时间", "提货人", "提货手机号"};
        QCOMPARE(details->leftViews().size(), 4);
        for (int i = 0; i < 4; ++i) {
            ECOrderListCustomView *row = details->leftViews().at(i);
            QVERIFY(row->titleLabel()->isVisible());
            QCOMPARE(row->titleLabel()->text(), titles.at(i));
            QCOMPARE(row->contentLabel()->text(), contents.at(i));
            QCOMPARE(voTextColour(row->titleLabel()), voHex("#757575"));
            QCOMPARE(row->x(), 19);
            QCOMPARE(row->width(), 220);
        }
        QCOMPARE(details->payTypeLabel()->text(), QStringLiteral("到店自提"));
        QCOMPARE(details->priceLabel()->shownText(), QStringLiteral("实付金额：￥12.50"));
        // The label's last column is width - 15. As right() is x + width - 1, that leaves 14
        // columns free to the right of it.
        QVERIFY(details->payTypeLabel()->geometry().right() == details->width() - 15);
    }

    // A pickup point too long for its row ends in an ellipsis; an amount that "实付金额：" leaves
    // no room for in the line's 111 points keeps its whole text, right-aligned.
    void longDetailsStayReadable()
    {
        const QString site = QStringLiteral("杭州市西湖区文三路九十号华星时代广场一楼自提点");
        // Only the site is given, so the other rows are empty and cannot crowd the amount.
        QJsonObject json = voOrder(0, QJsonObject{{"selfPickupSiteName", site}});
        json.insert("paymentAmount", "999.99");
        VOCardPage *shown = page(voMap(json));
        ECVerificationOrderListBottomView *details = shown->card->bottomView();
        QTRY_VERIFY(details->isVisible());
        ECOrderListCustomView *siteRow = details->leftViews().first();
        // content() keeps the whole text while the label's own text is the shortened one, so a
        // test for the full value has to ask the row and not its label. U+2026 is the single
        // ellipsis character, not three dots.
        QCOMPARE(siteRow->content(), site);
        QVERIFY(siteRow->contentLabel()->text().endsWith(QChar(0x2026)));
        QVERIFY(siteRow->contentLabel()->sizeHint().width() <= siteRow->contentLabel()->width());
        QNMarkupLabel *price = details->priceLabel();
        QCOMPARE(price->shownText(), QStringLiteral("实付金额：￥999.99"));
        QVERIFY(price->width() > 111); // wider than the line's own 111 points
        QVERIFY(price->width() >= price->sizeHint().width());
        QCOMPARE(price->geometry().right(), details->width() - 15);
        // Clear of the rows' contents on its left.
        const QRect timeRow = details->leftViews().at(1)->geometry();
        // The label's geometry is relative to its row, so the row's x is added to bring it into
        // the same coordinates as the amount.
        QVERIFY(price->x() > timeRow.x() + details->leftViews().at(1)->contentLabel()->geometry().right());
    }

    // A pickup time span too long for its row takes a second line so its end stays readable;
    // the title stands beside the first line and every row still fits the card's details.
    // The four detail rows each take one line, 220 wide and 14 high, the first 14 below the
    // top and each next 8 below the previous one, however long the pickup time.
    void detailRowsTakeOneLineEach_data()
    {
        QTest::addColumn<QString>("time");
        QTest::newRow("from … to") << QStringLiteral("2026.12.20 10:00 至 2026.12.27 22:00");
        QTest::newRow("dates and hours") << QStringLiteral("2026.12.20 10:00-2026.12.27 22:00");
        QTest::newRow("one day") << QStringLiteral("12-20 10:00");
    }
    void detailRowsTakeOneLineEach()
    {
        QFETCH(QString, time);
        VOCardPage *shown = page(voMap(voOrder(1, QJsonObject{{"selfPickupUser", "李明"},
                                                              {"selfPickupTime", time},
                                                              {"selfPickupSiteName", "文三路自提点"},
                                                              {"selfPickupMobile", "13900000201"}})));
        ECVerificationOrderListBottomView *details = shown->card->bottomView();
        QTRY_VERIFY(details->isVisible());
        QCOMPARE(details->leftViews().size(), 4);
        for (int i = 0; i < 4; ++i) {
            ECOrderListCustomView *row = details->leftViews().at(i);
            // The text is checked for line breaks before the position, and the message prints it,
            // so a failure shows where the content was split.
            QVERIFY2(!row->contentLabel()->text().contains(QLatin1Char('\n')), qPrintable(row->contentLabel()->text()));
            QCOMPARE(row->x(), 19);
            QCOMPARE(row->width(), 220);
            // On its 14-point line: centred on 14 + i × (14 + 8) + 7.
            QVERIFY2(std::abs(row->geometry().center().y() + 0.5 - (14 + i * 22 + 7)) <= 1,
                     qPrintable(QString::number(row->geometry().center().y())));
        }
    }

    // An amount too long for the room beside the rows is still shown whole: the rows give way.
    void largeAmountStaysWhole()
    {
        // An empty pickup object leaves every row without content, so the last check compares the
        // amount with an empty time label.
        QJsonObject json = voOrder(0, QJsonObject{});
        json.insert("paymentAmount", "1234567.89");
        VOCardPage *shown = page(voMap(json));
        ECVerificationOrderListBottomView *details = shown->card->bottomView();
        QTRY_VERIFY(details->isVisible());
        QNMarkupLabel *price = details->priceLabel();
        QCOMPARE(price->shownText(), QStringLiteral("实付金额：￥1234567.89"));
        // sizeHint is the width the whole text asks for; a label at least that wide is not cut.
        // The right edge stays where it is for short amounts, so the extra width grows to the
        // left.
        QVERIFY(price->width() >= price->sizeHint().width());
        QCOMPARE(price->geometry().right(), details->width() - 15);
        // Clear of the rows' contents on its left.
        ECOrderListCustomView *timeRow = details->leftViews().at(1);
        QVERIFY(price->x() > timeRow->x() + timeRow->contentLabel()->geometry().right());
    }

    // Only the first occurrence of the amount text is blue; markup in the server's amount is
    // shown as text.
    void paidAmountColour_data()
    {
        // The sign is a column of its own because the coloured text is sign plus amount, and the
        // second row needs a sign that also occurs in the caption.
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("markup");
        QTest::newRow("plain") << "￥" << "12.50" << "实付金额：￥12.50"
                               << "实付金额：<span style=\"color:#1d72ff\">￥12.50</span>";
        // The amount text "金" first occurs inside "实付金额".
        QTest::newRow("first occurrence") << "金" << "" << "实付金额：金"
                                          << "实付<span style=\"color:#1d72ff\">金</span>额：金";
        // The markup characters are escaped inside the blue span, while shownText gives them back
        // as typed. Without the escaping, "<b>1</b>" would be drawn as a bold 1.
        QTest::newRow("markup in the amount") << "￥" << "<b>1</b>" << "实付金额：￥<b>1</b>"
                                              << "实付金额：<span style=\"color:#1d72ff\">￥&lt;b&gt;1&lt;/b&gt;</span>";
    }
    void paidAmountColour()
    {
        QFETCH(QString, sign);
        QFETCH(QString, amount);
        QFETCH(QString, shown);
        QFETCH(QString, markup);
        // Set before the page is made, because the sign is read when the card is filled; a change
        // after that would not reach this card until the next fill.
        ECCurrencySetting::sharedmanager().setCurrencySign(sign);
        QJsonObject json = voOrder(0);
        json.insert("paymentAmount", amount);
        VOCardPage *card = page(voMap(json));
        QNMarkupLabel *price = card->card->bottomView()->priceLabel();
        QTRY_VERIFY(price->isVisible());
        QCOMPARE(price->shownText(), shown);
        QCOMPARE(price->shownMarkup(), markup);
        // The palette colour is the base colour of the text around the span. The blue comes from
        // the markup alone.
        QCOMPARE(voTextColour(price), voHex("#212121"));
    }

    // A reused card shows nothing of the order it showed before.
    void refilledCardKeepsNothing()
    {
        VOCardPage *shown = page(voMap(voOrder(3)));
        ECVerificationOrderListCell *card = shown->card;
        QTRY_COMPARE(card->orderListView()->height(), 288);
        // This order leaves out itemList and deliveryDetail altogether, so goods, rows or a
        // delivery type left over from the first order would show up in the checks below.
        QJsonObject other{{"orderNo", "2026122000000301"}, {"orderStatusName", "待备货"}, {"paymentAmount", "1.00"},
                          {"isSelected", true}};
        shown->fill(voMap(other));
        QCOMPARE(card->topView()->orderNumLabel()->text(), QStringLiteral("订单编号：2026122000000301"));
        QCOMPARE(card->topView()->orderStateLabel()->text(), QStringLiteral("待备货"));
        QCOMPARE(card->orderListView()->items().size(), 0);
        QVERIFY(!card->orderListView()->isVisible());
        QCOMPARE(card->bottomView()->y(), 44);
        for (ECOrderListCustomView *row : card->bottomView()->leftViews())
            QCOMPARE(row->content(), QString());
        QCOMPARE(card->bottomView()->payTypeLabel()->text(), QString());
        // The caption is still there for an order without delivery details, since the amount
        // belongs to the order and not to its pickup detail.
        QCOMPARE(card->bottomView()->priceLabel()->shownText(), QStringLiteral("实付金额：￥1.00"));
    }

    // ---- The separator row, the bottom bar and the hint

    void separatorRow()
    {
        VOCardPage *shown = page(voMap(voOrder(0)));
        // The page does not fill the count, so the test sets it; the count label is checked only
        // after it holds text.
        shown->separator->countLabel()->setText(QStringLiteral("3"));
        QTRY_VERIFY(shown->separator->countLabel()->isVisible());
        QCOMPARE(shown->separator->titleLabel()->text(), QStringLiteral("同一提货人其余待核销包裹："));
        QCOMPARE(voTextColour(shown->separator->titleLabel()), voHex("#212121"));
        QCOMPARE(voTextColour(shown->separator->countLabel()), voHex("#1D72FF"));
        // Directly after the text.
        QCOMPARE(shown->separator->countLabel()->x(), shown->separator->titleLabel()->geometry().right() + 1 + 2);
    }

    void bottomBarTitles_data()
    {
        // The type is quint64 and the count qint64, and QFETCH needs exactly the type named in
        // addColumn, which is why every row casts its numbers.
        QTest::addColumn<quint64>("type");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("button");
        // A count of 0 drops the brackets: "核销", not "核销(0)". The label on the left follows
        // `selected` alone, so two chosen orders without the flag still read "全选".
        QTest::newRow("verify, none") << quint64(1) << false << qint64(0) << "全选" << "核销";
        QTest::newRow("verify, two") << quint64(1) << false << qint64(2) << "全选" << "核销(2)";
        QTest::newRow("verify, all") << quint64(1) << true << qint64(5) << "取消全选" << "核销(5)";
        QTest::newRow("stock up, none") << quint64(2) << false << qint64(0) << "全选" << "备货核销";
        QTest::newRow("stock up, three") << quint64(2) << true << qint64(3) << "取消全选" << "备货核销(3)";
    }
    void bottomBarTitles()
    {
        QFETCH(quint64, type);
        QFETCH(bool, selected);
        QFETCH(qint64, count);
        QFETCH(QString, label);
        QFETCH(QString, button);
        VOCardPage *shown = page(voMap(voOrder(0)));
        ECVerificationOrderBottomView *bar = shown->bar;
        QTRY_VERIFY(bar->isVisible());
        // Before the first load: off, and the button reads "备货".
        QCOMPARE(bar->selectedLabel()->text(), QStringLiteral("全选"));
        QCOMPARE(bar->verificationBtn()->text(), QStringLiteral("备货"));
        QCOMPARE(bar->height(), 54);
        // The type goes in first, then the selection. With type 2 and three chosen, the button
        // ends as "备货核销(3)".
        bar->setVerificationType(type);
        bar->setSelected(selected, count);
        QCOMPARE(bar->selectedLabel()->text(), label);
        QCOMPARE(bar->verificationBtn()->text(), button);
        QCOMPARE(bar->selectedImageView()->image(),
                 QNImageAsset::imageNamed(selected ? QStringLiteral("EX_Publick_Select") : QStringLiteral("EX_Publick_UnSelect"),
                                          QSize(16, 16)));
        QCOMPARE(bar->verificationBtn()->size(), QSize(100, 40));
    }

    // The select-all control flips first and then reports; the button reports its tap.
    void bottomBarTaps()
    {
        // No index path or model is involved here: the bar keeps its own selected state, and the
        // page only hears about the taps.
        VOCardPage *shown = page(voMap(voOrder(0)));
        ECVerificationOrderBottomView *bar = shown->bar;
        QTRY_VERIFY(bar->selectedAllView()->isVisible());
        QN_TAP(bar->selectedAllView());
        QVERIFY(bar->selected());
        QCOMPARE(bar->selectedLabel()->text(), QStringLiteral("取消全选"));
        // Tapped between the two select-all taps, so the order of the three reports shows that
        // each tap sends its own event and that the button leaves the selection alone.
        QN_TAP(bar->verificationBtn());
        QN_TAP(bar->selectedAllView());
        QVERIFY(!bar->selected());
        QCOMPARE(shown->heard.size(), 3);
        QCOMPARE(shown->heard.at(0).value("method").toString(), QStringLiteral("selectedAll"));
        QCOMPARE(shown->heard.at(1).value("method").toString(), QStringLiteral("verificationClick"));
        QCOMPARE(shown->heard.at(2).value("method").toString(), QStringLiteral("selectedAll"));
    }

    void hintCloses()
    {
        VOCardPage *shown = page(voMap(voOrder(0)));
        // The block holds this local by reference, so it may be called only while this test is
        // running.
        int closed = 0;
        shown->tip->setCloseBlock([&closed] { ++closed; });
        QTRY_VERIFY(shown->tip->closeBtn()->isVisible());
        QCOMPARE(shown->tip->tipBtn()->text(), QStringLiteral("同一提货人未备货的商品，可一键操作备货并完成核销"));
        QCOMPARE(voTextColour(shown->tip->tipBtn()), voHex("#2A6AE9"));
        QN_TAP(shown->tip->tipBtn()); // a hint, not an action
        QCOMPARE(closed, 0);
        QN_TAP(shown->tip->closeBtn());
        // Exactly one call for one tap. Hiding the hint is not checked here; the view only has to
        // report through the block.
        QCOMPARE(closed, 1);
    }
};

QN_TEST_MAIN(tst_ECVerificationOrderCard)
#include "tst_ECVerificationOrderCard.moc"

// The billing goods row as it draws a cart line: the price text with its two sizes, stepper or
// "x" count on suit lines, and the title colour that follows the line's validity when one view
// is refilled with lines of both kinds.

#include "QNTestMain.h"
#include "ECCurrencySetting.h"
#include "ECGoodsStepper.h"
#include "ECOpenBillShoppingCartMemberPopCell.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECTagTitleLabel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Whether the widget, as drawn, has pixels of exactly that colour (a text's solid strokes).
bool cartLineCellDraws(QWidget *widget, const QColor &colour)
{
    // grab() paints the widget off screen and the loops use the image's own size, so the scan
    // holds at any device pixel ratio. The comparison is exact: edge pixels blended with the
    // background do not count, so a match needs at least one pixel fully covered by a stroke.
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                return true;
    // A widget of zero size ends here too, so false alone does not prove that a text was drawn in
    // some other colour.
    return false;
}
} // namespace

// Qt Test runs each private slot once per row of the table built by the slot of the same name
// ending in _data. QFETCH finds a column by name and type, so a renamed or retyped column must
// change in both. The theme and the currency are process-wide singletons and outlive the rows.
class tst_ECOpenBillCartLineCell : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory it was started with still
    // exists at that point.
    QNPageHarness m_harness;

    // The title is never empty because the colour checks need glyphs to look for. The price stays
    // text, as the cell receives it, and an empty skuKey makes an ordinary line, not a suit line.
    static ECOpenBillShoppingCartSingleGoodsModel line(qint64 buyNum, const QString &salePrice, bool valid,
                                                       const QString &skuKey = QString())
    {
        ECOpenBillShoppingCartSingleGoodsModel model;
        model.title = QStringLiteral("龙井茶");
        model.buyNum = buyNum;
        model.salePrice = salePrice;
        model.isValid = valid;
        model.skuKey = skuKey;
        return model;
    }

    // The cell is parented before the page is pushed, because a child added to a page already on
    // screen stays hidden until shown explicitly. isVisible() also needs every ancestor shown, so
    // without the push all the visibility checks would read false. The page owns the cell, and
    // callers only borrow the pointer.
    ECOpenBillSingleGoodsCell *placeCell()
    {
        auto *page = new QNBaseViewController;
        auto *cell = new ECOpenBillSingleGoodsCell;
        cell->setParent(page);
        cell->setGeometry(0, 100, 375, 90);
        m_harness.push(page);
        return cell;
    }

private slots:
    void initTestCase()
    {
        // The tests read widgets straight after filling them, with no wait in between, so nothing
        // may still be in mid-animation.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_harness.finish(); }
    // Runs before each data row, not just each test function, so no row inherits the pages of the
    // one before.
    void init() { QVERIFY(m_harness.reset()); }

    void priceText_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("salePrice");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two decimals") << QStringLiteral("￥") << QStringLiteral("12.5") << QStringLiteral("￥ 12.50");
        // 0.125 is exact in binary and so a true tie: it goes to the even digit, 0.12, where
        // rounding half up would give 0.13.
        QTest::newRow("printf rounding") << QStringLiteral("￥") << QStringLiteral("0.125") << QStringLiteral("￥ 0.12");
        QTest::newRow("whole number") << QStringLiteral("$") << QStringLiteral("8") << QStringLiteral("$ 8.00");
        // A null price and an unreadable one both count as zero and still show two decimals, not a
        // blank.
        QTest::newRow("missing") << QStringLiteral("￥") << QString() << QStringLiteral("￥ 0.00");
        QTest::newRow("not a number") << QStringLiteral("￥") << QStringLiteral("abc") << QStringLiteral("￥ 0.00");
        // The nearest double to 2.675 lies just below it, so two decimals give 2.67, not 2.68.
        QTest::newRow("large") << QStringLiteral("￥") << QStringLiteral("2.675") << QStringLiteral("￥ 2.67");
    }
    void priceText()
    {
        QFETCH(QString, sign);
        QFETCH(QString, salePrice);
        QFETCH(QString, shown);
        QCOMPARE(ECOpenBillSingleGoodsCell::shoppingCartPriceText(sign, salePrice), shown);
        const QString rich = ECOpenBillSingleGoodsCell::shoppingCartPriceRichText(sign, salePrice);
        // Everything after the first space: "￥ 12.50" gives "12.50". The space itself must stay
        // outside the number's span, or the match below fails.
        const QString number = shown.section(QLatin1Char(' '), 1);
        QVERIFY(rich.contains(QStringLiteral("font-size:13px;font-weight:bold\">%1</span>").arg(sign)));
        QVERIFY(rich.contains(QStringLiteral("font-size:15px;font-weight:bold\">%1</span>").arg(number)));
    }

    void cartLineLooks_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("skuKey");
        QTest::addColumn<bool>("stepperShown");
        QTest::addColumn<bool>("countShown");
        QTest::addColumn<bool>("priceShown");
        QTest::newRow("ordinary line") << true << QString() << true << false << true;
        QTest::newRow("suit line") << true << QStringLiteral("suit-1") << false << true << true;
        QTest::newRow("invalid line") << false << QString() << false << false << false;
    }
    void cartLineLooks()
    {
        QFETCH(bool, valid);
        QFETCH(QString, skuKey);
        QFETCH(bool, stepperShown);
        QFETCH(bool, countShown);
        QFETCH(bool, priceShown);
        // The expected price carries "￥" though the test never hands the cell a sign, so the
        // shared currency has to be at its default before the cell is filled.
        ECCurrencySetting::sharedmanager().resetForTesting();
        ECOpenBillSingleGoodsCell *cell = placeCell();
        const ECOpenBillShoppingCartSingleGoodsModel cartLine = line(2, QStringLiteral("12.5"), valid, skuKey);
        if (valid)
            cell->configureShoppingCartValidModel(cartLine);
        else
            cell->configureShoppingCartInValidModel(cartLine);
        QCOMPARE(cell->stepper()->isVisible(), stepperShown);
        QCOMPARE(cell->buyNumLabel()->isVisible(), countShown);
        QCOMPARE(cell->priceLabel()->isVisible(), priceShown);
        // line() sets no invalidReason, so this checks only that the label appears, not its
        // wording.
        QCOMPARE(cell->invalidText()->isVisible(), !valid);
        QVERIFY(!cell->stockNumLabel()->isVisible());
        // The count is filled in on ordinary lines as well, where the label is hidden behind the
        // stepper's look.
        if (valid)
            QCOMPARE(cell->buyNumLabel()->text(), QStringLiteral("x2"));
        QCOMPARE(cell->iconOpacity(), valid ? 1.0 : 0.5);
        if (stepperShown) {
            QCOMPARE(cell->stepper()->textField()->text(), QStringLiteral("2"));
            QCOMPARE(cell->stepper()->width(), 125);
        }
        if (priceShown)
            QCOMPARE(cell->priceLabel()->text(),
                     ECOpenBillSingleGoodsCell::shoppingCartPriceRichText(QStringLiteral("￥"), QStringLiteral("12.5")));
    }

    void memberTagAndArrow_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<bool>("switchable");
        QTest::addColumn<int>("leading");
        QTest::newRow("no tags, fixed price") << QStringList{} << false << 0;
        QTest::newRow("one tag, switchable") << QStringList{QStringLiteral("会员价")} << true << 42;
        // The leading is the same 42 as with one tag, because the second tag takes no room.
        QTest::newRow("two tags: the first shows")
            << QStringList{QStringLiteral("会员价"), QStringLiteral("限时")} << false << 42;
    }
    void memberTagAndArrow()
    {
        QFETCH(QStringList, tags);
        QFETCH(bool, switchable);
        QFETCH(int, leading);
        ECOpenBillSingleGoodsCell *cell = placeCell();
        ECOpenBillShoppingCartSingleGoodsModel cartLine = line(1, QStringLiteral("9.9"), true);
        for (const QString &text : tags) {
            ECTagTitleLabelModel tag;
            tag.tagText = text;
            tag.textColor = QStringLiteral("FF5000");
            cartLine.activityTagList.append(tag);
        }
        cartLine.enableSwitchPrice = switchable;
        cartLine.skuAttrInfo = QStringLiteral("红色 / XL");
        // This entry point picks the look from the model's isValid, unlike the two calls that name
        // it, so the same call serves both halves of the test.
        cell->configureShoppingCartLine(cartLine);
        QCOMPARE(cell->memberTag()->isVisible(), !tags.isEmpty());
        if (!tags.isEmpty())
            QCOMPARE(cell->memberTag()->text(), tags.first());
        QCOMPARE(cell->downArrowIcon()->isVisible(), switchable);
        QCOMPARE(cell->priceLabelLeading(), leading);
        // Compares the real positions with the reported leading. With no tag the difference is 0:
        // the price starts where the hidden tag sits.
        QCOMPARE(cell->priceLabel()->x() - cell->memberTag()->x(), leading);
        QCOMPARE(cell->skuTypeLabel()->text(), QStringLiteral("红色 / XL"));

        // The same view refilled with the line gone invalid shows the reason and no price line.
        cartLine.isValid = false;
        // The tags and the switch flag stay set, so the tag and arrow must vanish because of
        // validity and not for lack of data.
        cartLine.invalidReason = QStringLiteral("商品已下架");
        cell->configureShoppingCartLine(cartLine);
        QVERIFY(cell->invalidText()->isVisible());
        QCOMPARE(cell->invalidText()->text(), QStringLiteral("商品已下架"));
        QVERIFY(!cell->memberTag()->isVisible() && !cell->downArrowIcon()->isVisible());
        QVERIFY(!cell->priceLabel()->isVisible());
    }

    void memberPriceOption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("price");
        QTest::addColumn<bool>("inForce");
        QTest::addColumn<QString>("shown");
        QTest::newRow("option in force") << QStringLiteral("会员价") << 12.5 << true << QStringLiteral("会员价:  ￥ 12.50");
        QTest::newRow("other option") << QStringLiteral("原价") << 20.0 << false << QStringLiteral("原价:  ￥ 20.00");
        QTest::newRow("missing price") << QStringLiteral("原价") << 0.0 << false << QStringLiteral("原价:  ￥ 0.00");
    }
    void memberPriceOption()
    {
        QFETCH(QString, text);
        QFETCH(double, price);
        QFETCH(bool, inForce);
        QFETCH(QString, shown);
        ECCurrencySetting::sharedmanager().resetForTesting();
        QCOMPARE(ECOpenBillShoppingCartMemberPopCell::optionText(text, QStringLiteral("￥"), price), shown);
        auto *page = new QNBaseViewController;
        auto *cell = new ECOpenBillShoppingCartMemberPopCell;
        cell->setParent(page);
        cell->setGeometry(0, 100, 375, 50);
        m_harness.push(page);
        ECOpenBillShoppingCartGoodsActivityChooseInfoModel option;
        option.text = text;
        option.price = price;
        option.status = inForce;
        cell->dataFill(option);
        const QString rich = cell->leftTitleLabel()->text();
        QVERIFY(rich.contains(QStringLiteral("font-size:14px;font-weight:bold\">￥</span>")));
        // Counted from the end because the text has two spaces after the colon: "会员价:  ￥ 12.50"
        // splits into "会员价:", an empty field, "￥" and "12.50".
        QVERIFY(rich.contains(QStringLiteral("font-size:18px;font-weight:bold\">%1</span>").arg(shown.section(QLatin1Char(' '), -1))));
        // The widget's own font follows the option in force, while the sign and number spans above
        // are bold either way.
        QCOMPARE(cell->leftTitleLabel()->font().bold(), inForce);
        QCOMPARE(cell->rightImageView()->isVisible(), inForce);
        QCOMPARE(cell->rightImageView()->size(), QSize(22, 22));
        const QColor colour = PZThemeManager::tm_colorWithID(inForce ? QStringLiteral("kMain_one") : QStringLiteral("kMain_three"));
        QVERIFY(cartLineCellDraws(cell->leftTitleLabel(), colour));
    }

    void titleColourFollowsEachRefill()
    {
        ECOpenBillSingleGoodsCell *cell = placeCell();
        const QColor validColour = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three"));
        const QColor invalidColour = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four"));
        // If the theme gave both states one colour, the absence check below could not tell them
        // apart.
        QVERIFY(validColour.rgb() != invalidColour.rgb());
        QWidget *title = cell->goodsTitleLabel();
        cell->configureShoppingCartValidModel(line(1, QStringLiteral("3"), true));
        QVERIFY(cartLineCellDraws(title, validColour));
        cell->configureShoppingCartInValidModel(line(1, QStringLiteral("3"), false));
        QVERIFY(cartLineCellDraws(title, invalidColour));
        // Means something only after the line above has found the invalid colour, which proves the
        // title was drawn.
        QVERIFY(!cartLineCellDraws(title, validColour));
        QVERIFY(!cell->stepper()->isVisible());
        // Going back to valid catches whatever the invalid fill left behind: the title colour, the
        // hidden stepper or the dimmed icon.
        cell->configureShoppingCartValidModel(line(1, QStringLiteral("3"), true));
        // (The lighter grey also appears in the darker text's anti-aliased edges: no absence check.)
        QVERIFY(cartLineCellDraws(title, validColour));
        QVERIFY(cell->stepper()->isVisible());
        QCOMPARE(cell->iconOpacity(), 1.0);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below, after the full
// class definition it refers to.
QN_TEST_MAIN(tst_ECOpenBillCartLineCell)
#include "tst_ECOpenBillCartLineCell.moc"

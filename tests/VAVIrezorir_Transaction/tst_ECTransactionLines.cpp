// The billing and order pages' lines, borders and rounded cards as drawn at a device pixel ratio
// of 2: half-point lines are one device pixel, the unchosen coupon tag's ring 1.5 points (three
// device pixels), the freight timeline's dot a round dot, the waiting card white and rounded.

#include "QNTestMain.h"
#include "ECRightsDetailInputLogisticsViewController.h"
#include "ECECRighsDesImagesCell.h"
#include "ECEditSendGoodNumView.h"
#include "ECFreightInsuranceListCell.h"
#include "ECOBGoodsCategoryHeaderView.h"
#include "ECOBGoodsNavTitleView.h"
#include "ECOpenBillShoppingCartMemberPopCell.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECSettlementCouponCell.h"
#include "ECSettlementWaittingPopController.h"
#include "ECVirtualGoodsNumberCell.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNLine.h"
#include "QNRoundedBox.h"
#include "QNTestLines.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <memory>

class tst_ECTransactionLines : public QObject
{
    Q_OBJECT

    struct Drawn
    {
        std::unique_ptr<QWidget> owner;
        QWidget *shown = nullptr;
    };

    static Drawn make(const QString &kind)
    {
        Drawn d;
        if (kind == QLatin1String("group header")) {
            auto *header = new ECOBGoodsCategoryHeaderView(QSize(80, 24), 15);
            header->setIsShowSeparatedLine(true);
            header->resize(280, 40);
            d.owner.reset(header);
        } else if (kind == QLatin1String("group bar")) {
            d.owner = std::make_unique<ECOBGoodsNavTitleView>(QRect(0, 0, 280, 44));
        } else if (kind == QLatin1String("quantity row")) {
            auto *cell = new ECVirtualGoodsNumberCell;
            cell->resize(375, 50);
            d.owner.reset(cell);
        } else if (kind == QLatin1String("count field")) {
            auto *view = new ECEditSendGoodNumView(10);
            view->resize(315, 240);
            QNTestLines::drawn(view, 1); // lays the box out
            d.owner.reset(view);
            d.shown = view->lineView();
        } else if (kind == QLatin1String("buyer header")) {
            auto *page = new ECRightsDetailInputLogisticsViewController;
            page->resize(375, 812);
            d.owner.reset(page);
            d.shown = page->tableViewViewForHeaderInSection(page->tableView(), 0);
            d.shown->setParent(page);
        } else if (kind == QLatin1String("coupon tag")) {
            auto *cell = new ECSettlementCouponCell;
            cell->resize(345, 110);
            d.owner.reset(cell);
            d.shown = cell->rightTagLabel();
        }
        if (!d.shown)
            d.shown = d.owner.get();
        return d;
    }

private slots:
    // The pages' theme colours come from the colour map.
    void initTestCase() { QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))); }

    void lineWidths_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("devicePixels");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("group header separator 0.5") << "group header" << QColor(0xE1, 0xE0, 0xE6) << 1 << qreal(2);
        QTest::newRow("group bar bottom line 0.5") << "group bar" << QColor(0xE1, 0xE0, 0xE6) << 1 << qreal(2);
        QTest::newRow("quantity row line 0.5") << "quantity row" << QColor(0xE1, 0xE0, 0xE6) << 1 << qreal(2);
        QTest::newRow("count field underline 0.5") << "count field" << QColor(0xE1, 0xE0, 0xE6) << 1 << qreal(2);
        // A tenth of a point: one device pixel where ten make a point.
        QTest::newRow("buyer header line 0.1") << "buyer header" << QColor(0xE1, 0xE0, 0xE6) << 1 << qreal(10);
    }
    void lineWidths()
    {
        QFETCH(QString, kind);
        QFETCH(QColor, colour);
        QFETCH(int, devicePixels);
        QFETCH(qreal, ratio);
        Drawn d = make(kind);
        QVERIFY(d.shown->width() > 0);
        const QImage image = QNTestLines::drawn(d.shown, ratio);
        QCOMPARE(QNTestLines::thickness(image, colour), devicePixels);
    }

    // The unchosen coupon tag's round ring: 1.5 points in BBBBBB, drawn at that width (the house's
    // borders draw 1.5 as three device pixels at a ratio of 2; a style sheet drew it 2 points).
    void couponTagRing()
    {
        ECSettlementCouponCell cell;
        cell.resize(345, 110);
        const QNRoundedBox *ring = QNRoundedBox::of(cell.rightTagLabel());
        QVERIFY(ring);
        QCOMPARE(ring->look().borderWidth, 1.5);
        QCOMPARE(ring->look().borderColor, QColor(0xBB, 0xBB, 0xBB));
        QCOMPARE(ring->look().radius, 9.0);
        QVERIFY(!cell.rightTagLabel()->styleSheet().contains(QStringLiteral("1.5px")));
    }

    // The cart line's sign in DIN Alternate 13 (the number bold 15), the member price option's sign
    // and price in DIN Alternate 14 and 18, the goods picture rounded 5.
    void cartFacesAndCorners()
    {
        const QString line = ECOpenBillSingleGoodsCell::shoppingCartPriceRichText(QStringLiteral("¥"), QStringLiteral("12"));
        QVERIFY(line.contains(QStringLiteral("font-family:'DINAlternate-Bold';font-size:13px")));
        QVERIFY(line.contains(QStringLiteral("font-size:15px;font-weight:bold")));
        const QString option = ECOpenBillShoppingCartMemberPopCell::optionRichText(QStringLiteral("会员价"), QStringLiteral("¥"), 9.9);
        QVERIFY(option.contains(QStringLiteral("font-family:'DINAlternate-Bold';font-size:14px")));
        QVERIFY(option.contains(QStringLiteral("font-family:'DINAlternate-Bold';font-size:18px")));
        ECOpenBillSingleGoodsCell cell;
        QCOMPARE(cell.goodsIcon()->cornerRadius(), 5.0);
    }

    // The after-sale images row's line is the screen's thinnest line.
    void rightsImagesLine()
    {
        ECECRighsDesImagesCell cell;
        cell.resize(375, 120);
        auto *line = qobject_cast<QNLineView *>(cell.sepView());
        QVERIFY(line);
        line->show();
        QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(&cell, 2), line->color()), 1);
    }

    // The freight timeline's dot: 10 × 10, round, in kMain_one on the first entry.
    void freightDotIsRound()
    {
        ECFreightInsuranceListCell cell;
        cell.resize(375, 80);
        cell.changeTopHightColor(true);
        const QColor backdrop(0x12, 0x34, 0x56);
        const QImage image = QNTestLines::drawn(&cell, 2, backdrop);
        const QColor main = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
        // The dot stands 32 from the left, centred on the status line (15 + 20 / 2).
        QCOMPARE(QNTestLines::at(image, {37, 25}), main);
        QVERIFY(QNTestLines::at(image, {32.25, 20.25}) != main);
        // The state 60 from the left and 15 from the top, 20 high.
        QCOMPARE(cell.statusLabel()->x(), 60);
        QCOMPARE(cell.statusLabel()->y(), 15);
        QCOMPARE(cell.statusLabel()->height(), 20);
        // Round: radius 5 at every corner of its 10 × 10, not a rounded square.
        const QRectF dot(32, 20, 10, 10);
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner})
            QN_COMPARE_CORNER(image, dot, corner, 5, QNTestLines::at(image, {32, 20}), main);
    }

    // Both timeline lines are a point wide and centred on the dot (37 from the left: device
    // columns 73 and 74 at ratio 2), in "#E1E0E6"; the upper one runs from the top to the dot.
    void freightLinesThroughTheDot()
    {
        ECFreightInsuranceListCell cell;
        cell.resize(375, 100);
        cell.setIndexPath({0, 1});
        const QImage image = QNTestLines::drawn(&cell, 2);
        const QColor line(0xE1, 0xE0, 0xE6);
        const QColor white = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_white"));
        for (const double y : {5.0, 60.0}) {
            const int row = int(y * 2);
            QCOMPARE(image.pixelColor(72, row), white);
            QCOMPARE(image.pixelColor(73, row), line);
            QCOMPARE(image.pixelColor(74, row), line);
            QCOMPARE(image.pixelColor(75, row), white);
        }
    }

    // The waiting pop-up's card is painted white, its corners rounded by 10.
    void waitingCardWhiteAndRounded()
    {
        ECSettlementWaittingPopController page;
        page.resize(375, 812);
        QWidget *card = page.cardView();
        QVERIFY(card->width() > 20);
        const QColor backdrop(0x12, 0x34, 0x56);
        const QImage image = QNTestLines::drawn(card, 2, backdrop);
        QCOMPARE(QNTestLines::at(image, {card->width() / 2.0, 4}), QColor(Qt::white));
        QCOMPARE(QNTestLines::at(image, {0, 0}), backdrop);
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner})
            QN_COMPARE_CORNER(image, QRectF(card->rect()), corner, 10, backdrop, QColor(Qt::white), 12);
        // 15 from each side, 240 high, centred; the 80 × 80 picture 30 from its top, centred; the
        // text 17.5 below it (whole points), 42 high, the counter 15 below that, 21 high.
        QCOMPARE(card->geometry(), QRect(15, (812 - 240) / 2, 345, 240));
        QWidget *picture = nullptr;
        for (QWidget *child : card->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->size() == QSize(80, 80))
                picture = child;
        QVERIFY(picture);
        QCOMPARE(picture->pos(), QPoint((345 - 80) / 2, 30));
        QVERIFY(qAbs(page.tipLabel()->y() - (30 + 80 + 17.5)) <= 0.5);
        QCOMPARE(page.tipLabel()->height(), 42);
        QCOMPARE(page.timeLabel()->y(), page.tipLabel()->geometry().bottom() + 1 + 15);
        QCOMPARE(page.timeLabel()->height(), 21);
    }
};

QN_TEST_MAIN(tst_ECTransactionLines)
#include "tst_ECTransactionLines.moc"

// The indicator pager as a user meets it on a page: tiles two by two, four to a page, turned by
// the arrows or a swipe; a tile showing the indicator's name, figure, unsigned rate and an up or
// down arrow; one tile selected at a time, its owner told once per new choice.

#include "QNTestMain.h"
#include "ECStatisticsBusinessBtn.h"
#include "ECStatisticsItemsPageView.h"
#include "ECStatisticsPagingScrollView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNPageHarness.h"
#include "QNStyleKit.h"
#include "QNTestInput.h"
#include "QNUserInput.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The pager is placed at x = 15, and 375 - 2 * 15 leaves 345. Two tiles of (345 - 15) / 2 = 165
// and the gap of 15 between them fill that width exactly, so the expected corners below have no
// rounding in them.
constexpr int kIpWidth = 345; // a 375-point screen less the page's margins

// Records each model the pager reports, in order: the length of the list is the number of times
// the owner was told, and its last entry is the newest choice.
struct IpOwner : ECStatisticsItemsPageViewDelegate
{
    QList<ECStatisticsPassengerFlowModelPtr> chosen;
    void statisticsBusinessPageView(const ECStatisticsPassengerFlowModelPtr &model) override { chosen.append(model); }
};

// Builds distinct indicators from their index, so that a test can tell them apart by ID or title.
// For i = 3 that gives ID "i4", value "400", rate "3.5%" and flag -1: IDs, titles and values count
// from one, the rate from zero.
QList<ECStatisticsPassengerFlowModelPtr> ipIndicators(int count)
{
    QList<ECStatisticsPassengerFlowModelPtr> list;
    for (int i = 0; i < count; ++i) {
        auto model = std::make_shared<ECStatisticsPassengerFlowModel>();
        model->ID = QStringLiteral("i%1").arg(i + 1);
        model->name = QStringLiteral("指标%1").arg(i + 1);
        model->value = QString::number((i + 1) * 100);
        // Only %1 is a place marker; the closing % has no digit after it, so arg() leaves it as
        // text and i = 0 gives "0.5%".
        model->setRate(QStringLiteral("%1.5%").arg(i));
        model->flag = i % 2 ? -1 : 1;
        list.append(model);
    }
    return list;
}

// A tile is a direct child of its page's view, so the place of its parent among the page views is
// the page number, from 0. A tile whose parent is not a page view gives -1.
int ipPageOf(ECStatisticsItemsPageView *pager, ECStatisticsBusinessBtn *tile)
{
    return pager->scrollow()->pageViews().indexOf(tile->parentWidget());
}
} // namespace

class tst_ECStatisticsItemsPageView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // One recorder serves the whole class, so init() has to empty it before each case.
    IpOwner m_owner;

    // A page holding a pager laid out with `count` indicators, as the owning pages lay it out.
    ECStatisticsItemsPageView *show(int count)
    {
        auto *page = m_stage.push(new QWidget);
        auto *pager = new ECStatisticsItemsPageView(page);
        pager->setDelegate(&m_owner);
        // The data goes in before the geometry, because height() already answers for the new list
        // when setGeometry() asks for it. upUI() comes last and builds the tiles in the rectangle
        // set here.
        pager->setDataList(ipIndicators(count));
        pager->setGeometry(15, 20, kIpWidth, int(pager->height()));
        pager->upUI();
        pager->show();
        return pager;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        // No session is needed, as the indicators are handed to the pager directly. If a check
        // fails in initTestCase(), QtTest runs none of the test functions.
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        // The tile test compares a label's colour with one looked up in the theme, so the theme
        // has to be in place first.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    // QtTest calls this before each row of a data-driven test too, so no row sees the choices of
    // the row before it.
    void init() { m_owner.chosen.clear(); }
    void cleanup() { QVERIFY(m_stage.reset()); }

    // One row of tiles is 110 high and two are 2 * 110 + 15 = 235. The page count is the item
    // count divided by four, rounded up: five items need two pages, eight still only two.
    void laysOutFourTilesAPage_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("rightArrow");
        // Each tile's page and its top-left corner on the page, in list order.
        QTest::addColumn<QList<QPoint>>("corners");
        QTest::addColumn<QList<int>>("pageOfTile");
        // 165 here, so the right column starts at 165 + 15 = 180 and the second row at 110 + 15 =
        // 125.
        const int w = (kIpWidth - 15) / 2;
        QTest::newRow("one") << 1 << 110 << 1 << false << QList<QPoint>{{0, 0}} << QList<int>{0};
        QTest::newRow("three") << 3 << 235 << 1 << false << QList<QPoint>{{0, 0}, {w + 15, 0}, {0, 125}}
                               << QList<int>{0, 0, 0};
        // The fifth tile is alone on its page and starts again at the corner (0, 0), since corners
        // count from the tile's own page. The height remains 235, as the first page has two rows.
        QTest::newRow("five") << 5 << 235 << 2 << true
                              << QList<QPoint>{{0, 0}, {w + 15, 0}, {0, 125}, {w + 15, 125}, {0, 0}}
                              << QList<int>{0, 0, 0, 0, 1};
        QTest::newRow("eight") << 8 << 235 << 2 << true
                               << QList<QPoint>{{0, 0}, {w + 15, 0}, {0, 125}, {w + 15, 125},
                                                {0, 0}, {w + 15, 0}, {0, 125}, {w + 15, 125}}
                               << QList<int>{0, 0, 0, 0, 1, 1, 1, 1};
    }
    void laysOutFourTilesAPage()
    {
        QFETCH(int, count);
        QFETCH(int, height);
        QFETCH(int, pages);
        QFETCH(bool, rightArrow);
        QFETCH(QList<QPoint>, corners);
        QFETCH(QList<int>, pageOfTile);
        ECStatisticsItemsPageView *pager = show(count);
        // height() returns a double here, and QCOMPARE wants the same type on both sides.
        QCOMPARE(pager->height(), double(height));
        QCOMPARE(pager->totalPage(), pages);
        QCOMPARE(pager->scrollow()->pageViews().size(), pages);
        // The content is as wide as its pages side by side: five items give 2 * 345 = 690 by 235.
        QCOMPARE(pager->scrollow()->contentSize(), QSizeF(pages * kIpWidth, height));
        QVERIFY(!pager->leftBtn()->isVisible());
        QCOMPARE(pager->rightBtn()->isVisible(), rightArrow);
        QCOMPARE(pager->btnList().size(), count);
        for (int i = 0; i < count; ++i) {
            ECStatisticsBusinessBtn *tile = pager->btnList().at(i);
            // geometry() is relative to the parent, which is the page view, so a tile on the
            // second page has no 345 added to its x.
            QCOMPARE(tile->geometry(), QRect(corners.at(i), QSize((kIpWidth - 15) / 2, 110)));
            QCOMPARE(ipPageOf(pager, tile), pageOfTile.at(i));
            QCOMPARE(tile->btnTitleLabel()->text(), QStringLiteral("指标%1").arg(i + 1));
            QVERIFY(!tile->showSelect());
        }
        // Only the first page is in sight.
        QVERIFY(pager->btnList().first()->isVisible());
        QN_REACHABLE(pager->btnList().first());
        // The last tile is out of sight only when there is a further page. A non-empty answer is
        // the reason why a user could not tap it.
        if (pages > 1)
            QVERIFY(QNUserInput::whyUnreachable(pager->btnList().last()).size() > 0);
    }

    // The arrow follows the flag, not the sign in the rate's text: -1 points down, while 0 and 1
    // point up. The label drops the minus, so "-3.2%" reads "3.2%" and the arrow alone tells the
    // direction.
    void tileShowsUnsignedRateAndDirection_data()
    {
        QTest::addColumn<QString>("sentRate");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("shownRate");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("selectedArrow");
        QTest::newRow("falling") << "-3.2%" << -1 << "3.2%" << "ECStatisticsBusiness_Down" << "ECStatisticsBusiness_Select_Down";
        QTest::newRow("flag 0 rises") << "0.0%" << 0 << "0.0%" << "ECStatisticsBusiness_Up" << "ECStatisticsBusiness_Select_Up";
        QTest::newRow("flag 1 rises") << "12%" << 1 << "12%" << "ECStatisticsBusiness_Up" << "ECStatisticsBusiness_Select_Up";
    }
    void tileShowsUnsignedRateAndDirection()
    {
        QFETCH(QString, sentRate);
        QFETCH(int, flag);
        QFETCH(QString, shownRate);
        QFETCH(QString, arrow);
        QFETCH(QString, selectedArrow);
        // Made by hand, because the rates from ipIndicators() carry no sign that could be dropped.
        auto model = std::make_shared<ECStatisticsPassengerFlowModel>();
        model->name = QStringLiteral("访客数");
        model->value = QStringLiteral("1,280");
        model->setRate(sentRate);
        model->flag = flag;
        auto *page = m_stage.push(new QWidget);
        auto *pager = new ECStatisticsItemsPageView(page);
        pager->setDelegate(&m_owner);
        pager->setDataList({model, ipIndicators(1).first()});
        pager->setGeometry(15, 20, kIpWidth, int(pager->height()));
        pager->upUI();
        pager->show();
        ECStatisticsBusinessBtn *tile = pager->btnList().first();
        QCOMPARE(tile->btnTitleLabel()->text(), QStringLiteral("访客数"));
        // The value is shown as the text it came as, thousands separator included.
        QCOMPARE(tile->btnCountLabel()->text(), QStringLiteral("1,280"));
        QCOMPARE(tile->btnCountLabel()->font().family(), QStringLiteral("DINAlternate-Bold"));
        QCOMPARE(tile->btnCountLabel()->font().pixelSize(), 30);
        QCOMPARE(tile->btnScalLabel()->text(), shownRate);
        QVERIFY(tile->btnScalLabel()->isVisible());
        QCOMPARE(tile->imageName(), arrow);
        // A name alone does not prove a picture: the pixmap is null if no image was loaded for it.
        QVERIFY(!tile->btnImageView()->pixmap().isNull());
        QCOMPARE(tile->btnTitleLabel()->palette().color(QPalette::WindowText), QNStyleKit::theme("kMain_three"));
        // The checks above describe the tile at rest and have to come before this tap, which swaps
        // the arrow's picture and turns the three labels white.
        QN_TAP(tile);
        QCOMPARE(tile->imageName(), selectedArrow);
        for (QLabel *label : {tile->btnTitleLabel(), tile->btnCountLabel(), tile->btnScalLabel()})
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    }

    // A figure wider than its tile is drawn smaller rather than cut.
    void longFigureStaysWhole()
    {
        QList<ECStatisticsPassengerFlowModelPtr> list = ipIndicators(2);
        // The list holds shared pointers, so this changes the model the pager is about to receive.
        // It has to happen before setDataList().
        list.first()->value = QStringLiteral("¥128,400,000.50");
        auto *page = m_stage.push(new QWidget);
        auto *pager = new ECStatisticsItemsPageView(page);
        pager->setDataList(list);
        pager->setGeometry(15, 20, kIpWidth, int(pager->height()));
        pager->upUI();
        pager->show();
        QLabel *longOne = pager->btnList().at(0)->btnCountLabel();
        QLabel *shortOne = pager->btnList().at(1)->btnCountLabel();
        QTRY_VERIFY(longOne->isVisible());
        QCOMPARE(longOne->text(), QStringLiteral("¥128,400,000.50"));
        // Measured with the label's own font, so after the shrinking. The neighbour keeps its 30
        // pixels: the size is fitted tile by tile, not for the row.
        QVERIFY(longOne->fontMetrics().horizontalAdvance(longOne->text()) <= longOne->width());
        QVERIFY(longOne->font().pixelSize() < 30);
        QCOMPARE(shortOne->font().pixelSize(), 30);
    }

    void singleSelectionTellsTheOwnerOncePerChoice()
    {
        ECStatisticsItemsPageView *pager = show(6);
        const QList<ECStatisticsBusinessBtn *> tiles = pager->btnList();
        // Selecting from code takes an index from 0 and marks the tile without telling the owner;
        // only a user's tap on another tile does that.
        pager->selectedBtn(0);
        QVERIFY(tiles.at(0)->showSelect());
        QVERIFY(m_owner.chosen.isEmpty());
        // The selected tile again: nothing.
        QN_TAP(tiles.at(0));
        QVERIFY(m_owner.chosen.isEmpty());
        QN_TAP(tiles.at(3));
        QCOMPARE(m_owner.chosen.size(), 1);
        // Tile 3 is the fourth in the list, and the IDs count from one.
        QCOMPARE(m_owner.chosen.last()->ID, QStringLiteral("i4"));
        QVERIFY(!tiles.at(0)->showSelect());
        QVERIFY(tiles.at(3)->showSelect());
        // A tile on the next page deselects the one on the first.
        QN_TAP(pager->rightBtn());
        // Six tiles make pages of four and two. Tile 5 is on the second and cannot be tapped
        // before the page has turned.
        QTRY_COMPARE(pager->currentIndex(), 1);
        QN_TAP(tiles.at(5));
        // Exactly two, so turning the page told the owner nothing.
        QCOMPARE(m_owner.chosen.size(), 2);
        QCOMPARE(m_owner.chosen.last()->ID, QStringLiteral("i6"));
        QVERIFY(!tiles.at(3)->showSelect());
        QCOMPARE(pager->selectedTile(), tiles.at(5));
        // An index outside the tiles marks nothing.
        pager->selectedBtn(6);
        // Six tiles have the indexes 0 to 5, so 6 is the first one past the end. Both calls also
        // leave the present selection alone instead of clearing it.
        pager->selectedBtn(-1);
        QCOMPARE(pager->selectedTile(), tiles.at(5));
    }

    void arrowsTurnPagesAndHideAtTheEnds()
    {
        // Twelve tiles make three full pages, at the offsets 0, 345 and 690.
        ECStatisticsItemsPageView *pager = show(12);
        QCOMPARE(pager->totalPage(), 3);
        QN_TAP(pager->rightBtn());
        QTRY_COMPARE(pager->scrollow()->contentOffset().x(), double(kIpWidth));
        QCOMPARE(pager->currentIndex(), 1);
        QVERIFY(pager->leftBtn()->isVisible());
        QVERIFY(pager->rightBtn()->isVisible());
        // From the second-to-last page the right arrow goes; the scroll shows the left one.
        QN_TAP(pager->rightBtn());
        QTRY_COMPARE(pager->currentIndex(), 2);
        QVERIFY(!pager->rightBtn()->isVisible());
        QVERIFY(pager->leftBtn()->isVisible());
        // Tile 8 is the first of the third page, as 8 / 4 = 2.
        QN_REACHABLE(pager->btnList().at(8));
        QN_TAP(pager->leftBtn());
        // Both taps have to count, from 690 back to 0, with no check of the page in between.
        QN_TAP(pager->leftBtn());
        QTRY_COMPARE(pager->scrollow()->contentOffset().x(), 0.0);
        QCOMPARE(pager->currentIndex(), 0);
        QVERIFY(!pager->leftBtn()->isVisible());
        QVERIFY(pager->rightBtn()->isVisible());
    }

    void swipeTurnsAPageWithoutChoosing()
    {
        ECStatisticsItemsPageView *pager = show(5);
        // The finger goes down on a tile, so the pager has to take the movement as a swipe and
        // keep the tile from being chosen.
        QN_SWIPE(pager->btnList().at(1), QPoint(-200, 0));
        QTRY_COMPARE(pager->currentIndex(), 1);
        QCOMPARE(pager->scrollow()->contentOffset().x(), double(kIpWidth));
        QVERIFY(m_owner.chosen.isEmpty());
        QVERIFY(!pager->btnList().at(1)->showSelect());
        QVERIFY(pager->leftBtn()->isVisible());
        QVERIFY(!pager->rightBtn()->isVisible());
        QN_TAP(pager->btnList().at(4));
        // A single entry, from the tap alone: the swipe before it added none.
        QCOMPARE(m_owner.chosen.size(), 1);
        // Back by a swipe the other way; a short drag turns nothing.
        QN_SWIPE(pager->btnList().at(4), QPoint(160, 0));
        QTRY_COMPARE(pager->currentIndex(), 0);
        QN_SWIPE(pager->btnList().at(0), QPoint(-20, 0));
        // The index is 0 before and after, so it is the offset that shows the page has settled
        // back in place.
        QTRY_COMPARE(pager->scrollow()->contentOffset().x(), 0.0);
        QCOMPARE(pager->currentIndex(), 0);
        // The last page cannot be passed.
        QN_TAP(pager->rightBtn());
        QTRY_COMPARE(pager->currentIndex(), 1);
        QN_SWIPE(pager->btnList().at(4), QPoint(-200, 0));
        // The offset returns to 345, the start of the second and last page, and does not go on to
        // 690.
        QTRY_COMPARE(pager->scrollow()->contentOffset().x(), double(kIpWidth));
    }

    // Positions count from one, so the page is (position - 1) / 4: 4 gives page 0, 5 and 8 give
    // page 1, 9 gives page 2. The left arrow shows on pages after the first, the right one on
    // pages before the last.
    void turnsToThePageOfAnItem_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::newRow("4 of 12") << 12 << 4 << 0 << false << true;
        QTest::newRow("5 of 12") << 12 << 5 << 1 << true << true;
        QTest::newRow("8 of 12") << 12 << 8 << 1 << true << true;
        QTest::newRow("9 of 12") << 12 << 9 << 2 << true << false;
        QTest::newRow("5 of 5") << 5 << 5 << 1 << true << false;
        QTest::newRow("3 of 3") << 3 << 3 << 0 << false << false;
    }
    void turnsToThePageOfAnItem()
    {
        QFETCH(int, count);
        QFETCH(int, position);
        QFETCH(int, page);
        QFETCH(bool, left);
        QFETCH(bool, right);
        ECStatisticsItemsPageView *pager = show(count);
        // This call counts items from one and selectedBtn() from zero, hence the - 1 below: the
        // fifth item is 5 here and 4 there.
        pager->turnToPageWithIndex(position);
        pager->selectedBtn(position - 1);
        QTRY_COMPARE(pager->scrollow()->contentOffset().x(), double(page * kIpWidth));
        QCOMPARE(pager->currentIndex(), page);
        QCOMPARE(pager->leftBtn()->isVisible(), left);
        QCOMPARE(pager->rightBtn()->isVisible(), right);
        QN_REACHABLE(pager->btnList().at(position - 1));
        QVERIFY(pager->btnList().at(position - 1)->showSelect());
    }

    void relayoutStartsOverWithoutSelection()
    {
        ECStatisticsItemsPageView *pager = show(8);
        QN_TAP(pager->rightBtn());
        QTRY_COMPARE(pager->currentIndex(), 1);
        QN_TAP(pager->btnList().at(6));
        // Same order as in show(): data, geometry, then upUI(). The selected tile 6 and the second
        // page do not exist in the new list of two.
        pager->setDataList(ipIndicators(2));
        pager->setGeometry(15, 20, kIpWidth, int(pager->height()));
        pager->upUI();
        QCOMPARE(pager->height(), 110.0);
        QCOMPARE(pager->currentIndex(), 0);
        QCOMPARE(pager->totalPage(), 1);
        QCOMPARE(pager->btnList().size(), 2);
        // If the old offset of 345 stayed, the only page would lie outside the visible part.
        QCOMPARE(pager->scrollow()->contentOffset().x(), 0.0);
        QVERIFY(!pager->selectedTile());
        QVERIFY(!pager->rightBtn()->isVisible());
        QN_REACHABLE(pager->btnList().at(1));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its .moc has to be included after it;
// otherwise the meta-object code is missing at link time.
QN_TEST_MAIN(tst_ECStatisticsItemsPageView)
#include "tst_ECStatisticsItemsPageView.moc"

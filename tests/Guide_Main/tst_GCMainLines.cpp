// The guide home's lines as drawn at a device pixel ratio of 2: the empty state's line half a
// point high, one device pixel in BBBBC0; the cards' E5E9ED borders half a point (the hot goods
// tile, the customer card's empty state), the customer panel's one point, and the panel's two
// E1E0E6 separators (under the name, and upright before "详情") half a point.

#include "QNTestMain.h"
#include "GCMainHotGoodsView.h"
#include "GCMainMineCustomerView.h"
#include "GCMainMineTaskItem.h"
#include "GCMainMineTaskView.h"
#include "GCMainNoDataView.h"
#include "GCMainMoreView.h"
#include <QLabel>
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNTestLines.h"

#include <QImage>
#include <QTest>

class tst_GCMainLines : public QObject
{
    Q_OBJECT

private slots:
    // The pages' theme colours come from the colour map.
    void initTestCase() { QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))); }

    void emptyLine()
    {
        GCMainNoDataView view;
        view.resize(345, 120);
        view.lineView();
        view.resize(345, 121);
        const QImage image = QNTestLines::drawn(&view, 2, QColor(0x12, 0x34, 0x56));
        QCOMPARE(QNTestLines::thickness(image, QColor(0xBB, 0xBB, 0xC0)), 1);
    }

    // The "更多" tile's arrow is drawn in its 15 × 15-point place, not at half that size: the
    // chevron's drawn height is more than half the place (drawn at half size, the whole picture
    // would be 7.5 points).
    void moreTileArrowSize()
    {
        GCMainMoreView more;
        more.resize(45, 110);
        more.show();
        QVERIFY(QTest::qWaitForWindowExposed(&more));
        const QImage image = QNTestLines::drawn(&more, 2, QColor(0x12, 0x34, 0x56));
        const QRect place = more.iconImg()->geometry();
        QCOMPARE(place.size(), QSize(15, 15));
        const QColor ground = QNTestLines::at(image, QPointF(place.left() + 0.5, place.top() + 0.5));
        int top = -1;
        int bottom = -1;
        for (int y = place.top() * 2; y < place.bottom() * 2 + 2; ++y) {
            for (int x = place.left() * 2; x < place.right() * 2 + 2; ++x) {
                if (image.pixelColor(x, y) != ground) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
            }
        }
        QVERIFY(top >= 0);
        QVERIFY2(bottom - top + 1 > 15, qPrintable(QString::number(bottom - top + 1)));
    }

    // The task strip has no background of its own: the card's F7F9FD shows in the 10-point gap
    // between two tiles and after the "更多" tile.
    void taskStripShowsTheCard()
    {
        QWidget host;
        host.resize(375, 300);
        auto *card = new GCMainMineTaskView(&host);
        card->resize(375, 175);
        GCMainMineTaskCyclicQuestInfoModel task;
        task.title = QStringLiteral("回访老客户");
        task.endTime = 4102444800LL;
        card->setCyclicQuestList({task, task});
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QImage image = QNTestLines::drawn(card, 2, QColor(0x12, 0x34, 0x56));
        const QColor back(0xF7, 0xF9, 0xFD);
        // Title 10 + 15, strip 15 below it: tiles from y 40 to 150; tile 0 ends at 225, tile 1
        // starts at 235.
        QCOMPARE(QNTestLines::at(image, QPointF(230, 95)), back);
        QCOMPARE(QNTestLines::at(image, QPointF(5, 95)), back);
    }

    void customerPanelSeparators()
    {
        QWidget host;
        host.resize(345, 300);
        auto *panel = new GCMainMineCustomerItemView(QRect(0, 0, 300, 140), &host);
        const QImage image = QNTestLines::drawn(panel, 2, QColor(0x12, 0x34, 0x56));
        const QColor line(0xE1, 0xE0, 0xE6);
        QCOMPARE(QNTestLines::thickness(image, line), 1);
        // The upright one, 14 points high, 5 left of the 60-point button 10 in from the right.
        QCOMPARE(QNTestLines::at(image, QPointF(300 - 10 - 60 - 5 - 0.25, 22)), line);
        QCOMPARE(QNTestLines::at(image, QPointF(300 - 10 - 60 - 5 + 0.25, 22)), QColor(Qt::white));
        // The level one at 50, from 10 to 10 in from the right.
        QCOMPARE(QNTestLines::at(image, QPointF(150, 50.25)), line);
        QCOMPARE(QNTestLines::at(image, QPointF(150, 50.75)), QColor(Qt::white));
    }

    void cardBorders_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("devicePixels");
        QTest::addColumn<bool>("clips");
        QTest::newRow("hot goods tile") << 0 << 1 << true;
        QTest::newRow("customer card empty state") << 1 << 1 << false;
        QTest::newRow("customer panel") << 2 << 2 << false;
        QTest::newRow("hot goods empty state") << 3 << 1 << true;
        QTest::newRow("task card empty state") << 4 << 1 << true;
    }
    void cardBorders()
    {
        QFETCH(int, card);
        QFETCH(int, devicePixels);
        QFETCH(bool, clips);
        QWidget host;
        host.resize(345, 300);
        QWidget *shown = nullptr;
        if (card == 0) {
            shown = new GCMainHotGoodsItem(QRect(0, 0, 110, 190), &host);
        } else if (card == 1) {
            auto *free = new GCMainMineCustomerFreeView(&host);
            free->resize(345, 200);
            shown = free->findChild<QWidget *>(QStringLiteral("GCMainMineCustomerFreeBg"));
            QVERIFY(shown);
        } else if (card == 2) {
            shown = new GCMainMineCustomerItemView(QRect(0, 0, 300, 140), &host);
        } else if (card == 3) {
            auto *goods = new GCMainHotGoodsView(&host);
            goods->resize(375, 145);
            shown = goods->noDataView();
            shown->resize(355, 80);
        } else {
            auto *tasks = new GCMainMineTaskView(&host);
            tasks->resize(375, 145);
            shown = tasks->taskFreeView();
            shown->resize(355, 90);
        }
        const QColor backdrop(0x12, 0x34, 0x56);
        const QImage image = QNTestLines::drawn(shown, 2, backdrop);
        QCOMPARE(QNTestLines::thickness(image, QColor(0xE5, 0xE9, 0xED)), devicePixels);
        if (clips) {
            // Rounded 10 and clipped: the very corner shows what lies behind the card.
            QCOMPARE(image.pixelColor(0, 0), backdrop);
            QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), backdrop);
        }
    }

    // The pill buttons: rounded 15 and clipped, filled in their colour to the edge.
    void pillButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("task countdown") << 0 << QColor(0x00, 0x4D, 0xA8);
        QTest::newRow("my customers") << 1 << PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
    }
    // The task card's picture fills the tile at its own ratio, its overflow cut off (not
    // squeezed to the tile), and is cut to the card's corners of 10.
    void taskPictureFillsAndRounds()
    {
        QWidget host;
        host.resize(375, 300);
        PZImageView *picture = (new GCMainMineTaskItem(QRect(0, 0, 215, 110), &host))->taskBGImgView();
        QVERIFY(QNTestLines::fillsAtPictureRatio(picture, [picture](const QImage &shown) { picture->setImage(shown); }));
        // What fills it is the picture's blue; the corners show the backdrop.
        const QColor backdrop(0x12, 0x34, 0x56);
        const QImage image = QNTestLines::drawn(picture, 2, backdrop);
        QN_COMPARE_CORNER(image, QRectF(picture->rect()), Qt::TopLeftCorner, 10, backdrop, QColor(Qt::blue));
        QN_COMPARE_CORNER(image, QRectF(picture->rect()), Qt::BottomRightCorner, 10, backdrop, QColor(Qt::blue));
    }

    // A hot goods tile's picture fills its square at the picture's ratio.
    void hotGoodsPictureFills()
    {
        QWidget host;
        host.resize(375, 300);
        auto *tile = new GCMainHotGoodsItem(QRect(0, 0, 105, 170), &host);
        PZImageView *picture = tile->goodImageView();
        QCOMPARE(picture->size(), QSize(105, 105));
        QVERIFY(QNTestLines::fillsAtPictureRatio(picture, [picture](const QImage &image) { picture->setImage(image); }));
    }

    void pillButtons()
    {
        QFETCH(int, button);
        QFETCH(QColor, fill);
        QWidget host;
        host.resize(375, 300);
        QWidget *shown = nullptr;
        if (button == 0) {
            auto *tile = new GCMainMineTaskItem(QRect(0, 0, 215, 110), &host);
            shown = tile->taskCountdownBtn();
            QCOMPARE(shown->size(), QSize(145, 30));
        } else {
            auto *free = new GCMainMineCustomerFreeView(&host);
            free->resize(345, 200);
            shown = free->customerClueBtn();
            shown->resize(100, 30);
        }
        const QColor backdrop(0x12, 0x34, 0x56);
        const QImage image = QNTestLines::drawn(shown, 2, backdrop);
        QCOMPARE(image.pixelColor(0, 0), backdrop);
        QCOMPARE(image.pixelColor(image.width() - 1, 0), backdrop);
        // Radius 15 on a 30-high pill: (3, 3) lies outside its arc (a radius of 10 would fill
        // it); along the top and bottom edges past the arc the fill reaches the edge.
        QCOMPARE(image.pixelColor(3 * 2, 3 * 2), backdrop);
        QCOMPARE(image.pixelColor(image.width() - 3 * 2, image.height() - 3 * 2), backdrop);
        QCOMPARE(image.pixelColor(16 * 2, 1), fill);
        QCOMPARE(image.pixelColor(16 * 2, image.height() - 2), fill);
    }
};

QN_TEST_MAIN(tst_GCMainLines)
#include "tst_GCMainLines.moc"

// The workbench cards' lines and borders as drawn at a device pixel ratio of 2: every half-point
// line and border is one device pixel in its colour, the rounded tiles leave their corners to
// the backdrop, and the hot goods' picture fills its square at its own ratio.

#include "QNTestMain.h"
#include "ECWbMineCustomerFreeView.h"
#include "ECWorkBenMyCustomerBehaviorInfo.h"
#include "ECWorkBenchHelpCell.h"
#include "ECWorkBenchHotGoodsCell.h"
#include "ECWorkBenchHotGoodsItem.h"
#include "ECWorkBenchNoDataView.h"
#include "ECWorkBenchUserInfoView.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNTestLines.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <memory>

class tst_ECWorkBenchLines : public QObject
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
        if (kind == QLatin1String("empty line")) {
            auto *view = new ECWorkBenchNoDataView;
            view->resize(300, 100);
            view->lineView();
            view->resize(300, 101);
            d.owner.reset(view);
        } else if (kind == QLatin1String("behaviour rules")) {
            d.owner = std::make_unique<ECWorkBenMyCustomerBehaviorInfo>(QRect(0, 0, 345, 120));
        } else if (kind == QLatin1String("guide bottom line")) {
            auto *view = new ECWorkBenchUserInfoView;
            view->resize(375, 100);
            view->bottomLineView()->show();
            d.owner.reset(view);
        } else if (kind == QLatin1String("hot goods tile")) {
            d.owner = std::make_unique<ECWorkBenchHotGoodsItem>(QRect(0, 0, 110, 180));
        } else if (kind == QLatin1String("no hot goods box")) {
            auto *cell = new ECWorkBenchHotGoodsCell;
            cell->resize(375, 200);
            cell->noDataView()->resize(345, 150);
            d.owner.reset(cell);
            d.shown = cell->noDataView();
        } else if (kind == QLatin1String("customer free panel")) {
            auto *view = new ECWbMineCustomerFreeView;
            view->resize(375, 200);
            view->bgView()->resize(345, 180);
            d.owner.reset(view);
            d.shown = view->bgView();
        } else if (kind == QLatin1String("help banner")) {
            auto *cell = new ECWorkBenchHelpCell;
            cell->resize(375, 90);
            d.owner.reset(cell);
            d.shown = cell->bgImageView();
        }
        if (!d.shown)
            d.shown = d.owner.get();
        return d;
    }

private slots:
    // The pages' theme colours come from the colour map.
    void initTestCase() { QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))); }

    void halfPointLines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("rounded");
        QTest::newRow("empty state line") << "empty line" << QColor(0xBB, 0xBB, 0xC0) << false;
        QTest::newRow("behaviour card rules") << "behaviour rules" << QColor(0xE1, 0xE0, 0xE6) << false;
        QTest::newRow("guide info bottom line") << "guide bottom line" << QColor(0xE5, 0xE9, 0xED) << false;
        QTest::newRow("hot goods tile border") << "hot goods tile" << QColor(0xE5, 0xE9, 0xED) << true;
        QTest::newRow("no hot goods box border") << "no hot goods box" << QColor(0xE5, 0xE9, 0xED) << true;
        QTest::newRow("customer free panel border") << "customer free panel" << QColor(0xE5, 0xE9, 0xED) << false;
        QTest::newRow("help banner border") << "help banner" << QColor(0xE5, 0xE9, 0xED) << true;
    }
    void halfPointLines()
    {
        QFETCH(QString, kind);
        QFETCH(QColor, colour);
        QFETCH(bool, rounded);
        Drawn d = make(kind);
        const QColor backdrop(0x12, 0x34, 0x56);
        const QImage image = QNTestLines::drawn(d.shown, 2, backdrop);
        QCOMPARE(QNTestLines::thickness(image, colour), 1);
        if (rounded)
            QCOMPARE(QNTestLines::at(image, {0, 0}), backdrop);
    }

    // The guide's avatar fills its 30 × 30 box at its own ratio.
    void avatarFills()
    {
        ECWorkBenchUserInfoView view;
        QCOMPARE(view.avatar()->contentMode(), PZImageView::ContentMode::ScaleAspectFill);
        // Rounded 6 and clipped: the picture and the "#E2E2E2" placeholder colour under it.
        view.resize(375, 64);
        PZImageView *avatar = view.avatar();
        avatar->resize(30, 30);
        const QColor backdrop(0x12, 0x34, 0x56);
        const QImage empty = QNTestLines::drawn(avatar, 2, backdrop);
        QCOMPARE(QNTestLines::at(empty, {15, 15}), QColor(0xE2, 0xE2, 0xE2));
        QN_COMPARE_CORNER(empty, avatar->rect(), Qt::TopLeftCorner, 6, backdrop, QColor(0xE2, 0xE2, 0xE2), 10);
        QImage red(60, 60, QImage::Format_RGB32);
        red.fill(Qt::red);
        avatar->setImage(red);
        const QImage shown = QNTestLines::drawn(avatar, 2, backdrop);
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner})
            QN_COMPARE_CORNER(shown, avatar->rect(), corner, 6, backdrop, QColor(Qt::red), 10);
    }

    // The goods picture fills its w × w square at its own ratio: a wide picture's middle shows,
    // its sides cut off, never squeezed.
    void hotGoodsPictureFills()
    {
        ECWorkBenchHotGoodsItem tile(QRect(0, 0, 100, 160));
        QImage wide(300, 100, QImage::Format_RGB32);
        wide.fill(Qt::red);
        for (int y = 0; y < 100; ++y)
            for (int x = 100; x < 200; ++x)
                wide.setPixelColor(x, y, Qt::green);
        tile.goodImageView()->setImage(wide);
        const QImage image = QNTestLines::drawn(&tile, 1);
        // Stretched, the left third of the square would be red.
        QCOMPARE(QNTestLines::at(image, {20, 50}), QColor(Qt::green));
        QCOMPARE(QNTestLines::at(image, {80, 50}), QColor(Qt::green));
        // The tile is rounded 10 and cuts its picture to it: the picture's top corners round.
        const QColor backdrop(0x12, 0x34, 0x56);
        const QImage fine = QNTestLines::drawn(&tile, 2, backdrop);
        QN_COMPARE_CORNER(fine, tile.rect(), Qt::TopLeftCorner, 10, backdrop, QColor(Qt::green), 15);
        QN_COMPARE_CORNER(fine, tile.rect(), Qt::TopRightCorner, 10, backdrop, QColor(Qt::green), 15);
    }
};

QN_TEST_MAIN(tst_ECWorkBenchLines)
#include "tst_ECWorkBenchLines.moc"

// The apps tab's group geometry and its tiles: row heights by entry count, tile sizes, the
// marks of the tiles by flag, and the grid handing tiles back for reuse and moving a held one.

#include "QNTestMain.h"
#include "QNMWBApplyModel.h"
#include "QNMWBTileGrid.h"
#include "QNMWBTiles.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QTest>

class tst_QNMWBApplyModel : public QObject
{
    Q_OBJECT

    static QNMWBApplyModel group(int entries)
    {
        QNMWBApplyModel model;
        for (int i = 0; i < entries; ++i) {
            QNMWBItemBaseModel entry;
            entry.name = QStringLiteral("应用%1").arg(i);
            model.menuList.append(entry);
        }
        return model;
    }

private slots:
    void groupHeights_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<double>("height");
        QTest::newRow("no entries: no row") << 0 << 0.0;
        QTest::newRow("one line of five") << 5 << 80.0;
        QTest::newRow("six: two lines") << 6 << 160.0;
        QTest::newRow("twelve: three lines") << 12 << 240.0;
    }
    void groupHeights()
    {
        QFETCH(int, entries);
        QFETCH(double, height);
        const QNMWBApplyModel model = group(entries);
        QCOMPARE(model.calcCellHeight(), height);
        QCOMPARE(model.customModel().headerViewHeight, 46.0);
        // A fifth of the screen width, the line's height.
        QCOMPARE(model.itemSize(), QSizeF(75, 80));
    }

    void insetsAndSpreadEntries()
    {
        QNMWBApplyModel model = group(3);
        model.customModel().setUpBaseContainerViewEdgeInsets(QMarginsF(10, 5, 10, 5), 375, 46);
        model.customModel().setUpCollectionViewEdgeInsets(QMarginsF(0, 2, 0, 3), true, 5, 80);
        QCOMPARE(model.calcCellHeight(), 5 + 5 + 2 + 3 + 80.0);
        // Fewer entries than columns spread over the width inside the container's insets.
        QCOMPARE(model.itemSize(), QSizeF((375 - 20) / 3.0, 80));
        // A layout of no columns counts one a line rather than dividing by zero.
        model.customModel().setUpCollectionViewEdgeInsets(QMarginsF(), false, 0, 80);
        QCOMPARE(model.lineCount(), 3);
    }

    void tileMarksByFlag_data()
    {
        QTest::addColumn<uint>("flag");
        QTest::addColumn<QString>("image");
        QTest::newRow("none") << 0u << QString();
        QTest::newRow("remove") << 1u << QString("QNMWB_Edit_Delete");
        QTest::newRow("add") << 2u << QString("QNMWB_Edit_Add");
        QTest::newRow("already chosen") << 3u << QString("QNMWB_Edit_Sel");
        QTest::newRow("unknown") << 7u << QString();
    }
    void tileMarksByFlag()
    {
        QFETCH(uint, flag);
        QFETCH(QString, image);
        QCOMPARE(QNMWBTileFlag::imageName(flag), image);
        QWidget host;
        host.resize(300, 100);
        auto *tile = new QNMWBModulesCVCell(&host);
        tile->setGeometry(0, 0, 75, 80);
        host.show();
        tile->setUpTitle("开单", "QNMWB_Quick_Billing", 1);
        tile->setUpTitle("开单", "QNMWB_Quick_Billing", flag);
        // An unknown flag leaves the mark as the last fill set it.
        QCOMPARE(tile->flagImageView()->isVisible(), flag != 0);
        // The icon sits 16 from the top, centred; the title 6 below it.
        QCOMPARE(tile->iconImageView()->geometry(), QRect(21, 16, 32, 32));
        QCOMPARE(tile->titleLabel()->geometry().top(), 54);
    }

    // Chosen cards are greyed; the same tile reused for a module entry is white again.
    void cardTileColoursFollowTheFill()
    {
        QWidget host;
        auto *card = new QNMWBCModulesCVCell(&host);
        card->setGeometry(0, 0, 375, 54);
        host.resize(375, 54);
        host.show();
        card->setUpTitle("会员卡", false, 3);
        QCOMPARE(card->containerView()->palette().color(QPalette::Window), QColor("#F9F9F9"));
        QCOMPARE(card->titleLabel()->geometry().left(), 18);
        card->setUpTitle("会员卡", true, 1);
        QCOMPARE(card->containerView()->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(card->titleLabel()->geometry().left(), 40);
        QVERIFY(card->iconImageView()->isVisible());
    }

    // A reload hands tiles back and takes them out again: twelve entries then five use no more
    // than twelve tiles; a held tile moved onto another's place reports the move.
    void gridReusesTilesAndMovesAHeldOne()
    {
        QWidget window;
        window.resize(375, 300);
        auto *grid = new QNMWBTileGrid(&window);
        int count = 12;
        grid->numberOfItemsBlock = [&count] { return count; };
        grid->cellForItemBlock = [](QNMWBTileGrid *g, int index) -> QWidget * {
            auto *tile = qobject_cast<QNMWBModulesCVCell *>(g->dequeueReusableTile("QNMWBModulesCVCell"));
            if (!tile) {
                tile = new QNMWBModulesCVCell;
                QNMWBTileGrid::setTileReuseIdentifier(tile, "QNMWBModulesCVCell");
            }
            tile->setUpTitle(QStringLiteral("应用%1").arg(index), QString());
            return tile;
        };
        QList<QPair<int, int>> moves;
        grid->moveItemBlock = [&moves](int from, int to) { moves.append({from, to}); };
        int tapped = -1;
        grid->didSelectItemBlock = [&tapped](int index) { tapped = index; };
        grid->setItemSize(QSizeF(75, 80));
        grid->setColumns(5);
        grid->setGeometry(0, 0, 375, 240);
        grid->reloadData();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(grid->itemCount(), 12);
        count = 5;
        grid->reloadData();
        QCOMPARE(grid->itemCount(), 5);
        QCOMPARE(grid->tileCount(), 12);

        QN_TAP(grid, grid->frameForItem(3).center());
        QCOMPARE(tapped, 3);

        // Held still, the tile lifts; moved onto the first place and let go, it moves there. The
        // input helper has no held press: the grid is checked reachable, then pressed as a finger.
        QN_REACHABLE(grid);
        QTest::mousePress(grid, Qt::LeftButton, {}, grid->frameForItem(4).center());
        QTRY_VERIFY(grid->liftedTile());
        QTest::mouseMove(grid, grid->frameForItem(2).center());
        QTest::mouseMove(grid, grid->frameForItem(0).center());
        QTest::mouseRelease(grid, Qt::LeftButton, {}, grid->frameForItem(0).center());
        QCOMPARE(moves, (QList<QPair<int, int>>{{4, 0}}));
        QVERIFY(!grid->liftedTile());
        QCOMPARE(tapped, 3);
    }
};

QN_TEST_MAIN(tst_QNMWBApplyModel)
#include "tst_QNMWBApplyModel.moc"

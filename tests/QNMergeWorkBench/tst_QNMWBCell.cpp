/*
 * Checks the workbench cards: which card class a module gets, its height and band, its container
 * and entry grid, and its reaction to taps and to reuse. Small helpers build a module with
 * numbered entries or messages, load the fixture's rows, and show a single card without a table.
 * Two tests put a data source and delegate behind a real table view to check row heights and
 * recycling. The others take one card from the same factory function and read its geometry,
 * colours and texts back. The table-driven tests each pair a data slot with a slot of the same
 * base name, and the columns are fetched by name.
 */
#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "QNMWBCell.h"
#include "QNImageAsset.h"
#include "QNMWBEntryItemView.h"
#include "QNMWBMessageNoticeCell.h"
#include "QNMWBMessageView.h"
#include "QNScreen.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestLines.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {
// Builds a module in memory. Each entry's menuId is its index as text, which lets the tap test
// tell which entry was reported. Every message gets the time "0", so the time shown on a message
// card can be worked out from the epoch.
QNMWBModelPtr module(uint type, int entries, bool hidden = false, int messages = 0)
{
    auto m = std::make_shared<QNMWBModel>();
    m->setModuleType(type);
    m->isHide = hidden;
    for (int i = 0; i < entries; ++i) {
        QNMWBItemBaseModel item;
        item.name = QStringLiteral("入口%1").arg(i);
        item.menuId = QString::number(i);
        m->menuList.append(item);
    }
    for (int i = 0; i < messages; ++i) {
        QNMWBMessageModel message;
        message.document = QStringLiteral("消息%1").arg(i);
        message.setLastTime(QStringLiteral("0"));
        m->messageNoticeList.append(message);
    }
    return m;
}

// Rows as the workbench builds them: entries cut to what the card shows, "全部" added.
QList<QNMWBModelPtr> fixtureRows()
{
    // If the file can't be opened the list comes back empty, and the caller notices through its
    // check for six rows.
    QFile file(SandboxGateway::defaultFixturesDir() + QStringLiteral("/api/QNMerchantCenter.workbench.getWorkbenchApps.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray list =
        QJsonDocument::fromJson(file.readAll()).object().value("data").toObject().value("workbenchList").toArray();
    QList<QNMWBModelPtr> rows = QNMWBModel::listFromJson(list);
    // Only types 1 to 3 are cut to canShowMaxCount. For type 3 the cut comes before
    // handleDataForAllModel(), because the entry added at the end would otherwise be the first one
    // cut off.
    for (const QNMWBModelPtr &row : rows) {
        const uint type = row->moduleType();
        if (type >= 1 && type <= 3 && row->menuList.size() > row->canShowMaxCount)
            row->menuList.resize(row->canShowMaxCount);
        if (type == 3)
            row->handleDataForAllModel();
    }
    return rows;
}

// Makes a card without a table view, so the caller owns it; the tests put it in a unique_ptr. The
// default section 3 lies past rows 0 to 2, the ones where the band test expects a band. The height
// comes from the model, so any change to the model that affects it has to be made before this
// call.
QNMWBCell *card(const QNMWBModelPtr &model, int section = 3, QNMWBCell::QueryPrevModulesCountBlock block = {})
{
    QNMWBCell *cell = QNMWBCell::MWBCellWithTableView(nullptr, model, section, std::move(block));
    cell->resize(375, int(model->cellHeight()));
    cell->show();
    return cell;
}

// Serves one section whose rows are the given modules, each as high as its model says. The cards
// get a block that captures this object, so it must outlive the table; the tests declare it before
// the table for that reason.
class Rows : public QNTableViewDataSource, public QNTableViewDelegate
{
public:
    QList<QNMWBModelPtr> rows;
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return int(rows.size()); }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &path) override
    {
        // The block answers with the entry count of whichever row the card asks about. The number
        // it receives indexes rows directly and so must be a valid row.
        return QNMWBCell::MWBCellWithTableView(table, rows.at(path.row), path.row, [this](int section) -> qint64 {
            return rows.at(section)->menuList.size();
        });
    }
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &path) override
    {
        return rows.at(path.row)->cellHeight();
    }
};
} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the table
// for its partner. As this Q_OBJECT class lives in a .cpp file, the generated .moc has to be
// included at the end.
class tst_QNMWBCell : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. The width of 375 is also the one given to the tables and
    // the single cards.
    void initTestCase() { QNScreen::setMainScreenSize(QSizeF(375, 812)); }

    void everyRowGetsItsCard()
    {
        Rows rows;
        rows.rows = fixtureRows();
        QCOMPARE(rows.rows.size(), 6);
        QNTableView table;
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        table.resize(375, 812);
        table.show();
        table.reloadData();
        const QStringList classes{"QNMWBQuickOperatingCell", "QNMWBDataGeneralViewCell", "QNMWBUsualModulesCell",
                                  "QNMWBMessageNoticeCell", "QNMWBCustomerModulesCell", "QNMWBCell"};
        // The last three rows have no height, yet the loop below still expects a card of the right
        // class for each of them.
        const QList<double> heights{93, 173, 98, 0, 0, 0};
        for (int row = 0; row < rows.rows.size(); ++row) {
            QNTableViewCell *cell = table.cellForRowAtIndexPath({0, row});
            QVERIFY2(cell, qPrintable(QString::number(row)));
            QCOMPARE(QString(cell->metaObject()->className()), classes.at(row));
            QCOMPARE(table.rectForRowAtIndexPath({0, row}).height(), heights.at(row));
        }
        // The module of an unknown type has a plain card that shows nothing.
        auto *unknown = qobject_cast<QNMWBCell *>(table.cellForRowAtIndexPath({0, 5}));
        // The cast above accepts subclasses too, so it is the class name compared in the loop that
        // proves this is the plain card.
        QCOMPARE(unknown->reuseIdentifier(), QString("QNMWBCell"));
        QVERIFY(!unknown->containerView());
        QVERIFY(!unknown->isFullPlaceholderShown() && !unknown->isHalfPlaceholderShown());

        // A reload hands the same cards out again, the unknown row included.
        const int cells = table.cellCount();
        table.reloadData();
        QCOMPARE(table.cellCount(), cells);
        QCOMPARE(QString(table.cellForRowAtIndexPath({0, 5})->metaObject()->className()), QString("QNMWBCell"));
    }

    void cardsAreRecycledByClass()
    {
        Rows rows;
        // The types repeat every six rows as 1, 3, 42, 3, 1, 42. Cards of different classes
        // therefore sit next to each other, and a card handed out for the wrong type would come to
        // light while scrolling.
        for (int i = 0; i < 60; ++i)
            rows.rows.append(i % 3 == 2 ? module(42, 1) : module(i % 2 ? 3 : 1, 4));
        QNTableView table;
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        table.resize(375, 400);
        table.show();
        table.reloadData();
        const int before = table.cellCount();
        // Steps of 150 are smaller than the table's height of 400, so neighbouring positions
        // overlap and no row is skipped on the way down.
        for (int y = 0; y < int(table.contentHeight()); y += 150) {
            table.setContentOffsetY(y);
            for (const QNIndexPath &path : table.indexPathsForVisibleRows()) {
                auto *cell = qobject_cast<QNMWBCell *>(table.cellForRowAtIndexPath(path));
                QVERIFY(cell);
                // Compares the pointers, not the contents. Many rows hold equal modules, so a
                // recycled card still showing its former row would pass a comparison by value.
                QCOMPARE(cell->mwbModel().get(), rows.rows.at(path.row).get());
                QCOMPARE(cell->section(), path.row);
            }
        }
        // Scrolling through all 60 rows may add at most six cards to those of the first screen,
        // which can't be met without reuse.
        QVERIFY(table.cellCount() <= before + 6);
    }

    // Expected band by row, type and entry count. Styles 2 and 3 go with the full band, 1 with the
    // half band and 0 with none. The u suffixes are needed because Qt Test insists that a value
    // has exactly the type of its column.
    void band_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<uint>("type");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("previous"); // -1: no block
        QTest::addColumn<uint>("style");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("half");
        // Type 1 gets the full band only in row 0. There the style is 2 with visible entries, and
        // 3 when the module is empty or hidden.
        QTest::newRow("quick row 0") << 0 << 1u << 5 << false << -1 << 2u << true << false;
        QTest::newRow("quick row 0 empty") << 0 << 1u << 0 << false << -1 << 3u << true << false;
        QTest::newRow("quick row 0 hidden") << 0 << 1u << 4 << true << -1 << 3u << true << false;
        QTest::newRow("quick row 1") << 1 << 1u << 5 << false << -1 << 0u << false << false;
        QTest::newRow("data row 1") << 1 << 2u << 3 << false << -1 << 1u << false << true;
        QTest::newRow("data row 1 empty") << 1 << 2u << 0 << false << -1 << 0u << false << false;
        QTest::newRow("data row 0") << 0 << 2u << 3 << false << -1 << 0u << false << false;
        // For type 3 in row 2 the result hangs on what the block answers: 0 entries before it
        // gives the half band, 3 entries give none. A card without a block is treated like the
        // answer 0.
        QTest::newRow("usual row 2 after empty data") << 2 << 3u << 4 << false << 0 << 1u << false << true;
        QTest::newRow("usual row 2 without block") << 2 << 3u << 4 << false << -1 << 1u << false << true;
        QTest::newRow("usual row 2 after data") << 2 << 3u << 4 << false << 3 << 0u << false << false;
        QTest::newRow("usual row 2 empty") << 2 << 3u << 0 << false << 0 << 0u << false << false;
        QTest::newRow("messages row 1") << 1 << 4u << 0 << false << -1 << 0u << false << false;
    }

    void band()
    {
        QFETCH(int, section);
        QFETCH(uint, type);
        QFETCH(int, entries);
        QFETCH(bool, hidden);
        QFETCH(int, previous);
        QFETCH(uint, style);
        QFETCH(bool, full);
        QFETCH(bool, half);
        QNMWBModelPtr model = module(type, entries, hidden, type == 4 ? 1 : 0);
        // No case expects 9, so the comparison below also proves that the card wrote the style
        // when the expected value is 0.
        model->placeholderStyle = 9;
        int asked = -1;
        QNMWBCell::QueryPrevModulesCountBlock block;
        // The lambda refers to locals of this function. That holds because the card is declared
        // after them and so is destroyed first.
        if (previous >= 0)
            block = [&](int s) -> qint64 { asked = s; return previous; };
        std::unique_ptr<QNMWBCell> cell(card(model, section, block));
        QCOMPARE(model->placeholderStyle, style);
        QCOMPARE(cell->isFullPlaceholderShown(), full);
        QCOMPARE(cell->isHalfPlaceholderShown(), half);
        // The card in row 2 has to ask about row 1, the one directly before it. The other cases
        // leave open whether the block is called.
        if (section == 2 && type == 3 && entries > 0 && previous >= 0)
            QCOMPARE(asked, 1);
    }

    void bandIsResetWhenTheCardShowsAnotherRow()
    {
        QNMWBModelPtr quick = module(1, 3);
        std::unique_ptr<QNMWBCell> cell(card(quick, 0));
        QVERIFY(cell->isFullPlaceholderShown());
        QNMWBModelPtr other = module(1, 3);
        // Both modules are of type 1 with three entries, so only the move from row 0 to row 4 can
        // take the band away. The band depends on row and model together, hence the new row is set
        // before the model.
        cell->setSection(4);
        cell->setModel(other);
        QVERIFY(!cell->isFullPlaceholderShown());
        QCOMPARE(other->placeholderStyle, 0u);
    }

    // Heights can be traced from the lines of entries. Four data entries take two lines of 71, so
    // the grid is 142 and the container 15 more, 157. Ten common functions take two lines of 80,
    // so 160 and 162. A single data entry has a lower line of 39, giving 54. Message cards have a
    // container but no grid.
    void containerAndGrid_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("container");
        QTest::addColumn<double>("containerHeight");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<double>("gridHeight");
        QTest::newRow("quick 5") << 1u << 5 << false << 0 << true << 93.0 << true << 93.0;
        QTest::newRow("quick empty") << 1u << 0 << false << 0 << false << 0.0 << false << 0.0;
        QTest::newRow("quick hidden") << 1u << 3 << true << 0 << false << 0.0 << false << 0.0;
        QTest::newRow("data 4") << 2u << 4 << false << 0 << true << 157.0 << true << 142.0;
        QTest::newRow("data 1") << 2u << 1 << false << 0 << true << 54.0 << true << 39.0;
        QTest::newRow("usual 10") << 3u << 10 << false << 0 << true << 162.0 << true << 160.0;
        QTest::newRow("messages 2") << 4u << 0 << false << 2 << true << 70.0 << false << 0.0;
        QTest::newRow("messages none") << 4u << 0 << false << 0 << false << 0.0 << false << 0.0;
        QTest::newRow("messages hidden") << 4u << 0 << true << 2 << false << 0.0 << false << 0.0;
    }

    void containerAndGrid()
    {
        QFETCH(uint, type);
        QFETCH(int, entries);
        QFETCH(bool, hidden);
        QFETCH(int, messages);
        QFETCH(bool, container);
        QFETCH(double, containerHeight);
        QFETCH(bool, grid);
        QFETCH(double, gridHeight);
        std::unique_ptr<QNMWBCell> cell(card(module(type, entries, hidden, messages)));
        // The container has to exist even for an empty or hidden module; it is then merely hidden.
        QVERIFY(cell->containerView());
        QCOMPARE(!cell->containerView()->isHidden(), container);
        QCOMPARE(cell->containerHeight(), containerHeight);
        // A card may have no collection view at all, which counts as no grid here just like a
        // hidden one.
        QCOMPARE(cell->collectionView() && !cell->collectionView()->isHidden(), grid);
        QCOMPARE(cell->collectionViewHeight(), gridHeight);
        // Position and size are compared only for a visible container, since a hidden one may keep
        // any geometry.
        if (container) {
            QCOMPARE(cell->containerView()->height(), int(containerHeight));
            QCOMPARE(cell->containerView()->x(), int(std::lround(cell->mwbModel()->customModel.containerViewEdgeInsets.left())));
        }
        // A hidden module lists nothing even if its model has entries: "quick hidden" has three
        // and must report 0.
        QCOMPARE(cell->itemCount(), grid ? entries : 0);
    }

    // A card's white container is rounded 8 for the data, common-function and message cards
    // (square for quick operations), drawn smooth: its arcs are antialiased, not cut in whole pixels.
    void cardCorners_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("messages");
        QTest::addColumn<double>("radius");
        QTest::newRow("quick operations") << 1u << 5 << 0 << 0.0;
        QTest::newRow("data overview") << 2u << 4 << 0 << 8.0;
        QTest::newRow("common functions") << 3u << 10 << 0 << 8.0;
        QTest::newRow("latest messages") << 4u << 0 << 2 << 8.0;
    }
    void cardCorners()
    {
        QFETCH(uint, type);
        QFETCH(int, entries);
        QFETCH(int, messages);
        QFETCH(double, radius);
        std::unique_ptr<QNMWBCell> cell(card(module(type, entries, false, messages)));
        QWidget *container = cell->containerView();
        QVERIFY(container && !container->isHidden());
        // Any colour that is neither this one nor white must come from blending the two at an
        // edge, which is what the count below relies on.
        const QColor backdrop(0x12, 0x34, 0x56);
        const QImage image = QNTestLines::drawn(container, 2, backdrop);
        int blended = 0;
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner})
            QN_COMPARE_CORNER(image, container->rect(), corner, radius, backdrop, QColor(Qt::white), 10);
        // Covers the top left corner only. The 16 is the radius of 8 times the 2 passed to
        // drawn().
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QColor c = image.pixelColor(x, y);
                blended += c != backdrop && c != QColor(Qt::white);
            }
        // An arc cut in whole pixels would contain just the two pure colours and count 0. Square
        // corners are exempt, as they have no arc to smooth.
        QVERIFY2(radius == 0 || blended >= 4, qPrintable(QString::number(blended)));
    }

    // Quick entries share a width of 360: five get 72 each, three get 120. Data entries share 355
    // in lines of at most three, so two get 177.5 and six get a third each. Common functions keep
    // a fifth of 355, which is 71, even when there are only two.
    void entrySize_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<int>("entries");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("quick 5") << 1u << 5 << 72.0 << 93.0;
        QTest::newRow("quick 3") << 1u << 3 << 120.0 << 93.0;
        QTest::newRow("data 3") << 2u << 3 << 355.0 / 3 << 71.0;
        QTest::newRow("data 6") << 2u << 6 << 355.0 / 3 << 71.0;
        QTest::newRow("data 2") << 2u << 2 << 177.5 << 71.0;
        QTest::newRow("usual 2") << 3u << 2 << 71.0 << 80.0;
        QTest::newRow("usual 10") << 3u << 10 << 71.0 << 80.0;
    }

    void entrySize()
    {
        QFETCH(uint, type);
        QFETCH(int, entries);
        QFETCH(double, width);
        QFETCH(double, height);
        std::unique_ptr<QNMWBCell> cell(card(module(type, entries)));
        const QSizeF size = cell->sizeForItemAtIndexPath(0);
        // A third of 355 has no exact binary value, so the width is compared with a tolerance.
        QVERIFY(qAbs(size.width() - width) < 1e-9);
        QCOMPARE(size.height(), height);
    }

    // Quick operations draw white on the brand blue, common functions grey on white; the
    // "全部" entry's icon is the bundle picture; long names are shortened in the middle.
    void entryItemsTakeTheirRowsLook()
    {
        QNMWBModelPtr quick = module(1, 3);
        // Has to happen before the card is made, as the card takes the names over when it gets its
        // model.
        quick->menuList[1].name = QStringLiteral("一个特别特别特别长的快捷操作名称");
        std::unique_ptr<QNMWBCell> quickCard(card(quick, 0));
        QCOMPARE(quickCard->itemCount(), 3);
        auto *item = qobject_cast<QNMWBQuickCVCell *>(quickCard->itemWidget(0));
        QVERIFY(item);
        QCOMPARE(item->width(), 120);
        QCOMPARE(item->palette().color(QPalette::Window), QColor("#1D72FF"));
        QCOMPARE(quickCard->contentView()->palette().color(QPalette::Window), QColor("#1D72FF"));
        QCOMPARE(item->nameLabel()->font().pixelSize(), 13);
        QVERIFY(item->nameLabel()->styleSheet().contains("#ffffff"));
        // The icon is centred: (120 - 32) / 2 = 44. The name starts 8 below it, at 20 + 32 + 8 =
        // 60.
        QCOMPARE(item->iconLabel()->geometry(), QRect((120 - 32) / 2, 20, 32, 32));
        QCOMPARE(item->nameLabel()->geometry(), QRect(0, 20 + 32 + 8, 120, 15));
        // Takes the last label found in the entry, which relies on the name label being added
        // after the icon label. Another label added behind it would break this check.
        const QString shown = quickCard->itemWidget(1)->findChildren<QLabel *>().last()->text();
        // The ellipsis is looked for in the label's text, so the shortening must change the text
        // itself and not just how it is painted.
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(shown.startsWith(QStringLiteral("一个")));
        QVERIFY(shown.endsWith(QStringLiteral("名称")));
        // No icon: the loader's placeholder.
        const QImage placeholder = QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder"));
        QCOMPARE(item->iconLabel()->pixmap().size(), placeholder.size());

        QNMWBModelPtr usual = module(3, 9);
        // Adds the tenth entry to the nine, so it ends up at index 9.
        usual->handleDataForAllModel();
        std::unique_ptr<QNMWBCell> usualCard(card(usual));
        QCOMPARE(usualCard->itemCount(), 10);
        auto *all = qobject_cast<QNMWBUsualCVCell *>(usualCard->itemWidget(9));
        QVERIFY(all);
        QCOMPARE(all->nameLabel()->text(), QStringLiteral("全部"));
        QCOMPARE(all->nameLabel()->font().pixelSize(), 11);
        QVERIFY(all->nameLabel()->styleSheet().contains("#757575"));
        // Integer division: (71 - 32) / 2 gives 19, not 19.5.
        QCOMPARE(all->iconLabel()->geometry(), QRect((71 - 32) / 2, 16, 32, 32));
        QCOMPARE(all->nameLabel()->geometry(), QRect(0, 16 + 32 + 6, 71, 14));
        QCOMPARE(all->palette().color(QPalette::Window), QColor(Qt::white));
        // Images in different formats don't compare as equal even when they look the same, so the
        // expected picture is first converted to the format of the label's pixmap.
        QCOMPARE(all->iconLabel()->pixmap().toImage(),
                 QNImageAsset::imageNamed(QStringLiteral("QNMWB_Usual_All")).convertToFormat(all->iconLabel()->pixmap().toImage().format()));
        // Two lines of five.
        QCOMPARE(usualCard->itemWidget(9)->geometry(), QRect(284, 80, 71, 80));

        // A card shown again for another module lists the new entries.
        QNMWBModelPtr other = module(1, 2);
        other->menuList[0].name = QStringLiteral("收款");
        // Going from three entries to two also shows that the surplus entry is dropped.
        quickCard->setModel(other);
        QCOMPARE(quickCard->itemCount(), 2);
        QCOMPARE(qobject_cast<QNMWBQuickCVCell *>(quickCard->itemWidget(0))->title(), QStringLiteral("收款"));
    }

    void gridPlacesEntriesInLines()
    {
        std::unique_ptr<QNMWBCell> cell(card(module(3, 7)));
        QCOMPARE(cell->itemCount(), 7);
        // Five entries fit on a line. Index 4 is the last on the first line, at 4 * 71 = 284, and
        // index 5 starts the second line at x 0, y 80.
        QCOMPARE(cell->itemWidget(4)->geometry(), QRect(284, 0, 71, 80));
        QCOMPARE(cell->itemWidget(5)->geometry(), QRect(0, 80, 71, 80));
    }

    void entryTap()
    {
        QNMWBModelPtr model = module(1, 4);
        std::unique_ptr<QNMWBCell> cell(card(model, 0));
        QList<QVariantList> taps;
        // Records the callback's arguments. The entry's menuId is kept beside the index, so a tap
        // that reports the right position with the wrong entry is caught as well.
        cell->clickItemBlock = [&](uint type, int section, int item, const QNMWBItemBaseModel &entry) {
            taps.append({type, section, item, entry.menuId});
        };
        cell->show();
        QVERIFY(cell->itemWidget(2));
        QN_TAP(cell->itemWidget(2));
        QCOMPARE(taps.size(), 1);
        QCOMPARE(taps[0], (QVariantList{1u, 0, 2, QString("2")}));

        // Pressing one entry and releasing on another selects nothing.
        QN_REACHABLE(cell->itemWidget(1));
        QTest::mousePress(cell->itemWidget(1), Qt::LeftButton);
        QTest::mouseRelease(cell->itemWidget(3), Qt::LeftButton);
        QCOMPARE(taps.size(), 1);

        // Without a callback a tap must simply have no effect; the count stays at 1.
        cell->clickItemBlock = nullptr;
        QN_TAP(cell->itemWidget(0));
        QCOMPARE(taps.size(), 1);
    }

    void messageCard()
    {
        QNMWBModelPtr model = module(4, 0, false, 1);
        model->messageNoticeList[0].document = QStringLiteral("新订单待发货");
        model->hasUnRead = true;
        std::unique_ptr<QNMWBCell> base(card(model));
        // The factory returns the base type and picks the class from the module type. The cast
        // only borrows the card, which stays owned by base.
        auto *cell = qobject_cast<QNMWBMessageNoticeCell *>(base.get());
        QVERIFY(cell);
        cell->show();
        QVERIFY(cell->firstMessageView());
        QVERIFY(!cell->lastMessageView());
        QCOMPARE(cell->firstMessageView()->titleLabel()->text(), QString("· 新订单待发货"));
        // module() set the time to "0", so the epoch is expected. It is formatted in local time,
        // which keeps the test independent of the machine's time zone.
        QCOMPARE(cell->firstMessageView()->subTitleLabel()->text(),
                 QDateTime::fromMSecsSinceEpoch(0).toString("MM/dd HH:mm"));
        QCOMPARE(cell->firstMessageView()->geometry().topLeft(), QPoint(15, 16));
        QVERIFY(!cell->iconView()->isHidden());
        QVERIFY(!cell->arrowImageView()->isHidden());
        // The dot sits left of the arrow.
        QVERIFY(cell->iconView()->geometry().right() < cell->arrowImageView()->geometry().left());

        QNMWBModelPtr two = module(4, 0, false, 2);
        // A message without text still gets its line, with nothing but the leading dot and space.
        // This module also leaves hasUnRead unset, so the unread dot of the previous module must
        // disappear.
        two->messageNoticeList[1].document = QString();
        cell->setModel(two);
        QVERIFY(cell->iconView()->isHidden());
        QVERIFY(cell->lastMessageView());
        QCOMPARE(cell->lastMessageView()->titleLabel()->text(), QString("· "));
        // The first line starts at 16 and the second 26 further down, at 42.
        QCOMPARE(cell->lastMessageView()->geometry().top(), 16 + 12 + 14);

        // A reused card for a module without messages keeps no visible lines.
        cell->setModel(module(4, 0, false, 0));
        QVERIFY(cell->containerView()->isHidden());
        // The card may drop the line or keep it for later. A kept one counts as invisible as soon
        // as its container is hidden, because isVisible() takes the parents into account.
        QVERIFY(!cell->firstMessageView() || !cell->firstMessageView()->isVisible());
    }
};

QN_TEST_MAIN(tst_QNMWBCell)
#include "tst_QNMWBCell.moc"

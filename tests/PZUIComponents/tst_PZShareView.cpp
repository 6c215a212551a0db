// The share panel in its bottom sheet: which targets it offers for built-in types and custom
// items, in which order, how many rows, and what each way of closing reports.

#include "QNTestMain.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "PZShareView.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// Opens real sheets over one shared window and collects what they report. A test taps a cell or a
// way out, then waits with the QTRY macros, because the report and the removal of the sheet may
// come only after the event loop has run.
class tst_PZShareView : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> m_window;
    // Indexes in order of arrival, emptied before each test. Comparing the whole list proves that
    // a report came exactly once.
    QList<int> m_reports;

    static QStringList titlesOf(PZShareView *view)
    {
        QStringList titles;
        for (PZShareItemCell *cell : view->cells())
            titles.append(cell->text());
        return titles;
    }

    // Returns null when the sheet does not settle. Callers check that themselves, since a QVERIFY
    // in a helper would leave only the helper and not the test. The callback captures this, which
    // is fine as cleanup() waits for every sheet to go.
    PZShareView *open(const QList<int> &types, const QList<PZShareItem> &custom)
    {
        PZShareView *view = PZShareView::sheetShareWithShareTypes(types, custom, [this](int index) { m_reports << index; });
        if (!QNTestInput::settle(view))
            return nullptr;
        return view;
    }

private slots:
    void initTestCase()
    {
        // Sheets come up and go at once: the tests wait for what a user sees, not for the clock.
        PZAnimationClock::setInstant(true);
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase() { m_window.reset(); }

    void init() { m_reports.clear(); }

    // A sheet left open fails the test that left it. Otherwise the next test could pick it up
    // through presentedSheets().last().
    void cleanup() { QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty()); }

    void targetsInDisplayOrder_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QStringList>("custom");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("rows");
        // An empty type list adds no built-in targets when it comes with custom items;
        // defaultTargets covers the call without them.
        QTest::newRow("custom items only") << QList<int>{} << QStringList{"多图海报", "当面扫"}
                                           << QStringList{"多图海报", "当面扫"} << 1;
        // Types keep the order given, not their numeric order: 3 comes before 0, and 9 leaves no
        // gap.
        QTest::newRow("unknown type takes no place") << QList<int>{3, 9, 0} << QStringList{}
                                                     << QStringList{"复制链接", "微信"} << 1;
        QTest::newRow("built-in before custom") << QList<int>{0} << QStringList{"内容素材"}
                                                << QStringList{"微信", "内容素材"} << 1;
        QTest::newRow("repeated type") << QList<int>{0, 0} << QStringList{} << QStringList{"微信", "微信"} << 1;
        // A row holds four cells, so seven make 4 + 3 and nine make 4 + 4 + 1.
        QTest::newRow("all seven, two rows") << QList<int>{0, 1, 2, 3, 4, 5, 6} << QStringList{}
                                             << QStringList{"微信", "朋友圈", "当面扫码", "复制链接", "海报分享",
                                                            "多商品分享", "保存图片"}
                                             << 2;
        QTest::newRow("nine make three rows") << QList<int>{} << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}
                                              << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"} << 3;
    }
    void targetsInDisplayOrder()
    {
        QFETCH(QList<int>, types);
        QFETCH(QStringList, custom);
        QFETCH(QStringList, expected);
        QFETCH(int, rows);
        QList<PZShareItem> items;
        for (const QString &title : custom)
            items.append(PZShareItem::itemWithTitle(title, QImage()));
        PZShareView *view = open(types, items);
        QVERIFY(view);
        QCOMPARE(titlesOf(view), expected);
        // Cells of one row share the same y, so the number of distinct values is the number of
        // rows.
        QSet<int> rowTops;
        for (PZShareItemCell *cell : view->cells()) {
            QN_REACHABLE(cell);
            rowTops.insert(cell->y());
        }
        QCOMPARE(int(rowTops.size()), rows);
        PZAlertController *sheet = PZAlertController::presentedSheets().last();
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("快去分享吧~"));
        QN_TAP(sheet->cancelButton());
        QTRY_COMPARE(m_reports, QList<int>{PZShareView::kCancelActionIndex});
    }

    // A tap reports the target's position once the sheet has gone.
    void tapReportsThePosition()
    {
        PZShareView *view = open({0}, {PZShareItem::itemWithTitle(QStringLiteral("发送给客户"), QImage())});
        QVERIFY(view);
        // Taken before the tap. QPointer turns null when the sheet is destroyed, so the last check
        // shows it was deleted and not merely hidden.
        QPointer<PZAlertController> sheet = PZAlertController::presentedSheets().last();
        QN_TAP(view->cells().at(1));
        // The built-in target holds position 0, so the custom item is 1.
        QTRY_COMPARE(m_reports, QList<int>{1});
        QTRY_VERIFY(!sheet);
    }

    // Naming no types offers the seven built-in targets in their numeric order, in two rows.
    void defaultTargets_data()
    {
        QTest::addColumn<bool>("viaEmptyList");
        QTest::newRow("no types given") << false;
        QTest::newRow("empty type list") << true;
    }
    void defaultTargets()
    {
        QFETCH(bool, viaEmptyList);
        auto report = [this](int index) { m_reports << index; };
        // Two entry points must give the same panel. The open() helper cannot serve here because
        // it always passes a custom list.
        PZShareView *view = viaEmptyList ? PZShareView::sheetShareWithShareTypes(QList<int>{}, report)
                                         : PZShareView::sheetShareWithActionBlock(report);
        QN_SETTLE(view);
        QCOMPARE(titlesOf(view), (QStringList{"微信", "朋友圈", "当面扫码", "复制链接", "海报分享", "多商品分享", "保存图片"}));
        // Seven cells need two rows: 2 x 91 + 12 = 194.
        QCOMPARE(view->size(), QSize(375, 194));
        for (PZShareItemCell *cell : view->cells())
            QVERIFY2(!cell->image().isNull(), qPrintable(cell->text()));
        QN_TAP(view->cells().at(6));
        QTRY_COMPARE(m_reports, QList<int>{6});
    }

    // Built-in targets first (unknown numbers take no place), then the caller's own.
    void tapReportsTheCombinedPosition()
    {
        PZShareView *view = open({3, 9, 0}, {PZShareItem::itemWithTitle(QStringLiteral("发送给客户"), QImage()),
                                             PZShareItem::itemWithTitle(QStringLiteral("多图海报"), QImage())});
        QVERIFY(view);
        QCOMPARE(titlesOf(view), (QStringList{"复制链接", "微信", "发送给客户", "多图海报"}));
        QN_TAP(view->cells().at(3));
        // Types 3 and 0 take positions 0 and 1, the custom items 2 and 3. Counting the unknown 9
        // would have made this 4.
        QTRY_COMPARE(m_reports, QList<int>{3});
    }

    // At the 375 x 812 design size: 81 x 91 cells, 375 points wide, 91 per row plus 12.
    void panelSize_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        QTest::newRow("empty") << 0 << 103;
        QTest::newRow("4") << 4 << 103;
        QTest::newRow("5") << 5 << 194;
        QTest::newRow("8") << 8 << 194;
        QTest::newRow("9") << 9 << 285;
    }
    void panelSize()
    {
        QFETCH(int, count);
        QFETCH(int, height);
        QList<PZShareItem> items;
        for (int i = 0; i < count; ++i)
            items.append(PZShareItem::itemWithTitle(QString::number(i), QImage()));
        // The zero frame is ignored, as the size comes from the number of items. The constructor
        // takes an empty type list literally, so no items means no cells, whereas the sheet
        // function in defaultTargets turns it into the seven built-in targets.
        PZShareView view(QRectF(0, 0, 0, 0), QList<int>{}, items, nullptr);
        QCOMPARE(view.size(), QSize(375, height));
        QVERIFY(view.contentCollectionView());
        QCOMPARE(view.contentCollectionView()->geometry(), QRect(0, 0, 375, height));
        QCOMPARE(int(view.cells().size()), count);
        if (count > 4) {
            // Index 4 opens the second row, at y 91. Its x of 25 is half of the 375 - 4 x 81 = 51
            // points the row leaves over, without the fraction.
            QCOMPARE(view.cells().at(4)->geometry(), QRect(25, 91, 81, 91));
        }
    }

    // A cell: a 44-point icon square centred 12 below the top, the title 8 under it, 15 high.
    void cellLayout()
    {
        PZShareItemCell cell(QRectF(0, 0, 81, 91));
        QImage icon(10, 10, QImage::Format_RGB32);
        icon.fill(Qt::red);
        cell.update(icon, QStringLiteral("微信"));
        // (81 - 44) / 2 is 18.5, held as 18. The title follows at 12 + 44 + 8 = 64.
        QCOMPARE(cell.imageView()->geometry(), QRect(18, 12, 44, 44));
        QCOMPARE(cell.titleLabel()->geometry(), QRect(0, 64, 81, 15));
        QCOMPARE(cell.titleLabel()->text(), QStringLiteral("微信"));
        QCOMPARE(cell.titleLabel()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        // pixelSize() is -1 for a font set in points, so the point size is used in that case.
        QCOMPARE(cell.titleLabel()->font().pixelSize() > 0 ? cell.titleLabel()->font().pixelSize()
                                                           : qRound(cell.titleLabel()->font().pointSizeF()),
                 11);
        QCOMPARE(cell.image(), icon);
        // A grid cell has no highlight: held down it looks as it does at rest.
        const QImage rest = cell.grab().toImage();
        cell.setDown(true);
        QVERIFY(cell.isDown());
        QCOMPARE(cell.grab().toImage(), rest);
        // (2, 2) lies outside the icon and the title, so it shows the cell's own background.
        QCOMPARE(rest.pixelColor(2, 2), QColor(Qt::white));
    }

    // A panel made from a frame alone has no grid and no targets.
    void plainPanelHasNoGrid()
    {
        PZShareView view(QRectF(0, 0, 200, 50));
        QVERIFY(!view.contentCollectionView());
        // cells() can be called without a grid and gives an empty list.
        QVERIFY(view.cells().isEmpty());
        QCOMPARE(view.size(), QSize(200, 50));
    }

    // Closing without a choice, by the "取消" bar under the panel or by the dimmed area above
    // the sheet, reports -2 once.
    void closingWithoutAChoice_data()
    {
        QTest::addColumn<bool>("cancelBar");
        QTest::newRow("dimmed area") << false;
        QTest::newRow("取消 bar") << true;
    }
    void closingWithoutAChoice()
    {
        QFETCH(bool, cancelBar);
        PZShareView *view = open({}, {PZShareItem::itemWithTitle(QStringLiteral("复制链接"), QImage())});
        QVERIFY(view);
        QPointer<PZAlertController> sheet = PZAlertController::presentedSheets().last();
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("快去分享吧~"));
        if (cancelBar) {
            QVERIFY(sheet->cancelButton());
            QCOMPARE(sheet->cancelButton()->title(), QStringLiteral("取消"));
            QVERIFY(!sheet->sureButton());
            QN_TAP(sheet->cancelButton());
        } else {
            // The sheet widget spans the dimmed area too, so a point 20 below its top edge lies
            // above the panel.
            QN_TAP(sheet.data(), QPoint(sheet->width() / 2, 20));
        }
        QTRY_VERIFY(!sheet);
        // A plain compare is enough: the report must have arrived by the time the sheet is gone,
        // and only once.
        QCOMPARE(m_reports, QList<int>{-2});
    }
};

QN_TEST_MAIN(tst_PZShareView)
#include "tst_PZShareView.moc"

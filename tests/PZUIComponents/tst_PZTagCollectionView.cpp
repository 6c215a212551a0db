#include "QNTestMain.h"
#include <QPointer>
#include <QTest>

#include "PZCollectionView.h"
#include "PZTagCollectionView.h"
#include "PZTagLabel.h"
#include "QNTestInput.h"
#include "UIFont_PZ.h"

#include <memory>

namespace {
// Tags of a given height and widths (the tag rule may widen them; tests read frame()).
QList<PZTagLabel *> tagsSized(const QList<double> &widths, double height)
{
    QList<PZTagLabel *> tags;
    for (double w : widths) {
        auto *tag = PZTagLabel::tagLabel(QStringLiteral("t"));
        tag->setFrame(QRectF(0, 0, w, height));
        tags.append(tag);
    }
    return tags;
}

QList<QRectF> itemFrames(PZTagCollectionView &view)
{
    QList<QRectF> frames;
    for (const UICollectionViewLayoutAttributes &a : view.collectionView()->collectionViewLayout()->attriArray()) {
        if (a.representedElementCategory == UICollectionViewLayoutAttributes::Category::cell)
            frames.append(a.frame);
    }
    return frames;
}

struct TagTap
{
    PZTagLabel *tag = nullptr;
    int index = -1;
    int count = 0;
};

void clickItem(PZTagCollectionView &view, int item)
{
    QWidget *cell = view.collectionView()->cellForItem(PZIndexPath{item, 0});
    QVERIFY(cell);
    QN_TAP(view.collectionView(), cell->geometry().center());
}
} // namespace

class tst_PZTagCollectionView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyListShowsWhiteArea();
    void textsMakeTagsSideBySide();
    void rowsWrapAndWideTagsSitAlone_data();
    void rowsWrapAndWideTagsSitAlone();
    void tapReportsTagAndIndex();
    void tapPastTheEndIsIgnored();
    void frameAloneShowsNothingUntilInitUI();
    void layoutPassResizesCollectionView();
    void reusedCellIsClearedFirst();
    void tagsSurviveReloads();
    void tallListScrollsByPages();
};

void tst_PZTagCollectionView::emptyListShowsWhiteArea()
{
    PZTagCollectionView view(QRectF(0, 0, 300, 100), QList<PZTagLabel *>{});
    QCOMPARE(view.collectionView()->parentWidget(), &view);
    QCOMPARE(view.collectionView()->geometry(), QRect(0, 0, 300, 100));
    QCOMPARE(view.numberOfItems(), 0);
    QVERIFY(!view.collectionView()->cellForItem(PZIndexPath{0, 0}));
    QCOMPARE(view.collectionView()->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(view.collectionView()->contentSize().height(), 10.0);
}

void tst_PZTagCollectionView::textsMakeTagsSideBySide()
{
    PZTagCollectionView view(QRectF(0, 0, 300, 100), QStringList{QStringLiteral("新品"), QStringLiteral("热卖")},
                             QColor(Qt::red), UIFont_PZ::barndFont(12), QColor(Qt::white), 0, std::nullopt, 4,
                             UIRectCorner::allCorners);
    const QList<PZTagLabel *> tags = view.tags();
    QCOMPARE(tags.size(), 2);
    const QSizeF first = tags.at(0)->frame().size();
    const QSizeF second = tags.at(1)->frame().size();
    QCOMPARE(itemFrames(view), (QList<QRectF>{QRectF(QPointF(10, 10), first),
                                             QRectF(QPointF(10 + first.width() + 5, 10), second)}));
    // Each tag sits in its cell at its own frame.
    QWidget *cell = view.collectionView()->cellForItem(PZIndexPath{1, 0});
    QCOMPARE(tags.at(1)->parentWidget(), cell);
    QCOMPARE(tags.at(1)->geometry().topLeft(), QPoint(0, 0));
}

void tst_PZTagCollectionView::rowsWrapAndWideTagsSitAlone_data()
{
    QTest::addColumn<QList<double>>("widths");
    QTest::addColumn<QList<QPointF>>("origins");

    // Widths become w + 8 under the tag rule: 92, 92, 92 → the third does not fit in 200.
    QTest::newRow("wrap to a second row at y 40")
        << QList<double>{84, 84, 84} << QList<QPointF>{{10, 10}, {107, 10}, {10, 40}};
    QTest::newRow("wide tag alone, next on a new row")
        << QList<double>{40, 400, 40} << QList<QPointF>{{10, 10}, {10, 40}, {10, 70}};
}

void tst_PZTagCollectionView::rowsWrapAndWideTagsSitAlone()
{
    QFETCH(QList<double>, widths);
    QFETCH(QList<QPointF>, origins);
    PZTagCollectionView view(QRectF(0, 0, 200, 300), tagsSized(widths, 20));
    QList<QPointF> placed;
    for (const QRectF &f : itemFrames(view))
        placed.append(f.topLeft());
    QCOMPARE(placed, origins);
}

void tst_PZTagCollectionView::tapReportsTagAndIndex()
{
    PZTagCollectionView view(QRectF(0, 0, 300, 200), tagsSized({30, 30, 30}, 20));
    view.show();
    // Without a callback a tap does nothing.
    clickItem(view, 0);
    TagTap tap;
    view.setTagActionBlock([&tap](PZTagLabel *tag, int index) {
        tap.tag = tag;
        tap.index = index;
        ++tap.count;
    });
    clickItem(view, 2);
    QCOMPARE(tap.count, 1);
    QCOMPARE(tap.index, 2);
    QCOMPARE(tap.tag, view.tags().at(2));
}

void tst_PZTagCollectionView::tapPastTheEndIsIgnored()
{
    PZTagCollectionView view(QRectF(0, 0, 300, 200), tagsSized({30, 30, 30}, 20));
    view.show();
    TagTap tap;
    view.setTagActionBlock([&tap](PZTagLabel *, int) { ++tap.count; });
    // The list shrinks without a reload: the third cell is stale.
    view.setTags(view.tags().mid(0, 1));
    clickItem(view, 2);
    view.didSelectItemAt(5);
    view.didSelectItemAt(-1);
    QCOMPARE(tap.count, 0);
    clickItem(view, 0);
    QCOMPARE(tap.count, 1);
}

void tst_PZTagCollectionView::frameAloneShowsNothingUntilInitUI()
{
    PZTagCollectionView view(QRectF(0, 0, 300, 200));
    view.setTags(tagsSized({30}, 20));
    view.show();
    view.setFrame(QRectF(0, 0, 320, 220));
    QVERIFY(!view.findChild<PZCollectionView *>());
    view.initUI();
    QVERIFY(view.findChild<PZCollectionView *>());
    QVERIFY(view.collectionView()->cellForItem(PZIndexPath{0, 0}));
}

void tst_PZTagCollectionView::layoutPassResizesCollectionView()
{
    PZTagCollectionView view(QRectF(0, 0, 300, 100), tagsSized({30}, 20));
    view.show();
    view.setFrame(QRectF(0, 0, 340, 160));
    QCOMPARE(view.collectionView()->geometry(), QRect(0, 0, 340, 160));
}

void tst_PZTagCollectionView::reusedCellIsClearedFirst()
{
    PZTagCollectionView view(QRectF(0, 0, 300, 100), tagsSized({30, 50}, 20));
    const QList<PZTagLabel *> tags = view.tags();
    std::unique_ptr<QWidget> cell(view.cellForItemAt(0));
    QCOMPARE(tags.at(0)->parentWidget(), cell.get());
    QCOMPARE(view.cellForItemAt(1, cell.get()), cell.get());
    const QList<PZTagLabel *> held = cell->findChildren<PZTagLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(held, QList<PZTagLabel *>{tags.at(1)});
    // The tag that left stays alive with the view, out of sight.
    QCOMPARE(tags.at(0)->parentWidget(), &view);
    QVERIFY(tags.at(0)->isHidden());
    QVERIFY(!view.cellForItemAt(2));
}

void tst_PZTagCollectionView::tagsSurviveReloads()
{
    QList<QPointer<PZTagLabel>> watched;
    {
        PZTagCollectionView view(QRectF(0, 0, 300, 100), tagsSized({30, 50}, 20));
        for (PZTagLabel *tag : view.tags())
            watched.append(tag);
        view.collectionView()->reloadData();
        view.collectionView()->reloadData();
        QVERIFY(watched.at(0) && watched.at(1));
        QCOMPARE(watched.at(1)->parentWidget(), view.collectionView()->cellForItem(PZIndexPath{1, 0}));
        // A replacement collection view is wired to the tag view like the first.
        view.setCollectionView(new PZCollectionView(std::make_unique<UICollectionViewLeftAlignedFlowLayout>()));
        QVERIFY(watched.at(0) && watched.at(1));
        view.collectionView()->reloadData();
        QCOMPARE(itemFrames(view).size(), 2);
    }
    // The view took the tags down with it.
    QVERIFY(!watched.at(0) && !watched.at(1));
}

// A list taller than the view scrolls by whole pages of the view's height: a drag past a fifth
// of a page turns it, a shorter one springs back, a wheel turn moves one page; the last page
// stops at the content's end, and a tap after scrolling names the tag under the finger.
void tst_PZTagCollectionView::tallListScrollsByPages()
{
    // One 88 × 20 tag per row in a 100 × 50 view: rows at 10, 40, 70, 100, 130, content 150.
    PZTagCollectionView view(QRectF(0, 0, 100, 50), tagsSized({80, 80, 80, 80, 80}, 20));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    PZCollectionView *list = view.collectionView();
    QCOMPARE(list->geometry(), QRect(0, 0, 100, 50));
    const auto shownAt = [list](int item) { return list->cellForItem(PZIndexPath{item, 0})->geometry().y(); };
    QCOMPARE(shownAt(4), 130);
    QN_SWIPE(list, QPoint(0, -15));
    QTRY_COMPARE(list->contentOffsetY(), 50.0);
    QCOMPARE(shownAt(2), 20);
    QN_SWIPE(list, QPoint(0, -5));
    QTRY_COMPARE(list->contentOffsetY(), 50.0);
    TagTap tap;
    view.setTagActionBlock([&tap](PZTagLabel *, int index) {
        tap.index = index;
        ++tap.count;
    });
    QN_TAP(list, QPoint(50, 30));
    QCOMPARE(tap.count, 1);
    QCOMPARE(tap.index, 2);
    // The wheel: one page a turn, the last page ends with the content (150 − 50).
    QN_SCROLL(list, QPoint(0, -120));
    QTRY_COMPARE(list->contentOffsetY(), 100.0);
    QN_SCROLL(list, QPoint(0, -120));
    QTRY_COMPARE(list->contentOffsetY(), 100.0);
    QCOMPARE(shownAt(4), 30);
    QN_SWIPE(list, QPoint(0, 15));
    QTRY_COMPARE(list->contentOffsetY(), 50.0);
    QN_SCROLL(list, QPoint(0, 120));
    QTRY_COMPARE(list->contentOffsetY(), 0.0);
    QCOMPARE(tap.count, 1);
}

QN_TEST_MAIN(tst_PZTagCollectionView)
#include "tst_PZTagCollectionView.moc"

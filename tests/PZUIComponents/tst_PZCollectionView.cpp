/*
 * Checks PZCollectionView against a delegate with constant sizes, so the expected rectangles can
 * be worked out by hand. Fixture joins the delegate, the layout and the callback blocks; a test
 * then calls reloadData(), which creates the labels, and reads their geometry or taps them. The
 * blocks share the fixture's item count and selection list, so a test changes its input and reads
 * its result there.
 */
#include "QNTestMain.h"
#include <QLabel>
#include <QTest>

#include "PZCollectionView.h"
#include "QNTestInput.h"

namespace {
// Tags of one size in one section, with a header band; insets and margins as in the tag cloud.
struct TagCloud : UICollectionViewCategoryLayoutDelegate
{
    QSizeF categoryLayoutSizeForItemAt(UICollectionViewLeftAlignedFlowLayout *, const PZIndexPath &) override
    {
        return {60, 30};
    }
    PZLayoutInsets categoryLayoutEdgInsetAt(UICollectionViewLeftAlignedFlowLayout *, const PZIndexPath &) override
    {
        return {0, 10, 0, 10};
    }
    QSizeF categoryLayoutSizeForHeaderViewIn(UICollectionViewLeftAlignedFlowLayout *, int) override
    {
        return {200, 20.4};
    }
};

// The blocks capture this, so a Fixture must stay where it was built and not be copied or moved.
struct Fixture
{
    TagCloud delegate;
    PZCollectionView view{nullptr};
    int items = 3;
    QList<PZIndexPath> selected;

    Fixture()
    {
        view.collectionViewLayout()->setDeleagte(&delegate);
        view.setGeometry(0, 0, 200, 300);
        view.numberOfItemsBlock = [this](int) { return items; };
        view.cellForItemBlock = [](const PZIndexPath &p) { return new QLabel(QString::number(p.item)); };
        view.supplementaryViewBlock = [](const QString &kind, const PZIndexPath &) -> QWidget * {
            return kind == UICollectionElementKindSectionHeader ? new QLabel(QStringLiteral("header")) : nullptr;
        };
        view.didSelectItemBlock = [this](const PZIndexPath &p) { selected << p; };
    }
};
} // namespace

class tst_PZCollectionView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placesWidgetsOnTheLayoutsFrames();
    void widthChangesWaitForReload();
    void tapSelectsTheItemUnderThePointer();
};

void tst_PZCollectionView::placesWidgetsOnTheLayoutsFrames()
{
    Fixture f;
    f.view.reloadData();
    QCOMPARE(f.view.cellForItem({0, 0})->geometry(), QRect(10, 30, 60, 30));
    QCOMPARE(f.view.cellForItem({1, 0})->geometry(), QRect(80, 30, 60, 30));
    // A third tag in the first row would span 150 to 210, past the right limit of 200 - 10 = 190,
    // so it wraps to x 10, one tag and a gap of 10 lower.
    QCOMPARE(f.view.cellForItem({2, 0})->geometry(), QRect(10, 70, 60, 30));
    // Frames stay unrounded in the layout; only the widgets are placed on whole points.
    QCOMPARE(f.view.collectionViewLayout()->attriArray().at(1).frame, QRectF(10, 30.4, 60, 30));
    QCOMPARE(f.view.contentSize(), QSizeF(0, 100.4));
    // The height 30.4 + 30 + 10 + 30 = 100.4 is rounded up, so the last row is not cut.
    QCOMPARE(f.view.sizeHint().height(), 101);
    QCOMPARE(f.view.findChildren<QLabel *>().size(), 4); // header + 3 tags, no footer widget

    f.items = 1;
    f.view.reloadData();
    // The labels of the earlier load are gone when reloadData() returns, without a turn of the
    // event loop.
    QCOMPARE(f.view.findChildren<QLabel *>().size(), 2);
    QVERIFY(!f.view.cellForItem({1, 0}));
}

void tst_PZCollectionView::widthChangesWaitForReload()
{
    Fixture f;
    f.view.reloadData();
    f.view.resize(300, 300);
    QCOMPARE(f.view.cellForItem({2, 0})->geometry(), QRect(10, 70, 60, 30));
    f.view.reloadData();
    // At width 300 the limit is 290, so the third tag, ending at 210, fits in the first row.
    QCOMPARE(f.view.cellForItem({2, 0})->geometry(), QRect(150, 30, 60, 30));
}

void tst_PZCollectionView::tapSelectsTheItemUnderThePointer()
{
    Fixture f;
    f.view.reloadData();
    f.view.show();
    QN_TAP(f.view.cellForItem({1, 0}), QPoint(5, 5));
    QN_TAP(&f.view, QPoint(75, 40)); // the gap between two tags
    // Sent to the view itself, at a point inside the third tag's frame.
    QN_TAP(&f.view, QPoint(20, 80));
    QCOMPARE(f.selected, (QList<PZIndexPath>{{1, 0}, {2, 0}}));
}

QN_TEST_MAIN(tst_PZCollectionView)
#include "tst_PZCollectionView.moc"

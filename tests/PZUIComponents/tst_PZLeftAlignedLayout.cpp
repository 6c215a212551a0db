#include "QNTestMain.h"
#include <QTest>

#include "UICollectionViewLeftAlignedFlowLayout.h"

#include <functional>
#include <optional>

namespace {
// A collection of fixed sections and a delegate answering from tables; unset answers fall
// back to the protocol's defaults. Counts the questions to check the one-pass rule.
struct LeftAlignedLayoutFixture : UICollectionViewLayoutCollection, UICollectionViewCategoryLayoutDelegate
{
    QList<QList<QSizeF>> sections; // item sizes per section
    double width = 200;
    std::optional<PZLayoutInsets> insets;
    std::optional<double> columnMargin;
    std::optional<double> rowMargin;
    QSizeF header{0, 0};
    QSizeF footer{0, 0};
    int questions = 0;

    int numberOfSections() const override { return int(sections.size()); }
    int numberOfItemsInSection(int s) const override { return int(sections.at(s).size()); }
    QRectF frame() const override { return QRectF(0, 0, width, 500); }

    QSizeF categoryLayoutSizeForItemAt(UICollectionViewLeftAlignedFlowLayout *, const PZIndexPath &p) override
    {
        ++questions;
        return sections.at(p.section).at(p.item);
    }
    double categoryLayoutColumnMarginAt(UICollectionViewLeftAlignedFlowLayout *l, const PZIndexPath &p) override
    {
        ++questions;
        return columnMargin ? *columnMargin : UICollectionViewCategoryLayoutDelegate::categoryLayoutColumnMarginAt(l, p);
    }
    double categoryLayoutRowMarginAt(UICollectionViewLeftAlignedFlowLayout *l, const PZIndexPath &p) override
    {
        ++questions;
        return rowMargin ? *rowMargin : UICollectionViewCategoryLayoutDelegate::categoryLayoutRowMarginAt(l, p);
    }
    PZLayoutInsets categoryLayoutEdgInsetAt(UICollectionViewLeftAlignedFlowLayout *l, const PZIndexPath &p) override
    {
        ++questions;
        return insets ? *insets : UICollectionViewCategoryLayoutDelegate::categoryLayoutEdgInsetAt(l, p);
    }
    QSizeF categoryLayoutSizeForHeaderViewIn(UICollectionViewLeftAlignedFlowLayout *, int) override
    {
        ++questions;
        return header;
    }
    QSizeF categoryLayoutSizeForFooterViewIn(UICollectionViewLeftAlignedFlowLayout *, int) override
    {
        ++questions;
        return footer;
    }
};

QList<QRectF> framesOf(const QList<UICollectionViewLayoutAttributes> &elements)
{
    QList<QRectF> frames;
    for (const auto &e : elements)
        frames << e.frame;
    return frames;
}

QList<QRectF> prepared(LeftAlignedLayoutFixture &f, UICollectionViewLeftAlignedFlowLayout &layout)
{
    layout.setCollectionView(&f);
    layout.setDeleagte(&f);
    layout.prepareLayout();
    return framesOf(layout.layoutAttributesForElementsInRect(QRectF()));
}

QList<QSizeF> items(int count, QSizeF size) { return QList<QSizeF>(count, size); }
} // namespace

Q_DECLARE_METATYPE(QList<QSizeF>)

class tst_PZLeftAlignedLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExample();
    void placement_data();
    void placement();
    void headersFootersAndEmptySections();
    void elementKindsAndOrder();
    void preparationStartsFromZero();
    void withoutCollectionOrSections();
    void withoutDelegate();
};

void tst_PZLeftAlignedLayout::workedExample()
{
    LeftAlignedLayoutFixture f;
    f.sections = {items(3, {60, 30})};
    f.insets = PZLayoutInsets{0, 10, 0, 10};
    UICollectionViewLeftAlignedFlowLayout layout;
    const QList<QRectF> frames = prepared(f, layout);
    QCOMPARE(frames, (QList<QRectF>{{0, 0, 0, 0}, {10, 10, 60, 30}, {80, 10, 60, 30}, {10, 50, 60, 30}, {0, 90, 0, 0}}));
    QCOMPARE(layout.collectionViewContentSize(), QSizeF(0, 80));
    // Four questions per item, three per header and footer, one pass.
    QCOMPARE(f.questions, 3 * 4 + 2 * 3);
}

void tst_PZLeftAlignedLayout::placement_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<QList<QSizeF>>("sizes");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("rowMargin");
    QTest::addColumn<QList<QRectF>>("itemFrames");
    QTest::addColumn<double>("contentHeight");

    // Defaults: margins 10, no insets; the first row starts one row margin down, at x 0.
    QTest::newRow("defaults") << 200.0 << items(2, {50, 20}) << -1.0 << -1.0 << -1.0
                              << QList<QRectF>{{0, 10, 50, 20}, {60, 10, 50, 20}} << 30.0;
    // x + w + right inset equal to the width stays in the row (right inset 0 here).
    QTest::newRow("exact fit stays") << 140.0 << items(3, {40, 20}) << -1.0 << -1.0 << -1.0
                                     << QList<QRectF>{{0, 10, 40, 20}, {50, 10, 40, 20}, {100, 10, 40, 20}} << 30.0;
    QTest::newRow("one point over wraps") << 139.0 << items(3, {40, 20}) << -1.0 << -1.0 << -1.0
                                          << QList<QRectF>{{0, 10, 40, 20}, {50, 10, 40, 20}, {0, 40, 40, 20}}
                                          << 60.0;
    // A first item wider than the view starts the row anyway; a later wide item gets its
    // own row and pushes the next one to another row.
    QTest::newRow("too wide items") << 100.0 << QList<QSizeF>{{150, 20}, {30, 20}, {150, 20}, {30, 20}} << -1.0
                                    << -1.0 << -1.0
                                    << QList<QRectF>{{0, 10, 150, 20}, {0, 40, 30, 20}, {0, 70, 150, 20},
                                                     {0, 100, 30, 20}}
                                    << 120.0;
    // The top inset counts only while nothing has height: row margin 0 shows it...
    QTest::newRow("top inset, no row margin") << 200.0 << items(1, {50, 20}) << 15.0 << -1.0 << 0.0
                                              << QList<QRectF>{{0, 15, 50, 20}} << 35.0;
    // ...a row margin of 10 hides it.
    QTest::newRow("top inset, row margin 10") << 200.0 << items(1, {50, 20}) << 15.0 << -1.0 << 10.0
                                              << QList<QRectF>{{0, 10, 50, 20}} << 30.0;
    // Rows advance by the height of the item opening the new row; the content height follows
    // the last item's bottom plus the bottom inset.
    QTest::newRow("mixed heights") << 100.0 << QList<QSizeF>{{60, 40}, {60, 20}, {60, 30}} << -1.0 << 5.0 << -1.0
                                   << QList<QRectF>{{0, 10, 60, 40}, {0, 40, 60, 20}, {0, 80, 60, 30}} << 115.0;
}

void tst_PZLeftAlignedLayout::placement()
{
    QFETCH(double, width);
    QFETCH(QList<QSizeF>, sizes);
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(double, rowMargin);
    QFETCH(QList<QRectF>, itemFrames);
    QFETCH(double, contentHeight);

    LeftAlignedLayoutFixture f;
    f.width = width;
    f.sections = {sizes};
    if (top >= 0 || bottom >= 0)
        f.insets = PZLayoutInsets{qMax(0.0, top), 0, qMax(0.0, bottom), 0};
    if (rowMargin >= 0)
        f.rowMargin = rowMargin;
    UICollectionViewLeftAlignedFlowLayout layout;
    const QList<QRectF> frames = prepared(f, layout);
    QCOMPARE(frames.mid(1, sizes.size()), itemFrames);
    QCOMPARE(layout.collectionViewContentSize(), QSizeF(0, contentHeight));
}

void tst_PZLeftAlignedLayout::headersFootersAndEmptySections()
{
    LeftAlignedLayoutFixture f;
    f.width = 300;
    f.sections = {items(1, {50, 20}), {}, items(1, {50, 20})};
    f.header = {300, 40};
    f.footer = {300, 12};
    f.insets = PZLayoutInsets{7, 16, 3, 16};
    UICollectionViewLeftAlignedFlowLayout layout;
    const QList<QRectF> frames = prepared(f, layout);
    QCOMPARE(frames, (QList<QRectF>{
                         {0, 7, 300, 40},  // header at the top inset, x 0; running height 50
                         {16, 50, 50, 20}, // row starts below the header's row margin; height 73
                         {0, 83, 300, 12}, // footer one row margin below; height 85
                         {0, 85, 300, 40}, // empty section: header at the running height
                         {0, 145, 300, 12}, // its footer; height 135 + 12 = 147
                         {0, 147, 300, 40}, // height 197
                         {16, 197, 50, 20}, // height 220
                         {0, 230, 300, 12},
                     }));
    QCOMPARE(layout.collectionViewContentSize(), QSizeF(0, 232));
}

void tst_PZLeftAlignedLayout::elementKindsAndOrder()
{
    LeftAlignedLayoutFixture f;
    f.sections = {items(2, {10, 10}), {}};
    UICollectionViewLeftAlignedFlowLayout layout;
    prepared(f, layout);
    const auto elements = layout.attriArray();
    QCOMPARE(elements.size(), 6);
    const QStringList kinds{UICollectionElementKindSectionHeader, QString(), QString(),
                            UICollectionElementKindSectionFooter, UICollectionElementKindSectionHeader,
                            UICollectionElementKindSectionFooter};
    for (int i = 0; i < elements.size(); ++i) {
        QCOMPARE(elements.at(i).representedElementKind, kinds.at(i));
        QCOMPARE(elements.at(i).representedElementCategory == UICollectionViewLayoutAttributes::Category::cell,
                 kinds.at(i).isEmpty());
    }
    QCOMPARE(elements.at(2).indexPath, (PZIndexPath{1, 0}));
    QCOMPARE(elements.at(5).indexPath, (PZIndexPath{0, 1}));

    // Any kind other than the header kind is answered as a footer.
    const auto other = layout.layoutAttributesForSupplementaryViewOfKind(QStringLiteral("badge"), {0, 0});
    QCOMPARE(other.representedElementKind, UICollectionElementKindSectionFooter);
}

void tst_PZLeftAlignedLayout::preparationStartsFromZero()
{
    LeftAlignedLayoutFixture f;
    f.sections = {items(5, {60, 30})};
    UICollectionViewLeftAlignedFlowLayout layout;
    const QList<QRectF> first = prepared(f, layout);
    QCOMPARE(prepared(f, layout), first);

    // A width change takes effect at the next preparation.
    f.width = 400;
    const QList<QRectF> wider = prepared(f, layout);
    QCOMPARE(wider.at(5), QRectF(280, 10, 60, 30));
    QCOMPARE(layout.attriArray().size(), 7);
}

void tst_PZLeftAlignedLayout::withoutCollectionOrSections()
{
    UICollectionViewLeftAlignedFlowLayout layout;
    layout.setMaxHeight(99);
    layout.prepareLayout();
    QVERIFY(layout.attriArray().isEmpty());
    QCOMPARE(layout.collectionViewContentSize(), QSizeF(0, 0));

    LeftAlignedLayoutFixture f;
    QVERIFY(prepared(f, layout).isEmpty());
    QCOMPARE(layout.collectionViewContentSize(), QSizeF(0, 0));
}

void tst_PZLeftAlignedLayout::withoutDelegate()
{
    LeftAlignedLayoutFixture f;
    f.sections = {items(3, {60, 30})};
    UICollectionViewLeftAlignedFlowLayout layout;
    layout.setCollectionView(&f);
    layout.prepareLayout();
    // Sizeless items, but one element per item and no crash.
    QCOMPARE(layout.attriArray().size(), 5);
    QCOMPARE(layout.attriArray().at(1).frame.size(), QSizeF(0, 0));
}

QN_TEST_GUILESS_MAIN(tst_PZLeftAlignedLayout)
#include "tst_PZLeftAlignedLayout.moc"

/*
 * Checks the helpers that give plain widgets rounded corners, borders, tags, background colours
 * and reuse identifiers. Each test gets a fresh, shown 100 × 60 m_view from init(), and cleanup()
 * deletes it together with its children. UIView_PZ::setCornerRadius and setBorder take effect
 * later, so the tests call settle() before reading their results, whereas
 * CALayer_PZ::setCornerRadius has its mask in place on return. Rounding is read from the widget's
 * mask: a pixel outside that region has been cut away.
 */
#include "QNTestMain.h"
#include "QNTestEvents.h"
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "CALayer_PZ.h"
#include "PZButton.h"
#include "UITableViewCell_PZ.h"
#include "UIView_PZ.h"

namespace {
using QNTestEvents::settle;

class SampleCell : public QWidget
{
    Q_OBJECT
};

class SampleSubCell : public SampleCell
{
    Q_OBJECT
};
} // namespace

namespace Feature {
class ScopedHeader : public QWidget
{
    Q_OBJECT
};
} // namespace Feature

class tst_PZViewDecoration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void reuseIdentifiers();
    void chosenCornersAreRounded_data();
    void chosenCornersAreRounded();
    void cornerMaskIsDeferredAndKeepsItsSize();
    void layerCornersFollowTheSizeBesideOtherChildren();
    void borderWithAndWithoutColour();
    void borderWithoutRadiusKeepsCornerMask();
    void tagsAreFoundInTheViewOrBelow();
    void backgroundColourIsOptional();

private:
    QWidget *m_view = nullptr;
};

void tst_PZViewDecoration::init()
{
    m_view = new QWidget;
    m_view->resize(100, 60);
    m_view->show();
}

void tst_PZViewDecoration::cleanup()
{
    // m_view has no parent, so nothing else would delete it.
    delete m_view;
    m_view = nullptr;
}

void tst_PZViewDecoration::reuseIdentifiers()
{
    QCOMPARE(UITableViewCell_PZ::reuseIdentifier<SampleCell>(), QStringLiteral("SampleCell_ReuseIdentifier"));
    QCOMPARE(UITableViewCell_PZ::reuseIdentifier<SampleSubCell>(), QStringLiteral("SampleSubCell_ReuseIdentifier"));
    // The identifier uses the bare class name and drops the Feature qualifier, so classes of the
    // same name in two namespaces would get the same identifier.
    QCOMPARE(UICollectionReusableView_PZ::reuseIdentifier<Feature::ScopedHeader>(),
             QStringLiteral("ScopedHeader_ReuseIdentifier"));
}

void tst_PZViewDecoration::chosenCornersAreRounded_data()
{
    QTest::addColumn<UIRectCorner>("corners");
    QTest::addColumn<bool>("topLeft");
    QTest::addColumn<bool>("topRight");
    QTest::addColumn<bool>("bottomLeft");
    QTest::addColumn<bool>("bottomRight");
    // The parentheses are needed because << binds tighter than |.
    QTest::newRow("top two") << (UIRectCorner::topLeft | UIRectCorner::topRight) << true << true << false << false;
    QTest::newRow("all") << UIRectCorner::allCorners << true << true << true << true;
    QTest::newRow("bottom right") << UIRectCorner::bottomRight << false << false << false << true;
}

void tst_PZViewDecoration::chosenCornersAreRounded()
{
    QFETCH(UIRectCorner, corners);
    QFETCH(bool, topLeft);
    QFETCH(bool, topRight);
    QFETCH(bool, bottomLeft);
    QFETCH(bool, bottomRight);
    UIView_PZ::setCornerRadius(m_view, 16, corners);
    settle();
    const QRegion mask = m_view->mask();
    // A rounded corner cuts its very corner pixel away; a square one keeps it.
    QCOMPARE(!mask.contains(QPoint(0, 0)), topLeft);
    // In a 100 × 60 view the last column is 99 and the last row 59, so these are the outermost
    // corner pixels.
    QCOMPARE(!mask.contains(QPoint(99, 0)), topRight);
    QCOMPARE(!mask.contains(QPoint(0, 59)), bottomLeft);
    QCOMPARE(!mask.contains(QPoint(99, 59)), bottomRight);
    // An empty mask contains no point, so all four corners would look rounded if no mask had been
    // set; the centre pixel rules that out.
    QVERIFY(mask.contains(QPoint(50, 30)));
}

void tst_PZViewDecoration::cornerMaskIsDeferredAndKeepsItsSize()
{
    UIView_PZ::setCornerRadius(m_view, 8, UIRectCorner::allCorners);
    // Read before settle() on purpose: the call has returned but the mask is not there yet.
    QVERIFY(m_view->mask().isEmpty());
    settle();
    QVERIFY(!m_view->mask().isEmpty());
    m_view->resize(200, 120);
    settle();
    // The old mask stays until the operation runs again.
    QVERIFY(!m_view->mask().contains(QPoint(150, 100)));
    // The repeated call takes the new size. Until then the mask covers the old 100 × 60 area,
    // which leaves (150, 100) outside.
    UIView_PZ::setCornerRadius(m_view, 8, UIRectCorner::allCorners);
    settle();
    QVERIFY(m_view->mask().contains(QPoint(150, 100)));
}

// The layer's corner mask follows the view's size, also when the view already has another
// child (a timer) when the radius is set.
void tst_PZViewDecoration::layerCornersFollowTheSizeBesideOtherChildren()
{
    auto *child = new QWidget(m_view);
    child->setGeometry(0, 0, 40, 40);
    new QTimer(child);
    child->show();
    CALayer_PZ::setCornerRadius(child, 10);
    // No settle() comes first, because the layer's mask has to be there as soon as the radius is
    // set.
    QVERIFY(!child->mask().isEmpty());
    QVERIFY(!child->mask().contains(QPoint(0, 0)));
    child->resize(80, 50);
    QCoreApplication::processEvents();
    // (70, 25) lies outside the first 40 × 40 mask and inside the new 80 × 50 one, so it is
    // contained only if the mask was rebuilt. (79, 49) is the new bottom right pixel and must be
    // cut.
    QVERIFY(child->mask().contains(QPoint(70, 25)));
    QVERIFY(!child->mask().contains(QPoint(79, 49)));
}

void tst_PZViewDecoration::borderWithAndWithoutColour()
{
    UIView_PZ::setBorder(m_view, 1, QColor("#C4C4C4"), 4);
    // The border is deferred as well, so its width still reads 0 here.
    QCOMPARE(UIView_PZ::borderWidth(m_view), 0.0);
    settle();
    QCOMPARE(UIView_PZ::borderWidth(m_view), 1.0);
    QCOMPARE(UIView_PZ::borderColor(m_view), std::optional<QColor>(QColor("#C4C4C4")));
    QCOMPARE(UIView_PZ::cornerRadius(m_view), 4.0);
    QVERIFY(!m_view->mask().contains(QPoint(0, 0))); // clipped to the rounded bounds
    // The clip follows the bounds, as a layer's corner radius does.
    m_view->resize(200, 120);
    settle();
    QVERIFY(m_view->mask().contains(QPoint(150, 100)));
    // No colour: the width, radius and clipping stay, the colour goes.
    UIView_PZ::setBorder(m_view, 2, std::nullopt, 6);
    settle();
    QCOMPARE(UIView_PZ::borderWidth(m_view), 2.0);
    QVERIFY(!UIView_PZ::borderColor(m_view));
    QCOMPARE(UIView_PZ::cornerRadius(m_view), 6.0);
    // Two setBorder calls must leave one border child; a second one would draw an outdated border
    // along with the current one.
    QCOMPARE(m_view->findChildren<QWidget *>(QStringLiteral("PZBorderLayer")).size(), 1);
}

void tst_PZViewDecoration::borderWithoutRadiusKeepsCornerMask()
{
    UIView_PZ::setCornerRadius(m_view, 10, UIRectCorner::topLeft | UIRectCorner::topRight);
    // Both operations are pending when settle() runs. A border of radius 0 must not clear the
    // corner mask, so the top left pixel stays cut and the bottom left one, which was not chosen,
    // stays visible.
    UIView_PZ::setBorder(m_view, 1, QColor(Qt::red), 0);
    settle();
    QVERIFY(!m_view->mask().contains(QPoint(0, 0)));
    QVERIFY(m_view->mask().contains(QPoint(0, 59)));
    // A rounded border clip adds to the corner mask rather than replacing it.
    UIView_PZ::setBorder(m_view, 1, QColor(Qt::red), 10);
    settle();
    QVERIFY(!m_view->mask().contains(QPoint(0, 59)));
    QVERIFY(!m_view->mask().contains(QPoint(0, 0)));
}

void tst_PZViewDecoration::tagsAreFoundInTheViewOrBelow()
{
    auto *a = new QWidget(m_view);
    auto *b = new QWidget(a);
    auto *c = new QWidget(m_view);
    // Two views share tag 7 so that the search order shows: b is nested deeper, but its parent a
    // was added before c.
    UIView_PZ::setTag(b, 7);
    UIView_PZ::setTag(c, 7);
    QCOMPARE(UIView_PZ::viewWithTag(m_view, 7), b); // depth first, in child order
    // The search starts with the given view itself, not with its children.
    QCOMPARE(UIView_PZ::viewWithTag(c, 7), c);
    QCOMPARE(UIView_PZ::viewWithTag(m_view, 8), nullptr);
    // A null view is accepted and gives the same answer as a tag that is not found.
    QCOMPARE(UIView_PZ::viewWithTag(nullptr, 7), nullptr);
}

void tst_PZViewDecoration::backgroundColourIsOptional()
{
    QVERIFY(!UIView_PZ::backgroundColor(m_view));
    UIView_PZ::setBackgroundColor(m_view, QBrush(Qt::red));
    QCOMPARE(UIView_PZ::backgroundColor(m_view)->color(), QColor(Qt::red));
    // The fill flag goes with the colour: setting a colour turns it on and clearing the colour
    // turns it off, so no stale background keeps being painted.
    QVERIFY(m_view->autoFillBackground());
    UIView_PZ::setBackgroundColor(m_view, std::nullopt);
    QVERIFY(!UIView_PZ::backgroundColor(m_view));
    QVERIFY(!m_view->autoFillBackground());

    // A button fills with its own role's colour, not the window's.
    PZButton button;
    button.resize(40, 20);
    UIView_PZ::setBackgroundColor(&button, QBrush(QColor(0x1D, 0x72, 0xFF)));
    // grab() renders the button without showing it, and (20, 10) is the middle of its 40 × 20
    // area, away from the edges.
    QCOMPARE(button.grab().toImage().pixelColor(20, 10), QColor(0x1D, 0x72, 0xFF));
}

QN_TEST_MAIN(tst_PZViewDecoration)
#include "tst_PZViewDecoration.moc"

// The tag cloud on a page of the main window: pill sizes from the names, rows flush left at a
// gap of 10 (and the flow layout's other alignments on its own), the header's title, taps
// through real input that flip a tag under the old tag system and ask for its values under the
// tag system 2.0 (the status asked of the sandbox gateway), the chosen look of a painted pill,
// a reused pill, and a long cloud that keeps one widget per visible line, not per tag.

#include "QNTestMain.h"
#include "ECCTagsPageListModel.h"
#include "ECCollectionTagsFlowLayout.h"
#include "ECCollectionTagsHeaderView.h"
#include "ECCollectionTagsViewCell.h"
#include "ECCustomerPublicViewModel.h"
#include "ECCustomerTagsView.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNStyleKit.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "SandboxCustomerBook.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A page holding a cloud over its whole area, as the tag collection page does.
class ECTagsViewTestPage : public QNBaseViewController
{
public:
    // The page is the cloud's parent and so owns it. It is made in the constructor because
    // resizeEvent() uses the pointer without a check.
    ECTagsViewTestPage() { cloud = new ECCustomerTagsView(this); cloud->show(); }
    ECCustomerTagsView *cloud = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QNBaseViewController::resizeEvent(event);
        cloud->setGeometry(rect());
    }
};

// Makes a tag of type 1 when it has values and of type 3 when it has none. Value ids are the tag's
// id times ten plus the index, so tag 81001 gets 810010 and 810011, and tags next to each other do
// not share ids while they have at most ten values.
ECCTagsPageListModelPtr tagsViewTag(qint64 id, const QString &name, int values = 0)
{
    auto tag = std::make_shared<ECCTagsPageListModel>();
    tag->tagId = id;
    tag->tagName = name;
    tag->type = values > 0 ? 1 : 3;
    for (int i = 0; i < values; ++i) {
        auto value = std::make_shared<ECCTagsAttrValueModel>();
        value->attrId = id * 10 + i;
        value->text = QStringLiteral("值%1").arg(i);
        tag->tagAttrValues.append(value);
    }
    return tag;
}

// Every third tag, starting with index 0, has two values and the others none. Ids and names run
// along with the index: index 4 is tag 81005, named 标签5, without values.
ECCTagsPageListModelList tagsViewCloud(int count)
{
    ECCTagsPageListModelList tags;
    for (int i = 0; i < count; ++i)
        tags.append(tagsViewTag(81001 + i, QStringLiteral("标签%1").arg(i + 1), i % 3 == 0 ? 2 : 0));
    return tags;
}

// The design's system font of size 12, as the pills are measured with it.
double tagsViewNameWidth(const QString &name)
{
    return QFontMetricsF(QNStyleKit::font(QNStyleKit::Family::System, 12, QNStyleKit::Pixels::Rounded))
        .horizontalAdvance(name);
}

// A bare collection of one section for the flow layout alone.
class ECTagsViewTestCollection : public UICollectionViewLayoutCollection, public UICollectionViewCategoryLayoutDelegate
{
public:
    // The length of this list is also the number of items, so setting the widths describes the
    // whole section.
    QList<double> widths;
    double width = 300;
    int numberOfSections() const override { return 1; }
    int numberOfItemsInSection(int) const override { return int(widths.size()); }
    QRectF frame() const override { return QRectF(0, 0, width, 600); }
    // The layout asks here for each item's size. The height is the same for all, so where rows
    // break depends on the widths alone.
    QSizeF categoryLayoutSizeForItemAt(UICollectionViewLeftAlignedFlowLayout *, const PZIndexPath &indexPath) override
    {
        return QSizeF(widths.at(indexPath.item), 30);
    }
};
} // namespace

// Most cases push a page with a cloud through openCloud() and read the laid out frames or tap the
// pills; the flow layout and the single pill are also tested without a page. The tag system's
// status is cached outside the page, so cases that depend on it call useStatus() before they open
// the cloud.
class tst_ECCustomerTagsView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // Pushes a page and fills its cloud. The tags and the search key are set before reloadData(),
    // which lays out what the cloud then holds. Returns null if the collection does not settle, so
    // callers verify the page before using it.
    ECTagsViewTestPage *openCloud(const ECCTagsPageListModelList &tags)
    {
        auto *page = m_stage.push(new ECTagsViewTestPage);
        page->cloud->setTagsArr(tags);
        page->cloud->setSearchKey(QString());
        page->cloud->reloadData();
        if (!QNTestInput::settle(page->cloud->collectionView()))
            return nullptr;
        return page;
    }
    void useStatus(int status)
    {
        m_stage.gateway()->service<SandboxCustomerBook>().setUpgradeStatus(status);
        // The server's new status has no effect while an older one is cached, so the cached one is
        // dropped and the next tap has to ask.
        ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().removeCustomerUpgradeType();
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
    }
    void cleanupTestCase()
    {
        // The status is kept in the user defaults, so it is removed here rather than left for
        // whatever reads the key next.
        ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().removeCustomerUpgradeType();
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsStore();
    }
    void cleanup() { QVERIFY(m_stage.reset()); }

    // The extra is what a pill adds to its name: 30 without values, and 25 more when values add
    // the arrow image.
    void pillsAreTheirNamesWide_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("values");
        QTest::addColumn<double>("extra");
        QTest::newRow("with values") << QStringLiteral("会员等级") << 3 << 55.0;
        QTest::newRow("without values") << QStringLiteral("爱喝咖啡的老顾客") << 0 << 30.0;
        QTest::newRow("letters") << QStringLiteral("VIP") << 1 << 55.0;
    }
    // Checks a range instead of one number because text widths depend on the font at hand. A name
    // 47.3 wide must give 48 plus the extra: at least 47.3 and less than 48.3.
    void pillsAreTheirNamesWide()
    {
        QFETCH(QString, name);
        QFETCH(int, values);
        QFETCH(double, extra);
        ECTagsViewTestPage *page = openCloud({tagsViewTag(81001, name, values)});
        QVERIFY(page);
        const QSizeF size = page->cloud->sizeForItem(0);
        QCOMPARE(size.height(), 30.0);
        // The name's width rounded up to whole points, so its text is never clipped.
        QVERIFY2(size.width() - extra >= tagsViewNameWidth(name) && size.width() - extra < tagsViewNameWidth(name) + 1,
                 qPrintable(QStringLiteral("%1 for a name of %2").arg(size.width()).arg(tagsViewNameWidth(name))));
        // The size the cloud reports for an item and the size it was laid out with have to agree,
        // or rows would be broken by other widths than the ones painted.
        QCOMPARE(page->cloud->itemFrame(0).size(), size);
    }

    void rowsStartFlushLeftTenApart()
    {
        ECCTagsPageListModelList tags = tagsViewCloud(14);
        // Goes in between short tags, so the row before it has to end early and the row after it
        // has to start anew.
        tags.insert(5, tagsViewTag(81900, QStringLiteral("一个很长很长很长很长很长很长很长很长很长很长的标签")));
        ECTagsViewTestPage *page = openCloud(tags);
        QVERIFY(page);
        ECCustomerTagsView *cloud = page->cloud;
        // The collection is 15 narrower than the cloud on both sides, and item frames count from
        // the collection's edge. That is why a row starts at 0 below.
        QCOMPARE(cloud->collectionView()->geometry(), QRect(15, 0, cloud->width() - 30, cloud->height()));
        // No pill has this top, so the first one is taken as the start of a row.
        double rowTop = -1;
        int rows = 0;
        QRectF previous;
        for (int i = 0; i < tags.size(); ++i) {
            const QRectF frame = cloud->itemFrame(i);
            QCOMPARE(frame.height(), 30.0);
            if (frame.top() != rowTop) {
                // Each row starts at the collection's left edge, 15 points from the view's.
                QCOMPARE(frame.left(), 0.0);
                // The first row lies at 55, the header's 50 and 5 more. Later rows follow 45
                // apart: 30 for the pill and 15 between the rows.
                QCOMPARE(frame.top(), rows == 0 ? 55.0 : rowTop + 45);
                rowTop = frame.top();
                ++rows;
            } else {
                // QRectF::right() is left plus width, without the missing pixel of QRect, so the
                // gap is exactly 10.
                QCOMPARE(frame.left(), previous.right() + 10);
            }
            // Also holds for the long tag, whose pill may not grow past the collection.
            QVERIFY(frame.right() <= cloud->collectionView()->width());
            previous = frame;
        }
        // Guards the loop: if all pills fitted in one row, the checks on row starts and distances
        // would prove little.
        QVERIFY(rows >= 3);
        // The long tag fills a row alone and stays on the left.
        const QRectF alone = cloud->itemFrame(5);
        QCOMPARE(alone.left(), 0.0);
        QVERIFY(cloud->itemFrame(4).top() < alone.top() && alone.top() < cloud->itemFrame(6).top());
    }

    // The first row takes 100 + 10 + 80 + 10 + 60 = 260 of 300, and the 120 no longer fits. The 40
    // left over shift the row by 0, 20 or 40 for left, centred and right. The last row has 180
    // left over and starts at 0, 90 or 180.
    void flowLayoutAlignsRowsOnCopies_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QList<double>>("firstRow");
        QTest::addColumn<double>("lastRowStart");
        // Widths 100, 80, 60 | 120 in a 300-wide collection with a gap of 10 and no insets.
        QTest::newRow("left") << qint64(0) << QList<double>{0, 110, 200} << 0.0;
        QTest::newRow("centred") << qint64(1) << QList<double>{20, 130, 220} << 90.0;
        QTest::newRow("right") << qint64(2) << QList<double>{40, 150, 240} << 180.0;
    }
    void flowLayoutAlignsRowsOnCopies()
    {
        QFETCH(qint64, type);
        QFETCH(QList<double>, firstRow);
        QFETCH(double, lastRowStart);
        ECTagsViewTestCollection collection;
        collection.widths = {100, 80, 60, 120};
        auto layout = ECCollectionTagsFlowLayout::initWthType(type);
        // A layout made by initWthType() starts with a cell distance of 0, while a default
        // constructed one reports 15.
        QCOMPARE(layout->betweenOfCell(), 0.0);
        // The default insets of 7.5 at the sides would narrow the row and move all the expected
        // positions.
        layout->sectionInset = PZLayoutInsets{};
        // The setter also changes minimumInteritemSpacing, which the row breaking goes by, so the
        // distance used to align and the one used to break rows stay equal.
        layout->setBetweenOfCell(10);
        QCOMPARE(layout->minimumInteritemSpacing, 10.0);
        // Collection and delegate have to be in place before prepareLayout(), which needs the item
        // count and the sizes from them.
        layout->setCollectionView(&collection);
        layout->setDeleagte(&collection);
        layout->prepareLayout();
        // The qualified call goes past the override and yields the frames before any alignment, to
        // compare with.
        const QList<UICollectionViewLayoutAttributes> base = layout->UICollectionViewFlowLayout::layoutAttributesForElementsInRect({});
        // The second round catches an alignment written into the layout's own attributes: a row
        // already shifted to 20 would be shifted again from there.
        for (int round = 0; round < 2; ++round) {
            const QList<UICollectionViewLayoutAttributes> rows = layout->layoutAttributesForElementsInRect({});
            // All four items come back although the rect asked for is empty.
            QCOMPARE(rows.size(), 4);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(rows.at(i).frame.left(), firstRow.at(i));
            QCOMPARE(rows.at(3).frame.left(), lastRowStart);
            for (int i = 0; i < 4; ++i) {
                // Alignment moves items sideways and nothing else; row and size stay as the base
                // layout chose them.
                QCOMPARE(rows.at(i).frame.top(), base.at(i).frame.top());
                QCOMPARE(rows.at(i).frame.size(), base.at(i).frame.size());
            }
        }
        // The base layout's own attributes are as it made them.
        const QList<UICollectionViewLayoutAttributes> after = layout->UICollectionViewFlowLayout::layoutAttributesForElementsInRect({});
        for (int i = 0; i < 4; ++i)
            QCOMPARE(after.at(i).frame, base.at(i).frame);
    }

    // These values apply to a layout nobody has configured. The cloud's own rows differ, with
    // pills 10 apart and rows starting at 0, so a change of these defaults is not noticed by the
    // cases above.
    void flowLayoutDefaults()
    {
        ECCollectionTagsFlowLayout layout;
        QCOMPARE(layout.minimumLineSpacing, 10.0);
        QCOMPARE(layout.minimumInteritemSpacing, 15.0);
        QCOMPARE(layout.sectionInset.top, 5.0);
        QCOMPARE(layout.sectionInset.left, 7.5);
        QCOMPARE(layout.sectionInset.bottom, 5.0);
        QCOMPARE(layout.sectionInset.right, 7.5);
        QCOMPARE(layout.betweenOfCell(), 15.0);
        QCOMPARE(layout.cellType(), qint64(0));
        QCOMPARE(ECCollectionTagsFlowLayout::initWthType(2)->cellType(), qint64(2));
    }

    void headerNamesTheList()
    {
        ECTagsViewTestPage *page = openCloud(tagsViewCloud(3));
        QVERIFY(page);
        ECCustomerTagsView *cloud = page->cloud;
        // Waited for, since the header may not exist yet right after the page has settled.
        QTRY_VERIFY(cloud->headerView());
        QCOMPARE(cloud->headerView()->headerTitleLabel()->text(), QStringLiteral("标签库"));
        QVERIFY(cloud->headerView()->isVisible());
        QCOMPARE(cloud->headerView()->height(), 50);
        // The title changes with the key itself; no reloadData() is needed in between.
        cloud->setSearchKey(QStringLiteral("咖啡"));
        QCOMPARE(cloud->headerView()->headerTitleLabel()->text(), QStringLiteral("搜索结果"));
        cloud->setSearchKey(QString());
        QCOMPARE(cloud->headerView()->headerTitleLabel()->text(), QStringLiteral("标签库"));
        QCOMPARE(cloud->headerView()->headerTitleLabel()->palette().color(QPalette::WindowText),
                 QColor(QStringLiteral("#191919")));
    }

    void tapFollowsTheTagSystem_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("old tag system flips the tag") << 1;
        QTest::newRow("tag system 2.0 asks for its values") << 2;
    }
    // The tapped tag has no values of its own, so under 2.0 the request for the sheet depends on
    // the status alone and not on the tag.
    void tapFollowsTheTagSystem()
    {
        QFETCH(int, status);
        // Comes before the page is opened, so no earlier status can decide what the tap does.
        useStatus(status);
        const ECCTagsPageListModelList tags = tagsViewCloud(6);
        ECTagsViewTestPage *page = openCloud(tags);
        QVERIFY(page);
        ECCustomerTagsView *cloud = page->cloud;
        QList<bool> chosenWhenTold;
        QList<qint64> sheets;
        // Notes the flag at the moment of the call, which shows that the tag is flipped before its
        // owner is told.
        cloud->setOnClickCollectionItemActionBlock([&](const ECCTagsPageListModelPtr &tag) {
            chosenWhenTold << tag->isSelected;
        });
        cloud->setShowSheetBlock([&](qint64 index) { sheets << index; });
        // The rect is in the viewport's coordinates, unlike itemFrame(), so it can be tapped
        // directly. An empty one would leave nothing to tap, hence the check below.
        const QRect pill = cloud->visualRectForItem(4);
        QVERIFY(!pill.isEmpty());
        QN_TAP(cloud->collectionView()->viewport(), pill.center());
        if (status == 2) {
            // The block gets the tag's index, 4, and not its id 81005. The wait is needed because
            // the first tap has to ask the server for the status.
            QTRY_COMPARE(sheets, QList<qint64>{4});
            QVERIFY(chosenWhenTold.isEmpty());
            QVERIFY(!tags.at(4)->isSelected);
            // The rest is about flipping, which tag system 2.0 leaves to the value sheet.
            return;
        }
        QTRY_COMPARE(chosenWhenTold, QList<bool>{true});
        QVERIFY(tags.at(4)->isSelected);
        QVERIFY(sheets.isEmpty());
        // The pill now paints in the chosen look.
        const ECCollectionTagsViewCell chosen = cloud->cellForItem(4);
        QCOMPARE(chosen.titleColor(), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        QCOMPARE(chosen.backgroundColor(), QColor(QStringLiteral("#E9F3FF")));
        // The second tap flips the same tag back, and the painted colours have to follow it.
        QN_TAP(cloud->collectionView()->viewport(), cloud->visualRectForItem(4).center());
        QTRY_COMPARE(chosenWhenTold, (QList<bool>{true, false}));
        const ECCollectionTagsViewCell plain = cloud->cellForItem(4);
        QCOMPARE(plain.titleColor(), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
        QCOMPARE(plain.backgroundColor(), QColor(QStringLiteral("#F7F7FA")));
        // A tap between pills touches no tag.
        const QRectF first = cloud->itemFrame(0);
        // The gap is 10 wide, so a point 5 past the first pill's right edge lies in its middle.
        const QRect between = cloud->visualRectForItem(0).translated(int(first.width()) + 5, 0);
        QN_TAP(cloud->collectionView()->viewport(), QPoint(between.left(), between.center().y()));
        // Compared without waiting, because the status is cached by now and a pill that was hit
        // would not have to ask the server.
        QCOMPARE(chosenWhenTold.size(), 2);
    }

    // One pill shows two records in turn, as it does when it is reused. Whatever the first record
    // set has to be replaced by the second, or a tag would show another one's arrow or title
    // width.
    void aReusedPillFollowsItsRecord()
    {
        ECCollectionTagsViewCell pill;
        pill.setFrame(QRectF(0, 0, 120, 30));
        ECCTagsPageListModelPtr withValues = tagsViewTag(81001, QStringLiteral("等级"), 2);
        withValues->isSelected = true;
        pill.setValueWithModel(withValues);
        QVERIFY(pill.showsSelectedImage());
        QCOMPARE(pill.selectedImageName(), QStringLiteral("ECC_Filiter_More_Sel"));
        // Of the 120 the title leaves 10 at the left and 30 at the right for the image, so 80
        // remain; its 18 of height are centred in 30, at 6.
        QCOMPARE(pill.titleFrame(), QRectF(10, 6, 80, 18));
        // The image ends at 115, 5 short of the pill's edge, and is centred as well: (30 - 15) / 2
        // = 7.5.
        QCOMPARE(pill.selectedImageFrame(), QRectF(100, 7.5, 15, 15));
        pill.setValueWithModel(tagsViewTag(81002, QString()));
        QVERIFY(!pill.showsSelectedImage());
        QCOMPARE(pill.titleText(), QString());
        // Without the image the title gets its room back: 120 less 10 on both sides. The empty
        // name changes nothing about that.
        QCOMPARE(pill.titleFrame(), QRectF(10, 6, 100, 18));
        // The image's name goes back to the unchosen one even while the image is not shown.
        QCOMPARE(pill.selectedImageName(), QStringLiteral("ECC_Filiter_More_Arrow"));
    }

    // Reloading with an empty list leaves the lines already laid out as they are, so it is no way
    // to blank the cloud.
    void reloadWithoutTagsLeavesTheCollection()
    {
        ECTagsViewTestPage *page = openCloud(tagsViewCloud(12));
        QVERIFY(page);
        ECCustomerTagsView *cloud = page->cloud;
        const int rows = cloud->collectionView()->numberOfRowsInSection(0);
        // More than one line has to be there, so that the comparison at the end means something.
        QVERIFY(rows > 1);
        cloud->setTagsArr({});
        cloud->reloadData();
        QCOMPARE(cloud->collectionView()->numberOfRowsInSection(0), rows);
    }

    void aDragTellsTheOwnerOnce()
    {
        // 200 tags make the cloud much taller than the page, which leaves room to scroll.
        ECTagsViewTestPage *page = openCloud(tagsViewCloud(200));
        QVERIFY(page);
        ECCustomerTagsView *cloud = page->cloud;
        int told = 0;
        cloud->setCollectionViewDidScrollBlock([&] { ++told; });
        QN_SWIPE(cloud->collectionView()->viewport(), QPoint(0, -300));
        // A swipe moves the content in many small steps, but the owner gets one call for the whole
        // gesture.
        QTRY_COMPARE(told, 1);
        QVERIFY(cloud->collectionView()->contentOffsetY() > 0);
    }

    // Only a drag let go while moving decelerates: one held still before the finger lifts
    // stops where it is and tells the owner nothing; the next flick tells it again.
    void aDragHeldStillTellsNothing()
    {
        ECTagsViewTestPage *page = openCloud(tagsViewCloud(200));
        QVERIFY(page);
        ECCustomerTagsView *cloud = page->cloud;
        int told = 0;
        cloud->setCollectionViewDidScrollBlock([&] { ++told; });
        QWidget *viewport = cloud->collectionView()->viewport();
        // The mouse events below are sent straight to the viewport, so this first makes sure that
        // real input would reach it.
        QN_REACHABLE(viewport);
        const QPoint start = viewport->rect().center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        QTest::mouseMove(viewport, start - QPoint(0, 100));
        QTest::mouseMove(viewport, start - QPoint(0, 200));
        // The finger rests a quarter of a second before it lifts where it stopped.
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, start - QPoint(0, 200), 250);
        // Proves that the drag did scroll; otherwise the 0 below could simply come from a drag
        // that was ignored.
        QVERIFY(cloud->collectionView()->contentOffsetY() > 0);
        QCOMPARE(told, 0);
        // The same block on the same cloud is told now, so the rest before lifting made the
        // difference and not a block that was never called.
        QN_SWIPE(viewport, QPoint(0, -100));
        QTRY_COMPARE(told, 1);
    }

    void aLongCloudKeepsALineWidgetPerVisibleLine()
    {
        // Under the old tag system the tap at the end flips the tag and tells the owner, which
        // shows that the right pill was hit.
        useStatus(1);
        const ECCTagsPageListModelList tags = tagsViewCloud(500);
        ECTagsViewTestPage *page = openCloud(tags);
        QVERIFY(page);
        ECCustomerTagsView *cloud = page->cloud;
        const int lines = cloud->collectionView()->numberOfRowsInSection(0);
        // The table's rows are lines of pills, not tags. More than 60 lines against fewer than 40
        // cells shows that lines out of view have no widget of their own.
        QVERIFY(lines > 60);
        QVERIFY2(cloud->collectionView()->cellCount() < 40, qPrintable(QString::number(cloud->collectionView()->cellCount())));
        bool told = false;
        // Compares the record itself, so a tap that landed on another tag leaves told at false.
        cloud->setOnClickCollectionItemActionBlock([&](const ECCTagsPageListModelPtr &tag) { told = tag == tags.last(); });
        QN_TAP(cloud->collectionView()->viewport(), cloud->visualRectForItem(499).center());
        QTRY_VERIFY(told);
        QVERIFY(tags.last()->isSelected);
        // Counted again after the last line was tapped: getting there must reuse cells, not add
        // new ones for the lines on the way.
        QVERIFY(cloud->collectionView()->cellCount() < 40);
    }
};

QN_TEST_MAIN(tst_ECCustomerTagsView)
#include "tst_ECCustomerTagsView.moc"

// The material card in a recycling table, as the material list shows it: the stack's heights
// for each kind of media (one picture, grids, a video, several goods, with and without the goods
// card), the fold of long texts, the goods and activity card's texts, the five events raised by
// real taps, sizes learned from pictures served by the sandbox gateway (kept on the media
// record, one refresh) and pictures that fail (marked, no refresh), and a record of the same
// content taken by the card without a new fill.

#include "QNTestMain.h"
#include "ECCopyLabel.h"
#include "ECMContentMaterialCell.h"
#include "ECMContentMaterialItemGoodsView.h"
#include "ECMContentMaterialItemImagesView.h"
#include "ECMContentMaterialItemShareView.h"
#include "ECMContentMaterialItemTextView.h"
#include "ECMContentMaterialItemTitleView.h"
#include "PZAnimationClock.h"
#include "PZViewAnimation.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNClock.h"
#include "QNImageLoader.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {
using ItemPtr = ECMContentMaterialListItemModelPtr;
using MediaPtr = ECMContentMaterialItemMediaInfoModelPtr;

// Grid side on a 375-point screen: (375 − 30 − 11) ÷ 3.
constexpr double kCmGridSide = (375.0 - 30 - 11) / 3;

// Builds a media record whose cover and full picture share one address, so either field the card
// reads leads to the same file. A width or height of zero or less is left unset, which gives the
// tests a record whose size must first be learned from the picture.
MediaPtr cmPicture(const QString &address, int width, int height)
{
    auto entry = std::make_shared<ECMContentMaterialItemMediaInfoModel>();
    entry->coverPicUrl = address;
    entry->picUrl = address;
    if (width > 0)
        entry->width = width;
    if (height > 0)
        entry->height = height;
    return entry;
}

// Sets a title and a lowest price only. With maxPrice and commission unset the goods card shows a
// single price, "￥9.90", and no reward; cardTexts sets both to get the other texts.
ECMContentMaterialItemLinkDataVoModelPtr cmLink()
{
    auto link = std::make_shared<ECMContentMaterialItemLinkDataVoModel>();
    link->title = QStringLiteral("夏日冰咖啡");
    link->minPrice = 9.9;
    return link;
}

// Each picture is 600 × 800 with an empty address, so its height is known from the record and
// nothing has to be served: a single one is 800 ÷ 600 × 180 = 240 high. Without a link linkDataVo
// stays unset, so callers that write to it must keep withLink true. The counts and the share text
// are unset too.
ItemPtr cmItem(int pictures, qint64 mediaType = 1, bool withLink = true)
{
    auto item = std::make_shared<ECMContentMaterialListItemModel>();
    item->ID = QStringLiteral("m-1");
    item->title = QStringLiteral("新品上市");
    item->dateDesc = QStringLiteral("3天前");
    item->mediaType = mediaType;
    item->relatedType = 1;
    for (int i = 0; i < pictures; ++i)
        item->mediaList.append(cmPicture(QString(), 600, 800));
    if (withLink)
        item->linkDataVo = cmLink();
    return item;
}

// Joins the lines without a trailing line feed, so a count of 5 is exactly five lines and a count
// of 0 an empty string. Each line is short enough not to wrap, which keeps the count of lines
// equal to the count asked for.
QString cmLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("第%1行文字").arg(i + 1);
    return lines.join(QLatin1Char('\n'));
}
} // namespace

// The fixture plays the part of the list page: the table asks it for counts, heights and cells,
// answered from m_items, and the blocks it puts on each cell write what was raised into the event
// lists. The table only sees a change to m_items or to a record at its next reload, or when a test
// fills a cell itself. Every test starts on a page of its own with empty event lists.
class tst_ECMContentMaterialCell : public QObject, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QNBaseViewController> m_page;
    // A child of the page, so it is destroyed with it. The guarded pointer then reads null, which
    // tells showItems to build a table on the next test's page.
    QPointer<QNTableView> m_table;
    QList<ItemPtr> m_items;
    QStringList m_events;
    // Runs in step with m_events, one entry for each event, and null for the fold, which carries
    // no record. Comparing these pointers checks that the very record shown was handed over, not
    // merely an equal one.
    QList<ItemPtr> m_eventItems;
    QList<qint64> m_tapIndexes;

    // The full address a record carries. To hold a picture, or count its requests, the gateway is
    // given the bare route "/download/…" instead, so a test that holds one uses both forms of the
    // same file.
    QString address(const QString &file) const { return m_stage.gateway()->baseUrl() + QStringLiteral("/download/") + file; }

    // The list's answers: one row per item, heights from the card, the fold reloading the table.
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return int(m_items.size()); }
    // The height comes from the record alone, before a cell exists for the row. It must agree with
    // what the filled cell lays out, or the row would cut the card or leave a gap; stackHeights
    // and wrappedTextHeights compare the two.
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath) override
    {
        return ECMContentMaterialCell::cellHeightForModel(m_items.at(indexPath.row));
    }
    // The blocks are set again at each call because a recycled cell may come from any row. A test
    // that clears a block, as cardAndShareTaps does, therefore holds only until the next reload.
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath) override
    {
        ECMContentMaterialCell *cell = ECMContentMaterialCell::cellFromTableView(table);
        cell->indexPath = indexPath;
        cell->setBaseModel(m_items.at(indexPath.row));
        cell->onClickCollectionBtnBlock = [this](const ItemPtr &item) { note(QStringLiteral("collect"), item); };
        // The block does no more than reload, so the card must have set isOpening on the record
        // before it calls. Otherwise the reload would measure and fill the folded text again. The
        // card that raised the event may be refilled during this call.
        cell->onClickFoldBtnBlock = [this] {
            note(QStringLiteral("fold"), nullptr);
            m_table->reloadData();
        };
        // The index goes into a list of its own, because only media taps have one; m_tapIndexes is
        // therefore not in step with m_events.
        cell->onTapImageViewBlock = [this](const ItemPtr &item, qint64 index) {
            note(QStringLiteral("media"), item);
            m_tapIndexes << index;
        };
        cell->onClickActivityBlock = [this](const ItemPtr &item) { note(QStringLiteral("card"), item); };
        cell->onClickShareBtnBlock = [this](const ItemPtr &item) { note(QStringLiteral("share"), item); };
        return cell;
    }
    // The one place that writes m_events and m_eventItems, which keeps the two lists the same
    // length.
    void note(const QString &event, const ItemPtr &item)
    {
        m_events << event;
        m_eventItems << item;
    }

    // The items in a table filling the page; the first row's cell once it shows.
    ECMContentMaterialCell *showItems(const QList<ItemPtr> &items)
    {
        // Set before the table is made or reloaded, since the table takes its row count, heights
        // and records from this list.
        m_items = items;
        // One table serves all calls within a test, so a second showItems refills recycled cells,
        // as foldButton relies on to show that a fresh record does not inherit the open state.
        if (!m_table) {
            m_table = new QNTableView(QNTableView::Style::Plain, m_page);
            m_table->setDataSource(this);
            m_table->setDelegate(this);
            m_table->setGeometry(m_page->rect());
            m_table->show();
        }
        // The cell is looked up once, straight after the reload. Callers wait with QTRY_VERIFY on
        // that returned pointer, so a null here would stay null and fail the wait; only the cell's
        // visibility can still change.
        m_table->reloadData();
        return cellAt(0);
    }
    ECMContentMaterialCell *cellAt(int row) const
    {
        // Gives null for a row that has no cell at the moment, as the cast passes null through.
        // After a reload a row may have another cell, so tests ask again and do not keep the old
        // pointer.
        return qobject_cast<ECMContentMaterialCell *>(m_table->cellForRowAtIndexPath({0, row}));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        // Set for the whole run, so that grabs and geometry are not taken in the middle of an
        // animation. videoCoverFadesIn is the one test that moves the animation clock by hand.
        PZAnimationClock::setInstant(true);
        // The app's theme, as the launch sets it.
        PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        m_page = m_stage.push(new QNBaseViewController);
        QTRY_VERIFY(m_page->isVisible());
        m_events.clear();
        m_eventItems.clear();
        m_tapIndexes.clear();
        // Several tests load the same files. Left in memory or on disk, a picture could come
        // without a request to the gateway, and the tests that hold a picture or count its
        // requests would wait for something that never happens.
        QNImageLoader::shared()->clearMemoryCache();
        QNImageLoader::shared()->clearDiskCache();
    }
    // QTest also calls this after a failed test. A hand-driven animation clock or a fixed time
    // left behind by a check that returned early would otherwise change the tests that follow.
    void cleanup()
    {
        PZAnimationClock::setManual(false);
        QNClock::reset();
        m_items.clear();
    }

    void stackHeights_data()
    {
        // QTest requires a row's value to have exactly the column's type, hence the qint64(…)
        // around plain numbers; a bare 1 is an int and would be refused in the qint64 columns.
        QTest::addColumn<int>("pictures");
        QTest::addColumn<qint64>("mediaType");
        QTest::addColumn<qint64>("relatedGoodsType");
        QTest::addColumn<bool>("withLink");
        QTest::addColumn<double>("mediaHeight");
        QTest::addColumn<bool>("cardShown");

        // 180 wide; 800 ÷ 600 × 180.
        QTest::newRow("one picture 600x800") << 1 << qint64(1) << qint64(0) << true << 240.0 << true;
        QTest::newRow("two pictures: one row") << 2 << qint64(1) << qint64(0) << true << kCmGridSide << true;
        // A grid is its rows times the side plus a gap of 5.5 between rows. Four pictures make two
        // rows, 2 × 111.33 + 5.5 = 228.17, and do not fill a first row of three.
        QTest::newRow("four pictures: two rows of two") << 4 << qint64(1) << qint64(0) << true << 2 * kCmGridSide + 5.5 << true;
        // Three rows and two gaps: 3 × 111.33 + 2 × 5.5 = 334 + 11 = 345, the same as the width of
        // the grid. A tenth picture adds one more side and gap.
        QTest::newRow("nine pictures: three rows") << 9 << qint64(1) << qint64(0) << true << 345.0 << true;
        QTest::newRow("ten pictures: a fourth row") << 10 << qint64(1) << qint64(0) << true << 4 * kCmGridSide + 16.5 << true;
        // 232 wide; 800 ÷ 600 × 232.
        QTest::newRow("video 600x800") << 1 << qint64(2) << qint64(0) << true << 232.0 * 800 / 600 << true;
        QTest::newRow("no goods card") << 1 << qint64(1) << qint64(0) << false << 240.0 << false;
        QTest::newRow("no media") << 0 << qint64(1) << qint64(0) << true << 0.0 << true;
        // Three goods with a picture (a fourth has none) make a row of three; no card even with a link.
        QTest::newRow("several goods") << 0 << qint64(1) << qint64(2) << true << kCmGridSide << false;
    }
    // Checks that three heights agree: the one computed from the record, the row the table lays
    // out, and the sum of the parts as the filled cell shows them.
    void stackHeights()
    {
        QFETCH(int, pictures);
        QFETCH(qint64, mediaType);
        QFETCH(qint64, relatedGoodsType);
        QFETCH(bool, withLink);
        QFETCH(double, mediaHeight);
        QFETCH(bool, cardShown);

        ItemPtr item = cmItem(pictures, mediaType, withLink);
        item->shareContent = QStringLiteral("好物推荐");
        item->relatedGoodsType = relatedGoodsType;
        // The entry without a picture goes into the middle, at place 1, so the shown ones are not
        // simply the first three. Counted as a fourth picture it would make two rows, 228.17 high,
        // in place of the one row of 111.33.
        if (relatedGoodsType == 2) {
            for (int i = 0; i < 3; ++i)
                item->linkDataList.append(cmPicture(address(QStringLiteral("goods_tea.png")), 160, 160));
            item->linkDataList.insert(1, cmPicture(QString(), 160, 160));
            item->linkDataList[1]->picUrl.clear();
        }
        // Measured before any cell has held the record, so the result cannot lean on a label or
        // view that a fill has already laid out.
        const double measured = ECMContentMaterialCell::heightForItem(item);

        ECMContentMaterialCell *cell = showItems({item});
        QVERIFY(cell);
        QTRY_VERIFY(cell->isVisible());
        // The title bar starts 5 down and is 42 high, which puts the text part at 5 + 42 = 47 in
        // the check below.
        QCOMPARE(cell->titleView()->geometry(), QRect(0, 5, 375, 42));
        QCOMPARE(cell->textView()->y(), 47);
        // imagesHeightCon keeps the fraction, such as 111.33, while widget geometry is in whole
        // pixels. Heights taken from the constraints are compared to 0.01, positions on the screen
        // to one pixel.
        QVERIFY(qAbs(cell->imagesHeightCon() - mediaHeight) < 0.01);
        QCOMPARE(cell->imagesView()->isVisible(), mediaHeight > 0);
        // QRect::bottom() is top + height − 1, so the next part starts at bottom() + 1.
        QCOMPARE(cell->imagesView()->y(), cell->textView()->geometry().bottom() + 1);
        QCOMPARE(cell->goodsView()->isVisible(), cardShown);
        if (cardShown) {
            const QRect card = cell->goodsView()->geometry();
            QCOMPARE(card.x(), 15);
            QCOMPARE(card.size(), QSize(345, 55));
            // 10 below the media area (fractional heights round to whole pixels).
            QVERIFY(qAbs(card.y() - (cell->imagesView()->y() + mediaHeight + 10)) <= 1);
        }
        QCOMPARE(cell->shareView()->height(), 55);
        // 5 + 42 + text + media + (10 + 55 with the card) + 55, as the table lays the row out.
        const double expected = 5 + 42 + cell->textView()->partHeight() + mediaHeight + (cardShown ? 65 : 0) + 55;
        QVERIFY2(qAbs(measured - expected) < 0.01, qPrintable(QString::number(measured)));
        QVERIFY(qAbs(m_table->rectForRowAtIndexPath({0, 0}).height() - expected) < 0.01);
        QVERIFY(qAbs(cell->shareView()->geometry().bottom() + 1 - expected) <= 1);
        if (cardShown) {
            // The same material without its link must be exactly 65 lower, the card's 55 and the
            // 10 above it. The share text is copied because cmItem leaves it unset, and a
            // different text height would spoil the difference.
            ItemPtr without = cmItem(pictures, mediaType, false);
            without->shareContent = item->shareContent;
            QVERIFY(qAbs(measured - ECMContentMaterialCell::heightForItem(without) - 65) < 0.01);
        }
    }

    void picturePlaces_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<qint64>("mediaType");
        QTest::addColumn<QList<QRect>>("frames");
        // Places are worked out with the fraction and rounded at the end: 111.33 + 5.5 = 116.83 a
        // step, so the columns start at 15, 131.83 → 132 and 248.67 → 249, and the second row at
        // 116.83 → 117. Adding up rounded sides would drift from these.
        const int side = qRound(kCmGridSide);
        QTest::newRow("one picture") << 1 << qint64(1) << QList<QRect>{QRect(15, 0, 180, 240)};
        QTest::newRow("two pictures") << 2 << qint64(1)
                                      << QList<QRect>{QRect(15, 0, side, side), QRect(132, 0, side, side)};
        // The third ends at 360, 15 from the right edge.
        QTest::newRow("three pictures") << 3 << qint64(1)
                                        << QList<QRect>{QRect(15, 0, side, side), QRect(132, 0, side, side),
                                                        QRect(249, 0, side, side)};
        QTest::newRow("four pictures") << 4 << qint64(1)
                                       << QList<QRect>{QRect(15, 0, side, side), QRect(132, 0, side, side),
                                                       QRect(15, 117, side, side), QRect(132, 117, side, side)};
        // Three media entries, yet one frame: a video record shows only its cover, 232 wide and
        // 232 × 800 ÷ 600 = 309.33 → 309 high.
        QTest::newRow("video cover") << 3 << qint64(2) << QList<QRect>{QRect(15, 0, 232, 309)};
    }
    void picturePlaces()
    {
        QFETCH(int, pictures);
        QFETCH(qint64, mediaType);
        QFETCH(QList<QRect>, frames);

        ECMContentMaterialCell *cell = showItems({cmItem(pictures, mediaType)});
        QTRY_VERIFY(cell && cell->isVisible());
        // The views in use, in the order of the media list. The frames are relative to the images
        // part, so the first row is at 0 wherever the part sits in the card.
        const QList<PZImageView *> shown = cell->imagesView()->shownImageViews();
        QCOMPARE(shown.size(), frames.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QVERIFY(shown.at(i)->isVisible());
            QCOMPARE(shown.at(i)->geometry(), frames.at(i));
        }
        // The badge is made at the first video, so its pointer is tested before its visibility.
        // For pictures, no badge and a hidden one are both right.
        QCOMPARE(cell->imagesView()->videoBadge() && cell->imagesView()->videoBadge()->isVisible(), mediaType == 2);
    }

    void videoDuration_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("75 s") << qint64(75) << "01:15";
        QTest::newRow("59 s") << qint64(59) << "00:59";
        // Minutes are not carried into hours: 3600 ÷ 60 = 60, shown as "60:00". Both halves are
        // padded to two digits, so 75 seconds is 1 × 60 + 15, "01:15".
        QTest::newRow("an hour") << qint64(3600) << "60:00";
        QTest::newRow("none") << qint64(0) << "00:00";
    }
    void videoDuration()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, shown);
        ItemPtr item = cmItem(1, 2);
        item->mediaList.first()->duration = seconds;
        ECMContentMaterialCell *cell = showItems({item});
        QTRY_VERIFY(cell && cell->isVisible());
        QVERIFY(cell->imagesView()->durationLabel()->isVisible());
        QCOMPARE(cell->imagesView()->durationLabel()->text(), shown);
    }

    void foldButton_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("foldable");
        QTest::newRow("empty text") << 0 << false;
        QTest::newRow("one line") << 1 << false;
        // The edge of the fold. The limit is half a point a line above five drawn lines, so
        // exactly five stay whole and the sixth brings the button.
        QTest::newRow("exactly five lines") << 5 << false;
        QTest::newRow("six lines") << 6 << true;
        QTest::newRow("twelve lines") << 12 << true;
    }
    void foldButton()
    {
        QFETCH(int, lines);
        QFETCH(bool, foldable);
        // No media, so apart from the fixed parts only the text decides the row's height, and the
        // differences taken below belong to the text and its button.
        ItemPtr item = cmItem(0);
        item->shareContent = cmLines(lines);
        ECMContentMaterialCell *cell = showItems({item});
        QTRY_VERIFY(cell && cell->isVisible());
        ECMContentMaterialItemTextView *text = cell->textView();
        QCOMPARE(text->detailLabel()->text(), item->shareContent);
        // Five lines of the label's font, each with half a point added; a line is what a label
        // of that font grows by from one line to two.
        QLabel probe;
        probe.setFont(text->detailLabel()->font());
        probe.setWordWrap(true);
        probe.setText(QStringLiteral("字"));
        const int oneLine = probe.heightForWidth(345);
        probe.setText(QStringLiteral("字\n字"));
        // The difference between two lines and one leaves out whatever fixed height the label
        // adds. With a line of 20, for example, the limit is (20 + 0.5) × 5 = 102.5: five lines
        // take 100 and stay, six take 120 and fold.
        const double foldHeight = (probe.heightForWidth(345) - oneLine + 0.5) * 5;
        QCOMPARE(text->foldBtn()->isVisible(), foldable);
        // Below the limit the text keeps its own height and the button takes none, so a short text
        // leaves no empty strip under it.
        if (!foldable) {
            QVERIFY(text->detailLabel()->height() < foldHeight);
            QCOMPARE(text->foldBtnHeightCon(), 0.0);
            return;
        }
        QCOMPARE(text->foldBtn()->text(), QStringLiteral("全文"));
        QCOMPARE(text->foldTopCon(), 5.0);
        QCOMPARE(text->foldBtnHeightCon(), 20.0);
        QCOMPARE(text->detailLabelHeightCon(), foldHeight);
        // Read before the tap, as the tap reloads the table and the folded height is then gone.
        const double foldedRow = m_table->rectForRowAtIndexPath({0, 0}).height();

        QN_TAP(text->foldBtn());
        QCOMPARE(m_events, QStringList{QStringLiteral("fold")});
        // The open state is kept on the record and not on the card, so it lasts through reloads
        // and recycling for as long as the list holds that record.
        QVERIFY(item->isOpening);
        // The list reloads the table: the refilled card shows the whole text and no button.
        cell = cellAt(0);
        QTRY_VERIFY(cell && cell->isVisible());
        QVERIFY(!cell->textView()->foldBtn()->isVisible());
        QVERIFY(cell->textView()->detailLabelHeightCon() > foldHeight);
        const double openRow = m_table->rectForRowAtIndexPath({0, 0}).height();
        // Opening swaps the folded text and its button (5 above it, 20 high) for the whole text.
        // With a fold of 102.5 and a whole text of 240 the row grows by 240 − 102.5 − 25 = 112.5.
        QVERIFY(qAbs(openRow - (foldedRow - foldHeight - 25 + cell->textView()->detailLabelHeightCon())) < 0.01);
        // Further reloads of the same items keep it open.
        m_table->reloadData();
        cell = cellAt(0);
        QVERIFY(!cell->textView()->foldBtn()->isVisible());
        QVERIFY(qAbs(m_table->rectForRowAtIndexPath({0, 0}).height() - openRow) < 0.01);
        // A new record of the same material starts folded.
        ItemPtr fresh = cmItem(0);
        // The ID and the text are the same as before and only the record object is new. A fold
        // state remembered by ID, by text or by the recycled card would show up here as an open
        // text.
        fresh->shareContent = item->shareContent;
        cell = showItems({fresh});
        QVERIFY(cell->textView()->foldBtn()->isVisible());
    }

    // Texts that wrap by width, not by line feeds: the part is as tall as a label of the same font
    // draws the text at the text width, or folds to five lines when that reaches the fold.
    void wrappedTextHeights_data()
    {
        const QString sale = QStringLiteral("今日上新：春季新品限时折扣，到店扫码领券再减 5 元。");
        const QString latin = QStringLiteral("Spring collection arrives today with free delivery for every order above fifty yuan. ");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("folds");
        QTest::newRow("one short line") << sale << false << false;
        // Still below five lines at this width, so the part must be as high as the wrapped text;
        // counting line feeds alone would give one line.
        QTest::newRow("wrapped CJK lines") << sale.repeated(2) << false << false;
        QTest::newRow("latin words wrap at spaces") << latin.repeated(2) << false << false;
        // Control characters that a label lays out in its own way. The measured height has to
        // treat the tab and the "\r\n" as the label does, or the row would come out too high or
        // too low.
        QTest::newRow("tab, carriage return, line feed") << QStringLiteral("第一段\t说明\r\n第二段%1").arg(sale) << false << false;
        QTest::newRow("long text folds") << sale.repeated(8) << false << true;
        QTest::newRow("long latin text folds") << latin.repeated(6) << false << true;
        // The same text as in the folding row above, but already opened: it is far over the limit
        // and must still show whole, without a button.
        QTest::newRow("long text opened") << sale.repeated(8) << true << false;
        // 14-point characters fill a 345-point line 24 at a time.
        QTest::newRow("five full lines of characters") << QString(120, QChar(0x6625)) << false << false;
        // 24 × 14 = 336 fits into 345 and 25 × 14 = 350 does not. So 120 characters are 5 × 24,
        // five full lines, and the 121st starts a sixth.
        QTest::newRow("a sixth line of one character") << QString(121, QChar(0x6625)) << false << true;
        QTest::newRow("a sixth line after a long text") << QString(121, QChar(0x6625)) + sale.repeated(20) << false << true;
        // The line feeds at the end count as lines although nothing is drawn on them. They take
        // this text over the limit.
        QTest::newRow("wrapped lines then line feeds") << sale.repeated(3) + QStringLiteral("\n\n\n") << false << true;
    }
    void wrappedTextHeights()
    {
        QFETCH(QString, text);
        QFETCH(bool, opened);
        QFETCH(bool, folds);
        ItemPtr item = cmItem(0);
        item->shareContent = text;
        item->isOpening = opened;
        // Taken from the record before the card is filled, and compared at the end with both the
        // table's row and the card's own contentHeight.
        const double measured = ECMContentMaterialCell::heightForItem(item);
        ECMContentMaterialCell *cell = showItems({item});
        QTRY_VERIFY(cell && cell->isVisible());
        ECMContentMaterialItemTextView *part = cell->textView();

        QLabel probe;
        probe.setFont(part->detailLabel()->font());
        probe.setWordWrap(true);
        probe.setText(QStringLiteral("字"));
        const int oneLine = probe.heightForWidth(345);
        probe.setText(QStringLiteral("字\n字"));
        const double foldHeight = (probe.heightForWidth(345) - oneLine + 0.5) * 5;
        probe.setText(text);
        const int drawn = probe.heightForWidth(345);
        // Checks the data row itself first: a plain label with the card's font must agree that
        // this text is over or under the limit. With a font of other widths the test stops here,
        // and the fault is not put on the card.
        QCOMPARE(!opened && drawn >= foldHeight, folds);

        QCOMPARE(part->foldBtn()->isVisible(), folds);
        // A folded part has exactly the limit as its height. Otherwise its height may have a
        // fraction, and rounded up it must equal the whole pixels the plain label needs.
        if (folds)
            QCOMPARE(part->detailLabelHeightCon(), foldHeight);
        else
            QCOMPARE(int(std::ceil(part->detailLabelHeightCon())), drawn);
        QVERIFY(qAbs(m_table->rectForRowAtIndexPath({0, 0}).height() - measured) < 0.01);
        QVERIFY(qAbs(measured - cell->contentHeight()) < 0.01);
    }

    // The share text draws exactly as a plain label of its font, size and colours draws it,
    // also when painted again.
    void shareTextDrawsAsAPlainLabel_data() { wrappedTextHeights_data(); }
    // Runs over the same texts as wrappedTextHeights, so folded, opened and wrapped drawing are
    // all compared; the "folds" column is not needed here.
    void shareTextDrawsAsAPlainLabel()
    {
        QFETCH(QString, text);
        QFETCH(bool, opened);
        ItemPtr item = cmItem(0);
        item->shareContent = text;
        item->isOpening = opened;
        ECMContentMaterialCell *cell = showItems({item});
        QTRY_VERIFY(cell && cell->isVisible());
        QLabel *shown = cell->textView()->detailLabel();
        QLabel plain;
        // QLabel guesses the format by default and could take a text with tags for rich text.
        // Fixed to plain text, the label draws the characters as they are.
        plain.setTextFormat(Qt::PlainText);
        plain.setWordWrap(true);
        plain.setAlignment(shown->alignment());
        plain.setFont(shown->font());
        plain.setPalette(shown->palette());
        plain.setText(shown->text());
        // The same size matters as well as the same text: a folded label is lower than its text,
        // and the comparison includes where the lines are cut off.
        plain.resize(shown->size());
        const auto drawn = [](QWidget *label) {
            QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            // Passing DrawChildren alone leaves out the window background that render() draws by
            // default. Both labels then lie on the same white, and only what they paint themselves
            // is compared.
            label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        const QImage expected = drawn(&plain);
        QCOMPARE(drawn(shown), expected);
        QCOMPARE(drawn(shown), expected);
    }

    void cardTexts_data()
    {
        QTest::addColumn<qint64>("relatedType");
        QTest::addColumn<QVariant>("maxPrice");
        QTest::addColumn<QVariant>("commission");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("reward");
        QTest::addColumn<QString>("rewardText");

        QTest::newRow("goods, one price, no commission") << qint64(1) << QVariant() << QVariant() << "￥9.90" << false << "";
        QTest::newRow("goods, price range, commission 12.5")
            << qint64(1) << QVariant(19.9) << QVariant(12.5) << "￥9.90~19.90" << true << "￥12.50";
        // A commission of 0 is a value and is shown, whereas an unset one hides the reward; the
        // first row has the unset case.
        QTest::newRow("goods, commission 0 is shown") << qint64(1) << QVariant() << QVariant(0) << "￥9.90" << true << "￥0.00";
        // A commission that arrives as text is still read as a number and rounded to two places,
        // 3.456 → 3.46.
        QTest::newRow("goods, commission as text") << qint64(1) << QVariant() << QVariant(QStringLiteral("3.456")) << "￥9.90"
                                                   << true << "￥3.46";
        // "period" stands for the date range, which cardTexts puts in its place. The record does
        // have a commission of 5, so it is the related type that hides the reward.
        QTest::newRow("activity never shows the reward") << qint64(2) << QVariant() << QVariant(5) << "period" << false << "";
    }
    void cardTexts()
    {
        QFETCH(qint64, relatedType);
        QFETCH(QVariant, maxPrice);
        QFETCH(QVariant, commission);
        QFETCH(QString, detail);
        QFETCH(bool, reward);
        QFETCH(QString, rewardText);

        ItemPtr item = cmItem(0);
        item->relatedType = relatedType;
        item->linkDataVo->maxPrice = maxPrice;
        item->linkDataVo->commission = commission;
        // Both dates are built in local time and passed on as milliseconds, and the card writes
        // them out in local time again. The expected text is therefore the same in every time
        // zone.
        const QDateTime start(QDate(2024, 6, 1), QTime(9, 30));
        const QDateTime end(QDate(2024, 6, 18), QTime(23, 59));
        item->linkDataVo->startDate = start.toMSecsSinceEpoch();
        item->linkDataVo->endDate = end.toMSecsSinceEpoch();
        if (detail == QLatin1String("period"))
            detail = QStringLiteral("2024/06/01 09:30~2024/06/18 23:59");

        ECMContentMaterialCell *cell = showItems({item});
        QTRY_VERIFY(cell && cell->isVisible());
        ECMContentMaterialItemGoodsView *card = cell->goodsView();
        QVERIFY(card->isVisible());
        QCOMPARE(card->detailLabel()->text(), detail);
        // One label serves both kinds: a price is bold at 14 pixels, an activity's period plain at
        // 12. The font has to be set on each fill, as a recycled card may have shown the other
        // kind.
        QCOMPARE(card->detailLabel()->font().bold(), relatedType == 1);
        QCOMPARE(card->detailLabel()->font().pixelSize(), relatedType == 1 ? 14 : 12);
        QCOMPARE(card->activityView()->isVisible(), reward);
        if (reward) {
            QCOMPARE(card->rewardTip()->text(), QStringLiteral("最多奖"));
            QCOMPARE(card->rewardLabel()->text(), rewardText);
        }
        // The list's card has no lookup button and leaves 10 points right of the title.
        QVERIFY(!card->lookupBtn()->isVisible());
        QCOMPARE(card->titleLabelRightConstraint(), 10.0);
    }

    void barTexts()
    {
        ItemPtr first = cmItem(0);
        first->collectNum = 0;
        first->shareNum = 12;
        // shareNum stays unset on this record, and the bar is expected to show it as 0 and not as
        // an empty place.
        ItemPtr second = cmItem(0);
        second->title = QStringLiteral("第二个素材");
        second->collectNum = 37;
        second->isCollected = true;
        second->dateDesc = QStringLiteral("2024-06-01");
        ECMContentMaterialCell *cell = showItems({first, second});
        QTRY_VERIFY(cell && cell->isVisible());
        QCOMPARE(cell->titleView()->titleLabel()->text(), QStringLiteral("新品上市"));
        QCOMPARE(cell->titleView()->collectionBtn()->text(), QStringLiteral("0"));
        QVERIFY(!cell->titleView()->collectionBtn()->isChecked());
        QCOMPARE(cell->shareView()->shareCountLabel()->text(), QStringLiteral("已有12人分享"));
        QCOMPARE(cell->shareView()->timeLabel()->text(), QStringLiteral("3天前"));
        ECMContentMaterialCell *other = cellAt(1);
        QVERIFY(other);
        QCOMPARE(other->titleView()->titleLabel()->text(), QStringLiteral("第二个素材"));
        QCOMPARE(other->titleView()->collectionBtn()->text(), QStringLiteral("37"));
        QVERIFY(other->titleView()->collectionBtn()->isChecked());
        QCOMPARE(other->shareView()->shareCountLabel()->text(), QStringLiteral("已有0人分享"));
        QCOMPARE(other->shareView()->timeLabel()->text(), QStringLiteral("2024-06-01"));
        // A title too long for the bar ends in an ellipsis; a refill with a short one shows it whole.
        second->title = QStringLiteral("超长标题").repeated(20);
        other->setBaseModel(second);
        // The label's own text is shortened and ends in the single character U+2026, so text()
        // does not give back the full title. Code that needs the title must take it from the
        // record.
        QVERIFY(other->titleView()->titleLabel()->text().endsWith(QChar(0x2026)));
        QVERIFY(other->titleView()->titleLabel()->text().size() < second->title.size());
        other->setBaseModel(first);
        QCOMPARE(other->titleView()->titleLabel()->text(), QStringLiteral("新品上市"));
    }

    void collectDebounce()
    {
        // Time stands still until the test moves it, so the half-second limit does not depend on
        // how fast the taps are delivered. The accepted tap is at 0, the two refused ones at 300
        // ms, and the next accepted one at 300 + 500 = 800 ms.
        QNClock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(10, 0)).toMSecsSinceEpoch());
        ItemPtr first = cmItem(0);
        ItemPtr second = cmItem(0);
        second->collectNum = 4;
        showItems({first, second});
        ECMContentMaterialCell *one = cellAt(0);
        ECMContentMaterialCell *two = cellAt(1);
        QTRY_VERIFY(one && two && two->isVisible());

        QN_TAP(one->titleView()->collectionBtn());
        QCOMPARE(m_events, QStringList{QStringLiteral("collect")});
        QCOMPARE(m_eventItems.first(), first);
        // The look flips at once; the count waits for the server.
        QVERIFY(one->titleView()->collectionBtn()->isChecked());
        QCOMPARE(one->titleView()->collectionBtn()->text(), QStringLiteral("0"));

        // Within half a second, on the same row or another: nothing.
        QNClock::advance(300);
        // The other row goes first, to show that the limit is shared by all cards and not kept for
        // each one. A refused tap must leave the button's look alone too.
        QN_TAP(two->titleView()->collectionBtn());
        QN_TAP(one->titleView()->collectionBtn());
        QCOMPARE(m_events.size(), 1);
        QVERIFY(!two->titleView()->collectionBtn()->isChecked());
        QVERIFY(one->titleView()->collectionBtn()->isChecked());

        QNClock::advance(500);
        QN_TAP(two->titleView()->collectionBtn());
        QCOMPARE(m_events.size(), 2);
        QCOMPARE(m_eventItems.last(), second);
        QVERIFY(two->titleView()->collectionBtn()->isChecked());
        QCOMPARE(two->titleView()->collectionBtn()->text(), QStringLiteral("4"));
        // A refill shows the record's state again (the page answers through the record).
        m_table->reloadData();
        // Nothing has written isCollected to the record, so the refill turns the button back
        // although the tap had turned it on.
        QVERIFY(!cellAt(1)->titleView()->collectionBtn()->isChecked());
    }

    void mediaTaps_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<qint64>("mediaType");
        QTest::addColumn<qint64>("relatedGoodsType");
        // The place of the tapped view among those shown; the next column is the index the card
        // must report for it.
        QTest::addColumn<int>("slot");
        QTest::addColumn<qint64>("index");
        QTest::newRow("single picture") << 1 << qint64(1) << qint64(0) << 0 << qint64(0);
        QTest::newRow("third grid picture") << 5 << qint64(1) << qint64(0) << 2 << qint64(2);
        QTest::newRow("video cover") << 1 << qint64(2) << qint64(0) << 0 << qint64(0);
        // The entry without a picture is not shown, so the second shown one is index 1.
        QTest::newRow("several goods, second shown") << 0 << qint64(1) << qint64(2) << 1 << qint64(1);
    }
    void mediaTaps()
    {
        QFETCH(int, pictures);
        QFETCH(qint64, mediaType);
        QFETCH(qint64, relatedGoodsType);
        QFETCH(int, slot);
        QFETCH(qint64, index);
        ItemPtr item = cmItem(pictures, mediaType);
        item->relatedGoodsType = relatedGoodsType;
        if (relatedGoodsType == 2) {
            // The list holds an entry without a picture, then tea, then tee. Tee is at place 2 in
            // the list but second among the shown, so a tap on it reports 1. An owner must count
            // the shown entries to find the goods again.
            item->linkDataList = {cmPicture(QString(), 0, 0), cmPicture(address(QStringLiteral("goods_tea.png")), 0, 0),
                                  cmPicture(address(QStringLiteral("goods_tee.png")), 0, 0)};
            item->linkDataList.first()->picUrl.clear();
        }
        ECMContentMaterialCell *cell = showItems({item});
        QTRY_VERIFY(cell && cell->isVisible());
        const QList<PZImageView *> shown = cell->imagesView()->shownImageViews();
        QVERIFY(slot < shown.size());
        QN_TAP(shown.at(slot));
        QCOMPARE(m_events, QStringList{QStringLiteral("media")});
        QCOMPARE(m_eventItems.first(), item);
        QCOMPARE(m_tapIndexes, QList<qint64>{index});
    }

    void cardAndShareTaps()
    {
        ItemPtr item = cmItem(1);
        ECMContentMaterialCell *cell = showItems({item});
        QTRY_VERIFY(cell && cell->isVisible());
        QN_TAP(cell->goodsView(), QPoint(30, 20)); // on the card's picture
        QN_TAP(cell->shareView()->shareBtn());
        QCOMPARE(m_events, (QStringList{QStringLiteral("card"), QStringLiteral("share")}));
        QCOMPARE(m_eventItems, (QList<ItemPtr>{item, item}));
        // Events with no block set are dropped.
        cell->onClickShareBtnBlock = nullptr;
        // The block is called only if set. This tap must neither crash nor add a third event.
        QN_TAP(cell->shareView()->shareBtn());
        QCOMPARE(m_events.size(), 2);
    }

    void lookupMode()
    {
        // As the preview's bottom bar shows it: only the lookup button acts.
        auto *card = new ECMContentMaterialItemGoodsView(m_page);
        // Placed on the page by itself, at the size the list gives it, because the lookup button
        // is never shown inside the material card.
        card->setGeometry(15, 300, 345, 55);
        card->setIsShowLookupBtn(true);
        ItemPtr item = cmItem(0);
        card->dataFill(item);
        card->onClickActivityBlock = [this](const ItemPtr &tapped) { note(QStringLiteral("card"), tapped); };
        card->show();
        QTRY_VERIFY(card->lookupBtn()->isVisible());
        // The title gives up 65 points on its right in this mode, against 10 without the button,
        // so that a long title ends before it.
        QCOMPARE(card->titleLabelRightConstraint(), 65.0);
        // The same point is tapped again at the end with the mode off and then does raise the
        // event. The silence here is therefore due to the mode and not to a tap beside the card.
        QN_TAP(card, QPoint(100, 20));
        QVERIFY(m_events.isEmpty());
        QN_TAP(card->lookupBtn());
        QCOMPARE(m_events, QStringList{QStringLiteral("card")});
        QCOMPARE(m_eventItems.first(), item);
        card->setIsShowLookupBtn(false);
        QVERIFY(!card->lookupBtn()->isVisible());
        QCOMPARE(card->titleLabelRightConstraint(), 10.0);
        QN_TAP(card, QPoint(100, 20));
        // Two in all: one from the lookup button, one from the card itself after the mode was
        // turned off.
        QCOMPARE(m_events.size(), 2);
    }

    void refillKeepsWidgets()
    {
        ItemPtr nine = cmItem(9);
        ItemPtr two = cmItem(2, 1, false);
        ItemPtr video = cmItem(1, 2);
        ECMContentMaterialCell *cell = showItems({nine});
        QTRY_VERIFY(cell && cell->isVisible());
        // Nine pictures are the most this test shows, so the grid's views are already made when
        // the widgets are counted. A growing count later would mean that refills create views
        // where they should reuse them.
        const qsizetype widgets = cell->findChildren<QWidget *>().size();
        // The order goes from many to few, to a video, back to nine and down again, so views are
        // hidden, resized and brought back by the same card.
        for (const ItemPtr &item : {two, video, nine, two}) {
            cell->indexPath = {0, 0};
            cell->setBaseModel(item);
        }
        // The video badge is made once, on the first video.
        QVERIFY(cell->findChildren<QWidget *>().size() <= widgets + 4);
        const qsizetype afterVideo = cell->findChildren<QWidget *>().size();
        cell->setBaseModel(video);
        cell->setBaseModel(nine);
        // After the first video there is nothing left to create, so here the count must match
        // exactly, with no allowance.
        QCOMPARE(cell->findChildren<QWidget *>().size(), afterVideo);
        QCOMPARE(cell->imagesView()->shownImageViews().size(), 9);
        QVERIFY(!cell->goodsView()->isHidden());
        cell->setBaseModel(two);
        QCOMPARE(cell->imagesView()->shownImageViews().size(), 2);
        // isHidden() reports the card's own state straight after the fill, without waiting for a
        // window to show it. The height and the gap above must both drop to 0, or 65 or 10 points
        // would stay empty.
        QVERIFY(cell->goodsView()->isHidden());
        QCOMPARE(cell->goodsHeightCon(), 0.0);
        QCOMPARE(cell->goodsTopCon(), 0.0);
    }

    // The card takes a record of the same content in place of the one it shows without filling
    // anew, and then looks as a fill with it would and raises its events with it. It refuses,
    // changing nothing, where a fill would show something else: the same record again (it may
    // have changed in place), other content, another currency, the collect button turned by a
    // tap still awaiting its answer, or a picture still loading to size the record shown.
    void equalRecordKeepsTheCard_data()
    {
        // Says what differs between the shown record or card and the one offered; an empty string
        // means nothing does.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a record of the same content") << "" << true;
        QTest::newRow("the same record") << "same" << false;
        QTest::newRow("another title") << "title" << false;
        QTest::newRow("another price") << "price" << false;
        QTest::newRow("another currency") << "currency" << false;
        QTest::newRow("collect tapped, no answer yet") << "tap" << false;
        QTest::newRow("a picture loading for its size") << "sizing" << false;
    }
    void equalRecordKeepsTheCard()
    {
        QFETCH(QString, change);
        QFETCH(bool, kept);
        const QString held = QStringLiteral("/download/bill_80.png");
        // Only the "sizing" row uses this file. Its request has to be set to wait before the card
        // is filled, or the picture could arrive before keepEqualItem is called.
        if (change == QLatin1String("sizing")) {
            SandboxGateway::Behaviour hold;
            hold.hold = true;
            m_stage.gateway()->setBehaviour(held, hold);
        }
        // For "sizing" the record names no width or height, so the card must load the picture to
        // learn them. The other rows carry the size, and the card has nothing left to learn.
        const QJsonObject picture = change == QLatin1String("sizing")
                                        ? QJsonObject{{"coverPicUrl", m_stage.gateway()->baseUrl() + held}}
                                        : QJsonObject{{"coverPicUrl", address(QStringLiteral("img_sample.png"))},
                                                      {"width", 64},
                                                      {"height", 48}};
        // Both records are read from this object, which makes two separate records with equal
        // content, as when a list is fetched a second time.
        QJsonObject json{{"id", "k1"},
                         {"title", QStringLiteral("新品上市")},
                         {"shareContent", QStringLiteral("好物推荐")},
                         {"mediaType", 1},
                         {"relatedType", 1},
                         {"dateDesc", QStringLiteral("3天前")},
                         {"collectNum", 3},
                         {"shareNum", 5},
                         {"mediaList", QJsonArray{picture}},
                         {"linkDataVo", QJsonObject{{"tag", QStringLiteral("商品")},
                                                    {"title", QStringLiteral("夏日冰咖啡")},
                                                    {"minPrice", 9.9},
                                                    {"maxPrice", 19.9},
                                                    {"commission", 2}}}};
        const ItemPtr shown = ECMContentMaterialListItemModel::modelWithJson(json);
        ECMContentMaterialCell *cell = showItems({shown});
        QTRY_VERIFY(cell && cell->isVisible());
        // Waits for a known state before the grab: either the sizing request is held at the
        // gateway, or no transfer is running.
        if (change == QLatin1String("sizing"))
            QTRY_COMPARE(m_stage.gateway()->heldCount(held), 1);
        else
            QTRY_COMPARE(QNTestTransfers::running(), 0); // the pictures shown, not their placeholders
        // The time of the last accepted collect tap outlives a test. An hour ahead of the real
        // time, 3 600 000 ms, is well past the half second after it.
        if (change == QLatin1String("tap")) {
            // Clear of the debounce of any earlier collect tap.
            QNClock::setFixed(QDateTime::currentMSecsSinceEpoch() + 3600000);
            QN_TAP(cell->titleView()->collectionBtn());
            QCOMPARE(m_events, QStringList{"collect"});
        }
        // Taken before the other record is offered, as the picture that a kept card, and later a
        // true fill, must match.
        const QImage before = cell->grab().toImage();
        const int fills = cell->dataFillCount();

        if (change == QLatin1String("title"))
            json.insert(QStringLiteral("title"), QStringLiteral("新品上市二"));
        // The whole link object is replaced, so tag, maxPrice and commission go along with the
        // price of 9.9.
        if (change == QLatin1String("price"))
            json.insert(QStringLiteral("linkDataVo"), QJsonObject{{"title", QStringLiteral("夏日冰咖啡")}, {"minPrice", 8.8}});
        const ItemPtr next = change == QLatin1String("same") ? shown : ECMContentMaterialListItemModel::modelWithJson(json);
        const QString currency = change == QLatin1String("currency") ? QStringLiteral("HK$") : QStringLiteral("￥");
        QCOMPARE(cell->keepEqualItem(next, currency), kept);
        // Accepting a record must not count as a fill either; otherwise the call would save
        // nothing over setBaseModel.
        QCOMPARE(cell->dataFillCount(), fills);
        // Every part holds the record on its own, so all of them have to move to the new one
        // together or all stay. A part left behind would raise its events with the old record.
        const ItemPtr carried = kept ? next : shown;
        QCOMPARE(cell->itemModel(), carried);
        QCOMPARE(cell->baseModel(), QNBaseModelPtr(carried));
        QCOMPARE(cell->titleView()->itemModel(), carried);
        QCOMPARE(cell->textView()->dataModel(), carried);
        QCOMPARE(cell->imagesView()->model(), carried);
        // The lists hold shared pointers, so this compares the entries themselves. It matters
        // because learned sizes and load failures are written to these entries.
        QCOMPARE(cell->imagesView()->coverPicList(), carried->mediaList);
        QCOMPARE(cell->goodsView()->itemModel(), carried);
        QCOMPARE(cell->shareView()->itemModel(), carried);
        // Lets the waiting picture go before the early return, so that no request stays open
        // beyond the refused case.
        m_stage.gateway()->release(held);
        if (!kept)
            return;

        // What a fill with the new record shows, pixel for pixel, and its events carry it.
        QCOMPARE(cell->grab().toImage(), before);
        m_items = {next};
        // A real fill with the same record, for comparison: if it changed a single pixel, the card
        // had been wrong to keep what it showed.
        cell->setBaseModel(next);
        QCOMPARE(cell->grab().toImage(), before);
        QN_TAP(cell->shareView()->shareBtn());
        QN_TAP(cell->imagesView()->shownImageViews().first());
        QCOMPARE(m_events, (QStringList{"share", "media"}));
        QCOMPARE(m_eventItems, (QList<ItemPtr>{next, next}));
    }

    void sizeLearnedFromPicture_data()
    {
        QTest::addColumn<qint64>("mediaType");
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("mediaHeight");
        // bill_58.png is 280 × 600, img_sample.png 64 × 48.
        QTest::newRow("single picture") << qint64(1) << "bill_58.png" << 180.0 * 600 / 280;
        QTest::newRow("video cover") << qint64(2) << "img_sample.png" << 232.0 * 48 / 64;
    }
    void sizeLearnedFromPicture()
    {
        QFETCH(qint64, mediaType);
        QFETCH(QString, file);
        QFETCH(double, mediaHeight);
        ItemPtr item = cmItem(0, mediaType);
        const MediaPtr entry = cmPicture(address(file), 0, 0);
        item->mediaList = {entry};
        ECMContentMaterialCell *cell = showItems({item});
        QTRY_VERIFY(cell && cell->isVisible());
        const int fillsBefore = cell->dataFillCount();
        // While the size is unknown the media area has no height at all, so the row starts low and
        // grows when the picture arrives.
        QCOMPARE(cell->imagesHeightCon(), 0.0);

        // The picture arrives: the row is refreshed once and takes the picture's proportions.
        QTRY_VERIFY(qAbs(cellAt(0)->imagesHeightCon() - mediaHeight) < 0.01);
        QVERIFY(entry->hasUsableSize());
        QVERIFY(!entry->isPictureLoadFailed);
        const double row = m_table->rectForRowAtIndexPath({0, 0}).height();
        QVERIFY(qAbs(row - ECMContentMaterialCell::heightForItem(item)) < 0.01);
        // Exactly one fill more. A refresh that led to another load and another refresh would
        // raise the count further.
        QCOMPARE(cellAt(0)->dataFillCount(), fillsBefore + 1);

        // The size stays on the record: with the loader's memory gone the row keeps its height.
        QNImageLoader::shared()->clearMemoryCache();
        m_table->reloadData();
        QVERIFY(qAbs(cellAt(0)->imagesHeightCon() - mediaHeight) < 0.01);
        QVERIFY(qAbs(m_table->rectForRowAtIndexPath({0, 0}).height() - row) < 0.01);
    }

    // While the single picture loads its view shows nothing: no placeholder picture.
    void singlePictureLoadsWithoutPlaceholder()
    {
        // The size is on the record, so the view has its place from the start. Holding the reply
        // gives the test time to look at the view before the picture is there.
        m_stage.gateway()->setBehaviour(QStringLiteral("/download/bill_58.png"), {.hold = true});
        ItemPtr item = cmItem(0, 1);
        item->mediaList = {cmPicture(address(QStringLiteral("bill_58.png")), 280, 600)};
        ECMContentMaterialCell *cell = showItems({item});
        QTRY_VERIFY(cell && cell->isVisible());
        // One counted request shows that loading has begun, so the empty image checked below is
        // that of a view waiting for its picture and not of one that was never asked to load.
        QTRY_COMPARE(m_stage.gateway()->count(QStringLiteral("/download/bill_58.png")), 1);
        PZImageView *picture = cellAt(0)->imagesView()->shownImageViews().value(0);
        QVERIFY(picture);
        QVERIFY(picture->image().isNull());
        m_stage.gateway()->release(QStringLiteral("/download/bill_58.png"));
        QTRY_VERIFY(!picture->image().isNull());
        m_stage.gateway()->clearBehaviours();
    }

    // A video cover whose size is not known loads again with the loader's fade-in (0.5 s,
    // easing in and out); a picture of known size comes in without one.
    void videoCoverFadesIn()
    {
        ItemPtr item = cmItem(0, 2);
        const MediaPtr entry = cmPicture(address(QStringLiteral("img_sample.png")), 0, 0);
        item->mediaList = {entry};
        // Taken over before the card is shown. The fade then stands still at its first value until
        // the test moves it, however long the picture takes to arrive.
        PZAnimationClock::setManual(true);
        ECMContentMaterialCell *cell = showItems({item});
        QVERIFY(cell);
        // The first load only yields the size; the row is then refreshed and the cover loads
        // again, with the fade. Hence cellAt(0) is asked again for the view.
        QTRY_VERIFY(entry->hasUsableSize());
        QWidget *cover = cellAt(0)->imagesView()->shownImageViews().value(0);
        QVERIFY(cover);
        QCOMPARE(PZViewAnimation::opacityOf(cover), 0.0);
        PZAnimationClock::advance(0.125);
        // 0.125 of 0.5 s is a quarter of the way. The ease-in-out curve is at about 0.129 there,
        // where a linear fade would be at 0.25, so the curve is checked along with the duration.
        QVERIFY2(qAbs(PZViewAnimation::opacityOf(cover) - 0.129) < 0.01, qPrintable(QString::number(PZViewAnimation::opacityOf(cover))));
        PZAnimationClock::advance(0.375);
        QCOMPARE(PZViewAnimation::opacityOf(cover), 1.0);
        // The opacity effect must go once the fade is over, or the cover would keep being drawn
        // through it.
        QVERIFY(!cover->graphicsEffect());
        PZAnimationClock::setManual(false);
    }

    void sizeLearnedWhileAway()
    {
        // The first row's picture is held by the gateway until its row is scrolled away.
        const QString route = QStringLiteral("/download/bill_80.png"); // 400 × 600
        SandboxGateway::Behaviour held;
        held.hold = true;
        // Set before the rows are shown, because the first fill already sends the request.
        m_stage.gateway()->setBehaviour(route, held);
        ItemPtr first = cmItem(0);
        const MediaPtr entry = cmPicture(m_stage.gateway()->baseUrl() + route, 0, 0);
        first->mediaList = {entry};
        QList<ItemPtr> items{first};
        // Each of these rows has a grid of 345 and its bars, over 500 points in all, so six of
        // them are enough to push the first row well out of view.
        for (int i = 0; i < 6; ++i)
            items << cmItem(9);
        showItems(items);
        QTRY_VERIFY(m_stage.gateway()->heldCount(route) > 0);
        // The bound of 30 ends the loop if the table does not scroll; the check that follows then
        // fails instead of the test hanging.
        for (int i = 0; i < 30 && m_table->indexPathsForVisibleRows().contains(QNIndexPath{0, 0}); ++i)
            QN_SCROLL(m_table->viewport(), QPoint(0, -720));
        QVERIFY(!m_table->indexPathsForVisibleRows().contains(QNIndexPath{0, 0}));
        // Remembers how often each visible card had been filled, so that a reload of any of them
        // on the picture's arrival shows as a higher count.
        QList<QPair<ECMContentMaterialCell *, int>> fills;
        for (const QNIndexPath &shown : m_table->indexPathsForVisibleRows())
            fills << qMakePair(cellAt(shown.row), cellAt(shown.row)->dataFillCount());

        m_stage.gateway()->release(route);
        QTRY_VERIFY(entry->hasUsableSize());
        // No reload for a row out of view.
        for (const auto &shown : fills)
            QCOMPARE(shown.first->dataFillCount(), shown.second);

        // Back in view, the row takes the learned size: 600 ÷ 400 × 180.
        for (int i = 0; i < 30 && m_table->contentOffsetY() > 0; ++i)
            QN_SCROLL(m_table->viewport(), QPoint(0, 720));
        // The size went to the record and not to a card, so the row finds it there when a cell is
        // next filled for it.
        QTRY_VERIFY(cellAt(0) && qAbs(cellAt(0)->imagesHeightCon() - 270) < 0.01);
        QTRY_VERIFY(qAbs(m_table->rectForRowAtIndexPath({0, 0}).height() - ECMContentMaterialCell::heightForItem(first)) < 0.01);
    }

    void failedPictureIsMarked_data()
    {
        QTest::addColumn<qint64>("mediaType");
        QTest::addColumn<QString>("file");
        QTest::newRow("broken picture") << qint64(1) << "img_corrupt.png";
        QTest::newRow("missing video cover") << qint64(2) << "no_such_cover.png";
    }
    void failedPictureIsMarked()
    {
        QFETCH(qint64, mediaType);
        QFETCH(QString, file);
        ItemPtr item = cmItem(0, mediaType);
        const MediaPtr entry = cmPicture(address(file), 0, 0);
        item->mediaList = {entry};
        ECMContentMaterialCell *cell = showItems({item});
        QTRY_VERIFY(cell && cell->isVisible());
        const int fills = cell->dataFillCount();

        // The mark is set on the media record, where it outlasts the cell. An unreadable file and
        // one the server does not have end the same way.
        QTRY_VERIFY(entry->isPictureLoadFailed);
        // The failure asked for no refresh: the row was not filled again.
        QCOMPARE(cellAt(0), cell);
        // The same cell with the same count: a refresh on failure would fill it again, and with
        // the size still unknown that could go round without end.
        QCOMPARE(cell->dataFillCount(), fills);
        QCOMPARE(cell->imagesHeightCon(), 0.0);
        // Later reloads (another row's event) refill it without a new try.
        m_table->reloadData();
        // The one further fill comes from the reload itself. The record stays marked as failed and
        // without a size, and the media area stays closed.
        QCOMPARE(cellAt(0)->dataFillCount(), fills + 1);
        QVERIFY(entry->isPictureLoadFailed);
        QVERIFY(!entry->hasUsableSize());
    }
};

// The test class is declared in a .cpp with Q_OBJECT, so the generated .moc has to be included
// after it; without it the class has no meta-object and QTest finds no slots to run.
QN_TEST_MAIN(tst_ECMContentMaterialCell)
#include "tst_ECMContentMaterialCell.moc"

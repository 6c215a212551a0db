// The container's media preview and album list on screen: which addresses are videos, the
// counter at the start item and after a swipe past half a page, the scroll notice, the long
// press's menu (only when asked for) saving the sandbox gateway's picture into the album double,
// going back; and the album list's height, its rows, a touch beside it and an album chosen on
// a grid page.

#include "QNTestMain.h"
#include "QNTestAnimation.h"
#include "QNTestInput.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNTestTable.h"
#include "PZAnimationClock.h"
#include "PZMediaPreviewController.h"
#include "PZMediaPreviewPaging.h"
#include "PZPAlbumPickerView.h"
#include "PZPSheetAlertView.h"
#include "PZPToast.h"
#include "PZPhotoPreviewCell.h"
#include "PhotoAlbum.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "SandboxGateway.h"

#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// A grid page that records what the album list asks of it.
class MediaPreviewGridPage : public QNBaseViewController, public PZPAlbumGridPage
{
public:
    int columns = 0;
    QString album;
    int fetches = 0;
    int reloads = 0;
    void setColumnNumber(int number) override { columns = number; }
    void setAlbumModel(const PZPAlbumModel &model) override { album = model.name; }
    // Returning true tells the album list that this page takes fetchAssetModels; chooseAlbum then
    // expects one such call.
    bool offersFetchAssetModels() const override { return true; }
    void fetchAssetModels() override { ++fetches; }
    void reloadPhotoGrid() override { ++reloads; }
};

// Looks through the widgets below each top-level window, since the caller doesn't know which
// window holds the sheet. It returns null when there is none, so it can be polled both for the
// sheet's arrival and for its removal.
PZPSheetAlertView *mediaPreviewSheet()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = window->findChild<PZPSheetAlertView *>())
            return found;
    }
    return nullptr;
}

// True when a toast with exactly this text exists in some window. It looks at existence and text,
// not at visibility, and passes over a toast that has no label.
bool mediaPreviewToastShown(const QString &text)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (PZPToastHud *hud : window->findChildren<PZPToastHud *>()) {
            if (hud->label() && hud->label()->text() == text)
                return true;
        }
    }
    return false;
}

} // namespace

// The gateway and the instant animations are set up once for the whole run, while the window and
// the album double are new for each test. Tests put a preview or an album list on the root page of
// m_nav and read the result from the widgets, the grid page's counters or the album double.
class tst_PZMediaPreview : public QObject
{
    Q_OBJECT

    SandboxGateway m_gateway;
    std::unique_ptr<QNNavigationViewController> m_nav;
    // Not owned: the album belongs to platform::PhotoAlbum, and init points this at the new one
    // for each test.
    platform::MemoryPhotoAlbum *m_album = nullptr;

    // Builds the gateway's download address for a file, which is the base address followed by
    // /download/ and the name.
    QString picture(const QString &name) const { return QStringLiteral("%1/download/%2").arg(m_gateway.baseUrl(), name); }

    // Puts a preview over the root page and returns it without waiting, so callers poll isVisible
    // before they touch it. The menu flag is set before the preview is presented.
    PZMediaPreviewController *present(const QStringList &photos, uint index, bool showmenu)
    {
        auto *preview = new PZMediaPreviewController(photos, index, PZMediaPreviewPicker{});
        preview->showmenu = showmenu;
        preview->presentFrom(m_nav->topViewController());
        return preview;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_gateway.start(0));
        // The clock setting is shared by the whole process. A test that needs real time switches
        // it off and has to switch it back on.
        PZAnimationClock::setInstant(true);
    }

    void init()
    {
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        // The pointer has to be read before the move, which leaves the local unique_ptr empty.
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        // The root page is always a MediaPreviewGridPage; chooseAlbum relies on this for its
        // static_cast.
        m_nav = std::make_unique<QNNavigationViewController>(new MediaPreviewGridPage);
        // The width of 375 is part of the expected numbers in the swipe and GIF tests.
        m_nav->resize(375, 812);
        m_nav->show();
        // Taps, swipes and grabs need a window that is really on screen, so the test starts after
        // it has been exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_nav.get()));
        m_nav->activateWindow();
    }

    void cleanup()
    {
        // A check that fails in longPress leaves the test before its own line that restores this,
        // so it is repeated here for the next test.
        PZAnimationClock::setInstant(true);
        m_nav.reset();
        // The sheet is searched for in all windows, so one left over from this test would be found
        // by the next. The wait makes sure it is gone.
        QTRY_VERIFY(!mediaPreviewSheet());
        platform::PhotoAlbum::setInstance(nullptr);
    }

    void kindOfItem_data()
    {
        // The rows fix the rules for suffixes. The video match respects case, so MP4 is a picture,
        // while the GIF match does not, so GIF animates. "mpeg4(mp4)" counts as a suffix with its
        // brackets, and the mp4 in a query such as ?x=mp4 does not make a video.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("gif");
        QTest::newRow("mp4") << "https://cdn.example/v/a.mp4" << true << false;
        QTest::newRow("upper-case MP4 is a picture") << "https://cdn.example/v/a.MP4" << false << false;
        QTest::newRow("mpeg4(mp4)") << "https://cdn.example/v/a.mpeg4(mp4)" << true << false;
        QTest::newRow("ts") << "pzfile://usr/a.ts" << true << false;
        QTest::newRow("no extension") << "https://cdn.example/v/a" << false << false;
        QTest::newRow("upper-case GIF animates") << "https://cdn.example/a.GIF" << false << true;
        QTest::newRow("png") << "https://cdn.example/a.png?x=mp4" << false << false;
    }
    void kindOfItem()
    {
        QFETCH(QString, address);
        QFETCH(bool, video);
        QFETCH(bool, gif);
        QCOMPARE(PZMediaPreviewPaging::isVideo(address, PZMediaPreviewPaging::videoSuffixs()), video);
        QCOMPARE(PZMediaPreviewPaging::isGif(address), gif);
    }

    void startItem_data()
    {
        // The index counts from 0 and the counter from 1, so index 2 of 5 items reads "3 / 5".
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("counter");
        QTest::newRow("one item") << 1 << 0 << "1 / 1";
        QTest::newRow("start 0 of 3") << 3 << 0 << "1 / 3";
        QTest::newRow("start 2 of 5") << 5 << 2 << "3 / 5";
    }
    void startItem()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(QString, counter);
        QStringList photos;
        // Red and blue alternate, with red at the even indexes, so neighbouring pages differ.
        for (int i = 0; i < count; ++i)
            photos << picture(QStringLiteral("album_%1.png").arg(i % 2 ? QStringLiteral("blue") : QStringLiteral("red")));
        PZMediaPreviewController *preview = present(photos, uint(index), false);
        QTRY_VERIFY(preview->isVisible());
        QCOMPARE(preview->indexLabel()->text(), counter);
        // Pages are as wide as the preview, so a start at index 2 means a scroll offset of two
        // widths, already in place when the preview becomes visible.
        QCOMPARE(preview->collectionView()->horizontalScrollBar()->value(), index * preview->width());
        QN_REACHABLE(preview->backButton());
    }

    // A swipe past half a page moves the counter and posts the scroll notice; a shorter one
    // goes back to the page it started on.
    void swipe_data()
    {
        // Half of a 375 wide page is 187.5: a swipe of 240 is past it and one of 120 is not. The
        // negative sign moves the finger to the left, towards the next page.
        QTest::addColumn<int>("dx");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("page");
        QTest::newRow("past half a page") << -240 << "2 / 3" << 1;
        QTest::newRow("less than half") << -120 << "1 / 3" << 0;
    }
    void swipe()
    {
        QFETCH(int, dx);
        QFETCH(QString, counter);
        QFETCH(int, page);
        int notices = 0;
        QObject context;
        QNNotificationCenter::defaultCenter().addObserver(&context, QStringLiteral("photoPreviewCollectionViewDidScroll"),
                                                          [&notices](const QNNotification &) { ++notices; });
        PZMediaPreviewController *preview = present({picture("album_red.png"), picture("album_blue.png"), picture("album_green.png")}, 0, false);
        QTRY_VERIFY(preview->isVisible());
        QN_SWIPE(preview->cellForItem(0), QPoint(dx, 0));
        // The page comes to rest some time after the finger lifts, so the offset is polled. The
        // counter and the index are read once it has settled.
        QTRY_COMPARE(preview->collectionView()->horizontalScrollBar()->value(), page * preview->width());
        QCOMPARE(preview->indexLabel()->text(), counter);
        QCOMPARE(preview->currentIndex(), page);
        // Both rows expect a notice, so the swipe that falls back to its first page has to post
        // one too.
        QVERIFY(notices > 0);
    }

    // With the menu on, holding a finger on a loaded picture offers the two rows; "保存图片"
    // writes it into the album and says so. Without the menu a long press does nothing.
    void longPress_data()
    {
        QTest::addColumn<bool>("showmenu");
        QTest::newRow("menu on") << true;
        QTest::newRow("menu off") << false;
    }
    void longPress()
    {
        QFETCH(bool, showmenu);
        PZMediaPreviewController *preview = present({picture("album_red.png")}, 0, showmenu);
        QTRY_VERIFY(preview->isVisible());
        // The cast gives null for another kind of cell, such as the video cell that backCloses
        // finds, and the check below then ends the test.
        auto *cell = qobject_cast<PZPhotoPreviewCell *>(preview->cellForItem(0));
        QVERIFY(cell);
        // The picture comes from the gateway and arrives later, and the menu is offered on a
        // loaded picture, so the press has to wait for it.
        QTRY_VERIFY(cell->isLoaded());
        QN_REACHABLE(cell);
        const QPoint centre = cell->rect().center();
        QTest::mousePress(cell, Qt::LeftButton, {}, centre);
        // The press alone decides this: with the menu off no long press is even started, so the
        // other row can finish without waiting for a hold time.
        QCOMPARE(cell->longPressPending(), showmenu);
        if (!showmenu) {
            // The release goes to the cell's parent, so the point is mapped into the parent's
            // coordinates.
            QTest::mouseRelease(cell->parentWidget(), Qt::LeftButton, {}, cell->mapToParent(centre));
            QVERIFY(!mediaPreviewSheet());
            return;
        }
        PZPSheetAlertView *sheet = nullptr;
        // The assignment inside the condition is intended: it polls while the button is still held
        // down and keeps the sheet once it appears.
        QTRY_VERIFY((sheet = mediaPreviewSheet()));
        QTest::mouseRelease(cell->parentWidget(), Qt::LeftButton, {}, cell->mapToParent(centre));
        QStringList rows;
        for (PZPSheetAlertCell *row : sheet->cells())
            rows << row->titleLabel()->text();
        // The order matters as well as the texts, because the save row is picked by its position
        // just below.
        QCOMPARE(rows, (QStringList{QStringLiteral("发送给朋友"), QStringLiteral("保存图片")}));
        PZPSheetAlertCell *save = sheet->cells().at(1);
        QN_SETTLE(save);
        // The toast stays its real time, so the look below cannot miss it.
        PZAnimationClock::setInstant(false);
        QN_TAP(save);
        // The tap does not write at once, so the album double is polled until it holds the one
        // picture.
        QTRY_COMPARE(m_album->written.size(), 1);
        QTRY_VERIFY(mediaPreviewToastShown(QStringLiteral("保存成功")));
        PZAnimationClock::setInstant(true);
    }

    // A GIF from the server plays its frames in the GIF view, fitted into the page with its
    // proportions (120 × 180 into a page 375 wide: 375 × 562.5).
    void gifAnimates()
    {
        PZMediaPreviewController *preview = present({picture("ranking_notice.gif")}, 0, false);
        QTRY_VERIFY(preview->isVisible());
        auto *cell = qobject_cast<PZPhotoPreviewCell *>(preview->cellForItem(0));
        QVERIFY(cell);
        // There is no movie until the GIF has been loaded from the server, so the checks on the
        // views come after this wait.
        QTRY_VERIFY(cell->movie());
        QVERIFY(cell->gifView()->isVisible());
        QVERIFY(!cell->imageView()->isVisible());
        QCOMPARE(cell->gifView()->movie(), cell->movie());
        QCOMPARE(cell->movie()->frameCount(), 3);
        QCOMPARE(cell->movie()->state(), QMovie::Running);
        QCOMPARE(cell->width(), 375);
        const QSize fitted = cell->movie()->scaledSize();
        QCOMPARE(fitted.width(), 375);
        // The factor is 375 / 120 = 3.125, which gives 180 × 3.125 = 562.5. QSize holds whole
        // numbers, so one point of difference from 562 is allowed for rounding.
        QVERIFY2(std::abs(fitted.height() - 562) <= 1, qPrintable(QString::number(fitted.height())));
        // A running state alone does not prove that frames change, so this waits until a frame
        // other than the first is showing.
        QTRY_VERIFY(cell->movie()->currentFrameNumber() != 0);
        // The fitting applies to the movie on screen; the cell's image keeps the size of the file.
        QCOMPARE(cell->image().size(), QSize(120, 180));
    }

    void backCloses()
    {
        // The preview starts on the second item, so the cell checked below is the one on screen
        // and must be a video cell.
        PZMediaPreviewController *preview = present({picture("album_red.png"), "https://cdn.example/v/a.mp4"}, 1, true);
        QTRY_VERIFY(preview->isVisible());
        QVERIFY(qobject_cast<PZPVideoPreviewCell *>(preview->cellForItem(1)));
        // The guard turns null when the preview is deleted, so the last check proves that going
        // back destroys it and doesn't just hide it.
        QPointer<PZMediaPreviewController> guard(preview);
        QN_TAP(preview->backButton());
        QTRY_VERIFY(!guard);
    }

    // The list's height: the rows', or 150 points less than the picker once the rows fill it.
    void albumListHeight_data()
    {
        // A row is 55 high. Three rows give 165 in a picker of 700. Four rows give 220, which is
        // all of a picker of 220, so the list gets 220 - 150 = 70. Twenty rows would need 1100, so
        // the list stops at 700 - 150 = 550. No albums give a height of 0, and the picker still
        // opens.
        QTest::addColumn<int>("albums");
        QTest::addColumn<int>("pickerHeight");
        QTest::addColumn<int>("listHeight");
        QTest::newRow("no albums") << 0 << 700 << 0;
        QTest::newRow("three albums") << 3 << 700 << 165;
        QTest::newRow("rows exactly fill it") << 4 << 220 << 70;
        QTest::newRow("more rows") << 20 << 700 << 550;
    }
    void albumListHeight()
    {
        QFETCH(int, albums);
        QFETCH(int, pickerHeight);
        QFETCH(int, listHeight);
        QWidget *page = m_nav->topViewController();
        auto *picker = new PZPAlbumPickerView(QRect(0, 0, page->width(), pickerHeight));
        for (int i = 0; i < albums; ++i)
            picker->albumArr.append({QStringLiteral("相册%1").arg(i), i, {}, 0});
        picker->show(page);
        // This value is read from the class and not from the picker, so it has to be read after
        // show has worked it out for this list.
        QCOMPARE(PZPAlbumPickerView::tableViewTranslationY(), double(listHeight));
        QTRY_COMPARE(picker->dimming(), 0.8);
        QCOMPARE(picker->tableView()->height(), listHeight);
        QCOMPARE(picker->tableView()->numberOfRowsInSection(0), albums);
        QCOMPARE(PZPAlbumPickerView::openIn(page), picker);
    }

    void albumRow()
    {
        QWidget *page = m_nav->topViewController();
        auto *picker = new PZPAlbumPickerView(page->rect());
        picker->albumArr.append({QStringLiteral("Camera"), 12, {}, 0});
        picker->show(page);
        QNTableView *table = picker->tableView();
        // The table may not have made the row's cell yet when show returns, so it is polled for
        // before it is used.
        QTRY_VERIFY(table->cellForRowAtIndexPath({0, 0}));
        QWidget *cell = table->cellForRowAtIndexPath({0, 0});
        auto *title = cell->findChild<QLabel *>(QStringLiteral("pzp_albumTitle"));
        auto *count = cell->findChild<QLabel *>(QStringLiteral("pzp_albumCount"));
        QVERIFY(title && count);
        QCOMPARE(title->text(), QStringLiteral("Camera"));
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(QStringLiteral("#FFFFFF")));
        // The count follows the name with two leading spaces and brackets, so 12 gives "  (12)".
        QCOMPARE(count->text(), QStringLiteral("  (12)"));
        QCOMPARE(count->palette().color(QPalette::WindowText), QColor(QStringLiteral("#6E6E6E")));
        QVERIFY(count->x() > title->x());
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 55.0);
        // On the list's dark ground, 242424 while touched.
        auto *row = static_cast<QNTableViewCell *>(cell);
        // One pixel near the top right corner stands for the row's ground. A grab paints the row
        // anew, so the highlight set below shows without waiting for a repaint.
        QCOMPARE(row->grab().toImage().pixelColor(row->width() - 4, 5).name(), QStringLiteral("#303030"));
        row->setHighlighted(true);
        QCOMPARE(row->grab().toImage().pixelColor(row->width() - 4, 5).name(), QStringLiteral("#242424"));
        row->setHighlighted(false);
    }

    // The list slides down and the page dims to 0.8 in 0.25 s, evenly; a touch beside it slides
    // it back up and clears the dim in 0.25 s.
    void albumListSlides_data()
    {
        // The test runs once per measured value, because the probe can follow one number at a
        // time.
        QTest::addColumn<bool>("dim");
        QTest::newRow("dim") << true;
        QTest::newRow("list") << false;
    }
    void albumListSlides()
    {
        QFETCH(bool, dim);
        QWidget *page = m_nav->topViewController();
        auto *picker = new PZPAlbumPickerView(page->rect());
        for (int i = 0; i < 3; ++i)
            picker->albumArr.append({QStringLiteral("相册%1").arg(i), i, {}, 0});
        QPointer<PZPAlbumPickerView> guard(picker);
        int above = 0;
        // The dim, or the list's share of its way down (three rows of 55).
        auto probe = [&] {
            // Once closed, the picker deletes itself, maybe while the probe is still being read. 0
            // is where both the dim and the list's share end on the way up, so the missing picker
            // counts as arrived.
            if (!guard)
                return 0.0;
            // The share is the distance from the start divided by the list's height of 3 × 55 =
            // 165, so it runs from 0 to 1.
            return dim ? guard->dimming() : (guard->tableView()->y() - above) / 165.0;
        };
        const QString down = QNTestAnimation::moves(
            [&] {
                picker->show(page);
                // The start position must be taken right after show, before the list has moved,
                // because the probe measures from it.
                above = picker->tableView()->y();
            },
            probe, 0.25, 0, dim ? 0.8 : 1);
        // An empty string means that the movement was as expected; otherwise the text says what
        // differed and goes into the failure message.
        QVERIFY2(down.isEmpty(), qPrintable(QStringLiteral("down: ") + down));
        // The tap lands 40 points above the bottom of the page, well below the 165 points of the
        // list. The start and end values are those of the way down, swapped.
        const QString up = QNTestAnimation::moves([&] { QN_TAP(picker, QPoint(page->width() / 2, page->height() - 40)); },
                                                  probe, 0.25, dim ? 0.8 : 1, 0);
        QVERIFY2(up.isEmpty(), qPrintable(QStringLiteral("up: ") + up));
        QTRY_VERIFY(!guard);
    }

    // A touch beside the list reports "" and closes it; a second opening is a new list.
    void touchBesideCloses()
    {
        QWidget *page = m_nav->topViewController();
        QStringList titles;
        auto *picker = new PZPAlbumPickerView(page->rect());
        picker->albumArr.append({QStringLiteral("Camera"), 2, {}, 0});
        picker->changeTitleBlock = [&titles](const QString &title) { titles.append(title); };
        picker->show(page);
        QPointer<PZPAlbumPickerView> guard(picker);
        QN_TAP(picker, QPoint(page->width() / 2, page->height() - 40));
        // One empty string is not the same as an empty list: the block must have been called,
        // once, with no name.
        QCOMPARE(titles, QStringList{QString()});
        // The picker goes away after its closing movement, so openIn is asked once the guard is
        // null.
        QTRY_VERIFY(!guard);
        QVERIFY(!PZPAlbumPickerView::openIn(page));
    }

    // Choosing an album shows it on the grid page in four columns and reports its name.
    void chooseAlbum()
    {
        auto *grid = static_cast<MediaPreviewGridPage *>(m_nav->topViewController());
        QStringList titles;
        auto *picker = new PZPAlbumPickerView(grid->rect());
        picker->albumArr.append({QStringLiteral("Camera"), 2, {}, 0});
        picker->albumArr.append({QStringLiteral("截图"), 5, {}, 1});
        picker->changeTitleBlock = [&titles](const QString &title) { titles.append(title); };
        picker->show(grid);
        QPointer<PZPAlbumPickerView> guard(picker);
        QNTableView *table = picker->tableView();
        // Row 1 is the second album, so a list that always took its first row would fail on the
        // name.
        QN_TAP_ROW(table, {0, 1});
        QCOMPARE(titles, QStringList{QStringLiteral("截图")});
        // The page's fields start at 0 and empty, so these values can only come from the choice.
        // One tap must lead to exactly one fetch and one reload.
        QCOMPARE(grid->columns, 4);
        QCOMPARE(grid->album, QStringLiteral("截图"));
        QCOMPARE(grid->fetches, 1);
        QCOMPARE(grid->reloads, 1);
        QTRY_VERIFY(!guard);
    }
};

QN_TEST_MAIN(tst_PZMediaPreview)
#include "tst_PZMediaPreview.moc"

/*
 * Drives a choice list that drops from the top or slides up from the bottom, and checks its
 * geometry, marking, scrolling, pictures and the order of its callbacks. One 375 by 812 window is
 * shared; a typical test builds a list through make, shows it, waits until the slide has ended and
 * only then touches a row. The callbacks wired in make append to one log, which init empties
 * before each test, so a log can be compared from its first entry. After a test, cleanup deletes
 * the lists still attached to the window and resets the clock and the safe area.
 */
#include "QNTestMain.h"
#include "PZFilterCell.h"
#include "PZAnimationClock.h"
#include "PZFilterLeftImgRightStringCell.h"
#include "PZViewAnimation.h"
#include "PZThemeManager.h"
#include "QNFilterViewController.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "SandboxGateway.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// One recorded callback. The willDisappear callback passes no arguments, so its entries keep index
// -1 and an empty title. The defaulted comparison lets a whole log be matched in one check.
struct FilterListCall
{
    QString what; // "selected", "willDisappear", "dismissed"
    qint64 index = -1;
    QString title;
    bool operator==(const FilterListCall &) const = default;
};

// The order matters, as the tests name entries by position: 1 is "销量优先" and 2 is "价格最低".
const QVariantList kFilterListSorts{QStringLiteral("默认排序"), QStringLiteral("销量优先"), QStringLiteral("价格最低")};
const QVariantList kFilterListActions{QStringLiteral("修改价格"), QStringLiteral("备注"), QStringLiteral("取消")};
} // namespace

class tst_QNFilterViewController : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    // Members are destroyed in reverse order, so this log goes before m_window. The window's
    // lists, whose callbacks write here, are already deleted by cleanup at that point.
    QList<FilterListCall> m_calls;
    SandboxGateway m_gateway;

    // Builds a list whose callbacks all write to m_calls. No parent is passed, yet once shown the
    // list is a child of the test window, which is what lets cleanup find it. The default top
    // inset of 64 leaves room for a title bar; the slide-up tests pass zero insets.
    QNFilterViewController *make(qint64 direction, qint64 showType, bool mark, const QVariantList &entries, qint64 initial,
                                 const QNEdgeInsets &insets = {64, 0, 0, 0})
    {
        auto *vc = QNFilterViewController::filterViewControllerWithSlideDirection(
            direction, showType, mark, insets, entries, initial,
            [this](qint64 index, const QString &title) { m_calls.append({QStringLiteral("selected"), index, title}); },
            [this] { m_calls.append({QStringLiteral("willDisappear"), -1, QString()}); });
        vc->setFilterDidDismissCompletion(
            [this](qint64 index, const QString &title) { m_calls.append({QStringLiteral("dismissed"), index, title}); });
        return vc;
    }

    // The cast gives null for a cell that is not a PZFilterCell, and callers use the result
    // unchecked, so call this only for rows of that class.
    static PZFilterCell *row(QNFilterViewController *vc, int r)
    {
        return qobject_cast<PZFilterCell *>(vc->tableView()->cellForRowAtIndexPath({0, r}));
    }

    // Reads the marks from the widgets rather than from selectedIndex, so the two can be checked
    // against each other. isVisible is also false under a hidden parent, so the list must be
    // showing.
    static QList<bool> checkMarks(QNFilterViewController *vc)
    {
        QList<bool> marks;
        for (int r = 0; r < vc->dataList().size(); ++r)
            marks << row(vc, r)->checkMarkImageView()->isVisible();
        return marks;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_gateway.start(0));
        // The expected rectangles below count on a 375 by 812 screen, so this matches the window
        // size and is set before the first list is built.
        QNScreen::setMainScreenSize(QSizeF(375, 812));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void init() { m_calls.clear(); }
    void cleanup()
    {
        PZAnimationClock::setManual(false); // a failed check leaves no clock standing still
        // findChildren returns a separate list, so the deletions do not disturb the walk. A list
        // its test has already deleted is no longer among the window's children.
        qDeleteAll(m_window->findChildren<QNFilterViewController *>(Qt::FindDirectChildrenOnly));
        QNScreen::setBottomSafeAreaInset(0);
    }

    // With three entries, 2 is the last valid start and 3 the first invalid one. The starts
    // outside the list fall back to 0 and are not clamped to the nearest end: 999 gives 0, not 2.
    void initialPosition_data()
    {
        QTest::addColumn<qint64>("initial");
        QTest::addColumn<qint64>("selected");
        QTest::newRow("inside") << qint64(2) << qint64(2);
        QTest::newRow("minus one") << qint64(-1) << qint64(0);
        QTest::newRow("far past the end") << qint64(999) << qint64(0);
        QTest::newRow("just past the end") << qint64(3) << qint64(0);
    }

    void initialPosition()
    {
        QFETCH(qint64, initial);
        QFETCH(qint64, selected);
        QNFilterViewController *vc = make(0, 0, true, kFilterListSorts, initial);
        // The start index is corrected before show(), so the choice can be read while nothing is
        // on screen.
        QCOMPARE(vc->selectedIndex(), selected);
        QCOMPARE(vc->selectedTitle(), kFilterListSorts.at(selected).toString());
        vc->show();
        QTRY_VERIFY(!vc->isAnimating());
        QN_SETTLE(row(vc, 2));
        // Built from the corrected index: for a start of 999, row 0 must carry the mark and the
        // other two none.
        QList<bool> expected{false, false, false};
        expected[selected] = true;
        QCOMPARE(checkMarks(vc), expected);
        delete vc;
    }

    // Drops from under the title bar; the check mark moves to the tapped row, which is reported
    // before the list closes.
    void dropDownCommit()
    {
        QNFilterViewController *vc = make(0, 0, true, kFilterListSorts, 0);
        vc->show();
        QTRY_VERIFY(!vc->isAnimating());
        QCOMPARE(vc->parentWidget(), m_window.get());
        // The top inset moves the content down by 64 and shortens it by the same amount, to 748.
        QCOMPARE(vc->contentView()->geometry(), QRect(0, 64, 375, 812 - 64));
        QN_SETTLE(row(vc, 1));
        // Three rows of 50 hang from the top of the dimmed area.
        QCOMPARE(vc->tableView()->geometry(), QRect(0, 0, 375, 150));
        QCOMPARE(row(vc, 1)->height(), 50);
        QCOMPARE(checkMarks(vc), (QList<bool>{true, false, false}));
        QN_TAP(row(vc, 1));
        QCOMPARE(vc->selectedIndex(), qint64(1));
        QCOMPARE(checkMarks(vc), (QList<bool>{false, true, false}));
        // value(0) yields a default entry when the log is too short, so a missing callback fails
        // the comparison instead of reading past the end.
        QCOMPARE(m_calls.value(0), (FilterListCall{QStringLiteral("selected"), 1, QStringLiteral("销量优先")}));
        QCOMPARE(m_calls.value(1).what, QStringLiteral("willDisappear"));
        // The first two entries arrive during the tap itself. The third comes only when closing
        // has finished, hence the wait before the log is counted.
        QTRY_VERIFY(!vc->isVisible());
        QCOMPARE(m_calls.size(), 3);
        QCOMPARE(m_calls.value(2), (FilterListCall{QStringLiteral("dismissed"), 1, QStringLiteral("销量优先")}));
        QCOMPARE(vc->tableViewHeightConstant(), 0.0);

        // Shown again it starts from the last choice; the same row again reports the same choice.
        m_calls.clear();
        vc->show();
        QTRY_VERIFY(!vc->isAnimating());
        QN_SETTLE(row(vc, 1));
        QCOMPARE(checkMarks(vc), (QList<bool>{false, true, false}));
        QN_TAP(row(vc, 1));
        QCOMPARE(m_calls.value(0), (FilterListCall{QStringLiteral("selected"), 1, QStringLiteral("销量优先")}));
        QTRY_VERIFY(!vc->isVisible());
    }

    // Presented and dismissed with a cross-dissolve: the dimmed page fades in as the list drops
    // (0.25 s), and fades out as it rises; the dismissal, and with it the completion, ends with
    // the fade, after the list has closed.
    void crossDissolves()
    {
        QNFilterViewController *vc = make(0, 0, true, kFilterListSorts, 0);
        PZAnimationClock::setManual(true);
        vc->show();
        // 0.15 s lies inside the 0.25 s fade. The wide bounds leave room for easing and fail only
        // if the opacity has hardly moved or is almost complete.
        PZAnimationClock::advance(0.15);
        const double half = PZViewAnimation::opacityOf(vc);
        QVERIFY2(half > 0.1 && half < 0.9, qPrintable(QString::number(half)));
        // 0.15 + 0.2 = 0.35 s, past the end of the opening.
        PZAnimationClock::advance(0.2);
        QCOMPARE(PZViewAnimation::opacityOf(vc), 1.0);
        QVERIFY(!vc->isAnimating());
        // The clock runs by itself while the row settles. It is stopped again before the tap, so
        // that closing starts at a known moment and moves on only with advance.
        PZAnimationClock::setManual(false);
        QN_SETTLE(row(vc, 1));
        PZAnimationClock::setManual(true);
        QN_TAP(row(vc, 1));
        QCOMPARE(m_calls.size(), 2); // selected, willDisappear
        // After 0.26 s the list itself is shut but the fade still runs, so the page is visible and
        // the completion has not been called.
        PZAnimationClock::advance(0.26);
        QCOMPARE(vc->tableViewHeightConstant(), 0.0);
        QVERIFY(vc->isVisible());
        QVERIFY(PZViewAnimation::opacityOf(vc) > 0.0);
        QCOMPARE(m_calls.size(), 2);
        // 0.26 + 0.06 = 0.32 s is enough for the fade to end, which hides the page and adds the
        // third entry.
        PZAnimationClock::advance(0.06);
        QVERIFY(!vc->isVisible());
        QCOMPARE(m_calls.value(2), (FilterListCall{QStringLiteral("dismissed"), 1, QStringLiteral("销量优先")}));
        PZAnimationClock::setManual(false);
        delete vc;
    }

    // A touch outside the list closes it and reports no choice; the choice stays.
    void touchOutsideCancels_data()
    {
        QTest::addColumn<QPoint>("where");
        // The open list covers y 64 to 214, three rows of 50 below the inset, so 600 lies beneath
        // it and 30 lies above even the content view.
        QTest::newRow("dimmed area") << QPoint(180, 600);
        QTest::newRow("inset above the dimmed area") << QPoint(180, 30);
    }

    void touchOutsideCancels()
    {
        QFETCH(QPoint, where);
        QNFilterViewController *vc = make(0, 0, true, kFilterListSorts, 2);
        vc->show();
        QTRY_VERIFY(!vc->isAnimating());
        QN_SETTLE(row(vc, 0));
        QN_TAP(vc, where);
        QTRY_VERIFY(!vc->isVisible());
        // The completion still carries the kept index and title, so it cannot tell a cancelled
        // list from a confirmed one. Only the absence of a "selected" entry shows the difference.
        QCOMPARE(m_calls, (QList<FilterListCall>{{QStringLiteral("willDisappear"), -1, QString()},
                                             {QStringLiteral("dismissed"), 2, QStringLiteral("价格最低")}}));
        QCOMPARE(vc->selectedIndex(), qint64(2));
    }

    // Slides up from the bottom; "取消" is grey, 60 high, and reports nothing.
    void slideUpCancelRow_data()
    {
        QTest::addColumn<double>("safeArea");
        // The extra list height expected below the last row; it equals the safe-area inset.
        QTest::addColumn<int>("footer");
        QTest::newRow("plain") << 0.0 << 0;
        QTest::newRow("notched") << 34.0 << 34;
    }

    void slideUpCancelRow()
    {
        QFETCH(double, safeArea);
        QFETCH(int, footer);
        // Set before the list is built, so the inset is in force whenever the list reads it.
        QNScreen::setBottomSafeAreaInset(safeArea);
        QNFilterViewController *vc = make(1, 1, true, kFilterListActions, 0, QNEdgeInsets{});
        vc->show();
        QTRY_VERIFY(!vc->isAnimating());
        QN_SETTLE(row(vc, 2));
        // Two plain rows, the taller cancel row and the footer make 160, or 194 with the safe
        // area, so the list starts at y 652 or 618.
        const int listHeight = 50 + 50 + 60 + footer;
        QTRY_COMPARE(vc->tableView()->geometry(), QRect(0, 812 - listHeight, 375, listHeight));
        PZFilterCell *cancel = row(vc, 2);
        QCOMPARE(cancel->height(), 60);
        QCOMPARE(cancel->titleStringLabel()->palette().color(QPalette::WindowText), QColor(0x61, 0x61, 0x6a));
        // Show type 1 colours the chosen title instead of a check mark.
        QCOMPARE(row(vc, 0)->titleStringLabel()->palette().color(QPalette::WindowText),
                 PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        QCOMPARE(row(vc, 1)->titleStringLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(!row(vc, 0)->checkMarkImageView()->isVisible());
        QCOMPARE(row(vc, 0)->titleStringLabel()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QN_TAP(cancel);
        QTRY_VERIFY(!vc->isVisible());
        // The completion reports the old choice 0, not the tapped row 2, so the cancel row never
        // becomes the selection.
        QCOMPARE(m_calls, (QList<FilterListCall>{{QStringLiteral("willDisappear"), -1, QString()},
                                             {QStringLiteral("dismissed"), 0, QStringLiteral("修改价格")}}));
        // Shown again, the list slides up from below with the old choice still marked.
        vc->show();
        QTRY_VERIFY(!vc->isAnimating());
        QCOMPARE(vc->tableView()->geometry(), QRect(0, 812 - listHeight, 375, listHeight));
        QCOMPARE(row(vc, 0)->titleStringLabel()->palette().color(QPalette::WindowText),
                 PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
    }

    // With marking off, the initial index 1 leaves no trace in the title colours. The cancel row
    // stays grey, as that does not depend on marking, and a tap still reports its row.
    void withoutMarking()
    {
        QNFilterViewController *vc = make(1, 1, false, kFilterListActions, 1, QNEdgeInsets{});
        vc->show();
        QTRY_VERIFY(!vc->isAnimating());
        QN_SETTLE(row(vc, 1));
        QCOMPARE(row(vc, 0)->titleStringLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(row(vc, 1)->titleStringLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(row(vc, 2)->titleStringLabel()->palette().color(QPalette::WindowText), QColor(0x61, 0x61, 0x6a));
        QN_TAP(row(vc, 0));
        QCOMPARE(m_calls.value(0), (FilterListCall{QStringLiteral("selected"), 0, QStringLiteral("修改价格")}));
    }

    // With nothing to choose the title is empty, yet the index stays 0 and is what the completion
    // reports. The page opens around a list of height 0 and must still close on a touch.
    void emptyList()
    {
        QNFilterViewController *vc = make(0, 0, true, {}, 0);
        QCOMPARE(vc->selectedTitle(), QString());
        vc->show();
        QTRY_VERIFY(!vc->isAnimating());
        QTRY_VERIFY(vc->isVisible());
        QCOMPARE(vc->tableView()->height(), 0);
        QN_TAP(vc, QPoint(180, 400));
        QTRY_VERIFY(!vc->isVisible());
        QCOMPARE(m_calls.constLast(), (FilterListCall{QStringLiteral("dismissed"), 0, QString()}));
    }

    // Twelve rows of 50 would need 600, twice the cap. A list from the top scrolls by default,
    // while one from the bottom stays at offset 0 unless setEnableTableViewScroll(true) was
    // called.
    void tallListCapsAt300()
    {
        QVariantList many;
        for (int k = 0; k < 12; ++k)
            many << QStringLiteral("状态%1").arg(k);
        QNFilterViewController *top = make(0, 0, true, many, 0);
        top->show();
        QTRY_VERIFY(!top->isAnimating());
        QN_SETTLE(row(top, 0));
        QTRY_COMPARE(top->tableView()->height(), 300);
        // From the top it scrolls to the last row.
        QN_SCROLL(top->tableView(), QPoint(0, -1200));
        QTRY_VERIFY(top->tableView()->contentOffsetY() > 0);
        delete top;

        QNFilterViewController *bottom = make(1, 0, true, many, 0, QNEdgeInsets{});
        bottom->show();
        QTRY_VERIFY(!bottom->isAnimating());
        QN_SETTLE(row(bottom, 0));
        QTRY_COMPARE(bottom->tableView()->height(), 300);
        QN_SCROLL(bottom->tableView(), QPoint(0, -1200));
        QCOMPARE(bottom->tableView()->contentOffsetY(), 0);
        delete bottom;

        QNFilterViewController *scrolling = make(1, 0, true, many, 0, QNEdgeInsets{});
        scrolling->setEnableTableViewScroll(true);
        scrolling->show();
        QTRY_VERIFY(!scrolling->isAnimating());
        QN_SETTLE(row(scrolling, 0));
        QN_SCROLL(scrolling->tableView(), QPoint(0, -1200));
        QTRY_VERIFY(scrolling->tableView()->contentOffsetY() > 0);
    }

    // Pictures load from the server; the shared placeholder shows meanwhile and stays for an
    // empty address.
    void imageRows()
    {
        const QString address = m_gateway.baseUrl() + QStringLiteral("/download/img_sample.png");
        // Show type 2 is given maps instead of plain strings. The title comes from the content
        // key, as the selectedTitle check confirms.
        const QVariantList entries{
            QVariantMap{{QNFilterContentStringKey, QStringLiteral("顺丰速运")}, {QNFilterImageKey, address}},
            QVariantMap{{QNFilterContentStringKey, QStringLiteral("达达配送")}, {QNFilterImageKey, QString()}}};
        QNFilterViewController *vc = make(1, 2, true, entries, 0, QNEdgeInsets{});
        QCOMPARE(vc->selectedTitle(), QStringLiteral("顺丰速运"));
        vc->show();
        QTRY_VERIFY(!vc->isAnimating());
        // Row 1 has the empty address and row 0 the real one, so the two cells show the
        // placeholder and the loaded picture side by side.
        auto *cell = qobject_cast<PZFilterLeftImgRightStringCell *>(vc->tableView()->cellForRowAtIndexPath({0, 1}));
        auto *loaded = qobject_cast<PZFilterLeftImgRightStringCell *>(vc->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell && loaded);
        QN_SETTLE(cell);
        QCOMPARE(cell->height(), 70);
        QCOMPARE(cell->titleImageView()->geometry(), QRect(15, 10, 40, 40));
        const QImage placeholder = UIImageView_QNExtension::defaultPlaceholder();
        // Only sizes are compared. The row without an address has the placeholder's size, while
        // the other row changes to 64 by 48 once the download has arrived.
        QCOMPARE(cell->titleImageView()->pixmap().toImage().size(), placeholder.size());
        QTRY_COMPARE(loaded->titleImageView()->pixmap().toImage().size(), QSize(64, 48));
        // Exactly one request for the picture has reached the server by now, so opening the list
        // does not fetch it twice.
        QCOMPARE(m_gateway.count(QStringLiteral("/download/img_sample.png")), 1);
        QCOMPARE(cell->contentLabel()->text(), QStringLiteral("达达配送"));
        QN_TAP(cell);
        QCOMPARE(m_calls.value(0), (FilterListCall{QStringLiteral("selected"), 1, QStringLiteral("达达配送")}));
    }

    // A start index outside the list falls back to 0, but a later one is dropped and the present
    // choice stays: with 1 chosen, 7 and -2 change nothing. The list is never shown here, so the
    // test deletes it itself.
    void setSelectedIndexOutsideIsIgnored()
    {
        QNFilterViewController *vc = make(0, 0, true, kFilterListSorts, 1);
        vc->setSelectedIndex(7);
        vc->setSelectedIndex(-2);
        QCOMPARE(vc->selectedIndex(), qint64(1));
        QCOMPARE(vc->selectedTitle(), QStringLiteral("销量优先"));
        vc->setSelectedIndex(2);
        QCOMPARE(vc->selectedTitle(), QStringLiteral("价格最低"));
        delete vc;
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included here, after the
// class definition.
QN_TEST_MAIN(tst_QNFilterViewController)
#include "tst_QNFilterViewController.moc"

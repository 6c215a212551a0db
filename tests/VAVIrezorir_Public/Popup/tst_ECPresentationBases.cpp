// The two pop-up bases over the window: what a tap on the blank area does under each flag, who
// presents over whom, the bottom list's height, slide and report, the right-hand drawer's
// resting places, and the destruction log line.

#include "QNTestMain.h"
#include "ECBasePresentViewController.h"
#include "ECModalPresentationFilterController.h"
#include "ECModalPresentationTableViewController.h"
#include "ECModalPresentationViewController.h"
#include "PZAnimationClock.h"
#include "QNBaseTableViewCell.h"
#include "QNClassRegistry.h"
#include "QNLog.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNScreen.h"
#include "QNTestInput.h"

#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A pop-up's own content: a card in the middle; taps on it never reach the blank area.
QWidget *presentationBasesCard(QWidget *popup)
{
    // The card covers x 60 to 314 and y 300 to 499, so a tap at (10, 10) misses it and lands on
    // the blank area.
    auto *card = new QLabel(QStringLiteral("内容"), popup);
    card->setObjectName(QStringLiteral("card"));
    // A QLabel paints no background by default. The fill gives the card a solid colour, which
    // crossDissolve() reads back at its centre.
    card->setAutoFillBackground(true);
    card->setGeometry(60, 300, 255, 200);
    card->show();
    return card;
}
} // namespace

// The modal base with a card on it. card stays null until the view has loaded, so tests read it
// after showing the pop-up or after loadViewIfNeeded().
class ECPresentationBasesModalPopup : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    QWidget *card = nullptr;

protected:
    void viewDidLoad() override
    {
        ECModalPresentationViewController::viewDidLoad();
        card = presentationBasesCard(this);
    }
};

// The same card on the other base, so both can go through the same test steps. Here too card is
// null before the view has loaded.
class ECPresentationBasesPresentPopup : public ECBasePresentViewController
{
    Q_OBJECT
public:
    QWidget *card = nullptr;

protected:
    void viewDidLoad() override
    {
        ECBasePresentViewController::viewDidLoad();
        card = presentationBasesCard(this);
    }
};

class ECPresentationBasesRowCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    // Q_INVOKABLE puts the constructor in the meta-object, so the cell can be created without
    // naming its type in code. The list's data model carries the class name as a string, and
    // initTestCase() registers the class.
    Q_INVOKABLE ECPresentationBasesRowCell() : QNBaseTableViewCell() {}
};

class tst_ECPresentationBases : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // Overlays that are up at this moment. One that is already closing can still be a child of the
    // window, so isPresented() is asked as well, and cleanup() does not dismiss such a pop-up a
    // second time.
    static QList<ECPresentationOverlay *> onScreen(QWidget *window)
    {
        QList<ECPresentationOverlay *> list;
        for (auto *overlay : window->findChildren<ECPresentationOverlay *>(Qt::FindDirectChildrenOnly))
            if (overlay->isPresented())
                list << overlay;
        return list;
    }

    // A list of empty models, one for each row, that appends every dismiss report to reports. The
    // block keeps the bare pointer, so reports must outlive the list or the block must be cleared
    // first.
    static ECModalPresentationTableViewController *listWithRows(int rows, double rowHeight, QList<qint64> *reports)
    {
        ECModalPresentationDataModel model;
        for (int i = 0; i < rows; ++i)
            model.dataSource << std::make_shared<QNBaseModel>();
        model.cellClassName = QStringLiteral("ECPresentationBasesRowCell");
        model.cellHeight = rowHeight;
        auto *list = new ECModalPresentationTableViewController();
        list->setDataModel(model);
        list->setViewDismissBlock([reports](qint64 index) { reports->append(index); });
        return list;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QNClassRegistry::instance().registerClass<ECPresentationBasesRowCell>();
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase()
    {
        m_stage.finish();
        QNClassRegistry::instance().unregisterClass(QStringLiteral("ECPresentationBasesRowCell"));
    }

    void init() { QVERIFY(m_stage.reset()); }

    void cleanup()
    {
        // A failed check leaves its test function at once and skips the resets at its end. Clock
        // and inset are therefore restored here, and before the dismissals, because under a manual
        // clock the closes awaited below would not advance by themselves.
        PZAnimationClock::setInstant(true);
        QNScreen::setBottomSafeAreaInset(0);
        for (auto *overlay : onScreen(m_stage.window()))
            overlay->dismiss();
        // Until the closes have ended: a page that is still closing a pop-up presents nothing.
        QTRY_VERIFY(m_stage.window()->findChildren<ECPresentationOverlay *>(Qt::FindDirectChildrenOnly).isEmpty());
    }

    void blankAreaTap_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("flag");
        QTest::newRow("modal, closes") << true << true;
        QTest::newRow("modal, kept") << true << false;
        QTest::newRow("present, closes") << false << true;
        QTest::newRow("present, kept") << false << false;
    }

    // Runs both bases through the same taps: first on the card, which must change nothing, then on
    // the blank area, where the flag decides. Only the modal pop-up is given a blank-area block,
    // so the expected count for the other one is 0.
    void blankAreaTap()
    {
        QFETCH(bool, modal);
        QFETCH(bool, flag);
        QPointer<ECPresentationOverlay> popup;
        QWidget *card = nullptr;
        int blankCalls = 0;
        bool closingWhenCalled = false;
        if (modal) {
            auto *m = new ECPresentationBasesModalPopup;
            m->setDidTouchBlankAreaBlock([&] {
                ++blankCalls;
                // True only if the pop-up has already stopped being presented when the block runs,
                // which pins the order: the dismissal starts first, then the block is called.
                closingWhenCalled = popup && !popup->isPresented();
            });
            m->showFromParentVc(m_stage.navigation());
            card = m->card;
            popup = m;
        } else {
            auto *p = new ECPresentationBasesPresentPopup;
            p->showFromParentVC(m_stage.navigation());
            card = p->card;
            popup = p;
        }
        // Set after the pop-up is on screen, so the flag has to be honoured at the time of the tap
        // and not just when showing.
        popup->setIsTouchBlankViewDismiss(flag);
        QVERIFY(popup->isPresented());
        QCOMPARE(popup->presentingViewController(), m_stage.navigation());
        QCOMPARE(popup->geometry(), m_stage.window()->rect());
        // The modal mask is 0.3 * 255 = 76.5, rounded to 77; the present mask is 0.8 * 255 = 204.
        QCOMPARE(popup->maskColor().alpha(), modal ? qRound(0.3 * 255) : qRound(0.8 * 255));
        QN_TAP(card);
        QVERIFY(popup->isPresented());
        QN_TAP(popup, QPoint(10, 10));
        if (flag) {
            QTRY_VERIFY(!popup);
            QCOMPARE(blankCalls, modal ? 1 : 0);
            if (modal)
                QVERIFY(closingWhenCalled);
        } else {
            QVERIFY(popup->isPresented());
            QCOMPARE(blankCalls, 0);
        }
    }

    // Closing through code must run the completion but not the blank-area block, which belongs to
    // taps alone.
    void dismissByCodeCallsNoBlankBlock()
    {
        int blankCalls = 0;
        bool completed = false;
        QPointer<ECPresentationBasesModalPopup> popup = new ECPresentationBasesModalPopup;
        popup->setDidTouchBlankAreaBlock([&] { ++blankCalls; });
        popup->show();
        QVERIFY(popup->isPresented());
        popup->dismissWithCompletion([&] { completed = true; });
        QTRY_VERIFY(completed);
        QTRY_VERIFY(!popup);
        QCOMPARE(blankCalls, 0);
    }

    // The cross-dissolve takes the whole pop-up: the mask and the content over it come in
    // together over 0.3 s, easing in and out, and leave together; the present base's own show()
    // comes up at once.
    void crossDissolve_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("fromPage");
        QTest::addColumn<bool>("animated");
        QTest::newRow("modal, show") << true << false << true;
        QTest::newRow("modal, from a page") << true << true << true;
        QTest::newRow("present, from a page") << false << true << true;
        QTest::newRow("present, show") << false << false << false;
    }

    void crossDissolve()
    {
        QFETCH(bool, modal);
        QFETCH(bool, fromPage);
        QFETCH(bool, animated);
        // With the manual clock, time moves only through advance(), so the fade can be read at
        // exact moments.
        PZAnimationClock::setManual(true);
        QWidget *window = m_stage.window();
        QPointer<ECPresentationOverlay> popup;
        QWidget *card = nullptr;
        if (modal) {
            auto *m = new ECPresentationBasesModalPopup;
            // Loads the view ahead of showing, because the card must exist before it can be
            // painted red and its position read.
            m->loadViewIfNeeded();
            card = m->card;
            popup = m;
        } else {
            auto *p = new ECPresentationBasesPresentPopup;
            p->loadViewIfNeeded();
            card = p->card;
            popup = p;
        }
        // A palette built from one colour uses it for the window role too, and that is the role
        // the automatic background fill paints with.
        card->setPalette(QPalette(Qt::red));
        const QPoint at = card->geometry().center();
        // Taken before the pop-up is shown; the later blends are measured against this colour.
        const QColor behind = window->grab().toImage().pixelColor(at);
        // Grabs the whole window and not the pop-up, so the pixel is the finished mix of the card
        // and the page below it.
        auto shown = [&] { return window->grab().toImage().pixelColor(at); };
        if (modal && fromPage)
            static_cast<ECPresentationBasesModalPopup *>(popup.data())->showFromParentVc(m_stage.navigation());
        else if (modal)
            static_cast<ECPresentationBasesModalPopup *>(popup.data())->show();
        else if (fromPage)
            static_cast<ECPresentationBasesPresentPopup *>(popup.data())->showFromParentVC(m_stage.navigation());
        else
            static_cast<ECPresentationBasesPresentPopup *>(popup.data())->show();
        QVERIFY(popup->isPresented());
        if (!animated) {
            QCOMPARE(popup->fade(), 1.0);
            QCOMPARE(shown(), QColor(Qt::red));
        } else {
            // 0.075 s is a quarter of the 0.3 s. Easing in and out has covered only about 0.129 by
            // then, where a linear fade would read 0.25. Pure red has no green, so the green
            // channel is what shines through: a white page would give 255 * 0.871, about 222.
            PZAnimationClock::advance(0.075);
            QVERIFY2(qAbs(popup->fade() - 0.129) < 0.01, qPrintable(QString::number(popup->fade())));
            // The card is as faint as the mask: 13 % red over what was behind.
            QVERIFY2(qAbs(shown().green() - behind.green() * (1 - 0.129)) < 6, qPrintable(shown().name()));
            PZAnimationClock::advance(0.225);
            QCOMPARE(popup->fade(), 1.0);
            QCOMPARE(shown(), QColor(Qt::red));
        }
        popup->dismiss();
        // Half of the closing time. The curve is symmetric, so the fade is 0.5 there whichever way
        // it runs. The case that appeared at once goes through this too, so its closing must also
        // be animated.
        PZAnimationClock::advance(0.15);
        QVERIFY2(qAbs(popup->fade() - 0.5) < 0.01, qPrintable(QString::number(popup->fade())));
        QVERIFY2(qAbs(shown().green() - behind.green() * 0.5) < 6, qPrintable(shown().name()));
        PZAnimationClock::advance(0.15);
        QTRY_VERIFY(!popup);
        PZAnimationClock::setManual(false);
    }

    void presentOverPresented()
    {
        auto *first = new ECPresentationBasesModalPopup;
        first->show();
        QVERIFY(first->isPresented());
        // The modal base presents from the root page, which already presents: refused.
        QPointer<ECPresentationBasesModalPopup> refused = new ECPresentationBasesModalPopup;
        refused->show();
        QVERIFY(!refused->isPresented());
        QVERIFY(!refused->isVisible());
        // A refused pop-up was never presented, so no closing will destroy it; the test has to
        // delete it.
        delete refused;
        // The other base follows the presented pages and comes on top.
        auto *onTop = new ECPresentationBasesPresentPopup;
        onTop->show();
        QVERIFY(onTop->isPresented());
        // The presenter is the first pop-up itself, not the root page under it.
        QCOMPARE(onTop->presentingViewController(), first);
        QN_TAP(onTop->card);
        QN_REACHABLE(onTop->card);
    }

    void viewOutsideAnyPageShowsNothing()
    {
        QWidget loose;
        QPointer<ECPresentationBasesModalPopup> modal = new ECPresentationBasesModalPopup;
        modal->showFromParentView(&loose);
        QVERIFY(!modal->isPresented());
        // Never shown, so it is deleted by hand, as is the second one below.
        delete modal;
        QPointer<ECPresentationBasesPresentPopup> present = new ECPresentationBasesPresentPopup;
        present->showFromParentView(&loose);
        QVERIFY(!present->isPresented());
        delete present;
        // A view inside a page finds that page's stack.
        auto *inside = new QWidget(m_stage.navigation()->topViewController());
        present = new ECPresentationBasesPresentPopup;
        present->showFromParentView(inside);
        QVERIFY(present->isPresented());
        // The presenter is the navigation controller, although the view lies inside one of its
        // pages.
        QCOMPARE(present->presentingViewController(), m_stage.navigation());
    }

    // The expected height is rows * 50 plus the bottom inset, so 3 rows with an inset of 34 give
    // 184. Forty rows would need 2000 and are held to 0.6 * 812 = 487.2, compared as 487.
    void listHeight_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("homeIndicator");
        QTest::addColumn<int>("height");
        QTest::newRow("no rows") << 0 << false << 0;
        QTest::newRow("no rows, home indicator") << 0 << true << 34;
        QTest::newRow("three rows") << 3 << false << 150;
        QTest::newRow("three rows, home indicator") << 3 << true << 184;
        // 60 % of the 812-point window.
        QTest::newRow("many rows") << 40 << false << 487;
    }

    void listHeight()
    {
        QFETCH(int, rows);
        QFETCH(bool, homeIndicator);
        QFETCH(int, height);
        // Set before the list is built and shown, so that its height can include the inset.
        // cleanup() puts it back to 0.
        QNScreen::setBottomSafeAreaInset(homeIndicator ? 34 : 0);
        QList<qint64> reports;
        auto *list = listWithRows(rows, 50, &reports);
        list->showFromParentView(m_stage.navigation()->topViewController());
        QVERIFY(list->isPresented());
        QCOMPARE(list->tableView()->height(), height);
        // The bottom edge rests on the window's: a height of 184 gives y = 628. Only the position
        // is waited for, as the list slides in; the height is right at once.
        QTRY_COMPARE(list->tableView()->y(), 812 - height);
        QCOMPARE(list->tableView()->width(), 375);
        // The list is still open and cleanup() will dismiss it after this function has returned.
        // Its block points at the local reports, so it is removed first.
        list->setViewDismissBlock({});
    }

    // tappedRow doubles as the expected report: a row reports its index, the blank area reports
    // -1.
    void listReportsOnce_data()
    {
        QTest::addColumn<int>("tappedRow"); // -1: the blank area
        QTest::newRow("second row") << 1;
        QTest::newRow("blank area") << -1;
    }

    void listReportsOnce()
    {
        QFETCH(int, tappedRow);
        QList<qint64> reports;
        QPointer<ECModalPresentationTableViewController> list = listWithRows(3, 50, &reports);
        int blankCalls = 0;
        list->setDidTouchBlankAreaBlock([&] { ++blankCalls; });
        list->showFromParentVc(m_stage.navigation()->topViewController());
        QTRY_COMPARE(list->tableView()->y(), 812 - 150);
        QN_SETTLE(list->tableView());
        if (tappedRow >= 0) {
            QNTableViewCell *cell = list->tableView()->cellForRowAtIndexPath({0, tappedRow});
            QVERIFY(cell);
            // The cell must have received its model from the list, not merely exist.
            QVERIFY(qobject_cast<QNBaseTableViewCell *>(cell)->baseModel());
            QN_TAP(cell);
            // Reported after the list has gone.
            QCOMPARE(reports, QList<qint64>());
        } else {
            QN_TAP(list, QPoint(10, 10));
            // Unlike a row, the blank area has reported by the time the tap returns.
            QCOMPARE(reports, QList<qint64>{-1});
        }
        QTRY_VERIFY(!list);
        // Checked again after the list is gone, so a second report sent while closing would fail
        // the test.
        QCOMPARE(reports, QList<qint64>{tappedRow});
        QCOMPARE(blankCalls, tappedRow >= 0 ? 0 : 1);
    }

    void listWithAnUnknownCellClass()
    {
        QList<qint64> reports;
        ECModalPresentationTableViewController *list = listWithRows(2, 50, &reports);
        // Reads the model back, changes the class name alone and sets it again, so the two rows
        // and their height stay.
        ECModalPresentationDataModel model = list->dataModel();
        model.cellClassName = QStringLiteral("ECNoSuchCell");
        list->setDataModel(model);
        list->showFromParentVc(m_stage.navigation()->topViewController());
        // Empty rows rather than none: the list can still be read and closed.
        QTRY_COMPARE(list->tableView()->visibleCells().size(), 2);
        QN_SETTLE(list->tableView()->visibleCells().first());
        QN_TAP(list->tableView()->visibleCells().first());
        QTRY_COMPARE(reports, QList<qint64>{0});
    }

    void drawer()
    {
        auto *panel = new QWidget;
        QPointer<ECModalPresentationFilterController> drawer = new ECModalPresentationFilterController;
        drawer->setChildController(panel);
        QCOMPARE(drawer->contentView(), panel);
        QCOMPARE(drawer->childController(), panel);
        // The panel starts just outside the right edge, at x = 375. It is 320 wide and comes to
        // rest at 375 - 320 = 55, which leaves x 0 to 54 free as blank area.
        QCOMPARE(panel->geometry(), QRect(375, 0, 320, 812));
        drawer->showFromParentVc(m_stage.navigation()->topViewController());
        QTRY_COMPARE(panel->x(), 55);
        QN_SETTLE(panel);
        // The strip on the left is the blank area.
        QN_TAP(drawer, QPoint(20, 400));
        QTRY_VERIFY(!drawer);
    }

    void deallocLine()
    {
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        auto *popup = new ECPresentationBasesPresentPopup;
        popup->show();
        popup->dismiss();
        // The line is written when the pop-up is destroyed, some time after dismiss(), so the
        // captured lines are searched repeatedly. The expected text carries the name of the
        // derived class, not of the base.
        QTRY_VERIFY(std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) {
            return line.contains(QStringLiteral("----ECPresentationBasesPresentPopup----dealloc----"));
        }));
        // The sink refers to the local lines, so it is removed before they go out of scope.
        QNLogging::setSink({});
    }
};

QN_TEST_MAIN(tst_ECPresentationBases)
#include "tst_ECPresentationBases.moc"

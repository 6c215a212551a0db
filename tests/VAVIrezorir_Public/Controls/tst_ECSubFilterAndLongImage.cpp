// The goods sub-filter pop-up driven on the main window (and the bottom pop-ups' motion), and
// the long-image view: its layout
// of a poster, and fetching one from the sandbox gateway.

#include "QNTestMain.h"
#include "ECNRGoodsSubFiliter.h"
#include "ECScrollImageBaseView.h"
#include "ECSelectTimerView.h"
#include "PZAnimationClock.h"
#include "PZLoadingView.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNImageLoader.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestEvents.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

// Drives the goods pop-up and the poster view with taps, swipes and images on one shared stage,
// then reads back what the widgets show. Animations run instantly except in the test that steps
// the clock by hand. A pop-up is destroyed after it closes, so tests that wait for the closing
// hold it in a QPointer and watch it go null. The stage starts once in initTestCase, and cleanup
// puts clock, messages and stage back after each test. Poster tests set an image directly or fetch
// it from the stage's gateway, whose replies can be held back to fix their order.
class tst_ECSubFilterAndLongImage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Members are destroyed in reverse order of declaration, so the directory given to start()
    // outlives the stage. Keep m_dir above it.
    QNPageHarness m_stage;

    // Returns a pop-up that already has its title and five rows when it appears. The pointer
    // dangles once the pop-up has closed, so a caller that looks at it afterwards must wrap it in
    // a QPointer.
    ECNRGoodsSubFiliter *openFilter()
    {
        auto *filter = ECNRGoodsSubFiliter::xibView();
        filter->setTitle(QStringLiteral("活动"));
        filter->setDataSource({QStringLiteral("满减"), QStringLiteral("折扣"), QStringLiteral("秒杀"),
                               QStringLiteral("拼团"), QStringLiteral("砍价")});
        filter->show();
        return filter;
    }

    // The view is a child of the page and lives no longer than it. The width is fixed at 375
    // because the expected poster frames are worked out from it; only the height varies.
    ECScrollImageBaseView *showImageView(int height)
    {
        auto *page = new QNBaseViewController;
        auto *view = new ECScrollImageBaseView(page);
        view->setGeometry(0, 0, 375, height);
        m_stage.push(page);
        return view;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::SignedIn));
        // The theme's colours, so a colour id is told apart from the others.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void cleanup()
    {
        // A failed check leaves a test at once, possibly with the clock still in manual mode.
        // Releasing it first lets whatever is still animating finish before the stage is reset.
        PZAnimationClock::setManual(false);
        QNTestEvents::settle();
        QNSVP::dismissAll();
        QVERIFY(m_stage.reset());
    }

    // The bottom pop-ups' backdrop goes to black at 0.6 with the panel's 0.15 s slide up and
    // back to clear with its 0.05 s slide down, both easing in and out.
    void backdropMovesWithThePanel_data()
    {
        QTest::addColumn<bool>("timePicker");
        QTest::newRow("goods sub-filter") << false;
        QTest::newRow("time picker") << true;
    }
    void backdropMovesWithThePanel()
    {
        QFETCH(bool, timePicker);
        PZAnimationClock::setManual(true);
        QWidget *overlay = nullptr;
        QWidget *panel = nullptr;
        if (timePicker) {
            auto *view = ECSelectTimerView::createInstance();
            view->show();
            overlay = view;
            panel = view->popView();
        } else {
            ECNRGoodsSubFiliter *filter = openFilter();
            overlay = filter;
            panel = filter->popView();
        }
        // The lambda below keeps the raw pointer, so it must not be called once the overlay may be
        // gone; from then on only this QPointer is asked.
        QPointer<QWidget> alive(overlay);
        auto alpha = [overlay] { return overlay->palette().color(QPalette::Window).alpha(); };
        // The panel starts with its top on the overlay's bottom edge, just out of sight.
        const int below = overlay->height();
        QCOMPARE(alpha(), 0);
        QCOMPARE(panel->y(), below);
        // A quarter of the 0.15 s. Easing in and out has covered about 0.129 of the way by then,
        // so the alpha is near 153 * 0.129 = 19.7, where 153 is 0.6 of 255. Linear motion would
        // give about 38 and fail.
        PZAnimationClock::advance(0.0375);
        QVERIFY2(qAbs(alpha() - 153 * 0.129) <= 1, qPrintable(QString::number(alpha())));
        const int quarter = panel->y();
        PZAnimationClock::advance(0.1125);
        QCOMPARE(alpha(), 153);
        const int rest = panel->y();
        QVERIFY(rest < below);
        // The same 0.129 applied to the slide: with below at 800 and rest at 500, the panel should
        // be near 800 - 38.7 = 761. Two pixels are allowed for rounding to whole positions.
        QVERIFY2(qAbs(quarter - (below - (below - rest) * 0.129)) <= 2, qPrintable(QStringLiteral("%1 %2 %3").arg(quarter).arg(rest).arg(below)));
        // QWidget::hide is not virtual, so the pointer's static type decides which hide runs. The
        // flag that chose the object also chooses the cast.
        if (timePicker)
            static_cast<ECSelectTimerView *>(overlay)->hide();
        else
            static_cast<ECNRGoodsSubFiliter *>(overlay)->hide();
        // Half of the 0.05 s. The easing is symmetric, so half the time is half the way: 153 / 2 =
        // 76.5, which lets the whole values 76 and 77 pass.
        PZAnimationClock::advance(0.025);
        QVERIFY2(qAbs(alpha() - 76.5) <= 1, qPrintable(QString::number(alpha())));
        PZAnimationClock::advance(0.025);
        QTRY_VERIFY(!alive);
        PZAnimationClock::setManual(false);
    }

    void confirmWithoutScrollingGivesTheFirstRow()
    {
        QPointer<ECNRGoodsSubFiliter> filter = openFilter();
        QList<qsizetype> chosen;
        // A list rather than a single value, so a choice reported twice fails the comparison as
        // surely as a wrong row.
        filter->didSelectedRow = [&chosen](qsizetype row) { chosen << row; };
        QN_SETTLE(filter->confirmButton());
        QCOMPARE(filter->titleLabel()->text(), QStringLiteral("活动"));
        QN_TAP(filter->confirmButton());
        QCOMPARE(chosen, QList<qsizetype>{0});
        QTRY_VERIFY(filter.isNull());
    }

    void scrolledRowsAndCancel()
    {
        QPointer<ECNRGoodsSubFiliter> filter = openFilter();
        QList<qsizetype> chosen;
        filter->didSelectedRow = [&chosen](qsizetype row) { chosen << row; };
        QN_SETTLE(filter->confirmButton());
        QWidget *column = filter->picekerView()->scrollViewArray().at(0);
        // Fifty points count as one row: 100 up goes from row 0 to row 2, and the later 50 goes on
        // to row 3.
        QN_SWIPE(column, QPoint(0, -100));
        QCOMPARE(filter->selctRow(), 2);
        const auto rows = filter->picekerView()->itemViewsArray().at(0);
        auto colour = [&rows](int i) { return rows.at(i)->palette().color(QPalette::WindowText); };
        QVERIFY(rows.at(2)->font().bold());
        QCOMPARE(colour(2).name(), QStringLiteral("#191919"));
        QCOMPARE(colour(1), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
        QCOMPARE(colour(3), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
        // Row 0 keeps the bold font it got when it was settled on, in the fourth colour.
        QVERIFY(rows.at(0)->font().bold());
        QCOMPARE(colour(0), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")));
        QN_SWIPE(column, QPoint(0, -50));
        QCOMPARE(filter->selctRow(), 3);
        QN_TAP(filter->cancelButton());
        QTRY_VERIFY(filter.isNull());
        // Row 3 was selected when cancel was tapped, so this shows that neither scrolling nor
        // cancelling reports a row.
        QVERIFY(chosen.isEmpty());
        // A new pop-up starts on the first row again.
        ECNRGoodsSubFiliter *next = openFilter();
        QCOMPARE(next->selctRow(), 0);
        next->btnClick(0);
    }

    void touchOnTheTitleCloses()
    {
        QPointer<ECNRGoodsSubFiliter> filter = openFilter();
        int calls = 0;
        filter->didSelectedRow = [&calls](qsizetype) { ++calls; };
        QN_SETTLE(filter->confirmButton());
        // The tap goes to the pop-up itself, so the centre of the title has to be converted from
        // the label's coordinates to the pop-up's.
        QN_TAP(filter.data(), filter->titleLabel()->mapTo(filter.data(), filter->titleLabel()->rect().center()));
        QTRY_VERIFY(filter.isNull());
        QCOMPARE(calls, 0);
    }

    void posterLayout_data()
    {
        // In each row the content height is the larger of poster height and view height, plus the
        // top, plus 10. A custom top or width of 0 means unset and gives 30 and 325; a top of 0.01
        // therefore stands for "at the very top", and the frame rounds it to 0.
        QTest::addColumn<int>("viewHeight");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<double>("customTop");
        QTest::addColumn<double>("customWidth");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QSizeF>("content");
        QTest::addColumn<bool>("scrolls");
        // Scaled to width 325, the height is 3000 * 325 / 750 = 1300, and the content is 1300 + 30
        // + 10 = 1340.
        QTest::newRow("tall poster") << 600 << QSize(750, 3000) << 0.0 << 0.0 << QRect(0, 30, 325, 1300) << QSizeF(325, 1340) << true;
        // The content (690) is taller than the view (650), yet scrolling stays off: the poster's
        // own height decides, and it must exceed the view's.
        QTest::newRow("exactly the view's height") << 650 << QSize(325, 650) << 0.0 << 0.0 << QRect(0, 30, 325, 650) << QSizeF(325, 690) << false;
        // The poster is only 200 high, so the view's 600 counts instead: 600 + 0.01 + 10 = 610.01.
        QTest::newRow("short poster, top set") << 600 << QSize(650, 400) << 0.01 << 0.0 << QRect(0, 0, 325, 200) << QSizeF(325, 610.01) << false;
        QTest::newRow("full screen width at the top") << 600 << QSize(750, 3000) << 0.01 << 375.0 << QRect(0, 0, 375, 1500) << QSizeF(375, 1510.01) << true;
    }
    void posterLayout()
    {
        QFETCH(int, viewHeight);
        QFETCH(QSize, image);
        QFETCH(double, customTop);
        QFETCH(double, customWidth);
        QFETCH(QRect, frame);
        QFETCH(QSizeF, content);
        QFETCH(bool, scrolls);
        ECScrollImageBaseView *view = showImageView(viewHeight);
        view->setCustomTop(customTop);
        view->setCustomWidth(customWidth);
        QImage poster(image, QImage::Format_RGB32);
        poster.fill(Qt::darkGreen);
        view->setScrollImage(poster);
        QCOMPARE(view->posterImageView()->geometry(), frame);
        QVERIFY(qAbs(view->contentSize().height() - content.height()) < 0.001);
        QCOMPARE(view->contentSize().width(), content.width());
        QCOMPARE(view->isScrollEnabled(), scrolls);
        // A null image is ignored, and the poster set before stays.
        view->setScrollImage(QImage());
        QCOMPARE(view->scrollImage().size(), image);
    }

    void posterFromTheGateway()
    {
        ECScrollImageBaseView *view = showImageView(600);
        // An empty address starts no fetch, so the loading view must not appear; nothing would
        // come back to take it down.
        view->setImageWithUrl(QString());
        QVERIFY(!PZLoadingView::isShowing());
        view->setImageWithUrl(m_stage.gateway()->baseUrl() + QStringLiteral("/download/img_sample.png"));
        QTRY_VERIFY_WITH_TIMEOUT(!view->scrollImage().isNull(), QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!PZLoadingView::isShowing());
        const QSize first = view->scrollImage().size();
        // A failed fetch says so and keeps the image.
        view->setImageWithUrl(m_stage.gateway()->baseUrl() + QStringLiteral("/download/no_such_poster.png"));
        // The message marks the end of the failed fetch. Checked any earlier, the two lines below
        // could pass while the request was still running.
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), QStringLiteral("加载失败"), QNTestRunner::kPatienceMs);
        QVERIFY(!PZLoadingView::isShowing());
        QCOMPARE(view->scrollImage().size(), first);
    }

    void latePosterDoesNotReplaceTheLatest()
    {
        ECScrollImageBaseView *view = showImageView(600);
        SandboxGateway::Behaviour held;
        held.hold = true;
        // The hold has to be in place before the first request goes out, or the reply could arrive
        // ahead of the second one.
        m_stage.gateway()->setBehaviour(QStringLiteral("/download/img_sample.jpg"), held);
        // Tab 1's poster is slow; the user has switched to tab 2's before it arrives.
        view->setImageWithUrl(m_stage.gateway()->baseUrl() + QStringLiteral("/download/img_sample.jpg"));
        view->setImageWithUrl(m_stage.gateway()->baseUrl() + QStringLiteral("/download/img_thumb.jpg"));
        QTRY_COMPARE_WITH_TIMEOUT(view->scrollImage().size(), QSize(160, 160), QNTestRunner::kPatienceMs);
        // Wait until the gateway really holds the first request; a release before that would find
        // nothing to let go.
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.gateway()->heldCount(QStringLiteral("/download/img_sample.jpg")), 1, QNTestRunner::kPatienceMs);
        m_stage.gateway()->release(QStringLiteral("/download/img_sample.jpg"));
        // Asked again, the loader joins the transfer in flight and answers after the view's
        // own (earlier) completion: the late poster has then come and been dropped.
        bool lateArrived = false;
        QNImageLoader::shared()->load(QUrl(m_stage.gateway()->baseUrl() + QStringLiteral("/download/img_sample.jpg")),
                                      nullptr, [&lateArrived](const QImage &, const QString &) { lateArrived = true; });
        QTRY_VERIFY_WITH_TIMEOUT(lateArrived, QNTestRunner::kPatienceMs);
        // Lets deliveries still queued in the event loop run, so a late poster that did replace
        // the image would be seen below.
        QCoreApplication::processEvents();
        QCOMPARE(view->scrollImage().size(), QSize(160, 160));
        m_stage.gateway()->clearBehaviours();
    }
};

// The class has Q_OBJECT inside a .cpp, so moc's output must be included after the class
// definition; without it the meta-object is not defined.
QN_TEST_MAIN(tst_ECSubFilterAndLongImage)
#include "tst_ECSubFilterAndLongImage.moc"

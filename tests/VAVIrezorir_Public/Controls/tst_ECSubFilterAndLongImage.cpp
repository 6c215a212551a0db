// The goods sub-filter pop-up driven on the main window, and the long-image view: its layout
// of a poster, and fetching one from the sandbox gateway.

#include "QNTestMain.h"
#include "ECNRGoodsSubFiliter.h"
#include "ECScrollImageBaseView.h"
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

class tst_ECSubFilterAndLongImage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    ECNRGoodsSubFiliter *openFilter()
    {
        auto *filter = ECNRGoodsSubFiliter::xibView();
        filter->setTitle(QStringLiteral("活动"));
        filter->setDataSource({QStringLiteral("满减"), QStringLiteral("折扣"), QStringLiteral("秒杀"),
                               QStringLiteral("拼团"), QStringLiteral("砍价")});
        filter->show();
        return filter;
    }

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
    }
    void cleanupTestCase() { m_stage.finish(); }
    void cleanup()
    {
        QNTestEvents::settle();
        QNSVP::dismissAll();
        QVERIFY(m_stage.reset());
    }

    void confirmWithoutScrollingGivesTheFirstRow()
    {
        QPointer<ECNRGoodsSubFiliter> filter = openFilter();
        QList<qsizetype> chosen;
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
        QN_TAP(filter.data(), filter->titleLabel()->mapTo(filter.data(), filter->titleLabel()->rect().center()));
        QTRY_VERIFY(filter.isNull());
        QCOMPARE(calls, 0);
    }

    void posterLayout_data()
    {
        QTest::addColumn<int>("viewHeight");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<double>("customTop");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QSizeF>("content");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("tall poster") << 600 << QSize(750, 3000) << 0.0 << QRect(0, 30, 325, 1300) << QSizeF(325, 1340) << true;
        QTest::newRow("exactly the view's height") << 650 << QSize(325, 650) << 0.0 << QRect(0, 30, 325, 650) << QSizeF(325, 690) << false;
        QTest::newRow("short poster, top set") << 600 << QSize(650, 400) << 0.01 << QRect(0, 0, 325, 200) << QSizeF(325, 610.01) << false;
    }
    void posterLayout()
    {
        QFETCH(int, viewHeight);
        QFETCH(QSize, image);
        QFETCH(double, customTop);
        QFETCH(QRect, frame);
        QFETCH(QSizeF, content);
        QFETCH(bool, scrolls);
        ECScrollImageBaseView *view = showImageView(viewHeight);
        view->setCustomTop(customTop);
        QImage poster(image, QImage::Format_RGB32);
        poster.fill(Qt::darkGreen);
        view->setScrollImage(poster);
        QCOMPARE(view->posterImageView()->geometry(), frame);
        QVERIFY(qAbs(view->contentSize().height() - content.height()) < 0.001);
        QCOMPARE(view->contentSize().width(), content.width());
        QCOMPARE(view->isScrollEnabled(), scrolls);
        view->setScrollImage(QImage());
        QCOMPARE(view->scrollImage().size(), image);
    }

    void posterFromTheGateway()
    {
        ECScrollImageBaseView *view = showImageView(600);
        view->setImageWithUrl(QString());
        QVERIFY(!PZLoadingView::isShowing());
        view->setImageWithUrl(m_stage.gateway()->baseUrl() + QStringLiteral("/download/img_sample.png"));
        QTRY_VERIFY_WITH_TIMEOUT(!view->scrollImage().isNull(), QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!PZLoadingView::isShowing());
        const QSize first = view->scrollImage().size();
        // A failed fetch says so and keeps the image.
        view->setImageWithUrl(m_stage.gateway()->baseUrl() + QStringLiteral("/download/no_such_poster.png"));
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), QStringLiteral("加载失败"), QNTestRunner::kPatienceMs);
        QVERIFY(!PZLoadingView::isShowing());
        QCOMPARE(view->scrollImage().size(), first);
    }

    void latePosterDoesNotReplaceTheLatest()
    {
        ECScrollImageBaseView *view = showImageView(600);
        SandboxGateway::Behaviour held;
        held.hold = true;
        m_stage.gateway()->setBehaviour(QStringLiteral("/download/img_sample.jpg"), held);
        // Tab 1's poster is slow; the user has switched to tab 2's before it arrives.
        view->setImageWithUrl(m_stage.gateway()->baseUrl() + QStringLiteral("/download/img_sample.jpg"));
        view->setImageWithUrl(m_stage.gateway()->baseUrl() + QStringLiteral("/download/img_thumb.jpg"));
        QTRY_COMPARE_WITH_TIMEOUT(view->scrollImage().size(), QSize(160, 160), QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.gateway()->heldCount(QStringLiteral("/download/img_sample.jpg")), 1, QNTestRunner::kPatienceMs);
        m_stage.gateway()->release(QStringLiteral("/download/img_sample.jpg"));
        // Asked again, the loader joins the transfer in flight and answers after the view's
        // own (earlier) completion: the late poster has then come and been dropped.
        bool lateArrived = false;
        QNImageLoader::shared()->load(QUrl(m_stage.gateway()->baseUrl() + QStringLiteral("/download/img_sample.jpg")),
                                      nullptr, [&lateArrived](const QImage &, const QString &) { lateArrived = true; });
        QTRY_VERIFY_WITH_TIMEOUT(lateArrived, QNTestRunner::kPatienceMs);
        QCoreApplication::processEvents();
        QCOMPARE(view->scrollImage().size(), QSize(160, 160));
        m_stage.gateway()->clearBehaviours();
    }
};

QN_TEST_MAIN(tst_ECSubFilterAndLongImage)
#include "tst_ECSubFilterAndLongImage.moc"

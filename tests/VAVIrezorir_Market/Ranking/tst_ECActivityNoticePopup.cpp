// The activity notice pop-up over the window, with pictures from the sandbox gateway: addresses
// without a scheme, the picture's size at screen width − 80, an animated picture's frames and
// loop, a tap on the picture (told 1, the notice stays) and on the close button (closed, told
// 0), the dimmed area ignored, one kind of picture after the other, and a notice closed while
// its picture is still on its way (the late picture then changes nothing).

#include "QNTestMain.h"
#include "ECActivityPreViewController.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNImageLoader.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kNpStill = QStringLiteral("/download/ranking_notice.png");
const QString kNpGif = QStringLiteral("/download/ranking_notice.gif");
} // namespace

class tst_ECActivityNoticePopup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QList<int> m_told;

    QString address(const QString &path) const { return m_stage.gateway()->baseUrl() + path; }
    ECActivityPreViewController::CompletionBlock recorder()
    {
        return [this](int action) { m_told << action; };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_stage.push(new QNBaseViewController());
        ECActivityPreViewController::sharedECActivityPreViewController()->dismissNoAnimated();
        QNImageLoader::shared()->clearMemoryCache();
        QNImageLoader::shared()->clearDiskCache();
        m_told.clear();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("two slashes") << "//img.example.com/a.png" << "http://img.example.com/a.png";
        QTest::newRow("secure") << "https://img.example.com/a.png" << "https://img.example.com/a.png";
        QTest::newRow("http inside") << "img.example.com/http/a.png" << "img.example.com/http/a.png";
    }
    void addresses()
    {
        QFETCH(QString, given);
        QFETCH(QString, loaded);
        QCOMPARE(ECActivityPreViewController::noticeAddress(given), loaded);
    }

    void onlyOneNotice()
    {
        ECActivityPreViewController *notice = ECActivityPreViewController::sharedECActivityPreViewController();
        QCOMPARE(ECActivityPreViewController::activityPreWithActivityUrl(QString(), {}), notice);
        QCOMPARE(ECActivityPreViewController::activityPreWithActivityGifUrl(QString(), {}), notice);
        QVERIFY(!notice->isPresented());
    }

    // 600 × 900 on a 375-wide window: 295 × 442.5. A tap on the picture is told and the notice
    // stays; the dimmed area does nothing; the close button closes and is told.
    void stillPictureTappedThenClosed()
    {
        auto *notice = ECActivityPreViewController::activityPreWithActivityUrl(address(kNpStill), recorder());
        notice->showNoAnimated();
        QVERIFY(notice->isPresented());
        QTRY_VERIFY(!notice->containerView()->pixmap().isNull());
        QVERIFY(notice->containerView()->isVisible());
        QVERIFY(!notice->gifImageView()->isVisible());
        QCOMPARE(notice->containerView()->width(), 295);
        QVERIFY(qAbs(notice->containerView()->height() - 442.5) <= 0.5);
        const QRect picture = notice->containerView()->geometry();
        const QRect close = notice->closeBtn()->geometry();
        QCOMPARE(close.size(), QSize(20, 20));
        QCOMPARE(close.right(), picture.right());
        QCOMPARE(picture.top() - (close.bottom() + 1), 10);
        // The picture is cut to a radius of 5.
        const QImage drawn = QNTestLines::drawn(notice->containerView(), 2);
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner})
            QN_COMPARE_CORNER(drawn, notice->containerView()->rect(), corner, 5);

        QN_TAP(notice->containerView());
        QCOMPARE(m_told, QList<int>{1});
        QVERIFY(notice->isPresented());
        QN_TAP(notice->blankAreaButton(), QPoint(5, 5));
        QVERIFY(notice->isPresented());
        QCOMPARE(m_told, QList<int>{1});
        QN_TAP(notice->closeBtn());
        QVERIFY(!notice->isPresented());
        QCOMPARE(m_told, (QList<int>{1, 0}));
    }

    // Three frames at 0.07 s: a loop of 0.21 s; then a still notice hides the animated view.
    void animatedThenStill()
    {
        auto *notice = ECActivityPreViewController::activityPreWithActivityGifUrl(address(kNpGif), recorder());
        notice->showNoAnimated();
        QTRY_COMPARE(notice->gifFrameCount(), 3);
        QCOMPARE(notice->gifLoopMs(), 210);
        QVERIFY(notice->gifImageView()->isVisible());
        QVERIFY(!notice->containerView()->isVisible());
        QCOMPARE(notice->gifImageView()->width(), 295);
        QVERIFY(qAbs(notice->gifImageView()->height() - 442.5) <= 0.5);
        QVERIFY(!notice->gifImageView()->pixmap().isNull());
        QN_TAP(notice->gifImageView());
        QCOMPARE(m_told, QList<int>{1});

        ECActivityPreViewController::activityPreWithActivityUrl(address(kNpStill), recorder());
        QVERIFY(notice->containerView()->isVisible());
        QVERIFY(!notice->gifImageView()->isVisible());
        ECActivityPreViewController::activityPreWithActivityGifUrl(address(kNpGif), recorder());
        QVERIFY(!notice->containerView()->isVisible());
        QVERIFY(notice->gifImageView()->isVisible());
    }

    // The picture has not come: the notice can still be closed, and the late picture neither
    // brings it back nor calls anything.
    void closedBeforeThePictureCame_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::newRow("still") << false;
        QTest::newRow("animated") << true;
    }
    void closedBeforeThePictureCame()
    {
        QFETCH(bool, animated);
        const QString route = animated ? kNpGif : kNpStill;
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        m_stage.gateway()->setBehaviour(route, hold);
        auto *notice = animated ? ECActivityPreViewController::activityPreWithActivityGifUrl(address(route), recorder())
                                : ECActivityPreViewController::activityPreWithActivityUrl(address(route), recorder());
        notice->showNoAnimated();
        QTRY_COMPARE(m_stage.gateway()->heldCount(route), 1);
        QN_TAP(notice->closeBtn());
        QVERIFY(!notice->isPresented());
        QCOMPARE(m_told, QList<int>{0});
        m_stage.gateway()->release(route);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_VERIFY(animated ? notice->gifFrameCount() == 3 : !notice->containerView()->pixmap().isNull());
        QVERIFY(!notice->isPresented());
        QCOMPARE(m_told, QList<int>{0});
    }

    // A picture of an earlier notice, arriving after the next one was configured, is dropped.
    void earlierPictureDropped()
    {
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        m_stage.gateway()->setBehaviour(kNpStill, hold);
        auto *notice = ECActivityPreViewController::activityPreWithActivityUrl(address(kNpStill), recorder());
        QTRY_COMPARE(m_stage.gateway()->heldCount(kNpStill), 1);
        ECActivityPreViewController::activityPreWithActivityGifUrl(address(kNpGif), recorder());
        QTRY_COMPARE(notice->gifFrameCount(), 3);
        m_stage.gateway()->release(kNpStill);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(notice->containerView()->pixmap().isNull());
        QVERIFY(!notice->containerView()->isVisible() || !notice->isPresented());
    }
};

QN_TEST_MAIN(tst_ECActivityNoticePopup)
#include "tst_ECActivityNoticePopup.moc"

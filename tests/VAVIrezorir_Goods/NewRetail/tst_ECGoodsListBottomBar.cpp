// The batch bar both goods managers slide in and out, for each kind of list: it keeps to its
// parent's bottom edge through resizes, a slide out ends with the bar just below the parent and a
// slide in with it at the bottom, and a bar that goes away mid-slide takes the slide with it.

#include "QNTestMain.h"
#include "ECGoodsListBottomOperationView.h"
#include "ECNRGoodsListBottomOperationView.h"
#include "PZAnimationClock.h"

#include <QPointer>
#include <QTest>
#include <QVariantAnimation>

#include <functional>
#include <memory>

using BarFactory = std::function<ECGoodsListBottomBar *()>;
Q_DECLARE_METATYPE(BarFactory)

class tst_ECGoodsListBottomBar : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_host;

    ECGoodsListBottomBar *pinnedBar(const BarFactory &make, double distance)
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(375, 812);
        ECGoodsListBottomBar *bar = make();
        bar->setParent(m_host.get());
        bar->setViewConstraintsWithDis(distance);
        m_host->show();
        return bar;
    }

    static void kinds()
    {
        QTest::addColumn<BarFactory>("make");
        QTest::addColumn<int>("height");
        // 80 high (the micro-mall's) or 50 (the new-retail store's) on a screen without a home
        // indicator.
        QTest::newRow("微商城") << BarFactory([] { return ECGoodsListBottomOperationView::xibView(); }) << 80;
        QTest::newRow("新零售") << BarFactory([] { return ECNRGoodsListBottomOperationView::xibView(); }) << 50;
    }

private slots:
    void init() { PZAnimationClock::setInstant(true); }
    void cleanup()
    {
        m_host.reset();
        PZAnimationClock::setInstant(true);
    }

    void keepsToTheBottomAndSlides_data() { kinds(); }
    void keepsToTheBottomAndSlides()
    {
        QFETCH(BarFactory, make);
        QFETCH(int, height);
        ECGoodsListBottomBar *bar = pinnedBar(make, height);
        QCOMPARE(bar->geometry(), QRect(0, 812, 375, height));

        bar->slide(true, 0);
        QTRY_COMPARE(bar->bottomDistance(), 0.0);
        QCOMPARE(bar->geometry(), QRect(0, 812 - height, 375, height));

        m_host->resize(320, 700);
        QCOMPARE(bar->geometry(), QRect(0, 700 - height, 320, height));

        bar->slide(false, 0);
        QTRY_COMPARE(bar->bottomDistance(), double(height));
        QCOMPARE(bar->geometry().top(), 700);
    }

    void goneMidSlide_data() { kinds(); }
    void goneMidSlide()
    {
        QFETCH(BarFactory, make);
        QFETCH(int, height);
        PZAnimationClock::setInstant(false);
        QPointer<ECGoodsListBottomBar> bar = pinnedBar(make, height);
        bar->slide(true, 10000);
        QPointer<QVariantAnimation> running = bar->findChild<QVariantAnimation *>();
        QVERIFY(running);
        QTRY_VERIFY(bar->bottomDistance() < height);
        delete bar.data();
        QVERIFY(!running);
        // The host goes on taking resizes with the bar and its slide gone.
        m_host->resize(375, 600);
        QCOMPARE(m_host->height(), 600);
    }
};

QN_TEST_MAIN(tst_ECGoodsListBottomBar)
#include "tst_ECGoodsListBottomBar.moc"

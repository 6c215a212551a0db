// The preheat cards of an activity not yet started, on a page of the main window: the countdown
// row counts down to the start on the app's clock (days shown only while a whole day is left,
// milliseconds and seconds alike, zeros once the start is reached and no countdown left running),
// a second start leaves a running countdown alone, and the rules card sizes its text to the
// measured lines and scrolls long rules.

#include "QNTestMain.h"
#include "ECActivityDetailModel.h"
#include "ECActivityPreheatCountdownView.h"
#include "ECActivityPreheatingRulesView.h"
#include "ECActivityPreheatingView.h"
#include "QNBaseViewController.h"
#include "QNClock.h"
#include "QNPageHarness.h"
#include "QNScreen.h"
#include "QNTimeCountDown.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
// 2026-12-20 10:00:00 UTC+8, in seconds.
constexpr qint64 kPhvNow = 1797732000;

struct PhvRow
{
    QString day; // "" when the day label is hidden
    QString h, m, s;
};

PhvRow phvRowOf(ECActivityPreheatCountdownView *view)
{
    return {view->dayLabel()->isVisible() ? view->dayLabel()->text() : QString(), view->hLabel()->text(),
            view->mLabel()->text(), view->sLabel()->text()};
}
} // namespace

class tst_ECActivityPreheatViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // A page holding the preheat area as the detail page lays it out under its banner.
    ECActivityPreheatingView *showArea()
    {
        auto *page = new QNBaseViewController;
        auto *area = new ECActivityPreheatingView(page);
        area->setGeometry(0, 200, 375, 560);
        m_stage.push(page);
        return QTest::qWaitForWindowExposed(page) && area->isVisible() ? area : nullptr;
    }

    static bool rowShows(ECActivityPreheatCountdownView *view, const PhvRow &want)
    {
        return QNTestRunner::waitFor([&] {
            const PhvRow now = phvRowOf(view);
            return now.day == want.day && now.h == want.h && now.m == want.m && now.s == want.s;
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        QNClock::setUtcOffsetSecondsForTesting(8 * 3600);
    }
    void cleanupTestCase()
    {
        m_stage.finish();
        QNClock::reset();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNClock::setFixed(kPhvNow * 1000);
    }

    void countdownToTheStart_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("secondLater");
        const qint64 ahead = 86400 + 2 * 3600 + 3 * 60 + 4;
        QTest::newRow("a day and more") << kPhvNow + ahead << "01天" << QStringList{"02", "03", "04"}
                                        << QStringList{"02", "03", "03"};
        QTest::newRow("in milliseconds") << (kPhvNow + ahead) * 1000 << "01天" << QStringList{"02", "03", "04"}
                                         << QStringList{"02", "03", "03"};
        QTest::newRow("under a minute") << kPhvNow + 59 << "" << QStringList{"00", "00", "59"}
                                        << QStringList{"00", "00", "58"};
        QTest::newRow("a hundred days") << kPhvNow + 100 * 86400 + 10 << "100天" << QStringList{"00", "00", "10"}
                                        << QStringList{"00", "00", "09"};
    }
    void countdownToTheStart()
    {
        QFETCH(qint64, start);
        QFETCH(QString, day);
        QFETCH(QStringList, first);
        QFETCH(QStringList, secondLater);
        ECActivityPreheatingView *area = showArea();
        QVERIFY(area);
        auto detail = std::make_shared<ECActivityDetailModel>();
        detail->startDate = start;
        detail->ruleDesc = QStringLiteral("活动期间开卡即可参与排名");
        area->setDetailModel(detail);
        ECActivityPreheatCountdownView *row = area->timeBgView();
        QCOMPARE(row->countdownTitle()->text(), QStringLiteral("距离活动开始"));
        QVERIFY(rowShows(row, {day, first.at(0), first.at(1), first.at(2)}));
        QNClock::advance(1000);
        QNTimeCountDown::tickAllForTesting();
        QVERIFY(rowShows(row, {day, secondLater.at(0), secondLater.at(1), secondLater.at(2)}));
        // The row sits on the card's centre line: the title ends 2 left of it, the rest begins right of it.
        const int centre = row->width() / 2;
        QCOMPARE(row->countdownTitle()->geometry().right() + 1, centre - 2);
        QVERIFY(row->hLabel()->geometry().left() > centre + 2);
    }

    // The countdown ending: zeros without days, and nothing left ticking. A start already past
    // (or 0) shows the same at once.
    void countdownEnds_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("advanceMs");
        QTest::newRow("reached") << kPhvNow + 2 << qint64(2000);
        QTest::newRow("already past") << kPhvNow - 3600 << qint64(0);
        QTest::newRow("zero") << qint64(0) << qint64(0);
        // The start in the present second: the row says the start has come, never a stale "2天".
        QTest::newRow("this second") << kPhvNow << qint64(0);
    }
    void countdownEnds()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, advanceMs);
        ECActivityPreheatingView *area = showArea();
        QVERIFY(area);
        ECActivityPreheatCountdownView *row = area->timeBgView();
        row->setActivityStartTime(start);
        if (advanceMs > 0) {
            QVERIFY(rowShows(row, {QString(), "00", "00", "02"}));
            QNClock::advance(advanceMs);
            QNTimeCountDown::tickAllForTesting();
        }
        QVERIFY(rowShows(row, {QString(), "00", "00", "00"}));
        QVERIFY(!row->timeCountDown()->isRunning());
        QVERIFY(row->dayLabel()->text().isEmpty());
    }

    // The owner starts once; a later start while the first runs changes nothing.
    void aRunningCountdownKeepsItsStart()
    {
        ECActivityPreheatingView *area = showArea();
        QVERIFY(area);
        ECActivityPreheatCountdownView *row = area->timeBgView();
        row->setActivityStartTime(kPhvNow + 120);
        QVERIFY(rowShows(row, {QString(), "00", "02", "00"}));
        row->setActivityStartTime(kPhvNow + 3 * 86400);
        QNClock::advance(1000);
        QNTimeCountDown::tickAllForTesting();
        QVERIFY(rowShows(row, {QString(), "00", "01", "59"}));
    }

    void rulesCard_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("one short line") << QStringLiteral("每日开卡前十名有奖") << false;
        QString many;
        for (int i = 1; i <= 60; ++i)
            many += QStringLiteral("%1. 活动期间每位导购按开卡数排名，前十名可获得奖励。\n").arg(i);
        QTest::newRow("longer than the area") << many << true;
        QTest::newRow("none") << QString() << false;
    }
    void rulesCard()
    {
        QFETCH(QString, rules);
        QFETCH(bool, scrolls);
        ECActivityPreheatingView *area = showArea();
        QVERIFY(area);
        auto detail = std::make_shared<ECActivityDetailModel>();
        detail->startDate = kPhvNow + 600;
        detail->ruleDesc = rules;
        area->setDetailModel(detail);
        ECActivityPreheatingRulesView *card = area->contentBgView();
        QCOMPARE(card->contentTitle()->text(), QStringLiteral("活动规则"));
        QCOMPARE(card->contentStr(), rules);
        QLabel *label = card->contentLabel();
        QCOMPARE(label->text(), rules);
        QCOMPARE(label->pos(), QPoint(0, 0));
        QScrollArea *scroll = card->contentScrollView();
        QCOMPARE(scroll->width(), int(QNScreen::mainScreenWidth()) - 70);
        QCOMPARE(scroll->y(), card->contentTitle()->geometry().bottom() + 1 + 15);
        QCOMPARE(card->height() - scroll->geometry().bottom() - 1, 60);
        if (rules.isEmpty())
            QCOMPARE(label->size(), QSize(0, 0));
        else if (!scrolls)
            QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(rules));
        QTRY_COMPARE(scroll->verticalScrollBar()->maximum() > 0, scrolls);
        // The label has a clear background: beside the end of its first line the card's white
        // shows, no fill of the label's own.
        if (!rules.isEmpty()) {
            const QImage shot = card->grab().toImage();
            const qreal ratio = shot.devicePixelRatio();
            const QPoint inLabel = label->mapTo(card, QPoint(label->width() - 1, 2));
            QCOMPARE(shot.pixelColor(int(inLabel.x() * ratio), int(inLabel.y() * ratio)), QColor(Qt::white));
        }
        // The cards: countdown 80 high on top, rules 10 below it, both 10 in from the sides.
        QCOMPARE(area->timeBgView()->geometry(), QRect(10, 0, 355, 80));
        QCOMPARE(card->geometry().top(), 90);
        QCOMPARE(card->geometry().left(), 10);
    }
};

QN_TEST_MAIN(tst_ECActivityPreheatViews)
#include "tst_ECActivityPreheatViews.moc"

// The guide task pill and its pop-up against the sandbox gateway: hidden until the answer, the
// progress text and its gaps, its place on the page, the pop-up's headings, lines and height,
// closing by the close control and by a touch outside the panel, one request for the page's
// life, and the failure toast.

#include "QNTestMain.h"
#include "ECTaskProgressPopCell.h"
#include "ECTaskProgressPopController.h"
#include "ECTaskProgressView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class tst_ECTaskProgress : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    ECTaskProgressView *pillOnPage(const QString &taskId, QWidget **pageOut = nullptr)
    {
        auto *page = m_harness.push(new QNBaseViewController);
        auto *pill = ECTaskProgressView::taskProgressViewWithCyclicQuestId(taskId);
        pill->setParent(page);
        pill->makeConstraints();
        if (pageOut)
            *pageOut = page;
        return pill;
    }

    ECTaskProgressPopController *openPop(ECTaskProgressView *pill)
    {
        if (!QNTestInput::tap(pill))
            return nullptr;
        QPointer<ECTaskProgressPopController> pop;
        const bool presented = QNTestRunner::waitFor([&] {
            pop = m_harness.window()->findChild<ECTaskProgressPopController *>();
            return pop && pop->isPresented();
        });
        return presented ? pop.data() : nullptr;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QNTestSession::registerBusiness(*m_harness.gateway(), QStringLiteral("lumexor"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QTest::qWait(1);
        QNSVP::dismissAll();
    }
    void cleanup()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.reset());
    }

    // "3/10": "(进度3/10)" with gaps 5 and 3.5; an empty text: no progress, gaps 2 and 0, shown
    // all the same. The pill sits 10 from the left and 49 above the bottom, 35 high.
    void pillShowsProgress_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<double>("titleGap");
        QTest::addColumn<double>("progressGap");
        QTest::newRow("3/10") << QStringLiteral("301") << QStringLiteral("(进度3/10)") << 5.0 << 3.5;
        QTest::newRow("empty") << QStringLiteral("302") << QString() << 2.0 << 0.0;
    }
    void pillShowsProgress()
    {
        QFETCH(QString, task);
        QFETCH(QString, progress);
        QFETCH(double, titleGap);
        QFETCH(double, progressGap);
        QWidget *page = nullptr;
        ECTaskProgressView *pill = pillOnPage(task, &page);
        QVERIFY(!pill->isVisible());
        QTRY_VERIFY(pill->isVisible());
        QCOMPARE(pill->progressLabel()->text(), progress);
        QCOMPARE(pill->titleLabelRCon(), titleGap);
        QCOMPARE(pill->progressLabelRCon(), progressGap);
        QCOMPARE(pill->x(), 10);
        QCOMPARE(pill->height(), 35);
        QCOMPARE(pill->geometry().bottom() + 1, page->height() - 49);
        QCOMPARE(m_harness.gateway()->lastParam(QStringLiteral("VAVIrezorir.guiderTask.getCyclicQuestDetailKVInfo"))
                     .value("cyclicQuestId").toString(),
                 task);
    }

    // Two lines and three: second block 137, panel 273; the lines read "<key>：" and the value;
    // the headings are the answer's. The close control closes it.
    void popUpWithBothLists()
    {
        ECTaskProgressView *pill = pillOnPage(QStringLiteral("301"));
        QTRY_VERIFY(pill->isVisible());
        ECTaskProgressPopController *pop = openPop(pill);
        QVERIFY(pop);
        QCOMPARE(pop->subTitleViewHCon(), 137.0);
        QCOMPARE(pop->popViewHCon(), 273.0);
        QCOMPARE(pop->popView()->height(), 273);
        QCOMPARE(pop->titleLabel()->text(), QStringLiteral("本期任务"));
        QCOMPARE(pop->subTitleLabel()->text(), QStringLiteral("需要完成"));
        auto *line = qobject_cast<ECTaskProgressPopCell *>(pop->subTitleTableView()->cellForRowAtIndexPath({0, 2}));
        QVERIFY(line);
        QCOMPARE(line->titleLabel()->text(), QStringLiteral("截止："));
        QCOMPARE(line->subTitleLabel()->text(), QStringLiteral("周日"));
        QPointer<ECTaskProgressPopController> guard(pop);
        QN_TAP(pop->closeButton());
        QTRY_VERIFY(!guard || !guard->isVisible());
    }

    // Two lines and no content: no second block, panel 136, default headings. A touch outside
    // the panel closes it, one inside does not; a second tap asks the server nothing.
    void popUpWithoutContent()
    {
        ECTaskProgressView *pill = pillOnPage(QStringLiteral("302"));
        QTRY_VERIFY(pill->isVisible());
        ECTaskProgressPopController *pop = openPop(pill);
        QVERIFY(pop);
        QCOMPARE(pop->subTitleViewHCon(), 0.0);
        QCOMPARE(pop->popViewHCon(), 136.0);
        QCOMPARE(pop->titleLabel()->text(), QStringLiteral("任务说明"));
        QCOMPARE(pop->subTitleLabel()->text(), QStringLiteral("任务内容"));
        QN_TAP(pop->titleLabel());
        QVERIFY(pop->isPresented());
        QPointer<ECTaskProgressPopController> guard(pop);
        QN_TAP(pop, QPoint(pop->width() / 2, 20));
        QTRY_VERIFY(!guard || !guard->isVisible());
        ECTaskProgressPopController *again = openPop(pill);
        QVERIFY(again);
        QCOMPARE(m_harness.gateway()->count(QStringLiteral("VAVIrezorir.guiderTask.getCyclicQuestDetailKVInfo")), 1);
        again->dismiss();
    }

    // The pop-up comes in with the cross-dissolve (0.3 s, easing in and out) on its black 60 %
    // mask, and leaves the same way.
    void popUpComesInWithTheCrossDissolve()
    {
        ECTaskProgressView *pill = pillOnPage(QStringLiteral("302"));
        QTRY_VERIFY(pill->isVisible());
        PZAnimationClock::setManual(true);
        ECTaskProgressPopController *pop = openPop(pill);
        QVERIFY(pop);
        QCOMPARE(pop->maskColor(), QColor(0, 0, 0, qRound(0.6 * 255)));
        QCOMPARE(pop->fade(), 0.0);
        PZAnimationClock::advance(0.075);
        QVERIFY2(qAbs(pop->fade() - 0.129) < 0.01, qPrintable(QString::number(pop->fade())));
        PZAnimationClock::advance(0.225);
        QCOMPARE(pop->fade(), 1.0);
        QPointer<ECTaskProgressPopController> guard(pop);
        QN_TAP(pop->closeButton());
        PZAnimationClock::advance(0.15);
        QVERIFY(guard && guard->isVisible());
        QVERIFY2(qAbs(pop->fade() - 0.5) < 0.01, qPrintable(QString::number(pop->fade())));
        PZAnimationClock::advance(0.15);
        QTRY_VERIFY(!guard || !guard->isVisible());
    }

    // A failed request: the server's message as a toast; the pill stays hidden.
    void failureKeepsPillHidden()
    {
        ECTaskProgressView *pill = pillOnPage(QStringLiteral("999"));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("任务不存在"));
        QVERIFY(!pill->isVisible());
    }
};

QN_TEST_MAIN(tst_ECTaskProgress)
#include "tst_ECTaskProgress.moc"

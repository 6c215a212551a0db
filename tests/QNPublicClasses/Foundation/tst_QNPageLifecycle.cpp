// The base page tells the one list of page hooks its steps as a user moves through pages, and
// the performance monitoring grades a page on the harness from them (the 95-point page).

#include "QNTestMain.h"
#include "PZAPMConfig.h"
#include "PZAPMDBManager.h"
#include "PZPagePerfMonitor.h"
#include "QNBaseViewController.h"
#include "QNClock.h"
#include "QNPageHarness.h"
#include "QNPageLifecycle.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
using LifecycleStep = QNPageLifecycle::Step;

// A page whose loading takes a known time on the test clock. The monitoring records are looked up
// by this class name, so renaming the class means changing the string in theNinetyFivePointPage
// too.
class LifecyclePage : public QNBaseViewController
{
    Q_OBJECT
public:
    // Has to be set before the page is pushed, as pushing leads to viewDidLoad.
    int loadWorkMs = 0;

protected:
    void viewDidLoad() override
    {
        QNBaseViewController::viewDidLoad();
        QNClock::advance(loadWorkMs); // the page's own work while it loads
    }
};

// Keeps every step with the page that sent it. It also plays the part of drawing, by moving the
// clock when a page is about to appear.
class LifecycleLog : public QNPageLifecycle::Observer
{
public:
    void pageStep(QObject *page, LifecycleStep step) override
    {
        steps.append({page, step});
        // Moving the clock here puts the drawing time after the load and before the first frame is
        // marked.
        if (step == LifecycleStep::WillAppear)
            QNClock::advance(renderMs); // drawing the first frame
    }
    // Compares addresses only and never follows the pointer, so it can also be asked about a page
    // that has been destroyed.
    QList<LifecycleStep> of(const QObject *page) const
    {
        QList<LifecycleStep> list;
        for (const auto &[who, step] : steps) {
            if (who == page)
                list << step;
        }
        return list;
    }
    QList<QPair<const QObject *, LifecycleStep>> steps;
    int renderMs = 0;
};
} // namespace

class tst_QNPageLifecycle : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    LifecycleLog m_log;

private Q_SLOTS:
    void initTestCase()
    {
        PZAPMDBManager::setDatabasePathForTesting(m_dir.filePath(QStringLiteral("PZAPMSDKCache.sqlite")));
        PZAPMConfig::sharedConfig().setStrategy(PZStrategyModel{false, true, 1000});
        // The monitoring's hooks first, as at launch; the log after them.
        PZPagePerfMonitor::sharedMonitor().start();
        // Coming second lets the monitor handle WillAppear before the log moves the clock. The log
        // is registered by address, so cleanupTestCase has to remove it before this object goes.
        QNPageLifecycle::addObserver(&m_log);
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase()
    {
        QNPageLifecycle::removeObserver(&m_log);
        m_harness.finish();
        PZAPMDBManager::resetForTesting();
        QNClock::reset();
    }

    void init() { m_harness.reset(); }

    void pagesTellTheirStepsInOrder()
    {
        m_log.steps.clear();
        QPointer<LifecyclePage> first = m_harness.push(new LifecyclePage);
        // Waits for the count first, so the order is compared only once the page has fully
        // appeared.
        QTRY_COMPARE(m_log.of(first).size(), 5);
        QCOMPARE(m_log.of(first), QList<LifecycleStep>({LifecycleStep::Created, LifecycleStep::LoadStart, LifecycleStep::LoadEnd,
                                                        LifecycleStep::WillAppear, LifecycleStep::DidAppear}));
        QPointer<LifecyclePage> second = m_harness.push(new LifecyclePage);
        QTRY_VERIFY(m_log.of(second).contains(LifecycleStep::DidAppear));
        QVERIFY(m_log.of(first).contains(LifecycleStep::DidDisappear));
        // The address is saved because the QPointer turns null on deletion, and asking the log
        // about null would find nothing.
        const QObject *gone = second.data();
        delete second.data();
        QCOMPARE(m_log.of(gone).last(), LifecycleStep::Destroyed);
    }

    void theNinetyFivePointPage()
    {
        // From here time moves only through advance, which makes the marks exact. The value is a
        // whole number well below 2^53, so it survives the trip through a JSON double and can be
        // compared with ==.
        QNClock::setFixed(1767000000000);
        m_log.renderMs = 40;
        auto *page = new LifecyclePage;
        page->loadWorkMs = 30;
        m_harness.push(page);
        QTRY_VERIFY(m_log.of(page).contains(LifecycleStep::DidAppear));
        // Back to zero, so pages appearing later do not move the clock.
        m_log.renderMs = 0;
        QList<QJsonObject> records;
        // The block runs again on each poll until the record has been written. It clears the list
        // each time, otherwise repeated polls could pile up copies and spoil the count of one
        // below.
        QTRY_VERIFY([&] {
            records.clear();
            for (const QJsonObject &row : PZAPMDBManager::rowsForTesting()) {
                const QJsonObject item = row.value("item").toObject();
                // This page's record: it began loading at the fixed instant.
                if (item.value("resource").toString() == QLatin1String("LifecyclePage")
                    && item.value("start").toDouble() == 1767000000000.0)
                    records << item;
            }
            return !records.isEmpty();
        }());
        QCOMPARE(records.size(), 1);
        const QJsonObject perfdog = records.first().value("meta").toObject().value("perfdog").toObject();
        QCOMPARE(perfdog.value("totalScore").toInt(), 95);
        const QJsonObject marks = perfdog.value("records").toObject();
        // The load mark is the page's own 30 ms. The first-render mark counts from the start of
        // loading, so it is 30 + 40 = 70.
        QCOMPARE(marks.value("load").toObject().value("value").toInt(), 30);
        QCOMPARE(marks.value("firstRender").toObject().value("value").toInt(), 70);
        QCOMPARE(records.first().value("duration").toInt(), 0);
    }
};

QN_TEST_MAIN(tst_QNPageLifecycle)
#include "tst_QNPageLifecycle.moc"

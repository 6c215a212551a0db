// The page performance panel: its rows filled from a page's graded measurements (a missing one
// reads 0), put back by clear, shown and hidden by its host, and put away by a tap.

#include "QNTestMain.h"
#include "PZPagePerfView.h"
#include "QNTestInput.h"
#include "QNWidgetLookCheck.h"

#include <QJsonObject>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {
QJsonObject perfMeasurement(qint64 value) { return {{"value", value}, {"color", "green"}, {"desc", "x"}, {"score", 0}}; }
} // namespace

class tst_PZPagePerfView : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        delete PZPagePerfPanel::panel();
        m_window.reset();
    }

    void filling_data()
    {
        QTest::addColumn<QJsonObject>("measurements");
        QTest::addColumn<QStringList>("texts"); // load, first render, second render, elapsed, count, failed
        QTest::newRow("a page with two requests")
            << QJsonObject{{"load", perfMeasurement(35)},       {"firstRender", perfMeasurement(120)},
                           {"secondRender", perfMeasurement(480)}, {"reqElapsed", perfMeasurement(480)},
                           {"reqNum", perfMeasurement(2)},      {"reqState", perfMeasurement(1)}}
            << QStringList{"页面加载耗时：35ms", "首次渲染耗时：120ms", "二次渲染耗时：480ms", "接口耗时：480ms", "接口数量：2", "失败：1"};
        QTest::newRow("missing measurements read 0")
            << QJsonObject{{"load", perfMeasurement(35)}}
            << QStringList{"页面加载耗时：35ms", "首次渲染耗时：0ms", "二次渲染耗时：0ms", "接口耗时：0ms", "接口数量：0", "失败：0"};
    }
    void filling()
    {
        QFETCH(QJsonObject, measurements);
        QFETCH(QStringList, texts);
        PZPagePerfView *panel = showPanel();
        QVERIFY(panel);
        PZPagePerfPanel::updatePerfView(measurements);
        QCOMPARE(rowTexts(panel), texts);
        panel->clear();
        QCOMPARE(rowTexts(panel), (QStringList{"页面加载耗时：", "首次渲染耗时：", "二次渲染耗时：", "接口耗时：", "接口数量：", "失败："}));
    }

    // 200 × 300, 20 points from the right edge and 35 from the top; hidden and shown again with
    // its last texts; a tap puts it away.
    // The monitor's entry: one round view, 60 by 60, radius 30, black at 0.8.
    void theRoundEntry()
    {
        QWidget *entry = PZPagePerfPanel::apmEntry();
        QVERIFY(entry);
        QCOMPARE(PZPagePerfPanel::apmEntry(), entry);
        QCOMPARE(entry->size(), QSize(60, 60));
        QCOMPARE(entry->palette().color(QPalette::Window), QColor(0, 0, 0, 204));
        QCOMPARE(entry->mask(), QRegion(0, 0, 60, 60, QRegion::Ellipse));
        QVERIFY(!entry->mask().contains(QPoint(1, 1)));
        QVERIFY(entry->mask().contains(QPoint(30, 30)));
    }

    void showingAndHiding()
    {
        PZPagePerfView *panel = showPanel();
        QVERIFY(panel);
        QCOMPARE(panel->geometry(), QRect(375 - 220, 35, 200, 300));
        PZPagePerfPanel::updatePerfView(QJsonObject{{"reqNum", perfMeasurement(2)}});
        PZPagePerfPanel::setPagePerfVisible(false);
        QVERIFY(panel->isHidden());
        PZPagePerfPanel::setPagePerfVisible(true, m_window.get());
        QCOMPARE(PZPagePerfPanel::panel(), panel);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->reqNumLabel()->text(), QStringLiteral("接口数量：2"));
        QN_TAP(panel);
        QVERIFY(panel->isHidden());
    }

    // Over a white page every row and caption reads on the panel's cyan (0.8 over the page).
    void rowsReadOnTheCyan()
    {
        PZPagePerfView *panel = showPanel();
        QVERIFY(panel);
        // A white page (its own fill, not a style sheet that every child would take).
        QPalette white = m_window->palette();
        white.setColor(QPalette::Window, Qt::white);
        m_window->setPalette(white);
        m_window->setAutoFillBackground(true);
        PZPagePerfPanel::updatePerfView(QJsonObject{{"load", perfMeasurement(35)}, {"reqNum", perfMeasurement(2)}});
        const QStringList faults = QNWidgetLookCheck::fitAndDrawingFaults(panel->window());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(panel->styleSheet().contains(QStringLiteral("#cc00ffff")));
    }

private:
    PZPagePerfView *showPanel()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        PZPagePerfPanel::setPagePerfVisible(true, m_window.get());
        return PZPagePerfPanel::panel();
    }
    static QStringList rowTexts(PZPagePerfView *panel)
    {
        return {panel->loadLabel()->text(),       panel->firstRenderLabel()->text(), panel->secondRenderLabel()->text(),
                panel->reqElapsedLabel()->text(), panel->reqNumLabel()->text(),      panel->reqFailedLabel()->text()};
    }

    std::unique_ptr<QWidget> m_window;
};

QN_TEST_MAIN(tst_PZPagePerfView)
#include "tst_PZPagePerfView.moc"

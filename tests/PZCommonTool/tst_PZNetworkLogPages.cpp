// The network log's pages as a developer meets them: ten rows a page with more at the bottom,
// the failures alone behind the filter, the log cleared, and a record's detail with its header
// toggles and copy buttons; the rows' texts and the colour texts they are drawn in.

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZCommonToolModule.h"
#include "PZNetWorkLogDetailSubView.h"
#include "PZNetworkLog.h"
#include "PZNetworkLogDetailViewController.h"
#include "PZNetworkLogListViewController.h"
#include "PZNetworkLogManager.h"
#include "PZNetworkLogStyle.h"
#include "PZNetworkLogTableViewCell.h"
#include "QNAlertController.h"
#include "QNLine.h"
#include "QNButton.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"

#include <QElapsedTimer>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A title-less alert without buttons saying `message` that goes by itself (a second later);
// false when it never showed or never went.
bool passingAlertCameAndWent(QWidget *window, const QString &message)
{
    QNAlertController *alert = nullptr;
    const bool shown = QTest::qWaitFor([&] { return (alert = window->findChild<QNAlertController *>()) && alert->isVisible(); });
    if (!shown || !alert->title().isEmpty() || alert->message() != message || !alert->buttons().isEmpty())
        return false;
    QElapsedTimer open;
    open.start();
    const bool gone = QTest::qWaitFor([&] { return !window->findChild<QNAlertController *>(); }, 4000);
    // Not put away at once: it stays about a second.
    return gone && open.elapsed() >= 500;
}

void saveRecord(int n, bool success, const QString &apiName = QStringLiteral("A.b.c"), const QString &message = QStringLiteral("成功"))
{
    PZNetworkLog::pz_saveNetworkDataWithUrl(QStringLiteral("http://127.0.0.1:18080/shop/order/%1").arg(n), apiName,
                                            QStringLiteral("page"), success ? 200 : 500, success, message,
                                            QJsonObject{{"n", n}}, QJsonObject{{"errcode", success ? "0" : "1"}, {"globalTicket", "T-1"}},
                                            QMap<QString, QString>{{"Content-Type", "application/json"}},
                                            QMap<QString, QString>{{"Server", "sandbox"}});
}

PZNetworkLogTableViewCell *rowCell(PZNetworkLogListViewController *page, int row)
{
    return qobject_cast<PZNetworkLogTableViewCell *>(page->tableView()->cellForRowAtIndexPath({0, row}));
}
} // namespace

class tst_PZNetworkLogPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    PZNetworkLogListViewController *openList()
    {
        auto *page = m_stage.push(new PZNetworkLogListViewController);
        return page;
    }

    static bool loaded(PZNetworkLogListViewController *page, int rows)
    {
        return page->dataList().size() == rows && !page->tableView()->refreshHeader()->isRefreshing();
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        PZCommonToolModule::registerModule();
        PZAppLogManager::setAutoRecord(true);
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        PZNetworkLogManager::clearNetWorkLogcomplete({});
        QNTestToast::clearAll();
    }

    void pagesOfTenWithMoreAtTheBottom()
    {
        for (int i = 0; i < 25; ++i)
            saveRecord(i, true);
        PZNetworkLogManager::waitForSaves();
        PZNetworkLogListViewController *page = openList();
        QCOMPARE(page->windowTitle(), QStringLiteral("网络日志列表"));
        QTRY_VERIFY(loaded(page, 10));
        QNRefreshFooter *footer = page->tableView()->refreshFooter();
        QVERIFY(!footer->isRefreshHidden());
        QCOMPARE(footer->state(), QNRefreshFooter::State::Idle);
        // Newest first.
        QCOMPARE(page->dataList().first().orgDatas.value(QStringLiteral("url")).toString(),
                 QStringLiteral("http://127.0.0.1:18080/shop/order/24"));
        footer->beginRefreshing();
        QTRY_VERIFY(page->dataList().size() == 20 && footer->state() == QNRefreshFooter::State::Idle);
        footer->beginRefreshing();
        QTRY_COMPARE(page->dataList().size(), 25);
        QTRY_COMPARE(footer->state(), QNRefreshFooter::State::NoMoreData);
        QCOMPARE(page->dataList().last().orgDatas.value(QStringLiteral("url")).toString(),
                 QStringLiteral("http://127.0.0.1:18080/shop/order/0"));
        // Pushed on a stack: no stop button of its own.
        QVERIFY(!QNNavigationViewController::leftBarButtonItem(page)
                || QNNavigationViewController::leftBarButtonItem(page)->customView()->objectName() != QLatin1String("PZNetworkLogStop"));
    }

    void anEmptyLogAndExactlyOnePage_data()
    {
        QTest::addColumn<int>("records");
        QTest::newRow("empty") << 0;
        QTest::newRow("exactly ten") << 10;
    }

    void anEmptyLogAndExactlyOnePage()
    {
        QFETCH(int, records);
        for (int i = 0; i < records; ++i)
            saveRecord(i, true);
        PZNetworkLogManager::waitForSaves();
        PZNetworkLogListViewController *page = openList();
        QTRY_VERIFY(loaded(page, records));
        QTRY_COMPARE(page->tableView()->refreshFooter()->state(), QNRefreshFooter::State::NoMoreData);
    }

    void theFilterShowsFailuresAlone()
    {
        for (int i = 0; i < 6; ++i)
            saveRecord(i, i % 3 != 0);
        PZNetworkLogManager::waitForSaves();
        PZNetworkLogListViewController *page = openList();
        QTRY_VERIFY(loaded(page, 6));
        QCOMPARE(page->filterImageName(), QStringLiteral("PZNetworkLog_UnFailed_Icon"));
        QN_TAP(page->filterButton());
        QTRY_VERIFY(page->filterType() == PZNetworkLogManager::Failed && loaded(page, 2));
        QCOMPARE(page->filterImageName(), QStringLiteral("PZNetworkLog_Failed_Icon"));
        for (const PZNetworkLogModel &m : page->dataList())
            QVERIFY(!m.isSuccess);
        QCOMPARE(page->dataList().first().orgDatas.value(QStringLiteral("url")).toString(),
                 QStringLiteral("http://127.0.0.1:18080/shop/order/3"));
        QTRY_VERIFY(rowCell(page, 0));
        QCOMPARE(rowCell(page, 0)->viewMark()->styleSheet().contains(pz_colorWithHexString(QStringLiteral("ff5050")).name()), true);
        QN_TAP(page->filterButton());
        QTRY_VERIFY(page->filterType() == PZNetworkLogManager::All && loaded(page, 6));
        QCOMPARE(page->filterImageName(), QStringLiteral("PZNetworkLog_UnFailed_Icon"));
    }

    void clearingEmptiesTheList()
    {
        for (int i = 0; i < 3; ++i)
            saveRecord(i, true);
        PZNetworkLogManager::waitForSaves();
        PZNetworkLogListViewController *page = openList();
        QTRY_VERIFY(loaded(page, 3));
        QN_TAP(page->clearButton());
        QVERIFY(passingAlertCameAndWent(m_stage.window(), QStringLiteral("清空成功")));
        QCOMPARE(page->dataList().size(), 0);
        page->tableView()->refreshHeader()->beginRefreshing();
        QTRY_VERIFY(loaded(page, 0));
    }

    void rowTexts()
    {
        saveRecord(1, true, QStringLiteral("QNMerchantCenter.order.list"));
        saveRecord(2, false, QString(), QString());
        PZNetworkLogManager::waitForSaves();
        PZNetworkLogListViewController *page = openList();
        QTRY_VERIFY(loaded(page, 2));
        QTRY_VERIFY(rowCell(page, 0) && rowCell(page, 1));
        // Addressed by path: the short address; no message: the placeholder.
        QCOMPARE(rowCell(page, 0)->labMethod()->text(), QStringLiteral("URL：shop/order/2"));
        QCOMPARE(rowCell(page, 0)->labInfoMessage()->text(), QStringLiteral("暂无信息"));
        QCOMPARE(rowCell(page, 0)->statusCodeLabel()->text(), QStringLiteral("HTTP状态码：500"));
        QCOMPARE(rowCell(page, 1)->labMethod()->text(), QStringLiteral("QNMerchantCenter.order.list"));
        // The colours the labels draw in (inside the table, not the list's text colour).
        const auto drawn = [](const QLabel *label) { return label->palette().color(label->foregroundRole()); };
        PZNetworkLogTableViewCell *cell = rowCell(page, 0);
        QCOMPARE(drawn(cell->labMethod()), QColor(0x33, 0x33, 0x33));
        QCOMPARE(drawn(cell->labInfoMessage()), QColor(0xbb, 0xbb, 0xbb));
        QCOMPARE(drawn(cell->statusCodeLabel()), QColor(0xbb, 0xbb, 0xbb));
        QCOMPARE(drawn(cell->labTime()), QColor(0xbb, 0xbb, 0xbb));
        // The bottom rule: half a point of "dddddd".
        auto *rule = qobject_cast<QNLineView *>(cell->lineView());
        QVERIFY(rule);
        QCOMPARE(rule->points(), 0.5);
        QCOMPARE(rule->color(), QColor(0xdd, 0xdd, 0xdd));
        QVERIFY(!cell->showsSeparator()); // the list draws no separator lines
    }

    // A name longer than the row without a space breaks onto further lines: none of it is cut.
    void aLongNameWraps()
    {
        const QString name = QStringLiteral("QNMerchantCenter.workbench.getCommonDialogMsgListWithSomethingLonger");
        saveRecord(1, true, name);
        PZNetworkLogManager::waitForSaves();
        PZNetworkLogListViewController *page = openList();
        QTRY_VERIFY(loaded(page, 1));
        QTRY_VERIFY(rowCell(page, 0));
        QLabel *label = rowCell(page, 0)->labMethod();
        QCOMPARE(label->text(), name);
        const int oneLine = QFontMetrics(label->font()).height();
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(name) > label->width());
        QVERIFY2(label->height() >= 2 * oneLine, qPrintable(QString::number(label->height())));
        QVERIFY(label->geometry().right() <= rowCell(page, 0)->width());
    }

    void theDetailWithItsTogglesAndCopies()
    {
        saveRecord(7, true, QStringLiteral("QNMerchantCenter.order.list"));
        PZNetworkLogManager::waitForSaves();
        PZNetworkLogListViewController *page = openList();
        QTRY_VERIFY(loaded(page, 1));
        QN_TAP_ROW(page->tableView(), {0, 0});
        PZNetworkLogDetailViewController *detail = nullptr;
        QTRY_VERIFY((detail = qobject_cast<PZNetworkLogDetailViewController *>(m_stage.navigation()->topViewController()))
                    && detail->isVisible());
        QCOMPARE(detail->windowTitle(), QStringLiteral("接口详情"));
        const auto sections = detail->showArray();
        QCOMPARE(sections.size(), 5);
        QCOMPARE(sections.at(0)->detail(), QStringLiteral("http://127.0.0.1:18080/shop/order/7\nQNMerchantCenter.order.list"));
        // The header sections are hidden until their toggles are on.
        QVERIFY(!sections.at(1)->isVisible() && !sections.at(3)->isVisible());
        QVERIFY(sections.at(2)->isVisible() && sections.at(4)->isVisible());
        QVERIFY(!detail->retAllString().contains(QStringLiteral("请求Headers")));
        QCOMPARE(detail->requestHeaderToggle()->currentTitle(), QStringLiteral("隐藏请求Headers中"));
        QN_TAP(detail->requestHeaderToggle());
        QCOMPARE(detail->requestHeaderToggle()->currentTitle(), QStringLiteral("显示请求Headers中"));
        QTRY_VERIFY(sections.at(1)->isVisible());
        QVERIFY(sections.at(1)->detail().contains(QStringLiteral("\"Content-Type\" : \"application/json\"")));
        QVERIFY(detail->retAllString().contains(QStringLiteral("请求Headers\n {")));
        QN_TAP(detail->copyTicketButton());
        QVERIFY(passingAlertCameAndWent(m_stage.window(), QStringLiteral("复制成功")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("GlobalTicket\n T-1"));
        QN_TAP(detail->copyAllButton());
        QVERIFY(passingAlertCameAndWent(m_stage.window(), QStringLiteral("复制成功")));
        const QString all = QGuiApplication::clipboard()->text();
        QVERIFY(all.startsWith(QStringLiteral("GlobalTicket\n T-1\n接口名\n http://127.0.0.1:18080/shop/order/7")));
        QVERIFY(all.contains(QStringLiteral("接口出参\n {")));
        QVERIFY(!all.contains(QStringLiteral("响应Headers")));
        // The section's "复制" stands against its button's right edge.
        QNButton *copy = sections.at(4)->button();
        QVERIFY(copy->width() > copy->titleNaturalSize().width() + 1);
        QCOMPARE(copy->titleFrame().right(), double(copy->width()));
        QN_TAP(copy);
        QVERIFY(passingAlertCameAndWent(m_stage.window(), QStringLiteral("复制成功")));
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("接口出参\n {")));
    }

    void colourTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("same");
        QTest::newRow("hash and six digits") << "#F7F7FA" << "F7F7FAff";
        QTest::newRow("three digits double") << "f5a" << "ff55aaff";
        QTest::newRow("eight digits: alpha last") << "ff505080" << "ff505080";
    }

    void colourTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, same);
        QCOMPARE(pz_colorWithHexString(text), pz_colorWithHexString(same));
        // Nothing that scans: transparent black.
        QCOMPARE(pz_colorWithHexString(QStringLiteral("zz")), QColor::fromRgbF(0, 0, 0, 0));
        QCOMPARE(pz_colorWithHexString(QStringLiteral("ff5050")).red(), 255);
        QCOMPARE(pz_colorWithHexString(QStringLiteral("ff505080")).alpha(), 128);
    }
};

QN_TEST_MAIN(tst_PZNetworkLogPages)
#include "tst_PZNetworkLogPages.moc"

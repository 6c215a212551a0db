// The goods search through real input against the sandbox gateway: nothing loads on opening,
// the keyboard's search key sends the text exactly as typed (blanks only send nothing and put
// the keyboard away), the query is the all-goods list with the text and nothing else, paging
// goes on with it, and the empty state names the text searched for.

#include "QNTestMain.h"
#include "ECGoodsSearchController.h"
#include "ECGoodsSearchListController.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNClassRegistry.h"
#include "QNCommonSearchBar.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNWidgetLookCheck.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"
#include "SandboxGoods.h"
#include "VAVIrezorir_GoodsModule.h"
#include "ECGoodsListManagerController.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSearchListRoute = QStringLiteral("/ec/goods/queryGoodsList");
} // namespace

class tst_ECGoodsSearchController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    ECGoodsSearchController *openSearch()
    {
        QObject *made = QNClassRegistry::instance().create(QStringLiteral("ECGoodsSearchController"));
        auto *page = qobject_cast<ECGoodsSearchController *>(made);
        if (!page)
            return nullptr;
        m_harness.push(page);
        return page;
    }

    // Types `text` into the bar and presses the keyboard's search key.
    static bool search(ECGoodsSearchController *page, const QString &text)
    {
        return QNTestInput::type(page->searchBar()->searchBarField(), text)
            && QNTestInput::key(page->searchBar()->searchBarField(), Qt::Key_Return);
    }

    static QString emptyText(QNTableView *table)
    {
        if (!table->isEmptyDataSetVisible())
            return QStringLiteral("<no empty state>");
        QStringList texts;
        for (QLabel *label : table->emptyDataSetView()->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                texts << label->text();
        }
        return texts.join(QLatin1Char('|'));
    }

    QJsonObject lastQuery() const
    {
        QJsonObject sent = gateway()->lastParam(kSearchListRoute);
        for (const char *common : {"storeId", "ua", "sceneType", "currencySign", "currencyUnit", "wid"})
            sent.remove(QLatin1String(common));
        return sent;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_GoodsModule::registerModule();
    }

    void cleanupTestCase() { m_harness.finish(); }

    void init()
    {
        ECTestStore::actAsStore();
        gateway()->service<SandboxGoods>().reset();
    }

    void cleanup() { QVERIFY(m_harness.reset()); }

    // Opening loads nothing; a search sends the all-goods query with the text alone.
    void searchSendsTheText()
    {
        ECGoodsSearchController *page = openSearch();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("搜索商品"));
        QVERIFY(page->searchBar()->searchBarIcon().isNull());
        QTest::qWait(0);
        QCOMPARE(gateway()->count(kSearchListRoute), 0);
        QVERIFY(search(page, QStringLiteral("卫衣")));
        ECGoodsSearchListController *list = page->listViewController();
        QTRY_COMPARE(list->viewModel()->dataList().size(), 1);
        QCOMPARE(list->viewModel()->goodsAt(0)->goodsId, 81002);
        QTRY_VERIFY(list->tableView()->cellForRowAtIndexPath({0, 0}));
        QCOMPARE(lastQuery(), (QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"start", 0}, {"source", 0},
                                           {"queryDrawGoods", true}, {"queryProfit", true}, {"search", "卫衣"}}));
        QVERIFY(!page->searchBar()->searchBarField()->hasFocus());
        // The list sits in the list area below the bar.
        QCOMPARE(list->geometry(), page->listView()->rect());
        QVERIFY(page->listView()->y() >= page->searchBar()->geometry().bottom());
        // The app's search bar: no platform-framed field or grey button on the page.
        const QStringList faults = QNWidgetLookCheck::phoneWidgetFaults(page);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Blanks only: the keyboard goes away, nothing is sent, the list keeps what it showed.
    void blanksSendNothing_data()
    {
        QTest::addColumn<QString>("blanks");
        QTest::newRow("spaces") << QStringLiteral("   ");
        QTest::newRow("an ideographic space and a tab") << QStringLiteral("\u3000\t");
    }
    void blanksSendNothing()
    {
        QFETCH(QString, blanks);
        ECGoodsSearchController *page = openSearch();
        QVERIFY(page);
        QVERIFY(search(page, QStringLiteral("T恤")));
        QTRY_COMPARE(page->listViewController()->viewModel()->dataList().size(), 1);
        const int sent = gateway()->count(kSearchListRoute);
        QVERIFY(search(page, blanks));
        QTest::qWait(0);
        QCOMPARE(gateway()->count(kSearchListRoute), sent);
        QVERIFY(!page->searchBar()->searchBarField()->hasFocus());
        QCOMPARE(page->listViewController()->viewModel()->goodsAt(0)->goodsId, 81001);
        QCOMPARE(page->listViewController()->viewModel()->searchKey, QStringLiteral("T恤"));
    }

    // Leading and trailing blanks go with the text; no result names it in the empty state, and
    // a second search replaces the list and the name.
    void emptyStateNamesTheText()
    {
        ECGoodsSearchController *page = openSearch();
        QVERIFY(page);
        QVERIFY(search(page, QStringLiteral("批量")));
        ECGoodsSearchListController *list = page->listViewController();
        QTRY_COMPARE(list->viewModel()->dataList().size(), 10);
        QVERIFY(search(page, QStringLiteral(" 卫衣 ")));
        QTRY_VERIFY(list->tableView()->isEmptyDataSetVisible());
        QCOMPARE(lastQuery().value("search").toString(), QStringLiteral(" 卫衣 "));
        QCOMPARE(list->viewModel()->dataList().size(), 0);
        const QString shown = emptyText(list->tableView());
        QVERIFY2(shown.contains(QStringLiteral("未搜索到")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral(" \u201C 卫衣 \u201D")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("#111111")), qPrintable(shown));
        QVERIFY(search(page, QStringLiteral("<b>没有</b>")));
        QTRY_VERIFY(emptyText(list->tableView()).contains(QStringLiteral("&lt;b&gt;没有&lt;/b&gt;")));
        QVERIFY(!emptyText(list->tableView()).contains(QStringLiteral("卫衣")));
    }

    // Paging by pulling up goes on with the text searched for.
    void pagingKeepsTheText()
    {
        ECGoodsSearchController *page = openSearch();
        QVERIFY(page);
        QVERIFY(search(page, QStringLiteral("批量")));
        ECGoodsSearchListController *list = page->listViewController();
        QTRY_COMPARE(list->viewModel()->dataList().size(), 10);
        QTRY_VERIFY(list->haveMoreDatas());
        page->searchBar()->setText(QStringLiteral("未发送的文字"));
        list->tableViewDidTriggerFooterRefresh();
        QTRY_COMPARE(list->viewModel()->dataList().size(), 19);
        const QJsonObject sent = lastQuery();
        QCOMPARE(sent.value("search").toString(), QStringLiteral("批量"));
        QCOMPARE(sent.value("start").toInt(), 10);
        QCOMPARE(sent.value("pageIndex").toInt(), 2);
        QTRY_VERIFY(!list->haveMoreDatas());
    }
};

QN_TEST_MAIN(tst_ECGoodsSearchController)
#include "tst_ECGoodsSearchController.moc"

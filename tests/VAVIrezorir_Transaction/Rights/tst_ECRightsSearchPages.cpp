// The after-sale search pages against the sandbox gateway, as a user works them: the entry
// page's title, type menu (by kind) and keyboard, the grid of statuses (every third separator
// hidden), a search by number over every status, one through a status shortcut (its title and
// its status sent), a chosen search type sent, an empty text that sends nothing, the keyboard
// back after returning, and the exchange kind's embedded exchange list.

#include "ECExchangeRightsListViewController.h"
#include "ECRightsHandleTableViewCell.h"
#include "ECRightsListViewController.h"
#include "ECRightsPageTest.h"
#include "ECRightsSearchCollectionView.h"
#include "ECRightsSearchListViewController.h"
#include "ECRightsSearchViewController.h"
#include "ECTestOrders.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNFilterViewController.h"
#include "QNRefreshControl.h"
#include "QNTestMain.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
const QString kRsearchListPath = QStringLiteral("/zodud/ec/rights/rightsList");
const QString kRsearchRights = QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all");

QList<ECOrderTypesItemModel> rsearchStatuses(int count)
{
    static const QStringList names{"待处理", "待买家退货", "待商家收货", "退款中", "已完成", "已关闭", "退款失败"};
    QList<ECOrderTypesItemModel> statuses;
    for (int i = 0; i < count; ++i) {
        ECOrderTypesItemModel item;
        item.name = names.value(i, QStringLiteral("状态%1").arg(i));
        item.value = qint64(i + 1);
        statuses.append(item);
    }
    return statuses;
}
} // namespace

class tst_ECRightsSearchPages : public ECRightsPageTest
{
    Q_OBJECT

    ECRightsSearchViewController *openEntry(qint64 type, int statuses = 7)
    {
        auto *root = top();
        ECRightsSearchViewController *page = ECRightsSearchViewController::open(root, {rsearchStatuses(statuses), type}, false);
        if (!page || !QNTestRunner::waitFor([&] { return stackSettled() && top() == page && page->isVisible(); }))
            return nullptr;
        return page;
    }

    ECRightsSearchListViewController *resultOnTop()
    {
        ECRightsSearchListViewController *page = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            page = qobject_cast<ECRightsSearchListViewController *>(top());
            return page && stackSettled() && page->isVisible() && QNTestTransfers::running() == 0;
        });
        return shown ? page : nullptr;
    }

    // The "param" objects of the requests on the route after the first `skip` of them, as received.
    QList<QJsonObject> paramsSince(const QString &route, int skip) const
    {
        QList<QJsonObject> params;
        for (const SandboxGateway::Received &request : m_gateway->received()) {
            if (request.routeKey == route)
                params << QJsonDocument::fromJson(request.body).object().value(QStringLiteral("param")).toObject();
        }
        const int total = m_gateway->count(route);
        // received() keeps the most recent requests only: drop what precedes the first new one.
        return params.mid(qMax(0, int(params.size()) - (total - skip)));
    }

private slots:
    void initTestCase() { QVERIFY(startStage()); }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, kRsearchRights));
        QNTestToast::clearAll();
    }

    // The entry page: its title, the first type, the keyboard on the field, the grid of the
    // statuses with every third separator hidden, the type menu by kind.
    void entryPage_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QList<qint64>>("codes");
        QTest::newRow("after-sale") << qint64(1) << QStringList{"售后单号", "订单编号", "外部售后单号", "外部订单编号"}
                                    << QList<qint64>{1, 2, 6, 5};
        QTest::newRow("exchanges") << qint64(2) << QStringList{"售后单号", "换货单号"} << QList<qint64>{1, 3};
    }
    void entryPage()
    {
        QFETCH(qint64, type);
        QFETCH(QStringList, menu);
        QFETCH(QList<qint64>, codes);
        ECRightsSearchViewController *page = openEntry(type);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("搜索订单"));
        QCOMPARE(page->typeBtn()->currentTitle(), QStringLiteral("售后单号"));
        QTRY_VERIFY(page->textField()->hasFocus());
        const QList<ECRightsSearchCollectionViewCell *> cells = page->searchCollectView()->cells();
        QCOMPARE(cells.size(), 7);
        for (int i = 0; i < cells.size(); ++i) {
            QCOMPARE(cells.at(i)->cellTitleButton()->currentTitle(), rsearchStatuses(7).at(i).name);
            QCOMPARE(cells.at(i)->cellSepLine()->isHidden(), i == 2 || i == 5);
            QVERIFY(cells.at(i)->isVisible());
        }

        QVERIFY(QNTestInput::tap(page->typeArrowBtn()));
        QNFilterViewController *list = page->filterViewController();
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible() && !list->isAnimating());
        QVERIFY(page->typeArrowBtn()->isSelected());
        QStringList shown;
        for (const QVariant &title : list->dataList())
            shown << title.toString();
        QCOMPARE(shown, menu);
        // The last type chosen shows on the button; the arrow drops back.
        QN_TAP_ROW(list->tableView(), {0, int(menu.size()) - 1});
        QTRY_COMPARE(page->typeBtn()->currentTitle(), menu.constLast());
        QTRY_VERIFY(!page->typeArrowBtn()->isSelected());
        // Each type goes to the server as its own code.
        QList<qint64> sent;
        for (const ECOrderTypesItemModel &item : page->viewModel()->searchTypeArray())
            sent << item.value.toLongLong();
        QCOMPARE(sent, codes);
        QCOMPARE(page->viewModel()->searchType(), codes.constLast());
    }

    // "搜索" with a number: a result page titled "搜索订单" whose list asks for every status.
    // The return key does the same. Back on the entry page the keyboard comes up again.
    void searchByNumber()
    {
        ECRightsSearchViewController *page = openEntry(1);
        QVERIFY(page);
        const int before = m_gateway->count(kRsearchListPath);
        QVERIFY(QNTestInput::type(page->textField(), QStringLiteral("2026121800000004")));
        QVERIFY(QNTestInput::tap(page->searchButton()));
        ECRightsSearchListViewController *result = resultOnTop();
        QVERIFY(result);
        QCOMPARE(result->windowTitle(), QStringLiteral("搜索订单"));
        QCOMPARE(result->textField()->text(), QStringLiteral("2026121800000004"));
        QTRY_COMPARE(m_gateway->count(kRsearchListPath), before + 1);
        const QJsonObject sent = m_gateway->lastParam(kRsearchListPath);
        QCOMPARE(sent.value("keyWord").toString(), QStringLiteral("2026121800000004"));
        QCOMPARE(sent.value("searchType").toInt(), 1);
        QVERIFY(!sent.contains("rightsStatus"));
        QCOMPARE(sent.value("pageIndex").toInt(), 1);
        QVERIFY(result->rightsListViewController()->isVisible());
        QVERIFY(!result->findChild<ECExchangeRightsListViewController *>());

        // Back as a user goes back: the bar's back button.
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(result);
        QVERIFY(back && QNTestInput::tap(back->customView()));
        QTRY_VERIFY(stackSettled() && top() == page);
        QTRY_VERIFY(page->textField()->hasFocus());

        // The return key searches as the button does.
        QVERIFY(QNTestInput::key(page->textField(), Qt::Key_Return));
        QVERIFY(resultOnTop());
        QTRY_COMPARE(m_gateway->count(kRsearchListPath), before + 2);
    }

    // A status shortcut: its name in the title and its value sent; a chosen type is sent too,
    // and a type changed on the result page counts at its next search.
    void searchWithStatus()
    {
        ECRightsSearchViewController *page = openEntry(1);
        QVERIFY(page);
        QVERIFY(QNTestInput::tap(page->typeBtn()));
        QNFilterViewController *menu = page->filterViewController();
        QTRY_VERIFY(menu && menu->isVisible() && !menu->isAnimating());
        QN_TAP_ROW(menu->tableView(), {0, 3}); // "外部订单编号"
        QTRY_COMPARE(page->typeBtn()->currentTitle(), QStringLiteral("外部订单编号"));
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(QNTestInput::type(page->textField(), QStringLiteral("WX20261218")));
        const int before = m_gateway->count(kRsearchListPath);
        QVERIFY(QNTestInput::tap(page->searchCollectView()->cells().at(1)->cellTitleButton()));
        ECRightsSearchListViewController *result = resultOnTop();
        QVERIFY(result);
        QCOMPARE(result->windowTitle(), QStringLiteral("搜索待买家退货订单"));
        QTRY_COMPARE(m_gateway->count(kRsearchListPath), before + 1);
        QJsonObject sent = m_gateway->lastParam(kRsearchListPath);
        QCOMPARE(sent.value("rightsStatus").toInt(), 2);
        QCOMPARE(sent.value("searchType").toInt(), 5);
        QCOMPARE(sent.value("keyWord").toString(), QStringLiteral("WX20261218"));
        QCOMPARE(result->rightsListViewController()->status().toInt(), 2);

        // The type changed here is sent at the next search.
        QVERIFY(QNTestInput::tap(result->typeArrowBtn()));
        QNFilterViewController *again = result->filterViewController();
        QTRY_VERIFY(again && again->isVisible() && !again->isAnimating());
        QN_TAP_ROW(again->tableView(), {0, 1}); // "订单编号"
        QTRY_VERIFY(!again->isVisible());
        QCOMPARE(m_gateway->count(kRsearchListPath), before + 1);
        QVERIFY(QNTestInput::tap(result->searchButton()));
        QTRY_COMPARE(m_gateway->count(kRsearchListPath), before + 2);
        sent = m_gateway->lastParam(kRsearchListPath);
        QCOMPARE(sent.value("searchType").toInt(), 2);
        QCOMPARE(sent.value("rightsStatus").toInt(), 2);
    }

    // A case found by its number over every status: agreed from its row, it stays in the list
    // with its new status and without the operation it no longer offers.
    void agreeKeepsRowInEveryStatus()
    {
        ECRightsSearchViewController *page = openEntry(1);
        QVERIFY(page);
        QVERIFY(QNTestInput::type(page->textField(), QStringLiteral("9203")));
        QVERIFY(QNTestInput::tap(page->searchButton()));
        ECRightsSearchListViewController *result = resultOnTop();
        QVERIFY(result);
        ECRightsListViewController *list = result->rightsListViewController();
        QTRY_VERIFY(list->tableView()->numberOfRowsInSection(0) == 1 && QNTestTransfers::running() == 0);
        QCOMPARE(list->listViewModel()->rowAt(0)->rightsId, qint64(9203));
        auto *cell = qobject_cast<ECRightsHandleTableViewCell *>(list->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        QCOMPARE(cell->rightsStyleLabel()->text(), QStringLiteral("待商家处理"));
        QAbstractButton *agree = barButtonTitled(cell->buttonsView(), QStringLiteral("同意退货"));
        QVERIFY(agree);
        QVERIFY(QNTestInput::tap(agree));
        QVERIFY(answerAlert(QStringLiteral("确认同意买家的退货退款申请？"), QStringLiteral("确认")));
        QTRY_COMPARE(list->listViewModel()->rowAt(0) ? list->listViewModel()->rowAt(0)->rightsStatus : 0, qint64(2));
        QTRY_VERIFY(QNTestTransfers::running() == 0 && !list->isLoadingShown());
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 1);
        cell = qobject_cast<ECRightsHandleTableViewCell *>(list->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        QCOMPARE(cell->rightsStyleLabel()->text(), QStringLiteral("待买家退货"));
        QVERIFY(!barButtonTitled(cell->buttonsView(), QStringLiteral("同意退货")));
    }

    // An empty text opens a result page whose list sends nothing and stays empty.
    void emptyText()
    {
        ECRightsSearchViewController *page = openEntry(1);
        QVERIFY(page);
        const int before = m_gateway->count(kRsearchListPath);
        QVERIFY(QNTestInput::tap(page->searchButton()));
        ECRightsSearchListViewController *result = resultOnTop();
        QVERIFY(result);
        QCOMPARE(m_gateway->count(kRsearchListPath), before);
        QCOMPARE(result->rightsListViewController()->tableView()->numberOfRowsInSection(0), 0);
        QVERIFY(QNTestInput::tap(result->searchButton()));
        QVERIFY(QNTestTransfers::running() == 0);
        QCOMPARE(m_gateway->count(kRsearchListPath), before);
    }

    // The exchange kind embeds the exchange list, which runs the search.
    void exchangeKind()
    {
        ECRightsSearchViewController *page = openEntry(2);
        QVERIFY(page);
        const QString exchangeApi = QStringLiteral("VAVIrezorir.rights.getExchangeRightsList");
        const int before = m_gateway->count(exchangeApi);
        QVERIFY(QNTestInput::type(page->textField(), QStringLiteral("9007")));
        QVERIFY(QNTestInput::tap(page->searchButton()));
        ECRightsSearchListViewController *result = resultOnTop();
        QVERIFY(result);
        QVERIFY(!result->findChild<ECRightsListViewController *>());
        QVERIFY(result->findChild<ECExchangeRightsListViewController *>());
        // The exchange list loads as it always does, then the search reloads it while that first
        // load runs. Both are on their way at once, so the gateway may take them in either order:
        // the search's request is the last one the list sent, the one carrying the key.
        QTRY_VERIFY(m_gateway->count(exchangeApi) > before);
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        const QList<QJsonObject> sent = paramsSince(exchangeApi, before);
        QJsonObject search;
        int withoutKey = 0;
        for (const QJsonObject &param : sent) {
            if (param.contains("keyWord"))
                search = param;
            else
                ++withoutKey;
        }
        QVERIFY(withoutKey <= 1);
        QCOMPARE(search.value("keyWord").toString(), QStringLiteral("9007"));
        QCOMPARE(search.value("statuses").toInt(), -100);
    }
};

QN_TEST_MAIN(tst_ECRightsSearchPages)
#include "tst_ECRightsSearchPages.moc"

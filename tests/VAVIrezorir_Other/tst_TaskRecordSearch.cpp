// The task search as a user meets it: the list of the tab it came from shows at once; a blank
// text is refused with "请输操作账号" and sends nothing; a search by operating account sends
// the text as typed, searchType 1 and no status condition (the list keeps its status); a search
// that finds nothing says so; a second search replaces the first from page 1.

#include "QNTestMain.h"
#include "ECTaskRecordCenterViewModel.h"
#include "ECTaskRecordSubController.h"
#include "PZToastOverlay.h"
#include "PZToastPresenter.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "PZThemeManager.h"
#include "TaskRecordSearchController.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSearchListApi = QStringLiteral("VAVIrezorir.commonTask.queryTaskList");
} // namespace

// Cases drive the real page with typed text, taps and keys, then look at two sides: the request
// the gateway received last, and what the table and the toasts show.
class tst_TaskRecordSearch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Borrowed from m_stage, which starts the gateway and ends it in finish; nothing here deletes
    // it.
    SandboxGateway *m_gateway = nullptr;

    // The search page as the centre opens it from the "已完成" tab (status 2).
    TaskRecordSearchController *openSearch()
    {
        auto *page = new TaskRecordSearchController();
        // Status and query parameter are set before the page is pushed, because its first list
        // request already carries both.
        page->setStatus(2);
        page->setQueryParameter(ECTaskRecordCenterViewModel::getQueryParameterTaskType(0, 0, 0, 2));
        m_stage.push(page);
        // Waiting for the first ten rows means the opening request is over when a case starts, so
        // request counts taken afterwards are not disturbed by it. The lambda is there because the
        // macro returns without a value on failure, while this function returns a page.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(rows(page), 10, QNTestRunner::kPatienceMs); }();
        return page;
    }

    static int rows(TaskRecordSearchController *page)
    {
        // Read from the table view and not from the view model, so the count is what the user
        // would see.
        return page->listViewController()->tableView()->numberOfRowsInSection(0);
    }

    // A toast with the text, from the page or from the network layer.
    bool searchToastShown(const QString &message) const
    {
        // Messages can come by two routes, and a case need not know which: the presenter's list of
        // recent messages is looked at first, then the overlay of every top-level window.
        if (PZToastPresenter::recentMessages().contains(message))
            return true;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (PZToastOverlay::isShowing(window, message))
                return true;
        }
        return false;
    }

    // The empty state's text, as the list shows it.
    static QString emptyText(TaskRecordSearchController *page)
    {
        // Searches all labels below the table and takes the first visible one containing "任务".
        // Hidden labels are passed over, so an empty state that is not showing gives an empty
        // string. Callers use it on lists without rows, and repeat it until the text appears.
        const QList<QLabel *> labels = page->listViewController()->tableView()->findChildren<QLabel *>();
        for (QLabel *label : labels)
            if (label->isVisible() && label->text().contains(QStringLiteral("任务")))
                return label->text();
        return QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        // Available once the stage has started, and needed by the line below to register the
        // business.
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        // No toast left over from the case before.
        QNSVP::dismissAll();
        // Each case pushes a page of its own, so the stage is reset before the next one.
        QVERIFY(m_stage.reset());
    }

    void showsTheTabsTasksAtOnce()
    {
        TaskRecordSearchController *page = openSearch();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("搜索任务"));
        QCOMPARE(page->searchBarTextFild()->placeholderText(), QStringLiteral("请输操作账号"));
        QCOMPARE(page->searchBtn()->text(), QStringLiteral("搜索"));
        QN_REACHABLE(page->searchBarTextFild());
        QN_REACHABLE(page->searchBtn());
        // The magnifier takes a 40 × 30 place before the text; typing starts right of it.
        const auto *icon = page->searchBarTextFild()->findChild<QLabel *>(QStringLiteral("searchIcon"));
        QVERIFY(icon && icon->isVisible());
        QCOMPARE(icon->geometry(), QRect(0, 0, 40, 30));
        const QRect caret = page->searchBarTextFild()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The field is still empty, so the caret stands where the first character will go. Its x
        // position is printed when the check fails.
        QVERIFY2(caret.center().x() >= 40, qPrintable(QString::number(caret.center().x())));
        const QJsonObject param = m_gateway->lastParam(kSearchListApi);
        QCOMPARE(param.value("status").toInteger(), 2);
        QCOMPARE(param.value("queryParameter").toObject().value("taskStatus").toInteger(), 2);
        // Before any search the query is narrowed by taskStatus and has no search key. A search
        // turns this round: search is present and taskStatus is gone.
        QVERIFY(!param.value("queryParameter").toObject().contains("search"));
    }

    void blankTextIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        // The two ways of searching refuse a blank text differently: the button shows the message,
        // the return key does nothing visible. Neither sends a request.
        QTest::addColumn<bool>("byButton");
        QTest::newRow("nothing, button") << "" << true;
        QTest::newRow("three spaces, button") << "   " << true;
        QTest::newRow("three spaces, return key") << "   " << false;
    }

    void blankTextIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, byButton);
        TaskRecordSearchController *page = openSearch();
        QVERIFY(page);
        // Taken after the opening load has finished, so any increase comes from the tap or the
        // key.
        const int before = m_gateway->count(kSearchListApi);
        if (!text.isEmpty())
            QN_TYPE(page->searchBarTextFild(), text);
        if (byButton) {
            QN_TAP(page->searchBtn());
            QTRY_VERIFY_WITH_TIMEOUT(QNSVP::isShowing() && QNSVP::lastMessage() == QStringLiteral("请输操作账号"), QNTestRunner::kPatienceMs);
        } else {
            QN_KEY(page->searchBarTextFild(), Qt::Key_Return);
            // There is no event to wait for when nothing should happen. Pending events are run
            // first, so that a message or request already queued would be seen by the checks.
            QCoreApplication::processEvents();
            QVERIFY(!QNSVP::isShowing());
        }
        QCoreApplication::processEvents();
        QCOMPARE(m_gateway->count(kSearchListApi), before);
        QCOMPARE(rows(page), 10); // the list stays as it was
    }

    void searchSendsTheTextAsTyped_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("button") << true;
        QTest::newRow("return key") << false;
    }

    void searchSendsTheTextAsTyped()
    {
        QFETCH(bool, byButton);
        TaskRecordSearchController *page = openSearch();
        QVERIFY(page);
        QN_TYPE(page->searchBarTextFild(), QStringLiteral("13800000001"));
        if (byButton)
            QN_TAP(page->searchBtn());
        else
            QN_KEY(page->searchBarTextFild(), Qt::Key_Return);
        // The sandbox has ten tasks started by that account.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->lastParam(kSearchListApi).value("queryParameter").toObject().value("search"),
                                  QJsonValue(QStringLiteral("13800000001")), QNTestRunner::kPatienceMs);
        const QJsonObject param = m_gateway->lastParam(kSearchListApi);
        QCOMPARE(param.value("status").toInteger(), 2);
        QCOMPARE(param.value("pageIndex").toInt(), 1);
        const QJsonObject query = param.value("queryParameter").toObject();
        QCOMPARE(query.value("searchType").toInteger(), 1);
        // The search leaves taskStatus out of the query, while the status at the top level stays
        // 2.
        QVERIFY(!query.contains("taskStatus"));
        QCOMPARE(query.value("bizType").toInteger(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(rows(page), 10, QNTestRunner::kPatienceMs);
        // The list had ten rows before the search as well, so the row count does not mark the end
        // of the load. The refresh header does, by no longer refreshing.
        QTRY_VERIFY_WITH_TIMEOUT(!page->listViewController()->tableView()->refreshHeader()->isRefreshing(), QNTestRunner::kPatienceMs);
    }

    void spacesAroundAreKept()
    {
        TaskRecordSearchController *page = openSearch();
        QVERIFY(page);
        // Not blank, because of the letter, so it is sent, and with both spaces. The blank check
        // decides only whether to search and does not trim what is sent.
        QN_TYPE(page->searchBarTextFild(), QStringLiteral(" a "));
        QN_TAP(page->searchBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->lastParam(kSearchListApi).value("queryParameter").toObject().value("search"),
                                  QJsonValue(QStringLiteral(" a ")), QNTestRunner::kPatienceMs);
    }

    void nothingFoundAndASecondSearch()
    {
        TaskRecordSearchController *page = openSearch();
        QVERIFY(page);
        QN_TYPE(page->searchBarTextFild(), QStringLiteral("wangwu"));
        QN_TAP(page->searchBtn());
        // The rows fall from ten to none. Waiting for this first means the label found next
        // belongs to the empty list and not to a row.
        QTRY_COMPARE_WITH_TIMEOUT(rows(page), 0, QNTestRunner::kPatienceMs);
        // The empty text quotes what was searched for, unlike the plain "暂无任务" of a list without a
        // search.
        QTRY_COMPARE_WITH_TIMEOUT(emptyText(page), QStringLiteral("未搜索到\u2019wangwu\u2018相关任务"), QNTestRunner::kPatienceMs);

        // The second text replaces the first and loads from page 1.
        QN_TYPE(page->searchBarTextFild(), QStringLiteral("13800000002"));
        QN_TAP(page->searchBtn());
        // Five tasks fit on one page of ten, and the count moves from 0 to 5, so it shows by
        // itself that the second answer has arrived.
        QTRY_COMPARE_WITH_TIMEOUT(rows(page), 5, QNTestRunner::kPatienceMs);
        const QJsonObject param = m_gateway->lastParam(kSearchListApi);
        QCOMPARE(param.value("pageIndex").toInt(), 1);
        QCOMPARE(param.value("queryParameter").toObject().value("search").toString(), QStringLiteral("13800000002"));
    }

    void failedSearchKeepsTheRows_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        // The two rows fail at different places. Here the toast repeats the server's own errmsg;
        // below, errcode is 0 but pageList is a string, and the toast is the app's fixed text.
        QTest::newRow("server error") << QJsonObject{{"errcode", "500100"}, {"errmsg", "系统繁忙，请稍后再试"}}
                                      << "系统繁忙，请稍后再试";
        QTest::newRow("task page of the wrong kind")
            << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"totalCount", 3}, {"pageList", "三条"}}}}
            << "任务列表数据异常，请稍后重试";
    }

    void failedSearchKeepsTheRows()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        TaskRecordSearchController *page = openSearch();
        QVERIFY(page);
        // Set only after openSearch, which needs ten rows from a good answer. Set earlier, the
        // opening load itself would fail.
        m_gateway->setFixture(kSearchListApi, answer);
        QN_TYPE(page->searchBarTextFild(), QStringLiteral("13800000001"));
        QN_TAP(page->searchBtn());
        QTRY_VERIFY_WITH_TIMEOUT(searchToastShown(toast), QNTestRunner::kPatienceMs);
        // The refresh must also end on failure. Only then are the rows counted, when nothing more
        // can change them.
        QTRY_VERIFY_WITH_TIMEOUT(!page->listViewController()->tableView()->refreshHeader()->isRefreshing(), QNTestRunner::kPatienceMs);
        QCOMPARE(rows(page), 10); // what was listed stays
    }

    void emptyListWithoutSearch()
    {
        // Built by hand, since openSearch waits for ten rows and this status has none.
        auto *page = new TaskRecordSearchController();
        page->setStatus(9); // a status the sandbox has no tasks for
        page->setQueryParameter(ECTaskRecordCenterViewModel::getQueryParameterTaskType(0, 0, 0, 9));
        m_stage.push(page);
        QTRY_COMPARE_WITH_TIMEOUT(emptyText(page), QStringLiteral("暂无任务"), QNTestRunner::kPatienceMs);
    }
};

QN_TEST_MAIN(tst_TaskRecordSearch)
#include "tst_TaskRecordSearch.moc"

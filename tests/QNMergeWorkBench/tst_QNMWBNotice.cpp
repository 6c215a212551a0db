// Announcements against the sandbox gateway: the type bar and its pages, paged lists with their
// cards and empty state, opening a card, and the detail shown as untrusted HTML.

#include "QNTestMain.h"
#include "ASCollectionData.h"
#include "PZAnimationClock.h"
#include "PZNetworkDomainManager.h"
#include "QNMWBPublicMenuBar.h"
#include "QNMWBPublicMenuBarCVCell.h"
#include "QNMWBPublicNoticeCell.h"
#include "QNTestLines.h"
#include "QNMWBPublicNoticeController.h"
#include "QNMWBPublicNoticeDetailController.h"
#include "QNMWBPublicNoticeDetailViewModel.h"
#include "QNMWBPublicNoticeModel.h"
#include "QNMWBPublicNoticeSubPageController.h"
#include "QNMWBPublicNoticeTagView.h"
#include "QNMergeWorkBenchModule.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNRefreshControl.h"
#include "QNTestInput.h"
#include "QNTestBadAnswers.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {
// The gateway files fixtures, behaviours and received requests under this name, so all of them
// have to use the same string.
const QString kListApi = QString::fromLatin1(QNMWBPublicNoticeViewModel::kListApiName);

// The parameters of the list requests received since init() last emptied the record, so first()
// and last() speak of the running case alone.
QList<QJsonObject> noticeRequests(const SandboxGateway &gateway)
{
    return QNTestRequests::params(gateway, kListApi);
}
} // namespace

class tst_QNMWBNotice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory and before the window: members are destroyed in reverse order,
    // so the window goes first, then the gateway, then its directory.
    std::unique_ptr<SandboxGateway> m_gateway;
    std::unique_ptr<QNNavigationViewController> m_nav;

    // Shows a fresh notice page in a phone-sized window. The old window is dropped explicitly
    // first, because assigning the new one would build it while the old page was still alive. The
    // page belongs to the window, so its pointer is good only until the next call.
    QNMWBPublicNoticeSubPageController *openNotices()
    {
        m_nav.reset();
        auto *page = new QNMWBPublicNoticeSubPageController;
        m_nav = std::make_unique<QNNavigationViewController>(page);
        m_nav->resize(375, 812);
        m_nav->show();
        // QVERIFY returns without a value and cannot be used in a function that returns a pointer,
        // so a window that does not appear is reported as null and callers check the result.
        if (!QTest::qWaitForWindowExposed(m_nav.get()))
            return nullptr;
        return page;
    }

    // Pages exist only once the types have been answered, so callers check for four child
    // controllers first. A child of another class gives null.
    QNMWBPublicNoticeController *listAt(QNMWBPublicNoticeSubPageController *page, int index)
    {
        return qobject_cast<QNMWBPublicNoticeController *>(page->childControllerAtIndex(index));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        // The gateway's base URL is known only after it has started, so the domain is set after
        // that check and before any page sends a request.
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        QNNetworkGlobal::sharedInstance().setVid("v-7", "一号店", "2", "1/7", "门店", "mer-1");
        QNMergeWorkBenchModule::registerModule();
    }

    // The window goes before the gateway stops, so no page is left that could still send it a
    // request.
    void cleanupTestCase()
    {
        m_nav.reset();
        m_gateway->stop();
    }

    // Runs before every case and every data row. It also cleans up after a case that stopped at a
    // failed check before its own clearing calls, and it resets the request counts that the cases
    // compare with exact numbers.
    void init()
    {
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
    }

    // The 123 milliseconds are cut by the whole division. Tags make the row 34.5 higher, 119.5
    // against 85. A time that is no number falls back to the epoch here, where the workbench
    // message in the model test gives an empty text.
    void modelKeepsLocalTimeAndHeight()
    {
        const qint64 ms = 1765936800123;
        const auto row = QNModelMapper::map<QNMWBPublicNoticeModel>(
            QJsonObject{{"id", 42}, {"title", "t"}, {"createTime", QString::number(ms)}, {"annLabel", QJsonArray{"a", "b"}}});
        QCOMPARE(row.annId, QString("42"));
        QCOMPARE(row.createTime(), QDateTime::fromSecsSinceEpoch(ms / 1000).toString("yyyy/MM/dd HH:mm"));
        QCOMPARE(row.rowHeight(), 119.5);
        const auto bare = QNModelMapper::map<QNMWBPublicNoticeModel>(QJsonObject{{"createTime", "soon"}});
        QCOMPARE(bare.rowHeight(), 85.0);
        QCOMPARE(bare.createTime(), QDateTime::fromSecsSinceEpoch(0).toString("yyyy/MM/dd HH:mm"));
    }

    void detailTextLosesOneLevelOfEscaping_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tags") << "&lt;p class=&quot;a&quot;&gt;x&lt;/p&gt;" << "<p class=\"a\">x</p>";
        QTest::newRow("apostrophe") << "it&apos;s" << "it's";
        // Guards the order of replacement: turning "&amp;" into "&" before the other entities are
        // handled would yield "&lt;b&gt;" halfway and then "<b>", two levels instead of one.
        QTest::newRow("double escaped stays an entity") << "&amp;lt;b&amp;gt;" << "&lt;b&gt;";
        QTest::newRow("plain") << "<b>x</b>" << "<b>x</b>";
    }

    void detailTextLosesOneLevelOfEscaping()
    {
        QFETCH(QString, server);
        QFETCH(QString, shown);
        QNMWBPublicNoticeDetailViewModel model;
        model.setHTMLString(server);
        QCOMPARE(model.HTMLString(), shown);
    }

    // Follows the types from the answer to the bar, the pages and their requests. Lists load when
    // their page is first shown: four pages exist, yet one request is out until the second chip is
    // tapped.
    void typesBecomeBarAndPages()
    {
        QNMWBPublicNoticeSubPageController *page = openNotices();
        QVERIFY(page);
        QTRY_VERIFY(page->headerView()->isVisible());
        const QList<QNMWBPublicMenuBarCVCell *> chips = page->headerView()->cells();
        QStringList titles;
        for (auto *chip : chips)
            titles << chip->titleLabel()->text();
        QCOMPARE(titles, (QStringList{"全部", "系统公告", "活动公告", "版本更新"}));
        QCOMPARE(page->numbersOfChildControllers(), 4);
        // The pages begin 52 down, which leaves that strip to the type bar.
        QCOMPARE(page->contentFrame().top(), 52.0);
        // "全部" lists all types: its request carries no type.
        QTRY_COMPARE(noticeRequests(*m_gateway).size(), 1);
        QVERIFY(!noticeRequests(*m_gateway).first().contains("annType"));
        QCOMPARE(noticeRequests(*m_gateway).first().value("pageNum").toInt(), 1);
        QCOMPARE(noticeRequests(*m_gateway).first().value("pageSize").toInt(), 10);

        QN_TAP(chips.at(1));
        QCOMPARE(page->selectedIndex(), 1);
        // Exactly 2 also shows that the first page did not ask again when it was left.
        QTRY_COMPARE(noticeRequests(*m_gateway).size(), 2);
        QCOMPARE(noticeRequests(*m_gateway).last().value("annType").toString(), QString("SYSTEM"));
        QNMWBPublicNoticeController *system = listAt(page, 1);
        QTRY_COMPARE(system->tableView()->numberOfRowsInSection(0), 6);

        // An empty type shows "暂无公告".
        QN_TAP(page->headerView()->cells().at(3));
        QNMWBPublicNoticeController *empty = listAt(page, 3);
        QTRY_VERIFY(empty->tableView()->findChild<QLabel *>() != nullptr);
        bool emptyShown = false;
        // The lambda is called anew at each retry and looks the labels up again, because the empty
        // state may be created or shown between two tries. Visibility counts as well as text,
        // since a hidden label would also be found.
        QTRY_VERIFY([&] {
            for (QLabel *label : empty->tableView()->findChildren<QLabel *>())
                if (label->isVisible() && label->text() == "暂无公告")
                    emptyShown = true;
            return emptyShown;
        }());
    }

    // A sideways swipe over a list moves to the next type and the bar follows.
    void swipeMovesToTheNeighbouringType()
    {
        QNMWBPublicNoticeSubPageController *page = openNotices();
        QVERIFY(page);
        QTRY_COMPARE(page->numbersOfChildControllers(), 4);
        QNMWBPublicNoticeController *all = listAt(page, 0);
        QTRY_COMPARE(all->tableView()->numberOfRowsInSection(0), 10);
        // Rows can be there before the refresh header has finished, so the swipe waits for both.
        QTRY_VERIFY(!all->tableView()->refreshHeader()->isRefreshing());
        QList<QNMWBPublicNoticeDetailController::Args> pushed;
        // Records what a tapped card would open. A swipe starts with a press on a card, so it
        // could be mistaken for a tap; the list must stay empty.
        page->pushBlock = [&](const QNMWBPublicNoticeDetailController::Args &detail) { pushed.append(detail); };
        QN_SWIPE(all->tableView()->viewport(), QPoint(-200, 0));
        QTRY_COMPARE(page->selectedIndex(), 1);
        QVERIFY(page->headerView()->cells().at(1)->isSelected());
        QVERIFY(pushed.isEmpty()); // the swipe opened no announcement
        // Keeps last() below from being called on an empty list.
        QTRY_VERIFY(!noticeRequests(*m_gateway).isEmpty());
        QTRY_COMPARE(noticeRequests(*m_gateway).last().value("annType").toString(), QString("SYSTEM"));
        QNMWBPublicNoticeController *system = listAt(page, 1);
        QTRY_COMPARE(system->tableView()->numberOfRowsInSection(0), 6);
        QTRY_VERIFY(!system->tableView()->refreshHeader()->isRefreshing());
        // The way back: a swipe to the right from index 1 returns to index 0, and the bar's
        // selection has to follow in this direction too.
        QN_SWIPE(system->tableView()->viewport(), QPoint(200, 0));
        QTRY_COMPARE(page->selectedIndex(), 0);
        QVERIFY(page->headerView()->cells().at(0)->isSelected());
    }

    // A refusal by the server, with an error code in a well-formed answer, as opposed to the
    // unreadable answers in the next case.
    void failedTypesLeaveAnEmptyBar()
    {
        SandboxGateway::Behaviour refusal;
        refusal.errcode = "500";
        refusal.errmsg = "系统繁忙";
        m_gateway->setBehaviour(QString::fromLatin1(QNMWBPublicNoticeSubPageViewModel::kTypesApiName), refusal);
        QNMWBPublicNoticeSubPageController *page = openNotices();
        QVERIFY(page);
        // No chips and no pages is also the state before the answer, so the test waits for the bar
        // to show before it checks for them.
        QTRY_VERIFY(page->headerView()->isVisible());
        QVERIFY(page->headerView()->cells().isEmpty());
        QCOMPARE(page->numbersOfChildControllers(), 0);
    }

    // Types it cannot read are told and make no bar nor pages: no list is asked under a type
    // it could not read.
    void unreadableTypesAreTold_data()
    {
        // Made huge the list is no bar to build either.
        QNTestBadAnswers::Telling telling;
        telling.huge = QStringLiteral("公告类型数据有误，请稍后重试");
        // Sets up the columns kind and message with a row for each bad answer. The kind is an
        // index into QNTestBadAnswers::kinds().
        QNTestBadAnswers::addRows(telling.huge, telling);
    }
    void unreadableTypesAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // A message left by an earlier row has the same text and would satisfy consume() below.
        QNTestToast::clearAll();
        const QString typesApi = QString::fromLatin1(QNMWBPublicNoticeSubPageViewModel::kTypesApiName);
        m_gateway->setBehaviour(typesApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QNMWBPublicNoticeSubPageController *page = openNotices();
        QVERIFY(page);
        // The request has to have arrived and its transfer to have ended; a check on running
        // transfers alone would pass before the request was sent.
        QTRY_VERIFY(m_gateway->count(typesApi) == 1 && QNTestTransfers::running() == 0);
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(page->headerView()->isVisible());
        QVERIFY(page->headerView()->cells().isEmpty());
        QCOMPARE(page->numbersOfChildControllers(), 0);
        // Without pages nothing can ask for a list.
        QCOMPARE(m_gateway->count(kListApi), 0);
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    // Good pages that leave out what a notice maps with a default: a notice without its title
    // or time is a card with those empty, a page without its rows or total is "暂无公告". A
    // notice without its id, which opens its detail, is still told.
    void sparseNotices_data()
    {
        // Titles are the rows expected in order, and message the text expected to be told. No
        // titles with no message means the empty state; no titles with a message means the answer
        // was rejected.
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("message");
        QTest::newRow("a notice without its title and time")
            << QJsonObject{{"pageInfo", QJsonObject{{"totalCount", 2},
                                                    {"data", QJsonArray{QJsonObject{{"id", 1}},
                                                                        QJsonObject{{"id", 2}, {"title", "门店营业时间调整"}}}}}}}
            << QStringList{"", "门店营业时间调整"} << QString();
        QTest::newRow("a page without its rows") << QJsonObject{{"pageInfo", QJsonObject{{"totalCount", 0}}}} << QStringList{}
                                                 << QString();
        QTest::newRow("no page at all") << QJsonObject{} << QStringList{} << QString();
        // The page is rejected as a whole: its total says 1, but no row is shown.
        QTest::newRow("a notice without its id")
            << QJsonObject{{"pageInfo", QJsonObject{{"totalCount", 1}, {"data", QJsonArray{QJsonObject{{"title", "通知"}}}}}}}
            << QStringList{} << QStringLiteral("公告数据有误，请稍后重试");
    }
    void sparseNotices()
    {
        QFETCH(QJsonObject, data);
        QFETCH(QStringList, titles);
        QFETCH(QString, message);
        QNTestToast::clearAll();
        m_gateway->setFixture(kListApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        QNMWBPublicNoticeSubPageController *page = openNotices();
        QVERIFY(page);
        QTRY_COMPARE(page->numbersOfChildControllers(), 4);
        QNMWBPublicNoticeController *all = listAt(page, 0);
        QTRY_VERIFY(m_gateway->count(kListApi) == 1 && QNTestTransfers::running() == 0);
        // The end of the transfer is not yet the end of loading, so the table is read only after
        // its empty state has a source and the header has stopped.
        QTRY_VERIFY(all->tableView()->emptyDataSetSource() && !all->tableView()->refreshHeader()->isRefreshing());
        if (!message.isEmpty())
            QVERIFY(QNTestToast::consume(message));
        QCOMPARE(all->tableView()->numberOfRowsInSection(0), titles.size());
        for (int row = 0; row < titles.size(); ++row)
            QCOMPARE(all->viewModel()->rowAt(row)->title, titles.at(row));
        bool emptyShown = false;
        for (QLabel *label : all->tableView()->findChildren<QLabel *>())
            emptyShown = emptyShown || (label->isVisible() && label->text() == QStringLiteral("暂无公告"));
        // The empty state and the message exclude each other. For the notice without an id there
        // are no titles but a message, so "暂无公告" must not be visible; for a page without rows both
        // are empty and it must be.
        QCOMPARE(emptyShown, titles.isEmpty() && message.isEmpty());
        // The expected message was consumed above, so any toast still here is one too many.
        QVERIFY(!QNTestToast::shown());
        m_gateway->clearFixtures();
    }

    // A page of notices it cannot read is told: no rows of it, no "暂无公告" under the message.
    // A good page whose notice has no title is shown.
    void unreadableListIsTold_data()
    {
        // Made huge the page is still notices the recycling list can show.
        QNTestBadAnswers::Telling telling;
        // An empty message marks a kind whose answer is expected to be shown, which sends it down
        // the same branch as the good row below.
        telling.huge.clear();
        QNTestBadAnswers::addRows(QStringLiteral("公告数据有误，请稍后重试"), telling);
        // Comes after addRows, which creates the columns this row fills. The kind -1 is no index
        // into kinds() and selects the fixture instead of a bad answer.
        QTest::newRow("good, a notice without its title") << -1 << QString();
    }
    void unreadableListIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QNTestToast::clearAll();
        if (kind < 0)
            m_gateway->setFixture(kListApi, QJsonObject{{"errcode", "0"},
                                                        {"data", QJsonObject{{"pageInfo", QJsonObject{{"totalCount", 1},
                                                                                                      {"data", QJsonArray{QJsonObject{{"id", 7}}}}}}}}});
        else
            m_gateway->setBehaviour(kListApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QNMWBPublicNoticeSubPageController *page = openNotices();
        QVERIFY(page);
        QTRY_COMPARE(page->numbersOfChildControllers(), 4);
        QNMWBPublicNoticeController *all = listAt(page, 0);
        QTRY_VERIFY(m_gateway->count(kListApi) == 1 && QNTestTransfers::running() == 0);
        if (message.isEmpty()) {
            // The two answers that reach this branch need not have the same number of notices, so
            // any row will do.
            QTRY_VERIFY(all->tableView()->numberOfRowsInSection(0) > 0);
            QVERIFY(!QNTestToast::shown());
            m_gateway->clearBehaviours();
            m_gateway->clearFixtures();
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(all->tableView()->emptyDataSetSource() && !all->tableView()->refreshHeader()->isRefreshing());
        QCOMPARE(all->tableView()->numberOfRowsInSection(0), 0);
        // The table's own state is checked as well as the labels below, so neither a shown empty
        // view nor a stray visible text gets past.
        QVERIFY(!all->tableView()->isEmptyDataSetVisible());
        for (QLabel *label : all->tableView()->findChildren<QLabel *>())
            QVERIFY(!(label->isVisible() && label->text() == QStringLiteral("暂无公告")));
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    // The list holds 12 notices at 10 to a page: the first page leaves more to come, the second
    // brings the last 2 and ends the paging. The footer refresh is called directly, so the case
    // does not depend on scrolling.
    void listPagesUntilTheTotal()
    {
        QNMWBPublicNoticeSubPageController *page = openNotices();
        QVERIFY(page);
        QTRY_COMPARE(page->numbersOfChildControllers(), 4);
        QNMWBPublicNoticeController *all = listAt(page, 0);
        QTRY_COMPARE(all->tableView()->numberOfRowsInSection(0), 10);
        QTRY_VERIFY(all->haveMoreDatas());
        // Rows with tags are 119.5 high and show them; rows without are 85 and hide line and tags.
        for (int row = 0; row < 10; ++row) {
            const auto model = all->viewModel()->rowAt(row);
            // The height given to the table must agree with the model's tags, since the table lays
            // its rows out by it.
            QCOMPARE(all->tableViewHeightForRowAtIndexPath(all->tableView(), QNIndexPath::indexPathForRow(row, 0)),
                     model->annLabel.isEmpty() ? 85.0 : 119.5);
        }
        all->tableViewDidTriggerFooterRefresh();
        QTRY_COMPARE(all->tableView()->numberOfRowsInSection(0), 12);
        QTRY_VERIFY(!all->haveMoreDatas());
        QCOMPARE(noticeRequests(*m_gateway).last().value("pageNum").toInt(), 2);
    }

    // Gives one cell a tagged notice and then a plain one, as the table does when it recycles a
    // row; whatever the first left behind must be gone.
    void cardsReuseWithoutStaleTags()
    {
        QNMWBPublicNoticeCell cell(QNTableViewCell::CellStyle::Default, "QNMWBPublicNoticeCell");
        cell.resize(375, 119);
        // A child of a window that is not shown counts as invisible, so without this the
        // visibility checks on tags and line would mean nothing.
        cell.show();
        auto tagged = std::make_shared<QNMWBPublicNoticeModel>();
        tagged->title = "门店营业时间调整";
        tagged->annLabel = {"重要", "门店"};
        cell.setBaseModel(tagged);
        QVERIFY(cell.tagView()->isVisible());
        QCOMPARE(cell.tagView()->cells().size(), 2);
        QVERIFY(cell.tagView()->cells().at(0)->isSelected()); // every tag in the selected look
        QVERIFY(cell.tagView()->cells().at(1)->isSelected());
        // The row's grey ground stays behind the card: beside the tags the card is white.
        {
            const QImage drawn = QNTestLines::drawn(&cell, 2);
            // A point 5 in from the right end of the tag view, where the two short tags do not
            // reach, converted to the cell's coordinates.
            const QPoint besideTags = cell.tagView()->mapTo(&cell, QPoint(cell.tagView()->width() - 5, 9));
            QCOMPARE(QNTestLines::at(drawn, besideTags), QColor(Qt::white));
            // 5 from the left lies outside the card, which begins at 14, so this is the row's
            // ground.
            QCOMPARE(QNTestLines::at(drawn, QPointF(5, 60)), QColor("#F9F9F9"));
        }
        // The white card 14 from the cell's sides and 10 from its top, down to its bottom; the
        // title 18 in from the card's left, right and top, 18 high.
        QCOMPARE(cell.containerView()->geometry(), QRect(14, 10, 375 - 28, 119 - 10));
        // Positions are relative to the card, which is 375 - 28 = 347 wide; less 18 on each side
        // that leaves 311 for the title.
        QCOMPARE(cell.titleLabel()->geometry(), QRect(18, 18, 375 - 28 - 36, 18));
        // The line 8 below the time, half a point high, the tags 8 below it (within the half
        // point a whole-point layout rounds).
        const int timeBottom = cell.timeLabel()->geometry().bottom() + 1;
        QCOMPARE(cell.lineView()->y() - timeBottom, 8);
        // The exact place is 16.5 below the time. Widgets sit on whole points, so 16 and 17 both
        // pass.
        QVERIFY2(qAbs(cell.tagView()->y() - (timeBottom + 8 + 0.5 + 8)) <= 0.5, qPrintable(QString::number(cell.tagView()->y())));
        auto plain = std::make_shared<QNMWBPublicNoticeModel>();
        plain->title = "系统维护";
        cell.setBaseModel(plain);
        QVERIFY(!cell.tagView()->isVisible());
        QVERIFY(!cell.lineView()->isVisible());
        QCOMPARE(cell.titleLabel()->text(), QString("系统维护"));
    }

    // The tap travels from the card through its list to the page, whose push block receives the
    // notice's id and title.
    void tappedCardOpensTheDetailThroughThePushBlock()
    {
        QNMWBPublicNoticeSubPageController *page = openNotices();
        QVERIFY(page);
        QList<QNMWBPublicNoticeDetailController::Args> pushed;
        page->pushBlock = [&](const QNMWBPublicNoticeDetailController::Args &detail) { pushed.append(detail); };
        QTRY_COMPARE(page->numbersOfChildControllers(), 4);
        QNMWBPublicNoticeController *all = listAt(page, 0);
        QTRY_COMPARE(all->tableView()->numberOfRowsInSection(0), 10);
        QTRY_VERIFY(!all->tableView()->refreshHeader()->isRefreshing());
        QNTableViewCell *first = all->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0));
        QVERIFY(first);
        // The tap waits until the cell has settled, so that it lands on the card and not where the
        // card was a moment ago.
        QN_SETTLE(first);
        QN_TAP(first);
        QTRY_COMPARE(pushed.size(), 1);
        QCOMPARE(pushed.first().annId, QString("ann-1"));
        QVERIFY(pushed.first().title.contains("1："));
    }

    void detailShowsServerHtmlWithoutScriptsOrFiles()
    {
        QList<QUrl> outside;
        // The opener is set for the class, not for one page, and it holds a reference to the local
        // list, so it is emptied again at the end.
        QNBaseWebViewController::setExternalLinkOpener([&](const QUrl &url) { outside << url; });
        m_nav.reset();
        auto *root = new QWidget;
        m_nav = std::make_unique<QNNavigationViewController>(root);
        m_nav->resize(375, 812);
        m_nav->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_nav.get()));
        QNMWBPublicNoticeDetailController::open(root, {"ann-1", "营业时间调整"});
        // The pushed page is looked up only after the transition has finished; the cast then gives
        // null if another page is on top.
        QTRY_VERIFY(!m_nav->isTransitionRunning());
        auto *page = qobject_cast<QNMWBPublicNoticeDetailController *>(m_nav->topViewController());
        QVERIFY(page);
        QCOMPARE(page->viewModel()->annId, QString("ann-1"));
        QWebEngineView *view = page->webView();
        QVERIFY(view);
        // The first document may have finished loading before this spy exists, so the next two
        // waits look at the page's state instead. The spy serves the second load further down.
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        QTRY_VERIFY(!page->isLoadingShown());
        QTRY_VERIFY(view->page()->contentsSize().height() > 0);
        const QWebEngineSettings *settings = view->page()->settings();
        QVERIFY(!settings->testAttribute(QWebEngineSettings::JavascriptEnabled));
        QVERIFY(!settings->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
        // Without a web channel the document has no object of the application to call.
        QVERIFY(!view->page()->webChannel());
        QCOMPARE(view->page()->url().scheme() == "file", false);
        // The plain quotes show that the server's text was unescaped before it was given to the
        // view.
        QVERIFY(page->viewModel()->HTMLString().contains("<a href=\"https://example.invalid/notice\""));
        // That something does not happen cannot be waited for, so a script is given 300 ms in
        // which it could have changed the title.
        QTest::qWait(300);
        QCOMPARE(page->windowTitle(), QString("营业时间调整")); // the document's script never ran
        // Tab presses never hand the document the focus: its link gets no desktop focus ring.
        QTRY_VERIFY(view->focusProxy());
        // Six presses carry the focus on several times. Both the view and its focus proxy are
        // checked, because the proxy is the widget that takes the keys for the document.
        for (int press = 0; press < 6; ++press) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_nav.get(), Qt::Key_Tab);
            QVERIFY(!view->hasFocus());
            QVERIFY(!view->focusProxy()->hasFocus());
        }

        // A link goes to the browser, the page stays.
        const QString linkPage = "<html><body style='margin:0'><a id='x' href='https://example.invalid/more'"
                                 " style='display:block;width:375px;height:400px'>更多</a></body></html>";
        // Drops the signals of the first document, so the count below stands for the link page
        // alone.
        loaded.clear();
        page->loadUntrustedHTML(linkPage);
        QTRY_VERIFY(loaded.count() >= 1);
        // The load can finish before the new content is on screen and able to take a click.
        QTest::qWait(300);
        // Asked for again after the load, as the view may have changed the widget that receives
        // its input.
        QWidget *surface = view->focusProxy();
        QVERIFY(surface);
        QN_SETTLE(surface, QPoint(100, 100));
        // The link is a block 375 by 400 with no margin around it, so (100, 100) is well inside.
        QN_TAP(surface, QPoint(100, 100));
        QTRY_COMPARE(outside.size(), 1);
        QCOMPARE(outside.first(), QUrl("https://example.invalid/more"));
        // The same page on top shows that the link neither pushed a page nor closed this one. The
        // cast gives both sides of the comparison the same type.
        QCOMPARE(m_nav->topViewController(), static_cast<QWidget *>(page));
        QNBaseWebViewController::setExternalLinkOpener({});
    }
};

QN_TEST_MAIN(tst_QNMWBNotice)
#include "tst_QNMWBNotice.moc"

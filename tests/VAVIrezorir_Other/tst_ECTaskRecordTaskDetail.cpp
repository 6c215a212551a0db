// The task detail and its two drill-down lists against the sandbox gateway: the information
// rows as the server composes them, the progress timeline (text, current step, line), what a
// tap on each kind of row opens, pull to refresh, failed and unreadable answers keeping what is
// shown, the coupons with their counts, and the customers ten a page.

#include "QNTestMain.h"
#include "QNTestEvents.h"
#include "ECTaskDetailCustometCell.h"
#include "ECTaskDetailCustomerListViewModel.h"
#include "ECTaskFailedListViewController.h"
#include "ECTaskProgressCell.h"
#include "ECTaskRecordDrillDownControllers.h"
#include "ECTaskRecordTaskDetailController.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNLine.h"

#include <QImage>
#include "PZToastPresenter.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "QN_Title_Detail_Arrows.h"
#include "UIImageView_QNExtension.h"
#include "VAVIrezorir_OtherModule.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QJsonArray>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kDetailApi = QStringLiteral("VAVIrezorir.commonTask.queryCouponTaskDetail");
const QString kProgressApi = QStringLiteral("VAVIrezorir.commonTask.queryTaskProgressList");
const QString kCouponsApi = QStringLiteral("VAVIrezorir.commonTask.queryCouponTaskCouponInfoList");
const QString kCustomersApi = QStringLiteral("VAVIrezorir.commonTask.queryCouponTaskCustomerInfoList");
// Answers with seven information rows and three progress steps, the numbers the tests hand to
// openDetail().
constexpr qint64 kDetailTestTask = 880001;
// Answers with three information rows and a single step, for the cases where the first step is
// also the last.
constexpr qint64 kDetailTestOneStepTask = 880002;

// Formats in the machine's local time zone, so the expected step texts are worked out at run time
// and hold wherever the tests run.
QString detailTestTime(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
} // namespace

// Most tests open a real page through the navigation stack and read its table; the last two drive
// the customers' view model directly. Qt Test calls init() before each test and each data row, so
// every one starts from a reset stage.
class tst_ECTaskRecordTaskDetail : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Borrowed from m_stage and set once the stage has started; it is not deleted here.
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Waits until the top page is a Page and no transition runs. If the page already on top is a
    // Page, the first poll can accept it, so start from a page of another class.
    template<class Page>
    Page *waitForTop()
    {
        Page *page = nullptr;
        // The QTRY macros leave with a bare return on failure, which does not compile in a
        // function that returns a pointer. The lambda gives them a void function to leave; the
        // failure is still recorded, and callers check the pointer themselves.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<Page *>(nav()->topViewController())) != nullptr
                                         && !nav()->isTransitionRunning(), QNTestRunner::kPatienceMs);
        }();
        return page;
    }

    // Opens a page by its class name and reads it back from the navigation stack. The result is
    // null when the page that arrives is not a Page.
    template<class Page>
    Page *open(const QString &className, const QVariantMap &params)
    {
        QNJumpVCViewModel::viewController(nav()->topViewController(), className, false, params);
        return waitForTop<Page>();
    }

    // Opens the detail and waits for both sections, because the information rows and the steps
    // come from two separate requests. If the counts are not reached in time, the failure is
    // recorded and the page is still returned.
    ECTaskRecordTaskDetailController *openDetail(qint64 taskId, int infoRows, int steps)
    {
        auto *page = open<ECTaskRecordTaskDetailController>(QStringLiteral("ECTaskRecordTaskDetailController"),
                                                            {{QStringLiteral("taskId"), taskId}});
        if (!page)
            return nullptr;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(page->tableView()->numberOfRowsInSection(0) == infoRows
                                         && page->tableView()->numberOfRowsInSection(1) == steps, QNTestRunner::kPatienceMs);
        }();
        return page;
    }

    // Row rectangles are in content coordinates and taps in viewport coordinates, so the scroll
    // offset is taken off: a row centred at 225 in a table scrolled by 100 is tapped at 125. The
    // row is not scrolled into view, so it must already be visible.
    static bool tapRow(QNTableView *table, int section, int row)
    {
        const QRectF rect = table->rectForRowAtIndexPath({section, row});
        const QPoint at(int(rect.left()) + 60, int(rect.center().y()) - table->contentOffsetY());
        return QNTestInput::tap(table->viewport(), at);
    }

    // Section 0 holds the information rows. The result is null if the cell is of another class.
    static QN_Title_Detail_Arrows *infoRow(QNTableView *table, int row)
    {
        return qobject_cast<QN_Title_Detail_Arrows *>(table->cellForRowAtIndexPath({0, row}));
    }

    // Section 1 holds the progress steps, in the order the server lists them.
    static ECTaskProgressCell *stepRow(QNTableView *table, int row)
    {
        return qobject_cast<ECTaskProgressCell *>(table->cellForRowAtIndexPath({1, row}));
    }

    // Wheel turns down until the list asks for its next page (or reaches its end).
    static bool wheelToEnd(QNTableView *table)
    {
        // All twelve turns are sent whatever the list does in between; false means a turn could
        // not be delivered. Callers wait for the new rows themselves, as loading goes on after the
        // last turn.
        for (int turn = 0; turn < 12; ++turn)
            if (!QNTestInput::scroll(table->viewport(), QPoint(0, -360)))
                return false;
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        // The colour checks below compare with this theme's colours, looked up by name, so it is
        // chosen before any page is built.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_OtherModule::registerModule();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        // failedAnswersKeepTheRows() searches the recent messages, and one left by an earlier row
        // could end its wait before the new answer came.
        PZToastPresenter::clearRecentMessages();
        QNSVP::dismissAll();
    }

    // ---- detail

    void infoRowsAsTheServerComposesThem()
    {
        ECTaskRecordTaskDetailController *page = openDetail(kDetailTestTask, 7, 3);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("任务详情"));
        // The two requests carry the same task id under different names: mainTaskId for the
        // detail, taskId for the progress list.
        QCOMPARE(m_gateway->lastParam(kDetailApi).value("mainTaskId").toInteger(), kDetailTestTask);
        QCOMPARE(m_gateway->lastParam(kProgressApi).value("taskId").toInteger(), kDetailTestTask);
        QNTableView *table = page->tableView();
        QN_Title_Detail_Arrows *first = infoRow(table, 0);
        QVERIFY(first);
        QCOMPARE(first->cellTitle(), QStringLiteral("任务编号"));
        QCOMPARE(first->cellDetail(), QStringLiteral("880001"));
        QVERIFY(!first->showArrows());
        QVERIFY(first->showBottomLine());
        QCOMPARE(first->cellDetailColor(), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
        QCOMPARE(infoRow(table, 4)->cellTitle(), QStringLiteral("优惠券"));
        // An arrow does not bring a colour with it: the coupon row has the arrow and keeps the
        // ordinary detail colour.
        QVERIFY(infoRow(table, 4)->showArrows());
        QCOMPARE(infoRow(table, 4)->cellDetailColor(), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
        // A status row with style 1 is coloured; the last row has no line under it.
        QN_Title_Detail_Arrows *status = infoRow(table, 6);
        QVERIFY(status);
        // The count in brackets is part of the text the server sends, so the row is compared as
        // one string.
        QCOMPARE(status->cellDetail(), QStringLiteral("部分失败（13条）"));
        QCOMPARE(status->cellDetailColor(), PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_one")));
        QVERIFY(status->showArrows());
        QVERIFY(!status->showBottomLine());
        // The progress section's header.
        auto *header = table->headerViewForSection(1);
        QVERIFY(header);
        QVERIFY(header->findChild<QLabel *>());
        QCOMPARE(header->findChild<QLabel *>()->text(), QStringLiteral("任务进度"));
    }

    void progressTimeline()
    {
        ECTaskRecordTaskDetailController *page = openDetail(kDetailTestTask, 7, 3);
        QVERIFY(page);
        QNTableView *table = page->tableView();
        // The timeline lies below seven information rows, so its last step is scrolled into view
        // before the cells are read.
        table->scrollToRowAtIndexPath({1, 2});
        ECTaskProgressCell *created = stepRow(table, 0);
        ECTaskProgressCell *sending = stepRow(table, 1);
        ECTaskProgressCell *current = stepRow(table, 2);
        QVERIFY(created && sending && current);
        // Text and time are joined by three spaces, and the time is the step's start in
        // milliseconds, formatted as local time.
        QCOMPARE(created->contentLabel()->text(), QStringLiteral("任务已创建   ") + detailTestTime(1796866212000));
        QCOMPARE(sending->contentLabel()->text(), QStringLiteral("发放中   ") + detailTestTime(1796866275000));
        // No start time: the three spaces stay.
        QCOMPARE(current->contentLabel()->text(), QStringLiteral("部分失败   "));
        // The current step in the last place is green, with a ring; the others grey.
        QCOMPARE(current->textColor(), QColor(0x19, 0xBB, 0x54));
        QCOMPARE(current->ringColor(), QColor(0x19, 0xBB, 0x54));
        QVERIFY(current->contentLabel()->font().weight() >= QFont::DemiBold);
        QCOMPARE(created->textColor(), QColor(0x97, 0x97, 0xA1));
        // An invalid QColor is how a step without a ring reports it.
        QVERIFY(!created->ringColor().isValid());
        // The line joins the first point to the last and runs no further.
        const int centre = created->height() / 2;
        // The first step's line starts at the middle of its row, where the point sits, and runs to
        // the lower edge. QRect::bottom() is the last row inside the rectangle, hence the + 1: in
        // a row 44 high the line has top 22 and bottom() 43, and 43 + 1 is the height.
        QCOMPARE(created->leftLineView()->geometry().top(), centre);
        QCOMPARE(created->leftLineView()->geometry().bottom() + 1, created->height());
        // A step between two others carries the line through its full height, so it meets the
        // neighbouring rows without a gap.
        QCOMPARE(sending->leftLineView()->geometry().top(), 0);
        QCOMPARE(sending->leftLineView()->geometry().bottom() + 1, sending->height());
        // The last step's line comes down from the upper edge and stops at the middle, so nothing
        // hangs below the last point.
        QCOMPARE(current->leftLineView()->geometry().top(), 0);
        QCOMPARE(current->leftLineView()->geometry().bottom() + 1, current->height() / 2);
        // Drawn at twice the points: the line is one device column at x 40 (20 from the
        // content's left, half a point wide) in "#E0E0E0", its neighbours clear.
        QImage drawn(sending->size() * 2, QImage::Format_ARGB32_Premultiplied);
        // With this ratio the painter works in points while the image holds two pixels for each,
        // so a line half a point wide can be checked as exactly one column.
        drawn.setDevicePixelRatio(2);
        // A new QImage holds undefined pixels. The checks for clear neighbours need every pixel to
        // start at alpha 0.
        drawn.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background, which would otherwise fill the
        // columns beside the line. The offset puts the line where it sits in its row, so column 40
        // counts from the row's left edge.
        sending->leftLineView()->render(&drawn, sending->leftLineView()->mapTo(sending, QPoint(0, 0)), QRegion(),
                                        QWidget::DrawChildren);
        const int y = 2;
        QCOMPARE(drawn.pixelColor(40, y), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(drawn.pixelColor(41, y).alpha(), 0);
        QCOMPARE(drawn.pixelColor(39, y).alpha(), 0);
        QCOMPARE(sending->leftLineView()->points(), 0.5);
    }

    void stepTextShownAsWritten()
    {
        const QString step = QStringLiteral("<b>部分失败</b><img src=\"x.png\">");
        // Replaces the progress answer before the page opens; the detail answer stays as it was,
        // so three information rows are still expected. A startTime of 0 counts as no time, so the
        // text ends after the three spaces.
        m_gateway->setFixture(kProgressApi,
                              QJsonObject{{"errcode", "0"},
                                          {"data", QJsonObject{{"taskStatusList",
                                                                QJsonArray{QJsonObject{{"startTime", 0},
                                                                                       {"statusDesc", step},
                                                                                       {"nowStatus", true}}}}}}});
        ECTaskRecordTaskDetailController *page = openDetail(kDetailTestOneStepTask, 3, 1);
        QVERIFY(page);
        ECTaskProgressCell *only = stepRow(page->tableView(), 0);
        QVERIFY(only);
        QCOMPARE(only->contentLabel()->text(), step + QStringLiteral("   "));
        const QFontMetrics metrics(only->contentLabel()->font());
        // QLabel::text() returns the string as it was set even when the label renders it as HTML,
        // so the comparison above cannot tell the two apart. The width can: rendered markup would
        // be measured without its tags and come out narrower than the raw string.
        QVERIFY(only->contentLabel()->sizeHint().width() >= metrics.horizontalAdvance(step));
    }

    void singleStepHasNoLine()
    {
        ECTaskRecordTaskDetailController *page = openDetail(kDetailTestOneStepTask, 3, 1);
        QVERIFY(page);
        ECTaskProgressCell *only = stepRow(page->tableView(), 0);
        QVERIFY(only);
        QVERIFY(!only->leftLineView()->isVisible());
        // isVisible() is also false for a child of a hidden row. The visible point shows that the
        // row is on screen and that the line itself is what is hidden.
        QVERIFY(only->pointView()->isVisible());
        QCOMPARE(only->contentLabel()->text(), QStringLiteral("已完成   ") + detailTestTime(1796866212000));
        // Current but last: green.
        QCOMPARE(only->textColor(), QColor(0x19, 0xBB, 0x54));
        // A status row without style 1: no colour, no arrow, yet it opens the failed sends.
        QN_Title_Detail_Arrows *status = infoRow(page->tableView(), 2);
        QCOMPARE(status->cellDetailColor(), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
        QVERIFY(!status->showArrows());
        // What a tap opens does not depend on the arrow: this row shows none and still leads to
        // the failed sends of the same task.
        QVERIFY(tapRow(page->tableView(), 0, 2));
        auto *failed = waitForTop<ECTaskFailedListViewController>();
        QVERIFY(failed);
        QCOMPARE(failed->mainTaskId(), kDetailTestOneStepTask);
    }

    // Each row names an information row to tap and the class expected on top afterwards; an empty
    // name means the tap must open nothing.
    void rowTapsOpenByType_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("page");
        QTest::newRow("coupon") << 4 << "ECTaskRecordCouponsListController";
        QTest::newRow("customer") << 5 << "ECTaskRecordCustomerListController";
        QTest::newRow("task status") << 6 << "ECTaskFailedListViewController";
        QTest::newRow("plain text") << 1 << "";
    }

    void rowTapsOpenByType()
    {
        QFETCH(int, row);
        QFETCH(QString, page);
        ECTaskRecordTaskDetailController *detail = openDetail(kDetailTestTask, 7, 3);
        QVERIFY(detail);
        QVERIFY(tapRow(detail->tableView(), 0, row));
        if (page.isEmpty()) {
            // Nothing can be waited for when nothing should happen, so pending events are run
            // first to give a wrongly opened page time to start its transition.
            QNTestEvents::settle();
            QVERIFY(!nav()->isTransitionRunning());
            QCOMPARE(nav()->topViewController(), detail);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(nav()->topViewController() != detail && !nav()->isTransitionRunning(), QNTestRunner::kPatienceMs);
        QWidget *top = nav()->topViewController();
        // The expected page comes from the data row as text, so the class name is compared instead
        // of casting to one of the three types.
        QCOMPARE(QString::fromLatin1(top->metaObject()->className()), page);
        // Read through the property system, as the three pages are handled here as plain widgets.
        // A missing property would read as 0 and fail the comparison.
        QCOMPARE(top->property("mainTaskId").toLongLong(), kDetailTestTask);
        // A tap on a progress step opens nothing.
        QVERIFY(m_stage.popToRoot());
    }

    void pullToRefreshLoadsBothAgain()
    {
        ECTaskRecordTaskDetailController *page = openDetail(kDetailTestTask, 7, 3);
        QVERIFY(page);
        // The first load has to be over before the pull, or its requests could be mistaken for
        // those of the refresh.
        QTRY_VERIFY(!page->tableView()->refreshHeader()->isRefreshing());
        // Counting starts at 0 from here, so a count of 1 for each request below belongs to the
        // pull.
        m_gateway->clearReceived();
        QN_SWIPE(page->tableView()->viewport(), QPoint(0, 160));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kProgressApi), 1, QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kDetailApi), 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!page->tableView()->refreshHeader()->isRefreshing());
        // Still 7 and not 14: the new answer takes the place of the old rows and is not added to
        // them.
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 7);
    }

    void failedAnswersKeepTheRows_data()
    {
        QTest::addColumn<bool>("serverError");
        QTest::addColumn<QString>("toast");
        // The first case is an error code with the server's own message, which is shown as sent.
        // The second reports success but cannot be read, so the page shows a text of its own.
        QTest::newRow("server error") << true << "任务不存在";
        QTest::newRow("unreadable rows") << false << "任务详情数据异常，请稍后重试";
    }

    void failedAnswersKeepTheRows()
    {
        QFETCH(bool, serverError);
        QFETCH(QString, toast);
        ECTaskRecordTaskDetailController *page = openDetail(kDetailTestTask, 7, 3);
        QVERIFY(page);
        QTRY_VERIFY(!page->tableView()->refreshHeader()->isRefreshing());
        SandboxGateway::Behaviour behaviour;
        if (serverError) {
            behaviour.errcode = QStringLiteral("400101");
            behaviour.errmsg = toast;
        } else {
            // errcode 0 gets the answer past the error check; it then fails because data is a
            // string where an object is expected.
            behaviour.rawBody = QByteArray(R"({"errcode":"0","errmsg":"success","data":"任务详情"})");
        }
        // Set after the page has loaded, so there are rows to lose, and on both requests, since a
        // pull repeats both.
        m_gateway->setBehaviour(kDetailApi, behaviour);
        m_gateway->setBehaviour(kProgressApi, behaviour);
        QN_SWIPE(page->tableView()->viewport(), QPoint(0, 160));
        // The message may come up through either of two presenters, so both are asked.
        QTRY_VERIFY_WITH_TIMEOUT(
            QNSVP::lastMessage() == toast || PZToastPresenter::recentMessages().contains(toast), QNTestRunner::kPatienceMs);
        // The header stops refreshing and nothing shown is lost.
        QTRY_VERIFY(!page->tableView()->refreshHeader()->isRefreshing());
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 7);
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 3);
        // The view model is checked too: a table that had not reloaded could go on showing 7 rows
        // over an emptied list.
        QCOMPARE(page->viewModel()->taskDetailList().size(), 7);
    }

    // ---- coupons

    void couponsWithTheirCounts()
    {
        auto *page = open<ECTaskRecordCouponsListController>(QStringLiteral("ECTaskRecordCouponsListController"),
                                                             {{QStringLiteral("mainTaskId"), kDetailTestTask}});
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfRowsInSection(0), 3, QNTestRunner::kPatienceMs);
        QCOMPARE(page->windowTitle(), QStringLiteral("优惠券信息"));
        QCOMPARE(m_gateway->lastParam(kCouponsApi).value("mainTaskId").toInteger(), kDetailTestTask);
        // The coupon request has no paging: the whole list comes in one answer, which is why the
        // page offers no more and hides its footer.
        QVERIFY(!m_gateway->lastParam(kCouponsApi).contains("pageIndex"));
        auto *second = qobject_cast<QN_Title_Detail_Arrows *>(page->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(second);
        QCOMPARE(second->cellTitle(), QStringLiteral("8.8折会员券"));
        QCOMPARE(second->cellDetail(), QStringLiteral("x 12"));
        QVERIFY(!second->showArrows());
        QVERIFY(second->showBottomLine());
        auto *last = qobject_cast<QN_Title_Detail_Arrows *>(page->tableView()->cellForRowAtIndexPath({0, 2}));
        QVERIFY(!last->showBottomLine());
        // Everything came at once: no more to load.
        QVERIFY(!page->haveMoreDatas());
        QVERIFY(page->tableView()->refreshFooter()->isRefreshHidden());
        QCOMPARE(page->tableView()->geometry().top(), 10);
    }

    // ---- customers

    void customersTenAPage()
    {
        auto *page = open<ECTaskRecordCustomerListController>(QStringLiteral("ECTaskRecordCustomerListController"),
                                                              {{QStringLiteral("mainTaskId"), kDetailTestTask}});
        QVERIFY(page);
        // The customer list holds 23 entries in pages of 10, so the table grows from 10 to 20 to
        // 23 rows over three requests.
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfRowsInSection(0), 10, QNTestRunner::kPatienceMs);
        QCOMPARE(page->windowTitle(), QStringLiteral("客户信息"));
        QJsonObject param = m_gateway->lastParam(kCustomersApi);
        QCOMPARE(param.value("pageIndex").toInteger(), 1);
        QCOMPARE(param.value("pageSize").toInteger(), 10);
        QCOMPARE(param.value("mainTaskId").toInteger(), kDetailTestTask);
        auto *first = qobject_cast<ECTaskDetailCustometCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(first);
        QCOMPARE(first->nameLabel()->text(), QStringLiteral("张晓梅"));
        QCOMPARE(first->headerImgV()->size(), QSize(30, 30));
        // In its 50-high row: the avatar 15 from the left and centred, the name 10 after it,
        // 20 high, 13 in the second main colour.
        QCOMPARE(first->height(), 50);
        // Centred in the 50-high row: (50 - 30) / 2 gives a top of 10. The name's left edge
        // follows as 15 + 30 + 10 = 55.
        QCOMPARE(first->headerImgV()->geometry(), QRect(15, 10, 30, 30));
        QCOMPARE(first->nameLabel()->geometry().left(), 55);
        QCOMPARE(first->nameLabel()->height(), 20);
        // Integer centres agree here: the avatar covers 10 to 39 and the name 15 to 34, and both
        // give 24.
        QCOMPARE(first->nameLabel()->geometry().center().y(), first->headerImgV()->geometry().center().y());
        QCOMPARE(first->nameLabel()->font().pixelSize(), 13);
        QCOMPARE(first->nameLabel()->palette().color(QPalette::WindowText),
                 PZThemeManager::tm_colorWithID(QStringLiteral("kMain_two")));
        // The avatar is asked for as a 100 × 100 thumbnail at quality 70.
        const QString avatar = UIImageView_QNExtension::currentURLString(first->headerImgV());
        QVERIFY2(avatar.contains(QStringLiteral("/download/avatar_01.png?imageMogr2/thumbnail/100x100")), qPrintable(avatar));
        QVERIFY2(avatar.contains(QStringLiteral("quality/70")), qPrintable(avatar));
        // The avatar arrives in place of the placeholder.
        const QImage placeholder = UIImageView_QNExtension::defaultPlaceholder();
        // The image is fetched after the row is shown, so the wait is for a picture that is
        // neither null nor equal in content to the placeholder.
        QTRY_VERIFY_WITH_TIMEOUT(!first->headerImgV()->image().isNull() && first->headerImgV()->image() != placeholder, QNTestRunner::kPatienceMs);
        QVERIFY(page->haveMoreDatas());

        QVERIFY(wheelToEnd(page->tableView()));
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfRowsInSection(0), 20, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kCustomersApi).value("pageIndex").toInteger(), 2);
        QVERIFY(wheelToEnd(page->tableView()));
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfRowsInSection(0), 23, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kCustomersApi).value("pageIndex").toInteger(), 3);
        // All 23 loaded: nothing more is asked for.
        QTRY_VERIFY(!page->haveMoreDatas());
        // The count is noted with the list complete; scrolling to the end again must leave it
        // unchanged.
        const int asked = m_gateway->count(kCustomersApi);
        QVERIFY(wheelToEnd(page->tableView()));
        QNTestEvents::settle();
        // Lets any request already on its way finish first, so that it would show in the count
        // compared next.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(m_gateway->count(kCustomersApi), asked);
        // A customer without an avatar address keeps the placeholder.
        page->tableView()->scrollToRowAtIndexPath({0, 4});
        auto *noAvatar = qobject_cast<ECTaskDetailCustometCell *>(page->tableView()->cellForRowAtIndexPath({0, 4}));
        QVERIFY(noAvatar);
        QCOMPARE(noAvatar->nameLabel()->text(), QStringLiteral("陈静"));
        QVERIFY(UIImageView_QNExtension::currentURLString(noAvatar->headerImgV()).isEmpty());
        QVERIFY(!noAvatar->headerImgV()->image().isNull());
    }

    // A customer's nickname is the customer's own text: markup in it is shown as written.
    void customerNameShownAsWritten()
    {
        const QString name = QStringLiteral("<b>张</b><img src=\"x.png\">");
        // One customer and a totalCount of 1, so the list is complete after its first page and the
        // row under test is row 0.
        m_gateway->setFixture(kCustomersApi,
                              QJsonObject{{"errcode", "0"},
                                          {"data", QJsonObject{{"totalCount", 1},
                                                               {"pageList", QJsonArray{QJsonObject{{"nickname", name},
                                                                                                   {"wid", "900001"}}}}}}});
        auto *page = open<ECTaskRecordCustomerListController>(QStringLiteral("ECTaskRecordCustomerListController"),
                                                              {{QStringLiteral("mainTaskId"), kDetailTestTask}});
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfRowsInSection(0), 1, QNTestRunner::kPatienceMs);
        auto *row = qobject_cast<ECTaskDetailCustometCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(row);
        QCOMPARE(row->nameLabel()->text(), name);
        QVERIFY(row->nameLabel()->sizeHint().width() >= QFontMetrics(row->nameLabel()->font()).horizontalAdvance(name));
    }

    // Drives the view model without a page. loadDatas(true, ...) asks for the first page and
    // loadDatas(false, ...) for the next; a good answer calls the first callback with whether more
    // can be loaded, a failed one calls the second.
    void customerRefreshReplacesOnlyWhenAnswered()
    {
        ECTaskDetailCustomerListViewModel model;
        model.mainTaskId = kDetailTestTask;
        bool more = false;
        int done = 0;
        // Captures the locals by reference, so each load is waited for before the next one starts
        // and before the test ends.
        auto complete = [&](bool m) { more = m; ++done; };
        model.loadDatas(true, complete, {});
        QTRY_COMPARE_WITH_TIMEOUT(done, 1, QNTestRunner::kPatienceMs);
        model.loadDatas(false, complete, {});
        QTRY_COMPARE_WITH_TIMEOUT(done, 2, QNTestRunner::kPatienceMs);
        // The second page is added to the first: 10 + 10.
        QCOMPARE(model.dataList().size(), 20);
        // A failed refresh leaves the 20 rows; a good one replaces them with its first page.
        SandboxGateway::Behaviour failure;
        failure.errcode = QStringLiteral("500");
        failure.errmsg = QStringLiteral("服务出错");
        // Used up by one request, so the refresh after the failed one gets the normal answer
        // again.
        failure.times = 1;
        m_gateway->setBehaviour(kCustomersApi, failure);
        int errors = 0;
        model.loadDatas(true, complete, [&] { ++errors; });
        QTRY_COMPARE_WITH_TIMEOUT(errors, 1, QNTestRunner::kPatienceMs);
        QCOMPARE(model.dataList().size(), 20);
        model.loadDatas(true, complete, {});
        QTRY_COMPARE_WITH_TIMEOUT(done, 3, QNTestRunner::kPatienceMs);
        // Back from 20 to 10: the refresh drops the second page as well, and paging starts over
        // with more to load.
        QCOMPARE(model.dataList().size(), 10);
        QVERIFY(more);
        // An empty first page with a count above 0 still offers more; with 0 it does not.
        m_gateway->setFixture(kCustomersApi, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"totalCount", 0}, {"pageList", QJsonArray()}}}});
        // An empty answer is still an answer: it clears the 10 rows, unlike the failure above,
        // which kept them.
        model.loadDatas(true, complete, {});
        QTRY_COMPARE_WITH_TIMEOUT(done, 4, QNTestRunner::kPatienceMs);
        QCOMPARE(model.dataList().size(), 0);
        QVERIFY(!more);
    }

    // Two first-page loads are started and the older is answered last. Only the newer may fill the
    // list, or a slow answer could overwrite fresher rows.
    void overtakenCustomerAnswerIsDropped()
    {
        ECTaskDetailCustomerListViewModel model;
        model.mainTaskId = kDetailTestTask;
        SandboxGateway::Behaviour held;
        held.hold = true;
        // Holds just the first request, so the second overtakes it.
        held.times = 1;
        m_gateway->setBehaviour(kCustomersApi, held);
        int first = 0;
        int second = 0;
        model.loadDatas(true, [&](bool) { ++first; }, {});
        // The first request must have reached the gateway before the second is sent; otherwise the
        // second could be the one held.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kCustomersApi), 1, QNTestRunner::kPatienceMs);
        model.loadDatas(true, [&](bool) { ++second; }, {});
        QTRY_COMPARE_WITH_TIMEOUT(second, 1, QNTestRunner::kPatienceMs);
        // The newer answer is in by now, so the one let go here arrives late.
        m_gateway->release(kCustomersApi);
        QTRY_COMPARE(m_gateway->heldCount(kCustomersApi), 0);
        // The late answer has arrived and been taken or dropped.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        // Runs what the finished transfer may have left in the event queue; without it the check
        // for 0 could pass before the late answer was handled.
        QCoreApplication::processEvents();
        // The overtaken load never calls its callback, and the list keeps the 10 rows of the
        // second load, not 20 from both.
        QCOMPARE(first, 0);
        QCOMPARE(model.dataList().size(), 10);
    }
};

QN_TEST_MAIN(tst_ECTaskRecordTaskDetail)
#include "tst_ECTaskRecordTaskDetail.moc"

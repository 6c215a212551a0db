// The customer detail page as a user meets it against the sandbox gateway: opened by class name,
// its header cells (name, phone or the middle name, membership rows, the trading grid and its
// highlighted index), the tabs offered by the customer's flags, the remarks button, the header
// taps, the call (recorded, then dialled even when the record fails), the shared scroll with the
// tabs (docking, the tab taking over, giving back at its top), the reload callback keeping the
// chosen tab, the guide relationship check before opening, failed or malformed answers; the
// revisit tab (rows, paging, its reload callback) and the promoter tab (groups and the taps that
// open the performance page).

#include "QNTestMain.h"
#include "ECAccountDetailsHeaderItemView.h"
#include "ECCustomerDetailAttributedLabel.h"
#include "ECCustomerDetailChildViewController.h"
#include "ECCustomerDetailContentCell.h"
#include "ECCustomerDetailInfoCell.h"
#include "ECCustomerDetailNormalCell.h"
#include "ECCustomerDetailSectionView.h"
#include "ECCustomerDetailTradingNumberCell.h"
#include "ECMyCustomerDetailDistributionCell.h"
#include "ECMyCustomerDetailDistributionHeaderView.h"
#include "ECMyCustomerDetailRevisitRecordCell.h"
#include "ECMyCustomerDetailViewController.h"
#include "PZImageView.h"
#include "QNRefreshControl.h"
#include "ECTestCustomerDetail.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBarButtonItem.h"
#include "QNBaseViewController.h"
#include "QNCallManagerVC.h"
#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxCustomerDetail.h"
#include "UIResponder_Callback.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QGraphicsDropShadowEffect>
#include <QTest>

namespace {
const QString kCDPGeneralInfo = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerGeneralInfo");
const QString kCDPVisitCall = QStringLiteral("ZODud.guideReturnVisit.visitCall");
const QString kCDPRelation = QStringLiteral("VAVIrezorir.guide.checkGuideRelationship");
const QString kCDPVisits = QStringLiteral("ZODud.guideCustomer.queryGuideVisitRecordList");

// The pages of the customer the detail opens (basic information, member card, trading, remarks,
// promoter detail): the real pages, each showing which customer it was opened for.
const QStringList kCDPCustomerPages{QStringLiteral("ECCustomerBasicInfoViewController"),
                                    QStringLiteral("ECMembersDetailViewController"),
                                    QStringLiteral("ECTransactionDetailsViewController"),
                                    QStringLiteral("ECCustomerRemarksViewController"),
                                    QStringLiteral("ECSprovinDetailViewController")};
// Gives the widget back if its class is one of the customer pages, otherwise null, also for a null
// top. The class name is compared whole, so a subclass would not match. The waits below poll it
// until the pushed page is on top.
QWidget *cdpCustomerPage(QWidget *top)
{
    return top && kCDPCustomerPages.contains(QString::fromLatin1(top->metaObject()->className())) ? top : nullptr;
}
} // namespace

class tst_ECMyCustomerDetailPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    // The addresses the page asked to open, in order. The opener set in initTestCase fills it in
    // place of a real call.
    QList<QUrl> m_dialled;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    void actAs(const char *store)
    {
        // The session is read, changed in one field and set back, so its other fields stay as they
        // were. The gateway's session is set first, then the app's own store context, and cases
        // that need another store call this again after init.
        SandboxGateway::Session session = m_gateway->session();
        session.wid = QStringLiteral("10006");
        m_gateway->setSession(session);
        ECTestStore::actAsStoreOf(QString::fromLatin1(store));
    }

    ECMyCustomerDetailViewController *openDetail(qint64 wid, qint64 listType = 2)
    {
        // Taken before opening, so that the page counts as ready only when a request for the
        // general information newer than this has arrived. An earlier page's request in the same
        // case does not pass for it.
        const int before = m_gateway->count(kCDPGeneralInfo);
        return ECTestCustomerDetail::openDetail(nav(), wid, listType, [&](ECMyCustomerDetailViewController *) {
            return m_gateway->count(kCDPGeneralInfo) > before;
        });
    }

    // Searches the cells in view and returns the first of the wanted class, or null. A cell
    // scrolled away is not found, so the header cells have to be looked up before the page docks.
    template<class Cell>
    static Cell *visibleCell(QNTableView *table)
    {
        for (QNTableViewCell *cell : table->visibleCells()) {
            if (auto *typed = qobject_cast<Cell *>(cell))
                return typed;
        }
        return nullptr;
    }

    // Null past the last tab. The index must not be negative; openTab turns a missing title away
    // before it gets here.
    static QWidget *tabAt(ECMyCustomerDetailViewController *page, int index)
    {
        const auto tabs = page->contentVCs();
        return index < tabs.size() ? tabs.at(index) : nullptr;
    }

    // Drags the outer table up from the membership row until the title bar docks.
    [[nodiscard]] bool dock(ECMyCustomerDetailViewController *page)
    {
        // The drag starts on the membership row, so a customer without one, such as 1003, cannot
        // be docked this way and gets false.
        auto *row = visibleCell<ECCustomerDetailNormalCell>(page->tableView());
        if (!row)
            return false;
        if (!QNTestInput::swipe(row, QPoint(0, -500)))
            return false;
        // canScroll turning false is the sign of docking: the outer table has handed the scroll to
        // the tabs.
        return QNTestRunner::waitFor([page] { return !page->canScroll(); });
    }

    [[nodiscard]] bool openTab(ECMyCustomerDetailViewController *page, const QString &title)
    {
        const int index = int(page->titleArr().indexOf(title));
        // A title the customer's flags did not bring into the bar ends here, before a rectangle is
        // asked for an item that does not exist.
        if (index < 0)
            return false;
        QNPageMenuView *bar = page->titleView();
        if (!QNTestInput::tap(bar, bar->itemRect(index).center().toPoint()))
            return false;
        // The chosen index and the tab's visibility are both waited for, as a case goes on to use
        // the tab's table straight away.
        return QNTestRunner::waitFor([page, index] { return page->currentTabIndex() == index && tabAt(page, index)->isVisible(); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCustomerDetail::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        VAVIrezorir_CustomerModule::registerModule();
        // Answering true reports the address as opened, so the page goes on as after a real call
        // while nothing is dialled.
        QNCallManagerVC::setUrlOpener([this](const QUrl &url) {
            m_dialled.append(url);
            return true;
        });
    }
    // The opener is static and holds this object, so it is taken out before the object goes.
    void cleanupTestCase() { QNCallManagerVC::setUrlOpener({}); }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
        m_dialled.clear();
        // Undoes the overrides and recorded visit calls of the case before; the checks on
        // visitCalls count from here.
        m_gateway->service<SandboxCustomerDetail>().reset();
        actAs("7001");
    }

    void headerCellsShowTheCustomer_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<int>("sections");
        QTest::addColumn<QString>("tradingTitle");
        QTest::addColumn<QStringList>("tradeItems");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<bool>("remarks");
        QTest::newRow("member and promoter")
            << qint64(1001) << "王芳" << "13900001001" << 5 << "成交指数  35%"
            << QStringList{"累计消费：", "消费次数：", "客单价：", "最近消费："}
            << QStringList{"行为记录", "标签", "回访记录", "分销信息", "预约信息", "导购信息"} << true;
        QTest::newRow("no promoter, no revisits, no guide information")
            << qint64(1002) << "李伟" << "13900001002" << 5 << "成交指数  47%"
            << QStringList{"累计消费：", "消费次数：", "客单价：", "最近消费："}
            << QStringList{"行为记录", "标签", "预约信息"} << false;
        // Without a membership card the section with that row is missing, which leaves 4 sections.
        // The trading section stays even with no figures, and its index reads 0%.
        QTest::newRow("no phone, no card, no trades, no index")
            << qint64(1003) << "张娜" << "" << 4 << "成交指数  0%" << QStringList{}
            << QStringList{"行为记录", "标签", "回访记录", "预约信息", "导购信息"} << true;
        QTest::newRow("markup in the name and the membership row stays text")
            << qint64(1004) << "<b>郭</b><img src=\"http://127.0.0.1/x.png\">&amp;马" << "13900001004" << 5
            << "成交指数  61%" << QStringList{"累计消费：", "消费次数：", "客单价：", "最近消费："}
            << QStringList{"行为记录", "标签", "回访记录", "预约信息", "导购信息"} << true;
        // Three figures leave the second line half full; the height must still be that of two
        // lines.
        QTest::newRow("odd number of trade figures")
            << qint64(1007) << "赵强" << "13900001007" << 5 << "成交指数  82%"
            << QStringList{"累计消费：", "消费次数：", "客单价："}
            << QStringList{"行为记录", "标签", "回访记录", "预约信息", "导购信息"} << true;
    }
    void headerCellsShowTheCustomer()
    {
        QFETCH(qint64, wid);
        QFETCH(QString, nickname);
        QFETCH(QString, phone);
        QFETCH(int, sections);
        QFETCH(QString, tradingTitle);
        QFETCH(QStringList, tradeItems);
        QFETCH(QStringList, tabs);
        QFETCH(bool, remarks);
        // Each case's customer answers under the case's name (the markup one is the case's own).
        m_gateway->service<SandboxCustomerDetail>().overrideGeneralInfo(wid, {{"nickname", nickname}});
        ECMyCustomerDetailViewController *page = openDetail(wid);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("客户详情"));
        QCOMPARE(m_gateway->lastParam(kCDPGeneralInfo).value("queryWid").toInteger(), wid);
        QNTableView *table = page->tableView();
        QCOMPARE(table->numberOfSections(), sections);

        auto *info = visibleCell<ECCustomerDetailInfoCell>(table);
        QVERIFY(info);
        QCOMPARE(info->phoneBtn()->text(), phone);
        // The name stands in one of two places: beside a phone number, or in the middle label when
        // there is no number. Both labels carry the text, so visibility is what tells them apart.
        QCOMPARE(info->titleMiddleLabel()->isVisible(), phone.isEmpty());
        QCOMPARE(info->titleMiddleLabel()->text(), nickname);
        QCOMPARE(info->titleLabel()->text(), nickname);
        // A QLabel guesses by default whether its text is rich text. Plain text has to be set, or
        // the name with markup would be drawn in bold and its image tag followed.
        QCOMPARE(info->titleLabel()->textFormat(), Qt::PlainText);
        if (!phone.isEmpty())
            QVERIFY(info->phoneBtn()->isVisible());

        if (sections == 5) {
            auto *member = visibleCell<ECCustomerDetailNormalCell>(table);
            QVERIFY(member);
            QVERIFY(!member->titleLabel()->text().isEmpty());
            QCOMPARE(member->titleLabel()->textFormat(), Qt::PlainText);
        } else {
            QVERIFY(!visibleCell<ECCustomerDetailNormalCell>(table));
        }

        auto *trading = visibleCell<ECCustomerDetailTradingNumberCell>(table);
        QVERIFY(trading);
        QStringList titles;
        for (auto *item : trading->itemViews()) {
            QVERIFY(item->isVisible());
            titles << item->titleLabel()->text();
        }
        // Titles are compared in the order of the item views, so a swapped pair fails as well as a
        // missing figure.
        QCOMPARE(titles, tradeItems);
        // Two columns, 20-point items 10 apart: (20 + 10) × lines + 10.
        const int lines = int((tradeItems.size() + 1) / 2);
        QCOMPARE(trading->height(), lines == 0 ? 10 : 30 * lines + 10);
        if (tradeItems.size() > 1)
            QCOMPARE(trading->itemViews().at(1)->y(), trading->itemViews().at(0)->y());
        if (tradeItems.size() > 2)
            QCOMPARE(trading->itemViews().at(2)->y(), trading->itemViews().at(0)->y() + 30);

        // Counted from the end, because the membership section may be missing: trading is section
        // 2 of 5 but section 1 of 4.
        auto *tradingHeader = qobject_cast<ECCustomerDetailSectionView *>(table->headerViewForSection(sections - 3));
        QVERIFY(tradingHeader);
        QCOMPARE(tradingHeader->titleLabel()->text(), tradingTitle);
        QCOMPARE(tradingHeader->detailLabel()->text(), QStringLiteral("明细"));

        QCOMPARE(page->titleArr(), tabs);
        QCOMPARE(page->titleView()->titles(), tabs);
        // The title bar, 50 high and white, casts a black shadow at 10 % 4 below it.
        QCOMPARE(page->titleView()->height(), 50);
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(page->titleView()->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->offset(), QPointF(0, 4));
        // rgb() leaves the alpha out, so this compares the colour alone and the next line checks
        // the 10 % with a tolerance, since QColor stores alpha as an integer and 0.1 does not come
        // back exactly.
        QCOMPARE(shadow->color().rgb(), QColor(Qt::black).rgb());
        QVERIFY(qAbs(shadow->color().alphaF() - 0.1) < 0.01);
        // One content page per title, in the same order; the cases below use the title's index to
        // pick the page.
        QCOMPARE(page->contentVCs().size(), tabs.size());
        QCOMPARE(page->currentTabIndex(), 0);
        QVERIFY(tabAt(page, 0)->isVisible());
        // The button is there exactly when the data row says so, so one comparison covers both its
        // presence and its absence.
        QCOMPARE(QNNavigationViewController::rightBarButtonItem(page) != nullptr, remarks);
    }

    void headerTapsOpenThePagesOfTheCustomer_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("customer row: basic information") << "ECCustomerBasicInfoViewController";
        QTest::newRow("membership row: member detail") << "ECMembersDetailViewController";
        QTest::newRow("trading header: transactions") << "ECTransactionDetailsViewController";
        QTest::newRow("remarks button") << "ECCustomerRemarksViewController";
    }
    void headerTapsOpenThePagesOfTheCustomer()
    {
        QFETCH(QString, target);
        ECMyCustomerDetailViewController *page = openDetail(1001);
        QVERIFY(page);
        QNTableView *table = page->tableView();
        // The rows are those of customer 1001, who has all five sections: the customer in section
        // 0, the membership card in section 1 and the trading header on section 2.
        if (target == QLatin1String("ECCustomerBasicInfoViewController")) {
            QN_TAP_ROW(table, {0, 0});
        } else if (target == QLatin1String("ECMembersDetailViewController")) {
            QN_TAP_ROW(table, {1, 1});
        } else if (target == QLatin1String("ECTransactionDetailsViewController")) {
            QN_TAP(table->headerViewForSection(2));
        } else {
            QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(page);
            QVERIFY(item);
            // The button is a widget of its own in the navigation bar, so the tap goes to that
            // widget and not to the bar.
            QN_TAP(item->customView());
        }
        QWidget *opened = nullptr;
        // The page is assigned inside the polled expression, so the variable holds the one found
        // on the last try. The transition must be over too, or the page would be checked while
        // still sliding in.
        QTRY_VERIFY_WITH_TIMEOUT((opened = cdpCustomerPage(nav()->topViewController()))
                                     && !nav()->isTransitionRunning(), QNTestRunner::kPatienceMs);
        // Read as a property by name, because the opened pages are of different classes and this
        // case knows them just as widgets.
        QCOMPARE(opened->property("queryWid").toLongLong(), qint64(1001));
    }

    void tapsThatOpenNothing()
    {
        ECMyCustomerDetailViewController *page = openDetail(1001);
        QVERIFY(page);
        // The trading row itself and a header without detail text open nothing.
        QN_TAP_ROW(page->tableView(), {2, 0});
        // A header on its own, without a table: the click is passed on only while the detail label
        // has a text. Empty gives 0 calls, "明细" gives 1.
        ECCustomerDetailSectionView header;
        int calls = 0;
        header.onClickActionBlock = [&calls](QObject *, const QString &) { ++calls; };
        header.onClickAction(&header);
        QCOMPARE(calls, 0);
        header.detailLabel()->setText(QStringLiteral("明细"));
        header.onClickAction(&header);
        QCOMPARE(calls, 1);
        // Covers the tap on the trading row at the top of the case: the detail is still the top
        // page.
        QCOMPARE(nav()->topViewController(), page);
    }

    void phoneCallIsRecordedThenDialled_data()
    {
        QTest::addColumn<bool>("recordFails");
        QTest::newRow("record confirmed") << false;
        QTest::newRow("record refused: dialled all the same, no toast") << true;
    }
    void phoneCallIsRecordedThenDialled()
    {
        QFETCH(bool, recordFails);
        // A refusal of the record, not of the call: the number must still be dialled and the text
        // 记录失败 kept from the user.
        if (recordFails)
            m_gateway->setFixture(kCDPVisitCall, QJsonObject{{"errcode", "50000"}, {"errmsg", "记录失败"}});
        ECMyCustomerDetailViewController *page = openDetail(1001);
        QVERIFY(page);
        auto *info = visibleCell<ECCustomerDetailInfoCell>(page->tableView());
        QVERIFY(info);
        QN_TAP(info->phoneBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_dialled.size(), 1, QNTestRunner::kPatienceMs);
        QCOMPARE(m_dialled.first().toString(), QStringLiteral("tel:13900001001"));
        // The customer goes as a list with one id, although a call concerns one customer.
        QCOMPARE(m_gateway->lastParam(kCDPVisitCall).value("customerWids").toArray(), QJsonArray{1001});
        // Asks the sandbox how many calls it recorded: none after the refusal, which shows that
        // the dialling did not depend on it.
        QCOMPARE(m_gateway->service<SandboxCustomerDetail>().visitCalls(1001), recordFails ? 0 : 1);
        QVERIFY(!page->isLoadingShown());
        QVERIFY(!QNTestToast::shown(QStringLiteral("记录失败")));
    }

    // The call record's answer lost (held past the time-out, cut short, reset): the revisit
    // record read again holds one more visit than before the tap, so the call is told as made
    // ("网络异常，已刷新最新状态"), dialled once, and the revisit tab shows the call first. With the
    // record unreadable the number is dialled all the same, and a second tap is the same action:
    // the call is recorded once.
    void lostAnswerOfACall_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readDown");
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::addRow("%s", qPrintable(kind)) << kind << false;
            // Each kind runs twice: with the revisit record readable, so the page can tell that
            // the call was recorded, and with it down, so the page cannot know.
            QTest::addRow("%s, the record unreadable, then a second tap", qPrintable(kind)) << kind << true;
        }
    }
    void lostAnswerOfACall()
    {
        QFETCH(QString, kind);
        QFETCH(bool, readDown);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        ECMyCustomerDetailViewController *page = openDetail(1001);
        QVERIFY(page);
        // Drops the requests of opening the page, so the ids collected later come from the taps
        // alone.
        m_gateway->clearReceived();
        m_gateway->setBehaviour(kCDPVisitCall, ECTestLostAnswer::behaviour(kind));
        if (readDown) {
            // The revisit list answers with a broken 502 for three reads, enough to keep the page
            // from judging the call. What is left of them is lifted before the second tap.
            SandboxGateway::Behaviour down;
            down.httpStatus = 502;
            down.malformedBody = true;
            down.times = 3;
            m_gateway->setBehaviour(kCDPVisits, down);
        }
        auto *info = visibleCell<ECCustomerDetailInfoCell>(page->tableView());
        QVERIFY(info);
        QN_TAP(info->phoneBtn());
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kCDPVisitCall, kind));
        QTRY_COMPARE_WITH_TIMEOUT(m_dialled.size(), 1, QNTestRunner::kPatienceMs);
        QCOMPARE(m_dialled.first().toString(), QStringLiteral("tel:13900001001"));
        // One recorded call although its answer never arrived: the server had done its part, which
        // is what makes a resend under a new id dangerous.
        QCOMPARE(m_gateway->service<SandboxCustomerDetail>().visitCalls(1001), 1);
        QTRY_VERIFY(!page->isLoadingShown());
        if (readDown) {
            QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
            // The second tap needs a working server, and so does the revisit tab read at the end.
            m_gateway->clearBehaviours();
            QN_TAP(info->phoneBtn());
            QTRY_COMPARE_WITH_TIMEOUT(m_dialled.size(), 2, QNTestRunner::kPatienceMs);
            QTRY_VERIFY(!page->isLoadingShown());
            QStringList ids = QNTestRequests::requestIds(*m_gateway, kCDPVisitCall);
            QCOMPARE(ids.size(), 2);
            QVERIFY(!ids.first().isEmpty());
            // The same id on both requests lets the server recognise the repeat, hence two dials
            // but one recorded call on the next line. The check before it rules out two empty ids
            // that would also be equal.
            QCOMPARE(ids.last(), ids.first());
            QCOMPARE(m_gateway->service<SandboxCustomerDetail>().visitCalls(1001), 1);
        } else {
            QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        }
        // None of the messages for a lost answer may be shown on either path, not even when the
        // record could not be read.
        for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);

        // The revisit tab lists the call first, above the visits it held before.
        QVERIFY(dock(page));
        QVERIFY(openTab(page, QStringLiteral("回访记录")));
        QNTableView *table = page->contentVCs().at(2)->tableView();
        // A full first page. The new call pushes the older visits down by one, so the row that
        // revisitTabPagesAndReloads finds first is second here.
        QTRY_COMPARE_WITH_TIMEOUT(table->numberOfRowsInSection(0), 10, QNTestRunner::kPatienceMs);
        auto *first = qobject_cast<ECMyCustomerDetailRevisitRecordCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(first);
        QCOMPARE(first->revisitTimeLabel()->text(), QStringLiteral("2026-12-02 10:31"));
        QCOMPARE(first->modeLabel()->text(), QStringLiteral("电话回访"));
        auto *second = qobject_cast<ECMyCustomerDetailRevisitRecordCell *>(table->cellForRowAtIndexPath({0, 1}));
        QVERIFY(second);
        QCOMPARE(second->revisitTimeLabel()->text(), QStringLiteral("2026-12-01 10:30"));
    }

    void outerTableDocksAndTheTabTakesOver()
    {
        ECMyCustomerDetailViewController *page = openDetail(1001);
        QVERIFY(page);
        QNTableView *outer = page->tableView();
        const int docking = page->dockingOffset();
        // Customer 1001 has enough above the tabs for the outer table to scroll; with an offset of
        // 0 the page would have nothing to dock and the case would prove nothing.
        QVERIFY(docking > 0);
        QVERIFY(page->canScroll());
        QVERIFY(dock(page));
        // Docked exactly at the last section, every tab enabled, even those not shown.
        QCOMPARE(outer->contentOffsetY(), docking);
        QVERIFY(page->contentCell()->cellCanScroll());
        for (auto *tab : page->contentVCs())
            QVERIFY(tab->vcCanScroll());
        QVERIFY(page->titleView()->isVisible());
        // Measured against the outer table's viewport: the bar sits at the very top once docked.
        QCOMPARE(page->titleView()->mapTo(outer->viewport(), QPoint(0, 0)).y(), 0);

        QVERIFY(openTab(page, QStringLiteral("回访记录")));
        auto *revisits = page->contentVCs().at(2);
        QTRY_COMPARE_WITH_TIMEOUT(revisits->tableView()->numberOfRowsInSection(0), 10, QNTestRunner::kPatienceMs);
        // The tab under the finger moves; the outer table stays docked.
        QN_SWIPE(revisits->tableView()->viewport(), QPoint(0, -300));
        QCOMPARE(revisits->tableView()->contentOffsetY(), 300);
        QCOMPARE(outer->contentOffsetY(), docking);
        // Back down past its top: the tab gives the scroll back and the outer table moves down.
        QN_SWIPE(revisits->tableView()->viewport(), QPoint(0, 500));
        QCOMPARE(revisits->tableView()->contentOffsetY(), 0);
        QVERIFY(!revisits->vcCanScroll());
        QVERIFY(page->canScroll());
        QVERIFY(outer->contentOffsetY() < docking);
        // Undocked, a drag on the tab moves the outer table while the tab stays at its top.
        const int before = outer->contentOffsetY();
        QN_SWIPE(revisits->tableView()->viewport(), QPoint(0, -60));
        QCOMPARE(revisits->tableView()->contentOffsetY(), 0);
        QVERIFY(outer->contentOffsetY() > before);
    }

    void reloadCallbackRebuildsAndKeepsTheTab()
    {
        ECMyCustomerDetailViewController *page = openDetail(1001);
        QVERIFY(page);
        QVERIFY(openTab(page, QStringLiteral("分销信息")));
        // Guarded, because the page rebuilds its sections: if the tab were deleted the pointer
        // would turn null and the last comparison would fail, where a plain pointer might match a
        // new tab at the same address.
        QPointer<ECCustomerDetailChildViewController> promoter = page->contentVCs().at(3);
        QN_TAP_ROW(page->tableView(), {0, 0});
        QWidget *top = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((top = cdpCustomerPage(nav()->topViewController()))
                                     && !nav()->isTransitionRunning(), QNTestRunner::kPatienceMs);
        const int loads = m_gateway->count(kCDPGeneralInfo);
        // Sent from the page opened above the detail and addressed by class name, the way another
        // page asks the detail to load again without holding a pointer to it.
        UIResponder_Callback::performOperationWithCallbackControllers(top, {QStringLiteral("ECMyCustomerDetailViewController")},
                                                                      {{QStringLiteral("operationType"), QStringLiteral("reloadData")}});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCDPGeneralInfo), loads + 1, QNTestRunner::kPatienceMs);
        // The reload has to be over before the second callback, so that the count checked after it
        // can rise through that callback alone.
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);
        UIResponder_Callback::performOperationWithCallbackControllers(top, {QStringLiteral("ECMyCustomerDetailViewController")},
                                                                      {{QStringLiteral("operationType"), QStringLiteral("other")}});
        // A callback of another type must not load: the count stays at the one reload.
        QCOMPARE(m_gateway->count(kCDPGeneralInfo), loads + 1);
        QCOMPARE(page->currentTabIndex(), 3);
        QCOMPARE(page->contentVCs().at(3), promoter.data());
    }

    void failedOrMalformedAnswersKeepWhatIsShown_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("pageOwnToast");
        // A refusal says there is nothing to show; an answer the page cannot read does not.
        QTest::addColumn<bool>("emptyState");
        QTest::newRow("server refusal") << QJsonObject{{"errcode", "40304"}, {"errmsg", "无权查看该客户"}} << "无权查看该客户"
                                        << false << true;
        // The code says success but data is a list where the page expects an object; the page
        // supplies this message itself.
        QTest::newRow("data of the wrong kind") << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonArray{1, 2}}}
                                                << "客户信息数据异常，请稍后重试" << true << false;
    }
    void failedOrMalformedAnswersKeepWhatIsShown()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        QFETCH(bool, pageOwnToast);
        QFETCH(bool, emptyState);
        // A first load that fails: the message, and the empty state after a refusal.
        m_gateway->setFixture(kCDPGeneralInfo, answer);
        ECMyCustomerDetailViewController *page = openDetail(1001);
        QVERIFY(page);
        if (pageOwnToast) {
            // A message the page shows itself sits one sixth of the screen below the centre.
            QTRY_VERIFY_WITH_TIMEOUT(QNSVP::isShowing() && QNSVP::lastMessage() == message, QNTestRunner::kPatienceMs);
            QVERIFY(QNSVP::currentOffsetY() > 0);
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown() && page->tableView()->emptyDataSetSource(), QNTestRunner::kPatienceMs);
        // Lets events still queued run, since the empty state may be put up or taken down just
        // after the loading view goes.
        QCoreApplication::processEvents();
        QCOMPARE(page->tableView()->isEmptyDataSetVisible(), emptyState);
        // Loaded once, a failed reload keeps the sections.
        m_gateway->clearFixtures();
        // The callback is called on the page directly, as no other page is above it here; with the
        // fixture gone the sandbox's own answer fills the 5 sections.
        page->operationCallback({{QStringLiteral("operationType"), QStringLiteral("reloadData")}});
        QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfSections(), 5, QNTestRunner::kPatienceMs);
        m_gateway->setFixture(kCDPGeneralInfo, answer);
        // Counted again before the failing reload, so the wait proves that a new request was made
        // and the sections were not left alone merely because nothing was asked.
        const int loads = m_gateway->count(kCDPGeneralInfo);
        page->operationCallback({{QStringLiteral("operationType"), QStringLiteral("reloadData")}});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCDPGeneralInfo), loads + 1, QNTestRunner::kPatienceMs);
        QVERIFY(QNTestToast::appears(message));
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);
        // The contrast to the first load: the same answer that gave no sections on an empty page
        // leaves the 5 shown ones standing.
        QCOMPARE(page->tableView()->numberOfSections(), 5);
        QVERIFY(visibleCell<ECCustomerDetailInfoCell>(page->tableView()));
    }

    void guideRelationshipBeforeOpening_data()
    {
        QTest::addColumn<QVariant>("wid");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("toast");
        // The id comes as a variant, so the number and the text form are tried. An unbound
        // customer gets the page's own word, an unknown one the server's message.
        QTest::newRow("own customer, wid as a number") << QVariant(qint64(2001)) << true << QString();
        QTest::newRow("own customer, wid as text") << QVariant(QStringLiteral("2002")) << true << QString();
        QTest::newRow("another guide's customer") << QVariant(qint64(2013)) << false << "已解绑";
        QTest::newRow("unknown customer: the server's message") << QVariant(qint64(9999)) << false << "未查询到该客户";
    }
    void guideRelationshipBeforeOpening()
    {
        QFETCH(QVariant, wid);
        QFETCH(bool, opens);
        QFETCH(QString, toast);
        // The customers of these rows are judged for a guide of store 7002, so the store set in
        // init is replaced before the check is asked.
        actAs("7002");
        QWidget *from = nav()->topViewController();
        ECMyCustomerDetailViewController::guideCustomDetail(from, wid, ECStoreContext::current());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCDPRelation), 1, QNTestRunner::kPatienceMs);
        if (opens) {
            ECMyCustomerDetailViewController *page = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<ECMyCustomerDetailViewController *>(nav()->topViewController()))
                                         && !nav()->isTransitionRunning(), QNTestRunner::kPatienceMs);
            // Turned to text first and then to a number, which works for both forms of the id.
            QCOMPARE(page->queryWid(), wid.toString().toLongLong());
            // This way in hands over no list type, so the page keeps 0, where openDetail sets 2.
            QCOMPARE(page->customerListType(), qint64(0));
            QTRY_COMPARE_WITH_TIMEOUT(m_gateway->lastParam(kCDPGeneralInfo).value("queryWid").toInteger(),
                                      wid.toString().toLongLong(), QNTestRunner::kPatienceMs);
        } else {
            QVERIFY(QNTestToast::appears(toast));
            // The page the check started from is still on top, so a failed check pushes nothing.
            QCOMPARE(nav()->topViewController(), from);
        }
    }

    void revisitTabPagesAndReloads()
    {
        ECMyCustomerDetailViewController *page = openDetail(1001);
        QVERIFY(page);
        // Docked first, because an undocked page would take the pull-up below for itself and the
        // tab would never reach its end.
        QVERIFY(dock(page));
        QVERIFY(openTab(page, QStringLiteral("回访记录")));
        ECCustomerDetailChildViewController *tab = page->contentVCs().at(2);
        QNTableView *table = tab->tableView();
        QTRY_COMPARE_WITH_TIMEOUT(table->numberOfRowsInSection(0), 10, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kCDPVisits).value("queryWid").toInteger(), qint64(1001));
        QCOMPARE(m_gateway->lastParam(kCDPVisits).value("pageIndex").toInt(), 1);
        QCOMPARE(m_gateway->lastParam(kCDPVisits).value("pageSize").toInt(), 10);
        QTRY_VERIFY_WITH_TIMEOUT(table->refreshHeader()->isRefreshHidden(), QNTestRunner::kPatienceMs);
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 106.0);
        QCOMPARE(table->rectForRowAtIndexPath({0, 1}).height(), 106.0);
        auto *cell = qobject_cast<ECMyCustomerDetailRevisitRecordCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell && cell->isVisible());
        QCOMPARE(cell->revisitTimeLabel()->text(), QStringLiteral("2026-12-01 10:30"));
        QCOMPARE(cell->guideNameLabel()->text(), QStringLiteral("导购小王"));
        QCOMPARE(cell->modeLabel()->text(), QStringLiteral("电话回访"));

        // Pulled up past its end, the tab loads the second and last page.
        QN_SWIPE(table->viewport(), QPoint(0, -2000));
        // The second page adds 3 rows to the 10 held. A short page means the end, so the footer
        // has to stop offering more.
        QTRY_COMPARE_WITH_TIMEOUT(table->numberOfRowsInSection(0), 13, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kCDPVisits).value("pageIndex").toInt(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(table->refreshFooter()->state() == QNRefreshFooter::State::NoMoreData,
                                 QNTestRunner::kPatienceMs);

        // The reload callback starts again from the first page; another type changes nothing.
        const int loads = m_gateway->count(kCDPVisits);
        // Sent from a page above the detail, as the pages that change visits send it.
        QNJumpVCViewModel::viewController(page, QStringLiteral("ECCustomerBasicInfoViewController"), false, {});
        QWidget *above = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((above = cdpCustomerPage(nav()->topViewController()))
                                     && !nav()->isTransitionRunning(), QNTestRunner::kPatienceMs);
        // Addressed to the tab's class and not to the detail page, so the tab must be found
        // although it sits inside another page and a further page lies on top.
        UIResponder_Callback::performOperationWithCallbackControllers(
            above, {QStringLiteral("ECCustomerDetailRevisitRecordController")},
            {{QStringLiteral("operationType"), QStringLiteral("reloadData")}});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCDPVisits), loads + 1, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kCDPVisits).value("pageIndex").toInt(), 1);
        // From 13 back to 10: the first page replaces the rows instead of being added to them.
        QTRY_COMPARE_WITH_TIMEOUT(table->numberOfRowsInSection(0), 10, QNTestRunner::kPatienceMs);
        const QVariantMap other{{QStringLiteral("operationType"), QStringLiteral("other")}};
        // Called by name through the meta-object, as the tab is held by its base class here. Both
        // run in this thread and so at once, which lets the count be compared directly after them.
        QMetaObject::invokeMethod(tab, "operationCallback", Q_ARG(QVariantMap, other));
        // A map without any operationType, which has to be ignored like an unknown one.
        QMetaObject::invokeMethod(tab, "operationCallback", Q_ARG(QVariantMap, QVariantMap()));
        QCOMPARE(m_gateway->count(kCDPVisits), loads + 1);
    }

    void revisitTabFailedRefreshKeepsItsRows()
    {
        ECMyCustomerDetailViewController *page = openDetail(1001);
        QVERIFY(page);
        QVERIFY(openTab(page, QStringLiteral("回访记录")));
        ECCustomerDetailChildViewController *tab = page->contentVCs().at(2);
        QTRY_COMPARE_WITH_TIMEOUT(tab->tableView()->numberOfRowsInSection(0), 10, QNTestRunner::kPatienceMs);
        // Set after the ten rows are in, so the failure hits the refresh and not the first load.
        m_gateway->setFixture(kCDPVisits, QJsonObject{{"errcode", "50000"}, {"errmsg", "回访记录暂不可用"}});
        const QVariantMap reload{{QStringLiteral("operationType"), QStringLiteral("reloadData")}};
        QMetaObject::invokeMethod(tab, "operationCallback", Q_ARG(QVariantMap, reload));
        QVERIFY(QNTestToast::appears(QStringLiteral("回访记录暂不可用")));
        QCOMPARE(tab->tableView()->numberOfRowsInSection(0), 10);
    }

    void promoterTabGroupsOpenThePerformancePage_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("row"); // -1: the group's heading
        QTest::addColumn<bool>("opens");
        // The heading follows the type of its group. Inside a group of type 0 the row's own type
        // decides, so one row opens the page and its neighbour does not.
        QTest::newRow("heading of a group of type 1") << 0 << -1 << true;
        QTest::newRow("row of a group of type 1") << 0 << 0 << true;
        QTest::newRow("heading of a group of type 0") << 1 << -1 << false;
        QTest::newRow("row of type 0 in a group of type 0") << 1 << 0 << false;
        QTest::newRow("row of type 1 in a group of type 0") << 1 << 1 << true;
    }
    void promoterTabGroupsOpenThePerformancePage()
    {
        QFETCH(int, section);
        QFETCH(int, row);
        QFETCH(bool, opens);
        ECMyCustomerDetailViewController *page = openDetail(1001);
        QVERIFY(page);
        QVERIFY(dock(page));
        QVERIFY(openTab(page, QStringLiteral("分销信息")));
        // The promoter tab is the fourth of this customer's six; for a customer with fewer tabs
        // the same index would be another page or none.
        ECCustomerDetailChildViewController *tab = page->contentVCs().at(3);
        QNTableView *table = tab->tableView();
        QTRY_COMPARE_WITH_TIMEOUT(table->numberOfSections(), 2, QNTestRunner::kPatienceMs);
        QCOMPARE(table->numberOfRowsInSection(0), 2);
        auto *first = qobject_cast<ECMyCustomerDetailDistributionHeaderView *>(table->headerViewForSection(0));
        auto *second = qobject_cast<ECMyCustomerDetailDistributionHeaderView *>(table->headerViewForSection(1));
        QVERIFY(first && second);
        QCOMPARE(first->titleLabel()->text(), QStringLiteral("推客信息"));
        // The arrow marks a heading that opens something, so it agrees with the first and third
        // data rows: shown for the first group, hidden for the second.
        QVERIFY(first->arrowImgView()->isVisible());
        QVERIFY(!second->arrowImgView()->isVisible());
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 20.0);
        auto *cell = qobject_cast<ECMyCustomerDetailDistributionCell *>(table->cellForRowAtIndexPath({1, 1}));
        QVERIFY(cell);
        QCOMPARE(cell->titleLabel()->text(), QStringLiteral("累计佣金"));
        QCOMPARE(cell->detailLabel()->text(), QStringLiteral("88.50"));
        QVERIFY(!cell->lineView()->isVisible());

        if (row < 0) {
            QN_TAP(section == 0 ? first : second);
        } else {
            QN_TAP_ROW(table, {section, row});
        }
        if (opens) {
            QWidget *opened = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((opened = cdpCustomerPage(nav()->topViewController()))
                                         && !nav()->isTransitionRunning(), QNTestRunner::kPatienceMs);
            QCOMPARE(opened->property("queryWid").toLongLong(), qint64(1001));
        } else {
            // Nothing is being loaded, so the page still on top is the final state and not one
            // about to be covered.
            QVERIFY(QNTestTransfers::running() == 0);
            QCOMPARE(nav()->topViewController(), page);
        }
    }

    void promoterTabOfACustomerWithoutGroups()
    {
        // 1006 is a promoter with groups; a fixture answer without any shows the empty state.
        m_gateway->setFixture(QStringLiteral("/zodud/ec/guideCustomer/queryCustomerTuikeInfo"),
                              QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"tuikeInfo", QJsonArray{}}}}});
        // The fixture has to be in place before this, while the promoter flag still comes from the
        // sandbox's general information, so the tab itself is offered.
        ECMyCustomerDetailViewController *page = openDetail(1006);
        QVERIFY(page);
        QVERIFY(openTab(page, QStringLiteral("分销信息")));
        QNTableView *table = page->contentVCs().at(3)->tableView();
        QTRY_VERIFY_WITH_TIMEOUT(table->isEmptyDataSetVisible(), QNTestRunner::kPatienceMs);
        QCOMPARE(table->numberOfSections(), 0);
    }

    void lateAnswerOfAnEarlierLoadIsDropped()
    {
        ECMyCustomerDetailViewController *page = openDetail(1002);
        QVERIFY(page);
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        // One answer is held, that of the first reload; the second reload passes it and finishes
        // first.
        hold.times = 1;
        m_gateway->setBehaviour(kCDPGeneralInfo, hold);
        const QVariantMap reload{{QStringLiteral("operationType"), QStringLiteral("reloadData")}};
        page->operationCallback(reload);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kCDPGeneralInfo), 1, QNTestRunner::kPatienceMs);
        page->operationCallback(reload);
        // The loading view goes with the newer answer, although the older request is still
        // waiting.
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);
        // The held load now answers for someone else: too late, it changes nothing.
        m_gateway->setFixture(kCDPGeneralInfo,
                              QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                          {"data", QJsonObject{{"nickname", "旧答复"}, {"isTuike", true}}}});
        m_gateway->release(kCDPGeneralInfo);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kCDPGeneralInfo), 0, QNTestRunner::kPatienceMs);
        // The late answer has to be through before the page is checked, or the case would pass
        // simply by looking too early.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        auto *info = visibleCell<ECCustomerDetailInfoCell>(page->tableView());
        QVERIFY(info);
        QCOMPARE(info->titleLabel()->text(), QStringLiteral("李伟"));
        // The tabs are checked besides the name, because the late answer also says isTuike and
        // would change which tabs are offered.
        QCOMPARE(page->titleArr(), QStringList({"行为记录", "标签", "预约信息"}));
    }

    void wheelOverTheCustomerRowDocks()
    {
        ECMyCustomerDetailViewController *page = openDetail(1001);
        QVERIFY(page);
        QN_SCROLL(page->tableView()->cellForRowAtIndexPath({0, 0}), QPoint(0, -1200));
        QTRY_VERIFY_WITH_TIMEOUT(!page->canScroll(), QNTestRunner::kPatienceMs);
        // The wheel turns further than the page has to go, and the table still stops at the
        // docking offset exactly.
        QCOMPARE(page->tableView()->contentOffsetY(), page->dockingOffset());
    }

    void sidewaysDragTurnsToTheNeighbouringTab()
    {
        ECMyCustomerDetailViewController *page = openDetail(1001);
        QVERIFY(page);
        // The tabs lie below the account block: docked, they are in view.
        QVERIFY(dock(page));
        const int offset = page->tableView()->contentOffsetY();
        // Slightly slanted, as a finger moves: the sideways part wins and the 10 downwards must
        // not move the outer table, which the offset comparison below checks.
        QN_SWIPE(tabAt(page, 0), QPoint(-200, 10));
        QTRY_COMPARE_WITH_TIMEOUT(page->currentTabIndex(), 1, QNTestRunner::kPatienceMs);
        // The page and the title bar keep their own index, so both are waited for; a drag that
        // turned just the page would leave the wrong title marked.
        QTRY_COMPARE_WITH_TIMEOUT(page->titleView()->selectedIndex(), 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(tabAt(page, 1)->isVisible() && !tabAt(page, 0)->isVisible(), QNTestRunner::kPatienceMs);
        QCOMPARE(page->tableView()->contentOffsetY(), offset);
        // A short sideways drag stays; back the other way to the first tab.
        QN_SWIPE(tabAt(page, 1), QPoint(30, 0));
        QCOMPARE(page->currentTabIndex(), 1);
        QN_SWIPE(tabAt(page, 1), QPoint(200, -10));
        QTRY_COMPARE_WITH_TIMEOUT(page->currentTabIndex(), 0, QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(page->titleView()->selectedIndex(), 0, QNTestRunner::kPatienceMs);
        // No tab before the first.
        QN_SWIPE(tabAt(page, 0), QPoint(200, 0));
        QCOMPARE(page->currentTabIndex(), 0);
    }

    void callWaitsForItsRecordUnderTheLoadingView()
    {
        ECMyCustomerDetailViewController *page = openDetail(1001);
        QVERIFY(page);
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        m_gateway->setBehaviour(kCDPVisitCall, hold);
        auto *info = visibleCell<ECCustomerDetailInfoCell>(page->tableView());
        QVERIFY(info);
        QN_TAP(info->phoneBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kCDPVisitCall), 1, QNTestRunner::kPatienceMs);
        // While the record is held the loading view covers the page and nothing is dialled: the
        // call waits for the answer, whether it is good or bad.
        QVERIFY(page->isLoadingShown());
        QVERIFY(m_dialled.isEmpty());
        m_gateway->release(kCDPVisitCall);
        QTRY_COMPARE_WITH_TIMEOUT(m_dialled.size(), 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);
    }

    void relationshipCheckShowsLoadingOnTheOpener()
    {
        actAs("7002");
        // Cast to the base page because the loading view is asked of it; the opener can be any
        // page of that kind.
        auto *from = qobject_cast<QNBaseViewController *>(nav()->topViewController());
        QVERIFY(from);
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        m_gateway->setBehaviour(kCDPRelation, hold);
        ECMyCustomerDetailViewController::guideCustomDetail(from, qint64(2001), ECStoreContext::current());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kCDPRelation), 1, QNTestRunner::kPatienceMs);
        QVERIFY(from->isLoadingShown());
        // Nothing is pushed until the server has answered, so a customer who turns out unbound
        // never flashes up.
        QCOMPARE(nav()->topViewController(), from);
        m_gateway->release(kCDPRelation);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<ECMyCustomerDetailViewController *>(nav()->topViewController()),
                                 QNTestRunner::kPatienceMs);
        // The opener's loading view goes as the answer is taken in; under load that can be after
        // the push has begun.
        QTRY_VERIFY_WITH_TIMEOUT(!from->isLoadingShown(), QNTestRunner::kPatienceMs);
    }

    void routeParametersSetOnlyDeclaredFields()
    {
        QWidget *page = QNJumpVCViewModel::needJumpToVCName(
            QStringLiteral("ECMyCustomerDetailViewController"),
            {{QStringLiteral("queryWid"), "1001"}, {QStringLiteral("customerListType"), 2},
             {QStringLiteral("viewModel.queryWid"), 2013}, {QStringLiteral("objectName"), "forged"}});
        // This page is never pushed, so nobody else deletes it. It is taken over before the first
        // check, so a failing QVERIFY still frees it.
        std::unique_ptr<QWidget> owned(page);
        auto *detail = qobject_cast<ECMyCustomerDetailViewController *>(page);
        QVERIFY(detail);
        QCOMPARE(detail->queryWid(), qint64(1001));
        // The view model follows the page's own id, 1001, and not the 2013 given under the dotted
        // name.
        QCOMPARE(detail->viewModel()->queryWid, qint64(1001));
        QCOMPARE(detail->customerListType(), qint64(2));
        QVERIFY(detail->objectName() != QLatin1String("forged"));
    }
};

QN_TEST_MAIN(tst_ECMyCustomerDetailPage)
#include "tst_ECMyCustomerDetailPage.moc"

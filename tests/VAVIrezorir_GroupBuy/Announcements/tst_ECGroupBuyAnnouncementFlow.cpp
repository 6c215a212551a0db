// The leader's announcements: the publishing time's two date texts as they are assigned; then,
// against the sandbox gateway and by taps, the list "系统公告" under its time bands, the next page
// reached by scrolling, a tap opening the detail with its title, time and text (markup shown as
// the characters it is, its lines 3 points apart), and an announcement without a title or a time.

#include "QNTestMain.h"
#include "ECGroupBuyAnnouncementDetailController.h"
#include "ECGroupBuyAnnouncementListCell.h"
#include "ECGroupBuyAnnouncementListController.h"
#include "ECGroupBuyAnnouncementListModel.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNJumpVCViewModel.h"
#include "QNMarkupLabel.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_GroupBuyModule.h"

#include <QDateTime>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {
const QString kNoticeFlowRights = QStringLiteral("App#work;zoDud#work.groupactivity#all");
// A whole number of seconds, so dividing by 1000 gives exactly 1766198400 and the rows in seconds
// and in milliseconds mean the same moment.
constexpr qint64 kNoticeMoment = 1766198400000;
} // namespace

// publishingTimes() works on the model alone; the other cases go through openList() from the blank
// start page that init() pushes. What the gateway answers is either its own notices, a fixture set
// before the list opens, or a fault set once it is open. Fixtures are cleared in cleanup(), while
// the fault is cleared within the case that sets it.
class tst_ECGroupBuyAnnouncementFlow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // The list as the workbench header's notice bar opens it, its first page on screen.
    ECGroupBuyAnnouncementListController *openList()
    {
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECGroupBuyAnnouncementListController"), true, {});
        ECGroupBuyAnnouncementListController *list = nullptr;
        // An empty list never satisfies this wait, so a case that uses openList() needs at least
        // one notice from the gateway. The section count is compared as well, so that the table
        // has caught up with the model before a row is tapped.
        if (!QNTestRunner::waitFor([&] {
                return (list = qobject_cast<ECGroupBuyAnnouncementListController *>(nav()->topViewController())) && settled()
                       && !list->viewModel()->dataList().isEmpty() && QNTestTransfers::running() == 0
                       && list->tableView()->numberOfSections() == list->viewModel()->dataList().size();
            }))
            return nullptr;
        return list;
    }
    ECGroupBuyAnnouncementDetailController *openDetail(ECGroupBuyAnnouncementListController *list, int section)
    {
        // The row may lie below the visible part of the table, where a tap can't reach it.
        list->tableView()->scrollToRowAtIndexPath({section, 0});
        if (!QNTestTable::tapRow(list->tableView(), {section, 0}))
            return nullptr;
        ECGroupBuyAnnouncementDetailController *detail = nullptr;
        // `detail` is assigned at each poll and is null while another page is on top, so callers
        // verify it before use.
        QNTestRunner::waitFor([&] {
            return (detail = qobject_cast<ECGroupBuyAnnouncementDetailController *>(nav()->topViewController())) && settled();
        });
        return detail;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Comes before the registration below, which dereferences the stage's gateway.
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        PZAnimationClock::setInstant(true);
        VAVIrezorir_GroupBuyModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
        ECTestStore::actAsCounter(*m_stage.gateway());
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kNoticeFlowRights);
        QNUserDefaults::setStr(QStringLiteral("4"), QString::fromLatin1(ECStoreSceneTypeKey));
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // The markup row replaces the notice list with a fixture; left in place, it would answer
        // the following cases too.
        m_stage.gateway()->clearFixtures();
        QVERIFY(m_stage.reset());
    }

    void publishingTimes_data()
    {
        QTest::addColumn<QJsonValue>("stamp");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("detail");
        // The expected texts are made in local time from the same moment instead of being written
        // out, so the rows hold in whatever time zone the test runs.
        const QDateTime moment = QDateTime::fromMSecsSinceEpoch(kNoticeMoment);
        const QString band = moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QString detail = moment.toString(QStringLiteral("yyyy年MM月dd日 HH:mm"));
        QTest::newRow("milliseconds") << QJsonValue(QString::number(kNoticeMoment)) << band << detail;
        QTest::newRow("seconds") << QJsonValue(QString::number(kNoticeMoment / 1000)) << band << detail;
        // The same seconds as the row above but as a JSON number, since the field must be read in
        // either form.
        QTest::newRow("seconds as a number") << QJsonValue(kNoticeMoment / 1000) << band << detail;
        QTest::newRow("empty") << QJsonValue(QString()) << QString() << QString();
        // Undefined marks a key to leave out altogether, which differs from the empty string of
        // the row above.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << QString() << QString();
        QTest::newRow("not a time") << QJsonValue(QStringLiteral("昨天")) << QString() << QString();
    }
    void publishingTimes()
    {
        QFETCH(QJsonValue, stamp);
        QJsonObject json{{"noticeTitle", "标题"}};
        if (!stamp.isUndefined())
            json.insert("pushTime", stamp);
        // Goes through the mapper, as the two texts are derived when pushTime is assigned; one
        // stamp has to yield both.
        const auto row = QNModelMapper::map<ECGroupBuyAnnouncementListModel>(json);
        QTEST(row.pushTime(), "band");
        QTEST(row.pushDetailTime(), "detail");
    }

    // Ten a page in the server's order, each under its band; scrolling to the end brings the rest.
    void listPagesAndBands()
    {
        ECGroupBuyAnnouncementListController *list = openList();
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("系统公告"));
        // The gateway holds 12 notices: the first request brings 10 and the next page the other 2.
        QCOMPARE(list->viewModel()->dataList().size(), 10);
        QCOMPARE(list->viewModel()->announcementAt(0)->noticeTitle, QStringLiteral("关于春节期间社区团购配送安排的通知"));
        // The same moment sent in milliseconds and in seconds shows one band text.
        QVERIFY(!list->bandText(0).isEmpty());
        QCOMPARE(list->bandText(1), list->bandText(0));
        // The notice at 3 has no time, the same one detailShowsTheAnnouncement() opens in its "no
        // time" row, so its band is empty and not a made-up date.
        QCOMPARE(list->bandText(3), QString());
        auto *band = qobject_cast<QLabel *>(list->tableView()->headerViewForSection(0));
        QVERIFY(band);
        QCOMPARE(band->text(), list->bandText(0));
        // Scrolls until the second page has arrived, at most 80 steps of 240, so a page that never
        // comes ends in the check below and not in an endless loop.
        for (int i = 0; i < 80 && list->viewModel()->dataList().size() < 12; ++i)
            QVERIFY(QNTestInput::scroll(list->tableView()->viewport(), QPoint(0, -240)));
        // The last scroll may have only just sent the request, so the model is polled first and
        // then the table that follows it.
        QTRY_COMPARE(list->viewModel()->dataList().size(), 12);
        QTRY_COMPARE(list->tableView()->numberOfSections(), 12);
    }

    // The list shown, then pulled down for a first page it cannot read: told, the notices stay,
    // no "暂无数据". A notice's texts are shown as written, markup as text; notices keeping only
    // their text are notices without a title or time, as the list reads them.
    void refreshIsTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QNTestBadAnswers::Telling telling;
        telling.markupShown = true;
        const QList<QNTestBadAnswers::Kind> all = QNTestBadAnswers::kinds();
        // The row carries the place in kinds(), which refreshIsTold() looks up again, so both must
        // see the same order. An empty message marks the one fault whose answer can still be read
        // as notices and for which nothing is told.
        for (int k = 0; k < all.size(); ++k)
            QTest::newRow(all.at(k).name) << k
                                          << (all.at(k).fault == SandboxGateway::DataFault::FirstKeyOnly
                                                  ? QString()
                                                  : QNTestBadAnswers::toldFor(all.at(k).fault, QStringLiteral("公告数据有误，请稍后重试"), telling));
    }
    void refreshIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECGroupBuyAnnouncementListController *list = openList();
        QVERIFY(list);
        const int sections = list->tableView()->numberOfSections();
        const QString route = QStringLiteral("VAVIrezorir.communityGroupon.queryNoticeList");
        // Opening the list has already asked this route, so the pull is recognised by the count
        // rising above this value and not by its being 1.
        const int asked = m_stage.gateway()->count(route);
        // Set after the list is on screen: the first page must load properly, or there would be no
        // notices that could stay.
        m_stage.gateway()->setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_SWIPE(list->tableView()->viewport(), QPoint(0, 400));
        // The count comes first: right after the swipe the header may not be refreshing yet and no
        // transfer running, which alone would look like a finished refresh.
        QTRY_VERIFY(m_stage.gateway()->count(route) > asked && !list->tableView()->refreshHeader()->isRefreshing()
                    && QNTestTransfers::running() == 0);
        m_stage.gateway()->clearBehaviours();
        // This answer replaces the notices, so only their presence is checked, not that their
        // number is unchanged.
        if (message.isEmpty()) {
            QVERIFY(!QNTestToast::shown(QStringLiteral("公告数据有误，请稍后重试")));
            QVERIFY(list->tableView()->numberOfSections() > 0);
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        // A failed refresh must leave the old rows: as many sections as before the pull, and no
        // empty-page view over them.
        QCOMPARE(list->tableView()->numberOfSections(), sections);
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }

    void detailShowsTheAnnouncement_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<QString>("content");
        QTest::newRow("full") << 0 << "关于春节期间社区团购配送安排的通知" << true
                              << "各位团长：1月20日至2月5日暂停配送，2月6日起恢复。期间下单的订单将在恢复后依次配送，请提前告知团员。";
        QTest::newRow("no title") << 2 << "" << true << "本公告没有标题。";
        QTest::newRow("no time") << 3 << "提货点服务规范更新" << false << "请团长在提货时间内保持提货点开放，并核对团员的提货码。";
        QTest::newRow("new goods") << 4 << "新品上架提醒" << true << "本周新上架冬季暖饮系列，欢迎团长发起接龙。";
        // A server that sends markup: the title and the text show it as written, nothing runs.
        QTest::newRow("markup as text") << -1 << "<b>新品上架</b>提醒" << true
                                        << "<script>alert(1)</script>本周新上架冬季暖饮系列，欢迎团长发起接龙。";
    }
    void detailShowsTheAnnouncement()
    {
        QFETCH(int, section);
        if (section < 0) {
            QFETCH(QString, title);
            QFETCH(QString, content);
            // Has to be in place before openList(), which sends the request. The fixture holds a
            // single notice, so the section to open becomes 0.
            m_stage.gateway()->setFixture(
                QStringLiteral("VAVIrezorir.communityGroupon.queryNoticeList"),
                QJsonObject{{"errcode", "0"},
                            {"data", QJsonObject{{"pageList", QJsonArray{QJsonObject{{"noticeTitle", title}, {"noticeContent", content},
                                                                                     {"pushTime", "1797314700000"}}}},
                                                 {"totalCount", 1}}}});
            section = 0;
        }
        ECGroupBuyAnnouncementListController *list = openList();
        QVERIFY(list);
        auto *cell = qobject_cast<ECGroupBuyAnnouncementListCell *>(list->tableView()->cellForRowAtIndexPath({section, 0}));
        QVERIFY(cell);
        QTEST(cell->cellTitleLabel()->text(), "title");
        ECGroupBuyAnnouncementDetailController *detail = openDetail(list, section);
        QVERIFY(detail);
        QCOMPARE(detail->windowTitle(), QStringLiteral("公告详情"));
        QTEST(detail->titleLabel()->text(), "title");
        // The text check alone would pass for a label that renders markup, since text() returns
        // the source either way; the plain format is what keeps "<b>" visible.
        QCOMPARE(detail->titleLabel()->textFormat(), Qt::PlainText);
        QFETCH(bool, timed);
        QCOMPARE(detail->timeLabel()->text().isEmpty(), !timed);
        // Only the form is checked here, "年" being part of the detail text and not of the band's;
        // publishingTimes() compares the exact texts.
        if (timed)
            QVERIFY(detail->timeLabel()->text().contains(QStringLiteral("年")));
        QTEST(detail->contentText(), "content");
        QVERIFY(detail->contenLabel()->isVisible());

        // Every line of the text is 3 points further from the next than the font sets them.
        QNMarkupLabel *content = detail->contenLabel();
        const QTextDocument *document = content->document();
        int lines = 0;
        // A block is a paragraph and may wrap, so its laid-out lines are added up: a single
        // paragraph wrapped into 4 lines counts 4. The spacing is set per block, so each one is
        // checked.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            QCOMPARE(block.blockFormat().lineHeightType(), int(QTextBlockFormat::LineDistanceHeight));
            QCOMPARE(block.blockFormat().lineHeight(), 3.0);
            lines += block.layout()->lineCount();
        }
        QVERIFY(lines >= 1);
        // A second label with the same font, wrapping and text but without the spacing gives the
        // height to compare with.
        QNMarkupLabel unspaced;
        unspaced.setFont(content->font());
        unspaced.setWordWrap(true);
        unspaced.setText(content->text());
        const int width = content->width();
        // Each line adds 3 to the height, so 4 lines make the spaced label 12 taller at the same
        // width; a difference of 1 is allowed for rounding.
        QVERIFY(qAbs(content->heightForWidth(width) - unspaced.heightForWidth(width) - 3 * lines) <= 1);
        // The label must really be given that height on the page, or its last lines would be cut
        // off.
        QCOMPARE(content->height(), content->heightForWidth(width));
    }
};

QN_TEST_MAIN(tst_ECGroupBuyAnnouncementFlow)
#include "tst_ECGroupBuyAnnouncementFlow.moc"

// The community workbench's group-buy header against the sandbox gateway, made as the router's
// "GetWorkBenchHeaderView" makes it: its heights by tip and notice and when they are reported,
// the notice ticker kept, replaced or removed, the tiles' figures by the rights held (whole
// codes), and what a tap on a tile, the help button, the tip and the notice opens.
#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediatorFallbackPage.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECGlobalVariable.h"
#include "ECGroupBuyEditInfoListVC.h"
#include "ECGroupBuyEditInfoListViewModel.h"
#include "ECTestStore.h"
#include "ECWorkBenchGroupBuyHeaderController.h"
#include "ECWorkBenchGroupBuyHeaderViewModel.h"
#include "ECWorkBenchGroupBuyMarqueeView.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestRequests.h"
#include "QNUserDefaults.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "Target_VAVIrezorir_GroupBuy.h"
#include "VAVIrezorir_GroupBuyModule.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {
const QString kGbHeaderApi = QStringLiteral("VAVIrezorir.communityGroupon.appIndex");
const QString kGbHeaderAllRights = QStringLiteral(
    "App#work;zoDud#work.groupactivity#all;zoDud#work.communitystatistics;zoDud#work.ztorder;zoDud#work.grouponlist");

QJsonObject gbHeaderAnswer(const QJsonObject &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}
} // namespace

namespace {
// Every bad kind of answer with what it tells: nothing for the first keys alone (they are
// read), the header's message otherwise (many texts and markup are shown as written).
void badAnswerRows()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QNTestBadAnswers::Telling telling;
    telling.huge.clear();
    telling.markupShown = true;
    const QList<QNTestBadAnswers::Kind> all = QNTestBadAnswers::kinds();
    for (int k = 0; k < all.size(); ++k)
        QTest::newRow(all.at(k).name) << k
                                      << (all.at(k).fault == SandboxGateway::DataFault::FirstKeyOnly
                                              ? QString()
                                              : QNTestBadAnswers::toldFor(all.at(k).fault, QStringLiteral("社区团购数据有误，请稍后重试"), telling));
}
} // namespace

class tst_ECWorkBenchGroupBuyHeader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_host;
    std::shared_ptr<QList<double>> m_reported;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // The header as the workbench gets it, shown in a page of the stack; waits for its first
    // load and its figures.
    ECWorkBenchGroupBuyHeaderController *makeHeader()
    {
        auto reported = m_reported;
        const CTMediatorBlock callback = [reported](const QVariant &height) { reported->append(height.toDouble()); };
        Target_VAVIrezorir_GroupBuy target;
        const QVariant made = target.Action_GetWorkBenchHeaderView(
            {{QStringLiteral("reloadHeaderHeightCallBack"), QVariant::fromValue(callback)}});
        auto *header = qobject_cast<ECWorkBenchGroupBuyHeaderController *>(made.value<QObject *>());
        if (!header)
            return nullptr;
        m_host->layout()->addWidget(header);
        header->loadViewIfNeeded();
        header->show();
        header->doingLoadMessage();
        if (!QNTestRunner::waitFor([&] { return header->hasLoadHeaderInfo && QNTestTransfers::running() == 0; }))
            return nullptr;
        // The workbench gives its header area the height the header asks for.
        header->setFixedHeight(qRound(header->headerHeight()));
        if (!QNTestRunner::waitFor([&] { return header->height() == qRound(header->headerHeight()); }))
            return nullptr;
        return header;
    }

    void reloadAndWait(ECWorkBenchGroupBuyHeaderController *header)
    {
        m_stage.gateway()->clearReceived();
        header->doingLoadMessage();
        QTRY_VERIFY(m_stage.gateway()->count(kGbHeaderApi) == 1 && QNTestTransfers::running() == 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        PZAnimationClock::setInstant(true);
        VAVIrezorir_GroupBuyModule::registerModule();
        CTMediatorFallbackPage::install();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kGbHeaderAllRights);
        m_reported = std::make_shared<QList<double>>();
        auto *host = new QWidget;
        auto *layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addStretch();
        m_host = m_stage.push(host);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        m_stage.gateway()->clearFixtures();
        QVERIFY(m_stage.reset());
    }

    void heights_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("tipsStatus");
        QTest::addColumn<double>("height");
        QTest::newRow("neither") << QString() << 0 << 150.0;
        QTest::newRow("tip only") << QString() << 1 << 190.0;
        QTest::newRow("notice only") << QStringLiteral("今日团购开始") << 0 << 205.0;
        QTest::newRow("both") << QStringLiteral("今日团购开始") << 2 << 245.0;
    }
    void heights()
    {
        QFETCH(QString, notice);
        QFETCH(int, tipsStatus);
        QFETCH(double, height);
        QJsonObject data{{"siteId", "703"}, {"storeId", "7030"}, {"tipsStatus", tipsStatus},
                         {"tipsContent", "请完善收款账户信息"}};
        if (!notice.isEmpty())
            data.insert("noticeTitle", notice);
        m_stage.gateway()->setFixture(kGbHeaderApi, gbHeaderAnswer(data));
        ECWorkBenchGroupBuyHeaderController *header = makeHeader();
        QVERIFY(header);
        QCOMPARE(header->headerHeight(), height);
        // Reported once, only when it left 150.
        QCOMPARE(*m_reported, height == 150 ? QList<double>{} : QList<double>{height});
        QCOMPARE(header->tipButton()->isVisible(), tipsStatus != 0);
        QCOMPARE(header->noticeBGView()->isVisible(), !notice.isEmpty());
        if (tipsStatus != 0)
            QCOMPARE(header->contentLabel()->text(), QStringLiteral("请完善收款账户信息"));
        // The same answer again reports nothing.
        reloadAndWait(header);
        QCOMPARE(m_reported->size(), height == 150 ? 0 : 1);
    }

    // The header shown, then loaded again over an answer it cannot read: told, its bars as they
    // were, and the community's site kept in the context every community request goes out with.
    void reloadIsTold_data()
    {
        // The header's few texts made many are a header still; they are shown as written.
        // A header keeping only its notice title is a header without a tip, read so.
        badAnswerRows();
    }
    void reloadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECWorkBenchGroupBuyHeaderController *header = makeHeader();
        QVERIFY(header);
        const QString site = ECGlobalVariable::sharedECGlobalVariable().siteId;
        const bool notice = header->noticeBGView()->isVisible();
        m_stage.gateway()->setBehaviour(kGbHeaderApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        reloadAndWait(header);
        m_stage.gateway()->clearBehaviours();
        if (message.isEmpty()) {
            QVERIFY(!QNTestToast::shown(QStringLiteral("社区团购数据有误，请稍后重试")));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        if (QNTestBadAnswers::unreadableBytes(QNTestBadAnswers::kinds().at(kind).fault)
            || QNTestBadAnswers::kinds().at(kind).fault == SandboxGateway::DataFault::HugeRows)
            return;
        QCOMPARE(ECGlobalVariable::sharedECGlobalVariable().siteId, site);
        QCOMPARE(header->noticeBGView()->isVisible(), notice);
    }

    // The figures loaded again over an answer they cannot be read from: told, and the three
    // tiles keep what they showed (no reward of 0.00 the server never sent).
    void figuresKeptOnBadAnswers_data()
    {
        // Figures made many are figures still, shown as written; so are the first keys alone.
        badAnswerRows();
    }
    void figuresKeptOnBadAnswers()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECWorkBenchGroupBuyHeaderController *header = makeHeader();
        QVERIFY(header);
        QTRY_VERIFY(header->rewardLabel()->text() != QStringLiteral("-") && QNTestTransfers::running() == 0);
        const QStringList shown{header->rewardLabel()->text(), header->verificationLabel()->text(),
                                header->solitaireLabel()->text()};
        const QString route = QStringLiteral("VAVIrezorir.communityGroupon.queryCommunityData");
        m_stage.gateway()->setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        m_stage.gateway()->clearReceived();
        header->doingLoadMessage();
        QTRY_VERIFY(m_stage.gateway()->count(route) == 1 && QNTestTransfers::running() == 0);
        m_stage.gateway()->clearBehaviours();
        if (message.isEmpty())
            return;
        QVERIFY(QNTestToast::consume(message));
        const QStringList after{header->rewardLabel()->text(), header->verificationLabel()->text(),
                                header->solitaireLabel()->text()};
        QCOMPARE(after, shown);
    }

    // The same title keeps the running ticker, a new one replaces it, none removes the bar.
    void noticeTickerFollowsTheTitle()
    {
        const QString longTitle = QStringLiteral("关于春节期间社区团购配送安排的通知：1月20日至2月5日暂停配送，请各位团长提前安排");
        m_stage.gateway()->setFixture(kGbHeaderApi, gbHeaderAnswer({{"noticeTitle", longTitle}, {"tipsStatus", 0}}));
        ECWorkBenchGroupBuyHeaderController *header = makeHeader();
        QVERIFY(header);
        QPointer<ECWorkBenchGroupBuyMarqueeView> first = header->marqueeView();
        QVERIFY(first);
        QVERIFY(first->isScrolling());
        QCOMPARE(first->shownText(), QStringLiteral("  %1  ").arg(longTitle));
        reloadAndWait(header);
        QCOMPARE(header->marqueeView(), first.data());

        m_stage.gateway()->setFixture(kGbHeaderApi, gbHeaderAnswer({{"noticeTitle", "团购暂停"}, {"tipsStatus", 0}}));
        reloadAndWait(header);
        QTRY_VERIFY(!first);
        QVERIFY(header->marqueeView());
        // A short title fits and stands still.
        QVERIFY(!header->marqueeView()->isScrolling());
        QCOMPARE(header->headerHeight(), 205.0);

        m_stage.gateway()->setFixture(kGbHeaderApi, gbHeaderAnswer({{"tipsStatus", 0}}));
        reloadAndWait(header);
        QCOMPARE(header->headerHeight(), 150.0);
        QVERIFY(!header->marqueeView());
        QVERIFY(!header->noticeBGView()->isVisible());
        QCOMPARE(*m_reported, (QList<double>{205.0, 150.0}));
    }

    void tickerStep_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("seconds");
        QTest::newRow("36 characters") << 36 << 8.0;
        QTest::newRow("38 characters") << 38 << 8.0;
        QTest::newRow("41 characters") << 41 << 9.0;
    }
    void tickerStep()
    {
        QFETCH(int, length);
        QFETCH(double, seconds);
        ECWorkBenchGroupBuyMarqueeView ticker(QRect(0, 0, 323, 40), QString(length, QChar(0x56e2)));
        QCOMPARE(ticker.timeInterval, seconds);
        QVERIFY(ticker.isScrolling());
        ticker.stop();
        QVERIFY(!ticker.isScrolling());
        ticker.start();
        QVERIFY(ticker.isScrolling());
    }

    void tilesByRights_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("reward");
        QTest::addColumn<QString>("pickup");
        QTest::addColumn<QString>("solitaires");
        QTest::newRow("all") << kGbHeaderAllRights << "1434580.38" << "6" << "2";
        QTest::newRow("statistics only") << "App#work;zoDud#work.groupactivity#all;zoDud#work.communitystatistics"
                                         << "1434580.38" << "-" << "-";
        QTest::newRow("none") << "App#work;zoDud#work.groupactivity#all" << "-" << "-" << "-";
        // Longer codes that begin with the rights are other rights.
        QTest::newRow("longer codes") << "App#work;zoDud#work.communitystatisticsview;zoDud#work.ztorder#view;zoDud#work.grouponlistall"
                                      << "-" << "-" << "-";
    }
    void tilesByRights()
    {
        QFETCH(QString, rights);
        QFETCH(QString, reward);
        QFETCH(QString, pickup);
        QFETCH(QString, solitaires);
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), rights);
        ECWorkBenchGroupBuyHeaderController *header = makeHeader();
        QVERIFY(header);
        QTRY_COMPARE(header->rewardLabel()->text(), reward);
        QCOMPARE(header->verificationLabel()->text(), pickup);
        QCOMPARE(header->solitaireLabel()->text(), solitaires);
        // The help button explains the reward only with the right.
        QN_TAP(header->desButton());
        if (reward == QLatin1String("-")) {
            QVERIFY(!header->desMonostratumController()->isShown());
            // The tile says why it opens nothing.
            QN_TAP(header->tileButton(0));
            QVERIFY(QNTestToast::appears(QStringLiteral("数据统计权限暂未开通")));
            QVERIFY(settled());
            QCOMPARE(nav()->topViewController(), m_host.data());
        } else {
            QTRY_VERIFY(header->desMonostratumController()->isShown());
        }
    }

    void barsOpenTheirPages_data()
    {
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("page");
        QTest::newRow("tip") << 0 << "ECGroupBuyEditInfoListVC";
        QTest::newRow("notice") << 1 << "ECGroupBuyAnnouncementListController";
        QTest::newRow("solitaire tile") << 2 << "ECGroupBuyKlondikeHomeList";
    }
    void barsOpenTheirPages()
    {
        QFETCH(int, bar);
        QFETCH(QString, page);
        m_stage.gateway()->setFixture(kGbHeaderApi, gbHeaderAnswer({{"noticeTitle", "团购暂停"}, {"tipsStatus", 2},
                                                                    {"tipsContent", "请完善收款账户信息"}}));
        ECWorkBenchGroupBuyHeaderController *header = makeHeader();
        QVERIFY(header);
        QPushButton *button = bar == 0 ? header->tipButton() : bar == 1 ? header->noticeButton() : header->tileButton(2);
        QN_TAP(button);
        QTRY_VERIFY(nav()->topViewController() != m_host.data() && settled());
        QWidget *top = nav()->topViewController();
        // A page not in this build shows the fallback naming it.
        auto *fallback = qobject_cast<CTMediatorFallbackPage *>(top);
        QCOMPARE(fallback ? top->property("missingName").toString() : QString::fromLatin1(top->metaObject()->className()), page);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // A large reward stays whole inside its third of the header, clear of the screen's edge.
    void largeRewardFitsItsTile()
    {
        m_stage.gateway()->setFixture(kGbHeaderApi, gbHeaderAnswer({{"tipsStatus", 0}}));
        m_stage.gateway()->setFixture(QStringLiteral("VAVIrezorir.communityGroupon.queryCommunityData"),
                                      gbHeaderAnswer({{"totalReward", "1434580.38"}, {"waitCAVOrderNum", "2"}, {"doingDGNum", "2"}}));
        ECWorkBenchGroupBuyHeaderController *header = makeHeader();
        QVERIFY(header);
        QLabel *reward = header->rewardLabel();
        QTRY_COMPARE(reward->text(), QStringLiteral("1434580.38"));
        QVERIFY(reward->fontMetrics().horizontalAdvance(reward->text()) <= reward->width() - 16);
        QVERIFY(reward->geometry().left() >= 0);
    }

    // The tip opens the editor; state 2 has it start with the WeChat payment rows empty.
    void tipOpensTheEditor_data()
    {
        QTest::addColumn<int>("tipsStatus");
        QTest::addColumn<bool>("clear");
        QTest::newRow("1") << 1 << false;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("3") << 3 << false;
    }
    void tipOpensTheEditor()
    {
        QFETCH(int, tipsStatus);
        m_stage.gateway()->setFixture(kGbHeaderApi, gbHeaderAnswer({{"tipsStatus", tipsStatus}, {"tipsContent", "请完善收款账户信息"}}));
        ECWorkBenchGroupBuyHeaderController *header = makeHeader();
        QVERIFY(header);
        QN_TAP(header->tipButton());
        ECGroupBuyEditInfoListVC *editor = nullptr;
        QTRY_VERIFY((editor = qobject_cast<ECGroupBuyEditInfoListVC *>(nav()->topViewController())) && settled());
        QTRY_VERIFY(editor->viewModel()->infoData && QNTestTransfers::running() == 0);
        // Cleared, the bound WeChat account is gone from the record the editor shows.
        QFETCH(bool, clear);
        QCOMPARE(editor->viewModel()->infoData->nickname.isEmpty(), clear);
        QCOMPARE(editor->viewModel()->infoData->realName.isEmpty(), clear);
    }

    // The header writes the community's site and store to the e-commerce context, so the
    // community's requests carry its site.
    void communitySiteReachesRequests()
    {
        QNUserDefaults::setStr(QStringLiteral("4"), QString::fromLatin1(ECStoreSceneTypeKey));
        ECGlobalVariable::sharedECGlobalVariable().siteId.clear();
        ECGlobalVariable::sharedECGlobalVariable().storeId.clear();
        m_stage.gateway()->setFixture(kGbHeaderApi, gbHeaderAnswer({{"siteId", "9101"}, {"storeId", "9102"}, {"tipsStatus", 0}}));
        ECWorkBenchGroupBuyHeaderController *header = makeHeader();
        QVERIFY(header);
        QCOMPARE(ECGlobalVariable::sharedECGlobalVariable().siteId, QStringLiteral("9101"));
        QCOMPARE(ECGlobalVariable::sharedECGlobalVariable().storeId, QStringLiteral("9102"));
        QCOMPARE(header->viewModel()->store.siteId, QStringLiteral("9101"));
        reloadAndWait(header);
        const QJsonObject sent = QNTestRequests::params(*m_stage.gateway(), QStringLiteral("VAVIrezorir.communityGroupon.queryCommunityData")).value(0);
        QCOMPARE(sent.value("siteId").toString(), QStringLiteral("9101"));
        QCOMPARE(sent.value("storeId").toString(), QStringLiteral("0"));
        ECGlobalVariable::sharedECGlobalVariable().siteId.clear();
        ECGlobalVariable::sharedECGlobalVariable().storeId.clear();
    }

    // Until the first answer came, appearances load only the figures.
    void appearancesBeforeTheFirstAnswerLoadOnlyFigures()
    {
        m_stage.gateway()->setBehaviour(kGbHeaderApi, {.hold = true});
        Target_VAVIrezorir_GroupBuy target;
        std::unique_ptr<QObject> header(target.Action_GetWorkBenchHeaderView({}).value<QObject *>());
        auto *groupBuy = qobject_cast<ECWorkBenchGroupBuyHeaderController *>(header.get());
        QVERIFY(groupBuy);
        groupBuy->loadViewIfNeeded();
        QTRY_COMPARE(m_stage.gateway()->heldCount(kGbHeaderApi), 1);
        groupBuy->doingLoadMessage();
        groupBuy->doingLoadMessage();
        QTRY_COMPARE(m_stage.gateway()->count(QStringLiteral("VAVIrezorir.communityGroupon.queryCommunityData")), 2);
        QCOMPARE(m_stage.gateway()->heldCount(kGbHeaderApi), 1);
        QCOMPARE(groupBuy->headerHeight(), 150.0);
        m_stage.gateway()->releaseAll();
        QTRY_VERIFY(groupBuy->hasLoadHeaderInfo);
        m_stage.gateway()->clearBehaviours();
    }
};

QN_TEST_MAIN(tst_ECWorkBenchGroupBuyHeader)
#include "tst_ECWorkBenchGroupBuyHeader.moc"

// The WeChat split-account binding from the community editor against the sandbox gateway, as a
// leader binds one: the account row of "微信快速结算", the phone search (an empty phone refused,
// another person's phone refused by the server), the accounts found with the first chosen, "确定"
// and the row showing the account, then "保存" keeping it; nothing found; an answer after "取消"
// dropped while "下一步" stayed off; the pop-ups' sizes.
#include "QNTestMain.h"
#include "ECGroupBuyEditInfoCells.h"
#include "ECGroupBuyEditInfoListVC.h"
#include "ECGroupBuyShowInfoListVC.h"
#include "ECGroupBuyWechatInfoViews.h"
#include "ECGroupBuyWechatPayEditInfoViewController.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxLeaderInfo.h"
#include "Target_VAVIrezorir_GroupBuy.h"
#include "VAVIrezorir_GroupBuyModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGbwRights = QStringLiteral("App#work;zoDud#work.communityshop#all;zoDud#work.communitystatistics");
const QString kGbwApi = QStringLiteral("VAVIrezorir.communityGroupon.getWechatInfoByPhone");
} // namespace

class tst_ECGroupBuyWechatBinding : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    template<class Page>
    Page *topPage()
    {
        Page *page = nullptr;
        if (!QNTestRunner::waitFor([&] {
                return (page = qobject_cast<Page *>(nav()->topViewController())) && settled() && !page->isLoadingShown()
                       && QNTestTransfers::running() == 0;
            }))
            return nullptr;
        return page;
    }

    // The editor as the leader reaches it: the information page's "编辑" bar.
    ECGroupBuyEditInfoListVC *openEditor()
    {
        Target_VAVIrezorir_GroupBuy target;
        target.Action_ShowInfoVC({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        ECGroupBuyShowInfoListVC *info = topPage<ECGroupBuyShowInfoListVC>();
        if (!info || !QNTestInput::tap(info->editButton()))
            return nullptr;
        ECGroupBuyEditInfoListVC *editor = topPage<ECGroupBuyEditInfoListVC>();
        if (editor && !QNTestRunner::waitFor([&] { return editor->tableView()->numberOfSections() > 3; }))
            return nullptr;
        return editor;
    }

    // A row of "微信快速结算" tapped (the account's, or left of the verified name's field); the
    // search pop-up once it can be used.
    ECGroupBuySearchWechatInfoView *openSearch(ECGroupBuyEditInfoListVC *editor, int rowIndex = 0)
    {
        QNTableView *table = editor->tableView();
        table->scrollToRowAtIndexPath({2, rowIndex});
        const QRectF row = table->rectForRowAtIndexPath({2, rowIndex});
        const int x = rowIndex == 0 ? int(row.center().x()) : 20;
        if (!QNTestInput::tap(table->viewport(), QPoint(x, int(row.center().y()) - table->contentOffsetY())))
            return nullptr;
        ECGroupBuySearchWechatInfoView *search = nullptr;
        if (!QNTestRunner::waitFor([&] { return editor->wechatFlow() && (search = editor->wechatFlow()->searchWechatInfo()) && search->isVisible(); }))
            return nullptr;
        return search;
    }

    static ECGroupBuyWechatInfoListView *shownList(ECGroupBuyEditInfoListVC *editor)
    {
        ECGroupBuyWechatPayEditInfoViewController *flow = editor->wechatFlow();
        ECGroupBuyWechatInfoListView *list = flow ? flow->wechatInfoList() : nullptr;
        return list && list->isVisible() ? list : nullptr;
    }

    // Whether `view` is a `side`-point square clipped to its circle, as an avatar is drawn.
    static bool clippedRound(const QWidget *view, int side)
    {
        if (!view || view->size() != QSize(side, side))
            return false;
        const QRegion shown = view->mask();
        const int c = side / 2;
        return shown.contains(QPoint(c, c)) && shown.contains(QPoint(c, 1)) && !shown.contains(QPoint(2, 2))
               && !shown.contains(QPoint(side - 3, side - 3));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        PZAnimationClock::setInstant(true);
        VAVIrezorir_GroupBuyModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        m_stage.gateway()->service<SandboxLeaderInfo>().reset();
        QNTestToast::clearAll();
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kGbwRights);
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        m_stage.gateway()->clearBehaviours();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QNTestToast::clearAll();
        QVERIFY(m_stage.reset());
    }

    void bindsTheAccountFoundByPhone()
    {
        ECGroupBuyEditInfoListVC *editor = openEditor();
        QVERIFY(editor);
        ECGroupBuySearchWechatInfoView *search = openSearch(editor);
        QVERIFY(search);
        QCOMPARE(search->phoneNumField()->text(), QString());
        QCOMPARE(search->phoneNumField()->placeholderText(), QStringLiteral("请输入已绑定的手机号"));

        // Nothing typed: refused here, nothing asked.
        QN_TAP(search->submitBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("请输入正确的手机号")));
        QCOMPARE(m_stage.gateway()->count(kGbwApi), 0);

        QN_TYPE(search->phoneNumField(), QStringLiteral("13800000030"));
        QN_TAP(search->submitBtn());
        ECGroupBuyWechatInfoListView *list = nullptr;
        QTRY_VERIFY((list = shownList(editor)));
        QVERIFY(!editor->wechatFlow()->searchWechatInfo());
        QCOMPARE(list->cellList().size(), 1);
        QCOMPARE(list->selectedIndex(), 544);
        QVERIFY(list->cellList().first()->rightIcon()->isVisible());
        QCOMPARE(list->cellList().first()->titleLabel()->text(), QStringLiteral("陈的新微信"));
        QCOMPARE(list->cellList().first()->subTitle()->text(), QStringLiteral("陈团长(新)"));
        QVERIFY(clippedRound(list->cellList().first()->findChild<PZImageView *>(), 50));
        QN_TAP(list->maskButtons().first());
        QCOMPARE(list->selectedIndex(), 544);
        QN_TAP(list->submitBtn());
        QTRY_VERIFY(!editor->wechatFlow());

        // The row shows the account; the record takes its identity and the searched phone.
        QTRY_COMPARE(editor->viewModel()->infoData->openid, QStringLiteral("o7030-new"));
        QCOMPARE(editor->viewModel()->infoData->wechatPhone, QStringLiteral("13800000030"));
        editor->tableView()->scrollToRowAtIndexPath({2, 0});
        auto *row = qobject_cast<ECGroupBuyweChatColleCell *>(editor->tableView()->cellForRowAtIndexPath({2, 0}));
        QVERIFY(row);
        QTRY_COMPARE(row->wechatsubNameLabel()->text(), QStringLiteral("陈团长(新)"));
        QLabel *icon = nullptr;
        for (QLabel *each : row->findChildren<QLabel *>())
            if (each->hasScaledContents())
                icon = each;
        QVERIFY(clippedRound(icon, 36));

        // Nothing is saved until "保存"; then the server keeps it.
        QCOMPARE(m_stage.gateway()->service<SandboxLeaderInfo>().record(QStringLiteral("7030")).value("openid").toString(),
                 QStringLiteral("o7030-old"));
        QN_TAP(editor->saveButton());
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("保存成功")));
        QCOMPARE(m_stage.gateway()->service<SandboxLeaderInfo>().record(QStringLiteral("7030")).value("openid").toString(),
                 QStringLiteral("o7030-new"));
    }

    // Another person's phone: the server's refusal is told, the search stays with the number
    // and "下一步" can be tapped again.
    void anotherPhoneIsRefused()
    {
        ECGroupBuyEditInfoListVC *editor = openEditor();
        QVERIFY(editor);
        ECGroupBuySearchWechatInfoView *search = openSearch(editor);
        QVERIFY(search);
        QN_TYPE(search->phoneNumField(), QStringLiteral("13900000000"));
        QN_TAP(search->submitBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("只能绑定团长本人手机号的微信")));
        QTRY_VERIFY(search->submitBtn()->isEnabled());
        QVERIFY(search->isVisible());
        QCOMPARE(search->phoneNumField()->text(), QStringLiteral("13900000000"));
        QVERIFY(!shownList(editor));
        QN_TAP(search->cancelBtn());
        QTRY_VERIFY(!editor->wechatFlow()->isVisible());
        QCOMPARE(editor->viewModel()->infoData->openid, QStringLiteral("o7030-old"));
    }

    // The search's instructions: 5 points between lines, three lines at most.
    void searchMessageLines()
    {
        ECGroupBuySearchWechatInfoView search;
        search.resize(ECGroupBuySearchWechatInfoView::sizeFor(375));
        QLabel *message = search.messageLabel();
        const int line = message->fontMetrics().height();
        QCOMPARE(message->sizeHint().height(), 3 * line + 2 * 5);
        message->setText(QStringLiteral("一\n二\n三\n四\n五"));
        QCOMPARE(message->sizeHint().height(), 3 * line + 2 * 5);
        message->setText(QStringLiteral("一行"));
        QCOMPARE(message->sizeHint().height(), line);
    }

    // The verified name's row leads to the same binding.
    void realNameRowOpensTheBinding()
    {
        ECGroupBuyEditInfoListVC *editor = openEditor();
        QVERIFY(editor);
        ECGroupBuySearchWechatInfoView *search = openSearch(editor, 1);
        QVERIFY(search);
        QN_TAP(search->cancelBtn());
        QTRY_VERIFY(!editor->wechatFlow()->isVisible());
    }

    void nothingFound()
    {
        m_stage.gateway()->setFixture(kGbwApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                           {"data", QJsonObject{{"wechatInfoList", QJsonArray{}}}}});
        ECGroupBuyEditInfoListVC *editor = openEditor();
        QVERIFY(editor);
        ECGroupBuySearchWechatInfoView *search = openSearch(editor);
        QVERIFY(search);
        QN_TYPE(search->phoneNumField(), QStringLiteral("13800000030"));
        QN_TAP(search->submitBtn());
        ECGroupBuyNoneWechatInfoView *none = nullptr;
        QTRY_VERIFY((none = editor->wechatFlow()->noneWechatInfo()) && none->isVisible());
        QCOMPARE(none->contentLabel()->text(), QStringLiteral("当前手机号未查询到客户信息"));
        QN_TAP(none->submitBtn());
        QTRY_VERIFY(!editor->wechatFlow()->isVisible());
        // The next time starts from an empty search.
        search = openSearch(editor);
        QVERIFY(search);
        QCOMPARE(search->phoneNumField()->text(), QString());
    }

    // The search stays open while its lookup runs and "下一步" sends again; the lookup is not tied
    // to the pop-ups, so its answer after "取消" still opens the list (nothing chosen is saved).
    void answerAfterCancelStillOpensTheList()
    {
        ECGroupBuyEditInfoListVC *editor = openEditor();
        QVERIFY(editor);
        ECGroupBuySearchWechatInfoView *search = openSearch(editor);
        QVERIFY(search);
        m_stage.gateway()->setBehaviour(kGbwApi, {.hold = true});
        QN_TYPE(search->phoneNumField(), QStringLiteral("13800000030"));
        QN_TAP(search->submitBtn());
        QTRY_COMPARE(m_stage.gateway()->heldCount(kGbwApi), 1);
        QVERIFY(search->isVisible());
        QN_TAP(search->submitBtn());
        QTRY_COMPARE(m_stage.gateway()->heldCount(kGbwApi), 2);
        QN_TAP(search->cancelBtn());
        QTRY_VERIFY(!editor->wechatFlow()->isVisible());
        m_stage.gateway()->releaseAll();
        ECGroupBuyWechatInfoListView *list = nullptr;
        QTRY_VERIFY((list = shownList(editor)));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(list->cellList().first()->titleLabel()->text(), QStringLiteral("陈的新微信"));
        QN_SETTLE(list->cancelBtn());
        QN_TAP(list->cancelBtn());
        QTRY_VERIFY(!editor->wechatFlow()->isVisible());
        QCOMPARE(editor->viewModel()->infoData->openid, QStringLiteral("o7030-old"));
    }

    // Sizes on a screen 375 wide: the search (W − 20) × (W − 20)·3/5 but at least 230 high (its
    // field, 115 to 170, clear of the buttons from 180), the notice × 4/7, the list 120 high plus
    // 100 a row for one to three accounts and 320 from four on.
    void popUpSizes_data()
    {
        QTest::addColumn<int>("accounts");
        QTest::addColumn<int>("listHeight");
        QTest::newRow("one") << 1 << 220;
        QTest::newRow("two") << 2 << 320;
        QTest::newRow("three") << 3 << 420;
        QTest::newRow("four") << 4 << 440;
        QTest::newRow("seven") << 7 << 440;
    }
    void popUpSizes()
    {
        QFETCH(int, accounts);
        QFETCH(int, listHeight);
        QCOMPARE(ECGroupBuyWechatInfoListView::sizeFor(375, accounts), QSize(355, listHeight));
        QCOMPARE(ECGroupBuySearchWechatInfoView::sizeFor(375), QSize(355, 230));
        QCOMPARE(ECGroupBuySearchWechatInfoView::sizeFor(414), QSize(394, 236));
        QCOMPARE(ECGroupBuyNoneWechatInfoView::sizeFor(375), QSize(355, 202));
    }

    // A row without openid or appid stays blank but can be chosen; rows are 90 high, 100 apart.
    void rowsOfTheList()
    {
        ECGroupBuyWechatInfoListView list;
        list.resize(ECGroupBuyWechatInfoListView::sizeFor(375, 2));
        // On screen, so the choice is tapped as a user taps it.
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        ECGroupWechatInfoModel full;
        full.nickname = QStringLiteral("甲");
        full.wechatAccountName = QStringLiteral("甲的账户");
        full.appid = QStringLiteral("wx1");
        full.openid = QStringLiteral("o1");
        ECGroupWechatInfoModel bare = full;
        bare.openid.clear();
        list.setWechatInfoList({full, bare});
        QCOMPARE(list.cellList().size(), 2);
        QCOMPARE(list.cellList().at(1)->geometry().top(), 100);
        QCOMPARE(list.cellList().at(1)->height(), 90);
        QCOMPARE(list.cellList().at(1)->titleLabel()->text(), QString());
        int chosen = -1;
        list.callBackBlock = [&chosen](int position) { chosen = position; };
        list.maskBtnEvent(545);
        QVERIFY(!list.cellList().at(0)->rightIcon()->isVisibleTo(&list));
        QVERIFY(list.cellList().at(1)->rightIcon()->isVisibleTo(&list));
        QN_TAP(list.submitBtn());
        QCOMPARE(chosen, 1);
    }

    // The account row as the leader sees it: no account (an empty or null-like open id) asks to
    // add one, a bound one shows itself and offers another; its line is half a point, one device
    // pixel at ratio 2, in "#E1E0E6".
    void accountRowLooks_data()
    {
        QTest::addColumn<QString>("openid");
        QTest::addColumn<bool>("bound");
        QTest::newRow("none") << QString() << false;
        QTest::newRow("null") << QStringLiteral("null") << false;
        QTest::newRow("(null)") << QStringLiteral("(null)") << false;
        QTest::newRow("bound") << QStringLiteral("o1") << true;
    }
    void accountRowLooks()
    {
        QFETCH(QString, openid);
        QFETCH(bool, bound);
        ECGroupBuyweChatColleCell cell(QNBaseTableViewCell::CellStyle::Default, QStringLiteral("ECGroupBuyweChatColleCell"));
        cell.resize(375, bound ? 60 : 50);
        cell.setWechatColleCellData(ECGroupBuyEditInfoListCellData::loadNickName(
            QStringLiteral("陈"), QString(), QStringLiteral("陈团长"), openid, 5, 0));
        QCOMPARE(cell.updateWechatInfo()->text(), bound ? QStringLiteral("更换账号") : QStringLiteral("添加账号"));
        QCOMPARE(cell.cellTitle()->isVisibleTo(&cell), !bound);
        QCOMPARE(cell.wechatUserNameLabel()->isVisibleTo(&cell), bound);
        QCOMPARE(cell.wechatsubNameLabel()->isVisibleTo(&cell), bound);
        QCOMPARE(cell.wechatIconImgView()->isVisibleTo(&cell), bound);
        if (!bound)
            QCOMPARE(cell.cellTitle()->text(), QStringLiteral("微信账号"));
        else
            QCOMPARE(cell.wechatsubNameLabel()->text(), QStringLiteral("陈团长"));
        const QImage drawn = QNTestLines::drawn(&cell, 2);
        QCOMPARE(QNTestLines::thickness(drawn, QColor(0xE1, 0xE0, 0xE6)), 1);
        // Along the bottom edge, 15 in from either side.
        QCOMPARE(QNTestLines::at(drawn, QPointF(187, cell.height() - 0.25)), QColor(0xE1, 0xE0, 0xE6));
        QVERIFY(QNTestLines::at(drawn, QPointF(10, cell.height() - 0.25)) != QColor(0xE1, 0xE0, 0xE6));
    }
};

QN_TEST_MAIN(tst_ECGroupBuyWechatBinding)
#include "tst_ECGroupBuyWechatBinding.moc"

// The reward pages against the sandbox: the records' two tabs paged by the server's total with
// only the paging parameters sent, the rows' heights; the account's "查看" to the pending list,
// whose "提现" leads to a withdrawal that returns past the list to the account.

#include "QNTestMain.h"
#include "ECAlertController.h"
#include "ECGuideRewardDetailViewController.h"
#include "ECGuideRewardInfoItemView.h"
#include "ECGuideRewardInfoView.h"
#include "ECGuideRewardpromptView.h"
#include "ECGuideSettlementAccountViewController.h"
#include "ECStatisticsDesMonostratumController.h"
#include "QNTestTable.h"
#include "QN_Title_Detail_Arrows.h"
#include "QNStyleKit.h"
#include "ECGuideRewardListCell.h"
#include "ECGuideRewardListViewController.h"
#include "ECGuideRewardRecordListViewController.h"
#include "ECGuideRewardRecordPageController.h"
#include "ECGuideWithdrawalViewController.h"
#include "ECBaseBankListCell.h"
#include "ECBaseBankListVC.h"
#include "ECGuidePayEditInfoViewController.h"
#include "ECGuidePayMethodPopCell.h"
#include "ECGuidePayMethodPopController.h"
#include "PZImageView.h"
#include "QNTestLines.h"
#include "ECGuideSettlementAccountViewModel.h"
#include "ECGuideWechatLookupViews.h"
#include "ECComInputTableViewCell.h"
#include "ECGuideRewardCommissionCell.h"
#include "QNWidgetLookCheck.h"
#include "ECGuideWechatPayEditViewModel.h"
#include "QNRefreshControl.h"
#include "QNScreen.h"
#include "QNTestToast.h"
#include "ECGuidePaymentInfoView.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECBottomBtnView.h"
#include "ECTestData.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "SandboxGateway.h"
#include "SandboxGuideRewardAccount.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <cmath>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The routes as the gateway files its request counts and last parameters; a test reads back under
// these keys what a page really sent.
const QString kGrpIncome = QStringLiteral("VAVIrezorir.guideData.queryProfitSharingList");
const QString kGrpSettle = QStringLiteral("VAVIrezorir.guideData.querySettleList");
const QString kGrpApply = QStringLiteral("VAVIrezorir.guideData.queryWithdrawApply");
} // namespace

// Drives the pages as a guide would, by taps and typing on one navigation stack, and checks both
// what is shown and what reached the gateway. The stage is started once for the run and reset
// before every test function and data row, so a test may count requests from zero and open its
// page from whatever is on top.
class tst_ECGuideRewardPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory it is started with: members are destroyed in reverse order, so
    // the stage goes first while the directory is still there.
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // Dereferences the stage's pointer directly, so it is for use once initTestCase has started
    // the stage.
    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    // Waits until the stack is at rest with a visible Page on top. The result is null when the
    // last poll found the stack still moving or a page of another type there, so callers check it
    // before use.
    template<class Page>
    Page *onTop() const
    {
        Page *page = nullptr;
        // The pointer is looked up afresh on each poll. The wait runs the event loop, where pages
        // come and go, so one kept from an earlier poll could be stale.
        QTest::qWaitFor(
            [&] {
                page = QNTestNavigation::atRest(*nav()) ? qobject_cast<Page *>(nav()->topViewController()) : nullptr;
                return page && page->isVisible();
            },
            ECTestData::kPatienceMs);
        return page;
    }

    // The settlement account as the guide's account page opens it, its rows in.
    ECGuideSettlementAccountViewController *openSettlement()
    {
        ECGuideSettlementAccountViewController::open(nav()->topViewController(), {true, std::nullopt, ECStoreContext::current()});
        auto *page = onTop<ECGuideSettlementAccountViewController>();
        if (!page)
            return nullptr;
        // The wait's own result is dropped; the section count is read again for the return value,
        // so a form that has not reached two sections gives null.
        QTest::qWaitFor([&] { return page->tableView()->numberOfSections() == 2; }, ECTestData::kPatienceMs);
        // Qt Test's checking macros leave a function by a bare return, which would not compile
        // here, where a pointer is returned. The void lambda, called on the spot, gives the macro
        // a function of its own to leave.
        [&] { QN_SETTLE(page->tableView()); }();
        return page->tableView()->numberOfSections() == 2 ? page : nullptr;
    }

    // Builds a good lookup answer with count identities numbered from 0: identities(2) holds "身份0"
    // with "o0" and "身份1" with "o1", none of them checked. A count of 0 gives a good answer with
    // an empty list.
    static QJsonObject identities(int count)
    {
        QJsonArray list;
        for (int i = 0; i < count; ++i)
            list.append(QJsonObject{{"nickName", QStringLiteral("身份%1").arg(i)}, {"openId", QStringLiteral("o%1").arg(i)},
                                    {"appid", "wx1"}, {"source", 1}, {"sourceName", "导购商城小程序"}, {"checked", false}});
        return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"channelInfoList", list}}}};
    }

private slots:
    void initTestCase()
    {
        // Set before the stage starts, so the first pages are already under it.
        PZAnimationClock::setInstant(true);
        QVERIFY(ECTestData::start(m_stage, m_dir));
    }
    // Qt Test calls this before each data row as well as each test function. walletLookupFlow
    // depends on that: its first lookup has to find nothing, though the row before it set a
    // fixture with identities.
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::Guide);
        // The reward account holds state of its own that a test changes, such as the pending list
        // switched on or a withdrawal made; the amounts checked in accountBarAndRows need it back
        // at its start.
        gateway().service<SandboxGuideRewardAccount>().reset();
    }
    void cleanupTestCase() { m_stage.finish(); }

    // Follows 25 income records through pages of 10: the list holds 10, 20 and then 25 rows, and
    // the third page ends the paging. The settlement tab is then checked to start from a page 1 of
    // its own.
    void recordsPagedByTheTotal()
    {
        ECGuideRewardRecordPageController::open(nav()->topViewController(), {});
        auto *page = onTop<ECGuideRewardRecordPageController>();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("提成记录"));
        QCOMPARE(page->titles(), (QStringList{QStringLiteral("收入记录"), QStringLiteral("结算记录")}));
        ECGuideRewardRecordListViewController *income = page->incomeListVc();
        QTRY_COMPARE(income->tableView()->numberOfRowsInSection(0), 10);
        QCOMPARE(gateway().lastParam(kGrpIncome).value("pageIndex").toInt(), 1);
        QCOMPARE(gateway().lastParam(kGrpIncome).value("pageSize").toInt(), 10);
        // Opened without any filter, the page has to leave the key out altogether; an empty date
        // sent along would fail here.
        QVERIFY(!gateway().lastParam(kGrpIncome).contains("beginDate"));
        QVERIFY(income->haveMoreDatas());
        // The first record has two after-sales: 84 + 2 × 73.5.
        QCOMPARE(income->tableViewHeightForRowAtIndexPath(income->tableView(), QNIndexPath::indexPathForRow(0, 0)), 231.0);
        // No after-sale in the second record, so the base of 84 stands alone.
        QCOMPARE(income->tableViewHeightForRowAtIndexPath(income->tableView(), QNIndexPath::indexPathForRow(1, 0)), 84.0);
        QN_SETTLE(income->tableView());
        // The expected rows are the smaller of the total and the pages so far: min(25, 20) is 20
        // after page 2, min(25, 30) is 25 after page 3.
        for (int page2 : {2, 3}) {
            // The comma expression scrolls again at each poll until the request is counted, so a
            // scroll that comes too early to start a load does no harm. The exact page index is
            // compared afterwards, which catches a load that ran on past this page.
            QTRY_VERIFY_WITH_TIMEOUT((QNTestInput::scroll(income->tableView(), QPoint(0, -3000)),
                                      gateway().count(kGrpIncome) >= page2),
                                     ECTestData::kPatienceMs);
            QCOMPARE(gateway().lastParam(kGrpIncome).value("pageIndex").toInt(), page2);
            // The count rises with the request but the rows come with its answer, so they need a
            // wait of their own.
            QTRY_COMPARE(income->tableView()->numberOfRowsInSection(0), qMin(25, page2 * 10));
        }
        // All 25 held: no more pages are offered.
        QTRY_VERIFY(!income->haveMoreDatas());

        // The tap goes to the menu view itself, at the middle of the rectangle it reports for the
        // second tab.
        QN_TAP(page->menuView(), page->menuView()->itemRect(1).center().toPoint());
        QTRY_COMPARE(page->selectedIndex(), 1);
        QTRY_COMPARE(page->settlementListVc()->tableView()->numberOfRowsInSection(0), 10);
        // One request exactly: neither the income list's paging nor the change of tab may make the
        // settlement list load twice.
        QCOMPARE(gateway().count(kGrpSettle), 1);
        QCOMPARE(gateway().lastParam(kGrpSettle).value("pageIndex").toInt(), 1);
    }

    // "结算说明" lists the texts of the last answer; a row opens its page.
    void accountBarAndRows()
    {
        ECGuideRewardDetailViewController::open(nav()->topViewController(), {ECStoreContext::current()});
        auto *account = onTop<ECGuideRewardDetailViewController>();
        QVERIFY(account);
        QCOMPARE(account->windowTitle(), QStringLiteral("提成账户详情"));
        // The first amount is waited for because it comes with the account's answer; the
        // unrecorded amount is then compared at once, as both are expected to appear together.
        QTRY_COMPARE(account->infoView()->amountLabel()->text(), QStringLiteral("￥356.80"));
        QCOMPARE(account->infoView()->unrecordedItem()->contentLabel()->text(), QStringLiteral("￥120.00"));
        QN_TAP(account->promptView()->promptButton());
        QTRY_VERIFY(account->desMonostratumController()->isShown());
        QCOMPARE(account->desMonostratumController()->dataArray().size(), 3);
        QVERIFY(account->desMonostratumController()->dataArray().first().contains(QStringLiteral("订单完成且过了售后期的提成")));
    }

    // Row of the account's table against the class name of the page it opens. Names rather than
    // types let the order list page be checked without including its header.
    void accountRowsOpenTheirPages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("page");
        QTest::newRow("settlement account") << 0 << "ECGuideSettlementAccountViewController";
        QTest::newRow("records") << 1 << "ECGuideRewardRecordPageController";
        QTest::newRow("commission goods detail") << 2 << "ECPerformanceOrderListController";
    }
    void accountRowsOpenTheirPages()
    {
        QFETCH(int, row);
        QFETCH(QString, page);
        ECGuideRewardDetailViewController::open(nav()->topViewController(), {ECStoreContext::current()});
        auto *account = onTop<ECGuideRewardDetailViewController>();
        QVERIFY(account);
        QN_SETTLE(account->tableView());
        QN_TAP_ROW(account->tableView(), QNIndexPath::indexPathForRow(row, 0));
        // Being at rest is part of the condition: the top page may change while the transition
        // still runs, and the checks below are meant for the page that has arrived.
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()) && nav()->topViewController() != account);
        QWidget *top = nav()->topViewController();
        // className() gives the nearest class with Q_OBJECT, so a page subclass lacking that macro
        // would report its base's name here.
        QCOMPARE(QString::fromLatin1(top->metaObject()->className()), page);
        // These extra checks apply where the cast succeeds: the settlement row must open the
        // online account and the records row the first tab. The third row is done with the class
        // name.
        if (auto *settle = qobject_cast<ECGuideSettlementAccountViewController *>(top))
            QVERIFY(settle->showOnlineInfo());
        if (auto *records = qobject_cast<ECGuideRewardRecordPageController *>(top))
            QCOMPARE(records->selectedIndex(), 0);
    }

    // From the pending list a withdrawal goes back past the list to the account, which reloads.
    void pendingListWithdrawalReturnsToTheAccount()
    {
        // Set before the account page opens, since the button's text and the two rows of the list
        // below come from what the page loads.
        gateway().service<SandboxGuideRewardAccount>().setShowWithdrawal(ECTestData::identityOf(ECTestData::User::Guide).storeId, 2);
        ECGuideRewardDetailViewController::open(nav()->topViewController(), {ECStoreContext::current()});
        auto *account = onTop<ECGuideRewardDetailViewController>();
        QVERIFY(account);
        QPushButton *action = account->infoView()->actionButton();
        QTRY_COMPARE(action->text(), QStringLiteral("查看"));
        QN_TAP(action);
        auto *list = onTop<ECGuideRewardListViewController>();
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("待结算提成明细"));
        QTRY_COMPARE(list->tableView()->numberOfRowsInSection(0), 2);
        QN_SETTLE(list->tableView());
        auto *first = qobject_cast<ECGuideRewardListCell *>(list->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
        QVERIFY(first);
        QCOMPARE(first->titleLabel()->text(), QStringLiteral("导购测试门店"));
        QN_TAP(first->actionButton());
        auto *withdrawal = onTop<ECGuideWithdrawalViewController>();
        QVERIFY(withdrawal);
        // The store comes from the tapped row of the list; the same id has to go out with the
        // request further down.
        QCOMPARE(withdrawal->withdrawStoreId(), QStringLiteral("7002"));
        QVERIFY(!withdrawal->bottomBtnView()->isButtonEnabled());
        // The total comes in after the page is up, so typing waits until its label has a text.
        QTRY_VERIFY(!withdrawal->paymentInfoView()->totalAmountContent()->text().isEmpty());
        // A zero is a number but no amount to withdraw: the button has to stay disabled until 12.5
        // replaces it.
        QN_TYPE(withdrawal->paymentInfoView()->consumeInputView()->textField(), QStringLiteral("0"));
        QVERIFY(!withdrawal->bottomBtnView()->isButtonEnabled());
        QN_TYPE(withdrawal->paymentInfoView()->consumeInputView()->textField(), QStringLiteral("12.5"));
        QTRY_VERIFY(withdrawal->bottomBtnView()->isButtonEnabled());
        QN_TAP(withdrawal->bottomBtnView()->button());
        // The alert answers the request, so once it is presented the parameters can be read
        // without another wait.
        QTRY_VERIFY(ECAlertController::lastPresented());
        QCOMPARE(gateway().lastParam(kGrpApply).value("amount").toString(), QStringLiteral("12.5"));
        QCOMPARE(gateway().lastParam(kGrpApply).value("withdrawStoreId").toString(), QStringLiteral("7002"));
        QAbstractButton *ok = QNTestAlert::button(ECAlertController::lastPresented(), QStringLiteral("我知道了"));
        QN_SETTLE(ok);
        QN_TAP(ok);
        // The pointers are compared, not just the types: this must be the account page opened at
        // the start, uncovered again, and not a second one pushed on top.
        QCOMPARE(onTop<ECGuideRewardDetailViewController>(), account);
        // As the last entry of the stack, the account has neither the list nor the withdrawal left
        // above it.
        QCOMPARE(nav()->viewControllers().indexOf(account), nav()->viewControllers().size() - 1);
    }

    // The wallet row opens the lookup over the whole window, always at its binding hint
    // ((W − 20) / 9 × 10 high, 50 above the centre); its button leads to the phone window
    // (W − 20 by 206); a phone with nothing found keeps that window with its toast; a lookup
    // with identities shows the list, 120 + 100 an identity (at most 320) high, centred.
    void walletLookupFlow_data()
    {
        // Expected heights from 120 plus the list: one identity gives 120 + 100 = 220, three give
        // 120 + 300 = 420, and five would need 500, which is held at 320, so 440.
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("height");
        QTest::newRow("one") << 1 << 220;
        QTest::newRow("three") << 3 << 420;
        QTest::newRow("five, scrolling") << 5 << 440;
    }
    void walletLookupFlow()
    {
        QFETCH(int, found);
        QFETCH(int, height);
        ECGuideSettlementAccountViewController *page = openSettlement();
        QVERIFY(page);
        QN_TAP_ROW(page->tableView(), QNIndexPath::indexPathForRow(1, 0));
        // The overlay is taken once and kept for the whole test, as cancelling hides it and the
        // second showing uses the same object. Its inner views are different: each exists during
        // its own step, so they are asked for again every time and tested for null first.
        ECGuidePayEditInfoViewController *overlay = page->weChatPayEditInfoView();
        QTRY_VERIFY(overlay->isVisible() && overlay->bingingWeChatView() && overlay->bingingWeChatView()->isVisible());
        QWidget *window = page->window();
        // The whole window, navigation bar included, and not just the page's own area.
        QCOMPARE(overlay->geometry(), window->rect());
        const int W = window->width();
        const QRect hint = overlay->bingingWeChatView()->geometry();
        QCOMPARE(hint.width(), W - 20);
        // Rounded, not cut off: a window 375 wide gives 355 / 9 × 10 = 394.4 and so 394.
        QCOMPARE(hint.height(), int(std::lround((W - 20) / 9.0 * 10)));
        QCOMPARE(hint.center().x(), overlay->rect().center().x());
        QCOMPARE(overlay->rect().center().y() - hint.center().y(), 50);
        ECGuideBindingWeChatView *binding = overlay->bingingWeChatView();
        QCOMPARE(binding->titleLabel()->text(), QStringLiteral("请在微信商城【我的-个人信息】中授权绑定手机号"));
        // Centred by its width: (W − 20 − (W − 60)) / 2 is 20 whatever the window's width, so the
        // label sits at 20, 20.
        QCOMPARE(binding->titleLabel()->geometry(), QRect((hint.width() - (W - 60)) / 2, 20, W - 60, 42));
        QVERIFY(!binding->titleLabel()->font().bold());
        QCOMPARE(binding->titleLabel()->font().pixelSize(), 15);
        QCOMPARE(binding->titleLabel()->palette().color(QPalette::WindowText), QColor(0x61, 0x61, 0x6a));
        QVERIFY(binding->titleLabel()->alignment() & Qt::AlignLeft);
        const QRect button = binding->submitBtn()->geometry();
        QCOMPARE(button.width(), W - 50);
        // QRect::bottom() is top + height − 1, one short of the real edge; the + 1 in these
        // distances makes up for it.
        QCOMPARE(hint.height() - (button.bottom() + 1), 50);
        const QRect prompt = binding->promptLabel()->geometry();
        QCOMPARE(binding->promptLabel()->text(), QStringLiteral("若未绑定，请按提示前往绑定"));
        QCOMPARE(prompt.width(), W - 60);
        // The prompt ends 15 above the window's bottom and the button 50 above it, which puts the
        // prompt in the band below the button.
        QCOMPARE(hint.height() - (prompt.bottom() + 1), 15);
        QCOMPARE(binding->promptLabel()->palette().color(QPalette::WindowText), QColor(0x8A, 0x8A, 0x8F));
        const QRect image = binding->contentImgView()->geometry();
        QCOMPARE(image.width(), W - 30);
        // The title ends at 20 + 42 = 62, so the picture starts at 67. It has no fixed height: it
        // takes what is left down to 15 above the button.
        QCOMPARE(image.top(), binding->titleLabel()->geometry().bottom() + 1 + 5);
        QCOMPARE(button.top() - (image.bottom() + 1), 15);

        QN_TAP(binding->submitBtn());
        QTRY_VERIFY(overlay->searchWechatInfo() && overlay->searchWechatInfo()->isVisible());
        // The steps replace one another: by the time the phone window shows, the hint's pointer
        // has to be null and not merely hidden.
        QVERIFY(!overlay->bingingWeChatView());
        ECGuideSearchWechatInfoView *search = overlay->searchWechatInfo();
        QCOMPARE(search->size(), QSize(W - 20, 206));
        QCOMPARE(overlay->rect().center().y() - search->geometry().center().y(), 50);
        QN_TYPE(search->phoneNumField(), QStringLiteral("13900000000"));
        QN_TAP(search->submitBtn());
        // No fixture is set yet, so this lookup finds nothing. The toast marks the answer's
        // arrival, after which the parameters sent can be read.
        QVERIFY(QNTestToast::consume(QStringLiteral("未查询出对应微信账号，请按弹窗提示操作")));
        QCOMPARE(gateway().lastParam(QStringLiteral("VAVIrezorir.guideData.getChannelInfo")).value("online").toString(),
                 QStringLiteral("1"));
        // The same window must stay, not a new one like it: the second lookup below taps the
        // button again without retyping the phone.
        QCOMPARE(overlay->searchWechatInfo(), search);
        QVERIFY(search->isVisible());

        // Set between the two lookups, so that the same phone and button now bring identities.
        gateway().setFixture(QStringLiteral("VAVIrezorir.guideData.getChannelInfo"), identities(found));
        QN_TAP(search->submitBtn());
        QTRY_VERIFY(overlay->wechatInfoList() && overlay->wechatInfoList()->isVisible());
        QVERIFY(!overlay->searchWechatInfo());
        ECGuideWechatInfoListView *list = overlay->wechatInfoList();
        QCOMPARE(list->size(), QSize(W - 20, height));
        // Exactly centred, unlike the two windows before it, which sit 50 higher.
        QCOMPARE(list->geometry().center(), overlay->rect().center());
        QCOMPARE(int(list->cellList().size()), found);
        QN_TAP(list->cancelBtn());
        QTRY_VERIFY(!overlay->isVisible());

        // Shown again: the binding hint first, freshly built, and then an empty phone field.
        QN_TAP_ROW(page->tableView(), QNIndexPath::indexPathForRow(1, 0));
        QTRY_VERIFY(overlay->isVisible() && overlay->bingingWeChatView() && overlay->bingingWeChatView()->isVisible());
        QVERIFY(!overlay->searchWechatInfo() && !overlay->wechatInfoList());
        QN_TAP(overlay->bingingWeChatView()->submitBtn());
        QTRY_VERIFY(overlay->searchWechatInfo() && overlay->searchWechatInfo()->isVisible());
        // The number typed in the first showing must not come back, which shows that this window
        // too was built anew.
        QVERIFY(overlay->searchWechatInfo()->phoneNumField()->text().isEmpty());
        QN_TAP(overlay->searchWechatInfo()->cancelBtn());
        QTRY_VERIFY(!overlay->isVisible());
    }

    // The settle-kind sheet from the method row: 70 a row, 34 more over a home indicator, from
    // the bottom; each row its icon 40 × 40 at 15, its title bold 15 in #61616A, and its own
    // half-point line in #E1E0E6, none on the last row. A choice closes the sheet first.
    void settleKindSheet_data()
    {
        // Three rows of 70 make 210; an inset of 34 is added below them, giving 244.
        QTest::addColumn<double>("safeArea");
        QTest::addColumn<int>("height");
        QTest::newRow("three kinds") << 0.0 << 210;
        QTest::newRow("three kinds, home indicator") << 34.0 << 244;
    }
    void settleKindSheet()
    {
        QFETCH(double, safeArea);
        QFETCH(int, height);
        ECGuideSettlementAccountViewController *page = openSettlement();
        QVERIFY(page);
        const double before = QNScreen::bottomSafeAreaInset();
        QNScreen::setBottomSafeAreaInset(safeArea);
        QN_TAP_ROW(page->tableView(), QNIndexPath::indexPathForRow(0, 1));
        // The inset is global, so it goes back before the first check: a failing check returns at
        // once and would leave it to later tests. This also means the sheet has to take its inset
        // while the tap is handled.
        QNScreen::setBottomSafeAreaInset(before);
        ECGuidePayMethodPopController *sheet = nullptr;
        // Assigned inside the condition so that each retry asks the page again; there may be no
        // sheet at the first poll.
        QTRY_VERIFY((sheet = page->payMethodPop()) && sheet->isVisible());
        QNTableView *table = sheet->tableView();
        QCOMPARE(table->height(), height);
        // The height holds from the start, but the table may still be on its way up, so its place
        // is waited for.
        QTRY_COMPARE(table->y(), sheet->height() - height);
        QN_SETTLE(table);
        const QStringList titles{"微信零钱", "支付宝", "银行卡"};
        for (int row = 0; row < 3; ++row) {
            // A braced index path is section first, then row, the other way round from
            // indexPathForRow(row, section). Mixing them up compiles without complaint.
            auto *cell = qobject_cast<ECGuidePayMethodPopCell *>(table->cellForRowAtIndexPath({0, row}));
            QVERIFY(cell);
            QCOMPARE(cell->height(), 70);
            QCOMPARE(cell->titleLabel()->text(), titles.at(row));
            QVERIFY(cell->titleLabel()->font().bold());
            QCOMPARE(cell->titleLabel()->font().pixelSize(), 15);
            QCOMPARE(cell->titleLabel()->palette().color(QPalette::WindowText), QColor(0x61, 0x61, 0x6A));
            QCOMPARE(cell->iconView()->geometry(), QRect(15, 15, 40, 40));
            // Aspect fill: a picture of another ratio fills the place from its middle.
            QVERIFY(QNTestLines::fillsAtPictureRatio(cell->iconView(), [cell](const QImage &picture) { cell->iconView()->setImage(picture); }));
            // The title starts 10 after the icon: 15 + 40 + 10 = 65.
            QCOMPARE(cell->titleLabel()->x(), 65);
            QCOMPARE(cell->titleLabel()->geometry().right() + 1, cell->contentView()->width() - 15);
            // isVisibleTo asks whether the line would show if the cell did, so the answer does not
            // hang on the cell's own place or parents.
            QCOMPARE(cell->separatedLine()->isVisibleTo(cell), row < 2);
            QCOMPARE(cell->separatedLine()->thickness(), 0.5);
            QCOMPARE(cell->separatedLine()->colour(), QColor(0xE1, 0xE0, 0xE6));
            QCOMPARE(cell->separatedLine()->width(), 345);
            // The cell draws its own line, so the table's separator has to be off or the rows
            // would show two.
            QVERIFY(!cell->showsSeparator());
        }
        // Starting from 1 is what makes the 2 at the end proof that the tap changed it.
        QCOMPARE(page->viewModel()->accountModel().settleType, 1);
        // The sheet may be deleted when it closes. The guarded pointer then turns null, and both
        // outcomes, gone or hidden, count as closed.
        QPointer<ECGuidePayMethodPopController> shown(sheet);
        QN_TAP_ROW(table, QNIndexPath::indexPathForRow(1, 0));
        QTRY_VERIFY(!shown || !shown->isVisible());
        QTRY_COMPARE(page->viewModel()->accountModel().settleType, 2);
    }

    // More kinds than 0.6 of the screen holds: the sheet stops there and scrolls.
    void settleKindSheetHeightCap()
    {
        ECGuideSettlementAccountViewController *page = openSettlement();
        QVERIFY(page);
        auto *sheet = new ECGuidePayMethodPopController;
        QList<ECGuidePayMethodPopModel> options;
        // Ten rows at 70 want 700, more than 0.6 of a sheet up to 1166 high. On a taller screen
        // more options would be needed to reach the cap.
        for (int i = 0; i < 10; ++i) {
            ECGuidePayMethodPopModel option;
            option.title = QStringLiteral("方式%1").arg(i);
            option.icon = QStringLiteral("ECGuidePay_Bank_Icon");
            options.append(option);
        }
        sheet->setDataSource(options);
        // −1 stands for "nothing reported", as the row tapped is 0.
        int chosen = -1;
        sheet->didSelectItemActionBlock = [&chosen](int row) { chosen = row; };
        sheet->showFromParentVc(page);
        QTRY_VERIFY(sheet->isVisible());
        QCOMPARE(sheet->tableView()->height(), int(std::lround(0.6 * sheet->height())));
        QN_SETTLE(sheet->tableView());
        QN_TAP_ROW(sheet->tableView(), QNIndexPath::indexPathForRow(0, 0));
        // Reported once the sheet has gone.
        QPointer<ECGuidePayMethodPopController> shown(sheet);
        QTRY_COMPARE(chosen, 0);
        // Checked without a retry on purpose of order: waiting here would let a sheet pass that
        // reports first and closes later.
        QVERIFY(!shown || !shown->isVisible());
    }

    // The bank row's picker: its banks from one request, below a 15-point band, no pull to
    // refresh, the bank named on the row ticked with "EX_Publick_Select"; a failed load leaves
    // the empty state, and a tap on a bank hands it back and goes back.
    void bankPicker()
    {
        ECGuideSettlementAccountViewController *page = openSettlement();
        QVERIFY(page);
        QN_TAP_ROW(page->tableView(), QNIndexPath::indexPathForRow(0, 1));
        QTRY_VERIFY(page->payMethodPop() && page->payMethodPop()->isVisible());
        // Row 2 is the bank card in the sheet's order. The choice has to be made first, as the
        // bank row looked for below belongs to that form.
        QN_TAP_ROW(page->payMethodPop()->tableView(), QNIndexPath::indexPathForRow(2, 0));
        QTRY_VERIFY(!page->payMethodPop() || !page->payMethodPop()->isVisible());
        QN_SETTLE(page->tableView());
        int bankRow = -1;
        // The bank row is found by its type and not by a fixed place, so rows may be added around
        // it. The loop ends at the first match; a row without a model is passed over.
        for (int row = 0; row < page->tableView()->numberOfRowsInSection(1) && bankRow < 0; ++row) {
            if (ECGuideSettlementAccountInfoModel *info = page->rowAt({1, row}); info && info->type == 1)
                bankRow = row;
        }
        QVERIFY(bankRow >= 0);
        // Read before the picker opens: this is the name that must carry the tick, and it may be
        // empty.
        const QString chosenBank = page->rowAt({1, bankRow})->value;
        QN_TAP_ROW(page->tableView(), QNIndexPath::indexPathForRow(bankRow, 1));
        auto *banks = onTop<ECBaseBankListVC>();
        QVERIFY(banks);
        QCOMPARE(banks->windowTitle(), QStringLiteral("选择开户银行"));
        QTRY_VERIFY(banks->tableView()->numberOfRowsInSection(0) > 0);
        QCOMPARE(gateway().count(QStringLiteral("VAVIrezorir.communityGroupon.getBankList")), 1);
        QCOMPARE(banks->tableView()->geometry(), QRect(0, 15, banks->width(), banks->height() - 15));
        QVERIFY(!banks->tableView()->refreshHeader() || banks->tableView()->refreshHeader()->isRefreshHidden());
        QN_SETTLE(banks->tableView());
        int ticked = 0;
        int other = -1;
        for (int row = 0; row < banks->tableView()->numberOfRowsInSection(0); ++row) {
            auto *cell = qobject_cast<ECBaseBankListCell *>(banks->tableView()->cellForRowAtIndexPath({0, row}));
            // A row that has no cell at the moment is skipped, so the checks cover the rows that
            // are laid out.
            if (!cell)
                continue;
            QCOMPARE(cell->height(), 50);
            QCOMPARE(cell->bankNameLabel()->x(), 15);
            QCOMPARE(cell->bankNameLabel()->font().pixelSize(), 15);
            QCOMPARE(cell->bankNameLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
            QCOMPARE(cell->selectImageView()->size(), QSize(22, 22));
            QCOMPARE(cell->selectImageView()->geometry().right() + 1, cell->contentView()->width() - 15);
            const bool named = cell->bankNameLabel()->text() == chosenBank;
            QCOMPARE(cell->selectImageView()->isVisibleTo(cell), named);
            ticked += named ? 1 : 0;
            // Remembers the first bank that is not the chosen one, so that the tap below makes a
            // real change.
            if (!named && other < 0)
                other = row;
        }
        // With a bank named on the form just one tick may show, so that bank has to be among the
        // rows laid out; with none named there must be no tick.
        QCOMPARE(ticked, chosenBank.isEmpty() ? 0 : 1);
        QVERIFY(other >= 0);
        const QString otherName =
            qobject_cast<ECBaseBankListCell *>(banks->tableView()->cellForRowAtIndexPath({0, other}))->bankNameLabel()->text();
        QN_TAP_ROW(banks->tableView(), QNIndexPath::indexPathForRow(other, 0));
        // Back on the very page that opened the picker, whose row is then read for the new name.
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()) && nav()->topViewController() == page);
        QCOMPARE(page->rowAt({1, bankRow})->value, otherName);

        // A failed load: no banks, the empty state.
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("500");
        refuse.errmsg = QStringLiteral("系统繁忙");
        // Set after the good load, so the second picker has to ask again to meet the refusal;
        // banks kept from the first would fail the checks for an empty list.
        gateway().setBehaviour(QStringLiteral("VAVIrezorir.communityGroupon.getBankList"), refuse);
        QN_TAP_ROW(page->tableView(), QNIndexPath::indexPathForRow(bankRow, 1));
        auto *failed = onTop<ECBaseBankListVC>();
        QVERIFY(failed);
        QTRY_VERIFY(failed->tableView()->isEmptyDataSetVisible());
        QCOMPARE(failed->tableView()->numberOfRowsInSection(0), 0);
        // A refusal has to end the loading display too, or it would stay over the empty state.
        QVERIFY(!failed->isLoadingShown());
    }

    // The lookup hands its caller the answer's raw "data" and keeps the identities found; the
    // kind of account goes as "online" "1" or "2".
    void lookupHandsTheRawData_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("sent");
        QTest::newRow("online") << true << "1";
        QTest::newRow("offline") << false << "2";
    }
    void lookupHandsTheRawData()
    {
        QFETCH(bool, online);
        QFETCH(QString, sent);
        gateway().setFixture(QStringLiteral("VAVIrezorir.guideData.getChannelInfo"), identities(2));
        ECGuideWechatPayEditViewModel model;
        QJsonValue handed;
        // A flag of its own, because a default QJsonValue is null and could not be told from an
        // answer handing over null data.
        bool answered = false;
        model.guideGetWechatInFoListByPhone(QStringLiteral("13800138006"), online, [&](const QJsonValue &data) {
            handed = data;
            answered = true;
        }, nullptr);
        QTRY_VERIFY(answered);
        // The caller gets the whole "data" object with its list inside, while the model keeps the
        // parsed identities; both must count two.
        QCOMPARE(handed.toObject().value("channelInfoList").toArray().size(), 2);
        QCOMPARE(model.wechatInfoArr().size(), 2);
        QCOMPARE(model.wechatInfoArr().at(1).nickName, QStringLiteral("身份1"));
        QCOMPARE(gateway().lastParam(QStringLiteral("VAVIrezorir.guideData.getChannelInfo")).value("online").toString(), sent);
    }

    // The settlement form as the sandbox guide sees it: every text inside its label or field (a
    // grouped card number of 19 digits included), nothing tappable covering another.
    void settlementFormFits()
    {
        ECGuideSettlementAccountViewController *page = openSettlement();
        QVERIFY(page);
        // Faults are gathered and reported together at the end, so one run names all that were
        // found and not just the first.
        QStringList faults = QNWidgetLookCheck::textAndCoverFaults(page);
        for (int section = 0; section < page->tableView()->numberOfSections(); ++section) {
            for (int row = 0; row < page->tableView()->numberOfRowsInSection(section); ++row) {
                auto *input = qobject_cast<ECComInputTableViewCell *>(page->tableView()->cellForRowAtIndexPath({section, row}));
                if (!input || !input->isVisible())
                    continue;
                QLineEdit *field = input->valueTF();
                // An empty field is measured by its placeholder, since that is the text the guide
                // sees in it.
                const QString shown = field->text().isEmpty() ? field->placeholderText() : field->text();
                // The text's advance plus 4: a text 200 wide needs 204, so a field of 203 is
                // reported and one of 204 is not.
                const int needed = field->fontMetrics().horizontalAdvance(shown) + 4;
                if (needed > field->width())
                    faults.append(QStringLiteral("%1: %2 px of text in a %3 px field").arg(shown).arg(needed).arg(field->width()));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The sandbox's settlement records agree with themselves: a record told as settling or
    // settled shows no failure reason (a failure reason shows on every record that carries one).
    // A wallet row without a bound account shows its own value in the accent colour, its arrow
    // as the row says: an empty value stays empty, not the hint of a text field.
    void unboundWalletRowShowsItsValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("arrows");
        // The null string compares equal to the label's empty text, so this row demands that
        // nothing at all is shown.
        QTest::newRow("empty, no arrow") << QString() << false;
        QTest::newRow("a call to bind, with its arrow") << QStringLiteral("去绑定") << true;
    }
    void unboundWalletRowShowsItsValue()
    {
        QFETCH(QString, value);
        QFETCH(bool, arrows);
        const auto row = [](const char *key, const QString &text, int style) {
            return QJsonObject{{"key", key}, {"value", text}, {"fieldName", ""}, {"style", style}};
        };
        QJsonObject wallet = row("微信账号", value, 2);
        // A placeholder that differs from both values: were it shown in place of an empty value,
        // the first data row would fail.
        wallet.insert("placeholder", "请绑定微信账号");
        wallet.insert("showArrows", arrows);
        wallet.insert("type", 3);
        // Stands in for the three other forms, which the answer carries but this test does not
        // look at.
        const QJsonObject group{{"keyValues", QJsonArray{row("开户名", QStringLiteral("林"), 3)}}};
        const QJsonObject data{
            {"onlineStatus", 1}, {"settleType", 1}, {"bankCardSettle", 1}, {"alipaySettle", 0}, {"weChatSettle", 0},
            {"weChatOnLineInfo", QJsonObject{{"keyValues", QJsonArray{row("结算方式", QStringLiteral("微信零钱"), 1), wallet,
                                                                      row("真实姓名", QString(), 3)}}}},
            {"weChatOffLineInfo", group}, {"aliPayInfo", group}, {"bankInfo", group}};
        gateway().setFixture(QStringLiteral("VAVIrezorir.guideData.getGuiderSettleAccount"),
                             QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        ECGuideSettlementAccountViewController *page = openSettlement();
        // Cleared before the page is checked, so that a failing check cannot leave the fixture
        // behind.
        gateway().clearFixtures();
        QVERIFY(page);
        // Section 0, row 1: the wallet is the second entry of the online WeChat form, after the
        // settlement method.
        auto *cell = qobject_cast<QN_Title_Detail_Arrows *>(page->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(cell);
        QCOMPARE(cell->cellDetaillabel()->text(), value);
        QCOMPARE(cell->showArrows(), arrows);
        QCOMPARE(cell->cellDetailColor(), QNStyleKit::theme("kMain_one"));
    }

    void settledRecordsCarryNoFailureReason()
    {
        ECGuideRewardRecordPageController::open(nav()->topViewController(), {});
        auto *page = onTop<ECGuideRewardRecordPageController>();
        QVERIFY(page);
        QN_TAP(page->menuView(), page->menuView()->itemRect(1).center().toPoint());
        QTRY_COMPARE(page->selectedIndex(), 1);
        QNTableView *table = page->settlementListVc()->tableView();
        QTRY_COMPARE(table->numberOfRowsInSection(0), 10);
        QN_SETTLE(table);
        // Counts the records that really were checked; without it the test would pass on a list
        // with no settled or settling record.
        int checked = 0;
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            // Each row is brought into view first, as one outside it may have no cell to look at.
            // Settling afterwards lets the table lay it out.
            table->scrollToRowAtIndexPath({0, row});
            QN_SETTLE(table);
            auto *cell = qobject_cast<ECGuideRewardCommissionCell *>(table->cellForRowAtIndexPath({0, row}));
            QVERIFY(cell);
            const QString state = cell->stateLabel()->text();
            if (state == QStringLiteral("结算成功") || state == QStringLiteral("结算中")) {
                QVERIFY2(!cell->descLabel()->isVisibleTo(cell), qPrintable(cell->descLabel()->text()));
                ++checked;
            }
        }
        QVERIFY(checked > 0);
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, which is why its
// moc output is included after it.
QN_TEST_MAIN(tst_ECGuideRewardPages)
#include "tst_ECGuideRewardPages.moc"

// The appointment detail against the sandbox, opened as the router opens it: the status, consume
// and key/value sections a user reads for each kind of visit, the bottom bar per status and the
// table's room for it, the four outcomes handled from the bar and each read back from the server,
// a linked order opened only with the order right, and the back item.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECApptDisposeVC.h"
#include "ECApptDisposeInputPopView.h"
#include "ECApptOrderDetailCell.h"
#include "ECApptOrderDetailVC.h"
#include "ECAssociatedOrderListVC.h"
#include "ECCurrencySetting.h"
#include "ECEditGateTextField.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "PZThemeManager.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBarButtonItem.h"
#include "QNCommonCell.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRichTextLabel.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxAppointments.h"
#include "SandboxGateway.h"
#include "Target_VAVIrezorir_Market.h"
#include "VAVIrezorir_MarketModule.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kOdDetail = QStringLiteral("/zodud/ec/book/queryBookDetail");
const QString kOdDeal = QStringLiteral("/zodud/ec/book/dealWithBook");
// What the transaction module's order detail was asked with, as the mediator saw the calls; the
// module is not part of this runner, so the app answers with the missing page.
QList<QVariantMap> &odAskedOrderDetail()
{
    static QList<QVariantMap> asked;
    return asked;
}
} // namespace

class tst_ECApptOrderDetail : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    SandboxAppointments &appointments() { return gateway().service<SandboxAppointments>(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return QNTestNavigation::atRest(*nav()); }

    static bool loaded(ECApptOrderDetailVC *page)
    {
        return page && !page->isLoadingShown() && QNTestTransfers::running() == 0
            && page->tableView()->numberOfSections() > 0;
    }

    // The detail pushed by the router for `id` (with `type` when not -1), loaded.
    ECApptOrderDetailVC *openDetail(qint64 id, int type = -1)
    {
        QVariantMap params{{"superController", QVariant::fromValue<QObject *>(m_start.data())}, {"reserveOrderId", id}};
        if (type >= 0)
            params.insert("type", type);
        Target_VAVIrezorir_Market target;
        target.Action_ApptOrderDetail(params);
        ECApptOrderDetailVC *page = nullptr;
        if (!QTest::qWaitFor([&] { return settled() && (page = qobject_cast<ECApptOrderDetailVC *>(nav()->topViewController())) && loaded(page); }, 10000))
            return nullptr;
        return page;
    }

    static QString rightText(ECApptOrderDetailVC *page, QNIndexPath path)
    {
        auto *cell = qobject_cast<ECApptOrderDetailCell *>(page->tableView()->cellForRowAtIndexPath(path));
        return cell ? cell->rightLabel()->text() : QStringLiteral("<none>");
    }
    static QString leftText(ECApptOrderDetailVC *page, QNIndexPath path)
    {
        auto *cell = qobject_cast<ECApptOrderDetailCell *>(page->tableView()->cellForRowAtIndexPath(path));
        return cell ? cell->leftLabel()->text() : QStringLiteral("<none>");
    }
    // The keys of the key/value sections as their cells show them, each section joined by ",".
    static QStringList shownGroups(ECApptOrderDetailVC *page, int first)
    {
        QStringList groups;
        QNTableView *table = page->tableView();
        for (int section = first; section < table->numberOfSections(); ++section) {
            QStringList keys;
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                table->scrollToRowAtIndexPath({section, row});
                auto *cell = qobject_cast<QNCommonCell *>(table->cellForRowAtIndexPath({section, row}));
                keys << (cell ? cell->titleLabel()->text() : QStringLiteral("<none>"));
            }
            groups << keys.join(',');
        }
        table->setContentOffsetY(0);
        return groups;
    }

    static QNAlertController *waitAlert()
    {
        QNAlertController *alert = nullptr;
        (void)QTest::qWaitFor([&] { return (alert = QNAlertView::lastPresented()) && alert->isVisible(); }, 10000);
        return alert;
    }

    // The handling sheet from the page's bar, slid in.
    static ECApptDisposeVC *openSheet(ECApptOrderDetailVC *page)
    {
        if (!QNTestInput::tap(page->disposeBtn()))
            return nullptr;
        ECApptDisposeVC *sheet = nullptr;
        if (!QTest::qWaitFor([&] { return (sheet = page->disposeSheet()) != nullptr; }, 10000))
            return nullptr;
        return QNTestInput::settle(sheet->buttonWithTag(ECApptDisposeVC::NotCome)) ? sheet : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_MarketModule::registerModule();
        CTMediator::sharedInstance()->setCallObserver([](const QString &target, const QString &action,
                                                         const QVariantMap &params, bool) {
            if (target == QLatin1String("VAVIrezorir_Transaction") && action == QLatin1String("orderDetail"))
                odAskedOrderDetail() << params;
        });
    }
    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        appointments().reset();
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.reservations;zoDud#work.order#all"));
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
        odAskedOrderDetail().clear();
        QNTestToast::clearAll();
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QNSVP::dismissAll();
        QVERIFY(m_stage.reset());
    }

    // What the page shows per kind of visit: the status row, the consume section (only for a
    // visit that came) with its orders, the server's rows from the first spaced one on, and the
    // bar's button.
    void showsTheVisit_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("consume"); // "-": no consume section
        QTest::addColumn<QStringList>("orders");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("button"); // empty: the bar is collapsed
        const QStringList guided{"预约项目,预约日期,预约时段", "客户昵称,联系电话,预约导购,备注", "下单时间"};
        const QStringList plain{"预约项目,预约日期,预约时段", "客户昵称,联系电话", "下单时间"};
        QTest::newRow("waiting") << qint64(880001) << "待处理" << "-" << QStringList{} << guided << "处理";
        QTest::newRow("did not come") << qint64(880026) << "未到店" << "-" << QStringList{} << QStringList{"预约项目,预约日期,预约时段", "客户昵称,联系电话,预约导购", "下单时间"} << "修改";
        QTest::newRow("came without spending") << qint64(880032) << "已到店" << "未消费" << QStringList{} << plain << "修改";
        QTest::newRow("came and spent") << qint64(880033) << "已到店" << "￥12.50" << QStringList{} << guided << "修改";
        QTest::newRow("came and placed orders")
            << qint64(880034) << "已到店" << "" << QStringList{"编号：2026121900000101|￥10.50", "编号：2026121900000102|￥20.00"}
            << plain << "修改";
        QTest::newRow("cancelled") << qint64(880038) << "已取消" << "-" << QStringList{} << plain << "";
    }
    void showsTheVisit()
    {
        QFETCH(qint64, id);
        QFETCH(QString, consume);
        QFETCH(QStringList, orders);
        QFETCH(QString, button);
        ECApptOrderDetailVC *page = openDetail(id);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("预约单详情"));
        QCOMPARE(gateway().lastParam(kOdDetail).value("reserveOrderId").toInteger(), id);
        QCOMPARE(leftText(page, {0, 0}), QStringLiteral("预约状态"));
        QTEST(rightText(page, {0, 0}), "status");
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 0}).height(), 50.0);
        int first = 1;
        if (consume != QLatin1String("-")) {
            first = 2;
            QCOMPARE(leftText(page, {1, 0}), QStringLiteral("到店消费"));
            QCOMPARE(rightText(page, {1, 0}), consume);
            QCOMPARE(page->tableView()->numberOfRowsInSection(1), 1 + int(orders.size()));
            for (int i = 0; i < orders.size(); ++i) {
                QCOMPARE(leftText(page, {1, i + 1}) + '|' + rightText(page, {1, i + 1}), orders.at(i));
                QCOMPARE(page->tableView()->rectForRowAtIndexPath({1, i + 1}).height(), 40.0);
            }
            // A visit that came shows every key/value row 50 high.
            for (int s = first; s < page->tableView()->numberOfSections(); ++s)
                QCOMPARE(page->tableView()->rectForRowAtIndexPath({s, 0}).height(), 50.0);
        }
        QTEST(shownGroups(page, first), "groups");
        if (button.isEmpty()) {
            QCOMPARE(page->bottomViewHeight(), 0.0);
            QVERIFY(!page->disposeBtn()->isVisible());
            return;
        }
        QVERIFY(page->bottomView()->isVisible());
        QN_REACHABLE(page->disposeBtn());
        QCOMPARE(page->disposeBtn()->text(), button);
        if (button == QStringLiteral("处理"))
            QVERIFY(page->disposeBtn()->styleSheet().contains(PZThemeManager::tm_colorWithID("kMain_one").name(QColor::HexArgb)));
    }

    // Room under the table: the bar's 60 points, none when the list opened a cancelled visit
    // (type 3); the router's type 0 keeps the gap even when the bar collapses.
    void tableRoom_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("gap");
        QTest::newRow("waiting, from the router") << qint64(880001) << -1 << 60;
        QTest::newRow("cancelled, from the router") << qint64(880038) << 0 << 60;
        QTest::newRow("cancelled, from the list") << qint64(880038) << 3 << 0;
    }
    void tableRoom()
    {
        QFETCH(qint64, id);
        QFETCH(int, type);
        QFETCH(int, gap);
        ECApptOrderDetailVC *page = openDetail(id, type);
        QVERIFY(page);
        QCOMPARE(page->height() - page->tableView()->geometry().height(), gap);
    }

    // Each outcome handled from the bar is saved and read back: the page asks the server again
    // and shows the new status, consume row and button. Placing orders goes through the
    // associated-order page, whose submission reloads the page.
    void outcomesAreReadBack_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("consume");
        QTest::addColumn<int>("orders");
        QTest::newRow("1 did not come") << qint64(880001) << 1 << "未到店" << "-" << 0;
        QTest::newRow("2 came without spending") << qint64(880002) << 2 << "已到店" << "未消费" << 0;
        QTest::newRow("3 came and spent") << qint64(880003) << 3 << "已到店" << "￥88.80" << 0;
        QTest::newRow("4 came and placed orders") << qint64(880004) << 4 << "已到店" << "" << 2;
        QTest::newRow("changing an earlier outcome") << qint64(880026) << 2 << "已到店" << "未消费" << 0;
    }
    void outcomesAreReadBack()
    {
        QFETCH(qint64, id);
        QFETCH(int, tag);
        QFETCH(int, orders);
        ECApptOrderDetailVC *page = openDetail(id);
        QVERIFY(page);
        const int detailLoads = gateway().count(kOdDetail);
        QPointer<ECApptDisposeVC> sheet = openSheet(page);
        QVERIFY(sheet);
        QN_TAP(sheet->buttonWithTag(tag));
        if (tag == 1 || tag == 2) {
            QNAlertController *alert = waitAlert();
            QVERIFY(alert);
            QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        } else if (tag == 3) {
            ECApptDisposeInputPopView *pop = sheet->inputPopView();
            QVERIFY(pop);
            QN_TYPE(pop->moneyTextField(), QStringLiteral("88.8"));
            QN_TAP(pop->confirmButton());
        } else {
            ECAssociatedOrderListVC *list = nullptr;
            QTRY_VERIFY(settled() && (list = qobject_cast<ECAssociatedOrderListVC *>(nav()->topViewController())));
            QCOMPARE(list->windowTitle(), QStringLiteral("到店-关联订单"));
            QTRY_VERIFY(list->tableView()->numberOfSections() == 10 && QNTestTransfers::running() == 0);
            QCOMPARE(gateway().lastParam(QStringLiteral("/zodud/ec/book/queryRelatedOrderList")).value("queryWid").toInteger(), 20001);
            QN_TAP_ROW(list->tableView(), {0, 0});
            QN_TAP_ROW(list->tableView(), {1, 0});
            QN_TAP(list->submitButton());
            QTRY_VERIFY(settled() && nav()->topViewController() == page);
        }
        QVERIFY(QNTestToast::appears(QStringLiteral("操作成功")));
        QTRY_VERIFY(gateway().count(kOdDetail) == detailLoads + 1 && loaded(page));
        QCOMPARE(gateway().lastParam(kOdDeal).value("reserveOrderId").toInteger(), id);
        QTEST(rightText(page, {0, 0}), "status");
        QFETCH(QString, consume);
        if (consume == QLatin1String("-")) {
            QCOMPARE(leftText(page, {1, 0}), QStringLiteral("<none>"));
        } else {
            QCOMPARE(rightText(page, {1, 0}), consume);
            QCOMPARE(page->tableView()->numberOfRowsInSection(1), 1 + orders);
        }
        QCOMPARE(page->disposeBtn()->text(), QStringLiteral("修改"));
    }

    // A result of 0 (the question cancelled) asks nothing again and changes nothing.
    void nothingSavedChangesNothing()
    {
        ECApptOrderDetailVC *page = openDetail(880001);
        QVERIFY(page);
        const int detailLoads = gateway().count(kOdDetail);
        QPointer<ECApptDisposeVC> sheet = openSheet(page);
        QVERIFY(sheet);
        QN_TAP(sheet->buttonWithTag(ECApptDisposeVC::NotCome));
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("取消")));
        QTRY_VERIFY(!sheet);
        QCoreApplication::processEvents();
        QCOMPARE(gateway().count(kOdDetail), detailLoads);
        QCOMPARE(rightText(page, {0, 0}), QStringLiteral("待处理"));
        QCOMPARE(nav()->topViewController(), page);
    }

    // A linked order opens through the transaction module with its number, only for a user
    // holding the order right; without it the toast says so and nothing opens.
    void linkedOrderNeedsTheRight_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("opens");
        QTest::newRow("with the order right") << "zoDud#work.reservations;zoDud#work.order#all" << true;
        QTest::newRow("without it") << "zoDud#work.reservations;zoDud#work.order" << false;
    }
    void linkedOrderNeedsTheRight()
    {
        QFETCH(QString, rights);
        QFETCH(bool, opens);
        ECTestStore::actAsStore(rights);
        ECApptOrderDetailVC *page = openDetail(880034);
        QVERIFY(page);
        // The consume row itself opens nothing.
        QN_TAP_ROW(page->tableView(), {1, 0});
        QN_TAP_ROW(page->tableView(), {1, 2});
        if (opens) {
            QTRY_COMPARE(odAskedOrderDetail().size(), 1);
            QCOMPARE(odAskedOrderDetail().first().value("orderNo").toLongLong(), 2026121900000102LL);
            QCOMPARE(odAskedOrderDetail().first().value("superController").value<QObject *>(), page);
            QVERIFY(!QNTestToast::shown(QStringLiteral("您没有处理该订单的权限，请联系管理员")));
        } else {
            QVERIFY(QNTestToast::appears(QStringLiteral("您没有处理该订单的权限，请联系管理员")));
            QVERIFY(odAskedOrderDetail().isEmpty());
        }
    }

    // A reload that fails after a saved outcome leaves what the page showed; the network layer
    // toasts the server's message.
    void failedReloadKeepsThePage()
    {
        ECApptOrderDetailVC *page = openDetail(880001);
        QVERIFY(page);
        gateway().setBehaviour(kOdDetail, SandboxGateway::Behaviour{.errcode = "50001", .errmsg = "系统繁忙"});
        QPointer<ECApptDisposeVC> sheet = openSheet(page);
        QVERIFY(sheet);
        QN_TAP(sheet->buttonWithTag(ECApptDisposeVC::NotCome));
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        QVERIFY(QNTestToast::appears(QStringLiteral("系统繁忙")));
        QTRY_VERIFY(!page->isLoadingShown() && QNTestTransfers::running() == 0);
        QCOMPARE(appointments().appointment(880001).value("status").toInt(), 1);
        QCOMPARE(rightText(page, {0, 0}), QStringLiteral("待处理"));
        QCOMPARE(page->disposeBtn()->text(), QStringLiteral("处理"));
    }

    // Opened over a detail it cannot read: told, no rows, and nothing offered to handle.
    void unreadableDetailIsTold_data()
    {
        // The detail's few lists made long are a detail still; its texts are shown as written.
        QNTestBadAnswers::Telling telling;
        telling.huge.clear();
        telling.markupShown = true;
        QNTestBadAnswers::addRows(QStringLiteral("预约单数据有误，请稍后重试"), telling);
    }
    void unreadableDetailIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        gateway().setBehaviour(kOdDetail, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        Target_VAVIrezorir_Market target;
        target.Action_ApptOrderDetail({{"superController", QVariant::fromValue<QObject *>(m_start.data())}, {"reserveOrderId", 880001}});
        ECApptOrderDetailVC *page = nullptr;
        QTRY_VERIFY(settled() && (page = qobject_cast<ECApptOrderDetailVC *>(nav()->topViewController()))
                    && gateway().count(kOdDetail) >= 1 && QNTestTransfers::running() == 0 && !page->isLoadingShown());
        gateway().clearBehaviours();
        if (message.isEmpty()) {
            QVERIFY(page->tableView()->numberOfSections() > 0);
            QVERIFY(!QNTestToast::shown(QStringLiteral("预约单数据有误，请稍后重试")));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QVERIFY(!page->disposeBtn()->isVisible());
    }

    // Opened without an id: 0 is asked for, the server knows none, the page shows no rows and
    // no bar.
    void withoutAnIdAsksForZero()
    {
        Target_VAVIrezorir_Market target;
        target.Action_ApptOrderDetail({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        ECApptOrderDetailVC *page = nullptr;
        QTRY_VERIFY(settled() && (page = qobject_cast<ECApptOrderDetailVC *>(nav()->topViewController())));
        QTRY_COMPARE(gateway().count(kOdDetail), 1);
        QTRY_VERIFY(!page->isLoadingShown() && QNTestTransfers::running() == 0);
        QCOMPARE(gateway().lastParam(kOdDetail).value("reserveOrderId").toInteger(), 0);
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QVERIFY(!page->bottomView()->isVisible());
    }

    // Back runs the opener's refresh when there is one, then pops.
    void backRunsTheRefresh_data()
    {
        QTest::addColumn<bool>("withCallBack");
        QTest::newRow("with a refresh") << true;
        QTest::newRow("without") << false;
    }
    void backRunsTheRefresh()
    {
        QFETCH(bool, withCallBack);
        ECApptOrderDetailVC *page = openDetail(880001);
        QVERIFY(page);
        int refreshed = 0;
        if (withCallBack)
            page->refreshCallBack = [&refreshed] { ++refreshed; };
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(page);
        QVERIFY(back);
        QN_TAP(back->customView());
        QTRY_VERIFY(settled() && nav()->topViewController() == m_start);
        QCOMPARE(refreshed, withCallBack ? 1 : 0);
    }
};

QN_TEST_MAIN(tst_ECApptOrderDetail)
#include "tst_ECApptOrderDetail.moc"

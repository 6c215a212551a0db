// Sending goods or material to customers through real input against the sandbox gateway, the
// page opened by class name as the router opens it: free choice across pages sends the ticked
// wids in list order and sums the answer up in an alert whose button closes the page; nothing
// ticked is refused by the bar; task mode ("任务客户") sends to the task's customers without a
// customer list; the list type the caller names (or the page's own 2) reaches the list query; a
// send whose answer was lost goes out once on the second tap, under the same request id.

#include "QNTestMain.h"
#include "ECSearchCustomerBottomView.h"
#include "ECSendCustomerSubListController.h"
#include "ECSendGoodsToCustomerController.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNButton.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "SandboxCustomerBook.h"
#include "SandboxCustomerSends.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSendPageListRoute = QStringLiteral("/ec/guideCustomer/queryCustomerList");
const QString kSendPageSendRoute = QStringLiteral("/ec/guideCommon/sendMsgToCustomer");
const QString kSendPageAppointRoute = QStringLiteral("ZODud.guideTask.sendAppointCustomerMsgNew");
const QString kSendPageGuideRights = QStringLiteral(
    "zoDud#work.guider#all,zoDud#work.mycustomer,zoDud#work.mycustomer#tagging,zoDud#work.sendticket#all,"
    "zoDud#work.mycustomer#sendMessage");

// The parameters of the goods share sheet's send-to-customer entry.
QVariantMap sendPageGoodsParams()
{
    return {{"customerListType", 1},
            {"from", 1},
            {"sendCustomerParams", QVariantMap{{"msgType", 2}, {"dataId", "80001"}, {"guiderWid", 10006}}},
            {"elementid", "sendgoods"},
            {"countType", "sharegoods"},
            {"cyclicQuestId", 0},
            {"dataId", "80001"}};
}

// The tap events of one page name written to the log while it lives.
class SendPageTapLog
{
public:
    explicit SendPageTapLog(QString pagename) : m_pagename(std::move(pagename))
    {
        QNLogging::setSink([this](const QString &line) {
            const QString marker = QStringLiteral("Tap 打点传参 ");
            const qsizetype at = line.indexOf(marker);
            if (at < 0)
                return;
            const QString rest = line.mid(at + marker.size()).section(QLatin1Char('\n'), 0, 0);
            const QJsonObject event = QJsonDocument::fromJson(rest.toUtf8()).object();
            if (event.value("pagename").toString() == m_pagename)
                taps << event;
        });
    }
    ~SendPageTapLog() { QNLogging::setSink({}); }
    QList<QJsonObject> taps;

private:
    QString m_pagename;
};
} // namespace

class tst_ECSendGoodsToCustomerController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // The account 10006 on both sides, as the shopping guide of store 7002.
    void actAsGuide()
    {
        QNTestSession::signInAs(*gateway(), QStringLiteral("10006"));
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), kSendPageGuideRights);
    }

    // The page pushed by class name with `params`, its list's first page shown.
    ECSendGoodsToCustomerController *openByName(const QVariantMap &params)
    {
        QWidget *root = m_harness.navigation()->topViewController();
        auto *page = qobject_cast<ECSendGoodsToCustomerController *>(
            QNJumpVCViewModel::viewController(root, QStringLiteral("ECSendGoodsToCustomerController"), false, params));
        if (!page)
            return nullptr;
        ECSendCustomerSubListController *list = page->sendListViewController();
        const bool shown = QTest::qWaitFor([list] {
            QNRefreshHeader *header = list->tableView()->refreshHeader();
            return header && !header->isRefreshing() && !list->viewModel()->customers().isEmpty()
                && list->tableView()->numberOfRowsInSection(0) == list->viewModel()->customers().size();
        });
        return shown ? page : nullptr;
    }

    static bool loadMore(ECSendCustomerSubListController *list, int rows)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (!QNTestInput::scroll(list->tableView(), QPoint(0, -1200)))
                return false;
            if (QTest::qWaitFor([&] { return list->tableView()->numberOfRowsInSection(0) == rows; }, 500))
                return true;
        }
        return false;
    }

    static QList<qint64> widsOf(const QJsonArray &array)
    {
        QList<qint64> wids;
        for (const QJsonValue &wid : array)
            wids << wid.toVariant().toLongLong();
        return wids;
    }

    // The result alert, its message checked against the answer's counts; its button tapped.
    bool acknowledgeResult(int sent)
    {
        if (!QTest::qWaitFor([] { return QNAlertView::lastPresented() != nullptr; }))
            return false;
        QNAlertController *alert = QNAlertView::lastPresented();
        const QRegularExpressionMatch counts =
            QRegularExpression(QStringLiteral("^成功(\\d+)个，失败(\\d+)个$")).match(alert->message());
        if (!counts.hasMatch() || counts.captured(1).toInt() + counts.captured(2).toInt() != sent || !alert->title().isEmpty())
            return false;
        QPushButton *ok = alert->buttonWithTitle(QStringLiteral("知道了"));
        return ok && QNTestInput::settle(ok) && QNTestInput::tap(ok);
    }

    // The send page of the goods, for ticked customers (the first ticked) or a task's customers.
    ECSendGoodsToCustomerController *openSendPage(bool task)
    {
        QVariantMap params = sendPageGoodsParams();
        if (task) {
            params.insert("isAppointCustomer", true);
            params.insert("cyclicQuestId", 9101);
            params.insert("dataId", "80002");
            params.insert("msgType", 2);
        }
        ECSendGoodsToCustomerController *page = openByName(params);
        if (page && !task && !QNTestTable::tapRow(page->sendListViewController()->tableView(), {0, 0}))
            return nullptr;
        return page;
    }
    // The request ids of every send on `route` the gateway received.
    QStringList sendIds(const QString &route)
    {
        return QNTestRequests::requestIds(*gateway(), route);
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_CustomerModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        actAsGuide();
        gateway()->service<SandboxCustomerBook>().reset();
        gateway()->service<SandboxCustomerSends>().reset();
        gateway()->clearReceived();
    }
    void cleanup() { QVERIFY(m_harness.reset()); }

    // Three ticked on the first page and one on the second: all four go, in list order.
    void freeChoiceSendsTheTickedCustomers()
    {
        SendPageTapLog log(QStringLiteral("custlist"));
        ECSendGoodsToCustomerController *page = openByName(sendPageGoodsParams());
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("搜索客户"));
        QVERIFY(!page->scanBtn()->isVisible());
        ECSendCustomerSubListController *list = page->sendListViewController();
        QCOMPARE(gateway()->lastParam(kSendPageListRoute).value("customerListType").toInt(), 1);
        // The bar is the one send button.
        QNButton *send = list->bottomView()->sendCouponsBtn();
        QVERIFY(send->isVisible());
        QVERIFY(!list->bottomView()->topView()->isVisible());
        QN_TAP_ROW(list->tableView(), {0, 0});
        QN_TAP_ROW(list->tableView(), {0, 2});
        QN_TAP_ROW(list->tableView(), {0, 1});
        QVERIFY(loadMore(list, 12));
        QN_TAP_ROW(list->tableView(), {0, 10});
        QList<qint64> ticked;
        for (const ECMyCustomerRow &row : list->viewModel()->customers()) {
            if (row->selectBtnStatus == ECMyCustomerPageListModel::SelectChosen)
                ticked << row->wid;
        }
        QCOMPARE(ticked, (QList<qint64>{2001, 2002, 2003, 2011}));
        QN_TAP(send);
        QTRY_COMPARE(gateway()->count(kSendPageSendRoute), 1);
        const QJsonObject body = gateway()->lastParam(kSendPageSendRoute);
        QCOMPARE(widsOf(body.value("customerWidList").toArray()), (QList<qint64>{2001, 2002, 2003, 2011}));
        QCOMPARE(body.value("msgType").toInt(), 2);
        QCOMPARE(body.value("dataId").toString(), QStringLiteral("80001"));
        QCOMPARE(body.value("guiderWid").toVariant().toLongLong(), qint64(10006));
        QVERIFY(acknowledgeResult(4));
        // The alert's button closes the page.
        QTRY_VERIFY(m_harness.navigation()->topViewController() != page);
        // The tap event: the goods send with the wids the server reached (or those sent).
        QCOMPARE(log.taps.size(), 1);
        const QJsonObject tap = log.taps.first();
        QCOMPARE(tap.value("elementid").toString(), QStringLiteral("sendgoods"));
        QCOMPARE(tap.value("goodsId").toString(), QStringLiteral("80001"));
        QCOMPARE(tap.value("counttype").toString(), QStringLiteral("sharegoods"));
        QVERIFY(!widsOf(tap.value("custwid").toArray()).isEmpty());
        for (qint64 wid : widsOf(tap.value("custwid").toArray()))
            QVERIFY(ticked.contains(wid));
    }

    // Nothing ticked: the send button is in its disabled look and says so; nothing is sent.
    void nothingTickedSendsNothing()
    {
        ECSendGoodsToCustomerController *page = openByName(sendPageGoodsParams());
        QVERIFY(page);
        QNButton *send = page->sendListViewController()->bottomView()->sendCouponsBtn();
        QN_TAP(send);
        QVERIFY(QNTestToast::consume(QStringLiteral("当前未选择任何客户")));
        QTest::qWait(0);
        QCOMPARE(gateway()->count(kSendPageSendRoute), 0);
        QCOMPARE(m_harness.navigation()->topViewController(), page);
    }

    // Task mode: the task's customers under "任务客户", no search area, the send enabled with
    // nothing ticked, and no customer list in the body.
    void taskModeSendsToTheTasksCustomers()
    {
        QVariantMap params = sendPageGoodsParams();
        params.insert("isAppointCustomer", true);
        params.insert("cyclicQuestId", 9101);
        params.insert("dataId", "80002");
        params.insert("msgType", 2);
        ECSendGoodsToCustomerController *page = openByName(params);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("任务客户"));
        QVERIFY(!page->searchView()->isVisible());
        QVERIFY(!QNNavigationViewController::rightBarButtonItem(page));
        ECSendCustomerSubListController *list = page->sendListViewController();
        for (const ECMyCustomerRow &row : list->viewModel()->customers())
            QCOMPARE(row->selectBtnStatus, ECMyCustomerPageListModel::SelectNone);
        QN_TAP(list->bottomView()->sendCouponsBtn());
        QTRY_COMPARE(gateway()->count(kSendPageAppointRoute), 1);
        const QJsonObject body = gateway()->lastParam(kSendPageAppointRoute);
        QCOMPARE(body.value("cyclicQuestId").toInt(), 9101);
        QCOMPARE(body.value("dataId").toString(), QStringLiteral("80002"));
        QCOMPARE(body.value("msgType").toInt(), 2);
        QVERIFY(!body.contains("customerWidList"));
        QCOMPARE(gateway()->count(kSendPageSendRoute), 0);
        QVERIFY(QTest::qWaitFor([] { return QNAlertView::lastPresented() != nullptr; }));
        QVERIFY(QNAlertView::lastPresented()->message().startsWith(QStringLiteral("成功")));
        QPushButton *ok = QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("知道了"));
        QVERIFY(ok);
        QN_SETTLE(ok);
        QN_TAP(ok);
        QTRY_VERIFY(m_harness.navigation()->topViewController() != page);
    }

    // A send has no record any page reads back: a lost answer is asked for again under the same
    // request id, which the gateway answers as the first time, so the customers are reached once
    // and the page shows the server's own answer, told "网络异常，已刷新最新状态", never a failure.
    void lostSendIsAskedAgainAndSentOnce_data()
    {
        QTest::addColumn<bool>("task");
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::newRow(qPrintable(QStringLiteral("ticked customers, ") + kind)) << false << kind;
            QTest::newRow(qPrintable(QStringLiteral("task's customers, ") + kind)) << true << kind;
        }
    }
    void lostSendIsAskedAgainAndSentOnce()
    {
        QFETCH(bool, task);
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        ECSendGoodsToCustomerController *page = openSendPage(task);
        QVERIFY(page);
        ECSendCustomerSubListController *list = page->sendListViewController();
        const QString route = task ? kSendPageAppointRoute : kSendPageSendRoute;
        SandboxCustomerSends &sends = gateway()->service<SandboxCustomerSends>();
        const qsizetype sentBefore = sends.sends().size();
        gateway()->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        QN_TAP(list->bottomView()->sendCouponsBtn());
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), route, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QVERIFY(QTest::qWaitFor([] { return QNAlertView::lastPresented() && QNAlertView::lastPresented()->isVisible(); }));
        QVERIFY(QNAlertView::lastPresented()->message().startsWith(QStringLiteral("成功")));
        QCOMPARE(sends.sends().size(), sentBefore + 1);
        for (const char *failure : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(failure)), failure);
        const QStringList ids = sendIds(route);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
    }

    // Lost again when asked again: the failure is told and the page stays; the second tap
    // carries the same request id, so the customers are still reached once.
    void sendLostTwiceIsToldAndTheSecondTapSendsOnce()
    {
        ECSendGoodsToCustomerController *page = openSendPage(false);
        QVERIFY(page);
        ECSendCustomerSubListController *list = page->sendListViewController();
        SandboxCustomerSends &sends = gateway()->service<SandboxCustomerSends>();
        const qsizetype sentBefore = sends.sends().size();
        SandboxGateway::Behaviour cut;
        cut.truncateBody = true;
        cut.times = 2;
        gateway()->setBehaviour(kSendPageSendRoute, cut);
        QN_TAP(list->bottomView()->sendCouponsBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
        QTRY_COMPARE(gateway()->count(kSendPageSendRoute), 2);
        QCOMPARE(sends.sends().size(), sentBefore + 1);
        QCOMPARE(m_harness.navigation()->topViewController(), page);
        QVERIFY(!QNAlertView::lastPresented() || !QNAlertView::lastPresented()->isVisible());

        QN_TAP(list->bottomView()->sendCouponsBtn());
        QVERIFY(QTest::qWaitFor([] { return QNAlertView::lastPresented() && QNAlertView::lastPresented()->isVisible(); }));
        QVERIFY(QNAlertView::lastPresented()->message().startsWith(QStringLiteral("成功")));
        QCOMPARE(sends.sends().size(), sentBefore + 1);
        const QStringList ids = sendIds(kSendPageSendRoute);
        QCOMPARE(ids.size(), 3);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.count(ids.first()), 3);
    }

    // The caller's list type reaches the list query; without one the page's own 2 does.
    void theListTypeIsTheCallersOrTwo_data()
    {
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<int>("sent");
        QTest::newRow("my customers") << QVariant(1) << 1;
        QTest::newRow("none given") << QVariant() << 2;
    }
    void theListTypeIsTheCallersOrTwo()
    {
        QFETCH(QVariant, given);
        QFETCH(int, sent);
        QVariantMap params = sendPageGoodsParams();
        if (given.isValid())
            params.insert("customerListType", given);
        else
            params.remove("customerListType");
        QWidget *root = m_harness.navigation()->topViewController();
        auto *page = qobject_cast<ECSendGoodsToCustomerController *>(
            QNJumpVCViewModel::viewController(root, QStringLiteral("ECSendGoodsToCustomerController"), false, params));
        QVERIFY(page);
        QTRY_VERIFY(gateway()->count(kSendPageListRoute) > 0);
        QCOMPARE(gateway()->lastParam(kSendPageListRoute).value("customerListType").toInt(), sent);
        QCOMPARE(page->customerListType(), qint64(sent));
    }
};

QN_TEST_MAIN(tst_ECSendGoodsToCustomerController)
#include "tst_ECSendGoodsToCustomerController.moc"

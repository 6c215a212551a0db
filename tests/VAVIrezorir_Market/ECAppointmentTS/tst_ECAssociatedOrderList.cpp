// The associated-order page against the sandbox's customer with 25 orders at the store: the
// pages it loads and what each order shows, picking by any part of an order with ten at most,
// the submission of the picked orders (numbers in the order picked, their amounts summed to the
// cent), the picks a refresh drops and further pages keep, and a failed submission that keeps
// them.

#include "QNTestMain.h"
#include "ECAOLSectionFooterView.h"
#include "ECAOLSectionHeaderView.h"
#include "ECApptDisposeCell.h"
#include "ECAssociatedOrderListVC.h"
#include "ECCurrencySetting.h"
#include "ECTestStage.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxAppointments.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_MarketModule.h"

#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kAoRelated = QStringLiteral("/zodud/ec/book/queryRelatedOrderList");
const QString kAoDeal = QStringLiteral("/zodud/ec/book/dealWithBook");
constexpr qint64 kAoAppointment = 880004; // customer 20001's waiting visit at store 7001
constexpr qint64 kAoCustomer = 20001;
} // namespace

class tst_ECAssociatedOrderList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;
    int m_operated = 0;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    SandboxAppointments &appointments() { return gateway().service<SandboxAppointments>(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return QNTestNavigation::atRest(*nav()); }

    // The page as the detail opens it, with its first page loaded.
    ECAssociatedOrderListVC *openList()
    {
        auto *page = new ECAssociatedOrderListVC;
        page->viewModel()->queryWid = kAoCustomer;
        page->viewModel()->storeId = QString::fromLatin1(ECTestStore::kStoreId).toLongLong();
        page->viewModel()->reserveOrderId = kAoAppointment;
        page->operateCallBack = [this] { ++m_operated; };
        QNNavigationViewController::navigationControllerOf(m_start)->pushViewController(page, true);
        QPointer<ECAssociatedOrderListVC> guard(page);
        if (!QTest::qWaitFor([&] { return guard && settled() && page->tableView()->numberOfSections() == 10 && QNTestTransfers::running() == 0; }, 10000))
            return nullptr;
        return page;
    }

    // Scrolls until the list has asked for page `page`, then waits for it.
    bool loadPage(ECAssociatedOrderListVC *list, int page, int sections)
    {
        for (int i = 0; i < 40 && gateway().count(kAoRelated) < page; ++i) {
            if (!QNTestInput::scroll(list->tableView()->viewport(), QPoint(0, -1200)))
                return false;
            (void)QTest::qWaitFor([] { return QNTestTransfers::running() == 0; });
        }
        return QTest::qWaitFor([&] { return list->tableView()->numberOfSections() == sections && QNTestTransfers::running() == 0; }, 10000);
    }

    static ECAsstOrderListDataInfoPtr orderOf(ECAssociatedOrderListVC *list, int section)
    {
        return std::static_pointer_cast<ECAsstOrderListDataInfo>(list->viewModel()->dataList().at(section));
    }
    // Sections whose order has goods lines (a user taps those by a row).
    static QList<int> sectionsWithGoods(ECAssociatedOrderListVC *list)
    {
        QList<int> sections;
        for (int s = 0; s < list->tableView()->numberOfSections(); ++s)
            if (list->tableView()->numberOfRowsInSection(s) > 0)
                sections << s;
        return sections;
    }
    static ECAOLSectionHeaderView *header(ECAssociatedOrderListVC *list, int section)
    {
        return qobject_cast<ECAOLSectionHeaderView *>(list->tableView()->headerViewForSection(section));
    }
    static ECAOLSectionFooterView *footer(ECAssociatedOrderListVC *list, int section)
    {
        return qobject_cast<ECAOLSectionFooterView *>(list->tableView()->footerViewForSection(section));
    }
    // The section whose footer shows `money`, among the loaded orders (scrolled into view).
    static int sectionShowing(ECAssociatedOrderListVC *list, const QString &money)
    {
        QNTableView *table = list->tableView();
        for (int s = 0; s < table->numberOfSections(); ++s) {
            if (table->numberOfRowsInSection(s) == 0)
                continue;
            table->scrollToRowAtIndexPath({s, 0});
            if (ECAOLSectionFooterView *foot = footer(list, s); foot && foot->moneyLabel()->text() == money)
                return s;
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_MarketModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        appointments().reset();
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.reservations"));
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
        QNTestToast::clearAll();
        m_operated = 0;
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QNSVP::dismissAll();
        QVERIFY(m_stage.reset());
    }

    // Pages of 10, 10 and 5 for the customer at the store, then no more; each order's head,
    // goods lines and foot as a user reads them.
    void loadsPagesAndShowsOrders()
    {
        ECAssociatedOrderListVC *list = openList();
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("到店-关联订单"));
        QJsonObject sent = gateway().lastParam(kAoRelated);
        QCOMPARE(sent.value("queryWid").toInteger(), kAoCustomer);
        QCOMPARE(sent.value("queryStoreId").toInteger(), 7001);
        QCOMPARE(sent.value("pageSize").toInt(), 10);
        QCOMPARE(sent.value("pageIndex").toInt(), 1);
        QVERIFY(list->haveMoreDatas());

        ECAOLSectionHeaderView *head = header(list, 0);
        QVERIFY(head && head->isVisible());
        QVERIFY(QRegularExpression(QStringLiteral("^下单时间：\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}$"))
                    .match(head->timeLabel()->text()).hasMatch());
        QCOMPARE(head->selectImageName(), QStringLiteral("EX_Publick_UnSelect"));
        QCOMPARE(list->tableView()->rectForRowAtIndexPath({sectionsWithGoods(list).first(), 0}).height(), 82.0);
        QCOMPARE(head->height(), 55);
        ECAOLSectionFooterView *foot = footer(list, 0);
        QVERIFY(foot && foot->isVisible());
        QCOMPARE(foot->height(), 40);
        QCOMPARE(foot->signLabel()->text(), QStringLiteral("实收款：￥"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d{2}$")).match(foot->moneyLabel()->text()).hasMatch());
        const int withGoods = sectionsWithGoods(list).first();
        list->tableView()->scrollToRowAtIndexPath({withGoods, 0});
        auto *cell = qobject_cast<ECApptDisposeCell *>(list->tableView()->cellForRowAtIndexPath({withGoods, 0}));
        QVERIFY(cell && cell->isVisible());
        const auto line = orderOf(list, withGoods)->goodsInfoVOList.first();
        QCOMPARE(cell->goodsName()->text(), line->goodsTitle);
        QCOMPARE(cell->goodsNum()->text(), QStringLiteral("x%1").arg(line->goodsNum));
        QCOMPARE(cell->goodsMark()->text(), line->skuName);
        QVERIFY(!line->goodsTitle.isEmpty());

        QVERIFY(loadPage(list, 2, 20));
        QCOMPARE(gateway().lastParam(kAoRelated).value("pageIndex").toInt(), 2);
        QVERIFY(loadPage(list, 3, 25));
        QCOMPARE(gateway().lastParam(kAoRelated).value("pageIndex").toInt(), 3);
        QTRY_VERIFY(!list->haveMoreDatas());
        // An order without goods lines has its head and foot only; an unknown status shows none.
        bool sawNoGoods = false;
        bool sawUnknownStatus = false;
        for (int s = 0; s < 25; ++s) {
            const auto order = orderOf(list, s);
            if (order->goodsInfoVOList.isEmpty()) {
                sawNoGoods = true;
                QCOMPARE(list->tableView()->numberOfRowsInSection(s), 0);
            }
            if (order->orderStatus == 10) {
                sawUnknownStatus = true;
                list->tableView()->setContentOffsetY(int(list->tableView()->rectForRowAtIndexPath({s, 0}).top()) - 60);
                QCoreApplication::processEvents();
                ECAOLSectionHeaderView *unknown = header(list, s);
                QVERIFY(unknown);
                QCOMPARE(unknown->statusLabel()->text(), QString());
            }
        }
        QVERIFY(sawNoGoods && sawUnknownStatus);
    }

    // The head, the foot and any goods row of an order pick it and unpick it again; the count
    // label follows and hides at 0.
    void anyPartPicks()
    {
        ECAssociatedOrderListVC *list = openList();
        QVERIFY(list);
        const int s = sectionsWithGoods(list).first();
        QVERIFY(!list->selectCountLabel()->isVisible());
        QN_TAP_ROW(list->tableView(), {s, 0});
        QTRY_COMPARE(header(list, s)->selectImageName(), QStringLiteral("EX_Publick_Select"));
        QVERIFY(list->selectCountLabel()->isVisible());
        QCOMPARE(list->selectCountLabel()->text(), QStringLiteral("已选1个订单"));
        QN_TAP(header(list, s));
        QTRY_COMPARE(header(list, s)->selectImageName(), QStringLiteral("EX_Publick_UnSelect"));
        QVERIFY(!list->selectCountLabel()->isVisible());
        QN_TAP(footer(list, s));
        QTRY_COMPARE(header(list, s)->selectImageName(), QStringLiteral("EX_Publick_Select"));
        QCOMPARE(list->selectCountLabel()->text(), QStringLiteral("已选1个订单"));
        QN_TAP_ROW(list->tableView(), {s, 0});
        QTRY_COMPARE(header(list, s)->selectImageName(), QStringLiteral("EX_Publick_UnSelect"));
        QVERIFY(list->selectArray.isEmpty());
    }

    // Ten at most: the eleventh is refused with a toast; unpicking one makes room again.
    void tenAtMost()
    {
        ECAssociatedOrderListVC *list = openList();
        QVERIFY(list);
        QVERIFY(loadPage(list, 2, 20));
        const QList<int> sections = sectionsWithGoods(list);
        QVERIFY(sections.size() >= 12);
        for (int i = 0; i < 10; ++i)
            QN_TAP_ROW(list->tableView(), {sections.at(i), 0});
        QTRY_COMPARE(list->selectCountLabel()->text(), QStringLiteral("已选10个订单"));
        QN_TAP_ROW(list->tableView(), {sections.at(10), 0});
        QVERIFY(QNTestToast::consume(QStringLiteral("最多可选10个订单")));
        QCOMPARE(list->selectCountLabel()->text(), QStringLiteral("已选10个订单"));
        QVERIFY(!orderOf(list, sections.at(10))->isSelect);
        QN_TAP_ROW(list->tableView(), {sections.at(3), 0});
        QN_TAP_ROW(list->tableView(), {sections.at(11), 0});
        QTRY_COMPARE(list->selectCountLabel()->text(), QStringLiteral("已选10个订单"));
        QVERIFY(orderOf(list, sections.at(11))->isSelect);
        QVERIFY(!orderOf(list, sections.at(3))->isSelect);
        QVERIFY(!QNTestToast::shown(QStringLiteral("最多可选10个订单")));
    }

    // The orders of 20.00 and 10.50 picked in that order: their numbers in that order, 30.5 as
    // the amount, the visit saved as came and placed orders; the opener hears and the page pops.
    void submitsThePicked()
    {
        ECAssociatedOrderListVC *list = openList();
        QVERIFY(list);
        const int twenty = sectionShowing(list, QStringLiteral("20.00"));
        const int tenHalf = sectionShowing(list, QStringLiteral("10.50"));
        QVERIFY(twenty >= 0 && tenHalf >= 0);
        QN_TAP_ROW(list->tableView(), {twenty, 0});
        QN_TAP_ROW(list->tableView(), {tenHalf, 0});
        QTRY_COMPARE(list->selectCountLabel()->text(), QStringLiteral("已选2个订单"));
        const qint64 first = orderOf(list, twenty)->orderNo;
        const qint64 second = orderOf(list, tenHalf)->orderNo;
        QPointer<ECAssociatedOrderListVC> guard(list);
        QN_TAP(list->submitButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("操作成功")));
        QTRY_VERIFY(!guard && settled() && nav()->topViewController() == m_start);
        QCOMPARE(m_operated, 1);
        const QJsonObject sent = gateway().lastParam(kAoDeal);
        QCOMPARE(sent.value("reserveOrderId").toInteger(), kAoAppointment);
        QCOMPARE(sent.value("status").toInt(), 2);
        QCOMPARE(sent.value("consumeType").toInt(), 2);
        QCOMPARE(sent.value("orderNoList").toArray(), (QJsonArray{first, second}));
        QCOMPARE(sent.value("consumeAmount").toDouble(), 30.5);
        const QJsonObject saved = appointments().appointment(kAoAppointment);
        QCOMPARE(saved.value("status").toInt(), 2);
        QCOMPARE(saved.value("consumeType").toInt(), 2);
    }

    // Nothing picked: "请选择订单" and no request.
    void nothingPicked()
    {
        ECAssociatedOrderListVC *list = openList();
        QVERIFY(list);
        QN_TAP(list->submitButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("请选择订单")));
        QCOMPARE(gateway().count(kAoDeal), 0);
        QCOMPARE(nav()->topViewController(), list);
    }

    // A further page keeps the picks; a pull-down refresh drops them.
    void refreshDropsPicks()
    {
        ECAssociatedOrderListVC *list = openList();
        QVERIFY(list);
        const int s = sectionsWithGoods(list).first();
        QN_TAP_ROW(list->tableView(), {s, 0});
        QTRY_COMPARE(list->selectArray.size(), 1);
        QVERIFY(loadPage(list, 2, 20));
        QCOMPARE(list->selectArray.size(), 1);
        QVERIFY(list->selectCountLabel()->isVisible());
        list->tableView()->setContentOffsetY(0);
        QN_SWIPE(list->tableView()->viewport(), QPoint(0, 2400));
        QTRY_COMPARE(gateway().count(kAoRelated), 3);
        QTRY_VERIFY(list->tableView()->numberOfSections() == 10 && QNTestTransfers::running() == 0);
        QCOMPARE(gateway().lastParam(kAoRelated).value("pageIndex").toInt(), 1);
        QTRY_VERIFY(list->selectArray.isEmpty());
        QVERIFY(!list->selectCountLabel()->isVisible());
        QTRY_COMPARE(header(list, s)->selectImageName(), QStringLiteral("EX_Publick_UnSelect"));
    }

    // A submission the server does not take: "操作失败", the page and its picks stay for another
    // try, which then goes through.
    void failedSubmitKeepsPicks()
    {
        appointments().setDealFailure(true);
        ECAssociatedOrderListVC *list = openList();
        QVERIFY(list);
        const int s = sectionsWithGoods(list).first();
        QN_TAP_ROW(list->tableView(), {s, 0});
        QN_TAP(list->submitButton());
        QVERIFY(QNTestToast::consume(QStringLiteral("操作失败")));
        QTRY_VERIFY(!list->isLoadingShown());
        QCOMPARE(nav()->topViewController(), list);
        QCOMPARE(list->selectArray.size(), 1);
        QCOMPARE(list->selectCountLabel()->text(), QStringLiteral("已选1个订单"));
        QCOMPARE(m_operated, 0);
        appointments().setDealFailure(false);
        QN_TAP(list->submitButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("操作成功")));
        QTRY_VERIFY(settled() && nav()->topViewController() == m_start);
        QCOMPARE(m_operated, 1);
    }

    // The answer of a submission is lost after the server linked the orders (held past the
    // time-out, cut short, the connection reset): the appointment read again holds them, so the
    // page ends as after a submission — "操作成功", the opener told, "网络异常，已刷新最新状态" —
    // with no "操作失败", and the server took it once.
    void lostAnswerOfTheSubmit_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostAnswerOfTheSubmit()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);
        ECAssociatedOrderListVC *list = openList();
        QVERIFY(list);
        const int s = sectionsWithGoods(list).first();
        QN_TAP_ROW(list->tableView(), {s, 0});
        QTRY_COMPARE(list->selectArray.size(), 1);
        gateway().setBehaviour(kAoDeal, ECTestLostAnswer::behaviour(kind));
        QPointer<ECAssociatedOrderListVC> guard(list);
        QN_TAP(list->submitButton());
        QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), kAoDeal, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY(!guard && settled() && nav()->topViewController() == m_start);
        QCOMPARE(m_operated, 1);
        QVERIFY(QNTestToast::appears(QStringLiteral("操作成功")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("操作失败")));
        const QJsonObject saved = appointments().appointment(kAoAppointment);
        QCOMPARE(saved.value("status").toInt(), 2);
        QCOMPARE(saved.value("consumeType").toInt(), 2);
        QCOMPARE(gateway().count(kAoDeal), 1);
        QCOMPARE(appointments().dealt(), 1);
    }
};

QN_TEST_MAIN(tst_ECAssociatedOrderList)
#include "tst_ECAssociatedOrderList.moc"

// Coupons sent from the customer search list, against the sandbox: to chosen customers, a send
// with failed sends ends on the failed-send list, one row per failed send (customer, coupon,
// reason), and a send that becomes a background task opens the task record centre; to a guide
// task's customers, the counts sent and failed (one customer already at the coupon's limit); the
// failed-send list on its own keeps its rows' height and shows nothing for no failures.

#include "QNTestMain.h"
#include "CTMediatorFallbackPage.h"
#include "ECAlertController.h"
#include "ECSearchCustomerBottomView.h"
#include "ECSearchCustomerListViewController.h"
#include "ECSearchCustomerViewController.h"
#include "ECSendCouponsFailedCell.h"
#include "ECSendCouponsFailedListController.h"
#include "ECTestCouponSend.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNLine.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestTransfers.h"
#include "SandboxCustomerSends.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kFlSendRoute = QStringLiteral("VAVIrezorir.customer.batchSendCoupon");
// The task record centre, a page of another module reached through the mediator: this module's
// runner does not have it, so the app answers with the fallback page, which names the target and
// action asked for.
const QString kFlTasksName = QStringLiteral("ECTaskRecordCenterController");
const QString kFlTasksAction = QStringLiteral("VAVIrezorir_Other/TaskRecordCenter");

bool flIsPage(QWidget *page, const QString &name)
{
    return QString::fromLatin1(page->metaObject()->className()) == name
        || (qobject_cast<CTMediatorFallbackPage *>(page)
            && page->property("missingName").toString() == (name == kFlTasksName ? kFlTasksAction : name));
}
} // namespace

class tst_ECSendCouponsFailedList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QWidget *topPage() const { return m_harness.navigation()->topViewController(); }
    bool settled() const
    {
        QNNavigationViewController *nav = m_harness.navigation();
        return !nav->viewTransitionInProgress() && !nav->isTransitionRunning();
    }

    ECSearchCustomerListViewController *openForCoupons(const ECSendCouponsRows &coupons)
    {
        ECSearchCustomerViewController *page = ECTestCouponSend::pushForCoupons(m_harness, coupons);
        return page ? page->listViewController() : nullptr;
    }

    // The first three customers ticked and the coupons sent, as a user does: the result alert,
    // null when a tap did not land or no alert came.
    static ECAlertController *sendToTheFirstThree(ECSearchCustomerListViewController *list)
    {
        for (int row = 0; row < 3; ++row) {
            if (!QNTestTable::tapRow(list->tableView(), {0, row}))
                return nullptr;
        }
        if (!QNTestInput::tap(list->bottomView()->sendCouponsBtn()))
            return nullptr;
        return ECTestCouponSend::resultAlert();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCouponSend::startStage(m_harness, m_dir));
        // As the launch does: a page missing from the app answers with the fallback page, and so
        // does a mediator call to a module the runner does not have.
        QNMediatorRegistration::registerMediatorModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        ECTestCouponSend::resetCase(*gateway());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    void cleanup() { QVERIFY(m_harness.reset()); }

    // Two of a coupon with 3 in stock to three customers: the first gets them, the other two
    // fail for the stock, and the failed list names each of them.
    void failuresShownOneByOne()
    {
        ECSearchCustomerListViewController *list = openForCoupons(ECTestCouponSend::coupons({{60003, 2}}));
        QVERIFY(list);
        ECAlertController *alert = sendToTheFirstThree(list);
        QVERIFY(alert);
        QCOMPARE(alert->titleText(), QStringLiteral("操作完成"));
        QCOMPARE(alert->message(), QStringLiteral("赠送优惠券成功（1）失败（2)"));
        QCOMPARE(alert->confirmButtonTitle(), QStringLiteral("查看明细"));
        QCOMPARE(gateway()->service<SandboxCustomerSends>().stock(60003), qint64(1));
        QN_TAP(alert->buttonWithTag(1));
        QTRY_VERIFY(qobject_cast<ECSendCouponsFailedListController *>(topPage()) && settled());
        auto *failed = qobject_cast<ECSendCouponsFailedListController *>(topPage());
        QCOMPARE(failed->windowTitle(), QStringLiteral("失败明细"));
        QNTableView *table = failed->tableView();
        QTRY_COMPARE(table->numberOfRowsInSection(0), 2);
        const ECMyCustomerRows customers = list->viewModel()->customers();
        for (int row = 0; row < 2; ++row) {
            auto *cell = qobject_cast<ECSendCouponsFailedCell *>(table->cellForRowAtIndexPath({0, row}));
            QVERIFY(cell);
            QVERIFY(cell->isVisible());
            QCOMPARE(cell->height(), 105);
            // In the order sent: the second and third customer.
            QCOMPARE(cell->titleLabel()->text(), customers.at(row + 1)->nickname);
            QCOMPARE(cell->contentLabel()->text(), QStringLiteral("新客专享5元券"));
            QCOMPARE(cell->failedDecTitle()->text(), QStringLiteral("失败原因：优惠券库存不足"));
        }
        // A tap on a row does nothing but deselect it.
        QN_TAP_ROW(table, {0, 0});
        QCOMPARE(topPage(), failed);
    }

    // A send of more than the sandbox sends at once becomes a task; "查看任务" opens the centre.
    void backgroundTaskOpensTheTaskCentre()
    {
        ECSearchCustomerListViewController *list = openForCoupons(ECTestCouponSend::coupons({{60001, 15}}));
        QVERIFY(list);
        ECAlertController *alert = sendToTheFirstThree(list);
        QVERIFY(alert);
        QCOMPARE(alert->titleText(), QStringLiteral("任务发起成功"));
        QCOMPARE(alert->message(), QStringLiteral("当前任务数量过大\n 请稍后至任务列表查看处理结果"));
        QCOMPARE(gateway()->service<SandboxCustomerSends>().runningTasks(), 1);
        QN_TAP(alert->buttonWithTag(1));
        QTRY_VERIFY(QString::fromLatin1(topPage()->metaObject()->className()) != QLatin1String("ECSearchCustomerViewController")
                    && settled());
        QVERIFY(flIsPage(topPage(), kFlTasksName));
    }

    // The task decides who receives: its twelve customers here, of whom 1001 already holds as
    // many of the discount coupon as one customer may.
    void couponsSentToATasksCustomers()
    {
        auto *page = new ECSearchCustomerViewController;
        page->setArgs({.customerListType = 2, .from = 1, .cyclicQuestId = 9102, .isAppointCustomerForCoupon = true});
        page->setSelectCouponsMArr(ECTestCouponSend::coupons({{60002, 1}}));
        m_harness.push(page);
        ECSearchCustomerListViewController *list = page->listViewController();
        QTRY_VERIFY(settled() && QNTestTransfers::running() == 0 && list->tableView()->numberOfRowsInSection(0) > 0);
        QN_TAP(list->bottomView()->sendCouponsBtn());
        QTRY_VERIFY(QNAlertView::lastPresented() && QNAlertView::lastPresented()->isVisible());
        QNAlertController *alert = QNAlertView::lastPresented();
        QCOMPARE(alert->message(), QStringLiteral("成功11张，失败1张"));
        const QList<QJsonObject> sends = gateway()->service<SandboxCustomerSends>().sends();
        QCOMPARE(sends.size(), 1);
        QCOMPARE(sends.first().value("cyclicQuestId").toInteger(), qint64(9102));
        QCOMPARE(sends.first().value("guiderWid").toString(), QStringLiteral("10006"));
        QCOMPARE(sends.first().value("coupons").toArray(),
                 (QJsonArray{QJsonObject{{"cardTemplateId", 60002}, {"number", 1}}}));
        QCOMPARE(gateway()->service<SandboxCustomerSends>().stock(60002), qint64(1000 - 11));
        // "知道了" goes back one page.
        QN_TAP(alert->buttonWithTitle(QStringLiteral("知道了")));
        QTRY_VERIFY(settled() && topPage() != page);
    }

    void emptyAndLongRecords()
    {
        auto *page = new ECSendCouponsFailedListController;
        const QString longName = QStringLiteral("很长的客户名字").repeated(8);
        page->setFailureVoListValue(QVariantList{
            QVariantMap{{"wid", 1001}, {"widName", longName}, {"cardTemplateName", QStringLiteral("券").repeated(40)},
                        {"reason", QStringLiteral("超过每人限领数量")}},
            QStringLiteral("no record")});
        m_harness.push(page);
        QTRY_VERIFY(settled());
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), 2);
        auto *cell = qobject_cast<ECSendCouponsFailedCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        QCOMPARE(cell->height(), 105);
        QCOMPARE(cell->titleLabel()->text(), longName);
        QCOMPARE(cell->titleLabel()->height(), 18);
        QVERIFY(!cell->titleLabel()->wordWrap());
        // The rule: half a point of "E1E0E6", 60 below the card's top, 10 in from both sides.
        auto *rule = qobject_cast<QNLineView *>(cell->lineView());
        QVERIFY(rule);
        QCOMPARE(rule->points(), 0.5);
        QCOMPARE(rule->color(), QColor(QStringLiteral("#E1E0E6")));
        QCOMPARE(rule->y(), 60);
        QCOMPARE(rule->x(), 10);
        QCOMPARE(rule->width(), cell->contentBG()->width() - 20);
        QCOMPARE(cell->contentBG()->width(), cell->width() - 20);
        // Something that is no record shows an empty row, never a crash.
        auto *second = qobject_cast<ECSendCouponsFailedCell *>(page->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(second);
        QCOMPARE(second->titleLabel()->text(), QString());
        QCOMPARE(second->failedDecTitle()->text(), QStringLiteral("失败原因："));

        page->setFailureVoListValue({});
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
    }
};

QN_TEST_MAIN(tst_ECSendCouponsFailedList)
#include "tst_ECSendCouponsFailedList.moc"

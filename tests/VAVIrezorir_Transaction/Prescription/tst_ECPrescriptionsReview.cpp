// The review of a prescription as a merchant does it, against the sandbox gateway's forms: from
// the detail's bar to the review page, "同意" or "拒绝" confirmed in the alert sends the decision,
// shows "操作成功", closes the page and has the detail below read the form again (its bar gone
// with the review); from a list tab the list re-reads that one form and drops it. Cancelling
// sends nothing; an answer that does not say the review was taken, or a gateway refusal, keeps
// the page with the reason. The picture fills the screen width at its own proportions.

#include "ECTestLostAnswer.h"
#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "SandboxPrescriptions.h"
#include "ECPrescriptionDetailController.h"
#include "ECPrescriptionsListController.h"
#include "ECPrescriptionsListHomeController.h"
#include "ECTestPrescriptions.h"
#include "ECPrescriptionsReviewController.h"
#include "PZImageView.h"
#include "PZToastPresenter.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNButton.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "UIImageView_QNExtension.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kRXRReviewApi = QStringLiteral("VAVIrezorir.order.verifyInquiryInfo");
const QString kRXRListApi = QStringLiteral("VAVIrezorir.order.queryMedicalFormList");
const QString kRXRDetailApi = QStringLiteral("VAVIrezorir.order.queryMedicalFormDetail");
const QString kRXRRights = QStringLiteral("zoDud#work.order#all;zoDud#work.prescription#all;zoDud#work.prescription#verify");
// A form of store 7001 awaiting review.
const QString kRXRForm = QStringLiteral("RX70010001");
// The newest forms awaiting review: the first page of the "待审核" tab shows them.
const QString kRXRNewestForm = QStringLiteral("RX70010025");
const QString kRXRNextForm = QStringLiteral("RX70010024");
// The sandbox's account that may only look at the forms of store 7001.
const QString kRXRViewOnlyWid = QStringLiteral("10001");
} // namespace

class tst_ECPrescriptionsReview : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    ECPrescriptionDetailController *openDetail(const QString &id)
    {
        QWidget *top = nav()->topViewController();
        auto *page = qobject_cast<ECPrescriptionDetailController *>(QNJumpVCViewModel::viewController(
            top, QStringLiteral("ECPrescriptionDetailController"), false,
            {{QStringLiteral("filterType"), 2},
             {QStringLiteral("indexPath"), QVariant::fromValue(QNIndexPath::indexPathForRow(0, 0))},
             {QStringLiteral("ID"), id}}));
        if (!page || !QNTestRunner::waitFor([page] { return page->buttonsView() && !page->isLoadingShown(); }))
            return nullptr;
        return page;
    }

    // The review page a tap on the detail's bar opened, loaded and at rest.
    ECPrescriptionsReviewController *reviewFrom(ECPrescriptionDetailController *detail)
    {
        QNButton *button = ECTestOrders::barButton(detail->buttonsView(), QStringLiteral("审核处方"));
        if (!button || !QNTestInput::tap(button))
            return nullptr;
        return ECTestOrders::pageOnTop<ECPrescriptionsReviewController>(m_stage);
    }

    ECPrescriptionsReviewController *openReview(const QString &picture)
    {
        QWidget *top = nav()->topViewController();
        QNJumpVCViewModel::viewController(top, QStringLiteral("ECPrescriptionsReviewController"), false,
                                          {{QStringLiteral("ID"), kRXRForm},
                                           {QStringLiteral("filterType"), 2},
                                           {QStringLiteral("prescriptionImgUrl"), picture}});
        return ECTestOrders::pageOnTop<ECPrescriptionsReviewController>(m_stage);
    }

    // The bar button `title` tapped and the confirmation answered with `answer`.
    bool decide(ECPrescriptionsReviewController *page, const QString &title, const QString &question, const QString &answer)
    {
        QNButton *button = ECTestOrders::barButton(page->buttonsView(), title);
        if (!button || !QNTestInput::tap(button))
            return false;
        if (!QNTestRunner::waitFor([&] { return ECTestOrders::alertShows(QStringLiteral("提示")) && ECTestOrders::alertShows(question); }))
            return false;
        return ECTestOrders::answerAlert(question, answer);
    }

    // The form numbers the list shows, one per group.
    static QStringList forms(ECPrescriptionsListController *list)
    {
        QStringList numbers;
        for (qsizetype section = 0; section < list->viewModel()->dataList().size(); ++section)
            if (const ECPrescriptionsModelPtr form = list->viewModel()->prescriptionAt(section))
                numbers << form->ID;
        return numbers;
    }

    QString status(const QString &id) const
    {
        return m_gateway->service<SandboxPrescriptions>().form(id).value("medicalStatusName").toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(ECTestPrescriptions::beginCounterCase(m_stage, kRXRRights));
    }

    void cleanup()
    {
        m_gateway->clearFixtures();
        if (QNAlertController *alert = QNAlertView::lastPresented())
            alert->deleteLater();
    }

    // Agreeing or refusing from the detail: the decision goes out as the two texts and nothing
    // else of the review's own, "操作成功" shows, the review page closes and the detail reads
    // the form again, which now offers nothing: the bar is gone and the table has the page.
    void decideFromDetail_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("verifyType");
        QTest::addColumn<QString>("newStatus");
        QTest::newRow("agree") << "同意" << "确定同意？" << "1" << "审核通过";
        QTest::newRow("refuse") << "拒绝" << "确定拒绝？" << "2" << "审核拒绝";
    }
    void decideFromDetail()
    {
        QFETCH(QString, button);
        QFETCH(QString, question);
        QFETCH(QString, verifyType);
        QFETCH(QString, newStatus);
        ECPrescriptionDetailController *detail = openDetail(kRXRForm);
        QVERIFY(detail);
        ECPrescriptionsReviewController *review = reviewFrom(detail);
        QVERIFY(review);
        QCOMPARE(review->windowTitle(), QStringLiteral("审核处方"));
        QCOMPARE(review->ID, kRXRForm);
        const int reads = m_gateway->count(kRXRDetailApi);

        QVERIFY(decide(review, button, question, QStringLiteral("确定")));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("操作成功"));
        QTRY_VERIFY(ECTestOrders::stackSettled(m_stage) && ECTestOrders::topPage(m_stage) == detail);
        const QList<QJsonObject> sent = QNTestRequests::params(*m_gateway, kRXRReviewApi);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().value("medicalNo"), QJsonValue(kRXRForm));
        QCOMPARE(sent.first().value("verifyType"), QJsonValue(verifyType));
        for (const char *reason : {"reason", "refuseReason", "remark"})
            QVERIFY(!sent.first().contains(QLatin1String(reason)));
        QCOMPARE(status(kRXRForm), newStatus);

        QTRY_COMPARE(m_gateway->count(kRXRDetailApi), reads + 1);
        QTRY_VERIFY(!detail->isLoadingShown() && !detail->buttonsView());
        QCOMPARE(detail->bottomHeight(), 0);
        QCOMPARE(detail->tableView()->height(), detail->height());
    }

    // The decision's answer lost on its way back (held past the time-out, cut short, the
    // connection reset): the form read again shows it decided, so the page goes on as after the
    // answer, told "网络异常，已刷新最新状态" and no failure; the review went out once.
    void lostReviewAnswer_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("newStatus");
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::addRow("agree, %s", qPrintable(kind)) << "同意" << "确定同意？" << kind << "审核通过";
            QTest::addRow("refuse, %s", qPrintable(kind)) << "拒绝" << "确定拒绝？" << kind << "审核拒绝";
        }
    }
    void lostReviewAnswer()
    {
        QFETCH(QString, button);
        QFETCH(QString, question);
        QFETCH(QString, kind);
        QFETCH(QString, newStatus);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QNTestToast::clearAll();
        ECPrescriptionDetailController *detail = openDetail(kRXRForm);
        QVERIFY(detail);
        ECPrescriptionsReviewController *review = reviewFrom(detail);
        QVERIFY(review);
        m_gateway->setBehaviour(kRXRReviewApi, ECTestLostAnswer::behaviour(kind));
        QVERIFY(decide(review, button, question, QStringLiteral("确定")));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kRXRReviewApi, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY(ECTestOrders::stackSettled(m_stage) && ECTestOrders::topPage(m_stage) == detail);
        QCOMPARE(status(kRXRForm), newStatus);
        QCOMPARE(m_gateway->count(kRXRReviewApi), 1);
        QTRY_VERIFY(!detail->isLoadingShown() && !detail->buttonsView());
        for (const QString &told : QNSVP::recentMessages() + PZToastPresenter::recentMessages())
            QVERIFY2(told == QStringLiteral("操作成功") || told == QStringLiteral("网络异常，已刷新最新状态"), qPrintable(told));
    }

    // From the list's "待审核" tab: a tap on the form's row opens its detail with the tab's value,
    // the form's place and number; agreeing there closes the review, the detail reads the form
    // again and the list, told the same three keys, re-reads that one form by its number within
    // its status and drops it, since it no longer awaits review. Another form stays.
    void agreeFromListTab()
    {
        ECPrescriptionsListHomeController *home = ECTestPrescriptions::openHome(m_stage);
        QVERIFY(home);
        QVERIFY(ECTestPrescriptions::tapTab(home, 2));
        ECPrescriptionsListController *list = ECTestPrescriptions::settledTab(home->tabPages().value(2));
        QVERIFY(list);
        QCOMPARE(list->filterType.toInt(), 2);
        QTRY_VERIFY2(forms(list).contains(kRXRNewestForm) && forms(list).contains(kRXRNextForm),
                     qPrintable(forms(list).join(QLatin1Char(' '))));
        const int section = int(forms(list).indexOf(kRXRNewestForm));
        QN_TAP_ROW(list->tableView(), {section, 0});
        auto *detail = ECTestOrders::pageOnTop<ECPrescriptionDetailController>(m_stage);
        QVERIFY(detail);
        QTRY_VERIFY(detail->buttonsView() && !detail->isLoadingShown());
        QCOMPARE(detail->ID, kRXRNewestForm);
        QCOMPARE(detail->filterType.toInt(), 2);
        QCOMPARE(detail->indexPath(), QNIndexPath::indexPathForRow(0, section));
        ECPrescriptionsReviewController *review = reviewFrom(detail);
        QVERIFY(review);
        QCOMPARE(review->indexPath(), QNIndexPath::indexPathForRow(0, section));
        const int lookups = m_gateway->count(kRXRListApi);

        QVERIFY(decide(review, QStringLiteral("同意"), QStringLiteral("确定同意？"), QStringLiteral("确定")));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("操作成功"));
        QTRY_VERIFY(ECTestOrders::stackSettled(m_stage) && ECTestOrders::topPage(m_stage) == detail);
        QTRY_VERIFY(!forms(list).contains(kRXRNewestForm));
        QVERIFY(forms(list).contains(kRXRNextForm));
        QCOMPARE(m_gateway->count(kRXRListApi), lookups + 1);
        const QJsonObject lookup = QNTestRequests::params(*m_gateway, kRXRListApi).last();
        const QJsonObject query = lookup.value("queryParameter").toObject();
        QCOMPARE(lookup.value("pageSize").toInt(), 1);
        QCOMPARE(query.value("keyword").toString(), kRXRNewestForm);
        QCOMPARE(query.value("medicalStatus").toInt(), 2);
        QTRY_VERIFY(!detail->buttonsView() && !detail->isLoadingShown());
    }

    // "取消" in the confirmation sends nothing and keeps the page.
    void cancelSendsNothing()
    {
        ECPrescriptionsReviewController *review = openReview(QString());
        QVERIFY(review);
        QVERIFY(decide(review, QStringLiteral("同意"), QStringLiteral("确定同意？"), QStringLiteral("取消")));
        QTRY_VERIFY(!QNAlertView::lastPresented() || !QNAlertView::lastPresented()->isVisible());
        QCOMPARE(m_gateway->count(kRXRReviewApi), 0);
        QCOMPARE(ECTestOrders::topPage(m_stage), review);
        QCOMPARE(status(kRXRForm), QStringLiteral("待审核"));
    }

    // A review the server did not take keeps the page, shows why and tells no page below: an
    // answer whose "success" is false or missing ("操作失败"), and the gateway's refusal of a
    // user whose stored rights offer the review but who may only look at the forms.
    void reviewNotTaken_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("success false") << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"success", false}}}}
                                       << "操作失败";
        QTest::newRow("success missing") << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{}}}
                                         << "操作失败";
        QTest::newRow("success as text false")
            << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"success", "false"}}}} << "操作失败";
        QTest::newRow("refused by the gateway") << QJsonObject() << QString();
    }
    void reviewNotTaken()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        if (answer.isEmpty()) {
            SandboxGateway::Session session = m_gateway->session();
            session.wid = kRXRViewOnlyWid;
            m_gateway->setSession(session);
        } else {
            m_gateway->setFixture(kRXRReviewApi, answer);
        }
        ECPrescriptionDetailController *detail = openDetail(kRXRForm);
        QVERIFY(detail);
        ECPrescriptionsReviewController *review = reviewFrom(detail);
        QVERIFY(review);
        const int reads = m_gateway->count(kRXRDetailApi);
        QVERIFY(decide(review, QStringLiteral("同意"), QStringLiteral("确定同意？"), QStringLiteral("确定")));
        QTRY_COMPARE(m_gateway->count(kRXRReviewApi), 1);
        QTRY_VERIFY(!review->isLoadingShown());
        QTRY_VERIFY(!QNSVP::lastMessage().isEmpty());
        if (!message.isEmpty())
            QCOMPARE(QNSVP::lastMessage(), message);
        QVERIFY(QNSVP::lastMessage() != QStringLiteral("操作成功"));
        QVERIFY(PZToastPresenter::recentMessages().isEmpty()); // the network layer shows no toast of its own
        QCOMPARE(ECTestOrders::topPage(m_stage), review);
        QCOMPARE(m_gateway->count(kRXRDetailApi), reads);
        QCOMPARE(status(kRXRForm), QStringLiteral("待审核"));
        // The page can be used again.
        QNButton *agree = ECTestOrders::barButton(review->buttonsView(), QStringLiteral("同意"));
        QVERIFY(agree);
        QN_REACHABLE(agree);
    }

    // The picture fills the screen width at its own proportions and the content scrolls 10
    // points past it (1,000 × 2,000 on a 375-point screen: 750 high, content 760); without an
    // address the placeholder shows in the initial frame and the content size stays.
    void pictureSize_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("contentHeight");
        QTest::newRow("1000 x 2000") << "rx_prescription_tall.png" << 750 << 760.0;
        QTest::newRow("no address") << "" << 812 - 60 - 34 << 0.0;
    }
    void pictureSize()
    {
        QFETCH(QString, file);
        QFETCH(int, height);
        QFETCH(double, contentHeight);
        const QString address = file.isEmpty() ? QString() : m_gateway->baseUrl() + QStringLiteral("/download/") + file;
        ECPrescriptionsReviewController *review = openReview(address);
        QVERIFY(review);
        if (file.isEmpty()) {
            QVERIFY(!review->imageView()->image().isNull());
            QCOMPARE(review->imageView()->image().size(), UIImageView_QNExtension::defaultPlaceholder().size());
        } else {
            QTRY_COMPARE(review->imageView()->image().size(), QSize(1000, 2000));
        }
        QCOMPARE(review->imageView()->width(), 375);
        QTRY_COMPARE(review->imageView()->height(), height);
        QCOMPARE(review->contentSize().height(), contentHeight);
        QVERIFY(review->imageView()->isVisible());
        QVERIFY(review->scrollowView()->isVisible());
    }
};

QN_TEST_MAIN(tst_ECPrescriptionsReview)
#include "tst_ECPrescriptionsReview.moc"

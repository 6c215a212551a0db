// The notice a page asks for before an order is changed, shown under the page's table: the
// server's text in the footer as wide as the screen, nothing for an empty or failed answer, and
// the heights the owner reads.

#include "QNTestMain.h"
#include "ECOrderAlertNoticeView.h"
#include "ECOrderAlertNoticeViewModel.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "QNBaseTableViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "UIView_Extension.h"

#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

// Each test queues the gateway's answer first, then opens a page that sends the request, waits for
// the callback and inspects the table's footer. The harness is shared by the whole class, and
// init() resets it before each test function and each data row.
class tst_ECOrderAlertNoticeView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    // Counts callbacks, including those that bring no notice, so a test can wait for the answer
    // itself and not for a footer that may rightly never appear.
    int m_answers = 0;

    static ECOrderAlertNoticeView *noticeUnder(QNBaseTableViewController *page)
    {
        // The cast gives null both for no footer and for a footer of another type, so a null
        // result means no notice is shown.
        return qobject_cast<ECOrderAlertNoticeView *>(page->tableView()->tableFooterView());
    }

    // A page that asks for the notice when it opens, as the pages that change an order do.
    QNBaseTableViewController *openPageForOrder(const QString &orderNo)
    {
        auto *page = m_harness.push(new QNBaseTableViewController);
        // The answer comes later, when the page may already be gone; the guarded pointer turns
        // null then and the callback leaves the table alone.
        QPointer<QNBaseTableViewController> guard(page);
        ECOrderAlertNoticeViewModel::viewAlertNoticeWidthOrderNo(orderNo, [this, guard](const QString &notice) {
            // Counted before the early return; otherwise the rows without a notice would wait
            // until the timeout.
            ++m_answers;
            if (!guard || notice.isEmpty())
                return;
            ECOrderAlertNoticeView *view = ECOrderAlertNoticeView::xibView();
            view->setNotice(notice);
            guard->tableView()->setTableFooterView(view);
        });
        return page;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*m_harness.gateway(), QStringLiteral("lumexor"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        PZToastPresenter::clearRecentMessages();
        m_answers = 0;
    }

    void noticeUnderThePage()
    {
        const QString notice = QStringLiteral("该订单含售后中的商品，发货后将无法取消售后，请确认后操作");
        m_harness.gateway()->setFixture(QString::fromLatin1(ECOrderAlertNoticeViewModel::ApiName),
                                        QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"msg", notice}}}});
        QNBaseTableViewController *page = openPageForOrder(QStringLiteral("E20240101000003"));
        // Without this wait the footer would be looked up before the answer had arrived.
        QTRY_COMPARE_WITH_TIMEOUT(m_answers, 1, QNTestRunner::kPatienceMs);
        ECOrderAlertNoticeView *view = noticeUnder(page);
        QVERIFY(view);
        // Sizes are read only after the layout has settled, as the checks below compare laid-out
        // widths and heights.
        QN_SETTLE(view->noticeLabel());
        QCOMPARE(view->noticeLabel()->text(), notice);
        QVERIFY(view->noticeLabel()->wordWrap());
        QCOMPARE(view->width(), UIView_Extension::screenWidth());
        QCOMPARE(view->height(), 138);
        QVERIFY(view->noticeLabel()->width() <= UIView_Extension::screenWidth() - 30);
        // The whole text fits in the label as laid out: no line is cut off.
        QVERIFY(view->noticeLabel()->heightForWidth(view->noticeLabel()->width()) <= view->noticeLabel()->height());
    }

    void noNoticeNoFooter_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        // Three ways to get no notice: an empty msg, a data object without msg, and an error code
        // with its own message.
        QTest::newRow("empty text") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"msg", ""}}}};
        QTest::newRow("no text") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject()}};
        QTest::newRow("failed request") << QJsonObject{{"errcode", "50000"}, {"errmsg", "系统繁忙"}};
    }
    // Nothing under the table and nothing said to the merchant.
    void noNoticeNoFooter()
    {
        QFETCH(QJsonObject, answer);
        const QString route = QString::fromLatin1(ECOrderAlertNoticeViewModel::ApiName);
        m_harness.gateway()->setFixture(route, answer);
        QNBaseTableViewController *page = openPageForOrder(QStringLiteral("E20240101000003"));
        QTRY_COMPARE_WITH_TIMEOUT(m_answers, 1, QNTestRunner::kPatienceMs);
        QVERIFY(!noticeUnder(page));
        // init() cleared the recorded messages, so an entry here could only come from this row,
        // for example the errmsg of the failed request.
        QCOMPARE(PZToastPresenter::recentMessages(), QStringList());
    }

    void heights()
    {
        // The view gets no parent here, and a failed QCOMPARE returns from the function at once,
        // so the smart pointer frees it on every path.
        std::unique_ptr<ECOrderAlertNoticeView> loaded(ECOrderAlertNoticeView::xibView());
        QCOMPARE(loaded->cellHeight(), 138.f);
        QCOMPARE(loaded->noticeLabel()->maximumWidth(), UIView_Extension::screenWidth() - 30);
        loaded->setNotice(QStringLiteral("提示"));
        QCOMPARE(loaded->cellHeight(), 138.f);
        loaded->setNotice(QString());
        // An empty notice folds the view to 0.01, not 0; the widget's own height is a whole number
        // and reads 0.
        QCOMPARE(loaded->cellHeight(), 0.01f);
        QCOMPARE(loaded->height(), 0);
        QCOMPARE(loaded->notice(), QString());
        loaded->setCellHeight(60);
        // A height set by hand applies even while the notice is empty.
        QCOMPARE(loaded->height(), 60);
    }
};

QN_TEST_MAIN(tst_ECOrderAlertNoticeView)
#include "tst_ECOrderAlertNoticeView.moc"

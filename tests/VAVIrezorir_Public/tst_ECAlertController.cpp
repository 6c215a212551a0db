// The e-commerce alert over the window: what it shows, the button looks, a button closing it
// before reporting its tag, and a tap beside the card closing it only when allowed.

#include "QNTestMain.h"
#include "ECAlertController.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class tst_ECAlertController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Some cases end with their alert still open, such as the "not allowed" blank tap and the
    // button looks. It is closed here so that lastPresented() starts out null for the next case.
    void cleanup()
    {
        if (ECAlertController *alert = ECAlertController::lastPresented())
            alert->dismiss();
        // Polls, because the alert may still be registered for a moment after dismiss().
        QTRY_VERIFY(!ECAlertController::lastPresented());
    }

    // The tag depends on the form used: a lone button has tag 1, the same as the confirm button of
    // two, while 0 belongs to cancel.
    void buttonClosesThenReports_data()
    {
        QTest::addColumn<bool>("twoButtons");
        QTest::addColumn<qint64>("tappedTag");
        QTest::newRow("one button") << false << qint64(1);
        QTest::newRow("cancel of two") << true << qint64(0);
        QTest::newRow("confirm of two") << true << qint64(1);
    }

    void buttonClosesThenReports()
    {
        QFETCH(bool, twoButtons);
        QFETCH(qint64, tappedTag);
        QList<qint64> reported;
        // Starts as true so that the last check can pass only if the callback ran and found the
        // alert closed.
        bool openWhenReported = true;
        // Declared ahead of the callback, which captures it by reference and reads it after the
        // assignment below. If the alert has been deleted by then, the QPointer is null and counts
        // as closed.
        QPointer<ECAlertController> alert;
        auto completion = [&](qint64 tag) {
            reported << tag;
            openWhenReported = alert && alert->isVisible();
        };
        // The two-button form takes a text and a look for each button. The one-button form takes
        // one text and look, then the flag that allows closing by a tap beside the card.
        alert = twoButtons ? ECAlertController::alertControllerWithTitle(QStringLiteral("操作完成"), QStringLiteral("批量重发成功"),
                                                                        QStringLiteral("取消"), 0, QStringLiteral("确认"), 2,
                                                                        completion)
                           : ECAlertController::alertControllerWithTitle(QStringLiteral("操作完成"), QStringLiteral("批量重发成功"),
                                                                        QStringLiteral("确认"), 2, false, completion);
        alert->showFromParentVC(m_stage.navigation());
        QCOMPARE(alert->parentWidget(), m_stage.window());
        QCOMPARE(alert->geometry(), m_stage.window()->rect());
        // The title and the message; the buttons are not labels and do not add to the count.
        QCOMPARE(alert->containerView()->findChildren<QLabel *>().size(), 2);
        // The one-button form must have nothing under tag 0, so a lookup there gives null.
        QCOMPARE(bool(alert->buttonWithTag(0)), twoButtons);
        QN_TAP(alert->buttonWithTag(tappedTag));
        // The report may arrive after the tap has returned, so the list is polled. Comparing the
        // whole list also catches a second report or a wrong tag.
        QTRY_COMPARE(reported, QList<qint64>{tappedTag});
        QVERIFY(!openWhenReported);
    }

    void blankTap_data()
    {
        QTest::addColumn<bool>("dismissible");
        QTest::newRow("allowed") << true;
        QTest::newRow("not allowed") << false;
    }

    void blankTap()
    {
        QFETCH(bool, dismissible);
        int reports = 0;
        ECAlertController *alert = ECAlertController::alertControllerWithTitle(
            QStringLiteral("操作完成"), QStringLiteral("批量重发部分成功，点击查看失败记录"), QStringLiteral("查看"), 1,
            dismissible, [&reports](qint64) { ++reports; });
        alert->show();
        // The alert covers the whole window, so (10, 10) lies in its top left corner, beside the
        // card.
        QN_TAP(alert, QPoint(10, 10));
        // Inside the card is no blank area.
        if (dismissible) {
            QTRY_VERIFY(!ECAlertController::lastPresented());
        } else {
            QVERIFY(alert->isVisible());
            QN_TAP(alert->containerView(), QPoint(5, 5));
            QVERIFY(alert->isVisible());
        }
        // Closing by a blank tap is not an answer: the callback stays silent whether or not the
        // alert closed.
        QCOMPARE(reports, 0);
    }

    void buttonLooks_data()
    {
        // The look is chosen by the type number given for the button. Types without a look of
        // their own, such as 7, share the one of type 0.
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("expected"); // fragments of the button's style
        QTest::newRow("outlined") << qint64(1) << "background: #ffffff; color: #2589ff; border: 1px solid #2589ff";
        QTest::newRow("filled") << qint64(2) << "background: #2589ff; color: #ffffff; border: 1px solid #2589ff";
        QTest::newRow("grey border") << qint64(0) << "background: #ffffff; color: #191919; border: 1px solid #caccd1";
        QTest::newRow("unknown is grey") << qint64(7) << "background: #ffffff; color: #191919; border: 1px solid #caccd1";
    }

    void buttonLooks()
    {
        QFETCH(qint64, type);
        QFETCH(QString, expected);
        // The empty title and the empty callback are both accepted, and the lone button is again
        // found under tag 1.
        ECAlertController *alert = ECAlertController::alertControllerWithTitle(QString(), QStringLiteral("确认删除？"),
                                                                               QStringLiteral("确认"), type, false, {});
        alert->show();
        QVERIFY(alert->buttonWithTag(1)->styleSheet().contains(expected));
        // No title: only the message above the buttons.
        QCOMPARE(alert->containerView()->findChildren<QLabel *>().size(), 1);
    }
};

QN_TEST_MAIN(tst_ECAlertController)
#include "tst_ECAlertController.moc"

// The e-commerce alert over the window: what it shows, the button looks, a button closing it
// before reporting its tag, and a tap beside the card closing it only when allowed.

#include "QNTestMain.h"
#include "QNRoundedBox.h"
#include "ECAlertController.h"
#include "PZAnimationClock.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Builds alerts through the alertControllerWithTitle overloads, shows them in a harness window,
// taps them with simulated input and compares geometry, styles and reported tags. The harness is
// started once and reset before each test, while cleanup finds an alert still open through
// lastPresented() and waits until it is gone. A button is addressed by its tag: 0 for the first of
// two, 1 for the second or for a sole button. Closing and reporting finish later in the event
// loop, so those results are awaited with the QTRY macros. The expected positions assume a window
// 375 points wide.
class tst_ECAlertController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    // Tests such as buttonLooks end with their alert still up. Waiting until lastPresented() is
    // null keeps that alert out of the next test. Only one alert is dismissed here, so a test that
    // shows several closes each before making the next, as cardHeights does.
    void cleanup()
    {
        if (ECAlertController *alert = ECAlertController::lastPresented())
            alert->dismiss();
        QTRY_VERIFY(!ECAlertController::lastPresented());
    }

    // A sole button reports 1, the same tag as the confirm button of a pair, so a completion can
    // treat 1 as agreement in both forms.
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
        // Starts as true, so the final check passes only if the completion really ran and found
        // the alert closed.
        bool openWhenReported = true;
        QPointer<ECAlertController> alert;
        // Captures by reference, since alert is assigned only after this lambda exists. The
        // QPointer turns null if the alert has been deleted by the time the tag arrives, and that
        // counts as closed too.
        auto completion = [&](qint64 tag) {
            reported << tag;
            openWhenReported = alert && alert->isVisible();
        };
        // The number after a button's title picks its look, not its tag: the confirm button is
        // given 2 here and still reports 1. The false in the one-button form is the permission to
        // close by a blank tap.
        alert = twoButtons ? ECAlertController::alertControllerWithTitle(QStringLiteral("操作完成"), QStringLiteral("批量重发成功"),
                                                                        QStringLiteral("取消"), 0, QStringLiteral("确认"), 2,
                                                                        completion)
                           : ECAlertController::alertControllerWithTitle(QStringLiteral("操作完成"), QStringLiteral("批量重发成功"),
                                                                        QStringLiteral("确认"), 2, false, completion);
        alert->showFromParentVC(m_stage.navigation());
        // Although shown from the navigation controller, the alert becomes a child of the window
        // and covers all of it.
        QCOMPARE(alert->parentWidget(), m_stage.window());
        QCOMPARE(alert->geometry(), m_stage.window()->rect());
        // One label for the title and one for the message; the buttons add none, so the count is
        // the same for both forms.
        QCOMPARE(alert->containerView()->findChildren<QLabel *>().size(), 2);
        QCOMPARE(bool(alert->buttonWithTag(0)), twoButtons);
        QN_TAP(alert->buttonWithTag(tappedTag));
        // Comparing the whole list checks the tag and also that it was reported once. Waiting is
        // needed because the report follows the closing.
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
        // The alert fills the window, so a point near its top left corner lies beside the card.
        QN_TAP(alert, QPoint(10, 10));
        // Inside the card is no blank area.
        if (dismissible) {
            QTRY_VERIFY(!ECAlertController::lastPresented());
        } else {
            QVERIFY(alert->isVisible());
            // The point is in the card's own coordinates, in its corner and clear of the texts and
            // buttons.
            QN_TAP(alert->containerView(), QPoint(5, 5));
            QVERIFY(alert->isVisible());
        }
        // Holds for both rows: a blank tap that closes the alert reports no tag, just like one
        // that is ignored.
        QCOMPARE(reports, 0);
    }

    // The type is the number passed along with the button's title. 7 has no look of its own and
    // must give the same result as 0.
    void buttonLooks_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("expected"); // fragments of the button's style
        QTest::addColumn<QColor>("border");    // drawn half a point wide
        QTest::newRow("outlined") << qint64(1) << "background: #ffffff; color: #2589ff;" << QColor(0x25, 0x89, 0xFF);
        QTest::newRow("filled") << qint64(2) << "background: #2589ff; color: #ffffff;" << QColor(0x25, 0x89, 0xFF);
        QTest::newRow("grey border") << qint64(0) << "background: #ffffff; color: #191919;" << QColor(0xCA, 0xCC, 0xD1);
        QTest::newRow("unknown is grey") << qint64(7) << "background: #ffffff; color: #191919;" << QColor(0xCA, 0xCC, 0xD1);
    }

    void buttonLooks()
    {
        QFETCH(qint64, type);
        QFETCH(QString, expected);
        QFETCH(QColor, border);
        ECAlertController *alert = ECAlertController::alertControllerWithTitle(QString(), QStringLiteral("确认删除？"),
                                                                               QStringLiteral("确认"), type, false, {});
        alert->show();
        // Only a fragment is compared, so other rules may be added to the style. The order,
        // spacing and lower-case colours inside the fragment still have to match exactly.
        QVERIFY(alert->buttonWithTag(1)->styleSheet().contains(expected));
        // The border is not looked for in the style sheet: it belongs to the QNRoundedBox attached
        // to the button, which must exist before its look can be read.
        const QNRoundedBox *box = QNRoundedBox::of(alert->buttonWithTag(1));
        QVERIFY(box);
        QCOMPARE(box->look().borderWidth, 0.5);
        QCOMPARE(box->look().borderColor, border);
        // No title: only the message above the buttons.
        QCOMPARE(alert->containerView()->findChildren<QLabel *>().size(), 1);
    }

    void highlight_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("highlight");
        QTest::addColumn<int>("coloured"); // coloured parts in the message's markup
        QTest::newRow("found once") << "确认发送给张三吗？" << "张三" << 1;
        QTest::newRow("twice: first only") << "张三和张三" << "张三" << 1;
        QTest::newRow("not found") << "确认发送吗？" << "李四" << 0;
        QTest::newRow("empty highlight") << "确认发送吗？" << "" << 0;
    }

    void highlight()
    {
        QFETCH(QString, message);
        QFETCH(QString, highlight);
        QFETCH(int, coloured);
        ECAlertController *alert = ECAlertController::alertControllerWithTitle(
            QStringLiteral("提示"), message, highlight, QStringLiteral("取消"), 0, QStringLiteral("确认"), 2, {});
        alert->show();
        const QString markup = alert->messageLabel()->text();
        // Counts the colour rule in the label's markup, so a message without a match must contain
        // no coloured part at all.
        QCOMPARE(markup.count(QStringLiteral("color:#2589ff")), coloured);
        // Tells which occurrence is coloured. If it is the first, the rule starts 16 characters
        // before the first plain match, so its index is the smaller one. If the second of "张三和张三"
        // were coloured, the first match would be at p and the rule at p + 3 or later, which is
        // not below p + 1.
        if (coloured)
            QVERIFY(markup.indexOf(QStringLiteral("color:#2589ff;\">") + highlight)
                    < markup.indexOf(highlight) + 1);
        // This overload takes no permission for blank taps, and leaving it out means they do not
        // close the alert.
        QCOMPARE(alert->isTouchBlankViewDismiss(), false);
    }

    void cardHeights()
    {
        // Without texts the card is only the 60-point button bar.
        ECAlertController *bare = ECAlertController::alertControllerWithTitle(QString(), QString(), QStringLiteral("好的"), 2, {});
        bare->show();
        QCOMPARE(bare->containerView()->height(), 60);
        QCOMPARE(bare->containerView()->width(), 375 - 30);
        // The bar is 345 wide and 60 high. A sole button keeps 10 points free on each side, which
        // gives 325 by 40.
        QCOMPARE(bare->buttonWithTag(1)->geometry(), QRect(10, 10, 345 - 20, 40));
        bare->dismiss();
        QTRY_VERIFY(!ECAlertController::lastPresented());
        // Both buttons: (bar − 30) / 2 each, 10 apart.
        ECAlertController *both = ECAlertController::alertControllerWithTitle(
            QStringLiteral("提示"), QStringLiteral("确认删除？"), QStringLiteral("取消"), 0, QStringLiteral("删除"), 2, {});
        both->show();
        // (345 − 30) / 2 is 157.5, cut to 157. The second button is placed from the right edge at
        // 178 while the first ends at 167, so the lost half points end up in the gap between them.
        QCOMPARE(both->buttonWithTag(0)->geometry(), QRect(10, 10, 157, 40));
        QCOMPARE(both->buttonWithTag(1)->geometry(), QRect(345 - 10 - 157, 10, 157, 40));
        const int title = both->titleLabel()->height();
        const int message = both->messageLabel()->height();
        // From the top: 30 above the title, 15 between the texts, 20 below the message, then the
        // bar. The label heights are read from the alert because they depend on the font.
        QCOMPARE(both->containerView()->height(), 30 + title + 15 + message + 20 + 60);
        // A long message keeps to two lines.
        both->dismiss();
        QTRY_VERIFY(!ECAlertController::lastPresented());
        ECAlertController *longText = ECAlertController::alertControllerWithTitle(
            QString(), QString(40, QChar(0x5B57)) + QString(40, QChar(0x5B57)), QStringLiteral("知道了"), 2, {});
        longText->show();
        // Each line at least 22.5 high with 5 below it: two lines take 55.
        QCOMPARE(longText->messageLabel()->height(), 55);
        // Shows that the 80 characters need more than two lines at the label's width of 315;
        // otherwise the height of 55 would not prove that the message is cut.
        QVERIFY(longText->messageLabel()->heightForWidth(375 - 60) > longText->messageLabel()->height());
        longText->dismiss();
        QTRY_VERIFY(!ECAlertController::lastPresented());
        ECAlertController *oneLine = ECAlertController::alertControllerWithTitle(
            QString(), QStringLiteral("确认删除？"), QStringLiteral("知道了"), 2, {});
        oneLine->show();
        // One line takes 22.5 + 5 = 27.5 points, rounded up to 28.
        QCOMPARE(oneLine->messageLabel()->height(), 28);
        oneLine->dismiss();
        QTRY_VERIFY(!ECAlertController::lastPresented());
    }

    void pictureVeilTakesBlankTaps()
    {
        int reports = 0;
        // Blank taps are allowed here, so if the alert stays open after the tap beside the card,
        // that is due to the veil and not to the permission.
        ECAlertController *alert = ECAlertController::alertControllerWithTitle(
            QStringLiteral("提示"), QStringLiteral("结算账户未设置"), QStringLiteral("EC_ob_close"),
            QString(), QString(), 0, QStringLiteral("去设置"), 2, true, [&reports](qint64) { ++reports; });
        alert->show();
        QVERIFY(alert->bgckImageView()->isVisible());
        QVERIFY(!alert->bgckImageView()->pixmap().isNull());
        // What lies under a tap beside the card is the veil, not the blank area.
        QWidget *veil = alert->findChild<QWidget *>(QStringLiteral("ECAlertVeil"));
        // The veil is found by its object name, so renaming it in the alert makes this fail before
        // any tap.
        QVERIFY(veil);
        QN_TAP(veil, QPoint(10, 10));
        QVERIFY(alert->isVisible());
        QN_TAP(alert->buttonWithTag(1));
        // A count of exactly 1 also shows that the earlier tap on the veil reported nothing.
        QTRY_COMPARE(reports, 1);
    }

    // The completion is looked up when a button is tapped, not fixed at creation: the one set
    // later replaces the one given to the factory, which must then never run.
    void completionReadWhenUsed()
    {
        QList<qint64> first;
        QList<qint64> replaced;
        ECAlertController *alert = ECAlertController::alertControllerWithTitle(
            QStringLiteral("提示"), QStringLiteral("确认？"), QStringLiteral("确认"), 2,
            [&first](qint64 tag) { first << tag; });
        alert->setCompletionBlock([&replaced](qint64 tag) { replaced << tag; });
        alert->show();
        QN_TAP(alert->buttonWithTag(1));
        QTRY_COMPARE(replaced, QList<qint64>{1});
        QVERIFY(first.isEmpty());
    }
};

QN_TEST_MAIN(tst_ECAlertController)
#include "tst_ECAlertController.moc"

// The network layer's alert and sheet, driven as a user would.

#include "QNTestMain.h"
#include "PZNetworkServiceAlertController.h"
#include "PZNetworkServiceAlertView.h"
#include "QNTestInput.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

// Opens alerts and sheets through the controller, finds the resulting view among the window's
// children, taps its buttons and checks the index that reaches the block. One window serves the
// whole run, so cleanup removes the dialogs after each test; shown() would otherwise pick up an
// earlier one.
class tst_PZNetworkServiceAlertView : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;

    // Skips hidden dialogs, as a dismissed one can remain a child of the window for a while. Null
    // means that nothing is showing.
    PZNetworkServiceAlertView *shown()
    {
        const auto dialogs = m_window->findChildren<PZNetworkServiceAlertView *>();
        for (auto *d : dialogs)
            if (d->isVisible())
                return d;
        return nullptr;
    }
    // Matches the exact button text and returns null if there is none.
    QPushButton *button(PZNetworkServiceAlertView *dialog, const QString &title)
    {
        for (auto *b : dialog->findChildren<QPushButton *>())
            if (b->text() == title)
                return b;
        return nullptr;
    }

    static bool boldAsDrawn(QPushButton *b)
    {
        // Style settings reach a widget's font when it is polished, normally just before its first
        // display; without this call font() could still report the plain weight.
        b->ensurePolished();
        return b->font().bold();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Connects the view to the controller, so this must precede the first alert.
        PZNetworkServiceAlertView::install();
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // findChildren returns a separate list, so deleting children while walking it is fine.
        // Some tests end with their dialog still open.
        for (auto *d : m_window->findChildren<PZNetworkServiceAlertView *>())
            delete d;
    }

    void singleButtonAlert()
    {
        // -100 is no button's index, so an uncalled block is noticed.
        qint64 chosen = -100;
        QVERIFY(PZNetworkServiceAlertController::alertWithMessage("域名未配置", [&](qint64 i) { chosen = i; }));
        PZNetworkServiceAlertView *dialog = shown();
        QVERIFY(dialog);
        QCOMPARE(dialog->findChildren<QPushButton *>().size(), 1);
        QN_TAP(button(dialog, "确定"));
        QCOMPARE(chosen, qint64(0));
        // Polls, because the dialog may take some event-loop turns to disappear, whereas the block
        // has already run when the tap returns.
        QTRY_VERIFY(!shown());
    }

    // Left is index 0 and right is 1. The flag after the titles makes the right button preferred;
    // exactly one of the two is bold in either case.
    void emphasisedRightButton()
    {
        qint64 chosen = -100;
        QVERIFY(PZNetworkServiceAlertController::alertWithTitle(QVariant("提示"), QVariant("退出?"), QVariant("取消"),
                                                                QVariant("确定"), true, [&](qint64 i) { chosen = i; }));
        PZNetworkServiceAlertView *dialog = shown();
        QVERIFY(button(dialog, "确定")->isDefault());
        // The preferred button is the bold one; the left (cancel) button gives up its weight.
        QVERIFY(boldAsDrawn(button(dialog, "确定")));
        QVERIFY(!boldAsDrawn(button(dialog, "取消")));
        QN_TAP(button(dialog, "确定"));
        QCOMPARE(chosen, qint64(1));

        // Without a preferred button the left one is the alert's cancel button, drawn bold.
        PZNetworkServiceAlertController::alertWithTitle(QVariant("提示"), QVariant("退出?"), QVariant("取消"),
                                                        QVariant("确定"), false, nullptr);
        dialog = shown();
        QVERIFY(boldAsDrawn(button(dialog, "取消")));
        QVERIFY(!boldAsDrawn(button(dialog, "确定")));
        QN_TAP(button(dialog, "确定"));
    }

    // An overlay inside the window with its dim backdrop, not a window of its own.
    void shownInsideTheWindow()
    {
        PZNetworkServiceAlertController::alertWithMessage("域名未配置", nullptr);
        PZNetworkServiceAlertView *alert = shown();
        QVERIFY(alert);
        QVERIFY(!alert->isWindow());
        QCOMPARE(alert->window(), m_window.get());
        // The view fills the window, so its geometry in parent coordinates equals the window's own
        // rectangle.
        QCOMPARE(alert->geometry(), m_window->rect());
        const QImage shot = m_window->grab().toImage();
        // The backdrop: black at 0.4 over what the window shows.
        const QColor under = m_window->palette().color(QPalette::Window);
        // Black at 0.4 leaves 0.6 of each channel: a red of 255 becomes 153. Pixel (3, 3) is in
        // the corner, where just the backdrop lies, and the tolerance of 1 absorbs rounding.
        QVERIFY(std::abs(shot.pixelColor(3, 3).red() - int(under.red() * 0.6)) <= 1);
        QN_TAP(button(alert, "确定"));
    }

    // A title of the wrong type, here a number, refuses the alert, but an absent title is
    // accepted. A left title of the wrong type is replaced instead.
    void wronglyTypedTextsShowNothing()
    {
        QVERIFY(!PZNetworkServiceAlertController::alertWithTitle(QVariant(42), QVariant("m"), QVariant(), QVariant(),
                                                                 false, nullptr));
        QVERIFY(!shown());
        // A left title that is not text becomes "确定".
        QVERIFY(PZNetworkServiceAlertController::alertWithTitle(QVariant(), QVariant("m"), QVariant(7), QVariant(),
                                                                false, nullptr));
        QVERIFY(button(shown(), "确定"));
    }

    void sheetIndexes()
    {
        qint64 chosen = -100;
        QVERIFY(PZNetworkServiceAlertController::sheetWithTitle("环境", QString(), {"dev", "qa"},
                                                                [&](qint64 i) { chosen = i; }));
        QN_TAP(button(shown(), "qa"));
        QCOMPARE(chosen, qint64(1));

        PZNetworkServiceAlertController::sheetWithTitle("环境", QString(), {"dev", "qa"}, [&](qint64 i) { chosen = i; });
        // This overload was given no cancel title, yet the sheet has a "取消" button. It reports -1,
        // outside the range of action indexes.
        QN_TAP(button(shown(), "取消"));
        QCOMPARE(chosen, qint64(-1));
    }

    // Passing a null cancel title explicitly leaves the button out, so only "dev" remains.
    void sheetWithoutCancel()
    {
        PZNetworkServiceAlertController::sheetWithTitle("环境", QString(), {"dev"}, QString(), nullptr);
        QCOMPARE(shown()->findChildren<QPushButton *>().size(), 1);
    }
};

// Widgets need a full QApplication, unlike the model tests.
QN_TEST_MAIN(tst_PZNetworkServiceAlertView)
#include "tst_PZNetworkServiceAlertView.moc"

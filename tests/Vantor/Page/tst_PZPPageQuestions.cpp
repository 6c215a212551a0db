// The report mini program asks its user in a real web view: its buttons, tapped where the page
// draws them, open the container's dialog and action sheet, and the taps on those reach the
// page as its answers. The question before a back step guards only steps inside the page's
// history.

#include "QNTestMain.h"
#include "QNTestInput.h"
#include "PZAnimationClock.h"
#include "PZPApiHandlers.h"
#include "PZPUIApiHandlers.h"
#include "PZPAppGlobal.h"
#include "PZPModalView.h"
#include "PZPPageController.h"
#include "PZPSheetAlertView.h"
#include "PZPWebView.h"
#include "PZPWebViewReusePool.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "HeavyModules.h"
#include "Reachability.h"
#include "WebEngineService.h"
#include "PZPTestApiStage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

// Each case opens a copied mini program in its own navigation, waits for the page's first five
// result lines, and then drives page and container with real taps. Answers travel from the native
// dialog or sheet back into the page's reportResults array, which results() polls, so new lines
// are read from index 5 on. The web view pool and PZPAppGlobal outlive a case; init() and
// cleanup() therefore reset them around it.
class tst_PZPPageQuestions : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    PZPTestApiStage m_stage;

    // Returns before the page has loaded, so callers wait for its result lines. The folder it
    // names is the one initTestCase() fills.
    PZPPageController *openReport()
    {
        PZPPageController::Args args;
        args.app.appId = QStringLiteral("vantorQuestions");
        args.app.appPath = QStringLiteral("index.html");
        args.app.userInfo = {{QStringLiteral("name"), QStringLiteral("经营日报")}};
        args.packageBaseDir = m_dir.filePath(QStringLiteral("report"));
        return m_stage.openPage(args);
    }

    static QStringList results(PZPPageController *page)
    {
        // The typeof test keeps a page whose script has not run yet from throwing, and gives an
        // empty list instead. An invalid result becomes one readable line, which can match neither
        // of the sizes 5 and 7 the cases wait for.
        const QVariant lines = PZPTestApiStage::evaluate(page, QStringLiteral("typeof reportResults === 'undefined' ? [] : reportResults"));
        return lines.isValid() ? lines.toStringList() : QStringList{QStringLiteral("no answer from the page")};
    }

    // Taps the page's button where the page draws it, as a finger would.
    static void tapPageButton(PZPPageController *page, const QString &id)
    {
        // (0, 0) stands for "no answer yet", because the script's result arrives later through the
        // callback.
        QPoint centre;
        // The rectangle is relative to the viewport, so its centre can serve as a widget position:
        // left 20 and width 101 give 70.5, rounded to 71.
        page->webView()->surface()->runJavaScript(
            QStringLiteral("(function () { const r = document.getElementById('%1').getBoundingClientRect();"
                           " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; })()")
                .arg(id),
            [&centre](const QVariant &xy) {
                const QVariantList list = xy.toList();
                if (list.size() == 2)
                    centre = QPoint(list.at(0).toInt(), list.at(1).toInt());
            });
        QTRY_VERIFY(!centre.isNull());
        QWidget *view = page->webView()->surface()->widget();
        // Qt WebEngine takes input in an inner widget, the view's focus proxy; mouse events sent
        // to the outer view would not reach the page.
        QWidget *surface = view && view->focusProxy() ? view->focusProxy() : view;
        QVERIFY(surface);
        QN_SETTLE(surface, centre);
        QN_TAP(surface, centre);
    }

    // A line the page writes down: the API, its call's id (the page counts from 100), the answer.
    static QString answer(const QString &api, const QString &body, const QString &tag)
    {
        // The body goes in as raw text and is compared character by character, so it must be
        // compact with its keys in alphabetical order. All three arguments are replaced in one
        // pass, so a "%1" inside a body would stay as it is.
        return QStringLiteral("%1 100 {\"body\":%2,\"tag\":\"%3\"}").arg(api, body, tag);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(platform::HeavyModules::webEngine());
        PZAnimationClock::setInstant(true);
        PZPApiHandlers::registerClasses();
        PZPUIApiHandlers::registerClasses();
        // Fixes the reachability state so that the machine's own network does not decide the
        // outcome.
        platform::Reachability::instance().setOverride(2);
        const QString to = m_dir.filePath(QStringLiteral("report"));
        QDir().mkpath(to);
        for (const char *name : {"index.html", "report.js"})
            QVERIFY(QFile::copy(QNTestRunner::fixturesDir() + QStringLiteral("/gateway/container/reportApp/") + QLatin1String(name),
                                to + QLatin1Char('/') + QLatin1String(name)));
    }

    void cleanupTestCase() { platform::Reachability::instance().clearOverride(); }

    void init()
    {
        PZPAppGlobal::sharedPZPAppGlobal().resetForTesting();
        QVERIFY(m_stage.showNavigation());
    }

    void cleanup()
    {
        // The navigation closes before the pool is emptied, so a web view handed to the pool on
        // closing is dropped too. The wait for the sheet keeps the next case from finding this
        // one's.
        m_stage.closeNavigation();
        PZPWebViewReusePool::shareReusePool().clearReusableWebViews();
        QTRY_VERIFY(!PZPTestApiStage::sheet());
    }

    void dialogAnsweredByTaps_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("body");
        // Cancelling a dialog is still a success with "showModal:ok"; the two flags alone tell the
        // answers apart.
        QTest::newRow("confirm") << true << R"({"cancel":false,"confirm":true,"errMsg":"showModal:ok"})";
        QTest::newRow("cancel") << false << R"({"cancel":true,"confirm":false,"errMsg":"showModal:ok"})";
    }
    void dialogAnsweredByTaps()
    {
        QFETCH(bool, confirm);
        QFETCH(QString, body);
        PZPPageController *page = openReport();
        QTRY_COMPARE(results(page).size(), 5);
        tapPageButton(page, QStringLiteral("modalButton"));
        QTRY_VERIFY(page->findChild<PZPModalView *>());
        // The QPointer turns null when the dialog is destroyed, which the last check of the case
        // waits for.
        QPointer<PZPModalView> modal = page->findChild<PZPModalView *>();
        QCOMPARE(modal->titleLabel()->text(), QStringLiteral("导出报表"));
        QCOMPARE(modal->contentLabel()->text(), QStringLiteral("确定导出今日的经营报表吗?"));
        // The tap waits until the dialog has fully faded in.
        QTRY_COMPARE(modal->dimming(), 1.0);
        QN_TAP(confirm ? modal->confirmBtn() : modal->cancelBtn());
        // One tap adds two lines, the outcome and "complete", so 5 becomes 7 and mid(5) leaves
        // just the new ones.
        QTRY_COMPARE(results(page).size(), 7);
        QCOMPARE(results(page).mid(5), (QStringList{answer(QStringLiteral("showModal"), body, QStringLiteral("success")),
                                                    answer(QStringLiteral("showModal"), body, QStringLiteral("complete"))}));
        QTRY_VERIFY(!modal);
    }

    void sheetAnsweredByTaps_data()
    {
        QTest::addColumn<int>("row"); // -1: "取消"
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("body");
        // Rows count from 0, so the third row answers with tapIndex 2. Unlike the dialog, a
        // cancelled sheet is a "fail" and carries no index.
        QTest::newRow("third row") << 2 << "success" << R"({"errMsg":"showActionSheet","tapIndex":2})";
        QTest::newRow("cancel") << -1 << "fail" << R"({"errMsg":"showActionSheet:fail cancel"})";
    }
    void sheetAnsweredByTaps()
    {
        QFETCH(int, row);
        QFETCH(QString, tag);
        QFETCH(QString, body);
        PZPPageController *page = openReport();
        QTRY_COMPARE(results(page).size(), 5);
        tapPageButton(page, QStringLiteral("sheetButton"));
        QTRY_VERIFY(PZPTestApiStage::sheet());
        QPointer<PZPSheetAlertView> shown = PZPTestApiStage::sheet();
        QCOMPARE(shown->alertLabel()->text(), QStringLiteral("选择报表周期"));
        QCOMPARE(shown->cells().size(), 3);
        // At rest the panel reaches 10 pixels below the sheet's lower edge: in a sheet 600 high, a
        // panel of 250 stops at y 360. Tapping earlier could miss a row that is still moving.
        QTRY_COMPARE(shown->panel()->y() + shown->panel()->height(), shown->height() + 10);
        QN_TAP(row >= 0 ? shown->cells().at(row) : shown->cancelCell());
        QTRY_COMPARE(results(page).size(), 7);
        QCOMPARE(results(page).mid(5), (QStringList{answer(QStringLiteral("showActionSheet"), body, tag),
                                                    answer(QStringLiteral("showActionSheet"), body, QStringLiteral("complete"))}));
        QTRY_VERIFY(!shown);
    }

    // With the question on, a back step inside the page's history waits for "确定"; the page's
    // first entry still leaves at once.
    void backStepAsksFirst()
    {
        PZPPageController *page = openReport();
        QTRY_COMPARE(results(page).size(), 5);
        page->webView()->surface()->runJavaScript(QStringLiteral("call('enableAlertBeforeUnload', {message: '报表尚未保存'}, 9)"));
        // The switch is set through the page's own call, so the case waits for the container's
        // flag before it relies on the question.
        QTRY_VERIFY(PZPAppGlobal::sharedPZPAppGlobal().alertBeforeUnloadEnable);
        // URL hosts are case-insensitive, hence the app id in lower case. The new query makes this
        // a second history entry.
        page->webView()->surface()->load(QUrl(QStringLiteral("qnpkg://vantorquestions/index.html?day=yesterday")));
        QTRY_VERIFY(page->webView()->canGoBack());
        QWidget *back = m_stage.navigation()->findChild<QWidget *>(QStringLiteral("pzp_backButton"));
        QVERIFY(back);
        QN_TAP(back);
        QTRY_VERIFY(page->findChild<PZPModalView *>());
        QPointer<PZPModalView> question = page->findChild<PZPModalView *>();
        QCOMPARE(question->titleLabel()->text(), QStringLiteral("报表尚未保存"));
        QTRY_COMPARE(question->dimming(), 1.0);
        QN_TAP(question->cancelBtn());
        // The first dialog must be gone before the next back tap, or findChild() could return it
        // again.
        QTRY_VERIFY(!question);
        QVERIFY(page->webView()->canGoBack());
        QN_TAP(back);
        QTRY_VERIFY(page->findChild<PZPModalView *>());
        question = page->findChild<PZPModalView *>();
        QTRY_COMPARE(question->dimming(), 1.0);
        QN_TAP(question->confirmBtn());
        // Confirming steps back one history entry; the page itself stays, above the navigation's
        // root.
        QTRY_VERIFY(!page->webView()->canGoBack());
        QCOMPARE(m_stage.navigation()->viewControllers().size(), 2);
        // With no history left, this tap must close the page without a dialog, since nobody
        // answers one here.
        QN_TAP(back);
        QTRY_COMPARE(m_stage.navigation()->viewControllers().size(), 1);
    }
};

QN_TEST_MAIN(tst_PZPPageQuestions)
#include "tst_PZPPageQuestions.moc"

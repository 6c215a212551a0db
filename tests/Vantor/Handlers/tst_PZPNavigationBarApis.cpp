// The bar above a mini program's page and the keyboard, called through the dispatch as a page
// calls them: every answer (and every call that must stay unanswered), the title view and the
// bar as the user sees them after a call, and the keyboard's events through the scripted
// keyboard, one listener at a time.

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZPApiHandlers.h"
#include "PZPLoadingTitleView.h"
#include "PZPUIApiHandlers.h"
#include "QNBaseViewController.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "SoftKeyboard.h"
#include "PZPTestApiStage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

// Each test sends a call from a page shown in a navigation stack, then looks at two things: the
// answers recorded by the stage, and the state of the title view, the bar or the focus. The
// animation clock and the soft keyboard are shared by the whole process. Animations are instant by
// default, and the tests that need real or stepped time switch the clock and put it back through a
// scope guard. init installs a new scripted keyboard and page, and cleanup takes the listener off
// before both go.
class tst_PZPNavigationBarApis : public QObject
{
    Q_OBJECT

    PZPTestApiStage m_stage;
    // Both pointers turn null if the navigation deletes the page or its title view.
    QPointer<QNBaseViewController> m_page;
    QPointer<PZPLoadingTitleView> m_title;

    // Text that is not a JSON object becomes an empty object instead of an error, so a typing slip
    // in an expected text shows up as a failed comparison.
    static QList<QJsonObject> parsed(const QStringList &texts)
    {
        QList<QJsonObject> objects;
        for (const QString &text : texts)
            objects.append(QJsonDocument::fromJson(text.toUtf8()).object());
        return objects;
    }

    // The cast is unchecked: it holds only between init, which installs the scripted keyboard, and
    // the end of cleanup.
    platform::ScriptedSoftKeyboard *keyboard() const
    {
        return static_cast<platform::ScriptedSoftKeyboard *>(platform::SoftKeyboard::shared());
    }

private Q_SLOTS:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        PZPApiHandlers::registerClasses();
        PZPUIApiHandlers::registerClasses();
    }

    void init()
    {
        m_stage.clearAnswers();
        // New for each test, so no earlier keyboard state carries over.
        platform::SoftKeyboard::setShared(std::make_unique<platform::ScriptedSoftKeyboard>());
        m_page = new QNBaseViewController();
        m_title = new PZPLoadingTitleView();
        m_title->setTitle(QStringLiteral("数据报表"));
        // Attached before the stack is shown, so the page appears with this title view already in
        // place.
        QNNavigationViewController::setTitleView(m_page, m_title);
        QVERIFY(m_stage.showNavigation(m_page));
        // The focus and visibility checks need a page that is really on screen.
        QTRY_VERIFY(m_page->isVisible());
    }

    void cleanup()
    {
        // Done while the page and the keyboard it listens to still exist; keyboardEvents would
        // otherwise be the only test to unregister.
        m_stage.call(QStringLiteral("offKeyboardHeightChange"), "{}");
        m_stage.closeNavigation();
        platform::SoftKeyboard::setShared(nullptr);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("outcome"); // the answer's tag and body; empty: never answered
        // Builds the whole expected answer from the name: hideTabBar gives tag "success" and
        // errMsg "hideTabBar:ok".
        auto ok = [](const char *api) {
            return QStringLiteral(R"({"tag":"success","body":{"errMsg":"%1:ok"}})").arg(QLatin1String(api));
        };
        auto failed = [](const QString &text) { return QStringLiteral(R"({"tag":"fail","body":{"errMsg":"%1"}})").arg(text); };
        QTest::newRow("title") << "setNavigationBarTitle" << R"({"title":"经营周报"})" << ok("setNavigationBarTitle");
        // An empty title is a valid one; only a missing title, in the next row, is a parameter
        // error.
        QTest::newRow("empty title") << "setNavigationBarTitle" << R"({"title":""})" << ok("setNavigationBarTitle");
        QTest::newRow("no title") << "setNavigationBarTitle" << "{}"
                                  << failed("setNavigationBarTitle:fail parameter error: parameter.title should be String instead of Undefined;");
        QTest::newRow("colours") << "setNavigationBarColor" << R"({"frontColor":"#FFFFFF","backgroundColor":"#5B6A91"})"
                                 << ok("setNavigationBarColor");
        QTest::newRow("black front") << "setNavigationBarColor" << R"({"frontColor":"#000000","backgroundColor":"#ffffff"})"
                                     << ok("setNavigationBarColor");
        // The front colour has to be written out in six digits. The short form is refused, and the
        // message repeats the value as the page sent it.
        QTest::newRow("short front") << "setNavigationBarColor" << R"({"frontColor":"#fff","backgroundColor":"#000000"})"
                                     << failed("setNavigationBarColor:fail invalid frontColor #fff");
        QTest::newRow("named front") << "setNavigationBarColor" << R"({"frontColor":"white","backgroundColor":"#000000"})"
                                     << failed("setNavigationBarColor:fail invalid frontColor white");
        // Empty strings are reported as Undefined, just like missing ones. With both empty only
        // frontColor is named, so it is checked first.
        QTest::newRow("both empty") << "setNavigationBarColor" << R"({"frontColor":"","backgroundColor":""})"
                                    << failed("setNavigationBarColor:fail parameter error: parame.frontColor should be String instead of Undefined;");
        QTest::newRow("no background") << "setNavigationBarColor" << R"({"frontColor":"#ffffff"})"
                                       << failed("setNavigationBarColor:fail parameter error: parame.backgroundColor should be String instead of Undefined;");
        QTest::newRow("bar loading") << "showNavigationBarLoading" << "{}" << ok("showNavigationBarLoading");
        QTest::newRow("bar loading off") << "hideNavigationBarLoading" << "{}" << ok("hideNavigationBarLoading");
        QTest::newRow("hide keyboard") << "hideKeyboard" << "{}" << ok("hideKeyboard");
        QTest::newRow("text range") << "getSelectedTextRange" << "{}" << ok("getSelectedTextRange");
        QTest::newRow("show tab bar") << "showTabBar" << "{}" << ok("showTabBar");
        QTest::newRow("hide tab bar") << "hideTabBar" << "{}" << ok("hideTabBar");
        // The row name is also the API name, and the empty outcome tells answers() to expect
        // silence, not even a completion.
        for (const char *silent : {"showNavigationBar", "hideNavigationBar", "setTabBarBadge", "removeTabBarBadge", "setTabBarStyle",
                                   "setTabBarItem", "showTabBarRedDot", "hideTabBarRedDot", "onKeyboardHeightChange"})
            QTest::newRow(silent) << silent << "{}" << QString();
    }
    void answers()
    {
        QFETCH(QString, api);
        QFETCH(QString, params);
        QFETCH(QString, outcome);
        m_stage.call(api, params);
        // Checked right after the call without waiting, as answers in this suite arrive before the
        // call returns.
        if (outcome.isEmpty()) {
            QVERIFY(m_stage.answers().isEmpty());
            return;
        }
        // The outcome, then the completion with the same body.
        QJsonObject complete = parsed({outcome}).first();
        // Only the tag differs, so a failed call completes with its failure text: two answers in
        // all, in this order.
        complete.insert(QStringLiteral("tag"), QStringLiteral("complete"));
        QCOMPARE(m_stage.answers(), (QList<QJsonObject>{parsed({outcome}).first(), complete}));
    }

    // What the user sees of the bar after the page's calls.
    void barAsShown()
    {
        m_stage.call(QStringLiteral("setNavigationBarTitle"), "{\"title\":\"经营周报\"}");
        QCOMPARE(m_title->title(), QStringLiteral("经营周报"));
        m_stage.call(QStringLiteral("setNavigationBarTitle"), "{\"title\":\"\"}");
        QCOMPARE(m_title->title(), QString());
        // The 400 ms do not count here, because the clock is instant.
        m_stage.call(QStringLiteral("setNavigationBarColor"),
             "{\"frontColor\":\"#FFFFFF\",\"backgroundColor\":\"#5B6A91\",\"animation\":{\"duration\":400,\"timingFunc\":\"easeIn\"}}");
        QCOMPARE(m_title->titleColor(), QColor(Qt::white));
        QTRY_COMPARE(m_stage.navigation()->navigationBar()->barColor(), QColor(0x5B, 0x6A, 0x91));
        // A refused colour changes nothing.
        m_stage.call(QStringLiteral("setNavigationBarColor"), "{\"frontColor\":\"#fff\",\"backgroundColor\":\"#000000\"}");
        QCOMPARE(m_title->titleColor(), QColor(Qt::white));
        // The refused call carried a valid background, yet the bar keeps its tint: a bad front
        // colour stops the whole change.
        QCOMPARE(m_stage.navigation()->navigationBar()->barColor(), QColor(0x5B, 0x6A, 0x91));

        m_stage.call(QStringLiteral("showNavigationBarLoading"), "{}");
        QVERIFY(m_title->isSpinning());
        m_stage.call(QStringLiteral("hideNavigationBarLoading"), "{}");
        QVERIFY(!m_title->isSpinning());

        m_stage.call(QStringLiteral("hideNavigationBar"), "{}");
        // Polled, as hiding may finish only once the event loop has run.
        QTRY_VERIFY(!m_stage.navigation()->navigationBar()->isVisible());
        m_stage.call(QStringLiteral("showNavigationBar"), "{}");
        QTRY_VERIFY(m_stage.navigation()->navigationBar()->isVisible());
    }

    // At the animations' own pace: the title colour and the bar tint move together, over the
    // call's time and curve; the bar slides shut and open.
    void barAnimations()
    {
        PZAnimationClock::setInstant(false);
        // A failing check returns from the function at once; the guard still restores the instant
        // clock for the tests that follow.
        const auto instant = qScopeGuard([] { PZAnimationClock::setInstant(true); });
        QNNavigationBar *bar = m_stage.navigation()->navigationBar();
        // Title and bar start at opposite ends, so the red part alone tells how far each has come.
        m_title->setTitleColor(QColor(Qt::black));
        bar->setBarColor(QColor(Qt::white));
        m_stage.call(QStringLiteral("setNavigationBarColor"),
                     "{\"frontColor\":\"#FFFFFF\",\"backgroundColor\":\"#000000\",\"animation\":{\"duration\":400,\"timingFunc\":\"easeIn\"}}");
        // Success and completion are both there while the title is not yet white: the answer does
        // not wait for the animation.
        QCOMPARE(m_stage.answers().size(), 2);
        QVERIFY(m_title->titleColor() != QColor(Qt::white));
        // Half way: the title (black to white) has come as far as the bar (white to black).
        QTRY_VERIFY(m_title->titleColor().redF() > 0.05 && m_title->titleColor().redF() < 0.95);
        const double titleWay = m_title->titleColor().redF();
        // The bar runs from 1 down to 0, hence the reversal: 0.3 of the way in, the title's red is
        // 0.3 and the bar's 0.7, and both ways come to 0.3.
        const double barWay = 1.0 - bar->barColor().redF();
        // Both colours are read back to back; the margin covers rounding and a small offset
        // between the two animations.
        QVERIFY2(qAbs(titleWay - barWay) < 0.02, qPrintable(QStringLiteral("%1 %2").arg(titleWay).arg(barWay)));
        QTRY_COMPARE(m_title->titleColor(), QColor(Qt::white));
        QTRY_COMPARE(bar->barColor(), QColor(Qt::black));

        // Taken before the slide, as the height that the bar has to return to.
        const int full = bar->height();
        QVERIFY(full > 0);
        m_stage.call(QStringLiteral("hideNavigationBar"), "{}");
        // Still visible straight after the call: the bar is hidden at the end of the slide, not at
        // its start.
        QVERIFY(bar->isVisible());
        // Accepts a bar that is already gone, since a short slide can finish between two polls.
        QTRY_VERIFY(!bar->isVisible() || (bar->height() > 0 && bar->height() < full));
        QTRY_VERIFY(!bar->isVisible());
        m_stage.call(QStringLiteral("showNavigationBar"), "{}");
        QVERIFY(bar->isVisible());
        // Strictly between shut and full, so a bar that jumped straight to its height would fail
        // here.
        QTRY_VERIFY(bar->height() > 0 && bar->height() < full);
        QTRY_COMPARE(bar->height(), full);
    }

    // The colour change follows the platform's curve the page names: a quarter of the time in,
    // ease-in (0.42, 0 / 1, 1) has come 9.3 % of the way, ease-out (0, 0 / 0.58, 1) 37.8 %,
    // ease-in-out (0.42, 0 / 0.58, 1) 12.9 %; any other name, capitals too, is linear.
    void barColourCurve_data()
    {
        // An empty name means that the call carries no timingFunc key at all.
        QTest::addColumn<QString>("timingFunc");
        QTest::addColumn<double>("quarterWay");
        QTest::newRow("easeIn") << "easeIn" << 0.0935;
        QTest::newRow("easeOut") << "easeOut" << 0.3781;
        QTest::newRow("easeInOut") << "easeInOut" << 0.1292;
        // Same letters as the first row but for the capital, yet it must give 0.25 and not 0.0935:
        // names are matched by case.
        QTest::newRow("EaseIn, capital E") << "EaseIn" << 0.25;
        QTest::newRow("none named") << "" << 0.25;
    }
    void barColourCurve()
    {
        QFETCH(QString, timingFunc);
        QFETCH(double, quarterWay);
        // Starting from black and ending at white, the red part equals the progress along the
        // curve.
        m_title->setTitleColor(QColor(Qt::black));
        // Time now moves only through advance(), so the sample is taken at an exact moment and not
        // wherever a timer happens to fire.
        PZAnimationClock::setManual(true);
        const auto automatic = qScopeGuard([] { PZAnimationClock::setManual(false); });
        const QString animation = timingFunc.isEmpty() ? QStringLiteral("{\"duration\":400}")
                                                       : QStringLiteral("{\"duration\":400,\"timingFunc\":\"%1\"}").arg(timingFunc);
        m_stage.call(QStringLiteral("setNavigationBarColor"),
                     QStringLiteral("{\"frontColor\":\"#ffffff\",\"backgroundColor\":\"#000000\",\"animation\":%1}").arg(animation));
        // 0.1 s of the 400 ms is the quarter that the expected values are given for.
        PZAnimationClock::advance(0.1);
        const double way = m_title->titleColor().redF();
        // The closest two expectations, 0.0935 and 0.1292, lie 0.036 apart, so a margin of 0.012
        // cannot take one curve for another.
        QVERIFY2(qAbs(way - quarterWay) < 0.012, qPrintable(QString::number(way)));
        // Brings the total to 0.5 s, past the end, where the colour has to be exactly white and
        // not run beyond it.
        PZAnimationClock::advance(0.4);
        QCOMPARE(m_title->titleColor(), QColor(Qt::white));
    }

    void hideKeyboardTakesTheFocus()
    {
        // A child of the page, so it is deleted along with it.
        auto *field = new QLineEdit(m_page);
        field->show();
        // A widget gets the keyboard focus only in an active window, and activation may take a
        // moment, hence the wait below.
        m_stage.navigation()->activateWindow();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        m_stage.call(QStringLiteral("hideKeyboard"), "{}");
        QVERIFY(!field->hasFocus());
    }

    // Events reach the latest listening call only, in the raw form, until the off call.
    void keyboardEvents()
    {
        // The returned list belongs to this one call and goes on filling as events arrive, so it
        // can be checked again later.
        const PZPTestApiStage::CallAnswers first = m_stage.call(QStringLiteral("onKeyboardHeightChange"));
        keyboard()->show(336, 0.25);
        QCOMPARE(*first, parsed({R"({"duration":0.25,"height":336})"}));
        keyboard()->hide(0.25);
        // Hiding is reported as height 0 with its own duration, added after the first event.
        QCOMPARE(*first, parsed({R"({"duration":0.25,"height":336})", R"({"duration":0.25,"height":0})"}));

        const PZPTestApiStage::CallAnswers second = m_stage.call(QStringLiteral("onKeyboardHeightChange"));
        keyboard()->show(291, 0.3);
        // The older listener keeps its two events and gets nothing more: the second call took its
        // place.
        QCOMPARE(first->size(), 2);
        QCOMPARE(*second, parsed({R"({"duration":0.3,"height":291})"}));

        const PZPTestApiStage::CallAnswers off = m_stage.call(QStringLiteral("offKeyboardHeightChange"));
        // The off call itself answers once, with a bare empty object and neither tag nor
        // completion.
        QCOMPARE(*off, parsed({"{}"}));
        // Both events now have no listener, so the two lists must keep their sizes of 2 and 1.
        keyboard()->show(336, 0.25);
        keyboard()->hide(0.25);
        QCOMPARE(first->size(), 2);
        QCOMPARE(second->size(), 1);
    }
};

QN_TEST_MAIN(tst_PZPNavigationBarApis)
#include "tst_PZPNavigationBarApis.moc"

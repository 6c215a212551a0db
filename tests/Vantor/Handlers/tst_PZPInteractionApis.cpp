// The feedback APIs of a mini program's page, called through the dispatch as a page calls them:
// every answer text for text, the toast chosen for an icon or a package picture, toasts and the
// loading indicator kept apart, and the modal dialog and the action sheet answered by real taps.

#include "QNTestMain.h"
#include "QNTestInput.h"
#include "PZAnimationClock.h"
#include "PZPApiHandlers.h"
#include "PZPUIApiHandlers.h"
#include "PZPAppGlobal.h"
#include "PZPAppManager.h"
#include "PZPInteractionApis.h"
#include "PZPModalView.h"
#include "PZPSheetAlertView.h"
#include "QNTestAnimation.h"
#include "PZPToast.h"
#include "PZPTestApiStage.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

// Each test calls an API through `m_stage`, then looks at two results: the answers recorded for
// the page and the widgets found under that page. Toasts are read through `shownHuds` and the
// APIs' own `hud()`, dialogs through `modal`, and action sheets through the stage. `init` resets
// the two shared singletons, because the unload setting and the added apps would otherwise carry
// over from row to row. Tests that tap first wait for the view to reach its resting state, and
// hold the view in a `QPointer` to see it deleted afterwards.
class tst_PZPInteractionApis : public QObject
{
    Q_OBJECT

    PZPTestApiStage m_stage;

    // Looks only at direct children of the page and leaves out hidden ones, since a toast that has
    // been hidden may still exist until it is deleted.
    QList<PZPToastHud *> shownHuds() const
    {
        QList<PZPToastHud *> shown;
        for (PZPToastHud *hud : m_stage.page()->findChildren<PZPToastHud *>(Qt::FindDirectChildrenOnly)) {
            if (hud->isVisible())
                shown.append(hud);
        }
        return shown;
    }

    // Null when no dialog is up, which is how `answers` checks that a refused one was never shown.
    PZPModalView *modal() const { return m_stage.page()->findChild<PZPModalView *>(); }

private Q_SLOTS:
    // Runs once, before the first row; the handlers must be registered by then, as the tests call
    // them by name.
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        PZPApiHandlers::registerClasses();
        PZPUIApiHandlers::registerClasses();
    }

    void init()
    {
        m_stage.clearAnswers();
        // `beforeUnloadSetting` starts by requiring the question to be off, which holds only
        // because of this reset.
        PZPAppGlobal::sharedPZPAppGlobal().resetForTesting();
        // `toastKinds` adds an app with the same id in each of its rows; the reset keeps them from
        // piling up.
        PZPAppManager::sharedManager().resetForTesting();
        QVERIFY(m_stage.showPage());
    }

    void cleanup()
    {
        // `toastTimings` also does this at its end, but a failing check returns before that line.
        // It stands ahead of the wait below, so that nothing is left depending on a clock moved by
        // hand.
        PZAnimationClock::setManual(false);
        m_stage.closePage();
        // A sheet may outlive the closing of the page for a moment; the next row must start
        // without one.
        QTRY_VERIFY(!PZPTestApiStage::sheet());
    }

    // Answers that need no decision, and every refusal, as the page receives them.
    void answers_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("body");
        QTest::newRow("showToast") << "showToast" << R"({"title":"已保存"})" << "success" << R"({"errMsg":"showToast:ok"})";
        // An unknown icon is no error for the page, yet no toast appears: `toastKinds` checks that
        // side in its "warn" row.
        QTest::newRow("showToast, unknown icon") << "showToast" << R"({"icon":"warn"})" << "success" << R"({"errMsg":"showToast:ok"})";
        // A number is accepted as the title, and not refused as a wrong type.
        QTest::newRow("showToast, number title") << "showToast" << R"({"title":12,"icon":"none"})" << "success" << R"({"errMsg":"showToast:ok"})";
        QTest::newRow("hideToast") << "hideToast" << "{}" << "success" << R"({"errMsg":"hideToast:ok"})";
        QTest::newRow("showLoading") << "showLoading" << R"({"title":"加载中"})" << "success" << R"({"errMsg":"showLoading:ok"})";
        // Hiding is answered with success even when there is nothing to hide.
        QTest::newRow("hideLoading, none shown") << "hideLoading" << "{}" << "success" << R"({"errMsg":"hideLoading:ok"})";
        QTest::newRow("enableAlertBeforeUnload") << "enableAlertBeforeUnload" << "{}" << "success"
                                                 << R"({"errMsg":"enableAlertBeforeUnload:ok"})";
        QTest::newRow("disableAlertBeforeUnload") << "disableAlertBeforeUnload" << "{}" << "success"
                                                  << R"({"errMsg":"disableAlertBeforeUnload:ok"})";
        // One text serves both buttons, so it names confirmText for a long cancel text too.
        const QString tooLong = R"({"errMsg":"showModal:fail confirmText length should not larger than 4 Chinese characters"})";
        QTest::newRow("showModal, confirm text of 5") << "showModal" << R"({"confirmText":"我知道了啊"})" << "fail" << tooLong;
        // Five narrow letters are refused like five Chinese characters: the limit counts
        // characters, not their width.
        QTest::newRow("showModal, cancel text of 5") << "showModal" << R"({"cancelText":"abcde"})" << "fail" << tooLong;
        // A missing list, an empty one and a value that is no list are all treated as having no
        // item.
        const QString noItem = R"({"errMsg":"showActionSheet:fail parameter error: parameter.itemList should have at least 1 item"})";
        QTest::newRow("showActionSheet, no list") << "showActionSheet" << "{}" << "fail" << noItem;
        QTest::newRow("showActionSheet, empty list") << "showActionSheet" << R"({"itemList":[]})" << "fail" << noItem;
        QTest::newRow("showActionSheet, a text for a list") << "showActionSheet" << R"({"itemList":"拍照"})" << "fail" << noItem;
        // One more than the limit; `sheetTaps` shows that six are accepted.
        QTest::newRow("showActionSheet, 7 items")
            << "showActionSheet" << R"({"itemList":["1","2","3","4","5","6","7"]})" << "fail"
            << R"({"errMsg":"showActionSheet:fail parameter error: itemList should not be large than 6"})";
    }
    void answers()
    {
        QFETCH(QString, api);
        QFETCH(QString, params);
        QFETCH(QString, tag);
        QFETCH(QString, body);
        m_stage.call(api, params);
        // No wait before the comparison: these answers must be there when the call returns.
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(tag, body));
        // A refused dialog or sheet leaves nothing on screen.
        QVERIFY(!modal());
        QVERIFY(!PZPTestApiStage::sheet());
    }

    // Which toast an icon or a package picture gives.
    void toastKinds_data()
    {
        QTest::addColumn<QString>("params");
        // Two more values occur below: "package" for the red test picture and "no picture" for a
        // toast without it. Both are checked in the last branch of `toastKinds`, together with
        // "image".
        QTest::addColumn<QString>("kind"); // image, loading, text or nothing
        QTest::newRow("no icon") << R"({"title":"完成"})" << "image";
        QTest::newRow("success") << R"({"icon":"success"})" << "image";
        QTest::newRow("error") << R"({"icon":"error"})" << "image";
        QTest::newRow("loading") << R"({"icon":"loading"})" << "loading";
        QTest::newRow("none") << R"({"icon":"none","title":"网络不佳"})" << "text";
        QTest::newRow("warn") << R"({"icon":"warn"})" << "nothing";
        // Both keys are given, and the picture wins over the icon.
        QTest::newRow("package picture over an icon") << R"({"icon":"error","image":"pics/ok.png"})" << "package";
        // The path climbs out of the package folder. The toast still shows, but must not show that
        // picture.
        QTest::newRow("picture outside the package") << R"({"image":"../../secret.png"})" << "no picture";
    }
    void toastKinds()
    {
        QFETCH(QString, params);
        QFETCH(QString, kind);
        PZPAppInfo info;
        info.appId = QStringLiteral("toastApp");
        info.appPath = QStringLiteral("index.html");
        PZPAppPtr app = PZPApp::initWithAppInfo(info);
        // The app has to be known to the manager before the call, as the picture's path is
        // relative to that app's package.
        PZPAppManager::sharedManager().addApp(app);
        // `mkpath` also succeeds when the folder exists, so each row can repeat this setup.
        QVERIFY(QDir().mkpath(app->packageExeDir() + QStringLiteral("/pics")));
        QImage picture(8, 8, QImage::Format_ARGB32);
        // One flat colour lets a single pixel tell later whether this picture was drawn, at
        // whatever size.
        picture.fill(Qt::red);
        QVERIFY(picture.save(app->packageExeDir() + QStringLiteral("/pics/ok.png")));
        // The same red picture is put exactly where "../../secret.png" leads from the package
        // folder. If that path were followed, the toast would turn red and the row would fail;
        // without the file, the row would prove nothing.
        QVERIFY(picture.save(app->packageExeDir() + QStringLiteral("/../../secret.png")));

        m_stage.call(QStringLiteral("showToast"), params);
        // `value(0)` gives an empty object when there is no answer, so a missing one shows as a
        // failed comparison and not as a crash.
        QCOMPARE(m_stage.answers().value(0).value(QStringLiteral("body")).toObject().value(QStringLiteral("errMsg")).toString(),
                 QStringLiteral("showToast:ok"));
        const QList<PZPToastHud *> shown = shownHuds();
        // Has to return here, since everything below needs a toast to look at.
        if (kind == QLatin1String("nothing")) {
            QVERIFY(shown.isEmpty());
            return;
        }
        QCOMPARE(shown.size(), 1);
        PZPToastHud *hud = shown.first();
        // The API's own pointer must name the toast on the page, because `toastsAndLoadingApart`
        // relies on it to tell toasts apart.
        QCOMPARE(PZShowToastApi::hud(), hud);
        // Null if there is no custom view or if it is not a label; only the last branch needs it.
        auto *image = qobject_cast<QLabel *>(hud->customView());
        if (kind == QLatin1String("text")) {
            QVERIFY(!hud->customView());
            QCOMPARE(hud->label()->text(), QStringLiteral("网络不佳"));
        } else if (kind == QLatin1String("loading")) {
            QVERIFY(hud->isTurning());
        } else {
            QVERIFY(image);
            const QImage drawn = image->pixmap().toImage();
            // Reads the centre pixel, at (4, 4) for a picture drawn 8 by 8. The null test comes
            // first because an empty image has no pixel to read.
            const bool red = !drawn.isNull() && drawn.pixelColor(drawn.width() / 2, drawn.height() / 2) == QColor(Qt::red);
            // Red is required for "package" and ruled out for "image" and "no picture".
            QCOMPARE(red, kind == QLatin1String("package"));
            if (kind == QLatin1String("image"))
                QVERIFY(!drawn.isNull());
        }
    }

    // A toast goes on its own time; hideToast takes the last one, never the loading indicator.
    void toastsAndLoadingApart()
    {
        // A duration of 0 shows no toast at all; it does not mean one that stays.
        m_stage.call(QStringLiteral("showToast"), R"({"icon":"none","title":"一","duration":0})");
        QVERIFY(shownHuds().isEmpty());
        m_stage.call(QStringLiteral("showToast"), R"({"icon":"none","title":"一"})");
        // Must be read before the next call, after which `hud()` names the second toast.
        QPointer<PZPToastHud> first = PZShowToastApi::hud();
        // Touches pass to the page unless the toast masks it.
        QVERIFY(first->testAttribute(Qt::WA_TransparentForMouseEvents));
        m_stage.call(QStringLiteral("showToast"), R"({"icon":"none","title":"二","mask":true})");
        QPointer<PZPToastHud> second = PZShowToastApi::hud();
        QVERIFY(!second->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The second toast does not replace the first; both are on the page together.
        QCOMPARE(shownHuds().size(), 2);
        m_stage.call(QStringLiteral("showLoading"), R"({"title":"加载中"})");
        // A second call changes the title of the indicator already there: two toasts and one
        // indicator make the 3 counted below, where a new indicator would make 4.
        m_stage.call(QStringLiteral("showLoading"), R"({"title":"还在加载"})");
        QPointer<PZPToastHud> loading = PZShowLoadingApi::hud();
        QCOMPARE(loading->label()->text(), QStringLiteral("还在加载"));
        QCOMPARE(shownHuds().size(), 3);
        m_stage.call(QStringLiteral("hideToast"), "{}");
        // The first toast is untouched by `hideToast`; this has to be reached before its own 1.5
        // seconds are over.
        QVERIFY(first && first->isVisible());
        // Either state will do, deleted or only hidden. The null test comes first so that a
        // deleted toast is not read.
        QVERIFY(!second || !second->isVisible());
        QVERIFY(loading && loading->isVisible());
        m_stage.call(QStringLiteral("hideLoading"), "{}");
        QVERIFY(!loading || !loading->isVisible());
        // The first toast hides on its own after its 1.5 seconds.
        QTRY_VERIFY(!first);
    }

    // A toast fades in (0.3 s, easing in and out) and, without a duration, goes after 1.5 s.
    void toastTimings()
    {
        // From here time moves only through `advance`, so the moments below are exact and do not
        // depend on the machine's speed.
        PZAnimationClock::setManual(true);
        m_stage.call(QStringLiteral("showToast"), R"({"icon":"none","title":"一"})");
        QPointer<PZPToastHud> hud = PZShowToastApi::hud();
        QVERIFY(hud);
        PZAnimationClock::advance(0.075);
        // 0.075 s is a quarter of the 0.3 s fade. An even fade would be at 0.25 there; the slow
        // start of the curve has reached only about 0.129, so the tolerance of 0.01 tells the two
        // apart.
        QVERIFY2(qAbs(hud->opacity() - 0.129) < 0.01, qPrintable(QString::number(hud->opacity())));
        // Brings the total to 0.075 + 1.415 = 1.49 s: the fade in is long over and the toast must
        // still be fully opaque.
        PZAnimationClock::advance(1.415);
        QVERIFY(hud && hud->isVisible());
        QCOMPARE(hud->opacity(), 1.0);
        // Reaches 1.5 s, where the toast has to go. The wait below leaves room for hiding or
        // deletion through the event loop.
        PZAnimationClock::advance(0.01);
        QTRY_VERIFY(!hud || !hud->isVisible());
        PZAnimationClock::setManual(false);
    }

    void modalTaps_data()
    {
        QTest::addColumn<QString>("params");
        QTest::addColumn<bool>("tapConfirm");
        QTest::addColumn<QString>("body");
        // Where it is empty, `modalTaps` expects the cancel button hidden and the confirm button
        // as wide as the whole row.
        QTest::addColumn<QString>("cancelTitle"); // empty: no cancel button
        QTest::addColumn<QString>("confirmTitle");
        QTest::newRow("defaults, confirm") << R"({"title":"提示","content":"确定删除该商品?"})" << true
                                           << R"({"errMsg":"showModal:ok","cancel":false,"confirm":true})" << "取消" << "确定";
        // Without a content the dialog still opens; cancelling is a success for the page too, told
        // apart only by the two booleans.
        QTest::newRow("defaults, cancel") << R"({"title":"提示"})" << false
                                          << R"({"errMsg":"showModal:ok","cancel":true,"confirm":false})" << "取消" << "确定";
        // Four characters is the longest text allowed for a button, one less than the refused rows
        // in `answers_data`. The colour is given without a leading "#".
        QTest::newRow("texts of 4") << R"({"content":"去开通","cancelText":"以后再说","confirmText":"立即开通","confirmColor":"FF6A00"})"
                                    << true << R"({"errMsg":"showModal:ok","cancel":false,"confirm":true})" << "以后再说" << "立即开通";
        QTest::newRow("one button") << R"({"title":"已提交","showCancel":false})" << true
                                    << R"({"errMsg":"showModal:ok","cancel":false,"confirm":true})" << "" << "确定";
    }
    void modalTaps()
    {
        QFETCH(QString, params);
        QFETCH(bool, tapConfirm);
        QFETCH(QString, body);
        QFETCH(QString, cancelTitle);
        QFETCH(QString, confirmTitle);
        m_stage.call(QStringLiteral("showModal"), params);
        // Nothing is answered until a button is tapped.
        QVERIFY(m_stage.answers().isEmpty());
        QPointer<PZPModalView> view = modal();
        QVERIFY(view);
        // Waits for the dim to be complete, so that places are read and taps are made on a dialog
        // at rest.
        QTRY_COMPARE(view->dimming(), 1.0);
        QCOMPARE(view->geometry(), m_stage.page()->rect());
        QCOMPARE(view->confirmBtn()->text(), confirmTitle);
        if (cancelTitle.isEmpty()) {
            QVERIFY(!view->cancelBtn()->isVisible());
            QCOMPARE(view->confirmBtn()->width(), view->bottomView()->width());
        } else {
            QCOMPARE(view->cancelBtn()->text(), cancelTitle);
            // Cancel stands to the left of confirm, and the strict comparison keeps their edges
            // from overlapping.
            QVERIFY(view->cancelBtn()->geometry().right() < view->confirmBtn()->geometry().left());
        }
        // The separators are half a point, one device pixel at twice the points: the row above
        // the buttons and the column between them in "E5E5E5", the buttons white up to them.
        {
            QWidget *row = view->bottomView();
            // Drawn at two pixels to the point, so the row's height of 56 gives 112 pixels and
            // half a point is exactly one of them.
            QImage drawn(row->size() * 2, QImage::Format_ARGB32_Premultiplied);
            drawn.setDevicePixelRatio(2);
            drawn.fill(Qt::transparent);
            row->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
            const QColor line(0xE5, 0xE5, 0xE5);
            // With two buttons a quarter of the width lies inside the left one, clear of the line
            // between them; a single button can be read in the middle. For a row 280 wide these
            // are 70 and 140, or pixels 141 and 281.
            const int x = cancelTitle.isEmpty() ? row->width() / 2 : row->width() / 4;
            // Pixel row 0 has the line's colour and row 1 is white already, which proves the line
            // is one pixel thick.
            QCOMPARE(drawn.pixelColor(x * 2 + 1, 0), line);
            QCOMPARE(drawn.pixelColor(x * 2 + 1, 1), QColor(Qt::white));
            QCOMPARE(row->height(), 56);
            if (!cancelTitle.isEmpty()) {
                int columns = 0;
                // Counts the line's colour across pixel row 10, which is 5 points down and so
                // below the upper line. Exactly one hit means the column between the buttons is
                // one pixel wide.
                for (int px = 0; px < drawn.width(); ++px)
                    columns += drawn.pixelColor(px, 10) == line ? 1 : 0;
                QCOMPARE(columns, 1);
            }
        }
        // A tap on the dimmed cover decides nothing.
        QN_TAP(view.data(), QPoint(10, 10));
        QVERIFY(m_stage.answers().isEmpty());
        QN_TAP(tapConfirm ? view->confirmBtn() : view->cancelBtn());
        // Compared right after the tap: the answer does not wait for the dialog to go away, which
        // the next line does.
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("success"), body));
        QTRY_VERIFY(!view);
    }

    void sheetTaps_data()
    {
        // The item index counts from 0 and comes back unchanged as "tapIndex"; the two negative
        // values lead to the same refusal.
        QTest::addColumn<int>("target"); // item index, -1 "取消", -2 the dimmed area
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("body");
        QTest::newRow("third item") << 2 << "success" << R"({"errMsg":"showActionSheet","tapIndex":2})";
        QTest::newRow("first item") << 0 << "success" << R"({"errMsg":"showActionSheet","tapIndex":0})";
        QTest::newRow("cancel row") << -1 << "fail" << R"({"errMsg":"showActionSheet:fail cancel"})";
        QTest::newRow("outside the list") << -2 << "fail" << R"({"errMsg":"showActionSheet:fail cancel"})";
    }
    void sheetTaps()
    {
        QFETCH(int, target);
        QFETCH(QString, tag);
        QFETCH(QString, body);
        // Six items, the most that `showActionSheet` accepts.
        m_stage.call(QStringLiteral("showActionSheet"), R"({"alertText":"导出报表","itemList":["日报","周报","月报","季报","半年报","年报"],"itemColor":"5B6A91"})");
        QVERIFY(m_stage.answers().isEmpty());
        QPointer<PZPSheetAlertView> view = PZPTestApiStage::sheet();
        QVERIFY(view);
        QCOMPARE(view->cells().size(), 6);
        QCOMPARE(view->cells().at(2)->titleLabel()->text(), QStringLiteral("月报"));
        // The taps and measurements below need the panel at rest, with its bottom edge 10 below
        // the view's.
        QTRY_COMPARE(view->panel()->y() + view->panel()->height(), view->height() + 10);
        // Rows 56 high; 8 of grey between the items and the cancel row.
        for (PZPSheetAlertCell *row : view->cells())
            QCOMPARE(row->height(), 56);
        // Both places are mapped to the panel first, because `y()` counts from each row's own
        // parent. If the last item starts at 300 it ends at 356, and the cancel row must start at
        // 364.
        QCOMPARE(view->cancelCell()->mapTo(view->panel(), QPoint()).y()
                     - (view->cells().last()->mapTo(view->panel(), QPoint()).y() + 56),
                 8);
        // The last case taps near the top of the view, above the panel, and halfway across a page
        // 375 wide.
        if (target >= 0)
            QN_TAP(view->cells().at(target));
        else if (target == -1)
            QN_TAP(view->cancelCell());
        else
            QN_TAP(view.data(), QPoint(187, 40));
        // The answer may come after the tap has returned, so it is waited for, unlike the dialog's
        // in `modalTaps`.
        QTRY_COMPARE(m_stage.answers(), PZPTestApiStage::answered(tag, body));
        QTRY_VERIFY(!view);
    }

    // The sheet's panel comes up in 0.25 s (its bottom 10 below the screen's) and goes back down
    // in 0.25 s, the dim with it: read as the share of the way, 0 down, 1 up.
    void sheetSlides()
    {
        // Measures where the panel is at the moment of the call. No sheet counts as 0, so reading
        // it before the sheet exists or after it is deleted gives the same value as a panel fully
        // down.
        auto share = [] {
            PZPSheetAlertView *view = PZPTestApiStage::sheet();
            if (!view)
                return 0.0;
            const double down = view->height();
            // For a view 812 high and a panel of 200, down is 812 and up is 622; a panel at 717
            // gives (717 - 812) / (622 - 812) = 0.5.
            const double up = view->height() + 10 - view->panel()->height();
            return (view->panel()->y() - down) / (up - down);
        };
        // `moves` starts the action itself and follows `share` from 0 to 1 over 0.25 s. It returns
        // a text that is empty when the movement fits, so the text can serve as the failure
        // message.
        const QString up = QNTestAnimation::moves(
            [&] { m_stage.call(QStringLiteral("showActionSheet"), R"({"itemList":["日报","周报"]})"); }, share, 0.25, 0, 1);
        QVERIFY2(up.isEmpty(), qPrintable(QStringLiteral("up: ") + up));
        // Fetched only now, since the sheet was created by the action above; the way down needs
        // its cancel row.
        QPointer<PZPSheetAlertView> view = PZPTestApiStage::sheet();
        QVERIFY(view);
        const QString down = QNTestAnimation::moves([&] { QN_TAP(view->cancelCell()); }, share, 0.25, 1, 0);
        QVERIFY2(down.isEmpty(), qPrintable(QStringLiteral("down: ") + down));
        QTRY_VERIFY(!view);
        // Closing through the cancel row still has to answer the page, after the whole slide as
        // well.
        QTRY_COMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("fail"), R"({"errMsg":"showActionSheet:fail cancel"})"));
    }

    // The question before a back step: on with its message (a default for none), off keeps it.
    void beforeUnloadSetting_data()
    {
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("message");
        QTest::newRow("no message") << "{}" << "离开此页面?";
        // An empty text is treated like a missing one, so the question never appears without
        // words.
        QTest::newRow("empty message") << R"({"message":""})" << "离开此页面?";
        QTest::newRow("own message") << R"({"message":"报表尚未保存,确定离开?"})" << "报表尚未保存,确定离开?";
    }
    void beforeUnloadSetting()
    {
        QFETCH(QString, params);
        QFETCH(QString, message);
        PZPAppGlobal &global = PZPAppGlobal::sharedPZPAppGlobal();
        // Shows that the enable call below is what turns the question on.
        QVERIFY(!global.alertBeforeUnloadEnable);
        m_stage.call(QStringLiteral("enableAlertBeforeUnload"), params);
        QVERIFY(global.alertBeforeUnloadEnable);
        QCOMPARE(global.alertMessage, message);
        m_stage.call(QStringLiteral("disableAlertBeforeUnload"), "{}");
        QVERIFY(!global.alertBeforeUnloadEnable);
        // Turning the question off clears only the flag; the message stays as it was set.
        QCOMPARE(global.alertMessage, message);
    }
};

QN_TEST_MAIN(tst_PZPInteractionApis)
#include "tst_PZPInteractionApis.moc"

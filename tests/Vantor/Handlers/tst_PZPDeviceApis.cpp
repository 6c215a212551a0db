// The device's services as a mini program's page calls them through the dispatch: the phone
// call confirmed or cancelled on the sheet by real taps (the system's opener recording what it
// was handed), numbers that are not dialable refused, the vibration styles, the clipboard and
// its toast, and the location call that fails rather than never answering.

#include "QNTestMain.h"
#include "QNTestInput.h"
#include "Haptics.h"
#include "PZAnimationClock.h"
#include "PZPApiHandlers.h"
#include "PZPSheetAlertView.h"
#include "PZPToast.h"
#include "PZPUIApiHandlers.h"
#include "SystemPermissions.h"
#include "UrlOpener.h"
#include "PZPTestApiStage.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>
#include <QUrl>

// Each test sends an API name and its parameters as JSON text through `m_stage`, then compares the
// recorded answers and the side effects. `init` puts recorders in place of the system's opener and
// the haptics before every row, and `cleanup` takes them out again, so the fields describe one row
// only. Calls that need no decision are compared at once, while the phone call is followed from
// the sheet through a tap to its answer. Permissions are replaced inside the one test that reads
// them.
class tst_PZPDeviceApis : public QObject
{
    Q_OBJECT

    PZPTestApiStage m_stage;
    // Filled by the handler that `init` installs and emptied before each row, so its size counts
    // the addresses opened in that row.
    QList<QUrl> m_opened;
    // What the installed handler returns to its caller. A row may change it after `init`, because
    // the handler reads it when called.
    bool m_openerAnswers = true;
    // Not owned: `init` hands the object to `platform::Haptics`, so the pointer is for use only
    // between `init` and `cleanup`.
    platform::CountingHaptics *m_haptics = nullptr;

private Q_SLOTS:
    // Runs once for the whole class; the handlers are registered here, ahead of the first call by
    // name.
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        PZPApiHandlers::registerClasses();
        PZPUIApiHandlers::registerClasses();
    }

    // Qt Test runs this before every data row, not just once per test function.
    void init()
    {
        m_stage.clearAnswers();
        m_opened.clear();
        m_openerAnswers = true;
        platform::UrlOpener::setHandler([this](const QUrl &url) {
            m_opened.append(url);
            return m_openerAnswers;
        });
        auto haptics = std::make_unique<platform::CountingHaptics>();
        // The pointer has to be taken before the move, which leaves the local `unique_ptr` null.
        m_haptics = haptics.get();
        platform::Haptics::setShared(std::move(haptics));
        // The clipboard outlives a row. Without this, text left by `clipboardRoundTrip` or by
        // another program would spoil the "empty clipboard" row.
        QGuiApplication::clipboard()->clear();
        // Shown last, with the recorders already in place. If this fails, Qt Test does not run the
        // row's test body.
        QVERIFY(m_stage.showPage());
    }

    // Runs after a failed row too, so a row that stops halfway leaves no recorder behind.
    void cleanup()
    {
        m_stage.closePage();
        // Waits until the sheet is gone, since the next row may check that none is on screen.
        QTRY_VERIFY(!PZPTestApiStage::sheet());
        // The handler captured `this`; an empty one ends its use of the fields.
        platform::UrlOpener::setHandler({});
        platform::Haptics::setShared(nullptr);
    }

    // Calls answered at once, and every refusal.
    void answers_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("body");
        // Shared by three rows: a blank, other characters, and an empty text, which holds no
        // forbidden character and is refused all the same. A missing number gets the parameter
        // error instead.
        const QString badNumber = QStringLiteral("{\"errMsg\":\"makePhoneCall:fail 电话号码只能包含数字和 + * # -\"}");
        QTest::newRow("no number") << "makePhoneCall" << "{}" << "fail"
                                   << R"({"errMsg":"makePhoneCall:fail parameter error: parameter.phoneNumber should be String instead of Undefined;"})";
        QTest::newRow("blank in the number") << "makePhoneCall" << R"({"phoneNumber":"138 0013 8000"})" << "fail" << badNumber;
        // The `x` delimiter is needed because the text itself contains `)"`, which would end a
        // plain raw string early.
        QTest::newRow("another address") << "makePhoneCall" << R"x({"phoneNumber":"13800138000;javascript:alert(1)"})x" << "fail" << badNumber;
        QTest::newRow("empty number") << "makePhoneCall" << R"({"phoneNumber":""})" << "fail" << badNumber;
        QTest::newRow("vibrateLong") << "vibrateLong" << "{}" << "success" << R"({"errMsg":"vibrateLong:ok"})";
        QTest::newRow("vibrateShort") << "vibrateShort" << R"({"type":"heavy"})" << "success" << R"({"errMsg":"vibrateShort:ok"})";
        QTest::newRow("no clipboard data") << "setClipboardData" << "{}" << "fail"
                                           << R"({"errMsg":"setClipboardData:fail parameter error: parameter.data should be String instead of Undefined;"})";
        // With nothing to hand over the call still succeeds, but the answer has no "data" key;
        // compare `clipboardRoundTrip`, where it has one.
        QTest::newRow("empty clipboard") << "getClipboardData" << "{}" << "success" << R"({"errMsg":"getClipboardData:ok"})";
        QTest::newRow("location") << "getLocation" << "{}" << "fail" << R"({"errMsg":"getLocation:fail 暂不支持获取位置"})";
    }
    void answers()
    {
        QFETCH(QString, api);
        QFETCH(QString, params);
        QFETCH(QString, tag);
        QFETCH(QString, body);
        m_stage.call(api, params);
        // Compared without waiting, so an answer that came only later, through the event loop,
        // would fail here.
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(tag, body));
        QVERIFY(!PZPTestApiStage::sheet());
        // Holds for the refused numbers above all: neither a sheet nor the opener may be reached.
        QVERIFY(m_opened.isEmpty());
    }

    void phoneCall_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("call");         // "呼叫" tapped, else "取消"
        QTest::addColumn<bool>("systemOpens");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("body");
        QTest::newRow("called") << "+86-13800138000" << true << true << "success" << R"({"errMsg":"makePhoneCall:ok"})";
        QTest::newRow("service code") << "*123#" << true << true << "success" << R"({"errMsg":"makePhoneCall:ok"})";
        // The page gets the same text as for a cancelled call; only `m_opened` tells the two
        // apart.
        QTest::newRow("system refuses") << "10086" << true << false << "fail" << R"({"errMsg":"makePhoneCall:fail cancel"})";
        QTest::newRow("cancelled") << "10086" << false << true << "fail" << R"({"errMsg":"makePhoneCall:fail cancel"})";
    }
    void phoneCall()
    {
        QFETCH(QString, number);
        QFETCH(bool, call);
        QFETCH(bool, systemOpens);
        QFETCH(QString, tag);
        QFETCH(QString, body);
        m_openerAnswers = systemOpens;
        // The number goes into the JSON unescaped, so a row's number must not contain a quote or a
        // backslash.
        m_stage.call(QStringLiteral("makePhoneCall"), QStringLiteral("{\"phoneNumber\":\"%1\"}").arg(number));
        QVERIFY(m_stage.answers().isEmpty());
        QPointer<PZPSheetAlertView> shown = PZPTestApiStage::sheet();
        QVERIFY(shown);
        QCOMPARE(shown->alertLabel()->text(), number);
        // Only "呼叫" counts among the cells; the cancel row is reached through `cancelCell()`.
        QCOMPARE(shown->cells().size(), 1);
        QCOMPARE(shown->cells().first()->titleLabel()->text(), QStringLiteral("呼叫"));
        // Waits for the panel to come to rest, its bottom 10 below the sheet's: for a sheet 812
        // high, at 822. A tap during the slide could miss its row.
        QTRY_COMPARE(shown->panel()->y() + shown->panel()->height(), shown->height() + 10);
        QN_TAP(call ? shown->cells().first() : shown->cancelCell());
        QTRY_COMPARE(m_stage.answers(), PZPTestApiStage::answered(tag, body));
        if (call) {
            QCOMPARE(m_opened.size(), 1);
            QCOMPARE(m_opened.first().scheme(), QStringLiteral("tel"));
            // `mid(4)` cuts off "tel:". Decoding then turns an encoded "%23" back into "#", so
            // "*123#" compares equal however it was written in the address.
            QCOMPARE(QUrl::fromPercentEncoding(m_opened.first().toEncoded().mid(4)), number);
        } else {
            QVERIFY(m_opened.isEmpty());
        }
        // The `QPointer` turns null once the sheet is deleted, so this waits for its end and not
        // just for it to hide.
        QTRY_VERIFY(!shown);
    }

    void vibrationStyles()
    {
        using Style = platform::Haptics::ImpactStyle;
        // An unknown type ("strong") and a missing one both come out as `Light`.
        for (const char *params : {R"({"type":"heavy"})", R"({"type":"medium"})", R"({"type":"light"})", R"({"type":"strong"})", "{}"})
            m_stage.call(QStringLiteral("vibrateShort"), QString::fromLatin1(params));
        QCOMPARE(m_haptics->styles, (QList<Style>{Style::Heavy, Style::Medium, Style::Light, Style::Light, Style::Light}));
        // The five short calls must add nothing to `vibrations`, which the long call alone raises,
        // to 1.
        QCOMPARE(m_haptics->vibrations, 0);
        m_stage.call(QStringLiteral("vibrateLong"), "{}");
        QCOMPARE(m_haptics->vibrations, 1);
    }

    // The text goes on the clipboard, the page hears back first, then "内容已复制" shows for a while.
    void clipboardRoundTrip()
    {
        m_stage.call(QStringLiteral("setClipboardData"), R"({"data":"订单号 E20261229001"})");
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"setClipboardData:ok"})"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("订单号 E20261229001"));
        auto *toast = m_stage.page()->findChild<PZPToastHud *>();
        QVERIFY(toast && toast->isVisible());
        QCOMPARE(toast->label()->text(), QStringLiteral("内容已复制"));
        // The toast deletes itself, so the raw pointer must not be used past this point; the
        // `QPointer` shows when it has gone.
        QPointer<PZPToastHud> gone(toast);
        QTRY_VERIFY(!gone);
        // Drops the answer to the first call, so that the comparison below sees only the one from
        // `getClipboardData`.
        m_stage.clearAnswers();
        m_stage.call(QStringLiteral("getClipboardData"), "{}");
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"getClipboardData:ok","data":"订单号 E20261229001"})"));
    }

    // The three names answer the same facts; the two synchronous ones exactly once.
    void systemInfo_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<int>("answers");
        // Expects two answers to one call; `systemInfo` checks the count and then the content of
        // the first.
        QTest::newRow("asynchronous") << "getSystemInfo" << 2;
        QTest::newRow("sync") << "getSystemInfoSync" << 1;
        QTest::newRow("async, answered synchronously") << "getSystemInfoAsync" << 1;
    }
    void systemInfo()
    {
        QFETCH(QString, api);
        QFETCH(int, answers);
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        permissions->statuses.insert(int(platform::SystemPermissions::Kind::Album), platform::SystemPermissions::Authorized);
        permissions->statuses.insert(int(platform::SystemPermissions::Kind::Location), platform::SystemPermissions::AuthorizedWhenInUse);
        platform::SystemPermissions::setInstance(std::move(permissions));
        m_stage.call(api, "{}");
        // Taken out before the checks: a failing check returns from the function at once and would
        // leave the replacement in place for later rows.
        platform::SystemPermissions::setInstance(nullptr);
        // Also guards the `first()` calls below, which need a list that is not empty.
        QCOMPARE(m_stage.answers().size(), answers);
        QCOMPARE(m_stage.answers().first().value(QStringLiteral("tag")).toString(), QStringLiteral("success"));
        const QJsonObject info = m_stage.answers().first().value(QStringLiteral("body")).toObject();
        // All three names answer with "getSystemInfo:ok", not with the name that was called.
        QCOMPARE(info.value(QStringLiteral("errMsg")).toString(), QStringLiteral("getSystemInfo:ok"));
        QCOMPARE(info.value(QStringLiteral("SDKVersion")).toString(), QStringLiteral("1.0.1"));
        QCOMPARE(info.value(QStringLiteral("platform")).toString(), QStringLiteral("iOS"));
        QCOMPARE(info.value(QStringLiteral("brand")).toString(), QStringLiteral("iPhone"));
        QCOMPARE(info.value(QStringLiteral("windowWidth")).toDouble(), 375.0);
        QCOMPARE(info.value(QStringLiteral("windowHeight")).toDouble(), 812.0);
        QCOMPARE(info.value(QStringLiteral("deviceOrientation")).toString(), QStringLiteral("portrait"));
        // Numbers and booleans stay apart in one answer.
        QCOMPARE(info.value(QStringLiteral("albumAuthorized")), QJsonValue(1));
        // No camera status was inserted above, and that reads as 0.
        QCOMPARE(info.value(QStringLiteral("cameraAuthorized")), QJsonValue(0));
        // `AuthorizedWhenInUse` is enough to count as authorized.
        QCOMPARE(info.value(QStringLiteral("locationAuthorized")), QJsonValue(1));
        QCOMPARE(info.value(QStringLiteral("locationEnabled")), QJsonValue(true));
        // Only the type is checked here and in the next line; the value is left open.
        QVERIFY(info.value(QStringLiteral("wifiEnabled")).isBool());
        QVERIFY(info.value(QStringLiteral("notificationAuthorized")).isBool());
        QVERIFY(info.value(QStringLiteral("system")).toString().contains(QLatin1Char(' ')));
    }
};

// The class has `Q_OBJECT` in a .cpp file, so the .moc include after this line is needed for its
// meta-object code.
QN_TEST_MAIN(tst_PZPDeviceApis)
#include "tst_PZPDeviceApis.moc"

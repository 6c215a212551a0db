// The permissions as a mini program's page sees them, through the dispatch: the settings answer
// for the platform's states, and authorize answered at once for a granted or refused permission
// and, for one never asked, after the user's tap on the container's dialog and the platform's
// answer.

#include "QNTestMain.h"
#include "QNTestInput.h"
#include "PZAnimationClock.h"
#include "PZPApiHandlers.h"
#include "PZPModalView.h"
#include "PZPUIApiHandlers.h"
#include "SystemPermissions.h"
#include "PZPTestApiStage.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

class tst_PZPAuthorizationApis : public QObject
{
    Q_OBJECT

    PZPTestApiStage m_stage;
    // Not owned: SystemPermissions holds the object. Valid from init() to cleanup(), and not to be
    // used in between rows.
    platform::MemorySystemPermissions *m_permissions = nullptr;

    // Sets the state a call will find. A kind left unset counts as not asked yet, which
    // authorizeAsks() relies on.
    void setStatus(platform::SystemPermissions::Kind kind, int status) { m_permissions->statuses.insert(int(kind), status); }

private Q_SLOTS:
    void initTestCase()
    {
        // Set before a page is shown, so that the tests do not have to sit through animations.
        PZAnimationClock::setInstant(true);
        PZPApiHandlers::registerClasses();
        // The dialog needs the UI handlers as well as the general ones.
        PZPUIApiHandlers::registerClasses();
    }

    void init()
    {
        // Later checks compare the stage's full list of answers, so one left from the row before
        // would break them.
        m_stage.clearAnswers();
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        // Taken before the move, after which the unique_ptr is empty.
        m_permissions = permissions.get();
        platform::SystemPermissions::setInstance(std::move(permissions));
        QVERIFY(m_stage.showPage());
    }

    void cleanup()
    {
        // The page is closed while the permissions are still set, so nothing on it outlasts the
        // object it may ask.
        m_stage.closePage();
        platform::SystemPermissions::setInstance(nullptr);
    }

    void settings_data()
    {
        using S = platform::SystemPermissions::Status;
        QTest::addColumn<QList<int>>("states"); // location, contacts, microphone, album, camera
        QTest::addColumn<QString>("auth");
        // Some values do not follow the five states: userInfo, invoice and invoiceTitle are 1 and
        // werun is 0 in all three rows. The other five are 0 until granted.
        QTest::newRow("nothing asked") << QList<int>{S::NotDetermined, S::NotDetermined, S::NotDetermined, S::NotDetermined, S::NotDetermined}
                                       << R"({"scope.userInfo":1,"scope.userLocation":0,"scope.address":0,"scope.invoice":1,"scope.invoiceTitle":1,"scope.werun":0,"scope.record":0,"scope.writePhotosAlbum":0,"scope.camera":0})";
        QTest::newRow("all granted") << QList<int>{S::Authorized, S::Authorized, S::Authorized, S::Authorized, S::Authorized}
                                     << R"({"scope.userInfo":1,"scope.userLocation":1,"scope.address":1,"scope.invoice":1,"scope.invoiceTitle":1,"scope.werun":0,"scope.record":1,"scope.writePhotosAlbum":1,"scope.camera":1})";
        // Location while in use counts as granted. Limited access to the album does not, and
        // counts as 0 like denied and restricted.
        QTest::newRow("location in use, others refused")
            << QList<int>{S::AuthorizedWhenInUse, S::Denied, S::Restricted, S::Limited, S::Denied}
            << R"({"scope.userInfo":1,"scope.userLocation":1,"scope.address":0,"scope.invoice":1,"scope.invoiceTitle":1,"scope.werun":0,"scope.record":0,"scope.writePhotosAlbum":0,"scope.camera":0})";
    }
    void settings()
    {
        using K = platform::SystemPermissions::Kind;
        QFETCH(QList<int>, states);
        QFETCH(QString, auth);
        // The same order as the states in the rows; changing one without the other would give a
        // kind its neighbour's state.
        const QList<K> kinds{K::Location, K::Contacts, K::Microphone, K::Album, K::Camera};
        for (int i = 0; i < kinds.size(); ++i)
            setStatus(kinds.at(i), states.at(i));
        m_stage.call(QStringLiteral("getSetting"), "{}");
        // The whole answer is compared, so an extra or absent scope fails the test as well as a
        // wrong value.
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("success"),
                                     QStringLiteral(R"({"errMsg":"getSetting:ok","authSetting":%1,"subscriptionsSetting":{"mainSwitch":1}})").arg(auth)));
        // Whole numbers, not booleans.
        QVERIFY(m_stage.answers().first().value(QStringLiteral("body")).toObject().value(QStringLiteral("authSetting")).toObject().value(QStringLiteral("scope.userInfo")).isDouble());
    }

    // Answered without asking: granted, refused, or a scope that is never asked for.
    void authorizeAtOnce_data()
    {
        using S = platform::SystemPermissions::Status;
        QTest::addColumn<QString>("scope");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("body");
        QTest::newRow("camera granted") << "scope.camera" << int(S::Authorized) << "success" << R"({"errMsg":"authorize:ok"})";
        QTest::newRow("camera denied") << "scope.camera" << int(S::Denied) << "fail" << R"({"errMsg":"authorize:fail auth deny"})";
        // Restricted and denied get the same answer, so the page cannot tell them apart.
        QTest::newRow("album restricted") << "scope.writePhotosAlbum" << int(S::Restricted) << "fail" << R"({"errMsg":"authorize:fail auth deny"})";
        QTest::newRow("album granted") << "scope.writePhotosAlbum" << int(S::Authorized) << "success" << R"({"errMsg":"authorize:ok"})";
        // For record and location authorize answers ok whatever the platform says, while
        // getSetting reports the same denied state as 0.
        QTest::newRow("record even when denied") << "scope.record" << int(S::Denied) << "success" << R"({"errMsg":"authorize:ok"})";
        QTest::newRow("location even when denied") << "scope.userLocation" << int(S::Denied) << "success" << R"({"errMsg":"authorize:ok"})";
    }
    void authorizeAtOnce()
    {
        using K = platform::SystemPermissions::Kind;
        QFETCH(QString, scope);
        QFETCH(int, status);
        QFETCH(QString, tag);
        QFETCH(QString, body);
        // The four kinds get the row's state together, so none of them is left unasked and able to
        // bring up a dialog.
        for (K kind : {K::Camera, K::Album, K::Microphone, K::Location})
            setStatus(kind, status);
        m_stage.call(QStringLiteral("authorize"), QStringLiteral("{\"scope\":\"%1\"}").arg(scope));
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(tag, body));
        // No dialog and no request to the platform: the answer has to come from the known state or
        // the scope alone.
        QVERIFY(!m_stage.page()->findChild<PZPModalView *>());
        QVERIFY(m_permissions->requested.isEmpty());
    }

    // Never asked: the dialog first; cancel never reaches the platform.
    void authorizeAsks_data()
    {
        using S = platform::SystemPermissions::Status;
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("platformAnswer");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("body");
        QTest::newRow("camera allowed") << "scope.camera" << "请授权使用你的摄像头" << true << int(S::Authorized) << "success"
                                        << R"({"errMsg":"authorize:ok"})";
        QTest::newRow("camera refused by the platform") << "scope.camera" << "请授权使用你的摄像头" << true << int(S::Denied) << "fail"
                                                        << R"({"errMsg":"authorize:fail auth deny"})";
        // The platform would grant here, so "auth deny" can come from the cancel button alone. Had
        // the request gone through, the answer would be ok.
        QTest::newRow("camera cancelled") << "scope.camera" << "请授权使用你的摄像头" << false << int(S::Authorized) << "fail"
                                          << R"({"errMsg":"authorize:fail auth deny"})";
        QTest::newRow("album allowed") << "scope.writePhotosAlbum" << "请授权使用你的相册" << true << int(S::Authorized) << "success"
                                       << R"({"errMsg":"authorize:ok"})";
        // The user agrees and the platform grants part of the album, which is still a refusal, in
        // line with the 0 that getSetting gives.
        QTest::newRow("album limited") << "scope.writePhotosAlbum" << "请授权使用你的相册" << true << int(S::Limited) << "fail"
                                       << R"({"errMsg":"authorize:fail auth deny"})";
    }
    // Goes through the steps in order: call, dialog, tap, platform, answer, and checks at each
    // point that the next has not happened early.
    void authorizeAsks()
    {
        QFETCH(QString, scope);
        QFETCH(QString, title);
        QFETCH(bool, confirm);
        QFETCH(int, platformAnswer);
        QFETCH(QString, tag);
        QFETCH(QString, body);
        const auto kind = scope == QLatin1String("scope.camera") ? platform::SystemPermissions::Kind::Camera
                                                                 : platform::SystemPermissions::Kind::Album;
        // The platform's answer is laid ready before the call. The state itself stays unset, since
        // a known one would be answered without a dialog.
        m_permissions->answers.insert(int(kind), platformAnswer);
        m_stage.call(QStringLiteral("authorize"), QStringLiteral("{\"scope\":\"%1\"}").arg(scope));
        // The page has to wait: nothing is answered while the dialog is open.
        QVERIFY(m_stage.answers().isEmpty());
        // The dialog deletes itself later, and the QPointer then turns null instead of dangling.
        QPointer<PZPModalView> prompt = m_stage.page()->findChild<PZPModalView *>();
        QVERIFY(prompt);
        QCOMPARE(prompt->titleLabel()->text(), title);
        // The tap waits until the dialog is fully shown.
        QTRY_COMPARE(prompt->dimming(), 1.0);
        QN_TAP(confirm ? prompt->confirmBtn() : prompt->cancelBtn());
        QTRY_COMPARE(m_stage.answers(), PZPTestApiStage::answered(tag, body));
        // Confirming asks the platform once, for this kind; cancelling leaves the record empty.
        QCOMPARE(m_permissions->requested, confirm ? QList<int>{int(kind)} : QList<int>{});
        // Checked after the answer and with a wait, as the dialog may go in a later turn of the
        // event loop.
        QTRY_VERIFY(!prompt);
    }
};

QN_TEST_MAIN(tst_PZPAuthorizationApis)
#include "tst_PZPAuthorizationApis.moc"

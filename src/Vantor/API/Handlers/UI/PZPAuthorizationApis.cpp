/*
 * Translates the platform's permission states into scope names and answers pages with them. One
 * function builds the settings answer, and both the plain query and the return from the system's
 * settings page send it. Asking for a permission looks at the current state first, then shows the
 * container's dialog, and only after a yes there makes the platform's own request. Handlers that
 * answer later hold themselves until the answer is out.
 */
#include "PZPAuthorizationApis.h"

#include "PZPModalView.h"
#include "SystemPermissions.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace {

using Kind = platform::SystemPermissions::Kind;

QVariantMap authorizationAnswer(const QString &errMsg) { return {{QStringLiteral("errMsg"), errMsg}}; }

bool authorizationGranted(Kind kind)
{
    const int status = platform::SystemPermissions::instance().status(kind);
    // A location allowed only while the app is in use counts as granted; the other kinds need the
    // full Authorized.
    if (kind == Kind::Location)
        return status == platform::SystemPermissions::Authorized || status == platform::SystemPermissions::AuthorizedWhenInUse;
    return status == platform::SystemPermissions::Authorized;
}

} // namespace

QVariantMap PZGetSettingApi::settingAnswer()
{
    // The page gets the numbers 1 and 0, not true and false. The scopes with a fixed number below
    // have no platform state behind them.
    auto bit = [](bool on) { return on ? 1 : 0; };
    const QVariantMap auth{
        {QStringLiteral("scope.userInfo"), 1},
        {QStringLiteral("scope.userLocation"), bit(authorizationGranted(Kind::Location))},
        {QStringLiteral("scope.address"), bit(authorizationGranted(Kind::Contacts))},
        {QStringLiteral("scope.invoice"), 1},
        {QStringLiteral("scope.invoiceTitle"), 1},
        {QStringLiteral("scope.werun"), 0},
        {QStringLiteral("scope.record"), bit(authorizationGranted(Kind::Microphone))},
        {QStringLiteral("scope.writePhotosAlbum"), bit(authorizationGranted(Kind::Album))},
        {QStringLiteral("scope.camera"), bit(authorizationGranted(Kind::Camera))},
    };
    return {{QStringLiteral("errMsg"), QStringLiteral("getSetting:ok")},
            {QStringLiteral("authSetting"), auth},
            {QStringLiteral("subscriptionsSetting"), QVariantMap{{QStringLiteral("mainSwitch"), 1}}}};
}

void PZGetSettingApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    success()(settingAnswer());
}

void PZOpenSettingApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    platform::SystemPermissions::instance().openSettings({});
    holdUntilReleased();
    // Answered once, when the user comes back to the app.
    auto *watch = new QObject(this);
    // The connection hangs on watch, so deleting watch ends it and a second return to the app
    // sends nothing. As a child of the handler, watch also goes when the handler does.
    connect(qApp, &QGuiApplication::applicationStateChanged, watch, [this, watch](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            return;
        delete watch;
        success()(PZGetSettingApi::settingAnswer());
        release();
    });
}

void PZAuthorizeApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QString scope = vueParams().value(QStringLiteral("scope")).toString();
    Kind kind;
    QString title;
    QString content;
    if (scope == QLatin1String("scope.writePhotosAlbum")) {
        kind = Kind::Album;
        title = QStringLiteral("请授权使用你的相册");
        content = QStringLiteral("获取相册内容");
    } else if (scope == QLatin1String("scope.camera")) {
        kind = Kind::Camera;
        title = QStringLiteral("请授权使用你的摄像头");
        content = QStringLiteral("获取摄录的照片及视频");
    } else {
        // Only the album and the camera are looked up; another scope, or none at all, is answered
        // ok without asking the platform.
        success()(authorizationAnswer(QStringLiteral("authorize:ok")));
        return;
    }
    const QString deny = QStringLiteral("authorize:fail auth deny");
    const int status = platform::SystemPermissions::instance().status(kind);
    if (status == platform::SystemPermissions::Authorized) {
        success()(authorizationAnswer(QStringLiteral("authorize:ok")));
        return;
    }
    QWidget *page = qobject_cast<QWidget *>(currentVC());
    // A permission already refused is not asked for again, and without a page there is nothing to
    // put the dialog over. Both count as a denial.
    if (status != platform::SystemPermissions::NotDetermined || !page) {
        fail()(authorizationAnswer(deny));
        return;
    }
    QPointer<PZAuthorizeApi> self(this);
    auto answer = [self, deny](bool granted) {
        if (!self)
            return;
        if (granted)
            self->success()(authorizationAnswer(QStringLiteral("authorize:ok")));
        else
            self->fail()(authorizationAnswer(deny));
        // Tested again because the page's callback has just run and may have destroyed the
        // handler.
        if (self)
            self->release();
    };
    PZPModalView *prompt = PZPModalView::modalViewWithFrame(
        page->rect(), title, content,
        [answer, kind] {
            // The album answers its state, the camera a yes or a no.
            platform::SystemPermissions::instance().request(kind, [answer, kind](bool granted, int after) {
                answer(kind == Kind::Camera ? granted : after == platform::SystemPermissions::Authorized);
            });
        },
        [answer] { answer(false); });
    // Held only here, past the early returns, which therefore need no release, and before the
    // dialog can call back.
    holdUntilReleased();
    prompt->show(page);
}

#include "moc_PZPAuthorizationApis.cpp"

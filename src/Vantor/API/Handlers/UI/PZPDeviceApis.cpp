/*
 * Serves a page's requests for a phone call, a vibration and the clipboard, and turns down those
 * for a location. Every handler passes its parameters and completion handler to the base class
 * first and then answers through success or fail with an errMsg. All of them answer within the
 * call except the phone call, which holds itself until the user has chosen on the sheet.
 */
#include "PZPDeviceApis.h"

#include "Haptics.h"
#include "PZPSheetAlertView.h"
#include "PZPToast.h"
#include "UrlOpener.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

namespace {

QVariantMap deviceAnswer(const QString &errMsg) { return {{QStringLiteral("errMsg"), errMsg}}; }

// Only the characters of a dialled number: nothing a page sends can turn the address into
// another kind of request.
bool deviceDialable(const QString &number)
{
    // Built once and kept for later calls. The plus sign asks for at least one character, so an
    // empty number fails; "+86-10" passes and "10 086" does not.
    static const QRegularExpression dialable(QStringLiteral("^[0-9+*#-]+$"));
    return dialable.match(number).hasMatch();
}

} // namespace

void PZMakePhoneCallApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    // completionHandler is moved away here, so from now on the answer can only go out through
    // success or fail.
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap p = vueParams();
    // Only a missing key is this error. A number sent as 10086 instead of text passes, since
    // toString makes "10086" of it.
    if (!p.contains(QStringLiteral("phoneNumber"))) {
        fail()(deviceAnswer(QStringLiteral("makePhoneCall:fail parameter error: parameter.phoneNumber should be String instead of Undefined;")));
        return;
    }
    const QString number = p.value(QStringLiteral("phoneNumber")).toString();
    if (!deviceDialable(number)) {
        fail()(deviceAnswer(QStringLiteral("makePhoneCall:fail 电话号码只能包含数字和 + * # -")));
        return;
    }
    // "#" would start the address's fragment: it goes in escaped.
    const QUrl address = QUrl::fromEncoded(QByteArray("tel:") + number.toLatin1().replace('#', "%23"));
    // For *#06# the address is now tel:*%2306%23. Asked before the sheet appears, so that the user
    // is not made to confirm a call that cannot be opened.
    if (!platform::UrlOpener::canOpen(address)) {
        fail()(deviceAnswer(QStringLiteral("makePhoneCall:fail cancel")));
        return;
    }
    QPointer<PZMakePhoneCallApi> self(this);
    auto finish = [self](bool called) {
        if (!self)
            return;
        if (called)
            self->success()(deviceAnswer(QStringLiteral("makePhoneCall:ok")));
        else
            self->fail()(deviceAnswer(QStringLiteral("makePhoneCall:fail cancel")));
        if (self)
            self->release();
    };
    // open runs before finish looks at the handler: a confirmed call goes out even if the handler
    // is gone, and just the answer is dropped. An ok means that the address was opened, not that
    // anybody picked up.
    PZPSheetAlertView *sheet = PZPSheetAlertView::sheetAlertViewWithAlertText(
        number, {QStringLiteral("呼叫")}, [finish, address](int, const QString &) { finish(platform::UrlOpener::open(address)); },
        [finish] { finish(false); });
    if (!sheet) {
        fail()(deviceAnswer(QStringLiteral("makePhoneCall:fail cancel")));
        return;
    }
    holdUntilReleased();
    sheet->show();
}

void PZVibrateLongApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    platform::Haptics::shared()->vibrate();
    success()(deviceAnswer(QStringLiteral("vibrateLong:ok")));
}

void PZVibrateShortApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QString type = vueParams().value(QStringLiteral("type")).toString();
    using Style = platform::Haptics::ImpactStyle;
    // A missing or unknown type falls through to Light.
    const Style style = type == QLatin1String("heavy") ? Style::Heavy : type == QLatin1String("medium") ? Style::Medium : Style::Light;
    platform::Haptics::shared()->impact(style);
    success()(deviceAnswer(QStringLiteral("vibrateShort:ok")));
}

void PZSetClipboardDataApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap p = vueParams();
    if (!p.contains(QStringLiteral("data"))) {
        fail()(deviceAnswer(QStringLiteral("setClipboardData:fail parameter error: parameter.data should be String instead of Undefined;")));
        return;
    }
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(p.value(QStringLiteral("data")).toString());
    // A weak pointer, because the page's callback runs in success below and may close the page
    // before the toast is added.
    QPointer<QWidget> page = qobject_cast<QWidget *>(currentVC());
    success()(deviceAnswer(QStringLiteral("setClipboardData:ok")));
    if (page) {
        PZPToastHud *toast = PZPToast::showTextHudAddedTo(page);
        toast->setLabelText(QStringLiteral("内容已复制"));
        toast->hideAfterDelay(1.0);
    }
}

void PZGetClipboardDataApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    QVariantMap body = deviceAnswer(QStringLiteral("getClipboardData:ok"));
    const QString text = QGuiApplication::clipboard() ? QGuiApplication::clipboard()->text() : QString();
    // An empty clipboard is no failure: the answer is ok without a "data" entry.
    if (!text.isEmpty())
        body.insert(QStringLiteral("data"), text);
    success()(body);
}

void PZGetLocationApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    // No location is offered; a page waiting for one would wait for ever.
    fail()(deviceAnswer(QStringLiteral("getLocation:fail 暂不支持获取位置")));
}

#include "moc_PZPDeviceApis.cpp"

#include "PZPNavigationBarApis.h"

#include "PZAnimationClock.h"
#include "PZPLoadingTitleView.h"
#include "QNEasing.h"
#include "QNHexColor.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "SoftKeyboard.h"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QInputMethod>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QVariantAnimation>

namespace {
// The platform's time for showing or hiding a navigation bar.
constexpr double kBarHideShowSeconds = 0.2;

QVariantMap barAnswer(const QString &errMsg) { return {{QStringLiteral("errMsg"), errMsg}}; }

QWidget *barPage(QObject *currentVC) { return qobject_cast<QWidget *>(currentVC); }

PZPLoadingTitleView *barTitleView(QObject *currentVC)
{
    QWidget *page = barPage(currentVC);
    return page ? qobject_cast<PZPLoadingTitleView *>(QNNavigationViewController::titleView(page)) : nullptr;
}

QNNavigationViewController *barNavigation(QObject *currentVC)
{
    QWidget *page = barPage(currentVC);
    return page ? QNNavigationViewController::navigationControllerOf(page) : nullptr;
}

// The platform's view-animation curves by the page's name for them; any other name runs linear.
QEasingCurve barCurve(const QString &timingFunc)
{
    if (timingFunc == QLatin1String("easeIn"))
        return QNEasing::in();
    if (timingFunc == QLatin1String("easeOut"))
        return QNEasing::out();
    if (timingFunc == QLatin1String("easeInOut"))
        return QNEasing::inOut();
    return QEasingCurve(QEasingCurve::Linear);
}

// The colour a fraction `t` of the way from `from` to `to`.
QColor barMix(const QColor &from, const QColor &to, double t)
{
    auto at = [t](double a, double b) { return a + (b - a) * t; };
    return QColor::fromRgbF(float(at(from.redF(), to.redF())), float(at(from.greenF(), to.greenF())), float(at(from.blueF(), to.blueF())),
                            float(at(from.alphaF(), to.alphaF())));
}

// Shows or hides the navigation bar animated: it slides its height open or shut over the
// platform's bar time, then stays as asked.
void barSetHidden(QNNavigationViewController *navigation, bool hidden)
{
    QPointer<QNNavigationBar> bar = navigation->navigationBar();
    if (!bar || bar->isVisible() != hidden) {
        navigation->setNavigationBarHidden(hidden);
        return;
    }
    QPointer<QNNavigationViewController> guard(navigation);
    // Its height as laid out (kept while hidden), or as it asks for.
    const int full = bar->height() > 0 ? bar->height() : bar->sizeHint().height();
    const int minimum = bar->minimumHeight();
    const int maximum = bar->maximumHeight();
    if (!hidden) {
        bar->setFixedHeight(0);
        navigation->setNavigationBarHidden(false);
    }
    auto *slide = new QVariantAnimation(bar);
    slide->setStartValue(hidden ? full : 0);
    slide->setEndValue(hidden ? 0 : full);
    slide->setDuration(PZAnimationClock::milliseconds(kBarHideShowSeconds));
    slide->setEasingCurve(PZAnimationClock::easeInOut());
    QObject::connect(slide, &QVariantAnimation::valueChanged, bar, [bar](const QVariant &value) {
        if (bar)
            bar->setFixedHeight(value.toInt());
    });
    QObject::connect(slide, &QVariantAnimation::finished, bar, [bar, guard, hidden, minimum, maximum] {
        if (guard && hidden)
            guard->setNavigationBarHidden(true);
        if (bar) {
            bar->setMinimumHeight(minimum);
            bar->setMaximumHeight(maximum);
        }
    });
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

QPointer<PZOnKeyboardHeightChangeApi> &keyboardListener()
{
    static QPointer<PZOnKeyboardHeightChangeApi> listener;
    return listener;
}

} // namespace

void PZSetNavigationBarTitleApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    if (!vueParams().contains(QStringLiteral("title"))) {
        fail()(barAnswer(QStringLiteral("setNavigationBarTitle:fail parameter error: parameter.title should be String instead of Undefined;")));
        return;
    }
    if (PZPLoadingTitleView *title = barTitleView(currentVC()))
        title->setTitle(vueParams().value(QStringLiteral("title")).toString());
    success()(barAnswer(QStringLiteral("setNavigationBarTitle:ok")));
}

void PZSetNavigationBarColorApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap p = vueParams();
    const QString front = p.value(QStringLiteral("frontColor")).toString();
    const QString background = p.value(QStringLiteral("backgroundColor")).toString();
    if (front.isEmpty()) {
        fail()(barAnswer(QStringLiteral("setNavigationBarColor:fail parameter error: parame.frontColor should be String instead of Undefined;")));
        return;
    }
    if (background.isEmpty()) {
        fail()(barAnswer(
            QStringLiteral("setNavigationBarColor:fail parameter error: parame.backgroundColor should be String instead of Undefined;")));
        return;
    }
    const QString lower = front.toLower();
    if (lower != QLatin1String("#ffffff") && lower != QLatin1String("#000000")) {
        fail()(barAnswer(QStringLiteral("setNavigationBarColor:fail invalid frontColor %1").arg(front)));
        return;
    }
    const QVariantMap animation = p.value(QStringLiteral("animation")).toMap();
    const double seconds = static_cast<float>(animation.value(QStringLiteral("duration")).toFloat()) / 1000.0;
    // One animation of that time and curve carries the title colour and the bar tint.
    QPointer<PZPLoadingTitleView> title = barTitleView(currentVC());
    const std::optional<QColor> titleColour = QNHexColor::colorWithHexString(front);
    QNNavigationViewController *navigation = barNavigation(currentVC());
    QPointer<QNNavigationBar> bar = navigation ? navigation->navigationBar() : nullptr;
    const std::optional<QColor> tint = QNHexColor::colorWithHexString(background);
    const QColor titleFrom = title ? title->titleColor() : QColor();
    const QColor tintFrom = bar ? bar->barColor() : QColor();
    auto step = [title, titleColour, titleFrom, bar, tint, tintFrom](double t) {
        if (title && titleColour)
            title->setTitleColor(barMix(titleFrom.isValid() ? titleFrom : *titleColour, *titleColour, t));
        if (bar && tint)
            bar->setBarColor(barMix(tintFrom.isValid() ? tintFrom : *tint, *tint, t));
    };
    const int duration = seconds > 0 ? PZAnimationClock::milliseconds(seconds) : 0;
    if (duration == 0 || (!title && !bar)) {
        step(1.0);
    } else {
        auto *change = new QVariantAnimation(bar ? static_cast<QObject *>(bar.data()) : title.data());
        change->setStartValue(0.0);
        change->setEndValue(1.0);
        change->setEasingCurve(barCurve(animation.value(QStringLiteral("timingFunc")).toString()));
        change->setDuration(duration);
        QObject::connect(change, &QVariantAnimation::valueChanged, change, [step](const QVariant &value) { step(value.toDouble()); });
        QObject::connect(change, &QVariantAnimation::finished, change, [step] { step(1.0); });
        change->start(QAbstractAnimation::DeleteWhenStopped);
    }
    success()(barAnswer(QStringLiteral("setNavigationBarColor:ok")));
}

void PZShowNavigationBarApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    if (QNNavigationViewController *navigation = barNavigation(currentVC()))
        barSetHidden(navigation, false);
}

void PZHideNavigationBarApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    if (QNNavigationViewController *navigation = barNavigation(currentVC()))
        barSetHidden(navigation, true);
}

void PZShowNavigationBarLoadingApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    if (PZPLoadingTitleView *title = barTitleView(currentVC()))
        title->showLoading();
    success()(barAnswer(QStringLiteral("showNavigationBarLoading:ok")));
}

void PZHideNavigationBarLoadingApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    if (PZPLoadingTitleView *title = barTitleView(currentVC()))
        title->hideLoading();
    success()(barAnswer(QStringLiteral("hideNavigationBarLoading:ok")));
}

void PZHideKeyboardApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    if (QWidget *page = barPage(currentVC())) {
        // Whatever field of the page holds the keyboard gives it up.
        if (QWidget *focused = page->window()->focusWidget(); focused && (focused == page || page->isAncestorOf(focused)))
            focused->clearFocus();
    }
    if (QInputMethod *input = QGuiApplication::inputMethod())
        input->hide();
    success()(barAnswer(QStringLiteral("hideKeyboard:ok")));
}

void PZGetSelectedTextRangeApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    success()(barAnswer(QStringLiteral("getSelectedTextRange:ok")));
}

PZOnKeyboardHeightChangeApi::~PZOnKeyboardHeightChangeApi()
{
    QObject::disconnect(m_show);
    QObject::disconnect(m_hide);
}

void PZOnKeyboardHeightChangeApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    stopListening();
    platform::SoftKeyboard *keyboard = platform::SoftKeyboard::shared();
    m_show = connect(keyboard, &platform::SoftKeyboard::keyboardWillShow, this,
                     [this](double height, double duration) { sendEvent(duration, height); });
    m_hide = connect(keyboard, &platform::SoftKeyboard::keyboardWillHide, this, [this](double duration) { sendEvent(duration, 0); });
    keyboardListener() = this;
    holdUntilReleased();
}

void PZOnKeyboardHeightChangeApi::stopListening()
{
    PZOnKeyboardHeightChangeApi *listener = keyboardListener().data();
    keyboardListener().clear();
    if (!listener)
        return;
    QObject::disconnect(listener->m_show);
    QObject::disconnect(listener->m_hide);
    listener->release();
}

void PZOnKeyboardHeightChangeApi::sendEvent(double duration, double height)
{
    const CompletionHandler done = completionHandler();
    if (!done)
        return;
    const QJsonObject event{{QStringLiteral("duration"), duration}, {QStringLiteral("height"), height}};
    done(QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact)), QVariant());
}

void PZOffKeyboardHeightChangeApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    PZOnKeyboardHeightChangeApi::stopListening();
    if (const CompletionHandler done = this->completionHandler())
        done(QStringLiteral("{}"), QVariant());
}

// The container has no tab bar: these are taken and change nothing.
void PZShowTabBarApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    success()(barAnswer(QStringLiteral("showTabBar:ok")));
}

void PZHideTabBarApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    success()(barAnswer(QStringLiteral("hideTabBar:ok")));
}

void PZSetTabBarBadgeApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
}

void PZRemoveTabBarBadgeApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
}

void PZSetTabBarStyleApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
}

void PZSetTabBarItemApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
}

void PZShowTabBarRedDotApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
}

void PZHideTabBarRedDotApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
}

#include "moc_PZPNavigationBarApis.cpp"

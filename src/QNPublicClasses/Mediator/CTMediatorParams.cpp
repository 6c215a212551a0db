/*
 * Builds the parameter dictionaries the category classes send and carries their calls to the
 * shared CTMediator. A category shapes its dictionary with inPlace() or copy(), which both go
 * through setSuperController(), then passes it to perform() or openPage(). openPage() reads the
 * page back out of that dictionary when it has to report a miss. The installed presenter is the
 * one piece of state kept here.
 */
#include "CTMediatorParams.h"

#include "CTMediator.h"
#include "QNLog.h"

#include <QObject>
#include <QVariant>

namespace CTMediatorParams {

namespace {
// The function-local static is built on first use, so a presenter can be installed whatever the
// start-up order of other globals. Returning a reference lets the setter assign to it.
MissingPagePresenter &missingPagePresenter()
{
    static MissingPagePresenter presenter;
    return presenter;
}
} // namespace

void setSuperController(QVariantMap &params, QObject *controller)
{
    // A null controller also clears a key left by an earlier call, so a reused dictionary does not
    // name a stale page.
    const QString key = QString::fromLatin1(kSuperController);
    if (controller)
        params.insert(key, QVariant::fromValue(controller));
    else
        params.remove(key);
}

QVariantMap inPlace(QVariantMap *params, QObject *controller)
{
    QVariantMap fresh;
    QVariantMap &target = params ? *params : fresh;
    setSuperController(target, controller);
    // Returned by value: later changes to the result do not reach the caller's dictionary.
    return target;
}

QVariantMap copy(const QVariantMap &params, QObject *controller)
{
    QVariantMap result = params;
    setSuperController(result, controller);
    return result;
}

QObject *superController(const QVariantMap &params)
{
    // A missing key yields an invalid QVariant, which converts to nullptr.
    return params.value(QString::fromLatin1(kSuperController)).value<QObject *>();
}

QVariantMap taskParams(const std::optional<QString> &title, const QVariant &cyclicQuestId,
                       std::optional<bool> isAppointCustomer)
{
    QVariantMap params;
    if (title)
        params.insert(QStringLiteral("title"), *title);
    // Goes in even when invalid. With no title, id 7 and isAppointCustomer false, the result has
    // two keys: false is a value, only an absent optional is left out.
    params.insert(QStringLiteral("viewModel.cyclicQuestId"), cyclicQuestId);
    if (isAppointCustomer)
        params.insert(QStringLiteral("isAppointCustomer"), *isAppointCustomer);
    return params;
}

QVariant perform(const QString &target, const QString &action, const QVariantMap &params)
{
    return CTMediator::sharedInstance()->performTarget(target, action, params, false);
}


void setMissingPagePresenter(MissingPagePresenter presenter)
{
    missingPagePresenter() = std::move(presenter);
}

QVariant openPage(const QString &target, const QString &action, const QVariantMap &params)
{
    // Asked before the call: a target may be created (and dropped) by it.
    const bool reachable = CTMediator::sharedInstance()->canPerformTarget(target, action);
    const QVariant result = perform(target, action, params);
    // An unreachable action counts as a miss whatever it returned; a reachable one still misses
    // when it answers the fallback page.
    if (reachable && !CTMediator::isFallbackPage(result))
        return result;
    const QString name = target + QLatin1Char('/') + action;
    QNLog(QStringLiteral("CTMediator: no page %1").arg(name));
    if (missingPagePresenter())
        missingPagePresenter()(name, superController(params));
    return {};
}
} // namespace CTMediatorParams

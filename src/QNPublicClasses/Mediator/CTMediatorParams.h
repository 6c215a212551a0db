#pragma once
// The few fixed ways the mediator categories build an action's parameter dictionary around
// the page ("superController") the answering module opens its page from, and the one way they
// call an action.

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

class QObject;

namespace CTMediatorParams {
inline constexpr const char *kSuperController = "superController";

// Sets "superController" to `controller`; an absent controller removes the key.
void setSuperController(QVariantMap &params, QObject *controller);
// The caller's own dictionary gains the key (a new one is used when none is given); answers it.
QVariantMap inPlace(QVariantMap *params, QObject *controller);
// A new dictionary: a copy of the caller's with the key set; the caller's is left alone.
QVariantMap copy(const QVariantMap &params, QObject *controller);
// The page a dictionary names as "superController", or nullptr.
QObject *superController(const QVariantMap &params);
// What a guide or marketing task hands the page that serves it (in this module or another):
// "title" when given, "viewModel.cyclicQuestId" (the task id, as the caller holds it) and, for
// the tasks that name their customers, "isAppointCustomer".
QVariantMap taskParams(const std::optional<QString> &title, const QVariant &cyclicQuestId,
                       std::optional<bool> isAppointCustomer = std::nullopt);
// Runs the action on the shared mediator without keeping the target object.
QVariant perform(const QString &target, const QString &action, const QVariantMap &params);

// Answers a page the mediator could not open: `name` is "target/action", `controller` the
// page the call came from (may be null). The UI layer installs one at launch (the fallback
// page pushed from `controller`, or a toast); without one the miss is only logged.
using MissingPagePresenter = std::function<void(const QString &name, QObject *controller)>;
void setMissingPagePresenter(MissingPagePresenter presenter);
// perform() for an action that opens a page from the dictionary's "superController": when the
// target or action is not part of the app, the tap is answered by the missing-page presenter
// instead of doing nothing.
QVariant openPage(const QString &target, const QString &action, const QVariantMap &params);
} // namespace CTMediatorParams

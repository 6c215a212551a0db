/*
 * Adapts the host's alert controller to the simpler button numbering the media centre uses, and
 * plugs it into the domain registry. The shorter overloads fill in default titles and end in one
 * full alert and one full sheet function, which wrap the caller's completion and translate the
 * host's index. The install function has to run before the registry can show its warning or its
 * environment sheet.
 */
#include "MCNetworkAlertController.h"

#include "MCNetworkDomainManager.h"
#include "PZAlertController.h"
#include "PZButton.h"

// The completion receives 1 for the right button and 0 for the left one. A null left title is
// replaced by the default, whereas an empty one is passed on as it is.
PZAlertController *MCNetworkAlertController::alertWithTitle(const QString &title, const QString &message,
                                                            const QString &leftButtonTitle,
                                                            const QString &rightButtonTitle, bool rightHighlight,
                                                            CompleteBlock completeBlock)
{
    Q_UNUSED(rightHighlight) // the host always draws its confirm button as the preferred one
    const QString left = leftButtonTitle.isNull() ? QStringLiteral("确定") : leftButtonTitle;
    // The test is for null, not for empty: leaving the right title out asks for one button, while
    // an empty but non-null title still takes the two-button path below.
    if (rightButtonTitle.isNull()) {
        // One button: the host's confirm button stands for the left one.
        return PZAlertController::alertWithTitle(title, message, QString(), left,
                                                 [completeBlock](PZButton *, int) {
                                                     // The single button sits in the host's confirm
                                                     // position but stands for the left one, so the
                                                     // host's index is ignored and 0 is reported.
                                                     if (completeBlock)
                                                         completeBlock(0);
                                                 });
    }
    return PZAlertController::alertWithTitle(title, message, left, rightButtonTitle,
                                             [completeBlock](PZButton *, int index) {
                                                 // Anything other than the host's confirm index
                                                 // counts as the left button. The completion may be
                                                 // empty, as it is for the registry's warning, so it
                                                 // is tested before the call.
                                                 if (completeBlock)
                                                     completeBlock(index == PZAlertController::sureActionIndex ? 1 : 0);
                                             });
}

PZAlertController *MCNetworkAlertController::alertWithTitle(const QString &title, const QString &message,
                                                            const QString &leftButtonTitle,
                                                            const QString &rightButtonTitle,
                                                            CompleteBlock completeBlock)
{
    return alertWithTitle(title, message, leftButtonTitle, rightButtonTitle, false, std::move(completeBlock));
}

PZAlertController *MCNetworkAlertController::alertWithTitle(const QString &title, const QString &message,
                                                            CompleteBlock completeBlock)
{
    // The null right title selects the one-button form, so this completion can only receive 0.
    return alertWithTitle(title, message, QStringLiteral("确定"), QString(), false, std::move(completeBlock));
}

PZAlertController *MCNetworkAlertController::alertWithMessage(const QString &message, CompleteBlock completeBlock)
{
    return alertWithTitle(QString(), message, std::move(completeBlock));
}

// The completion receives the position of the chosen action in `actions`, starting at 0. With
// three actions, choosing the last gives 2.
PZAlertController *MCNetworkAlertController::sheetWithTitle(const QString &title, const QString &message,
                                                            const QStringList &actions, const QString &cancleTitle,
                                                            CompleteBlock completeBlock)
{
    // An empty cancel title is turned into a null one, so the host gets the same value whether the
    // caller passed an empty or a null text.
    return PZAlertController::sheetWithTitle(title, message, actions,
                                             cancleTitle.isEmpty() ? QString() : cancleTitle, QString(),
                                             [completeBlock](PZButton *, int index) {
                                                 if (completeBlock)
                                                     completeBlock(index >= 0 ? index : -1);
                                             });
}

PZAlertController *MCNetworkAlertController::sheetWithTitle(const QString &title, const QString &message,
                                                            const QStringList &actions, CompleteBlock completeBlock)
{
    return sheetWithTitle(title, message, actions, QStringLiteral("取消"), std::move(completeBlock));
}

// The registry holds no interface code of its own and reaches these dialogs only through the two
// callbacks set here. The functions called are static, so the lambdas capture no controller and
// cannot outlive one.
void MCNetworkAlertController::install()
{
    MCNetworkDomainManager::sharedManager().setPresenters(
        [](const QString &message) { alertWithMessage(message, nullptr); },
        [](const QString &title, const QStringList &actions, std::function<void(int)> chosen) {
            // The index is passed on unchanged: the titles come from the registry's main list in
            // order, so position n names entry n, and -1 tells the registry to leave the
            // environment as it is.
            sheetWithTitle(title, QString(), actions, [chosen](int index) {
                if (chosen)
                    chosen(index);
            });
        });
}

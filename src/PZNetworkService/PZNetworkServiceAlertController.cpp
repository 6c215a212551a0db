/*
 * Leads the short forms of alert and sheet to one full form each, which hands the request to the
 * installed presenter. Alerts end in the QVariant overload, where the texts are checked and the
 * left title gets its default. When a text is refused or no presenter is installed, the block is
 * dropped without being called, so a caller that waits for an answer has to look at the returned
 * bool.
 */
#include "PZNetworkServiceAlertController.h"

#include "QNLog.h"

namespace {
std::shared_ptr<PZNetworkServiceAlertController::Presenter> &presenter()
{
    // Created on first use, so a presenter can be installed at any point of start-up; the shared
    // pointer keeps it alive until it is replaced.
    static std::shared_ptr<PZNetworkServiceAlertController::Presenter> instance;
    return instance;
}

bool isTextOrAbsent(const QVariant &value)
{
    // The type itself is tested: a number such as 5 is refused although QVariant could convert it
    // to text.
    return !value.isValid() || value.isNull() || value.metaType().id() == QMetaType::QString;
}
} // namespace

void PZNetworkServiceAlertController::setPresenter(std::shared_ptr<Presenter> p)
{
    // A null pointer removes the presenter, and later calls are logged and answer false.
    presenter() = std::move(p);
}

bool PZNetworkServiceAlertController::alertWithMessage(const QString &message, Block block)
{
    return alertWithTitle(QString(), message, std::move(block));
}

bool PZNetworkServiceAlertController::alertWithTitle(const QString &title, const QString &message, Block block)
{
    return alertWithTitle(title, message, QStringLiteral("确定"), QString(), std::move(block));
}

bool PZNetworkServiceAlertController::alertWithTitle(const QString &title, const QString &message,
                                                     const QString &leftButtonTitle, const QString &rightButtonTitle,
                                                     Block block)
{
    // A null right title is passed on as absent, an empty one as text; both pass the check.
    return alertWithTitle(QVariant(title), QVariant(message), QVariant(leftButtonTitle),
                          rightButtonTitle.isNull() ? QVariant() : QVariant(rightButtonTitle), false, std::move(block));
}

bool PZNetworkServiceAlertController::alertWithTitle(const QVariant &title, const QVariant &message,
                                                     const QVariant &leftButtonTitle, const QVariant &rightButtonTitle,
                                                     bool rightHighlight, Block block)
{
    // The left title is not tested here because it has a fallback below.
    if (!isTextOrAbsent(title) || !isTextOrAbsent(message) || !isTextOrAbsent(rightButtonTitle))
        return false;
    QString left = leftButtonTitle.metaType().id() == QMetaType::QString ? leftButtonTitle.toString() : QString();
    // Covers an empty text as well as a value of another type, so the left button is never without
    // a title.
    if (left.isEmpty())
        left = QStringLiteral("确定");
    if (!presenter()) {
        // Logs the message because alertWithMessage leaves the title empty; sheets log their
        // title.
        QNLog(QStringLiteral("alert not shown (no window): %1").arg(message.toString()));
        return false;
    }
    // toString() turns an absent title into an empty string, so the presenter receives plain
    // strings.
    return presenter()->presentAlert(title.toString(), message.toString(), left, rightButtonTitle.toString(),
                                     rightHighlight, std::move(block));
}

bool PZNetworkServiceAlertController::sheetWithTitle(const QString &title, const QString &message,
                                                     const QStringList &actions, Block block)
{
    return sheetWithTitle(title, message, actions, QStringLiteral("取消"), std::move(block));
}

bool PZNetworkServiceAlertController::sheetWithTitle(const QString &title, const QString &message,
                                                     const QStringList &actions, const QString &cancleTitle,
                                                     Block block)
{
    if (!presenter()) {
        QNLog(QStringLiteral("sheet not shown (no window): %1").arg(title));
        return false;
    }
    // The presenter's own result is passed through, so false can also come from there.
    return presenter()->presentSheet(title, message, actions, cancleTitle, std::move(block));
}

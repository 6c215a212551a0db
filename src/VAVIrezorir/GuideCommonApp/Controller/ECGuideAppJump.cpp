#include "ECGuideAppJump.h"

#include "CTMediator.h"
#include "ECGuideAppJumpViewModel.h"
#include "QNCommonTool.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"
#include "QNString.h"

#include <QWidget>

namespace ECGuideAppJump {

void openApp(ECGuideAppJumpViewModel &jumpViewModel, QWidget *from, const QString &privilegeCode)
{
    const QNBaseWorkbenchModel entry = jumpViewModel.jumpModelWithjurisdictionCode(privilegeCode);
    QWidget *visible = QNCommonTool::getCurrentVC();
    if (!visible)
        visible = from;
    if (!entry.dispenseModules.isEmpty()) {
        const QString action = entry.dispenseModules.value(QStringLiteral("frameWorkAction")).toString();
        CTMediator *mediator = CTMediator::sharedInstance();
        // The table names the operation; only operations a module registered are called. One
        // that no module answers opens nothing and tells nothing (the page named beside it is
        // not a stand-in), the log alone keeps it.
        if (QNString::isEmpty(action) || !mediator->respondsToAction(action, 2)) {
            QNLog(QStringLiteral("common app %1: no operation \"%2\"").arg(privilegeCode, action));
            return;
        }
        QVariantMap params = entry.params;
        for (auto it = entry.dispenseModules.cbegin(); it != entry.dispenseModules.cend(); ++it)
            params.insert(it.key(), it.value());
        mediator->performAction(action, {QVariant::fromValue<QObject *>(visible), params});
        return;
    }
    if (!QNString::isEmpty(entry.jumpVCName))
        QNJumpVCViewModel::viewController(visible, entry.jumpVCName, jumpViewModel.params());
}

} // namespace ECGuideAppJump

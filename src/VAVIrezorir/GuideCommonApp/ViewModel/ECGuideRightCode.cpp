#include "ECGuideRightCode.h"

#include "QNPermissionCodes.h"

namespace ECGuideRightCode {

bool holds(const QString &rights, const QString &code)
{
    return QNPermissionCodes::holds(rights, code, QNPermissionCodes::Scope::WithSubScopes);
}

QString storedRights()
{
    return QNPermissionCodes::storedText();
}

} // namespace ECGuideRightCode

#include "QNKeyValueCellSupport.h"

#include "PZThemeManager.h"
#include "UIView_Copy.h"

#include <QWidget>

QColor QNKeyValueCellSupport::color(const QString &themeId)
{
    return PZThemeManager::tm_colorWithID(themeId);
}

QString QNKeyValueCellSupport::colorString(const QString &themeId)
{
    return PZThemeManager::colorStringWithID(themeId);
}

void QNKeyValueCellSupport::setCopyMenu(QWidget *label, bool on, const QString &text)
{
    if (!label)
        return;
    UIView_Copy::setIsShowCopy(label, on);
    UIView_Copy::setCopyString(label, on ? text : QString());
}

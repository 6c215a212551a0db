#pragma once
// The workbench API the tests answer from the sandbox gateway. Shared by the view model's and
// the controller's tests, which build as one translation unit.

#include "QNMWBViewModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace QNMWBTestAnswers {
inline const QString kAppsApi = QString::fromLatin1(QNMWBViewModel::kWorkbenchAppsApiName);

// The server's answer listing `modules`; `hidden` hides the workbench.
inline QJsonObject modulesAnswer(const QJsonArray &modules, bool hidden = false)
{
    return QJsonObject{{"code", 0}, {"msg", "success"},
                       {"data", QJsonObject{{"isHide", hidden}, {"workbenchList", modules}}}};
}
} // namespace QNMWBTestAnswers

#pragma once
// Opens a common app from its privilege code, as the common-apps block and the apps tab's
// category rows do: through the mediator when the entry names a registered operation, else by
// pushing the entry's page by name from the visible page (only a registered class, only its
// declared parameters). A name nothing answers to gets the missing-page toast. GUI thread.

#include <QString>

class ECGuideAppJumpViewModel;
class QWidget;

namespace ECGuideAppJump {
void openApp(ECGuideAppJumpViewModel &jumpViewModel, QWidget *from, const QString &privilegeCode);
}

#pragma once
// Choosing a store as a user does: in the store picker on screen (the page the workbench opens
// while no store is chosen, or the sheet its title opens), the store's row is looked for, further
// pages loaded by scrolling down, and tapped; done once the picker has closed. Failures are
// recorded at the calling line. GUI thread.

#include <QtGlobal>

class QWidget;

namespace ECTestStorePicker {
// The picker (page or sheet) under `window` at rest with its first page in; null when none
// comes as a user would wait for it.
QWidget *waitForPicker(QWidget *window);
// Store `storeId` tapped in the picker under `window`; true once the picker has closed.
[[nodiscard]] bool chooseStore(QWidget *window, qint64 storeId, const char *file = __builtin_FILE(),
                               int line = __builtin_LINE());
} // namespace ECTestStorePicker

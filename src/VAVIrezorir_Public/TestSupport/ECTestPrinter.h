#pragma once
// Scenario set-up for tests that print: the Bluetooth centrals the app makes become memory
// centrals with a receipt printer that connects at once and takes writes (service "FFE0",
// characteristic "FFE1"). GUI thread.

#include "BluetoothCentral.h"

#include <QList>

namespace ECTestPrinter {
// From now on every central the app makes is such a memory central, its radio in `*radioState`
// when made (read each time, so a case can change it; powered on when null), acknowledging each
// write at once when asked. Each is appended to `made`: the connection's state central first.
void install(QList<platform::MemoryBluetoothCentral *> &made, const int *radioState = nullptr,
             bool acknowledgeAtOnce = false);
// The process forgets its printing: the shared Bluetooth manager and the printer connection.
void reset();
// reset(), and the platform's own centrals again.
void uninstall();
} // namespace ECTestPrinter

#pragma once
// Turns SIGTERM and SIGINT into a clean quit of the application. The signal handler only writes
// the signal's number to a pipe (all a handler may safely do); a QSocketNotifier on the pipe's
// other end, on the main thread, calls QCoreApplication::quit(), so whatever waits for
// aboutToQuit (settings, queued events) is saved as on a quit from the window. Later signals
// only ask again: a Ctrl-C that reaches both scripts/run.sh and the app, and the SIGTERM that
// run.sh then sends, never cut the saving short (SIGKILL still ends a hung app). Main thread;
// the handlers stay installed for the process's life.

namespace QNQuitSignals {
// Installs the handlers; true when they are in place (also on later calls).
bool install();
// The last signal that asked the app to quit, 0 when none did.
int received();
} // namespace QNQuitSignals

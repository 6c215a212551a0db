// Process entry: the composition root (QNAppLaunch) launches the app and runs the event loop.
// Options:
//   --debug         print the debug log (requests, answers, routes); QN_DEBUG=1 does the same.
//                   Without it the app prints only what a user needs: warnings and errors.
//   --exit-after-first-paint   quit as soon as the first scene has been painted (start-up
//                   measurements); QN_EXIT_AFTER_FIRST_PAINT=1 does the same.
// The screens walk is a program of its own, built with the tests (tests/walk).

#include "QNAppLaunch.h"

int main(int argc, char *argv[])
{
    return QNAppLaunch::run(argc, argv, QN_APP_VERSION);
}

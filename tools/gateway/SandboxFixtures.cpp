// Kept apart so that only this file carries the source tree's absolute path: every other
// object of the gateway and its users stays the same in any clone and is found in the
// compiler cache.
#include "SandboxGateway.h"

QString SandboxGateway::defaultFixturesDir()
{
    return QStringLiteral(QN_GATEWAY_FIXTURES_DIR);
}

#include "ProcessGuard.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace platform {

bool ProcessGuard::disableCoreDumps()
{
    const bool notDumpable = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    // The hard limit too, so nothing later in the process can raise it again.
    const struct rlimit none = {0, 0};
    const bool noCore = ::setrlimit(RLIMIT_CORE, &none) == 0;
    return notDumpable && noCore;
}

} // namespace platform

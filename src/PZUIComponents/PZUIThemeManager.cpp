#include "PZUIThemeManager.h"

PZUIThemeManager *PZUIThemeManager::manager()
{
    // A function-local static is the once-only guard.
    static PZUIThemeManager instance;
    return &instance;
}

#include "PZPAppGlobal.h"

PZPAppGlobal &PZPAppGlobal::sharedPZPAppGlobal()
{
    static PZPAppGlobal global;
    return global;
}

void PZPAppGlobal::resetForTesting()
{
    *this = PZPAppGlobal();
}

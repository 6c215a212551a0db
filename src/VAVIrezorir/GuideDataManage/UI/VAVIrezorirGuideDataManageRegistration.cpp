#include "VAVIrezorirGuideDataManageRegistration.h"

#include "ECGuideWorkBenchDMController.h"
#include "QNClassRegistry.h"

namespace VAVIrezorir {
void registerGuideDataManage()
{
    QNClassRegistry::instance().registerClass<ECGuideWorkBenchDMController>();
}
} // namespace VAVIrezorir

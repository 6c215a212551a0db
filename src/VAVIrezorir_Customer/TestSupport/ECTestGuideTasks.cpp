/*
 * Brings the shared harness back to a known state before each guide task case and wraps staged
 * data as a gateway success. The harness reset comes first; when it fails, the session, fixtures
 * and toasts are left untouched.
 */
#include "ECTestGuideTasks.h"

#include "ECTestStore.h"
#include "QNPageHarness.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"
#include "SandboxGuideTaskCustomers.h"

#include <QtGlobal>

namespace ECTestGuideTasks {
bool resetCase(QNPageHarness &harness)
{
    if (!harness.reset()) {
        qWarning("ECTestGuideTasks: the harness did not reset");
        return false;
    }
    ECTestStore::actAsCounter(*harness.gateway());
    ECTestStore::actAsStoreOf(QStringLiteral("7002"));
    harness.gateway()->service<SandboxGuideTaskCustomers>().reset();
    QNTestToast::clearAll();
    return true;
}

QJsonObject envelope(const QJsonValue &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}
} // namespace ECTestGuideTasks

// Cost of the client side of one request (write the body, sign it through the engine's header
// hook, parse an envelope) against one loopback round trip through the sandbox
// gateway. The client side should cost at most 3% of the round trip in a Release build
// (result line: the ratio of interleaved rounds, target 0.03).

#include "PZNetworkDomainManager.h"
#include "PZNetworkServiceManager.h"
#include "PZNetworkTool.h"
#include "QNNetworkGlobal.h"
#include "QNRequestResponseRefactor.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SecureStorage.h"

#include "QNBenchRatio.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace {
QJsonObject businessParams()
{
    return {{"pageNum", 1}, {"pageSize", 10}, {"orderStatus", 2}, {"keyword", "连衣裙"},
            {"extendInfo", QJsonObject{{"source", "app"}}}};
}

const QByteArray kEnvelope =
    R"({"errcode":"0","errmsg":"success","globalTicket":"t","monitorTrackId":"m","data":{"list":[{"orderNo":"1","amount":"12.50"},{"orderNo":"2","amount":"3.00"}],"total":2}})";

// One request's client side, as the engine does it before and after the transfer.
void clientSideOnce(QNRequestResponseRefactor &hooks)
{
    auto model = PZNetworkRequestModel::create();
    model->business = QStringLiteral("gw");
    model->path = QStringLiteral("/test/echo");
    model->bodyData = hooks.refactorPOSTBody(businessParams(), {{"appApiName", "VAVIrezorir.order.list"}},
                                             model->bodyTimestamp);
    hooks.refactorRequestHeaderWithRequestModel(model);
    benchmark::DoNotOptimize(model->requestHeaders);
    auto dictionary = hooks.responseDictionaryWithResponseObject(kEnvelope, 0);
    auto response = PZNetworkResponseModel::modelWithResponseDictionary(*dictionary);
    hooks.responseModelUpdateFinishStatus(response);
    benchmark::DoNotOptimize(response.succeed());
}

void roundTripOnce()
{
    QEventLoop loop;
    PZNetworkServiceManager::requestBusiness(QStringLiteral("gw"), PZNetworkRequestModel::POST,
                                             QStringLiteral("/test/echo"), QString(), businessParams(), {}, false,
                                             false, 0, [&](bool, const PZNetworkResponseModel &) { loop.quit(); });
    loop.exec();
}

void BM_ClientSide(benchmark::State &state)
{
    QNRequestResponseRefactor hooks;
    for (auto _ : state)
        clientSideOnce(hooks);
}

void BM_LoopbackRoundTrip(benchmark::State &state)
{
    for (auto _ : state)
        roundTripOnce();
}
} // namespace

BENCHMARK(BM_ClientSide)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoopbackRoundTrip)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Measure the road, not the debug log.
    QLoggingCategory::setFilterRules(QStringLiteral("qn.debug=false"));
    QTemporaryDir dir;
    QNUserDefaults::setStandardPathForTesting(dir.filePath(QStringLiteral("defaults.ini")));
    platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
    PZNetworkTool::setDefoutAesKey(QStringLiteral("BenchDefaultKey1"));

    SandboxGateway gateway;
    if (!gateway.start(0))
        return 1;
    PZNetworkDomainManager::sharedManager().setNetworkBusiness(
        QStringLiteral("gw"), {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), gateway.baseUrl())});
    QNRequestResponseRefactor::install();
    // A signed-in session with a chosen store, so every identity block is built and signed.
    auto &session = QNNetworkGlobal::sharedInstance();
    session.setWid("9", "bench-token", "bench-salt", "bench-refresh", 7200, double(QDateTime::currentMSecsSinceEpoch()));
    session.setPid("11", "22", "门店", "", "");
    session.setVid("33", "节点", "2", "", "", "44");
    gateway.setSession({"9", "bench-token", "bench-salt", "bench-refresh", "BENCHKEY00000000", 7200});

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QNRequestResponseRefactor hooks;
    const qnbench::RatioRun ratios =
        qnbench::interleaveCallsRun(21, [&] { clientSideOnce(hooks); }, [] { roundTripOnce(); }, 0.05);
    qnbench::printRatio("client side vs loopback round trip", ratios, "<=", 0.03);
    gateway.stop();
    return 0;
}

// A 200-line cart answer on the real cart page, from the answer to the painted frame, against one
// JSON parse of the same body. The page runs on the in-process sandbox gateway (its first read of
// the cart goes through it); a round is what every cart edit does once its answer arrives: the
// body parsed, the cart service mapping and keeping it (handleShoppingCartResponse), the page
// rebuilding its rows, the table reloading and the window painting. The two sides alternate which
// goes first round by round (QNBenchRatio's interleave). Target: at most 3x the parse.

#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillShoppingCartViewController.h"
#include "PZAnimationClock.h"
#include "PZNetworkResponseModel.h"
#include "QNGlobalVariable.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include "QNBenchRatio.h"
#include "QNBenchSignedIn.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
constexpr int kCartAnswerLines = 200;
constexpr int kCartAnswerRounds = 41;

QJsonObject cartAnswerObject(int lines, int firstBuyNum)
{
    QJsonArray groups;
    QJsonArray goods;
    for (int i = 0; i < lines; ++i) {
        QJsonObject line{{"goodsId", 80000 + i},
                         {"skuId", 800000 + i},
                         {"itemId", QStringLiteral("ITEM%1").arg(i)},
                         {"title", QStringLiteral("纯棉T恤 %1").arg(i)},
                         {"buyNum", i == 0 ? firstBuyNum : 1 + i % 5},
                         {"stockNum", 120},
                         {"salePrice", "59.90"},
                         {"goodsTotalAmount", "59.90"},
                         {"skuAttrInfo", "白色;XL"},
                         {"isValid", true},
                         {"tagInfo", QJsonObject{{"goodsBizTag", QJsonArray{QJsonObject{{"text", "新品"}, {"textColor", "#FF4444"}}}},
                                                 {"activityTag", QJsonArray{QJsonObject{{"text", "满减"}, {"textColor", "#00AA00"}}}}}},
                         {"activityChooseInfo", QJsonArray{QJsonObject{{"type", 1}, {"price", 49.9}, {"text", "会员价"}},
                                                           QJsonObject{{"type", 0}, {"price", 59.9}, {"status", true}}}},
                         {"usedActivityList", QJsonArray{QJsonObject{{"activityId", 17}, {"activityType", 17}}}}};
        if (i % 10 == 0)
            line.insert("giftTagInfo", QJsonObject{{"activityId", 93201}, {"activityType", 32}, {"ruleContent", "满200送赠品"}});
        goods.append(line);
        if (goods.size() == 20) {
            groups.append(QJsonObject{{"enjoyDiscountStatus", 1 + groups.size() % 2},
                                      {"activityRule", QJsonObject{{"activityId", groups.size()}, {"ruleContent", "满100减10"}}},
                                      {"goodsList", goods}});
            goods = QJsonArray();
        }
    }
    const QJsonObject data{{"activityGroupList", groups}, {"totalAmount", "11980.00"}, {"totalGoodsNum", 600},
                           {"cartKey", "CART000001"}, {"tradeTrackId", "TRACK000001"}};
    return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

QByteArray cartAnswerBody(int firstBuyNum)
{
    return QJsonDocument(cartAnswerObject(kCartAnswerLines, firstBuyNum)).toJson(QJsonDocument::Compact);
}
} // namespace

static void BM_CartAnswerParse(benchmark::State &state)
{
    const QByteArray body = cartAnswerBody(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}
BENCHMARK(BM_CartAnswerParse)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qnbench::prepareOffscreen();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    PZAnimationClock::setInstant(true);
    QTemporaryDir home;
    QNPageHarness harness;
    if (!home.isValid() || !harness.start(home)) {
        std::fprintf(stderr, "the sandbox gateway or the window did not start\n");
        return 1;
    }
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("lumexor"));
    VAVIrezorir_TransactionModule::registerModule();
    SandboxGateway::Session session = harness.gateway()->session();
    session.wid = QStringLiteral("10006");
    harness.gateway()->setSession(session);
    QNUserDefaults::setStr(QStringLiteral("1"), QString::fromLatin1(ECStoreSceneTypeKey));
    QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("7001"));
    QNUserDefaults::setStr(QStringLiteral("7001"), QStringLiteral("QNStoreId"));
    QNUserDefaults::setStr(QStringLiteral("3006"), QString::fromLatin1(AMAccountPid));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    ECOpenBillGoodsSingleton::clearInstance();
    ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
    cart->cartKey = QStringLiteral("CART000001");
    cart->selectedGoodsSumCount = 1; // a cart the server holds: the page re-reads it
    harness.gateway()->setFixture(QString::fromLatin1(ECOpenBillGoodsSingleton::CartApi),
                                  cartAnswerObject(kCartAnswerLines, 1));
    auto *page = harness.push(new ECOpenBillShoppingCartViewController);
    QNTableView *table = page->tableView();
    const bool shown = QTest::qWaitFor([&] {
        return !table->refreshHeader()->isRefreshing() && table->numberOfSections() > 0
               && table->totalRows() > kCartAnswerLines;
    }, 30000);
    if (!shown) {
        std::fprintf(stderr, "the cart page did not show its %d lines (%d rows)\n", kCartAnswerLines, table->totalRows());
        return 1;
    }
    // Two answers taken in turn, so each round changes a line as an edit does.
    const QByteArray bodies[2] = {cartAnswerBody(2), cartAnswerBody(1)};
    int round = 0;
    QWidget *window = harness.window();
    const auto answerToFrame = [&] {
        const QByteArray &body = bodies[round++ % 2];
        QElapsedTimer timer;
        timer.start();
        const QJsonDocument document = QJsonDocument::fromJson(body);
        PZNetworkResponseModel response;
        response.data = document.object().value(QStringLiteral("data"));
        response.rawBody = body; // as the request engine hands a JSON answer on
        cart->handleShoppingCartResponse(response);
        page->syncReloadShoppingCartList();
        QCoreApplication::sendPostedEvents();
        window->repaint();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        // The page's queued work (deferred deletes, toasts) ends outside the timing.
        QCoreApplication::processEvents();
        return seconds;
    };
    const auto parse = [&] {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bodies[0]));
        return double(timer.nsecsElapsed()) / 1e9;
    };
    answerToFrame(); // the first rebuild after the open is not a round's
    const qnbench::RatioRun run = qnbench::interleaveRun(kCartAnswerRounds, answerToFrame, parse);
    if (table->totalRows() <= kCartAnswerLines) {
        std::fprintf(stderr, "the cart page lost its rows\n");
        return 1;
    }
    qnbench::printRatio("cart page answer to painted frame vs parse " + std::to_string(kCartAnswerLines) + " lines", run,
                        "<=", 3);
    harness.finish();
    return run.ratios.empty() ? 1 : 0;
}

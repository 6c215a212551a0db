// One edit on the real cart page against one JSON parse of the cart answer it brings. The page
// runs on the in-process sandbox gateway (its first read of the cart goes through it); an edit is
// what follows the edit's answer: the body parsed, the cart service mapping it, the page
// rebuilding its rows, the table reloading and the window painting (only the rows in view).
// Each round edits one line's quantity (two answers, taken in turn) and parses the same body,
// back to back, the order alternating; the per-round ratios give min/median/max. Carts of 100, 1,000 and 2,000 lines,
// a tenth of them with a gift tag. Targets: an edit at most 1.5x the parse at 1,000 and 2,000
// lines (unchanged lines keep their records and rows), at most 3x at 100 (where refilling the
// cells in view dominates), and linear: the edit's time per line at 2,000 lines at most 1.5x its
// time per line at 100.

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

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kCartPageRounds = 31;

// A cart as the server sends it: groups of 20 lines, every tenth line with one of a few gift
// rules (one long enough to wrap), and `firstBuyNum` for the first line.
QJsonObject cartPageAnswer(int lines, int firstBuyNum)
{
    const QStringList rules{QStringLiteral("满200送赠品"), QStringLiteral("满300送保温杯"),
                            QStringLiteral("衬衫满200元送赠品，多买多送，赠品数量有限先到先得，送完即止"),
                            QStringLiteral("买二送一")};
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
            line.insert("giftTagInfo", QJsonObject{{"activityId", 93201 + i % 4}, {"activityType", 32},
                                                   {"ruleContent", rules.at((i / 10) % rules.size())}});
        goods.append(line);
        if (goods.size() == 20 || i == lines - 1) {
            groups.append(QJsonObject{{"enjoyDiscountStatus", 1 + groups.size() % 2},
                                      {"activityRule", QJsonObject{{"activityId", groups.size()}, {"ruleContent", "满100减10"}}},
                                      {"goodsList", goods}});
            goods = QJsonArray();
        }
    }
    const QJsonObject data{{"activityGroupList", groups}, {"totalAmount", "11980.00"}, {"totalGoodsNum", 3 * lines},
                           {"cartKey", "CART000001"}, {"tradeTrackId", "TRACK000001"}};
    return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

struct CartPageStats
{
    int lines = 0;
    std::vector<double> ratios;
    std::vector<double> editNs;
    // Where an edit's time goes: the answer stored by the cart service, the page's rows rebuilt
    // and the table reloaded, the queued work run and the window painted.
    std::vector<double> storeNs, rowsNs, paintNs;
};

double cartPageMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

class CartPageBench
{
public:
    bool start()
    {
        PZAnimationClock::setInstant(true);
        if (!m_dir.isValid() || !m_harness.start(m_dir))
            return false;
        QNTestSession::registerBusiness(*m_harness.gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
        SandboxGateway::Session session = m_harness.gateway()->session();
        session.wid = QStringLiteral("10006");
        m_harness.gateway()->setSession(session);
        QNUserDefaults::setStr(QStringLiteral("1"), QString::fromLatin1(ECStoreSceneTypeKey));
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("7001"));
        QNUserDefaults::setStr(QStringLiteral("7001"), QStringLiteral("QNStoreId"));
        QNUserDefaults::setStr(QStringLiteral("3006"), QString::fromLatin1(AMAccountPid));
        return true;
    }

    void finish() { m_harness.finish(); }

    // Opens the page on a cart of `lines` lines read through the gateway, then runs the rounds.
    CartPageStats run(int lines)
    {
        CartPageStats stats;
        stats.lines = lines;
        if (!m_harness.popToRoot())
            return stats;
        ECOpenBillGoodsSingleton::clearInstance();
        ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
        cart->cartKey = QStringLiteral("CART000001");
        cart->selectedGoodsSumCount = 1; // a cart the server holds: the page re-reads it
        const QJsonObject answers[2] = {cartPageAnswer(lines, 1), cartPageAnswer(lines, 2)};
        const QByteArray bodies[2] = {QJsonDocument(answers[0]).toJson(QJsonDocument::Compact),
                                      QJsonDocument(answers[1]).toJson(QJsonDocument::Compact)};
        m_harness.gateway()->setFixture(QString::fromLatin1(ECOpenBillGoodsSingleton::CartApi), answers[0]);
        auto *page = m_harness.push(new ECOpenBillShoppingCartViewController);
        QNTableView *table = page->tableView();
        const bool shown = QTest::qWaitFor([&] {
            return !table->refreshHeader()->isRefreshing() && table->numberOfSections() > 0
                   && table->totalRows() > lines;
        }, 30000);
        if (!shown) {
            std::fprintf(stderr, "cart page of %d lines did not show its rows (%d sections, %d rows, %d reads)\n", lines,
                         table->numberOfSections(), table->totalRows(),
                         m_harness.gateway()->count(QString::fromLatin1(ECOpenBillGoodsSingleton::CartApi)));
            return stats;
        }
        QWidget *window = m_harness.window();
        for (int round = 0; round < kCartPageRounds; ++round) {
            const QByteArray &body = bodies[(round + 1) % 2];
            // The sides alternate: the parse goes first in even rounds, the edit in odd ones, so
            // neither always runs on a cache the other warmed.
            double parseNs = 0;
            const auto timeParse = [&] {
                QElapsedTimer parseTimer;
                parseTimer.start();
                benchParse(body);
                parseNs = double(parseTimer.nsecsElapsed());
            };
            if (round % 2 == 0)
                timeParse();

            QElapsedTimer timer;
            timer.start();
            const QJsonDocument document = QJsonDocument::fromJson(body);
            PZNetworkResponseModel response;
            response.data = document.object().value(QStringLiteral("data"));
            response.rawBody = body; // as the request engine hands a JSON answer on
            const double parsedNs = double(timer.nsecsElapsed());
            cart->handleShoppingCartResponse(response);
            const double storedNs = double(timer.nsecsElapsed());
            page->syncReloadShoppingCartList();
            const double rebuiltNs = double(timer.nsecsElapsed());
            QCoreApplication::sendPostedEvents();
            window->repaint();
            const double editNs = double(timer.nsecsElapsed());
            if (round % 2 == 1)
                timeParse();
            stats.storeNs.push_back(storedNs - parsedNs);
            stats.rowsNs.push_back(rebuiltNs - storedNs);
            stats.paintNs.push_back(editNs - rebuiltNs);
            stats.ratios.push_back(editNs / parseNs);
            stats.editNs.push_back(editNs);
            // The page's queued work (deferred deletes, toasts) ends outside the timing.
            QCoreApplication::processEvents();
        }
        return stats;
    }

private:
    static void benchParse(const QByteArray &body)
    {
        const QJsonDocument document = QJsonDocument::fromJson(body);
        if (document.isNull())
            std::fprintf(stderr, "unparsable cart answer\n");
    }

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QN_SECURE_STORAGE_BACKEND", "memory");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    CartPageBench bench;
    if (!bench.start()) {
        std::fprintf(stderr, "the sandbox gateway or the window did not start\n");
        return 1;
    }
    std::vector<CartPageStats> all;
    for (const int lines : {100, 1000, 2000}) {
        all.push_back(bench.run(lines));
        const CartPageStats &last = all.back();
        std::printf("bench_cart_page: median edit at %d lines %.2f ms (store %.2f, rows %.2f, paint %.2f)\n", lines,
                    cartPageMedian(last.editNs) / 1e6, cartPageMedian(last.storeNs) / 1e6,
                    cartPageMedian(last.rowsNs) / 1e6, cartPageMedian(last.paintNs) / 1e6);
        qnbench::printRatio(QStringLiteral("edit vs parse %1 lines").arg(lines).toStdString(), all.back().ratios, "<=",
                            lines >= 1000 ? 1.5 : 3);
    }
    // Round i at 2,000 lines against round i at 100, per line.
    std::vector<double> linearity;
    const CartPageStats &small = all.front();
    const CartPageStats &large = all.back();
    for (size_t i = 0; i < std::min(small.editNs.size(), large.editNs.size()); ++i)
        linearity.push_back((large.editNs[i] / large.lines) / (small.editNs[i] / small.lines));
    qnbench::printRatio("per-line edit 2000 vs 100 lines", linearity, "<=", 1.5);
    bench.finish();
    return 0;
}

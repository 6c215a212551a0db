// 500 customers on the real customer list ("客户管理"), as 50 answers of 10 rows, each from the
// answer to the painted frame, against one QJsonDocument parse of the same answers. The page runs
// on the in-process sandbox gateway (its first read goes through it); a round pages through all
// 50 answers as the list takes each one: the answer parsed and mapped through the list service
// (rows, counts, summary, sort options), the page's completion (batch bar, sort title, the table
// reloading, every row in view drawing its styled lines) and the window painting. The two sides
// alternate which goes first round by round (QNBenchRatio's interleave). Target: at most 5x the
// parse.

#include "ECMyCustomerViewController.h"
#include "ECMyCustomerViewModel.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "SandboxCustomerBook.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_CustomerModule.h"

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
#include <vector>

namespace {
constexpr int kCustomerRowsPages = 50;
constexpr int kCustomerRowsPageSize = 10;
constexpr int kCustomerRowsRounds = 41;

// The answers the list gets for 500 customers: the sandbox's store rows, repeated with new wids.
QList<QByteArray> customerRowsAnswers()
{
    const SandboxCustomerBook book(SandboxGateway::defaultFixturesDir());
    const QJsonObject full = book.answer(QStringLiteral("/ec/guideCustomer/queryCustomerList"),
                                         QJsonObject{{"param", QJsonObject{{"storeId", "7001"}, {"customerListType", 2},
                                                                           {"pageSize", 100}, {"pageIndex", 1}}}},
                                         QStringLiteral("10006"));
    const QJsonObject data = full.value(QStringLiteral("data")).toObject();
    const QJsonArray fixtureRows = data.value(QStringLiteral("userListInfoResultList")).toObject().value(QStringLiteral("pageList")).toArray();
    QList<QByteArray> answers;
    if (fixtureRows.isEmpty())
        return answers;
    const int total = kCustomerRowsPages * kCustomerRowsPageSize;
    for (int page = 0; page < kCustomerRowsPages; ++page) {
        QJsonArray rows;
        for (int i = 0; i < kCustomerRowsPageSize; ++i) {
            const int n = page * kCustomerRowsPageSize + i;
            QJsonObject row = fixtureRows.at(n % fixtureRows.size()).toObject();
            row.insert(QStringLiteral("wid"), 100000 + n);
            rows.append(row);
        }
        QJsonObject pageData = data;
        pageData.insert(QStringLiteral("userListInfoResultList"),
                        QJsonObject{{"pageList", rows}, {"pageSize", kCustomerRowsPageSize}, {"totalCount", total}, {"pageNum", page + 1}});
        answers << QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", pageData}}).toJson(QJsonDocument::Compact);
    }
    return answers;
}

// Where a round's time goes, per round in seconds: parse and mapping, the page's completion
// (the table reloading), the painting.
struct CustomerRowsSpent
{
    std::vector<double> takeIn, completion, paint;
};

// Every answer taken in by the list page and painted; answers the seconds it took, or -1 when
// rows went missing.
double customerRowsToFrames(const QList<QByteArray> &answers, ECMyCustomerViewController &list, QWidget &window,
                            CustomerRowsSpent *spent = nullptr)
{
    ECMyCustomerViewModel *vm = list.viewModel();
    double takeInNs = 0, completionNs = 0;
    QElapsedTimer timer;
    timer.start();
    bool first = true;
    for (const QByteArray &body : answers) {
        const qint64 begun = timer.nsecsElapsed();
        const QJsonDocument document = QJsonDocument::fromJson(body);
        const bool more = vm->handleAnswer(document.object().value(QStringLiteral("data")), first);
        const qint64 taken = timer.nsecsElapsed();
        list.tableViewDidFinishTriggerHeader(first, true, more);
        first = false;
        QCoreApplication::sendPostedEvents();
        completionNs += double(timer.nsecsElapsed() - taken);
        takeInNs += double(taken - begun);
        window.repaint();
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (spent) {
        spent->takeIn.push_back(takeInNs / 1e9);
        spent->completion.push_back(completionNs / 1e9);
        spent->paint.push_back(seconds - (takeInNs + completionNs) / 1e9);
    }
    // The page's queued work (deferred deletes) ends outside the timing.
    QCoreApplication::processEvents();
    return vm->dataList().size() == qsizetype(answers.size()) * kCustomerRowsPageSize ? seconds : -1;
}

void customerRowsParseOnly(const QList<QByteArray> &answers)
{
    for (const QByteArray &body : answers)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
}
} // namespace

static void BM_CustomerRowsParse(benchmark::State &state)
{
    const QList<QByteArray> answers = customerRowsAnswers();
    qint64 bytes = 0;
    for (const QByteArray &body : answers)
        bytes += body.size();
    for (auto _ : state)
        customerRowsParseOnly(answers);
    state.SetBytesProcessed(qint64(state.iterations()) * bytes);
}
BENCHMARK(BM_CustomerRowsParse)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qnbench::prepareOffscreen();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    QTemporaryDir home;
    QNPageHarness harness;
    if (!home.isValid() || !ECTestStage::start(harness, home)) {
        std::fprintf(stderr, "the sandbox gateway or the window did not start\n");
        return 1;
    }
    VAVIrezorir_CustomerModule::registerModule();
    // The store's customer management (store 7001) as the account 10006.
    ECTestStore::actAsStore(QStringLiteral("zoDud#work.customermanage;zoDud#work.customermanage#all;"
                                           "zoDud#work.customermanage#tagging;zoDud#work.customermanage#sendCoupons"));
    SandboxGateway::Session session = harness.gateway()->session();
    session.wid = QString::fromLatin1(ECTestStore::kWid);
    harness.gateway()->setSession(session);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const QList<QByteArray> answers = customerRowsAnswers();
    auto *list = new ECMyCustomerViewController;
    list->setArgs({.customerListType = 2});
    harness.push(list);
    const bool shown = QTest::qWaitFor([&] {
        QNRefreshHeader *header = list->tableView()->refreshHeader();
        return header && !header->isRefreshing() && !list->viewModel()->dataList().isEmpty();
    }, 30000);
    QWidget *window = harness.window();
    // All 500 rows must arrive: a mapping that dropped rows would be cheaper and wrong.
    if (!shown || answers.size() != kCustomerRowsPages || customerRowsToFrames(answers, *list, *window) < 0) {
        std::printf("customer rows: the answers did not map into 500 rows of the list\n");
        return 1;
    }
    CustomerRowsSpent spent;
    const qnbench::RatioRun run = qnbench::interleaveRun(
        kCustomerRowsRounds, [&] { return customerRowsToFrames(answers, *list, *window, &spent); },
        [&] {
            QElapsedTimer timer;
            timer.start();
            customerRowsParseOnly(answers);
            return double(timer.nsecsElapsed()) / 1e9;
        });
    std::printf("bench_customer_rows: median round %.2f ms (parse and mapping %.2f, completion %.2f, paint %.2f)\n",
                qnbench::medianOf(run.subjectSeconds) * 1e3, qnbench::medianOf(spent.takeIn) * 1e3,
                qnbench::medianOf(spent.completion) * 1e3, qnbench::medianOf(spent.paint) * 1e3);
    qnbench::printRatio("customer list answers to painted frames vs parse 500 rows", run, "<=", 5);
    harness.finish();
    return run.ratios.empty() ? 1 : 0;
}

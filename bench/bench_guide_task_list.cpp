// A 200-task guide task list on the real task list page, as 20 answers of 10 tasks, each from
// the answer to the painted frame, against one QJsonDocument parse of the same answers. A round
// pages through all 20 answers as the list takes each one: the answer parsed and mapped through
// the list service (records with their time texts and countdowns), the page's completion (the
// table reloading, the rows in view filled and laid out, countdown rows starting their minute
// timers) and the window painting. The two sides alternate which goes first round by round
// (QNBenchRatio's interleave). Target: at most 5x the parse.

#include "ECGuideTaskListController.h"
#include "ECGuideTaskListViewModel.h"
#include "PZAnimationClock.h"
#include "QNClock.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"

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
constexpr int kGuideTaskPages = 20;
constexpr int kGuideTaskPageSize = 10;
constexpr int kGuideTaskRounds = 41;
constexpr qint64 kGuideTaskNow = 1797732000000;

// Tasks of every kind and state: a third end within the day (countdowns), the rest later or
// ended; ids as numbers and as text, as the server sends them.
QList<QByteArray> guideTaskAnswers()
{
    QList<QByteArray> answers;
    const int total = kGuideTaskPages * kGuideTaskPageSize;
    for (int page = 0; page < kGuideTaskPages; ++page) {
        QJsonArray rows;
        for (int i = 0; i < kGuideTaskPageSize; ++i) {
            const int n = page * kGuideTaskPageSize + i;
            const qint64 end = n % 3 == 0 ? kGuideTaskNow + (n + 1) * 60000LL
                             : n % 3 == 1 ? kGuideTaskNow + (n + 2) * 86400000LL
                                          : kGuideTaskNow - (n + 1) * 3600000LL;
            rows.append(QJsonObject{{"cyclicQuestId", n % 2 ? QJsonValue(95000 + n) : QJsonValue(QString::number(95000 + n))},
                                    {"title", QStringLiteral("导购任务 %1 回访沉睡客户").arg(n)},
                                    {"questType", 1 + n % 4},
                                    {"customerDataRange", 1 + n % 2},
                                    {"customerDataRangeDesc", n % 2 ? "指定客户" : ""},
                                    {"completionQuantityDesc", QStringLiteral("%1/20人").arg(n % 21)},
                                    {"completionRate", (n % 21) / 20.0},
                                    {"beginTime", double(kGuideTaskNow - 86400000LL * 7)},
                                    {"endTime", double(end)},
                                    {"progressStatus", n % 3 == 2 ? 1 : 0},
                                    {"questStatus", n % 5 == 0 ? 1 : 0},
                                    {"dataRange", 1},
                                    {"assessType", 1}});
        }
        answers << QJsonDocument(QJsonObject{{"errcode", "0"},
                                             {"errmsg", "success"},
                                             {"data", QJsonObject{{"pageList", rows}, {"totalCount", total}}}})
                       .toJson(QJsonDocument::Compact);
    }
    return answers;
}

// Every answer taken in by the task list page and painted; answers the seconds it took, or -1
// when tasks went missing.
double guideTaskToFrames(const QList<QByteArray> &answers, ECGuideTaskListController &list, QWidget &window)
{
    ECGuideTaskListViewModel *vm = list.viewModel();
    QElapsedTimer timer;
    timer.start();
    bool first = true;
    for (const QByteArray &body : answers) {
        const QJsonDocument document = QJsonDocument::fromJson(body);
        if (!vm->handleAnswer(document.object().value(QStringLiteral("data")), first))
            return -1;
        list.tableViewDidFinishTriggerHeader(first, true, vm->dataList().size() < kGuideTaskPages * kGuideTaskPageSize);
        first = false;
        QCoreApplication::sendPostedEvents();
        window.repaint();
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // The page's queued work (deferred deletes) ends outside the timing.
    QCoreApplication::processEvents();
    return vm->dataList().size() == qsizetype(answers.size()) * kGuideTaskPageSize ? seconds : -1;
}

void guideTaskParseOnly(const QList<QByteArray> &answers)
{
    for (const QByteArray &body : answers)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
}
} // namespace

static void BM_GuideTaskParse(benchmark::State &state)
{
    const QList<QByteArray> answers = guideTaskAnswers();
    qint64 bytes = 0;
    for (const QByteArray &body : answers)
        bytes += body.size();
    for (auto _ : state)
        guideTaskParseOnly(answers);
    state.SetBytesProcessed(qint64(state.iterations()) * bytes);
}
BENCHMARK(BM_GuideTaskParse)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qnbench::prepareOffscreen();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    PZAnimationClock::setInstant(true);
    QNClock::setFixed(kGuideTaskNow);
    QTemporaryDir home;
    QNPageHarness harness;
    if (!home.isValid() || !harness.start(home)) {
        std::fprintf(stderr, "the sandbox gateway or the window did not start\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const QList<QByteArray> answers = guideTaskAnswers();
    // The unfiltered list of tasks in progress; its own refresh on coming on screen ends first.
    auto *list = harness.push(new ECGuideTaskListController(1, 999, {}));
    QTest::qWaitFor([&] {
        QNRefreshHeader *header = list->tableView()->refreshHeader();
        return header && !header->isRefreshing();
    }, 30000);
    QWidget *window = harness.window();
    // All 200 tasks must arrive: a mapping that dropped rows would be cheaper and wrong.
    if (answers.size() != kGuideTaskPages || guideTaskToFrames(answers, *list, *window) < 0
        || list->tableView()->totalRows() != kGuideTaskPages * kGuideTaskPageSize) {
        std::printf("guide task list: the answers did not map into 200 rows of the list\n");
        return 1;
    }
    const qnbench::RatioRun run = qnbench::interleaveRun(
        kGuideTaskRounds, [&] { return guideTaskToFrames(answers, *list, *window); },
        [&] {
            QElapsedTimer timer;
            timer.start();
            guideTaskParseOnly(answers);
            return double(timer.nsecsElapsed()) / 1e9;
        });
    qnbench::printRatio("guide task list answers to painted frames vs parse 200 tasks", run, "<=", 5);
    harness.finish();
    return run.ratios.empty() ? 1 : 0;
}

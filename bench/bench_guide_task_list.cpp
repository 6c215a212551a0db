// A 200-task guide task list, as 20 answers of 10 tasks: what paging through it costs the task
// list — parsing each answer, mapping it through the list service (records with their time
// texts and countdowns) and filling and laying out every row in the list's recycled rows, whose
// countdown rows start their minute timers — against one QJsonDocument parse of the same answers.
// Both sides are the app's own code (ECGuideTaskListViewModel, ECGuideTaskListCell) and Qt's
// parser, measured in interleaved rounds. Target: at most 5x the parse.

#include "ECGuideTaskListCell.h"
#include "ECGuideTaskListViewModel.h"
#include "QNClock.h"

#include "QNBenchRatio.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLoggingCategory>

#include <memory>
#include <vector>

namespace {
constexpr int kGuideTaskPages = 20;
constexpr int kGuideTaskPageSize = 10;
constexpr int kGuideTaskRounds = 41;
// The rows a phone-sized list keeps in its recycling pool.
constexpr int kGuideTaskVisibleRows = 8;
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

// Every answer parsed and applied as the list applies it, then every row filled and laid out
// in the recycled rows.
qsizetype guideTaskPageThrough(const QList<QByteArray> &answers,
                               const std::vector<std::unique_ptr<ECGuideTaskListCell>> &rows)
{
    ECGuideTaskListViewModel vm;
    bool first = true;
    for (const QByteArray &body : answers) {
        const QJsonDocument document = QJsonDocument::fromJson(body);
        if (!vm.handleAnswer(document.object().value(QStringLiteral("data")), first))
            return -1;
        first = false;
    }
    qsizetype characters = 0;
    for (qsizetype i = 0; i < vm.dataList().size(); ++i) {
        ECGuideTaskListCell *row = rows[size_t(i % kGuideTaskVisibleRows)].get();
        row->setBaseModel(vm.dataList().at(i));
        row->resize(375, 119);
        characters += row->timeLabel()->text().size() + row->titleLabel()->text().size();
    }
    return vm.dataList().size() == qsizetype(answers.size()) * kGuideTaskPageSize ? characters : -1;
}

void guideTaskParseOnly(const QList<QByteArray> &answers)
{
    for (const QByteArray &body : answers)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
}

std::vector<std::unique_ptr<ECGuideTaskListCell>> guideTaskRows()
{
    std::vector<std::unique_ptr<ECGuideTaskListCell>> rows;
    for (int i = 0; i < kGuideTaskVisibleRows; ++i)
        rows.push_back(std::make_unique<ECGuideTaskListCell>());
    return rows;
}
} // namespace

static void BM_GuideTaskPageThrough(benchmark::State &state)
{
    const QList<QByteArray> answers = guideTaskAnswers();
    const auto rows = guideTaskRows();
    for (auto _ : state)
        benchmark::DoNotOptimize(guideTaskPageThrough(answers, rows));
}
BENCHMARK(BM_GuideTaskPageThrough)->Unit(benchmark::kMillisecond);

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
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    QNClock::setFixed(kGuideTaskNow);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const QList<QByteArray> answers = guideTaskAnswers();
    const auto rows = guideTaskRows();
    // All 200 tasks must have arrived and been shown: a mapping that dropped rows would be
    // cheaper and wrong.
    if (answers.size() != kGuideTaskPages || guideTaskPageThrough(answers, rows) <= 0) {
        std::printf("guide task list: the answers did not map into 200 rows\n");
        return 1;
    }
    const qnbench::RatioRun ratios = qnbench::interleaveCallsRun(
        kGuideTaskRounds, [&] { benchmark::DoNotOptimize(guideTaskPageThrough(answers, rows)); },
        [&] { guideTaskParseOnly(answers); });
    qnbench::printRatio("parse, map and lay out 200 guide task rows with countdowns vs parse", ratios, "<=", 5);
    return 0;
}

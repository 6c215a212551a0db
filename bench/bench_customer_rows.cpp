// 500 customers of the customer list, as 50 answers of 10 rows: what paging through them costs
// the list — parsing each answer, mapping it through the list service (rows, counts, summary,
// sort options) and building every row's styled lines as the row draws them — against one
// QJsonDocument parse of the same answers. Both sides are the app's own code
// (ECMyCustomerViewModel, ECMyCustomerCellLines) and Qt's parser, measured in interleaved rounds.
// Target: at most 5x the parse.

#include "ECMyCustomerCellLines.h"
#include "ECMyCustomerViewModel.h"
#include "SandboxCustomerBook.h"
#include "SandboxGateway.h"

#include "QNBenchRatio.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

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

// Every answer parsed and applied as the list applies it, then every row's lines built.
qsizetype customerRowsPageThrough(const QList<QByteArray> &answers)
{
    ECMyCustomerViewModel vm;
    bool first = true;
    for (const QByteArray &body : answers) {
        const QJsonDocument document = QJsonDocument::fromJson(body);
        vm.handleAnswer(document.object().value(QStringLiteral("data")), first);
        first = false;
    }
    qsizetype characters = 0;
    for (const ECMyCustomerRow &row : vm.customers()) {
        for (const ECMyCustomerCellLine &line : ECMyCustomerCellLines::linesOfRow(*row))
            characters += line.text.size() + line.valueLength;
    }
    return vm.dataList().size() == qsizetype(answers.size()) * kCustomerRowsPageSize ? characters : -1;
}

void customerRowsParseOnly(const QList<QByteArray> &answers)
{
    for (const QByteArray &body : answers)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
}
} // namespace

static void BM_CustomerRowsPageThrough(benchmark::State &state)
{
    const QList<QByteArray> answers = customerRowsAnswers();
    for (auto _ : state)
        benchmark::DoNotOptimize(customerRowsPageThrough(answers));
}
BENCHMARK(BM_CustomerRowsPageThrough)->Unit(benchmark::kMillisecond);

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
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const QList<QByteArray> answers = customerRowsAnswers();
    // All 500 rows must have arrived with their lines: a mapping that dropped rows would be
    // cheaper and wrong.
    if (answers.size() != kCustomerRowsPages || customerRowsPageThrough(answers) <= 0) {
        std::printf("customer rows: the answers did not map into 500 rows with their lines\n");
        return 1;
    }
    const qnbench::RatioRun ratios = qnbench::interleaveCallsRun(
        kCustomerRowsRounds, [&] { benchmark::DoNotOptimize(customerRowsPageThrough(answers)); },
        [&] { customerRowsParseOnly(answers); });
    qnbench::printRatio("parse, map and build the lines of 500 customer rows vs parse", ratios, "<=", 5);
    return 0;
}

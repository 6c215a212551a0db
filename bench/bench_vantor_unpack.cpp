// A mini program's package as the container lands it: the archive's MD5 digest checked against
// the server's, then every entry judged (names, links, count, sizes) and unpacked into a staging
// folder and moved in (QNZipReader), against minizip extracting the same archive entry by entry
// with no checks at all. 300 entries, about 2 MB unpacked. Target: at most 1.5x.

#include <benchmark/benchmark.h>

#include "QNBenchRatio.h"

#include "PZPAppConfig.h"
#include "PZPPackageManager.h"
#include "QNZipReader.h"
#include "SandboxZipWriter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <unzip.h>

namespace {
constexpr int kVubEntries = 300;
constexpr int kVubEntryBytes = 7000;
constexpr int kVubRounds = 15;

QByteArray vubArchive()
{
    QList<SandboxZipWriter::Entry> entries;
    QRandomGenerator random(30);
    for (int i = 0; i < kVubEntries; ++i) {
        // Script-like text: words repeat, as in the pages of a package.
        QByteArray body;
        while (body.size() < kVubEntryBytes)
            body += "function f" + QByteArray::number(random.bounded(500)) + "(a){return a+" + QByteArray::number(random.bounded(100000)) + ";}\n";
        body.truncate(kVubEntryBytes);
        entries.append(SandboxZipWriter::file("pages/p" + QByteArray::number(i / 20) + "/file" + QByteArray::number(i) + ".js", body));
    }
    return SandboxZipWriter::archive(entries);
}

bool vubChecked(const QString &zip, const QString &md5Key, const QString &destination)
{
    QDir(destination).removeRecursively();
    if (!PZPPackageManager::digestMatches(PZPPackageManager::calculateFileMd5WithFilePath(zip), md5Key))
        return false;
    return QNZipReader::extract(zip, destination).ok;
}

// minizip alone: every entry written where its name says, nothing judged.
bool vubPlain(const QString &zip, const QString &destination)
{
    QDir(destination).removeRecursively();
    unzFile file = unzOpen64(QFile::encodeName(zip).constData());
    if (!file)
        return false;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    int rc = unzGoToFirstFile(file);
    while (rc == UNZ_OK) {
        char name[512];
        unz_file_info64 info{};
        unzGetCurrentFileInfo64(file, &info, name, sizeof(name), nullptr, 0, nullptr, 0);
        const QString path = destination + QLatin1Char('/') + QString::fromUtf8(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (unzOpenCurrentFile(file) == UNZ_OK && out.open(QIODevice::WriteOnly)) {
            int n = 0;
            while ((n = unzReadCurrentFile(file, buffer.data(), unsigned(buffer.size()))) > 0)
                out.write(buffer.constData(), n);
            unzCloseCurrentFile(file);
        }
        rc = unzGoToNextFile(file);
    }
    unzClose(file);
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The debug log is off in the field; writing it is not the unpacking's cost.
    PZPAppConfig::sharedConfig().setEnableLog(false);
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("package.zip"));
    const QByteArray bytes = vubArchive();
    {
        QFile file(zip);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    const QString md5Key = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    const QString checkedDir = dir.filePath(QStringLiteral("checked"));
    const QString plainDir = dir.filePath(QStringLiteral("plain"));
    if (!vubChecked(zip, md5Key, checkedDir) || !vubPlain(zip, plainDir)
        || QDir(checkedDir + QStringLiteral("/pages/p0")).entryList(QDir::Files).size() != 20) {
        std::fprintf(stderr, "the package did not unpack\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const qnbench::RatioRun ratios = qnbench::interleaveRun(
        kVubRounds,
        [&] { return qnbench::secondsPerCall(1, [&] { benchmark::DoNotOptimize(vubChecked(zip, md5Key, checkedDir)); }); },
        [&] { return qnbench::secondsPerCall(1, [&] { benchmark::DoNotOptimize(vubPlain(zip, plainDir)); }); });
    std::printf("bench_vantor_unpack: %d entries, %lld bytes unpacked, %lld bytes packed\n", kVubEntries,
                qlonglong(kVubEntries) * kVubEntryBytes, qlonglong(bytes.size()));
    qnbench::printRatio("checked package unpack vs plain minizip", ratios, "<=", 1.5);
    const qnbench::RatioSummary summary = qnbench::summarise(ratios.ratios);
    return summary.valid && summary.median <= 1.5 ? 0 : 1;
}

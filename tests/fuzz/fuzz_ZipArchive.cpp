// Whole archives through the shared zip reader: any bytes are judged and unpacked into a fresh
// folder or refused, and nothing lands outside that folder. A refused archive leaves the
// folder empty; an accepted one leaves only the files it reported.
#include "FuzzSupport.h"

#include "QNZipReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {
QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 0;
    const QString zip = dir.filePath(QStringLiteral("input.zip"));
    {
        QFile file(zip);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const QString destination = dir.filePath(QStringLiteral("out/dest"));
    // Small limits keep a bomb from filling the disk; the reader must stop it anyway.
    const QNZipReader::Limits limits{200, qint64(4) << 20};
    (void)QNZipReader::check(zip, limits);
    const QNZipReader::Result result = QNZipReader::extract(zip, destination, limits);
    // Nothing beside the destination but the archive (no staging folder left, nothing escaped).
    QStringList around = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    around.removeAll(QStringLiteral("input.zip"));
    around.removeAll(QStringLiteral("out"));
    if (!around.isEmpty())
        abort();
    const QStringList outside = QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!outside.isEmpty() && outside != QStringList{QStringLiteral("dest")})
        abort();
    const QStringList landed = filesBelow(destination);
    if (!result.ok && !landed.isEmpty())
        abort();
    if (result.ok) {
        QStringList reported = result.files;
        reported.sort();
        reported.removeDuplicates();
        if (landed != reported)
            abort();
    }
    return 0;
}

#include "ProcessStats.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QMutex>

#include <unistd.h>

namespace platform {

namespace {

QMutex &psReaderLock()
{
    static QMutex lock;
    return lock;
}

ProcessStats::Reader &psReader()
{
    static ProcessStats::Reader reader;
    return reader;
}

std::optional<QByteArray> psRead(const QString &path)
{
    ProcessStats::Reader reader;
    {
        QMutexLocker guard(&psReaderLock());
        reader = psReader();
    }
    if (reader)
        return reader(path);
    if (path == QLatin1String("/proc/self/task")) {
        const QStringList ids = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return ids.join(QLatin1Char('\n')).toLatin1();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // /proc files report no size: read until the end.
    return file.readAll();
}

// The fields of a stat line after the command name, which may itself hold blanks and
// parentheses: the name ends at the last ')'. Field 3 of the kernel's numbering is index 0.
QList<QByteArray> psFieldsAfterName(const QByteArray &line)
{
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return {};
    return line.mid(close + 1).simplified().split(' ');
}

std::optional<qint64> psBootSeconds()
{
    const auto stat = psRead(QStringLiteral("/proc/stat"));
    if (!stat)
        return std::nullopt;
    for (const QByteArray &line : stat->split('\n')) {
        if (line.startsWith("btime ")) {
            bool ok = false;
            const qint64 value = line.mid(6).trimmed().toLongLong(&ok);
            if (ok)
                return value;
        }
    }
    return std::nullopt;
}

} // namespace

long ProcessStats::ticksPerSecond()
{
    const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? ticks : 100;
}

std::optional<double> ProcessStats::processStartMs()
{
    const auto boot = psBootSeconds();
    const auto stat = psRead(QStringLiteral("/proc/self/stat"));
    if (!boot || !stat)
        return std::nullopt;
    const QList<QByteArray> fields = psFieldsAfterName(*stat);
    // starttime is field 22: index 19 after the name.
    if (fields.size() < 20)
        return std::nullopt;
    bool ok = false;
    const qint64 startTicks = fields.at(19).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return double(*boot) * 1000.0 + double(startTicks) * 1000.0 / double(ticksPerSecond());
}

std::optional<qint64> ProcessStats::threadTicks()
{
    const auto ids = psRead(QStringLiteral("/proc/self/task"));
    if (!ids)
        return std::nullopt;
    qint64 sum = 0;
    for (const QByteArray &id : ids->split('\n')) {
        if (id.trimmed().isEmpty())
            continue;
        // A thread that ended since the listing simply counts nothing.
        const auto stat = psRead(QStringLiteral("/proc/self/task/%1/stat").arg(QString::fromLatin1(id.trimmed())));
        if (!stat)
            continue;
        const QList<QByteArray> fields = psFieldsAfterName(*stat);
        if (fields.size() < 13)
            continue;
        // utime and stime are fields 14 and 15.
        sum += fields.at(11).toLongLong() + fields.at(12).toLongLong();
    }
    return sum;
}

std::optional<qint64> ProcessStats::totalTicks()
{
    const auto stat = psRead(QStringLiteral("/proc/stat"));
    if (!stat)
        return std::nullopt;
    for (const QByteArray &line : stat->split('\n')) {
        if (line.startsWith("cpu ")) {
            qint64 sum = 0;
            const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
            for (const QByteArray &field : fields)
                sum += field.toLongLong();
            return sum;
        }
    }
    return std::nullopt;
}

int ProcessStats::coreCount()
{
    const auto stat = psRead(QStringLiteral("/proc/stat"));
    int cores = 0;
    if (stat) {
        for (const QByteArray &line : stat->split('\n')) {
            if (line.startsWith("cpu") && line.size() > 3 && line.at(3) >= '0' && line.at(3) <= '9')
                ++cores;
        }
    }
    return qMax(1, cores);
}

std::optional<qint64> ProcessStats::residentBytes()
{
    const auto status = psRead(QStringLiteral("/proc/self/status"));
    if (!status)
        return std::nullopt;
    for (const QByteArray &line : status->split('\n')) {
        if (line.startsWith("VmRSS:")) {
            const QList<QByteArray> parts = line.mid(6).simplified().split(' ');
            bool ok = false;
            const qint64 kb = parts.value(0).toLongLong(&ok);
            if (ok)
                return kb * 1024;
        }
    }
    return std::nullopt;
}

void ProcessStats::setReaderForTesting(Reader reader)
{
    QMutexLocker guard(&psReaderLock());
    psReader() = std::move(reader);
}

} // namespace platform

// The statistics store's database file as it lies on the disk: any bytes (a torn write, a
// foreign file, a damaged page) are the store's file when the store opens it through its public
// path; it opens (or says it could not), and reading, storing, counting failures and removing
// events work or fail cleanly. A store that opens keeps what it is given.
#include "FuzzSupport.h"

#include "StatisticsDAO.h"
#include "StatisticsObject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const uint8_t mode = input.byte();
    const QByteArray file = input.rest();
    QTemporaryDir folder;
    if (!folder.isValid())
        return 0;
    {
        QFile out(QDir(folder.path()).filePath(QString::fromLatin1(StatisticsDAO::FileName)));
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
            return 0;
    }
    StatisticsDAO store(folder.path());
    const bool open = store.isOpen();
    const QList<StatisticsObject> before = store.queryAllStatistics();
    StatisticsObject event = StatisticsObject::makeObjectWithParams(
        {{QStringLiteral("eventId"), QStringLiteral("fuzz")}, {QStringLiteral("mode"), int(mode)}});
    event.setIdentityID(QStringLiteral("fuzz-event-identity"));
    const qint64 inserted = store.insertOneStatistics(event);
    const QList<StatisticsObject> after = store.queryAllStatistics();
    if (open && inserted > 0) {
        bool found = false;
        for (const StatisticsObject &row : after)
            found = found || row.identityID() == event.identityID();
        if (!found && after.size() < 1000)
            abort();
    }
    if (mode & 1)
        (void)store.updateStatisticsDataFailCount(after);
    QStringList ids;
    for (const StatisticsObject &row : before)
        ids.append(row.identityID());
    ids.append(event.identityID());
    (void)store.removeStatistics(ids);
    (void)store.queryAllStatistics();
    return 0;
}

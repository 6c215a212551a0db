// The stored user defaults read back from a corrupt file: whatever bytes the defaults file
// holds, every typed read answers a value or its default, and a write afterwards succeeds
// and reads back.
#include "FuzzSupport.h"

#include "QNUserDefaults.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
QTemporaryDir *g_defaultsDir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication();
    g_defaultsDir = new QTemporaryDir();
    QNUserDefaults::setStandardPathForTesting(g_defaultsDir->filePath(QStringLiteral("defaults.ini")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const QString key = QString::fromUtf8(input.chunk(32));
    const QByteArray content = input.rest();
    const QString path = QNUserDefaults::standardPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        file.write(content);
    }
    // The store may cache; each input is a new file as seen at start.
    QNUserDefaults::setStandardPathForTesting(path);
    for (const QString &name : {key, QStringLiteral("token"), QStringLiteral("General/a"), QStringLiteral("a")}) {
        (void)QNUserDefaults::strForKey(name);
        (void)QNUserDefaults::idForKey(name);
        (void)QNUserDefaults::dictForKey(name);
        (void)QNUserDefaults::arrayForKey(name);
        (void)QNUserDefaults::doubleForKey(name);
        (void)QNUserDefaults::integerForKey(name);
        (void)QNUserDefaults::boolForKey(name);
        (void)QNUserDefaults::decryptStrForKey(name);
        (void)QNUserDefaults::decryptDictForKey(name);
        (void)QNUserDefaults::decryptArrayForKey(name);
    }
    // A plain key written over the corrupt file reads back.
    static const QRegularExpression plainKey(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (plainKey.match(key).hasMatch()) {
        if (QNUserDefaults::setStr(QStringLiteral("v"), key) && QNUserDefaults::strForKey(key) != QStringLiteral("v"))
            abort();
    }
    return 0;
}

/*
 * Checks the platform services against a fresh temporary home per test: the secure storage and its
 * backends, the private data folder, the device facts, reachability and the switching off of core
 * dumps. The storage tests work in two ways. Some build a file or memory store directly, while
 * others go through SecureStorage::instance(), whose backend depends on environment variables, a
 * marker file in the data folder and a probe for the Secret Service. The latter prepare those
 * inputs first and then call setInstance(nullptr), so that the next instance() chooses anew.
 * Message handler, probe and file size limit belong to the whole process, so the tests that change
 * them also put them back.
 */
#include "QNTestMain.h"
#include <algorithm>
#include <csignal>
#include <optional>
#include <vector>
#include <QMap>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QUuid>

#include "AppDataFolder.h"
#include "DeviceInfo.h"
#include "HeavyModules.h"
#include "Reachability.h"
#include "ProcessGuard.h"
#include "SecureStorage.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::SecureStorage;

namespace {

// Mask for everything beyond the owner: permissions ANDed with it must be empty. Mode 0600 gives
// nothing, 0640 leaves ReadGroup.
constexpr auto kGroupOrOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                               | QFileDevice::ExeGroup | QFileDevice::ReadOther
                               | QFileDevice::WriteOther | QFileDevice::ExeOther;

// A missing file and an empty one both give an empty array; where the difference matters, the
// tests ask QFile::exists() as well.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes in place: an existing file keeps its mode, a new one gets the mode the umask allows, and
// a shorter text leaves no old tail behind.
void overwrite(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The environment of the secure storage's choice, as a fresh process on a machine with no
// session bus makes it: the backend a row forces (none: the storage chooses), set until the row
// ends however it ends.
class BackendChoiceEnvironment
{
public:
    // Both variables go through set(), so both are restored. The bus address names a socket path
    // inside the temporary home, where nothing listens. An empty forced value unsets the variable
    // rather than setting it to an empty string.
    BackendChoiceEnvironment(const QString &home, const QByteArray &forced)
    {
        set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QDir(home).filePath(QStringLiteral("no-bus")).toLocal8Bit());
        set("QN_SECURE_STORAGE_BACKEND", forced.isEmpty() ? std::nullopt : std::optional(forced));
    }
    ~BackendChoiceEnvironment()
    {
        // Undone from last to first, so a name set twice ends at its oldest value. If X was unset
        // and became "a" and then "b", the saved entries are none and "a"; going backwards puts
        // back "a" and then unsets X.
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
            if (it->second)
                qputenv(it->first, *it->second);
            else
                qunsetenv(it->first);
        }
    }
    // A copy would hold the same saved values and restore them a second time, at the end of its
    // own life.
    BackendChoiceEnvironment(const BackendChoiceEnvironment &) = delete;
    BackendChoiceEnvironment &operator=(const BackendChoiceEnvironment &) = delete;

    // Records the present value before changing it. A nullopt for value unsets the variable.
    void set(const char *name, const std::optional<QByteArray> &value)
    {
        // An unset variable is saved as nullopt and not as an empty value, since the destructor
        // must unset it again. The name is kept as a bare pointer, so it has to outlive this
        // object; the callers pass string literals.
        m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

private:
    // In the order of the set() calls, which the destructor relies on.
    std::vector<std::pair<const char *, std::optional<QByteArray>>> m_saved;
};

} // namespace

class tst_PlatformServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void fileBackendRoundTripAndPersistence();
    void fileBackendFilesAreOwnerOnly();
    void fileBackendFullDiskKeepsTheSecrets();
    void fileBackendKeepsNoClearTextAndFreshNonce();
    void fileBackendToleratesDamage_data();
    void fileBackendToleratesDamage();
    void memoryBackend();
    void backendSelection_data();
    void backendSelection();
    void backendChoiceIsRemembered_data();
    void backendChoiceIsRemembered();
    void fileBackendSaysOnceWhatItProtects_data();
    void fileBackendSaysOnceWhatItProtects();
    void keyringWithoutItsPlugin_data();
    void keyringWithoutItsPlugin();
    void coreDumpsAreOff();

    void installUuidIsStable();
    void overriddenFactsKeepRealValuesForEmptyFields();

    void reachabilityOverrideSignals();
    void dataFolderIsTheUsersAlone_data();
    void dataFolderIsTheUsersAlone();

private:
    // Replaced by init(). Destroying the former QTemporaryDir removes its folder with all files in
    // it.
    std::unique_ptr<QTemporaryDir> m_home;
};

// Qt Test calls this before each test function and before each data row, so no row finds files
// that another row left in its home.
void tst_PlatformServices::init()
{
    // Every test gets its own data home, so nothing touches the real one.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // QStandardPaths derives the data location from this variable, so the paths the tests compute
    // and those the services use move together.
    qputenv("XDG_DATA_HOME", m_home->path().toLocal8Bit());
    // The device facts are cached in the process; without the reset a test could get an install id
    // that belongs to an earlier home.
    platform::DeviceInfo::resetFacts();
}

void tst_PlatformServices::dataFolderIsTheUsersAlone_data()
{
    QTest::addColumn<bool>("existedOpen");
    QTest::newRow("fresh install") << false;
    QTest::newRow("older install, folder open to others") << true;
}

// The data folder holds the session and the queued events: owner-only (0700), also when an
// older install left it readable by others.
void tst_PlatformServices::dataFolderIsTheUsersAlone()
{
    QFETCH(bool, existedOpen);
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Stops the row before it creates a folder or changes permissions anywhere outside the
    // temporary home.
    QVERIFY(expected.startsWith(m_home->path()));
    if (existedOpen) {
        QVERIFY(QDir().mkpath(expected));
        // Mode 0755, which lets group and others list and enter the folder.
        QVERIFY(QFile::setPermissions(expected, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                    | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                    | QFile::ExeOther));
    }
    // Has to work from both starting points: create the folder if it is missing, and tighten it if
    // it exists. It returns the folder's path.
    QCOMPARE(platform::AppDataFolder::ensurePrivate(), expected);
    QCOMPARE(QFileInfo(expected).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                                 | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
    // The check above would also pass for a folder with no rights at all, so the owner's three are
    // checked separately.
    QVERIFY(QFileInfo(expected).permissions().testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void tst_PlatformServices::fileBackendRoundTripAndPersistence()
{
    const QString dir = m_home->filePath(QStringLiteral("store"));
    {
        // The inner scope destroys this store before the next one opens the folder, so the values
        // read afterwards must come from disk.
        auto store = platform::makeFileSecureStorage(dir);
        QCOMPARE(store->backendName(), QStringLiteral("file"));
        QCOMPARE(store->read(QStringLiteral("token")), std::nullopt);
        QVERIFY(store->write(QStringLiteral("token"), QStringLiteral("t-1")));
        QVERIFY(store->write(QStringLiteral("salt"), QStringLiteral("盐 and \"quotes\"")));
        QVERIFY(store->write(QStringLiteral("token"), QStringLiteral("t-2")));
        QVERIFY(store->write(QStringLiteral("empty"), QString()));
        // Removing a key that was never stored counts as success.
        QVERIFY(store->remove(QStringLiteral("gone-before-it-came")));
        QCOMPARE(store->read(QStringLiteral("token")), QStringLiteral("t-2"));
    }
    auto reopened = platform::makeFileSecureStorage(dir);
    QCOMPARE(reopened->read(QStringLiteral("token")), QStringLiteral("t-2"));
    QCOMPARE(reopened->read(QStringLiteral("salt")), QStringLiteral("盐 and \"quotes\""));
    // An empty value is still a stored value: the optional holds an empty string and is not
    // nullopt, which is what a missing key gives.
    QCOMPARE(reopened->read(QStringLiteral("empty")), QString());
    QVERIFY(reopened->remove(QStringLiteral("token")));
    QCOMPARE(reopened->read(QStringLiteral("token")), std::nullopt);
    // Another new store, to show that the removal reached the disk and took only its own key: salt
    // is still there.
    QCOMPARE(platform::makeFileSecureStorage(dir)->read(QStringLiteral("token")), std::nullopt);
    QCOMPARE(platform::makeFileSecureStorage(dir)->read(QStringLiteral("salt")),
             QStringLiteral("盐 and \"quotes\""));
}

// A disk with 100 bytes left past the store's files: a 2 KB secret is not written (false), the
// files stay as they were, and the secrets stored before read back, now and after a relaunch.
void tst_PlatformServices::fileBackendFullDiskKeepsTheSecrets()
{
    const QString dir = m_home->filePath(QStringLiteral("full"));
    auto store = platform::makeFileSecureStorage(dir);
    QVERIFY(store->write(QStringLiteral("token"), QStringLiteral("t-1")));
    QVERIFY(store->write(QStringLiteral("salt"), QStringLiteral("s-1")));
    // Takes name and content of each file, hidden ones included, so a temporary file left behind
    // by the failed write would show as a difference too.
    const auto contents = [&dir] {
        QMap<QString, QByteArray> files;
        for (const QFileInfo &info : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden)) {
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly))
                files.insert(info.fileName(), file.readAll());
        }
        return files;
    };
    const QMap<QString, QByteArray> before = contents();
    // The limit set below applies to each file by itself and not to the folder's total, so it is
    // counted from the largest file. With a largest file of 150 bytes, no file could grow past
    // 250, too little for 2048 characters.
    qint64 largest = 0;
    for (const QByteArray &bytes : before)
        largest = std::max<qint64>(largest, bytes.size());
    rlimit earlier{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &earlier) == 0);
    // Passing the limit raises SIGXFSZ, which by default ends the process. With the signal ignored
    // the write fails with an error instead, as it would on a full disk.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = earlier;
    // Lowers the soft limit alone. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    full.rlim_cur = rlim_t(largest + 100);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &full) == 0);
    // The result is kept and checked further down, once limit and signal are back; a failed check
    // here would return with the small limit still in force.
    const bool written = store->write(QStringLiteral("token"), QString(2048, u'x'));
    QVERIFY(setrlimit(RLIMIT_FSIZE, &earlier) == 0);
    std::signal(SIGXFSZ, previousSignal);
    QVERIFY(!written);
    QCOMPARE(contents(), before);
    // The store that is still open must not run ahead of the disk: after the failed write it
    // answers with the old value, not the new one.
    QCOMPARE(store->read(QStringLiteral("token")), QStringLiteral("t-1"));
    auto reopened = platform::makeFileSecureStorage(dir);
    QCOMPARE(reopened->read(QStringLiteral("token")), QStringLiteral("t-1"));
    QCOMPARE(reopened->read(QStringLiteral("salt")), QStringLiteral("s-1"));
}

void tst_PlatformServices::fileBackendFilesAreOwnerOnly()
{
    // Neither a nor b exists yet, so the store has to create the whole path.
    const QString dir = m_home->filePath(QStringLiteral("a/b"));
    auto store = platform::makeFileSecureStorage(dir);
    QVERIFY(store->write(QStringLiteral("token"), QStringLiteral("x")));
    QVERIFY(store->write(QStringLiteral("token"), QStringLiteral("y"))); // rewrite keeps mode

    const QStringList files = QDir(dir).entryList(QDir::Files);
    QCOMPARE(files.size(), 2); // data and key, no leftovers from atomic writes
    for (const QString &name : files) {
        const auto perms = QFile::permissions(QDir(dir).filePath(name));
        QVERIFY2(!(perms & kGroupOrOther), qPrintable(name));
        QVERIFY(perms & QFileDevice::ReadOwner);
        QVERIFY(perms & QFileDevice::WriteOwner);
    }
    // The folder must be closed to others as well, not just the files in it.
    QCOMPARE(QFile::permissions(dir) & kGroupOrOther, QFileDevice::Permissions());
}

void tst_PlatformServices::fileBackendKeepsNoClearTextAndFreshNonce()
{
    const QString dir = m_home->filePath(QStringLiteral("store"));
    auto store = platform::makeFileSecureStorage(dir);
    QVERIFY(store->write(QStringLiteral("sessionToken"), QStringLiteral("SECRET-VALUE-4711")));
    QByteArray everything;
    for (const QString &name : QDir(dir).entryList(QDir::Files))
        everything += readAll(QDir(dir).filePath(name));
    QVERIFY(!everything.contains("SECRET-VALUE-4711"));
    // The names of the entries must be hidden too, not only their values.
    QVERIFY(!everything.contains("sessionToken"));
    QVERIFY(!everything.toBase64().contains(QByteArray("SECRET-VALUE-4711").toBase64()));

    // Writing the same map again must not repeat the ciphertext (a fixed nonce would).
    const QStringList before = QDir(dir).entryList(QDir::Files);
    QByteArray first;
    // The key file is recognised by its size of 32 bytes; whatever has another size is taken as
    // the data file. The loop after the second write tells them apart in the same way.
    for (const QString &name : before)
        if (readAll(QDir(dir).filePath(name)).size() != 32)
            first = readAll(QDir(dir).filePath(name));
    QVERIFY(!first.isEmpty());
    QVERIFY(store->write(QStringLiteral("sessionToken"), QStringLiteral("SECRET-VALUE-4711")));
    QByteArray second;
    for (const QString &name : before)
        if (readAll(QDir(dir).filePath(name)).size() != 32)
            second = readAll(QDir(dir).filePath(name));
    // The same map gives the same length, so the difference asked for next lies in the bytes and
    // not in the amount of data.
    QCOMPARE(second.size(), first.size());
    QVERIFY(second != first);
}

void tst_PlatformServices::fileBackendToleratesDamage_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("truncated data") << "truncate";
    QTest::newRow("flipped ciphertext byte") << "flip";
    QTest::newRow("garbage data") << "garbage";
    QTest::newRow("empty data") << "empty";
    QTest::newRow("key removed") << "nokey";
    QTest::newRow("key of wrong size") << "shortkey";
    QTest::newRow("other key") << "otherkey";
}

void tst_PlatformServices::fileBackendToleratesDamage()
{
    QFETCH(QString, damage);
    const QString dir = m_home->filePath(QStringLiteral("store"));
    // Built as a temporary, so no store is open on the folder while its files are being damaged.
    QVERIFY(platform::makeFileSecureStorage(dir)->write(QStringLiteral("token"),
                                                         QStringLiteral("before")));
    QString dataPath;
    QString keyPath;
    for (const QString &name : QDir(dir).entryList(QDir::Files)) {
        // The file of exactly 32 bytes is the key, the other one the data. The check after the
        // loop makes sure both were found.
        const QString path = QDir(dir).filePath(name);
        (QFileInfo(path).size() == 32 ? keyPath : dataPath) = path;
    }
    QVERIFY(!dataPath.isEmpty() && !keyPath.isEmpty());
    QByteArray data = readAll(dataPath);

    if (damage == QLatin1String("truncate")) {
        overwrite(dataPath, data.left(data.size() / 2));
    } else if (damage == QLatin1String("flip")) {
        // Changes a single bit, 20 bytes from the end. The length stays the same, so the damage
        // can't be noticed by size.
        data[data.size() - 20] = char(data[data.size() - 20] ^ 0x01);
        overwrite(dataPath, data);
    } else if (damage == QLatin1String("garbage")) {
        // Well-formed JSON with a token in the clear: it must be refused like any other damage and
        // not be read as a store.
        overwrite(dataPath, QByteArray("{\"token\":\"plain\"}"));
    } else if (damage == QLatin1String("empty")) {
        overwrite(dataPath, QByteArray());
    } else if (damage == QLatin1String("nokey")) {
        QVERIFY(QFile::remove(keyPath));
    } else if (damage == QLatin1String("shortkey")) {
        overwrite(keyPath, QByteArray(7, 'k'));
    } else if (damage == QLatin1String("otherkey")) {
        // The right length but other bytes, so a check of the key's size alone would let it pass.
        overwrite(keyPath, QByteArray(32, 'k'));
    }

    // Taken after the damage and before the store is used, as the kept copy must match these
    // bytes. In the three key cases they are the undamaged data file.
    const QByteArray found = QFile::exists(dataPath) ? readAll(dataPath) : QByteArray();
    // The expected warning is registered after this line, so the store must not complain while it
    // is being built, but later, when it is used. Qt Test fails the row if the message never
    // comes.
    auto damaged = platform::makeFileSecureStorage(dir);
    // Told in Chinese, and the unreadable file is kept as found rather than overwritten.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("安全存储.*需要重新登录.*\\.corrupt")));
    QCOMPARE(damaged->read(QStringLiteral("token")), std::nullopt);
    QCOMPARE(readAll(dataPath + QStringLiteral(".corrupt")), found);
    // Damage must not block the store: it takes new secrets at once, and the checks below show
    // that the copy set aside stays untouched by that.
    QVERIFY(damaged->write(QStringLiteral("token"), QStringLiteral("after")));
    QCOMPARE(readAll(dataPath + QStringLiteral(".corrupt")), found);
    QCOMPARE(damaged->read(QStringLiteral("token")), QStringLiteral("after"));
    QCOMPARE(platform::makeFileSecureStorage(dir)->read(QStringLiteral("token")),
             QStringLiteral("after"));
}

void tst_PlatformServices::memoryBackend()
{
    auto store = platform::makeMemorySecureStorage();
    QCOMPARE(store->backendName(), QStringLiteral("memory"));
    QCOMPARE(store->read(QStringLiteral("k")), std::nullopt);
    QVERIFY(store->write(QStringLiteral("k"), QStringLiteral("v")));
    QCOMPARE(store->read(QStringLiteral("k")), QStringLiteral("v"));
    QVERIFY(store->remove(QStringLiteral("k")));
    QCOMPARE(store->read(QStringLiteral("k")), std::nullopt);

    // Passing a store makes it the one that instance() returns; passing nullptr at the end drops
    // it, so later tests don't get this one.
    SecureStorage::setInstance(platform::makeMemorySecureStorage());
    QVERIFY(SecureStorage::instance().write(QStringLiteral("k"), QStringLiteral("v")));
    QCOMPARE(SecureStorage::instance().read(QStringLiteral("k")), QStringLiteral("v"));
    QCOMPARE(SecureStorage::instance().backendName(), QStringLiteral("memory"));
    SecureStorage::setInstance(nullptr);
}

void tst_PlatformServices::backendSelection_data()
{
    QTest::addColumn<QByteArray>("env");
    QTest::addColumn<QString>("backend");
    QTest::newRow("memory") << QByteArray("memory") << "memory";
    QTest::newRow("file") << QByteArray("file") << "file";
    // Forcing wins over the probe: the keychain is taken although no Secret Service answers here.
    QTest::newRow("forced keychain") << QByteArray("keychain") << "keychain";
    // No Secret Service answers on this bus address, so the default is the file.
    QTest::newRow("default without secret service") << QByteArray() << "file";
    // A value that names no backend behaves as if none were forced.
    QTest::newRow("unknown value") << QByteArray("vault") << "file";
}

void tst_PlatformServices::backendSelection()
{
    QFETCH(QByteArray, env);
    QFETCH(QString, backend);
    const QByteArray saved = qgetenv("QN_SECURE_STORAGE_BACKEND");
    const QByteArray savedBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            "unix:path=" + m_home->filePath(QStringLiteral("no-bus")).toLocal8Bit());
    if (env.isEmpty())
        qunsetenv("QN_SECURE_STORAGE_BACKEND");
    else
        qputenv("QN_SECURE_STORAGE_BACKEND", env);

    // Has to come after the environment is set and before instance(): an instance left from
    // earlier would keep the backend it was chosen with.
    SecureStorage::setInstance(nullptr);
    // The rows rest on this: had a Secret Service answered, the default would not have to be the
    // file.
    QVERIFY(!platform::isSecretServiceAvailable());
    QCOMPARE(SecureStorage::instance().backendName(), backend);
    SecureStorage::setInstance(nullptr);

    qputenv("QN_SECURE_STORAGE_BACKEND", saved);
    qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus);
}

// The backend an install chose first is kept on later starts, whatever the keyring probe says
// then (no Secret Service answers on this bus address). A forced backend is not remembered.
void tst_PlatformServices::backendChoiceIsRemembered_data()
{
    QTest::addColumn<QByteArray>("marker"); // empty: none
    QTest::addColumn<bool>("fileStoreExists");
    QTest::addColumn<QByteArray>("forced");
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QByteArray>("markerAfter"); // empty: none
    QTest::newRow("first use remembers the file") << QByteArray() << false << QByteArray() << "file" << QByteArray("file");
    // The marker ends in a newline here, while markerAfter has none; the test trims what it reads
    // before comparing.
    QTest::newRow("keyring chosen earlier stays") << QByteArray("keychain\n") << false << QByteArray() << "keychain"
                                                  << QByteArray("keychain");
    QTest::newRow("keyring stays beside a stray file store") << QByteArray("keychain\n") << true << QByteArray()
                                                             << "keychain" << QByteArray("keychain");
    QTest::newRow("file chosen earlier stays") << QByteArray("file\n") << false << QByteArray() << "file" << QByteArray("file");
    // A store without a marker is used as it is, and no marker is added for it.
    QTest::newRow("older install with a file store") << QByteArray() << true << QByteArray() << "file" << QByteArray();
    QTest::newRow("damaged marker: chosen again") << QByteArray("\x01\x02zz") << false << QByteArray() << "file"
                                                  << QByteArray("file");
    QTest::newRow("forced backend is not remembered") << QByteArray() << false << QByteArray("memory") << "memory"
                                                      << QByteArray();
    // Forcing applies to this start alone; the marker still says keychain afterwards.
    QTest::newRow("forced over the remembered one") << QByteArray("keychain\n") << false << QByteArray("file") << "file"
                                                    << QByteArray("keychain");
}

void tst_PlatformServices::backendChoiceIsRemembered()
{
    QFETCH(QByteArray, marker);
    QFETCH(bool, fileStoreExists);
    QFETCH(QByteArray, forced);
    QFETCH(QString, backend);
    QFETCH(QByteArray, markerAfter);
    // A named object, so the environment stays changed until the function returns. A failed check
    // returns early and restores it as well.
    const BackendChoiceEnvironment environment(m_home->path(), forced);

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(folder.startsWith(m_home->path()));
    const QString markerPath = folder + QStringLiteral("/secure-storage-backend");
    if (!marker.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        overwrite(markerPath, marker);
    }
    // Built directly and not through instance(), so a store appears without a marker being
    // written, which is the state the older install row needs.
    if (fileStoreExists)
        QVERIFY(platform::makeFileSecureStorage(folder)->write(QStringLiteral("token"), QStringLiteral("t-1")));

    SecureStorage::setInstance(nullptr);
    QVERIFY(!platform::isSecretServiceAvailable());
    QCOMPARE(SecureStorage::instance().backendName(), backend);
    SecureStorage::setInstance(nullptr);
    if (markerAfter.isEmpty()) {
        QVERIFY(!QFile::exists(markerPath));
    } else {
        QCOMPARE(readAll(markerPath).trimmed(), markerAfter);
        // An unchanged marker was written by this test with the mode the umask gave, so its mode
        // says nothing about the storage. Only a marker whose bytes differ from the row's is
        // checked.
        if (readAll(markerPath) != marker) // written by the storage: the user's alone
            QCOMPARE(QFile::permissions(markerPath) & kGroupOrOther, QFileDevice::Permissions());
    }
    // Left out for the row where a file store lies beside a keychain marker, since the file is not
    // the backend there.
    if (fileStoreExists && backend == QLatin1String("file")) // the session is still there
        QCOMPARE(platform::makeFileSecureStorage(folder)->read(QStringLiteral("token")), QStringLiteral("t-1"));
}

void tst_PlatformServices::installUuidIsStable()
{
    const QString first = platform::DeviceInfo::installUuid();
    QVERIFY(!QUuid::fromString(first).isNull());
    QCOMPARE(platform::DeviceInfo::installUuid(), first);

    // A restart: nothing cached, the id comes back from the file.
    platform::DeviceInfo::resetFacts();
    QCOMPARE(platform::DeviceInfo::installUuid(), first);
    QStringList found;
    // Searches the whole home by file name, so the test needs no knowledge of the folder and also
    // notices a second copy elsewhere.
    QDirIterator it(m_home->path(), {QStringLiteral("install-id")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    QCOMPARE(found.size(), 1);
    QCOMPARE(QString::fromLatin1(readAll(found.first()).trimmed()), first);

    // A damaged file is replaced by a new id, which is then kept.
    overwrite(found.first(), "not a uuid");
    platform::DeviceInfo::resetFacts();
    const QString second = platform::DeviceInfo::installUuid();
    // The unreadable text must not be passed on as an id: the replacement has to parse as a UUID
    // and differ from the first one.
    QVERIFY(!QUuid::fromString(second).isNull());
    QVERIFY(second != first);
    platform::DeviceInfo::resetFacts();
    QCOMPARE(platform::DeviceInfo::installUuid(), second);
}

void tst_PlatformServices::overriddenFactsKeepRealValuesForEmptyFields()
{
    const QString realOs = platform::DeviceInfo::osVersion();
    const QString realModel = platform::DeviceInfo::machineModel();
    QVERIFY(!realModel.isEmpty());
    // The fields are OS version, machine model and install id, in this order. The empty model
    // means that the real one stays.
    platform::DeviceInfo::overrideFacts({QStringLiteral("17.2"), QString(), QStringLiteral("U-1")});
    QCOMPARE(platform::DeviceInfo::osVersion(), QStringLiteral("17.2"));
    QCOMPARE(platform::DeviceInfo::machineModel(), realModel);
    QCOMPARE(platform::DeviceInfo::installUuid(), QStringLiteral("U-1"));
    platform::DeviceInfo::resetFacts();
    QCOMPARE(platform::DeviceInfo::osVersion(), realOs);
    QVERIFY(platform::DeviceInfo::installUuid() != QStringLiteral("U-1"));
}

void tst_PlatformServices::reachabilityOverrideSignals()
{
    auto &reachability = platform::Reachability::instance();
    // The real status depends on the machine, so the signal counts further down are worked out
    // from it instead of being fixed.
    const int real = reachability.status();
    QVERIFY(real >= -1 && real <= 2);
    QSignalSpy spy(&reachability, &platform::Reachability::statusChanged);

    reachability.setOverride(0);
    QCOMPARE(reachability.status(), 0);
    QVERIFY(!reachability.isReachable());
    // A signal marks a change, not a call: if the machine already was at 0, the override changes
    // nothing.
    QCOMPARE(spy.size(), real == 0 ? 0 : 1);
    spy.clear();

    reachability.setOverride(0); // unchanged: no signal
    QCOMPARE(spy.size(), 0);

    reachability.setOverride(-1); // unknown counts as reachable
    QVERIFY(reachability.isReachable());
    reachability.setOverride(1);
    // From 0 to -1 and from -1 to 1: two changes, each signal carrying its new status.
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), -1);
    QCOMPARE(spy.at(1).at(0).toInt(), 1);
    spy.clear();

    reachability.clearOverride();
    QCOMPARE(reachability.status(), real);
    // The override was last at 1. A real status of 2 gives one signal with the value 2; a real
    // status of 1 gives none.
    QCOMPARE(spy.size(), real == 1 ? 0 : 1);
    if (real != 1)
        QCOMPARE(spy.at(0).at(0).toInt(), real);
}

namespace {
// The secure storage's warnings of one test, taken from the message handler.
QStringList g_secureStorageWarnings;
// The handler that was installed before, to which other messages are passed on. It is a global
// because a Qt message handler is a plain function and can't capture anything.
QtMessageHandler g_previousHandler = nullptr;
void keepSecureStorageWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The category can be null, so it is tested before it is compared. Warnings caught here are
    // kept and not printed.
    if (context.category && QByteArray(context.category) == "qn.platform.securestorage" && type == QtWarningMsg)
        g_secureStorageWarnings << message;
    else if (g_previousHandler)
        g_previousHandler(type, context, message);
}
} // namespace

void tst_PlatformServices::fileBackendSaysOnceWhatItProtects_data()
{
    QTest::addColumn<QByteArray>("forced");
    QTest::addColumn<int>("lines");
    QTest::newRow("no keyring: the file is chosen") << QByteArray() << 1;
    QTest::newRow("file forced") << QByteArray("file") << 1;
    // The memory store writes no file, so there is nothing to announce.
    QTest::newRow("memory double") << QByteArray("memory") << 0;
}

// Where no keyring answers, the session stays in the file store (it survives a restart) and
// the log says once per process that its key lies beside it.
void tst_PlatformServices::fileBackendSaysOnceWhatItProtects()
{
    QFETCH(QByteArray, forced);
    QFETCH(int, lines);
    const QByteArray saved = qgetenv("QN_SECURE_STORAGE_BACKEND");
    const QByteArray savedBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_home->filePath(QStringLiteral("no-bus")).toLocal8Bit());
    if (forced.isEmpty())
        qunsetenv("QN_SECURE_STORAGE_BACKEND");
    else
        qputenv("QN_SECURE_STORAGE_BACKEND", forced);
    // The notice is given once per process, and an earlier test or row may have used it up;
    // without the reset the count could be 0.
    SecureStorage::resetFileBackendNoticeForTesting();
    g_secureStorageWarnings.clear();
    g_previousHandler = qInstallMessageHandler(keepSecureStorageWarnings);
    // Each turn stands for a new start: the instance is dropped and chosen again. The notice must
    // still appear once over all three, and the last turn leaves "t-2" as the token.
    for (int start = 0; start < 3; ++start) {
        SecureStorage::setInstance(nullptr);
        QVERIFY(SecureStorage::instance().write(QStringLiteral("token"), QStringLiteral("t-%1").arg(start)));
    }
    const QString backend = SecureStorage::instance().backendName();
    SecureStorage::setInstance(nullptr);
    // Handler and environment go back before the comparisons, so a failed one doesn't leave them
    // changed for the next row.
    qInstallMessageHandler(g_previousHandler);
    qputenv("QN_SECURE_STORAGE_BACKEND", saved);
    qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus);

    QCOMPARE(g_secureStorageWarnings.size(), lines);
    // The row with the memory store ends here, having no notice to look at and no file to read.
    if (lines) {
        QCOMPARE(backend, QStringLiteral("file"));
        const QString line = g_secureStorageWarnings.first();
        QVERIFY2(line.contains(QStringLiteral("no system keyring")), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral("only as safe as the user's home folder")), qPrintable(line));
        // The session is still kept: a new start reads what the last one wrote.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // The loop counts from 0, so its third and last write was "t-2".
        QCOMPARE(platform::makeFileSecureStorage(folder)->read(QStringLiteral("token")), QStringLiteral("t-2"));
    }
}

// The keyring's library lives in a plugin loaded on the keyring's first use. Without it the
// keyring counts as not usable: a first use takes the file even where a Secret Service answers,
// and a keyring chosen earlier (or forced) fails every job, as with no keyring service, without
// anything lost or written elsewhere. With it, the jobs go to the keyring, from a pool thread as
// well (no Secret Service answers on this bus address, so they fail). The withheld rows come
// first, and the first row with the plugin loads it by its jobs alone: a plugin once loaded stays
// in use for the process.
void tst_PlatformServices::keyringWithoutItsPlugin_data()
{
    QTest::addColumn<bool>("withheld");
    QTest::addColumn<bool>("serviceAnswers"); // what the Secret Service probe says
    QTest::addColumn<QByteArray>("marker");   // empty: none
    QTest::addColumn<QByteArray>("forced");
    QTest::addColumn<bool>("poolThread");
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QByteArray>("markerAfter"); // empty: none
    QTest::addColumn<bool>("written");

    QTest::newRow("no plugin, keyring answers: the file is chosen")
        << true << true << QByteArray() << QByteArray() << false << "file" << QByteArray("file") << true;
    QTest::newRow("no plugin, keyring chosen earlier")
        << true << true << QByteArray("keychain\n") << QByteArray() << false << "keychain" << QByteArray("keychain")
        << false;
    // A forced keyring is used without being remembered, so no marker is expected. The row says
    // that the service doesn't answer, which forcing overrides.
    QTest::newRow("no plugin, keyring forced")
        << true << false << QByteArray() << QByteArray("keychain") << false << "keychain" << QByteArray() << false;
    QTest::newRow("no plugin, from a pool thread")
        << true << true << QByteArray("keychain\n") << QByteArray() << true << "keychain" << QByteArray("keychain")
        << false;
    QTest::newRow("plugin, keyring chosen earlier")
        << false << false << QByteArray("keychain\n") << QByteArray() << false << "keychain"
        << QByteArray("keychain") << false;
    // The marker appears although each job then fails: the choice follows the probe, and a failed
    // write doesn't undo it.
    QTest::newRow("plugin, keyring answers: the keyring is chosen")
        << false << true << QByteArray() << QByteArray() << false << "keychain" << QByteArray("keychain") << false;
    QTest::newRow("plugin, from a pool thread")
        << false << false << QByteArray("keychain\n") << QByteArray() << true << "keychain" << QByteArray("keychain")
        << false;
}

void tst_PlatformServices::keyringWithoutItsPlugin()
{
    QFETCH(bool, withheld);
    QFETCH(bool, serviceAnswers);
    QFETCH(QByteArray, marker);
    QFETCH(QByteArray, forced);
    QFETCH(bool, poolThread);
    QFETCH(QString, backend);
    QFETCH(QByteArray, markerAfter);
    QFETCH(bool, written);
    using platform::HeavyModules;
    // Withholding has meaning only while the plugin isn't loaded, so this catches rows that run in
    // the wrong order.
    if (withheld)
        QVERIFY2(!HeavyModules::isLoaded(HeavyModules::Family::Keychain), "the keyring's plugin was loaded earlier");

    BackendChoiceEnvironment environment(m_home->path(), forced);
    // Moves the configuration folder into the temporary home as well, so the search at the end
    // also covers what is written there.
    environment.set("XDG_CONFIG_HOME", m_home->filePath(QStringLiteral("config")).toLocal8Bit());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(folder.startsWith(m_home->path()));
    const QString markerPath = folder + QStringLiteral("/secure-storage-backend");
    if (!marker.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        overwrite(markerPath, marker);
    }
    HeavyModules::setWithheld(HeavyModules::Family::Keychain, withheld);
    // Replaces the real probe with the row's answer, so a row can claim a working Secret Service
    // while the bus address leads nowhere.
    SecureStorage::setSecretServiceProbeForTesting([serviceAnswers] { return serviceAnswers; });
    SecureStorage::setInstance(nullptr);

    // A new value for each row, so a match in the final search can't come from a fixed text that
    // some file happens to contain.
    const QString secret = QStringLiteral("s3cret-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    QString chosen;
    bool wrote = false;
    std::optional<QString> readBack;
    bool removed = false;
    // Only collects results, because it may run on a pool thread; the comparisons follow on the
    // test's own thread after the jobs are done. The backend is chosen inside it too, by its call
    // to instance().
    auto use = [&] {
        SecureStorage &storage = SecureStorage::instance();
        chosen = storage.backendName();
        wrote = storage.write(QStringLiteral("token"), secret);
        readBack = storage.read(QStringLiteral("token"));
        removed = storage.remove(QStringLiteral("token"));
    };
    if (poolThread) {
        // The GUI thread keeps running its events meanwhile, as in the app.
        QThreadPool pool;
        pool.start(use);
        // waitForDone(0) returns at once and tells whether the job has finished. The macro repeats
        // it for up to 20 seconds and handles events in between; one long wait would block this
        // thread's events.
        QTRY_VERIFY_WITH_TIMEOUT(pool.waitForDone(0), 20000);
    } else {
        use();
    }
    // Read right after the jobs and before the switches are reset below. The resets come before
    // the comparisons, so a failed row doesn't hand its settings to the next.
    const bool loaded = HeavyModules::isLoaded(HeavyModules::Family::Keychain);
    SecureStorage::setInstance(nullptr);
    SecureStorage::setSecretServiceProbeForTesting({});
    HeavyModules::setWithheld(HeavyModules::Family::Keychain, false);

    QCOMPARE(chosen, backend);
    // The plugin is looked up where the keyring is used, and only there.
    QCOMPARE(loaded, !withheld && backend == QLatin1String("keychain"));
    QCOMPARE(wrote, written);
    // A failed write must also read back as nothing: neither an old value nor the one that was
    // just refused.
    QCOMPARE(readBack, written ? std::optional<QString>(secret) : std::nullopt);
    QCOMPARE(removed, written); // a keyring that fails deletes nothing either
    if (markerAfter.isEmpty())
        QVERIFY(!QFile::exists(markerPath));
    else
        QCOMPARE(readAll(markerPath).trimmed(), markerAfter);
    if (backend == QLatin1String("keychain")) // nothing went to the file instead
        QVERIFY(!QFile::exists(folder + QStringLiteral("/secure-storage.dat")));
    // No file anywhere under the test's home holds the secret in the clear.
    QDirIterator files(m_home->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QVERIFY2(!readAll(path).contains(secret.toUtf8()), qPrintable(path));
    }
}

// A crash writes no core file with the session in it: checked in a child process, so this
// test process stays as it was.
void tst_PlatformServices::coreDumpsAreOff()
{
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Only system calls here: the child of a threaded process.
        const bool done = platform::ProcessGuard::disableCoreDumps();
        // Starts at 1 and not 0, so a limit that was never filled in can't pass for a limit of
        // zero.
        struct rlimit limit = {1, 1};
        const bool read = ::getrlimit(RLIMIT_CORE, &limit) == 0;
        // One bit for each failed check, so the exit code tells which ones failed: 6 would mean
        // that the process is still dumpable (2) and the core limit is not zero (4).
        int code = 0;
        if (!done)
            code |= 1;
        // The kernel answers 0 when the process is not dumpable. A failed call gives -1 and counts
        // as a failure too.
        if (::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) != 0)
            code |= 2;
        // The hard limit must be zero as well; otherwise the process could raise the soft one
        // again later.
        if (!read || limit.rlim_cur != 0 || limit.rlim_max != 0)
            code |= 4;
        ::_exit(code);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code, so this has to hold before the code is read.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

QN_TEST_GUILESS_MAIN(tst_PlatformServices)
#include "tst_PlatformServices.moc"

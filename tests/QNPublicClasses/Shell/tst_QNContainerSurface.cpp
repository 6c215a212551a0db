// The web container's surface with the real engine: package files served from their folder
// only, script messages and prompts with the page's origin, a container's own page script,
// no file access, and the wipe that readies a view for its next holder.

#include "QNTestMain.h"
#include "HeavyModules.h"
#include "SandboxGateway.h"
#include "WebEngineService.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// Holds one call of the scriptMessage hook. The fields stand in the order of the hook's arguments,
// because recordingHooks() fills the struct from a plain braced list.
struct ContainerMessage
{
    QString name;
    QJsonValue body;
    QUrl frameUrl;
};

// Makes the parent folders first, so a path such as pages/second.html needs no separate step. The
// file closes when the function returns, which puts the text on disk before anything can ask for
// it.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// The package folder and the engine's registration of it last for the whole run, while the window
// and the records are new for each test. A test keeps its surface in a local variable, so the
// surface is gone before cleanup() deletes the window it was made for.
class tst_QNContainerSurface : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_package;
    std::unique_ptr<QWidget> m_window;
    // Filled by the hooks of recordingHooks() in order of arrival. Tests compare its size, so
    // init() empties it.
    QList<ContainerMessage> m_messages;
    // One entry for each finished load, true or false. loadAndWait() watches its size, so hooks
    // that do not append here make that wait run out.
    QList<bool> m_loads;
    // Package, surfaces and wipe are all asked for under this one name. wipedDataIsGone() depends
    // on that: its second surface must meet the data the first one stored.
    const QString m_profile = QStringLiteral("surfaceTests");

    platform::WebEngineService *engine() { return platform::HeavyModules::webEngine(); }

    // The hooks capture only the test object, which outlives every surface. The prompt hook stays
    // unset, and the "no hook" row of the prompt test relies on it.
    platform::WebSurface::Hooks recordingHooks()
    {
        platform::WebSurface::Hooks hooks;
        hooks.scriptMessage = [this](const QString &name, const QJsonValue &body, const QUrl &frameUrl) {
            m_messages.append({name, body, frameUrl});
        };
        hooks.loadFinished = [this](bool ok) { m_loads.append(ok); };
        return hooks;
    }

    // An empty script means that the container brings no page script of its own. A null surface is
    // handed back untouched, so the caller can check it.
    std::unique_ptr<platform::WebSurface> makeSurface(platform::WebSurface::Hooks hooks, const QString &script = QString())
    {
        platform::ContainerSettings settings{m_profile, script};
        auto surface = engine()->createContainerSurface(m_window.get(), settings, std::move(hooks));
        if (surface) {
            surface->widget()->setGeometry(0, 0, 375, 600);
            surface->widget()->show();
        }
        return surface;
    }

    // Loads `url` and waits for the end of its load; answers whether it loaded.
    bool loadAndWait(platform::WebSurface &surface, const QUrl &url)
    {
        // The count is taken before load(), so a result that arrives during the call is not missed
        // and one from an earlier load is not mistaken for this one. After one earlier load the
        // count is 1, and the wait ends when it reaches 2.
        const int before = m_loads.size();
        surface.load(url);
        // Running out of time also answers false, so false means either a failed load or no result
        // at all.
        if (!QNTestRunner::waitFor([&] { return m_loads.size() > before; }))
            return false;
        return m_loads.last();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(engine());
        QVERIFY(m_dir.isValid());
        m_package = m_dir.filePath(QStringLiteral("package"));
        // This page posts exactly one message per load, which lets tests count loads by messages.
        // The second page is silent, so tests that load it see only what their own script posts.
        writeFile(m_package + QStringLiteral("/index.html"),
                  "<html><head><title>Index</title></head><body><script>"
                  "window.webkit.messageHandlers.invokeHandler.postMessage({event: 'ping', callbackId: 1});"
                  "</script></body></html>");
        writeFile(m_package + QStringLiteral("/pages/second.html"), "<html><head><title>Second</title></head></html>");
        // Lies beside the package folder, not in it. Its title would give it away if a link or a
        // climbing path reached it.
        writeFile(m_dir.filePath(QStringLiteral("outside.html")), "<html><head><title>Outside</title></head></html>");
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("outside.html")), m_package + QStringLiteral("/link.html")));
        // Registered with a capital letter, while the addresses say demoapp: QUrl turns hosts to
        // lower case, so the engine has to match the name without regard to case.
        engine()->servePackage(m_profile, QStringLiteral("demoApp"), m_package);
    }

    void init()
    {
        m_messages.clear();
        m_loads.clear();
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 600);
        m_window->show();
    }

    void cleanup() { m_window.reset(); }

    void badProfileNameMakesNoSurface_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("parent folder") << QStringLiteral("..");
        QTest::newRow("slash") << QStringLiteral("a/b");
        QTest::newRow("space") << QStringLiteral("a b");
    }
    void badProfileNameMakesNoSurface()
    {
        QFETCH(QString, name);
        platform::ContainerSettings settings{name, QString()};
        // A refused name gives a null surface, so no view exists that could use a folder outside
        // its place.
        QVERIFY(!engine()->createContainerSurface(m_window.get(), settings, {}));
    }

    // The host is the package's; only regular files inside its folder load.
    void servesOnlyPackageFiles_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("loads");
        QTest::newRow("entry page") << QStringLiteral("qnpkg://demoapp/index.html") << true;
        QTest::newRow("host in another case") << QStringLiteral("qnpkg://DEMOAPP/pages/second.html") << true;
        QTest::newRow("missing file") << QStringLiteral("qnpkg://demoapp/missing.html") << false;
        QTest::newRow("link out of the folder") << QStringLiteral("qnpkg://demoapp/link.html") << false;
        // %2E is an escaped dot. Decoded, the path is pages/../../outside.html, which climbs from
        // pages to the package and then to the folder of outside.html.
        QTest::newRow("escaped parent") << QStringLiteral("qnpkg://demoapp/pages/%2E%2E/%2E%2E/outside.html") << false;
        // %5C is an escaped backslash, so this is the same climb for code that takes backslashes
        // as separators.
        QTest::newRow("escaped backslash") << QStringLiteral("qnpkg://demoapp/pages%5C..%5C..%5Coutside.html") << false;
        QTest::newRow("folder not served") << QStringLiteral("qnpkg://otherapp/index.html") << false;
        QTest::newRow("file address") << QStringLiteral("file://%1/index.html") << false;
    }
    void servesOnlyPackageFiles()
    {
        QFETCH(QString, address);
        QFETCH(bool, loads);
        auto surface = makeSurface(recordingHooks());
        QVERIFY(surface);
        // Only the file row has this place marker. Calling arg() on every row would spoil the
        // escaped ones, since it would read the %2 of %2E or the %5 of %5C as a marker.
        if (address.contains(QLatin1String("%1")))
            address = address.arg(m_package);
        if (address.startsWith(QLatin1String("file:"))) {
            // Refused before it loads: the view stays where it was.
            surface->load(QUrl(address));
            // The refused address is not waited for. A good page is loaded after it instead, which
            // shows that the surface still works and ends on a package address.
            QVERIFY(loadAndWait(*surface, QUrl(QStringLiteral("qnpkg://demoapp/pages/second.html"))));
            QCOMPARE(surface->url().scheme(), QStringLiteral("qnpkg"));
            return;
        }
        QCOMPARE(loadAndWait(*surface, QUrl(address)), loads);
        // A failed load may leave some other title behind, so the failing rows only rule out the
        // title of the outside page.
        if (loads)
            QVERIFY(surface->title() == QStringLiteral("Index") || surface->title() == QStringLiteral("Second"));
        else
            QVERIFY(surface->title() != QStringLiteral("Outside"));
    }

    void scriptMessagesCarryThePageAddress()
    {
        auto surface = makeSurface(recordingHooks());
        QVERIFY(loadAndWait(*surface, QUrl(QStringLiteral("qnpkg://demoapp/index.html"))));
        // The message travels apart from the load result and may come after it, hence the retry.
        QTRY_COMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].name, QStringLiteral("invokeHandler"));
        QCOMPARE(m_messages[0].body.toObject().value(QStringLiteral("event")).toString(), QStringLiteral("ping"));
        QCOMPARE(m_messages[0].frameUrl, QUrl(QStringLiteral("qnpkg://demoapp/index.html")));
    }

    // A container with its own page script talks through the one channel object.
    void containerScriptReplacesTheShim()
    {
        // The channel transport may not exist yet when the script starts, so it looks for qt again
        // every 5 ms. The message it then sends carries the type of window.webkit as its body.
        const QString script = QStringLiteral(
            "window.__ownShim = true;"
            "function start() { if (typeof qt === 'undefined') { setTimeout(start, 5); return; }"
            "  new QWebChannel(qt.webChannelTransport, function (c) {"
            "    c.objects.qnNative.postMessage('publishHandler', {own: typeof window.webkit});"
            "  }); }"
            "start();");
        auto surface = makeSurface(recordingHooks(), script);
        QVERIFY(loadAndWait(*surface, QUrl(QStringLiteral("qnpkg://demoapp/pages/second.html"))));
        QTRY_VERIFY(!m_messages.isEmpty());
        QCOMPARE(m_messages[0].name, QStringLiteral("publishHandler"));
        // The app's shim is not there: only the container's script runs.
        QCOMPARE(m_messages[0].body.toObject().value(QStringLiteral("own")).toString(), QStringLiteral("undefined"));
    }

    void promptGoesToTheHookOnly_data()
    {
        QTest::addColumn<bool>("withHook");
        QTest::addColumn<QString>("reported");
        QTest::newRow("answered") << true << QStringLiteral("answer to {\"event\":\"x\"}");
        QTest::newRow("no hook: null") << false << QStringLiteral("null");
    }
    void promptGoesToTheHookOnly()
    {
        QFETCH(bool, withHook);
        QFETCH(QString, reported);
        // Both are captured by reference and declared before the surface, so they still exist
        // while its hooks can be called.
        QUrl askedBy;
        QString defaultSeen;
        platform::WebSurface::Hooks hooks = recordingHooks();
        if (withHook) {
            hooks.prompt = [&](const QString &text, const QString &defaultText, const QUrl &origin, QString *answer) {
                askedBy = origin;
                defaultSeen = defaultText;
                *answer = QStringLiteral("answer to ") + text;
                // True says that the question was answered; the text itself goes back through the
                // pointer.
                return true;
            };
        }
        auto surface = makeSurface(std::move(hooks));
        QVERIFY(loadAndWait(*surface, QUrl(QStringLiteral("qnpkg://demoapp/pages/second.html"))));
        // The alert and the confirm stand between the prompt and the report, so the report arrives
        // only if neither holds up the page. A null answer is turned into the word null to tell it
        // from an empty text.
        surface->runJavaScript(QStringLiteral(
            "var a = prompt('{\"event\":\"x\"}', 'd'); alert('no dialog'); confirm('none');"
            "window.webkit.messageHandlers.report.postMessage(a === null ? 'null' : a);"));
        QTRY_VERIFY(!m_messages.isEmpty());
        QCOMPARE(m_messages.last().body.toString(), reported);
        if (withHook) {
            QCOMPARE(askedBy.scheme(), QStringLiteral("qnpkg"));
            QCOMPARE(askedBy.host(), QStringLiteral("demoapp"));
            QCOMPARE(defaultSeen, QStringLiteral("d"));
        }
    }

    // The network is the container's request API's: a package page's own fetch of a web
    // address does not go out.
    void packagePagesFetchNothingOfTheWeb()
    {
        // A running local server makes the address a real one, so the refusal cannot come from
        // nobody listening there.
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        auto surface = makeSurface(recordingHooks());
        QVERIFY(loadAndWait(*surface, QUrl(QStringLiteral("qnpkg://demoapp/pages/second.html"))));
        // Both outcomes post a message, so the wait below ends either way and the comparison shows
        // which one happened.
        surface->runJavaScript(QStringLiteral(
            "fetch('%1/web/qn_page1.html').then(function () { window.webkit.messageHandlers.report.postMessage('fetched'); },"
            "  function () { window.webkit.messageHandlers.report.postMessage('refused'); });")
                                   .arg(gateway.baseUrl()));
        QTRY_VERIFY(!m_messages.isEmpty());
        QCOMPARE(m_messages.last().body.toString(), QStringLiteral("refused"));
    }

    void packagePagesReadNoFiles()
    {
        auto surface = makeSurface(recordingHooks());
        QVERIFY(loadAndWait(*surface, QUrl(QStringLiteral("qnpkg://demoapp/pages/second.html"))));
        // index.html exists at this path, so a refusal is not a missing file. The last handler
        // also catches a failure while the text is read.
        surface->runJavaScript(QStringLiteral(
            "fetch('file://%1/index.html').then(function (r) { return r.text(); })"
            ".then(function () { window.webkit.messageHandlers.report.postMessage('read'); },"
            "      function () { window.webkit.messageHandlers.report.postMessage('refused'); });")
                                   .arg(m_package));
        QTRY_VERIFY(!m_messages.isEmpty());
        QCOMPARE(m_messages.last().body.toString(), QStringLiteral("refused"));
    }

    // A pooled view changes hands: the next holder's hooks, a wiped history and a blank page.
    void wipeAndNewHooks()
    {
        auto surface = makeSurface(recordingHooks());
        QVERIFY(loadAndWait(*surface, QUrl(QStringLiteral("qnpkg://demoapp/pages/second.html"))));
        QVERIFY(loadAndWait(*surface, QUrl(QStringLiteral("qnpkg://demoapp/index.html"))));
        // The message of this load must be in before the view changes hands; coming later, it
        // could reach the next holder and upset both counts.
        QTRY_COMPARE(m_messages.size(), 1);
        QCOMPARE(surface->backHistory(), QList<QUrl>{QUrl(QStringLiteral("qnpkg://demoapp/pages/second.html"))});

        surface->wipe();
        // The blank page loads in its own time, so address and history are both waited for.
        QTRY_COMPARE(surface->url(), QUrl(QStringLiteral("about:blank")));
        QTRY_VERIFY(surface->backHistory().isEmpty());
        QVERIFY(!surface->canGoBack());

        QList<QString> nextHolder;
        platform::WebSurface::Hooks hooks;
        hooks.scriptMessage = [&](const QString &name, const QJsonValue &, const QUrl &) { nextHolder.append(name); };
        // The new hooks must still feed m_loads, or loadAndWait() would never see the load below.
        hooks.loadFinished = [this](bool ok) { m_loads.append(ok); };
        surface->setHooks(std::move(hooks));
        QVERIFY(loadAndWait(*surface, QUrl(QStringLiteral("qnpkg://demoapp/index.html"))));
        QTRY_COMPARE(nextHolder, QList<QString>{QStringLiteral("invokeHandler")});
        // Still 1: the message of the second index load went to the new holder alone.
        QCOMPARE(m_messages.size(), 1);
        // The blank page left by the wipe is the one entry behind the new page; nothing of the
        // first holder returns.
        QCOMPARE(surface->backHistory(), QList<QUrl>{QUrl(QStringLiteral("about:blank"))});
    }

    // The wipe takes the web storage and cookies of every page of the container.
    void wipedDataIsGone()
    {
        {
            // The inner block destroys this surface before the data is read back, so the value has
            // to survive in the profile and not merely in the view.
            auto surface = makeSurface(recordingHooks());
            QVERIFY(loadAndWait(*surface, QUrl(QStringLiteral("qnpkg://demoapp/pages/second.html"))));
            // The message comes after setItem() in the same script, so its arrival proves that the
            // value was stored before the surface goes.
            surface->runJavaScript(QStringLiteral("localStorage.setItem('k', 'kept');"
                                                  "window.webkit.messageHandlers.report.postMessage('set');"));
            QTRY_COMPARE(m_messages.size(), 1);
        }
        // Opens a new surface each time and answers with what the page reads. Failures come back
        // as text too, so the comparison names the step that failed.
        auto readBack = [this] {
            m_messages.clear();
            auto surface = makeSurface(recordingHooks());
            if (!loadAndWait(*surface, QUrl(QStringLiteral("qnpkg://demoapp/pages/second.html"))))
                return QStringLiteral("not loaded");
            surface->runJavaScript(QStringLiteral(
                "window.webkit.messageHandlers.report.postMessage(String(localStorage.getItem('k')));"));
            if (!QNTestRunner::waitFor([this] { return !m_messages.isEmpty(); }))
                return QStringLiteral("no answer");
            return m_messages.last().body.toString();
        };
        // Shows first that the value outlives its surface. Without this, the null after the wipe
        // would prove nothing.
        QCOMPARE(readBack(), QStringLiteral("kept"));
        engine()->wipeContainerData(m_profile);
        QCOMPARE(readBack(), QStringLiteral("null"));
    }
};

// The moc file has to be included below because the Q_OBJECT class is declared in this source file
// and not in a header.
QN_TEST_MAIN(tst_QNContainerSurface)
#include "tst_QNContainerSurface.moc"

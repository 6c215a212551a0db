// The start-up pop-up gates and the application-delegate chain: which module delegates see an
// application message, in which order, and whose answer the application gets. The delegates are
// those of the modules this build does not have (message notices, to-store, hotel, mall), so
// the chain's places of the built modules stand empty here.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "QNAlertSortManager.h"
#include "QNAppActivation.h"
#include "QNAppDelegateProxy.h"
#include "QNApplication.h"
#include "QNClassRegistry.h"
#include "QNClock.h"

#include <QGuiApplication>
#include <QUrl>
#include <QTest>

namespace {
QStringList &events()
{
    static QStringList list;
    return list;
}

// A module's application delegate: logs every message it gets under its name.
class RecordingDelegate : public QObject
{
    Q_OBJECT
public:
    explicit RecordingDelegate(QString name) : m_name(std::move(name)) {}
    Q_INVOKABLE bool applicationDidFinishLaunchingWithOptions(QObject *application, const QVariantMap &options)
    {
        events().append(m_name + QStringLiteral(":launch:") + options.value(QStringLiteral("k")).toString()
                        + (application == &QNApplication::sharedApplication() ? QString() : QStringLiteral("!app")));
        return false;
    }
    Q_INVOKABLE void applicationDidBecomeActive(QObject *) { events().append(m_name + QStringLiteral(":active")); }

private:
    QString m_name;
};

// The to-store delegate also handles URLs, and answers YES to them.
class UrlDelegate : public RecordingDelegate
{
    Q_OBJECT
public:
    UrlDelegate() : RecordingDelegate(QStringLiteral("ts")) {}
    Q_INVOKABLE bool applicationOpenURLOptions(QObject *, const QUrl &url, const QVariantMap &)
    {
        events().append(QStringLiteral("ts:open:") + url.toString());
        return true;
    }
};

// The shell's delegate at the inner end.
class ShellDelegate : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE bool applicationOpenURLOptions(QObject *, const QUrl &, const QVariantMap &)
    {
        events().append(QStringLiteral("shell:open"));
        return false;
    }
    Q_INVOKABLE void applicationDidBecomeActive(QObject *) { events().append(QStringLiteral("shell:active")); }
    Q_INVOKABLE void applicationWillResignActive(QObject *) { events().append(QStringLiteral("shell:resign")); }
};

class Target_QNMessageNotice : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_QNMessageNotice() = default;
    Q_INVOKABLE QVariant Action_MNMessageAppDelegate(const QVariantMap &)
    {
        return QVariant::fromValue<QObject *>(new RecordingDelegate(QStringLiteral("msg")));
    }
};

class Target_QNToStore : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_QNToStore() = default;
    Q_INVOKABLE QVariant Action_TSAppDelegate(const QVariantMap &) { return QVariant::fromValue<QObject *>(new UrlDelegate); }
};

class Target_Mall_Main : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_Mall_Main() = default;
    Q_INVOKABLE QVariant Action_Mall_MainAppDelegate(const QVariantMap &)
    {
        return QVariant::fromValue<QObject *>(new RecordingDelegate(QStringLiteral("mall")));
    }
};

// A module whose target answers no delegate at all.
class Target_QNHotel : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_QNHotel() = default;
    Q_INVOKABLE QVariant Action_HTAppDelegate(const QVariantMap &) { return {}; }
};
} // namespace

class tst_QNShellChainAndOrder : public QObject
{
    Q_OBJECT
    ShellDelegate m_shell;

private slots:
    void initTestCase()
    {
        auto &registry = QNClassRegistry::instance();
        registry.registerClass<Target_QNMessageNotice>();
        registry.registerClass<Target_QNToStore>();
        registry.registerClass<Target_QNHotel>();
        registry.registerClass<Target_Mall_Main>();
    }

    void init()
    {
        CTMediator::sharedInstance()->clearTargetCache();
        QNAlertSortManager::sharedManager().resetForTesting();
        QNAppDelegateManage::manager().resetForTesting(&m_shell);
        events().clear();
    }

    // Each gate opens on the second of its two flags, and on every later write while both are up.
    void popUpGates_data()
    {
        QTest::addColumn<QString>("gate");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<int>("shown");
        for (const char *gate : {"version", "advert"}) {
            const QString g = QString::fromLatin1(gate);
            QTest::addRow("%s: need then can", gate) << g << QStringList{"need=1", "can=1"} << 1;
            QTest::addRow("%s: can then need", gate) << g << QStringList{"can=1", "need=1"} << 1;
            QTest::addRow("%s: one flag only", gate) << g << QStringList{"need=1", "need=1"} << 0;
            QTest::addRow("%s: can again while needed", gate) << g << QStringList{"can=1", "need=1", "can=1"} << 2;
            QTest::addRow("%s: need lowered", gate) << g << QStringList{"can=1", "need=1", "need=0", "can=1"} << 1;
            QTest::addRow("%s: block set late", gate) << g << QStringList{"can=1", "need=1", "block", "need=1"} << 1;
        }
    }
    void popUpGates()
    {
        QFETCH(QString, gate);
        QFETCH(QStringList, writes);
        QFETCH(int, shown);
        auto &order = QNAlertSortManager::sharedManager();
        int count = 0;
        const bool version = gate == QLatin1String("version");
        const bool blockLate = writes.contains(QStringLiteral("block"));
        auto setBlock = [&] {
            if (version)
                order.setAlertVersionUpdateBlock([&count] { ++count; });
            else
                order.setAlertAdvertRemindBlock([&count] { ++count; });
        };
        if (!blockLate)
            setBlock();
        for (const QString &write : writes) {
            if (write == QLatin1String("block")) {
                setBlock();
                QCOMPARE(count, 0); // setting the block shows nothing by itself
                continue;
            }
            const bool value = write.endsWith(QLatin1Char('1'));
            if (write.startsWith(QLatin1String("can")))
                version ? order.setCanAlertVersionUpdate(value) : order.setCanAlertAdvertRemind(value);
            else
                version ? order.setNeedAlertVersionUpdate(value) : order.setNeedAlertAdvertRemind(value);
        }
        QCOMPARE(count, shown);
    }

    void gatesAreIndependent()
    {
        auto &order = QNAlertSortManager::sharedManager();
        int version = 0;
        int advert = 0;
        order.setAlertVersionUpdateBlock([&] { ++version; });
        order.setAlertAdvertRemindBlock([&] { ++advert; });
        order.setCanAlertVersionUpdate(true);
        order.setNeedAlertAdvertRemind(true);
        QCOMPARE(version + advert, 0);
        order.setCanAlertAdvertRemind(true);
        QCOMPARE(advert, 1);
        QCOMPARE(version, 0);
    }

    // Modules launch in build order while the chain is built; absent modules are passed over.
    void chainLaunchesPresentModulesInBuildOrder()
    {
        auto &app = QNApplication::sharedApplication();
        QVERIFY(QNAppDelegateManage::manager().applicationDidFinishLaunchingWithOptions(&app, {{"k", "v"}}));
        QCOMPARE(events(), (QStringList{"msg:launch:v", "ts:launch:v", "mall:launch:v"}));

        const auto proxies = QNAppDelegateManage::manager().proxies();
        QCOMPARE(proxies.size(), 8);
        QCOMPARE(app.delegate(), proxies.constLast());
        for (int i = 1; i < proxies.size(); ++i)
            QCOMPARE(proxies.at(i)->originalAppDelegate(), proxies.at(i - 1));
        QCOMPARE(proxies.constFirst()->originalAppDelegate(), &m_shell);
        QVERIFY(!proxies.at(5)->qnAppDelegate()); // the hotel target answered nothing
        // No module of these places is in this test: nothing of theirs hears a message.
        for (int absent : {0, 2, 4, 6})
            QVERIFY(!proxies.at(absent)->qnDelegateRespondsToSelector(QNAppMessage::didBecomeActive));
    }

    void messagesTravelInwardAndTheShellAnswers()
    {
        auto &app = QNApplication::sharedApplication();
        QNAppDelegateManage::manager().applicationDidFinishLaunchingWithOptions(&app, {});
        events().clear();

        const QVariant opened = app.sendMessage(QNAppMessage::openURL, {QUrl(QStringLiteral("wx://back")), QVariantMap()});
        QCOMPARE(events(), (QStringList{"ts:open:wx://back", "shell:open"}));
        QCOMPARE(opened, QVariant(false));

        events().clear();
        app.sendMessage(QNAppMessage::didBecomeActive);
        QCOMPARE(events(), (QStringList{"mall:active", "ts:active", "msg:active", "shell:active"}));

        events().clear();
        QVERIFY(app.delegateRespondsToMessage(QNAppMessage::willResignActive));
        app.sendMessage(QNAppMessage::willResignActive);
        QCOMPARE(events(), QStringList{"shell:resign"});
    }

    // The app becomes active for every module delegate when its first scene is on screen and
    // again at each return to the foreground; a moment's loss of focus (a pop-up window of its
    // own) is no return.
    void eachReturnToTheForegroundActivatesEveryDelegate_data()
    {
        QTest::addColumn<qint64>("awayMs");
        QTest::addColumn<int>("activations");
        QTest::newRow("focus passing between the app's windows") << qint64(0) << 0;
        QTest::newRow("away just under a second") << qint64(999) << 0;
        QTest::newRow("away a second") << qint64(1000) << 1;
        QTest::newRow("away a minute") << qint64(60000) << 1;
    }
    void eachReturnToTheForegroundActivatesEveryDelegate()
    {
        QFETCH(qint64, awayMs);
        QFETCH(int, activations);
        auto &app = QNApplication::sharedApplication();
        QNAppDelegateManage::manager().applicationDidFinishLaunchingWithOptions(&app, {});
        auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        QVERIFY(gui);
        const QStringList round{"mall:active", "ts:active", "msg:active", "shell:active"};
        QNAppActivation activation(app);
        events().clear();
        // Before the first scene is on screen the app is not active for the modules yet.
        emit gui->applicationStateChanged(Qt::ApplicationInactive);
        QNClock::advance(5000);
        emit gui->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(events().isEmpty());

        activation.firstSceneShown();
        QCOMPARE(events(), round);
        // Active again without having been left: nothing.
        emit gui->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(events(), round);

        for (int time = 0; time < 2; ++time) {
            events().clear();
            emit gui->applicationStateChanged(Qt::ApplicationInactive);
            // Hidden after inactive: still the same absence.
            emit gui->applicationStateChanged(Qt::ApplicationHidden);
            QNClock::advance(awayMs);
            emit gui->applicationStateChanged(Qt::ApplicationActive);
            QStringList expected;
            for (int i = 0; i < activations; ++i)
                expected += round;
            QCOMPARE(events(), expected);
        }
        QNClock::reset();
    }

    void messagesNobodyImplementsAreNotSent()
    {
        auto &app = QNApplication::sharedApplication();
        QNAppDelegateManage::manager().applicationDidFinishLaunchingWithOptions(&app, {});
        events().clear();
        QVERIFY(!app.delegateRespondsToMessage(QNAppMessage::willTerminate));
        QVERIFY(!app.sendMessage(QNAppMessage::willTerminate).isValid());
        QVERIFY(events().isEmpty());
    }

    // What every QObject answers is never passed along the chain, though the proxy claims it.
    void objectBaseMessagesAreFiltered()
    {
        auto &app = QNApplication::sharedApplication();
        QNAppDelegateManage::manager().applicationDidFinishLaunchingWithOptions(&app, {});
        // The message module's link, whose delegate records; the innermost link holds the shell.
        QNAppDelegateProxy *proxy = QNAppDelegateManage::manager().messageAppDelegateProxy;
        QNAppDelegateProxy *innermost = QNAppDelegateManage::manager().amAppDelegateProxy;
        QCOMPARE(proxy->originalAppDelegate(), innermost);
        QVERIFY(proxy->respondsToSelector("deleteLater"));
        QVERIFY(!proxy->qnDelegateRespondsToSelector("deleteLater"));
        QVERIFY(!innermost->originalDelegateRespondsToSelector("deleteLater"));
        QVERIFY(proxy->qnDelegateRespondsToSelector(QNAppMessage::didBecomeActive));
        QPointer<QObject> module = proxy->qnAppDelegate();
        proxy->forwardInvocation("deleteLater", {});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(module);
        const auto signature = innermost->methodSignatureForSelector(QNAppMessage::openURL);
        QVERIFY(signature.has_value());
        QCOMPARE(signature->enclosingMetaObject(), &ShellDelegate::staticMetaObject);
    }
};

QN_TEST_MAIN(tst_QNShellChainAndOrder)
#include "tst_QNShellChainAndOrder.moc"

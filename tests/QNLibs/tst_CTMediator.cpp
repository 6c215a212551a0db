#include "QNTestMain.h"
#include "CTMediator.h"
#include "QNClassRegistry.h"

#include <QPointer>
#include <QUrl>
#include <QTest>

namespace {
int g_created = 0;
int g_destroyed = 0;

// Implements all three lookups, so the first one must win.
class Target_All : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_All() { ++g_created; }
    ~Target_All() override { ++g_destroyed; }
    Q_INVOKABLE QVariant Action_Open(const QVariantMap &p) { return QStringLiteral("plain:") + p.value("k").toString(); }
    Q_INVOKABLE QVariant Action_OpenWithParams(const QVariantMap &) { return QStringLiteral("withParams"); }
    Q_INVOKABLE QVariant notFound(const QVariantMap &) { return QStringLiteral("notFound"); }
    Q_INVOKABLE QVariant Action_Self(const QVariantMap &) { return QVariant::fromValue(static_cast<void *>(this)); }
};

class Target_ParamsOnly : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_ParamsOnly() { ++g_created; }
    ~Target_ParamsOnly() override { ++g_destroyed; }
    Q_INVOKABLE QVariant Action_OpenWithParams(const QVariantMap &) { return QStringLiteral("withParams"); }
    Q_INVOKABLE QVariant notFound(const QVariantMap &) { return QStringLiteral("notFound"); }
};

class Target_NotFoundOnly : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_NotFoundOnly() { ++g_created; }
    ~Target_NotFoundOnly() override { ++g_destroyed; }
    Q_INVOKABLE QVariant notFound(const QVariantMap &p) { return QStringLiteral("notFound:") + p.value("k").toString(); }
};

class Target_Mute : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_Mute() { ++g_created; }
    ~Target_Mute() override { ++g_destroyed; }
    // Wrong arity: must not count as the action.
    Q_INVOKABLE QVariant Action_Open(const QVariantMap &, int) { return 1; }
    Q_INVOKABLE void Action_Fire(const QVariantMap &p) { lastFired = p; }
    Q_INVOKABLE bool Action_Bool(const QVariantMap &p) { return p.value("b").toBool(); }
    Q_INVOKABLE qint64 Action_Integer(const QVariantMap &) { return 0; }
    Q_INVOKABLE double Action_Double(const QVariantMap &) { return 2.5; }
    Q_INVOKABLE quint64 Action_Unsigned(const QVariantMap &) { return 7; }
    Q_INVOKABLE QVariant Action_orderDetail(const QVariantMap &) { return QStringLiteral("detail"); }
    Q_INVOKABLE QVariant Action_Echo(const QVariantMap &p) { return p; }
    static inline QVariantMap lastFired;
};

class Target_QNMessageNotice : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_QNMessageNotice() = default;
    Q_INVOKABLE void Action_messageNoticInitialize(const QVariantMap &) { ++calls; }
    static inline int calls = 0;
};
} // namespace

class tst_CTMediator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        auto &r = QNClassRegistry::instance();
        r.registerClass<Target_All>();
        r.registerClass<Target_ParamsOnly>();
        r.registerClass<Target_NotFoundOnly>();
        r.registerClass<Target_Mute>();
    }
    void cleanup() { CTMediator::sharedInstance()->clearTargetCache(); }

    void lookupOrder_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("plain action first") << "All" << "Open" << QVariant("plain:v");
        QTest::newRow("WithParams second") << "ParamsOnly" << "Open" << QVariant("withParams");
        QTest::newRow("notFound last") << "NotFoundOnly" << "Open" << QVariant("notFound:v");
        QTest::newRow("unknown action reaches notFound") << "All" << "Nope" << QVariant("notFound");
        QTest::newRow("two-argument method is no action") << "Mute" << "Open" << QVariant();
        QTest::newRow("bool no is a number, not absent") << "Mute" << "Bool" << QVariant(false);
        QTest::newRow("integer 0 is a number") << "Mute" << "Integer" << QVariant(qint64(0));
        QTest::newRow("double") << "Mute" << "Double" << QVariant(2.5);
        QTest::newRow("unsigned") << "Mute" << "Unsigned" << QVariant(quint64(7));
        QTest::newRow("action names are case-sensitive") << "Mute" << "OrderDetail" << QVariant();
        QTest::newRow("exact case reaches the action") << "Mute" << "orderDetail" << QVariant("detail");
    }
    void lookupOrder()
    {
        QFETCH(QString, target);
        QFETCH(QString, action);
        QFETCH(QVariant, expected);
        const QVariant result = CTMediator::sharedInstance()->performTarget(target, action, {{"k", "v"}}, false);
        QCOMPARE(result.isValid(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(result.metaType(), expected.metaType());
            QCOMPARE(result, expected);
        }
    }

    void voidActionRunsAndAnswersNothing()
    {
        Target_Mute::lastFired.clear();
        const QVariant r = CTMediator::sharedInstance()->performTarget("Mute", "Fire", {{"x", 1}}, false);
        QVERIFY(!r.isValid());
        QCOMPARE(Target_Mute::lastFired.value("x").toInt(), 1);
    }

    void cachingKeepsOneTarget()
    {
        auto *m = CTMediator::sharedInstance();
        g_created = g_destroyed = 0;
        const QVariant a = m->performTarget("All", "Self", {}, true);
        const QVariant b = m->performTarget("All", "Self", {}, true);
        QCOMPARE(a.value<void *>(), b.value<void *>());
        QCOMPARE(g_created, 1);
        QCOMPARE(g_destroyed, 0);
        QVERIFY(m->isTargetCached("All"));
        // A later uncached call still uses the cached object and leaves it alive.
        QCOMPARE(m->performTarget("All", "Self", {}, false).value<void *>(), a.value<void *>());
        QCOMPARE(g_created, 1);
        m->releaseCachedTargetWithTargetName("All");
        QCOMPARE(g_destroyed, 1);
        m->releaseCachedTargetWithTargetName("All"); // no entry: ignored
        QVERIFY(m->performTarget("All", "Self", {}, false).value<void *>());
        QCOMPARE(g_created, 2);
    }

    void uncachedTargetDiesWithTheCall()
    {
        auto *m = CTMediator::sharedInstance();
        g_created = g_destroyed = 0;
        m->performTarget("All", "Open", {}, false);
        m->performTarget("All", "Open", {}, false);
        QCOMPARE(g_created, 2);
        QCOMPARE(g_destroyed, 2);
        QVERIFY(!m->isTargetCached("All"));
    }

    void targetWithoutAnswerIsForgotten()
    {
        auto *m = CTMediator::sharedInstance();
        g_created = g_destroyed = 0;
        m->performTarget("Mute", "Fire", {}, true);
        QVERIFY(m->isTargetCached("Mute"));
        QVERIFY(!m->performTarget("Mute", "Missing", {}, true).isValid());
        QVERIFY(!m->isTargetCached("Mute"));
        QCOMPARE(g_destroyed, 1);
    }

    void missingTargetGivesANewFallbackPageEachTime()
    {
        auto *m = CTMediator::sharedInstance();
        // Whatever the action would answer, an absent module gives the safe-mode page.
        const QVariant first = m->performTarget("NoSuchModule", "Fire", {}, true);
        const QVariant second = m->performTarget("NoSuchModule", "Fire", {}, false);
        QPointer<QObject> a = first.value<QObject *>();
        QPointer<QObject> b = second.value<QObject *>();
        QVERIFY(a && b);
        QVERIFY(a != b);
        QVERIFY(CTMediator::isFallbackPage(first));
        QVERIFY(!CTMediator::isFallbackPage(QVariant(false)));
        QCOMPARE(a->property("message").toString(), CTMediator::kFallbackMessage);
        QVERIFY(!m->isTargetCached("NoSuchModule"));

        // A page nobody adopts is gone after the event loop turns; an adopted one stays.
        QObject owner;
        b->setParent(&owner);
        QTRY_VERIFY(a.isNull());
        QCoreApplication::processEvents();
        QVERIFY(!b.isNull());
    }

    void fallbackFactoryBuildsThePage()
    {
        CTMediator::setFallbackFactory([](const QString &msg) {
            auto *o = new QObject;
            o->setObjectName(msg);
            return o;
        });
        QObject owner;
        QObject *custom = CTMediator::sharedInstance()->performTarget("NoSuchModule", "Open", {}, false).value<QObject *>();
        CTMediator::setFallbackFactory({});
        QVERIFY(custom);
        custom->setParent(&owner);
        QCOMPARE(custom->objectName(), CTMediator::kFallbackMessage);
        QVERIFY(CTMediator::isFallbackPage(QVariant::fromValue(custom)));
    }

    void urlParameters_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("lone word skipped, three parts keep the last")
            << "app://H/A/B?k=v&word&x=1=2" << QVariantMap{{"k", "v"}, {"x", "2"}};
        QTest::newRow("later piece overwrites") << "app://H/A?k=1&k=2" << QVariantMap{{"k", "2"}};
        QTest::newRow("no percent-decoding") << "app://H/A?q=a%20b" << QVariantMap{{"q", "a%20b"}};
        QTest::newRow("no query") << "app://H/A" << QVariantMap{};
    }
    void urlParameters()
    {
        QFETCH(QString, url);
        QFETCH(QVariantMap, expected);
        QCOMPARE(CTMediator::parametersOfUrl(url), expected);
        QCOMPARE(CTMediator::targetNameOfUrl(url), QString("H"));
    }

    void urlCallsOnlyOutsideActions()
    {
        auto *m = CTMediator::sharedInstance();
        int completions = 0;
        std::optional<QVariantMap> lastResult;
        const auto completion = [&](const std::optional<QVariantMap> &r) {
            ++completions;
            lastResult = r;
        };
        // Not registered as callable from outside: refused, nothing called.
        QCOMPARE(m->performActionWithUrl("app://Mute/Ec/ho?k=v", completion), QVariant(false));
        QCOMPARE(completions, 0);

        m->registerOutsideAction("Mute", "Echo");
        const QVariant result = m->performActionWithUrl("app://Mute/Ec/ho?k=v&word&x=1=2", completion);
        QCOMPARE(result.toMap(), (QVariantMap{{"k", "v"}, {"x", "2"}}));
        QCOMPARE(completions, 1);
        QVERIFY(lastResult);
        QCOMPARE(lastResult->value("result").toMap().value("k").toString(), QString("v"));

        // A void action answers nothing: the completion gets absent.
        m->registerOutsideAction("Mute", "Fire");
        QVERIFY(!m->performActionWithUrl("app://Mute/Fire", completion).isValid());
        QCOMPARE(completions, 2);
        QVERIFY(!lastResult);

        // "native" actions answer no before anything else, registered or not (the path's
        // segments join into the action name "nativeEchox").
        m->registerOutsideAction("Mute", "nativeEchox");
        Target_Mute::lastFired.clear();
        QCOMPARE(m->performActionWithUrl("app://Mute/nativeEcho/x", completion), QVariant(false));
        QCOMPARE(completions, 2);

        QVERIFY(!m->performOutsideTarget("Mute", "Bool", {}).isValid());
        QCOMPARE(m->performOutsideTarget("Mute", "Echo", {{"a", 1}}).toMap().value("a").toInt(), 1);
        m->unregisterOutsideAction("Mute", "Echo");
        m->unregisterOutsideAction("Mute", "Fire");
        m->unregisterOutsideAction("Mute", "nativeEchox");
        QVERIFY(!m->isOutsideAction("Mute", "Echo"));
    }

    void namedOperations()
    {
        auto *m = CTMediator::sharedInstance();
        m->registerOperation("testOp_orderDetail", 2, [](const QVariantList &a) {
            return QVariant(a.at(0).toString() + a.at(1).toMap().value("orderNo").toString());
        });
        QVERIFY(m->respondsToAction("testOp_orderDetail", 2));
        QVERIFY(!m->respondsToAction("testOp_orderDetail", 1));
        QVERIFY(!m->respondsToAction("unknown", 2));
        QCOMPARE(m->performAction("testOp_orderDetail", {"vc:", QVariantMap{{"orderNo", "E1"}}}).toString(),
                 QString("vc:E1"));
        QVERIFY(!m->performAction("testOp_orderDetail", {"one"}).isValid());
        m->unregisterOperation("testOp_orderDetail");
        QVERIFY(!m->respondsToAction("testOp_orderDetail", 2));
    }

    void messageNoticeIsOptional()
    {
        CTMediator::sharedInstance()->messageNoticInitialize(); // nothing registered: no effect
        QNClassRegistry::instance().registerClass<Target_QNMessageNotice>();
        CTMediator::sharedInstance()->messageNoticInitialize();
        QCOMPARE(Target_QNMessageNotice::calls, 1);
        QNClassRegistry::instance().unregisterClass("Target_QNMessageNotice");
    }
};

QN_TEST_GUILESS_MAIN(tst_CTMediator)
#include "tst_CTMediator.moc"

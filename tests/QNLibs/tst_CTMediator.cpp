#include "CTMediator.h"
#include "QNClassRegistry.h"

#include <QPointer>
#include <QTest>

namespace {
int g_created = 0;
int g_destroyed = 0;
} // namespace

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
        QTest::newRow("bool result") << "Mute" << "Bool" << QVariant(false);
    }
    void lookupOrder()
    {
        QFETCH(QString, target);
        QFETCH(QString, action);
        QFETCH(QVariant, expected);
        const QVariant result = CTMediator::sharedInstance()->performTarget(target, action, {{"k", "v"}}, false);
        QCOMPARE(result, expected);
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
        m->releaseCachedTargetWithTargetName("All");
        QCOMPARE(g_destroyed, 1);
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

    void missingTargetGivesFallbackPage()
    {
        const QVariant r = CTMediator::sharedInstance()->performTarget("NoSuchModule", "Open", {}, true);
        QObject *page = r.value<QObject *>();
        QVERIFY(page);
        QCOMPARE(page->property("message").toString(), CTMediator::kFallbackMessage);
        QVERIFY(!CTMediator::sharedInstance()->isTargetCached("NoSuchModule"));
        // The default fallback is shared, so fire-and-forget callers leak nothing.
        QCOMPARE(CTMediator::sharedInstance()->performTarget("Other", "Open", {}, false).value<QObject *>(), page);

        CTMediator::setFallbackFactory([](const QString &msg) {
            auto *o = new QObject;
            o->setObjectName(msg);
            return o;
        });
        QObject *custom = CTMediator::sharedInstance()->performTarget("NoSuchModule", "Open", {}, false).value<QObject *>();
        QVERIFY(custom);
        QCOMPARE(custom->objectName(), CTMediator::kFallbackMessage);
        delete custom;
        CTMediator::setFallbackFactory({});
    }

    void namedOperations()
    {
        auto *m = CTMediator::sharedInstance();
        m->registerOperation("goToTransaction_orderDetail", 2, [](const QVariantList &a) {
            return QVariant(a.at(0).toString() + a.at(1).toMap().value("orderNo").toString());
        });
        QVERIFY(m->respondsToAction("goToTransaction_orderDetail", 2));
        QVERIFY(!m->respondsToAction("goToTransaction_orderDetail", 1));
        QVERIFY(!m->respondsToAction("unknown", 2));
        QCOMPARE(m->performAction("goToTransaction_orderDetail", {"vc:", QVariantMap{{"orderNo", "E1"}}}).toString(),
                 QString("vc:E1"));
        QVERIFY(!m->performAction("goToTransaction_orderDetail", {"one"}).isValid());
        m->unregisterOperation("goToTransaction_orderDetail");
        QVERIFY(!m->respondsToAction("goToTransaction_orderDetail", 2));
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

QTEST_GUILESS_MAIN(tst_CTMediator)
#include "tst_CTMediator.moc"

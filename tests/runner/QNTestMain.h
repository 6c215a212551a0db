#pragma once
// Test classes of one module share one runner executable, so a test file registers its class
// instead of defining main(). CTest runs `<runner> <file name> [QtTest arguments]` once per
// class, which keeps each class its own process and its own CTest entry.
//
//   QN_TEST_MAIN(TestClass)          the application type the file's libraries allow (as QTEST_MAIN)
//   QN_TEST_GUILESS_MAIN(TestClass)  a QCoreApplication (as QTEST_GUILESS_MAIN)
//   QN_TEST_CUSTOM_MAIN(function)    the file brings its own main: int function(int argc, char **argv)
//
// The registration key is the file's base name ("tst_Foo" for tst_Foo.cpp).

#include <QtTest/qtest.h>

#include <QString>

#include <utility>

namespace QNTestRunner {

// How long a test waits for what a user would wait for (a page's answer, a slide, a fade)
// before it gives up. Generous, since the suite runs on machines loaded many times over; a
// passing test never waits this long, only a failing one does.
inline constexpr int kPatienceMs = 30000;

// QTest::qWaitFor with the suite's patience as its default.
template <typename Predicate>
[[nodiscard]] bool waitFor(Predicate &&predicate, int timeoutMs = kPatienceMs)
{
    return QTest::qWaitFor(std::forward<Predicate>(predicate), timeoutMs);
}

// The source tree's tests/fixtures folder (QN_FIXTURES_DIR in the environment wins).
QString fixturesDir();

enum class AppKind { None, Core, Gui, Widgets };

using RunFunction = int (*)(int argc, char **argv);

struct Registration
{
    Registration(const char *file, AppKind kind, RunFunction initMain, RunFunction run);
};

template <typename TestObject>
int initMainOf(int, char **)
{
    QTest::Internal::callInitMain<TestObject>();
    return 0;
}

// Every test program ends when its rows end. A program whose rows failed ends at once with
// their status, naming the threads still running: its verdict is made, and what failed may have
// left a thread waiting for ever (a pool waiting for it would hold the process). A program whose
// rows all passed takes its objects, threads and application down as usual. Idempotent.
void endWithinPatience(int status);

template <typename TestObject>
int runTestObject(int argc, char **argv)
{
    TestObject test;
    const int status = QTest::qExec(&test, argc, argv);
    // Before the test object goes: its members (a harness, a gateway) may be what hangs.
    endWithinPatience(status);
    return status;
}

#if defined(QT_WIDGETS_LIB)
inline constexpr AppKind DefaultAppKind = AppKind::Widgets;
#elif defined(QT_GUI_LIB)
inline constexpr AppKind DefaultAppKind = AppKind::Gui;
#else
inline constexpr AppKind DefaultAppKind = AppKind::Core;
#endif

} // namespace QNTestRunner

#define QN_TEST_REGISTER_(kind, TestObject)                                                        \
    namespace {                                                                                    \
    const QNTestRunner::Registration qnTestRegistration_##TestObject(                              \
        __FILE__, kind, &QNTestRunner::initMainOf<TestObject>, &QNTestRunner::runTestObject<TestObject>); \
    }

#define QN_TEST_MAIN(TestObject) QN_TEST_REGISTER_(QNTestRunner::DefaultAppKind, TestObject)
#define QN_TEST_GUILESS_MAIN(TestObject) QN_TEST_REGISTER_(QNTestRunner::AppKind::Core, TestObject)
#define QN_TEST_CUSTOM_MAIN(function)                                                              \
    namespace {                                                                                    \
    const QNTestRunner::Registration qnTestRegistration_##function(                                \
        __FILE__, QNTestRunner::AppKind::None, nullptr, &function);                                \
    }

// QtTest's QTRY_* macros wait five seconds by default: on a loaded machine that is a deadline,
// not a wait. Every test of the suite includes this header, so they wait with its patience.
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#undef QTRY_COMPARE_EQ
#undef QTRY_COMPARE_NE
#undef QTRY_COMPARE_LT
#undef QTRY_COMPARE_LE
#undef QTRY_COMPARE_GT
#undef QTRY_COMPARE_GE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, QNTestRunner::kPatienceMs)
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, QNTestRunner::kPatienceMs)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, QNTestRunner::kPatienceMs)
#define QTRY_COMPARE_EQ(left, right) QTRY_COMPARE_EQ_WITH_TIMEOUT(left, right, QNTestRunner::kPatienceMs)
#define QTRY_COMPARE_NE(left, right) QTRY_COMPARE_NE_WITH_TIMEOUT(left, right, QNTestRunner::kPatienceMs)
#define QTRY_COMPARE_LT(left, right) QTRY_COMPARE_LT_WITH_TIMEOUT(left, right, QNTestRunner::kPatienceMs)
#define QTRY_COMPARE_LE(left, right) QTRY_COMPARE_LE_WITH_TIMEOUT(left, right, QNTestRunner::kPatienceMs)
#define QTRY_COMPARE_GT(left, right) QTRY_COMPARE_GT_WITH_TIMEOUT(left, right, QNTestRunner::kPatienceMs)
#define QTRY_COMPARE_GE(left, right) QTRY_COMPARE_GE_WITH_TIMEOUT(left, right, QNTestRunner::kPatienceMs)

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

namespace QNTestRunner {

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

template <typename TestObject>
int runTestObject(int argc, char **argv)
{
    TestObject test;
    return QTest::qExec(&test, argc, argv);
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

// The one matcher of the user's permission codes: whole codes of the stored text (";" or ","
// between them), never a piece of a longer code; a joined code needs each of its codes, or one
// of them where the caller asks for any; the namespace-free and the sub-scope readings only
// where a caller asks for them.

#include "QNTestMain.h"
#include "QNPermissionCodes.h"

#include <QTest>

using QNPermissionCodes::Scope;
// Runs tables of stored texts and asked codes through QNPermissionCodes and compares the yes-or-no
// answers. Qt Test calls each plain slot once per row of the "_data" slot beside it, and columns
// are fetched by name and type, so both slots must agree on these. Single codes go through the
// free function and a Granted object, joined ones through holdsAll and holdsAny. The declaration
// here lets Scope travel as a test column.
Q_DECLARE_METATYPE(QNPermissionCodes::Scope)

class tst_QNPermissionCodes : public QObject
{
    Q_OBJECT

private slots:
    void holds_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("code");
        QTest::addColumn<Scope>("scope");
        QTest::addColumn<bool>("held");
        const QString stored = QStringLiteral("App#work;zoDud#work.order#all; zoDud#work.push ,zoDud#work.rights#agree");
        QTest::newRow("a whole code") << stored << "zoDud#work.order#all" << Scope::Exact << true;
        QTest::newRow("the first code") << stored << "App#work" << Scope::Exact << true;
        QTest::newRow("blanks and a comma around a code") << stored << "zoDud#work.push" << Scope::Exact << true;
        QTest::newRow("after a comma") << stored << "zoDud#work.rights#agree" << Scope::Exact << true;
        // Stored only as the start of "zoDud#work.order#all": a plain substring search would find
        // it.
        QTest::newRow("a prefix of a longer code") << stored << "zoDud#work.order" << Scope::Exact << false;
        QTest::newRow("a piece inside a code") << stored << "work.order#al" << Scope::Exact << false;
        QTest::newRow("a longer code than stored") << stored << "zoDud#work.order#allx" << Scope::Exact << false;
        // Spans the separator after the second code; even with the blank behind ";" dropped, a
        // code ends at the separator.
        QTest::newRow("across two codes") << stored << "all;zoDud" << Scope::Exact << false;
        QTest::newRow("an empty code") << stored << "" << Scope::Exact << false;
        QTest::newRow("nothing stored") << "" << "App#work" << Scope::Exact << false;
        QTest::newRow("no namespace, exact") << stored << "work.push" << Scope::Exact << false;
        // Matches "zoDud#work.push" once "zoDud#" is left out.
        QTest::newRow("no namespace, asked so") << stored << "work.push" << Scope::WithoutNamespace << true;
        QTest::newRow("no namespace, a piece") << stored << "work.pus" << Scope::WithoutNamespace << false;
        // "zoDud#work.order#all" does end in "#all", but leaving out the namespace takes off
        // "zoDud#" alone, not everything up to the last "#".
        QTest::newRow("no namespace, not a last segment") << stored << "all" << Scope::WithoutNamespace << false;
        // Held through "zoDud#work.order#all", where "#" follows the asked code; in the next row
        // an "r" follows, so that one fails.
        QTest::newRow("sub-scope held") << stored << "zoDud#work.order" << Scope::WithSubScopes << true;
        QTest::newRow("sub-scope, a longer name") << stored << "zoDud#work.orde" << Scope::WithSubScopes << false;
        QTest::newRow("sub-scope, whole still held") << stored << "zoDud#work.push" << Scope::WithSubScopes << true;
    }
    void holds()
    {
        QFETCH(QString, stored);
        QFETCH(QString, code);
        QFETCH(Scope, scope);
        QFETCH(bool, held);
        QCOMPARE(QNPermissionCodes::holds(stored, code, scope), held);
        QCOMPARE(QNPermissionCodes::Granted(stored, scope).holds(code), held);
    }

    void joinedCodes_data()
    {
        QTest::addColumn<QString>("joined");
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("any");
        QTest::newRow("both held") << "zoDud#work.a;zoDud#work.b" << true << true;
        QTest::newRow("one held") << "zoDud#work.a;zoDud#work.c" << false << true;
        QTest::newRow("none held") << "zoDud#work.c;zoDud#work.d" << false << false;
        QTest::newRow("a trailing separator") << "zoDud#work.a;" << true << true;
        // No code is asked for at all, and "all" is then false rather than true for want of a
        // missing one.
        QTest::newRow("only separators") << ";;" << false << false;
        QTest::newRow("a piece of each") << "work.a;work.b" << false << false;
    }
    void joinedCodes()
    {
        QFETCH(QString, joined);
        QFETCH(bool, all);
        QFETCH(bool, any);
        // "b#x" stands before "b" on purpose: a search that gives up at the first "zoDud#work.b"
        // would miss the whole code behind it.
        const QString stored = QStringLiteral("zoDud#work.a;zoDud#work.b#x;zoDud#work.b");
        QCOMPARE(QNPermissionCodes::holdsAll(stored, joined), all);
        QCOMPARE(QNPermissionCodes::holdsAny(stored, joined), any);
    }
};

QN_TEST_GUILESS_MAIN(tst_QNPermissionCodes)
#include "tst_QNPermissionCodes.moc"

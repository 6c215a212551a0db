// Pages of several modules opened by class name, as the mediator, router, push and scan entries
// open them with parameters from outside: a page takes the keys its hand-off declares, keeps its
// own value for a key of the wrong type, and drops every other key, logging the page and the
// key names but never a value.

#include "QNTestMain.h"
#include "QNAppLaunch.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"
#include "QNPageHarness.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {
// A declared key's value on the page: a plain key is the page's property of that name, a key
// path ("viewModel.x") the property of the object the page's "viewModel" holds.
QVariant valueOf(QObject *page, const QString &key)
{
    // A plain key such as "goodsId" gives one part, so the loop below does not run and the page
    // itself is read. "viewModel.searchKey" gives two, so one step leads to the view model before
    // the last part is read.
    const QStringList parts = key.split(QLatin1Char('.'));
    QObject *owner = page;
    // The walk stops before the last part, which names a value and not an object. A step that
    // holds no QObject leaves owner null and ends the loop.
    for (qsizetype i = 0; owner && i + 1 < parts.size(); ++i)
        owner = owner->property(parts.at(i).toLatin1().constData()).value<QObject *>();
    // A null owner gives an invalid QVariant, so a broken path shows up as a failed comparison and
    // not as a crash.
    return owner ? owner->property(parts.last().toLatin1().constData()) : QVariant();
}

// What an undeclared key would change: the widget's own state it names.
QVariant stateOf(QWidget *page, const QString &key)
{
    // These four names are state that QWidget itself has, so a page that applied outside keys
    // freely would be changed by them without declaring anything.
    if (key == QLatin1String("enabled"))
        return page->isEnabled();
    if (key == QLatin1String("windowTitle"))
        return page->windowTitle();
    if (key == QLatin1String("styleSheet"))
        return page->styleSheet();
    if (key == QLatin1String("objectName"))
        return page->objectName();
    // Other keys, such as "viewModel.searchKey", are read the same way as a declared one.
    return valueOf(page, key);
}
} // namespace

// Each check opens the same page twice, first without parameters and then with them, and compares
// the two. The plain page supplies the expected value, so the tests hold no copy of a page's
// defaults.
class tst_PageHandOffByName : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed before the directory it was started with.
    QNPageHarness m_stage;
    QStringList m_log;

    // Opens a page by name and leaves in m_log the lines of this one opening. The caller owns the
    // page. A second call discards the lines of the first, so a test must make the opening it
    // wants to inspect its last.
    std::unique_ptr<QWidget> open(const QString &page, const QVariantMap &params)
    {
        m_log.clear();
        QNLogging::setSink([this](const QString &line) { m_log << line; });
        std::unique_ptr<QWidget> made(QNJumpVCViewModel::needJumpToVCName(page, params));
        // The sink is taken away before the page is handed back, so what the page logs later, for
        // instance while it is destroyed, does not count.
        QNLogging::setSink({});
        return made;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNAppLaunch::registerModules();
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Runs after every data row too, so no sink that captures this object stays behind.
    void cleanup() { QNLogging::setSink({}); }

    void opensWithTheDeclaredKeysOnly_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("undeclared");
        QTest::addColumn<QVariant>("forged");

        // The id arrives as text and is expected as a number: "1001" becomes qint64 1001. Text
        // that reads as a number is therefore not a wrong type.
        QTest::newRow("customer detail")
            << "ECMyCustomerDetailViewController" << "queryWid" << QVariant("1001") << QVariant(qint64(1001))
            << "objectName" << QVariant("forged");
        // Both keys lead into the same view model, which shows that the whole path has to be
        // declared: cyclicQuestId is taken while searchKey beside it is dropped.
        QTest::newRow("customer list, a view model key path")
            << "ECMyCustomerViewController" << "viewModel.cyclicQuestId" << QVariant(77) << QVariant(qint64(77))
            << "viewModel.searchKey" << QVariant("13800001234");
        QTest::newRow("new-retail goods detail")
            << "ECNRGoodsDetailViewController" << "goodsId" << QVariant(560002) << QVariant(qint64(560002))
            << "styleSheet" << QVariant("background: red");
        QTest::newRow("coupon edit")
            << "ECUpdateCouponsViewController" << "cardTemplateId" << QVariant(qint64(7)) << QVariant(qint64(7))
            << "windowTitle" << QVariant("forged");
        // The path is the same as in the customer list row, but this view model keeps text, so
        // "Q-7" is a valid value here.
        QTest::newRow("material list, a view model key path")
            << "ECMaterialListController" << "viewModel.cyclicQuestId" << QVariant("Q-7") << QVariant("Q-7")
            << "enabled" << QVariant(false);
        QTest::newRow("order list")
            << "ECOrderListController" << "searchString" << QVariant("E2024") << QVariant("E2024")
            << "enabled" << QVariant(false);
        QTest::newRow("pickup order detail")
            << "ECPVericationOrderDetailController" << "orderNo" << QVariant("E2025") << QVariant("E2025")
            << "styleSheet" << QVariant("background: red");
        QTest::newRow("task failures")
            << "ECTaskFailedListViewController" << "mainTaskId" << QVariant("42") << QVariant(qint64(42))
            << "windowTitle" << QVariant("forged");
        QTest::newRow("guide web page")
            << "GCMainWebViewController" << "webPath" << QVariant("https://h5.example.test/a")
            << QVariant("https://h5.example.test/a?APP=true") // the read marks an address as opened in the app
            << "objectName" << QVariant("forged");
        QTest::newRow("industry solutions")
            << "AMChooseSoulutionVC" << "industryId" << QVariant("12") << QVariant("12")
            << "enabled" << QVariant(false);
    }
    void opensWithTheDeclaredKeysOnly()
    {
        QFETCH(QString, page);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        QFETCH(QString, undeclared);
        QFETCH(QVariant, forged);

        std::unique_ptr<QWidget> plain(open(page, {}));
        QVERIFY2(plain, qPrintable(page));
        // Read from a page that was given nothing, so the comparison below works whatever the
        // page's own title, style or object name is.
        const QVariant before = stateOf(plain.get(), undeclared);

        // The declared and the undeclared key travel in one map, so dropping one must not cost the
        // page the other.
        std::unique_ptr<QWidget> made(open(page, {{key, value}, {undeclared, forged}}));
        QVERIFY(made);
        QCOMPARE(valueOf(made.get(), key), expected);
        QCOMPARE(stateOf(made.get(), undeclared), before);

        // One line, naming the page and the key it did not take.
        QCOMPARE(m_log.filter(QStringLiteral("%1 takes no ").arg(page)),
                 m_log.filter(QStringLiteral("%1 takes no %2, dropped").arg(page, undeclared)));
        // The comparison above would also hold for two empty lists; the count proves that the line
        // was written, and only once.
        QCOMPARE(m_log.filter(QStringLiteral("%1 takes no ").arg(page)).size(), 1);
        // Searches every line of the opening, not just the one about the dropped key. For a forged
        // false the text searched for is "false".
        QVERIFY(!m_log.join(QLatin1Char('\n')).contains(forged.toString()));
    }

    void aValueOfTheWrongTypeKeepsThePagesOwn_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("wrong");

        // "one" cannot be read as a number, unlike the "1001" that the same key accepts in the
        // other test.
        QTest::newRow("customer id as words") << "ECMyCustomerDetailViewController" << "queryWid" << QVariant("one");
        QTest::newRow("goods id as a map") << "ECNRGoodsDetailViewController" << "goodsId"
                                          << QVariant(QVariantMap{{"id", 1}});
        QTest::newRow("search text as a list") << "ECOrderListController" << "searchString"
                                               << QVariant(QVariantList{1, 2});
        QTest::newRow("quest id as a map, on the view model") << "ECMaterialListController" << "viewModel.cyclicQuestId"
                                                               << QVariant(QVariantMap{{"id", 1}});
    }
    void aValueOfTheWrongTypeKeepsThePagesOwn()
    {
        QFETCH(QString, page);
        QFETCH(QString, key);
        QFETCH(QVariant, wrong);

        std::unique_ptr<QWidget> plain(open(page, {}));
        QVERIFY(plain);
        std::unique_ptr<QWidget> made(open(page, {{key, wrong}}));
        QVERIFY(made);
        // Compared with a second page opened without parameters, so keeping its own value means
        // whatever that page starts with.
        QCOMPARE(valueOf(made.get(), key), valueOf(plain.get(), key));
        // The plain page was opened first, so m_log now holds the lines of the page that got the
        // wrong value. The wording is the same as for an undeclared key.
        QCOMPARE(m_log.filter(QStringLiteral("%1 takes no %2, dropped").arg(page, key)).size(), 1);
    }
};

QN_TEST_MAIN(tst_PageHandOffByName)
#include "tst_PageHandOffByName.moc"

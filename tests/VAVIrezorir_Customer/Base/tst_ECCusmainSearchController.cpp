// The customer maintenance search container, opened by class name as its callers open it: the
// title and placeholder given, the keyboard up at once, the caller's page under the 50-high bar,
// and every search (button or search key) handed to that page with the text as typed.

#include "QNTestMain.h"
#include "ECCusmainSearchController.h"
#include "ECSearchBar.h"
#include "PZAnimationClock.h"
#include "QNCommonSearchBar.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A page that takes searches, as the maintenance lists do.
class CusmainSearchProbePage : public QWidget
{
    Q_OBJECT
public:
    QStringList searchKeys;
    Q_INVOKABLE void loadDataWithSearchKey(const QString &searchKey) { searchKeys << searchKey; }
};

// A page that takes none.
class CusmainSearchDeafPage : public QWidget
{
    Q_OBJECT
};
} // namespace

class tst_ECCusmainSearchController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QObject m_plainObject;

    ECCusmainSearchController *openByName(const QVariantMap &params)
    {
        QWidget *root = m_harness.navigation()->topViewController();
        QWidget *pushed = QNJumpVCViewModel::viewController(root, QStringLiteral("ECCusmainSearchController"), false,
                                                            params);
        return qobject_cast<ECCusmainSearchController *>(pushed);
    }

    static QNCommonSearchBarField *field(ECCusmainSearchController *page)
    {
        return page->searchView()->searchBar()->searchBarField();
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
        VAVIrezorir_CustomerModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void cleanup() { QVERIFY(m_harness.reset()); }

    void opensWithTheCallersTitlePlaceholderAndPage()
    {
        auto *sub = new CusmainSearchProbePage;
        QPointer<CusmainSearchProbePage> subGuard(sub);
        ECCusmainSearchController *page = openByName(
            {{"title", QStringLiteral("回访客户")},
             {"subViewController", QVariant::fromValue<QWidget *>(sub)},
             {"searchPlaceholder", QStringLiteral("请输入客户昵称")}});
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        QCOMPARE(page->windowTitle(), QStringLiteral("回访客户"));
        QCOMPARE(page->searchView()->searchBar()->placeholder(), QStringLiteral("请输入客户昵称"));
        // The keyboard comes up at once: the field has the focus without a tap.
        QTRY_VERIFY(field(page)->hasFocus());
        // The bar is 50 high at the top; the caller's page fills the rest, on screen.
        QCOMPARE(page->searchView()->geometry(), QRect(0, 0, page->width(), 50));
        QCOMPARE(sub->parentWidget(), page);
        QCOMPARE(sub->geometry(), QRect(0, 50, page->width(), page->height() - 50));
        QVERIFY(sub->isVisible());
        // The container owns the page it was given.
        QVERIFY(m_harness.popToRoot());
        QTRY_VERIFY(!subGuard);
    }

    // The button and the keyboard's search key both hand over the text exactly as typed.
    void eachSearchReachesThePage_data()
    {
        QTest::addColumn<bool>("byReturnKey");
        QTest::addColumn<QString>("text");
        QTest::newRow("button") << false << QStringLiteral("张三");
        QTest::newRow("search key") << true << QStringLiteral("138");
        QTest::newRow("spaces kept") << false << QStringLiteral(" 李 四 ");
    }
    void eachSearchReachesThePage()
    {
        QFETCH(bool, byReturnKey);
        QFETCH(QString, text);
        auto *sub = new CusmainSearchProbePage;
        ECCusmainSearchController *page = openByName(
            {{"title", QStringLiteral("搜索")}, {"subViewController", QVariant::fromValue<QWidget *>(sub)}});
        QVERIFY(page);
        QN_TYPE(field(page), text);
        if (byReturnKey)
            QN_KEY(field(page), Qt::Key_Return);
        else
            QN_TAP(page->searchView()->searchBtn());
        QTRY_COMPARE(sub->searchKeys, QStringList{text});
        // A second search is handed over again.
        QN_TYPE(field(page), QStringLiteral("王五"));
        QN_TAP(page->searchView()->searchBtn());
        QTRY_COMPARE(sub->searchKeys, (QStringList{text, QStringLiteral("王五")}));
    }

    // A page that takes no searches is shown all the same; a search changes nothing.
    void aPageWithoutSearchIsLeftAlone()
    {
        auto *sub = new CusmainSearchDeafPage;
        ECCusmainSearchController *page = openByName({{"subViewController", QVariant::fromValue<QWidget *>(sub)}});
        QVERIFY(page);
        QN_TYPE(field(page), QStringLiteral("张三"));
        QN_TAP(page->searchView()->searchBtn());
        QVERIFY(sub->isVisible());
        QCOMPARE(m_harness.navigation()->topViewController(), page);
    }

    // Parameters that come as text (a route table's) never make a page to embed.
    void onlyAnInAppPageIsEmbedded_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("class name") << QVariant(QStringLiteral("ECMyCustomerViewController"));
        QTest::newRow("number") << QVariant(42);
        QTest::newRow("a non-widget object") << QVariant::fromValue<QObject *>(&m_plainObject);
    }
    void onlyAnInAppPageIsEmbedded()
    {
        QFETCH(QVariant, value);
        ECCusmainSearchController *page = openByName({{"title", QStringLiteral("搜索")}, {"subViewController", value}});
        QVERIFY(page);
        QVERIFY(!page->subViewController());
        QN_TYPE(field(page), QStringLiteral("张三"));
        QN_TAP(page->searchView()->searchBtn());
        QCOMPARE(page->windowTitle(), QStringLiteral("搜索"));
    }
};

QN_TEST_MAIN(tst_ECCusmainSearchController)
#include "tst_ECCusmainSearchController.moc"

/*
 * Checks which pages receive operationCallback, and in what order, when
 * performOperationWithCallbackControllers is called with a sender, a list of class names and a
 * parameter map. Stub pages append their object name and the "type" value to a shared list, and
 * each test compares that list with the expected deliveries. Page senders are tested on a
 * navigation stack, inside a tab container and without other pages to reach; view senders are
 * tested with and without an enclosing page.
 */
#include "QNTestMain.h"
#include "QNBasePageController.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "UIResponder_Callback.h"

#include <QTest>

namespace {
QStringList g_received; // "<objectName>:<type>" in delivery order

class ListPage : public QNBaseViewController
{
    Q_OBJECT
public:
    // Q_INVOKABLE registers the method with the meta-object, so it can be found by name without a
    // shared interface declaring it.
    Q_INVOKABLE void operationCallback(const QVariantMap &params)
    {
        g_received << objectName() + QLatin1Char(':') + params.value("type").toString();
    }
};

// Inherits the callback but has its own meta-object through Q_OBJECT, so its class name differs
// from its base's.
class DerivedListPage : public ListPage
{
    Q_OBJECT
};

class DetailPage : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE void operationCallback(const QVariantMap &params)
    {
        g_received << objectName() + QLatin1Char(':') + params.value("type").toString();
    }
};

// A tabbed container whose child pages listen themselves.
class TabsPage : public QNBasePageController
{
    Q_OBJECT
public:
    // Raw pointers to the pages from the latest pageSubControllers() call; each call creates a new
    // pair and replaces this list.
    QList<QWidget *> children;

protected:
    QStringList pageTitles() override { return {"A", "B"}; }
    QList<QWidget *> pageSubControllers() override
    {
        auto *a = new DetailPage;
        a->setObjectName("tabChildA");
        auto *b = new ListPage;
        b->setObjectName("tabChildB");
        children = {a, b};
        return children;
    }
};

template<class T>
T *named(const char *name, QWidget *parent = nullptr)
{
    auto *p = new T;
    p->setObjectName(QLatin1String(name));
    if (parent)
        p->setParent(parent);
    return p;
}
} // namespace

class tst_QNNavigationCallbacks : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and data row, so deliveries can't leak between
    // them.
    void init() { g_received.clear(); }

    void fromAPage_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        // The stack, bottom to top, is list1, derived, detail, list2, sender; matching from the
        // top gives list2, then list1.
        QTest::newRow("every named page, top first") << QStringList{"ListPage"} << QStringList{"list2:r", "list1:r"};
        // Order follows the stack, not the names: detail lands between the two list pages although
        // "DetailPage" is given last.
        QTest::newRow("two classes") << QStringList{"ListPage", "DetailPage"}
                                     << QStringList{"list2:r", "detail:r", "list1:r"};
        QTest::newRow("derived class is not its base") << QStringList{"DerivedListPage"} << QStringList{"derived:r"};
        QTest::newRow("no names reach no one") << QStringList{} << QStringList{};
    }
    void fromAPage()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        QNNavigationViewController nav(named<ListPage>("list1"));
        nav.pushViewController(named<DerivedListPage>("derived"), false);
        nav.pushViewController(named<DetailPage>("detail"), false);
        nav.pushViewController(named<ListPage>("list2"), false);
        auto *sender = named<ListPage>("sender"); // its own class is named: still never receives
        nav.pushViewController(sender, false);
        UIResponder_Callback::performOperationWithCallbackControllers(sender, names, {{"type", "r"}});
        QCOMPARE(g_received, expected);
    }

    void childPagesOfAContainerOnTheStack()
    {
        QNNavigationViewController nav(named<ListPage>("root"));
        auto *tabs = named<TabsPage>("tabs");
        // The test later reads children.at(0), which is valid only once pageSubControllers() has
        // filled the list.
        tabs->loadViewIfNeeded();
        nav.pushViewController(tabs, false);
        auto *sender = named<DetailPage>("sender");
        nav.pushViewController(sender, false);
        UIResponder_Callback::performOperationWithCallbackControllers(sender, {"ListPage"}, {{"type", "t"}});
        QCOMPARE(g_received, (QStringList{"tabChildB:t", "root:t"}));

        // The sender's own children are not collected: a child page sends from inside the tabs.
        g_received.clear();
        // Removing the sender leaves tabs on top. tabChildA then sends and gets nothing itself
        // although "DetailPage" is named, while its sibling tabChildB does.
        nav.popViewControllerAnimated(false);
        UIResponder_Callback::performOperationWithCallbackControllers(tabs->children.at(0), {"ListPage", "DetailPage"},
                                                                      {{"type", "c"}});
        QCOMPARE(g_received, (QStringList{"tabChildB:c", "root:c"}));
        g_received.clear();
        UIResponder_Callback::performOperationWithCallbackControllers(tabs, {"ListPage", "DetailPage"}, {{"type", "s"}});
        QCOMPARE(g_received, (QStringList{"root:s"}));
    }

    void pageWithoutAStackReachesNoOne()
    {
        QNNavigationViewController nav(named<ListPage>("root"));
        ListPage presented; // shown modally elsewhere: not on the sender's stack
        presented.setObjectName("presented");
        // Even with empty parameters a stray delivery would be recorded, as "root:", so the
        // isEmpty check would catch it.
        UIResponder_Callback::performOperationWithCallbackControllers(nav.topViewController(), {"ListPage"}, {});
        UIResponder_Callback::performOperationWithCallbackControllers(&presented, {"ListPage"}, {});
        QVERIFY(g_received.isEmpty());
    }

    void fromAView()
    {
        QNNavigationViewController nav(named<ListPage>("root"));
        auto *page = named<DetailPage>("cart");
        nav.pushViewController(page, false);
        auto *cell = new QWidget(page);
        // The parent chain is button, cell, cart, so cart is the first ancestor with the callback;
        // root matches the name but gets nothing.
        auto *button = new QWidget(cell);
        // The nearest implementer wins whatever the names say.
        UIResponder_Callback::performOperationWithCallbackControllers(button, {"ListPage"}, {{"type", "v"}});
        QCOMPARE(g_received, (QStringList{"cart:v"}));

        g_received.clear();
        // Neither a parentless widget nor the application object has an ancestor that implements
        // the callback.
        QWidget loose;
        UIResponder_Callback::performOperationWithCallbackControllers(&loose, {"ListPage"}, {{"type", "v"}});
        UIResponder_Callback::performOperationWithCallbackControllers(qApp, {"ListPage"}, {{"type", "v"}});
        QVERIFY(g_received.isEmpty());
    }
};

QN_TEST_MAIN(tst_QNNavigationCallbacks)
#include "tst_QNNavigationCallbacks.moc"

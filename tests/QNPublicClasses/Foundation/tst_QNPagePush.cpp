/*
 * Exercises the ways a page is created and opened: by class name with a parameter map, through a
 * nib, with typed arguments, and through an entry whose opener is installed separately. Small page
 * classes record what they were handed, so a test can follow the values from the caller to the
 * page. Names that give no page are expected at the mini-app service instead. The later tests
 * follow delivered parameters from one page to the next, by push and by presentation. Class, nib
 * and opener registrations are process-wide, so tests that add a nib or an opener remove it again.
 */
#include "QNTestMain.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNDeliverParams.h"
#include "QNHandOffMap.h"
#include "QNJumpVCViewModel.h"
#include "QNMiniAppService.h"
#include "QNNavigationViewController.h"
#include "QNNib.h"
#include "QNPageOpen.h"
#include "QNSVP.h"
#include "QNPresenPushPopManage.h"
#include "QNTestNavigation.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {
// MEMBER exposes the field as a property without a getter or setter, while the page below writes
// the field directly.
class ActivityViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString activityId MEMBER activityId)
public:
    QString activityId;
};

// A page whose view model an opener may hand over ("viewModel"), which its key path then fills.
class ActivityPage : public QNBaseViewController
{
    Q_OBJECT
public:
    // Optional fields separate a key that was not given from one given as null or empty, so
    // setArgs leaves alone whatever the opener did not mention.
    struct Args
    {
        std::optional<QObject *> viewModel;
        std::optional<QString> activityId; // "viewModel.activityId"
        std::optional<QString> source;
    };
    // Turns the loose map into typed arguments. When the caller passes a list, it receives the
    // keys that were taken.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr)
    {
        Args args;
        QNHandOffMap map(params);
        map.take("viewModel", args.viewModel);
        map.take("viewModel.activityId", args.activityId);
        map.take("source", args.source);
        if (taken)
            *taken = map.taken();
        return args;
    }
    // Being invokable, this can be called by name through the meta-object, without knowing the
    // page's type.
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return qnHandOffParameters(this, params); }
    // The view model is installed before its activityId is filled. In the other order, an id
    // handed over together with a new view model would go to the old one, or be lost when there
    // was none.
    void setArgs(const Args &args)
    {
        if (args.viewModel)
            setViewModel(*args.viewModel);
        // Without a view model the id is dropped, and none is created to hold it.
        if (args.activityId && m_viewModel)
            m_viewModel->activityId = *args.activityId;
        if (args.source)
            source = *args.source;
    }
    // A constructor has to be invokable for the meta-object to create instances with it.
    Q_INVOKABLE explicit ActivityPage(QWidget *parent = nullptr) : QNBaseViewController(parent) {}
    void setViewModel(QObject *vm)
    {
        // The cast gives null for an object of another type, so handing one over clears the
        // current view model instead of keeping it.
        m_viewModel = qobject_cast<ActivityViewModel *>(vm);
        // The page takes ownership by becoming the parent, so the view model is deleted with it.
        if (m_viewModel)
            m_viewModel->setParent(this);
    }
    // Turns null by itself if the view model is destroyed before the page.
    QPointer<ActivityViewModel> m_viewModel;
    QString source;
};

// A registered class that is no page.
class NotAPage : public QObject
{
    Q_OBJECT
public:
    // Registered like a page, so a lookup by name finds the class and only the check for a page
    // can turn it down.
    Q_INVOKABLE NotAPage() = default;
};

// A page with a typed hand-off; counts its instances, so a page dropped is seen deleted.
class TypedPage : public QNBaseViewController
{
    Q_OBJECT
public:
    struct Args
    {
        static constexpr const char *kPageName = "TypedPage";
        QString activityId;
        int count = 0;
    };
    explicit TypedPage(QWidget *parent = nullptr) : QNBaseViewController(parent) { ++alive; }
    ~TypedPage() override { --alive; }
    // Keeps the arguments whole, so a test can compare each field with what it passed to open.
    void setArgs(const Args &args) { received = args; }
    static TypedPage *open(QWidget *from, const Args &args, bool animated = true)
    {
        return qnOpenPage<TypedPage>(from, args, animated);
    }
    Args received;
    // Shared by all instances and compared with absolute numbers, so a test that begins by
    // expecting 0 relies on earlier tests leaving no TypedPage alive.
    static inline int alive = 0;
};

using QNTestNavigation::finishTransition;
} // namespace

class tst_QNPagePush : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // TypedPage is not registered, because it is opened through its type and never by name.
        QNClassRegistry::instance().registerClass<ActivityPage>();
        QNClassRegistry::instance().registerClass<NotAPage>();
    }
    void init() { QNMiniAppService::install(nullptr); }

    // --- creating a page
    void plainKeysComeBeforeKeyPaths()
    {
        auto *vm = new ActivityViewModel;
        QWidget *made = QNJumpVCViewModel::needJumpToVCName(
            "ActivityPage", {{"viewModel.activityId", "A-9"}, {"viewModel", QVariant::fromValue<QObject *>(vm)}});
        // Takes the page before any check, since a failing QVERIFY returns at once and would
        // otherwise leak it. The view model goes with the page, its parent.
        std::unique_ptr<QWidget> page(made);
        auto *activity = qobject_cast<ActivityPage *>(made);
        QVERIFY(activity);
        QCOMPARE(activity->m_viewModel.data(), vm);
        QCOMPARE(vm->activityId, QString("A-9"));

        // No view model installed: the key path fills nothing, nothing is created on the page.
        std::unique_ptr<QWidget> bare(QNJumpVCViewModel::needJumpToVCName("ActivityPage", {{"viewModel.activityId", "A-9"}}));
        QVERIFY(bare);
        QVERIFY(!static_cast<ActivityPage *>(bare.get())->m_viewModel);
        // Setting an undeclared property on a QObject silently creates a dynamic one, so an empty
        // list shows that the unused key path left no trace on the page.
        QVERIFY(bare->dynamicPropertyNames().isEmpty());
    }

    void nibBuildsThePageWhenItCan()
    {
        QNNib::registerNib("ActivityPageNib", [](QObject *) {
            auto *page = new ActivityPage;
            // The marker tells the two routes apart: the plain constructor leaves source empty, so
            // "nib" proves that the builder was used.
            page->source = "nib";
            return QList<QWidget *>{page};
        });
        std::unique_ptr<QWidget> fromNib(QNJumpVCViewModel::needJumpToVCName("ActivityPage", "ActivityPageNib", {}));
        QCOMPARE(static_cast<ActivityPage *>(fromNib.get())->source, QString("nib"));
        // An unknown nib gives nothing: the plain constructor makes the page.
        std::unique_ptr<QWidget> plain(QNJumpVCViewModel::needJumpToVCName("ActivityPage", "NoSuchNib", {{"source", "p"}}));
        QVERIFY(qobject_cast<ActivityPage *>(plain.get()));
        QCOMPARE(static_cast<ActivityPage *>(plain.get())->source, QString("p"));
        QNNib::unregisterNib("ActivityPageNib");
    }

    void otherNamesGoToTheContainer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("no class") << "pages/index";
        QTest::newRow("class that is no page") << "NotAPage";
    }
    void otherNamesGoToTheContainer()
    {
        QFETCH(QString, name);
        // No page comes back, and the name goes to the service together with the title. For the
        // first row the recorded arguments are "pages/index" and "活动".
        QVERIFY(!QNJumpVCViewModel::needJumpToVCName(name, {{"titleName", "活动"}}));
        const auto calls = QNMiniAppService::shared()->recordedCalls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().arguments, (QVariantList{name, "活动"}));
    }

    void pushNeedsAPageOnAStack()
    {
        QVERIFY(!QNJumpVCViewModel::viewController(nullptr, "ActivityPage", true, {}));
        QWidget loose;
        // A widget outside any navigation stack has nowhere to push to, so it gets null just as a
        // null opener does.
        QVERIFY(!QNJumpVCViewModel::viewController(&loose, "ActivityPage", QString(), false, {}));
        QNNavigationViewController nav(new QNBaseViewController);
        QWidget *pushed = QNJumpVCViewModel::viewController(nav.topViewController(), "ActivityPage", false, {{"source", "s"}});
        QVERIFY(qobject_cast<ActivityPage *>(pushed));
        QCOMPARE(nav.topViewController(), pushed);
    }

    // --- typed hand-off
    // The page is made, given its Args and pushed as a page opened by name is; without a page on
    // a stack nothing stays, and a push during a transition is dropped with its page.
    void typedOpenPushesLikeAnOpenByName()
    {
        // The null result alone would not show a leaked page, so the instance count is checked
        // after each refused open.
        QVERIFY(!TypedPage::open(nullptr, {"A-1", 1}));
        QCOMPARE(TypedPage::alive, 0);
        QWidget loose;
        QVERIFY(!TypedPage::open(&loose, {"A-1", 1}));
        QCOMPARE(TypedPage::alive, 0);

        QNNavigationViewController nav(new QNBaseViewController);
        // Opened without animation, so no transition is running when the next page is opened.
        TypedPage *page = TypedPage::open(nav.topViewController(), {"A-2", 2}, false);
        QVERIFY(page);
        QCOMPARE(nav.topViewController(), page);
        QCOMPARE(page->received.activityId, QString("A-2"));
        QCOMPARE(page->received.count, 2);

        TypedPage *animated = TypedPage::open(page, {"A-3", 3}, true);
        QVERIFY(animated);
        // The next open is refused only while this transition runs, so the test first makes sure
        // that it does.
        QVERIFY(nav.viewTransitionInProgress());
        QVERIFY(!TypedPage::open(animated, {"A-4", 4}, true)); // dropped during the transition
        // Alive are the pages of A-2 and A-3. The stack holds these two and the root, hence 3. A
        // page kept from A-4 would raise the count here to 3.
        QCOMPARE(TypedPage::alive, 2);
        QCOMPARE(nav.viewControllers().size(), 3);
    }

    // A page the opener cannot name is reached through its entry; with nothing installed the tap
    // gets the missing-page answer and nothing is pushed.
    void entryWithoutOpenerAnswersAsAMissingPage()
    {
        QNNavigationViewController nav(new QNBaseViewController);
        // The opener is held for each Args type and not for each stack, so one left over from
        // another test would show up here.
        QVERIFY(!QNPageEntry<TypedPage::Args>::installed());
        QVERIFY(!QNPageEntry<TypedPage::Args>::open(nav.topViewController(), {"A-5", 5}));
        QCOMPARE(nav.viewControllers().size(), 1);
        // Takes down the message the refused open may have put up, so it does not stay over the
        // next steps.
        QNSVP::dismissAll();

        QNPageEntry<TypedPage::Args>::install([](QWidget *from, const TypedPage::Args &args, bool animated) -> QWidget * {
            return TypedPage::open(from, args, animated);
        });
        auto *page = qobject_cast<TypedPage *>(QNPageEntry<TypedPage::Args>::open(nav.topViewController(), {"A-6", 6}, false));
        // Removed before the checks, because a failing one returns at once and would leave the
        // opener installed for later tests.
        QNPageEntry<TypedPage::Args>::install(nullptr);
        QVERIFY(page);
        QCOMPARE(page->received.activityId, QString("A-6"));
        QCOMPARE(nav.topViewController(), page);
        // With the opener gone again, a null starting widget and default arguments must also give
        // a plain null.
        QVERIFY(!QNPageEntry<TypedPage::Args>::open(nullptr, {}));
    }

    // --- delivered parameters
    void pushHandsParametersDown()
    {
        auto *root = new QNBaseViewController;
        QNNavigationViewController nav(root);
        QVERIFY(!QNDeliverParams::qnDeliverParams(root)); // first page of a stack: nothing handed down
        // Set on the root before anything is pushed, because a page receives the parameters of the
        // page below it at the moment of the push.
        QNDeliverParams::setQnDeliverParams(root, QVariantMap{{"customerWid", "w1"}});

        auto *b = new QNBaseViewController;
        nav.pushViewController(b, false);
        QCOMPARE(QNDeliverParams::qnDeliverParams(b)->value("customerWid").toString(), QString("w1"));
        // B's copy is its own.
        QVariantMap changed = *QNDeliverParams::qnDeliverParams(b);
        // Changing b's map must not reach root. If the two shared one map, productId would appear
        // on the root as well.
        changed.insert("productId", "p");
        QNDeliverParams::setQnDeliverParams(b, changed);
        QVERIFY(!QNDeliverParams::qnDeliverParams(root)->contains("productId"));

        auto *own = new QNBaseViewController;
        QNDeliverParams::setQnDeliverParams(own, QVariantMap{{"productId", "mine"}});
        nav.pushViewController(own, false);
        // A page that brings its own parameters keeps them as they are. Nothing is merged in, so
        // the customerWid held by the page below does not appear.
        QCOMPARE(*QNDeliverParams::qnDeliverParams(own), (QVariantMap{{"productId", "mine"}}));

        // An empty map counts as having no parameters, so this page takes those of the page
        // directly below it, which are {"productId": "mine"} from own.
        auto *empty = new QNBaseViewController;
        QNDeliverParams::setQnDeliverParams(empty, QVariantMap{});
        nav.pushViewController(empty, false);
        QCOMPARE(*QNDeliverParams::qnDeliverParams(empty), (QVariantMap{{"productId", "mine"}}));
        QVERIFY(finishTransition(nav));
    }

    void absentStaysAbsent()
    {
        QNNavigationViewController nav(new QNBaseViewController);
        auto *b = new QNBaseViewController;
        nav.pushViewController(b, false);
        // With nothing on the page below, the new page has no map at all, not an empty one.
        // Callers therefore have to test the result before reading from it.
        QVERIFY(!QNDeliverParams::qnDeliverParams(b));
    }

    void presentationHandsParametersDown()
    {
        QWidget window;
        window.resize(375, 812);
        auto *a = new QNBaseViewController(&window);
        QNDeliverParams::setQnDeliverParams(a, QVariantMap{{"productInstanceId", "i1"}});
        auto *c = new QNBaseViewController;
        // The page is already inside its stack when the stack is presented, so the parameters have
        // to reach both the stack and the page in it.
        auto *presented = new QNNavigationViewController(c);
        QNPresenPushPopManage manage;
        manage.presentViewController(a, presented, false, {}, false);
        QCOMPARE(QNDeliverParams::qnDeliverParams(presented)->value("productInstanceId").toString(), QString("i1"));
        QCOMPARE(QNDeliverParams::qnDeliverParams(c)->value("productInstanceId").toString(), QString("i1"));
    }

    // A stack asked to rise over one of its own pages (the window a prompt finds when no other
    // is up is its own stack) is not presented: made its own parent, it hung the program.
    void aStackIsNeverPresentedOverItself()
    {
        auto *page = new QNBaseViewController;
        auto *stack = new QNNavigationViewController(page);
        QNPresenPushPopManage manage;
        manage.presentViewController(page, stack, false, {}, false);
        // A refused presentation must leave the stack as it was: without a parent and not shown.
        QVERIFY(!stack->parentWidget());
        QVERIFY(!stack->isVisible());
        // No parent took the stack, so the test deletes it itself.
        delete stack;
    }
};

QN_TEST_MAIN(tst_QNPagePush)
#include "tst_QNPagePush.moc"

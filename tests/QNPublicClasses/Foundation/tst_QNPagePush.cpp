#include "QNTestMain.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNDeliverParams.h"
#include "QNJumpVCViewModel.h"
#include "QNMiniAppService.h"
#include "QNNavigationViewController.h"
#include "QNNib.h"
#include "QNPresenPushPopManage.h"
#include "QNTestNavigation.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
class ActivityViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString activityId MEMBER activityId)
public:
    QString activityId;
};

// A page whose view model is installed by a plain key; key paths then fill it.
class ActivityPage : public QNBaseViewController
{
    Q_OBJECT
    Q_CLASSINFO("qn.keyPaths", "viewModel.activityId")
    Q_PROPERTY(QObject *viewModel READ viewModel WRITE setViewModel)
    Q_PROPERTY(QString source MEMBER source)
public:
    Q_INVOKABLE explicit ActivityPage(QWidget *parent = nullptr) : QNBaseViewController(parent) {}
    QObject *viewModel() const { return m_viewModel; }
    void setViewModel(QObject *vm)
    {
        m_viewModel = qobject_cast<ActivityViewModel *>(vm);
        if (m_viewModel)
            m_viewModel->setParent(this);
    }
    QPointer<ActivityViewModel> m_viewModel;
    QString source;
};

// A registered class that is no page.
class NotAPage : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE NotAPage() = default;
};

using QNTestNavigation::finishTransition;
} // namespace

class tst_QNPagePush : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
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
        std::unique_ptr<QWidget> page(made);
        auto *activity = qobject_cast<ActivityPage *>(made);
        QVERIFY(activity);
        QCOMPARE(activity->m_viewModel.data(), vm);
        QCOMPARE(vm->activityId, QString("A-9"));

        // No view model installed: the key path is skipped, nothing is created on the page.
        std::unique_ptr<QWidget> bare(QNJumpVCViewModel::needJumpToVCName("ActivityPage", {{"viewModel.activityId", "A-9"}}));
        QVERIFY(bare);
        QVERIFY(!static_cast<ActivityPage *>(bare.get())->m_viewModel);
        QVERIFY(bare->dynamicPropertyNames().isEmpty());
    }

    void nibBuildsThePageWhenItCan()
    {
        QNNib::registerNib("ActivityPageNib", [](QObject *) {
            auto *page = new ActivityPage;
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
        QVERIFY(!QNJumpVCViewModel::needJumpToVCName(name, {{"titleName", "活动"}}));
        const auto calls = QNMiniAppService::shared()->recordedCalls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().arguments, (QVariantList{name, "活动"}));
    }

    void pushNeedsAPageOnAStack()
    {
        QVERIFY(!QNJumpVCViewModel::viewController(nullptr, "ActivityPage", true, {}));
        QWidget loose;
        QVERIFY(!QNJumpVCViewModel::viewController(&loose, "ActivityPage", QString(), false, {}));
        QNNavigationViewController nav(new QNBaseViewController);
        QWidget *pushed = QNJumpVCViewModel::viewController(nav.topViewController(), "ActivityPage", false, {{"source", "s"}});
        QVERIFY(qobject_cast<ActivityPage *>(pushed));
        QCOMPARE(nav.topViewController(), pushed);
    }

    // --- delivered parameters
    void pushHandsParametersDown()
    {
        auto *root = new QNBaseViewController;
        QNNavigationViewController nav(root);
        QVERIFY(!QNDeliverParams::qnDeliverParams(root)); // first page of a stack: nothing handed down
        QNDeliverParams::setQnDeliverParams(root, QVariantMap{{"customerWid", "w1"}});

        auto *b = new QNBaseViewController;
        nav.pushViewController(b, false);
        QCOMPARE(QNDeliverParams::qnDeliverParams(b)->value("customerWid").toString(), QString("w1"));
        // B's copy is its own.
        QVariantMap changed = *QNDeliverParams::qnDeliverParams(b);
        changed.insert("productId", "p");
        QNDeliverParams::setQnDeliverParams(b, changed);
        QVERIFY(!QNDeliverParams::qnDeliverParams(root)->contains("productId"));

        auto *own = new QNBaseViewController;
        QNDeliverParams::setQnDeliverParams(own, QVariantMap{{"productId", "mine"}});
        nav.pushViewController(own, false);
        QCOMPARE(*QNDeliverParams::qnDeliverParams(own), (QVariantMap{{"productId", "mine"}}));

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
        QVERIFY(!QNDeliverParams::qnDeliverParams(b));
    }

    void presentationHandsParametersDown()
    {
        QWidget window;
        window.resize(375, 812);
        auto *a = new QNBaseViewController(&window);
        QNDeliverParams::setQnDeliverParams(a, QVariantMap{{"productInstanceId", "i1"}});
        auto *c = new QNBaseViewController;
        auto *presented = new QNNavigationViewController(c);
        QNPresenPushPopManage manage;
        manage.presentViewController(a, presented, false, {}, false);
        QCOMPARE(QNDeliverParams::qnDeliverParams(presented)->value("productInstanceId").toString(), QString("i1"));
        QCOMPARE(QNDeliverParams::qnDeliverParams(c)->value("productInstanceId").toString(), QString("i1"));
    }
};

QN_TEST_MAIN(tst_QNPagePush)
#include "tst_QNPagePush.moc"

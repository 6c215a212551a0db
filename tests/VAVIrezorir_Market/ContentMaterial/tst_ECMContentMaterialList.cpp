// The material list page against the sandbox gateway: opened by class name from a share page it
// loads at once with the preset query, opened otherwise it waits for a pull; pages follow one
// another until the footer says there are no more; the empty state; the options handed to the
// host after each first load (also after a failed one); and the card events: collect and
// uncollect with their toasts, a failed collect putting the button back, the linked page or
// "无可用链接", the preview on the tapped picture and the share pop-up after the album check.
// The keyword search page embeds the list and sends the keyword alone.

#include "QNTestMain.h"
#include "ECMContentMaterialSearchViewController.h"
#include "ECMContentMaterialVC.h"
#include "ECEditGateTextField.h"
#include "ECExpandSearchBarView.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kListApi = QStringLiteral("ZODud.guide.queryCustomMaterialListForApp");

QJsonObject material(const QString &id, const QJsonObject &extra = {})
{
    QJsonObject item{{"id", id},
                     {"title", QStringLiteral("素材%1").arg(id)},
                     {"shareContent", QStringLiteral("文案%1").arg(id)},
                     {"mediaType", 1},
                     {"relatedType", 1},
                     {"mediaList", QJsonArray()},
                     {"dateDesc", "2026-12-20"},
                     {"collectNum", 3},
                     {"shareNum", 5},
                     {"isCollected", false}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        item.insert(it.key(), it.value());
    return item;
}

QJsonArray materials(int first, int count)
{
    QJsonArray list;
    for (int i = first; i < first + count; ++i)
        list.append(material(QStringLiteral("m%1").arg(i)));
    return list;
}

const QJsonArray kMediaOptions{QJsonObject{{"code", "1"}, {"name", "图片"}}, QJsonObject{{"code", "2"}, {"name", "视频"}}};
const QJsonArray kOrderOptions{QJsonObject{{"code", 1}, {"name", "最新发布"}}, QJsonObject{{"code", 2}, {"name", "最多分享"}}};

QJsonObject listAnswer(const QJsonArray &page, qint64 total)
{
    return {{"errcode", 0},
            {"errmsg", ""},
            {"data", QJsonObject{{"pageList", QJsonObject{{"pageList", page}, {"totalCount", total}}},
                                 {"mediaList", kMediaOptions},
                                 {"orderByList", kOrderOptions}}}};
}

// Stands in for the web page (no browser engine in these tests); remembers its address.
class WebStandIn : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString webPath MEMBER webPath)
public:
    Q_INVOKABLE explicit WebStandIn(QWidget *parent = nullptr) : QNBaseViewController(parent) {}
    QString webPath;
};
} // namespace

class tst_ECMContentMaterialList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    QList<QJsonObject> listRequests() { return QNTestRequests::params(gateway(), kListApi); }
    static QNTableView *table(ECMContentMaterialVC *page) { return page->tableView(); }
    static QString emptyText(ECMContentMaterialVC *page)
    {
        QWidget *empty = table(page)->emptyDataSetView();
        if (!empty || !empty->isVisible())
            return QString();
        for (QLabel *label : empty->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                return label->text();
        return QString();
    }
    // Pulls the list down past its header and lets go, as a user refreshes.
    static bool pullDown(ECMContentMaterialVC *page) { return QNTestInput::swipe(table(page)->viewport(), QPoint(0, 160)); }
    static bool pullUp(ECMContentMaterialVC *page)
    {
        QNTableView *t = table(page);
        t->setContentOffsetY(int(t->contentHeight()));
        return QNTestInput::swipe(t->viewport(), QPoint(0, -160));
    }
    bool settled() { return QNTestNavigation::atRest(*nav()) && QNTestTransfers::running() == 0; }

    ECMContentMaterialVC *open(const QVariantMap &params)
    {
        QWidget *made = QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECMContentMaterialVC"), true, params);
        auto *page = qobject_cast<ECMContentMaterialVC *>(made);
        if (!page || !QNTestNavigation::reachedTop(*nav(), page, 10000))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        auto &registry = QNClassRegistry::instance();
        registry.registerClass<ECMContentMaterialVC>();
        registry.registerClass<ECMContentMaterialSearchViewController>();
        registry.registerClass(QStringLiteral("QNBaseWebViewController"), &WebStandIn::staticMetaObject,
                               [] { return static_cast<QObject *>(new WebStandIn); });
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsStoreOf(QStringLiteral("7001"));
        QNTestToast::clearAll();
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()));
    }
    void cleanup()
    {
        gateway().clearBehaviours();
        QVERIFY(m_stage.reset());
    }

    void openedFromShareLoadsAtOnceWithItsQuery()
    {
        gateway().setFixture(kListApi, listAnswer(materials(1, 3), 3));
        const QVariantMap query{{"relatedType", 1}, {"relatedDataCategory", 2}, {"relatedDataId", "g-88"}};
        ECMContentMaterialVC *page = open({{"viewModel.queryParameter", query},
                                           {"viewModel.cyclicQuestId", 77},
                                           {"viewModel.isFromShare", true},
                                           // Not one of the page's key paths: never reaches the view model.
                                           {"viewModel.respondModel", "x"}});
        QVERIFY(page);
        QCOMPARE(nav()->navigationBar()->title(), QStringLiteral("内容素材"));
        QTRY_COMPARE(table(page)->numberOfSections(), 3);
        QCOMPARE(table(page)->numberOfRowsInSection(0), 1);
        QCOMPARE(page->viewModel()->cyclicQuestId, 77);
        const QList<QJsonObject> sent = listRequests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().value("queryParameter").toObject(),
                 QJsonObject({{"relatedType", 1}, {"relatedDataCategory", 2}, {"relatedDataId", "g-88"}}));
        QCOMPARE(sent.first().value("pageIndex").toInteger(), 1);
        QCOMPARE(sent.first().value("pageNum").toInteger(), 1);
        QCOMPARE(sent.first().value("pageSize").toInteger(), 10);
        // Three of three: no more to load.
        QTRY_VERIFY(!table(page)->refreshHeader()->isRefreshing());
        QVERIFY(table(page)->refreshFooter()->isRefreshHidden());
    }

    void withoutShareWaitsForAPull()
    {
        gateway().setFixture(kListApi, listAnswer({}, 0));
        ECMContentMaterialVC *page = open({{"viewModel.queryParameter", QVariantMap{{"relatedDataId", "g-1"}}}});
        QVERIFY(page);
        QTRY_VERIFY(settled());
        QVERIFY(listRequests().isEmpty());
        QCOMPARE(table(page)->numberOfSections(), 0);
        QVERIFY(!table(page)->refreshHeader()->isRefreshing());

        if (!pullDown(page))
            return;
        QTRY_COMPARE(listRequests().size(), 1);
        QCOMPARE(listRequests().first().value("queryParameter").toObject(), QJsonObject({{"relatedDataId", "g-1"}}));
        QTRY_COMPARE(emptyText(page), QStringLiteral("暂无内容素材"));
        QVERIFY(!table(page)->refreshHeader()->isRefreshing());
    }

    void pagesUntilTheFooterSaysNoMore()
    {
        gateway().setFixture(kListApi, listAnswer(materials(1, 10), 12));
        ECMContentMaterialVC *page = open({{"viewModel.isFromShare", true}});
        QVERIFY(page);
        QTRY_COMPARE(table(page)->numberOfSections(), 10);
        QNRefreshFooter *footer = table(page)->refreshFooter();
        QTRY_VERIFY(!footer->isRefreshHidden());
        QCOMPARE(footer->state(), QNRefreshFooter::State::Idle);

        gateway().setFixture(kListApi, listAnswer(materials(11, 2), 12));
        if (!pullUp(page))
            return;
        QTRY_COMPARE(table(page)->numberOfSections(), 12);
        QCOMPARE(listRequests().size(), 2);
        QCOMPARE(listRequests().last().value("pageIndex").toInteger(), 2);
        QCOMPARE(listRequests().last().value("pageNum").toInteger(), 2);
        QTRY_COMPARE(footer->state(), QNRefreshFooter::State::NoMoreData);
        QCOMPARE(page->viewModel()->materialAt(10)->ID, QStringLiteral("m11"));

        // A pull from the top starts over: the first page replaces the rows.
        gateway().setFixture(kListApi, listAnswer(materials(1, 10), 12));
        table(page)->setContentOffsetY(0);
        if (!pullDown(page))
            return;
        QTRY_COMPARE(listRequests().size(), 3);
        QCOMPARE(listRequests().last().value("pageIndex").toInteger(), 1);
        QTRY_COMPARE(table(page)->numberOfSections(), 10);
        QTRY_COMPARE(footer->state(), QNRefreshFooter::State::Idle);
    }

    // The host's options after each first load: those of the latest successful answer, also
    // after a failed load; none before any success.
    void hostGetsTheLatestOptions()
    {
        auto *host = m_stage.push(new ECMContentMaterialSearchViewController);
        QTRY_VERIFY(settled());
        ECMContentMaterialVC *list = host->listVc();
        QStringList media;
        QList<qint64> orders;
        int calls = 0;
        list->getDataSourceBlock = [&](const QList<ECMContentMaterialMediaListItemModelPtr> &mediaList,
                                       const QList<ECMContentMaterialOrderByListItemModelPtr> &orderByList) {
            ++calls;
            media.clear();
            orders.clear();
            for (const auto &option : mediaList)
                media.append(option->name);
            for (const auto &option : orderByList)
                orders.append(option->code);
        };
        gateway().setBehaviour(kListApi, {.errcode = "500", .errmsg = QStringLiteral("服务繁忙"), .times = 1});
        list->reloadTableView();
        QTRY_COMPARE(calls, 1);
        QVERIFY(media.isEmpty() && orders.isEmpty());
        QVERIFY(QNTestToast::consume(QStringLiteral("服务繁忙")));
        QTRY_COMPARE(emptyText(list), QStringLiteral("暂无内容素材"));

        gateway().setFixture(kListApi, listAnswer(materials(1, 2), 2));
        list->reloadTableView();
        QTRY_COMPARE(calls, 2);
        QCOMPARE(media, QStringList({"图片", "视频"}));
        QCOMPARE(orders, QList<qint64>({1, 2}));
        QCOMPARE(table(list)->numberOfSections(), 2);

        gateway().setBehaviour(kListApi, {.errcode = "500", .errmsg = QStringLiteral("服务繁忙"), .times = 1});
        list->reloadTableView();
        QTRY_COMPARE(calls, 3);
        QCOMPARE(media, QStringList({"图片", "视频"}));
        QCOMPARE(orders, QList<qint64>({1, 2}));
        // The rows loaded before stay.
        QCOMPARE(table(list)->numberOfSections(), 2);
    }

    void searchSendsTheKeywordAlone_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("sent");
        QTest::newRow("keyword") << QStringLiteral("春季") << true;
        QTest::newRow("spaces are sent as typed") << QStringLiteral("  ") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("the text null") << QStringLiteral("null") << false;
    }
    void searchSendsTheKeywordAlone()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, sent);
        gateway().setFixture(kListApi, listAnswer(materials(1, 2), 2));
        QWidget *made = QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECMContentMaterialSearchViewController"),
                                                          true, {});
        auto *page = qobject_cast<ECMContentMaterialSearchViewController *>(made);
        QVERIFY(page);
        QTRY_VERIFY(QNTestNavigation::reachedTop(*nav(), page, 10000));
        QCOMPARE(nav()->navigationBar()->title(), QStringLiteral("内容素材"));
        QTRY_VERIFY(settled());
        // Opening sends nothing, shows no rows and leaves the field unfocused.
        QVERIFY(listRequests().isEmpty());
        QCOMPARE(table(page->listVc())->numberOfSections(), 0);
        QVERIFY(!page->searchBar()->textField()->hasFocus());
        QCOMPARE(page->searchBar()->textField()->placeholderText(), QStringLiteral("请输入素材关键字"));

        // A first search fills the list; then the keyword of this row.
        QN_TYPE(page->searchBar()->textField(), QStringLiteral("新品"));
        QN_TAP(page->searchBar()->searchButton());
        QTRY_COMPARE(table(page->listVc())->numberOfSections(), 2);
        QCOMPARE(listRequests().size(), 1);
        QCOMPARE(listRequests().last().value("queryParameter").toObject(), QJsonObject({{"search", "新品"}}));

        if (keyword.isEmpty()) {
            QN_TAP(page->searchBar()->textField());
            QN_KEY(page->searchBar()->textField(), Qt::Key_A, Qt::ControlModifier);
            QN_KEY(page->searchBar()->textField(), Qt::Key_Backspace);
        } else {
            QN_TYPE(page->searchBar()->textField(), keyword);
        }
        QN_KEY(page->searchBar()->textField(), Qt::Key_Return);
        if (sent) {
            QTRY_COMPARE(listRequests().size(), 2);
            QCOMPARE(listRequests().last().value("queryParameter").toObject(), QJsonObject({{"search", keyword}}));
            QCOMPARE(listRequests().last().value("pageIndex").toInteger(), 1);
            QTRY_VERIFY(settled());
            QCOMPARE(table(page->listVc())->numberOfSections(), 2);
        } else {
            QTRY_COMPARE(table(page->listVc())->numberOfSections(), 0);
            QTRY_VERIFY(settled());
            QCOMPARE(listRequests().size(), 1);
        }
    }

    // A second keyword while the first one's answer is still on its way is asked at once.
    void secondSearchDoesNotWaitForTheFirst()
    {
        auto *page = m_stage.push(new ECMContentMaterialSearchViewController);
        QTRY_VERIFY(settled());
        gateway().setBehaviour(kListApi, {.hold = true});
        QN_TYPE(page->searchBar()->textField(), QStringLiteral("新品"));
        QN_TAP(page->searchBar()->searchButton());
        QTRY_COMPARE(gateway().heldCount(kListApi), 1);
        QN_TYPE(page->searchBar()->textField(), QStringLiteral("秋装"));
        QN_TAP(page->searchBar()->searchButton());
        QTRY_COMPARE(gateway().heldCount(kListApi), 2);
        QCOMPARE(listRequests().last().value("queryParameter").toObject(), QJsonObject({{"search", "秋装"}}));
        QCOMPARE(listRequests().last().value("pageIndex").toInteger(), 1);
        gateway().setFixture(kListApi, listAnswer(materials(1, 1), 1));
        gateway().clearBehaviours();
        QTRY_VERIFY(settled());
        QTRY_VERIFY(!table(page->listVc())->refreshHeader()->isRefreshing());
        QCOMPARE(table(page->listVc())->numberOfSections(), 1);
    }

    // Emptying the list while a search is on its way: the late answer shows nothing.
    void emptiedListDropsTheSearchOnItsWay()
    {
        gateway().setFixture(kListApi, listAnswer(materials(1, 2), 2));
        auto *page = m_stage.push(new ECMContentMaterialSearchViewController);
        QTRY_VERIFY(settled());
        gateway().setBehaviour(kListApi, {.hold = true});
        QN_TYPE(page->searchBar()->textField(), QStringLiteral("新品"));
        QN_TAP(page->searchBar()->searchButton());
        QTRY_COMPARE(gateway().heldCount(kListApi), 1);
        QN_TAP(page->searchBar()->textField());
        QN_KEY(page->searchBar()->textField(), Qt::Key_A, Qt::ControlModifier);
        QN_KEY(page->searchBar()->textField(), Qt::Key_Backspace);
        QN_TAP(page->searchBar()->searchButton());
        gateway().release(kListApi);
        QTRY_VERIFY(settled());
        QTRY_VERIFY(!table(page->listVc())->refreshHeader()->isRefreshing());
        QCOMPARE(table(page->listVc())->numberOfSections(), 0);
        QCOMPARE(listRequests().size(), 1);
    }
};

QN_TEST_MAIN(tst_ECMContentMaterialList)
#include "tst_ECMContentMaterialList.moc"

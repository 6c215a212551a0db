// The guide's common apps against the sandbox: the list and the catalogue as they load, the
// fillers of a category, the limits and their toasts, the marks and the save body; the grid's
// heights in both forms; the entry table's lookup; and, as a user acts, a tile of the workbench
// grid opening its app, and the apps tab's "添加应用" → add → "完成".

#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediatorCategories.h"
#include "ECGuideAllAppListCell.h"
#include "ECGuideAppJump.h"
#include "ECGuideAppSegmentBar.h"
#include "ECGuideAppJumpViewModel.h"
#include "ECGuideComAppCell.h"
#include "ECGuideComAppController.h"
#include "ECGuideComAppView.h"
#include "ECGuideCommonAppViewModel.h"
#include "ECGuideRightCode.h"
#include "ECTestLostAnswer.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxGuideApps.h"
#include "VAVIrezorirModule.h"
#include "ZODudListViewController.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGcaUserListApi = QStringLiteral("VAVIrezorir.workbench.queryUserAppList");
const QString kGcaCatalogueApi = QStringLiteral("VAVIrezorir.workbench.queryAppInfoList");
const QString kGcaEditApi = QStringLiteral("VAVIrezorir.workbench.editUserApp");
constexpr int kGcaWaitMs = QNTestRunner::kPatienceMs;

QJsonObject gcaApp(qint64 id, const QString &code)
{
    return QJsonObject{{"privilegeId", id}, {"appName", QStringLiteral("应用%1").arg(id)}, {"privilegeCode", code},
                       {"iconName", "QNMWB_Entry_Goods"}};
}

QJsonObject gcaUserList(int n)
{
    QJsonArray apps;
    for (int i = 0; i < n; ++i)
        apps.append(gcaApp(3000 + i, QStringLiteral("zoDud#work.app%1").arg(i)));
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"userAppInfoList", apps}}}};
}

// Categories of the given sizes; the app codes repeat across categories (one app listed twice).
QJsonObject gcaCatalogue(const QList<int> &sizes)
{
    QJsonArray groups;
    qint64 id = 3000;
    for (int g = 0; g < sizes.size(); ++g) {
        QJsonArray apps;
        for (int i = 0; i < sizes.at(g); ++i, ++id)
            apps.append(gcaApp(id, QStringLiteral("zoDud#work.app%1").arg(id - 3000)));
        groups.append(QJsonObject{{"id", 40 + g}, {"groupName", QStringLiteral("分类%1").arg(g)}, {"appInfoList", apps}});
    }
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"appGroupInfoList", groups}}}};
}

QNBaseWorkbenchModel gcaEntry(const QString &codes, const QString &page, const QString &action = QString(),
                              const QString &elementid = QString(), const QVariantMap &params = {})
{
    QNBaseWorkbenchModel entry;
    entry.jurisdictionCode = codes;
    entry.jumpVCName = page;
    if (!action.isEmpty())
        entry.dispenseModules = QVariantMap{{QStringLiteral("frameWorkAction"), action}};
    entry.elementid = elementid;
    entry.params = params;
    return entry;
}
} // namespace

class tst_ECGuideCommonApps : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QList<QPair<QString, QVariantMap>> m_calls;
    SandboxGateway *gateway() const { return m_stage.gateway(); }

    // A page holding a grid of `form`, loaded.
    ECGuideComAppController *grid(int form, QNBaseViewController **pageOut = nullptr)
    {
        auto *page = new QNBaseViewController;
        auto *controller = new ECGuideComAppController(page);
        controller->setComAppViewType(form);
        controller->setGeometry(10, 100, int(QNScreen::mainScreenWidth()) - 20, 400);
        controller->show();
        m_stage.push(page);
        if (pageOut)
            *pageOut = page;
        return controller;
    }
    // A press held on tile `from` until it lifts, moved onto tile `to`'s centre and let go there.
    static bool dragTile(ECGuideComAppController *controller, int from, int to)
    {
        QPushButton *tile = controller->tiles().at(from);
        if (!QNTestInput::reachable(tile))
            return false;
        QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
        if (!QTest::qWaitFor([controller] { return controller->isDragging(); }, kGcaWaitMs))
            return false;
        const QPoint target = tile->mapFromParent(controller->tiles().at(to)->geometry().center());
        QMouseEvent move(QEvent::MouseMove, QPointF(target), tile->mapToGlobal(QPointF(target)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tile, &move);
        QTest::mouseRelease(tile, Qt::LeftButton, Qt::NoModifier, target);
        return !controller->isDragging();
    }
    static QList<ECGuideCommonAppInfoPtr> held(ECGuideCommonAppViewModel &model)
    {
        return model.responseUserAppList();
    }
    bool loadBoth(ECGuideCommonAppViewModel &model)
    {
        bool list = false;
        bool catalogue = false;
        model.requestUserAppInfoSuccessBlock([&list](const ECGuideCommonAppModel &) { list = true; }, {});
        model.requestAppInfoListSuccessBlock([&catalogue](const ECGuideCommonAppModel &) { catalogue = true; }, {});
        return QTest::qWaitFor([&] { return list && catalogue; }, kGcaWaitMs);
    }

    // The apps tab in edit mode with one app of the catalogue added (five in the list).
    ZODudListViewController *editedTab()
    {
        auto *tab = m_stage.push(new ZODudListViewController);
        ECGuideComAppController *grid = tab->comAppView()->comAppController();
        if (!QTest::qWaitFor([&] { return grid->tiles().size() == 5 && tab->tableView()->numberOfRowsInSection(0) == 3; },
                             kGcaWaitMs))
            return nullptr;
        if (!QNTestInput::tap(grid->tiles().last()) || !tab->isEdit() || !QNTestInput::settle(tab->rightBarItemBtn()))
            return nullptr;
        auto *first = qobject_cast<ECGuideAllAppListCell *>(tab->tableView()->cellForRowAtIndexPath({0, 0}));
        ECGuideComAppCell *free = nullptr;
        for (ECGuideComAppCell *app : first ? first->tiles() : QList<ECGuideComAppCell *>()) {
            if (!free && app->infoModel() && !app->infoModel()->isSelected && !app->infoModel()->isSpace)
                free = app;
        }
        if (!free || !QNTestInput::tap(free->actionBtn()))
            return nullptr;
        if (!QTest::qWaitFor([&] { return tab->viewModel()->responseUserAppList().size() == 5; }, kGcaWaitMs))
            return nullptr;
        return tab;
    }
    int savedApps()
    {
        ECGuideCommonAppViewModel again;
        return loadBoth(again) ? int(again.responseUserAppList().size()) : -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        VAVIrezorirModule::registerModule();
        CTMediatorCategories::registerOperations();
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &params, bool) {
                m_calls.append({target + QLatin1Char('/') + action, params});
            });
    }
    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        m_stage.finish();
    }
    void init()
    {
        PZAnimationClock::setManual(false);
        QVERIFY(m_stage.reset());
        gateway()->service<SandboxGuideApps>().reset();
        m_calls.clear();
    }

    // ---- the view model ----

    // A list of apps the page cannot read is told, the apps held stay, and the list is not
    // saved back over the real one until a list is read again.
    void unreadableListsAreTold_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const auto all = QNTestBadAnswers::kinds();
        for (const auto &[name, api] : {std::pair{"user list", kGcaUserListApi}, std::pair{"catalogue", kGcaCatalogueApi}}) {
            // 100,000 copies of a readable app are a readable list (nine of them held); the
            // catalogue so copied is past what the engine takes.
            const QNTestBadAnswers::Telling telling{api == kGcaUserListApi ? QString() : QStringLiteral("服务返回的数据过大，请稍后重试")};
            for (int k = 0; k < all.size(); ++k)
                QTest::addRow("%s: %s", name, all.at(k).name)
                    << api << k << QNTestBadAnswers::toldFor(all.at(k).fault, QStringLiteral("常用应用数据有误，请稍后重试"), telling);
        }
    }
    void unreadableListsAreTold()
    {
        QFETCH(QString, api);
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECGuideCommonAppViewModel model;
        QVERIFY(loadBoth(model));
        const int listed = int(model.responseUserAppList().size());
        const int groups = int(model.appGroupInfoList().size());
        QVERIFY(listed > 0 && groups > 0);
        QNTestToast::clearAll();
        gateway()->setBehaviour(api, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        if (message.isEmpty()) {
            bool read = false;
            model.requestUserAppInfoSuccessBlock([&read](const ECGuideCommonAppModel &) { read = true; }, {});
            QTRY_VERIFY_WITH_TIMEOUT(read, kGcaWaitMs);
            gateway()->clearBehaviours();
            QCOMPARE(model.responseUserAppList().size(), 9);
            return;
        }
        bool failed = false;
        const auto fail = [&failed](const QString &) { failed = true; };
        if (api == kGcaUserListApi)
            model.requestUserAppInfoSuccessBlock([](const ECGuideCommonAppModel &) { QFAIL("shown as a list"); }, fail);
        else
            model.requestAppInfoListSuccessBlock([](const ECGuideCommonAppModel &) { QFAIL("shown as a list"); }, fail);
        QTRY_VERIFY_WITH_TIMEOUT(failed, kGcaWaitMs);
        gateway()->clearBehaviours();
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(model.responseUserAppList().size(), listed);
        QCOMPARE(model.appGroupInfoList().size(), groups);
        if (api != kGcaUserListApi || QNTestBadAnswers::unreadableBytes(QNTestBadAnswers::kinds().at(kind).fault)
            || QNTestBadAnswers::kinds().at(kind).fault == SandboxGateway::DataFault::HugeRows)
            return;
        // The apps still shown are not the saved list: "完成" saves nothing.
        bool refused = false;
        const int saves = gateway()->count(kGcaEditApi);
        model.requestEditUserAppSuccessBlock([](const PZNetworkResponseModel &) { QFAIL("saved"); },
                                             [&refused](const QString &) { refused = true; });
        QVERIFY(refused);
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(gateway()->count(kGcaEditApi), saves);
    }

    void savedListKeepsNine()
    {
        // The sandbox's guide at store 7021 has saved 12 apps; the list keeps the first 9.
        const QJsonObject twelve = gateway()->service<SandboxGuideApps>().answerFor(
            kGcaUserListApi, QJsonObject{{"param", QJsonObject{{"storeId", "7021"}}}}, QString());
        QCOMPARE(twelve.value("data").toObject().value("userAppInfoList").toArray().size(), 12);
        gateway()->setFixture(kGcaUserListApi, twelve);
        ECGuideCommonAppViewModel model;
        QVERIFY(loadBoth(model));
        QCOMPARE(model.responseUserAppList().size(), 9);
        const QJsonArray saved = twelve.value("data").toObject().value("userAppInfoList").toArray();
        for (int i = 0; i < 9; ++i)
            QCOMPARE(model.responseUserAppList().at(i)->privilegeId, saved.at(i).toObject().value("privilegeId").toInteger());
        QCOMPARE(gateway()->lastParam(kGcaUserListApi).value(QStringLiteral("bizSceneType")).toInt(), 1);
        QCOMPARE(model.getTitlesArr(), (QStringList{QStringLiteral("交易"), QStringLiteral("客户"), QStringLiteral("营销")}));
    }

    void catalogueFillers_data()
    {
        QTest::addColumn<int>("apps");
        QTest::addColumn<int>("tiles");
        QTest::newRow("seven apps fill two rows") << 7 << 10;
        QTest::newRow("ten apps gain nothing") << 10 << 10;
        QTest::newRow("an empty category stays empty") << 0 << 0;
        QTest::newRow("one app and four blanks") << 1 << 5;
    }
    void catalogueFillers()
    {
        QFETCH(int, apps);
        QFETCH(int, tiles);
        gateway()->setFixture(kGcaCatalogueApi, gcaCatalogue({apps}));
        gateway()->setFixture(kGcaUserListApi, gcaUserList(0));
        ECGuideCommonAppViewModel model;
        QVERIFY(loadBoth(model));
        const auto first = model.formatSectionDataSource(0);
        QVERIFY(first);
        QCOMPARE(first->size(), tiles);
        // One blank record, repeated.
        for (int i = apps; i < tiles; ++i) {
            QVERIFY(first->at(i)->isSpace);
            QCOMPARE(first->at(i).get(), first->at(apps).get());
        }
        const auto again = model.formatSectionDataSource(0);
        QCOMPARE(*again, *first);
        QVERIFY(!model.formatSectionDataSource(1));
        QVERIFY(!model.formatSectionDataSource(-1));
    }

    void limits_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<bool>("adding");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("toast");
        QTest::newRow("eighth to ninth") << 8 << true << 9 << QString();
        QTest::newRow("a tenth is refused") << 9 << true << 9 << QStringLiteral("最多添加 9 个常用应用");
        QTest::newRow("the last stays") << 1 << false << 1 << QStringLiteral("最少选择 1 个常用应用");
        QTest::newRow("one of two goes") << 2 << false << 1 << QString();
    }
    void limits()
    {
        QFETCH(int, listed);
        QFETCH(bool, adding);
        QFETCH(int, after);
        QFETCH(QString, toast);
        gateway()->setFixture(kGcaUserListApi, gcaUserList(listed));
        gateway()->setFixture(kGcaCatalogueApi, gcaCatalogue({12}));
        ECGuideCommonAppViewModel model;
        QVERIFY(loadBoth(model));
        const auto catalogue = model.formatSectionDataSource(0);
        if (adding)
            model.addSettingList(catalogue->at(10));
        else
            model.subSettingList(model.responseUserAppList().first());
        QCOMPARE(model.responseUserAppList().size(), after);
        if (toast.isEmpty()) {
            QVERIFY(!QNTestToast::shown());
        } else {
            // The centred text toast (the HUD's type 1), touches passing through.
            QTRY_VERIFY(QNSVP::isShowing() && QNSVP::lastMessage() == toast);
            QCOMPARE(QNSVP::currentOffsetY(), 0);
            QVERIFY(QNSVP::touchesPassThrough());
        }
    }

    // A mark follows whether the list holds the app, in every category that lists it; a wrong
    // mark is put right by the next change, never inverted.
    void marksFollowTheList()
    {
        gateway()->setFixture(kGcaUserListApi, gcaUserList(2));
        QJsonObject catalogue = gcaCatalogue({4});
        // The same app (code app3) also in a second category.
        QJsonObject data = catalogue.value("data").toObject();
        QJsonArray groups = data.value("appGroupInfoList").toArray();
        groups.append(QJsonObject{{"id", 49}, {"groupName", "其他"}, {"appInfoList", QJsonArray{gcaApp(3003, "zoDud#work.app3")}}});
        data.insert("appGroupInfoList", groups);
        catalogue.insert("data", data);
        gateway()->setFixture(kGcaCatalogueApi, catalogue);
        ECGuideCommonAppViewModel model;
        QVERIFY(loadBoth(model));
        QList<ECGuideCommonAppGroup> &groupsHeld = model.appGroupInfoList();
        QVERIFY(groupsHeld.at(0).appInfoList.at(0)->isSelected); // listed apps come marked
        QVERIFY(!groupsHeld.at(0).appInfoList.at(3)->isSelected);
        // A mark the catalogue got wrong meanwhile.
        groupsHeld[1].appInfoList.at(0)->isSelected = true;
        model.addSettingList(groupsHeld.at(0).appInfoList.at(3));
        QVERIFY(groupsHeld.at(0).appInfoList.at(3)->isSelected);
        QVERIFY(groupsHeld.at(1).appInfoList.at(0)->isSelected);
        model.subSettingList(model.responseUserAppList().last());
        QVERIFY(!groupsHeld.at(0).appInfoList.at(3)->isSelected);
        QVERIFY(!groupsHeld.at(1).appInfoList.at(0)->isSelected);
        QCOMPARE(model.responseUserAppList().size(), 2);
    }

    // A category prepared for the grid marks a record when the list holds the same numeric id,
    // whatever its code; a mark once set stays. Add and remove go by the code only: a record
    // without one matches nothing.
    void marksByIdWhenShownByCodeWhenChanged()
    {
        // The list: app0 (3000) and one entry of id 3100 with a code the catalogue does not use.
        QJsonArray listed{gcaApp(3000, "zoDud#work.app0"), gcaApp(3100, "zoDud#work.listed")};
        gateway()->setFixture(kGcaUserListApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                           {"data", QJsonObject{{"userAppInfoList", listed}}}});
        QJsonArray apps{gcaApp(3100, "zoDud#work.other"), gcaApp(3200, ""), gcaApp(3201, "zoDud#work.app9"),
                        gcaApp(3300, "zoDud#work.app0")};
        QJsonArray second{gcaApp(3200, "")};
        gateway()->setFixture(
            kGcaCatalogueApi,
            QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                        {"data", QJsonObject{{"appGroupInfoList",
                                              QJsonArray{QJsonObject{{"id", 40}, {"groupName", "交易"}, {"appInfoList", apps}},
                                                         QJsonObject{{"id", 41}, {"groupName", "其他"}, {"appInfoList", second}}}}}}});
        ECGuideCommonAppViewModel model;
        QVERIFY(loadBoth(model));
        const auto shown = model.formatSectionDataSource(0);
        QVERIFY(shown);
        QVERIFY(shown->at(0)->isSelected);  // id 3100 is listed, under another code
        QVERIFY(!shown->at(1)->isSelected); // 3200 is not listed
        QVERIFY(!shown->at(2)->isSelected);
        // The same id again after its mark was cleared: formatting sets it again.
        shown->at(0)->isSelected = false;
        QVERIFY(model.formatSectionDataSource(0)->at(0)->isSelected);
        // A record without a code added: its twin of the same id in the other category keeps
        // its mark, and the list takes it once.
        const auto other = model.formatSectionDataSource(1);
        QVERIFY(other && !other->at(0)->isSelected);
        model.addSettingList(shown->at(1));
        QCOMPARE(model.responseUserAppList().size(), 3);
        QVERIFY(!other->at(0)->isSelected);
        // A coded app added marks its code's records only.
        model.addSettingList(shown->at(2));
        QVERIFY(shown->at(2)->isSelected);
        QCOMPARE(model.responseUserAppList().size(), 4);
    }

    // The save sends every chosen app in display order, marked or not, ids as numbers.
    void saveSendsTheWholeList()
    {
        gateway()->setFixture(kGcaUserListApi, gcaUserList(3));
        gateway()->setFixture(kGcaEditApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", true}});
        ECGuideCommonAppViewModel model;
        QVERIFY(loadBoth(model));
        model.responseUserAppList().at(1)->isSelected = false;
        model.responseUserAppList().move(2, 0);
        bool saved = false;
        model.requestEditUserAppSuccessBlock([&saved](const PZNetworkResponseModel &) { saved = true; }, {});
        QTRY_VERIFY_WITH_TIMEOUT(saved, kGcaWaitMs);
        const QJsonArray sent = gateway()->lastParam(kGcaEditApi).value(QStringLiteral("appInfoList")).toArray();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.at(0).toObject().value("privilegeCode").toString(), QStringLiteral("zoDud#work.app2"));
        QVERIFY(sent.at(0).toObject().value("privilegeId").isDouble());
        QCOMPARE(sent.at(0).toObject().value("privilegeId").toInteger(), 3002);
        QCOMPARE(sent.at(1).toObject().value("privilegeId").toInteger(), 3000);
        QCOMPARE(sent.at(2).toObject().value("privilegeId").toInteger(), 3001);
    }

    // The sandbox keeps a saved list for the next load and refuses a list it cannot hold.
    void sandboxKeepsTheSavedList()
    {
        ECGuideCommonAppViewModel model;
        QVERIFY(loadBoth(model));
        while (model.responseUserAppList().size() > 2)
            model.subSettingList(model.responseUserAppList().last());
        bool saved = false;
        model.requestEditUserAppSuccessBlock([&saved](const PZNetworkResponseModel &) { saved = true; }, {});
        QTRY_VERIFY_WITH_TIMEOUT(saved, kGcaWaitMs);
        ECGuideCommonAppViewModel again;
        QVERIFY(loadBoth(again));
        QCOMPARE(again.responseUserAppList().size(), 2);
        QCOMPARE(again.responseUserAppList().at(1)->privilegeId, model.responseUserAppList().at(1)->privilegeId);
        // A forged entry (a code that is not the id's) changes nothing.
        const QJsonObject refused = gateway()->service<SandboxGuideApps>().answerFor(
            kGcaEditApi,
            QJsonObject{{"param", QJsonObject{{"appInfoList", QJsonArray{QJsonObject{{"privilegeId", 2001}, {"privilegeCode", "zoDud#work.all"}}}}}}},
            QString());
        QCOMPARE(refused.value("errcode").toString(), QStringLiteral("40002"));
    }

    void trailingTiles()
    {
        gateway()->setFixture(kGcaUserListApi, gcaUserList(0));
        ECGuideCommonAppViewModel model;
        QVERIFY(loadBoth(model));
        const auto all = model.appInfoResponseVoList();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first()->appName, QStringLiteral("全部"));
        const auto add = model.userAppResponseVoList();
        QCOMPARE(add.size(), 1);
        QCOMPARE(add.first()->appName, QStringLiteral("添加应用"));
        QVERIFY(model.userAppResponseVoList().first() != add.first());
    }

    // ---- the grid ----

    void blockHeights_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("apps");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<double>("height");
        QTest::newRow("workbench, 9 apps") << 1 << 9 << false << 10 << 160.0;
        QTest::newRow("workbench, 4 apps") << 1 << 4 << false << 5 << 80.0;
        QTest::newRow("workbench, 5 apps") << 1 << 5 << false << 6 << 160.0;
        QTest::newRow("workbench, no apps") << 1 << 0 << false << 1 << 80.0;
        QTest::newRow("apps tab, 5 apps") << 2 << 5 << false << 6 << 220.0;
        QTest::newRow("apps tab editing, 5 apps") << 2 << 5 << true << 5 << 110.0;
        QTest::newRow("apps tab editing, no apps") << 2 << 0 << true << 0 << 110.0;
    }
    void blockHeights()
    {
        QFETCH(int, form);
        QFETCH(int, apps);
        QFETCH(bool, editing);
        QFETCH(int, tiles);
        QFETCH(double, height);
        gateway()->setFixture(kGcaUserListApi, gcaUserList(apps));
        ECGuideComAppController *controller = grid(form);
        QList<double> reported;
        controller->setComAppViewHeightBlock([&reported](double h) { reported << h; });
        controller->requestUserAppInfo();
        QTRY_VERIFY_WITH_TIMEOUT(!reported.isEmpty(), kGcaWaitMs);
        if (editing) {
            // The user starts editing by "添加应用", the last tile.
            QN_TAP(controller->tiles().last());
        }
        QCOMPARE(controller->tiles().size(), tiles);
        QCOMPARE(reported.last(), height);
        QCOMPARE(controller->hasLongPress(), editing);
        // The grid is white: the band above the first row and the 1-point gaps between tiles.
        const QImage drawn = controller->grab().toImage();
        const double scale = drawn.devicePixelRatio();
        const auto at = [&drawn, scale](int x, int y) { return drawn.pixelColor(int(x * scale), int(y * scale)); };
        QCOMPARE(at(2, 2), QColor(Qt::white));
        if (tiles >= 2) {
            const QRect first = controller->tiles().first()->geometry();
            QCOMPARE(at(first.right() + 1, first.center().y()), QColor(Qt::white));
        }
    }

    // The apps tab's block: the wrapper adds its heading band, and "添加应用" starts editing.
    void wrapperViewEditing()
    {
        gateway()->setFixture(kGcaUserListApi, gcaUserList(5));
        auto *page = new QNBaseViewController;
        auto *view = new ECGuideComAppView(page);
        QList<double> reported;
        bool editAsked = false;
        view->setComAppViewHeightBlock([&reported, view](double h) {
            reported << h;
            view->resize(view->width(), int(h));
        });
        view->setEditSubViewActionBlock([&editAsked](bool on) { editAsked = on; });
        view->setGeometry(0, 80, int(QNScreen::mainScreenWidth()), 300);
        view->show();
        m_stage.push(page);
        QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 1, kGcaWaitMs);
        QCOMPARE(reported.last(), 255.0);
        QVERIFY(!view->descLabel()->isVisible());
        QN_TAP(view->comAppController()->tiles().last());
        QVERIFY(editAsked);
        QCOMPARE(reported.last(), 145.0);
        QVERIFY(view->descLabel()->isVisible());
        QCOMPARE(view->comAppController()->tiles().size(), 5);
        // A close mark removes its app; a tap on a face opens nothing while editing.
        QN_TAP(view->comAppController()->tiles().first());
        QVERIFY(m_calls.isEmpty());
        auto *cell = qobject_cast<ECGuideComAppCell *>(view->comAppController()->tiles().at(1));
        QN_TAP(cell->actionBtn());
        QTRY_COMPARE_WITH_TIMEOUT(view->comAppController()->tiles().size(), 4, kGcaWaitMs);
        QCOMPARE(view->comAppController()->viewModel()->responseUserAppList().size(), 4);
        QVERIFY(view->comAppController()->hasLongPress());
    }

    // A press held on a tile drags it; the list takes the order on screen.
    void dragReorders()
    {
        gateway()->setFixture(kGcaUserListApi, gcaUserList(4));
        ECGuideComAppController *controller = grid(2);
        controller->requestUserAppInfo();
        QTRY_COMPARE_WITH_TIMEOUT(controller->tiles().size(), 5, kGcaWaitMs);
        QN_TAP(controller->tiles().last()); // "添加应用" starts editing
        QCOMPARE(controller->tiles().size(), 4);
        QVERIFY(dragTile(controller, 2, 0));
        const QList<ECGuideCommonAppInfoPtr> &list = controller->viewModel()->responseUserAppList();
        QCOMPARE(list.first()->privilegeId, 3002);
        QCOMPARE(list.at(1)->privilegeId, 3000);
        // And from the front to the end.
        QVERIFY(dragTile(controller, 0, 3));
        QCOMPARE(list.last()->privilegeId, 3002);
        QCOMPARE(list.first()->privilegeId, 3000);
    }

    // ---- the entry table ----

    void entryLookup_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the later of two entries") << "zoDud#work.a" << "Second" << true;
        QTest::newRow("a code joined with others") << "zoDud#work.c" << "Joined" << true;
        QTest::newRow("a code with a suffix in the table") << "zoDud#work.d" << "Suffixed" << true;
        QTest::newRow("a longer code is another") << "zoDud#work.ab" << "" << false;
        QTest::newRow("part of a code is no code") << "work.a" << "" << false;
        QTest::newRow("an empty code") << "" << "" << false;
        QTest::newRow("no entry") << "zoDud#work.none" << "" << false;
    }
    void entryLookup()
    {
        QFETCH(QString, code);
        QFETCH(QString, page);
        QFETCH(bool, opens);
        ECGuideAppJumpViewModel model;
        QVERIFY(!model.entries().isEmpty()); // the bundle's table reads
        model.setEntries({gcaEntry("zoDud#work.a", "First"), gcaEntry("zoDud#work.b;zoDud#work.c", "Joined"),
                          gcaEntry("zoDud#work.a", "Second"), gcaEntry("zoDud#work.d#all", "Suffixed")});
        const QNBaseWorkbenchModel found = model.jumpModelWithjurisdictionCode(code);
        QCOMPARE(found.jumpVCName, page);
        QCOMPARE(model.isCanJumpWithModel(found), opens);
        // Told as the centred text toast (the HUD's type 1) for two seconds.
        if (opens) {
            QVERIFY(!QNTestToast::shown(QStringLiteral("当前版本暂不支持使用此功能，请更新后使用")));
        } else {
            QTRY_VERIFY(QNSVP::isShowing() && QNSVP::lastMessage() == QStringLiteral("当前版本暂不支持使用此功能，请更新后使用"));
            QCOMPARE(QNSVP::currentOffsetY(), 0);
            QVERIFY(QNSVP::touchesPassThrough());
        }
    }

    // An entry that opens through an operation uses the operation only; one whose operation is
    // empty or answered by no module opens nothing and tells nothing.
    void entryOpening_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("called");
        QTest::newRow("the operation, not the page beside it")
            << "goToTransaction_right:parameter:" << "VAVIrezorir_Transaction/";
        QTest::newRow("an operation no module answers") << "goToNowhere:parameter:" << "";
        QTest::newRow("an empty operation") << "" << "";
    }
    void entryOpening()
    {
        QFETCH(QString, action);
        QFETCH(QString, called);
        auto *page = m_stage.push(new QNBaseViewController);
        QN_SETTLE(page);
        const qsizetype pages = m_stage.navigation()->viewControllers().size();
        ECGuideAppJumpViewModel model;
        QNBaseWorkbenchModel entry = gcaEntry("zoDud#work.z", "QNBaseViewController");
        entry.dispenseModules = QVariantMap{{QStringLiteral("frameWorkAction"), action}};
        model.setEntries({entry});
        QNTestToast::clearAll();
        ECGuideAppJump::openApp(model, page, QStringLiteral("zoDud#work.z"));
        // What the tap sets going (a page pushed, a toast on its way) has happened once the loop
        // has turned past it.
        bool turned = false;
        QMetaObject::invokeMethod(this, [&turned] { turned = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(turned);
        if (called.isEmpty()) {
            QVERIFY(m_calls.isEmpty());
            QCOMPARE(m_stage.navigation()->viewControllers().size(), pages);
            QCOMPARE(m_stage.navigation()->topViewController(), page);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!m_calls.isEmpty(), kGcaWaitMs);
            QVERIFY(m_calls.first().first.startsWith(called));
        }
        QVERIFY(!QNTestToast::shown());
    }

    void entryParameters()
    {
        ECGuideAppJumpViewModel model;
        model.setEntries({gcaEntry("zoDud#work.p", "WithParams", QString(), QString(), {{"from", 3}}),
                          gcaEntry("zoDud#work.q", "Plain")});
        model.jumpModelWithjurisdictionCode(QStringLiteral("zoDud#work.p"));
        QCOMPARE(model.params().value("from").toInt(), 3);
        model.jumpModelWithjurisdictionCode(QStringLiteral("zoDud#work.q"));
        QVERIFY(model.params().isEmpty());
        QVERIFY(ECGuideRightCode::holds(QStringLiteral("x;zoDud#work.order#all"), QStringLiteral("zoDud#work.order")));
        QVERIFY(!ECGuideRightCode::holds(QStringLiteral("zoDud#work.orders"), QStringLiteral("zoDud#work.order")));
    }

    // ---- as a user ----

    // The workbench grid: an app opens through the entry table (here the mediator's after-sale
    // list), an app nothing opens tells so, "全部" is the host's.
    void workbenchTileOpensItsApp()
    {
        QJsonArray apps{QJsonObject{{"privilegeId", 2001}, {"appName", "售后管理"}, {"privilegeCode", "zoDud#work.rights"},
                                    {"iconName", "ec_workbench_rights"}},
                        QJsonObject{{"privilegeId", 2011}, {"appName", "新功能体验"}, {"privilegeCode", "zoDud#work.newfeature"},
                                    {"iconName", "ec_workbench_plugin"}}};
        gateway()->setFixture(kGcaUserListApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                           {"data", QJsonObject{{"userAppInfoList", apps}}}});
        ECGuideComAppController *controller = grid(1);
        bool allTapped = false;
        controller->setDidSelectItemActionBlock(
            [&allTapped](const std::optional<ECGuideCommonAppInfoModel> &, bool last) { allTapped = last; });
        controller->requestUserAppInfo();
        QTRY_COMPARE_WITH_TIMEOUT(controller->tiles().size(), 3, kGcaWaitMs);
        QN_TAP(controller->tiles().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!m_calls.isEmpty(), kGcaWaitMs);
        QVERIFY(m_calls.first().first.startsWith(QStringLiteral("VAVIrezorir_Transaction/")));
        QVERIFY(!allTapped);
        m_calls.clear();
        QN_TAP(controller->tiles().at(1));
        QVERIFY(QNTestToast::appears(QStringLiteral("当前版本暂不支持使用此功能，请更新后使用")));
        QVERIFY(m_calls.isEmpty());
        QN_TAP(controller->tiles().last());
        QVERIFY(allTapped);
    }

    // A tapped category title scrolls the catalogue, animated, to bring its row under the pinned
    // bar; the pull-to-refresh shows no state text.
    void categoryTitleScrollsAnimated()
    {
        auto *tab = m_stage.push(new ZODudListViewController);
        QTRY_COMPARE_WITH_TIMEOUT(tab->titleView()->buttons().size(), 3, kGcaWaitMs);
        QN_SETTLE(tab->titleView());
        QNRefreshHeader *header = tab->tableView()->refreshHeader();
        QVERIFY(header);
        QVERIFY(!header->stateLabel()->isVisible());
        QVERIFY(header->stateLabel()->isHidden());
        QScrollBar *bar = tab->tableView()->verticalScrollBar();
        const int target = int(tab->tableView()->rectForRowAtIndexPath({0, 2}).top()) - 50;
        QVERIFY(target > 0);
        PZAnimationClock::setManual(true);
        QN_TAP(tab->titleView()->buttons().at(2));
        QCOMPARE(tab->titleView()->selectedIndex(), 2);
        QCOMPARE(bar->value(), 0); // not there at once
        // Over 0.3 s, easing in and out: 13 % of the way at a quarter of the time.
        PZAnimationClock::advance(0.075);
        QVERIFY2(qAbs(bar->value() - target * 0.129) <= 2, qPrintable(QString::number(bar->value())));
        PZAnimationClock::advance(0.225);
        QCOMPARE(bar->value(), target);
        PZAnimationClock::setManual(false);
        QCOMPARE(tab->titleView()->selectedIndex(), 2); // the rows passed on the way did not move it
    }

    // The blank footer lets the last category scroll up under the bar: the table's height less
    // the bar's 50 and the last row (a catalogue without categories counts one row of no apps).
    void catalogueFooter_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<double>("lastRow");
        QTest::newRow("no categories") << QList<int>{} << 55.0;
        QTest::newRow("last of seven apps") << QList<int>{3, 7} << 2 * 80.0 + 55;
        QTest::newRow("last of two apps") << QList<int>{12, 2} << 80.0 + 55;
    }
    void catalogueFooter()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(double, lastRow);
        gateway()->setFixture(kGcaCatalogueApi, gcaCatalogue(sizes));
        auto *tab = m_stage.push(new ZODudListViewController);
        QTRY_VERIFY_WITH_TIMEOUT(gateway()->count(kGcaCatalogueApi) >= 1 && tab->titleView()->buttons().size() == sizes.size()
                                     && tab->tableView()->tableFooterView(),
                                 kGcaWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(tab->tableView()->tableFooterViewHeight(), tab->tableView()->height() - 50 - lastRow,
                                  kGcaWaitMs);
        QCOMPARE(tab->tableView()->numberOfRowsInSection(0), int(sizes.size()));
    }

    // Leaving the tab while editing leaves edit mode and asks for the saved list again.
    void leavingWhileEditingDropsTheEdit()
    {
        auto *tab = m_stage.push(new ZODudListViewController);
        ECGuideComAppController *grid = tab->comAppView()->comAppController();
        QTRY_VERIFY_WITH_TIMEOUT(!grid->tiles().isEmpty(), kGcaWaitMs);
        QN_TAP(grid->tiles().last());
        QVERIFY(tab->isEdit());
        const int asked = gateway()->count(kGcaUserListApi);
        m_stage.push(new QNBaseViewController);
        QTRY_VERIFY_WITH_TIMEOUT(!tab->isEdit(), kGcaWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kGcaUserListApi), asked + 1, kGcaWaitMs);
    }

    // The apps tab: "添加应用" → the catalogue's add mark → "完成"; the sandbox keeps the list.
    void appsTabAddAndSave()
    {
        // Three of the sandbox catalogue's apps, so the sandbox takes the saved list.
        QJsonArray apps;
        for (const auto &[id, code] : {std::pair{2003, "zoDud#work.prescription"}, std::pair{2012, "zoDud#work.coupon"},
                                       std::pair{2008, "zoDud#work.mycustomer"}})
            apps.append(gcaApp(id, QString::fromLatin1(code)));
        gateway()->setFixture(kGcaUserListApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                           {"data", QJsonObject{{"userAppInfoList", apps}}}});
        auto *tab = m_stage.push(new ZODudListViewController);
        QTRY_COMPARE_WITH_TIMEOUT(tab->comAppView()->comAppController()->tiles().size(), 4, kGcaWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(tab->tableView()->numberOfRowsInSection(0), 3, kGcaWaitMs);
        QVERIFY(!tab->rightBarItemBtn()->isVisible());
        QN_TAP(tab->comAppView()->comAppController()->tiles().last());
        QVERIFY(tab->isEdit());
        QN_SETTLE(tab->rightBarItemBtn());
        // The "完成" pill stands 16 in from the window's right edge, not against it.
        QPushButton *done = tab->rightBarItemBtn();
        QCOMPARE(done->window()->width() - done->mapTo(done->window(), QPoint(done->width(), 0)).x(), 16);
        auto *first = qobject_cast<ECGuideAllAppListCell *>(tab->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(first);
        QCOMPARE(first->titleLabel()->text(), QStringLiteral("交易"));
        // A category of seven: two rows of 110 in edit mode, three blanks.
        QCOMPARE(tab->tableViewHeightForRowAtIndexPath(tab->tableView(), {0, 0}), 2 * 110.0 + 55);
        ECGuideComAppCell *app = first->tiles().first();
        QCOMPARE(app->infoModel()->appName, QStringLiteral("售后管理"));
        QN_TAP(app->actionBtn());
        QTRY_COMPARE_WITH_TIMEOUT(tab->viewModel()->responseUserAppList().size(), 4, kGcaWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(tab->comAppView()->comAppController()->tiles().size(), 4, kGcaWaitMs);
        QN_TAP(tab->rightBarItemBtn());
        QTRY_VERIFY_WITH_TIMEOUT(!tab->isEdit(), kGcaWaitMs);
        // Out of editing no press drags, and "添加应用" is back; tapped again it arms one
        // press-and-drag.
        ECGuideComAppController *grid = tab->comAppView()->comAppController();
        const auto addTileBack = [grid] {
            auto *last = grid->tiles().isEmpty() ? nullptr : qobject_cast<ECGuideComAppCell *>(grid->tiles().last());
            return last && last->infoModel()->appName == QStringLiteral("添加应用");
        };
        QTRY_VERIFY_WITH_TIMEOUT(!grid->hasLongPress() && addTileBack(), kGcaWaitMs);
        const QJsonArray sent = gateway()->lastParam(kGcaEditApi).value(QStringLiteral("appInfoList")).toArray();
        QCOMPARE(sent.size(), 4);
        QCOMPARE(sent.last().toObject().value("privilegeId").toInteger(), 2001);
        QN_TAP(grid->tiles().last());
        QVERIFY(tab->isEdit());
        QVERIFY(grid->hasLongPress());
        // The sandbox answers the next load with the saved list.
        gateway()->clearFixtures();
        ECGuideCommonAppViewModel again;
        QVERIFY(loadBoth(again));
        QCOMPARE(again.responseUserAppList().size(), 4);
        QCOMPARE(again.responseUserAppList().last()->appName, QStringLiteral("售后管理"));
    }

    // "完成" with its answer lost (held past the time-out, cut short, the connection reset): the
    // list is read again, found saved once, the tab leaves edit mode as after a save and only
    // "网络异常，已刷新最新状态" is told.
    void lostAnswerOfTheSave_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostAnswerOfTheSave()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        QNTestToast::clearAll();
        QCOMPARE(savedApps(), 4);
        ZODudListViewController *tab = editedTab();
        QVERIFY(tab);
        gateway()->setBehaviour(kGcaEditApi, ECTestLostAnswer::behaviour(kind));
        QN_TAP(tab->rightBarItemBtn());
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), kGcaEditApi, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY_WITH_TIMEOUT(!tab->isEdit(), kGcaWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(tab->comAppView()->comAppController()->tiles().size(), 6, kGcaWaitMs);
        QCOMPARE(gateway()->count(kGcaEditApi), 1);
        QCOMPARE(savedApps(), 5);
        QStringList told = QNSVP::recentMessages() + PZToastPresenter::recentMessages();
        told.removeAll(QStringLiteral("网络异常，已刷新最新状态"));
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('|'))));
    }

    // A lost answer whose re-read fails too: the failure is told and the tab stays in edit mode;
    // "完成" again sends the same save under the same request id.
    void secondTapAfterALostAnswerIsTheSameSave()
    {
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        QNTestToast::clearAll();
        ZODudListViewController *tab = editedTab();
        QVERIFY(tab);
        gateway()->setBehaviour(kGcaEditApi, ECTestLostAnswer::behaviour(QStringLiteral("reset after the change")));
        SandboxGateway::Behaviour readDown;
        readDown.httpStatus = 502;
        readDown.malformedBody = true;
        readDown.times = 1;
        gateway()->setBehaviour(kGcaUserListApi, readDown);
        QN_TAP(tab->rightBarItemBtn());
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), kGcaEditApi, QStringLiteral("reset after the change")));
        QTRY_VERIFY_WITH_TIMEOUT(QNTestToast::shown() && gateway()->count(kGcaUserListApi) >= 2, kGcaWaitMs);
        QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
        QVERIFY(tab->isEdit());

        QN_TAP(tab->rightBarItemBtn());
        QTRY_VERIFY_WITH_TIMEOUT(!tab->isEdit(), kGcaWaitMs);
        QStringList ids = QNTestRequests::requestIds(*gateway(), kGcaEditApi);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        QCOMPARE(savedApps(), 5);
    }
};

QN_TEST_MAIN(tst_ECGuideCommonApps)
#include "tst_ECGuideCommonApps.moc"

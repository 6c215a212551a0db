// The guide's cards on the merged workbench as the running app wires them: the hot products
// card's "去推荐" opens the share sheet, and each channel that names a page opens it through
// the route table and the guide module's route action; the my-tasks card's material task
// opens the task's material list; the guide web page's share button offers "二维码海报", which
// opens the QR poster of the page's material, read from the server. Each page is the built one,
// never the missing-page answer.

#include "QNTestMain.h"
#include "AMNetworkService.h"
#include "AMSelectAccountVC.h"
#include "AMSelAccountModel.h"
#include "CTMediatorFallbackPage.h"
#include "ECGoodsMorePicsQRController.h"
#include "ECScrollImageBaseView.h"
#include "MessagingPlatform.h"
#include "PZAppConfigRouter.h"
#include "QNBarButtonItem.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNShareQRController.h"
#include "ECMoreGoodsController.h"
#include "GCMainHotGoodsView.h"
#include "GCMainMineTaskItem.h"
#include "GCMainMineTaskView.h"
#include "GCMainMineTaskCardView.h"
#include "Guide_MainModule.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigSDK.h"
#include "PZShareView.h"
#include "QNAccountManageModule.h"
#include "QNBuildSettings.h"
#include "QNCommonTool.h"
#include "QNMainSceneViewModer.h"
#include "QNMainWindow.h"
#include "QNMediatorRegistration.h"
#include "QNMergeTabBarController.h"
#include "QNMergeWorkBenchModule.h"
#include "QNMWBController.h"
#include "QNMWBViewModel.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNPersistedKeys.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNWayInTestStage.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "QNUserInput.h"
#include "VAVIrezorir_CustomerModule.h"
#include "VAVIrezorir_MarketModule.h"
#include "VAVIrezorir_PublicModule.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGsrShareInfoApi = QStringLiteral("OSGuide.guidegoods.getGuideGoodsShareInfo");
const QString kGsrMaterialShareApi = QStringLiteral("/zodud/ec/guideCommon/shareMaterialInfo");
const QString kGsrPosterRoute = QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/poster/qrcodePoster");
} // namespace

class tst_GuideShareRoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QNMWBController> m_workbench;
    platform::MemoryMessagingPlatform *m_messaging = nullptr;

    template<class Card>
    Card *card() const
    {
        if (!m_workbench)
            return nullptr;
        for (const QNMWBModelPtr &row : m_workbench->viewModel()->rows())
            if (auto *view = qobject_cast<Card *>(row->customView.data()))
                return view;
        return nullptr;
    }

    // The user scrolls the workbench until the widget can be tapped.
    bool scrollTo(QWidget *target)
    {
        QNTableView *table = m_workbench->tableView();
        for (int i = 0; i < 12 && !QNUserInput::whyUnreachable(target).isEmpty(); ++i) {
            if (!QNTestInput::scroll(table->viewport(), QPoint(0, -150)))
                return false;
            QCoreApplication::processEvents();
        }
        return QNTestInput::settle(target);
    }

    static QWidget *topPage()
    {
        return QNCommonTool::getCurrentVC();
    }

    // The page the tap opened: the top page of its class, not the missing-page answer, and no
    // toast saying a page is missing.
    QWidget *waitForPage(const char *className)
    {
        if (!QNTestRunner::waitFor([className] { return topPage() && topPage()->inherits(className); }))
            return nullptr;
        QWidget *page = topPage();
        return !qobject_cast<CTMediatorFallbackPage *>(page) && QNTestInput::settle(page) ? page : nullptr;
    }

    // Each case starts on the workbench: what an earlier case opened is taken off its stack.
    bool backToWorkbench()
    {
        QNNavigationViewController *navigation = nullptr;
        for (QWidget *w = m_workbench; w && !navigation; w = w->parentWidget())
            navigation = qobject_cast<QNNavigationViewController *>(w);
        if (!navigation)
            return false;
        // A push still sliding in refuses the pop: ask again until the workbench is on top.
        return QNTestRunner::waitFor([navigation, this] {
            if (navigation->viewControllers().value(navigation->viewControllers().size() - 1) == m_workbench.data())
                return !navigation->isTransitionRunning();
            navigation->popToViewController(m_workbench, false);
            return false;
        });
    }

    PZShareView *openShareSheetOfFirstHotGoods()
    {
        auto *hot = card<GCMainHotGoodsView>();
        if (!hot || hot->items().isEmpty())
            return nullptr;
        QPushButton *share = hot->items().first()->shareBtn();
        if (!scrollTo(share) || !QNTestInput::tap(share))
            return nullptr;
        if (!QNTestRunner::waitFor([] { return PZShareView::presented() && PZShareView::presented()->isVisible(); }))
            return nullptr;
        PZShareView *view = PZShareView::presented();
        return QNTestInput::settle(view) ? view : nullptr;
    }

    static PZShareItemCell *channel(PZShareView *view, const QString &title)
    {
        for (PZShareItemCell *cell : view->cells())
            if (cell->text() == title)
                return cell;
        return nullptr;
    }

    QJsonObject shareInfoWithMaterial() const
    {
        QFile file(m_stage.gateway()->fixturesDir() + QStringLiteral("/api/OSGuide.guidegoods.getGuideGoodsShareInfo.json"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QByteArray body = file.readAll();
        body.replace("{{GATEWAY}}", m_stage.gateway()->baseUrl().toUtf8());
        QJsonObject answer = QJsonDocument::fromJson(body).object();
        QJsonObject data = answer.value(QStringLiteral("data")).toObject();
        data.insert(QStringLiteral("relatedCustomMaterial"), true);
        answer.insert(QStringLiteral("data"), data);
        return answer;
    }

    QNNavigationViewController *workbenchStack() const
    {
        for (QWidget *w = m_workbench; w; w = w->parentWidget())
            if (auto *navigation = qobject_cast<QNNavigationViewController *>(w))
                return navigation;
        return nullptr;
    }

    // The guide web page of a shop's material, opened by the guide module's web route as a
    // workbench link does, with the share button the page asks for.
    QWidget *openMaterialWebPage(const QString &materialId)
    {
        QNNavigationViewController *navigation = workbenchStack();
        if (!navigation)
            return nullptr;
        CTMediator::sharedInstance()->performOutsideTarget(
            QStringLiteral("Guide_Main"), QStringLiteral("RouterJump"),
            {{QStringLiteral("routerUrl"), QStringLiteral("webview")},
             {QStringLiteral("params"),
              QVariantMap{{QStringLiteral("loadUrl"), m_stage.gateway()->baseUrl() + QStringLiteral("/web/qn_page2.html")},
                          {QStringLiteral("isShare"), QStringLiteral("1")},
                          {QStringLiteral("bizId"), QStringLiteral("300101")},
                          {QStringLiteral("source"), QStringLiteral("shop")},
                          {QStringLiteral("en"), QStringLiteral("shop_page")},
                          {QStringLiteral("mat_id"), materialId},
                          {QStringLiteral("pagename"), QStringLiteral("shoppage")}}},
             {QStringLiteral("navigationController"), QVariant::fromValue<QObject *>(navigation)}});
        QWidget *page = waitForPage("GCMainWebViewController");
        // The guide waits for the page to have slid in.
        if (!page || !QNTestRunner::waitFor([navigation] { return !navigation->isTransitionRunning(); }))
            return nullptr;
        return page;
    }

    // The material poster page once it is done loading and shows a tab.
    QNShareQRController *waitForPoster()
    {
        QPointer<QNShareQRController> page = qobject_cast<QNShareQRController *>(waitForPage("ECMaterialQRViewController"));
        if (!page || !QNTestRunner::waitFor([page] { return !page || (!page->isLoadingShown() && page->shareNavTabType != 0); }))
            return nullptr;
        return page;
    }

    // The guide sends the shown poster to a chat: the message the messaging app gets.
    std::optional<platform::MessagingImageMessage> sendPosterToAChat(QNShareQRController *page)
    {
        QNShareItemView *chat = nullptr;
        for (QNShareItemView *item : page->shareBGView()->itemViews())
            if (item->itemModel().title == QStringLiteral("微信好友"))
                chat = item;
        if (!chat || !QNTestInput::tap(chat->itemButton()))
            return std::nullopt;
        if (!QNTestRunner::waitFor([this] { return !m_messaging->sentImages.isEmpty(); }))
            return std::nullopt;
        return m_messaging->sentImages.takeLast();
    }

    // The picture of the gateway's file `name`, as the poster shows it.
    QImage gatewayPicture(const QString &name) const
    {
        return QImage(m_stage.gateway()->fixturesDir() + QStringLiteral("/files/") + name).convertToFormat(QImage::Format_RGB32);
    }

    // The page's poster view shows `picture` once it has loaded.
    static bool posterShows(QNShareQRController *page, const QImage &picture)
    {
        auto *view = page->findChild<ECScrollImageBaseView *>();
        return view && QNTestRunner::waitFor([view, &picture] {
                   return view->scrollImage().convertToFormat(QImage::Format_RGB32) == picture;
               });
    }

    static QImage sentPicture(const platform::MessagingImageMessage &message)
    {
        return QImage::fromData(message.imageData).convertToFormat(QImage::Format_RGB32);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        SandboxGateway *gateway = m_stage.gateway();
        AMNetworkService::amNetworkServiceConfig();
        QNWayInTestStage::startAccountServices(*gateway);
        QNMediatorRegistration::registerMediatorModule();
        QNAccountManageModule::registerModule();
        QNMergeWorkBenchModule::registerModule();
        Guide_MainModule::registerModule();
        VAVIrezorir_PublicModule::registerModule();
        VAVIrezorir_CustomerModule::registerModule();
        VAVIrezorir_MarketModule::registerModule();
        QNMainSceneViewModer::sharedQNMainSceneViewModer().into(m_stage.window());
        // The messaging app, which the guide shares to.
        auto messaging = std::make_unique<platform::MemoryMessagingPlatform>();
        m_messaging = messaging.get();
        platform::MessagingPlatform::setInstance(std::move(messaging));

        // The merchant with the guide's cards signs in and lands on the merged workbench.
        QNMWBController *workbench = nullptr;
        QNWayInTestStage::chooseMerchant(m_stage, workbench, QStringLiteral("测试工作台小店"));
        m_workbench = workbench;
        QVERIFY(m_workbench);
        // The signed-in user's record as the sign-in keeps it (the test session has none): the
        // guide the material requests name.
        if (!QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)))
            QNUserDefaults::setDict({{QStringLiteral("wid"), QNNetworkGlobal::sharedInstance().wid()}},
                                    QString::fromLatin1(AMUserInfoModelKey));
        QTRY_VERIFY_WITH_TIMEOUT(card<GCMainHotGoodsView>() && !card<GCMainHotGoodsView>()->items().isEmpty(),
                                 QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(card<GCMainMineTaskView>(), QNTestRunner::kPatienceMs);
    }

    void cleanupTestCase()
    {
        platform::MessagingPlatform::setInstance(nullptr);
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(backToWorkbench());
        for (PZAlertController *sheet : PZAlertController::presentedSheets())
            if (sheet && !sheet->isDismissing())
                sheet->dismissSheetView();
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        m_stage.gateway()->clearFixtures();
        QNTestToast::clearAll();
    }

    // "发送给客户", "多图海报", "多商品分享" and "内容素材" of the hot goods' share sheet.
    void shareChannelOpensItsPage_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("page");
        QTest::newRow("send to a customer") << QStringLiteral("发送给客户") << QStringLiteral("ECSendGoodsToCustomerController");
        QTest::newRow("multi-picture poster") << QStringLiteral("多图海报") << QStringLiteral("ECGoodsMorePicsQRController");
        QTest::newRow("multi-goods poster") << QStringLiteral("多商品分享") << QStringLiteral("ECMoreGoodsController");
        QTest::newRow("content material") << QStringLiteral("内容素材") << QStringLiteral("ECContentMaterialMainVC");
    }
    void shareChannelOpensItsPage()
    {
        QFETCH(QString, channel);
        QFETCH(QString, page);
        if (channel == QStringLiteral("内容素材"))
            m_stage.gateway()->setFixture(kGsrShareInfoApi, shareInfoWithMaterial());
        const qint64 goodsId = card<GCMainHotGoodsView>()->items().first()->infoModel().goodsId.trimmed().toLongLong();
        QVERIFY(goodsId > 0);
        PZShareView *view = openShareSheetOfFirstHotGoods();
        QVERIFY(view);
        PZShareItemCell *cell = this->channel(view, channel);
        QVERIFY2(cell, qPrintable(channel));
        QVERIFY(QNTestInput::tap(cell));

        QTRY_VERIFY_WITH_TIMEOUT(topPage() && topPage() != m_workbench.data(), QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLatin1(topPage()->metaObject()->className()), page, QNTestRunner::kPatienceMs);
        QVERIFY(!qobject_cast<CTMediatorFallbackPage *>(topPage()));
        QVERIFY(QNTestInput::settle(topPage()));

        // The page gets the goods the guide shared.
        if (auto *pictures = qobject_cast<ECGoodsMorePicsQRController *>(topPage())) {
            QCOMPARE(pictures->goodsId, goodsId);
            QCOMPARE(pictures->requestParamMap().value(QStringLiteral("bizId")).toLongLong(), goodsId);
        }
        if (auto *goods = qobject_cast<ECMoreGoodsController *>(topPage())) {
            QCOMPARE(goods->detaultGoodsModel().goodsId, goodsId);
            QVERIFY(goods->isGuide);
        }
    }

    // The web page's "二维码海报": the poster request for the page's material, then its poster page
    // with that material and the posters made for this share.
    void webShareOpensTheMaterialPoster()
    {
        QWidget *web = openMaterialWebPage(QStringLiteral("2001"));
        QVERIFY(web);
        QNBarButtonItem *share = QNNavigationViewController::rightBarButtonItem(web);
        QVERIFY(share);
        QVERIFY(QNTestInput::tap(share->customView()));
        QVERIFY(QNTestRunner::waitFor([] { return PZShareView::presented() && PZShareView::presented()->isVisible(); }));
        PZShareView *sheet = PZShareView::presented();
        QVERIFY(QNTestInput::settle(sheet));
        PZShareItemCell *cell = channel(sheet, QStringLiteral("二维码海报"));
        QVERIFY(cell);
        const int asked = m_stage.gateway()->count(kGsrMaterialShareApi);
        QVERIFY(QNTestInput::tap(cell));

        QNShareQRController *poster = waitForPoster();
        QVERIFY(poster);
        // The material the page named was read from the server.
        QCOMPARE(m_stage.gateway()->count(kGsrMaterialShareApi), asked + 1);
        QCOMPARE(m_stage.gateway()->lastParam(kGsrMaterialShareApi).value(QStringLiteral("materialId")).toVariant().toLongLong(),
                 qint64(2001));
        // The share's poster service made the web poster only: one title, "公众号", that poster.
        QCOMPARE(poster->shareNavTabType, 2);
        QVERIFY(poster->titleLabel()->isVisible());
        QCOMPARE(poster->titleLabel()->text(), QStringLiteral("公众号"));
        QVERIFY(!poster->miniProgramsButton()->isVisible());
        // Sent to a chat: that poster, under the material's title.
        const QImage shown = gatewayPicture(QStringLiteral("album_blue.png"));
        QVERIFY(!shown.isNull());
        QVERIFY(posterShows(poster, shown));
        const std::optional<platform::MessagingImageMessage> sent = sendPosterToAChat(poster);
        QVERIFY(sent);
        QCOMPARE(sentPicture(*sent), shown);
        QCOMPARE(sent->title, QStringLiteral("首页装修"));
        QCOMPARE(sent->scene, 0);
    }

    // The route itself: without posters of its own the material's ready-made ones show; a
    // material that is missing or that the server does not know is told, and the page shows no
    // poster.
    void posterRouteReadsTheMaterial_data()
    {
        QTest::addColumn<QVariant>("materialId");
        QTest::addColumn<QString>("toast"); // empty: the page opens
        QTest::newRow("a shop page with both posters") << QVariant(QStringLiteral("2001")) << QString();
        QTest::newRow("as a number") << QVariant(2001) << QString();
        QTest::newRow("unknown material") << QVariant(QStringLiteral("2999")) << QStringLiteral("素材不存在");
        QTest::newRow("no material id") << QVariant() << QStringLiteral("未找到该素材，无法打开二维码海报");
        QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << QStringLiteral("未找到该素材，无法打开二维码海报");
    }
    void posterRouteReadsTheMaterial()
    {
        QFETCH(QVariant, materialId);
        QFETCH(QString, toast);
        QVariantMap params{{QStringLiteral("pagetype"), QStringLiteral("share_promotionpage")}};
        if (materialId.isValid())
            params.insert(QStringLiteral("materialId"), materialId);
        bool found = false;
        PZAppConfigRouter::queryRouterConfig(kGsrPosterRoute, params, false,
                                             [&found](bool ok, const PZAppConfigRouterItemPtr &, const QString &) { found = ok; });
        QVERIFY(found);
        if (!toast.isEmpty()) {
            QVERIFY(QNTestToast::appears(toast));
            // The page shows no poster and nothing to share; the guide goes back.
            QPointer<QNShareQRController> empty = qobject_cast<QNShareQRController *>(waitForPage("ECMaterialQRViewController"));
            QVERIFY(empty);
            QVERIFY(QNTestRunner::waitFor([this, empty] {
                return !empty || (!empty->isLoadingShown() && !workbenchStack()->isTransitionRunning());
            }));
            QVERIFY(empty);
            QCOMPARE(empty->shareNavTabType, 0);
            QVERIFY(!empty->miniProgramsButton()->isVisible() && !empty->officicalAccountButton()->isVisible());
            QVERIFY(empty->findChild<ECScrollImageBaseView *>()->scrollImage().isNull());
            QVERIFY(QNTestInput::tap(empty->backButton()));
            QVERIFY(QNTestRunner::waitFor([this] {
                return topPage() == m_workbench.data() && !workbenchStack()->isTransitionRunning();
            }));
            return;
        }
        QNShareQRController *poster = waitForPoster();
        QVERIFY(poster);
        // Both ready-made posters of the material, known once the page shows: both tabs, the
        // mini program's first.
        QCOMPARE(poster->shareNavTabType, 1);
        QVERIFY(poster->miniProgramsButton()->isVisible());
        QVERIFY(poster->officicalAccountButton()->isVisible());
        const QImage shown = gatewayPicture(QStringLiteral("mp_bill_xcx.png"));
        QVERIFY(!shown.isNull());
        QVERIFY(posterShows(poster, shown));
        const std::optional<platform::MessagingImageMessage> sent = sendPosterToAChat(poster);
        QVERIFY(sent);
        QCOMPARE(sentPicture(*sent), shown);
        QCOMPARE(sent->title, QStringLiteral("首页装修"));
    }

    // The my-tasks card's material task: the task's material list with its title and id.
    void materialTaskOpensItsMaterialList()
    {
        GCMainMineTaskView *tasks = card<GCMainMineTaskView>();
        QVERIFY(tasks);
        QList<GCMainMineTaskItem *> tiles = tasks->mineTaskView()->contentView()->findChildren<GCMainMineTaskItem *>();
        GCMainMineTaskItem *material = nullptr;
        for (GCMainMineTaskItem *tile : tiles)
            if (tile->infoModel().questType == GCMainMineTaskCyclicQuestInfoModel::Material)
                material = tile;
        QVERIFY(material);
        QVERIFY(scrollTo(tasks->titleLabel()));
        for (int i = 0; i < 4 && !QNUserInput::whyUnreachable(material->taskCountdownBtn()).isEmpty(); ++i)
            QVERIFY(QNTestInput::scroll(tasks->mineTaskView()->contentScrollView()->viewport(), QPoint(-600, 0)));
        QVERIFY(QNTestInput::settle(material->taskCountdownBtn()));
        QVERIFY(QNTestInput::tap(material->taskCountdownBtn()));

        QWidget *list = waitForPage("ECMaterialListController");
        QVERIFY(list);
        QCOMPARE(list->property("title").toString(), material->infoModel().title);
        QObject *model = list->property("viewModel").value<QObject *>();
        QVERIFY(model);
        QCOMPARE(model->property("cyclicQuestId").toString(), QString::number(material->infoModel().cyclicQuestId));
        QCOMPARE(list->property("isAppointCustomer").toBool(), material->infoModel().isAppointCustomer());
    }
};

QN_TEST_MAIN(tst_GuideShareRoads)
#include "tst_GuideShareRoads.moc"

// The guide's cards on the merged workbench as the running app wires them: the hot products
// card's "去推荐" opens the share sheet, and each channel that names a page opens it through
// the route table and the guide module's route action; the my-tasks card's material task
// opens the task's material list. Each page is the built one, never the missing-page answer.

#include "QNTestMain.h"
#include "AMNetworkService.h"
#include "AMSelectAccountVC.h"
#include "AMSelAccountModel.h"
#include "CTMediatorFallbackPage.h"
#include "ECGoodsMorePicsQRController.h"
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
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNWayInTestStage.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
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
} // namespace

class tst_GuideShareRoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QNMWBController> m_workbench;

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
                return true;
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

        // The merchant with the guide's cards signs in and lands on the merged workbench.
        QNMWBController *workbench = nullptr;
        QNWayInTestStage::chooseMerchant(m_stage, workbench, QStringLiteral("测试工作台小店"));
        m_workbench = workbench;
        QVERIFY(m_workbench);
        QTRY_VERIFY_WITH_TIMEOUT(card<GCMainHotGoodsView>() && !card<GCMainHotGoodsView>()->items().isEmpty(),
                                 QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(card<GCMainMineTaskView>(), QNTestRunner::kPatienceMs);
    }

    void cleanupTestCase() { m_stage.finish(); }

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

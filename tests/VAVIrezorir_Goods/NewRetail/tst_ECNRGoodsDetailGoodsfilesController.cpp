// The goods detail's goods files tab against the sandbox gateway, with real input: twelve files
// placed one block after another (ten, then two more on the next page, below the tenth), a
// refresh that rebuilds from the first page, the empty text, a failed request that keeps the
// blocks, a file body whose script never runs, and the scroll handed to the tab container.

#include "QNPageMenuView.h"
#include "QNTestMain.h"
#include "QNLog.h"
#include "CTMediator.h"
#include "ECNRGoodsDetaiMalldetailsController.h"
#include "ECNRGoodsDetailPageController.h"
#include "ECNRGoodsDetailViewController.h"
#include "QNNavigationViewController.h"
#include "QNTestTransfers.h"
#include "ECNRGoodsDetailGoodsfilesController.h"
#include "ECNRGoodsDetailGoodsfilesSubsController.h"
#include "NRGoodsTestStage.h"
#include "QNClassRegistry.h"
#include "QNRefreshControl.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "WebEngineService.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QLabel>
#include <QTest>

#include <clocale>
#include <string>

namespace {
const QString kNRFilesRoute = QStringLiteral("VAVIrezorir.goods.queryGoodsArchivesList");
} // namespace

// What the tab page reads of the detail page.
class NRFilesDetailStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
public:
    qint64 goodsId = 0;
};

// The tab container as the tab page sees it: its detail page and the scroll hand-off.
class NRFilesContainerStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *goodDetail READ goodDetail)
public:
    NRFilesDetailStandIn detail;
    int scrolls = 0;
    QObject *goodDetail() { return &detail; }
    QList<double> offsets;
    Q_INVOKABLE void scrollViewHasScroll(QWidget *scrollView)
    {
        if (scrollView)
            ++scrolls;
    }
    Q_INVOKABLE void scrollViewHasScrollOffset(double y) { offsets << y; }
};

class tst_ECNRGoodsDetailGoodsfilesController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    NRFilesContainerStandIn m_container;
    QPointer<ECNRGoodsDetailGoodsfilesController> m_page;

    ECNRGoodsDetailGoodsfilesController *openFiles(qint64 goodsId)
    {
        m_container.detail.goodsId = goodsId;
        m_container.scrolls = 0;
        m_page = qobject_cast<ECNRGoodsDetailGoodsfilesController *>(
            QNClassRegistry::instance().create(QStringLiteral("ECNRGoodsDetailGoodsfilesController")));
        if (!m_page)
            return nullptr;
        m_page->setProperty("pageManage", QVariant::fromValue<QObject *>(&m_container));
        m_harness.push(m_page.data());
        return m_page;
    }

    // Every block placed has reported once, and there are `count` of them.
    bool blocksReported(int count) const
    {
        if (!m_page || m_page->subControllers().size() != count)
            return false;
        for (ECNRGoodsDetailGoodsfilesSubsController *block : m_page->subControllers()) {
            if (!block->hasShowBlock)
                return false;
        }
        return true;
    }

    // A wheel turn down over the scroll, on a block title in view (the web views take the wheel
    // themselves); false when no title is in view.
    bool wheelDown()
    {
        QWidget *viewport = m_page->scrollow()->viewport();
        for (ECNRGoodsDetailGoodsfilesSubsController *block : m_page->subControllers()) {
            QLabel *title = block->titleLabel();
            const QRect inViewport(title->mapTo(viewport, QPoint(0, 0)), title->size());
            if (viewport->rect().contains(inViewport))
                return QNTestInput::scroll(title, QPoint(0, -1200));
        }
        return false;
    }

private slots:
    void initTestCase() { QVERIFY(NRGoodsTestStage::start(m_harness, m_dir)); }
    void cleanupTestCase() { m_harness.finish(); }
    void init() { QVERIFY(NRGoodsTestStage::resetAsStore(m_harness)); }
    void cleanup() { QVERIFY(m_harness.reset()); }

    // Ten blocks one under another, each as high as its content plus 65, the footer shown; the
    // next page adds two below the tenth and the footer goes; a pull rebuilds from page one.
    void twelveFilesOverTwoPages()
    {
        // Each block logs its content height as "keyPath-height:%.2f", with a point also under a
        // locale that writes a decimal comma.
        QStringList heights;
        QNLogging::setSink([&heights](const QString &line) {
            if (line.contains(QStringLiteral("keyPath-height:")))
                heights << line;
        });
        const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
        const bool comma = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.utf8");
        QVERIFY(openFiles(560005));
        QTRY_VERIFY_WITH_TIMEOUT(blocksReported(10), 60000);
        std::setlocale(LC_NUMERIC, numeric.c_str());
        QNLogging::setSink({});
        QVERIFY(!heights.isEmpty());
        if (comma) {
            static const QRegularExpression form(QStringLiteral("keyPath-height:[0-9]+\\.[0-9]{2}$"));
            for (const QString &line : std::as_const(heights))
                QVERIFY2(form.match(line).hasMatch(), qPrintable(line));
        }
        QCOMPARE(QNTestRequests::lastBody(*m_harness.gateway(), kNRFilesRoute).value("param").toObject()
                     .value("queryParameter").toObject().value("goodsId").toInteger(), 560005);
        const QList<ECNRGoodsDetailGoodsfilesSubsController *> blocks = m_page->subControllers();
        QCOMPARE(blocks.first()->titleLabel()->text(), QStringLiteral("商品档案01"));
        QCOMPARE(blocks.first()->y(), 10);
        QCOMPARE(blocks.first()->x(), 5);
        QCOMPARE(blocks.first()->width(), m_page->scrollow()->viewport()->width() - 10);
        double sum = 0;
        for (int i = 0; i < blocks.size(); ++i) {
            QCOMPARE(blocks.at(i)->index, i);
            QVERIFY(blocks.at(i)->conHeight > 65);
            QCOMPARE(blocks.at(i)->conHeight, float(blocks.at(i)->contentHeight() + 65));
            QCOMPARE(blocks.at(i)->height(), int(blocks.at(i)->conHeight));
            if (i > 0)
                QCOMPARE(blocks.at(i)->y(), blocks.at(i - 1)->y() + blocks.at(i - 1)->height() + 10);
            sum += blocks.at(i)->conHeight + 10;
        }
        QCOMPARE(m_page->scrollowContentViewHeiCon(), sum);
        QVERIFY(!m_page->scrollow()->refreshFooter()->isRefreshHidden());
        QVERIFY(!m_page->hasEmptyLabel() || !m_page->emptyLabel()->isVisible());

        // Wheeling down at the end loads the next page.
        QTRY_VERIFY(wheelDown() && m_harness.gateway()->count(kNRFilesRoute) == 2);
        QTRY_VERIFY_WITH_TIMEOUT(blocksReported(12), 60000);
        QCOMPARE(QNTestRequests::lastBody(*m_harness.gateway(), kNRFilesRoute).value("param").toObject().value("pageIndex").toInt(), 2);
        QCOMPARE(m_page->subControllers().at(10)->titleLabel()->text(), QStringLiteral("商品档案11"));
        QCOMPARE(m_page->subControllers().at(10)->y(), blocks.last()->y() + blocks.last()->height() + 10);
        QVERIFY(m_page->scrollow()->refreshFooter()->isRefreshHidden());
        QVERIFY(m_container.scrolls > 0);

        // A pull from the top rebuilds from the first page: the old blocks go first.
        const QPointer<ECNRGoodsDetailGoodsfilesSubsController> old = m_page->subControllers().first();
        m_page->scrollow()->setContentOffsetY(0);
        QN_SWIPE(m_page->subControllers().first()->titleLabel(), QPoint(0, 300));
        QTRY_COMPARE(m_harness.gateway()->count(kNRFilesRoute), 3);
        QTRY_VERIFY(!old);
        QCOMPARE(QNTestRequests::lastBody(*m_harness.gateway(), kNRFilesRoute).value("param").toObject().value("pageIndex").toInt(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(blocksReported(10), 60000);
    }

    // No file configured: no block, no content height, the empty text.
    void noFilesShowTheEmptyText()
    {
        QVERIFY(openFiles(560002));
        QTRY_VERIFY(m_page->hasEmptyLabel() && m_page->emptyLabel()->isVisible());
        QCOMPARE(m_page->emptyLabel()->text(), QStringLiteral("总店暂未配置，快去联系总店配置商品档案，助力线下导购吧"));
        QVERIFY(m_page->subControllers().isEmpty());
        QCOMPARE(m_page->scrollowContentViewHeiCon(), 0.0);
        QVERIFY(m_page->scrollow()->refreshFooter()->isRefreshHidden());
    }

    // A refresh that answers no files after one that had some: every block goes, the content
    // height is 0 and the empty text shows.
    void refreshWithoutFilesEmptiesThePage()
    {
        QVERIFY(openFiles(560001));
        QTRY_VERIFY_WITH_TIMEOUT(blocksReported(2), 60000);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        const QPointer<ECNRGoodsDetailGoodsfilesSubsController> first = m_page->subControllers().first();
        m_harness.gateway()->setFixture(kNRFilesRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                                   {"data", QJsonObject{{"pageList", QJsonArray()}, {"totalCount", 0}}}});
        QN_SWIPE(first->titleLabel(), QPoint(0, 300));
        QTRY_VERIFY(m_page->hasEmptyLabel() && m_page->emptyLabel()->isVisible());
        QTRY_VERIFY(!first);
        QVERIFY(m_page->subControllers().isEmpty());
        QCOMPARE(m_page->scrollowContentViewHeiCon(), 0.0);
    }

    // A file body's script never runs (its title would change); a failed refresh toasts the
    // server's message and the blocks stay.
    void scriptsOffAndFailuresKeepTheBlocks()
    {
        QVERIFY(openFiles(560001));
        QTRY_VERIFY_WITH_TIMEOUT(blocksReported(2), 60000);
        platform::WebSurface *surface = m_page->subControllers().first()->webView();
        QVERIFY(surface);
        QVERIFY(m_page->subControllers().first()->hasLoaded);
        QVERIFY(surface->title() != QStringLiteral("脚本已运行"));
        QCOMPARE(surface->url().scheme() == QLatin1String("file"), false);

        m_harness.gateway()->setBehaviour(kNRFilesRoute, SandboxGateway::Behaviour{.errcode = QStringLiteral("500"), .errmsg = QStringLiteral("档案查询失败")});
        QN_SWIPE(m_page->subControllers().first()->titleLabel(), QPoint(0, 300));
        QVERIFY(QNTestToast::appears(QStringLiteral("档案查询失败")));
        QTRY_VERIFY(!m_page->scrollow()->refreshHeader()->isRefreshing());
        QCOMPARE(m_page->subControllers().size(), 2);
    }

    // Another store's request is refused by the gateway: its message, no blocks.
    void anotherStoreIsRefused()
    {
        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        QVERIFY(openFiles(560005));
        QVERIFY(QNTestToast::appears(QStringLiteral("无权查看其他门店的商品")));
        QVERIFY(m_page->subControllers().isEmpty());
    }

    // In the goods detail itself: the tab container makes the files and description tabs by
    // class name; each reads the goods from the detail page, and a drag up the files folds the
    // detail's head.
    void inTheGoodsDetail()
    {
        QNNavigationViewController *nav = m_harness.navigation();
        QVERIFY(nav);
        QTRY_VERIFY(NRGoodsTestStage::settled(m_harness));
        QVariantMap params{{QStringLiteral("goodsId"), 560001},
                           {QStringLiteral("superController"), QVariant::fromValue<QObject *>(nav->topViewController())}};
        CTMediator::sharedInstance()->performAction(QStringLiteral("goToECGoods_NRGoodsDetail:parameter:"),
                                                    {QVariant::fromValue<QObject *>(nav->topViewController()), params});
        ECNRGoodsDetailViewController *detail = nullptr;
        QTRY_VERIFY((detail = NRGoodsTestStage::settled(m_harness) ? qobject_cast<ECNRGoodsDetailViewController *>(nav->topViewController()) : nullptr)
                    && detail->pageManage());
        ECNRGoodsDetailPageController *tabs = detail->pageManage();
        QN_TAP(tabs->menuView(), tabs->menuView()->itemRect(2).center().toPoint());
        QTRY_COMPARE(tabs->selectedIndex(), 2);
        auto *files = qobject_cast<ECNRGoodsDetailGoodsfilesController *>(tabs->childControllerAtIndex(2));
        QVERIFY(files);
        m_page = files;
        QTRY_VERIFY_WITH_TIMEOUT(blocksReported(2), 60000);
        QCOMPARE(files->viewModel()->goodsId, 560001);
        QCOMPARE(files->subControllers().first()->titleLabel()->text(), QStringLiteral("门店陈列说明"));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(detail->isOnTop());
        QN_SWIPE(files->subControllers().first()->titleLabel(), QPoint(0, -120));
        QTRY_VERIFY(!detail->isOnTop());

        QN_TAP(tabs->menuView(), tabs->menuView()->itemRect(3).center().toPoint());
        QTRY_COMPARE(tabs->selectedIndex(), 3);
        auto *mall = qobject_cast<ECNRGoodsDetaiMalldetailsController *>(tabs->childControllerAtIndex(3));
        QVERIFY(mall);
        QTRY_COMPARE(mall->loadedDocuments(), 1);
        QCOMPARE(mall->viewModel()->goodsId, 560001);
        m_page.clear();
    }
};

QN_TEST_MAIN(tst_ECNRGoodsDetailGoodsfilesController)
#include "tst_ECNRGoodsDetailGoodsfilesController.moc"

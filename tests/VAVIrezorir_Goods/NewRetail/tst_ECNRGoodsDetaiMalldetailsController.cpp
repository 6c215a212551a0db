// The goods detail's mall description tab against the sandbox gateway, with real input: the
// description loads behind the fixed header as untrusted text, its script never runs, its
// "tel:" link asks the dialler and its outside link opens outside the app (the tab stays); no
// description leaves the tab blank without a toast, a refresh answering none keeps what was
// shown, a failure toasts; wheel turns are handed to the tab container.

#include "QNTestMain.h"
#include "ECNRGoodsDetaiMalldetailsController.h"
#include "NRGoodsTestStage.h"
#include "QNBaseWebViewController.h"
#include "QNCallManagerVC.h"
#include "QNClassRegistry.h"
#include "QNRefreshControl.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "WebEngineService.h"

#include <QTest>

namespace {
const QString kNRMallRoute = QStringLiteral("VAVIrezorir.goods.getGoodsDescription");
} // namespace

class NRMallDetailStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
public:
    qint64 goodsId = 0;
};

class NRMallContainerStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *goodDetail READ goodDetail)
public:
    NRMallDetailStandIn detail;
    QList<double> offsets;
    QObject *goodDetail() { return &detail; }
    Q_INVOKABLE void scrollViewHasScrollOffset(double y) { offsets << y; }
};

class tst_ECNRGoodsDetaiMalldetailsController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    NRMallContainerStandIn m_container;
    QPointer<ECNRGoodsDetaiMalldetailsController> m_page;

    ECNRGoodsDetaiMalldetailsController *openDescription(qint64 goodsId)
    {
        m_container.detail.goodsId = goodsId;
        m_container.offsets.clear();
        m_page = qobject_cast<ECNRGoodsDetaiMalldetailsController *>(
            QNClassRegistry::instance().create(QStringLiteral("ECNRGoodsDetaiMalldetailsController")));
        if (!m_page)
            return nullptr;
        m_page->setProperty("pageManage", QVariant::fromValue<QObject *>(&m_container));
        m_harness.push(m_page.data());
        return m_page;
    }

private slots:
    void initTestCase() { QVERIFY(NRGoodsTestStage::start(m_harness, m_dir)); }
    void cleanupTestCase() { m_harness.finish(); }
    void init() { QVERIFY(NRGoodsTestStage::resetAsStore(m_harness)); }
    void cleanup()
    {
        QNCallManagerVC::setUrlOpener(nullptr);
        QNBaseWebViewController::setExternalLinkOpener({});
        QVERIFY(m_harness.reset());
    }

    void linksLeaveTheAppAndScriptsNeverRun()
    {
        QList<QUrl> dialled;
        QList<QUrl> outside;
        QNCallManagerVC::setUrlOpener([&dialled](const QUrl &url) { dialled << url; return true; });
        QNBaseWebViewController::setExternalLinkOpener([&outside](const QUrl &url) { outside << url; });
        QVERIFY(openDescription(560001));
        QTRY_VERIFY_WITH_TIMEOUT(m_page->finishedLoads() >= 1 && m_page->contentHeight() > 0, 30000);
        QCOMPARE(QNTestRequests::lastBody(*m_harness.gateway(), kNRMallRoute).value("param").toObject().value("goodsId").toInteger(), 560001);
        QVERIFY(m_page->viewModel()->goodsDescription.contains(QStringLiteral("tel:13800000001")));
        platform::WebSurface *surface = m_page->pageWebView();
        QVERIFY(surface);
        QCOMPARE(m_page->loadedDocuments(), 1);
        // The document's script would have retitled it while it was parsed.
        QCOMPARE(surface->title(), QStringLiteral("商城详情"));
        // A 10-point strip of the page background above the description.
        QCOMPARE(surface->widget()->mapTo(m_page.data(), QPoint(0, 0)), QPoint(0, 10));
        QCOMPARE(surface->widget()->height(), m_page->height() - 10);

        QWidget *document = surface->widget()->focusProxy() ? surface->widget()->focusProxy() : surface->widget();
        QN_SETTLE(document, QPoint(100, 100));
        QTRY_VERIFY(QNTestInput::tap(document, QPoint(100, 100)) && !dialled.isEmpty());
        QCOMPARE(dialled.first(), QUrl(QStringLiteral("tel:13800000001")));
        QN_TAP(document, QPoint(100, 300));
        QTRY_COMPARE(outside.size(), 1);
        QCOMPARE(outside.first(), QUrl(QStringLiteral("https://example.invalid/goods/560001")));
        QCOMPARE(m_harness.navigation()->topViewController(), static_cast<QWidget *>(m_page.data()));
        QCOMPARE(m_page->loadedDocuments(), 1); // nothing loaded in the tab itself

        // A wheel turn down the text asks the head to fold, back up to unfold.
        QN_SCROLL(document, QPoint(0, -120));
        QN_SCROLL(document, QPoint(0, 120));
        QCOMPARE(m_container.offsets, (QList<double>{1, -1}));
    }

    // No description: nothing loads and nothing is toasted; a pull that now answers none keeps
    // the shown description; a failed pull toasts the message.
    void emptyDescriptionsAndFailures()
    {
        QVERIFY(openDescription(560002));
        QTRY_COMPARE(m_harness.gateway()->count(kNRMallRoute), 1);
        QTRY_VERIFY(!m_page->refreshScroll()->refreshHeader()->isRefreshing());
        QCOMPARE(m_page->loadedDocuments(), 0);
        QVERIFY(!QNTestToast::shown());

        QVERIFY(m_harness.reset());
        ECTestStore::actAsNewRetailStore(NRGoodsTestStage::managerRights());
        QVERIFY(openDescription(560005));
        QTRY_COMPARE(m_page->loadedDocuments(), 1);
        QTRY_VERIFY(!m_page->refreshScroll()->refreshHeader()->isRefreshing());
        const QString shown = m_page->viewModel()->goodsDescription;
        m_harness.gateway()->setFixture(kNRMallRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                                  {"data", QJsonObject{{"goodsDescription", ""}}}});
        QN_SWIPE(m_page->topStrip(), QPoint(0, 300));
        QTRY_COMPARE(m_harness.gateway()->count(kNRMallRoute), 2);
        QTRY_VERIFY(!m_page->refreshScroll()->refreshHeader()->isRefreshing());
        QCOMPARE(m_page->loadedDocuments(), 1);

        m_harness.gateway()->setBehaviour(kNRMallRoute, SandboxGateway::Behaviour{.errcode = QStringLiteral("500"), .errmsg = QStringLiteral("详情查询失败")});
        QN_SWIPE(m_page->topStrip(), QPoint(0, 300));
        QVERIFY(QNTestToast::appears(QStringLiteral("详情查询失败")));
        QTRY_VERIFY(!m_page->refreshScroll()->refreshHeader()->isRefreshing());
        QCOMPARE(m_page->loadedDocuments(), 1);
        QVERIFY(!shown.isEmpty());
    }
};

QN_TEST_MAIN(tst_ECNRGoodsDetaiMalldetailsController)
#include "tst_ECNRGoodsDetaiMalldetailsController.moc"

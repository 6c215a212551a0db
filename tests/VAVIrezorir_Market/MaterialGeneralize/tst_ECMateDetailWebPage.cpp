// The material web page with a real web engine against the sandbox: opened by class name as the
// lists open it, it loads the material's page and offers a share button; a failed share fetch
// opens nothing, a successful one opens the sheet for "activitydetail" with the task number the
// task text begins with, keeps the share information on the opener's item, and a second share
// asks the server nothing. One view for the whole class: the engine is costly.

#include "QNTestMain.h"
#include "ECTestMaterialPromotion.h"
#include "ECMateDetailWebViewController.h"
#include "ECMaterialShareViewController.h"
#include "QNBarButtonItem.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"
#include "SandboxMaterialPromotion.h"

#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kMdShareRoute = QStringLiteral("/zodud/ec/guideCommon/shareMaterialInfo");
} // namespace

class tst_ECMateDetailWebPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    ECMaterialShareViewController *shownSheet()
    {
        ECMaterialShareViewController *sheet = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            sheet = m_stage.window()->findChild<ECMaterialShareViewController *>();
            return sheet && sheet->isVisible();
        });
        return shown ? sheet : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestMaterialPromotion::startPages(m_stage, m_dir));
        QNClassRegistry::instance().registerClass<ECMateDetailWebViewController>();
        ECTestMaterialPromotion::signInAsStore(gateway());
    }
    void cleanupTestCase()
    {
        QVERIFY(m_stage.reset());
        ECTestMaterialPromotion::finish(m_stage);
    }

    void shareFromTheWebPage()
    {
        QVERIFY(m_stage.reset());
        QPointer<QWidget> start = m_stage.push(new QWidget);
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()));
        auto item = std::make_shared<ECMaterialGeneralizeSubModel>();
        item->materialId = 1001;
        item->urlId = 71001;
        item->h5Jump = true;
        item->h5Url = gateway().baseUrl() + QStringLiteral("/web/material_detail.html?material=1001");
        QNJumpVCViewModel::viewController(start, QStringLiteral("ECMateDetailWebViewController"),
                                          {{"webPath", item->h5Url},
                                           {"type", 1},
                                           {"elementid", "contentmaterial"},
                                           {"cyclicQuestId", "880001x"},
                                           {"baseModel", QVariant::fromValue(item)}});
        auto *page = QNTestNavigation::settledTop<ECMateDetailWebViewController>(*nav(), 10000);
        QVERIFY(page);
        QCOMPARE(page->baseModel.get(), item.get());
        QCOMPARE(page->type, 1);
        QTRY_COMPARE_WITH_TIMEOUT(page->windowTitle(), QStringLiteral("素材详情"), 30000);
        QNBarButtonItem *share = QNNavigationViewController::rightBarButtonItem(page);
        QVERIFY(share);

        // A failed fetch: the service's message, no sheet, nothing kept.
        gateway().setBehaviour(kMdShareRoute, {.errcode = "500", .errmsg = QStringLiteral("分享信息获取失败")});
        QN_TAP(share->customView());
        QVERIFY(QNTestToast::appears(QStringLiteral("分享信息获取失败")));
        QVERIFY(!m_stage.window()->findChild<ECMaterialShareViewController *>());
        QVERIFY(!item->shareModel);
        gateway().clearBehaviours();
        gateway().clearReceived();

        for (int round = 0; round < 2; ++round) {
            QN_TAP(share->customView());
            ECMaterialShareViewController *sheet = shownSheet();
            QVERIFY(sheet);
            QCOMPARE(sheet->shareModel.get(), item.get());
            QCOMPARE(sheet->pagename, QStringLiteral("activitydetail"));
            QCOMPARE(sheet->materialType, qint64(1));
            QCOMPARE(sheet->cyclicQuestId, qint64(880001));
            QVERIFY(m_stage.clearOverlays());
        }
        const QList<QJsonObject> sent = QNTestRequests::params(gateway(), kMdShareRoute);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("materialId").toVariant().toLongLong(), qint64(1001));
        // The page's own view model works for no task.
        QVERIFY(!sent[0].contains("cyclicQuestId"));
        QVERIFY(item->shareModel);
        QCOMPARE(item->shareModel->urlCategory, QStringLiteral("c1"));
        QCOMPARE(ECMateDetailWebViewController::leadingNumber(QStringLiteral("abc")), qint64(0));
        QCOMPARE(ECMateDetailWebViewController::leadingNumber(QString()), qint64(0));
        QVERIFY(m_stage.reset());
    }
};

QN_TEST_MAIN(tst_ECMateDetailWebPage)
#include "tst_ECMateDetailWebPage.moc"

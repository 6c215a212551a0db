// The goods edit form's detail against answers it cannot read: each is told, the form stays as
// it opened (no title, no covers) and "完成" sends nothing, so no save can write an empty or
// garbled item over the stored one.

#include "ECGSCreatGoodsController.h"
#include "ECGSCreatGoodsViewModel.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBarButtonItem.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPlaceholderTextView.h"
#include "QNTestBadAnswers.h"
#include "QNTestMain.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxGoods.h"
#include "SandboxGoodsCreation.h"
#include "VAVIrezorir_GoodsModule.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGdlDetail = QString::fromLatin1(SandboxGoodsCreation::DetailApi);
const QString kGdlUpdate = QString::fromLatin1(SandboxGoodsCreation::UpdateApi);
} // namespace

class tst_ECGoodsLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_GoodsModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        ECTestStore::actAsStore();
        m_stage.gateway()->service<SandboxGoods>().reset();
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        m_stage.gateway()->clearBehaviours();
        QNTestToast::clearAll();
        QVERIFY(m_stage.reset());
    }

    void goodsDetailLoadIsTold_data()
    {
        QNTestBadAnswers::addRows(QStringLiteral("商品信息读取失败，请稍后重试"));
    }
    void goodsDetailLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        m_stage.gateway()->setBehaviour(kGdlDetail, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        auto *page = qobject_cast<ECGSCreatGoodsController *>(QNJumpVCViewModel::viewController(
            m_stage.navigation()->topViewController(), QStringLiteral("ECGSCreatGoodsController"), false,
            {{"goodsId", "81001"}, {"index", 3}}));
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible() && m_stage.gateway()->count(kGdlDetail) == 1
                                     && QNTestTransfers::running() == 0 && !page->isLoadingShown(),
                                 QNTestRunner::kPatienceMs);
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(page->viewModel()->title.isEmpty());
        QVERIFY(page->viewModel()->coverImages.isEmpty());
        QVERIFY(page->titleTextView()->toPlainText().isEmpty());
        QWidget *done = page->doneItem()->customView();
        QVERIFY(!done->isEnabled());
        page->doneTapped();
        QCOMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(m_stage.gateway()->count(kGdlUpdate), 0);
    }
};

QN_TEST_MAIN(tst_ECGoodsLoads)
#include "tst_ECGoodsLoads.moc"

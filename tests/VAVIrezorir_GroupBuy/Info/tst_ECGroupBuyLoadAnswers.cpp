// The group-buy pages against load answers they cannot read, opened as a leader opens them:
// each answer is told, what the page showed before stays, and nothing made of the answer is
// shown or offered for saving (the community editor keeps its "保存" hidden).

#include "QNTestMain.h"
#include "CTMediatorFallbackPage.h"
#include "ECGroupBuyEditInfoListVC.h"
#include "ECGroupBuyShowInfoListVC.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxLeaderInfo.h"
#include "Target_VAVIrezorir_GroupBuy.h"
#include "VAVIrezorir_GroupBuyModule.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGblRights = QStringLiteral("App#work;zoDud#work.communityshop#all;zoDud#work.communitystatistics");
const QString kGblInfoApi = QStringLiteral("VAVIrezorir.communityGroupon.getCommunityInfo");
const QString kGblLeaderApi = QStringLiteral("VAVIrezorir.communityGroupon.getLeaderInfo");
} // namespace

class tst_ECGroupBuyLoadAnswers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    template<class Page>
    Page *topPage()
    {
        Page *page = nullptr;
        if (!QNTestRunner::waitFor([&] {
                return (page = qobject_cast<Page *>(nav()->topViewController())) && settled() && !page->isLoadingShown()
                       && QNTestTransfers::running() == 0;
            }))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        PZAnimationClock::setInstant(true);
        VAVIrezorir_GroupBuyModule::registerModule();
        CTMediatorFallbackPage::install();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        m_stage.gateway()->service<SandboxLeaderInfo>().reset();
        QNTestToast::clearAll();
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kGblRights);
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        m_stage.gateway()->clearBehaviours();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QNTestToast::clearAll();
        QVERIFY(m_stage.reset());
    }

    void loadsAreTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // The leader's record is small: made huge it still fits the answer limit.
        QTest::addColumn<QString>("editorMessage");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int k = 0; k < kinds.size(); ++k) {
            const SandboxGateway::DataFault fault = kinds.at(k).fault;
            const QString page = QStringLiteral("社区信息数据有误，请稍后重试");
            QNTestBadAnswers::Telling editor;
            editor.huge = page;
            QTest::newRow(kinds.at(k).name) << k << QNTestBadAnswers::toldFor(fault, page)
                                            << QNTestBadAnswers::toldFor(fault, page, editor);
        }
    }
    void loadsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, editorMessage);
        const SandboxGateway::Behaviour bad = QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault);

        // The information page, read once, then loaded again over the bad answer: told, its
        // rows as they were.
        Target_VAVIrezorir_GroupBuy target;
        target.Action_ShowInfoVC({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        ECGroupBuyShowInfoListVC *info = topPage<ECGroupBuyShowInfoListVC>();
        QVERIFY(info);
        QTRY_COMPARE(info->tableView()->numberOfSections(), 3);
        const int rows = info->tableView()->numberOfRowsInSection(0);
        QVERIFY(rows > 0);
        QNTestToast::clearAll();
        m_stage.gateway()->setBehaviour(kGblInfoApi, bad);
        info->loadData();
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(QNTestTransfers::running() == 0 && !info->isLoadingShown());
        QCOMPARE(info->tableView()->numberOfSections(), 3);
        QCOMPARE(info->tableView()->numberOfRowsInSection(0), rows);
        m_stage.gateway()->clearBehaviours();

        // The editor over a record it cannot read: told, no form, nothing to save.
        m_stage.gateway()->setBehaviour(kGblLeaderApi, bad);
        QN_TAP(info->editButton());
        ECGroupBuyEditInfoListVC *editor = topPage<ECGroupBuyEditInfoListVC>();
        QVERIFY(editor);
        QVERIFY(QNTestToast::consume(editorMessage));
        QCOMPARE(editor->tableView()->numberOfSections(), 0);
        QVERIFY(!editor->saveButton()->isVisible());
        QVERIFY(!QNTestToast::shown());
    }
};

QN_TEST_MAIN(tst_ECGroupBuyLoadAnswers)
#include "tst_ECGroupBuyLoadAnswers.moc"

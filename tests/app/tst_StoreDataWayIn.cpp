// The store data hub reached as the running app reaches it: a tap on a figure of the guide
// workbench's data board, and the "store_target_notice" push, each through the mediator to the
// data module's router; then the filter sheet changing the title and reloading the tab.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECNavTitleView.h"
#include "ECNewbieTudorialView.h"
#include "ECTestData.h"
#include "ECWorkBenchPrinter.h"
#include "QNBarButtonItem.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "VAVIrezorirModule.h"
#include "QNMainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The passenger-flow tab's figures: what the hub handed it is what it asks for.
const QString kWayInFigures = QStringLiteral("/zodud/ec/data/queryClientFlowIndex");
} // namespace

class tst_StoreDataWayIn : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    // The figures of the guide workbench's data board a user can see (its cells by class name:
    // the workbench's headers are its module's own).
    static QList<QWidget *> boardFigures(QWidget *workbench)
    {
        QList<QWidget *> figures;
        for (QWidget *child : workbench->findChildren<QWidget *>())
            if (qstrcmp(child->metaObject()->className(), "ECDataBoardCell") == 0 && child->isVisible())
                figures.append(child);
        return figures;
    }

    // The store data hub on top at rest (by class name: the data module's headers are its own).
    QWidget *hubOnTop() const
    {
        QWidget *page = nullptr;
        const bool found = QTest::qWaitFor(
            [&] {
                page = QNTestNavigation::atRest(*nav()) ? nav()->topViewController() : nullptr;
                return page && page->isVisible() && qstrcmp(page->metaObject()->className(), "ECStaticTabBarController") == 0;
            },
            ECTestData::kPatienceMs);
        return found ? page : nullptr;
    }
    static ECNavTitleView *titleOf(QWidget *hub)
    {
        return qobject_cast<ECNavTitleView *>(QNNavigationViewController::titleView(hub));
    }
    // A visible widget of class `className` under the window holding a visible label `text`.
    QWidget *labelled(const char *className, const QString &text) const
    {
        for (QWidget *each : m_stage.window()->findChildren<QWidget *>()) {
            if (qstrcmp(each->metaObject()->className(), className) != 0 || !each->isVisible())
                continue;
            for (QLabel *label : each->findChildren<QLabel *>())
                if (label->isVisible() && label->text() == text)
                    return each;
        }
        return nullptr;
    }
    // The filter sheet's button, below its panel.
    QWidget *sheetButton() const
    {
        for (QWidget *each : m_stage.window()->findChildren<QWidget *>())
            if (qstrcmp(each->metaObject()->className(), "ECStatisticsFiltrateTypeBottomOpView") == 0 && each->isVisible())
                if (auto *button = each->findChild<QPushButton *>(); button && button->isVisible())
                    return button;
        return nullptr;
    }
    // The passenger-flow tab's figure tiles, once shown.
    static QWidget *figuresOf(QWidget *hub)
    {
        for (QWidget *tiles : hub->findChildren<QWidget *>())
            if (qstrcmp(tiles->metaObject()->className(), "ECStatisticsItemsPageView") == 0 && tiles->isVisible())
                return tiles;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestData::start(m_stage, m_dir));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        VAVIrezorirModule::registerModule();
        ECWorkBenchPrinter::setAutoConnectLastPrinter([] {});
        // The passenger-flow page stands for the statistics tabs.
        ECTestData::useFlowPageOnly();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::Guide);
        QNUserDefaults::setStr(QString::fromLatin1(ECNewbieTudorialView::kShownValue),
                               QString::fromLatin1(ECNewbieTudorialView::kIsNewUserKey));
    }
    void cleanupTestCase()
    {
        ECWorkBenchPrinter::setAutoConnectLastPrinter({});
        m_stage.finish();
    }

    void dataBoardFigureOpensTheGuidesData()
    {
        auto *workbench = qobject_cast<QWidget *>(
            QNClassRegistry::instance().create(QStringLiteral("ECGuideWorkBenchViewController")));
        QVERIFY(workbench);
        m_stage.push(workbench);
        QTRY_VERIFY_WITH_TIMEOUT(!boardFigures(workbench).isEmpty(), ECTestData::kPatienceMs);
        // The first figure, the guide's performance, opens the hub.
        QN_TAP(boardFigures(workbench).first());
        QWidget *hub = hubOnTop();
        QVERIFY(hub);
        QCOMPARE(titleOf(hub)->titleLabel()->text(), QStringLiteral("导购业绩"));
        QTRY_COMPARE(titleOf(hub)->subTitleLabel()->text(), QStringLiteral("昨日/不限"));
        QTRY_COMPARE(gateway().count(kWayInFigures), 1);
        QCOMPARE(gateway().lastParam(kWayInFigures).value("bizType").toInt(), 1);
        QCOMPARE(gateway().lastParam(kWayInFigures).value("dateType").toInt(), 1);
        QCOMPARE(gateway().lastParam(kWayInFigures).value("visitorType").toString(), QString());
        QTRY_VERIFY(figuresOf(hub));

        // The filter sheet: another period, the title follows and the tab loads again.
        QN_TAP(QNNavigationViewController::rightBarButtonItem(hub)->customView());
        QTRY_VERIFY(labelled("ECStatisticsFiltrateTypeItem", QStringLiteral("近30天")));
        QN_SETTLE(labelled("ECStatisticsFiltrateTypeItem", QStringLiteral("近30天")));
        QN_TAP(labelled("ECStatisticsFiltrateTypeItem", QStringLiteral("近30天")));
        QN_TAP(sheetButton());
        QTRY_COMPARE(titleOf(hub)->subTitleLabel()->text(), QStringLiteral("近30天/不限"));
        QTRY_COMPARE(gateway().count(kWayInFigures), 2);
        QCOMPARE(gateway().lastParam(kWayInFigures).value("dateType").toInt(), 3);
        QCOMPARE(gateway().lastParam(kWayInFigures).value("bizType").toInt(), 1);
        QCOMPARE(gateway().lastParam(kWayInFigures).value("visitorType").toString(), QString());
        QTRY_VERIFY(figuresOf(hub));
    }

    void storeTargetPushOpensTheStoreData()
    {
        QWidget *root = nav()->topViewController();
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir"), QStringLiteral("PushIntoDetails"),
            {{"superController", QVariant::fromValue<QObject *>(root)}, {"orderType", "store_target_notice"}}, false);
        QWidget *hub = hubOnTop();
        QVERIFY(hub);
        // A guide with the store right lands on the store's data.
        QCOMPARE(titleOf(hub)->titleLabel()->text(), QStringLiteral("门店业绩"));
        QTRY_COMPARE(titleOf(hub)->subTitleLabel()->text(), QStringLiteral("昨日/不限/全部渠道"));
        QTRY_COMPARE(gateway().count(kWayInFigures), 1);
        QCOMPARE(gateway().lastParam(kWayInFigures).value("bizType").toInt(), 0);
    }
};

QN_TEST_MAIN(tst_StoreDataWayIn)
#include "tst_StoreDataWayIn.moc"

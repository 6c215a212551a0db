// The detail page's tab "分销信息" against the sandbox: one section per promoter group with its
// heading and one 20-point row per entry; the request's page bean and wid; a refresh that
// replaces the groups, a load that never reports a further page, a failure that keeps them and
// an answer overtaken by a later request that is dropped; a customer who is no promoter has no
// groups.

#include "QNTestMain.h"
#include "ECMyCustomerDetailDistributionCell.h"
#include "ECMyCustomerDetailDistributionHeaderView.h"
#include "ECMyCustomerDetailDistributionViewController.h"
#include "ECMyCustomerDetailDistributionViewModel.h"
#include "ECTestCustomerDetail.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNLine.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {
const QString kPromoterTabRoute = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerTuikeInfo");

// What one load reported.
struct PromoterTabLoad
{
    int completions = 0;
    int errors = 0;
    bool more = true;
};
} // namespace

class tst_ECCustomerDetailPromoterTab : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    ECMyCustomerDetailDistributionViewController *openTab(qint64 wid, int sections)
    {
        auto *tab = new ECMyCustomerDetailDistributionViewController;
        tab->setQueryWid(wid);
        ECTestCustomerDetail::pushTab(m_stage, tab);
        if (!QNTestRunner::waitFor([&] {
                return tab->isVisible() && QNTestTransfers::running() == 0
                    && tab->tableView()->numberOfSections() == sections && m_gateway->count(kPromoterTabRoute) > 0;
            }))
            return nullptr;
        return tab;
    }

    static void load(ECMyCustomerDetailDistributionViewModel *model, bool refresh, PromoterTabLoad &outcome)
    {
        model->loadDatas(
            refresh,
            [&outcome](bool more) {
                ++outcome.completions;
                outcome.more = more;
            },
            [&outcome] { ++outcome.errors; });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCustomerDetail::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(*m_gateway);
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        QNTestToast::clearAll();
    }

    // A promoter's two groups: headings and rows as sent, rows 20 high.
    void groupsAsSections()
    {
        ECMyCustomerDetailDistributionViewController *tab = openTab(1001, 2);
        QVERIFY(tab);
        QNTableView *table = tab->tableView();
        const QJsonObject body = m_gateway->lastParam(kPromoterTabRoute);
        QCOMPARE(body.value("queryWid"), QJsonValue(1001));
        QCOMPARE(body.value("pageSize").toInt(), 10);
        QCOMPARE(body.value("pageIndex").toInt(), 1);
        QCOMPARE(table->numberOfRowsInSection(0), 2);
        QCOMPARE(table->numberOfRowsInSection(1), 2);
        const QStringList headings{"推客信息", "推广数据"};
        const QList<QStringList> rows{{"推客等级", "上级推客"}, {"推广订单", "累计佣金"}};
        for (int section = 0; section < 2; ++section) {
            auto *header = qobject_cast<ECMyCustomerDetailDistributionHeaderView *>(table->headerViewForSection(section));
            QVERIFY(header);
            QCOMPARE(header->titleLabel()->text(), headings.at(section));
            for (int row = 0; row < 2; ++row) {
                auto *cell = qobject_cast<ECMyCustomerDetailDistributionCell *>(table->cellForRowAtIndexPath({section, row}));
                QVERIFY(cell);
                QCOMPARE(cell->titleLabel()->text(), rows.at(section).at(row));
                QCOMPARE(cell->height(), 20);
            }
        }
        auto *commission = qobject_cast<ECMyCustomerDetailDistributionCell *>(table->cellForRowAtIndexPath({1, 1}));
        QCOMPARE(commission->detailLabel()->text(), QStringLiteral("88.50"));
    }

    // Under every group a white footer 7.5 high with a hairline: half a point, "E1E0E6", 15 in
    // from both sides, on its last row.
    void groupFootersCarryAHairline()
    {
        ECMyCustomerDetailDistributionViewController *tab = openTab(1001, 2);
        QVERIFY(tab);
        QNTableView *table = tab->tableView();
        for (int section = 0; section < 2; ++section) {
            QWidget *footer = table->footerViewForSection(section);
            QVERIFY(footer);
            QVERIFY2(footer->height() == 7 || footer->height() == 8, qPrintable(QString::number(footer->height())));
            QCOMPARE(footer->palette().color(QPalette::Window), QColor(Qt::white));
            auto *line = footer->findChild<QNLineView *>();
            QVERIFY(line);
            QCOMPARE(line->points(), 0.5);
            QCOMPARE(line->color(), QColor(QStringLiteral("#E1E0E6")));
            QTRY_COMPARE(line->x(), 15);
            QCOMPARE(line->width(), footer->width() - 30);
            QCOMPARE(line->geometry().bottom(), footer->height() - 1);
            QVERIFY(line->isVisible());
        }
    }

    void noPromoterNoGroups()
    {
        ECMyCustomerDetailDistributionViewController *tab = openTab(1002, 0);
        QVERIFY(tab);
        QVERIFY(tab->viewModel()->dataList().isEmpty());
    }

    // A refresh replaces the groups; a load without refresh appends them and asks the next page;
    // neither reports a further page.
    void refreshReplacesAndNoFurtherPage()
    {
        ECMyCustomerDetailDistributionViewController *tab = openTab(1001, 2);
        QVERIFY(tab);
        ECMyCustomerDetailDistributionViewModel *model = tab->viewModel();
        PromoterTabLoad refresh;
        load(model, true, refresh);
        QTRY_COMPARE(refresh.completions, 1);
        QCOMPARE(refresh.more, false);
        QCOMPARE(model->dataList().size(), 2);
        QCOMPARE(model->groupAt(0)->lable, QStringLiteral("推客信息"));
        PromoterTabLoad next;
        load(model, false, next);
        QTRY_COMPARE(next.completions, 1);
        QCOMPARE(next.more, false);
        QCOMPARE(model->dataList().size(), 4);
        QCOMPARE(m_gateway->lastParam(kPromoterTabRoute).value("pageIndex").toInt(), 2);
        PromoterTabLoad again;
        load(model, true, again);
        QTRY_COMPARE(again.completions, 1);
        QCOMPARE(model->dataList().size(), 2);
        QCOMPARE(m_gateway->lastParam(kPromoterTabRoute).value("pageIndex").toInt(), 1);
    }

    // A failure calls the error callback, toasts the server's message and keeps the groups.
    void failureKeepsTheGroups()
    {
        ECMyCustomerDetailDistributionViewController *tab = openTab(1001, 2);
        QVERIFY(tab);
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("50001");
        refused.errmsg = QStringLiteral("推客服务繁忙");
        refused.times = 1;
        m_gateway->setBehaviour(kPromoterTabRoute, refused);
        PromoterTabLoad outcome;
        load(tab->viewModel(), true, outcome);
        QTRY_COMPARE(outcome.errors, 1);
        QCOMPARE(outcome.completions, 0);
        QVERIFY(QNTestToast::appears(QStringLiteral("推客服务繁忙")));
        QCOMPARE(tab->viewModel()->dataList().size(), 2);
        QCOMPARE(tab->tableView()->numberOfSections(), 2);
    }

    // An answer that comes after a later request was sent is dropped: only the latest counts.
    void overtakenAnswerIsDropped()
    {
        ECMyCustomerDetailDistributionViewController *tab = openTab(1001, 2);
        QVERIFY(tab);
        ECMyCustomerDetailDistributionViewModel *model = tab->viewModel();
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 1;
        m_gateway->setBehaviour(kPromoterTabRoute, held);
        PromoterTabLoad early;
        load(model, false, early);
        QTRY_COMPARE(m_gateway->heldCount(kPromoterTabRoute), 1);
        PromoterTabLoad late;
        load(model, true, late);
        QTRY_COMPARE(late.completions, 1);
        m_gateway->release(kPromoterTabRoute);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(early.completions, 0);
        QCOMPARE(early.errors, 0);
        QCOMPARE(model->dataList().size(), 2);
    }
};

QN_TEST_MAIN(tst_ECCustomerDetailPromoterTab)
#include "tst_ECCustomerDetailPromoterTab.moc"

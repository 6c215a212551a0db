// The order filter page driven by taps: its groups and choice grid, confirm reporting the picks
// in group order, reset emptying every group, and cancel or close putting back the picks the
// groups had when the page was shown.

#include "QNTestMain.h"
#include "ECOrderFiltrateTypeBottomOpView.h"
#include "ECOrderFiltrateTypeController.h"
#include "ECOrderFiltrateTypeItem.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "NSLayoutConstraint_Xib.h"
#include "PZIphoneAdaptation.h"
#include "QNStyleKit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QImage>
#include <QTest>

namespace {
// Five types (four to a line, so two lines), two ways of delivery, and a group without choices.
const char *const kFilterGroupsJson =
    "[{\"filterName\":\"订单类型\",\"fieldName\":\"orderTypes\",\"filterType\":2,\"filterValueList\":["
    "{\"name\":\"普通订单\",\"value\":1},{\"name\":\"预售订单\",\"value\":2},{\"name\":\"周期购订单\",\"value\":3},"
    "{\"name\":\"积分订单\",\"value\":4},{\"name\":\"虚拟商品订单\",\"value\":5}]},"
    "{\"filterName\":\"配送方式\",\"fieldName\":\"deliveryTypes\",\"filterValueList\":["
    "{\"name\":\"快递\",\"value\":1},{\"name\":\"自提\",\"value\":3}]},"
    "{\"filterName\":\"空分组\",\"fieldName\":\"empty\",\"filterValueList\":[]}]";

struct FilterReport
{
    bool hasSelection = false;
    QList<ECOrderFiltrateTypeItemModelPtr> items;
};
} // namespace

class tst_ECOrderFilter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QNBaseViewController *m_opener = nullptr;
    std::unique_ptr<ECOrderFilterViewModel> m_listViewModel;
    ECOrderFiltrateTypeController *m_page = nullptr;
    QList<FilterReport> m_reports;

    ECOrderFiltrateTypeList groups() const { return m_listViewModel->orderManageTypesModel->filterList; }
    ECOrderFiltrateTypeItemModelPtr choice(int group, int index) const
    {
        return groups().at(group)->filterValueList().at(index);
    }

    // The opener's side: one page kept for the opener's life, handed the list's view model.
    void makePage(bool withGroups = true)
    {
        m_opener = m_harness.push(new QNBaseViewController);
        m_listViewModel = std::make_unique<ECOrderFilterViewModel>();
        if (withGroups) {
            m_listViewModel->orderManageTypesModel = std::make_shared<ECOrderManageTypesModel>();
            m_listViewModel->orderManageTypesModel->setFilterListJson(
                QJsonDocument::fromJson(kFilterGroupsJson).array());
        }
        m_page = new ECOrderFiltrateTypeController(m_opener);
        m_page->setViewModel(m_listViewModel.get());
        m_page->setFiltrateTypeBlcok([this](bool has, const QList<ECOrderFiltrateTypeItemModelPtr> &items) {
            m_reports << FilterReport{has, items};
        });
    }

    [[nodiscard]] bool present()
    {
        m_page->presentFrom(m_opener);
        return QNTestRunner::waitFor([this] { return m_page->isVisible() && m_page->bottomView()->isVisible(); })
               && QNTestInput::settle(m_page->bottomView()->restBtn());
    }

    ECOrderFiltrateTypeCell *groupCell(int section) const
    {
        return qobject_cast<ECOrderFiltrateTypeCell *>(m_page->tableView()->cellForRowAtIndexPath({section, 0}));
    }

    [[nodiscard]] bool tapChoice(int section, int index)
    {
        m_page->tableView()->scrollToRowAtIndexPath({section, 0});
        QTest::qWait(1);
        ECOrderFiltrateTypeCell *cell = groupCell(section);
        if (!cell || index >= cell->items().size())
            return false;
        return QNTestInput::tap(cell->items().at(index));
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }

    void cleanupTestCase() { m_harness.finish(); }

    void init()
    {
        QVERIFY(m_harness.reset());
        m_reports.clear();
    }
    void cleanup()
    {
        m_page = nullptr; // a child of the opener, which the stack deletes
        QVERIFY(m_harness.popToRoot());
        m_listViewModel.reset();
    }

    // One section per group under its title; a row of four choices per grid line, a group of
    // five two lines (90 high), a group without choices a row of height 0; short titles in the
    // larger font.
    void showsGroups()
    {
        makePage();
        QVERIFY(present());
        QCOMPARE(m_page->titleLabel()->text(), QStringLiteral("筛选"));
        QVERIFY(QNTestInput::reachable(m_page->closeButton()));
        QCOMPARE(m_page->bottomView()->restBtn()->text(), QStringLiteral("取消"));
        QNTableView *table = m_page->tableView();
        QCOMPARE(table->numberOfSections(), 3);
        QStringList titles;
        for (int section = 0; section < 3; ++section) {
            auto *label = table->headerViewForSection(section)->findChild<QLabel *>(QStringLiteral("filterNameLabel"));
            QVERIFY(label);
            titles << label->text();
        }
        QCOMPARE(titles, (QStringList{QStringLiteral("订单类型"), QStringLiteral("配送方式"), QStringLiteral("空分组")}));
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 90.0);
        QCOMPARE(table->rectForRowAtIndexPath({2, 0}).height(), 0.0);

        ECOrderFiltrateTypeCell *types = groupCell(0);
        QVERIFY(types);
        QCOMPARE(types->items().size(), 5);
        const int firstLine = types->items().at(0)->y();
        for (int i = 1; i < 4; ++i)
            QCOMPARE(types->items().at(i)->y(), firstLine);
        QVERIFY(types->items().at(4)->y() > firstLine);
        QCOMPARE(types->items().at(4)->x(), types->items().at(0)->x());
        QCOMPARE(types->items().at(0)->itemLabel()->text(), QStringLiteral("普通订单"));
        QCOMPARE(types->items().at(0)->itemLabel()->font().pixelSize(), 12); // four characters
        QCOMPARE(types->items().at(2)->itemLabel()->font().pixelSize(), 11); // five characters
        QVERIFY(!types->isLast());
        QVERIFY(groupCell(1) && !groupCell(1)->isLast());
    }

    // The page's frames, fonts and colours: the bars around the table, the group title, four
    // choices of ((W - 24 - 30) / 4 - 1) x 30 to a line 10 apart, and the chosen and plain pills.
    void looksAsLaidOut()
    {
        makePage();
        groups().at(0)->selectItems = {choice(0, 1)};
        QVERIFY(present());
        const double w = m_page->width();
        const double h = m_page->height();
        const double s = NSLayoutConstraint_Xib::statusBarFrameHeight();
        const double b = PZIphoneAdaptation::isIPhoneX() ? 34 : 0;
        QCOMPARE(m_page->statusBarView()->geometry(), QRectF(0, 0, w, s + 44).toRect());
        QCOMPARE(m_page->statusBarView()->palette().color(QPalette::Window), QNStyleKit::theme("kMain_white"));
        QCOMPARE(m_page->titleLabel()->geometry(), QRectF(0, s, w, 44).toRect());
        QCOMPARE(m_page->titleLabel()->font().pixelSize(), 18);
        QVERIFY(m_page->titleLabel()->font().bold());
        QCOMPARE(m_page->titleLabel()->alignment(), Qt::AlignCenter);
        QCOMPARE(m_page->closeButton()->geometry(), QRectF(8, s, 44, 44).toRect());
        QCOMPARE(m_page->tableView()->geometry(), QRectF(0, s + 44, w, h - (s + 44) - 60 - b).toRect());
        QCOMPARE(m_page->tableView()->viewport()->palette().color(QPalette::Window), QNStyleKit::theme("kMain_white"));
        QCOMPARE(m_page->bottomView()->geometry(), QRectF(0, h - 60 - b, w, 60 + b).toRect());

        QNTableView *table = m_page->tableView();
        QCOMPARE(table->headerViewForSection(0)->height(), 50);
        auto *label = table->headerViewForSection(0)->findChild<QLabel *>(QStringLiteral("filterNameLabel"));
        QVERIFY(label);
        // The header spans the table's rows (W wide unless a scroll bar takes a strip of it).
        QCOMPARE(label->parentWidget()->width(), table->viewport()->width());
        QCOMPARE(label->geometry(), QRect(15, 5, label->parentWidget()->width() - 30, 40));
        QCOMPARE(label->font().pixelSize(), 15);
        QCOMPARE(label->palette().color(QPalette::WindowText), QNStyleKit::theme("kMain_black"));

        ECOrderFiltrateTypeCell *types = groupCell(0);
        QVERIFY(types);
        const int itemWidth = int(float(w - 24 - 30) / 4.0f - 1.0f);
        const QList<ECOrderFiltrateTypeItem *> items = types->items();
        for (ECOrderFiltrateTypeItem *item : items) {
            QVERIFY(qAbs(item->width() - itemWidth) <= 1);
            QCOMPARE(item->height(), 30);
        }
        QVERIFY(qAbs(items.at(1)->x() - (items.at(0)->x() + items.at(0)->width() + 10)) <= 1);
        QCOMPARE(items.at(4)->y(), items.at(0)->y() + 30 + 10);

        // The chosen pill in kMain_one with white text, the others in kAssist_sex with kMain_three.
        const auto pill = [](ECOrderFiltrateTypeItem *item) {
            const QImage drawn = item->grab().toImage();
            return drawn.pixelColor((QPointF(8, 15) * drawn.devicePixelRatio()).toPoint());
        };
        QCOMPARE(pill(items.at(1)), QNStyleKit::theme("kMain_one"));
        QCOMPARE(items.at(1)->itemLabel()->palette().color(QPalette::WindowText), QNStyleKit::theme("kMain_white"));
        QCOMPARE(pill(items.at(0)), QNStyleKit::theme("kAssist_sex"));
        QCOMPARE(items.at(0)->itemLabel()->palette().color(QPalette::WindowText), QNStyleKit::theme("kMain_three"));
    }

    // Confirm reports every group's picks in group order (inside a group in the order picked),
    // the very choice objects; the groups keep them and the next showing offers "重置".
    void confirmReportsPicksInGroupOrder()
    {
        makePage();
        QVERIFY(present());
        QVERIFY(tapChoice(0, 2));
        QVERIFY(tapChoice(0, 0));
        QVERIFY(tapChoice(1, 1));
        QVERIFY(tapChoice(0, 3));
        QVERIFY(tapChoice(0, 3)); // picked and dropped again
        QVERIFY(groupCell(0)->items().at(2)->isSelect());
        QVERIFY(!groupCell(0)->items().at(3)->isSelect());
        QN_TAP(m_page->bottomView()->confirmBtn());

        QCOMPARE(m_reports.size(), 1);
        QVERIFY(m_reports.first().hasSelection);
        const QList<ECOrderFiltrateTypeItemModelPtr> expected{choice(0, 2), choice(0, 0), choice(1, 1)};
        QCOMPARE(m_reports.first().items, expected);
        QCOMPARE(m_page->selectFiltrateArray(), expected);
        QVERIFY(!m_page->isPresented());
        QTRY_VERIFY(!m_page->isVisible());
        QCOMPARE(groups().at(0)->selectItems, (QList<ECOrderFiltrateTypeItemModelPtr>{choice(0, 2), choice(0, 0)}));

        QVERIFY(present());
        QCOMPARE(m_page->bottomView()->restBtn()->text(), QStringLiteral("重置"));
        QVERIFY(groupCell(0)->items().at(0)->isSelect());
    }

    // Confirm with nothing picked reports NO and no items; "重置" empties every group, closes and
    // reports NO; both leave the next showing with "取消".
    void resetAndEmptyConfirm()
    {
        makePage();
        QVERIFY(present());
        QN_TAP(m_page->bottomView()->confirmBtn());
        QCOMPARE(m_reports.size(), 1);
        QVERIFY(!m_reports.at(0).hasSelection);
        QVERIFY(m_reports.at(0).items.isEmpty());

        QVERIFY(present());
        QCOMPARE(m_page->bottomView()->restBtn()->text(), QStringLiteral("取消"));
        QVERIFY(tapChoice(0, 1));
        QVERIFY(tapChoice(1, 0));
        QN_TAP(m_page->bottomView()->confirmBtn());
        QCOMPARE(m_reports.size(), 2);

        QVERIFY(present());
        QCOMPARE(m_page->bottomView()->restBtn()->text(), QStringLiteral("重置"));
        QN_TAP(m_page->bottomView()->restBtn());
        QCOMPARE(m_reports.size(), 3);
        QVERIFY(!m_reports.at(2).hasSelection);
        QVERIFY(m_reports.at(2).items.isEmpty());
        QVERIFY(!m_page->isPresented());
        for (const ECOrderFiltrateTypeModelPtr &group : groups())
            QVERIFY(group->selectItems.isEmpty());

        QVERIFY(present());
        QCOMPARE(m_page->bottomView()->restBtn()->text(), QStringLiteral("取消"));
    }

    // Leaving by "取消" or the close button reports nothing and puts back the picks the groups had
    // when the page was shown, so the lists never load picks the user walked away from.
    void leavingRestoresPicks_data()
    {
        QTest::addColumn<bool>("byClose");
        QTest::newRow("取消") << false;
        QTest::newRow("close button") << true;
    }
    void leavingRestoresPicks()
    {
        QFETCH(bool, byClose);
        makePage();
        if (byClose) {
            // A confirmed pick first, so the left button reads "重置" and only the close button leaves.
            QVERIFY(present());
            QVERIFY(tapChoice(0, 0));
            QN_TAP(m_page->bottomView()->confirmBtn());
        } else {
            // A pick the groups already hold (a list's earlier state) while nothing was reported.
            groups().at(0)->selectItems = {choice(0, 0)};
        }
        const int reportsBefore = int(m_reports.size());
        const QList<ECOrderFiltrateTypeItemModelPtr> reportedBefore = m_page->selectFiltrateArray();

        QVERIFY(present());
        QCOMPARE(m_page->bottomView()->restBtn()->text(), byClose ? QStringLiteral("重置") : QStringLiteral("取消"));
        QVERIFY(tapChoice(0, 0)); // dropped
        QVERIFY(tapChoice(0, 3));
        QVERIFY(tapChoice(1, 1));
        QCOMPARE(groups().at(0)->selectItems, (QList<ECOrderFiltrateTypeItemModelPtr>{choice(0, 3)}));
        if (byClose)
            QN_TAP(m_page->closeButton());
        else
            QN_TAP(m_page->bottomView()->restBtn());

        QVERIFY(!m_page->isPresented());
        QCOMPARE(m_reports.size(), reportsBefore);
        QCOMPARE(m_page->selectFiltrateArray(), reportedBefore);
        QCOMPARE(groups().at(0)->selectItems, (QList<ECOrderFiltrateTypeItemModelPtr>{choice(0, 0)}));
        QVERIFY(groups().at(1)->selectItems.isEmpty());

        QVERIFY(present());
        QVERIFY(groupCell(0)->items().at(0)->isSelect());
        QVERIFY(!groupCell(0)->items().at(3)->isSelect());
    }

    // Without a definition the page shows only its bars; confirm reports NO and no items.
    void noGroups()
    {
        makePage(false);
        QVERIFY(present());
        QCOMPARE(m_page->tableView()->numberOfSections(), 0);
        QN_TAP(m_page->bottomView()->confirmBtn());
        QCOMPARE(m_reports.size(), 1);
        QVERIFY(!m_reports.first().hasSelection);
        QVERIFY(m_reports.first().items.isEmpty());
    }

    // The page rises from the bottom edge and goes back down it over 0.3 s, whichever way it is
    // left; it stays kept for the next showing.
    void leavesDownward_data()
    {
        QTest::addColumn<int>("way"); // 0 confirm, 1 取消, 2 close button
        QTest::newRow("confirm") << 0;
        QTest::newRow("取消") << 1;
        QTest::newRow("close button") << 2;
    }
    void leavesDownward()
    {
        QFETCH(int, way);
        makePage();
        QVERIFY(present());
        QWidget *stack = m_page->parentWidget();
        while (stack && !qobject_cast<QNNavigationViewController *>(stack))
            stack = stack->parentWidget();
        QVERIFY(stack);
        const QPoint shown = stack->pos();
        const int bottom = stack->parentWidget()->height();
        PZAnimationClock::setManual(true);
        QAbstractButton *button = way == 0 ? m_page->bottomView()->confirmBtn()
                                  : way == 1 ? m_page->bottomView()->restBtn()
                                             : static_cast<QAbstractButton *>(m_page->closeButton());
        QN_TAP(button);
        // Part-way down: still on screen, lower than it stood, not yet past the bottom edge.
        QList<int> path;
        for (int step = 0; step < 5; ++step) {
            QCoreApplication::processEvents();
            PZAnimationClock::advance(0.05);
            path << stack->y();
        }
        const QString seen = QStringLiteral("%1").arg(path.size()) + QLatin1Char(':')
            + QString::number(path.value(0)) + QLatin1Char(',') + QString::number(path.value(2));
        QVERIFY(m_page->isVisible());
        QCOMPARE(stack->x(), shown.x());
        QVERIFY2(path.value(2) > shown.y() && path.value(2) < bottom, qPrintable(seen));
        PZAnimationClock::advance(0.2);
        PZAnimationClock::setManual(false);
        QTRY_VERIFY(!m_page->isVisible());
        QCOMPARE(m_page->parentWidget(), static_cast<QWidget *>(m_opener));
        QVERIFY(present());
    }
};

QN_TEST_MAIN(tst_ECOrderFilter)
#include "tst_ECOrderFilter.moc"

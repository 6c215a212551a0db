// The goods filter pages through real input against the sandbox gateway: the panel over the
// dimmed window with one section of chips per condition, a second-level option opening the
// sub-filter panel, chip taps closer than a second apart, switching a choice off, reset and
// confirm handing the host its list and answer, and closing by the strip or a swipe only once
// the conditions have answered.

#include "QNTestMain.h"
#include "ECGoodsFiliterBottomView.h"
#include "ECGoodsFiliterCollectionViewCell.h"
#include "ECGoodsFiliterController.h"
#include "ECGoodsFiliterSectionHeaderView.h"
#include "ECGoodsFiliterSubController.h"
#include "ECGoodsFiliterTableViewCell.h"
#include "ECGoodsSubFiliterCell.h"
#include "ECGoodsSubFiliterSectionHeaderView.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZViewAnimation.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNClock.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNScreen.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "VAVIrezorir_GoodsModule.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kFiliterPageRoute = QStringLiteral("/ec/goods/getFilterConditions");

QString filiterPageEntries(const QVariantList &entries)
{
    QStringList parts;
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        parts << QStringLiteral("%1:%2:%3").arg(map.value("filterType").toLongLong())
                     .arg(map.value("parentId").toLongLong()).arg(map.value("filterId").toLongLong());
    }
    return parts.join(QLatin1Char(';'));
}
} // namespace

class tst_ECGoodsFiliterController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<QNBaseViewController> m_host;
    QPointer<ECGoodsFiliterController> m_page;
    std::shared_ptr<QVariantList> m_list;
    QList<bool> m_answers;

    // The host's filter, made as the management page makes it (by class name), and shown.
    ECGoodsFiliterController *openFilter(bool waitForConditions = true)
    {
        m_host = m_harness.push(new QNBaseViewController);
        QObject *made = QNClassRegistry::instance().create(QStringLiteral("ECGoodsFiliterController"));
        m_page = qobject_cast<ECGoodsFiliterController *>(made);
        if (!m_page)
            return nullptr;
        m_page->setParent(m_host);
        m_page->hide();
        m_list = std::make_shared<QVariantList>();
        m_answers.clear();
        const CTMediatorBlock finished = [this](const QVariant &hasCondition) { m_answers << hasCondition.toBool(); };
        QMetaObject::invokeMethod(m_page, "setUpWithConditionList", Qt::DirectConnection,
                                  Q_ARG(std::shared_ptr<QVariantList>, m_list), Q_ARG(CTMediatorBlock, finished));
        QMetaObject::invokeMethod(m_page, "show", Qt::DirectConnection);
        if (waitForConditions && !QNTestRunner::waitFor([this] { return m_page->conditionCell(2) != nullptr; }))
            return nullptr;
        return m_page;
    }

    ECGoodsFiliterCollectionViewCell *chip(int section, int index) const
    {
        ECGoodsFiliterTableViewCell *cell = m_page->conditionCell(section);
        return cell ? cell->chips().value(index) : nullptr;
    }

    QString subTitle(int section) const
    {
        ECGoodsFiliterSectionHeaderView *header = m_page->headerView(section);
        return header ? header->subTItleLabel()->text() : QStringLiteral("<no header>");
    }

    // The next chip tap comes more than a second after the last.
    static void laterTap() { QNClock::advance(1001); }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QNTestSession::registerBusiness(*m_harness.gateway(), QStringLiteral("zodud"));
        VAVIrezorir_GoodsModule::registerModule();
    }

    void cleanupTestCase() { m_harness.finish(); }

    void init()
    {
        ECTestStore::actAsStore();
        QNClock::setFixed(1766000000000);
    }

    void cleanup()
    {
        PZAnimationClock::setManual(false);
        QNClock::reset();
        delete m_page;
        QVERIFY(m_harness.reset());
    }

    // The panel beside the dimmed strip, the sections and their chips as the server sends them.
    void panelShowsTheConditions()
    {
        QVERIFY(openFilter());
        QTRY_COMPARE(m_page->tableView()->x(), 45);
        QCOMPARE(m_page->geometry(), m_harness.window()->rect());
        QCOMPARE(m_page->tableView()->width(), 375 - 45);
        QCOMPARE(m_page->bottomView()->geometry(), QRect(45, 812 - 60, 330, 60));
        QCOMPARE(m_page->headerView(0)->titleLabel()->text(), QStringLiteral("商品分组"));
        QCOMPARE(m_page->headerView(1)->titleLabel()->text(), QStringLiteral("商品类型"));
        QCOMPARE(chip(0, 2)->titleLabel()->text(), QStringLiteral("服饰"));
        QVERIFY(chip(0, 2)->selectedImageView()->isVisibleTo(chip(0, 2)));
        QVERIFY(!chip(1, 0)->selectedImageView()->isVisibleTo(chip(1, 0)));
        QCOMPARE(chip(0, 0)->size(), QSize(int((330 - 15) / 3.0 - 15), 30));
        QVERIFY(!m_page->conditionCell(2)->lineView()->isVisibleTo(m_page->conditionCell(2)));
        QVERIFY(m_page->conditionCell(0)->lineView()->isVisibleTo(m_page->conditionCell(0)));
    }

    // Shown, the page cross-dissolves in (0.3 s), so the black 60 % dim fades in with the panel's
    // 0.5 s slide; both ease in and out; closing fades it out as the panel slides away.
    void showsAndClosesWithTheCrossDissolve()
    {
        PZAnimationClock::setManual(true);
        QVERIFY(openFilter());
        PZAnimationClock::advance(0.075);
        QVERIFY2(qAbs(PZViewAnimation::opacityOf(m_page) - 0.129) < 0.02, qPrintable(QString::number(PZViewAnimation::opacityOf(m_page))));
        PZAnimationClock::advance(0.05);
        QVERIFY2(qAbs(m_page->tableView()->x() - (45 + 375 * (1 - 0.129))) <= 2, qPrintable(QString::number(m_page->tableView()->x())));
        PZAnimationClock::advance(0.375);
        QCOMPARE(m_page->tableView()->x(), 45);
        QCOMPARE(PZViewAnimation::opacityOf(m_page), 1.0);
        QN_TAP(m_page->bottomView()->confirmButton());
        PZAnimationClock::advance(0.15);
        QVERIFY2(qAbs(PZViewAnimation::opacityOf(m_page) - 0.5) < 0.02, qPrintable(QString::number(PZViewAnimation::opacityOf(m_page))));
        QVERIFY(m_page->isVisible());
        PZAnimationClock::advance(0.35);
        QTRY_VERIFY(!m_page->isVisible());
        PZAnimationClock::setManual(false);
    }

    // The strip, the table and the bottom bar by the screen: on a notched screen the bar is 94
    // high and its top lies 94 above the bottom; the status bar strip is 44 there, 20 elsewhere.
    void panelMeasures_data()
    {
        QTest::addColumn<double>("bottomInset");
        QTest::addColumn<QRect>("strip");
        QTest::addColumn<QRect>("table");
        QTest::addColumn<QRect>("bar");
        QTest::newRow("plain") << 0.0 << QRect(45, 0, 330, 20) << QRect(45, 20, 330, 812 - 20 - 60) << QRect(45, 812 - 60, 330, 60);
        QTest::newRow("notched") << 34.0 << QRect(45, 0, 330, 44) << QRect(45, 44, 330, 812 - 44 - 60 - 34)
                                 << QRect(45, 812 - 94, 330, 94);
    }
    void panelMeasures()
    {
        QFETCH(double, bottomInset);
        QFETCH(QRect, strip);
        QFETCH(QRect, table);
        QFETCH(QRect, bar);
        QNScreen::setBottomSafeAreaInset(bottomInset);
        const auto restore = qScopeGuard([] { QNScreen::setBottomSafeAreaInset(0); });
        QVERIFY(openFilter());
        QTRY_COMPARE(m_page->tableView()->geometry(), table);
        QCOMPARE(m_page->statusBarView()->geometry(), strip);
        QCOMPARE(m_page->bottomView()->geometry(), bar);
        QN_SETTLE(m_page->bottomView()->confirmButton());
    }

    void rowHeights_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<double>("height");
        QTest::newRow("four options, two lines") << 0 << 105.0;
        QTest::newRow("three options, one line") << 1 << 60.0;
        QTest::newRow("seven options, three lines") << 2 << 150.0;
    }
    void rowHeights()
    {
        QFETCH(int, section);
        QFETCH(double, height);
        QVERIFY(openFilter());
        QCOMPARE(m_page->tableView()->rectForRowAtIndexPath({section, 0}).height(), height);
        QCOMPARE(m_page->tableView()->headerViewForSection(section)->height(), 50);
    }

    // Shoes/Boots: the second level opens, a sub-condition closes it and names both in the
    // header; confirm writes that sub-condition's entry and answers true.
    void secondLevelChoice()
    {
        QVERIFY(openFilter());
        QN_TAP(chip(0, 2));
        ECGoodsFiliterSubController *sub = m_page->existingSubFiliterViewController();
        QVERIFY(sub);
        QTRY_VERIFY(sub->isOpen() && sub->x() == 45);
        QTRY_VERIFY(sub->rowCell(2));
        QCOMPARE(sub->headerView()->titleLabel()->text(), QStringLiteral("服饰"));
        QCOMPARE(sub->rowCell(0)->titleLabel()->text(), QStringLiteral("卫衣"));
        QVERIFY(!sub->rowCell(0)->selectedImageView()->isVisibleTo(sub->rowCell(0)));
        QN_TAP_ROW(sub->tableView(), {0, 0});
        QTRY_COMPARE(sub->x(), 375);
        QCOMPARE(subTitle(0), QStringLiteral("服饰/卫衣"));
        QVERIFY(chip(0, 2)->isChipSelected());
        QVERIFY(m_list->isEmpty()); // nothing applied before confirm
        QN_TAP(m_page->bottomView()->confirmButton());
        QCOMPARE(m_answers, QList<bool>{true});
        QCOMPARE(filiterPageEntries(*m_list), QStringLiteral("4:13:131"));
        QTRY_VERIFY(!m_page->isVisible());
        QCOMPARE(m_page->parentWidget(), m_host.data());

        // Shown again: the choice is still there and the second level is not fetched again.
        const int asked = m_harness.gateway()->count(QStringLiteral("/ec/goods/getSubConditions"));
        QMetaObject::invokeMethod(m_page, "show", Qt::DirectConnection);
        QTRY_COMPARE(m_page->tableView()->x(), 45);
        QVERIFY(chip(0, 2)->isChipSelected());
        laterTap();
        QN_TAP(chip(0, 2));
        QTRY_VERIFY(sub->rowCell(0));
        QVERIFY(sub->rowCell(0)->selectedImageView()->isVisibleTo(sub->rowCell(0)));
        QCOMPARE(m_harness.gateway()->count(QStringLiteral("/ec/goods/getSubConditions")), asked);
        QN_TAP(sub->headerView()->backButton());
        QTRY_COMPARE(sub->x(), 375);
        QVERIFY(chip(0, 2)->isChipSelected()); // back chose nothing
    }

    // A second tap within a second is ignored, also on another chip; a tap on the chosen chip
    // switches it off and empties the header's text.
    void chipTaps()
    {
        QVERIFY(openFilter());
        QN_TAP(chip(1, 0));
        QVERIFY(chip(1, 0)->isChipSelected());
        QCOMPARE(subTitle(1), QStringLiteral("实物商品"));
        QNClock::advance(999);
        QN_TAP(chip(1, 1));
        QVERIFY(!chip(1, 1)->isChipSelected());
        QVERIFY(chip(1, 0)->isChipSelected());
        laterTap();
        QN_TAP(chip(1, 1));
        QVERIFY(chip(1, 1)->isChipSelected());
        QVERIFY(!chip(1, 0)->isChipSelected());
        QCOMPARE(subTitle(1), QStringLiteral("虚拟商品"));
        laterTap();
        QN_TAP(chip(1, 1));
        QVERIFY(!chip(1, 1)->isChipSelected());
        QCOMPARE(subTitle(1), QString());
        QN_TAP(m_page->bottomView()->confirmButton());
        QCOMPARE(m_answers, QList<bool>{false});
        QVERIFY(m_list->isEmpty());
    }

    // The chips as drawn: not chosen, a "kMain_three" title on "kAssist_sex"; chosen, a
    // "kMain_one" title on white inside a half-point "kMain_one" border, and the header's text
    // naming it in "kMain_one". A chosen sub-condition's row is written in "kMain_one", the
    // others in black.
    void chipAndRowLooks()
    {
        QVERIFY(openFilter());
        const auto theme = [](const char *id) { return PZThemeManager::tm_colorWithID(QString::fromLatin1(id)); };
        // Exact pixels of `colour` in the label's area, 8 points clear of the view's top and bottom
        // (a chip's border).
        const auto written = [](QWidget *view, QLabel *label, const QColor &colour) {
            const QImage image = QNTestLines::drawn(view, 2, Qt::white);
            const QRect area = label->geometry().intersected(QRect(0, 8, view->width(), view->height() - 16));
            for (int y = area.top() * 2; y < (area.bottom() + 1) * 2; ++y)
                for (int x = area.left() * 2; x < (area.right() + 1) * 2; ++x)
                    if (image.pixelColor(x, y) == colour)
                        return true;
            return false;
        };
        ECGoodsFiliterCollectionViewCell *plain = chip(1, 0);
        QImage image = QNTestLines::drawn(plain, 2, Qt::white);
        QCOMPARE(QNTestLines::at(image, QPointF(plain->width() / 2.0, 3)), theme("kAssist_sex"));
        QVERIFY(written(plain, plain->titleLabel(), theme("kMain_three")));
        QN_TAP(plain);
        QVERIFY(plain->isChipSelected());
        // The header names the choice in "kMain_one".
        ECGoodsFiliterSectionHeaderView *header = m_page->headerView(1);
        QCOMPARE(header->subTItleLabel()->text(), QStringLiteral("实物商品"));
        QVERIFY(written(header, header->subTItleLabel(), theme("kMain_one")));
        image = QNTestLines::drawn(plain, 2, Qt::white);
        QCOMPARE(QNTestLines::at(image, QPointF(plain->width() / 2.0, 3)), QColor(Qt::white));
        QVERIFY(written(plain, plain->titleLabel(), theme("kMain_one")));
        // The border along the top, half a point: the first device row at ratio 2, the next one
        // already white.
        QCOMPARE(image.pixelColor(plain->width(), 0), theme("kMain_one"));
        QCOMPARE(image.pixelColor(plain->width(), 1), QColor(Qt::white));

        laterTap();
        QN_TAP(chip(0, 2));
        ECGoodsFiliterSubController *sub = m_page->existingSubFiliterViewController();
        QVERIFY(sub);
        QTRY_VERIFY(sub->isOpen() && sub->rowCell(1));
        QN_TAP_ROW(sub->tableView(), {0, 0});
        QTRY_COMPARE(sub->x(), 375);
        laterTap();
        QN_TAP(chip(0, 2));
        QTRY_VERIFY(sub->isOpen() && sub->x() == 45 && sub->rowCell(1));
        ECGoodsSubFiliterCell *chosen = sub->rowCell(0);
        ECGoodsSubFiliterCell *other = sub->rowCell(1);
        QVERIFY(written(chosen, chosen->titleLabel(), theme("kMain_one")));
        QVERIFY(!written(chosen, chosen->titleLabel(), QColor(Qt::black)));
        QVERIFY(written(other, other->titleLabel(), QColor(Qt::black)));
        QN_TAP(sub->headerView()->backButton());
        QTRY_COMPARE(sub->x(), 375);
    }

    // Reset with choices: every chip unselected, the list emptied, the host told false.
    void resetClearsAndCloses()
    {
        QVERIFY(openFilter());
        *m_list << QVariantMap{{"filterType", 9}};
        QN_TAP(chip(1, 2));
        laterTap();
        QN_TAP(chip(2, 6));
        QN_TAP(m_page->bottomView()->resetButton());
        QCOMPARE(m_answers, QList<bool>{false});
        QVERIFY(m_list->isEmpty());
        QTRY_VERIFY(!m_page->isVisible());
        QMetaObject::invokeMethod(m_page, "show", Qt::DirectConnection);
        QTRY_COMPARE(m_page->tableView()->x(), 45);
        for (int section = 0; section < 3; ++section) {
            for (ECGoodsFiliterCollectionViewCell *c : m_page->conditionCell(section)->chips())
                QVERIFY(!c->isChipSelected());
            QCOMPARE(subTitle(section), QString());
        }
    }

    // The strip and a swipe do nothing while the conditions are on their way; afterwards they
    // close the page without writing the list or answering.
    void closingWaitsForTheConditions_data()
    {
        QTest::addColumn<bool>("bySwipe");
        QTest::newRow("the dimmed strip") << false;
        QTest::newRow("a swipe to the right") << true;
    }
    void closingWaitsForTheConditions()
    {
        QFETCH(bool, bySwipe);
        m_harness.gateway()->setBehaviour(kFiliterPageRoute, SandboxGateway::Behaviour{.hold = true});
        QVERIFY(openFilter(false));
        QTRY_COMPARE(m_harness.gateway()->heldCount(kFiliterPageRoute), 1);
        QVERIFY(m_page->isLoadingShown());
        // The loading view takes the touches: the page stays.
        m_page->dismissFromFiliter();
        m_page->swipeAction(Qt::RightEdge);
        QVERIFY(m_page->isShown());
        m_harness.gateway()->release(kFiliterPageRoute);
        QTRY_VERIFY(m_page->conditionCell(0));
        QTRY_VERIFY(!m_page->isLoadingShown());
        QN_TAP(chip(1, 0));
        if (bySwipe)
            QN_SWIPE(m_page->headerView(1), QPoint(120, 0));
        else
            QN_TAP(m_page, QPoint(10, 400));
        QTRY_VERIFY(!m_page->isVisible());
        QVERIFY(m_answers.isEmpty());
        QVERIFY(m_list->isEmpty());
        // The choice stays for the next showing.
        QMetaObject::invokeMethod(m_page, "show", Qt::DirectConnection);
        QTRY_COMPARE(m_page->tableView()->x(), 45);
        QVERIFY(chip(1, 0)->isChipSelected());
    }

    // A swipe on the sub-filter panel goes back to the filter panel only.
    void swipeOnTheSecondLevelGoesBack()
    {
        QVERIFY(openFilter());
        QN_TAP(chip(0, 2));
        ECGoodsFiliterSubController *sub = m_page->existingSubFiliterViewController();
        QTRY_VERIFY(sub && sub->rowCell(1));
        QN_SWIPE(sub->headerView(), QPoint(120, 0));
        QTRY_COMPARE(sub->x(), 375);
        QVERIFY(m_page->isShown());
        QVERIFY(m_page->isVisible());
    }

    // Shown, the page lies on the window; a host that goes takes it along all the same.
    void goesWithItsHost()
    {
        auto *host = new QWidget;
        m_page = new ECGoodsFiliterController(host);
        m_page->show();
        QTRY_VERIFY(m_page->conditionCell(0));
        QCOMPARE(m_page->parentWidget(), m_harness.window());
        delete host;
        QTRY_VERIFY(!m_page);
    }

    // A failed conditions request leaves an empty panel that closes.
    void failedConditionsLeaveAnEmptyPanel()
    {
        m_harness.gateway()->setBehaviour(kFiliterPageRoute,
                                          SandboxGateway::Behaviour{.errcode = QStringLiteral("500"), .errmsg = QStringLiteral("服务繁忙")});
        QVERIFY(openFilter(false));
        QTRY_VERIFY(m_page->viewModel()->hasRequested);
        QTRY_VERIFY(!m_page->isLoadingShown());
        QCOMPARE(m_page->tableView()->numberOfSections(), 0);
        QN_TAP(m_page, QPoint(10, 400));
        QTRY_VERIFY(!m_page->isVisible());
    }
};

QN_TEST_MAIN(tst_ECGoodsFiliterController)
#include "tst_ECGoodsFiliterController.moc"

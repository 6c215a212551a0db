// The creation wizard's entry and first pages against the sandbox account server: which first
// page the server's switch opens, the back block, the industry grid (fillers, selection, empty
// and failed lists) and the older solution-group page with its one-request creation.

#include "QNTestMain.h"
#include "AMChooseAppTVCell.h"
#include "AMChooseAppVC.h"
#include "AMChooseIndustryVC.h"
#include "AMChooseIndustryViewModel.h"
#include "AMChooseMainIndustryCVCell.h"
#include "AMChooseProductSoulutionVC.h"
#include "AMChooseProductSoulutionViewModel.h"
#include "AMSolutionInfoModel.h"
#include "AMSoulutionCreateSuccessViewController.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkDomainModel.h"
#include "PZTagLabel.h"
#include "PZToastOverlay.h"
#include "QNBarButtonItem.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNRefreshControl.h"
#include "QNTestToast.h"
#include "QNScreen.h"
#include "UIColor_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QJsonDocument>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

namespace {
// The switch picks the first page: the industry grid loads from kIndustries, the older page from
// kGroups and creates through kCreate. The older two paths lack the "V2" part, so a fixture set
// for one road does not answer the other.
const QString kSwitch = QStringLiteral("/manage/registerV2/getSwitchStatusV2");
const QString kIndustries = QStringLiteral("/manage/registerV2/queryIndustryList");
const QString kGroups = QStringLiteral("/manage/register/querySolutionList");
const QString kCreate = QStringLiteral("/manage/register/createMerchant");
} // namespace

// The tests reach a page in two ways. enterWizard() goes through the real entry, where the
// server's switch decides which page opens; push() puts a given page on the stack and leaves the
// switch out. In both cases fixtures and behaviours must be set first, because the requests start
// with the entry or the page's load.
class tst_AMChooseAppWizard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Borrowed from m_stage and set once it has started; m_stage stays in charge of them.
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;
    QNNavigationViewController *m_nav = nullptr;

    static QJsonObject json(const QString &text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

    // Sets the code and the message and leaves the other fields at their defaults. Hand the result
    // to setBehaviour(); a succeeded answer with chosen content goes through setFixture() instead.
    static SandboxGateway::Behaviour serverError(const QString &code, const QString &message)
    {
        SandboxGateway::Behaviour behaviour;
        behaviour.errcode = code;
        behaviour.errmsg = message;
        return behaviour;
    }

    // Gives null when the page that opened is not a Page. Tests that accept either road therefore
    // ask for QWidget and cast the result themselves.
    template<typename Page>
    Page *enterWizard(std::function<void()> backBlock)
    {
        QWidget *before = m_nav->topViewController();
        AMChooseIndustryVC::enterFreetrySoulutionAppWithBackBlock(std::move(backBlock));
        // QTRY_VERIFY contains a plain return, which does not compile in a function returning a
        // pointer, so each wait sits in a lambda of its own. After a timeout only the lambda is
        // left: the failure is recorded and the function still returns whatever page is on top.
        [&] { QTRY_VERIFY(m_nav->topViewController() != before); }();
        // A change of the top page does not mean the slide has ended; later pops and taps need the
        // navigation at rest.
        [&] { QTRY_VERIFY(!m_nav->isTransitionRunning() && !m_nav->viewTransitionInProgress()); }();
        return qobject_cast<Page *>(m_nav->topViewController());
    }

    // Returns the page it was given, with its type kept, so creating and pushing fit in one line.
    // The view is loaded and the pending events are run, but the server's answer may still be on
    // its way.
    template<typename Page>
    Page *push(Page *page)
    {
        m_nav->pushViewController(page, false);
        page->loadViewIfNeeded();
        QCoreApplication::processEvents();
        return page;
    }

    // The page replaced its back button with an empty item.
    static bool isEmptyBackItem(QWidget *page)
    {
        // The class is compared exactly: a plain QWidget matches, a real back button as a subclass
        // does not, which qobject_cast could not tell apart. A page without any left item gives
        // false as well, so false alone does not prove that a back button exists; backBlock()
        // checks that separately.
        QNBarButtonItem *item = QNNavigationViewController::leftBarButtonItem(page);
        return item && item->customView() && item->customView()->metaObject() == &QWidget::staticMetaObject;
    }

    static void tapChip(AMChooseMainIndustryCVCell *cell)
    {
        // The list's loading indicator may still be fading over the chips on a busy machine.
        QN_SETTLE(cell, QPoint(cell->width() / 2, 5));
        // The tap goes to the very point waited for above; settling at another point would say
        // nothing about what covers this one.
        QN_TAP(cell, QPoint(cell->width() / 2, 5));
    }

    // Takes section first and row second, the reverse of indexPathForRow(). The result is null
    // while the table gives no such cell, which lets QTRY_VERIFY(groupRow(...)) wait for the list
    // to load.
    static AMChooseAppTVCell *groupRow(AMChooseAppVC *page, int section, int row)
    {
        return qobject_cast<AMChooseAppTVCell *>(
            page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(row, section)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        m_nav = m_stage.navigation();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        // The product page opened by a chip may ask nothing slow of the clock either.
        AMChooseProductSoulutionViewModel::setDelayScheduler(
            [](int, QObject *context, std::function<void()> call) {
                // The delay is ignored and the call queued, so it still runs after the asker has
                // returned, and not at all if the context object is gone by then.
                QMetaObject::invokeMethod(context, std::move(call), Qt::QueuedConnection);
            });
    }

    // The hook belongs to the view model class, not to one page, so it would otherwise outlast the
    // tests that need it.
    void cleanupTestCase() { AMChooseProductSoulutionViewModel::setDelayScheduler(nullptr); }

    // Runs before each data row too. entryFollowsSwitch() relies on the cleared requests when it
    // reads the first one received.
    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        PZToastOverlay::removeAll(m_window);
    }

    // Several tests end with a pushed page still on top; this takes it away, after a failure as
    // well.
    void cleanup()
    {
        QVERIFY(m_stage.popToRoot());
    }

    // The switch is read leniently: true and 1 open the industry road. False, 0, a missing key,
    // data of another shape and a server failure lead to the older page, so the wizard opens with
    // every one of these answers.
    void entryFollowsSwitch_data()
    {
        QTest::addColumn<QString>("answer"); // empty: a server failure
        QTest::addColumn<bool>("industryRoad");
        QTest::newRow("open") << R"({"errcode": "0", "data": {"openStatus": true}})" << true;
        QTest::newRow("open as 1") << R"({"errcode": "0", "data": {"openStatus": 1}})" << true;
        QTest::newRow("closed") << R"({"errcode": "0", "data": {"openStatus": false}})" << false;
        QTest::newRow("closed as 0") << R"({"errcode": "0", "data": {"openStatus": 0}})" << false;
        QTest::newRow("key absent") << R"({"errcode": "0", "data": {}})" << false;
        QTest::newRow("data an array") << R"({"errcode": "0", "data": [true]})" << false;
        QTest::newRow("server failure") << QString() << false;
    }
    void entryFollowsSwitch()
    {
        QFETCH(QString, answer);
        QFETCH(bool, industryRoad);
        if (answer.isEmpty())
            m_gateway->setBehaviour(kSwitch, serverError("500", "服务繁忙"));
        else
            m_gateway->setFixture(kSwitch, json(answer));
        // QWidget accepts both pages. The two checks that follow are opposites, so exactly one of
        // the page types has to match.
        QWidget *page = enterWizard<QWidget>(nullptr);
        QCOMPARE(qobject_cast<AMChooseIndustryVC *>(page) != nullptr, industryRoad);
        QCOMPARE(qobject_cast<AMChooseAppVC *>(page) != nullptr, !industryRoad);
        // The switch query is the first request of the entry, ahead of anything the opened page
        // loads for itself.
        const QJsonObject body = QJsonDocument::fromJson(m_gateway->received().first().body).object();
        // QJsonValue compares type and value: the string "3" is required, and a number 3 would
        // fail.
        QCOMPARE(body.value("param").toObject().value("source"), QJsonValue("3"));
        // Holds for the failure row too: the server's message is not shown, the entry simply falls
        // back to the older page.
        QVERIFY(!QNTestToast::shown(QString()));
    }

    void backBlock_data()
    {
        QTest::addColumn<bool>("industryRoad");
        QTest::newRow("industry page") << true;
        QTest::newRow("solution-group page") << false;
    }
    void backBlock()
    {
        QFETCH(bool, industryRoad);
        // The object is built from the row's flag, so the same steps run against both first pages.
        m_gateway->setFixture(kSwitch, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"openStatus", industryRoad}}}});
        // Kept to check that going back ends on the page the wizard was entered from.
        QWidget *below = m_nav->topViewController();

        // Without a block: no back button and no swipe-back.
        QWidget *page = enterWizard<QWidget>(nullptr);
        QVERIFY(QNNavigationViewController::isInteractivePopDisabled(page));
        QVERIFY(isEmptyBackItem(page));
        // Returns to the starting page, so that the second entry is also made from `below` and its
        // back button has to lead there.
        m_nav->popToRootViewControllerAnimated(false);

        int backs = 0;
        // The block captures the counter by reference; backs outlives the tap in this function, so
        // the write is valid.
        page = enterWizard<QWidget>([&backs] { ++backs; });
        QVERIFY(!QNNavigationViewController::isInteractivePopDisabled(page));
        QVERIFY(!isEmptyBackItem(page));
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(page);
        QVERIFY(back && back->customView());
        QTRY_VERIFY(!m_nav->isTransitionRunning() && !m_nav->viewTransitionInProgress());
        QN_TAP(back->customView());
        // The back button does both things: it leaves the page and runs the block, once and not
        // again when the page goes away.
        QTRY_COMPARE(m_nav->topViewController(), below);
        QCOMPARE(backs, 1);
    }

    // The fixture-free answer has three groups with 4, 3 and 0 sub-industries, which covers a row
    // to be filled up, a full row and a group that is a header alone. Cells are rounded up to
    // whole rows of three.
    void industryGrid()
    {
        auto *page = push(new AMChooseIndustryVC);
        QCOMPARE(page->windowTitle(), QStringLiteral("选择主营行业"));
        QTRY_COMPARE(page->viewModel()->industriesList.size(), 3);
        // 4 sub-industries square off to 6 cells, 3 stay 3, none gives none.
        QCOMPARE(page->cellsOfSection(0).size(), 6);
        QCOMPARE(page->cellsOfSection(1).size(), 3);
        QCOMPARE(page->cellsOfSection(2).size(), 0);
        // Indexes 0 to 3 hold the four real sub-industries, so index 4 is the first filler and has
        // no title.
        QCOMPARE(page->cellsOfSection(0).at(4)->titleLabel()->text(), QString());
        QCOMPARE(page->cellsOfSection(0).at(0)->titleLabel()->text(), QStringLiteral("服装鞋包"));
        // The pair is the left and right inset. Neighbouring chips are 6 + 6 = 12 apart and the
        // outer ones stand 18 from the edge. As the cells share the width equally, the middle chip
        // comes out 12 wider than the outer two.
        QCOMPARE(page->cellsOfSection(0).at(0)->chipInsets(), qMakePair(18, 6));
        QCOMPARE(page->cellsOfSection(0).at(1)->chipInsets(), qMakePair(6, 6));
        QCOMPARE(page->cellsOfSection(0).at(2)->chipInsets(), qMakePair(6, 18));
        // A group without sub-industries: header rounded all round, no white strip.
        QTRY_COMPARE(page->headerOfSection(2)->property("pz_maskRadius").toDouble(), 8.0);
        QCOMPARE(page->headerOfSection(2)->property("pz_maskCorners").toUInt(), unsigned(UIRectCorner::allCorners));
        // With sub-industries below it, the header rounds its top corners alone, so that it joins
        // the cells without a notch.
        QCOMPARE(page->headerOfSection(0)->property("pz_maskCorners").toUInt(),
                 unsigned(UIRectCorner::topLeft | UIRectCorner::topRight));
        QVERIFY(!page->footerOfSection(2)->findChild<QWidget *>("cornerRadiusView")->isVisible());
        QVERIFY(page->footerOfSection(0)->findChild<QWidget *>("cornerRadiusView")->isVisible());
        QVERIFY(page->footerOfSection(2)->height() < page->footerOfSection(0)->height());
    }

    // The page and its bar in "F9F9F9" whatever bar the page before had; chips in "F9F9F9" with
    // "212121" text, the chosen one in brand at 0.1 with brand text, fillers white; items a third
    // of the grid by H(52), headers H(54), footers H(13) with sub-industries and H(10) without.
    void industryGridLooks()
    {
        // The bar starts white, so the colour found later must come from the page.
        m_nav->navigationBar()->setBarColor(Qt::white);
        auto *page = push(new AMChooseIndustryVC);
        QTRY_COMPARE(page->cellsOfSection(0).size(), 6);
        QTRY_VERIFY(!page->isLoadingShown());
        QTRY_COMPARE(m_nav->navigationBar()->barColor(), QColor(0xF9, 0xF9, 0xF9));
        const int gridWidth = page->mainCollectionView()->viewport()->width();
        QCOMPARE(gridWidth, page->width() - 28);
        AMChooseMainIndustryCVCell *first = page->cellsOfSection(0).at(0);
        QCOMPARE(first->height(), 52);
        // Cells have whole-pixel widths while a third need not be whole: a grid of 347 gives
        // 115.67, so 115 and 116 are both accepted.
        QVERIFY(qAbs(first->width() - gridWidth / 3.0) <= 1);
        QCOMPARE(page->headerOfSection(0)->height(), 54);
        QCOMPARE(page->footerOfSection(0)->height(), 13);
        QCOMPARE(page->footerOfSection(2)->height(), 10);
        // The logo view sits in "F9F9F9"; only a logo still on its way shows the "F5F5F5" tile.
        auto *logo = page->headerOfSection(0)->findChild<QWidget *>(QStringLiteral("logoImageView"));
        QVERIFY(logo);
        QCOMPARE(logo->palette().color(QPalette::Window), QColor(0xF9, 0xF9, 0xF9));

        // Takes a new picture on each call, so it shows the chip after a selection too. The point
        // lies 3 in from the left edge at half height, beside the centre where a title would be,
        // and gives the chip's ground as painted on screen rather than its palette.
        const auto chipColour = [&](AMChooseMainIndustryCVCell *cell) {
            QWidget *chip = cell->titleLabel();
            const QImage shot = m_window->grab().toImage();
            return QColor(shot.pixelColor(chip->mapTo(m_window, QPoint(3, chip->height() / 2))));
        };
        // Blending a translucent colour rounds per channel, so a difference of up to 2 is allowed.
        const auto near = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
        };
        QCOMPARE(chipColour(first), QColor(0xF9, 0xF9, 0xF9));
        QCOMPARE(first->titleLabel()->palette().color(QPalette::WindowText), QColor(0x21, 0x21, 0x21));
        // Cell 5 is the second filler; painted white like the card, it cannot be seen.
        QCOMPARE(chipColour(page->cellsOfSection(0).at(5)), QColor(Qt::white));

        // A tap both chooses the chip and opens the product page, so the chosen look can be
        // examined only after coming back.
        tapChip(page->cellsOfSection(0).at(1));
        QTRY_VERIFY(qobject_cast<AMChooseProductSoulutionVC *>(m_nav->topViewController()));
        QTRY_VERIFY(!m_nav->isTransitionRunning() && !m_nav->viewTransitionInProgress());
        m_nav->popViewControllerAnimated(false);
        // The bar is checked again because the page has to restore its colour on return, whatever
        // the product page did with it.
        QTRY_COMPARE(m_nav->navigationBar()->barColor(), QColor(0xF9, 0xF9, 0xF9));
        AMChooseMainIndustryCVCell *chosen = page->cellsOfSection(0).at(1);
        const QColor brand = UIColor_PZ::brandColor(1);
        // The expected colour is the brand at 0.1 over the white card, not over the chip's usual
        // grey. A brand channel of 55 gives 229.5 + 5.5 = 235.
        const QColor tint(qRound(255 * 0.9 + brand.red() * 0.1), qRound(255 * 0.9 + brand.green() * 0.1),
                          qRound(255 * 0.9 + brand.blue() * 0.1));
        QVERIFY2(near(chipColour(chosen), tint), qPrintable(chipColour(chosen).name()));
        QCOMPARE(chosen->titleLabel()->palette().color(QPalette::WindowText).rgb(), brand.rgb());
    }

    // The grid, H(15) down the page, is as high as the screen less the navigation area and the
    // home indicator; where the screen is so much taller than the page that this height would pass
    // the page's bottom, the grid ends at the page's bottom (its last rows stay in reach).
    void gridHeightIsTheScreenLessTheBars_data()
    {
        // The first two rows vary the home indicator on the real screen size. The third makes the
        // screen 60 taller than it is while the page keeps its height, so the computed grid would
        // run past the page.
        QTest::addColumn<double>("homeIndicator");
        QTest::addColumn<double>("screenTaller"); // points the screen is set taller than it is
        QTest::newRow("home indicator") << 34.0 << 0.0;
        QTest::newRow("none") << 0.0 << 0.0;
        QTest::newRow("past the page's bottom") << 0.0 << 60.0;
    }
    void gridHeightIsTheScreenLessTheBars()
    {
        QFETCH(double, homeIndicator);
        QFETCH(double, screenTaller);
        // The inset and the screen size belong to QNScreen as a whole, not to this page, so the
        // old values are kept for putting back.
        const double inset = QNScreen::bottomSafeAreaInset();
        const QSizeF screen = QNScreen::mainScreenSize();
        QNScreen::setBottomSafeAreaInset(homeIndicator);
        QNScreen::setMainScreenSize(screen + QSizeF(0, screenTaller));
        // Worked out while the changed values are in force. With a screen of 812, a status bar of
        // 44 and an indicator of 34 it would be 812 - 88 - 34 = 690.
        const double screenLessBars = UIScreen_PZ::height() - (UIScreen_PZ::statusBarFrameHeight() + 44) - homeIndicator;
        auto *page = push(new AMChooseIndustryVC);
        QTRY_COMPARE(page->cellsOfSection(0).size(), 6);
        // The geometry is copied before the screen is put back, and the screen is put back before
        // the comparisons: a failing QCOMPARE returns at once and would leave the changed screen
        // to the following tests.
        const QRect grid = page->mainCollectionView()->geometry();
        QNScreen::setBottomSafeAreaInset(inset);
        QNScreen::setMainScreenSize(screen);
        QCOMPARE(grid.x(), 14);
        QCOMPARE(grid.width(), page->width() - 28);
        // The top distance scales with the window's height against a design height of 812: 15 at
        // 812, and 13 at 700, where the exact value is 12.93.
        QCOMPARE(grid.y(), qRound(15 * page->window()->height() / 812.0));
        // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge.
        // In the other case int() cuts the fraction off, which keeps the grid from exceeding the
        // computed height.
        if (screenTaller > 0)
            QCOMPARE(grid.bottom() + 1, page->height());
        else
            QCOMPARE(grid.height(), int(screenLessBars));
        QVERIFY(grid.height() <= screenLessBars);
        QVERIFY(grid.bottom() + 1 <= page->height());
    }

    void chipSelectionOpensProductChoice()
    {
        auto *page = push(new AMChooseIndustryVC);
        QTRY_COMPARE(page->cellsOfSection(0).size(), 6);

        // A blank filler does nothing.
        tapChip(page->cellsOfSection(0).at(5));
        // Gives a push that the tap might have started a chance to run; without it the next check
        // could pass too early.
        QCoreApplication::processEvents();
        QCOMPARE(m_nav->topViewController(), page);

        tapChip(page->cellsOfSection(0).at(1));
        QTRY_VERIFY(qobject_cast<AMChooseProductSoulutionVC *>(m_nav->topViewController()));
        auto *product = qobject_cast<AMChooseProductSoulutionVC *>(m_nav->topViewController());
        // The chip's id must reach the product page's view model; "102" belongs to the second
        // chip, so passing on the group or the first chip would fail.
        QCOMPARE(product->productViewModel()->industryId, QStringLiteral("102"));
        QTRY_VERIFY(!m_nav->isTransitionRunning() && !m_nav->viewTransitionInProgress());
        m_nav->popViewControllerAnimated(false);
        QCOMPARE(m_nav->topViewController(), page);
        QVERIFY(page->cellsOfSection(0).at(1)->isChosenLook());

        // Another chip takes the tick; the first loses it.
        tapChip(page->cellsOfSection(1).at(0));
        QTRY_VERIFY(qobject_cast<AMChooseProductSoulutionVC *>(m_nav->topViewController()));
        QTRY_VERIFY(!m_nav->isTransitionRunning() && !m_nav->viewTransitionInProgress());
        m_nav->popViewControllerAnimated(false);
        QVERIFY(!page->cellsOfSection(0).at(1)->isChosenLook());
        QVERIFY(page->cellsOfSection(1).at(0)->isChosenLook());
        // isHidden() reads the tick's own flag, so the check does not depend on whether the page
        // has been painted again after the pop.
        QVERIFY(!page->cellsOfSection(1).at(0)->iconImage()->isHidden());
        QVERIFY(page->cellsOfSection(0).at(1)->iconImage()->isHidden());
    }

    // Two equal sub-industries in different groups: only the tapped one is chosen.
    void selectionIsByPosition()
    {
        // Both sub-industries have id "7" and the same name, so a selection remembered by id or
        // name would mark two chips. Each group's single entry is filled up to three cells.
        m_gateway->setFixture(kIndustries, json(R"({"errcode": "0", "data": {"industryList": [)"
                                                R"({"id": "1", "industryName": "甲", "childList": [{"id": "7", "industryName": "同名"}]},)"
                                                R"({"id": "2", "industryName": "乙", "childList": [{"id": "7", "industryName": "同名"}]}]}})"));
        auto *page = push(new AMChooseIndustryVC);
        QTRY_COMPARE(page->cellsOfSection(1).size(), 3);
        tapChip(page->cellsOfSection(1).at(0));
        QTRY_VERIFY(qobject_cast<AMChooseProductSoulutionVC *>(m_nav->topViewController()));
        QTRY_VERIFY(!m_nav->isTransitionRunning() && !m_nav->viewTransitionInProgress());
        m_nav->popViewControllerAnimated(false);
        QVERIFY(page->cellsOfSection(1).at(0)->isChosenLook());
        QVERIFY(!page->cellsOfSection(0).at(0)->isChosenLook());
    }

    void industryListFailures_data()
    {
        QTest::addColumn<QString>("answer"); // empty: a server error "行业加载失败"
        QTest::addColumn<QString>("toast");  // null: none
        QTest::addColumn<bool>("emptyState");
        QTest::newRow("server error") << QString() << QStringLiteral("行业加载失败") << true;
        QTest::newRow("empty list") << R"({"errcode": "0", "data": {"industryList": []}})" << QString() << true;
        // No list is a failed load: the empty state; the succeeded answer's own message says
        // nothing of it and is not shown. A list of another kind is told.
        QTest::newRow("list missing") << R"({"errcode": "0", "errmsg": "success", "data": {}})" << QString() << true;
        QTest::newRow("list null") << R"({"errcode": "0", "errmsg": "", "data": {"industryList": null}})" << QString() << true;
        QTest::newRow("list not an array") << R"({"errcode": "0", "errmsg": "", "data": {"industryList": {}}})"
                                           << QStringLiteral("行业数据有误，请稍后重试") << false;
    }
    // The wait follows the row: a list of another kind brings no empty view, so its toast is the
    // sign that the answer was handled. The loading indicator must go in all rows, and no cells
    // may be left behind.
    void industryListFailures()
    {
        QFETCH(QString, answer);
        QFETCH(QString, toast);
        QFETCH(bool, emptyState);
        if (answer.isEmpty())
            m_gateway->setBehaviour(kIndustries, serverError("500", "行业加载失败"));
        else
            m_gateway->setFixture(kIndustries, json(answer));
        auto *page = push(new AMChooseIndustryVC);
        if (emptyState)
            QTRY_VERIFY(UIView_PZ::viewWithTag(page, UIView_PZ::EmptyViewTag));
        else
            QTRY_VERIFY(QNTestToast::shown(toast));
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(UIView_PZ::viewWithTag(page, UIView_PZ::EmptyViewTag) != nullptr, emptyState);
        QCOMPARE(page->cellsOfSection(0).size(), 0);
        if (toast.isNull()) {
            // A toast still queued would appear now, which gives the check for no toast its
            // meaning.
            QCoreApplication::processEvents();
            QVERIFY(!QNTestToast::shown(QString()));
        } else {
            QTRY_VERIFY(QNTestToast::shown(toast));
        }
    }

    // The two groups hold three rows and one. The first is used for the looks, since it has a row
    // in the middle and a last row with rounded corners below.
    void solutionGroups()
    {
        auto *page = push(new AMChooseAppVC);
        QCOMPARE(page->windowTitle(), QStringLiteral("选择解决方案"));
        QTRY_COMPARE(page->tableView()->numberOfSections(), 2);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 3);
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 1);
        QCOMPARE(page->tableView()->headerViewForSection(0)->findChild<QLabel *>("groupName")->text(),
                 QStringLiteral("零售解决方案"));
        AMChooseAppTVCell *second = groupRow(page, 0, 1);
        QVERIFY(second);
        QCOMPARE(second->solutionNameLabel()->text(), QStringLiteral("社区团购")); // from "name"

        // One white card per group on the page's "F9F9F9": the header white with its top
        // corners rounded, the rows white, the gap of 10 after the group in the page's colour.
        QTRY_VERIFY(!m_nav->isTransitionRunning());
        QCoreApplication::processEvents();
        const QImage shot = m_window->grab().toImage();
        QWidget *header = page->tableView()->headerViewForSection(0);
        // Reads from the one picture taken above, so all points show the same moment. Points
        // outside the widget are allowed; mapTo() only shifts coordinates.
        const auto at = [&](QWidget *w, QPoint p) { return shot.pixelColor(w->mapTo(m_window, p)); };
        QCOMPARE(header->height(), 48);
        QCOMPARE(at(header, QPoint(5, 40)), QColor(Qt::white));
        // The corner pixel is cut away by the rounding, so the page's colour shows there; the
        // point at (5, 40) lies well inside the white header.
        QCOMPARE(at(header, QPoint(0, 0)), QColor(0xF9, 0xF9, 0xF9));
        QCOMPARE(second->height(), 72);
        QCOMPARE(at(second, QPoint(5, 36)), QColor(Qt::white));
        QCOMPARE(at(second, QPoint(second->width() - 5, 5)), QColor(Qt::white));
        AMChooseAppTVCell *third = groupRow(page, 0, 2);
        QVERIFY(third);
        QCOMPARE(at(third, QPoint(0, third->height() - 1)), QColor(0xF9, 0xF9, 0xF9));
        // Five below the last row is the middle of the gap of 10 between the groups.
        QCOMPARE(at(third, QPoint(third->width() / 2, third->height() + 5)), QColor(0xF9, 0xF9, 0xF9));
    }

    // Tags 1 and 3 share a text and a colour. The values 0 and 4, just outside the range, have
    // neither. The column is qint64 because QFETCH needs the very type the column was declared
    // with.
    void groupTags_data()
    {
        QTest::addColumn<qint64>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("color");
        QTest::newRow("1") << qint64(1) << QStringLiteral("限时使用") << QStringLiteral("FF2E2e");
        QTest::newRow("2") << qint64(2) << QStringLiteral("全新上线") << QStringLiteral("FF8008");
        QTest::newRow("3") << qint64(3) << QStringLiteral("限时使用") << QStringLiteral("FF2E2e");
        QTest::newRow("0") << qint64(0) << QString() << QString();
        QTest::newRow("4") << qint64(4) << QString() << QString();
    }
    // Checks the two static lookups first, then that a cell applies them. Without a text the label
    // is hidden, so its text and colour are not examined in that case.
    void groupTags()
    {
        QFETCH(qint64, tag);
        QFETCH(QString, text);
        QFETCH(QString, color);
        QCOMPARE(AMChooseAppTVCell::tagText(tag), text);
        QCOMPARE(AMChooseAppTVCell::tagColor(tag), color);
        AMChooseAppTVCell cell;
        AMSolutionInfoModel solution;
        solution.tag = tag;
        cell.setSolution(solution);
        QCOMPARE(cell.tagLabel()->isHidden(), text.isEmpty());
        if (!text.isEmpty()) {
            QCOMPARE(cell.tagLabel()->text(), text);
            // The label's background is optional; comparing with a filled optional fails for a
            // label that was given no colour.
            QCOMPARE(cell.tagLabel()->backgroundColor(), std::optional<QColor>(UIColor_PZ::shex(color)));
        }
    }

    // A null or missing group list is the empty state, nothing told; a group without its
    // solutions is its header alone; groups of other kinds are told and claim no empty state.
    void nullGroupListShowsEmptyState_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("sections");
        QTest::addColumn<QString>("toast");
        QTest::newRow("null list") << R"({"errcode": "0", "data": {"solutionGroupInfoList": null}})" << 0 << QString();
        QTest::newRow("no list") << R"({"errcode": "0", "data": {}})" << 0 << QString();
        QTest::newRow("a group without solutions")
            << R"({"errcode": "0", "data": {"solutionGroupInfoList": [{"groupName": "零售"}]}})" << 1 << QString();
        QTest::newRow("groups of another kind") << R"({"errcode": "0", "data": {"solutionGroupInfoList": ["零售"]}})" << 0
                                                << QStringLiteral("解决方案数据有误，请稍后重试");
    }
    void nullGroupListShowsEmptyState()
    {
        QFETCH(QString, answer);
        QFETCH(int, sections);
        QFETCH(QString, toast);
        m_gateway->setFixture(kGroups, json(answer));
        auto *page = push(new AMChooseAppVC);
        if (!toast.isEmpty()) {
            QTRY_VERIFY(QNTestToast::shown(toast));
            // The negative check needs the load to be over: the table must have its empty-state
            // source and the refresh must have ended, or "not visible" would hold merely because
            // nothing had happened yet.
            QTRY_VERIFY(page->tableView()->emptyDataSetSource() && !page->tableView()->refreshHeader()->isRefreshing());
            QVERIFY(!page->tableView()->isEmptyDataSetVisible());
            // Leaves before the closing check, which demands that no toast is shown.
            return;
        }
        if (sections == 0) {
            QTRY_VERIFY(page->tableView()->isEmptyDataSetVisible());
        } else {
            // One section without rows still counts as content, so this case waits for the section
            // and not for the empty state.
            QTRY_COMPARE(page->tableView()->numberOfSections(), sections);
        }
        QVERIFY(!QNTestToast::shown(QString()));
    }

    // Creation takes one request, with no polling. The loading view has to be visible straight
    // after the tap, before any answer can arrive, and gone once the created page is on top.
    void groupCreationOpensCreatedPage()
    {
        auto *page = push(new AMChooseAppVC);
        QTRY_VERIFY(groupRow(page, 0, 0));
        AMChooseAppTVCell *row = groupRow(page, 0, 0);
        QN_TAP(row->createAppBtn());
        QVERIFY(page->createLoadingImageView()->isVisible());
        QTRY_VERIFY(qobject_cast<AMSoulutionCreateSuccessViewController *>(m_nav->topViewController()));
        auto *created = qobject_cast<AMSoulutionCreateSuccessViewController *>(m_nav->topViewController());
        QCOMPARE(created->showUrlBtn()->title(), QStringLiteral("https://pc.example.invalid/solution/9001"));
        QCOMPARE(created->solutionInfo().pid, QStringLiteral("40001"));
        QCOMPARE(created->appused(), 1);
        // This gives the whole request body, so the values are found one level down under "param".
        // The solution id is sent as a string.
        const QJsonObject body = QNTestRequests::lastBody(*m_gateway);
        QCOMPARE(body.value("param").toObject().value("solutionId").toString(), QStringLiteral("9001"));
        QVERIFY(!page->createLoadingImageView()->isVisible());
    }

    // Uses the single row of the second group. The server's message is shown as it came, the page
    // stays on top so the merchant can try again, and the loading view must not remain over it.
    void groupCreationFailureToasts()
    {
        m_gateway->setBehaviour(kCreate, serverError("40010", "该方案暂不可用"));
        auto *page = push(new AMChooseAppVC);
        QTRY_VERIFY(groupRow(page, 1, 0));
        AMChooseAppTVCell *row = groupRow(page, 1, 0);
        QN_TAP(row->createAppBtn());
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("该方案暂不可用")));
        QCOMPARE(m_nav->topViewController(), page);
        QVERIFY(!page->createLoadingImageView()->isVisible());
    }
};

QN_TEST_MAIN(tst_AMChooseAppWizard)
#include "tst_AMChooseAppWizard.moc"

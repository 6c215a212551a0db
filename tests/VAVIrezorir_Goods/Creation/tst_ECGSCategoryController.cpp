// The category page as a merchant meets it, against the sandbox's category tree: the first
// opening with its first category highlighted and its children shown unmarked, "完成" doing
// nothing until a child is chosen, a choice lost when another top level is tapped (or the same
// one again), children kept in memory, a category without children asked again on every tap,
// the confirmed choice handed back and found again on the next opening without a new request,
// and an empty or failed top level.

#include "QNTestMain.h"
#include "ECGSCategoryCategoryTreeCell.h"
#include "ECGSCategoryChildrenCategoryTreeCell.h"
#include "ECGSCategoryController.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "ECTestStore.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Request counts are read under these two route names. The first route fills the top-level table,
// the second the children table, with the parent passed as its categoryId parameter.
const QString kCategoryTreeRoute = QStringLiteral("VAVIrezorir.goods.queryCategoryTree");
const QString kCategoryChildrenRoute = QStringLiteral("VAVIrezorir.goods.queryChildrenCategory");
} // namespace

// One harness and one gateway serve all cases, and init() resets them before each case. A case
// opens the page with openPage(), taps rows and "完成" as a user would, then reads the result back
// from the cells, from the gateway's request counts and from what categoryBlock stored.
class tst_ECGSCategoryController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    // A counter beside the pointer, because a null m_chosen alone could not tell "never handed
    // back" from "handed back empty", nor show a second call.
    int m_handedBack = 0;
    ECGSCategoryModelPtr m_chosen;

    // Pushes a new page whose block records the choice in this fixture. A given view model is set
    // before the push, so the page already has it when it appears; with none given, the page is
    // left with its own.
    ECGSCategoryController *openPage(std::shared_ptr<ECGSCategoryViewModel> viewModel = nullptr)
    {
        auto *page = new ECGSCategoryController;
        if (viewModel)
            page->setViewModel(std::move(viewModel));
        page->categoryBlock = [this](const ECGSCategoryModelPtr &category) {
            ++m_handedBack;
            m_chosen = category;
        };
        return m_stage.push(page);
    }

    // The titles of the rows on screen, in order, and which are highlighted / marked.
    static QStringList treeTitles(ECGSCategoryController *page, QStringList *highlighted = nullptr)
    {
        QStringList titles;
        QNTableView *table = page->categoryTreeTableView();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            // A row whose cell is missing or of another type is skipped, so the list comes out
            // shorter than the row count and the comparison with the expected titles fails.
            auto *cell = qobject_cast<ECGSCategoryCategoryTreeCell *>(table->cellForRowAtIndexPath({0, row}));
            if (!cell)
                continue;
            titles << cell->cellTitlelabel()->text();
            // isVisible() is true only while the cell and all its parents are shown too, so this
            // reads what is on screen and not just a flag. Titles are appended, so a caller that
            // reuses its list clears it first.
            if (highlighted && cell->selectItemView()->isVisible())
                *highlighted << cell->cellTitlelabel()->text();
        }
        return titles;
    }

    // Reads section 0 of the children table as treeTitles() reads the other one. The check mark
    // image stands for the choice, and marked is appended to as well.
    static QStringList childTitles(ECGSCategoryController *page, QStringList *marked = nullptr)
    {
        QStringList titles;
        QNTableView *table = page->childrenCategoryTableView();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            auto *cell = qobject_cast<ECGSCategoryChildrenCategoryTreeCell *>(table->cellForRowAtIndexPath({0, row}));
            if (!cell)
                continue;
            titles << cell->cellTitleView()->text();
            if (marked && cell->cellCheckImageView()->isVisible())
                *marked << cell->cellTitleView()->text();
        }
        return titles;
    }

    bool waitForChildren(ECGSCategoryController *page, int rows)
    {
        // The row count can match while a request is still running, for example 0 rows before an
        // answer, so the loading display must be gone too. A time-out returns false and the
        // caller's QVERIFY reports it.
        return QTest::qWaitFor([&] { return page->childrenCategoryTableView()->numberOfRowsInSection(0) == rows
                                            && !page->isLoadingShown(); },
                               QNTestRunner::kPatienceMs);
    }

private slots:
    void initTestCase()
    {
        // A failed check here makes Qt Test skip all the cases, so none of them runs with
        // m_gateway still null.
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        PZAnimationClock::setInstant(true);
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsStore();
        m_handedBack = 0;
        // A model left from an earlier case could otherwise satisfy the checks on m_chosen.
        m_chosen.reset();
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    void firstOpeningShowsTheFirstCategory()
    {
        ECGSCategoryController *page = openPage();
        QCOMPARE(page->windowTitle(), QStringLiteral("商品类目"));
        QVERIFY(waitForChildren(page, 3));
        QStringList highlighted;
        QCOMPARE(treeTitles(page, &highlighted), (QStringList{"服装", "食品", "图书"}));
        QCOMPARE(highlighted, QStringList{"服装"});
        QStringList marked;
        QCOMPARE(childTitles(page, &marked), (QStringList{"T恤", "外套", "裤子"}));
        QVERIFY(marked.isEmpty());
        // Nothing was tapped, so this request comes from the opening itself: 9001 is the id sent
        // for the highlighted "服装".
        QCOMPARE(QNTestRequests::params(*m_gateway, kCategoryChildrenRoute).last().value("categoryId").toString(),
                 QStringLiteral("9001"));
        // No child yet: "完成" does nothing and the page stays.
        QN_TAP(page->doneItem()->customView());
        // Compared without a wait: where a child is chosen, the same tap has already called the
        // block when it returns, so 0 here means the tap was ignored.
        QCOMPARE(m_handedBack, 0);
        QCOMPARE(m_stage.navigation()->topViewController(), page);
    }

    void anotherTopLevelDropsTheChoice()
    {
        ECGSCategoryController *page = openPage();
        QVERIFY(waitForChildren(page, 3));
        QN_TAP_ROW(page->childrenCategoryTableView(), {0, 1});
        QStringList marked;
        childTitles(page, &marked);
        QCOMPARE(marked, QStringList{"外套"});
        QN_TAP_ROW(page->categoryTreeTableView(), {0, 1});
        // Two rows against the three shown before, so the wait cannot be met by the old children.
        QVERIFY(waitForChildren(page, 2));
        // childTitles() appends; without this "外套" would still be in the list and the isEmpty()
        // check would fail.
        marked.clear();
        QCOMPARE(childTitles(page, &marked), (QStringList{"零食", "饮料"}));
        QVERIFY(marked.isEmpty());
        // Back to the first: its children from memory, none marked.
        const int asked = m_gateway->count(kCategoryChildrenRoute);
        QN_TAP_ROW(page->categoryTreeTableView(), {0, 0});
        QVERIFY(waitForChildren(page, 3));
        marked.clear();
        childTitles(page, &marked);
        QVERIFY(marked.isEmpty());
        // The count was taken before the tap, so an equal count shows that the three children came
        // back without a request.
        QCOMPARE(m_gateway->count(kCategoryChildrenRoute), asked);
        // Tapping the current top level again also drops its choice.
        QN_TAP_ROW(page->childrenCategoryTableView(), {0, 2});
        QN_TAP_ROW(page->categoryTreeTableView(), {0, 0});
        marked.clear();
        childTitles(page, &marked);
        QVERIFY(marked.isEmpty());
        // A child was chosen twice in this case and dropped both times, so there is still nothing
        // to hand back.
        QN_TAP(page->doneItem()->customView());
        QCOMPARE(m_handedBack, 0);
    }

    void categoryWithoutChildrenIsAskedAgain()
    {
        ECGSCategoryController *page = openPage();
        QVERIFY(waitForChildren(page, 3));
        // The opening has already asked for the first category's children, so the taps are
        // measured from this count and not from 0.
        const int before = m_gateway->count(kCategoryChildrenRoute);
        QN_TAP_ROW(page->categoryTreeTableView(), {0, 2});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCategoryChildrenRoute), before + 1, QNTestRunner::kPatienceMs);
        QVERIFY(waitForChildren(page, 0));
        QN_TAP_ROW(page->categoryTreeTableView(), {0, 2});
        // The table is empty from the first tap, so waiting for 0 rows would pass at once. The
        // rise of the count is what proves the second request.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCategoryChildrenRoute), before + 2, QNTestRunner::kPatienceMs);
        QVERIFY(waitForChildren(page, 0));
        QN_TAP(page->doneItem()->customView());
        QCOMPARE(m_handedBack, 0);
    }

    void confirmedChoiceIsKeptForTheNextOpening()
    {
        ECGSCategoryController *page = openPage();
        // Holding a share keeps the view model, with its choice, alive after the page that made it
        // has gone.
        const std::shared_ptr<ECGSCategoryViewModel> kept = page->sharedViewModel();
        QVERIFY(waitForChildren(page, 3));
        QN_TAP_ROW(page->categoryTreeTableView(), {0, 1});
        QVERIFY(waitForChildren(page, 2));
        QN_TAP_ROW(page->childrenCategoryTableView(), {0, 0});
        QN_TAP(page->doneItem()->customView());
        QCOMPARE(m_handedBack, 1);
        // Both pointers are checked first because the lines below read through them.
        QVERIFY(m_chosen && m_chosen->currentChildCategoryModel);
        QCOMPARE(m_chosen->title, QStringLiteral("食品"));
        QCOMPARE(m_chosen->currentChildCategoryModel->title, QStringLiteral("零食"));
        // The block receives the top-level model, and the chosen child hangs on it as
        // currentChildCategoryModel.
        QCOMPARE(m_chosen->currentChildCategoryModel->categoryId, QStringLiteral("900201"));
        // The page must have left the stack and the transition must be over before the second page
        // is pushed.
        QTRY_VERIFY_WITH_TIMEOUT(m_stage.navigation()->topViewController() != page
                                     && !m_stage.navigation()->isTransitionRunning(),
                                 QNTestRunner::kPatienceMs);

        const int trees = m_gateway->count(kCategoryTreeRoute);
        ECGSCategoryController *again = openPage(kept);
        QVERIFY(waitForChildren(again, 2));
        // Joins the highlighted and the marked titles into one list. Both lists are local, so the
        // repeated calls of the QTRY below do not pile up titles.
        const auto shown = [again] {
            QStringList highlighted, marked;
            treeTitles(again, &highlighted);
            childTitles(again, &marked);
            return highlighted + marked;
        };
        QTRY_COMPARE_WITH_TIMEOUT(shown(), (QStringList{"食品", "零食"}), QNTestRunner::kPatienceMs);
        // The tree was not asked for again, so what the second page shows comes from the kept view
        // model.
        QCOMPARE(m_gateway->count(kCategoryTreeRoute), trees);
    }

    void emptyOrFailedTopLevel_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("empty") << false;
        QTest::newRow("refused") << true;
    }
    void emptyOrFailedTopLevel()
    {
        QFETCH(bool, fails);
        if (fails) {
            SandboxGateway::Behaviour refused;
            // The refusal is carried by the answer's errcode, and errmsg is the text the toast has
            // to show.
            refused.errcode = QStringLiteral("500");
            refused.errmsg = QStringLiteral("类目加载失败");
            m_gateway->setBehaviour(kCategoryTreeRoute, refused);
        } else {
            // A successful answer with an empty list: errcode is "0", so no toast is expected in
            // this row.
            m_gateway->setFixture(kCategoryTreeRoute, {{"errcode", "0"}, {"data", QJsonObject{{"categoryList", QJsonArray()}}}});
        }
        ECGSCategoryController *page = openPage();
        // The request is awaited before the loading display, since "not loading" is also true
        // before the request has begun.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCategoryTreeRoute), 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);
        if (fails)
            QVERIFY(QNTestToast::appears(QStringLiteral("类目加载失败")));
        QCOMPARE(page->categoryTreeTableView()->numberOfRowsInSection(0), 0);
        // With no first category to highlight there is no parent to ask children for.
        QCOMPARE(m_gateway->count(kCategoryChildrenRoute), 0);
        // Not loaded: the next appearance asks again.
        page->hide();
        page->show();
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCategoryTreeRoute), 2, QNTestRunner::kPatienceMs);
    }
};

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is declared in
// this .cpp; without it the meta-object code would be missing at link time.
QN_TEST_MAIN(tst_ECGSCategoryController)
#include "tst_ECGSCategoryController.moc"

// The base page, the table page and the base cell: request cancellation on destruction,
// table set-up, row measuring with the height cached in the model, cell reuse by class name.

#include "QNTestMain.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkRequestModel.h"
#include "PZNetworkServiceManager.h"
#include "PZNetworkTool.h"
#include "PZToastPresenter.h"
#include "PZLoadingView.h"
#include "PZToastOverlay.h"
#include "QNBaseGeneralTableController.h"
#include "QNBaseTableViewCell.h"
#include "QNBaseTableViewController.h"
#include "QNBaseViewController.h"
#include "QNNetworkGlobal.h"
#include "QNRequestResponseRefactor.h"
#include "QNTableFormManager.h"
#include "QNTestTable.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SecureStorage.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include "QNTestSession.h"

#include <QTest>

namespace {
// The text decides how tall the cell gets, and the height measured for it is kept in the inherited
// cellHeight.
struct TextModel : QNBaseModel
{
    Q_GADGET
public:
    QString text;
};

// A cell whose content is a fixed 60-point block plus a wrapping label.
class TextCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    using QNBaseTableViewCell::QNBaseTableViewCell;
    // Null until the first dataFill. A test may use it only after the cell has been filled, which
    // a row with a cached height does not do.
    QLabel *label = nullptr;
    QNBaseModelPtr filled;

protected:
    void dataFill(const QNBaseModelPtr &model) override
    {
        // The content is built on the first fill and later fills change only the text. Building
        // again would put a second layout on a content view that already has one.
        if (!label) {
            auto *layout = new QVBoxLayout(contentView());
            // Margins and spacing are zero so that the height is exactly 60 plus the label, the
            // sum the measuring tests compute.
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            auto *block = new QWidget(contentView());
            block->setFixedHeight(60);
            layout->addWidget(block);
            label = new QLabel(contentView());
            // Wrapping is what makes the label's height depend on the width; without it
            // heightForWidth would have nothing to tell.
            label->setWordWrap(true);
            layout->addWidget(label);
        }
        filled = model;
        // The cast is not checked at run time, so this cell must be given a TextModel.
        label->setText(std::static_pointer_cast<TextModel>(model)->text);
    }
};

class SafeAreaTablePage : public QNBaseTableViewController
{
    Q_OBJECT
public:
    using QNBaseTableViewController::QNBaseTableViewController;

protected:
    // Turning this on is expected to raise the table's footer from 0.1 to 34, see tableSetUp_data.
    bool hasBottomSafeArea() const override { return true; }
};

// A table page that answers its table itself: three rows.
class SelfAnsweringTablePage : public QNBaseTableViewController
{
    Q_OBJECT
public:
    using QNBaseTableViewController::QNBaseTableViewController;
    // The count differs from the single row the form manager adds later, so managerTakesTheTable()
    // can tell who is answering the table.
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return 3; }
};

// The calls are counted rather than flagged, so a test can tell no answer from one and one from
// two.
struct Answer
{
    int calls = 0;
    bool succeeded = false;
    int errorCode = 0;
};
} // namespace

class tst_QNBasePages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory, so it is destroyed first and the directory outlives the
    // gateway started on it.
    std::unique_ptr<SandboxGateway> m_gateway;

    // The callback writes to the answer by reference, so the answer must live until the request
    // has finished. The page's name passed along is what ties the request to that page.
    void post(const QString &requestVCName, Answer &answer)
    {
        PZNetworkServiceManager::POST(QStringLiteral("gw"), QStringLiteral("/test/echo"), requestVCName, {{"n", 1}}, {},
                                      [&answer](bool ok, const PZNetworkResponseModel &response) {
                                          ++answer.calls;
                                          answer.succeeded = ok;
                                          answer.errorCode = response.error.code;
                                      });
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
    }

    void cleanupTestCase() { m_gateway->stop(); }

    void destroyingAPageCancelsOnlyItsRequests()
    {
        // Both requests are held at the gateway, so they are still unanswered when the page is
        // deleted.
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 2;
        m_gateway->setBehaviour(QString::fromLatin1(SandboxGateway::EchoPath), held);
        // On the heap, so the test chooses the moment of destruction. The other page lives on and
        // shows that foreign requests are left alone.
        auto *page = new QNBaseViewController;
        QNBaseViewController other;
        QCOMPARE(page->requestVCName(), requestVCNameForObject(page));
        Answer mine, theirs;
        post(page->requestVCName(), mine);
        post(other.requestVCName(), theirs);
        // Deleting the page before both requests have arrived would not show that one already
        // under way is cancelled.
        QTRY_COMPARE(m_gateway->heldCount(QString::fromLatin1(SandboxGateway::EchoPath)), 2);
        delete page;
        QTRY_COMPARE(mine.calls, 1);
        QVERIFY(!mine.succeeded);
        // Cancelling still calls back, once, as a failure with code -999. A caller can tell it
        // from other failures by that code.
        QCOMPARE(mine.errorCode, -999);
        QCOMPARE(theirs.calls, 0);
        // Zero calls alone could also mean that the other answer was lost. Releasing it and seeing
        // it succeed proves that the request was still alive.
        m_gateway->release(QString::fromLatin1(SandboxGateway::EchoPath));
        QTRY_COMPARE(theirs.calls, 1);
        QVERIFY(theirs.succeeded);
        // The gateway is shared by the tests of this class, so its behaviour is put back for the
        // ones that follow.
        m_gateway->clearBehaviours();

        delete new QNBaseViewController; // nothing registered: nothing happens
    }

    void loadingAndToasts()
    {
        QNBaseViewController page;
        page.resize(375, 600);
        page.show();
        QVERIFY(page.isViewLoaded());
        QVERIFY(page.autoFillBackground());
        page.showLoadingWithMessage(QStringLiteral("提交中"));
        // Loading from the call on, though the indicator comes on the next turn.
        QVERIFY(page.isLoadingShown());
        QTRY_VERIFY(PZLoadingView::loadingViewOf(&page));
        QVERIFY(page.isLoadingShown());
        QCOMPARE(PZLoadingView::loadingViewOf(&page)->message(), QStringLiteral("提交中"));
        page.hideLoading();
        // Hiding is polled as well, so the check does not depend on the indicator going within the
        // same turn of the event loop.
        QTRY_VERIFY(!page.isLoadingShown());
        page.makeToastWithMessage(QStringLiteral("已保存"));
        // The wait also guards the next line, since last() must not be called on an empty list.
        QTRY_VERIFY(!PZToastOverlay::overlaysOn(page.window()).isEmpty());
        QCOMPARE(PZToastOverlay::overlaysOn(page.window()).last()->message(), QStringLiteral("已保存"));
    }

    void tableSetUp_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("safeArea");
        QTest::addColumn<double>("footer");
        QTest::newRow("init: plain") << 0 << false << 0.1;
        QTest::newRow("grouped") << 1 << false << 0.1;
        QTest::newRow("bottom safe area") << 0 << true << 34.0;
    }

    void tableSetUp()
    {
        QFETCH(int, style);
        QFETCH(bool, safeArea);
        QFETCH(double, footer);
        std::unique_ptr<QNBaseTableViewController> page(safeArea ? new SafeAreaTablePage(style)
                                                                  : new QNBaseTableViewController(style));
        page->resize(375, 600);
        page->show();
        QNTableView *table = page->tableView();
        QCOMPARE(table->parentWidget(), page.get());
        QCOMPARE(int(table->style()), style);
        QCOMPARE(page->style(), style);
        QCOMPARE(table->tableHeaderViewHeight(), 0.1);
        QCOMPARE(table->tableFooterViewHeight(), footer);
        // The page is cast to its data source base because a base pointer can differ from the
        // page's own address, and because QCOMPARE wants both sides of one type.
        QCOMPARE(table->dataSource(), static_cast<QNTableViewDataSource *>(page.get()));
        QCOMPARE(table->totalRows(), 0);
        page->resize(375, 500);
        QCOMPARE(table->size(), QSize(375, 500)); // follows the page
    }

    void rowMeasuring_data()
    {
        QTest::addColumn<double>("cached");
        QTest::addColumn<bool>("measures");
        // -1 is the height a new model starts with. Together with the zero row it shows that a
        // height counts as cached only when it is above zero.
        QTest::newRow("new model") << -1.0 << true;
        QTest::newRow("zero is measured again") << 0.0 << true;
        QTest::newRow("cached 44") << 44.0 << false;
    }

    void rowMeasuring()
    {
        QFETCH(double, cached);
        QFETCH(bool, measures);
        QNBaseTableViewController page;
        page.resize(375, 600);
        page.show();
        TextCell cell(QNTableViewCell::CellStyle::Default, QStringLiteral("TextCell"));
        auto model = std::make_shared<TextModel>();
        model->text = QStringLiteral("一行");
        model->cellHeight = cached;
        const double height = page.autoAdjustedCell(&cell, model);
        // The fill count tells whether the cell was measured: measuring fills the cell first,
        // while a cached height is returned without touching it.
        QCOMPARE(cell.dataFillCount(), measures ? 1 : 0);
        // The label does not exist in the cached case because dataFill has not run, so the checks
        // below would use a null pointer.
        if (!measures) {
            QCOMPARE(height, 44.0);
            return;
        }
        const int expected = 60 + cell.label->heightForWidth(375) + 1; // content + separator
        QCOMPARE(height, double(expected));
        QCOMPARE(model->cellHeight, height);
        QCOMPARE(page.autoAdjustedCell(&cell, model), height); // from the model now
        // The count stays at 1 after the second call, so that height came from the model and not
        // from another measurement.
        QCOMPARE(cell.dataFillCount(), 1);
    }

    // A row is measured at the width its table shows it at: a table narrower than the screen
    // gets the height its wrapped text needs there, not the screen-wide one that would cut it.
    void measuredAtTheTablesOwnWidth()
    {
        QNBaseTableViewController page;
        page.resize(200, 600);
        page.show();
        TextCell cell(QNTableViewCell::CellStyle::Default, QStringLiteral("TextCell"));
        auto model = std::make_shared<TextModel>();
        model->text = QString(30, QChar(u'长'));
        const double height = page.autoAdjustedCell(&cell, model);
        // The viewport is the area the rows are shown in. It can be narrower than the table, so
        // the page's 200 is not used directly.
        const int tableWidth = page.tableView()->viewport()->width();
        // Checks the test's own premise: if the text needed the same height at both widths, the
        // comparison below could not show which width was used.
        QVERIFY(cell.label->heightForWidth(tableWidth) > cell.label->heightForWidth(375));
        QCOMPARE(height, double(60 + cell.label->heightForWidth(tableWidth) + 1));
    }

    void longerTextMeasuresTaller()
    {
        QNBaseTableViewController page;
        page.resize(375, 600);
        TextCell cell;
        auto shortModel = std::make_shared<TextModel>();
        shortModel->text = QStringLiteral("短");
        auto longModel = std::make_shared<TextModel>();
        longModel->text = QString(400, QChar(u'长'));
        // One cell serves both models, but the height is cached in each model, so neither gets the
        // other's. It therefore does not matter which operand is evaluated first.
        QVERIFY(page.autoAdjustedCell(&cell, longModel) > page.autoAdjustedCell(&cell, shortModel) + 20);
    }

    void cellsWithoutDataFillOnlyStore()
    {
        QNBaseTableViewCell cell;
        auto model = std::make_shared<QNBaseModel>();
        cell.setBaseModel(model);
        QCOMPARE(cell.baseModel(), model);
        // QMargins takes left, top, right, bottom: the separator is inset by 15 at the left and
        // right and by nothing above and below.
        QCOMPARE(cell.separatorInset(), QMargins(15, 0, 15, 0));
        QCOMPARE(cell.layoutMargins(), QMargins());
        QVERIFY(!cell.preservesSuperviewLayoutMargins());
    }

    // Reading the form manager hands the table to it: its rows are the manager's, a tap runs
    // the row's action, and the page no longer answers the table.
    void managerTakesTheTable()
    {
        SelfAnsweringTablePage page;
        page.resize(375, 600);
        page.show();
        QNTableView *table = page.tableView();
        // This has to be read before manager() is called, because from then on the table asks the
        // manager.
        QCOMPARE(table->numberOfRowsInSection(0), 3);
        QNTableFormManager *manager = page.manager();
        QVERIFY(manager);
        QCOMPARE(manager, page.manager()); // made once
        QCOMPARE(manager->tableView(), table);
        QCOMPARE(table->dataSource(), static_cast<QNTableViewDataSource *>(manager));
        QCOMPARE(table->delegate(), static_cast<QNTableViewDelegate *>(manager));
        int taps = 0;
        // The row is given as title, height and tap action. The action counts into a local
        // variable, so the table must not be tapped once this test has returned.
        manager->addSection({{QStringLiteral("店铺名称"), 50, [&taps] { ++taps; }}});
        QCOMPARE(table->numberOfSections(), 1);
        // One row and not three: the page's own override is no longer asked.
        QCOMPARE(table->numberOfRowsInSection(0), 1);
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 50.0);
        QNTableViewCell *cell = table->cellForRowAtIndexPath({0, 0});
        QVERIFY(cell);
        QCOMPARE(cell->textLabel()->text(), QStringLiteral("店铺名称"));
        QN_TAP_ROW(table, {0, 0});
        QCOMPARE(taps, 1);
    }

    void cellFromTableViewReusesByClassName()
    {
        // A fresh table has no cell to reuse, so the call has to make one and run the block once.
        QNTableView table;
        int blockCalls = 0;
        const QMetaObject *handed = nullptr;
        // Keeping the address of the reference is fine here, since it is expected to be the
        // class's static meta-object, which lives as long as the program.
        auto block = [&](const QMetaObject &mo) {
            ++blockCalls;
            handed = &mo;
        };
        TextCell *first = QNBaseTableViewCell::cellFromTableView<TextCell>(&table, block);
        QCOMPARE(first->reuseIdentifier(), QStringLiteral("TextCell"));
        QCOMPARE(blockCalls, 1);
        QCOMPARE(handed, &TextCell::staticMetaObject);
        QCOMPARE(first->separatorInset(), QMargins(15, 0, 15, 0));
        // The cell was not put into a row of the table, so the test frees it itself.
        delete first;
    }
};

QN_TEST_MAIN(tst_QNBasePages)
#include "tst_QNBasePages.moc"

// The settlement module framework and the amount-to-collect module: a page hosting modules by
// class name, handing its answer down and laying the modules out (gaps only after modules with
// rows, the last module as the bottom bar, content always a point taller than the view), the
// three reload modes, cells made by class name, the currency text, the amount rows and the
// collect button's half-second guard.

#include "QNTestMain.h"
#include "ECCurrencySetting.h"
#include "ECOBSettlementTotalModel.h"
#include "ECSettlementBaseSubViewController.h"
#include "ECSettlementBaseViewController.h"
#include "ECSettlementReceivableStartPriceCell.h"
#include "ECSettlementReceivablesCell.h"
#include "ECSettlementReceivablesVC.h"
#include "ECSettlementReceivablesViewModel.h"
#include "PZAnimationClock.h"
#include "QNClassRegistry.h"
#include "QNClock.h"
#include "QNTestInput.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace {
// A row that shows its title.
class tstFrameworkCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    // The label is a child of contentView(), so Qt deletes it together with the cell.
    explicit tstFrameworkCell(CellStyle style = CellStyle::Default, const QString &identifier = QString(),
                              QWidget *parent = nullptr)
        : QNBaseTableViewCell(style, identifier, parent)
        , label(new QLabel(contentView()))
    {
    }
    QLabel *label;

protected:
    // Runs when a row is bound to its model. The static_cast checks nothing at run time, so this
    // cell may be used just for rows whose model really is an ECSettlementBaseSubModel, as those
    // of tstFrameworkRowsViewModel are.
    void dataFill(const QNBaseModelPtr &model) override
    {
        label->setText(static_cast<const ECSettlementBaseSubModel *>(model.get())->title);
    }
};

// One 44-point row per goods piece of a counter-billing answer (`goodsTotalNum`), named by
// `cellClass`; nothing for any other answer.
class tstFrameworkRowsViewModel : public ECSettlementBaseSubViewModel
{
    Q_OBJECT
public:
    // Copied into each row as the rows are built. Changing it later has no effect on existing rows
    // until the next reload that sets data.
    QString cellClass = QStringLiteral("tstFrameworkCell");

protected:
    // The hook for one kind of answer. With goodsTotalNum 0 the loop appends nothing and the
    // module stays empty. With 2 it appends "行1" and "行2", 88 points in all.
    void configureOpenBillSettlementData(ECOBSettlementTotalModel *model) override
    {
        for (qint64 i = 0; i < model->goodsTotalNum; ++i) {
            ECSettlementBaseSubModel row;
            // Titles count from 1 while index paths count from 0, so the cell at row 1 shows "行2".
            row.title = QStringLiteral("行%1").arg(i + 1);
            row.cellClassName = cellClass;
            row.cellHeight = 44;
            appendRow(row);
        }
    }
};

class tstFrameworkRowsModule : public ECSettlementBaseSubViewController
{
    Q_OBJECT
public:
    // Q_INVOKABLE puts the constructor into the meta-object, which lets an instance be made from
    // the class's QMetaObject with just a parent. The page gets its modules as strings, so no test
    // calls this constructor directly.
    Q_INVOKABLE explicit tstFrameworkRowsModule(QWidget *parent = nullptr)
        : ECSettlementBaseSubViewController(parent)
    {
    }
    // The covariant return type lets a test that holds the concrete module reach cellClass without
    // a cast, while calls through the base pointer still get this same view model.
    tstFrameworkRowsViewModel *viewModel() override { return ensureViewModel<tstFrameworkRowsViewModel>(); }
};

// A module that never has rows.
class tstFrameworkEmptyModule : public ECSettlementBaseSubViewController
{
    Q_OBJECT
public:
    // viewModel() is not overridden here, so the module runs on what the base class supplies and
    // adds no rows of its own.
    Q_INVOKABLE explicit tstFrameworkEmptyModule(QWidget *parent = nullptr)
        : ECSettlementBaseSubViewController(parent)
    {
    }
};

class tstFrameworkPage : public ECSettlementBaseViewController
{
    Q_OBJECT
public:
    // Held by value and handed out by address in dataSource(). A test can therefore edit it in
    // place, and the edit shows up at the next reload that sets data.
    ECOBSettlementTotalModel answer;
    bool hasAnswer = true;
    ECSettlementSubData dataSource() override
    {
        // std::monostate is the "no answer" alternative of the variant. It differs from an answer
        // with zero goods, which still yields the collect bar's amount row.
        if (!hasAnswer)
            return std::monostate{};
        return &answer;
    }
};

// Receives what a collect button passes up its widget chain.
class tstFrameworkCallbackHost : public QWidget
{
    Q_OBJECT
public:
    int calls = 0;
    // Q_INVOKABLE makes the method callable by name through the meta-object, so the sender needs
    // no knowledge of this class. The argument is ignored because the test counts calls and
    // nothing else.
    Q_INVOKABLE void operationCallback(const QVariantMap &) { ++calls; }
};
} // namespace

// Most layout tests start from makePage(), then change the page's answer and reload with one of
// the flag pairs. The amount and currency tests skip the page and talk to the view models
// directly.
class tst_ECSettlementFramework : public QObject
{
    Q_OBJECT

    std::unique_ptr<tstFrameworkPage> makePage(const QStringList &modules, qint64 rows)
    {
        auto page = std::make_unique<tstFrameworkPage>();
        // The expected frames in the tests are worked out from this 375 by 700 size, so changing
        // it breaks their numbers.
        page->resize(375, 700);
        page->answer.goodsTotalNum = rows;
        page->loadViewIfNeeded();
        // The module names must be set before addAllSubViews(), which takes no arguments and works
        // from them. Each name has to be registered, which initTestCase() sees to.
        page->setSubVcArray(modules);
        page->addAllSubViews();
        page->show();
        // The first argument rebuilds the rows from the answer, the second lays out the frames.
        // Passing both brings the page to a finished state, from which tests can then try the
        // flags one at a time.
        page->reloadChildViewControllerWithNeedSetData(true, true);
        return page;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        VAVIrezorir_TransactionModule::registerModule();
        auto &registry = QNClassRegistry::instance();
        // Pages name modules and rows name cells by string, so the test's own classes have to be
        // registered before the first page is built. Modules go to the class registry, cells
        // through a separate call on the base module.
        registry.registerClass<tstFrameworkRowsModule>();
        registry.registerClass<tstFrameworkEmptyModule>();
        ECSettlementBaseSubViewController::registerCellClass<tstFrameworkCell>();
        // The currency and amount tests expect this sign in front of their figures. It is set on a
        // shared object and stays in force for all the tests here.
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("¥"));
    }
    // Qt Test calls this after each test function and each data row. It undoes the fixed clock of
    // collectButtonGuard(), which would otherwise leave time frozen for whatever runs next.
    void cleanup() { QNClock::reset(); }

    // Modules with rows are stacked from y 10 with 10 between them; a module without rows takes
    // neither room nor gap; the last module sits at the bottom of the page.
    void modulesAreLaidOutByTheirRows()
    {
        auto page = makePage({"tstFrameworkRowsModule", "tstFrameworkEmptyModule", "tstFrameworkRowsModule",
                              "ECSettlementReceivablesVC"},
                             2);
        const auto modules = page->childViewControllers();
        QCOMPARE(modules.size(), 4);
        // Two rows of 44 points make 88.
        QCOMPARE(modules.at(0)->geometry(), QRect(0, 10, 375, 88));
        QCOMPARE(modules.at(1)->height(), 0);
        // The top is 10 + 88 + 10 = 108. A gap counted for the empty module in between would have
        // given 118.
        QCOMPARE(modules.at(2)->geometry(), QRect(0, 108, 375, 88));
        // The answer has no commodity groups, so the bar holds the 50-point amount row alone and
        // starts at 650.
        QCOMPARE(modules.at(3)->geometry(), QRect(0, 700 - 50, 375, 50));
        QCOMPARE(page->scrollView()->geometry(), QRect(0, 0, 375, 650));
        // The modules need 10 + 88 + 10 + 88 + 10 = 206, less than the 650 of the view, so the
        // minimum of 650 + 1 applies.
        QCOMPARE(page->scrollContentView()->height(), 651); // 206 of modules: one point taller than the view
        // The bottom bar is no child of the scroll view.
        QVERIFY(!page->scrollContentView()->isAncestorOf(modules.at(3)));
        // Rows are cells of the named class, filled from their models.
        auto *cell = qobject_cast<tstFrameworkCell *>(
            modules.at(0)->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(1, 0)));
        QVERIFY(cell);
        QCOMPARE(cell->label->text(), QStringLiteral("行2"));
        QCOMPARE(cell->reuseIdentifier(), QStringLiteral("tstFrameworkCell"));
    }

    void tallContentScrolls()
    {
        // Ten rows make each module 440 points tall. The sum passes the 651 minimum seen with
        // short content, so here the height follows the modules.
        auto page = makePage({"tstFrameworkRowsModule", "tstFrameworkRowsModule", "ECSettlementReceivablesVC"}, 10);
        // 10 + 440 + 10 + 440 + 10
        QCOMPARE(page->scrollContentView()->height(), 910);
    }

    // (YES, NO) rebuilds the rows and leaves every frame; (NO, YES) moves without new rows.
    void reloadModes()
    {
        auto page = makePage({"tstFrameworkRowsModule", "tstFrameworkRowsModule", "ECSettlementReceivablesVC"}, 1);
        auto *first = page->childViewControllers().at(0);
        auto *second = page->childViewControllers().at(1);
        // With one row each, the second module starts at 10 + 44 + 10 = 64 and is 44 tall. These
        // values must survive the first reload below, although the rows then need more room.
        const QRect secondFrame = second->geometry();
        const int contentHeight = page->scrollContentView()->height();

        page->answer.goodsTotalNum = 3;
        page->reloadChildViewControllerWithNeedSetData(true, false);
        QCOMPARE(first->viewModel()->dataList().size(), 3);
        QCOMPARE(second->geometry(), secondFrame);
        QCOMPARE(page->scrollContentView()->height(), contentHeight);

        // Five is a decoy: the next reload does not set data, so the modules must keep their three
        // rows. If the answer were read again, the size would be 5 and the frame 220 tall.
        page->answer.goodsTotalNum = 5;
        page->reloadChildViewControllerWithNeedSetData(false, true);
        QCOMPARE(first->viewModel()->dataList().size(), 3);
        // The layout catches up with the three rows built by the previous reload: 3 * 44 = 132,
        // and the second module starts at 152.
        QCOMPARE(second->geometry(), QRect(0, 10 + 132 + 10, 375, 132));
    }

    // No answer, or one the module does not serve, leaves it without rows and height 0.
    void noAnswerNoRows()
    {
        // The page starts with two rows per module, so the test shows that old rows are cleared
        // and not merely that none are added.
        auto page = makePage({"tstFrameworkRowsModule", "tstFrameworkRowsModule", "ECSettlementReceivablesVC"}, 2);
        page->hasAnswer = false;
        page->reloadChildViewControllerWithNeedSetData(true, true);
        // The loop covers the collect bar as well, which loses its amount row and drops to height
        // 0.
        for (auto *module : page->childViewControllers()) {
            QCOMPARE(module->viewModel()->dataList().size(), 0);
            QCOMPARE(module->height(), 0);
        }
        // With the bar at height 0 the scroll view takes the whole 700 points, and the content
        // minimum moves along to 701.
        QCOMPARE(page->scrollView()->height(), 700);
        QCOMPARE(page->scrollContentView()->height(), 701);
    }

    // A row naming a class nobody registered shows a blank row instead of failing.
    void unknownCellClassGivesABlankRow()
    {
        // Starting with zero goods means no row has been made under the registered class name
        // before the name is swapped.
        auto page = makePage({"tstFrameworkRowsModule", "ECSettlementReceivablesVC"}, 0);
        auto *module = qobject_cast<tstFrameworkRowsModule *>(page->childViewControllers().at(0));
        module->viewModel()->cellClass = QStringLiteral("NoSuchSettlementCell");
        page->answer.goodsTotalNum = 1;
        page->reloadChildViewControllerWithNeedSetData(true, true);
        QNTableViewCell *cell = module->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0));
        QVERIFY(cell);
        // The height comes from the row model's cellHeight, so a cell class that cannot be found
        // does not disturb the layout.
        QCOMPARE(module->height(), 44);
    }

    void currencyText_data()
    {
        // The column is a QVariant because the function under test takes numbers, numeric text and
        // an invalid variant, which counts as zero.
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("12.5") << QVariant(12.5) << QStringLiteral("¥12.50");
        QTest::newRow("none") << QVariant() << QStringLiteral("¥0.00");
        QTest::newRow("text") << QVariant(QStringLiteral("3")) << QStringLiteral("¥3.00");
        // 0.125 is exact in binary, so this is a true tie. printf rounds it to the even digit and
        // gives 0.12, where rounding half up would give 0.13.
        QTest::newRow("half a cent, printf rounding") << QVariant(0.125) << QStringLiteral("¥0.12");
        QTest::newRow("negative") << QVariant(-7.1) << QStringLiteral("¥-7.10");
    }
    void currencyText()
    {
        QFETCH(QVariant, number);
        QFETCH(QString, text);
        QCOMPARE(ECSettlementBaseSubViewModel::appendCurrencyUnitWithNumber(number), text);
    }

    // ---- Amount to collect.
    void amountRows_data()
    {
        QTest::addColumn<QJsonObject>("data");
        // An empty string is a real expectation here, a start-price row with no text, which is why
        // "no row" needs a marker of its own.
        QTest::addColumn<QString>("startPrice"); // "-" for no start-price row
        QTest::addColumn<QString>("amount");
        QTest::newRow("no groups") << QJsonObject{{"orderAmount", "99.9"}} << "-" << "¥99.90";
        QTest::newRow("empty groups") << QJsonObject{{"orderAmount", 5}, {"commodityGroups", QJsonArray()}} << "-"
                                      << "¥5.00";
        QTest::newRow("first group below start price")
            << QJsonObject{{"orderAmount", "12"}, {"commodityGroups", QJsonArray{QJsonObject{{"desc", "还差8元起送"}}}}}
            << "还差8元起送" << "¥12.00";
        // Just the first group decides. Its desc is null, so there is no start-price row, even
        // though the second group has a text.
        QTest::newRow("first group null, later text")
            << QJsonObject{{"orderAmount", "12"},
                           {"commodityGroups", QJsonArray{QJsonObject{{"desc", QJsonValue::Null}},
                                                          QJsonObject{{"desc", "还差8元起送"}}}}}
            << "-" << "¥12.00";
        // A missing desc is not treated like a null one: the row appears with empty content. The
        // missing orderAmount shows as zero.
        QTest::newRow("first group without desc") << QJsonObject{{"commodityGroups", QJsonArray{QJsonObject{}}}} << ""
                                                  << "¥0.00";
    }
    void amountRows()
    {
        QFETCH(QJsonObject, data);
        QFETCH(QString, startPrice);
        QFETCH(QString, amount);
        std::optional<ECOBSettlementTotalModel> answer = ECOBSettlementTotalModel::fromData(data);
        QVERIFY(answer);
        ECSettlementReceivablesViewModel model;
        // The view model is given the address of the value inside the optional. answer is declared
        // before model and so is destroyed after it, which keeps the pointer valid for the model's
        // whole life.
        model.setSettlementSubData(&*answer);
        const auto &rows = model.dataList();
        const bool withStartPrice = startPrice != QLatin1String("-");
        QCOMPARE(rows.size(), withStartPrice ? 2 : 1);
        // The amount row is always the last one, and a start-price row goes above it. Looking it
        // up with last() works for both row counts.
        const auto *amountRow = static_cast<const ECSettlementBaseSubModel *>(rows.last().get());
        QCOMPARE(amountRow->title, QStringLiteral("实收: "));
        QCOMPARE(amountRow->content, amount);
        QCOMPARE(amountRow->cellClassName, QStringLiteral("ECSettlementReceivablesCell"));
        QCOMPARE(amountRow->cellHeight, 50.0);
        const double safeArea = ECSettlementReceivablesViewModel::hasBottomSafeArea() ? 34 : 0;
        // The rows add up to 30 + 50 = 80 with a start-price row and 50 without. On a screen with
        // a bottom safe area, 34 more points are expected.
        QCOMPARE(model.viewHeight(), (withStartPrice ? 80.0 : 50.0) + safeArea);
        if (withStartPrice) {
            const auto *row = static_cast<const ECSettlementBaseSubModel *>(rows.first().get());
            QCOMPARE(row->cellClassName, QStringLiteral("ECSettlementReceivableStartPriceCell"));
            QCOMPARE(row->cellHeight, 30.0);
            QCOMPARE(row->content, startPrice);
        }
    }

    // Taps 0.3 s apart start the collection once; 0.6 s apart twice.
    void collectButtonGuard_data()
    {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<int>("calls");
        QTest::newRow("0.3 s") << 300 << 1;
        QTest::newRow("0.6 s") << 600 << 2;
    }
    void collectButtonGuard()
    {
        QFETCH(int, gapMs);
        QFETCH(int, calls);
        // The guard is reset through a static call and outlives a single cell. Each data row
        // starts again at the same fixed time, so a tap remembered from the previous row could
        // swallow the first tap here.
        ECSettlementReceivablesCell::resetTapGuard();
        // The clock is in milliseconds and stands still until advance() is called, so the gap
        // between taps is exact however slowly the machine runs.
        QNClock::setFixed(1'800'000'000'000);
        tstFrameworkCallbackHost host;
        host.resize(375, 50);
        // The host is the cell's parent, which puts it on the widget chain that the tap's callback
        // climbs. It also deletes the cell when it goes out of scope.
        auto *cell = new ECSettlementReceivablesCell(QNTableViewCell::CellStyle::Default,
                                                     QStringLiteral("ECSettlementReceivablesCell"), &host);
        cell->setGeometry(0, 0, 375, 50);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QN_TAP(cell->receivablesButton());
        QNClock::advance(gapMs);
        QN_TAP(cell->receivablesButton());
        // A gap of 300 ms falls within the half second and the second tap is dropped, leaving 1
        // call. A gap of 600 ms is past it, giving 2.
        QCOMPARE(host.calls, calls);
    }
};

QN_TEST_MAIN(tst_ECSettlementFramework)
#include "tst_ECSettlementFramework.moc"

// The after-sale filter title on its own, on a page of the stage: the title before and after
// the types are handed over, the list dropping down under the bar (its top by the status bar and
// the device), the arrow while it shows, a choice retitling the button and telling the delegate,
// a choice without a delegate, and closing the list without a choice.

#include "ECFilterTitleView.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNFilterViewController.h"
#include "QNPageHarness.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestTable.h"
#include "UIScreen_PZ.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QStringList kFtvTitles{QStringLiteral("全部售后"), QStringLiteral("退款"), QStringLiteral("换货")};
} // namespace

// Notes the choices it is told.
class FtvDelegate : public QObject, public ECFilterTitleViewProtocol
{
    Q_OBJECT
public:
    void didSelectedWithIndex(qint64 index, const QString &title) override { chosen.append({index, title}); }
    QList<QPair<qint64, QString>> chosen;
};

class tst_ECFilterTitleView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    double m_statusBar = 20;

    // A page with the title view at its top, as the management page's bar holds it.
    ECFilterTitleView *titleOnAPage()
    {
        auto *page = new QNBaseViewController;
        auto *view = new ECFilterTitleView(QRect(0, 0, 150, 44), page);
        m_stage.push(page);
        view->move((page->width() - 150) / 2, 0);
        view->show();
        return view;
    }

    // The list the title opened, dropped down and at rest.
    static QNFilterViewController *openList(ECFilterTitleView *view)
    {
        if (!QNTestInput::tap(view->titleButton()))
            return nullptr;
        QNFilterViewController *list = view->filterView();
        if (!list || !QNTestRunner::waitFor([&] { return list->isVisible() && !list->isAnimating(); }))
            return nullptr;
        return list;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        m_statusBar = UIScreen_PZ::statusBarFrameHeight();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    void cleanup()
    {
        UIScreen_PZ::setStatusBarFrameHeight(m_statusBar);
        QNScreen::setBottomSafeAreaInset(0);
    }

    void titleBeforeAndAfterTheTypes()
    {
        ECFilterTitleView *view = titleOnAPage();
        QCOMPARE(view->titleButton()->currentTitle(), QString());
        QCOMPARE(view->selectedIndex(), qint64(0));
        QCOMPARE(view->arrowImageName(), QStringLiteral("BarTitle_Public_Black_down"));
        QCOMPARE(view->titleButton()->geometry(), QRect(0, 0, 150, 44));
        view->clickFiliterViewWithSelectedIndex(2, QStringLiteral("换货"));
        view->addTitleListArray(kFtvTitles);
        // Whatever the types, the handed-over list shows the first type's own title.
        QCOMPARE(view->titleButton()->currentTitle(), QStringLiteral("售后订单"));
        QCOMPARE(view->titleArray(), kFtvTitles);
        QCOMPARE(view->selectedIndex(), qint64(2));
    }

    // The list's top: the status bar (or what a hidden one leaves on the device) plus the bar.
    void listTop_data()
    {
        QTest::addColumn<double>("statusBar");
        QTest::addColumn<bool>("notched");
        QTest::addColumn<double>("top");
        QTest::newRow("shown, 20 high") << 20.0 << false << 64.0;
        QTest::newRow("shown, 44 high, notched") << 44.0 << true << 88.0;
        QTest::newRow("hidden, notched") << 0.0 << true << 88.0;
        QTest::newRow("hidden, not notched") << 0.0 << false << 64.0;
    }
    void listTop()
    {
        QFETCH(double, statusBar);
        QFETCH(bool, notched);
        QFETCH(double, top);
        UIScreen_PZ::setStatusBarFrameHeight(statusBar);
        QNScreen::setBottomSafeAreaInset(notched ? 34 : 0);
        ECFilterTitleView *view = titleOnAPage();
        view->addTitleListArray(kFtvTitles);
        QNFilterViewController *list = openList(view);
        QVERIFY(list);
        QCOMPARE(list->insets().top, top);
        QCOMPARE(list->slideDirection(), qint64(0));
        QCOMPARE(view->arrowImageName(), QStringLiteral("BarTitle_Public_Black_up"));
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 3);
    }

    // A choice: the button's title ("售后订单" for the first type), the delegate told the index
    // and the title as chosen, the arrow down again, the choice pre-selected next time.
    void choices_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a later type") << 2 << QStringLiteral("换货");
        QTest::newRow("the first type") << 0 << QStringLiteral("售后订单");
    }
    void choices()
    {
        QFETCH(int, row);
        QFETCH(QString, shown);
        ECFilterTitleView *view = titleOnAPage();
        FtvDelegate delegate;
        view->setDelegate(&delegate);
        view->addTitleListArray(kFtvTitles);
        if (row == 0) {
            // Start from another type, so that choosing the first one changes something.
            view->clickFiliterViewWithSelectedIndex(1, kFtvTitles.at(1));
            delegate.chosen.clear();
        }
        QNFilterViewController *list = openList(view);
        QVERIFY(list);
        QN_TAP_ROW(list->tableView(), {0, row});
        QTRY_VERIFY(!view->filterView() || !view->filterView()->isVisible());
        QCOMPARE(view->titleButton()->currentTitle(), shown);
        QCOMPARE(view->selectedIndex(), qint64(row));
        QCOMPARE(delegate.chosen.size(), 1);
        QCOMPARE(delegate.chosen.constFirst().first, qint64(row));
        QCOMPARE(delegate.chosen.constFirst().second, kFtvTitles.at(row));
        QCOMPARE(view->arrowImageName(), QStringLiteral("BarTitle_Public_Black_down"));

        QNFilterViewController *again = openList(view);
        QVERIFY(again);
        QCOMPARE(again->selectedIndex(), qint64(row));
    }

    // Without a delegate (or with one gone) only the button changes.
    void choiceWithoutADelegate()
    {
        ECFilterTitleView *view = titleOnAPage();
        view->addTitleListArray(kFtvTitles);
        {
            FtvDelegate gone;
            view->setDelegate(&gone);
        }
        QVERIFY(!view->delegate());
        QNFilterViewController *list = openList(view);
        QVERIFY(list);
        QN_TAP_ROW(list->tableView(), {0, 1});
        QTRY_VERIFY(!view->filterView() || !view->filterView()->isVisible());
        QCOMPARE(view->titleButton()->currentTitle(), QStringLiteral("退款"));
        QCOMPARE(view->selectedIndex(), qint64(1));
    }

    // Closed by a tap beside the list: title and choice as they were, the arrow down.
    void closedWithoutAChoice()
    {
        ECFilterTitleView *view = titleOnAPage();
        FtvDelegate delegate;
        view->setDelegate(&delegate);
        view->addTitleListArray(kFtvTitles);
        view->clickFiliterViewWithSelectedIndex(1, kFtvTitles.at(1));
        delegate.chosen.clear();
        QNFilterViewController *list = openList(view);
        QVERIFY(list);
        QCOMPARE(view->arrowImageName(), QStringLiteral("BarTitle_Public_Black_up"));
        QN_TAP(list, QPoint(list->width() / 2, list->height() - 40));
        QTRY_VERIFY(!view->filterView() || !view->filterView()->isVisible());
        QCOMPARE(view->titleButton()->currentTitle(), QStringLiteral("退款"));
        QCOMPARE(view->selectedIndex(), qint64(1));
        QVERIFY(delegate.chosen.isEmpty());
        QCOMPARE(view->arrowImageName(), QStringLiteral("BarTitle_Public_Black_down"));
    }
};

QN_TEST_MAIN(tst_ECFilterTitleView)
#include "tst_ECFilterTitleView.moc"

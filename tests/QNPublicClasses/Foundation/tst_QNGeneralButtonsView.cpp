/*
 * Exercises a bar of action buttons built from a list of models: which buttons appear and in what
 * order, what a tap reports, where the bar docks, how buttons are coloured, and how server data
 * fills a model. Style 0 is the large bar, which stores the caller's list reversed; style 1 is the
 * compact bar, which keeps the order and moves what does not fit into a pop-up list behind a "更多"
 * button. Where a test sets an action block, the block records its arguments in a local list for
 * comparison. Each test gets a fresh page in one shared window, and cleanup removes open pop-up
 * lists and the page.
 */
#include "QNTestMain.h"
#include "PZThemeManager.h"
#include "QNGeneralButtonsView.h"
#include "QNModelMapper.h"
#include "QNMorePopCell.h"
#include "QNMorePopView.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "QNTestLines.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// The caller's list: model k is titled "操作k" with the code "opk".
QList<QNGeneralButtonsModel> generalButtonsCallerModels(int count, qint64 type = QNGeneralButtonTypeNormal)
{
    // The number in title and code is the caller's position, so a tap can be traced back to its
    // model whatever order the bar stores the list in.
    QList<QNGeneralButtonsModel> models;
    for (int k = 0; k < count; ++k)
        models << QNGeneralButtonsModel::model(QStringLiteral("操作%1").arg(k), QStringLiteral("op%1").arg(k), type);
    return models;
}

// What one call of the action block delivered. The code tells which model was tapped, so the index
// can be checked against it independently.
struct GeneralButtonsTap
{
    qint64 index = -1;
    QString operationType;
};
} // namespace

class tst_QNGeneralButtonsView : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    // Parent of the bars. It is replaced for each test, so a test may leave its bars on it.
    QWidget *m_page = nullptr;

    // Docks a bar with count models at the bottom of the page. The action block keeps the bare
    // taps pointer, so that list must live as long as buttons can still be tapped. An empty frame
    // is enough, because addSuperView with one argument positions the bar itself.
    QNGeneralButtonsView *dock(qint64 style, int count, QList<GeneralButtonsTap> *taps)
    {
        auto *bar = QNGeneralButtonsView::buttonsViewWithFrame(QRect(), style, generalButtonsCallerModels(count));
        bar->addSuperView(m_page);
        bar->setActionBlock([taps](qint64 index, const QNGeneralButtonsModel &model) {
            taps->append({index, model.operationType});
        });
        return bar;
    }

private slots:
    void initTestCase()
    {
        QNScreen::setMainScreenSize(QSizeF(375, 812));
        // Several tests look colours up by name, so the colour map has to be loaded before them.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void init()
    {
        m_page = new QWidget(m_window.get());
        m_page->setGeometry(m_window->rect());
        // A child added to a window that is already visible stays hidden until it is shown, and
        // the isVisible checks on bars and lines depend on the page being visible.
        m_page->show();
    }

    void cleanup()
    {
        // A test that fails midway can leave its pop-up list open. Lists go first, then the page
        // with the bar they were opened from.
        for (QNMorePopView *pop : QNMorePopView::shownPopViews())
            delete pop;
        delete m_page;
        m_page = nullptr;
        // The notched rows of docking set 34, which would raise the height of bars docked by later
        // tests.
        QNScreen::setBottomSafeAreaInset(0);
    }

    // Every tap reports count − 1 − p for the tapped model's stored position p, so the page's
    // count − 1 − index is the position in its own list (style 0 reverses the list it stores).
    void tapReportsIndex_data()
    {
        QTest::addColumn<qint64>("style");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("titlesRightToLeft");
        QTest::addColumn<QList<int>>("callerPositions"); // of the shown buttons, right to left

        QTest::newRow("large, one") << qint64(0) << 1 << QStringList{"操作0"} << QList<int>{0};
        QTest::newRow("large, two") << qint64(0) << 2 << QStringList{"操作1", "操作0"} << QList<int>{1, 0};
        // The large bar shows two buttons at most here: of three models, the caller's first,
        // position 0, gets none.
        QTest::newRow("large, three shows the last two") << qint64(0) << 3 << QStringList{"操作2", "操作1"} << QList<int>{2, 1};
        QTest::newRow("compact, one") << qint64(1) << 1 << QStringList{"操作0"} << QList<int>{0};
        QTest::newRow("compact, three") << qint64(1) << 3 << QStringList{"操作0", "操作1", "操作2"} << QList<int>{0, 1, 2};
        QTest::newRow("compact, four") << qint64(1) << 4 << QStringList{"操作0", "操作1", "操作2", "操作3"}
                                       << QList<int>{0, 1, 2, 3};
        // Four models still fit. From five on, the fourth place goes to "更多", so three models keep
        // a button and the rest wait in the pop-up list: two of five, three of six.
        QTest::newRow("compact, six") << qint64(1) << 6 << QStringList{"操作0", "操作1", "操作2", "更多"} << QList<int>{0, 1, 2};
        QTest::newRow("compact, five") << qint64(1) << 5 << QStringList{"操作0", "操作1", "操作2", "更多"} << QList<int>{0, 1, 2};
    }

    void tapReportsIndex()
    {
        QFETCH(qint64, style);
        QFETCH(int, count);
        QFETCH(QStringList, titlesRightToLeft);
        QFETCH(QList<int>, callerPositions);

        QList<GeneralButtonsTap> taps;
        QNGeneralButtonsView *bar = dock(style, count, &taps);
        QList<QNGeneralButtonsViewButton *> buttons = bar->findChildren<QNGeneralButtonsViewButton *>();
        QCOMPARE(buttons.size(), titlesRightToLeft.size());
        // findChildren returns the order of the children, which need not be the order on screen,
        // so the buttons are sorted with the rightmost first.
        std::sort(buttons.begin(), buttons.end(), [](QWidget *a, QWidget *b) { return a->x() > b->x(); });
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(buttons.at(i)->currentTitle(), titlesRightToLeft.at(i));
        // callerPositions is one shorter than the titles when "更多" is shown, so this loop does not
        // tap that button.
        for (int i = 0; i < callerPositions.size(); ++i) {
            QN_TAP(buttons.at(i));
            QCOMPARE(taps.size(), i + 1);
            QCOMPARE(taps.last().operationType, QStringLiteral("op%1").arg(callerPositions.at(i)));
            // Example with three models: in the large bar the caller's position 2 is stored at 0
            // and reports 3 − 1 − 0 = 2. In the compact bar position 0 is stored at 0 and reports
            // 2 as well.
            const int position = callerPositions.at(i);
            // Style 0 reports the caller's position; the compact bar its mirror.
            QCOMPARE(taps.last().index, style == 0 ? position : count - 1 - position);
        }
        // Taps on ordinary buttons must not open the pop-up list.
        QVERIFY(QNMorePopView::shownPopViews().isEmpty());
    }

    void overflowRows_data()
    {
        QTest::addColumn<int>("count");
        // Five is the smallest count that overflows and gives two rows; eight gives five.
        QTest::newRow("five") << 5;
        QTest::newRow("six") << 6;
        QTest::newRow("eight") << 8;
    }

    void overflowRows()
    {
        QFETCH(int, count);
        QList<GeneralButtonsTap> taps;
        QNGeneralButtonsView *bar = dock(1, count, &taps);
        // Every row, one showing of the list each.
        for (int row = 0; row < count - 3; ++row) {
            // Looked up again in each round, since the previous tap on a row closed the list.
            // Index 3 is the fourth place in the bar, which holds "更多" and not model 3.
            QNGeneralButtonsViewButton *more = bar->getButtonWithIndex(3);
            QVERIFY(more);
            QCOMPARE(more->currentTitle(), QStringLiteral("更多"));
            QN_TAP(more);
            QCOMPARE(QNMorePopView::shownPopViews().size(), 1);
            QNMorePopView *pop = QNMorePopView::shownPopViews().constFirst();
            QWidget *list = pop->listView();
            QN_SETTLE(list);
            // The rest of the list, last model first, 50 points a row, above the docked bar.
            QCOMPARE(list->height(), 50 * (count - 3));
            QCOMPARE(list->width(), 130);
            // The list's bottom edge meets the bar's top edge, and its left edge lies 15 in from
            // the bar's. Both are mapped to the window so they can be compared.
            const QPoint barTopLeft = bar->mapTo(m_window.get(), QPoint(0, 0));
            QCOMPARE(list->mapTo(m_window.get(), QPoint(0, 0)), QPoint(barTopLeft.x() + 15, barTopLeft.y() - list->height()));
            QNTableViewCell *cell = pop->tableView()->cellForRowAtIndexPath({0, row});
            QVERIFY(cell);
            // Rows run backwards through the models. With six, rows 0, 1 and 2 hold positions 5, 4
            // and 3, and the loop ends before the three models that have buttons of their own.
            const int caller = count - 1 - row;
            QCOMPARE(qobject_cast<QNMorePopCell *>(cell)->titleNameLabel()->text(), QStringLiteral("操作%1").arg(caller));
            QN_TAP(cell);
            QCOMPARE(taps.size(), row + 1);
            QCOMPARE(taps.last().operationType, QStringLiteral("op%1").arg(caller));
            // Turning the index back gives the caller's position. Position 5 of six reports 0, so
            // for these rows the reported index equals the row number.
            QCOMPARE(count - 1 - taps.last().index, qint64(caller));
            // Checked without waiting, so the list has to be gone by the time the tap returns.
            QVERIFY(QNMorePopView::shownPopViews().isEmpty());
        }
    }

    void overflowClosesOnTouchOutside()
    {
        QList<GeneralButtonsTap> taps;
        QNGeneralButtonsView *bar = dock(1, 6, &taps);
        // Set before the list is opened; the cells built for it must then use this colour.
        bar->setPopCellTextColor(Qt::red);
        QN_TAP(bar->getButtonWithIndex(3));
        // value(0) gives null when no list is open, which the next check catches before the
        // pointer is used.
        QNMorePopView *pop = QNMorePopView::shownPopViews().value(0);
        QVERIFY(pop);
        auto *cell = qobject_cast<QNMorePopCell *>(pop->tableView()->cellForRowAtIndexPath({0, 0}));
        QCOMPARE(cell->titleNameLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
        // The list is 130 wide and starts 15 from the left, so x 300 is beside it whatever its
        // height. Closing this way must not reach the action block.
        QN_TAP(pop, QPoint(300, 100));
        QVERIFY(QNMorePopView::shownPopViews().isEmpty());
        QVERIFY(taps.isEmpty());
    }

    // A bar in the upper half of the window opens its list downwards, 1 point below itself.
    void overflowBelowAnUpperBar()
    {
        QList<GeneralButtonsTap> taps;
        auto *bar = QNGeneralButtonsView::buttonsViewWithFrame(QRect(), 1, generalButtonsCallerModels(7));
        // The call with three arguments does not dock the bar, so it stays where setGeometry puts
        // it: at y 120, in the upper half of the 812-point window.
        bar->addSuperView(m_page, 1, QColor());
        bar->setGeometry(0, 120, 375, 50);
        bar->setActionBlock([&taps](qint64 index, const QNGeneralButtonsModel &model) { taps.append({index, model.operationType}); });
        QN_TAP(bar->getButtonWithIndex(3));
        QNMorePopView *pop = QNMorePopView::shownPopViews().value(0);
        QVERIFY(pop);
        // Seven models leave 7 − 3 = 4 rows, so the list is 200 high and starts at y 171.
        QCOMPARE(pop->listView()->geometry(), QRect(15, 120 + 50 + 1, 130, 4 * 50));
        // The rows hold positions 6, 5, 4 and 3, so row 3 is the last one and belongs to op3.
        QN_TAP(pop->tableView()->cellForRowAtIndexPath({0, 3}));
        QCOMPARE(taps.size(), 1);
        QCOMPARE(taps.last().operationType, QStringLiteral("op3"));
        QCOMPARE(taps.last().index, qint64(7 - 1 - 3));
    }

    void docking_data()
    {
        QTest::addColumn<qint64>("style");
        QTest::addColumn<double>("safeArea");
        QTest::addColumn<double>("viewHeight");
        QTest::newRow("compact") << qint64(1) << 0.0 << 50.0;
        QTest::newRow("large") << qint64(0) << 0.0 << 60.0;
        // viewHeight is the height of the bar plus the safe area: 50 + 34 = 84 here, and 60 + 34 =
        // 94 for the large bar.
        QTest::newRow("compact, notched") << qint64(1) << 34.0 << 84.0;
        QTest::newRow("large, notched") << qint64(0) << 34.0 << 94.0;
    }

    void docking()
    {
        QFETCH(qint64, style);
        QFETCH(double, safeArea);
        QFETCH(double, viewHeight);
        // Has to come before dock, so that the inset is known when the bar is placed.
        QNScreen::setBottomSafeAreaInset(safeArea);
        QList<GeneralButtonsTap> taps;
        QNGeneralButtonsView *bar = dock(style, 2, &taps);
        QCOMPARE(bar->viewHeight(), viewHeight);
        QWidget *bg = bar->bgView();
        QVERIFY(bg && bg->isVisible());
        // The background covers the whole viewHeight, while the bar keeps its own height at the
        // top of it. In the notched compact case the background starts at 728 and the bar ends at
        // 778, leaving 34 points below.
        QCOMPARE(bg->geometry(), QRect(0, 812 - int(viewHeight), 375, int(viewHeight)));
        QCOMPARE(bar->geometry(), QRect(0, 0, 375, style == 0 ? 60 : 50));
        // The buttons sit above the home-indicator area: 30 points high in a compact bar, 40 in a large one.
        for (QNGeneralButtonsViewButton *button : bar->findChildren<QNGeneralButtonsViewButton *>()) {
            QN_REACHABLE(button);
            QCOMPARE(button->height(), style == 0 ? 40 : 30);
            // mapTo turns the button's lower edge into window coordinates. With a safe area of 34
            // it must not pass 778.
            QVERIFY(button->mapTo(m_window.get(), QPoint(0, button->height())).y() <= 812 - int(safeArea));
        }
        // The page resizes: the dock follows its bottom.
        m_page->resize(375, 600);
        // Compared right after the resize, so the dock has to follow at once and not on a later
        // pass of the event loop: it moves to 600 − 84 = 516 in the notched compact case.
        QCOMPARE(bg->geometry(), QRect(0, 600 - int(viewHeight), 375, int(viewHeight)));
    }

    void layoutFromTheRight()
    {
        QList<GeneralButtonsTap> taps;
        // Three compact buttons of 80 points from the right, 10 apart, the caller's first rightmost.
        QNGeneralButtonsView *three = dock(1, 3, &taps);
        // Each step of 90 is a button's width plus the gap, so the left edges are 280, 190 and
        // 100.
        for (int p = 0; p < 3; ++p)
            QCOMPARE(three->getButtonWithIndex(p)->geometry(), QRect(375 - 15 - p * 90 - 80, 10, 80, 30));
        // Half the height of 30, which makes the button's ends fully round.
        QCOMPARE(three->getButtonWithIndex(0)->cornerRadius(), 15.0);
        QVERIFY(three->topLine()->isVisible());
        // The line's widget is 1 high, but the stroke painted in it is thinner. The next check
        // therefore measures it on an image drawn at a ratio of 2.
        QCOMPARE(three->topLine()->geometry(), QRect(0, 0, 375, 1));
        // Half a point of "kAssist_seven": one device pixel at a ratio of 2.
        QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(three, 2),
                                        PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven"))),
                 1);
        three->setIsHideTopLine(true);
        QVERIFY(!three->topLine()->isVisible());
        // Removes this dock before the next bar takes the same place at the bottom of the page.
        delete three->bgView();

        // One large button: screen width − 30, 15 from the right edge, radius 20.
        QNGeneralButtonsView *one = dock(0, 1, &taps);
        QCOMPARE(one->getButtonWithIndex(0)->geometry(), QRect(15, 10, 345, 40));
        QCOMPARE(one->getButtonWithIndex(0)->cornerRadius(), 20.0);
        // The large bar has no top line, so topLine() is null there and must be checked before
        // use.
        QVERIFY(!one->topLine());
        delete one->bgView();

        // Four compact buttons fill the width.
        QNGeneralButtonsView *four = dock(1, 4, &taps);
        // (375 − 2 × 15 − 3 × 10) / 4 = 78.75. Widget geometry is in whole pixels, so a difference
        // of up to 1 is accepted.
        QVERIFY(qAbs(four->getButtonWithIndex(0)->width() - 78.75) <= 1);
        QVERIFY(qAbs(four->getButtonWithIndex(3)->x() - 15) <= 1);
        // An index outside the buttons gives null, both past the end and below zero.
        QVERIFY(!four->getButtonWithIndex(4));
        QVERIFY(!four->getButtonWithIndex(-1));
    }

    // An empty list is valid input for both styles: the bars dock at their usual heights without a
    // button, not even "更多", and the compact one still draws its top line.
    void noModels()
    {
        QList<GeneralButtonsTap> taps;
        QNGeneralButtonsView *compact = dock(1, 0, &taps);
        QVERIFY(compact->findChildren<QNGeneralButtonsViewButton *>().isEmpty());
        QVERIFY(compact->topLine()->isVisible());
        QCOMPARE(compact->viewHeight(), 50.0);
        QNGeneralButtonsView *large = dock(0, 0, &taps);
        QVERIFY(large->findChildren<QNGeneralButtonsViewButton *>().isEmpty());
        QCOMPARE(large->viewHeight(), 60.0);
    }

    void looksAndTypes()
    {
        const QColor brand = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
        const QColor pale(0xBD, 0xDB, 0xFF);
        // Four is the most the compact bar shows without "更多", so each model gets its own button
        // and can be reached by its position.
        QList<QNGeneralButtonsModel> models = generalButtonsCallerModels(4);
        models[0].generalButtonType = QNGeneralButtonTypePale;
        models[1].generalButtonType = QNGeneralButtonTypeOutlined;
        models[2].generalButtonType = QNGeneralButtonTypeFilled;
        // Together with the filled type this selects the gradient that is checked further down.
        models[2].appearanceStyle = 1;
        // With this type the button takes its title, border and background colours from the model,
        // as the checks on the custom button show.
        models[3].generalButtonType = 7;
        models[3].titleColor = Qt::darkGreen;
        models[3].boderColor = Qt::darkRed;
        models[3].backgroundColor = Qt::yellow;
        auto *bar = QNGeneralButtonsView::buttonsViewWithFrame(QRect(), 1, models);
        bar->addSuperView(m_page);
        QList<GeneralButtonsTap> taps;
        bar->setActionBlock([&taps](qint64 index, const QNGeneralButtonsModel &model) { taps.append({index, model.operationType}); });

        QNGeneralButtonsViewButton *paleButton = bar->getButtonWithoperationType(QStringLiteral("op0"));
        QCOMPARE(paleButton->layerBackgroundColor(), pale);
        QCOMPARE(paleButton->titleColorForState(QNControlState::Normal), QColor(Qt::white));
        // Pale only looks disabled: the tap still arrives.
        QN_TAP(paleButton);
        QCOMPARE(taps.size(), 1);
        QCOMPARE(taps.last().operationType, QStringLiteral("op0"));
        // Switched to filled: the brand colour, the title stays white.
        bar->setBtn(paleButton, QNGeneralButtonTypeFilled);
        QCOMPARE(paleButton->layerBackgroundColor(), brand);
        QCOMPARE(paleButton->titleColorForState(QNControlState::Normal), QColor(Qt::white));
        // setBtn also writes the new type into the stored model, so button and model stay in step.
        // Position 0 is the caller's first model, because the compact bar does not reverse the
        // list.
        QCOMPARE(bar->buttonsModels().at(0).generalButtonType, QNGeneralButtonTypeFilled);

        QNGeneralButtonsViewButton *outlined = bar->getButtonWithIndex(1);
        QCOMPARE(outlined->titleColorForState(QNControlState::Normal), brand);
        QCOMPARE(outlined->borderColor(), brand);
        QCOMPARE(outlined->borderWidth(), 0.5);

        // The gradient look paints a left-to-right image from light to deep blue.
        QNGeneralButtonsViewButton *gradient = bar->getButtonWithIndex(2);
        const QImage image = gradient->backgroundImageForState(QNControlState::Normal);
        QVERIFY(!image.isNull());
        // Sampled a twentieth in from each side at mid-height. Less red on the right means a
        // deeper blue there; the exact colours are left open.
        const QColor left = image.pixelColor(image.width() / 20, image.height() / 2);
        const QColor right = image.pixelColor(image.width() * 19 / 20, image.height() / 2);
        QVERIFY(left.red() > right.red());
        // Back to pale: no gradient left over the pale colour.
        bar->setBtn(gradient, QNGeneralButtonTypePale);
        QVERIFY(gradient->backgroundImageForState(QNControlState::Normal).isNull());
        QCOMPARE(gradient->layerBackgroundColor(), pale);

        QNGeneralButtonsViewButton *custom = bar->getButtonWithIndex(3);
        QCOMPARE(custom->titleColorForState(QNControlState::Normal), QColor(Qt::darkGreen));
        QCOMPARE(custom->borderColor(), QColor(Qt::darkRed));
        QCOMPARE(custom->layerBackgroundColor(), QColor(Qt::yellow));

        // An unknown code gives null, so callers have to check the result.
        QVERIFY(!bar->getButtonWithoperationType(QStringLiteral("nothing")));
    }

    // Two models may share a code. The lookup returns the first match in stored order, so the
    // button found depends on how the bar stores the list.
    void duplicateCodeFindsFirstStored()
    {
        QList<QNGeneralButtonsModel> models = generalButtonsCallerModels(2);
        models[0].operationType = QStringLiteral("same");
        models[1].operationType = QStringLiteral("same");
        auto *bar = QNGeneralButtonsView::buttonsViewWithFrame(QRect(), 0, models);
        bar->addSuperView(m_page);
        // Style 0 stores the list reversed: the caller's last model comes first.
        QCOMPARE(bar->getButtonWithoperationType(QStringLiteral("same"))->currentTitle(), QStringLiteral("操作1"));
    }

    // A bar without an action block must accept a tap and do nothing. Added with three arguments,
    // it is a direct child of the page, and its viewHeight stays 0 although it is 50 high.
    void noCallbackDoesNothing()
    {
        auto *bar = QNGeneralButtonsView::buttonsViewWithFrame(QRect(), 1, generalButtonsCallerModels(2));
        bar->addSuperView(m_page, 1, QColor());
        bar->setGeometry(0, 100, 375, 50);
        QCOMPARE(bar->parentWidget(), m_page);
        QCOMPARE(bar->viewHeight(), 0.0);
        QN_TAP(bar->getButtonWithIndex(0));
        QVERIFY(QNMorePopView::shownPopViews().isEmpty());
    }

    void modelFromServerKeys_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("operationType");
        QTest::addColumn<qint64>("type");
        QTest::newRow("own keys") << QByteArray(R"({"title":"发货","operationType":"ship","generalButtonType":1})")
                                  << "发货" << "ship" << qint64(1);
        // The type arrives as the text "3" under its second key and still has to become the number
        // 3.
        QTest::newRow("second keys") << QByteArray(R"({"optName":"取消订单","operate":"cancel","buttonStyle":"3"})")
                                     << "取消订单" << "cancel" << qint64(3);
        // buttonType feeds the operation code, not the button type: the number 7 becomes the text
        // "7", and the type keeps its default of 0.
        QTest::newRow("third keys") << QByteArray(R"({"buttonText":"备注","buttonType":7})") << "备注" << "7" << qint64(0);
        // The model's own order of keys decides, not their order in the JSON: title beats optName
        // and operate beats buttonType, although both losers come first in the text.
        QTest::newRow("first present wins") << QByteArray(R"({"optName":"B","title":"A","buttonType":"x","operate":"y"})")
                                            << "A" << "y" << qint64(0);
        // An array cannot become a title, nor an object a number. Those fields keep empty text and
        // 0, and the mapping still returns a model.
        QTest::newRow("wrong kinds keep defaults") << QByteArray(R"({"title":[1],"generalButtonType":{"a":1}})") << ""
                                                   << "" << qint64(0);
    }

    void modelFromServerKeys()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, title);
        QFETCH(QString, operationType);
        QFETCH(qint64, type);
        const auto model = QNModelMapper::map<QNGeneralButtonsModel>(QJsonDocument::fromJson(json).object());
        QCOMPARE(model.title, title);
        QCOMPARE(model.operationType, operationType);
        QCOMPARE(model.generalButtonType, type);
    }
};

QN_TEST_MAIN(tst_QNGeneralButtonsView)
#include "tst_QNGeneralButtonsView.moc"

// A multi-level custom field chosen level by level against the sandbox's option trees: each
// level loads under the choice above it, a new choice above starts the levels below over, an
// empty level says so, the deepest choice closes the pop-up and hands back the path; a one-level
// field has no tabs; a path chosen before is shown again, and the backdrop closes without an
// answer.

#include "QNTestMain.h"
#include "ECCustomFieldPageController.h"
#include "ECCustomFieldPageList.h"
#include "ECCustomFieldPageListCell.h"
#include "ECOBMoreLevelCustomFieldViewController.h"
#include "ECTestCart.h"
#include "ECTestStore.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTestEvents.h"
#include "QNTestInput.h"
#include "QNSVP.h"
#include "QNLine.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kMlOptionApi = QStringLiteral("ZODud.billing.queryCustomOptionIfoToC");

// Builds the parameters of a field with the given number of levels. The first level names its
// parent, 0, because nothing is chosen above it; the others get theirs from the choice made. With
// levels = 3 the list is {1, parent 0}, {2}, {3}.
QVariantMap mlTreeParams(qint64 id, int levels, const QString &title)
{
    QVariantList titles{QVariantMap{{"level", 1}, {"parentId", 0}}};
    for (int i = 2; i <= levels; ++i)
        titles.append(QVariantMap{{"level", i}});
    return {{"title", title}, {"id", id}, {"level", levels}, {"titleInfoList", titles}};
}

// The names are in option order, so the index of a name is its row in the table. tapOption() and
// markOf() both depend on this.
QStringList mlNames(ECCustomFieldPageList *list)
{
    QStringList names;
    for (const ECCustomFieldPageListModel &option : list->viewModel()->options())
        names << option.optionName;
    return names;
}
} // namespace

class tst_ECOBMoreLevelCustomField : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Every answer of a pop-up is kept in order and init() empties the list. Its size thus tells
    // "no answer yet" from "answered once".
    QList<QVariantMap> m_answers;
    // This is the page the pop-ups are shown from. init() pushes a new one for each case, so the
    // pointer must not be carried over from one case to the next.
    QNBaseViewController *m_page = nullptr;

    SandboxGateway *gateway() const { return m_stage.gateway(); }

    ECOBMoreLevelCustomFieldViewController *openPop(const QVariantMap &params)
    {
        // The callback writes into this object's list, which outlives the pop-up. The helper
        // returns once the title has settled, which says nothing about the options: those load
        // separately and have to be waited for.
        auto *pop = ECOBMoreLevelCustomFieldViewController::controllerWithParams(
            params, [this](const QVariantMap &answer) { m_answers << answer; });
        pop->showFromParentVc(m_page);
        if (!QNTestInput::settle(pop->titleLabel()))
            return nullptr;
        return pop;
    }

    static ECCustomFieldPageList *level(ECOBMoreLevelCustomFieldViewController *pop, int i)
    {
        // value() gives null for a level that does not exist instead of reading past the end of
        // the list.
        return pop->pageController()->viewModel()->pageControllers.value(i);
    }

    // Waits for the level's rows, then taps the one named `name`.
    [[nodiscard]] static bool tapOption(ECCustomFieldPageList *list, const QString &name)
    {
        // Besides the name, the wait asks that no transfer is running, so the rows are not
        // replaced between the lookup of the index and the tap. On a timeout the names present are
        // logged.
        if (!QNTestRunner::waitFor([&] { return mlNames(list).contains(name) && QNTestTransfers::running() == 0; })) {
            qWarning() << "no option" << name << "in" << mlNames(list);
            return false;
        }
        const int row = int(mlNames(list).indexOf(name));
        QNTableViewCell *cell = nullptr;
        // The cell can follow the data with a delay, so it is waited for on its own and kept
        // through the captured pointer.
        if (!QNTestRunner::waitFor([&] { return (cell = list->tableView()->cellForRowAtIndexPath({0, row})) != nullptr; }))
            return false;
        return QNTestInput::tap(cell);
    }

    [[nodiscard]] static bool tapTab(ECOBMoreLevelCustomFieldViewController *pop, int index)
    {
        QNPageMenuView *menu = pop->pageController()->menuView();
        const int n = int(menu->titles().size());
        // The middle of tab i out of n lies at width * (2i + 1) / (2n). With a width of 300 and 3
        // tabs the taps fall at 50, 150 and 250, each well inside its title even though the bar
        // keeps a margin of 10 at both ends.
        return QNTestInput::tap(menu, QPoint(menu->width() * (2 * index + 1) / (2 * n), menu->height() / 2));
    }

    static ECCustomFieldPageListCell::Mark markOf(ECCustomFieldPageList *list, const QString &name)
    {
        // None also stands for "no such cell", as indexOf() gives -1 for an unknown name. Wait for
        // the level's names before comparing with None, as the three-level case does.
        auto *cell = qobject_cast<ECCustomFieldPageListCell *>(
            list->tableView()->cellForRowAtIndexPath({0, int(mlNames(list).indexOf(name))}));
        return cell ? cell->mark() : ECCustomFieldPageListCell::Mark::None;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestCart::startStage(m_stage, m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        // The gateway is set up and the old answers are dropped before the new page is pushed, so
        // whatever the page starts already meets the state of this case.
        ECTestStore::actAsCounter(*gateway());
        m_answers.clear();
        m_page = m_stage.push(new QNBaseViewController);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    void cleanup()
    {
        QNTestEvents::settle();
        QNTestToast::clearAll();
    }

    void threeLevelsChosenOneByOne()
    {
        ECOBMoreLevelCustomFieldViewController *pop = openPop(mlTreeParams(801, 3, QStringLiteral("配送区域")));
        QVERIFY(pop);
        QCOMPARE(pop->titleLabel()->text(), QStringLiteral("配送区域"));
        // The pop-up may delete itself after the last choice, so its end is watched through a
        // guarded pointer.
        QPointer<ECOBMoreLevelCustomFieldViewController> alive(pop);
        ECCustomFieldPageController *tabs = pop->pageController();
        // Each level has its tab from the start, with a placeholder as its title. The number of
        // tabs follows the level count and not the choices made so far.
        QCOMPARE(tabs->titles(), (QStringList{"请选择", "请选择", "请选择"}));
        // The bar's content margin is 10: its titles share the width between 10 in from each end.
        QNPageMenuView *menu = tabs->menuView();
        const double item = (menu->width() - 20) / 3.0;
        QCOMPARE(menu->itemRect(0), QRectF(10, 0, item, menu->height()));
        QCOMPARE(menu->itemRect(2).right(), menu->width() - 10.0);
        QTRY_COMPARE(mlNames(level(pop, 0)), (QStringList{"浙江省", "上海市", "海外"}));
        const QJsonObject first = QNTestRequests::params(*gateway(), kMlOptionApi).last();
        QCOMPARE(first.value("pageIndex").toInt(), 1);
        QCOMPARE(first.value("pageSize").toInt(), 20);
        // The first level is asked for with id 0, the parent given in the title list, and with the
        // id of the field, 801, which marks the option tree.
        QCOMPARE(first.value("queryParameter").toObject(), (QJsonObject{{"id", 0}, {"optionBaseId", 801}, {"level", 1}}));
        // An arrow marks an option that leads to a further level. It is expected here because two
        // more levels follow.
        QCOMPARE(markOf(level(pop, 0), QStringLiteral("浙江省")), ECCustomFieldPageListCell::Mark::Arrow);

        QVERIFY(tapOption(level(pop, 0), QStringLiteral("浙江省")));
        // The choice moves on to the next tab by itself; nothing taps it here. The chosen name
        // replaces the placeholder of its own tab, and the tabs below keep theirs.
        QTRY_COMPARE(tabs->currentIndex, 1);
        QCOMPARE(tabs->titles(), (QStringList{"浙江省", "请选择", "请选择"}));
        QTRY_COMPARE(mlNames(level(pop, 1)), (QStringList{"杭州市", "宁波市"}));
        // The request for the second level carries 81001, the id of the option just chosen. The
        // level sent is 1, which is that option's own level and not the one being loaded.
        QCOMPARE(QNTestRequests::params(*gateway(), kMlOptionApi).last().value("queryParameter").toObject(),
                 (QJsonObject{{"id", 81001}, {"optionBaseId", 801}, {"level", 1}}));

        QVERIFY(tapOption(level(pop, 1), QStringLiteral("杭州市")));
        QTRY_COMPARE(tabs->currentIndex, 2);
        QTRY_COMPARE(mlNames(level(pop, 2)), (QStringList{"西湖区", "滨江区", "上城区"}));
        // The deepest level: unmarked options carry no arrow.
        QCOMPARE(markOf(level(pop, 2), QStringLiteral("西湖区")), ECCustomFieldPageListCell::Mark::None);

        QVERIFY(tapOption(level(pop, 2), QStringLiteral("滨江区")));
        // Nothing is handed back until the pop-up has gone.
        QCOMPARE(m_answers.size(), 0);
        QTRY_VERIFY(!alive || !alive->isVisible());
        QTRY_COMPARE(m_answers.size(), 1);
        const QVariantMap answer = m_answers.first();
        QCOMPARE(answer.value("className").toString(), QStringLiteral("ECCustomFieldPageController"));
        QCOMPARE(answer.value("text").toString(), QStringLiteral("浙江省/杭州市/滨江区"));
        // The path has one entry for each level, topmost first. Entry 0 is therefore the province
        // and entry 2 the district with the id 81112, the same order as in the joined text.
        const QVariantList path = answer.value("selectedCustomFields").toList();
        QCOMPARE(path.size(), 3);
        QCOMPARE(path.at(2).toMap().value("id").toLongLong(), 81112);
        QCOMPARE(path.at(0).toMap().value("optionName").toString(), QStringLiteral("浙江省"));
    }

    // A level with nothing under the choice says so; another choice above starts over below.
    void emptyLevelAndAChangeAbove()
    {
        ECOBMoreLevelCustomFieldViewController *pop = openPop(mlTreeParams(801, 3, QStringLiteral("配送区域")));
        QVERIFY(pop);
        ECCustomFieldPageController *tabs = pop->pageController();
        // This option has no children. The choice itself is accepted, and the emptiness shows up
        // when the level below has been asked for.
        QVERIFY(tapOption(level(pop, 0), QStringLiteral("海外")));
        QVERIFY(QNTestToast::appears(QStringLiteral("选项无内容，请重新选择")));
        // The pages' toast: below the centre, touches passing through.
        QTRY_VERIFY(QNSVP::isShowing() && QNSVP::lastMessage() == QStringLiteral("选项无内容，请重新选择"));
        QVERIFY(QNSVP::currentOffsetY() > 0);
        QVERIFY(QNSVP::touchesPassThrough());
        // The list is read after the request has ended, so its being empty is the answer and not a
        // load still under way.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(mlNames(level(pop, 1)).isEmpty());
        QNTestToast::clearAll();

        // The choice had moved to the second tab, so the first one is opened again to choose
        // something else.
        QVERIFY(tapTab(pop, 0));
        QTRY_COMPARE(tabs->currentIndex, 0);
        QVERIFY(tapOption(level(pop, 0), QStringLiteral("上海市")));
        // The old choice left no rows below, and the new one fills the same level. The option
        // beneath has the same name as its parent, so the titles checked further down repeat it.
        QTRY_COMPARE(mlNames(level(pop, 1)), QStringList{"上海市"});
        QVERIFY(tapOption(level(pop, 1), QStringLiteral("上海市")));
        QTRY_COMPARE(mlNames(level(pop, 2)), (QStringList{"浦东新区", "黄浦区"}));
        QCOMPARE(tabs->titles(), (QStringList{"上海市", "上海市", "请选择"}));

        // Level 1 changed after levels below were chosen: they return to "请选择" and empty.
        QVERIFY(tapTab(pop, 0));
        QTRY_COMPARE(tabs->currentIndex, 0);
        QVERIFY(tapOption(level(pop, 0), QStringLiteral("浙江省")));
        // Choosing again at the top keeps the new name and resets each tab below it, although the
        // second level had been chosen too.
        QTRY_COMPARE(tabs->titles(), (QStringList{"浙江省", "请选择", "请选择"}));
        QVERIFY(mlNames(level(pop, 2)).isEmpty());
        // The stored path is cut as well as the titles. An entry left from the old branch would
        // otherwise end up in the path handed back.
        QCOMPARE(tabs->viewModel()->selectedCustomFieldArray.size(), 1);
        QTRY_COMPARE(mlNames(level(pop, 1)), (QStringList{"杭州市", "宁波市"}));
        // No option of the deepest level was tapped in this case, so no answer may have been
        // given, however often the upper levels changed.
        QCOMPARE(m_answers.size(), 0);
    }

    // Each level's list starts under a half-point hairline in "kAssist_seven" across its top.
    void optionListHairline()
    {
        ECOBMoreLevelCustomFieldViewController *pop = openPop(mlTreeParams(801, 3, QStringLiteral("配送区域")));
        QVERIFY(pop);
        ECCustomFieldPageList *list = level(pop, 0);
        QVERIFY(list);
        // The line is found by its object name, which tells it from other lines in the list.
        auto *line = list->findChild<QNLineView *>(QStringLiteral("customOptionTopLine"));
        QVERIFY(line);
        QTRY_VERIFY(line->isVisible());
        QCOMPARE(line->points(), 0.5);
        QCOMPARE(line->color(), PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven")));
        QCOMPARE(line->geometry().topLeft(), QPoint(0, 0));
        // The line's width is compared with that of the list, after the wait for it to be visible,
        // so both have their laid-out size.
        QCOMPARE(line->width(), list->width());
    }

    // One level: no tab row; a choice completes at once.
    void oneLevelHasNoTabs()
    {
        // With one level the first choice is also the deepest, so the same rule that ends a
        // three-level path ends this one after a single tap.
        ECOBMoreLevelCustomFieldViewController *pop = openPop(mlTreeParams(802, 1, QStringLiteral("包装方式")));
        QVERIFY(pop);
        // The bar still exists but takes no height. Code that asks for the menu view gets an
        // object here too.
        QCOMPARE(pop->pageController()->menuView()->height(), 0);
        QVERIFY(tapOption(level(pop, 0), QStringLiteral("礼盒包装")));
        QTRY_COMPARE(m_answers.size(), 1);
        QCOMPARE(m_answers.first().value("text").toString(), QStringLiteral("礼盒包装"));
    }

    // Reopening a field chosen before: the names in the tabs, the marks in the lists, the first
    // level loaded at once and a deeper one when its tab is shown; the marked option does
    // nothing when tapped again.
    void reopenedPathIsShown()
    {
        // The earlier path is handed in with the key and the order used in the answer, topmost
        // level first. Each entry has the id needed to load the level below it and the name needed
        // for its tab.
        QVariantMap params = mlTreeParams(801, 3, QStringLiteral("配送区域"));
        params.insert("selectedCustomFields",
                      QVariantList{QVariantMap{{"id", 81001}, {"level", 1}, {"optionBaseId", 801}, {"optionName", "浙江省"}},
                                   QVariantMap{{"id", 81101}, {"level", 2}, {"optionBaseId", 801}, {"optionName", "杭州市"}},
                                   QVariantMap{{"id", 81111}, {"level", 3}, {"optionBaseId", 801}, {"optionName", "西湖区"}}});
        ECOBMoreLevelCustomFieldViewController *pop = openPop(params);
        QVERIFY(pop);
        ECCustomFieldPageController *tabs = pop->pageController();
        QCOMPARE(tabs->titles(), (QStringList{"浙江省", "杭州市", "西湖区"}));
        QTRY_COMPARE(mlNames(level(pop, 0)).size(), 3);
        QCOMPARE(markOf(level(pop, 0), QStringLiteral("浙江省")), ECCustomFieldPageListCell::Mark::Check);
        // The second level has its title from the path but no rows yet. Names in the tabs do not
        // mean that the lists behind them are loaded.
        QVERIFY(mlNames(level(pop, 1)).isEmpty());
        // The requests so far are counted before the tap. The comparison after it then shows
        // whether choosing the marked option again asked the server for anything.
        const int asked = int(QNTestRequests::params(*gateway(), kMlOptionApi).size());
        QVERIFY(tapOption(level(pop, 0), QStringLiteral("浙江省")));
        // The tab stays at the first level, unlike after a new choice, which would move on to the
        // second.
        QCOMPARE(tabs->currentIndex, 0);
        QCOMPARE(int(QNTestRequests::params(*gateway(), kMlOptionApi).size()), asked);

        // Showing the tab is what starts the load of its level, so the rows are waited for after
        // the tap.
        QVERIFY(tapTab(pop, 1));
        QTRY_COMPARE(mlNames(level(pop, 1)), (QStringList{"杭州市", "宁波市"}));
        // The chosen option shows a check in place of the arrow its neighbour has. Both belong to
        // the same level, and a deeper one follows.
        QCOMPARE(markOf(level(pop, 1), QStringLiteral("杭州市")), ECCustomFieldPageListCell::Mark::Check);
        QCOMPARE(markOf(level(pop, 1), QStringLiteral("宁波市")), ECCustomFieldPageListCell::Mark::Arrow);
    }

    // The backdrop closes the pop-up and hands nothing back.
    void backdropClosesWithoutAnswer()
    {
        ECOBMoreLevelCustomFieldViewController *pop = openPop(mlTreeParams(801, 3, QStringLiteral("配送区域")));
        QVERIFY(pop);
        QPointer<ECOBMoreLevelCustomFieldViewController> alive(pop);
        // The tap goes to the middle of the width, 30 below the button's top edge, where the
        // backdrop is not covered by the card.
        QN_TAP(pop->blankAreaButton(), QPoint(pop->width() / 2, 30));
        QTRY_VERIFY(!alive || !alive->isPresented());
        // The first level may still be loading when the pop-up closes. Its transfer is allowed to
        // end before the answers are counted, so a late result could not hand one back unnoticed.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(m_answers.size(), 0);
    }
};

QN_TEST_MAIN(tst_ECOBMoreLevelCustomField)
#include "tst_ECOBMoreLevelCustomField.moc"

// The statistics filter sheet as a user meets it: it slides in over the darkened window, a chip
// chosen in each group is handed back on confirming, every way of closing hands back the same
// choices, the choices are still shown at the next opening, a chip that cannot be chosen is
// refused with its toast, a second show changes nothing, a nested sheet has its back bar and a
// clear ground, and a sheet without groups hands back nothing.

#include "QNTestMain.h"
#include "ECStaticFiltrateTypeBackNaviView.h"
#include "ECStaticFiltrateTypeController.h"
#include "ECStatisticsFiltrateTypeBottomOpView.h"
#include "ECStatisticsFiltrateTypeCell.h"
#include "ECStatisticsFiltrateTypeHeader.h"
#include "ECStatisticsFiltrateTypeItem.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestToast.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Three groups as the store's selection page lists them: the visitor kinds with an unlimited
// option and one that cannot be chosen yet, the channels keyed by text, one single-option group.
const char *const kSheetGroups = R"([
  {"filterName":"访客类型","filterSort":1,"filterType":1,"fieldName":"visitorType","filterValueList":[
     {"name":"不限","value":-1,"isUnlimited":true,"isUse":true},
     {"name":"新客","value":1,"isUse":true},
     {"name":"老客","value":2,"isUse":true},
     {"name":"会员","value":3,"isUse":false}]},
  {"filterName":"渠道","filterSort":2,"filterType":1,"fieldName":"channel","filterValueList":[
     {"name":"全部","value":"all","isUnlimited":true,"isUse":true},
     {"name":"线上","value":"online","isUse":true},
     {"name":"线下","value":"offline","isUse":true}]},
  {"filterName":"时段","filterSort":3,"filterType":2,"fieldName":"period","filterValueList":[
     {"name":"全天","value":0,"isUnlimited":true,"isUse":true}]}
])";

// What an installed cell delegate hears.
struct SheetCellRecorder : ECStatisticsFiltrateTypeCellDelegate
{
    // One entry for each message, as field name, option name and section, for example "channel 线下
    // 1".
    QStringList heard;
    void itemClick(ECStatisticsFiltrateTypeCell *, const ECStatisticsFiltrateTypeItemModelPtr &selectItemModel,
                   const ECStatisticsFiltrateTypeModelPtr &typeModel, const QNIndexPath &indexPath) override
    {
        // The two texts go in with one arg call, so a percent sign and digit inside a name is not
        // taken for a placeholder; the section then fills the %3 that is left.
        heard << QStringLiteral("%1 %2 %3").arg(typeModel->fieldName, selectItemModel->name).arg(indexPath.section);
    }
};

// One call of the sheet's block, copied out. The three lists run in parallel: the same index in
// each belongs to the same option.
struct SheetResult
{
    // The flag the block was called with; it is false when the sheet had no groups to choose from.
    bool isHave = false;
    QStringList names;
    QStringList keys;
    QList<QJsonValue> values;
};
} // namespace

// Each case opens its own sheet through openSheet, which fills m_page, m_groups and m_sheet. The
// helpers below read m_sheet without a null check, so they need openSheet to have run first.
class tst_ECStaticFiltrateTypeController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // init sets this to null, which is how openSheet knows that the case has not pushed a page
    // yet.
    QPointer<QNBaseViewController> m_page;
    QPointer<ECStaticFiltrateTypeController> m_sheet;
    // The same shared models the sheet works on, kept here so that chosenCaptions knows how many
    // sections to visit.
    QList<ECStatisticsFiltrateTypeModelPtr> m_groups;
    // Grows by one entry for each call of the block, so its size tells how often the sheet
    // reported as well as what.
    QList<SheetResult> m_results;

    void pushPage() { m_page = m_stage.push(new QNBaseViewController); }

    // On the page pushed by this test, or a new one.
    ECStaticFiltrateTypeController *openSheet(bool nested = false, bool withGroups = true)
    {
        // A case that has to measure the bare page first calls pushPage itself, and the sheet then
        // opens on that page.
        if (!m_page)
            pushPage();
        // The groups are parsed afresh for each sheet, so a choice stored in the models by one
        // case cannot reach the next.
        m_groups = withGroups ? ECStatisticsFiltrateTypeModel::modelsWithJson(
                                    QJsonDocument::fromJson(QByteArray(kSheetGroups)).array())
                              : QList<ECStatisticsFiltrateTypeModelPtr>{};
        m_sheet = new ECStaticFiltrateTypeController(m_page);
        // The nesting, the groups and the block are all in place before show.
        m_sheet->setInFiltrate(nested);
        m_sheet->setFiltrateTypes(m_groups);
        // The fields are copied into a SheetResult instead of keeping the option pointers, so a
        // later opening that changes the models leaves earlier results as they were.
        m_sheet->filtrateTypeBlcok = [this](bool isHave, const QList<ECStatisticsFiltrateTypeItemModelPtr> &array) {
            SheetResult result;
            result.isHave = isHave;
            for (const auto &option : array) {
                result.names << option->name;
                result.keys << option->requestKey;
                result.values << option->value;
            }
            m_results.append(result);
        };
        m_sheet->show();
        return m_sheet;
    }

    // Each group is a section with a single row, and that row's cell holds all the group's chips:
    // chip(0, 3) is 会员. The result is null while the cell is not there or when the index is out of
    // range, so callers can wait for it with QTRY_VERIFY.
    ECStatisticsFiltrateTypeItem *chip(int section, int index) const
    {
        auto *cell = qobject_cast<ECStatisticsFiltrateTypeCell *>(
            m_sheet->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, section)));
        return cell ? cell->items().value(index) : nullptr;
    }

    // Captions of the selected chips in group order. They are read from the widgets, not from the
    // models, so this checks what the user sees.
    QStringList chosenCaptions() const
    {
        QStringList chosen;
        for (int s = 0; s < m_groups.size(); ++s) {
            auto *cell = qobject_cast<ECStatisticsFiltrateTypeCell *>(
                m_sheet->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, s)));
            // A group without a cell adds nothing, so the list comes out shorter and the
            // comparison in the calling test fails.
            if (!cell)
                continue;
            for (ECStatisticsFiltrateTypeItem *item : cell->items()) {
                if (item->isSelect())
                    chosen << item->itemLabel()->text();
            }
        }
        return chosen;
    }

    // Looked up by type anywhere below the sheet; null if the sheet has no such bar.
    QPushButton *confirmButton() const
    {
        auto *bar = m_sheet->findChild<ECStatisticsFiltrateTypeBottomOpView *>();
        return bar ? bar->confirmButton() : nullptr;
    }

    // Grabs the whole window, so the pixel includes whatever the sheet lays over the page. The
    // cases use (20, 400), which lies left of the panel's edge at 45.
    QRgb windowPixel(QPoint at) const
    {
        return m_stage.window()->grab().toImage().pixel(at);
    }

private slots:
    // When a check fails here, Qt Test runs none of the cases.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Old toasts are cleared because a leftover one could satisfy the toast check of a later case.
    void init()
    {
        m_page = nullptr;
        m_results.clear();
        QNTestToast::clearAll();
    }
    void cleanup() { QVERIFY(m_stage.reset()); }

    void chooseInEachGroupAndConfirm()
    {
        openSheet();
        QTRY_VERIFY(chip(0, 0) && chip(2, 0));
        QN_SETTLE(chip(0, 0));
        // The panel is 330 wide, so with its left edge at 45 it ends at 375.
        QCOMPARE(m_sheet->tableView()->geometry().x(), 45);
        // The group titles and the first options chosen by default.
        auto *header = qobject_cast<ECStatisticsFiltrateTypeHeader *>(m_sheet->tableView()->headerViewForSection(1));
        QVERIFY(header);
        QCOMPARE(header->titleLabel()->text(), QStringLiteral("渠道"));
        QVERIFY(!header->detailBGView()->isVisible());
        // None of the options says in the JSON that it is chosen; in each group the one selected
        // at the start is the unlimited one.
        QCOMPARE(chosenCaptions(), (QStringList{"不限", "全部", "全天"}));

        QN_TAP(chip(0, 2));
        QN_TAP(chip(1, 2));
        QN_TAP(chip(2, 0)); // already chosen: nothing changes
        QCOMPARE(chosenCaptions(), (QStringList{"老客", "线下", "全天"}));
        // Tapping chips alone reports nothing; the block runs when the sheet closes.
        QVERIFY(m_results.isEmpty());

        QN_TAP(confirmButton());
        QCOMPARE(m_results.size(), 1);
        QVERIFY(m_results.at(0).isHave);
        QCOMPARE(m_results.at(0).names, (QStringList{"老客", "线下", "全天"}));
        // The options carry no key of their own in the JSON; each key equals the fieldName of the
        // option's group.
        QCOMPARE(m_results.at(0).keys, (QStringList{"visitorType", "channel", "period"}));
        // The values keep their JSON type: 2 and 0 stay numbers, "offline" stays text. The 0 of an
        // unlimited option is handed over like any other value.
        QCOMPARE(m_results.at(0).values, (QList<QJsonValue>{QJsonValue(2), QJsonValue("offline"), QJsonValue(0)}));
        QTRY_VERIFY(!m_sheet->isVisible());
        // While shown, the sheet is a direct child of the window, as showWhileShownChangesNothing
        // counts it. Closing has to put it back under its page.
        QCOMPARE(m_sheet->parentWidget(), m_page.data());

        // The next opening shows the choices as they were left.
        m_sheet->show();
        QTRY_VERIFY(m_sheet->isVisible());
        QN_SETTLE(chip(0, 2));
        QCOMPARE(chosenCaptions(), (QStringList{"老客", "线下", "全天"}));
        QN_TAP(chip(0, 0));
        QN_TAP(confirmButton());
        QCOMPARE(m_results.size(), 2);
        // Only the first group was tapped in this round; the other two come from the first
        // opening.
        QCOMPARE(m_results.at(1).names, (QStringList{"不限", "线下", "全天"}));
    }

    void chipLookAndCellDelegate()
    {
        openSheet();
        QTRY_VERIFY(chip(1, 2));
        QN_SETTLE(chip(1, 2));
        // The style sheet is searched as text, so the colour must be spelled the same way there,
        // with the alpha first: "#ff" and then six digits.
        const QString chosen = PZThemeManager::tm_colorWithID("kMain_one").name(QColor::HexArgb);
        QVERIFY(chip(0, 0)->itemLabel()->styleSheet().contains(chosen));
        QVERIFY(!chip(0, 1)->itemLabel()->styleSheet().contains(chosen));
        // This is the option with isUse false; its colour is fully opaque, hence the leading ff.
        QVERIFY(chip(0, 3)->itemLabel()->styleSheet().contains(QStringLiteral("#ffcaccd1")));
        // Three chips fill a row of the 330-point panel.
        QCOMPARE(chip(1, 2)->geometry(), QRect(15 + 2 * (90 + 15), 0, 90, 30));

        SheetCellRecorder recorder;
        auto *cell = qobject_cast<ECStatisticsFiltrateTypeCell *>(
            m_sheet->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 1)));
        QVERIFY(cell);
        cell->setDelegate(&recorder);
        QN_TAP(chip(1, 0)); // the chosen one: no message
        QN_TAP(chip(1, 2));
        // The recorder lives on this function's stack while the cell lives on with the sheet, so
        // the cell must let go of it before the function ends.
        cell->setDelegate(nullptr);
        QCOMPARE(recorder.heard, QStringList{"channel 线下 1"});
        // A group holds one choice: selecting 线下 releases 全部.
        QVERIFY(chip(1, 2)->isSelect());
        QVERIFY(!chip(1, 0)->isSelect());
    }

    void everyCloseDeliversTheChoice_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("tap beside the panel") << "tap";
        QTest::newRow("rightward swipe") << "swipe";
        QTest::newRow("bottom bar") << "confirm";
    }
    void everyCloseDeliversTheChoice()
    {
        QFETCH(QString, how);
        openSheet();
        QTRY_VERIFY(chip(1, 1));
        QN_SETTLE(chip(1, 1));
        QN_TAP(chip(1, 1));
        // The tap lands at x 20, beside the panel. The swipe starts on the 新客 chip and moves 120
        // to the right.
        if (how == QLatin1String("tap"))
            QN_TAP(m_sheet->tapView(), QPoint(20, 400));
        else if (how == QLatin1String("swipe"))
            QN_SWIPE(chip(0, 1), QPoint(120, 0));
        else
            QN_TAP(confirmButton());
        QTRY_COMPARE(m_results.size(), 1);
        // 不限 is still chosen in the first group, so a swipe that starts on 新客 must not count as a
        // tap on it.
        QCOMPARE(m_results.at(0).names, (QStringList{"不限", "线上", "全天"}));
        QCOMPARE(m_results.at(0).keys, (QStringList{"visitorType", "channel", "period"}));
        QTRY_VERIFY(!m_sheet->isVisible());
        QVERIFY(!m_sheet->isShow());
        // Checked again once the sheet is gone, since the closing itself must not deliver a second
        // time.
        QCOMPARE(m_results.size(), 1);
    }

    void unusableOptionIsRefused()
    {
        openSheet();
        QTRY_VERIFY(chip(0, 3));
        QN_SETTLE(chip(0, 3));
        QCOMPARE(chip(0, 3)->itemLabel()->text(), QStringLiteral("会员"));
        QVERIFY(!chip(0, 3)->isUse());
        QN_TAP(chip(0, 3));
        // The toast begins with the filterName of the group the refused chip belongs to.
        QVERIFY(QNTestToast::appears(QStringLiteral("访客类型区分正在开发中，敬请期待~")));
        QCOMPARE(chosenCaptions(), (QStringList{"不限", "全部", "全天"}));
        QN_TAP(confirmButton());
        // value(0) gives an empty result if nothing was delivered, so the comparison fails without
        // reading past the end of the list.
        QCOMPARE(m_results.value(0).names, (QStringList{"不限", "全部", "全天"}));
    }

    void showWhileShownChangesNothing()
    {
        pushPage();
        QTRY_VERIFY(m_page->isVisible());
        // Has to be read before the sheet opens, which is why this case pushes the page itself.
        const QRgb before = windowPixel(QPoint(20, 400));
        openSheet();
        QTRY_VERIFY(chip(0, 0));
        QN_SETTLE(chip(0, 0));
        const QRgb darkened = windowPixel(QPoint(20, 400));
        QVERIFY(qGray(darkened) < qGray(before));
        m_sheet->show();
        int onWindow = 0;
        // A shown sheet sits directly under the window, so a second one put up by the repeated
        // show would be counted here.
        for (auto *sheet : m_stage.window()->findChildren<ECStaticFiltrateTypeController *>(Qt::FindDirectChildrenOnly))
            onWindow += sheet->isVisible() ? 1 : 0;
        QCOMPARE(onWindow, 1);
        QCOMPARE(m_sheet->tableView()->geometry().x(), 45);
        // A second dark layer would make this pixel darker still.
        QCOMPARE(windowPixel(QPoint(20, 400)), darkened);
        QN_TAP(m_sheet->tapView(), QPoint(20, 400));
        QCOMPARE(m_results.size(), 1);
        QTRY_VERIFY(!m_sheet->isVisible());
        // The exact colour from before the opening returns, so no part of the darkening stays
        // behind.
        QCOMPARE(windowPixel(QPoint(20, 400)), before);
    }

    void nestedSheetHasBackBarAndClearGround()
    {
        pushPage();
        QTRY_VERIFY(m_page->isVisible());
        const QRgb before = windowPixel(QPoint(20, 400));
        openSheet(true);
        auto *bar = qobject_cast<ECStaticFiltrateTypeBackNaviView *>(m_sheet->topNavView());
        QVERIFY(bar);
        QN_SETTLE(bar->backButton());
        // 44 taller than the status bar of the desktop window (20), the table right below it.
        QCOMPARE(bar->geometry(), QRect(45, 0, 330, 64));
        QCOMPARE(m_sheet->tableView()->geometry().y(), 64);
        // Unlike the plain sheet, a nested one leaves the ground beside the panel undarkened.
        QCOMPARE(windowPixel(QPoint(20, 400)), before);
        QN_TAP(bar->backButton());
        // The back button closes the sheet and delivers the choices too, here the untouched
        // defaults.
        QCOMPARE(m_results.size(), 1);
        QCOMPARE(m_results.at(0).names, (QStringList{"不限", "全部", "全天"}));
        QTRY_VERIFY(!m_sheet->isVisible());
    }

    void noGroupsHandsBackNothing()
    {
        openSheet(false, false);
        QN_SETTLE(confirmButton());
        QN_TAP(confirmButton());
        QCOMPARE(m_results.size(), 1);
        // The block still runs once, so the caller hears of the closing; the false flag and the
        // empty list tell it that there is nothing to apply.
        QVERIFY(!m_results.at(0).isHave);
        QVERIFY(m_results.at(0).names.isEmpty());
    }
};

QN_TEST_MAIN(tst_ECStaticFiltrateTypeController)
#include "tst_ECStaticFiltrateTypeController.moc"

// The community editor against the sandbox gateway, reached as a leader reaches it: the
// information page's "编辑" bar, a text row changed, the pay type chosen in the sheet, "保存",
// and the information page showing the change; the card number field's grouping as typed.
#include "QNTestMain.h"
#include "CTMediatorFallbackPage.h"
#include "ECGroupBuyBankListVC.h"
#include "ECGroupBuyEditInfoCells.h"
#include "ECGroupBuyEditInfoListVC.h"
#include "ECGroupBuyShowInfoCells.h"
#include "ECGroupBuyShowInfoListVC.h"
#include "ECTestStore.h"
#include "QNBaseWebViewController.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxLeaderInfo.h"
#include "Target_VAVIrezorir_GroupBuy.h"
#include "VAVIrezorir_GroupBuyModule.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The pay-type sheet as the leader sees it, over the window.
ECGroupBuyPayTypePopView *visibleSheet()
{
    // Only descendants of the top-level widgets are searched, so the sheet is found whichever
    // window it was laid over. A sheet that has been dismissed can still exist as a hidden object,
    // hence the visibility test. Null means no sheet is showing, and the cases use that answer
    // both ways: to wait for the sheet to come and to wait for it to go.
    for (QWidget *top : QApplication::topLevelWidgets())
        for (auto *sheet : top->findChildren<ECGroupBuyPayTypePopView *>())
            if (sheet->isVisible())
                return sheet;
    return nullptr;
}

// Handed over with the store in init(), so a case starts under these rights whatever ran before
// it.
const QString kGbEditRights = QStringLiteral("App#work;zoDud#work.communityshop#all;zoDud#work.communitystatistics");
} // namespace

// Drives the real pages from end to end: init() pushes a plain widget, openInfo() has the module's
// target show the information page from it, openEditor() taps through to the editor, and topPage()
// does the waiting between these steps. The cases then act by taps and typed keys, and read the
// outcome from the cells or from the view model's infoData. A case that needs a special answer
// gives it to the gateway after the editor is up, so the answer meets the request under test and
// not the ones that opened the page.
class tst_ECGroupBuyEditInfoFlow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory it is started in, so it is destroyed first and the directory
    // outlives it.
    QNPageHarness m_stage;
    // A QPointer, because the widget is handed to the navigation: if it is deleted there, this
    // turns null and does not dangle.
    QPointer<QWidget> m_start;

    // Both flags have to be down. While either is up, the top page may still be on its way in or
    // out, and a tap or a check of the top page could meet the wrong one.
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // Waits until the top page is of the wanted class, the navigation is at rest, the page's
    // loading sign is gone and no transfer is running. Gives null when that does not come about in
    // time, so a caller has to check the result before using it.
    template<class Page>
    Page *topPage()
    {
        Page *page = nullptr;
        // The cast comes first in the chain: it assigns the page anew on each poll, and a null
        // result stops the chain before isLoadingShown() is called on it.
        if (!QNTestRunner::waitFor([&] {
                return (page = qobject_cast<Page *>(nav()->topViewController())) && settled() && !page->isLoadingShown()
                       && QNTestTransfers::running() == 0;
            }))
            return nullptr;
        return page;
    }

    ECGroupBuyShowInfoListVC *openInfo()
    {
        // The target is a local that ends with this method; the page it opened is picked up from
        // the navigation afterwards, not from the call. The super controller travels as a plain
        // QObject pointer inside the variant.
        Target_VAVIrezorir_GroupBuy target;
        target.Action_ShowInfoVC({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        return topPage<ECGroupBuyShowInfoListVC>();
    }

    // The editor, opened by the information page's "编辑" bar.
    ECGroupBuyEditInfoListVC *openEditor(ECGroupBuyShowInfoListVC *info)
    {
        // A null page is accepted, so the cases can write openEditor(openInfo()) and check once: a
        // failure in either step comes out as null.
        if (!info || !QNTestInput::tap(info->editButton()))
            return nullptr;
        ECGroupBuyEditInfoListVC *editor = topPage<ECGroupBuyEditInfoListVC>();
        // The page can be on top and idle while its table still has no sections, and a row looked
        // up then would not be there.
        if (editor && !QNTestRunner::waitFor([&] { return editor->tableView()->numberOfSections() > 0; }))
            return nullptr;
        return editor;
    }

    // Scrolls before asking, since a row out of view may have no cell yet. The result is null both
    // when there is no cell and when the cell is of another class. The cases fetch the cell again
    // after a change, because a reload may have put a different one in the row.
    template<class Cell>
    static Cell *cellAt(QNTableView *table, const QNIndexPath &at)
    {
        table->scrollToRowAtIndexPath(at);
        return qobject_cast<Cell *>(table->cellForRowAtIndexPath(at));
    }

    static QString infoValue(ECGroupBuyShowInfoListVC *page, int section, const QString &key)
    {
        for (const auto &row : page->viewModel()->sections().value(section))
            if (row->key() == key)
                return row->value;
        return QStringLiteral("<none>");
    }

private slots:
    // The gateway exists once the stage has started, so the business is registered after that.
    // Animations are instant for the whole class; one case turns them on for a while, and
    // cleanup() sets them back.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        PZAnimationClock::setInstant(true);
        VAVIrezorir_GroupBuyModule::registerModule();
        CTMediatorFallbackPage::install();
    }
    void cleanupTestCase() { m_stage.finish(); }
    // The record, the toasts and the store are put in place before any page opens, so a page's
    // first requests already run under them. The widget pushed last is what openInfo() passes as
    // the super controller.
    void init()
    {
        QVERIFY(m_stage.reset());
        // Each case starts from the fixture's record, whatever an earlier case saved.
        m_stage.gateway()->service<SandboxLeaderInfo>().reset();
        QNTestToast::clearAll();
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kGbEditRights);
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    // A failed check returns from its case at once, so the instant clock is set again here and not
    // left to the case. Running transfers are waited out before the stage is reset, so that a late
    // answer does not fall into the next case.
    void cleanup()
    {
        PZAnimationClock::setInstant(true);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QNTestToast::clearAll();
        QVERIFY(m_stage.reset());
    }

    // Follows one typed value and one chosen value all the way: into the editor's rows, through
    // the save, and out again in the information page's model.
    void editAndSaveShownOnInfoPage()
    {
        ECGroupBuyShowInfoListVC *info = openInfo();
        QVERIFY(info);
        QTRY_COMPARE(info->tableView()->numberOfSections(), 3);
        ECGroupBuyEditInfoListVC *editor = openEditor(info);
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("编辑社区"));
        QNTableView *table = editor->tableView();
        // A community settling through WeChat: four sections, the link only on "微信快速结算".
        QCOMPARE(table->numberOfSections(), 4);
        // Checked before any edit, while the table still shows the record as it was loaded.
        auto *weChatHeader = qobject_cast<ECGroupBuyEditInfoListHeaderView *>(table->headerViewForSection(2));
        QVERIFY(weChatHeader);
        QCOMPARE(weChatHeader->titleLabel()->text(), QStringLiteral("微信快速结算"));
        QCOMPARE(weChatHeader->linkButton()->text(), QStringLiteral("操作提示"));
        auto *account = cellAt<ECGroupBuyweChatColleCell>(table, {2, 0});
        QVERIFY(account);
        QCOMPARE(account->updateWechatInfo()->text(), QStringLiteral("更换账号"));
        QCOMPARE(account->wechatsubNameLabel()->text(), QStringLiteral("陈团长的微信"));

        // The community's name, typed over.
        auto *name = cellAt<ECGroupBuyEditInfoListCell>(table, {0, 0});
        QVERIFY(name);
        QCOMPARE(name->keyLabel()->text(), QStringLiteral("社区名称"));
        QN_TYPE(name->valueTF(), QStringLiteral("翠苑新社区"));

        // Two pay methods: the sheet, and Alipay in place of the card rows.
        QN_TAP_ROW(table, {1, 0});
        ECGroupBuyPayTypePopView *sheet = nullptr;
        // The assignment sits inside the macro on purpose: the expression is evaluated again on
        // each retry, so the pointer is the sheet found by the last one.
        QTRY_VERIFY((sheet = visibleSheet()));
        // The sheet counts as visible as soon as it is shown, which may be before its buttons have
        // come to rest where the tap will be aimed.
        QN_SETTLE(sheet->buttonFor(1));
        QN_TAP(sheet->buttonFor(1));
        // Method 1 is Alipay and leaves three rows in section 1. Method 0, used in a later case,
        // brings back the card with six.
        QTRY_COMPARE(table->numberOfRowsInSection(1), 3);
        auto *payType = cellAt<ECGroupBuyEditInfoListJumpCell>(table, {1, 0});
        QVERIFY(payType);
        QCOMPARE(payType->valueLabel()->text(), QStringLiteral("支付宝"));
        // The sheet lies over the window, so it has to be gone before the save button beneath it
        // can take a tap.
        QTRY_VERIFY(!visibleSheet());

        QN_TAP(editor->saveButton());
        // The waits follow the order of a save: the toast, the return to the very page that opened
        // the editor, then the end of that page's loading. The name is still polled, as the new
        // value may show a moment later; once it is there, the pay type is compared directly.
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("保存成功")));
        QTRY_VERIFY(settled() && nav()->topViewController() == info);
        QTRY_VERIFY(QNTestTransfers::running() == 0 && !info->isLoadingShown());
        QTRY_COMPARE(infoValue(info, 0, QStringLiteral("社区名称")), QStringLiteral("翠苑新社区"));
        QCOMPARE(infoValue(info, 1, QStringLiteral("收款方式")), QStringLiteral("支付宝"));
    }

    // The close button, or a touch that reaches the layer anywhere off the panel's buttons.
    void sheetClosedWithoutChoice_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("close button") << "close";
        QTest::newRow("layer above the panel") << "layer";
        QTest::newRow("panel's ground between its buttons") << "panel";
    }
    void sheetClosedWithoutChoice()
    {
        // The row's word picks one of three places to tap; the outcome is the same for all of
        // them, the sheet gone and the card's rows unchanged.
        QFETCH(QString, where);
        ECGroupBuyEditInfoListVC *editor = openEditor(openInfo());
        QVERIFY(editor);
        QN_TAP_ROW(editor->tableView(), {1, 0});
        ECGroupBuyPayTypePopView *sheet = nullptr;
        QTRY_VERIFY((sheet = visibleSheet()));
        // Settled before the branches, because two of them work out their tap from the geometry of
        // the sheet and its buttons.
        QN_SETTLE(sheet->closeButton());
        if (where == QLatin1String("close")) {
            QN_TAP(sheet->closeButton());
        } else if (where == QLatin1String("layer")) {
            // Halfway across and 40 down from the sheet's top edge, which for a sheet 375 wide is
            // the point (187, 40).
            QN_TAP(sheet, QPoint(sheet->width() / 2, 40));
        } else {
            // Between the second method and the close button.
            const int gap = (sheet->buttonFor(1)->geometry().bottom() + sheet->closeButton()->geometry().top()) / 2;
            // Proves that the point hits no child of the panel. With the method's bottom at 150
            // and the close button's top at 170, the gap is 160; if a button lay there, the sheet
            // would close for another reason and the case would prove nothing.
            QVERIFY(!sheet->panel()->childAt(sheet->width() / 2, gap));
            QN_TAP(sheet->panel(), QPoint(sheet->width() / 2, gap));
        }
        // The sheet may take a moment to leave, so its going is polled; the row count after it
        // needs no wait, as nothing was chosen.
        QTRY_VERIFY(!visibleSheet());
        // Still the card rows.
        QCOMPARE(editor->tableView()->numberOfRowsInSection(1), 6);
    }

    // An edit fills again only what it changed: the pay type the whole section 1, faded in over
    // 0.25 s, a chosen bank its own row; every other row keeps its cell as it was. A mark set on
    // a row's caption shows which cells were filled again (filling sets the caption anew).
    void editsReloadOnlyTheirRows()
    {
        ECGroupBuyEditInfoListVC *editor = openEditor(openInfo());
        QVERIFY(editor);
        QNTableView *table = editor->tableView();
        // Adds a dot to the first label found in the cell and keeps the dotted text as a property
        // of that label. Filling the row sets the text without the dot while the property stays,
        // so the two no longer agree.
        const auto mark = [table](const QNIndexPath &at) {
            QNTableViewCell *cell = table->cellForRowAtIndexPath(at);
            QLabel *caption = cell ? cell->findChild<QLabel *>() : nullptr;
            if (caption) {
                caption->setText(caption->text() + QStringLiteral("·"));
                caption->setProperty("qnTestMark", caption->text());
            }
            return QPointer<QLabel>(caption);
        };
        // Three ways for a mark to be lost: the label deleted, which turns the QPointer null; the
        // text set again, so it differs from the property; or the cell hidden, as when it is put
        // aside.
        const auto marked = [](const QPointer<QLabel> &caption) {
            return caption && caption->property("qnTestMark").toString() == caption->text() && caption->isVisible();
        };
        table->scrollToRowAtIndexPath({0, 0});
        // The marks live on the cells, so the table is brought to rest at its top before they are
        // set.
        QN_SETTLE(table);
        const QPointer<QLabel> name = mark({0, 0});
        const QPointer<QLabel> logo = mark({0, 1});
        QVERIFY(name && logo);

        // The pay type: Alipay's three rows come in with a fade; section 0 stays as it was.
        PZAnimationClock::setInstant(false);
        QN_TAP_ROW(table, {1, 0});
        ECGroupBuyPayTypePopView *sheet = nullptr;
        QTRY_VERIFY((sheet = visibleSheet()));
        QN_SETTLE(sheet->buttonFor(1));
        QN_TAP(sheet->buttonFor(1));
        QTRY_COMPARE(table->numberOfRowsInSection(1), 3);
        // The row count can change before the new row has its cell, so the cell is waited for on
        // its own.
        QTRY_VERIFY(table->cellForRowAtIndexPath({1, 0}));
        // The effect is on the cell only while the fade runs, which is why this part of the case
        // needs the real clock. The animation is looked up as a child of the effect.
        auto *fade = qobject_cast<QGraphicsOpacityEffect *>(table->cellForRowAtIndexPath({1, 0})->graphicsEffect());
        QVERIFY2(fade, "the pay type's rows come in with a fade");
        auto *in = fade->findChild<QPropertyAnimation *>();
        QVERIFY(in);
        QCOMPARE(in->duration(), 250);
        // Looked at before the table is scrolled again, since a row that leaves the view may lose
        // its cell and the mark with it.
        QVERIFY(marked(name) && marked(logo));
        // When the fade is over the effect is taken off the cell, and the clock can be made
        // instant again.
        QTRY_VERIFY(!table->cellForRowAtIndexPath({1, 0})->graphicsEffect());
        PZAnimationClock::setInstant(true);
        auto *payRow = cellAt<ECGroupBuyEditInfoListJumpCell>(table, {1, 0});
        QVERIFY(payRow);
        QCOMPARE(payRow->valueLabel()->text(), QStringLiteral("支付宝"));

        // Back to the card: the bank chosen fills its own row alone, with no fade.
        QN_TAP_ROW(table, {1, 0});
        QTRY_VERIFY((sheet = visibleSheet()));
        QN_SETTLE(sheet->buttonFor(0));
        QN_TAP(sheet->buttonFor(0));
        QTRY_COMPARE(table->numberOfRowsInSection(1), 6);
        // Called for its scrolling alone: mark() takes the cell as it finds it and does not bring
        // the row into view.
        cellAt<ECGroupBuyEditInfoListJumpCell>(table, {1, 1});
        // Rows 1 and 3 are the neighbours above and below the bank's row 2, so a reload that
        // reached further than that one row would wipe a mark. They are marked after the card's
        // rows are back, because the change of pay type fills the whole section.
        const QPointer<QLabel> holder = mark({1, 1});
        const QPointer<QLabel> branch = mark({1, 3});
        QVERIFY(holder && branch);
        QN_TAP_ROW(table, {1, 2});
        ECGroupBuyBankListVC *banks = topPage<ECGroupBuyBankListVC>();
        QVERIFY(banks);
        // The page can be idle before its rows are in the table.
        QTRY_VERIFY(banks->tableView()->numberOfRowsInSection(0) >= 3);
        QN_TAP_ROW(banks->tableView(), {0, 0});
        QTRY_VERIFY(settled() && nav()->topViewController() == editor);
        auto *bankRow = cellAt<ECGroupBuyEditInfoListJumpCell>(table, {1, 2});
        QVERIFY(bankRow && !bankRow->graphicsEffect());
        // Compared with the record and not with a fixed name, since the case takes whichever bank
        // comes first.
        QCOMPARE(bankRow->valueLabel()->text(), editor->viewModel()->infoData->bankCardInfo.openingBank);
        QVERIFY(marked(holder) && marked(branch));
    }

    // The bank list over an answer it cannot read: told, no bank offered to choose (a bank
    // without its code would be saved into the card).
    void bankListIsTold_data()
    {
        // Many banks are banks still: the list's rows are made as they scroll in.
        QNTestBadAnswers::Telling telling;
        // Emptying this text makes the case for a very long list expect no message, which
        // bankListIsTold() takes as a list that must be shown.
        telling.huge.clear();
        QNTestBadAnswers::addRows(QStringLiteral("银行列表数据有误，请稍后重试"), telling);
    }
    void bankListIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECGroupBuyEditInfoListVC *editor = openEditor(openInfo());
        QVERIFY(editor);
        const QString route = QStringLiteral("VAVIrezorir.communityGroupon.getBankList");
        // Set once the editor is open, so the fault meets the bank list's request alone.
        m_stage.gateway()->setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_TAP_ROW(editor->tableView(), {1, 2});
        ECGroupBuyBankListVC *banks = topPage<ECGroupBuyBankListVC>();
        QVERIFY(banks);
        // The count has to be part of the wait: before the request goes out nothing is running and
        // nothing is loading, so the other two conditions could hold too early.
        QTRY_VERIFY(m_stage.gateway()->count(route) == 1 && QNTestTransfers::running() == 0 && !banks->isLoadingShown());
        m_stage.gateway()->clearBehaviours();
        // No message stands for an answer the list can read: its banks are there and the data
        // error is not told.
        if (message.isEmpty()) {
            QTRY_VERIFY(banks->tableView()->numberOfRowsInSection(0) > 3);
            QVERIFY(!QNTestToast::shown(QStringLiteral("银行列表数据有误，请稍后重试")));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        // No rows, and no empty-state view either: a list that could not be read must not pass for
        // a list that has no banks.
        QCOMPARE(banks->tableView()->numberOfRowsInSection(0), 0);
        QVERIFY(!banks->tableView()->isEmptyDataSetVisible());
    }

    // A dictionary without its list is no banks: an empty list, nothing told.
    void bankListWithoutItsList()
    {
        ECGroupBuyEditInfoListVC *editor = openEditor(openInfo());
        QVERIFY(editor);
        const QString route = QStringLiteral("VAVIrezorir.communityGroupon.getBankList");
        // The answer succeeds with errcode "0" and carries an empty data object. It can be read,
        // unlike those of the case before, so the error toast must stay away.
        m_stage.gateway()->setFixture(route, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{}}});
        QN_TAP_ROW(editor->tableView(), {1, 2});
        ECGroupBuyBankListVC *banks = topPage<ECGroupBuyBankListVC>();
        QVERIFY(banks);
        QTRY_VERIFY(m_stage.gateway()->count(route) == 1 && QNTestTransfers::running() == 0 && !banks->isLoadingShown());
        m_stage.gateway()->clearFixtures();
        QCOMPARE(banks->tableView()->numberOfRowsInSection(0), 0);
        QVERIFY(!QNTestToast::shown(QStringLiteral("银行列表数据有误，请稍后重试")));
    }

    void bankChosenFromList()
    {
        ECGroupBuyEditInfoListVC *editor = openEditor(openInfo());
        QVERIFY(editor);
        auto *bankRow = cellAt<ECGroupBuyEditInfoListJumpCell>(editor->tableView(), {1, 2});
        QVERIFY(bankRow);
        QCOMPARE(bankRow->keyLabel()->text(), QStringLiteral("开户银行"));
        QN_TAP_ROW(editor->tableView(), {1, 2});
        ECGroupBuyBankListVC *banks = topPage<ECGroupBuyBankListVC>();
        QVERIFY(banks);
        QCOMPARE(banks->windowTitle(), QStringLiteral("选择开户银行"));
        QTRY_VERIFY(banks->tableView()->numberOfRowsInSection(0) >= 3);
        const int count = banks->tableView()->numberOfRowsInSection(0);
        // Every parameter of the dictionary is the number 1.
        const QJsonObject sent = QNTestRequests::params(*m_stage.gateway(), QStringLiteral("VAVIrezorir.communityGroupon.getBankList")).value(0);
        // The default of -1 catches a parameter that is missing and also one sent as the string
        // "1", because toInt() does not convert strings. If no request was recorded, the object is
        // empty and the comparison fails in the same way.
        for (const char *key : {"source", "dicType", "provinceParentCode", "cityParentCode", "bankParentCode"})
            QCOMPARE(sent.value(QLatin1String(key)).toInt(-1), 1);
        // The current bank ticked, and only it.
        int ccb = -1;
        // Row by row, since cellAt() scrolls each one into view before reading it. Comparing the
        // tick's visibility with the name test checks both sides at once: the current bank must
        // have the tick and the others must not.
        for (int row = 0; row < count; ++row) {
            auto *cell = cellAt<ECGroupBuyBankListCell>(banks->tableView(), {0, row});
            QVERIFY(cell);
            QCOMPARE(cell->selectImageView()->isVisible(), cell->bankNameLabel()->text() == QStringLiteral("招商银行"));
            if (cell->bankNameLabel()->text() == QStringLiteral("中国建设银行"))
                ccb = row;
        }
        // Still -1 if the bank to be chosen was not in the list, and then there is no row to tap.
        QVERIFY(ccb >= 0);
        QN_TAP_ROW(banks->tableView(), {0, ccb});
        QTRY_VERIFY(settled() && nav()->topViewController() == editor);
        // Fetched again, as the choice fills this row anew. The name on the row and the code in
        // the record are checked apart, because a new name saved with the old code would be
        // another bank.
        bankRow = cellAt<ECGroupBuyEditInfoListJumpCell>(editor->tableView(), {1, 2});
        QVERIFY(bankRow);
        QCOMPARE(bankRow->valueLabel()->text(), QStringLiteral("中国建设银行"));
        QCOMPARE(editor->viewModel()->infoData->bankCardInfo.openingCode, QStringLiteral("CCB"));
    }

    void failedSaveKeepsTheEdits_data()
    {
        // The two answers fail differently. The first has a good errcode but a result of false and
        // no words, so the editor's own text is shown; the second has an error code, and its
        // errmsg is shown as it came.
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no true result, no message") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"result", false}}}}
                                                    << QStringLiteral("保存失败");
        QTest::newRow("refused with its words") << QJsonObject{{"errcode", "50001"}, {"errmsg", "社区名称已存在"}}
                                                << QStringLiteral("社区名称已存在");
    }
    void failedSaveKeepsTheEdits()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        ECGroupBuyEditInfoListVC *editor = openEditor(openInfo());
        QVERIFY(editor);
        // Given after the editor has opened; the name is then typed, so the refused save has
        // something to lose.
        m_stage.gateway()->setFixture(QStringLiteral("VAVIrezorir.communityGroupon.updateLeaderInfo"), answer);
        auto *name = cellAt<ECGroupBuyEditInfoListCell>(editor->tableView(), {0, 0});
        QVERIFY(name);
        QN_TYPE(name->valueTF(), QStringLiteral("翠苑三期"));
        QN_TAP(editor->saveButton());
        QTRY_VERIFY(QNTestToast::shown(toast));
        // The toast may come before the loading sign goes. After both, the answer has been dealt
        // with and a return to the information page would have begun.
        QTRY_VERIFY(!editor->isLoadingShown());
        // Still on the editor with the edit in place.
        QCOMPARE(nav()->topViewController(), editor);
        QCOMPARE(editor->viewModel()->infoData->communityName, QStringLiteral("翠苑三期"));
    }

    void hintLinkOpensOnlySafePages_data()
    {
        // An empty address means that the record's own page is kept, which comes from the gateway
        // on this machine. The other rows replace it: https opens on a foreign host, plain http
        // there does not, and neither do the script and file schemes.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the server's page on this machine") << QString() << true;
        QTest::newRow("https") << "https://help.example.com/reminder.html" << true;
        QTest::newRow("plain http elsewhere") << "http://help.example.com/reminder.html" << false;
        QTest::newRow("a script") << "javascript:alert(1)" << false;
        QTest::newRow("a local file") << "file:///etc/passwd" << false;
    }
    void hintLinkOpensOnlySafePages()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        ECGroupBuyEditInfoListVC *editor = openEditor(openInfo());
        QVERIFY(editor);
        if (!address.isEmpty())
            editor->viewModel()->infoData->reminderPage = address;
        // Section 2 carries the link, and its header is looked up after scrolling because it may
        // not exist while out of view. The address was changed in the record beforehand, so the
        // tap has to go by the new one.
        editor->tableView()->scrollToRowAtIndexPath({2, 0});
        auto *header = qobject_cast<ECGroupBuyEditInfoListHeaderView *>(editor->tableView()->headerViewForSection(2));
        QVERIFY(header);
        QN_TAP(header->linkButton());
        if (opens) {
            QTRY_VERIFY(settled() && qobject_cast<QNBaseWebViewController *>(nav()->topViewController()));
        } else {
            // A refusal gives no event to wait for, so the button is let settle and the editor
            // must still be the top page.
            QN_SETTLE(header->linkButton());
            QVERIFY(settled());
            QCOMPARE(nav()->topViewController(), editor);
        }
    }

    void cardNumberTyped_data()
    {
        // The first group takes five characters and the following ones four. Twenty characters
        // make 5 4 4 4 3 with four spaces between them, 24 in all, and there the field is full: of
        // 22 digits typed, the last two are refused. Letters and dashes count as characters, so
        // "6222a02-1" is grouped as five and four.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("19 digits: 5 4 4 4 2") << "6222021234567890123" << "62220 2123 4567 8901 23";
        QTest::newRow("20 digits fill the field") << "62220212345678901234" << "62220 2123 4567 8901 234";
        QTest::newRow("beyond 20 digits refused") << "6222021234567890123456" << "62220 2123 4567 8901 234";
        QTest::newRow("spaces dropped, other characters kept") << "6222a 02-1" << "6222a 02-1";
        QTest::newRow("five digits, no trailing space") << "12345" << "12345";
    }
    void cardNumberTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        ECGroupBuyEditInfoListVC *editor = openEditor(openInfo());
        QVERIFY(editor);
        auto *card = cellAt<ECGroupBuyEditInfoListCell>(editor->tableView(), {1, 1});
        QVERIFY(card);
        QCOMPARE(card->keyLabel()->text(), QStringLiteral("卡号"));
        QN_TYPE(card->valueTF(), typed);
        QCOMPARE(card->valueTF()->text(), shown);
        // The record keeps the digits only.
        QN_KEY(card->valueTF(), Qt::Key_Return);
        // Return ends the editing, and then the text reaches the record. The expected value is the
        // shown text without its spaces, so digits the field refused are absent here too: 22 typed
        // leave 20.
        QTRY_COMPARE(editor->viewModel()->infoData->bankCardInfo.cardNumber, QString(shown).remove(QLatin1Char(' ')));
    }

    // A deletion leaves the spaces where they stood until the next character regroups the whole
    // text; a paste into a field short of 24 characters is taken whole, what follows the 20th
    // character after one more space, and a full field takes no more.
    void cardNumberEdited()
    {
        ECGroupBuyEditInfoListVC *editor = openEditor(openInfo());
        QVERIFY(editor);
        auto *card = cellAt<ECGroupBuyEditInfoListCell>(editor->tableView(), {1, 1});
        QVERIFY(card);
        QN_TYPE(card->valueTF(), QStringLiteral("1234567890"));
        QCOMPARE(card->valueTF()->text(), QStringLiteral("12345 6789 0"));
        // The caret stands after "123", so Backspace takes the 3 and the first group is left with
        // four digits.
        card->valueTF()->setCursorPosition(3);
        QN_KEY(card->valueTF(), Qt::Key_Backspace);
        QCOMPARE(card->valueTF()->text(), QStringLiteral("1245 6789 0"));
        card->valueTF()->end(false);
        // The last argument false types into the text as it stands instead of replacing it. The
        // digits are then 1245678901, grouped afresh as 12456 7890 1.
        QN_TYPE(card->valueTF(), QStringLiteral("1"), false);
        QCOMPARE(card->valueTF()->text(), QStringLiteral("12456 7890 1"));

        QGuiApplication::clipboard()->setText(QStringLiteral("1234567890123456789012345"));
        // Twenty-five digits into an emptied field: 5 4 4 4 3 for the first twenty, then a space
        // and the remaining five, 30 characters in all. That is past the 24 at which typing stops,
        // so the 6 typed next changes nothing, while the record still gets all 25 digits.
        card->valueTF()->clear();
        QN_KEY(card->valueTF(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(card->valueTF()->text(), QStringLiteral("12345 6789 0123 4567 890 12345"));
        QN_TYPE(card->valueTF(), QStringLiteral("6"), false);
        QCOMPARE(card->valueTF()->text(), QStringLiteral("12345 6789 0123 4567 890 12345"));
        QN_KEY(card->valueTF(), Qt::Key_Return);
        QTRY_COMPARE(editor->viewModel()->infoData->bankCardInfo.cardNumber, QStringLiteral("1234567890123456789012345"));
    }

    // A text row's bottom line runs under its field too, from 15 to 15 before the right edge.
    void textRowLineRunsUnderTheField()
    {
        // Built by itself, with no page, table or gateway, so that its width is known exactly.
        ECGroupBuyEditInfoListCell cell(QNBaseTableViewCell::CellStyle::Default, QStringLiteral("ECGroupBuyEditInfoListCell"));
        cell.resize(375, 50);
        cell.loadData(ECGroupBuyEditInfoListCellData::loadKey(QStringLiteral("支行名称"), QStringLiteral("文三路支行"), 0, 4));
        cell.showLine(true);
        const QImage drawn = QNTestLines::drawn(&cell, 2);
        const QColor line(0xE1, 0xE0, 0xE6);
        // In a cell 375 wide the line runs from 15 to 360, so 20 and 355 are just inside its ends
        // and 365 is past the right one. The height 49.5 is the middle of the last row of a cell
        // 50 high.
        for (double x : {20.0, 100.0, 200.0, 355.0})
            QCOMPARE(QNTestLines::at(drawn, QPointF(x, 49.5)), line);
        QVERIFY(QNTestLines::at(drawn, QPointF(365, 49.5)) != line);
    }

    void cardDigitInsertedAtCaret()
    {
        ECGroupBuyEditInfoListVC *editor = openEditor(openInfo());
        QVERIFY(editor);
        auto *card = cellAt<ECGroupBuyEditInfoListCell>(editor->tableView(), {1, 1});
        QVERIFY(card);
        QN_TYPE(card->valueTF(), QStringLiteral("1234567890"));
        QCOMPARE(card->valueTF()->text(), QStringLiteral("12345 6789 0"));
        // After "12", the new 0 makes the digits 12034567890 and moves the later groups along:
        // 12034 5678 90. The caret has to end at 3, right behind the typed digit, and not at the
        // end of the rewritten text.
        card->valueTF()->setCursorPosition(2);
        QN_TYPE(card->valueTF(), QStringLiteral("0"), false);
        QCOMPARE(card->valueTF()->text(), QStringLiteral("12034 5678 90"));
        QCOMPARE(card->valueTF()->cursorPosition(), 3);
    }
};

// The moc file included below is needed because the class with Q_OBJECT is declared in this source
// file and not in a header.
QN_TEST_MAIN(tst_ECGroupBuyEditInfoFlow)
#include "tst_ECGroupBuyEditInfoFlow.moc"

// The community information page against the sandbox gateway, opened as the router's
// "ShowInfoVC" opens it: the three sections with the server's rows, the hint icons and what a
// tap on them shows, the WeChat placeholder, a missing list, a change saved meanwhile shown on
// return, and a failed load keeping the rows shown before.
#include "QNTestMain.h"
#include "CTMediatorFallbackPage.h"
#include "ECGroupBuyEditInfoCells.h"
#include "ECGroupBuyEditInfoListCellData.h"
#include "ECGroupBuyEditInfoListViewModel.h"
#include "ECGroupBuyShowInfoCells.h"
#include "ECGroupBuyShowInfoListVC.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZMediaCenterDealImage.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNStyleKit.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "Target_VAVIrezorir_GroupBuy.h"
#include "UIImageView_QNExtension.h"
#include "VAVIrezorir_GroupBuyModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QTest>

namespace {
// Used for both stores, 7030 and 7001, so when a test switches store the rights stay the same and
// only the store differs.
const QString kGbShowRights = QStringLiteral("App#work;zoDud#work.communityshop#all;zoDud#work.communitystatistics");
} // namespace

// Tests share one stage, one gateway and one current store. init() resets the stage, selects store
// 7030 and pushes a base page; a page test then calls openInfo() and reads both the view model and
// the table. The cell tests build a cell directly and need no page. A test that changes the store
// or an answer relies on init() and cleanup() around it.
class tst_ECGroupBuyShowInfoFlow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory given to start() outlives
    // it.
    QNPageHarness m_stage;
    // A guarded pointer: it turns null if the widget is destroyed, and init() assigns a new page
    // for the next run.
    QPointer<QWidget> m_start;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // Returns null when the page is not ready in time, so callers check the result before using
    // it. It waits for the loading to end, not for sections to exist, which lets failedLoad() open
    // a page whose load fails.
    ECGroupBuyShowInfoListVC *openInfo()
    {
        Target_VAVIrezorir_GroupBuy target;
        target.Action_ShowInfoVC({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        ECGroupBuyShowInfoListVC *page = nullptr;
        // The cast comes first: while another page is on top it gives null and the rest is not
        // evaluated, so isLoadingShown() is not called on null. page may already be set when the
        // wait times out, hence the explicit null return.
        if (!QNTestRunner::waitFor([&] {
                return (page = qobject_cast<ECGroupBuyShowInfoListVC *>(nav()->topViewController())) && settled()
                       && !page->isLoadingShown() && QNTestTransfers::running() == 0;
            }))
            return nullptr;
        return page;
    }

    // Reads the view model, not the table, so that the two can be compared. A section past the end
    // gives an empty list, and a later indexOf() then gives -1.
    static QStringList keysOf(ECGroupBuyShowInfoListVC *page, int section)
    {
        QStringList keys;
        const auto sections = page->viewModel()->sections();
        if (section < sections.size())
            for (const auto &row : sections.at(section))
                keys << row->key();
        return keys;
    }

    // Scrolls the row into view before asking for its cell. The result is null when the cell is of
    // another type, so callers check it.
    static ECGroupBuyShowInfoFloatTextCell *floatCell(ECGroupBuyShowInfoListVC *page, const QNIndexPath &at)
    {
        page->tableView()->scrollToRowAtIndexPath(at);
        return qobject_cast<ECGroupBuyShowInfoFloatTextCell *>(page->tableView()->cellForRowAtIndexPath(at));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The steps below need the stage started, as registerBusiness() takes its gateway. If a
        // check here fails, Qt Test does not run the test functions.
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        PZAnimationClock::setInstant(true);
        VAVIrezorir_GroupBuyModule::registerModule();
        CTMediatorFallbackPage::install();
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Runs before every test function and again for every data row. Selecting 7030 here also
    // undoes the switch to 7001 that failedLoad() makes.
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kGbShowRights);
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        // Waits for open requests before the reset, so that a late answer does not reach the next
        // test. If this fails, the reset below is skipped, but init() resets again.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(m_stage.reset());
    }

    // The logo: 45 from the right beside the arrow, 15 without; loaded as the server's
    // 100 × 100 thumbnail at quality 70.
    void logoCellPlacesAndThumbnails()
    {
        ECGroupBuyLogoInfoCell cell;
        cell.resize(375, 50);
        const QString url = QStringLiteral("https://img.example.invalid/logo.png");
        cell.setLogoImgUrl(url);
        // Compares the requested address, not pixels, so the test does not depend on the picture
        // arriving.
        QCOMPARE(UIImageView_QNExtension::currentURLString(cell.logoView()),
                 PZMediaCenterDealImage::scaleImageUrl(url, QSizeF(100, 100), QVariant(), QVariant(), 70));
        cell.setShowRightArrow(true);
        // QRect::right() is left + width − 1, so 1 is added to get the outer edge: with the arrow,
        // right() is 329 and 375 − 330 = 45; without it, 359 and 375 − 360 = 15.
        QCOMPARE(375 - (cell.logoView()->geometry().right() + 1), 45);
        cell.setShowRightArrow(false);
        QCOMPARE(375 - (cell.logoView()->geometry().right() + 1), 15);
    }

    // A bound WeChat account's avatar is the same thumbnail as the logo's: 100 × 100 at quality 70.
    void wechatAvatarThumbnail()
    {
        ECGroupBuyweChatColleCell cell;
        cell.resize(375, 60);
        auto row = std::make_shared<ECGroupBuyEditInfoListCellData>();
        // Makes the row a bound account; with an empty open id the cell offers to add an account
        // and hides the avatar.
        row->openid = QStringLiteral("o-1");
        row->wechatIcon = QStringLiteral("https://img.example.invalid/avatar.png");
        cell.setWechatColleCellData(row);
        QCOMPARE(UIImageView_QNExtension::currentURLString(cell.wechatIconImgView()),
                 PZMediaCenterDealImage::scaleImageUrl(row->wechatIcon, QSizeF(100, 100), QVariant(), QVariant(), 70));
    }

    // The detailed address is typed in the theme's third main colour; the row shows its value as
    // it is, in that colour, or, empty, the empty text in "CACCD1".
    void addressTextColour_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("an address") << QStringLiteral("文三路 100 号") << QNStyleKit::theme("kMain_three");
        QTest::newRow("none") << QString() << QColor(0xCA, 0xCC, 0xD1);
    }
    void addressTextColour()
    {
        QFETCH(QString, value);
        QFETCH(QColor, colour);
        ECGroupBuyEditInfoListAddressCell cell;
        // Checked before a row is set, so the typing colour must not depend on the value, even for
        // the empty row.
        QCOMPARE(cell.inputTV()->palette().color(QPalette::Text), QNStyleKit::theme("kMain_three"));
        cell.setBaseModel(ECGroupBuyEditInfoListCellData::loadKey(QString(), value, 2, 5));
        QCOMPARE(cell.valueLabel()->text(), value);
        // The cell is never shown, so the label is polished by hand; a colour applied at polishing
        // would otherwise not be in the palette yet.
        cell.valueLabel()->ensurePolished();
        QCOMPARE(cell.valueLabel()->palette().color(QPalette::WindowText), colour);
    }

    void sectionsOfTheServer()
    {
        ECGroupBuyShowInfoListVC *page = openInfo();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("社区管理"));
        QTRY_COMPARE(page->tableView()->numberOfSections(), 3);
        const QStringList titles{QStringLiteral("基本信息"), QStringLiteral("收款账户"), QStringLiteral("接龙设置")};
        for (int section = 0; section < 3; ++section) {
            // Below the "编辑" bar the later sections come into view by scrolling.
            page->tableView()->scrollToRowAtIndexPath({section, 0});
            auto *header = qobject_cast<ECGroupBuyEditInfoListHeaderView *>(page->tableView()->headerViewForSection(section));
            QVERIFY(header);
            QCOMPARE(header->titleLabel()->text(), titles.at(section));
            // isHidden() asks whether the button itself was hidden; !isVisible() would also hold
            // if merely a parent were not on screen.
            QVERIFY(header->linkButton()->isHidden());
        }
        QVERIFY(keysOf(page, 0).contains(QStringLiteral("社区名称")));
        // The table must show as many rows as the view model holds, whatever number the server
        // sends.
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), keysOf(page, 0).size());
        // The logo row: the picture, no arrow.
        page->tableView()->scrollToRowAtIndexPath({0, 0});
        auto *logo = qobject_cast<ECGroupBuyLogoInfoCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(logo);
        // Only the end of the address is compared, so the host in front of it may vary.
        QVERIFY(logo->logoUrl().endsWith(QStringLiteral("/download/cm_goods_c.png")));
        // Shown as the server's 100 × 100 thumbnail at quality 70, not the picture itself.
        QCOMPARE(UIImageView_QNExtension::currentURLString(logo->logoView()),
                 PZMediaCenterDealImage::scaleImageUrl(logo->logoUrl(), QSizeF(100, 100), QVariant(), QVariant(), 70));
        QVERIFY(!logo->showsRightArrow());
        // The WeChat quick settlement row names the bound account.
        const int ledger = int(keysOf(page, 1).indexOf(QStringLiteral("微信快速结算")));
        QVERIFY(ledger >= 0);
        ECGroupBuyShowInfoFloatTextCell *cell = floatCell(page, {1, ledger});
        QVERIFY(cell);
        QCOMPARE(cell->contentLabel()->text(), QStringLiteral("陈团长的微信"));
        // Its hint lines at a tap on the icon.
        QVERIFY(!page->desMonostratumController()->isShown());
        QN_TAP(cell->imageButton());
        QTRY_VERIFY(page->desMonostratumController()->isShown());
    }

    // The style decides which fields carry status and hint: enableStatus and message for 99,
    // weChatLedger and wechatLedgermessage for 98. In these rows status 1 hides the icon even with
    // a hint, while 0 and 2 show it even without one. popUp counts only where the icon is shown.
    void hintsAndPlaceholders_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("iconShown");
        QTest::addColumn<bool>("popUp");
        QTest::newRow("99 with a hint") << 99 << qint64(0) << "审核中" << "营业中" << "营业中" << true << true;
        QTest::newRow("99 status 1 hides the icon") << 99 << qint64(1) << "审核中" << "营业中" << "营业中" << false << false;
        QTest::newRow("99 empty hint: icon, no pop-up") << 99 << qint64(2) << "" << "营业中" << "营业中" << true << false;
        QTest::newRow("98 empty value: the placeholder") << 98 << qint64(0) << "说明" << ""
                                                          << "填写后奖励可快速结算至微信零钱" << true << true;
        QTest::newRow("98 status 1 hides the icon") << 98 << qint64(1) << "说明" << "某账户" << "某账户" << false << false;
        QTest::newRow("98 empty hint: icon, no pop-up") << 98 << qint64(0) << "" << "某账户" << "某账户" << true << false;
    }
    // Opens the page with the gateway's answer first, then replaces that answer in the view model,
    // so no request is needed for the combinations tried here.
    void hintsAndPlaceholders()
    {
        QFETCH(int, style);
        QFETCH(qint64, status);
        QFETCH(QString, hint);
        QFETCH(QString, value);
        ECGroupBuyShowInfoListVC *page = openInfo();
        QVERIFY(page);
        // An answer of the server's own kinds, without "solitaireInfo".
        const QJsonObject row{{"key", "状态"}, {"value", value}, {"style", style}};
        QJsonObject data{{"keyValues", QJsonArray{row}}, {"payInfo", QJsonArray{}}};
        if (style == 99) {
            data.insert("enableStatus", status);
            data.insert("message", hint);
        } else {
            data.insert("weChatLedger", status);
            // Style 98 takes its hint as a list of lines, so an empty hint becomes an empty list,
            // not a list holding one empty line.
            data.insert("wechatLedgermessage", hint.isEmpty() ? QJsonArray{} : QJsonArray{hint});
        }
        // Changes the view model; the reloadData() after it makes the table read the new sections.
        page->viewModel()->setAnswer(data);
        page->tableView()->reloadData();
        QTRY_COMPARE(page->tableView()->numberOfSections(), 3);
        // The answer has no "solitaireInfo", yet the third section must exist, with no rows.
        QCOMPARE(page->tableView()->numberOfRowsInSection(2), 0);
        ECGroupBuyShowInfoFloatTextCell *cell = floatCell(page, {0, 0});
        QVERIFY(cell);
        QFETCH(QString, shown);
        QCOMPARE(cell->contentLabel()->text(), shown);
        QFETCH(bool, iconShown);
        // Both are checked: the width says whether room is kept for the icon (22 or 0), the
        // visibility whether the button can be tapped.
        QCOMPARE(cell->iconImageWidth(), iconShown ? 22 : 0);
        QCOMPARE(cell->imageButton()->isVisible(), iconShown);
        QFETCH(bool, popUp);
        if (iconShown) {
            QN_TAP(cell->imageButton());
            if (popUp)
                QTRY_VERIFY(page->desMonostratumController()->isShown());
            else
                QVERIFY(!page->desMonostratumController()->isShown());
        }
    }

    // A list the answer leaves out is a section with its header and no rows; a row without its
    // value shows the empty text. Neither is told as bad data.
    void sparseAnswersShown_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<int>("basicRows");
        QTest::newRow("no lists at all") << QJsonObject{} << 0;
        QTest::newRow("a row without its value") << QJsonObject{{"keyValues", QJsonArray{QJsonObject{{"key", "社区名称"}}}}} << 1;
    }
    void sparseAnswersShown()
    {
        QFETCH(QJsonObject, data);
        QFETCH(int, basicRows);
        // Set before the page opens, because opening it starts the load that must receive this
        // answer.
        m_stage.gateway()->setFixture(QStringLiteral("VAVIrezorir.communityGroupon.getCommunityInfo"),
                                      QJsonObject{{"errcode", "0"}, {"data", data}});
        ECGroupBuyShowInfoListVC *page = openInfo();
        QVERIFY(page);
        QTRY_COMPARE(page->tableView()->numberOfSections(), 3);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), basicRows);
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 0);
        QCOMPARE(page->tableView()->numberOfRowsInSection(2), 0);
        // The sparse answer has errcode "0" and must pass as a success, so the bad-data message
        // must not appear.
        QVERIFY(!QNTestToast::shown(QStringLiteral("社区信息数据有误，请稍后重试")));
        if (basicRows)
            QCOMPARE(page->viewModel()->sections().at(0).first()->value, QString());
    }

    // The save goes through a separate view model, so the information page is not told of it and
    // must load again on return; the test itself does not call loadData() on the page.
    void changeShownOnReturn()
    {
        ECGroupBuyShowInfoListVC *page = openInfo();
        QVERIFY(page);
        QTRY_COMPARE(page->tableView()->numberOfSections(), 3);
        // A change saved while another page covers this one.
        auto *cover = new QWidget;
        m_stage.push(cover);
        QTRY_VERIFY(settled() && nav()->topViewController() == cover);
        ECGroupBuyEditInfoListViewModel editor;
        bool loaded = false;
        editor.loadEditInfoData([&loaded] { loaded = true; });
        QTRY_VERIFY(loaded && editor.infoData.has_value());
        // Index paths differ between the two pages: {0, 0} is the community's name in the editor
        // but the logo on the information page.
        editor.disposeInputData({0, 0}, QStringLiteral("翠苑新社区"));
        bool saved = false;
        // QFAIL inside the lambda leaves only the lambda; the test function goes on to the wait
        // below, which then fails because saved stays false.
        editor.saveDatasuccessBlock([&saved] { saved = true; }, [](const QString &message) { QFAIL(qPrintable(message)); });
        QTRY_VERIFY(saved);
        nav()->popViewControllerAnimated(true);
        QTRY_VERIFY(settled() && nav()->topViewController() == page);
        QTRY_VERIFY(QNTestTransfers::running() == 0 && !page->isLoadingShown());
        // value(0) gives an empty list when there are no sections, so the search ends at
        // rows.end() and the check fails cleanly instead of indexing out of range. The local copy
        // keeps the iterators valid.
        const auto rows = page->viewModel()->sections().value(0);
        const auto name = std::find_if(rows.begin(), rows.end(), [](const auto &r) { return r->key() == QStringLiteral("社区名称"); });
        QVERIFY(name != rows.end());
        QCOMPARE((*name)->value, QStringLiteral("翠苑新社区"));
    }

    void failedLoad_data()
    {
        QTest::addColumn<bool>("firstGood");
        QTest::newRow("first opening fails: no sections") << false;
        QTest::newRow("a later load fails: rows kept") << true;
    }
    // With firstGood, the page loads as 7030 and then fails as 7001: 3 sections before and after,
    // with the same row count in the first. Without it, both loads fail and the count stays 0.
    void failedLoad()
    {
        QFETCH(bool, firstGood);
        if (!firstGood)
            ECTestStore::actAsStoreOf(QStringLiteral("7001"), kGbShowRights);
        ECGroupBuyShowInfoListVC *page = openInfo();
        QVERIFY(page);
        QTRY_COMPARE(page->tableView()->numberOfSections(), firstGood ? 3 : 0);
        const int rows = firstGood ? page->tableView()->numberOfRowsInSection(0) : 0;
        // Another store, which is no community: the next load fails.
        ECTestStore::actAsStoreOf(QStringLiteral("7001"), kGbShowRights);
        // Loads again on the same open page, since a newly opened one would have no earlier rows
        // to keep.
        page->loadData();
        QTRY_VERIFY(QNTestTransfers::running() == 0 && !page->isLoadingShown());
        QCOMPARE(page->tableView()->numberOfSections(), firstGood ? 3 : 0);
        if (firstGood)
            QCOMPARE(page->tableView()->numberOfRowsInSection(0), rows);
        QNTestToast::clearAll();
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file,
// not in a header.
QN_TEST_MAIN(tst_ECGroupBuyShowInfoFlow)
#include "tst_ECGroupBuyShowInfoFlow.moc"

// The settlement account's form on its own: which sections show, the two checks that switch
// "保存" on, the record as the save sends it (the server's split flag, card numbers without
// spaces), the region and wallet choices; and the wallet lookup's phone check and its list's
// choice, as a user taps them.

#include "QNTestMain.h"
#include "ECGuideSettlementAccountViewModel.h"
#include "ECGuideWechatLookupViews.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestToast.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Row = ECGuideSettlementAccountInfoModel;

// The field name is given only for the card number and region rows; the other rows of a record go
// without one and are told apart by their place in the group.
Row gsfRow(const QString &value, const QString &field = QString())
{
    Row row;
    row.value = value;
    row.fieldName = field;
    return row;
}

// Fills just one of the two id pairs, online or offline, and leaves the row's value empty. A
// record built from it can still pass both checks, so a wallet row is judged by its ids and not by
// its text.
Row gsfWallet(bool online, const QString &openId, const QString &appId)
{
    Row row;
    row.style = 2;
    if (online) {
        row.weChatOnlineOpenid = openId;
        row.weChatOnlineAppid = appId;
    } else {
        row.weChatOfflineOpenid = openId;
        row.weChatOfflineAppid = appId;
    }
    return row;
}

// A record with every kind filled unless the row says otherwise.
ECGuideSettlementAccountModel gsfRecord(qint32 settleType, qint64 onlineStatus)
{
    // A settleType of 1 is the bank card, 2 is Alipay and 3 is the wallet. The tests pass 4 or 9
    // for a kind that matches no group.
    ECGuideSettlementAccountModel record;
    record.bankCardSettle = record.alipaySettle = record.weChatSettle = 1;
    record.settleType = settleType;
    record.onlineStatus = onlineStatus;
    // The order of the rows matters, since the tests reach them by index: in the bank group 1 is
    // the holder, 2 the card number and 4 the region.
    record.bankInfo.keyValues = {gsfRow("银行卡"), gsfRow("林"), gsfRow("6222 0202 0011", "bankNum"), gsfRow("招商银行"),
                                 gsfRow("浙江省杭州市", "bankAddress")};
    record.aliPayInfo.keyValues = {gsfRow("支付宝"), gsfRow("a@b.c"), gsfRow("林")};
    // In both wallet groups the wallet row is at index 1 and the name at 2. The ids differ (o1 and
    // wx1 offline, o2 and wx2 online), so a choice written to the wrong group would show.
    record.weChatOffLineInfo.keyValues = {gsfRow("微信零钱"), gsfWallet(false, "o1", "wx1"), gsfRow("林")};
    record.weChatOnLineInfo.keyValues = {gsfRow("微信零钱"), gsfWallet(true, "o2", "wx2"), gsfRow("林")};
    return record;
}
} // namespace

// Two kinds of test live here. The model tests build a view model of their own, put a record in it
// and read the results, with no window needed. The view tests put a single view on a page through
// show() and drive it with typing and taps, reading what it hands to callBackBlock.
class tst_ECGuideSettlementForm : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the directory the stage was started with
    // outlasts the stage.
    QNPageHarness m_stage;

    // Gives the view a page of its own and pushes that page on the stage. Returns null when the
    // page is not exposed in time or the view is not visible, so callers check the result before
    // using it.
    template<class View>
    View *show(View *view, const QRect &frame)
    {
        auto *page = new QNBaseViewController;
        view->setParent(page);
        // Setting a widget's parent hides it, so the explicit show() has to come after
        // setParent().
        view->setGeometry(frame);
        view->show();
        m_stage.push(page);
        return QTest::qWaitForWindowExposed(page) && view->isVisible() ? view : nullptr;
    }

private slots:
    void initTestCase()
    {
        // Set before the stage starts and left on for the whole run. A QVERIFY that fails in this
        // function makes Qt Test skip every test of the class.
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Qt Test calls this before each data row and not just before each function, so a page pushed
    // by one row is not carried into the next.
    void init() { QVERIFY(m_stage.reset()); }

    void sections_data()
    {
        QTest::addColumn<qint64>("onlineStatus");
        QTest::addColumn<bool>("showOnlineInfo");
        QTest::addColumn<QStringList>("titles");
        // The numbers are cast because QFETCH and the column need the exact type: a bare 1 is an
        // int and does not fit a qint64 column. The online section needs both a status of 1 and
        // showOnlineInfo; the next two rows each take one of them away.
        QTest::newRow("split, allowed") << qint64(1) << true << QStringList{"线上分账结算(微信零钱)", "线下结算收款账户"};
        QTest::newRow("split, from the withdrawal") << qint64(1) << false << QStringList{"线下结算收款账户"};
        QTest::newRow("no split") << qint64(0) << true << QStringList{"线下结算收款账户"};
    }
    void sections()
    {
        QFETCH(qint64, onlineStatus);
        QFETCH(bool, showOnlineInfo);
        ECGuideSettlementAccountViewModel model;
        model.accountModel() = gsfRecord(1, onlineStatus);
        model.showOnlineInfo = showOnlineInfo;
        QStringList titles;
        for (const auto &section : model.sectionInfoList())
            titles.append(section.title);
        // The whole list is compared, so the order counts too: the online section comes before the
        // offline one.
        QTEST(titles, "titles");
        // Only the online section has the info button.
        QCOMPARE(model.sectionInfoList().first().isShowPrompt, titles.size() == 2);
        // The record holds three online rows in every case. With the section hidden the list is
        // empty all the same, so it follows what is shown and not what is stored.
        QCOMPARE(model.onlineInfoList().size(), titles.size() == 2 ? 3 : 0);
    }

    // The checks behind "保存", row by row.
    void checks_data()
    {
        // The two verdicts are independent. Each broken record spoils one side and expects the
        // other to stay true, which shows that a fault in one group does not leak into the other
        // check.
        QTest::addColumn<ECGuideSettlementAccountModel>("record");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("offline");
        QTest::newRow("bank card filled") << gsfRecord(1, 1) << true << true;
        // Every case changes its own fresh record, so no change carries over to a later row.
        ECGuideSettlementAccountModel noRegion = gsfRecord(1, 1);
        noRegion.bankInfo.keyValues[4].value.clear();
        QTest::newRow("bank region empty") << noRegion << true << false;
        ECGuideSettlementAccountModel noBankRows = gsfRecord(1, 1);
        // A bank group with no rows has nothing to fail on and passes, whereas the wallet group
        // below fails once its name row is gone.
        noBankRows.bankInfo.keyValues.clear();
        QTest::newRow("bank group without rows") << noBankRows << true << true;
        ECGuideSettlementAccountModel noAli = gsfRecord(2, 1);
        // The text "(null)" counts as empty, and so does "null" in the cases below, for ids as
        // well as for values.
        noAli.aliPayInfo.keyValues[1].value = QStringLiteral("(null)");
        QTest::newRow("Alipay account null-like") << noAli << true << false;
        ECGuideSettlementAccountModel nullName = gsfRecord(2, 1);
        nullName.aliPayInfo.keyValues[0].value = QStringLiteral("null");
        QTest::newRow("Alipay name the text null") << nullName << true << false;
        ECGuideSettlementAccountModel nullSplit = gsfRecord(1, 1);
        nullSplit.weChatOnLineInfo.keyValues[1].weChatOnlineAppid = QStringLiteral("null");
        QTest::newRow("split app id the text null") << nullSplit << false << true;
        QTest::newRow("wallet bound") << gsfRecord(3, 1) << true << true;
        ECGuideSettlementAccountModel unbound = gsfRecord(3, 1);
        // The open id "o1" is still there; one id without the other does not make a bound wallet.
        unbound.weChatOffLineInfo.keyValues[1].weChatOfflineAppid.clear();
        QTest::newRow("wallet without app id") << unbound << true << false;
        ECGuideSettlementAccountModel shortWallet = gsfRecord(3, 1);
        shortWallet.weChatOffLineInfo.keyValues.removeLast();
        QTest::newRow("wallet group too short") << shortWallet << true << false;
        QTest::newRow("unknown kind") << gsfRecord(4, 1) << true << false;
        ECGuideSettlementAccountModel splitUnbound = gsfRecord(1, 1);
        splitUnbound.weChatOnLineInfo.keyValues[1].weChatOnlineOpenid.clear();
        QTest::newRow("split wallet unbound") << splitUnbound << false << true;
        ECGuideSettlementAccountModel splitNoName = gsfRecord(1, 1);
        splitNoName.weChatOnLineInfo.keyValues[2].value.clear();
        QTest::newRow("split name empty") << splitNoName << false << true;
        // With a status of 0 the online check passes without looking for its rows, which are
        // cleared here.
        ECGuideSettlementAccountModel noSplit = gsfRecord(1, 0);
        noSplit.weChatOnLineInfo.keyValues.clear();
        QTest::newRow("no split at all") << noSplit << true << true;
    }
    void checks()
    {
        QFETCH(ECGuideSettlementAccountModel, record);
        ECGuideSettlementAccountViewModel model;
        // Needed for the online verdicts: a split that is not on show would not hold the save
        // back. formatDataSource() is not called, so both checks work from the record itself.
        model.showOnlineInfo = true;
        model.accountModel() = record;
        QTEST(model.checkOnlineParameterMethod(), "online");
        QTEST(model.checkOfflineParameterMethod(), "offline");
    }

    // Opened from the withdrawal the split is not shown, yet the save keeps it as the server
    // sent it; a card number goes without its grouping.
    void savedRecordKeepsTheServersSplit()
    {
        ECGuideSettlementAccountViewModel model;
        model.showOnlineInfo = false;
        model.accountModel() = gsfRecord(1, 1);
        QVERIFY(!model.iSShowOnlineInfo());
        QVERIFY(model.checkOnlineParameterMethod());
        const QJsonObject saved = model.savedRecord();
        // The flag comes from the record and not from iSShowOnlineInfo(), which is false here.
        QCOMPARE(saved.value("onlineStatus").toInt(), 1);
        QCOMPARE(saved.value("bankInfo").toObject().value("keyValues").toArray().at(2).toObject().value("value").toString(),
                 QStringLiteral("622202020011"));
        // The record held keeps what the field shows.
        QCOMPARE(model.accountModel().bankInfo.keyValues.at(2).value, QStringLiteral("6222 0202 0011"));
    }

    void kindSwitchKeepsEachGroupsEdits()
    {
        ECGuideSettlementAccountViewModel model;
        model.accountModel() = gsfRecord(1, 0);
        model.formatDataSource();
        QCOMPARE(model.offlineInfoGroupList().size(), 5);
        // row() leads to the row inside the record, not to a copy: the name written here is found
        // again in bankInfo at the end of the test.
        model.row(model.offlineInfoGroupList().at(1))->value = QStringLiteral("王");
        model.accountModel().settleType = 2;
        // Changing settleType alone does not rebuild the list; this call does, taking it from the
        // five bank rows to the three Alipay rows.
        model.formatDataSource();
        QCOMPARE(model.offlineInfoGroupList().size(), 3);
        QCOMPARE(model.row(model.offlineInfoGroupList().at(1))->value, QStringLiteral("a@b.c"));
        // An unknown kind keeps the rows shown.
        model.accountModel().settleType = 9;
        model.formatDataSource();
        QCOMPARE(model.offlineInfoGroupList().size(), 3);
        QCOMPARE(model.accountModel().bankInfo.keyValues.at(1).value, QStringLiteral("王"));
    }

    void regionAndWalletChoices()
    {
        ECGuideSettlementAccountViewModel model;
        model.showOnlineInfo = true;
        model.accountModel() = gsfRecord(1, 1);
        model.formatDataSource();
        // The two names are joined without a separator into the row's value, and the two codes are
        // kept beside it as numbers.
        model.setBankAddress(440000, QStringLiteral("广东省"), 440300, QStringLiteral("深圳市"));
        const Row &region = model.accountModel().bankInfo.keyValues.at(4);
        QCOMPARE(region.value, QStringLiteral("广东省深圳市"));
        QCOMPARE(region.province, 440000);
        QCOMPARE(region.city, 440300);
        ECGuideWeChatChannelInfoModel found;
        found.openId = QStringLiteral("o9");
        found.appid = QStringLiteral("wx9");
        found.nickName = QStringLiteral("小林");
        // The source decides the channel name stored with the wallet: 1 gives "小程序" and 2 gives
        // "公众号", as the two choices below show.
        found.source = 1;
        // An offline choice while the kind is not the wallet changes nothing.
        model.setWechatAccount(found, false);
        QCOMPARE(model.accountModel().weChatOffLineInfo.keyValues.at(1).weChatOfflineOpenid, QStringLiteral("o1"));
        model.setWechatAccount(found, true);
        const Row &online = model.accountModel().weChatOnLineInfo.keyValues.at(1);
        QCOMPARE(online.weChatOnlineOpenid, QStringLiteral("o9"));
        QCOMPARE(online.weChatOnlineChannelName, QStringLiteral("小程序"));
        // From here the same offline call that was ignored above takes effect, because the kind is
        // now the wallet.
        model.accountModel().settleType = 3;
        found.source = 2;
        model.setWechatAccount(found, false);
        QCOMPARE(model.accountModel().weChatOffLineInfo.keyValues.at(1).weChatOfflineChannelName, QStringLiteral("公众号"));
    }

    void phoneCheck_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("handed");
        QTest::newRow("a phone") << "13800138006" << true;
        // The longest text accepted; one character more is refused.
        QTest::newRow("19 characters") << "1234567890123456789" << true;
        QTest::newRow("20 characters") << "12345678901234567890" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("null-like") << "null" << false;
        // Handed as typed: no trimming, no digit check.
        QTest::newRow("spaces") << "   " << true;
    }
    void phoneCheck()
    {
        QFETCH(QString, phone);
        QFETCH(bool, handed);
        auto *view = show(new ECGuideSearchWechatInfoView, QRect(10, 200, 355, 206));
        QVERIFY(view);
        // Starts empty and is written only by the callback, so an empty string after the tap means
        // nothing was handed over.
        QString got;
        view->callBackBlock = [&got](const QString &text) { got = text; };
        if (!phone.isEmpty())
            QN_TYPE(view->phoneNumField(), phone);
        QN_TAP(view->submitBtn());
        QCOMPARE(got, handed ? phone : QString());
        if (!handed)
            QVERIFY(QNTestToast::appears(QStringLiteral("请输入正确的手机号")));
    }

    void listChoice_data()
    {
        QTest::addColumn<QList<bool>>("checked");
        QTest::addColumn<int>("chosen");
        // A single entry counts as chosen even though it is not checked and nobody tapped it.
        QTest::newRow("the only one, unchecked") << QList<bool>{false} << 0;
        QTest::newRow("the checked one") << QList<bool>{false, true, false} << 1;
        // When several entries arrive checked, the later one wins: with 0 and 2 checked, 2 is
        // handed over.
        QTest::newRow("the last checked") << QList<bool>{true, false, true} << 2;
        QTest::newRow("two, both checked") << QList<bool>{true, true} << 1;
        QTest::newRow("none") << QList<bool>{false, false} << -1;
    }
    void listChoice()
    {
        QFETCH(QList<bool>, checked);
        QFETCH(int, chosen);
        auto *view = show(new ECGuideWechatInfoListView, QRect(10, 150, 355, 440));
        QVERIFY(view);
        QList<ECGuideWeChatChannelInfoModel> list;
        for (bool each : checked) {
            ECGuideWeChatChannelInfoModel entry;
            // Both ids are filled because an entry lacking one is drawn blank. The list's size
            // numbers the entries from 0.
            entry.openId = QStringLiteral("o%1").arg(list.size());
            entry.appid = QStringLiteral("wx");
            entry.nickName = QStringLiteral("昵称%1").arg(list.size());
            entry.checked = each;
            list.append(entry);
        }
        view->setWechatInfoList(list);
        // No position is -1, so it doubles as the sign that the callback did not run, which is
        // what the "none" row expects.
        int handed = -1;
        view->callBackBlock = [&handed](int position) { handed = position; };
        // Every checked entry shows its tick (the only one is ticked whatever it says).
        for (int i = 0; i < checked.size(); ++i)
            QCOMPARE(view->cellList().at(i)->isTicked(), checked.size() == 1 || checked.at(i));
        QN_TAP(view->submitBtn());
        QCOMPARE(handed, chosen);
        // Where entry 0 was already ticked, the tap must leave it ticked and not switch it off.
        // The single-entry row is left out, having no other tick to clear.
        if (checked.size() > 1 && chosen >= 0) {
            // A tap moves the choice and clears every other tick.
            QN_TAP(view->entryButtons().at(0));
            QN_TAP(view->submitBtn());
            QCOMPARE(handed, 0);
            for (int i = 0; i < checked.size(); ++i)
                QCOMPARE(view->cellList().at(i)->isTicked(), i == 0);
        }
        if (chosen < 0) {
            QVERIFY(QNTestToast::appears(QStringLiteral("请先选择相应的分账账户")));
            // A tap on an entry chooses it.
            QN_TAP(view->entryButtons().at(1));
            QN_TAP(view->submitBtn());
            QCOMPARE(handed, 1);
            QVERIFY(view->cellList().at(1)->isTicked());
            QVERIFY(!view->cellList().at(0)->isTicked());
        }
    }

    // The phone window and the list as drawn in a W − 20 host at W = 375: the placeholder in
    // #CACCD1, the half-point line in #e1e0e6 (W − 90 wide, centred, its bottom 10 above the
    // field's bottom), the list's title W − 50 wide and centred, an entry's title and tag 5
    // right of the avatar, its subtitle 5 right of the tag ending 45 from the right, and the
    // tick "EC_ob_guide_selected" 22 × 22, 10 from the right.
    void lookupWindowsDrawn()
    {
        auto *search = show(new ECGuideSearchWechatInfoView, QRect(10, 200, 355, 206));
        QVERIFY(search);
        QCOMPARE(search->phoneNumField()->palette().color(QPalette::PlaceholderText), QColor(0xCA, 0xCC, 0xD1));
        QCOMPARE(search->line()->thickness(), 0.5);
        QCOMPARE(search->line()->colour(), QColor(0xe1, 0xe0, 0xe6));
        // 285 wide in a view of 355, which leaves 35 on either side.
        QCOMPARE(search->line()->width(), 375 - 90);
        QCOMPARE(search->line()->geometry().center().x(), search->rect().center().x());
        QCOMPARE(search->phoneNumField()->geometry().bottom() - search->line()->geometry().bottom(), 10);
        QVERIFY(search->line()->isVisible());

        auto *list = show(new ECGuideWechatInfoListView, QRect(10, 150, 355, 320));
        QVERIFY(list);
        ECGuideWeChatChannelInfoModel entry;
        entry.openId = QStringLiteral("o1");
        entry.appid = QStringLiteral("wx1");
        entry.nickName = QStringLiteral("小林");
        entry.source = 2;
        entry.sourceName = QStringLiteral("导购公众号");
        // Differs from the first entry only in its open id, so the blank cell can only come from
        // the text "null" being taken as a missing id.
        ECGuideWeChatChannelInfoModel blank = entry;
        blank.openId = QStringLiteral("null");
        list->setWechatInfoList({entry, blank});
        // findChild() prefers the most direct child, so this finds the list's own title and not a
        // label deeper inside a cell.
        const QLabel *title = list->findChild<QLabel *>();
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("选定后在账户页面点击保存即可生效"));
        QCOMPARE(title->width(), 375 - 50);
        QCOMPARE(title->geometry().center().x(), list->rect().center().x());
        ECGuideWechatInfoCell *cell = list->cellList().at(0);
        QCOMPARE(cell->size(), QSize(375 - 40, 90));
        QCOMPARE(cell->titleLabel()->text(), QStringLiteral("小林"));
        // The tag follows source 2 and not sourceName, which holds the longer "导购公众号".
        QCOMPARE(cell->tagLabel()->text(), QStringLiteral("公众号"));
        QCOMPARE(cell->titleLabel()->x(), 65);
        QCOMPARE(cell->titleLabel()->y(), 20);
        // The top works out at 47, so the tag ends at 65, level with neither the title nor the
        // cell's edge.
        QCOMPARE(cell->tagLabel()->geometry(), QRect(65, 20 + 50 - 5 - 18, 50, 18));
        QCOMPARE(cell->subTitle()->x(), 65 + 50 + 5);
        // QRect::right() is one less than left plus width, hence the + 1. In a cell 335 wide the
        // subtitle runs from 120 to 290.
        QCOMPARE(cell->subTitle()->geometry().right() + 1, cell->width() - 45);
        // The tick starts at 303, and a top of 34 centres its 22 in the cell's height of 90.
        QCOMPARE(cell->rightIcon()->geometry(), QRect(cell->width() - 10 - 22, 34, 22, 22));
        QVERIFY(!cell->rightIcon()->pixmap().isNull());
        // isVisibleTo() asks whether the tick would show within its cell. The picture is loaded
        // from the start and only hidden until the entry is chosen.
        QVERIFY(!cell->rightIcon()->isVisibleTo(cell));
        QN_TAP(list->entryButtons().at(0));
        QVERIFY(cell->rightIcon()->isVisibleTo(cell));
        // An entry without both ids stays blank and can still be chosen.
        QVERIFY(list->cellList().at(1)->titleLabel()->text().isEmpty());
        int handed = -1;
        list->callBackBlock = [&handed](int position) { handed = position; };
        QN_TAP(list->entryButtons().at(1));
        QN_TAP(list->submitBtn());
        QCOMPARE(handed, 1);
    }
};

QN_TEST_MAIN(tst_ECGuideSettlementForm)
#include "tst_ECGuideSettlementForm.moc"

// The detail page's tags tab against the sandbox, opened as the customer list opens the detail:
// on either back end it lists the customer's tags with their values (the name alone for a plain
// tag), asks with the customer's id under the back end's key, shows the empty state for a
// customer without tags, removes a tag with a tap (gone at once, and gone when the tab reads
// again on coming back), and puts the row back with a message when the server refuses or fails
// the removal; a removal whose answer is lost is judged by the tags read again, made once, and a
// resend carries the same request id. The rows as the cell fills them (reused cells keep no old value) on their own.

#include "QNTestMain.h"
#include "ECCustomerPublicViewModel.h"
#include "ECMyCustomerDetailLabelCell.h"
#include "ECMyCustomerDetailLabelViewController.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECTestCustomerDetail.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxCustomerBook.h"
#include "SandboxCustomerTags.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// One list route and one removal route per back end: a case that calls useBackEnd(true) pairs this
// route with kLabelTabRemove, and useBackEnd(false) pairs the other two. Mixing the pairs would
// make the request counts and fixtures below watch a route the tab does not use.
const QString kLabelTabByUser = QStringLiteral("VAVIrezorir.guideCustomer.queryTagAttrByUser");
const QString kLabelTabOldList = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerTagList");
const QString kLabelTabRemove = QStringLiteral("ZODud.guideCustomer.removeUserTag");
const QString kLabelTabDelete = QStringLiteral("/zodud/ec/guideCustomer/deleteCustomerTag");
} // namespace

class tst_ECMyCustomerDetailLabelTab : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Borrowed from m_stage, which is declared before it and outlives every case; never deleted
    // here.
    SandboxGateway *m_gateway = nullptr;
    // The page the last openTab opened. tabIndex and comeBack use it unchecked, so a case must
    // have had a tab back from openTab before it calls either.
    ECMyCustomerDetailViewController *m_page = nullptr;

    void useBackEnd(bool upgraded)
    {
        // The view model is shared by the whole process, so an upgrade type it still holds from an
        // earlier case would decide the routes of this one. It is dropped before the sandbox's
        // status turns: 2 for the upgraded back end, 1 for the old one.
        ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().removeCustomerUpgradeType();
        m_gateway->service<SandboxCustomerBook>().setUpgradeStatus(upgraded ? 2 : 1);
    }

    // Gives -1 when the page offers no such tab; openTab then refuses the page because it accepts
    // index 1 alone.
    int tabIndex() const { return int(m_page->titleArr().indexOf(QStringLiteral("标签"))); }

    // The detail of `wid` with its tags tab opened by a tap on its title and docked by the wheel,
    // once its rows are read.
    ECMyCustomerDetailLabelViewController *openTab(qint64 wid, qint64 listType = 2)
    {
        // Every step that fails ends in nullptr. QVERIFY leaves just the function it stands in, so
        // a helper cannot stop a case by itself; the callers check the result at once.
        m_page = ECTestCustomerDetail::openDetail(m_stage.navigation(), wid, listType);
        if (!m_page)
            return nullptr;
        const int index = tabIndex();
        auto *tab = qobject_cast<ECMyCustomerDetailLabelViewController *>(m_page->contentVCs().value(index));
        // The tags tab has to be the second one as well as of the right class, so a change in the
        // order of the tabs fails here and not later in some row comparison.
        if (index != 1 || !tab)
            return nullptr;
        QNPageMenuView *bar = m_page->titleView();
        if (!QNTestInput::tap(bar, bar->itemRect(index).center().toPoint()))
            return nullptr;
        // Visible alone is not enough: the rows are settled once no transfer is running and the
        // header has stopped refreshing. Tapping a row earlier could hit a table about to be
        // reloaded.
        if (!QNTestRunner::waitFor([&] { return tab->isVisible() && QNTestTransfers::running() == 0 && !tab->tableView()->refreshHeader()->isRefreshing(); }))
            return nullptr;
        // The wheel turns over the first row of the outer table, not over the tab, because it is
        // the outer table that has to move until the title bar docks. The tab may scroll by itself
        // only after that, which is what the next wait looks for.
        if (!QNTestInput::scroll(m_page->tableView()->cellForRowAtIndexPath({0, 0}), QPoint(0, -1200)))
            return nullptr;
        if (!QNTestRunner::waitFor([&] { return tab->vcCanScroll(); }))
            return nullptr;
        return tab;
    }

    static ECMyCustomerDetailLabelCell *rowCell(ECMyCustomerDetailLabelViewController *tab, int row)
    {
        // Null when the table has no cell for the row or the cell is of another class. The taps
        // below rely on the row being in view.
        return qobject_cast<ECMyCustomerDetailLabelCell *>(tab->tableView()->cellForRowAtIndexPath({0, row}));
    }

    // One text per row, title and value joined by a bar: a tag with a value reads "喜欢的颜色:|红色", a
    // plain one "高价值|". A row without a cell becomes "?", so the comparison fails with a readable
    // list and no null cell is touched.
    static QStringList shownRows(ECMyCustomerDetailLabelViewController *tab)
    {
        QStringList rows;
        for (int row = 0; row < tab->tableView()->numberOfRowsInSection(0); ++row) {
            ECMyCustomerDetailLabelCell *cell = rowCell(tab, row);
            rows << (cell ? cell->titleLabel()->text() + QLatin1Char('|') + cell->detailLabel()->text() : QStringLiteral("?"));
        }
        return rows;
    }

    // Away to the first tab and back, as the user does; the tab reads its tags again.
    bool comeBack(ECMyCustomerDetailLabelViewController *tab, const QString &route)
    {
        // Counted before leaving, so that the wait at the end needs a request newer than this one.
        // Without it the old rows, still in the table, would pass for rows read again.
        const int before = m_gateway->count(route);
        QNPageMenuView *bar = m_page->titleView();
        if (!QNTestInput::tap(bar, bar->itemRect(0).center().toPoint()))
            return false;
        // The tab must really be hidden before the second tap; otherwise the visible check at the
        // end could be met by a tab that never went away.
        if (!QNTestRunner::waitFor([&] { return !tab->isVisible(); }))
            return false;
        if (!QNTestInput::tap(bar, bar->itemRect(tabIndex()).center().toPoint()))
            return false;
        return QNTestRunner::waitFor([&] {
            return tab->isVisible() && m_gateway->count(route) > before && QNTestTransfers::running() == 0
                && !tab->tableView()->refreshHeader()->isRefreshing();
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCustomerDetail::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        VAVIrezorir_CustomerModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Qt Test runs this before each data row, not just before each function, so no row sees the
    // tags, fixtures or held answers of the one before it.
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(*m_gateway);
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        m_gateway->service<SandboxCustomerBook>().reset();
        m_gateway->service<SandboxCustomerTags>().reset();
        m_page = nullptr;
        QNSVP::dismissAll();
        // Toasts outlive the case that raised them. One left over would satisfy a later wait for
        // the same text, or break a check that a text was not shown.
        QNTestToast::clearAll();
    }

    void tabShowsTheTagsWithValues_data()
    {
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("customerKey");
        QTest::addColumn<QStringList>("rows");
        // A tag with two values takes two rows, one per value, which is why "喜欢的颜色:" stands twice.
        // The old back end's tags have no values, so their titles carry no colon and their details
        // are empty.
        QTest::newRow("tag system 2.0") << true << kLabelTabByUser << "customerWid"
                                        << QStringList{"喜欢的颜色:|红色", "喜欢的颜色:|蓝色", "会员偏好:|线上", "备注:|喜欢喝咖啡", "老客户:|是"};
        QTest::newRow("old back end") << false << kLabelTabOldList << "queryWid" << QStringList{"高价值|", "新客|", "VIP|"};
    }
    void tabShowsTheTagsWithValues()
    {
        QFETCH(bool, upgraded);
        QFETCH(QString, route);
        QFETCH(QString, customerKey);
        QFETCH(QStringList, rows);
        useBackEnd(upgraded);
        ECMyCustomerDetailLabelViewController *tab = openTab(1001);
        QVERIFY(tab);
        QCOMPARE(tab->queryWid(), qint64(1001));
        QTRY_COMPARE(shownRows(tab), rows);
        // The newest request on the route is the one checked. The customer's id travels as
        // customerWid on the upgraded back end and as queryWid on the old one, while the paging
        // keys are the same on both.
        const QJsonObject sent = QNTestRequests::params(*m_gateway, route).last();
        QCOMPARE(sent.value(customerKey).toInteger(), 1001);
        QCOMPARE(sent.value("pageIndex").toInteger(), 1);
        QCOMPARE(sent.value("pageSize").toInteger(), 10);
        QCOMPARE(tab->tableView()->cellForRowAtIndexPath({0, 0})->height(), 50);
        ECMyCustomerDetailLabelCell *cell = rowCell(tab, 0);
        QVERIFY(cell->deleteBtn()->isVisible());
        QCOMPARE(cell->deleteBtn()->text(), QStringLiteral("删除"));
        QCOMPARE(cell->deleteBtn()->size(), QSize(60, 44));
    }

    void customerWithoutTagsShowsTheEmptyState()
    {
        useBackEnd(true);
        ECMyCustomerDetailLabelViewController *tab = openTab(1002);
        QVERIFY(tab);
        QCOMPARE(tab->tableView()->numberOfRowsInSection(0), 0);
        // The macro evaluates its expression again on each try, so the lambda is called at its
        // closing line and searches the labels afresh every time. Only a visible label counts,
        // since a hidden one may hold the text already.
        QTRY_VERIFY([&] {
            for (QLabel *label : tab->findChildren<QLabel *>()) {
                if (label->isVisible() && label->text() == QStringLiteral("暂无数据"))
                    return true;
            }
            return false;
        }());
    }

    void removeOneTag_data()
    {
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<QString>("listRoute");
        QTest::addColumn<QString>("removeRoute");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QStringList>("after");
        // The tapped row stands for one value, so the body names tag 81001 with the single value
        // 810011, and the row of the same tag with 蓝色 has to stay. The old back end takes a flat
        // list of tag ids.
        QTest::newRow("2.0: one value of a tag") << true << kLabelTabByUser << kLabelTabRemove
            << QJsonObject{{"customerWid", 1001}, {"listRemoveUserTagInfo", QJsonArray{QJsonObject{{"tagId", 81001}, {"listAttrId", QJsonArray{810011}}}}}}
            << QStringList{"喜欢的颜色:|蓝色", "会员偏好:|线上", "备注:|喜欢喝咖啡", "老客户:|是"};
        QTest::newRow("old back end") << false << kLabelTabOldList << kLabelTabDelete
            << QJsonObject{{"customerWid", 1001}, {"tagIds", QJsonArray{82001}}} << QStringList{"新客|", "VIP|"};
    }
    void removeOneTag()
    {
        QFETCH(bool, upgraded);
        QFETCH(QString, listRoute);
        QFETCH(QString, removeRoute);
        QFETCH(QJsonObject, body);
        QFETCH(QStringList, after);
        useBackEnd(upgraded);
        ECMyCustomerDetailLabelViewController *tab = openTab(1001);
        QVERIFY(tab);
        QTRY_VERIFY(tab->tableView()->numberOfRowsInSection(0) > 0);
        // The answer is held back until release, so a row that is gone in the meantime can only
        // have been taken out by the page itself.
        m_gateway->setBehaviour(removeRoute, SandboxGateway::Behaviour{.hold = true});
        QN_TAP(rowCell(tab, 0)->deleteBtn());
        // Gone before the server answers.
        QCOMPARE(shownRows(tab), after);
        // The row went without an answer, but the request must have reached the server; releasing
        // before it is held would release nothing.
        QTRY_COMPARE(m_gateway->heldCount(removeRoute), 1);
        m_gateway->release(removeRoute);
        QVERIFY(QNTestToast::appears(QStringLiteral("标签删除成功")));
        // A copy, because the parameters every request carries are taken out of it before the
        // comparison. What is left must equal the expected body exactly, so an extra key fails
        // too. Removing "wid" leaves "customerWid" in place, as keys match whole.
        QJsonObject sent = QNTestRequests::params(*m_gateway, removeRoute).last();
        for (const char *common : {"storeId", "ua", "sceneType", "currencySign", "currencyUnit", "wid", "siteId", "communityId",
                                   "vid", "bosId", "productInstanceId"})
            sent.remove(QLatin1String(common));
        QCOMPARE(sent, body);
        // Read again on coming back: still gone.
        QVERIFY(comeBack(tab, listRoute));
        QTRY_COMPARE(shownRows(tab), after);
    }

    void lastRowRemovedShowsTheEmptyState()
    {
        useBackEnd(true);
        // 2001 is the guide's own customer of store 7002.
        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        ECMyCustomerDetailLabelViewController *tab = openTab(2001, 1);
        QVERIFY(tab);
        QTRY_COMPARE(shownRows(tab), QStringList{"购买力:|中"});
        QN_TAP(rowCell(tab, 0)->deleteBtn());
        // Compared at once, without waiting: the table has to be empty right after the tap, before
        // the success message is waited for.
        QCOMPARE(tab->tableView()->numberOfRowsInSection(0), 0);
        QVERIFY(QNTestToast::appears(QStringLiteral("标签删除成功")));
        // Asks the sandbox's own tags, so the case does not rest on what the page shows.
        QVERIFY(m_gateway->service<SandboxCustomerTags>().tagIds(2001).isEmpty());
    }

    // A removal the server answers false or refuses: the row comes back where it was, with a message.
    void refusedRemovalKeepsTheRow_data()
    {
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<bool>("falseAnswer"); // else a refusal with a message
        QTest::addColumn<QString>("toast");
        // An answer of false has no text of its own and gets the page's message; a refusal shows
        // the text the server sent with it.
        QTest::newRow("2.0 answers false") << true << true << "标签删除失败";
        QTest::newRow("2.0 refuses") << true << false << "系统繁忙，请稍后重试";
        QTest::newRow("old answers false") << false << true << "标签删除失败";
        QTest::newRow("old refuses") << false << false << "系统繁忙，请稍后重试";
    }
    void refusedRemovalKeepsTheRow()
    {
        QFETCH(bool, upgraded);
        QFETCH(bool, falseAnswer);
        QFETCH(QString, toast);
        useBackEnd(upgraded);
        const QString route = upgraded ? kLabelTabRemove : kLabelTabDelete;
        // The two back ends say false in different shapes: the upgraded one as the bare data
        // value, the old one as isSuccess inside an object.
        if (falseAnswer)
            m_gateway->setFixture(route, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                     {"data", upgraded ? QJsonValue(false) : QJsonValue(QJsonObject{{"isSuccess", false}})}});
        else
            m_gateway->setBehaviour(route, SandboxGateway::Behaviour{.errcode = QStringLiteral("50001"), .errmsg = toast});
        ECMyCustomerDetailLabelViewController *tab = openTab(1001);
        QVERIFY(tab);
        // With three rows or more, the second row tapped below has a neighbour on either side. A
        // row put back at the top or at the end then differs from the list taken before the tap.
        QTRY_VERIFY(tab->tableView()->numberOfRowsInSection(0) >= 3);
        const QStringList before = shownRows(tab);
        QN_TAP(rowCell(tab, 1)->deleteBtn());
        QVERIFY(QNTestToast::appears(toast));
        QTRY_COMPARE(shownRows(tab), before);
        QVERIFY(!QNTestToast::shown(QStringLiteral("标签删除成功")));
    }

    // The answer of a removal is lost after the server removed the tag: the tags read again no
    // longer hold it, the user is told "网络异常，已刷新最新状态" and no failure, removed once.
    void lostAnswerOfARemoval_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<QStringList>("after");
        // Every way of losing an answer runs against both back ends, so a new kind added to the
        // shared list is covered here without a change.
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::newRow(qPrintable(QStringLiteral("2.0, ") + kind))
                << kind << true << QStringList{"喜欢的颜色:|蓝色", "会员偏好:|线上", "备注:|喜欢喝咖啡", "老客户:|是"};
            QTest::newRow(qPrintable(QStringLiteral("old, ") + kind)) << kind << false << QStringList{"新客|", "VIP|"};
        }
    }
    void lostAnswerOfARemoval()
    {
        QFETCH(QString, kind);
        QFETCH(bool, upgraded);
        QFETCH(QStringList, after);
        useBackEnd(upgraded);
        const QString route = upgraded ? kLabelTabRemove : kLabelTabDelete;
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        ECMyCustomerDetailLabelViewController *tab = openTab(1001);
        QVERIFY(tab);
        QTRY_VERIFY(tab->tableView()->numberOfRowsInSection(0) > 0);
        m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        QN_TAP(rowCell(tab, 0)->deleteBtn());
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, route, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_COMPARE(shownRows(tab), after);
        // Exactly one removal reached the server: the page settles the matter by reading the tags
        // and does not send the removal again by itself.
        QCOMPARE(m_gateway->count(route), 1);
        QVERIFY(!QNTestToast::shown(QStringLiteral("标签删除失败")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("请求超时，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("无法连接服务器，请稍后重试")));
        // Read again on coming back: still gone.
        QVERIFY(comeBack(tab, upgraded ? kLabelTabByUser : kLabelTabOldList));
        QTRY_COMPARE(shownRows(tab), after);
    }

    // A lost answer whose re-read fails too: the row comes back with the failure; a second tap
    // on it resends the removal under the same request id and the server removes nothing again.
    void secondTapAfterALostAnswerIsDoneOnce()
    {
        useBackEnd(false);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        ECMyCustomerDetailLabelViewController *tab = openTab(1001);
        QVERIFY(tab);
        QTRY_VERIFY(tab->tableView()->numberOfRowsInSection(0) > 0);
        const QStringList before = shownRows(tab);
        m_gateway->setBehaviour(kLabelTabDelete, ECTestLostAnswer::behaviour(QStringLiteral("truncated body")));
        SandboxGateway::Behaviour listDown;
        listDown.httpStatus = 502;
        listDown.malformedBody = true;
        // Just one list answer is spoilt, the one read to judge the lost removal. The read on
        // coming back at the end has to succeed again.
        listDown.times = 1;
        m_gateway->setBehaviour(kLabelTabOldList, listDown);
        QN_TAP(rowCell(tab, 0)->deleteBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_COMPARE(shownRows(tab), before);
        // Cleared so that the messages checked after the second tap belong to that tap.
        QNTestToast::clearAll();
        QN_TAP(rowCell(tab, 0)->deleteBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("标签删除成功")));
        QStringList ids = QNTestRequests::requestIds(*m_gateway, kLabelTabDelete);
        QCOMPARE(ids.size(), 2);
        // Checked before the comparison, because two requests without any id would be equal as
        // well.
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        QVERIFY(comeBack(tab, kLabelTabOldList));
        QTRY_COMPARE(shownRows(tab), (QStringList{"新客|", "VIP|"}));
    }

    // The cell on its own: a reused cell takes the new row whole.
    void cellFillsTitleAndDetail()
    {
        // One cell takes three rows in turn, each with less in it than the one before, so any text
        // left from the earlier row shows up in the comparison.
        ECMyCustomerDetailLabelCell cell;
        auto valued = std::make_shared<ECMyCustomerDetailLabelPageListModel>();
        valued->tagName = QStringLiteral("喜欢的颜色");
        valued->attrInfo.attrId = 810011;
        valued->attrInfo.text = QStringLiteral("红色");
        cell.setBaseModel(valued);
        QCOMPARE(cell.titleLabel()->text(), QStringLiteral("喜欢的颜色:"));
        QCOMPARE(cell.detailLabel()->text(), QStringLiteral("红色"));
        auto emptyValue = std::make_shared<ECMyCustomerDetailLabelPageListModel>();
        emptyValue->tagName = QStringLiteral("备注");
        // A value id without a text: the title still gets its colon, "备注:", and the detail is
        // empty. The last model sets no id and its title stays bare, so it is the id and not the
        // text that decides on the colon.
        emptyValue->attrInfo.attrId = 5;
        cell.setBaseModel(emptyValue);
        QCOMPARE(cell.titleLabel()->text(), QStringLiteral("备注:"));
        QCOMPARE(cell.detailLabel()->text(), QString());
        auto plain = std::make_shared<ECMyCustomerDetailLabelPageListModel>();
        plain->tagName = QStringLiteral("高价值");
        cell.setBaseModel(plain);
        QCOMPARE(cell.titleLabel()->text(), QStringLiteral("高价值"));
        QCOMPARE(cell.detailLabel()->text(), QString());
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class has no meta-object code to link.
QN_TEST_MAIN(tst_ECMyCustomerDetailLabelTab)
#include "tst_ECMyCustomerDetailLabelTab.moc"

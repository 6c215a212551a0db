// The verification tab searched again with a pull on its list, as a clerk refreshes it: a card
// whose order came back unchanged stays as drawn (the same card, not filled again), a card whose
// order changed in any field it shows is drawn anew with the new texts, the separator row keeps
// its count or shows the new one, a card chosen off by a tap is chosen again by the new search,
// and each time the window shows what painting it whole shows.

#include "QNTestMain.h"
#include "ECTestStore.h"
#include "ECVerificationOrderListCell.h"
#include "ECVerificationOrderListController.h"
#include "ECVerificationOrderListSectionView.h"
#include "ECVerificationOrderPageController.h"
#include "ECVerificationOrderTopView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestFrames.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {
// Each test sets a canned search answer on the sandbox gateway, opens the page through the
// navigation controller and waits until the list has settled. It then records what the first rows
// hold, pulls the list down for a second search and compares the rows with the record. The
// namespace helpers build and alter the JSON answers, while the class helpers open the tab and
// repeat the search. Both tests rely on the stage and gateway set up once in initTestCase, and on
// a fixture being in place before the tab opens, since opening already searches.
const QString kKcSearchApi = QStringLiteral("VAVIrezorir.order.querySelfPickupOrderList");
const QString kKcCode = QStringLiteral("ZT0201");
const QString kKcPhone = QStringLiteral("13900000201");

QJsonObject kcLine(int order, int line)
{
    return QJsonObject{{"id", QString::number(700000000000LL + order * 10 + line)},
                       {"goodsId", QString::number(5000 + order)},
                       {"skuId", QString::number(90000 + order * 10 + line)},
                       {"goodsTitle", QStringLiteral("春季新款纯棉连衣裙 %1 号").arg(order)},
                       {"imageUrl", QString()},
                       {"skuName", QStringLiteral("蓝色 M 码")},
                       {"skuNum", QString::number(1 + line)},
                       {"price", 59.9 + order},
                       {"rightsStatus", 0},
                       {"rightsStatusName", ""}};
}

// Two orders carrying the searched code (one goods line each, so both cards are in view), then
// the pickup person's two other parcels.
QJsonArray kcOrders()
{
    QJsonArray orders;
    for (int n = 0; n < 4; ++n) {
        const QJsonObject pickup{{"selfPickupUser", "李明"},
                                 {"selfPickupMobile", kKcPhone},
                                 {"selfPickupSiteName", "文三路自提点"},
                                 {"selfPickupTime", "2026.12.20 10:00-2026.12.21 18:00"}};
        // For n = 2 this gives order number 2026122000010002, code ZT1002 and amount 61.90; only n
        // = 0 and 1 carry the searched code.
        orders.append(QJsonObject{{"orderNo", QString::number(2026122000010000LL + n)},
                                  {"selfPickupCode", n < 2 ? kKcCode : QStringLiteral("ZT%1").arg(1000 + n)},
                                  {"orderStatusName", "待核销"},
                                  {"paymentAmount", QString::number(59.9 + n, 'f', 2)},
                                  {"itemList", QJsonArray{kcLine(n, 0)}},
                                  {"deliveryDetail", QJsonObject{{"deliveryTypeName", "到店自提"},
                                                                 {"selfPickupDetail", pickup}}}});
    }
    return orders;
}

// `value` written at the dotted `path` of `object` ("itemList.0.goodsTitle").
QJsonValue kcWith(const QJsonValue &object, const QStringList &path, const QJsonValue &value)
{
    // The end of the path: the new value takes the place of whatever stood there, whatever its
    // type.
    if (path.isEmpty())
        return value;
    const QString &key = path.first();
    // In an array the path step is read as an index, which must already exist; nothing is appended
    // here.
    if (object.isArray()) {
        QJsonArray array = object.toArray();
        const int at = key.toInt();
        // Qt's JSON containers are values, so a changed child has to be written back into its
        // parent at each level. "itemList.0.goodsTitle" goes object, array, object, and the copies
        // are put together again on the way out.
        array[at] = kcWith(array.at(at), path.mid(1), value);
        return array;
    }
    QJsonObject changed = object.toObject();
    changed.insert(key, kcWith(changed.value(key), path.mid(1), value));
    return changed;
}

QJsonObject kcAnswer(const QJsonArray &orders)
{
    return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", orders}};
}

// Every text the card's labels show, in widget order.
QStringList kcTexts(QWidget *card)
{
    // The search goes through all descendants and does not look at visibility, so a hidden label's
    // text counts too. The card must not be null; callers check that first.
    QStringList texts;
    for (const QLabel *label : card->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}
} // namespace

// QTest runs the private slots by name: searchedAgain_data supplies the rows for searchedAgain,
// and init and cleanup surround every single row, so no row inherits another's fixture.
class tst_ECVerificationOrderKeptCards : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Null until initTestCase takes it from the started stage; it is never deleted here.
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Returns null if the page does not settle before the wait runs out, so callers must check the
    // result.
    ECVerificationOrderListController *openVerificationTab()
    {
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECVerificationOrderPageController"),
                                          {{"code", kKcCode}, {"phone", kKcPhone}, {"searchPhone", false}});
        ECVerificationOrderListController *list = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            auto *page = qobject_cast<ECVerificationOrderPageController *>(nav()->topViewController());
            // Assigned afresh on each poll, and null while the push is still running, so a list
            // seen in mid-transition is never returned.
            list = page && !nav()->isTransitionRunning() ? page->subViewControllerArray().value(0) : nullptr;
            // Row 1 is awaited because both cards have to exist before a test records them; the
            // separator at row 2 is not required.
            return list && loadEnded(list) && list->tableView()->cellForRowAtIndexPath({0, 1});
        });
        return shown ? list : nullptr;
    }

    // All signs must agree: no transfer running, a header that is not refreshing, no loading view,
    // and data in the list. An empty answer therefore never counts as ended and would make the
    // waits time out.
    static bool loadEnded(ECVerificationOrderListController *list)
    {
        QNRefreshHeader *header = list->tableView()->refreshHeader();
        return QNTestTransfers::running() == 0 && header && !header->isRefreshing() && !list->isLoadingShown()
               && !list->viewModel()->dataList().isEmpty();
    }

    // Pulls the list down and waits until the new answer is shown.
    bool searchAgain(ECVerificationOrderListController *list)
    {
        // Counted before the swipe: the old list already satisfies loadEnded, so without a higher
        // request count the wait could succeed at once on the old answer.
        const int asked = m_gateway->count(kKcSearchApi);
        if (!QNTestInput::swipe(list->tableView()->viewport(), QPoint(0, 400)))
            return false;
        return QNTestRunner::waitFor([&] { return m_gateway->count(kKcSearchApi) > asked && loadEnded(list); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        // Available for use only after the stage has started; the registrations below need it.
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_TransactionModule::registerModule();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsStoreOf(QStringLiteral("7010"),
                                  QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder,zoDud#work.ztdestroy"));
    }

    void cleanup() { m_gateway->clearFixtures(); }

    void searchedAgain_data()
    {
        QTest::addColumn<int>("order");     // the order changed in the new answer; -1 none
        QTest::addColumn<QString>("path");  // where in it; empty: the order is gone
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("changedRow"); // the row drawn anew; -1 none
        QTest::addColumn<QString>("shown");  // a text the changed row shows now
        // With order -1 the answer is left untouched, and with changedRow -1 every recorded row
        // must be the same cell with the same fill count.
        QTest::newRow("the same answer") << -1 << QString() << QJsonValue() << -1 << QString();
        QTest::newRow("another status") << 0 << "orderStatusName" << QJsonValue("部分核销") << 0 << "部分核销";
        QTest::newRow("another order number") << 1 << "orderNo" << QJsonValue("2026122000019999") << 1
                                              << "订单编号：2026122000019999";
        QTest::newRow("another goods title") << 1 << "itemList.0.goodsTitle" << QJsonValue("亚麻衬衫") << 1 << "亚麻衬衫";
        QTest::newRow("a line under after-sale") << 0 << "itemList.0.rightsStatusName" << QJsonValue("退款中") << 0
                                                 << "退款中";
        QTest::newRow("another pickup person") << 1 << "deliveryDetail.selfPickupDetail.selfPickupUser"
                                               << QJsonValue("王芳") << 1 << "王芳";
        QTest::newRow("another amount") << 0 << "paymentAmount" << QJsonValue("88.80") << 0 << "88.80";
        // The price turns from a JSON number into a string, and the card must still show it with
        // two decimals: "61.5" becomes 61.50.
        QTest::newRow("the price as text") << 0 << "itemList.0.price" << QJsonValue("61.5") << 0 << "61.50";
        QTest::newRow("another delivery name") << 1 << "deliveryDetail.deliveryTypeName" << QJsonValue("自提")
                                               << 1 << "自提";
        // The order index and the row differ here: removing order 3 leaves one parcel below the
        // separator, so it is the separator, row 2, that must now contain "1".
        QTest::newRow("one parcel fewer") << 3 << QString() << QJsonValue() << 2 << "1";
    }
    void searchedAgain()
    {
        QFETCH(int, order);
        QFETCH(QString, path);
        QFETCH(QJsonValue, value);
        QFETCH(int, changedRow);
        QFETCH(QString, shown);
        QJsonArray orders = kcOrders();
        m_gateway->setFixture(kKcSearchApi, kcAnswer(orders));
        ECVerificationOrderListController *list = openVerificationTab();
        QVERIFY(list);
        QNTableView *table = list->tableView();
        QCOMPARE(list->viewModel()->dataList().size(), 5); // two, the separator, two
        QList<QNTableViewCell *> before;
        QList<int> fills;
        QList<QStringList> texts;
        // Rows 0 and 1 are the orders with the code, row 2 the separator. The separator may be out
        // of view, in which case a null cell, -1 and an empty text list are recorded.
        for (int row = 0; row < 3; ++row) {
            QNTableViewCell *cell = table->cellForRowAtIndexPath({0, row});
            before << cell;
            const auto *base = qobject_cast<QNBaseTableViewCell *>(cell);
            fills << (base ? base->dataFillCount() : -1);
            texts << (cell ? kcTexts(cell) : QStringList());
        }
        QVERIFY(before.at(0) && before.at(1));

        // An empty path removes the order, a filled one rewrites a single field, and order -1 does
        // neither.
        if (order >= 0 && path.isEmpty())
            orders.removeAt(order);
        else if (order >= 0)
            orders[order] = kcWith(orders.at(order), path.split(u'.'), value);
        m_gateway->setFixture(kKcSearchApi, kcAnswer(orders));
        QVERIFY(searchAgain(list));

        for (int row = 0; row < 3; ++row) {
            QNTableViewCell *cell = table->cellForRowAtIndexPath({0, row});
            if (!before.at(row)) {
                // A row without a recorded cell has nothing to be compared with, so it must not be
                // the one expected to change; otherwise the case would pass unchecked.
                QVERIFY(row != changedRow);
                continue;
            }
            QVERIFY(cell);
            const auto *base = qobject_cast<QNBaseTableViewCell *>(cell);
            // The pointer alone is not enough, because a cell can be filled again in place. For a
            // cell that is no QNBaseTableViewCell both counts are -1, and the pointer decides.
            const bool sameFill = cell == before.at(row) && (base ? base->dataFillCount() : -1) == fills.at(row);
            if (row == changedRow) {
                const QStringList now = kcTexts(cell);
                QVERIFY2(now != texts.at(row), qPrintable(now.join(u'|')));
                // Contained rather than equal, since a label may put other text around the value.
                QVERIFY2(std::any_of(now.cbegin(), now.cend(), [&](const QString &t) { return t.contains(shown); }),
                         qPrintable(now.join(u'|')));
                // Only an order card must be another cell or filled again; the separator may keep
                // its cell and just change its text.
                QVERIFY(!(sameFill && qobject_cast<ECVerificationOrderListCell *>(cell)));
            } else {
                QVERIFY2(sameFill, qPrintable(QStringLiteral("row %1 was filled again").arg(row)));
                QCOMPARE(kcTexts(cell), texts.at(row));
            }
            // The card holds the order the list holds now, whichever way it came to show it.
            if (base && qobject_cast<ECVerificationOrderListCell *>(cell))
                QVERIFY(base->baseModel() == list->viewModel()->dataList().at(row));
        }
        // Painted at once, so that the comparison sees the window after the last change.
        nav()->window()->repaint();
        const QString difference = QNTestFrames::difference(nav()->window());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A card chosen off by a tap on its head is drawn anew at once; the next search chooses the
    // code's orders again, and the card is drawn chosen.
    void choiceUndoneBySearchingAgain()
    {
        m_gateway->setFixture(kKcSearchApi, kcAnswer(kcOrders()));
        ECVerificationOrderListController *list = openVerificationTab();
        QVERIFY(list);
        auto *card = qobject_cast<ECVerificationOrderListCell *>(list->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(card);
        // The starting point: the first search has already chosen this order, so the tap below
        // takes the choice away.
        QVERIFY(card->topView()->selected());
        const int fills = card->dataFillCount();
        QN_TAP(card->topView());
        // Polled, as the model need not have changed by the time the tap returns.
        QTRY_VERIFY(!list->viewModel()->orderAt(0)->isSelected);
        // Looked up again, because the row may have been given another cell.
        card = qobject_cast<ECVerificationOrderListCell *>(list->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(card);
        QVERIFY(!card->topView()->selected());
        QVERIFY(card->dataFillCount() > fills);

        // The fixture is unchanged, so the answer equals the first one and only the choice
        // differs. A comparison of the answers alone would keep the card drawn as not chosen.
        QVERIFY(searchAgain(list));
        card = qobject_cast<ECVerificationOrderListCell *>(list->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(card);
        // The model and the drawn head are checked separately, as either could be right without
        // the other.
        QVERIFY(list->viewModel()->orderAt(0)->isSelected);
        QVERIFY(card->topView()->selected());
        nav()->window()->repaint();
        const QString difference = QNTestFrames::difference(nav()->window());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QN_TEST_MAIN(tst_ECVerificationOrderKeptCards)
#include "tst_ECVerificationOrderKeptCards.moc"

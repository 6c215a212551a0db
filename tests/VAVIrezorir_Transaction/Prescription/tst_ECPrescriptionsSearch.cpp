// The prescription search against the sandbox gateway, acted on as a user does: opened from the
// list's search button with the first key chosen, the key list changing the placeholder and the
// key button without searching, searches by form number, order number and reviewer name shown
// in the status tabs (text trimmed at its ends only), a search reaching the other tabs once when
// they are shown, repeated searches not reloading, the clear button keeping the results, and a
// search made before the tabs arrived applied to the first tab.

#include "QNTestMain.h"
#include "ECPrescriptionsListController.h"
#include "ECPrescriptionsListHomeController.h"
#include "ECPrescriptionsSearchController.h"
#include "ECPrescriptionsSearchListHomeController.h"
#include "ECPrescriptionsSearchViewModel.h"
#include "ECTestOrders.h"
#include "ECTestPrescriptions.h"
#include "QNButton.h"
#include "QNFilterViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestTransfers.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace ECTestPrescriptions;

namespace {
const QString kPrsListApi = QStringLiteral("VAVIrezorir.order.queryMedicalFormList");
const QString kPrsFilterApi = QStringLiteral("VAVIrezorir.order.queryFilterCondition");
} // namespace

class tst_ECPrescriptionsSearch : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    SandboxGateway &gateway() { return *m_harness.gateway(); }

    ECPrescriptionsSearchController *openSearch()
    {
        QNJumpVCViewModel::viewController(ECTestOrders::topPage(m_harness), QStringLiteral("ECPrescriptionsSearchController"),
                                          false, QVariantMap());
        return ECTestOrders::pageOnTop<ECPrescriptionsSearchController>(m_harness);
    }

    // The key `index` chosen in the key list as a user opens it and taps the row.
    bool chooseKey(ECPrescriptionsSearchController *page, int index)
    {
        if (!QNTestInput::tap(page->typeBtn()))
            return false;
        QNFilterViewController *keys = page->filterViewController();
        if (!keys || !QTest::qWaitFor([&] { return keys->isVisible() && !keys->isAnimating(); }, kPatienceMs))
            return false;
        if (!QNTestTable::tapRow(keys->tableView(), QNIndexPath::indexPathForRow(index, 0)))
            return false;
        return QTest::qWaitFor([&] { return !keys->isVisible() && !page->typeArrowBtn()->isSelected(); }, kPatienceMs);
    }

    // `text` typed over the field and the search button tapped; the shown tab once it answered.
    ECPrescriptionsListController *search(ECPrescriptionsSearchController *page, const QString &text)
    {
        if (!QNTestInput::type(page->textField(), text) || !QNTestInput::tap(page->searchButton()))
            return nullptr;
        return shownTab(page);
    }

    ECPrescriptionsListController *shownTab(ECPrescriptionsSearchController *page)
    {
        ECPrescriptionsSearchListHomeController *results = nullptr;
        if (!QTest::qWaitFor([&] {
                results = page->listHomeController();
                return results && !results->tabPages().isEmpty() && !results->isLoadingShown();
            }, kPatienceMs))
            return nullptr;
        return settledTab(results->tabPages().value(results->selectedIndex()));
    }

    QJsonObject lastQuery()
    {
        return QNTestRequests::lastBody(gateway(), kPrsListApi).value("param").toObject().value("queryParameter").toObject();
    }

private slots:
    void initTestCase() { QVERIFY(start(m_harness, m_dir)); }
    void cleanupTestCase() { m_harness.finish(); }
    void init() { QVERIFY(beginCase(m_harness)); }

    // From the list's search button: the keyboard in the field, the first key chosen, nothing
    // below the search row yet. Choosing a key changes the hint and the key button only.
    void opensWithTheFirstKeyAndChangesKeys()
    {
        ECPrescriptionsListHomeController *home = openHome(m_harness);
        QVERIFY(home);
        QN_TAP(home->searchButton());
        auto *page = ECTestOrders::pageOnTop<ECPrescriptionsSearchController>(m_harness);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("搜索处方单"));
        QTRY_VERIFY(page->textField()->hasFocus());
        QCOMPARE(page->textField()->placeholderText(), QStringLiteral("请输入处方单号"));
        QCOMPARE(page->typeBtn()->currentTitle(), QStringLiteral("处方单号"));
        QVERIFY(!page->listHomeController());
        QVERIFY(!page->celarBtn()->isVisible());
        QCOMPARE(page->textFieldRightCon(), 0.0);

        const int asked = gateway().count(kPrsListApi);
        QVERIFY(chooseKey(page, 1));
        QCOMPARE(page->textField()->placeholderText(), QStringLiteral("请输入订单编号"));
        QCOMPARE(page->typeBtn()->currentTitle(), QStringLiteral("订单编号"));
        QVERIFY(chooseKey(page, 2));
        QCOMPARE(page->textField()->placeholderText(), QStringLiteral("请输入审核人名称"));
        QCOMPARE(page->typeBtn()->currentTitle(), QStringLiteral("审核人名称"));
        QTRY_VERIFY(page->textField()->hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(gateway().count(kPrsListApi), asked);
        QVERIFY(!page->listHomeController());
    }

    void searchesByEachKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("searchType");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("form number, spaces around") << 0 << "  RX70010007 " << 1 << "RX70010007" << QStringList{"RX70010007"};
        QTest::newRow("order number") << 1 << "2026121800007071" << 2 << "2026121800007071" << QStringList{"RX70010010"};
        QTest::newRow("reviewer") << 2 << "周明远" << 3 << "周明远" << QStringList{"RX70010034", "RX70010031"};
        QTest::newRow("inner space kept") << 2 << " 王 药师  " << 3 << "王 药师" << QStringList{};
        QTest::newRow("spaces only: the empty text")
            << 0 << "   " << 1 << ""
            << QStringList{"RX70010036", "RX70010035", "RX70010034", "RX70010033", "RX70010032",
                           "RX70010031", "RX70010030", "RX70010029", "RX70010028", "RX70010027"};
    }
    void searchesByEachKey()
    {
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        ECPrescriptionsSearchController *page = openSearch();
        QVERIFY(page);
        if (key != 0)
            QVERIFY(chooseKey(page, key));
        ECPrescriptionsListController *tab = search(page, typed);
        QVERIFY(tab);
        QCOMPARE(page->listHomeController()->titles().value(0), QStringLiteral("全部"));
        QCOMPARE(shownForms(tab), shown);
        const QJsonObject query = lastQuery();
        QTEST(int(query.value("searchType").toInteger()), "searchType");
        QTEST(query.value("keyword").toString(), "keyword");
        QCOMPARE(query.value("medicalStatus").toInt(), -1);
        QCOMPARE(QNTestRequests::lastBody(gateway(), kPrsListApi).value("param").toObject().value("pageIndex").toInt(), 1);
        if (shown.isEmpty())
            QTRY_COMPARE(QNTestTable::emptyText(tab->tableView()), QStringLiteral("暂无数据"));
        QVERIFY(!page->celarBtn()->isVisible());
    }

    // A search reaches another tab when it is shown, once; back on the first tab nothing is
    // asked again. The same search again asks nothing; only another key asks again.
    void searchAcrossTabsAndRepeats()
    {
        ECPrescriptionsSearchController *page = openSearch();
        QVERIFY(page);
        QVERIFY(chooseKey(page, 2));
        ECPrescriptionsListController *all = search(page, QStringLiteral("周明远"));
        QVERIFY(all);
        ECPrescriptionsSearchListHomeController *results = page->listHomeController();
        int asked = gateway().count(kPrsListApi);

        QVERIFY(tapTab(results, 3));
        ECPrescriptionsListController *approved = settledTab(results->tabPages().at(3));
        QVERIFY(approved);
        QCOMPARE(shownForms(approved), QStringList{"RX70010031"});
        QCOMPARE(lastQuery().value("medicalStatus").toInt(), 3);
        QCOMPARE(lastQuery().value("keyword").toString(), QStringLiteral("周明远"));
        QCOMPARE(gateway().count(kPrsListApi), asked + 1);
        QVERIFY(tapTab(results, 4));
        ECPrescriptionsListController *refused = settledTab(results->tabPages().at(4));
        QCOMPARE(shownForms(refused), QStringList{"RX70010034"});
        QCOMPARE(gateway().count(kPrsListApi), asked + 2);
        QVERIFY(tapTab(results, 0));
        QVERIFY(settledTab(all));
        QCOMPARE(gateway().count(kPrsListApi), asked + 2);
        QCOMPARE(shownForms(all), (QStringList{"RX70010034", "RX70010031"}));

        // The same text and key: the shown tab stays as it is.
        asked = gateway().count(kPrsListApi);
        QN_TAP(page->searchButton());
        QCoreApplication::processEvents();
        QCOMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kPrsListApi), asked);
        // Another key alone searches again.
        QVERIFY(chooseKey(page, 1));
        QCOMPARE(gateway().count(kPrsListApi), asked);
        QN_TAP(page->searchButton());
        QTRY_COMPARE_WITH_TIMEOUT(gateway().count(kPrsListApi), asked + 1, kPatienceMs);
        QVERIFY(settledTab(all));
        QCOMPARE(lastQuery().value("searchType").toInt(), 2);
        QCOMPARE(shownForms(all), QStringList{});
    }

    // The clear button shows while there is text (25 points beside the field) and empties the
    // field; the results stay.
    void clearKeepsTheResults()
    {
        ECPrescriptionsSearchController *page = openSearch();
        QVERIFY(page);
        QN_TYPE(page->textField(), QStringLiteral("RX70010007"));
        QTRY_VERIFY(page->celarBtn()->isVisible());
        QCOMPARE(page->textFieldRightCon(), 25.0);
        QN_KEY(page->textField(), Qt::Key_Return);
        ECPrescriptionsListController *tab = shownTab(page);
        QVERIFY(tab);
        QCOMPARE(shownForms(tab), QStringList{"RX70010007"});
        QN_TAP(page->textField());
        QTRY_VERIFY(page->celarBtn()->isVisible());
        const int asked = gateway().count(kPrsListApi);
        QN_TAP(page->celarBtn());
        QCOMPARE(page->textField()->text(), QString());
        QVERIFY(!page->celarBtn()->isVisible());
        QCOMPARE(page->textFieldRightCon(), 0.0);
        QCoreApplication::processEvents();
        QCOMPARE(gateway().count(kPrsListApi), asked);
        QCOMPARE(shownForms(tab), QStringList{"RX70010007"});
    }

    // Searched while the status tabs are still on their way: the first tab shows that search
    // with its first load, and only that load.
    void searchBeforeTheTabsArrive()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        gateway().setBehaviour(kPrsFilterApi, held);
        ECPrescriptionsSearchController *page = openSearch();
        QVERIFY(page);
        QN_TYPE(page->textField(), QStringLiteral("RX70010030"));
        QN_TAP(page->searchButton());
        QTRY_VERIFY(page->listHomeController() && page->listHomeController()->isLoadingShown());
        QTRY_COMPARE_WITH_TIMEOUT(gateway().heldCount(kPrsFilterApi), 1, kPatienceMs);
        const int asked = gateway().count(kPrsListApi);
        gateway().clearBehaviours();
        ECPrescriptionsListController *tab = shownTab(page);
        QVERIFY(tab);
        QCOMPARE(shownForms(tab), QStringList{"RX70010030"});
        QCOMPARE(gateway().count(kPrsListApi), asked + 1);
        QCOMPARE(lastQuery().value("keyword").toString(), QStringLiteral("RX70010030"));
    }

    void validationSearchStr_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("searched");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("spaces only") << "    " << "";
        QTest::newRow("around and between") << "  张 药师  " << "张 药师";
        QTest::newRow("tabs at the ends") << "\tRX1\t" << "RX1";
        QTest::newRow("as typed") << "RX1" << "RX1";
    }
    void validationSearchStr()
    {
        QFETCH(QString, text);
        QTEST(ECPrescriptionsSearchViewModel::validationSearchStr(text), "searched");
    }
};

QN_TEST_MAIN(tst_ECPrescriptionsSearch)
#include "tst_ECPrescriptionsSearch.moc"

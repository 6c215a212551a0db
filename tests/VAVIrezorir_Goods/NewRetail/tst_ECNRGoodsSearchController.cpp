// The new-retail goods search against the sandbox gateway, as the user uses it: opened empty
// (nothing sent, no empty text), a typed name searched with searchType 6 and highlighted, an
// empty text searching nothing, no match saying 未搜索到 “…” in its two colours, a pull before
// any search loading all goods, the scan key opening the scan page whose read bar code comes
// back as a searchType 4 search (an empty read stays with "扫描内容为空"), a later key replacing
// the earlier one, and the router's opening with a code and `aggregation`, whose scan key goes
// back to the page that opened it.

#include "QNTestMain.h"
#include "ECEditGateTextField.h"
#include "ECNRGoodsListTableViewCell.h"
#include "ECNRGoodsScanController.h"
#include "ECNRGoodsSearchController.h"
#include "ECNRGoodsSearchListController.h"
#include "ECSearchBarView.h"
#include "ECTagTitleLabel.h"
#include "JWPrinter.h"
#include "NRGoodsTestStage.h"
#include "QNBarButtonItem.h"
#include "QNBaseViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNSVP.h"
#include "QNScanFrameSource.h"
#include "QNStyleKit.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

// Drives the search page through simulated typing, taps, swipes and camera pictures, then checks
// both what reached the gateway and what the page shows. One stage serves the whole run and is
// reset before each case, so a case counts its list requests from none. The usual path is
// openSearch(), then search() or the scan key, then a wait for an exact number of bodies in
// listBodies() with no transfer running, and only then the checks on the list. Checks that nothing
// was sent also wait for the transfers to end, as an earlier look would prove little.
class tst_ECNRGoodsSearchController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed before the directory it was started with.
    QNPageHarness m_stage;

    // Reads the gateway's record afresh at each call, oldest request first: constFirst() is the
    // case's first search and constLast() its latest.
    QList<QJsonObject> listBodies() const
    {
        return QNTestRequests::params(*m_stage.gateway(), QStringLiteral("/zodud/ec/goods/queryGoodsList"));
    }

    // The bottom page of the stack. constFirst() needs a list that is not empty, so the stage must
    // have been started.
    QWidget *root() const { return m_stage.navigation()->viewControllers().constFirst(); }

    // The search page pushed by name from the stage's root, once on screen.
    ECNRGoodsSearchController *openSearch(const QVariantMap &params = {})
    {
        // The cast gives null when the name leads to no page or to one of another class.
        auto *page = qobject_cast<ECNRGoodsSearchController *>(
            QNJumpVCViewModel::viewController(root(), QStringLiteral("ECNRGoodsSearchController"), params));
        // A null page skips the wait. Otherwise the push must have ended, the page must be on top
        // and its bar visible, as a tap during the transition could miss. A null result is left to
        // the caller's QVERIFY, because that macro cannot be used in a function that returns a
        // value.
        if (!page || !QTest::qWaitFor([&] {
                return NRGoodsTestStage::settled(m_stage) && m_stage.navigation()->topViewController() == page
                       && page->searchBar() && page->searchBar()->isVisible();
            }))
            return nullptr;
        return page;
    }

    // Null when the page has no right bar button item, or when that item has no custom view.
    static QWidget *scanKey(QWidget *page)
    {
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(page);
        return item ? item->customView() : nullptr;
    }

    // Return is pressed only if the typing succeeded. The result speaks for the input alone: the
    // request may still be on its way, so callers wait for it themselves.
    bool search(ECNRGoodsSearchController *page, const QString &text)
    {
        return QNTestInput::type(page->searchBar()->textField(), text)
               && QNTestInput::key(page->searchBar()->textField(), Qt::Key_Return);
    }

    // A photo of the bar code of `code` as the camera would see it.
    QImage barCodePhoto(const QString &code)
    {
        const QImage bars = JWPrinterImage::barCodeImageWithInfo(code);
        // Bars three times their size with a white margin of 60 on each side, since a reader needs
        // a light zone around the code. Bars of 100 by 40 give a photo of 420 by 240, with the
        // code drawn 300 by 120 at (60, 60).
        QImage photo(bars.width() * 3 + 120, bars.height() * 3 + 120, QImage::Format_RGB32);
        // A new QImage of a given size holds undefined pixels, so the margin has to be painted.
        photo.fill(Qt::white);
        {
            // The inner block ends the painter before the image is saved; an image should not be
            // used while a painter is still active on it.
            QPainter painter(&photo);
            painter.drawImage(QRect(60, 60, bars.width() * 3, bars.height() * 3), bars);
        }
        const QString file = m_dir.filePath(QStringLiteral("nr-goods-barcode.png"));
        // Goes through a PNG file and back, so the reader gets a decoded picture. A failed write
        // gives a null image, which the caller checks for.
        if (!photo.save(file))
            return QImage();
        return QImage(file);
    }

private slots:
    void initTestCase() { QVERIFY(NRGoodsTestStage::start(m_stage, m_dir)); }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        // The reset comes first and the wait second, so a case begins with no transfer still under
        // way.
        QVERIFY(NRGoodsTestStage::resetAsStore(m_stage));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    // QtTest runs this after a failed case too, so a toast left on screen cannot be taken for one
    // of the next case.
    void cleanup() { QNSVP::dismissAll(); }

    void opensEmptyAndSilent()
    {
        ECNRGoodsSearchController *page = openSearch();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("搜索商品"));
        QCOMPARE(page->searchBar()->placeholder(), QStringLiteral("请输入商品名称/SPU编码"));
        QVERIFY(!page->searchBar()->emptyCanSearch());
        ECNRGoodsSearchListController *list = page->listViewController();
        // The explicit quint64 is there because QCOMPARE wants both sides of one type.
        QCOMPARE(list->viewModel()->listType, quint64(0));
        QCOMPARE(list->geometry(), page->listView()->rect());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(listBodies().isEmpty());
        QVERIFY(list->viewModel()->dataList().isEmpty());
        QVERIFY(list->descriptionForEmptyDataSet(list->tableView()).isEmpty());
        // An empty field searches nothing.
        QN_TAP(page->searchBar()->textField());
        // Return goes to a field that was never typed in: emptyCanSearch() above is the setting,
        // this is its effect.
        QN_KEY(page->searchBar()->textField(), Qt::Key_Return);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(listBodies().isEmpty());
    }

    void typedSearch_data()
    {
        QTest::addColumn<QString>("text");
        // The value also picks the branch in typedSearch(): an id expects a first cell with that
        // goods, 0 expects the empty view.
        QTest::addColumn<qint64>("firstGoods"); // 0: nothing found
        QTest::newRow("a name") << QStringLiteral("橙汁") << qint64(560001);
        QTest::newRow("an SPU code") << QStringLiteral("SPU560012") << qint64(560012);
        QTest::newRow("no match") << QStringLiteral("牛奶") << qint64(0);
    }
    void typedSearch()
    {
        QFETCH(QString, text);
        QFETCH(qint64, firstGoods);
        ECNRGoodsSearchController *page = openSearch();
        QVERIFY(page);
        QVERIFY(search(page, text));
        ECNRGoodsSearchListController *list = page->listViewController();
        // The count must be exactly one, so a page that also searched while the two characters of
        // 橙汁 were being typed would fail here.
        QTRY_VERIFY(listBodies().size() == 1 && QNTestTransfers::running() == 0);
        const QJsonObject body = listBodies().constFirst();
        QCOMPARE(body.value("search").toString(), text);
        QCOMPARE(body.value("searchType").toInt(), 6);
        QVERIFY(!body.contains("goodsStatus"));
        QCOMPARE(list->viewModel()->highlightKey(), text);
        if (firstGoods) {
            // The answer may be in before the table has made its cells, hence a wait for the cell
            // as well.
            QTRY_VERIFY(list->cellAt({0, 0}));
            ECNRGoodsListTableViewCell *cell = list->cellAt({0, 0});
            QCOMPARE(cell->model()->goodsId, firstGoods);
            QCOMPARE(cell->goodsTitleLabel()->keyWord(), text);
            // Rows with a match end here; what follows is written for 牛奶 only.
            return;
        }
        QTRY_VERIFY(list->tableView()->isEmptyDataSetVisible());
        const QString markup = list->descriptionForEmptyDataSet(list->tableView());
        const QString plain = QStringLiteral("未搜索到 \u201C牛奶\u201D");
        auto *label = list->tableView()->emptyDataSetView()->findChild<QLabel *>(QStringLiteral("emptyText"));
        QVERIFY(label);
        // The label holds HTML, so it is turned into plain text to compare what the user reads;
        // the colours are checked on the markup below.
        QTRY_COMPARE(QTextDocumentFragment::fromHtml(label->text()).toPlainText(), plain);
        // The first four characters in 111111, the rest in the theme's main colour.
        QVERIFY(markup.contains(QStringLiteral("color:#111111;font-size:13px;\">未搜索到</span>")));
        // The second span starts with the space, right after the four characters of 未搜索到. Its
        // colour is asked from the theme at run time, so the check follows a changed theme.
        QVERIFY(markup.contains(QStringLiteral("color:%1;font-size:13px;\"> \u201C牛奶\u201D</span>")
                                    .arg(QNStyleKit::theme("kMain_one").name())));
    }

    // The empty text is HTML and contains the typed word, so the word has to be escaped. Both
    // checks are needed: the first fails if the word goes in raw, the second if it is dropped
    // instead of shown as typed.
    void searchWordIsNeverMarkup()
    {
        ECNRGoodsSearchController *page = openSearch();
        QVERIFY(page);
        QVERIFY(search(page, QStringLiteral("<b>x</b>")));
        ECNRGoodsSearchListController *list = page->listViewController();
        QTRY_VERIFY(list->tableView()->isEmptyDataSetVisible());
        const QString markup = list->descriptionForEmptyDataSet(list->tableView());
        QVERIFY(!markup.contains(QStringLiteral("<b>")));
        QVERIFY(markup.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    }

    void pullBeforeAnySearchLoadsAllGoods()
    {
        ECNRGoodsSearchController *page = openSearch();
        QVERIFY(page);
        ECNRGoodsSearchListController *list = page->listViewController();
        // A downward drag of 300 is the pull; no text has been typed on this page.
        QN_SWIPE(list->tableView()->viewport(), QPoint(0, 300));
        QTRY_VERIFY(listBodies().size() == 1 && QNTestTransfers::running() == 0);
        // The key has to be absent, not sent with an empty text.
        QVERIFY(!listBodies().constFirst().contains("search"));
        QTRY_COMPARE(list->viewModel()->dataList().size(), qsizetype(10));
    }

    // Three requests in a row on one page: typed (type 6), scanned (type 4), typed again (type 6).
    // The counts 1, 2 and 3 below follow them, and each wait keeps the next step from starting
    // before the previous answer is in.
    void scannedBarCodeComesBackAsACodeSearch()
    {
        ECNRGoodsSearchController *page = openSearch();
        QVERIFY(page);
        QVERIFY(search(page, QStringLiteral("橙汁")));
        QTRY_VERIFY(listBodies().size() == 1 && QNTestTransfers::running() == 0);
        QN_TAP(scanKey(page));
        ECNRGoodsScanController *scan = nullptr;
        // The cast is assigned inside the polled condition, so scan stays null while another page
        // is on top and is set once the scan page is there.
        QTRY_VERIFY((scan = qobject_cast<ECNRGoodsScanController *>(m_stage.navigation()->topViewController())));
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage));
        // The scan page has to know this very page, since the code it reads goes back to it.
        QCOMPARE(scan->searchController(), page);
        QCOMPARE(scan->title(), QStringLiteral("搜索商品"));
        QCOMPARE(scan->scanHint(), QStringLiteral("扫描商品条码"));
        // Takes the place of the camera: the scan page reads the pictures fed to it.
        auto *source = new QNImageFrameSource;
        scan->setFrameSource(source);
        // The picture is fed once, so scanning has to be running before it comes.
        QTRY_VERIFY(scan->isScanning());
        const QImage photo = barCodePhoto(QStringLiteral("6900000560002"));
        QVERIFY(!photo.isNull());
        source->feed(photo);
        // The same page object must be on top again; a second search page pushed over the scan
        // page would not pass.
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage) && m_stage.navigation()->topViewController() == page);
        QTRY_VERIFY(listBodies().size() == 2 && QNTestTransfers::running() == 0);
        const QJsonObject body = listBodies().constLast();
        QCOMPARE(body.value("search").toString(), QStringLiteral("6900000560002"));
        QCOMPARE(body.value("searchType").toInt(), 4);
        ECNRGoodsSearchListController *list = page->listViewController();
        QTRY_VERIFY(list->cellAt({0, 0}));
        QCOMPARE(list->viewModel()->dataList().size(), qsizetype(1));
        QCOMPARE(list->cellAt({0, 0})->model()->goodsId, qint64(560002));
        // The bar keeps what was typed; a typed search after the scan searches by text again.
        QCOMPARE(page->searchBar()->textField()->text(), QStringLiteral("橙汁"));
        // The text is not typed again: Return alone has to search for what the bar still holds,
        // and the scanned code must not linger as the search key.
        QN_TAP(page->searchBar()->textField());
        QN_KEY(page->searchBar()->textField(), Qt::Key_Return);
        QTRY_VERIFY(listBodies().size() == 3 && QNTestTransfers::running() == 0);
        QCOMPARE(listBodies().constLast().value("searchType").toInt(), 6);
        QCOMPARE(listBodies().constLast().value("search").toString(), QStringLiteral("橙汁"));
    }

    // Nothing is typed before the scan page opens, so the list of requests must still be empty at
    // the end.
    void emptyReadStays()
    {
        ECNRGoodsSearchController *page = openSearch();
        QVERIFY(page);
        QN_TAP(scanKey(page));
        ECNRGoodsScanController *scan = nullptr;
        QTRY_VERIFY((scan = qobject_cast<ECNRGoodsScanController *>(m_stage.navigation()->topViewController())));
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage));
        // A reader never yields an empty code from a picture; the page is handed one directly.
        scan->scanResultWithCode(QString());
        QVERIFY(QNTestToast::appears(QStringLiteral("扫描内容为空")));
        QCOMPARE(m_stage.navigation()->topViewController(), scan);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(listBodies().isEmpty());
    }

    void routerOpensWithACode()
    {
        // A page of its own above the root, so that the last check can tell a return to the opener
        // from a return to the bottom of the stack.
        auto *opener = m_stage.push(new QNBaseViewController);
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage));
        // The extra unknownKey checks that a parameter the page does not know does not keep it
        // from opening.
        auto *page = qobject_cast<ECNRGoodsSearchController *>(QNJumpVCViewModel::viewController(
            opener, QStringLiteral("ECNRGoodsSearchController"),
            {{QStringLiteral("aggregation"), true}, {QStringLiteral("scanCode"), QStringLiteral("6900000560001")},
             {QStringLiteral("unknownKey"), 1}}));
        QVERIFY(page);
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage) && m_stage.navigation()->topViewController() == page);
        // No key is pressed in this case: the code handed over at opening has to start the search
        // by itself.
        QTRY_VERIFY(listBodies().size() == 1 && QNTestTransfers::running() == 0);
        const QJsonObject body = listBodies().constFirst();
        QCOMPARE(body.value("search").toString(), QStringLiteral("6900000560001"));
        QCOMPARE(body.value("searchType").toInt(), 4);
        ECNRGoodsSearchListController *list = page->listViewController();
        QTRY_VERIFY(list->cellAt({0, 0}));
        QCOMPARE(list->cellAt({0, 0})->goodsTitleLabel()->keyWord(), QStringLiteral("6900000560001"));
        // The scan key goes back to the page that opened the search instead of a new scan page.
        QN_TAP(scanKey(page));
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage) && m_stage.navigation()->topViewController() == opener);
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in this .cpp and not
// in a header.
QN_TEST_MAIN(tst_ECNRGoodsSearchController)
#include "tst_ECNRGoodsSearchController.moc"

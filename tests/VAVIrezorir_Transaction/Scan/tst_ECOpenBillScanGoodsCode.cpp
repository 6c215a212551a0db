// The counter's code scan against the sandbox gateway: a scanned code beeps and adds its one
// match, a typed code does the same and the page stays; several matches open the scanned-goods
// list (ten rows at most) and a chosen row is added; no match and a failed request are reported
// and scanning resumes; a code that arrives while an add runs waits for it.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxCarts.h"
#include "ECOBScanGoodsListCell.h"
#include "ECOBScanGoodsListView.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillScanGoodsCodePopController.h"
#include "ECOpenBillScanGoodsCodeViewController.h"
#include "ECOpenBillScanGoodsCodeViewModel.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECTagTitleLabel.h"
#include "PZAnimationClock.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNCodeReader.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNScanFrameSource.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "ScanSound.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kScanSearchApi = QStringLiteral("ZODud.billing.searchGoodsForApp");
const QString kScanAddApi = QStringLiteral("ZODud.billing.addOfflineCartGoods");

// A search answer listing `count` in total and the fixture goods 80001.. as its rows.
QJsonObject scanSeveralAnswer(int count, int rows)
{
    // Title, id and price all follow the row index, so a case can tell which row it chose: index 1
    // gives goods 80002, "同码商品2", at price 11. `count` is reported apart from the rows, so the
    // total and the number of rows sent can differ.
    QJsonArray list;
    for (int i = 0; i < rows; ++i) {
        list.append(QJsonObject{{QStringLiteral("goodsId"), 80001 + i},
                                {QStringLiteral("title"), QStringLiteral("同码商品%1").arg(i + 1)},
                                {QStringLiteral("minSalePrice"), 10 + i},
                                {QStringLiteral("maxSalePrice"), 10 + i},
                                {QStringLiteral("avaliableStockNum"), 50}});
    }
    return {{QStringLiteral("errcode"), QStringLiteral("0")},
            {QStringLiteral("errmsg"), QStringLiteral("success")},
            {QStringLiteral("data"), QJsonObject{{QStringLiteral("totalCount"), count}, {QStringLiteral("pageList"), list}}}};
}
} // namespace

// One harness and its sandbox gateway serve every case: initTestCase() starts them and init() puts
// them back before each case. A case pushes a fresh page with pushPage(), gives it a code through
// scan() or typeCode(), then checks the page, the requests recorded by the gateway and the
// selected count in the ECOpenBillGoodsSingleton.
class tst_ECOpenBillScanGoodsCode : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the directory it was started on still
    // exists.
    QNPageHarness m_harness;
    // Borrowed: init() hands the object itself to platform::ScanSound and keeps this pointer to
    // read the beeps. Each init() replaces it, so it counts for the running case only.
    platform::CountingScanSound *m_sound = nullptr;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    struct Pushed
    {
        // Turns null by itself when the page is deleted, so a check on it after the page has gone
        // fails instead of reading freed memory.
        QPointer<ECOpenBillScanGoodsCodeViewController> page;
        QNImageFrameSource *source = nullptr;
    };

    Pushed pushPage()
    {
        Pushed pushed;
        pushed.page = new ECOpenBillScanGoodsCodeViewController;
        pushed.source = new QNImageFrameSource;
        // The source goes in before the push, so the page comes up with the test's images as its
        // frames.
        pushed.page->setFrameSource(pushed.source);
        m_harness.push(pushed.page.data());
        (void)QNTestRunner::waitFor([&] { return !m_harness.navigation()->isTransitionRunning() && pushed.page->isVisible(); });
        return pushed;
    }

    // The goods id in the most recent add request, taken from the first entry of its goodsList; -1
    // when that list is absent or empty. The detour through QVariant reads the id whether it was
    // sent as a number or as a numeric string.
    qint64 addedGoodsId() const
    {
        const QJsonArray goods = gateway()->lastParam(kScanAddApi).value(QStringLiteral("goodsList")).toArray();
        return goods.isEmpty() ? -1 : goods.first().toObject().value(QStringLiteral("goodsId")).toVariant().toLongLong();
    }

    // Returns void because QVERIFY leaves the function with a plain return. A failed wait is
    // therefore recorded and ends scan(), while the calling case runs on to its own next check.
    static void scan(const Pushed &pushed, const QString &code)
    {
        QVERIFY(QNTestRunner::waitFor([&] { return pushed.page->isScanning(); }));
        QImage photo(480, 360, QImage::Format_RGB32);
        photo.fill(Qt::white);
        // The code is centred in the frame: (480 - 200) / 2 = 140 and (360 - 200) / 2 = 80, with
        // white all round it. The painter is a temporary that ends with this statement, so
        // painting is finished before the image is fed.
        QPainter(&photo).drawImage(140, 80, QNCodeReader::encodeQRCode(code, 200));
        pushed.source->feed(photo);
    }

    // Types a code as the user would and reports success as a bool, which the caller wraps in
    // QVERIFY.
    static bool typeCode(ECOpenBillScanGoodsCodeViewController *page, const QString &code)
    {
        // The search field appears only after the entry button is tapped. A later call in the same
        // case finds the field already there and goes straight to typing.
        if (!page->searchTextField()) {
            if (!QNTestRunner::waitFor([page] { return page->entryButton() != nullptr; }))
                return false;
            if (!QNTestInput::settle(page->entryButton()) || !QNTestInput::tap(page->entryButton()))
                return false;
            if (!QNTestRunner::waitFor([page] { return page->searchTextField() && page->searchTextField()->isVisible(); }))
                return false;
        }
        // The search button is tapped only when the typing succeeded, so a half-entered code is
        // not sent.
        return QNTestInput::type(page->searchTextField(), code) && QNTestInput::tap(page->searchButton());
    }

    static bool waitIdle(ECOpenBillScanGoodsCodeViewController *page)
    {
        // Both flags have to be clear at the same moment: an add may still be running when the
        // loading sign is not shown.
        return QNTestRunner::waitFor([page] { return !page->isLoadingShown() && !page->isAdding(); });
    }

private slots:
    void initTestCase()
    {
        // Animations finish at once, so cases do not wait for transitions. cardPopsIn() switches
        // this off for itself and back on.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase()
    {
        // Releases the counting sound; m_sound must not be read after this.
        platform::ScanSound::setShared(nullptr);
        m_harness.finish();
    }
    void init()
    {
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxCarts>().reset();
        ECTestStore::actAsStore();
        // The cases compare the selected count with absolute totals (1, then 2), so goods left by
        // the case before would break them.
        ECOpenBillGoodsSingleton::clearInstance();
        ECOpenBillMiniShoppingCart::resetSettleDebounce();
        auto sound = std::make_unique<platform::CountingScanSound>();
        // The pointer is taken before the move; afterwards `sound` is empty.
        m_sound = sound.get();
        platform::ScanSound::setShared(std::move(sound));
        QNSVP::dismissAll();
    }

    // One match, scanned or typed: the card shows it, one piece goes into the cart with the
    // scanned code, the page stays and scans again. Only camera scans beep.
    void singleMatchAdds_data()
    {
        QTest::addColumn<bool>("scanned");
        QTest::newRow("scanned") << true;
        QTest::newRow("typed") << false;
    }
    void singleMatchAdds()
    {
        QFETCH(bool, scanned);
        Pushed pushed = pushPage();
        ECOpenBillScanGoodsCodeViewController *page = pushed.page;
        QVERIFY(page);
        if (scanned)
            scan(pushed, QStringLiteral("6900010001"));
        else
            QVERIFY(typeCode(page, QStringLiteral("6900010001")));
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->selectedGoodsSumCount, 1, QNTestRunner::kPatienceMs);
        QVERIFY(waitIdle(page));
        // Read only once the page is idle, so a late beep for a typed code would be counted too.
        QCOMPARE(m_sound->beeps, scanned ? 1 : 0);
        const QJsonObject query = gateway()->lastParam(kScanSearchApi).value(QStringLiteral("queryParameter")).toObject();
        QCOMPARE(query.value(QStringLiteral("search")).toString(), QStringLiteral("6900010001"));
        QCOMPARE(query.value(QStringLiteral("searchType")).toInt(), 3);
        QCOMPARE(gateway()->lastParam(kScanSearchApi).value(QStringLiteral("pageSize")).toInt(), 10);
        QVERIFY(page->singleGoodsView() && page->singleGoodsView()->isVisible());
        QCOMPARE(page->singleGoodsView()->titleText(), QStringLiteral("[A1]经典白T恤"));
        // The white card rounded 10 and cut to it, over the camera's view.
        {
            // A colour far from white, so a corner that was not cut shows as white where the
            // backdrop is expected.
            const QColor backdrop(0x12, 0x34, 0x56);
            const QImage card = QNTestLines::drawn(page->singleGoodsView(), 2, backdrop);
            for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner})
                QN_COMPARE_CORNER(card, page->singleGoodsView()->rect(), corner, 10, backdrop, QColor(Qt::white), 12);
        }
        QCOMPARE(m_harness.navigation()->topViewController(), page);
        // The frame for the second round would have no reader until scanning has resumed.
        QTRY_VERIFY(page->isScanning());

        // The same code again adds one more piece: repeated codes are not filtered.
        if (scanned)
            scan(pushed, QStringLiteral("6900010001"));
        else
            QVERIFY(typeCode(page, QStringLiteral("6900010001")));
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->selectedGoodsSumCount, 2, QNTestRunner::kPatienceMs);
        // Two separate requests, not one request with a larger quantity.
        QCOMPARE(gateway()->count(kScanAddApi), 2);
    }

    // Several matches: the list offers the first ten; choosing one adds it and shows its card.
    void severalMatchesOfferTheList()
    {
        // The answer holds eleven rows, more than the ten the page asks for, so the limit checked
        // below is kept by the page and not by the server.
        gateway()->setFixture(kScanSearchApi, scanSeveralAnswer(11, 11));
        Pushed pushed = pushPage();
        ECOpenBillScanGoodsCodeViewController *page = pushed.page;
        QVERIFY(typeCode(page, QStringLiteral("6999999999")));
        QTRY_VERIFY(page->goodsPopController());
        ECOpenBillScanGoodsCodePopController *pop = page->goodsPopController();
        QTRY_VERIFY(pop->goodslistView() && pop->goodslistView()->isVisible());
        QCOMPARE(pop->goodslistView()->goodsList().size(), 10);
        // Several matches add nothing until a row is chosen.
        QCOMPARE(gateway()->count(kScanAddApi), 0);
        QVERIFY(page->isScanning() || QNTestRunner::waitFor([page] { return page->isScanning(); }));

        QNTableView *table = pop->goodslistView()->tableView();
        ECOBScanGoodsListCell *row = nullptr;
        // The cell may not exist at the first try, so the lookup and the assignment are repeated
        // until it does. Row index 1 is goods 80001 + 1 = 80002, which the add request and the
        // card's title must show below.
        QTRY_VERIFY((row = qobject_cast<ECOBScanGoodsListCell *>(table->cellForRowAtIndexPath({0, 1}))) != nullptr);
        QN_SETTLE(row->selectButton());
        QN_TAP(row->selectButton());
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->selectedGoodsSumCount, 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!page->goodsPopController());
        QCOMPARE(addedGoodsId(), 80002);
        QVERIFY(page->singleGoodsView() && page->singleGoodsView()->isVisible());
        QCOMPARE(page->singleGoodsView()->titleText(), QStringLiteral("同码商品2"));
    }

    // The pop-up's height: 50 + 90 a row (34 more with a home indicator), at most the screen
    // less the status bar and 44.
    void popHeight_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("homeIndicator");
        QTest::addColumn<double>("height");
        // 50 + 2 × 90 = 230; the home indicator in the next row makes it 264.
        QTest::newRow("two rows") << 2 << false << 230.0;
        QTest::newRow("two rows, home indicator") << 2 << true << 264.0;
        // Ten rows would need 50 + 10 × 90 = 950, so the limit applies: 812 - 20 - 44 = 748. With
        // the home indicator the status bar is 44 high and the limit falls to 724.
        QTest::newRow("ten rows are cut below the bar") << 10 << false << 812.0 - 20 - 44;
        QTest::newRow("ten rows, home indicator") << 10 << true << 812.0 - 44 - 44;
    }
    void popHeight()
    {
        QFETCH(int, rows);
        QFETCH(bool, homeIndicator);
        QFETCH(double, height);
        QCOMPARE(ECOpenBillScanGoodsCodePopController::listHeightFor(rows, 812, homeIndicator, homeIndicator ? 44 : 20),
                 height);
    }

    // No match: the toast, no pop-up, no add; a failed request: the alert with the server's
    // message (also after an earlier list), and scanning resumes after "确定".
    void noMatchAndFailure()
    {
        Pushed pushed = pushPage();
        ECOpenBillScanGoodsCodeViewController *page = pushed.page;
        QVERIFY(typeCode(page, QStringLiteral("0000000000")));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("未查找到该条码对应的商品"));
        // The toast must not swallow touches, since the next code is typed while it may still be
        // up.
        QVERIFY(QNSVP::touchesPassThrough());
        QVERIFY(!page->goodsPopController());
        // The first lookup has to be over before the fixture for the same route changes.
        QVERIFY(waitIdle(page));

        gateway()->setFixture(kScanSearchApi, scanSeveralAnswer(3, 3));
        QVERIFY(typeCode(page, QStringLiteral("6999999999")));
        QTRY_VERIFY(page->goodsPopController());
        QVERIFY(waitIdle(page));

        SandboxGateway::Behaviour fail;
        fail.errcode = QStringLiteral("50009");
        fail.errmsg = QStringLiteral("条码服务暂不可用");
        gateway()->setBehaviour(kScanSearchApi, fail);
        // Scanned while the list of three is still open, so the failure also has to close that
        // list, as checked below.
        scan(pushed, QStringLiteral("6900010001"));
        QTRY_VERIFY(QNAlertView::lastPresented());
        QNAlertController *alert = QNAlertView::lastPresented();
        QTRY_VERIFY(!page->goodsPopController());
        QPushButton *ok = alert->buttonWithTitle(QStringLiteral("确定"));
        QVERIFY(ok);
        // Scanning stays off while the alert is up; only "确定" starts it again.
        QVERIFY(!page->isScanning());
        QN_SETTLE(ok);
        QN_TAP(ok);
        QTRY_VERIFY(page->isScanning());
        // Three lookups have run (no match, three matches, a failure) and none of them led to an
        // add.
        QCOMPARE(gateway()->count(kScanAddApi), 0);
    }

    // A code typed while an add is under way is looked up only once that add has answered.
    void codeWaitsForRunningAdd()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        // Only the first add is held; the second is answered normally.
        held.times = 1;
        gateway()->setBehaviour(kScanAddApi, held);
        Pushed pushed = pushPage();
        ECOpenBillScanGoodsCodeViewController *page = pushed.page;
        QVERIFY(typeCode(page, QStringLiteral("6900010001")));
        QTRY_VERIFY(page->isAdding());
        QVERIFY(!page->isScanning());
        // isAdding() can be true before the request reaches the gateway, so the case also waits
        // until the request is really held there.
        QTRY_COMPARE(gateway()->heldCount(kScanAddApi), 1);
        QVERIFY(typeCode(page, QStringLiteral("6900020001")));
        // That something does not happen cannot be polled for, so a lookup sent too early gets 100
        // ms to show up in the count.
        QTest::qWait(100);
        QCOMPARE(gateway()->count(kScanSearchApi), 1);
        gateway()->release(kScanAddApi);
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kScanAddApi), 2, QNTestRunner::kPatienceMs);
        QVERIFY(waitIdle(page));
        QCOMPARE(gateway()->count(kScanSearchApi), 2);
        // The last add carries the second code's goods, so the waiting code was neither lost nor
        // replaced by the first.
        QCOMPARE(addedGoodsId(), 80002);
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->selectedGoodsSumCount, 2, QNTestRunner::kPatienceMs);
    }

    // Each match pops the card in: from a small, transparent card to its full size and look.
    void cardPopsIn()
    {
        Pushed pushed = pushPage();
        ECOpenBillScanGoodsCodeViewController *page = pushed.page;
        QVERIFY(page);
        // Restores the instant clock in its destructor, because a failing check returns early and
        // the later cases need it. It is created after pushPage(), so the push itself is still
        // instant.
        struct RealClock
        {
            RealClock() { PZAnimationClock::setInstant(false); }
            ~RealClock() { PZAnimationClock::setInstant(true); }
        } realClock;
        // Listens on the whole application, since the card may not exist before the match, and
        // picks it out by object name. Each resize stores one width and one opacity, so the two
        // lists keep the same length.
        struct CardWatch : QObject
        {
            QList<int> widths;
            QList<double> opacities;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Resize && watched->objectName() == QLatin1String("singleGoodsView")) {
                    auto *card = static_cast<QWidget *>(watched);
                    widths.append(card->width());
                    auto *fade = qobject_cast<QGraphicsOpacityEffect *>(card->graphicsEffect());
                    // Without an opacity effect the card is drawn in full, which counts as 1.0.
                    opacities.append(fade ? fade->opacity() : 1.0);
                }
                // False passes the event on, so watching does not alter the animation.
                return false;
            }
        } watch;
        // Installed before the code is typed; otherwise the first, smallest sizes would be missed.
        qApp->installEventFilter(&watch);
        QVERIFY(typeCode(page, QStringLiteral("6900010001")));
        QTRY_VERIFY_WITH_TIMEOUT(page->singleGoodsView() && page->singleGoodsView()->isVisible(), QNTestRunner::kPatienceMs);
        const int full = page->width() - 20;
        QTRY_COMPARE_WITH_TIMEOUT(page->singleGoodsView()->width(), full, QNTestRunner::kPatienceMs);
        // The fade is over (the card's rounded cut, drawn through an effect of its own, is back).
        QTRY_VERIFY(!qobject_cast<QGraphicsOpacityEffect *>(page->singleGoodsView()->graphicsEffect()));
        QVERIFY(waitIdle(page));
        qApp->removeEventFilter(&watch);
        // Must come before the minima: on an empty list min_element returns the end, which cannot
        // be dereferenced. It covers the opacities as well.
        QVERIFY(!watch.widths.isEmpty());
        // On a page 375 wide the full width is 355, so some recorded width has to be 71 or less.
        QVERIFY(*std::min_element(watch.widths.begin(), watch.widths.end()) <= full / 5);
        QVERIFY(*std::min_element(watch.opacities.begin(), watch.opacities.end()) < 0.5);
        QCOMPARE(page->singleGoodsView()->height(), 90);
    }
};

QN_TEST_MAIN(tst_ECOpenBillScanGoodsCode)
#include "tst_ECOpenBillScanGoodsCode.moc"

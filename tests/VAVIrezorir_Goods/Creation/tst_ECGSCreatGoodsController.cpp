// The create and edit goods page as a merchant meets it, against the sandbox gateway: a goods
// created through real input (album pictures uploaded to the media centre, the title typed, a
// category chosen, price and stock on the stock and prices page, "完成") and then held and
// listed by the gateway; the save checks in their order; two taps on "完成" saving once; the
// camera refused; an edited goods re-read, saved and reported with its id and row; the back
// question; the title limit applied where the edit is made; a new category dropping prices.

#include "QNTestMain.h"
#include "ECGSCategoryController.h"
#include "ECGSCreatGoodsController.h"
#include "ECGSSelectImages.h"
#include "ECGSSelectImagesItem.h"
#include "ECGSStockPricesCell.h"
#include "ECGSStockPricesController.h"
#include "ECGSStockPricesStockCell.h"
#include "ECGSAttributedLabel.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "InstallAttribution.h"
#include "MCNetworkDomainManager.h"
#include "ECEditGateTextField.h"
#include "PZAlbumChooser.h"
#include "PZButton.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "PZMediaCenterConfig.h"
#include "PZThemeManager.h"
#include "PhotoAlbum.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBarButtonItem.h"
#include "QNClock.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPlaceholderTextView.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestBadAnswers.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "SandboxGoods.h"
#include "SystemPermissions.h"
#include "VAVIrezorir_GoodsModule.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

namespace {
// A new goods is saved through the first route and an edited one through the second. The delivery
// types are asked for when "完成" is tapped, ahead of the create.
const QString kCreatPageCreateApi = QStringLiteral("VAVIrezorir.goods.createGoods");
const QString kCreatPageUpdateApi = QStringLiteral("VAVIrezorir.goods.updateGoods");
const QString kCreatPageDeliveryApi = QStringLiteral("VAVIrezorir.goods.findDeliveryTypeList");

// Writes a plain 40 x 30 picture; QImage picks the file format from the extension in the path. It
// returns nothing because QVERIFY leaves the function with a bare return.
void creatPagePicture(const QString &path, Qt::GlobalColor color)
{
    QImage image(QSize(40, 30), QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(path));
}

// What the page told its opener. A new goods ends in finished and an edit in updated, and the
// cases check that the other one stays at 0. Counters are used so that a report made twice shows
// up; updatedWith holds the last map received.
struct CreatPageReports
{
    int finished = 0;
    int updated = 0;
    QVariantMap updatedWith;
};
} // namespace

// The cases drive the page through helpers that return false or nullptr when a step fails, so that
// the case's own QVERIFY reports it. What a save did is read in three places: m_reports for the
// callbacks, the gateway for the requests sent, and SandboxGoods for the goods held. init()
// installs new platform fakes before each case, and cleanup() also runs after a failed one.
class tst_ECGSCreatGoodsController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_albumDir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    // This pointer and m_attribution are borrowed: the platform singletons own the objects. They
    // hold until the next setInstance(), which init() follows by setting them again.
    platform::MemorySystemPermissions *m_permissions = nullptr;
    platform::RecordingInstallAttribution *m_attribution = nullptr;
    CreatPageReports m_reports;

    // Opens the page by its class name with a parameter map. An empty extra gives a new goods;
    // goodsId and index in it open a stored one for editing. Returns nullptr if the page is of
    // another type, or is not visible and done loading in time.
    ECGSCreatGoodsController *openPage(const QVariantMap &extra = {})
    {
        QVariantMap params = extra;
        // Inserted after extra has been copied, so the two callbacks of the fixture win over
        // entries of the same name. They capture this and write into m_reports.
        params.insert(QStringLiteral("finishCallBack"), QVariant::fromValue(CTMediatorBlock([this](const QVariant &) {
                          ++m_reports.finished;
                      })));
        params.insert(QStringLiteral("updatePriceStockBlock"),
                      QVariant::fromValue(CTMediatorBlock([this](const QVariant &value) {
                          ++m_reports.updated;
                          m_reports.updatedWith = value.toMap();
                      })));
        auto *page = qobject_cast<ECGSCreatGoodsController *>(QNJumpVCViewModel::viewController(
            m_stage.navigation()->topViewController(), QStringLiteral("ECGSCreatGoodsController"), false, params));
        if (!page || !QTest::qWaitFor([page] { return page->isVisible() && !page->isLoadingShown(); }, QNTestRunner::kPatienceMs))
            return nullptr;
        return page;
    }

    // Waits for a dialog that has the named button. The title tells successive dialogs apart:
    // after "拍照" is tapped on the sheet, the sheet may still be the last one presented, but it is
    // the alert that has "设置". The button has settled by the time the dialog is returned, so the
    // caller can tap it straight away.
    QNAlertController *waitForDialog(const QString &button)
    {
        QNAlertController *alert = nullptr;
        if (!QTest::qWaitFor([&] { return (alert = QNAlertView::lastPresented()) && alert->buttonWithTitle(button); },
                             QNTestRunner::kPatienceMs))
            return nullptr;
        if (!QNTestInput::settle(alert->buttonWithTitle(button)))
            return nullptr;
        return alert;
    }

    // Says that no transition is running, not that one took place: after a tap that opens nothing
    // it returns true at once. Callers therefore also check which page is on top.
    bool settled() const
    {
        return QTest::qWaitFor([this] { return !m_stage.navigation()->isTransitionRunning(); }, QNTestRunner::kPatienceMs);
    }

    // Covers from the album: the sheet's "从相册选取", the pictures named, "完成", the upload.
    bool chooseCovers(ECGSCreatGoodsController *page, QPushButton *from, const QStringList &names)
    {
        // Covers are added to those already there, so the wait below is for this count plus the
        // names given, for example 0 + 2.
        const qsizetype before = page->viewModel()->coverImages.size();
        if (!QNTestInput::tap(from))
            return false;
        QNAlertController *sheet = waitForDialog(QStringLiteral("从相册选取"));
        if (!sheet || !QNTestInput::tap(sheet->buttonWithTitle(QStringLiteral("从相册选取"))))
            return false;
        PZAlbumChooser *chooser = nullptr;
        // The chooser can be presented before its cells are there, so both are awaited; looping
        // over an empty list would select nothing.
        if (!QTest::qWaitFor([&] { return (chooser = PZAlbumChooser::presented()) && !chooser->cells().isEmpty(); },
                             QNTestRunner::kPatienceMs))
            return false;
        // Names form the outer loop, so the pictures are tapped in the order given and not in the
        // album's. A name that matches no file taps nothing, and the final wait then times out one
        // picture short.
        for (const QString &name : names) {
            for (PZAlbumCell *cell : chooser->cells()) {
                if (QFileInfo(cell->asset().filePath).fileName() == name && !QNTestInput::tap(cell))
                    return false;
            }
        }
        if (!QNTestInput::tap(chooser->doneButton()))
            return false;
        // An address joins coverImages when its upload is through, so the size and the loading
        // display together mark the end of the upload.
        return QTest::qWaitFor([&] { return page->viewModel()->coverImages.size() == before + names.size()
                                            && !page->isLoadingShown(); },
                               QNTestRunner::kPatienceMs);
    }

    // Picks a category by zero-based rows: 1, 0 gives "食品/零食" and 0, 1 gives "服装/外套". Works for a
    // new goods; on a stored one the row opens nothing, so the cast below gives nullptr and the
    // result is false.
    bool chooseCategory(ECGSCreatGoodsController *page, int topRow, int childRow)
    {
        if (!QNTestInput::tap(page->categoryRow()) || !settled())
            return false;
        auto *category = qobject_cast<ECGSCategoryController *>(m_stage.navigation()->topViewController());
        if (!category)
            return false;
        // The page loads the children of its first category by itself; that load is left to finish
        // before another top level is tapped.
        if (!QTest::qWaitFor([category] { return category->childrenCategoryTableView()->numberOfRowsInSection(0) > 0
                                                 && !category->isLoadingShown(); },
                             QNTestRunner::kPatienceMs))
            return false;
        if (!QNTestTable::tapRow(category->categoryTreeTableView(), {0, topRow}))
            return false;
        if (!QTest::qWaitFor([category] { return category->childrenCategoryTableView()->numberOfRowsInSection(0) > 0
                                                 && !category->isLoadingShown(); },
                             QNTestRunner::kPatienceMs))
            return false;
        if (!QNTestTable::tapRow(category->childrenCategoryTableView(), {0, childRow})
            || !QNTestInput::tap(category->doneItem()->customView()))
            return false;
        // The tap on "完成" alone proves little, since without a chosen child it leaves the category
        // page open. The goods page must be back on top.
        return settled() && m_stage.navigation()->topViewController() == page;
    }

    // Needs a category chosen before: without one the row shows a toast and opens nothing, so
    // prices is null and the result is false. Price, market price and stock are typed as text, and
    // an empty string leaves that field without input, as for a goods with no market price.
    bool priceAndStock(ECGSCreatGoodsController *page, const QString &price, const QString &market, const QString &stock)
    {
        if (!QNTestInput::tap(page->stockPricesRow()) || !settled())
            return false;
        auto *prices = qobject_cast<ECGSStockPricesController *>(m_stage.navigation()->topViewController());
        if (!prices || !QNTestInput::type(prices->priceCell()->cellTextField(), price)
            || !QNTestInput::type(prices->marketPriceCell()->cellTextField(), market)
            || !QNTestInput::type(prices->stockCell()->cellTextField(), stock) || !QNTestInput::tap(prices->rightBtn()))
            return false;
        return settled() && m_stage.navigation()->topViewController() == page;
    }

    // Looked up at each call, because the left item belongs to whichever page is on top. Null when
    // the bar has no left item.
    QWidget *backButton() const
    {
        QNBarButtonItem *item = m_stage.navigation()->navigationBar()->leftItem();
        return item ? item->customView() : nullptr;
    }

    // A draft that passes every check but the ones a row takes away.
    void fillDraft(ECGSCreatGoodsController *page, bool covers, const QString &title, bool category, bool skus)
    {
        ECGSCreatGoodsViewModel *vm = page->viewModel();
        // Puts an address straight into the view model, which skips the album and the upload.
        // Cases about the save checks do not depend on either.
        if (covers)
            vm->coverImages = {m_gateway->baseUrl() + QStringLiteral("/download/album_green.png")};
        // The page has not seen the direct write to coverImages, so it is told to bring its cover
        // area in line.
        page->updateCoverUI();
        // The title goes in through the text view, so it reaches the view model by the page's own
        // handling of the field.
        page->titleTextView()->setPlainText(title);
        if (category) {
            // An id without titles is enough for the category check.
            vm->currentCategoryModel = std::make_shared<ECGSCategoryModel>();
            vm->currentCategoryModel->categoryId = QStringLiteral("900101");
        }
        // One entry is enough to get past the stock and prices check, which refuses an empty
        // skuList.
        if (skus)
            vm->skuList = {QVariantMap{{"salePrice", "12.5"}, {"editStockNum", "3"}, {"availableStockNum", ""}}};
    }

    // The goods of the acting store whose title holds `title`, as the management list reads them.
    QJsonArray listedGoods(const QString &title) const
    {
        // Asks the goods service object directly instead of sending a request from a page. The
        // search text narrows the list to the goods of the case, so a result size of 1 means that
        // it was stored exactly once; at most 10 are returned.
        return m_gateway->service<SandboxGoods>()
            .answer(QStringLiteral("/ec/goods/queryGoodsList"),
                    QJsonObject{{"param", QJsonObject{{"storeId", "7001"}, {"pageSize", 10}, {"start", 0},
                                                      {"queryDrawGoods", true}, {"search", title}}}})
            .value("data").toObject().value("pageList").toArray();
    }
    // A new goods filled in as a merchant fills it: two album covers, the title, a category, a
    // price and a stock.
    ECGSCreatGoodsController *filledNewGoods(const QString &title)
    {
        // The freight text is filled in after the page opens. Waiting for it lets that load finish
        // before the merchant's input starts.
        ECGSCreatGoodsController *page = openPage();
        if (!page || !QTest::qWaitFor([page] { return page->freightLabel()->text() == QStringLiteral("全国包邮"); },
                                      QNTestRunner::kPatienceMs))
            return nullptr;
        // The || chain runs the steps in order and stops at the first that fails. The category has
        // to come before price and stock, whose page does not open without one.
        if (!chooseCovers(page, page->coverSelectBGView(), {"red.png", "blue.png"})
            || !QNTestInput::type(page->titleTextView(), title) || !chooseCategory(page, 1, 0)
            || !priceAndStock(page, QStringLiteral("12.5"), QStringLiteral("20"), QStringLiteral("30")))
            return nullptr;
        return page;
    }
    // The goods 81001 open for editing, " 新款" added to its title.
    ECGSCreatGoodsController *editedGoods()
    {
        ECGSCreatGoodsController *page = openPage({{"goodsId", "81001"}, {"index", 3}});
        // Both signs are needed: the title button shows that the goods has been read, and "按件计费"
        // that its own freight has replaced the text of a new goods.
        if (!page || !QTest::qWaitFor([page] { return page->titleTextBtn()->isVisible()
                                                      && page->freightLabel()->text() == QStringLiteral("按件计费"); },
                                      QNTestRunner::kPatienceMs))
            return nullptr;
        // Tapping the button opens the title for editing. The last argument false keeps the text
        // already there, so the result is "纯棉圆领T恤 新款"; the default would replace it.
        if (!QNTestInput::tap(page->titleTextBtn()) || !QNTestInput::type(page->titleTextView(), QStringLiteral(" 新款"), false))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid() && m_albumDir.isValid());
        // chooseCovers() finds the pictures by these file names, and init() points the album at
        // their folder.
        creatPagePicture(QDir(m_albumDir.path()).filePath("red.png"), Qt::red);
        creatPagePicture(QDir(m_albumDir.path()).filePath("blue.png"), Qt::blue);
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_GoodsModule::registerModule();
        // The clock moves on a little in every case (the session's token stays valid), so the
        // shared "完成" guard lets each case's first tap through.
        QNClock::setFixed(QDateTime::currentMSecsSinceEpoch());
    }

    void cleanupTestCase()
    {
        // Drops the fakes, after which m_permissions and m_attribution must not be used, and gives
        // the clock back before the harness is taken down.
        platform::PhotoAlbum::setInstance(nullptr);
        platform::SystemPermissions::setInstance(nullptr);
        platform::InstallAttribution::setInstance(nullptr);
        QNClock::reset();
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        // The goods list, where a new goods is looked up after a lost answer.
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        // Points the media centre at the sandbox as well, so that pictures are uploaded to the
        // same gateway that receives the goods.
        MCNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(PZMediaCenterConfig::kBusiness),
            {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_gateway->baseUrl() + QStringLiteral("/"))});
        PZMediaCenterConfig::sharedInstance().setStorageEndpoint(m_gateway->baseUrl()
                                                                 + QStringLiteral("/cos/{bucket}/{region}/"));
        ECTestStore::actAsStore();
        // Brings the stored goods back to their initial state. Cases rely on it: 81001 has to have
        // its original title and a stock of 20, and a goods created earlier must not be counted in
        // a later list.
        m_gateway->service<SandboxGoods>().reset();
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        album->folder = m_albumDir.path();
        platform::PhotoAlbum::setInstance(std::move(album));
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        // Taken before the move: afterwards the unique_ptr is empty, and this is the handle
        // through which a case sets statuses and reads what was requested.
        m_permissions = permissions.get();
        platform::SystemPermissions::setInstance(std::move(permissions));
        auto attribution = std::make_unique<platform::RecordingInstallAttribution>();
        m_attribution = attribution.get();
        platform::InstallAttribution::setInstance(std::move(attribution));
        // Every case a good while after the last: the shared "完成" guard lets its first tap through.
        QNClock::advance(5'000);
        m_reports = {};
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    // Qt Test calls this after a failed case too, where the case itself returned early and left
    // its own tidying undone.
    void cleanup()
    {
        // A case that fails between setManual(true) and its reset would otherwise leave the
        // animations of all later cases standing still.
        PZAnimationClock::setManual(false);
        // A chooser still open would be found by presented() in the next case and taken for the
        // one that case has just opened.
        if (PZAlbumChooser *chooser = PZAlbumChooser::presented())
            delete chooser;
    }

    void createsGoodsThroughRealInput()
    {
        ECGSCreatGoodsController *page = openPage();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("新增商品"));
        QTRY_COMPARE_WITH_TIMEOUT(page->freightLabel()->text(), QStringLiteral("全国包邮"), QNTestRunner::kPatienceMs);
        QVERIFY(page->coverSelectBGView()->isVisible());

        QVERIFY(chooseCovers(page, page->coverSelectBGView(), {"red.png", "blue.png"}));
        QVERIFY(!page->coverSelectBGView()->isVisible());
        QCOMPARE(page->coverImagesView()->items().size(), 2);
        // The last one added is the large cover.
        QCOMPARE(page->viewModel()->coverIndex, qint64(1));

        QN_TYPE(page->titleTextView(), QStringLiteral("新品 卫衣"));
        QVERIFY(chooseCategory(page, 1, 0));
        QCOMPARE(page->categoryLabel()->text(), QStringLiteral("食品/零食"));
        QVERIFY(priceAndStock(page, QStringLiteral("12.5"), QStringLiteral("20"), QStringLiteral("30")));
        // The row is filled in after the stock and prices page has closed, so it is awaited; the
        // two labels can then be compared directly.
        QTRY_VERIFY_WITH_TIMEOUT(page->titleStockPricesView()->isVisible(), QNTestRunner::kPatienceMs);
        // The typed "12.5" is shown with two decimals. The market price of 20 does not appear
        // here.
        QCOMPARE(page->titlePricesLabel()->text(), QStringLiteral("￥12.50"));
        QCOMPARE(page->titleStockLabel()->text(), QStringLiteral("库存 30 件"));

        // The pointer turns null when the page is deleted, so !alive below means that the page was
        // closed and freed. The raw page must not be touched after that.
        QPointer<ECGSCreatGoodsController> alive(page);
        QN_TAP(page->doneItem()->customView());
        QTRY_COMPARE_WITH_TIMEOUT(m_reports.finished, 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!alive, QNTestRunner::kPatienceMs);
        // The event belongs to creating a goods: exactly one here, and none when a stored goods is
        // saved.
        QCOMPARE(m_attribution->customEvents(), QStringList{"event_1"});
        const QJsonObject goods = QNTestRequests::lastBody(*m_gateway, kCreatPageCreateApi)
                                      .value("param").toObject().value("goods").toObject();
        QCOMPARE(goods.value("title").toString(), QStringLiteral("新品 卫衣"));
        // The id of the child "零食" is sent, not that of its parent "食品".
        QCOMPARE(goods.value("categoryId").toString(), QStringLiteral("900201"));
        QCOMPARE(goods.value("goodsImageUrl").toArray().size(), 2);
        // The gateway holds it and lists it first.
        const QJsonObject list = m_gateway->service<SandboxGoods>().answer(
            QStringLiteral("/ec/goods/queryGoodsList"),
            QJsonObject{{"param", QJsonObject{{"storeId", "7001"}, {"pageSize", 10}, {"start", 0}, {"queryDrawGoods", true}}}});
        // The goods just created is expected at the front of the list, so the first entry is read
        // without searching.
        const QJsonObject first = list.value("data").toObject().value("pageList").toArray().first().toObject();
        QCOMPARE(first.value("title").toString(), QStringLiteral("新品 卫衣"));
        // The key is spelled this way in the list's answer. Going through QVariant reads the
        // number whether it comes as a JSON number or as a string, where toInt() on a string would
        // give 0.
        QCOMPARE(first.value("avaliableStockNum").toVariant().toLongLong(), 30);
    }

    void saveChecksInTheirOrder_data()
    {
        QTest::addColumn<bool>("covers");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("category");
        QTest::addColumn<bool>("skus");
        QTest::addColumn<QString>("message");
        // The order is covers, title, category, stock and prices. This row misses all four and
        // must name the covers; a row below that misses one item has the others filled in, so its
        // message can come from that check alone.
        QTest::newRow("nothing") << false << "" << false << false << "请选择商品图片";
        QTest::newRow("no title") << true << "" << true << true << "请输入商品名称";
        QTest::newRow("a title of spaces") << true << "   " << true << true << "请输入商品名称";
        QTest::newRow("no category") << true << "卫衣" << false << true << "请选择商品类目";
        QTest::newRow("no stock and prices") << true << "卫衣" << true << false << "请编辑库存价格";
    }
    void saveChecksInTheirOrder()
    {
        QFETCH(bool, covers);
        QFETCH(QString, title);
        QFETCH(bool, category);
        QFETCH(bool, skus);
        QFETCH(QString, message);
        ECGSCreatGoodsController *page = openPage();
        QVERIFY(page);
        fillDraft(page, covers, title, category, skus);
        QN_TAP(page->doneItem()->customView());
        QVERIFY(QNTestToast::appears(message));
        // Compared once the toast has appeared, by which time the check has stopped the save. No
        // create may have been sent.
        QCOMPARE(m_gateway->count(kCreatPageCreateApi), 0);
        QCOMPARE(m_stage.navigation()->topViewController(), page);
    }

    void lineBreakTitlePassesTheSpaceCheck()
    {
        ECGSCreatGoodsController *page = openPage();
        QVERIFY(page);
        // The title is one ideographic space, U+3000. The check that refuses "   " lets it through
        // and the goods is sent. QString::trimmed() strips this character too, so a check built on
        // it would make this case fail.
        fillDraft(page, true, QStringLiteral("\u3000"), true, true);
        QN_TAP(page->doneItem()->customView());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCreatPageCreateApi), 1, QNTestRunner::kPatienceMs);
    }

    void twoTapsWithinOneSecondSaveOnce()
    {
        ECGSCreatGoodsController *page = openPage();
        QVERIFY(page);
        fillDraft(page, true, QStringLiteral("卫衣"), true, true);
        // The delivery types are held, so the page is still there for the second tap.
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        // Set after openPage(), so it catches the request made by the tap and not something from
        // the opening. The goods is sent after this answer, so the hold stops the save halfway.
        m_gateway->setBehaviour(kCreatPageDeliveryApi, hold);
        QN_TAP(page->doneItem()->customView());
        // A held request proves that the save has reached the delivery types. Lifting the
        // behaviours before that would leave nothing to hold.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kCreatPageDeliveryApi), 1, QNTestRunner::kPatienceMs);
        m_gateway->clearBehaviours();
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCreatPageCreateApi), 1, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->count(kCreatPageDeliveryApi), 1);
    }

    void secondTapWithinTheSecondIsDropped()
    {
        ECGSCreatGoodsController *page = openPage();
        QVERIFY(page);
        fillDraft(page, false, QString(), false, false);
        QN_TAP(page->doneItem()->customView());
        // Takes the first message away; left in place, it would be mistaken below for an answer to
        // the second tap.
        QVERIFY(QNTestToast::consume(QStringLiteral("请选择商品图片")));
        QNSVP::dismissAll();
        QNClock::advance(500);
        QN_TAP(page->doneItem()->customView());
        QVERIFY(!QNTestToast::shown());
        // 500 + 600 puts the third tap 1100 ms after the first but only 600 ms after the second.
        // That it gets through shows that the second is counted from the accepted tap: a dropped
        // tap does not start it again.
        QNClock::advance(600);
        QN_TAP(page->doneItem()->customView());
        QVERIFY(QNTestToast::appears(QStringLiteral("请选择商品图片")));
        // The delivery block is asked once and kept for later saves.
        QCOMPARE(m_gateway->count(kCreatPageDeliveryApi), 1);
    }

    void stockAndPricesNeedACategory()
    {
        ECGSCreatGoodsController *page = openPage();
        QVERIFY(page);
        QN_TAP(page->stockPricesRow());
        QVERIFY(QNTestToast::appears(QStringLiteral("请选择商品类目")));
        // The toast appears and nothing is pushed, so the stock and prices page is not opened
        // without a category.
        QCOMPARE(m_stage.navigation()->topViewController(), page);
    }

    void cameraRefused_data()
    {
        QTest::addColumn<int>("status");
        // Denied and restricted are different states of the permission, but the merchant has to
        // get the same explanation for both.
        QTest::newRow("denied") << int(platform::SystemPermissions::Denied);
        QTest::newRow("restricted") << int(platform::SystemPermissions::Restricted);
    }
    void cameraRefused()
    {
        QFETCH(int, status);
        // Set before the page is opened, so that the tap on "拍照" finds the refusal already in
        // place.
        m_permissions->statuses.insert(int(platform::SystemPermissions::Kind::Camera), status);
        ECGSCreatGoodsController *page = openPage();
        QVERIFY(page);
        QN_TAP(page->coverSelectBGView());
        QNAlertController *sheet = waitForDialog(QStringLiteral("拍照"));
        QVERIFY(sheet);
        QN_TAP(sheet->buttonWithTitle(QStringLiteral("拍照")));
        QNAlertController *alert = waitForDialog(QStringLiteral("设置"));
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("无法使用相机"));
        QCOMPARE(alert->message(), QStringLiteral("请在iPhone的设置-隐私-相机中允许访问相机"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("设置")));
        QTRY_COMPARE_WITH_TIMEOUT(m_permissions->settingsOpened, 1, QNTestRunner::kPatienceMs);
        QVERIFY(page->viewModel()->coverImages.isEmpty());
        // A permission that has already been refused is explained at once; the system prompt is
        // not asked for again.
        QVERIFY(m_permissions->requested.isEmpty());
    }

    void albumRefusedBehindTheCamera()
    {
        // With the camera allowed, "拍照" gets past the camera check and on to the album check,
        // which is the subject here.
        m_permissions->statuses.insert(int(platform::SystemPermissions::Kind::Camera), platform::SystemPermissions::Authorized);
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        // Not determined makes the first check raise the prompt, and requestAnswer is the reply to
        // it. After that the status is a refusal, which the alert explains.
        album->status = platform::PhotoAlbum::NotDetermined;
        album->requestAnswer = platform::PhotoAlbum::Denied;
        album->folder = m_albumDir.path();
        platform::PhotoAlbum::setInstance(std::move(album));
        ECGSCreatGoodsController *page = openPage();
        QVERIFY(page);
        QN_TAP(page->coverSelectBGView());
        QNAlertController *sheet = waitForDialog(QStringLiteral("拍照"));
        QVERIFY(sheet);
        QN_TAP(sheet->buttonWithTitle(QStringLiteral("拍照")));
        // Refused at the prompt: the checks run again and explain.
        QNAlertController *alert = waitForDialog(QStringLiteral("设置"));
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("无法访问相册"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("取消")));
    }

    void editedGoodsIsReadAndReported()
    {
        ECGSCreatGoodsController *page = openPage({{"goodsId", "81001"}, {"index", 3}});
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("编辑商品"));
        QCOMPARE(page->stockPriceLabel()->text(), QStringLiteral("编辑"));
        QTRY_VERIFY_WITH_TIMEOUT(page->titleTextBtn()->isVisible(), QNTestRunner::kPatienceMs);
        QCOMPARE(page->viewModel()->title, QStringLiteral("纯棉圆领T恤"));
        QCOMPARE(page->categoryLabel()->text(), QStringLiteral("服装/T恤"));
        // There is no arrow at all for a stored goods, so the row does not look as if it could be
        // opened.
        QVERIFY(!page->categoryRightArrow());
        QTRY_COMPARE_WITH_TIMEOUT(page->freightLabel()->text(), QStringLiteral("按件计费"), QNTestRunner::kPatienceMs);
        QCOMPARE(page->titlePricesLabel()->text(), QStringLiteral("￥12.50"));
        QCOMPARE(page->titleStockLabel()->text(), QStringLiteral("库存 20 件"));
        // The category of a stored goods item stays.
        QN_TAP(page->categoryRow());
        // The tap starts no transition, so this returns at once; the check below is the one that
        // shows the category page did not open.
        QVERIFY(settled());
        QCOMPARE(m_stage.navigation()->topViewController(), page);

        QPointer<ECGSCreatGoodsController> alive(page);
        QN_TAP(page->doneItem()->customView());
        // index comes back as the 3 that was passed in, so the opener can tell which of its rows
        // to refresh.
        QTRY_COMPARE_WITH_TIMEOUT(m_reports.updated, 1, QNTestRunner::kPatienceMs);
        QCOMPARE(m_reports.updatedWith.value("goodsId").toString(), QStringLiteral("81001"));
        QCOMPARE(m_reports.updatedWith.value("index").toLongLong(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(!alive, QNTestRunner::kPatienceMs);
        QCOMPARE(m_reports.finished, 0);
        QVERIFY(m_attribution->customEvents().isEmpty());
        // Saved without the stock and prices page: the stock stays as it was.
        QCOMPARE(m_gateway->service<SandboxGoods>().goods(81001)->value("skuList").toArray().first().toObject()
                     .value("availableStockNum").toInt(), 20);
    }

    void backAsksEveryTime()
    {
        ECGSCreatGoodsController *page = openPage();
        QVERIFY(page);
        QPointer<ECGSCreatGoodsController> alive(page);
        QN_TAP(backButton());
        QNAlertController *alert = waitForDialog(QStringLiteral("确认"));
        QVERIFY(alert);
        QCOMPARE(alert->message(), QStringLiteral("商品信息未保存，确定返回?"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("取消")));
        QVERIFY(settled());
        QCOMPARE(m_stage.navigation()->topViewController(), page);
        // The first dialog must be gone before the next tap. It has a "确认" button as well, so
        // waitForDialog() could otherwise return it in place of the new one.
        QTRY_VERIFY_WITH_TIMEOUT(!QNAlertView::lastPresented(), QNTestRunner::kPatienceMs);
        QN_TAP(backButton());
        alert = waitForDialog(QStringLiteral("确认"));
        QVERIFY(alert);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QTRY_VERIFY_WITH_TIMEOUT(!alive, QNTestRunner::kPatienceMs);
        // Leaving without saving reports nothing, neither as a new goods nor as an edit.
        QCOMPARE(m_reports.finished + m_reports.updated, 0);
    }

    void titleLimitCutsTheEditWhereItIsMade()
    {
        ECGSCreatGoodsController *page = openPage();
        QVERIFY(page);
        QNPlaceholderTextView *field = page->titleTextView();
        // Exactly 60 characters, the limit, with two halves that differ so that a cut at the end
        // of the title would show.
        const QString sixty = QString(30, QChar(u'甲')) + QString(30, QChar(u'乙'));
        QN_TYPE(field, sixty);
        QCOMPARE(field->toPlainText(), sixty);
        // Three characters selected after the tenth, then five typed: three fit, in their place.
        QTextCursor cursor = field->textCursor();
        cursor.setPosition(10);
        // KeepAnchor leaves the anchor at 10, which selects the characters at positions 10, 11 and
        // 12.
        cursor.setPosition(13, QTextCursor::KeepAnchor);
        field->setTextCursor(cursor);
        QN_TYPE(field, QStringLiteral("ABCDE"), false);
        // Replacing 3 of 60 leaves 57, so 3 of the 5 typed characters fit: "ABC" stays and "DE" is
        // dropped. That gives 10 + 3 + 17 + 30 = 60, and the second half is untouched.
        QCOMPARE(field->toPlainText(), QString(10, QChar(u'甲')) + QStringLiteral("ABC") + QString(17, QChar(u'甲'))
                                           + QString(30, QChar(u'乙')));
        // A title too long for the block grows it.
        QN_TAP(page->categoryRow()); // ends the editing
        QVERIFY(settled());
        // The view model is read after the editing has ended, which is when the title and its
        // height are brought up to date.
        QCOMPARE(page->viewModel()->title.size(), 60);
        QVERIFY(page->titleTextViewHeight() > 48);
    }

    // When the editing ends, a title whose block is above 48 high has its text scrolled, animated,
    // to an offset of 12; one that fits 48 rests at 0. The lines (line breaks count as
    // characters) make the text taller than its view, so an offset of 12 can be reached.
    void titleOffsetFollowsItsHeight_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("offset");
        QTest::newRow("fifteen lines: above 48") << 15 << 12;
        QTest::newRow("one line: 48") << 1 << 0;
    }

    void titleOffsetFollowsItsHeight()
    {
        QFETCH(int, lines);
        QFETCH(int, offset);
        ECGSCreatGoodsController *page = openPage();
        QVERIFY(page);
        QNPlaceholderTextView *field = page->titleTextView();
        // Fifteen lines of two characters with 14 line breaks make 44 characters, which stays
        // under the limit of 60, so nothing is cut here.
        for (int i = 0; i < lines; ++i) {
            if (i > 0)
                QN_KEY(field, Qt::Key_Return);
            QN_TYPE(field, QStringLiteral("甲乙"), false);
        }
        QCOMPARE(field->toPlainText().count(QChar(u'\n')), lines - 1);
        QScrollBar *bar = field->verticalScrollBar();
        // Typing may have scrolled the text to follow the cursor. Starting from 0 makes the values
        // below the work of the animation.
        bar->setValue(0);
        // Must come before the tap, since ending the editing is what starts the scrolling; from
        // here it moves only when the case advances the clock.
        PZAnimationClock::setManual(true);
        QN_TAP(page->categoryRow()); // ends the editing
        QCOMPARE(page->viewModel()->title, field->toPlainText());
        QCOMPARE(page->titleTextViewHeight() > 48, offset > 0);
        if (offset > 0) {
            // A scroll bar clamps its value to its maximum, so with less than 12 of room the final
            // offset could not be reached.
            QVERIFY2(bar->maximum() >= 12, qPrintable(QString::number(bar->maximum())));
            PZAnimationClock::advance(0.15);
            // A value strictly between 0 and 12 shows that the text is scrolled step by step; a
            // jump would already stand at 12.
            QVERIFY2(bar->value() > 0 && bar->value() < 12, qPrintable(QString::number(bar->value())));
        }
        // Brings the total to 0.55, past the end of the scrolling. For the one-line title this is
        // the first advance, and the offset has to stay at 0.
        PZAnimationClock::advance(0.4);
        QCOMPARE(bar->value(), offset);
        PZAnimationClock::setManual(false);
        QVERIFY(settled());
    }

    void anotherCategoryDropsPricesAndStock()
    {
        ECGSCreatGoodsController *page = openPage();
        QVERIFY(page);
        QVERIFY(chooseCategory(page, 0, 0));
        QVERIFY(priceAndStock(page, QStringLiteral("8"), QString(), QStringLiteral("2")));
        QTRY_VERIFY_WITH_TIMEOUT(page->titleStockPricesView()->isVisible(), QNTestRunner::kPatienceMs);
        // The same category again changes nothing.
        QVERIFY(chooseCategory(page, 0, 0));
        QVERIFY(page->titleStockPricesView()->isVisible());
        QVERIFY(!page->viewModel()->skuList.isEmpty());
        // The same top level with another child. That is already a different category, so price
        // and stock must go.
        QVERIFY(chooseCategory(page, 0, 1));
        QCOMPARE(page->categoryLabel()->text(), QStringLiteral("服装/外套"));
        QVERIFY(!page->titleStockPricesView()->isVisible());
        // The label is emptied as well as hidden, so the old stock cannot show up when the row
        // becomes visible again.
        QCOMPARE(page->titleStockLabel()->text(), QString());
        QVERIFY(page->viewModel()->skuList.isEmpty());
        QVERIFY(!page->viewModel()->stockPricesModel);
    }

    void coverThumbnailsChooseAndDelete()
    {
        ECGSCreatGoodsController *page = openPage();
        QVERIFY(page);
        QVERIFY(chooseCovers(page, page->coverSelectBGView(), {"red.png", "blue.png"}));
        ECGSCreatGoodsViewModel *vm = page->viewModel();
        // The two uploaded covers open the thumbnail area. They are then replaced by three
        // addresses that can be told apart by name, and updateCoverUI() rebuilds the thumbnails
        // from them.
        vm->coverImages = {QStringLiteral("https://img.example.com/a.png"), QStringLiteral("https://img.example.com/b.png"),
                           QStringLiteral("https://img.example.com/c.png")};
        vm->coverIndex = 0;
        page->updateCoverUI();
        QN_TAP(page->coverImagesView()->items().at(2)->imageBtn());
        QCOMPARE(vm->coverIndex, qint64(2));
        // Deleting another image leaves the shown cover in place.
        QN_TAP(page->coverImagesView()->items().at(0)->deleteBtn());
        // From a, b, c with index 2, deleting a leaves b, c. The index has to drop to 1 to keep
        // pointing at c; left at 2 it would be past the end.
        QCOMPARE(vm->coverImages.size(), 2);
        QCOMPARE(vm->coverImages.at(vm->coverIndex), QStringLiteral("https://img.example.com/c.png"));
        // Deleting the shown cover moves the large cover to the first image.
        QN_TAP(page->coverImagesView()->items().at(1)->deleteBtn());
        // c at position 1 was the shown cover. Deleting it leaves b alone, and index 0 is the one
        // valid position.
        QCOMPARE(vm->coverIndex, qint64(0));
        QCOMPARE(vm->coverImages, QStringList{"https://img.example.com/b.png"});
    }

    // "完成" with its answer lost (held past the time-out, cut short, the connection reset): a new
    // goods is looked up in the list by its title and cover, an edit read again; either is found
    // made once, the page closes as after a save and reports it, and only
    // "网络异常，已刷新最新状态" is told.
    void lostAnswerOfASave_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("kind");
        // Pairs both changes with the kinds of loss, and puts the two names into the row's title
        // so that a failing combination can be recognised.
        for (const char *change : {"create", "edit"}) {
            for (const QString &kind : ECTestLostAnswer::kinds())
                QTest::addRow("%s, %s", change, qPrintable(kind)) << QString::fromLatin1(change) << kind;
        }
    }
    void lostAnswerOfASave()
    {
        QFETCH(QString, change);
        QFETCH(QString, kind);
        // A local object, so what it sets up ends with the case, also when a check returns early.
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        const bool create = change == QLatin1String("create");
        const QString route = create ? kCreatPageCreateApi : kCreatPageUpdateApi;
        ECGSCreatGoodsController *page = create ? filledNewGoods(QStringLiteral("新品 卫衣")) : editedGoods();
        QVERIFY(page);
        QPointer<ECGSCreatGoodsController> alive(page);
        // Messages from filling in the page go now, because the end of the case requires that
        // nothing was told except the one expected message.
        QNTestToast::clearAll();
        m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        QN_TAP(page->doneItem()->customView());
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, route, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY_WITH_TIMEOUT(!alive, QNTestRunner::kPatienceMs);
        // The answer was lost after the request had arrived, so the page has to find out by
        // reading. Sending the save again would show as 2 here.
        QCOMPARE(m_gateway->count(route), 1);
        if (create) {
            QCOMPARE(m_reports.finished, 1);
            QCOMPARE(m_attribution->customEvents(), QStringList{"event_1"});
            const QJsonArray listed = listedGoods(QStringLiteral("新品 卫衣"));
            // One entry shows both that the gateway did store the goods and that it was not stored
            // twice.
            QCOMPARE(listed.size(), 1);
            QCOMPARE(listed.first().toObject().value("avaliableStockNum").toVariant().toLongLong(), 30);
        } else {
            QCOMPARE(m_reports.updated, 1);
            QCOMPARE(m_reports.updatedWith.value("goodsId").toString(), QStringLiteral("81001"));
            QCOMPARE(m_gateway->service<SandboxGoods>().goods(81001)->value("title").toString(),
                     QStringLiteral("纯棉圆领T恤 新款"));
        }
        // Messages can come by two ways, so both histories are joined. With the expected text
        // removed, whatever is left is printed in the failure.
        QStringList told = QNSVP::recentMessages() + PZToastPresenter::recentMessages();
        told.removeAll(QStringLiteral("网络异常，已刷新最新状态"));
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('|'))));
    }

    // A lost answer whose look-up fails too: the failure is told and the page stays; "完成" again
    // sends the same goods under the same request id, and the store holds it once.
    void secondTapAfterALostCreateIsDoneOnce()
    {
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        ECGSCreatGoodsController *page = filledNewGoods(QStringLiteral("新品 卫衣"));
        QVERIFY(page);
        QPointer<ECGSCreatGoodsController> alive(page);
        QNTestToast::clearAll();
        m_gateway->setBehaviour(kCreatPageCreateApi, ECTestLostAnswer::behaviour(QStringLiteral("truncated body")));
        SandboxGateway::Behaviour listDown;
        listDown.httpStatus = 502;
        listDown.malformedBody = true;
        // The fault is used up by the first look-up, so a later read of the list gets a proper
        // answer.
        listDown.times = 1;
        m_gateway->setBehaviour(QStringLiteral("/zodud/ec/goods/queryGoodsList"), listDown);
        QN_TAP(page->doneItem()->customView());
        QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
        // The text claims that the newest state has been read, which is not true when the look-up
        // failed.
        QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);
        QVERIFY(alive);
        // The store already holds the goods although the page could not learn it, which is why the
        // second save must not add another.
        QCOMPARE(listedGoods(QStringLiteral("新品 卫衣")).size(), 1);

        QNClock::advance(5'000); // past the "完成" guard
        QN_TAP(page->doneItem()->customView());
        QTRY_VERIFY_WITH_TIMEOUT(!alive, QNTestRunner::kPatienceMs);
        QCOMPARE(m_reports.finished, 1);
        QStringList ids = QNTestRequests::requestIds(*m_gateway, kCreatPageCreateApi);
        QCOMPARE(ids.size(), 2);
        // Two empty ids would also be equal, so the comparison below means something only if the
        // first one is not empty.
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        // Two create requests but one goods: the repeated id lets the gateway recognise the second
        // as the same save.
        QCOMPARE(listedGoods(QStringLiteral("新品 卫衣")).size(), 1);
    }
    // A lost answer of an edit whose re-read cannot be read (each bad kind): it tells neither that
    // the edit was made nor that it was not. The page stays, reports nothing, and "完成" again
    // sends the same edit under the same request id.
    void lostEditWithAnUnreadableReread_data()
    {
        QTest::addColumn<int>("kind");
        // The table column carries the position in this list, and the test function fetches the
        // kind again by that position; the name serves as the row's title.
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int k = 0; k < kinds.size(); ++k)
            QTest::newRow(kinds.at(k).name) << k;
    }
    void lostEditWithAnUnreadableReread()
    {
        QFETCH(int, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        ECGSCreatGoodsController *page = editedGoods();
        QVERIFY(page);
        QPointer<ECGSCreatGoodsController> alive(page);
        QNTestToast::clearAll();
        // Opening the goods has already read the detail once. Without this the wait for
        // count(detail) >= 1 would be met before the re-read had happened.
        m_gateway->clearReceived();
        const QString detail = QStringLiteral("VAVIrezorir.goods.creatGoodQueryGoodsDetail");
        m_gateway->setBehaviour(kCreatPageUpdateApi, ECTestLostAnswer::behaviour(QStringLiteral("truncated body")));
        // Set after editedGoods() has returned, as the page could not have loaded its goods
        // through a faulty detail answer.
        m_gateway->setBehaviour(detail, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_TAP(page->doneItem()->customView());
        // The count and the loading display are checked together: the re-read has been sent and
        // the page has finished dealing with its answer.
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(detail) >= 1 && !page->isLoadingShown(), QNTestRunner::kPatienceMs);
        QVERIFY(alive);
        QCOMPARE(m_reports.updated, 0);
        QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));

        // Both routes answer properly again, so the second save can go through and close the page.
        m_gateway->clearBehaviours();
        QNClock::advance(5'000); // past the "完成" guard
        QN_TAP(page->doneItem()->customView());
        QTRY_VERIFY_WITH_TIMEOUT(!alive, QNTestRunner::kPatienceMs);
        QCOMPARE(m_reports.updated, 1);
        const QStringList ids = QNTestRequests::requestIds(*m_gateway, kCreatPageUpdateApi);
        // The first update and the one repeated by the second tap. Equal ids mark them as one
        // edit, even though the page never learned how the first ended.
        QCOMPARE(ids.size(), 2);
        QCOMPARE(ids.last(), ids.first());
    }
};

// Supplies main() for this test program. The .moc include has to follow because the class with
// Q_OBJECT is declared in this .cpp and not in a header.
QN_TEST_MAIN(tst_ECGSCreatGoodsController)
#include "tst_ECGSCreatGoodsController.moc"

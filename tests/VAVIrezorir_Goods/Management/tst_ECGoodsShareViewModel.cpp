// Goods sharing against the sandbox gateway: the entries a store and a goods item allow (no H5
// posters: no card entries; business type 2: no poster entries; both: none), the share
// information request and its mapping, the poster parameters, an earlier show's answer that
// arrives late never becoming the present row's information, and a failed request closing
// the sheet with the server's message.

#include "QNTestMain.h"
#include "ECStoreContext.h"
#include "ECGlobalVariable.h"
#include "ECGoodsShareViewModel.h"
#include "ECGoodsSharesController.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "ECGoodsMorePicsQRController.h"
#include "ECMoreGoodsController.h"
#include "ECShareFaceToFaceController.h"
#include "MessagingPlatform.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNTestInput.h"
#include "SandboxGoods.h"
#include "VAVIrezorir_PublicModule.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The tests use this one key to count requests, read the last one sent, replace its answer and
// hold it back, so it has to match the method name the view model requests.
const QString kShareVmApi = QStringLiteral("ZODud.goods.getSimpleShareGoodsInfoForApp");

// Business type 1 is the default because it keeps the poster entries, while type 2 drops them.
// Title and short link stay at the model's defaults, and a test that depends on them sets them
// itself.
ECGoodsListModelPtr shareRow(qint64 goodsId, qint64 bizType = 1)
{
    auto row = std::make_shared<ECGoodsListModel>();
    row->goodsId = goodsId;
    row->goodsBizType = bizType;
    return row;
}
} // namespace

// Two layers are driven here: the view model alone, with success and failure callbacks, and the
// whole sheet, through taps on its entries. Both talk to the same gateway, and the store flag,
// saved account, toasts and goods records outlive a single test, so init() puts them back.
class tst_ECGoodsShareViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started once in initTestCase() on the temporary directory and reset before every test. It
    // also supplies the gateway.
    QNPageHarness m_stage;

    SandboxGateway *gateway() const { return m_stage.gateway(); }

    // Two places are written together, the saved account's business sign and the global flag, so
    // that they agree. The helper returns void because a failing QVERIFY leaves through a plain
    // return.
    static void setNoH5Posters(bool forbidden)
    {
        // A store of the other business sign, whose flag forbids H5 posters.
        QVERIFY(QNUserDefaults::setDict({{"bizSign", forbidden ? "ZIZurUruzez" : "VAVIrezorir"}},
                                        QString::fromLatin1(AMSelAccountModelKey)));
        ECGlobalVariable::sharedECGlobalVariable().setAppDonotShareH5Posters(forbidden);
    }

    // A sheet for goods 81001 (as the list hands its row over), shown with its entries in.
    static ECGoodsSharesController *shownSheet(qint64 goodsId = 81001)
    {
        // The row must be on the view model before show(), because showing sends the request for
        // that row.
        auto *sheet = ECGoodsSharesController::xibView();
        ECGoodsListModelPtr row = shareRow(goodsId);
        row->title = QStringLiteral("纯棉圆领T恤");
        sheet->viewModel()->listModel = row;
        sheet->show();
        // Entries are waited for, not expected as soon as show() returns. If none ever come the
        // result is null, which callers check before tapping.
        const bool in = QNTestRunner::waitFor([sheet] { return !sheet->shareBGView()->itemViews().isEmpty(); });
        return in ? sheet : nullptr;
    }

    // Finds an entry by its exact title and returns the button inside it, which is what receives
    // the tap. Null means the sheet does not offer that entry.
    static QWidget *entry(ECGoodsSharesController *sheet, const QString &title)
    {
        for (QNShareItemView *item : sheet->shareBGView()->itemViews())
            if (item->itemModel().title == title)
                return item->itemButton();
        return nullptr;
    }

    // Waits for a page of the given type on top of the stack the sheet belongs to. While a
    // transition runs, or when the top page has another type, the poll yields null and goes on.
    // The wait's own result is dropped because a null page already tells the caller it timed out.
    template<class Page>
    static Page *pushedOver(ECGoodsSharesController *sheet)
    {
        Page *page = nullptr;
        (void)QNTestRunner::waitFor([&] {
            QNNavigationViewController *stack = QNNavigationViewController::navigationControllerOf(sheet);
            page = stack && !stack->isTransitionRunning() ? qobject_cast<Page *>(stack->topViewController()) : nullptr;
            return page != nullptr;
        });
        return page;
    }

    // Order is kept, so comparing the result with an expected list checks the sequence of the
    // entries as well as their presence.
    static QStringList titles(const QList<QNShareItemModel> &items)
    {
        QStringList list;
        for (const QNShareItemModel &item : items)
            list << item.title;
        return list;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // With instant animations, sheets and pushed pages settle without the tests having to wait
        // out real durations.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        VAVIrezorir_PublicModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Runs before every test function and every data row, so each row starts from the same goods
    // records, store and flag.
    void init()
    {
        QVERIFY(m_stage.reset());
        gateway()->service<SandboxGoods>().reset();
        ECTestStore::actAsStore();
        // The flag is global and the account is saved, so a row that forbade H5 posters would
        // otherwise carry over into the next test.
        setNoH5Posters(false);
        QNSVP::dismissAll();
        // A toast left from an earlier test could satisfy a later check that the same text
        // appears.
        QNTestToast::clearAll();
    }

    // The two conditions act independently. The flag removes the first four entries and business
    // type 2 removes the last two, so six entries become four, two or none.
    void entriesByStoreAndGoods_data()
    {
        QTest::addColumn<bool>("noH5Posters");
        QTest::addColumn<qint64>("bizType");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("everything") << false << qint64(1)
                                    << QStringList{"微信好友", "朋友圈", "当面扫码", "复制链接", "多图海报", "多商品分享"};
        QTest::newRow("business type 2: no posters") << false << qint64(2)
                                                     << QStringList{"微信好友", "朋友圈", "当面扫码", "复制链接"};
        QTest::newRow("no H5 posters") << true << qint64(1) << QStringList{"多图海报", "多商品分享"};
        QTest::newRow("neither") << true << qint64(2) << QStringList{};
    }
    void entriesByStoreAndGoods()
    {
        QFETCH(bool, noH5Posters);
        QFETCH(qint64, bizType);
        QFETCH(QStringList, expected);
        setNoH5Posters(noH5Posters);
        ECGoodsShareViewModel vm;
        // The store its list was handed: the one the test set up.
        vm.store = ECStoreContext::current();
        vm.listModel = shareRow(81001, bizType);
        QCOMPARE(titles(vm.shareItems()), expected);
        const QList<QNShareItemModel> items = vm.shareItems();
        QList<quint64> types;
        for (const QNShareItemModel &item : items)
            types << item.shareType;
        // This only checks that every type belongs to the known set, not which title has which
        // type. For the row with no entries the loop does not run and the check passes.
        const QList<quint64> allTypes{0, 1, 3, 4, 12, 13};
        for (quint64 type : types)
            QVERIFY(allTypes.contains(type));
    }

    // The parameters come from the row alone: no request is made here, and bizId is the row's
    // goodsId, 81002.
    void posterParameters()
    {
        ECGoodsShareViewModel vm;
        vm.listModel = shareRow(81002);
        const QVariantMap params = vm.posterParams();
        QCOMPARE(params.value("scene").toString(), QStringLiteral("goods"));
        QCOMPARE(params.value("waterMarkCode").toString(), QStringLiteral("guide_goods_detail"));
        QCOMPARE(params.value("from").toString(), QStringLiteral("goods_detail"));
        QCOMPARE(params.value("bizId").toLongLong(), 81002);
    }

    void requestMapsTheShareInformation()
    {
        ECGoodsShareViewModel vm;
        vm.listModel = shareRow(81001);
        bool done = false;
        // The failure callback is empty on purpose: a failed request leaves done false and shows
        // up as a timeout on the next line.
        vm.requestGoodsShortUrlSuccessBlock([&done] { done = true; }, [](const QString &) {});
        QTRY_VERIFY(done);
        const QJsonObject sent = gateway()->lastParam(kShareVmApi);
        // Comparing JSON values checks the type too: goodsId must go out as a number, not as the
        // text "81001", and needPoster must be present as false, not left out.
        QCOMPARE(sent.value("goodsId"), QJsonValue(81001));
        QCOMPARE(sent.value("needPoster"), QJsonValue(false));
        QVERIFY(vm.shareInfoModel);
        QCOMPARE(vm.shareInfoModel->goodsShortUrl, QStringLiteral("https://s.example.com/g81001"));
        QCOMPARE(vm.shareInfoModel->userName, QStringLiteral("gh_sandbox_mall"));
        QCOMPARE(vm.shareInfoModel->goods.title, QStringLiteral("纯棉圆领T恤"));
        QCOMPARE(vm.shareInfoModel->goods.goodsDesc, QStringLiteral("舒适透气的纯棉T恤"));
    }

    // A successful answer whose "data" is no object gives no record, even over an earlier one.
    void anAnswerWithoutADataObjectGivesNoRecord_data()
    {
        QTest::addColumn<QJsonValue>("data");
        // The list holds an object that would make a usable record by itself, so this row shows
        // that the first element is not picked out of a list.
        QTest::newRow("a list") << QJsonValue(QJsonArray{QJsonObject{{"goodsShortUrl", "https://s.example.com/x"}}});
        QTest::newRow("a text") << QJsonValue(QStringLiteral("https://s.example.com/x"));
        QTest::newRow("null") << QJsonValue();
    }
    // The first request fills the record with a normal answer. Without that, the last check would
    // pass on a record that was never set and would not show that the second answer clears it.
    void anAnswerWithoutADataObjectGivesNoRecord()
    {
        QFETCH(QJsonValue, data);
        ECGoodsShareViewModel vm;
        vm.listModel = shareRow(81001);
        bool done = false;
        vm.requestGoodsShortUrlSuccessBlock([&done] { done = true; }, [](const QString &) {});
        QTRY_VERIFY(done);
        QVERIFY(vm.shareInfoModel);
        gateway()->setFixture(kShareVmApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        done = false;
        bool failed = false;
        vm.requestGoodsShortUrlSuccessBlock([&done] { done = true; }, [&failed](const QString &) { failed = true; });
        // Waiting for either callback lets a wrong failure end the wait at once, and the next line
        // then reports it.
        QTRY_VERIFY(done || failed);
        QVERIFY(done);
        QVERIFY(!vm.shareInfoModel.has_value());
    }

    // Sharing a second goods item while the first one's answer is on its way.
    void aLateAnswerOfAnEarlierShowIsDropped()
    {
        ECGoodsShareViewModel vm;
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        gateway()->setBehaviour(kShareVmApi, hold);
        vm.listModel = shareRow(81001);
        int firstDone = 0;
        vm.requestGoodsShortUrlSuccessBlock([&firstDone] { ++firstDone; }, [](const QString &) {});
        // The first request must have reached the gateway and be held before the behaviours are
        // cleared, or it could be answered normally and the test would prove nothing.
        QTRY_COMPARE(gateway()->heldCount(kShareVmApi), 1);
        gateway()->clearBehaviours();
        // The row changes from 81001 to 81002 while the first request is still open, as when the
        // user shares another item before the answer is in.
        vm.resetShareInfo();
        vm.listModel = shareRow(81002);
        bool secondDone = false;
        vm.requestGoodsShortUrlSuccessBlock([&secondDone] { secondDone = true; }, [](const QString &) {});
        QTRY_VERIFY(secondDone);
        QCOMPARE(vm.shareInfoModel->goodsShortUrl, QStringLiteral("https://s.example.com/g81002"));
        gateway()->release(kShareVmApi);
        // Once no transfer is running, the late answer has had its chance to arrive. Checking
        // earlier would pass simply because it was still on its way.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // The dropped answer does not even call its success block, and the record still holds the
        // link of 81002.
        QCOMPARE(firstDone, 0);
        QCOMPARE(vm.shareInfoModel->goodsShortUrl, QStringLiteral("https://s.example.com/g81002"));
    }

    // The row's own short link from the list does not skip the request: every show asks.
    void everyShowAsksAgain()
    {
        QPointer<ECGoodsSharesController> sheet = ECGoodsSharesController::xibView();
        ECGoodsListModelPtr row = shareRow(81001);
        // This differs from the link the gateway returns, so the check below can tell which of the
        // two ended up in the share information.
        row->goodsShortUrl = QStringLiteral("https://s.example.com/stale");
        sheet->viewModel()->listModel = row;
        sheet->show();
        QTRY_COMPARE(gateway()->count(kShareVmApi), 1);
        QTRY_VERIFY(sheet->viewModel()->shareInfoModel.has_value());
        QCOMPARE(sheet->viewModel()->shareInfoModel->goodsShortUrl, QStringLiteral("https://s.example.com/g81001"));
        // Hiding the sheet also destroys it, which the QPointer shows by turning null. The test
        // does not delete it.
        sheet->showAnimate(false);
        QTRY_VERIFY(!sheet);
    }

    // ---- the entries, tapped

    void friendAndMomentsCards_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("miniProgram"); // the share information names one
        QTest::addColumn<QString>("sent");     // "mini", "chat", "moments"
        QTest::newRow("friend, mini program named") << "微信好友" << true << "mini";
        QTest::newRow("friend, none named") << "微信好友" << false << "chat";
        // Moments gets a link card even though the share information names a mini program. Only
        // the friend entry chooses between the two kinds.
        QTest::newRow("moments") << "朋友圈" << true << "moments";
    }
    void friendAndMomentsCards()
    {
        QFETCH(QString, title);
        QFETCH(bool, miniProgram);
        QFETCH(QString, sent);
        // The platform instance takes ownership, and the raw pointer is kept only to read what was
        // sent. It is valid until setInstance(nullptr) at the end.
        auto *platform = new platform::MemoryMessagingPlatform;
        platform::MessagingPlatform::setInstance(std::unique_ptr<platform::MessagingPlatform>(platform));
        // An empty userName is what makes the friend entry fall back to a link card. The answer
        // has to be replaced before the sheet is shown, since showing sends the request.
        if (!miniProgram) {
            gateway()->setFixture(kShareVmApi,
                                  QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                              {"data", QJsonObject{{"goodsUrl", "https://shop.example.com/g/81001"},
                                                                   {"goodsShortUrl", "https://s.example.com/g81001"},
                                                                   {"userName", ""}, {"appId", "wx0sandbox0mall"},
                                                                   {"goods", QJsonObject{{"title", "纯棉圆领T恤"}, {"goodsDesc", "舒适"}}}}}});
        }
        QPointer<ECGoodsSharesController> sheet = shownSheet();
        QVERIFY(sheet);
        QN_TAP(entry(sheet, title));
        if (sent == QLatin1String("mini")) {
            QTRY_COMPARE(platform->sentMiniPrograms.size(), 1);
            const platform::MessagingMiniProgramMessage card = platform->sentMiniPrograms.first();
            QCOMPARE(card.webPageUrl, QStringLiteral("https://shop.example.com/goods/detail?goodsId=81001"));
            QCOMPARE(card.userName, QStringLiteral("gh_sandbox_mall"));
            QCOMPARE(card.path, QStringLiteral("pages/goods/detail?goodsId=81001"));
            QCOMPARE(card.title, QStringLiteral("纯棉圆领T恤"));
            QCOMPARE(card.description, QStringLiteral("舒适透气的纯棉T恤"));
            QVERIFY(!card.hdImageData.isEmpty());
            QVERIFY(platform->sentLinks.isEmpty());
        } else {
            QTRY_COMPARE(platform->sentLinks.size(), 1);
            const platform::MessagingLinkMessage card = platform->sentLinks.first();
            // Scene 1 is moments and scene 0 is a chat with a friend.
            QCOMPARE(card.scene, sent == QLatin1String("moments") ? 1 : 0);
            QVERIFY(card.url.contains(QStringLiteral("81001")));
            QCOMPARE(card.title, QStringLiteral("纯棉圆领T恤"));
            QVERIFY(platform->sentMiniPrograms.isEmpty());
        }
        platform::MessagingPlatform::setInstance(nullptr);
    }

    void aMiniProgramCardWithoutItsPictureIsNotSent()
    {
        auto *platform = new platform::MemoryMessagingPlatform;
        platform::MessagingPlatform::setInstance(std::unique_ptr<platform::MessagingPlatform>(platform));
        // The goods record itself is changed, so the share information points to a picture the
        // gateway does not have. init() restores the record for the next test.
        QVERIFY(gateway()->service<SandboxGoods>().updateGoods(81001, [this](QJsonObject &record) {
            record.insert(QStringLiteral("defaultImageUrl"), gateway()->baseUrl() + QStringLiteral("/download/no_such_picture.png"));
        }));
        QPointer<ECGoodsSharesController> sheet = shownSheet();
        QVERIFY(sheet);
        QN_TAP(entry(sheet, QStringLiteral("微信好友")));
        QVERIFY(QNTestToast::appears(QStringLiteral("分享失败")));
        // A missing picture does not lead to a link card instead: nothing is sent, and the sheet
        // stays open so the user can choose another entry.
        QVERIFY(platform->sentMiniPrograms.isEmpty());
        QVERIFY(platform->sentLinks.isEmpty());
        QVERIFY(sheet && sheet->isVisible());
        platform::MessagingPlatform::setInstance(nullptr);
    }

    void posterPagesOpenOverTheSheet_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("当面扫码") << "当面扫码";
        QTest::newRow("多图海报") << "多图海报";
        QTest::newRow("多商品分享") << "多商品分享";
    }
    void posterPagesOpenOverTheSheet()
    {
        QFETCH(QString, title);
        QPointer<ECGoodsSharesController> sheet = shownSheet();
        QVERIFY(sheet);
        QN_TAP(entry(sheet, title));
        const QVariantMap expected{{"scene", "goods"}, {"waterMarkCode", "guide_goods_detail"}, {"from", "goods_detail"},
                                   {"bizId", 81001}};
        // Converting both maps to JSON makes 81001 equal whether it is held as an int or a qint64.
        // The whole maps are compared, so an extra or missing key fails too.
        const auto sameParams = [&expected](const QVariantMap &sent) {
            return QJsonObject::fromVariantMap(sent) == QJsonObject::fromVariantMap(expected);
        };
        if (title == QStringLiteral("当面扫码")) {
            auto *page = pushedOver<ECShareFaceToFaceController>(sheet);
            QVERIFY(page);
            QVERIFY(sameParams(page->requestParam));
        } else if (title == QStringLiteral("多图海报")) {
            auto *page = pushedOver<ECGoodsMorePicsQRController>(sheet);
            QVERIFY(page);
            QCOMPARE(page->goodsId, qint64(81001));
            QVERIFY(sameParams(page->requestParamMap()));
        } else {
            auto *page = pushedOver<ECMoreGoodsController>(sheet);
            QVERIFY(page);
            // The page starts with the shared item already in it, taken from the row that
            // shownSheet() set up, title included.
            QCOMPARE(page->detaultGoodsModel().goodsId, qint64(81001));
            QCOMPARE(page->detaultGoodsModel().title, QStringLiteral("纯棉圆领T恤"));
            QVERIFY(sameParams(page->requestParamMap()));
        }
        QVERIFY(sheet); // it stays under the page
    }

    void copyWithoutAShortLinkSaysSo()
    {
        // The answer has a goodsUrl but no goodsShortUrl, which shows that copying does not fall
        // back to the long link.
        gateway()->setFixture(kShareVmApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                       {"data", QJsonObject{{"goodsUrl", "https://shop.example.com/g/81001"}}}});
        // A known text is put on the clipboard first, so the check after the tap can prove that
        // nothing was written over it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QPointer<ECGoodsSharesController> sheet = shownSheet();
        QVERIFY(sheet);
        QN_TAP(entry(sheet, QStringLiteral("复制链接")));
        QVERIFY(QNTestToast::appears(QStringLiteral("链接不存在")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(sheet && sheet->isVisible());
    }

    void aFailedRequestClosesTheSheet()
    {
        gateway()->setFixture(kShareVmApi, QJsonObject{{"errcode", "31001"}, {"errmsg", "商品不存在"}});
        // shownSheet() is no use here: it waits for entries, and this sheet closes because its
        // request fails.
        QPointer<ECGoodsSharesController> sheet = ECGoodsSharesController::xibView();
        sheet->viewModel()->listModel = shareRow(81001);
        sheet->show();
        QVERIFY(QNTestToast::appears(QStringLiteral("商品不存在")));
        // Gone at once, without sliding out: nothing of it is left by the time the toast shows.
        QVERIFY(!sheet || !sheet->isVisible());
        // Hiding and destruction are checked apart: the sheet must be invisible by the time the
        // toast shows, but its deletion may follow a little later.
        QTRY_VERIFY(!sheet);
    }
};

// The test class declares Q_OBJECT in a .cpp file, so the moc output has to be included below for
// its slots to be found and run.
QN_TEST_MAIN(tst_ECGoodsShareViewModel)
#include "tst_ECGoodsShareViewModel.moc"

// The guide share tool through its sheet, against the sandbox gateway and the messaging and
// album doubles: which channels each flow offers, what the share-information request carries
// (and that a flow never carries what the one before left), each channel's action, failed and
// never-ending thumbnail downloads, and failed or malformed answers.

#include "QNTestMain.h"
#include "CTMediatorFallbackPage.h"
#include "GCCollectionDataViewModel.h"
#include "GCMainShareTool.h"
#include "GCMainShareViewModel.h"
#include "Guide_CommonGlobalVariable.h"
#include "MessagingPlatform.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigRouterItemModel.h"
#include "PZNetworkDomainManager.h"
#include "PZShareView.h"
#include "PZToastPresenter.h"
#include "PhotoAlbum.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNImageLoader.h"
#include "QNShareManager.h"
#include "QNTestInput.h"
#include "QNTestTransfers.h"
#include "QNTestToast.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kShareInfoApi = QStringLiteral("OSGuide.guidegoods.getGuideGoodsShareInfo");
const QString kPosterApi = QStringLiteral("OSGuide.poster.generateMultiGoodsPoster");
// The braces are literal text: initTestCase registers its routes under this same prefix and the
// cases compare opened addresses with it, so nothing is filled in on either side. A case that
// expects another page needs its path added to the list in initTestCase too.
const QString kShareToolPrefix = QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/");

// The bindings that one share-information answer reports. Test rows fill it by position, so the
// order of the fields is part of its use: `{false, true, false, true}` means a bound public
// account plus related material. Inserting or reordering a field would change the meaning of the
// existing rows without a build error.
struct ShareToolFlags
{
    bool hasH5 = false;
    bool hasBindPublic = false;
    bool hasBindMini = false;
    bool relatedCustomMaterial = false;
};
} // namespace
// QTest::addColumn and QFETCH carry values through the meta-type system, so a struct used as a
// data column has to be declared there. The macro specialises a Qt template and therefore stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(ShareToolFlags)

class tst_GCMainShareTool : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    // Neither this pointer nor m_album owns its double. init() moves the ownership into the
    // platform's instance and keeps the raw pointer for the checks, so it is valid just until the
    // next setInstance call.
    platform::MemoryMessagingPlatform *m_messaging = nullptr;
    platform::MemoryPhotoAlbum *m_album = nullptr;
    // Filled by the router's two push blocks, which record the item in place of showing a page. A
    // channel that opens a page is therefore checked by the size of this list, the item's address
    // and its parameters.
    QList<PZAppConfigRouterItemPtr> m_opened;
    // Analytics events in the order they were reported, appended by the observer that initTestCase
    // installs and emptied by init() before each case.
    QList<QVariantMap> m_events;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    GCMainShareTool &tool() { return GCMainShareTool::sharedGCMainShareTool(); }
    QString picture(const QString &name) const { return gateway()->baseUrl() + QStringLiteral("/download/") + name; }

    // A share-information answer with the given flags and the gateway's pictures.
    QJsonObject shareInfo(const ShareToolFlags &flags, int images = 3) const
    {
        // The picture list cycles through three files, so a larger count repeats them: with images
        // = 12 the indices 0 to 11 give red, green, blue four times over. The count decides how
        // many addresses the answer holds, not how many different pictures.
        QJsonArray urls;
        const QStringList names{"album_red.png", "album_green.png", "album_blue.png"};
        for (int i = 0; i < images; ++i)
            urls.append(picture(names.at(i % 3)));
        return QJsonObject{{"errcode", 0},
                           {"data", QJsonObject{{"appid", "wx5a6b7c8d9e0f1a2b"},
                                                {"userName", "gh_0a1b2c3d4e5f"},
                                                {"guiderName", "李导购"},
                                                {"shareTitle", "春季新款纯棉衬衫"},
                                                {"shareText", "亲肤透气，门店同款限时优惠"},
                                                {"storeVidName", "杭州西湖银泰店"},
                                                {"imageUrl", urls},
                                                {"defaultImageUrl", picture("album_red.png")},
                                                {"shareUrl", QJsonObject{{"h5Url", "https://shop.example.invalid/goods/300101"},
                                                                         {"miniUrl", "pages/goods/detail?id=300101"}}},
                                                {"relatedMaterialId", "550001"},
                                                {"relatedCategory", "material"},
                                                {"hasH5", flags.hasH5},
                                                {"hasBindPublic", flags.hasBindPublic},
                                                {"hasBindMini", flags.hasBindMini},
                                                {"relatedCustomMaterial", flags.relatedCustomMaterial}}}};
    }

    // Returns the visible sheet once it has settled enough to be tapped, or nullptr when it
    // doesn't come up or settle in time. QVERIFY can't be used here because it returns without a
    // value, so the callers verify the pointer. A sheet that is still open from an earlier flow
    // satisfies the wait at once, so close it before asking for the next one.
    PZShareView *waitForSheet()
    {
        // The pointer is tested before isVisible() since there may be no sheet yet, and it is read
        // again after the wait because the lambda doesn't hand it out.
        if (!QNTestRunner::waitFor([] { return PZShareView::presented() && PZShareView::presented()->isVisible(); }))
            return nullptr;
        PZShareView *view = PZShareView::presented();
        if (!QNTestInput::settle(view))
            return nullptr;
        return view;
    }

    // Keeps the order of the cells, so comparing the result with an expected list checks the
    // sequence of the channels as well as which ones are there.
    static QStringList titles(PZShareView *view)
    {
        QStringList list;
        for (PZShareItemCell *cell : view->cells())
            list.append(cell->text());
        return list;
    }

    // Opens the goods flow and waits for its sheet.
    PZShareView *openGoodsSheet(const ShareToolFlags &flags, int images = 3)
    {
        // The answer has to be in place before the flow starts, because starting it sends the
        // request. This replaces a fixture the case set earlier, so the cases that edit the answer
        // by hand call the tool directly and don't go through this helper.
        gateway()->setFixture(kShareInfoApi, shareInfo(flags, images));
        tool().showShareViewWithGoodsID(QStringLiteral("300101"),
                                        QVariantMap{{"productId", "8801"}, {"productInstanceId", "98801"}},
                                        QStringLiteral("GOODS"));
        return waitForSheet();
    }

    // Finds a channel by its exact title and gives nullptr when the sheet doesn't offer it. The
    // flags a case passes must therefore be ones that bring up the channel it wants to tap.
    PZShareItemCell *cell(PZShareView *view, const QString &title)
    {
        for (PZShareItemCell *c : view->cells())
            if (c->text() == title)
                return c;
        return nullptr;
    }

    // Searches from the newest event backwards, so when an element was reported more than once the
    // latest report wins. An element never reported gives an empty map, which is why some cases
    // simply check that the result isn't empty.
    QVariantMap lastEvent(const QString &element) const
    {
        for (auto it = m_events.crbegin(); it != m_events.crend(); ++it)
            if (it->value(QStringLiteral("elementid")).toString() == element)
                return *it;
        return {};
    }

private slots:
    // Runs once before the cases. The harness has to start first, since the network domain set
    // after it is built from the gateway's address. The router then gets its recording blocks and
    // a route for each page a channel can open; what differs from case to case is renewed in
    // init().
    void initTestCase()
    {
        // Sheets come up and go at once: the tests wait for what a user sees, not for the clock.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_harness.start(m_dir));
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), gateway()->baseUrl())});
        auto &router = PZAppConfigRouter::sharedInstance();
        router.hasConfigInfo = true;
        // Both blocks do the same thing, so a case needn't know by which of the two ways a route
        // is pushed. They capture this object and stay installed from here on.
        router.registerOrginPushBlock = [this](quint64, const PZAppConfigRouterItemPtr &item) { m_opened << item; };
        router.registerOtherPushBlock = [this](quint64, const PZAppConfigRouterItemPtr &item) { m_opened << item; };
        // The item is stored in the map under its own virtualUrl, and the cases compare that same
        // field with the prefix plus one of these paths.
        for (const char *path : {"choosecustomer", "poster/qrcode", "poster/multi-pictures", "poster/multigoods",
                                 "materialmanage", "poster/qrcodePoster"}) {
            auto item = PZAppConfigRouterItemModel::create();
            item->virtualUrl = kShareToolPrefix + QString::fromLatin1(path);
            item->setAppKey(QStringLiteral("Guide_Main"));
            router.routerModel().routerMap.insert(item->virtualUrl, item);
        }
        GCCollectionDataViewModel::setObserverForTesting([this](const QVariantMap &event) { m_events << event; });
    }

    // The event observer is removed first because it captures this object. The doubles and the
    // share singletons outlive the cases as well, so they are put back before the harness
    // finishes.
    void cleanupTestCase()
    {
        GCCollectionDataViewModel::setObserverForTesting({});
        platform::PhotoAlbum::setInstance(nullptr);
        platform::MessagingPlatform::setInstance(nullptr);
        QNShareManager::sharedQNShareManager().resetForTesting();
        tool().resetForTesting();
        // Every case fetches its pictures afresh.
        QNImageLoader::shared()->clearMemoryCache();
        QNImageLoader::shared()->clearDiskCache();
        m_harness.finish();
    }

    // Runs before each case and each data row. The share manager, the tool and the global guide
    // variables are singletons, so a share model, a task id or a guide id from one case would
    // otherwise be seen by the next.
    void init()
    {
        QVERIFY(m_harness.reset());
        auto messaging = std::make_unique<platform::MemoryMessagingPlatform>();
        // The raw pointer has to be taken before std::move, which leaves the unique_ptr empty. The
        // album below follows the same order.
        m_messaging = messaging.get();
        platform::MessagingPlatform::setInstance(std::move(messaging));
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        QNShareManager::sharedQNShareManager().resetForTesting();
        tool().resetForTesting();
        Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().resetForTesting();
        m_opened.clear();
        m_events.clear();
    }

    // Runs after each case, also after one that failed halfway with its sheet still up. One case
    // calls it directly between its flows, so it must stay usable in the middle of a case: it
    // closes and waits, but resets no recorded requests, events or singletons.
    void cleanup()
    {
        // Close a sheet a case left open, as the user would.
        const auto sheets = PZAlertController::presentedSheets();
        // Walks a copy of the list, so a sheet leaving the presented ones doesn't disturb the
        // loop. Sheets already on their way out are skipped and not dismissed a second time.
        for (PZAlertController *sheet : sheets)
            if (sheet && !sheet->isDismissing())
                sheet->dismissSheetView();
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        if (QNAlertController *alert = QNAlertView::lastPresented())
            alert->deleteLater();
        // A request a case started (the guide id's goes with every goods flow) lands before the
        // next case counts its own.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
    }

    // With H5 or a public account bound, both flows offer the same six link and picture channels,
    // followed by their own poster channels: three for goods, one for the web. With just the mini
    // program those six drop out and the poster channels remain, so goods goes from nine entries
    // to three and web from seven to one. Related material adds its channel at the end.
    void channelsFollowTheBindings_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<ShareToolFlags>("flags");
        QTest::addColumn<QStringList>("expected");
        const QStringList goodsAll{"微信好友", "朋友圈", "发送给客户", "复制链接", "保存图片", "多图分享", "多图海报",
                                   "多商品分享", "当面扫"};
        const QStringList webAll{"微信好友", "朋友圈", "发送给客户", "复制链接", "保存图片", "多图分享", "二维码海报"};
        QTest::newRow("goods, web shop on") << 1 << ShareToolFlags{true, false, false, false} << goodsAll;
        QTest::newRow("goods, mini program only")
            << 1 << ShareToolFlags{false, false, true, false} << QStringList{"多图海报", "多商品分享", "当面扫"};
        QTest::newRow("goods, account bound, with material")
            << 1 << ShareToolFlags{false, true, false, true} << (goodsAll + QStringList{"内容素材"});
        QTest::newRow("web, account bound") << 2 << ShareToolFlags{false, true, false, false} << webAll;
        QTest::newRow("web, account bound, with material")
            << 2 << ShareToolFlags{false, true, false, true} << (webAll + QStringList{"内容素材"});
        QTest::newRow("web, mini program only") << 2 << ShareToolFlags{false, false, true, false}
                                                << QStringList{"二维码海报"};
    }
    void channelsFollowTheBindings()
    {
        QFETCH(int, source);
        QFETCH(ShareToolFlags, flags);
        QFETCH(QStringList, expected);
        gateway()->setFixture(kShareInfoApi, shareInfo(flags));
        // Source 1 is the goods flow and 2 the web flow. Both read the same share-information
        // answer, so the difference in channels comes from the way the flow was started.
        if (source == 1)
            tool().showShareViewWithGoodsID(QStringLiteral("300101"), {}, QStringLiteral("GOODS"));
        else
            tool().showWebShareViewWithParams({{"bizId", "300101"}, {"shareType", "MATERIAL"}, {"pagename", "h5page"}});
        PZShareView *view = waitForSheet();
        QVERIFY(view);
        PZAlertController *sheet = PZAlertController::presentedSheets().last();
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("快去分享吧~"));
        QCOMPARE(sheet->cancelButton()->title(), QStringLiteral("取消"));
        // Compares whole lists, so a missing channel, an extra one or a changed order each fail
        // the row.
        QCOMPARE(titles(view), expected);
        // "取消" closes the sheet and runs nothing.
        QN_TAP(sheet->cancelButton());
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        // These checks stand after the sheet has gone: an action started by the closing tap would
        // have had the dismissal to show itself in the router's or the messaging double's record.
        QVERIFY(m_opened.isEmpty());
        QVERIFY(m_messaging->sentLinks.isEmpty());
    }

    // Nothing bound: the guide is told to bind first, even when material would be offered.
    void nothingBoundShowsTheBindingMessage()
    {
        gateway()->setFixture(kShareInfoApi, shareInfo(ShareToolFlags{false, false, false, true}));
        tool().showShareViewWithGoodsID(QStringLiteral("300101"), {}, QStringLiteral("GOODS"));
        // The wait for the message comes before the checks that no sheet is there. Until the
        // answer has been handled there is no sheet in any case, so checking first would prove
        // nothing.
        QTRY_VERIFY(PZToastPresenter::recentMessages().contains(QStringLiteral("请先绑定绑定公众号/小程序或开启H5")));
        QVERIFY(!PZShareView::presented() || !PZShareView::presented()->isVisible());
        QVERIFY(PZAlertController::presentedSheets().isEmpty());
    }

    // Runs goods, web and goods again on one tool without the reset that init() does, because what
    // one flow leaves for the next is the point. Each request is read back from the gateway with
    // lastParam after its sheet has appeared.
    void shareInformationRequestCarriesTheFlow()
    {
        QVERIFY(openGoodsSheet(ShareToolFlags{true, false, false, false}));
        const QJsonObject goods = gateway()->lastParam(kShareInfoApi);
        // The id goes in as text and must travel as a JSON number: toInteger() gives 0 for a
        // string or a missing key, so either would fail here.
        QCOMPARE(goods.value("bizId").toInteger(), 300101);
        QCOMPARE(goods.value("shareType").toString(), QStringLiteral("GOODS"));
        // The default of true makes a missing key fail as well, since the comparison needs an
        // explicit false. In the same way a missing cyclicQuestId would read as 0 and not as the
        // -1 expected on the next line.
        QCOMPARE(goods.value("needPoster").toBool(true), false);
        QCOMPARE(goods.value("cyclicQuestId").toInteger(), -1);
        QCOMPARE(goods.value("productInfo").toObject().value("productId").toString(), QStringLiteral("8801"));
        QVERIFY(!goods.contains("materialType"));
        // The guide-id request starts with the goods flow.
        QTRY_COMPARE(gateway()->count(QStringLiteral("OSGuide.getGuider")), 1);
        QTRY_COMPARE(Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().guiderId, QStringLiteral("G20260001"));
        // Called by hand to close the sheet and let the running requests end. Without it
        // waitForSheet() would find the old sheet still visible and return at once, and lastParam
        // could still be the request of the goods flow.
        cleanup();

        // Plants a leftover task id. The web request below must send -1 in its place, which shows
        // that starting a flow clears the id.
        tool().viewModel()->cyclicQuestId = 57;
        gateway()->setFixture(kShareInfoApi, shareInfo(ShareToolFlags{false, true, false, false}));
        // A web page hands productInfo over as JSON text, while the goods flow passes a map. The
        // request must carry an object in both cases, so the check below reads productId "9" out
        // of it.
        tool().showWebShareViewWithParams({{"bizId", "77"},
                                           {"shareType", "MATERIAL"},
                                           {"materialType", "ARTICLE"},
                                           {"productInfo", "{\"productId\":\"9\",\"tags\":[1,2]}"},
                                           {"pagename", "h5page"}});
        QVERIFY(waitForSheet());
        const QJsonObject web = gateway()->lastParam(kShareInfoApi);
        QCOMPARE(web.value("bizId").toInteger(), 77);
        QCOMPARE(web.value("materialType").toString(), QStringLiteral("ARTICLE"));
        QCOMPARE(web.value("productInfo").toObject().value("productId").toString(), QStringLiteral("9"));
        // A task id left on the tool belongs to no new flow.
        QCOMPARE(web.value("cyclicQuestId").toInteger(), -1);
        cleanup();

        // The next goods share does not send the web page's material type.
        QVERIFY(openGoodsSheet(ShareToolFlags{true, false, false, false}));
        // The same goods call as at the start, now after a web flow that did send a material type.
        // The key must be absent altogether, not just empty.
        const QJsonObject again = gateway()->lastParam(kShareInfoApi);
        QVERIFY(!again.contains("materialType"));
        QCOMPARE(again.value("cyclicQuestId").toInteger(), -1);
    }

    // Two goods asked for quickly, the first answering late with a failure: the late answer is
    // dropped (only the request layer's own toast shows it) and the later goods' sheet works.
    void anOvertakenAnswerIsDropped()
    {
        gateway()->setFixture(kShareInfoApi, shareInfo(ShareToolFlags{true, false, false, false}));
        SandboxGateway::Behaviour slowFailure;
        slowFailure.hold = true;
        // Applies to one request: the call for goods "1" is held and fails later, while the call
        // for goods "2" falls through to the normal fixture.
        slowFailure.times = 1;
        slowFailure.errcode = QStringLiteral("60012");
        slowFailure.errmsg = QStringLiteral("商品已下架，无法分享");
        gateway()->setBehaviour(kShareInfoApi, slowFailure);
        tool().showShareViewWithGoodsID(QStringLiteral("1"), {}, QStringLiteral("GOODS"));
        // The second flow may start only after the gateway holds the first request. Otherwise the
        // request for goods "2" could be the one that uses up the single held behaviour, and the
        // roles would be swapped.
        QTRY_COMPARE(gateway()->heldCount(kShareInfoApi), 1);
        QCOMPARE(gateway()->count(kShareInfoApi), 1);
        tool().showShareViewWithGoodsID(QStringLiteral("2"), {}, QStringLiteral("GOODS"));
        PZShareView *view = waitForSheet();
        QVERIFY(view);
        gateway()->release(kShareInfoApi); // the failure of the first answers last
        QTRY_VERIFY(PZToastPresenter::recentMessages().contains(slowFailure.errmsg));
        // Exactly one toast: the request layer shows its own, and the tool adds no second one for
        // an answer it no longer waits for.
        QCOMPARE(PZToastPresenter::recentMessages().count(slowFailure.errmsg), 1);
        // The late failure must not clear the model that the second answer set. The tap below then
        // shows that the open sheet can still share with it.
        QVERIFY(tool().viewModel()->hasShareModel());
        QN_TAP(cell(view, QStringLiteral("微信好友")));
        QTRY_COMPARE(m_messaging->sentLinks.size(), 1);
        QCOMPARE(m_messaging->sentLinks.first().title, QStringLiteral("春季新款纯棉衬衫"));
    }

    // The guide-id reply: its "guiderId" is stored whenever the key is there, an empty one too;
    // a reply without the key leaves the stored id.
    void guideIdReplyIsStored_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QString>("stored");
        QTest::newRow("an id") << QJsonObject{{"guiderId", "G7"}} << "G7";
        QTest::newRow("an empty id") << QJsonObject{{"guiderId", ""}} << "";
        QTest::newRow("no id") << QJsonObject{{"other", 1}} << "G-before";
    }
    void guideIdReplyIsStored()
    {
        QFETCH(QJsonObject, data);
        QFETCH(QString, stored);
        const QString route = QStringLiteral("OSGuide.getGuider");
        gateway()->setFixture(route, QJsonObject{{"errcode", 0}, {"errmsg", "ok"}, {"data", data}});
        // A starting value that is neither empty nor an id from a reply, so that "stored an empty
        // id" and "left the id alone" can be told apart.
        Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().guiderId = QStringLiteral("G-before");
        // Counted relative to the value before the call, so the check doesn't depend on the
        // counter standing at zero.
        const int before = gateway()->count(route);
        GCMainShareViewModel model;
        model.requestGCMainGuiderId();
        // In the "no id" row the stored value equals the expected one from the start, so this
        // count is what shows that a request went out at all.
        QTRY_COMPARE(gateway()->count(route), before + 1);
        QTRY_COMPARE(Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().guiderId, stored);
    }

    // A goods id that is no number sends nothing and shows nothing.
    void noGoodsIdSendsNothing()
    {
        tool().showShareViewWithGoodsID(QStringLiteral("abc"), {}, QStringLiteral("GOODS"));
        tool().showWebShareViewWithParams({{"bizId", ""}});
        // The goods flow asks for the guide id even though its goods id is unusable, and the web
        // flow doesn't, so two calls give one such request. Waiting for it also gives the event
        // loop time to run before the absence of a share request is checked.
        QTRY_COMPARE(gateway()->count(QStringLiteral("OSGuide.getGuider")), 1);
        QCOMPARE(gateway()->count(kShareInfoApi), 0);
        QVERIFY(PZAlertController::presentedSheets().isEmpty());
    }

    // The "not JSON" row leaves the message empty, which means that the wording isn't compared: it
    // is enough that some toast tells the guide about the failure. The "refused" row must show the
    // gateway's own text.
    void failedShareInformationShowsTheMessage_data()
    {
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << QStringLiteral("60012") << false << QStringLiteral("商品已下架，无法分享");
        QTest::newRow("not JSON") << QString() << true << QString();
    }
    void failedShareInformationShowsTheMessage()
    {
        QFETCH(QString, errcode);
        QFETCH(bool, malformed);
        QFETCH(QString, message);
        SandboxGateway::Behaviour fault;
        fault.errcode = errcode;
        fault.errmsg = message;
        fault.malformedBody = malformed;
        gateway()->setBehaviour(kShareInfoApi, fault);
        tool().showShareViewWithGoodsID(QStringLiteral("300101"), {}, QStringLiteral("GOODS"));
        QTRY_VERIFY(!PZToastPresenter::recentMessages().isEmpty());
        if (!message.isEmpty())
            QTRY_VERIFY(PZToastPresenter::recentMessages().contains(message));
        QVERIFY(PZAlertController::presentedSheets().isEmpty());
        // A failed answer must leave no share model behind, since that is the data the channels
        // would share from.
        QVERIFY(!tool().viewModel()->hasShareModel());
    }

    // Chat and moments: the link goes to the messaging platform with the goods' title, text and
    // a small thumbnail, after the analytics event.
    void linkChannelsSendThroughTheMessagingPlatform_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("element");
        QTest::newRow("chat") << QStringLiteral("微信好友") << 0 << QStringLiteral("wechatshare");
        QTest::newRow("moments") << QStringLiteral("朋友圈") << 1 << QStringLiteral("wechatfriendsshare");
    }
    void linkChannelsSendThroughTheMessagingPlatform()
    {
        QFETCH(QString, title);
        QFETCH(int, scene);
        QFETCH(QString, element);
        PZShareView *view = openGoodsSheet(ShareToolFlags{true, false, false, false});
        QVERIFY(view);
        QN_TAP(cell(view, title));
        QTRY_COMPARE(m_messaging->sentLinks.size(), 1);
        // Copied out of the list, so the checks below don't depend on the double's record staying
        // as it is. The scene separates the two channels: 0 for chat, 1 for moments; address,
        // title and text are the same for both.
        const platform::MessagingLinkMessage sent = m_messaging->sentLinks.first();
        QCOMPARE(sent.scene, scene);
        QCOMPARE(sent.url, QStringLiteral("https://shop.example.invalid/goods/300101"));
        QCOMPARE(sent.title, QStringLiteral("春季新款纯棉衬衫"));
        QCOMPARE(sent.description, QStringLiteral("亲肤透气，门店同款限时优惠"));
        QVERIFY(!sent.thumbData.isEmpty());
        // The limit is in encoded bytes, the one below in pixels. Both are needed: a picture of
        // 200 by 200 can still encode to more bytes than a link message should carry here.
        QVERIFY(sent.thumbData.size() < 60000);
        const QImage thumb = QImage::fromData(sent.thumbData);
        QVERIFY(thumb.width() <= 200 && thumb.height() <= 200);
        QVERIFY(QNTestToast::appears(QStringLiteral("分享成功")));
        // The event comes from the element of the tapped channel, and its en and pagename are the
        // goods flow's own values. A shop page supplies other names, which
        // shopPageEventsCarryItsNames checks.
        const QVariantMap event = lastEvent(element);
        QCOMPARE(event.value("en").toString(), QStringLiteral("goods_share"));
        QCOMPARE(event.value("goodsid").toLongLong(), 300101);
        QCOMPARE(event.value("StatType").toString(), QStringLiteral("7045698131"));
        QCOMPARE(event.value("pagename").toString(), QStringLiteral("workbench"));
    }

    // A thumbnail that fails or never arrives does not stop the link; the guide still learns
    // the outcome.
    void linkWithoutItsThumbnailStillGoes_data()
    {
        QTest::addColumn<bool>("neverArrives");
        QTest::newRow("missing picture") << false;
        QTest::newRow("picture never arrives") << true;
    }
    void linkWithoutItsThumbnailStillGoes()
    {
        QFETCH(bool, neverArrives);
        QJsonObject answer = shareInfo(ShareToolFlags{true, false, false, false});
        // toObject() returns a copy, so a change to data doesn't reach the answer until data is
        // inserted into it again below.
        QJsonObject data = answer.value("data").toObject();
        data.insert("defaultImageUrl", picture(neverArrives ? "album_blue.png" : "missing.png"));
        answer.insert("data", data);
        gateway()->setFixture(kShareInfoApi, answer);
        if (neverArrives) {
            SandboxGateway::Behaviour never; // held until the case ends
            never.hold = true;
            // The behaviour is keyed by the download path here and not by a gateway method, so it
            // holds the picture while the share-information request is still answered normally.
            gateway()->setBehaviour(QStringLiteral("/download/album_blue.png"), never);
            // Shortens the wait for a picture to 150 ms. The link goes out when the fetch gives
            // up, so this row runs through the timeout, while the missing picture takes the path
            // of an error reply.
            QNShareManager::sharedQNShareManager().setImageFetchTimeoutMs(150);
        }
        tool().showShareViewWithGoodsID(QStringLiteral("300101"), {}, QStringLiteral("GOODS"));
        PZShareView *view = waitForSheet();
        QVERIFY(view);
        m_messaging->nextResponse = platform::MessagingResponse();
        // The failure toast expected below comes from this response of the messaging platform and
        // not from the missing thumbnail. The link has been sent by then, with empty thumbnail
        // data.
        m_messaging->nextResponse.errCode = -3;
        QN_TAP(cell(view, QStringLiteral("朋友圈")));
        QTRY_COMPARE(m_messaging->sentLinks.size(), 1);
        QVERIFY(m_messaging->sentLinks.first().thumbData.isEmpty());
        QVERIFY(QNTestToast::appears(QStringLiteral("分享失败")));
    }

    // A missing text makes the title the description; an empty one is still used.
    void linkDescriptionFallsBackToTheTitle_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("description");
        QTest::newRow("missing") << false << QStringLiteral("春季新款纯棉衬衫");
        QTest::newRow("empty") << true << QString();
    }
    void linkDescriptionFallsBackToTheTitle()
    {
        QFETCH(bool, present);
        QFETCH(QString, description);
        QJsonObject answer = shareInfo(ShareToolFlags{true, false, false, false});
        QJsonObject data = answer.value("data").toObject();
        // An empty string and an absent key are different answers: "" is kept as the description,
        // while without the key the title takes its place. A check for an empty value alone would
        // merge the two rows.
        if (present)
            data.insert("shareText", "");
        else
            data.remove("shareText");
        answer.insert("data", data);
        gateway()->setFixture(kShareInfoApi, answer);
        tool().showShareViewWithGoodsID(QStringLiteral("300101"), {}, QStringLiteral("GOODS"));
        PZShareView *view = waitForSheet();
        QVERIFY(view);
        QN_TAP(cell(view, QStringLiteral("微信好友")));
        QTRY_COMPARE(m_messaging->sentLinks.size(), 1);
        QCOMPARE(m_messaging->sentLinks.first().description, description);
    }

    // Without the messaging app (the desktop) the guide is told the share failed.
    void messagingAppMissing()
    {
        // Replacing the instance gives up the memory double that init() installed, so the raw
        // pointer to it is cleared in the next line and this case can judge the outcome only by
        // the toast.
        platform::MessagingPlatform::setInstance(platform::makeDesktopMessagingPlatform());
        m_messaging = nullptr;
        PZShareView *view = openGoodsSheet(ShareToolFlags{true, false, false, false});
        QVERIFY(view);
        QN_TAP(cell(view, QStringLiteral("微信好友")));
        QVERIFY(QNTestToast::appears(QStringLiteral("分享失败")));
    }

    void copyLinkPutsTheAddressOnTheClipboard()
    {
        PZShareView *view = openGoodsSheet(ShareToolFlags{true, false, false, false});
        QVERIFY(view);
        // The clipboard is shared by the whole process and another case copies to it as well. A
        // known text set first makes sure that the address found afterwards was put there by this
        // tap.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QN_TAP(cell(view, QStringLiteral("复制链接")));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://shop.example.invalid/goods/300101"));
        QVERIFY(PZToastPresenter::recentMessages().contains(QStringLiteral("复制成功")));
        QVERIFY(!lastEvent(QStringLiteral("copylink")).isEmpty());
    }

    // At most nine pictures are saved; all saved gives "保存成功", a failed one "保存失败".
    void saveImagesToTheAlbum_data()
    {
        QTest::addColumn<int>("images");
        QTest::addColumn<QList<int>>("failing");
        QTest::addColumn<int>("saved");
        QTest::addColumn<QString>("shown");
        QTest::newRow("twelve pictures, first nine") << 12 << QList<int>{} << 9 << QStringLiteral("保存成功");
        QTest::newRow("exactly nine") << 9 << QList<int>{} << 9 << QStringLiteral("保存成功");
        QTest::newRow("album refuses one") << 3 << QList<int>{1} << 2 << QStringLiteral("保存失败");
    }
    void saveImagesToTheAlbum()
    {
        QFETCH(int, images);
        QFETCH(QList<int>, failing);
        QFETCH(int, saved);
        QFETCH(QString, shown);
        m_album->failingWrites = failing;
        PZShareView *view = openGoodsSheet(ShareToolFlags{true, false, false, false}, images);
        QVERIFY(view);
        QN_TAP(cell(view, QStringLiteral("保存图片")));
        // Attempts are counted apart from the saved pictures, because a refused write appears in
        // the first number only. The wait for the final toast comes before the saved ones are
        // compared.
        QTRY_COMPARE(m_album->writeAttempts, qMin(images, 9));
        QTRY_VERIFY(PZToastPresenter::recentMessages().contains(shown));
        QCOMPARE(m_album->written.size(), saved);
        QVERIFY(!lastEvent(QStringLiteral("savepicture")).isEmpty());
    }

    void multiImageShareCopiesAndOffersThePictures()
    {
        PZShareView *view = openGoodsSheet(ShareToolFlags{true, false, false, false}, 3);
        QVERIFY(view);
        QN_TAP(cell(view, QStringLiteral("多图分享")));
        QTRY_VERIFY(QNAlertView::lastPresented() && QNAlertView::lastPresented()->isVisible());
        // Title and link are joined with nothing between them. They are on the clipboard as soon
        // as the alert is up, before the guide chooses to go on.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("春季新款纯棉衬衫https://shop.example.invalid/goods/300101"));
        QPushButton *go = QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("去分享"));
        QVERIFY(go);
        QN_SETTLE(go);
        QN_TAP(go);
        QTRY_COMPARE(m_messaging->presented.size(), 1);
        // One presentation holding the three pictures together, not three presentations of one
        // picture each.
        QCOMPARE(m_messaging->presented.first().size(), 3);
        QVERIFY(!lastEvent(QStringLiteral("goshare")).isEmpty());
    }

    void sendToCustomerOpensThePicker_data()
    {
        QTest::addColumn<bool>("fromWeb");
        QTest::addColumn<QString>("elementId");
        QTest::addColumn<QString>("msgType");
        QTest::newRow("workbench card") << false << QStringLiteral("sendgoods") << QStringLiteral("2");
        QTest::newRow("web page") << true << QStringLiteral("sendmaterial") << QStringLiteral("1");
    }
    void sendToCustomerOpensThePicker()
    {
        QFETCH(bool, fromWeb);
        QFETCH(QString, elementId);
        QFETCH(QString, msgType);
        PZShareView *view = nullptr;
        if (fromWeb) {
            // openGoodsSheet() would start the goods flow, so the web row sets its fixture and
            // starts the tool itself. The same split is used for the material page further down.
            gateway()->setFixture(kShareInfoApi, shareInfo(ShareToolFlags{true, false, false, false}));
            tool().showWebShareViewWithParams({{"bizId", "300101"}, {"pagename", "h5page"}});
            view = waitForSheet();
        } else {
            view = openGoodsSheet(ShareToolFlags{true, false, false, false});
        }
        QVERIFY(view);
        QN_TAP(cell(view, QStringLiteral("发送给客户")));
        QTRY_COMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first()->virtualUrl, kShareToolPrefix + QStringLiteral("choosecustomer"));
        const QVariantMap params = m_opened.first()->useParams;
        QCOMPARE(params.value("elementId").toString(), elementId);
        QCOMPARE(params.value("msgType").toString(), msgType);
        QCOMPARE(params.value("obtainProductInfoType").toString(), QStringLiteral("1"));
        QCOMPARE(params.value("msgUrl").toString(), QStringLiteral("https://shop.example.invalid/goods/300101"));
        QCOMPARE(params.value("goodsId").toString(), QStringLiteral("300101"));
        // Missing parameters read as 0 through toInt(), so neither this -1 nor the 3 below can
        // pass by absence.
        QCOMPARE(params.value("cyclicQuestId").toInt(), -1);
        QCOMPARE(params.value("shareWechatParams").toMap().value("dataType").toInt(), 3);
    }

    // An empty element means that the row checks no analytics event; of the three channels just
    // the face-to-face one is checked for its event.
    void posterPagesCarryTheMiniProgramFlag_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("element");
        QTest::newRow("multi-picture poster") << QStringLiteral("多图海报") << QStringLiteral("poster/multi-pictures") << QString();
        QTest::newRow("multi-goods") << QStringLiteral("多商品分享") << QStringLiteral("poster/multigoods") << QString();
        QTest::newRow("face to face") << QStringLiteral("当面扫") << QStringLiteral("poster/qrcode") << QStringLiteral("scancode");
    }
    void posterPagesCarryTheMiniProgramFlag()
    {
        QFETCH(QString, title);
        QFETCH(QString, path);
        QFETCH(QString, element);
        // With nothing but the mini program bound these three are the channels on offer, and each
        // page must be told through hasMiniApp that it is there.
        PZShareView *view = openGoodsSheet(ShareToolFlags{false, false, true, false});
        QVERIFY(view);
        QN_TAP(cell(view, title));
        QTRY_COMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first()->virtualUrl, kShareToolPrefix + path);
        QCOMPARE(m_opened.first()->useParams.value("hasMiniApp").toBool(), true);
        if (!element.isEmpty())
            QVERIFY(!lastEvent(element).isEmpty());
    }

    // A channel whose page the route table does not have answers with the fallback page.
    void channelWithoutItsRouteShowsTheFallbackPage()
    {
        CTMediatorFallbackPage::install();
        auto &routes = PZAppConfigRouter::sharedInstance().routerModel().routerMap;
        const QString url = kShareToolPrefix + QStringLiteral("poster/multigoods");
        // take() removes the route and returns it, so it can be put back. The map belongs to the
        // shared router and is filled once in initTestCase, so a route left out would be missing
        // for the cases after this one.
        const PZAppConfigRouterItemPtr kept = routes.take(url);
        // Restores the route on leaving the function, also when a failed check returns early.
        const auto restore = qScopeGuard([&routes, url, kept] { routes.insert(url, kept); });
        PZShareView *view = openGoodsSheet(ShareToolFlags{false, false, true, false});
        QVERIFY(view);
        QN_TAP(cell(view, QStringLiteral("多商品分享")));
        QNNavigationViewController *nav = m_harness.navigation();
        // The cast gives nullptr while another page is on top, so this waits until the fallback
        // page has been pushed. It is cast again below because the macro doesn't hand out the
        // pointer.
        QTRY_VERIFY(qobject_cast<CTMediatorFallbackPage *>(nav->topViewController()));
        auto *fallback = qobject_cast<CTMediatorFallbackPage *>(nav->topViewController());
        QTRY_VERIFY(fallback->isVisible());
        QCOMPARE(fallback->label()->text(), QStringLiteral("APP检测到异常，启动安全模式，无法进入主页面，请稍后再试"));
        // The page keeps the route's path without the common prefix. The empty m_opened below
        // shows that neither push block was reached.
        QCOMPARE(fallback->property("missingName").toString(), QStringLiteral("poster/multigoods"));
        QVERIFY(m_opened.isEmpty());
    }

    // Content material: the related material travels to the material page; a web page also
    // names the material itself, the workbench card does not.
    void contentMaterialOpensTheMaterialPage_data()
    {
        QTest::addColumn<bool>("fromWeb");
        QTest::addColumn<bool>("namesTheMaterial");
        QTest::newRow("workbench card") << false << false;
        QTest::newRow("web page") << true << true;
    }
    void contentMaterialOpensTheMaterialPage()
    {
        QFETCH(bool, fromWeb);
        QFETCH(bool, namesTheMaterial);
        const ShareToolFlags flags{true, false, false, true};
        PZShareView *view = nullptr;
        if (fromWeb) {
            gateway()->setFixture(kShareInfoApi, shareInfo(flags));
            tool().showWebShareViewWithParams({{"bizId", "300101"}, {"pagename", "h5page"}});
            view = waitForSheet();
        } else {
            view = openGoodsSheet(flags);
        }
        QVERIFY(view);
        QN_TAP(cell(view, QStringLiteral("内容素材")));
        QTRY_COMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first()->virtualUrl, kShareToolPrefix + QStringLiteral("materialmanage"));
        const QVariantMap params = m_opened.first()->useParams;
        QCOMPARE(params.value("relatedObj").toMap().value("relatedCategory").toString(), QStringLiteral("material"));
        // Compares the presence of the key itself with the flag, so the workbench row fails even
        // if the key were sent with an empty list.
        QCOMPARE(params.contains("materialIdList"), namesTheMaterial);
        if (namesTheMaterial)
            QCOMPARE(params.value("materialIdList").toStringList(), QStringList{QStringLiteral("550001")});
    }

    // The web flow's QR poster: the poster request for the page's material, then the poster
    // page with its addresses; the page's analytics names travel with the events.
    void qrCodePosterFromAShopPage()
    {
        gateway()->setFixture(kShareInfoApi, shareInfo(ShareToolFlags{false, true, false, false}));
        // The page sends both a bizId and a mat_id. The share information is asked for with the
        // first, the poster with the second, hence "550001" and not "300101" in bizIdsList below.
        tool().showWebShareViewWithParams({{"bizId", "300101"},
                                           {"source", "shop"},
                                           {"en", "shop_goods"},
                                           {"mat_id", "550001"},
                                           {"pagename", "shoppage"},
                                           {"guiderId", "G-web-7"}});
        PZShareView *view = waitForSheet();
        QVERIFY(view);
        QN_TAP(cell(view, QStringLiteral("二维码海报")));
        // The page opens with addresses taken from the poster answer, so once it has been recorded
        // the poster request is complete and lastParam below can be read without another wait.
        QTRY_COMPARE(m_opened.size(), 1);
        const QJsonObject request = gateway()->lastParam(kPosterApi);
        QCOMPARE(request.value("type").toString(), QStringLiteral("material"));
        QCOMPARE(request.value("bizIdsList").toString(), QStringLiteral("550001"));
        QCOMPARE(m_opened.first()->virtualUrl, kShareToolPrefix + QStringLiteral("poster/qrcodePoster"));
        const QVariantMap params = m_opened.first()->useParams;
        QCOMPARE(params.value("pagetype").toString(), QStringLiteral("share_promotionpage"));
        QCOMPARE(params.value("materialId").toString(), QStringLiteral("550001"));
        QCOMPARE(params.value("hasBindPublic").toBool(), true);
        QVERIFY(!params.value("h5PosterUrl").toString().isEmpty());
        QVERIFY(!params.contains("miniPosterUrl")); // empty in the answer
        // The guide id given by the page ends up in the global variable, which the goods flow
        // fills from its own guide-id request.
        QCOMPARE(Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().guiderId, QStringLiteral("G-web-7"));
    }

    void shopPageEventsCarryItsNames()
    {
        gateway()->setFixture(kShareInfoApi, shareInfo(ShareToolFlags{true, false, false, false}));
        tool().showWebShareViewWithParams(
            {{"bizId", "300101"}, {"source", "shop"}, {"en", "shop_goods"}, {"mat_id", "550001"}, {"pagename", "shoppage"}});
        PZShareView *view = waitForSheet();
        QVERIFY(view);
        QN_TAP(cell(view, QStringLiteral("复制链接")));
        // Waits for the event itself before it is read, since lastEvent() would give an empty map
        // until then.
        QTRY_VERIFY(!lastEvent(QStringLiteral("copylink")).isEmpty());
        const QVariantMap event = lastEvent(QStringLiteral("copylink"));
        QCOMPARE(event.value("en").toString(), QStringLiteral("shop_goods"));
        QCOMPARE(event.value("mat_id").toString(), QStringLiteral("550001"));
        QCOMPARE(event.value("pagename").toString(), QStringLiteral("shoppage"));
    }

    // A failed poster request opens nothing and takes the loading indicator away.
    void failedPosterOpensNothing()
    {
        gateway()->setFixture(kShareInfoApi, shareInfo(ShareToolFlags{false, true, false, false}));
        SandboxGateway::Behaviour fault;
        fault.errcode = QStringLiteral("70001");
        fault.errmsg = QStringLiteral("海报生成失败");
        // The fault is set on the poster request alone. The share information still succeeds, so
        // the sheet opens and the failure appears after the tap.
        gateway()->setBehaviour(kPosterApi, fault);
        tool().showWebShareViewWithParams({{"bizId", "300101"}, {"mat_id", "550001"}});
        PZShareView *view = waitForSheet();
        QVERIFY(view);
        QN_TAP(cell(view, QStringLiteral("二维码海报")));
        // The request has to have gone out, and its message must have been shown, before the empty
        // m_opened says anything: earlier the page would be missing simply because no answer had
        // arrived.
        QTRY_COMPARE(gateway()->count(kPosterApi), 1);
        QTRY_VERIFY(PZToastPresenter::recentMessages().contains(QStringLiteral("海报生成失败")));
        QVERIFY(m_opened.isEmpty());
    }

    // Checks the parsing on the model alone, without a request. Valid text replaces the stored
    // product information, whereas text that can't be parsed and a null string both leave the
    // former value, so productId stays "9" through both later calls.
    void webProductInfoText()
    {
        GCMainWebShareModel model = GCMainWebShareModel::fromParams({{"productInfo", "{\"productId\":\"9\"}"}});
        QCOMPARE(model.productInfoDic.value("productId").toString(), QStringLiteral("9"));
        model.setProductInfo(QStringLiteral("{not json"));
        QCOMPARE(model.productInfoDic.value("productId").toString(), QStringLiteral("9"));
        model.setProductInfo(QString());
        QCOMPARE(model.productInfoDic.value("productId").toString(), QStringLiteral("9"));
    }
};

QN_TEST_MAIN(tst_GCMainShareTool)
#include "tst_GCMainShareTool.moc"

// The goods share pages against the sandbox gateway: the watermark request and its web-page
// switch, the face-to-face code page, the multi-picture page (strip, choice limits, bottom
// pictures per tab, poster generated once per choice and saved to the album, request
// parameters) with its preview layout, and the multi-goods poster page with its retry.

#include "QNTestMain.h"
#include "StatisticsObject.h"
#include "StatisticsConfiguration.h"
#include "PZStatistics.h"
#include "ASCollectionData.h"
#include "ECFaceToFaceQRCodeView.h"
#include "ECGetWateMarkViewModel.h"
#include "ECGlobalVariable.h"
#include "ECGoodsMorePicView.h"
#include "ECGoodsMorePicsContentView.h"
#include "ECGoodsMorePicsPosterView.h"
#include "ECGoodsMorePicsQRController.h"
#include "ECGoodsPicViewItem.h"
#include "ECGoodsSharePosterErrorView.h"
#include "ECMoreGoodsQRController.h"
#include "ECShareFaceToFaceController.h"
#include "MessagingPlatform.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "PhotoAlbum.h"
#include "QNImageLoader.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "UIImageView_QNExtension.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Keeps the parameters of every analytics event the pipeline completes.
class GoodsShareDots : public IStatisticLifeCycle
{
public:
    // Filled in the order in which events complete, which recordedDots() relies on when it looks
    // for its sentinel in the last place. That function also empties the list, so a test sees the
    // events since its previous look.
    QList<QVariantMap> records;
    void rebasedStatisticParams(StatisticsObject &object) override { records << object.requestParams(); }
};

// Builds expected addresses from the running gateway's own base, so no test fixes a host or port.
// For example "album_red.png" becomes the base address followed by "/download/album_red.png".
QString goodsShareGatewayUrl(SandboxGateway *gateway, const char *name)
{
    return gateway->baseUrl() + QStringLiteral("/download/") + QLatin1String(name);
}

// Wraps data in the success envelope: errcode 0 with an empty message. A fixture built with it is
// therefore a successful answer whose content is odd, unlike setBehaviour with an errcode, which
// makes the request itself fail.
QJsonObject goodsShareAnswer(const QJsonObject &data)
{
    return QJsonObject{{"errcode", 0}, {"errmsg", ""}, {"data", data}};
}

// Finds a share item by its exact title, so tests do not depend on its position in the panel.
// Gives nullptr when there is no match; callers dereference the result at once, so the items must
// already be in the panel when this is called.
QNShareItemView *goodsShareItem(QNShareQRController *page, const QString &title)
{
    for (QNShareItemView *view : page->shareBGView()->itemViews()) {
        if (view->itemModel().title == title)
            return view;
    }
    return nullptr;
}

// Keeps the panel's order, so comparing the result with a list checks the sequence of the items as
// well as their presence.
QStringList goodsShareItemTitles(QNShareQRController *page)
{
    QStringList titles;
    for (QNShareItemView *view : page->shareBGView()->itemViews())
        titles << view->itemModel().title;
    return titles;
}
} // namespace

class tst_ECGoodsShare : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the temporary folder outlives the harness
    // that was started on it.
    QNPageHarness m_harness;
    // Not owned, like m_messaging below. initTestCase() hands the objects to the platform
    // singletons and keeps these pointers to look inside them; they must not be used once
    // cleanupTestCase() has replaced the instances.
    platform::MemoryPhotoAlbum *m_album = nullptr;
    platform::MemoryMessagingPlatform *m_messaging = nullptr;
    // Shared with the statistics configuration, which receives it as its life cycle watcher.
    // Shared ownership keeps the recorder valid for whichever side lets go last.
    std::shared_ptr<GoodsShareDots> m_dots = std::make_shared<GoodsShareDots>();

    // The events recorded since the last look, in order: a sentinel event follows them through
    // the same serial pipeline, so once it arrived everything before it has too.
    QList<QVariantMap> recordedDots()
    {
        // The page name must differ from those the pages report, because it is the sole mark by
        // which the wait below recognises the end of the batch.
        QVariantMap sentinel{{"pagename", "sentinel"}};
        ASCollectionData::sharedASCollectionData()->collectionData(&sentinel);
        const bool arrived = QNTestRunner::waitFor([this] {
            return !m_dots->records.isEmpty() && m_dots->records.last().value("pagename") == QLatin1String("sentinel");
        });
        // A timeout yields one marker entry instead of an empty list, so it cannot pass for "no
        // events". A caller that filters by page name then finds no match, and its count check
        // fails.
        if (!arrived)
            return {QVariantMap{{"error", "sentinel never arrived"}}};
        QList<QVariantMap> events = m_dots->records;
        // The sentinel is dropped from the result, and the record is emptied so that the next call
        // starts after it.
        events.removeLast();
        m_dots->records.clear();
        return events;
    }

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    static void clearToast()
    {
        // The short wait runs the event loop, so work already queued is delivered before the
        // toasts are dismissed and does not bring one up afterwards.
        QTest::qWait(1);
        QNSVP::dismissAll();
    }

    // The web-page posters forbidden: a non-e-commerce line with the merchant's switch on.
    void forbidWebPosters(bool forbid)
    {
        // The stored account is read, one key is changed and the whole is written back, so the
        // session's other account fields survive. With no stored account it starts from an empty
        // map.
        QVariantMap account = QNUserDefaults::dictForKey(QStringLiteral("AMSelAccountModel")).value_or(QVariantMap());
        account.insert(QStringLiteral("bizSign"), forbid ? QStringLiteral("ZIZurUruzez") : QStringLiteral("VAVIrezorir"));
        QNUserDefaults::setDict(account, QStringLiteral("AMSelAccountModel"));
        // Both this switch and the stored account are global and outlive a test, which is why
        // init() sets them back before each one.
        ECGlobalVariable::sharedECGlobalVariable().setAppDonotShareH5Posters(forbid);
    }

    // Pushes the page and waits for its loading indicator to go. A timeout gives nullptr, which
    // callers check with QVERIFY before going on. A page that ended in its error view counts as
    // loaded too, so the failure tests can use this as well.
    template<class Page>
    Page *pushLoaded(Page *page)
    {
        m_harness.push(page);
        if (!QNTestRunner::waitFor([page] { return !page->isLoadingShown(); }))
            return nullptr;
        return page;
    }

    // Opens the multi-picture page and returns it once it is at rest, or nullptr on a timeout. The
    // fields are filled before the push, so they are in place when the page starts to load. The
    // default quest id 0 stands for no task.
    ECGoodsMorePicsQRController *openMorePics(qint64 cyclicQuestId = 0)
    {
        auto *page = new ECGoodsMorePicsQRController;
        page->goodsId = 8801;
        page->cyclicQuestId = cyclicQuestId;
        // The sceneId 7 is deliberately not what the page sends: morePicsOpens() expects 1 in the
        // request, which shows that the page's own value wins over the opener's, while "scene"
        // passes through unchanged.
        page->setRequestParam({{"scene", "goods"}, {"bizId", 8801}, {"sceneId", 7}});
        m_harness.push(page);
        // Loaded once the base information, and the bottom picture when a tab was chosen, arrived.
        ECGoodsMorePicsContentView *content = page->contentPicsView();
        // Either outcome ends the wait, the model or the error area, so tests that provoke a
        // failed base answer can open the page through this helper too.
        if (!QNTestRunner::waitFor([&] { return page->viewModel()->morePicsQRModel || content->errorsBGView()->isVisible(); }))
            return nullptr;
        // Tab type 0 means that no tab was chosen, and then no bottom picture is requested.
        // Waiting for items or the banner in that state would run into the timeout, as
        // morePicsNothingOffered() has neither.
        if (page->shareNavTabType != 0
            && !QNTestRunner::waitFor([&] { return !page->shareBGView()->itemViews().isEmpty() || content->singleErrowView()->isVisible(); }))
            return nullptr;
        if (!QNTestRunner::waitFor([&] { return !page->isLoadingShown(); }))
            return nullptr;
        return page;
    }

    // Waits until the picture of each thumbnail is loaded, and gives false on a timeout. The list
    // is read anew on each poll, and an empty strip counts as loaded.
    static bool thumbsLoaded(ECGoodsMorePicsQRController *page)
    {
        return QNTestRunner::waitFor(
            [page] {
                for (ECGoodsMorePicView *thumb : page->contentPicsView()->thumbnails()) {
                    if (!thumb->imageView()->isLoaded())
                        return false;
                }
                return true;
            });
    }

private slots:
    void initTestCase()
    {
        // Sends QStandardPaths to separate test locations. It comes first, before the harness and
        // the services below can ask for a path, so the run does not touch the user's own settings
        // or caches.
        QStandardPaths::setTestModeEnabled(true);
        // Animations finish at once, so tests can check visibility and positions right after a tap
        // without waiting for a transition.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        // The gateway is used by the lines below, both for registering the business and for the
        // analytics address, so the harness has to be running before them.
        QVERIFY(m_harness.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // messaging platform below follows the same pattern.
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        auto messaging = std::make_unique<platform::MemoryMessagingPlatform>();
        m_messaging = messaging.get();
        platform::MessagingPlatform::setInstance(std::move(messaging));
        // Points analytics at the sandbox, keeps its cache in the temporary folder and attaches
        // m_dots. It is installed ahead of registerWithServerType(), so the settings are available
        // when the service is registered. The lambda captures this, so it relies on the test
        // object being alive.
        ASCollectionData::setConfigurationPreparer([this](StatisticsConfiguration &configuration) {
            configuration.cacheFolder = m_dir.path();
            configuration.url = gateway()->baseUrl() + QStringLiteral("/pz/post");
            configuration.setLifeCycleWatcher(m_dots);
        });
        ASCollectionData::registerWithServerType(0, false, false);
        PZStatistics::sharedManager()->setReachabilityStatus(PZStatistics::ReachabilityStatus::ViaWiFi);
    }

    void cleanupTestCase()
    {
        forbidWebPosters(false);
        platform::PhotoAlbum::setInstance(nullptr);
        platform::MessagingPlatform::setInstance(nullptr);
        m_harness.finish();
    }

    // Qt Test runs this before each test function and again before each data row. The album and
    // messaging doubles live for the whole run, so they are emptied here; otherwise checks such as
    // "one picture written" would count those of earlier tests.
    void init()
    {
        forbidWebPosters(false);
        clearToast();
        m_album->written.clear();
        m_messaging->sentImages.clear();
    }

    // Runs after each test and data row, and a failed reset is reported as a failure. Tests count
    // requests from zero and override gateway answers without undoing it; as init() does not touch
    // the gateway, that rests on this reset.
    void cleanup() { QVERIFY(m_harness.reset()); }

    // The request sends the caller's keys with "source" 9 and "posterScene" "app" over them;
    // with web-page posters forbidden the caller gets the web-page fields emptied.
    void wateMarkRequest_data()
    {
        QTest::addColumn<bool>("forbid");
        QTest::newRow("allowed") << false;
        QTest::newRow("web-page posters forbidden") << true;
    }
    void wateMarkRequest()
    {
        QFETCH(bool, forbid);
        forbidWebPosters(forbid);
        std::optional<QVariantMap> received;
        // "source" 3 and "posterScene" "h5" are chosen to differ from the expected 9 and "app", so
        // the checks below prove that they are replaced. "bizId" has no fixed counterpart and must
        // arrive as given.
        ECGetWateMarkViewModel::getWateMarkWithParam(
            {{"source", 3}, {"posterScene", "h5"}, {"bizId", 8801}},
            [&](const QVariantMap &data) { received = data; }, nullptr);
        QTRY_VERIFY(received);
        const QJsonObject sent = gateway()->lastParam(QStringLiteral("ZODud.Nav.Ext.getWaterMark"));
        QCOMPARE(sent.value("source").toInt(), 9);
        QCOMPARE(sent.value("posterScene").toString(), QStringLiteral("app"));
        QCOMPARE(sent.value("bizId").toInt(), 8801);
        // Comparing emptiness with forbid lets one line serve both rows: the web-page fields must
        // be filled when allowed and empty when forbidden. The mini-program code below is expected
        // in both cases.
        QCOMPARE(received->value("h5QrCode").toString().isEmpty(), forbid);
        QCOMPARE(received->value("h5WaterMarkUrl").toString().isEmpty(), forbid);
        QCOMPARE(received->value("xcxQrCode").toString(), goodsShareGatewayUrl(gateway(), "watermark_qr_xcx.png"));
    }

    void wateMarkFailureGivesMessage()
    {
        gateway()->setBehaviour(QStringLiteral("ZODud.Nav.Ext.getWaterMark"), {.errcode = "50010", .errmsg = "海报服务繁忙"});
        std::optional<QString> message;
        // The success callback is null because this request is expected to fail. The local is
        // captured by reference, and the QTRY_VERIFY below keeps the function alive until the
        // answer has written to it.
        ECGetWateMarkViewModel::getWateMarkWithParam({}, nullptr, [&](const QString &text) { message = text; });
        QTRY_VERIFY(message);
        QCOMPARE(*message, QStringLiteral("海报服务繁忙"));
    }

    // Both codes: two tabs, tab 1 shows the mini-program code, tab 2 the web-page code; no
    // share items. Forbidden web-page posters leave the mini-program code alone under "小程序".
    void faceToFaceTabs()
    {
        auto *page = pushLoaded(new ECShareFaceToFaceController);
        QVERIFY(page);
        QVERIFY(page->shareQRView());
        QVERIFY(page->miniProgramsView()->isVisible());
        QCOMPARE(page->shareNavTabType, 1);
        QCOMPARE(UIImageView_QNExtension::currentURLString(page->shareQRView()->qrCodeImg()),
                 goodsShareGatewayUrl(gateway(), "watermark_qr_xcx.png"));
        // The code is compared straight after the tap, with no wait: one answer carries both
        // codes, so switching tabs needs no further request.
        QN_TAP(page->officicalAccountButton());
        QCOMPARE(UIImageView_QNExtension::currentURLString(page->shareQRView()->qrCodeImg()),
                 goodsShareGatewayUrl(gateway(), "watermark_qr_h5.png"));
        QVERIFY(page->shareBGView()->itemViews().isEmpty());

        // The first page is removed before the switch is flipped, so the second half examines a
        // fresh page that was opened with web-page posters already forbidden.
        QVERIFY(m_harness.popToRoot());
        forbidWebPosters(true);
        auto *mini = pushLoaded(new ECShareFaceToFaceController);
        QVERIFY(mini);
        QVERIFY(!mini->miniProgramsView()->isVisible());
        QCOMPARE(mini->titleLabel()->text(), QStringLiteral("小程序"));
        QCOMPARE(UIImageView_QNExtension::currentURLString(mini->shareQRView()->qrCodeImg()),
                 goodsShareGatewayUrl(gateway(), "watermark_qr_xcx.png"));
    }

    // A failed first request shows the error view; its reload button brings the code.
    void faceToFaceRetry()
    {
        // With times 1 the failure applies to one request, after which the gateway answers
        // normally. That is what lets the reload below succeed without changing the behaviour
        // again.
        gateway()->setBehaviour(QStringLiteral("ZODud.Nav.Ext.getWaterMark"), {.errcode = "50010", .errmsg = "繁忙", .times = 1});
        auto *page = pushLoaded(new ECShareFaceToFaceController);
        QVERIFY(page);
        QVERIFY(page->hasErrorView());
        QVERIFY(!page->shareQRView());
        QN_SETTLE(page->errorView()->reloadButton());
        QN_TAP(page->errorView()->reloadButton());
        QTRY_VERIFY(page->shareQRView() && page->shareQRView()->isVisible());
        QVERIFY(!page->errorView()->isVisible());
        // One failed request and one from the reload button. A higher count would mean that the
        // page had also retried by itself or asked twice.
        QCOMPARE(gateway()->count(QStringLiteral("ZODud.Nav.Ext.getWaterMark")), 2);
    }

    // Codes the answer writes as null-like texts are no codes: the error view, as without codes.
    void faceToFaceNullLikeCodes()
    {
        // Two different spellings are used, one per code. If either were taken for a real address
        // the page would show a code view instead of the error view.
        gateway()->setFixture(QStringLiteral("ZODud.Nav.Ext.getWaterMark"),
                              goodsShareAnswer({{"xcxQrCode", "null"}, {"h5QrCode", "(null)"}}));
        auto *page = pushLoaded(new ECShareFaceToFaceController);
        QVERIFY(page);
        QVERIFY(page->hasErrorView());
        QVERIFY(page->errorView()->isVisible());
        QVERIFY(!page->shareQRView());
    }

    // Only the web-page code: its title alone.
    void faceToFaceOnlyWebCode()
    {
        gateway()->setFixture(QStringLiteral("ZODud.Nav.Ext.getWaterMark"),
                              goodsShareAnswer({{"h5QrCode", goodsShareGatewayUrl(gateway(), "img_sample.png")}}));
        auto *page = pushLoaded(new ECShareFaceToFaceController);
        QVERIFY(page);
        QCOMPARE(page->titleLabel()->text(), QStringLiteral("公众号"));
        // Type 2 is the web-page tab. With both codes the page starts on 1, so this shows that the
        // starting tab follows what the answer offers.
        QCOMPARE(page->shareNavTabType, 2);
    }

    // The strip: one thumbnail per picture (80 n + 20 wide), the first chosen; the bottom picture
    // of each tab fetched once; four share items once it is there.
    void morePicsOpens()
    {
        auto *page = openMorePics();
        QVERIFY(page);
        ECGoodsMorePicsContentView *content = page->contentPicsView();
        QCOMPARE(content->thumbnails().size(), 6);
        // For the six pictures checked above: 80 × 6 + 20 = 500.
        QCOMPARE(content->imagesScrollow()->widget()->width(), 500);
        QCOMPARE(content->selectImages.size(), 1);
        QVERIFY(content->thumbnails().first()->picModel()->isCheck);
        // The border mirrors the tick: 2 on a chosen picture and 0 on the others.
        // morePicsChoiceLimits() uses the same 0 to show that a refused tick left no trace.
        QCOMPARE(content->thumbnails().first()->borderWidth(), 2);
        QCOMPARE(content->thumbnails().at(1)->borderWidth(), 0);
        QTRY_COMPARE(goodsShareItemTitles(page),
                 (QStringList{"保存二维码", "保存图片", "分享至朋友圈", "分享至微信"}));
        const QString bottom = QStringLiteral("VAVIrezorir.goods.getMultiPicBottomImg");
        QCOMPARE(gateway()->count(bottom), 1);
        QN_TAP(page->officicalAccountButton());
        QTRY_COMPARE(gateway()->count(bottom), 2);
        QTRY_VERIFY(page->viewModel()->gzhPosterBottomPicModel.has_value());
        QCOMPARE(gateway()->lastParam(bottom).value("qrCodeType").toInt(), 0);
        QN_TAP(page->miniProgramsButton());
        // Returning to the first tab must use the bottom picture already held, so the count stays
        // at 2 while the content goes back to the red picture. Nothing is awaited here, as no
        // request is expected.
        QCOMPARE(gateway()->count(bottom), 2);
        QCOMPARE(content->posterBottomPicModel()->picUrl, goodsShareGatewayUrl(gateway(), "album_red.png"));

        // Parameters: the opener's keys under the request's own; no guide, no task.
        const QJsonObject sent = gateway()->lastParam(QStringLiteral("VAVIrezorir.goods.getMultiPicInfo"));
        QCOMPARE(sent.value("sceneId").toInt(), 1);
        QCOMPARE(sent.value("source").toInt(), 9);
        QCOMPARE(sent.value("goodsId").toInteger(), 8801);
        QCOMPARE(sent.value("scene").toString(), QStringLiteral("goods"));
        QVERIFY(!sent.contains("guiderWid"));
        // The page was opened with quest id 0, and the key is then left out altogether, not sent
        // as 0. morePicsChoiceLimits() opens with 55 and finds it in the request.
        QVERIFY(!sent.contains("cyclicQuestId"));
    }

    // Ticking beyond five and unticking the last choice are refused with their toasts.
    void morePicsChoiceLimits()
    {
        auto *page = openMorePics(55);
        QVERIFY(page);
        QVERIFY(thumbsLoaded(page));
        ECGoodsMorePicsContentView *content = page->contentPicsView();
        QList<ECGoodsMorePicView *> thumbs = content->thumbnails();
        // The first picture is ticked on opening and is the sole choice, so this tap tries to
        // untick the last one.
        QN_TAP(thumbs.first()->button());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("最少选择1张图片"));
        // Clears the toast so that the later check for the upper limit has to see a new message.
        clearToast();
        QVERIFY(thumbs.first()->picModel()->isCheck);
        // Pictures 1 to 4 join the one chosen on opening, which makes exactly five. The tap on
        // index 5 further down is then the sixth choice.
        for (int i = 1; i < 5; ++i) {
            // The strip scrolls, so a thumbnail is brought into view before the tap; outside the
            // visible part it could not be hit.
            content->imagesScrollow()->ensureWidgetVisible(thumbs.at(i));
            QN_TAP(thumbs.at(i)->button());
        }
        QCOMPARE(content->selectImages.size(), 5);
        QCOMPARE(content->picsPosterView()->pictureViews().size(), 5);
        content->imagesScrollow()->ensureWidgetVisible(thumbs.at(5));
        QN_TAP(thumbs.at(5)->button());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("最多可选择5张图片"));
        clearToast();
        QVERIFY(!thumbs.at(5)->picModel()->isCheck);
        QCOMPARE(thumbs.at(5)->borderWidth(), 0);
        QCOMPARE(content->selectImages.size(), 5);
        QCOMPARE(gateway()->lastParam(QStringLiteral("VAVIrezorir.goods.getMultiPicInfo")).value("cyclicQuestId").toInt(), 55);
    }

    // "保存图片" twice generates and downloads the poster once and saves it twice; a changed
    // choice generates it again with the pictures in choice order.
    void morePicsPosterReused()
    {
        auto *page = openMorePics();
        QVERIFY(page);
        QVERIFY(thumbsLoaded(page));
        const QString generate = QStringLiteral("VAVIrezorir.goods.generateMultiPicPoster");
        QN_TAP(goodsShareItem(page, "保存图片")->itemButton());
        QTRY_COMPARE(m_album->written.size(), 1);
        // The picture can reach the album while the loading indicator is still up, so its end is
        // awaited before the next tap. Otherwise the second save would be tried on a busy page.
        QTRY_VERIFY(!page->isLoadingShown());
        QN_TAP(goodsShareItem(page, "保存图片")->itemButton());
        QTRY_COMPARE(m_album->written.size(), 2);
        QCOMPARE(gateway()->count(generate), 1);

        ECGoodsMorePicsContentView *content = page->contentPicsView();
        // Ticking the third thumbnail adds it to the first one, which stays ticked. The choice is
        // now red, then blue, and that is the order expected in "picList" below.
        QN_TAP(content->thumbnails().at(2)->button());
        QN_TAP(goodsShareItem(page, "分享至微信")->itemButton());
        QTRY_COMPARE(m_messaging->sentImages.size(), 1);
        QCOMPARE(gateway()->count(generate), 2);
        const QJsonObject sent = gateway()->lastParam(generate);
        QCOMPARE(sent.value("picList").toArray(),
                 (QJsonArray{goodsShareGatewayUrl(gateway(), "album_red.png"),
                             goodsShareGatewayUrl(gateway(), "album_blue.png")}));
        QCOMPARE(sent.value("titleName").toString(), QStringLiteral("夏季纯棉T恤"));
        QCOMPARE(sent.value("showImageMark").toInt(), 1);
        // "picUrl" is the bottom picture of the current tab, not a chosen one. It equals the first
        // entry of "picList" here because both fixtures use the red picture.
        QCOMPARE(sent.value("picUrl").toString(), goodsShareGatewayUrl(gateway(), "album_red.png"));
        QVERIFY(!sent.contains("goodsId"));
        QVERIFY(!sent.contains("source"));
    }

    // One poster is held at a time: a tab switch generates the other tab's poster (with that
    // tab's bottom picture), and switching back generates the first again.
    void morePicsPosterPerTab()
    {
        auto *page = openMorePics();
        QVERIFY(page);
        QVERIFY(thumbsLoaded(page));
        const QString generate = QStringLiteral("VAVIrezorir.goods.generateMultiPicPoster");
        const QString bottom = QStringLiteral("VAVIrezorir.goods.getMultiPicBottomImg");
        QN_TAP(goodsShareItem(page, "保存图片")->itemButton());
        QTRY_COMPARE(m_album->written.size(), 1);
        QTRY_VERIFY(!page->isLoadingShown());
        QN_TAP(page->officicalAccountButton());
        QTRY_VERIFY(page->viewModel()->gzhPosterBottomPicModel.has_value());
        QTRY_VERIFY(!page->isLoadingShown());
        QN_TAP(goodsShareItem(page, "保存图片")->itemButton());
        QTRY_COMPARE(m_album->written.size(), 2);
        QCOMPARE(gateway()->count(generate), 2);
        QCOMPARE(gateway()->lastParam(generate).value("picUrl").toString(),
                 goodsShareGatewayUrl(gateway(), "album_blue.png"));
        QTRY_VERIFY(!page->isLoadingShown());
        QN_TAP(page->miniProgramsButton());
        // The bottom pictures of both tabs are kept, so this count stays at 2, while the count of
        // generated posters goes on to 3: the poster of the other tab has replaced the first one.
        QCOMPARE(gateway()->count(bottom), 2);
        QN_TAP(goodsShareItem(page, "保存图片")->itemButton());
        QTRY_COMPARE(m_album->written.size(), 3);
        QCOMPARE(gateway()->count(generate), 3);
        QCOMPARE(gateway()->lastParam(generate).value("picUrl").toString(),
                 goodsShareGatewayUrl(gateway(), "album_red.png"));
    }

    // A tab whose bottom picture fails empties the panel the other tab had filled and shows
    // the banner.
    void morePicsTabWithoutBottomPicture()
    {
        auto *page = openMorePics();
        QVERIFY(page);
        QCOMPARE(page->shareBGView()->itemViews().size(), 4);
        // Set after the page has opened, so the first tab has its picture and its four items. The
        // failure then hits the second tab's request, and the test can see the filled panel being
        // emptied.
        gateway()->setBehaviour(QStringLiteral("VAVIrezorir.goods.getMultiPicBottomImg"), {.errcode = "1", .errmsg = "失败"});
        QN_TAP(page->officicalAccountButton());
        QTRY_VERIFY(page->contentPicsView()->singleErrowView()->isVisible());
        QTRY_VERIFY(page->shareBGView()->itemViews().isEmpty());
        QCOMPARE(page->contentPicsView()->imagesBGViewTopCon(), 40);
    }

    // A poster answer without an address: "生成海报错误", nothing saved.
    void morePicsPosterWithoutUrl()
    {
        // The answer itself succeeds, so the page has to notice the empty address on its own. It
        // must also end its loading state, or the user could not try again.
        gateway()->setFixture(QStringLiteral("VAVIrezorir.goods.generateMultiPicPoster"), goodsShareAnswer({{"url", ""}}));
        auto *page = openMorePics();
        QVERIFY(page);
        QN_TAP(goodsShareItem(page, "保存图片")->itemButton());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("生成海报错误"));
        QTRY_VERIFY(!page->isLoadingShown());
        QVERIFY(m_album->written.isEmpty());
    }

    // Neither poster kind: no tabs, no pictures, no bottom request, no items. A failed base
    // answer shows the error area, whose retry loads it.
    void morePicsNothingOffered()
    {
        // The answer offers the web-page kind alone, and the switch below forbids exactly that
        // kind, so nothing remains. The picture in "picList" shows that the strip stays empty even
        // when the answer lists pictures.
        gateway()->setFixture(QStringLiteral("VAVIrezorir.goods.getMultiPicInfo"),
                              goodsShareAnswer({{"hasXcx", false}, {"hasGzh", true},
                                                {"picList", QJsonArray{"x"}}}));
        forbidWebPosters(true);
        auto *page = openMorePics();
        QVERIFY(page);
        QVERIFY(!page->miniProgramsView()->isVisible());
        QVERIFY(page->contentPicsView()->thumbnails().isEmpty());
        QCOMPARE(gateway()->count(QStringLiteral("VAVIrezorir.goods.getMultiPicBottomImg")), 0);
        QVERIFY(page->shareBGView()->itemViews().isEmpty());
    }

    void morePicsRetries()
    {
        // Both requests fail once, which gives three stages: the error area after the base
        // request, the banner after its retry because the bottom picture now fails, and the four
        // items after the banner's retry.
        gateway()->setBehaviour(QStringLiteral("VAVIrezorir.goods.getMultiPicInfo"), {.errcode = "1", .errmsg = "失败", .times = 1});
        gateway()->setBehaviour(QStringLiteral("VAVIrezorir.goods.getMultiPicBottomImg"), {.errcode = "1", .errmsg = "失败", .times = 1});
        auto *page = openMorePics();
        QVERIFY(page);
        ECGoodsMorePicsContentView *content = page->contentPicsView();
        QVERIFY(content->errorsBGView()->isVisible());
        QN_TAP(content->errorRetryButton());
        QTRY_VERIFY(content->singleErrowView()->isVisible());
        QTRY_VERIFY(!page->isLoadingShown());
        // The base information is there; the bottom picture failed: banner, strip 40 lower.
        QVERIFY(content->singleErrowView()->isVisible());
        QCOMPARE(content->imagesBGViewTopCon(), 40);
        QVERIFY(page->shareBGView()->itemViews().isEmpty());
        QN_TAP(content->bannerRetryButton());
        QTRY_COMPARE(page->shareBGView()->itemViews().size(), 4);
        QCOMPARE(content->imagesBGViewTopCon(), 0);
    }

    // Preview: a full-width first picture, then one more below, a shared row of 2 or 3, or a
    // two-by-two grid; square with showImageMark 1, else 1.3 times as tall.
    void previewFrames_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<qint64>("mark");
        QTest::addColumn<QList<QRectF>>("frames");
        const double W = 100;
        QTest::newRow("1 square") << 1 << qint64(1) << QList<QRectF>{{0, 0, W, W}};
        QTest::newRow("2 tall") << 2 << qint64(0) << QList<QRectF>{{0, 0, W, 130}, {0, 134, W, 130}};
        // The pictures are 4 apart. Two in a row share 100 - 4, so each is 48 wide and the second
        // starts at 48 + 4 = 52; the row starts at 100 + 4 = 104.
        QTest::newRow("3") << 3 << qint64(1) << QList<QRectF>{{0, 0, W, W}, {0, 104, 48, 48}, {52, 104, 48, 48}};
        // Three in a row leave two gaps of 4, so each is (100 - 8) / 3, about 30.67, and they
        // start at 0, about 34.67 and about 69.33.
        const double w4 = (W - 8) / 3;
        QTest::newRow("4") << 4 << qint64(1)
                           << QList<QRectF>{{0, 0, W, W}, {0, 104, w4, w4}, {w4 + 4, 104, w4, w4},
                                            {2 * (w4 + 4), 104, w4, w4}};
        // Mark 2 is tall just like 0, so 1 alone means square. The small pictures are 48 × 1.3 =
        // 62.4 high, and the second row of the grid starts 62.4 + 4 = 66.4 below the first, at
        // 200.4.
        QTest::newRow("5 tall") << 5 << qint64(2)
                                << QList<QRectF>{{0, 0, W, 130}, {0, 134, 48, 62.4}, {52, 134, 48, 62.4},
                                                 {0, 134 + 66.4, 48, 62.4}, {52, 134 + 66.4, 48, 62.4}};
    }
    void previewFrames()
    {
        QFETCH(int, n);
        QFETCH(qint64, mark);
        QFETCH(QList<QRectF>, frames);
        double bottom = 0;
        const QList<QRectF> got = ECGoodsMorePicsPosterView::pictureFrames(n, 100, mark, &bottom);
        // Checked before the loop, which indexes both lists by the same number; a shorter expected
        // list would otherwise be read past its end.
        QCOMPARE(got.size(), frames.size());
        for (int i = 0; i < got.size(); ++i) {
            // Thirds and the factor 1.3 have no exact binary form, so the edges are compared
            // within a small tolerance instead of for equality.
            QVERIFY2(qAbs(got[i].x() - frames[i].x()) < 1e-6 && qAbs(got[i].y() - frames[i].y()) < 1e-6
                         && qAbs(got[i].width() - frames[i].width()) < 1e-6
                         && qAbs(got[i].height() - frames[i].height()) < 1e-6,
                     qPrintable(QStringLiteral("picture %1").arg(i)));
        }
        // The reported bottom is the lower edge of the last picture, with no gap after it: for "2
        // tall" that is 134 + 130 = 264.
        QVERIFY(qAbs(bottom - frames.last().bottom()) < 1e-6);
    }

    // The card starts at 82 without texts, 107 with a title, 135 with both.
    void previewCardTop_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("share");
        QTest::addColumn<int>("top");
        // The rows show what each text adds: the title moves the card down by 25, from 82 to 107,
        // and the share line by another 28, to 135.
        QTest::newRow("none") << QString() << QString() << 82;
        QTest::newRow("title") << QStringLiteral("标题") << QString() << 107;
        QTest::newRow("both") << QStringLiteral("标题") << QStringLiteral("分享语") << 135;
    }
    void previewCardTop()
    {
        QFETCH(QString, title);
        QFETCH(QString, share);
        QFETCH(int, top);
        ECGoodsMorePicsPosterView poster;
        poster.setTitleName(title);
        poster.setShareName(share);
        poster.setSelectImages({std::make_shared<ECGoodsMorePicModel>()});
        QCOMPARE(poster.imagesBGView()->y(), top);
        // The goods title in its named face at 14, the share line in the system face at 10.
        QCOMPARE(poster.titleNameLabel()->font().families().value(0), QStringLiteral("PingFang-SC-Medium"));
        QCOMPARE(poster.titleNameLabel()->font().pixelSize(), 14);
        QCOMPARE(poster.shareNameLabel()->font().pixelSize(), 10);
    }

    // The multi-goods poster page from a handed-over answer: the poster, four items, saving the
    // code saves the mini-program code; the request sends no guide for a non-guide.
    void moreGoodsPoster()
    {
        ECMoreGoodsQRViewModel model;
        model.goodsIDs = {11, 12};
        model.requestParam = QVariantMap{{"guiderWid", 99}, {"bizId", 11}, {"source", 3}, {"sceneId", 4},
                                         {"posterScene", "h5"}};
        bool done = false;
        // The flag takes the result, not just the arrival of an answer, so a failed request leaves
        // it false and the wait below times out.
        model.generateMultiGoodsPoster([&](bool ok) { done = ok; });
        QTRY_VERIFY(done);
        const QJsonObject sent = gateway()->lastParam(QStringLiteral("VAVIrezorir.goods.generateMultiGoodsPoster"));
        QVERIFY(!sent.contains("guiderWid"));
        QCOMPARE(sent.value("goodsIds").toArray(), (QJsonArray{11, 12}));
        QCOMPARE(sent.value("posterScene").toString(), QStringLiteral("app"));
        // The opener's own entries go first; the fixed ones replace theirs.
        QCOMPARE(sent.value("bizId").toInt(), 11);
        QCOMPARE(sent.value("source").toInt(), 9);
        QCOMPARE(sent.value("sceneId").toInt(), 1);

        auto *page = new ECMoreGoodsQRController;
        // The page is given the address of a local model, so the test pops the page before the
        // model goes out of scope. The other tests that hand a model over do the same.
        page->setViewModelObject(&model);
        m_harness.push(page);
        // Checked without a wait: the address is in the model from the request above, and the page
        // shows it without asking again. The picture itself still has to be downloaded, hence the
        // wait that follows.
        QCOMPARE(page->shownPosterUrl(), goodsShareGatewayUrl(gateway(), "goods_poster_multi.png"));
        QTRY_VERIFY(!page->scrollImage().isNull());
        QCOMPARE(page->shareBGView()->itemViews().size(), 4);
        QN_TAP(goodsShareItem(page, "保存图片")->itemButton());
        QTRY_COMPARE(m_album->written.size(), 1);
        // Equal sizes show that the saved picture is the downloaded poster at its full size, not a
        // grab of the scaled view.
        QCOMPARE(m_album->written.first().size(), page->scrollImage().size());
        QN_TAP(goodsShareItem(page, "保存二维码")->itemButton());
        QTRY_COMPARE(m_album->written.size(), 2);
        QTRY_VERIFY(!page->isLoadingShown());
        QN_TAP(page->officicalAccountButton());
        QCOMPARE(page->shownPosterUrl(), goodsShareGatewayUrl(gateway(), "album_blue.png"));
        QVERIFY(m_harness.popToRoot());
    }

    // Both poster addresses empty: the error view and no items; a retry that succeeds shows
    // the poster and the items.
    void moreGoodsPosterRetry_data()
    {
        QTest::addColumn<QString>("miniPoster");
        QTest::addColumn<QString>("webPoster");
        QTest::newRow("no addresses") << QString() << QString();
        QTest::newRow("null-like addresses") << QStringLiteral("null") << QStringLiteral("(null)");
    }

    void moreGoodsPosterRetry()
    {
        QFETCH(QString, miniPoster);
        QFETCH(QString, webPoster);
        ECMoreGoodsQRViewModel model;
        // The addresses are put into the model directly, without a request, so the page opens on a
        // finished answer that offers nothing usable. The null-like row must be treated just like
        // the empty one.
        model.markModel.xcxWaterMarkUrl = miniPoster;
        model.markModel.h5WaterMarkUrl = webPoster;
        auto *page = new ECMoreGoodsQRController;
        page->setViewModelObject(&model);
        m_harness.push(page);
        QVERIFY(page->errorViewShown());
        QVERIFY(page->shareBGView()->itemViews().isEmpty());
        QN_TAP(page->errorView()->reloadButton());
        // Reloading sends a real request through the same model, and the sandbox answers it with
        // its normal poster, so the panel fills.
        QTRY_COMPARE(page->shareBGView()->itemViews().size(), 4);
        QVERIFY(!page->errorViewShown());
        QCOMPARE(page->shareNavTabType, 1);
        QVERIFY(m_harness.popToRoot());
    }

    // Each share item of the multi-goods poster reports its own element id, ending in "xcx" on
    // the mini-program tab, under "goodspostershare" with the opener's "counttype".
    void moreGoodsItemEvents_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("elementId");
        QTest::newRow("chat, mini-program tab") << 1 << "分享至微信" << "wechatsharexcx";
        QTest::newRow("moments, mini-program tab") << 1 << "分享至朋友圈" << "wechatfriendssharexcx";
        QTest::newRow("save picture, mini-program tab") << 1 << "保存图片" << "savepicturexcx";
        QTest::newRow("save code, mini-program tab") << 1 << "保存二维码" << "savecodexcx";
        QTest::newRow("chat, web-page tab") << 2 << "分享至微信" << "wechatshare";
        QTest::newRow("moments, web-page tab") << 2 << "分享至朋友圈" << "wechatfriendsshare";
        QTest::newRow("save picture, web-page tab") << 2 << "保存图片" << "savepicture";
        QTest::newRow("save code, web-page tab") << 2 << "保存二维码" << "savecode";
    }
    void moreGoodsItemEvents()
    {
        QFETCH(int, tab);
        QFETCH(QString, item);
        QFETCH(QString, elementId);
        ECMoreGoodsQRViewModel model;
        model.goodsId = 11;
        model.goodsIDs = {11, 12};
        bool done = false;
        model.generateMultiGoodsPoster([&](bool ok) { done = ok; });
        QTRY_VERIFY(done);
        auto *page = new ECMoreGoodsQRController;
        page->setViewModelObject(&model);
        // Without this dictionary eventParams() gives no parameters, as moreGoodsEvents() checks,
        // so it has to be set for the tap to be reported with its "counttype".
        page->setExtDotDict({{"counttype", "sharegoods"}});
        m_harness.push(page);
        QTRY_VERIFY(!page->scrollImage().isNull());
        // The page starts on tab 1, so a tap is needed for the web-page rows alone; the comparison
        // below confirms the starting tab for the others.
        if (tab == 2)
            QN_TAP(page->officicalAccountButton());
        QCOMPARE(page->shareNavTabType, tab);
        QTRY_VERIFY(!page->isLoadingShown());
        // The result is thrown away on purpose. The call drains events from opening the page and
        // switching the tab, so that the next look holds what the item tap caused.
        recordedDots();
        QN_TAP(goodsShareItem(page, item)->itemButton());
        QTRY_VERIFY(!page->isLoadingShown());
        QList<QVariantMap> taps;
        for (const QVariantMap &event : recordedDots()) {
            if (event.value("pagename") == QLatin1String("goodspostershare"))
                taps << event;
        }
        // Exactly one event per tap: a missing report and a doubled one both fail here, before
        // first() is used on the list.
        QCOMPARE(taps.size(), 1);
        QCOMPARE(taps.first().value("elementid").toString(), elementId);
        QCOMPARE(taps.first().value("counttype").toString(), QStringLiteral("sharegoods"));
        QCOMPARE(taps.first().value("goodsid").toLongLong(), 11);
        QVERIFY(m_harness.popToRoot());
    }

    // Analytics parameters: none without extDotDict; the tab events drop "counttype".
    void moreGoodsEvents()
    {
        // The page is never pushed. The parameters are worked out from its fields alone, so the
        // test needs neither a request nor a visible page.
        ECMoreGoodsQRController page;
        page.viewModel()->goodsId = 11;
        QVERIFY(!page.eventParams(QStringLiteral("savepicture")));
        page.setExtDotDict({{"counttype", "sharegoods"}});
        QCOMPARE(*page.eventParams(QStringLiteral("savepicture")),
                 (QVariantMap{{"goodsid", 11}, {"counttype", "sharegoods"}}));
        // "smallprogram" is a tab event: its "counttype" is left out although the dictionary set
        // above still holds one.
        QCOMPARE(*page.eventParams(QStringLiteral("smallprogram")), (QVariantMap{{"goodsid", 11}}));
    }

    void morePicsEvents()
    {
        ECGoodsMorePicsQRController page;
        page.goodsId = 5;
        QVERIFY(!page.eventParams(QStringLiteral("savepicture")));
        // An empty dictionary is enough to turn reporting on: what matters is that one was set.
        // "counttype" is then "sharegoods" without the opener having supplied it.
        page.setExtDotDict({});
        QCOMPARE(*page.eventParams(QStringLiteral("savepicture")),
                 (QVariantMap{{"goodsid", 5}, {"counttype", "sharegoods"}}));
        page.cyclicQuestId = 9;
        // A quest id other than 0 adds "cyclic_quest_id", and this event carries no "counttype",
        // unlike "savepicture" above.
        QCOMPARE(*page.eventParams(QStringLiteral("codeposter")), (QVariantMap{{"goodsid", 5}, {"cyclic_quest_id", 9}}));
    }
};

QN_TEST_MAIN(tst_ECGoodsShare)
#include "tst_ECGoodsShare.moc"

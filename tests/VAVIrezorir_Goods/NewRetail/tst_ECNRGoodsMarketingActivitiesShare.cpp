// The two activity share pages against the sandbox gateway: the poster request of each level,
// their items (with and without the messaging app), saving and sharing the poster, and viewing
// the activity, which opens the web page only for a secure address of the answer (plain http
// only to this machine) and never before the level-2 page's poster is shown.

#include "QNTestMain.h"
#include "NRShareTestStage.h"
#include "ECNRGoodsMarketingActivitiesPosterShareController.h"
#include "ECNRGoodsMarketingActivitiesShareController.h"
#include "ECNRGoodsShareQRView.h"
#include "ECScrollImageBaseView.h"
#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNTestHandOff.h"

#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
// Both levels ask this method for their poster; they differ in scene, bizId and waterMarkCode.
const QString kNrActWaterMarkApi = QStringLiteral("ZODud.Nav.Ext.getWaterMark");

// The web page as it is opened by class name: what it was given.
class NRActivityWebPageStandIn : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString webPath MEMBER webPath)
    Q_PROPERTY(QString title MEMBER title)
public:
    // The property names webPath and title are the keys the share page uses when it opens the web
    // page.
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return QNTestHandOff::byProperties(this, params); }
    Q_INVOKABLE NRActivityWebPageStandIn() = default;
    QString webPath;
    QString title;
};

QStringList nrActTitles(QNShareQRController *page)
{
    return NRShareTestStage::itemTitles(page->shareBGView());
}

// The result is checked before use in each case, because the set of items depends on the level and
// on the messaging app.
QNShareItemView *nrActItem(QNShareQRController *page, const QString &title)
{
    return NRShareTestStage::itemTitled(page->shareBGView(), title);
}
} // namespace

class tst_ECNRGoodsMarketingActivitiesShare : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    NRShareTestStage::Doubles m_doubles;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    QString file(const char *name, const QString &tag = QString()) const
    {
        QString url = m_gateway->baseUrl() + "/download/" + QLatin1String(name);
        // The tag changes the whole address but not the path, so behaviours and held counts set
        // for the path still apply to a tagged picture.
        if (!tag.isEmpty())
            url += "?case=" + tag;
        return url;
    }

    // Must be called before open(), since the page requests its poster while opening.
    void answerActivity(const QString &h5Url, const QString &poster = QString())
    {
        // Poster and QR code are different pictures, so a saved image tells which of the two was
        // taken. The h5 picture fields stay empty, leaving the xcx ones as the only source.
        m_gateway->setFixture(kNrActWaterMarkApi,
                              QJsonObject{{"errcode", 0},
                                          {"errmsg", ""},
                                          {"data", QJsonObject{{"xcxWaterMarkUrl", poster.isEmpty() ? file("album_red.png") : poster},
                                                               {"xcxQrCode", file("album_green.png")},
                                                               {"h5WaterMarkUrl", ""},
                                                               {"h5QrCode", ""},
                                                               {"h5Url", h5Url}}}});
    }

    // The page of `level` as the activities page builds and pushes it, once its answer is handled.
    QPointer<ECNRSharePosterController> open(int level)
    {
        const QString name = level == 1 ? QStringLiteral("ECNRGoodsMarketingActivitiesShareController")
                                        : QStringLiteral("ECNRGoodsMarketingActivitiesPosterShareController");
        QWidget *made = QNJumpVCViewModel::needJumpToVCName(
            name, QStringLiteral("QNShareQRController"),
            {{"activityId", 880012}, {"activityType", 4}, {"activityLevel", level}, {"goodsId", 560005}});
        // Guarded pointer, because the stack owns the page after the push and may destroy it while
        // a case still holds it.
        QPointer<ECNRSharePosterController> page = qobject_cast<ECNRSharePosterController *>(made);
        if (!page) {
            // An object of another class was never pushed, so nobody else would free it; for a
            // null result the delete does nothing.
            delete made;
            return nullptr;
        }
        m_stage.push(page.data());
        // Waits for the answer, not for the picture: with the download held, as in
        // levelTwoWaitsForThePoster, this still returns the page.
        if (!QNTestRunner::waitFor([&] { return page && page->hasPoster() && !page->isLoadingShown(); }))
            return nullptr;
        return page;
    }

    static bool posterShown(ECNRSharePosterController *page)
    {
        // Needs the poster view, a cached picture and an idle network, and then a settled share
        // panel, so the tap that follows hits its item.
        return QNTestRunner::waitFor([page] {
            return page && page->shareQRView() && !page->cachedPoster().isNull() && QNTestTransfers::running() == 0;
        }) && QNTestInput::settle(page->shareBGView());
    }

    // The web page pushed over the share page, once its push has ended; none when none came.
    NRActivityWebPageStandIn *webPage() const
    {
        NRActivityWebPageStandIn *web = nullptr;
        const bool pushed = QNTestRunner::waitFor([&] {
            // Looked up again on each poll and ignored during a push, so the caller gets a page
            // that has fully arrived. When none comes, the wait runs out and the result is null.
            web = (!nav()->viewTransitionInProgress() && !nav()->isTransitionRunning())
                      ? qobject_cast<NRActivityWebPageStandIn *>(nav()->topViewController())
                      : nullptr;
            return web != nullptr;
        });
        return pushed ? web : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(NRShareTestStage::start(m_stage, m_dir, m_doubles));
        m_gateway = m_stage.gateway();
        QNClassRegistry::instance().registerClass<NRActivityWebPageStandIn>(QStringLiteral("QNBaseWebViewController"));
    }

    void cleanupTestCase() { NRShareTestStage::finish(m_stage); }

    void init()
    {
        QVERIFY(NRShareTestStage::beginCase(m_stage, m_doubles, false));
    }

    // Also runs after a failed case, so the next one does not start on top of its pages; a reset
    // that fails is reported against the case that caused it.
    void cleanup() { QVERIFY(m_stage.reset()); }

    void requestByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("guide");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<qint64>("bizId");
        QTest::addColumn<QString>("waterMarkCode"); // empty: not sent
        // Level 1 is about the activity, so bizId is the activity's id, 880012. Level 2 is about
        // the goods: bizId becomes 560005 and a waterMarkCode is added.
        QTest::newRow("level 1: the activity's poster") << 1 << false << "activity" << qint64(880012) << "";
        QTest::newRow("level 1, guide") << 1 << true << "activity" << qint64(880012) << "";
        QTest::newRow("level 2: the goods poster") << 2 << false << "goods" << qint64(560005) << "guide_goods_detail";
        QTest::newRow("level 2, guide") << 2 << true << "goods" << qint64(560005) << "guide_goods_detail";
    }
    void requestByLevel()
    {
        QFETCH(int, level);
        QFETCH(bool, guide);
        QFETCH(QString, scene);
        QFETCH(qint64, bizId);
        QFETCH(QString, waterMarkCode);
        // The role must be set before the page opens, because the request is built then.
        NRShareTestStage::actAs(guide);
        QPointer<ECNRSharePosterController> page = open(level);
        QVERIFY(page);
        const QJsonObject sent = m_gateway->lastParam(kNrActWaterMarkApi);
        QCOMPARE(sent.value("scene").toString(), scene);
        QCOMPARE(sent.value("from").toString(), QStringLiteral("goods_detail"));
        // Read through QVariant so that the id compares equal whether it was sent as a number or
        // as text; toInteger() would give 0 for text.
        QCOMPARE(sent.value("bizId").toVariant().toLongLong(), bizId);
        // For level 1 the key must be missing altogether; an empty value would fail here.
        QCOMPARE(sent.contains("waterMarkCode"), !waterMarkCode.isEmpty());
        if (!waterMarkCode.isEmpty())
            QCOMPARE(sent.value("waterMarkCode").toString(), waterMarkCode);
        // The activity's id and type go along at both levels, even where bizId names the goods.
        QCOMPARE(sent.value("activityId").toVariant().toLongLong(), 880012);
        QCOMPARE(sent.value("activityType").toInt(), 4);
        // The guide's id is sent for a guide only; for other staff the key is absent, not zero.
        QCOMPARE(sent.contains("guiderWid"), guide);
        if (guide)
            QCOMPARE(sent.value("guiderWid").toVariant().toLongLong(), NRShareTestStage::kSignedInWid);
    }

    void itemsByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("messagingApp");
        QTest::addColumn<QStringList>("titles");
        // Level 1 offers no messaging targets, so its two items stay the same with or without the
        // app.
        QTest::newRow("level 1") << 1 << true << QStringList{"保存图片", "查看活动"};
        QTest::newRow("level 1 without messaging app") << 1 << false << QStringList{"保存图片", "查看活动"};
        QTest::newRow("level 2") << 2 << true << QStringList{"保存二维码", "保存图片", "朋友圈", "微信", "查看活动"};
        // Without the app the two messaging targets drop out of the five items and three remain,
        // in the same order.
        QTest::newRow("level 2 without messaging app") << 2 << false << QStringList{"保存二维码", "保存图片", "查看活动"};
    }
    void itemsByLevel()
    {
        QFETCH(int, level);
        QFETCH(bool, messagingApp);
        QFETCH(QStringList, titles);
        // Set before open(), as the items are put together while the page is being built.
        m_doubles.messaging->installed = messagingApp;
        QPointer<ECNRSharePosterController> page = open(level);
        QVERIFY(page);
        // Compares the whole list, so order and missing or extra items count as well.
        QCOMPARE(nrActTitles(page), titles);
    }

    void viewActivity_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("h5Url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("level 1, https") << 1 << "https://shop.example.invalid/activity/880012" << true;
        QTest::newRow("level 2, https") << 2 << "https://shop.example.invalid/activity/880012" << true;
        // Plain http is accepted for the loopback host only; the next row has the same scheme with
        // another host and is refused.
        QTest::newRow("loopback http") << 1 << "http://127.0.0.1:9/web/activity.html" << true;
        QTest::newRow("plain http elsewhere") << 1 << "http://shop.example.invalid/activity/880012" << false;
        // Schemes other than http and https are refused whatever the rest of the address holds.
        QTest::newRow("script address") << 2 << "javascript:alert(document.cookie)" << false;
        QTest::newRow("file address") << 1 << "file:///etc/passwd" << false;
        QTest::newRow("no address") << 1 << "" << false;
        // Without an address the item is still there and can be tapped, but leads nowhere, at both
        // levels.
        QTest::newRow("no address, level 2") << 2 << "" << false;
    }
    void viewActivity()
    {
        QFETCH(int, level);
        QFETCH(QString, h5Url);
        QFETCH(bool, opens);
        answerActivity(h5Url);
        QPointer<ECNRSharePosterController> page = open(level);
        QVERIFY(page);
        // At level 2 the item ignores taps until the poster is shown. Without this wait the
        // refused addresses would seem to pass just because the tap came too early.
        QVERIFY(posterShown(page));
        QNShareItemView *view = nrActItem(page, QStringLiteral("查看活动"));
        QVERIFY(view);
        QN_TAP(view->itemButton());
        if (!opens) {
            // A refused address is dropped silently: no message, and the share page stays on top.
            QVERIFY(!QNTestToast::shown());
            QCOMPARE(nav()->topViewController(), page.data());
            return;
        }
        NRActivityWebPageStandIn *web = webPage();
        QVERIFY(web);
        // The address must arrive exactly as the answer gave it.
        QCOMPARE(web->webPath, h5Url);
        QCOMPARE(web->title, QStringLiteral("查看活动"));
    }

    // Level 2: no item, "查看活动" included, acts before the poster is on screen; level 1 does not wait.
    void levelTwoWaitsForThePoster_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("opensAtOnce");
        QTest::newRow("level 1 acts at once") << 1 << true;
        QTest::newRow("level 2 waits") << 2 << false;
    }
    void levelTwoWaitsForThePoster()
    {
        QFETCH(int, level);
        QFETCH(bool, opensAtOnce);
        // The time in milliseconds followed by the level makes an address no earlier case has
        // loaded, so the picture has to be fetched and can be held.
        const QString tag = QString::number(QDateTime::currentMSecsSinceEpoch()) + QString::number(level);
        answerActivity(QStringLiteral("https://shop.example.invalid/activity/880012"), file("album_red.png", tag));
        // Holding the picture keeps the page in the state between answer and poster for as long as
        // the case needs.
        m_gateway->setBehaviour(QStringLiteral("/download/album_red.png"), {.hold = true});
        QPointer<ECNRSharePosterController> page = open(level);
        QVERIFY(page);
        // One held request shows that the download has begun and is stuck, so the poster cannot be
        // on screen when the tap comes.
        QTRY_COMPARE(m_gateway->heldCount(QStringLiteral("/download/album_red.png")), 1);
        // Settles the panel directly, because posterShown() waits for the very picture that is
        // held.
        QN_SETTLE(page->shareBGView());
        QNShareItemView *view = nrActItem(page, QStringLiteral("查看活动"));
        QVERIFY(view);
        QN_TAP(view->itemButton());
        if (opensAtOnce) {
            QVERIFY(webPage());
        } else {
            QCOMPARE(nav()->topViewController(), page.data());
        }
        // Released after the check, since the poster could otherwise appear first and let level 2
        // act.
        m_gateway->release(QStringLiteral("/download/album_red.png"));
    }

    void levelTwoSharesThePoster_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("scene");
        // The scene number is what separates the two targets: 0 for a chat, 1 for the timeline.
        QTest::newRow("微信") << "微信" << 0;
        QTest::newRow("朋友圈") << "朋友圈" << 1;
    }
    void levelTwoSharesThePoster()
    {
        QFETCH(QString, item);
        QFETCH(int, scene);
        // No fixture is set here; the sandbox's own answer supplies the poster.
        QPointer<ECNRSharePosterController> page = open(2);
        QVERIFY(page);
        QVERIFY(posterShown(page));
        QNShareItemView *view = nrActItem(page, item);
        QVERIFY(view);
        QN_TAP(view->itemButton());
        QTRY_COMPARE(m_doubles.messaging->sentImages.size(), 1);
        const platform::MessagingImageMessage sent = m_doubles.messaging->sentImages.first();
        QCOMPARE(sent.scene, scene);
        // The poster goes out as a bare image, without title or thumbnail.
        QVERIFY(sent.title.isEmpty());
        QVERIFY(sent.thumbData.isEmpty());
    }

    void savePoster_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QSize>("saved");
        // The sizes identify the picture: 4 by 3 is the poster from answerActivity(), 5 by 3 its
        // QR code, so mixing up the two save items would fail.
        QTest::newRow("level 1 poster") << 1 << "保存图片" << QSize(4, 3);
        QTest::newRow("level 2 poster") << 2 << "保存图片" << QSize(4, 3);
        QTest::newRow("level 2 QR code") << 2 << "保存二维码" << QSize(5, 3);
    }
    void savePoster()
    {
        QFETCH(int, level);
        QFETCH(QString, item);
        QFETCH(QSize, saved);
        answerActivity(QStringLiteral("https://shop.example.invalid/activity/880012"));
        QPointer<ECNRSharePosterController> page = open(level);
        QVERIFY(page);
        QVERIFY(posterShown(page));
        QNShareItemView *view = nrActItem(page, item);
        QVERIFY(view);
        QN_TAP(view->itemButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("保存成功")));
        // Exactly one picture per tap; the size compared next shows which one.
        QTRY_COMPARE(m_doubles.album->written.size(), 1);
        QCOMPARE(m_doubles.album->written.first().size(), saved);
    }

    // A picture past the image loader's caps is never saved: the indicator goes, the album stays
    // empty and no success is told.
    void oversizedPosterIsNotSaved()
    {
        // The answer itself is a normal one; only the picture behind the poster address is too
        // large.
        answerActivity(QStringLiteral("https://shop.example.invalid/activity/880012"), file("img_oversized.png"));
        QPointer<ECNRSharePosterController> page = open(1);
        QVERIFY(page);
        // An idle network is awaited in place of posterShown(), which would insist on a cached
        // picture.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QN_SETTLE(page->shareBGView());
        QNShareItemView *view = nrActItem(page, QStringLiteral("保存图片"));
        QVERIFY(view);
        QN_TAP(view->itemButton());
        QTRY_VERIFY(!page->isLoadingShown());
        // The tap may start another download, so the album is checked only after that has ended
        // too.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(m_doubles.album->written.isEmpty());
        // Counted apart from the written pictures: 0 shows that no write was even tried, not just
        // that none succeeded.
        QCOMPARE(m_doubles.album->writeAttempts, 0);
        QVERIFY(!QNTestToast::shown(QStringLiteral("保存成功")));
    }
};

QN_TEST_MAIN(tst_ECNRGoodsMarketingActivitiesShare)
#include "tst_ECNRGoodsMarketingActivitiesShare.moc"

// The material share sheet over the window, for materials the sandbox gateway lists and shares:
// the items the merchant's poster switch, the related content materials and the messaging app
// allow; every item's analytics tap (page, element id, count type, task id); copying the link,
// saving the image, the chat and moments cards (link or mini-program card), the multi-image share
// with its alert, sending to customers through the mediator, the related content materials; and a
// material shared as a QR poster: sheet, poster page, poster shown, saved to the album and sent
// to the messaging app, with the poster page's own reports.

#include "QNTestMain.h"
#include "ECStoreContext.h"
#include "CTMediator.h"
#include "ECMaterialQRViewController.h"
#include "ECMaterialShareViewController.h"
#include "ECScrollImageBaseView.h"
#include "ECTestMaterialPromotion.h"
#include "MessagingPlatform.h"
#include "PhotoAlbum.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// What the sheet asked of the customer module's customer picker, as the mediator saw the calls;
// the module is not part of this runner, so the app answers with the missing page.
struct MaterialShareCustomerCalls
{
    // Static, so the observer given to the mediator needs no capture and holds no pointer to the
    // test object. init() clears both values before each row.
    static inline QVariantMap received;
    static inline int calls = 0;
};

// A null panel gives an empty list, which then fails as an ordinary difference between lists
// instead of a crash.
QStringList materialShareTitles(const QNShareBgView *panel)
{
    QStringList titles;
    if (panel) {
        for (QNShareItemView *item : panel->itemViews())
            titles << item->itemModel().title;
    }
    return titles;
}

// Null for a missing panel as well as for an unknown title. Many callers go straight on to
// itemButton(), so they must ask for an item that the opened material offers.
QNShareItemView *materialShareItem(const QNShareBgView *panel, const QString &title)
{
    if (!panel)
        return nullptr;
    for (QNShareItemView *item : panel->itemViews()) {
        if (item->itemModel().title == title)
            return item;
    }
    return nullptr;
}

// The colour of an image's centre: the sandbox's posters and covers are drawn around a plain
// centre of their own colour, and the web-page code has a dark module there.
QColor materialShareCentre(const QImage &image)
{
    // An invalid colour stands for a null image and equals none of the colours below.
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// The events of one page, in order.
QList<QVariantMap> materialShareOn(const QList<QVariantMap> &events, const QString &pagename)
{
    // The sheet and the poster page it opens report into one stream, so a test has to pick out the
    // page it means before it counts events.
    QList<QVariantMap> on;
    for (const QVariantMap &event : events) {
        if (event.value("pagename").toString() == pagename)
            on << event;
    }
    return on;
}

// The two ready-made posters of material 2001, web page and mini program. Different colours show
// which tab's poster is on screen.
const QColor kSheetBillH5(0xf0, 0x8a, 0x24);
const QColor kSheetBillXcx(0x5a, 0x6b, 0xd8);
// Differs from both posters, so saving the code cannot be confused with saving the poster.
const QColor kSheetQrH5(0x00, 0x00, 0x00);
// The material's cover, which is what saving the image and the multi-image share must deliver.
const QColor kSheetCover(0x2f, 0x7f, 0xf5);
} // namespace

// Each test opens a sheet with open(), taps an item by its title and then looks at the far end:
// clipboard, album, messaging app, mediator or the page pushed on top. Reports are drained before
// a tap when the test counts them.
class tst_ECMaterialShareViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    ECTestMaterialPromotion::Stage m_stage;

    // The sheet as the lists open it, once its panel has slid in whole.
    QPointer<ECMaterialShareViewController> open(qint64 materialType, qint64 materialId, qint64 cyclicQuestId = 0,
                                                 const QString &pagename = QStringLiteral("materialcenter"))
    {
        // An unknown material returns null before a sheet is created.
        const ECMaterialGeneralizeSubModelPtr row = ECTestMaterialPromotion::sharedRow(materialType, materialId);
        if (!row)
            return nullptr;
        // A QPointer, so a sheet that is destroyed during the wait or a test reads as null and not
        // as a stale address.
        QPointer<ECMaterialShareViewController> sheet = new ECMaterialShareViewController();
        // The store its opener was handed: the one the test set up.
        sheet->setStore(ECStoreContext::current());
        // These are set before show(), so that the sheet never appears without its material, its
        // opener's page name and its task id.
        sheet->shareModel = row;
        sheet->materialType = materialType;
        sheet->pagename = pagename;
        sheet->cyclicQuestId = cyclicQuestId;
        sheet->show();
        // Visible is not enough, as the panel starts below the edge. In a sheet 800 high, a panel
        // 300 high has its bottom at 1099 when it starts at 800 and at 799 once it rests at 500;
        // only the second passes.
        const bool slid = QNTestRunner::waitFor([&] {
            return sheet && sheet->isVisible() && sheet->contentView()->geometry().bottom() <= sheet->height();
        });
        // Taps need a panel that has stopped moving. If it does not slide in or settle, the caller
        // gets null and fails on its own QVERIFY.
        if (!slid || !QNTestInput::settle(sheet->shareBGView()))
            return nullptr;
        return sheet;
    }

    // The page the sheet pushed over itself, once the push has ended.
    template<class Page>
    Page *pushedOver(QWidget *sheet) const
    {
        // The stack is looked up from the sheet, because that is where the sheet pushes its pages.
        // Without one the result is null at once.
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(sheet);
        Page *top = nullptr;
        const bool pushed = nav && QNTestRunner::waitFor([&] {
            // While a transition runs the top page is ignored, so a page still moving is never
            // returned. A page of another class casts to null, which keeps the wait going until it
            // times out.
            top = nav->isTransitionRunning() ? nullptr : qobject_cast<Page *>(nav->topViewController());
            return top != nullptr;
        });
        return pushed ? top : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestMaterialPromotion::start(m_harness, m_dir, m_stage));
        // The observer sees the mediator's calls of all modules, so it filters on target and
        // action. It is installed once and serves all the rows.
        CTMediator::sharedInstance()->setCallObserver([](const QString &target, const QString &action,
                                                         const QVariantMap &params, bool) {
            if (target == QLatin1String("VAVIrezorir_Customer") && action == QLatin1String("GoodsSelectCustomer")) {
                MaterialShareCustomerCalls::received = params;
                ++MaterialShareCustomerCalls::calls;
            }
        });
    }
    void cleanupTestCase()
    {
        // The mediator is a singleton and outlives this object, so the observer is taken off
        // again.
        CTMediator::sharedInstance()->setCallObserver({});
        // Rows of itemsOffered may leave the merchant's ban switched on, so it is lifted before
        // the stage is finished.
        ECTestMaterialPromotion::forbidWebPosters(false);
        ECTestMaterialPromotion::finish(m_harness);
    }
    void init()
    {
        QVERIFY(ECTestMaterialPromotion::beginCase(m_harness, m_stage));
        // The record is static and would otherwise carry over: the second row of sendToCustomers
        // would count 2 calls where it expects 1.
        MaterialShareCustomerCalls::received.clear();
        MaterialShareCustomerCalls::calls = 0;
    }

    void itemsOffered_data()
    {
        // Two switches and the material decide what is offered. Titles are listed in the order in
        // which the panel must show them.
        QTest::addColumn<qint64>("materialType");
        QTest::addColumn<qint64>("materialId");
        QTest::addColumn<bool>("forbidWebPosters");
        QTest::addColumn<bool>("messagingApp");
        QTest::addColumn<QStringList>("titles");
        // The full set of seven for a material without related content, with the messaging app
        // installed.
        const QStringList all{"微信好友", "朋友圈", "二维码海报", "发送给客户", "复制链接", "保存图片", "多图分享"};
        QTest::newRow("shop page") << qint64(2) << qint64(2001) << false << true << all;
        // Material 3001 has related content materials, which adds an eighth item at the end.
        QTest::newRow("related content materials") << qint64(3) << qint64(3001) << false << true
                                                   << all + QStringList{"内容素材"};
        // With web posters forbidden the items that would hand out the web link or picture go, and
        // the poster item alone remains.
        QTest::newRow("web posters forbidden") << qint64(2) << qint64(2001) << true << true << QStringList{"二维码海报"};
        // The ban does not touch the related content item, so two of the eight are left.
        QTest::newRow("forbidden, related content materials")
            << qint64(3) << qint64(3001) << true << true << QStringList{"二维码海报", "内容素材"};
        // Without the messaging app chat and moments disappear, while the multi-image share stays.
        QTest::newRow("no messaging app") << qint64(1) << qint64(1001) << false << false
                                          << QStringList{"二维码海报", "发送给客户", "复制链接", "保存图片", "多图分享"};
    }
    void itemsOffered()
    {
        QFETCH(qint64, materialType);
        QFETCH(qint64, materialId);
        QFETCH(bool, forbidWebPosters);
        QFETCH(bool, messagingApp);
        QFETCH(QStringList, titles);
        // Both switches are set before the sheet is opened, since the panel is read once, as it
        // stands after opening.
        ECTestMaterialPromotion::forbidWebPosters(forbidWebPosters);
        m_stage.messaging->installed = messagingApp;
        QPointer<ECMaterialShareViewController> sheet = open(materialType, materialId);
        QVERIFY(sheet);
        // Compares titles and order together, so an item in the wrong place fails like a missing
        // one.
        QCOMPARE(materialShareTitles(sheet->shareBGView()), titles);
        for (QNShareItemView *item : sheet->shareBGView()->itemViews())
            QN_REACHABLE(item->itemButton());
    }

    // Each item reports one tap on the opener's page: its element id by material type, the
    // material's parameters with the task id as a number, and the count type where it belongs.
    void itemReports_data()
    {
        // The ids are chosen so that each special rule appears: a task id, another opener, an item
        // without a count type and one without any report.
        QTest::addColumn<qint64>("materialType");
        QTest::addColumn<qint64>("materialId");
        QTest::addColumn<qint64>("cyclicQuestId");
        QTest::addColumn<QString>("pagename");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("elementid"); // empty: nothing reported
        QTest::addColumn<QString>("counttype"); // empty: none carried
        QTest::newRow("image-text of a task, copy link")
            << qint64(3) << qint64(3001) << qint64(880001) << "materialcenter" << "复制链接" << "materialpagecopylink"
            << "sharematerialpage";
        QTest::newRow("interactive marketing, copy link") << qint64(5) << qint64(5001) << qint64(0) << "materialcenter"
                                                          << "复制链接" << "copylink" << "hdactivity";
        // The tap on this item carries no count type for a shop page, although sheetCounttype
        // gives shareshoppage for the same id. Interactive marketing in the next row does carry
        // one.
        QTest::newRow("shop page, send to customer") << qint64(2) << qint64(2003) << qint64(0) << "materialcenter"
                                                     << "发送给客户" << "shoppagesendcust" << "";
        QTest::newRow("interactive marketing, send to customer")
            << qint64(5) << qint64(5001) << qint64(0) << "materialcenter" << "发送给客户" << "sendcust" << "hdactivity";
        // Opened from another page, so the report must use the name the opener passed in and not a
        // fixed one.
        QTest::newRow("activity subject from its detail, moments")
            << qint64(1) << qint64(1002) << qint64(0) << "activitydetail" << "朋友圈" << "specialpagewechatfriendsshare"
            << "sharespecialpage";
        QTest::newRow("shop page, save picture") << qint64(2) << qint64(2004) << qint64(0) << "materialcenter"
                                                 << "保存图片" << "shoppagesavepicture" << "shareshoppage";
        // Poster ids have no count type, whatever the material.
        QTest::newRow("shop page, QR poster") << qint64(2) << qint64(2001) << qint64(0) << "materialcenter"
                                              << "二维码海报" << "shoppagecodepostersshare" << "";
        // The item is there and can be tapped, but this type has no poster id, so nothing is
        // reported on the opener's page.
        QTest::newRow("interactive marketing, QR poster: nothing")
            << qint64(5) << qint64(5002) << qint64(0) << "materialcenter" << "二维码海报" << "" << "";
        QTest::newRow("related content materials") << qint64(3) << qint64(3001) << qint64(880001) << "materialcenter"
                                                   << "内容素材" << "contentmaterial" << "sharematerialpage";
    }
    void itemReports()
    {
        QFETCH(qint64, materialType);
        QFETCH(qint64, materialId);
        QFETCH(qint64, cyclicQuestId);
        QFETCH(QString, pagename);
        QFETCH(QString, item);
        QFETCH(QString, elementid);
        QFETCH(QString, counttype);
        QPointer<ECMaterialShareViewController> sheet = open(materialType, materialId, cyclicQuestId, pagename);
        QVERIFY(sheet);
        // Opening may have reported already; emptying the record leaves just what the tap causes.
        ECTestMaterialPromotion::recordedDots(m_stage);
        QNShareItemView *view = materialShareItem(sheet->shareBGView(), item);
        QVERIFY(view);
        QN_TAP(view->itemButton());
        // Filtered by page, because the poster item opens a page that sends reports of its own
        // under "share".
        const QList<QVariantMap> events = materialShareOn(ECTestMaterialPromotion::recordedDots(m_stage), pagename);
        if (elementid.isEmpty()) {
            QVERIFY(events.isEmpty());
            // Leaves before first(), which must not be called on an empty list.
            return;
        }
        QCOMPARE(events.size(), 1);
        const QVariantMap &event = events.first();
        QCOMPARE(event.value("eventtype").toString(), QStringLiteral("tap"));
        QCOMPARE(event.value("elementid").toString(), elementid);
        // The url id is reported: material 3001 appears as 73001, with the classes c3 and s3001.
        QCOMPARE(event.value("mat_id").toString(), QString::number(materialId + 70000));
        QCOMPARE(event.value("1st_classid").toString(), QStringLiteral("c%1").arg(materialType));
        QCOMPARE(event.value("2nd_classid").toString(), QStringLiteral("s%1").arg(materialId));
        QCOMPARE(event.value("cyclic_quest_id").toLongLong(), cyclicQuestId);
        QCOMPARE(event.value("guiderwid").toString(), QStringLiteral("10006"));
        // Checks both directions: a count type that should not be there fails just as a missing
        // one does.
        QCOMPARE(event.contains("counttype"), !counttype.isEmpty());
        if (!counttype.isEmpty())
            QCOMPARE(event.value("counttype").toString(), counttype);
    }

    void copyLinkAndSavePicture()
    {
        QPointer<ECMaterialShareViewController> sheet = open(2, 2005);
        QVERIFY(sheet);
        // A known text goes in first, so a link left by an earlier case cannot pass for a new
        // copy.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QN_TAP(materialShareItem(sheet->shareBGView(), QStringLiteral("复制链接"))->itemButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("复制成功")));
        // The link is built from the gateway's current base address, because the sandbox supplies
        // the pages the links point to.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 m_harness.gateway()->baseUrl() + QStringLiteral("/web/mp_detail.html?material=2005"));
        QVERIFY(sheet->isVisible());

        // Old toasts are removed before each step, so the one found next belongs to the tap just
        // made.
        QNTestToast::clearAll();
        QN_TAP(materialShareItem(sheet->shareBGView(), QStringLiteral("保存图片"))->itemButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("保存成功")));
        QCOMPARE(m_stage.album->written.size(), 1);
        QCOMPARE(materialShareCentre(m_stage.album->written.first()), kSheetCover);

        QNTestToast::clearAll();
        // Makes the coming write fail. The album then still holds the one picture of the first
        // save, and the sheet must show the failure message.
        m_stage.album->failingWrites = {1};
        QN_TAP(materialShareItem(sheet->shareBGView(), QStringLiteral("保存图片"))->itemButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("保存失败")));
        QCOMPARE(m_stage.album->written.size(), 1);
        // A failed save leaves the sheet open, just as a successful copy does, so the user can try
        // again.
        QVERIFY(sheet->isVisible());
    }

    void chatAndMomentsCards_data()
    {
        QTest::addColumn<qint64>("materialType");
        QTest::addColumn<qint64>("materialId");
        QTest::addColumn<QString>("item");
        // The digit after "link" is the scene expected of the link card.
        QTest::addColumn<QString>("sent"); // "mini", "link0" or "link1"
        // This material names a mini program completely, so a chat gets the mini-program card.
        QTest::newRow("mini program named: mini-program card") << qint64(1) << qint64(1001) << "微信好友" << "mini";
        // A user name without an app id is not enough for a mini-program card; the sheet falls
        // back to the link.
        QTest::newRow("user name without app id: link card") << qint64(5) << qint64(5001) << "微信好友" << "link0";
        QTest::newRow("no mini program: link card") << qint64(2) << qint64(2006) << "微信好友" << "link0";
        // The same material as in the first row: moments get a link card even when a mini program
        // is named.
        QTest::newRow("moments: link card") << qint64(1) << qint64(1001) << "朋友圈" << "link1";
    }
    void chatAndMomentsCards()
    {
        QFETCH(qint64, materialType);
        QFETCH(qint64, materialId);
        QFETCH(QString, item);
        QFETCH(QString, sent);
        QPointer<ECMaterialShareViewController> sheet = open(materialType, materialId);
        QVERIFY(sheet);
        QN_TAP(materialShareItem(sheet->shareBGView(), item)->itemButton());
        const QString link = m_harness.gateway()->baseUrl() + QStringLiteral("/web/mp_detail.html?material=%1").arg(materialId);
        if (sent == QLatin1String("mini")) {
            // Polled, since the card carries an image and may be sent some time after the tap.
            QTRY_COMPARE(m_stage.messaging->sentMiniPrograms.size(), 1);
            const platform::MessagingMiniProgramMessage card = m_stage.messaging->sentMiniPrograms.first();
            QCOMPARE(card.userName, QStringLiteral("gh_mp_shop"));
            QCOMPARE(card.path, QStringLiteral("pages/subject?id=1001"));
            // The mini-program card also carries the web link, the same one a link card would
            // have.
            QCOMPARE(card.webPageUrl, link);
            QCOMPARE(card.title, QStringLiteral("双旦狂欢专题"));
            QVERIFY(!card.hdImageData.isEmpty());
            // One tap sends one kind of card, so the other list has to stay empty.
            QVERIFY(m_stage.messaging->sentLinks.isEmpty());
            return;
        }
        QTRY_COMPARE(m_stage.messaging->sentLinks.size(), 1);
        const platform::MessagingLinkMessage card = m_stage.messaging->sentLinks.first();
        // "link1" stands for moments and expects scene 1; "link0" is a chat and expects 0.
        QCOMPARE(card.scene, sent == QLatin1String("link1") ? 1 : 0);
        QCOMPARE(card.url, link);
        QCOMPARE(card.description, QStringLiteral("到店或线上均可参与"));
        // Checks that a thumbnail is present, not what it shows.
        QVERIFY(!card.thumbData.isEmpty());
        QVERIFY(m_stage.messaging->sentMiniPrograms.isEmpty());
    }

    void multiImageShare_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("go share") << "去分享";
        QTest::newRow("cancel") << "取消";
    }
    void multiImageShare()
    {
        QFETCH(QString, button);
        QPointer<ECMaterialShareViewController> sheet = open(2, 2007);
        QVERIFY(sheet);
        QN_TAP(materialShareItem(sheet->shareBGView(), QStringLiteral("多图分享"))->itemButton());
        // Checked before the alert is answered: title and link, joined without a separator, are
        // copied by the tap itself and so in the cancel row as well.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("儿童专区页") + m_harness.gateway()->baseUrl()
                     + QStringLiteral("/web/mp_detail.html?material=2007"));
        QNAlertController *alert = nullptr;
        // The assignment sits inside the condition so that each poll looks again and the pointer
        // is set once the alert exists. The extra parentheses keep it a single macro argument that
        // is clearly an assignment.
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) != nullptr);
        QCOMPARE(alert->title(), QStringLiteral("素材标题及链接已复制"));
        QCOMPARE(alert->message(), QStringLiteral("1.点击去分享若无微信选项，请打开更多2.点击保存图片可存到相册"));
        const QList<QVariantMap> events = ECTestMaterialPromotion::recordedDots(m_stage);
        // The tap on the item is reported before a button is chosen, so cancelling does not take
        // the report back.
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().value("elementid").toString(), QStringLiteral("shoppagepictureshare"));
        QN_TAP(alert->buttonWithTitle(button));
        if (button == QStringLiteral("去分享")) {
            QTRY_COMPARE(m_stage.messaging->presented.size(), 1);
            // One call with one picture, the cover of material 2007; the outer list counts the
            // calls and the inner one the images.
            QCOMPARE(m_stage.messaging->presented.first().size(), 1);
            QCOMPARE(materialShareCentre(m_stage.messaging->presented.first().first()), kSheetCover);
        } else {
            // No alert at all and a hidden one both count as closed. Waiting for this first gives
            // the cancel button time to act before the next check.
            QTRY_VERIFY(!QNAlertView::lastPresented() || !QNAlertView::lastPresented()->isVisible());
            QVERIFY(m_stage.messaging->presented.isEmpty());
        }
    }

    // Without a guide task: "matId" is the row's urlId as text, the task id 0; the message is the
    // material for the signed-in guide, and the mediator gets the sheet as its presenter.
    void sendToCustomers_data()
    {
        // Covers the count types of three material types, and a task id of 0 against a real one.
        QTest::addColumn<qint64>("materialType");
        QTest::addColumn<qint64>("materialId");
        QTest::addColumn<qint64>("cyclicQuestId");
        QTest::addColumn<QString>("countType"); // empty: none
        QTest::newRow("shop page") << qint64(2) << qint64(2003) << qint64(0) << "shareshoppage";
        QTest::newRow("interactive marketing") << qint64(5) << qint64(5001) << qint64(0) << "hdactivity";
        QTest::newRow("image-text of a task") << qint64(3) << qint64(3002) << qint64(880002) << "sharematerialpage";
    }
    void sendToCustomers()
    {
        QFETCH(qint64, materialType);
        QFETCH(qint64, materialId);
        QFETCH(qint64, cyclicQuestId);
        QFETCH(QString, countType);
        QPointer<ECMaterialShareViewController> sheet = open(materialType, materialId, cyclicQuestId);
        QVERIFY(sheet);
        QN_TAP(materialShareItem(sheet->shareBGView(), QStringLiteral("发送给客户"))->itemButton());
        // The call is waited for and then copied. Exactly one is expected, so a tap that opened
        // the picker twice would fail.
        QTRY_COMPARE(MaterialShareCustomerCalls::calls, 1);
        const QVariantMap sent = MaterialShareCustomerCalls::received;
        QCOMPARE(sent.value("customerListType").toInt(), 1);
        QCOMPARE(sent.value("from").toInt(), 1);
        // Two different ids go along: for material 3002 the tracking field holds 73002, while
        // dataId in the message below is 3002 itself.
        QCOMPARE(sent.value("matId").toString(), QString::number(materialId + 70000));
        QCOMPARE(sent.value("firstClassid").toString(), QStringLiteral("c%1").arg(materialType));
        QCOMPARE(sent.value("secondaryClassid").toString(), QStringLiteral("s%1").arg(materialId));
        QCOMPARE(sent.value("cyclicQuestId").toLongLong(), cyclicQuestId);
        // The same id for all materials. It is handed to the customer picker and differs from the
        // id reported for the tap, such as shoppagesendcust.
        QCOMPARE(sent.value("elementid").toString(), QStringLiteral("sendmaterial"));
        // Present for the shop page too, although the sheet's own report of that tap has no count
        // type.
        QCOMPARE(sent.value("countType").toString(), countType);
        // The message is a map within the parameters, so its fields are read from there and not
        // from the outer level.
        const QVariantMap message = sent.value("sendCustomerParams").toMap();
        QCOMPARE(message.value("msgType").toInt(), 1);
        QCOMPARE(message.value("dataId").toLongLong(), materialId);
        QCOMPARE(message.value("guiderWid").toString(), QStringLiteral("10006"));
        // Compared as an address: the picker must get this very sheet as its presenter.
        QCOMPARE(sent.value("superController").value<QObject *>(), sheet.data());
        QVERIFY(sheet->isVisible());
    }

    void relatedContentMaterials()
    {
        // This material has related content materials, without which the sheet would not show the
        // item tapped here.
        QPointer<ECMaterialShareViewController> sheet = open(3, 3001, 880001);
        QVERIFY(sheet);
        QN_TAP(materialShareItem(sheet->shareBGView(), QStringLiteral("内容素材"))->itemButton());
        // Accepts any page on top, since this file does not include the list's class. The check by
        // class name below is what identifies it.
        QWidget *list = pushedOver<QWidget>(sheet);
        QVERIFY(list);
        // Polled by name through the meta object, which gives the dynamic class of the page.
        QTRY_COMPARE(QString::fromLatin1(QNNavigationViewController::navigationControllerOf(sheet)
                                             ->topViewController()->metaObject()->className()),
                     QStringLiteral("ECMContentMaterialVC"));
    }

    // The whole poster flow: the sheet pushes the poster page on its own stack; with both
    // ready-made posters it opens on the web-page tab, shows that poster, saves its QR code to
    // the album and sends the shown poster to a chat; the mini-program tab swaps the poster.
    void sharedAsQRPoster()
    {
        // This material brings both posters ready-made, so the page opens on the web tab without a
        // request to the poster service.
        QPointer<ECMaterialShareViewController> sheet = open(2, 2001);
        QVERIFY(sheet);
        // The record is emptied once here and read once near the end, so the final lists cover the
        // whole flow in order. Reading in between would break them.
        ECTestMaterialPromotion::recordedDots(m_stage);
        QN_TAP(materialShareItem(sheet->shareBGView(), QStringLiteral("二维码海报"))->itemButton());
        QPointer<ECMaterialQRViewController> poster = pushedOver<ECMaterialQRViewController>(sheet);
        QVERIFY(poster);
        // The tabs are waited for; after that the other button and the tab value can be checked
        // directly.
        QTRY_VERIFY(poster->officicalAccountButton()->isVisible());
        QVERIFY(poster->miniProgramsButton()->isVisible());
        QCOMPARE(poster->shareNavTabType, 2);
        QTRY_COMPARE(materialShareCentre(poster->shareQRCodeView()->scrollImage()), kSheetBillH5);
        QVERIFY(poster->shareQRCodeView()->isVisible());
        // The poster page has its own four items, in this order, with saving the code kept apart
        // from saving the picture.
        QCOMPARE(materialShareTitles(poster->shareBGView()), (QStringList{"保存二维码", "保存图片", "朋友圈", "微信好友"}));

        QN_TAP(materialShareItem(poster->shareBGView(), QStringLiteral("保存二维码"))->itemButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("保存成功")));
        QTRY_COMPARE(m_stage.album->written.size(), 1);
        // Black is the centre of the code; the orange of the poster would mean that the wrong
        // image was saved.
        QCOMPARE(materialShareCentre(m_stage.album->written.first()), kSheetQrH5);
        // The next tap has to wait until the loading shown during the save is gone.
        QTRY_VERIFY(!poster->isLoadingShown());

        QN_TAP(materialShareItem(poster->shareBGView(), QStringLiteral("微信好友"))->itemButton());
        QTRY_COMPARE(m_stage.messaging->sentImages.size(), 1);
        QCOMPARE(m_stage.messaging->sentImages.first().scene, 0);
        QCOMPARE(m_stage.messaging->sentImages.first().title, QStringLiteral("首页装修"));
        // The message carries encoded bytes, so they are decoded first. Bytes that are not an
        // image give a null image and fail the colour check.
        QCOMPARE(materialShareCentre(QImage::fromData(m_stage.messaging->sentImages.first().imageData)), kSheetBillH5);

        QN_TAP(poster->miniProgramsButton());
        // The picture has to change together with the tab: the web poster's orange gives way to
        // the mini program's blue.
        QTRY_COMPARE(materialShareCentre(poster->shareQRCodeView()->scrollImage()), kSheetBillXcx);
        QCOMPARE(poster->shareNavTabType, 1);

        const QList<QVariantMap> events = ECTestMaterialPromotion::recordedDots(m_stage);
        const QList<QVariantMap> sheetEvents = materialShareOn(events, QStringLiteral("materialcenter"));
        // The sheet reported once, for the poster item. Everything the user did afterwards belongs
        // to the poster page.
        QCOMPARE(sheetEvents.size(), 1);
        QCOMPARE(sheetEvents.first().value("elementid").toString(), QStringLiteral("shoppagecodepostersshare"));
        QVERIFY(!sheetEvents.first().contains("counttype"));
        QStringList shareIds;
        for (const QVariantMap &event : materialShareOn(events, QStringLiteral("share"))) {
            shareIds << event.value("elementid").toString();
            // Reports of an appearance or a tab carry no count type, unlike those of the items, so
            // the two groups are told apart by id.
            const bool tabReport = shareIds.last() == QLatin1String("codeposter")
                                   || shareIds.last() == QLatin1String("smallprogram") || shareIds.last() == QLatin1String("pv");
            // An equality of two truth values: tab and appearance reports must lack the key, and
            // item reports must have it.
            QCOMPARE(event.contains("counttype"), !tabReport);
            if (!tabReport) {
                QCOMPARE(event.value("counttype").toString(), QStringLiteral("shareshoppage"));
                // The poster page reports the url id as the sheet does, 72001 for material 2001,
                // which shows that the sheet passed its row on.
                QCOMPARE(event.value("mat_id").toString(), QStringLiteral("72001"));
                QCOMPARE(event.value("cyclic_quest_id").toLongLong(), 0);
            }
        }
        // The first three come from the opening, then one each for saving the code, sending to a
        // chat and switching the tab. There is no second pv, as nothing was pushed over the page.
        QCOMPARE(shareIds, (QStringList{"codeposter", "codeposter", "pv", "shoppagesaveqrcode", "shoppagewechatshare",
                                        "smallprogram"}));
    }
};

// The class is declared in this source file and uses Q_OBJECT, so its generated moc code has to be
// included below for the test to link.
QN_TEST_MAIN(tst_ECMaterialShareViewController)
#include "tst_ECMaterialShareViewController.moc"

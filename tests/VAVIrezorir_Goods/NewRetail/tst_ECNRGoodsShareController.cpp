// The new-retail goods share sheet against the sandbox gateway, opened the way the goods list
// and the goods detail open it (by class name, goods fields as "viewModel.*", then show): the
// items the user, the store's poster switch, the goods and the messaging app allow (a sheet
// with nothing to offer closes); copying the short link (never written to the log); the chat
// and moments cards; the three poster pages and their parameters; sending to customers; a
// refused request; and a new request at every show.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "NRShareTestStage.h"
#include "ECGoodsMorePicsQRController.h"
#include "ECMoreGoodsController.h"
#include "ECNRGoodsShareController.h"
#include "ECShareFaceToFaceController.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "ECShareGoodsDefaultModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
// The key under which the gateway counts, holds and releases the sheet's request.
const QString kNrShareApi = QStringLiteral("ZODud.goods.getSimpleShareGoodsInfoForApp");

// What the sheet asked of the customer module's customer picker, as the mediator saw the calls;
// the module is not part of this runner, so the app answers with the missing page.
struct NRShareCustomerCalls
{
    // Parameters of the latest matching call. Both fields are static and outlast a case, so a case
    // that reads the counter sets it to 0 first.
    static inline QVariantMap received;
    static inline int calls = 0;
};

// Accepts a null sheet, because polled conditions may run after the sheet has closed and gone.
QStringList nrShareTitles(ECNRGoodsShareController *sheet)
{
    return NRShareTestStage::itemTitles(sheet ? sheet->shareBGView() : nullptr);
}

// Needs a live sheet, unlike nrShareTitles(). Callers check the sheet before and the returned item
// after, since a title that is not offered gives no item.
QNShareItemView *nrShareItem(ECNRGoodsShareController *sheet, const QString &title)
{
    return NRShareTestStage::itemTitled(sheet->shareBGView(), title);
}
} // namespace

// Opens the share sheet as its openers do, taps its items, and checks the effect where it lands:
// the gateway's record, the messaging double, the clipboard, the navigation stack or the mediator.
// openSheet() only starts the request; openLaidOut() also waits for the answer and for the panel
// to stop sliding, after which items can be tapped. The user, the store switch and the doubles
// have to be set before the sheet is opened. The sheet may delete itself on closing, so it is held
// in a QPointer and looked at again after each wait.
class tst_ECNRGoodsShareController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Holds the messaging double, whose installed flag a case may set and whose sent cards it
    // reads.
    NRShareTestStage::Doubles m_doubles;
    // Borrowed from the stage and set once in initTestCase(), after the start; null before that.
    SandboxGateway *m_gateway = nullptr;

    // The sheet as its openers make it, with the goods fields of `goodsId` written before show.
    QPointer<ECNRGoodsShareController> openSheet(qint64 goodsId, int goodsBizType = 1)
    {
        QWidget *made = QNJumpVCViewModel::needJumpToVCName(QStringLiteral("ECNRGoodsShareController"),
                                                            QStringLiteral("QNShareController"), {});
        QPointer<ECNRGoodsShareController> sheet = qobject_cast<ECNRGoodsShareController *>(made);
        if (!sheet) {
            // A widget of another class would otherwise be left behind. Deleting null, when
            // nothing was made, does nothing.
            delete made;
            return nullptr;
        }
        // The fields other than the id and the business type are the same for all goods, which is
        // why later cases expect the same title, price and picture whatever goodsId they use.
        const QStringList set = QNJumpVCViewModel::applyParameters(
            sheet, {{"viewModel.goodsId", goodsId},
                    {"viewModel.goodsBizType", goodsBizType},
                    {"viewModel.goodsImage", m_gateway->baseUrl() + "/download/goods_tea.png"},
                    {"viewModel.title", "鲜榨橙汁 330ml"},
                    {"viewModel.disPlaySalePrice", "12.80"},
                    {"viewModel.isPutAway", 1},
                    {"viewModel.isCanSell", true},
                    {"viewModel.goodsShowType", 3}});
        // applyParameters() returns the names it could write. All eight must be among them, so a
        // renamed or missing property shows up here as a null sheet and not later as a wrong card.
        if (set.size() != 8)
            return nullptr;
        // Called by name through the meta-object, the way an opener that knows only the class name
        // has to do it.
        QMetaObject::invokeMethod(sheet, "show");
        return sheet;
    }

    // The sheet once its answer is laid out (items shown); none when it closed instead.
    QPointer<ECNRGoodsShareController> openLaidOut(qint64 goodsId, int goodsBizType = 1)
    {
        QPointer<ECNRGoodsShareController> sheet = openSheet(goodsId, goodsBizType);
        // A sheet that has gone ends the wait at once instead of using up the whole time; the null
        // pointer is then what the caller gets.
        if (!sheet || !QNTestRunner::waitFor([&] { return !sheet || (!sheet->isLoadingShown() && !nrShareTitles(sheet).isEmpty()); }))
            return nullptr;
        if (sheet && !slidIn(sheet))
            return nullptr;
        return sheet;
    }

    // The panel has slid in whole: every item lies on the sheet.
    static bool slidIn(ECNRGoodsShareController *sheet)
    {
        return QNTestRunner::waitFor([sheet] {
                   // QRect::bottom() is top + height - 1. On a sheet 800 high, a panel 300 high at
                   // y 500 has its bottom at 799 and is in; at y 501 it is 800 and still sliding.
                   return !sheet || sheet->contentView()->geometry().bottom() < sheet->height();
               })
               && sheet && QNTestInput::settle(sheet->shareBGView());
    }

    // The page the sheet pushed over itself, once its push has ended.
    QWidget *pushedOver(ECNRGoodsShareController *sheet) const
    {
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(sheet);
        if (!nav)
            return nullptr;
        QWidget *top = nullptr;
        const bool pushed = QNTestRunner::waitFor([&] {
            // While a transition runs the top counts as null, so a page that is still moving in is
            // not returned.
            top = (!nav->viewTransitionInProgress() && !nav->isTransitionRunning()) ? nav->topViewController() : nullptr;
            return top && top != sheet;
        });
        // When the time runs out, top may hold the sheet itself, so the result of the wait decides
        // and not the pointer.
        return pushed ? top : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(NRShareTestStage::start(m_stage, m_dir, m_doubles));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase()
    {
        // The store switch is put back before the stage ends.
        NRShareTestStage::forbidWebPosters(false);
        NRShareTestStage::finish(m_stage);
    }

    void init()
    {
        QVERIFY(NRShareTestStage::beginCase(m_stage, m_doubles, true));
    }

    void cleanup()
    {
        // Runs after a failed case too, where copyLink() has returned before taking off its own
        // sink.
        QNLogging::setSink(nullptr);
        // Takes off the observer of sendToCustomers(), so it does not count calls made by later
        // cases.
        CTMediator::sharedInstance()->setCallObserver({});
        QVERIFY(m_stage.reset());
    }

    // ---- the items

    void itemsByUserStoreAndGoods_data()
    {
        QTest::addColumn<bool>("guide");
        QTest::addColumn<bool>("forbidPosters");
        QTest::addColumn<bool>("messagingApp");
        QTest::addColumn<int>("goodsBizType");
        // Compared as a whole list, so the order of the items counts as well as their presence.
        QTest::addColumn<QStringList>("titles"); // empty: the sheet closes
        QTest::newRow("store manager") << false << false << true << 1
                                       << QStringList{"微信好友", "朋友圈", "当面扫码", "复制链接", "多图海报", "多商品分享"};
        // A guide gets one item more than a manager, 发送给客户, between the face-to-face item and the
        // link.
        QTest::newRow("shopping guide") << true << false << true << 1
                                        << QStringList{"微信好友", "朋友圈", "当面扫码", "发送给客户", "复制链接", "多图海报", "多商品分享"};
        QTest::newRow("business type 2: no posters") << false << false << true << 2
                                                     << QStringList{"微信好友", "朋友圈", "当面扫码", "复制链接"};
        // Forbidding web posters leaves just the two poster items, while business type 2 above
        // removes exactly those two. The last row joins both conditions, and nothing is left.
        QTest::newRow("web posters forbidden") << false << true << true << 1 << QStringList{"多图海报", "多商品分享"};
        QTest::newRow("guide, web posters forbidden") << true << true << true << 1 << QStringList{"多图海报", "多商品分享"};
        QTest::newRow("no messaging app") << false << false << false << 1
                                          << QStringList{"当面扫码", "复制链接", "多图海报", "多商品分享"};
        QTest::newRow("nothing left: forbidden and type 2") << false << true << true << 2 << QStringList{};
    }
    void itemsByUserStoreAndGoods()
    {
        QFETCH(bool, guide);
        QFETCH(bool, forbidPosters);
        QFETCH(bool, messagingApp);
        QFETCH(int, goodsBizType);
        QFETCH(QStringList, titles);
        // User, switch and app are set before the sheet is opened, because its items depend on
        // them.
        NRShareTestStage::actAs(guide);
        NRShareTestStage::forbidWebPosters(forbidPosters);
        m_doubles.messaging->installed = messagingApp;
        QPointer<ECNRGoodsShareController> sheet = openSheet(560001, goodsBizType);
        QVERIFY(sheet);
        QTRY_COMPARE(m_gateway->count(kNrShareApi), 1);
        const QJsonObject sent = m_gateway->lastParam(kNrShareApi);
        QCOMPARE(sent.value("goodsId").toVariant().toLongLong(), 560001);
        // The default of true makes a missing field fail as well: needPoster has to be sent, and
        // sent as false.
        QCOMPARE(sent.value("needPoster").toBool(true), false);
        if (titles.isEmpty()) {
            // No item to lay out: the sheet goes instead of sliding in an empty panel.
            QTRY_VERIFY(!sheet || !sheet->isVisible());
            return;
        }
        QTRY_COMPARE(nrShareTitles(sheet), titles);
        QTRY_VERIFY(!sheet->isLoadingShown());
        // Waits for the end of the slide, as items below the edge of the sheet cannot be reached
        // yet.
        QTRY_VERIFY(slidIn(sheet));
        for (QNShareItemView *item : sheet->shareBGView()->itemViews()) {
            QN_REACHABLE(item->itemButton());
        }
    }

    void everyShowAsksAgain()
    {
        QPointer<ECNRGoodsShareController> sheet = openLaidOut(560001);
        QVERIFY(sheet);
        QN_TAP(sheet->cancelButton());
        // Closing may hide the sheet or delete it; either will do.
        QTRY_VERIFY(!sheet || !sheet->isVisible());
        QPointer<ECNRGoodsShareController> again = openLaidOut(560001);
        QVERIFY(again);
        // Both sheets ask for the same goods, so an answer kept from the first would leave the
        // count at 1.
        QCOMPARE(m_gateway->count(kNrShareApi), 2);
    }

    // The opener keeps one sheet: shown again for other goods while the first answer is on its
    // way, it offers the second goods' information only.
    void reusedSheetSharesTheLatestGoods()
    {
        // The first goods' answer is held and arrives only after the second goods' one.
        m_gateway->setBehaviour(kNrShareApi, {.times = 1, .hold = true});
        QPointer<ECNRGoodsShareController> sheet = openSheet(560001);
        QVERIFY(sheet);
        // The first request must have reached the gateway before the second show, or the hold
        // could fall on the wrong one.
        QTRY_COMPARE(m_gateway->heldCount(kNrShareApi), 1);
        // Just the id changes on the same sheet; the other fields stay as openSheet() wrote them.
        QNJumpVCViewModel::applyParameters(sheet, {{"viewModel.goodsId", 560002}});
        QMetaObject::invokeMethod(sheet, "show");
        QTRY_VERIFY(sheet && sheet->viewModel()->shareModel);
        QCOMPARE(sheet->viewModel()->shareModel->goods.goodsId, 560002);
        // Now the late answer for 560001 comes in. The two waits below make sure it has been
        // delivered; without them the checks could pass before it had a chance to overwrite the
        // model.
        m_gateway->release(kNrShareApi);
        QTRY_COMPARE(m_gateway->heldCount(kNrShareApi), 0);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(sheet->viewModel()->shareModel);
        QCOMPARE(sheet->viewModel()->shareModel->goods.goodsId, 560002);
        QCOMPARE(sheet->viewModel()->shareModel->goodsShortUrl, QStringLiteral("https://s.example.com/r560002"));
        QVERIFY(!nrShareTitles(sheet).isEmpty());
    }

    // ---- copy link

    void copyLink_data()
    {
        QTest::addColumn<qint64>("goodsId");
        // An empty text also picks the branch below: no toast, clipboard untouched, sheet still
        // open.
        QTest::addColumn<QString>("copied"); // empty: nothing happens
        QTest::newRow("short link") << qint64(560001) << "https://s.example.com/r560001";
        QTest::newRow("no short link") << qint64(560009) << "";
    }
    void copyLink()
    {
        QFETCH(qint64, goodsId);
        QFETCH(QString, copied);
        QStringList logged;
        QMutex logMutex;
        // The sink refers to locals of this case, so it must not stay set after the return. The
        // lock keeps the list whole should a line come from another thread.
        QNLogging::setSink([&](const QString &line) {
            QMutexLocker lock(&logMutex);
            logged << line;
        });
        // A known text, so that an untouched clipboard can be told from one that was overwritten.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QPointer<ECNRGoodsShareController> sheet = openLaidOut(goodsId);
        QVERIFY(sheet);
        QNShareItemView *copy = nrShareItem(sheet, QStringLiteral("复制链接"));
        QVERIFY(copy);
        QN_TAP(copy->itemButton());
        if (copied.isEmpty()) {
            QVERIFY(!QNTestToast::shown());
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
            QVERIFY(sheet && sheet->isVisible());
        } else {
            QVERIFY(QNTestToast::appears(QStringLiteral("复制链接成功")));
            QCOMPARE(QGuiApplication::clipboard()->text(), copied);
            QTRY_VERIFY(!sheet || !sheet->isVisible());
        }
        // Taken off first, so no further line is added while the list is read.
        QNLogging::setSink(nullptr);
        QMutexLocker lock(&logMutex);
        for (const QString &line : std::as_const(logged))
            QVERIFY2(!line.contains(QStringLiteral("s.example.com/r")), qPrintable(line));
    }

    // ---- chat and moments

    void cards_data()
    {
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<QString>("item");
        // The digit after "link" is the expected scene, 0 for chat and 1 for moments. Goods 560001
        // appear with both items: chat sends their mini-program card, moments a link card.
        QTest::addColumn<QString>("sent"); // "mini", "link0", "link1", "failed" or "nothing"
        QTest::newRow("chat: mini-program card") << qint64(560001) << "微信好友" << "mini";
        QTest::newRow("chat without mini program: link card") << qint64(560002) << "微信好友" << "link0";
        QTest::newRow("moments: always a link card") << qint64(560001) << "朋友圈" << "link1";
        QTest::newRow("card picture undecodable") << qint64(560011) << "微信好友" << "failed";
        QTest::newRow("no goods picture: no item acts") << qint64(560010) << "微信好友" << "nothing";
        QTest::newRow("no goods picture: moments neither") << qint64(560010) << "朋友圈" << "nothing";
    }
    void cards()
    {
        QFETCH(qint64, goodsId);
        QFETCH(QString, item);
        QFETCH(QString, sent);
        QPointer<ECNRGoodsShareController> sheet = openLaidOut(goodsId);
        QVERIFY(sheet);
        QNShareItemView *view = nrShareItem(sheet, item);
        QVERIFY(view);
        QN_TAP(view->itemButton());
        const QString id = QString::number(goodsId);
        if (sent == "mini") {
            QTRY_COMPARE(m_doubles.messaging->sentMiniPrograms.size(), 1);
            const platform::MessagingMiniProgramMessage card = m_doubles.messaging->sentMiniPrograms.first();
            QCOMPARE(card.webPageUrl, "https://retail.example.com/goods/detail?goodsId=" + id);
            QCOMPARE(card.userName, QStringLiteral("gh_sandbox_retail"));
            QCOMPARE(card.path, "pages/retail/goods?goodsId=" + id);
            QCOMPARE(card.title, QStringLiteral("鲜榨橙汁 330ml"));
            QCOMPARE(card.description, QStringLiteral("门店现货，当日可达"));
            // Only checked for not being empty: the card has to carry a picture, whatever its
            // encoding.
            QVERIFY(!card.hdImageData.isEmpty());
            // One tap sends one kind of card, so the other list has to stay empty.
            QVERIFY(m_doubles.messaging->sentLinks.isEmpty());
        } else if (sent.startsWith("link")) {
            QTRY_COMPARE(m_doubles.messaging->sentLinks.size(), 1);
            const platform::MessagingLinkMessage link = m_doubles.messaging->sentLinks.first();
            QCOMPARE(link.url, "https://retail.example.com/goods/detail?goodsId=" + id);
            QCOMPARE(link.scene, sent == "link1" ? 1 : 0);
            QVERIFY(m_doubles.messaging->sentMiniPrograms.isEmpty());
        } else if (sent == "failed") {
            // The failure is told by a toast, and no card goes out without its picture.
            QVERIFY(QNTestToast::appears(QStringLiteral("分享失败")));
            QVERIFY(m_doubles.messaging->sentMiniPrograms.isEmpty());
            QVERIFY(m_doubles.messaging->sentLinks.isEmpty());
        } else {
            // Looked at right after the tap, with no wait: the item must not even start a
            // transfer.
            QCOMPARE(QNTestTransfers::running(), 0);
            QVERIFY(m_doubles.messaging->sentMiniPrograms.isEmpty());
            QVERIFY(m_doubles.messaging->sentLinks.isEmpty());
            QVERIFY(!QNTestToast::shown());
        }
        // Holds for every outcome above. Sending a card leaves the sheet open, while copying a
        // link closes it.
        QVERIFY(sheet && sheet->isVisible());
    }

    // A link card goes without a thumbnail when the goods picture is not in the image cache.
    void linkCardWithoutCachedPicture()
    {
        // openSheet() and not openLaidOut(), because the picture address has to be replaced before
        // the answer is waited for.
        QPointer<ECNRGoodsShareController> sheet = openSheet(560002);
        QVERIFY(sheet);
        sheet->viewModel()->goodsImage = m_gateway->baseUrl() + "/download/never_loaded.png";
        QTRY_VERIFY(!nrShareTitles(sheet).isEmpty());
        QNShareItemView *chat = nrShareItem(sheet, QStringLiteral("微信好友"));
        QVERIFY(chat);
        // openLaidOut() was skipped, and with it the wait for the slide, so the button must come
        // to rest before the tap.
        QN_SETTLE(chat->itemButton());
        QN_TAP(chat->itemButton());
        QTRY_COMPARE(m_doubles.messaging->sentLinks.size(), 1);
        QVERIFY(m_doubles.messaging->sentLinks.first().thumbData.isEmpty());
    }

    // ---- the poster pages

    void posterPages_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("page");
        QTest::addColumn<qint64>("goodsId");
        // Whether the page is to receive the extendMap key. When the answer has none, the key must
        // be absent, not present with an empty map.
        QTest::addColumn<bool>("extendMap");
        QTest::newRow("face to face") << "当面扫码" << "ECShareFaceToFaceController" << qint64(560001) << false;
        QTest::newRow("multi-picture poster") << "多图海报" << "ECGoodsMorePicsQRController" << qint64(560001) << false;
        QTest::newRow("multi-goods sharing") << "多商品分享" << "ECMoreGoodsController" << qint64(560001) << true;
        QTest::newRow("multi-goods, answer without extend map") << "多商品分享" << "ECMoreGoodsController" << qint64(560012) << false;
    }
    void posterPages()
    {
        QFETCH(QString, item);
        QFETCH(QString, page);
        QFETCH(qint64, goodsId);
        QFETCH(bool, extendMap);
        QPointer<ECNRGoodsShareController> sheet = openLaidOut(goodsId);
        QVERIFY(sheet);
        QNShareItemView *view = nrShareItem(sheet, item);
        QVERIFY(view);
        QN_TAP(view->itemButton());
        QWidget *pushed = pushedOver(sheet);
        QVERIFY(pushed);
        QCOMPARE(QString::fromLatin1(pushed->metaObject()->className()), page);
        // Properties are read by name, so the case needs no common base class for the three pages.
        const QVariantMap params = pushed->property("requestParam").toMap();
        QCOMPARE(params.value("scene").toString(), QStringLiteral("goods"));
        QCOMPARE(params.value("waterMarkCode").toString(), QStringLiteral("guide_goods_detail"));
        QCOMPARE(params.value("from").toString(), QStringLiteral("goods_detail"));
        // The goods id travels as bizId here; the multi-picture page also gets it as a property of
        // its own, checked below.
        QCOMPARE(params.value("bizId").toLongLong(), goodsId);
        QCOMPARE(params.contains("extendMap"), extendMap);
        if (extendMap)
            QCOMPARE(params.value("extendMap").toMap().value("storeId").toLongLong(), 7006);
        if (page == "ECGoodsMorePicsQRController")
            QCOMPARE(pushed->property("goodsId").toLongLong(), goodsId);
        if (page == "ECMoreGoodsController") {
            // The property name has to be spelt exactly like this: property() finds nothing under
            // another spelling, and value() would then give a default model.
            const ECShareGoodsDefaultModel goods = pushed->property("detaultGoodsModel").value<ECShareGoodsDefaultModel>();
            QCOMPARE(goods.goodsId, goodsId);
            // These values match what openSheet() wrote on the sheet, so they show the opener's
            // fields being passed on to the page.
            QCOMPARE(goods.imageUrl, m_gateway->baseUrl() + "/download/goods_tea.png");
            QCOMPARE(goods.disPlaySalePrice, QStringLiteral("12.80"));
            QCOMPARE(goods.isPutAway, 1);
            QCOMPARE(goods.isCanSell, true);
            QCOMPARE(goods.goodsShowType, 3);
        }
        // Pushed on the sheet's own stack: it covers the sheet, which stays under it.
        QVERIFY(sheet);
        QCOMPARE(QNNavigationViewController::navigationControllerOf(pushed), QNNavigationViewController::navigationControllerOf(sheet));
    }

    // ---- send to customers

    void sendToCustomers()
    {
        // The counter is static, so it starts from 0 here whatever ran before.
        NRShareCustomerCalls::calls = 0;
        CTMediator::sharedInstance()->setCallObserver([](const QString &target, const QString &action,
                                                         const QVariantMap &params, bool) {
            // The observer is told of the mediator's calls in general; only the customer picker's
            // is counted.
            if (target == QLatin1String("VAVIrezorir_Customer") && action == QLatin1String("GoodsSelectCustomer")) {
                NRShareCustomerCalls::received = params;
                ++NRShareCustomerCalls::calls;
            }
        });
        // The item is offered to a guide only, as the rows of itemsByUserStoreAndGoods_data()
        // show.
        NRShareTestStage::actAs(true);
        QPointer<ECNRGoodsShareController> sheet = openLaidOut(560001);
        QVERIFY(sheet);
        QNShareItemView *send = nrShareItem(sheet, QStringLiteral("发送给客户"));
        QVERIFY(send);
        QN_TAP(send->itemButton());
        QTRY_COMPARE(NRShareCustomerCalls::calls, 1);
        const QVariantMap params = NRShareCustomerCalls::received;
        QCOMPARE(params.value("customerListType").toInt(), 1);
        QCOMPARE(params.value("from").toInt(), 1);
        // The message to send is a map nested inside the picker's own parameters: type 2, the
        // goods id as dataId, and the signed-in user as guiderWid.
        const QVariantMap customer = params.value("sendCustomerParams").toMap();
        QCOMPARE(customer.value("msgType").toInt(), 2);
        QCOMPARE(customer.value("dataId").toLongLong(), 560001);
        QCOMPARE(customer.value("guiderWid").toLongLong(), NRShareTestStage::kSignedInWid);
    }

    // ---- refusals

    void refusedRequestClosesTheSheet_data()
    {
        QTest::addColumn<qint64>("goodsId");
        // The second row uses goods that can be shared from store 7006, so there the refusal comes
        // from the store alone.
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("message");
        QTest::newRow("goods not shared") << qint64(560003) << "7006" << "该商品暂不支持分享";
        QTest::newRow("another store") << qint64(560001) << "7002" << "无权分享该门店的商品";
    }
    void refusedRequestClosesTheSheet()
    {
        QFETCH(qint64, goodsId);
        QFETCH(QString, store);
        QFETCH(QString, message);
        if (store != "7006")
            ECTestStore::actAsStoreOf(store, NRShareTestStage::kStoreRights);
        // openLaidOut() would not fit, since it waits for items that a refused sheet never shows.
        QPointer<ECNRGoodsShareController> sheet = openSheet(goodsId);
        QVERIFY(sheet);
        QVERIFY(QNTestToast::appears(message));
        // Gone at once, without sliding out: nothing of it is left by the time the toast shows.
        QVERIFY(!sheet || !sheet->isVisible());
        // If the object still exists, it must also hold no items from the refused request.
        QVERIFY(!sheet || nrShareTitles(sheet).isEmpty());
    }
};

QN_TEST_MAIN(tst_ECNRGoodsShareController)
#include "tst_ECNRGoodsShareController.moc"

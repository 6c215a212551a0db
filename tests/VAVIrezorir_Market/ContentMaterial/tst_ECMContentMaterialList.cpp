// The material list page against the sandbox gateway: opened by class name from a share page it
// loads at once with the preset query, opened otherwise it waits for a pull; pages follow one
// another until the footer says there are no more; the empty state; the options handed to the
// host after each first load (also after a failed one); and the card events: collect and
// uncollect with their toasts, a failed collect putting the button back, the linked page or
// "无可用链接", the preview on the tapped picture and the share pop-up after the album check;
// a refresh answering the materials in view again keeps their cards.
// The keyword search page embeds the list and sends the keyword alone.

#include "QNTestMain.h"
#include "HeavyModules.h"
#include "QNBaseWebViewController.h"
#include "ECContentMaterialSharePopController.h"
#include "ECMContentMaterialCell.h"
#include "ECMContentMaterialItemGoodsView.h"
#include "ECMContentMaterialItemImagesView.h"
#include "ECMContentMaterialItemShareView.h"
#include "ECMContentMaterialItemTextView.h"
#include "ECMContentMaterialItemTitleView.h"
#include "ECMImagePreviewVC.h"
#include "ECMContentMaterialSearchViewController.h"
#include "ECMContentMaterialVC.h"
#include "ECEditGateTextField.h"
#include "ECExpandSearchBarView.h"
#include "ECTestContentMaterial.h"
#include "ECTestStage.h"
#include "ECToastView.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "QNBaseViewController.h"
#include "MessagingPlatform.h"
#include "PZAlertController.h"
#include "PZImageView.h"
#include "PhotoAlbum.h"
#include "QNClassRegistry.h"
#include "QNClock.h"
#include "QNJumpVCViewModel.h"
#include "QNMainWindow.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxContentMaterial.h"
#include "SandboxGateway.h"
#include "SystemPermissions.h"
#include "ECContentMaterialShareIndicatorView.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

namespace {
// The three gateway methods this page depends on. Each name serves as the key for setting an
// answer, bending its delivery and reading back what was sent, so a changed name has to be changed
// here for all three uses to keep meeting.
const QString kListApi = QStringLiteral("ZODud.guide.queryCustomMaterialListForApp");
const QString kCollectApi = QStringLiteral("ZODud.guide.collectOrUncollectCustomMaterial");
const QString kShareApi = QStringLiteral("ZODud.guide.getCustomMaterialShareInfo");
// A success answer with empty data. It carries no new count or state, so after a collect tap that
// gets this answer the number on the card has to come from the page's own arithmetic.
const QJsonObject kDone{{"errcode", 0}, {"errmsg", ""}, {"data", QJsonObject()}};

// Builds one record of the list answer with plain defaults that a case bends through `extra`. The
// default collectNum of 3 is what the collect cases count from: 4 after a collect, 2 after an
// uncollect, 3 again after a failure.
QJsonObject material(const QString &id, const QJsonObject &extra = {})
{
    QJsonObject item{{"id", id},
                     {"title", QStringLiteral("素材%1").arg(id)},
                     {"shareContent", QStringLiteral("文案%1").arg(id)},
                     {"mediaType", 1},
                     {"relatedType", 1},
                     {"mediaList", QJsonArray()},
                     {"dateDesc", "2026-12-20"},
                     {"collectNum", 3},
                     {"shareNum", 5},
                     {"isCollected", false}};
    // Inserting replaces a key that is already there, so `extra` wins over the defaults, and a key
    // the defaults lack, such as linkDataVo, is added.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        item.insert(it.key(), it.value());
    return item;
}

// Numbers run on from `first`, so materials(11, 2) gives m11 and m12 and can serve as the page
// after materials(1, 10). A count of 0 gives an empty page.
QJsonArray materials(int first, int count)
{
    QJsonArray list;
    for (int i = first; i < first + count; ++i)
        list.append(material(QStringLiteral("m%1").arg(i)));
    return list;
}

// The media codes are text while the order codes are numbers. The host callback case reads the
// order codes back as the integers 1 and 2.
const QJsonArray kMediaOptions{QJsonObject{{"code", "1"}, {"name", "图片"}}, QJsonObject{{"code", "2"}, {"name", "视频"}}};
const QJsonArray kOrderOptions{QJsonObject{{"code", 1}, {"name", "最新发布"}}, QJsonObject{{"code", 2}, {"name", "最多分享"}}};

// `total` is given apart from the page because paging hangs on the difference: ten materials with
// a total of 12 leave two to fetch, three with a total of 3 leave none. Both option lists go with
// every answer built here, which is how the host callback gets something to report.
QJsonObject listAnswer(const QJsonArray &page, qint64 total)
{
    return {{"errcode", 0},
            {"errmsg", ""},
            {"data", QJsonObject{{"pageList", QJsonObject{{"pageList", page}, {"totalCount", total}}},
                                 {"mediaList", kMediaOptions},
                                 {"orderByList", kOrderOptions}}}};
}

// The address a web page shows: its own with "APP=true" in the query.
QString cmlWithAppFlag(const QString &address)
{
    // An address that already has a query gets the flag after '&', one without a query starts one
    // with '?'. The addresses that linkedPage really opens have no '?', so they take the second
    // way.
    return address + (address.contains(u'?') ? QStringLiteral("&APP=true") : QStringLiteral("?APP=true"));
}
} // namespace

// Cases share one running stage and are kept apart by init and cleanup, which run around every
// data row. A typical case sets a gateway answer, opens the page, waits until it is settled, taps
// through the real widgets, then compares three things: the request sent, the view model and what
// the card shows. The answer has to be set before the step that triggers the request, since a page
// opened from a share asks at once.
class tst_ECMContentMaterialList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started once for the whole run and reset before and after each case. The gateway, the window
    // and the navigation used throughout are all reached through it.
    QNPageHarness m_stage;
    // The page the others are opened from. A new one is pushed for every case, and the QPointer
    // turns null by itself if the old one is destroyed by a reset.
    QPointer<QWidget> m_start;
    // Borrowed, not owned: init hands the object to SystemPermissions and keeps this pointer so
    // that a case can change a status midway. It is replaced at the next init, so nothing should
    // hold on to it across cases.
    platform::MemorySystemPermissions *m_permissions = nullptr;
    // Moves forward only. init adds a minute before using it, so the first case runs at 10:01 and
    // the second at 10:02.
    qint64 m_clockMs = 1797732000000; // 2026-12-20 10:00 UTC+8

    // Dereferences the stage's gateway unchecked, so it is for use after the stage has started in
    // initTestCase.
    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // Reads the gateway's record of list requests anew at every call. Its size is how the cases
    // show that a load was sent, or that none was, so they count from an empty record at their
    // start.
    QList<QJsonObject> listRequests() { return QNTestRequests::params(gateway(), kListApi); }
    static QNTableView *table(ECMContentMaterialVC *page) { return page->tableView(); }
    // Gives the first label with text inside the empty view, and an empty string when that view is
    // absent or hidden. Comparing with QString() therefore checks that no empty state is in sight.
    static QString emptyText(ECMContentMaterialVC *page)
    {
        QWidget *empty = table(page)->emptyDataSetView();
        if (!empty || !empty->isVisible())
            return QString();
        for (QLabel *label : empty->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                return label->text();
        return QString();
    }
    // Pulls the list down past its header and lets go, as a user refreshes.
    static bool pullDown(ECMContentMaterialVC *page) { return QNTestInput::swipe(table(page)->viewport(), QPoint(0, 160)); }
    // Scrolls to the end first, because the footer lies below the last row and a swipe of 160 from
    // further up would merely scroll the rows. The caller leaves its case when the swipe reports
    // false.
    static bool pullUp(ECMContentMaterialVC *page)
    {
        QNTableView *t = table(page);
        t->setContentOffsetY(int(t->contentHeight()));
        return QNTestInput::swipe(t->viewport(), QPoint(0, -160));
    }
    // Both halves are needed: the navigation can be at rest while answers or pictures are still
    // being transferred, and a card checked then could still change.
    bool settled() { return QNTestNavigation::atRest(*nav()) && QNTestTransfers::running() == 0; }
    // Makes an absolute address under the gateway's own base, so the pictures of the cards and the
    // share answer are fetched from the sandbox and not from outside.
    QString picture(const char *name) const
    {
        return m_stage.gateway()->baseUrl() + QStringLiteral("/download/") + QString::fromLatin1(name);
    }
    // The card of the first material once it is on screen.
    static ECMContentMaterialCell *firstCard(ECMContentMaterialVC *page)
    {
        // The cell is looked up again at every poll, since a reload may put another one in its
        // place. For the same reason the cases call this again after an answer has been applied. A
        // cell that does not become visible in time gives null, which the callers check.
        ECMContentMaterialCell *cell = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            cell = qobject_cast<ECMContentMaterialCell *>(table(page)->cellForRowAtIndexPath({0, 0}));
            return cell && cell->isVisible();
        });
        return shown ? cell : nullptr;
    }
    // The list opened from a share page on a first page holding `item` alone.
    ECMContentMaterialVC *openOn(const QJsonObject &item)
    {
        // The answer must be in place before the page is opened: with isFromShare set the page
        // asks during opening. The total of 1 matches the single material, so no further page is
        // expected.
        gateway().setFixture(kListApi, listAnswer(QJsonArray{item}, 1));
        // 66 is not a value found in any fixture; when it turns up in the share request and in the
        // pop-up it must have travelled from here through the view model.
        ECMContentMaterialVC *page = open({{"viewModel.isFromShare", true}, {"viewModel.cyclicQuestId", 66}});
        // A material takes one section with one row, so one section means the single material has
        // arrived. Waiting for settled() as well lets its pictures finish before a case taps on
        // them.
        if (!page || !QTest::qWaitFor([&] { return table(page)->numberOfSections() == 1 && settled(); }))
            return nullptr;
        return page;
    }
    // The text of the page's own toast on the window, empty when none shows.
    QString ecToastText() const
    {
        // This is another channel than the one QNTestToast reads: the success texts of a collect
        // appear here, the error texts of a failed request there. The collect cases use both to
        // prove that only the right one spoke.
        auto *toast = m_stage.window()->findChild<ECToastView *>();
        return toast && toast->isVisible() ? toast->textLabel()->text() : QString();
    }
    template<class Overlay>
    Overlay *overlay() const
    {
        // The preview and the share pop-up are looked for as children of the window, not on the
        // navigation stack. The search repeats until one is visible, so one that exists but is
        // still hidden does not count; null means the time ran out.
        Overlay *found = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            found = m_stage.window()->findChild<Overlay *>();
            return found && found->isVisible();
        });
        return shown ? found : nullptr;
    }

    // Opens the page the way a jump in the app does, by class name, with parameters keyed by
    // property path such as "viewModel.isFromShare". Null comes back both when the name gives
    // another kind of page and when the page is not on top within ten seconds.
    ECMContentMaterialVC *open(const QVariantMap &params)
    {
        QWidget *made = QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECMContentMaterialVC"), true, params);
        auto *page = qobject_cast<ECMContentMaterialVC *>(made);
        if (!page || !QNTestNavigation::reachedTop(*nav(), page, 10000))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        // The album and the messaging service are kept in memory for the whole run, so sharing
        // touches neither the real album nor a real messaging client.
        platform::PhotoAlbum::setInstance(std::make_unique<platform::MemoryPhotoAlbum>());
        platform::MessagingPlatform::setInstance(std::make_unique<platform::MemoryMessagingPlatform>());
        auto &registry = QNClassRegistry::instance();
        // The jump receives a page as text, and the registry is what ties that text to a class. A
        // page that a case opens by name has to be registered here.
        registry.registerClass<ECMContentMaterialVC>();
        registry.registerClass<ECMContentMaterialSearchViewController>();
        // The real web page, shown without the browser engine.
        registry.registerClass<QNBaseWebViewController>();
        // The setting is process-wide and is taken back in cleanupTestCase. linkedPage relies on
        // it when it checks that the web page holds its address but no web view.
        platform::HeavyModules::setWithheld(platform::HeavyModules::Family::WebEngine, true);
    }
    void cleanupTestCase()
    {
        // Undoes what initTestCase set for the process. The stage is finished before the platform
        // services are taken away, so pages closing with it still find them.
        platform::HeavyModules::setWithheld(platform::HeavyModules::Family::WebEngine, false);
        m_stage.finish();
        platform::SystemPermissions::setInstance(nullptr);
        platform::PhotoAlbum::setInstance(nullptr);
        platform::MessagingPlatform::setInstance(nullptr);
    }
    void init()
    {
        // A failed check in init makes the test function be skipped, so no case runs on a stage
        // that could not be reset.
        QVERIFY(m_stage.reset());
        // A new object for each case, because shareStopsWithoutAlbumOrAnswer turns the album to
        // Denied and that must not reach the next case. The default is Authorized, which lets the
        // other share cases get past the album check.
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        permissions->statuses.insert(int(platform::SystemPermissions::Kind::Album), platform::SystemPermissions::Authorized);
        // The raw pointer has to be taken before the move; afterwards `permissions` is empty.
        m_permissions = permissions.get();
        platform::SystemPermissions::setInstance(std::move(permissions));
        // Collect taps closer than the debounce are dropped: each case starts a minute after the last.
        m_clockMs += 60000;
        // The clock stands still during a case, so a second collect tap inside the same case would
        // fall within the debounce. Each case here taps the collect button once.
        QNClock::setFixed(m_clockMs);
        // The library keeps collections between requests, so the one made by lostAnswerOfACollect
        // would otherwise still be there for later cases. A fixed time keeps the dates it works
        // with the same on every run.
        SandboxContentMaterial &library = ECTestContentMaterial::service(gateway());
        library.reset();
        library.setNow(ECTestContentMaterial::kNowMs);
        ECTestStore::actAsStoreOf(QStringLiteral("7001"));
        QNTestToast::clearAll();
        // The navigation must have finished this push before a case opens the next page on top of
        // it, or two transitions would overlap.
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()));
    }
    void cleanup()
    {
        // Clearing the behaviours also lets held answers go, which shareOpensThePopUp uses on
        // purpose. Here it keeps a case that failed halfway from leaving a request waiting during
        // the reset.
        gateway().clearBehaviours();
        // Alerts, such as the one shown when the album is refused, are closed before the stage is
        // reset. Closing may take a moment, hence the wait until none is listed.
        for (PZAlertController *alert : PZAlertController::presentedSheets())
            alert->dismissAlertView();
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        QVERIFY(m_stage.reset());
        QNClock::reset();
    }

    void collectAndUncollect_data()
    {
        // Every row starts from a count of 3. The toast column names the page's own toast only; it
        // is empty in the failing rows because their message arrives through the other toast.
        QTest::addColumn<bool>("collected");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("countAfter");
        QTest::newRow("collect") << false << false << QStringLiteral("收藏成功") << "4";
        QTest::newRow("uncollect") << true << false << QStringLiteral("取消收藏") << "2";
        QTest::newRow("collect fails") << false << true << QString() << "3";
        QTest::newRow("uncollect fails") << true << true << QString() << "3";
    }
    void collectAndUncollect()
    {
        QFETCH(bool, collected);
        QFETCH(bool, fails);
        QFETCH(QString, toast);
        QFETCH(QString, countAfter);
        ECMContentMaterialVC *page = openOn(material("c1", {{"isCollected", collected}}));
        QVERIFY(page);
        ECMContentMaterialCell *card = firstCard(page);
        QVERIFY(card);
        QToolButton *button = card->titleView()->collectionBtn();
        QCOMPARE(button->text(), QStringLiteral("3"));
        QCOMPARE(button->isChecked(), collected);

        gateway().setFixture(kCollectApi, kDone);
        // The answer is held in both branches. Without that it could arrive before the button is
        // looked at, and the case could not tell a turn made at the tap from one made by the
        // answer.
        if (fails)
            gateway().setBehaviour(kCollectApi, {.errcode = "500", .errmsg = QStringLiteral("收藏服务繁忙"), .hold = true});
        else
            gateway().setBehaviour(kCollectApi, {.hold = true});
        QN_TAP(button);
        QTRY_COMPARE(gateway().heldCount(kCollectApi), 1);
        // The button turns at the tap, before the answer.
        QCOMPARE(button->isChecked(), !collected);
        // The request carries the state wanted, not the present one: tapping a material that is
        // not collected sends isCollected true.
        const QJsonObject sent = QNTestRequests::params(gateway(), kCollectApi).last();
        QCOMPARE(sent.value("materialId").toString(), QStringLiteral("c1"));
        QCOMPARE(sent.value("isCollected").toBool(), !collected);
        gateway().releaseAll();
        QTRY_VERIFY(settled());

        // The answer may have reloaded the row, so the card and its button are fetched anew before
        // they are read.
        card = firstCard(page);
        QVERIFY(card);
        button = card->titleView()->collectionBtn();
        // The count moves by one from 3 on success. In the failing rows it has to read 3, so a
        // number changed at the tap must have been set back by now.
        QTRY_COMPARE(button->text(), countAfter);
        if (fails) {
            // On failure the server's own text is shown, the page's toast stays silent, and the
            // check mark returns to where it stood before the tap.
            QVERIFY(QNTestToast::appears(QStringLiteral("收藏服务繁忙")));
            QCOMPARE(ecToastText(), QString());
            QCOMPARE(button->isChecked(), collected);
        } else {
            QTRY_COMPARE(ecToastText(), toast);
            QCOMPARE(button->isChecked(), !collected);
        }
    }


    // The answer of a collect tap is lost after the server took it (held past the time-out, cut
    // short, the connection reset): the material's page read again shows it collected, so the
    // card shows the server's state and count, "收藏成功" with "网络异常，已刷新最新状态" and no
    // failure, and the server took it once.
    void lostAnswerOfACollect_data()
    {
        // One row for each way of losing an answer that the helper knows, so a kind added there is
        // covered here without a change.
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostAnswerOfACollect()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);
        SandboxContentMaterial &library = ECTestContentMaterial::service(gateway());
        // Collections are kept per signed-in user.
        const QString wid = gateway().session().wid;
        // No list answer is set here, so the library itself replies. That matters: a fixed answer
        // would report the material as uncollected on the second read, and the recovery under test
        // could not be seen.
        ECMContentMaterialVC *page = open({{"viewModel.isFromShare", true}});
        QVERIFY(page);
        QTRY_VERIFY(table(page)->numberOfSections() > 0 && settled());
        ECMContentMaterialCell *card = firstCard(page);
        QVERIFY(card);
        const QString id = page->viewModel()->materialAt(0)->ID;
        QVERIFY(!library.isCollected(wid, id));
        // The count is compared with its own value before the tap, so the case does not depend on
        // what the library's first material happens to hold.
        const qint64 before = library.collectNum(id);
        QVERIFY(!card->titleView()->collectionBtn()->isChecked());
        gateway().setBehaviour(kCollectApi, ECTestLostAnswer::behaviour(kind));
        QN_TAP(card->titleView()->collectionBtn());
        QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), kCollectApi, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY(settled());
        // The server's side is checked first, then the card against it. Exactly one more than
        // before means the collect was neither lost nor counted twice.
        QVERIFY(library.isCollected(wid, id));
        QCOMPARE(library.collectNum(id), before + 1);
        card = firstCard(page);
        QVERIFY(card);
        QTRY_VERIFY(card->titleView()->collectionBtn()->isChecked());
        QCOMPARE(card->titleView()->collectionBtn()->text(), QString::number(before + 1));
        QTRY_COMPARE(ecToastText(), QStringLiteral("收藏成功"));
        // One request in all shows that the recovery read the list again and did not send the
        // collect a second time.
        QCOMPARE(gateway().count(kCollectApi), 1);
        for (const char *failure : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(failure)), failure);
    }

    void linkedPage_data()
    {
        // An empty title marks the rows that must not open a page. Type 1 gives the goods title, 2
        // and 0 the activity title, and the word "null" as address is treated like an empty one.
        QTest::addColumn<qint64>("relatedType");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("title");
        QTest::newRow("goods") << qint64(1) << QStringLiteral("https://shop.example.invalid/g/1") << QStringLiteral("商品详情");
        QTest::newRow("activity") << qint64(2) << QStringLiteral("https://shop.example.invalid/a/2") << QStringLiteral("查看活动");
        QTest::newRow("activity of type 0") << qint64(0) << QStringLiteral("https://shop.example.invalid/a/0") << QStringLiteral("查看活动");
        QTest::newRow("the text null") << qint64(1) << QStringLiteral("null") << QString();
        QTest::newRow("empty address") << qint64(2) << QString() << QString();
    }
    void linkedPage()
    {
        QFETCH(qint64, relatedType);
        QFETCH(QString, address);
        QFETCH(QString, title);
        // The link is complete but for its address, so the goods card is there to tap in every row
        // and the address alone decides between a page and the toast.
        const QJsonObject link{{"title", "春季新品"}, {"tag", "爆款"}, {"minPrice", 9.9}, {"maxPrice", 19.9}, {"h5Url", address}};
        ECMContentMaterialVC *page = openOn(material("l1", {{"relatedType", relatedType}, {"linkDataVo", link}}));
        QVERIFY(page);
        ECMContentMaterialCell *card = firstCard(page);
        QVERIFY(card);
        QN_TAP(card->goodsView());
        if (title.isEmpty()) {
            // After the toast the navigation is given time to come to rest before the top is
            // checked; otherwise a page just starting to open could slip past.
            QVERIFY(QNTestToast::appears(QStringLiteral("无可用链接")));
            QTRY_VERIFY(QNTestNavigation::atRest(*nav()));
            QCOMPARE(nav()->topViewController(), page);
            return;
        }
        auto *web = QNTestNavigation::settledTop<QNBaseWebViewController>(*nav(), 10000);
        QVERIFY(web);
        QCOMPARE(web->webPath(), cmlWithAppFlag(address));
        QVERIFY(!web->hasWebView());
        QCOMPARE(nav()->navigationBar()->title(), title);
        QVERIFY(!QNTestToast::shown(QStringLiteral("无可用链接")));
    }

    void pictureTapOpensThePreview_data()
    {
        // The value 2 makes the preview page through linkDataList, while 0 keeps it on mediaList.
        QTest::addColumn<qint64>("relatedGoodsType");
        QTest::addColumn<bool>("goodsWithoutPicture");
        QTest::newRow("pictures of the material") << qint64(0) << false;
        QTest::newRow("goods of a material on several goods") << qint64(2) << false;
        // The card leaves out goods without a picture; the preview pages through them all and
        // still opens on the goods whose picture was tapped.
        QTest::newRow("several goods, the first without a picture") << qint64(2) << true;
    }
    void pictureTapOpensThePreview()
    {
        QFETCH(qint64, relatedGoodsType);
        QFETCH(bool, goodsWithoutPicture);
        QJsonArray media;
        QJsonArray goods;
        // This entry shifts the numbering. The full list is then none, red, green, blue, while the
        // card shows red, green, blue. The tap goes to shown picture 1, green, which is entry 2 of
        // the full list; passing the shown index on unchanged would open red.
        if (goodsWithoutPicture)
            goods.append(QJsonObject{{"id", "g-none"}, {"bizId", "b"}, {"picType", 1}, {"picUrl", ""}});
        // Both lists are filled in every row with the same three pictures but with different ids.
        // Only the "g-" prefix tells which list the preview took, and it is checked at the end.
        for (const char *name : {"album_red.png", "album_green.png", "album_blue.png"}) {
            media.append(QJsonObject{{"id", QString::fromLatin1(name)}, {"coverPicUrl", picture(name)}, {"width", 100}, {"height", 100}});
            goods.append(QJsonObject{{"id", QStringLiteral("g-") + QString::fromLatin1(name)}, {"bizId", "b"}, {"picType", 1},
                                     {"picUrl", picture(name)}, {"width", 100}, {"height", 100}});
        }
        ECMContentMaterialVC *page = openOn(material("p1", {{"mediaList", media}, {"linkDataList", goods},
                                                          {"relatedGoodsType", relatedGoodsType}}));
        QVERIFY(page);
        ECMContentMaterialCell *card = firstCard(page);
        QVERIFY(card);
        // Waits for three pictures in every row, also in the one with four goods, since the goods
        // without a picture gets no view on the card.
        QList<PZImageView *> pictures;
        QTRY_COMPARE((pictures = card->imagesView()->shownImageViews()).size(), 3);
        QN_TAP(pictures.at(1));
        auto *preview = overlay<ECMImagePreviewVC>();
        QVERIFY(preview);
        const ECMContentMaterialListItemModelPtr item = page->viewModel()->materialAt(0);
        QCOMPARE(preview->photos(), relatedGoodsType == 2 ? item->linkDataList : item->mediaList);
        QCOMPARE(preview->currentIndex(), goodsWithoutPicture ? 2 : 1);
        QCOMPARE(preview->photos().at(preview->currentIndex())->id,
                 QString::fromLatin1(relatedGoodsType == 2 ? "g-album_green.png" : "album_green.png"));
        QCOMPARE(preview->currentModel(), item);
    }

    void shareOpensThePopUp_data()
    {
        QTest::addColumn<qint64>("relatedGoodsType");
        QTest::newRow("one material") << qint64(0);
        QTest::newRow("a material on several goods") << qint64(2);
    }
    void shareOpensThePopUp()
    {
        QFETCH(qint64, relatedGoodsType);
        // relatedType is 2 and not the default 1, so finding 2 in the pop-up shows that the
        // record's own value was handed on.
        ECMContentMaterialVC *page = openOn(material("s1", {{"relatedGoodsType", relatedGoodsType}, {"relatedType", 2}}));
        QVERIFY(page);
        ECMContentMaterialCell *card = firstCard(page);
        QVERIFY(card);
        // The answer is the same for both rows and includes a goods picture each time. The
        // difference in the pop-up's watermark list therefore comes from the material's
        // relatedGoodsType alone.
        gateway().setFixture(kShareApi, QJsonObject{{"errcode", 0}, {"errmsg", ""},
                                                    {"data", QJsonObject{{"mediaType", 1}, {"shareContent", "分享文案"},
                                                                         {"picUrlList", QJsonArray{picture("album_red.png")}},
                                                                         {"needPoster", false},
                                                                         {"linkDataList", QJsonArray{QJsonObject{
                                                                             {"bizId", "b1"}, {"picType", "1"},
                                                                             {"picUrl", picture("goods_cap.png")}}}}}}});
        // Held so that the loading indicator can be seen while the request is on its way.
        gateway().setBehaviour(kShareApi, {.hold = true});
        QN_TAP(card->shareView()->shareBtn());
        QTRY_COMPARE(gateway().heldCount(kShareApi), 1);
        QVERIFY(page->isLoadingShown());
        const QJsonObject sent = QNTestRequests::params(gateway(), kShareApi).last();
        QCOMPARE(sent.value("materialId").toString(), QStringLiteral("s1"));
        QCOMPARE(sent.value("cyclicQuestId").toInteger(), 66);
        // Ends the hold, after which the answer arrives and the pop-up can open.
        gateway().clearBehaviours();
        auto *pop = overlay<ECContentMaterialSharePopController>();
        QVERIFY(pop);
        QTRY_VERIFY(!page->isLoadingShown());
        // None of these three values is in the share answer; the page has to add them from the
        // tapped material and from its own view model.
        QCOMPARE(pop->shareInfo()->materialId, QStringLiteral("s1"));
        QCOMPARE(pop->shareInfo()->relatedType, 2);
        QCOMPARE(pop->shareInfo()->cyclicQuestId, 66);
        // Only the several-goods share takes the goods' own pictures as its posters.
        QCOMPARE(pop->shareInfo()->WaterMarkList,
                 relatedGoodsType == 2 ? QStringList{picture("goods_cap.png")} : QStringList());
    }

    void shareStopsWithoutAlbumOrAnswer_data()
    {
        QTest::addColumn<bool>("albumRefused");
        QTest::newRow("album refused") << true;
        QTest::newRow("share request fails") << false;
    }
    void shareStopsWithoutAlbumOrAnswer()
    {
        QFETCH(bool, albumRefused);
        ECMContentMaterialVC *page = openOn(material("s2"));
        QVERIFY(page);
        ECMContentMaterialCell *card = firstCard(page);
        QVERIFY(card);
        // The album is refused only after the page has opened, so the case also shows that the
        // permission is read at the tap and not remembered from earlier.
        if (albumRefused)
            m_permissions->statuses.insert(int(platform::SystemPermissions::Kind::Album), platform::SystemPermissions::Denied);
        else
            gateway().setBehaviour(kShareApi, {.errcode = "500", .errmsg = QStringLiteral("分享信息获取失败")});
        QN_TAP(card->shareView()->shareBtn());
        if (albumRefused) {
            // The refusal is told in an alert, and the loading indicator must not have been
            // started for it.
            QTRY_COMPARE(PZAlertController::presentedSheets().size(), 1);
            QCOMPARE(PZAlertController::presentedSheets().first()->titleLabel()->text(), QStringLiteral("温馨提示"));
            QVERIFY(!page->isLoadingShown());
        } else {
            QVERIFY(QNTestToast::appears(QStringLiteral("分享信息获取失败")));
            QTRY_VERIFY(!page->isLoadingShown());
        }
        QTRY_VERIFY(settled());
        // The album check comes before the request: a refusal leaves 0 requests, a failing request
        // leaves 1. Looking after everything has settled makes sure that a late request or pop-up
        // would be caught.
        QCOMPARE(QNTestRequests::params(gateway(), kShareApi).size(), albumRefused ? 0 : 1);
        QVERIFY(!m_stage.window()->findChild<ECContentMaterialSharePopController *>());
    }

    // A pull that answers the materials in view again keeps their cards as they are (not
    // filled again, the same pixels) with the new records behind them, so a collect tap
    // afterwards acts on the list's record. A material that came back changed is filled anew
    // with what changed; one whose values only came in another form is not.
    void refreshKeepsTheCardsOfUnchangedMaterials_data()
    {
        QTest::addColumn<QJsonObject>("change"); // into the first material of the second answer
        QTest::addColumn<bool>("firstKept");
        QTest::addColumn<QString>("firstTitle");
        QTest::newRow("the same answer") << QJsonObject() << true << QStringLiteral("素材k1");
        // collectNum arrives as "3" in place of 3. The comparison has to work on the values as
        // read into the model, not on the raw JSON, or this row would fill the card again.
        QTest::newRow("numbers as text") << QJsonObject{{"collectNum", "3"}, {"mediaType", "1"}} << true
                                         << QStringLiteral("素材k1");
        QTest::newRow("another title") << QJsonObject{{"title", QStringLiteral("新的标题")}} << false
                                       << QStringLiteral("新的标题");
        QTest::newRow("collected meanwhile") << QJsonObject{{"isCollected", true}, {"collectNum", 4}} << false
                                             << QStringLiteral("素材k1");
        QTest::newRow("another picture size")
            << QJsonObject{{"mediaList", QJsonArray{QJsonObject{{"coverPicUrl", "img_sample.png"}, {"width", 64}, {"height", 64}}}}}
            << false << QStringLiteral("素材k1");
        QTest::newRow("no goods card") << QJsonObject{{"linkDataVo", QJsonValue::Null}} << false << QStringLiteral("素材k1");
    }
    void refreshKeepsTheCardsOfUnchangedMaterials()
    {
        QFETCH(QJsonObject, change);
        QFETCH(bool, firstKept);
        QFETCH(QString, firstTitle);
        // The rows hold bare file names, and the gateway's base address is put in front of them
        // here. Width and height pass through untouched, so a row can change the size alone.
        const auto media = [this](const QJsonValue &entries) {
            QJsonArray list;
            for (const QJsonValue &entry : entries.toArray()) {
                QJsonObject placed = entry.toObject();
                placed.insert(QStringLiteral("coverPicUrl"), picture(placed.value("coverPicUrl").toString().toLatin1().constData()));
                list.append(placed);
            }
            return list;
        };
        const QJsonObject link{{"tag", QStringLiteral("商品")}, {"title", QStringLiteral("夏日冰咖啡")}, {"minPrice", 9.9},
                               {"h5Url", "https://shop.example.test/goods/1"}};
        const QJsonArray pictures{QJsonObject{{"coverPicUrl", "img_sample.png"}, {"width", 64}, {"height", 48}}};
        QJsonObject first = material("k1", {{"mediaList", media(pictures)}, {"linkDataVo", link}});
        const QJsonObject second = material("k2", {{"mediaList", media(pictures)}, {"relatedType", 2}});
        gateway().setFixture(kListApi, listAnswer(QJsonArray{first, second}, 2));
        ECMContentMaterialVC *page = open({{"viewModel.isFromShare", true}});
        QVERIFY(page);
        QTRY_VERIFY(table(page)->numberOfSections() == 2 && settled());
        // The first load has to be completely over before the cards are measured and the list is
        // pulled, or the pull would start from a list still refreshing.
        QTRY_VERIFY(!table(page)->refreshHeader()->isRefreshing());
        auto card = [page](int section) {
            return qobject_cast<ECMContentMaterialCell *>(table(page)->cellForRowAtIndexPath({section, 0}));
        };
        QVERIFY(card(0) && card(1) && card(1)->isVisible());
        // A QPointer, because a changed first material may get another card and the old one may be
        // destroyed. The second card is held by a plain pointer, since it must survive; it is
        // compared with the table's card before it is used again.
        const QPointer<ECMContentMaterialCell> firstCardBefore = card(0);
        ECMContentMaterialCell *secondCard = card(1);
        // Fill counts and pixels are both recorded. Pixels alone could not tell a card left alone
        // from one filled again with the same content.
        const int firstFills = card(0)->dataFillCount();
        const int secondFills = secondCard->dataFillCount();
        const QImage firstLook = card(0)->grab().toImage();
        const QImage secondLook = secondCard->grab().toImage();
        const ECMContentMaterialListItemModelPtr oldFirst = page->viewModel()->materialAt(0);

        // Overwrites only the fields named in the row, so in the first row the second answer
        // equals the first. A media list needs its file names turned into addresses just like the
        // original one.
        for (auto it = change.constBegin(); it != change.constEnd(); ++it)
            first.insert(it.key(), it.key() == QLatin1String("mediaList") ? QJsonValue(media(it.value())) : it.value());
        gateway().setFixture(kListApi, listAnswer(QJsonArray{first, second}, 2));
        if (!pullDown(page))
            return;
        QTRY_COMPARE(listRequests().size(), 2);
        // The request count rises when the request is sent, which is too early. A different record
        // object at place 0 shows that the answer has been applied.
        QTRY_VERIFY(page->viewModel()->materialAt(0) != oldFirst && settled());
        QTRY_VERIFY(!table(page)->refreshHeader()->isRefreshing());

        // The unchanged material keeps its card, now holding the list's new record.
        QCOMPARE(card(1), secondCard);
        QCOMPARE(secondCard->dataFillCount(), secondFills);
        QCOMPARE(secondCard->itemModel(), page->viewModel()->materialAt(1));
        QCOMPARE(secondCard->grab().toImage(), secondLook);
        QVERIFY(card(0));
        // True for a kept card as well as for a new one: the card must hold the record now in the
        // list, or its taps would change an object the list no longer uses.
        QCOMPARE(card(0)->itemModel(), page->viewModel()->materialAt(0));
        QCOMPARE(card(0)->titleView()->titleLabel()->text(), firstTitle);
        if (firstKept) {
            QCOMPARE(card(0), firstCardBefore.data());
            QCOMPARE(card(0)->dataFillCount(), firstFills);
            QCOMPARE(card(0)->grab().toImage(), firstLook);
        } else {
            // Either outcome is right for a changed material: another card, or the same card
            // filled once more.
            QVERIFY(card(0) != firstCardBefore.data() || card(0)->dataFillCount() > firstFills);
        }

        // A kept card's event acts on the list's record.
        gateway().setFixture(kCollectApi, kDone);
        // The tap goes to the card kept from before the pull. If it still held the old record, the
        // list's record would stay uncollected and the wait below would run out.
        QN_TAP(secondCard->titleView()->collectionBtn());
        QTRY_VERIFY(page->viewModel()->materialAt(1)->isCollected);
        QCOMPARE(QNTestRequests::params(gateway(), kCollectApi).last().value("materialId").toString(), QStringLiteral("k2"));
        QTRY_COMPARE(ecToastText(), QStringLiteral("收藏成功"));
        QTRY_COMPARE(card(1)->titleView()->collectionBtn()->text(), QStringLiteral("4"));
    }

    void unfoldingReloadsTheCard()
    {
        // Twelve lines are enough for the card to fold the text and offer the "全文" button.
        QString text;
        for (int line = 1; line <= 12; ++line)
            text += QStringLiteral("第%1行文案\n").arg(line);
        ECMContentMaterialVC *page = openOn(material("f1", {{"shareContent", text}}));
        QVERIFY(page);
        ECMContentMaterialCell *card = firstCard(page);
        QVERIFY(card);
        // The height is taken before the tap, since growth of the row is the sign that the table
        // measured it again and did not merely redraw the text.
        const double folded = table(page)->rectForRowAtIndexPath({0, 0}).height();
        QPushButton *fold = card->textView()->foldBtn();
        QCOMPARE(fold->text(), QStringLiteral("全文"));
        QN_TAP(fold);
        QTRY_VERIFY(table(page)->rectForRowAtIndexPath({0, 0}).height() > folded);
        card = firstCard(page);
        QVERIFY(card);
        QTRY_VERIFY(!card->textView()->foldBtn()->isVisible());
        // The open state is kept in the record and not only in the card, so it is still known when
        // the row is filled again.
        QVERIFY(page->viewModel()->materialAt(0)->isOpening);
    }

    void openedFromShareLoadsAtOnceWithItsQuery()
    {
        gateway().setFixture(kListApi, listAnswer(materials(1, 3), 3));
        // The preset query must reach the request unchanged, numbers still as numbers and nothing
        // added; the comparison further down is on the whole object.
        const QVariantMap query{{"relatedType", 1}, {"relatedDataCategory", 2}, {"relatedDataId", "g-88"}};
        ECMContentMaterialVC *page = open({{"viewModel.queryParameter", query},
                                           {"viewModel.cyclicQuestId", 77},
                                           {"viewModel.isFromShare", true}});
        QVERIFY(page);
        QCOMPARE(nav()->navigationBar()->title(), QStringLiteral("内容素材"));
        QTRY_COMPARE(table(page)->numberOfSections(), 3);
        QCOMPARE(table(page)->numberOfRowsInSection(0), 1);
        QCOMPARE(page->viewModel()->cyclicQuestId, 77);
        const QList<QJsonObject> sent = listRequests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().value("queryParameter").toObject(),
                 QJsonObject({{"relatedType", 1}, {"relatedDataCategory", 2}, {"relatedDataId", "g-88"}}));
        // The page number travels under two keys, pageIndex and pageNum, and both have to hold it.
        // The same pair is checked again for page 2 in the paging case.
        QCOMPARE(sent.first().value("pageIndex").toInteger(), 1);
        QCOMPARE(sent.first().value("pageNum").toInteger(), 1);
        QCOMPARE(sent.first().value("pageSize").toInteger(), 10);
        // Three of three: no more to load.
        QTRY_VERIFY(!table(page)->refreshHeader()->isRefreshing());
        // When the first page already holds everything, here 3 of 3, the footer is hidden.
        QVERIFY(table(page)->refreshFooter()->isRefreshHidden());
    }

    // Three materials shown, then pulled down for a first page the list cannot read: told, the
    // cards stay, no "暂无内容素材" and no card of a material the answer does not hold.
    void refreshIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("内容素材数据有误，请稍后重试")); }
    void refreshIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        gateway().setFixture(kListApi, listAnswer(materials(1, 3), 3));
        ECMContentMaterialVC *page = open({{"viewModel.isFromShare", true}});
        QVERIFY(page);
        QTRY_VERIFY(table(page)->numberOfSections() == 3 && settled() && !table(page)->refreshHeader()->isRefreshing());
        // Set after the first load, so the good answer fills the list and only the refresh meets
        // the bad one. `kind` is an index into the helper's list of faults.
        gateway().setBehaviour(kListApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        if (!pullDown(page))
            return;
        QTRY_VERIFY(listRequests().size() == 2 && QNTestTransfers::running() == 0
                    && !table(page)->refreshHeader()->isRefreshing());
        gateway().clearBehaviours();
        QVERIFY(QNTestToast::consume(message));
        // The cards of the earlier answer must stand: three sections, still beginning with m1, and
        // no empty state over them.
        QCOMPARE(table(page)->numberOfSections(), 3);
        QCOMPARE(page->viewModel()->materialAt(0)->ID, QStringLiteral("m1"));
        QCOMPARE(emptyText(page), QString());
    }

    // A material that leaves out all but its id is a material: its card shows, nothing told.
    void sparseMaterialIsShown()
    {
        // Every field but the id is missing, and the total of 1 agrees with the one entry. The
        // limit between a sparse record and an unreadable answer is what this case holds fast.
        gateway().setFixture(kListApi, listAnswer(QJsonArray{QJsonObject{{"id", "m9"}}}, 1));
        ECMContentMaterialVC *page = open({{"viewModel.isFromShare", true}});
        QVERIFY(page);
        QTRY_VERIFY(table(page)->numberOfSections() == 1 && settled() && !table(page)->refreshHeader()->isRefreshing());
        QCOMPARE(page->viewModel()->materialAt(0)->ID, QStringLiteral("m9"));
        QVERIFY(!QNTestToast::shown(QStringLiteral("内容素材数据有误，请稍后重试")));
    }

    void withoutShareWaitsForAPull()
    {
        gateway().setFixture(kListApi, listAnswer({}, 0));
        // isFromShare is left out, and that alone is what keeps the page from loading. The query
        // is given all the same and has to be kept for the later pull.
        ECMContentMaterialVC *page = open({{"viewModel.queryParameter", QVariantMap{{"relatedDataId", "g-1"}}}});
        QVERIFY(page);
        // Waiting first gives a wrongly started load time to show up; checked straight after
        // opening, the empty request list would prove little.
        QTRY_VERIFY(settled());
        QVERIFY(listRequests().isEmpty());
        QCOMPARE(table(page)->numberOfSections(), 0);
        QVERIFY(!table(page)->refreshHeader()->isRefreshing());

        if (!pullDown(page))
            return;
        QTRY_COMPARE(listRequests().size(), 1);
        QCOMPARE(listRequests().first().value("queryParameter").toObject(), QJsonObject({{"relatedDataId", "g-1"}}));
        QTRY_COMPARE(emptyText(page), QStringLiteral("暂无内容素材"));
        QVERIFY(!table(page)->refreshHeader()->isRefreshing());
    }

    void pagesUntilTheFooterSaysNoMore()
    {
        // Ten of twelve: a full page of the size the list asks for, with two materials left, so
        // the footer must show and be idle.
        gateway().setFixture(kListApi, listAnswer(materials(1, 10), 12));
        ECMContentMaterialVC *page = open({{"viewModel.isFromShare", true}});
        QVERIFY(page);
        QTRY_COMPARE(table(page)->numberOfSections(), 10);
        QNRefreshFooter *footer = table(page)->refreshFooter();
        QTRY_VERIFY(!footer->isRefreshHidden());
        QCOMPARE(footer->state(), QNRefreshFooter::State::Idle);

        // The fixed answer does not look at the page number asked for, so the case itself has to
        // swap in the second page before pulling.
        gateway().setFixture(kListApi, listAnswer(materials(11, 2), 12));
        if (!pullUp(page))
            return;
        QTRY_COMPARE(table(page)->numberOfSections(), 12);
        QCOMPARE(listRequests().size(), 2);
        QCOMPARE(listRequests().last().value("pageIndex").toInteger(), 2);
        QCOMPARE(listRequests().last().value("pageNum").toInteger(), 2);
        // With 12 of 12 loaded the footer changes to its no-more state. Place 10 holding m11 shows
        // that the new page was added behind m10 and did not replace the first.
        QTRY_COMPARE(footer->state(), QNRefreshFooter::State::NoMoreData);
        QCOMPARE(page->viewModel()->materialAt(10)->ID, QStringLiteral("m11"));

        // A pull from the top starts over: the first page replaces the rows.
        gateway().setFixture(kListApi, listAnswer(materials(1, 10), 12));
        // After the pull up the list stands near its end. It has to be back at the top, or the
        // swipe down would scroll the rows and not reach the header.
        table(page)->setContentOffsetY(0);
        if (!pullDown(page))
            return;
        QTRY_COMPARE(listRequests().size(), 3);
        QCOMPARE(listRequests().last().value("pageIndex").toInteger(), 1);
        // Falling from 12 to 10 shows replacement, not appending, and the footer has to leave its
        // no-more state since two materials are again to come.
        QTRY_COMPARE(table(page)->numberOfSections(), 10);
        QTRY_COMPARE(footer->state(), QNRefreshFooter::State::Idle);
    }

    // The host's options after each first load: those of the latest successful answer, also
    // after a failed load; none before any success.
    void hostGetsTheLatestOptions()
    {
        auto *host = m_stage.push(new ECMContentMaterialSearchViewController);
        QTRY_VERIFY(settled());
        ECMContentMaterialVC *list = host->listVc();
        QStringList media;
        QList<qint64> orders;
        int calls = 0;
        // The lists are emptied at each call, so they show what the latest call brought. `calls`
        // is needed besides, to tell a call with no options from no call at all.
        list->getDataSourceBlock = [&](const QList<ECMContentMaterialMediaListItemModelPtr> &mediaList,
                                       const QList<ECMContentMaterialOrderByListItemModelPtr> &orderByList) {
            ++calls;
            media.clear();
            orders.clear();
            for (const auto &option : mediaList)
                media.append(option->name);
            for (const auto &option : orderByList)
                orders.append(option->code);
        };
        // `times` limits the failure to one request, so the next load succeeds without the
        // behaviour being cleared.
        gateway().setBehaviour(kListApi, {.errcode = "500", .errmsg = QStringLiteral("服务繁忙"), .times = 1});
        list->reloadTableView();
        QTRY_COMPARE(calls, 1);
        QVERIFY(media.isEmpty() && orders.isEmpty());
        QVERIFY(QNTestToast::consume(QStringLiteral("服务繁忙")));
        QTRY_COMPARE(emptyText(list), QStringLiteral("暂无内容素材"));

        // The same list object is loaded again, so the third, failing load has earlier options and
        // rows to fall back on.
        gateway().setFixture(kListApi, listAnswer(materials(1, 2), 2));
        list->reloadTableView();
        QTRY_COMPARE(calls, 2);
        QCOMPARE(media, QStringList({"图片", "视频"}));
        QCOMPARE(orders, QList<qint64>({1, 2}));
        QCOMPARE(table(list)->numberOfSections(), 2);

        gateway().setBehaviour(kListApi, {.errcode = "500", .errmsg = QStringLiteral("服务繁忙"), .times = 1});
        list->reloadTableView();
        QTRY_COMPARE(calls, 3);
        // The failed answer brings no options of its own; these are the ones remembered from the
        // second load.
        QCOMPARE(media, QStringList({"图片", "视频"}));
        QCOMPARE(orders, QList<qint64>({1, 2}));
        // The rows loaded before stay.
        QCOMPARE(table(list)->numberOfSections(), 2);
    }

    void searchSendsTheKeywordAlone_data()
    {
        // `sent` separates keywords that make a request from those that only empty the list. Two
        // spaces count as a keyword because the text is not trimmed, while the word "null" is
        // treated like an empty field.
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("sent");
        QTest::newRow("keyword") << QStringLiteral("春季") << true;
        QTest::newRow("spaces are sent as typed") << QStringLiteral("  ") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("the text null") << QStringLiteral("null") << false;
    }
    void searchSendsTheKeywordAlone()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, sent);
        gateway().setFixture(kListApi, listAnswer(materials(1, 2), 2));
        QWidget *made = QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECMContentMaterialSearchViewController"),
                                                          true, {});
        auto *page = qobject_cast<ECMContentMaterialSearchViewController *>(made);
        QVERIFY(page);
        QTRY_VERIFY(QNTestNavigation::reachedTop(*nav(), page, 10000));
        QCOMPARE(nav()->navigationBar()->title(), QStringLiteral("内容素材"));
        QTRY_VERIFY(settled());
        // Opening sends nothing, shows no rows and leaves the field unfocused.
        QVERIFY(listRequests().isEmpty());
        QCOMPARE(table(page->listVc())->numberOfSections(), 0);
        QVERIFY(!page->searchBar()->textField()->hasFocus());
        QCOMPARE(page->searchBar()->textField()->placeholderText(), QStringLiteral("请输入素材关键字"));

        // A first search fills the list; then the keyword of this row.
        QN_TYPE(page->searchBar()->textField(), QStringLiteral("新品"));
        QN_TAP(page->searchBar()->searchButton());
        // The rows from this first search matter for the keywords that are not sent: going from 2
        // sections to 0 is visible, whereas an empty list staying empty would prove nothing.
        QTRY_COMPARE(table(page->listVc())->numberOfSections(), 2);
        QCOMPARE(listRequests().size(), 1);
        QCOMPARE(listRequests().last().value("queryParameter").toObject(), QJsonObject({{"search", "新品"}}));

        // Typing an empty text would leave "新品" in the field, so it is selected and deleted by
        // keys instead.
        if (keyword.isEmpty()) {
            QN_TAP(page->searchBar()->textField());
            QN_KEY(page->searchBar()->textField(), Qt::Key_A, Qt::ControlModifier);
            QN_KEY(page->searchBar()->textField(), Qt::Key_Backspace);
        } else {
            QN_TYPE(page->searchBar()->textField(), keyword);
        }
        // The first search went through the button, this one through the Return key, so both ways
        // of starting a search are covered.
        QN_KEY(page->searchBar()->textField(), Qt::Key_Return);
        if (sent) {
            QTRY_COMPARE(listRequests().size(), 2);
            QCOMPARE(listRequests().last().value("queryParameter").toObject(), QJsonObject({{"search", keyword}}));
            // A new keyword begins again at page 1, whatever was loaded for the one before.
            QCOMPARE(listRequests().last().value("pageIndex").toInteger(), 1);
            QTRY_VERIFY(settled());
            QCOMPARE(table(page->listVc())->numberOfSections(), 2);
        } else {
            // The list is emptied without asking the server: the request count stays at 1, checked
            // after settling so that a late request would still be seen.
            QTRY_COMPARE(table(page->listVc())->numberOfSections(), 0);
            QTRY_VERIFY(settled());
            QCOMPARE(listRequests().size(), 1);
        }
    }

    // The library's own answer: the materials whose title or text holds the keyword, newest first.
    void searchListsTheKeywordsMaterials()
    {
        // No answer is fixed here, so the keyword is really matched by the library. Its two hits
        // fit on one page, hence the hidden footer.
        auto *page = m_stage.push(new ECMContentMaterialSearchViewController);
        QTRY_VERIFY(settled());
        QN_TYPE(page->searchBar()->textField(), QStringLiteral("视频"));
        QN_KEY(page->searchBar()->textField(), Qt::Key_Return);
        ECMContentMaterialVC *list = page->listVc();
        QTRY_COMPARE(table(list)->numberOfSections(), 2);
        ECMContentMaterialCell *card = firstCard(list);
        QVERIFY(card);
        QCOMPARE(card->titleView()->titleLabel()->text(), QStringLiteral("新品开箱视频"));
        QCOMPARE(list->viewModel()->materialAt(1)->title, QStringLiteral("穿搭小视频"));
        QVERIFY(table(list)->refreshFooter()->isRefreshHidden());
        QVERIFY(!list->isLoadingShown());
    }

    // A second keyword while the first one's answer is still on its way is asked at once.
    void secondSearchDoesNotWaitForTheFirst()
    {
        auto *page = m_stage.push(new ECMContentMaterialSearchViewController);
        QTRY_VERIFY(settled());
        gateway().setBehaviour(kListApi, {.hold = true});
        QN_TYPE(page->searchBar()->textField(), QStringLiteral("新品"));
        QN_TAP(page->searchBar()->searchButton());
        QTRY_COMPARE(gateway().heldCount(kListApi), 1);
        QN_TYPE(page->searchBar()->textField(), QStringLiteral("秋装"));
        QN_TAP(page->searchBar()->searchButton());
        // Two requests held together prove that the second left while the first was still
        // unanswered; a list that waited its turn would stay at 1.
        QTRY_COMPARE(gateway().heldCount(kListApi), 2);
        QCOMPARE(listRequests().last().value("queryParameter").toObject(), QJsonObject({{"search", "秋装"}}));
        QCOMPARE(listRequests().last().value("pageIndex").toInteger(), 1);
        gateway().setFixture(kListApi, listAnswer(materials(1, 1), 1));
        gateway().clearBehaviours();
        QTRY_VERIFY(settled());
        QTRY_VERIFY(!table(page->listVc())->refreshHeader()->isRefreshing());
        // One section is the result expected at the end: the rows of the two searches must not
        // pile up.
        QCOMPARE(table(page->listVc())->numberOfSections(), 1);
    }

    // Emptying the list while a search is on its way: the late answer shows nothing.
    void emptiedListDropsTheSearchOnItsWay()
    {
        // Two materials are ready for the held search. If its late answer were used, two sections
        // would appear, so the 0 at the end has meaning.
        gateway().setFixture(kListApi, listAnswer(materials(1, 2), 2));
        auto *page = m_stage.push(new ECMContentMaterialSearchViewController);
        QTRY_VERIFY(settled());
        gateway().setBehaviour(kListApi, {.hold = true});
        QN_TYPE(page->searchBar()->textField(), QStringLiteral("新品"));
        QN_TAP(page->searchBar()->searchButton());
        QTRY_COMPARE(gateway().heldCount(kListApi), 1);
        // With the field cleared, the tap on the search button empties the list and sends nothing,
        // which is why the request count below is still 1.
        QN_TAP(page->searchBar()->textField());
        QN_KEY(page->searchBar()->textField(), Qt::Key_A, Qt::ControlModifier);
        QN_KEY(page->searchBar()->textField(), Qt::Key_Backspace);
        QN_TAP(page->searchBar()->searchButton());
        // Released only after the list was emptied; this order is the whole point of the case. The
        // list has to know that the answer belongs to a search no longer wanted.
        gateway().release(kListApi);
        QTRY_VERIFY(settled());
        QTRY_VERIFY(!table(page->listVc())->refreshHeader()->isRefreshing());
        QCOMPARE(table(page->listVc())->numberOfSections(), 0);
        QCOMPARE(listRequests().size(), 1);
    }
};

// The test class is declared in this source file, so the moc output included below it is needed:
// without it Q_OBJECT has no definitions to link with and the slots could not be found and run.
QN_TEST_MAIN(tst_ECMContentMaterialList)
#include "tst_ECMContentMaterialList.moc"

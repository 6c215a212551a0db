// The group-buy poster pages against the sandbox gateway, by taps: the activity sheet's poster
// items opening the activity poster page on their tab with the server's watermark posters (both
// tabs, or the single title when only one poster came), a poster saved to the album; the store
// sheet's poster items opening the store's code card; the poster request's parameters; and a
// forged poster request for another community's activity refused.

#include "QNTestMain.h"
#include "ECGetWateMarkViewModel.h"
#include "ECGroupBuyActivityList.h"
#include "ECGroupBuyActivityListCell.h"
#include "ECGroupBuyActivityShareView.h"
#include "ECGroupBuyShareController.h"
#include "ECGroupBuyShareQRCodeController.h"
#include "ECGroupBuyShareQRCodeViewModel.h"
#include "ECGroupShopShareQRCodeController.h"
#include "ECScrollImageBaseView.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "QNRoundedBox.h"
#include "PhotoAlbum.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxGroupBuyActivities.h"
#include "Target_VAVIrezorir_GroupBuy.h"
#include "VAVIrezorir_GroupBuyModule.h"
#include "QNMainWindow.h"

#include <QGraphicsEffect>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// The rights the store acts with, separated by ";". init hands them over before each test, so no
// test depends on rights left by another.
const QString kPosterFlowRights = QStringLiteral("App#work;zoDud#work.communityshop#all;zoDud#work.groupactivity#all");
} // namespace

// Drives the poster pages the way a user reaches them: a target action opens a list or a sheet,
// taps lead on to the poster page, and the checks read what that page shows. The harness, the
// gateway and the module are set up once, while init and cleanup reset the stage around each test
// row. Since pages, answers and pictures arrive through the event loop, nearly every step waits
// for its state before the next tap. Two tests, on the card's look and on the request parameters,
// need no page.
class tst_ECGroupBuyPosterFlow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // The page the activity list is opened from. As a QPointer it turns null when the widget is
    // deleted, so it cannot dangle after a reset.
    QPointer<QWidget> m_start;
    // A view into the album that init hands over to PhotoAlbum, which owns it. Don't delete it
    // here.
    platform::MemoryPhotoAlbum *m_album = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // Concerns the main navigation only. The sheet has a stack of its own, for which stackSettled
    // is used.
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // Returns the first visible T anywhere below the window, or null. Hidden pages may still exist
    // as children, so finding one is not enough. Meant to be polled inside a wait, since a page
    // may appear later or go away.
    template<class T>
    T *visible() const
    {
        for (auto *page : m_stage.window()->findChildren<T *>())
            if (page->isVisible())
                return page;
        return nullptr;
    }
    // The sheet's item titled `title`, tapped as a user does.
    bool tapItem(ECGroupBuyShareController *sheet, const QString &title)
    {
        const QList<QNShareItemModel> items = sheet->shownItems();
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i).title != title)
                continue;
            QWidget *button = sheet->shareBGView()->itemViews().value(i)->itemButton();
            return button && QNTestInput::tap(button);
        }
        return false;
    }
    // The sheet's own stack has ended its push, as a user waits before tapping back.
    static bool stackSettled(QWidget *page)
    {
        QNNavigationViewController *stack = QNNavigationViewController::navigationControllerOf(page);
        return stack && !stack->viewTransitionInProgress() && !stack->isTransitionRunning() && stack->topViewController() == page;
    }
    static QStringList titlesOf(const QList<QNShareItemModel> &items)
    {
        QStringList titles;
        for (const QNShareItemModel &item : items)
            titles << item.title;
        return titles;
    }
    // The activity sheet of a solitaire's activity opened from the activity list's share button.
    ECGroupBuyShareController *activitySheet(const QString &activityId)
    {
        Target_VAVIrezorir_GroupBuy target;
        target.Action_BuyActivityVC({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        ECGroupBuyActivityList *list = nullptr;
        // A row in the model is not enough: its cell must exist as well. Waiting for the running
        // transfers to end matters too, since a late answer could change the rows between finding
        // the cell and tapping it.
        if (!QNTestRunner::waitFor([&] {
                list = visible<ECGroupBuyActivityList>();
                return list && settled() && !list->isLoadingShown() && QNTestTransfers::running() == 0
                       && list->viewModel()->rowOfActivity(activityId) >= 0
                       && list->cellOfSection(int(list->viewModel()->rowOfActivity(activityId)));
            }))
            return nullptr;
        if (!QNTestInput::tap(list->cellOfSection(int(list->viewModel()->rowOfActivity(activityId)))->cellTitleBtn()))
            return nullptr;
        ECGroupBuyShareController *sheet = nullptr;
        QNTestRunner::waitFor([&] {
            return (sheet = visible<ECGroupBuyShareController>()) && !sheet->shownItems().isEmpty() && !sheet->isLoadingShown();
        });
        return sheet;
    }

private slots:
    // The stage must start first, because the business is registered on its gateway, and it needs
    // the temporary folder to be valid.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        PZAnimationClock::setInstant(true);
        VAVIrezorir_GroupBuyModule::registerModule();
    }
    // The album instance is shared by the whole process, so it is taken out before the stage is
    // closed.
    void cleanupTestCase()
    {
        platform::PhotoAlbum::setInstance(nullptr);
        m_stage.finish();
    }
    // Runs before each data row, not only once for each test function. The stage is reset first,
    // then the sandbox activities, the acting store and the scene setting, and the start page is
    // pushed last, onto the clean stack.
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
        m_stage.gateway()->service<SandboxGroupBuyActivities>().reset();
        ECTestStore::actAsCounter(*m_stage.gateway());
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kPosterFlowRights);
        QNUserDefaults::setStr(QStringLiteral("4"), QString::fromLatin1(ECStoreSceneTypeKey));
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        // The pointer is taken before the move, which leaves the unique_ptr empty. A new album for
        // each row means that written counts the saves of that row alone.
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    // Also runs after a failed test, so the sheet may or may not be open. It is closed and the
    // transfers are left to end before the reset, so that a late answer does not reach the next
    // test.
    void cleanup()
    {
        if (auto *sheet = visible<ECGroupBuyShareController>())
            sheet->showAnimate(false);
        QTRY_VERIFY(!visible<ECGroupBuyShareController>());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(m_stage.reset());
    }

    // The community store's code card: a white card rounded 5 that clips nothing, with a soft
    // shadow of "D6D2E4" at 0.6, 5 down, over 35.
    void codeCardLooks()
    {
        std::unique_ptr<ECGroupBuyActivityShareView> card(ECGroupBuyActivityShareView::loadView());
        card->resize(300, 300);
        PZImageView *image = card->imageView();
        const QNRoundedBox *box = QNRoundedBox::of(image);
        QVERIFY(box);
        QCOMPARE(box->look().radius, 5.0);
        QVERIFY(!box->look().clip);
        QCOMPARE(box->look().fill, QColor(Qt::white));
        // The cast gives null both when there is no effect and when it is of another kind, so the
        // next check covers both.
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(image->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->offset(), QPointF(0, 5));
        QCOMPARE(shadow->blurRadius(), 35.0);
        // rgb() leaves the alpha out, so the opacity is compared on its own, with a small
        // tolerance because QColor stores it as a whole number.
        QCOMPARE(shadow->color().rgb(), QColor(0xD6, 0xD2, 0xE4).rgb());
        QVERIFY(qAbs(shadow->color().alphaF() - 0.6) < 0.01);
    }

    void posterParams_data()
    {
        QTest::addColumn<QVariantMap>("extra");
        QTest::addColumn<QVariantMap>("expected");
        const QVariantMap common{{"activityType", 1}, {"activityId", 42002}, {"bizId", 42002}, {"from", "groupBuy"},
                                 {"scene", "groupBuy"}, {"waterMarkCode", "GB_ACTIVITY"}};
        // A store in the extra information appears twice: inside communityExtraInfo and, as text,
        // at the top level. A blank one keeps communityExtraInfo but adds no top-level storeId,
        // and empty extra information adds neither key.
        QVariantMap withStore = common;
        withStore.insert("communityExtraInfo", QVariantMap{{"storeId", 7030}, {"grouponId", "G42002"}});
        withStore.insert("storeId", "7030");
        QVariantMap blankStore = common;
        blankStore.insert("communityExtraInfo", QVariantMap{{"storeId", ""}});
        QTest::newRow("store as a number") << QVariantMap{{"storeId", 7030}, {"grouponId", "G42002"}} << withStore;
        QTest::newRow("blank store") << QVariantMap{{"storeId", ""}} << blankStore;
        QTest::newRow("no extra information") << QVariantMap() << common;
    }
    void posterParams()
    {
        QFETCH(QVariantMap, extra);
        const QVariantMap params =
            ECGroupBuyShareQRCodeViewModel::posterParams(42002, 1, QStringLiteral("groupBuy"), QStringLiteral("GB_ACTIVITY"), extra);
        QFETCH(QVariantMap, expected);
        // A QVariantMap sorts its keys, so the order of insertion plays no part. This check also
        // catches surplus keys, which the loop over the expected ones would not see.
        QCOMPARE(params.keys(), expected.keys());
        // Values are compared as text, so 42002 and "42002" are equal. For the nested map toString
        // gives an empty text, and its storeId stands in; for a plain value that second part is
        // empty.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(params.value(it.key()).toString() + params.value(it.key()).toMap().value("storeId").toString(),
                     it.value().toString() + it.value().toMap().value("storeId").toString());
    }

    // A started solitaire has both posters: the tapped item chooses the tab first shown.
    void activityPosterTabs_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("poster");
        // Tab 1 belongs to the mini-program poster and tab 2 to the official-account one. The
        // tapped item must decide the first tab, although the answer brings both posters.
        QTest::newRow("小程序海报") << "小程序海报" << 1 << "gb_poster_xcx.png";
        QTest::newRow("二维码海报") << "二维码海报" << 2 << "gb_poster_h5.png";
    }
    void activityPosterTabs()
    {
        ECGroupBuyShareController *sheet = activitySheet(QStringLiteral("42002"));
        QVERIFY(sheet);
        QFETCH(QString, item);
        QVERIFY(tapItem(sheet, item));
        ECGroupBuyShareQRCodeController *page = nullptr;
        // The page shows up before its posters do. hasMarkModel tells that the poster answer is
        // in, and the checks on tabs and addresses depend on it.
        QTRY_VERIFY((page = visible<ECGroupBuyShareQRCodeController>()) && page->hasMarkModel());
        QFETCH(int, tab);
        QCOMPARE(page->args().activityId, 42002);
        QTRY_COMPARE(page->viewModel()->tabType, tab);
        QTRY_VERIFY(page->miniProgramsButton()->isVisible() && page->officicalAccountButton()->isVisible());
        QVERIFY(!page->titleView()->isVisible());
        QFETCH(QString, poster);
        // The address goes on after the file name with a query that carries bizId, so contains is
        // used and not endsWith.
        QVERIFY(page->shownPosterUrl().contains(poster));
        QVERIFY(page->shownPosterUrl().contains(QStringLiteral("bizId=42002")));
        // The other tab by a tap, then the poster on show saved.
        QN_TAP(tab == 1 ? page->officicalAccountButton() : page->miniProgramsButton());
        QTRY_COMPARE(page->viewModel()->tabType, tab == 1 ? 2 : 1);
        // The new tab's picture has to be loaded before the save below, as that picture is what
        // goes into the album.
        QTRY_VERIFY(!page->imageView()->scrollImage().isNull());
        // The poster 25 points in from either side of the page.
        const QRect posterArea(page->imageView()->mapTo(page, QPoint(0, 0)), page->imageView()->size());
        QCOMPARE(posterArea.left(), 25);
        QCOMPARE(posterArea.width(), page->width() - 50);
        QWidget *save = nullptr;
        const QList<QNShareItemView *> views = page->shareBGView()->itemViews();
        // The item is found by its title among the visible views, so the test does not depend on
        // its position in the row.
        for (QNShareItemView *view : views)
            if (view->isVisible() && view->itemTitleLabel()->text() == QStringLiteral("保存图片"))
                save = view->itemButton();
        QVERIFY(save);
        QN_TAP(save);
        QTRY_COMPARE(m_album->written.size(), 1);
        QTRY_VERIFY(!page->isLoadingShown());
        QTRY_VERIFY(stackSettled(page));
        QN_TAP(page->backButton());
        QTRY_VERIFY(!visible<ECGroupBuyShareQRCodeController>());
        // Going back leads to the sheet and not to the list, because the poster page was pushed
        // onto the sheet's own stack.
        QVERIFY(visible<ECGroupBuyShareController>());
    }

    // What the poster answer holds decides between the two tabs and the single title; an empty
    // text counts as a poster sent.
    void posterAnswerDecidesTheTabs_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("single");
        QTest::newRow("only the mini-program poster")
            << QJsonObject{{"xcxWaterMarkUrl", "http://127.0.0.1/download/cm_poster_xcx.png"}} << true;
        // The key is present with an empty text, and that alone keeps both tabs. A check for a
        // non-empty address would wrongly fall back to the single title.
        QTest::newRow("an empty official-account poster")
            << QJsonObject{{"xcxWaterMarkUrl", "http://127.0.0.1/download/cm_poster_xcx.png"}, {"h5WaterMarkUrl", ""}} << false;
    }
    void posterAnswerDecidesTheTabs()
    {
        QFETCH(QJsonObject, answer);
        // Set before the sheet is opened, so that it is in place when the poster page sends its
        // request. The answer is wrapped in the usual success envelope.
        m_stage.gateway()->setFixture(QStringLiteral("ZODud.Nav.Ext.getWaterMark"),
                                      QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", answer}});
        ECGroupBuyShareController *sheet = activitySheet(QStringLiteral("42002"));
        QVERIFY(sheet);
        QVERIFY(tapItem(sheet, QStringLiteral("小程序海报")));
        ECGroupBuyShareQRCodeController *page = nullptr;
        QTRY_VERIFY((page = visible<ECGroupBuyShareQRCodeController>()) && page->hasMarkModel());
        QFETCH(bool, single);
        QTRY_COMPARE(page->titleView()->isVisible(), single);
        if (single)
            QCOMPARE(page->titleLabel()->text(), QStringLiteral("小程序"));
        else
            QVERIFY(page->officicalAccountButton()->isVisible());
        // Both rows start on tab 1, since the mini-program item was tapped; the missing poster
        // changes the heading, not the tab.
        QCOMPARE(page->viewModel()->tabType, 1);
        m_stage.gateway()->clearFixtures();
    }

    void storeCodes_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("code");
        QTest::newRow("小程序海报") << "小程序海报" << 1 << "cm_goods_c.png";
        QTest::newRow("二维码海报") << "二维码海报" << 2 << "cm_goods_b.png";
    }
    void storeCodes()
    {
        Target_VAVIrezorir_GroupBuy target;
        // The store's sheet opens directly from the action with no parameters, so neither the
        // activity list nor m_start is involved.
        target.Action_CommunityShopVC({});
        ECGroupBuyShareController *sheet = nullptr;
        QTRY_VERIFY((sheet = visible<ECGroupBuyShareController>()) && !sheet->shownItems().isEmpty() && !sheet->isLoadingShown());
        QFETCH(QString, item);
        QVERIFY(tapItem(sheet, item));
        ECGroupShopShareQRCodeController *page = nullptr;
        QTRY_VERIFY((page = visible<ECGroupShopShareQRCodeController>()) && settled());
        QFETCH(int, tab);
        QTRY_COMPARE(page->viewModel()->tabType, tab);
        QFETCH(QString, code);
        // The tab chooses the picture: tab 1 shows cm_goods_c.png and tab 2 cm_goods_b.png. Here
        // the address ends with the file name.
        QVERIFY(page->shownCodeUrl().endsWith(code));
        QVERIFY(page->shareQRCodeView()->isVisible());
        QTRY_VERIFY(!page->shareQRCodeView()->imageView()->image().isNull());
        QStringList titles = titlesOf(ECGroupBuyShareQRCodeViewModel::shareItems(true));
        QCOMPARE(titles, (QStringList{"保存图片", "微信好友", "朋友圈"}));
        QTRY_VERIFY(stackSettled(page));
        QN_TAP(page->backButton());
        QTRY_VERIFY(!visible<ECGroupShopShareQRCodeController>());
    }

    // Another community's activity gets no poster, whatever the body names.
    void forgedPosterRefused()
    {
        QString failure;
        bool answered = false;
        ECGetWateMarkViewModel::getWateMarkWithParam(
            ECGroupBuyShareQRCodeViewModel::posterParams(42901, 1, QStringLiteral("groupBuy"), QStringLiteral("GB_ACTIVITY"),
                                                         {{"storeId", "7030"}}),
            [&](const QVariantMap &) { answered = true; }, [&](const QString &message) { failure = message; });
        // Waits for either callback, so a poster wrongly given ends the wait at once and fails on
        // the next check, not by running out of time.
        QTRY_VERIFY(!failure.isEmpty() || answered);
        QVERIFY(!answered);
        QCOMPARE(failure, QStringLiteral("活动不存在或不属于当前社区"));
    }
};

QN_TEST_MAIN(tst_ECGroupBuyPosterFlow)
#include "tst_ECGroupBuyPosterFlow.moc"

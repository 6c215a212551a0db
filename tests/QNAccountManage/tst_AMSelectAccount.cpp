// The chosen-account record and the store list against the sandbox gateway: what a choice
// stores and hands to the session for each kind of account (store, organisation with and
// without a default node, unsupported business line, failed node request), which rows show the
// expiry tag and the checkmark, and the page's list, empty state, toasts and taps.

#include "QNTestMain.h"
#include "AMNetworkService.h"
#include "AMSelAccountModel.h"
#include "AMSelectAccountTVCell.h"
#include "AMSelectAccountVC.h"
#include "AMSelectAccountViewModel.h"
#include "AMUserInfoModel.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkDomainModel.h"
#include "PZStorageNotice.h"
#include "PZToastOverlay.h"
#include "QNAccountManageRoutes.h"
#include "QNBarButtonItem.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestStorage.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The list is addressed by a path and the default node by a dotted name; the gateway takes either
// form as the key for its behaviours, fixtures and request counts.
const QString kListRoute = QStringLiteral("/manage/userV2/queryMerchantList");
const QString kNodeRoute = QStringLiteral("QNMerchantCenter.workbench.getDefaultNode");
// Expected in two places: as the message of a refused choice and as the toast on the page.
const QString kUnsupported = QStringLiteral("暂不支持登录此业务，敬请期待~");
const QString kStorageNotice = QStringLiteral("数据未能保存，请检查存储空间或数据目录权限");

AMSelAccountModel listedAccount(const QVariantMap &fields)
{
    return AMSelAccountModel::fromRecord(fields);
}

// Has no bosId, which is what makes it a plain store. Its pid 3001 is also the first row of the
// gateway's list, so saving this record makes that row the account in use.
AMSelAccountModel storeAccount()
{
    return listedAccount({{"pid", "3001"}, {"merchantName", "测试工作台小店"}, {"bizSign", "KJMainApp"},
                    {"solutionId", "5001"}, {"logo", "https://img.example.com/3001.png"}, {"isEffective", true}});
}

// The bosId decides what the gateway answers to the node request: "8002" brings node 7002, "8999"
// an answer without a node. typeDescription is filled so that a case can check that it is not kept
// in the stored choice.
AMSelAccountModel organisation(const QString &bosId)
{
    return listedAccount({{"pid", "3002"}, {"bosId", bosId}, {"merchantName", "测试连锁集团"}, {"bizSign", "KJMainApp"},
                    {"solutionId", "5002"}, {"logo", "https://img.example.com/3002.png"},
                    {"typeDescription", "集团版"}, {"isEffective", true}});
}
} // namespace

// The cases work at three levels: the stored record alone, a choice made through the view model
// with choose(), and the page opened with openList() and tapped. All share the user defaults, the
// network session and the gateway's counters, which outlive a case, so init() has to clear each of
// them.
class tst_AMSelectAccount : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir so that it is destroyed first, while the directory it was started with
    // still exists.
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;
    QNNavigationViewController *m_nav = nullptr;
    QObject m_observer;
    // Number of account-change notifications since init(). A completed choice adds one; a refused
    // choice, or a tap on the account in use, must leave it at 0.
    int m_changes = 0;

    // The done flag separates a callback that has not run yet from one that reported failure,
    // since success is false in both.
    struct Outcome
    {
        bool done = false;
        bool success = false;
        QString message;
    };

    // Turns the asynchronous choice into a call that returns its result by waiting until the
    // callback has filled in the outcome.
    Outcome choose(const AMSelAccountModel &chosen)
    {
        Outcome outcome;
        AMSelectAccountViewModel::didSelectAccountMode(chosen, [&outcome](bool success, const QString &message) {
            outcome = {true, success, message};
        });
        // QTRY macros leave the enclosing function with a plain return on failure, which does not
        // compile in a function that returns a value. The lambda gives them a void function; after
        // a timeout the failure is recorded and choose() still returns, with done false.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done, QNTestRunner::kPatienceMs); }();
        return outcome;
    }

    // Some organisation's node left in the session by an earlier choice.
    static void putEarlierNode()
    {
        // The values differ from all that the gateway's nodes bring, so a test can tell a node
        // that was replaced or cleared from one that was left behind.
        QNNetworkGlobal::sharedInstance().setVid("old-vid", "旧节点", "9", "1,old-vid", "门店", "old-merchant");
    }

    // A root page with the store list pushed on it, loaded.
    AMSelectAccountVC *openList(int expectedRows)
    {
        // The plain root widget gives the list something to go back to. Tests recognise that the
        // page has closed by the controller count falling from 2 to 1.
        auto *root = new QWidget();
        m_nav = new QNNavigationViewController(root);
        m_stage.setRoot(m_nav);
        auto *page = new AMSelectAccountVC(true);
        m_nav->pushViewController(page, false);
        // With expectedRows 0 this wait can end before the answer has arrived, so the cases that
        // expect no rows also wait for the empty state.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(page->tableView()->numberOfRowsInSection(0), expectedRows, QNTestRunner::kPatienceMs); }();
        return page;
    }

    // Gives null when the row has no cell or one of another type, so callers verify the pointer
    // before using it.
    AMSelectAccountTVCell *cellAt(AMSelectAccountVC *page, int row)
    {
        return qobject_cast<AMSelectAccountTVCell *>(page->tableView()->cellForRowAtIndexPath({0, row}));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        m_nav = m_stage.navigation();
        AMNetworkService::amNetworkServiceConfig();
        auto &domains = PZNetworkDomainManager::sharedManager();
        // Both business names are pointed at the sandbox gateway, one below "/manageapp" and one
        // at its root. Each gets a single "dev" entry, which index 0 selects once both lists are
        // in place.
        domains.setNetworkBusiness(QStringLiteral("manageapp"),
                                   {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_gateway->baseUrl() + "/manageapp")});
        domains.setNetworkBusiness(QStringLiteral("lumexor"),
                                   {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_gateway->baseUrl())});
        domains.setCurrentNetworkEnvironment(0);
        QNNotificationCenter::defaultCenter().addObserver(&m_observer, QNAccountChangeNotificationName,
                                                          [this](const QNNotification &) { ++m_changes; });
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        // A choice that succeeded fetches the rights without waiting for them; on a loaded
        // machine their answer could land in the next case and store its codes there.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QVERIFY(m_stage.reset());
        m_gateway->clearBehaviours();
        m_gateway->clearFixtures();
        m_gateway->clearReceived();
        // Three records go: the chosen account, the permission codes and the user info. The last
        // matters after the private-merchant case, whose flag would otherwise take the create
        // button away from later pages.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMSelAccountModelKey));
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        QNUserDefaults::removeObjectForKey(QStringLiteral("AMUserInfoModel"));
        // The session is a singleton, so shop and node survive the page that set them. Both are
        // removed, since cases check for an empty vid and for the difference between having a node
        // and having none.
        QNNetworkGlobal::sharedInstance().removeNetworkGlobalShopInfo();
        QNNetworkGlobal::sharedInstance().removeNetworkGlobalVidInfo();
        PZToastOverlay::removeAll(m_window);
        m_changes = 0;
    }

    // ---- the stored choice

    void savingReplacesTheEarlierChoice()
    {
        QNUserDefaults::setStr(QStringLiteral("App#work"), QString::fromLatin1(AMJurisdictionKeys));
        AMSelAccountModel::saveSelectedAccount(organisation(QStringLiteral("8002")));
        // Written afresh before the second save, so that their absence at the end is the second
        // save's doing.
        QNUserDefaults::setStr(QStringLiteral("App#work"), QString::fromLatin1(AMJurisdictionKeys));
        // The same kind of save again still drops the codes of the account saved before.
        AMSelAccountModel expired = storeAccount();
        expired.isEffective = false;
        AMSelAccountModel::saveSelectedAccount(expired);

        QVERIFY(!QNUserDefaults::strForKey(QString::fromLatin1(AMJurisdictionKeys)).has_value());
        const auto stored = AMSelAccountModel::selectedAccountModel();
        QVERIFY(stored);
        QCOMPARE(stored->pid, QStringLiteral("3001"));
        QVERIFY(stored->bosId.isEmpty()); // nothing of the organisation stays behind
        QCOMPARE(AMSelAccountModel::accountPid(), QStringLiteral("3001"));
        // The record was saved with isEffective false, and that alone does not make the solution
        // count as overdue.
        QVERIFY(!AMSelAccountModel::isSolutionOverdue());
        // Follows from the record's bizSign "KJMainApp", the same mapping moduleForBizSign()
        // checks directly.
        QCOMPARE(AMSelAccountModel::staticLibraryName(), QStringLiteral("QNMergeWorkBench"));
    }

    // Two different signs may lead to the same module, and a sign that is unknown or empty gives
    // an empty name instead of falling back to some default module.
    void moduleForBizSign_data()
    {
        QTest::addColumn<QString>("bizSign");
        QTest::addColumn<QString>("module");
        QTest::newRow("new retail runs in the e-commerce module") << "ZIZurUruzez" << "VAVIrezorir";
        QTest::newRow("main application") << "KJMainApp" << "QNMergeWorkBench";
        QTest::newRow("table entry") << "zoDud" << "VAVIrezorir";
        QTest::newRow("unknown") << "UnknownBizLine" << "";
        QTest::newRow("none") << "" << "";
    }

    void moduleForBizSign()
    {
        QFETCH(QString, bizSign);
        QFETCH(QString, module);
        QCOMPARE(AMSelAccountModel::staticLibraryNameForBizSign(bizSign), module);
    }

    // An account matches by pid or by bosId, but empty identifiers never match each other: two
    // stores without bosId, or two records with no identifiers, stay unchecked. The checkmark also
    // wins over the tag: the row with pid 2 and bosId "b" is not effective, yet shows no expiry
    // tag because it is the selected one.
    void selectionMarks_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("expiredTag");
        QTest::newRow("same pid") << QVariantMap{{"pid", "1"}} << QVariantMap{{"pid", "1"}, {"isEffective", true}}
                                  << true << false;
        QTest::newRow("same bosId, other pid")
            << QVariantMap{{"pid", "1"}, {"bosId", "b"}} << QVariantMap{{"pid", "2"}, {"bosId", "b"}, {"isEffective", false}}
            << true << false;
        QTest::newRow("stores without bosId") << QVariantMap{{"pid", "1"}} << QVariantMap{{"pid", "2"}, {"isEffective", false}}
                                              << false << true;
        QTest::newRow("no identifiers at all") << QVariantMap{{"merchantName", "a"}}
                                               << QVariantMap{{"merchantName", "b"}, {"isEffective", true}} << false << false;
    }

    void selectionMarks()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QVariantMap, row);
        QFETCH(bool, checked);
        QFETCH(bool, expiredTag);
        AMSelAccountModel::saveSelectedAccount(listedAccount(stored));
        QCOMPARE(AMSelectAccountViewModel::isSelectedAccount(listedAccount(row)), checked);
        QCOMPARE(AMSelectAccountViewModel::showsExpiredTag(listedAccount(row)), expiredTag);
    }

    // ---- choosing

    void choosingAStore()
    {
        // Without an earlier node the check for an empty vid below would pass even if choosing a
        // store cleared nothing.
        putEarlierNode();
        // A store of a business line other than the main application's: chosen at once.
        AMSelAccountModel store = storeAccount();
        store.bizSign = QStringLiteral("ZIZurUruzez");
        const Outcome outcome = choose(store);
        QVERIFY(outcome.success);
        QVERIFY(outcome.message.isEmpty());
        // A reference to the singleton, so the getters read what the choice has just written.
        const auto &session = QNNetworkGlobal::sharedInstance();
        QCOMPARE(session.pid(), QStringLiteral("3001"));
        QCOMPARE(session.shopName(), QStringLiteral("测试工作台小店"));
        QVERIFY(session.vid().isEmpty());
        QCOMPARE(AMSelAccountModel::accountPid(), QStringLiteral("3001"));
        QCOMPARE(m_changes, 1);
        // A store has no default node to ask for, so the choice must complete without this
        // request.
        QCOMPARE(m_gateway->count(kNodeRoute), 0);
    }

    // Both rows are successful choices. For "8002" the session takes vid 7002 and merchant 9002
    // from the answer; for "8999" both must end up empty.
    void choosingAnOrganisation_data()
    {
        QTest::addColumn<QString>("bosId");
        QTest::addColumn<QString>("vid");
        QTest::addColumn<QString>("merchantId");
        QTest::newRow("with its default node") << "8002" << "7002" << "9002";
        // An answer without a node must not leave another organisation's node in the session.
        QTest::newRow("answer without node") << "8999" << "" << "";
    }

    void choosingAnOrganisation()
    {
        QFETCH(QString, bosId);
        QFETCH(QString, vid);
        QFETCH(QString, merchantId);
        putEarlierNode();
        const Outcome outcome = choose(organisation(bosId));
        QVERIFY(outcome.success);
        const auto &session = QNNetworkGlobal::sharedInstance();
        // The session held "old-vid" and "old-merchant" before the choice, so these two
        // comparisons also prove that the earlier node is gone.
        QCOMPARE(session.vid(), vid);
        QCOMPARE(session.merchantId(), merchantId);
        QCOMPARE(session.bosId(), bosId);
        QCOMPARE(session.merchantLogo(), QStringLiteral("https://img.example.com/3002.png"));
        const auto stored = AMSelAccountModel::selectedAccountModel();
        QVERIFY(stored);
        QCOMPARE(stored->pid, QStringLiteral("3002"));
        // organisation() filled this field, so an empty value shows that the choice drops it
        // before the record is stored.
        QVERIFY(stored->typeDescription.isEmpty());
        QCOMPARE(m_changes, 1);
        QCOMPARE(m_gateway->count(kNodeRoute), 1);
    }

    // The first refusal comes from the bizSign with a fixed text; the second comes from the
    // server, whose errmsg must reach the caller unchanged.
    void refusedChoicesStoreNothing_data()
    {
        QTest::addColumn<bool>("unsupported");
        QTest::addColumn<QString>("message");
        QTest::newRow("unsupported business line") << true << kUnsupported;
        QTest::newRow("default node refused") << false << QStringLiteral("节点服务繁忙");
    }

    void refusedChoicesStoreNothing()
    {
        QFETCH(bool, unsupported);
        QFETCH(QString, message);
        // An earlier choice with its permission codes is put in place first, because the point is
        // that a refusal leaves both as they were. Saving drops the codes, so they have to be
        // written after the save.
        AMSelAccountModel::saveSelectedAccount(storeAccount());
        QNUserDefaults::setStr(QStringLiteral("App#work"), QString::fromLatin1(AMJurisdictionKeys));
        AMSelAccountModel chosen = organisation(QStringLiteral("8002"));
        if (unsupported) {
            // Only the bizSign differs from an organisation that is otherwise accepted, so nothing
            // else can cause the refusal.
            chosen.bizSign = QStringLiteral("UnknownBizLine");
        } else {
            SandboxGateway::Behaviour refuse;
            refuse.errcode = QStringLiteral("500");
            refuse.errmsg = message;
            m_gateway->setBehaviour(kNodeRoute, refuse);
        }
        const Outcome outcome = choose(chosen);
        QVERIFY(!outcome.success);
        QCOMPARE(outcome.message, message);
        // Still 3001 and not the 3002 of the refused organisation: the record may be replaced only
        // after the node request has succeeded.
        QCOMPARE(AMSelAccountModel::selectedAccountModel()->pid, QStringLiteral("3001"));
        QCOMPARE(QNUserDefaults::strForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString()),
                 QStringLiteral("App#work"));
        QCOMPARE(m_changes, 0);
    }

    // ---- the page

    void listShowsTheAccounts()
    {
        // The saved record carries pid 9 together with the organisation's bosId, so the checkmark
        // expected on the second row rests on the bosId.
        AMSelAccountModel::saveSelectedAccount(listedAccount({{"pid", "9"}, {"bosId", "8002"}, {"bizSign", "KJMainApp"}}));
        AMSelectAccountVC *page = openList(4);
        QVERIFY(page->createItem());
        QVERIFY(QNNavigationViewController::isInteractivePopDisabled(page));
        QVERIFY(!page->isEmptyStateShown());
        struct Row { QString name; bool expired; bool checked; };
        const QList<Row> rows{{"测试工作台小店", false, false}, {"测试连锁集团", false, true},
                              {"已过期小店", true, false}, {"暂不支持的业务", false, false}};
        for (int i = 0; i < rows.size(); ++i) {
            AMSelectAccountTVCell *cell = cellAt(page, i);
            QVERIFY(cell);
            QCOMPARE(cell->shopNameLabel()->text(), rows[i].name);
            QCOMPARE(cell->effectiveLabel()->isVisibleTo(cell), rows[i].expired);
            QCOMPARE(cell->selectedImageIcon()->isVisibleTo(cell), rows[i].checked);
            // The separator divides rows, so of the four rows those with i from 0 to 2 show it and
            // row 3 does not.
            QCOMPARE(cell->lineView()->isVisibleTo(cell), i != rows.size() - 1);
        }
    }

    // Each store's logo loads from its address (pictures on the gateway); a store without one
    // keeps the shared placeholder.
    void logosLoadFromTheirAddresses()
    {
        // The listed stores' logos, row by row; empty: no logo address.
        const QStringList logos{QStringLiteral("logo_workbench_shop.png"), QStringLiteral("logo_chain_group.png"), QString(),
                                QStringLiteral("store_shop.png")};
        // Loads that earlier pages left running end first; then every logo must be asked for.
        int settled = 0;
        // Counts the names that are not empty, three here, and so the callbacks to wait for.
        int asked = 0;
        for (const QString &name : logos) {
            if (name.isEmpty())
                continue;
            ++asked;
            QNImageLoader::shared()->load(QUrl(m_gateway->baseUrl() + QStringLiteral("/download/") + name), nullptr,
                                          [&settled](const QImage &, const QString &) { ++settled; });
        }
        QTRY_COMPARE(settled, asked);
        // Both caches are emptied because the loads above have just filled them; a logo served
        // from a cache would never reach the gateway. The counters are cleared as well, so that
        // the count of 1 at the end covers the page's own requests alone.
        QNImageLoader::shared()->clearMemoryCache();
        QNImageLoader::shared()->clearDiskCache();
        m_gateway->clearReceived();
        AMSelectAccountVC *page = openList(logos.size());
        const QImage placeholder = QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder"));
        for (int row = 0; row < logos.size(); ++row) {
            AMSelectAccountTVCell *cell = cellAt(page, row);
            QVERIFY(cell);
            // The logo place has a fixed size: the loader hands it the picture already scaled to it.
            PZImageView *logo = cell->shopLogoImageView();
            if (!logos[row].isEmpty()) {
                // The image view starts with the placeholder, so a different cacheKey means that
                // the logo has arrived. Each row waits for itself, since the pictures may come in
                // any order.
                QTRY_VERIFY2(logo->image().cacheKey() != placeholder.cacheKey(), qPrintable(logos[row]));
                // The widget size is in logical pixels and the image size in device pixels: a 30 ×
                // 30 place at a ratio of 2 needs a 60 × 60 picture.
                QCOMPARE(logo->image().size(), logo->size() * logo->devicePixelRatioF());
            } else
                QCOMPARE(cell->shopLogoImageView()->image(), placeholder);
        }
        for (const QString &name : logos) {
            // Exactly one request per address: none would mean that the logo came from elsewhere,
            // two that it was loaded twice.
            if (!name.isEmpty())
                QCOMPARE(m_gateway->count(QStringLiteral("/download/") + name), 1);
        }
    }

    // What the merchant sees: rows on the "F9F9F9" page, the first rounded at the top and the
    // last at the bottom, a "F2F2F2" separator 18 in from both sides under every row but the
    // last, the round 30 × 30 logo place 18 from the leading edge, and over the expired store's
    // logo the dark round "过期" badge.
    void listRendersAsLaidOut()
    {
        AMSelectAccountVC *page = openList(4);
        // While the push is still running the page may not be at its final position, and every
        // sampled point would be off.
        QTRY_VERIFY(!m_nav->isTransitionRunning());
        // The page has settled: its answers (list, logos) are in and the loading view is gone.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);
        QCoreApplication::processEvents();
        const QImage shot = m_window->grab().toImage();
        // The helper below uses widget coordinates directly as image pixels, which is right only
        // at a ratio of 1.
        QCOMPARE(shot.devicePixelRatio(), 1.0);
        // Maps a point of any widget into the window's picture. name() gives "#rrggbb" in lower
        // case, so the expected colours have to be written in lower case too.
        const auto pixel = [&](const QWidget *w, QPoint p) { return shot.pixelColor(w->mapTo(m_window, p)).name(); };
        const QString background = QStringLiteral("#f9f9f9");
        QWidget *viewport = page->tableView()->viewport();
        // The top inset above the first row shows the page.
        QCOMPARE(pixel(viewport, QPoint(viewport->width() / 2, 4)), background);
        QCOMPARE(pixel(page, QPoint(page->width() / 2, page->height() - 5)), background);
        for (int row = 0; row < 4; ++row) {
            AMSelectAccountTVCell *cell = cellAt(page, row);
            QVERIFY(cell && cell->isVisible());
            const int w = cell->width();
            const int h = cell->height();
            const bool first = row == 0;
            const bool last = row == 3;
            // Sampled 4 from the left at half height, which is left of the logo at 18, so this is
            // the bare row colour. The later checks compare with it instead of a fixed value.
            const QString fill = pixel(cell, QPoint(4, h / 2));
            QVERIFY2(fill != background, "the rows stand out from the page");
            // A rounded corner leaves its outermost pixel to the page. That pixel must therefore
            // equal the background exactly when the corner is rounded: the upper two in row 0, the
            // lower two in row 3, and none in between.
            QCOMPARE(pixel(cell, QPoint(0, 0)) == background, first);
            QCOMPARE(pixel(cell, QPoint(w - 1, 0)) == background, first);
            QCOMPARE(pixel(cell, QPoint(0, h - 1)) == background, last);
            QCOMPARE(pixel(cell, QPoint(w - 1, h - 1)) == background, last);
            if (last)
                QVERIFY(pixel(cell, QPoint(w / 2, h - 1)) != QStringLiteral("#f2f2f2"));
            else
                QCOMPARE(pixel(cell, QPoint(w / 2, h - 1)), QStringLiteral("#f2f2f2"));
            if (!last) {
                // The separator is half a point: one device pixel on a doubled screen.
                QImage doubled(cell->size() * 2, QImage::Format_ARGB32);
                doubled.setDevicePixelRatio(2);
                doubled.fill(Qt::white);
                cell->render(&doubled);
                QCOMPARE(QColor(doubled.pixel(doubled.width() / 2, doubled.height() - 1)), QColor(0xF2, 0xF2, 0xF2));
                QCOMPARE(QColor(doubled.pixel(doubled.width() / 2, doubled.height() - 2)), QColor(Qt::white));
            }
            // At 12 from either side the bottom pixel lies outside the separator, which starts at
            // 18, so the plain row colour must show there.
            QCOMPARE(pixel(cell, QPoint(12, h - 1)), fill);
            QCOMPARE(pixel(cell, QPoint(w - 12, h - 1)), fill);

            // Nothing painted over the row behind the name.
            QWidget *name = cell->shopNameLabel();
            // Taken 2 pixels from the label's right end, where the short names no longer reach, so
            // a label with a background of its own would be noticed.
            QCOMPARE(pixel(name, QPoint(name->width() - 2, name->height() / 2)), fill);

            QWidget *logo = cell->shopLogoImageView();
            QVERIFY(logo->isVisible());
            // Centred vertically with integer division: a row 60 high puts the logo at y = 15.
            QCOMPARE(logo->geometry(), QRect(18, (h - 30) / 2, 30, 30));
            PZLabel *badge = cell->effectiveLabel();
            QCOMPARE(badge->isVisible(), row == 2);
            if (row == 2) {
                QCOMPARE(badge->geometry(), logo->geometry());
                QCOMPARE(badge->text(), QStringLiteral("过期"));
                // "212121" at 0.8 inside the circle, the row outside it.
                QVERIFY(QColor(pixel(badge, QPoint(15, 27))).lightness() < 100);
                QCOMPARE(pixel(badge, QPoint(1, 1)), fill);
            }
        }
    }

    // A single row is first and last at once, so it needs both pairs of corners.
    void loneRowIsRoundedTopThenBottom()
    {
        m_gateway->setFixture(kListRoute, QJsonObject{{"errcode", "0"}, {"data", QJsonArray{QJsonObject{
                                                                          {"pid", "1"}, {"merchantName", "唯一店铺"}}}}});
        AMSelectAccountVC *page = openList(1);
        AMSelectAccountTVCell *cell = cellAt(page, 0);
        QVERIFY(cell);
        // Two separate requests are expected instead of one with all four corners, and the list
        // comparison also fixes their order.
        const QList<UIRectCorner> expected{UIRectCorner::topLeft | UIRectCorner::topRight,
                                           UIRectCorner::bottomLeft | UIRectCorner::bottomRight};
        QCOMPARE(cell->cornerRequests(), expected);
    }

    // A store the answer gives no name is listed with an empty name.
    void namelessStoreIsListed_data()
    {
        QTest::addColumn<QJsonObject>("row");
        QTest::addColumn<bool>("listed");
        QTest::newRow("no name") << QJsonObject{{"pid", "1"}, {"bizSign", "KJMainApp"}} << true;
        QTest::newRow("null name") << QJsonObject{{"pid", "1"}, {"merchantName", QJsonValue()}} << true;
        // An organisation is known by its bosId alone; a row that names no account is refused.
        QTest::newRow("organisation without pid") << QJsonObject{{"bosId", "8002"}} << true;
        QTest::newRow("neither pid nor bosId") << QJsonObject{{"merchantName", "某店"}} << false;
    }
    void namelessStoreIsListed()
    {
        QFETCH(QJsonObject, row);
        QFETCH(bool, listed);
        m_gateway->setFixture(kListRoute, QJsonObject{{"errcode", "0"}, {"data", QJsonArray{row}}});
        AMSelectAccountVC *page = openList(listed ? 1 : 0);
        if (listed) {
            AMSelectAccountTVCell *cell = cellAt(page, 0);
            QVERIFY(cell);
            QCOMPARE(cell->shopNameLabel()->text(), QString());
            QVERIFY(!page->isEmptyStateShown());
        } else {
            // A refused row is treated as a failed load and not as a quiet empty list: the empty
            // state comes with an error toast, although the gateway answered with errcode "0".
            QTRY_VERIFY_WITH_TIMEOUT(page->isEmptyStateShown(), QNTestRunner::kPatienceMs);
            QVERIFY(QNTestToast::consume(QStringLiteral("店铺列表加载失败，请稍后重试")));
        }
    }

    void emptyOrFailedListShowsTheEmptyState_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("empty answer") << false;
        QTest::newRow("failed first load") << true;
    }

    // Both ways lead to the same empty state; the toast with the server's text is what tells them
    // apart.
    void emptyOrFailedListShowsTheEmptyState()
    {
        QFETCH(bool, fail);
        if (fail) {
            SandboxGateway::Behaviour refuse;
            refuse.errcode = QStringLiteral("500");
            refuse.errmsg = QStringLiteral("服务繁忙");
            m_gateway->setBehaviour(kListRoute, refuse);
        } else {
            m_gateway->setFixture(kListRoute, QJsonObject{{"errcode", "0"}, {"data", QJsonArray()}});
        }
        AMSelectAccountVC *page = openList(0);
        QTRY_VERIFY_WITH_TIMEOUT(page->isEmptyStateShown(), QNTestRunner::kPatienceMs);
        // Checks both directions: the toast must be up by the time a failed load shows the empty
        // state, and must be missing after an empty answer.
        QCOMPARE(QNTestToast::shown(QStringLiteral("服务繁忙")), fail);
    }

    void privateMerchantHasNoCreateButton()
    {
        // The flag is stored before the page is built, because the button is checked straight
        // after construction, without the page being shown.
        QNUserDefaults::setDict({{"wid", "9"}, {"isMerchantPrivate", true}}, QStringLiteral("AMUserInfoModel"));
        AMSelectAccountVC page(true);
        QVERIFY(!page.createItem());
        QVERIFY(!QNNavigationViewController::rightBarButtonItem(&page));
    }

    void createOpensTheWizardAndRefreshesOnReturn()
    {
        QList<QNAccountManageRoutes::Destination> routes;
        // Records the destination in a local list held by reference, so the handler has to be
        // replaced before this method ends.
        QNAccountManageRoutes::setHandlerForTesting(
            [&routes](QNAccountManageRoutes::Destination d, QObject *) { routes.append(d); });
        AMSelectAccountVC *page = openList(4);
        // Taken once the first load has filled the list, so the return must bring exactly one more
        // request.
        const int loads = m_gateway->count(kListRoute);
        QWidget *button = page->createItem()->customView();
        QVERIFY(button);
        QN_TAP(button);
        QCOMPARE(routes, QList<QNAccountManageRoutes::Destination>{QNAccountManageRoutes::Destination::CreationWizard});
        // The wizard comes and goes: the list asks the server again.
        m_nav->pushViewController(new QWidget(), false);
        QTRY_VERIFY(!m_nav->isTransitionRunning());
        m_nav->popViewControllerAnimated(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kListRoute), loads + 1, QNTestRunner::kPatienceMs);
        QNAccountManageRoutes::setHandlerForTesting({});
    }

    // Account 3001 is saved before each tap. Row 0 is that account, so the page closes without a
    // change. Row 2 has expired but can still be chosen, which makes 3003 the stored pid. Row 3 is
    // refused with a toast and the page stays.
    void tappingRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("pops");
        QTest::addColumn<int>("changes");
        QTest::addColumn<QString>("storedPid");
        QTest::addColumn<QString>("toast");
        QTest::newRow("the account in use") << 0 << true << 0 << "3001" << "";
        QTest::newRow("an expired store") << 2 << true << 1 << "3003" << "";
        QTest::newRow("an unsupported business") << 3 << false << 0 << "3001" << kUnsupported;
    }

    void tappingRows()
    {
        QFETCH(int, row);
        QFETCH(bool, pops);
        QFETCH(int, changes);
        QFETCH(QString, storedPid);
        QFETCH(QString, toast);
        AMSelAccountModel::saveSelectedAccount(storeAccount());
        AMSelectAccountVC *page = openList(4);
        QPointer<AMSelectAccountVC> guard(page);
        QN_TAP_ROW(page->tableView(), {0, row});
        if (pops) {
            // For rows that close the page, this wait also covers the choice itself, so the
            // counter and the stored pid can be compared right after it.
            QTRY_VERIFY_WITH_TIMEOUT(m_nav->viewControllers().size() == 1, QNTestRunner::kPatienceMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(QNTestToast::shown(toast), QNTestRunner::kPatienceMs);
            // A refusal must leave the list open so that another account can be tapped.
            QCOMPARE(m_nav->topViewController(), page);
        }
        QCOMPARE(m_changes, changes);
        QCOMPARE(AMSelAccountModel::accountPid(), storedPid);
    }

    // A row without pid is the account in use when the session holds a node and the row's
    // bosId is the session's: the page only goes back. Without a node the row is chosen.
    void rowWithoutPidInUse_data()
    {
        QTest::addColumn<bool>("sessionNode");
        QTest::addColumn<int>("changes");
        QTest::newRow("the session's node, same bosId") << true << 0;
        QTest::newRow("no node in the session") << false << 1;
    }
    void rowWithoutPidInUse()
    {
        QFETCH(bool, sessionNode);
        QFETCH(int, changes);
        m_gateway->setFixture(kListRoute, QJsonObject{{"errcode", "0"}, {"data", QJsonArray{QJsonObject{
            {"bosId", "8002"}, {"merchantName", "测试连锁集团"}, {"bizSign", "VAVIrezorir"}, {"isEffective", true}}}}});
        // The session knows the organisation by bosId with an empty pid, just as the row does.
        // Matching on the pid would compare two empty strings, so the node and the bosId have to
        // decide.
        QNNetworkGlobal::sharedInstance().setPid(QString(), QStringLiteral("8002"), QStringLiteral("测试连锁集团"),
                                                 QString(), QString());
        if (sessionNode)
            putEarlierNode();
        AMSelectAccountVC *page = openList(1);
        QN_TAP_ROW(page->tableView(), {0, 0});
        QTRY_VERIFY_WITH_TIMEOUT(m_nav->viewControllers().size() == 1, QNTestRunner::kPatienceMs);
        QCOMPARE(m_changes, changes);
        const auto stored = AMSelAccountModel::selectedAccountModel();
        if (sessionNode) {
            // No record was saved beforehand, so its absence shows that going back did not run a
            // choice. The vid "old-vid" shows that the session was left alone too.
            QVERIFY(!stored);
            QCOMPARE(QNNetworkGlobal::sharedInstance().vid(), QStringLiteral("old-vid"));
        } else {
            QVERIFY(stored);
            QCOMPARE(stored->bosId, QStringLiteral("8002"));
        }
    }

    // A data folder that cannot be written: the tapped store is still entered for this run (the
    // list goes back, the change is announced) and the page says its choice was not saved; the
    // general notice does not say it again. With the folder writable again the next choice is kept.
    void choiceThatCannotBeSavedIsSaid()
    {
        PZStorageNotice::install(); // as the app's launch does
        AMSelAccountModel::saveSelectedAccount(storeAccount());
        AMSelectAccountVC *page = openList(4);
        // Created after the save and the loading of the list, so the only choice that meets the
        // unwritable folder is the one made by the tap.
        QNTestStorage::UnwritableDefaults unwritable;
        // Makes sure that the folder really was prepared, since with a writable one the case would
        // test nothing.
        QVERIFY(!unwritable.path().isEmpty());
        QN_TAP_ROW(page->tableView(), {0, 2});
        QTRY_VERIFY_WITH_TIMEOUT(m_nav->viewControllers().size() == 1, QNTestRunner::kPatienceMs);
        QVERIFY(QNTestToast::appears(QStringLiteral("已进入店铺，但选择未能保存，请检查存储空间或数据目录权限")));
        QCOMPARE(m_changes, 1);
        // Delivers what is still queued, so that a general notice waiting in the event queue would
        // be seen by the check below.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!QNTestToast::shown(kStorageNotice));

        // Restored explicitly because the second half needs a writable folder while the object is
        // still in scope.
        unwritable.restore();
        QNTestToast::clearAll();
        // The first tap closed the earlier page, so a new list is opened on a new root before the
        // same row is tapped again.
        page = openList(4);
        QN_TAP_ROW(page->tableView(), {0, 2});
        QTRY_VERIFY_WITH_TIMEOUT(m_nav->viewControllers().size() == 1, QNTestRunner::kPatienceMs);
        QCOMPARE(AMSelAccountModel::accountPid(), QStringLiteral("3003"));
        QCoreApplication::sendPostedEvents();
        // Called without a text, this asks for any toast at all: a choice that was saved has
        // nothing to report.
        QVERIFY(!QNTestToast::shown());
    }
};

QN_TEST_MAIN(tst_AMSelectAccount)
#include "tst_AMSelectAccount.moc"

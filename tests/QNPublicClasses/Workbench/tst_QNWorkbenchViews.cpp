// The workbench's widgets driven headless: the count badge, the entry grid, the no-permission
// overlay, the no-authority page and the workbench page's permission flow against the gateway.

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZScaleEffect.h"
#include "AMSelAccountModel.h"
#include "CTMediator.h"
#include "PZNetworkDomainManager.h"
#include "QNBadgeView.h"
#include "QNBaseWorkbenchController.h"
#include "QNBuildSettings.h"
#include "QNClassRegistry.h"
#include "QNCommonNoJurisdictionView.h"
#include "QNMiniAppService.h"
#include "QNGlobalVariable.h"
#include "QNNetworkGlobal.h"
#include "QNNOAuthorityViewController.h"
#include "QNNotificationCenter.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "QNWorkbenchFooterItem.h"
#include "QNWorkbenchFooterView.h"
#include "SandboxGateway.h"
#include "WBAESUtil.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Builds one grid entry. Without a class name to push, the entry gets a dispenseModules action
// instead, and that choice decides how the grid treats a missing permission: footerGrid expects an
// unpermitted entry with a class name to vanish and one with an action to stay, dimmed.
std::shared_ptr<QNBaseWorkbenchModel> entry(const QString &title, bool permitted, const QString &jumpVCName,
                                            qint64 badge = 0)
{
    auto model = std::make_shared<QNBaseWorkbenchModel>();
    model->titleName = title;
    model->jumpVCName = jumpVCName;
    if (jumpVCName.isEmpty())
        model->dispenseModules = {{"frameWorkAction", "openTestEntry"}};
    model->setIsHaveJurisdiction(permitted);
    model->setBadgeValue(badge);
    return model;
}

// Reads its tables from a directory of the test instead of the bundle. tableDir has to be set
// before loadEntries runs, since bundleTablePath builds each path from it.
class TablesViewModel : public QNBaseWorkbenchViewModel
{
public:
    QString tableDir;
    QString dataSourcePlistName() const override { return QStringLiteral("Entries_plist.pz"); }

protected:
    QString bundleTablePath(const QString &name) const override { return tableDir + QLatin1Char('/') + name; }
};

// Records what the page would do, so a test can check an entry or title tap without any real page
// being pushed.
class TestWorkbenchPage : public QNBaseWorkbenchController
{
public:
    QString tableDir;
    QList<QString> jumped;
    // The model is built on the first call and kept. tableDir is copied into it at that moment, so
    // a test sets the page's tableDir right after construction; a later change would not reach the
    // model.
    QNBaseWorkbenchViewModel *viewModel() override
    {
        if (!m_model) {
            m_model = std::make_unique<TablesViewModel>();
            m_model->tableDir = tableDir;
            m_model->loadEntries();
        }
        return m_model.get();
    }
    // Stands in for the push by class name, so the names in the entry table, such as NoSuchPageVC,
    // need not belong to a real class.
    void jumpEventWithModel(const std::shared_ptr<QNBaseWorkbenchModel> &model) override { jumped << model->titleName; }
    // True makes the title a store chooser with a down arrow; pageNoticeBarAndTitle sets it to
    // false and expects the arrow gone and the tap to land in titleViewTapAction.
    bool needStoreEvent = true;
    int titleTaps = 0;
    bool isNeedSelectedStoreEvent() override { return needStoreEvent; }
    void titleViewTapAction() override { ++titleTaps; }

private:
    std::unique_ptr<TablesViewModel> m_model;
};

// Target of the plug row that initTestCase writes: plugName ViewsPlug is reached as
// Target_ViewsPlug, so the class name and the table must change together.
class Target_ViewsPlug : public QObject
{
    Q_OBJECT
public:
    // Static because the test never holds the instance that gets started. It keeps its count
    // between tests, so a test sets it to 0 before relying on it.
    static inline int started = 0;
    // Qt can create an object from its meta-object only through a constructor marked Q_INVOKABLE.
    Q_INVOKABLE Target_ViewsPlug() = default;
    Q_INVOKABLE QVariant Action_intoPlug(const QVariantMap &)
    {
        ++started;
        return {};
    }
};
} // namespace

class tst_QNWorkbenchViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory outlives the gateway.
    std::unique_ptr<SandboxGateway> m_gateway;

    // Writes a table in the encrypted form the view models load. The JSON is given with single
    // quotes to stay readable in C++, and every one becomes a double quote, so no value may
    // contain an apostrophe.
    void writeTable(const QString &name, const char *json)
    {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QString text = QString::fromUtf8(QByteArray(json).replace('\'', '"'));
        // Uses the local cipher key from the build settings; a table written with another key
        // could not be read back. The file is flushed and closed when it leaves scope.
        file.write(WBAESUtil::encrypt(text, QString::fromLatin1(QNBuildSettings::kQNLocalCipherKey)).toUtf8());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The gateway comes first because its base URL goes into the domain registered next.
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        // Sends the permission check to the sandbox gateway. The business name has to be the one
        // QNUserAuthViewModel asks for, hence its own constant.
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(QNUserAuthViewModel::kBusiness),
            {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_gateway->baseUrl())});
        // With scaling off, showing and removing the overlay take effect at once, which lets the
        // page tests check its parent straight away. overlayScalesInAndOut switches it on for
        // itself.
        QNCommonNoJurisdictionView::setAnimationsEnabled(false);
        QNClassRegistry::instance().registerClass<Target_ViewsPlug>();
        // Row order matters: pageEntriesAndStatus takes row 0 as the pushed entry and row 1 as the
        // mediator entry. In row 1 "tab" stands in both params (1) and dispenseModules (2) to show
        // which wins, while "from" stands in params alone.
        writeTable(QStringLiteral("Entries_plist.pz"),
                   "[{'titleName': '订单', 'jurisdictionCode': 'zoDud#work.order', 'jumpVCName': 'NoSuchPageVC'},"
                   " {'titleName': '储值', 'jurisdictionCode': 'zoDud#work.recharge',"
                   "  'dispenseModules': {'frameWorkAction': 'openTestEntry', 'tab': 2}, 'params': {'tab': 1, 'from': 'wb'}},"
                   " {'titleName': '商品', 'jurisdictionCode': 'zoDud#work.goods', 'jumpVCName': 'GoodsVC'}]");
        // The file name carries the line name ViewsLine that the tests pass to
        // saveSelectedAccount. The row needs App#work, a key that pageRetriesAfterFailedCheck
        // grants on its second request.
        writeTable(QStringLiteral("Plug_ViewsLine_plist.pz"), "[{'plugName': 'ViewsPlug', 'jurisdictionCode': 'App#work'}]");
    }

    void cleanupTestCase() { m_gateway->stop(); }

    // A test that moved the clock by hand or let the overlay animate leaves neither behind.
    void cleanup()
    {
        // Qt Test runs this after each test function and data row, also after a failed one. A
        // failing check returns from the test early, so a reset at the end of the test body would
        // be skipped, and both settings are shared by the whole process.
        PZAnimationClock::setManual(false);
        QNCommonNoJurisdictionView::setAnimationsEnabled(false);
    }

    // ---- badge --------------------------------------------------------------------------

    void badgeValues_data()
    {
        QTest::addColumn<QVariant>("value"); // invalid: none
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << QVariant() << qint64(99) << false << QString();
        QTest::newRow("empty") << QVariant(QString("")) << qint64(99) << false << QString();
        QTest::newRow("zero") << QVariant(QString("0")) << qint64(99) << false << QString();
        // Only the exact text "0" counts as zero. "00" and " 0" have the same numeric value but
        // are shown as they stand.
        QTest::newRow("double zero is shown") << QVariant(QString("00")) << qint64(99) << true << "00";
        QTest::newRow("blank then zero is shown") << QVariant(QString(" 0")) << qint64(99) << true << " 0";
        QTest::newRow("five") << QVariant(QString("5")) << qint64(99) << true << "5";
        // 100 is above the maximum of 99, so the text becomes the maximum with a plus sign. A
        // value equal to the maximum is not capped: 999 with a maximum of 999 stays "999".
        QTest::newRow("capped") << QVariant(QString("100")) << qint64(99) << true << "99+";
        QTest::newRow("larger maximum, capped") << QVariant(QString("1000")) << qint64(999) << true << "999+";
        QTest::newRow("larger maximum, exact") << QVariant(QString("999")) << qint64(999) << true << "999";
        // Text that is no number cannot be compared with the maximum and is shown unchanged.
        QTest::newRow("text") << QVariant(QString("abc")) << qint64(99) << true << "abc";
        QTest::newRow("negative") << QVariant(QString("-3")) << qint64(99) << true << "-3";
    }

    void badgeValues()
    {
        QFETCH(QVariant, value);
        QFETCH(qint64, maximum);
        QFETCH(bool, visible);
        QFETCH(QString, shown);
        QWidget host;
        host.resize(40, 40);
        host.show();
        QNBadgeView *badge = QNBadgeView::showInView(&host, QNBadgeViewStyleNumber, QNBadgeViewAlignmentTopRight);
        QCOMPARE(badge->parentWidget(), &host);
        // Checks the default maximum before the row's own value replaces it.
        QCOMPARE(badge->maximumBadgeValue(), qint64(99));
        badge->setMaximumBadgeValue(maximum);
        badge->setBadgeValue(QStringLiteral("7")); // a hidden badge comes back, a shown one may hide
        badge->setBadgeValue(value.isValid() ? std::optional(value.toString()) : std::nullopt);
        QCOMPARE(badge->isVisible(), visible);
        // A hidden badge has no text or place worth checking.
        if (!visible)
            return;
        QCOMPARE(badge->badgeLabel()->text(), shown);
        QCOMPARE(badge->height(), 18);
        // The width never falls below the height of 18, so a single digit sits in a circle and
        // longer text stretches it sideways.
        QVERIFY(badge->width() >= 18);
        // QRect::right() is left + width - 1, so touching the right edge of a host 40 wide means
        // 39, not 40.
        QCOMPARE(badge->geometry().right(), host.width() - 1); // inside the top-right corner
        QCOMPARE(badge->y(), 0);
        if (shown == "5")
            QCOMPARE(badge->width(), 18);
        if (shown.endsWith('+'))
            QVERIFY(badge->width() > 18);
    }

    void dotBadge()
    {
        QWidget host;
        host.resize(40, 40);
        // The host must be visible: Qt holds back the resize event of a hidden widget until it is
        // shown, and the move at the end of this test depends on that event.
        host.show();
        QNBadgeView *dot = QNBadgeView::showInView(&host, QNBadgeViewStyleDot, QNBadgeViewAlignmentTopRight);
        // The dot style has no label, so a value merely makes the dot appear and its text is drawn
        // nowhere.
        QVERIFY(!dot->badgeLabel());
        dot->setBadgeValue(QStringLiteral("7"));
        // The dot is 10 wide, so x 35 and y -5 put its centre at (40, 0), the top-right corner of
        // the host; half of it lies outside.
        QCOMPARE(dot->geometry(), QRect(35, -5, 10, 10)); // centred on the host's corner
        auto *custom = QNBadgeView::showInView(&host, QNBadgeViewStyleNumber, QNBadgeViewAlignmentCustom);
        custom->setCustomCenterPosition(QPointF(20, 20));
        custom->setBadgeValue(QStringLiteral("1"));
        // QRectF gives the true centre. QRect::center() works in whole pixels: for 18 pixels
        // starting at 11 it yields 19, where QRectF yields 20.
        QCOMPARE(QRectF(custom->geometry()).center(), QPointF(20, 20));
        host.resize(60, 40); // follows the host's width
        // The new corner is at x 60, less half the dot's width: 55.
        QCOMPARE(dot->x(), 55);
    }

    // ---- entry grid ---------------------------------------------------------------------

    void footerGrid()
    {
        // Covers the grid's filter, its three-column layout, taps, live updates of a tile and the
        // replacement of the data source.
        QNWorkbenchFooterView footer;
        // The width sets the tile size: 375 / 3 columns = 125. The height of 10 plays no part in
        // the layout.
        footer.resize(375, 10);
        QList<std::shared_ptr<QNBaseWorkbenchModel>> entries;
        for (int i = 0; i < 7; ++i)
            entries << entry(QStringLiteral("E%1").arg(i), true, QStringLiteral("VC%1").arg(i));
        entries.insert(3, entry(QStringLiteral("hidden"), false, QStringLiteral("PushVC")));
        // The list is now E0, E1, E2, hidden, E3, dimmed, E4 and so on. Once "hidden" is dropped,
        // "dimmed" moves from index 5 to 4, which is the key used below.
        entries.insert(5, entry(QStringLiteral("dimmed"), false, QString()));
        footer.setDataSource(entries);
        const auto items = footer.allSubItems();
        QCOMPARE(items.size(), 8); // 7 permitted + the dimmed mediator entry
        const int size = 125;
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            // Keys count the tiles that are left, without gaps, row by row. Key 4 is column 4 % 3
            // = 1 and row 4 / 3 = 1, so its tile starts at (125, 125).
            QCOMPARE(it.value()->geometry(), QRect(size * (it.key() % 3), size * (it.key() / 3), size, size));
            QVERIFY(it.value()->model()->titleName != QStringLiteral("hidden"));
        }
        // Eight tiles need three rows, the last one holding two.
        QCOMPARE(footer.sizeHint().height(), 3 * size);
        QNWorkbenchFooterItem *dimmed = items.value(4);
        QCOMPARE(dimmed->model()->titleName, QStringLiteral("dimmed"));
        // An entry without permission keeps its tile but has a faint icon and a paler name; the
        // permitted tile at key 0 gives the values to compare with.
        QCOMPARE(dimmed->iconOpacity(), 0.2);
        QCOMPARE(dimmed->labName()->palette().color(QPalette::WindowText), QColor(0x8A, 0x8A, 0x8F));
        QCOMPARE(items.value(0)->iconOpacity(), 1.0);
        QCOMPARE(items.value(0)->labName()->palette().color(QPalette::WindowText), QColor(0x61, 0x61, 0x6A));

        // Taps reach the page, also for a dimmed entry.
        QStringList tapped;
        // The callback refers to a local list, so it must not be called after this function ends;
        // the footer is a local too.
        footer.tapAction = [&tapped](const std::shared_ptr<QNBaseWorkbenchModel> &model) { tapped << model->titleName; };
        footer.show();
        QN_TAP(dimmed);
        QCOMPARE(tapped, QStringList{"dimmed"});

        // Changes to a shown entry redraw its tile without a rebuild.
        QVERIFY(!dimmed->budgeView()->isVisible());
        // The tile listens to its model: 120 exceeds the default maximum of 99, so the badge
        // appears as "99+", and 0 hides it again.
        dimmed->model()->setBadgeValue(120);
        QVERIFY(dimmed->budgeView()->isVisible());
        QCOMPARE(dimmed->budgeView()->badgeLabel()->text(), QStringLiteral("99+"));
        dimmed->model()->setBadgeValue(0);
        QVERIFY(!dimmed->budgeView()->isVisible());
        // Granting the permission on the model restores the icon at once, without another
        // setDataSource.
        dimmed->model()->setIsHaveJurisdiction(true);
        QCOMPARE(dimmed->iconOpacity(), 1.0);

        // A second data source leaves only its own tiles.
        footer.setDataSource({entry("A", true, "VC"), entry("B", true, "VC")});
        QCOMPARE(footer.allSubItems().size(), 2);
        // No event loop runs here, so objects released with deleteLater would still exist.
        // Delivering the deferred deletions first lets findChildren count the live tiles only. The
        // pointer to the old dimmed tile must not be used from here on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(footer.findChildren<QNWorkbenchFooterItem *>().size(), 2);
        // Two tiles fill a single row.
        QCOMPARE(footer.sizeHint().height(), size);
    }

    // ---- overlay and no-authority page --------------------------------------------------

    void overlayKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("title");
        QTest::addColumn<bool>("fail");
        QTest::newRow("no permission") << 0 << true << false;
        QTest::newRow("loading failed") << 1 << false << true;
        // A kind other than 0 and 1 shows neither the title nor the failure view.
        QTest::newRow("other: empty") << 2 << false << false;
    }

    void overlayKinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, title);
        QFETCH(bool, fail);
        // The view has no parent yet, so the test owns it.
        std::unique_ptr<QNCommonNoJurisdictionView> view(
            QNCommonNoJurisdictionView::noJurisdictionViewWithNoJurisdictionType(kind, QStringLiteral("ignored"), {}));
        // isVisibleTo asks whether the child would be visible if the overlay were shown. isVisible
        // would be false for both children here, as the overlay itself is never shown.
        QCOMPARE(view->labTitle()->isVisibleTo(view.get()), title);
        QCOMPARE(view->failView()->isVisibleTo(view.get()), fail);
    }

    void overlayShowRetryAndRemove()
    {
        QWidget container;
        container.resize(375, 700);
        container.show();
        int retries = 0;
        // Kind 1 is the loading failure, whose failure view takes the tap and calls this retry
        // function.
        auto *view = QNCommonNoJurisdictionView::noJurisdictionViewWithNoJurisdictionType(1, QString(), [&retries] {
            ++retries;
        });
        view->showNoJurisdictionViewInView(&container);
        QCOMPARE(view->parentWidget(), &container);
        // The top 64 pixels of the container stay uncovered, which leaves 636 of its 700 for the
        // overlay.
        QCOMPARE(view->geometry(), QRect(0, 64, 375, 700 - 64));
        view->showNoJurisdictionViewInView(&container); // once only
        QCOMPARE(container.findChildren<QNCommonNoJurisdictionView *>().size(), 1);

        QN_TAP(view->failView());
        QCOMPARE(retries, 1);
        QVERIFY(view->isLoadingAnimating());
        // The turning animation runs on real time here, as the clock is not manual; two quarter
        // turns prove that it goes on after the first.
        QTRY_VERIFY(view->loadingQuarterTurns() >= 2);
        QN_TAP(view->failView()); // ignored while turning
        QCOMPARE(retries, 1);
        // Stopping puts the count of turns back to 0, so the next run starts from the upright
        // position.
        view->stopLoging();
        QVERIFY(!view->isLoadingAnimating());
        QCOMPARE(view->loadingQuarterTurns(), 0);
        view->stopLoging(); // nothing runs: nothing changes
        QCOMPARE(view->loadingQuarterTurns(), 0);

        // Removal has to end a running animation as well, so one is started just before it.
        view->doingAnimation();
        view->removeNoJurisdictionView();
        QVERIFY(!view->isLoadingAnimating());
        QVERIFY(!view->parentWidget());
        // Removal takes the view out of the container but does not delete it. With no parent left,
        // the caller has to.
        delete view;
    }

    // Shown, the overlay grows from nothing to its size over 0.25 s, its content drawn with it
    // (easing in and out); removed, it shrinks back to nothing and leaves at its normal size.
    void overlayScalesInAndOut()
    {
        QNCommonNoJurisdictionView::setAnimationsEnabled(true);
        // Set before the overlay is shown, so its animation starts on the manual clock and time
        // passes only through advance().
        PZAnimationClock::setManual(true);
        QWidget container;
        container.resize(375, 700);
        container.show();
        auto *view = QNCommonNoJurisdictionView::noJurisdictionViewWithNoJurisdictionType(0, QString(), {});
        const QRect place(0, 64, 375, 700 - 64);
        // A view without the effect is drawn at full size, so no effect counts as a scale of 1.
        auto scaleOf = [view] {
            auto *effect = qobject_cast<PZScaleEffect *>(view->graphicsEffect());
            return effect ? effect->scaleX() : 1.0;
        };
        view->showNoJurisdictionViewInView(&container);
        QCOMPARE(scaleOf(), 0.0);
        PZAnimationClock::advance(0.0625);
        // A quarter of the 0.25 s gives 0.129 and not 0.25, because the ease-in-out curve starts
        // slowly. At half time the symmetrical curve reaches 0.5.
        QVERIFY2(qAbs(scaleOf() - 0.129) < 0.01, qPrintable(QString::number(scaleOf())));
        QCOMPARE(view->geometry(), place); // the frame stays; the drawing, children included, scales
        PZAnimationClock::advance(0.0625);
        QVERIFY2(qAbs(scaleOf() - 0.5) < 0.01, qPrintable(QString::number(scaleOf())));
        PZAnimationClock::advance(0.125);
        // The steps now add up to 0.25 s. At the end the effect is taken off instead of being left
        // at scale 1.
        QVERIFY(!view->graphicsEffect());

        // Becomes null if the view is destroyed, which makes the delete at the end harmless in
        // that case.
        QPointer<QNCommonNoJurisdictionView> kept(view);
        view->removeNoJurisdictionView();
        PZAnimationClock::advance(0.125);
        QVERIFY2(qAbs(scaleOf() - 0.5) < 0.01, qPrintable(QString::number(scaleOf())));
        // The overlay stays in its container until the shrinking is over; its parent is cleared at
        // the end of the animation, not when removal is asked for.
        QCOMPARE(view->parentWidget(), &container);
        PZAnimationClock::advance(0.125);
        QVERIFY(!view->parentWidget());
        QVERIFY(!view->graphicsEffect());
        QCOMPARE(view->size(), place.size());
        delete kept.data();
    }

    void noAuthorityPageStaysCentred()
    {
        QWidget window;
        window.resize(375, 812);
        // Owned by the window, which deletes it at the end of the test.
        auto *page = new QNNOAuthorityViewController(&window);
        page->setGeometry(0, 64, 375, 812 - 64); // under a navigation bar
        page->setNoAuthorityContent(QStringLiteral("暂无权限"));
        window.show();
        QVERIFY(page->isViewLoaded());
        QCOMPARE(page->contentLabel()->text(), QStringLiteral("暂无权限"));
        // Mapped to the window because the text is centred in the whole window, not in the page.
        // The page's own middle would be 64 + 748 / 2 = 438, while the window's is 406. One pixel
        // is allowed for rounding.
        const QPoint centre = page->contentLabel()->mapTo(&window, page->contentLabel()->rect().center());
        QVERIFY(qAbs(centre.y() - 812 / 2) <= 1);
        page->setNoAuthorityContent(QStringLiteral("换一句"));
        QCOMPARE(page->contentLabel()->text(), QStringLiteral("换一句"));
    }

    // ---- workbench page -----------------------------------------------------------------

    void pageRetriesAfterFailedCheck()
    {
        // Clears the stored permission string so that an earlier test cannot have answered the
        // check already.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        // The pid comes back in the user data checked at the end, and the line name selects the
        // plug table.
        AMSelAccountModel::saveSelectedAccount({{"pid", 42}, {"isEffective", true}}, QStringLiteral("ViewsLine"));
        const QString route = QString::fromLatin1(QNUserAuthViewModel::kPath);
        SandboxGateway::Behaviour broken;
        broken.httpStatus = 500;
        // The error holds for one request. The first check fails with status 500, and the retry
        // gets the fixture set below.
        broken.times = 1;
        m_gateway->setBehaviour(route, broken);
        // The keys form one string separated by semicolons. App#work opens the page and starts the
        // plug; of the three entries, only the recharge one is granted.
        m_gateway->setFixture(route, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"},
                                                 {"data", QJsonObject{{"keys", "App#work;zoDud#work.recharge"}}}});
        Target_ViewsPlug::started = 0;

        TestWorkbenchPage page;
        page.tableDir = m_dir.path();
        page.resize(375, 812);
        // An empty title falls back to the prompt to choose a store.
        page.setWorkbenchTitle(QString());
        QCOMPARE(page.labTitle()->text(), QStringLiteral("选择门店"));
        page.show();
        // The answer arrives through the event loop, so the overlay has to be waited for. Type 1
        // is the variant with the retry view.
        QTRY_VERIFY(page.noJurisdictionView()->parentWidget() == &page);
        QCOMPARE(page.noJurisdictionView()->noJurisdictionType(), 1);
        QVERIFY(!page.isHaveWorkbenchJurisdiction());
        QVERIFY(page.downArrowImg()->isVisibleTo(&page));

        // The tap sends the second request, which succeeds: the page gains its permission, and the
        // overlay stops turning and leaves.
        QN_TAP(page.noJurisdictionView()->failView());
        QVERIFY(page.noJurisdictionView()->isLoadingAnimating());
        QTRY_VERIFY(page.isHaveWorkbenchJurisdiction());
        QVERIFY(!page.noJurisdictionView()->parentWidget());
        QVERIFY(!page.noJurisdictionView()->isLoadingAnimating());
        // One start in total: the failed check must not have started the plug.
        QCOMPARE(Target_ViewsPlug::started, 1);
        // The grid now carries the permission flags: the pushed entries without permission are gone.
        QCOMPARE(page.footerView()->allSubItems().size(), 1);
        QCOMPARE(page.footerView()->allSubItems().value(0)->model()->titleName, QStringLiteral("储值"));
        // No push permission: the message container is hidden, with or without a button.
        QVERIFY(!page.messageView()->isVisibleTo(&page));
        // The mini-app container got the user data.
        bool userInfoSent = false;
        // The service is shared and may hold other calls, so the loop looks for at least one
        // setUserInfo call with the selected pid instead of fixing its position.
        for (const auto &call : QNMiniAppService::shared()->recordedCalls())
            userInfoSent |= call.operation.contains(QStringLiteral("setUserInfo"))
                            && call.arguments.value(0).toMap().value("pid").toLongLong() == 42;
        QVERIFY(userInfoSent);
        // The gateway serves the tests that follow, so neither the behaviour nor the fixture may
        // stay behind.
        m_gateway->clearBehaviours();
        m_gateway->clearFixtures();
    }

    void pageEntriesAndStatus()
    {
        // Stored permissions, encrypted as the page expects them. work.push is what makes the
        // message container visible; the goods key is left out.
        QNUserDefaults::setEncryptStr(QStringLiteral("App#work;zoDud#work.recharge;zoDud#work.order;work.push"),
                                      QString::fromLatin1(AMJurisdictionKeys));
        TestWorkbenchPage page;
        page.tableDir = m_dir.path();
        // The page moves the button into its message container, which then owns it.
        auto *button = new QPushButton(QStringLiteral("消息"));
        page.setMessageButton(button);
        page.resize(375, 812);
        page.show();
        QTRY_VERIFY(page.isHaveWorkbenchJurisdiction());
        QCOMPARE(button->parentWidget(), page.messageView());
        QVERIFY(page.messageView()->isVisibleTo(&page));

        QNNetworkGlobal::sharedInstance().setPid(QStringLiteral("42"), QStringLiteral("7"), QStringLiteral("店"), QString(),
                                                 QString());
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("42")); // a chosen store
        QList<QVariantList> calls;
        CTMediator::sharedInstance()->registerOperation(QStringLiteral("openTestEntry"), 2,
                                                        [&calls](const QVariantList &args) {
                                                            calls << args;
                                                            return QVariant();
                                                        });
        const auto entries = page.viewModel()->entries();
        // The handler receives the page and a merged map. The map starts as tab 1 and from "wb";
        // dispenseModules then overwrites tab with 2 and leaves "from" alone.
        page.itemAction(entries.at(1)); // mediator entry: params, then dispenseModules win
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().at(0).value<QObject *>(), &page);
        const QVariantMap params = calls.first().at(1).toMap();
        QCOMPARE(params.value("tab").toInt(), 2);
        QCOMPARE(params.value("from").toString(), QStringLiteral("wb"));
        QVERIFY(page.jumped.isEmpty());
        // This entry has a class name and no action, so it goes to jumpEventWithModel and the
        // mediator is not called.
        page.itemAction(entries.at(0)); // pushed by class name
        QCOMPARE(page.jumped, QStringList{"订单"});
        // The handler refers to the local list, so it has to be taken out before that list goes
        // away.
        CTMediator::sharedInstance()->unregisterOperation(QStringLiteral("openTestEntry"));
        page.itemAction(entries.at(1)); // the shortcut is gone: nothing happens
        QCOMPARE(calls.size(), 1);

        // Merchant status: the stored flag is YES while the solution is in effect.
        AMSelAccountModel::saveSelectedAccount({{"pid", 42}, {"isEffective", false}}, QStringLiteral("ViewsLine"));
        // Saving the account does not update the page in this test; the notification makes it read
        // the flag again.
        QNNotificationCenter::defaultCenter().postNotificationName(QNAccountCheckMerchantStatus);
        QVERIFY(page.viewError()->isVisibleTo(&page));
        QN_TAP(page.viewError());
        // Tapping the error bar repeats its own text as a message.
        QTRY_COMPARE(QNSVP::lastMessage(), page.labError()->text());
        AMSelAccountModel::saveSelectedAccount({{"pid", 42}, {"isEffective", true}}, QStringLiteral("ViewsLine"));
        QNNotificationCenter::defaultCenter().postNotificationName(QNAccountCheckMerchantStatus);
        QVERIFY(!page.viewError()->isVisibleTo(&page));
        // The store id is shared by the process, so the chosen store is cleared for later tests.
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QString());
    }

    void pageNoticeBarAndTitle()
    {
        QNUserDefaults::setEncryptStr(QStringLiteral("App#work;work.push"), QString::fromLatin1(AMJurisdictionKeys));
        // Set before the page exists, so its first look at the device already finds the first hook
        // answering false, which is reported as notifications being off.
        QNBaseWorkbenchViewModel::setDeviceHooks({[] { return false; }, [] { return 1.0; }, [] { return 1.0; }});
        TestWorkbenchPage page;
        page.tableDir = m_dir.path();
        page.needStoreEvent = false;
        page.setWorkbenchTitle(QStringLiteral("旗舰店"));
        page.resize(375, 812);
        page.show();
        QTRY_VERIFY(page.isHaveWorkbenchJurisdiction());
        QCOMPARE(page.labTitle()->text(), QStringLiteral("旗舰店"));
        QVERIFY(!page.downArrowImg()->isVisibleTo(&page)); // the title is no store chooser
        // The tap goes to the widget around the label, since that is the title view which reacts.
        QN_TAP(page.labTitle()->parentWidget());
        QCOMPARE(page.titleTaps, 1);

        // Notifications are off: the bar asks for them, with the settings button.
        QVERIFY(page.noticeView()->isVisibleTo(&page));
        QCOMPARE(page.noticeLabel()->text(), QString::fromUtf8(QNBaseWorkbenchViewModel::kNotificationOffMessage));
        QVERIFY(page.goSettingBtn()->isVisibleTo(&page));
        // Closing slides the whole bar up by its height (40) over 0.2 s, easing in and out; the
        // content below follows its bottom edge.
        PZAnimationClock::setManual(true);
        QN_TAP(page.closeBtn());
        PZAnimationClock::advance(0.05);
        // The bar keeps its full height and moves; it is not squeezed.
        QCOMPARE(page.noticeView()->height(), 40);
        // 0.05 of 0.2 s is a quarter of the time, where the curve stands at 0.129: 0.129 × 40 is
        // about 5 pixels. The surrounding widget shrinks by the same amount, 40 - 5 = 35.
        QCOMPARE(page.noticeView()->y(), -5); // a quarter of the time: 13 % of the way
        QCOMPARE(page.noticeView()->parentWidget()->height(), 35);
        PZAnimationClock::advance(0.05);
        QCOMPARE(page.noticeView()->y(), -20);
        QVERIFY(page.noticeView()->isVisibleTo(&page));
        // The model learns of the closing only when the slide has finished, so halfway through it
        // still reports the bar as present.
        QVERIFY(!page.viewModel()->isRemovedNotification());
        PZAnimationClock::advance(0.1);
        QVERIFY(!page.noticeView()->isVisibleTo(&page));
        QVERIFY(page.viewModel()->isRemovedNotification());

        page.viewModel()->systemVolumeDidChange(); // stays closed while the app is in front
        QVERIFY(!page.noticeView()->isVisibleTo(&page));
        page.viewModel()->applicationDidBecomeActive(); // and comes back with the app
        QVERIFY(page.noticeView()->isVisibleTo(&page));
        // The hooks are static and would otherwise decide the notice bar of later pages.
        QNBaseWorkbenchViewModel::setDeviceHooks({});
    }
};

// The moc file included next holds the meta-object code of the Q_OBJECT classes defined in this
// source file; without it they would not link.
QN_TEST_MAIN(tst_QNWorkbenchViews)
#include "tst_QNWorkbenchViews.moc"

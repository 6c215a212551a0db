// "自定义工作台" against the sandbox gateway, as a merchant edits the workbench: the header menu
// opens the editor; a held quick operation is dragged to the front, one is removed, "添加快捷操作"
// adds one back and refuses one over the limit with its toast, "完成" hands the list back and
// "保存工作台" saves; the workbench then shows the new layout. Another vid is refused.

#include "QNTestMain.h"
#include "QNTestLines.h"
#include "CTMediatorFallbackPage.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigSDK.h"
#include "PZButton.h"
#include "QNLine.h"
#include "QNImageAsset.h"
#include "PZSwitch.h"
#include "PZNetworkDomainManager.h"
#include "PZToastPresenter.h"
#include "QNAlertSortManager.h"
#include "QNBuildSettings.h"
#include "QNClassRegistry.h"
#include "QNMWBCell.h"
#include "ECTestLostAnswer.h"
#include "QNTestTransfers.h"
#include "QNMWBController.h"
#include "QNMWBEBaseController.h"
#include "QNMWBEditCell.h"
#include "QNMWBEditController.h"
#include "QNMWBHeaderPopController.h"
#include "QNMWBHeaderPopView.h"
#include "QNMWBHeaderView.h"
#include "QNMWBPublicHeaderView.h"
#include "QNMWBTileGrid.h"
#include "QNMWBTiles.h"
#include "QNMWBViewModel.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNPublicVersionUpdateClass.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestAlert.h"
#include "QNTestBadAnswers.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "SandboxWorkbenchLayout.h"
#include "PZAnimationClock.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QGraphicsOpacityEffect>
#include <QTest>

class tst_QNMWBEdit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    std::unique_ptr<QNNavigationViewController> m_navigation;
    QPointer<QNMWBController> m_home;

    bool settled() const
    {
        return QTest::qWaitFor([this] { return !m_navigation->viewTransitionInProgress() && !m_navigation->isTransitionRunning(); });
    }
    QWidget *top() const { return m_navigation->viewControllers().last(); }

    static QStringList names(const QList<QNMWBItemBaseModel> &items)
    {
        QStringList list;
        for (const QNMWBItemBaseModel &item : items)
            list << item.name;
        return list;
    }

    QNMWBTileGrid *rowGrid(QNMWBEditController *editor, int section)
    {
        auto *cell = qobject_cast<QNMWBEditCell *>(editor->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, section)));
        return cell ? cell->collectionView() : nullptr;
    }

    QNMWBEditController *openEditor()
    {
        m_navigation.reset();
        m_home = new QNMWBController;
        m_navigation = std::make_unique<QNNavigationViewController>(m_home.data());
        m_navigation->resize(375, 812);
        m_navigation->show();
        if (!QTest::qWaitForWindowExposed(m_navigation.get())
            || !QTest::qWaitFor([this] { return m_home->viewModel()->requestType() == QNMWBViewModel::RequestDone && !m_home->isLoadingShown(); }))
            return nullptr;
        if (!QNTestInput::tap(m_home->headerView()->moreImageView()))
            return nullptr;
        QNMWBHeaderPopController *menu = nullptr;
        if (!QTest::qWaitFor([&menu, this] {
                menu = m_navigation->window()->findChild<QNMWBHeaderPopController *>();
                return menu && menu->isVisible() && !menu->rows().isEmpty();
            }))
            return nullptr;
        QNMWBHeaderPopView *edit = nullptr;
        for (QNMWBHeaderPopView *row : menu->rows()) {
            for (QLabel *label : row->findChildren<QLabel *>()) {
                if (label->text() == QStringLiteral("自定义工作台"))
                    edit = row;
            }
        }
        if (!edit || !QNTestInput::tap(edit))
            return nullptr;
        QNMWBEditController *editor = nullptr;
        if (!QTest::qWaitFor([&editor, this] {
                editor = qobject_cast<QNMWBEditController *>(top());
                return editor && editor->viewModel()->isLoaded() && editor->tableView()->numberOfSections() > 0;
            }))
            return nullptr;
        return settled() ? editor : nullptr;
    }

    // Opens the editor on a layout answer of `modules` (the first of no type the page knows):
    // "shown" when the layout is shown whole, the first module of type 0 with a row of height 0,
    // "保存工作台" on and nothing told; "told" when `message` is told and nothing is shown.
    QString editorForLayout(const QJsonArray &modules, const QString &message)
    {
        m_navigation.reset();
        m_home = new QNMWBController;
        m_navigation = std::make_unique<QNNavigationViewController>(m_home.data());
        m_navigation->resize(375, 812);
        m_navigation->show();
        if (!QTest::qWaitForWindowExposed(m_navigation.get())
            || !QTest::qWaitFor([this] { return m_home->viewModel()->requestType() == QNMWBViewModel::RequestDone && !m_home->isLoadingShown(); }))
            return QStringLiteral("no workbench");
        QNTestToast::clearAll();
        m_gateway->setFixture(QStringLiteral("QNMerchantCenter.workbench.getWorkbenchApps"),
                              QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"workbenchList", modules}}}});
        auto *editor = QNMWBEditController::open(m_home, {});
        const bool settledDown = editor && settled()
                                 && QTest::qWaitFor([editor, &message] {
                                        return !editor->isLoadingShown() && (editor->viewModel()->isLoaded() || !message.isEmpty());
                                    });
        m_gateway->clearFixtures();
        if (!settledDown)
            return QStringLiteral("no editor");
        if (!message.isEmpty()) {
            const bool told = QNTestToast::consume(message) && !editor->viewModel()->isLoaded()
                              && editor->tableView()->numberOfSections() == 0 && !editor->saveButton()->isUserInteractionEnabled();
            QNTestToast::clearAll();
            return told ? QStringLiteral("told") : QStringLiteral("not told");
        }
        const auto first = std::static_pointer_cast<QNMWBEModel>(editor->viewModel()->dataList().value(0));
        const bool shown = !QNTestToast::shown() && editor->viewModel()->dataList().size() == modules.size() && first
                           && first->moduleType() == 0 && first->calcCellHeight(true, first->menuList.size()) == 0
                           && editor->saveButton()->isUserInteractionEnabled();
        return shown ? QStringLiteral("shown") : QStringLiteral("not shown");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        CTMediatorFallbackPage::install();
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::signInAs(*m_gateway, QStringLiteral("10001"));
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        PZAppConfigClass::setServerAddresses(m_gateway->baseUrl(), m_gateway->baseUrl());
        PZAppConfigSDK::initWithSDKKey(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                                       QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA), false, -1);
        PZAppConfigRouter::sharedInstance().hasConfigInfo = true;
        QNMWBController::setNotificationAuthorityProvider([] { return 1; });
        QNMWBController::setOutputVolumeProvider([] { return 1.0; });
        QNNetworkGlobal::sharedInstance().setPid("7002", "8002", "测试连锁集团", QString(), "9002");
        QNNetworkGlobal::sharedInstance().setVid("7002", "华东总部", "1", "7000,7002", "集团", "9002");
        auto &registry = QNClassRegistry::instance();
        registry.registerClass<QNMWBEditController>();
        QNMWBEditController::registerEntry();
        registry.registerClass<QNMWBEQuickOperatingController>();
        registry.registerClass<QNMWBEDataGeneralViewController>();
        registry.registerClass<QNMWBEUsualModulesController>();
        registry.registerClass<QNMWBECustomModulesController>();
    }

    void cleanupTestCase()
    {
        m_navigation.reset();
        m_gateway->stop();
    }

    void init()
    {
        // A case that failed while the clock stood still leaves it running again.
        PZAnimationClock::setManual(false);
        m_gateway->service<SandboxWorkbenchLayout>().reset();
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        PZToastPresenter::clearRecentMessages();
        QNAlertSortManager::sharedManager().resetForTesting();
        QNPublicVersionUpdateClass::versionUpdate().resetForTesting();
    }

    void cleanup() { m_navigation.reset(); }

    void dragRemoveAddAndSave()
    {
        QNMWBEditController *editor = openEditor();
        QVERIFY(editor);
        const QNMWBEModelPtr quick = editor->viewModel()->moduleAt(0);
        QCOMPARE(quick->moduleType(), 1u);
        QCOMPARE(names(quick->menuList), (QStringList{"开单", "核销", "扫码", "收款", "商品"}));
        QCOMPARE(editor->tableView()->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)).height(), 80.0);

        // "商品" held, dragged to the front and let go. The input helper has no held press: the
        // grid is checked reachable, then pressed as a finger is.
        QNMWBTileGrid *grid = rowGrid(editor, 0);
        QVERIFY(grid);
        QN_REACHABLE(grid);
        QTest::mousePress(grid, Qt::LeftButton, {}, grid->frameForItem(4).center());
        QTRY_VERIFY(grid->liftedTile());
        QTest::mouseMove(grid, grid->frameForItem(2).center());
        QTest::mouseMove(grid, grid->frameForItem(0).center());
        QTest::mouseRelease(grid, Qt::LeftButton, {}, grid->frameForItem(0).center());
        QTRY_COMPARE(names(quick->menuList), (QStringList{"商品", "开单", "核销", "扫码", "收款"}));
        // A reorder alone is no edit the page asks about.
        QVERIFY(!editor->hasEditModules());

        // A tap removes "开单".
        QTRY_VERIFY((grid = rowGrid(editor, 0)) && grid->itemCount() == 5);
        QN_TAP(grid, grid->frameForItem(1).center());
        QTRY_COMPARE(names(quick->menuList), (QStringList{"商品", "核销", "扫码", "收款"}));
        QTRY_VERIFY(editor->hasEditModules());

        // "添加快捷操作": "开单" back, then one over the limit is refused.
        auto *header = qobject_cast<QNMWBPublicHeaderView *>(editor->tableView()->headerViewForSection(0));
        QVERIFY(header);
        QN_TAP(header->addButton());
        QNMWBEBaseController *sub = nullptr;
        QTRY_VERIFY((sub = qobject_cast<QNMWBEBaseController *>(top())) && sub->tableView()->numberOfSections() > 0);
        QVERIFY(settled());
        QCOMPARE(sub->windowTitle(), QString("添加快捷操作"));
        QCOMPARE(sub->editCollectionView()->itemCount(), 4);
        QCOMPARE(sub->cardHeight(), 136.0);
        auto catalogueTile = [sub](const QString &name) -> QPair<QNMWBTileGrid *, int> {
            for (QNTableViewCell *cell : sub->tableView()->visibleCells()) {
                auto *grid = cell->findChild<QNMWBTileGrid *>();
                for (int i = 0; grid && i < grid->itemCount(); ++i) {
                    if (auto *tile = qobject_cast<QNMWBModulesCVCell *>(grid->tileAt(i)); tile && tile->title() == name)
                        return {grid, i};
                }
            }
            return {nullptr, -1};
        };
        auto [addGrid, addIndex] = catalogueTile(QStringLiteral("开单"));
        QVERIFY(addGrid);
        QN_TAP(addGrid, addGrid->frameForItem(addIndex).center());
        QTRY_COMPARE(sub->editCollectionView()->itemCount(), 5);
        auto [overGrid, overIndex] = catalogueTile(QStringLiteral("订单"));
        QVERIFY(overGrid);
        QN_TAP(overGrid, overGrid->frameForItem(overIndex).center());
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("工作台最多可添加5个快捷操作，请先移除后再添加")));
        QCOMPARE(sub->viewModel()->itemList.size(), 5);
        // Nothing reaches the module before "完成".
        QCOMPARE(quick->menuList.size(), 4);
        QN_TAP(sub->finishButton());
        QTRY_COMPARE(top(), static_cast<QWidget *>(editor));
        QVERIFY(settled());
        QCOMPARE(names(quick->menuList), (QStringList{"商品", "核销", "扫码", "收款", "开单"}));

        QN_TAP(editor->saveButton());
        QTRY_COMPARE(top(), static_cast<QWidget *>(m_home.data()));
        // The workbench asks again and draws the saved order.
        QTRY_VERIFY(m_home->viewModel()->requestType() == QNMWBViewModel::RequestDone && !m_home->isLoadingShown());
        QTRY_VERIFY([this] {
            auto *row = qobject_cast<QNMWBCell *>(m_home->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
            if (!row || row->itemCount() != 5)
                return false;
            for (QLabel *label : row->itemWidget(0)->findChildren<QLabel *>()) {
                if (label->text() == QStringLiteral("商品"))
                    return true;
            }
            return false;
        }());
    }

    // The rows' bottom lines (0.5 high: one device pixel on a doubled screen) on quick
    // operations, data overview and common functions, none on the function cards; the data
    // overview's grid ends 20 above its row's bottom, its tiles (W − 22)/3 wide.
    void rowLinesAndTheDataGrid()
    {
        QNMWBEditController *editor = openEditor();
        QVERIFY(editor);
        for (int section = 0; section < editor->viewModel()->modules().size(); ++section) {
            const uint type = editor->viewModel()->moduleAt(section)->moduleType();
            if (type != 1u && type != 2u && type != 3u && type != 5u)
                continue; // the notice's switch row, and types without a row of their own
            editor->tableView()->scrollToRowAtIndexPath(QNIndexPath::indexPathForRow(0, section));
            QNMWBEditCell *cell = nullptr;
            QTRY_VERIFY((cell = qobject_cast<QNMWBEditCell *>(
                             editor->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, section)))));
            QCOMPARE(cell->lineView()->isVisibleTo(cell), type != 5u);
            if (type == 5u)
                continue;
            QCOMPARE(cell->lineView()->geometry().bottom(), cell->contentView()->height() - 1);
            QImage doubled(cell->contentView()->size() * 2, QImage::Format_ARGB32);
            doubled.setDevicePixelRatio(2);
            doubled.fill(Qt::white);
            cell->contentView()->render(&doubled);
            const int x = doubled.width() / 2;
            const int last = doubled.height() - 1;
            QCOMPARE(QColor(doubled.pixel(x, last)), QColor(0xF2, 0xF2, 0xF2));
            QCOMPARE(QColor(doubled.pixel(x, last - 1)), QColor(Qt::white)); // one device pixel high
            if (type == 2u) {
                QCOMPARE(cell->collectionView()->height(), cell->contentView()->height() - 20);
                QCOMPARE(cell->collectionView()->itemSize().width(), (375.0 - 22) / 3);
            } else {
                QCOMPARE(cell->collectionView()->height(), cell->contentView()->height());
                QCOMPARE(cell->collectionView()->itemSize().width(), 375.0 / 5);
            }
            // The tiles follow the main screen's width, not the row's.
            const double tile = cell->collectionView()->itemSize().width();
            const QSize full = cell->size();
            cell->resize(300, full.height());
            QCOMPARE(cell->contentView()->width(), 300);
            QCOMPARE(cell->collectionView()->itemSize().width(), tile);
            cell->resize(full);
        }
    }

    // The card tile's border is 0.5 wide in F2F2F2: one device pixel on a doubled screen.
    void cardTileBorderIsHalfAPoint()
    {
        QNMWBCModulesCVCell tile;
        tile.resize(375, 54);
        tile.setUpTitle(QStringLiteral("客户"), true, 1);
        QWidget *card = tile.containerView();
        QCOMPARE(card->geometry(), QRect(14, 12, 375 - 28, 42));
        QImage doubled(card->size() * 2, QImage::Format_ARGB32);
        doubled.setDevicePixelRatio(2);
        doubled.fill(Qt::white);
        card->render(&doubled);
        const int x = doubled.width() / 2;
        QCOMPARE(QColor(doubled.pixel(x, 0)), QColor(0xF2, 0xF2, 0xF2));
        QCOMPARE(QColor(doubled.pixel(x, 1)), QColor(Qt::white));
        QCOMPARE(QColor(doubled.pixel(0, doubled.height() / 2)), QColor(0xF2, 0xF2, 0xF2));
        QCOMPARE(QColor(doubled.pixel(1, doubled.height() / 2)), QColor(Qt::white));
    }

    // A full common-functions grid (ten) ending in "全部": its last tile has no mark, is never
    // lifted, a drag let go over it is cancelled and a tap on it does nothing; removing another
    // entry removes "全部" too.
    void aFullCommonGridKeepsItsLastTile()
    {
        QNMWBEditController *editor = openEditor();
        QVERIFY(editor);
        int section = -1;
        for (int i = 0; i < editor->viewModel()->modules().size(); ++i) {
            if (editor->viewModel()->moduleAt(i)->moduleType() == 3u)
                section = i;
        }
        QVERIFY(section >= 0);
        const QNMWBEModelPtr usual = editor->viewModel()->moduleAt(section);
        QVERIFY(!usual->menuList.isEmpty());
        QList<QNMWBItemBaseModel> ten;
        for (int i = 0; i < 9; ++i) {
            QNMWBItemBaseModel entry = usual->menuList.at(i % usual->menuList.size()).mutableCopy();
            entry.name = QStringLiteral("应用%1").arg(i + 1);
            ten << entry;
        }
        QNMWBItemBaseModel all = ten.first().mutableCopy();
        all.name = QStringLiteral("全部");
        ten << all;
        usual->menuList = ten;
        editor->tableView()->reloadData();
        editor->tableView()->scrollToRowAtIndexPath(QNIndexPath::indexPathForRow(0, section));
        QNMWBTileGrid *grid = nullptr;
        QTRY_VERIFY((grid = rowGrid(editor, section)) && grid->itemCount() == 10);
        QN_SETTLE(grid);
        auto *lastTile = qobject_cast<QNMWBModulesCVCell *>(grid->tileAt(9));
        auto *firstTile = qobject_cast<QNMWBModulesCVCell *>(grid->tileAt(0));
        QVERIFY(lastTile && firstTile);
        QVERIFY(!lastTile->flagImageView()->isVisible());
        QVERIFY(firstTile->flagImageView()->isVisible());
        // Held: never lifted.
        QTest::mousePress(grid, Qt::LeftButton, {}, grid->frameForItem(9).center());
        QVERIFY(!grid->isHoldArmed() && !grid->liftedTile());
        QTest::mouseMove(grid, grid->frameForItem(0).center());
        QTest::mouseRelease(grid, Qt::LeftButton, {}, grid->frameForItem(0).center());
        QCOMPARE(usual->menuList.last().name, QStringLiteral("全部"));
        // The first one lifted and let go over it: nothing moves.
        QTest::mousePress(grid, Qt::LeftButton, {}, grid->frameForItem(0).center());
        QVERIFY(grid->isHoldArmed());
        QTRY_VERIFY(grid->liftedTile());
        QTest::mouseMove(grid, grid->frameForItem(5).center());
        QTest::mouseMove(grid, grid->frameForItem(9).center());
        QTest::mouseRelease(grid, Qt::LeftButton, {}, grid->frameForItem(9).center());
        QCOMPARE(usual->menuList.first().name, QStringLiteral("应用1"));
        QCOMPARE(usual->menuList.last().name, QStringLiteral("全部"));
        QVERIFY(!editor->hasEditModules());
        // A tap on "全部" does nothing.
        QN_TAP(grid, grid->frameForItem(9).center());
        QCOMPARE(usual->menuList.size(), 10);
        QVERIFY(!editor->hasEditModules());
        // A tap on another removes it, and "全部" with it.
        QN_TAP(grid, grid->frameForItem(2).center());
        QTRY_COMPARE(usual->menuList.size(), 8);
        QCOMPARE(usual->menuList.last().name, QStringLiteral("应用9"));
        QTRY_VERIFY(editor->hasEditModules());
    }

    // The save's answer lost on its way back (held past the time-out, cut short, the connection
    // reset): the workbench read again holds the layout, so the editor leaves as after the
    // answer, told "网络异常，已刷新最新状态" and no failure; the layout was saved once.
    void lostSaveAnswer_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostSaveAnswer()
    {
        QFETCH(QString, kind);
        const QString route = QStringLiteral("QNMerchantCenter.workbench.saveWorkbenchEdit");
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QNMWBEditController *editor = openEditor();
        QVERIFY(editor);
        QNMWBTileGrid *grid = rowGrid(editor, 0);
        QVERIFY(grid);
        QN_TAP(grid, grid->frameForItem(4).center());
        QTRY_VERIFY(editor->hasEditModules());
        const int sends = m_gateway->count(route);
        m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        QN_SETTLE(editor->saveButton());
        QN_TAP(editor->saveButton());
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, route, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_COMPARE(top(), static_cast<QWidget *>(m_home.data()));
        const QJsonArray saved = m_gateway->service<SandboxWorkbenchLayout>().state().value("8002/7002").toArray();
        QCOMPARE(saved.first().toObject().value("menuList").toArray().size(), 4);
        QCOMPARE(m_gateway->count(route), sends + 1);
        for (const QString &told : PZToastPresenter::recentMessages())
            QVERIFY2(told == QStringLiteral("网络异常，已刷新最新状态"), qPrintable(told));
    }

    // A save whose answer is lost is judged by the workbench read again: a layout it cannot read
    // is told as the first read's is (what the engine refuses is a failed read), and the
    // save is not called made: the editor stays with its edit.
    void rereadAfterLostSaveIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("工作台数据有误，请稍后重试")); }
    void rereadAfterLostSaveIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        const QString route = QStringLiteral("QNMerchantCenter.workbench.saveWorkbenchEdit");
        const QString read = QStringLiteral("QNMerchantCenter.workbench.getWorkbenchApps");
        const QString lost = QStringLiteral("held past the time-out");
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QNMWBEditController *editor = openEditor();
        QVERIFY(editor);
        QNMWBTileGrid *grid = rowGrid(editor, 0);
        QVERIFY(grid);
        QN_TAP(grid, grid->frameForItem(4).center());
        QTRY_VERIFY(editor->hasEditModules());
        QNTestToast::clearAll();
        const int sends = m_gateway->count(route);
        m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(lost));
        QN_SETTLE(editor->saveButton());
        QN_TAP(editor->saveButton());
        QTRY_VERIFY(m_gateway->count(route) > sends);
        const int reads = m_gateway->count(read);
        m_gateway->setBehaviour(read, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, route, lost));
        QTRY_VERIFY(m_gateway->count(read) > reads && QNTestTransfers::running() == 0);
        // What the engine refuses itself (too large, no JSON) is a failed read of a quiet request.
        if (message == QStringLiteral("工作台数据有误，请稍后重试"))
            QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(!editor->isLoadingShown());
        QCOMPARE(top(), static_cast<QWidget *>(editor));
        QVERIFY(editor->hasEditModules());
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    // Back after an edit asks "是否保存当前工作台"; "保存" saves and leaves.
    void backAfterAnEditAsksToSave()
    {
        QNMWBEditController *editor = openEditor();
        QVERIFY(editor);
        QNMWBTileGrid *grid = rowGrid(editor, 0);
        QVERIFY(grid);
        QN_TAP(grid, grid->frameForItem(4).center());
        QTRY_VERIFY(editor->hasEditModules());
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(editor);
        QVERIFY(back);
        QN_TAP(qobject_cast<QNButton *>(back->customView()));
        QTRY_VERIFY(QNTestAlert::visibleTexts(m_navigation->window()).contains(QStringLiteral("是否保存当前工作台")));
        QN_SETTLE(QNTestAlert::button(m_navigation->window(), QStringLiteral("保存")));
        QN_TAP(QNTestAlert::button(m_navigation->window(), QStringLiteral("保存")));
        QTRY_COMPARE(top(), static_cast<QWidget *>(m_home.data()));
        const QJsonArray saved = m_gateway->service<SandboxWorkbenchLayout>().state().value("8002/7002").toArray();
        QCOMPARE(saved.first().toObject().value("menuList").toArray().size(), 4);
    }

    // A load that failed leaves nothing to save: "保存工作台" stays off, so an empty editor can
    // never save an empty workbench over the real one.
    void noSaveBeforeALoadSucceeded()
    {
        m_navigation.reset();
        m_home = new QNMWBController;
        m_navigation = std::make_unique<QNNavigationViewController>(m_home.data());
        m_navigation->resize(375, 812);
        m_navigation->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_navigation.get()));
        QTRY_VERIFY(m_home->viewModel()->requestType() == QNMWBViewModel::RequestDone && !m_home->isLoadingShown());
        SandboxGateway::Behaviour failure;
        failure.errcode = QStringLiteral("500");
        failure.errmsg = QStringLiteral("服务繁忙");
        m_gateway->setBehaviour(QStringLiteral("QNMerchantCenter.workbench.getWorkbenchApps"), failure);
        auto *editor = QNMWBEditController::open(m_home, {});
        QVERIFY(editor);
        QVERIFY(settled());
        QTRY_VERIFY(!editor->isLoadingShown());
        QCOMPARE(editor->tableView()->numberOfSections(), 0);
        QVERIFY(!editor->saveButton()->isUserInteractionEnabled());
        const QJsonObject before = m_gateway->service<SandboxWorkbenchLayout>().state();
        editor->saveAction();
        QTRY_VERIFY(!editor->isLoadingShown());
        QCOMPARE(top(), static_cast<QWidget *>(editor));
        QCOMPARE(m_gateway->service<SandboxWorkbenchLayout>().state(), before);
    }

    // A successful answer without its module list is refused with a sentence: nothing to edit,
    // and "保存工作台" stays off, so no empty list can be saved over the workbench.
    void anAnswerWithoutItsListIsRefused_data()
    {
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("no workbenchList") << QJsonValue(QJsonObject{});
        QTest::newRow("workbenchList not a list") << QJsonValue(QJsonObject{{"workbenchList", "1,2,3"}});
    }
    void anAnswerWithoutItsListIsRefused()
    {
        QFETCH(QJsonValue, data);
        m_navigation.reset();
        m_home = new QNMWBController;
        m_navigation = std::make_unique<QNNavigationViewController>(m_home.data());
        m_navigation->resize(375, 812);
        m_navigation->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_navigation.get()));
        QTRY_VERIFY(m_home->viewModel()->requestType() == QNMWBViewModel::RequestDone && !m_home->isLoadingShown());
        m_gateway->setFixture(QStringLiteral("QNMerchantCenter.workbench.getWorkbenchApps"),
                              QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        auto *editor = QNMWBEditController::open(m_home, {});
        QVERIFY(editor);
        QVERIFY(settled());
        QVERIFY(QNTestToast::appears(QStringLiteral("工作台数据有误，请稍后重试")));
        QTRY_VERIFY(!editor->isLoadingShown());
        QCOMPARE(editor->tableView()->numberOfSections(), 0);
        QVERIFY(!editor->viewModel()->isLoaded());
        QVERIFY(!editor->saveButton()->isUserInteractionEnabled());
        m_gateway->clearFixtures();
    }

    // A good layout with a module the answer gives no type: a module of an unknown type (no
    // settings, row height 0), the others as they are; nothing is told and the layout can be saved.
    // A module whose type is no number is still told.
    void aModuleWithoutItsType_data()
    {
        QTest::addColumn<QJsonValue>("unknown");
        QTest::addColumn<QString>("message");
        QTest::newRow("no moduleType") << QJsonValue(QJsonObject{{"moduleName", "新模块"}, {"isHide", false}}) << QString();
        QTest::newRow("moduleType null") << QJsonValue(QJsonObject{{"moduleName", "新模块"}, {"moduleType", QJsonValue::Null}})
                                         << QString();
        QTest::newRow("moduleType no number") << QJsonValue(QJsonObject{{"moduleName", "新模块"}, {"moduleType", "常用"}})
                                              << QStringLiteral("工作台数据有误，请稍后重试");
    }
    void aModuleWithoutItsType()
    {
        QFETCH(QJsonValue, unknown);
        QFETCH(QString, message);
        const QJsonObject usual{{"moduleName", "常用功能"}, {"moduleType", 3}, {"isHide", false},
                                {"menuList", QJsonArray{QJsonObject{{"menuId", "m1"}, {"name", "订单"}}}}};
        QCOMPARE(editorForLayout(QJsonArray{unknown, usual}, message), message.isEmpty() ? QStringLiteral("shown") : QStringLiteral("told"));
    }

    // A layout answer the editor cannot read is told; nothing of it is shown and "保存工作台"
    // stays off, so it cannot be saved over the workbench. A good layout with a module without
    // its type is read.
    void unreadableLayoutsAreTold_data()
    {
        QNTestBadAnswers::addRows(QStringLiteral("工作台数据有误，请稍后重试"));
        QTest::newRow("good, a module without its type") << -1 << QString();
    }
    void unreadableLayoutsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        if (kind < 0) {
            QCOMPARE(editorForLayout(QJsonArray{QJsonObject{{"moduleName", "新模块"}},
                                                QJsonObject{{"moduleName", "常用功能"}, {"moduleType", 3}}},
                                     QString()),
                     QStringLiteral("shown"));
            return;
        }
        m_navigation.reset();
        m_home = new QNMWBController;
        m_navigation = std::make_unique<QNNavigationViewController>(m_home.data());
        m_navigation->resize(375, 812);
        m_navigation->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_navigation.get()));
        QTRY_VERIFY(m_home->viewModel()->requestType() == QNMWBViewModel::RequestDone && !m_home->isLoadingShown());
        QNTestToast::clearAll();
        m_gateway->setBehaviour(QStringLiteral("QNMerchantCenter.workbench.getWorkbenchApps"),
                                QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        auto *editor = QNMWBEditController::open(m_home, {});
        QVERIFY(editor);
        QVERIFY(settled());
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(!editor->isLoadingShown());
        QCOMPARE(editor->tableView()->numberOfSections(), 0);
        QVERIFY(!editor->viewModel()->isLoaded());
        QVERIFY(!editor->saveButton()->isUserInteractionEnabled());
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    // The notice switch turns the block off (its row then tells where the notices are); the
    // bottom "取消" leaves at once after the edit, and nothing is saved.
    // Quick operations show an entry's "menuIcon", common functions its "icon": a quick operation
    // with an "icon" only shows no picture of it.
    void iconTileByModuleType_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("menuIcon");
        QTest::addColumn<QString>("shown");
        QTest::newRow("quick: menuIcon") << 1u << "QNMWB_Quick_Billing" << "QNMWB_Edit_Quick_Billing" << "QNMWB_Edit_Quick_Billing";
        QTest::newRow("quick: icon only") << 1u << "QNMWB_Quick_Billing" << "" << "";
        QTest::newRow("common: icon") << 3u << "QNMWB_Quick_Billing" << "QNMWB_Edit_Quick_Billing" << "QNMWB_Quick_Billing";
    }
    void iconTileByModuleType()
    {
        QFETCH(uint, type);
        QFETCH(QString, icon);
        QFETCH(QString, menuIcon);
        QFETCH(QString, shown);
        QNMWBTileGrid grid;
        QNMWBItemBaseModel entry;
        entry.name = QStringLiteral("开单");
        entry.icon = icon;
        entry.menuIcon = menuIcon;
        std::unique_ptr<QWidget> made(qnmwbEditTile(&grid, type, entry, QNMWBTileFlag::Delete));
        auto *tile = qobject_cast<QNMWBModulesCVCell *>(made.get());
        QVERIFY(tile);
        const QImage drawn = tile->iconImageView()->pixmap().toImage();
        for (const QString &name : {QStringLiteral("QNMWB_Quick_Billing"), QStringLiteral("QNMWB_Edit_Quick_Billing")}) {
            const QImage picture = QPixmap::fromImage(QNImageAsset::imageNamed(name)).toImage();
            QVERIFY(!picture.isNull());
            QCOMPARE(drawn == picture, name == shown);
        }
    }

    // An editor row without entries shows its type's empty text in "C4C4C4", 12, as drawn in
    // the editor's table; the message notice's hint in "757575".
    void emptyRowTextAsDrawn()
    {
        QNMWBEditController *editor = openEditor();
        QVERIFY(editor);
        const QNMWBEModelPtr quick = editor->viewModel()->moduleAt(0);
        QCOMPARE(quick->moduleType(), 1u);
        quick->menuList.clear();
        editor->tableView()->reloadData();
        QTRY_COMPARE(editor->tableView()->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)).height(), 90.0);
        auto *row = qobject_cast<QNMWBEditCell *>(editor->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
        QVERIFY(row && row->noDataLabel()->isVisible());
        QCOMPARE(row->noDataLabel()->text(), QStringLiteral("未配置任何快捷操作，模块自动隐藏"));
        QCOMPARE(QNTestLines::darkest(row->noDataLabel()), QColor(0xC4, 0xC4, 0xC4));
        // A card of the function-cards row: its title "212121".
        for (int section = 0; section < editor->viewModel()->modules().size(); ++section) {
            if (editor->viewModel()->moduleAt(section)->moduleType() != 5u)
                continue;
            QNMWBTileGrid *grid = rowGrid(editor, section);
            QVERIFY(grid && grid->itemCount() > 0);
            auto *card = qobject_cast<QNMWBCModulesCVCell *>(grid->tileAt(0));
            QVERIFY(card);
            QCOMPARE(QNTestLines::darkest(card->titleLabel()), QColor(0x21, 0x21, 0x21));
        }
    }

    // The data tiles of a sub-editor's catalogue as drawn in its table: an entry already chosen
    // greyed, "9E9E9E" on "F9F9F9"; one to add "212121" on white.
    void catalogueTileColoursAsDrawn()
    {
        QNMWBEditController *editor = openEditor();
        QVERIFY(editor);
        QNMWBEModelPtr data;
        for (const QNMWBEModelPtr &module : editor->viewModel()->modules()) {
            if (module->moduleType() == 2u)
                data = module;
        }
        QVERIFY(data && !data->menuList.isEmpty());
        auto *sub = qobject_cast<QNMWBEBaseController *>(QNMWBEBaseController::open(editor, {data, {}}));
        QVERIFY(sub);
        QTRY_VERIFY(sub->tableView()->numberOfSections() > 0 && settled());
        bool chosenSeen = false;
        bool freeSeen = false;
        for (int section = 0; section < sub->tableView()->numberOfSections(); ++section) {
            QNTableViewCell *row = sub->tableView()->cellForRowAtIndexPath({section, 0});
            auto *grid = row ? row->findChild<QNMWBTileGrid *>() : nullptr;
            for (int i = 0; grid && i < grid->itemCount(); ++i) {
                auto *tile = qobject_cast<QNMWBEditDataCVCell *>(grid->tileAt(i));
                if (!tile || tile->titleLabel()->text().isEmpty())
                    continue;
                const bool chosen = sub->viewModel()->groupAt(section)->menuList.at(i).isSelected;
                (chosen ? chosenSeen : freeSeen) = true;
                QCOMPARE(QNTestLines::darkest(tile->titleLabel()), chosen ? QColor(0x9E, 0x9E, 0x9E) : QColor(0x21, 0x21, 0x21));
                const QImage face = tile->titleLabel()->grab().toImage();
                QCOMPARE(face.pixelColor(1, 1), chosen ? QColor(0xF9, 0xF9, 0xF9) : QColor(Qt::white));
            }
        }
        QVERIFY(chosenSeen && freeSeen);
    }

    // A module without entries opens with its empty text and the hint beside "已添加"; the first
    // add hides the empty text and keeps the hint; removing that entry again shows the empty text
    // and hides the hint. Each catalogue group ends on its "F2F2F2" line of one device pixel.
    void emptyModuleSubEditor()
    {
        QNMWBEditController *editor = openEditor();
        QVERIFY(editor);
        const QNMWBEModelPtr quick = editor->viewModel()->moduleAt(0);
        QCOMPARE(quick->moduleType(), 1u);
        quick->menuList.clear();
        auto *sub = qobject_cast<QNMWBEBaseController *>(QNMWBEBaseController::open(editor, {quick, {}}));
        QVERIFY(sub);
        QTRY_VERIFY(sub->tableView()->numberOfSections() > 0 && settled());
        auto *header = sub->editCollectionViewContainer()->findChild<QNMWBPublicHeaderView *>();
        QVERIFY(header);
        QCOMPARE(header->subTitleLabel()->text(), QStringLiteral("拖动图标排序，最多可添加5项"));
        QVERIFY(sub->emptyLabel()->isVisible());
        QCOMPARE(sub->emptyLabel()->text(), QStringLiteral("未配置任何快捷操作，模块自动隐藏"));
        QVERIFY(header->subTitleLabel()->isVisible());
        QCOMPARE(sub->cardHeight(), 136.0);
        auto *footer = qobject_cast<QNLineView *>(sub->tableView()->footerViewForSection(0));
        QVERIFY(footer);
        QCOMPARE(footer->color(), QColor(0xF2, 0xF2, 0xF2));
        QCOMPARE(footer->points(), 0.5);

        QNMWBTileGrid *offer = sub->tableView()->cellForRowAtIndexPath({0, 0})->findChild<QNMWBTileGrid *>();
        QVERIFY(offer && offer->itemCount() > 0);
        QN_TAP(offer, offer->frameForItem(0).center());
        QTRY_COMPARE(sub->editCollectionView()->itemCount(), 1);
        QTRY_VERIFY(!sub->emptyLabel()->isVisible());
        QVERIFY(header->subTitleLabel()->isVisible());

        QNMWBTileGrid *chosen = sub->editCollectionView();
        QN_TAP(chosen, chosen->frameForItem(0).center());
        QTRY_COMPARE(sub->editCollectionView()->itemCount(), 0);
        QTRY_VERIFY(sub->emptyLabel()->isVisible());
        QVERIFY(!header->subTitleLabel()->isVisible());
    }

    void cancellingAfterAnEditSavesNothing()
    {
        QNMWBEditController *editor = openEditor();
        QVERIFY(editor);
        const QNMWBEModelPtr notice = editor->viewModel()->moduleAt(3);
        QCOMPARE(notice->moduleType(), 4u);
        QCOMPARE(editor->tableView()->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 3)).height(), 6.0);
        auto *header = qobject_cast<QNMWBPublicHeaderView *>(editor->tableView()->headerViewForSection(3));
        QVERIFY(header);
        // Each section ends in its footer: "F2F2F2", one device pixel of a screen-wide view.
        auto *footer = qobject_cast<QNLineView *>(editor->tableView()->footerViewForSection(0));
        QVERIFY(footer);
        QCOMPARE(footer->color(), QColor(0xF2, 0xF2, 0xF2));
        QCOMPARE(footer->points(), 0.5);
        QCOMPARE(footer->width(), editor->tableView()->viewport()->width());
        // The switch reloads only its module's section, fading its row in.
        PZAnimationClock::setManual(true);
        QN_TAP(header->buttonSwitch());
        QTRY_VERIFY(editor->hasEditModules());
        QVERIFY(notice->isHide);
        QTRY_COMPARE(editor->tableView()->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 3)).height(), 36.0);
        auto *row = qobject_cast<QNMWBEditCell *>(editor->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 3)));
        QVERIFY(row);
        QTRY_VERIFY(qobject_cast<QGraphicsOpacityEffect *>(row->graphicsEffect()));
        QVERIFY(!editor->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0))->graphicsEffect());
        PZAnimationClock::advance(0.3);
        PZAnimationClock::setManual(false);
        QTRY_VERIFY(!row->graphicsEffect());
        // Its hint: the title 14 high, 14 from the left, its bottom 21 above the row's; the icon
        // 16 × 16 4 to its right, centred on it; the subtitle 4 to the icon's right.
        QVERIFY(row->noticeTitleLabel()->isVisible());
        const QRect title = row->noticeTitleLabel()->geometry();
        QCOMPARE(title.left(), 14);
        QCOMPARE(title.height(), 14);
        QCOMPARE(title.bottom() + 1, row->height() - 21);
        QCOMPARE(row->noticeTitleLabel()->text(), QStringLiteral("关闭后请从顶部更多菜单"));
        const QRect icon = row->noticeIconView()->geometry();
        QCOMPARE(icon.size(), QSize(16, 16));
        QCOMPARE(icon.left(), title.right() + 1 + 4);
        QCOMPARE(icon.center().y(), title.center().y());
        QVERIFY(!row->noticeIconView()->pixmap().isNull());
        const QRect sub = row->noticeSubTitleLabel()->geometry();
        QCOMPARE(sub.left(), icon.right() + 1 + 4);
        QCOMPARE(sub.center().y(), title.center().y());
        QCOMPARE(row->noticeSubTitleLabel()->text(), QStringLiteral("进入消息通知列表"));
        const QJsonObject before = m_gateway->service<SandboxWorkbenchLayout>().state();
        QN_TAP(editor->cancelButton());
        QTRY_COMPARE(top(), static_cast<QWidget *>(m_home.data()));
        QCOMPARE(m_gateway->service<SandboxWorkbenchLayout>().state(), before);
    }

    // A function-card module's sub-editor: three cards fill the chosen card (228 high); each
    // card added past them is scrolled into view at the area's bottom, where a tap removes it
    // again; a wheel brings the first cards back.
    // The function cards offered to add: an offer it cannot read is told and offers nothing,
    // so nothing of it can be added to the layout and saved.
    void unreadableCardOfferIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("工作台数据有误，请稍后重试")); }
    void unreadableCardOfferIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QNMWBEditController *editor = openEditor();
        QVERIFY(editor);
        int section = -1;
        for (int i = 0; i < editor->viewModel()->modules().size(); ++i) {
            if (editor->viewModel()->moduleAt(i)->moduleType() == 5u && section < 0)
                section = i;
        }
        QVERIFY(section >= 0);
        QNTableView *table = editor->tableView();
        auto *header = qobject_cast<QNMWBPublicHeaderView *>(table->headerViewForSection(section));
        for (int turn = 0; turn < 20 && !(header && !header->addButton()->visibleRegion().isEmpty()
                                           && header->addButton()->visibleRegion().boundingRect().height() == header->addButton()->height());
             ++turn) {
            QN_SCROLL(table, QPoint(0, -120));
            header = qobject_cast<QNMWBPublicHeaderView *>(table->headerViewForSection(section));
        }
        QVERIFY(header);
        QNTestToast::clearAll();
        const QString cardsApi = QStringLiteral("QNMerchantCenter.workbench.getFunCards");
        m_gateway->setBehaviour(cardsApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        const int asked = m_gateway->count(cardsApi);
        QN_TAP(header->addButton());
        QNMWBEBaseController *sub = nullptr;
        QTRY_VERIFY((sub = qobject_cast<QNMWBEBaseController *>(top())));
        QTRY_VERIFY(m_gateway->count(cardsApi) == asked + 1 && QNTestTransfers::running() == 0);
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(!sub->isLoadingShown());
        QCOMPARE(sub->tableView()->numberOfSections(), 0);
        QCOMPARE(sub->viewModel()->itemList.size(), 3);
        QVERIFY(settled());
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    void addedFunctionCardsScrollIntoView()
    {
        QNMWBEditController *editor = openEditor();
        QVERIFY(editor);
        int section = -1;
        for (int i = 0; i < editor->viewModel()->modules().size(); ++i) {
            if (editor->viewModel()->moduleAt(i)->moduleType() == 5u && section < 0)
                section = i;
        }
        QVERIFY(section >= 0);
        const QNMWBEModelPtr cards = editor->viewModel()->moduleAt(section);
        QCOMPARE(cards->menuList.size(), 3);
        QNTableView *table = editor->tableView();
        auto *header = qobject_cast<QNMWBPublicHeaderView *>(table->headerViewForSection(section));
        for (int turn = 0; turn < 20 && !(header && !header->addButton()->visibleRegion().isEmpty()
                                           && header->addButton()->visibleRegion().boundingRect().height() == header->addButton()->height());
             ++turn) {
            QN_SCROLL(table, QPoint(0, -120));
            header = qobject_cast<QNMWBPublicHeaderView *>(table->headerViewForSection(section));
        }
        QVERIFY(header);
        QN_TAP(header->addButton());
        QNMWBEBaseController *sub = nullptr;
        QTRY_VERIFY((sub = qobject_cast<QNMWBEBaseController *>(top())) && sub->tableView()->numberOfSections() > 0);
        QVERIFY(settled());
        QCOMPARE(sub->windowTitle(), QString("添加导购任务"));
        QCOMPARE(sub->cardHeight(), 228.0);
        QScrollArea *area = sub->editCollectionScrollView();
        QNMWBTileGrid *chosen = sub->editCollectionView();
        QCOMPARE(chosen->itemCount(), 3);
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        // Wholly inside the chosen area's visible part.
        auto shown = [area](QWidget *tile) {
            const QRect inArea(tile->mapTo(area->viewport(), QPoint(0, 0)), tile->size());
            return tile->isVisible() && area->viewport()->rect().contains(inArea);
        };
        auto catalogueTile = [sub](const QString &name) -> QPair<QNMWBTileGrid *, int> {
            for (QNTableViewCell *cell : sub->tableView()->visibleCells()) {
                auto *grid = cell->findChild<QNMWBTileGrid *>();
                for (int i = 0; grid && i < grid->itemCount(); ++i) {
                    if (auto *tile = qobject_cast<QNMWBCModulesCVCell *>(grid->tileAt(i)); tile && tile->titleLabel()->text() == name)
                        return {grid, i};
                }
            }
            return {nullptr, -1};
        };
        auto tilesOf = [](QNMWBTileGrid *grid) {
            QList<QWidget *> tiles;
            for (int i = 0; i < grid->itemCount(); ++i)
                tiles << grid->tileAt(i);
            return tiles;
        };
        const QString cardsApi = QStringLiteral("QNMerchantCenter.workbench.getFunCards");
        QCOMPARE(m_gateway->count(cardsApi), 1);
        const QStringList added{"功能卡片1", "功能卡片2"};
        for (const QString &name : added) {
            const int before = chosen->itemCount();
            auto [grid, index] = catalogueTile(name);
            QVERIFY(grid);
            // An add puts one tile into the card and marks one in the catalogue: every other
            // tile and row stays the widget it was, and the catalogue is not asked again.
            const QList<QWidget *> chosenBefore = tilesOf(chosen);
            const QList<QWidget *> catalogueBefore = tilesOf(grid);
            const QList<QNTableViewCell *> rowsBefore = sub->tableView()->visibleCells();
            const qint64 markBefore = qobject_cast<QNMWBCModulesCVCell *>(grid->tileAt(index))->flagImageView()->pixmap().cacheKey();
            QN_TAP(grid, grid->frameForItem(index).center());
            QTRY_COMPARE(chosen->itemCount(), before + 1);
            QCOMPARE(tilesOf(chosen).mid(0, before), chosenBefore);
            QCOMPARE(sub->tableView()->visibleCells(), rowsBefore);
            for (int i = 0; i < catalogueBefore.size(); ++i) {
                if (i != index)
                    QCOMPARE(grid->tileAt(i), catalogueBefore.at(i));
            }
            QVERIFY(qobject_cast<QNMWBCModulesCVCell *>(grid->tileAt(index))->flagImageView()->pixmap().cacheKey() != markBefore);
            QCOMPARE(m_gateway->count(cardsApi), 1);
            QCOMPARE(sub->cardHeight(), 228.0);
            QTRY_VERIFY(shown(chosen->tileAt(chosen->itemCount() - 1)));
            QVERIFY(!shown(chosen->tileAt(0)));
        }
        // The last card, scrolled to, takes a tap: it leaves the chosen list.
        QN_TAP(chosen, chosen->frameForItem(chosen->itemCount() - 1).center());
        QTRY_COMPARE(sub->viewModel()->itemList.size(), 4);
        QCOMPARE(sub->viewModel()->itemList.last().name, QString("功能卡片1"));
        QN_SCROLL(area->viewport(), QPoint(0, 120));
        QTRY_COMPARE(area->verticalScrollBar()->value(), 0);
        QVERIFY(shown(chosen->tileAt(0)));
        QN_TAP(sub->cancelButton());
        QTRY_COMPARE(top(), static_cast<QWidget *>(editor));
        QCOMPARE(cards->menuList.size(), 3);
    }
};

QN_TEST_MAIN(tst_QNMWBEdit)
#include "tst_QNMWBEdit.moc"

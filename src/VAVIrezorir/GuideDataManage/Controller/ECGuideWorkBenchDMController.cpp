#include "ECGuideWorkBenchDMController.h"

#include "ECGuideSubPagesStyle.h"
#include "ECGuideUserAllDataChildController.h"
#include "ECGuideUserFocusDataView.h"
#include "ECGuideWorkBenchDMViewModel.h"
#include "QNBarButtonItem.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNScreen.h"

#include <QPointer>
#include <QPushButton>

ECGuideWorkBenchDMController *ECGuideWorkBenchDMController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGuideWorkBenchDMController>(from, args, animated);
}

ECGuideWorkBenchDMController::Args ECGuideWorkBenchDMController::fromVariantMap(const QVariantMap &params,
                                                                                QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    QVariantMap performance;
    if (map.take("performanceModel", performance))
        args.cycleDisplayName = performance.value(QStringLiteral("cycleDisplayName")).toString();
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

ECGuideWorkBenchDMController::ECGuideWorkBenchDMController(QWidget *parent) : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("guideDataManage"));
}

ECGuideWorkBenchDMController::~ECGuideWorkBenchDMController() = default;

void ECGuideWorkBenchDMController::setArgs(const Args &args)
{
    m_args = args;
    viewModel()->setGuideWid(args.store.isGuide ? args.store.guideWid.toLongLong() : 0);
}

ECGuideWorkBenchDMViewModel *ECGuideWorkBenchDMController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGuideWorkBenchDMViewModel>(this);
    return m_viewModel.get();
}

ECGuideUserFocusDataView *ECGuideWorkBenchDMController::usersFocusDataView()
{
    if (!m_usersFocusDataView) {
        m_usersFocusDataView = new ECGuideUserFocusDataView(this);
        QPointer<ECGuideWorkBenchDMController> self(this);
        m_usersFocusDataView->setDeleteItemActionBlock([self](const ECGuideWorkBenchDMItemPtr &item) {
            if (!self)
                return;
            self->viewModel()->subSettingList(item);
            self->reloadChildViews();
        });
    }
    return m_usersFocusDataView;
}

ECGuideUserAllDataChildController *ECGuideWorkBenchDMController::usersAllDataChildController()
{
    if (!m_usersAllDataChildController) {
        m_usersAllDataChildController = new ECGuideUserAllDataChildController(this);
        QPointer<ECGuideWorkBenchDMController> self(this);
        m_usersAllDataChildController->setTouchItemActionBlock([self](const ECGuideWorkBenchDMItemPtr &item) {
            if (!self)
                return;
            self->viewModel()->addSettingList(item);
            self->reloadChildViews();
        });
    }
    return m_usersAllDataChildController;
}

QPushButton *ECGuideWorkBenchDMController::rightBarItemBtn()
{
    if (!m_rightBarItemBtn) {
        using namespace ECGuideSubPagesStyle;
        m_rightBarItemBtn = new QPushButton(QStringLiteral("完成"));
        m_rightBarItemBtn->setObjectName(QStringLiteral("guideDataDone"));
        m_rightBarItemBtn->setFixedSize(50, 28);
        m_rightBarItemBtn->setFont(regular(15));
        m_rightBarItemBtn->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 14px; }"
                           "QPushButton:disabled { background: %2; }")
                .arg(css(theme("kMain_one")), cssHex(kDoneSelected)));
        // Nothing to save until the guide's choice has loaded.
        m_rightBarItemBtn->setEnabled(false);
        connect(m_rightBarItemBtn, &QPushButton::clicked, this, [this] { submitAction(); });
    }
    return m_rightBarItemBtn;
}

void ECGuideWorkBenchDMController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("数据管理"));
    usersFocusDataView()->show();
    usersAllDataChildController()->show();
    layoutViews();
    // The pill keeps a bar item's distance from the window's right edge.
    auto *holder = new QWidget;
    holder->setFixedSize(50 + ECGuideSubPagesStyle::kBarPillRightInset, 28);
    rightBarItemBtn()->setParent(holder);
    rightBarItemBtn()->move(0, 0);
    rightBarItemBtn()->show();
    auto *item = new QNBarButtonItem(holder, this);
    QNNavigationViewController::setRightBarButtonItem(this, item);
    requestPerformanceDictList();
}

void ECGuideWorkBenchDMController::requestPerformanceDictList()
{
    QPointer<ECGuideWorkBenchDMController> self(this);
    viewModel()->requestWorkBenchDataPerformanceDictListSuccessBlock(
        [self](const QJsonObject &) {
            if (!self)
                return;
            self->rightBarItemBtn()->setEnabled(true);
            self->reloadChildViews();
        },
        {});
}

void ECGuideWorkBenchDMController::reloadChildViews()
{
    usersFocusDataView()->setCycleName(m_args.cycleDisplayName);
    usersFocusDataView()->setDataSource(&viewModel()->settingList());
    usersFocusDataView()->setDataDescList(&viewModel()->dataDescList());
    usersAllDataChildController()->setDataSource(&viewModel()->dictList());
    m_focusHeight = viewModel()->settingList().size() <= 3 ? 115 : 170;
    layoutViews();
}

void ECGuideWorkBenchDMController::layoutViews()
{
    const int w = width() > 0 ? width() : int(QNScreen::mainScreenWidth());
    usersFocusDataView()->setGeometry(0, 0, w, m_focusHeight);
    usersAllDataChildController()->setGeometry(10, m_focusHeight, qMax(0, w - 20), qMax(0, height() - m_focusHeight));
    usersAllDataChildController()->raise();
}

void ECGuideWorkBenchDMController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutViews();
}

void ECGuideWorkBenchDMController::submitAction()
{
    QPointer<ECGuideWorkBenchDMController> self(this);
    rightBarItemBtn()->setEnabled(false);
    viewModel()->requestWorkBenchDataUpdateAddedPerformanceDictListSuccessBlock(
        [self](const QJsonValue &) {
            if (!self)
                return;
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popViewControllerAnimated(true);
        },
        [self](const QString &) {
            if (self)
                self->rightBarItemBtn()->setEnabled(self->viewModel()->hasLoaded());
        });
}

#include "moc_ECGuideWorkBenchDMController.cpp"

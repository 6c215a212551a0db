#include "GCMainMineTaskView.h"

#include "GCCollectionDataViewModel.h"
#include "GCMainMineTaskCardView.h"
#include "GCMainNoDataView.h"
#include "GCMainViewModel.h"
#include "Guide_CommonGlobalVariable.h"
#include "GuideMainStyle.h"
#include "PZAppConfigRouter.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "QNAppConfigRouterHelper.h"
#include "QNScreen.h"

#include <QLabel>
#include <QPointer>

namespace {
// The braces are plain text at this point: the string goes to the router as it stands, with just
// the page's relative path appended.
const QString kTaskViewPagePrefix = QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/");

void taskViewToast(const QString &message)
{
    PZToastPresenter::makeToastWithMessage(message);
}
} // namespace

GCMainMineTaskView::GCMainMineTaskView(QWidget *parent) : QWidget(parent)
{
    initViews();
}

GCMainMineTaskView::~GCMainMineTaskView() = default;

void GCMainMineTaskView::initViews()
{
    // A QWidget subclass without its own paintEvent does not paint a style sheet background unless
    // this attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    // The style sheet selects by this name, so the background applies to the card alone and does
    // not cascade to its child widgets. Renaming one means renaming the other.
    setObjectName(QStringLiteral("GCMainMineTaskView"));
    setStyleSheet(QStringLiteral("#GCMainMineTaskView { background: #%1; }")
                      .arg(QLatin1String(GuideMainStyle::kCardBackground)));
    // These calls are made for their side effect of creating the children. layoutCard uses the
    // member pointers without a null check, so all four must exist before it runs.
    titleLabel();
    taskFreeView();
    mineTaskView();
    tipsLabel();
    layoutCard();
}

QLabel *GCMainMineTaskView::titleLabel()
{
    if (!m_titleLabel) {
        m_titleLabel = new QLabel(QStringLiteral("我的任务"), this);
        m_titleLabel->setFont(GuideMainStyle::semibold(15));
        m_titleLabel->setStyleSheet(
            QStringLiteral("color: %1;").arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")).name()));
    }
    return m_titleLabel;
}

QLabel *GCMainMineTaskView::tipsLabel()
{
    if (!m_tipsLabel) {
        m_tipsLabel = new QLabel(QStringLiteral("完成任务拿奖励"), this);
        m_tipsLabel->setFont(GuideMainStyle::semibold(12));
        m_tipsLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(GuideMainStyle::kFaintText)));
    }
    return m_tipsLabel;
}

GCMainNoDataView *GCMainMineTaskView::taskFreeView()
{
    if (!m_taskFreeView) {
        m_taskFreeView = new GCMainNoDataView(this);
        m_taskFreeView->setTitleStr(QStringLiteral("暂无待办任务"));
        m_taskFreeView->setObjectName(QStringLiteral("GCMainMineTaskFreeView"));
        GuideMainStyle::cardBox(m_taskFreeView);
        // Both bodies start hidden, so until the first setCyclicQuestList the card shows just its
        // title and hint.
        m_taskFreeView->hide();
    }
    return m_taskFreeView;
}

GCMainMineTaskCardView *GCMainMineTaskView::mineTaskView()
{
    if (!m_mineTaskView) {
        m_mineTaskView = new GCMainMineTaskCardView(this);
        // The strip keeps this callback, so it holds a guarded pointer that turns null once the
        // card is destroyed, and a late tap then does nothing.
        QPointer<GCMainMineTaskView> self(this);
        m_mineTaskView->setTodoTaskActionBlock(
            [self](const std::optional<GCMainMineTaskCyclicQuestInfoModel> &task, bool isAllTask) {
                if (self)
                    self->toDoTaskWithTaskInfo(task, isAllTask);
            });
        m_mineTaskView->hide();
    }
    return m_mineTaskView;
}

GCMainViewModel *GCMainMineTaskView::viewModel()
{
    if (!m_viewModel)
        m_viewModel = GCMainViewModel::viewModelWithVC<GCMainViewModel>(nullptr);
    return m_viewModel.get();
}

void GCMainMineTaskView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCard();
}

void GCMainMineTaskView::layoutCard()
{
    // Widths follow the screen and not this widget, while heights follow the widget. On a 375 wide
    // screen the empty state is 355 wide with a margin of 10 on each side, and the strip takes the
    // full 375.
    const int screenWidth = int(QNScreen::mainScreenWidth());
    m_titleLabel->adjustSize();
    // adjustSize supplies the text width; the height it computed is replaced by a fixed 15.
    m_titleLabel->setGeometry(10, 10, m_titleLabel->width(), 15);
    m_tipsLabel->adjustSize();
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 before the gap of 15. A
    // title 60 wide ends at 69, so the hint starts at 85.
    m_tipsLabel->move(m_titleLabel->geometry().right() + 1 + 15,
                      m_titleLabel->geometry().center().y() - m_tipsLabel->height() / 2);
    // The title covers y 10 to 24, so top is 24 + 1 + 15 = 40. A card 200 high leaves 145 for the
    // empty state and 160 for the strip; the qMax calls keep a card that is still too low from
    // producing negative heights.
    const int top = m_titleLabel->geometry().bottom() + 1 + 15;
    m_taskFreeView->setGeometry(10, top, screenWidth - 20, qMax(0, height() - 15 - top));
    m_mineTaskView->setGeometry(0, top, screenWidth, qMax(0, height() - top));
}

void GCMainMineTaskView::setCyclicQuestList(const QList<GCMainMineTaskCyclicQuestInfoModel> &list)
{
    m_cyclicQuestList = list;
    // Both visibilities come from the same test, so the two bodies never show together. The strip
    // receives the list even when it is empty.
    m_mineTaskView->setVisible(!list.isEmpty());
    m_taskFreeView->setVisible(list.isEmpty());
    m_mineTaskView->setCyclicQuestList(list);
}

void GCMainMineTaskView::toDoTaskWithTaskInfo(const std::optional<GCMainMineTaskCyclicQuestInfoModel> &task,
                                              bool isAllTask)
{
    // Without a task, a default-constructed model supplies the ids, so the parameters and the
    // event below have the same keys either way. The title is the exception: it is added for a
    // present task with a non-null title.
    const GCMainMineTaskCyclicQuestInfoModel info = task.value_or(GCMainMineTaskCyclicQuestInfoModel());
    QVariantMap params;
    if (task && !task->title.isNull())
        params.insert(QStringLiteral("title"), task->title);
    params.insert(QStringLiteral("cyclicQuestId"), QString::number(info.cyclicQuestId));
    params.insert(QStringLiteral("questType"), QString::number(info.questType));
    params.insert(QStringLiteral("customerType"), QString::number(info.customerType));
    params.insert(QStringLiteral("isAppointCustomer"), info.isAppointCustomer());
    params.insert(QStringLiteral("hashApp"), true);
    params.insert(QStringLiteral("routeKey"), QStringLiteral("1"));
    params.insert(QStringLiteral("comeFromType"), QStringLiteral("guideCustomer"));
    // The branches below edit the map after this call, so their inserts and removals win over
    // whatever it returned.
    params = Guide_CommonGlobalVariable::paramsExtent(params);

    // Every tap is reported before anything opens.
    GCCollectionDataViewModel::dotWorkbenchTypeTapActionWithdotParam(
        QVariantMap{{QStringLiteral("elementid"), QStringLiteral("tasks")},
                    {QStringLiteral("cyclic_quest_id"), info.cyclicQuestId}});

    QString target;
    // The list tile is decided before the quest type is looked at, so the type of an accompanying
    // task has no influence here.
    if (isAllTask) {
        params.insert(QStringLiteral("isConvertKey"), true);
        target = kTaskViewPagePrefix + QStringLiteral("guidetask/tasklist");
    } else {
        switch (info.questType) {
        case GCMainMineTaskCyclicQuestInfoModel::Revisit:
            target = kTaskViewPagePrefix + QStringLiteral("guidetask/reVisit");
            break;
        case GCMainMineTaskCyclicQuestInfoModel::Goods:
            params.insert(QStringLiteral("customerDataRange"), info.customerType);
            target = kTaskViewPagePrefix + QStringLiteral("guidegoods");
            break;
        case GCMainMineTaskCyclicQuestInfoModel::Material:
            params.insert(QStringLiteral("customerDataRange"), info.customerType);
            target = kTaskViewPagePrefix + QStringLiteral("guidetask/material");
            break;
        case GCMainMineTaskCyclicQuestInfoModel::CouponSending: {
            // Nothing above inserts these three keys, so if they are present they came from
            // paramsExtent.
            params.remove(QStringLiteral("productId"));
            params.remove(QStringLiteral("productVersionId"));
            params.remove(QStringLiteral("productInstanceId"));
            // The link arrives through a callback, so the parameters are captured by value.
            // Neither callback uses the card. The return below skips the common route query, since
            // this branch sets no target.
            viewModel()->requestGCMainSendCouponPageURLWithParam(
                std::nullopt,
                [params](const QString &urlLink) {
                    QNAppConfigRouterHelper::routerForChangeKeysWithPath(
                        urlLink, params, true,
                        [](bool success, const PZAppConfigRouterItemPtr &, const QString &message) {
                            if (!success)
                                taskViewToast(message);
                        });
                },
                [](const QString &message) { taskViewToast(message); });
            return;
        }
        default:
            // The tap has already been reported by now; it just opens nothing.
            return; // a task type this card cannot open
        }
    }
    PZAppConfigRouter::queryRouterConfig(target, params, false,
                                         [](bool success, const PZAppConfigRouterItemPtr &, const QString &message) {
                                             if (!success)
                                                 taskViewToast(message);
                                         });
}

#include "moc_GCMainMineTaskView.cpp"

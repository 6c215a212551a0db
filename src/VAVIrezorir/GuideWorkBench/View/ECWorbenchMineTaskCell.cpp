/*
 * Shows a title above either a strip of tasks or an empty-state text, and routes taps to the
 * matching page. The list setter decides which of the two bodies is visible. Taps come back from
 * the strip through a callback into one routing method, which records the tap first and navigates
 * afterwards. Sizes depend on the screen width and the cell's height, so they are recomputed on
 * each resize.
 */
#include "ECWorbenchMineTaskCell.h"

#include "QNRoundedBox.h"

#include "CTMediator_VAVIrezorir.h"
#include "CTMediator_VAVIrezorir_Customer.h"
#include "CTMediatorParams.h"
#include "ECCollectionDataViewModel.h"
#include "ECGuideWorkBenchStyle.h"
#include "ECWorkBenchMineTaskView.h"
#include "ECWorkBenchNoDataView.h"
#include "QNCommonTool.h"
#include "QNScreen.h"

#include <QLabel>
#include <QPointer>

ECWorbenchMineTaskCell::ECWorbenchMineTaskCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECGuideWorkBenchStyle;
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("ECWorbenchMineTaskCell { background: %1; }").arg(css(kCardBackground)));
    QWidget *content = contentView();
    m_titleLabel = new QLabel(QStringLiteral("我的任务"), content);
    m_titleLabel->setFont(semibold(15));
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(css(theme("kMain_four"))));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_taskFreeView = new ECWorkBenchNoDataView(content);
    m_taskFreeView->setTitleStr(QStringLiteral("暂无待办任务"));
    m_taskFreeView->setObjectName(QStringLiteral("taskFreeView"));
    QNRoundedBox::apply(m_taskFreeView, {10, QColor(), kHairline, QColor(css(kCardBorder)), false});
    m_taskFreeView->hide();
    m_mineTaskView = new ECWorkBenchMineTaskView(content);
    m_mineTaskView->hide();
    // The callback holds a guarded pointer, so a call that comes after the cell is destroyed does
    // nothing.
    QPointer<ECWorbenchMineTaskCell> self(this);
    m_mineTaskView->setTodoTaskActionBlock(
        [self](const std::optional<ECGuideWorkBenchCyclicQuestInfoModel> &task, bool isAllTask) {
            if (self)
                self->toDoTaskWithTaskInfo(task, isAllTask);
        });
    layoutCard();
}

void ECWorbenchMineTaskCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutCard();
}

// Both bodies start at y 40. The empty view stops 15 short of the bottom while the strip reaches
// it: a height of 200 gives 145 and 160. The lower bound of 0 prevents negative heights while the
// cell is still shorter than that.
void ECWorbenchMineTaskCell::layoutCard()
{
    const int screenWidth = int(QNScreen::mainScreenWidth());
    m_titleLabel->setGeometry(10, 10, screenWidth / 2, 15);
    const int top = 10 + 15 + 15;
    m_taskFreeView->setGeometry(10, top, screenWidth - 20, qMax(0, height() - 15 - top));
    m_mineTaskView->setGeometry(0, top, screenWidth, qMax(0, height() - top));
}

// There are three outcomes: a filled list shows the strip, an empty list that was read shows the
// empty text, and an empty list that was not read shows neither.
void ECWorbenchMineTaskCell::setCyclicQuestList(const QList<ECGuideWorkBenchCyclicQuestInfoModel> &list, bool read)
{
    m_cyclicQuestList = list;
    m_mineTaskView->setVisible(!list.isEmpty());
    // "暂无待办任务" only for a list the server sent empty, not for one never read.
    m_taskFreeView->setVisible(list.isEmpty() && read);
    m_mineTaskView->setCyclicQuestList(list);
}

// The tap is recorded before any branch, so taps on "all tasks" and on tasks with an unhandled
// type are recorded too.
void ECWorbenchMineTaskCell::toDoTaskWithTaskInfo(const std::optional<ECGuideWorkBenchCyclicQuestInfoModel> &task,
                                                  bool isAllTask)
{
    // Without a task the recorded id is 0.
    const qint64 questId = task ? task->cyclicQuestId : 0;
    ECCollectionDataViewModel::dotWorkbenchTypeTapActionWithdotParam(
        QVariantMap{{QStringLiteral("elementid"), QStringLiteral("tasks")}, {QStringLiteral("cyclic_quest_id"), questId}});
    QWidget *current = QNCommonTool::getCurrentVC();
    // A missing task is treated like "all tasks". Past this return the optional holds a value,
    // which the dereferences below rely on.
    if (isAllTask || !task) {
        CTMediator_VAVIrezorir::goToECCustomer_MaintenanceRevisit(current);
        return;
    }
    // A null title is passed on as absent, while an empty but non-null title is passed as an empty
    // string.
    QVariantMap params = CTMediatorParams::taskParams(
        task->title.isNull() ? std::nullopt : std::optional<QString>(task->title), QString::number(task->cyclicQuestId),
        task->isAppointCustomer());
    switch (task->questType) {
    case 1:
        CTMediator_VAVIrezorir::goToGuideTaskCustomerRevisit(current, params);
        break;
    case 2:
        CTMediator_VAVIrezorir_Customer::goToECPurchaseGoods(current, &params);
        break;
    case 3:
        CTMediator_VAVIrezorir_Customer::goToMaterialList(current, &params);
        break;
    case 4:
        CTMediator_VAVIrezorir::goToGuideTaskSendCoupons(current, params);
        break;
    // Any type outside 1 to 4 opens nothing.
    default:
        break;
    }
}

#include "moc_ECWorbenchMineTaskCell.cpp"

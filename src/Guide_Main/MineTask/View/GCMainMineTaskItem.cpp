/*
 * Draws one task tile: a background picture with title, progress, an optional customer badge and a
 * button whose text counts down to the task's end. The constructor makes the children through
 * getters that create on first call, then places them once. setInfoModel fills them and starts the
 * countdown, which rewrites the button's text as it reports. A click on the button hands the
 * stored task to the block set from outside.
 */
#include "GCMainMineTaskItem.h"

#include "GuideMainStyle.h"
#include "PZImageView.h"
#include "QNClock.h"
#include "QNImageAsset.h"
#include "QNRoundedBox.h"
#include "QNString.h"
#include "QNTimeCountDown.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int kTaskItemBadgeWidth = 55;
constexpr int kTaskItemBadgeHeight = 25;
// Half the button's height of 30, for fully round ends.
constexpr double kTaskItemButtonRadius = 15;
} // namespace

GCMainMineTaskItem::GCMainMineTaskItem(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
    // These calls are made for their side effect of creating the children. layoutTile uses the
    // members directly, so it has to come after all of them.
    taskBGImgView();
    taskScopeIcon();
    taskScopeLabel();
    taskTitle();
    taskProgress();
    taskCountdownBtn();
    layoutTile();
}

GCMainMineTaskItem::~GCMainMineTaskItem() = default;

PZImageView *GCMainMineTaskItem::taskBGImgView()
{
    if (!m_taskBGImgView) {
        // The card's picture fills the tile at its own ratio, cut to the card's rounded corners.
        m_taskBGImgView = new PZImageView(QNImageAsset::imageNamed(QStringLiteral("GC_WB_Task_BGIMG")), this);
        m_taskBGImgView->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
        m_taskBGImgView->setCornerRadius(GuideMainStyle::kCardRadius);
        // It takes touches: the button and the tile's tap lie on it.
        m_taskBGImgView->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    return m_taskBGImgView;
}

QLabel *GCMainMineTaskItem::taskScopeIcon()
{
    if (!m_taskScopeIcon) {
        m_taskScopeIcon = new QLabel(taskBGImgView());
        m_taskScopeIcon->setAlignment(Qt::AlignCenter);
        m_taskScopeIcon->setAttribute(Qt::WA_StyledBackground);
        // One arg() call fills both %1 markers. The two rounded corners are the one shared with
        // the tile's top right and the one opposite, which points into the tile.
        m_taskScopeIcon->setStyleSheet(QStringLiteral("background: white; border-top-right-radius: %1px;"
                                                      "border-bottom-left-radius: %1px;")
                                           .arg(int(GuideMainStyle::kCardRadius)));
        m_taskScopeIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageFitting(QStringLiteral("GC_WB_TaskTag_Icon"), QSize(kTaskItemBadgeHeight, kTaskItemBadgeHeight))));
        // Stays hidden until a task with a badge is set.
        m_taskScopeIcon->hide();
    }
    return m_taskScopeIcon;
}

QLabel *GCMainMineTaskItem::taskScopeLabel()
{
    if (!m_taskScopeLabel) {
        m_taskScopeLabel = new QLabel(taskBGImgView());
        m_taskScopeLabel->setAlignment(Qt::AlignCenter);
        m_taskScopeLabel->setFont(GuideMainStyle::semibold(11));
        m_taskScopeLabel->setStyleSheet(QStringLiteral("color: #%1; background: white;"
                                                       "border-top-right-radius: %2px; border-bottom-left-radius: %2px;")
                                            .arg(QLatin1String(GuideMainStyle::kBadgeText))
                                            .arg(int(GuideMainStyle::kCardRadius)));
        m_taskScopeLabel->hide();
    }
    return m_taskScopeLabel;
}

QLabel *GCMainMineTaskItem::taskTitle()
{
    if (!m_taskTitle) {
        m_taskTitle = new QLabel(QStringLiteral("任务标题"), taskBGImgView());
        m_taskTitle->setFont(GuideMainStyle::semibold(15));
        m_taskTitle->setStyleSheet(QStringLiteral("color: white;"));
        m_taskTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return m_taskTitle;
}

QLabel *GCMainMineTaskItem::taskProgress()
{
    if (!m_taskProgress) {
        m_taskProgress = new QLabel(QStringLiteral("完成度 0%"), taskBGImgView());
        m_taskProgress->setFont(GuideMainStyle::regular(12));
        m_taskProgress->setStyleSheet(QStringLiteral("color: white;"));
        m_taskProgress->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return m_taskProgress;
}

QPushButton *GCMainMineTaskItem::taskCountdownBtn()
{
    if (!m_taskCountdownBtn) {
        // Placeholder text until the countdown first reports.
        m_taskCountdownBtn = new QPushButton(QStringLiteral("00:00:00 去完成"), taskBGImgView());
        m_taskCountdownBtn->setFont(GuideMainStyle::bold(13));
        m_taskCountdownBtn->setIcon(
            QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("GC_WB_RightArrow_Icon")))));
        m_taskCountdownBtn->setIconSize(QSize(10, 10));
        // The arrow stands after the text.
        m_taskCountdownBtn->setLayoutDirection(Qt::RightToLeft);
        m_taskCountdownBtn->setCursor(Qt::PointingHandCursor);
        m_taskCountdownBtn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: white; border: none; }"));
        QNRoundedBox::apply(m_taskCountdownBtn, {kTaskItemButtonRadius, GuideMainStyle::hex(GuideMainStyle::kCountdownButton), 0,
                                                 QColor(), true});
        connect(m_taskCountdownBtn, &QPushButton::clicked, this, &GCMainMineTaskItem::todoTheTask);
    }
    return m_taskCountdownBtn;
}

QNTimeCountDown *GCMainMineTaskItem::timeCountDown()
{
    // One countdown per tile, reused when another task is set. As a child of the tile it is
    // deleted with it.
    if (!m_timeCountDown)
        m_timeCountDown = new QNTimeCountDown(this);
    return m_timeCountDown;
}

void GCMainMineTaskItem::layoutTile()
{
    m_taskBGImgView->setGeometry(rect());
    // Flush with the top right corner: in a tile 215 wide the badge starts at x 160.
    const QRect badge(width() - kTaskItemBadgeWidth, 0, kTaskItemBadgeWidth, kTaskItemBadgeHeight);
    m_taskScopeIcon->setGeometry(badge);
    m_taskScopeLabel->setGeometry(badge);
    // Title and progress stop 5 short of the badge, whether or not it is shown: 155 in a tile 215
    // wide, which leaves them 140. The qMax keeps the width from going negative in a very narrow
    // tile.
    const int textRight = badge.left() - 5;
    m_taskTitle->setGeometry(15, 10, qMax(0, textRight - 15), 22);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. The title ends at 32,
    // progress runs from 37 to 59 and the button from 71 to 101, inside a height of 110.
    m_taskProgress->setGeometry(15, m_taskTitle->geometry().bottom() + 1 + 5, qMax(0, textRight - 15), 22);
    m_taskCountdownBtn->setGeometry(10, m_taskProgress->geometry().bottom() + 1 + 12, 145, 30);
    // Icon and text share the badge rectangle; raising the label keeps the text on top.
    m_taskScopeLabel->raise();
}

void GCMainMineTaskItem::setInfoModel(const GCMainMineTaskCyclicQuestInfoModel &infoModel)
{
    // Kept so that a click can report the whole task, not just the fields shown.
    m_infoModel = infoModel;
    const QString endText = QNString::dateWithTimeIntervalString(QString::number(infoModel.endTime), QString());
    // The division turns the clock's milliseconds into seconds. Both ends of the countdown are
    // handed over as text.
    const QString nowText = QNString::dateWithTimeInterval(QNClock::nowMs() / 1000, QString());
    QPointer<GCMainMineTaskItem> self(this);
    // The QPointer check makes a report that arrives after the tile is gone do nothing.
    timeCountDown()->startTime(nowText, endText, [self](qint64 day, qint64 hour, qint64 minute, qint64 second, bool) {
        if (!self)
            return;
        // From one day on, only the days are shown: 3 gives "剩3天结束 去完成". Below that, each part is
        // padded to two digits, so 5, 7 and 9 give "05:07:09 去完成".
        const QString title = day > 0 ? QStringLiteral("剩%1天结束 去完成").arg(day)
                                      : QStringLiteral("%1:%2:%3 去完成")
                                            .arg(hour, 2, 10, QLatin1Char('0'))
                                            .arg(minute, 2, 10, QLatin1Char('0'))
                                            .arg(second, 2, 10, QLatin1Char('0'));
        self->taskCountdownBtn()->setText(title);
    });
    // Any other customer type, including the default 0, hides icon and label. The label's text is
    // then left as it was, unseen.
    const bool badge = infoModel.customerType == 1 || infoModel.customerType == 2;
    if (badge)
        taskScopeLabel()->setText(infoModel.customerDesc);
    taskScopeIcon()->setVisible(badge);
    taskScopeLabel()->setVisible(badge);
    taskTitle()->setText(infoModel.title);
    // The percentage is inserted as received; no percent sign is added here.
    taskProgress()->setText(QStringLiteral("完成度 %1").arg(infoModel.completionPercent));
}

void GCMainMineTaskItem::todoTheTask()
{
    if (m_todoTheTaskActionBlock)
        m_todoTheTaskActionBlock(m_infoModel);
}

#include "moc_GCMainMineTaskItem.cpp"

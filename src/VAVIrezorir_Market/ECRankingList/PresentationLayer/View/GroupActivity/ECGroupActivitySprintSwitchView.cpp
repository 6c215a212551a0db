/*
 * Builds one tappable view per time window and marks the chosen one. Setting a kind replaces the
 * views, places them and sends the default window down the same path as a tap, so
 * selectItemCallBackBlock must be set beforehand to hear of that first choice. The chosen mark
 * lives in the shared window records; the views only reflect it.
 */
#include "ECGroupActivitySprintSwitchView.h"

#include "ECGroupActivityStyle.h"
#include "ECGroupActivityTimeView.h"
#include "PZImageView.h"
#include "QNImageAsset.h"

#include <QLabel>

ECGroupActivitySprintSwitchView::ECGroupActivitySprintSwitchView(QWidget *parent) : QWidget(parent)
{
    m_timeIcon = new PZImageView(this);
    m_timeIcon->setImage(QNImageAsset::imageNamed(QN_PICTURE("ec_groupActivityTime_Icon")));
    m_timeLabel = new QLabel(this);
    m_timeLabel->setFont(ECGroupActivityStyle::semiboldFont(14));
    ECGroupActivityStyle::setTextColor(m_timeLabel, ECGroupActivityStyle::subtleText());
}

int ECGroupActivitySprintSwitchView::defaultPosition(const ECActivityLeaderBoardModel &kind)
{
    const int count = int(kind.subList.size());
    if (count == 0)
        return -1;
    if (kind.status == 1)
        return 0;
    if (kind.status == 3)
        return count - 1;
    // Searching from the end makes the latest running window win: statuses 3, 2, 2, 1 give
    // position 2.
    for (int i = count - 1; i >= 0; --i) {
        if (kind.subList.at(i)->status == 2)
            return i;
    }
    return 0;
}

void ECGroupActivitySprintSwitchView::setLeaderBoardModel(const ECActivityLeaderBoardModelPtr &kind)
{
    m_leaderBoardModel = kind;
    if (!kind || kind->subList.isEmpty())
        return;
    m_dataSource = kind->subList;
    m_timeLabel->setText(kind->subPrefix);
    qDeleteAll(m_activityTimeArr);
    m_activityTimeArr.clear();
    for (int i = 0; i < m_dataSource.size(); ++i) {
        auto *view = new ECGroupActivityTimeView(this);
        view->setItemModel(m_dataSource.at(i));
        view->setTag(ECGroupActivityStyle::kTimeViewTag + i);
        view->activityTimeCallBackBlock = [this](ECGroupActivityTimeView *tapped) { timeItemAction(tapped); };
        m_activityTimeArr.append(view);
        // A child added to a parent that is already visible stays hidden until it is shown.
        view->show();
    }
    layoutWindows();
    // The position is valid here: the list is not empty, so -1 cannot come back, and there is one
    // view per window.
    timeItemAction(m_activityTimeArr.at(defaultPosition(*kind)));
}

void ECGroupActivitySprintSwitchView::timeItemAction(ECGroupActivityTimeView *view)
{
    if (!view)
        return;
    for (ECGroupActivityTimeView *each : std::as_const(m_activityTimeArr)) {
        // Tags are unique within the row (base plus position), so comparing them marks one window
        // and clears the others.
        if (each->itemModel())
            each->itemModel()->isSelected = each->tag() == view->tag();
        // Setting the same record again makes the view reread isSelected and recolour its labels.
        each->setItemModel(each->itemModel());
    }
    if (selectItemCallBackBlock)
        selectItemCallBackBlock(view->itemModel());
}

void ECGroupActivitySprintSwitchView::layoutWindows()
{
    const int count = int(m_activityTimeArr.size());
    if (count == 0)
        return;
    // One window takes the whole room after the label, like a row of one.
    const double room = width() - 110.0 - 15.0 - 10.0 * (count - 1);
    // The windows share what is left after 110 on the left, 15 on the right and gaps of 10. At
    // width 375 three windows get (375 - 110 - 15 - 20) / 3 = 76.7 each and start at 110, 196 and
    // 283.
    const double each = qMax(0.0, room / count);
    const int top = (height() - 40) / 2;
    for (int i = 0; i < count; ++i)
        m_activityTimeArr.at(i)->setGeometry(int(110 + i * (each + 10)), top, int(each), 40);
}

void ECGroupActivitySprintSwitchView::resizeEvent(QResizeEvent *)
{
    m_timeIcon->setGeometry(17, (height() - 14) / 2, 14, 14);
    m_timeLabel->setGeometry(41, (height() - 14) / 2, 90, 14);
    layoutWindows();
}

#include "moc_ECGroupActivitySprintSwitchView.cpp"

/*
 * Shows the title of a kind's first period beside a clock and passes that period to the selection
 * callback. The report is made inside setItemModel, so the callback has to be set before the kind.
 */
#include "ECGroupActivityTop5SwitchView.h"

#include "ECGroupActivityStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"

#include <QLabel>

ECGroupActivityTop5SwitchView::ECGroupActivityTop5SwitchView(QWidget *parent) : QWidget(parent)
{
    createeUI();
}

void ECGroupActivityTop5SwitchView::createeUI()
{
    m_activityTimeLabel = new QLabel(this);
    m_activityTimeLabel->setFont(ECGroupActivityStyle::semiboldFont(14));
    ECGroupActivityStyle::setTextColor(m_activityTimeLabel, ECGroupActivityStyle::subtleText());
    m_activityTimeLabel->setAlignment(Qt::AlignCenter);
    m_timeIcon = new PZImageView(this);
    m_timeIcon->setImage(QNImageAsset::imageNamed(QN_PICTURE("ec_groupActivityTime_Icon")));
}

void ECGroupActivityTop5SwitchView::setItemModel(const ECActivityLeaderBoardModelPtr &kind)
{
    m_itemModel = kind;
    // A top-five kind without any period has nothing to show or report.
    if (!kind || kind->subList.isEmpty())
        return;
    const ECActivityLeaderBoardModelPtr first = kind->subList.first();
    m_activityTimeLabel->setText(QStringLiteral("活动时间  %1").arg(first->title));
    // The new text may need another width while the view's own size stays the same, so no resize
    // event would place it.
    resizeEvent(nullptr);
    if (selectItemCallBackBlock)
        selectItemCallBackBlock(first);
}

void ECGroupActivityTop5SwitchView::resizeEvent(QResizeEvent *)
{
    const int textWidth = qMin(width(), m_activityTimeLabel->sizeHint().width());
    // The shift of 10 makes up for the icon and its gap (14 + 5) on the left. At width 375 with a
    // text of 200, the label starts at 97 and the icon at 78, so the pair spans 78 to 297, about
    // the middle.
    const int centre = width() / 2 + 10;
    const int top = height() - 30 - 14;
    m_activityTimeLabel->setGeometry(centre - textWidth / 2, top, textWidth, 14);
    m_timeIcon->setGeometry(centre - textWidth / 2 - 5 - 14, top, 14, 14);
}

#include "moc_ECGroupActivityTop5SwitchView.cpp"

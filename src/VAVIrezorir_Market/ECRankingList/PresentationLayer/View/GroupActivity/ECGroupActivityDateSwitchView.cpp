/*
 * Builds one button per kind of the board tree and routes each choice to the sub-switch that picks
 * a period for it. A new tree goes through addSwitchButton, which remakes the buttons and then
 * calls rightBtnClick just as a click would. That method marks the buttons, stores the style and
 * hands the kind to one of three sub-switches. Their reports come back through relay, which adds
 * the style current at that moment, so the style has to be stored before a sub-switch gets its
 * kind.
 */
#include "ECGroupActivityDateSwitchView.h"

#include "ECGroupActivityEveryDaySwitchView.h"
#include "ECGroupActivitySprintSwitchView.h"
#include "ECGroupActivityStyle.h"
#include "ECGroupActivityTop5SwitchView.h"
#include "QNImageAsset.h"

#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {
// Key of the dynamic property that ties a button to its kind: it holds kKindButtonTag plus the
// button's position in the tree's subList.
const char *const kGroupKindTag = "qnTag";

// A kind button: its picture behind the title, the chosen one's picture and colour when selected.
class GroupKindButton : public QPushButton
{
public:
    using QPushButton::QPushButton;
    // Read only while painting, so whoever changes it must also call update().
    bool chosen = false;

protected:
    // Replaces the whole QPushButton painting, so no native frame, focus mark or pressed look
    // appears; the picture is stretched over the full button.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QImage picture = QNImageAsset::imageNamed(chosen ? QN_PICTURE("ec_groupActivityType_Sel")
                                                               : QN_PICTURE("ec_groupActivityType_Nor"));
        painter.drawImage(rect(), picture);
        painter.setFont(font());
        painter.setPen(chosen ? ECGroupActivityStyle::kindChosenText() : ECGroupActivityStyle::kindText());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};
} // namespace

ECGroupActivityDateSwitchView::ECGroupActivityDateSwitchView(QWidget *parent) : QWidget(parent)
{
    createeUI();
}

void ECGroupActivityDateSwitchView::createeUI()
{
    m_everyDaySwitchView = new ECGroupActivityEveryDaySwitchView(this);
    m_top5SwitchView = new ECGroupActivityTop5SwitchView(this);
    m_sprintSwitchView = new ECGroupActivitySprintSwitchView(this);
    // The callbacks are stored in other objects; the QPointer reads null once this view is gone,
    // and a report arriving then is dropped.
    QPointer<ECGroupActivityDateSwitchView> self(this);
    const auto relayBlock = [self](const ECActivityLeaderBoardModelPtr &period) {
        if (self)
            self->relay(period);
    };
    m_everyDaySwitchView->selectItemCallBackBlock = relayBlock;
    m_top5SwitchView->selectItemCallBackBlock = relayBlock;
    m_sprintSwitchView->selectItemCallBackBlock = relayBlock;
    // Hidden explicitly, so that showing this view does not show them too; rightBtnClick reveals
    // the one it needs.
    m_everyDaySwitchView->hide();
    m_top5SwitchView->hide();
    m_sprintSwitchView->hide();
}

void ECGroupActivityDateSwitchView::relay(const ECActivityLeaderBoardModelPtr &period)
{
    if (selectDateSwitchCallBackBlock)
        selectDateSwitchCallBackBlock(period, m_sctivityStyle);
}

void ECGroupActivityDateSwitchView::setLeaderBoardModel(const ECActivityLeaderBoardModelPtr &root)
{
    // Stored first, because addSwitchButton and rightBtnClick both read the tree from this member.
    m_leaderBoardModel = root;
    addSwitchButton();
}

void ECGroupActivityDateSwitchView::addSwitchButton()
{
    // A day still pending belongs to the replaced tree; the new tree makes its own choice.
    m_everyDaySwitchView->cancelDefaultChoice();
    // Deleting a button also removes its clicked connection, so the pointer captured in the lambda
    // below never outlives the button.
    qDeleteAll(m_activityBtnArr);
    m_activityBtnArr.clear();
    const QList<ECActivityLeaderBoardModelPtr> kinds = m_leaderBoardModel ? m_leaderBoardModel->subList
                                                                          : QList<ECActivityLeaderBoardModelPtr>();
    for (int i = 0; i < kinds.size(); ++i) {
        QPushButton *button = switchBtnWithTitle(kinds.at(i)->title);
        button->setProperty(kGroupKindTag, ECGroupActivityStyle::kKindButtonTag + i);
        m_activityBtnArr.append(button);
        connect(button, &QPushButton::clicked, this, [this, button] { rightBtnClick(button); });
        // A child added to a parent that is already on screen stays hidden until it is shown.
        button->show();
    }
    // Waits until the list is full, since each button's width depends on the count.
    layoutButtons();
    if (m_activityBtnArr.isEmpty())
        return;
    // The first kind with status 2 wins, and position 0 is the fallback. Statuses 3, 2, 2 choose
    // position 1; statuses 3, 1 choose position 0.
    int first = 0;
    for (int i = 0; i < kinds.size(); ++i) {
        if (kinds.at(i)->status == 2) {
            first = i;
            break;
        }
    }
    rightBtnClick(m_activityBtnArr.at(first));
}

QPushButton *ECGroupActivityDateSwitchView::switchBtnWithTitle(const QString &title)
{
    auto *button = new GroupKindButton(title, this);
    button->setFont(ECGroupActivityStyle::semiboldFont(15));
    return button;
}

void ECGroupActivityDateSwitchView::rightBtnClick(QPushButton *button)
{
    const int tag = button->property(kGroupKindTag).toInt();
    for (QPushButton *each : std::as_const(m_activityBtnArr)) {
        const bool chosen = each->property(kGroupKindTag).toInt() == tag;
        // The cast holds because the list is filled only from switchBtnWithTitle, which creates
        // GroupKindButton objects.
        static_cast<GroupKindButton *>(each)->chosen = chosen;
        each->setProperty("selected", chosen);
        each->update();
    }
    // The style is the position plus one: the first button gives 1, the third gives 3. It is set
    // before any sub-switch is fed, because relay reads it when the report arrives.
    m_sctivityStyle = tag - (ECGroupActivityStyle::kKindButtonTag - 1);
    const int index = tag - ECGroupActivityStyle::kKindButtonTag;
    if (!m_leaderBoardModel || index < 0 || index >= m_leaderBoardModel->subList.size())
        return;
    const ECActivityLeaderBoardModelPtr kind = m_leaderBoardModel->subList.at(index);
    // A fourth or later kind has no sub-switch: only the marks and the style change.
    if (index > 2)
        return;
    // The every-day row's delayed default would otherwise arrive under the newer kind's style.
    if (index != 0)
        m_everyDaySwitchView->cancelDefaultChoice();
    // From here the index is 0, 1 or 2, so exactly one sub-switch is visible.
    m_everyDaySwitchView->setVisible(index == 0);
    m_top5SwitchView->setVisible(index == 1);
    m_sprintSwitchView->setVisible(index == 2);
    if (index == 0)
        m_everyDaySwitchView->setLeaderBoardModel(kind);
    else if (index == 1)
        m_top5SwitchView->setItemModel(kind);
    else
        m_sprintSwitchView->setLeaderBoardModel(kind);
}

void ECGroupActivityDateSwitchView::layoutButtons()
{
    const int count = int(m_activityBtnArr.size());
    if (count == 0)
        return;
    // One pixel is kept free at either side. With a width of 302 and four kinds each button is 75
    // wide, starting at 1, 76, 151 and 226.
    const double each = (width() - 2.0) / count;
    for (int i = 0; i < count; ++i)
        m_activityBtnArr.at(i)->setGeometry(int(1 + i * each), 8, int(each), 56);
}

void ECGroupActivityDateSwitchView::resizeEvent(QResizeEvent *)
{
    // The three sub-switches share one strip at the bottom edge. The hidden ones are placed too,
    // so changing the kind needs no new layout.
    const QRect bottom(0, height() - int(ECGroupActivityStyle::kSubSwitchHeight), width(),
                       int(ECGroupActivityStyle::kSubSwitchHeight));
    m_everyDaySwitchView->setGeometry(bottom);
    m_top5SwitchView->setGeometry(bottom);
    m_sprintSwitchView->setGeometry(bottom);
    layoutButtons();
}

#include "moc_ECGroupActivityDateSwitchView.cpp"

/*
 * Lays out the page's head and joins its two switches into one selection path. A board tree enters
 * at the date switch; the period it reports is passed to the type switch, and the board reported
 * there goes out through selectActivityItemCallBackBlock. The style travels beside that path in
 * m_selectedActivityType, written by the first callback and read by the second. Setting the
 * outgoing callback before giving a tree ensures that the automatic first choice is heard.
 */
#include "ECGroupActivityDetailHeaderView.h"

#include "QNRoundedBox.h"

#include "ECGroupActicityTypeSwitchView.h"
#include "ECGroupActivityDateSwitchView.h"
#include "ECGroupActivityRuleViewController.h"
#include "ECGroupActivityStyle.h"
#include "PZImageView.h"
#include "UIImageView_QNExtension.h"

#include <QFontMetrics>
#include <QPushButton>

ECGroupActivityDetailHeaderView::ECGroupActivityDetailHeaderView(QWidget *parent) : QWidget(parent)
{
    // The head picture fills its area at its own ratio, the overflow cut off.
    m_headerImgView = new PZImageView(this);
    m_headerImgView->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
    // A button writes its text horizontally, so a line break after each character makes the label
    // read downwards.
    m_activityRuleBtn = new QPushButton(QStringLiteral("活\n动\n规\n则"), this);
    // The style sheet below selects the button by this object name, so the two must stay the same.
    m_activityRuleBtn->setObjectName(QStringLiteral("groupActivityRuleButton"));
    m_activityRuleBtn->setFont(ECGroupActivityStyle::systemFont(11));
    m_activityRuleBtn->setStyleSheet(
        QStringLiteral("#groupActivityRuleButton { color: %1; background-color: %2; border: none;"
                       " border-top-left-radius: 8px; border-bottom-left-radius: 8px; }")
            .arg(QColor(Qt::white).name(), ECGroupActivityStyle::ruleButtonBackground().name()));
    // The tab runs on past the screen's right edge: no border and no corners there.
    QNRoundedBox::apply(m_activityRuleBtn, {8, QColor(), 0.5, ECGroupActivityStyle::ruleButtonBorder(), false, Qt::RightEdge});
    connect(m_activityRuleBtn, &QPushButton::clicked, this, &ECGroupActivityDetailHeaderView::showRuleBtnAction);

    m_dateSwitchView = new ECGroupActivityDateSwitchView(this);
    m_dateSwitchView->setObjectName(QStringLiteral("groupActivityDateSwitch"));
    ECGroupActivityStyle::setPlate(m_dateSwitchView, ECGroupActivityStyle::dateSwitchBackground(), 10);
    m_typeSwitchView = new ECGroupActicityTypeSwitchView(this);
    ECGroupActivityStyle::setBackground(m_typeSwitchView, ECGroupActivityStyle::typeSwitchBackground());

    // Both callbacks hold a QPointer instead of a bare this, so a report made after the header is
    // destroyed does nothing.
    QPointer<ECGroupActivityDetailHeaderView> self(this);
    m_dateSwitchView->selectDateSwitchCallBackBlock = [self](const ECActivityLeaderBoardModelPtr &period, qint32 style) {
        if (!self)
            return;
        // The style must be stored before the period is passed on: the type switch selects its
        // first board for a new period, and the callback below reads this member to report it. In
        // the other order that board could go out with the previous kind's style.
        self->m_selectedActivityType = style;
        self->m_typeSwitchView->setActicityTypeModel(period);
    };
    m_typeSwitchView->selectacticityTypeCallBackBlock = [self](const ECActivityLeaderBoardModelPtr &board) {
        if (self && self->selectActivityItemCallBackBlock)
            self->selectActivityItemCallBackBlock(board, self->m_selectedActivityType);
    };
    // Later siblings are stacked above earlier ones, and both switches were created after the
    // button; raising it keeps it visible and clickable where they overlap.
    m_activityRuleBtn->raise();
}

// Creates the rule controller on first use and returns the same one afterwards. The QPointer turns
// null if the controller is destroyed elsewhere, and the next call then makes a new one.
ECGroupActivityRuleViewController *ECGroupActivityDetailHeaderView::activityRuleVC()
{
    if (!m_activityRuleVC) {
        m_activityRuleVC = new ECGroupActivityRuleViewController(this);
        m_activityRuleVC->hide();
        m_activityRuleVC->loadViewIfNeeded();
    }
    return m_activityRuleVC;
}

void ECGroupActivityDetailHeaderView::setActivityModel(const ECGroupActivityModel &model)
{
    m_activityModel = model;
    UIImageView_QNExtension::qn_setImageWithoutPlaceholder(m_headerImgView, model.backgroundImgUrl);
    // The rule picture is set with the model because showRuleBtnAction only shows the controller
    // and passes it nothing.
    activityRuleVC()->setRuleImageUrlStr(model.ruleImgUrl);
    // All three are set on every model, so a change from preheat to a running activity brings them
    // back.
    const bool boards = !model.isPreheat();
    m_dateSwitchView->setVisible(boards);
    m_typeSwitchView->setVisible(boards);
    m_activityRuleBtn->setVisible(boards);
}

void ECGroupActivityDetailHeaderView::setLeaderBoardModel(const ECActivityLeaderBoardModelPtr &root)
{
    m_leaderBoardModel = root;
    // Only the date switch gets the tree; the type switch receives single periods through the
    // callback.
    m_dateSwitchView->setLeaderBoardModel(root);
}

void ECGroupActivityDetailHeaderView::setHeaderTitleArr(const QStringList &titles)
{
    m_headerTitleArr = titles;
    m_typeSwitchView->setHeaderTitleArr(titles);
}

void ECGroupActivityDetailHeaderView::showRuleBtnAction()
{
    activityRuleVC()->show();
}

void ECGroupActivityDetailHeaderView::resizeEvent(QResizeEvent *)
{
    const int w = width();
    // A width of 375 gives a picture 225 high. A rule button 60 high then sits at x 353, y 82, and
    // the date switch starts at 215, covering the picture's last 10 pixels.
    const int imageHeight = w * 3 / 5;
    m_headerImgView->setGeometry(0, 0, w, imageHeight);
    // As tall as its four stacked characters need (at least 60), so none is cut.
    const int ruleHeight = qMax(60, QFontMetrics(m_activityRuleBtn->font())
                                        .boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignCenter, m_activityRuleBtn->text())
                                        .height() + 8);
    m_activityRuleBtn->setGeometry(w - 22, (imageHeight - ruleHeight) / 2, 22, ruleHeight);
    m_dateSwitchView->setGeometry(0, imageHeight - 10, w, int(ECGroupActivityStyle::kDateSwitchHeight));
    // Placed from the bottom edge, while the date switch hangs from the picture, so the height
    // given to the header decides the space between them.
    m_typeSwitchView->setGeometry(0, height() - int(ECGroupActivityStyle::kTypeSwitchHeight), w,
                                  int(ECGroupActivityStyle::kTypeSwitchHeight));
}

#include "moc_ECGroupActivityDetailHeaderView.cpp"

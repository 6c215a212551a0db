/*
 * Offers one button for each entry of a period's subList, over a background picture and above a
 * row of column titles. setActicityTypeModel() stores the list, rebuilds the buttons and chooses
 * the first one through the same btnClickAction() that a tap uses. That method restyles the
 * buttons, picks the picture and passes the entry to selectacticityTypeCallBackBlock, so the block
 * has to be set before the model if the first choice is to be heard.
 */
#include "ECGroupActicityTypeSwitchView.h"

#include "ECGroupActicityTableTitleView.h"
#include "ECGroupActivityStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"

#include <QPushButton>

namespace {
const char *const kGroupTypeTag = "qnTag";
}

ECGroupActicityTypeSwitchView::ECGroupActicityTypeSwitchView(QWidget *parent) : QWidget(parent)
{
    createeUI();
}

void ECGroupActicityTypeSwitchView::createeUI()
{
    // Made first so that it lies under the title row and the buttons, which are added later.
    m_bgImage = new PZImageView(this);
    setBackgroundPicture(QN_PICTURE("ec_groupActivityType_SalesBg"));
    m_titleView = new ECGroupActicityTableTitleView(this);
}

void ECGroupActicityTypeSwitchView::setBackgroundPicture(const QString &name)
{
    m_bgImageName = name;
    m_bgImage->setImage(QNImageAsset::imageNamed(name));
}

void ECGroupActicityTypeSwitchView::setActicityTypeModel(const ECActivityLeaderBoardModelPtr &period)
{
    m_acticityTypeModel = period;
    // A null period or one without entries keeps the previous list. The buttons are still rebuilt
    // from it and the first is chosen again, so the callback runs in that case too.
    if (period && !period->subList.isEmpty())
        m_dataSource = period->subList;
    createeTypeBtn();
}

void ECGroupActicityTypeSwitchView::createeTypeBtn()
{
    qDeleteAll(m_activityTypeBtnArr);
    m_activityTypeBtnArr.clear();
    for (int i = 0; i < m_dataSource.size(); ++i) {
        QPushButton *button = typeButtonWithTitle(m_dataSource.at(i)->title);
        // The tag is the link from a button to its entry: base + i stands for m_dataSource[i], and
        // btnClickAction() subtracts the base to get the index back.
        button->setProperty(kGroupTypeTag, ECGroupActivityStyle::kTypeButtonTag + i);
        m_activityTypeBtnArr.append(button);
        connect(button, &QPushButton::clicked, this, [this, button] { btnClickAction(button); });
        // A child added to a parent that is already visible stays hidden until it is shown.
        button->show();
    }
    // New buttons have no geometry yet and a resize may not follow, so they are placed here as
    // well as in resizeEvent().
    layoutButtons();
    if (!m_activityTypeBtnArr.isEmpty())
        btnClickAction(m_activityTypeBtnArr.first());
}

QPushButton *ECGroupActicityTypeSwitchView::typeButtonWithTitle(const QString &title)
{
    auto *button = new QPushButton(title, this);
    button->setFlat(true);
    button->setCheckable(false);
    button->setFont(ECGroupActivityStyle::systemFont(14));
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    ECGroupActivityStyle::setTextColor(button, ECGroupActivityStyle::otherText());
    return button;
}

void ECGroupActicityTypeSwitchView::btnClickAction(QPushButton *button)
{
    const int tag = button->property(kGroupTypeTag).toInt();
    // Each button is restyled, not just the one tapped, so the previous choice loses its look
    // without being remembered separately.
    for (QPushButton *each : std::as_const(m_activityTypeBtnArr)) {
        const bool chosen = each->property(kGroupTypeTag).toInt() == tag;
        each->setProperty("selected", chosen);
        each->setFont(ECGroupActivityStyle::systemFont(14, chosen));
        ECGroupActivityStyle::setTextColor(each, chosen ? ECGroupActivityStyle::chosenText()
                                                        : ECGroupActivityStyle::otherText());
    }
    // The first two types have a picture of their own; a third or later one keeps the picture
    // shown before it.
    if (tag == ECGroupActivityStyle::kTypeButtonTag)
        setBackgroundPicture(QN_PICTURE("ec_groupActivityType_SalesBg"));
    else if (tag == ECGroupActivityStyle::kTypeButtonTag + 1)
        setBackgroundPicture(QN_PICTURE("ec_groupActivityType_OrderBg"));
    const int index = tag - ECGroupActivityStyle::kTypeButtonTag;
    if (index < 0 || index >= m_dataSource.size())
        return;
    if (selectacticityTypeCallBackBlock)
        selectacticityTypeCallBackBlock(m_dataSource.at(index));
}

void ECGroupActicityTypeSwitchView::setHeaderTitleArr(const QStringList &titles)
{
    m_headerTitleArr = titles;
    // An empty list hides the row for the rest of the switch's life.
    if (titles.isEmpty()) {
        // Hiding alone would not last, because resizeEvent() sets the row's visibility again; it
        // reads this flag. A later list with titles still updates the texts but does not bring the
        // row back.
        m_titleHiddenForGood = true;
        m_titleView->hide();
    }
    m_titleView->setHeaderTitleArr(titles);
}

void ECGroupActicityTypeSwitchView::layoutButtons()
{
    const int count = int(m_activityTypeBtnArr.size());
    if (count == 0)
        return;
    const double top = height() - 77;
    // The share stays fractional and is cut to whole points per button, so rounding does not add
    // up. Three types in a width of 375 get 118.33 each and start at 10, 128 and 246, each 118
    // wide.
    const double each = (width() - 20.0) / count;
    for (int i = 0; i < count; ++i)
        m_activityTypeBtnArr.at(i)->setGeometry(int(10 + i * each), int(top), int(each), 40);
}

void ECGroupActicityTypeSwitchView::resizeEvent(QResizeEvent *)
{
    // The picture fills the bottom 77. The 40-high buttons start at its top and the title row
    // takes its last 30, which leaves 7 between them.
    m_bgImage->setGeometry(10, height() - 77, width() - 20, 77);
    m_titleView->setGeometry(10, height() - 30, width() - 20, 30);
    m_titleView->setVisible(!m_titleHiddenForGood);
    layoutButtons();
}

#include "moc_ECGroupActicityTypeSwitchView.cpp"

/*
 * Shows one gift activity as its rule text, a short call to action and an arrow, and reports a
 * press anywhere on the row to the cart page. Its model is an
 * ECOpenBillShoppingCartGiftActivityGroupModel, which dataFill and mousePressEvent both cast to
 * without a check.
 */
#include "ECOpenBillShoppingCartGiftActivitiesCell.h"

#include "ECOpenBillCartStyle.h"
#include "ECOpenBillShoppingCartResponseModel.h"
#include "ECOpenBillStyle.h"
#include "QNImageAsset.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

ECOpenBillShoppingCartGiftActivitiesCell::ECOpenBillShoppingCartGiftActivitiesCell(CellStyle style,
                                                                                   const QString &reuseIdentifier,
                                                                                   QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    addAllSubViews();
    addAllConstraints();
}

void ECOpenBillShoppingCartGiftActivitiesCell::addAllSubViews()
{
    using namespace ECOpenBillStyle;
    setBackground(this, hex(White));
    setBackground(contentView(), hex(White));
    // The labels are children of the cell made after contentView, so they stack above its white
    // background.
    m_leftTitleLabel = new QLabel(this);
    m_leftTitleLabel->setFont(systemFont(13));
    setTextColor(m_leftTitleLabel, hex(ECOpenBillCartStyle::TitleText));
    m_rightTitleLabel = new QLabel(this);
    m_rightTitleLabel->setFont(systemFont(13, true));
    m_rightTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(m_rightTitleLabel, hex(ECOpenBillCartStyle::GiftRightText));
    m_rightArrowIcon = new QLabel(this);
    m_rightArrowIcon->setScaledContents(true);
    m_rightArrowIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ec_openmember_result_arrow"))));
}

// Measured from the right edge: in a 375-point row the arrow takes 345 to 360, the right title 285
// to 345, and the rule text runs from 10 up to 285. Before the cell has a size, 375 and the
// strip's row height stand in.
void ECOpenBillShoppingCartGiftActivitiesCell::addAllConstraints()
{
    const int w = width() > 0 ? width() : 375;
    const int h = height() > 0 ? height() : ECOpenBillCartStyle::kGiftStripRowHeight;
    const int rightX = w - 30 - 60;
    m_rightTitleLabel->setGeometry(rightX, 0, 60, h);
    m_rightArrowIcon->setGeometry(w - 15 - 15, (h - 15) / 2, 15, 15);
    m_leftTitleLabel->setGeometry(10, 0, qMax(0, rightX - 10), h);
}

void ECOpenBillShoppingCartGiftActivitiesCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    addAllConstraints();
}

void ECOpenBillShoppingCartGiftActivitiesCell::dataFill(const QNBaseModelPtr &model)
{
    if (!model)
        return;
    const auto group = std::static_pointer_cast<ECOpenBillShoppingCartGiftActivityGroupModel>(model);
    m_leftTitleLabel->setText(group->activityRule.ruleContent);
    // The wording follows meetConditions: an activity whose conditions are met offers a look at
    // the gifts, the others ask the buyer to add more goods.
    m_rightTitleLabel->setText(group->meetConditions() ? QStringLiteral("查看赠品") : QStringLiteral("去凑单"));
}

// No position is tested, so the arrow and the empty space count as well. A cell without a model
// reports nothing.
void ECOpenBillShoppingCartGiftActivitiesCell::mousePressEvent(QMouseEvent *event)
{
    QNBaseTableViewCell::mousePressEvent(event);
    if (!baseModel())
        return;
    const auto group = std::static_pointer_cast<ECOpenBillShoppingCartGiftActivityGroupModel>(baseModel());
    // The model entry carries a copy of the activity group, not a cart row, and the type entry
    // lets the receiver tell this press from other reports.
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECOpenBillShoppingCartViewController")},
        {{QStringLiteral("model"), QVariant::fromValue(*group)}, {QStringLiteral("type"), QStringLiteral("bottomAction")}});
}

#include "moc_ECOpenBillShoppingCartGiftActivitiesCell.cpp"

/*
 * Builds a cell holding a single flat text button and turns its click into a callback of type
 * "addIDCardType", addressed by class name to ECSettlementPersonnelInfoVC. The cell has no fill
 * step of its own, so text, font and colour are settled in the constructor, and later only the
 * button's geometry follows the cell.
 */
#include "ECSettlementNoIDCardCell.h"

#include "ECSettlementPersonnelStyle.h"
#include "UIResponder_Callback.h"

#include <QPushButton>

namespace {
constexpr int kNoCardSide = 15;
constexpr int kNoCardButtonWidth = 160;
} // namespace

ECSettlementNoIDCardCell::ECSettlementNoIDCardCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementPersonnelStyle;
    m_addButton = new QPushButton(QStringLiteral("+ 添加身份证信息"), contentView());
    m_addButton->setObjectName(QStringLiteral("idCardAdd"));
    m_addButton->setFlat(true);
    m_addButton->setFont(S::systemFont(14));
    S::setTextColor(m_addButton, S::theme(S::kMainOneId));
    connect(m_addButton, &QPushButton::clicked, this, &ECSettlementNoIDCardCell::handleClickAddButton);
}

void ECSettlementNoIDCardCell::handleClickAddButton()
{
    UIResponder_Callback::performOperationWithCallbackControllers(this, {QStringLiteral("ECSettlementPersonnelInfoVC")},
                                                                  {{QStringLiteral("type"), QStringLiteral("addIDCardType")}});
}

void ECSettlementNoIDCardCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // The height is read after the base class has handled the resize. The button keeps its 160
    // width in a cell of any width.
    m_addButton->setGeometry(kNoCardSide, 0, kNoCardButtonWidth, contentView()->height());
}

#include "moc_ECSettlementNoIDCardCell.cpp"

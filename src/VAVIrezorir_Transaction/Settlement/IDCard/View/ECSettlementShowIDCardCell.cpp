/*
 * Lays out a title, a name, a number and a switch button in one line and reports the button's
 * click to ECSettlementPersonnelInfoVC. dataFill copies the row's texts into the labels, while the
 * click handler goes back to baseModel() for the row, so the request describes the row bound at
 * the time of the click. Both filling and resizing end in placeViews, which gives the number
 * whatever width the fixed columns leave.
 */
#include "ECSettlementShowIDCardCell.h"

#include "ECSettlementPersonnelInfoModel.h"
#include "ECSettlementPersonnelStyle.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kShowCardSide = 15;
constexpr int kShowCardTitleWidth = 70;
constexpr int kShowCardButtonWidth = 50;
constexpr int kShowCardNameWidth = 70;
} // namespace

ECSettlementShowIDCardCell::ECSettlementShowIDCardCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementPersonnelStyle;
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("idCardTitle"));
    m_titleLabel->setFont(S::systemFont(15));
    S::setTextColor(m_titleLabel, S::hex(S::kNameText));
    m_contentLabel = new QLabel(contentView());
    m_contentLabel->setObjectName(QStringLiteral("idCardName"));
    m_contentLabel->setFont(S::systemFont(14));
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    S::setTextColor(m_contentLabel, S::hex(S::kNameText));
    m_detailContentLabel = new QLabel(contentView());
    m_detailContentLabel->setObjectName(QStringLiteral("idCardNumber"));
    m_detailContentLabel->setFont(S::systemFont(14));
    m_detailContentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    S::setTextColor(m_detailContentLabel, S::hex(S::kNameText));
    m_switchButton = new QPushButton(QStringLiteral("切换"), contentView());
    m_switchButton->setObjectName(QStringLiteral("idCardSwitch"));
    m_switchButton->setFlat(true);
    m_switchButton->setFont(S::systemFont(14));
    S::setTextColor(m_switchButton, S::theme(S::kMainOneId));
    connect(m_switchButton, &QPushButton::clicked, this, &ECSettlementShowIDCardCell::handleClickSwitchButton);
}

void ECSettlementShowIDCardCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the row must be an ECSettlementPersonnelInfoModel. With a null row
    // the labels keep their earlier texts.
    const auto *row = static_cast<const ECSettlementPersonnelInfoModel *>(model.get());
    if (!row)
        return;
    m_titleLabel->setText(row->title);
    m_contentLabel->setText(row->IDName);
    // The number is shown exactly as the row holds it; any masking has to be done before the row
    // gets here.
    m_detailContentLabel->setText(row->IDNumber);
    placeViews();
}

void ECSettlementShowIDCardCell::handleClickSwitchButton()
{
    // A click on a cell without a row sends nothing, since neither the type nor the payload could
    // be worked out.
    const auto *row = static_cast<const ECSettlementPersonnelInfoModel *>(baseModel().get());
    if (!row)
        return;
    const QString type = row->hasCustomer ? QStringLiteral("switchIDCardType") : QStringLiteral("addIDCardType");
    // The row travels by value inside the QVariant, so the receiver gets its own copy, and
    // changing that copy does not alter the row shown here.
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECSettlementPersonnelInfoVC")},
        {{QStringLiteral("type"), type}, {QStringLiteral("model"), QVariant::fromValue(*row)}});
}

void ECSettlementShowIDCardCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECSettlementShowIDCardCell::placeViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_titleLabel->setGeometry(kShowCardSide, 0, kShowCardTitleWidth, h);
    m_switchButton->setGeometry(w - kShowCardSide - kShowCardButtonWidth, 0, kShowCardButtonWidth, h);
    // The number's right edge is the button's left edge. With a width of 375 the name spans 85 to
    // 155, the number 155 to 310 and the button 310 to 360. With a width of 200 the right edge
    // would be 135, left of 155, and qMax turns the width of -20 into 0.
    const int numberRight = w - kShowCardSide - kShowCardButtonWidth;
    const int numberLeft = kShowCardSide + kShowCardTitleWidth + kShowCardNameWidth;
    m_contentLabel->setGeometry(kShowCardSide + kShowCardTitleWidth, 0, kShowCardNameWidth, h);
    m_detailContentLabel->setGeometry(numberLeft, 0, qMax(0, numberRight - numberLeft), h);
}

#include "moc_ECSettlementShowIDCardCell.cpp"

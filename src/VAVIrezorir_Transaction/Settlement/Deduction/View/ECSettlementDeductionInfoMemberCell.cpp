/*
 * Draws the member-discount row and turns a tap on its switch into a "member" callback that
 * carries a copy of the row. The constructor builds the views once, dataFill() writes a row into
 * them, and placeViews() lays them out after each fill and each resize. The switch never changes
 * itself: its look follows isOpen of the row last filled in, so a tap stays invisible until a new
 * row arrives.
 */
#include "ECSettlementDeductionInfoMemberCell.h"

#include "ECSettlementDeductionInfoModel.h"
#include "ECSettlementDeductionStyle.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kMemberCellSide = 15;
constexpr int kMemberCellSwitchWidth = 44;
constexpr int kMemberCellSwitchHeight = 26;
} // namespace

ECSettlementDeductionInfoMemberCell::ECSettlementDeductionInfoMemberCell(CellStyle style, const QString &reuseIdentifier,
                                                                         QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementDeductionStyle;
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("deductionMemberTitle"));
    m_titleLabel->setFont(S::systemFont(15));
    S::setTextColor(m_titleLabel, S::hex(S::kNameText));
    m_contentLabel = new QLabel(contentView());
    m_contentLabel->setObjectName(QStringLiteral("deductionMemberContent"));
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_contentLabel->setFont(S::systemFont(14));
    S::setTextColor(m_contentLabel, S::theme(S::kMainOneId));
    m_switchButton = new QPushButton(contentView());
    m_switchButton->setObjectName(QStringLiteral("deductionMemberSwitch"));
    // A checkable button would flip on the tap and could disagree with the row; this one only
    // reports the click.
    m_switchButton->setCheckable(false);
    m_switchButton->setFlat(true);
    // The row is read at the time of the tap, not captured here, so a reused cell reports the row
    // it holds now. Without a row the tap does nothing.
    connect(m_switchButton, &QPushButton::clicked, this, [this] {
        const auto row = std::static_pointer_cast<ECSettlementDeductionInfoModel>(baseModel());
        if (!row)
            return;
        UIResponder_Callback::performOperationWithCallbackControllers(
            this, {}, {{QStringLiteral("type"), QStringLiteral("member")}, {QStringLiteral("model"), QVariant::fromValue(*row)}});
    });
}

void ECSettlementDeductionInfoMemberCell::dataFill(const QNBaseModelPtr &model)
{
    namespace S = ECSettlementDeductionStyle;
    const auto row = std::static_pointer_cast<ECSettlementDeductionInfoModel>(model);
    if (!row)
        return;
    m_titleLabel->setText(row->title);
    m_contentLabel->setText(row->content);
    m_contentLabel->setVisible(row->isOpen);
    m_switchButton->setProperty("selected", row->isOpen);
    const QColor track = row->isOpen ? S::theme(S::kMainOneId) : S::hex(S::kTagBorder);
    // The radius of 13 is half of kMemberCellSwitchHeight and gives the track its round ends;
    // change the two together.
    m_switchButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:none;border-radius:13px;}").arg(track.name()));
    placeViews();
}

void ECSettlementDeductionInfoMemberCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECSettlementDeductionInfoMemberCell::placeViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_switchButton->setGeometry(w - kMemberCellSide - kMemberCellSwitchWidth, (h - kMemberCellSwitchHeight) / 2,
                                kMemberCellSwitchWidth, kMemberCellSwitchHeight);
    m_titleLabel->setGeometry(kMemberCellSide, 0, w / 2, h);
    // The content fills what is left between title and switch. At width 375 the switch starts at
    // 316 and the content at 202, which leaves 104 after the gap of 10; on a very narrow row the
    // width stops at 0.
    const int contentX = kMemberCellSide + w / 2;
    m_contentLabel->setGeometry(contentX, 0, qMax(0, m_switchButton->x() - 10 - contentX), h);
}

#include "moc_ECSettlementDeductionInfoMemberCell.cpp"

/*
 * Builds the row once, as a label and a hidden icon that both let mouse events through to the
 * widgets beneath. The name arrives through dataFill and the mark separately through setMark, so
 * refilling a reused row keeps its old mark until setMark is called again. Positions are computed
 * by hand on each fill and resize.
 */
#include "ECCustomFieldPageListCell.h"

#include "ECCustomFieldPageListModel.h"
#include "ECSettlementStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"

#include <QLabel>

namespace {
constexpr int kCfOptionSide = 15;
constexpr int kCfOptionIconSide = 22;
using ECSettlementStyle::kCfOptionTextHex;
} // namespace

ECCustomFieldPageListCell::ECCustomFieldPageListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementStyle;
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("customOptionTitle"));
    m_titleLabel->setFont(S::systemFont(15));
    S::setTextColor(m_titleLabel, S::hex(kCfOptionTextHex));
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rightIcon = new PZImageView(contentView());
    m_rightIcon->setObjectName(QStringLiteral("customOptionIcon"));
    m_rightIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rightIcon->hide();
}

void ECCustomFieldPageListCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the table must hand this cell option records; a null model just
    // empties the label.
    const auto *option = static_cast<const ECCustomFieldPageListModel *>(model.get());
    m_titleLabel->setText(option ? option->optionName : QString());
    placeViews();
}

void ECCustomFieldPageListCell::setMark(Mark mark)
{
    m_mark = mark;
    const QSize side(kCfOptionIconSide, kCfOptionIconSide);
    // None loads no image: the previous one stays in the view, which is merely hidden below.
    if (mark == Mark::Check)
        m_rightIcon->setImage(QNImageAsset::imageFitting(QStringLiteral("EC_ob_guide_selected"), side));
    else if (mark == Mark::Arrow)
        m_rightIcon->setImage(QNImageAsset::imageFitting(QStringLiteral("ECPublic_ arrows_Right"), side));
    m_rightIcon->setVisible(mark != Mark::None);
}

void ECCustomFieldPageListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECCustomFieldPageListCell::placeViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_rightIcon->setGeometry(w - kCfOptionSide - kCfOptionIconSide, (h - kCfOptionIconSide) / 2, kCfOptionIconSide,
                             kCfOptionIconSide);
    // Three margins are taken off: left edge, right edge and the gap before the icon. At width 375
    // the icon starts at 338 and the label runs from 15 to 323; below 67 the width is held at 0.
    m_titleLabel->setGeometry(kCfOptionSide, 0, std::max(0, w - 3 * kCfOptionSide - kCfOptionIconSide), h);
}

#include "moc_ECCustomFieldPageListCell.cpp"

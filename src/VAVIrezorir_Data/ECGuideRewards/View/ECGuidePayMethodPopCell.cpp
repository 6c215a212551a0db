#include "ECGuidePayMethodPopCell.h"

#include "ECGuideRewardStyle.h"
#include "ECGuideSettlementAccountModel.h"
#include "QNImageAsset.h"

#include <QLabel>

ECGuidePayMethodPopCell::ECGuidePayMethodPopCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECGuideRewardStyle;
    S::setBackground(contentView(), S::hex("FFFFFF"));
    m_icon = new QLabel(contentView());
    m_icon->setAlignment(Qt::AlignCenter);
    m_titleLabel = S::label(contentView(), S::systemFont(16), S::hex(S::kTitleColour));
}

void ECGuidePayMethodPopCell::dataFill(const QNBaseModelPtr &model)
{
    const auto option = std::static_pointer_cast<ECGuidePayMethodPopModel>(model);
    if (!option)
        return;
    m_titleLabel->setText(option->title);
    m_icon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(option->icon, QSize(28, 28))));
}

void ECGuidePayMethodPopCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int h = contentView()->height();
    m_icon->setGeometry(20, (h - 28) / 2, 28, 28);
    m_titleLabel->setGeometry(20 + 28 + 12, (h - 22) / 2, qMax(0, contentView()->width() - 80), 22);
}

#include "moc_ECGuidePayMethodPopCell.cpp"

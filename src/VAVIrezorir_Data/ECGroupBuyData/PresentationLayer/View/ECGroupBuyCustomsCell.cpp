/*
 * Builds one row of the customer ranking, fills it from a record and places its parts at fixed
 * offsets. The rank is not taken from the record: dataFill reads it from `rangk`, so a value set
 * after the fill does not show until showRanking or another fill runs.
 */
#include "ECGroupBuyCustomsCell.h"

#include "ECGroupBuyCustomModel.h"
#include "ECGroupBuyDataStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>

ECGroupBuyCustomsCell::ECGroupBuyCustomsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    m_rankLabel = new QLabel(content);
    m_rankLabel->setFont(ECGroupBuyDataStyle::systemFont(18, true));
    m_rankLabel->setAlignment(Qt::AlignCenter);
    m_cellImageView = new PZImageView(content);
    m_cellTitleLabel = new QLabel(content);
    m_cellTitleLabel->setFont(ECGroupBuyDataStyle::systemFont(15, true));
    ECGroupBuyDataStyle::setTextColor(m_cellTitleLabel, ECGroupBuyDataStyle::titleText());
    m_cellRawdLabel = new QLabel(content);
    m_cellRawdLabel->setFont(ECGroupBuyDataStyle::systemFont(16, true));
    m_cellRawdLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ECGroupBuyDataStyle::setTextColor(m_cellRawdLabel, ECGroupBuyDataStyle::titleText());
    m_shareTimeLabel = new QLabel(content);
    m_rightTimeLabel = new QLabel(content);
    for (QLabel *label : {m_shareTimeLabel, m_rightTimeLabel}) {
        label->setFont(ECGroupBuyDataStyle::systemFont(12));
        ECGroupBuyDataStyle::setTextColor(label, ECGroupBuyDataStyle::detailText());
    }
}

QString ECGroupBuyCustomsCell::rankText(qint64 rank)
{
    if (rank >= 1 && rank <= 9)
        return QStringLiteral("0%1").arg(rank);
    // Everything outside 1 to 9 is shown unpadded: 12 gives "12", 0 gives "0".
    return QString::number(rank);
}

void ECGroupBuyCustomsCell::showRanking(qint64 rank)
{
    m_rankLabel->setText(rankText(rank));
    // Held in a named variable because hex() is given a pointer into these bytes, which must stay
    // alive during the call.
    const QByteArray colour = ECGroupBuyDataStyle::customRankColour(rank).toLatin1();
    ECGroupBuyDataStyle::setTextColor(m_rankLabel, ECGroupBuyDataStyle::hex(colour.constData()));
}

void ECGroupBuyCustomsCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast does not check the type, so the caller must pass an ECGroupBuyCustomModel. A null
    // model leaves the row's former content standing.
    const auto record = std::static_pointer_cast<ECGroupBuyCustomModel>(model);
    if (!record)
        return;
    showRanking(rangk);
    UIImageView_QNExtension::qn_setImageWithURLString(m_cellImageView, record->clientImgUrl,
                                                      QNImageAsset::imageNamed(QStringLiteral("qn_public_header_placehoderT")));
    m_cellTitleLabel->setText(record->nickName);
    m_shareTimeLabel->setText(QStringLiteral("分享次数:%1").arg(record->shareTimes));
    m_rightTimeLabel->setText(QStringLiteral("售后次数:%1").arg(record->rightsTimes));
    m_cellRawdLabel->setText(record->contributeAmount);
}

void ECGroupBuyCustomsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    // Rank (30 + 30 + 30) and avatar (20 + 50 + 20) are centred in the 90 high row.
    m_rankLabel->setGeometry(10, 30, 30, 30);
    m_cellImageView->setGeometry(45, 20, 50, 50);
    m_cellRawdLabel->setGeometry(w - 135, 20, 120, 22);
    // Ends 10 short of the amount: at width 375 the title runs from 105 to 230 and the amount from
    // 240 to 360. Below a width of 290 the minimum of 40 takes over.
    m_cellTitleLabel->setGeometry(105, 20, qMax(40, w - 250), 22);
    m_shareTimeLabel->setGeometry(105, 50, 100, 18);
    // Ends at w - 15, level with the amount's right edge.
    m_rightTimeLabel->setGeometry(210, 50, qMax(40, w - 225), 18);
}

#include "moc_ECGroupBuyCustomsCell.cpp"

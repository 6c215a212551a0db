/*
 * Shows one goods in fixed positions, the picture at the left and the name and stock beside it.
 * The constructor makes the three child views once, dataFill puts a model's values into them, and
 * resizeEvent places them again for the new width. The cell keeps no copy of the model itself, so
 * what a reused row shows is what the last fill left in the views.
 */
#include "ECCouponsDetailGoodsCell.h"

#include "ECCouponsDetailGoodsDataModel.h"
#include "ECSendCouponsPageStyle.h"
#include "PZImageView.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>

using namespace ECSendCouponsPageStyle;

ECCouponsDetailGoodsCell::ECCouponsDetailGoodsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_imgView = new PZImageView(contentView());
    m_imgView->setObjectName(QStringLiteral("imgView"));
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_titleLabel->setFont(couponFont(14));
    setTextColor(m_titleLabel, hex(kTitleHex));
    m_countLabel = new QLabel(contentView());
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_countLabel->setTextFormat(Qt::PlainText);
    m_countLabel->setFont(couponFont(12));
    setTextColor(m_countLabel, hex(kFaceGreyHex));
}

void ECCouponsDetailGoodsCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the caller must pass an ECCouponsDetailGoodsPageListModel. A null
    // model leaves the former goods on show.
    const auto goods = std::static_pointer_cast<ECCouponsDetailGoodsPageListModel>(model);
    if (!goods)
        return;
    // The goods picture has no placeholder: the view stays empty until the picture comes.
    UIImageView_QNExtension::qn_setImageWithoutPlaceholder(m_imgView, goods->defultImageUrl);
    // The label is two lines high: a longer name is cut at its foot.
    m_titleLabel->setText(goods->title);
    m_titleLabel->setToolTip(goods->title);
    m_countLabel->setText(QStringLiteral("库存：%1").arg(goods->stock));
}

void ECCouponsDetailGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    m_imgView->setGeometry(15, 10, 60, 60);
    // Text starts at 85 (15 + 60 + 10) and stops 15 short of the right edge: a width of 375 gives
    // 275. The floor of 1 keeps the width positive in a very narrow row.
    m_titleLabel->setGeometry(85, 10, std::max(1, w - 100), 40);
    m_countLabel->setGeometry(85, 52, std::max(1, w - 100), 18);
}

#include "moc_ECCouponsDetailGoodsCell.cpp"

/*
 * Builds a card with cover, texts and share button, and fills it from the material passed to
 * dataFill. A tap goes through shareEvent to shareBlock, which the cell's user sets. The cell
 * keeps no material pointer of its own: item() reads the base class's model each time it is
 * called.
 */
#include "ECShopPageCell.h"

#include "ECMaterialCardView.h"
#include "ECMaterialGeneralizeStyle.h"
#include "PZImageView.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNScreen.h"
#include "UIImageView_ECExtension.h"

#include <QBoxLayout>
#include <QLabel>

ECShopPageCell::ECShopPageCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECMaterialGeneralizeStyle;
    QWidget *content = contentView();
    m_bgView = new ECMaterialCardView(content);
    QHBoxLayout *row = ECMaterialCardInternal::cardRow(content, m_bgView);
    m_icon = new PZImageView(m_bgView);
    m_icon->setFixedSize(kShopCoverSide, kShopCoverSide);
    m_icon->setCornerRadius(5);
    row->addWidget(m_icon, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    m_title = ECMaterialCardInternal::textLine(m_bgView, kTitleFontSize, true, titleText(), true);
    m_subTitle = ECMaterialCardInternal::textLine(m_bgView, kLineFontSize, false, lineText(), true);
    // These fonts replace the ones textLine set up from the size and weight arguments, so they
    // must be set after the labels are made.
    m_title->setFont(cardTitleFont());
    m_subTitle->setFont(cardLineFont());
    // Wraps at the screen width less the cover, margins and the button: a wider window gives
    // the description the width it gains.
    m_subTitle->setMaximumWidth(qMax(0, int(QNScreen::mainScreenWidth()) - kShopTextInset));
    texts->addWidget(m_title);
    texts->addWidget(m_subTitle);
    texts->addStretch(1);
    // The stretch factor gives the texts the width that the cover and the button leave over.
    row->addLayout(texts, 1);

    m_shareButton = new QNButton(m_bgView);
    m_shareButton->setFixedSize(kShareButtonSide, kShareButtonSide);
    m_shareButton->setImage(QNImageAsset::imageNamed(QStringLiteral("EC_Goods_Share_gray")));
    m_shareButton->setAccessibleName(QStringLiteral("分享"));
    connect(m_shareButton, &QAbstractButton::clicked, this, &ECShopPageCell::shareEvent);
    row->addWidget(m_shareButton, 0, Qt::AlignVCenter);
    // Puts the card beneath its siblings in the content view; the card's own children keep their
    // order.
    m_bgView->lower();
}

// Null when the base has no model. The cast is unchecked, so the cell must only be given
// ECMaterialGeneralizeSubModel rows.
ECMaterialGeneralizeSubModelPtr ECShopPageCell::item() const
{
    return std::static_pointer_cast<ECMaterialGeneralizeSubModel>(baseModel());
}

void ECShopPageCell::dataFill(const QNBaseModelPtr &model)
{
    const ECMaterialGeneralizeSubModelPtr material = std::static_pointer_cast<ECMaterialGeneralizeSubModel>(model);
    // A null model changes nothing on the card.
    if (!material)
        return;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_icon, material->imgUrl);
    m_title->setText(material->title());
    m_subTitle->setText(material->descriptionString());
    // Set on every fill, because a reused cell may have hidden the button for a deleted material.
    m_shareButton->setVisible(!material->isDeleted);
}

void ECShopPageCell::shareEvent()
{
    // item() is read at the moment of the tap, so a reused cell reports its present row. Without a
    // shareBlock the tap is ignored.
    if (shareBlock)
        shareBlock(item());
}

#include "moc_ECShopPageCell.cpp"

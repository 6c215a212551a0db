#include "ECMaterialListCell.h"

#include "ECMaterialCardView.h"
#include "ECMaterialGeneralizeStyle.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "UIImageView_QNExtension.h"
#include "UIResponder_Callback.h"

#include <QBoxLayout>
#include <QLabel>
#include <QVariant>

namespace ECMaterialListCellInternal {
QLabel *makeListLine(QWidget *parent, double size, bool bold, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ECMaterialGeneralizeStyle::systemFont(size, bold));
    ECMaterialGeneralizeStyle::setTextColor(label, colour);
    return label;
}
} // namespace ECMaterialListCellInternal

ECMaterialListCell::ECMaterialListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECMaterialGeneralizeStyle;
    using ECMaterialListCellInternal::makeListLine;
    QWidget *content = contentView();
    setBackground(content, PZThemeManager::tm_colorWithID(QString::fromLatin1(listGroundTheme())));
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(kCardMarginH, kCardMarginV, kCardMarginH, kCardMarginV);
    auto *card = new ECMaterialCardView(content);
    outer->addWidget(card);

    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    row->setSpacing(kCardPadding);
    m_materialImageView = new PZImageView(card);
    m_materialImageView->setFixedSize(kShopCoverSide - 14, kShopCoverSide - 14);
    row->addWidget(m_materialImageView, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_materialTitleLabel = makeListLine(card, kTitleFontSize, true, titleText());
    m_materialSkuLabel = makeListLine(card, kLineFontSize, false, lineText());
    m_materialTimeLabel = makeListLine(card, kLineFontSize, false, lineText());
    m_materialDescLabel = makeListLine(card, kLineFontSize, false, lineText());
    m_taskProgressLabel = makeListLine(card, kLineFontSize, false, progressText());
    for (QLabel *label : {m_materialTitleLabel, m_materialSkuLabel, m_materialTimeLabel, m_materialDescLabel,
                          m_taskProgressLabel})
        texts->addWidget(label);
    texts->addStretch(1);
    row->addLayout(texts, 1);

    m_materialShareButton = new QNButton(card);
    m_materialShareButton->setFixedSize(kShareButtonSide, kShareButtonSide);
    m_materialShareButton->setImage(QNImageAsset::imageNamed(QStringLiteral("EC_Goods_Share_gray")));
    m_materialShareButton->setAccessibleName(QStringLiteral("分享"));
    connect(m_materialShareButton, &QAbstractButton::clicked, this, [this] { shareAction(m_materialShareButton); });
    row->addWidget(m_materialShareButton, 0, Qt::AlignVCenter);
    m_taskProgressLabel->hide();
}

void ECMaterialListCell::dataFill(const QNBaseModelPtr &model)
{
    listModel = std::static_pointer_cast<ECMaterialListModel>(model);
    if (!listModel)
        return;
    UIImageView_QNExtension::qn_setImageWithURLString(m_materialImageView, listModel->imgUrl);
    const quint64 type = listModel->type;
    if (type == quint64(ECMaterialGeneralizeType::ShopPage)) {
        m_materialSkuLabel->hide();
        m_materialTimeLabel->hide();
        m_materialDescLabel->show();
    } else if (type == quint64(ECMaterialGeneralizeType::ActivitySubject) || type == quint64(ECMaterialGeneralizeType::ImageText)) {
        m_materialSkuLabel->show();
        m_materialTimeLabel->show();
        m_materialDescLabel->hide();
    }
    m_materialTitleLabel->setText(listModel->title());
    m_materialDescLabel->setText(listModel->descriptionString());
    m_materialSkuLabel->setText(listModel->skuStr());
    m_materialTimeLabel->setText(listModel->timeStr());
    m_taskProgressLabel->setText(listModel->simpleProgressRateDesc());
    m_taskProgressLabel->setVisible(listModel->showEachProgress);
    m_materialShareButton->setVisible(!listModel->isDeleted);
}

void ECMaterialListCell::shareAction(QNButton *sender)
{
    if (!listModel)
        return;
    UIResponder_Callback::performOperationWithCallbackControllers(
        sender ? static_cast<QObject *>(sender) : this, {},
        {{QStringLiteral("operationAction"), QStringLiteral("cellShareClick")},
         {QStringLiteral("model"), QVariant::fromValue(listModel)}});
}

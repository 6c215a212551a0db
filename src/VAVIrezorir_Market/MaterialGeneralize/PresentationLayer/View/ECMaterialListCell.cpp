/*
 * Builds the card's widgets once in the constructor and refills them in dataFill for each model
 * the cell is given. dataFill keeps its model in listModel, chooses which text lines show from the
 * material's type, and then sets every text. A tap on the share button runs shareAction, which
 * sends that same listModel up the responder path, so the report names the material the cell was
 * last filled with.
 */
#include "ECMaterialListCell.h"

#include "ECMaterialCardView.h"
#include "ECMaterialGeneralizeStyle.h"
#include "PZImageView.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "UIImageView_QNExtension.h"
#include "UIResponder_Callback.h"

#include <QBoxLayout>
#include <QLabel>
#include <QVariant>

ECMaterialListCell::ECMaterialListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECMaterialGeneralizeStyle;
    QWidget *content = contentView();
    auto *card = new ECMaterialCardView(content);
    QHBoxLayout *row = ECMaterialCardInternal::cardRow(content, card);
    m_materialImageView = new PZImageView(card);
    // The cover is 80 − 14 = 66 points square here, smaller than the full kShopCoverSide.
    m_materialImageView->setFixedSize(kShopCoverSide - 14, kShopCoverSide - 14);
    row->addWidget(m_materialImageView, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_materialTitleLabel = ECMaterialCardInternal::textLine(card, kTitleFontSize, true, titleText(), false);
    m_materialSkuLabel = ECMaterialCardInternal::textLine(card, kLineFontSize, false, lineText(), false);
    m_materialTimeLabel = ECMaterialCardInternal::textLine(card, kLineFontSize, false, lineText(), false);
    m_materialDescLabel = ECMaterialCardInternal::textLine(card, kLineFontSize, false, lineText(), false);
    m_taskProgressLabel = ECMaterialCardInternal::textLine(card, kLineFontSize, false, progressText(), false);
    // The order of this list is the order of the lines on the card, from top to bottom.
    for (QLabel *label : {m_materialTitleLabel, m_materialSkuLabel, m_materialTimeLabel, m_materialDescLabel,
                          m_taskProgressLabel})
        texts->addWidget(label);
    // The stretch takes the spare height, so the lines stay together at the top when some of them
    // are hidden.
    texts->addStretch(1);
    row->addLayout(texts, 1);

    m_materialShareButton = new QNButton(card);
    m_materialShareButton->setFixedSize(kShareButtonSide, kShareButtonSide);
    m_materialShareButton->setImage(QNImageAsset::imageNamed(QStringLiteral("EC_Goods_Share_gray")));
    m_materialShareButton->setAccessibleName(QStringLiteral("分享"));
    connect(m_materialShareButton, &QAbstractButton::clicked, this, [this] { shareAction(m_materialShareButton); });
    row->addWidget(m_materialShareButton, 0, Qt::AlignVCenter);
    // Progress stays hidden until dataFill reads showEachProgress from a model.
    m_taskProgressLabel->hide();
}

void ECMaterialListCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the caller must pass an ECMaterialListModel. The assignment comes
    // before the null test, so a null model also empties listModel and shareAction then does
    // nothing.
    listModel = std::static_pointer_cast<ECMaterialListModel>(model);
    if (!listModel)
        return;
    // The task's material cover has no placeholder: the cover stays empty until its picture arrives.
    UIImageView_QNExtension::qn_setImageWithoutPlaceholder(m_materialImageView, listModel->imgUrl);
    const quint64 type = listModel->type;
    // A reused cell still has the visibility of its former row, so each branch sets all three
    // labels. A cell that showed a shop page and then takes an image-text material gets its sku
    // and time lines back and loses the description.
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
    // A hidden button gives up its place in the row layout, so a deleted material's texts widen
    // into it.
    m_materialShareButton->setVisible(!listModel->isDeleted);
}

void ECMaterialListCell::shareAction(QNButton *sender)
{
    if (!listModel)
        return;
    // The callback starts from the button, or from the cell itself when no sender is passed. The
    // variant holds a shared pointer, so the receiver gets the same model object and not a copy of
    // its fields.
    UIResponder_Callback::performOperationWithCallbackControllers(
        sender ? static_cast<QObject *>(sender) : this, {},
        {{QStringLiteral("operationAction"), QStringLiteral("cellShareClick")},
         {QStringLiteral("model"), QVariant::fromValue(listModel)}});
}

#include "moc_ECMaterialListCell.cpp"

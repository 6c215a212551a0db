#include "ECSettlementSingleGoodsCell.h"

#include "ECGoodsBizTag.h"
#include "ECSettlementTotalGoodsInfoModel.h"
#include "ECTagTitleLabel.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "UIColor_PZ.h"
#include "UIImageView_PZ.h"
#include "UIImageView_QNExtension.h"
#include "ECSettlementStyle.h"

#include <QLabel>
#include <QPixmap>

namespace {
constexpr int kSsgInset = 15;
constexpr int kSsgImageSide = 60;
constexpr int kSsgMarkGap = 4;
constexpr int kSsgMarkSpacing = 10;
using ECSettlementStyle::kSsgMarkText;
constexpr const char *kSsgNotAvailable = "ec_virtualGoods_inavailable";
constexpr const char *kSsgAvailable = "ec_virtualGoods_available";
} // namespace

ECSettlementSingleGoodsCell::ECSettlementSingleGoodsCell(CellStyle style, const QString &reuseIdentifier,
                                                         QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_goodsImage = new PZImageView(content);
    m_titleView = new ECTagTitleLabel(content);
    m_titleView->setTitleColor(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
    m_goodsNum = new QLabel(content);
    m_goodsNum->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_skuLabel = new QLabel(content);
    m_priceLabel = new QLabel(content);
    m_priceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_originPriceLabel = new QLabel(content);
    m_originPriceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont struck = m_originPriceLabel->font();
    struck.setStrikeOut(true);
    struck.setPixelSize(11);
    m_originPriceLabel->setFont(struck);
}

void ECSettlementSingleGoodsCell::clearMarks()
{
    qDeleteAll(m_markIcons);
    qDeleteAll(m_markLabels);
    m_markIcons.clear();
    m_markLabels.clear();
    m_markIconNames.clear();
}

void ECSettlementSingleGoodsCell::dataFill(const QNBaseModelPtr &model)
{
    const auto *base = static_cast<const ECSettlementBaseSubModel *>(model.get());
    // Only goods rows fill this cell; anything else leaves it blank.
    if (!base || base->cellClassName != QLatin1String("ECSettlementSingleGoodsCell")) {
        clearMarks();
        return;
    }
    const auto *row = static_cast<const ECSettlementTotalGoodsInfoModel *>(base);
    // No placeholder: a reused row drops the picture of the goods it showed before while the new
    // one loads (the loader decodes pictures upright).
    UIImageView_QNExtension::qn_setImageWithoutPlaceholder(m_goodsImage, row->goodsIcon);
    m_goodsNum->setText(row->goodsNum);
    m_skuLabel->setText(row->content);
    m_skuLabel->setVisible(true);
    m_priceLabel->setText(row->goodsPrice);
    m_originPriceLabel->setText(row->originSalePrice);
    m_titleView->setTagFontSize(10);
    QList<ECTagTitleLabelModel> tags;
    for (const QNLabelModel &tag : row->tagList)
        tags.append(ECTagTitleLabelModel{{}, tag.tagText, tag.textColor, tag.borderColor});
    m_titleView->setUpTagList(tags, row->title);

    clearMarks();
    if (!row->showMsgList.isEmpty()) {
        m_skuLabel->setVisible(false);
        const QString iconName =
            QString::fromLatin1(row->rightConfigType == 1 ? kSsgNotAvailable : kSsgAvailable);
        QFont font = m_skuLabel->font();
        font.setPixelSize(12);
        for (const QString &text : row->showMsgList) {
            auto *icon = new QLabel(contentView());
            icon->setPixmap(QPixmap::fromImage(UIImageView_PZ::imageNamed(iconName))
                                .scaled(int(kMarkIconSide), int(kMarkIconSide), Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation));
            auto *label = new QLabel(text, contentView());
            label->setFont(font);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, UIColor_PZ::shex(QLatin1String(kSsgMarkText)));
            label->setPalette(palette);
            icon->show();
            label->show();
            m_markIcons.append(icon);
            m_markLabels.append(label);
            m_markIconNames.append(iconName);
        }
    }
    layoutRow();
}

void ECSettlementSingleGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutRow();
}

void ECSettlementSingleGoodsCell::layoutRow()
{
    const int w = contentView()->width();
    const int imageTop = 10;
    m_goodsImage->setGeometry(kSsgInset, imageTop, kSsgImageSide, kSsgImageSide);
    const int left = kSsgInset + kSsgImageSide + 10;
    const int right = w - kSsgInset;
    m_goodsNum->setGeometry(right - 50, imageTop, 50, 18);
    m_titleView->setGeometry(left, imageTop, qMax(0, right - 56 - left), 36);
    m_skuLabel->setGeometry(left, imageTop + 38, qMax(0, right - 100 - left), 18);
    m_priceLabel->setGeometry(right - 100, imageTop + 24, 100, 18);
    m_originPriceLabel->setGeometry(right - 100, imageTop + 42, 100, 16);
    // Marks sit on the picture's bottom line, one after the other from the title's left edge.
    const int labelTop = imageTop + kSsgImageSide - int(kMarkLabelHeight);
    int x = left;
    for (qsizetype i = 0; i < m_markIcons.size(); ++i) {
        QLabel *icon = m_markIcons.at(i);
        QLabel *label = m_markLabels.at(i);
        icon->setGeometry(x, labelTop + int((kMarkLabelHeight - kMarkIconSide) / 2), int(kMarkIconSide),
                          int(kMarkIconSide));
        const int textWidth = label->sizeHint().width();
        label->setGeometry(x + int(kMarkIconSide) + kSsgMarkGap, labelTop, textWidth, int(kMarkLabelHeight));
        x = label->geometry().right() + 1 + kSsgMarkSpacing;
    }
}

#include "moc_ECSettlementSingleGoodsCell.cpp"

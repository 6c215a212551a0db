#include "ECGroupBuyActivityGoodsCell.h"

#include "QNImageAsset.h"
#include "QNMoney.h"
#include "UIImageView_QNExtension.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QLabel>
#include <QPushButton>

namespace Style = VAVIrezorir_GroupBuyStyle;

ECGroupBuyActivityGoodsCell::ECGroupBuyActivityGoodsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_imageView(new QLabel(contentView()))
    , m_titleLabel(new QLabel(contentView()))
    , m_priceLabel(new QLabel(contentView()))
    , m_stockLabel(new QLabel(contentView()))
    , m_switchButton(new QPushButton(contentView()))
{
    setShowsSeparator(false);
    Style::paint(contentView(), Qt::white);
    m_imageView->setScaledContents(true);
    for (QLabel *label : {m_titleLabel, m_priceLabel, m_stockLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_titleLabel->setFont(Style::font(14, true));
    m_priceLabel->setFont(Style::font(13));
    m_priceLabel->setStyleSheet(QStringLiteral("color: %1;").arg(Style::theme("kAssist_one").name()));
    m_stockLabel->setFont(Style::font(12));
    m_stockLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(Style::kGreyColor)));
    m_switchButton->setFont(Style::font(13));
    connect(m_switchButton, &QPushButton::clicked, this, [this] {
        if (switchBlock)
            switchBlock(m_goodsId);
    });
}

QString ECGroupBuyActivityGoodsCell::priceRange(double low, double high, const QString &sign)
{
    const QNMoney lo = QNMoney::fromAmountOrZero(low);
    const QNMoney hi = QNMoney::fromAmountOrZero(high);
    if (hi <= lo)
        return lo.format(sign);
    return lo.format(sign) + QLatin1Char('-') + hi.format(sign);
}

QString ECGroupBuyActivityGoodsCell::stockText(const ECGroupBuyActivityListGoodsModel &goods)
{
    if (!goods.noStockTypeDes().isEmpty())
        return goods.noStockTypeDes();
    return QStringLiteral("库存%1").arg(goods.stockNum);
}

void ECGroupBuyActivityGoodsCell::dataFill(const QNBaseModelPtr &base)
{
    const auto goods = std::static_pointer_cast<ECGroupBuyActivityListGoodsModel>(base);
    if (!goods)
        return;
    m_goodsId = goods->goodsId;
    UIImageView_QNExtension::qn_setImageWithURLString(
        m_imageView, goods->imageUrl, QNImageAsset::imageNamed(QN_PICTURE("qn_public_image_placehoder"), QSize(60, 60)));
    m_titleLabel->setText(goods->goodsTitle);
    m_priceLabel->setText(priceRange(goods->minPrice, goods->maxPrice, currencySign));
    m_stockLabel->setText(QStringLiteral("赚") + priceRange(goods->minCommission, goods->maxCommission, currencySign)
                          + QStringLiteral("  ") + stockText(*goods));
    m_switchButton->setText(goods->isSelected ? QStringLiteral("取消选择") : QStringLiteral("选择商品"));
    const QColor blue = Style::hex(QLatin1String(Style::kBlueColor));
    const QString grey = Style::hex(QLatin1String(Style::kDisabledColor)).name();
    m_switchButton->setStyleSheet(
        goods->isSelected
            ? QStringLiteral("QPushButton { color: %1; background: white; border: 1px solid %1; border-radius: 13px; }"
                             " QPushButton:disabled { color: %2; border-color: %2; }")
                  .arg(blue.name(), grey)
            : QStringLiteral("QPushButton { color: white; background: %1; border: 1px solid %1; border-radius: 13px; }"
                             " QPushButton:disabled { background: %2; border-color: %2; }")
                  .arg(blue.name(), grey));
    m_switchButton->setEnabled(goods->isCanOperation && !activeOver);
    place();
}

void ECGroupBuyActivityGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void ECGroupBuyActivityGoodsCell::place()
{
    const int w = width() > 0 ? width() : int(Style::screenWidth());
    m_imageView->setGeometry(15, 12, 60, 60);
    const int textX = 85;
    const int buttonW = 80;
    m_switchButton->setGeometry(w - 15 - buttonW, 29, buttonW, 26);
    const int textW = w - textX - buttonW - 25;
    m_titleLabel->setGeometry(textX, 12, textW, 20);
    m_priceLabel->setGeometry(textX, 34, textW, 18);
    m_stockLabel->setGeometry(textX, 54, textW, 18);
}

#include "moc_ECGroupBuyActivityGoodsCell.cpp"

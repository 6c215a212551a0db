/*
 * Builds the row's widgets once and places them by hand at each resize. The content comes in by
 * two separate ways: dataFill writes picture, price, title and choice from the model, while
 * setIsCurrent alone switches the current-goods mark.
 */
#include "ECMoreGoodsCell.h"

#include "ECShareGoodsDefaultModel.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>
#include <QPushButton>

ECMoreGoodsCell::ECMoreGoodsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    m_cellSelectBtn = new QPushButton(content);
    // setChecked has no effect on a button that is not checkable, and the checked state is what
    // picks the On or the Off picture of the icon below.
    m_cellSelectBtn->setCheckable(true);
    m_cellSelectBtn->setFlat(true);
    // The row takes the tap; the mark only shows the choice.
    m_cellSelectBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cellSelectBtn->setIconSize(QSize(20, 20));
    QIcon mark;
    mark.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_ob_guide_normal"))), QIcon::Normal,
                   QIcon::Off);
    mark.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_ob_guide_selected"))), QIcon::Normal,
                   QIcon::On);
    m_cellSelectBtn->setIcon(mark);
    m_cellImageView = new PZImageView(content);
    m_cellTitleLabel = new QLabel(content);
    m_cellTitleLabel->setTextFormat(Qt::PlainText);
    m_cellTitleLabel->setWordWrap(true);
    m_cellTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_cellPriceLabel = new QLabel(content);
    m_cellPriceLabel->setTextFormat(Qt::PlainText);
    QPalette price = m_cellPriceLabel->palette();
    price.setColor(QPalette::WindowText, PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
    m_cellPriceLabel->setPalette(price);
    m_cellCurrentLabel = new QLabel(QStringLiteral("当前商品"), content);
    m_cellCurrentLabel->setAlignment(Qt::AlignCenter);
    m_cellCurrentLabel->setStyleSheet(QStringLiteral("QLabel{color:%1;border:1px solid %1;border-radius:3px;font-size:10px;}")
                                          .arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name()));
    m_cellCurrentLabel->hide();
}

// dataFill does not touch this mark, so a reused row keeps its former one until this is called for
// the new goods.
void ECMoreGoodsCell::setIsCurrent(bool current)
{
    m_isCurrent = current;
    m_cellCurrentLabel->setVisible(current);
}

void ECMoreGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    // The mark's middle is at 55 + 10 = 65, level with the middle of the picture, 15 + 50.
    m_cellSelectBtn->setGeometry(15, 55, 20, 20);
    m_cellImageView->setGeometry(45, 15, 100, 100);
    // Starts at 155 and leaves 15 at the right: a content width of 375 gives 205. Below 170 the
    // width is held at 0 rather than going negative.
    m_cellTitleLabel->setGeometry(155, 15, qMax(0, w - 170), 40);
    m_cellCurrentLabel->setGeometry(155, 60, 52, 16);
    m_cellPriceLabel->setGeometry(155, 95, qMax(0, w - 170), 20);
}

void ECMoreGoodsCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast does not check the type, so the table must hand over an ECShareGoodsDefaultModel. A
    // null model stays null and leaves the row's former content in place.
    const auto goods = std::static_pointer_cast<ECShareGoodsDefaultModel>(model);
    if (!goods)
        return;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_cellImageView, goods->imageUrl);
    m_cellPriceLabel->setText(goods->disPlaySalePrice);
    m_cellTitleLabel->setText(goods->title);
    m_cellSelectBtn->setChecked(goods->custom_isSelect);
}

#include "moc_ECMoreGoodsCell.cpp"

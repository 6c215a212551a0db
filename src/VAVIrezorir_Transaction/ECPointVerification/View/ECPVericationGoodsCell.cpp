/*
 * Builds a goods row's widgets once and refills them for each goods line the row is given.
 * dataFill() writes the texts according to isPVericationList, indexPath() keeps the position and
 * decides on the separator, and resizeEvent() places everything from the content view's size. A
 * click on the right view reaches rightAction(), which hands the row, its model and the kept
 * position to the delegate. The mode and currencySign are read only while filling, so they have to
 * be set before the model arrives.
 */
#include "ECPVericationGoodsCell.h"

#include "ECTSPublicStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>

namespace {
constexpr int kImageSide = 70;
constexpr int kMargin = 15;
constexpr int kRightWidth = 60;
} // namespace

ECPVericationGoodsCell::ECPVericationGoodsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    // The row draws its own separator; the table's own line would double it. Rows never show a
    // selection highlight, and child widgets always clip to the row.
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_cellImageView = new PZImageView(content);
    m_cellImageView->setImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder")));
    auto makeLabel = [content](double size, const QColor &color, Qt::Alignment align) {
        auto *label = new QLabel(content);
        label->setTextFormat(Qt::PlainText); // server texts, never markup
        label->setFont(ECTSPublicStyle::systemFont(size));
        label->setAlignment(align | Qt::AlignVCenter);
        ECTSPublicStyle::setTextColor(label, color);
        return label;
    };
    m_cellTitlelabel = makeLabel(14, ECTSPublicStyle::hex(ECTSPublicStyle::kTitleHex), Qt::AlignLeft);
    m_cellSubLabel = makeLabel(12, ECTSPublicStyle::hex(ECTSPublicStyle::kSubTextHex), Qt::AlignLeft);
    m_cellCountLabel = makeLabel(12, ECTSPublicStyle::hex(ECTSPublicStyle::kSubTextHex), Qt::AlignRight);
    m_cellMoneyLabel = makeLabel(14, ECTSPublicStyle::theme(ECTSPublicStyle::kMainFourId), Qt::AlignLeft);
    m_cellMoneyLabel->setVisible(true);
    m_cellStateDesLabel = makeLabel(12, ECTSPublicStyle::theme(ECTSPublicStyle::kAssistOneId), Qt::AlignRight);
    m_rightView = new QPushButton(QStringLiteral("查看"), content);
    m_rightView->setFlat(true);
    m_rightView->setFont(ECTSPublicStyle::systemFont(12));
    ECTSPublicStyle::setTextColor(m_rightView, ECTSPublicStyle::theme(ECTSPublicStyle::kMainOneId));
    m_rightView->hide();
    connect(m_rightView, &QPushButton::clicked, this, &ECPVericationGoodsCell::rightAction);
    m_cellRowSepView = new QWidget(content);
    // A plain child widget paints no background of its own, so without this the palette colour set
    // below would not show and the line would be invisible.
    m_cellRowSepView->setAutoFillBackground(true);
    QPalette line = m_cellRowSepView->palette();
    line.setColor(QPalette::Window, ECTSPublicStyle::hex(ECTSPublicStyle::kLineHex));
    m_cellRowSepView->setPalette(line);
    m_cellRowSepView->hide();
}

ECPVericationGoodModelPtr ECPVericationGoodsCell::goodsModel() const
{
    // The cast is unchecked: the row must only ever be given ECPVericationGoodModel records. A
    // null base model comes back as null.
    return std::static_pointer_cast<ECPVericationGoodModel>(baseModel());
}

void ECPVericationGoodsCell::dataFill(const QNBaseModelPtr &model)
{
    // Same unchecked cast as in goodsModel(). A null model ends the fill here and leaves the
    // widgets as they were.
    const auto goods = std::static_pointer_cast<ECPVericationGoodModel>(model);
    if (!goods)
        return;
    // Both branches set the right view, the money colour and the money text, because a reused row
    // may last have been filled in the other mode.
    if (isPVericationList) {
        setShowRight(false);
        ECTSPublicStyle::setTextColor(m_cellMoneyLabel, ECTSPublicStyle::theme(ECTSPublicStyle::kAssistOneId));
        m_cellMoneyLabel->setText(QNString::stringChange(goods->rightsStatusName));
    } else {
        // Any non-zero status shows the right view, not only the value 1 that the order's hasRight
        // looks for.
        setShowRight(goods->rightsStatus != 0);
        ECTSPublicStyle::setTextColor(m_cellMoneyLabel, ECTSPublicStyle::theme(ECTSPublicStyle::kMainFourId));
        m_cellMoneyLabel->setText(currencySign
                                  + QNString::decimalNumberWithDouble(goods->price));
    }
    m_cellTitlelabel->setText(goods->goodsTitle);
    m_cellSubLabel->setText(goods->skuName);
    m_cellCountLabel->setText(QStringLiteral("x") + goods->skuNum);
    m_cellStateDesLabel->setText(goods->rightsStatusName);
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_cellImageView, goods->imageUrl);
}

void ECPVericationGoodsCell::indexPath(const QNIndexPath &path, qint64 maxIndex)
{
    m_indexPath = path;
    // With maxIndex 3, rows 0 and 1 show the line and row 2 hides it. A maxIndex of zero or less
    // leaves the separator as it was and only stores the path.
    if (maxIndex > 0)
        setShowRowSep(path.row + 1 != maxIndex);
}

void ECPVericationGoodsCell::setShowRowSep(bool show)
{
    m_showRowSep = show;
    m_cellRowSepView->setVisible(show);
}

void ECPVericationGoodsCell::setShowRight(bool show)
{
    m_showRight = show;
    m_rightView->setVisible(show);
}

void ECPVericationGoodsCell::rightAction()
{
    // The weak pointer reads as null once the delegate is destroyed, so a late click does nothing.
    QObject *target = m_delegate;
    if (!target)
        return;
    // The method is looked up at run time by its normalized signature: no spaces, and const
    // references written as plain types. The delegate's declaration must reduce to exactly this
    // text, or the index is -1 and the click is dropped.
    const QMetaObject *meta = target->metaObject();
    const int index = meta->indexOfMethod(
        "clickRight(ECPVericationGoodsCell*,ECPVericationGoodModelPtr,QNIndexPath)");
    if (index < 0)
        return;
    // The direct connection runs the delegate's method before invoke() returns, in the calling
    // thread, so the row pointer and the index path describe the row as it was clicked.
    meta->method(index).invoke(target, Qt::DirectConnection, Q_ARG(ECPVericationGoodsCell *, this),
                               Q_ARG(ECPVericationGoodModelPtr, goodsModel()), Q_ARG(QNIndexPath, m_indexPath));
}

void ECPVericationGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    QWidget *content = contentView();
    const int w = content->width();
    const int h = content->height();
    // Texts start at 15 + 70 + 10 = 95, right of the picture. In a content view 375 wide the right
    // edge is 360, which leaves the title 360 - 60 - 95 = 205 beside the count.
    const int textLeft = kMargin + kImageSide + 10;
    const int rightEdge = w - kMargin;
    const int countWidth = 60;
    m_cellImageView->setGeometry(kMargin, kMargin, kImageSide, kImageSide);
    m_cellTitlelabel->setGeometry(textLeft, kMargin, qMax(0, rightEdge - countWidth - textLeft), 20);
    m_cellCountLabel->setGeometry(rightEdge - countWidth, kMargin, countWidth, 20);
    m_cellSubLabel->setGeometry(textLeft, kMargin + 24, qMax(0, rightEdge - textLeft), 18);
    // The third line is shared by three widgets without overlap: at width 375 the money label
    // takes 95 to 210, the state text 210 to 300 and the right view 300 to 360. qMax keeps the
    // width from going negative in a very narrow row.
    m_cellMoneyLabel->setGeometry(textLeft, kMargin + 48, qMax(0, rightEdge - kRightWidth - 90 - textLeft), 20);
    m_cellStateDesLabel->setGeometry(rightEdge - kRightWidth - 90, kMargin + 48, 90, 20);
    m_rightView->setGeometry(rightEdge - kRightWidth, kMargin + 44, kRightWidth, 28);
    // The separator takes the lowest pixel row of the content view, inset by the margin on both
    // sides: 345 wide at width 375.
    m_cellRowSepView->setGeometry(kMargin, h - 1, qMax(0, w - 2 * kMargin), 1);
}

#include "moc_ECPVericationGoodsCell.cpp"

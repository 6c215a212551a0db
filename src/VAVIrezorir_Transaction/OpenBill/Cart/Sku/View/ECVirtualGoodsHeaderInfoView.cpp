/*
 * Builds its labels, picture and close button once in the constructor, fills them from a goods
 * model in setGoodsInfo and places them at fixed offsets on each resize. Closing is left to the
 * owner: the button just calls didClickCloseBlock. The stock line is filled whether or not it is
 * visible, so setIsShowStock and setGoodsInfo can be called in either order.
 */
#include "ECVirtualGoodsHeaderInfoView.h"

#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillStyle.h"
#include "PZImageView.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>
#include <QPushButton>

namespace {
using ECOpenBillStyle::kVirtualHeaderTextHex;
using ECOpenBillStyle::kVirtualHeaderStockHex;
constexpr const char *kVirtualHeaderPriceId = "kMain_one";
} // namespace

ECVirtualGoodsHeaderInfoView::ECVirtualGoodsHeaderInfoView(CellStyle style, const QString &reuseIdentifier,
                                                           QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    // Shown as a plain view above the list, not as one of its rows: no row line under it.
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_goodsImageView = new PZImageView(content);
    m_goodsTitleLabel = new QLabel(content);
    // Plain text keeps markup in a goods title from being interpreted; the price and stock labels
    // do the same.
    m_goodsTitleLabel->setTextFormat(Qt::PlainText);
    m_goodsTitleLabel->setFont(ECOpenBillStyle::systemFont(15, true));
    m_goodsTitleLabel->setWordWrap(true);
    m_goodsTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ECOpenBillStyle::setTextColor(m_goodsTitleLabel, ECOpenBillStyle::hex(kVirtualHeaderTextHex));
    m_goodsPriceLabel = new QLabel(content);
    m_goodsPriceLabel->setTextFormat(Qt::PlainText);
    m_goodsPriceLabel->setFont(ECOpenBillStyle::systemFont(16, true));
    ECOpenBillStyle::setTextColor(m_goodsPriceLabel, ECOpenBillStyle::theme(kVirtualHeaderPriceId));
    m_stockLabel = new QLabel(content);
    m_stockLabel->setTextFormat(Qt::PlainText);
    m_stockLabel->setFont(ECOpenBillStyle::systemFont(12));
    ECOpenBillStyle::setTextColor(m_stockLabel, ECOpenBillStyle::hex(kVirtualHeaderStockHex));
    m_stockLabel->hide(); // off as loaded; isShowStock brings it up
    m_closeButton = new QPushButton(QStringLiteral("×"), content);
    m_closeButton->setObjectName(QStringLiteral("virtualPopClose"));
    m_closeButton->setFlat(true);
    m_closeButton->setFont(ECOpenBillStyle::systemFont(20));
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        // Checked at the click, so the callback can be set or replaced after construction, and a
        // click without one does nothing.
        if (didClickCloseBlock)
            didClickCloseBlock();
    });
}

void ECVirtualGoodsHeaderInfoView::setIsShowStock(bool on)
{
    m_isShowStock = on;
    m_stockLabel->setVisible(on);
}

void ECVirtualGoodsHeaderInfoView::setGoodsInfo(ECSkuSelectSumModel goodsInfo)
{
    // The whole picture with the shared placeholder until it arrives (and when there is none).
    UIImageView_QNExtension::qn_setImageWithURLString(m_goodsImageView, goodsInfo.defaultImageUrl);
    m_goodsTitleLabel->setText(goodsInfo.title);
    // The currency sign is read during this call, so the price text keeps it until the goods info
    // is set again.
    m_goodsPriceLabel->setText(goodsInfo.appShowPrice(ECOpenBillGoodsSingleton::runningCurrencySign()));
    m_stockLabel->setText(goodsInfo.allSkuStockDesc());
}

void ECVirtualGoodsHeaderInfoView::resizeEvent(QResizeEvent *event)
{
    // The base class handles the resize first; the content view's width is read after that.
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    m_goodsImageView->setGeometry(15, 15, 75, 75);
    // The text column starts 10 to the right of the picture (15 + 75 + 10) and ends at w - 50,
    // which leaves 6 before the close button at w - 44. At w = 320 the title spans 100 to 270 and
    // the button 276 to 312.
    m_goodsTitleLabel->setGeometry(100, 15, qMax(0, w - 150), 40);
    m_goodsPriceLabel->setGeometry(100, 60, qMax(0, w - 150), 22);
    // The lowest element, ending at 84 + 16 = 100, so the view needs at least that height when the
    // stock line is on.
    m_stockLabel->setGeometry(100, 84, qMax(0, w - 150), 16);
    m_closeButton->setGeometry(w - 44, 8, 36, 36);
}

#include "moc_ECVirtualGoodsHeaderInfoView.cpp"

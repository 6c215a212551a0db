/*
 * Displays one goods line with its picture, title, quantity and SKU text. The constructor builds
 * everything but the title label, which goodsName() adds on first use inside a holder view.
 * loadData fills the parts and resizeEvent places them around the square picture, moving the
 * holder and not the title label itself.
 */
#include "ECApptDisposeCell.h"

#include "ECApptHandleStyle.h"
#include "PZImageView.h"
#include "UIImageView_ECExtension.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
namespace Style = ECApptHandleStyle;
}

ECApptDisposeCell::ECApptDisposeCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    Style::setBackground(this, Style::hex(Style::kPageGrey));
    m_goodsImage = new PZImageView(contentView());
    m_goodsImage->setObjectName(QStringLiteral("goodsImage"));
    m_goosNameView = new QWidget(contentView());
    m_goosNameView->setObjectName(QStringLiteral("goosNameView"));
    m_goodsNum = new QLabel(contentView());
    m_goodsNum->setObjectName(QStringLiteral("goodsNum"));
    m_goodsNum->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_goodsNum->setFont(Style::systemFont(13));
    Style::setTextColor(m_goodsNum, Style::theme(Style::kMainThreeId));
    m_goodsMark = new QLabel(contentView());
    m_goodsMark->setObjectName(QStringLiteral("goodsMark"));
    m_goodsMark->setFont(Style::systemFont(12));
    Style::setTextColor(m_goodsMark, Style::theme(Style::kMainFourId));
}

// m_goodsName is null until this has run, so code that needs the label must go through here and
// not through the field.
QLabel *ECApptDisposeCell::goodsName()
{
    if (!m_goodsName) {
        m_goodsName = new QLabel(m_goosNameView);
        m_goodsName->setObjectName(QStringLiteral("goodsName"));
        Style::setTextColor(m_goodsName, Style::hex(Style::kGoodsTitle));
        m_goodsName->setFont(Style::systemFont(13));
        m_goodsName->setWordWrap(true);
        m_goodsName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The margin-free layout makes the label fill the holder, so resizeEvent has to size only
        // the holder, even before the label exists.
        auto *layout = new QHBoxLayout(m_goosNameView);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_goodsName);
        // A child created after its parent is already visible starts out hidden, so it is shown
        // explicitly.
        m_goodsName->show();
    }
    return m_goodsName;
}

void ECApptDisposeCell::loadData(const ECAsstOrderGoodsInfoPtr &goods)
{
    // A null line keeps the contents from the last load.
    if (!goods)
        return;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsImage, goods->goodsUrl);
    goodsName()->setText(goods->goodsTitle);
    m_goodsNum->setText(QStringLiteral("x%1").arg(goods->goodsNum));
    m_goodsMark->setText(goods->skuName);
}

void ECApptDisposeCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = width();
    const int side = Style::kAolImageSide;
    const int top = (height() - side) / 2;
    m_goodsImage->setGeometry(Style::kSide, top, side, side);
    const int textLeft = Style::kSide + side + 10;
    const int numWidth = 50;
    // The title ends 5 pixels before the quantity column, which is 50 wide and sits against the
    // right margin.
    m_goosNameView->setGeometry(textLeft, top, std::max(0, w - textLeft - Style::kSide - numWidth - 5), 36);
    m_goodsNum->setGeometry(w - Style::kSide - numWidth, top, numWidth, 20);
    // The 20-pixel mark line ends level with the bottom of the picture. It may run the full text
    // width because the quantity takes up only the top 20 pixels.
    m_goodsMark->setGeometry(textLeft, top + side - 20, std::max(0, w - textLeft - Style::kSide), 20);
}

#include "moc_ECApptDisposeCell.cpp"

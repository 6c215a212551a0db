#include "ECExchangeRightsDetailCommonTableViewCell.h"

#include "ECExchangeRightsStyle.h"
#include "PZImageView.h"
#include "QNString.h"
#include "UIImageView_QNExtension.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kExrCardStripHeight = 44;

QLabel *exrCardLabel(QWidget *parent, const char *hexColor, double size = ECExchangeRightsStyle::kFontSize)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // server texts, never markup
    label->setFont(ECExchangeRightsStyle::systemFont(size));
    ECExchangeRightsStyle::setTextColor(label, ECExchangeRightsStyle::hex(hexColor));
    return label;
}
} // namespace

ECExchangeRightsDetailCommonTableViewCell::ECExchangeRightsDetailCommonTableViewCell(CellStyle style,
                                                                                     const QString &reuseIdentifier,
                                                                                     QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    buildViews();
}

ECExchangeRightsDetailCommonTableViewCell::~ECExchangeRightsDetailCommonTableViewCell() = default;

ECExchangeRightsDetailCommonTableViewCell *ECExchangeRightsDetailCommonTableViewCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECExchangeRightsDetailCommonTableViewCell>(tableView);
}

void ECExchangeRightsDetailCommonTableViewCell::buildViews()
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    QNStylePalette::setBackground(this, Qt::white, {QPalette::Button});
    QNStylePalette::setBackground(content, Qt::white, {QPalette::Button});

    m_rightsDetailView = new QPushButton(content);
    m_rightsDetailView->setObjectName(QStringLiteral("rightsDetailView"));
    m_rightsDetailView->setFlat(true);
    m_rightsDetailView->setCursor(Qt::PointingHandCursor);
    m_rightsDetailView->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(m_rightsDetailView, &QPushButton::clicked, this, &ECExchangeRightsDetailCommonTableViewCell::tapViewAction);
    m_rightsNoLabel = exrCardLabel(m_rightsDetailView, ECExchangeRightsStyle::kTitleHex);
    m_rightsNoLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rightsStatusLabel = exrCardLabel(m_rightsDetailView, ECExchangeRightsStyle::kTitleHex,
                                       ECExchangeRightsStyle::kStatusFontSize);
    m_rightsStatusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rightsStatusLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_rightsGoodsView = new QWidget(content);
    m_rightsGoodsView->setObjectName(QStringLiteral("rightsGoodsView"));
    m_rightsGoodsView->setAutoFillBackground(true);
    QNStylePalette::setBackground(m_rightsGoodsView, ECExchangeRightsStyle::hex(ECExchangeRightsStyle::kGoodsBlockHex),
                                  {QPalette::Button});
    m_rightsGoodsImageView = new PZImageView(m_rightsGoodsView);
    m_rightsGoodsTitleLabel = exrCardLabel(m_rightsGoodsView, ECExchangeRightsStyle::kTitleHex);
    m_rightsGoodsTitleLabel->setWordWrap(true);
    m_rightsGoodsTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_rightsGoodsSkuLabel = exrCardLabel(m_rightsGoodsView, ECExchangeRightsStyle::kSubTextHex);
    m_rightsGoodsAddressLabel = exrCardLabel(m_rightsGoodsView, ECExchangeRightsStyle::kSubTextHex);
    m_rightsGoodsNumLabel = exrCardLabel(m_rightsGoodsView, ECExchangeRightsStyle::kSubTextHex);
    m_rightsGoodsNumLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    layoutViews();
}

void ECExchangeRightsDetailCommonTableViewCell::dataFill(const QNBaseModelPtr &model)
{
    const auto record = std::static_pointer_cast<ECExchangeRightsDetailModel>(model);
    const ECExchangeRightsDetailModel empty;
    const ECExchangeRightsDetailModel &shown = record ? *record : empty;
    m_rightsNoLabel->setText(shown.exchangeRightsId != 0 ? QStringLiteral("换货单号：%1").arg(shown.exchangeRightsId)
                                                         : QString());
    m_rightsStatusLabel->setText(shown.exchangeStatusName);
    const ECRightsGoodsModel &goods = shown.goods;
    UIImageView_QNExtension::qn_setImageWithURLString(m_rightsGoodsImageView, goods.imageUrl);
    m_rightsGoodsTitleLabel->setText(goods.goodsTitle);
    m_rightsGoodsSkuLabel->setText(goods.skuName);
    m_rightsGoodsAddressLabel->setText(goods.warehouseName);
    m_titleHeightCons = QNString::isEmpty(goods.skuName) ? ECExchangeRightsStyle::kTitleTwoLines
                                                         : ECExchangeRightsStyle::kTitleOneLine;
    m_rightsGoodsNumLabel->setText(goods.skuNum != 0 ? QStringLiteral("x%1").arg(goods.skuNum) : QString());
    layoutViews();
}

void ECExchangeRightsDetailCommonTableViewCell::tapViewAction()
{
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECExchangeRightsDetailViewController")},
        {{QStringLiteral("operationType"), QStringLiteral("turnIntoOrders")}});
}

void ECExchangeRightsDetailCommonTableViewCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

void ECExchangeRightsDetailCommonTableViewCell::layoutViews()
{
    using namespace ECExchangeRightsStyle;
    const int w = qMax(width(), 200);
    m_rightsDetailView->setGeometry(0, 0, w, kExrCardStripHeight);
    const int half = (w - 2 * kSide) / 2;
    m_rightsNoLabel->setGeometry(kSide, 0, half + 40, kExrCardStripHeight);
    m_rightsStatusLabel->setGeometry(w - kSide - half + 40, 0, half - 40, kExrCardStripHeight);
    m_rightsGoodsView->setGeometry(kSide, kExrCardStripHeight, w - 2 * kSide, kGoodsHeight);
    const int inner = m_rightsGoodsView->width();
    m_rightsGoodsImageView->setGeometry(kRowGap, kRowGap, kImageSide, kImageSide);
    const int textLeft = kRowGap * 2 + kImageSide;
    const int numWidth = 50;
    const int textWidth = qMax(40, inner - textLeft - numWidth - kRowGap);
    m_rightsGoodsTitleLabel->setGeometry(textLeft, kRowGap, textWidth, m_titleHeightCons);
    m_rightsGoodsNumLabel->setGeometry(inner - numWidth - kRowGap, kRowGap, numWidth, kLineHeight);
    m_rightsGoodsSkuLabel->setGeometry(textLeft, kRowGap + m_titleHeightCons + 4, textWidth, kLineHeight);
    m_rightsGoodsSkuLabel->setVisible(m_titleHeightCons == kTitleOneLine);
    m_rightsGoodsAddressLabel->setGeometry(textLeft, kRowGap + kTitleTwoLines + 4 + kLineHeight, textWidth, kLineHeight);
}

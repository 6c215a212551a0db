/*
 * Draws the search-and-filter band and turns taps on its two buttons into one callback with an
 * index. createUI makes the parts once and layoutSubviews places them by hand, again after every
 * resize. The search area is only a picture of a field: a button laid over it takes the taps. Both
 * buttons end in callBackAction, which works out the index from the tag stored on the button.
 */
#include "ECMaterialCenterHeaderView.h"

#include "ECMaterialGeneralizeStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "UIButton_Block.h"

#include <QLabel>

namespace {
namespace S = ECMaterialGeneralizeStyle;

// The dynamic property that holds each button's tag; createUI writes it and callBackAction reads
// it.
const char *const kTagProperty = "tag";
} // namespace

ECMaterialCenterHeaderView::ECMaterialCenterHeaderView(QWidget *parent)
    : QWidget(parent)
{
    // Clear: the list's ground shows below the band.
    setAutoFillBackground(false);
    // Has to come before setPlaceholder, which writes into the label made here.
    createUI();
    setPlaceholder(QStringLiteral("搜索店铺页面"));
}

ECMaterialCenterHeaderView::~ECMaterialCenterHeaderView() = default;

void ECMaterialCenterHeaderView::createUI()
{
    m_bgView = new QWidget(this);
    S::setBackground(m_bgView, S::headerBand());

    m_searchBgView = new QWidget(this);
    m_searchBgView->setObjectName(QStringLiteral("ECMaterialCenterSearchArea"));
    m_searchBgView->setAttribute(Qt::WA_StyledBackground, true);
    // The object name in the selector limits the style to this widget; a bare declaration would
    // also give the labels inside it the ground and the curved corners.
    m_searchBgView->setStyleSheet(QStringLiteral("#ECMaterialCenterSearchArea { background-color: %1; border-radius: %2px; }")
                                      .arg(S::searchGround().name())
                                      .arg(S::kSearchRadius));

    m_searchImg = new QLabel(m_searchBgView);
    m_searchImg->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_Material_search"),
                                                                       QSize(S::kMagnifierSize, S::kMagnifierSize))));
    m_searchImg->setAlignment(Qt::AlignCenter);

    m_searchPlaceholder = new QLabel(m_searchBgView);
    m_searchPlaceholder->setFont(S::systemFont(S::kPlaceholderFontSize));
    m_searchPlaceholder->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    S::setTextColor(m_searchPlaceholder, S::placeholderText());

    // Over the whole search area, so a tap on the magnifier or the text counts too.
    m_searchBtn = new QNButton(this);
    m_searchBtn->setProperty(kTagProperty, SearchButtonTag);
    connect(m_searchBtn, &QAbstractButton::clicked, this, [this] { callBackAction(m_searchBtn); });

    m_filterBtn = new QNButton(this);
    m_filterBtn->setProperty(kTagProperty, FilterButtonTag);
    m_filterBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("ECOrderMagageFilter")), QNControlState::Normal);
    m_filterBtn->setBackgroundImage(UIButton_Block::roundedImageWithColor(S::searchGround(), S::kFilterSize, S::kFilterRadius));
    connect(m_filterBtn, &QAbstractButton::clicked, this, [this] { callBackAction(m_filterBtn); });

    // A first placement at the present width; resizeEvent corrects it once the owner gives the
    // band its size.
    layoutSubviews();
}

void ECMaterialCenterHeaderView::setPlaceholder(const QString &placeholder)
{
    m_placeholder = placeholder;
    m_searchPlaceholder->setText(placeholder);
}

void ECMaterialCenterHeaderView::callBackAction(QAbstractButton *sender)
{
    // The filter button gives 460 - 460 = 0 and the search button 461 - 460 = 1. Owners rely on
    // these numbers, so the two tags must stay one apart and in this order.
    if (callBackBlock && sender)
        callBackBlock(sender->property(kTagProperty).toInt() - FilterButtonTag);
}

void ECMaterialCenterHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void ECMaterialCenterHeaderView::layoutSubviews()
{
    const int w = width();
    m_bgView->setGeometry(0, 0, w, S::kHeaderBandHeight);
    // The width never goes below zero: with insets of 15 and 60, a header 375 wide gives 300, and
    // one 50 wide gives 0 instead of -25.
    const QRect search(S::kSearchLeft, S::kSearchTop, qMax(0, w - S::kSearchLeft - S::kSearchRightGap), S::kSearchHeight);
    m_searchBgView->setGeometry(search);
    // Measured inside the search area, because the magnifier and the text are its children. The
    // two buttons are children of the header and use its coordinates.
    const int centreY = search.height() / 2;
    m_searchImg->setGeometry(S::kMagnifierLeft, centreY - S::kMagnifierSize / 2, S::kMagnifierSize, S::kMagnifierSize);
    const int textLeft = S::kMagnifierLeft + S::kMagnifierSize + S::kPlaceholderGap;
    m_searchPlaceholder->setGeometry(textLeft, centreY - S::kPlaceholderHeight / 2,
                                     qMax(0, search.width() - textLeft - S::kPlaceholderGap), S::kPlaceholderHeight);
    m_searchBtn->setGeometry(search);
    // Centred on the search area's height: a button of 30 beside an area of 36 starts 3 below its
    // top.
    m_filterBtn->setGeometry(w - S::kFilterRightGap - S::kFilterSize, search.top() + (S::kSearchHeight - S::kFilterSize) / 2,
                             S::kFilterSize, S::kFilterSize);
    // Keeps the button above the search area so that it gets the taps. It also lies above the
    // filter button, so kSearchRightGap must leave room for that one, or a tap on the overlap
    // would open the search.
    m_searchBtn->raise();
}

#include "moc_ECMaterialCenterHeaderView.cpp"

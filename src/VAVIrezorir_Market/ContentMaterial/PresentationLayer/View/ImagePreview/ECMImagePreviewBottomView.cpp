/*
 * Puts an optional goods card above a row with the save and share buttons and passes their clicks
 * to the owner's callbacks. dataFill keeps the item and decides whether the card shows;
 * resizeEvent reads that visibility to place the buttons below the card or at the top. The
 * callbacks are looked up at the moment of the click, so they may be set or replaced after
 * construction, and an unset one is skipped.
 */
#include "ECMImagePreviewBottomView.h"

#include "ECMContentMaterialItemGoodsView.h"
#include "ECMImagePreviewStyle.h"
#include "QNImageAsset.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

namespace IPS = ECMImagePreviewStyle;

namespace {

// Builds one button of the row, owned by `parent`. `name` becomes both the object name and the
// style sheet's selector, so it must be a valid identifier there and the two must stay the same
// for the style to apply.
QPushButton *barButton(const QString &title, const char *icon, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(IPS::systemFont(IPS::kButtonFont));
    const QImage image = QNImageAsset::imageNamed(QString::fromLatin1(icon));
    // Without an image the button shows its title alone.
    if (!image.isNull()) {
        button->setIcon(QIcon(QPixmap::fromImage(image)));
        button->setIconSize(QSize(18, 18));
    }
    button->setStyleSheet(QStringLiteral("QPushButton#%1 { background: %2; color: white; border: none; border-radius: %3px; }")
                              .arg(QString::fromLatin1(name), IPS::hex(IPS::kButtonBackground).name())
                              .arg(IPS::kButtonRadius));
    return button;
}

} // namespace

ECMImagePreviewBottomView::ECMImagePreviewBottomView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ECMImagePreviewBottomView"));
    // No background of its own, yet a touch on the bar stays with it (widgets take the presses
    // in their rectangle).
    setAttribute(Qt::WA_NoSystemBackground);
    m_bottomView = new QWidget(this);
    m_bottomView->setObjectName(QStringLiteral("ECMImagePreviewCardContainer"));
    m_activietyView = new ECMContentMaterialItemGoodsView(m_bottomView);
    // Only the look-up button acts; a tap elsewhere on the card does nothing.
    m_activietyView->setIsShowLookupBtn(true);
    m_activietyView->onClickActivityBlock = [this](const ECMContentMaterialListItemModelPtr &itemModel) {
        // A card that reports no item falls back to the one last given to dataFill, which may
        // itself be null.
        if (onClickActivityBlock)
            onClickActivityBlock(itemModel ? itemModel : m_itemModel);
    };
    m_downLoadButton = barButton(QStringLiteral("保存"), "ec_cm_preview_save", "ECMImagePreviewSaveButton", this);
    m_shareButton = barButton(QStringLiteral("分享"), "ec_cm_preview_share", "ECMImagePreviewShareButton", this);
    connect(m_downLoadButton, &QPushButton::clicked, this, &ECMImagePreviewBottomView::onClickDownloadBtnAction);
    connect(m_shareButton, &QPushButton::clicked, this, &ECMImagePreviewBottomView::onClickShareBtnAction);
}

// Makes a new bar on every call; the parent owns it, or the caller when there is none.
ECMImagePreviewBottomView *ECMImagePreviewBottomView::bottomView(QWidget *parent)
{
    return new ECMImagePreviewBottomView(parent);
}

void ECMImagePreviewBottomView::setCurrencySign(const QString &currencySign)
{
    m_activietyView->setCurrencySign(currencySign);
}

void ECMImagePreviewBottomView::dataFill(const ECMContentMaterialListItemModelPtr &itemModel)
{
    m_itemModel = itemModel;
    // A null item counts as having no card. The card is then hidden but not refilled, so it keeps
    // its earlier content until an item with an activity or goods arrives.
    const bool hasCard = itemModel && itemModel->isExistActivityOrGoods();
    m_bottomView->setVisible(hasCard);
    if (hasCard)
        m_activietyView->dataFill(itemModel);
}

void ECMImagePreviewBottomView::onClickDownloadBtnAction()
{
    if (onClickDownloadBtnBlock)
        onClickDownloadBtnBlock();
}

void ECMImagePreviewBottomView::onClickShareBtnAction()
{
    if (onClickShareBtnBlock)
        onClickShareBtnBlock();
}

void ECMImagePreviewBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    // isHidden() tells the card's own state as dataFill set it; isVisible() would also be false
    // while the bar itself is not on screen.
    const bool hasCard = !m_bottomView->isHidden();
    // The card on top, the buttons in the 50 points below it; the home-indicator strip under both.
    m_bottomView->setGeometry(0, 0, w, IPS::kCardHeight);
    m_activietyView->setGeometry(m_bottomView->rect());
    const int rowTop = hasCard ? IPS::kCardHeight : 0;
    // The two buttons share equally what the side margins and the gap leave over. An odd point is
    // dropped by the integer division, and a bar too narrow for the margins gives width 0, not a
    // negative one.
    const int buttonWidth = qMax(0, (w - 2 * IPS::kButtonMargin - IPS::kButtonGap) / 2);
    const int y = rowTop + (IPS::kBarHeight - IPS::kButtonHeight) / 2;
    m_downLoadButton->setGeometry(IPS::kButtonMargin, y, buttonWidth, IPS::kButtonHeight);
    m_shareButton->setGeometry(IPS::kButtonMargin + buttonWidth + IPS::kButtonGap, y, buttonWidth, IPS::kButtonHeight);
}

#include "moc_ECMImagePreviewBottomView.cpp"

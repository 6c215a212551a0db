/*
 * Shows one side of the card in one of two states, chosen by whether its row holds a photo
 * address. updateUI sets picture, caption, sizes and delete button for that state and then lays
 * them out. A tap, caught by an event filter on the picture, opens the camera, whose photo is sent
 * up to the page along with the row; deleting clears the address and returns the cell to the
 * placeholder state.
 */
#include "ECSettlementAddIDCardPhotoCell.h"

#include "ECScanIDCardViewController.h"
#include "ECSettlementStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"
#include "UIResponder_Callback.h"
#include "UIView_Xib.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {
constexpr int kAicPhotoTop = 20;
constexpr int kAicTipHeight = 20;
constexpr int kAicDeleteSide = 24;
} // namespace

ECSettlementAddIDCardPhotoCell::ECSettlementAddIDCardPhotoCell(CellStyle style, const QString &reuseIdentifier,
                                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_scanImageView = new PZImageView(QImage(), contentView());
    m_scanImageView->setObjectName(QStringLiteral("scanImageView"));
    // Pictures take no touches by default; this one is the side's camera button.
    m_scanImageView->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // The picture's mouse events reach handleTapImageView through this filter.
    m_scanImageView->installEventFilter(this);
    m_tipLabel = new QLabel(contentView());
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setAlignment(Qt::AlignCenter);
    m_tipLabel->setFont(ECSettlementStyle::systemFont(14));
    ECSettlementStyle::setTextColor(m_tipLabel, ECSettlementStyle::hex(ECSettlementStyle::kIDCardTipHex));
    m_deleteButton = new QPushButton(QStringLiteral("×"), contentView());
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_deleteButton->setAccessibleName(QStringLiteral("删除"));
    m_deleteButton->setFlat(true);
    m_deleteButton->setFont(ECSettlementStyle::systemFont(16, true));
    // The radius of 12 is half of kAicDeleteSide, which makes the button a circle; change the two
    // together.
    m_deleteButton->setStyleSheet(QStringLiteral("border:none;border-radius:12px;background:rgba(0,0,0,0.5);color:white;"));
    connect(m_deleteButton, &QPushButton::clicked, this, &ECSettlementAddIDCardPhotoCell::handleClickDeleteButtonAction);
    m_deleteButton->hide();
}

void ECSettlementAddIDCardPhotoCell::dataFill(const QNBaseModelPtr &model)
{
    m_dataModel = model ? std::static_pointer_cast<ECSettlementAddIDCardAdaptCellModel>(model) : nullptr;
    updateUI();
}

void ECSettlementAddIDCardPhotoCell::updateUI()
{
    if (!m_dataModel)
        return;
    const bool photo = m_dataModel->hasPhoto();
    if (photo) {
        // Cleared first, so a reused cell does not keep showing its previous picture until the new
        // one is set.
        m_scanImageView->setImage(QImage());
        UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_scanImageView, m_dataModel->waterMarkImageUrl);
    } else {
        m_scanImageView->setImage(QNImageAsset::imageNamed(m_dataModel->placehoderImage, QSize(208, 152)));
    }
    UIView_Xib::setCornerRadius(m_scanImageView, photo ? 10 : 0);
    m_imageSize = photo ? QSize(205, 130) : QSize(208, 152);
    m_tipLabel->setText(photo ? m_dataModel->scanTipText : m_dataModel->placeholderTipText);
    m_tipLabelTop = photo ? 19 : 5;
    m_deleteButton->setVisible(photo);
    // A change of state alters the picture size and caption gap without resizing the cell, so no
    // resize event would trigger this layout.
    layoutViews();
}

bool ECSettlementAddIDCardPhotoCell::eventFilter(QObject *watched, QEvent *event)
{
    // A tap counts when the left button is released inside the picture; dragging off it before
    // letting go cancels. A handled release stops here, and other events go on to the base class.
    if (watched == m_scanImageView && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_scanImageView->rect().contains(mouse->position().toPoint())) {
            handleTapImageView();
            return true;
        }
    }
    return QNBaseTableViewCell::eventFilter(watched, event);
}

void ECSettlementAddIDCardPhotoCell::handleTapImageView()
{
    // A side that has a photo ignores taps, so it must be deleted before another can be taken.
    if (!m_dataModel || m_dataModel->hasPhoto())
        return;
    auto *camera = new ECScanIDCardViewController(m_dataModel->isFrontImage ? ECScanIDCardViewController::kFront
                                                                            : ECScanIDCardViewController::kBack);
    QPointer<ECSettlementAddIDCardPhotoCell> self(this);
    // The row goes with the photo, so the upload fills that row even if this cell is reused.
    const ECSettlementAddIDCardAdaptCellModelPtr row = m_dataModel;
    camera->setDidScanImageBlock([self, row](const QImage &image) {
        // The search for the page starts from this cell, so if the cell is gone the photo is
        // dropped.
        if (!self)
            return;
        // The variant wraps the shared pointer, not a copy of the row, so the page receives the
        // very object this cell displays.
        UIResponder_Callback::performOperationWithCallbackControllers(
            self, {QStringLiteral("ECSettlementAddIDCardViewController")},
            {{QStringLiteral("type"), QStringLiteral("uploadImage")},
             {QStringLiteral("image"), image},
             {QStringLiteral("model"), QVariant::fromValue(row)}});
    });
    camera->showFromParentVc(window());
}

void ECSettlementAddIDCardPhotoCell::handleClickDeleteButtonAction()
{
    if (!m_dataModel)
        return;
    // With the address empty, hasPhoto turns false, so updateUI brings back the placeholder, hides
    // this button and the picture accepts taps again.
    m_dataModel->waterMarkImageUrl.clear();
    updateUI();
}

void ECSettlementAddIDCardPhotoCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

// Centres the picture and puts the delete button's centre on its top right corner. With a photo
// and a width of 375, the picture starts at x 85, the button at 278 and 8, and the caption at y
// 169 (20 + 130 + 19).
void ECSettlementAddIDCardPhotoCell::layoutViews()
{
    const int w = contentView()->width();
    const int x = (w - m_imageSize.width()) / 2;
    m_scanImageView->setGeometry(x, kAicPhotoTop, m_imageSize.width(), m_imageSize.height());
    m_tipLabel->setGeometry(0, kAicPhotoTop + m_imageSize.height() + m_tipLabelTop, w, kAicTipHeight);
    m_deleteButton->setGeometry(x + m_imageSize.width() - kAicDeleteSide / 2, kAicPhotoTop - kAicDeleteSide / 2,
                                kAicDeleteSide, kAicDeleteSide);
    // The button overlaps the picture's corner, so it must stay above it to be seen and clicked.
    m_deleteButton->raise();
}

#include "moc_ECSettlementAddIDCardPhotoCell.cpp"

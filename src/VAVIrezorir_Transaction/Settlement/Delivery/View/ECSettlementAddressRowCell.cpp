/*
 * Supplies the arrow and turns a left press into a message to the delivery module that carries a
 * copy of the row. A subclass creates its own views, then calls passTouchesToRow(), and calls
 * placeArrow() from its layout, because nothing here positions the arrow on a resize.
 */
#include "ECSettlementAddressRowCell.h"

#include "ECSettlementDeliveryExtensionModel.h"
#include "ECSettlementDeliveryStyle.h"
#include "QNImageAsset.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

ECSettlementAddressRowCell::ECSettlementAddressRowCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementDeliveryStyle;
    m_arrow = new QLabel(contentView());
    m_arrow->setPixmap(QPixmap::fromImage(
        QNImageAsset::imageFitting(QStringLiteral("qn_public_rightarrows"), QSize(S::kArrowSize, S::kArrowSize))));
    m_arrow->setScaledContents(true);
}

// The search is recursive and includes the arrow, but not the content view itself. A view created
// after this call keeps its own mouse handling.
void ECSettlementAddressRowCell::passTouchesToRow()
{
    for (QWidget *view : contentView()->findChildren<QWidget *>())
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECSettlementAddressRowCell::placeArrow()
{
    namespace S = ECSettlementDeliveryStyle;
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_arrow->setGeometry(w - S::kSide - S::kArrowSize, (h - S::kArrowSize) / 2, S::kArrowSize, S::kArrowSize);
}

void ECSettlementAddressRowCell::mousePressEvent(QMouseEvent *event)
{
    QNBaseTableViewCell::mousePressEvent(event);
    const auto *row = static_cast<const ECSettlementDeliveryExtensionModel *>(baseModel().get());
    // The base class has already handled the press at this point; a cell without a model, or
    // another mouse button, just sends nothing.
    if (!row || event->button() != Qt::LeftButton)
        return;
    // On touch-down: the sheet opens even when the finger goes on to scroll the page.
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECSettlementDeliveryExtensionVC")}, {{QStringLiteral("model"), QVariant::fromValue(*row)}});
}

#include "moc_ECSettlementAddressRowCell.cpp"

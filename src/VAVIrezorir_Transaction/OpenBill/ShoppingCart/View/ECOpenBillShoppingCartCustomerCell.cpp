/*
 * Shows the bound customer of a cart row and sends that row to the cart page when the close button
 * is clicked. dataFill writes the texts and the picture, then runs addAllConstraints, which places
 * the views from left to right by the measured text widths. The same placing runs from the
 * constructor and on each resize, so it has to work before the cell has a size or any text.
 */
#include "ECOpenBillShoppingCartCustomerCell.h"
#include "QNRoundedBox.h"

#include "ECOpenBillCartStyle.h"
#include "ECOpenBillShoppingCartAdaptCellModel.h"
#include "ECOpenBillStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"
#include "UIResponder_Callback.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

ECOpenBillShoppingCartCustomerCell::ECOpenBillShoppingCartCustomerCell(CellStyle style, const QString &reuseIdentifier,
                                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    addAllSubViews();
    addAllConstraints();
}

void ECOpenBillShoppingCartCustomerCell::addAllSubViews()
{
    using namespace ECOpenBillStyle;
    QColor fill = hex(ECOpenBillCartStyle::CustomerRowFill);
    fill.setAlphaF(ECOpenBillCartStyle::CustomerRowFillAlpha);
    // The content view's fill is partly transparent, so the white behind it decides the tint that
    // is seen.
    setBackground(this, hex(White));
    setBackground(contentView(), fill);
    QWidget *content = contentView();
    m_userIcon = new PZImageView(content);
    // A round head: 25 across, cut to a radius of 12.5.
    QNRoundedBox::apply(m_userIcon, {12.5, QColor(), 0, QColor(), true});
    m_nameLabel = new QLabel(content);
    m_nameLabel->setFont(systemFont(13));
    setTextColor(m_nameLabel, hex(ECOpenBillCartStyle::TitleText));
    m_phoneLabel = new QLabel(content);
    m_phoneLabel->setFont(systemFont(13));
    setTextColor(m_phoneLabel, hex(ECOpenBillCartStyle::PhoneText));
    m_closeButton = new QPushButton(content);
    m_closeButton->setFlat(true);
    m_closeButton->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    m_closeButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EC_ob_close")))));
    m_closeButton->setIconSize(QSize(22, 22));
    connect(m_closeButton, &QPushButton::clicked, this, [this] { handleClickCloseButtonAction(); });
}

// Works outwards from the left: the head ends at 40, the name starts at 55 and the phone follows
// the name directly. In a 375-point row the phone is cut at 345, just before the close button at
// 346. The name takes its full width first, and the phone gets what is left, down to 0.
void ECOpenBillShoppingCartCustomerCell::addAllConstraints()
{
    const int h = height() > 0 ? height() : ECOpenBillCartStyle::kRowHeight;
    const int w = width() > 0 ? width() : 375;
    m_userIcon->setGeometry(15, (h - 25) / 2, 25, 25);
    m_nameLabel->adjustSize();
    // An empty name is given width 0 outright, so the phone then starts at 55 where the name would
    // have been.
    m_nameLabel->setGeometry(15 + 25 + 15, 0, m_nameLabel->text().isEmpty() ? 0 : m_nameLabel->sizeHint().width(), h);
    m_phoneLabel->adjustSize();
    const int phoneX = m_nameLabel->x() + m_nameLabel->width();
    m_phoneLabel->setGeometry(phoneX, 0, qMax(0, qMin(m_phoneLabel->sizeHint().width(), w - 30 - phoneX)), h);
    m_closeButton->setGeometry(w - 7 - 22, (h - 22) / 2, 22, 22);
}

void ECOpenBillShoppingCartCustomerCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    addAllConstraints();
}

// A null model leaves the earlier texts and picture in place. The model must be an
// ECOpenBillShoppingCartAdaptCellModel, as the cast does not check it.
void ECOpenBillShoppingCartCustomerCell::dataFill(const QNBaseModelPtr &model)
{
    if (!model)
        return;
    // The reference outlives the temporary pointer made by the cast, but the model argument keeps
    // the object alive for the whole call.
    const auto &customer = std::static_pointer_cast<ECOpenBillShoppingCartAdaptCellModel>(model)->buyerInfo;
    const QString nickname = customer.nickname();
    // The slash only separates two texts that are both there.
    m_nameLabel->setText(!nickname.isEmpty() && !customer.mobileNo.isEmpty() ? nickname + QStringLiteral(" / ")
                                                                              : nickname);
    m_phoneLabel->setText(customer.mobileNo);
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(
        m_userIcon, customer.headurl, QNImageAsset::imageNamed(QN_PICTURE("EC_openBill_default_header.png")));
    // New texts have new widths but cause no resize event, so the labels are placed again here.
    addAllConstraints();
}

void ECOpenBillShoppingCartCustomerCell::handleClickCloseButtonAction()
{
    if (!baseModel())
        return;
    const auto row = std::static_pointer_cast<ECOpenBillShoppingCartAdaptCellModel>(baseModel());
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECOpenBillShoppingCartViewController")}, {{QStringLiteral("model"), QVariant::fromValue(*row)}});
}

#include "moc_ECOpenBillShoppingCartCustomerCell.cpp"

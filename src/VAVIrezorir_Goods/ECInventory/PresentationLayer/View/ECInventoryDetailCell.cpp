/*
 * Draws one store's stock card and reports taps on its phone button. currentStoreId and searchKey
 * have to be set before dataFill(), which reads them to choose the name's font, colour and
 * highlight; changing them later has no effect until the next fill. The phone number is kept from
 * the last fill and handed to telCallback on a tap, and layoutParts() places the parts from the
 * content view's size.
 */
#include "ECInventoryDetailCell.h"

#include "ECInventoryDetailModel.h"
#include "ECInventoryLookupStyle.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"

#include <QLabel>
#include <QPushButton>

namespace {
namespace ILS = ECInventoryLookupStyle;
constexpr int kInvCardInset = 12;
constexpr int kInvCardPadding = 15;
constexpr int kInvCardTelSide = 44;
} // namespace

ECInventoryDetailCell::ECInventoryDetailCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    ILS::setBackground(content, ILS::hex(ILS::kCardHex));
    m_cellTitle = new QNMarkupLabel(content);
    m_cellTitle->setObjectName(QStringLiteral("inventoryStoreName"));
    m_cellTitle->setFont(ILS::systemFont(ILS::kNameFontSize));
    m_cellRealLabel = new QLabel(content);
    m_cellRealLabel->setObjectName(QStringLiteral("inventoryStoreReal"));
    m_cellRealLabel->setTextFormat(Qt::PlainText);
    m_cellRealLabel->setFont(ILS::systemFont(13));
    ILS::setTextColor(m_cellRealLabel, ILS::hex(ILS::kSecondaryTextHex));
    m_cellCanUseLabel = new QLabel(content);
    m_cellCanUseLabel->setObjectName(QStringLiteral("inventoryStoreAvailable"));
    m_cellCanUseLabel->setTextFormat(Qt::PlainText);
    m_cellCanUseLabel->setFont(ILS::systemFont(13));
    ILS::setTextColor(m_cellCanUseLabel, ILS::hex(ILS::kSecondaryTextHex));
    m_cellTelbtn = new QPushButton(content);
    m_cellTelbtn->setObjectName(QStringLiteral("inventoryStoreTel"));
    m_cellTelbtn->setFlat(true);
    m_cellTelbtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ec_inventory_tel")))));
    m_cellTelbtn->setIconSize(QSize(24, 24));
    connect(m_cellTelbtn, &QPushButton::clicked, this, [this] { btnAction(m_cellTelbtn); });
    layoutParts();
}

void ECInventoryDetailCell::dataFill(const QNBaseModelPtr &model)
{
    const auto store = std::static_pointer_cast<ECInventoryDetailModel>(model);
    // The static cast does not check the class, so this catches just a null model; a reused card
    // then keeps its former contents.
    if (!store)
        return;
    m_storeTel = store->storeTel;
    m_cellRealLabel->setText(QStringLiteral("实物库存：%1").arg(store->realStockNum));
    m_cellCanUseLabel->setText(QStringLiteral("可用库存：%1").arg(store->availableStockNum));
    m_isCurrentStore = store->storeId == currentStoreId;
    // Font and colour are set in both cases, because a reused cell may still have the look of
    // another store.
    m_cellTitle->setFont(ILS::systemFont(ILS::kNameFontSize, m_isCurrentStore));
    ILS::setTextColor(m_cellTitle, m_isCurrentStore ? ILS::hex(ILS::kCurrentStoreHex) : ILS::theme(ILS::kMainFourId));
    // With no key or no name there is nothing to highlight; the label reads markup, so the plain
    // name is escaped.
    if (searchKey.isEmpty() || store->storeName.isEmpty())
        m_cellTitle->setText(QNMarkup::escaped(store->storeName));
    else
        m_cellTitle->setText(ILS::highlighted(store->storeName, searchKey, ILS::theme(ILS::kMainOneId)));
}

void ECInventoryDetailCell::btnAction(QPushButton *)
{
    // The callback may be unset; an empty number is passed on as it is, for the page to handle.
    if (telCallback)
        telCallback(m_storeTel);
}

void ECInventoryDetailCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void ECInventoryDetailCell::layoutParts()
{
    const QRect area = contentView()->rect();
    const int left = kInvCardInset + kInvCardPadding;
    // For a content view 375 by 100, left is 27 and width is 375 - 27 - 44 - 30 = 274, so the
    // texts end at 301; the button starts at 304 with its top at 28.
    const int width = qMax(0, area.width() - left - kInvCardTelSide - kInvCardPadding * 2);
    m_cellTitle->setGeometry(left, 14, width, 24);
    m_cellRealLabel->setGeometry(left, 46, width, 18);
    m_cellCanUseLabel->setGeometry(left, 70, width, 18);
    m_cellTelbtn->setGeometry(area.width() - kInvCardInset - kInvCardPadding - kInvCardTelSide,
                              (area.height() - kInvCardTelSide) / 2, kInvCardTelSide, kInvCardTelSide);
}

#include "moc_ECInventoryDetailCell.cpp"

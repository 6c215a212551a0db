/*
 * Shows a cart line as a goods view of fixed height with an optional gift rule tag under it. The
 * constructor creates both children before the first layout, because the layout uses them without
 * null checks. A fill passes the row to the goods view, sets the tag's text and visibility and
 * then lays out again; a resize repeats only the layout. Whether the tag is hidden is the state
 * that layout and height measuring share. A tap on the tag sends the row to the cart page.
 */
#include "ECOpenBillShoppingCartGoodsCell.h"

#include "ECOpenBillCartStyle.h"
#include "ECOpenBillShoppingCartAdaptCellModel.h"
#include "ECOpenBillShoppingCartRowLayout.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECOpenBillStyle.h"
#include "QNImageAsset.h"
#include "UIResponder_Callback.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace ECCartGoodsCellLayout = ECOpenBillShoppingCartRowLayout;

ECOpenBillShoppingCartGoodsCell::ECOpenBillShoppingCartGoodsCell(CellStyle style, const QString &reuseIdentifier,
                                                                 QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setupUI();
    setupLayoutSubViews();
}

void ECOpenBillShoppingCartGoodsCell::setupUI()
{
    ECOpenBillStyle::setBackground(contentView(), ECOpenBillStyle::hex(ECOpenBillStyle::White));
    goodsView();
    tagBtn();
}

ECOpenBillSingleGoodsCell *ECOpenBillShoppingCartGoodsCell::goodsView()
{
    if (!m_goodsView) {
        m_goodsView = new ECOpenBillSingleGoodsCell(CellStyle::Default, QString(), contentView());
        ECOpenBillStyle::setBackground(m_goodsView, ECOpenBillStyle::hex(ECOpenBillStyle::White));
        m_goodsView->setGeometry(0, 0, width() > 0 ? width() : 375, ECCartGoodsCellLayout::kGoodsRowHeight);
    }
    return m_goodsView;
}

QPushButton *ECOpenBillShoppingCartGoodsCell::tagBtn()
{
    if (!m_tagBtn) {
        m_tagBtn = new QPushButton(contentView());
        m_tagBtn->setFlat(true);
        m_tagBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;text-align:left;}"));
        // The arrow follows the text, which may wrap onto a second line: two labels inside the
        // button draw them, and the button takes the taps.
        m_tagTitle = new QLabel(m_tagBtn);
        m_tagTitle->setWordWrap(true);
        m_tagTitle->setFont(ECCartGoodsCellLayout::tagFont()); // the font the page measures rows with
        ECOpenBillStyle::setTextColor(m_tagTitle, ECOpenBillStyle::hex(ECOpenBillCartStyle::TagText));
        m_tagTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_tagArrow = new QLabel(m_tagBtn);
        m_tagArrow->setScaledContents(true);
        m_tagArrow->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ec_openmember_result_arrow"))));
        m_tagArrow->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(m_tagBtn, &QPushButton::clicked, this, [this] { tagClickMethod(); });
        // Hidden until a fill finds gift tag info, so the first layout places the goods view
        // alone.
        m_tagBtn->hide();
    }
    return m_tagBtn;
}

int ECOpenBillShoppingCartGoodsCell::fittedHeightForWidth(int width)
{
    // isHidden() reads the explicit hide flag. isVisible() would also be false while the row or a
    // parent is not yet shown, and a tagged row measured then would lose the tag's height.
    const bool tagged = m_tagBtn && !m_tagBtn->isHidden();
    return ECOpenBillShoppingCartRowLayout::goodsRowHeight(tagged, tagged ? m_tagTitle->text() : QString(), width);
}

void ECOpenBillShoppingCartGoodsCell::setupLayoutSubViews()
{
    namespace L = ECCartGoodsCellLayout;
    const int w = width() > 0 ? width() : 375;
    m_goodsView->setGeometry(0, 0, w, L::kGoodsRowHeight);
    if (m_tagBtn->isHidden())
        return;
    const int height = L::tagHeight(m_tagTitle->text(), w);
    const int maxWidth = qMax(0, w - L::kTagRightReserve);
    const QFontMetrics metrics(m_tagTitle->font());
    const int textWidth = qMin(maxWidth - L::kTagArrow,
                               metrics.boundingRect(QRect(0, 0, maxWidth - L::kTagArrow, 10000), Qt::TextWordWrap,
                                                    m_tagTitle->text()).width());
    // The button is only as wide as text and arrow, so a tap on the blank space to their right
    // does not count as a tap on the tag.
    m_tagBtn->setGeometry(L::kTagLeft, L::kGoodsRowHeight + L::kTagTopGap, qMin(maxWidth, textWidth + L::kTagArrow), height);
    m_tagTitle->setGeometry(0, 0, qMax(0, textWidth), height);
    m_tagArrow->setGeometry(textWidth, (height - L::kTagArrow) / 2, L::kTagArrow, L::kTagArrow);
}

void ECOpenBillShoppingCartGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    setupLayoutSubViews();
}

void ECOpenBillShoppingCartGoodsCell::dataFill(const QNBaseModelPtr &model)
{
    if (!model)
        return;
    const auto row = std::static_pointer_cast<ECOpenBillShoppingCartAdaptCellModel>(model);
    goodsView()->setShoppingCartRowModel(row);
    const bool tagged = row->goodsInfo.hasGiftTagInfo;
    m_tagTitle->setText(tagged ? row->goodsInfo.giftTagInfo.ruleContent : QString());
    // Text and visibility must both be set before the layout below, which measures the text and
    // skips a hidden tag.
    m_tagBtn->setVisible(tagged);
    setupLayoutSubViews();
}

void ECOpenBillShoppingCartGoodsCell::tagClickMethod()
{
    // The model is read at the time of the tap, so a reused row reports what it shows now. The
    // page receives a copy of the row, not the shared object.
    if (!baseModel())
        return;
    const auto row = std::static_pointer_cast<ECOpenBillShoppingCartAdaptCellModel>(baseModel());
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECOpenBillShoppingCartViewController")}, {{QStringLiteral("model"), QVariant::fromValue(*row)}});
}

#include "moc_ECOpenBillShoppingCartGoodsCell.cpp"

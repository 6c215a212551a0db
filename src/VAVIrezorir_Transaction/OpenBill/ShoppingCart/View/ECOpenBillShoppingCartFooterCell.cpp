/*
 * Shows whether gifts are chosen and lists them line by line. dataFill throws away the old gift
 * labels, builds a title and a count label for each entry of giftList, and calls placeViews to
 * stack them. fittedHeight and placeViews share the same line measures, and the container's height
 * is taken from fittedHeight, so a change to the spacing has to reach both. A click on the select
 * button goes to whichever page holds the cell.
 */
#include "ECOpenBillShoppingCartFooterCell.h"

#include "ECOpenBillCartStyle.h"
#include "ECOpenBillShoppingCartAdaptCellModel.h"
#include "ECOpenBillStyle.h"
#include "QNImageAsset.h"
#include "UIResponder_Callback.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVariantMap>

namespace {
// The select area's height, then the height of a gift line, the gap between two lines and the
// space under the last one.
constexpr int kFooterSelectHeight = 37;
constexpr int kFooterLineHeight = 17;
constexpr int kFooterLineGap = 5;
constexpr int kFooterBottomGap = 10;
} // namespace

ECOpenBillShoppingCartFooterCell::ECOpenBillShoppingCartFooterCell(CellStyle style, const QString &reuseIdentifier,
                                                                   QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECOpenBillStyle;
    setBackground(this, hex(White));
    setBackground(contentView(), hex(White));
    m_selectAreaView = new QWidget(contentView());
    m_leftTitle = new QLabel(m_selectAreaView);
    m_leftTitle->setFont(systemFont(12, true));
    setTextColor(m_leftTitle, hex(ECOpenBillCartStyle::GiftSummaryTitle));
    m_selectBtn = new QPushButton(m_selectAreaView);
    m_selectBtn->setFlat(true);
    m_selectBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    m_selectBtn->setIconSize(QSize(14, 14));
    connect(m_selectBtn, &QPushButton::clicked, this, [this] { handleClickSelectBtnAction(); });
    m_containerView = new QWidget(contentView());
    placeViews();
}

// Gaps lie between lines only, so there is one fewer than the lines: one gift gives 37 + 17 + 10 =
// 64, and three give 37 + 51 + 10 + 10 = 108. Without gifts the bottom space is left out too and
// the row is 37 high.
int ECOpenBillShoppingCartFooterCell::fittedHeight() const
{
    if (m_giftTitles.isEmpty())
        return kFooterSelectHeight;
    const int lines = int(m_giftTitles.size());
    return kFooterSelectHeight + lines * kFooterLineHeight + (lines - 1) * kFooterLineGap + kFooterBottomGap;
}

// The select area and the gift lines both keep 15 points free at each side, so they are 345 wide
// in a 375-point row.
void ECOpenBillShoppingCartFooterCell::placeViews()
{
    const int w = width() > 0 ? width() : 375;
    m_selectAreaView->setGeometry(15, 0, qMax(0, w - 30), kFooterSelectHeight);
    // The button's touch area reaches 10 beyond its 14-point picture on every side.
    m_selectBtn->setGeometry(m_selectAreaView->width() - 14 - 10, (kFooterSelectHeight - 34) / 2, 34, 34);
    m_leftTitle->setGeometry(0, 0, qMax(0, m_selectAreaView->width() - 34), kFooterSelectHeight);
    m_containerView->setGeometry(15, kFooterSelectHeight, qMax(0, w - 30), qMax(0, fittedHeight() - kFooterSelectHeight));
    int y = 0;
    for (qsizetype i = 0; i < m_giftTitles.size(); ++i) {
        // The count is measured first and set against the right edge; the title gets the rest less
        // a gap of 15. The two lists run in step, so index i is the same gift in both.
        QLabel *count = m_giftCounts.at(i);
        const int countWidth = count->sizeHint().width();
        count->setGeometry(m_containerView->width() - countWidth, y, countWidth, kFooterLineHeight);
        m_giftTitles.at(i)->setGeometry(0, y, qMax(0, m_containerView->width() - countWidth - 15), kFooterLineHeight);
        y += kFooterLineHeight + kFooterLineGap;
    }
}

void ECOpenBillShoppingCartFooterCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

// A null model changes nothing. Otherwise an empty giftList picks the unselected title and
// picture, and the gift lines are built anew, so a reused cell keeps none of its former gifts. The
// cell does not change its own height here; fittedHeight gives the new one.
void ECOpenBillShoppingCartFooterCell::dataFill(const QNBaseModelPtr &model)
{
    using namespace ECOpenBillStyle;
    if (!model)
        return;
    const auto row = std::static_pointer_cast<ECOpenBillShoppingCartAdaptCellModel>(model);
    const bool chosen = !row->giftList.isEmpty();
    m_leftTitle->setText(chosen ? QStringLiteral("赠品（已选）") : QStringLiteral("赠品（未选）"));
    m_selectImageName = chosen ? QStringLiteral("EC_ob_guide_selected") : QStringLiteral("EC_ob_guide_normal");
    m_selectBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(m_selectImageName))));
    // The labels are deleted at once, so both lists must be emptied before placeViews walks them
    // again.
    qDeleteAll(m_giftTitles);
    qDeleteAll(m_giftCounts);
    m_giftTitles.clear();
    m_giftCounts.clear();
    for (const QVariant &entry : row->giftList) {
        const QVariantMap gift = entry.toMap();
        auto *title = new QLabel(gift.value(QStringLiteral("title")).toString(), m_containerView);
        title->setFont(systemFont(12));
        setTextColor(title, hex(ECOpenBillCartStyle::GiftLineTitle));
        // An entry without a buyNum, or with one that is not a number, shows as X0.
        auto *count = new QLabel(QStringLiteral("X%1").arg(gift.value(QStringLiteral("buyNum")).toLongLong()),
                                 m_containerView);
        count->setFont(systemFont(12, true));
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTextColor(count, theme("kMain_three"));
        // A child added to a parent that is already on screen stays hidden until it is shown, as
        // happens when a visible cell is filled again.
        title->show();
        count->show();
        m_giftTitles.append(title);
        m_giftCounts.append(count);
    }
    placeViews();
}

void ECOpenBillShoppingCartFooterCell::handleClickSelectBtnAction()
{
    if (!baseModel())
        return;
    const auto row = std::static_pointer_cast<ECOpenBillShoppingCartAdaptCellModel>(baseModel());
    // Climbs to the nearest ancestor that counts as a view controller and addresses it by its
    // runtime class name, so the cell is not tied to one page.
    QWidget *owner = parentWidget();
    while (owner && !UIResponder_Callback::isViewController(owner))
        owner = owner->parentWidget();
    const QString ownerName = owner ? QString::fromLatin1(owner->metaObject()->className()) : QString();
    UIResponder_Callback::performOperationWithCallbackControllers(this, {ownerName},
                                                                  {{QStringLiteral("model"), QVariant::fromValue(*row)}});
}

#include "moc_ECOpenBillShoppingCartFooterCell.cpp"

/*
 * Builds a fixed-size customer card and fills it from a model: the name on top, a rule, then one
 * row per behaviour. The header widgets are placed once from the constructor's frame, while the
 * rows are replaced whenever a model with behaviours arrives. A click on the button dims the
 * header and hands the current model to the owner's callback, so the model must be set before the
 * click can identify a customer.
 */
#include "ECWorkBenMyCustomerBehaviorInfo.h"
#include "QNLine.h"

#include "ECCustomerBehaviorCell.h"
#include "ECGuideWorkBenchStyle.h"
#include "QNImageAsset.h"

#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
QWidget *myCustomerRule(QWidget *parent)
{
    // Half a point across.
    return new QNLineView(QColor(ECGuideWorkBenchStyle::css(ECGuideWorkBenchStyle::kCustomerRule)), parent);
}
} // namespace

ECWorkBenMyCustomerBehaviorInfo::ECWorkBenMyCustomerBehaviorInfo(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    using namespace ECGuideWorkBenchStyle;
    setGeometry(frame);
    setObjectName(QStringLiteral("customerPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#customerPanel { background: white; border: 1px solid %1; border-radius: 10px; }")
                      .arg(css(kCardBorder)));
    // All header positions derive from this width and there is no resize handling, so the card has
    // to be created at its final width.
    const int w = frame.width();
    m_customerNameLabel = new QLabel(this);
    m_customerNameLabel->setFont(bold(14));
    m_customerNameLabel->setTextFormat(Qt::PlainText);
    m_customerNameLabel->setStyleSheet(
        QStringLiteral("color: %1; background: white; border: none;").arg(css(kCustomerName)));
    // The 70 held back is the button's 60 plus its right margin of 10: in a card 300 wide the name
    // ends at 230, where the button begins.
    m_customerNameLabel->setGeometry(10, 15, qMax(0, w - 10 - 70), 16);

    m_detailBtn = new QPushButton(QStringLiteral("详情"), this);
    m_detailBtn->setFont(bold(14));
    m_detailBtn->setFlat(true);
    m_detailBtn->setCursor(Qt::PointingHandCursor);
    m_detailBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECGuide_WB_Customer_arrow")))));
    m_detailBtn->setIconSize(QSize(12, 12));
    // The arrow after the title.
    m_detailBtn->setLayoutDirection(Qt::RightToLeft);
    m_detailBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none; }")
                                   .arg(css(theme("kMain_one"))));
    // Centred on the name line (15 high from 15, centre 23).
    const int nameCentre = 15 + 8;
    m_detailBtn->setGeometry(w - 10 - 60, nameCentre - 8, 60, 16);
    connect(m_detailBtn, &QPushButton::clicked, this, &ECWorkBenMyCustomerBehaviorInfo::detailAction);

    m_verticalView = myCustomerRule(this);
    // In that 300 wide card the rule sits at x 224, over the last few pixels of the name label. It
    // stays visible there because it is created later and so stacks above the label.
    m_verticalView->setGeometry(m_detailBtn->x() - 5 - 1, nameCentre - 7, 1, 14);
    m_lineView = myCustomerRule(this);
    m_lineView->setGeometry(10, 50, qMax(0, w - 20), 1);
}

QList<ECCustomerBehaviorCell *> ECWorkBenMyCustomerBehaviorInfo::behaviorCells() const
{
    // The rows are not kept in a member; they are looked up among the direct children, so a
    // deleted row drops out by itself.
    return findChildren<ECCustomerBehaviorCell *>(QString(), Qt::FindDirectChildrenOnly);
}

void ECWorkBenMyCustomerBehaviorInfo::setBehaviorListModel(const ECGuiWorkBenchCustomerBehaviorListModel &customer)
{
    m_behaviorListModel = customer;
    m_customerNameLabel->setText(customer.customerName);
    // An empty behaviour list returns before the old rows are removed: the name and model change,
    // the rows stay.
    if (customer.behaviorList.isEmpty())
        return;
    // The rows are deleted at once rather than by deleteLater(), so behaviorCells() cannot return
    // old and new rows together. The loop walks a separate list, which the deletions do not alter.
    for (ECCustomerBehaviorCell *old : behaviorCells())
        delete old;
    const int n = qMin(int(customer.behaviorList.size()), kMaxBehaviors);
    for (int i = 0; i < n; ++i) {
        // Rows are 60 high from y 55, so four of them start at 55, 115, 175 and 235 and end at
        // 295.
        auto *cell = new ECCustomerBehaviorCell(QRect(0, 55 + 60 * i, width(), 60), this);
        cell->setInfoModel(customer.behaviorList.at(i));
        // A child added to a parent that is already visible stays hidden until it is shown.
        cell->show();
    }
}

void ECWorkBenMyCustomerBehaviorInfo::detailAction()
{
    // The card remembers that this customer was opened: dimmed for as long as it exists.
    if (m_openedAlpha != 0.5) {
        m_openedAlpha = 0.5;
        for (QWidget *dimmed : {static_cast<QWidget *>(m_detailBtn), static_cast<QWidget *>(m_customerNameLabel)}) {
            // Each widget needs its own effect, because a widget takes ownership of its effect and
            // one effect cannot serve two.
            auto *effect = new QGraphicsOpacityEffect(dimmed);
            effect->setOpacity(m_openedAlpha);
            dimmed->setGraphicsEffect(effect);
        }
    }
    // The callback runs on every click, not just the first, and comes after the dimming.
    if (m_touchCustomerActionBlock)
        m_touchCustomerActionBlock(m_behaviorListModel);
}

#include "moc_ECWorkBenMyCustomerBehaviorInfo.cpp"

/*
 * Shows one attribute record as a title row above a three-column grid of chips. A fill stores the
 * shared record, works out the section heights and then lays out the grid; a resize runs the same
 * layout with the stored heights. The static measuring functions and the fill use the same row
 * count, so the height a table reserves agrees with what is drawn. User actions leave through the
 * row's callbacks. The fold button and the value chips also write to the record itself, which
 * other holders of the pointer see.
 */
#include "ECGSSpecificationsCell.h"

#include "ECGSSpecificationsValueAddView.h"
#include "ECGSSpecificationsValueView.h"
#include "QNImageAsset.h"
#include "QNStyleKit.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace {
constexpr int kSpecCellDeleteWidth = 60;
constexpr int kSpecCellMoreWidth = 90;
} // namespace

// Folding needs more than five values: 5 values show 5, 6 show 5 while folded and 6 once showMore
// is set.
qsizetype ECGSSpecificationsCell::shownValueCount(const ECGSSpecificationsModel &attribute)
{
    const qsizetype count = attribute.attrValueList.size();
    return count > kFoldedValueCount && !attribute.showMore ? kFoldedValueCount : count;
}

// Adding 2 before dividing by 3 rounds up. Two values plus the add chip fill one row, (2+1+2)/3 =
// 1; three values need a second, (3+1+2)/3 = 2.
qsizetype ECGSSpecificationsCell::tileRows(const ECGSSpecificationsModel &attribute)
{
    // The add-value chip takes a tile of its own.
    return (shownValueCount(attribute) + 1 + 2) / 3;
}

// Six values folded take two grid rows: 35 + 106 + 15 + 22 + 20 = 198. Unfolded they take three:
// 35 + 159 + 15 + 22 + 20 = 251. The button's 22 stays in both states, since it depends on the
// value count and not on showMore. Keep the sum in step with the positions set in layoutTiles.
double ECGSSpecificationsCell::heightForSpecifications(const ECGSSpecificationsModel &attribute)
{
    const bool foldable = attribute.attrValueList.size() > kFoldedValueCount;
    return kTitleHeight + kTileHeight * double(tileRows(attribute)) + kValuesGap + (foldable ? kShowMoreHeight : 0)
        + kBottomSpace;
}

// The constructor is the inherited one, so the child widgets are made at the first fill. The
// label's pointer doubles as the "already built" flag, which keeps a reused row from building them
// twice.
void ECGSSpecificationsCell::ensureViews()
{
    if (m_specificationsLabel)
        return;
    QWidget *content = contentView();
    m_specificationsLabel = new QLabel(content);
    m_specificationsLabel->setObjectName(QStringLiteral("specificationsLabel"));
    m_specificationsLabel->setFont(
        QNStyleKit::font(QNStyleKit::Family::System, 15, QNStyleKit::Pixels::Rounded, QFont::Medium));
    m_specificationsLabel->setStyleSheet(QStringLiteral("color: %1;").arg(QNStyleKit::theme("kMain_black").name()));

    m_deleteBtn = new QPushButton(QStringLiteral("删除"), content);
    m_deleteBtn->setObjectName(QStringLiteral("deleteBtn"));
    m_deleteBtn->setCursor(Qt::PointingHandCursor);
    m_deleteBtn->setFont(QNStyleKit::font(QNStyleKit::Family::System, 13, QNStyleKit::Pixels::Rounded));
    m_deleteBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none; }")
                                   .arg(QNStyleKit::theme("kMain_four").name()));

    m_specificationsValuesBGView = new QWidget(content);
    m_specificationsValuesBGView->setObjectName(QStringLiteral("specificationsValuesBGView"));

    m_showMoreBtn = new QPushButton(content);
    m_showMoreBtn->setObjectName(QStringLiteral("showMoreBtn"));
    m_showMoreBtn->setCheckable(true);
    m_showMoreBtn->setCursor(Qt::PointingHandCursor);
    m_showMoreBtn->setFont(QNStyleKit::font(QNStyleKit::Family::System, 12, QNStyleKit::Pixels::Rounded));
    m_showMoreBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none; }")
                                     .arg(QNStyleKit::theme("kMain_four").name()));
    m_showMoreBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("pzui_icon_arrow_black_down")))));
    m_showMoreBtn->setLayoutDirection(Qt::RightToLeft);

    connect(m_deleteBtn, &QPushButton::clicked, this, [this] {
        if (deleteSpecifications && m_specificationsModel)
            deleteSpecifications(m_specificationsModel);
    });
    // The button is checkable, so checked is the state after the click. The fold state goes into
    // the record, where it outlasts this row's reuse, and cellHeight is reset because the height
    // depends on it. The grid is not rebuilt here: the new state shows at the next fill, which is
    // left to the callback's receiver.
    connect(m_showMoreBtn, &QPushButton::clicked, this, [this](bool checked) {
        if (!m_specificationsModel)
            return;
        m_specificationsModel->showMore = checked;
        m_specificationsModel->cellHeight = 0;
        if (showModeSpecificationsValuesBlock)
            showModeSpecificationsValuesBlock(m_specificationsModel);
    });
}

// The cast is unchecked, so the model must really be an ECGSSpecificationsModel. A null model
// leaves the earlier content on screen, but with the record gone the delete and fold buttons do
// nothing and layoutTiles returns early.
void ECGSSpecificationsCell::dataFill(const QNBaseModelPtr &model)
{
    ensureViews();
    m_specificationsModel = std::static_pointer_cast<ECGSSpecificationsModel>(model);
    if (!m_specificationsModel)
        return;
    const ECGSSpecificationsModel &attribute = *m_specificationsModel;
    m_specificationsLabel->setText(attribute.name);
    m_deleteBtn->setVisible(attribute.isCustomDefined != 0);
    // Both heights must be set before layoutTiles, which positions the grid and the fold button
    // from them.
    m_valuesHeight = kTileHeight * double(tileRows(attribute));
    const bool foldable = attribute.attrValueList.size() > kFoldedValueCount;
    m_showMoreHeight = foldable ? kShowMoreHeight : 0;
    m_showMoreBtn->setVisible(foldable);
    m_showMoreBtn->setChecked(attribute.showMore);
    m_showMoreBtn->setText(attribute.showMore ? QStringLiteral("收起") : QStringLiteral("查看更多"));
    m_tilesWidth = -1; // the chips are made again for this attribute
    layoutTiles();
}

QList<QWidget *> ECGSSpecificationsCell::tiles() const
{
    QList<QWidget *> list;
    if (!m_specificationsValuesBGView)
        return list;
    // Replaced chips remain children until their deferred deletion runs, so they are told apart by
    // the qnRetired mark. Without that test a second layout before then would retire them again,
    // and callers would see old and new chips together.
    for (QObject *child : m_specificationsValuesBGView->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->property("qnRetired").toBool())
            list.append(widget);
    }
    return list;
}

void ECGSSpecificationsCell::layoutTiles()
{
    // A resize can arrive before the first fill, when the views and the record do not exist yet.
    if (!m_specificationsModel || !m_specificationsValuesBGView)
        return;
    const int cellWidth = width();
    m_specificationsLabel->setGeometry(int(kTileLeft), 0, cellWidth - int(kTileLeft) - kSpecCellDeleteWidth, int(kTitleHeight));
    m_deleteBtn->setGeometry(cellWidth - kSpecCellDeleteWidth, 0, kSpecCellDeleteWidth, int(kTitleHeight));
    m_specificationsValuesBGView->setGeometry(0, int(kTitleHeight), cellWidth, int(std::lround(m_valuesHeight)));
    m_showMoreBtn->setGeometry((cellWidth - kSpecCellMoreWidth) / 2, int(kTitleHeight + m_valuesHeight + kValuesGap),
                               kSpecCellMoreWidth, int(m_showMoreHeight));
    // Chips depend on the width and the record. A change of height alone keeps them, along with
    // text being typed in the add chip; a fill sets m_tilesWidth to -1 to get past this test.
    if (m_tilesWidth == cellWidth)
        return;
    m_tilesWidth = cellWidth;

    // The chips go with every fill: a chip whose field is being edited may be the caller, so
    // the old ones leave the grid now and are deleted later.
    for (QWidget *old : tiles()) {
        old->setProperty("qnRetired", true);
        old->hide();
        old->deleteLater();
    }
    // The callbacks below capture this copy of the pointer, not the member. A chip that outlives a
    // refill still reports the record it was made for, and that record stays alive with it.
    const ECGSSpecificationsModelPtr attribute = m_specificationsModel;
    const qsizetype shown = shownValueCount(*attribute);
    const double tileWidth = (double(cellWidth) - kTileLeft) / 3;
    // Tile i goes to column i % 3 and row i / 3. At width 375 a tile is 120 wide, so tile 4 starts
    // at x 135, y 53. The width is the difference of two rounded edges, which lets neighbours meet
    // exactly: at width 376 the edges are 15, 135, 256 and 376, giving widths of 120, 121 and 120.
    const auto frameOf = [tileWidth](qsizetype i) {
        const double x = kTileLeft + tileWidth * double(i % 3);
        const double y = kTileHeight * double(i / 3);
        return QRect(int(std::lround(x)), int(std::lround(y)), int(std::lround(x + tileWidth)) - int(std::lround(x)),
                     int(kTileHeight));
    };
    auto *add = new ECGSSpecificationsValueAddView(frameOf(0), attribute->name, m_specificationsValuesBGView);
    // Guards the callbacks against running after the row is gone.
    QPointer<ECGSSpecificationsCell> self(this);
    add->addNewValueBlock = [self, attribute](const QString &text) {
        if (self && self->addSpecificationsValueBlock)
            self->addSpecificationsValueBlock(attribute, text);
    };
    add->show();
    for (qsizetype i = 0; i < shown; ++i) {
        // Tile 0 belongs to the add chip, so value i sits in tile i + 1 while the chip keeps i as
        // its index into the record.
        auto *chip = new ECGSSpecificationsValueView(frameOf(i + 1), m_specificationsValuesBGView);
        chip->setSpecificationsValue(attribute, i);
        chip->deleteValueBlock = [self, attribute](const ECGSSpecificationsValueModel &value) {
            if (self && self->deleteSpecificationsValueBlock)
                self->deleteSpecificationsValueBlock(attribute, value);
        };
        // With no row or no callback to ask, the choice is allowed.
        chip->shouldSelectValueBlock = [self](const ECGSSpecificationsModelPtr &owner, qsizetype index) {
            return !self || !self->shouldSelectValueBlock || self->shouldSelectValueBlock(owner, index);
        };
        chip->show();
    }
}

void ECGSSpecificationsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutTiles();
}

#include "moc_ECGSSpecificationsCell.cpp"

/*
 * Lays out the type titles in one row and slides it so that the chosen title is centred on the
 * screen. Each type carries its width in both fonts, measured once when the list is set, and cells
 * are placed by adding these up from m_contentX. m_types and m_cells run in parallel by index, so
 * both are rebuilt together. A tap updates the selection and the cells first, then starts the
 * slide and reports the choice.
 */
#include "QNMWBScanTypeView.h"

#include "PZAnimationClock.h"
#include "QNMWBScanViewCVCell.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNScreen.h"

#include <QLabel>
#include <QVariantAnimation>

QNMWBScanTypeView::QNMWBScanTypeView(const QRect &frame, const QList<QNMWBScanTypeModel> &types, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame);
    setAttribute(Qt::WA_TranslucentBackground);
    // Hidden labels serve only for measuring; their fonts match those the cells draw with, so the
    // widths fit the drawn titles.
    m_selectedMeasure = new QLabel(this);
    m_selectedMeasure->setFont(QNMergeWorkBenchStyle::font(QNMWBScanTypeModel::kSelectedFontSize, QFont::Bold));
    m_selectedMeasure->hide();
    m_normalMeasure = new QLabel(this);
    m_normalMeasure->setFont(QNMergeWorkBenchStyle::font(QNMWBScanTypeModel::kNormalFontSize, QFont::Bold));
    m_normalMeasure->hide();
    setTypes(types);
}

QNMWBScanTypeView::~QNMWBScanTypeView() = default;

double QNMWBScanTypeView::screenWidth() const
{
    return QNScreen::mainScreenWidth();
}

QSizeF QNMWBScanTypeView::calcSizeWithTitle(const QString &title, bool isSelected) const
{
    QLabel *label = isSelected ? m_selectedMeasure : m_normalMeasure;
    label->setText(title);
    label->adjustSize();
    return QSizeF(label->width() + kTitlePadding, label->height());
}

void QNMWBScanTypeView::setTypes(const QList<QNMWBScanTypeModel> &types)
{
    m_types = types;
    for (QNMWBScanTypeModel &type : m_types) {
        type.selectedItemWidth = calcSizeWithTitle(type.scanTypeTitle, true).width();
        type.normalItemWidth = calcSizeWithTitle(type.scanTypeTitle, false).width();
    }
    reloadData();
}

void QNMWBScanTypeView::reloadData()
{
    qDeleteAll(m_cells);
    m_cells.clear();
    for (int i = 0; i < m_types.size(); ++i) {
        auto *cell = new QNMWBScanViewCVCell(this);
        cell->setUpModel(m_types.at(i));
        connect(cell, &QNMWBScanViewCVCell::tapped, this, [this, i] { didSelectItemAtIndex(i); });
        // A child added to a parent that is already visible stays hidden until it is shown.
        cell->show();
        m_cells.append(cell);
    }
    placeCells();
}

void QNMWBScanTypeView::placeCells()
{
    double x = m_contentX;
    for (int i = 0; i < m_cells.size(); ++i) {
        const QNMWBScanTypeModel &type = m_types.at(i);
        const double w = type.isSelected() ? type.selectedItemWidth : type.normalItemWidth;
        // The sum stays in doubles and only each cell's own position is rounded, so rounding
        // errors do not build up along the row.
        m_cells.at(i)->setGeometry(int(std::lround(x)), 0, int(std::lround(w)), int(kItemHeight));
        x += w;
    }
}

void QNMWBScanTypeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_laidOut && !m_types.isEmpty()) {
        // The first (chosen) title starts centred on the screen.
        m_laidOut = true;
        // With a screen of 375 and a first title 65 wide the row starts at 187.5 - 32.5 = 155.
        // This is done once, so later resizes keep the row's position.
        m_contentX = screenWidth() / 2 - m_types.first().selectedItemWidth / 2;
    }
    placeCells();
}

void QNMWBScanTypeView::didSelectItemAtIndex(int index)
{
    // A tap on the chosen title ends here, so it neither slides the row nor calls selectedBlock
    // again.
    if (index < 0 || index >= m_types.size() || m_types.at(index).isSelected())
        return;
    double before = 0;
    for (int i = 0; i < m_types.size(); ++i) {
        m_types[i].setIsSelected(i == index);
        if (i < index)
            before += m_types.at(i).normalItemWidth;
    }
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells.at(i)->setUpModel(m_types.at(i));
    // Titles before the chosen one all count with their normal width. With two of 50 before it,
    // its own width 70 and a screen of 375, the row starts at 187.5 - 100 - 35 = 52.5.
    const double x = screenWidth() / 2 - before - m_types.at(index).selectedItemWidth / 2;
    // Keeps a first resize that comes later from centring the first title again.
    m_laidOut = true;
    if (m_slide)
        m_slide->stop();
    else
        m_slide = new QVariantAnimation(this);
    // The animation object is reused, so the previous tap's handler is removed; otherwise handlers
    // would pile up with each tap.
    m_slide->disconnect(this);
    // Must be read before m_contentX is overwritten below. A slide cut short has left its current
    // position there, so the new one goes on from that point without a jump.
    m_slide->setStartValue(m_contentX);
    m_slide->setEndValue(x);
    m_slide->setDuration(std::max(1, PZAnimationClock::milliseconds(kSlideMs / 1000.0)));
    m_slide->setEasingCurve(PZAnimationClock::easeInOut());
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_contentX = value.toDouble();
        placeCells();
    });
    m_contentX = x; // the row's resting place, whatever the animation shows meanwhile
    m_slide->start();
    if (selectedBlock)
        selectedBlock(m_types.at(index));
}

#include "moc_QNMWBScanTypeView.cpp"

/*
 * Shows one group row from its model and turns a press and release inside it into a tapBlock call.
 * The tap does not change the model or the look. The colour and the tick are taken from isChoosed
 * only in setCellModel, so after changing that flag the owner must set the model again.
 */
#include "ECMateFilterViewCell.h"

#include "ECMaterialGeneralizeStyle.h"
#include "QNImageAsset.h"
#include "QNScreen.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
namespace S = ECMaterialGeneralizeStyle;
} // namespace

ECMateFilterViewCell::ECMateFilterViewCell(QWidget *parent)
    : QWidget(parent)
{
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(S::regularFont(S::kChipFontSize));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Lets clicks on the text reach the row itself, where press and release are tracked.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    S::setTextColor(m_titleLabel, S::mainThree());
    m_selectedImg = new QLabel(this);
    m_selectedImg->setPixmap(QPixmap::fromImage(
        QNImageAsset::imageNamed(QStringLiteral("EC_Goods_Filiter_subSelected"), QSize(S::kTickSize, S::kTickSize))));
    m_selectedImg->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectedImg->hide();
}

// A null model is allowed and gives an empty row with no tick.
void ECMateFilterViewCell::setCellModel(const ECMateFilterCellValueInfoModelPtr &cellModel)
{
    m_cellModel = cellModel;
    const bool chosen = cellModel && cellModel->isChoosed;
    m_titleLabel->setText(cellModel ? cellModel->name : QString());
    S::setTextColor(m_titleLabel, chosen ? S::mainOne() : S::mainThree());
    m_selectedImg->setVisible(chosen);
}

void ECMateFilterViewCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int centreY = height() / 2;
    // The label's width follows the screen and not the row: a screen of 375 gives 270 points. Both
    // children are centred on the row's height, so in a row 44 high the label starts at 7 and the
    // tick at 11.
    m_titleLabel->setGeometry(S::kGroupLabelLeft, centreY - S::kGroupRowHeight / 2,
                              qMax(0, int(QNScreen::mainScreenWidth()) - S::kGroupLabelRightGap), S::kGroupRowHeight);
    m_selectedImg->setGeometry(width() - S::kTickRight - S::kTickSize, centreY - S::kTickSize / 2, S::kTickSize,
                               S::kTickSize);
}

void ECMateFilterViewCell::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    // Accepting the press keeps it from going on to the parent widget and brings the matching
    // release here.
    event->accept();
}

void ECMateFilterViewCell::mouseReleaseEvent(QMouseEvent *event)
{
    // A tap needs a left press and a left release, both on the row; dragging off before letting go
    // cancels it.
    const bool tapped = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // Called last, with the press state already cleared, so the block finds the row ready for the
    // next tap.
    if (tapped && tapBlock)
        tapBlock();
}

#include "moc_ECMateFilterViewCell.cpp"

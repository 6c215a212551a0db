/*
 * Turns a left click anywhere on the head into a flip of its selection mark, then reports the new
 * state to the stored block. Press and release work as a pair through a pressed flag, while
 * setSelected() changes the mark without calling the block, so a card can be filled without
 * setting off a selection.
 */
#include "ECVerificationOrderTopView.h"

#include "ECVerificationOrderStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QMouseEvent>

namespace ECVerificationOrderTopViewInternal {
QImage selectionImage(bool selected)
{
    const double side = ECVerificationOrderStyle::kSelectImageSide;
    return QNImageAsset::imageNamed(selected ? QN_PICTURE("EX_Publick_Select") : QN_PICTURE("EX_Publick_UnSelect"),
                                    QSize(int(side), int(side)));
}
} // namespace ECVerificationOrderTopViewInternal

ECVerificationOrderTopView::ECVerificationOrderTopView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECVerificationOrderStyle;
    m_selectedImageView = new PZImageView(this);
    m_orderNumLabel = new QLabel(this);
    m_orderStateLabel = new QLabel(this);
    for (QLabel *label : {m_orderNumLabel, m_orderStateLabel}) {
        label->setTextFormat(Qt::PlainText); // server texts, never markup
        label->setFont(S::systemFont(13));
    }
    m_orderNumLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_orderStateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    S::setTextColor(m_orderNumLabel, S::hex(S::kTextHex));
    S::setTextColor(m_orderStateLabel, S::hex(S::kBlueHex));
    // The whole head takes the tap.
    for (QWidget *child : std::initializer_list<QWidget *>{m_selectedImageView, m_orderNumLabel, m_orderStateLabel})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Loads the unselected image, so the mark is visible before the first fill.
    setSelected(false);
}

void ECVerificationOrderTopView::setSelected(bool selected)
{
    m_selected = selected;
    m_selectedImageView->setImage(ECVerificationOrderTopViewInternal::selectionImage(selected));
}

void ECVerificationOrderTopView::mousePressEvent(QMouseEvent *event)
{
    // A press of another button clears the flag, so the left release that may follow is no tap.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ECVerificationOrderTopView::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that took the press even when the pointer has left it, so
    // the position is tested too: dragging off the head before letting go cancels the tap.
    const bool tapped = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (!tapped)
        return;
    // The state changes before the block runs, so selected() already agrees with the argument the
    // block receives.
    setSelected(!m_selected);
    if (m_selectedBlock) {
        const SelectedBlock block = m_selectedBlock; // the block may replace itself
        block(m_selected);
    }
}

void ECVerificationOrderTopView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    namespace S = ECVerificationOrderStyle;
    const int h = height();
    const int side = int(S::kSelectImageSide);
    const int left = int(S::kMargin);
    m_selectedImageView->setGeometry(left, (h - side) / 2, side, side);
    const int numberLeft = left + side + int(S::kOrderNumberGap);
    m_orderNumLabel->setGeometry(numberLeft, 0, int(S::kOrderNumberWidth), h);
    // The number starts at 14 + 16 + 8 = 38. At width 375 there are 323 points from there to the
    // right margin, so the status gets its full 100 and starts at 261. Below a width of 152 it
    // shrinks, down to 0.
    const int stateWidth = qMin(int(S::kStateMaxWidth), qMax(0, width() - int(S::kMargin) - numberLeft));
    m_orderStateLabel->setGeometry(width() - int(S::kMargin) - stateWidth, 0, stateWidth, h);
}

#include "moc_ECVerificationOrderTopView.cpp"

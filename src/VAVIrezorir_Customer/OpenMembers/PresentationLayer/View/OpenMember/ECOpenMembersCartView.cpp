/*
 * Draws a card offer on a tile of fixed size and reports taps on it. setCartModel decides the
 * look: the model's selected flag picks the text colours and the picture, and the same flag later
 * decides whether a release calls btnAction. A tap changes nothing here by itself; the new look
 * comes when a model is set again.
 */
#include "ECOpenMembersCartView.h"

#include "ECOpenMembersStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace OMStyle = ECOpenMembersStyle;

ECOpenMembersCartView::ECOpenMembersCartView(const QRect &frame, int tag, QWidget *parent)
    : QWidget(parent), myframe(frame), m_tag(tag)
{
    setGeometry(frame);
    setCursor(Qt::PointingHandCursor);
    // Made before the text labels so that it lies beneath them.
    m_cartImageView = new QLabel(this);
    m_cartImageView->setScaledContents(true);
    m_cartTitle = new QLabel(this);
    m_cartTitle->setTextFormat(Qt::PlainText);
    m_cartTitle->setFont(OMStyle::systemFont(13));
    m_cartSubTitle = new QLabel(this);
    m_cartSubTitle->setTextFormat(Qt::PlainText);
    m_cartSubTitle->setFont(OMStyle::systemFont(16, true));
    m_cartSubTitle->setWordWrap(true);
}

void ECOpenMembersCartView::setCartModel(const ECOpenMemberSingleCardModel &model)
{
    m_cartModel = model;
    m_cartTitle->setText(model.cardTypeDesc);
    m_cartSubTitle->setText(model.cardTemplateInfo.cardTemplateName);
    const bool selected = model.selected;
    OMStyle::setTextColor(m_cartTitle, OMStyle::hex(selected ? OMStyle::kSelectedTitleHex : OMStyle::kUnselectedTitleHex));
    OMStyle::setTextColor(m_cartSubTitle,
                          OMStyle::hex(selected ? OMStyle::kSelectedTitleHex : OMStyle::kUnselectedSubTitleHex));
    m_imageName = selected ? QStringLiteral("ec_open_member_card_template_selected")
                           : QStringLiteral("ec_open_member_card_template_unselected");
    m_cartImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(m_imageName)));
    update();
}

void ECOpenMembersCartView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A release after dragging off the tile does not count as a tap.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // The chosen tile takes no touch.
    if (!m_cartModel.selected && btnAction)
        btnAction(m_tag);
}

void ECOpenMembersCartView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The nested resize leads to another resizeEvent, which finds the sizes equal and goes no
    // deeper; the lines below then work with the frame's size. Assigning myframe by itself moves
    // nothing until the next resize or move.
    if (size() != myframe.size())
        resize(myframe.size());
    m_cartImageView->setGeometry(rect());
    m_cartTitle->setGeometry(12, 10, qMax(0, width() - 24), 18);
    // A tile 80 high leaves 38 for the name, from 32 to 70, with 10 free below.
    m_cartSubTitle->setGeometry(12, 32, qMax(0, width() - 24), qMax(0, height() - 42));
}

void ECOpenMembersCartView::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (pos() != myframe.topLeft())
        move(myframe.topLeft());
}

#include "moc_ECOpenMembersCartView.cpp"

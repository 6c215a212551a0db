#include "ECMenuCell.h"
#include "QNLine.h"

#include "QNImageAsset.h"
#include "VAVIrezorirStyle.h"

#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>

ECMenuCell::ECMenuCell(QWidget *parent)
    : QWidget(parent)
{
    icon();
    titleLabel();
    bottomLine();
}

QLabel *ECMenuCell::icon()
{
    if (!m_icon) {
        m_icon = new QLabel(this);
        m_icon->setGeometry(15, 14, 22, 22);
        m_icon->setScaledContents(true);
    }
    return m_icon;
}

QLabel *ECMenuCell::titleLabel()
{
    if (!m_titleLabel) {
        m_titleLabel = new QLabel(this);
        m_titleLabel->setGeometry(44, 17, 70, 16);
        QFont font = m_titleLabel->font();
        font.setPixelSize(15);
        m_titleLabel->setFont(font);
        QPalette palette = m_titleLabel->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        m_titleLabel->setPalette(palette);
        m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return m_titleLabel;
}

QNLineView *ECMenuCell::bottomLine()
{
    if (!m_bottomLine) {
        // (10, 49.5, 110, 0.5): the half-point hairline along the bottom of the pixel row 49.
        m_bottomLine = new QNLineView(VAVIrezorirStyle::hex(VAVIrezorirStyle::kMenuLineHex), this, 0.5);
        m_bottomLine->setEdge(Qt::BottomEdge);
        m_bottomLine->setGeometry(10, 49, 110, 1);
    }
    return m_bottomLine;
}

void ECMenuCell::setCellModel(const ECMenuModel &model)
{
    m_cellModel = model;
    titleLabel()->setText(model.title);
    icon()->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(model.iconName)));
}

void ECMenuCell::setLineHidden(bool hidden)
{
    m_lineHidden = hidden;
    bottomLine()->setHidden(hidden);
}

void ECMenuCell::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ECMenuCell::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!rect().contains(event->position().toPoint()))
        return;
    // Copied first: the callback may close and rebuild the menu this row belongs to.
    const ActionBlock block = m_menuItemActionBlock;
    const ECMenuModel model = m_cellModel;
    if (block)
        block(model);
}

#include "moc_ECMenuCell.cpp"

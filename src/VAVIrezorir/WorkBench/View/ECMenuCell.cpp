#include "ECMenuCell.h"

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

QWidget *ECMenuCell::bottomLine()
{
    if (!m_bottomLine) {
        m_bottomLine = new QWidget(this);
        // Half a point: one device pixel at the phone's scale, the thinnest line a widget draws.
        m_bottomLine->setGeometry(10, 49, 110, 1);
        m_bottomLine->setAutoFillBackground(true);
        QPalette palette = m_bottomLine->palette();
        palette.setColor(QPalette::Window, VAVIrezorirStyle::hex(VAVIrezorirStyle::kMenuLineHex));
        m_bottomLine->setPalette(palette);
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

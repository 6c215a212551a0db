/*
 * Builds one grid cell in a single pass: the constructor creates the picture, title and button,
 * loadView places them for the given frame, and loadItemModel fills them in. A tap goes from the
 * button through btnAction to the callback, with the item kept by loadItemModel. The children are
 * not placed again on a resize, so a cell of another size needs a new loadView call.
 */
#include "QNShareItemView.h"

#include "QNImageAsset.h"
#include "QNShareStyle.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

QNShareItemView::QNShareItemView(QWidget *parent) : QWidget(parent)
{
    m_itemImageView = new QLabel(this);
    m_itemImageView->setObjectName(QStringLiteral("itemImageView"));
    // Stretches the picture to the square icon area, whatever its own size.
    m_itemImageView->setScaledContents(true);
    m_itemTitleLabel = new QLabel(this);
    m_itemTitleLabel->setObjectName(QStringLiteral("itemTitleLabel"));
    m_itemTitleLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_itemTitleLabel->font();
    font.setPixelSize(QNShareStyle::kTitleFontSize);
    m_itemTitleLabel->setFont(font);
    // Transparent and on top: the whole cell is the target.
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("itemButton"));
    m_button->setFlat(true);
    m_button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    connect(m_button, &QPushButton::clicked, this, &QNShareItemView::btnAction);
}

QNShareItemView *QNShareItemView::loadView(const QRectF &frame, const QNShareItemModel &itemModel, double imgSize,
                                           double titleHeight, const QColor &titleColor, double topSpace,
                                           QWidget *parent)
{
    auto *view = new QNShareItemView(parent);
    view->setGeometry(frame.toRect());
    view->m_itemImgSize = imgSize == 0 ? QNShareStyle::kDefaultIconSize : imgSize;
    view->m_itemTitleHeight = titleHeight == 0 ? QNShareStyle::kDefaultTitleHeight : titleHeight;
    const double top = topSpace == 0 ? QNShareStyle::kDefaultTopSpace : topSpace;
    const QColor colour = titleColor.isValid() ? titleColor : QNShareStyle::hex(QNShareStyle::kDefaultTitleColor);

    // The children sit in the cell's own coordinates, so only the frame's size matters from here
    // on.
    const double width = frame.width();
    const double icon = view->m_itemImgSize;
    view->m_itemImageView->setGeometry(QRectF((width - icon) / 2, top, icon, icon).toRect());
    view->m_itemTitleLabel->setGeometry(
        QRectF(0, top + icon + QNShareStyle::kTitleGap, width, view->m_itemTitleHeight).toRect());
    QPalette palette = view->m_itemTitleLabel->palette();
    palette.setColor(QPalette::WindowText, colour);
    view->m_itemTitleLabel->setPalette(palette);
    view->m_button->setGeometry(QRectF(0, 0, width, frame.height()).toRect());
    view->m_button->raise();
    view->loadItemModel(itemModel);
    return view;
}

void QNShareItemView::loadItemModel(const QNShareItemModel &itemModel)
{
    m_itemModel = itemModel;
    m_itemImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(itemModel.imageName)));
    m_itemTitleLabel->setText(itemModel.title);
}

// Without a callback a tap does nothing.
void QNShareItemView::btnAction()
{
    if (m_itemCallback)
        m_itemCallback(m_itemModel);
}

#include "moc_QNShareItemView.cpp"

/*
 * Lays out a caption on the left, a square thumbnail on the right and a thin line at the bottom,
 * all inside the cell's content view. dataFill keeps the picture's address in m_value, and a click
 * on the button over the thumbnail passes that stored address on, so the tap follows the latest
 * fill when the cell is reused.
 */
#include "ECOrderDetailViewImageCell.h"

#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>
#include <QPushButton>

ECOrderDetailViewImageCell::ECOrderDetailViewImageCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    m_cellLabel = new QLabel(content);
    m_cellLabel->setTextFormat(Qt::PlainText);
    QPalette palette = m_cellLabel->palette();
    palette.setColor(QPalette::WindowText, PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
    m_cellLabel->setPalette(palette);
    m_cellImageView = new PZImageView(content);
    // A transparent button lies over the thumbnail to receive the click; the style sheet removes
    // its own look so that the picture shows through.
    m_imageButton = new QPushButton(content);
    m_imageButton->setFlat(true);
    m_imageButton->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    connect(m_imageButton, &QPushButton::clicked, this, [this] { vieImageAction(); });
    m_sepLine = new QWidget(content);
    m_sepLine->setAutoFillBackground(true);
    QPalette line = m_sepLine->palette();
    line.setColor(QPalette::Window, PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven")));
    m_sepLine->setPalette(line);
    setFixedHeight(80);
}

void ECOrderDetailViewImageCell::resizeEvent(QResizeEvent *event)
{
    // The base class runs first, and the sizes are read from the content view only afterwards.
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_cellLabel->setGeometry(15, 0, 100, h);
    // A 60-point picture, smaller in a lower row: it never reaches into the next row's picture.
    const int side = qMax(0, qMin(60, h - 10));
    // At width 320 and height 80 the side is 60, placed at x = 245, y = 10; at height 50 the side
    // is 40 and y is 5.
    m_cellImageView->setGeometry(w - 15 - side, (h - side) / 2, side, side);
    m_imageButton->setGeometry(m_cellImageView->geometry());
    // The button must stay above the image view, or the picture would cover it.
    m_imageButton->raise();
    m_sepLine->setGeometry(15, h - 1, qMax(0, w - 15), 1);
}

void ECOrderDetailViewImageCell::dataFill(const QNCommonCellModel &model)
{
    m_value = model.value;
    m_cellLabel->setText(model.key());
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_cellImageView, model.value);
    m_sepLine->setVisible(model.showUnderLine);
}

void ECOrderDetailViewImageCell::vieImageAction()
{
    if (QNString::isEmpty(m_value))
        return;
    if (viewImageBlock)
        viewImageBlock(m_value);
}

#include "moc_ECOrderDetailViewImageCell.cpp"

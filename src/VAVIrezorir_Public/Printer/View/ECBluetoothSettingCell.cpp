/*
 * Builds a fixed title and an arrow picture, places both by hand on each resize, and treats a
 * left-button release inside the row as the tap. The tap hands the page currently on screen to the
 * settings page's own open function, so the row keeps no reference to any page.
 */
#include "ECBluetoothSettingCell.h"
#include "ECPrintSettingController.h"

#include "ECPrinterStyle.h"
#include "QNCommonTool.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

ECBluetoothSettingCell::ECBluetoothSettingCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECPrinterStyle;
    m_titleLabel = new QLabel(QStringLiteral("打印设置"), contentView());
    QFont font = m_titleLabel->font();
    font.setPixelSize(kTextPixels);
    m_titleLabel->setFont(font);
    m_arrow = new QLabel(contentView());
    m_arrow->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("am_icon_arrow_right_bule"))));
    setCursor(Qt::PointingHandCursor);
}

void ECBluetoothSettingCell::mouseReleaseEvent(QMouseEvent *event)
{
    QNBaseTableViewCell::mouseReleaseEvent(event);
    // Qt sends the release to the widget that got the press even when the pointer has left it, so
    // dragging off the row cancels the tap.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    ECPrintSettingController::open(QNCommonTool::getCurrentVC());
}

void ECBluetoothSettingCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    using namespace ECPrinterStyle;
    m_titleLabel->setGeometry(kSideInset, 0, width() / 2, height());
    // The 16-pixel arrow is centred vertically: in a row 50 high its top is (50 - 16) / 2 = 17.
    m_arrow->setGeometry(width() - kSideInset - 16, (height() - 16) / 2, 16, 16);
}

#include "moc_ECBluetoothSettingCell.cpp"

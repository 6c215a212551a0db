#include "QNDeviceManagerTVCell.h"

#include "PZLabel.h"
#include "QNDeviceManagerStyle.h"
#include "QNImageAsset.h"
#include "UIColor_PZ.h"
#include "UIScreen_PZ.h"
#include "UITableViewCell_PZ.h"
#include "UIView_PZ.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

QNDeviceManagerTVCell::QNDeviceManagerTVCell(QWidget *parent)
    : QNTableViewCell(CellStyle::Default, cellReuseIdentifier(), parent)
{
    setShowsSeparator(false);
}

QString QNDeviceManagerTVCell::cellReuseIdentifier() { return UITableViewCell_PZ::reuseIdentifier<QNDeviceManagerTVCell>(); }

QLabel *QNDeviceManagerTVCell::bluetoothIcon()
{
    if (!m_bluetoothIcon) {
        m_bluetoothIcon = new QLabel(contentView());
        m_bluetoothIcon->setScaledContents(true);
        m_bluetoothIcon->show();
    }
    return m_bluetoothIcon;
}

PZLabel *QNDeviceManagerTVCell::bluetoothName()
{
    if (!m_bluetoothName) {
        m_bluetoothName = PZLabel::label(QString());
        m_bluetoothName->setParent(contentView());
        m_bluetoothName->show();
    }
    return m_bluetoothName;
}

QWidget *QNDeviceManagerTVCell::lineView()
{
    if (!m_lineView) {
        m_lineView = new QWidget(contentView());
        UIView_PZ::setBackgroundColor(m_lineView, QBrush(UIColor_PZ::shex(QNDeviceManagerStyle::kLineHex)));
        m_lineView->show();
    }
    return m_lineView;
}

void QNDeviceManagerTVCell::updateBluetoothName(const QString &name, bool isConnected)
{
    m_connected = isConnected;
    const QString icon = isConnected ? QStringLiteral("qn_icon_bluetooth_connected")
                                     : QStringLiteral("qn_icon_bluetooth_notconnected");
    bluetoothIcon()->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(icon)));
    bluetoothIcon()->setObjectName(icon);
    bluetoothName()->update(name, isConnected ? UIColor_PZ::brandColor()
                                              : UIColor_PZ::shex(QNDeviceManagerStyle::kSecondaryTextHex));
    layoutViews();
}

void QNDeviceManagerTVCell::paintEvent(QPaintEvent *)
{
    // The row is a white card on the page's grey; its mask rounds the ends of a section.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void QNDeviceManagerTVCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    layoutViews();
}

void QNDeviceManagerTVCell::layoutViews()
{
    using namespace QNDeviceManagerStyle;
    const double h = height();
    const double screenWidth = width() > 0 ? width() : UIScreen_PZ::width();
    bluetoothIcon()->setGeometry(QRectF(kIconLeft, (h - kIconHeight) / 2, kIconWidth, kIconHeight).toRect());
    const double nameLeft = kIconLeft + kIconWidth + kNameGap;
    bluetoothName()->setGeometry(QRectF(nameLeft, 0, qMax(0.0, screenWidth - kNameRightInset - nameLeft), h).toRect());
    lineView()->setGeometry(QRectF(kLineInset, 0, qMax(0.0, screenWidth - 2 * kLineInset), 1).toRect());
}

#include "moc_QNDeviceManagerTVCell.cpp"

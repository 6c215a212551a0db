/*
 * Shows one of two faces in the same row: marker plus name, or a centred placeholder line. The
 * constructor builds all three widgets once, configureBluetoothName picks the face and fills it,
 * and resizeEvent places all of them whichever is visible. Both buttons serve as displays, so
 * their checked state comes from configureBluetoothName and not from clicks.
 */
#include "ECDeviceManageCell.h"

#include "ECPrinterStyle.h"
#include "PZThemeManager.h"

#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

ECDeviceManageCell::ECDeviceManageCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECPrinterStyle;
    // The marker and the name only show a state; a tap goes through to the row.
    m_tagButton = new QPushButton(contentView());
    m_tagButton->setFlat(true);
    m_tagButton->setCheckable(true);
    // A checkable button would flip its own state on a click; passing the mouse through keeps the
    // marker equal to the last configured selection.
    m_tagButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    QIcon marker;
    // Both pictures sit in one icon under the Off and On states, so setChecked alone swaps them.
    marker.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(markerOff())), QIcon::Normal, QIcon::Off);
    marker.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(markerOn())), QIcon::Normal, QIcon::On);
    m_tagButton->setIcon(marker);
    m_tagButton->setIconSize(QSize(kMarkerSide, kMarkerSide));
    m_tagButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));

    m_bluetoothName = new QPushButton(contentView());
    m_bluetoothName->setFlat(true);
    m_bluetoothName->setCheckable(true);
    m_bluetoothName->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_bluetoothName->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; background: transparent; }"));
    QFont font = m_bluetoothName->font();
    font.setPixelSize(kTextPixels);
    m_bluetoothName->setFont(font);
    QPalette text = m_bluetoothName->palette();
    text.setColor(QPalette::ButtonText, PZThemeManager::tm_colorWithID(QString::fromLatin1(kTextColorId)));
    m_bluetoothName->setPalette(text);

    m_placehodlerLabel = new QLabel(contentView());
    m_placehodlerLabel->setFont(font);
    m_placehodlerLabel->setAlignment(Qt::AlignCenter);
    // Plain text keeps markup characters in a placeholder from being read as rich text.
    m_placehodlerLabel->setTextFormat(Qt::PlainText);
    QPalette hint = m_placehodlerLabel->palette();
    hint.setColor(QPalette::WindowText, PZThemeManager::tm_colorWithID(QString::fromLatin1(kHintColorId)));
    hint.setColor(QPalette::Text, PZThemeManager::tm_colorWithID(QString::fromLatin1(kHintColorId)));
    m_placehodlerLabel->setPalette(hint);
    m_placehodlerLabel->setText(QStringLiteral("暂无可用设备"));
    // Hidden until configureBluetoothName gets an empty name, so a new row does not show the hint
    // over the marker.
    m_placehodlerLabel->hide();
}

void ECDeviceManageCell::configureBluetoothName(const QString &name, bool isSelected)
{
    const bool none = name.isEmpty();
    m_tagButton->setVisible(!none);
    m_bluetoothName->setVisible(!none);
    m_placehodlerLabel->setVisible(none);
    // The hidden buttons keep the previous name and checked state here; the next call with a name
    // overwrites both before they matter.
    if (none)
        return;
    m_bluetoothName->setText(name);
    m_tagButton->setChecked(isSelected);
    m_bluetoothName->setChecked(isSelected);
}

void ECDeviceManageCell::setPlaceholderText(const QString &text)
{
    // Changes the wording only; whether the line is visible still depends on the last configured
    // name.
    m_placehodlerLabel->setText(text);
}

void ECDeviceManageCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    using namespace ECPrinterStyle;
    // While the content view has no size yet, the cell's own size stands in, so the widgets do not
    // get negative widths from a zero.
    const int h = contentView()->height() > 0 ? contentView()->height() : height();
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    m_tagButton->setGeometry(kSideInset, (h - kMarkerSide) / 2, kMarkerSide, kMarkerSide);
    // The name starts at 15 + 22 + 10 = 47; in a row 375 wide it gets 375 - 47 - 15 = 313.
    const int nameLeft = kSideInset + kMarkerSide + 10;
    m_bluetoothName->setGeometry(nameLeft, 0, w - nameLeft - kSideInset, h);
    m_placehodlerLabel->setGeometry(kSideInset, 0, w - 2 * kSideInset, h);
}

#include "moc_ECDeviceManageCell.cpp"

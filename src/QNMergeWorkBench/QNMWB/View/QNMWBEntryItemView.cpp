/*
 * Draws an icon over a name, with measures and colours taken from a Look that is fixed at
 * construction. Both constructors build the labels through setUp; the entry constructor fills them
 * at once, while the grid item classes stay blank until setUpTitle is called. Geometry is worked
 * out in resizeEvent, which also shortens the name again for the new width.
 */
#include "QNMWBEntryItemView.h"

#include "QNImageAsset.h"
#include "QNMergeWorkBenchStyle.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>
#include <QPixmap>

QNMWBEntryItemView::QNMWBEntryItemView(const QNMWBItemBaseModel &entry, int iconSize, QWidget *parent)
    : QWidget(parent)
{
    m_look.iconSize = iconSize;
    setUp();
    // The entry's own icon wins; menuIcon is the fallback when it is empty.
    setUpTitle(entry.name, entry.icon.isEmpty() ? entry.menuIcon : entry.icon);
}

QNMWBEntryItemView::QNMWBEntryItemView(const Look &look, QWidget *parent)
    : QWidget(parent)
    , m_look(look)
{
    setUp();
}

void QNMWBEntryItemView::setUp()
{
    using namespace QNMergeWorkBenchStyle;
    if (m_look.backgroundColor) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, hex(m_look.backgroundColor));
        setPalette(palette);
        // The role must match the palette entry changed above, or the fill would use another
        // colour.
        setBackgroundRole(QPalette::Window); // not the table viewport's Base
        // A white entry lies on the white card, which shows through: the card's smooth corners
        // are not cut square by the entries at its corners.
        setAutoFillBackground(hex(m_look.backgroundColor) != QColor(Qt::white));
    }
    m_icon = new QLabel(this);
    m_icon->setScaledContents(true);
    m_name = new QLabel(this);
    // Names are shown literally, so characters that look like markup do not change the drawing.
    m_name->setTextFormat(Qt::PlainText);
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setFont(QNMergeWorkBenchStyle::font(m_look.fontSize));
    m_name->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                              .arg(css(m_look.textColor ? m_look.textColor : kMainText)));
}

void QNMWBEntryItemView::setUpTitle(const QString &title, const QString &imageUrl, bool useLocalImage)
{
    // The full title is kept because the label holds the shortened text; widening the item can
    // then bring the hidden middle back.
    m_title = title;
    placeName();
    // The server names an entry's icon either by a picture of the app or by an address.
    if (useLocalImage || (!imageUrl.isEmpty() && !imageUrl.contains(QStringLiteral("://"))))
        m_icon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(imageUrl)));
    else
        UIImageView_QNExtension::qn_setImageWithURLString(m_icon, imageUrl);
}

void QNMWBEntryItemView::placeName()
{
    // Depends on the current width, so the result is provisional until the grid has sized the
    // item.
    m_name->setText(m_name->fontMetrics().elidedText(m_title, Qt::ElideMiddle, std::max(0, width())));
}

void QNMWBEntryItemView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int size = m_look.iconSize;
    // A fixed top is used as it is. Otherwise the block is centred: in a height of 100, with icon
    // 32, gap 8 and name 17, the top is (100 - 57) / 2 = 21. An item too low for the block starts
    // at 0.
    const int top = m_look.iconTop >= 0 ? m_look.iconTop
                                        : std::max(0, (height() - size - m_look.titleGap - m_look.titleHeight) / 2);
    m_icon->setGeometry((width() - size) / 2, top, size, size);
    m_name->setGeometry(0, top + size + m_look.titleGap, width(), m_look.titleHeight);
    placeName();
}

namespace {
QNMWBEntryItemView::Look quickLook()
{
    QNMWBEntryItemView::Look look;
    // The name starts at 20 + 32 + 8 = 60 and ends at 75, with the icon size left at its default
    // of 32.
    look.iconTop = 20;
    look.titleGap = 8;
    look.titleHeight = 15;
    look.fontSize = 13;
    look.textColor = QNMergeWorkBenchStyle::kWhite;
    look.backgroundColor = QNMergeWorkBenchStyle::kBrandBlue;
    return look;
}

QNMWBEntryItemView::Look usualLook()
{
    QNMWBEntryItemView::Look look;
    // The name starts at 16 + 32 + 6 = 54 and ends at 68.
    look.iconTop = 16;
    look.titleGap = 6;
    look.titleHeight = 14;
    look.fontSize = 11;
    look.textColor = QNMergeWorkBenchStyle::kSecondaryText;
    look.backgroundColor = QNMergeWorkBenchStyle::kWhite;
    return look;
}
} // namespace

QNMWBQuickCVCell::QNMWBQuickCVCell(QWidget *parent)
    : QNMWBEntryItemView(quickLook(), parent)
{
    setObjectName(QString::fromLatin1(kReuseIdentifier));
}

QNMWBUsualCVCell::QNMWBUsualCVCell(QWidget *parent)
    : QNMWBEntryItemView(usualLook(), parent)
{
    setObjectName(QString::fromLatin1(kReuseIdentifier));
}

#include "moc_QNMWBEntryItemView.cpp"

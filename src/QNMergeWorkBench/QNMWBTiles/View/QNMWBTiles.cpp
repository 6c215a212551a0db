#include "QNMWBTiles.h"

#include "QNImageAsset.h"
#include "QNMergeWorkBenchStyle.h"
#include "UIImageView_QNExtension.h"

#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPen>

namespace {
namespace mwbs = QNMergeWorkBenchStyle;
constexpr int kTileMark = 16;
constexpr int kTileIcon = 32;
constexpr int kTileCardHeight = 42;
constexpr int kTileDataHeight = 40;

// The card: its fill from the palette and a border 0.5 point wide (one device pixel on a
// doubled screen, a blended line on a plain one), which a style sheet's whole pixels cannot draw.
class MwbCardFrame : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(mwbs::hex(mwbs::kSeparator), 0.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25));
    }
};

// The app's pictures as pixmaps, converted once: a grid shows the same few hundreds of times.
QPixmap tilePicture(const QString &name)
{
    if (name.isEmpty())
        return {};
    static QHash<QString, QPixmap> converted;
    auto it = converted.constFind(name);
    if (it == converted.cend())
        it = converted.insert(name, QPixmap::fromImage(QNImageAsset::imageNamed(name)));
    return *it;
}

void tileMark(QLabel *mark, uint flagType)
{
    if (flagType == QNMWBTileFlag::None) {
        mark->hide();
        return;
    }
    const QString name = QNMWBTileFlag::imageName(flagType);
    if (name.isEmpty())
        return; // an unknown flag leaves the mark as it was
    mark->setPixmap(tilePicture(name));
    mark->show();
}

// Palettes rather than style sheets: a grid of hundreds of tiles would polish each label again.
// Both text roles: inside a table's viewport a label left with the window text alone draws in
// the viewport's text colour.
void tileTextColour(QLabel *label, const char *colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, mwbs::hex(colour));
    palette.setColor(QPalette::Text, mwbs::hex(colour));
    label->setPalette(palette);
}

void tileColours(QLabel *title, QWidget *background, uint flagType)
{
    const bool chosen = flagType == QNMWBTileFlag::Selected;
    tileTextColour(title, chosen ? mwbs::kTimeText : mwbs::kMainText);
    QPalette palette = background->palette();
    palette.setColor(QPalette::Window, chosen ? mwbs::hex(mwbs::kCardBackground) : QColor(Qt::white));
    background->setPalette(palette);
}

QLabel *tileLabel(QWidget *parent, int size, const char *colour, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(mwbs::font(size));
    label->setAlignment(alignment);
    tileTextColour(label, colour);
    return label;
}

QLabel *tileMarkLabel(QWidget *parent)
{
    auto *mark = new QLabel(parent);
    mark->setScaledContents(true);
    mark->hide();
    return mark;
}
} // namespace

QString QNMWBTileFlag::imageName(uint flagType)
{
    switch (flagType) {
    case Delete: return QStringLiteral("QNMWB_Edit_Delete");
    case Add: return QStringLiteral("QNMWB_Edit_Add");
    case Selected: return QStringLiteral("QNMWB_Edit_Sel");
    default: return {};
    }
}

QNMWBModulesCVCell::QNMWBModulesCVCell(QWidget *parent) : QWidget(parent)
{
    m_iconImageView = new QLabel(this);
    m_iconImageView->setScaledContents(true);
    setFont(mwbs::font(11));
}

QRect QNMWBModulesCVCell::titleRect() const { return QRect(0, 16 + kTileIcon + 6, width(), 14); }

void QNMWBModulesCVCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(mwbs::hex(mwbs::kSecondaryText));
    painter.drawText(titleRect(), Qt::AlignCenter, m_shownTitle);
}

QLabel *QNMWBModulesCVCell::flagImageView()
{
    // Made on first use: most grids (the apps tab) never mark a tile.
    if (!m_flagImageView)
        m_flagImageView = tileMarkLabel(this);
    return m_flagImageView;
}

void QNMWBModulesCVCell::setUpTitle(const QString &title, const QString &imageUrl, uint flagType)
{
    m_title = title;
    // The title is drawn: screen readers (and the walk) find the tile by this name.
    setAccessibleName(title);
    // A picture of the app by its name, else an address for the shared loader (its placeholder
    // while it loads, and for an empty address).
    if (!imageUrl.isEmpty() && !imageUrl.contains(QStringLiteral("://"))) {
        UIImageView_QNExtension::cancelImageLoad(m_iconImageView);
        m_iconImageView->setPixmap(tilePicture(imageUrl));
    } else {
        UIImageView_QNExtension::qn_setImageWithURLString(m_iconImageView, imageUrl);
    }
    if (flagType != QNMWBTileFlag::None || m_flagImageView)
        tileMark(flagImageView(), flagType);
    // A new tile is placed when its grid sizes it.
    if (testAttribute(Qt::WA_Resized))
        place();
}

void QNMWBModulesCVCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void QNMWBModulesCVCell::place()
{
    const int left = (width() - kTileIcon) / 2;
    m_iconImageView->setGeometry(left, 16, kTileIcon, kTileIcon);
    if (m_flagImageView)
        m_flagImageView->setGeometry(left + kTileIcon - 8, 16 - 8, kTileMark, kTileMark);
    m_shownTitle = fontMetrics().elidedText(m_title, Qt::ElideMiddle, qMax(0, width()));
    update();
}

QNMWBCModulesCVCell::QNMWBCModulesCVCell(QWidget *parent) : QWidget(parent)
{
    m_containerView = new MwbCardFrame(this);
    m_containerView->setObjectName(QStringLiteral("tileCard"));
    m_containerView->setAutoFillBackground(true);
    m_iconImageView = new QLabel(m_containerView);
    m_iconImageView->setScaledContents(true);
    m_iconImageView->setPixmap(tilePicture(QStringLiteral("QNMWB_Edit_Move")));
    m_titleLabel = tileLabel(m_containerView, 14, mwbs::kMainText, Qt::AlignLeft | Qt::AlignVCenter);
    m_flagImageView = tileMarkLabel(m_containerView);
    tileColours(m_titleLabel, m_containerView, QNMWBTileFlag::None);
}

void QNMWBCModulesCVCell::setUpTitle(const QString &title, bool hasIcon, uint flagType)
{
    m_title = title;
    m_hasIcon = hasIcon;
    m_iconImageView->setVisible(hasIcon);
    tileColours(m_titleLabel, m_containerView, flagType);
    tileMark(m_flagImageView, flagType);
    place();
}

void QNMWBCModulesCVCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void QNMWBCModulesCVCell::place()
{
    const int cardWidth = qMax(0, width() - 28);
    m_containerView->setGeometry(14, 12, cardWidth, kTileCardHeight);
    m_iconImageView->setGeometry(14, (kTileCardHeight - 18) / 2, 18, 18);
    const int markLeft = cardWidth - 11 - kTileMark;
    m_flagImageView->setGeometry(markLeft, (kTileCardHeight - kTileMark) / 2, kTileMark, kTileMark);
    const int titleLeft = m_hasIcon ? 40 : 18;
    // The title stops before the mark's place whether or not the mark shows.
    const int titleWidth = qMax(0, markLeft - 8 - titleLeft);
    m_titleLabel->setGeometry(titleLeft, 0, titleWidth, kTileCardHeight);
    m_titleLabel->setText(m_titleLabel->fontMetrics().elidedText(m_title, Qt::ElideRight, titleWidth));
}

QNMWBEditDataCVCell::QNMWBEditDataCVCell(QWidget *parent) : QWidget(parent)
{
    m_containerImageView = new QLabel(this);
    m_containerImageView->setAutoFillBackground(true);
    m_containerImageView->setScaledContents(true);
    m_containerImageView->setPixmap(tilePicture(QStringLiteral("QNMWB_Edit_Data_Bg")));
    m_titleLabel = tileLabel(m_containerImageView, 12, mwbs::kMainText, Qt::AlignCenter);
    m_flagImageView = tileMarkLabel(this);
    tileColours(m_titleLabel, m_containerImageView, QNMWBTileFlag::None);
}

void QNMWBEditDataCVCell::setUpTitle(const QString &title, uint flagType)
{
    tileColours(m_titleLabel, m_containerImageView, flagType);
    m_title = title;
    tileMark(m_flagImageView, flagType);
    place();
}

void QNMWBEditDataCVCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void QNMWBEditDataCVCell::place()
{
    const int w = qMax(0, width() - 12);
    const int top = height() - kTileDataHeight;
    m_containerImageView->setGeometry(0, top, w, kTileDataHeight);
    m_titleLabel->setGeometry(0, 0, w, kTileDataHeight);
    m_titleLabel->setText(m_titleLabel->fontMetrics().elidedText(m_title, Qt::ElideMiddle, w));
    m_flagImageView->setGeometry(w - 8, top - 8, kTileMark, kTileMark);
}

#include "moc_QNMWBTiles.cpp"

/*
 * Shows one shipping address as a table row, with the child views built once in the constructor
 * and placed by plain arithmetic instead of a Qt layout. An update copies the texts and the two
 * flags out of the model and then lays the row out again, because the default tag's width decides
 * where the name begins. The row height comes from a static measurement that needs no cell; it
 * shares its font helper with the address label, so both change together.
 */
#include "QNShippingAddressTVCell.h"
#include "QNLine.h"

#include "QNConsigneeStyle.h"
#include "QNImageAsset.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTextLayout>

namespace {
namespace S = QNConsigneeStyle;

QColor addressCellColor(const char *hex) { return UIColor_PZ::shex(QString::fromLatin1(hex)); }

// Changes only the text role in a copy of the label's palette, so its other colours stay as they
// were.
void addressCellTextColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QFont addressCellFont() { return UIFont_PZ::barndFont(13); }

// Lines the text takes at `width`, wrapped as the label wraps it.
int addressLineCount(const QString &text, const QFont &font, double width)
{
    // Empty text takes no line. Text with no usable width counts as one line, since it cannot be
    // laid out.
    if (text.isEmpty() || width <= 0)
        return text.isEmpty() ? 0 : 1;
    QTextLayout layout(text, font);
    QTextOption option;
    // A run without spaces that is longer than the width is broken inside, so it counts as several
    // lines and not as one overlong line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    // The width has to be set before the next line is created, because it decides how many
    // characters this line takes. An invalid line means the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}
} // namespace

QNShippingAddressTVCell::QNShippingAddressTVCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    UIView_PZ::setBackgroundColor(this, QBrush(addressCellColor(S::kRowBackground)));
    // The row draws its own inset line at the bottom, so the base class's separator is switched
    // off.
    setShowsSeparator(false);

    m_defoutTag = new QLabel(QStringLiteral("默认"), content);
    m_defoutTag->setObjectName(QStringLiteral("defoutTag"));
    m_defoutTag->setAlignment(Qt::AlignCenter);
    m_defoutTag->setFont(UIFont_PZ::barndFont(10));
    addressCellTextColor(m_defoutTag, UIColor_PZ::brandColor(1));
    UIView_PZ::setBackgroundColor(m_defoutTag, QBrush(UIColor_PZ::brandColor(0.1)));
    UIView_PZ::setCornerRadius(m_defoutTag, 2, UIRectCorner::allCorners);

    m_namePhone = new QLabel(content);
    m_namePhone->setObjectName(QStringLiteral("namePhone"));
    m_namePhone->setFont(UIFont_PZ::barndMediumFont(15));
    addressCellTextColor(m_namePhone, addressCellColor(S::kText));

    m_addressLabel = new QLabel(content);
    m_addressLabel->setObjectName(QStringLiteral("addressLabel"));
    // heightForAddress measures with this same helper; a font set here directly would make the
    // measured height wrong.
    m_addressLabel->setFont(addressCellFont());
    // The font's own line spacing: with 6 points added below each line two lines would no longer
    // fit the label's 39 points in a tall row, and the second line would be cut. The row height
    // is still measured with the 6 points (see heightForAddress).
    m_addressLabel->setWordWrap(true);
    m_addressLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    addressCellTextColor(m_addressLabel, addressCellColor(S::kSecondaryText));

    m_selectedIcon = new QLabel(content);
    m_selectedIcon->setObjectName(QStringLiteral("selectedIcon"));
    // The image is stretched to the square that layoutViews gives it, whatever its own size.
    m_selectedIcon->setScaledContents(true);

    // Half a point along the row's bottom edge.
    auto *line = new QNLineView(addressCellColor(S::kLine), content);
    line->setEdge(Qt::BottomEdge);
    m_bottomLine = line;
    m_bottomLine->setObjectName(QStringLiteral("bottomLine"));
}

double QNShippingAddressTVCell::addressTextWidth(double screenWidth)
{
    // The inset is a fixed amount, while the part kept free on the right scales with the screen.
    return screenWidth - S::kAddressInset - UIScreen_PZ::rateWidth(110);
}

double QNShippingAddressTVCell::heightForAddress(const QString &fullAddress, double screenWidth)
{
    const QFont font = addressCellFont();
    const int lines = addressLineCount(fullAddress, font, addressTextWidth(screenWidth));
    // Line spacing is added below every line, as the label lays the text out.
    const double textHeight = lines * (QFontMetricsF(font).lineSpacing() + S::kAddressLineSpacing);
    // With a line spacing of 18, one line measures 18 + 6 = 24 and keeps the 81 row, while two
    // lines measure 48, pass the limit of 40 and get 105. More lines do not make the row any
    // taller, and an empty address gets the low row.
    return textHeight > S::kAddressOneLineLimit ? S::kAddressTallRowHeight : S::kAddressRowHeight;
}

void QNShippingAddressTVCell::updateWithAddressInfoModel(const QNShippingAddressModel &model, bool isSeldcted)
{
    m_isDefault = model.isDefaultAddress();
    m_selected = isSeldcted;
    m_defoutTag->setVisible(m_isDefault);
    m_namePhone->setText(model.name + QStringLiteral("   ") + model.phone);
    m_addressLabel->setText(model.fullAddress);
    m_selectedIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(
        isSeldcted ? QStringLiteral("qn_public_icon_choose_circle_gary_selected")
                   : QStringLiteral("qn_public_icon_choose_circle_gary_normal"))));
    // A reused cell of unchanged size gets no resize event, yet the tag may have come or gone, so
    // the layout is run by hand.
    layoutViews();
}

void QNShippingAddressTVCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

void QNShippingAddressTVCell::layoutViews()
{
    const int w = width();
    const int h = height();
    const int inset = int(S::kAddressInset);
    const int nameTop = 20;
    const int nameHeight = 18;
    // Without the tag its size is zero, which moves the name left to the inset plus the 4 point
    // gap.
    const QSize tag = m_isDefault ? QSize(int(S::kTagWidth), int(S::kTagHeight)) : QSize(0, 0);
    m_defoutTag->setGeometry(inset, nameTop + nameHeight / 2 - tag.height() / 2, tag.width(), tag.height());
    const int markSide = int(S::kMarkSide);
    const int markLeft = w - inset - markSide;
    const int nameLeft = inset + tag.width() + 4;
    // The lower bound of zero keeps a very narrow cell from asking for a negative width.
    m_namePhone->setGeometry(nameLeft, nameTop, std::max(0, markLeft - qRound(UIScreen_PZ::rateWidth(79)) - nameLeft),
                             nameHeight);
    // The address starts at 20 + 18 + 8 = 46. With 20 left free below, a 105 row gives the label
    // 39 points and an 81 row gives it 15.
    const int addressTop = nameTop + nameHeight + 8;
    m_addressLabel->setGeometry(inset, addressTop, std::max(0, markLeft - 10 - inset), std::max(0, h - 20 - addressTop));
    m_selectedIcon->setGeometry(markLeft, (h - markSide) / 2, markSide, markSide);
    m_bottomLine->setGeometry(int(inset), h - 1, int(w - 2 * inset), 1);
}

#include "moc_QNShippingAddressTVCell.cpp"

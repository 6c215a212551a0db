/*
 * Turns a tag record and a frame into the text, colours and rectangles of a pill, then paints from
 * those stored values. setFrame and setValueWithModel both end in layoutParts, so they may be
 * called in either order. paint reads no record, so a changed record shows only after the pill is
 * filled again.
 */
#include "ECCollectionTagsViewCell.h"

#include "ECCustomerPickerStyle.h"
#include "QNString.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace ecPickerStyle = ECCustomerPickerStyle;

namespace {
// The two arrow pictures, made once: every painted pill shows one of them.
const QImage &ecTagPillImage(const QString &name)
{
    // The returned reference points into this hash; use it before asking for another name, as an
    // insertion may move the entries.
    static QHash<QString, QImage> images;
    auto it = images.find(name);
    if (it == images.end())
        it = images.insert(name, QNImageAsset::imageNamed(name, QSize(ecPickerStyle::kPillArrowSize, ecPickerStyle::kPillArrowSize)));
    return it.value();
}
} // namespace

ECCollectionTagsViewCell::ECCollectionTagsViewCell()
    : m_titleFont(ecPickerStyle::pickerFont(ecPickerStyle::kPillFontSize))
    , m_imageName(ecPickerStyle::kPictureTagArrow)
{
}

double ECCollectionTagsViewCell::cornerRadius() const { return ecPickerStyle::kPillRadius; }

void ECCollectionTagsViewCell::setFrame(const QRectF &frame)
{
    m_frame = frame;
    layoutParts();
}

void ECCollectionTagsViewCell::setValueWithModel(const ECCTagsPageListModelPtr &model)
{
    // Without a record the pill has no text and no arrow and takes the unchosen colours.
    m_showsImage = model && !model->tagAttrValues.isEmpty();
    m_titleText = model ? QNString::stringChange(model->tagName) : QString();
    const bool chosen = model && model->isSelected;
    m_imageName = chosen ? ecPickerStyle::kPictureTagChosen : ecPickerStyle::kPictureTagArrow;
    m_titleColor = ecPickerStyle::theme(chosen ? ecPickerStyle::kMainOneId : ecPickerStyle::kMainThreeId);
    m_backgroundColor = ecPickerStyle::hex(chosen ? ecPickerStyle::kPillChosenHex : ecPickerStyle::kPillIdleHex);
    layoutParts();
}

void ECCollectionTagsViewCell::layoutParts()
{
    // A pill 100 wide and 30 high at the origin, with an arrow, gets its title at x 10, y 6, 60
    // wide, and the arrow at x 80, y 7.5.
    const double right = m_showsImage ? ecPickerStyle::kPillArrowInset : ecPickerStyle::kPillTitleInset;
    // A frame narrower than its insets gives a title of width 0, not a negative one.
    const double titleWidth = qMax(0.0, m_frame.width() - ecPickerStyle::kPillTitleInset - right);
    m_titleFrame = QRectF(m_frame.x() + ecPickerStyle::kPillTitleInset, m_frame.y() + (m_frame.height() - ecPickerStyle::kPillTitleHeight) / 2,
                          titleWidth, ecPickerStyle::kPillTitleHeight);
    m_imageFrame = QRectF(m_frame.right() - ecPickerStyle::kPillArrowRight - ecPickerStyle::kPillArrowSize,
                          m_titleFrame.center().y() - ecPickerStyle::kPillArrowSize / 2.0, ecPickerStyle::kPillArrowSize, ecPickerStyle::kPillArrowSize);
}

void ECCollectionTagsViewCell::paint(QPainter *painter) const
{
    // One painter serves several pills in turn, so the clip, font and pen must not leak into the
    // next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPainterPath pill;
    pill.addRoundedRect(m_frame, ecPickerStyle::kPillRadius, ecPickerStyle::kPillRadius);
    painter->fillPath(pill, m_backgroundColor);
    painter->setClipPath(pill);
    painter->setFont(m_titleFont);
    painter->setPen(m_titleColor);
    // The painter's font has to be set by now, since the cut is measured with it.
    const QString shown = painter->fontMetrics().elidedText(m_titleText, Qt::ElideRight, int(m_titleFrame.width()));
    painter->drawText(m_titleFrame, Qt::AlignCenter | Qt::TextSingleLine, shown);
    if (m_showsImage)
        painter->drawImage(m_imageFrame, ecTagPillImage(m_imageName));
    painter->restore();
}

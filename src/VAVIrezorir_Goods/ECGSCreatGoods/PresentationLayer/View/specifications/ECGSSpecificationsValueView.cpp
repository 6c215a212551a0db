/*
 * Draws one value of a shared attribute record, found by index on each access instead of being
 * kept as a copy. A click on the chip may first ask a callback, then flips the flag in the record
 * and restyles the button from it, so record and look stay in step. The delete button just reports
 * the value and leaves the list alone. Accesses check the index, because the list can shrink while
 * the chip is still on screen.
 */
#include "ECGSSpecificationsValueView.h"

#include "QNImageAsset.h"
#include "QNStyleKit.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
// Inside a tile: the chip leaves a margin, the delete button and the mark sit on its corners.
constexpr int kValueChipMarginX = 5;
constexpr int kValueChipMarginY = 8;
constexpr int kValueChipDeleteSide = 18;
constexpr int kValueChipMarkSide = 14;
} // namespace

ECGSSpecificationsValueView::ECGSSpecificationsValueView(const QRect &frame, QWidget *parent)
    : QWidget(parent), m_myframe(frame)
{
    setGeometry(frame);
    m_valueBtn = new QPushButton(this);
    m_valueBtn->setObjectName(QStringLiteral("valueBtn"));
    m_valueBtn->setProperty("tag", kValueButtonTag);
    m_valueBtn->setCursor(Qt::PointingHandCursor);
    m_valueBtn->setFont(QNStyleKit::font(QNStyleKit::Family::System, 13, QNStyleKit::Pixels::Rounded));

    m_selectImageView = new QLabel(this);
    m_selectImageView->setObjectName(QStringLiteral("selectImageView"));
    QPixmap mark = QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECGS_value_select"),
                                                               QSize(kValueChipMarkSide, kValueChipMarkSide)));
    m_selectImageView->setPixmap(mark);
    // The mark lies over a corner of the chip button; letting mouse events through keeps that
    // corner clickable.
    m_selectImageView->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_deletebtn = new QPushButton(this);
    m_deletebtn->setObjectName(QStringLiteral("deletebtn"));
    m_deletebtn->setFlat(true);
    m_deletebtn->setCursor(Qt::PointingHandCursor);
    m_deletebtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(
        QStringLiteral("pzui_icon_close_gary"), QSize(kValueChipDeleteSide, kValueChipDeleteSide)))));
    m_deletebtn->setIconSize(QSize(kValueChipDeleteSide - 4, kValueChipDeleteSide - 4));
    m_deletebtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));

    connect(m_valueBtn, &QPushButton::clicked, this, [this] {
        if (!m_attribute || m_index < 0 || m_index >= m_attribute->attrValueList.size())
            return;
        // The question is put only when the value is about to be chosen, and a refusal leaves both
        // record and look unchanged.
        if (!m_attribute->attrValueList.at(m_index).isSelect && shouldSelectValueBlock
            && !shouldSelectValueBlock(m_attribute, m_index))
            return;
        // A reference, not a copy: the flip has to land in the shared record, where updateLook
        // reads it back.
        ECGSSpecificationsValueModel &value = m_attribute->attrValueList[m_index];
        value.isSelect = !value.isSelect;
        updateLook();
    });
    connect(m_deletebtn, &QPushButton::clicked, this, [this] {
        if (deleteValueBlock && m_attribute && m_index >= 0 && m_index < m_attribute->attrValueList.size())
            deleteValueBlock(m_attribute->attrValueList.at(m_index));
    });
}

// Must be called before the chip is of use: until then the index is -1 and both buttons ignore
// clicks.
void ECGSSpecificationsValueView::setSpecificationsValue(const ECGSSpecificationsModelPtr &attribute, qsizetype index)
{
    m_attribute = attribute;
    m_index = index;
    const ECGSSpecificationsValueModel value = specificationsValueModel();
    m_valueBtn->setText(value.value);
    m_deletebtn->setVisible(value.isCustomDefined != 0);
    updateLook();
}

// Returns a copy, or a default-made value when there is no record or the index is outside the
// list. With three values, index 3 already gives the default.
ECGSSpecificationsValueModel ECGSSpecificationsValueView::specificationsValueModel() const
{
    if (!m_attribute || m_index < 0 || m_index >= m_attribute->attrValueList.size())
        return {};
    return m_attribute->attrValueList.at(m_index);
}

void ECGSSpecificationsValueView::updateLook()
{
    const bool chosen = specificationsValueModel().isSelect;
    const QColor background = QNStyleKit::theme(chosen ? "kMain_one&0.05" : "kAssist_sex");
    const QColor text = QNStyleKit::theme(chosen ? "kMain_one" : "kMain_two");
    // An unchosen chip gets a border in its background colour rather than none, so the box keeps
    // its size when the choice flips.
    const QColor border = chosen ? QNStyleKit::theme("kMain_one") : background;
    // The HexArgb form carries the alpha channel into the style sheet; the plain colour name would
    // drop it and turn a translucent background solid.
    m_valueBtn->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %3; border-radius: 4px; padding: 0 6px; }")
            .arg(text.name(QColor::HexArgb), background.name(QColor::HexArgb), border.name(QColor::HexArgb)));
    m_selectImageView->setVisible(chosen);
}

void ECGSSpecificationsValueView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The chip keeps the frame it was made with.
    if (geometry() != m_myframe)
        setGeometry(m_myframe);
    // A 120 by 53 tile gives a chip at (5, 8) of 110 by 37. QRect::right() is left + width - 1,
    // here 114, hence the + 1 below: the 14 pixel mark starts at x 101 and ends flush with the
    // chip's edge at 114.
    const QRect chip(kValueChipMarginX, kValueChipMarginY, width() - 2 * kValueChipMarginX, height() - 2 * kValueChipMarginY);
    m_valueBtn->setGeometry(chip);
    m_selectImageView->setGeometry(chip.right() - kValueChipMarkSide + 1, chip.bottom() - kValueChipMarkSide + 1,
                                   kValueChipMarkSide, kValueChipMarkSide);
    // Centred on the chip's top right corner, so it overlaps the chip button and has to be on top
    // to receive clicks there.
    m_deletebtn->setGeometry(chip.right() - kValueChipDeleteSide / 2, chip.top() - kValueChipDeleteSide / 2,
                             kValueChipDeleteSide, kValueChipDeleteSide);
    m_deletebtn->raise();
}

#include "moc_ECGSSpecificationsValueView.cpp"

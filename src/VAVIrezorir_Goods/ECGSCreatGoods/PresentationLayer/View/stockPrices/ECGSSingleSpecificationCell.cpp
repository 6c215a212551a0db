/*
 * Shows a heading at the left and a flat button with an arrow at the right, both centred on the
 * row's height. The constructor creates and styles them, resizeEvent() places them, and a click
 * passes through btnAction() to whatever callback is set at that moment.
 */
#include "ECGSSingleSpecificationCell.h"

#include "ECGSStockPricesStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
namespace SingleSetRowStyle = ECGSStockPricesStyle;
}

ECGSSingleSpecificationCell::ECGSSingleSpecificationCell(CellStyle style, const QString &reuseIdentifier,
                                                         QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    setShowsSeparator(false);
    // The white Window colour set below is painted only because auto-fill is on.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto *title = new QLabel(QStringLiteral("商品规格"), content);
    title->setFont(SingleSetRowStyle::systemFont(SingleSetRowStyle::kTitleFontSize));
    SingleSetRowStyle::setTextColor(title, SingleSetRowStyle::theme(SingleSetRowStyle::kTitleColorId));
    m_titleLabel = title;

    m_specificationBtn = new QPushButton(QStringLiteral("添加规格"), content);
    m_specificationBtn->setObjectName(QStringLiteral("specificationBtn"));
    m_specificationBtn->setFlat(true);
    m_specificationBtn->setFocusPolicy(Qt::NoFocus);
    m_specificationBtn->setFont(SingleSetRowStyle::systemFont(14));
    m_specificationBtn->setIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_cell_arrow_right"))));
    m_specificationBtn->setIconSize(QSize(16, 16));
    // Mirroring the button's layout moves the icon from before the title to after it.
    m_specificationBtn->setLayoutDirection(Qt::RightToLeft);
    m_specificationBtn->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; padding-left: 8px; color: %1; }")
            .arg(SingleSetRowStyle::theme(SingleSetRowStyle::kSubtleColorId).name()));
    connect(m_specificationBtn, &QPushButton::clicked, this, [this] { btnAction(); });
}

ECGSSingleSpecificationCell *ECGSSingleSpecificationCell::cellFromLayout()
{
    auto *cell = new ECGSSingleSpecificationCell(CellStyle::Default,
                                                 QStringLiteral("ECGSSingleSpecificationCell.fixed"));
    // The cell has no parent, so its owner is the caller; the size is a starting value that a
    // later resize may replace.
    cell->resize(375, SingleSetRowStyle::kSingleSetRowHeight);
    return cell;
}

void ECGSSingleSpecificationCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int side = int(SingleSetRowStyle::kSideInset);
    m_titleLabel->setGeometry(side, 0, 120, height());
    // The button keeps its size of 110 by 30 and is centred by the height: in a row 50 high its
    // top is (50 - 30) / 2 = 10. The title needs no such sum, as its label spans the full height.
    m_specificationBtn->setGeometry(width() - side - 110, (height() - 30) / 2, 110, 30);
}

void ECGSSingleSpecificationCell::btnAction()
{
    // Without a callback the click does nothing; calling an empty std::function would throw.
    if (actionblock)
        actionblock();
}

#include "moc_ECGSSingleSpecificationCell.cpp"

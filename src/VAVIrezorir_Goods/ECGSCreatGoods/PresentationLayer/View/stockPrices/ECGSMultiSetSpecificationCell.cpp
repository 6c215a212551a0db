/*
 * Lays out a heading with an edit button above a divider, and three equally wide batch buttons
 * below it. The constructor only creates the children and wires their clicks; their places come
 * from resizeEvent(), which works from the cell's current width. A click runs one of the small
 * inline methods of the class, which calls send() with a fixed number, and send() forwards it to
 * actionblock. The callback is looked up at the moment of the click, so it may be assigned or
 * replaced at any time after construction.
 */
#include "ECGSMultiSetSpecificationCell.h"

#include "ECGSStockPricesStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
namespace MultiSetRowStyle = ECGSStockPricesStyle;

// The sale-attributes button: its title, then the arrow `rightInset` points from its right edge.
QPushButton *specificationsButton(const QString &title, int rightInset, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(MultiSetRowStyle::systemFont(14));
    button->setIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_cell_arrow_right"))));
    button->setIconSize(QSize(16, 16));
    // The arrow after the title.
    button->setLayoutDirection(Qt::RightToLeft);
    // The two arg() calls fill %1 and then %2, so the inset has to come before the colour.
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding-left: %1px; color: %2; }")
                              .arg(rightInset)
                              .arg(MultiSetRowStyle::theme(MultiSetRowStyle::kTitleColorId).name()));
    return button;
}
} // namespace

ECGSMultiSetSpecificationCell::ECGSMultiSetSpecificationCell(CellStyle style, const QString &reuseIdentifier,
                                                             QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    // The row draws its own line between heading and buttons, so the base cell's separator is
    // switched off.
    setShowsSeparator(false);
    auto *title = new QLabel(QStringLiteral("商品规格"), content);
    title->setFont(MultiSetRowStyle::systemFont(MultiSetRowStyle::kTitleFontSize, true));
    MultiSetRowStyle::setTextColor(title, MultiSetRowStyle::theme(MultiSetRowStyle::kTitleColorId));
    m_titleLabel = title;

    m_specificationBtn = specificationsButton(QStringLiteral("编辑规格"), 5, content);
    m_specificationBtn->setObjectName(QStringLiteral("specificationBtn"));
    connect(m_specificationBtn, &QPushButton::clicked, this, [this] { btnAction(); });

    m_line = new QWidget(content);
    // A plain child QWidget paints no background of its own by default; with auto-fill on, it is
    // filled with the palette's Window colour set below.
    m_line->setAutoFillBackground(true);
    QPalette linePalette = m_line->palette();
    linePalette.setColor(QPalette::Window, MultiSetRowStyle::theme(MultiSetRowStyle::kLineColorId));
    m_line->setPalette(linePalette);

    // The order here is a contract: titles, object names, the connections below and the header's
    // accessors all go by the same index (0 sale price, 1 market price, 2 stock). Reordering one
    // list alone would put a caption on the wrong action.
    const QStringList titles{QStringLiteral("批量设置销售价"), QStringLiteral("批量设置市场价"),
                             QStringLiteral("批量设置库存")};
    const QStringList names{QStringLiteral("batchSalePriceBtn"), QStringLiteral("batchOriginalPriceBtn"),
                            QStringLiteral("batchStockBtn")};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(titles[i], content);
        button->setObjectName(names[i]);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(MultiSetRowStyle::systemFont(13));
        // Both %1 markers are replaced by the single arg() call, so border and text share one
        // colour.
        button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 15px; background: white; color: %1; }")
                                  .arg(MultiSetRowStyle::theme(MultiSetRowStyle::kAccentColorId).name()));
        m_batchButtons << button;
    }
    connect(m_batchButtons[0], &QPushButton::clicked, this, [this] { clickBatchSalePriceAction(); });
    connect(m_batchButtons[1], &QPushButton::clicked, this, [this] { clickBatchOriginalPriceAction(); });
    connect(m_batchButtons[2], &QPushButton::clicked, this, [this] { clickLiveBatchStockAction(); });
}

ECGSMultiSetSpecificationCell *ECGSMultiSetSpecificationCell::cellFromLayout()
{
    auto *cell = new ECGSMultiSetSpecificationCell(CellStyle::Default,
                                                   QStringLiteral("ECGSMultiSetSpecificationCell.fixed"));
    // No parent is passed, so the caller has to take ownership. The cell is still hidden here, and
    // Qt delivers the resize event that places the children before it is first shown.
    cell->resize(375, MultiSetRowStyle::kMultiSetRowHeight);
    return cell;
}

void ECGSMultiSetSpecificationCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = width();
    const int side = int(MultiSetRowStyle::kSideInset);
    m_titleLabel->setGeometry(side, 0, 120, 44);
    m_specificationBtn->setGeometry(w - side - 110, 7, 110, 30);
    m_line->setGeometry(side, 44, w - 2 * side, 1);
    const int gap = 8;
    // Integer division drops the remainder, which stays free at the right. With an inset of 15 and
    // a width of 375, bw is (375 - 30 - 16) / 3 = 109; the buttons start at 15, 132 and 249 and
    // end at 358, 2 short of the inset edge at 360.
    const int bw = (w - 2 * side - 2 * gap) / 3;
    for (int i = 0; i < m_batchButtons.size(); ++i)
        m_batchButtons[i]->setGeometry(side + i * (bw + gap), 56, bw, MultiSetRowStyle::kButtonHeight);
}

void ECGSMultiSetSpecificationCell::send(int kind)
{
    // Calling an empty std::function throws std::bad_function_call, so a tap with no callback set
    // is ignored.
    if (actionblock)
        actionblock(kind);
}

#include "moc_ECGSMultiSetSpecificationCell.cpp"

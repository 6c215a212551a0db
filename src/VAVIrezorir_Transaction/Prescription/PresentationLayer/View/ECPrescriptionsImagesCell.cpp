/*
 * Shows a title beside a grid of picture buttons that is rebuilt for each new list of image
 * addresses. setDiseaseImgs gives every button a placeholder and starts its load, and the loader's
 * callback swaps the icon when a picture arrives. Clicks pass through imageAction, which reads the
 * index back from the button and tells the delegate. The grid geometry depends on the screen width
 * and not on the cell, so the static functions work without an instance.
 */
#include "ECPrescriptionsImagesCell.h"

#include "ECPrescriptionDetailStyle.h"
#include "ECPrescriptionImageLoader.h"
#include "QNImageLoader.h"
#include "QNScreen.h"
#include "UIImageView_QNExtension.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace {
namespace ECPrescriptionsImagesCellInternal {
// Falls back to 375 when the screen reports no width, so the column arithmetic does not start from
// zero.
double screenWidth()
{
    const double width = QNScreen::mainScreenWidth();
    return width > 0 ? width : 375.0;
}

// The picture's area right of the title, from the cell's left edge.
constexpr int kAreaLeft = 15 + 60 + 10;

QIcon iconOf(const QImage &image)
{
    return QIcon(QPixmap::fromImage(image));
}
} // namespace ECPrescriptionsImagesCellInternal
} // namespace

ECPrescriptionsImagesCell::ECPrescriptionsImagesCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECPrescriptionDetailStyle;
    m_titlLabel = new QLabel(QStringLiteral("病症图片"), contentView());
    m_titlLabel->setObjectName(QStringLiteral("titlLabel"));
    m_titlLabel->setFont(systemFont(kGridTitleFont));
    setTextColor(m_titlLabel, theme(kMainThreeId));
    m_imageBgView = new QWidget(contentView());
    m_imageBgView->setObjectName(QStringLiteral("imageBgView"));
    setShowsSeparator(false);
}

double ECPrescriptionsImagesCell::areaWidth()
{
    return ECPrescriptionsImagesCellInternal::screenWidth() - ECPrescriptionDetailStyle::kGridInsets;
}

// Columns count from the right and rows from the top. For an area 280 wide with four 40-point
// columns, the gap is (280 - 160) / 3 = 40: index 0 sits at x 240, index 3 at x 0, and index 5 in
// the second row at x 160, y 50.
QRectF ECPrescriptionsImagesCell::frameOfImage(int index)
{
    using namespace ECPrescriptionDetailStyle;
    const double area = areaWidth();
    const double gap = (area - kGridColumns * kGridSide) / (kGridColumns - 1);
    const double x = area - (kGridSide + gap) * (index % kGridColumns) - kGridSide;
    const double y = (kGridSide + kGridRowGap) * (index / kGridColumns);
    return QRectF(x, y, kGridSide, kGridSide);
}

double ECPrescriptionsImagesCell::heightForCount(int count)
{
    using namespace ECPrescriptionDetailStyle;
    // Rounds up to whole rows: 4 pictures give 1 row, 5 give 2, and 0 gives 0.
    const int rows = (count + kGridColumns - 1) / kGridColumns;
    const double grid = rows > 0 ? rows * (kGridSide + kGridRowGap) - kGridRowGap : 0;
    // The title line needs its own height even without pictures.
    return kGridTop + qMax(grid, 20.0) + kGridBottom;
}

void ECPrescriptionsImagesCell::setDiseaseImgs(const QStringList &images)
{
    m_diseaseImgs = images;
    // Deleting the old buttons also nulls the guarded pointers their pending loads captured, so a
    // late picture from the cell's earlier use cannot land on a new button.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    const QImage placeholder = UIImageView_QNExtension::defaultPlaceholder();
    QNImageLoader *loader = ECPrescriptionImageLoader::shared();
    for (int i = 0; i < images.size(); ++i) {
        auto *button = new QPushButton(m_imageBgView);
        button->setObjectName(QStringLiteral("diseaseImage%1").arg(i));
        // imageAction reads this index back, so it must match the picture's position in
        // m_diseaseImgs.
        button->setProperty("tag", i);
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; background: transparent; }"));
        const QRect frame = frameOfImage(i).toRect();
        button->setGeometry(frame);
        button->setIconSize(frame.size());
        button->setIcon(ECPrescriptionsImagesCellInternal::iconOf(placeholder));
        QPointer<QPushButton> target(button);
        // A failed load keeps the placeholder.
        loader->load(QUrl(images.at(i)), button, [target](const QImage &image, const QString &) {
            if (target && !image.isNull())
                target->setIcon(ECPrescriptionsImagesCellInternal::iconOf(image));
        });
        QPointer<ECPrescriptionsImagesCell> self(this);
        connect(button, &QPushButton::clicked, this, [self, target] {
            if (self && target)
                self->imageAction(target);
        });
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        button->show();
        m_buttons.append(button);
    }
    // Same row arithmetic as heightForCount, which the cell's height relies on; change both
    // together. Five pictures give 2 * 50 - 10 = 90, as the last row has no gap below it.
    const int rows = (int(images.size()) + ECPrescriptionDetailStyle::kGridColumns - 1) / ECPrescriptionDetailStyle::kGridColumns;
    m_imageBgViewHeight = rows > 0 ? rows * (ECPrescriptionDetailStyle::kGridSide + ECPrescriptionDetailStyle::kGridRowGap)
                                         - ECPrescriptionDetailStyle::kGridRowGap
                                   : 0;
    // The area's height may have changed without the cell being resized, so no resize event can be
    // counted on to apply it.
    layoutCell();
}

void ECPrescriptionsImagesCell::imageAction(QPushButton *button)
{
    if (delegate && button)
        delegate->imagesCellAction(this, button->property("tag").toInt(), m_diseaseImgs);
}

void ECPrescriptionsImagesCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutCell();
}

void ECPrescriptionsImagesCell::layoutCell()
{
    using namespace ECPrescriptionDetailStyle;
    m_titlLabel->setGeometry(kGridTitleLeft, kGridTop, 60 + 10, 20);
    m_imageBgView->setGeometry(ECPrescriptionsImagesCellInternal::kAreaLeft, kGridTop, int(areaWidth()),
                               int(m_imageBgViewHeight));
}

#include "moc_ECPrescriptionsImagesCell.cpp"

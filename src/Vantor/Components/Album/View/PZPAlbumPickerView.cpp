/*
 * Slides a list of albums in and out over a page and hands the chosen album to that page. The
 * owner fills albumArr first; show() then measures the list from the number of albums, puts it one
 * list height above its resting place and lets slide() bring it down, while the table asks this
 * class for its cells. A chosen row ends in didSelectRow(), a press beside the list in
 * mousePressEvent(); both report through changeTitleBlock and call hide(). The closing slide
 * deletes the object, so a pointer kept to it must not be used afterwards.
 */
#include "PZPAlbumPickerView.h"

#include "PZAnimationClock.h"
#include "PZPMediaStyle.h"
#include "QNBaseViewController.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNTableViewCell.h"
#include "UIScreen_PZ.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace {

// One value for the whole process, 0 until the first show(). show() writes it and slide() reads
// it, so the distance of the slide matches the height the table was given.
double &albumListTranslationY()
{
    static double translation = 0;
    return translation;
}

const QString kAlbumCellId = QStringLiteral("PZPAlbumCell");

// Takes the bare hex digits: "242424" becomes the colour #242424.
QColor albumColour(const char *hex) { return QColor(QLatin1Char('#') + QLatin1String(hex)); }

// A row: the cover (55 × 55), the name in white and "  (count)" in grey, the choice's badge
// 24 points from the right edge; the list's colour, 242424 while touched.
class PZPAlbumCell : public QNTableViewCell
{
public:
    PZPAlbumCell() : QNTableViewCell(CellStyle::Default, kAlbumCellId)
    {
        setObjectName(QStringLiteral("pzp_albumCell"));
        // The touched look comes from paintEvent() below, which picks the ground by
        // isHighlighted().
        setSelectionStyle(SelectionStyle::None);
        setShowsSeparator(false);
        auto *layout = new QHBoxLayout(contentView());
        layout->setContentsMargins(0, 0, 24, 0);
        layout->setSpacing(10);
        m_cover = new QLabel(contentView());
        m_cover->setObjectName(QStringLiteral("pzp_albumCover"));
        m_cover->setFixedSize(PZPAlbumPickerView::kRowHeight, PZPAlbumPickerView::kRowHeight);
        m_cover->setScaledContents(true);
        m_title = albumText(QStringLiteral("pzp_albumTitle"), PZPMediaStyle::kAlbumName);
        m_count = albumText(QStringLiteral("pzp_albumCount"), PZPMediaStyle::kAlbumCount);
        m_badge = new QLabel(contentView());
        m_badge->setObjectName(QStringLiteral("pzp_albumBadge"));
        m_badge->setAlignment(Qt::AlignCenter);
        m_badge->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(PZPMediaStyle::kAlbumName)));
        layout->addWidget(m_cover);
        layout->addWidget(m_title);
        layout->addWidget(m_count);
        // The stretch takes up the free width, so the badge stays at the right margin however
        // short the name is.
        layout->addStretch(1);
        layout->addWidget(m_badge, 0, Qt::AlignVCenter);
    }

    // Cells are recycled, so every label must be set or cleared here; a part left alone would
    // still show the album that used the cell before.
    void fill(const PZPAlbumModel &album)
    {
        const int side = PZPAlbumPickerView::kRowHeight;
        // The cover is read from the first item's file, which works for a photo only. An empty
        // album, or one that starts with a video, gets a cleared cover.
        if (!album.models.isEmpty() && !album.models.first().video)
            m_cover->setPixmap(QPixmap(album.models.first().filePath).scaled(side, side, Qt::KeepAspectRatioByExpanding));
        else
            m_cover->clear();
        m_title->setText(album.name);
        m_count->setText(QStringLiteral("  (%1)").arg(album.count));
        // A choice of 3 shows "3"; with none chosen the badge is emptied and hidden rather than
        // showing "0".
        m_badge->setText(album.selectedCount > 0 ? QString::number(album.selectedCount) : QString());
        m_badge->setVisible(album.selectedCount > 0);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), albumColour(isHighlighted() ? PZPMediaStyle::kAlbumSelected : PZPMediaStyle::kAlbumList));
    }

private:
    // The name in white, then two spaces and the count in grey, both in 16 points.
    QLabel *albumText(const QString &name, const char *color)
    {
        auto *label = new QLabel(contentView());
        label->setObjectName(name);
        QFont font = label->font();
        font.setPixelSize(16);
        label->setFont(font);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, albumColour(color));
        label->setPalette(pal);
        // A style sheet of a page around the list would otherwise draw the text in its own colour.
        label->setStyleSheet(QStringLiteral("color: #%1; background: transparent;").arg(QLatin1String(color)));
        return label;
    }

    QLabel *m_cover = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_badge = nullptr;
};

} // namespace

PZPAlbumPickerView::PZPAlbumPickerView(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PZPAlbumPickerView"));
    setProperty("tag", kTag);
    setGeometry(frame);
    // Lets the page beneath show through the partly transparent black that paintEvent() draws.
    setAttribute(Qt::WA_TranslucentBackground);
    // Builds the table at once, because slide() uses m_tableView directly without going through
    // the getter.
    tableView();
}

PZPAlbumPickerView::~PZPAlbumPickerView() = default;

double PZPAlbumPickerView::tableViewTranslationY() { return albumListTranslationY(); }

// Looks only at direct children, and passes over a list that is already sliding out, so a caller
// can open a new one while the old one is still leaving.
PZPAlbumPickerView *PZPAlbumPickerView::openIn(const QWidget *view)
{
    if (!view)
        return nullptr;
    for (auto *picker : view->findChildren<PZPAlbumPickerView *>(Qt::FindDirectChildrenOnly)) {
        if (picker->property("tag").toInt() == kTag && !picker->m_hiding)
            return picker;
    }
    return nullptr;
}

// Made on the first call and owned by this widget as its child. It starts with no size; show()
// gives it its real geometry.
QNTableView *PZPAlbumPickerView::tableView()
{
    if (!m_tableView) {
        m_tableView = new QNTableView(QNTableView::Style::Plain, this);
        m_tableView->setObjectName(QStringLiteral("pzp_albumTable"));
        m_tableView->setGeometry(0, 0, 0, 0);
        m_tableView->setFrameShape(QFrame::NoFrame);
        m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_tableView->setRowHeight(kRowHeight);
        // The list's dark ground; no rows below the last album, so no separators there.
        QPalette palette = m_tableView->palette();
        palette.setColor(QPalette::Base, albumColour(PZPMediaStyle::kAlbumList));
        palette.setColor(QPalette::Window, albumColour(PZPMediaStyle::kAlbumList));
        m_tableView->setPalette(palette);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
    }
    return m_tableView;
}

QNTableViewCell *PZPAlbumPickerView::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // The cast relies on kAlbumCellId being used for PZPAlbumCell alone; another cell type under
    // the same identifier would break it.
    auto *cell = static_cast<PZPAlbumCell *>(table->dequeueReusableCellWithIdentifier(kAlbumCellId));
    if (!cell)
        cell = new PZPAlbumCell;
    // A row outside albumArr still gets a cell, since the table expects one back, but nothing is
    // read from the array.
    if (indexPath.row >= 0 && indexPath.row < albumArr.size())
        cell->fill(albumArr.at(indexPath.row));
    return cell;
}

void PZPAlbumPickerView::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    didSelectRow(indexPath.row);
}

// Starts at the parent, so the result depends on where show() has put the list. The nearest page
// wins even if it is not a grid page; didSelectRow() then finds no grid and only reports the name.
QWidget *PZPAlbumPickerView::currentController() const
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<QNBaseViewController *>(w) || dynamic_cast<PZPAlbumGridPage *>(w))
            return w;
    }
    return nullptr;
}

void PZPAlbumPickerView::show(QWidget *view)
{
    if (!view)
        return;
    // Changing the parent hides a widget in Qt, hence the explicit QWidget::show() further down.
    // It also has to come before currentController(), which walks up from the new parent.
    setParent(view);
    const double h = double(albumArr.size()) * kRowHeight;
    // Five albums need 5 × 55 = 275 points and get them. Twenty would need 1100; in a view 800
    // high the list is held to 800 - 150 = 650 and scrolls, leaving page to touch below it.
    const double listHeight = h >= height() ? height() - 150 : h;
    // The resting place is below the status bar and, if the page has a visible navigation bar,
    // below that too: 20 + 44 gives 64.
    double top = UIScreen_PZ::statusBarFrameHeight();
    if (QWidget *page = currentController()) {
        if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(page)) {
            if (navigation->navigationBar() && navigation->navigationBar()->isVisible())
                top += navigation->navigationBar()->height();
        }
    }
    m_listTop = top;
    albumListTranslationY() = listHeight;
    QNTableView *table = tableView();
    // Starts out of place by its full height: with a top of 64 and a height of 275 the table
    // begins at y = -211 and slides to 64.
    table->setGeometry(0, int(top - listHeight), width(), int(listHeight));
    table->reloadData();
    QWidget::show();
    raise();
    table->show();
    slide(true);
}

void PZPAlbumPickerView::slide(bool down)
{
    // A slide stopped midway does not emit finished, so the old one's ending does not run. The new
    // slide starts from the present position and dimming, which avoids a jump when the list is
    // closed while still opening.
    if (m_slide)
        m_slide->stop();
    const double translation = albumListTranslationY();
    const double startDim = m_dim;
    const int startY = m_tableView->y();
    const int endY = int(down ? m_listTop : m_listTop - translation);
    const double endDim = down ? 0.8 : 0;
    // Moves list and dimming by the same fraction: halfway through an opening from 0 the dimming
    // is 0.4.
    auto apply = [this, startDim, endDim, startY, endY](double t) {
        m_dim = startDim + (endDim - startDim) * t;
        m_tableView->move(0, int(startY + (endY - startY) * t));
        update();
    };
    auto finish = [this, down] {
        if (down)
            return;
        // The qualified name is needed, as this class's own hide() would return at once because
        // m_hiding is set. Deletion is deferred because this can run inside a signal of the
        // animation, which is a child of this widget.
        QWidget::hide();
        deleteLater();
    };
    const int duration = PZAnimationClock::milliseconds(0.25);
    // With no duration the end state is applied at once, and a closing list is hidden before
    // hide() returns.
    if (duration <= 0) {
        apply(1);
        finish();
        return;
    }
    auto *slide = new QVariantAnimation(this);
    slide->setStartValue(0.0);
    slide->setEndValue(1.0);
    slide->setDuration(duration);
    // The list's slide and the dim both run evenly, as the picker asks: no ease at either end.
    slide->setEasingCurve(QEasingCurve::Linear);
    connect(slide, &QVariantAnimation::valueChanged, this, [apply](const QVariant &value) { apply(value.toDouble()); });
    connect(slide, &QVariantAnimation::finished, this, finish);
    m_slide = slide;
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void PZPAlbumPickerView::hide()
{
    if (m_hiding)
        return;
    // Set before the slide and not reset: from here on presses and rows are ignored, openIn()
    // skips this list, and a second hide() does nothing.
    m_hiding = true;
    slide(false);
}

void PZPAlbumPickerView::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from going on to the page behind, also while the list is
    // closing.
    event->accept();
    if (m_hiding)
        return;
    if (changeTitleBlock)
        changeTitleBlock(QString());
    hide();
}

void PZPAlbumPickerView::didSelectRow(int row)
{
    if (row < 0 || row >= albumArr.size() || m_hiding)
        return;
    // A copy, so the album stays valid even if the grid page or the title callback changes
    // albumArr.
    const PZPAlbumModel album = albumArr.at(row);
    if (auto *grid = dynamic_cast<PZPAlbumGridPage *>(currentController())) {
        // The page gets its columns and album first, then fetches if it does so itself, and
        // reloads last, so that the reload works from the new album.
        grid->setColumnNumber(4);
        grid->setAlbumModel(album);
        if (grid->offersFetchAssetModels())
            grid->fetchAssetModels();
        grid->reloadPhotoGrid();
    }
    if (changeTitleBlock)
        changeTitleBlock(album.name);
    hide();
}

void PZPAlbumPickerView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor dim(Qt::black);
    dim.setAlphaF(float(m_dim));
    painter.fillRect(rect(), dim);
}

#include "moc_PZPAlbumPickerView.cpp"

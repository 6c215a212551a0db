/*
 * Shows titled sections that fold and unfold, in a scroll area without bars. The fold state lives
 * in the items: reloadData() goes through them, buildSection() makes a header and takes rows from
 * a pool or makes new ones, and placeSections() stacks everything from the top. A header's arrow
 * flips its item's isFold and calls toggleSection(), which remakes that one section with a fade.
 * m_headers and m_rows run parallel to m_dataArray, and takeSection() must empty a slot before
 * buildSection() fills it, or the old widgets would stay on screen. Headers and rows share one
 * line widget, PZFoldContentView, which lays out icons, texts and arrow.
 */
#include "PZFoldView.h"

#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "QNImageAsset.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UILabel_PZ.h"
#include "UIView_PZ.h"
#include "PZUIComponentsStyle.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
double foldMaxX(const QRectF &frame) { return frame.x() + frame.width(); }

void foldSetFrame(QWidget *view, const QRectF &frame)
{
    view->setGeometry(frame.toRect());
}

// The table's fade row animation on one view; `done` runs on a later turn once it has ended.
void foldFade(QWidget *view, double from, double to, int ms, std::function<void()> done)
{
    // The view owns the effect and the effect owns the animation, so deleting the view or removing
    // the effect ends the fade and frees both. A view holds one effect: a fade started on a view
    // that is still fading replaces the earlier one.
    auto *effect = new QGraphicsOpacityEffect(view);
    // Set before the animation starts, so that a view fading in is not painted at full strength
    // first.
    effect->setOpacity(from);
    view->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(ms);
    fade->setEasingCurve(PZAnimationClock::easeInOut());
    fade->setStartValue(from);
    fade->setEndValue(to);
    // Queued: removing the effect deletes this animation.
    QObject::connect(fade, &QAbstractAnimation::finished, view,
                     [view, done] { QMetaObject::invokeMethod(view, done, Qt::QueuedConnection); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
} // namespace

// ---- line -----------------------------------------------------------------------------------

PZFoldContentView::PZFoldContentView(const QRectF &frame, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame.toRect());
    const double h = frame.height();

    m_leftImgeView = new PZImageView(this);
    foldSetFrame(m_leftImgeView, QRectF(15, 10.5, 15, 15));

    m_titleLabel = new PZLabel(QRectF(), this);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setBackgroundColor(std::nullopt);

    m_rightImgeView = new PZImageView(this);
    foldSetFrame(m_rightImgeView, QRectF(0, 10.5, 15, 15));

    m_subTitleLabel = new PZLabel(QRectF(), this);
    m_subTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_subTitleLabel->setBackgroundColor(std::nullopt);

    // The subtitle has no frame yet, so the arrow starts at x 10; the first update moves it.
    m_arrowBtn = new PZButton(QRectF(foldMaxX(m_subTitleLabel->frame()) + 10, 0, h, h), this);
    UIView_PZ::setBackgroundColor(m_arrowBtn, std::nullopt);
    // Checked means folded: buildSection() passes isFold to setArrowSelected(), and the checked
    // state shows the down arrow.
    m_arrowBtn->setCheckable(true);
    // The button holds one image: the one of its state, which follows every change of it.
    connect(m_arrowBtn, &QAbstractButton::toggled, m_arrowBtn, [button = m_arrowBtn](bool selected) {
        button->setImage(QNImageAsset::imageNamed(selected ? QStringLiteral("pzui_icon_arrow_black_down")
                                                           : QStringLiteral("pzui_icon_arrow_black_up")));
    });
    // toggled comes only with a change, so the picture of the starting state has to be set by
    // hand.
    m_arrowBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("pzui_icon_arrow_black_up")));

    // Gets no frame here; the row or header that holds this line widget places it.
    m_lineImageView = new QWidget(this);
    UIView_PZ::setBackgroundColor(m_lineImageView, QBrush(UIColor_PZ::shex(PZUIComponentsStyle::kFoldLineColor)));
}

void PZFoldContentView::setArrowSelected(bool selected)
{
    m_arrowBtn->setChecked(selected);
}

// Lays the line out from left to right, each frame starting from the right edge of the one before,
// so the order of steps matters. It uses the widget's present size, which must be right before the
// call. With width 320, height 41, a left icon and a title 60 wide: title 36 to 106, right icon
// 111 to 126, subtitle 131 to 275, arrow 275 to 316.
void PZFoldContentView::update(const QString &title, const std::optional<QString> &subTitle, const QImage &leftImage,
                               const QImage &rightImage)
{
    const double w = width();
    const double h = height();
    m_titleLabel->setText(title);
    m_subTitleLabel->setText(subTitle.value_or(QString()));
    m_leftImgeView->setImage(leftImage);
    m_rightImgeView->setImage(rightImage);

    // Measured after setText(), since the width is taken from the label itself.
    const double tw = UILabel_PZ::titleSize(m_titleLabel).width();
    if (!leftImage.isNull()) {
        foldSetFrame(m_leftImgeView, QRectF(15, 10.5, 15, 15));
        m_titleLabel->setFrame(QRectF(36, 0, tw + 10, h));
    } else {
        m_titleLabel->setFrame(QRectF(15, 0, tw + 10, h));
    }
    // The right icon's room and its gaps are kept with or without an icon.
    const QRectF right(foldMaxX(m_titleLabel->frame()) + 5, 10.5, 15, 15);
    foldSetFrame(m_rightImgeView, right);
    // A title too wide for the line leaves the subtitle no room rather than a negative width.
    const double subX = foldMaxX(right) + 5;
    // The 45 points left free on the right are for the arrow, which starts where the subtitle
    // ends.
    m_subTitleLabel->setFrame(QRectF(subX, 0, std::max(0.0, w - subX - 45), h));
    m_arrowBtn->setFrame(QRectF(foldMaxX(m_subTitleLabel->frame()), 0, h, h));
}

// ---- row and header --------------------------------------------------------------------------

PZFoldViewCell::PZFoldViewCell(const QRectF &frame, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame.toRect());
    m_foldContentView = new PZFoldContentView(QRectF(0, 0, frame.width(), frame.height()), this);
}

QString PZFoldViewCell::reuseIdentifier() { return QStringLiteral("PZFoldViewCell_ReuseIdentifier"); }

void PZFoldViewCell::update(const QString &title, const std::optional<QString> &subTitle, const QImage &leftImage,
                            const QImage &rightImage)
{
    const double w = width();
    const double h = height();
    // The line's own update() reads its width and height, so it is brought to the row's size
    // first.
    m_foldContentView->setGeometry(0, 0, int(w), int(h));
    m_foldContentView->arrowBtn()->hide();
    foldSetFrame(m_foldContentView->lineImageView(), QRectF(15, h - 1, w - 30, 1));
    m_foldContentView->update(title, subTitle, leftImage, rightImage);
    // A row has no arrow: the subtitle reaches 15 points from the right edge.
    PZLabel *sub = m_foldContentView->subTitleLabel();
    // Moved, not widened: in a row 320 wide, a subtitle at 131 to 275 goes to 161 to 305. This has
    // to follow the line's update(), which sets the frame afresh each time; without that reset the
    // shift would add up whenever a row is reused.
    sub->setFrame(sub->frame().translated(30, 0));
}

PZFoldSectionView::PZFoldSectionView(const QRectF &frame, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame.toRect());
    m_foldContentView = new PZFoldContentView(QRectF(0, 0, frame.width(), frame.height()), this);
    foldSetFrame(m_foldContentView->lineImageView(), QRectF(15, 40, frame.width() - 30, 1));
}

QString PZFoldSectionView::reuseIdentifier() { return QStringLiteral("PZFoldSectionView_ReuseIdentifier"); }

void PZFoldSectionView::update(const QString &title, const std::optional<QString> &subTitle, const QImage &leftImage,
                               const QImage &rightImage)
{
    m_foldContentView->setGeometry(0, 0, width(), height());
    m_foldContentView->update(title, subTitle, leftImage, rightImage);
}

// ---- the fold view --------------------------------------------------------------------------

PZFoldView::PZFoldView(const QRect &frame, QWidget *parent)
    : QWidget(parent)
    , m_unfoldItemFont(UIFont_PZ::defoutFont())
    , m_unfoldItemTextColor(UIColor_PZ::shex(PZUIComponentsStyle::kFoldUnfoldItemTextColor))
    , m_foldItemFont(UIFont_PZ::defoutFont())
    , m_foldItemTextColor(UIColor_PZ::shex(PZUIComponentsStyle::kFoldFoldItemTextColor))
{
    // Makes no table yet. Without initUI() a reload still creates one, but it has no parent and
    // does not appear in this view.
    setGeometry(frame);
}

PZFoldView::PZFoldView(const QRect &frame, const QList<PZFoldItemPtr> &items, QWidget *parent)
    : PZFoldView(frame, parent)
{
    initUI();
    reloadDataArray(items);
}

PZFoldView::~PZFoldView()
{
    // A table made but never added to the view (no initUI) is still ours.
    if (m_mainTableView && m_mainTableView->parentWidget() != this)
        delete m_mainTableView;
}

QScrollArea *PZFoldView::mainTableView()
{
    // Made on first use and left without a parent. initUI() puts it into the view, and the
    // parentWidget() tests in the destructor and in resizeEvent() tell the two states apart.
    if (!m_mainTableView) {
        m_mainTableView = new QScrollArea;
        m_mainTableView->setGeometry(rect());
        m_mainTableView->setFrameShape(QFrame::NoFrame);
        // Scrolled by wheel or drag, without bars, as on a phone.
        m_mainTableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_mainTableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The scroll area must not size the content, because placeSections() does.
        m_mainTableView->setWidgetResizable(false);
        m_mainTableView->setAutoFillBackground(false);
        m_mainTableView->viewport()->setAutoFillBackground(false);
        m_tableContent = new QWidget;
        m_tableContent->setAutoFillBackground(false);
        m_mainTableView->setWidget(m_tableContent);
    }
    return m_mainTableView;
}

void PZFoldView::initUI()
{
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    QScrollArea *table = mainTableView();
    table->setParent(this);
    table->setGeometry(rect());
    table->show();
}

void PZFoldView::reloadDataArray(const QList<PZFoldItemPtr> &items)
{
    // The list is copied but its pointers lead to the caller's items, so folding a section changes
    // isFold there and a later reload keeps it.
    m_dataArray = items;
    mainTableView();
    reloadData();
}

int PZFoldView::numberOfRowsInSection(int section) const
{
    if (section < 0 || section >= m_dataArray.size() || !m_dataArray.at(section))
        return 0;
    const PZFoldItemPtr &item = m_dataArray.at(section);
    // Folding does no more than make this zero; the row items stay in place for the next
    // unfolding.
    return item->isFold ? 0 : int(item->items.size());
}

// Null for an index out of range and for a null section. Toggles and reloads replace the header,
// so the pointer should not be kept across them.
PZFoldSectionView *PZFoldView::headerViewForSection(int section) const
{
    return section >= 0 && section < m_headers.size() ? m_headers.at(section) : nullptr;
}

QList<PZFoldViewCell *> PZFoldView::cellsInSection(int section) const
{
    return section >= 0 && section < m_rows.size() ? m_rows.at(section) : QList<PZFoldViewCell *>();
}

void PZFoldView::reloadData()
{
    // buildSection() parents its widgets to m_tableContent, which exists only once the table has
    // been made.
    mainTableView();
    // Headers are made anew; a toggle may be running in one of them, so they go on the next turn.
    for (int s = 0; s < m_headers.size(); ++s)
        takeSection(s);
    // Cleared only after takeSection() has gone through the old slots, whose number may differ
    // from that of the new data.
    m_headers.clear();
    m_rows.clear();
    for (int s = 0; s < m_dataArray.size(); ++s) {
        // Both slots must exist before buildSection(), which writes to them by index.
        m_headers.append(nullptr);
        m_rows.append(QList<PZFoldViewCell *>());
        buildSection(s);
    }
    placeSections();
}

void PZFoldView::takeSection(int section)
{
    // A header cannot be handed on to another section as it stands, since its arrow's action holds
    // one item and one section number. Rows carry no such tie, so they are hidden and pooled; they
    // stay children of m_tableContent, which deletes them in the end.
    if (PZFoldSectionView *header = m_headers.value(section)) {
        header->hide();
        header->deleteLater();
    }
    m_headers[section] = nullptr;
    for (PZFoldViewCell *cell : std::as_const(m_rows[section])) {
        cell->hide();
        m_reusableCells.append(cell);
    }
    m_rows[section].clear();
}

void PZFoldView::buildSection(int s)
{
    const PZFoldItemPtr item = m_dataArray.at(s);
    if (!item) // a null section shows nothing
        return;
    // The table spans the fold view; its viewport may not be laid out yet.
    const double w = width();
    auto *header = new PZFoldSectionView(QRectF(0, 0, w, 41), m_tableContent);
    header->update(item->title, item->subTitle, item->leftImage, item->rightImage);
    foldSetFrame(header->foldContentView()->lineImageView(), QRectF(15, 40, w - 30, 1));
    header->foldContentView()->setArrowSelected(item->isFold);
    // The action keeps its own copy of the item pointer but only a weak one to the view, so it
    // does not rely on the view outliving it. The number s stays right because reloadDataArray()
    // makes all headers anew for a new list.
    QPointer<PZFoldView> weak(this);
    header->foldContentView()->arrowBtn()->setActionBlock([weak, item, s](PZButton *, int) {
        // Flipped before the rebuild, which reads isFold to learn how many rows to make and how
        // the arrow stands.
        item->isFold = !item->isFold;
        if (weak)
            weak->toggleSection(s);
    });
    header->show();
    m_headers[s] = header;

    // Only the section's own rows show; their children never do.
    QList<PZFoldViewCell *> cells;
    const int rows = numberOfRowsInSection(s);
    for (int r = 0; r < rows; ++r) {
        const PZFoldItemPtr row = item->items.at(r);
        // A null row leaves no gap, so after it a cell's index in m_rows is lower than its row
        // number in the item. With rows A, null, B, the cell for B has index 1.
        if (!row)
            continue;
        PZFoldViewCell *cell = m_reusableCells.isEmpty() ? new PZFoldViewCell(QRectF(0, 0, w, rowHeight), m_tableContent)
                                                         : m_reusableCells.takeLast();
        // A pooled row may date from another width of the view, and update() lays out by the
        // present size, so the resize comes first.
        cell->resize(int(w), int(rowHeight));
        cell->update(row->title, row->subTitle, row->leftImage, row->rightImage);
        PZFoldContentView *line = cell->foldContentView();
        for (PZLabel *label : {line->titleLabel(), line->subTitleLabel()}) {
            label->setFont(m_foldItemFont);
            label->setTextColor(m_foldItemTextColor);
        }
        cell->show();
        cells.append(cell);
    }
    m_rows[s] = cells;
}

void PZFoldView::placeSections()
{
    const double w = width();
    double y = 0;
    for (int s = 0; s < m_headers.size(); ++s) {
        PZFoldSectionView *header = m_headers.at(s);
        // A null section takes no room, not even the small gap below.
        if (!header)
            continue;
        header->setGeometry(0, int(std::lround(y)), int(w), int(headerHeight));
        y += headerHeight;
        for (PZFoldViewCell *cell : std::as_const(m_rows.at(s))) {
            cell->setGeometry(0, int(std::lround(y)), int(w), int(rowHeight));
            y += rowHeight;
        }
        // y stays unrounded, so these tenths add up: after ten sections the next header starts
        // about one point lower than the heights alone would put it. Each widget's place is
        // rounded separately from this sum.
        y += 0.1;
    }
    // Rounded up so that the last fraction of a point can be scrolled to; an empty list still gets
    // a content of 1 by 1.
    m_tableContent->resize(std::max(1, int(w)), std::max(1, int(std::ceil(y))));
}

void PZFoldView::toggleSection(int section)
{
    // Only this section is made again, with the table's fade: its rows that go fade out where
    // they were, its header and the rows that come fade in; the other sections keep their
    // header and rows (their state lives in their items) and only move.
    if (section < 0 || section >= m_dataArray.size() || m_headers.size() != m_dataArray.size()) {
        // Slots that do not match the data cannot be replaced by index, so everything is built
        // again.
        reloadData();
        return;
    }
    const int ms = PZAnimationClock::milliseconds(kFadeSeconds);
    // With a duration of zero the section is swapped at once, without pictures or effects.
    if (ms > 0) {
        for (PZFoldViewCell *cell : std::as_const(m_rows[section])) {
            auto *ghost = new QLabel(m_tableContent);
            // Grabbed before takeSection() hides the row and pools it. buildSection() may put that
            // same row to use again right away, so a picture has to do the fading out. The picture
            // is not in m_rows, so placeSections() leaves it alone.
            ghost->setPixmap(cell->grab());
            ghost->setGeometry(cell->geometry());
            ghost->show();
            foldFade(ghost, 1.0, 0.0, ms, [ghost] { ghost->deleteLater(); });
        }
    }
    // Empty the slot, fill it by the new fold state, then move everything: the sections below can
    // only be placed once the new number of rows is known.
    takeSection(section);
    buildSection(section);
    placeSections();
    if (ms <= 0)
        return;
    QList<QWidget *> coming;
    // A null item has no header, which leaves nothing to fade in.
    if (PZFoldSectionView *header = m_headers.at(section))
        coming << header;
    for (PZFoldViewCell *cell : std::as_const(m_rows[section]))
        coming << cell;
    for (QWidget *view : std::as_const(coming)) {
        QPointer<QWidget> faded(view);
        foldFade(view, 0.0, 1.0, ms, [faded] {
            // Setting no effect deletes the old one together with its animation, and the view is
            // painted directly again.
            if (faded)
                faded->setGraphicsEffect(nullptr);
        });
    }
}

void PZFoldView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize can arrive before any table was asked for.
    if (!m_mainTableView)
        return;
    m_mainTableView->setGeometry(rect());
    // The frames inside each line are worked out from the width when it is built, so a new width
    // takes a full rebuild, not just new geometry. Rows come back from the pool and the fold state
    // from the items, so sections stay as they were. Qt also sends a resize before the first show,
    // so the list is built again then.
    if (m_mainTableView->parentWidget() == this)
        reloadData();
}

#include "moc_PZFoldView.cpp"

#include "PZPAlbumPickerView.h"

#include "PZAnimationClock.h"
#include "PZPMediaStyle.h"
#include "QNBaseViewController.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "UIScreen_PZ.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace {

double &albumListTranslationY()
{
    static double translation = 0;
    return translation;
}

} // namespace

PZPAlbumPickerView::PZPAlbumPickerView(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PZPAlbumPickerView"));
    setProperty("tag", kTag);
    setGeometry(frame);
    setAttribute(Qt::WA_TranslucentBackground);
    tableView();
}

PZPAlbumPickerView::~PZPAlbumPickerView() = default;

double PZPAlbumPickerView::tableViewTranslationY() { return albumListTranslationY(); }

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

QListWidget *PZPAlbumPickerView::tableView()
{
    if (!m_tableView) {
        m_tableView = new QListWidget(this);
        m_tableView->setObjectName(QStringLiteral("pzp_albumTable"));
        m_tableView->setGeometry(0, 0, 0, 0);
        m_tableView->setFrameShape(QFrame::NoFrame);
        m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_tableView->setUniformItemSizes(true);
        m_tableView->setStyleSheet(QStringLiteral("QListWidget { background: #%1; border: none; }"
                                                  "QListWidget::item { background: #%1; }"
                                                  "QListWidget::item:selected { background: #%2; }")
                                       .arg(QLatin1String(PZPMediaStyle::kAlbumList), QLatin1String(PZPMediaStyle::kAlbumSelected)));
        connect(m_tableView, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { didSelectRow(m_tableView->row(item)); });
    }
    return m_tableView;
}

QWidget *PZPAlbumPickerView::currentController() const
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<QNBaseViewController *>(w) || dynamic_cast<PZPAlbumGridPage *>(w))
            return w;
    }
    return nullptr;
}

// A row: the cover (55 × 55), the name in white and "  (count)" in grey, the choice's badge
// 24 points from the right edge.
QWidget *PZPAlbumPickerView::cellForRow(int row)
{
    const PZPAlbumModel &album = albumArr.at(row);
    auto *cell = new QWidget;
    cell->setObjectName(QStringLiteral("pzp_albumCell"));
    cell->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 24, 0);
    layout->setSpacing(10);
    auto *cover = new QLabel(cell);
    cover->setObjectName(QStringLiteral("pzp_albumCover"));
    cover->setFixedSize(kRowHeight, kRowHeight);
    cover->setScaledContents(true);
    if (!album.models.isEmpty() && !album.models.first().video)
        cover->setPixmap(QPixmap(album.models.first().filePath).scaled(kRowHeight, kRowHeight, Qt::KeepAspectRatioByExpanding));
    // The name in white, then two spaces and the count in grey, both in 16 points.
    auto albumText = [cell](const QString &name, const QString &text, const char *color) {
        auto *label = new QLabel(text, cell);
        label->setObjectName(name);
        QFont font = label->font();
        font.setPixelSize(16);
        label->setFont(font);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, QColor(QLatin1Char('#') + QLatin1String(color)));
        label->setPalette(pal);
        // A style sheet of the list or of a page around it would otherwise draw the text in its
        // own colour.
        label->setStyleSheet(QStringLiteral("color: #%1; background: transparent;").arg(QLatin1String(color)));
        return label;
    };
    QLabel *title = albumText(QStringLiteral("pzp_albumTitle"), album.name, PZPMediaStyle::kAlbumName);
    QLabel *count = albumText(QStringLiteral("pzp_albumCount"), QStringLiteral("  (%1)").arg(album.count), PZPMediaStyle::kAlbumCount);
    auto *badge = new QLabel(cell);
    badge->setObjectName(QStringLiteral("pzp_albumBadge"));
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(PZPMediaStyle::kAlbumName)));
    badge->setText(album.selectedCount > 0 ? QString::number(album.selectedCount) : QString());
    badge->setVisible(album.selectedCount > 0);
    layout->addWidget(cover);
    layout->addWidget(title);
    layout->addWidget(count);
    layout->addStretch(1);
    layout->addWidget(badge, 0, Qt::AlignVCenter);
    return cell;
}

void PZPAlbumPickerView::show(QWidget *view)
{
    if (!view)
        return;
    setParent(view);
    const double h = double(albumArr.size()) * kRowHeight;
    const double listHeight = h >= height() ? height() - 150 : h;
    double top = UIScreen_PZ::statusBarFrameHeight();
    if (QWidget *page = currentController()) {
        if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(page)) {
            if (navigation->navigationBar() && navigation->navigationBar()->isVisible())
                top += navigation->navigationBar()->height();
        }
    }
    m_listTop = top;
    albumListTranslationY() = listHeight;
    QListWidget *table = tableView();
    table->clear();
    for (int row = 0; row < albumArr.size(); ++row) {
        auto *item = new QListWidgetItem(table);
        item->setSizeHint(QSize(width(), kRowHeight));
        table->setItemWidget(item, cellForRow(row));
    }
    table->setGeometry(0, int(top - listHeight), width(), int(listHeight));
    QWidget::show();
    raise();
    table->show();
    slide(true);
}

void PZPAlbumPickerView::slide(bool down)
{
    if (m_slide)
        m_slide->stop();
    const double translation = albumListTranslationY();
    const double startDim = m_dim;
    const int startY = m_tableView->y();
    const int endY = int(down ? m_listTop : m_listTop - translation);
    const double endDim = down ? 0.8 : 0;
    auto apply = [this, startDim, endDim, startY, endY](double t) {
        m_dim = startDim + (endDim - startDim) * t;
        m_tableView->move(0, int(startY + (endY - startY) * t));
        update();
    };
    auto finish = [this, down] {
        if (down)
            return;
        QWidget::hide();
        deleteLater();
    };
    const int duration = PZAnimationClock::milliseconds(0.25);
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
    m_hiding = true;
    slide(false);
}

void PZPAlbumPickerView::mousePressEvent(QMouseEvent *event)
{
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
    const PZPAlbumModel album = albumArr.at(row);
    if (auto *grid = dynamic_cast<PZPAlbumGridPage *>(currentController())) {
        grid->setColumnNumber(4);
        grid->setAlbumModel(album);
        if (grid->offersFetchAssetModels())
            grid->fetchAssetModels();
        grid->reloadPhotoGrid();
    }
    if (changeTitleBlock)
        changeTitleBlock(album.name);
    hide();
    m_tableView->clearSelection();
}

void PZPAlbumPickerView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor dim(Qt::black);
    dim.setAlphaF(float(m_dim));
    painter.fillRect(rect(), dim);
}

#include "moc_PZPAlbumPickerView.cpp"

/*
 * Builds the panel as a column of labels over the main window and keeps it at the top right and in
 * front as the window changes. The functions of PZPagePerfPanel share one guarded pointer to it:
 * showing creates the panel, and figures that arrive before that are dropped. Updates from other
 * threads are queued to the GUI thread, where each measurement is written behind its row's title.
 * Hiding keeps the panel and its labels, so a hidden panel goes on taking figures.
 */
#include "PZPagePerfView.h"

#include <QPointer>
#include <QRegion>

#include "PZPagePerfStyle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The value rows: key, the row's first text, and whether the value is a time.
struct PerfRow
{
    const char *key;
    const char *title;
    bool milliseconds;
};
// Row i belongs to label i of the arrays in updateWithPagePerf() and clear(), so a change of order
// or number here has to be made in both, along with their loop bound of 6. This is not the order
// on screen, where the request count stands above the request time.
const PerfRow kPerfRows[] = {{"load", "页面加载耗时：", true},        {"firstRender", "首次渲染耗时：", true},
                             {"secondRender", "二次渲染耗时：", true}, {"reqElapsed", "接口耗时：", true},
                             {"reqNum", "接口数量：", false},          {"reqState", "失败：", false}};

// The main window owns the panel and deletes it; the QPointer then turns null, and the next show
// can build a new one.
QPointer<PZPagePerfView> &perfPanel()
{
    static QPointer<PZPagePerfView> panel;
    return panel;
}
} // namespace

PZPagePerfView::PZPagePerfView(QWidget *mainWindow) : QWidget(mainWindow), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("PZPagePerfView"));
    // A QWidget subclass paints its style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#PZPagePerfView { background-color: %1; border-radius: %2px; }")
                      .arg(PZPagePerfStyle::background().name(QColor::HexArgb))
                      .arg(PZPagePerfStyle::kCornerRadius));
    // Despite its name this holds the dark ink of the rows; gray below holds that of the captions.
    const QColor white = PZPagePerfStyle::rowText();
    const QColor gray = PZPagePerfStyle::sectionText();
    m_title = labelWithTitle(QStringLiteral("页面加载耗时："), true, white);
    m_sepLine = new QWidget;
    m_sepLine->setFixedHeight(1);
    m_sepLine->setAutoFillBackground(true);
    QPalette line = m_sepLine->palette();
    line.setColor(QPalette::Window, PZPagePerfStyle::separator());
    m_sepLine->setPalette(line);
    m_pagePerfLabel = labelWithTitle(QStringLiteral("页面性能"), true, gray);
    m_loadLabel = labelWithTitle(QStringLiteral("页面加载耗时："), true, white);
    m_firstRenderLabel = labelWithTitle(QStringLiteral("首次渲染耗时："), true, white);
    m_secondRenderLabel = labelWithTitle(QStringLiteral("二次渲染耗时："), true, white);
    m_networkPerfLabel = labelWithTitle(QStringLiteral("接口性能"), true, gray);
    m_reqNumLabel = labelWithTitle(QStringLiteral("接口数量："), true, white);
    m_reqElapsedLabel = labelWithTitle(QStringLiteral("接口耗时："), true, white);
    m_reqFailedLabel = labelWithTitle(QStringLiteral("失败："), true, white);

    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(PZPagePerfStyle::kInset, PZPagePerfStyle::kInset, PZPagePerfStyle::kInset,
                             PZPagePerfStyle::kInset);
    rows->setSpacing(4);
    // The casts give the list one element type, since labels and the plain separator are mixed.
    // The order here is the order on screen.
    for (QWidget *row : {static_cast<QWidget *>(m_title), m_sepLine, static_cast<QWidget *>(m_pagePerfLabel),
                         static_cast<QWidget *>(m_loadLabel), static_cast<QWidget *>(m_firstRenderLabel),
                         static_cast<QWidget *>(m_secondRenderLabel), static_cast<QWidget *>(m_networkPerfLabel),
                         static_cast<QWidget *>(m_reqNumLabel), static_cast<QWidget *>(m_reqElapsedLabel),
                         static_cast<QWidget *>(m_reqFailedLabel)}) {
        // The separator keeps its height of 1 set above.
        if (row != m_sepLine)
            row->setFixedHeight(PZPagePerfStyle::kRowHeight);
        // Mouse events pass through the rows to the panel, whose release handler hides it.
        row->setAttribute(Qt::WA_TransparentForMouseEvents);
        rows->addWidget(row);
    }
    // The stretch takes the spare height, so the rows stay packed at the top.
    rows->addStretch(1);
    resize(PZPagePerfStyle::kWidth, PZPagePerfStyle::kHeight);
    place();
    // The window's events tell eventFilter() when to place the panel again and when to raise it.
    if (mainWindow)
        mainWindow->installEventFilter(this);
}

QLabel *PZPagePerfView::labelWithTitle(const QString &title, bool bold, const QColor &color)
{
    auto *label = new QLabel(title);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(PZPagePerfStyle::face(bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

void PZPagePerfView::updateWithPagePerf(const QJsonObject &pagePerf)
{
    QLabel *labels[] = {m_loadLabel, m_firstRenderLabel, m_secondRenderLabel, m_reqElapsedLabel, m_reqNumLabel, m_reqFailedLabel};
    for (int i = 0; i < 6; ++i) {
        const PerfRow &row = kPerfRows[i];
        // A missing key gives an undefined value, then an empty object, then 0, so no check is
        // needed. With a load value of 320 the first row reads 页面加载耗时：320ms; a reqNum of 5 gives
        // 接口数量：5 without a unit.
        const qint64 value = pagePerf.value(QLatin1String(row.key)).toObject().value(QLatin1String("value")).toInteger();
        const QString text = QString::fromUtf8(row.title) + QString::number(value);
        labels[i]->setText(row.milliseconds ? text + QStringLiteral("ms") : text);
    }
}

void PZPagePerfView::clear()
{
    // Same order as in updateWithPagePerf(), to match kPerfRows.
    QLabel *labels[] = {m_loadLabel, m_firstRenderLabel, m_secondRenderLabel, m_reqElapsedLabel, m_reqNumLabel, m_reqFailedLabel};
    for (int i = 0; i < 6; ++i)
        labels[i]->setText(QString::fromUtf8(kPerfRows[i].title));
}

// A window 1000 wide puts the left edge at 1000 - 200 - 20 = 780. Without a window the width
// counts as 375, which gives 155.
void PZPagePerfView::place()
{
    const int width = m_mainWindow ? m_mainWindow->width() : 375;
    move(width - PZPagePerfStyle::kWidth - PZPagePerfStyle::kRightMargin, PZPagePerfStyle::kTop);
}

// A press that is dragged off the panel and let go outside leaves it shown.
void PZPagePerfView::mouseReleaseEvent(QMouseEvent *event)
{
    // The panel covers the page's top right: a tap puts it away until the host shows it again.
    if (rect().contains(event->position().toPoint()))
        hide();
}

bool PZPagePerfView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mainWindow && event->type() == QEvent::Resize)
        place();
    // A child added later is stacked above the panel. The raise waits for the next turn of the
    // event loop, when the adding is over; with the panel as context it is dropped if the panel is
    // gone by then. A hidden panel is skipped, as showing it raises it anyway.
    if (watched == m_mainWindow && event->type() == QEvent::ChildAdded && isVisible())
        QTimer::singleShot(0, this, [this] { raise(); });
    return QWidget::eventFilter(watched, event);
}

namespace PZPagePerfPanel {

PZPagePerfView *panel() { return perfPanel(); }

QWidget *apmEntry()
{
    // Guarded like the panel: if a parent given by the host deletes the entry, the next call makes
    // a new one.
    static QPointer<QWidget> entry;
    if (!entry) {
        entry = new QWidget;
        entry->setObjectName(QStringLiteral("PZAPMEntry"));
        entry->setFixedSize(PZPagePerfStyle::kEntrySize, PZPagePerfStyle::kEntrySize);
        entry->setAutoFillBackground(true);
        QPalette palette = entry->palette();
        palette.setColor(QPalette::Window, PZPagePerfStyle::entryBackground());
        entry->setPalette(palette);
        // Clipped to its circle: nothing of it or its children shows outside.
        entry->setMask(QRegion(0, 0, PZPagePerfStyle::kEntrySize, PZPagePerfStyle::kEntrySize, QRegion::Ellipse));
    }
    return entry;
}

void setPagePerfVisible(bool visible, QWidget *mainWindow)
{
    // Hiding a panel that was never made does nothing, and neither does showing one without a
    // window. Once it exists, `mainWindow` is ignored.
    if (!perfPanel()) {
        if (!visible || !mainWindow)
            return;
        perfPanel() = new PZPagePerfView(mainWindow);
    }
    perfPanel()->setVisible(visible);
    if (visible)
        perfPanel()->raise();
}

void updatePerfView(const QJsonObject &pagePerf)
{
    // On the GUI thread the labels are changed before the call returns; from another thread the
    // lambda carries its own copy of the figures and runs later. The panel is therefore looked up
    // inside the lambda, as it may come or go in between.
    QMetaObject::invokeMethod(
        qApp,
        [pagePerf] {
            if (perfPanel())
                perfPanel()->updateWithPagePerf(pagePerf);
        },
        QThread::currentThread() == qApp->thread() ? Qt::DirectConnection : Qt::QueuedConnection);
}

} // namespace PZPagePerfPanel

#include "moc_PZPagePerfView.cpp"

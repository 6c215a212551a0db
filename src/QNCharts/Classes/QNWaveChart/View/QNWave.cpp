/*
 * Lays out a chart model, draws it and lets a touch select one x position across its lines. A
 * drawing pass gathers fills, curves, grid and dashed lines in one scene, which goes to a plugin
 * surface, while titles are child labels and the selection is painted by a transparent child on
 * top. Touches and direct calls by index meet in one selection method, which updates each drawn
 * line's selected point, the marker, the rings and the pop-over. The model needs a drawing pass
 * before a selection, since that pass gives the points their positions. Clearing removes the
 * drawing and the selection together.
 */
#include "QNWave.h"

#include "QNRoundedBox.h"

#include "HeavyModules.h"
#include "Haptics.h"
#include "QNLog.h"
#include "QNRoundedBox.h"
#include "QNStyleKit.h"
#include "QNWalveColorHex.h"
#include "QNWaveBezierPathManage.h"
#include "QNWaveDataManage.h"
#include "QNWavePoperView.h"
#include "QNWaveStyle.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QPaintEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace QNWaveInternal {

// The selection (marker line and rings) over the surface. Touches pass through to the chart.
class SelectionView : public QWidget
{
public:
    explicit SelectionView(QNWave *chart) : QWidget(chart), m_chart(chart)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Shapes are painted in list order: the marker line was added first, so the rings cover
        // its upper end.
        for (const QNWaveShapeLayer &shape : m_chart->allSelectLayers()) {
            QPen pen = shape.strokeColor.isValid() ? QPen(shape.strokeColor, shape.lineWidth) : QPen(Qt::NoPen);
            // A flat cap ends the marker exactly at the baseline; a square cap would reach half
            // the pen width past it.
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            // The marker line's fill has no area; only the rings show theirs.
            painter.setBrush(shape.fillColor.isValid() ? QBrush(shape.fillColor) : QBrush(Qt::NoBrush));
            painter.drawPath(shape.path);
        }
    }

private:
    QNWave *m_chart;
};

QFont labelFont(double size)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded, QFont::Normal);
}

} // namespace QNWaveInternal

QNWave::QNWave(QWidget *parent) : QWidget(parent) { setUp(); }

QNWave::QNWave(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    // The geometry is set before the set-up so that the selection view, sized there from rect(),
    // starts with the right size.
    setGeometry(frame);
    setUp();
}

QNWave::~QNWave() = default;

void QNWave::setUp()
{
    // Clear ground: the chart sits on its host's background (often a gradient).
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // Rounded corners clip the drawing, the selection and the pop-over alike.
    QNRoundedBox::apply(this, {QNWaveStyle::kCornerRadius, QColor(), 0, QColor(), true});
    m_currentSelectIndex = -1;
    m_selectionView = new QNWaveInternal::SelectionView(this);
    m_selectionView->setGeometry(rect());
}

// Creates the card on first use from the model's types and line count at that moment, or from
// zeros without a model. Later calls return the same card without looking at the model again,
// which is why strokePath compares the types.
QNWavePoperView *QNWave::wavePoperView()
{
    if (!m_wavePoperView) {
        const QNCurveAttributeModel *model = m_curveAttributeModel.get();
        m_wavePoperView = new QNWavePoperView(QRectF(), 0, QNWaveStyle::kPoperRowHeight,
                                              model ? model->curveAttributeLineType() : 0,
                                              model ? model->curveAttributeTimeType() : 0,
                                              model ? int(model->linesArray().size()) : 0, this);
    }
    return m_wavePoperView;
}

// Never creates the card, so asking for it has no side effect.
QNWavePoperView *QNWave::existingWavePoperView() const { return m_wavePoperView; }

// Redraws everything from the current model. The layout must come first, because the curves, the
// average line and the grid all read positions and sizes from it. Without a model only the
// clearing takes effect.
void QNWave::strokePath()
{
    // While this is set, resetData leaves out its own push, so the surface goes from the old
    // drawing to the finished new one without an empty scene between.
    m_drawing = true;
    resetData();
    // A card made for another line or time type would lay its rows out wrongly for this model.
    if (m_wavePoperView && m_curveAttributeModel
        && (m_wavePoperView->curveAttributeLineType() != m_curveAttributeModel->curveAttributeLineType()
            || m_wavePoperView->curveAttributeTimeType() != m_curveAttributeModel->curveAttributeTimeType())) {
        delete m_wavePoperView;
    }
    if (m_curveAttributeModel) {
        computePointsInitData();
        startDraw();
        addSaverageLine();
        addDottedLine();
        addBottomSelLines();
        if (m_curveAttributeModel->yAxialWidth() != -1 && m_curveAttributeModel->shouYAxial())
            addYSelLine();
    }
    m_drawing = false;
    pushScene();
}

// Clears the drawing, the titles and the selection. Called on its own it also pushes the emptied
// scene, since the surface would otherwise keep showing the last one. The index returns to -1 so
// that the same position can be selected again.
void QNWave::resetData()
{
    m_currentSelectIndex = -1;
    if (m_wavePoperView)
        m_wavePoperView->hide();
    removeAllLayer();
    if (!m_drawing)
        pushScene();
}

// Selects by position without a touch, and neither callback is called. Negative indices are
// ignored, one past a line's end falls back to its last point, and the index already selected
// changes nothing.
void QNWave::showPopViewAccordingSelectIndex(int index)
{
    if (index < 0 || !m_curveAttributeModel)
        return;
    drawCricleAndLine(index, QPointF());
}

void QNWave::upPoperViewFrame() {}

void QNWave::computePointsInitData()
{
    // The widget's present size goes into the model before the layout runs, so that positions are
    // computed for this size and not for that of an earlier pass.
    m_curveAttributeModel->setMaxXWidth(width());
    m_curveAttributeModel->setMaxYHeight(height());
    m_curveAttributeModel->computePoints();
}

void QNWave::startDraw()
{
    // Fills enter the scene during this loop while the curves wait in their own list. Two lines
    // with gradients therefore give fill, fill, curve, curve.
    for (const QNWaveLineModelPtr &line : m_curveAttributeModel->linesArray())
        addOneDataShapeLayer(line);
    addAllSubLinelayers();
}

void QNWave::addOneDataShapeLayer(const QNWaveLineModelPtr &line)
{
    // A line without points (not laid out) takes no part in the drawing.
    if (!line || line->pointArray().isEmpty())
        return;
    const QPainterPath path = QNWaveBezierPathManage::lineBezier(*line);
    if (m_curveAttributeModel->showCurveGradient()) {
        const QRectF frame(0, 0, width(), height() - m_curveAttributeModel->bottomTitlesHeight());
        addLayerToSelf(QNWaveLayerManage::pathGradientColor(path, *line, frame));
    }
    m_allLineLayers.append(QNWaveLayerManage::lineShapeLayer(path, *line));
}

void QNWave::addAllSubLinelayers()
{
    // After every fill, so that no fill covers another line's curve.
    for (const platform::ChartWaveCurve &curve : std::as_const(m_allLineLayers))
        addLayerToSelf(curve);
}

void QNWave::addSaverageLine()
{
    const QNCurveAttributeModel &model = *m_curveAttributeModel;
    if (model.curveAttributeLineType() != 1)
        return;
    addLayerToSelf(QNWaveLayerManage::drawSaverageLineY(model.saverageValuePointY(), model.maxXuseWidth(), model.yAxialWidth()));
}

void QNWave::addDottedLine()
{
    const QNCurveAttributeModel &model = *m_curveAttributeModel;
    if (model.curveAttributeContextType() != 1)
        return;
    // The lines start at the top edge: a height of 220 gives a step of 50 and lines at 0, 50, 100
    // and 150.
    const double step = (model.maxYHeight() - 20) / 4;
    for (int i = 0; i < 4; ++i)
        addLayerToSelf(QNWaveLayerManage::drawContextDottedLineY(i * step, model.maxXuseWidth(), model.yAxialWidth()));
}

void QNWave::addBottomSelLines()
{
    const QNCurveAttributeModel &model = *m_curveAttributeModel;
    const QList<int> labelled = QNWaveDataManage::heiSepArray(model);
    const QList<double> tickXs = QNWaveLayerManage::bottomShapeLayer(model, m_scene, labelled, model.yAxialWidth());
    // Kept beyond this pass, because a later selection takes its time title from the same list.
    m_titleArray = model.timesArray();
    addXTitles(labelled, tickXs);
}

void QNWave::addXTitles(const QList<int> &heiSepLineArray, const QList<double> &sepPointsX)
{
    const QNCurveAttributeModel &model = *m_curveAttributeModel;
    const bool compact = model.curveAttributeContextType() == 1;
    const double labelWidth = compact ? QNWaveStyle::kCompactLabelWidth : QNWaveStyle::kLabelWidth;
    for (const int k : heiSepLineArray) {
        // The labelled indices ascend, so once one lies past the ticks the rest do too.
        if (k >= sepPointsX.size())
            break;
        // A position without a title still gets a label, showing a slash.
        const QString text = k < m_titleArray.size() ? m_titleArray.at(k) : QStringLiteral("/");
        const double tickX = sepPointsX.at(k);
        // The outer labels are kept inside the grid: the first starts at its tick and the last
        // ends at its tick. The others are centred, so a tick at 100 with a label 35 wide puts the
        // left edge at 83.5.
        if (k == 0) {
            addLable(tickX, model.bottomTitlesY(), labelWidth, Qt::AlignLeft, text);
        } else if (k == sepPointsX.size() - 1) {
            // The compact chart's wide labels leave no room for the last one.
            if (compact)
                break;
            addLable(tickX - labelWidth, model.bottomTitlesY(), labelWidth, Qt::AlignRight, text);
        } else {
            addLable(tickX + 1 - labelWidth / 2, model.bottomTitlesY(), labelWidth, Qt::AlignHCenter, text);
        }
    }
}

void QNWave::addYSelLine()
{
    const QNCurveAttributeModel &model = *m_curveAttributeModel;
    QNWaveLayerManage::yLineShapeLayer(model, m_scene, model.yAxialWidth());
    const QStringList &titles = model.yDataArray();
    if (titles.isEmpty())
        return;
    // The axis line is already added, so it appears even without titles. With a usable height of
    // 160, a top space of 10 and four titles the step is 40, and the labels sit at 10, 60, 100 and
    // 140, as those after the first are moved down by 10.
    const double step = model.maxYuseHeight() / double(titles.size());
    QList<double> ys;
    for (qsizetype i = 0; i < titles.size(); ++i)
        ys.append(double(i) * step + model.topSpace() + (i > 0 ? 10 : 0));
    addYTitles(titles, ys);
}

void QNWave::addYTitles(const QStringList &titles, const QList<double> &sepPointsY)
{
    // Starting at 5 with the axis width, the right-aligned text ends at the axis line. The shorter
    // of the two lists sets the number of labels.
    for (qsizetype i = 0; i < titles.size() && i < sepPointsY.size(); ++i)
        addLable(5, sepPointsY.at(i), m_curveAttributeModel->yAxialWidth(), Qt::AlignRight, titles.at(i));
}

// The label is a child of the chart and is also recorded in the list that removeAllLayer deletes
// from, so each redraw starts without old titles. It lets the mouse through, so a press on a title
// still reaches the chart.
QLabel *QNWave::addLable(double x, double y, double width, Qt::Alignment textAlignment, const QString &text)
{
    auto *label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setGeometry(QRectF(x, y, width, QNWaveStyle::kLabelHeight).toRect());
    label->setFont(QNWaveInternal::labelFont(QNWaveStyle::kLabelFontSize));
    label->setAlignment(textAlignment | Qt::AlignVCenter);
    QPalette palette = label->palette();
    const QColor colour = QNWalveColorHex::colorWithHexString(QLatin1String(QNWaveStyle::kLabelColour));
    if (colour.isValid())
        palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // Its text role is its own: on a table's rows it would take theirs (Text) and draw black.
    label->setForegroundRole(QPalette::WindowText);
    label->setText(text);
    // A child added to a window that is already visible stays hidden until it is shown.
    label->show();
    m_allTitleLabel.append(label);
    return label;
}

void QNWave::addLayerToSelf(const platform::ChartWaveStroke &layer) { m_scene.strokes.append(layer); }

void QNWave::addLayerToSelf(const platform::ChartWaveCurve &layer) { m_scene.curves.append(layer); }

// Unlike the stroke and curve overloads, whose pieces wait for pushScene, this one feeds the
// selection view and takes effect with its next repaint. Moving the selection thus leaves the
// scene untouched.
void QNWave::addLayerToSelf(const QNWaveShapeLayer &layer)
{
    m_allSelectLayers.append(layer);
    m_selectionView->update();
}

void QNWave::removeAllLayer()
{
    m_scene = platform::ChartWaveScene();
    // The labels are deleted before the list is cleared, since the list is what leads to them.
    qDeleteAll(m_allTitleLabel);
    m_allTitleLabel.clear();
    m_allLineLayers.clear();
    removeAllSelectLineLayers();
}

void QNWave::removeAllSelectLineLayers()
{
    m_allSelectLayers.clear();
    m_selectionView->update();
}

// Completes the scene with size, maximum and plot area, hands it to the surface and restores the
// stacking: drawing at the bottom, then titles, selection and pop-over. The surface is asked for
// once, at the first scene with curves; if none comes back, later passes do not ask again.
void QNWave::pushScene()
{
    if (m_curveAttributeModel) {
        m_scene.size = size();
        m_scene.maxValue = m_curveAttributeModel->maxYValue();
        m_scene.plotRect = QRectF(5 + m_curveAttributeModel->yAxialWidth(), m_curveAttributeModel->topSpace() + 2,
                                  m_curveAttributeModel->maxXuseWidth(), m_curveAttributeModel->maxYuseHeight());
    }
    if (!m_surfaceTried && !m_scene.curves.isEmpty()) {
        // The plugin loads with the first chart that has something to draw.
        m_surfaceTried = true;
        if (platform::ChartsService *charts = platform::HeavyModules::charts())
            m_surface = charts->createWaveSurface(this);
        if (m_surface && m_surface->widget()) {
            QWidget *surface = m_surface->widget();
            // Touches belong to the chart, not to the drawing.
            surface->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Created after the labels, the surface would otherwise cover them.
            surface->lower();
            surface->show();
        }
    }
    if (m_surface && m_surface->widget()) {
        m_surface->widget()->setGeometry(rect());
        m_surface->setScene(m_scene);
    }
    m_selectionView->setGeometry(rect());
    m_selectionView->raise();
    if (m_wavePoperView)
        m_wavePoperView->raise();
}

void QNWave::touchesBegan(QPointF location)
{
    // The selection is updated before the callbacks run, so the touch callback reports the index
    // now in effect, or -1 if nothing is selected. Its flag, like that of the move callback, turns
    // true only when the touch ends.
    touchToPoint(location);
    if (m_moveBlock)
        m_moveBlock(false);
    if (m_touchBlock)
        m_touchBlock(false, m_currentSelectIndex);
    QNLog(QStringLiteral("touchesBegan"));
}

void QNWave::touchesMoved(QPointF location)
{
    if (m_moveBlock)
        m_moveBlock(false);
    touchToPoint(location);
    if (m_touchBlock)
        m_touchBlock(false, m_currentSelectIndex);
    QNLog(QStringLiteral("touchesMoved"));
}

// Tells the host that the touch is over but leaves marker, rings and pop-over in place until
// another selection or a reset.
void QNWave::touchesEnded()
{
    if (m_moveBlock)
        m_moveBlock(true);
    if (m_touchBlock)
        m_touchBlock(true, m_currentSelectIndex);
}

void QNWave::touchesCancelled() { touchesEnded(); }

void QNWave::touchToPoint(QPointF location)
{
    m_touchMove = true;
    showPopViewAccordingPoint(location);
}

void QNWave::showPopViewAccordingPoint(QPointF point)
{
    // A spacing of zero or less, as before a usable layout, would make the division below
    // meaningless.
    if (!m_curveAttributeModel || m_curveAttributeModel->spaceWidth() <= 0)
        return;
    const double distance = point.x() - m_curveAttributeModel->yAxialWidth() - 5;
    // Left of the first position the touch is ignored and the present selection stays.
    if (distance < 0)
        return;
    // Halfway between two positions takes the higher one.
    const int index = int(std::floor(distance / m_curveAttributeModel->spaceWidth() + 0.5));
    drawCricleAndLine(index, point);
}

// The one place where a selection is made. A repeated index returns early, so small moves within
// one position neither rebuild the shapes nor repeat the haptic.
void QNWave::drawCricleAndLine(int index, QPointF point)
{
    Q_UNUSED(point)
    if (index == m_currentSelectIndex || !m_curveAttributeModel)
        return;
    const QNCurveAttributeModel &model = *m_curveAttributeModel;
    QList<QNWaveLineModelPtr> entries;
    for (const QNWaveLineModelPtr &line : model.linesArray()) {
        if (!line || line->pointArray().isEmpty())
            continue;
        // Past a line's end the selection stays on its last point, also for the lines after it.
        index = std::min(index, int(line->pointArray().size()) - 1);
        // With lines of 7 and 5 points, index 6 picks point 6 on the first and point 4 on the
        // second; 4 is then also the index kept and reported.
        line->setSelectPointModel(line->pointArray().at(index));
        entries.append(line);
    }
    if (entries.isEmpty())
        return;
    if (model.curveAttributeLineType() == 1) {
        // The average takes part as a temporary line of one point. Its x comes from the first
        // entry, so its ring stands above or below the others, at the height of the dashed line.
        auto average = std::make_shared<QNWaveLineModel>();
        average->setLineTitle(model.saverageTitle());
        average->setPathColor(QNWalveColorHex::colorWithHexString(QLatin1String(QNWaveStyle::kAverageEntryColour)));
        auto averagePoint = std::make_shared<QNWavePointModel>();
        averagePoint->setPointValue(model.saverageValue());
        averagePoint->setPoint(QPointF(entries.first()->selectPointModel()->point().x(), model.saverageValuePointY()));
        average->setSelectPointModel(averagePoint);
        entries.append(average);
    }
    // A sorted copy is used so that the pop-over still lists the lines in the model's order, with
    // the average last. Smaller y is higher on screen, and equal heights keep their order.
    QList<QNWaveLineModelPtr> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QNWaveLineModelPtr &a, const QNWaveLineModelPtr &b) {
        return a->selectPointModel()->point().y() < b->selectPointModel()->point().y();
    });
    removeAllSelectLineLayers();
    const QNWaveLineModelPtr &highest = sorted.first();
    // Starting at the highest point, one marker down to the baseline passes all the selected
    // points below it. It is added before the rings so that they are painted over it.
    addLayerToSelf(QNWaveLayerManage::selectLineLayer(*highest->selectPointModel(), *highest,
                                                      model.maxYHeight() - model.bottomTitlesHeight()));
    touchImpactBackAction();
    for (const QNWaveLineModelPtr &line : std::as_const(sorted))
        addLayerToSelf(QNWaveLayerManage::selectArcLayer(*line->selectPointModel(), *line));
    m_currentSelectIndex = index;
    const QString timeTitle = index < m_titleArray.size() ? m_titleArray.at(index) : QStringLiteral("/");
    showPoper(entries, highest->selectPointModel()->point(), timeTitle);
}

void QNWave::showPoper(const QList<QNWaveLineModelPtr> &lines, QPointF point, const QString &timeTitle)
{
    wavePoperView()->show(this, point, lines, timeTitle);
}

void QNWave::touchImpactBackAction()
{
    // Only the compact chart answers a new selection with a haptic.
    if (!m_curveAttributeModel || m_curveAttributeModel->curveAttributeContextType() != 1)
        return;
    QNLog(QStringLiteral("btnAction"));
    platform::Haptics::shared()->impactLight();
}

void QNWave::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    touchesBegan(event->position());
    event->accept();
}

void QNWave::mouseMoveEvent(QMouseEvent *event)
{
    // Moves without a left press, which arrive when mouse tracking is on, do not select anything.
    if (!m_pressed) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    touchesMoved(event->position());
    event->accept();
}

void QNWave::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Cleared before the end is reported, so an ungrab event that follows the release finds no
    // open touch and does not report it a second time.
    m_pressed = false;
    touchesEnded();
    event->accept();
}

bool QNWave::event(QEvent *event)
{
    // The press was taken away (a pop-up grabbed the mouse, the window lost it): the touch is
    // cancelled, and the host must learn that the finger is off the chart.
    if (event->type() == QEvent::UngrabMouse && m_pressed) {
        m_pressed = false;
        touchesCancelled();
    }
    return QWidget::event(event);
}

void QNWave::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The drawing keeps the size it was made for; only the selection's canvas follows.
    m_selectionView->setGeometry(rect());
}

#include "moc_QNWave.cpp"

/*
 * Slides a sheet with a line chart and a row of toggles up from the bottom of the key window, and
 * down again when the darkened space is tapped. setLines stores the lines and derives the toggle
 * entries and m_useLines, the lines to draw; show builds the chart and toggles when the list
 * differs from the one before, then starts the slide. A toggle writes its state into the line
 * model, after which the derived lists and the chart are rebuilt. m_bottomCon and
 * m_backgroundAlpha hold the state of the slide, which layoutPanel and paintEvent turn into
 * geometry and dimming.
 */
#include "ECStatisticsTendencyChartView.h"

#include "ECStatisticsOverlay.h"
#include "ECStatisticsSectionHeader.h"
#include "ECStatisticsTendencyChartBtnView.h"
#include "ECStatisticsTendencyStyle.h"
#include "QNHexColor.h"
#include "QNString.h"
#include "QNWave.h"
#include "QNWaveLineModel.h"
#include "UIScreen_PZ.h"

#include <QMouseEvent>
#include <QVariantAnimation>

#include <cmath>

namespace {
// "%d%%" of the value taken to the nearest whole number, halves away from zero.
QString tendencyPercentText(double value)
{
    // So 12.5 gives "13%" and -2.5 gives "-3%".
    return QStringLiteral("%1%").arg(qint64(std::round(value)));
}

QColor tendencyLineColour(const QString &hex)
{
    namespace S = ECStatisticsTendencyStyle;
    const QString text = hex.isEmpty() ? QString::fromLatin1(S::kFallbackLineColour) : hex;
    // A text that cannot be read as a colour ends at the same fallback as a missing one, so each
    // line drawn has an entry in the colour list.
    return QNHexColor::colorWithHexString(text).value_or(
        QNHexColor::colorWithHexString(QString::fromLatin1(S::kFallbackLineColour)).value_or(QColor()));
}
} // namespace

ECStatisticsTendencyChartView::ECStatisticsTendencyChartView(QWidget *parent)
    : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECStatisticsTendencyChartView"));
    hide();
}

ECStatisticsTendencyChartView::~ECStatisticsTendencyChartView() = default;

// One attribute object is kept and refilled for each new chart, so whatever
// getLineCurveAttributeModel does not set keeps its earlier value.
QNCurveAttributeModelPtr ECStatisticsTendencyChartView::curveAttributeModel()
{
    if (!m_curveAttributeModel) {
        m_curveAttributeModel = std::make_shared<QNCurveAttributeModel>();
        m_curveAttributeModel->setCurveAttributeLineType(ECStatisticsTendencyStyle::kLineTypeMany);
    }
    return m_curveAttributeModel;
}

double ECStatisticsTendencyChartView::useHeight() const
{
    namespace S = ECStatisticsTendencyStyle;
    return S::kChartAreaHeight + m_btnsHeightCon + S::kHomeIndicator;
}

void ECStatisticsTendencyChartView::viewDidLoad()
{
    namespace S = ECStatisticsTendencyStyle;
    QNBaseViewController::viewDidLoad();
    resize(int(UIScreen_PZ::width()), int(UIScreen_PZ::height()));
    setAutoFillBackground(false);
    // Has to be set before initData, whose starting offset is taken from useHeight() and so
    // includes this height.
    m_btnsHeightCon = S::kBtnsHeight;

    m_chartBGView = new QWidget(this);
    m_chartBGView->setObjectName(QStringLiteral("chartBGView"));
    // Taps on the sheet itself are not taps on the darkened space.
    m_chartBGView->setAttribute(Qt::WA_NoMousePropagation);
    m_chartBGView->setAttribute(Qt::WA_StyledBackground);
    m_chartBGView->setStyleSheet(QStringLiteral("QWidget#chartBGView { background-color: %1; border-top-left-radius: %2px; "
                                                "border-top-right-radius: %2px; }")
                                     .arg(S::contentGround().name())
                                     .arg(S::kContentRadius));
    m_waveBGView = new QWidget(m_chartBGView);
    m_waveBGView->setObjectName(QStringLiteral("waveBGView"));
    m_btnsBGView = new QWidget(m_chartBGView);
    m_btnsBGView->setObjectName(QStringLiteral("btnsBGView"));
    m_sectionHeader = ECStatisticsSectionHeader::initWithFrame(QRect(0, 0, width(), S::kHeaderHeight), m_chartBGView);
    // The header and waveBGView both start at the top of the sheet, so the header must be the
    // upper sibling to stay visible.
    m_sectionHeader->raise();

    initData();
    m_sectionHeader->setShowDesBtn(false);
    // The first slide-in therefore starts at full dimming and only the sheet moves; after a
    // completed slide-out the value is 0, and the next slide-in fades the dimming in as well.
    m_backgroundAlpha = S::kDimAlpha;
    layoutPanel();
}

void ECStatisticsTendencyChartView::initData()
{
    m_sectionHeader->setShowTendencyChart(false);
    // Puts the sheet wholly below the bottom edge, from where the first show() brings it up by its
    // full height.
    m_bottomCon = -useHeight();
}

void ECStatisticsTendencyChartView::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutPanel();
}

void ECStatisticsTendencyChartView::layoutPanel()
{
    namespace S = ECStatisticsTendencyStyle;
    // A resize can arrive before viewDidLoad has made the panel.
    if (!m_chartBGView)
        return;
    const int w = width();
    const double contentHeight = useHeight();
    // m_bottomCon is the distance of the sheet's bottom from the overlay's bottom, negative when
    // below it. In an overlay 800 high with a sheet of 300, an offset of 0 puts the top at 500 and
    // -300 puts it at 800, just out of sight.
    m_chartBGView->setGeometry(QRectF(0, height() - contentHeight - m_bottomCon, w, contentHeight).toRect());
    m_waveBGView->setGeometry(0, 0, w, int(S::kChartAreaHeight));
    m_btnsBGView->setGeometry(0, int(S::kChartAreaHeight), w, int(m_btnsHeightCon));
    m_sectionHeader->setGeometry(0, 0, w, S::kHeaderHeight);
    // Each step of the slide comes through here with a new m_backgroundAlpha, so the dimming has
    // to be repainted even where no geometry changed.
    update();
}

void ECStatisticsTendencyChartView::paintEvent(QPaintEvent *)
{
    ECStatisticsOverlay::paintDim(this, m_backgroundAlpha);
}

void ECStatisticsTendencyChartView::mousePressEvent(QMouseEvent *event)
{
    m_spacePressed = event->button() == Qt::LeftButton;
    // Accepting the left press makes Qt send the matching release here; presses of other buttons
    // are passed on to the parent.
    event->setAccepted(m_spacePressed);
}

void ECStatisticsTendencyChartView::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tapped = m_spacePressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_spacePressed = false;
    if (tapped)
        tapActionSpaceAction();
}

// The lists are compared by object, not by content, so the same line models changed in place count
// as unchanged. m_hasLines makes the first call count as a change even for an empty list, which
// would otherwise equal the initial one.
void ECStatisticsTendencyChartView::setLines(const QList<ECStatisticsLineModelPtr> &lines)
{
    bool same = m_hasLines && lines.size() == m_lines.size();
    for (qsizetype i = 0; same && i < lines.size(); ++i)
        same = lines.at(i).get() == m_lines.at(i).get();
    m_isChangeArray = !same;
    m_hasLines = true;
    m_lines = lines;
    getUserLines();
}

// Rebuilds both derived lists from m_lines. isDefault serves as the toggle's state and as the
// choice of what is drawn. Null lines are left out, and getLineCurveAttributeModel relies on that
// when it reads m_useLines without a test.
void ECStatisticsTendencyChartView::getUserLines()
{
    m_btnDataArray.clear();
    m_useLines.clear();
    for (const ECStatisticsLineModelPtr &line : m_lines) {
        if (!line)
            continue;
        m_btnDataArray.append(QVariantMap{{QStringLiteral("title"), line->name},
                                          {QStringLiteral("color"), line->colour},
                                          {QStringLiteral("isSelect"), int(line->isDefault)}});
        if (line->isDefault)
            m_useLines.append(line);
    }
}

void ECStatisticsTendencyChartView::setSectionTitle(const QString &title)
{
    m_sectionTitle = title;
    if (m_sectionHeader)
        m_sectionHeader->setTitle(title);
}

void ECStatisticsTendencyChartView::show()
{
    if (m_isShow)
        return;
    m_isShow = true;
    // Comes before the building steps, because addWaleView and addBtns return without doing
    // anything while their containers do not exist.
    loadViewIfNeeded();
    ECStatisticsOverlay::attachToKeyWindow(this);
    layoutPanel();
    if (m_isChangeArray) {
        addWaleView();
        addBtns();
    }
    showAnimate();
}

// Serves both directions, chosen by m_isShow, which the caller sets first. The start values are
// the current ones, so a slide reversed midway goes on from where it is: with a sheet of 300 half
// closed at -150, reopening runs from -150 to 0.
void ECStatisticsTendencyChartView::showAnimate()
{
    namespace S = ECStatisticsTendencyStyle;
    const bool shown = m_isShow;
    const double fromBottom = m_bottomCon;
    const double toBottom = shown ? 0 : -useHeight();
    const double fromAlpha = m_backgroundAlpha;
    const double toAlpha = shown ? S::kDimAlpha : 0;
    QPointer<ECStatisticsTendencyChartView> self(this);
    ECStatisticsOverlay::slide(
        m_slide, this, 0, 1, S::kSlideSeconds,
        [self, fromBottom, toBottom, fromAlpha, toAlpha](double progress) {
            if (!self)
                return;
            self->m_bottomCon = fromBottom + (toBottom - fromBottom) * progress;
            self->m_backgroundAlpha = fromAlpha + (toAlpha - fromAlpha) * progress;
            self->layoutPanel();
        },
        [self, shown] {
            // m_isShow is read again because show() may have been called since this slide-out
            // began; the overlay must then stay attached.
            if (self && !shown && !self->m_isShow)
                ECStatisticsOverlay::detach(self);
        });
}

void ECStatisticsTendencyChartView::tapActionSpaceAction()
{
    // A second tap during the slide-out is ignored and does not restart it.
    if (!m_isShow)
        return;
    m_isShow = false;
    showAnimate();
}

void ECStatisticsTendencyChartView::addBtns()
{
    namespace S = ECStatisticsTendencyStyle;
    if (!m_btnsBGView)
        return;
    // Toggles are deleted at once, so this must not run inside a toggle's own callback;
    // btnViewAction rebuilds only the chart for that case.
    for (QWidget *child : m_btnsBGView->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        delete child;
    // Two gaps are taken off, which fits three toggles to a row; another kTogglesPerRow needs
    // another number of gaps.
    const double w = (UIScreen_PZ::width() - 2 * S::kToggleSide - 2 * S::kToggleSpacing) / S::kTogglesPerRow;
    QPointer<ECStatisticsTendencyChartView> self(this);
    for (qsizetype i = 0; i < m_btnDataArray.size(); ++i) {
        const QVariantMap &entry = m_btnDataArray.at(i);
        // Rows fill from the right: with three to a row, entry 0 goes to column 2, entry 2 to
        // column 0, and entry 3 starts the next row at column 2.
        const int column = int(S::kTogglesPerRow - 1 - i % S::kTogglesPerRow);
        const int row = int(i / S::kTogglesPerRow);
        const QRect frame = QRectF(S::kToggleSide + (S::kToggleSpacing + w) * column,
                                   S::kToggleTop + (S::kToggleHeight + S::kToggleSpacing) * row, w, S::kToggleHeight)
                                .toRect();
        auto *toggle = new ECStatisticsTendencyChartBtnView(frame, entry.value(QStringLiteral("color")).toString(),
                                                            entry.value(QStringLiteral("title")).toString(),
                                                            entry.value(QStringLiteral("isSelect")).toBool(), m_btnsBGView);
        toggle->actionCallback = [self](int tag, bool isSelect) {
            if (self)
                self->btnViewAction(tag, isSelect);
        };
        toggle->setTag(int(S::kToggleTagBase + i));
        toggle->show();
    }
}

void ECStatisticsTendencyChartView::btnViewAction(int tag, bool isSelect)
{
    const qsizetype index = tag - ECStatisticsTendencyStyle::kToggleTagBase;
    if (index < 0 || index >= m_lines.size() || !m_lines.at(index))
        return;
    // The choice is kept in the line model, which is shared with whoever passed it to setLines, so
    // it outlasts closing and reopening the sheet.
    m_lines.at(index)->isDefault = isSelect;
    getUserLines();
    addWaleView();
}

void ECStatisticsTendencyChartView::addWaleView()
{
    namespace S = ECStatisticsTendencyStyle;
    if (!m_waveBGView)
        return;
    // Hidden and without a parent, the old chart is off the sheet at once, although its deletion
    // waits for the event loop.
    if (m_waveLine) {
        m_waveLine->hide();
        m_waveLine->setParent(nullptr);
        m_waveLine->deleteLater();
        m_waveLine = nullptr;
    }
    auto *wave = new QNWave(QRect(S::kWaveLeft, S::kWaveTop, int(UIScreen_PZ::width()) - S::kWaveSideTotal, S::kWaveHeight),
                            m_waveBGView);
    wave->setObjectName(QStringLiteral("waveLine"));
    wave->show();
    m_waveLine = wave;
    wave->setCurveAttributeModel(getLineCurveAttributeModel());
    wave->strokePath();
    m_sectionHeader->raise();
}

QNCurveAttributeModelPtr ECStatisticsTendencyChartView::getLineCurveAttributeModel()
{
    namespace S = ECStatisticsTendencyStyle;
    bool anyRate = false;
    bool anyAmount = false;
    for (const ECStatisticsLineModelPtr &line : m_useLines) {
        if (line->isRate)
            anyRate = true;
        else
            anyAmount = true;
    }
    // Rates and amounts share one value axis. When both are drawn, rates are rescaled to the
    // amounts' range; rates alone keep their values and only get a percent text; amounts alone
    // pass through unchanged.
    const bool mixed = anyRate && anyAmount;
    const bool rateOnly = anyRate && !anyAmount;

    // In the mixed case only amounts set the maximum, so that 100% lands at the height of the
    // largest amount. With a largest amount of 500, a rate of 40 is plotted at 200 and still reads
    // "40%". The starting value of -1 is not used for scaling, as the mixed case has at least one
    // amount.
    double axisMax = -1;
    for (const ECStatisticsLineModelPtr &line : m_useLines) {
        if (!mixed || !line->isRate)
            axisMax = qMax(axisMax, line->maxValue);
    }

    QStringList labels;
    // The first drawn line that has times supplies the labels for the whole chart.
    for (const ECStatisticsLineModelPtr &line : m_useLines) {
        if (!line->times.isEmpty()) {
            labels = line->times;
            break;
        }
    }

    QList<QColor> colours;
    QList<QNWaveLineModelPtr> chartLines;
    for (const ECStatisticsLineModelPtr &line : m_useLines) {
        colours.append(tendencyLineColour(line->colour));
        auto chartLine = std::make_shared<QNWaveLineModel>();
        chartLine->setLineTitle(line->name);
        const bool scaled = mixed && line->isRate;
        chartLine->setMaxLineValue(scaled ? line->maxValue / 100.0 * axisMax : line->maxValue);
        for (const QString &text : line->pointValues) {
            const double value = QNString::leadingDoubleValue(text);
            if (scaled)
                chartLine->addOnePoint(QNString::formatTwoDecimals(value / 100.0 * axisMax), tendencyPercentText(value),
                                       text);
            else if (rateOnly)
                chartLine->addOnePoint(text, tendencyPercentText(value), text);
            else
                chartLine->addOnePoint(text);
        }
        chartLines.append(chartLine);
    }

    // The grid holds exactly the points of the answer: a fixed grid of another size would pad a
    // week with zeros (the curve falling to nothing at its end) or drop the earliest days of a
    // longer period. A month of 31 keeps its own layout; any other count gets one position per
    // point, labels left blank where the answer gave fewer labels than points.
    qsizetype points = labels.size();
    for (const QNWaveLineModelPtr &line : std::as_const(chartLines))
        points = qMax(points, line->pointArray().size());
    while (labels.size() < points)
        labels.append(QString());

    const QNCurveAttributeModelPtr model = curveAttributeModel();
    model->setLineColors(colours);
    model->setTimesArray(labels);
    model->setLinesArray(chartLines);
    // Without any points the type stays as it was last set, since the model object is reused.
    if (points == S::kMonthPoints)
        model->setCurveAttributeType(S::kCurveTypeThirtyGaps);
    else if (points > 0)
        model->setCurveAttributeType(S::kCurveTypeOnePerLabel);
    return model;
}

#include "moc_ECStatisticsTendencyChartView.cpp"

/*
 * Fills and lays out one log row by hand, without a Qt layout. setModel writes the texts, colours
 * the mark and places the subviews; a resize places them again. heightForWidth adds up the same
 * heights and gaps without moving anything, so a table can ask for a row's height before showing
 * it. Both rely on textHeight, which lets wrapping labels measure themselves with the layout they
 * also paint.
 */
#include "PZNetworkLogTableViewCell.h"

#include "PZNetworkLogStyle.h"
#include "QNLine.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace {
// A label of any number of lines that also breaks inside a long word (an API name has no
// spaces), as a phone's label does, so nothing of it is cut at the right edge.
class LogWrapLabel : public QLabel
{
public:
    using QLabel::QLabel;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return int(std::ceil(laidOut(width).second)); }

protected:
    // Draws the layout that heightForWidth measures instead of calling QLabel's own painting, so
    // the lines drawn are those the height was computed for.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const auto layout = laidOut(width());
        layout.first->draw(&painter, QPointF(0, 0));
    }

private:
    // Breaks the text into lines at the given width and returns the layout with its total height.
    // The layout is held by pointer because a QTextLayout cannot be copied.
    std::pair<std::shared_ptr<QTextLayout>, double> laidOut(int width) const
    {
        auto layout = std::make_shared<QTextLayout>(text(), font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        double y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            // A width of 0 or less is raised to 1, so a label not yet sized can still be laid out.
            line.setLineWidth(std::max(1, width));
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        return {layout, y};
    }
};

QLabel *logLabel(QWidget *parent, const char *colour, bool wraps)
{
    auto *label = wraps ? new LogWrapLabel(parent) : new QLabel(parent);
    QFont font = label->font();
    font.setPixelSize(13);
    label->setFont(font);
    label->setWordWrap(wraps);
    // Logged texts may contain markup; plain format shows it as written.
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, pz_colorWithHexString(QLatin1String(colour)));
    label->setPalette(palette);
    // Inside a table the label sits on the list's base colour and would draw in its text role.
    label->setForegroundRole(QPalette::WindowText);
    return label;
}

// Height of a label's text at a width, as it wraps.
int textHeight(const QLabel *label, int width)
{
    // A label that doesn't wrap has the same height at any width, so its size hint is enough.
    return label->wordWrap() ? label->heightForWidth(qMax(1, width)) : label->sizeHint().height();
}
} // namespace

PZNetworkLogTableViewCell::PZNetworkLogTableViewCell(const QString &reuseIdentifier)
    : QNTableViewCell(CellStyle::Default, reuseIdentifier)
{
    namespace S = PZNetworkLogStyle;
    // The list draws no separator lines: the row's own rule ends it.
    setShowsSeparator(false);
    m_viewMark = new QWidget(contentView());
    m_labMethod = logLabel(contentView(), S::kName, true);
    m_labInfoMessage = logLabel(contentView(), S::kSecondary, true);
    m_statusCodeLabel = logLabel(contentView(), S::kSecondary, false);
    m_labTime = logLabel(contentView(), S::kSecondary, false);
    // Half a point along the row's bottom edge.
    auto *line = new QNLineView(pz_colorWithHexString(QLatin1String(S::kRule)), contentView(), 0.5);
    line->setEdge(Qt::BottomEdge);
    m_lineView = line;
    // Colours the mark from the default model, so it has a look before the first setModel.
    paintMark();
}

void PZNetworkLogTableViewCell::setModel(const PZNetworkLogModel &model)
{
    // Stored before paintMark below, which reads isSuccess from m_model.
    m_model = model;
    m_labMethod->setText(model.apiName.isEmpty() ? model.url : model.apiName);
    m_labInfoMessage->setText(model.message);
    // A record without a status shows 0, the default of toInteger.
    m_statusCodeLabel->setText(
        QStringLiteral("HTTP状态码：%1").arg(model.orgDatas.value(QLatin1String(PZNetworkHttpStatusCode)).toInteger()));
    m_labTime->setText(model.requestTime);
    paintMark();
    // New texts change the heights without causing a resize event, so the frames are set here too.
    // The 375 serves a cell that has no width yet; resizeEvent corrects it later.
    setSubviewsFrames(width() > 0 ? width() : 375);
}

void PZNetworkLogTableViewCell::paintMark()
{
    namespace S = PZNetworkLogStyle;
    const QColor colour = pz_colorWithHexString(QLatin1String(m_model.isSuccess ? S::kGreen : S::kRed));
    // Radius 5 on the 10 by 10 mark makes it a circle.
    m_viewMark->setStyleSheet(QStringLiteral("background:%1;border-radius:5px;").arg(colour.name()));
}

// Stacks the four texts from the top, with the mark centred on the API name. At width 375 the
// texts start at 26 and are 341 wide. If each is 16 high, they sit at 8, 32, 50 and 68, the mark
// at 11 and the rule at 92.
void PZNetworkLogTableViewCell::setSubviewsFrames(int width)
{
    const int textLeft = 8 + 10 + 8;
    const int textWidth = qMax(1, width - textLeft - 8);
    int y = 8;
    const int methodHeight = textHeight(m_labMethod, textWidth);
    m_labMethod->setGeometry(textLeft, y, textWidth, methodHeight);
    m_viewMark->setGeometry(8, y + methodHeight / 2 - 5, 10, 10);
    y += methodHeight + 8;
    const int messageHeight = textHeight(m_labInfoMessage, textWidth);
    m_labInfoMessage->setGeometry(textLeft, y, textWidth, messageHeight);
    y += messageHeight + 2;
    const int statusHeight = textHeight(m_statusCodeLabel, textWidth);
    m_statusCodeLabel->setGeometry(textLeft, y, textWidth, statusHeight);
    y += statusHeight + 2;
    const int timeHeight = textHeight(m_labTime, textWidth);
    m_labTime->setGeometry(textLeft, y, textWidth, timeHeight);
    y += timeHeight + 8;
    m_lineView->setGeometry(textLeft, y, qMax(0, width - textLeft), 1);
}

// Must mirror the gaps in setSubviewsFrames; a change to one needs the same change in the other,
// or rows are cut or leave space. With four texts 16 high, the rule at 92 plus its 1 and the extra
// point gives 94.
int PZNetworkLogTableViewCell::heightForWidth(int width) const
{
    const int textWidth = qMax(1, width - 26 - 8);
    // The content's own height (the rule included) and one point of air.
    return 8 + textHeight(m_labMethod, textWidth) + 8 + textHeight(m_labInfoMessage, textWidth) + 2
           + textHeight(m_statusCodeLabel, textWidth) + 2 + textHeight(m_labTime, textWidth) + 8 + 1 + 1;
}

void PZNetworkLogTableViewCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    setSubviewsFrames(event->size().width());
}

#include "moc_PZNetworkLogTableViewCell.cpp"

#include "ECLogisticsflowCell.h"

#include "CALayer_PZ.h"
#include "ECLogisticsModel.h"
#include "ECLogisticsStyle.h"
#include "QNImageAsset.h"
#include "QNLog.h"
#include "QNScreen.h"
#include "QNString.h"
#include "XXLinkLabel.h"

#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QPalette>
#include <QResizeEvent>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace Style = ECLogisticsStyle;

namespace {
QWidget *flowLine(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Style::theme(Style::kTimeLine));
    line->setPalette(palette);
    return line;
}

void flowSetLabelColor(QLabel *label, const QColor &color)
{
    if (label->palette().color(QPalette::WindowText) == color)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// The heights of step texts and times already measured, for one text font, time font and wrap
// width (a change of any of them starts over). Filling a cell to measure it costs a text
// document built, searched for phone numbers and copied twice per step; a trace of some hundred
// steps read again (a reload, the package tabs reading their traces again) repeats them all.
struct FlowStepHeights
{
    static constexpr qsizetype kMostTexts = 4096;

    QFont textFont;
    QFont timeFont;
    double wrapWidth = -1;
    QHash<QString, int> texts;
    // Time heights by what the time is written from (a stamp, else the time as sent): a step's
    // written time costs a date conversion.
    QHash<QString, int> timesByStamp;
    QHash<QString, int> timesBySent;
    // One document lays every text out: the label's own settings, only the text changes.
    std::unique_ptr<QTextDocument> document;

    void startOver(const QFont &text, const QFont &time, double width)
    {
        textFont = text;
        timeFont = time;
        wrapWidth = width;
        texts.clear();
        timesByStamp.clear();
        timesBySent.clear();
        document = std::make_unique<QTextDocument>();
        document->setDocumentMargin(0);
        QTextOption option = document->defaultTextOption();
        // The label wraps step texts at any character.
        option.setWrapMode(QTextOption::WrapAnywhere);
        document->setDefaultTextOption(option);
        document->setDefaultFont(text);
        document->setTextWidth(width);
    }

    // What the step label answers for its height: the laid-out text rounded up, none when empty.
    int textHeight(const QString &text)
    {
        if (text.isEmpty())
            return 0;
        const auto kept = texts.constFind(text);
        if (kept != texts.constEnd())
            return *kept;
        if (texts.size() >= kMostTexts)
            texts.clear();
        document->setPlainText(text);
        const int height = int(std::ceil(document->size().height()));
        texts.insert(text, height);
        return height;
    }
};

FlowStepHeights *flowStepHeights()
{
    static FlowStepHeights *heights = nullptr;
    if (!heights) {
        heights = new FlowStepHeights;
        // The document holds fonts: it goes with the application, not after it.
        qAddPostRoutine([] {
            delete heights;
            heights = nullptr;
        });
    }
    return heights;
}
} // namespace

ECLogisticsflowCell::ECLogisticsflowCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, Style::theme(Style::kCellBackground));
    content->setPalette(palette);

    m_topFlowLineVIew = flowLine(content);
    m_bottomFlowLineView = flowLine(content);
    m_cellImageView = new QLabel(content);
    m_cellImageView->setFixedSize(Style::kDotSide, Style::kDotSide);
    // A round dot, its picture clipped to the circle.
    CALayer_PZ::setCornerRadius(m_cellImageView, Style::kDotRadius);
    m_arrowsImageView = new QLabel(content);
    m_arrowsImageView->setFixedSize(Style::kArrowSide, Style::kArrowSide);
    m_arrowsImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(
        QString::fromLatin1(Style::kArrowImage), QSize(Style::kArrowSide, Style::kArrowSide))));

    m_cellTitlelabel = new XXLinkLabel(content);
    m_cellTitlelabel->setFont(Style::font(Style::kStepFontSize));
    m_cellSubTitleLabel = new QLabel(content);
    m_cellSubTitleLabel->setTextFormat(Qt::PlainText);
    m_cellSubTitleLabel->setFont(Style::font(Style::kTimeFontSize));

    auto *column = new QVBoxLayout(content);
    column->setSpacing(Style::kStepTimeGap);
    column->setContentsMargins(Style::kStepTextLeft, Style::kStepTop, Style::kStepTextRight, Style::kStepBottom);
    column->addWidget(m_cellTitlelabel);
    column->addWidget(m_cellSubTitleLabel);
    awakeFromNib();
    setIndexPath({});
}

ECLogisticsflowCell::~ECLogisticsflowCell() = default;

ECLogisticsflowCell *ECLogisticsflowCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECLogisticsflowCell>(tableView);
}

ECLogisticsflowCell *ECLogisticsflowCell::xibView()
{
    auto *cell = new ECLogisticsflowCell(CellStyle::Default, QString::fromLatin1(staticMetaObject.className()));
    cell->setUpCell();
    return cell;
}

double ECLogisticsflowCell::heightForStep(const ECLogisticsModel &step, int width)
{
    // The column of the content layout, within the width the label wraps at.
    const double column = double(width - Style::kStepTextLeft - m_cellTitleLbaleRigCon);
    const double preferred = m_cellTitlelabel->preferredMaxLayoutWidth();
    const double wrapWidth = preferred > 0 ? qMin(column, preferred) : column;
    FlowStepHeights &heights = *flowStepHeights();
    const QFont textFont = m_cellTitlelabel->font();
    const QFont timeFont = m_cellSubTitleLabel->font();
    if (heights.wrapWidth != wrapWidth || heights.textFont != textFont || heights.timeFont != timeFont)
        heights.startOver(textFont, timeFont, wrapWidth);

    const int textHeight = heights.textHeight(step.content);
    const bool stamped = !QNString::isEmpty(step.actionTime);
    QHash<QString, int> &times = stamped ? heights.timesByStamp : heights.timesBySent;
    const QString &source = stamped ? step.actionTime : step.time;
    int timeHeight = 0;
    const auto kept = times.constFind(source);
    if (kept != times.constEnd()) {
        timeHeight = *kept;
    } else {
        // The time line is a plain label: the layout takes its size hint, measured here on this
        // cell's own label, which then shows what it showed before.
        const QString shown = m_cellSubTitleLabel->text();
        m_cellSubTitleLabel->setText(step.shownTime());
        timeHeight = m_cellSubTitleLabel->sizeHint()
                         .expandedTo(m_cellSubTitleLabel->minimumSizeHint())
                         .boundedTo(m_cellSubTitleLabel->maximumSize())
                         .expandedTo(m_cellSubTitleLabel->minimumSize())
                         .height();
        m_cellSubTitleLabel->setText(shown);
        if (times.size() >= FlowStepHeights::kMostTexts)
            times.clear();
        times.insert(source, timeHeight);
    }
    // The separator line adds one, as for every self-sizing row.
    return Style::kStepTop + textHeight + Style::kStepTimeGap + timeHeight + Style::kStepBottom + 1;
}

void ECLogisticsflowCell::awakeFromNib()
{
    m_arrowsImageView->hide();
    m_cellTitlelabel->setPreferredMaxLayoutWidth(QNScreen::mainScreenWidth() - Style::kStepWrapInset);
    m_cellTitlelabel->setLabelLineBreakMode(XXLinkLabel::ByCharWrapping);
    m_cellTitlelabel->setRegularType(XXLinkLabel::PhoneNumber);
    QPointer<ECLogisticsflowCell> self(this);
    m_cellTitlelabel->regularLinkClickBlock = [self](const QString &clicked) {
        QNLog(QStringLiteral("----block点击了文字----%1").arg(clicked));
        if (self)
            self->showPhoneDelegate(clicked);
    };
    m_cellTitlelabel->labelClickedBlock = [self](const QVariant &) {
        QNLog(QStringLiteral("----block点击了Label----"));
        if (self)
            self->showClickLabelDelegate();
    };
}

void ECLogisticsflowCell::setIndexPath(const QNIndexPath &indexPath)
{
    m_indexPath = indexPath;
    const bool latest = indexPath.row == 0;
    m_topFlowLineVIew->setVisible(!latest);
    const QColor color = latest ? Style::latestStepColor() : Style::theme(Style::kStepText);
    m_cellTitlelabel->setTextColor(color);
    flowSetLabelColor(m_cellSubTitleLabel, color);
    const QString dot = QString::fromLatin1(latest ? Style::kLatestDotImage : Style::kDotImage);
    // A reused cell keeps its dot when its row keeps the kind.
    if (dot == m_dotImageName && !m_cellImageView->pixmap().isNull())
        return;
    m_dotImageName = dot;
    m_cellImageView->setPixmap(
        QPixmap::fromImage(QNImageAsset::imageNamed(m_dotImageName, QSize(Style::kDotSide, Style::kDotSide))));
}

void ECLogisticsflowCell::setIsShowArrow(bool isShowArrow)
{
    m_isShowArrow = isShowArrow;
    m_arrowsImageView->setVisible(isShowArrow);
    m_cellTitleLbaleRigCon = isShowArrow ? Style::kStepTextRightWithArrow : Style::kStepTextRight;
    if (QLayout *column = contentView()->layout())
        column->setContentsMargins(Style::kStepTextLeft, Style::kStepTop, m_cellTitleLbaleRigCon, Style::kStepBottom);
    m_cellTitlelabel->setPreferredMaxLayoutWidth(QNScreen::mainScreenWidth() - Style::kStepWrapInset
                                                 - (isShowArrow ? Style::kArrowWrapInset : 0));
    placeTimeLine();
}

void ECLogisticsflowCell::dataFill(const QNBaseModelPtr &model)
{
    const auto *step = static_cast<const ECLogisticsModel *>(model.get());
    m_cellTitlelabel->setText(step ? step->content : QString());
    m_cellSubTitleLabel->setText(step ? step->shownTime() : QString());
}

void ECLogisticsflowCell::showPhoneDelegate(const QString &text)
{
    if (auto *delegate = dynamic_cast<ECLogisticsflowCellDelegate *>(m_delegate.data()))
        delegate->logisticsflowCellClickString(this, text, m_indexPath);
}

void ECLogisticsflowCell::showClickLabelDelegate()
{
    if (auto *delegate = dynamic_cast<ECLogisticsflowCellDelegate *>(m_delegate.data()))
        delegate->logisticsflowCellClickLabel(this, m_indexPath);
}

void ECLogisticsflowCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeTimeLine();
}

void ECLogisticsflowCell::placeTimeLine()
{
    // The content view fills the cell; its own geometry may not have followed yet.
    const int centre = Style::kDotLeft + Style::kDotSide / 2;
    m_cellImageView->move(Style::kDotLeft, Style::kDotTop);
    m_topFlowLineVIew->setGeometry(centre, 0, Style::kLineWidth, Style::kDotTop);
    const int below = Style::kDotTop + Style::kDotSide;
    m_bottomFlowLineView->setGeometry(centre, below, Style::kLineWidth, qMax(0, height() - below));
    m_arrowsImageView->move(width() - Style::kArrowRight - Style::kArrowSide,
                            (height() - Style::kArrowSide) / 2);
}

#include "moc_ECLogisticsflowCell.cpp"

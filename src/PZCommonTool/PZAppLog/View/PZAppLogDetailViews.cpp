#include "PZAppLogDetailViews.h"

#include "PZAppLogHexColor.h"
#include "PZAppLogStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNLine.h"
#include "QNTableView.h"
#include "UIButton_Block.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QMouseEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

namespace {
QFont appLogDetailFont(int size)
{
    QFont font;
    font.setPixelSize(size);
    return font;
}
const QString kAppLogDetailHeaderId = QStringLiteral("PZAppLogDetailHeaderView");
// The loaded texts indent each entry with a tab: stops every 28 points, as a phone's text
// view sets them, not the desktop's 80.
constexpr double kAppLogDetailTabStop = 28;
} // namespace

PZAppLogDetailModel PZAppLogDetailModel::detailModelWithModel(const PZAppLogLoadModel &model, uint modelType)
{
    PZAppLogDetailModel section;
    section.modelType = modelType;
    switch (modelType) {
    case 0: section.title = QStringLiteral("接口名"); section.content = model.domain + model.path; break;
    case 1: section.title = QStringLiteral("ApiName"); section.content = model.apiName; break;
    case 2: section.title = QStringLiteral("请求Headers"); section.content = model.reqHeadersString; break;
    case 3: section.title = QStringLiteral("请求参数"); section.content = model.reqParamsString; break;
    case 4: section.title = QStringLiteral("响应Headers"); section.content = model.respHeadersString; break;
    case 5: section.title = QStringLiteral("请求响应"); section.content = model.respParamsString; break;
    default: break;
    }
    return section;
}

double PZAppLogDetailModel::measuredHeight(const QString &content, int screenWidth)
{
    QTextDocument document;
    document.setDefaultFont(appLogDetailFont(13));
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(kAppLogDetailTabStop);
    document.setDefaultTextOption(option);
    document.setPlainText(content);
    document.setTextWidth(qMax(1, screenWidth - 40));
    return 30 + document.size().height() + 5;
}

PZAppLogDetailHeaderView::PZAppLogDetailHeaderView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setBackgroundRole(QPalette::Window); // its own white, whatever the list's colour
    m_iconImageView = new QLabel(this);
    m_iconImageView->setScaledContents(true);
    m_iconImageView->setObjectName(QStringLiteral("PZAppLogDetailArrow"));
    m_iconImageView->installEventFilter(this);
    m_cpButton = new QNButton(this);
    m_cpButton->setObjectName(QStringLiteral("PZAppLogDetailCopy"));
    m_cpButton->setTitle(QStringLiteral("复制"), QNControlState::Normal);
    m_cpButton->setTitleFont(appLogDetailFont(12));
    const QColor blue = pz_app_log_colorWithHexString(QLatin1String(PZAppLogStyle::kBlue));
    m_cpButton->setTitleColor(blue, QNControlState::Normal);
    // The button paints its background image over itself: a white pill with a thin blue edge,
    // drawn at twice the size so the half-point edge stays sharp.
    QImage pill(90, 40, QImage::Format_ARGB32_Premultiplied);
    pill.fill(Qt::transparent);
    {
        QPainter painter(&pill);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(blue, 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(0.5, 0.5, 89, 39), 19.5, 19.5);
    }
    m_cpButton->setBackgroundImage(pill, QNControlState::Normal);
    UIButton_Block::setActionBlock(m_cpButton, [this](QAbstractButton *) {
        if (clickBlock)
            clickBlock(section, 0);
    });
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(appLogDetailFont(14));
    m_titleLabel->setTextFormat(Qt::PlainText);
    QPalette titlePalette = m_titleLabel->palette();
    titlePalette.setColor(QPalette::WindowText, pz_app_log_colorWithHexString(QLatin1String(PZAppLogStyle::kText)));
    m_titleLabel->setPalette(titlePalette);
    m_titleLabel->setForegroundRole(QPalette::WindowText); // not the list's text role
    // Half a point along the header's bottom edge.
    auto *line = new QNLineView(pz_app_log_colorWithHexString(QLatin1String(PZAppLogStyle::kRule)), this, 0.5);
    line->setEdge(Qt::BottomEdge);
    m_lineView = line;
    QNTableView::setHeaderFooterReuseIdentifier(this, kAppLogDetailHeaderId);
}

PZAppLogDetailHeaderView *PZAppLogDetailHeaderView::headerView(QNTableView *tableView)
{
    auto *view = qobject_cast<PZAppLogDetailHeaderView *>(tableView->dequeueReusableHeaderFooterViewWithIdentifier(kAppLogDetailHeaderId));
    return view ? view : new PZAppLogDetailHeaderView;
}

void PZAppLogDetailHeaderView::setUpTitle(const QString &title, bool isSpread)
{
    m_arrowImageName = isSpread ? QStringLiteral("PZAppLog_Arrow_Up") : QStringLiteral("PZAppLog_Arrow_Down");
    m_iconImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(m_arrowImageName)));
    m_titleLabel->setText(title);
}

bool PZAppLogDetailHeaderView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_iconImageView && event->type() == QEvent::MouseButtonRelease) {
        if (clickBlock)
            clickBlock(section, 1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PZAppLogDetailHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_iconImageView->setGeometry(w - 10 - 20, (h - 20) / 2, 20, 20);
    m_cpButton->setGeometry(m_iconImageView->x() - 15 - 45, (h - 20) / 2, 45, 20);
    m_titleLabel->setGeometry(15, (h - 20) / 2, qMax(0, m_cpButton->x() - 15 - 15), 20);
    m_lineView->setGeometry(15, h - 1, w - 15, 1);
}

PZAppLogDetailCell::PZAppLogDetailCell(const QString &reuseIdentifier) : QNTableViewCell(CellStyle::Default, reuseIdentifier)
{
    // The page's table draws no separator lines; each section ends in its footer.
    setShowsSeparator(false);
    m_detailTextView = new QTextEdit(contentView());
    m_detailTextView->setFont(appLogDetailFont(13));
    m_detailTextView->setReadOnly(true);
    m_detailTextView->setAcceptRichText(false); // server text is shown as plain text
    m_detailTextView->setFrameShape(QFrame::NoFrame);
    m_detailTextView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detailTextView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detailTextView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_detailTextView->viewport()->setAutoFillBackground(false);
    m_detailTextView->document()->setDocumentMargin(0);
    m_detailTextView->setTabStopDistance(kAppLogDetailTabStop);
    m_detailTextView->setObjectName(QStringLiteral("PZAppLogDetailText"));
}

PZAppLogDetailCell *PZAppLogDetailCell::detailCellWithTableView(QNTableView *tableView)
{
    const QString identifier = QStringLiteral("PZAppLogDetailCell");
    auto *cell = qobject_cast<PZAppLogDetailCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
    return cell ? cell : new PZAppLogDetailCell(identifier);
}

void PZAppLogDetailCell::setUpWithModel(PZAppLogDetailModel &model, int screenWidth)
{
    m_detailTextView->setPlainText(model.content);
    if (model.viewHeight < 0)
        model.viewHeight = PZAppLogDetailModel::measuredHeight(model.content, screenWidth);
}

void PZAppLogDetailCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    const QRect content = contentView()->rect();
    m_detailTextView->setGeometry(content.adjusted(15, 15, -15, -15));
}

#include "moc_PZAppLogDetailViews.cpp"

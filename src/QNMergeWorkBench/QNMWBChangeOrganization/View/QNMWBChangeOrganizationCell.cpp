#include "QNMWBChangeOrganizationCell.h"

#include "QNImageAsset.h"
#include "QNLine.h"
#include "QNMarkupLabel.h"
#include "QNMergeWorkBenchStyle.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
namespace mwbs = QNMergeWorkBenchStyle;

constexpr int kCoMargin = 14;
constexpr int kCoLabelHeight = 17;
constexpr int kCoMarkSize = 16;
constexpr int kCoSubtitleRight = 44;
constexpr int kCoArrowSize = 14;

// Both text roles: inside the table's viewport a label left with the window text alone draws in
// the viewport's text colour.
void coColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    label->setPalette(palette);
}

QPixmap coPicture(const char *name, int size)
{
    return QPixmap::fromImage(QNImageAsset::imageNamed(QString::fromLatin1(name)))
        .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

QNMWBChangeOrganizationCell *QNMWBChangeOrganizationCell::changeOrganizationCellWithTableView(QNTableView *tableView)
{
    if (tableView) {
        if (auto *cell = qobject_cast<QNMWBChangeOrganizationCell *>(
                tableView->dequeueReusableCellWithIdentifier(QString::fromLatin1(kReuseIdentifier))))
            return cell;
    }
    return new QNMWBChangeOrganizationCell(CellStyle::Default, QString::fromLatin1(kReuseIdentifier));
}

QNMWBChangeOrganizationCell::QNMWBChangeOrganizationCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_titleLabel = new QLabel(content);
    m_subTitleLabel = new QLabel(content);
    m_subTitleLabel->setFont(mwbs::font(14));
    coColour(m_subTitleLabel, mwbs::hex(mwbs::kSecondaryText));
    m_selImageView = new QLabel(content);
    m_selImageView->setPixmap(coPicture("QNMWB_ChangeOrganization_Sel", kCoMarkSize));
    // Half a point at the row's bottom: one device pixel.
    auto *line = new QNLineView(mwbs::hex(mwbs::kSeparator), content, 0.5);
    line->setEdge(Qt::BottomEdge);
    m_bottomLine = line;
}

void QNMWBChangeOrganizationCell::dataFill(const QNBaseModelPtr &model)
{
    m_itemModel = std::static_pointer_cast<QNMWBChangeOrganizationItemModel>(model);
    const bool folded = !m_itemModel || m_itemModel->isFlow;
    for (QWidget *view : {static_cast<QWidget *>(m_titleLabel), static_cast<QWidget *>(m_subTitleLabel),
                          static_cast<QWidget *>(m_selImageView), m_bottomLine})
        view->setVisible(!folded);
    if (folded)
        return;
    m_titleLabel->setText(m_itemModel->vidName);
    if (m_itemModel->isSelected) {
        coColour(m_titleLabel, UIColor_PZ::brandColor(1.0));
        m_titleLabel->setFont(mwbs::font(14, QFont::Bold));
    } else {
        coColour(m_titleLabel, mwbs::hex(mwbs::kMainText));
        m_titleLabel->setFont(UIFont_PZ::barndFont(14));
    }
    m_subTitleLabel->setText(m_itemModel->parentVidName.isEmpty() ? QString()
                                                                  : QStringLiteral("（%1）").arg(m_itemModel->parentVidName));
    m_selImageView->setVisible(m_itemModel->isSelected);
    m_bottomLine->setVisible(m_itemModel->isShowUnderLine);
    place();
}

void QNMWBChangeOrganizationCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void QNMWBChangeOrganizationCell::place()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int y = (h - kCoLabelHeight) / 2;
    const int subtitleRight = w - kCoSubtitleRight;
    // The title keeps its whole width against the subtitle, which is cut first.
    const int titleWidth = qMin(m_titleLabel->sizeHint().width(), qMax(0, subtitleRight - kCoMargin));
    m_titleLabel->setGeometry(kCoMargin, y, titleWidth, kCoLabelHeight);
    const int subtitleLeft = kCoMargin + titleWidth;
    m_subTitleLabel->setGeometry(subtitleLeft, y, qMax(0, subtitleRight - subtitleLeft), kCoLabelHeight);
    m_selImageView->setGeometry(w - kCoMargin - kCoMarkSize, (h - kCoMarkSize) / 2, kCoMarkSize, kCoMarkSize);
    m_bottomLine->setGeometry(kCoMargin, h - 1, qMax(0, w - 2 * kCoMargin), 1);
}

QNMWBChangeOrganizationSearchCell *QNMWBChangeOrganizationSearchCell::changeOrganizationSearchCellWithTableView(QNTableView *tableView)
{
    if (tableView) {
        if (auto *cell = qobject_cast<QNMWBChangeOrganizationSearchCell *>(
                tableView->dequeueReusableCellWithIdentifier(QString::fromLatin1(kReuseIdentifier))))
            return cell;
    }
    return new QNMWBChangeOrganizationSearchCell(CellStyle::Default, QString::fromLatin1(kReuseIdentifier));
}

QNMWBChangeOrganizationSearchCell::QNMWBChangeOrganizationSearchCell(CellStyle style, const QString &reuseIdentifier,
                                                                     QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    // Only the styled text's own spans: a node name reaches the label escaped, and the label
    // keeps to the composed texts' colours and sizes.
    m_titleLabel = new QNMarkupLabel(QNMarkup::composedRules(), contentView());
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titleLabel->setFont(mwbs::font(14));
}

void QNMWBChangeOrganizationSearchCell::dataFill(const QNBaseModelPtr &model)
{
    m_itemModel = std::static_pointer_cast<QNMWBChangeOrganizationItemModel>(model);
    m_titleLabel->setText(m_itemModel ? m_itemModel->showAttrStr().html() : QString());
}

void QNMWBChangeOrganizationSearchCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    m_titleLabel->setGeometry(kCoMargin, (contentView()->height() - kCoLabelHeight) / 2, qMax(0, w - 2 * kCoMargin),
                              kCoLabelHeight);
}

QNMWBChangeOrganizationHeaderView *QNMWBChangeOrganizationHeaderView::headerView(QNTableView *tableView)
{
    if (tableView) {
        if (auto *view = qobject_cast<QNMWBChangeOrganizationHeaderView *>(
                tableView->dequeueReusableHeaderFooterViewWithIdentifier(QString::fromLatin1(kReuseIdentifier))))
            return view;
    }
    auto *view = new QNMWBChangeOrganizationHeaderView;
    QNTableView::setHeaderFooterReuseIdentifier(view, QString::fromLatin1(kReuseIdentifier));
    return view;
}

QNMWBChangeOrganizationHeaderView::QNMWBChangeOrganizationHeaderView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(mwbs::font(14, QFont::Medium));
    coColour(m_titleLabel, mwbs::hex(mwbs::kMainText));
    m_iconImageView = new QLabel(this);
}

void QNMWBChangeOrganizationHeaderView::setUpModel(const QNMWBChangeOrganizationSectionPtr &model)
{
    m_sectionModel = model;
    if (model)
        setUpWithTitle(model->showSectionTitle(), model->isFlow());
}

void QNMWBChangeOrganizationHeaderView::setUpWithTitle(const QString &title, bool isFlow)
{
    m_titleLabel->setText(title);
    m_open = !isFlow;
    m_iconImageView->setPixmap(coPicture(isFlow ? "QNMWB_ChangeOrganization_Down" : "QNMWB_ChangeOrganization_Up", kCoArrowSize));
    place();
}

void QNMWBChangeOrganizationHeaderView::clickAction()
{
    if (clickBlock)
        clickBlock(section);
}

void QNMWBChangeOrganizationHeaderView::mousePressEvent(QMouseEvent *event) { event->accept(); }

void QNMWBChangeOrganizationHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        clickAction();
    event->accept();
}

void QNMWBChangeOrganizationHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void QNMWBChangeOrganizationHeaderView::place()
{
    const int arrowLeft = width() - kCoMargin - kCoArrowSize;
    m_iconImageView->setGeometry(arrowLeft, (height() - kCoArrowSize) / 2, kCoArrowSize, kCoArrowSize);
    const int titleHeight = m_titleLabel->sizeHint().height();
    m_titleLabel->setGeometry(kCoMargin, (height() - titleHeight) / 2, qMax(0, arrowLeft - 10 - kCoMargin), titleHeight);
}

#include "moc_QNMWBChangeOrganizationCell.cpp"

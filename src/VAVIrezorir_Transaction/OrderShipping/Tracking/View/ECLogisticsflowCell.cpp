#include "ECLogisticsflowCell.h"

#include "ECLogisticsModel.h"
#include "ECLogisticsStyle.h"
#include "QNImageAsset.h"
#include "QNLog.h"
#include "QNScreen.h"
#include "XXLinkLabel.h"

#include <QLabel>
#include <QPalette>
#include <QResizeEvent>
#include <QVBoxLayout>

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
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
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
    m_dotImageName = QString::fromLatin1(latest ? Style::kLatestDotImage : Style::kDotImage);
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

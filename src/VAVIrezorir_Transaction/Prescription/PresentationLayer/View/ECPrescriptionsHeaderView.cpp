#include "ECPrescriptionsHeaderView.h"

#include "ECPrescriptionsStyle.h"
#include "QNString.h"
#include "UIView_Copy.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>

namespace {
const QString kPHVTimeFormat = QStringLiteral("yyyy.MM.dd HH:mm:ss");
} // namespace

ECPrescriptionsHeaderView::ECPrescriptionsHeaderView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ECPrescriptionsStyle::theme(ECPrescriptionsStyle::kMainWhiteId));
    setPalette(pal);
    auto makeLabel = [this](double size, const QColor &color, Qt::Alignment align) {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText); // server texts, never markup
        label->setFont(ECPrescriptionsStyle::systemFont(size));
        label->setAlignment(align | Qt::AlignVCenter);
        ECPrescriptionsStyle::setTextColor(label, color);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    };
    m_cellTitleLabel = makeLabel(ECPrescriptionsStyle::kHeaderTitleFontSize,
                                 ECPrescriptionsStyle::hex(ECPrescriptionsStyle::kTitleHex), Qt::AlignLeft);
    m_cellSubTitleLabel = makeLabel(ECPrescriptionsStyle::kHeaderTitleFontSize,
                                    ECPrescriptionsStyle::hex(ECPrescriptionsStyle::kSubTextHex), Qt::AlignLeft);
    m_cellDetaillabel = makeLabel(ECPrescriptionsStyle::kHeaderStatusFontSize,
                                  ECPrescriptionsStyle::theme(ECPrescriptionsStyle::kMainOneId), Qt::AlignRight);
    setIsShowSpces(true);
}

ECPrescriptionsHeaderView *ECPrescriptionsHeaderView::xibView() { return new ECPrescriptionsHeaderView; }

QString ECPrescriptionsHeaderView::timeLineText(const ECPrescriptionsModel &form)
{
    QString label;
    QString stamp;
    switch (form.medicalStatus) {
    case 1:
        label = QStringLiteral("下单时间:%1");
        stamp = form.createTime;
        break;
    case 3:
    case 4:
        label = QStringLiteral("审核时间:%1");
        stamp = form.verifyTime;
        break;
    case 5:
        label = QStringLiteral("关闭时间:%1");
        stamp = form.closeTime;
        break;
    default:
        label = QStringLiteral("开方时间:%1");
        stamp = form.prescriptionTime;
        break;
    }
    return label.arg(QNString::dateWithTimeIntervalString(stamp, kPHVTimeFormat));
}

void ECPrescriptionsHeaderView::setDelegate(ECPrescriptionsHeaderViewDelegate *delegate, QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    m_delegateTracked = delegateObject != nullptr;
}

ECPrescriptionsHeaderViewDelegate *ECPrescriptionsHeaderView::delegate() const
{
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

void ECPrescriptionsHeaderView::setIsShowSpces(bool show)
{
    m_isShowSpces = show;
    m_topSpaceHeiCon = show ? ECPrescriptionsStyle::kHeaderTopSpace : 0;
    layoutLabels();
}

void ECPrescriptionsHeaderView::setPrescriptionsModel(const ECPrescriptionsModelPtr &form)
{
    m_prescriptionsModel = form;
    if (!form)
        return;
    m_cellTitleLabel->setText(timeLineText(*form));
    m_cellDetaillabel->setText(form->medicalStatusName);
    layoutLabels();
}

void ECPrescriptionsHeaderView::setUpDetailOrderModel(const ECPrescriptionsModelPtr &form)
{
    m_prescriptionsModel = form;
    m_cellTitleLabel->setText(QStringLiteral("处方药"));
    m_cellDetaillabel->setText(QString());
    if (form) {
        UIView_Copy::setIsShowCopy(this, true);
        UIView_Copy::setCopyString(this, form->ID);
    }
    layoutLabels();
}

void ECPrescriptionsHeaderView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_pressTimer.start();
    QWidget::mousePressEvent(event);
}

void ECPrescriptionsHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    bool tapped = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // A long press of the copyable detail header offers the copy menu; it opens nothing.
    if (UIView_Copy::isShowCopy(this) && m_pressTimer.elapsed() >= UIView_Copy::kLongPressMs)
        tapped = false;
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
    if (!tapped)
        return;
    if (ECPrescriptionsHeaderViewDelegate *target = delegate())
        target->clickHeaderView(this, m_prescriptionsModel, section);
}

void ECPrescriptionsHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutLabels();
}

void ECPrescriptionsHeaderView::layoutLabels()
{
    const int margin = int(ECPrescriptionsStyle::kMargin);
    const int top = int(m_topSpaceHeiCon);
    const int h = qMax(0, height() - top);
    const int statusWidth = m_cellDetaillabel->text().isEmpty()
                                ? 0
                                : QFontMetrics(m_cellDetaillabel->font()).horizontalAdvance(m_cellDetaillabel->text()) + 4;
    m_cellDetaillabel->setGeometry(width() - margin - statusWidth, top, statusWidth, h);
    m_cellTitleLabel->setGeometry(margin, top, qMax(0, width() - 2 * margin - statusWidth - 10), h);
    m_cellSubTitleLabel->setGeometry(margin, top, 0, h);
}

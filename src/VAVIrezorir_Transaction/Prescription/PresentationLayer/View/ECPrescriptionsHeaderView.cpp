/*
 * Fills a shared section header in one of two variants, then places its labels by hand. Both
 * setters store the form before anything else, because a tap hands the stored form and the current
 * section to the delegate. The texts have to be set before layoutLabels runs, since the status
 * label's width is measured from its text and the title gets what is left.
 */
#include "ECPrescriptionsHeaderView.h"

#include "ECPrescriptionsStyle.h"
#include "QNString.h"
#include "UIView_Copy.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
const QString kPHVTimeFormat = QStringLiteral("yyyy.MM.dd HH:mm:ss");

ECSectionHeaderBase::Look prescriptionsHeaderLook()
{
    ECSectionHeaderBase::Look look;
    look.background = ECPrescriptionsStyle::theme(ECPrescriptionsStyle::kMainWhiteId);
    look.title = ECPrescriptionsStyle::hex(ECPrescriptionsStyle::kTitleHex);
    look.subTitle = ECPrescriptionsStyle::hex(ECPrescriptionsStyle::kSubTextHex);
    look.status = ECPrescriptionsStyle::theme(ECPrescriptionsStyle::kMainOneId);
    look.titleSize = ECPrescriptionsStyle::kHeaderTitleFontSize;
    look.subTitleSize = ECPrescriptionsStyle::kHeaderTitleFontSize;
    look.statusSize = ECPrescriptionsStyle::kHeaderStatusFontSize;
    return look;
}
} // namespace

ECPrescriptionsHeaderView::ECPrescriptionsHeaderView(QWidget *parent)
    : ECSectionHeaderBase(prescriptionsHeaderLook(), parent)
{
}

ECPrescriptionsHeaderView *ECPrescriptionsHeaderView::xibView() { return new ECPrescriptionsHeaderView; }

// Label and stamp are picked together, so a caption never stands beside another event's time.
// Status 4, for example, takes the verify caption with verifyTime, while an unlisted status such
// as 2 falls through to the prescription time.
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
    // A null QPointer alone cannot tell "no object was given" from "the object has been
    // destroyed", so the difference is kept here.
    m_delegateTracked = delegateObject != nullptr;
}

ECPrescriptionsHeaderViewDelegate *ECPrescriptionsHeaderView::delegate() const
{
    // Once the tracked object is gone, the raw pointer would dangle, so null is returned. An
    // untracked delegate is returned as it stands and must be cleared by its owner before it dies.
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

void ECPrescriptionsHeaderView::setPrescriptionsModel(const ECPrescriptionsModelPtr &form)
{
    m_prescriptionsModel = form;
    if (!form)
        return;
    cellTitleLabel()->setText(timeLineText(*form));
    cellDetaillabel()->setText(form->medicalStatusName);
    layoutLabels();
}

void ECPrescriptionsHeaderView::setUpDetailOrderModel(const ECPrescriptionsModelPtr &form)
{
    m_prescriptionsModel = form;
    cellTitleLabel()->setText(QStringLiteral("处方药"));
    // An empty status gives the label zero width in layoutLabels, which leaves that room to the
    // title.
    cellDetaillabel()->setText(QString());
    if (form) {
        UIView_Copy::setIsShowCopy(this, true);
        UIView_Copy::setCopyString(this, form->ID);
    }
    layoutLabels();
}

void ECPrescriptionsHeaderView::tapped()
{
    if (ECPrescriptionsHeaderViewDelegate *target = delegate())
        target->clickHeaderView(this, m_prescriptionsModel, section);
}

// Works from the right edge inwards. With a width of 375, a margin of 15 and a status text 40
// wide, the status takes 44 and starts at 316; the title starts at 15 and is 291 wide, ending at
// 306, 10 short of the status.
void ECPrescriptionsHeaderView::layoutLabels()
{
    const int margin = int(ECPrescriptionsStyle::kMargin);
    const int top = int(topSpaceHeiCon());
    const int h = qMax(0, height() - top);
    const int statusWidth = cellDetaillabel()->text().isEmpty()
                                ? 0
                                : QFontMetrics(cellDetaillabel()->font()).horizontalAdvance(cellDetaillabel()->text()) + 4;
    cellDetaillabel()->setGeometry(width() - margin - statusWidth, top, statusWidth, h);
    cellTitleLabel()->setGeometry(margin, top, qMax(0, width() - 2 * margin - statusWidth - 10), h);
    cellSubTitleLabel()->setGeometry(margin, top, 0, h);
}

#include "moc_ECPrescriptionsHeaderView.cpp"

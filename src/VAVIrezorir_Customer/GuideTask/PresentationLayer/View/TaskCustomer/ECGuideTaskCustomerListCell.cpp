/*
 * Shows a customer with picture, gender icon, name, last visit text, related-task lines and two
 * buttons. dataFill stores the record, fills the fixed views and makes a label for each related
 * text after the first; layoutParts then places everything, and runs again on each resize. Both
 * buttons go through send, which hands the stored record and an operation name to the callback
 * helper.
 */
#include "ECGuideTaskCustomerListCell.h"

#include "ECGuideTaskCustomerStyle.h"
#include "QNImageAsset.h"
#include "UIImageView_QNExtension.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QPushButton>

namespace {
QLabel *gtcCellLabel(QWidget *parent, double size, const char *color)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ECGuideTaskCustomerStyle::systemFont(size));
    ECGuideTaskCustomerStyle::setTextColor(label, ECGuideTaskCustomerStyle::hex(color));
    return label;
}
// Serves both the permanent first line and the lines made during filling, so they look alike.
QLabel *gtcRelatedLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ECGuideTaskCustomerStyle::systemFont(13));
    ECGuideTaskCustomerStyle::setTextColor(label, ECGuideTaskCustomerStyle::theme(ECGuideTaskCustomerStyle::kMainFourId));
    return label;
}
} // namespace

ECGuideTaskCustomerListCell::ECGuideTaskCustomerListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    ECGuideTaskCustomerStyle::paint(this, Qt::white);
    m_head = new QLabel(contentView());
    m_head->setScaledContents(true);
    m_gender = new QLabel(contentView());
    m_gender->setScaledContents(true);
    m_title = gtcCellLabel(contentView(), 15, ECGuideTaskCustomerStyle::kTitleColor);
    m_subtitle = gtcCellLabel(contentView(), 12, ECGuideTaskCustomerStyle::kSubtitleColor);
    m_itemArea = new QWidget(contentView());
    m_firstRelated = gtcRelatedLabel(m_itemArea);
    m_more = new QPushButton(QStringLiteral("更多"), contentView());
    m_more->setObjectName(QStringLiteral("guideTaskCustomerMore"));
    m_more->setFlat(true);
    m_more->setFont(ECGuideTaskCustomerStyle::systemFont(13));
    m_button = new QPushButton(contentView());
    m_button->setObjectName(QStringLiteral("guideTaskCustomerRevisit"));
    m_button->setFont(ECGuideTaskCustomerStyle::systemFont(13));
    // Both handlers read listModel when clicked, not when connected, so a reused row reports the
    // record it shows now.
    connect(m_more, &QPushButton::clicked, this, [this] { send(QStringLiteral("moreRelative")); });
    connect(m_button, &QPushButton::clicked, this, [this] { send(QStringLiteral("returnVisit")); });
}

void ECGuideTaskCustomerListCell::send(const QString &operation)
{
    // Before the first filling, or after a null one, there is no record to report and the click is
    // dropped.
    if (!listModel)
        return;
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {},
        {{QStringLiteral("action"), QStringLiteral("cellCallBack")},
         {QStringLiteral("operation"), operation},
         {QStringLiteral("listModel"), QVariant::fromValue(listModel)}});
}

void ECGuideTaskCustomerListCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast has no run-time check: the table must pass this record type or null.
    listModel = std::static_pointer_cast<ECGuideTaskCustomerListModel>(model);
    // The previous record's extra lines go before the null check, so they never pile up on a
    // reused row. Clearing the list matters as much, since layoutParts walks it on the next
    // resize.
    qDeleteAll(m_madeLabels);
    m_madeLabels.clear();
    if (!listModel)
        return;
    UIImageView_QNExtension::qn_setImageWithURLString(m_head, listModel->headUrl);
    const qint64 gender = listModel->customerGender;
    // Values other than 1 and 2 hide the icon; a reused label may still hold the old picture, but
    // it is replaced before the icon is needed again.
    m_gender->setVisible(gender == 1 || gender == 2);
    if (gender == 1)
        m_gender->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_GuideTask_Customer_Male"))));
    else if (gender == 2)
        m_gender->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_GuideTask_Customer_Female"))));
    m_title->setText(listModel->customerNick);
    m_subtitle->setText(listModel->lastRevisitTime());
    m_more->setVisible(listModel->moreCyclicQuest);
    const QStringList related = listModel->relateCyclicQuest();
    // value(0) yields an empty string for an empty list, so no size check is needed here.
    m_firstRelated->setText(related.value(0));
    m_firstRelated->setVisible(!related.isEmpty());
    // Starts at 1 because the permanent label holds the first text: three related texts make two
    // extra labels.
    for (qsizetype i = 1; i < related.size(); ++i) {
        QLabel *label = gtcRelatedLabel(m_itemArea);
        label->setText(related.at(i));
        label->show();
        m_madeLabels.append(label);
    }
    m_button->setText(listModel->buttonTitle);
    // A filled, rounded button in the record's colour with white text.
    m_button->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:4px;}")
                                .arg(ECGuideTaskCustomerStyle::colorOf(listModel->buttonColor).name()));
    m_button->setEnabled(listModel->buttonCanUse);
    // A refill need not resize the row, yet the extra lines and the more button may have changed,
    // so the layout runs here too.
    layoutParts();
}

void ECGuideTaskCustomerListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void ECGuideTaskCustomerListCell::layoutParts()
{
    using namespace ECGuideTaskCustomerStyle;
    // Falls back to the row's own width while the content view has none yet.
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    m_head->setGeometry(15, 15, 40, 40);
    m_gender->setGeometry(43, 43, 14, 14);
    m_button->setGeometry(w - 15 - 64, 22, 64, 28);
    // The 94 is the button's 64 plus 15 on either side: at width 360 the title ends at 266 and the
    // button starts at 281.
    m_title->setGeometry(65, 15, qMax(0, w - 65 - 94), 22);
    m_subtitle->setGeometry(65, 38, qMax(0, w - 65 - 94), 18);
    // isHidden looks at the button's own flag; isVisible would also be false while the row is not
    // yet on screen, and the space would be lost.
    const int moreWidth = m_more->isHidden() ? 0 : int(kMoreWidth);
    m_more->setGeometry(w - 15 - moreWidth, int(kRelatedTop), moreWidth, int(kRelatedHeight));
    m_itemArea->setGeometry(0, int(kRelatedTop), qMax(0, w - moreWidth - 15), contentView()->height() - int(kRelatedTop));
    const int lineWidth = qMax(0, m_itemArea->width() - int(kRelatedLeft) - int(kRelatedRight));
    m_firstRelated->setGeometry(int(kRelatedLeft), 0, lineWidth, int(kRelatedHeight));
    // Each step is 18 plus a gap of 5, so the extra lines start at 23, 46 and so on below the
    // first. Lines beyond the area's height are clipped, so the row must be tall enough for them.
    for (int i = 0; i < m_madeLabels.size(); ++i)
        m_madeLabels.at(i)->setGeometry(int(kRelatedLeft), int((i + 1) * (kRelatedHeight + kRelatedGap)), lineWidth,
                                        int(kRelatedHeight));
}

#include "moc_ECGuideTaskCustomerListCell.cpp"

/*
 * Lays out one row with a title, a detail text and a delete button, all children of the content
 * view. The constructor creates all three, dataFill puts the texts in, and layoutRow places them
 * by hand after each fill and each resize. Geometry depends on the title's text as well as on the
 * cell's width, so a text change needs a new layout too.
 */
#include "ECMyCustomerDetailLabelCell.h"

#include "ECCustomerDetailStyle.h"
#include "ECMyCustomerDetailLabelPageListModel.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kDetailLabelMargin = 15;
constexpr int kDetailLabelGap = 4;
constexpr int kDetailLabelButtonWidth = 60;
constexpr int kDetailLabelButtonHeight = 44;
using ECCustomerDetailStyle::kDetailLabelDeleteColor;

QLabel *detailLabelText(QWidget *parent, const char *color)
{
    auto *label = new QLabel(parent);
    // Plain text keeps markup characters in a tag's name or value visible as typed instead of
    // rendering them.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ECCustomerDetailStyle::font(14));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ECCustomerDetailStyle::hex(color));
    label->setPalette(pal);
    return label;
}
} // namespace

ECMyCustomerDetailLabelCell::ECMyCustomerDetailLabelCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    ECCustomerDetailStyle::paint(this, Qt::white);
    m_titleLabel = detailLabelText(contentView(), ECCustomerDetailStyle::kTitleColor);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_detailLabel = detailLabelText(contentView(), ECCustomerDetailStyle::kGreyColor);
    m_detailLabel->setObjectName(QStringLiteral("detailLabel"));
    // Creates the button now, because layoutRow uses m_deleteBtn without a null check.
    deleteBtn();
}

QPushButton *ECMyCustomerDetailLabelCell::deleteBtn()
{
    if (!m_deleteBtn) {
        m_deleteBtn = new QPushButton(QStringLiteral("删除"), contentView());
        m_deleteBtn->setObjectName(QStringLiteral("deleteBtn"));
        m_deleteBtn->setFlat(true);
        m_deleteBtn->setFocusPolicy(Qt::NoFocus);
        m_deleteBtn->setFont(ECCustomerDetailStyle::font(13));
        QPalette pal = m_deleteBtn->palette();
        pal.setColor(QPalette::ButtonText, ECCustomerDetailStyle::hex(kDetailLabelDeleteColor));
        m_deleteBtn->setPalette(pal);
        // The block is looked up at click time, so it may be set or replaced after construction;
        // calling an empty std::function would throw, hence the test.
        connect(m_deleteBtn, &QPushButton::clicked, this, [this] {
            if (onClickDeleteBtnActionBlock)
                onClickDeleteBtnActionBlock();
        });
    }
    return m_deleteBtn;
}

void ECMyCustomerDetailLabelCell::dataFill(const QNBaseModelPtr &model)
{
    // Both labels are set on every fill, so a reused cell never keeps an earlier row's value.
    const auto row = std::static_pointer_cast<ECMyCustomerDetailLabelPageListModel>(model);
    // The cast is unchecked, so the model must be an ECMyCustomerDetailLabelPageListModel; a null
    // model gives a null row and blanks both texts.
    m_titleLabel->setText(row ? row->title() : QString());
    m_detailLabel->setText(row ? row->detail() : QString());
    layoutRow();
}

void ECMyCustomerDetailLabelCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutRow();
}

void ECMyCustomerDetailLabelCell::layoutRow()
{
    // A cell without a height yet is laid out as a 50 high row, with the button at (50 - 44) / 2 =
    // 3.
    const int h = height() > 0 ? height() : int(kRowHeight);
    const int buttonLeft = qMax(0, width() - kDetailLabelButtonWidth);
    m_deleteBtn->setGeometry(buttonLeft, (h - kDetailLabelButtonHeight) / 2, kDetailLabelButtonWidth, kDetailLabelButtonHeight);
    const int textWidth = qMax(0, buttonLeft - kDetailLabelMargin);
    // The title takes its natural width first and the detail gets the rest. At width 320 the
    // button starts at 260, so a title of 80 leaves the detail 161 from x 99; a title of 400 is
    // cut to 245 and the detail gets 0.
    const int titleWidth = qMin(m_titleLabel->sizeHint().width(), textWidth);
    m_titleLabel->setGeometry(kDetailLabelMargin, 0, titleWidth, h);
    const int detailLeft = kDetailLabelMargin + titleWidth + kDetailLabelGap;
    m_detailLabel->setGeometry(detailLeft, 0, qMax(0, buttonLeft - detailLeft), h);
}

#include "moc_ECMyCustomerDetailLabelCell.cpp"

/*
 * Lays out two buttons of equal stretch in a row and passes each tap through a public action
 * method to a callback set from outside.
 */
#include "ECUpdateCouponsDescView.h"

#include "ECUpdateCouponsStyle.h"

#include <QHBoxLayout>
#include <QPushButton>

ECUpdateCouponsDescView::ECUpdateCouponsDescView(QWidget *parent) : QNBaseXIbMoldView(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ECUpdateCouponsStyle::kMargin, 10, ECUpdateCouponsStyle::kMargin, 10);
    row->setSpacing(ECUpdateCouponsStyle::kMargin);
    // Makes one button and adds it to the row, so the order of the calls is the order from left to
    // right.
    const auto button = [this, row](const QString &title, const char *name) {
        auto *b = new QPushButton(title, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedHeight(40);
        b->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border-radius:4px;}")
                             .arg(ECUpdateCouponsStyle::sectionBackground().name(),
                                  ECUpdateCouponsStyle::editableText().name()));
        row->addWidget(b, 1);
        return b;
    };
    m_useInfoBtn = button(QStringLiteral("使用须知"), "useInfoBtn");
    m_descBtn = button(QStringLiteral("券描述"), "descBtn");
    // Taps go through the action methods, so calling one from code does the same as a tap.
    connect(m_useInfoBtn, &QPushButton::clicked, this, [this] { onClickUseInfoBtnAction(); });
    connect(m_descBtn, &QPushButton::clicked, this, [this] { onClickDescBtnAction(); });
}

void ECUpdateCouponsDescView::onClickUseInfoBtnAction()
{
    // Without a callback the tap does nothing; calling an empty std::function would throw.
    if (onClickUseInfoBtnBlock)
        onClickUseInfoBtnBlock();
}

void ECUpdateCouponsDescView::onClickDescBtnAction()
{
    if (onClickDescBtnBlock)
        onClickDescBtnBlock();
}

#include "moc_ECUpdateCouponsDescView.cpp"

/*
 * Centres a message and a reload button between two stretches, and passes the button's click
 * through reLoadAction to the callback the owner has set.
 */
#include "ECGoodsSharePosterErrorView.h"

#include "ECGoodsShareStyle.h"
#include "PZThemeManager.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ECGoodsSharePosterErrorView::ECGoodsSharePosterErrorView(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    m_messageLabel = new QLabel(QStringLiteral("海报生成失败，请重新加载"), this);
    m_messageLabel->setAlignment(Qt::AlignCenter);
    QPalette palette = m_messageLabel->palette();
    palette.setColor(QPalette::WindowText, ECGoodsShareStyle::errorTextColor());
    m_messageLabel->setPalette(palette);
    layout->addWidget(m_messageLabel);
    m_reloadButton = new QPushButton(QStringLiteral("重新加载"), this);
    m_reloadButton->setFixedSize(120, 36);
    // The single argument replaces both %1 marks, so border and text share one colour. The radius
    // of 18 is half the button's height of 36, which makes the ends round; change the two
    // together.
    m_reloadButton->setStyleSheet(QStringLiteral("QPushButton{border:1px solid %1;border-radius:18px;color:%1;}")
                                      .arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name()));
    layout->addSpacing(16);
    layout->addWidget(m_reloadButton, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(m_reloadButton, &QPushButton::clicked, this, [this] { reLoadAction(); });
}

void ECGoodsSharePosterErrorView::reLoadAction()
{
    // Calling an empty std::function throws, so a view without a callback has to be checked for
    // here.
    if (rereloadAction)
        rereloadAction();
}

#include "moc_ECGoodsSharePosterErrorView.cpp"

#include "ECTitlePromptCell.h"

#include "ECRightsDetailStyle.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

ECTitlePromptCell::ECTitlePromptCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setFont(ECRightsDetailStyle::font(14));
    m_promptButton = new QPushButton(contentView());
    m_promptButton->setFlat(true);
    m_promptButton->setFont(ECRightsDetailStyle::font(14));
    QPalette palette = m_promptButton->palette();
    palette.setColor(QPalette::ButtonText, ECRightsDetailStyle::theme(ECRightsDetailStyle::kAccent));
    m_promptButton->setPalette(palette);
    connect(m_promptButton, &QPushButton::clicked, this, [this] {
        if (promptBlock)
            promptBlock(m_promptButton);
    });
}

void ECTitlePromptCell::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void ECTitlePromptCell::setPrompt(const QString &prompt)
{
    m_promptButton->setText(prompt.isEmpty() ? QStringLiteral("查看") : prompt);
}

void ECTitlePromptCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int m = ECRightsDetailStyle::kMargin;
    m_titleLabel->setGeometry(m, 0, qMax(0, w / 2 - m), h);
    m_promptButton->setGeometry(w - m - 80, (h - 30) / 2, 80, 30);
}

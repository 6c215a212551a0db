#include "PZSwitchEnvironmentCell.h"

#include <QHBoxLayout>
#include <QLabel>

PZSwitchEnvironmentCell::PZSwitchEnvironmentCell()
    : QNTableViewCell(CellStyle::Default, QStringLiteral("PZSwitchEnvironmentCell"))
{
    m_titleStringLabel = new QLabel(contentView());
    m_titleStringLabel->setObjectName(QStringLiteral("PZSwitchEnvironmentTitle"));
    m_titleStringLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_titleStringLabel->font();
    font.setPixelSize(15);
    m_titleStringLabel->setFont(font);
    auto *layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(0, 0, 0, 0);
    // The label spans the row and centres its text itself: a reused row never keeps the width
    // of the title it showed before.
    layout->addWidget(m_titleStringLabel);
    setPreservesSuperviewLayoutMargins(false);
    setLayoutMargins(QMargins());
    setSeparatorInset(QMargins(15, 0, 15, 0));
}

void PZSwitchEnvironmentCell::fill(const QString &title, bool chosen)
{
    m_titleStringLabel->setText(title);
    QPalette palette = m_titleStringLabel->palette();
    palette.setColor(QPalette::WindowText, chosen ? Qt::red : Qt::black);
    m_titleStringLabel->setPalette(palette);
    // The app's style sheet colours labels itself: the mark is given the same way.
    m_titleStringLabel->setStyleSheet(chosen ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

#include "moc_PZSwitchEnvironmentCell.cpp"

#include "PZSwitchEnvironmentFooterView.h"

#include <QLineEdit>
#include <QPushButton>

PZSwitchEnvironmentFooterView::PZSwitchEnvironmentFooterView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    createUI();
}

void PZSwitchEnvironmentFooterView::createUI()
{
    m_subEnvTF = new QLineEdit(this);
    m_subEnvTF->setObjectName(QStringLiteral("PZSwitchEnvironmentSubEnvField"));
    m_subEnvTF->setPlaceholderText(QStringLiteral("请输入子环境名称(非必填)"));
    m_subEnvTF->setClearButtonEnabled(true);
    m_subEnvTF->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid lightgray; border-radius: 5px; padding: 0 6px; }"));
    // "Done" closes the keyboard.
    connect(m_subEnvTF, &QLineEdit::returnPressed, m_subEnvTF, [this] { m_subEnvTF->clearFocus(); });
    auto button = [this](const char *name, const QString &title, const QString &background) {
        auto *b = new QPushButton(title, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setStyleSheet(QStringLiteral("QPushButton { color: white; background-color: %1; border-radius: 4px; }").arg(background));
        return b;
    };
    m_cancelBtn = button("PZSwitchEnvironmentCancel", QStringLiteral("取消"), QStringLiteral("gray"));
    m_confirmBtn = button("PZSwitchEnvironmentConfirm", QStringLiteral("确定"), QStringLiteral("red"));
    layoutViews();
}

void PZSwitchEnvironmentFooterView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutViews();
}

void PZSwitchEnvironmentFooterView::layoutViews()
{
    const int w = width();
    m_subEnvTF->setGeometry(15, 15, std::max(0, w - 30), 44);
    const int buttonWidth = std::max(0, (w - 45) / 2);
    const int top = m_subEnvTF->geometry().bottom() + 1 + 15;
    m_cancelBtn->setGeometry(15, top, buttonWidth, 44);
    m_confirmBtn->setGeometry(m_cancelBtn->geometry().right() + 1 + 15, top, buttonWidth, 44);
}

#include "moc_PZSwitchEnvironmentFooterView.cpp"

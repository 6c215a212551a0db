#include "ECOpenBillSettlementViewController.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

ECOpenBillSettlementViewController::ECOpenBillSettlementViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECOpenBillSettlementViewController::~ECOpenBillSettlementViewController() = default;

ECOpenBillSettlementViewModel *ECOpenBillSettlementViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOpenBillSettlementViewModel>(this);
    return m_viewModel.get();
}

void ECOpenBillSettlementViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("结算"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(15, 10, 15, 10);
    column->setSpacing(10);
    for (const QString &text : viewModel()->lineTexts()) {
        auto *line = new QLabel(text, content);
        line->setWordWrap(true);
        column->addWidget(line);
        m_lineLabels << line;
    }
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);
    m_totalLabel = new QLabel(QStringLiteral("合计：") + viewModel()->totalText(), this);
    m_totalLabel->setContentsMargins(15, 12, 15, 12);
    outer->addWidget(m_totalLabel);
    if (isVisible()) {
        scroll->show();
        m_totalLabel->show();
    }
}

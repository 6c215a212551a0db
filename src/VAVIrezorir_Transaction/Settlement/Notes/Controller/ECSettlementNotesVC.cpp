/*
 * Places a single notes cell over the whole controller, hides the table, and passes the cell's
 * events upward as "notes" edits. viewDidLoad creates the cell, a layout pass gives it the first
 * row once that row exists, and operationCallback handles what the cell reports afterwards. A flag
 * keeps the cell from being bound twice.
 */
#include "ECSettlementNotesVC.h"

#include "ECSettlementNotesCell.h"
#include "QNTableView.h"

ECSettlementNotesVC::ECSettlementNotesVC(QWidget *parent) : ECSettlementBaseSubViewController(parent) {}

ECSettlementBaseSubViewModel *ECSettlementNotesVC::viewModel()
{
    return ensureViewModel<ECSettlementNotesViewModel>();
}

void ECSettlementNotesVC::viewDidLoad()
{
    ECSettlementBaseSubViewController::viewDidLoad();
    m_isFirst = true;
    tableView()->hide();
    m_notesView = new ECSettlementNotesCell(QNTableViewCell::CellStyle::Default, QStringLiteral("ECSettlementNotesCell"),
                                            this);
    m_notesView->setGeometry(rect());
    m_notesView->show();
}

void ECSettlementNotesVC::resizeEvent(QResizeEvent *event)
{
    ECSettlementBaseSubViewController::resizeEvent(event);
    viewDidLayoutSubviews();
}

void ECSettlementNotesVC::viewDidLayoutSubviews()
{
    // A resize can arrive before viewDidLoad has created the notes view.
    if (!m_notesView)
        return;
    const auto &rows = viewModel()->dataList();
    // Filled once, when the first row is there; later answers leave the typed text alone.
    if (m_isFirst && !rows.isEmpty()) {
        // While the list is empty the flag stays set, so the next layout pass tries again.
        m_notesView->setBaseModel(rows.first());
        m_isFirst = false;
    }
    m_notesView->setGeometry(rect());
}

void ECSettlementNotesVC::operationCallback(const QVariantMap &params)
{
    const QString type = params.value(QStringLiteral("type")).toString();
    const QString text = params.value(QStringLiteral("text")).toString();
    if (type == QLatin1String("changeHeight")) {
        // The height is handed to the view model before the edit is reported, so whatever reacts
        // to the edit runs after that update.
        static_cast<ECSettlementNotesViewModel *>(viewModel())->setNotesHeight(params.value(QStringLiteral("height")).toDouble());
        handleBackActionWithType(QStringLiteral("notes"), text);
        // The bounds are read again because handling the edit may have resized this controller.
        if (m_notesView)
            m_notesView->setGeometry(rect());
    } else if (type == QLatin1String("textViewDidEndEditing")) {
        handleBackActionWithType(QStringLiteral("notes"), text);
    }
}

#include "moc_ECSettlementNotesVC.cpp"

/*
 * Keeps the list of chosen rows and each row's selectBtnStatus in step while customers are picked
 * for a batch action. offerAll() opens the check boxes, toggle() moves a row between offered and
 * chosen, and leave() resets both the rows and the list.
 */
#include "ECCustomerBatchChoice.h"

ECCustomerBatchChoice::Tap ECCustomerBatchChoice::toggle(const ECMyCustomerRow &row)
{
    if (!row)
        return Tap::Ignored;
    switch (row->selectBtnStatus) {
    case ECMyCustomerPageListModel::SelectOffered:
        // Tested before anything changes, so a refused row stays offered: with 19 chosen the tap
        // makes 20, with 20 it is refused. Unticking is a separate case and works at the cap too.
        if (m_chosen.size() >= kMaxChosen)
            return Tap::Refused;
        row->selectBtnStatus = ECMyCustomerPageListModel::SelectChosen;
        if (!m_chosen.contains(row))
            m_chosen.append(row);
        return Tap::Chosen;
    case ECMyCustomerPageListModel::SelectChosen:
        row->selectBtnStatus = ECMyCustomerPageListModel::SelectOffered;
        m_chosen.removeAll(row);
        return Tap::Unchosen;
    default:
        return Tap::Ignored;
    }
}

QString ECCustomerBatchChoice::selectTitle() const
{
    return QStringLiteral("已选%1个客户").arg(m_chosen.size());
}

ECMyCustomerRows ECCustomerBatchChoice::rowsForAction(QString *refusal) const
{
    // refusal may be null, and its text is left untouched when there are rows to act on.
    if (m_chosen.isEmpty() && refusal)
        *refusal = emptyMessage();
    return m_chosen;
}

void ECCustomerBatchChoice::setChosen(const ECMyCustomerRows &rows)
{
    m_chosen.clear();
    for (const ECMyCustomerRow &row : rows) {
        // Only rows the sheet left ticked, each once and never past the cap.
        if (row && row->selectBtnStatus == ECMyCustomerPageListModel::SelectChosen && !m_chosen.contains(row)
            && m_chosen.size() < kMaxChosen)
            m_chosen.append(row);
    }
}

void ECCustomerBatchChoice::offerAll(const ECMyCustomerRows &rows)
{
    for (const ECMyCustomerRow &row : rows) {
        // Touches only rows without a box, so a repeated call keeps ticks.
        if (row && row->selectBtnStatus == ECMyCustomerPageListModel::SelectNone)
            row->selectBtnStatus = ECMyCustomerPageListModel::SelectOffered;
    }
}

void ECCustomerBatchChoice::leave(const ECMyCustomerRows &rows)
{
    for (const ECMyCustomerRow &row : rows) {
        if (row)
            row->selectBtnStatus = ECMyCustomerPageListModel::SelectNone;
    }
    m_chosen.clear();
}

#pragma once
// The choice of a customer list in batch mode: the chosen rows in the order they were chosen,
// at most kMaxChosen of them. Rows are the list's own shared objects, and a row's check box is
// its `selectBtnStatus`, so every page holding the row sees a change at once. The list page
// owns one choice, asks it on every row tap and shows the refusal texts it names; the chosen-
// customer sheet hands its result back through setChosen(). GUI thread; Widgets-free.

#include "ECMyCustomerPageListModel.h"

#include <QString>

class ECCustomerBatchChoice
{
public:
    static constexpr int kMaxChosen = 20;
    // The 21st tap's refusal, and an action's without a choice.
    static QString limitMessage() { return QStringLiteral("最多只能选择 20 位客户"); }
    static QString emptyMessage() { return QStringLiteral("请选择客户"); }

    enum class Tap {
        Chosen,   // the row was offered and is chosen now
        Unchosen, // the row was chosen and is offered again
        Refused,  // twenty are chosen already: the row stays offered
        Ignored,  // the row has no check box (state 0) or is no row
    };

    // A row tap in batch mode.
    Tap toggle(const ECMyCustomerRow &row);
    const ECMyCustomerRows &chosen() const { return m_chosen; }
    int count() const { return int(m_chosen.size()); }
    bool isEmpty() const { return m_chosen.isEmpty(); }
    // The batch face's count text, "已选%ld个客户".
    QString selectTitle() const;
    // The rows an action takes; empty (and `refusal` set to emptyMessage()) without a choice.
    ECMyCustomerRows rowsForAction(QString *refusal) const;

    // The sheet's answer (formatCustomerList:): the rows it kept become the choice, in its order;
    // rows no longer chosen there keep their unticked state.
    void setChosen(const ECMyCustomerRows &rows);
    // Empties the choice; the rows' check boxes are the caller's (a refresh drops the rows).
    void clear() { m_chosen.clear(); }

    // Entering batch mode offers every row a check box; leaving takes them all away and empties
    // the choice. Rows already chosen stay chosen on entry.
    static void offerAll(const ECMyCustomerRows &rows);
    void leave(const ECMyCustomerRows &rows);

private:
    ECMyCustomerRows m_chosen;
};

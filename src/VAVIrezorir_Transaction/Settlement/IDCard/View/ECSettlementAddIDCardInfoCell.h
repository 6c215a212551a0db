#pragma once
// The name and ID-number row of the new-ID-card form. A field's text goes into the row when its
// editing ends (and when the page commits before checking, so a number still being typed
// counts). Texts are kept as typed. GUI thread; owned by its table.

#include "ECSettlementAddIDCardAdaptCellModel.h"
#include "QNBaseTableViewCell.h"

#include <QPointer>

class QLabel;
class QLineEdit;

class ECSettlementAddIDCardInfoCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementAddIDCardInfoCell(CellStyle style = CellStyle::Default,
                                                       const QString &reuseIdentifier = QString(),
                                                       QWidget *parent = nullptr);

    QLineEdit *inputNameView() const { return m_inputNameView; }
    QLineEdit *inputIDCardView() const { return m_inputIDCardView; }
    // Stores both fields' texts into the row.
    void commitEditing();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void textFieldDidEndEditing(QLineEdit *field);
    void layoutRows();

    QPointer<QLineEdit> m_inputNameView;
    QPointer<QLineEdit> m_inputIDCardView;
    QLabel *m_nameTitle = nullptr;
    QLabel *m_numberTitle = nullptr;
    QWidget *m_line = nullptr;
    ECSettlementAddIDCardAdaptCellModelPtr m_row;
};

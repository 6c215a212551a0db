#pragma once
// The result page's failure row: the payment's failure reason, wrapped at the screen width
// less 70 points. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECOpenMembersResultErrorCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECOpenMembersResultErrorCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                          QWidget *parent = nullptr);

    QString errorReason() const { return m_errorReason; }
    void setErrorReason(const QString &reason);
    QLabel *reasonLabel() const { return m_reasonLabel; }
    int preferredHeight(int screenWidth) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_errorReason;
    QLabel *m_reasonLabel = nullptr;
};

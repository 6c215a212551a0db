#pragma once
// The waybill-number row of the logistics form: "快递单号", a field for the number and a scan
// button. The field applies an edit where it happens and holds the number to 32 UTF-16 units:
// an edit that would go past it keeps what fits of the inserted text, never less than the text
// before, and toasts "超出最大字数". The row tells its delegate when the scan button is tapped
// and when editing of the field ends. Reused by its table; GUI thread.

#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

#include <QPointer>

class ECEditGateTextField;
class ECOrderSendGoodsScanSnNo;
class QLabel;
class QPushButton;

// What the row reports; both optional (the defaults do nothing).
class ECOrderSendGoodsScanSnNoDelegate
{
public:
    virtual ~ECOrderSendGoodsScanSnNoDelegate() = default;
    virtual void sendGoodsScanSnNoCell(ECOrderSendGoodsScanSnNo *cell, const QNIndexPath &sacnActionIndex)
    {
        Q_UNUSED(cell);
        Q_UNUSED(sacnActionIndex);
    }
    virtual void sendGoodsScanSnNoCellEndEditSno(ECOrderSendGoodsScanSnNo *cell, const QString &endEditSno,
                                                 const QNIndexPath &indexPath)
    {
        Q_UNUSED(cell);
        Q_UNUSED(endEditSno);
        Q_UNUSED(indexPath);
    }
};

class ECOrderSendGoodsScanSnNo : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECOrderSendGoodsScanSnNo(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);
    static ECOrderSendGoodsScanSnNo *cellFromTableView(QNTableView *tableView)
    {
        return QNBaseTableViewCell::cellFromTableView<ECOrderSendGoodsScanSnNo>(tableView);
    }

    // Weak: a delegate that is a QObject and goes away is no longer called.
    void setDelegate(ECOrderSendGoodsScanSnNoDelegate *delegate);
    ECOrderSendGoodsScanSnNoDelegate *delegate() const;
    QNIndexPath indexPath;

    QString cellTitle() const { return m_cellTitle; }
    void setCellTitle(const QString &title);
    QString textFiledText() const;
    // Sets the field's text, whole (a scanned number may pass the typing limit), without
    // reporting it.
    void setTextFiledText(const QString &text);
    bool showScan() const { return m_showScan; }
    // On: a 22-point scan button 6 points after the field; off: neither.
    void setShowScan(bool show);
    bool canEditTextfield() const { return m_canEditTextfield; }
    void setCanEditTextfield(bool can);
    // Whether the field holds an edit it has not reported yet.
    bool hasUnreportedEdit() const { return m_unreported; }
    // Reports the field's text as when editing ends.
    void reportEditing();

    QLabel *cellTitleLabel() const { return m_titleLabel; }
    ECEditGateTextField *textField() const { return m_textField; }
    QPushButton *scanButton() const { return m_scanButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool shouldChangeCharacters(qsizetype location, qsizetype length, const QString &replacement);
    void layoutParts();

    QLabel *m_titleLabel = nullptr;
    ECEditGateTextField *m_textField = nullptr;
    QPushButton *m_scanButton = nullptr;
    ECOrderSendGoodsScanSnNoDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateIsObject = false;
    QString m_cellTitle;
    bool m_showScan = false;
    bool m_canEditTextfield = false;
    bool m_unreported = false;
};

#pragma once
// One saved address in the address sheet: receiver, phone, and the address with its postal
// code in brackets, plus an edit control that hands the row's address to the delegate. No
// selection highlight; its height follows the address text. Owned by its table; GUI thread.

#include "ECSelectExpressModel.h"
#include "QNBaseTableViewCell.h"

#include <QPointer>

class QLabel;
class QPushButton;

// Told when a row's edit control is tapped.
class ExpressCellDelegate
{
public:
    virtual ~ExpressCellDelegate() = default;
    virtual void editInfo(const ECSelectExpressModel &model) = 0;
};

class ECOBExpressCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int EstimatedHeight = 78;

    Q_INVOKABLE explicit ECOBExpressCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                         QWidget *parent = nullptr);

    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *phoneNumLable() const { return m_phoneNumLable; }
    QLabel *addressLabel() const { return m_addressLabel; }
    QPushButton *editButton() const { return m_editButton; }

    const ECSelectExpressModel &expressModel() const { return m_expressModel; }
    void setExpressModel(const ECSelectExpressModel &model);
    ExpressCellDelegate *delegate = nullptr;

    // The row's height for `model` at `width`: the address's lines, at least the estimate.
    static double heightFor(const ECSelectExpressModel &model, int width);

    void editClick();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QLabel *m_nameLabel = nullptr;
    QLabel *m_phoneNumLable = nullptr;
    QLabel *m_addressLabel = nullptr;
    QPushButton *m_editButton = nullptr;
    ECSelectExpressModel m_expressModel;
};

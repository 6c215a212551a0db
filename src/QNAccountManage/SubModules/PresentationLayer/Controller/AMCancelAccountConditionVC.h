#pragma once
// The cancellation reasons from the server, one of which the user picks, and "确定", which
// applies for the cancellation with the code verified two pages before. The choice is held as
// the reason's text. GUI thread; owned by its navigation stack.

#include "QNBaseTableViewCell.h"
#include "QNBaseTableViewController.h"

#include <QJsonValue>
#include <QStringList>

#include <optional>

class PZButton;
class PZLabel;

// One reason: a radio circle and the reason's text.
class AMCancelAccountConditionTVCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit AMCancelAccountConditionTVCell(CellStyle style = CellStyle::Default,
                                            const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    PZButton *selelctedBtn() const { return m_selelctedBtn; }
    PZLabel *label() const { return m_label; }
    void updateTitle(const QString &title);

private:
    PZButton *m_selelctedBtn = nullptr;
    PZLabel *m_label = nullptr;
};

class AMCancelAccountConditionVC : public QNBaseTableViewController
{
    Q_OBJECT
public:
    AMCancelAccountConditionVC(const QString &verifyCode, const QString &msgId, QWidget *parent = nullptr);
    ~AMCancelAccountConditionVC() override;

    QString verifyCode() const { return m_verifyCode; }
    QString msgId() const { return m_msgId; }
    QStringList dataArray() const { return m_dataArray; }
    QString selectedString() const { return m_selectedString; }
    PZButton *sureBtn() const { return m_sureBtn; }
    AMCancelAccountConditionTVCell *cellAt(int row) const;
    // What an answer whose reasons cannot be read is told with.
    static QString reasonsUnreadableText() { return QStringLiteral("注销原因数据有误，请稍后重试"); }
    // The reasons of an answer's data: none when it holds no list of plain texts.
    static std::optional<QStringList> readableReasons(const QJsonValue &data);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void requestReasons();
    void sureTapped();

    QString m_verifyCode;
    QString m_msgId;
    QStringList m_dataArray;
    QString m_selectedString;
    PZButton *m_sureBtn = nullptr;
};

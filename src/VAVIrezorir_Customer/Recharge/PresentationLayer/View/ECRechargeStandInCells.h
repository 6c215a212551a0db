#pragma once
// Plain stand-ins for the recharge page's amount, own-amount, remark and activity rows, with the
// interfaces the page drives (values set in the page's order, choices reported through the
// blocks). They keep the page usable until the finished rows replace them. GUI thread; owned by
// the page's table.

#include "ECRechargeFixAmountInfoModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class ECRechargeStandInAmountCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECRechargeStandInAmountCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                         QWidget *parent = nullptr);

    double cellHeight = 54;
    qint64 rechargeAmountType = 0;
    QString useMinValue = QStringLiteral("0");
    QString maximumValue;
    std::function<void(const QString &amount, bool isUserDefined)> actionBlock;

    void setCurrentBalance(const QString &balance);
    void setFixedAmounts(const QList<ECRechargeFixAmountInfoModel> &amounts);

    QList<QPushButton *> items() const { return m_items; }
    QLineEdit *customField() const { return m_custom; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutGrid();

    QLabel *m_title = nullptr;
    QLabel *m_balance = nullptr;
    QLineEdit *m_custom = nullptr;
    QList<QPushButton *> m_items;
    QList<ECRechargeFixAmountInfoModel> m_amounts;
};

class ECRechargeStandInCustomAmountCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECRechargeStandInCustomAmountCell(CellStyle style = CellStyle::Default,
                                               const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QString useMinValue;
    std::function<void(const QString &amount)> actionBlock;

    void setMaximumValue(const QString &maximum);
    void setCurrentBalance(const QString &balance);
    void setCustomValue(const QString &value);

    QLineEdit *cellTextField() const { return m_field; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_balance = nullptr;
    QLineEdit *m_field = nullptr;
};

class ECRechargeStandInNotesCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECRechargeStandInNotesCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    std::function<void(const QString &text)> inputViewDidEndEditingBlock;
    double cellHeight() const { return 50; }
    QLineEdit *inputView() const { return m_input; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_title = nullptr;
    QLineEdit *m_input = nullptr;
};

class ECRechargeStandInGiftCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECRechargeStandInGiftCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                       QWidget *parent = nullptr);

    void setContent(const QString &content);
    QString content() const;
    // The row's height for `width`.
    static double heightFor(const QString &content, int width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_label = nullptr;
};

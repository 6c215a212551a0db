#pragma once
// A range condition's row: a lower and an upper number field. When either field ends editing,
// `textFieldDidEndEditingBlock` gets both texts. `limited` is the number of decimals allowed
// (0: whole numbers only); with decimals a typed change is judged at the place it is made: no
// leading ".", one "." at most, at most `limited` digits after it, and a text outside 0 to
// 99999999.99 is put back inside. GUI thread; owned by its table.

#include "ECCustomerFiliterListConditionModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class QLineEdit;

class ECCustomerFiliterInputCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECCustomerFiliterInputCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    // Whether `inserted` may go in at [position, position + removed) of `current`, and the text
    // the field takes instead when the current one is out of bounds. Exposed for its table.
    struct Judgement
    {
        bool accept = true;
        QString replaceWith; // not null: the field becomes this text
    };
    static Judgement judge(const QString &current, qsizetype position, qsizetype removed, const QString &inserted, qint64 limited);

    const ECCustomerFiliterConditionPtr &model() const { return m_model; }
    void setBaseModel(const ECCustomerFiliterConditionPtr &model);
    qint64 limited() const { return m_limited; }
    void setLimited(qint64 limited);
    QLineEdit *startTF() const { return m_startTF; }
    QLineEdit *endTF() const { return m_endTF; }

    std::function<void(const QString &lower, const QString &upper)> textFieldDidEndEditingBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ECCustomerFiliterConditionPtr m_model;
    qint64 m_limited = 0;
    QLineEdit *m_startTF = nullptr;
    QLineEdit *m_endTF = nullptr;
    QWidget *m_dash = nullptr;
};

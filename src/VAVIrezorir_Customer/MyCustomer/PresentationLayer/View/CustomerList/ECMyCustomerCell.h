#pragma once
// One customer row of the customer lists: the avatar (or, in batch mode, the check mark), the
// name, the deal index and six labelled lines (last trade, next purchase, repeat purchases,
// spending power, joint rate, average discount), each value drawn in its own colour and weight.
// The lines are painted, so a server text is never read as markup. The row's state decides the
// avatar: 0 the customer's picture and the arrow, 1 an empty mark, 2 a chosen mark. GUI thread;
// reused by its table.

#include "ECMyCustomerCellLines.h"
#include "ECMyCustomerPageListModel.h"
#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;

class ECMyCustomerCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECMyCustomerCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                              QWidget *parent = nullptr);

    ECMyCustomerRow row() const { return m_row; }
    // Takes `model` in place of the row shown, without filling the cell again, when it is the
    // same customer made anew (equal in every field) and the row lacks nothing (its picture is
    // there); answers whether it did. The same record changed in place is filled again instead.
    bool keepRow(const QNBaseModelPtr &model);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *percentageLabel() const { return m_percentageLabel; }
    PZImageView *avatarImgView() const { return m_avatarImgView; }
    PZImageView *arrowImage() const { return m_arrowImage; }
    // The picture name the avatar shows in batch mode; empty in state 0.
    QString avatarImageName() const { return m_avatarImageName; }
    // The right distance of the deal index: 35 in state 0, 15 in batch mode.
    int percentageRightCon() const { return m_percentageRight; }
    // The six lines as drawn.
    QList<ECMyCustomerCellLine> lines() const { return m_lines; }
    QWidget *linesView() const { return m_linesView; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContent();

    ECMyCustomerRow m_row;
    QWidget *m_bgView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_percentageLabel = nullptr;
    PZImageView *m_avatarImgView = nullptr;
    PZImageView *m_arrowImage = nullptr;
    QWidget *m_linesView = nullptr;
    QList<ECMyCustomerCellLine> m_lines;
    QString m_avatarImageName;
    QString m_avatarUrl;
    int m_percentageRight = 35;
};

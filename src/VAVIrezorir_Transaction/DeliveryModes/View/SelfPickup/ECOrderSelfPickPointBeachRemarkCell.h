#pragma once
// The remark row of the stock-up page: a title and a borderless one-line field whose
// placeholder is drawn in "CACCD1". The page keeps one such cell for the life of the page, so
// the typed remark survives every reload. Owned by the page; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;
class QLineEdit;

class ECOrderSelfPickPointBeachRemarkCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECOrderSelfPickPointBeachRemarkCell(CellStyle style = CellStyle::Default,
                                                 const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);
    ~ECOrderSelfPickPointBeachRemarkCell() override;

    QLabel *titleLabel() const { return m_titleLabel; }
    QLineEdit *contentTextField() const { return m_contentTextField; }
    QString titleStr() const { return m_titleStr; }
    void setTitleStr(const QString &title);
    QString placeholderStr() const { return m_placeholderStr; }
    void setPlaceholderStr(const QString &placeholder);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLineEdit *m_contentTextField = nullptr;
    QString m_titleStr;
    QString m_placeholderStr;
};

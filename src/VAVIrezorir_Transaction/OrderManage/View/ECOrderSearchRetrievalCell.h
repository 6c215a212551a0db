#pragma once
// One store of the order search's store lookup: its name, with the first occurrence of the
// typed keyword drawn in the main theme colour. Names and keywords are shown as plain text
// (escaped), whatever characters they hold. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECOrderSearchRetrievalCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECOrderSearchRetrievalCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    QLabel *bankNameLabel() const { return m_bankNameLabel; }
    QString keyStr() const { return m_keyStr; }
    // Set before the row is filled.
    void setKeyStr(const QString &keyStr) { m_keyStr = keyStr; }

    // The label's rich text for `name` with the first `key` highlighted in `color`.
    static QString highlightedText(const QString &name, const QString &key, const QColor &color);

protected:
    void dataFill(const QNBaseModelPtr &model) override;

private:
    QLabel *m_bankNameLabel = nullptr;
    QString m_keyStr;
};

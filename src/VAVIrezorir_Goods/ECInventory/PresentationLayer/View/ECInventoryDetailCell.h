#pragma once
// One store's card on the stock-by-store page: the store name (bold and dark for the store the
// user works in; the search key, when set, in the theme's main colour at its first occurrence),
// "实物库存：" and "可用库存：" lines and a phone button that hands the store's phone to the page.
// No selection look. GUI thread; owned and reused by its table.

#include "QNBaseTableViewCell.h"
#include "QNMarkupLabel.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

class ECInventoryDetailCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    // The store the page works for (its card is drawn bold and dark).
    qint64 currentStoreId = 0;
    explicit ECInventoryDetailCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);

    QNMarkupLabel *cellTitle() const { return m_cellTitle; }
    QLabel *cellRealLabel() const { return m_cellRealLabel; }
    QLabel *cellCanUseLabel() const { return m_cellCanUseLabel; }
    QPushButton *cellTelbtn() const { return m_cellTelbtn; }
    // Whether the card shows the store the user works in.
    bool isCurrentStore() const { return m_isCurrentStore; }

    QString searchKey;
    std::function<void(const QString &tel)> telCallback;

    using QNBaseTableViewCell::dataFill;
    void dataFill(const QNBaseModelPtr &model) override;
    void btnAction(QPushButton *button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QPointer<QNMarkupLabel> m_cellTitle;
    QPointer<QLabel> m_cellRealLabel;
    QPointer<QLabel> m_cellCanUseLabel;
    QPointer<QPushButton> m_cellTelbtn;
    QString m_storeTel;
    bool m_isCurrentStore = false;
};

#pragma once
// One goods row of a self-pickup order: picture, name, SKU, quantity, the amount or after-sale
// state, and a right view that opens the line's after-sale case. In verification mode the money
// label shows the unit price and the right view shows for a line under after-sale; in list mode
// (`isPVericationList`) it shows the after-sale state text and no right view. GUI thread; owned
// and reused by its table.

#include "ECPVericationGoodModel.h"
#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

#include <QPointer>

class PZImageView;
class QLabel;
class QPushButton;

// The delegate is a QObject that may answer, as an invokable method (the types spelt so),
//   void clickRight(ECPVericationGoodsCell *cell, const ECPVericationGoodModelPtr &goodsModel,
//                   const QNIndexPath &indexPath)
// A delegate without it is left alone (the method is optional).
class ECPVericationGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECPVericationGoodsCell";

    explicit ECPVericationGoodsCell(CellStyle style = CellStyle::Default,
                                    const QString &reuseIdentifier = QString::fromLatin1(kReuseIdentifier),
                                    QWidget *parent = nullptr);

    PZImageView *cellImageView() const { return m_cellImageView; }
    QLabel *cellTitlelabel() const { return m_cellTitlelabel; }
    QLabel *cellSubLabel() const { return m_cellSubLabel; }
    QLabel *cellCountLabel() const { return m_cellCountLabel; }
    QLabel *cellMoneyLabel() const { return m_cellMoneyLabel; }
    QWidget *cellRowSepView() const { return m_cellRowSepView; }
    QLabel *cellStateDesLabel() const { return m_cellStateDesLabel; }
    QPushButton *rightView() const { return m_rightView; }

    bool isPVericationList = false;
    // The sign of the price: the page's store's currency.
    QString currencySign = QStringLiteral("￥");

    QNIndexPath indexPath() const { return m_indexPath; }
    void setIndexPath(const QNIndexPath &path) { m_indexPath = path; }

    QObject *delegate() const { return m_delegate; }
    void setDelegate(QObject *delegate) { m_delegate = delegate; }

    // The separator shows on every row but the last of `maxIndex` rows.
    void indexPath(const QNIndexPath &path, qint64 maxIndex);

    bool showRowSep() const { return m_showRowSep; }
    void setShowRowSep(bool show);
    bool showRight() const { return m_showRight; }
    void setShowRight(bool show);

    ECPVericationGoodModelPtr goodsModel() const;

public slots:
    void rightAction();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_cellImageView = nullptr;
    QLabel *m_cellTitlelabel = nullptr;
    QLabel *m_cellSubLabel = nullptr;
    QLabel *m_cellCountLabel = nullptr;
    QLabel *m_cellMoneyLabel = nullptr;
    QWidget *m_cellRowSepView = nullptr;
    QLabel *m_cellStateDesLabel = nullptr;
    QPushButton *m_rightView = nullptr;
    QPointer<QObject> m_delegate; // weak
    QNIndexPath m_indexPath;
    bool m_showRowSep = false;
    bool m_showRight = false;
};

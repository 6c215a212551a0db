#pragma once
// A key with a long value cut to two lines while folded and shown whole while expanded; a tap
// flips the row's `isFold` when the value has more than two lines. The line count is measured
// once per row and kept in it. Owned by its table; GUI thread.

#include "QNCommonCellModel.h"
#include "QNFoldCellBase.h"

#include <functional>

class QLabel;
class QNRichTextLabel;

class QNCommonFoldSingleCell : public QNFoldCellBase
{
    Q_OBJECT
public:
    static constexpr int kFoldedLines = 2;

    explicit QNCommonFoldSingleCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr);

    static QNCommonFoldSingleCell *cellFromTableView(QNTableView *tableView)
    {
        return QNBaseTableViewCell::cellFromTableView<QNCommonFoldSingleCell>(tableView);
    }

    std::function<void(QNCommonFoldSingleCell *)> tapAction;

    QLabel *imgArrow() const { return m_imgArrow; }
    const QNCommonCellModelPtr &commonModel() const { return m_commonModel; }
    void setCommonModel(const QNCommonCellModelPtr &model) { m_commonModel = model; }
    const QNCommonCellModelPtr &model() const { return m_model; }

    void setBaseModel(const QNCommonCellModelPtr &model);
    void tabEvent() override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    using QNBaseTableViewCell::dataFill;
    virtual void dataFill(const QNCommonCellModelPtr &model);
    void resizeEvent(QResizeEvent *event) override;

private:
    double valueWidth(int width) const;
    int shownLines(int width) const;
    void layoutViews();

    QNCommonCellModelPtr m_commonModel;
    QNCommonCellModelPtr m_model;
};

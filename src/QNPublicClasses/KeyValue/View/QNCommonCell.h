#pragma once
// The standard key/value row of the detail pages: key on the left, value (QNRichTextLabel)
// on the right, a thin separator below. Applying a row starts from the construction look and
// sets everything that depends on the row, and writes the value's measured height and the
// row's first/last marks back into the row, so the table can ask the row for its height.
// Values of "tel", "click" rows react to taps; "copy" rows offer the copy menu. Owned by its
// table; GUI thread.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

#include <QPointer>

class QLabel;
class QNCommonCell;
class QNRichTextLabel;

// Implemented by pages that handle taps on values: textType 1 for "tel", 2 for "click".
class QNCommonCellDelegate
{
public:
    virtual ~QNCommonCellDelegate() = default;
    virtual void commonCell(QNCommonCell *cell, const QString &text, int textType) = 0;
};

class QNCommonCell : public QNTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "QNCommonCell";

    explicit QNCommonCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                          QWidget *parent = nullptr);
    ~QNCommonCell() override;

    // A reused "QNCommonCell" of the table, or a new one.
    static QNCommonCell *cellFromTableView(QNTableView *tableView);

    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *sepLine() const { return m_sepLine; }
    QNRichTextLabel *contentLabel() const { return m_contentLabel; }
    const QNCommonCellModelPtr &model() const { return m_model; }

    // Applies `model`, the row at `currenttIndex` of a section of `maxIndex` rows.
    void setModel(const QNCommonCellModelPtr &model, int currenttIndex, int maxIndex);

    bool isShowSepLine() const { return m_isShowSepLine; }
    void setIsShowSepLine(bool show);
    bool isGray() const { return m_isGray; }
    void setIsGray(bool gray);

    // Weak: an object that also implements QNCommonCellDelegate.
    QObject *delegate() const { return m_delegate; }
    void setDelegate(QObject *delegate) { m_delegate = delegate; }

    // Whether taps on the value are handled for the row shown.
    bool isTapAttached() const { return m_tapAttached; }
    // Handles a tap on the value (also what a click on the value label does).
    void onTapValueGes();
    QString visibleText() const;
    bool hasDisclosureIndicator() const { return m_disclosure; }
    void setDisclosureIndicator(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutSepLine();

    QLabel *m_titleLabel = nullptr;
    QWidget *m_sepLine = nullptr;
    QNRichTextLabel *m_contentLabel = nullptr;
    QNCommonCellModelPtr m_model;
    bool m_isGray = false;
    bool m_isShowSepLine = false;
    bool m_tapAttached = false;
    bool m_disclosure = false;
    QPointer<QObject> m_delegate;
};

#pragma once
// The simpler key/value row with a fixed layout (15-point key and value, key column
// keyWidth + 20 wide, value from keyWidth + 25). A row's `type` must be exactly one code
// ("tel", "click", "copy"); the row's own fonts, colours, margins and alignment are not read.
// Writes the value's measured height and the first/last marks into the row. Owned by its
// table; GUI thread.

#include "QNCommonCellModel.h"
#include "QNTableViewCell.h"

#include <QPointer>

class QLabel;
class QNNewCommonCell;
class QNRichTextLabel;

class QNCommonCellNewDelegate
{
public:
    virtual ~QNCommonCellNewDelegate() = default;
    virtual void commonCell(QNNewCommonCell *cell, const QString &text, int textType) = 0;
};

class QNNewCommonCell : public QNTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kTop = 12;
    static constexpr int kMinValueHeight = 19;

    explicit QNNewCommonCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                             QWidget *parent = nullptr);
    ~QNNewCommonCell() override;

    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *sepLine() const { return m_sepLine; }
    QNRichTextLabel *contentLabel() const { return m_contentLabel; }
    const QNCommonCellModelPtr &model() const { return m_model; }

    void setModel(const QNCommonCellModelPtr &model, int currenttIndex, int maxIndex);
    bool isShowSepLine() const { return m_isShowSepLine; }
    void setIsShowSepLine(bool show);
    bool isGray() const { return m_isGray; }
    void setIsGray(bool gray);
    // Weak: an object that also implements QNCommonCellNewDelegate.
    QObject *delegate() const { return m_delegate; }
    void setDelegate(QObject *delegate) { m_delegate = delegate; }
    bool isTapAttached() const { return m_tapAttached; }
    void onTapValueGes();
    QString visibleText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutSubviews();

    QWidget *m_sepLine = nullptr;
    QNCommonCellModelPtr m_model;
    double m_keyTop = kTop;
    bool m_isGray = false;
    bool m_isShowSepLine = false;
    QNRichTextLabel *m_contentLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPointer<QObject> m_delegate;
    bool m_tapAttached = false;
};

#pragma once
// What the two key/value rows share: the key label, the value label (QNRichTextLabel), the thin
// separator view, the grey look, the weak delegate and the value's tap handling (a tap on the
// value while the row's codes ask for taps runs onTapValueGes()). Owned by its table; GUI thread.

#include "QNCommonCellModel.h"
#include "QNTableViewCell.h"

#include <QPointer>

class QLabel;
class QNRichTextLabel;

class QNKeyValueCellBase : public QNTableViewCell
{
    Q_OBJECT
public:
    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *sepLine() const { return m_sepLine; }
    QNRichTextLabel *contentLabel() const { return m_contentLabel; }
    const QNCommonCellModelPtr &model() const { return m_model; }

    bool isShowSepLine() const { return m_isShowSepLine; }
    void setIsShowSepLine(bool show);
    bool isGray() const { return m_isGray; }
    void setIsGray(bool gray);

    // Weak: an object that also implements the row's delegate interface.
    QObject *delegate() const { return m_delegate; }
    void setDelegate(QObject *delegate) { m_delegate = delegate; }

    // Whether taps on the value are handled for the row shown.
    bool isTapAttached() const { return m_tapAttached; }
    // Handles a tap on the value (also what a click on the value label does).
    virtual void onTapValueGes() = 0;
    QString visibleText() const;

protected:
    QNKeyValueCellBase(CellStyle style, const QString &reuseIdentifier, QWidget *parent);

    void setTapAttached(bool attached);
    bool eventFilter(QObject *watched, QEvent *event) override;

    QLabel *m_titleLabel = nullptr;
    QWidget *m_sepLine = nullptr;
    QNRichTextLabel *m_contentLabel = nullptr;
    QNCommonCellModelPtr m_model;

private:
    bool m_isGray = false;
    bool m_isShowSepLine = false;
    bool m_tapAttached = false;
    QPointer<QObject> m_delegate;
};

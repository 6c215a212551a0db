#pragma once
// A deduction row of the consumption page: holds one item view of its `viewStyle` and passes
// the texts and the keypad's point key through to it. Reuse identifier
// "ECCustomerConsumptionCell_<style>". GUI thread; owned by its table.

#include "ECCustomerConsumptionItemView.h"
#include "QNBaseTableViewCell.h"

#include <QPointer>

#include <functional>

class ECCustomerConsumptionCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECCustomerConsumptionCell(qint64 viewStyle, QWidget *parent = nullptr);

    qint64 viewStyle() const { return m_viewStyle; }
    // Replaces the item view with one of `viewStyle`.
    void setViewStyle(qint64 viewStyle);
    ECCustomerConsumptionItemView *view() const { return m_view; }

    QString title() const { return m_view->title(); }
    void setTitle(const QString &title) { m_view->setTitle(title); }
    QString subTitle() const { return m_view->subTitle(); }
    void setSubTitle(const QString &subTitle) { m_view->setSubTitle(subTitle); }
    QString detail() const { return m_view->detail(); }
    void setDetail(const QString &detail) { m_view->setDetail(detail); }
    QString placeholder() const { return m_view->placeholder(); }
    void setPlaceholder(const QString &placeholder) { m_view->setPlaceholder(placeholder); }
    QString keyboardHasDotWord() const { return m_view->keyboardHasDotWord(); }
    void setKeyboardHasDotWord(const QString &word) { m_view->setKeyboardHasDotWord(word); }

    std::function<void()> onClickAllBtnActionBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    qint64 m_viewStyle = -1;
    QPointer<ECCustomerConsumptionItemView> m_view;
};

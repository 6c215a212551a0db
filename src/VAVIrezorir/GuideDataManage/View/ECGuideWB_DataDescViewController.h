#pragma once
// The sheet "数据说明": over the lower seven tenths of the window, the explanations group by
// group, each group one grey card with its title and one paragraph a row, the emphasised parts in
// a condensed bold face. The close button or a tap on the dimmed area closes it; the page keeps it
// and shows it again, dimmed again each time. GUI thread.

#include "ECGuideWorkBenchDMModel.h"
#include "ECModalPresentationViewController.h"

#include <QList>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

class ECGuideWB_DataDescViewController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    explicit ECGuideWB_DataDescViewController(QWidget *parent = nullptr);

    void setDescList(const QList<ECGuideWorkBenchDataDescGroupModel> &groups);
    const QList<ECGuideWorkBenchDataDescGroupModel> &descList() const { return m_descList; }
    void show() override;

    QWidget *contentView();
    QLabel *titleLabel();
    QPushButton *closeBtn();
    QScrollArea *tableView();
    // The paragraph labels shown, in order.
    QList<QLabel *> paragraphLabels() const { return m_paragraphs; }
    QList<QWidget *> cards() const { return m_cards; }
    // A paragraph's row height: its measured height at the row's width plus 10.
    static int rowHeightFor(const QString &value);

protected:
    void viewDidLoad() override;

private:
    void reloadTable();
    void closeBtnAction();

    QList<ECGuideWorkBenchDataDescGroupModel> m_descList;
    QWidget *m_contentView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QScrollArea *m_tableView = nullptr;
    QWidget *m_tableContent = nullptr;
    QList<QLabel *> m_paragraphs;
    QList<QWidget *> m_cards;
};

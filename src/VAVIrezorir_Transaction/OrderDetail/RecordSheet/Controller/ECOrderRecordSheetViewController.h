#pragma once
// What the order's timeline sheets share (receipt extensions, freight insurance): a white sheet
// at the bottom of a pop-up over the key window's root page, a 50-point title bar with a close
// button, and a table 325 points high under it (34 more on a screen with a home indicator). The
// close button or a tap outside the sheet dismisses it. The subclass names the title, fills the
// table and loads its records once when the view loads. Lifetime as ECPresentationOverlay (the
// presented sheet goes with its dismissal); GUI thread.

#include "ECModalPresentationViewController.h"
#include "QNTableView.h"

class QLabel;
class QPushButton;

class ECOrderRecordSheetViewController : public ECModalPresentationViewController,
                                         public QNTableViewDataSource,
                                         public QNTableViewDelegate
{
    Q_OBJECT
public:
    static constexpr double kTitleHeight = 50;
    static constexpr double kTableHeight = 325;
    static constexpr double kHomeIndicator = 34;
    static constexpr double kToastSeconds = 2;

    QWidget *bgView() const { return m_bgView; }
    QLabel *sheetTitle() const { return m_sheetTitle; }
    QPushButton *closeBtn() const { return m_closeBtn; }
    QNTableView *tableView() const { return m_tableView; }

    void closeAction();

protected:
    ECOrderRecordSheetViewController(const QString &title, bool centredTitle, QWidget *parent = nullptr);

    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    // Starts the one load of the records.
    virtual void setupLoadData() = 0;
    void toast(const QString &message);

private:
    void setupUI();
    void setupLayoutSubViews();

    QString m_title;
    bool m_centredTitle;
    QWidget *m_bgView = nullptr;
    QLabel *m_sheetTitle = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QNTableView *m_tableView = nullptr;
};

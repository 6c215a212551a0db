#pragma once
// The date header of a history section: a white strip with the server's date label. Recycled by
// the table under kReuseIdentifier. Owned by its table; GUI thread.

#include <QWidget>

class QLabel;

class ECVerificationHistoryHeaderView : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECVerificationHistoryHeaderView";

    explicit ECVerificationHistoryHeaderView(QWidget *parent = nullptr);

    QLabel *labTitle() const { return m_labTitle; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_labTitle = nullptr;
};

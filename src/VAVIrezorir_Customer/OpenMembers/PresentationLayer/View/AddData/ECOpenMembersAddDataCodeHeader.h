#pragma once
// The add-data form's first section header: the member card's QR code (loaded from the card
// information's address, the default thumbnail until it comes) over a state line and a notice
// about the card waiting for the member's data. GUI thread; owned by the table.

#include <QWidget>

class PZImageView;
class QLabel;

class ECOpenMembersAddDataCodeHeader : public QWidget
{
    Q_OBJECT
public:
    explicit ECOpenMembersAddDataCodeHeader(QWidget *parent = nullptr);

    // Loads the picture at `urlString` (nothing but the placeholder for an empty address).
    void setQrcodeUrl(const QString &urlString);

    PZImageView *imageView() const { return m_imageView; }
    QLabel *stateLabel() const { return m_stateLabel; }
    QLabel *noticeLabel() const { return m_noticeLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_imageView = nullptr;
    QLabel *m_stateLabel = nullptr;
    QLabel *m_noticeLabel = nullptr;
};

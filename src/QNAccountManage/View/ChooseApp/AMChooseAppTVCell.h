#pragma once
// One solution row of the solution-group page: logo, name with an optional tag, description and
// the "立即创建" button (reported through createBlock). GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

#include <functional>

struct AMSolutionInfoModel;
class PZButton;
class PZTagLabel;
class QLabel;

class AMChooseAppTVCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit AMChooseAppTVCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                               QWidget *parent = nullptr);

    void setSolution(const AMSolutionInfoModel &solution);
    void setIsLastRow(bool last);

    // The tag's text and colour for a server tag kind; an empty text hides the tag.
    static QString tagText(qint64 tag);
    static QString tagColor(qint64 tag);

    std::function<void()> createBlock;

    QLabel *solutionNameLabel() const { return m_solutionNameLabel; }
    QLabel *solutionDescription() const { return m_solutionDescription; }
    PZTagLabel *tagLabel() const { return m_tagLabel; }
    PZButton *createAppBtn() const { return m_createAppBtn; }
    QString storeLogoUrl() const { return m_storeLogoUrl; }
    QLabel *storeLogo() const { return m_storeLogo; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_card = nullptr;
    QLabel *m_storeLogo = nullptr;
    QLabel *m_solutionNameLabel = nullptr;
    PZTagLabel *m_tagLabel = nullptr;
    QLabel *m_solutionDescription = nullptr;
    PZButton *m_createAppBtn = nullptr;
    QString m_storeLogoUrl;
    bool m_lastRow = false;
};

#pragma once
// The sections of an app-log record's detail page: the model of one section (title, text, fold
// state, measured height), its header (title, copy button, fold arrow) and its text cell.

#include "PZAppLogLoadManager.h"
#include "QNTableViewCell.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QNButton;
class QNTableView;
class QTextEdit;

class PZAppLogDetailModel
{
public:
    QString title;
    bool isSpread = true;
    uint modelType = 0;
    QString content;
    double viewHeight = -1;

    // 0 address, 1 API name, 2 request headers, 3 request body, 4 response headers, 5 answer;
    // another kind leaves title and content empty.
    static PZAppLogDetailModel detailModelWithModel(const PZAppLogLoadModel &model, uint modelType);
    // 30 + the text's height at the screen width less 40 + 5.
    static double measuredHeight(const QString &content, int screenWidth);
};

class PZAppLogDetailHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit PZAppLogDetailHeaderView(QWidget *parent = nullptr);
    static PZAppLogDetailHeaderView *headerView(QNTableView *tableView);

    int section = 0;
    // (section, 1 fold / 0 copy)
    std::function<void(int section, int action)> clickBlock;

    void setUpTitle(const QString &title, bool isSpread);
    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *iconImageView() const { return m_iconImageView; }
    QNButton *cpButton() const { return m_cpButton; }
    QWidget *lineView() const { return m_lineView; }
    QString arrowImageName() const { return m_arrowImageName; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_iconImageView = nullptr;
    QNButton *m_cpButton = nullptr;
    QWidget *m_lineView = nullptr;
    QString m_arrowImageName;
};

class PZAppLogDetailCell : public QNTableViewCell
{
    Q_OBJECT
public:
    explicit PZAppLogDetailCell(const QString &reuseIdentifier = QStringLiteral("PZAppLogDetailCell"));
    static PZAppLogDetailCell *detailCellWithTableView(QNTableView *tableView);
    // Shows the section's text and measures the section once.
    void setUpWithModel(PZAppLogDetailModel &model, int screenWidth);
    QTextEdit *detailTextView() const { return m_detailTextView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QTextEdit *m_detailTextView = nullptr;
};

#pragma once

#include <QWidget>

// A label that shortens a text too long for it with an ellipsis: in the
// middle like a path when the path-ellipsis flag is set, at the end otherwise.
class CEllipsisLabel : public QWidget {
    Q_OBJECT
public:
    // nFormat: the text's alignment flags.
    explicit CEllipsisLabel(int nFormat = Qt::AlignLeft | Qt::AlignVCenter, bool bPathEllipsis = false,
                            QWidget* pParent = nullptr);

    // Sets the text and repaints at once.
    void SetWindowText(const QString& strText);
    QString GetWindowText() const { return m_strText; }
    void SetPathEllipsis(bool bPath);
    bool PathEllipsis() const { return m_bPathEllipsis; }
    // The text as it is drawn in the present width.
    QString ShownText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QString m_strText;
    int m_nFormat;
    bool m_bPathEllipsis;
};

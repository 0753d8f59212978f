#pragma once

#include <QLabel>

// A static text drawn embossed: a highlight, a shadow and a blue copy of
// the text, slightly offset. A click emits clicked().
class CEmbossStatic : public QLabel {
    Q_OBJECT
public:
    explicit CEmbossStatic(const QString& strText, QWidget* pParent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
};

#pragma once
// A label that behaves like a web link: hand cursor, navy underlined text,
// and it can be clicked, or focused with Tab and pressed with Enter or Space.
// Screen readers see it as a link with a press action.

#include <QLabel>

class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed = false;
};

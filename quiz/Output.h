#pragma once

#include <QWidget>

// The result window.
class TOutputForm : public QWidget {
    Q_OBJECT

public:
    explicit TOutputForm(QWidget* parent = nullptr);
};

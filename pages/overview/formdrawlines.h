// The routing lines between the input and the output strips of the overview
// page: one coloured path per route that is on in the selected device's
// matrix. Paints only; GUI thread.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class FormDrawLines;
}

class FormDrawLines : public QWidget
{
    Q_OBJECT
public:
    explicit FormDrawLines(QWidget *parent = nullptr);
    ~FormDrawLines() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::FormDrawLines> ui;
};

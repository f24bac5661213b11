// The graphic-EQ page's chart: the black plot area with its dB and
// logarithmic frequency grids and scale labels, and over it the response
// view (FormShowDraw). Passive: the page asks it to repaint.
#pragma once

#include <QString>
#include <QWidget>

class QPaintEvent;
namespace Ui {
class FormGeqDraw;
}

class FormGeqDraw : public QWidget
{
    Q_OBJECT
public:
    explicit FormGeqDraw(QWidget *parent = nullptr);
    ~FormGeqDraw() override;
    FormGeqDraw(const FormGeqDraw &) = delete;
    FormGeqDraw &operator=(const FormGeqDraw &) = delete;

    // Puts the marker on band (0..30) with the band's text and repaints.
    void setgeqpoint(int band, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::FormGeqDraw *ui;
};

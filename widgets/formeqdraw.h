// The parametric-EQ chart panel: paints the chart background, carries the
// scale labels and the curve widget `widgetshow`, and re-emits the curve
// widget's value signals so the page and the band strips connect here.
#pragma once

#include <QWidget>

class CCurveWidget;
namespace Ui { class FormEqDraw; }

class FormEqDraw : public QWidget
{
    Q_OBJECT

public:
    explicit FormEqDraw(QWidget *parent = nullptr);
    ~FormEqDraw() override;

    // The page reaches the curve widget through the form.
    Ui::FormEqDraw *ui;
    CCurveWidget *curvewidget() const;

signals:
    void btnschangevalue(int btnnum, int freqvalue, int gainvalue);
    void btnschanged(int btn);
    void btnscutchangevalue(int btnnum, int freqvalue);

protected:
    void paintEvent(QPaintEvent *event) override;
};

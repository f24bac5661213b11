#include "formdrawlines.h"
#include "ui_formdrawlines.h"

#include "cglobaldata.h"

#include <QPainter>

namespace {

// Pixel positions fitted to the strip pictures around the widget; they do not
// scale with its size.
struct inputpath {
    QColor colour;
    int xe;      // x of the arrival segment's end
    int ybase;   // arrival row at OUT1
    int xv[proto::kOutputs];
};

const inputpath kPaths[proto::kInputs] = {
    {QColor(252, 213, 82, 255), 119, 7, {54, 61, 67, 65, 63, 61, 59, 54}},
    {QColor(4, 228, 7, 255), 110, 20, {34, 41, 47, 45, 43, 41, 39, 34}},
    {QColor(228, 4, 4, 255), 110, 36, {89, 96, 99, 101, 99, 96, 94, 89}},
    {QColor(79, 100, 205, 255), 118, 48, {69, 76, 79, 81, 83, 76, 74, 69}},
};

// Where the eight paths of one input leave its strip: dot x and row offset.
const int kStartX[proto::kOutputs] = {3, 10, 16, 19, 19, 17, 12, 3};
const int kStartDy[proto::kOutputs] = {0, 6, 13, 21, 29, 37, 44, 50};

constexpr int kStripPitch = 65;
constexpr int kFirstStartRow = 90;

} // namespace

FormDrawLines::FormDrawLines(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormDrawLines)
{
    ui->setupUi(this);
}

FormDrawLines::~FormDrawLines() = default;

void FormDrawLines::paintEvent(QPaintEvent *)
{
    const CDeviceData *d = gdata ? gdata->curdevice : nullptr;
    if (!d)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < proto::kInputs; ++i) {
        const inputpath &in = kPaths[i];
        p.setPen(QPen(QBrush(in.colour), 1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        p.setBrush(QBrush(in.colour, Qt::SolidPattern));
        for (int o = 0; o < proto::kOutputs; ++o) {
            if (!d->matrix[i][o])
                continue;
            const int xs = kStartX[o];
            const int xv = in.xv[o];
            const int ys = kFirstStartRow + kStripPitch * i + kStartDy[o];
            const int ye = in.ybase + kStripPitch * o;
            p.drawEllipse(QRect(QPoint(xs, ys - 2), QPoint(xs + 5, ys + 1)));
            p.drawLine(xs + 6, ys, xv, ys);
            p.drawLine(xv, ys, xv, ye);
            p.drawLine(xv, ye, in.xe, ye);
            p.drawEllipse(QRect(QPoint(in.xe, ye - 2), QPoint(in.xe + 8, ye + 2)));
        }
    }
}

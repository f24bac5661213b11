// The response charts' background, in chart-panel coordinates (860 x 260,
// plot area x 30..840, y 13..238). Shared by the parametric and graphic EQ.
#pragma once

class QPainter;

// Lines with the painter's current pen; they set no pen, brush or hint.
void drawhgrid(QPainter &p);       // 10 lines, every 5 dB
void drawloggrid(QPainter &p);     // 30 lines, 10 Hz .. 21.9 kHz
void drawchartframe(QPainter &p);  // frame, 0 dB line, decade lines

// Black field, grid, then frame, antialiasing off; leaves the painter's
// pen and brush as it found them.
void drawchartbackground(QPainter &p);

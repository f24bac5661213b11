// Drawing of the skins: one painter per look of the skin table.

#ifndef PROCCTL_SKINGEN_PAINTERS_H
#define PROCCTL_SKINGEN_PAINTERS_H

#include "skintable.h"

class QImage;

// Paints the skin described by spec into img, which has the spec's size and
// is cleared to transparent.
void paintSkin(QImage &img, const skin::Spec &spec);

#endif // PROCCTL_SKINGEN_PAINTERS_H

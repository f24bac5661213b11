// The full build's view update of the graphic-EQ page.
#include "formgeq.h"

#include "modellayout.h"

#include "protocol.h"

#include <QPushButton>

// The view update: back to the overview's channel (the two earlier builds
// keep the page's own), then the common cover, reload and layout.
void FormGeq::updategeqview(int guitype)
{
    updategeq();
    view.run(
        guitype, [this]() { updategeqlock(); }, [this]() { updatenewdata(); },
        [this](int type) {
            for (int k = 0; k < proto::kChannels; ++k)
                chbuttons[k]->setVisible(modelhaschannel(type, k));
        });
}

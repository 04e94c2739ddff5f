// Our own sketches for the horizontal window's configuration page: small cross-sections of the
// five trench configurations and the diagrams that mark the pipe spacings.
#pragma once

#include <QPixmap>
#include <QSize>

namespace trench_pictures {

// The cross-section shown as imgConfiguration(index): 0 to 4 the configurations in black
// (chosen), 5 to 9 the same in grey, 10 to 12 configurations 0 to 2 with alternate layers
// shifted sideways.
QPixmap ConfigurationPicture(int index, QSize size);

// The diagram shown as PADiagramPicture(index): 0 slinky loops with the pitch P and the
// diameter D marked, 1 three pipes with Y between two layers and X between two columns, 2 the
// same in grey.
QPixmap DiagramPicture(int index, QSize size);

}  // namespace trench_pictures

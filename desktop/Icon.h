#pragma once
// The program's icon: one picture in three images.
#include <QIcon>

namespace desktop {

// 32 x 32 and 16 x 16 in 16 colours for the normal look; the 32 x 32 image
// in two colours as the disabled look.
QIcon programIcon();

}  // namespace desktop

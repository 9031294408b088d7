// The program's icon, built from the three images compiled in.
#include "desktop/Icon.h"

#include <QPixmap>

namespace desktop {

namespace {
// XPM is C: the images are compiled in, so no resource needs registering.
#include "desktop/icon16.xpm"
#include "desktop/icon32.xpm"
#include "desktop/icon32mono.xpm"
}  // namespace

QIcon programIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap(icon32));
    icon.addPixmap(QPixmap(icon16));
    // Qt picks an image by size and mode, never by the display's colours, and
    // keeps one image per size and mode: the two-colour image is the disabled look.
    icon.addPixmap(QPixmap(icon32mono), QIcon::Disabled);
    return icon;
}

}  // namespace desktop

// The window's icon comes from the compiled-in pictures, at every size the desktop installs.
#include "ui/app_icon.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(AppIcon, HasEverySizeAndShowsTheDiamond) {
    const QIcon icon = weftora::weftoraIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(sizes.contains(QSize(size, size)));
        // The pixmap of an exact size is that picture itself, not a scaled neighbour.
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
    }
    // The centre of the diamond is its light middle; a corner outside the rug is transparent.
    const QImage image = icon.pixmap(QSize(256, 256)).toImage();
    const QColor centre = image.pixelColor(128, 128);
    EXPECT_EQ(centre.red(), 0xf7);
    EXPECT_EQ(centre.green(), 0xec);
    EXPECT_EQ(centre.blue(), 0xd7);
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0);
}

} // namespace

/*
 * Paints small pictures with QPainter on pixmaps and hands them out as icons or, for the
 * placeholder, as a pixmap. The two entry icons prefer a picture file and fall back to a painted
 * one. Nothing is cached, so each call paints anew, and a GUI application must exist first.
 */
#include "glibraryicons.h"

#include <QPainter>

namespace {

QPixmap disc(const QColor &fill, bool cross)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(fill.darker(130));
    p.setBrush(fill);
    // The half-pixel inset keeps the one-pixel outline inside the 14 pixels; the centre is 7,
    // which the strokes below share.
    p.drawEllipse(QRectF(0.5, 0.5, 13, 13));
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap));
    if (cross) {
        p.drawLine(QPointF(4.5, 4.5), QPointF(9.5, 9.5));
        p.drawLine(QPointF(9.5, 4.5), QPointF(4.5, 9.5));
    } else {
        p.drawLine(QPointF(7, 3.5), QPointF(7, 10.5));
        p.drawLine(QPointF(3.5, 7), QPointF(10.5, 7));
    }
    return pixmap;
}

// A missing or unreadable file gives a null pixmap, which selects the fallback. Relative names are
// resolved against the working directory.
QIcon fileOr(const QString &file, const QPixmap &fallback)
{
    const QPixmap picture(file);
    return QIcon(picture.isNull() ? fallback : picture);
}

QPixmap drawnList()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(60, 90, 150));
    p.setBrush(QColor(226, 234, 250));
    p.drawRect(1, 1, 13, 13);
    for (int y = 4; y <= 11; y += 3)
        p.drawLine(4, y, 11, y);
    return pixmap;
}

QPixmap drawnType()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(236, 233, 216));
    p.drawRect(4, 1, 7, 13);
    p.setBrush(QColor(80, 160, 80));
    p.drawRect(6, 3, 3, 2);
    return pixmap;
}

} // namespace

QIcon GLibraryIcons::addIcon()
{
    return QIcon(disc(QColor(46, 160, 67), false));
}

QIcon GLibraryIcons::deleteIcon()
{
    return QIcon(disc(QColor(210, 50, 45), true));
}

QIcon GLibraryIcons::manufacturerEntry()
{
    return fileOr(QStringLiteral("images/system/list.png"), drawnList());
}

QIcon GLibraryIcons::deviceTypeEntry()
{
    return fileOr(QStringLiteral("images/system/type.png"), drawnType());
}

QPixmap GLibraryIcons::placeholderPicture()
{
    QPixmap picture(100, 100);
    picture.fill(QColor(236, 236, 236));
    QPainter p(&picture);
    p.setPen(QColor(160, 160, 160));
    // The outline adds a pixel to the given size, so 99 reaches the last row and column.
    p.drawRect(0, 0, 99, 99);
    p.drawLine(0, 0, 99, 99);
    p.drawLine(0, 99, 99, 0);
    return picture;
}

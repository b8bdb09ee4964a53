/*
 * Gives the rack's devices their common drawing, hit testing, property writes, picture loading and
 * menu actions. Drawing turns the diagram position into screenRect, and hit tests and the
 * selection outline then read that rectangle, so they follow the last drawing and not the current
 * x and y. Property writes go through the subclass's record functions and set the changed flag.
 * Deleting and saving as a model first settle the user's answer or the library's result, then
 * update the device or the project.
 */
#include "gdevice.h"

#include "csprojectrows.h"

#include "gdiagramservices.h"
#include "gfilenames.h"
#include "gglobal.h"
#include "ggraphview.h"
#include "gmessagebox.h"
#include "gproobject.h"
#include "gtextdirection.h"
#include "gvaluehelpers.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>

const QColor GDevice::kBodyColor(236, 233, 216);
const QColor GDevice::kLineColor(172, 168, 153);
const QColor GDevice::kBackground(187, 198, 230);

// The picture is not loaded here: elementId() is pure virtual until the subclass is constructed,
// so subclasses call loadImage() themselves once their record is filled.
GDevice::GDevice(double width, double height)
    : w(width)
    , h(height)
{
}

namespace {

// The width of the longest word: a word wider than its box is cut, as the
// width of the wrapped text does not tell.
int widestWord(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words)
        widest = qMax(widest, metrics.horizontalAdvance(word));
    return widest;
}

} // namespace

// Tries the current font size first and goes down a pixel at a time. From 12 it tries 12 to 7; if
// even 7 does not fit, the text is drawn at 7. A font of 6 pixels or less is used unchanged.
void GDevice::drawFittedText(QPainter *p, const QRect &box, int flags, const QString &text)
{
    // A pixel or two of the box's own colour on either side, so that the
    // captions of neighbouring boxes never run together.
    const QRect inner = box.width() > 8 ? box.adjusted(2, 0, -2, 0) : box;
    const QFont kept = p->font();
    QFont font = kept;
    // QFontInfo gives the real pixel size, while QFont::pixelSize() is -1 for a font set in
    // points.
    for (int pixels = QFontInfo(kept).pixelSize(); pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        p->setFont(font);
        const QRect needed = p->fontMetrics().boundingRect(inner, flags, text);
        // Text that fits on one line is accepted by width alone. Otherwise the wrapped block must
        // fit both ways and its longest word must fit the width.
        if (p->fontMetrics().horizontalAdvance(text) <= inner.width()
            || (needed.width() <= inner.width() && needed.height() <= inner.height()
                && widestWord(p->fontMetrics(), text) <= inner.width()))
            break;
    }
    p->drawText(inner, flags, text);
    p->setFont(kept);
}

// QRect::right() is left + width - 1, so for left 10 and width 49 the edges 10 and 58 miss and
// anything between them hits. A device not yet drawn has an empty rectangle and is never hit.
bool GDevice::strictlyInside(const QRect &r, double x, double y)
{
    return r.left() < x && x < r.right() && r.top() < y && y < r.bottom();
}

bool GDevice::hitTest(double x, double y, double)
{
    return strictlyInside(screenRect, x, y);
}

// Draws from x and y plus the given shift and leaves screenRect alone, so hit tests still use the
// place last drawn.
void GDevice::drawFrame(QPainter *p, double dx, double dy)
{
    p->drawRect(int(dx + x), int(dy + y), int(w), int(h));
}

void GDevice::drawOutline(QPainter *p, const QRect &r)
{
    if (r.isNull())
        return;
    // For a rectangle 49 pixels wide starting at left, right - left is 48 and the drawn width 50,
    // which puts the lines at left - 1 and left + 49.
    p->drawRect(r.left() - 1, r.top() - 1, r.right() - r.left() + 2, r.bottom() - r.top() + 2);
}

void GDevice::drawSelection(QPainter *p)
{
    drawOutline(p, screenRect);
}

void GDevice::move(double dx, double dy)
{
    x += dx;
    y += dy;
}

bool GDevice::setProperty(const QString &key, const QVariant &value)
{
    const QVariant current = getProperty(key);
    // An invalid current value means the record has no such key. Equal values stop here too, so
    // rewriting a value does not mark the device changed.
    if (!current.isValid() || !value.isValid() || sameFieldValue(current, value))
        return false;
    if (!storeRecordField(key, value))
        return false;
    changed = true;
    return true;
}

void GDevice::setupProperties(GProObject *obj)
{
    obj->setTarget(this);
    obj->setMode(GProObject::ItemMode);
    obj->parseDefineFile(definitionSection(), excludePattern());
}

void GDevice::loadImage()
{
    QString imagePath;
    const CsProjectRows *rows = CsProjectRows::active();
    // The active project's rows are asked first; the database is queried only when there are none
    // or they have no image for this element.
    if ((!rows || !rows->elementImage(elementId(), imagePath)) && gGlobal && gGlobal->query)
        imagePath = gGlobal->selectValue(QStringLiteral("csElement"), QStringLiteral("ImagePath"),
                                         QStringLiteral("id"), elementId());
    QString file = imagePath.isEmpty() ? QStringLiteral("images/system/device.png")
                                       : confinedImagePath(QStringLiteral("images/") + imagePath);
    // Cleared first, so a path that is refused or fails to load leaves no picture from an earlier
    // call.
    image = QPixmap();
    if (file.isEmpty())
        return;
    // Each picture file is read once while it stays as it is, however many
    // devices show it.
    const QFileInfo info(file);
    // Modification time and size are part of the key, so an edited file is read again instead of
    // being served from the cache.
    const QString key = QLatin1String("zandrel-device:") + info.absoluteFilePath() + QLatin1Char('@')
            + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('/')
            + QString::number(info.size());
    // A failed load is not cached, so the next call tries the file again.
    if (!QPixmapCache::find(key, &image) && image.load(file))
        QPixmapCache::insert(key, image);
}

// The horizontal offset is subtracted and the vertical one added: position (20, 20) with offsets
// (5, 5) gives left 15 and top 25. Sizes are truncated, so 318.5 becomes 318 and the bottom row is
// 342.
QRect GDevice::placeOnScreen(double offX, double offY)
{
    const int left = int(x - offX);
    const int top = int(y + offY);
    screenRect = QRect(QPoint(left, top), QPoint(left + int(w) - 1, top + int(h) - 1));
    return screenRect;
}

void GDevice::drawBody(QPainter *p, double offX, double offY, const QColor &fill, const QString &caption)
{
    placeOnScreen(offX, offY);
    const int left = screenRect.left();
    const int top = screenRect.top();
    const int width = int(w);
    const int height = int(h);

    const QBrush kept = p->brush();
    p->setBrush(fill);
    p->setPen(kLineColor);
    p->drawRect(left, top, width, height);
    if (!image.isNull())
        p->drawPixmap(screenRect, image);
    p->setBrush(kept);
    // The brush is back but the pen is still kLineColor, so the caption takes that colour. With
    // top 25 its box covers rows 289 to 324.
    drawFittedText(p, QRect(left, int(top + 264.6), width, 36), Qt::AlignCenter | Qt::TextWordWrap, caption);
}

bool GDevice::confirmAndDelete(const QString &question, const std::function<void()> &beforeRemoval)
{
    GMessageBox box(GMessageBox::Information, tr("Warning"), question);
    QPushButton *ok = box.addButton(tr("Ok"), GMessageBox::AcceptRole);
    box.addButton(tr("Cancel"), GMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
    box.exec();
    if (box.clickedButton() != ok)
        return false;
    // Looked up before beforeRemoval runs, so that step is skipped when no window can take the
    // device.
    GGraphView *view = GDiagramServices::instance()->activeView();
    if (!view)
        return false;
    if (beforeRemoval)
        beforeRemoval();
    view->deletedItems.append(this);
    // No member is used after this call; callers should keep to that as well.
    view->deleteCurrentItem();
    return true;
}

void GDevice::buildModelMenu(QMenu *menu, const QString &deleteText,
                             const std::function<void(QMenu *)> &ownEntries)
{
    addMenuEntry(menu, 1, QStringLiteral("./images/system/systemparam.png"), tr("Configuration"));
    // Own entries need ids other than 1 to 4, and the subclass must handle them itself, since
    // modelMenuActivated() ignores them.
    if (ownEntries)
        ownEntries(menu);
    addMenuEntry(menu, 2, QStringLiteral("./images/system/delete.png"), deleteText);
    menu->addSeparator();
    addMenuEntry(menu, 3, QStringLiteral("./images/system/save.png"), tr("Save As Model"));
    menu->addSeparator();
    addMenuEntry(menu, 4, QStringLiteral("./images/system/search.png"), tr("Find Model"));
}

void GDevice::modelMenuActivated(int id, const QString &deleteQuestion, const std::function<void()> &beforeRemoval)
{
    switch (id) {
    case 1:
        openConfigDialog();
        break;
    case 2:
        confirmAndDelete(deleteQuestion, beforeRemoval);
        break;
    case 3:
        saveAsModel();
        break;
    case 4:
        findModel();
        break;
    default:
        break;
    }
}

// Stops at the first name holding "@", so the user sees one warning at a time; an empty list
// passes.
bool GDevice::namesFitModel(const QStringList &names)
{
    for (const QString &name : names) {
        if (!name.contains(QLatin1Char('@')))
            continue;
        GMessageBox::warning(nullptr, tr("Warning"),
                             tr("The model is not saved: the name \"%1\" holds the character \"@\", which a "
                                "model cannot store. Please rename it first.")
                                 .arg(isolated(name)));
        return false;
    }
    return true;
}

// Only a positive id is stored. With model 12 set, a result of 57 changes it to 57, while 0 or -1
// keeps 12 and leaves the project unmodified.
bool GDevice::finishSaveAsModel(int modelId, int *recordModelId)
{
    if (modelId == 0) {
        GMessageBox::critical(nullptr, tr("Error"), tr("Please select a model for this device"));
        return false;
    }
    // A model the database did not take (told by the library) leaves the
    // device with the model it had.
    if (modelId < 0)
        return false;
    *recordModelId = modelId;
    changed = true;
    GDiagramServices::instance()->setProjectModified();
    return true;
}

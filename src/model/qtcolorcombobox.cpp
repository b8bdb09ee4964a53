/*
 * Fills a combo box with colours, each entry showing a small swatch and a name, and reports the
 * user's choice as a QColor instead of an index. The colours come from a fixed table, from
 * callers, or from a colour dialog opened by an optional "More..." entry. Each entry carries its
 * colour as item data, and colorAt reads it back for the signals and for selectColor. Adding,
 * selecting and picking all rely on "More..." staying last, so new colours are inserted just
 * before it. The last chosen colour is remembered so that a cancelled dialog can restore it.
 */
#include "qtcolorcombobox.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// Plain data, so the table needs no QColor objects of its own; namedColor builds one on request.
struct NamedColor
{
    // Untranslated source text, which fillNamedColors passes to tr() when it builds the entry.
    const char *name;
    // Red, green and blue, each 0 to 255 as the QColor constructor requires; alpha is not given,
    // so the colours are opaque.
    int r, g, b;
};

// The row order is both the index used by namedColor and namedColorName and the order of the
// entries in the list. QT_TRANSLATE_NOOP only marks a text for translation under the class's
// context and leaves it unchanged. The text is the lookup key, so changing its spelling, or even a
// trailing space, loses an existing translation.
const NamedColor kNamedColors[] = {
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Light Pink"), 255, 182, 193},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Pink"), 255, 192, 203},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Crimson red"), 220, 20, 60},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Purple red"), 255, 240, 245},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Weak violet red"), 219, 112, 147},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Pink passion"), 255, 105, 180},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Deep Pink"), 255, 20, 147},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "In violet red"), 199, 21, 133},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark purple"), 218, 112, 214},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Thistle"), 216, 191, 216},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "plum purple"), 221, 160, 221},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Violet"), 238, 130, 238},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Magenta (Rose Red)"), 255, 0, 255},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Deep Magenta"), 139, 0, 139},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Purple"), 128, 0, 128},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "In Orchid Purple"), 186, 85, 211},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark Violet"), 148, 0, 211},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark purple orchid"), 153, 50, 204},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Indigo"), 75, 0, 130},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Blue Violet"), 138, 43, 226},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "In purple"), 147, 112, 219},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "In dark blue"), 123, 104, 238},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Stone Blue"), 106, 90, 205},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark gray-blue"), 72, 61, 139},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Lavender"), 230, 230, 250},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Ghost White"), 248, 248, 255},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Blue"), 0, 0, 255},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "China Blue"), 0, 0, 205},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Midnight Blue"), 25, 25, 112},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark blue"), 0, 0, 139},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Navy"), 0, 0, 128},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Royal Blue"), 65, 105, 225},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Cornflower Blue"), 100, 149, 237},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Light steel blue"), 76, 196, 222},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Light slate gray"), 119, 136, 153},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Slate gray"), 112, 128, 144},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Flash blue"), 30, 144, 255},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Alice Blue"), 240, 248, 255},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Steel Blue"), 70, 130, 180},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Bright sky blue"), 135, 206, 250},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Sky blue"), 135, 206, 235},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Deep azure"), 0, 191, 255},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Brilliant Blue"), 173, 216, 230},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Powder Blue"), 176, 224, 230},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Army Blue"), 95, 158, 160},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Azure"), 240, 255, 255},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Shallow Cyan"), 224, 255, 255},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Weak Emerald"), 175, 238, 238},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Cyan"), 0, 255, 255},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Chloromelanite Gem"), 0, 206, 209},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark slate-gray"), 47, 79, 79},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark Cyan"), 0, 139, 139},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Teal"), 0, 128, 128},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "In the Emerald"), 72, 209, 204},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Shallow Ocean Green"), 32, 178, 170},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Emerald"), 64, 224, 208},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Stone green"), 127, 255, 212},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "In the green gems"), 102, 205, 170},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "In Spring Green"), 0, 250, 154},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Mint cream"), 245, 255, 250},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Spring Green"), 0, 255, 127},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Sino-Ocean Green"), 60, 179, 113},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Ocean Green"), 46, 139, 87},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Honey"), 240, 255, 240},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Greenish"), 144, 238, 144},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Weak Green"), 152, 251, 152},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark sea green"), 143, 188, 143},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Flash dark green"), 50, 205, 50},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Flashing Green"), 0, 255, 0},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Forest Green"), 34, 139, 34},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Green"), 0, 128, 0},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark green"), 0, 100, 0},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Chatterton Green Wine"), 127, 255, 0},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Grass Green"), 124, 252, 0},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Green Yellow"), 173, 255, 47},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark olive green"), 85, 107, 47},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Yellow-green"), 154, 205, 50},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Olive brown"), 107, 142, 35},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Beige"), 245, 245, 220},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Chrysanthemum"), 250, 250, 210},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Ivory"), 255, 255, 240},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Shallow Yellow"), 255, 255, 224},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Yellow"), 255, 255, 0},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Olive"), 128, 128, 0},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark brown"), 189, 183, 107},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Lemon Silk"), 255, 250, 205},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Unicorn"), 238, 232, 170},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Tan"), 240, 230, 140},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Gold"), 255, 215, 0},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Sphacelotheca"), 255, 248, 220},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Micrantha"), 218, 165, 32},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark Gold"), 184, 134, 11},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "White flowers"), 255, 250, 240},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Old Lace"), 253, 245, 230},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Wheaten"), 245, 222, 179},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Buckskin"), 255, 228, 181},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Orange"), 255, 165, 0},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Papaya"), 255, 239, 213},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Apricot"), 255, 235, 205},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Nava"), 255, 222, 173},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Antique"), 250, 235, 215},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Brown tee"), 210, 180, 140},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Hardwood"), 222, 184, 135},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Blank Yellow"), 255, 228, 196},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Deep orange"), 255, 140, 0},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Linen"), 250, 240, 230},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Peru"), 205, 133, 63},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Peach flesh"), 255, 218, 185},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Brown sand"), 244, 164, 96},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Chocolate"), 210, 105, 30},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Heavy brown"), 139, 69, 19},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Sea Shell"), 255, 245, 238},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Loess Sienna"), 160, 82, 45},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Light salmon meat "), 255, 160, 122},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Coral"), 255, 127, 80},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Orange red"), 255, 69, 0},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark meat"), 233, 150, 122},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Lycopene"), 255, 99, 71},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Mist Rose"), 255, 228, 225},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "meat"), 250, 128, 114},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Snow"), 255, 250, 250},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Light coral"), 240, 128, 128},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Rose Brown"), 188, 143, 143},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Indian Red"), 205, 92, 92},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Red"), 255, 0, 0},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Brown"), 165, 42, 42},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Bricks"), 178, 34, 34},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Crimson"), 139, 0, 0},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Maroon"), 128, 0, 0},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "White"), 255, 255, 255},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "White smoke"), 245, 245, 245},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Light gray"), 220, 220, 220},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Shallow Gray"), 211, 211, 211},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Silver"), 192, 192, 192},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Dark"), 169, 169, 169},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Gray"), 128, 128, 128},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Dim gray"), 105, 105, 105},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "Black"), 0, 0, 0},
    {QT_TRANSLATE_NOOP("QtColorComboBox", "System"), 236, 233, 216},
};

constexpr int kNamedColorCount = int(sizeof(kNamedColors) / sizeof(kNamedColors[0]));
// Stops the build when a row is added or removed without adjusting the number here, since
// namedColorCount passes the size on to callers.
static_assert(kNamedColorCount == 139, "the named colour list holds 139 colours");

} // namespace

// Routes the index signals of the base class through this class, which turns them into colour
// signals. A null name falls back to the class name as object name.
QtColorComboBox::QtColorComboBox(QWidget *parent, const char *name)
    : QComboBox(parent)
{
    setObjectName(QLatin1String(name ? name : "QtColorComboBox"));
    setEditable(false);
    // The overload must be named because activated and highlighted also exist with a QColor
    // argument here. Emitting the colour version does not trigger this int connection again.
    connect(this, qOverload<int>(&QComboBox::activated), this, &QtColorComboBox::emitActivatedColor);
    connect(this, qOverload<int>(&QComboBox::highlighted), this, &QtColorComboBox::emitHighlightedColor);
}

int QtColorComboBox::namedColorCount()
{
    return kNamedColorCount;
}

// Gives the untranslated name, or a null pointer for an index outside 0 to 138, so callers must
// test the result before using it as text.
const char *QtColorComboBox::namedColorName(int index)
{
    return index >= 0 && index < kNamedColorCount ? kNamedColors[index].name : nullptr;
}

// An index outside the table gives an invalid QColor; check with isValid().
QColor QtColorComboBox::namedColor(int index)
{
    if (index < 0 || index >= kNamedColorCount)
        return QColor();
    const NamedColor &c = kNamedColors[index];
    return QColor(c.r, c.g, c.b);
}

// Adds to whatever the box already holds, without clearing it: a second call lists every colour
// twice. Entry indexes equal table indexes only when the box had no colours before.
void QtColorComboBox::fillNamedColors()
{
    for (int i = 0; i < kNamedColorCount; ++i)
        addColorItem(namedColor(i), tr(kNamedColors[i].name));
}

void QtColorComboBox::setMoreItemEnabled(bool enabled)
{
    // A repeated call must change nothing: enabling twice would add a second "More...", and
    // disabling twice would remove a real colour.
    if (enabled == m_moreItem)
        return;
    m_moreItem = enabled;
    if (enabled)
        addItem(tr("More..."));
    else
        removeItem(count() - 1);
}

// Adds an entry without looking for an equal colour already listed; only selectColor does that
// search.
void QtColorComboBox::addColorItem(const QColor &color, const QString &name)
{
    QPixmap swatch(12, 12);
    // A new QPixmap has undefined content, so it is cleared first. For an invalid colour it stays
    // transparent, which still keeps the name aligned with the others.
    swatch.fill(Qt::transparent);
    if (color.isValid()) {
        QPainter p(&swatch);
        p.setPen(Qt::gray);
        p.setBrush(color);
        // A one-pixel outline reaches one pixel beyond the given width and height, so 11 by 11
        // fills the 12 by 12 pixmap exactly.
        p.drawRect(0, 0, 11, 11);
    }
    // Keeps "More..." last. With 139 colours and "More..." the count is 140, so the new entry goes
    // to 139 and "More..." moves to 140.
    const int index = m_moreItem ? count() - 1 : count();
    // The colour is stored as the item's user data, where colorAt finds it.
    insertItem(index, QIcon(swatch), name, color);
}

// Answers an invalid QColor for "More..." and for an index out of range, including the -1 that
// currentIndex() gives when nothing is selected.
QColor QtColorComboBox::colorAt(int index) const
{
    if (index < 0 || index >= count() || isMoreIndex(index))
        return QColor();
    return itemData(index).value<QColor>();
}

QColor QtColorComboBox::selectedColor() const
{
    return colorAt(currentIndex());
}

void QtColorComboBox::addCustomColor(const QColor &color)
{
    // Raised before the label is built: with two custom colours so far, the next is named "Custom
    // color 3".
    ++m_customCount;
    addColorItem(color, tr("Custom color") + QStringLiteral(" %1").arg(m_customCount));
}

// Selects the first entry of this colour, adding a custom entry when there is none. QColor
// equality also compares alpha and colour model, so a half-transparent red does not match the
// opaque red of the table.
void QtColorComboBox::selectColor(const QColor &color)
{
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i)
        if (colorAt(i).isValid() && colorAt(i) == color)
            found = i;
    if (found < 0) {
        addCustomColor(color);
        // The new entry is last, or last but one when "More..." follows. With 139 colours and
        // "More...", adding one makes 141 entries and the new colour stands at 139.
        found = m_moreItem ? count() - 2 : count() - 1;
        update();
    }
    setCurrentIndex(found);
    // Recorded here because the base class emits activated only for user actions, so
    // setCurrentIndex does not lead to emitActivatedColor.
    m_lastColor = color;
}

// Turns a user's pick into a colour, asking the dialog first when "More..." was picked. Listeners
// are also told after a cancelled dialog, and then receive the earlier colour, which is invalid if
// there was none.
void QtColorComboBox::emitActivatedColor(int index)
{
    QColor chosen;
    if (isMoreIndex(index)) {
        const QColor picked = QColorDialog::getColor(Qt::white, nullptr);
        if (picked.isValid()) {
            addCustomColor(picked);
            // The insertion pushed "More..." down by one, so its old index now names the new
            // colour. The selection moved along with "More..." and has to be set back.
            setCurrentIndex(index);
            chosen = picked;
        } else {
            // Cancelled: back to the colour shown before (none yet: no entry).
            if (m_lastColor.isValid())
                selectColor(m_lastColor);
            else
                setCurrentIndex(-1);
            chosen = m_lastColor;
        }
    } else {
        chosen = colorAt(index);
    }
    update();
    // Stored before the signal goes out, so a slot that calls selectColor has the final word on
    // the remembered colour.
    m_lastColor = chosen;
    Q_EMIT activated(chosen);
}

void QtColorComboBox::emitHighlightedColor(int index)
{
    // "More..." has no colour to preview; without this return, listeners would receive an invalid
    // one.
    if (isMoreIndex(index))
        return;
    Q_EMIT highlighted(colorAt(index));
}

// Measures a fixed sample text instead of the entries, so the hint does not change as colours are
// added. A sample 80 pixels wide gives contents of 100, the extra 20 leaving space for the
// 12-pixel swatch; the style then adds its frame and arrow.
QSize QtColorComboBox::sizeHint() const
{
    const QFontMetrics fm(font());
    const QSize contents(fm.horizontalAdvance(tr("User Color 99")) + 20, fm.height() + 4);
    QStyleOptionComboBox option;
    option.initFrom(this);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

#pragma once

#include <QColor>
#include <QComboBox>

// A non-editable combo box of colour swatches with names, optionally ending in
// a "More..." entry that opens the standard colour dialog. A colour that is not
// listed is added as a numbered custom entry. Each colour entry keeps its
// colour as the entry's data.
class QtColorComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit QtColorComboBox(QWidget *parent = nullptr, const char *name = nullptr);

    // The program's 139 named colours, in their fixed order.
    void fillNamedColors();
    void setMoreItemEnabled(bool enabled);
    bool isMoreItemEnabled() const { return m_moreItem; }
    void addColorItem(const QColor &color, const QString &name);

    // The colour of the entry; invalid for "More..." and outside the entries.
    QColor colorAt(int index) const;
    QColor selectedColor() const;
    // Makes the colour current, adding it as a custom entry when not listed.
    void selectColor(const QColor &color);

    QSize sizeHint() const override;

    // The named colours: untranslated name and colour, in list order.
    static int namedColorCount();
    static const char *namedColorName(int index);
    static QColor namedColor(int index);

Q_SIGNALS:
    void activated(const QColor &color);
    void highlighted(const QColor &color);

private Q_SLOTS:
    void emitActivatedColor(int index);
    void emitHighlightedColor(int index);

private:
    bool isMoreIndex(int index) const { return m_moreItem && index == count() - 1; }
    void addCustomColor(const QColor &color);

    QColor m_lastColor;
    int m_customCount = 0;
    bool m_moreItem = false;
};

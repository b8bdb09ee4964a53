#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class GWorkbook;
struct GXmlNode;

// A picture placed on a sheet. Sizes are in points; the scale factors are
// taken relative to the size of the picture's file, so that scaling the
// height and the width by one factor keeps its proportions. The workbook
// holds the picture at the size it is placed at (96 dots per inch), so that
// a reader that takes the size of the picture itself sees it the same.
class GWorkbookPicture
{
public:
    double width() const { return m_width; }
    double height() const { return m_height; }
    void scaleHeight(double factor) { m_height = m_fileHeight * factor; }
    void scaleWidth(double factor) { m_width = m_fileWidth * factor; }
    double left() const { return m_left; }
    double top() const { return m_top; }

private:
    friend class GWorksheet;
    friend class GWorkbook;
    QByteArray png() const;

    QImage m_image;
    QString m_mediaPart;
    double m_left = 0, m_top = 0;
    double m_fileWidth = 0, m_fileHeight = 0;
    double m_width = 0, m_height = 0;
};

// One sheet of an open workbook, edited in memory. Rows and columns count
// from 1 (column 1 is A).
class GWorksheet
{
public:
    ~GWorksheet();

    QString name() const { return m_name; }

    // A text is stored as a text (never a formula, whatever it starts with),
    // an int or a double as a number. A new cell takes the format that the
    // empty cell showed: its row's format, else its column's.
    void setCellValue(int row, int column, const QVariant &value);
    // Inserts an empty row above row; it and every row below move down by
    // one, the new row takes the cell formats and height of the row below it.
    void insertRow(int row);
    // Removes the row; the rows below move up by one.
    void deleteRow(int row);
    // Merges a range such as "B9:D9"; false for a text that is no range.
    bool merge(const QString &range);
    // The left part of the printed footer; the centre and right parts stay.
    void setLeftFooter(const QString &text);
    // Places a picture file at left, top (points); a width or height that is
    // not positive keeps the file's size. Null when the file is no picture.
    GWorkbookPicture *addPicture(const QString &file, double left, double top, double width, double height);

private:
    friend class GWorkbook;
    explicit GWorksheet(GWorkbook *book);
    GXmlNode *rowNode(int row, bool create);
    int columnStyle(int column) const;
    void shiftRows(int from, int by);

    GWorkbook *m_book;
    QString m_name;
    QString m_part;
    std::unique_ptr<GXmlNode> m_xml;
    QString m_drawingPart;
    std::vector<std::unique_ptr<GWorkbookPicture>> m_pictures;
};

// An .xlsx workbook (a zip of XML parts) opened from a file, changed in
// memory and written as a whole. Parts the layer does not edit are written
// back as they were read.
class GWorkbook
{
public:
    GWorkbook();
    ~GWorkbook();

    // False when the file cannot be read or holds no workbook.
    bool open(const QString &path);
    QString errorString() const { return m_error; }

    QStringList sheetNames() const;
    // Null when the workbook has no sheet of that name.
    GWorksheet *sheet(const QString &name) const;
    // Removes the sheet and what it alone uses; the pointer is invalid after.
    void deleteSheet(GWorksheet *sheet);

    // Writes the workbook to path, replacing a file there only once the new
    // one is complete; false (and errorString) when it cannot be written.
    bool save(const QString &path);

private:
    friend class GWorksheet;
    GXmlNode *contentTypes() const { return m_types.get(); }
    QString newPartName(const QString &pattern) const;
    GXmlNode *relationships(const QString &part, bool create);
    void removePart(const QString &part);

    QList<QPair<QString, QByteArray>> m_parts;   // in archive order
    std::unique_ptr<GXmlNode> m_types;
    std::unique_ptr<GXmlNode> m_book;
    QString m_bookPart;
    std::vector<std::pair<QString, std::unique_ptr<GXmlNode>>> m_rels;   // parsed .rels parts
    std::vector<std::unique_ptr<GWorksheet>> m_sheets;
    QString m_error;
};

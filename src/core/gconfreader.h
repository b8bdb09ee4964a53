#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The reader of the definition files in init/: sections "[name]" holding
// "define:" lines whose fields are separated by "@". Every table, property
// and monitor reader of the program takes its lines from here. Each
// definition line gives its fields followed by one more, empty field. A
// section may stand more than once in a file: the lines of every block of
// its name count, in file order, except a block that directly follows one of
// the same name (the header that ends a block opens none). A section gives
// at most 100 lines; a line is read in pieces of 4095 characters.
// On false, problem (when given) says what is wrong, naming the file: it is
// missing, cannot be read, is empty or lacks the section. A section that is
// there without definition lines is no problem: it stays empty.
bool readConfSection(const QString &path, const QString &section, QList<QStringList> &lines,
                     QString *problem = nullptr);
// Several sections in one reading of the file, each as readConfSection gives
// it: a section found has its entry in lines (empty when it holds no
// definition line), a section missing from the file has none. False, with
// the problem, when the file is missing, cannot be read or is empty.
bool readConfSections(const QString &path, const QStringList &sections, QHash<QString, QList<QStringList>> &lines,
                      QString *problem = nullptr);

// The section as readConfSection gives it, from a reading of the file that
// is kept while the file stays as it was (its size and the times of its last
// change): for the readers that ask for the same section for every record
// they meet (a power meter's register map), so that the file is read once a
// run, or once a language. stamp (when given) receives a number that is new
// whenever the file was read again. A missing file is not kept.
bool keptConfSection(const QString &path, const QString &section, QList<QStringList> &lines,
                     QString *problem = nullptr, quint64 *stamp = nullptr);

// Tells the user (once a run for each file, see gnotice.h) and the log that a
// definition file the program needs is wrong; an empty problem tells nothing.
void noticeDefinitionFileProblem(const QString &path, const QString &problem);

// Why a define line of the table definitions (key, label, width, editable,
// shown, description, editor field) cannot be used: too few fields,
// a number field that is no number, an editor the program does not know, a
// list without options or a spin box without bounds. Empty when it can be.
// The fields are those that readConfSection gives, the end of the line's
// empty field included.
QString tableDefinitionLineProblem(const QStringList &fields);

// Checks every define line of a table definition file, once a run for each
// file: the lines that cannot be used (the property or column they define is
// missing or empty) are told once, in a box through the installation notices
// and in the log, with their numbers and why. The box names their count and
// the first ten; the others are in its details. The readers of the file's
// sections call it.
void checkTableDefinitionFile(const QString &path);

// Reader of the settings files (csSysParam.conf, csDbConn.conf), which are read
// by position: the value of a line is the text after its first "=" up to the
// next "=", after the line has been stripped at both ends.
QString settingValue(const QString &line);
// The values of the first lineCount lines of such a file (UTF-8); a line the
// file does not have reads as empty. False when the file cannot be opened.
bool readSettingValues(const QString &path, int lineCount, QStringList &values);

// The connection values of a database-connection file (csDbConn.conf), read
// by position as the login reads them.
struct DbConnectionValues
{
    QString databaseName;
    QString driverType;
    QString odbcDriver;
    QString hostName;
    QString userName;
    QString password;
    int port = 0;
};
// False when the file cannot be opened. The file is kept private, as below.
bool readDbConnectionFile(const QString &path, DbConnectionValues &connection);
// The connection file holds the server's password in clear: one that others
// may read or write is made readable and writable by its owner only.
void keepConnectionFilePrivate(const QString &path);

/*
 * Turns a database error number into a com::Error whose message is in the UI language. Describe
 * picks a sentence without closing punctuation, and MakeError finishes it with either a full stop
 * or the caller's detail. The number itself travels unchanged in the error, so callers can tell
 * cases apart without reading the text.
 */
#include "platform/data/errors.h"

#include "platform/com/ui_language.h"

namespace data {

namespace {

// The texts carry no full stop because MakeError appends the ending. A text added here with its
// own punctuation would end up with two marks.
QString Describe(ErrorNumber number)
{
    using com::Localized;
    switch (number) {
    case NoCurrentRecord:
        return Localized("Es gibt keinen aktuellen Datensatz", "There is no current record");
    case ChangePending:
        return Localized("Der Datensatz hat ungespeicherte Änderungen", "The record has unsaved changes");
    case NotUpdatable:
        return Localized("Diese Daten können nur gelesen werden", "These data can only be read");
    case NoSuchField:
        return Localized("In der Tabelle fehlt ein Feld", "The table lacks a field");
    case ObjectClosed:
        return Localized("Die Daten sind nicht geöffnet", "The data are not open");
    case ObjectOpen:
        return Localized("Die Daten sind bereits geöffnet", "The data are already open");
    case Locked:
        return Localized("Die Projektdatenbank ist von einem anderen Programm gesperrt",
                         "The project database is locked by another program");
    case DiskFull:
        return Localized("Der Datenträger ist voll", "The disk is full");
    case DuplicateName:
        return Localized("Der Name ist bereits vergeben", "The name is already in use");
    case RecordDeleted:
        return Localized("Ein anderes Programm hat den Datensatz gelöscht",
                         "Another program has deleted the record");
    case RecordRefused:
        return Localized("Die Projektdatenbank lehnt die Änderung ab",
                         "The project database refuses the change");
    case WriteConflict:
        return Localized("Ein anderes Programm hat den Datensatz inzwischen geändert",
                         "Another program has changed the record in the meantime");
    case NotADatabase:
        return Localized("Die Datei ist keine Projektdatenbank", "The file is not a project database");
    case FileNotFound:
        return Localized("Die Projektdatenbank wurde nicht gefunden", "The project database was not found");
    case FileReplaced:
        return Localized("Die Projektdatenbank wurde seit dem Öffnen gelöscht oder ersetzt",
                         "The project database has been deleted or replaced since it was opened");
    // Leaves the switch for the general text below, which also serves a number that has no case
    // here. There is no default label, so a compiler that checks switches over enums can point out
    // a new number without a text.
    case Unspecified:
        break;
    }
    return Localized("Fehler in der Projektdatenbank", "Error in the project database");
}

} // namespace

com::Error MakeError(ErrorNumber number, const QString& detail)
{
    // With the detail "Width", NoSuchField reads "The table lacks a field: Width"; without one it
    // reads "The table lacks a field."
    return {number, Describe(number) + (detail.isEmpty() ? "." : ": " + detail)};
}

} // namespace data

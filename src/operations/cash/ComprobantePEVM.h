#pragma once
// The receipt of a settlement of on-board sales closings, printed row by row
// on the program's printer: per staff member and company as many documents
// as copies, each with the receipt twice (the staff member's copy and the
// receiving agency's), the company's logo of its print routine named in
// Impresoras.Zolm. A page that fills up on cut-sheet paper goes on on the next.

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class ClsAplicacion;
class QWidget;
class acpPrinter;

namespace ComprobantePEVM {

// A header or closing row, by column name.
using Registro = QHash<QString, QString>;

// The print routine of the company in the printer list file (empty when the
// file is missing or unreadable, ends mid-record, or has no record for it).
QString RutinaImpresion(const QString& archivo, const QString& empresa);
// The list file beside the program for the session.
QString ArchivoImpresoras(const ClsAplicacion& app);

// The lines a text is split into, at most ancho characters each, trimmed.
QStringList DividirLineas(const QString& texto, int ancho);
// An amount with the agency's currency text in front, as it stands, and two decimals.
QString Monto(const QString& moneda, const QString& valor);

struct Documento {
    Registro cabecera;
    QList<Registro> cierres;  // the receipt's own
    QImage logo;              // null: none
    QString agencia;          // the session's
    QString usuario;
    QDateTime ahora;
};
// One document: the logo, then the receipt twice.
void ImprimirDocumento(acpPrinter& p, const Documento& d);

// Reads the settlement and prints it with that many copies. Answers false
// when nothing could be printed (the user was told why).
bool Imprimir(ClsAplicacion& app, const QString& conexion, int copias, const QString& titulo, QWidget* padre);

} // namespace ComprobantePEVM

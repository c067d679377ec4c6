#pragma once
// Running reports on the program's one report control: clearing its slots,
// pointing its data at the session database, the per-user print settings of
// Reportes.Zolm, the company's report models, and the international manifest.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace Plataforma { class ControlReporte; }

namespace FuncionesVarias {

// The main window's report control, on which the windows' reports run
// (handed to dialogs as ObjetoCrystal); null while there is no main window.
Plataforma::ControlReporte* ControlReportePrincipal();
void FijarControlReportePrincipal(Plataforma::ControlReporte* control);
// The main window's control or, while there is none (a window opened on its
// own), one control of the program over the session's database.
Plataforma::ControlReporte* ControlReportePrograma();

// The document kinds of the print settings, 1 to 5.
QString NombreTipoDocumento(int tipo);

// The per-user print settings: entry 0 empty, then one entry of seven fields
// per line of Reportes.Zolm, in file order.
inline QList<QStringList> ReportesUsuario{QStringList()};
// The ModeloID of the model found last, trimmed; empty when none was found.
inline QString ModeloReporte;

// Reloads ReportesUsuario from Reportes.Zolm beside the program; false when
// the file is missing or cannot be read (the entries read so far stay).
bool CargarReportesUsuario();

// How reading Reportes.Zolm went: read, missing, or there but not readable.
enum class LecturaSeteos { Leido, NoExiste, SinAcceso };
LecturaSeteos LeerReportesUsuario();
// Replaces Reportes.Zolm by these settings, seven fields each in file order,
// written to a temporary file renamed over the old one (a failure leaves
// the old file whole). Texts that would break the format are made safe
// (SeteoSeguro). False when it could not be written.
bool GuardarReportesUsuario(const QList<QStringList>& seteos);
// A field as the file can hold it: commas and line breaks become blanks, a
// leading double quote is dropped, blanks around it are trimmed.
QString SeteoSeguro(const QString& campo);

// Index (from 1) of the first setting of the company and document kind, after
// reloading the file; 0, after the message, when there is none.
int BuscarSeteoImpresion(const QString& empresa, int tipo);

// The report file of the company's model for that setting (from the server);
// empty, after the message, when there is none. Sets ModeloReporte.
QString ObtenerModeloReporte(const QString& empresa, int indice);

// Points the report's first data file at the session database (and at
// servidor when it is another server). With mantener false the caller's
// reference is cleared, unless the data file names no ".DBO".
void ReporteAsignarBaseDatos(Plataforma::ControlReporte*& reporte, bool mantener, const QString& servidor);

// The manifest of an international service, by the company's model of kind 3.
void ImprimirManifiestoInternacional(Plataforma::ControlReporte*& reporte, const QString& empresa,
                                     const QString& servicio, const QString& salida, const QString& otro);

// A departure as the windows show it, "dd/mm/yyyy hh:nn" (seconds allowed);
// nothing, after the message, when the text is not one.
std::optional<QDateTime> LeerFechaHoraSalida(const QString& texto);

// The report file of a report beside the program; only the name's last part
// counts, so a name never reaches outside the program's folder.
QString ArchivoReporte(const QString& nombre);

} // namespace FuncionesVarias

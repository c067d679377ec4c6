#pragma once
// Module procedures that nearly every window shares: the standard message
// box, quoting, window placement, input-field set-up, text helpers, opening
// web pages and documents, key sending and the cursor.

#include <QDateTime>
#include <QString>
#include <QVector>

class QComboBox;
class QWidget;
class fpDateTime;
class fpLongInteger;
class vaSpread;

namespace FuncionesVarias {

// ---- session

// The session's connection text for the side connections, built by the
// login window's load (memory only).
inline QString ConexionODBC;

// Keeps the file's [ConexionAlternativa] section equal to the alternative
// connection the database announces: rewrites it when the announced values
// differ from those read from the file. A failed call leaves the file as it is.
void GuardarConexionAlternativa(const QString& archivo, const QString& servidorAlternativo,
                                const QString& odbcAlternativa);

// Shows the user's announcements, when there are any.
void MostrarAnuncios(const QString& empresa, const QString& usuario, const QDateTime& fecha);

// ---- service kinds and lookups

// One service kind of the table loaded at login.
struct TipoServicio {
    QString Codigo;
    QString TipoHojaRuta;
    bool MuestraTransaccion = false;
    QString TopePasesTipo;
    qint32 TopePasesCantidad = 0;
    QString TopeReservasTipo;
    qint32 TopeReservasCantidad = 0;
    QString TipoReintegros;
    QString TipoPasajerosInt;
};
// Entry 0 is always empty; the kinds are entries 1 to n in result order.
inline QVector<TipoServicio> TiposServicio{TipoServicio{}};

// Rebuilds TiposServicio from the result set pending on the application
// object's statement (read with an empty query, the statement kept open).
void CargarTiposServicio();
// True when the service's journey goes through more than one country.
bool EsServicioInternacional(const QString& empresa, const QString& servicio, const QDateTime& salida);
// Fill the grid with the seat qualities of a seat map or of a dated service
// (code, description in the quality's colour) and make it read-only; true
// when the grid has rows.
bool CargarCalidadesDistribucion(const QString& empresa, vaSpread* grilla, const QString& distribucion);
bool CargarCalidadesServicio(const QString& empresa, const QString& servicio, const QDate& fecha, vaSpread* grilla);
// Formats a grid already loaded with seat qualities (column 2 the code, 3
// the description, 4 its colour number) as those lists are shown; true when
// it has rows. Of a dated service the description keeps one width.
bool FormatearGrillaCalidades(vaSpread* grilla, bool deServicio);

// Only when nothing is selected: the first item whose first three characters
// are the company's default service class (without regard to case).
void ComboSeleccionarClasePredeterminada(QComboBox* combo, const QString& empresa);

// Fetches the stored PDF of the regulator passenger list of a service over a
// connection of its own into a file of the private temporary folder
// ("<ListaNro>_<service id>_<yyyyMMddHHmmss>.pdf", readable only by the user).
// No list: archivo becomes empty and the answer is false. A failure shows the
// standard message with its description and answers false.
bool ObtenerListaCNRTPdf(const QString& base, const QString& servidor, const QString& fuenteOdbc, const QString& login,
                         const QString& password, qint32 servicioId, QString& archivo);

// ---- messages and quoting

// The standard box titled "Atención"; estilo 0 is the critical icon with OK.
void MostrarMensaje(const QString& texto, int estilo = 0);
// "Ha ocurrido el siguiente error: ", two line breaks, the error's number, " - " and its description.
void MostrarErrorInesperado(int numero, const QString& descripcion);
// The text as an SQL literal with every inner single quote doubled: 'O''Higgins'.
QString EntreComillas(const QString& texto);
QString EntreComillas2(const QString& texto);

// ---- windows

// Normal state, 9600 x 7200 twips when asked, centred in the desktop work area.
void CentrarFormulario(QWidget* ventana, bool fijarTamano = false);
// Appends " - Empresa " and the company to the caption (again on every call).
void AgregarEmpresaAlTitulo(QWidget* ventana, const QString& empresa);

// Pixels of a length in twips (1/1440 inch) at the screen's logical resolution.
int TwipsAPixeles(int twips, const QWidget* ventana, Qt::Orientation orientacion);

// ---- input-field set-up

// Background of the window colour, "," thousands, value 0.
void ConfigurarEntero(fpLongInteger* campo);
// Spanish day and month names, 01/01/1900 to 31/12/2049, "dd/MM/yyyy", empty.
void ConfigurarFecha(fpDateTime* campo);
// Whole-row selection, "Ms Sans Serif" 8 points, every cell locked, no block
// selection by the user; redraw on at the end.
void ConfigurarGrilla(vaSpread* grilla);

// ---- grids

// Puts the grid on the clipboard: the header row and every data row, TAB
// between cells, CR LF between rows and none after the last; columns of width
// 0 and hidden columns are left out, and with soloFilasVisibles hidden data
// rows too. Cells give the text they show.
void GrillaCopiarAlPortapapeles(const vaSpread* grilla, bool soloFilasVisibles);
// The same text.
QString TextoParaPortapapeles(const vaSpread* grilla, bool soloFilasVisibles);

// ---- text helpers

// True when the text without leading and trailing blanks still holds one.
bool ContieneEspacios(const QString& texto);
// True when every character of the text, without leading and trailing blanks,
// is a letter A to Z or Ñ in either case, a digit or, when allowed, a blank.
bool EsAlfanumerico(const QString& texto, bool blancosPermitidos);
// The occurrences of buscado replaced from left to right, searching from the
// position inicio (from 1); cantidad -1 replaces all; modo 0 compares exactly,
// 1 without regard to case. An inserted replacement is never searched again.
QString ReemplazarTexto(const QString& texto, const QString& buscado, const QString& reemplazo,
                        int inicio = 1, int cantidad = -1, int modo = 0);
// n capital letters A to Z at random.
QString TextoAleatorio(int n);

// ---- combos

// Selects the first item when the combo has any.
void ComboSeleccionarPrimero(QComboBox* combo);

// ---- desktop

// Opens an http or https address in the user's browser ("http://" is put in
// front of an address that does not begin with "http"); anything else is refused.
bool AbrirPaginaWeb(const QString& direccion);
// Opens the document with its program, or prints it with the system's print
// command; when the system could not be asked to (no program for it) it says
// so, naming the file, and answers false.
bool AbrirArchivo(bool imprimir, const QString& archivo, QWidget* ventana = nullptr);
// Sets the mouse pointer to a system cursor by its Windows id (32649 the hand);
// the arrow (32512) gives the pointer back to the windows.
void CambiarCursor(int cursor);
// Sends "{Tab}", "{-}" (keypad minus) or "{Home}" (any letter case) to the
// focused control, as a press and a release; other names send nothing.
void EnviarTecla(const QString& tecla);

} // namespace FuncionesVarias

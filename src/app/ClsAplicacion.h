#pragma once
// The application object: the one road to the database (connection, statement,
// query buffer), the loaders that fill grids, combos and windows, the text
// exports, the session fields and the bus-position web service.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "DatosSesion.h"
#include "Llamada.h"
#include "ResultadoConsulta.h"
#include "TextoConexion.h"
#include "db/Odbc.h"

class QComboBox;
class QProgressBar;
class QWidget;
class vaSpread;

class ClsAplicacion : public QObject, public DatosSesion {
    Q_OBJECT
public:
    // The driver is chosen at start-up; it outlives the object.
    explicit ClsAplicacion(Db::Odbc& odbc, QObject* parent = nullptr);
    ~ClsAplicacion() override;

    // ---- connection and statements

    // Settings of the built connection text.
    QString Servidor;
    QString Base;
    QString FuenteODBC;
    QString Login;
    QString Password;    // handed only to the driver
    QString AppName;
    // The installed driver's name when the installation settings give one;
    // empty: the driver manager finds the driver through the data source.
    QString DriverODBC;
    // The seven settings above, to build a connection text or set up a side connection.
    AjustesConexion AjustesDeConexion() const;
    void FijarAjustesDeConexion(const AjustesConexion& ajustes);

    bool ConnectSuccess = false;
    Db::Handle hdbc = nullptr;
    Db::Handle hstmt = nullptr;

    // Opens the connection; an empty text is built from the settings and
    // written back. A failure shows nothing and leaves ConnectSuccess false.
    void Connect(std::uintptr_t hwnd, QString& szConnStrIn);
    void Disconnect();

    // Every method that closes the statement first reads the call to its end:
    // an error raised after the first result set fails the call, with the
    // driver's message, as an error of the first would. A walk left open is
    // read to its end (its errors shown) when the next statement runs. A text
    // of several calls runs with autocommit off where the driver allows it,
    // committed only when every result was read without error. A text holding
    // a refused call (Llamada) is not sent: the fault is shown instead.
    // What they run is a Sentencia (Llamada.h): a built call or batch.

    // A statement without rows: parameter 1's value, -1 when it failed.
    int EjecutarSQL(const Sentencia& SQLstring);
    // Load the first result set; true when it had rows. Column names keep 28,
    // 29 and 98 characters. Success with information counts as failure.
    bool ConsultarSQL(const Sentencia& SQLstring);
    // ConsultarSQL with the rows given to `destino` as they are read instead
    // of kept: the buffer holds the columns and no row.
    class DestinoFilas {
    public:
        // The columns' names, before the rows.
        virtual void Columnas(const QStringList& nombres) = 0;
        // The next value, row after row, as the buffer would hold it in the
        // driver's characters (Windows-1252); null for NULL. `ascii` when
        // the driver told that none of them is past 0x7F.
        virtual void Valor(QByteArrayView caracteres, bool ascii) = 0;

    protected:
        ~DestinoFilas() = default;
    };
    bool ConsultarFilas(const Sentencia& SQLstring, DestinoFilas& destino);
    bool ConsultarSQLPuro(const Sentencia& SQLstring);
    // Sentencia::Pendiente() reads the result set pending on the statement; with
    // TerminarConexion false the statement stays on it for HayMasResultados.
    bool ConsultarSQLMR(bool TerminarConexion, const Sentencia& SQLstring, bool NoMostrarDeadlock);
    // False at the end of the walk, and after an error raised by a later
    // statement, which is shown (RetornoEjecucion then answers SQL_ERROR).
    bool HayMasResultados(bool TerminarConexion = false);
    // Runs a text as the grid loaders do and leaves its first result set
    // pending, for a loader given Sentencia::Pendiente() or HayMasResultados:
    // false when it failed (its messages shown).
    bool EjecutarSQLMR(const Sentencia& SQLstring);
    // The rows not read yet of the result set pending on the statement; -1
    // when the driver cannot tell.
    qint64 FilasPendientes() const;
    // Output parameter 1 of the last successful execution, as decimal text.
    QString SQLParamOut() const;
    // Whether the last execution wrote output parameter 1 (the return value of "{?=Call").
    bool RetornoRecibido() const;
    // The driver's code of the last execution (SQL_SUCCESS, SQL_ERROR, ...), so a
    // caller can tell a failed call from one that answered no rows.
    short RetornoEjecucion() const;
    // The driver's messages of the last execution (shown already), one per
    // line; empty when it raised none.
    QString UltimoErrorDriver() const;
    // The driver this object talks to, for side connections of its own.
    Db::Odbc& Driver() const;
    bool ExisteStoredProcedure(const QString& NombreStored);
    // Names the procedure of every call escape through the networked-sales
    // server and base; literals and the rest of the text are left alone.
    static QString SQLRemoto(const QString& SQLstring, const QString& servidor,
                             const QString& zolmnetServidor, const QString& zolmnetBase);

    // Step checks: handle kinds 1 environment, 2 connection, 3 statement.
    bool VerificarRetorno(short rc, short tipoHandle, Db::Handle handle);
    void ErrorCheck(short tipoHandle, Db::Handle handle);
    void VerificarSentencia(short rc, const QString& texto);
    // Every pending driver message, one box each; a lost link opens frmCerrarModulo.
    void DescribeError(Db::Handle conexion, Db::Handle sentencia);
    // The same without deadlock messages and without the lost-link window.
    void DescribeErrorDeadLock(Db::Handle conexion, Db::Handle sentencia);

    // ---- query buffer

    // Value of a column at the current row, by name (any case) or number.
    QString Campo(const QString& Nombre) const;
    QString Campo(int Numero) const;
    int cantidad() const;
    int FieldCount() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    QStringList VectorNombres() const;
    MatrizTexto VectorDatos() const;
    void LimpiarVectorDatos();

    // Grid cell type of a plain column by its SQL type: 1 edit, 2 float,
    // 3 integer, 5 static text; none for other types.
    static std::optional<int> TipoCeldaSQL(short tipoSQL);

    // ---- grid, combo and form loaders

    // Grid loaders. Columns are rebuilt from the result (DefColWidth false) or
    // keep their designed headers and widths (true); a column's name prefix
    // gives its cell type: CB_ check box ("S"/"N"), DV_nn and DH_nn numbers
    // with nn decimals (DH_ hidden), FE_ date, HD_ hidden, BT_ buttons;
    // others by SQL type. The statement stays open for HayMasResultados.
    void CargarSQL(vaSpread* Spread, const Sentencia& SQLstring, bool DefColWidth, bool CellLocked);
    void CargarSQL2(vaSpread* Spread, const Sentencia& SQLstring, bool DefColWidth, bool CellLocked,
                    bool Redibujar);
    // Sentencia::Pendiente() reads the result set pending on the statement.
    void CargarSQLMR(vaSpread* Spread, bool DefColWidth, bool CellLocked, const Sentencia& SQLstring,
                     bool NoRedibujar);
    // The whole result into Vector(1..rows, 1..columns); left as it was without rows.
    void CargarSQLVector(MatrizTexto& Vector, const Sentencia& SQLstring);
    // The values of the column named CampoAMostrar, each followed by a TAB.
    QString StringComboSpread(const Sentencia& SQLstring, const QString& CampoAMostrar);
    // The grid's headers as the buffer's columns and row Fila as its current row.
    bool ConsultarGrilla(const vaSpread* Grilla, int Fila);
    // Calls Store (Llamada::ConRetorno of the procedure) once per grid row,
    // its arguments followed by the row's cells (trimmed) and the user; the
    // first answer other than 0 ends it and is returned.
    int GrabarItemsGrilla(const vaSpread* Grilla, const Llamada& Store);
    static void ConfigurarColumnaCheck(vaSpread* grilla, int col);
    static void ConfigurarColumnaBoton(vaSpread* grilla, int col, const QString& texto);
    // While a text export shows its progress here, grid loaders set it to the rows loaded.
    QPointer<QProgressBar> ProgresoActivo;

    // Combo loaders: one item per row, the row's columns (character values
    // cut to a length the driver gives) joined by one blank. The statement-keyed cache serves lists
    // loaded before without running them again.
    void ComboCargarSQL(const Sentencia& SQLstring, QComboBox* cbo, bool& vBuffered);
    void ComboCargarSQLMR(QComboBox* cbo, const Sentencia& SQLstring);
    // Item text column 2, item data column 1.
    void ComboCargarSQLItemData(const Sentencia& SQLstring, QComboBox* cbo, bool& vBuffered);
    void ComboCargarSQLItemDataMR(QComboBox* cbo, const Sentencia& SQLstring);
    // Frees the cache entry of a statement, or every entry.
    void LimpiarBuffer(const Sentencia& Stored);
    void LimpiarBuffer();
    short MaximBuffer() const { return MaxBuffer; }
    void SetMaximBuffer(int valor) { MaxBuffer = short(valor); }
    // Entries of the combo cache; 0 turns the cached loaders off, a negative
    // size loads without caching.
    short MaxBuffer = 20;
    struct EntradaBufferCombos {
        QString clave;   // empty: free
        QStringList items;
    };
    const QList<EntradaBufferCombos>& BufferCombos() const;

    // Kinds of control that form binding tells apart.
    enum class TipoControl { Otro, Grilla, Combo, Texto, Mascara, Casilla, Etiqueta, Opciones, Numero, Fecha };
    // Form binding. A column and a control belong together when the control's
    // objectName equals the column name, ignoring case; option buttons sharing
    // a name form one group; a control's Tag is its "Tag" property.
    // Runs a design procedure: each name set (NombreControl) names the grid or
    // combo its data set fills, "AsignarDatos" for a row of field values, or
    // "FinAsignar", where the loader stops and leaves the statement open.
    void CargarControlesMR(QWidget* unFormulario, const Sentencia& sSql, bool TerminarConexion);
    void AsignarDatos(QWidget* MyForm, bool Verificar = false);
    // Reads the controls into buffer row 1 and, with Ejecuta, calls Stored with
    // Opcion (when given) and one text argument per column: its return value,
    // or -1 when the call failed. Nothing without Ejecuta. Err has no effect.
    std::optional<int> GrabarDatos(const QString& Stored, const QString& Opcion, QWidget* MyForm, bool Ejecuta,
                                   bool Err = false);
    // The standard set-up of a typed field (whole number, decimal, currency,
    // date) before AsignarDatos gives it a value; the interface helpers
    // provide it (FuncionesVarias::ConfigurarCampoEstandar) at start-up.
    static inline std::function<void(QWidget*)> ConfigurarCampo;
    // Shows the connection-failure window when a driver message says the link
    // is lost; the interface layer provides it (frmCerrarModulo) at start-up.
    static inline std::function<void()> EnlacePerdido;
    void LevantarDatos(QWidget* MyForm);
    // Grid row into the controls whose Tag is a column number.
    void CargarDatos(QWidget* Form, vaSpread* Grilla, int fila);
    QString VecDatoLeer(const QString& CampoNombre);
    bool VecDatoAsignar(const QString& CampoNombre, const QVariant& dato, bool busqueda = false);
    bool VecDatoSumar(const QString& CampoNombre, double dato);

    // ---- text export and import

    // Every buffered row, its values joined by ","; false when the file
    // cannot be written.
    bool ExportarArchivoTxt(const QString& NombreArchivo);
    // StringSql answers a count set (Cantidad) and a data set, for exports 3
    // to 5 with one line per row in its column Campo. Export 3 writes the lines; export 4 sends
    // lines marked with 20 "X" at characters 111-130 to the auxiliary file;
    // export 5 sends the lines after a 50-dash separator to it. A Progreso
    // with nothing to show is cleared; otherwise it shows the progress.
    // Export 2 loads the data set into the grid and writes the grid's rows:
    // cells trimmed with "," turned into ";", joined by ", ".
    void ExportarArchivoTxt2(const Sentencia& StringSql, vaSpread* Grilla, const QString& NombreArchivo, int& lCantidad,
                             QProgressBar*& Progreso);
    void ExportarArchivoTxt3(const Sentencia& StringSql, const QString& NombreArchivo, int& lCantidad,
                             QProgressBar*& Progreso);
    void ExportarArchivoTxt4(const Sentencia& StringSql, const QString& NombreArchivo, int& lCantidadValidos,
                             int& lCantidadAux, QProgressBar*& Progreso);
    void ExportarArchivoTxt5(const Sentencia& StringSql, const QString& NombreArchivo, int& lCantidadValidos,
                             int& lCantidadAux, QProgressBar*& Progreso);
    // Sends the 40-field ticket records of the file that pass the company and
    // agency filters (empty: any non-empty code; cut to 3 characters) to the
    // session's import table, in batches of about 64,000 characters after one
    // clear. True when a record was accepted and every batch went through; a
    // failure after a batch was sent clears the table again (all or nothing).
    bool ImportarArchivoTxt(const QString& NombreArchivo, QString& fEmpresa, QString& fAgencia);
    // The main file's name with "_Auxiliar" before its last "." (at the end without one).
    static QString ArchivoAuxiliar(const QString& NombreArchivo);

    static QString ReemplazarComas(const QString& cadena);
    // "&", "<" and ">" as XML entities, also in cadena itself.
    static QString ReemplazarDelimitadoresXML(QString& cadena);
    // Position (from 1) of the last occurrence at or before the start
    // (-1: the whole text); modo 1 ignores case. 0 when there is none.
    static int BuscarUltimaPosicion(const QString& texto, const QString& buscado, int inicio = -1, int modo = 0);

    // ---- session and settings

    // ---- web service

    // One company's bus-position service, from KUVNET_SOAPGPSConfiguration_Get.
    struct EntradaGPS {
        QString Empresa;
        QString GUID;
        QString ServerURL;
        QString ServiceName;
        QString Port;
        QString PreferredEncoding;
        QString ConfigurationType;
        QString ClaveEP;  // the deciphered key of the company's requests
    };

    // Reads the configuration over a side connection with these settings and,
    // when it names a company, turns the GPS mode on. SOAPEP receives the key
    // of the last entry. Agencia is not used.
    bool SOAPGPSInitialize(const QString& Servidor, const QString& Base, std::uintptr_t hwnd,
                           const QString& ClaveEncripcion, const QString& Agencia, const QString& Login,
                           const QString& Password, QString& SOAPEP);
    // Asks the company's service where the bus of that chassis is and loads the
    // answer's first table into the buffer; an empty company loads the next
    // table of the last answer. Nothing with the GPS mode off.
    std::optional<bool> ConsultarGPS(const QString& Empresa, const QString& Chasis);
    bool ModoGPS() const;
    const QList<EntradaGPS>& ConfiguracionGPS() const;
    // Milliseconds a request to a service may take.
    int TiempoLimiteSOAP = 30000;

private:
    // State and helpers live in ClsAplicacion_Interno.h, seen only by ClsAplicacion*.cpp.
    struct Interno;
    friend struct Interno;
    std::unique_ptr<Interno> d;
};

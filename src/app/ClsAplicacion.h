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

#include "DataSetSoap.h"
#include "DatosSesion.h"
#include "Llamada.h"
#include "ResultadoConsulta.h"
#include "db/Odbc.h"
#include "platform/ClienteSoap.h"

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
    // The driver named in the built connection text (the installed SQL Server driver).
    QString DriverODBC = QStringLiteral("{SQL server}");

    bool ConnectSuccess = false;
    Db::Handle hdbc = nullptr;
    Db::Handle hstmt = nullptr;

    // Opens the connection; an empty text is built from the settings and
    // written back. A failure shows nothing and leaves ConnectSuccess false.
    void Connect(std::uintptr_t hwnd, QString& szConnStrIn);
    void Disconnect();

    // A statement without rows: parameter 1's value, -1 when it failed.
    int EjecutarSQL(const QString& SQLstring);
    // Load the first result set; true when it had rows. Column names keep 28,
    // 29 and 98 characters. Success with information counts as failure.
    bool ConsultarSQL(const QString& SQLstring);
    bool ConsultarSQLPuro(const QString& SQLstring);
    // A blank text reads the result set pending on the statement; with
    // TerminarConexion false the statement stays on it for HayMasResultados.
    bool ConsultarSQLMR(bool TerminarConexion, const QString& SQLstring, bool NoMostrarDeadlock);
    bool HayMasResultados(bool TerminarConexion = false);
    // Output parameter 1 of the last successful execution, as decimal text.
    QString SQLParamOut() const { return m_sqlParamOut; }
    // Whether the last execution wrote output parameter 1 (the return value of "{?=Call").
    bool RetornoRecibido() const { return m_parametro1Largo > 0; }
    // The driver's code of the last execution (SQL_SUCCESS, SQL_ERROR, ...), so a
    // caller can tell a failed call from one that answered no rows.
    short RetornoEjecucion() const { return m_retornoEjecucion; }
    // The driver this object talks to, for side connections of its own.
    Db::Odbc& Driver() const { return m_odbc; }
    bool ExisteStoredProcedure(const QString& NombreStored);
    // Names every called procedure through the networked-sales server and base.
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
    int cantidad() const { return m_resultado.Cantidad(); }
    int FieldCount() const { return m_resultado.Columnas(); }
    void MoveFirst() { m_resultado.MoveFirst(); }
    void MoveNext() { m_resultado.MoveNext(); }
    void MovePrevious() { m_resultado.MovePrevious(); }
    QStringList VectorNombres() const { return m_resultado.Nombres(); }
    MatrizTexto VectorDatos() const { return m_resultado.Datos(); }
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
    void CargarSQL(vaSpread* Spread, const QString& SQLstring, bool DefColWidth, bool CellLocked);
    void CargarSQL2(vaSpread* Spread, const QString& SQLstring, bool DefColWidth, bool CellLocked,
                    bool Redibujar);
    // A blank text reads the result set pending on the statement.
    void CargarSQLMR(vaSpread* Spread, bool DefColWidth, bool CellLocked, const QString& SQLstring,
                     bool NoRedibujar);
    // The whole result into Vector(1..rows, 1..columns); left as it was without rows.
    void CargarSQLVector(MatrizTexto& Vector, const QString& SQLstring);
    // The values of the column named CampoAMostrar, each followed by a TAB.
    QString StringComboSpread(const QString& SQLstring, const QString& CampoAMostrar);
    // The grid's headers as the buffer's columns and row Fila as its current row.
    bool ConsultarGrilla(const vaSpread* Grilla, int Fila);
    // Calls Store once per grid row (cells trimmed, then the user); the first
    // answer other than 0 ends it and is returned.
    int GrabarItemsGrilla(const vaSpread* Grilla, const QString& Store);
    static void ConfigurarColumnaCheck(vaSpread* grilla, int col);
    static void ConfigurarColumnaBoton(vaSpread* grilla, int col, const QString& texto);
    // While a text export shows its progress here, grid loaders set it to the rows loaded.
    QPointer<QProgressBar> ProgresoActivo;

    // Combo loaders: one item per row, the row's columns (each cut to its
    // length) joined by one blank. The statement-keyed cache serves lists
    // loaded before without running them again.
    void ComboCargarSQL(const QString& SQLstring, QComboBox* cbo, bool& vBuffered);
    void ComboCargarSQLMR(QComboBox* cbo, const QString& SQLstring);
    // Item text column 2, item data column 1.
    void ComboCargarSQLItemData(const QString& SQLstring, QComboBox* cbo, bool& vBuffered);
    void ComboCargarSQLItemDataMR(QComboBox* cbo, const QString& SQLstring);
    // Frees the cache entry of a statement, or every entry for an empty text.
    void LimpiarBuffer(const QString& Stored);
    short MaximBuffer() const { return MaxBuffer; }
    void SetMaximBuffer(int valor) { MaxBuffer = short(valor); }
    // Entries of the combo cache; 0 turns the cached loaders off, a negative
    // size loads without caching.
    short MaxBuffer = 20;
    struct EntradaBufferCombos {
        QString clave;   // empty: free
        QStringList items;
    };
    const QList<EntradaBufferCombos>& BufferCombos() const { return m_bufferCombos; }

    // Kinds of control that form binding tells apart.
    enum class TipoControl { Otro, Grilla, Combo, Texto, Mascara, Casilla, Etiqueta, Opciones, Numero, Fecha };
    // Form binding. A column and a control belong together when the control's
    // objectName equals the column name, ignoring case; option buttons sharing
    // a name form one group; a control's Tag is its "Tag" property.
    // Runs a design procedure: each name set (NombreControl) names the grid or
    // combo its data set fills, "AsignarDatos" for a row of field values, or
    // "FinAsignar", where the loader stops and leaves the statement open.
    void CargarControlesMR(QWidget* unFormulario, const QString& sSql, bool TerminarConexion);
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
    void ExportarArchivoTxt2(const QString& StringSql, vaSpread* Grilla, const QString& NombreArchivo, int& lCantidad,
                             QProgressBar*& Progreso);
    void ExportarArchivoTxt3(const QString& StringSql, const QString& NombreArchivo, int& lCantidad,
                             QProgressBar*& Progreso);
    void ExportarArchivoTxt4(const QString& StringSql, const QString& NombreArchivo, int& lCantidadValidos,
                             int& lCantidadAux, QProgressBar*& Progreso);
    void ExportarArchivoTxt5(const QString& StringSql, const QString& NombreArchivo, int& lCantidadValidos,
                             int& lCantidadAux, QProgressBar*& Progreso);
    // Sends the 40-field ticket records of the file that pass the company and
    // agency filters (empty: any non-empty code; cut to 3 characters) to the
    // session's import table, in batches of about 64,000 characters after one
    // clear. True when a record was accepted and every batch went through.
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
    bool ModoGPS() const { return m_modoGPS; }
    const QList<EntradaGPS>& ConfiguracionGPS() const { return m_configuracionGPS; }
    // Milliseconds a request to a service may take.
    int TiempoLimiteSOAP = 30000;

private:
    // ---- connection and statements state
    Db::Odbc& m_odbc;
    Db::Handle m_henv = nullptr;
    std::int32_t m_parametro1 = 0;
    Db::Len m_parametro1Largo = 0;
    QString m_sqlParamOut;
    short m_retornoEjecucion = Db::SQL_SUCCESS;
    ResultadoConsulta m_resultado;
    QByteArray m_lectura;  // read buffer of text columns, reused

    // Closes and unbinds the statement, each step checked.
    void LiberarSentencia();
    // Binds parameter 1 as output 32-bit integer storage, set to 0 first.
    short EnlazarParametro1();
    // Runs a text on the statement (Windows-1252) and answers the driver's code.
    short Ejecutar(const QString& texto);
    bool Consultar(const QString& texto, int largoNombres);
    // Column count of the result the statement stands on.
    int ContarColumnas();
    // Name (cut to largoNombre), ODBC 2 type and length of a result column.
    ColumnaConsulta DescribirColumna(int columna, int largoNombre);
    // Newer driver type codes (wide text, typed dates, GUID) as their ODBC 2 kind.
    static short TipoSQLClasico(short tipoSQL);
    // Loads the result set the statement stands on; true when it had rows.
    bool CargarResultado(int columnas, int largoNombres);
    // One column of the fetched row as text, by the conversion rules of its SQL type.
    QString ObtenerDatoColumna(int columna, short tipoSQL, Db::Len largo);
    QString LeerTexto(int columna, Db::Len largo);
    QString LeerTextoLargo(int columna);
    // A number formatted as text; NULL reads "0", a failed read empty.
    template <typename Numero, typename Formato>
    QString LeerNumero(int columna, short tipoC, Formato formato);
    QString LeerFecha(int columna);
    QString LeerFechaHora(int columna);
    QString LeerHora(int columna);
    enum class Lectura { Valor, Nulo, Fallo };
    // Reads a fixed-size value into valor.
    Lectura LeerFijo(int columna, short tipoC, void* valor, Db::Len largo);
    // The message loop of DescribeError; completo false leaves out deadlocks
    // and the lost-link window.
    void Describir(Db::Handle conexion, Db::Handle sentencia, bool completo);
    // Frees statement, connection and environment; checked steps when verificar.
    void LiberarHandles(bool verificar);

    // ---- loaders state
    QList<EntradaBufferCombos> m_bufferCombos;
    bool m_bufferCreado = false;
    enum class VarianteGrilla { CargarSQL, CargarSQL2, CargarSQLMR };
    void CargarGrilla(vaSpread* grilla, const QString& sql, bool DefColWidth, bool CellLocked,
                      bool redibujarAlFinal, VarianteGrilla variante);
    void ConfigurarColumnaGrilla(vaSpread* grilla, int col, const ColumnaConsulta& columna,
                                 bool DefColWidth, VarianteGrilla variante);
    void AjustarAnchosGrilla(vaSpread* grilla);
    // Executes a text after closing the statement; false (after the driver's
    // messages) unless it answered plain success.
    bool EjecutarCarga(const QString& texto);
    QVector<ColumnaConsulta> DescribirResultado(int columnas);
    struct ModoCargaCombo {
        bool conDatos;       // item text column 2, item data column 1
        bool usaCache;       // a cached list is served from the cache
        bool guardaCache;    // may create the cache and store the list
        bool ejecuta;        // false: the pending result set
        bool cerrarAntes, cerrarDespues;
    };
    void CargarCombo(QComboBox* cbo, const QString& sql, bool& vBuffered, const ModoCargaCombo& modo);
    // The MaxBuffer 0 message; true when it was shown.
    bool AvisoMaxBuffer();
    int BuscarEnBufferCombos(const QString& clave, bool* encontrada, bool crear);
    struct ControlVentana {
        TipoControl tipo = TipoControl::Otro;
        QList<QWidget*> miembros;   // several for a group of option buttons
    };
    static ControlVentana BuscarControl(QWidget* ventana, const QString& nombre);
    // Gives a control the value; false when it cannot take it.
    bool AsignarControl(const ControlVentana& control, const QString& valor);
    // The value a control gives a save; no value keeps the cell (conocido
    // false for a kind the save does not know).
    std::optional<QString> LeerControl(const ControlVentana& control, bool* conocido);
    void LeerControlesEnFila(QWidget* ventana);
    int ColumnaBuffer(const QString& CampoNombre) const;
    // The column of that name on a current row; 0 after the message when there is none.
    int ColumnaParaAsignar(const QString& CampoNombre);

    // ---- export state

    // Runs the two-set query and moves to the data set: the count, and
    // whether the count set came back.
    int IniciarExportacion(const QString& StringSql, bool* conDatos);
    void MostrarProgreso(QProgressBar*& Progreso, int cantidadTotal, int lineas);
    // Exports 4 (marked lines) and 5 (porSeparador) to a main and an auxiliary file.
    void ExportarConAuxiliar(const QString& StringSql, const QString& NombreArchivo, int& lCantidadValidos,
                             int& lCantidadAux, QProgressBar*& Progreso, bool porSeparador);
    void AvanzarProgreso(int valor);

    // ---- session state

    // ---- web service state
    QList<EntradaGPS> m_configuracionGPS;
    bool m_modoGPS = false;
    std::unique_ptr<Plataforma::ClienteSoap> m_clienteSoap;
    int m_entradaClienteSoap = -1;  // the entry the client was set up for
    DataSetSoap m_respuestaGPS;
    int m_tablaGPS = 0;

    int SOAPGPSCompanyIndex(const QString& empresa) const;
    bool SOAPExecuteGPSQuery(const QString& empresa, const QString& chasis);
    bool SOAPExecuteGPSAction(const QString& accion, const QString& parametros, int entrada);
    bool SOAPPopulateTableNames();
    bool SOAPIsResultOK();
    bool SOAPPopulateFields();
    bool SOAPPopulateData();
    bool CargarRespuestaGPS(const QString& empresa, const QString& chasis);
    static QString ReemplazarCadena(const QString& texto, const QString& buscar, const QString& reemplazo);
    // "Ha ocurrido un error <operación - descripción>".
    static void SOAPMostrarError(const QString& operacion, const QString& descripcion);
};

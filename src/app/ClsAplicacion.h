#pragma once
// The application object: the one road to the database (connection, statement,
// query buffer), the loaders that fill grids, combos and windows, the text
// exports, the session fields and the bus-position web service.

#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "DataSetSoap.h"
#include "DatosSesion.h"
#include "ResultadoConsulta.h"
#include "db/Odbc.h"
#include "platform/ClienteSoap.h"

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

    // ---- text export and import

    // The progress bar of the export that is running; the grid loaders move it.
    QPointer<QProgressBar> ProgresoActivo;

    // Every buffered row, its values joined by ","; false when the file
    // cannot be written.
    bool ExportarArchivoTxt(const QString& NombreArchivo);
    // StringSql answers a count set (Cantidad) and a data set with one line
    // per row in its column Campo. Export 3 writes the lines; export 4 sends
    // lines marked with 20 "X" at characters 111-130 to the auxiliary file;
    // export 5 sends the lines after a 50-dash separator to it. A Progreso
    // with nothing to show is cleared; otherwise it shows the progress.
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

    // ---- export state

    // Runs the two-set query and moves to the data set: the count, and
    // whether the count set came back.
    int IniciarExportacion(const QString& StringSql, bool* conDatos);
    void MostrarProgreso(QProgressBar*& Progreso, int cantidadTotal, int lineas);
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

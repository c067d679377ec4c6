#pragma once
// The application object: the one road to the database (connection, statement,
// query buffer), the loaders that fill grids, combos and windows, the text
// exports, the session fields and the bus-position web service.

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "DatosSesion.h"
#include "ResultadoConsulta.h"
#include "db/Odbc.h"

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

    // ---- session and settings

    // ---- web service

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

    // ---- session state

    // ---- web service state
};

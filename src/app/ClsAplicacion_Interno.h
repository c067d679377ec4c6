#pragma once
// The private side of the application object: its state and the helpers its
// source files share. Included by ClsAplicacion*.cpp only.

#include <QByteArray>
#include <QList>
#include <QVector>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>
#include <memory>

#include "ClsAplicacion.h"
#include "DataSetSoap.h"
#include "ResultadoConsulta.h"
#include "platform/ClienteSoap.h"

struct ClsAplicacion::Interno {
    Interno(ClsAplicacion& aplicacion, Db::Odbc& driver) : q(aplicacion), odbc(driver) {}

    ClsAplicacion& q;
    Db::Odbc& odbc;

    // ---- connection and statements
    Db::Handle henv = nullptr;
    std::int32_t parametro1 = 0;
    Db::Len parametro1Largo = 0;
    QString sqlParamOut;
    short retornoEjecucion = Db::SQL_SUCCESS;
    // The driver's messages of the last statement, one per line.
    QString ultimoError;
    ResultadoConsulta resultado;
    QByteArray lectura;  // read buffer of text columns, reused

    // The text last run on the statement, from its execution until the
    // statement is closed.
    struct TextoEnCurso {
        bool abierto = false;      // ran; results of it may still be pending
        bool agotado = false;      // the driver said there are no more results
        bool completo = true;      // its messages as DescribeError shows them (false: no deadlocks)
        bool transaccion = false;  // runs with autocommit off: ended by a commit or a rollback
        bool fallido = false;      // an error came after its first result
    };
    TextoEnCurso texto;
    bool sinTransacciones = false;  // the driver refused autocommit off on this connection

    // Closes and unbinds the statement, each step checked; a text still open
    // is first read to its end, its errors shown, and committed or rolled
    // back. False when the text failed after its first result.
    bool LiberarSentencia(bool mostrar = true);
    // The results still pending, each error shown.
    void Drenar(bool mostrar);
    void MarcarFallo(short rc, bool mostrar);
    // Ends the text's transaction, if it has one; false when the commit failed.
    bool TerminarTexto(bool confirmar, bool mostrar);
    // Binds parameter 1 as output 32-bit integer storage, set to 0 first.
    short EnlazarParametro1();
    // Runs a text on the statement (Windows-1252) and answers the driver's code;
    // a text of several calls gets autocommit off when the driver allows it.
    short Ejecutar(const QString& sql);
    // Runs a text; true for plain success (and for success with information
    // when aceptaAviso). Otherwise the driver's messages are shown (without
    // deadlocks unless completo) and a batch is rolled back.
    bool Correr(const QString& sql, bool aceptaAviso, bool completo);
    bool Consultar(const QString& sql, int largoNombres, DestinoFilas* destino = nullptr);
    // Column count of the result the statement stands on.
    int ContarColumnas();
    // Name (cut to largoNombre), ODBC 2 type and length of a result column.
    ColumnaConsulta DescribirColumna(int columna, int largoNombre);
    // Newer driver type codes (wide text, typed dates, GUID, SQL Server's time
    // and date-time-offset) as their ODBC 2 kind.
    static short TipoSQLClasico(short tipoSQL)
    {
        switch (tipoSQL) {
        case Db::SqlTipo::WCHAR: return Db::SqlTipo::CHAR;
        case Db::SqlTipo::WVARCHAR:
        case Db::SqlTipo::GUID: return Db::SqlTipo::VARCHAR;
        case Db::SqlTipo::WLONGVARCHAR: return Db::SqlTipo::LONGVARCHAR;
        case Db::SqlTipo::TYPE_DATE: return Db::SqlTipo::DATE;
        case Db::SqlTipo::TYPE_TIME:
        case Db::SqlTipo::SS_TIME2: return Db::SqlTipo::TIME;
        case Db::SqlTipo::TYPE_TIMESTAMP:
        case Db::SqlTipo::SS_TIMESTAMPOFFSET: return Db::SqlTipo::TIMESTAMP;
        default: return tipoSQL;
        }
    }
    // Loads the result set the statement stands on (its rows to `destino`
    // when given); true when it had rows.
    bool CargarResultado(int columnas, int largoNombres, DestinoFilas* destino = nullptr);
    // One column of the fetched row as text, by the conversion rules of its SQL type.
    QString ObtenerDatoColumna(int columna, short tipoSQL, Db::Len largo);
    // The same, written over `valor`: valid until the next read.
    QStringView LeerDatoColumna(int columna, short tipoSQL, Db::Len largo);
    QString valor;  // the value last read, its storage reused
    // The same as the driver's characters (Windows-1252), null for NULL:
    // valid until the next read.
    QByteArrayView LeerCaracteres(int columna, short tipoSQL, Db::Len largo);
    // How a column of an SQL type is read: its text whole or in pieces, or a
    // fixed-size value by its C type, formatted.
    enum class Forma : std::uint8_t { Texto, TextoLargo, Entero, Real, Doble, Fecha, FechaHora, Hora, Ninguna };
    static Forma FormaDeLectura(short tipoSQL, Db::Len largo);
    // The C type and size of a fixed-size value of that form.
    struct Fijo {
        short tipoC;
        Db::Len tamano;
    };
    static Fijo FijoDe(Forma forma);
    // What a driver that lends rows is asked for the column.
    static Db::ValorPrestado PedidoDeLectura(int columna, Forma forma, Db::Len largo);
    // LeerCaracteres by the form, from the value the driver lent for the
    // column when it lent it as asked.
    QByteArrayView Leer(Forma forma, int columna, Db::Len largo, const Db::ValorPrestado* prestado);
    QByteArrayView LeerTexto(int columna, Db::Len largo);
    // In pieces until the end (after `leido`, what a first read gave).
    QByteArrayView LeerTextoLargo(int columna, QByteArray leido = {});
    QByteArray textoLargo;  // the long text last read
    char numeroLeido[40] = {};  // the number or date last read
    // A whole number of four bytes as its digits, in numeroLeido.
    QByteArrayView EnteroLeido(const unsigned char* valor)
    {
        std::int32_t v;
        std::memcpy(&v, valor, sizeof v);
        return QByteArrayView(numeroLeido, std::to_chars(numeroLeido, numeroLeido + 32, v).ptr - numeroLeido);
    }
    enum class Lectura { Valor, Nulo, Fallo };
    // Reads a fixed-size value into valor.
    Lectura LeerFijo(int columna, short tipoC, void* valor, Db::Len largo);
    // The rows of the result set the statement stands on, one after another,
    // each column read as LeerCaracteres reads it; a driver that lends the
    // fetched row gives all its columns at once.
    class LectorFilas {
    public:
        LectorFilas(Interno& d, const QVector<ColumnaConsulta>& columnas);
        // Fetches the next row: false at the end (or on a failed fetch).
        bool Siguiente();
        // A column of the row, from 1: valid until the next read.
        QByteArrayView Caracteres(int columna)
        {
            const auto i = size_t(columna - 1);
            if (m_prestada) {
                // The lent text and whole number, the most of any load, read here.
                const Db::ValorPrestado& v = m_pedido[i];
                if (v.prestado && v.cType == Db::CTipo::CHAR && (v.largo == Db::SQL_NULL_DATA || v.sinControles))
                    return v.largo == Db::SQL_NULL_DATA ? QByteArrayView() : QByteArrayView(v.caracteres, v.largo);
                if (v.prestado && v.cType == Db::CTipo::LONG && m_formas[i] == Forma::Entero)
                    return v.largo == Db::SQL_NULL_DATA ? QByteArrayView("0") : m_d.EnteroLeido(v.valor);
            }
            return m_d.Leer(m_formas[i], columna, m_columnas[columna - 1].largo, m_prestada ? &m_pedido[i] : nullptr);
        }
        // Whether the column's characters of this row are known to be ASCII:
        // numbers and dates always, text when the driver told so.
        bool Ascii(int columna) const
        {
            const auto i = size_t(columna - 1);
            if (m_formas[i] != Forma::Texto && m_formas[i] != Forma::TextoLargo)
                return true;
            const Db::ValorPrestado& v = m_pedido[i];
            return m_prestada && v.prestado && v.ascii;
        }

    private:
        Interno& m_d;
        const QVector<ColumnaConsulta>& m_columnas;
        std::vector<Forma> m_formas;
        std::vector<Db::ValorPrestado> m_pedido;
        bool m_presta = true;    // the driver lends rows
        bool m_prestada = false; // it lent this one
    };
    // The message loop of DescribeError; completo false leaves out deadlocks
    // and the lost-link window.
    void Describir(Db::Handle conexion, Db::Handle sentencia, bool completo);
    // Frees statement, connection and environment; checked steps when verificar.
    void LiberarHandles(bool verificar);

    // ---- grid and combo loaders
    QList<EntradaBufferCombos> bufferCombos;
    bool bufferCreado = false;
    enum class VarianteGrilla { CargarSQL, CargarSQL2, CargarSQLMR };
    void CargarGrilla(vaSpread* grilla, const QString& sql, bool DefColWidth, bool CellLocked,
                      bool redibujarAlFinal, VarianteGrilla variante);
    void ConfigurarColumnaGrilla(vaSpread* grilla, int col, const ColumnaConsulta& columna, bool DefColWidth,
                                 VarianteGrilla variante);
    void AjustarAnchosGrilla(vaSpread* grilla);
    // Executes a text after closing the statement; false (after the driver's
    // messages) unless it answered plain success.
    bool EjecutarCarga(const QString& sql);
    QVector<ColumnaConsulta> DescribirResultado(int columnas);
    struct ModoCargaCombo {
        bool conDatos;     // item text column 2, item data column 1
        bool usaCache;     // a cached list is served from the cache
        bool guardaCache;  // may create the cache and store the list
        bool ejecuta;      // false: the pending result set
        bool cerrarAntes, cerrarDespues;
    };
    void CargarCombo(QComboBox* cbo, const QString& sql, bool& vBuffered, const ModoCargaCombo& modo);
    // The MaxBuffer 0 message; true when it was shown.
    bool AvisoMaxBuffer();
    int BuscarEnBufferCombos(const QString& clave, bool* encontrada, bool crear);

    // ---- form binding
    struct ControlVentana {
        TipoControl tipo = TipoControl::Otro;
        QList<QWidget*> miembros;  // several for a group of option buttons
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

    // ---- text exports

    // Runs the two-set query and moves to the data set: the count, and
    // whether the count set came back.
    int IniciarExportacion(const Sentencia& StringSql, bool* conDatos);
    void MostrarProgreso(QProgressBar*& Progreso, int cantidadTotal, int lineas);
    // Exports 4 (marked lines) and 5 (porSeparador) to a main and an auxiliary file.
    void ExportarConAuxiliar(const Sentencia& StringSql, const QString& NombreArchivo, int& lCantidadValidos,
                             int& lCantidadAux, QProgressBar*& Progreso, bool porSeparador);
    void AvanzarProgreso(int valor);

    // ---- web service
    QList<EntradaGPS> configuracionGPS;
    bool modoGPS = false;
    std::unique_ptr<Plataforma::ClienteSoap> clienteSoap;
    int entradaClienteSoap = -1;  // the entry the client was set up for
    DataSetSoap respuestaGPS;
    int tablaGPS = 0;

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

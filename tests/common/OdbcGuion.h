#pragma once
// A scripted driver: each execution answers the next queued Respuesta (its
// return code, messages, return value and result sets), so tests can drive
// the client through lost links, deadlocks, PRINTs, truncations and broken
// walks exactly. It behaves as a driver does where the client could go wrong:
// diagnostics belong to a handle and are cleared by its next call, executing
// over an open cursor fails with 24000, CHAR data is cut to the buffer with
// 01004 and read on in pieces, names are cut to their buffer.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "db/Odbc.h"

namespace Pruebas {

struct MensajeOdbc {
    QByteArray estado;
    std::int32_t nativo = 0;
    QString texto;
};

struct ColumnaGuion {
    QString nombre;
    short tipo = Db::SqlTipo::VARCHAR;
    Db::Len largo = 50;
};

// Values are read by the C type asked: CHAR gives a QByteArray as is and any
// other value as Windows-1252 text; numbers, QDate, QTime, QDateTime as such.
// A null QVariant is NULL.
struct ConjuntoGuion {
    QList<ColumnaGuion> columnas;
    QList<QVariantList> filas;
    int filaConAviso = -1;                  // row (from 0) whose fetch answers 1
    short rcLlegada = Db::SQL_SUCCESS;      // MoreResults onto this set (not the first)
    QList<MensajeOdbc> mensajesLlegada;
};

struct RespuestaGuion {
    short rc = Db::SQL_SUCCESS;
    QList<MensajeOdbc> mensajes;
    std::optional<std::int32_t> retorno;  // written into output parameter 1
    QList<ConjuntoGuion> conjuntos;
    short rcFin = Db::SQL_NO_DATA;          // MoreResults after the last set
    QList<MensajeOdbc> mensajesFin;
};

// A single-column set with one row.
ConjuntoGuion UnValor(const ColumnaGuion& columna, const QVariant& valor);

class OdbcGuion : public Db::Odbc {
public:
    // Answer of the next ExecDirect; with none queued an execution succeeds
    // without result set.
    void Responder(const RespuestaGuion& respuesta);
    void Responder(const ConjuntoGuion& conjunto);
    // The next call of that function (by its name: "DriverConnect", "FreeStmt",
    // ...) answers rc with these messages on its handle.
    void Fallar(const QString& funcion, short rc, const QList<MensajeOdbc>& mensajes = {});

    const QStringList& Ejecutados() const { return m_ejecutados; }
    // Every call in order, e.g. "FreeStmt(0)", "ExecDirect", "MoreResults".
    const QStringList& Llamadas() const { return m_llamadas; }
    void LimpiarRegistro();
    QString TextoConexion() const { return m_textoConexion; }
    bool CursorAbierto() const { return m_abierta.has_value(); }

    short AllocEnv(Db::Handle* henv) override;
    short AllocConnect(Db::Handle henv, Db::Handle* hdbc) override;
    short DriverConnect(Db::Handle hdbc, std::uintptr_t hwnd, const char* connIn, short connInLen,
                        char* connOut, short connOutMax, short* connOutLen,
                        unsigned short completion) override;
    short AllocStmt(Db::Handle hdbc, Db::Handle* hstmt) override;
    short SetConnectOption(Db::Handle hdbc, unsigned short option, std::uint64_t value) override;
    short FreeStmt(Db::Handle hstmt, unsigned short option) override;
    short Disconnect(Db::Handle hdbc) override;
    short FreeConnect(Db::Handle hdbc) override;
    short FreeEnv(Db::Handle henv) override;
    short BindParameter(Db::Handle hstmt, unsigned short numero, short ioType, short cType,
                        short sqlType, Db::ULen colSize, short scale, void* valor, Db::Len bufLen,
                        Db::Len* indicador) override;
    short ExecDirect(Db::Handle hstmt, const char* texto, Db::Len largo) override;
    short NumResultCols(Db::Handle hstmt, short* columnas) override;
    short DescribeCol(Db::Handle hstmt, unsigned short columna, char* nombre, short nombreMax,
                      short* nombreLargo, short* sqlType, Db::ULen* colSize, short* decimales,
                      short* nullable) override;
    short ColAttributes(Db::Handle hstmt, unsigned short columna, unsigned short campo,
                        void* texto, short textoMax, short* textoLargo, Db::Len* numero) override;
    short Fetch(Db::Handle hstmt) override;
    short GetData(Db::Handle hstmt, unsigned short columna, short cType, void* valor,
                  Db::Len bufLen, Db::Len* indicador) override;
    short MoreResults(Db::Handle hstmt) override;
    short Error(Db::Handle henv, Db::Handle hdbc, Db::Handle hstmt, char* estado,
                std::int32_t* nativo, char* mensaje, short mensajeMax,
                short* mensajeLargo) override;
    // Logged as "Transact(0)" (commit) or "Transact(1)" (rollback).
    short Transact(Db::Handle henv, Db::Handle hdbc, unsigned short tipo) override;

private:
    struct Falla {
        short rc;
        QList<MensajeOdbc> mensajes;
    };
    struct Cursor {
        RespuestaGuion respuesta;
        int conjunto = 0;
        int fila = -1;           // current row of the set, -1 before the first
        int columnaLeida = 0;    // column whose CHAR data is being read in pieces
        qsizetype leidos = 0;    // bytes of it already given
        bool terminado = false;  // MoreResults went past the last set
    };

    // Starts a call on a handle: logs it, clears the handle's diagnostics and
    // answers a queued failure, if any.
    std::optional<short> Empezar(const QString& funcion, Db::Handle h, const QString& registro = {});
    Db::Handle Nuevo(short tipo);
    short Liberar(const QString& funcion, Db::Handle h, short tipo);
    bool Es(Db::Handle h, short tipo) const { return m_handles.value(h) == tipo; }
    short Fallo(Db::Handle h, const char* estado, const QString& texto);
    const ConjuntoGuion* ConjuntoActual() const;
    const QVariant* Celda(unsigned short columna) const;

    QHash<Db::Handle, short> m_handles;
    quintptr m_siguienteHandle = 0x1000;
    QHash<Db::Handle, QList<MensajeOdbc>> m_diagnosticos;
    QHash<QString, QQueue<Falla>> m_fallas;
    QQueue<RespuestaGuion> m_respuestas;
    std::optional<Cursor> m_abierta;
    void* m_parametro1 = nullptr;
    Db::Len* m_indicador1 = nullptr;
    short m_tipoParametro1 = 0;
    QStringList m_ejecutados;
    QStringList m_llamadas;
    QString m_textoConexion;
};

} // namespace Pruebas

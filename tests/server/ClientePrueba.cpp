/*
 * Runs SQL text through an ODBC driver manager passed in by reference, and turns what comes back
 * into Qt strings. The constructor opens the connection, Ejecutar starts each statement, and
 * Columnas, Filas and Diagnosticos then read from the one shared statement handle, so they
 * describe the latest execution.
 */
#include "ClientePrueba.h"

#include "IngresoDePrueba.h"
#include "platform/Cp1252.h"

ClientePrueba::ClientePrueba(Db::Odbc& o) : odbc(o)
{
    odbc.AllocEnv(&env);
    odbc.AllocConnect(env, &dbc);
    if (!Db::Exito(odbc.DriverConnect(dbc, 0, "DSN=Prueba;", Db::SQL_NTS, nullptr, 0, nullptr,
                                      Db::SQL_DRIVER_NOPROMPT)))
        return;
    // Reached only after a successful connect, so a null stmt is what tells Conectado that the
    // connection failed.
    odbc.AllocStmt(dbc, &stmt);
}

ClientePrueba::~ClientePrueba()
{
    // Handles go in reverse order of creation: statement, connection, environment. After a failed
    // connect there is no statement to drop.
    if (stmt)
        odbc.FreeStmt(stmt, Db::SQL_DROP);
    odbc.Disconnect(dbc);
    odbc.FreeConnect(dbc);
    odbc.FreeEnv(env);
}

short ClientePrueba::Ejecutar(const QString& texto)
{
    // Closes any cursor the previous execution left open; the handle itself stays usable for the
    // next one.
    odbc.FreeStmt(stmt, Db::SQL_CLOSE);
    // Reset each time, so a value still at -999 afterwards means the execution wrote no output.
    parametro1 = centinela;
    indicador1 = 0;
    odbc.BindParameter(stmt, 1, Db::SQL_PARAM_OUTPUT, Db::CTipo::LONG, Db::SqlTipo::INTEGER, 4, 0, &parametro1, 4,
                       &indicador1);
    const QByteArray bytes = Plataforma::ACp1252(texto);
    return odbc.ExecDirect(stmt, bytes.constData(), Db::SQL_NTS);
}

bool ClientePrueba::Ingresar(const ServidorPrueba& servidor, const QString& usuario)
{
    // Success needs "0" in the first column of the first row; an empty result yields an empty
    // string and counts as refused. The check consumes the rows.
    return Db::Exito(Ejecutar(IngresoDePrueba::TextoDeIngreso(servidor, usuario)))
        && Filas().value(0).value(0) == QLatin1String("0");
}

QStringList ClientePrueba::Columnas()
{
    QStringList nombres;
    short n = 0;
    odbc.NumResultCols(stmt, &n);
    for (unsigned short c = 1; c <= n; ++c) {
        char nombre[256];
        short largo = 0, tipo = 0, decimales = 0, nulos = 0;
        Db::ULen tamano = 0;
        odbc.DescribeCol(stmt, c, nombre, sizeof nombre, &largo, &tipo, &tamano, &decimales, &nulos);
        nombres << Plataforma::DeCp1252(nombre, largo);
    }
    return nombres;
}

QList<QStringList> ClientePrueba::Filas()
{
    QList<QStringList> filas;
    short n = 0;
    odbc.NumResultCols(stmt, &n);
    while (odbc.Fetch(stmt) == Db::SQL_SUCCESS) {
        QStringList fila;
        for (unsigned short c = 1; c <= n; ++c) {
            char valor[4096];
            Db::Len indicador = 0;
            odbc.GetData(stmt, c, Db::CTipo::CHAR, valor, sizeof valor, &indicador);
            // The indicator is a length only when the value is not null, so null is tested first.
            fila << (indicador == Db::SQL_NULL_DATA ? QStringLiteral("NULL") : Plataforma::DeCp1252(valor, indicador));
        }
        filas << fila;
    }
    return filas;
}

QStringList ClientePrueba::Diagnosticos()
{
    QStringList mensajes;
    char estado[6];
    std::int32_t nativo = 0;
    char texto[1024];
    short largo = 0;
    while (Db::Exito(odbc.Error(nullptr, dbc, stmt, estado, &nativo, texto, sizeof texto, &largo)))
        mensajes << QStringLiteral("%1 %2 %3").arg(QLatin1String(estado)).arg(nativo).arg(Plataforma::DeCp1252(texto, largo));
    return mensajes;
}

QStringList Lineas(const QList<QStringList>& filas)
{
    QStringList lineas;
    for (const QStringList& fila : filas)
        lineas << fila.join(u'|');
    return lineas;
}

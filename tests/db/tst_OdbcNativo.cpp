// The seam over the real driver manager, against the SQLite3 ODBC driver.

#include <QTemporaryDir>
#include <cstring>

#include "Pruebas.h"
#include "db/OdbcNativo.h"

using namespace Db;

class PruebaOdbcNativo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(m_odbc.AllocEnv(&m_env), SQL_SUCCESS);
        QCOMPARE(m_odbc.AllocConnect(m_env, &m_dbc), SQL_SUCCESS);
        const QByteArray texto = "DRIVER={SQLite3};Database=" + m_dir.filePath("x.db").toLocal8Bit();
        char completo[255] = {};
        short largo = 0;
        QCOMPARE(m_odbc.DriverConnect(m_dbc, 0, texto.constData(), short(texto.size()), completo,
                                      short(sizeof completo), &largo, SQL_DRIVER_NOPROMPT),
                 SQL_SUCCESS);
        QVERIFY(QByteArray(completo).contains("x.db"));
        QCOMPARE(m_odbc.AllocStmt(m_dbc, &m_stmt), SQL_SUCCESS);
    }

    void cleanup()
    {
        QCOMPARE(m_odbc.FreeStmt(m_stmt, SQL_DROP), SQL_SUCCESS);
        QCOMPARE(m_odbc.Disconnect(m_dbc), SQL_SUCCESS);
        QCOMPARE(m_odbc.FreeConnect(m_dbc), SQL_SUCCESS);
        QCOMPARE(m_odbc.FreeEnv(m_env), SQL_SUCCESS);
    }

    // Parameter 1 bound as output leaves a statement without a return marker alone.
    void select1ConParametroDeSalida()
    {
        QCOMPARE(m_odbc.SetConnectOption(m_dbc, SQL_OPT_TRACE, SQL_OPT_TRACE_OFF), SQL_SUCCESS);
        std::int32_t parametro = 0;
        Len indicador = 0;
        QCOMPARE(m_odbc.BindParameter(m_stmt, 1, SQL_PARAM_OUTPUT, CTipo::LONG, SqlTipo::INTEGER, 4,
                                      0, &parametro, 4, &indicador),
                 SQL_SUCCESS);
        QCOMPARE(m_odbc.ExecDirect(m_stmt, "Select 1", SQL_NTS), SQL_SUCCESS);
        short columnas = 0;
        QCOMPARE(m_odbc.NumResultCols(m_stmt, &columnas), SQL_SUCCESS);
        QCOMPARE(columnas, short(1));
        char nombre[29] = {};
        short nombreLargo = 0, tipo = 0, decimales = 0, nulos = 0;
        ULen tamanio = 0;
        QCOMPARE(m_odbc.DescribeCol(m_stmt, 1, nombre, short(sizeof nombre), &nombreLargo, &tipo,
                                    &tamanio, &decimales, &nulos),
                 SQL_SUCCESS);
        QCOMPARE(tipo, SqlTipo::INTEGER);
        Len largo = 0;
        QCOMPARE(m_odbc.ColAttributes(m_stmt, 1, SQL_COLUMN_LENGTH, nullptr, 0, nullptr, &largo),
                 SQL_SUCCESS);
        QVERIFY(largo > 0);
        QCOMPARE(m_odbc.Fetch(m_stmt), SQL_SUCCESS);
        char valor[16] = {};
        QCOMPARE(m_odbc.GetData(m_stmt, 1, CTipo::CHAR, valor, sizeof valor, &indicador), SQL_SUCCESS);
        QCOMPARE(QByteArray(valor), QByteArray("1"));
        QCOMPARE(m_odbc.Fetch(m_stmt), SQL_NO_DATA);
        QCOMPARE(m_odbc.MoreResults(m_stmt), SQL_NO_DATA);
        QCOMPARE(m_odbc.FreeStmt(m_stmt, SQL_CLOSE), SQL_SUCCESS);
        QCOMPARE(m_odbc.FreeStmt(m_stmt, SQL_UNBIND), SQL_SUCCESS);
        QCOMPARE(parametro, 0);
    }

    void sentenciaFallida()
    {
        QCOMPARE(m_odbc.ExecDirect(m_stmt, "Select * from Inexistente", SQL_NTS), SQL_ERROR);
        char estado[16] = {};
        std::int32_t nativo = 0;
        char mensaje[255] = {};
        short largo = 0;
        QCOMPARE(m_odbc.Error(nullptr, m_dbc, m_stmt, estado, &nativo, mensaje, short(sizeof mensaje),
                              &largo),
                 SQL_SUCCESS);
        QCOMPARE(QByteArray(estado), QByteArray("S1000"));
        QCOMPARE(QByteArray(mensaje), QByteArray("[SQLite]no such table: Inexistente (1)"));
        QCOMPARE(largo, short(std::strlen(mensaje)));
        QCOMPARE(m_odbc.Error(nullptr, m_dbc, m_stmt, estado, &nativo, mensaje, short(sizeof mensaje),
                              &largo),
                 SQL_NO_DATA);
    }

    // Dates come back in the driver's structures.
    void fechaEnEstructura()
    {
        QCOMPARE(m_odbc.ExecDirect(m_stmt, "create table T (F timestamp)", SQL_NTS), SQL_SUCCESS);
        QCOMPARE(m_odbc.FreeStmt(m_stmt, SQL_CLOSE), SQL_SUCCESS);
        QCOMPARE(m_odbc.ExecDirect(m_stmt, "insert into T values ('2024-03-25 14:30:05')", SQL_NTS),
                 SQL_SUCCESS);
        QCOMPARE(m_odbc.FreeStmt(m_stmt, SQL_CLOSE), SQL_SUCCESS);
        QCOMPARE(m_odbc.ExecDirect(m_stmt, "select F from T", SQL_NTS), SQL_SUCCESS);
        QCOMPARE(m_odbc.Fetch(m_stmt), SQL_SUCCESS);
        FechaHoraOdbc f{};
        Len indicador = 0;
        QCOMPARE(m_odbc.GetData(m_stmt, 1, CTipo::TIMESTAMP, &f, sizeof f, &indicador), SQL_SUCCESS);
        QCOMPARE(f.year, std::int16_t(2024));
        QCOMPARE(f.month, std::uint16_t(3));
        QCOMPARE(f.day, std::uint16_t(25));
        QCOMPARE(f.hour, std::uint16_t(14));
        QCOMPARE(f.minute, std::uint16_t(30));
        QCOMPARE(f.second, std::uint16_t(5));
    }

private:
    QTemporaryDir m_dir;
    OdbcNativo m_odbc;
    Handle m_env = nullptr;
    Handle m_dbc = nullptr;
    Handle m_stmt = nullptr;
};
ZOLM_PRUEBA(PruebaOdbcNativo)
#include "tst_OdbcNativo.moc"

// Empty values through the embedded server's seam: a text or bytes of
// length 0 come back as such, with nothing to copy.

#include "BaseDePrueba.h"
#include "Pruebas.h"

// Opens a fresh embedded server for each data row, echoes an empty string through a stored
// procedure and reads it back in the row's C type. An empty value must still count as one
// delivery: success with length 0 first, no data only on the second read.
class PruebaValoresVacios : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textoYBytesVacios_data()
    {
        QTest::addColumn<short>("tipoC");
        QTest::newRow("as text") << Db::CTipo::CHAR;
        QTest::newRow("as bytes") << Db::CTipo::BINARY;
    }
    void textoYBytesVacios()
    {
        QFETCH(short, tipoC);
        ServidorPrueba servidor;
        Db::Odbc& odbc = servidor.Odbc();
        Db::Handle env = nullptr, dbc = nullptr, stmt = nullptr;
        QCOMPARE(odbc.AllocEnv(&env), Db::SQL_SUCCESS);
        QCOMPARE(odbc.AllocConnect(env, &dbc), Db::SQL_SUCCESS);
        QCOMPARE(odbc.DriverConnect(dbc, 0, "DSN=ZOLM", Db::SQL_NTS, nullptr, 0, nullptr, Db::SQL_DRIVER_NOPROMPT),
                 Db::SQL_SUCCESS);
        QCOMPARE(odbc.AllocStmt(dbc, &stmt), Db::SQL_SUCCESS);
        QCOMPARE(odbc.ExecDirect(stmt, "{Call Prueba_Eco ('')}", Db::SQL_NTS), Db::SQL_SUCCESS);
        QCOMPARE(odbc.Fetch(stmt), Db::SQL_SUCCESS);
        // Filled with `x` and -9 beforehand, so the zeros checked below can only come from the
        // call.
        char valor[8] = {'x', 'x', 'x'};
        Db::Len indicador = -9;
        QCOMPARE(odbc.GetData(stmt, 1, tipoC, valor, sizeof valor, &indicador), Db::SQL_SUCCESS);
        QCOMPARE(indicador, Db::Len(0));
        // Only text carries a terminating null; for bytes nothing is promised about the buffer.
        if (tipoC == Db::CTipo::CHAR)
            QCOMPARE(valor[0], '\0');
        QCOMPARE(odbc.GetData(stmt, 1, tipoC, valor, sizeof valor, &indicador), Db::SQL_NO_DATA);
        odbc.FreeStmt(stmt, Db::SQL_DROP);
        odbc.Disconnect(dbc);
        odbc.FreeConnect(dbc);
        odbc.FreeEnv(env);
    }
};
ZOLM_PRUEBA(PruebaValoresVacios)
#include "tst_ValoresVacios.moc"

// The ticket import: reading the 40-field records, the filters, the date
// fields and the batches of calls sent to the server.
#include <QTemporaryDir>

#include "AplicacionGuionada.h"
#include "AplicacionEnServidor.h"
#include "platform/Cp1252.h"

using Pruebas::RespuestaGuion;

namespace {

// A record of 40 fields "c1".."c40" (no dates: 5 empty, 8 and 38 "0") with
// some replaced, joined by commas.
QString RegistroBoleto(const QMap<int, QString>& campos = {})
{
    // A replaced field wins over these, and these win over "c" plus the number.
    // RegistroBoleto({{1, "ZOL"}}) begins "ZOL,c2,c3,c4,,c6,c7,0,c9". Values are not quoted here,
    // so one that holds a comma must bring its own quotes.
    const QMap<int, QString> sinFechas = {{5, ""}, {8, "0"}, {38, "0"}};
    QStringList valores;
    for (int i = 1; i <= 40; ++i)
        valores << campos.value(i, sinFechas.value(i, QString("c%1").arg(i)));
    return valores.join(u',');
}

// The call of Boletos_Importacion_tmp_Alta for RegistroBoleto with the same fields.
QString AltaBoleto(const QMap<int, QString>& argumentos = {})
{
    // Maps each argument of the call to a record field, with 0 for an argument no field fills.
    // Argument 15 takes field 3 and argument 37 takes field 26; fields 6, 22, 24, 25 and 40 are
    // not sent.
    const int campoDe[37] = {1,  2,  9,  7,  8,  10, 11, 14, 12, 13, 15, 16, 18, 17, 3,  4,  5,  21, 19,
                             20, 23, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 0,  0,  26};
    QStringList valores;
    for (int a = 1; a <= 37; ++a) {
        const int campo = campoDe[a - 1];
        const bool vacio = campo == 0 || campo == 5 || campo == 8 || campo == 38;
        // The keys of argumentos are positions in the call, not field numbers: a record with field
        // 3 set to "AGE" needs {15, "AGE"} here. The date fields 5, 8 and 38 are empty unless
        // replaced.
        const QString v = argumentos.contains(a) ? argumentos[a] : vacio ? QString() : QString("c%1").arg(campo);
        valores << "'" + QString(v).replace("'", "''") + "'";
    }
    return "{Call Boletos_Importacion_tmp_Alta (" + valores.join(", ") + ")}";
}

// The file writes day first and the call month first: "1/6/2024 9:05:30" in field 8 becomes
// "06/01/2024 09:05" in argument 5, padded and without seconds. The "0" in field 38 means no date
// and gives an empty argument 33.
const QMap<int, QString> kFechasBoleto = {{5, "21/05/2024 14:35"}, {8, "1/6/2024 9:05:30"}, {38, "0"}};
const QMap<int, QString> kArgumentosFechas = {{17, "05/21/2024 14:35"}, {5, "06/01/2024 09:05"}, {33, ""}};
const QString kEliminarBoletos = "{Call Boletos_Importacion_tmp_Eliminar}";

} // namespace

class PruebaImportar : public QObject {
    Q_OBJECT
    QTemporaryDir m_carpeta;

    // Every call overwrites the same file, so a path from an earlier call shows the newest
    // content. An empty list still creates a file, of zero bytes.
    QString Archivo(const QStringList& lineas)
    {
        const QString ruta = m_carpeta.filePath("boletos.txt");
        QFile archivo(ruta);
        archivo.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QString& l : lineas)
            archivo.write(Plataforma::ACp1252(l) + "\r\n");
        // The QFile closes as it goes out of scope here, so the bytes are written out before the
        // importer opens the path.
        return ruta;
    }

private Q_SLOTS:
    void losRegistrosAceptadosVanEnUnLote_data()
    {
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("agencia");
        QTest::addColumn<QStringList>("altas");
        const QString conFechas = RegistroBoleto(kFechasBoleto);
        QTest::newRow("fechas") << QStringList{conFechas} << "" << "" << QStringList{AltaBoleto(kArgumentosFechas)};
        // Three rules in one record: quotes protect the comma in "Pérez, Juan", outer blanks are
        // trimmed, and a line break in place of the comma after c20 separates fields without
        // ending the record. Field 8 is empty instead of "0", and that too means no date.
        QTest::newRow("comillas, blancos y líneas")
            << QStringList{RegistroBoleto({{2, "\"Pérez, Juan\""}, {7, "  O'Higgins "}, {8, ""}}).replace(",c20,", ",c20\r\n")}
            << "" << "" << QStringList{AltaBoleto({{2, "Pérez, Juan"}, {4, "O'Higgins"}})};
        // Records are counted by fields, not by lines: the first line holds 40 fields plus 10 of
        // the next record, and the second line brings the remaining 30.
        QTest::newRow("dos registros en tres líneas")
            << QStringList{RegistroBoleto({}) + "," + RegistroBoleto({{1, "RPA"}}).section(',', 0, 9),
                           RegistroBoleto({{1, "RPA"}}).section(',', 10)}
            << "" << "" << QStringList{AltaBoleto({}), AltaBoleto({{1, "RPA"}})};
        const QString zol = RegistroBoleto({{1, "ZOL"}, {3, "AGE"}});
        const QString rpa = RegistroBoleto({{1, "RPA"}, {3, "AGE"}});
        const QString sinEmpresa = RegistroBoleto({{1, ""}, {3, "AGE"}});
        // The filter "ZOLX" is cut to "ZOL", which keeps the first record and drops both RPA and
        // the one without a company.
        QTest::newRow("filtro de empresa, cortado a tres") << QStringList{zol, rpa, sinEmpresa} << "ZOLX" << ""
                                                           << QStringList{AltaBoleto({{1, "ZOL"}, {15, "AGE"}})};
        // A record without a company is dropped even when no filter is given.
        QTest::newRow("sin filtros, sin empresa no") << QStringList{zol, sinEmpresa} << "" << ""
                                                     << QStringList{AltaBoleto({{1, "ZOL"}, {15, "AGE"}})};
        QTest::newRow("filtro de agencia") << QStringList{zol, RegistroBoleto({})} << "" << "AGE"
                                           << QStringList{AltaBoleto({{1, "ZOL"}, {15, "AGE"}})};
    }
    void losRegistrosAceptadosVanEnUnLote()
    {
        QFETCH(QStringList, lineas);
        QFETCH(QString, empresa);
        QFETCH(QString, agencia);
        QFETCH(QStringList, altas);
        AplicacionGuionada a;
        QVERIFY(a.app.ImportarArchivoTxt(Archivo(lineas), empresa, agencia));
        // One statement carries the clearing call and the inserts, in file order and parted by
        // single spaces.
        QCOMPARE(a.odbc.Ejecutados(), QStringList{kEliminarBoletos + " " + altas.join(" ")});
        // The importer takes the company by reference and writes the shortened text back, so the
        // caller's "ZOLX" ends up with three characters.
        QVERIFY(empresa.size() <= 3);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void loQueNoSeImportaSeDice_data()
    {
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("de otra empresa") << QStringList{RegistroBoleto({{1, "RPA"}})} << "ZOL" << "No se encontraron datos";
        // 31 February has the form of a date but is not in the calendar; such a date makes the
        // whole file unreadable instead of being sent empty.
        QTest::newRow("fecha que no es fecha") << QStringList{RegistroBoleto({{5, "31/02/2024 10:00"}})} << ""
                                               << "No se pudo leer el archivo";
        // Sections 0 to 30 are 31 fields, so the file ends before the record reaches its 40.
        QTest::newRow("registro cortado") << QStringList{RegistroBoleto(kFechasBoleto).section(',', 0, 30)} << ""
                                          << "No se pudo leer el archivo";
        QTest::newRow("archivo vacío") << QStringList{} << "" << "No se encontraron datos";
    }
    void loQueNoSeImportaSeDice()
    {
        QFETCH(QStringList, lineas);
        QFETCH(QString, empresa);
        QFETCH(QString, mensaje);
        AplicacionGuionada a;
        QString agencia;
        QVERIFY(!a.app.ImportarArchivoTxt(Archivo(lineas), empresa, agencia));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        // Not even the clearing call was sent, so a file with nothing to import leaves the rows
        // already in the table as they were.
        QVERIFY(a.odbc.Ejecutados().isEmpty());
    }

    void sinArchivoNoHayImportacion()
    {
        AplicacionGuionada a;
        QString empresa, agencia;
        QVERIFY(!a.app.ImportarArchivoTxt(m_carpeta.filePath("no-esta.txt"), empresa, agencia));
        // A missing file has its own message, apart from the one for a file that cannot be read.
        QCOMPARE(CajasMostradas(), QStringList{"No existe el archivo|Atención|16"});
    }

    // Calls of 773 characters: a batch passes 64,000 characters at its 83rd
    // record; only the first batch clears the table.
    void losLotesLargosSeMandanAlPasarElLimite_data()
    {
        QTest::addColumn<int>("registros");
        QTest::addColumn<QList<int>>("altasPorLote");
        QTest::newRow("uno y el resto") << 100 << QList<int>{83, 17};
        // Exactly one full batch: nothing is left over, and no empty second batch may follow.
        QTest::newRow("el último llena el lote") << 83 << QList<int>{83};
        QTest::newRow("tres lotes") << 200 << QList<int>{83, 83, 34};
    }
    void losLotesLargosSeMandanAlPasarElLimite()
    {
        QFETCH(int, registros);
        QFETCH(QList<int>, altasPorLote);
        AplicacionGuionada a;
        // The 500 characters make the calls long enough that 82 of them stay under the limit and
        // the 83rd passes it.
        const QMap<int, QString> largo = {{2, QString(500, u'x')}};
        const QStringList lineas(registros, RegistroBoleto(largo));
        QString empresa, agencia;
        QVERIFY(a.app.ImportarArchivoTxt(Archivo(lineas), empresa, agencia));
        const QStringList lotes = a.odbc.Ejecutados();
        QCOMPARE(lotes.size(), altasPorLote.size());
        for (int i = 0; i < lotes.size(); ++i) {
            QCOMPARE(int(lotes[i].count("Boletos_Importacion_tmp_Alta")), altasPorLote[i]);
            QCOMPARE(lotes[i].startsWith(kEliminarBoletos), i == 0);
            // A batch is sent once it has passed the limit, not before. The last one is left out
            // because it holds whatever remains.
            if (i + 1 < lotes.size())
                QVERIFY(lotes[i].size() > 64000);
        }
    }

    void unLoteQueFallaTerminaLaImportacion()
    {
        AplicacionGuionada a;
        RespuestaGuion falla;
        falla.rc = Db::SQL_ERROR;
        falla.mensajes = {{"42000", 2812, "Falla del lote"}};
        a.odbc.Responder(falla);
        const QStringList lineas(100, RegistroBoleto({{2, QString(500, u'x')}}));
        QString empresa, agencia;
        QVERIFY(!a.app.ImportarArchivoTxt(Archivo(lineas), empresa, agencia));
        // With 100 records a second batch of 17 was due. It is not sent, and no clearing call
        // follows, since no earlier batch had gone through.
        QCOMPARE(a.odbc.Ejecutados().size(), 1);
    }

    // The import is all or nothing: when a later batch fails, or a record
    // after a sent batch cannot be read, the rows already sent are cleared.
    void unaFallaPosteriorDejaLaTablaVacia_data()
    {
        QTest::addColumn<bool>("fallaElLote");
        QTest::newRow("the second batch fails") << true;
        QTest::newRow("a record after the first batch cannot be read") << false;
    }
    void unaFallaPosteriorDejaLaTablaVacia()
    {
        QFETCH(bool, fallaElLote);
        AplicacionGuionada a;
        RespuestaGuion falla;
        falla.rc = Db::SQL_ERROR;
        falla.mensajes = {{"42000", 2812, "Falla del lote"}};
        QStringList lineas(200, RegistroBoleto({{2, QString(500, u'x')}}));
        if (fallaElLote) {
            // Answers are used in order: the first batch succeeds and the second one fails.
            a.odbc.Responder(RespuestaGuion{});
            a.odbc.Responder(falla);
        } else {
            // Index 150 falls among records 83 to 165, the second batch, so the first has already
            // been sent when the bad date is read.
            lineas[150] = RegistroBoleto({{5, "31/02/2024 10:00"}});
        }
        QString empresa, agencia;
        QVERIFY(!a.app.ImportarArchivoTxt(Archivo(lineas), empresa, agencia));
        const QStringList ejecutados = a.odbc.Ejecutados();
        // With a failing batch there are three statements: the first batch, the failed one and the
        // clearing call. With an unreadable record the second batch never leaves, so there are
        // two.
        QCOMPARE(ejecutados.size(), fallaElLote ? 3 : 2);
        // The first batch also begins with the clearing call; comparing the whole text makes sure
        // that the last statement clears and inserts nothing.
        QCOMPARE(ejecutados.last(), kEliminarBoletos);
    }

    void elServidorRecibeLosBoletos()
    {
        AplicacionEnServidor a;
        ClsAplicacion& app = a.app;
        // 120 records make two batches, 83 and 37, so a count of 120 below shows that the second
        // did not clear the first.
        const QStringList lineas(120, RegistroBoleto({{1, "ZOL"}, {2, QString(500, u'x')}}));
        QString empresa = "ZOL", agencia;
        QVERIFY(app.ImportarArchivoTxt(Archivo(lineas), empresa, agencia));
        QVERIFY(app.ConsultarSQL(Sentencia::Literal("{Call Prueba_BoletosImportacion_Contar}")));
        QCOMPARE(app.Campo("Cantidad"), QString("120"));
        // Argument 37 is filled from field 26, which checks the order of the arguments on the
        // server side.
        QCOMPARE(app.Campo("Valor37"), QString("c26"));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());

        // A file that fails after its first batch leaves nothing behind.
        QStringList conError = lineas;
        // Index 110 lies in the second batch. The first batch has by then cleared the earlier 120
        // rows and added 83, and the count of 0 shows those were removed too.
        conError[110] = RegistroBoleto({{1, "ZOL"}, {5, "31/02/2024 10:00"}});
        QVERIFY(!app.ImportarArchivoTxt(Archivo(conError), empresa, agencia));
        QVERIFY(app.ConsultarSQL(Sentencia::Literal("{Call Prueba_BoletosImportacion_Contar}")));
        QCOMPARE(app.Campo("Cantidad"), QString("0"));
    }
};
ZOLM_PRUEBA(PruebaImportar)
#include "tst_Importar.moc"

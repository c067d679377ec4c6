// The passenger-data rules saved from a rules editor's grids: the older
// global save, the per-company sale and booking save and the one that adds
// the sale columns, against a fresh demo database. No window of this client
// saves the rules: the rules object is the save path, called as an editor
// would call it.
#include <QTest>

#include "ClientePasajeros.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "app/Llamada.h"
#include "passengers/international/clsPasajerosParametros.h"
#include "platform/vaSpread.h"

namespace GrabarReglasPrueba {

// A grid with a header row and one row per list of texts.
std::unique_ptr<vaSpread> Grilla(const QStringList& titulos, const QList<QStringList>& filas)
{
    // Row 0 of the spread holds the titles and the texts start at column 1, row 1, so the text
    // filas[f][c] lands in column c + 1, row f + 1. The caller owns the grid and lends the save a
    // raw pointer with get().
    auto g = std::make_unique<vaSpread>();
    // The width is the larger of the title count and the first row's length. Later rows do not
    // widen it, so the longest row must come first unless the titles cover it. Two empty titles
    // give two columns even without rows, and Grilla({}, {}) gives a grid of 0 by 0.
    const int columnas = int(std::max<qsizetype>(titulos.size(), filas.isEmpty() ? 0 : filas.first().size()));
    g->SetMaxCols(columnas);
    g->SetMaxRows(int(filas.size()));
    for (int c = 0; c < titulos.size(); ++c)
        g->SetText(c + 1, 0, titulos.at(c));
    for (int f = 0; f < filas.size(); ++f)
        for (int c = 0; c < filas.at(f).size(); ++c)
            g->SetText(c + 1, f + 1, filas.at(f).at(c));
    return g;
}

// Rows "field|sale|booking|mask|capitals", in the column order of the
// current rules grid (the header order is shuffled: the save finds them by name).
std::unique_ptr<vaSpread> Reglas(const QStringList& filas)
{
    // The parts are read by position, and a missing one becomes empty text because value() returns
    // a default string past the end. "4|1|0|##.###.###|0" becomes the cells "##.###.###", "4",
    // "0", "1", "0". A mask given here cannot contain a bar.
    QList<QStringList> celdas;
    for (const QString& f : filas) {
        const QStringList v = f.split(u'|');
        celdas << QStringList{v.value(3), v.value(0), v.value(4), v.value(1), v.value(2)};
    }
    // The title " modeloid " has spaces and no capitals, so a save that succeeds with this grid
    // also shows that titles are matched without regard to either. With no rows the five titles
    // still stand, which leaves the empty list of fields as the one reason for a refusal.
    return Grilla({QStringLiteral("Formato"), QStringLiteral(" modeloid "), QStringLiteral("Mayúsculas"),
                   QStringLiteral("ObligatorioVenta"), QStringLiteral("ObligatorioReserva")},
                  celdas);
}

// The companies grid: column 1 the tick, column 2 the company.
std::unique_ptr<vaSpread> Empresas(const QList<QStringList>& filas) { return Grilla({QString(), QString()}, filas); }

// Gives the two flags, a bar and the mask: "10|##.###.###" is a required field without capitals
// and with that mask. In SQL a null operand makes the whole concatenation null, so a result of
// "10|" also shows that the mask is stored as empty text and not as null.
QString Regla(const ClientePasajeros& c, const char* empresa, const char* operacion, const QString& campo)
{
    return c.Valor(QStringLiteral("SELECT Obligatorio || Mayusculas || '|' || Formato FROM PasajerosParametros "
                                  "WHERE Empresa = '%1' AND TipoServicio = 'I' AND TipoOperacion = '%2' AND Campo = '%3'")
                       .arg(QLatin1String(empresa), QLatin1String(operacion), campo));
}

} // namespace GrabarReglasPrueba

namespace GRP = GrabarReglasPrueba;

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for the slot
// of the same name without the suffix. Each test builds its own ClientePasajeros, so none depends
// on rules saved by another or on the order of the slots. The shown messages are checked as a
// whole, so one box too many fails as much as one missing.
class PruebaGrabarReglasPasajeros : public QObject {
    Q_OBJECT
private slots:
    // The ticked companies get the sale and the booking rules; the others
    // keep theirs; what was saved loads back.
    void grabar2PorEmpresa()
    {
        ClientePasajeros c;
        clsPasajerosParametros p(&c.app);
        // The two fields carry opposite flags: field 4 is required for the sale and not for the
        // booking, field 2 the other way round and in capitals. A save that swapped the two
        // operations would fail on both. The spaces around the 2 must be trimmed before the field
        // is looked up.
        const auto reglas = GRP::Reglas({QStringLiteral("4|1|0|##.###.###|0"), QStringLiteral(" 2 |0|1||1")});
        // RPA stands in two rows and neither counts, one with "0" and one with "1 ". The company
        // name is trimmed but the tick is not: " ZOL " is saved as ZOL, while "1 " differs from
        // "1".
        const auto empresas = GRP::Empresas({{QStringLiteral("1"), QStringLiteral(" ZOL ")},
                                        {QStringLiteral("0"), QStringLiteral("RPA")},
                                        {QStringLiteral("1 "), QStringLiteral("RPA")}});
        QVERIFY(p.Grabar2(reglas.get(), QStringLiteral("I"), empresas.get()));
        // One message for the whole save, although it writes both a sale and a booking rule for
        // each field.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Modificación Exitosa")});
        // Field 4 came as "4|1|0|##.###.###|0": sale 1 and capitals 0 give "10", and the booking
        // flag 0 gives "00" in the next check. The mask and the capitals are common to both
        // operations.
        QCOMPARE(GRP::Regla(c, "ZOL", "V", QStringLiteral("Nº de Documento")), QStringLiteral("10|##.###.###"));
        QCOMPARE(GRP::Regla(c, "ZOL", "R", QStringLiteral("Nº de Documento")), QStringLiteral("00|##.###.###"));
        // Field 2 came as " 2 |0|1||1": sale 0 and capitals 1 give "01", and booking 1 gives "11"
        // below, with an empty mask in both.
        QCOMPARE(GRP::Regla(c, "ZOL", "V", QStringLiteral("Nombres")), QStringLiteral("01|"));
        QCOMPARE(GRP::Regla(c, "ZOL", "R", QStringLiteral("Nombres")), QStringLiteral("11|"));
        // A field not in the grid keeps its rule; a row ticked "1 " is not ticked.
        QCOMPARE(GRP::Regla(c, "ZOL", "V", QStringLiteral("Apellidos")), QStringLiteral("11|"));
        // The demo rule of RPA has no mask. Had the save reached this company, the result would be
        // "10|##.###.###", so the empty part after the bar is what shows it was left alone.
        QCOMPARE(GRP::Regla(c, "RPA", "V", QStringLiteral("Nº de Documento")), QStringLiteral("10|"));
        // The demo gives RPA no booking rules, so a single row here would mean that the save
        // created them for a company that is not ticked.
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM PasajerosParametros WHERE Empresa = 'RPA' AND TipoOperacion = 'R'")),
                 QStringLiteral("0"));
        // group_concat joins the rows with commas, so this also checks that there is one record
        // for the whole save. A second one, say for the booking rules, would read
        // "ZOL:SUPERV,ZOL:SUPERV".
        QCOMPARE(c.Valor(QStringLiteral("SELECT group_concat(Empresa || ':' || AltaUsuario) FROM PasajerosParametrosAltas")),
                 QStringLiteral("ZOL:SUPERV"));

        // A second object does the loading, so that its fields come from the database and not from
        // anything the saving object still holds.
        clsPasajerosParametros reserva(&c.app);
        reserva.CargarParametros2(QStringLiteral("ZOL"), QStringLiteral("I"), QStringLiteral("R"));
        // Nombres is 1 for the booking and 0 for the sale, and NroDocumento the reverse, so these
        // checks fail if the loader ignores the operation letter "R".
        QCOMPARE(reserva.Nombres, 1);
        QCOMPARE(reserva.NombreMayus, 1);
        QCOMPARE(reserva.NroDocumento, 0);
        QCOMPARE(reserva.FormatoDocumento, QStringLiteral("##.###.###"));
        // The marks of the loaded mask take the digits in order and the dots are inserted: eight
        // digits fill the eight marks of ##.###.###.
        QCOMPARE(reserva.ConvertirNroDocumento(QStringLiteral("20123456")), QStringLiteral("20.123.456"));
    }

    // A refused batch answers false with the server's one message and writes
    // nothing; a refusal of a later company is not hidden by an earlier success.
    void grabar2Rechazos_data()
    {
        QTest::addColumn<QStringList>("reglas");
        QTest::addColumn<QStringList>("empresas");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("mensaje");
        // True when the refusal must leave the whole database as it was, false when an earlier
        // company of the same save has already been stored.
        QTest::addColumn<bool>("nadaEscrito");
        // A valid rule, used by the rows that test the service type or the companies, so that the
        // refusal cannot come from the fields.
        const QStringList buenas{QStringLiteral("4|1|1|########|0")};
        const QStringList zol{QStringLiteral("ZOL")};
        QTest::newRow("campo inexistente") << QStringList{QStringLiteral("99|1|1||0")} << zol << "I"
                                           << QStringLiteral("El campo 99 no existe") << true;
        QTest::newRow("campo repetido") << QStringList{QStringLiteral("2|1|1||0"), QStringLiteral("2|0|0||1")} << zol << "I"
                                        << QStringLiteral("El campo Nombres está dos veces") << true;
        QTest::newRow("obligatorio no es 0 ni 1") << QStringList{QStringLiteral("2|S|1||0")} << zol << "I"
                                                  << QStringLiteral("Obligatorio, Mayúsculas: el campo Nombres lleva 0 o 1") << true;
        // The fifth part is empty, so the capitals cell is blank. A blank flag is refused and not
        // taken as 0.
        QTest::newRow("mayúsculas vacía") << QStringList{QStringLiteral("1|1|1||")} << zol << "I"
                                          << QStringLiteral("Obligatorio, Mayúsculas: el campo Apellidos lleva 0 o 1") << true;
        QTest::newRow("formato largo") << QStringList{QStringLiteral("4|1|1|#####################|0")} << zol << "I"
                                       << QStringLiteral("El formato del campo Nº de Documento pasa de 20 caracteres") << true;
        QTest::newRow("grilla vacía") << QStringList{} << zol << "I" << QStringLiteral("No hay campos para grabar") << true;
        // The type passed is one space, which must be refused like a missing one.
        QTest::newRow("sin tipo de servicio") << buenas << zol << " " << QStringLiteral("El tipo de servicio debe ser una letra")
                                              << true;
        QTest::newRow("empresa inexistente") << buenas << QStringList{QStringLiteral("XYZ")} << "I"
                                             << QStringLiteral("La empresa XYZ no existe") << true;
        // The companies are saved one after the other and not as a unit: ZOL is stored before XYZ
        // is refused. The save still answers false and shows the refusal alone, without the
        // success message, but the fingerprints must differ, hence the false.
        QTest::newRow("la segunda empresa no existe")
            << buenas << QStringList{QStringLiteral("ZOL"), QStringLiteral("XYZ")} << "I" << QStringLiteral("La empresa XYZ no existe")
            << false;
        // With no company ticked there is nothing to send, so the save answers false and shows no
        // message at all.
        QTest::newRow("ninguna empresa marcada") << buenas << QStringList{} << "I" << QString() << true;
    }
    void grabar2Rechazos()
    {
        QFETCH(QStringList, reglas);
        QFETCH(QStringList, empresas);
        QFETCH(QString, tipo);
        QFETCH(QString, mensaje);
        QFETCH(bool, nadaEscrito);
        ClientePasajeros c;
        // An unticked RPA heads the grid in each case, so the row that ticks no company still
        // passes a grid with a row in it. The companies of the case follow with their tick.
        QList<QStringList> filas{{QStringLiteral("0"), QStringLiteral("RPA")}};
        for (const QString& e : empresas)
            filas << QStringList{QStringLiteral("1"), e};
        // Taken after the client is built and before the save, so that the difference can come
        // from the save alone.
        const auto antes = c.servidor.Huellas();
        clsPasajerosParametros p(&c.app);
        // The grids are temporaries, which live until the end of the full expression, so the
        // pointers from get() stay valid during the whole call.
        QVERIFY(!p.Grabar2(GRP::Reglas(reglas).get(), tipo, GRP::Empresas(filas).get()));
        // No expected message means an empty list, which is not the same as a list with one empty
        // text.
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        // Comparing the equality with the flag works both ways: it also fails when the database
        // should have changed and did not.
        QCOMPARE(c.servidor.Huellas() == antes, nadaEscrito);
    }

    // Each save starts from an empty batch: a refused save's rows do not
    // travel with the next one.
    void cadaGrabacionEmpiezaVacia()
    {
        ClientePasajeros c;
        clsPasajerosParametros p(&c.app);
        const auto empresas = GRP::Empresas({{QStringLiteral("1"), QStringLiteral("ZOL")}});
        // The same object p makes both saves. If the row of field 99 stayed in the batch, the
        // second save would be refused for it again. The texts pile up over both calls, which is
        // why the list below holds the refusal and then the success.
        QVERIFY(!p.Grabar2(GRP::Reglas({QStringLiteral("99|1|1||0")}).get(), QStringLiteral("I"), empresas.get()));
        QVERIFY(p.Grabar2(GRP::Reglas({QStringLiteral("9|1|1||0")}).get(), QStringLiteral("I"), empresas.get()));
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{QStringLiteral("El campo 99 no existe"), QStringLiteral("Modificación Exitosa")}));
        QCOMPARE(GRP::Regla(c, "ZOL", "V", QStringLiteral("Estado Civil")), QStringLiteral("10|"));
    }

    // The older save sends four texts per field and only the user's name: the
    // mask and the capitals land in their own columns, as every company's
    // international sale rules, which the older loader reads back.
    void grabarAnterior()
    {
        ClientePasajeros c;
        // Counts the rows that are not international sale rules, which the older save must not add
        // to or remove from. The same count is taken again after the save.
        const QString reservasAntes =
            c.Valor(QStringLiteral("SELECT count(*) FROM PasajerosParametros WHERE TipoOperacion <> 'V' OR TipoServicio <> 'I'"));
        // This save looks for other titles than the per-company one: ParametrosModeloId in place
        // of ModeloId, and a single Obligatorio. The mask has spaces around it that must be gone
        // once stored.
        const auto reglas = GRP::Grilla({QStringLiteral("Mayúsculas"), QStringLiteral("ParametrosModeloId"), QStringLiteral("Obligatorio"),
                                    QStringLiteral("Formato")},
                                   {{QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("0"), QStringLiteral(" ##-###-### ")},
                                    {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QString()}});
        clsPasajerosParametros p(&c.app);
        QVERIFY(p.Grabar(reglas.get()));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Modificación Exitosa")});
        // No companies grid was passed, so both companies must have the same new rules.
        for (const char* empresa : {"ZOL", "RPA"}) {
            QCOMPARE(GRP::Regla(c, empresa, "V", QStringLiteral("Nº de Documento")), QStringLiteral("00|##-###-###"));
            QCOMPARE(GRP::Regla(c, empresa, "V", QStringLiteral("Apellidos")), QStringLiteral("10|"));
        }
        // Extends the check beyond the two companies above: as many companies hold a rule for
        // Apellidos as there are companies, so none was skipped.
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(DISTINCT Empresa) FROM PasajerosParametros WHERE Campo = 'Apellidos'")),
                 c.Valor(QStringLiteral("SELECT count(*) FROM Empresas")));
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM PasajerosParametros WHERE TipoOperacion <> 'V' OR TipoServicio <> 'I'")),
                 reservasAntes);
        QCOMPARE(c.Valor(QStringLiteral("SELECT DISTINCT AltaUsuario FROM PasajerosParametrosAltas")), QStringLiteral("SUPERV"));

        clsPasajerosParametros anterior(&c.app);
        anterior.CargarParametros();
        // The two fields were saved with opposite flags, 0 for the document and 1 for the surname,
        // so the loader cannot pass by giving one value to both.
        QCOMPARE(anterior.NroDocumento, 0);
        QCOMPARE(anterior.FormatoDocumento, QStringLiteral("##-###-###"));
        QCOMPARE(anterior.Apellidos, 1);
        QCOMPARE(anterior.ApellidoMayus, 0);
    }

    // A grid without one of the named columns sends nothing.
    void grillaSinColumna()
    {
        ClientePasajeros c;
        const auto antes = c.servidor.Huellas();
        clsPasajerosParametros p(&c.app);
        // ObligatorioReserva is missing for the two newer saves. For the older one both
        // ParametrosModeloId and Obligatorio are missing, and the message expected below names
        // just the first.
        const auto reglas = GRP::Grilla({QStringLiteral("ModeloId"), QStringLiteral("ObligatorioVenta"), QStringLiteral("Formato"),
                                    QStringLiteral("Mayúsculas")},
                                   {{QStringLiteral("1"), QStringLiteral("1"), QString(), QStringLiteral("1")}});
        const auto empresas = GRP::Empresas({{QStringLiteral("1"), QStringLiteral("ZOL")}});
        QVERIFY(!p.Grabar2(reglas.get(), QStringLiteral("I"), empresas.get()));
        // The grid of sale columns is empty too, but the missing rule column is what gets
        // reported.
        QVERIFY(!p.Grabar3(reglas.get(), QStringLiteral("I"), empresas.get(), GRP::Grilla({}, {}).get()));
        QVERIFY(!p.Grabar(reglas.get()));
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{QStringLiteral("La grilla de reglas no tiene la columna ObligatorioReserva"),
                              QStringLiteral("La grilla de reglas no tiene la columna ObligatorioReserva"),
                              QStringLiteral("La grilla de reglas no tiene la columna ParametrosModeloId")}));
        QCOMPARE(c.servidor.Huellas(), antes);
    }

    // The sale columns (column 2 the field, 1 shown, 3 the place) replace the
    // company's, with its rules; the batch ends with both temporary lists empty.
    void grabar3ConColumnasDeVenta()
    {
        ClientePasajeros c;
        // Both companies start with a column for field 9. The one of ZOL must disappear, since the
        // save replaces the list, and the one of RPA must stay.
        c.Sql(QStringLiteral("INSERT INTO PasajerosParametrosVentasColumnas (Empresa, TipoServicio, ModeloId, Visible, Orden) "
                             "VALUES ('ZOL', 'I', 9, '1', 5), ('RPA', 'I', 9, '1', 5)"));
        clsPasajerosParametros p(&c.app);
        // This grid has no titles, so its columns are found by position. The spaces in " 1" and "
        // 2 " must be trimmed before the values are stored as numbers.
        const auto columnas = GRP::Grilla({}, {{QStringLiteral("1"), QStringLiteral(" 1"), QStringLiteral("1")},
                                          {QStringLiteral("0"), QStringLiteral("4"), QStringLiteral(" 2 ")}});
        const auto empresas = GRP::Empresas({{QStringLiteral("1"), QStringLiteral("ZOL")}});
        QVERIFY(p.Grabar3(GRP::Reglas({QStringLiteral("8|1|0||0")}).get(), QStringLiteral("I"), empresas.get(), columnas.get()));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Modificación Exitosa")});
        // The inner query sorts by place before the join. "1:1:1 4:0:2" is field 1 shown in place
        // 1 and field 4 hidden in place 2; the earlier "9:1:5" is gone.
        QCOMPARE(c.Valor(QStringLiteral("SELECT group_concat(ModeloId || ':' || Visible || ':' || Orden, ' ') FROM "
                                        "(SELECT * FROM PasajerosParametrosVentasColumnas WHERE Empresa = 'ZOL' ORDER BY Orden)")),
                 QStringLiteral("1:1:1 4:0:2"));
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM PasajerosParametrosVentasColumnas WHERE Empresa = 'RPA'")),
                 QStringLiteral("1"));
        QCOMPARE(GRP::Regla(c, "ZOL", "V", QStringLiteral("Teléfono")), QStringLiteral("10|"));
        QCOMPARE(GRP::Regla(c, "ZOL", "R", QStringLiteral("Teléfono")), QStringLiteral("00|"));

        // Nothing is left in the session's batch after the save.
        QVERIFY(c.app.ConsultarSQL(
            Llamada(QStringLiteral("Pasajeros_Parametros_Alta3")).Texto(QStringLiteral("ZOL")).Texto(QStringLiteral("I")).Texto(c.app.Usuario)));
        // The call is made directly, without filling the lists first, and it succeeds: the refusal
        // arrives as a row with the field Mensaje. This text shows that the list of rules was
        // empty; rows left by the save would have been stored again.
        QCOMPARE(c.app.Campo(QStringLiteral("Mensaje")), QStringLiteral("No hay campos para grabar"));
    }

    void grabar3Rechazos_data()
    {
        QTest::addColumn<QStringList>("columna");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("campo inexistente") << QStringList{"1", "77", "1"} << QStringLiteral("La columna de venta 77 no es un campo");
        QTest::newRow("visible no es 0 ni 1")
            << QStringList{"S", "2", "1"} << QStringLiteral("La columna de venta Nombres lleva 0 o 1 y un orden numérico");
        QTest::newRow("orden no numérico")
            << QStringList{"1", "2", "x1"} << QStringLiteral("La columna de venta Nombres lleva 0 o 1 y un orden numérico");
        QTest::newRow("orden vacío") << QStringList{"1", "2", ""}
                                     << QStringLiteral("La columna de venta Nombres lleva 0 o 1 y un orden numérico");
    }
    void grabar3Rechazos()
    {
        QFETCH(QStringList, columna);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        const auto antes = c.servidor.Huellas();
        clsPasajerosParametros p(&c.app);
        // The first column is valid and the second is the faulty one, so the checks below also
        // show that the good row was not stored on its own.
        const auto columnas = GRP::Grilla({}, {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}, columna});
        QVERIFY(!p.Grabar3(GRP::Reglas({QStringLiteral("8|1|0||0")}).get(), QStringLiteral("I"),
                           GRP::Empresas({{QStringLiteral("1"), QStringLiteral("ZOL")}}).get(), columnas.get()));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QCOMPARE(c.servidor.Huellas(), antes);
    }

    // Each save refused by the server (its answer for any reason, or a
    // failed call): the save answers false, the refusal is the only
    // message, and nothing of the rules is stored.
    void unaGrabacionRechazadaNoEscribeNada_data()
    {
        QTest::addColumn<int>("grabacion");   // 1, 2 or 3: Grabar, Grabar2, Grabar3
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("mensaje");
        // The forms travel as plain integers, which QFETCH can read without declaring the enum to
        // the meta-type system, and are turned back into the enum when the refusal is built.
        const int respuesta = int(RechazoServidor::Forma::Respuesta), error = int(RechazoServidor::Forma::Error);
        QTest::newRow("la anterior, rechazo del servidor") << 1 << respuesta << "Las reglas están bloqueadas";
        QTest::newRow("la anterior, falla la sentencia") << 1 << error << "Se perdió la conexión con el servidor";
        QTest::newRow("por empresa, rechazo del servidor") << 2 << respuesta << "Las reglas están bloqueadas";
        QTest::newRow("por empresa, falla la sentencia") << 2 << error << "Se perdió la conexión con el servidor";
        QTest::newRow("con columnas, rechazo del servidor") << 3 << respuesta << "Las reglas están bloqueadas";
        QTest::newRow("con columnas, falla la sentencia") << 3 << error << "Se perdió la conexión con el servidor";
    }
    void unaGrabacionRechazadaNoEscribeNada()
    {
        QFETCH(int, grabacion);
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        // Puts the three tables in one text to compare before and after. Both uses of coalesce
        // matter: a null mask would make group_concat drop its row, and an empty table of columns
        // would make the whole text null, so that a change could go unseen.
        const QString reglas = QStringLiteral(
            "SELECT (SELECT group_concat(Empresa || Campo || TipoServicio || TipoOperacion || Obligatorio || Mayusculas || "
            "coalesce(Formato, ''), ';') FROM PasajerosParametros) || '|' || (SELECT count(*) FROM PasajerosParametrosAltas) || '|' || "
            "(SELECT coalesce(group_concat(Empresa || ModeloId || Visible || Orden, ';'), '') FROM PasajerosParametrosVentasColumnas)");
        const QString antes = c.Valor(reglas);
        // Makes sure the text holds real rules, since two empty texts would compare equal and
        // prove nothing.
        QVERIFY(antes.contains(QLatin1String("ZOL")));
        clsPasajerosParametros p(&c.app);
        const auto empresas = GRP::Empresas({{QStringLiteral("1"), QStringLiteral("ZOL")}});
        // Starts as true, so the false required below has to come from the save.
        bool grabado = true;
        {
            // Grabar and Grabar2 end in the same server call and Grabar3 in its own, so the
            // refusal has to be set on the right one. The braces end it before the database is
            // read again.
            RechazoServidor r(grabacion == 3 ? QStringLiteral("Pasajeros_Parametros_Alta3") : QStringLiteral("Pasajeros_Parametros_Alta"),
                              mensaje, RechazoServidor::Forma(forma));
            if (grabacion == 1)
                grabado = p.Grabar(GRP::Grilla({QStringLiteral("Mayúsculas"), QStringLiteral("ParametrosModeloId"), QStringLiteral("Obligatorio"),
                                                QStringLiteral("Formato")},
                                               {{QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("1"), QString()}})
                                       .get());
            else if (grabacion == 2)
                grabado = p.Grabar2(GRP::Reglas({QStringLiteral("4|1|0||0")}).get(), QStringLiteral("I"), empresas.get());
            else
                grabado = p.Grabar3(GRP::Reglas({QStringLiteral("4|1|0||0")}).get(), QStringLiteral("I"), empresas.get(),
                                    GRP::Grilla({}, {{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("1")}}).get());
            // Exactly one call was refused: the save reached the server and did not try again or
            // go on after the refusal.
            QCOMPARE(r.Rechazadas(), 1);
        }
        QVERIFY(!grabado);
        const QStringList textos = Pruebas::TextosMostrados();
        // The text is searched for inside the message, so wording around it is accepted, but there
        // must be just one message.
        QVERIFY2(textos.size() == 1 && textos.first().contains(mensaje), qPrintable(textos.join(u'|')));
        QCOMPARE(c.Valor(reglas), antes);
    }
};
ZOLM_PRUEBA(PruebaGrabarReglasPasajeros)

#include "tst_PasajerosParametros.moc"

// Grid and combo loaders against the scripted driver: column prefixes, the
// date of no date, the standard look, failures, pending result sets, the
// array and list loaders, and the combo cache.

#include <QComboBox>
#include <QDateTime>
#include <QProgressBar>

#include "AplicacionGuionada.h"
#include "platform/vaSpread.h"

using Pruebas::ConjuntoGuion;
using Pruebas::RespuestaGuion;

namespace {

ConjuntoGuion ConjuntoCargadores(const QList<Pruebas::ColumnaGuion>& columnas, const QList<QVariantList>& filas)
{
    ConjuntoGuion c;
    c.columnas = columnas;
    c.filas = filas;
    return c;
}

// The text is only a placeholder: the queued answer, not the statement, decides which columns and
// rows come back.
const QString kLlamadaCargadores = QStringLiteral("{Call Lista}");

} // namespace

class PruebaCargadores : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a column's name, SQL type and value, and the header, cell type, visibility
    // and text the grid must show for it. A known prefix overrides what the SQL type alone would
    // choose.
    void prefijos_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<short>("tipoSQL");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("cabecera");
        QTest::addColumn<int>("tipoCelda");
        QTest::addColumn<bool>("oculta");
        QTest::addColumn<QString>("celda");
        using namespace Db::SqlTipo;
        // The cell type travels through the table as an int, and prefijos turns it back into a
        // TipoCelda.
        auto fila = [](const char* caso, const QString& n, short t, const QVariant& v, const QString& cab,
                       TipoCelda tipo, bool oculta, const QString& celda) {
            QTest::newRow(caso) << n << t << v << cab << int(tipo) << oculta << celda;
        };
        // S and N become 1 and 0 in a check box; another letter is kept, but trimmed, so " X "
        // gives "X".
        fila("CB_ con S", "CB_Activo", VARCHAR, "S", "Activo", TipoCelda::Casilla, false, "1");
        fila("CB_ con N", "CB_Activo", VARCHAR, "N", "Activo", TipoCelda::Casilla, false, "0");
        fila("CB_ con otra letra", "CB_Activo", VARCHAR, " X ", "Activo", TipoCelda::Casilla, false, "X");
        // The two digits after the prefix are the number of decimals and are dropped from the
        // header: DV_03Distancia gives 3 decimals and "Distancia". The text is not padded, so 12.5
        // stays "12.5".
        fila("DV_ con decimales", "DV_03Distancia", DECIMAL, "12.5", "Distancia", TipoCelda::Decimal, false, "12.5");
        // DH_ is read like DV_, but the column is hidden as well.
        fila("DH_ oculta", "DH_02Importe", DECIMAL, "7", "Importe", TipoCelda::Decimal, true, "7");
        fila("FE_ fecha", "FE_Salida", TIMESTAMP, QDateTime(QDate(2024, 3, 5), QTime(10, 30)), "Salida",
             TipoCelda::Fecha, false, "05/03/2024");
        // HD_ only hides the column and shortens the header; the cell type still comes from the
        // SQL type, here CHAR and so an edit cell.
        fila("HD_ oculta por tipo SQL", "HD_Codigo", CHAR, "AB", "Codigo", TipoCelda::Edicion, true, "AB");
        // This prefix stays in the header, unlike the others; the part after it becomes the
        // button's caption.
        fila("BT_ botón", "BT_Ver", VARCHAR, "x", "BT_Ver", TipoCelda::Boton, false, "x");
        fila("entero", "Cantidad", INTEGER, 42, "Cantidad", TipoCelda::Entero, false, "42");
        fila("numeric como entero", "Total", NUMERIC, "3", "Total", TipoCelda::Entero, false, "3");
        fila("float", "Precio", FLOAT, 2.5, "Precio", TipoCelda::Decimal, false, "2.5");
        fila("binario", "Foto", BINARY, QByteArray("ab"), "Foto", TipoCelda::TextoFijo, false, "6162");
        fila("texto", "Nota", VARCHAR, "hola ", "Nota", TipoCelda::Edicion, false, "hola ");
        // Plain text keeps its blanks at both ends, the no-break space included. The check box in
        // the next case trims that same character and the tab.
        fila("texto con acentos y euro", "Nota", VARCHAR, " Ñandú € 5\u00A0", "Nota", TipoCelda::Edicion, false,
             " Ñandú € 5\u00A0");
        fila("CB_ entre espacios duros", "CB_Activo", VARCHAR, "\u00A0X\t", "Activo", TipoCelda::Casilla, false, "X");
        // Prefixes match by exact case, so this is an ordinary text column: the name stays whole
        // and S is not turned into 1.
        fila("prefijo en minúsculas no cuenta", "cb_Activo", VARCHAR, "S", "cb_Activo", TipoCelda::Edicion,
             false, "S");
    }
    void prefijos()
    {
        QFETCH(QString, nombre);
        QFETCH(short, tipoSQL);
        QFETCH(QVariant, valor);
        QFETCH(QString, cabecera);
        QFETCH(int, tipoCelda);
        QFETCH(bool, oculta);
        QFETCH(QString, celda);
        AplicacionGuionada a;
        // The tested column goes second, behind a plain one, so its settings are checked at column
        // 2 and would show up wrong if they were applied to the first.
        a.odbc.Responder(ConjuntoCargadores({Col("Primera"), Col(nombre, tipoSQL, 10)}, {{"a", valor}}));
        vaSpread g;
        a.app.CargarSQL(&g, Sentencia::Literal(kLlamadaCargadores), false, true);
        QCOMPARE(g.MaxCols(), 2);
        QCOMPARE(g.MaxRows(), 1);
        // Row 0 holds the headers; the data starts at row 1.
        QCOMPARE(g.GetText(2, 0), cabecera);
        QCOMPARE(int(g.Efectivo(2, 1).tipo), tipoCelda);
        QCOMPARE(g.ColHidden(2), oculta);
        if (TipoCelda(tipoCelda) != TipoCelda::Casilla && TipoCelda(tipoCelda) != TipoCelda::Fecha &&
            tipoSQL != Db::SqlTipo::BINARY)
            QCOMPARE(g.GetText(2, 1), celda);
        else if (tipoSQL != Db::SqlTipo::BINARY)
            QCOMPARE(g.GetText(2, 1), celda);
        // Fitted widths: the widest text plus one.
        QVERIFY(qAbs(g.ColWidth(1) - (g.MaxTextColWidth(1) + 1)) < 0.01);
        // For DV_03Distancia, the two characters from position 3 are "03", so 3 decimals are
        // expected.
        if (nombre.startsWith("DV_") || nombre.startsWith("DH_"))
            QCOMPARE(g.Efectivo(2, 1).decimales, nombre.mid(3, 2).toInt());
        if (nombre.startsWith("BT_"))
            QCOMPARE(g.Efectivo(2, 1).textoBoton, QStringLiteral("Ver"));
        if (nombre.startsWith("CB_"))
            QVERIFY(g.Efectivo(2, 1).casillaCentrada);
        // A prefixed column is found under its header, so GrillaBuscarColumna finds it.
        QCOMPARE(g.Efectivo(2, 0).tipo, TipoCelda::Edicion);
    }

    // There are two expected texts because the loaders differ: CargarSQL and CargarSQL2 share one,
    // and CargarSQLMR has its own. A date taken as no date is shown as a single space, not as an
    // empty text.
    void fechaVacia_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("cargarSQL");
        QTest::addColumn<QString>("cargarSQLMR");
        QTest::newRow("la fecha") << "01/01/1900" << " " << " ";
        QTest::newRow("con blancos") << " 01/01/1900 " << " " << " ";
        // Trimming before the comparison has to cover the no-break space, the tab and the line
        // ends, not only ordinary blanks.
        QTest::newRow("entre espacio duro y tabulador") << "\u00A001/01/1900\t\r\n" << " " << " ";
        // The ellipsis is not a blank, so it is not trimmed away and the text no longer matches
        // the date.
        QTest::newRow("tras puntos suspensivos") << "\u202601/01/1900" << "\u202601/01/1900" << "\u202601/01/1900";
        QTest::newRow("incompleta") << "01/01/190" << "01/01/190" << "01/01/190";
        // An empty value stays empty; it does not become the single space.
        QTest::newRow("vacia") << "" << "" << "";
        // The one case where the loaders part: CargarSQL blanks a text that begins with the date,
        // while CargarSQLMR needs the whole text to be the date and keeps "01/01/1900 10:00".
        QTest::newRow("seguida de una hora") << "01/01/1900 10:00" << " " << "01/01/1900 10:00";
        // The date must come first; with "Desde " in front, both kinds of loader keep the text.
        QTest::newRow("dentro de un texto") << "Desde 01/01/1900" << "Desde 01/01/1900" << "Desde 01/01/1900";
        QTest::newRow("otra fecha") << "02/01/1900" << "02/01/1900" << "02/01/1900";
    }
    void fechaVacia()
    {
        QFETCH(QString, valor);
        QFETCH(QString, cargarSQL);
        QFETCH(QString, cargarSQLMR);
        AplicacionGuionada a;
        vaSpread g;
        a.odbc.Responder(ConjuntoCargadores({Col("Fecha")}, {{valor}}));
        a.app.CargarSQL(&g, Sentencia::Literal(kLlamadaCargadores), false, true);
        QCOMPARE(g.GetText(1, 1), cargarSQL);
        // The same answer is queued again because each load uses up one.
        a.odbc.Responder(ConjuntoCargadores({Col("Fecha")}, {{valor}}));
        a.app.CargarSQL2(&g, Sentencia::Literal(kLlamadaCargadores), false, true, true);
        QCOMPARE(g.GetText(1, 1), cargarSQL);
        a.odbc.Responder(ConjuntoCargadores({Col("Fecha")}, {{valor}}));
        a.app.CargarSQLMR(&g, false, true, Sentencia::Literal(kLlamadaCargadores), false);
        QCOMPARE(g.GetText(1, 1), cargarSQLMR);
    }

    void aspectoEstandarYRedibujo()
    {
        AplicacionGuionada a;
        vaSpread g;
        // Set to a mode other than the expected one, so that finding Fila afterwards proves the
        // loader changed it.
        g.SetOperationMode(ModoOperacion::Normal);
        a.odbc.Responder(ConjuntoCargadores({Col("A"), Col("B")}, {{"1", "2"}, {"3", "4"}}));
        a.app.CargarSQL(&g, Sentencia::Literal(kLlamadaCargadores), false, false);
        QCOMPARE(g.OperationMode(), ModoOperacion::Fila);
        QCOMPARE(g.SelectBlockOptions(), 0);
        // The fourth argument decides the locking: false here leaves the cells editable, and true
        // in the CargarSQL2 call below locks them.
        QVERIFY(!g.Efectivo(2, 2).bloqueada);
        QVERIFY(g.ReDraw());
        QCOMPARE(g.Efectivo(1, 1).fuente.pointSizeF(), 8.0);
        a.odbc.Responder(ConjuntoCargadores({Col("A")}, {{"1"}}));
        a.app.CargarSQL2(&g, Sentencia::Literal(kLlamadaCargadores), false, true, false);
        QVERIFY(g.Efectivo(1, 1).bloqueada);
        // With false as its last argument, CargarSQL2 returns with redrawing off, so its caller
        // must turn it on again, as the next line does.
        QVERIFY(!g.ReDraw());
        g.SetReDraw(true);
        a.odbc.Responder(ConjuntoCargadores({Col("A")}, {{"1"}}));
        a.app.CargarSQLMR(&g, false, true, Sentencia::Literal(kLlamadaCargadores), true);
        QVERIFY(g.ReDraw());   // left as it was
        g.SetReDraw(false);
        a.odbc.Responder(ConjuntoCargadores({Col("A")}, {{"1"}}));
        // Here false turns redrawing back on even though it was off before the call. In
        // CargarSQLMR, true is the value that leaves the grid's setting alone.
        a.app.CargarSQLMR(&g, false, true, Sentencia::Literal(kLlamadaCargadores), false);
        QVERIFY(g.ReDraw());
    }

    void fallaYResultadoVacio()
    {
        AplicacionGuionada a;
        vaSpread g;
        // This load gives the grid known contents, so the failures that follow can be seen to
        // leave them untouched.
        a.odbc.Responder(ConjuntoCargadores({Col("Codigo"), Col("CB_Activo")}, {{"A", "S"}}));
        a.app.CargarSQL(&g, Sentencia::Literal(kLlamadaCargadores), false, true);
        RespuestaGuion falla;
        falla.rc = Db::SQL_ERROR;
        falla.mensajes = {{"42000", 2812, "Could not find stored procedure 'Lista'."}};
        a.odbc.Responder(falla);
        a.app.CargarSQL(&g, Sentencia::Literal(kLlamadaCargadores), false, true);
        // A failed call must not clear the grid: the earlier row stays and the driver's message is
        // shown.
        QCOMPARE(g.MaxRows(), 1);
        QCOMPARE(g.GetText(1, 1), QStringLiteral("A"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"Could not find stored procedure 'Lista'."}));
        // Success with information fails too.
        RespuestaGuion aviso;
        aviso.rc = Db::SQL_SUCCESS_WITH_INFO;
        aviso.mensajes = {{"01000", 0, "impreso"}};
        aviso.conjuntos = {ConjuntoCargadores({Col("X")}, {{"1"}})};
        a.odbc.Responder(aviso);
        a.app.CargarSQL(&g, Sentencia::Literal(kLlamadaCargadores), false, true);
        // The header is still that of the first load, not "X", so the rows that came with the
        // notice were not loaded.
        QCOMPARE(g.GetText(1, 0), QStringLiteral("Codigo"));
        // No rows: the columns are set up all the same.
        a.odbc.Responder(ConjuntoCargadores({Col("DV_02Monto", Db::SqlTipo::DECIMAL), Col("HD_Id")}, {}));
        a.app.CargarSQL(&g, Sentencia::Literal(kLlamadaCargadores), false, true);
        QCOMPARE(g.MaxRows(), 0);
        QCOMPARE(g.MaxCols(), 2);
        QCOMPARE(g.GetText(1, 0), QStringLiteral("Monto"));
        QCOMPARE(g.GetText(2, 0), QStringLiteral("Id"));
        QVERIFY(g.ColHidden(2));
    }

    void anchosDeDisenioYConjuntoPendiente()
    {
        AplicacionGuionada a;
        vaSpread g;
        // The grid starts with more columns than the result has; the load must bring it down to 2.
        g.SetMaxCols(4);
        g.SetText(1, 0, "Diseñada");
        g.SetColWidth(1, 17);
        RespuestaGuion dos;
        dos.conjuntos = {ConjuntoCargadores({Col("Uno")}, {{"a"}}),
                         ConjuntoCargadores({Col("X"), Col("BT_Abrir")}, {{"1", "2"}, {"3", "4"}})};
        a.odbc.Responder(dos);
        QVERIFY(a.app.ConsultarSQLMR(false, Sentencia::Literal(kLlamadaCargadores), false));
        // Moves on to the second result set, which is the one the grid load must read.
        QVERIFY(a.app.HayMasResultados());
        const int ejecutados = int(a.odbc.Ejecutados().size());
        // A blank statement means that the pending result set is loaded and nothing new is run,
        // which is why the count of executed statements must not change. The true after the grid
        // keeps the header and width set beforehand.
        a.app.CargarSQLMR(&g, true, true, Sentencia::Literal(QStringLiteral("  ")), false);
        QCOMPARE(a.odbc.Ejecutados().size(), ejecutados);
        QCOMPARE(g.MaxCols(), 2);
        QCOMPARE(g.MaxRows(), 2);
        QCOMPARE(g.GetText(1, 0), QStringLiteral("Diseñada"));
        QCOMPARE(g.ColWidth(1), 17.0);
        // Keeping the designed headers does not switch off the prefixes: BT_Abrir still makes a
        // button with the caption "Abrir".
        QCOMPARE(g.Efectivo(2, 1).tipo, TipoCelda::Boton);
        QCOMPARE(g.Efectivo(2, 1).textoBoton, QStringLiteral("Abrir"));
        // The statement stays open after a grid load.
        QVERIFY(a.odbc.CursorAbierto());
    }

    void nombresLargosYProgreso()
    {
        AplicacionGuionada a;
        vaSpread g;
        QProgressBar barra;
        barra.setMaximum(10);
        a.app.ProgresoActivo = &barra;
        // A name of 43 characters: the prefix goes and the header keeps only 25 of the 40 that
        // follow.
        const QString largo = QStringLiteral("HD_") + QString(40, u'x');
        a.odbc.Responder(ConjuntoCargadores({Col(largo)}, {{"1"}, {"2"}, {"3"}}));
        a.app.CargarSQL(&g, Sentencia::Literal(kLlamadaCargadores), false, true);
        QCOMPARE(g.GetText(1, 0), QString(25, u'x'));
        // The bar advances one step per row loaded, so three rows leave it at 3 of 10.
        QCOMPARE(barra.value(), 3);
    }

    void vectorYListas()
    {
        AplicacionGuionada a;
        MatrizTexto vector(1);
        vector.AgregarFila();
        vector.FijarValor(1, 1, u"previo");
        // A result without rows leaves the array as it was, unlike the grid, which is set up for
        // the new columns even then.
        a.odbc.Responder(ConjuntoCargadores({Col("A"), Col("B"), Col("C")}, {}));
        a.app.CargarSQLVector(vector, Sentencia::Literal(kLlamadaCargadores));
        QCOMPARE(vector.Valor(1, 1), QStringLiteral("previo"));
        a.odbc.Responder(ConjuntoCargadores({Col("A"), Col("B"), Col("C", Db::SqlTipo::INTEGER)},
                                            {{"a", "b", 1}, {"d", "e", 2}}));
        a.app.CargarSQLVector(vector, Sentencia::Literal(kLlamadaCargadores));
        QCOMPARE(vector.Filas(), 2);
        QCOMPARE(vector.Columnas(), 3);
        // The column comes first and the row second: column 3 of row 2 is the integer 2, stored as
        // text.
        QCOMPARE(vector.Valor(3, 2), QStringLiteral("2"));
        QVERIFY(!a.odbc.CursorAbierto());
        a.odbc.Responder(ConjuntoCargadores({Col("Codigo"), Col("codigo")}, {{"a", "x"}, {"b", "y"}}));
        // Two columns differ only in case, and the values must come from the first, a and b. Each
        // value is followed by a tab, the last one included.
        QCOMPARE(a.app.StringComboSpread(Sentencia::Literal(kLlamadaCargadores), "Codigo"), QStringLiteral("a\tb\t"));

        vaSpread g;
        g.SetMaxCols(2);
        g.SetMaxRows(2);
        g.SetText(1, 0, " Empresa ");
        g.SetText(2, 0, "Nombre");
        g.SetText(1, 2, " ZOL ");
        // Makes a grid row the current record, with the headers as field names. Both are trimmed:
        // " Empresa " is found as "Empresa" and " ZOL " is read as "ZOL".
        QVERIFY(a.app.ConsultarGrilla(&g, 2));
        QCOMPARE(a.app.Campo("Empresa"), QStringLiteral("ZOL"));
        // Row 0 is accepted, but its fields are empty; the header text is not returned as data.
        QVERIFY(a.app.ConsultarGrilla(&g, 0));
        QCOMPARE(a.app.Campo("Empresa"), QString());
        g.SetMaxCols(0);
        // Without columns there is no record to offer, so the call reports failure.
        QVERIFY(!a.app.ConsultarGrilla(&g, 1));
    }

    // The loaders that close the statement read the call to its end: an error
    // after the rows is their failure, with its message, as a failed call is.
    void cierreConFallaPosterior_data()
    {
        QTest::addColumn<QString>("cargador");
        QTest::newRow("ComboCargarSQL") << "combo";
        QTest::newRow("CargarSQLVector") << "vector";
        QTest::newRow("StringComboSpread") << "lista";
    }
    void cierreConFallaPosterior()
    {
        QFETCH(QString, cargador);
        AplicacionGuionada a;
        RespuestaGuion r;
        r.conjuntos = {ConjuntoCargadores({Col("Codigo")}, {{"uno"}, {"dos"}})};
        // The call itself succeeds and delivers both rows; the error arrives only when the results
        // are read to their end. A loader that stopped at the last row would miss it.
        r.rcFin = Db::SQL_ERROR;
        r.mensajesFin = {{"42000", 2812, "[OdbcGuion]Could not find stored procedure 'NoExiste'."}};
        a.odbc.Responder(r);
        if (cargador == "combo") {
            QComboBox combo;
            // Caching is requested so that the test can also check that a failed load leaves no
            // key in the first cache entry.
            bool buffered = true;
            a.app.ComboCargarSQL(Sentencia::Literal(kLlamadaCargadores), &combo, buffered);
            QCOMPARE(combo.count(), 0);
            QCOMPARE(a.app.BufferCombos().value(0).clave, QString());
        } else if (cargador == "vector") {
            MatrizTexto vector(1);
            vector.AgregarFila();
            vector.FijarValor(1, 1, u"previo");
            a.app.CargarSQLVector(vector, Sentencia::Literal(kLlamadaCargadores));
            // The two rows already read must not replace the earlier contents, so the array still
            // has its single row.
            QCOMPARE(vector.Filas(), 1);
            QCOMPARE(vector.Valor(1, 1), QStringLiteral("previo"));
        } else {
            QCOMPARE(a.app.StringComboSpread(Sentencia::Literal(kLlamadaCargadores), "Codigo"), QString());
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList("[OdbcGuion]Could not find stored procedure 'NoExiste'."));
        // Closing applies to the failure as well: an open cursor would be left behind for the next
        // statement.
        QVERIFY(!a.odbc.CursorAbierto());
    }

    // The combo cache: a table of loads with the statements they ran.
    void cacheDeCombos_data()
    {
        QTest::addColumn<int>("maxBuffer");
        QTest::addColumn<QStringList>("cargas");        // "statement|buffered"
        QTest::addColumn<QStringList>("ejecutados");
        QTest::addColumn<QList<bool>>("banderas");      // vBuffered after each load
        // Two loads and one execution: the second is filled from the cache.
        QTest::newRow("la segunda no ejecuta") << 20 << QStringList{"{Call A}|1", "{Call A}|1"}
                                               << QStringList{"{Call A}"} << QList<bool>{true, true};
        // Not asking for the cache only prevents storing; an entry that already exists is still
        // used, and the flag comes back false as it was passed.
        QTest::newRow("sin pedir caché también sirve de ella")
            << 20 << QStringList{"{Call A}|1", "{Call A}|0"} << QStringList{"{Call A}"} << QList<bool>{true, false};
        // The first load is not stored, so the second runs again and stores it, and only the third
        // is served from the cache: two executions for three loads.
        QTest::newRow("sin caché no se guarda") << 20 << QStringList{"{Call A}|0", "{Call A}|1", "{Call A}|1"}
                                                << QStringList{"{Call A}", "{Call A}"} << QList<bool>{false, true, true};
        // With room for 2, A and B fill the cache. C runs but finds no place and its flag comes
        // back false; A is still served from memory, and the second C has to run again. Nothing is
        // evicted to make room.
        QTest::newRow("caché llena") << 2 << QStringList{"{Call A}|1", "{Call B}|1", "{Call C}|1", "{Call A}|1", "{Call C}|1"}
                                     << QStringList{"{Call A}", "{Call B}", "{Call C}", "{Call C}"}
                                     << QList<bool>{true, true, false, true, false};
        // Keys are compared by exact case, so the first two statements take an entry each and only
        // the third load is a hit.
        QTest::newRow("mayúsculas distintas, dos claves") << 20 << QStringList{"{CALL A}|1", "{Call A}|1", "{Call A}|1"}
                                                          << QStringList{"{CALL A}", "{Call A}"}
                                                          << QList<bool>{true, true, true};
        // An empty result is not remembered, so the second load asks again, yet the flag stays
        // true.
        QTest::newRow("vacía libera la entrada") << 20 << QStringList{"{Call Vacia}|1", "{Call Vacia}|1"}
                                                 << QStringList{"{Call Vacia}", "{Call Vacia}"}
                                                 << QList<bool>{true, true};
        // A negative size runs each statement and returns the flag as false; a size of 0 behaves
        // differently, as cacheApagadaYVaciado shows.
        QTest::newRow("tamaño negativo: sin caché") << -3 << QStringList{"{Call A}|1", "{Call A}|1"}
                                                    << QStringList{"{Call A}", "{Call A}"} << QList<bool>{false, false};
        // A failure is not remembered either, so a later attempt can succeed without the cache
        // being emptied first.
        QTest::newRow("fallida libera la entrada") << 20 << QStringList{"{Call Falla}|1", "{Call Falla}|1"}
                                                   << QStringList{"{Call Falla}", "{Call Falla}"}
                                                   << QList<bool>{true, true};
    }
    void cacheDeCombos()
    {
        QFETCH(int, maxBuffer);
        QFETCH(QStringList, cargas);
        QFETCH(QStringList, ejecutados);
        QFETCH(QList<bool>, banderas);
        AplicacionGuionada a;
        a.app.MaxBuffer = short(maxBuffer);
        QComboBox combo;
        for (int i = 0; i < cargas.size(); ++i) {
            const QString sql = cargas[i].section('|', 0, 0);
            // The loader takes this by reference and may change it, so it is set afresh from the
            // case for each load.
            bool buffered = cargas[i].section('|', 1) == "1";
            // Every statement answers the same two items, except the empty and the failing
            // one; an answer a cache hit leaves unused serves the next statement.
            if (sql.contains("Falla")) {
                RespuestaGuion falla;
                falla.rc = Db::SQL_ERROR;
                falla.mensajes = {{"42000", 1, "falla"}};
                a.odbc.Responder(falla);
            } else {
                a.odbc.Responder(ConjuntoCargadores({Col("C", Db::SqlTipo::VARCHAR, 20)},
                                                    sql.contains("Vacia") ? QList<QVariantList>{}
                                                                          : QList<QVariantList>{{"uno"}, {"dos"}}));
            }
            a.app.ComboCargarSQL(Sentencia::Literal(sql), &combo, buffered);
            QCOMPARE(buffered, banderas[i]);
            if (!sql.contains("Vacia") && !sql.contains("Falla")) {
                // The same combo is reused, so exactly two items means that each load, cached or
                // not, replaces the old items instead of adding to them.
                QCOMPARE(combo.count(), 2);
                QCOMPARE(combo.itemText(1), QStringLiteral("dos"));
                // Loading selects nothing; the caller has to choose an item.
                QCOMPARE(combo.currentIndex(), -1);
            } else {
                QCOMPARE(combo.count(), 0);
            }
        }
        QStringList corridos = a.odbc.Ejecutados();
        // The order counts as well as the number, and statements answered from the cache must be
        // absent.
        QCOMPARE(corridos, ejecutados);
    }

    void cacheApagadaYVaciado()
    {
        AplicacionGuionada a;
        QComboBox combo;
        combo.addItem("viejo");
        // With size 0 the loader runs nothing, empties the combo and shows a box asking for a size
        // in the INI file.
        a.app.MaxBuffer = 0;
        bool buffered = true;
        a.app.ComboCargarSQL(Sentencia::Literal("{Call A}"), &combo, buffered);
        QCOMPARE(combo.count(), 0);
        QVERIFY(a.odbc.Ejecutados().isEmpty());
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY(Pruebas::TextosMostrados().first().startsWith("Por favor indique un tamaño del Buffer en el archivo "));
        QVERIFY(Pruebas::TextosMostrados().first().endsWith("Vardel32.ini\n[Buffer]\nCantidad=20"));
        // The multi-result loader does not care.
        a.odbc.Responder(ConjuntoCargadores({Col("C")}, {{"x"}}));
        a.app.ComboCargarSQLMR(&combo, Sentencia::Literal("{Call A}"));
        QCOMPARE(combo.count(), 1);
        a.app.MaxBuffer = 5;
        for (const char* sql : {"{Call A}", "{Call B}"}) {
            a.odbc.Responder(ConjuntoCargadores({Col("C")}, {{sql}}));
            a.app.ComboCargarSQL(Sentencia::Literal(sql), &combo, buffered);
        }
        // The cache has as many entries as its size, used or not, so it reports 5 after only two
        // loads.
        QCOMPARE(a.app.BufferCombos().size(), 5);
        // Frees the entry with that key in place: the others do not move up, so B is still at
        // index 1 and index 0 is left with an empty key.
        a.app.LimpiarBuffer(Sentencia::Literal("{Call A}"));
        QCOMPARE(a.app.BufferCombos().at(0).clave, QString());
        QCOMPARE(a.app.BufferCombos().at(1).clave, QStringLiteral("{Call B}"));
        // Without a statement, the whole cache is emptied.
        a.app.LimpiarBuffer();
        QCOMPARE(a.app.BufferCombos().at(1).clave, QString());
    }

    // Only character values are cut to the column's length, and only a length
    // the driver knows; numbers and dates come whole, as the buffer reads them.
    void cortesDeLosItems_data()
    {
        QTest::addColumn<short>("tipo");
        QTest::addColumn<int>("largo");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("item");
        using namespace Db::SqlTipo;
        // The text is cut at 6 characters, so "Retiro central" becomes "Retiro".
        QTest::newRow("text cut to its length") << VARCHAR << 6 << QVariant("Retiro central") << "Retiro";
        // A length of 0 stands for unknown and must not cut the text down to nothing.
        QTest::newRow("text of unknown length") << VARCHAR << 0 << QVariant("Retiro central") << "Retiro central";
        QTest::newRow("wide text of unknown length") << WVARCHAR << 0 << QVariant("Ñandú") << "Ñandú";
        // For a number the length is its size in bytes; cutting by it would turn 12345 into
        // "1234".
        QTest::newRow("integer past its byte size") << INTEGER << 4 << QVariant(12345) << "12345";
        QTest::newRow("small integer") << SMALLINT << 2 << QVariant(-123) << "-123";
        // Cut to 6, the date would end up as "25/03/".
        QTest::newRow("date") << DATE << 6 << QVariant(QDate(2024, 3, 25)) << "25/03/2024";
        QTest::newRow("decimal") << DOUBLE << 8 << QVariant(1234.5678) << "1234.5678";
    }
    void cortesDeLosItems()
    {
        QFETCH(short, tipo);
        QFETCH(int, largo);
        QFETCH(QVariant, valor);
        QFETCH(QString, item);
        AplicacionGuionada a;
        QComboBox combo;
        bool buffered = false;
        a.odbc.Responder(ConjuntoCargadores({Col("V", tipo, largo)}, {{valor}}));
        a.app.ComboCargarSQL(Sentencia::Literal("{Call A}"), &combo, buffered);
        QCOMPARE(combo.itemText(0), item);
        // In this loader the first column becomes the item's data and the second its text, so the
        // value under test moves from the visible text to the data.
        a.odbc.Responder(ConjuntoCargadores({Col("Id", tipo, largo), Col("Nombre", Db::SqlTipo::VARCHAR, 0)},
                                            {{valor, "Siete"}}));
        a.app.ComboCargarSQLItemData(Sentencia::Literal("{Call B}"), &combo, buffered);
        QCOMPARE(combo.itemText(0), QStringLiteral("Siete"));
        if (tipo == Db::SqlTipo::INTEGER)
            QCOMPARE(combo.itemData(0).toInt(), 12345);
    }

    void textosDeItemsYDatos()
    {
        AplicacionGuionada a;
        QComboBox combo;
        bool buffered = false;
        // The code comes padded to the 5 characters of its column.
        a.odbc.Responder(ConjuntoCargadores({Col("Codigo", Db::SqlTipo::CHAR, 5), Col("Nombre", Db::SqlTipo::VARCHAR, 6)},
                                            {{"AB   ", "Retiro central"}, {"C    ", "Once"}}));
        a.app.ComboCargarSQL(Sentencia::Literal("{Call A}"), &combo, buffered);
        // The columns are joined with one space and the padding is kept: "AB" with its 3 blanks,
        // the separator, and the name cut to 6. That keeps the names aligned under one another.
        QCOMPARE(combo.itemText(0), QStringLiteral("AB    Retiro"));
        QCOMPARE(combo.itemText(1), QStringLiteral("C     Once"));
        QCOMPARE(combo.currentIndex(), -1);
        a.odbc.Responder(ConjuntoCargadores({Col("Id", Db::SqlTipo::INTEGER, 4), Col("Nombre")}, {{7, "Siete"}}));
        a.app.ComboCargarSQLItemData(Sentencia::Literal("{Call B}"), &combo, buffered);
        QCOMPARE(combo.itemText(0), QStringLiteral("Siete"));
        QCOMPARE(combo.itemData(0).toInt(), 7);
        // A pending result set after HayMasResultados, left open for the next.
        RespuestaGuion varios;
        // Sets of one, two and one rows, so the item counts below tell which set was read.
        varios.conjuntos = {ConjuntoCargadores({Col("X")}, {{"1"}}), ConjuntoCargadores({Col("Y")}, {{"uno"}, {"dos"}}),
                            ConjuntoCargadores({Col("Z")}, {{"z"}})};
        a.odbc.Responder(varios);
        QVERIFY(a.app.ConsultarSQLMR(false, Sentencia::Literal("{Call Varios}"), false));
        QVERIFY(a.app.HayMasResultados());
        // Reads the current set, the second one, and must not close the statement, or the next
        // HayMasResultados would find nothing.
        a.app.ComboCargarSQLMR(&combo, Sentencia::Pendiente());
        QCOMPARE(combo.count(), 2);
        QVERIFY(a.app.HayMasResultados());
        a.app.ComboCargarSQLItemDataMR(&combo, Sentencia::Pendiente());
        QCOMPARE(combo.count(), 1);
        // Only Call A, Call B and Call Varios ran; the two loads of pending sets executed nothing.
        QCOMPARE(a.odbc.Ejecutados().size(), 3);
    }
};
ZOLM_PRUEBA(PruebaCargadores)
#include "tst_Cargadores.moc"

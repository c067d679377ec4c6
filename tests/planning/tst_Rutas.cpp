// The route list and editor: picking stops with numbered selections,
// inserting them above or below, deselecting, inverting, used routes and
// stops, the saves and what the server refuses.

#include <QLabel>

#include "CatalogosDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "planning/routes/frmRutas.h"
#include "planning/routes/frmRutasABM.h"
#include "platform/fpText.h"

namespace {

// The editor on ZOL's route 40 (Retiro, Zárate, San Nicolás, Rosario).
std::unique_ptr<frmRutasABM> Editor(const QString& ruta = QStringLiteral("40"), int tipo = 1)
{
    // Empresa, Ruta and TipoOperacion have to be set before Cargar, which loads the grid according
    // to them. Type 1 opens a stored route; the tests that start a new one pass a null code with
    // type 0. The form is not shown here, so a test that drives it by mouse or keyboard must show
    // it first.
    auto e = std::make_unique<frmRutasABM>();
    e->Empresa = QStringLiteral("ZOL");
    e->Ruta = ruta;
    e->TipoOperacion = tipo;
    e->Cargar();
    return e;
}

// Selects the available stops of these codes, in this order.
void Seleccionar(frmRutasABM* e, const QStringList& codigos)
{
    // The order of codigos matters: the form numbers stops as they are toggled and later inserts
    // them by that number.
    for (const QString& c : codigos) {
        const int fila = FilaQueEmpieza(e->grdLocalidadesDisponibles, 2, c);
        // FilaQueEmpieza answers 0 when no row begins with the code, grid rows being counted from
        // 1. A failing QVERIFY2 returns from this helper alone: the test is marked failed, but its
        // body goes on.
        QVERIFY2(fila > 0, qPrintable(c));
        e->AlternarSeleccionParada(fila);
    }
}

// Reduces the route grid to its stop codes, in row order. Column 2 holds the code followed by the
// name, so the first three characters are enough for the three-digit codes used here.
QStringList Codigos(const vaSpread* g)
{
    QStringList c;
    for (const QString& t : Columna(g, 2))
        c << t.left(3);
    return c;
}

} // namespace

// Each test builds its own CatalogosDePrueba before any form. Locals are destroyed in reverse
// order, so the forms go first and the catalogue they work on outlives them.
class PruebaRutas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lasParadasSeInsertanEnOrdenDeSeleccion_data()
    {
        QTest::addColumn<bool>("arriba");
        // Row of the route grid, counted from 1, that is active when the stops are inserted.
        QTest::addColumn<int>("ancla");
        // ZAR, SNI and ROS are placeholders: the test swaps them for the codes found in rows 2, 3
        // and 4 of the route, so the table does not depend on those codes.
        QTest::addColumn<QStringList>("esperadas");
        // Route 40: 101 Retiro, Zárate, San Nicolás, Rosario; the stops picked: 102, 103, 104.
        QTest::newRow("debajo de la fila 2")
            << false << 2 << QStringList{"101", "ZAR", "102", "103", "104", "SNI", "ROS"};
        // Above row 1 the new stops take rows 1 to 3 and Retiro moves down to row 4, so the route
        // gets a new origin.
        QTest::newRow("encima de la fila 1")
            << true << 1 << QStringList{"102", "103", "104", "101", "ZAR", "SNI", "ROS"};
        QTest::newRow("debajo de la última")
            << false << 4 << QStringList{"101", "ZAR", "SNI", "ROS", "102", "103", "104"};
    }
    void lasParadasSeInsertanEnOrdenDeSeleccion()
    {
        QFETCH(bool, arriba);
        QFETCH(int, ancla);
        QFETCH(QStringList, esperadas);
        CatalogosDePrueba p;
        auto e = Editor();
        // Taken before the insertion, as the source for the placeholders. The size check that
        // follows also protects the reads of antes[1] to antes[3].
        const QStringList antes = Codigos(e->grdRutas);
        QCOMPARE(antes.size(), 4);
        // The stop codes of the route, for the names in the table.
        for (QString& c : esperadas)
            if (c == "ZAR")
                c = antes[1];
            else if (c == "SNI")
                c = antes[2];
            else if (c == "ROS")
                c = antes[3];
        Seleccionar(e.get(), {"102", "103", "104"});
        QCOMPARE(e->CantidadSeleccionadas(), 3);
        // The column comes first, then the row. The active row is the anchor that
        // AgregarParadasSeleccionadas inserts above (true) or below (false).
        e->grdRutas->SetActiveCell(2, ancla);
        e->AgregarParadasSeleccionadas(arriba);
        QCOMPARE(Codigos(e->grdRutas), esperadas);
        // Taken stops leave the available list; the new ones come with distance 0.
        for (const char* c : {"102", "103", "104"}) {
            // Row 0 means not found: the stop is no longer offered, so it can't be picked a second
            // time.
            QCOMPARE(FilaQueEmpieza(e->grdLocalidadesDisponibles, 2, c), 0);
            QCOMPARE(e->grdRutas->GetText(3, FilaQueEmpieza(e->grdRutas, 2, c)), QString("0.000"));
        }
        // The insertion also uses up the selection; otherwise the next pick would not start again
        // at 1.
        QCOMPARE(e->CantidadSeleccionadas(), 0);
    }

    void quitarUnaSeleccionRenumera()
    {
        CatalogosDePrueba p;
        auto e = Editor();
        Seleccionar(e.get(), {"102", "103", "104"});
        vaSpread* d = e->grdLocalidadesDisponibles;
        const int b = FilaQueEmpieza(d, 2, "103");
        // A second toggle on the same row deselects it. Of the numbers 1, 2 and 3, the middle one
        // goes: 102 keeps 1, 104 drops from 3 to 2, and the cell of 103 becomes blank.
        e->AlternarSeleccionParada(b);
        QVERIFY(!e->ParadaSeleccionada(b));
        QCOMPARE(d->GetText(1, b), QString());
        QCOMPARE(d->GetText(1, FilaQueEmpieza(d, 2, "104")), QString("2"));
        QCOMPARE(d->GetText(1, FilaQueEmpieza(d, 2, "102")), QString("1"));
        QCOMPARE(e->CantidadSeleccionadas(), 2);
        // Row 4 is the last of route 40, so the insertion appends, and mid(4) below skips the four
        // original stops and leaves the new ones.
        e->grdRutas->SetActiveCell(2, 4);
        e->AgregarParadasSeleccionadas(false);
        QCOMPARE(Codigos(e->grdRutas).mid(4), QStringList({"102", "104"}));
        // The deselected stop was not inserted and must still be on offer.
        QVERIFY(FilaQueEmpieza(d, 2, "103") > 0);
    }

    void invertirDejaCadaDistanciaConSuTramo()
    {
        CatalogosDePrueba p;
        // Each distance is the leg from the previous stop: 101 to 102 is 10 and 102 to 103 is 25,
        // so the first stop has 0.
        p.Ruta("T1", {{101, 0}, {102, 10}, {103, 25}});
        auto e = Editor("T1");
        QCOMPARE(e->DistanciaTotal(), 35.0);
        e->InvertirParadas();
        QCOMPARE(Codigos(e->grdRutas), QStringList({"103", "102", "101"}));
        // Inverted, the leg 103 to 102 is still 25 and 102 to 101 still 10, each now held by the
        // other end of its leg. Merely reversing the column would give 25, 10, 0 and put a
        // distance on the origin.
        QCOMPARE(Columna(e->grdRutas, 3), QStringList({"0.000", "25.000", "10.000"}));
        QCOMPARE(e->DistanciaTotal(), 35.0);
        // Origin, destination and total are derived from the grid, so the inversion has to refresh
        // the labels too.
        QCOMPARE(e->lblOrigen->text().left(3), QString("103"));
        QCOMPARE(e->lblDestino->text().left(3), QString("101"));
        QCOMPARE(e->lblDistancia->text(), QString("35.000"));
    }

    void unaRutaUsadaNoSeBorraYSusParadasUsadasSeBloquean()
    {
        CatalogosDePrueba p;
        frmRutas lista;
        lista.Empresa = "ZOL";
        lista.Cargar();
        // Stays 0 if the route is not listed, which the check after the loop catches before the
        // row is used.
        int fila = 0;
        for (int f = 1; f <= lista.GR_MaeRut->MaxRows(); ++f)
            if (lista.GR_MaeRut->GetText(1, f) == "01")
                fila = f;
        QVERIFY(fila > 0);
        lista.GR_MaeRut->SetActiveCell(1, fila);
        lista.cmdEliminar->click();
        // The refusal is the single text shown: the form rejects a used route before it gets to
        // the confirmation question, so no answer is prepared here.
        QCOMPARE(Pruebas::TextosMostrados().join('|'),
                 QString("No se puede borrar ya que fue utilizada en uno o más recorridos"));
        QCOMPARE(p.Valor("SELECT count(*) FROM RutasEmpresas WHERE Empresa = 'ZOL' AND Ruta = '01'"), QString("1"));
        // The server refuses it too, whoever asks.
        const RespuestaGrabacion r =
            RespuestaGrabacion::Grabar(p.app, Llamada("Rutas_Eliminar").Texto("ZOL").Texto("01"));
        // This call goes straight to the procedure, without the check made by the list, so code 2
        // is the server's own refusal.
        QCOMPARE(r.Codigo(), 2);

        // In the editor the stops journey 101 uses are yellow and locked; only their distances stay editable.
        auto e = Editor("01");
        // Clearing or inverting would remove or move stops in use, so both actions are off for the
        // whole route.
        QVERIFY(!e->cmdLimpiar->isEnabled());
        QVERIFY(!e->cmdInvertirParadas->isEnabled());
        QCOMPARE(e->grdRutas->Efectivo(2, 1).fondo, QColor(255, 255, 128));
        // Locking is per cell: in row 1 the stop in column 2 is locked, while its distance in
        // column 3 can be edited.
        QVERIFY(e->grdRutas->Efectivo(2, 1).bloqueada);
        QVERIFY(!e->grdRutas->Efectivo(3, 1).bloqueada);
        QVERIFY(!e->cmdQuitarParada->isEnabled());
        const int antes = e->grdRutas->MaxRows();
        e->grdRutas->SetActiveCell(2, 2);
        // Called directly because the button is disabled: the method itself must leave a used stop
        // in place, whoever calls it.
        e->QuitarParada();
        QCOMPARE(e->grdRutas->MaxRows(), antes);
        // A stop can still go in between the used ones.
        Seleccionar(e.get(), {"102"});
        // Row 2 is still the active one, so the new stop lands in row 3 and the used stops keep
        // their relative order.
        e->AgregarParadasSeleccionadas(false);
        QCOMPARE(e->grdRutas->MaxRows(), antes + 1);
        QCOMPARE(e->grdRutas->GetText(2, 3).left(3), QString("102"));
    }

    void unaRutaLibreSeBorraTrasLaPregunta()
    {
        CatalogosDePrueba p;
        frmRutas lista;
        lista.Empresa = "ZOL";
        lista.Cargar();
        int fila = 0;
        for (int f = 1; f <= lista.GR_MaeRut->MaxRows(); ++f)
            if (lista.GR_MaeRut->GetText(1, f) == "40")
                fila = f;
        QVERIFY(fila > 0);
        lista.GR_MaeRut->SetActiveCell(1, fila);
        // The answer is prepared before the click, because the question is asked and answered
        // within it.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        lista.cmdEliminar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Está seguro de borrar la ruta seleccionada?"});
        QCOMPARE(p.Valor("SELECT count(*) FROM RutasEmpresas WHERE Empresa = 'ZOL' AND Ruta = '40'"), QString("0"));
        // The stops go along with the header; rows left behind would belong to a route that no
        // longer exists.
        QCOMPARE(p.Valor("SELECT count(*) FROM RutasItems WHERE Empresa = 'ZOL' AND Ruta = '40'"), QString("0"));
    }

    void unaRutaNuevaSeGraba()
    {
        CatalogosDePrueba p;
        auto e = Editor(QString(), 0);
        QVERIFY(e->grdRutas->MaxRows() == 0);
        e->txtRuta->setText("R7");
        e->txtComentarios->setText("Retiro - Pilar");
        Seleccionar(e.get(), {"101", "102", "103"});
        e->AgregarParadasSeleccionadas(false);
        // Row 1 is left at 0, since the first stop has no leg before it. The total stored below is
        // 12.5 + 30.25 = 42.75.
        e->grdRutas->SetText(3, 2, "12.5");
        e->grdRutas->SetText(3, 3, "30.25");
        e->Grabar();
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('|')));
        QVERIFY(!e->isVisible());
        QCOMPARE(p.Valor("SELECT Distancia || '|' || Comentario || '|' || Ida FROM RutasEmpresas WHERE Empresa = 'ZOL' "
                         "AND Ruta = 'R7'"),
                 QString("42.75|Retiro - Pilar|0"));
        // The inner query sorts by Orden before group_concat joins the rows, so the text shows the
        // stops in route order. The values are stored as numbers: 0 here, where the grid shows
        // 0.000.
        QCOMPARE(p.Valor("SELECT group_concat(Parada || ':' || Distancia, ',') FROM "
                         "(SELECT * FROM RutasItems WHERE Empresa = 'ZOL' AND Ruta = 'R7' ORDER BY Orden)"),
                 QString("101:0,102:12.5,103:30.25"));
    }

    void lasComprobacionesDeLaGrabacion_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("paradas");
        QTest::addColumn<QStringList>("distancias");
        // An empty message means that the save must go through.
        QTest::addColumn<QString>("mensaje");
        const QStringList tres{"101", "102", "103"};
        QTest::newRow("sin código") << "" << tres << QStringList{"0", "5", "5"} << "Debe ingresar un código de ruta";
        QTest::newRow("un código que existe")
            << "40" << tres << QStringList{"0", "5", "5"} << "Ese código de ruta ya existe";
        QTest::newRow("un carácter que existe")
            << "4" << tres << QStringList{"0", "5", "5"} << "El código de ruta debe tener al menos dos caracteres";
        QTest::newRow("una sola parada") << "R8" << QStringList{"101"} << QStringList{"0"}
                                         << "Debe ingresar al menos dos paradas";
        // A zero leg is refused from the second stop on.
        QTest::newRow("segunda en cero") << "R8" << tres << QStringList{"0", "0", "5"}
                                         << "Debe ingresar una distancia válida";
        // The 9 on the first stop raises no message: there is no leg before the origin, so its
        // distance is not validated.
        QTest::newRow("la primera nunca se mira") << "R8" << tres << QStringList{"9", "5", "5"} << "";
    }
    void lasComprobacionesDeLaGrabacion()
    {
        QFETCH(QString, codigo);
        QFETCH(QStringList, paradas);
        QFETCH(QStringList, distancias);
        QFETCH(QString, mensaje);
        CatalogosDePrueba p;
        auto e = Editor(QString(), 0);
        e->txtRuta->setText(codigo);
        Seleccionar(e.get(), paradas);
        e->AgregarParadasSeleccionadas(false);
        // Grid rows count from 1 and the list from 0, hence f - 1.
        for (int f = 1; f <= distancias.size(); ++f)
            e->grdRutas->SetText(3, f, distancias[f - 1]);
        e->Grabar();
        // With no texts shown the join gives an empty string, so one comparison serves both the
        // refused rows and the accepted one.
        QCOMPARE(Pruebas::TextosMostrados().join('|'), mensaje);
        QCOMPARE(p.Valor("SELECT count(*) FROM RutasEmpresas WHERE Ruta = 'R8'"),
                 QString(mensaje.isEmpty() ? "1" : "0"));
    }

    void elServidorRechazaLoQueOtroPlanificadorCambio_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QStringList>("paradas");
        // Reply code of the server, 0 when the route is stored.
        QTest::addColumn<int>("codigo");
        // Journey 101 uses stops of route 01 that this shorter list leaves out.
        QTest::newRow("quitar una parada usada") << "01" << QStringList{"101", "102"} << 9;
        QTest::newRow("una parada que no existe") << "R9" << QStringList{"101", "999"} << 6;
        // Both texts begin with the same code and count as one stop: what is compared is the code,
        // not the whole text.
        QTest::newRow("una parada repetida") << "R9" << QStringList{"101", "101 Retiro"} << 7;
        QTest::newRow("una parada en blanco") << "R9" << QStringList{"101", ""} << 6;
        QTest::newRow("bien") << "R9" << QStringList{"101", "102"} << 0;
    }
    void elServidorRechazaLoQueOtroPlanificadorCambio()
    {
        QFETCH(QString, ruta);
        QFETCH(QStringList, paradas);
        QFETCH(int, codigo);
        CatalogosDePrueba p;
        LoteLlamadas lote;
        // The order within the batch matters: empty the temporary stops, add one row per stop,
        // then save. Rutas_Alta receives no stops as arguments, so it depends on the rows added
        // before it.
        lote << Llamada("Rutas_Items_Tmp_Limpia");
        for (int i = 0; i < paradas.size(); ++i)
            lote << Llamada("Rutas_Items_Tmp_Alta")
                        .Texto("ZOL")
                        .Texto(ruta)
                        .Texto(QString::number(i + 1))
                        .Texto(paradas[i])
                        .Numero(i * 10.0, 3);
        // The total agrees with the legs sent above: for two stops they are 0 and 10.
        lote << Llamada("Rutas_Alta").Texto("ZOL").Texto(ruta).Numero(10, 3).Texto("").Texto("1");
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(p.app, lote);
        // Makes sure that there was a reply at all before its code is compared.
        QVERIFY(r.EstadoRespuesta() != RespuestaGrabacion::Estado::SinRespuesta);
        QCOMPARE(r.Codigo(), codigo);
    }

    // The user types a new route (its code, its comment, three stops clicked
    // in the list and put in, two distances) or changes a distance of route
    // 40, then Agregar; the server refuses: its message alone, the editor as
    // the user left it, nothing stored; the next Agregar stores it.
    void unaRutaRechazadaQuedaComoLaEscribioElUsuario_data()
    {
        QTest::addColumn<bool>("nueva");
        // The enum travels as an int, a type QFETCH already knows, and is cast back where the
        // refusal is set up.
        QTest::addColumn<int>("forma");
        using F = RechazoServidor::Forma;
        QTest::newRow("nueva, con su respuesta") << true << int(F::Respuesta);
        QTest::newRow("nueva, por un error") << true << int(F::Error);
        QTest::newRow("modificada, con su respuesta") << false << int(F::Respuesta);
    }
    void unaRutaRechazadaQuedaComoLaEscribioElUsuario()
    {
        QFETCH(bool, nueva);
        QFETCH(int, forma);
        CatalogosDePrueba p;
        auto e = nueva ? Editor(QString(), 0) : Editor();
        // Clicks and keystrokes need a visible form. It also gives meaning to the later checks
        // that the editor stays open after the refusal and closes after the save.
        QVERIFY(Usuario::Mostrar(e.get()));
        vaSpread* g = e->grdRutas;
        if (nueva) {
            QVERIFY(Usuario::Escribir(e->txtRuta, "R7"));
            QVERIFY(Usuario::Escribir(e->txtComentarios, "Retiro - Pilar"));
            for (const char* c : {"101", "102", "103"})
                QVERIFY(Usuario::ClicCelda(e->grdLocalidadesDisponibles, 2, FilaQueEmpieza(e->grdLocalidadesDisponibles, 2, c)));
            QVERIFY(Usuario::Pulsar(e->cmdAgregarParadasAbajo));
            QVERIFY(Usuario::EscribirEnCelda(g, 3, 2, "12.5"));
            QVERIFY(Usuario::EscribirEnCelda(g, 3, 3, "30.25"));
        } else {
            // Row 3 of route 40, the same one read back at the end through Orden = 3.
            QVERIFY(Usuario::EscribirEnCelda(g, 3, 3, "77"));
        }
        // Captures by reference, so each call reads the form as it is at that moment: code,
        // comment, stops, distances and total. Comparing two calls shows whether the refusal
        // altered anything.
        const auto tipeado = [&] {
            return QStringList{e->txtRuta->text(), e->txtComentarios->text(), Codigos(g).join(','), Columna(g, 3).join(','),
                               e->lblDistancia->text()};
        };
        const QStringList antes = tipeado();
        // The distances keep the text as typed (12.5), the untouched first row keeps its 0.000,
        // and the label shows the sum with three decimals.
        if (nueva)
            QCOMPARE(antes.mid(2), (QStringList{"101,102,103", "0.000,12.5,30.25", "42.750"}));
        const QString ruta = nueva ? "R7" : "40";
        // group_concat over no rows gives NULL, which would turn the whole concatenation into
        // NULL. With coalesce, a route without stops reads as "0|".
        const QString guardada = "SELECT count(*) || '|' || coalesce(group_concat(Parada || ':' || Distancia, ','), '') FROM "
                                 "(SELECT * FROM RutasItems WHERE Empresa = 'ZOL' AND Ruta = '" + ruta + "' ORDER BY Orden)";
        const QString cabecera = "SELECT count(*) || '|' || coalesce(max(Distancia), '') FROM RutasEmpresas WHERE Empresa = 'ZOL' "
                                 "AND Ruta = '" + ruta + "'";
        // Read before the attempt, so the same comparison works for a new route, which has nothing
        // stored, and for route 40, which must keep its old distances.
        const QString itemsAntes = p.Valor(guardada), cabeceraAntes = p.Valor(cabecera);
        // Drops whatever was recorded while typing, so that the list checked below holds the texts
        // of this save alone.
        Pruebas::LimpiarGanchos();
        {
            // The refusal lasts as long as r. Closing the block ends it, and the second Agregar
            // reaches the server normally.
            RechazoServidor r("Rutas_Alta", "Otro planificador inactivó la parada 102", RechazoServidor::Forma(forma));
            QVERIFY(Usuario::Pulsar(e->cmdAgregar));
            QCOMPARE(r.Rechazadas(), 1);
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Otro planificador inactivó la parada 102"});
        QVERIFY(e->isVisible());
        QCOMPARE(tipeado(), antes);
        QCOMPARE(p.Valor(guardada), itemsAntes);
        QCOMPARE(p.Valor(cabecera), cabeceraAntes);
        // Without this the refusal's text would still be recorded and the check for no messages
        // would fail.
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(e->cmdAgregar));
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('|')));
        // QTRY_VERIFY runs the event loop while it waits, which allows for a close that is not
        // immediate.
        QTRY_VERIFY(!e->isVisible());
        if (nueva)
            QCOMPARE(p.Valor(guardada), QString("3|101:0,102:12.5,103:30.25"));
        else
            QCOMPARE(p.Valor("SELECT Distancia FROM RutasItems WHERE Empresa = 'ZOL' AND Ruta = '40' AND Orden = 3"), QString("77"));
    }

    // The user deletes a free route from the list; another planner makes a
    // journey on it meanwhile, and the server refuses: its message alone, the
    // route stays, listed.
    void unBorradoQueElServidorRechaza()
    {
        CatalogosDePrueba p;
        frmRutas lista;
        // Set before showing: this test doesn't call Cargar, and the rows it looks for are there
        // once the list is shown.
        lista.Empresa = "ZOL";
        QVERIFY(Usuario::Mostrar(&lista));
        const int fila = FilaQueEmpieza(lista.GR_MaeRut, 1, "40");
        QVERIFY(fila > 0);
        QVERIFY(Usuario::ClicCelda(lista.GR_MaeRut, 1, fila));
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        {
            RechazoServidor r("Rutas_Eliminar", "La ruta fue utilizada en un recorrido");
            QVERIFY(Usuario::Pulsar(lista.cmdEliminar));
            QCOMPARE(r.Rechazadas(), 1);
        }
        // The order counts: first the question, answered yes, then the server's message, with
        // nothing after it.
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"¿Está seguro de borrar la ruta seleccionada?", "La ruta fue utilizada en un recorrido"}));
        QCOMPARE(p.Valor("SELECT count(*) FROM RutasEmpresas WHERE Empresa = 'ZOL' AND Ruta = '40'"), QString("1"));
        QVERIFY(FilaQueEmpieza(lista.GR_MaeRut, 1, "40") > 0);
    }

    void unaParadaInactivaDeLaRutaConservaSuTexto()
    {
        CatalogosDePrueba p;
        // An inactive stop is put in the middle of the route. The editor must load it all the
        // same, with its text beginning with its code, and the save must accept it since it was
        // already part of the route.
        const QString inactiva = p.Valor("SELECT min(Parada) FROM Paradas WHERE Activa = 'N'");
        p.Ruta("T2", {{101, 0}, {inactiva.toInt(), 10}, {102, 5}});
        auto e = Editor("T2");
        QCOMPARE(e->grdRutas->MaxRows(), 3);
        QVERIFY(e->grdRutas->GetText(2, 2).startsWith(inactiva));
        e->Grabar();
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('|')));
        QCOMPARE(p.Valor("SELECT Parada FROM RutasItems WHERE Ruta = 'T2' AND Orden = 2"), inactiva);
    }

    void elModoEventualDevuelveLaRutaSoloSiSeGraba()
    {
        CatalogosDePrueba p;
        LlamadorPrueba llamador;
        // A known starting value, so that a property left alone can be told from one written by
        // the editor.
        llamador.setProperty("RutaCreada", QString("antes"));
        auto cargar = [&] {
            QVERIFY(p.app.ConsultarSQL(Llamada("Prueba_EventualRutaTmp").Texto("101,0,0;102,20,30;103,15,25")) || true);
        };
        // The temporary route must be there before Cargar, because in this mode the editor takes
        // its stops from it rather than from a stored route.
        cargar();
        auto e = std::make_unique<frmRutasABM>(&llamador);
        e->Empresa = "ZOL";
        e->TipoOperacion = 0;
        e->ServiciosEventual = true;
        e->Cargar();
        QCOMPARE(Codigos(e->grdRutas), QStringList({"101", "102", "103"}));
        QVERIFY(!e->cmdLimpiar->isEnabled());
        QVERIFY(!e->cmdInvertirParadas->isEnabled());
        e->txtRuta->setText("40");
        e->Grabar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Ese código de ruta ya existe"});
        // The refused save must not hand the code back to the caller. The same editor then saves
        // under a free code, and that one is returned.
        QCOMPARE(llamador.property("RutaCreada").toString(), QString("antes"));
        e->txtRuta->setText("E1");
        e->Grabar();
        QCOMPARE(llamador.property("RutaCreada").toString(), QString("E1"));
        // The sum of the loaded legs: 0 + 20 + 15.
        QCOMPARE(p.Valor("SELECT Distancia FROM RutasEmpresas WHERE Ruta = 'E1'"), QString("35"));
    }
};

// The class declares Q_OBJECT inside a .cpp, so the moc file has to be included here, after the
// full class definition, for its meta-object to be built.
ZOLM_PRUEBA(PruebaRutas)
#include "tst_Rutas.moc"

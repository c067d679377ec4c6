// The short-section restriction: the fares highlighted below the percentage,
// applying and undoing a percentage, the agency marks, the save and the exits.
#include "Pruebas.h"
#include "Usuario.h"

#include <QCloseEvent>
#include <QLabel>
#include <QRadioButton>

#include "OperacionesDePrueba.h"
#include "RechazoServidor.h"
#include "platform/fpDoubleSingle.h"
#include "platform/vaSpread.h"
#include "services/occasional/frmServiciosRestriccion.h"

namespace {
struct Restriccion {
    // Declared before v, so the session exists when the window is built and is still there when
    // the window is destroyed.
    SesionOperaciones s;
    std::unique_ptr<frmServiciosRestriccion> v = std::make_unique<frmServiciosRestriccion>();
    Restriccion()
    {
        // Cargar works on the company set here, so the assignment has to come first.
        v->Empresa = "ZOL";
        v->Cargar();
    }
    QString Celda(vaSpread* g, const char* columna, int fila) const { return g->GetText(v->Columna(g, columna), fila); }
    // The first row chosen by a click, a percentage typed and applied, as the user does.
    [[nodiscard]] bool AplicarALaPrimera(const QString& porcentaje)
    {
        vaSpread* g = v->grdPrincipal;
        // The click picks the row that "Aplicar" will act on, and Tab leaves the percentage field,
        // which is when its range is checked. The chain stops at the first step that fails, and
        // the caller must look at the result.
        return Usuario::Mostrar(v.get()) && Usuario::ClicCelda(g, v->Columna(g, "Codigo"), 1)
            && Usuario::EscribirSobre(v->fpIndice, porcentaje) && Usuario::Tab() && Usuario::Pulsar(v->cmdAplicar);
    }
    // The stored percentage of the first row's service.
    QString Guardado() const
    {
        vaSpread* g = v->grdPrincipal;
        // The service is found by its code and its departure, month first as in "FechaCompleta",
        // because the grid is not asked for an id. printf gives two decimals, so 42.5 reads
        // "42.50" as in the grid, and a service with no stored row gives an empty text. If the
        // departure changes in the database, this lookup no longer finds it.
        return s.Valor("SELECT coalesce((SELECT printf('%.2f', r.Porcentaje) FROM ServiciosRestriccion r JOIN Servicios x ON "
                       "x.ServicioId = r.ServicioId WHERE x.Empresa = 'ZOL' AND x.Servicio = '" + Celda(g, "Codigo", 1)
                       + "' AND strftime('%m/%d/%Y %H:%M', x.Fecha) = '" + Celda(g, "FechaCompleta", 1) + "'), '')");
    }
};
} // namespace

class PruebaServiciosRestriccion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cargaServiciosTarifasYAgencias()
    {
        Restriccion r;
        QVERIFY(r.v->grdPrincipal->MaxRows() > 0);
        QVERIFY(r.v->grdAgencias->MaxRows() > 0);
        // The first service's matrix at load; 1003 runs nine stops: eight origins and eight destinations.
        QVERIFY(r.v->grdTarifas->MaxRows() >= 2 && r.v->grdTarifas->MaxCols() >= 2);
        // Looks for the row of 1003 instead of assuming its place. If it were absent, the loop
        // would end one past the last row, and the sizes checked below would not be those of 1003.
        int fila = 1;
        while (fila <= r.v->grdPrincipal->MaxRows() && r.Celda(r.v->grdPrincipal, "Codigo", fila).trimmed() != "1003")
            ++fila;
        r.v->MostrarTarifas(fila);
        // Eight origins and eight destinations plus a heading row and a heading column make 9 by
        // 9. GetText takes the column first, so (1, 2) is the heading of the first origin.
        QCOMPARE(r.v->grdTarifas->MaxRows(), 9);
        QCOMPARE(r.v->grdTarifas->MaxCols(), 9);
        QCOMPARE(r.v->grdTarifas->GetText(1, 2), QString("RET"));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(r.v->txtEmpresa->text(), QString("ZOL"));
    }

    // The highest fare in the test is 100, so each percentage reads directly as a limit. At 50 the
    // fare of 50 is not below it and 49.99 is; a fare of 0 and an empty cell are not highlighted
    // even at 100.
    void resaltaSoloLasTarifasPorDebajo_data()
    {
        QTest::addColumn<float>("p");
        QTest::addColumn<QString>("resaltadas");
        QTest::newRow("0 no resalta") << 0.0f << "";
        QTest::newRow("50: igual no, apenas menos sí, 0 nunca") << 50.0f << "25|49.99";
        QTest::newRow("100: todas menos la máxima") << 100.0f << "25|49.99|50";
    }
    void resaltaSoloLasTarifasPorDebajo()
    {
        QFETCH(float, p);
        QFETCH(QString, resaltadas);
        Restriccion r;
        vaSpread* t = r.v->grdTarifas;
        // Shrinking to nothing first discards the loaded matrix, with its texts and colours,
        // before the small one is laid out.
        t->SetMaxRows(0);
        t->SetMaxCols(0);
        t->SetMaxRows(3);
        t->SetMaxCols(4);
        const QStringList tarifas{"50", "100", "25", "0", "49.99", ""};
        // Six fares fill columns 2 to 4 of rows 2 and 3, leaving row 1 and column 1 for headings.
        // Index 4, the 49.99, goes to column 2 + 4 % 3 = 3 and row 2 + 4 / 3 = 3.
        for (int i = 0; i < tarifas.size(); ++i)
            t->SetText(2 + i % 3, 2 + i / 3, tarifas[i]);
        r.v->ResaltarTarifas(p);
        QStringList vistas;
        for (int i = 0; i < tarifas.size(); ++i)
            if (t->Efectivo(2 + i % 3, 2 + i / 3).fondo == frmServiciosRestriccion::ColorResaltado)
                vistas << tarifas[i];
        // Sorted as text, so the result does not depend on the order in which the cells were
        // filled: 25, 49.99, 50.
        vistas.sort();
        QCOMPARE(vistas.join("|"), resaltadas);
    }

    // The percentage is typed whole; one outside 0 to 100 is refused when the
    // field is left (by the click on "Aplicar", which then does nothing), with
    // the bound in the message, the typed text and the focus kept.
    void elPorcentajeVaDe0a100_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("mensaje");
        // One message serves the three values above the maximum. 100.01 is the closest to it, and
        // the 100 further down must be accepted, so the bound itself belongs to the range.
        const QString maximo = "El valor no puede superar 100.00.";
        QTest::newRow("150") << "150" << maximo;
        QTest::newRow("100.5") << "100.5" << maximo;
        QTest::newRow("100.01") << "100.01" << maximo;
        QTest::newRow("un signo menos") << "-5" << "El valor no puede ser menor que 0.00.";
        QTest::newRow("99.99") << "99.99" << "";
        QTest::newRow("100") << "100" << "";
        QTest::newRow("0") << "0" << "";
    }
    void elPorcentajeVaDe0a100()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, mensaje);
        Restriccion r;
        vaSpread* g = r.v->grdPrincipal;
        // Leaves row 1 as the single chosen row, so a valid percentage has a known place to land.
        for (int f = 1; f <= g->MaxRows(); ++f)
            g->SetFilaSeleccionada(f, f == 1);
        const QString antes = r.Celda(g, "Restricción", 1);
        QVERIFY(Usuario::Mostrar(r.v.get()));
        QVERIFY(Usuario::Escribir(r.v->fpIndice, tecleado));
        // While the field has the focus, even a text out of range stays as typed; the check waits
        // until the field is left.
        QCOMPARE(r.v->fpIndice->text(), tecleado);
        QVERIFY(Usuario::Pulsar(r.v->cmdAplicar));
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        if (mensaje.isEmpty()) {
            // The grid shows two decimals whatever was typed: 100 becomes 100.00 and 0 becomes
            // 0.00.
            QCOMPARE(r.Celda(g, "Restricción", 1), QString::number(tecleado.toDouble(), 'f', 2));
        } else {
            QVERIFY(r.v->fpIndice->hasFocus());
            QCOMPARE(r.v->fpIndice->text(), tecleado);
            // The refusal stopped the click's action too, so the row keeps the percentage it had
            // before.
            QCOMPARE(r.Celda(g, "Restricción", 1), antes);
        }
        // Set by the program, a number out of the range is refused whole.
        QVERIFY(!r.v->fpIndice->SetValue("100.01"));
        r.v->hide();
    }

    void aplicarYDeshacerUnPorcentaje()
    {
        Restriccion r;
        vaSpread* g = r.v->grdPrincipal;
        // Loading may leave rows chosen, and the first press must find none to bring up the
        // message.
        for (int f : g->FilasSeleccionadas())
            g->SetFilaSeleccionada(f, false);
        QVERIFY(Usuario::Mostrar(r.v.get()));
        QVERIFY(Usuario::Pulsar(r.v->cmdAplicar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar algún servicio para poder Aplicar"});
        // Rows 1 and 2 chosen as a Shift+click chooses them (the grid's keys go to its search).
        g->SetFilaSeleccionada(1, true);
        g->SetFilaSeleccionada(2, true);
        // Row 2 as the search leaves a row that does not match: hidden.
        g->SetRowHidden(2, true);
        // The percentage the row was loaded with; typing it again later is how the change is
        // undone.
        const QString original = r.Celda(g, "RestriccionOriginal", 1);
        QVERIFY(Usuario::EscribirSobre(r.v->fpIndice, "35") && Usuario::Tab());
        QVERIFY(Usuario::Pulsar(r.v->cmdAplicar));
        QCOMPARE(r.Celda(g, "Restricción", 1), QString("35.00"));
        // "Cambio" marks a row whose percentage differs from the loaded one, and the coloured
        // background checked next goes with it.
        QCOMPARE(r.Celda(g, "Cambio", 1), QString("1"));
        QCOMPARE(g->Efectivo(1, 1).fondo, QColor(0, 200, 5));
        // A row hidden by the search is left alone.
        QCOMPARE(r.Celda(g, "Cambio", 2), QString("0"));
        QVERIFY(Usuario::EscribirSobre(r.v->fpIndice, original) && Usuario::Tab());
        QVERIFY(Usuario::Pulsar(r.v->cmdAplicar));
        // The mark comes from comparing with the original value and not from having edited the
        // row: after 35 and then the original again, nothing is left to save.
        QCOMPARE(r.Celda(g, "Cambio", 1), QString("0"));
        QVERIFY(!r.v->HayCambiosSinGuardar());
    }

    void espacioCambiaLaMarcaSinBuscar()
    {
        Restriccion r;
        // The agencies are chosen before their grid is used, and the active cell is set next so
        // that the key has a row to act on.
        r.v->optAgencias->setChecked(true);
        vaSpread* a = r.v->grdAgencias;
        a->SetActiveCell(1, 1);
        const QString antes = r.Celda(a, "Restringir", 1);
        QTest::keyClick(a, Qt::Key_Space);
        QVERIFY(r.Celda(a, "Restringir", 1) != antes);
        QCOMPARE(r.Celda(a, "Cambio", 1), QString("1"));
        // Text keys pressed on a grid feed its search, so the empty label shows that the space was
        // taken as a toggle and not as a letter to look for.
        QVERIFY(r.v->lblBusquedaAgencias->text().isEmpty());
        QTest::keyClick(a, Qt::Key_Space);
        // A second press brings back the loaded mark, so the row no longer counts as changed.
        QCOMPARE(r.Celda(a, "Cambio", 1), QString("0"));
    }

    // Changes kept by a No to the question, on Cancelar and on the close box; a save writes them.
    void salirConCambiosPreguntaYAceptarGraba()
    {
        Restriccion r;
        QVERIFY(r.AplicarALaPrimera("42.5"));
        QCOMPARE(r.Celda(r.v->grdPrincipal, "Restricción", 1), QString("42.50"));
        // The answer is set before the action that asks, and once again for the close box, since
        // each question needs its own.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(Usuario::Pulsar(r.v->cmdCancelar));
        QVERIFY(r.v->isVisible());
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(Usuario::CajaDeCierre(r.v.get()));
        QVERIFY(r.v->isVisible());
        // Two questions and nothing else: applying the percentage showed no message, and each
        // attempt to leave asked once.
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().size(), 2);
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, QString(" Atención"));
        QVERIFY(Usuario::Pulsar(r.v->cmdAceptar));
        QVERIFY(r.v->Exito);
        // The two questions are still in the list, so the confirmation of the save is looked for
        // at its end.
        QCOMPARE(Pruebas::TextosMostrados().last(), QString("Los cambios se grabaron correctamente"));
        QCOMPARE(r.Guardado(), QString("42.50"));
    }

    // The server refuses the save (its answer, a driver error, or its own
    // check once another user moved the service meanwhile): its message
    // alone, the window with the percentage applied, nothing stored.
    void unaGrabacionRechazadaQuedaEnLaVentana_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("su respuesta") << "respuesta" << "El porcentaje debe estar entre 0 y 100";
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        QTest::newRow("otro usuario movió el servicio") << "otro" << "El servicio @ ya no existe";
    }
    void unaGrabacionRechazadaQuedaEnLaVentana()
    {
        QFETCH(QString, como);
        QFETCH(QString, mensaje);
        Restriccion r;
        QVERIFY(r.AplicarALaPrimera("42.5"));
        vaSpread* g = r.v->grdPrincipal;
        const QString codigo = r.Celda(g, "Codigo", 1);
        mensaje.replace("@", codigo);
        // What was stored before the attempt, possibly nothing, to compare once the save has been
        // refused.
        const QString antes = r.Guardado();
        // The id is read before the save because one of the cases changes the departure, and code
        // and departure would then no longer lead to the service.
        const QString id = r.s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + codigo
                                     + "' AND strftime('%m/%d/%Y %H:%M', Fecha) = '" + r.Celda(g, "FechaCompleta", 1) + "'");
        // Just one of the two is filled, according to the case, and both last until the end of the
        // test, as no second save follows here.
        std::optional<RechazoServidor> rechazo;
        std::optional<AntesDeLlamada> otro;
        // Moving the departure by one minute just before the call is enough: the window still
        // sends the old one, and the server answers that the service no longer exists.
        if (como == "otro")
            otro.emplace("Servicios_Restringir", [&] {
                QCOMPARE(r.s.servidor.EjecutarSql("UPDATE Servicios SET Fecha = datetime(Fecha, '+1 minute') WHERE ServicioId = " + id),
                         QString());
            });
        else
            rechazo.emplace("Servicios_Restringir", mensaje,
                            como == "error" ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Respuesta, 1);
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(r.v->cmdAceptar));
        // One intercepted call proves that the refusal came from the server and not from a check
        // in the window.
        QCOMPARE(rechazo ? rechazo->Rechazadas() : otro->Veces(), 1);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(r.v->isVisible());
        QVERIFY(!r.v->Exito);
        QCOMPARE(r.Celda(g, "Restricción", 1), QString("42.50"));
        // The change still counts as pending, so leaving the window would ask again and another
        // "Aceptar" could send it.
        QVERIFY(r.v->HayCambiosSinGuardar());
        // Looked up by id, so it also holds for the case in which the departure has moved.
        QCOMPARE(r.s.Valor("SELECT count(*) FROM ServiciosRestriccion WHERE ServicioId = " + id + " AND Porcentaje = 42.5"), "0");
        // Left out when the service was moved: Guardado searches by the departure shown in the
        // grid and would find nothing, whatever was stored.
        if (como != "otro")
            QCOMPARE(r.Guardado(), antes);
    }
};

ZOLM_PRUEBA(PruebaServiciosRestriccion)
#include "tst_ServiciosRestriccion.moc"

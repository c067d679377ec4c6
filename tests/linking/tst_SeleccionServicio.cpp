// The second-service picker of a link on the demo's services: the day it
// offers, the colours of the seat maps, the date checks, the grid's keys and
// the acceptance with the server's journey check.
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "RechazoServidor.h"
#include "Usuario.h"
#include "VinculosDePrueba.h"
#include "linking/prelink/frmServiciosVincularSel.h"
#include "platform/fpDateTime.h"
#include "ui/GrillaCandidatos.h"

namespace {
namespace tst_SeleccionServicioInterno {

// A ZOL service in no link, as the link editor hands it over.
struct Primero {
    QString servicio, fecha, distribucion;   // fecha 'mm/dd/yyyy hh:nn'
    // The same departure as fecha, kept as a date so that a test can format it month first, day
    // first or by day alone.
    QDateTime salida;
};

// Picks the earliest service that fits and reads its fields one query at a time. The queries agree
// on the row because they share the same condition, order and LIMIT 1.
Primero UnServicioLibre(const VinculosDePrueba& v)
{
    // The EXISTS part asks for an active, unlinked 1007 on the same day as the 1001. The tests
    // below choose 1007 in the grid, so a day without it would leave them no row to pick.
    const QString donde = " FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Servicio = '1001' AND s.VinculacionEstado = '' "
                          "AND s.Estado = 'AC' AND EXISTS (SELECT 1 FROM Servicios o WHERE o.Empresa = 'ZOL' AND o.Servicio = '1007' "
                          "AND date(o.Fecha) = date(s.Fecha) AND o.VinculacionEstado = '' AND o.Estado = 'AC') ORDER BY s.Fecha LIMIT 1";
    Primero p;
    p.servicio = v.Valor("SELECT s.Servicio" + donde);
    // The SQL pattern and the Qt pattern must describe the same text. A mismatch gives an invalid
    // date, and then fecha comes out empty.
    p.salida = QDateTime::fromString(v.Valor("SELECT strftime('%Y-%m-%d %H:%M', s.Fecha)" + donde), "yyyy-MM-dd HH:mm");
    p.fecha = p.salida.toString("MM/dd/yyyy HH:mm");
    p.distribucion = v.Valor("SELECT s.Distribucion" + donde);
    return p;
}

// Opens the picker for one first service. The fields are set before Cargar, which searches with
// them, and the record of calls is emptied just before, so afterwards it holds only what the
// loading asked of the server.
std::unique_ptr<frmServiciosVincularSel> Abrir(VinculosDePrueba& v, const Primero& p, const QString& empresaPlano = "ZOL")
{
    auto s = std::make_unique<frmServiciosVincularSel>();
    s->EmpresaDestino = "ZOL";
    s->ServicioDestino = p.servicio;
    s->FechaDestino = p.fecha;
    s->ServicioNroOrden1 = "3";
    s->ServicioDistribucionEmpresa = empresaPlano;
    // The blanks around the code are deliberate: the label is expected to show it without them,
    // and rows with the bare code are expected to be green.
    s->ServicioDistribucionCodigo = " " + p.distribucion + " ";
    v.Limpiar();
    s->Cargar();
    return s;
}

// Reads a cell by its column title. When the read gives no value the result is an empty string, so
// a comparison with a real text fails instead of stopping the test.
QString Celda(const vaSpread* g, const QString& columna, int fila)
{
    return FuncionesVarias::GrillaDatoLeer(g, columna, fila).value_or(QString());
}

// Rows count from 1, so 0 can stand for "not found". It is also the number a double click on the
// header carries, so check it where a missing row matters.
int FilaDe(const vaSpread* g, const QString& codigo)
{
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (Celda(g, "Codigo", f) == codigo)
            return f;
    return 0;
}

void Activar(frmServiciosVincularSel& s, int fila) { s.grdServicios->SetActiveCell(2, fila); }

// A key typed in the grid, as the grid reports it.
void Teclear(vaSpread* g, int codigo) { emit g->KeyPress(&codigo); }

} // namespace tst_SeleccionServicioInterno
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows that its
// partner reads with QFETCH. Each test builds its own VinculosDePrueba and shares no form with the
// others.
class PruebaSeleccionServicio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first service's day, searched at once, month first; the row under
    // the cursor shows its journey.
    void abreConElDiaDelPrimerServicio()
    {
        namespace I = tst_SeleccionServicioInterno;
        VinculosDePrueba v;
        const I::Primero p = I::UnServicioLibre(v);
        QVERIFY(!p.servicio.isEmpty());
        auto s = I::Abrir(v, p);
        QCOMPARE(s->windowTitle(), QString("Seleccionar Servicio"));
        QCOMPARE(s->fpFechaDesde->Fecha(), p.salida.date());
        QCOMPARE(s->fpFechaHasta->Fecha(), p.salida.date());
        QCOMPARE(s->fpHoraDesde->Value(), QString("00:00"));
        QCOMPARE(s->fpHoraHasta->Value(), QString("23:59"));
        QCOMPARE(s->lblFecha1->text(), p.salida.toString("dd/MM/yyyy HH:mm"));
        QCOMPARE(s->lblPlanoMicro->text(), p.distribucion);
        const QString dia = p.salida.toString("MM/dd/yyyy");
        const QList<LlamadaVista> busqueda = v.Llamadas("Servicios_Vincular_SelServicio2");
        QCOMPARE(busqueda.size(), 1);
        // The first service's own date goes with its time, and the day is then sent again as a
        // range from 00:00 to 23:59, all month first.
        QCOMPARE(busqueda[0].argumentos, (QStringList{"ZOL", "1001", p.fecha, dia + " 00:00", dia + " 23:59"}));
        QVERIFY(s->grdServicios->MaxRows() > 0);
        const QList<LlamadaVista> caminos = v.Llamadas("ca_Gri_Hor");
        // One call although the grid has several rows: the journey is asked for the row under the
        // cursor, not for each row listed.
        QCOMPARE(caminos.size(), 1);
        // Only the first three characters of the "Camino" cell are sent as the journey's code.
        QCOMPARE(caminos[0].argumentos,
                 (QStringList{"ZOL", I::Celda(s->grdServicios, "Camino", 1).left(3), I::Celda(s->grdServicios, "Hora", 1)}));
        QVERIFY(s->grdCaminos->MaxRows() > 1);
        v.Limpiar();
        I::Activar(*s, 2);
        // value() gives an empty default when the call or the argument is absent, so a missing
        // call shows up as a failed comparison and not as an index out of range.
        QCOMPARE(v.Llamadas("ca_Gri_Hor").value(0).argumentos.value(2), I::Celda(s->grdServicios, "Hora", 2));
    }

    // Green for the first service's seat map and company, pink for any
    // other; a pink row is refused.
    void losColoresDelPlano_data()
    {
        QTest::addColumn<QString>("empresaPlano");
        QTest::newRow("el plano de la empresa") << "ZOL";
        // The code on each row can still equal the first service's, but the company differs, so no
        // row may be green.
        QTest::newRow("el mismo codigo de otra empresa") << "RPA";
    }
    void losColoresDelPlano()
    {
        namespace I = tst_SeleccionServicioInterno;
        QFETCH(QString, empresaPlano);
        VinculosDePrueba v;
        const I::Primero p = I::UnServicioLibre(v);
        auto s = I::Abrir(v, p, empresaPlano);
        const vaSpread* g = s->grdServicios;
        int verdes = 0, rosas = 0;
        for (int f = 1; f <= g->MaxRows(); ++f) {
            // The expected colour is worked out again from the row's own seat map. With "RPA" the
            // first half is false and every row must be pink.
            const bool compatible = empresaPlano == "ZOL" && I::Celda(g, "Plano Micro", f) == p.distribucion;
            const QColor esperado = compatible ? GrillaCandidatos::ColorCompatible() : GrillaCandidatos::ColorIncompatible();
            (compatible ? verdes : rosas)++;
            // The whole row is painted, so each of its cells is checked.
            for (int c = 1; c <= g->MaxCols(); ++c)
                QCOMPARE(g->Efectivo(c, f).fondo.rgb(), esperado.rgb());
        }
        // Guards against an empty pass: with "ZOL" at least one row must be green, with "RPA"
        // none.
        QCOMPARE(verdes > 0, empresaPlano == "ZOL");
        QVERIFY(rosas > 0);
        int rosa = 0;
        // Column 1 is enough here, since the loop above has shown that a row has one colour
        // throughout. The search stops at the first pink row, and rosas > 0 ensures there is one.
        for (int f = 1; f <= g->MaxRows() && rosa == 0; ++f)
            if (g->Efectivo(1, f).fondo.rgb() == GrillaCandidatos::ColorIncompatible().rgb())
                rosa = f;
        I::Activar(*s, rosa);
        s->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"El Plano Micro del servicio seleccionado no es compatible con el plano del servicio a vincular."});
        QVERIFY(!s->GetExito());
        // The refusal is local: the server is not asked about a row whose seat map does not fit.
        QVERIFY(v.Llamadas("Servicios_Vincular_Verifica_Recorrido").isEmpty());
    }

    // A green row passes when the server's journey check lets it: no row
    // or Error 0; both dates go day first.
    // The check of the journeys answers on "&Aceptar": passed, no answer
    // (passed too), refused by its own check when another user pre-linked
    // the service meanwhile, or by a driver error (its message alone); a
    // refusal keeps the window with the row chosen.
    void aceptarConLaVerificacion_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("exito");
        QTest::newRow("el servidor acepta") << "" << true;
        QTest::newRow("sin fila") << "sin fila" << true;
        QTest::newRow("otro usuario lo pre-vincula") << "rechaza" << false;
        QTest::newRow("un error del servidor") << "error" << false;
    }
    void aceptarConLaVerificacion()
    {
        namespace I = tst_SeleccionServicioInterno;
        QFETCH(QString, respuesta);
        QFETCH(bool, exito);
        VinculosDePrueba v;
        const I::Primero p = I::UnServicioLibre(v);
        auto s = I::Abrir(v, p);
        const int fila = I::FilaDe(s->grdServicios, "1007");
        QVERIFY(fila > 0);
        QVERIFY(Usuario::Mostrar(s.get()));
        QVERIFY(Usuario::ClicCelda(s->grdServicios, 2, fila));
        // Emptied after the click on the row, so the single check counted below can only come from
        // pressing "&Aceptar".
        v.Limpiar();
        {
            // At most one of the two is filled, and both end with the block, right after the
            // press. With an empty respuesta neither is filled and the server answers by itself.
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            if (respuesta == "sin fila")
                r.emplace("Servicios_Vincular_Verifica_Recorrido", QString(), RechazoServidor::Forma::Retorno, 0);
            if (respuesta == "error")
                r.emplace("Servicios_Vincular_Verifica_Recorrido", "Otro usuario cambió el recorrido", RechazoServidor::Forma::Error);
            if (respuesta == "rechaza")
                otro.emplace("Servicios_Vincular_Verifica_Recorrido", [&] {
                    // The grid was loaded while 1007 was still unlinked, so its row stays on
                    // offer. The change arrives between the choice and the check, and only the
                    // server can notice it.
                    v.Sql("UPDATE Servicios SET VinculacionEstado = 'P' WHERE Empresa = 'ZOL' AND Servicio = '1007' AND date(Fecha) = '"
                          + p.salida.toString("yyyy-MM-dd") + "'");
                });
            QVERIFY(Usuario::Pulsar(s->cmdAceptar));
        }
        const QList<LlamadaVista> verificacion = v.Llamadas("Servicios_Vincular_Verifica_Recorrido");
        QCOMPARE(verificacion.size(), 1);
        // The first service comes before the chosen one. The form received the first date month
        // first and must send it day first. left(16) keeps "dd/MM/yyyy HH:mm", which is 10 + 1 + 5
        // characters, and drops whatever follows the minutes.
        QCOMPARE(verificacion[0].argumentos,
                 (QStringList{"ZOL", "1001", p.salida.toString("dd/MM/yyyy HH:mm"), "ZOL", "1007",
                              I::Celda(s->grdServicios, "FechaServicio", fila).left(16)}));
        QCOMPARE(s->GetExito(), exito);
        QCOMPARE(s->isVisible(), !exito);
        if (exito) {
            QCOMPARE(s->GetServicioCodigo(), QString("1007"));
            QCOMPARE(s->GetServicioEmpresa(), QString("ZOL"));
            // The form hands back the cell's full text, not the 16 characters sent to the check.
            QCOMPARE(s->GetServicioFecha(), I::Celda(s->grdServicios, "FechaServicio", fila));
            QCOMPARE(s->ServicioCalidad, I::Celda(s->grdServicios, "Cal", fila));
            QCOMPARE(s->GetServicioNroOrden2(), I::Celda(s->grdServicios, "Nro. Orden", fila));
            QVERIFY(Pruebas::TextosMostrados().isEmpty());
        } else {
            QCOMPARE(Pruebas::TextosMostrados().size(), 1);
            // The wording of the server's own refusal is left open; only the driver error has a
            // text fixed by this test.
            QVERIFY(!Pruebas::TextosMostrados()[0].isEmpty());
            if (respuesta == "error")
                QCOMPARE(Pruebas::TextosMostrados()[0], QString("Otro usuario cambió el recorrido"));
            QCOMPARE(s->grdServicios->ActiveRow(), fila);
        }
    }

    // What the search hides cannot be chosen: neither with no row shown, nor
    // the row under the cursor when the search hides it.
    void soloSeEligeUnaFilaVisible()
    {
        namespace I = tst_SeleccionServicioInterno;
        VinculosDePrueba v;
        auto s = I::Abrir(v, I::UnServicioLibre(v));
        vaSpread* g = s->grdServicios;
        const int fila = I::FilaDe(g, "1007");
        I::Activar(*s, fila);
        // The search runs on the code: "9" hides 1007 and shows another row.
        I::Teclear(g, '9');
        QCOMPARE(s->lblBusqueda->text(), QString("9"));
        bool otraVisible = false;
        for (int f = 1; f <= g->MaxRows(); ++f)
            otraVisible = otraVisible || !g->RowHidden(f);
        // With another row on view, the refusal below is due to the hidden row itself and not to
        // an empty grid.
        QVERIFY(otraVisible);
        // Puts the cursor back on the hidden row, wherever the search left it, and the next line
        // confirms that this does not show the row again.
        I::Activar(*s, fila);
        QVERIFY(g->RowHidden(fila));
        s->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No hay ningún servicio seleccionado"});
        // Drops the first message; otherwise the list compared below would hold two.
        Pruebas::LimpiarGanchos();
        // The QByteArray matters: looping over the bare literal would also type its closing zero
        // character.
        for (const char c : QByteArray("zz"))
            I::Teclear(g, c);
        s->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No hay ningún servicio seleccionado"});
        QVERIFY(!s->GetExito());
    }

    // Enter accepts and is not typed into the search; a double click on a
    // header sorts and never accepts, one on a row accepts.
    void lasTeclasYLosClics()
    {
        namespace I = tst_SeleccionServicioInterno;
        VinculosDePrueba v;
        auto s = I::Abrir(v, I::UnServicioLibre(v));
        vaSpread* g = s->grdServicios;
        s->show();
        QString codigo = "Codigo";
        const int columna = FuncionesVarias::GrillaBuscarColumna(g, codigo);
        const QString primero = I::Celda(g, "Codigo", 1);
        // Row 0 is the header.
        emit g->DblClick(columna, 0);
        // Not strictly greater, because the same row may stay first after sorting. The codes are
        // compared as text, not as numbers.
        QVERIFY(I::Celda(g, "Codigo", 1) >= primero);
        QVERIFY(s->isVisible());
        QVERIFY(v.Llamadas("Servicios_Vincular_Verifica_Recorrido").isEmpty());
        // The row is looked up again, since sorting may have moved 1007.
        I::Activar(*s, I::FilaDe(g, "1007"));
        I::Teclear(g, 13);
        QVERIFY(s->lblBusqueda->text().isEmpty());
        QVERIFY(s->GetExito());
        QCOMPARE(s->GetServicioCodigo(), QString("1007"));

        // The first form has already accepted, so the double click on a row needs a fresh one
        // whose Exito is still false.
        auto otra = I::Abrir(v, I::UnServicioLibre(v));
        otra->show();
        I::Activar(*otra, I::FilaDe(otra->grdServicios, "1007"));
        emit otra->grdServicios->DblClick(2, I::FilaDe(otra->grdServicios, "1007"));
        QVERIFY(otra->GetExito());
    }

    // The dates of a new search, the first failure only; "=" copies the
    // start date to the end date.
    void lasFechasDeUnaBusqueda_data()
    {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("horaDesde");
        QTest::addColumn<QString>("mensaje");
        // In these rows "igual" leaves a date as it stands: the start as loaded, the end as "="
        // copied it. An empty text clears the field.
        QTest::newRow("sin fecha desde") << "" << "igual" << "00:00" << "Debe ingresar una fecha válida";
        QTest::newRow("sin fecha hasta") << "igual" << "" << "00:00" << "Debe ingresar una fecha válida";
        QTest::newRow("igualadas y la hora desde despues") << "igual" << "igual" << "23:59"
                                                            << "La fecha desde debe ser anterior o igual a la fecha hasta";
        // The end hour is always 23:58, so on one same day 23:59 is refused, 23:58 is the accepted
        // limit and 23:57 passes.
        QTest::newRow("igualadas a la misma hora") << "igual" << "igual" << "23:58" << "";
        QTest::newRow("igualadas y la hora desde antes") << "igual" << "igual" << "23:57" << "";
        QTest::newRow("un dia antes") << "igual" << "antes" << "00:00" << "La fecha desde debe ser anterior o igual a la fecha hasta";
        QTest::newRow("el dia siguiente") << "igual" << "despues" << "00:00" << "";
    }
    // The dates and hours typed, "=" and "&Buscar" pressed, as the user searches.
    void lasFechasDeUnaBusqueda()
    {
        namespace I = tst_SeleccionServicioInterno;
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QString, horaDesde);
        QFETCH(QString, mensaje);
        VinculosDePrueba v;
        const I::Primero p = I::UnServicioLibre(v);
        auto s = I::Abrir(v, p);
        QVERIFY(Usuario::Mostrar(s.get()));
        // A QVERIFY that fails in here returns from the lambda only: the failure is recorded, but
        // the test goes on to its next step.
        const auto tipear = [](QWidget* campo, const QString& texto) {
            QVERIFY(Usuario::EscribirSobre(campo, texto));
            // Writing an empty text types no character, so Delete does the clearing.
            if (texto.isEmpty())
                QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Delete)));
            QVERIFY(Usuario::Tab());
        };
        // One minute short of the loaded 23:59, which leaves room for a start hour later than the
        // end on the same day.
        tipear(s->fpHoraHasta, "23:58");
        if (desde.isEmpty())
            tipear(s->fpFechaDesde, QString());
        tipear(s->fpHoraDesde, horaDesde);
        // Pressed after the start date and before the end date, because copying later would
        // overwrite the end date typed below.
        QVERIFY(Usuario::Pulsar(s->cmdIgual));
        if (hasta.isEmpty())
            tipear(s->fpFechaHasta, QString());
        if (hasta == "antes")
            tipear(s->fpFechaHasta, p.salida.date().addDays(-1).toString("dd/MM/yyyy"));
        if (hasta == "despues")
            tipear(s->fpFechaHasta, p.salida.date().addDays(1).toString("dd/MM/yyyy"));
        (void)Pruebas::TomarTextosMostrados();
        // The search made on opening is still in the record and would be counted with the one from
        // "&Buscar".
        v.Limpiar();
        QVERIFY(Usuario::Pulsar(s->cmdBuscar));
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        const QList<LlamadaVista> busqueda = v.Llamadas("Servicios_Vincular_SelServicio2");
        // A refused date stops the search before it reaches the server.
        QCOMPARE(busqueda.size(), mensaje.isEmpty() ? 1 : 0);
        // Argument 4 is the end of the range. The date was typed day first and must arrive month
        // first, one day later for "despues".
        if (!busqueda.isEmpty())
            QCOMPARE(busqueda[0].argumentos.value(4),
                     p.salida.date().addDays(hasta == "despues" ? 1 : 0).toString("MM/dd/yyyy") + " 23:58");
    }

    // Cancelling or closing leaves Exito false.
    void cancelarOCerrar()
    {
        namespace I = tst_SeleccionServicioInterno;
        VinculosDePrueba v;
        // false leaves by the cancel button, true by closing the window itself.
        for (bool marco : {false, true}) {
            auto s = I::Abrir(v, I::UnServicioLibre(v));
            // windowHandle() is null until the window has been created, and without showing the
            // form the isVisible check below would prove nothing.
            s->show();
            // A row that could be accepted is under the cursor, so Exito stays false because of
            // the way out and not for lack of a choice.
            I::Activar(*s, I::FilaDe(s->grdServicios, "1007"));
            if (marco)
                s->windowHandle()->close();
            else
                s->cmdCancelar->click();
            QVERIFY(!s->isVisible());
            QVERIFY(!s->GetExito());
        }
    }
};
ZOLM_PRUEBA(PruebaSeleccionServicio)
#include "tst_SeleccionServicio.moc"

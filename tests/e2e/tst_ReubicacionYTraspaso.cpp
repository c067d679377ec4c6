// A sold service given a bus with another seat map from the services board
// (the assignment opens the reseating, where the passenger whose seat the
// new map lacks is dragged onto a free one), then two passengers of another
// service of its day transferred onto it: every passenger of both ends on
// one seat of its service's map, no seat taken twice over a stretch.

#include "Pruebas.h"

#include "../seats/PasajerosDePrueba.h"
#include "../services/OperacionesDePrueba.h"
#include "fleet/frmMicrosAsignar.h"
#include "platform/Modal.h"
#include "seats/transfer/frmServiciosAsignarMenor2.h"

using namespace PasajerosDePrueba;

namespace {

// A ZOL service of map 1 on sale days ahead, with no bus, no return and
// nothing locked or in sale, whose journey has five stops or more and which
// shares day and journey with another service in the same state.
QString Libre(const QString& alias)
{
    return QString("s.Empresa = 'ZOL' AND s.Estado = 'AC' AND s.Interno IS NULL AND s.VueltaId IS NULL"
                   " AND s.VinculacionEstado = '' AND s.Refuerzo = 0 AND s.Recorrido IS NOT NULL"
                   " AND s.Fecha >= " + Pruebas::AhoraSql(4) +
                   " AND s.ServicioId NOT IN (SELECT ServicioId FROM ServiciosBloqueos)"
                   " AND s.ServicioId NOT IN (SELECT ServicioId FROM ServiciosButacasEnVenta)")
        .replace("s.", alias + ".");
}

// Passengers seated on the same seat of a service over overlapping stretches,
// or on a seat its service's map does not have.
QString Conflictos(SesionOperaciones& s, const QString& servicios)
{
    const QString orden = "(SELECT r.Orden FROM RecorridosParadas r JOIN Servicios x ON x.Recorrido = r.Recorrido"
                          " WHERE x.ServicioId = %1.ServicioId AND r.Parada = %1.%2)";
    const QString solapados =
        "SELECT coalesce(group_concat(a.Numero || '/' || b.Numero), '') FROM ServiciosPasajeros a JOIN ServiciosPasajeros b"
        " ON b.ServicioId = a.ServicioId AND b.Butaca = a.Butaca AND b.PasajeroId > a.PasajeroId"
        " WHERE a.ServicioId IN (" + servicios + ") AND a.Butaca > 0"
        " AND " + orden.arg("a", "ParadaOrigen") + " < " + orden.arg("b", "ParadaDestino")
        + " AND " + orden.arg("b", "ParadaOrigen") + " < " + orden.arg("a", "ParadaDestino");
    const QString fuera = "SELECT coalesce(group_concat(p.Numero), '') FROM ServiciosPasajeros p JOIN Servicios s ON s.ServicioId = p.ServicioId"
                          " WHERE p.ServicioId IN (" + servicios + ") AND p.Butaca > 0 AND NOT EXISTS (SELECT 1"
                          " FROM DistribucionesButacas d WHERE d.Empresa = s.Empresa AND d.Distribucion = s.Distribucion"
                          " AND trim(d.Texto) = CAST(p.Butaca AS TEXT))";
    return s.Valor(solapados) + "|" + s.Valor(fuera);
}

} // namespace

class PruebaReubicacionYTraspaso : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Plataforma::Arrastre::Cancelar(); }

    void unMicroConOtroPlanoYDespuesUnTraspaso()
    {
        SesionOperaciones s;
        const QString par = s.Valor("SELECT s.ServicioId || ' ' || o.ServicioId FROM Servicios s JOIN Servicios o"
                                    " ON o.Empresa = s.Empresa AND o.Recorrido = s.Recorrido AND date(o.Fecha) = date(s.Fecha)"
                                    " AND o.ServicioId <> s.ServicioId AND " + Libre("o")
                                    + " WHERE s.Distribucion = 1 AND " + Libre("s")
                                    + " AND (SELECT count(*) FROM RecorridosParadas r WHERE r.Recorrido = s.Recorrido) >= 5"
                                      " ORDER BY s.Fecha, s.Servicio LIMIT 1");
        QVERIFY2(!par.isEmpty(), "no pair of free services in the demo");
        const int uno = par.section(' ', 0, 0).toInt();
        const int dos = par.section(' ', 1, 1).toInt();
        // Seat 50 is not on the 44-seat map; the standing passenger has no seat.
        Poblar(s, uno, {{"B", 61001, 61001, 1, 0, 1, 5}, {"B", 61002, 61001, 2, 0, 1, 3}, {"R", 61003, 61003, 3, 0, 2, 5},
                        {"B", 61004, 61004, 50, 0, 1, 4}, {"B", 61005, 61005, 0, 0, 1, 5}});
        Poblar(s, dos, {{"B", 62001, 62001, 1, 0, 1, 5}, {"B", 62002, 62001, 2, 0, 2, 4}, {"B", 62003, 62003, 3, 0, 1, 2}});
        const Clave c1 = ClaveDe(s, uno);
        const Clave c2 = ClaveDe(s, dos);

        auto t = s.Tablero();
        BuscarServicioTablero(*t, c1.Codigo, c1.Salida.date());
        QVERIFY(EnfocarServicio(*t, c1.Codigo));
        Pruebas::LimpiarGanchos();
        for (int i = 0; i < 6; ++i)
            Plataforma::GanchoMensajes::Responder(vb::vbYes);

        // The bus of map 2 in the assignment; the reseating it opens.
        QString interno;
        bool reubicado = false;
        Plataforma::GanchoModal::Guionar("frmMicrosAsignar", [&](QWidget* w) {
            auto* d = static_cast<frmMicrosAsignar*>(w);
            vaSpread* g = d->Gr_MaeMic;
            for (int f = 1; f <= g->MaxRows() && interno.isEmpty(); ++f) {
                g->SetActiveCell(1, f);
                // A free bus (no colour of a state) of map 2.
                if (!g->Efectivo(1, f).fondo.isValid() && g->GetText(5, f).startsWith("002"))
                    interno = g->GetText(1, f).trimmed();
            }
            d->B_Agregar->click();
        });
        Plataforma::GanchoModal::Guionar("frmServiciosAsignarMenor2", [&](QWidget* w) {
            auto* r = static_cast<frmServiciosAsignarMenor2*>(w);
            TableroPasajeros& b = *r->Tablero;
            QCOMPARE(r->NuevaDistribucion.left(3).toInt(), 2);
            for (int numero : {61001, 61002, 61003, 61005})
                QCOMPARE(b.Items[Indice(b, numero)].Servicio, 2);
            QCOMPARE(b.Items[Indice(b, 61004)].Servicio, 1);
            Tomar(b, 61004);
            Soltar(b, b.grdServicio1, b.grdServicio2, Fila(b, b.grdServicio2, 20), 2);
            QCOMPARE(b.Items[Indice(b, 61004)].Butaca, 20);
            r->cmdAceptar->click();
            reubicado = r->Exito;
        });
        t->AsignarUnidades();
        QVERIFY(!interno.isEmpty());
        QVERIFY(reubicado);
        QVERIFY(Pruebas::TextosMostrados().contains("Los cambios fueron realizados con éxito"));
        QCOMPARE(s.Valor(QString("SELECT Distribucion || ' ' || EmpresaInterno || Interno FROM Servicios WHERE ServicioId = %1").arg(uno)),
                 "2 ZOL" + interno);
        QCOMPARE(s.Valor(QString("SELECT Butaca FROM ServiciosPasajeros WHERE Numero = 61004")), QString("20"));
        const QString bloqueos = QString("SELECT count(*) FROM ServiciosBloqueos WHERE ServicioId IN (%1, %2)").arg(uno).arg(dos);
        QCOMPARE(s.Valor(bloqueos), QString("0"));

        // Two passengers of the other service onto it.
        BuscarServicioTablero(*t, c1.Codigo, c1.Salida.date());
        QVERIFY(EnfocarServicio(*t, c1.Codigo));
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoModal::Guionar("frmServiciosRevolearSel", [&](QWidget* w) {
            auto* sel = static_cast<frmServiciosRevolearSel*>(w);
            for (int f = 1; f <= sel->grdServicios->MaxRows(); ++f)
                if (FuncionesVarias::GrillaDatoLeer(sel->grdServicios, "Codigo", f).value_or("").trimmed() == c2.Codigo)
                    sel->grdServicios->SetActiveCell(1, f);
            sel->cmdAceptar->click();
        });
        bool traspasado = false;
        Plataforma::GanchoModal::Guionar("frmServiciosRevolear2", [&](QWidget* w) {
            auto* v = static_cast<frmServiciosRevolear2*>(w);
            TableroPasajeros& b = *v->Tablero;
            QCOMPARE(b.PlanoServicio1->Codigo, QString("2"));
            v->cmdSeleccionar->click();
            QCOMPARE(v->ServicioCodigo2, c2.Codigo);
            // 62001 onto seat 30; 62002 onto seat 1, taken: refused; then onto seat 31.
            Tomar(b, 62001);
            Soltar(b, b.grdServicio2, b.grdServicio1, Fila(b, b.grdServicio1, 30), 2);
            Tomar(b, 62002);
            Soltar(b, b.grdServicio2, b.grdServicio1, Fila(b, b.grdServicio1, 1), 2);
            QCOMPARE(b.Items[Indice(b, 62002)].Servicio, 2);
            Tomar(b, 62002);
            Soltar(b, b.grdServicio2, b.grdServicio1, Fila(b, b.grdServicio1, 31), 2);
            QCOMPARE(b.Items[Indice(b, 62001)].Butaca, 30);
            QCOMPARE(b.Items[Indice(b, 62002)].Butaca, 31);
            v->cmdAceptar->click();
            traspasado = !v->isVisible();
        });
        t->ReubicarPasajeros();
        QVERIFY(traspasado);
        QVERIFY(Pruebas::TextosMostrados().contains("Los cambios fueron realizados con éxito"));
        QCOMPARE(s.Valor(QString("SELECT group_concat(Numero || ':' || Butaca) FROM (SELECT Numero, Butaca FROM ServiciosPasajeros"
                                 " WHERE ServicioId = %1 ORDER BY Numero)").arg(uno)),
                 QString("61001:1,61002:2,61003:3,61004:20,61005:0,62001:30,62002:31"));
        QCOMPARE(s.Valor(QString("SELECT group_concat(Numero) FROM ServiciosPasajeros WHERE ServicioId = %1").arg(dos)),
                 QString("62003"));
        QCOMPARE(Conflictos(s, QString("%1, %2").arg(uno).arg(dos)), QString("|"));
        QCOMPARE(s.Valor(bloqueos), QString("0"));
    }
};

ZOLM_PRUEBA(PruebaReubicacionYTraspaso)

#include "tst_ReubicacionYTraspaso.moc"

// The linking of two demo services of one journey and seat map: the choice
// and lock of service 2, the seats in conflict, the permission and conflict
// rules of the presses, reseating and the waste bin until no conflict is
// left, the free seats given by click, and the two saves.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "PasajerosServicio.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "VinculosDePrueba.h"
#include "linking/prelink/frmServiciosVincularSel.h"
#include "linking/link/frmServiciosVincular.h"
#include "platform/Arrastre.h"
#include "platform/Modal.h"

namespace {
namespace tst_ServiciosVincularInterno {

namespace P = PasajerosDePrueba;

const QString kConflicto = "Existen Butacas entre el Servicio 2 y el Servicio 1 en conflicto. Para utilizar el Servicio 2 debe "
                           "resolver la/s butaca/s en conflicto.";

// Seat 5 is sold on both; service 1 also uses 1 and 2, service 2 uses 6.
QList<P::Pasajero> Uno() { return {{"B", 101, 10, 1, 0, 1, 3}, {"B", 102, 11, 2, 0, 2, 5}, {"B", 103, 12, 5, 0, 1, 2}}; }
QList<P::Pasajero> Dos() { return {{"B", 601, 60, 5, 0, 3, 5}, {"B", 602, 61, 6, 0, 1, 5}}; }

struct Vinculo {
    VinculosDePrueba v;
    P::Clave uno, dos;
    std::unique_ptr<frmServiciosVincular> w;
    TableroPasajeros* t = nullptr;

    explicit Vinculo(bool permiso = true, const QList<P::Pasajero>& p1 = Uno(), const QList<P::Pasajero>& p2 = Dos())
    {
        for (int id : {P::kServicio, P::kOtro})
            v.Sql(QString("UPDATE Servicios SET VinculacionEstado = '', VinculadoId = NULL WHERE ServicioId = %1").arg(id));
        P::Poblar(v, P::kServicio, p1);
        P::Poblar(v, P::kOtro, p2);
        uno = P::ClaveDe(v, P::kServicio);
        dos = P::ClaveDe(v, P::kOtro);
        TableroPasajeros::BloquearServicio(v.app, true, uno.Empresa, uno.Codigo, uno.Salida, "PRV");
        w = std::make_unique<frmServiciosVincular>();
        w->ServicioEmpresa1 = uno.Empresa;
        w->ServicioCodigo1 = uno.Codigo;
        w->ServicioFecha1 = uno.Llamada();
        w->ServicioCalidad1 = uno.Calidad;
        w->ServicioNroOrden1 = "7";
        w->PermisoRevoleo = permiso;
        t = w->Tablero;
        w->Cargar();
        v.Limpiar();
    }

    // Service 2 chosen in the picker.
    void Elegir()
    {
        const QString codigo = dos.Codigo;
        Plataforma::GanchoModal::Guionar("frmServiciosVincularSel", [codigo](QWidget* ventana) {
            auto* sel = static_cast<frmServiciosVincularSel*>(ventana);
            QVERIFY(Usuario::Mostrar(sel));
            int fila = 0;
            for (int f = 1; f <= sel->grdServicios->MaxRows() && !fila; ++f)
                if (FuncionesVarias::GrillaDatoLeer(sel->grdServicios, "Codigo", f).value_or("").trimmed() == codigo)
                    fila = f;
            QVERIFY2(fila > 0, qPrintable(codigo));
            QVERIFY(Usuario::ClicCelda(sel->grdServicios, 2, fila));
            QVERIFY(Usuario::Pulsar(sel->cmdAceptar));
        });
        Aceptar(w->cmdSeleccionar);
    }
    // A button of the window pressed with the mouse.
    void Aceptar(QAbstractButton* boton = nullptr)
    {
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Pulsar(boton ? boton : w->cmdAceptar));
    }
    int Bloqueos(int id) { return v.Valor(QString("SELECT count(*) FROM ServiciosBloqueos WHERE ServicioId = %1").arg(id)).toInt(); }
    // Every free seat of a side given to it by a click.
    void DarLibres(int lado)
    {
        for (vaSpread* g : {lado == 1 ? t->grdGrillaSuperior1 : t->grdGrillaSuperior2,
                            lado == 1 ? t->grdGrillaInferior1 : t->grdGrillaInferior2})
            for (int r = 1; r <= g->MaxRows(); ++r)
                for (int c = 1; c <= g->MaxCols(); ++c)
                    if (g->Efectivo(c, r).fondo.rgb() == frmServiciosVincular::ColorLibre.rgb()
                        && !g->GetText(c, r).trimmed().isEmpty()) {
                        g->SetActiveCell(c, r);
                        w->SeleccionarButacas(g, lado);
                    }
    }
};

// A click on a passenger grid cell with the mouse.
void Clic(GrillaPasajeros* g, int fila, int col, Qt::MouseButton boton = Qt::LeftButton)
{
    const QPoint punto = g->RectCelda(fila, col).center();
    QVERIFY(Usuario::Mostrar(g));
    QVERIFY(boton == Qt::RightButton ? Usuario::ClicDerecho(g, punto) : Usuario::Clic(g, punto));
}

} // namespace tst_ServiciosVincularInterno
} // namespace

class PruebaServiciosVincular : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A drag a test left under way goes with its window.
    void cleanup() { Plataforma::Arrastre::Cancelar(); }

    // Service 2 locked and loaded; a seat both use is red on both maps, the
    // ones only the other uses cyan; service 2's maps wait for the conflicts.
    void conflictosPorButaca()
    {
        namespace I = tst_ServiciosVincularInterno;
        namespace P = PasajerosDePrueba;
        I::Vinculo x;
        QCOMPARE(x.w->windowTitle(), QString("Vinculación de Servicios"));
        QVERIFY(!x.w->HayConflictos);
        x.Elegir();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{I::kConflicto});
        QVERIFY(x.w->HayConflictos);
        QCOMPARE(x.Bloqueos(P::kOtro), 1);
        QCOMPARE(P::ColorButaca(*x.t, 1, 5), frmServiciosVincular::ColorConflicto);
        QCOMPARE(P::ColorButaca(*x.t, 2, 5), frmServiciosVincular::ColorConflicto);
        QCOMPARE(P::ColorButaca(*x.t, 2, 1), frmServiciosVincular::ColorOtroServicio);
        QCOMPARE(P::ColorButaca(*x.t, 1, 6), frmServiciosVincular::ColorOtroServicio);
        QVERIFY(!x.t->grdGrillaSuperior2->isEnabled());
        QVERIFY(x.w->ButacaEnConflicto(2, "5"));
        QVERIFY(!x.w->ButacaEnConflicto(2, "6"));
        // Conflicts are by seat: service 1 holds seat 5 only from stop 1 to 2,
        // service 2 from stop 3 on. While any remains, no pre-link is stored.
        x.Aceptar();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{I::kConflicto});
        QVERIFY(x.v.Llamadas("Servicios_Vinculacion_Alta").isEmpty());
        QVERIFY(Usuario::CajaDeCierre(x.w.get()));
        QCOMPARE(x.Bloqueos(P::kOtro), 0);
    }

    // Without the permission, a click says so once; with it, only a seat in
    // conflict may be pressed.
    void reglasDeLasPresiones()
    {
        namespace I = tst_ServiciosVincularInterno;
        namespace P = PasajerosDePrueba;
        {
            I::Vinculo x(false);
            x.Elegir();
            (void)Pruebas::TomarTextosMostrados();
            const ItemTablero& it = x.t->Items[P::Indice(*x.t, 101)];
            I::Clic(x.t->grdServicio1, x.t->FilaDeItem(it), it.ColumnaDesde);
            QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"No posee permisos para Reubicar Pasajeros."});
        }
        I::Vinculo x;
        x.Elegir();
        // A click finds its cell on a laid-out grid.
        x.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(x.w.get()));
        (void)Pruebas::TomarTextosMostrados();
        const ItemTablero& libre = x.t->Items[P::Indice(*x.t, 101)];
        I::Clic(x.t->grdServicio1, x.t->FilaDeItem(libre), libre.ColumnaDesde);
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Solo puede reubicar butacas en conflicto."});
        const ItemTablero& enConflicto = x.t->Items[P::Indice(*x.t, 103)];
        I::Clic(x.t->grdServicio1, x.t->FilaDeItem(enConflicto), enConflicto.ColumnaDesde);
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList());
        // A passenger of service 2 does not go onto service 1.
        P::Tomar(*x.t, 601);
        P::Soltar(*x.t, x.t->grdServicio2, x.t->grdServicio1, P::Fila(*x.t, x.t->grdServicio1, 20), 2);
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"No se pueden traspasar butacas del servicio seleccionado originalmente"});
    }

    // Reseating the conflict away frees service 2's maps; the seats are then
    // given by click, and the pre-link stores the moves and the two lists.
    void resolverYGuardar()
    {
        namespace I = tst_ServiciosVincularInterno;
        namespace P = PasajerosDePrueba;
        I::Vinculo x;
        x.Elegir();
        (void)Pruebas::TomarTextosMostrados();
        QVERIFY(!x.w->HayMovimientos());
        P::Tomar(*x.t, 601);
        P::Soltar(*x.t, x.t->grdServicio2, x.t->grdServicio2, P::Fila(*x.t, x.t->grdServicio2, 10), 2);
        QVERIFY(!x.w->HayConflictos);
        QVERIFY(x.t->grdGrillaSuperior2->isEnabled());
        QVERIFY(x.w->HayMovimientos());
        QCOMPARE(P::ColorButaca(*x.t, 1, 10), frmServiciosVincular::ColorOtroServicio);
        QCOMPARE(P::ColorButaca(*x.t, 1, 5).rgb() == frmServiciosVincular::ColorConflicto.rgb(), false);
        // Free seats left: refused.
        x.Aceptar();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Existen butacas sin seleccionar en el Servicio 1."});
        // A click gives a seat and takes it back.
        vaSpread* g = x.t->grdGrillaSuperior1;
        const clsButaca* b = x.t->PlanoServicio1->Butacas().Item("20");
        g->SetActiveCell(b->Columna, b->Fila);
        x.w->SeleccionarButacas(g, 1);
        QCOMPARE(P::ColorButaca(*x.t, 1, 20), frmServiciosVincular::ColorSeleccionada);
        QCOMPARE(P::ColorButaca(*x.t, 2, 20), frmServiciosVincular::ColorOtroServicio);
        g->SetActiveCell(b->Columna, b->Fila);
        x.w->SeleccionarButacas(g, 1);
        QCOMPARE(P::ColorButaca(*x.t, 1, 20), frmServiciosVincular::ColorLibre);
        QCOMPARE(P::ColorButaca(*x.t, 2, 20), frmServiciosVincular::ColorLibre);
        x.DarLibres(1);
        QVERIFY(!x.w->HayButacasSinSeleccionar(1));
        QVERIFY(!x.w->HayButacasSinSeleccionar(2));
        QCOMPARE(x.w->ListaButacasAsignadas(1), QString("006010"));

        // The pre-link refused after the moves were stored: the second try
        // sends only the pre-link.
        auto rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Servicios_Vinculacion_Alta"),
                                                         QStringLiteral("El servicio 2 ya está vinculado"));
        x.v.Limpiar();
        x.Aceptar();
        QCOMPARE(rechazo->Rechazadas(), 1);
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"El servicio 2 ya está vinculado"});
        QCOMPARE(x.v.Llamadas("Servicios_Revoleo_Alta3").size(), 1);
        QCOMPARE(x.v.Llamadas("Servicios_Revoleo_Alta3")[0].argumentos.last(), QString("1"));
        QCOMPARE(x.v.Valor("SELECT Butaca FROM ServiciosPasajeros WHERE Numero = 601"), QString("10"));
        rechazo.reset();
        x.v.Limpiar();
        x.Aceptar();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Pre-Vinculación Exitosa."});
        QVERIFY(x.v.Llamadas("Servicios_Revoleo_Alta3").isEmpty());
        const QList<LlamadaVista> alta = x.v.Llamadas("Servicios_Vinculacion_Alta");
        QCOMPARE(alta.size(), 1);
        QCOMPARE(alta[0].argumentos.mid(0, 7), (QStringList{x.uno.Empresa, x.uno.Codigo, x.uno.Llamada(), x.dos.Codigo,
                                                           x.dos.Llamada(), "RET001", "SUPERV"}));
        QCOMPARE(alta[0].argumentos[7], QString("006010"));
        QVERIFY(x.w->GetExito());
        QVERIFY(!x.w->isVisible());
        QCOMPARE(x.v.Valor(QString("SELECT VinculacionEstado FROM Servicios WHERE ServicioId = %1").arg(P::kOtro)), QString("P"));
        QCOMPARE(x.Bloqueos(P::kOtro), 0);
    }

    // The server refuses the save (the moves with an error, or in a
    // passenger's row; the pre-link with an error; another user who
    // pre-linked service 2 meanwhile): its message alone, the window open;
    // refused moves leave the passengers where they were, a refused pre-link
    // leaves service 2 free (the moves before it stored); the next
    // "&Aceptar" stores the rest.
    void unaGrabacionRechazada_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<bool>("movidos");   // the moves stored before the refusal
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("los movimientos") << "Servicios_Revoleo_Alta3" << false << "Otro usuario vendió la butaca 10";
        QTest::newRow("una fila de los movimientos") << "Servicios_Revoleo_Tmp_Ins2" << false << "Otro usuario vendió la butaca 10";
        QTest::newRow("la pre-vinculación") << "Servicios_Vinculacion_Alta" << true << "Otro usuario vendió la butaca 10";
        QTest::newRow("otro usuario pre-vincula el servicio 2") << "" << true << "";
    }
    void unaGrabacionRechazada()
    {
        namespace I = tst_ServiciosVincularInterno;
        namespace P = PasajerosDePrueba;
        QFETCH(QString, procedimiento);
        QFETCH(bool, movidos);
        QFETCH(QString, mensaje);
        I::Vinculo x;
        x.Elegir();
        (void)Pruebas::TomarTextosMostrados();
        P::Tomar(*x.t, 601);
        P::Soltar(*x.t, x.t->grdServicio2, x.t->grdServicio2, P::Fila(*x.t, x.t->grdServicio2, 10), 2);
        x.DarLibres(1);
        const QString butaca601 = x.v.Valor("SELECT Butaca FROM ServiciosPasajeros WHERE Numero = 601");
        const QString estado = QString("SELECT coalesce(VinculacionEstado, '') FROM Servicios WHERE ServicioId = %1").arg(P::kOtro);
        const QString estadoAntes = x.v.Valor(estado);
        {
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            if (procedimiento.isEmpty()) {
                otro.emplace("Servicios_Vinculacion_Alta", [&] {
                    x.v.Sql(QString("UPDATE Servicios SET VinculacionEstado = 'P' WHERE ServicioId = %1").arg(P::kOtro));
                });
            } else {
                r.emplace(procedimiento, mensaje, RechazoServidor::Forma::Error);
            }
            x.Aceptar();
            if (r)
                QVERIFY(r->Rechazadas() > 0);
        }
        const QStringList mostrados = Pruebas::TomarTextosMostrados();
        QCOMPARE(mostrados.size(), 1);
        if (!mensaje.isEmpty())
            QCOMPARE(mostrados.first(), mensaje);
        QVERIFY(x.w->isVisible());
        QVERIFY(!x.w->GetExito());
        QCOMPARE(x.v.Valor("SELECT Butaca FROM ServiciosPasajeros WHERE Numero = 601"), movidos ? QString("10") : butaca601);
        if (procedimiento.isEmpty())
            return;
        QCOMPARE(x.v.Valor(estado), estadoAntes);
        QCOMPARE(x.w->HayMovimientos(), !movidos);
        x.Aceptar();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Pre-Vinculación Exitosa."});
        QCOMPARE(x.v.Valor("SELECT Butaca FROM ServiciosPasajeros WHERE Numero = 601"), QString("10"));
        QCOMPARE(x.v.Valor(estado), QString("P"));
    }

    // Through the waste bin and back to its own seat is no move; to another
    // seat it is, though the last placement came from the bin.
    void movimientosPorLaPapelera()
    {
        namespace I = tst_ServiciosVincularInterno;
        namespace P = PasajerosDePrueba;
        I::Vinculo x;
        x.Elegir();
        (void)Pruebas::TomarTextosMostrados();
        P::Tomar(*x.t, 103);
        x.t->picPapelera_DragDrop(x.t->grdServicio1);
        QCOMPARE(x.t->Papelera.size(), 1);
        QVERIFY(x.w->HayMovimientos());
        x.t->chkRespetarUbicacion->setChecked(true);
        P::Soltar(*x.t, x.t->picPapelera, x.t->grdServicio1, P::Fila(*x.t, x.t->grdServicio1, 5), 2);
        QVERIFY(x.t->Papelera.isEmpty());
        QCOMPARE(x.t->Items[P::Indice(*x.t, 103)].Butaca, 5);
        QVERIFY(!x.w->HayMovimientos());
        QVERIFY(x.w->HayConflictos);
        // Reseated to 9, then through the bin again onto seat 9.
        P::Tomar(*x.t, 103);
        P::Soltar(*x.t, x.t->grdServicio1, x.t->grdServicio1, P::Fila(*x.t, x.t->grdServicio1, 9), 2);
        QVERIFY(!x.w->HayConflictos);
        QVERIFY(x.w->HayMovimientos());
    }

    // Choosing service 2 again: the one held goes only when the new one
    // differs; cancelling the picker keeps the conflicts as they were.
    void elegirDeNuevo()
    {
        namespace I = tst_ServiciosVincularInterno;
        namespace P = PasajerosDePrueba;
        I::Vinculo x;
        x.Elegir();
        (void)Pruebas::TomarTextosMostrados();
        Plataforma::GanchoModal::Guionar("frmServiciosVincularSel", [](QWidget* v) {
            QVERIFY(Usuario::Mostrar(v));
            QVERIFY(Usuario::Pulsar(static_cast<frmServiciosVincularSel*>(v)->cmdCancelar));
        });
        x.Aceptar(x.w->cmdSeleccionar);
        QVERIFY(x.w->HayConflictos);
        QVERIFY(!x.t->grdGrillaSuperior2->isEnabled());
        x.v.Limpiar();
        x.Elegir();
        QVERIFY(x.v.Llamadas("Servicios_DesBloquear2").isEmpty());
        QCOMPARE(x.v.Llamadas("Servicios_Bloquear_Asignacion2").size(), 1);
        QCOMPARE(x.Bloqueos(P::kOtro), 1);
        QVERIFY(x.w->HayConflictos);
    }
};

ZOLM_PRUEBA(PruebaServiciosVincular)

#include "tst_ServiciosVincular.moc"

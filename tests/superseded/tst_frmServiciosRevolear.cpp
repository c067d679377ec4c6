// The earlier transfer and bus-change windows: the table of options that
// makes each earlier window out of the current one, and both windows opened
// by their own names on demo services, moving passengers and saving through
// their own calls, after which every passenger is on exactly one seat.

#include <QLabel>
#include <QMetaProperty>
#include <QPushButton>

#include "../planning/Capturas.h"
#include "AplicacionEnServidor.h"
#include "PasajerosServicio.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "app/Llamada.h"
#include "platform/Modal.h"
#include "seats/transfer/frmServiciosAsignarMenor2.h"
#include "seats/transfer/frmServiciosRevolear2.h"
#include "seats/transfer/frmServiciosRevolearSel.h"
#include "superseded/seats/VariantesAsientos.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

using namespace PasajerosDePrueba;

namespace tst_frmServiciosRevolearInterno {

// Passengers of service 1 (seat 1 full over two legs, seat 2 partial, a
// reservation, a standing passenger) and of service 2.
QList<Pasajero> Uno()
{
    return {{"B", 101, 10, 1, 0, 1, 3}, {"B", 102, 10, 1, 0, 3, 5}, {"B", 103, 11, 2, 0, 2, 3},
            {"R", 201, 20, 3, 0, 1, 5}, {"B", 401, 12, 0, 0, 1, 5}};
}
QList<Pasajero> Dos() { return {{"B", 601, 60, 5, 0, 1, 4}, {"R", 701, 70, 7, 0, 2, 5}}; }

// Passengers of the services that are not on exactly one seat: a number
// held twice or not at all, or two passengers on one seat over a common leg.
template <class Sesion>
QStringList FueraDeLugar(Sesion& a, const QList<int>& servicios, int esperados)
{
    QStringList ids;
    for (int s : servicios)
        ids << QString::number(s);
    const QString en = ids.join(',');
    QStringList fallas;
    const int total = a.servidor.ConsultarSql("SELECT count(*) FROM ServiciosPasajeros WHERE ServicioId IN (" + en + ")").toInt();
    if (total != esperados)
        fallas << QStringLiteral("%1 pasajeros, se esperaban %2").arg(total).arg(esperados);
    const QString repetidos = a.servidor.ConsultarSql(
        "SELECT coalesce(group_concat(Numero), '') FROM (SELECT Tipo, Numero FROM ServiciosPasajeros WHERE ServicioId IN (" + en
        + ") GROUP BY Tipo, Numero HAVING count(*) > 1)");
    if (!repetidos.isEmpty())
        fallas << "repetidos: " + repetidos;
    const QString orden = QStringLiteral("(SELECT r.Orden FROM RecorridosParadas r JOIN Servicios s ON s.Recorrido = r.Recorrido"
                                         " WHERE s.ServicioId = %1.ServicioId AND r.Parada = %1.%2)");
    const QString juntos = a.servidor.ConsultarSql(
        "SELECT coalesce(group_concat(a.Numero || '/' || b.Numero), '') FROM ServiciosPasajeros a JOIN ServiciosPasajeros b"
        " ON b.ServicioId = a.ServicioId AND b.Butaca = a.Butaca AND b.rowid > a.rowid"
        " WHERE a.Butaca > 0 AND a.ServicioId IN (" + en + ")"
        " AND " + orden.arg("a", "ParadaOrigen") + " < " + orden.arg("b", "ParadaDestino")
        + " AND " + orden.arg("b", "ParadaOrigen") + " < " + orden.arg("a", "ParadaDestino"));
    if (!juntos.isEmpty())
        fallas << "en la misma butaca: " + juntos;
    return fallas;
}

// The earlier transfer window opened by its name on service 1, which its
// caller has locked for the transfer.
struct TraspasoAnterior {
    AplicacionEnServidor a;
    Clave uno;
    std::unique_ptr<Ventana> v;
    frmServiciosRevolear2* w = nullptr;
    TableroPasajeros* t = nullptr;

    explicit TraspasoAnterior(bool bloquearUno = true)
    {
        a.app.Usuario = QStringLiteral("SUPERV");
        Poblar(a, kServicio, Uno());
        Poblar(a, kOtro, Dos());
        uno = ClaveDe(a, kServicio);
        if (bloquearUno)
            TableroPasajeros::BloquearServicio(a.app, true, uno.Empresa, uno.Codigo, uno.Salida, "TRP");
        v = RegistroVentanas::Crear("frmServiciosRevolear");
        w = qobject_cast<frmServiciosRevolear2*>(v.get());
        if (!w)
            return;
        v->Fijar("ServicioEmpresa1", uno.Empresa)
            .Fijar("ServicioCodigo1", uno.Codigo)
            .Fijar("ServicioFecha1", uno.Llamada())
            .Fijar("ServicioCalidad1", uno.Calidad);
        t = w->Tablero;
    }
    void Elegir(int servicioId)
    {
        const Clave c = ClaveDe(a, servicioId);
        Plataforma::GanchoModal::Guionar("frmServiciosRevolearSel", [c](QWidget* ventana) {
            auto* sel = static_cast<frmServiciosRevolearSel*>(ventana);
            QVERIFY(::Usuario::Mostrar(sel));
            int fila = 0;
            for (int f = 1; f <= sel->grdServicios->MaxRows() && !fila; ++f)
                if (FuncionesVarias::GrillaDatoLeer(sel->grdServicios, "Codigo", f).value_or("").trimmed() == c.Codigo)
                    fila = f;
            QVERIFY2(fila > 0, qPrintable(c.Codigo));
            QVERIFY(::Usuario::ClicCelda(sel->grdServicios, 1, fila));
            QVERIFY(::Usuario::Pulsar(sel->cmdAceptar));
        });
        QVERIFY(::Usuario::Mostrar(w));
        QVERIFY(::Usuario::Pulsar(w->cmdSeleccionar));
    }
    QString Donde(int numero)
    {
        return a.servidor.ConsultarSql(
            QStringLiteral("SELECT ServicioId || ' ' || Butaca FROM ServiciosPasajeros WHERE Numero = %1").arg(numero));
    }
};

} // namespace tst_frmServiciosRevolearInterno

using namespace tst_frmServiciosRevolearInterno;

class PruebaVariantesAsientos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every earlier window is the current one of its job, named as the
    // earlier one, with options that the current window declares and that
    // change what it does by default.
    void cadaVarianteSobreSuVentanaActual()
    {
        AplicacionEnServidor a;
        QVERIFY(!VariantesAsientos::Todas().isEmpty());
        for (const VariantesAsientos::Variante& var : VariantesAsientos::Todas()) {
            const QString que = QString::fromLatin1(var.Clase);
            QVERIFY2(RegistroVentanas::Construida(var.Clase), qPrintable(que));
            QVERIFY2(RegistroVentanas::Construida(var.Base), qPrintable(que + " sobre " + var.Base));
            const std::unique_ptr<Ventana> variante = RegistroVentanas::Crear(var.Clase);
            const std::unique_ptr<Ventana> actual = RegistroVentanas::Crear(var.Base);
            QVERIFY2(variante && actual, qPrintable(que));
            QCOMPARE(variante->objectName(), que);
            QCOMPARE(QString::fromLatin1(variante->metaObject()->className()), QString::fromLatin1(var.Base));
            for (const VariantesAsientos::Opcion& o : var.Opciones) {
                const QString opcion = que + "." + o.Propiedad;
                QVERIFY2(actual->metaObject()->indexOfProperty(o.Propiedad) >= 0, qPrintable(opcion + " no es de la ventana"));
                QVERIFY2(variante->property(o.Propiedad) == o.Valor, qPrintable(opcion));
                QVERIFY2(actual->property(o.Propiedad) != o.Valor, qPrintable(opcion + " es lo que la ventana ya hace"));
            }
        }
    }
};

class PruebaServiciosRevolear : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both ways between the services, then "Aceptar": the earlier apply
    // call takes the batch, the window closes and both services keep every
    // passenger on exactly one seat.
    void traspasarYGrabar()
    {
        TraspasoAnterior x;
        QVERIFY(x.w);
        QVERIFY(x.v->Cargar());
        x.Elegir(kOtro);
        TableroPasajeros& t = *x.t;
        QCOMPARE(t.Items.Cantidad(), Uno().size() + Dos().size());
        // 601 from service 2 onto seat 12 of service 1; 103 within service 1 to seat 20.
        Tomar(t, 601);
        Soltar(t, t.grdServicio2, t.grdServicio1, Fila(t, t.grdServicio1, 12), 2);
        QCOMPARE(t.Items[Indice(t, 601)].Servicio, 1);
        Tomar(t, 103);
        Soltar(t, t.grdServicio1, t.grdServicio1, Fila(t, t.grdServicio1, 20), 2);
        QCOMPARE(t.Items[Indice(t, 103)].Butaca, 20);
        // Seat 1's second leg onto seat 1's first leg's seat is refused: taken.
        Tomar(t, 102);
        Soltar(t, t.grdServicio1, t.grdServicio1, Fila(t, t.grdServicio1, 1), 2);
        QCOMPARE(t.Items[Indice(t, 102)].Butaca, 1);
        Capturas::Guardar(x.v.get(), "traspaso-anterior");

        // The earlier window applies with the earlier call.
        RechazoServidor actual("Servicios_Revoleo_Alta3", "la llamada actual");
        Pruebas::LimpiarGanchos();
        QVERIFY(::Usuario::Mostrar(x.w));
        QVERIFY(::Usuario::Pulsar(x.w->cmdAceptar));
        QCOMPARE(actual.Llamadas(), 0);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Los cambios fueron realizados con éxito"});
        QVERIFY(!x.v->isVisible());
        QCOMPARE(x.Donde(601), QString("%1 12").arg(kServicio));
        QCOMPARE(x.Donde(103), QString("%1 20").arg(kServicio));
        QCOMPARE(x.Donde(701), QString("%1 7").arg(kOtro));
        QCOMPARE(FueraDeLugar(x.a, {kServicio, kOtro}, Uno().size() + Dos().size()).join(" | "), QString());
        // Service 2 is given back; service 1 stays its caller's.
        QCOMPARE(x.a.servidor.ConsultarSql(QString("SELECT count(*) FROM ServiciosBloqueos WHERE ServicioId = %1").arg(kOtro)),
                 QString("0"));
        QCOMPARE(x.a.servidor.ConsultarSql(QString("SELECT count(*) FROM ServiciosBloqueos WHERE ServicioId = %1").arg(kServicio)),
                 QString("1"));
    }

    // The server refuses the transfer (a caller that did not lock service
    // 1, a user without the transfer right; the apply call's answer, an
    // error in it or in a passenger's row; another user who released
    // service 1 meanwhile): its message alone, the window with its moves,
    // the passengers where they were.
    void elServidorRehusa_data()
    {
        QTest::addColumn<bool>("bloqueado");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<int>("forma");   // -1: another user releases service 1 meanwhile
        QTest::addColumn<QString>("mensaje");
        using F = RechazoServidor::Forma;
        QTest::newRow("sin bloqueo del servicio 1") << false << "SUPERV" << "" << 0 << "no está bloqueado para el traspaso";
        QTest::newRow("sin derecho") << true << "VENCIDO" << "" << 0 << "No tiene permiso para reubicar pasajeros";
        QTest::newRow("con su respuesta") << true << "SUPERV" << "Servicios_Revoleo_Alta2" << int(F::Respuesta)
                                          << "Otro usuario vendió la butaca 12";
        QTest::newRow("con un error") << true << "SUPERV" << "Servicios_Revoleo_Alta2" << int(F::Error)
                                      << "Otro usuario vendió la butaca 12";
        QTest::newRow("un error en una fila") << true << "SUPERV" << "Servicios_Revoleo_Tmp_Ins2" << int(F::Error)
                                              << "Otro usuario vendió la butaca 12";
        QTest::newRow("otro usuario suelta el servicio 1") << true << "SUPERV" << "Servicios_Revoleo_Alta2" << -1
                                                           << "no está bloqueado para el traspaso";
    }
    void elServidorRehusa()
    {
        QFETCH(bool, bloqueado);
        QFETCH(QString, usuario);
        QFETCH(QString, procedimiento);
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        TraspasoAnterior x(bloqueado);
        QVERIFY(x.w);
        QVERIFY(x.v->Cargar());
        x.Elegir(kOtro);
        TableroPasajeros& t = *x.t;
        Tomar(t, 601);
        Soltar(t, t.grdServicio2, t.grdServicio1, Fila(t, t.grdServicio1, 12), 2);
        QVERIFY(x.a.Ingresar(usuario));
        Pruebas::LimpiarGanchos();
        {
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            if (forma < 0)
                otro.emplace(procedimiento, [&] {
                    TableroPasajeros::BloquearServicio(x.a.app, false, x.uno.Empresa, x.uno.Codigo, x.uno.Salida, "TRP");
                });
            else if (!procedimiento.isEmpty())
                r.emplace(procedimiento, mensaje, RechazoServidor::Forma(forma)).DesdeLaLlamada(procedimiento.contains("Tmp") ? 2 : 1);
            QVERIFY(::Usuario::Mostrar(x.w));
            QVERIFY(::Usuario::Pulsar(x.w->cmdAceptar));
            if (r)
                QCOMPARE(r->Rechazadas(), 1);
        }
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY2(Pruebas::TextosMostrados().first().contains(mensaje), qPrintable(Pruebas::TextosMostrados().first()));
        QVERIFY(x.v->isVisible());
        QCOMPARE(t.Items[Indice(t, 601)].Servicio, 1);
        QCOMPARE(x.Donde(601), QString("%1 5").arg(kOtro));
        QCOMPARE(FueraDeLugar(x.a, {kServicio, kOtro}, Uno().size() + Dos().size()).join(" | "), QString());
    }
};

class PruebaServiciosAsignarMenor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The earlier bus change on a service sold on the double-deck map 1,
    // given its departure month first: the passengers whose seat number the
    // new map has go there at opening, the rest are dragged, and the save
    // leaves every passenger on exactly one seat of the new map.
    void cambioDeMicroConFechaMesPrimero()
    {
        constexpr int kReubicado = 161;
        AplicacionEnServidor a;
        a.app.Usuario = QStringLiteral("SUPERV");
        // Seat 50 is not on map 2: it stays on side 1 until dragged.
        const QList<Pasajero> pasajeros = {{"B", 501, 50, 1, 0, 1, 9}, {"R", 503, 51, 44, 0, 3, 9},
                                           {"B", 505, 52, 50, 0, 2, 6}, {"B", 506, 53, 0, 0, 1, 9}};
        Poblar(a, kReubicado, pasajeros);
        // A departure that reads as another date day first.
        a.Sql(QString("UPDATE Servicios SET Fecha = '2030-03-05 ' || time(Fecha) WHERE ServicioId = %1").arg(kReubicado));
        const Clave s = ClaveDe(a, kReubicado);
        QVERIFY(TableroPasajeros::BloquearServicio(a.app, true, s.Empresa, s.Codigo, s.Salida, "ASI"));
        std::unique_ptr<Ventana> v = RegistroVentanas::Crear("frmServiciosAsignarMenor");
        auto* w = qobject_cast<frmServiciosAsignarMenor2*>(v.get());
        QVERIFY(w);
        v->Fijar("ServicioEmpresa1", s.Empresa)
            .Fijar("ServicioCodigo1", s.Codigo)
            .Fijar("ServicioFecha1", s.Llamada())
            .Fijar("ServicioCalidad1", s.Calidad)
            .Fijar("EmpresaNuevaDistribucion",
                   "ZOL - " + a.servidor.ConsultarSql("SELECT Nombre FROM Empresas WHERE Empresa = 'ZOL'"))
            .Fijar("NuevaDistribucion", "2")
            .Fijar("NuevoChasis", "9BZM0011551")
            .Fijar("ServicioCalidad2", "SEM")
            .Fijar("ObtieneCalidadTaquilla", true);
        QVERIFY(v->Cargar());
        TableroPasajeros& t = *w->Tablero;
        QCOMPARE(t.Servicio1.Fecha, s.Salida);
        QCOMPARE(t.lblFecha1->text(), s.Salida.toString("dd/MM/yyyy HH:mm"));
        QCOMPARE(t.Items[Indice(t, 501)].Servicio, 2);
        QCOMPARE(t.Items[Indice(t, 506)].Servicio, 2);
        QCOMPARE(t.Items[Indice(t, 505)].Servicio, 1);

        Pruebas::LimpiarGanchos();
        QVERIFY(::Usuario::Mostrar(w));
        QVERIFY(::Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe realizar el traspaso de todos los boletos/reservas/stock"});
        Tomar(t, 505);
        Soltar(t, t.grdServicio1, t.grdServicio2, Fila(t, t.grdServicio2, 30), 2);
        QCOMPARE(t.Items[Indice(t, 505)].Servicio, 2);
        Pruebas::LimpiarGanchos();
        QVERIFY(::Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Los cambios fueron realizados con éxito"});
        QVERIFY(v->Leer("Exito").toBool());
        QCOMPARE(a.servidor.ConsultarSql(QString("SELECT Butaca FROM ServiciosPasajeros WHERE Numero = 505")), QString("30"));
        QCOMPARE(FueraDeLugar(a, {kReubicado}, pasajeros.size()).join(" | "), QString());
    }
};

ZOLM_PRUEBA(PruebaVariantesAsientos)
ZOLM_PRUEBA(PruebaServiciosRevolear)
ZOLM_PRUEBA(PruebaServiciosAsignarMenor)

#include "tst_frmServiciosRevolear.moc"

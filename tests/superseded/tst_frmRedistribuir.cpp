// The per-segment reseating of a demo service sold by stretches, from its
// 60-seat two-deck map onto a bus with the 44-seat map: the section walk,
// the pending marks, the seats offered for a stretch (a move recorded later
// in the journey that overlaps the stretch's end keeps its seat), the accept
// checks, the moves applied with the bus, and the refusals.

#include <QLabel>
#include <QPushButton>

#include "AplicacionEnServidor.h"
#include "../planning/Capturas.h"
#include "PasajerosServicio.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "app/Llamada.h"
#include "platform/Arrastre.h"
#include "platform/vaSpread.h"
#include "superseded/seats/frmRedistribuir.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsDistribucion.h"

using namespace PasajerosDePrueba;

namespace tst_frmRedistribuirInterno {

// ZOL 1010: journey 102 of nine stops on map 1 (60 seats, two decks).
constexpr int kRedistribuido = 161;
// The bus given to it: map 2, seats 1 to 44.
const QString kChasisNuevo = QStringLiteral("9BZM0011551");

// Seat 1 rides the whole journey and is on map 2; seats 50, 55 and 58 are not.
QList<Pasajero> Vendidos()
{
    return {{"B", 501, 50, 1, 0, 1, 9}, {"B", 502, 51, 50, 0, 2, 6}, {"B", 503, 52, 58, 0, 1, 3}, {"R", 504, 53, 55, 0, 5, 8}};
}

struct Redistribucion {
    AplicacionEnServidor a;
    Clave s;
    std::unique_ptr<Ventana> llamador;
    frmRedistribuir* w = nullptr;

    explicit Redistribucion(const QList<Pasajero>& pasajeros = Vendidos())
    {
        a.app.Usuario = QStringLiteral("SUPERV");
        Poblar(a, kRedistribuido, pasajeros);
        s = ClaveDe(a, kRedistribuido);
        QVERIFY(TableroPasajeros::BloquearServicio(a.app, true, s.Empresa, s.Codigo, s.Salida, "ASI"));
        // The bus assignment opens it: its Exito receives the outcome.
        llamador = RegistroVentanas::Crear("frmMicrosAsignar");
        std::unique_ptr<Ventana> v = RegistroVentanas::Crear("frmRedistribuir", llamador.get());
        w = qobject_cast<frmRedistribuir*>(v.release());
        QVERIFY(w);
        w->Fijar("EmpresaServicio", s.Empresa)
            .Fijar("EmpresaDistribucionNueva", "ZOL")
            .Fijar("EmpresaDistribucionAnterior", "ZOL")
            .Fijar("Chasis", kChasisNuevo)
            .Fijar("CodigoCamino", a.servidor.ConsultarSql(QString("SELECT Recorrido FROM Servicios WHERE ServicioId = %1").arg(kRedistribuido)))
            .Fijar("CodigoServicio", s.Codigo)
            .Fijar("FechaServicio", s.Salida)
            .Fijar("DistribucionAnterior", "1")
            .Fijar("DistribucionNueva", "2");
    }
    bool Cargar() { return w->Cargar(); }

    // The cell of a seat on one of two decks.
    static bool Celda(vaSpread* alta, vaSpread* baja, int butaca, vaSpread** g, int* col, int* fila)
    {
        for (vaSpread* p : {alta, baja})
            for (int f = 1; f <= p->MaxRows(); ++f)
                for (int c = 1; c <= p->MaxCols(); ++c)
                    if (p->GetText(c, f).trimmed() == QString::number(butaca)) {
                        *g = p, *col = c, *fila = f;
                        return true;
                    }
        return false;
    }
    bool Pendiente(int butaca)
    {
        vaSpread* g = nullptr;
        int c = 0, f = 0;
        return Celda(w->grdAnteriorAlta, w->grdAnteriorBaja, butaca, &g, &c, &f) && w->EsPendiente(g, c, f);
    }
    QColor FondoNuevo(int butaca)
    {
        vaSpread* g = nullptr;
        int c = 0, f = 0;
        return Celda(w->grdNuevoAlta, w->grdNuevoBaja, butaca, &g, &c, &f) ? g->Efectivo(c, f).fondo : QColor();
    }
    // The user clicks the section of that row of the list.
    void Tramo(int fila)
    {
        QVERIFY(::Usuario::Mostrar(w));
        QVERIFY(::Usuario::ClicCelda(w->grdCaminos, 2, fila));
    }
    // "&Aceptar" pressed with the mouse.
    void Aceptar()
    {
        QVERIFY(::Usuario::Mostrar(w));
        QVERIFY(::Usuario::Pulsar(w->cmdAceptar));
    }
    // A previous seat pressed (the drag starts and the new map is marked): the press's handler, the drag is the platform's.
    void Tomar(int butaca)
    {
        vaSpread* g = nullptr;
        int c = 0, f = 0;
        QVERIFY(Celda(w->grdAnteriorAlta, w->grdAnteriorBaja, butaca, &g, &c, &f));
        w->Anterior_MouseDown(g, c, f);
        Plataforma::Arrastre::Cancelar();
    }
    // The seat pressed last dropped on a seat of the new map: the drop's handler, as the drag ends there.
    void Soltar(int butacaAnterior, int butacaNueva)
    {
        vaSpread* origen = nullptr;
        vaSpread* destino = nullptr;
        int c = 0, f = 0, cn = 0, fn = 0;
        QVERIFY(Celda(w->grdAnteriorAlta, w->grdAnteriorBaja, butacaAnterior, &origen, &c, &f));
        QVERIFY(Celda(w->grdNuevoAlta, w->grdNuevoBaja, butacaNueva, &destino, &cn, &fn));
        w->Nuevo_DragDrop(destino, origen, cn, fn);
    }
    QString Butaca(int numero)
    {
        return a.servidor.ConsultarSql(QString("SELECT Butaca FROM ServiciosPasajeros WHERE Numero = %1").arg(numero));
    }
    QString Plano() { return a.servidor.ConsultarSql(QString("SELECT Distribucion FROM Servicios WHERE ServicioId = %1").arg(kRedistribuido)); }
    QStringList Cambios()
    {
        QStringList r;
        for (int f = 1; f <= w->grdCambios->MaxRows(); ++f) {
            QStringList c;
            for (int col = 1; col <= 7; ++col)
                c << w->grdCambios->GetText(col, f);
            r << c.join(',');
        }
        return r;
    }
};

} // namespace tst_frmRedistribuirInterno

using namespace tst_frmRedistribuirInterno;

class PruebaRedistribuir : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Section by section: the pending seats, the seats offered, the moves
    // recorded, the checks of "Aceptar" and the moves applied with the bus.
    void recorrerLosTramosYAplicar()
    {
        Redistribucion x;
        QVERIFY(x.Cargar());
        frmRedistribuir& w = *x.w;
        x.w->show();
        // Section 1 selected and visited; the seat of 1-3 that map 2 lacks waits.
        QCOMPARE(w.OrdenOrigen(), 1);
        QCOMPARE(w.OrdenDestino(), 2);
        QCOMPARE(w.grdCaminos->GetText(w.grdCaminos->MaxCols() - 1, 1), QString("1"));
        QCOMPARE(w.grdCaminos->Efectivo(2, 1).fondo, QColor(255, 0, 0));
        QCOMPARE(w.grdCaminos->GetText(3, 0), QString("Sale"));
        QVERIFY(x.Pendiente(58));
        QVERIFY(!x.Pendiente(50));   // sold from stop 2
        QVERIFY(!x.Pendiente(1));    // its state shown on seat 1 of map 2
        QCOMPARE(x.FondoNuevo(1), frmRedistribuir::ColorOcupado());

        x.Tomar(58);
        QCOMPARE(w.lblButacaNumero->text(), QString("58"));
        QCOMPARE(w.ButacaOrdenDestino(), 3);
        QCOMPARE(x.FondoNuevo(1), frmRedistribuir::ColorGris());
        QCOMPARE(x.FondoNuevo(30), frmRedistribuir::ColorAsignable());
        // A grey seat takes nothing.
        x.Soltar(58, 1);
        QCOMPARE(w.grdCambios->MaxRows(), 0);
        QVERIFY(x.Pendiente(58));
        x.Tomar(58);
        x.Soltar(58, 30);
        QVERIFY(!x.Pendiente(58));
        QCOMPARE(x.FondoNuevo(30), frmRedistribuir::ColorOcupado());

        Pruebas::LimpiarGanchos();
        x.Aceptar();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"No ha visitado todos los tramos"});

        // The reservation of 5-8 first, onto seat 33.
        x.Tramo(5);
        QVERIFY(x.Pendiente(55));
        QVERIFY(x.Pendiente(50));
        x.Tomar(55);
        x.Soltar(55, 33);
        QCOMPARE(x.FondoNuevo(33), frmRedistribuir::ColorReservado());
        // Back to section 2: seat 50's stretch 2-6 overlaps the reservation's
        // 5-8 given to seat 33, which is not offered; 34 is.
        x.Tramo(2);
        QVERIFY(x.Pendiente(50));
        QVERIFY(!x.Pendiente(58));   // on seat 30 now
        x.Tomar(50);
        QCOMPARE(w.ButacaOrdenDestino(), 6);
        QCOMPARE(x.FondoNuevo(33), frmRedistribuir::ColorGris());
        QCOMPARE(x.FondoNuevo(34), frmRedistribuir::ColorAsignable());
        Capturas::Guardar(x.w, "redistribuir");
        x.Soltar(50, 34);
        QCOMPARE(x.Cambios().size(), 3);
        QCOMPARE(x.Cambios()[0].section(',', 0, 2), QString("1,3,D"));
        QCOMPARE(x.Cambios()[0].section(',', 5), QString("58,30"));
        QCOMPARE(x.Cambios()[1].section(',', 0, 2), QString("5,8,R"));
        QCOMPARE(x.Cambios()[2].section(',', 5), QString("50,34"));

        // The later sections show every passenger placed.
        // Section 5 was left with seat 50 waiting: it is visited again.
        for (int tramo : {3, 4, 5, 6, 7, 8}) {
            x.Tramo(tramo);
            for (int butaca : {50, 55, 58})
                QVERIFY2(!x.Pendiente(butaca), qPrintable(QString("%1 en %2").arg(butaca).arg(tramo)));
        }
        // The final stop's row selects the last section.
        x.Tramo(9);
        QCOMPARE(w.OrdenOrigen(), 8);
        QCOMPARE(w.grdCaminos->ActiveRow(), 8);

        Pruebas::LimpiarGanchos();
        x.Aceptar();
        QCOMPARE(Pruebas::TextosMostrados().join(" | "), QString());
        QVERIFY(w.GetExito());
        QVERIFY(x.llamador->Leer("Exito").toBool());
        QVERIFY(!w.isVisible());
        QCOMPARE(x.Butaca(501), QString("1"));
        QCOMPARE(x.Butaca(502), QString("34"));
        QCOMPARE(x.Butaca(503), QString("30"));
        QCOMPARE(x.Butaca(504), QString("33"));
        QCOMPARE(x.Plano(), QString("2"));
        QCOMPARE(x.a.servidor.ConsultarSql(QString("SELECT group_concat(Butaca || ':' || OrdenDesde || '-' || OrdenHasta, ' ') FROM"
                                                   " (SELECT * FROM ServiciosButacasTramos WHERE ServicioId = %1 ORDER BY Butaca)")
                                               .arg(kRedistribuido)),
                 QString("1:1-9 30:1-3 33:5-8 34:2-6"));
    }

    // A section left with a pending seat is named at "Aceptar"; nothing is sent.
    void unTramoConButacasPendientes()
    {
        Redistribucion x;
        QVERIFY(x.Cargar());
        for (int tramo = 2; tramo <= 8; ++tramo)
            x.Tramo(tramo);
        Pruebas::LimpiarGanchos();
        x.Aceptar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Quedan cambios sin realizar en uno o más tramos"});
        QVERIFY(!x.w->GetExito());
        QCOMPARE(x.Plano(), QString("1"));
    }

    // No stretch sold: nothing to walk; the bus goes on, unless the
    // assignment's lock is too old (the time-out message, Exito false).
    void sinTramosVendidos_data()
    {
        QTest::addColumn<bool>("vencido");
        QTest::newRow("a tiempo") << false;
        QTest::newRow("bloqueo vencido") << true;
    }
    void sinTramosVendidos()
    {
        QFETCH(bool, vencido);
        Redistribucion x(QList<Pasajero>{});
        if (vencido)
            x.a.Sql(QString("UPDATE ServiciosBloqueos SET Alta = datetime(Alta, '-31 minutes') WHERE ServicioId = %1").arg(kRedistribuido));
        QVERIFY(x.Cargar());
        Pruebas::LimpiarGanchos();
        x.Aceptar();
        QCOMPARE(Pruebas::TextosMostrados(),
                 vencido ? QStringList{"No se ha realizado el proceso ya que ha transcurrido demasiado tiempo desde el inicio del "
                                       "mismo.  Por favor vuelva a realizarlo"}
                         : QStringList());
        QCOMPARE(x.w->GetExito(), !vencido);
        QCOMPARE(x.llamador->Leer("Exito").toBool(), !vencido);
        QCOMPARE(x.Plano(), vencido ? QString("1") : QString("2"));
    }

    // The server refuses the save (a change row, with an error: the window
    // stays to be cancelled; the apply call with an error of its own, or
    // its check when another user took the bus away meanwhile: the screen
    // closes as it does after its time-out): its message alone, the caller
    // told it failed, the passengers' seats and the service's map as they were.
    void unaGrabacionRechazada_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("abierta");
        QTest::newRow("una fila") << "Butacas_Estados_Tmp_Upd" << "Otro usuario ocupó la butaca 30" << true;
        QTest::newRow("la asignación") << "Servicios_Micros_Asignar_Meno3" << "Otro usuario asignó otra unidad" << false;
        QTest::newRow("otro usuario se lleva la unidad") << "" << "La unidad no existe" << false;
    }
    void unaGrabacionRechazada()
    {
        QFETCH(QString, procedimiento);
        QFETCH(QString, mensaje);
        QFETCH(bool, abierta);
        Redistribucion x({{"B", 503, 52, 58, 0, 1, 3}});
        QVERIFY(x.Cargar());
        QVERIFY(::Usuario::Mostrar(x.w));
        x.Tomar(58);
        x.Soltar(58, 30);
        for (int tramo = 2; tramo <= 8; ++tramo)
            x.Tramo(tramo);
        x.llamador->Fijar("Exito", true);
        Pruebas::LimpiarGanchos();
        {
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            if (procedimiento.isEmpty())
                otro.emplace("Servicios_Micros_Asignar_Meno3", [&] {
                    x.a.Sql("UPDATE Internos SET Chasis = 'VENDIDO' WHERE Chasis = '" + kChasisNuevo + "'");
                });
            else
                r.emplace(procedimiento, mensaje, RechazoServidor::Forma::Error);
            x.Aceptar();
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QCOMPARE(x.w->isVisible(), abierta);
        QVERIFY(!x.w->GetExito());
        QCOMPARE(x.Plano(), QString("1"));
        QCOMPARE(x.Butaca(503), QString("58"));
        if (!abierta) {
            QVERIFY(!x.llamador->Leer("Exito").toBool());
            return;
        }
        // Cancelling writes the cancel into the caller.
        QVERIFY(::Usuario::Pulsar(x.w->cmdCancelar));
        QVERIFY(!x.llamador->Leer("Exito").toBool());
        QVERIFY(!x.w->isVisible());
    }
};

ZOLM_PRUEBA(PruebaRedistribuir)

#include "tst_frmRedistribuir.moc"

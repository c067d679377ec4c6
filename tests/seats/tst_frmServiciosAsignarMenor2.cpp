// The reseating of a demo service from its 60-seat double-deck map onto a
// bus with the 44-seat map: the placement at opening, the drops onto the new
// map, the bin, the save's refusal while items are left and the batch the
// server applies under the assignment's lock.

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "PasajerosDePrueba.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "SalidasConCambios.h"
#include "Usuario.h"
#include "app/Llamada.h"
#include "seats/transfer/frmServiciosAsignarMenor2.h"

using namespace PasajerosDePrueba;

namespace {

// ZOL 1010: journey 102 of nine stops on map 1 (60 seats, two decks).
constexpr int kReubicado = 161;
// The bus given to it: map 2.
const QString kChasis = QStringLiteral("9BZM0011551");

// Seats 1, 2 and 44 (a reservation) and stock on 10 keep their number; a
// standing passenger takes a row of its own; seats 50 and 58 are not on map 2.
QList<Pasajero> Pasajeros()
{
    return {
        {"B", 501, 50, 1, 0, 1, 9}, {"B", 502, 50, 2, 0, 1, 5}, {"R", 503, 51, 44, 0, 3, 9}, {"S", 504, 0, 10, 0, 1, 9},
        {"B", 505, 52, 50, 0, 2, 6}, {"B", 506, 53, 0, 0, 1, 9}, {"B", 507, 54, 58, 0, 1, 3},
    };
}

// The window as the bus assignment opens it, the service locked for it.
struct Reubicacion {
    AplicacionEnServidor a;
    Clave servicio;
    std::unique_ptr<frmServiciosAsignarMenor2> w;
    TableroPasajeros* t = nullptr;

    // antes: a statement run on the filled service before the window opens.
    explicit Reubicacion(const QList<Pasajero>& pasajeros = Pasajeros(), bool calidadTaquilla = true,
                         const QString& antes = QString())
    {
        PasajerosDePrueba::FijarUsuario(a);
        Poblar(a, kReubicado, pasajeros);
        if (!antes.isEmpty())
            a.Sql(antes);
        servicio = ClaveDe(a, kReubicado);
        QVERIFY(TableroPasajeros::BloquearServicio(a.app, true, servicio.Empresa, servicio.Codigo, servicio.Salida, "ASI"));
        w = std::make_unique<frmServiciosAsignarMenor2>();
        w->ServicioEmpresa1 = servicio.Empresa;
        w->ServicioCodigo1 = servicio.Codigo;
        w->ServicioFecha1 = servicio.Salida.toString("dd/MM/yyyy HH:mm");
        w->ServicioCalidad1 = servicio.Calidad;
        w->EmpresaNuevaDistribucion = "ZOL - " + a.servidor.ConsultarSql("SELECT Descripcion FROM Empresas WHERE Empresa = 'ZOL'");
        w->NuevaDistribucion = "2";
        w->NuevoChasis = kChasis;
        w->ServicioCalidad2 = "SEM";
        w->ObtieneCalidadTaquilla = calidadTaquilla;
        t = w->Tablero;
        QVERIFY(w->Cargar());
        w->show();
    }
    const ItemTablero& It(int numero) const { return t->Items[Indice(*t, numero)]; }
    QString Donde(int numero)
    {
        return a.servidor.ConsultarSql(QStringLiteral("SELECT Butaca || ' ' || ParadaOrigen || '-' || ParadaDestino"
                                                      " FROM ServiciosPasajeros WHERE ServicioId = %1 AND Numero = %2")
                                           .arg(kReubicado)
                                           .arg(numero));
    }
    QString Distribucion()
    {
        return a.servidor.ConsultarSql(QStringLiteral("SELECT Distribucion FROM Servicios WHERE ServicioId = %1").arg(kReubicado));
    }
};

} // namespace

class PruebaAsignarMenor2 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Plataforma::Arrastre::Cancelar(); }

    // At opening each item that keeps its seat number is on the new map;
    // the rest stay on side 1 without a message.
    void laColocacionAutomatica()
    {
        Reubicacion x;
        TableroPasajeros& t = *x.t;
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(x.w->windowTitle(), QString("Traspaso de Pasajeros"));
        QCOMPARE(t.lblTitulo5->text(), QString("Nueva distribución:"));
        QCOMPARE(t.lblCodigoServicio2->text(), QString("2"));
        QCOMPARE(t.lblCodigoServicio1->text(), x.servicio.Codigo);
        QCOMPARE(t.lblFecha1->text(), x.w->ServicioFecha1);
        QCOMPARE(t.PlanoServicio2->Codigo, QString("2"));
        QCOMPARE(t.ParadasGrilla2.size(), 9);
        QVERIFY(!x.w->Exito);
        for (int numero : {501, 502, 503, 504}) {
            const ItemTablero& it = x.It(numero);
            QCOMPARE(it.Servicio, 2);
            QCOMPARE(it.Butaca, it.ButacaOriginal);
            QCOMPARE(it.CodigoServicio.trimmed(), QString());
            QCOMPARE(t.grdServicio2->Valor(Fila(t, t.grdServicio2, it.Butaca), it.ColumnaDesde), Indice(t, numero));
            QCOMPARE(t.grdServicio1->Valor(Fila(t, t.grdServicio1, it.Butaca), it.ColumnaDesde), 0);
        }
        QCOMPARE(ColorButaca(t, 2, 1), TableroPasajeros::ColorCompleto);
        QCOMPARE(ColorButaca(t, 2, 2), TableroPasajeros::ColorParcial);
        QCOMPARE(ColorButaca(t, 1, 1), TableroPasajeros::ColorLibre);
        // The standing passenger has a new last row on side 2.
        const ItemTablero& parado = x.It(506);
        QCOMPARE(parado.Servicio, 2);
        QCOMPARE(parado.FilaParado, t.grdServicio2->Rows() - 1);
        QCOMPARE(t.grdServicio2->Rows(), 1 + 44 + 1);
        for (int numero : {505, 507}) {
            QCOMPARE(x.It(numero).Servicio, 1);
            QCOMPARE(x.It(numero).CodigoServicio.trimmed(), x.servicio.Codigo);
        }
        // Side 1's menu is never shown; no "Todos" in this window.
        const ItemTablero& queda = x.It(505);
        Q_EMIT t.grdServicio1->MouseUp(Qt::RightButton, t.grdServicio1->RectCelda(t.FilaDeItem(queda), queda.ColumnaDesde).center());
        QVERIFY(!t.mnuPop1.Menu->isVisible());
        QVERIFY(!t.mnuPop2.Todos);
    }

    // On the 1366 x 768 screen the information panel shows the number and
    // the current values whole under titles read whole, and both maps'
    // panels show their decks without scrolling across.
    void elPanelDeInformacionSeLeeEntero()
    {
        Reubicacion x;
        QVERIFY(Usuario::Mostrar(x.w.get()));
        Usuario::Asentar();
        const QStringList cortes = CortesDeInformacion(x.t->grdBoletos);
        QVERIFY2(cortes.isEmpty(), qPrintable(cortes.join("; ")));
        const QStringList paneles = PanelesCortados(x.w.get());
        QVERIFY2(paneles.isEmpty(), qPrintable(paneles.join("; ")));
    }

    // Rule N: an item from side 1 onto a free seat row of side 2; taken
    // spans, rows without a seat and drops on side 1 move nothing.
    void laReglaN_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("sobre");   // the drop row of side 2: a seat, or "parado"
        QTest::addColumn<bool>("enGrilla1");
        QTest::addColumn<int>("butaca");      // where it ends (0 side 1)
        QTest::newRow("a una butaca libre") << 505 << "20" << false << 20;
        QTest::newRow("sobre una butaca ocupada en su tramo") << 505 << "2" << false << 0;
        QTest::newRow("a una butaca ocupada en otro tramo") << 507 << "44" << false << 44;
        QTest::newRow("sobre la fila del parado") << 505 << "parado" << false << 0;
        QTest::newRow("soltado en la grilla 1") << 505 << "20" << true << 0;
    }
    void laReglaN()
    {
        QFETCH(int, numero);
        QFETCH(QString, sobre);
        QFETCH(bool, enGrilla1);
        QFETCH(int, butaca);
        Reubicacion x;
        TableroPasajeros& t = *x.t;
        GrillaPasajeros* g2 = t.grdServicio2;
        const int fila = sobre == "parado" ? x.It(506).FilaParado : Fila(t, g2, sobre.toInt());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Tomar(t, numero);
        Soltar(t, t.grdServicio1, enGrilla1 ? t.grdServicio1 : g2, fila, 2);
        const ItemTablero& it = x.It(numero);
        if (butaca == 0) {
            QCOMPARE(it.Servicio, 1);
            QCOMPARE(it.Butaca, it.ButacaOriginal);
            QCOMPARE(t.grdServicio1->Valor(t.FilaDeItem(it), it.ColumnaDesde), Indice(t, numero));
            QVERIFY(!Pruebas::TextosMostrados().contains("Los cambios fueron realizados con éxito"));
            return;
        }
        QCOMPARE(it.Servicio, 2);
        QCOMPARE(it.Butaca, butaca);
        QCOMPARE(g2->Valor(fila, it.ColumnaDesde), Indice(t, numero));
        QCOMPARE(t.grdServicio1->Valor(Fila(t, t.grdServicio1, it.ButacaOriginal), it.ColumnaDesde), 0);
        QCOMPARE(it.Origen, it.OrigenAnterior);
        QCOMPARE(it.Embarque, it.EmbarqueCarga);
        QCOMPARE(g2->Row(), fila);
        QCOMPARE(g2->Col(), it.ColumnaDesde);
        // Any question asked is the class one.
        for (const QString& m : Pruebas::TextosMostrados())
            QCOMPARE(m, QString("Las butacas son de distinta calidad.\rConfirma la reubicación?"));
    }

    // A seat of another class is asked for when a map has classes; No moves nothing.
    void laCalidadDistinta()
    {
        Reubicacion x;
        TableroPasajeros& t = *x.t;
        if (!t.MultiCalidad())
            QSKIP("the demo maps have a single class");
        // A seat of side 2 whose class differs from seat 58's on side 1.
        const QString clase58 = t.CalidadDeButaca(1, "58");
        int otra = 0;
        for (int b = 3; b <= 43 && !otra; ++b)
            if (b != 10 && t.CalidadDeButaca(2, QString::number(b)) != clase58)
                otra = b;
        if (!otra)
            QSKIP("every free seat of map 2 has seat 58's class");
        for (int respuesta : {int(vb::vbNo), int(vb::vbYes)}) {
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(respuesta);
            Tomar(t, 507);
            Soltar(t, t.grdServicio1, t.grdServicio2, Fila(t, t.grdServicio2, otra), 2);
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Las butacas son de distinta calidad.\rConfirma la reubicación?"});
            QCOMPARE(x.It(507).Servicio, respuesta == vb::vbYes ? 2 : 1);
        }
        QCOMPARE(x.It(507).Butaca, otra);
    }

    // Rule R within side 2; side 2's items do not go to the bin.
    void dentroDeLaNuevaYLaPapelera()
    {
        Reubicacion x;
        TableroPasajeros& t = *x.t;
        GrillaPasajeros* g2 = t.grdServicio2;
        Tomar(t, 501);
        Soltar(t, g2, g2, Fila(t, g2, 30), 2);
        QCOMPARE(x.It(501).Butaca, 30);
        QCOMPARE(ColorButaca(t, 2, 1), TableroPasajeros::ColorLibre);
        QCOMPARE(ColorButaca(t, 2, 30), TableroPasajeros::ColorCompleto);
        // Onto a taken span: nothing.
        Tomar(t, 501);
        Soltar(t, g2, g2, Fila(t, g2, 2), 2);
        QCOMPARE(x.It(501).Butaca, 30);

        Tomar(t, 502);
        t.picPapelera_DragDrop(g2);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Solo pueden pasar aqui pasajes del servicio seleccionado originalmente"});
        QCOMPARE(x.It(502).Servicio, 2);
    }

    // A bin item whose seat number the new map lacks takes the free seat
    // under the pointer, or the next free one when that one is taken over
    // its stops; the save waits until nothing is left on side 1 or in the
    // bin, then stores the seats taken.
    void laPapeleraTomaLaButacaBajoElPuntero_data()
    {
        QTest::addColumn<int>("soltadaEn");
        QTest::addColumn<int>("tomada");
        QTest::newRow("libre") << 20 << 20;
        // Seat 2 carries 502 over stops 1-5, which 505 (2-6) meets.
        QTest::newRow("ocupada en su tramo") << 2 << 3;
    }
    void laPapeleraTomaLaButacaBajoElPuntero()
    {
        QFETCH(int, soltadaEn);
        QFETCH(int, tomada);
        Reubicacion x;
        TableroPasajeros& t = *x.t;
        QVERIFY(::Usuario::Mostrar(x.w.get()));
        Tomar(t, 505);
        t.picPapelera_DragDrop(t.grdServicio1);
        QCOMPARE(t.Papelera.size(), 1);
        // Dropped on side 1 nothing comes back.
        Soltar(t, t.picPapelera, t.grdServicio1, 1, 2);
        QCOMPARE(t.Papelera.size(), 1);
        Pruebas::LimpiarGanchos();
        QVERIFY(::Usuario::Pulsar(x.w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe realizar el traspaso de todos los boletos/reservas/stock"});
        QVERIFY(x.w->isVisible());

        // Another seat number on another map: its class is asked, as for a drop by hand.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Soltar(t, t.picPapelera, t.grdServicio2, Fila(t, t.grdServicio2, soltadaEn), 2);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Las butacas son de distinta calidad.\rConfirma la reubicación?"});
        QVERIFY(t.Papelera.isEmpty());
        QCOMPARE(Marcas(t.grdServicio2), 0);
        QCOMPARE(x.It(505).Servicio, 2);
        QCOMPARE(x.It(505).Butaca, tomada);
        QCOMPARE(t.grdServicio2->Valor(Fila(t, t.grdServicio2, tomada), x.It(505).ColumnaDesde), Indice(t, 505));

        // Seat 58 by the user's drop onto a free seat, and the save.
        Tomar(t, 507);
        Soltar(t, t.grdServicio1, t.grdServicio2, Fila(t, t.grdServicio2, 21), 2);
        QCOMPARE(x.It(507).Servicio, 2);
        Pruebas::LimpiarGanchos();
        QVERIFY(::Usuario::Pulsar(x.w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Los cambios fueron realizados con éxito"});
        QVERIFY(x.w->Exito);
        QCOMPARE(x.Distribucion(), QString("2"));
        QVERIFY2(x.Donde(505).startsWith(QString::number(tomada) + " "), qPrintable(x.Donde(505)));
        QVERIFY(x.Donde(507).startsWith("21 "));
    }

    // With no free seat left over its stops the bin keeps its item, and
    // only "Cancelar" leaves, storing nothing.
    void laPapeleraSinLugarYCancelar()
    {
        Reubicacion x;
        TableroPasajeros& t = *x.t;
        // Every free seat row of the new map taken over 505's stops.
        for (int f = 1; f < t.grdServicio2->Rows() && !t.grdServicio2->Texto(f, 0).trimmed().isEmpty(); ++f)
            if (t.CeldasLibres(f, 2, t.grdServicio2->Cols() - 2, t.grdServicio2))
                t.grdServicio2->Pintar(f, 2, t.grdServicio2->Cols() - 2, Indice(t, 501), QColor(Qt::white));
        Tomar(t, 505);
        t.picPapelera_DragDrop(t.grdServicio1);
        Pruebas::LimpiarGanchos();
        Soltar(t, t.picPapelera, t.grdServicio2, Fila(t, t.grdServicio2, 20), 2);
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"No hay espacio para todos los pasajes seleccionados respetando la ubicación"});
        QCOMPARE(t.Papelera.size(), 1);
        QCOMPARE(Marcas(t.grdServicio2), 0);
        QVERIFY(::Usuario::Mostrar(x.w.get()));
        QVERIFY(::Usuario::Pulsar(x.w->cmdCancelar));
        QVERIFY(!x.w->Exito);
        QVERIFY(!x.w->isVisible());
        QCOMPARE(x.Distribucion(), QString("1"));
    }

    // A passenger moved (into the bin, or onto a free seat of the new map)
    // and not saved: every way out asks once before the move is lost; No
    // keeps the board as it was, Sí closes it and the service keeps its map.
    void salirConUnMovimientoPregunta_data()
    {
        QTest::addColumn<bool>("papelera");
        QTest::addColumn<SalidasConCambios::Forma>("forma");
        for (const bool papelera : {true, false})
            for (const SalidasConCambios::Forma forma : SalidasConCambios::kTodas)
                QTest::addRow("%s, %s", papelera ? "a la papelera" : "al micro nuevo", qPrintable(SalidasConCambios::Nombre(forma)))
                    << papelera << forma;
    }
    void salirConUnMovimientoPregunta()
    {
        QFETCH(bool, papelera);
        QFETCH(SalidasConCambios::Forma, forma);
        Reubicacion x;
        TableroPasajeros& t = *x.t;
        QVERIFY(::Usuario::Mostrar(x.w.get()));
        QVERIFY(!x.w->HayCambiosSinGuardar());
        Tomar(t, 507);
        if (papelera) {
            t.picPapelera_DragDrop(t.grdServicio1);
            QCOMPARE(t.Papelera.size(), 1);
        } else {
            Soltar(t, t.grdServicio1, t.grdServicio2, Fila(t, t.grdServicio2, 21), 2);
            QCOMPARE(x.It(507).Servicio, 2);
        }
        SalidasConCambios::PreguntaUnaVez(x.w.get(), forma, x.w->cmdCancelar, Pruebas::kPerderCambios, [&] {
            return QStringLiteral("%1 en la papelera, 507 en %2 butaca %3").arg(t.Papelera.size()).arg(x.It(507).Servicio).arg(x.It(507).Butaca);
        });
        QVERIFY(!x.w->Exito);
        QCOMPARE(x.Distribucion(), QString("1"));
    }

    // The batch: one row per item with the window's own service twice, the
    // apply call with the map, the chassis, the user and the class choice.
    void elLote_data()
    {
        QTest::addColumn<bool>("calidadTaquilla");
        QTest::newRow("con las calidades del micro") << true;
        QTest::newRow("con las excepciones") << false;
    }
    void elLote()
    {
        QFETCH(bool, calidadTaquilla);
        Reubicacion y(Pasajeros(), calidadTaquilla,
                      QString("UPDATE ServiciosPasajeros SET EmbarqueOriginal = NULL WHERE ServicioId = %1 AND Numero = 502")
                          .arg(kReubicado));
        TableroPasajeros& t = *y.t;
        const ItemTablero& it = y.It(502);
        QCOMPARE(it.EmbOriginal, QString());
        const QDateTime salida = y.servicio.Salida;
        const Llamada fila = Llamada("Servicios_AsignarMenor_Tmp_Ins")
                                 .Texto(y.servicio.Empresa)
                                 .Entero(502)
                                 .Texto("B")
                                 .Texto(y.servicio.Empresa)
                                 .FechaHora(salida)
                                 .Texto(y.servicio.Codigo)
                                 .Entero(2)
                                 .Texto(y.servicio.Empresa)
                                 .FechaHora(salida)
                                 .Texto(y.servicio.Codigo)
                                 .Entero(2)
                                 .Texto(it.Origen)
                                 .Texto(it.Destino)
                                 .Texto(it.OrigenOriginal)
                                 .Texto(it.DestinoOriginal)
                                 .Texto("")
                                 .Entero(1);
        const QString lote = y.w->LoteReubicacion().Sql();
        QVERIFY2(lote.contains(fila.Sql()), qPrintable(fila.Sql() + "\n" + lote));
        QCOMPARE(lote.count("Servicios_AsignarMenor_Tmp_Ins"), t.Items.Cantidad());
        QVERIFY(lote.startsWith(Llamada("Servicios_Revoleo_Tmp_Del").Sql()));
        QVERIFY(lote.endsWith(Llamada("Servicios_AsignarMenor_Alta")
                                  .Texto(y.servicio.Empresa)
                                  .Texto(y.servicio.Codigo)
                                  .FechaHora(salida)
                                  .Texto(y.w->EmpresaNuevaDistribucion)
                                  .Texto(kChasis)
                                  .Texto("2")
                                  .Texto("SUPERV")
                                  .Texto(calidadTaquilla ? "1" : "0")
                                  .Sql()));
    }

    // Every item on the new map: the server moves the passengers and gives
    // the service the bus and its map; the lock stays the caller's.
    void elGuardado()
    {
        QList<Pasajero> pasajeros = Pasajeros();
        pasajeros.removeIf([](const Pasajero& p) { return p.Numero == 507; });
        Reubicacion x(pasajeros);
        TableroPasajeros& t = *x.t;
        Tomar(t, 505);
        Soltar(t, t.grdServicio1, t.grdServicio2, Fila(t, t.grdServicio2, 20), 2);
        QCOMPARE(x.It(505).Servicio, 2);
        Pruebas::LimpiarGanchos();
        QVERIFY(::Usuario::Mostrar(x.w.get()));
        QVERIFY(::Usuario::Pulsar(x.w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Los cambios fueron realizados con éxito"});
        QVERIFY(x.w->Exito);
        QVERIFY(!x.w->isVisible());
        QCOMPARE(x.Distribucion(), QString("2"));
        QCOMPARE(x.a.servidor.ConsultarSql(QString("SELECT i.Chasis FROM Servicios s JOIN Internos i"
                                                   " ON i.Empresa = s.EmpresaInterno AND i.Interno = s.Interno"
                                                   " WHERE s.ServicioId = %1").arg(kReubicado)),
                 kChasis);
        QVERIFY(x.Donde(505).startsWith("20 "));
        QVERIFY(x.Donde(501).startsWith("1 "));
        QVERIFY(x.Donde(506).startsWith("0 "));
        QCOMPARE(x.a.servidor.ConsultarSql(QString("SELECT count(*) FROM ServiciosBloqueos WHERE ServicioId = %1"
                                                   " AND Operacion = 'ASI'").arg(kReubicado)),
                 QString("1"));
    }

    // The server refuses the reseating (the apply call's answer, an error
    // in it or in a passenger's row, its own check when another user
    // released the assignment's lock meanwhile): its message alone, the
    // window open with the moves made, the passengers, the map and the bus
    // as they were; the next "&Aceptar" stores the moves.
    void elGuardadoRechazadoPorElServidor_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<int>("forma");   // -1: the lock released meanwhile
        QTest::addColumn<QString>("mensaje");
        using F = RechazoServidor::Forma;
        QTest::newRow("con su respuesta") << "Servicios_AsignarMenor_Alta" << int(F::Respuesta) << "Otro usuario cambió la unidad";
        QTest::newRow("con un error") << "Servicios_AsignarMenor_Alta" << int(F::Error) << "Otro usuario cambió la unidad";
        QTest::newRow("un error en una fila") << "Servicios_AsignarMenor_Tmp_Ins" << int(F::Error) << "Otro usuario cambió la unidad";
        QTest::newRow("otro usuario suelta el bloqueo") << "Servicios_AsignarMenor_Alta" << -1 << "";
    }
    void elGuardadoRechazadoPorElServidor()
    {
        QFETCH(QString, procedimiento);
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        QList<Pasajero> pasajeros = Pasajeros();
        pasajeros.removeIf([](const Pasajero& p) { return p.Numero == 507; });
        Reubicacion x(pasajeros);
        TableroPasajeros& t = *x.t;
        QVERIFY(::Usuario::Mostrar(x.w.get()));
        Tomar(t, 505);
        Soltar(t, t.grdServicio1, t.grdServicio2, Fila(t, t.grdServicio2, 20), 2);
        QCOMPARE(x.It(505).Servicio, 2);
        const QString donde505 = x.Donde(505), donde501 = x.Donde(501);
        const QString unidad = QString("SELECT coalesce(EmpresaInterno, '') || Interno FROM Servicios WHERE ServicioId = %1").arg(kReubicado);
        const QString unidadAntes = x.a.servidor.ConsultarSql(unidad);
        if (forma < 0)
            mensaje = "El servicio " + x.servicio.Codigo + " no está bloqueado para la asignación";
        Pruebas::LimpiarGanchos();
        {
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            if (forma < 0)
                otro.emplace(procedimiento, [&] {
                    TableroPasajeros::BloquearServicio(x.a.app, false, x.servicio.Empresa, x.servicio.Codigo, x.servicio.Salida, "ASI");
                });
            else
                r.emplace(procedimiento, mensaje, RechazoServidor::Forma(forma)).DesdeLaLlamada(procedimiento.contains("Tmp") ? 3 : 1);
            QVERIFY(::Usuario::Pulsar(x.w->cmdAceptar));
            if (r)
                QCOMPARE(r->Rechazadas(), 1);
        }
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{mensaje});
        QVERIFY(!x.w->Exito);
        QVERIFY(x.w->isVisible());
        QCOMPARE(x.It(505).Servicio, 2);
        QCOMPARE(x.It(505).Butaca, 20);
        QCOMPARE(x.It(501).Servicio, 2);
        QCOMPARE(x.Donde(505), donde505);
        QCOMPARE(x.Donde(501), donde501);
        QCOMPARE(x.Distribucion(), QString("1"));
        QCOMPARE(x.a.servidor.ConsultarSql(unidad), unidadAntes);
        if (forma < 0)
            QVERIFY(TableroPasajeros::BloquearServicio(x.a.app, true, x.servicio.Empresa, x.servicio.Codigo, x.servicio.Salida, "ASI"));
        QVERIFY(::Usuario::Pulsar(x.w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Los cambios fueron realizados con éxito"});
        QVERIFY(x.w->Exito);
        QCOMPARE(x.Distribucion(), QString("2"));
        QVERIFY(x.Donde(505).startsWith("20 "));
    }

    // The new map refused while the window opens (a driver error): its
    // message alone, no window to work in, nothing stored.
    void laNuevaDistribucionRechazada()
    {
        AplicacionEnServidor a;
        PasajerosDePrueba::FijarUsuario(a);
        Poblar(a, kReubicado, Pasajeros());
        const Clave servicio = ClaveDe(a, kReubicado);
        frmServiciosAsignarMenor2 w;
        w.ServicioEmpresa1 = servicio.Empresa;
        w.ServicioCodigo1 = servicio.Codigo;
        w.ServicioFecha1 = servicio.Salida.toString("dd/MM/yyyy HH:mm");
        w.ServicioCalidad1 = servicio.Calidad;
        w.EmpresaNuevaDistribucion = "ZOL";
        w.NuevaDistribucion = "2";
        w.NuevoChasis = kChasis;
        RechazoServidor r("Servicios_AsignarMenor_NuevaDistribucion", "El plano 2 no está disponible", RechazoServidor::Forma::Error);
        QVERIFY(!w.Cargar());
        QCOMPARE(r.Rechazadas(), 1);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El plano 2 no está disponible"});
        QVERIFY(!w.isVisible());
        QCOMPARE(a.servidor.ConsultarSql(QString("SELECT Distribucion FROM Servicios WHERE ServicioId = %1").arg(kReubicado)),
                 QString("1"));
    }
};

ZOLM_PRUEBA(PruebaAsignarMenor2)

#include "tst_frmServiciosAsignarMenor2.moc"

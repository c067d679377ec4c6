// The journey list and editor: the speed of every section and their
// average, the kilometres of unticked stops, the saves, what dated services
// and models that use a journey allow, and a new journey in a new model.

#include <QLabel>

#include "CatalogosDePrueba.h"
#include <optional>

#include "RechazoServidor.h"
#include "Usuario.h"
#include "planning/routes/frmRecorridos.h"
#include "planning/routes/frmRecorridosABM.h"
#include "planning/routes/frmRecorridosAnular.h"
#include "planning/routes/frmRecorridosEnModelo.h"
#include "platform/fpText.h"

namespace {

using C = frmRecorridosABM;

// The editor adding a journey on a route.
std::unique_ptr<frmRecorridosABM> EditorNuevo(QWidget* llamador, const QString& ruta)
{
    auto e = std::make_unique<frmRecorridosABM>(llamador);
    e->Empresa = "ZOL Zolm Bus";
    e->TipoOperacion = 0;
    e->Cargar();
    e->cmbRutas->setEditText(ruta);
    return e;
}

} // namespace

class PruebaRecorridos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laVelocidadDeCadaTramo_data()
    {
        QTest::addColumn<QList<double>>("kms");       // of the route's legs
        QTest::addColumn<QList<int>>("marcadas");     // rows ticked
        QTest::addColumn<QList<int>>("minutos");      // per row
        QTest::addColumn<QList<int>>("esperas");      // per row
        QTest::addColumn<QStringList>("velocidades"); // column 8
        QTest::addColumn<QList<bool>>("rojas");
        QTest::addColumn<QStringList>("kmsPunto"); // column 3
        QTest::addColumn<QString>("promedio");
        QTest::newRow("120.5 km en 100 min con 10 de espera")
            << QList<double>{0, 120.5, 40} << QList<int>{1, 2, 3} << QList<int>{0, 100, 30} << QList<int>{0, 10, 0}
            << QStringList{"0", "80", "80"} << QList<bool>{false, false, false}
            << QStringList{"0.000", "120.500", "40.000"} << "53";
        QTest::newRow("90 negro, 91 rojo")
            << QList<double>{0, 90, 91} << QList<int>{1, 2, 3} << QList<int>{0, 60, 60} << QList<int>{0, 0, 0}
            << QStringList{"0", "90", "91"} << QList<bool>{false, false, true}
            << QStringList{"0.000", "90.000", "91.000"} << "60";
        QTest::newRow("el promedio de 175 / 3")
            << QList<double>{0, 80, 95} << QList<int>{1, 2, 3} << QList<int>{0, 60, 60} << QList<int>{0, 0, 0}
            << QStringList{"0", "80", "95"} << QList<bool>{false, false, true}
            << QStringList{"0.000", "80.000", "95.000"} << "58";
        QTest::newRow("los tramos sin marcar se suman al punto siguiente")
            << QList<double>{0, 30, 40, 50} << QList<int>{1, 4} << QList<int>{0, 0, 0, 120} << QList<int>{0, 0, 0, 0}
            << QStringList{"0", "", "", "60"} << QList<bool>{false, false, false, false}
            << QStringList{"0.000", "", "", "120.000"} << "30";
        QTest::newRow("minutos iguales a la espera dan 0 y cuentan")
            << QList<double>{0, 50, 60, 10} << QList<int>{1, 2, 3, 4} << QList<int>{0, 30, 60, 10}
            << QList<int>{0, 30, 0, 0} << QStringList{"0", "0", "60", "60"} << QList<bool>{false, false, false, false}
            << QStringList{"0.000", "50.000", "60.000", "10.000"} << "30";
        QTest::newRow("empezando en una parada posterior")
            << QList<double>{0, 20, 60} << QList<int>{2, 3} << QList<int>{0, 0, 45} << QList<int>{0, 0, 0}
            << QStringList{"", "0", "80"} << QList<bool>{false, false, false} << QStringList{"", "0.000", "60.000"}
            << "40";
    }
    void laVelocidadDeCadaTramo()
    {
        QFETCH(QList<double>, kms);
        QFETCH(QList<int>, marcadas);
        QFETCH(QList<int>, minutos);
        QFETCH(QList<int>, esperas);
        QFETCH(QStringList, velocidades);
        QFETCH(QList<bool>, rojas);
        QFETCH(QStringList, kmsPunto);
        QFETCH(QString, promedio);
        CatalogosDePrueba p;
        QList<QPair<int, double>> paradas;
        for (int i = 0; i < kms.size(); ++i)
            paradas.append({101 + i, kms[i]});
        p.Ruta("V1", paradas);
        LlamadorPrueba llamador;
        auto e = EditorNuevo(&llamador, "V1");
        vaSpread* g = e->grdRecorridos;
        QCOMPARE(g->MaxRows(), kms.size());
        for (int f : marcadas)
            e->AlternarPunto(f);
        for (int f = 1; f <= g->MaxRows(); ++f) {
            if (f > 1 && marcadas.contains(f)) {
                g->SetText(C::ColTiempo, f, QString::number(minutos[f - 1]));
                g->SetText(C::ColEspera, f, QString::number(esperas[f - 1]));
            }
        }
        e->CalcularVelocidades();
        QCOMPARE(Columna(g, C::ColVelocidad), velocidades);
        QCOMPARE(Columna(g, C::ColKms), kmsPunto);
        for (int f = 1; f <= g->MaxRows(); ++f) {
            QCOMPARE(g->Efectivo(C::ColVelocidad, f).tinta == QColor(255, 0, 0), rojas[f - 1]);
            QCOMPARE(g->Efectivo(C::ColVelocidad, f).fuente.bold(), rojas[f - 1]);
        }
        QCOMPARE(e->lblKmHoraPromedio->text(), promedio);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void losMinutosDelPrimerPuntoYLaUltimaEsperaQuedanEnCero()
    {
        CatalogosDePrueba p;
        p.Ruta("V2", {{101, 0}, {102, 10}, {103, 20}});
        LlamadorPrueba llamador;
        auto e = EditorNuevo(&llamador, "V2");
        vaSpread* g = e->grdRecorridos;
        for (int f = 1; f <= 3; ++f)
            e->AlternarPunto(f);
        QVERIFY(g->Efectivo(C::ColTiempo, 1).bloqueada);
        QVERIFY(g->Efectivo(C::ColEspera, 1).bloqueada);
        QVERIFY(g->Efectivo(C::ColEspera, 3).bloqueada);
        QVERIFY(!g->Efectivo(C::ColTiempo, 2).bloqueada);
        QVERIFY(!g->Efectivo(C::ColEspera, 2).bloqueada);
        // Lowering the minutes to the wait or below resets the wait.
        g->SetText(C::ColTiempo, 2, "30");
        Q_EMIT g->Change(C::ColTiempo, 2);
        g->SetText(C::ColEspera, 2, "10");
        Q_EMIT g->Change(C::ColEspera, 2);
        QCOMPARE(g->GetText(C::ColVelocidad, 2), QString("30"));
        g->SetText(C::ColTiempo, 2, "10");
        Q_EMIT g->Change(C::ColTiempo, 2);
        QCOMPARE(g->GetText(C::ColEspera, 2), QString("0"));
        // Unticking a point clears its minutes and wait.
        e->AlternarPunto(2);
        QCOMPARE(g->GetText(C::ColTiempo, 2), QString("0"));
        QCOMPARE(g->GetText(C::ColKms, 3), QString("30.000"));
    }

    void lasComprobacionesDelAlta_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QList<int>>("marcadas");
        QTest::addColumn<QList<int>>("minutos");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin código") << "" << QList<int>{1, 2} << QList<int>{0, 60}
                                    << "Debe ingresar un código de recorrido";
        QTest::newRow("dos caracteres") << "95" << QList<int>{1, 2} << QList<int>{0, 60}
                                        << "El código de recorrido debe tener 3 caracteres";
        QTest::newRow("un solo punto") << "950" << QList<int>{2} << QList<int>{0, 60}
                                       << "Debe incluir al menos dos puntos para la creación del recorrido";
        QTest::newRow("un punto sin tiempo")
            << "950" << QList<int>{1, 2, 3} << QList<int>{0, 0, 30}
            << "Todos los puntos a incluirse deben tener \r\nel tiempo con respecto al punto anterior";
        QTest::newRow("un código tomado")
            << "101" << QList<int>{1, 2} << QList<int>{0, 60} << "Ese código de recorrido ya existe";
        QTest::newRow("no numérico") << "A95" << QList<int>{1, 2} << QList<int>{0, 60}
                                     << "El código de recorrido debe ser numérico";
        QTest::newRow("bien") << "950" << QList<int>{1, 3} << QList<int>{0, 0, 90} << "";
    }
    void lasComprobacionesDelAlta()
    {
        QFETCH(QString, codigo);
        QFETCH(QList<int>, marcadas);
        QFETCH(QList<int>, minutos);
        QFETCH(QString, mensaje);
        CatalogosDePrueba p;
        p.Ruta("V3", {{101, 0}, {102, 10}, {103, 20}});
        LlamadorPrueba llamador;
        llamador.setProperty("Exito", false);
        auto e = EditorNuevo(&llamador, "V3");
        e->txtCodigoRecorrido->setText(codigo);
        for (int f : marcadas)
            e->AlternarPunto(f);
        for (int f : marcadas)
            if (f > 1)
                e->grdRecorridos->SetText(C::ColTiempo, f, QString::number(minutos[f - 1]));
        e->Aceptar();
        QCOMPARE(Pruebas::TextosMostrados().join('|'), mensaje);
        QCOMPARE(llamador.property("Exito").toBool(), mensaje.isEmpty());
        if (!mensaje.isEmpty())
            return;
        QCOMPARE(
            p.Valor(
                "SELECT group_concat(Parada || ':' || MinutosLlegada || ':' || MinutosSalida || ':' || Kms, ',') FROM "
                "(SELECT rp.Parada, h.* FROM RecorridosParadas rp JOIN RecorridosHorarios h USING (Recorrido, Orden) "
                "WHERE Recorrido = 950 ORDER BY Orden)"),
            QString("101:0:0:0,103:90:90:30"));
        QCOMPARE(p.Valor("SELECT Empresa || Ruta || '|' || Distancia FROM RecorridosDatos WHERE Recorrido = 950"),
                 QString("ZOLV3|30"));
        QCOMPARE(p.Valor("SELECT count(*) FROM RecorridosEmpresas WHERE Recorrido = 950 AND Empresa = 'ZOL'"),
                 QString("1"));
    }

    void unRecorridoUsadoNoSeBorraYSoloCambiaSusEsperas()
    {
        CatalogosDePrueba p;
        frmRecorridos lista;
        lista.Empresa = "ZOL Zolm Bus";
        lista.Cargar();
        lista.Co_PtoEmb->setEditText("101");
        FuncionesVarias::ComboValidarCodigo(lista.Co_PtoEmb);
        lista.Buscar();
        const int fila = FilaDe(lista.Gr_CodReRuK, "101");
        QVERIFY(fila > 0);
        lista.Gr_CodReRuK->SetActiveCell(1, fila);
        Pruebas::LimpiarGanchos();
        lista.cmdEliminar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Ese recorrido ya está en uso en un servicio"});
        QCOMPARE(p.Valor("SELECT count(*) FROM Recorridos WHERE Recorrido = 101"), QString("1"));
        // Modifying it opens the editor limited to the waits.
        Pruebas::LimpiarGanchos();
        bool abierto = false;
        Plataforma::GanchoModal::Guionar("frmRecorridosABM", [&](QWidget* w) {
            auto* e = qobject_cast<frmRecorridosABM*>(w);
            abierto = e->SoloTiemposEspera;
            QVERIFY(e->grdRecorridos->Efectivo(C::ColTiempo, 2).bloqueada);
            QVERIFY(!e->grdRecorridos->Efectivo(C::ColEspera, 2).bloqueada);
            e->AlternarPunto(2);
            QCOMPARE(e->grdRecorridos->GetText(C::ColPunto, 2), QString("1"));
        });
        lista.B_CamMod->click();
        QVERIFY(abierto);
        // The server keeps a used journey's points and minutes.
        LoteLlamadas lote;
        lote << Llamada("Recorridos_Items_Tmp_Limpia")
             << Llamada("Recorridos_Items_Tmp_Alta2").Texto("1").Texto("101").Texto("0").Numero(0, 3).Texto("0")
             << Llamada("Recorridos_Items_Tmp_Alta2").Texto("2").Texto("125").Texto("600").Numero(700, 3).Texto("0")
             << Llamada("Recorridos_Alta3")
                    .Texto("ZOL")
                    .Texto("101")
                    .Texto("01")
                    .Numero(700, 3)
                    .Texto("")
                    .Texto("0");
        QCOMPARE(RespuestaGrabacion::Grabar(p.app, lote).Codigo(), 11);
    }

    void unRecorridoDeModelosAvisaYCancelarNoAbre()
    {
        CatalogosDePrueba p;
        // A journey only models use: the model 5102's journey without its services.
        const QString recorrido =
            p.Valor("SELECT printf('%03d', Recorrido) FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '5102'");
        p.Sql("DELETE FROM ServiciosButacasTramos; DELETE FROM ServiciosButacas; DELETE FROM "
              "ServiciosParadasInhabilitadas; "
              "DELETE FROM Servicios WHERE Recorrido = "
              + recorrido);
        frmRecorridos lista;
        lista.Empresa = "ZOL Zolm Bus";
        lista.Cargar();
        const QString parada = p.Valor(
            "SELECT printf('%03d', Parada) FROM RecorridosParadas WHERE Recorrido = " + recorrido + " AND Orden = 1");
        lista.Co_PtoEmb->setEditText(parada);
        lista.Buscar();
        const int fila = FilaDe(lista.Gr_CodReRuK, recorrido);
        QVERIFY(fila > 0);
        lista.Gr_CodReRuK->SetActiveCell(1, fila);
        int modelos = 0;
        Plataforma::GanchoModal::Guionar("frmRecorridosEnModelo", [&](QWidget* w) {
            auto* aviso = qobject_cast<frmRecorridosEnModelo*>(w);
            modelos = aviso->grdModelos->MaxRows();
            QCOMPARE(aviso->lblRecorrido->text(), recorrido);
            aviso->cmdCancelar->click();
        });
        lista.B_CamMod->click();
        QVERIFY(modelos > 0);
        QVERIFY(lista.ModificacionCancelada);
        QVERIFY(!Plataforma::GanchoModal::Abiertas().contains("frmRecorridosABM"));
        Pruebas::LimpiarGanchos();
        lista.cmdEliminar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Ese recorrido ya está en uso en uno o más modelos"});
    }

    void inactivarYActivar()
    {
        CatalogosDePrueba p;
        frmRecorridos lista;
        lista.Empresa = "ZOL Zolm Bus";
        lista.Cargar();
        lista.Co_PtoDes->setEditText("101");
        lista.Buscar();
        lista.Gr_CodReRuK->SetActiveCell(1, FilaDe(lista.Gr_CodReRuK, "117"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Plataforma::GanchoModal::Guionar("frmRecorridosAnular", [&](QWidget* w) {
            auto* d = qobject_cast<frmRecorridosAnular*>(w);
            d->txtComentario->setText("Obras en la ruta 2");
            d->cmdAceptar->click();
        });
        lista.cmdInActivar->click();
        QCOMPARE(p.Valor("SELECT Inactivo || InactivoComentario FROM RecorridosDatos WHERE Recorrido = 117"),
                 QString("1Obras en la ruta 2"));
        QCOMPARE(FilaDe(lista.Gr_CodReRuK, "117"), 0);
        lista.chkInActivo->setChecked(true);
        QVERIFY(lista.cmdActivar->isVisibleTo(&lista));
        lista.Buscar();
        lista.Gr_CodReRuK->SetActiveCell(1, FilaDe(lista.Gr_CodReRuK, "117"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        lista.cmdActivar->click();
        QCOMPARE(p.Valor("SELECT Inactivo FROM RecorridosDatos WHERE Recorrido = 117"), QString("0"));
        // The server refuses activating an active journey.
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(
            p.app, Llamada("Recorridos_InActivar").Texto("ZOL").Texto("117").Texto(" ").Texto("0"), {"Error", "Msg"});
        QCOMPARE(r.Codigo(), 3);
    }

    // The user types why journey 117 goes inactive and presses Aceptar;
    // another planner inactivated it meanwhile, or the server fails: its
    // message alone, the dialog open with the comment typed, the journey as
    // the other planner left it.
    void unaInactivacionRechazadaConservaElComentario_data()
    {
        QTest::addColumn<bool>("otroPlanificador");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("otro planificador la inactivó") << true << "Error: El recorrido 117 ya está inactivo";
        QTest::newRow("un error del servidor") << false << "Se interrumpió la conexión con el servidor";
    }
    void unaInactivacionRechazadaConservaElComentario()
    {
        QFETCH(bool, otroPlanificador);
        QFETCH(QString, mensaje);
        CatalogosDePrueba p;
        frmRecorridosAnular d;
        d.Empresa = "ZOL Zolm Bus";
        d.Codigo = "117";
        QVERIFY(Usuario::Mostrar(&d));
        QVERIFY(Usuario::Escribir(d.txtComentario, "Obras en la ruta 2"));
        Pruebas::LimpiarGanchos();
        {
            AntesDeLlamada otro("Recorridos_InActivar", [&] {
                p.Sql("UPDATE RecorridosDatos SET Inactivo = 1, InactivoComentario = 'Desvío' WHERE Recorrido = 117");
            });
            std::optional<RechazoServidor> falla;
            if (!otroPlanificador)
                falla.emplace("Recorridos_InActivar", mensaje, RechazoServidor::Forma::Error);
            QVERIFY(Usuario::Pulsar(d.cmdAceptar));
            QCOMPARE(otro.Veces(), 1);
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(d.isVisible());
        QVERIFY(!d.GetExito());
        QCOMPARE(d.txtComentario->text(), QString("Obras en la ruta 2"));
        QCOMPARE(p.Valor("SELECT Inactivo || InactivoComentario FROM RecorridosDatos WHERE Recorrido = 117"), QString("1Desvío"));
    }

    // From the list the user deletes a free journey (962, on its own route)
    // or activates inactive 117: a click on its row, the button, Yes; the
    // server refuses (a model took 962 meanwhile; another planner activated
    // 117): the question and the refusal, the journey as it stands.
    void borrarYActivarRechazados_data()
    {
        QTest::addColumn<bool>("activar");
        QTest::addColumn<QStringList>("mostrados");
        QTest::newRow("eliminar") << false << QStringList{"¿Está seguro de eliminar al recorrido seleccionado?",
                                                          "Un modelo usa el recorrido"};
        QTest::newRow("activar") << true << QStringList{"¿Desea Activar el recorrido: 117?",
                                                        "Error: El recorrido 117 ya está activo"};
    }
    void borrarYActivarRechazados()
    {
        QFETCH(bool, activar);
        QFETCH(QStringList, mostrados);
        CatalogosDePrueba p;
        const QString codigo = activar ? "117" : "962";
        if (activar) {
            p.Sql("UPDATE RecorridosDatos SET Inactivo = 1, InactivoComentario = 'Obras' WHERE Recorrido = 117");
        } else {
            LoteLlamadas lote;
            lote << Llamada("Rutas_Items_Tmp_Limpia");
            const QStringList paradas{"101", "102"};
            for (int i = 0; i < 2; ++i)
                lote << Llamada("Rutas_Items_Tmp_Alta").Texto("ZOL").Texto("N3").Texto(QString::number(i + 1)).Texto(paradas[i]).Numero(i * 30.0, 3);
            lote << Llamada("Rutas_Alta").Texto("ZOL").Texto("N3").Numero(30, 3).Texto("Nueva").Texto("1")
                 << Llamada("Recorridos_Items_Tmp_Limpia")
                 << Llamada("Recorridos_Items_Tmp_Alta2").Texto("1").Texto("101").Texto("0").Numero(0, 3).Texto("0")
                 << Llamada("Recorridos_Items_Tmp_Alta2").Texto("2").Texto("102").Texto("40").Numero(30, 3).Texto("0")
                 << Llamada("Recorridos_Alta3").Texto("ZOL").Texto("962").Texto("N3").Numero(30, 3).Texto("").Texto("0");
            QVERIFY(RespuestaGrabacion::Grabar(p.app, lote).Aceptada());
        }
        frmRecorridos lista;
        lista.Empresa = "ZOL Zolm Bus";
        QVERIFY(Usuario::Mostrar(&lista));
        QVERIFY(Usuario::Escribir(lista.Co_PtoEmb, "101"));
        QVERIFY(Usuario::Tab());
        if (activar)
            QVERIFY(Usuario::Clic(lista.chkInActivo));
        QVERIFY(Usuario::Pulsar(lista.B_Buscar));
        const int fila = FilaDe(lista.Gr_CodReRuK, codigo);
        QVERIFY(fila > 0);
        QVERIFY(Usuario::ClicCelda(lista.Gr_CodReRuK, 1, fila));
        const QString guardado = "SELECT count(*) || '|' || coalesce(max(d.Inactivo), '') FROM Recorridos r LEFT JOIN RecorridosDatos d "
                                 "USING (Recorrido) WHERE r.Recorrido = " + codigo;
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        {
            AntesDeLlamada otro("Recorridos_InActivar", [&] {
                p.Sql("UPDATE RecorridosDatos SET Inactivo = 0, InactivoComentario = '' WHERE Recorrido = 117");
            });
            std::optional<RechazoServidor> modelo;
            if (!activar)
                modelo.emplace("Recorridos_Eliminar", "Un modelo usa el recorrido", RechazoServidor::Forma::Respuesta, 3);
            QVERIFY(Usuario::Pulsar(activar ? lista.cmdActivar : lista.cmdEliminar));
            QCOMPARE(otro.Veces(), activar ? 1 : 0);
            if (modelo)
                QCOMPARE(modelo->Rechazadas(), 1);
        }
        QCOMPARE(Pruebas::TextosMostrados(), mostrados);
        QCOMPARE(p.Valor(guardado), QString("1|0"));
        QVERIFY(lista.isVisible());
    }

    void laBusquedaPasaLosPuntosEnSuLugar()
    {
        CatalogosDePrueba p;
        frmRecorridos lista;
        lista.Empresa = "ZOL Zolm Bus";
        lista.Cargar();
        lista.Co_PtoDes->setEditText("125");
        FuncionesVarias::ComboValidarCodigo(lista.Co_PtoDes);
        p.odbc.Textos.clear();
        lista.Buscar();
        const QList<LlamadaVista> l = p.Llamadas("Recorridos_Grilla3");
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].argumentos, QStringList({"ZOL Zolm Bus", "", "", "125", "", "0"}));
        // The searched stop is painted in the points of the journey.
        const int fila = FilaQueEmpieza(lista.GR_MaeCam, 1, "125");
        QVERIFY(fila > 0);
        QCOMPARE(lista.GR_MaeCam->Efectivo(2, fila).fondo, QColor(255, 255, 128));
        Pruebas::LimpiarGanchos();
        lista.Co_PtoDes->setEditText("");
        lista.Buscar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Por favor, seleccione al menos un punto"});
    }

    void elModoEventualDevuelveElRecorridoCreado()
    {
        CatalogosDePrueba p;
        p.Ruta("V4", {{101, 0}, {102, 40}, {103, 50}, {104, 60}});
        QVERIFY(p.app.ConsultarSQL(Llamada("Prueba_EventualRutaTmp").Texto("101,0,0;103,90,70;104,60,50")));
        LlamadorPrueba pantalla;
        pantalla.setProperty("RecorridoCreado", QString());
        auto e = std::make_unique<frmRecorridosABM>(&pantalla);
        e->Empresa = "ZOL Zolm Bus";
        e->CodigoRuta = "V4";
        e->ServiciosEventual = true;
        e->Cargar();
        QVERIFY(!e->cmbRutas->isEnabled());
        QVERIFY(!e->cmbRecorridos->isVisibleTo(e.get()));
        QCOMPARE(Columna(e->grdRecorridos, C::ColPunto), QStringList({"1", "0", "1", "1"}));
        QCOMPARE(Columna(e->grdRecorridos, C::ColKms), QStringList({"0.000", "", "90.000", "60.000"}));
        // Its points are fixed; the minutes came from the occasional service.
        e->AlternarPunto(2);
        QCOMPARE(e->grdRecorridos->GetText(C::ColPunto, 2), QString("0"));
        QCOMPARE(e->grdRecorridos->GetText(C::ColTiempo, 3), QString("70"));
        e->txtCodigoRecorrido->setText("101");
        e->Aceptar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Ese código de recorrido ya existe"});
        QCOMPARE(pantalla.property("RecorridoCreado").toString(), QString());
        e->txtCodigoRecorrido->setText("981");
        e->Aceptar();
        QCOMPARE(pantalla.property("RecorridoCreado").toString(), QString("981"));
        QCOMPARE(p.Valor("SELECT group_concat(Tiempo || '/' || Kms, ',') FROM RecorridosPuntos WHERE Recorrido = 981"),
                 QString("0/0,70/90,50/60"));
    }

    void enLasCeldasDeNumerosSoloEntranDigitosYRetroceso_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("pasa");
        QTest::newRow("un dígito") << int('7') << true;
        QTest::newRow("retroceso") << 8 << true;
        QTest::newRow("una letra") << int('a') << false;
        QTest::newRow("el menos") << int('-') << false;
        QTest::newRow("un punto") << int('.') << false;
    }
    void enLasCeldasDeNumerosSoloEntranDigitosYRetroceso()
    {
        QFETCH(int, codigo);
        QFETCH(bool, pasa);
        CatalogosDePrueba p;
        p.Ruta("V5", {{101, 0}, {102, 40}});
        LlamadorPrueba llamador;
        auto e = EditorNuevo(&llamador, "V5");
        e->AlternarPunto(1);
        e->AlternarPunto(2);
        e->grdRecorridos->SetActiveCell(C::ColTiempo, 2);
        int tecla = codigo;
        Q_EMIT e->grdRecorridos->KeyPress(&tecla);
        QCOMPARE(tecla != 0, pasa);
    }

    // A planner makes a route, a journey on it, and a model on that journey.
    // The user types a new journey (its code, the stops ticked, the minutes
    // of each section); the server refuses it: its message alone, the editor
    // keeps what was typed, nothing stored; the same Aceptar stores it once
    // the server takes it.
    void unRecorridoRechazadoQuedaComoLoEscribioElUsuario()
    {
        CatalogosDePrueba p;
        LoteLlamadas lote;
        lote << Llamada("Rutas_Items_Tmp_Limpia");
        const QStringList paradas{"101", "102", "104"};
        for (int i = 0; i < 3; ++i)
            lote << Llamada("Rutas_Items_Tmp_Alta")
                        .Texto("ZOL")
                        .Texto("N2")
                        .Texto(QString::number(i + 1))
                        .Texto(paradas[i])
                        .Numero(i * 25.5, 3);
        lote << Llamada("Rutas_Alta").Texto("ZOL").Texto("N2").Numero(76.5, 3).Texto("Nueva").Texto("1");
        QVERIFY(RespuestaGrabacion::Grabar(p.app, lote).Aceptada());
        LlamadorPrueba llamador;
        auto e = EditorNuevo(&llamador, "N2");
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Usuario::Escribir(e->txtCodigoRecorrido, "962"));   // empty: Ctrl+A there opens the journey help
        QVERIFY(Usuario::Tab());
        vaSpread* g = e->grdRecorridos;
        for (int f = 1; f <= 3; ++f)
            QVERIFY(Usuario::ClicCelda(g, C::ColPunto, f));
        QVERIFY(Usuario::EscribirEnCelda(g, C::ColTiempo, 2, "40", QKeySequence(QStringLiteral("Tab"))));
        QVERIFY(Usuario::EscribirEnCelda(g, C::ColTiempo, 3, "50", QKeySequence(QStringLiteral("Tab"))));
        const auto tipeado = [&] {
            return QStringList{e->txtCodigoRecorrido->text(), g->GetText(C::ColPunto, 1), g->GetText(C::ColPunto, 3),
                               g->GetText(C::ColTiempo, 2), g->GetText(C::ColTiempo, 3)};
        };
        const QStringList antes = tipeado();
        QCOMPARE(antes, (QStringList{"962", "1", "1", "40", "50"}));
        Pruebas::LimpiarGanchos();
        {
            RechazoServidor r("Recorridos_Alta3", "Ya existe un recorrido con ese código");
            QVERIFY(Usuario::Pulsar(e->cmdAgregar));
            QCOMPARE(r.Rechazadas(), 1);
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Ya existe un recorrido con ese código"});
        QVERIFY(e->isVisible());
        QCOMPARE(tipeado(), antes);
        QVERIFY(!llamador.property("Exito").toBool());
        QCOMPARE(p.Valor("SELECT count(*) FROM Recorridos WHERE Recorrido = 962"), QString("0"));
        QCOMPARE(p.Valor("SELECT count(*) FROM RecorridosParadas WHERE Recorrido = 962"), QString("0"));
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(e->cmdAgregar));
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('|')));
        QVERIFY(llamador.property("Exito").toBool());
        QCOMPARE(p.Valor("SELECT count(*) FROM Recorridos WHERE Recorrido = 962"), QString("1"));
    }

    void unaRutaYUnRecorridoNuevosEnUnModeloNuevo()
    {
        CatalogosDePrueba p;
        LoteLlamadas lote;
        lote << Llamada("Rutas_Items_Tmp_Limpia");
        const QStringList paradas{"101", "102", "104"};
        for (int i = 0; i < 3; ++i)
            lote << Llamada("Rutas_Items_Tmp_Alta")
                        .Texto("ZOL")
                        .Texto("N1")
                        .Texto(QString::number(i + 1))
                        .Texto(paradas[i])
                        .Numero(i * 25.5, 3);
        lote << Llamada("Rutas_Alta").Texto("ZOL").Texto("N1").Numero(76.5, 3).Texto("Nueva").Texto("1");
        QVERIFY(RespuestaGrabacion::Grabar(p.app, lote).Aceptada());
        LlamadorPrueba llamador;
        auto e = EditorNuevo(&llamador, "N1");
        e->txtCodigoRecorrido->setText("961");
        for (int f = 1; f <= 3; ++f)
            e->AlternarPunto(f);
        e->grdRecorridos->SetText(C::ColTiempo, 2, "40");
        e->grdRecorridos->SetText(C::ColEspera, 2, "5");
        e->grdRecorridos->SetText(C::ColTiempo, 3, "50");
        e->Aceptar();
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('|')));
        QVERIFY(llamador.property("Exito").toBool());

        auto modelo = AbrirEditor(p, "ZOL");
        CompletarNuevo(modelo.get(), "9961");
        modelo->cmbRecorrido->setEditText("961");
        FuncionesVarias::ComboValidarCodigo(modelo->cmbRecorrido);
        QVERIFY(modelo->cmbRecorrido->currentIndex() >= 0);
        QCOMPARE(modelo->grdRecorrido->MaxRows(), 3);
        modelo->cmdAlta->click();
        QVERIFY2(modelo->Exito, qPrintable(Pruebas::TextosMostrados().join('|')));
        QCOMPARE(p.Valor("SELECT Recorrido FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '9961'"), QString("961"));
        // Now models use it: it is not deleted.
        const RespuestaGrabacion r =
            RespuestaGrabacion::Grabar(p.app, Llamada("Recorridos_Eliminar").Texto("ZOL").Texto("961"));
        QCOMPARE(r.Codigo(), 3);
        // And the route it runs on is used.
        QCOMPARE(RespuestaGrabacion::Grabar(p.app, Llamada("Rutas_Eliminar").Texto("ZOL").Texto("N1")).Codigo(), 2);
    }
};

ZOLM_PRUEBA(PruebaRecorridos)
#include "tst_Recorridos.moc"

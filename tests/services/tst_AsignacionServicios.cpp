// Values set on many services of the board's last search: the six modes of
// the bulk attribute dialog, the services the server refused, the departure
// orders, the departure order number of one service, and the agreed hours
// and kilometres (pre-selection, blank fields, one batch for every row).
#include "Pruebas.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "AplicacionGuionada.h"
#include "HerramientasDePrueba.h"
#include "RechazoServidor.h"
#include "TableroDePrueba.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "services/herramientas/frmReintegrosPlantillasAsi.h"
#include "services/herramientas/frmServiciosHorasKmsPactados.h"
#include "services/herramientas/frmServiciosOrdenSalida.h"
#include "services/herramientas/frmServiciosOrdenSalidaAutomatico.h"

namespace {

using HerramientasDePrueba::Llamador;

// The board's search of a day of the demo company, which the dialogs list.
QDate BuscarDiaEnTablero(SesionTablero& s)
{
    const QDate dia = RelojSistema::Hoy().addDays(2);
    auto t = s.Tablero();
    t->TE_Sercod->clear();
    t->Te_fec_desde->SetFecha(dia);
    t->TE_fec_hasta->SetFecha(dia);
    t->BuscarServicios();
    return dia;
}

int Columna(const vaSpread* g, const QString& titulo)
{
    QString nombre = titulo;
    return FuncionesVarias::GrillaBuscarColumna(g, nombre);
}

Pruebas::ConjuntoGuion GrillaServicios(const QStringList& columnas, int filas, const QStringList& extra)
{
    Pruebas::ConjuntoGuion c;
    for (const QString& nombre : columnas)
        c.columnas << Col(nombre);
    for (int i = 0; i < filas; ++i) {
        QVariantList fila{QString::number(1001 + i), "Jue", "17/12/2026", QString("%1:00").arg(6 + i % 12, 2, 10, QChar('0')),
                          "RET", "COR"};
        for (const QString& v : extra)
            fila << v;
        c.filas << fila;
    }
    return c;
}

} // namespace

class PruebaAsignacionServicios : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lasSeisModalidades_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("largo");
        QTest::newRow("plantilla") << "ModificacionPlantilla" << "Plantillas de Reintegros" << "Plantillas reintegros"
                                   << "Plantilla Reintegros" << "PlantillaReintegros" << 3;
        QTest::newRow("línea") << "ModificacionLinea" << "Líneas" << "Líneas" << "Linea" << "Linea" << 4;
        QTest::newRow("pool") << "ModificacionPool" << "Pool" << "Pool" << "Pool" << "Pool" << 3;
        QTest::newRow("características") << "ModificacionInformacionPlantilla" << "Características de Servicios"
                                         << "Características de servicios" << "Informacion Plantilla" << "InfoPlantilla" << 3;
        QTest::newRow("grupos") << "ModificarServiciosGrupos" << "Grupos de Servicios" << "Grupos" << "Grupos" << "Grupo" << 0;
        QTest::newRow("clases") << "ModificarServiciosClases" << "Clases de Servicios" << "Clase" << "Clases" << "Clase" << 0;
    }
    void lasSeisModalidades()
    {
        QFETCH(QString, modo);
        QFETCH(QString, titulo);
        QFETCH(QString, etiqueta);
        QFETCH(QString, columna);
        QFETCH(QString, campo);
        QFETCH(int, largo);
        SesionTablero s;
        const QDate dia = BuscarDiaEnTablero(s);
        Llamador tablero;
        auto v = RegistroVentanas::Crear("frmReintegrosPlantillasAsi", &tablero);
        v->Fijar(modo.toLatin1().constData(), true).Fijar("Empresa", "ZOL");
        auto* w = static_cast<frmReintegrosPlantillasAsi*>(v.get());
        QString codigo, servicio, hora;
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [&](QWidget*) {
            QCOMPARE(w->windowTitle(), titulo);
            QCOMPARE(w->lblTitulo->text(), etiqueta);
            QVERIFY(w->grdPrincipal->MaxRows() > 0);
            QVERIFY(w->cmbPlantillas->count() > 0);
            QCOMPARE(w->lblCatering->isVisible(), campo == "InfoPlantilla");
            const int col = Columna(w->grdPrincipal, columna);
            QVERIFY(col > 0);
            servicio = w->grdPrincipal->GetText(Columna(w->grdPrincipal, "Codigo"), 1);
            hora = w->grdPrincipal->GetText(Columna(w->grdPrincipal, "Hora"), 1);
            w->cmbPlantillas->setCurrentIndex(w->cmbPlantillas->count() - 1);
            const QString elegido = w->cmbPlantillas->currentText();
            codigo = largo > 0 ? elegido.trimmed().left(largo) : elegido.section(' ', 0, 0);
            w->grdPrincipal->SetFilaSeleccionada(1, true);
            w->cmdAplicar->click();
            QCOMPARE(w->grdPrincipal->GetText(col, 1), elegido);
            QCOMPARE(w->grdPrincipal->GetText(Columna(w->grdPrincipal, "Cambio"), 1), "1");
            if (campo == "InfoPlantilla") {
                w->cmbCatering->setCurrentIndex(1);
                w->cmdAplicarCatering->click();
                w->fpCodigoCNRT->SetValor(123);
                w->cmdAplicarCodigoCNRT->click();
            }
            w->cmdAceptar->click();
        });
        QVERIFY(!abierta);
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('\n')));
        QCOMPARE(tablero.Exito, QVariant(true));
        const QString donde = " FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + servicio +
                              "' AND strftime('%H:%M', Fecha) = '" + hora + "' AND date(Fecha) = '" +
                              dia.toString("yyyy-MM-dd") + "'";
        // A pool goes as its code's first characters; the server finds the pool they begin.
        QCOMPARE(s.Valor("SELECT trim(" + campo + ")" + donde).left(codigo.trimmed().size()), codigo.trimmed());
        if (campo == "InfoPlantilla")
            QCOMPARE(s.Valor("SELECT Catering || ' ' || CodigoIdentificacion" + donde), "2 123");
    }

    void losServiciosRechazadosSeListan()
    {
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        Pruebas::RespuestaGuion diseno;
        diseno.conjuntos << GrillaServicios({"Codigo", "Dia", "Fecha", "Hora", "Ori", "Des", "Linea", "Cambio"}, 3, {"", ""});
        Pruebas::ConjuntoGuion lineas;
        lineas.columnas = {Col("Linea"), Col("Descripcion")};
        lineas.filas = {{"L010", "Buenos Aires - Córdoba"}};
        diseno.conjuntos << lineas;
        g.odbc.Responder(diseno);
        Pruebas::RespuestaGuion lote;
        for (const auto& [codigo, mensaje] : QList<QPair<int, QString>>{{0, ""}, {2, "No existe la línea L010"}, {0, ""}}) {
            Pruebas::ConjuntoGuion r;
            r.columnas = {Col("Error", Db::SqlTipo::INTEGER), Col("Mensaje")};
            r.filas = {{codigo, mensaje}};
            lote.conjuntos << r;
        }
        g.odbc.Responder(lote);
        Llamador tablero;
        frmReintegrosPlantillasAsi v(&tablero);
        v.ModificacionLinea = true;
        v.Empresa = "ZOL";
        const bool abierta = HerramientasDePrueba::Mostrar(v, [&v](QWidget*) {
            v.cmbPlantillas->setCurrentIndex(0);
            for (int fila = 1; fila <= 3; ++fila)
                v.grdPrincipal->SetFilaSeleccionada(fila, true);
            v.cmdAplicar->click();
            v.cmdAceptar->click();
        });
        NEEDED1::Aplicacion = nullptr;
        QVERIFY(!abierta);
        QCOMPARE(g.odbc.Ejecutados().size(), 2);
        QCOMPARE(g.odbc.Ejecutados()[1].count("{Call Servicios_Lineas_Asi ('ZOL', "), 3);
        QVERIFY(g.odbc.Ejecutados()[1].contains("{Call Servicios_Lineas_Asi ('ZOL', '1002', '12/17/2026 07:00', 'L010')}"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No se pudieron modificar los siguientes servicios:\r"
                                                         "1002 17/12/2026 07:00: No existe la línea L010"});
        QCOMPARE(tablero.Exito, QVariant(true));
    }

    void lasHorasYKmsPactados()
    {
        SesionTablero s;
        const QDate dia = BuscarDiaEnTablero(s);
        const QString primero = s.Valor("SELECT Servicio || '|' || strftime('%H:%M', Fecha) FROM Servicios WHERE Empresa = "
                                        "'ZOL' AND Estado <> 'SE' AND date(Fecha) = '" + dia.toString("yyyy-MM-dd") +
                                        "' ORDER BY Fecha DESC, Servicio DESC LIMIT 1");
        Llamador tablero;
        auto v = RegistroVentanas::Crear("frmServiciosHorasKmsPactados", &tablero);
        v->Fijar("Empresa", "ZOL")
            .Fijar("EmpresaServicio", "ZOL")
            .Fijar("CodigoServicio", primero.section('|', 0, 0))
            .Fijar("FechaServicio", dia.toString("dd/MM/yyyy") + " " + primero.section('|', 1));
        auto* w = static_cast<frmServiciosHorasKmsPactados*>(v.get());
        QStringList horas;
        int filas = 0;
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [&](QWidget*) {
            vaSpread* g = w->grdPrincipal;
            filas = g->MaxRows();
            QVERIFY(filas >= 3);
            // The board's service is the one selected, on its hour.
            QCOMPARE(g->FilasSeleccionadas(), QList<int>{filas});
            QCOMPARE(g->ActiveCol(), Columna(g, "Hora"));
            horas = HerramientasDePrueba::ColumnaGrilla(g, "Hrs. Pact");
            g->SetFilaSeleccionada(1, true);
            w->fpKmsPactados->setText("812.5");
            w->cmdAplicar->click();
            QCOMPARE(HerramientasDePrueba::ColumnaGrilla(g, "Hrs. Pact"), horas);
            QCOMPARE(HerramientasDePrueba::ColumnaGrilla(g, "Kms. Pact").first(), "812.50");
            QCOMPARE(HerramientasDePrueba::ColumnaGrilla(g, "Kms. Pact").last(), "812.50");
            w->cmdAceptar->click();
        });
        QVERIFY(!abierta);
        QCOMPARE(tablero.Exito, QVariant(true));
        QCOMPARE(s.Valor("SELECT count(*) FROM Servicios WHERE Empresa = 'ZOL' AND Estado <> 'SE' AND KmsPactados = 812.5 "
                         "AND date(Fecha) = '" + dia.toString("yyyy-MM-dd") + "'"),
                 "2");
    }

    // A save the server refuses keeps the window with the values applied and
    // tells the board nothing; a second "Aceptar" stores them, and the window
    // opened again shows them.
    void unaGrabacionRechazadaQuedaAbierta()
    {
        SesionTablero s;
        const QDate dia = BuscarDiaEnTablero(s);
        const QString servicio = s.Valor("SELECT Servicio || '|' || strftime('%H:%M', Fecha) FROM Servicios WHERE Empresa = "
                                         "'ZOL' AND Estado <> 'SE' AND date(Fecha) = '" + dia.toString("yyyy-MM-dd") +
                                         "' ORDER BY Fecha, Servicio LIMIT 1");
        const QString codigo = servicio.section('|', 0, 0);
        const QString dondeElServicio = "FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + codigo + "' AND Fecha = '" +
                                        dia.toString("yyyy-MM-dd") + " " + servicio.section('|', 1) + ":00'";
        const QString kmsAntes = s.Valor("SELECT KmsPactados " + dondeElServicio);
        QVERIFY(kmsAntes != "812.5");
        const auto abrir = [&](Llamador& tablero) {
            auto v = RegistroVentanas::Crear("frmServiciosHorasKmsPactados", &tablero);
            v->Fijar("Empresa", "ZOL")
                .Fijar("EmpresaServicio", "ZOL")
                .Fijar("CodigoServicio", codigo)
                .Fijar("FechaServicio", dia.toString("dd/MM/yyyy") + " " + servicio.section('|', 1));
            return v;
        };
        const auto kmsDelServicio = [](frmServiciosHorasKmsPactados* w) {
            vaSpread* g = w->grdPrincipal;
            const QList<int> filas = g->FilasSeleccionadas();
            return filas.size() == 1 ? g->GetText(Columna(g, "Kms. Pact"), filas.first()) : QString();
        };
        Llamador tablero;
        auto v = abrir(tablero);
        auto* w = static_cast<frmServiciosHorasKmsPactados*>(v.get());
        int rechazadas = 0;
        QStringList mostrados;
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(w));
            QVERIFY(Usuario::Escribir(w->fpKmsPactados, "812.5"));
            QVERIFY(Usuario::Tab());
            QVERIFY(Usuario::Pulsar(w->cmdAplicar));
            QCOMPARE(kmsDelServicio(w), QString("812.50"));
            Pruebas::LimpiarGanchos();
            {
                RechazoServidor r("Servicios_HorasKms_Modificar2", "El servicio fue modificado por otro usuario",
                                  RechazoServidor::Forma::Error);
                QVERIFY(Usuario::Pulsar(w->cmdAceptar));
                rechazadas = r.Rechazadas();
            }
            mostrados = Pruebas::TextosMostrados();
            QVERIFY(w->isVisible());
            QCOMPARE(kmsDelServicio(w), QString("812.50"));
            QCOMPARE(s.Valor("SELECT KmsPactados " + dondeElServicio), kmsAntes);
            QVERIFY(!tablero.Exito.isValid());
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        });
        QVERIFY(!abierta);
        QVERIFY(rechazadas >= 1);
        QCOMPARE(mostrados.size(), 1);
        QVERIFY(mostrados.first().contains("El servicio fue modificado por otro usuario"));
        QCOMPARE(tablero.Exito, QVariant(true));
        QCOMPARE(s.Valor("SELECT KmsPactados " + dondeElServicio), QString("812.5"));

        Llamador otra;
        auto v2 = abrir(otra);
        QString releido;
        HerramientasDePrueba::Mostrar(*v2, [&](QWidget*) {
            releido = kmsDelServicio(static_cast<frmServiciosHorasKmsPactados*>(v2.get()));
            QVERIFY(Usuario::Pulsar(static_cast<frmServiciosHorasKmsPactados*>(v2.get())->cmdCancelar));
        });
        QCOMPARE(releido, QString("812.50"));
    }

    void todasLasFilasEnUnLote()
    {
        AplicacionGuionada g;
        g.app.Usuario = " PEREZ ";
        NEEDED1::Aplicacion = &g.app;
        Pruebas::ConjuntoGuion c;
        for (const char* nombre : {"Emp", "Codigo", "Dia", "Fecha", "Hora", "Ori", "Des", "Est.", "Cal", "Hrs. Pact", "Kms. Pact"})
            c.columnas << Col(nombre);
        for (int i = 0; i < 40; ++i)
            c.filas << QVariantList{"ZOL", i < 2 ? "1003" : QString::number(2001 + i), "Jue",
                                    i == 0 ? "04/03/2026" : "05/03/2026", "07:15", "RET", "COR", "AC", "CA", "10.00", "700.00"};
        g.odbc.Responder(c);
        Llamador tablero;
        frmServiciosHorasKmsPactados v(&tablero);
        v.Empresa = "ZOL";
        v.CodigoServicio = "1003";
        v.FechaServicio = "05/03/2026 07:15";
        QList<int> preseleccion;
        const bool abierta = HerramientasDePrueba::Mostrar(v, [&v, &preseleccion](QWidget*) {
            preseleccion = v.grdPrincipal->FilasSeleccionadas();
            // Blank fields change nothing, but the dialog counts as changed.
            v.cmdAplicar->click();
            v.cmdAceptar->click();
        });
        NEEDED1::Aplicacion = nullptr;
        QVERIFY(!abierta);
        QCOMPARE(preseleccion, QList<int>{2});
        QCOMPARE(g.odbc.Ejecutados().size(), 2);
        QCOMPARE(g.odbc.Ejecutados()[0], "{Call frmServicioHorasKmsPact_Design}");
        const QString lote = g.odbc.Ejecutados()[1];
        QCOMPARE(lote.count("{Call Servicios_HorasKms_Modificar2 ("), 40);
        QVERIFY(lote.startsWith("{Call Servicios_HorasKms_Modificar2 ('ZOL', '1003', '03/04/2026 07:15', '10.00', '700.00', "
                                "'PEREZ')} {Call Servicios_HorasKms_Modificar2 ('ZOL', '1003', '03/05/2026 07:15', "));
        QCOMPARE(tablero.Exito, QVariant(true));
    }

    void aplicarSinSeleccionYSalirPreguntando()
    {
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        Pruebas::ConjuntoGuion c;
        for (const char* nombre : {"Emp", "Codigo", "Dia", "Fecha", "Hora", "Ori", "Des", "Est.", "Cal", "Hrs. Pact", "Kms. Pact"})
            c.columnas << Col(nombre);
        c.filas << QVariantList{"ZOL", "1001", "Jue", "17/12/2026", "07:30", "RET", "COR", "AC", "CA", "10.00", "700.00"};
        g.odbc.Responder(c);
        Llamador tablero;
        frmServiciosHorasKmsPactados v(&tablero);
        v.Empresa = "ZOL";
        QStringList pasos;
        const bool abierta = HerramientasDePrueba::Mostrar(v, [&v, &pasos](QWidget*) {
            v.fpHorasPactadas->setText("12");
            v.cmdAplicar->click();
            pasos << Pruebas::TextosMostrados();
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
            v.cmdCancelar->click();
            pasos << (v.isVisible() ? "sigue" : "cerrada");
        });
        pasos << Pruebas::TextosMostrados();
        NEEDED1::Aplicacion = nullptr;
        QVERIFY(abierta);
        QCOMPARE(pasos, QStringList({"Debe seleccionar algún servicio para poder Aplicar", "sigue",
                                     "Debe seleccionar algún servicio para poder Aplicar",
                                     "Atención: Si no presionó el botón 'Aceptar' se perderán los últimos cambios realizados.  "
                                     "¿Desea salir?"}));
        QCOMPARE(HerramientasDePrueba::ColumnaGrilla(v.grdPrincipal, "Hrs. Pact"), QStringList{"10.00"});
        QVERIFY(!tablero.Exito.isValid());
    }

    void elOrdenDeSalidaDeLasFilasElegidas()
    {
        SesionTablero s;
        const QDate dia = BuscarDiaEnTablero(s);
        Llamador tablero;
        auto v = RegistroVentanas::Crear("frmServiciosOrdenSalida", &tablero);
        v->Fijar("Empresa", "ZOL");
        auto* w = static_cast<frmServiciosOrdenSalida*>(v.get());
        QString servicio, hora;
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [&](QWidget*) {
            vaSpread* g = w->grdPrincipal;
            QVERIFY(g->MaxRows() > 1);
            servicio = g->GetText(Columna(g, "Codigo"), 2);
            hora = g->GetText(Columna(g, "Hora"), 2);
            g->SetFilaSeleccionada(2, true);
            w->fpOrdenSalida->setText("Dársena 7");
            w->cmdAplicar->click();
            QCOMPARE(g->GetText(Columna(g, "OrdenSalida"), 2), "Dársena 7");
            w->cmdAceptar->click();
        });
        QVERIFY(!abierta);
        QCOMPARE(tablero.Exito, QVariant(true));
        QCOMPARE(s.Valor("SELECT OrdenSalida FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + servicio +
                         "' AND strftime('%H:%M', Fecha) = '" + hora + "' AND date(Fecha) = '" + dia.toString("yyyy-MM-dd") + "'"),
                 "Dársena 7");
    }

    void elNumeroDeOrdenQueDaElServidor()
    {
        SesionTablero s;
        const QString fila = s.Valor("SELECT s.Servicio || '|' || strftime('%d/%m/%Y|%H:%M', s.Fecha) || '|' || "
                                     "printf('%03d', (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = "
                                     "s.Recorrido ORDER BY rp.Orden LIMIT 1)) || '|' || coalesce(s.NroOrdenSalida, '') "
                                     "FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Estado = 'AC' AND s.Recorrido IS NOT NULL "
                                     "ORDER BY s.Fecha DESC LIMIT 1");
        const QStringList d = fila.split('|');
        QCOMPARE(d.size(), 5);
        frmServiciosOrdenSalidaAutomatico v;
        v.EmpresaServicio = "ZOL";
        v.ServicioCodigo = d[0];
        v.ServicioFecha = d[1];
        v.ServicioHora = d[2];
        v.ServicioCabeceraOrigen = d[3];
        v.ServicioNroOrdenSalidaOri = d[4];
        QString tentativo;
        const bool abierta = HerramientasDePrueba::Mostrar(v, [&v, &tentativo](QWidget*) {
            tentativo = v.txtNroOrdenSalidaTentativo->text();
            v.cmdAceptar->click();
        });
        QVERIFY(!abierta);
        QVERIFY2(v.Exito, qPrintable(Pruebas::TextosMostrados().join('\n')));
        QVERIFY(tentativo.toInt() > 0);
        QCOMPARE(s.Valor("SELECT NroOrdenSalida FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + d[0] +
                         "' AND strftime('%d/%m/%Y %H:%M', Fecha) = '" + d[1] + " " + d[2] + "'"),
                 tentativo);
    }
};
ZOLM_PRUEBA(PruebaAsignacionServicios)
#include "tst_AsignacionServicios.moc"

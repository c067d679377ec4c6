// The texts of a service's route sheet: the header comment (its two button
// bars, when it saves and what it sends), the messages of the service (the
// list, adding over a range of days, changing the route-sheet mark, Exito),
// and a route sheet printed to PDF with both from the demo database.
#include "Pruebas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "AplicacionGuionada.h"
#include "HerramientasDePrueba.h"
#include "TableroDePrueba.h"
#include "app/FuenteReporteAplicacion.h"
#include "platform/ControlReporte.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "services/herramientas/frmServiciosComentarios.h"
#include "services/herramientas/frmServiciosComentariosAlta.h"
#include "services/herramientas/frmServiciosHojaRutaCabecera.h"
#include "ui/FuncionesVarias_HojaDeRuta.h"

namespace {

using HerramientasDePrueba::Llamador;

Pruebas::ConjuntoGuion ComentarioGuardado(bool conFila)
{
    Pruebas::ConjuntoGuion c;
    c.columnas = {Col("Comentario", Db::SqlTipo::VARCHAR, 1800), Col("AltaUsuario"), Col("AltaFecha")};
    if (conFila)
        c.filas << QVariantList{"  Cambio de chofer en Rosario  ", "PEREZ ", "01/12/2026 10:00"};
    return c;
}

Pruebas::RespuestaGuion Retorno(int valor)
{
    Pruebas::RespuestaGuion r;
    r.retorno = valor;
    return r;
}

Pruebas::ConjuntoGuion Mensajes(const QList<QVariantList>& filas)
{
    Pruebas::ConjuntoGuion c;
    c.columnas = {Col("Fecha"), Col("Usuario"), Col("Agencia"), Col("Comentario", Db::SqlTipo::VARCHAR, 250),
                  Col("HojaRuta", Db::SqlTipo::INTEGER), Col("Orden", Db::SqlTipo::INTEGER)};
    c.filas = filas;
    return c;
}

Pruebas::ConjuntoGuion RespuestaAlta(int error, const QString& mensaje, int afectados)
{
    Pruebas::ConjuntoGuion c;
    c.columnas = {Col("Error", Db::SqlTipo::INTEGER), Col("Mensaje"), Col("ServiciosAfectados", Db::SqlTipo::INTEGER)};
    c.filas << QVariantList{error, mensaje, afectados};
    return c;
}

std::unique_ptr<Ventana> ListaComentarios(Llamador& tablero, ClsAplicacion& app, const QString& empresa,
                                          const QString& servicio, const QString& fecha)
{
    auto v = RegistroVentanas::Crear("frmServiciosComentarios", &tablero);
    v->Fijar("apl", QVariant::fromValue<QObject*>(&app))
        .Fijar("Empresa", empresa)
        .Fijar("Servicio", servicio)
        .Fijar("Agencia", app.Agencia)
        .Fijar("AgenciaDescripcion", app.Agencia)
        .Fijar("Fecha", fecha);
    return v;
}

} // namespace

class PruebaComentariosHojaRuta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laCabeceraGuardaSegunSuBarra_data()
    {
        QTest::addColumn<QString>("llama");
        QTest::addColumn<QString>("texto");   // empty: left as loaded
        QTest::addColumn<QString>("boton");
        QTest::addColumn<int>("retorno");
        QTest::addColumn<bool>("llamaAlta");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("abierta");
        QTest::newRow("tráfico sin cambios") << "Trafico" << "" << "cmdTraficoAceptar" << 0 << false << QStringList() << true;
        QTest::newRow("común sin cambios") << "" << "" << "cmdAceptar" << 0 << false << QStringList() << false;
        QTest::newRow("tráfico guardado") << "Trafico" << "Nuevo chofer" << "cmdTraficoAceptar" << 0 << true
                                          << QStringList{"El mensaje ha sido creado"} << false;
        QTest::newRow("tráfico rechazado") << "Trafico" << "Nuevo chofer" << "cmdTraficoAceptar" << -1 << true
                                           << QStringList{"No se pudo crear el mensaje"} << true;
        QTest::newRow("común rechazado") << "Otro" << "Nuevo chofer" << "cmdAceptar" << -1 << true
                                         << QStringList{"No se pudo crear el mensaje"} << false;
        QTest::newRow("cancelar con cambios") << "Trafico" << "Nuevo chofer" << "cmdTraficoCancelar" << 0 << false
                                              << QStringList() << false;
        // Typing and putting the loaded text back still counts as a change.
        QTest::newRow("texto restituido") << "Trafico" << "Cambio de chofer en Rosario" << "cmdTraficoAceptar" << 0
                                          << true << QStringList{"El mensaje ha sido creado"} << false;
    }
    void laCabeceraGuardaSegunSuBarra()
    {
        QFETCH(QString, llama);
        QFETCH(QString, texto);
        QFETCH(QString, boton);
        QFETCH(int, retorno);
        QFETCH(bool, llamaAlta);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, abierta);
        AplicacionGuionada g;
        g.app.Usuario = "PEREZ";
        NEEDED1::Aplicacion = &g.app;
        g.odbc.Responder(ComentarioGuardado(true));
        g.odbc.Responder(Retorno(retorno));
        frmServiciosHojaRutaCabecera v;
        v.Empresa = "ZOLM";
        v.Servicio = "1001";
        v.Fecha = "5/12/2026 7:15";
        v.Llama = llama;
        const bool sigue = HerramientasDePrueba::Mostrar(v, [&v, texto, boton](QWidget*) {
            if (!texto.isEmpty())
                v.txtComentario->setPlainText(texto);
            v.findChild<QPushButton*>(boton)->click();
        });
        NEEDED1::Aplicacion = nullptr;
        QStringList llamadas = {"{Call Servicios_HojaRuta_Cabecera_Consulta ('ZOL', '1001', '12/05/2026 07:15 ')}"};
        if (llamaAlta)
            llamadas << "{?=Call Servicios_HojaRuta_Cabecera_Alta ('ZOL', '1001', '12/05/2026 07:15 ', '" + texto +
                            "', 'PEREZ')}";
        QCOMPARE(g.odbc.Ejecutados(), llamadas);
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        QCOMPARE(sigue, abierta);
        QCOMPARE(v.lblFecha->text(), "5/12/2026 7:15");
        QCOMPARE(v.lblEmpresa->text(), "ZOL");
        QCOMPARE(v.lblAltaUsuario->text(), "PEREZ");
        QCOMPARE(v.fraBotones->isVisibleTo(&v), llama == "Trafico");
        QCOMPARE(v.panFondo->isVisibleTo(&v), llama != "Trafico");
    }

    void unServicioSinComentarioAbreVacio()
    {
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        g.odbc.Responder(ComentarioGuardado(false));
        frmServiciosHojaRutaCabecera v;
        v.Empresa = "ZOL";
        v.Servicio = "1001";
        v.Fecha = "05/12/2026 07:15";
        v.Llama = "Trafico";
        QVERIFY(v.Cargar());
        NEEDED1::Aplicacion = nullptr;
        QCOMPARE(v.txtComentario->toPlainText(), QString());
        QCOMPARE(v.lblAltaUsuario->text(), QString());
        QCOMPARE(v.lblAltaFecha->text(), QString());
        // No more than the text the server keeps.
        v.txtComentario->setPlainText(QString(2000, u'x'));
        QCOMPARE(v.txtComentario->toPlainText().size(), frmServiciosHojaRutaCabecera::kLargoComentario);
    }

    void unaListaVaciaNoTieneQueModificar()
    {
        AplicacionGuionada g;
        g.app.Agencia = "RET001";
        NEEDED1::Aplicacion = &g.app;
        QTemporaryDir programa;
        Plataforma::FijarCarpetaPrograma(programa.path());
        g.odbc.Responder(Mensajes({}));
        Llamador tablero;
        auto v = ListaComentarios(tablero, g.app, "ZOL", "1001", "12/05/2026 07:15");
        QVERIFY(v->Design());
        auto* w = static_cast<frmServiciosComentarios*>(v.get());
        w->cmdModificar->click();
        NEEDED1::Aplicacion = nullptr;
        Plataforma::FijarCarpetaPrograma(Pruebas::CarpetaDelPrograma());
        QCOMPARE(g.odbc.Ejecutados(), QStringList{"{Call Servicios_HojaRuta_Msg ('ZOL', '1001', '12/05/2026 07:15', 'S')}"});
        // Without a print setting the lookup says so on every load, and the header button stays hidden.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"No estableció ningún seteo para imprimir  Hoja de Ruta",
                                                          "No hay ningún servicio seleccionado"}));
        QVERIFY(!w->cmdCabecera->isVisibleTo(w));
        QCOMPARE(w->txtComentario->toPlainText(), QString());
        QCOMPARE(w->txtAgenciaDes->text(), "RET001");
        QCOMPARE(v->Leer("Exito").toBool(), false);
    }

    void unCambioEnviaLoCargadoYSoloLaMarca()
    {
        AplicacionGuionada g;
        g.app.Usuario = "PEREZ";
        g.app.Agencia = "RET001";
        NEEDED1::Aplicacion = &g.app;
        QTemporaryDir programa;
        Plataforma::FijarCarpetaPrograma(programa.path());
        const QList<QVariantList> filas = {{"01/12/2026 10:00", "PEREZ", "RET001", "Llevar agua", 1, 3},
                                           {"02/12/2026 11:00", "GOMEZ", "RET001", "Revisar la calefacción", 0, 4}};
        g.odbc.Responder(Mensajes(filas));
        g.odbc.Responder(RespuestaAlta(0, "", 1));
        g.odbc.Responder(Mensajes(filas));
        Llamador tablero;
        auto v = ListaComentarios(tablero, g.app, "ZOL", "1001", "12/05/2026 07:15");
        QVERIFY(v->Design());
        auto* w = static_cast<frmServiciosComentarios*>(v.get());
        QCOMPARE(w->txtComentario->toPlainText(), "Llevar agua");
        QStringList visto;
        Plataforma::GanchoModal::Guionar("frmServiciosComentariosAlta", [&visto](QWidget* d) {
            auto* alta = static_cast<frmServiciosComentariosAlta*>(d);
            visto = {alta->txtComentario->text(), alta->chkIncluir->isChecked() ? "incluido" : "no",
                     alta->fraFechas->isEnabled() ? "fechas" : "sin fechas", alta->txtComentario->isEnabled() ? "texto" : "sin texto",
                     alta->fpFechaDesde->text(), alta->fpFechaHasta->text()};
            alta->chkIncluir->setChecked(false);
            alta->cmdAceptar->click();
        });
        w->cmdModificar->click();
        NEEDED1::Aplicacion = nullptr;
        Plataforma::FijarCarpetaPrograma(Pruebas::CarpetaDelPrograma());
        QCOMPARE(visto, QStringList({"Llevar agua", "incluido", "sin fechas", "sin texto", "05/12/2026", "05/12/2026"}));
        QCOMPARE(g.odbc.Ejecutados().value(1), "{Call Servicios_Hojaruta_Msg_Alta4 ('ZOL', '1001', '12/05/2026', "
                                               "'12/05/2026', 'RET001', 'PEREZ', 'Llevar agua', '0', '0', '3')}");
        QCOMPARE(g.odbc.Ejecutados().size(), 3);
        // A change says nothing of the services touched.
        QVERIFY(!Pruebas::TextosMostrados().join('\n').contains("Se colocaron"));
        QCOMPARE(v->Leer("Exito").toBool(), true);
    }

    void lasFechasDelAltaSeValidan_data()
    {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("desde vacía") << "" << "05/12/2026" << "No ingresó una fecha correcta";
        QTest::newRow("hasta vacía") << "05/12/2026" << "" << "No ingresó una fecha correcta";
        QTest::newRow("hasta antes") << "06/12/2026" << "05/12/2026" << "La fecha hasta no puede ser menor que la fecha desde";
    }
    void lasFechasDelAltaSeValidan()
    {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QString, mensaje);
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        frmServiciosComentariosAlta alta;
        alta.Fecha = QDate(2026, 12, 5);
        alta.Accion = "1";
        QVERIFY(alta.Design());
        alta.fpFechaDesde->SetValue(desde);
        alta.fpFechaHasta->SetValue(hasta);
        alta.txtComentario->setText("Llevar agua");
        alta.cmdAceptar->click();
        NEEDED1::Aplicacion = nullptr;
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(g.odbc.Ejecutados().isEmpty());
        QVERIFY(!alta.Exito);
    }

    void unRechazoDelServidorDejaElDialogo()
    {
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        g.odbc.Responder(RespuestaAlta(2, "Debe ingresar el comentario", 0));
        frmServiciosComentariosAlta alta;
        alta.Empresa = "ZOL";
        alta.Servicio = "1001";
        alta.Fecha = QDate(2026, 12, 5);
        alta.Accion = "1";
        QVERIFY(alta.Design());
        const bool abierta = HerramientasDePrueba::Mostrar(alta, [&alta](QWidget*) { alta.cmdAceptar->click(); });
        NEEDED1::Aplicacion = nullptr;
        QVERIFY(abierta);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe ingresar el comentario"});
        QVERIFY(!alta.Exito);
    }

    void agregarYDespuesCancelarDejaExito()
    {
        SesionTablero s;
        const QString dia = s.Valor("SELECT date(Fecha) FROM Servicios WHERE Empresa = 'RPA' AND Servicio = '9001' "
                                    "AND Estado = 'AC' ORDER BY Fecha LIMIT 1 OFFSET 2");
        const QString salida = s.Valor("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE Empresa = 'RPA' "
                                       "AND Servicio = '9001' AND date(Fecha) = '" + dia + "'");
        const QString antes = s.Valor("SELECT count(*) FROM ServiciosComentarios c JOIN Servicios v ON v.ServicioId = "
                                      "c.ServicioId WHERE v.Empresa = 'RPA' AND v.Servicio = '9001' AND date(v.Fecha) = '" +
                                      dia + "'");
        Llamador tablero;
        auto v = ListaComentarios(tablero, s.app, "RPA", "9001", salida);
        QVERIFY(v->Design());
        auto* w = static_cast<frmServiciosComentarios*>(v.get());
        const int filas = w->griComentarios->MaxRows();
        QCOMPARE(QString::number(filas), antes);
        Plataforma::GanchoModal::Guionar("frmServiciosComentariosAlta", [](QWidget* d) {
            auto* alta = static_cast<frmServiciosComentariosAlta*>(d);
            alta->txtComentario->setText("Cargar gasoil en Dolores");
            alta->chkIncluir->setChecked(true);
            alta->fpFechaHasta->SetFecha(alta->fpFechaDesde->Fecha().addDays(2));
            alta->cmdAceptar->click();
        });
        Plataforma::GanchoModal::Guionar("frmServiciosComentariosAlta", [](QWidget* d) {
            static_cast<frmServiciosComentariosAlta*>(d)->cmdVolver->click();
        });
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [w](QWidget*) {
            w->cmdAlta->click();
            w->griComentarios->SetActiveCell(1, w->griComentarios->MaxRows());
            w->cmdModificar->click();
        });
        QVERIFY(abierta);
        QVERIFY2(Pruebas::TextosMostrados().contains("Se colocaron comentarios a 3 Servicios"), qPrintable(Pruebas::TextosMostrados().join("\n")));
        QCOMPARE(w->griComentarios->MaxRows(), filas + 1);
        QCOMPARE(HerramientasDePrueba::ColumnaGrilla(w->griComentarios, "Comentario").last(), "Cargar gasoil en Dolores");
        // The message added still makes the board search again after the change was cancelled.
        QCOMPARE(v->Leer("Exito").toBool(), true);
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosComentarios c JOIN Servicios v ON v.ServicioId = c.ServicioId "
                         "WHERE v.Empresa = 'RPA' AND v.Servicio = '9001' AND c.Comentario = 'Cargar gasoil en Dolores' "
                         "AND c.HojaRuta = 'S' AND date(v.Fecha) BETWEEN '" + dia + "' AND date('" + dia + "', '+2 days')"),
                 "3");
        // The agency header is read-only and pale yellow.
        QVERIFY(w->txtAgenciaDes->isReadOnly());
        QCOMPARE(w->txtAgenciaDes->palette().color(QPalette::Base), QColor(255, 255, 192));
    }

    void laHojaConCabeceraLlevaElComentarioYElMensaje()
    {
        SesionTablero s;
        s.app.Base = "Zolm";
        QFile seteo(s.programa.filePath("Reportes.Zolm"));
        QVERIFY(seteo.open(QIODevice::WriteOnly));
        seteo.write("RPA, 1, Hoja de Ruta, 0, 5, T, 0\r\n");
        seteo.close();
        const QString dia = s.Valor("SELECT date(v.Fecha) FROM Servicios v WHERE v.Empresa = 'RPA' AND v.Servicio = '9001' "
                                    "AND v.Estado = 'AC' AND date(v.Fecha) > " + Pruebas::HoySql() + " ORDER BY v.Fecha LIMIT 1");
        const QDateTime salida = QDateTime::fromString(
            s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE Empresa = 'RPA' AND Servicio = '9001' "
                    "AND date(Fecha) = '" + dia + "'"),
            "dd/MM/yyyy HH:mm");
        QVERIFY(salida.isValid());
        Llamador tablero;
        auto v = ListaComentarios(tablero, s.app, "RPA", "9001", salida.toString("MM/dd/yyyy HH:mm"));
        QVERIFY(v->Design());
        auto* w = static_cast<frmServiciosComentarios*>(v.get());
        QVERIFY(w->cmdCabecera->isVisibleTo(w));
        Plataforma::GanchoModal::Guionar("frmServiciosComentariosAlta", [](QWidget* d) {
            auto* alta = static_cast<frmServiciosComentariosAlta*>(d);
            alta->txtComentario->setText("Control de alcoholemia en Chascomús");
            alta->chkIncluir->setChecked(true);
            alta->cmdAceptar->click();
        });
        QStringList cabecera;
        Plataforma::GanchoModal::Guionar("frmServiciosHojaRutaCabecera", [&cabecera](QWidget* d) {
            auto* c = static_cast<frmServiciosHojaRutaCabecera*>(d);
            cabecera = {c->Fecha, c->Llama, c->txtComentario->toPlainText().left(15)};
            c->txtComentario->setPlainText("Viaja un inspector de la empresa desde Retiro.\nControlar los boletos de los "
                                           "pasajeros que suben en Chascomús y en Dolores antes de la llegada.");
            c->cmdTraficoAceptar->click();
        });
        HerramientasDePrueba::Mostrar(*v, [w](QWidget*) {
            w->cmdAlta->click();
            w->cmdCabecera->click();
        });
        QCOMPARE(cabecera, QStringList({salida.toString("dd/MM/yyyy HH:mm"), "Trafico", "Parada técnica "}));
        QVERIFY(Pruebas::TextosMostrados().contains("Se colocaron comentarios a 1 Servicios"));
        QVERIFY(Pruebas::TextosMostrados().contains("El mensaje ha sido creado"));

        FuenteReporteAplicacion fuente(s.app);
        Plataforma::ControlReporte control;
        control.SetFuenteDatos(&fuente);
        Plataforma::ControlReporte* reporte = &control;
        Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [](QWidget*) {});
        FuncionesVarias::ImprimirHojaDeRuta(reporte, "RPA", "9001", salida.toString("dd/MM/yyyy HH:mm"), "SUPERV",
                                            "RPA Rápido Atlántico", "Retiro", "Mar del Plata", "", "Trafico", false);
        QVERIFY(control.ReportFileName.endsWith("HojaRutaGenericaCabecera.rpt"));
        control.Destination = Plataforma::ControlReporte::crptToFile;
        control.PrintFileName = s.programa.filePath("cabecera.pdf");
        QCOMPARE(control.SetAction(1), 0);
        const QString texto = Pruebas::TextoDePdf(control.PrintFileName);
        // The comment goes in lines: at its line break and at the last blank that fits.
        for (const QString& esperado :
             {QString("Comentario"), QString("Viaja un inspector de la empresa desde Retiro.\n"),
              QString("Controlar los boletos de los pasajeros que suben en Chascomús y en\n"),
              QString("Dolores antes de la llegada."), QString("Mensajes"), QString("Mensaje 1"),
              QString("Control de alcoholemia en Chascomús"), QString("Recorrido")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + " no está en:\n" + texto.left(1500)));
    }
};
ZOLM_PRUEBA(PruebaComentariosHojaRuta)
#include "tst_ComentariosHojaRuta.moc"
